/*
 * Shows the selected curricula in two lists, their modules above and the subject contributions
 * held outside modules below, and lets the user change them. Data flows one way:
 * ConstruireTablesAffichageCursus turns the selection into row tables, the Remplir methods set the
 * row counts, and the cell callbacks read the tables while drawing. Edits go to the curriculum
 * data and end in a refresh that rebuilds those tables. The sheet is a single object reached
 * through a file-level pointer and an open flag; VueFicheCursus hands its open, close, refresh and
 * width functions to the shell. Columns must be defined before the first refresh.
 */
#include "screens/curricula/DessinCursus.h"
#include "screens/curricula/FicheCursus.h"

#include "screens/common/EcrAppor.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QIcon>
#include <QPixmap>
#include <QScrollBar>
#include <algorithm>

#include "controls/ChoixSelection.h"
#include "controls/Dessin.h"
#include "controls/SaisieSurPlace.h"
#include "controls/VclDialogue.h"
#include "courses/Matieres.h"
#include "data/tables/CursusModules.h"
#include "foundation/Fiches.h"
#include "foundation/Times.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"
#include "platform/ui/Ressources.h"
#include "screens/resources/CadreListesRessources.h"
#include "screens/resources/EditionListes.h"
#include "screens/curricula/ActionsFicheCursus.h"
#include "screens/curricula/EcrListeCursus.h"
#include "screens/curricula/EcrLstSelectionModule.h"
#include "screens/curricula/FicheInsertionModules.h"
#include "screens/curricula/TablesFicheCursus.h"

namespace velcor::ecrans {

namespace {

// The constructor sets this pointer and the destructor clears it. Closing merely defers the
// release, so the pointer can stay non-null while ficheCursusOuverte is already false; code
// needing a displayed sheet must test both.
TFicheAffichageCursus* ficheCursus = nullptr;
bool ficheCursusOuverte = false;

// The sheet's width by screen-width class.
constexpr int32_t kLargeursFicheCursus[8] = {0, 520, 560, 620, 700, 760, 820, 880};
// Shared by the two title labels and by the title colour of the display mode, so both change
// together.
constexpr platform::TColor kTitreModeCursus = 52479;

// Read again at every call, so the click handlers follow the current mode, whereas the fixed rows
// and options of the lists keep what was true when the sheet was built.
bool ConsultationFicheCursus() { return reseau::ModeAccesCourant == reseau::ModeConsultation; }
bool CreationFicheCursus() { return !ConsultationFicheCursus() && DroitModifierCursusAccorde(); }

QToolButton* BoutonFicheCursus(QWidget* parent, const char* nom, const char* image, const QString& texte) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(nom));
  platform::ImageOuTexteBouton(*b, image, texte);
  return b;
}

// The label paints its palette's Window colour because autoFillBackground is on; without it the
// coloured band would not appear.
QLabel* TitreFicheCursus(QWidget* parent, const char* nom) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(nom));
  QFont gras = l->font();
  gras.setBold(true);
  l->setFont(gras);
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, platform::VersQColor(kTitreModeCursus));
  l->setPalette(p);
  return l;
}

// The creation row, when allowed, is the last fixed row, just under the titles. With titres = 2
// there are 3 fixed rows: titles in rows 0 and 1, creation in row 2, first data row 3. Without the
// creation right the last fixed row is a title row, which is why the click routines check the
// right again.
void PreparerListeFicheCursus(controls::TOrzStringList* l, int titres) {
  l->SetFixedCols(0);
  l->SetFixedRows(titres + (CreationFicheCursus() ? 1 : 0));
  l->SetDefaultRowHeight(19);
  controls::TOrzOptions options = controls::AvecMultiSelec | controls::AvecModification;
  if (CreationFicheCursus()) options = options | controls::AvecCreation;
  if (!ConsultationFicheCursus()) options = options | controls::AvecSuppression;
  l->SetOrzOptions(options);
}

// The background is filled even for an empty text, so a title row without a caption is still
// painted.
void DessinerTitreFicheCursus(controls::TOrzStringList* l, const platform::TRect& r, const std::string& texte) {
  platform::Canevas canevas(*l->Canvas());
  canevas.Brush.Couleur = l->FixedColor;
  canevas.FillRect(r);
  canevas.Font.Gras = true;
  canevas.Font.Couleur = platform::clWindowText;
  if (!texte.empty()) controls::DessinerTexteCellule(canevas, r, 2, 2, texte, platform::DT_SINGLELINE | platform::DT_CENTER);
}

// The prompt is written in column 0 alone; the other cells of the creation row get an empty text,
// so the sentence is not repeated across the list.
void DessinerCreationFicheCursus(controls::TOrzStringList* l, int col, const platform::TRect& r, const char* cle) {
  DessinerInvitationCreation(l, r, col == 0 ? TraduireCle(cle) : std::string());
}

// Selected entries are counted from 1, and LigneSelectionnee already gives a displayed line number
// without the fixed rows, so nothing is subtracted here, unlike in the cell callbacks. numero
// turns that line into a table row number, and a result of 0 is left out.
std::vector<uint32_t> LignesSelectionneesFiche(const controls::TOrzStringList* l, uint32_t (*numero)(int32_t)) {
  std::vector<uint32_t> lignes;
  for (int n = 1; n <= l->NombreSelectionnes(); ++n)
    if (const uint32_t r = numero(l->LigneSelectionnee(n)); r != 0) lignes.push_back(r);
  return lignes;
}

// One curriculum gives the singular caption followed by its label. None or several give the plural
// caption; with none the title is not seen, since Rafraichir hides both panels.
std::string TitreListeFicheCursus(const std::vector<uint32_t>& cursus, const char* cleUn, const char* clePlusieurs) {
  if (cursus.size() == 1) return " " + TraduireCle(cleUn) + " " + LibelleCursus(cursus.front());
  return " " + TraduireCle(clePlusieurs);
}

}  // namespace

// Answers null as soon as the sheet is closed, even while the object still waits for its deferred
// release.
TFicheAffichageCursus* FicheCursusOuverte() { return ficheCursusOuverte ? ficheCursus : nullptr; }

// Selection replaces both the background and the text colour of the style but leaves its bold
// setting, so emphasised rows stay recognisable when selected.
void DessinerCelluleFicheCursus(controls::TOrzStringList* l, const platform::TRect& r, controls::TListOrzDrawState etat,
                                const StyleCelluleFicheCursus& style, const std::string& texte, bool aDroite) {
  platform::Canevas canevas(*l->Canvas());
  const bool choisie = (etat & controls::gdSelected) != 0;
  canevas.Brush.Couleur = choisie ? platform::clHighlight : style.Fond;
  canevas.Font.Couleur = choisie ? platform::clHighlightText : style.Texte;
  canevas.Font.Gras = style.Gras;
  canevas.FillRect(r);
  controls::DessinerTexteCellule(canevas, r, 3, 2, texte,
                                 platform::DT_SINGLELINE | (aDroite ? platform::DT_RIGHT : platform::DT_LEFT));
}


// Builds the widgets and their handlers but no columns and no rows: OuvrirFicheCursus calls
// DefinirColonnesFicheCursus and Rafraichir afterwards. The window panel starts as a child of this
// object and is moved into the host on opening.
TFicheAffichageCursus::TFicheAffichageCursus() {
  setObjectName(QStringLiteral("FicheAffichageCursus"));
  // Must come before any handler can touch the set; the destructor frees it.
  EnsembleInitialiser(apportsSelectionnes_);
  PanelFenetreCursus = new QWidget(this);
  PanelFenetreCursus->setObjectName(QStringLiteral("PanelFenetreCursus"));
  LabelMessageAucuneSelection = new QLabel(PanelFenetreCursus);
  LabelMessageAucuneSelection->setObjectName(QStringLiteral("LabelMessageAucuneSelection"));
  LabelMessageAucuneSelection->setAlignment(Qt::AlignCenter);
  LabelMessageAucuneSelection->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));

  PanelFenetreCursusMod = new QWidget(PanelFenetreCursus);
  PanelFenetreCursusMod->setObjectName(QStringLiteral("PanelFenetreCursusMod"));
  TitreListeCursusMod = TitreFicheCursus(PanelFenetreCursusMod, "TitreListeCursusMod");
  BtnNiveau1Mod = BoutonFicheCursus(PanelFenetreCursusMod, "BtnNiveau1Mod", "DEPLOIEMENT1", QStringLiteral("1"));
  BtnNiveau2Mod = BoutonFicheCursus(PanelFenetreCursusMod, "BtnNiveau2Mod", "DEPLOIEMENT2", QStringLiteral("2"));
  BtnNiveau3Mod = BoutonFicheCursus(PanelFenetreCursusMod, "BtnNiveau3Mod", "DEPLOIEMENT3", QStringLiteral("3"));
  PanelListeCursusMod = new QWidget(PanelFenetreCursusMod);
  PanelListeCursusMod->setObjectName(QStringLiteral("PanelListeCursusMod"));
  ListeCursusMod = new controls::TOrzStringList(PanelListeCursusMod);
  ListeCursusMod->setObjectName(QStringLiteral("ListeCursusMod"));
  PreparerListeFicheCursus(ListeCursusMod, 1);
  // The button panels are children of the list's viewport, the coordinate system of
  // RectangleCellule, so PlacerBoutonsTitres can move them straight onto title cells.
  PanelBtnInverser2 = new QWidget(ListeCursusMod->viewport());
  PanelBtnInverser2->setObjectName(QStringLiteral("PanelBtnInverser2"));
  BtnInverser2 = BoutonFicheCursus(PanelBtnInverser2, "BtnInverser2", "", QStringLiteral("\u21C4"));

  PanelFenetreCursusHorsMod = new QWidget(PanelFenetreCursus);
  PanelFenetreCursusHorsMod->setObjectName(QStringLiteral("PanelFenetreCursusHorsMod"));
  TitreListeCursusHorsMod = TitreFicheCursus(PanelFenetreCursusHorsMod, "TitreListeCursusHorsMod");
  BtnNiveau1HorsMod = BoutonFicheCursus(PanelFenetreCursusHorsMod, "BtnNiveau1HorsMod", "DEPLOIEMENT1", QStringLiteral("1"));
  BtnNiveau2HorsMod = BoutonFicheCursus(PanelFenetreCursusHorsMod, "BtnNiveau2HorsMod", "DEPLOIEMENT2", QStringLiteral("2"));
  PanelListeCursusHorsMod = new QWidget(PanelFenetreCursusHorsMod);
  PanelListeCursusHorsMod->setObjectName(QStringLiteral("PanelListeCursusHorsMod"));
  ListeCursusHorsMod = new controls::TOrzStringList(PanelListeCursusHorsMod);
  ListeCursusHorsMod->setObjectName(QStringLiteral("ListeCursusHorsMod"));
  // Two title rows here against one for the modules list: the second leaves room for the pencils
  // over the type and hours columns.
  PreparerListeFicheCursus(ListeCursusHorsMod, 2);
  PanelCrayonType = new QWidget(ListeCursusHorsMod->viewport());
  PanelCrayonType->setObjectName(QStringLiteral("PanelCrayonType"));
  BtnCrayonType = BoutonFicheCursus(PanelCrayonType, "BtnCrayonType", "CRAYONNOSKIN", QStringLiteral("\u270E"));
  PanelCrayonDuree = new QWidget(ListeCursusHorsMod->viewport());
  PanelCrayonDuree->setObjectName(QStringLiteral("PanelCrayonDuree"));
  BtnCrayonDuree = BoutonFicheCursus(PanelCrayonDuree, "BtnCrayonDuree", "CRAYONNOSKIN", QStringLiteral("\u270E"));
  PanelBtnInverser = new QWidget(ListeCursusHorsMod->viewport());
  PanelBtnInverser->setObjectName(QStringLiteral("PanelBtnInverser"));
  BtnInverser = BoutonFicheCursus(PanelBtnInverser, "BtnInverser", "", QStringLiteral("\u21C4"));

  // The 20-pixel side matches the title height and the offsets used in Disposer; change them
  // together.
  for (QToolButton* b : {BtnNiveau1Mod, BtnNiveau2Mod, BtnNiveau3Mod, BtnNiveau1HorsMod, BtnNiveau2HorsMod})
    b->setFixedSize(20, 20);
  for (QWidget* p : {PanelCrayonType, PanelCrayonDuree}) p->setFixedSize(18, 16);
  for (QToolButton* b : {BtnCrayonType, BtnCrayonDuree}) b->setGeometry(0, 0, 18, 16);
  // PlacerBoutonsTitres relies on this height of 15 to centre the swap buttons vertically.
  for (QWidget* p : {PanelBtnInverser, PanelBtnInverser2}) p->setFixedSize(15, 15);
  for (QToolButton* b : {BtnInverser, BtnInverser2}) b->setGeometry(0, 0, 15, 15);
  BtnCrayonType->setToolTip(platform::VersQString(TraduireCle("EcrAffModuleBtnCrayonTypeHint")));
  BtnCrayonDuree->setToolTip(platform::VersQString(TraduireCle("EcrAffModuleBtnCrayonDureeHint")));
  BtnInverser->setToolTip(platform::VersQString(TraduireCle("EcrAffModulePermuterMatiereType")));
  BtnInverser2->setToolTip(platform::VersQString(TraduireCle("EcrAffModulePermuterMatiereType")));
  LabelMessageAucuneSelection->setText(platform::VersQString(TraduireCle("EcrAffCursusMessageAucuneSelection")));

  connect(BtnNiveau1Mod, &QToolButton::clicked, this, [this] { BtnNiveauModClick(1); });
  connect(BtnNiveau2Mod, &QToolButton::clicked, this, [this] { BtnNiveauModClick(2); });
  connect(BtnNiveau3Mod, &QToolButton::clicked, this, [this] { BtnNiveauModClick(3); });
  connect(BtnNiveau1HorsMod, &QToolButton::clicked, this, [this] { BtnNiveauHorsModClick(1); });
  connect(BtnNiveau2HorsMod, &QToolButton::clicked, this, [this] { BtnNiveauHorsModClick(2); });
  connect(BtnInverser, &QToolButton::clicked, this, [this] { BtnInverserClick(); });
  connect(BtnInverser2, &QToolButton::clicked, this, [this] { BtnInverser2Click(); });
  connect(BtnCrayonType, &QToolButton::clicked, this, [this] { BtnCrayonTypeClick(); });
  connect(BtnCrayonDuree, &QToolButton::clicked, this, [this] { BtnCrayonDureeClick(); });

  // A click without a modifier key runs its cell's routine; a click that extends the selection only
  // selects.
  auto cliquer = [this](controls::TOrzStringList* l, bool horsMod) {
    // Clicks arriving while a list is being filled are dropped, as the rows may not yet match the
    // tables.
    if (remplissage_ || QApplication::keyboardModifiers() != Qt::NoModifier) return;
    const controls::TListCoord c = l->Current();
    // Fixed rows are excluded, including the creation row: that one reaches the same click
    // routines through the entry callback of the columns, so one click does not run the creation
    // twice.
    if (c.X < 0 || c.Y < l->FixedRows()) return;
    // Current counts columns from 0 and NomColonneAffichee from 1. The name is the column's
    // identifier, which stays the same when the display order changes.
    const std::string colonne = l->NomColonneAffichee(c.X + 1);
    if (horsMod) CliquerCelluleHorsMod(colonne, c.Y);
    else CliquerCelluleMod(colonne, c.Y);
  };
  ListeCursusHorsMod->OnClick = [cliquer](controls::TOrzCustomList* l) { cliquer(static_cast<controls::TOrzStringList*>(l), true); };
  ListeCursusMod->OnClick = [cliquer](controls::TOrzCustomList* l) { cliquer(static_cast<controls::TOrzStringList*>(l), false); };
  for (controls::TOrzStringList* l : {ListeCursusHorsMod, ListeCursusMod}) {
    l->SurRequeteCreation = [](controls::TOrzCustomList*, controls::TListCoord) { return CreationFicheCursus(); };
    // Modification is accepted for every cell; the column callbacks and the click routines then
    // decide what really happens.
    l->SurRequeteModification = [](controls::TOrzCustomList*, controls::TListCoord) { return true; };
    // Rows come from the tables, so the list never completes a creation by itself.
    l->SurTerminerCreation = [](controls::TOrzCustomList*) { return false; };
  }
  // RemplirListeHorsMod clears and rebuilds the selection. Without this guard, a notification
  // during that work could empty apportsSelectionnes_ while it is still being read.
  ListeCursusHorsMod->SurSelection = [this](controls::TOrzCustomList*) {
    if (!remplissage_) SelectionHorsModChangee();
  };
  if (!ConsultationFicheCursus()) {
    ListeCursusHorsMod->SurRequeteSuppression = [this](controls::TOrzCustomList* l, controls::TListCoord c) {
      const TypeLigneHorsModulesCursus* r = LigneHorsModulesCursus(NumeroLigneHorsModulesCursus(c.Y - l->FixedRows() + 1));
      if (r != nullptr && r->Niveau == kNiveauApportCursus) SupprimerDansListeHorsMod();
      return false;
    };
    // Same contract as for the other list, but the starting row must be a module; on subject rows
    // inside a module the request does nothing.
    ListeCursusMod->SurRequeteSuppression = [this](controls::TOrzCustomList* l, controls::TListCoord c) {
      const TypeLigneModulesCursus* r = LigneModulesCursus(NumeroLigneModulesCursus(c.Y - l->FixedRows() + 1));
      if (r != nullptr && r->Niveau == kNiveauModule) SupprimerDansListeMod();
      return false;
    };
    // The column pointed at is ignored: the text is that of column "1" for a contribution, and
    // empty for a heading or a row without data.
    ListeCursusHorsMod->SurAccederInfoFantome = [](controls::TOrzCustomList* l, int, int row) {
      const TypeLigneHorsModulesCursus* r = LigneHorsModulesCursus(NumeroLigneHorsModulesCursus(row - l->FixedRows() + 1));
      return r != nullptr && r->Niveau == kNiveauApportCursus ? TexteCelluleHorsModulesCursus(*r, "1") : std::string();
    };
    ListeCursusMod->SurAccederInfoFantome = [](controls::TOrzCustomList* l, int, int row) {
      const TypeLigneModulesCursus* r = LigneModulesCursus(NumeroLigneModulesCursus(row - l->FixedRows() + 1));
      return r != nullptr && r->Niveau == kNiveauModule ? TexteCelluleModulesCursus(*r, "1") : std::string();
    };
  }
  // Resizes of these widgets reach eventFilter, which redoes the layout. The host is watched too,
  // but from OuvrirFicheCursus, since it is unknown here.
  PanelFenetreCursus->installEventFilter(this);
  for (QWidget* w : {PanelFenetreCursusMod, PanelFenetreCursusHorsMod, PanelListeCursusMod, PanelListeCursusHorsMod})
    w->installEventFilter(this);
  ficheCursus = this;
}

// The pointer is cleared just when it still designates this object, so destroying an older sheet
// cannot erase a newer one.
TFicheAffichageCursus::~TFicheAffichageCursus() {
  EnsembleLiberer(apportsSelectionnes_);
  if (ficheCursus == this) ficheCursus = nullptr;
}

// Recreates the columns of both lists in their basic order, then moves them to match
// DispositionCursus. Identifiers "1", "2"... name the content and not the position, so callbacks,
// widths and buttons keep working after a move.
void TFicheAffichageCursus::DefinirColonnesFicheCursus() {
  ListeCursusHorsMod->SupprimerColonnes();
  struct ColonneHorsMod {
    const char* id;
    int largeur;
    const char* titre;
  };
  // The key ending in \xE9 followed by e is split into two literals because a hexadecimal escape
  // takes every hex digit that follows, and e is one. The r after \xE8 is not, so that key needs
  // no split.
  for (const ColonneHorsMod& c : {ColonneHorsMod{"1", 84, "SupConstMati\xE8re2"}, ColonneHorsMod{"2", 42, "SupConstType1"},
                                  ColonneHorsMod{"3", 42, "SupConstDur\xE9" "e"}}) {
    // The identifier and the translated title are copied into the callbacks, which outlive this
    // loop. Titles are therefore translated once, when the columns are defined.
    const std::string id = c.id;
    const std::string titre = TraduireCle(c.titre);
    ListeCursusHorsMod->AjouterColonne(
        id, c.largeur,
        [titre](controls::TOrzStringList* l, int, int row, const platform::TRect& r, controls::TListOrzDrawState) {
          // The second title row holds the pencils.
          DessinerTitreFicheCursus(l, r, row == 0 ? titre : std::string());
        },
        [](controls::TOrzStringList* l, int col, int, const platform::TRect& r, controls::TListOrzDrawState) {
          DessinerCreationFicheCursus(l, col, r, "EcrAffCursusAjouterUneMatiere");
        },
        [id](controls::TOrzStringList* l, int, int row, const platform::TRect& r, controls::TListOrzDrawState etat) {
          // Two conversions: the grid row becomes a displayed line counted from 1, then that line
          // becomes a row of the table, which can differ once headings are folded. A missing row
          // is left undrawn.
          const TypeLigneHorsModulesCursus* ligne = LigneHorsModulesCursus(NumeroLigneHorsModulesCursus(row - l->FixedRows() + 1));
          if (ligne == nullptr) return;
          DessinerCelluleFicheCursus(l, r, etat, StyleCelluleHorsModulesCursus(*ligne, id),
                                     TexteCelluleHorsModulesCursus(*ligne, id), id == "3");
        },
        [this](controls::TOrzStringList* l, int col, int row, controls::TypeToucheDeValidation& touche, bool& continuer) {
          // Refuses the list's own in-place entry for all rows. The creation row alone is acted on
          // here; data rows are handled by OnClick.
          continuer = false;
          touche = controls::tvAucune;
          if (row == l->FixedRows() - 1) CliquerCelluleHorsMod(l->NomColonneAffichee(col + 1), row);
        },
        "");
  }
  ListeCursusHorsMod->FixerOrdreSaisie(ListeCursusHorsMod->ColonneAffichee(1), 1);

  ListeCursusMod->SupprimerColonnes();
  struct ColonneMod {
    const char* id;
    const char* titre;
  };
  for (const ColonneMod& c : {ColonneMod{"1", "SupConstModule"}, ColonneMod{"2", "SupConstMati\xE8re2"},
                              ColonneMod{"3", "SupConstType1"}, ColonneMod{"4", "SupConstDur\xE9" "e"}}) {
    const std::string id = c.id;
    const std::string titre = TraduireCle(c.titre);
    // The starting width of 42 is provisional: CalculerLargeurs shares out the real width by
    // identifier.
    ListeCursusMod->AjouterColonne(
        id, 42,
        [titre](controls::TOrzStringList* l, int, int, const platform::TRect& r, controls::TListOrzDrawState) {
          DessinerTitreFicheCursus(l, r, titre);
        },
        [](controls::TOrzStringList* l, int col, int, const platform::TRect& r, controls::TListOrzDrawState) {
          DessinerCreationFicheCursus(l, col, r, "EcrAffCursusAjouterUneMatiereMod");
        },
        [id](controls::TOrzStringList* l, int, int row, const platform::TRect& r, controls::TListOrzDrawState etat) {
          const TypeLigneModulesCursus* ligne = LigneModulesCursus(NumeroLigneModulesCursus(row - l->FixedRows() + 1));
          if (ligne == nullptr) return;
          DessinerCelluleFicheCursus(l, r, etat, StyleCelluleModulesCursus(*ligne, id), TexteCelluleModulesCursus(*ligne, id),
                                     id == "4");
        },
        [this](controls::TOrzStringList* l, int col, int row, controls::TypeToucheDeValidation& touche, bool& continuer) {
          continuer = false;
          touche = controls::tvAucune;
          if (row == l->FixedRows() - 1) CliquerCelluleMod(l->NomColonneAffichee(col + 1), row);
        },
        "");
  }
  ListeCursusMod->FixerOrdreSaisie(ListeCursusMod->ColonneAffichee(1), 1);
  // The column orders the groupings follow.
  if (!DispositionCursus.MatierePremiereHorsModules) ListeCursusHorsMod->DeplacerColonne("2", 1);
  // The module column keeps the first place; subject and type exchange the second and third. When
  // the subject is not second, the order 1, 2, 3, 4 becomes 1, 3, 2, 4.
  if (!DispositionCursus.MatiereSecondeModules) ListeCursusMod->DeplacerColonne("3", 2);
}

// The order matters: the tables are built before the lists ask for their row counts, and the
// layout comes after filling because the column widths depend on whether the rows overflow. An
// empty selection still goes through the same steps, then the panels give way to the message.
void TFicheAffichageCursus::Rafraichir() {
  const std::vector<uint32_t> cursus = CursusSelectionnes();
  ConstruireTablesAffichageCursus(cursus);
  RemplirListeHorsMod();
  TitreListeCursusHorsMod->setText(platform::VersQString(
      TitreListeFicheCursus(cursus, "EcrAffCursusTitreListeCursus", "EcrAffCursusTitreListeCursusMultiSelection")));
  RemplirListeMod();
  TitreListeCursusMod->setText(platform::VersQString(
      TitreListeFicheCursus(cursus, "EcrAffCursusTitreListeCursusMod", "EcrAffCursusTitreListeCursusModMultiSelection")));
  const bool avecSelection = !cursus.empty();
  PanelFenetreCursusMod->setVisible(avecSelection);
  PanelFenetreCursusHorsMod->setVisible(avecSelection);
  LabelMessageAucuneSelection->setVisible(!avecSelection);
  Disposer();
  MettreAJourCrayons();
}

// Refills the list and restores the selection from contribution numbers, since line numbers may
// have changed with the tables. A contribution without a displayed line is skipped, and the
// closing call to SelectionHorsModChangee then drops it from the set: with 4 and 9 remembered and
// 9 alone displayed, the set becomes {9}.
void TFicheAffichageCursus::RemplirListeHorsMod() {
  remplissage_ = true;
  ListeCursusHorsMod->ActualiserLignes(NombreLignesHorsModulesAffichees(), 2, 0);
  ListeCursusHorsMod->ViderSelection();
  for (int32_t i = 0; i < apportsSelectionnes_.Nombre; ++i)
    if (const int32_t ligne = LigneHorsModulesDeLApport(apportsSelectionnes_.Valeurs[i]); ligne > 0)
      ListeCursusHorsMod->SelectionnerLigne(ligne);
  remplissage_ = false;
  SelectionHorsModChangee();
  ListeCursusHorsMod->viewport()->update();
}

void TFicheAffichageCursus::RemplirListeMod() {
  remplissage_ = true;
  ListeCursusMod->ActualiserLignes(NombreLignesModulesAffichees(), 2, 0);
  remplissage_ = false;
  ListeCursusMod->viewport()->update();
}

// Rebuilds the remembered set from the list, keeping contributions and ignoring selected headings.
// The pencils follow at once, because their state depends on this set.
void TFicheAffichageCursus::SelectionHorsModChangee() {
  EnsembleVider(apportsSelectionnes_);
  for (uint32_t n : LignesHorsModSelectionnees())
    if (const TypeLigneHorsModulesCursus* r = LigneHorsModulesCursus(n); r != nullptr && r->Niveau == kNiveauApportCursus)
      EnsembleAjouter(r->Apport, apportsSelectionnes_);
  MettreAJourCrayons();
}

// Shares the usable width in seventeenths: 5, 6, 3, 3 for the modules list and 11, 3, 3 for the
// other. A list 348 pixels wide without overflow gives w = 340, hence 100, 120, 60, 60 and 220,
// 60, 60. Integer division can leave a few pixels unused.
void TFicheAffichageCursus::CalculerLargeurs() {
  const shell::ZoneTravail& t = shell::Travail;
  for (controls::TOrzStringList* l : {ListeCursusMod, ListeCursusHorsMod}) {
    QFont police = l->font();
    police.setPointSize(TaillePoliceListe(t.ClasseLargeur, !shell::PolicesNormales));
    l->setFont(police);
    // Set before the overflow test below, which multiplies the row count by this height.
    l->SetDefaultRowHeight(HauteurLigneListe(t.ClasseHauteur));
    int w = l->width() - 8;
    if (l->RowCount() * l->DefaultRowHeight() > l->height()) w -= l->verticalScrollBar()->sizeHint().width();
    // A floor of 17 keeps every share at least 3 pixels wide, even when the list is not yet laid
    // out or is very narrow.
    w = std::max(w, 17);
    if (l == ListeCursusMod) {
      l->FixerLargeurColonneParNom("1", w * 5 / 17);
      l->FixerLargeurColonneParNom("2", w * 6 / 17);
      l->FixerLargeurColonneParNom("3", w * 3 / 17);
      l->FixerLargeurColonneParNom("4", w * 3 / 17);
    } else {
      l->FixerLargeurColonneParNom("1", w * 11 / 17);
      l->FixerLargeurColonneParNom("2", w * 3 / 17);
      l->FixerLargeurColonneParNom("3", w * 3 / 17);
    }
  }
  // Last, because the buttons are placed from the cell rectangles that these widths define.
  PlacerBoutonsTitres();
}

void TFicheAffichageCursus::PlacerBoutonsTitres() {
  auto rect = [](controls::TOrzStringList* l, const char* id, int row) {
    // Looks the column up by identifier, as its place may have changed. PositionAffichage counts
    // from 1 and RectangleCellule from 0, hence the subtraction.
    const int col = l->PositionAffichage(l->NumeroColonne(id)) - 1;
    return l->RectangleCellule(col, row);
  };
  auto centrer = [](QWidget* w, const platform::TRect& r) {
    // For an 18-pixel panel in a cell 60 wide starting at 220, the left edge is 220 + (60 - 18) /
    // 2 = 241.
    w->move(r.Left + (r.Right - r.Left - w->width()) / 2, r.Top + (r.Bottom - r.Top - w->height()) / 2);
  };
  centrer(PanelCrayonType, rect(ListeCursusHorsMod, "2", 1));
  centrer(PanelCrayonDuree, rect(ListeCursusHorsMod, "3", 1));
  // The swap button in the title of the column that does not stand first (the second in the
  // modules list): 3 pixels from its left.
  const platform::TRect inverser =
      rect(ListeCursusHorsMod, DispositionCursus.MatierePremiereHorsModules ? "2" : "1", 0);
  PanelBtnInverser->move(inverser.Left + 3, inverser.Top + (inverser.Bottom - inverser.Top - 15) / 2);
  // Index 2 counts from 0, so this is the third displayed column, whether it currently holds the
  // subject or the type.
  const platform::TRect inverser2 = ListeCursusMod->RectangleCellule(2, 0);
  PanelBtnInverser2->move(inverser2.Left + 3, inverser2.Top + (inverser2.Bottom - inverser2.Top - 15) / 2);
  for (QWidget* w : {PanelCrayonType, PanelCrayonDuree, PanelBtnInverser, PanelBtnInverser2}) w->raise();
}

// Gives the modules the upper two thirds and the rest to the other list; taking h - haut rather
// than h / 3 loses no pixel: h = 500 gives 333 and 167. Work goes from the outside in, since each
// level reads the size of its container, and the column widths come last. Sizes are kept at 1 or
// more for a panel not yet laid out.
void TFicheAffichageCursus::Disposer() {
  const int w = PanelFenetreCursus->width(), h = PanelFenetreCursus->height();
  const int haut = h * 2 / 3;
  PanelFenetreCursusMod->setGeometry(2, 0, std::max(w - 4, 1), std::max(haut, 1));
  PanelFenetreCursusHorsMod->setGeometry(2, haut, std::max(w - 4, 1), std::max(h - haut, 1));
  LabelMessageAucuneSelection->setGeometry(2, std::max((h - 32) / 2, 0), std::max(w - 4, 1), 32);
  auto disposerPanneau = [](QWidget* panneau, std::initializer_list<QToolButton*> boutons, QLabel* titre, QWidget* liste) {
    int x = 0;
    for (QToolButton* b : boutons) {
      b->move(x, 0);
      x += b->width();
    }
    titre->setGeometry(x, 0, std::max(panneau->width() - 2 * 20, 1), 20);
    // The list starts at 22: the 20 pixels of the title bar and a gap of 2.
    liste->setGeometry(0, 22, panneau->width(), std::max(panneau->height() - 22, 1));
  };
  disposerPanneau(PanelFenetreCursusMod, {BtnNiveau1Mod, BtnNiveau2Mod, BtnNiveau3Mod}, TitreListeCursusMod, PanelListeCursusMod);
  disposerPanneau(PanelFenetreCursusHorsMod, {BtnNiveau1HorsMod, BtnNiveau2HorsMod}, TitreListeCursusHorsMod,
                  PanelListeCursusHorsMod);
  ListeCursusMod->setGeometry(PanelListeCursusMod->rect());
  ListeCursusHorsMod->setGeometry(PanelListeCursusHorsMod->rect());
  CalculerLargeurs();
}

// The pencils act on all selected contributions together, so they need both the modification right
// and at least one contribution in the set; a selection made of headings leaves them disabled.
void TFicheAffichageCursus::MettreAJourCrayons() {
  const bool actif = DroitModifierCursusAccorde() && apportsSelectionnes_.Nombre > 0;
  BtnCrayonType->setEnabled(actif);
  BtnCrayonDuree->setEnabled(actif);
}

std::vector<uint32_t> TFicheAffichageCursus::LignesHorsModSelectionnees() const {
  return LignesSelectionneesFiche(ListeCursusHorsMod, &NumeroLigneHorsModulesCursus);
}

std::vector<uint32_t> TFicheAffichageCursus::LignesModSelectionnees() const {
  return LignesSelectionneesFiche(ListeCursusMod, &NumeroLigneModulesCursus);
}

// Returns a copy, which stays valid when a refresh changes the set. The null test covers a set
// that has no storage.
std::vector<uint32_t> TFicheAffichageCursus::ApportsSelectionnes() const {
  return apportsSelectionnes_.Valeurs != nullptr
             ? std::vector<uint32_t>(apportsSelectionnes_.Valeurs, apportsSelectionnes_.Valeurs + apportsSelectionnes_.Nombre)
             : std::vector<uint32_t>{};
}

std::string TFicheAffichageCursus::TexteCelluleHorsMod(int col, int row) const {
  const TypeLigneHorsModulesCursus* r =
      LigneHorsModulesCursus(NumeroLigneHorsModulesCursus(row - ListeCursusHorsMod->FixedRows() + 1));
  return r != nullptr ? TexteCelluleHorsModulesCursus(*r, ListeCursusHorsMod->NomColonneAffichee(col + 1)) : std::string();
}

std::string TFicheAffichageCursus::TexteCelluleMod(int col, int row) const {
  const TypeLigneModulesCursus* r = LigneModulesCursus(NumeroLigneModulesCursus(row - ListeCursusMod->FixedRows() + 1));
  return r != nullptr ? TexteCelluleModulesCursus(*r, ListeCursusMod->NomColonneAffichee(col + 1)) : std::string();
}

// Only the top-left corner is mapped to the screen; the right and bottom edges are rebuilt from
// the cell's width and height.
platform::TRect TFicheAffichageCursus::CelluleEcranHorsMod(int col, int row) const {
  const platform::TRect r = ListeCursusHorsMod->RectangleCellule(col, row);
  const QPoint haut = ListeCursusHorsMod->viewport()->mapToGlobal(QPoint(r.Left, r.Top));
  return {haut.x(), haut.y(), haut.x() + (r.Right - r.Left), haut.y() + (r.Bottom - r.Top)};
}

// Directs a click by row first, then by column: the creation row adds subjects, a heading folds or
// unfolds whichever column was hit, and other rows open the type or the hours. Column "1" of a
// contribution does nothing.
void TFicheAffichageCursus::CliquerCelluleHorsMod(const std::string& colonne, int row) {
  const int premiere = ListeCursusHorsMod->FixedRows();
  if (row == premiere - 1) {
    // The creation row: subjects with their types added to the selected curricula.
    if (!CreationFicheCursus()) return;
    // Without any subject there is nothing to choose from, so a message replaces the selection
    // window.
    if (NombreMatieres(1) == 0) {
      controls::OrzMessageDlg(true, TraduireCle("EcrAffModulePasMatiere"), "", controls::GM_InformationOuConfirmation,
                              controls::mdbOk);
      return;
    }
    AjouterMatieresAuxCursusSelectionnes();
    return;
  }
  const int32_t ligne = row - premiere + 1;
  const TypeLigneHorsModulesCursus* r = LigneHorsModulesCursus(NumeroLigneHorsModulesCursus(ligne));
  if (r == nullptr) return;
  if (r->Niveau == kNiveauRubrique) {
    DeployerLigneHorsModulesCursus(ligne);
    RemplirListeHorsMod();
  } else if (colonne == "2") {
    ChangerTypeLigne(row);
  } else if (colonne == "3") {
    ChangerDureeLigne(row);
  }
}

// Changes the type of the clicked row alone, whatever else is selected. The current type is copied
// before the chooser opens, and afterwards the row is designated by its number, not by the pointer
// into the table.
void TFicheAffichageCursus::ChangerTypeLigne(int row) {
  if (!DroitModifierCursusAccorde() || ListeCursusHorsMod->ModeGeste() == controls::gmCreation) return;
  const uint32_t numero = NumeroLigneHorsModulesCursus(row - ListeCursusHorsMod->FixedRows() + 1);
  const TypeLigneHorsModulesCursus* r = LigneHorsModulesCursus(numero);
  if (r == nullptr) return;
  uint32_t typologie = r->Typologie;
  const int col = ListeCursusHorsMod->PositionAffichage(ListeCursusHorsMod->NumeroColonne("2")) - 1;
  const platform::TRect cellule = ListeCursusHorsMod->RectangleCellule(col, row);
  const bool choisi = ChoixTypologieFicheCursus
                          ? ChoixTypologieFicheCursus(ListeCursusHorsMod, typologie)
                          : controls::ChoisirTypeTous(ListeCursusHorsMod->viewport(), typologie,
                                                      QRect(cellule.Left, cellule.Top, cellule.Right - cellule.Left,
                                                            cellule.Bottom - cellule.Top));
  if (!choisi) return;
  // A single row is submitted, so any refusal is reported as 1 out of 1. The display is refreshed
  // in either case.
  if (ChangerTypeLignesHorsModules({numero}, typologie) > 0) SignalerRefusTypeFicheCursus(1, 1);
  shell::RafraichirAffichageCourant(true, true, true, false);
}

// Edits the hours of one row in its cell. The row stores hundredths while the entry and the update
// work in minutes, hence the conversion. A row with mixed hours has no single value to start from
// and is refused, and nothing happens when no entry routine is installed.
void TFicheAffichageCursus::ChangerDureeLigne(int row) {
  if (ConsultationFicheCursus() || !DroitModifierCursusAccorde() || !Ecran.SaisirDureeCellule) return;
  const uint32_t numero = NumeroLigneHorsModulesCursus(row - ListeCursusHorsMod->FixedRows() + 1);
  const TypeLigneHorsModulesCursus* r = LigneHorsModulesCursus(numero);
  if (r == nullptr || r->Duree == DureeMelangee) return;
  int32_t minutes = TCustomTime::CentiemesEnMinutes(r->Duree);
  bool suite = false;
  const int col = ListeCursusHorsMod->PositionAffichage(ListeCursusHorsMod->NumeroColonne("3")) - 1;
  if (!Ecran.SaisirDureeCellule(ListeCursusHorsMod, col, row, DureeMelangee, minutes, suite)) return;
  ChangerDureeLignesHorsModules({numero}, minutes);
  shell::RafraichirAffichageCourant(true, true, true, false);
}

// The column is ignored: outside the creation row, a click anywhere folds or unfolds the row. The
// list is refilled when the table reports a change, and the widths are recomputed because the new
// row count can add or remove the scroll bar.
void TFicheAffichageCursus::CliquerCelluleMod(const std::string&, int row) {
  const int premiere = ListeCursusMod->FixedRows();
  if (row == premiere - 1) {
    if (CreationFicheCursus()) InsererModulesDansCursusSelectionnes();
    return;
  }
  if (DeployerLigneModulesCursus(row - premiere + 1)) {
    RemplirListeMod();
    CalculerLargeurs();
  }
}

// Records the level, then applies it to the existing table; the curricula are not read again. The
// widths follow since the number of rows may change.
void TFicheAffichageCursus::BtnNiveauModClick(int niveau) {
  FixerNiveauModulesCursus(niveau);
  AppliquerNiveauModulesCursus(niveau);
  RemplirListeMod();
  CalculerLargeurs();
}

// Refilling goes through RemplirListeHorsMod, so a selected contribution that the new level leaves
// without a displayed line also leaves the remembered set.
void TFicheAffichageCursus::BtnNiveauHorsModClick(int niveau) {
  FixerNiveauHorsModulesCursus(niveau);
  AppliquerNiveauHorsModulesCursus(niveau);
  RemplirListeHorsMod();
  if (niveau == 2) CalculerLargeurs();
}

// Exchanges subject and type as the first column. An in-place entry still open is ended first, and
// a true answer from TerminerSaisieSurPlace abandons the swap. The flag changes before the tables
// are rebuilt, because grouping follows the column order.
void TFicheAffichageCursus::BtnInverserClick() {
  if (controls::TerminerSaisieSurPlace(true)) return;
  DispositionCursus.MatierePremiereHorsModules = !DispositionCursus.MatierePremiereHorsModules;
  ListeCursusHorsMod->DeplacerColonne(DispositionCursus.MatierePremiereHorsModules ? "1" : "2", 1);
  ListeCursusHorsMod->FixerOrdreSaisie(ListeCursusHorsMod->ColonneAffichee(1), 1);
  ListeCursusHorsMod->ViderSelection();
  // Emptied along with the list's selection; otherwise RemplirListeHorsMod would select the same
  // contributions again.
  EnsembleVider(apportsSelectionnes_);
  ConstruireTablesAffichageCursus(CursusSelectionnes());
  RemplirListeHorsMod();
  // Rebuilding the tables covers both lists, so the modules list is refilled although its columns
  // did not move.
  RemplirListeMod();
  // Also moves the swap button to the column that is no longer first, through PlacerBoutonsTitres.
  CalculerLargeurs();
}

// Exchanges subject and type in second place, behind the module column. The modules list loses its
// selection, while apportsSelectionnes_ is left alone, so the other list gets its own selection
// back when refilled.
void TFicheAffichageCursus::BtnInverser2Click() {
  if (controls::TerminerSaisieSurPlace(true)) return;
  DispositionCursus.MatiereSecondeModules = !DispositionCursus.MatiereSecondeModules;
  ListeCursusMod->DeplacerColonne(DispositionCursus.MatiereSecondeModules ? "2" : "3", 2);
  ListeCursusMod->ViderSelection();
  ConstruireTablesAffichageCursus(CursusSelectionnes());
  RemplirListeHorsMod();
  RemplirListeMod();
  CalculerLargeurs();
}

// Applies one type to all selected contributions. The chooser starts from 0, as the rows may have
// different types.
void TFicheAffichageCursus::BtnCrayonTypeClick() {
  if (!DroitModifierCursusAccorde() || apportsSelectionnes_.Nombre == 0) return;
  uint32_t typologie = 0;
  const bool choisi = ChoixTypologieFicheCursus ? ChoixTypologieFicheCursus(PanelListeCursusHorsMod, typologie)
                                                : controls::ChoisirTypeTous(PanelListeCursusHorsMod, typologie);
  if (!choisi) return;
  // Headings are filtered out, so the total reported with the refusals counts contributions alone:
  // 5 selected rows including 2 headings give 3.
  std::vector<uint32_t> lignes;
  for (uint32_t n : LignesHorsModSelectionnees())
    if (const TypeLigneHorsModulesCursus* r = LigneHorsModulesCursus(n); r != nullptr && r->Niveau == kNiveauApportCursus)
      lignes.push_back(n);
  SignalerRefusTypeFicheCursus(ChangerTypeLignesHorsModules(lignes, typologie), static_cast<int32_t>(lignes.size()));
  shell::RafraichirAffichageCourant(true, true, true, false);
}

// The hours of the selected contributions, entered once for all of them.
void TFicheAffichageCursus::BtnCrayonDureeClick() { SaisirDureeApports(&ModifierDureeCursusSelection); }

// Returns false and leaves the selection untouched when nothing was deleted. On success the list's
// selection and the remembered set are emptied before the refresh, which would otherwise look for
// contributions that are gone.
bool TFicheAffichageCursus::SupprimerDansListeHorsMod() {
  if (!SupprimerApportsDesCursus(CursusSelectionnes(), LignesHorsModSelectionnees())) return false;
  ListeCursusHorsMod->ViderSelection();
  EnsembleVider(apportsSelectionnes_);
  shell::RafraichirAffichageCourant(true, true, true, false);
  return true;
}

// Works like its counterpart, but there is no remembered set to empty: module selection lives in
// the list alone.
bool TFicheAffichageCursus::SupprimerDansListeMod() {
  if (!SupprimerModulesDesCursus(CursusSelectionnes(), LignesModSelectionnees())) return false;
  ListeCursusMod->ViderSelection();
  shell::RafraichirAffichageCourant(true, true, true, false);
  return true;
}

// Redoes the layout on resizes and passes the event on in every case, so the watched widgets still
// handle it themselves.
bool TFicheAffichageCursus::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::Resize) {
    // Lays out everything inside the window panel, down to the column widths.
    if (objet == PanelFenetreCursus) Disposer();
    else if (objet == PanelListeCursusMod || objet == PanelListeCursusHorsMod) {
      ListeCursusMod->setGeometry(PanelListeCursusMod->rect());
      ListeCursusHorsMod->setGeometry(PanelListeCursusHorsMod->rect());
      CalculerLargeurs();
    } else if (objet == PanelFenetreCursus->parentWidget() && objet != this) {
      // The host was resized: the panel follows with a margin of 10 on both sides, so a host 800
      // wide gives 780. Its own resize then comes back through this filter and triggers Disposer.
      auto* hote = static_cast<QWidget*>(objet);
      PanelFenetreCursus->setGeometry(10, 0, std::max(hote->width() - 20, 1), hote->height());
    }
  }
  return QWidget::eventFilter(objet, e);
}

// Opening twice has no effect. The panel stays hidden until its columns and rows exist, then
// appears complete.
void OuvrirFicheCursus(QWidget* hote, int32_t) {
  if (ficheCursusOuverte) return;
  ficheCursusOuverte = true;
  // A sheet closed shortly before may still await its release. It is deleted now, because the new
  // constructor overwrites the shared pointer.
  if (AnnulerLiberationDifferee(ficheCursus)) {
    delete ficheCursus;
    ficheCursus = nullptr;
  }
  auto* f = new TFicheAffichageCursus();
  f->PanelFenetreCursus->hide();
  if (hote != nullptr) {
    f->PanelFenetreCursus->setParent(hote);
    f->PanelFenetreCursus->setGeometry(10, 0, std::max(hote->width() - 20, 1), hote->height());
    // Must be paired with the removeEventFilter in FermerFicheCursus, as the host outlives the
    // opening of the sheet.
    hote->installEventFilter(f);
  }
  // Has to precede Rafraichir, which fills the lists and sets widths by column identifier.
  f->DefinirColonnesFicheCursus();
  f->Rafraichir();
  f->PanelFenetreCursus->show();
}

// The flag falls first, so refresh requests and FicheCursusOuverte already treat the sheet as
// closed while it is being taken down.
void FermerFicheCursus() {
  if (!ficheCursusOuverte) return;
  ficheCursusOuverte = false;
  TFicheAffichageCursus* f = ficheCursus;
  LibererTablesAffichageCursus();
  if (f == nullptr) return;
  f->PanelFenetreCursus->hide();
  if (QWidget* hote = f->PanelFenetreCursus->parentWidget(); hote != nullptr && hote != f) hote->removeEventFilter(f);
  // Takes the panel back from the host, so that it is destroyed with the sheet and not with the
  // host.
  f->PanelFenetreCursus->setParent(f);
  // The object survives this call and is released later; OuvrirFicheCursus cancels that release if
  // a new sheet is opened first.
  DifererLiberation(ficheCursus);
}

void RafraichirFicheCursus(bool) {
  if (ficheCursusOuverte && ficheCursus != nullptr) ficheCursus->Rafraichir();
}

// The clamp keeps the index within 1 to 7, so entry 0 of the table is not read: class 0 gives 520
// and class 9 gives 880.
void LargeurFicheCursus() {
  if (!ficheCursusOuverte) return;
  shell::ZoneTravail& t = shell::Travail;
  t.LargeurPanelListe = kLargeursFicheCursus[std::clamp(t.ClasseLargeur, 1, 7)];
}

// Describes the mode without opening anything: the shell receives the functions and calls them
// when it needs them.
shell::TModeAffichage VueFicheCursus() {
  shell::TModeAffichage m;
  m.CouleurTitre = kTitreModeCursus;
  m.Afficher = &OuvrirFicheCursus;
  m.Masquer = &FermerFicheCursus;
  m.Rafraichir = &RafraichirFicheCursus;
  m.Dimensionner = &LargeurFicheCursus;
  return m;
}

// Passed as a function pointer by BtnCrayonDureeClick, so it finds the sheet again through
// FicheCursusOuverte and does nothing if it has been closed meanwhile. Refreshing the sheet
// restores the selection, and the same contributions can be edited again.
void ModifierDureeCursusSelection(int32_t minutes) {
  TFicheAffichageCursus* f = FicheCursusOuverte();
  if (f == nullptr) return;
  ChangerDureeLignesHorsModules(f->LignesHorsModSelectionnees(), minutes);
  f->Rafraichir();
}

}  // namespace velcor::ecrans
