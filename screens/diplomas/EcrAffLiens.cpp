/*
 * Shows the links of the resource selected in the class list as two lists, one for its diploma and
 * one for the others, and lets the user toggle a link from a row. AfficherLiens builds the form,
 * moves its panel into the host and attaches the form's context; Rafraichir then reads the
 * selection, rebuilds the row tables and lays the panel out. The column callbacks read those
 * tables at paint time through LireCotes and EtatCelluleLigneLiens. Each change of a link or
 * parameter ends in Rafraichir. MasquerLiens undoes the steps of AfficherLiens and leaves the form
 * to a deferred free.
 */
#include "screens/diplomas/EcrAffLiens.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>
#include <array>

#include "controls/Dessin.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/LiensParties.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/TextesRessources.h"
#include "foundation/Fiches.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"
#include "platform/ui/Ressources.h"
#include "screens/resources/CadreListesRessources.h"
#include "screens/resources/ListeRessources.h"
#include "screens/diplomas/EcrParamLiens.h"
#include "screens/diplomas/EcrSaisieLien.h"
#include "shell/ApplicationClient.h"
#include "shell/EcrAffDonneeClasse.h"

namespace velcor::ecrans {

namespace {

// List rows count from 0 with the titles included, table rows from 1 without them. The callbacks
// convert with row - FixedRows + 1, so list row 2, the first under the titles, is table row 1.
constexpr int kLignesFixesLiens = 2;
constexpr platform::TColor kGrisLien = 0xE1E1E1;
// The display's width by width class of the screen (1 to 7).
constexpr std::array<int32_t, 8> kLargeursVueLiens{0, 380, 380, 460, 520, 600, 680, 760};

bool ConsultationLiens() { return reseau::ModeAccesCourant == reseau::ModeConsultation; }
QString QLiens(const std::string& t) { return platform::VersQString(t); }

// The state kept while the mode shows: the shown flag, whether the class list showed its parts
// before, the form left for a deferred free.
struct EtatAffichageLiens {
  bool Affiche = false;
  bool ComposantesAvant = false;
  TFicheAffichageLiens* Liberee = nullptr;
};
EtatAffichageLiens etatLiens;

controls::TOrzStringList* ListeDe(TFicheAffichageLiens* f, ListeLiensDiplome liste) {
  return liste == ListeLiensDiplome::Diplome ? f->ListeLiens : f->ListePartiesAutresClasses;
}

// A row's two sides and its build-time flag.
struct CotesLigne {
  uint32_t P = 0, R = 0;
  bool Lie = false;
  int32_t Couleur = 0;
};
// Gives the drawing and activation code one form for the rows of both tables. A row that cannot be
// read returns false and leaves c as it was; the second list has no colour and gets 0.
bool LireCotes(ListeLiensDiplome liste, int32_t ligne, CotesLigne& c) {
  if (liste == ListeLiensDiplome::Diplome) {
    LigneLienClasse l{};
    if (!LireLigneLiensClasse(ligne, l)) return false;
    c = {l.P, l.R, l.Lien != 0, l.Couleur};
    return true;
  }
  LigneLienEleves l{};
  if (!LireLigneLiensEleves(ligne, l)) return false;
  c = {l.P, l.R, l.Lien != 0, 0};
  return true;
}

bool ElevesEnCommunLigne(ListeLiensDiplome liste, int32_t ligne) {
  return liste == ListeLiensDiplome::Diplome ? ElevesEnCommunLienClasse(ligne) : ElevesEnCommunLienEleves(ligne);
}

void DessinerImageCentree(QPainter* p, const platform::TRect& r, const char* nom) {
  const QImage& image = platform::ImageNommeeGardee(nom);
  if (image.isNull()) return;
  // no
  const QRect q = platform::VersQRect(r);
  // A picture larger than the cell starts at its left or top edge.
  const int x = image.width() > q.width() ? q.left() : q.left() + (q.width() - image.width()) / 2;
  const int y = image.height() > q.height() ? q.top() : q.top() + (q.height() - image.height()) / 2;
  p->drawImage(x, y, image);
}

QToolButton* BoutonImage(QWidget* parent, const char* nom, const char* image) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(nom));
  b->setAutoRaise(true);
  b->setFixedSize(20, 20);
  platform::ImageOuTexteBouton(*b, image, QStringLiteral("?"));
  return b;
}

// A label paints its palette's Window colour only with autoFillBackground on, so the flag and the
// palette go together.
QLabel* BandeauTitre(QWidget* parent, const char* nom) {
  auto* t = new QLabel(parent);
  t->setObjectName(QString::fromLatin1(nom));
  t->setAutoFillBackground(true);
  QPalette p = t->palette();
  p.setColor(QPalette::Window, QColor(0, 0, 128));
  p.setColor(QPalette::WindowText, Qt::white);
  t->setPalette(p);
  QFont f = t->font();
  f.setBold(true);
  t->setFont(f);
  return t;
}

// The width of the text, not of the label, so that a picture can be placed just behind the words
// of a title.
int LargeurTexte(const QLabel* l) { return QFontMetrics(l->font()).horizontalAdvance(l->text()); }

}  // namespace

namespace {

// The link cells' states of the unlinked rows of both lists (selected or not), kept while the row
// tables and the student management stay as they were; a linked row looks its link up at each
// paint, which costs an index seek.
struct EtatsCellulesLiens {
  // Should the tables' version ever equal this start value, nothing stale is served, because the
  // arrays are still empty.
  uint32_t Version = ~0u;
  bool Eleves = false;
  std::array<std::vector<std::array<int8_t, 2>>, 2> Connus;  // 1 when the state is known
  std::array<std::vector<std::array<EtatCelluleLien, 2>>, 2> Etats;
};
EtatsCellulesLiens etatsCellules;

// Reports through lie whether the row is linked, which tells the caller not to keep the result.
// The link code is looked up only for an unlinked row and is 0 otherwise. An unreadable row gives
// the default state with lie false.
EtatCelluleLien CalculerEtatCelluleLigneLiens(ListeLiensDiplome liste, int32_t ligne, bool choisie, bool eleves, bool& lie) {
  CotesLigne cotes;
  lie = false;
  if (!LireCotes(liste, ligne, cotes)) return {};
  lie = cotes.Lie;
  const bool diplome = liste == ListeLiensDiplome::Diplome;
  const int32_t code = cotes.Lie ? 0 : diplome ? CodeLienLienClasse(ligne) : CodeLienLienEleves(ligne);
  return EtatCelluleLienDe(liste, cotes.Lie, cotes.P, cotes.R, choisie, eleves, ElevesEnCommunLigne(liste, ligne), code);
}

}  // namespace

// Returns the state from the cache when it is known, else computes it and keeps it only for an
// unlinked row. The cache is indexed by list, row and selection: row 3 of the diploma list,
// selected, is at [0][2][1].
EtatCelluleLien EtatCelluleLigneLiens(ListeLiensDiplome liste, int32_t ligne, bool choisie) {
  const bool eleves = GestionParEleves();
  EtatsCellulesLiens& m = etatsCellules;
  // A new table version or a change in student management drops the states of both lists at once,
  // since row numbers may now mean other rows.
  if (m.Version != VersionTablesLiens() || m.Eleves != eleves) {
    m = EtatsCellulesLiens{};
    m.Version = VersionTablesLiens();
    m.Eleves = eleves;
  }
  bool lie = false;
  // Row numbers below 1 bypass the cache, where n - 1 would wrap round as an unsigned index.
  if (ligne < 1) return CalculerEtatCelluleLigneLiens(liste, ligne, choisie, eleves, lie);
  const auto l = static_cast<size_t>(liste == ListeLiensDiplome::Diplome ? 0 : 1);
  const auto n = static_cast<size_t>(ligne);
  // The arrays grow to the highest row asked for. This must come before the two references below
  // are taken, because a resize can move the elements they refer to.
  if (m.Connus[l].size() < n) {
    m.Connus[l].resize(n, {0, 0});
    m.Etats[l].resize(n);
  }
  int8_t& connu = m.Connus[l][n - 1][choisie ? 1 : 0];
  EtatCelluleLien& etat = m.Etats[l][n - 1][choisie ? 1 : 0];
  if (connu != 0) return etat;
  const EtatCelluleLien e = CalculerEtatCelluleLigneLiens(liste, ligne, choisie, eleves, lie);
  // A linked row's flag stays 0, so its state is computed again at the next paint.
  if (!lie) {
    etat = e;
    connu = 1;
  }
  return e;
}

// While the class list is open its live selection is used; otherwise the selection remembered for
// the diplomas is copied out, so the caller holds its own vector in both cases.
std::vector<uint32_t> RelationsSelectionneesClasses() {
  if (TListeRessources* l = ListeRessourcesOuverte(kGenreClasse)) return l->RelationsSelectionnees();
  const EnsembleCardinaux& e = shell::ZoneDonnees.Emplacements[shell::kGenreDiplomes].ElementsMemorises;
  return std::vector<uint32_t>(e.Valeurs, e.Valeurs + e.Nombre);
}

// Gives an empty vector when the form is not there, so callers need no test of their own. The list
// numbers its selected entries from 1.
std::vector<int32_t> LignesSelectionneesLiens(ListeLiensDiplome liste) {
  std::vector<int32_t> lignes;
  if (FicheAffichageLiens == nullptr) return lignes;
  controls::TOrzStringList* l = ListeDe(FicheAffichageLiens, liste);
  for (int n = 1; n <= l->NombreSelectionnes(); ++n) lignes.push_back(l->LigneSelectionnee(n));
  return lignes;
}

// Builds the widgets and their connections only. The columns come later from DefinirColonnes, the
// rows and most of the visibility from Rafraichir, and the positions from the two PreResize
// methods.
TFicheAffichageLiens::TFicheAffichageLiens() {
  setObjectName(QStringLiteral("FicheAffichageLiens"));
  PanelAffichageLiens = new QWidget(this);
  PanelAffichageLiens->setObjectName(QStringLiteral("PanelAffichageLiens"));
  PanelAffichageLiens->setAutoFillBackground(true);
  // The panel leaves the form for the host once shown, so the form itself no longer receives the
  // resizes that matter; the filter catches them on the panel.
  PanelAffichageLiens->installEventFilter(this);
  TitreListeLiens = new QLabel(PanelAffichageLiens);
  TitreListeLiens->setObjectName(QStringLiteral("TitreListeLiens"));
  TitreListeLiens->setAutoFillBackground(true);
  QPalette jaune = TitreListeLiens->palette();
  jaune.setColor(QPalette::Window, platform::VersQColor(shell::kCouleurTitreMode));
  TitreListeLiens->setPalette(jaune);
  QFont gras = TitreListeLiens->font();
  gras.setBold(true);
  TitreListeLiens->setFont(gras);
  TitreListeLiens->setText(QLiens(" " + TraduireCle("EcrAffLiensTitreBandeJaune")));
  PanelImage1 = new QWidget(PanelAffichageLiens);
  PanelImage1->setObjectName(QStringLiteral("PanelImage1"));
  Image1 = new QLabel(PanelImage1);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setPixmap(QPixmap::fromImage(platform::ChargerImageNommee("LIEN")));
  Image1->setGeometry(0, 0, 16, 16);
  PanelImage1->resize(16, 16);
  BtnParam = BoutonImage(PanelAffichageLiens, "BtnParam", "AFFPARAM");
  BtnParam->setToolTip(QLiens(TraduireCle("EcrParamLiensParametresDesLiens")));

  PanelFenetreLiens = new QWidget(PanelAffichageLiens);
  PanelFenetreLiens->setObjectName(QStringLiteral("PanelFenetreLiens"));
  // The inner panel is watched as well, because its height changes with the selected row even when
  // the outer panel keeps its size.
  PanelFenetreLiens->installEventFilter(this);
  TitreListeClasses = BandeauTitre(PanelFenetreLiens, "TitreListeClasses");
  PanelImage2 = new QWidget(PanelFenetreLiens);
  PanelImage2->setObjectName(QStringLiteral("PanelImage2"));
  PanelImage2->resize(20, 20);
  Image2 = BoutonImage(PanelImage2, "Image2", "PETITEMAIN");
  ListeLiens = new controls::TOrzStringList(PanelFenetreLiens);
  ListeLiens->setObjectName(QStringLiteral("ListeLiens"));

  TitreListeAutresClasses = BandeauTitre(PanelAffichageLiens, "TitreListeAutresClasses");
  TitreListeAutresClasses->setText(QLiens(" " + TraduireCle("EcrAffLiensTitreAutresClasses")));
  PanelImage3 = new QWidget(PanelAffichageLiens);
  PanelImage3->setObjectName(QStringLiteral("PanelImage3"));
  PanelImage3->resize(20, 20);
  Image3 = BoutonImage(PanelImage3, "Image3", "PETITEMAIN");
  ListePartiesAutresClasses = new controls::TOrzStringList(PanelAffichageLiens);
  ListePartiesAutresClasses->setObjectName(QStringLiteral("ListePartiesAutresClasses"));
  ListePartiesAutresClasses->hide();

  LabelMessageAucuneSelection = new QLabel(PanelAffichageLiens);
  LabelMessageAucuneSelection->setObjectName(QStringLiteral("LabelMessageAucuneSelection"));
  LabelMessageAucuneSelection->setAlignment(Qt::AlignCenter);
  LabelMessageAucuneSelection->setWordWrap(true);
  LabelMessageAucuneSelection->setText(QLiens(TraduireCle("EcrAffLiensAucuneSelection")));

  for (controls::TOrzStringList* l : {ListeLiens, ListePartiesAutresClasses}) {
    l->SetFixedCols(0);
    l->SetDefaultRowHeight(19);
    l->CreateBitmap = controls::cbNone;
    // Every cell paints its own ground (the titles over both their rows, which the highlight line
    // of a second title row would cut).
    l->DefaulTOrzDrawing = false;
    l->SetOrzOptions(controls::AvecMultiSelec | controls::AvecModification);
    static_cast<controls::TOrzCustomList*>(l)->Editable = true;
    // The access mode is read again at each request instead of being fixed when the list is built.
    l->SurRequeteModification = [](controls::TOrzCustomList*, controls::TListCoord) { return !ConsultationLiens(); };
    l->viewport()->installEventFilter(this);
    // The viewport is what receives the mouse, and without tracking it would report moves only
    // while a button is held, so the cell hints would not follow the pointer.
    l->viewport()->setMouseTracking(true);
  }
  // Each pencil sits over the link column's second title row of its list.
  const auto crayon = [](QWidget* parent, const char* panel, const char* bouton, QWidget*& p, QToolButton*& b) {
    p = new QWidget(parent);
    p->setObjectName(QString::fromLatin1(panel));
    b = BoutonImage(p, bouton, "CRAYONNOSKIN");
    b->move(0, 0);
    p->resize(b->size());
    b->setToolTip(QLiens(TraduireCle("EcrAffLiensSaisieLienHint")));
    b->setEnabled(!ConsultationLiens());
  };
  // The pencils are children of the viewports, so PlacerCrayon can use a cell rectangle directly
  // as their geometry.
  crayon(ListeLiens->viewport(), "PanelCrayonClasse", "BtnCrayonClasse", PanelCrayonClasse, BtnCrayonClasse);
  crayon(ListePartiesAutresClasses->viewport(), "PanelCrayonAutre", "BtnCrayonAutre", PanelCrayonAutre, BtnCrayonAutre);

  connect(BtnParam, &QToolButton::clicked, this, [this] { BtnParamClick(); });
  connect(Image2, &QToolButton::clicked, this, [this] { BtnParamClick(); });
  connect(Image3, &QToolButton::clicked, this, [this] { BtnParamClick(); });
  connect(BtnCrayonClasse, &QToolButton::clicked, this, [this] { BtnCrayonClick(ListeLiensDiplome::Diplome); });
  connect(BtnCrayonAutre, &QToolButton::clicked, this, [this] { BtnCrayonClick(ListeLiensDiplome::AutresDiplomes); });
}

TFicheAffichageLiens::~TFicheAffichageLiens() {
  // The free is deferred, so another form may have attached its own context by now. The tables are
  // released only if the context is still this form's; the same care applies to the global form
  // pointer below.
  if (ContexteLiens == &Contexte) {
    LibererTableLiensClasse();
    LibererTableLiensEleves();
    ContexteLiens = nullptr;
  }
  if (FicheAffichageLiens == this) FicheAffichageLiens = nullptr;
}

// Replaces whatever columns the list had, so it can be run again. The callbacks are kept by the
// list and capture the form or the list's kind, reading the row tables afresh at each paint.
void TFicheAffichageLiens::AjouterColonnes(controls::TOrzStringList* l, ListeLiensDiplome liste) {
  l->SupprimerColonnes();
  // The title rows must exist before they are declared fixed, and a new list may hold fewer than
  // two.
  if (l->RowCount() < kLignesFixesLiens) l->SetRowCount(kLignesFixesLiens);
  l->SetFixedRows(kLignesFixesLiens);
  const bool diplome = liste == ListeLiensDiplome::Diplome;
  // The two title rows of a column are one zone: its text centred and wrapped over both, the link
  // column's picture in the first row (its pencil sits over the second). The first row's call draws
  // its part of the zone (a repaint of that row alone); the second row's, painted after the line
  // that separates them, draws the whole zone over that line.
  const auto titre = [this, diplome](int colonne) {
    return [this, diplome, colonne](controls::TOrzStringList* lst, int col, int row, const platform::TRect&,
                                    controls::TListOrzDrawState) {
      QPainter* p = lst->Canvas();
      p->save();
      // Without this the second row's call could not paint the part of the zone above its own
      // cell; the restore at the end brings the clipping back for the cells that follow.
      if (row == kLignesFixesLiens - 1) p->setClipping(false);
      platform::Canevas c(*p);
      c.Font.Gras = true;
      c.Font.Couleur = platform::clBlack;
      c.Brush.Couleur = platform::clWindow;
      const platform::TRect zone = lst->RectangleZone(col, 0, col, kLignesFixesLiens - 1);
      if (colonne == 2) {
        c.FillRect(zone);
        DessinerImageCentree(p, lst->RectangleCellule(col, 0), "LIEN");
      } else {
        // The title is worked out at paint time from LigneDiplome and Classe_, so a new selection
        // needs a repaint but no new columns.
        std::string texte;
        if (colonne == 1)
          texte = TraduireCle(LigneDiplome ? "EcrAffLiensDiplomeSelectionne" : "EcrAffLiensTDSelectionne");
        else if (diplome)
          texte = TraduireCle("EcrAffLiensAutresTDDe") + " " + (Classe_ != 0 ? NomRessource(Classe_) : std::string());
        else
          texte = TraduireCle("EcrAffLiensListeDePartieOuDiplome");
        controls::DessinerTexteCentreRelief(c, zone, texte, 1);
      }
      p->restore();
    };
  };
  const auto activation = [this, liste](controls::TOrzStringList* lst, int, int row, controls::TypeToucheDeValidation& touche,
                                        bool& continuer) {
    // The activation never opens an entry.
    continuer = false;
    touche = controls::tvAucune;
    // The activation of any column leads here, so the whole row acts as the switch of its link.
    ActiverLigne(liste, row - lst->FixedRows() + 1);
  };
  const auto texte = [liste](bool premier) {
    return [liste, premier](controls::TOrzStringList* lst, int, int row, const platform::TRect& r,
                            controls::TListOrzDrawState etat) {
      const int32_t ligne = row - lst->FixedRows() + 1;
      platform::Canevas c(*lst->Canvas());
      const bool choisie = (etat & controls::gdSelected) != 0;
      c.Brush.Couleur = choisie ? platform::clHighlight : platform::clWindow;
      c.FillRect(r);
      c.Font.Couleur = choisie ? platform::clHighlightText : platform::clBlack;
      const bool diplome = liste == ListeLiensDiplome::Diplome;
      if (premier) {
        // The first column is set to the right and the third to the left, so that both labels
        // stand against the link cell between them.
        controls::DessinerTexteCellule(c, r, 2, 2, diplome ? TextePLienClasse(ligne) : TextePLienEleves(ligne),
                                       platform::DT_SINGLELINE | platform::DT_RIGHT);
        return;
      }
      CotesLigne cotes;
      platform::TRect zone = r;
      // LireCotes has to come before the test on cotes.P, which it fills; the order of the
      // conditions ensures it.
      if (diplome && LireCotes(liste, ligne, cotes) && GenreDeLaRessource(cotes.P) != kGenreClasse) {
        // The partition's colour before the other part's label.
        QPainter* p = lst->Canvas();
        // The mark covers pixels 10 to 14 from the cell's left edge, and the text then starts 20
        // pixels further right than usual to clear it.
        p->fillRect(QRect(r.Left + 10, r.Top + 5, 5, 7), platform::VersQColor(cotes.Couleur));
        zone.Left += 20;
      }
      controls::DessinerTexteCellule(c, zone, 2, 2, diplome ? TexteRLienClasse(ligne) : TexteRLienEleves(ligne),
                                     platform::DT_SINGLELINE | platform::DT_LEFT);
    };
  };
  const auto cellule = [liste](controls::TOrzStringList* lst, int, int row, const platform::TRect& r,
                               controls::TListOrzDrawState etat) {
    const int32_t ligne = row - lst->FixedRows() + 1;
    CotesLigne cotes;
    const bool choisie = (etat & controls::gdSelected) != 0;
    platform::Canevas c(*lst->Canvas());
    // The ground is painted before the row is read, because the list draws nothing by itself and a
    // row that cannot be read must still cover what was there.
    c.Brush.Couleur = choisie ? platform::clHighlight : platform::clWindow;
    c.FillRect(r);
    if (!LireCotes(liste, ligne, cotes)) return;
    const EtatCelluleLien e = EtatCelluleLigneLiens(liste, ligne, choisie);
    // The grey goes over the highlight, so a greyed cell stays grey in a selected row; the picture
    // is drawn last to lie on top of either.
    if (e.Grise) {
      c.Brush.Couleur = kGrisLien;
      c.FillRect(r);
    }
    if (e.Image != nullptr) DessinerImageCentree(lst->Canvas(), r, e.Image);
  };
  const controls::TDessinColonne rien = [](controls::TOrzStringList*, int, int, const platform::TRect&,
                                           controls::TListOrzDrawState) {};
  // The widths given here are only starting values: LargeursColonnes replaces them at each layout.
  // The number passed to titre has to match the column's place, as it chooses the title.
  l->AjouterColonne("1", 50, titre(1), rien, texte(true), activation, std::string());
  l->AjouterColonne("2", 20, titre(2), rien, cellule, activation, std::string());
  l->AjouterColonne("3", 70, titre(3), rien, texte(false), activation, std::string());
  // A double click anywhere on a row toggles its link from the link cell.
  l->FixerOrdreSaisie(2, 1);
}

void TFicheAffichageLiens::DefinirColonnes() {
  AjouterColonnes(ListeLiens, ListeLiensDiplome::Diplome);
  // Without student management the second list gets no columns here, and the tests on the column
  // count in LargeursColonnes and PlacerCrayon make them leave early for a list without any.
  if (GestionParEleves()) AjouterColonnes(ListePartiesAutresClasses, ListeLiensDiplome::AutresDiplomes);
}

// Leaves only the message on the panel. Rafraichir calls it after having shown some of these
// widgets, so the order of the two matters.
void TFicheAffichageLiens::MasquerContenu() {
  for (QWidget* w : std::initializer_list<QWidget*>{TitreListeLiens, PanelImage1, PanelImage2, PanelImage3, BtnParam,
                                                    PanelCrayonAutre, PanelCrayonClasse, TitreListeAutresClasses,
                                                    TitreListeClasses, ListePartiesAutresClasses, PanelFenetreLiens})
    w->hide();
  LabelMessageAucuneSelection->show();
}

// Brings the whole panel in line with the current selection. It needs the form's context attached
// and exactly one selected relation that leads to a resource; in the other cases the message
// replaces the lists. It ends with a layout and a repaint, so callers have nothing to add.
void TFicheAffichageLiens::Rafraichir() {
  const bool eleves = GestionParEleves();
  LabelMessageAucuneSelection->setText(
      QLiens(TraduireCle(eleves ? "EcrAffLiensAucuneSelection" : "EcrAffLiensAucuneSelectionSansDiplome")));
  PanelFenetreLiens->hide();
  // An earlier refresh may have ended in MasquerContenu, which hides these widgets, so they are
  // shown again before the selection is examined.
  TitreListeLiens->show();
  PanelImage1->show();
  BtnParam->setVisible(eleves);
  PanelCrayonAutre->setVisible(eleves);
  platform::ImageOuTexteBouton(*Image3, LiensAutresDiplomesSelonEleves() ? "ETUDIANT" : "PETITEMAIN",
                               QStringLiteral("?"));
  const std::vector<uint32_t> relations = RelationsSelectionneesClasses();
  // Both tables are emptied before the first early return, so that no rows of the former selection
  // remain behind the message.
  LibererTableLiensClasse();
  LibererTableLiensEleves();
  Classe_ = 0;
  // No selection and several selections are treated alike: links are shown for a single resource.
  if (relations.size() != 1 || TableRelationsRessources == nullptr) {
    MasquerContenu();
    PanelAffichageLiensPreResize();
    return;
  }
  // The relations table has one shared current record; the seek moves it, and the restore gives
  // other users of the table their place back.
  SauverPositionRelationsRessources();
  uint32_t ressource = 0;
  // If the relation is not found, ressource stays 0 and the test further down shows the message.
  if (XiAllerA(TableRelationsRessources, relations.front())) {
    Classe_ = TableRelationsRessources->Premiere;
    ressource = TableRelationsRessources->Seconde;
  }
  RestaurerPositionRelationsRessources();
  LigneDiplome = ressource != 0 && GenreDeLaRessource(ressource) == kGenreClasse;
  // A diploma's own row is served only by the second list, which exists with student management
  // alone; without it there is nothing to show for such a row.
  if (ressource == 0 || (LigneDiplome && !eleves)) {
    MasquerContenu();
    PanelAffichageLiensPreResize();
    return;
  }
  // On a diploma's row the first list and its pencil go, and the layout gives their space to the
  // second list.
  PanelCrayonClasse->setVisible(!LigneDiplome);
  PanelFenetreLiens->setVisible(!LigneDiplome);
  TitreListeClasses->setText(
      QLiens(" " + TraduireCle("EcrAffLiensTitreClasses") + " " + (Classe_ != 0 ? NomRessource(Classe_) : std::string())));
  TitreListeClasses->show();
  // The picture follows the setting of this diploma, whereas Image3 above follows the one for the
  // other diplomas.
  platform::ImageOuTexteBouton(*Image2, LiensSelonElevesDeLaClasse(Classe_) ? "ETUDIANT" : "PETITEMAIN", QStringLiteral("?"));
  PanelImage2->setVisible(eleves);
  TitreListeAutresClasses->setVisible(eleves);
  PanelImage3->setVisible(eleves);
  ListePartiesAutresClasses->setVisible(eleves);
  LabelMessageAucuneSelection->hide();
  // The rows of the selected resource, rebuilt.
  EnsembleCardinaux selection;
  // The set is local: it is initialised before the first addition and freed only once both tables
  // have been built from it.
  EnsembleInitialiser(selection);
  EnsembleAjouter(ressource, selection);
  ConstruireTableLiensClasse(selection);
  if (eleves) ConstruireTableLiensEleves(selection);
  EnsembleLiberer(selection);
  ListeLiens->ActualiserLignes(NombreLignesLiensClasse(), 2, 0);
  if (eleves) ListePartiesAutresClasses->ActualiserLignes(NombreLignesLiensEleves(), 2, 0);
  // The layout runs after the texts and visibility are set, because the pictures are placed by the
  // width of the titles and the heights depend on LigneDiplome.
  PanelAffichageLiensPreResize();
  // The cells and titles read their content while painting, so a repaint is asked for even when
  // the number of rows has not changed.
  ListeLiens->viewport()->update();
  ListePartiesAutresClasses->viewport()->update();
}

// Applies the font, the row height and the widths of the three columns for the list's present
// size. The font and height are set only when they differ, which spares the list needless updates
// at each resize.
void TFicheAffichageLiens::LargeursColonnes(controls::TOrzStringList* l) {
  // The font and the row height of the screen's size classes, as the data window's other lists.
  const shell::ZoneTravail& t = shell::Travail;
  const int taille = TaillePoliceListe(t.ClasseLargeur, !shell::PolicesNormales);
  if (l->font().pointSize() != taille) {
    QFont police = l->font();
    police.setPointSize(taille);
    l->setFont(police);
  }
  const int hauteur = HauteurLigneListe(t.ClasseHauteur);
  if (l->DefaultRowHeight() != hauteur) l->SetDefaultRowHeight(hauteur);
  // A list whose columns are not defined yet keeps its new font and row height but has no widths
  // to set.
  if (l->NombreColonnes() < 3) return;
  // The scroll bar's width is set aside whether the bar shows or not, so the columns keep their
  // widths when it appears.
  const int largeur = l->width() - 2 * l->frameWidth() - l->verticalScrollBar()->sizeHint().width();
  const int etroite = 40;
  // The two label columns share what the link column and the lines leave. A usable width of 442
  // with lines of 1 pixel gives (442 - 40 - 3) / 2 = 199 each; a very narrow list still gets 40.
  const int large = std::max(40, (largeur - etroite - 3 * l->ListLineWidth()) / 2);
  l->FixerLargeurColonne(1, large);
  l->FixerLargeurColonne(2, etroite);
  l->FixerLargeurColonne(3, large);
}

void TFicheAffichageLiens::PlacerCrayon(controls::TOrzStringList* l, QWidget* panel) {
  // Without the link column or the second title row there is no cell to place the pencil over, so
  // it stays where it was.
  if (l->NombreColonnes() < 2 || l->RowCount() < kLignesFixesLiens) return;
  // Over the link column's second title row, centred, 2 pixels below the first.
  const platform::TRect r = l->RectangleCellule(1, 1);
  // Cell coordinates count from 0, so (1, 1) is the second column and second row, while
  // FixerLargeurColonne counts columns from 1.
  panel->setGeometry(r.Left + (r.Right - r.Left - panel->width()) / 2 + 2, r.Top + 2, panel->width(), r.Hauteur());
  panel->raise();
}

// Places everything by hand from the panel's size, top down, since each position builds on the one
// before. It runs on a resize and at the end of each Rafraichir, and must stay usable at any size,
// hence the heights and widths held at 0 or more.
void TFicheAffichageLiens::PanelAffichageLiensPreResize() {
  const int P = PanelAffichageLiens->width(), H = PanelAffichageLiens->height();
  const int w = P - 12;
  const bool eleves = GestionParEleves();
  TitreListeLiens->setGeometry(0, 0, std::max(0, w - BtnParam->width() - 1), 20);
  // The picture sits 5 pixels behind the title's words and is raised so that the label does not
  // cover it.
  PanelImage1->move(LargeurTexte(TitreListeLiens) + 5, 2);
  PanelImage1->raise();
  BtnParam->move(TitreListeLiens->width(), 0);
  LabelMessageAucuneSelection->setGeometry(4, (H - 32) / 2, std::max(0, P - 8), 32);
  const int basTitre = TitreListeLiens->y() + TitreListeLiens->height();
  if (eleves) {
    if (LigneDiplome) {
      // The first panel shrinks to no height and the second title takes its place at the top, so
      // the second list gets nearly the whole panel.
      PanelFenetreLiens->setGeometry(0, basTitre + 7, w, 0);
      TitreListeAutresClasses->setGeometry(0, basTitre + 7, w, 20);
    } else {
      // The 234 pixels kept back hold the gaps, the second title and its list. For a height of 600
      // the first panel runs from 27 to 373, the second title starts at 380, and its list at 403
      // with 197 pixels. Below a height of 254 the first panel has none left and the second list
      // shrinks.
      PanelFenetreLiens->setGeometry(0, basTitre + 7, w, std::max(0, H - basTitre - 234));
      TitreListeAutresClasses->setGeometry(0, PanelFenetreLiens->y() + PanelFenetreLiens->height() + 7, w, 20);
    }
    const int haut = TitreListeAutresClasses->y() + 20 + 3;
    ListePartiesAutresClasses->setGeometry(0, haut, w, std::max(0, H - haut));
    PanelImage3->move(LargeurTexte(TitreListeAutresClasses) + 5, TitreListeAutresClasses->y());
    PanelImage3->raise();
  } else {
    // Without student management the first panel takes all the height under the title, and the
    // second title and list are reduced to nothing.
    PanelFenetreLiens->setGeometry(0, basTitre + 7, w, std::max(0, H - basTitre - 7 - 3));
    TitreListeAutresClasses->setGeometry(0, 0, w, 0);
    ListePartiesAutresClasses->setGeometry(0, 0, w, 0);
  }
  // Called directly, because a new title text moves the picture even when the inner panel keeps
  // its size and receives no resize.
  PanelFenetreLiensPreResize();
  LargeursColonnes(ListePartiesAutresClasses);
  PlacerCrayon(ListePartiesAutresClasses, PanelCrayonAutre);
}

// Lays out the inside of the first panel: the title band of 20 pixels, then the list on the rest.
// The pencil comes last, as its place depends on the column widths just set.
void TFicheAffichageLiens::PanelFenetreLiensPreResize() {
  const int w = PanelFenetreLiens->width(), h = PanelFenetreLiens->height();
  TitreListeClasses->setGeometry(0, 0, w, 20);
  PanelImage2->move(LargeurTexte(TitreListeClasses) + 5, 0);
  PanelImage2->raise();
  ListeLiens->setGeometry(0, 20, w, std::max(0, h - 20));
  LargeursColonnes(ListeLiens);
  PlacerCrayon(ListeLiens, PanelCrayonClasse);
}

// Serves the resizes of the two panels and the hints of the two lists. It passes each event on to
// the base class, so the widgets still handle their events themselves.
bool TFicheAffichageLiens::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::Resize) {
    if (objet == PanelAffichageLiens) PanelAffichageLiensPreResize();
    else if (objet == PanelFenetreLiens) PanelFenetreLiensPreResize();
  }
  if (e->type() == QEvent::MouseMove) {
    for (ListeLiensDiplome liste : {ListeLiensDiplome::Diplome, ListeLiensDiplome::AutresDiplomes}) {
      controls::TOrzStringList* l = ListeDe(this, liste);
      if (objet != l->viewport()) continue;
      const auto* souris = static_cast<QMouseEvent*>(e);
      const QPoint p = souris->position().toPoint();
      const controls::TListCoord c = l->CelluleSousSouris(p.x(), p.y());
      // Title rows and places outside the cells give an empty text, which hides the hint. Over a
      // data cell, list column 1 and row 2 become column 2 and table row 1.
      const bool donnee = c.X >= 0 && c.Y >= l->FixedRows();
      const std::string texte = donnee ? BulleCellule(liste, c.X + 1, c.Y - l->FixedRows() + 1) : std::string();
      // The text is set on the list and also shown at once, so the hint changes with the cell
      // under the pointer without waiting for the usual delay.
      l->setToolTip(QLiens(texte));
      if (texte.empty()) QToolTip::hideText();
      else QToolTip::showText(souris->globalPosition().toPoint(), QLiens(texte), l->viewport());
    }
  }
  return QWidget::eventFilter(objet, e);
}

// Only the link column has a hint. An unreadable row or an empty key gives an empty text, and an
// empty key is never sent to the translation.
std::string TFicheAffichageLiens::BulleCellule(ListeLiensDiplome liste, int colonne, int32_t ligne) {
  if (colonne != 2) return std::string();
  CotesLigne cotes;
  if (!LireCotes(liste, ligne, cotes)) return std::string();
  const std::string cle = CleBulleLien(liste, cotes.P, cotes.R, ElevesEnCommunLigne(liste, ligne));
  return cle.empty() ? std::string() : TraduireCle(cle);
}

// Toggles the link of a table row, unless the access mode is consultation. The row's values are
// copied into cotes first, so they stay valid while the toggle runs and the refresh frees the
// tables.
void TFicheAffichageLiens::ActiverLigne(ListeLiensDiplome liste, int32_t ligne) {
  if (ConsultationLiens()) return;
  CotesLigne cotes;
  if (!LireCotes(liste, ligne, cotes)) return;
  // The database is marked as changed only when the toggle reports a change, but the refresh runs
  // either way so that the lists show the real state.
  if (BasculerLien(cotes.P, cotes.R)) MarquerBaseModifiee();
  Rafraichir();
}

void TFicheAffichageLiens::BtnParamClick() {
  {
    // The inner block destroys the window before the refresh begins.
    TFicheParamLiens fiche(this);
    fiche.exec();
  }
  // The window runs its own event loop, during which the mode may be left. MasquerLiens then
  // clears the global pointer, and the refresh is skipped.
  if (FicheAffichageLiens == this) Rafraichir();
}

void TFicheAffichageLiens::BtnCrayonClick(ListeLiensDiplome liste) {
  {
    TFicheSaisieLien fiche(liste, this);
    fiche.exec();
  }
  (liste == ListeLiensDiplome::Diplome ? BtnCrayonClasse : BtnCrayonAutre)->setDown(false);
  if (FicheAffichageLiens == this) Rafraichir();
}

// Does nothing when the mode already shows. The order counts: the former form is disposed of, the
// class list prepared, the new form built and hidden, its context attached, and only then are the
// columns and rows made and the panel shown.
void AfficherLiens(QWidget* hote, int32_t) {
  if (etatLiens.Affiche) return;
  etatLiens.Affiche = true;
  // When a form still waits for its deferred free, that free is cancelled and the form deleted
  // here, so it does not outlive the creation of its successor.
  if (AnnulerLiberationDifferee(etatLiens.Liberee)) {
    delete etatLiens.Liberee;
    etatLiens.Liberee = nullptr;
  }
  // The page keeps its class list on the left.
  shell::ChangerGenreDonnees(shell::kGenreDiplomes, hote ? hote->parentWidget() : nullptr,
                             shell::CreateurListe(shell::kGenreDiplomes));
  FicheAffichageLiens = new TFicheAffichageLiens();
  TFicheAffichageLiens* f = FicheAffichageLiens;
  // The panel stays hidden until Rafraichir has filled it, so the half-built layout is not seen.
  f->PanelAffichageLiens->hide();
  if (hote) {
    f->PanelAffichageLiens->setParent(hote);
    f->PanelAffichageLiens->setGeometry(hote->rect());
  }
  // The class list shows its parts and options while the links show; its button stays put.
  bool& composantes = shell::ZoneDonnees.DrapeauxListes[static_cast<size_t>(kGenreClasse)];
  // The flag is noted before the toggle below can change it; MasquerLiens needs the former value
  // to put the list back.
  etatLiens.ComposantesAvant = composantes;
  if (TListeRessources* l = ListeRessourcesOuverte(kGenreClasse)) {
    if (!composantes) {
      // The toggle takes no argument, so the kind of list it concerns is set just before the call.
      shell::ZoneDonnees.GenreRessourceListe = static_cast<uint8_t>(kGenreClasse);
      BasculerAffichageComposantes();
      l->MettreAJourBoutonComposantes();
    }
    // The button is disabled for as long as the links show, and MasquerLiens enables it again.
    if (l->BoutonDeployerComposantes) l->BoutonDeployerComposantes->setEnabled(false);
  }
  f->LigneDiplome = false;
  // The context is attached before the first Rafraichir, which frees and rebuilds the row tables.
  ContexteLiens = &f->Contexte;
  f->DefinirColonnes();
  f->Rafraichir();
  f->PanelAffichageLiens->show();
}

// Puts the class list back as it was, releases the tables and detaches the form. A second call
// finds the shown flag down and does nothing.
void MasquerLiens() {
  if (!etatLiens.Affiche) return;
  TFicheAffichageLiens* f = FicheAffichageLiens;
  if (f != nullptr) {
    f->PanelAffichageLiens->hide();
    if (TListeRessources* l = ListeRessourcesOuverte(kGenreClasse)) {
      // The parts are hidden again only if they were hidden before the mode and are shown now; a
      // list that already showed them is left alone.
      if (!etatLiens.ComposantesAvant && shell::ZoneDonnees.DrapeauxListes[static_cast<size_t>(kGenreClasse)]) {
        shell::ZoneDonnees.GenreRessourceListe = static_cast<uint8_t>(kGenreClasse);
        BasculerAffichageComposantes();
        l->MettreAJourBoutonComposantes();
      }
      if (l->BoutonDeployerComposantes) l->BoutonDeployerComposantes->setEnabled(true);
    } else {
      // With the class list closed there is nothing to toggle on screen, so the former flag is
      // written back directly for the next opening.
      shell::ZoneDonnees.DrapeauxListes[static_cast<size_t>(kGenreClasse)] = etatLiens.ComposantesAvant;
    }
    // The tables are freed while the context is still attached, the same order as in the
    // destructor.
    LibererTableLiensClasse();
    LibererTableLiensEleves();
    ContexteLiens = nullptr;
    // The panel returns to its form, so it is destroyed with the form and not with the host.
    // Changing the parent hides it, and the show below clears that state without making it
    // visible, as the form itself is not shown.
    f->PanelAffichageLiens->setParent(f);
    f->PanelAffichageLiens->show();
  }
  shell::QuitterGenreDonnees();
  // From here the handlers that compare this pointer with their own form skip their refresh.
  FicheAffichageLiens = nullptr;
  etatLiens.Liberee = f;
  // The form is not deleted on the spot, because the call may come while one of its own events or
  // windows is still running.
  DifererLiberation(etatLiens.Liberee);
  etatLiens.Affiche = false;
}

// Safe to call at any time: outside the mode it does nothing, and the argument is ignored.
void RafraichirLiens(bool) {
  if (etatLiens.Affiche && FicheAffichageLiens != nullptr) FicheAffichageLiens->Rafraichir();
}

void DimensionnerLiens() {
  if (!etatLiens.Affiche || FicheAffichageLiens == nullptr) return;
  shell::ZoneTravail& t = shell::Travail;
  // The class is held between 1 and 7, so entry 0 of the array is not used; class 3 gives a width
  // of 460.
  t.LargeurPanelListe = kLargeursVueLiens[static_cast<size_t>(std::clamp(t.ClasseLargeur, 1, 7))];
  // The panel follows its parent's rectangle, and the resize this causes reaches the layout
  // through the event filter.
  if (QWidget* panel = FicheAffichageLiens->PanelAffichageLiens; panel->parentWidget() != nullptr)
    panel->setGeometry(panel->parentWidget()->rect());
}

// Gathers the four entry points through which the shell drives the mode; they share their state
// through etatLiens and FicheAffichageLiens.
shell::TModeAffichage ModeLiens() {
  shell::TModeAffichage m;
  m.Afficher = &AfficherLiens;
  m.Masquer = &MasquerLiens;
  m.Rafraichir = &RafraichirLiens;
  m.Dimensionner = &DimensionnerLiens;
  return m;
}

// The slot receives the function and not a built mode. RetirerLiens clears the same slot, so the
// two index expressions must stay equal.
void InstallerLiens() { shell::VuesDiplomes[11 - 2] = &ModeLiens; }

void RetirerLiens() {
  // The mode is left before its slot is cleared, so the form, the tables and the class list are
  // put in order first; when nothing shows, this call returns at once.
  MasquerLiens();
  shell::VuesDiplomes[11 - 2] = nullptr;
}

}  // namespace velcor::ecrans
