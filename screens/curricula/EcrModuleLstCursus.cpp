/*
 * Counts, for the modules selected in the module list, how many of them each curriculum contains,
 * and shows the result as a sorted list in a panel lent to a host widget. The counts go into an
 * in-memory table whose global pointer serves both as table handle and as buffer of the current
 * row, so readers first position it and then read its fields. A refresh keeps the module
 * selection, rebuilds the table, then updates rows, title and layout, in that order, because the
 * later steps read the row count. One panel at most is current; it is held by a file-level pointer
 * and given back to its owner object before deferred deletion.
 */
#include "screens/curricula/EcrModuleLstCursus.h"

#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QScrollBar>
#include <algorithm>
#include <unordered_map>

#include "controls/Dessin.h"
#include "data/tables/CursusModules.h"
#include "data/tables/RelationsCursusModules.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Comparai.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Canevas.h"
#include "screens/resources/CadreListesRessources.h"
#include "screens/curricula/EcrListeModules.h"
#include "shell/ApplicationClient.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

// Null while no table exists. Fields read through it belong to whichever row was positioned last,
// so code that runs during painting saves and restores the position.
TypeLigneCursusDesModules* TableCursusDesModules = nullptr;

namespace {

TFicheListeModuleSelectionCursus* cursusDesModulesAffiches = nullptr;
constexpr platform::TColor kCouleurFondCursusDesModules = 14803425;

void CreerTableCursusDesModules() {
  LibererTableCursusDesModules();
  XiCreerTable(TableCursusDesModules, 0, static_cast<int32_t>(sizeof(TypeLigneCursusDesModules)), 1);
  TypeLigneCursusDesModules* t = TableCursusDesModules;
  // The label segment spans the whole field, one byte more than the longest text. The curriculum
  // number after it separates rows whose labels are equal, including long labels that became equal
  // once cut to 50 characters.
  XiDefinirIndexSegments(t, 1, true,
                         {{t->Libelle, kLongueurLibelleCursusDesModules + 1, ComparerChaineCourte},
                          {&t->Cursus, 4, ComparerCardinal}});
}

void AjouterCursusDuModule(uint32_t cursus, int32_t nombre) {
  TypeLigneCursusDesModules ligne;
  ligne.Cursus = cursus;
  ligne.Nombre = nombre;
  texte_court::Ecrire(ligne.Libelle, kLongueurLibelleCursusDesModules, LibelleCursus(cursus));
  *TableCursusDesModules = ligne;
  XiInserer(TableCursusDesModules);
}

}  // namespace

void ListeCursusDesModules(const std::vector<uint32_t>& modules) {
  // Done before the checks on the source tables, so that when one is missing the list ends up
  // empty instead of keeping the rows of the previous selection.
  CreerTableCursusDesModules();
  if (TableModules == nullptr || TableRelationsCursusModules == nullptr) return;
  // The walk below moves the current rows of both source tables, which other code shares. The
  // early return stands before these saves, so every save is matched by a restore, in reverse
  // order.
  SauverPositionModules();
  SauverPositionRelationsCursusModules();
  // Each curriculum counted over the modules first, then given its one row: the label of a
  // curriculum is read once.
  std::vector<uint32_t> ordre;
  std::unordered_map<uint32_t, int32_t> nombres;
  for (uint32_t m : modules) {
    // A module that is no longer found adds nothing here, yet it still counts in the selection
    // size that LigneGrisee compares with, so every row is then grey.
    if (!XiAllerA(TableModules, m)) continue;
    ParcourirCursusDuModule(
        [&](void*) {
          const uint32_t c = TableRelationsCursusModules->Cursus;
          // A missing key starts at 0, and the old value is tested, so a curriculum enters the
          // order at its first module only. With modules 7 (curricula 3 and 5) and 9 (curriculum
          // 5), the order is 3, 5 and the counts are 1 and 2.
          if (nombres[c]++ == 0) ordre.push_back(c);
          return false;
        },
        nullptr);
  }
  RestaurerPositionRelationsCursusModules();
  RestaurerPositionModules();
  for (uint32_t c : ordre) AjouterCursusDuModule(c, nombres[c]);
}

void LibererTableCursusDesModules() {
  if (TableCursusDesModules == nullptr) return;
  XiDetruireTable(TableCursusDesModules);
  TableCursusDesModules = nullptr;
}

int32_t NombreCursusDesModules() { return TableCursusDesModules != nullptr ? XiNombre(TableCursusDesModules) : 0; }

// Ranks follow index 1, the label order. A missing table or a rank below 1 is refused before the
// table is touched; on success the current row has moved.
bool AllerALigneCursusDesModules(int32_t ligne) {
  return TableCursusDesModules != nullptr && ligne >= 1 && XiPositionner(TableCursusDesModules, 1, ligne);
}

// The count comes from the table, which must already be rebuilt for these same modules. An empty
// selection takes the multi-selection wording.
std::string TitreCursusDesModules(const std::vector<uint32_t>& modules) {
  const std::string n = std::to_string(NombreCursusDesModules());
  if (modules.size() == 1) return TraduireCle("EcrModuleLstCursusTitre") + " " + LibelleModule(modules.front()) + " : " + n;
  return TraduireCle("EcrModuleLstCursusTitreMultiSelection") + " : " + n;
}

TFicheListeModuleSelectionCursus* CursusDesModulesAffiches() { return cursusDesModulesAffiches; }

TFicheListeModuleSelectionCursus::TFicheListeModuleSelectionCursus() {
  setObjectName(QStringLiteral("FicheListeModuleSelectionCursus"));
  PanelModuleSelectionCursus = new QWidget(this);
  PanelModuleSelectionCursus->setObjectName(QStringLiteral("PanelModuleSelectionCursus"));
  PanelListeModuleSelectionCursus = new QWidget(PanelModuleSelectionCursus);
  PanelListeModuleSelectionCursus->setObjectName(QStringLiteral("PanelListeModuleSelectionCursus"));
  ListeModuleSelectionCursus = new controls::TOrzSortedStringList(PanelListeModuleSelectionCursus);
  ListeModuleSelectionCursus->setObjectName(QStringLiteral("ListeModuleSelectionCursus"));
  ListeModuleSelectionCursus->SetFixedCols(0);
  ListeModuleSelectionCursus->SetFixedRows(0);
  ListeModuleSelectionCursus->SetNombreTris(1);
  ListeModuleSelectionCursus->SetLibelleTri(1, "");
  ListeModuleSelectionCursus->SetDefaultRowHeight(19);
  ListeModuleSelectionCursus->SurAccederInfoFantome = [](controls::TOrzSortedStringList* l, int, int row) {
    // List rows start at 0 and table ranks at 1; with no fixed rows, row 0 is rank 1. A row
    // outside the table gives an empty text.
    if (!AllerALigneCursusDesModules(row - l->FixedRows() + 1)) return std::string();
    return texte_court::Lire(TableCursusDesModules->Libelle, kLongueurLibelleCursusDesModules);
  };
  PanelTitreModuleSelectionCursus = new QWidget(PanelModuleSelectionCursus);
  PanelTitreModuleSelectionCursus->setObjectName(QStringLiteral("PanelTitreModuleSelectionCursus"));
  TitreListeModuleSelectionCursus = new QWidget(PanelTitreModuleSelectionCursus);
  TitreListeModuleSelectionCursus->setObjectName(QStringLiteral("TitreListeModuleSelectionCursus"));
  TitreListeModuleSelectionCursus->setAutoFillBackground(true);
  QPalette palette = TitreListeModuleSelectionCursus->palette();
  palette.setColor(QPalette::Window, platform::VersQColor(shell::CouleurTitreOngletCourant()));
  TitreListeModuleSelectionCursus->setPalette(palette);
  auto* ligne = new QHBoxLayout(TitreListeModuleSelectionCursus);
  ligne->setContentsMargins(4, 0, 4, 0);
  LabelModuleSelectionCursus = new QLabel(TitreListeModuleSelectionCursus);
  LabelModuleSelectionCursus->setObjectName(QStringLiteral("LabelModuleSelectionCursus"));
  LabelModuleSelectionCursus->setText(platform::VersQString(TraduireCle("SupConstCursus1")));
  QFont gras = LabelModuleSelectionCursus->font();
  gras.setBold(true);
  LabelModuleSelectionCursus->setFont(gras);
  ligne->addWidget(LabelModuleSelectionCursus, 1);

  ListeModuleSelectionCursus->AjouterColonne(
      "Nom", 354, nullptr, nullptr,
      [this](controls::TOrzStringList* l, int, int row, const platform::TRect& r, controls::TListOrzDrawState etat) {
        platform::Canevas canevas(*l->Canvas());
        const bool choisie = (etat & controls::gdSelected) != 0;
        const bool consultation = reseau::ModeAccesCourant == reseau::ModeConsultation;
        // The selection colour wins over the access mode, and below the highlighted text colour
        // likewise wins over grey.
        canevas.Brush.Couleur = choisie ? platform::clHighlight : consultation ? platform::clWindow : kCouleurFondCursusDesModules;
        canevas.FillRect(r);
        const int32_t rang = row - l->FixedRows() + 1;
        const bool grise = LigneGrisee(rang);
        // Painting can come at any moment, so the current row is put back afterwards for code that
        // was reading the table.
        XiSauverPosition(TableCursusDesModules);
        if (AllerALigneCursusDesModules(rang)) {
          canevas.Font.Couleur = choisie ? platform::clHighlightText : grise ? platform::clGray : platform::clWindowText;
          controls::DessinerTexteCellule(canevas, r, 2, 2,
                                         texte_court::Lire(TableCursusDesModules->Libelle, kLongueurLibelleCursusDesModules),
                                         platform::DT_SINGLELINE | platform::DT_LEFT);
        }
        XiRestaurerPosition(TableCursusDesModules);
      },
      nullptr, "");
  ListeModuleSelectionCursus->SetColonneTriee(1, "Nom");
  // The panel is moved into a host and resized there, apart from this object, so its resize events
  // have to be watched through a filter.
  PanelModuleSelectionCursus->installEventFilter(this);
}

TFicheListeModuleSelectionCursus::~TFicheListeModuleSelectionCursus() {
  // A replaced panel is destroyed after its successor is registered; without this test its
  // destructor would clear the pointer to the new one.
  if (cursusDesModulesAffiches == this) cursusDesModulesAffiches = nullptr;
}

bool TFicheListeModuleSelectionCursus::LigneGrisee(int32_t ligne) const {
  if (TableCursusDesModules == nullptr) return false;
  XiSauverPosition(TableCursusDesModules);
  const bool grise =
      AllerALigneCursusDesModules(ligne) && TableCursusDesModules->Nombre != static_cast<int32_t>(modules_.size());
  XiRestaurerPosition(TableCursusDesModules);
  return grise;
}

void TFicheListeModuleSelectionCursus::RafraichirCursusDesModules(const std::vector<uint32_t>& modules) {
  // Kept together with the table built from it, since LigneGrisee compares the row counts with the
  // size of this selection.
  modules_ = modules;
  ListeCursusDesModules(modules_);
  ListeModuleSelectionCursus->ActualiserLignes(NombreCursusDesModules(), 2, 0);
  LabelModuleSelectionCursus->setText(platform::VersQString(TitreCursusDesModules(modules_)));
  Disposer();
  ListeModuleSelectionCursus->Liste->viewport()->update();
}

void TFicheListeModuleSelectionCursus::Disposer() {
  const int w = PanelModuleSelectionCursus->width(), h = PanelModuleSelectionCursus->height();
  PanelTitreModuleSelectionCursus->setGeometry(0, 0, w, 20);
  TitreListeModuleSelectionCursus->setGeometry(0, 0, w, 20);
  // The title takes 20 pixels and a gap of 3 follows: a panel 200 high leaves 177 for the list,
  // and one under 24 high leaves 1.
  PanelListeModuleSelectionCursus->setGeometry(0, 23, w, std::max(h - 23, 1));
  ListeModuleSelectionCursus->setGeometry(0, 0, w, std::max(PanelListeModuleSelectionCursus->height(), 1));
  ListeModuleSelectionCursus->Disposer();
  const shell::ZoneTravail& t = shell::Travail;
  controls::TOrzStringList* l = ListeModuleSelectionCursus->Liste;
  QFont police = l->font();
  police.setPointSize(TaillePoliceListe(t.ClasseLargeur, !shell::PolicesNormales));
  l->setFont(police);
  // Set before the width is computed, because the scroll bar test below multiplies the row count
  // by this height.
  ListeModuleSelectionCursus->SetDefaultRowHeight(HauteurLigneListe(t.ClasseHauteur));
  // The one column takes the width, less the scroll bar when the rows do not fit.
  int largeur = ListeModuleSelectionCursus->width() - 8;
  if (NombreCursusDesModules() * l->DefaultRowHeight() > l->viewport()->height())
    largeur -= l->verticalScrollBar()->sizeHint().width();
  ListeModuleSelectionCursus->FixerLargeurColonneParNom("Nom", std::max(largeur, 30));
}

bool TFicheListeModuleSelectionCursus::eventFilter(QObject* objet, QEvent* e) {
  // The event is only observed; the base call lets it go on to the panel.
  if (e->type() == QEvent::Resize && objet == PanelModuleSelectionCursus) Disposer();
  return QWidget::eventFilter(objet, e);
}

void CreerPanneauCursusDesModules(QWidget* hote) {
  if (cursusDesModulesAffiches != nullptr) {
    TFicheListeModuleSelectionCursus* ancien = cursusDesModulesAffiches;
    // Cleared first, then the panel returns to its former owner, so that deleting the owner also
    // deletes the panel instead of leaving it in the host.
    cursusDesModulesAffiches = nullptr;
    ancien->PanelModuleSelectionCursus->hide();
    ancien->PanelModuleSelectionCursus->setParent(ancien);
    ancien->deleteLater();
  }
  auto* f = new TFicheListeModuleSelectionCursus();
  cursusDesModulesAffiches = f;
  QWidget* panel = f->PanelModuleSelectionCursus;
  panel->hide();
  // Without a host the panel stays a child of its owner, which is not shown here, so it does not
  // appear on screen.
  if (hote != nullptr) {
    panel->setParent(hote);
    panel->setGeometry(hote->rect());
  }
  // Filled while still hidden, and after the pointer is set, since the refresh finds the panel
  // through that pointer.
  RafraichirCursusDesModules();
  panel->show();
}

void FermerPanneauCursusDesModules() {
  TFicheListeModuleSelectionCursus* f = cursusDesModulesAffiches;
  // Freed even when no panel is open, as the table can be built without one.
  LibererTableCursusDesModules();
  if (f == nullptr) return;
  cursusDesModulesAffiches = nullptr;
  f->PanelModuleSelectionCursus->hide();
  f->PanelModuleSelectionCursus->setParent(f);
  // Freed one step late: the panel may be leaving from inside one of its own events.
  f->deleteLater();
}

void RafraichirCursusDesModules() {
  TFicheListeModuleSelectionCursus* f = cursusDesModulesAffiches;
  if (f == nullptr) return;
  QWidget* panel = f->PanelModuleSelectionCursus;
  // Only a panel placed in a host follows its parent's size. The refresh after it lays out the
  // list itself, since an unchanged size sends no resize event.
  if (panel->parentWidget() != nullptr && panel->parentWidget() != f) panel->setGeometry(panel->parentWidget()->rect());
  f->RafraichirCursusDesModules(ModulesSelectionnes());
}

}  // namespace velcor::ecrans
