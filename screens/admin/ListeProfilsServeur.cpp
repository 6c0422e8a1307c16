/*
 * Shows the server-profile table as a list and turns cell activations into requests to Logique.
 * Actualiser stores only the profile ids, in name order, in profils_; painting, hints and entries
 * each read the record again by id. Reads move the table's shared current record, so they save and
 * restore it, except in SurSelection, which leaves it on the selected profile. Methods count data
 * rows from 1, with 0 for the creation row, while the list counts its fixed rows too. One page is
 * open at a time, and its PanelPrincipal is lent to the host widget until closing.
 */
#include "screens/admin/ListeProfilsServeur.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "controls/OrzStringList.h"
#include "controls/SaisieSurPlace.h"
#include "controls/TexteCle.h"
#include "controls/VclDialogue.h"
#include "foundation/Xi.h"
#include "network/client/ParametresClient.h"
#include "network/users/BaseUtilisateurs.h"
#include "network/users/UtilisateurConnecte.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Geometrie.h"
#include "screens/admin/EcranSelec.h"
#include "screens/admin/OutilsAdministration.h"
#include "shell/ProfilsServeur.h"
#include "shell/SelectionUtilisateurs.h"

namespace velcor::ecrans {

using controls::TListCoord;
using controls::TOrzCustomList;
using controls::TOrzStringList;
using shell::ColonneProfil;

namespace {

TFicheListeProfilsServeur* profilsServeurOuverts = nullptr;

// List row = data row + 2: the creation row is list row 2, and data row 1 is list row 3.
constexpr int kLignesFixes = 3;          // two title rows and the creation row
constexpr uint32_t kFondGrise = 14803425;  // light grey, as a Windows colour value

// Red is in the low byte and blue in the third, the reverse of the usual RRGGBB order. kFondGrise
// is 0xE1E1E1, so it gives 225 for each component.
QColor Couleur(uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Any name not listed, "00" included, counts as the state column.
ColonneProfil ColonneDuNom(const std::string& nom) {
  if (nom == "01") return ColonneProfil::Nom;
  if (nom == "02") return ColonneProfil::Base;
  if (nom == "03") return ColonneProfil::Hote;
  if (nom == "04") return ColonneProfil::Administrateurs;
  if (nom == "09") return ColonneProfil::Port;
  return ColonneProfil::Etat;
}

std::string NomDeFichier(const std::string& chemin) {
  const size_t p = chemin.find_last_of("\\/");
  return p == std::string::npos ? chemin : chemin.substr(p + 1);
}

// Copies the record out, so that the caller can keep it after the table's position is restored. On
// false, p is left as it was, so callers must test the result before using its fields.
bool LireProfil(uint32_t id, reseau::TypeProfilServeur& p) {
  if (!reseau::TableProfilsServeurs) return false;
  XiSauverPosition(reseau::TableProfilsServeurs);
  const bool ok = reseau::ChercherProfilServeurParId(id);
  if (ok) p = *reseau::TableProfilsServeurs;
  XiRestaurerPosition(reseau::TableProfilsServeurs);
  return ok;
}

// The three state pictures: a disk in the state's colour.
QImage ImageProfil(const std::string& nom) {
  QImage image(12, 12, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  // Any name other than the two tested gets the grey disk.
  p.setBrush(nom == "PLNG_PUBLIE" ? QColor(40, 170, 60) : nom == "PLNG_CHARGE" ? QColor(235, 160, 20) : QColor(170, 170, 170));
  // With the 1-pixel pen the outline runs from 1 to 11, which leaves a transparent margin inside
  // the 12-pixel picture.
  p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
  return image;
}

}  // namespace

uint32_t IdentAdministrateur(const std::string& loginOuCode) {
  if (!reseau::TableUtilisateurs || loginOuCode.empty()) return 0;
  XiSauverPosition(reseau::TableUtilisateurs);
  uint32_t id = 0;
  // The login is tried first, so a text that is one user's login and another's code gives the
  // first user.
  if (reseau::ChercherUtilisateurParIdentifiant(loginOuCode) || reseau::ChercherUtilisateurParCode(loginOuCode))
    id = reseau::TableUtilisateurs->Ident;
  XiRestaurerPosition(reseau::TableUtilisateurs);
  return id;
}

TFicheListeProfilsServeur::TFicheListeProfilsServeur(uint32_t administrateur, uint32_t couleurTitre,
                                                     std::function<void(int)> selection, int argument)
    : selection_(std::move(selection)), argument_(argument) {
  Logique.Administrateur = administrateur;
  Logique.Traduire = [](const char* cle) { return controls::TexteCle(cle); };
  Logique.Information = [](const std::string& texte, const std::string& titre) {
    controls::OrzMessageDlg(true, texte, titre, controls::GM_Information, controls::mdbOk);
  };
  Logique.Question = [](const std::string& texte, const std::string& titre) {
    return controls::OrzMessageDlg(true, texte, titre, controls::GM_Confirmation, controls::mdbYes | controls::mdbNo) ==
           controls::mrYes;
  };
  // The users administration's pop-up and assignment unless a test put its own in their place.
  Logique.AffecterAdministrateur = [](uint32_t utilisateur, uint32_t profil) {
    // The replacement is looked up at each call, so one set after the page was made still takes
    // effect.
    if (AffecterAdministrateurServeur)
      AffecterAdministrateurServeur(utilisateur, profil);
    else
      shell::AffecterAdministrateurServeur(utilisateur, profil);
  };
  // ListeProfils is still null at this point; the lambda reads it through this when it is called,
  // after the constructor has made it.
  ChoisirAdministrateurs = [this](uint32_t profil) {
    if (ChoisirAdministrateursServeur) return ChoisirAdministrateursServeur(profil);
    // The namespace is needed: inside this lambda the bare name means the member being assigned
    // here, which would call itself without end.
    return ecrans::ChoisirAdministrateurs(ListeProfils, profil, 0);
  };
  Logique.ValiderPort = [](const std::string& texte, std::string& valeur, std::string& message) {
    const reseau::VerdictSaisiePort v = reseau::ValiderSaisiePort(texte, false, valeur);
    message = v.Message;
    return v.Accepte;
  };

  PanelPrincipal = new QWidget(this);
  PanelPrincipal->setObjectName(QStringLiteral("ListeProfilsServeur"));
  PanelTitreListe = new QLabel(QStringLiteral(" ") + CleQ("ListeProfilsServeurDefinitionPlannings"), PanelPrincipal);
  QFont gras = PanelTitreListe->font();
  gras.setBold(true);
  gras.setPixelSize(16);
  PanelTitreListe->setFont(gras);
  PanelTitreListe->setAutoFillBackground(true);
  QPalette pal = PanelTitreListe->palette();
  pal.setColor(QPalette::Window, Couleur(couleurTitre));
  pal.setColor(QPalette::WindowText, Qt::white);
  PanelTitreListe->setPalette(pal);
  PanelTitreListe->setFixedHeight(28);

  // The details of a selected server: never filled, kept hidden.
  PanelInfos = new QWidget(PanelPrincipal);
  auto* infos = new QVBoxLayout(PanelInfos);
  for (const char* cle :
       {"ListeProfilsServeurEslPrincipalSelectionnerServeur", "ListeProfilsServeurEslPrincipalServeurSelectionne",
        "ListeProfilsServeurEslPrincipalTitreApplication", "ListeProfilsServeurEslPrincipalVersionApplication",
        "ListeProfilsServeurEslPrincipalPoste", "ListeProfilsServeurEslPrincipalAdresseHote",
        "ListeProfilsServeurEslPrincipalTitreClientsConnectes", "ListeProfilsServeurAdministrateurs",
        "ListeProfilsServeurEslPrincipalModifiants", "ListeProfilsServeurEslPrincipalConsultants",
        "ListeProfilsServeurEslPrincipalBasePublieeDepuis"})
    infos->addWidget(new QLabel(CleQ(cle), PanelInfos));
  // The layout gives a hidden widget no room, so the list takes the whole height between the title
  // and the buttons.
  PanelInfos->hide();

  ListeProfils = new TOrzStringList(PanelPrincipal);
  ListeProfils->setObjectName(QStringLiteral("ListeProfils"));
  ListeProfils->SetFixedCols(0);
  ListeProfils->SetFixedRows(kLignesFixes);
  ListeProfils->SetOrzOptions(controls::AvecCreation | controls::AvecSuppression | controls::AvecModification);
  ListeProfils->CreateBitmap = controls::cbNone;
  ListeProfils->SetDefaultRowHeight(20);

  // Each title spans the two title rows, in bold.
  auto entete = [](const char* cle) {
    const QString texte = CleQ(cle);
    return [texte](TOrzStringList* l, int, int row, const platform::TRect& rect, controls::TListOrzDrawState) {
      QRect r = platform::VersQRect(rect);
      QPainter* p = l->Canvas();
      if (row == 0) {
        r.setBottom(r.bottom() + l->GetRowHeights(1) + l->ListLineWidth());
      } else {
        // The second row paints the whole title, over the line between the two rows.
        r.setTop(r.top() - l->GetRowHeights(0) - l->ListLineWidth());
        // setClipRect replaces the painter's current clip, which lets this row draw over the one
        // above it. The first pixel row is left out of both the clip and the fill.
        p->setClipRect(r.adjusted(0, 1, 0, 0));
        p->fillRect(r.adjusted(0, 1, 0, 0), platform::VersQColor(l->FixedColor));
      }
      QFont f = l->font();
      f.setBold(true);
      p->setFont(f);
      p->drawText(r, Qt::AlignCenter, texte);
    };
  };
  // Builds the data cell painter shared by all the columns, which differ only in alignment. The
  // column is recognised by its name at paint time.
  auto cellule = [this](Qt::Alignment alignement) {
    return [this, alignement](TOrzStringList* l, int col, int row, const platform::TRect& rect,
                              controls::TListOrzDrawState etat) {
      const int ligne = row - kLignesFixes + 1;
      // Displayed positions count from 1 and col from 0. Asking for the name at that position
      // keeps the contents right if the display order differs from the order of creation.
      const std::string nom = l->NomColonneAffichee(col + 1);
      QPainter* p = l->Canvas();
      const QRect r = platform::VersQRect(rect);
      // A selected cell is not greyed, so the selection stays visible over it.
      if (!(etat & controls::gdSelected) && CelluleGrisee(ligne, nom)) {
        p->fillRect(r, Couleur(kFondGrise));
        p->setPen(Qt::black);
      }
      reseau::TypeProfilServeur profil;
      // Italics mark a profile whose base is loaded, whether or not it is in service.
      if (LireProfil(Profil(ligne), profil) && profil.BaseChargee) {
        QFont f = l->font();
        f.setItalic(true);
        p->setFont(f);
      }
      if (nom == "00") {
        // Centres the 12-pixel picture: a 16-pixel cell leaves 2 pixels on each side.
        p->drawImage(r.left() + (r.width() - 12) / 2, r.top() + 2, ImageProfil(ImageEtat(ligne)));
        return;
      }
      p->drawText(r.adjusted(3, 0, -3, 0), Qt::AlignVCenter | alignement, platform::VersQString(TexteCellule(ligne, nom)));
    };
  };
  // Painter for the creation row in the columns that show nothing there; only the name column
  // draws a label.
  auto rien = [](TOrzStringList*, int, int, const platform::TRect&, controls::TListOrzDrawState) {};
  // Adapts a method that takes a data row to the list's activation callback: list row 2 calls it
  // with 0, the creation row, and list row 5 with 3.
  auto activer = [this](void (TFicheListeProfilsServeur::*action)(int)) {
    return [this, action](TOrzStringList*, int, int row, controls::TypeToucheDeValidation&, bool& continuer) {
      continuer = false;
      (this->*action)(row == kLignesFixes - 1 ? 0 : row - kLignesFixes + 1);
    };
  };
  ListeProfils->AjouterColonne("00", 16, entete("ListeProfilsServeurEtat"), rien, cellule(Qt::AlignHCenter), nullptr,
                               controls::TexteCle("ListeProfilsServeurEslPrincipalEtatConnexion"));
  ListeProfils->AjouterColonne(
      "01", 150, entete("ListeProfilsServeurLabel"),
      [](TOrzStringList* l, int, int, const platform::TRect& rect, controls::TListOrzDrawState) {
        QPainter* p = l->Canvas();
        QFont f = l->font();
        f.setBold(true);
        f.setPointSize(8);
        p->setFont(f);
        p->setPen(QColor(0, 0, 128));
        p->drawText(platform::VersQRect(rect), Qt::AlignCenter, CleQ("ListeProfilsServeurEslLstConfigNouveau"));
      },
      cellule(Qt::AlignLeft), activer(&TFicheListeProfilsServeur::ActiverNom), "");
  // The base has no action on this page: its activation only clears continuer.
  ListeProfils->AjouterColonne("02", 100, entete("ListeProfilsServeurBaseAssociee"), rien, cellule(Qt::AlignLeft),
                               [](TOrzStringList*, int, int, controls::TypeToucheDeValidation&, bool& continuer) {
                                 continuer = false;
                               },
                               "");
  ListeProfils->AjouterColonne("03", 100, entete("ListeProfilsServeurEcrClientNouveauPoste"), rien,
                               cellule(Qt::AlignLeft), activer(&TFicheListeProfilsServeur::ActiverHote), "");
  ListeProfils->AjouterColonne("04", 60, entete("ListeProfilsServeurAdminist"), rien, cellule(Qt::AlignLeft),
                               activer(&TFicheListeProfilsServeur::ActiverAdministrateurs),
                               controls::TexteCle("ListeProfilsServeurEslPrincipalAdministrateurs"));
  ListeProfils->AjouterColonne("09", 60, entete("ListeProfilsServeurEcrParametresServeurPortTCP"), rien,
                               cellule(Qt::AlignHCenter), activer(&TFicheListeProfilsServeur::ActiverPort), "");

  ListeProfils->SurRequeteCreation = [this](TOrzCustomList*, TListCoord) { return Logique.PeutCreer(); };
  ListeProfils->SurRequeteModification = [this](TOrzCustomList*, TListCoord c) {
    // The title and creation rows have no profile to ask about, so they are accepted here without
    // consulting Logique.PeutModifier.
    if (c.Y < kLignesFixes) return true;
    return Logique.PeutModifier(Profil(c.Y - kLignesFixes + 1), ColonneDuNom(ListeProfils->NomColonneAffichee(c.X + 1)));
  };
  ListeProfils->SurRequeteSuppression = [this](TOrzCustomList*, TListCoord c) {
    // The row test comes first, so the title and creation rows can never be deleted.
    return c.Y >= kLignesFixes && Logique.PeutSupprimer(Profil(c.Y - kLignesFixes + 1));
  };
  // A deletion from the list takes the same path as the button, with the same checks.
  ListeProfils->SurSuppression = [this](TOrzCustomList*) { BtnSupprimerPlanningClick(); };
  ListeProfils->SurSelection = [this](TOrzCustomList*) { SurSelection(); };
  // Without tracking, Qt sends mouse moves only while a button is held, and the cell hints would
  // not follow the pointer.
  ListeProfils->viewport()->setMouseTracking(true);
  // Mouse moves arrive at the viewport but the resize that matters is the list's own, hence a
  // filter on each.
  ListeProfils->viewport()->installEventFilter(this);
  ListeProfils->installEventFilter(this);

  // Kept in a public member so that the entry can be replaced. The validating key is received but
  // not passed on; only the text and the answer count.
  SaisirCellule = [this](int col, int row, int longueur, std::string& texte) {
    controls::TypeToucheDeValidation touche = controls::tvAucune;
    return controls::SaisieSurPlaceCellule(ListeProfils, platform::sftString, col, row, longueur, true, true,
                                           controls::ValiderSurEntree, touche, texte);
  };

  auto* pied = new QWidget(PanelPrincipal);
  BtnCreerRaccourci =
      new QPushButton(CleQ("ListeProfilsServeurListeSimpleProfilsServeurCreerRaccourciServeur"), pied);
  BtnCreerRaccourci->setEnabled(false);
  BtnCreerRaccourci->hide();
  BtnSupprimerPlanning =
      new QPushButton(CleQ("ListeProfilsServeurListeSimpleProfilsServeurSupprimerPlanningSelectionne"), pied);
  BtnSupprimerPlanning->setEnabled(false);
  auto* boutons = new QHBoxLayout(pied);
  boutons->setContentsMargins(5, 4, 5, 4);
  boutons->addWidget(BtnCreerRaccourci);
  boutons->addStretch(1);
  boutons->addWidget(BtnSupprimerPlanning);
  connect(BtnSupprimerPlanning, &QPushButton::clicked, this, [this] { BtnSupprimerPlanningClick(); });

  auto* colonne = new QVBoxLayout(PanelPrincipal);
  colonne->setContentsMargins(0, 0, 0, 0);
  colonne->addWidget(PanelTitreListe);
  colonne->addWidget(PanelInfos);
  colonne->addWidget(ListeProfils, 1);
  colonne->addWidget(pied);
  Actualiser();
}

TFicheListeProfilsServeur::~TFicheListeProfilsServeur() {
  // The administrators' pop-up sits beside the list: it goes with the page.
  AnnulerSelection();
  // Closing clears the pointer and deletes the page later, so another page may already be open by
  // now; the test keeps its pointer intact.
  if (profilsServeurOuverts == this) profilsServeurOuverts = nullptr;
}

// Gives 0 for the creation row and for rows past the end: with three profiles, row 3 gives
// profils_[2] and row 4 gives 0.
uint32_t TFicheListeProfilsServeur::Profil(int ligne) const {
  return ligne >= 1 && ligne <= static_cast<int>(profils_.size()) ? profils_[ligne - 1] : 0;
}

// The inverse of NomColonneAffichee(col + 1): from a column's name to its displayed position,
// counted from 0, as SaisirCellule expects.
int TFicheListeProfilsServeur::Colonne(const std::string& nom) const {
  return ListeProfils->PositionAffichage(ListeProfils->NumeroColonne(nom)) - 1;
}

void TFicheListeProfilsServeur::Actualiser() {
  profils_.clear();
  if (reseau::TableProfilsServeurs) {
    // The walk moves the table's current record, which other code may be using, so it is put back
    // afterwards. Without a table the list is simply emptied.
    XiSauverPosition(reseau::TableProfilsServeurs);
    for (bool ok = XiPremier(reseau::TableProfilsServeurs, reseau::kIndexProfilNom); ok;
         ok = XiSuivant(reseau::TableProfilsServeurs, reseau::kIndexProfilNom))
      profils_.push_back(reseau::TableProfilsServeurs->Ident);
    XiRestaurerPosition(reseau::TableProfilsServeurs);
  }
  AjusterLargeurBase();
  ListeProfils->ActualiserLignes(static_cast<int>(profils_.size()), 0, 0);
  ListeProfils->viewport()->update();
}

void TFicheListeProfilsServeur::AjusterLargeurBase() {
  // The base column takes the width the others leave (a line each), less a vertical scroll bar.
  int autres = 0;
  for (const char* nom : {"00", "01", "03", "04", "09"}) autres += ListeProfils->LargeurColonneParNom(nom) + 1;
  // With the initial widths the other columns take 386 pixels and 5 lines, 391 in all. A 700-pixel
  // list with a 1-pixel frame and a 17-pixel scroll bar then leaves 700 - 2 - 17 - 391 - 1 = 289.
  const int largeur = ListeProfils->width() - 2 * ListeProfils->frameWidth() -
                      ListeProfils->style()->pixelMetric(QStyle::PM_ScrollBarExtent) - autres - 1;
  // A list too narrow to leave any room keeps the column's previous width.
  if (largeur > 0 && largeur != ListeProfils->LargeurColonneParNom("02")) ListeProfils->FixerLargeurColonneParNom("02", largeur);
}

std::string TFicheListeProfilsServeur::TexteCellule(int ligne, const std::string& colonne) const {
  reseau::TypeProfilServeur p;
  if (!LireProfil(Profil(ligne), p)) return std::string();
  if (colonne == "01") return reseau::LireChaineCourte(p.Nom, 32);
  if (colonne == "02") return NomDeFichier(reseau::LireChaineCourte(p.Chemin, 255));
  if (colonne == "03") return shell::TexteHoteProfil(p);
  if (colonne == "04") return shell::AdministrateursServeur(p.Ident);
  if (colonne == "09") return reseau::LireChaineCourte(p.PortTcp, 30);
  // The state column ends here with no text, since it is drawn as a picture.
  return std::string();
}

std::string TFicheListeProfilsServeur::ImageEtat(int ligne) const {
  reseau::TypeProfilServeur p;
  if (!LireProfil(Profil(ligne), p)) return std::string();
  // EnService is tested first, so a profile in service shows as published whatever BaseChargee
  // says.
  return p.EnService ? "PLNG_PUBLIE" : p.BaseChargee ? "PLNG_CHARGE" : "PLNG_NON_CHARGE";
}

std::string TFicheListeProfilsServeur::ConseilCellule(int ligne, const std::string& colonne) const {
  reseau::TypeProfilServeur p;
  if (!LireProfil(Profil(ligne), p)) return std::string();
  if (colonne == "00")
    return controls::TexteCle(p.EnService    ? "ListeProfilsServeurEslPrincipalPlanningChargeEtBaseEnService"
                              : p.BaseChargee ? "ListeProfilsServeurEslPrincipalPlanningArrete"
                                              : "ListeProfilsServeurEslPrincipalPlanningNonCharge");
  // The hint gives the full path, where the cell shows only the file name.
  if (colonne == "02") return reseau::LireChaineCourte(p.Chemin, 255);
  return TexteCellule(ligne, colonne);
}

bool TFicheListeProfilsServeur::CelluleGrisee(int ligne, const std::string& colonne) {
  return Logique.CelluleGrisee(Profil(ligne), ColonneDuNom(colonne));
}

// Serves both creation and renaming. For row 0 the profile id is 0 and the entry starts empty; for
// a data row it starts with the present name, and a profile in service is left alone without a
// message.
void TFicheListeProfilsServeur::ActiverNom(int ligne) {
  const uint32_t profil = Profil(ligne);
  reseau::TypeProfilServeur p;
  std::string texte;
  if (ligne != 0) {
    if (!LireProfil(profil, p) || p.EnService) return;
    texte = reseau::LireChaineCourte(p.Nom, 32);
  }
  const int row = ligne == 0 ? kLignesFixes - 1 : ligne + kLignesFixes - 1;
  // A cancelled entry leaves the table untouched. The id was read before the entry, so the name
  // goes to the same profile even if the rows are rebuilt meanwhile.
  if (!SaisirCellule || !SaisirCellule(Colonne("01"), row, 32, texte)) return;
  Logique.Nommer(profil, texte);
  Actualiser();
}

void TFicheListeProfilsServeur::ActiverPort(int ligne) {
  reseau::TypeProfilServeur p;
  if (ligne == 0 || !LireProfil(Profil(ligne), p)) return;
  if (p.EnService) {
    Logique.ChangerPort(p.Ident, std::string());  // tells why it cannot change
    return;
  }
  std::string texte = reseau::LireChaineCourte(p.PortTcp, 30);
  // The limit of 30 matches the length read from PortTcp just above, as 32 does for the name.
  if (!SaisirCellule || !SaisirCellule(Colonne("09"), ligne + kLignesFixes - 1, 30, texte)) return;
  Logique.ChangerPort(p.Ident, texte);
  Actualiser();
}

void TFicheListeProfilsServeur::ActiverHote(int ligne) {
  if (ligne == 0) return;
  Logique.DissocierHote(Profil(ligne));
  Actualiser();
}

void TFicheListeProfilsServeur::ActiverAdministrateurs(int ligne) {
  if (ligne == 0) return;
  // The rows are rebuilt only when the choice was validated, since the administrators' column may
  // then have changed.
  if (ChoisirAdministrateurs && ChoisirAdministrateurs(Profil(ligne))) Actualiser();
}

void TFicheListeProfilsServeur::BtnSupprimerPlanningClick() {
  if (ListeProfils->NombreSelectionnes() < 1) return;
  // Selected rows are numbered from 1; only the first one is deleted.
  const uint32_t profil = Profil(ListeProfils->LigneSelectionnee(1));
  if (!Logique.Supprimer(profil)) return;
  // The selection goes before the rows are rebuilt: once row 2 is deleted, the same number would
  // mean the next profile. SurSelection then disables the button.
  ListeProfils->ViderSelection();
  SurSelection();
  Actualiser();
}

void TFicheListeProfilsServeur::SurSelection() {
  // The selection callback and the row refresh below may change the selection and come back here;
  // the flag makes such nested calls return at once.
  if (enSelection_) return;
  enSelection_ = true;
  const int nombre = ListeProfils->NombreSelectionnes();
  const uint32_t profil = nombre >= 1 ? Profil(ListeProfils->LigneSelectionnee(1)) : 0;
  // Done without saving the position, so the table stays on the selected profile, for the
  // selection callback among others. LireProfil below restores it to this record.
  if (profil != 0 && reseau::TableProfilsServeurs) reseau::ChercherProfilServeurParId(profil);
  bool administre = false;
  reseau::TypeProfilServeur p;
  const bool existe = LireProfil(profil, p);
  if (existe && Logique.Administrateur != 0 && reseau::TableUtilisateurs) {
    XiSauverPosition(reseau::TableUtilisateurs);
    // The two rights tests apply to the current user record, so the search must succeed before
    // them; the order of the && matters.
    administre = reseau::ChercherUtilisateurParId(Logique.Administrateur) &&
                 (reseau::UtilisateurCourantEstSPR() || reseau::UtilisateurCourantAdministre(profil));
    XiRestaurerPosition(reseau::TableUtilisateurs);
  }
  // Needs exactly one selected row, an administrator's rights over it and a base that is not
  // loaded. When the profile was not found administre is false, so p is never read unfilled.
  BtnSupprimerPlanning->setEnabled(administre && nombre == 1 && !p.BaseChargee);
  if (selection_) selection_(argument_);
  else ListeProfils->ActualiserLignes(static_cast<int>(profils_.size()), 0, 0);
  enSelection_ = false;
}

bool TFicheListeProfilsServeur::eventFilter(QObject* objet, QEvent* e) {
  if (objet == ListeProfils && e->type() == QEvent::Resize) AjusterLargeurBase();
  if (objet == ListeProfils->viewport() && e->type() == QEvent::MouseMove) {
    const QPoint point = static_cast<QMouseEvent*>(e)->position().toPoint();
    const TListCoord c = ListeProfils->CelluleSousSouris(point.x(), point.y());
    std::string conseil;
    // Over a fixed row or outside the cells the hint stays empty, which removes that of the last
    // cell.
    if (c.Y >= kLignesFixes && c.X >= 0) conseil = ConseilCellule(c.Y - kLignesFixes + 1, ListeProfils->NomColonneAffichee(c.X + 1));
    ListeProfils->setToolTip(platform::VersQString(conseil));
  }
  // The events are only observed: the list still receives them.
  return QWidget::eventFilter(objet, e);
}

void TFicheListeProfilsServeur::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  PanelPrincipal->resize(size());
}

void OuvrirProfilsServeur(QWidget* hote, uint32_t administrateur, uint32_t couleurTitre,
                          std::function<void(int)> selection, int argument) {
  // A second opening is ignored, and its selection callback with it, until FermerProfilsServeur
  // has run.
  if (!reseau::TableProfilsServeurs || profilsServeurOuverts) return;
  profilsServeurOuverts = new TFicheListeProfilsServeur(administrateur, couleurTitre, std::move(selection), argument);
  profilsServeurOuverts->PanelPrincipal->setParent(hote);
  profilsServeurOuverts->PanelPrincipal->setGeometry(hote->rect());
  // Qt hides a widget when its parent changes, so it must be shown again.
  profilsServeurOuverts->PanelPrincipal->show();
  // The constructor already filled the rows, but the base column's width depends on the list's
  // size, which is now that of the host.
  profilsServeurOuverts->Actualiser();
}

void FermerProfilsServeur() {
  if (!profilsServeurOuverts) return;
  TFicheListeProfilsServeur* fiche = profilsServeurOuverts;
  // Cleared first, so the page counts as closed at once and another can be opened before this one
  // is destroyed.
  profilsServeurOuverts = nullptr;
  // Taking the panel back removes it from the host immediately and has it destroyed with the page.
  fiche->PanelPrincipal->setParent(fiche);
  // Deletion waits for the event loop, so closing from one of the page's own callbacks does not
  // destroy it while it is still running.
  fiche->deleteLater();
}

void ActualiserProfilsServeur() {
  if (profilsServeurOuverts) profilsServeurOuverts->Actualiser();
}

TFicheListeProfilsServeur* ProfilsServeurOuverts() { return profilsServeurOuverts; }

}  // namespace velcor::ecrans
