/*
 * Builds and runs the page that lists subject contributions under headings for the resources
 * selected in the class list. Opening it creates the window, defines the columns, then refreshes;
 * a refresh reads the selection and settings, rebuilds the shared TableApports, fills the list and
 * lays everything out. The list knows rows only by screen position, so affichees_ translates a
 * 1-based rank into an index of TableApports.Lignes for painting, clicks and selection alike. User
 * actions change the settings or the data first, then call Remplir so that this translation
 * matches the table again. The free functions at the end are the callbacks through which the shell
 * opens, closes, refreshes and sizes the page.
 */
#include "screens/curricula/EcrApports.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <algorithm>

#include "controls/ChoixSelection.h"
#include "controls/Dessin.h"
#include "controls/VclDialogue.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/RelationsApportsPeriodes.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TypologiesCours.h"
#include "foundation/Times.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"
#include "platform/ui/Ressources.h"
#include "screens/resources/AffichageMatieres.h"
#include "screens/resources/CadreListesRessources.h"
#include "screens/resources/ListesReference.h"
#include "screens/curricula/CreationCoursCursus.h"
#include "screens/curricula/ParametresApports.h"
#include "data/tables/CursusModules.h"
#include "shell/ApplicationClient.h"
#include "shell/EcrAffDonneeClasse.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

namespace {

// The first title row carries the captions; the second stays blank, and PlacerCrayons lays the
// pencils over it.
constexpr int kLignesTitreApports = 2;
// The literal is cut in two because a hex escape takes as many hex digits as follow it: written in
// one piece, the "e2" would be read as part of \xE9.
constexpr const char* kCleDureeApports = "SupConstDur\xE9" "e2";
constexpr platform::TColor kGrisApports = 0xE1E1E1;
constexpr platform::TColor kFondNiveau0Apports = 0x804000;
constexpr platform::TColor kFondNiveau1Apports = 0xBBBF80;
constexpr platform::TColor kFondNiveau2Apports = 0xFFFFC1;
// The view's width by width class of the screen (1 to 7).
constexpr std::array<int32_t, 8> kLargeursVueApports{0, 380, 380, 420, 460, 520, 560, 600};

bool ConsultationApports() { return reseau::ModeAccesCourant == reseau::ModeConsultation; }
QString QApports(const std::string& t) { return platform::VersQString(t); }

// The column of a criterion.
const char* ColonneDeCritereApports(uint8_t critere) {
  switch (critere) {
    case kCritereRessource: return "1";
    case kCritereMatiere: return "2";
    case kCritereType: return "5";
    default: return "6";
  }
}

const char* TitreDeCritereApports(uint8_t critere) {
  switch (critere) {
    case kCritereRessource: return "SupConstDiplome2";
    case kCritereMatiere: return "SupConstMati\xE8re2";
    case kCritereType: return "SupConstType1";
    default: return "SupConstModule";
  }
}

// Position of a criterion in the current order, 0 for the outermost grouping. The painter compares
// it with a row's level. A criterion that is absent from the order is treated as the last, rank 3.
int RangCritereApports(uint8_t critere) {
  const auto& c = TableApports.Criteres;
  for (int i = 0; i < 4; ++i)
    if (c[static_cast<size_t>(i)] == critere) return i;
  return 3;
}

// Inverse of ColonneDeCritereApports. Names other than "1", "2" and "5" fall through to the
// module, so callers first check that the column is a criterion.
uint8_t CritereDeColonneApports(const std::string& colonne) {
  if (colonne == "1") return kCritereRessource;
  if (colonne == "2") return kCritereMatiere;
  if (colonne == "5") return kCritereType;
  return kCritereModule;
}

uint8_t GenreRessourceApports(uint32_t ressource) {
  const int32_t g = GenreDeLaRessource(ressource);
  // Every negative genre becomes 0xFF; with a plain cast, -2 would wrap to 254 instead.
  return g < 0 ? 0xFF : static_cast<uint8_t>(g);
}

QToolButton* CrayonApports(QWidget* parent, const char* nom, const char* bulle) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(nom));
  b->setAutoRaise(true);
  platform::ImageOuTexteBouton(*b, "CRAYONNOSKIN", QStringLiteral("\u270E"));
  b->setToolTip(QApports(TraduireCle(bulle)));
  return b;
}

}  // namespace

void DessinerCocheApports(QPainter& p, const platform::TRect& r, bool verte) {
  const char* nom = verte ? "COCHEVERTE" : "CHECKGRIS";
  if (platform::ImageNommeeExiste(nom)) {
    const QImage image = platform::ChargerImageNommee(nom);
    // Centred by halving the spare room: a picture 16 wide in a cell 40 wide starts 12 from the
    // left. A picture larger than the cell gets a negative offset and overhangs on both sides.
    p.drawImage(QPoint(r.Left + (r.Right - r.Left - image.width()) / 2, r.Top + (r.Bottom - r.Top - image.height()) / 2),
                image);
    return;
  }
  // The fallback tick changes the pen and the antialiasing of a painter that the caller goes on
  // using, hence the save and restore around it.
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(verte ? QColor(0, 150, 0) : QColor(150, 150, 150), 2));
  const int x = (r.Left + r.Right) / 2, y = (r.Top + r.Bottom) / 2;
  p.drawLine(x - 5, y, x - 1, y + 4);
  p.drawLine(x - 1, y + 4, x + 6, y - 4);
  p.restore();
}

std::vector<uint32_t> TFicheAffichageApportMatiere::RessourcesSelectionnees() {
  std::vector<uint32_t> ressources;
  // The memorised values are record numbers of relations, not of resources: each one is looked up
  // and its Seconde gives the resource.
  const EnsembleCardinaux& relations = shell::ZoneDonnees.Emplacements[shell::kGenreDiplomes].ElementsMemorises;
  if (TableRelationsRessources == nullptr) return ressources;
  // The lookups move the current record of a table shared with other code, so its position is
  // saved before the loop and put back after it. Relations that are not found are skipped.
  SauverPositionRelationsRessources();
  for (int32_t i = 0; i < relations.Nombre; ++i)
    if (XiAllerA(TableRelationsRessources, relations.Valeurs[i])) ressources.push_back(TableRelationsRessources->Seconde);
  RestaurerPositionRelationsRessources();
  return ressources;
}

// Creates the widgets without columns or rows: DefinirColonnes, then Rafraichir, must follow
// before the page has content. The visible part is PanelAffichageApportMatiere, which
// OuvrirApportsMatieres moves into the host.
TFicheAffichageApportMatiere::TFicheAffichageApportMatiere() {
  setObjectName(QStringLiteral("FicheAffichageApportMatiere"));
  PanelPrincipal = new QWidget(this);
  PanelPrincipal->setObjectName(QStringLiteral("PanelPrincipal"));
  PanelAffichageApportMatiere = new QWidget(PanelPrincipal);
  PanelAffichageApportMatiere->setObjectName(QStringLiteral("PanelAffichageApportMatiere"));
  PanelAffichageApportMatiere->setAutoFillBackground(true);
  // Once the panel lives in the host, its size no longer follows this widget, so a filter on the
  // panel itself is what reports a resize.
  PanelAffichageApportMatiere->installEventFilter(this);
  QWidget* p = PanelAffichageApportMatiere;
  LabelMessageAucuneSelection = new QLabel(p);
  LabelMessageAucuneSelection->setObjectName(QStringLiteral("LabelMessageAucuneSelection"));
  LabelMessageAucuneSelection->setAlignment(Qt::AlignCenter);
  LabelMessageAucuneSelection->setWordWrap(true);
  QPalette rouge = LabelMessageAucuneSelection->palette();
  rouge.setColor(QPalette::WindowText, Qt::red);
  LabelMessageAucuneSelection->setPalette(rouge);
  LabelMessageAucuneSelection->hide();
  TitreApportMatiere = new QWidget(p);
  TitreApportMatiere->setObjectName(QStringLiteral("TitreApportMatiere"));
  TitreApportMatiere->setAutoFillBackground(true);
  QPalette blanc = TitreApportMatiere->palette();
  blanc.setColor(QPalette::Window, Qt::white);
  TitreApportMatiere->setPalette(blanc);
  LabelTitrePrincipal = new QLabel(QApports(" " + TraduireCle("SupConstApport_mati\xE8re_par_dipl\xF4me6")), TitreApportMatiere);
  LabelTitrePrincipal->setObjectName(QStringLiteral("LabelTitrePrincipal"));
  QFont gras = LabelTitrePrincipal->font();
  gras.setBold(true);
  LabelTitrePrincipal->setFont(gras);
  PanelDeploiement = new QWidget(TitreApportMatiere);
  PanelDeploiement->setObjectName(QStringLiteral("PanelDeploiement"));
  for (int i = 0; i < 4; ++i) {
    auto* b = new QToolButton(PanelDeploiement);
    b->setObjectName(QStringLiteral("BtnDeploiementNiv%1").arg(i + 1));
    const std::string image = "DEPLOIEMENT" + std::to_string(i + 1);
    platform::ImageOuTexteBouton(*b, image, QString::number(i + 1));
    b->setAutoRaise(true);
    b->setGeometry(i * 24, 0, 22, 22);
    // The lambda keeps the tag, 0 to 3, while the button's name and caption count from 1.
    connect(b, &QToolButton::clicked, this, [this, i] { BtnDeploiementClick(i); });
    BtnDeploiement[static_cast<size_t>(i)] = b;
  }
  PanelBtnParam = new QWidget(TitreApportMatiere);
  PanelBtnParam->setObjectName(QStringLiteral("PanelBtnParam"));
  BtnParam = new QToolButton(PanelBtnParam);
  BtnParam->setObjectName(QStringLiteral("BtnParam"));
  BtnParam->setAutoRaise(true);
  platform::ImageOuTexteBouton(*BtnParam, "AFFPARAM", QStringLiteral("\u2261"));
  BtnParam->setToolTip(QApports(TraduireCle("EcrParamApportMatiereParametreDuCursus")));
  BtnParam->setGeometry(0, 0, 22, 22);
  connect(BtnParam, &QToolButton::clicked, this, [this] { BtnParamClick(); });
  CheckBoxUECompatible = new QCheckBox(QApports(TraduireCle("EcrAffApportMatiereUECompatible")), TitreApportMatiere);
  CheckBoxUECompatible->setObjectName(QStringLiteral("CheckBoxUECompatible"));
  connect(CheckBoxUECompatible, &QCheckBox::clicked, this, [this] { CheckBoxUECompatibleClick(); });
  PanelListeApportMatiere = new QWidget(p);
  PanelListeApportMatiere->setObjectName(QStringLiteral("PanelListeApportMatiere"));
  ListeApportMatiere = new controls::TOrzStringList(PanelListeApportMatiere);
  ListeApportMatiere->setObjectName(QStringLiteral("ListeApportMatiere"));
  ListeApportMatiere->SetFixedCols(0);
  ListeApportMatiere->SetRowCount(kLignesTitreApports);
  ListeApportMatiere->SetFixedRows(kLignesTitreApports);
  ListeApportMatiere->SetOrzOptions(controls::AvecMultiSelec);
  ListeApportMatiere->SetDefaultRowHeight(18);
  ListeApportMatiere->CreateBitmap = controls::cbNone;
  ListeApportMatiere->OnClick = [this](controls::TOrzCustomList*) {
    const controls::TListCoord c = ListeApportMatiere->Current();
    // Turns a grid row into a 1-based data rank: with two title rows, grid row 2 gives 1. Title
    // rows give 0 or less and are ignored by the test below.
    const int32_t rang = c.Y - ListeApportMatiere->FixedRows() + 1;
    if (rang >= 1) CliquerCellule(rang, ListeApportMatiere->NomColonneAffichee(c.X + 1));
  };
  BtnCreationCours = new QPushButton(QApports(TraduireCle("EcrAffApportMatiereCreerCours")), p);
  BtnCreationCours->setObjectName(QStringLiteral("BtnCreationCours"));
  connect(BtnCreationCours, &QPushButton::clicked, this, [this] { BtnCreationCoursClick(); });
  // Both pencil panels are children of the viewport so that they lie over the list's own cells, in
  // viewport coordinates.
  PanelCrayonPeriode = new QWidget(ListeApportMatiere->viewport());
  PanelCrayonPeriode->setObjectName(QStringLiteral("PanelCrayonPeriode"));
  BtnCrayonPeriode = CrayonApports(PanelCrayonPeriode, "BtnCrayonPeriode", "EcrAffApportMatierePeriodeHint");
  connect(BtnCrayonPeriode, &QToolButton::clicked, this, [this] { BtnCrayonPeriodeClick(); });
  PanelCrayonCoche = new QWidget(ListeApportMatiere->viewport());
  PanelCrayonCoche->setObjectName(QStringLiteral("PanelCrayonCoche"));
  BtnCrayonCoche = CrayonApports(PanelCrayonCoche, "BtnCrayonCoche", "EcrAffApportMatiereBtnCocheHint");
  connect(BtnCrayonCoche, &QToolButton::clicked, this, [this] { BtnCrayonCocheClick(); });
  // Rafraichir later sets the check pencil again but never the period pencil, whose enabled state
  // is decided here once.
  if (ConsultationApports()) {
    BtnCrayonPeriode->setEnabled(false);
    BtnCrayonCoche->setEnabled(false);
  }
  // The painters and AjusterColonnesApportsMatieres read these shared settings and criteria, so
  // both are loaded before the list is first used.
  TableApports.Reglages = LireReglagesApports();
  TableApports.Criteres = CriteresApports(TableApports.Reglages.Ordre, TableApports.Reglages.AvecModules);
  resize(700, 500);
}

TFicheAffichageApportMatiere::~TFicheAffichageApportMatiere() {
  // FermerApportsMatieres has already cleared the pointer when it defers the deletion. The test
  // covers a direct deletion and leaves the pointer alone if it names another view.
  if (FicheAffichageApportMatiere == this) FicheAffichageApportMatiere = nullptr;
  LibererLignesApportsMatieres();
}

// The pointer leads into the shared vector and is good only until the rows are rebuilt, so the
// methods that change data copy the row first.
const TypeLigneApportMatiere* TFicheAffichageApportMatiere::LigneAffichee(int32_t rang) const {
  const int32_t i = IndexAffiche(rang);
  return i < 0 ? nullptr : &TableApports.Lignes[static_cast<size_t>(i)];
}

// With affichees_ holding {0, 3, 4}, rank 2 gives table index 3. Ranks below 1 or past the end
// give -1.
int32_t TFicheAffichageApportMatiere::IndexAffiche(int32_t rang) const {
  if (rang < 1 || static_cast<size_t>(rang) > affichees_.size()) return -1;
  const int32_t i = affichees_[static_cast<size_t>(rang - 1)];
  // Checks the table as well, because it may have been shortened or emptied since affichees_ was
  // filled. A negative index becomes a huge unsigned value and fails the same test.
  return static_cast<size_t>(i) < TableApports.Lignes.size() ? i : -1;
}

// Returns indices into TableApports.Lignes, not ranks, so they do not depend on the list's
// display. Selected rows with no table row behind them are dropped.
std::vector<int32_t> TFicheAffichageApportMatiere::IndexSelectionnes() const {
  std::vector<int32_t> index;
  for (int n = 1; n <= ListeApportMatiere->NombreSelectionnes(); ++n) {
    const int32_t i = IndexAffiche(ListeApportMatiere->LigneSelectionnee(n));
    if (i >= 0) index.push_back(i);
  }
  return index;
}

// Replaces all the columns. A column is known by its name, "1" to "8", whatever its place on
// screen, and both painter factories capture that name as a pointer, which holds because the names
// are string literals.
void TFicheAffichageApportMatiere::DefinirColonnes() {
  controls::TOrzStringList* l = ListeApportMatiere;
  l->SupprimerColonnes();
  auto titre = [](const char* colonne) {
    return [colonne](controls::TOrzStringList* liste, int, int row, const platform::TRect& r, controls::TListOrzDrawState) {
      platform::Canevas c(*liste->Canvas());
      c.Brush.Couleur = liste->FixedColor;
      c.FillRect(r);
      // Captions go on the first title row only; the row below is just filled, as background for
      // the pencils.
      if (row != 0) return;
      const std::string nom = colonne;
      std::string texte;
      if (nom == "1" || nom == "2" || nom == "5" || nom == "6") texte = TraduireCle(TitreDeCritereApports(CritereDeColonneApports(nom)));
      else if (nom == "3") texte = TraduireCle(kCleDureeApports);
      else if (nom == "7") texte = TraduireCle("SupConstP\xE9riode2");
      if (nom == "8") {
        DessinerCocheApports(*liste->Canvas(), r, true);
        return;
      }
      c.Font.Gras = true;
      c.Font.Couleur = platform::clBlack;
      controls::DessinerTexteCellule(c, r, 2, 2, texte, platform::DT_SINGLELINE | platform::DT_CENTER);
    };
  };
  auto cellule = [this](const char* colonne) {
    return [this, colonne](controls::TOrzStringList* liste, int, int row, const platform::TRect& r,
                           controls::TListOrzDrawState etat) {
      platform::Canevas c(*liste->Canvas());
      const TypeLigneApportMatiere* ligne = LigneAffichee(row - liste->FixedRows() + 1);
      const std::string nom = colonne;
      const bool choisie = (etat & controls::gdSelected) != 0;
      c.Brush.Couleur = ConsultationApports() ? platform::clWindow : kGrisApports;
      c.Font.Couleur = platform::clWindowText;
      // The margin column, and any grid row with no table row behind it, is painted plain white.
      // The null test must precede the reads of the row below.
      if (nom == "4" || ligne == nullptr) {
        c.Brush.Couleur = platform::clWhite;
        c.FillRect(r);
        return;
      }
      const bool estCritere = nom == "1" || nom == "2" || nom == "5" || nom == "6";
      // Criteria have ranks 0 to 3, so 4 marks the other columns.
      const int rang = estCritere ? RangCritereApports(CritereDeColonneApports(nom)) : 4;
      std::string texte;
      bool montre = true;
      if (ligne->Niveau < kNiveauLigneApport) {
        // A heading shows its own criterion (and the ones above it in grey) and its hours.
        montre = (estCritere && rang <= ligne->Niveau) || nom == "3";
        if (ligne->Niveau == 0) {
          c.Brush.Couleur = kFondNiveau0Apports;
          c.Font.Couleur = platform::clWhite;
          c.Font.Gras = true;
        } else if (estCritere && rang < ligne->Niveau) {
          c.Font.Couleur = platform::clGray;
        } else {
          c.Brush.Couleur = ligne->Niveau == 1 ? kFondNiveau1Apports : kFondNiveau2Apports;
          c.Font.Gras = true;
        }
      } else if (estCritere && rang < 3 && rang < (TableApports.Reglages.AvecModules ? 3 : 2)) {
        // On contribution rows the grouping columns are greyed: ranks 0 to 2 with modules, only 0
        // and 1 without.
        c.Font.Couleur = platform::clGray;
      }
      if (ligne->Incompatible) {
        c.Font.Italique = true;
        // An editable contribution row already has this grey, so there the fill makes a difference
        // only in consultation, where the background is the window colour.
        if ((nom == "7" || nom == "8") && GenreRessourceApports(ligne->Ressource) != kGenreClasse) c.Brush.Couleur = kGrisApports;
      }
      // Comes after the level and compatibility colours so that the highlight replaces them; bold
      // and italic stay.
      if (choisie) {
        c.Brush.Couleur = platform::clHighlight;
        c.Font.Couleur = platform::clHighlightText;
      }
      // The background is filled once the brush is final and before any text, or it would cover
      // what is drawn.
      c.FillRect(r);
      if (ligne->Niveau == 0 && TableApports.Criteres[0] == kCritereRessource && estCritere && rang <= 1) {
        // A resource's heading writes across the first two grouping columns: each draws the whole
        // text in the span, cut to its own cell.
        platform::TRect span = r;
        // Both cells must compute the same span for the text to join up. With columns 200 and 240
        // wide and a line of 1, the first cell covers 0 to 200 and extends to 441; the second
        // covers 201 to 441 and reaches back to 0. This relies on Rafraichir placing the columns
        // in the order of the criteria.
        if (rang == 0)
          span.Right += liste->LargeurColonneParNom(ColonneDeCritereApports(TableApports.Criteres[1])) + liste->ListLineWidth();
        else
          span.Left -= liste->LargeurColonneParNom(ColonneDeCritereApports(TableApports.Criteres[0])) + liste->ListLineWidth();
        // The clip is confined by save and restore; left in place, it would cut off the cells
        // painted next.
        liste->Canvas()->save();
        liste->Canvas()->setClipRect(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top));
        controls::DessinerTexteCellule(c, span, 3, 2, LibelleRessourceApport(ligne->Ressource, ligne->Cursus, true),
                                       platform::DT_SINGLELINE | platform::DT_LEFT);
        liste->Canvas()->restore();
        return;
      }
      if (!montre) return;
      uint16_t format = platform::DT_SINGLELINE | platform::DT_LEFT;
      if (nom == "1") {
        // The curriculum is left out only on a contribution row grouped first by resource, since
        // the level 0 heading above already asks for it in its label.
        const bool avecCursus = TableApports.Criteres[0] != kCritereRessource || ligne->Niveau < kNiveauLigneApport;
        texte = LibelleRessourceApport(ligne->Ressource, ligne->Cursus, avecCursus);
      } else if (nom == "2") {
        texte = LibelleMatiere(ligne->Matiere);
      } else if (nom == "3") {
        texte = TCustomTime::MinutesEnTexte(ligne->Duree);
        format = platform::DT_SINGLELINE | platform::DT_RIGHT;
      } else if (nom == "5") {
        texte = ligne->Typologie == 0 ? TraduireCle("SupConstAucun1") : LibelleTypologie(ligne->Typologie, true);
      } else if (nom == "6") {
        texte = ligne->Module == 0 ? TraduireCle("EcrAffApportMatiereHorsModule") : LibelleModule(ligne->Module);
      } else if (nom == "7") {
        texte = PeriodeLigneApport(*ligne);
      } else if (nom == "8") {
        const uint8_t coche = CocheLigneApport(*ligne);
        // 0 draws nothing, 1 the green check, and other values the grey one.
        if (coche != 0) DessinerCocheApports(*liste->Canvas(), r, coche == 1);
        return;
      }
      controls::DessinerTexteCellule(c, r, 3, 2, texte, format);
    };
  };
  for (const char* nom : {"1", "2", "3", "4", "5", "6", "7", "8"}) {
    const std::string n = nom;
    // Starting widths only: AjusterColonnesApportsMatieres sets all eight by name.
    const int largeur = n == "4" ? 16 : 100;
    const std::string info = n == "7" ? TraduireCle("EcrAffApportMatierePeriodeColHint")
                             : n == "8" ? TraduireCle("EcrAffApportMatiereCocheColHint")
                                        : std::string();
    l->AjouterColonne(nom, largeur, titre(nom), nullptr, cellule(nom), nullptr, info);
  }
}

// Rebuilds the whole page from the class list's selection and the stored settings. The columns
// must already exist, as they are moved by name here.
void TFicheAffichageApportMatiere::Rafraichir() {
  ressources_ = RessourcesSelectionnees();
  TReglagesApports reglages = LireReglagesApports();
  TableApports.Criteres = CriteresApports(reglages.Ordre, reglages.AvecModules);
  const bool selection = !ressources_.empty();
  // The old selection is a set of row positions that would point at unrelated rows after the
  // rebuild.
  ListeApportMatiere->ViderSelection();
  for (QWidget* w : {TitreApportMatiere, PanelListeApportMatiere, static_cast<QWidget*>(BtnCreationCours),
                     PanelCrayonPeriode, PanelCrayonCoche})
    w->setVisible(selection);
  LabelMessageAucuneSelection->setVisible(!selection);
  LabelMessageAucuneSelection->setText(QApports(TraduireCle("EcrAffApportMatiereAucuneSelection")));
  if (!selection) {
    // The rows and their translation are dropped together, so a rank asked for while the page is
    // empty gives -1.
    LibererLignesApportsMatieres();
    affichees_.clear();
    return;
  }
  BtnDeploiement[3]->setVisible(reglages.AvecModules);
  CheckBoxUECompatible->setChecked(reglages.Compatibles);
  const bool unique = ressources_.size() == 1;
  // Reading the first element relies on the early return above for an empty selection.
  const uint8_t genre = GenreRessourceApports(ressources_.front());
  BtnCreationCours->setEnabled(reseau::DroitCreerCours() && unique && RessourceACursus(ressources_.front()));
  std::string boite = TraduireCle("EcrAffApportMatiereUECompatible") + " ";
  std::string titre;
  if (unique) {
    boite += TraduireCle(genre == kGenreClasse ? "EcrAffApportMatiereLeDiplome"
                         : genre == kGenreTD   ? "EcrAffApportMatiereLeTD"
                                               : "EcrAffApportMatiereLOption");
    titre = " " + TraduireCle("EcrAffApportMatiereApportMatiereDe") + " " + LibelleRessourceApport(ressources_.front(), 0, false);
    // A single class disables the check pencil. With several resources it depends on consultation
    // alone, and CocheSaisissable decides at the click.
    BtnCrayonCoche->setEnabled(genre != kGenreClasse && !ConsultationApports());
  } else {
    boite += TraduireCle("SupConstLa_s\xE9lection2");
    titre = " " + TraduireFormat("EcrAffApportMatiereApportMatiereDeSelection", {static_cast<int32_t>(ressources_.size())});
    BtnCrayonCoche->setEnabled(!ConsultationApports());
  }
  CheckBoxUECompatible->setText(QApports(boite));
  LabelTitrePrincipal->setText(QApports(titre));
  // The columns in the order of the criteria, then the check, the hours, the period and the margin.
  int position = 1;
  for (uint8_t critere : TableApports.Criteres) {
    // A skipped module column uses up no position: with four distinct criteria and modules off,
    // the other three take 1 to 3, then "8", "3", "7" and "4" take 4 to 7.
    if (critere == kCritereModule && !reglages.AvecModules) continue;
    ListeApportMatiere->DeplacerColonne(ColonneDeCritereApports(critere), position++);
  }
  for (const char* nom : {"8", "3", "7", "4"}) ListeApportMatiere->DeplacerColonne(nom, position++);
  ListeApportMatiere->AfficherColonne("6", reglages.AvecModules);
  // The order matters: Remplir reads the rows built here, and Disposer comes last because the
  // pencils are placed from the final column positions.
  ConstruireLignesApportsMatieres(ressources_, reglages);
  Remplir();
  Disposer();
}

// Must follow any change to which rows are shown; otherwise the ranks in affichees_ would lead
// clicks and painting to the wrong table rows.
void TFicheAffichageApportMatiere::Remplir() {
  affichees_ = LignesApportsAffichees();
  ListeApportMatiere->ActualiserLignes(static_cast<int>(affichees_.size()), 0, 0);
  ListeApportMatiere->viewport()->update();
}

namespace {

// Widths by the work area's width class (1 to 7): the name columns "1" and "2", the type "3", the
// period "7" and the check "8".
constexpr int kLargeursNomsApports[7] = {200, 210, 240, 260, 280, 300, 320};
// Applied to column "3", whose cells show the durations.
constexpr int kLargeursTypeApports[7] = {50, 50, 55, 60, 60, 65, 70};
constexpr int kLargeursPeriodeApports[7] = {70, 75, 80, 90, 90, 95, 100};
constexpr int kLargeursCocheApports[7] = {34, 36, 38, 40, 40, 42, 44};

}  // namespace

// Sizes the font, the rows and the columns from the work area's classes. In width class 4 with
// modules and both extra columns visible, column "1" gets 260 - 25 - 40 = 195 and column "2" gets
// 260 - 25 - 90 = 145.
void TFicheAffichageApportMatiere::AjusterColonnesApportsMatieres() {
  controls::TOrzStringList* l = ListeApportMatiere;
  if (l->NombreColonnes() == 0) return;
  const shell::ZoneTravail& t = shell::Travail;
  QFont police = l->font();
  police.setPointSize(TaillePoliceListe(t.ClasseLargeur, !shell::PolicesNormales));
  l->setFont(police);
  l->SetDefaultRowHeight(HauteurLigneListe(t.ClasseHauteur));
  // The class counts from 1 and the tables from 0; clamping keeps an out-of-range class on the
  // nearest entry.
  const int c = std::clamp(t.ClasseLargeur, 1, 7) - 1;
  const bool modules = TableApports.Reglages.AvecModules;
  int l1 = kLargeursNomsApports[c], l2 = kLargeursNomsApports[c];
  if (modules) {
    l1 -= 25;
    l2 -= 25;
  }
  // The period and check columns take their room from the names.
  if (l->ColonneVisible("7")) l2 -= kLargeursPeriodeApports[c];
  if (l->ColonneVisible("8")) l1 -= kLargeursCocheApports[c];
  l->FixerLargeurColonneParNom("1", std::max(l1, 30));
  // With the present tables the narrowest result is 200 - 25 - 70 = 105, so the floor of 30
  // matters only if the tables change.
  l->FixerLargeurColonneParNom("2", std::max(l2, 30));
  l->FixerLargeurColonneParNom("3", kLargeursTypeApports[c]);
  // The margin column is as wide as the vertical scroll bar.
  l->FixerLargeurColonneParNom("4", l->verticalScrollBar()->sizeHint().width());
  // Without the module column, the type column doubles its width.
  l->FixerLargeurColonneParNom("5", modules ? 100 : 200);
  l->FixerLargeurColonneParNom("6", 150);
  l->FixerLargeurColonneParNom("7", kLargeursPeriodeApports[c]);
  l->FixerLargeurColonneParNom("8", kLargeursCocheApports[c]);
}

void TFicheAffichageApportMatiere::Disposer() {
  const int W = PanelAffichageApportMatiere->width(), H = PanelAffichageApportMatiere->height();
  LabelMessageAucuneSelection->setGeometry(4, std::max(0, (H - 32) / 2), std::max(10, W - 8), 32);
  TitreApportMatiere->setGeometry(0, 0, W, 50);
  LabelTitrePrincipal->setGeometry(0, 0, std::max(10, W - 140), 24);
  PanelDeploiement->setGeometry(std::max(0, W - 130), 1, 96, 22);
  PanelBtnParam->setGeometry(std::max(0, W - 28), 1, 22, 22);
  CheckBoxUECompatible->setGeometry(4, 25, std::max(10, W - 8), 22);
  BtnCreationCours->setGeometry(4, std::max(0, H - 30), 280, 26);
  // The list takes what the 50-high title and the bottom button leave: in a panel 500 high it runs
  // from 52 to 466, and the button from 470 to 496. The minimums here and above keep sizes
  // positive in a tiny panel.
  PanelListeApportMatiere->setGeometry(0, 52, W, std::max(10, H - 52 - 34));
  ListeApportMatiere->setGeometry(PanelListeApportMatiere->rect());
  // Must precede PlacerCrayons, which reads the row height and the column positions set here.
  AjusterColonnesApportsMatieres();
  PlacerCrayons();
}

void TFicheAffichageApportMatiere::PlacerCrayons() {
  controls::TOrzStringList* l = ListeApportMatiere;
  const int hauteur = l->DefaultRowHeight();
  const auto placer = [&](QWidget* panel, QToolButton* b, const char* colonne) {
    const int x = l->PositionXColonne(colonne);
    const int w = l->LargeurColonneParNom(colonne);
    // Centres an 18-wide pencil in the second title row: for a column at 300, 90 wide, with rows
    // 18 high, it lands at x 336, y 19, with a height of 16.
    panel->setGeometry(x + std::max(0, (w - 18) / 2), hauteur + 1, 18, std::max(10, hauteur - 2));
    b->setGeometry(0, 0, 18, std::max(10, hauteur - 2));
  };
  placer(PanelCrayonPeriode, BtnCrayonPeriode, "7");
  placer(PanelCrayonCoche, BtnCrayonCoche, "8");
}

bool TFicheAffichageApportMatiere::eventFilter(QObject* objet, QEvent* e) {
  if (objet == PanelAffichageApportMatiere && e->type() == QEvent::Resize) Disposer();
  // The resize is only observed and still passes on to the panel.
  return QWidget::eventFilter(objet, e);
}

void TFicheAffichageApportMatiere::BtnDeploiementClick(int32_t tag) {
  int32_t niveau = tag;
  // Without modules there is no third grouping level and Rafraichir hides the fourth button, so
  // the third button goes straight to level 3.
  if (!TableApports.Reglages.AvecModules && tag == 2) niveau = 3;
  // The settings are read afresh and written back whole, so changing one field keeps the others.
  TReglagesApports r = LireReglagesApports();
  r.Niveau = niveau;
  EcrireReglagesApports(r);
  AppliquerNiveauApports(niveau);
  // Ranks shift when rows open or close, so the selection is dropped before the list is refilled.
  ListeApportMatiere->ViderSelection();
  Remplir();
}

void TFicheAffichageApportMatiere::CheckBoxUECompatibleClick() {
  TReglagesApports r = LireReglagesApports();
  r.Compatibles = CheckBoxUECompatible->isChecked();
  EcrireReglagesApports(r);
  // The filter is applied to the rows already built, so nothing is rebuilt and only the displayed
  // set is recomputed by Remplir.
  AppliquerFiltreApports(r.Compatibles);
  ListeApportMatiere->ViderSelection();
  Remplir();
}

void TFicheAffichageApportMatiere::CliquerCellule(int32_t rang, const std::string& colonne) {
  const int32_t index = IndexAffiche(rang);
  if (index < 0) return;
  // A copy, so the row's values stay available while the pop-up is open.
  const TypeLigneApportMatiere ligne = TableApports.Lignes[static_cast<size_t>(index)];
  if (colonne == "7") {
    if (ConsultationApports() || !LignePeriodeModifiable(ligne)) return;
    int32_t periode = 0;
    // A cancelled pop-up changes nothing. AffecterPeriode repeats the checks, since it can also be
    // called directly with any rank.
    if (controls::ChoisirPeriode(ListeApportMatiere, periode)) AffecterPeriode(rang, periode);
    return;
  }
  if (colonne == "8") {
    BasculerCoche(rang);
    return;
  }
  // Reached from the other columns; when the call reports no toggle, the selection and the display
  // are left as they are.
  if (BasculerTeteApports(index)) {
    ListeApportMatiere->ViderSelection();
    Remplir();
  }
}

bool TFicheAffichageApportMatiere::AffecterPeriode(int32_t rang, int32_t periode) {
  const TypeLigneApportMatiere* p = LigneAffichee(rang);
  if (p == nullptr || ConsultationApports() || !LignePeriodeModifiable(*p)) return false;
  const TypeLigneApportMatiere ligne = *p;
  const bool fait = AffecterPeriodeLigneApport(ligne, periode);
  if (fait) MarquerBaseModifiee();
  else
    controls::OrzMessageDlg(true, TraduireCle("EcrAffApportMataiereUneCause"), "", controls::GM_Information, controls::mdbOk);
  // Refilled after a refusal too, and the result tells the caller which case it was.
  Remplir();
  return fait;
}

void TFicheAffichageApportMatiere::AffecterPeriodeSelection(int32_t periode) {
  // The indices are collected before the loop, so changes made along the way do not alter the set
  // of rows visited. Rows that cannot take a period are passed over without a message, unlike the
  // single-row method.
  for (int32_t i : IndexSelectionnes()) {
    const TypeLigneApportMatiere ligne = TableApports.Lignes[static_cast<size_t>(i)];
    if (LignePeriodeModifiable(ligne) && AffecterPeriodeLigneApport(ligne, periode)) MarquerBaseModifiee();
  }
  Remplir();
}

bool TFicheAffichageApportMatiere::BasculerCoche(int32_t rang) {
  const TypeLigneApportMatiere* p = LigneAffichee(rang);
  if (p == nullptr || ConsultationApports() || !LigneCochable(*p)) return false;
  const TypeLigneApportMatiere ligne = *p;
  // Only a green check (1) is cleared; an empty or grey state becomes checked.
  const bool fait = CocherApport(ligne.Ressource, ligne.Apport, CocheLigneApport(ligne) == 1 ? 0 : 1);
  if (fait) MarquerBaseModifiee();
  Remplir();
  return fait;
}

void TFicheAffichageApportMatiere::BtnParamClick() {
  ExecuterParametresApports();
  BtnParam->setDown(false);
}

void TFicheAffichageApportMatiere::BtnCrayonPeriodeClick() {
  BtnCrayonPeriode->setDown(false);
  const std::vector<int32_t> index = IndexSelectionnes();
  // Avoids offering a choice that could apply to nothing; an empty selection also ends here, as
  // any_of is then false.
  const bool une = std::any_of(index.begin(), index.end(), [](int32_t i) {
    return LignePeriodeModifiable(TableApports.Lignes[static_cast<size_t>(i)]);
  });
  if (!une) return;
  int32_t periode = 0;
  if (controls::ChoisirPeriode(BtnCrayonPeriode, periode)) AffecterPeriodeSelection(periode);
}

// Looks at every contribution row of the table, including those under closed headings, and not at
// the selection. An incompatible row counts only for a class, and the right is tested for the
// genre of each row.
bool TFicheAffichageApportMatiere::CocheSaisissable() const {
  if (ConsultationApports()) return false;
  return std::any_of(TableApports.Lignes.begin(), TableApports.Lignes.end(), [](const TypeLigneApportMatiere& l) {
    return l.Niveau == kNiveauLigneApport && (!l.Incompatible || GenreRessourceApports(l.Ressource) == kGenreClasse) &&
           DroitApportsPourGenre(GenreRessourceApports(l.Ressource));
  });
}

void TFicheAffichageApportMatiere::BtnCrayonCocheClick() {
  BtnCrayonCoche->setDown(false);
  if (!CocheSaisissable()) return;
  ExecuterSaisieCoche(IndexSelectionnes());
  Remplir();
}

void TFicheAffichageApportMatiere::BtnCreationCoursClick() {
  // The size is tested again because the next line reads the first element.
  if (ressources_.size() != 1 || !BtnCreationCours->isEnabled()) return;
  ExecuterCreationCoursDuCursus(this, ressources_.front());
}

// Does nothing if the view is already open, so there is at most one. Without a host, the panel
// simply stays inside its own window.
void OuvrirApportsMatieres(QWidget* hote, int32_t) {
  if (FicheAffichageApportMatiere != nullptr) return;
  // The page keeps its class list on the left.
  const auto createur = shell::CreateurListe(shell::kGenreDiplomes);
  shell::ChangerGenreDonnees(shell::kGenreDiplomes, hote ? hote->parentWidget() : nullptr, createur);
  auto* f = new TFicheAffichageApportMatiere();
  FicheAffichageApportMatiere = f;
  // Hidden until the columns and rows are ready, so that the half-built page does not appear.
  f->PanelAffichageApportMatiere->hide();
  if (hote) {
    f->PanelAffichageApportMatiere->setParent(hote);
    f->PanelAffichageApportMatiere->setGeometry(hote->rect());
  }
  f->DefinirColonnes();
  f->Rafraichir();
  f->PanelAffichageApportMatiere->show();
}

void FermerApportsMatieres() {
  TFicheAffichageApportMatiere* f = FicheAffichageApportMatiere;
  if (f == nullptr) return;
  // Cleared first, so that a refresh or resize callback arriving during the closing finds no view.
  FicheAffichageApportMatiere = nullptr;
  LibererLignesApportsMatieres();
  f->PanelAffichageApportMatiere->hide();
  // Takes the panel back from the host so that it is destroyed with the view. Left there, it would
  // outlive the view while its list still held painters and a click handler that use it.
  f->PanelAffichageApportMatiere->setParent(f->PanelPrincipal);
  shell::QuitterGenreDonnees();
  // Deferred to the event loop, so a handler of the view that is still running can finish first.
  f->deleteLater();
}

void RafraichirApportsMatieres(bool) {
  if (FicheAffichageApportMatiere != nullptr) FicheAffichageApportMatiere->Rafraichir();
}

void DimensionnerApportsMatieres() {
  if (FicheAffichageApportMatiere == nullptr) return;
  shell::ZoneTravail& t = shell::Travail;
  // Class 4 asks for 460 and class 9 is clamped to 7, giving 600; entry 0 of the table is never
  // read. The width goes into the shell's shared work area.
  t.LargeurPanelListe = kLargeursVueApports[static_cast<size_t>(std::clamp(t.ClasseLargeur, 1, 7))];
  if (QWidget* panel = FicheAffichageApportMatiere->PanelAffichageApportMatiere; panel->parentWidget() != nullptr)
    panel->setGeometry(panel->parentWidget()->rect());
}

// The callbacks are plain functions without a view argument: they reach the open page through
// FicheAffichageApportMatiere and do nothing when none is open, except the one that opens it.
shell::TModeAffichage ModeApportsMatieres() {
  shell::TModeAffichage m;
  m.Afficher = &OuvrirApportsMatieres;
  m.Masquer = &FermerApportsMatieres;
  m.Rafraichir = &RafraichirApportsMatieres;
  m.Dimensionner = &DimensionnerApportsMatieres;
  return m;
}

}  // namespace velcor::ecrans
