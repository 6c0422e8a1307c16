/*
 * Shows the classes in a multiple-selection list and keeps the diplomas slot of the data area in
 * step with it. InstallerListeClasses registers the creator; once called, it builds the widget and
 * fills the slot's descriptor with the functions that size, refresh, save, restore and close the
 * list. Selection changes, by the user or by code, end in SelectionChangee, which writes the slot.
 * The global ListeClasses pointer is shared by these functions and is null while no list is open.
 */
#include "screens/students/ListeClasses.h"

#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "platform/core/TexteQt.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

namespace {

// Each row carries two numbers: its relation under Qt::UserRole and its class under this role.
constexpr int kRoleClasseListe = Qt::UserRole + 1;

struct LigneClasse {
  uint32_t Relation;
  uint32_t Classe;
  std::string Nom;
};

// A class is shown by its relation with itself, which the slot's sets name.
bool NoterClasse(void* donnees) {
  const uint32_t classe = XiNumeroCourant(TableRessources);
  // A class without a relation to itself gets no row, since the slot would have no number to
  // remember it by.
  if (!ChercherRelationPropre(classe)) return false;
  static_cast<std::vector<LigneClasse>*>(donnees)->push_back(
      {XiNumeroCourant(TableRelationsRessources), classe, NomRessourceCourante()});
  return false;
}

// The resource a relation of the slot shows (0 when it is gone).
uint32_t ClasseDeRelationListe(uint32_t relation) {
  if (TableRelationsRessources == nullptr) return 0;
  SauverPositionRelationsRessources();
  // In a relation of a class with itself, the second resource is the class.
  const uint32_t classe = XiAllerA(TableRelationsRessources, relation) ? TableRelationsRessources->Seconde : 0;
  RestaurerPositionRelationsRessources();
  return classe;
}

shell::TypeEmplacementGenreDonnees& EmplacementClasses() {
  return shell::ZoneDonnees.Emplacements[shell::kGenreDiplomes];
}

std::vector<uint32_t> VersVecteur(const EnsembleCardinaux& e) {
  return std::vector<uint32_t>(e.Valeurs, e.Valeurs + e.Nombre);
}

void VersEnsemble(const std::vector<uint32_t>& valeurs, EnsembleCardinaux& e) {
  // The set is emptied first, so it ends up holding exactly the given values.
  EnsembleVider(e);
  for (uint32_t v : valeurs) EnsembleAjouter(v, e);
}

void DimensionnerListeClasses() {
  if (!ListeClasses) return;
  const shell::ZoneTravail& t = shell::Travail;
  // The margin exists only beside a list panel: a width of 800 with a panel of 200 leaves 590, and
  // without a panel the full 800.
  const int32_t marge = t.LargeurPanelListe > 0 ? 10 : 0;
  ListeClasses->setGeometry(0, 30, std::max(0, t.Largeur - t.LargeurPanelListe - marge),
                            std::max(0, t.HauteurPanelListe));
}

void RafraichirListeClasses(bool) {
  if (!ListeClasses) return;
  shell::TypeEmplacementGenreDonnees& e = EmplacementClasses();
  // While the lists follow, the selection on screen is carried over the refill. Otherwise the
  // slot's remembered elements are selected again.
  if (shell::ZoneDonnees.ListesSuivent) {
    const std::vector<uint32_t> garde = ListeClasses->RelationsSelectionnees();
    ListeClasses->Remplir();
    ListeClasses->SelectionnerRelations(garde);
  } else {
    ListeClasses->Remplir();
    ListeClasses->SelectionnerRelations(VersVecteur(e.ElementsMemorises));
  }
}

void QuitterListeClasses() {
  delete ListeClasses;
  ListeClasses = nullptr;
  // Clearing the descriptor drops the pointer to the deleted widget along with the functions that
  // served it.
  EmplacementClasses().Descripteur = shell::TypeDescripteurListe{};
}

}  // namespace

TListeClasses::TListeClasses(QWidget* parent) : QListWidget(parent) {
  setObjectName(QStringLiteral("ListeClasses"));
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  connect(this, &QListWidget::itemSelectionChanged, this, [this] { SelectionChangee(); });
}

void TListeClasses::Remplir() {
  // clear() can change the selection, and without this flag SelectionChangee would overwrite the
  // slot with an empty selection. The slot is not updated here, so callers select again
  // afterwards.
  remplissage_ = true;
  clear();
  std::vector<LigneClasse> lignes;
  if (TableRessources && TableRelationsRessources) {
    // NoterClasse moves the relations table for each class, hence the save around the whole walk.
    SauverPositionRelationsRessources();
    ParcourirRessourcesDuGenre(kGenreClasse, &NoterClasse, &lignes);
    RestaurerPositionRelationsRessources();
  }
  for (const LigneClasse& l : lignes) {
    auto* item = new QListWidgetItem(platform::VersQString(l.Nom), this);
    item->setData(Qt::UserRole, l.Relation);
    item->setData(kRoleClasseListe, l.Classe);
  }
  remplissage_ = false;
}

std::vector<uint32_t> TListeClasses::Selectionnes(int role) const {
  std::vector<uint32_t> valeurs;
  for (int i = 0; i < count(); ++i)
    if (item(i)->isSelected()) valeurs.push_back(item(i)->data(role).toUInt());
  return valeurs;
}

std::vector<uint32_t> TListeClasses::ClassesSelectionnees() const { return Selectionnes(kRoleClasseListe); }

std::vector<uint32_t> TListeClasses::RelationsSelectionnees() const { return Selectionnes(Qt::UserRole); }

void TListeClasses::Selectionner(int role, const std::vector<uint32_t>& valeurs) {
  // The flag silences the signal of each row, so the slot is written once, from the final
  // selection, by the explicit call at the end. Values that match no row are ignored.
  remplissage_ = true;
  clearSelection();
  for (int i = 0; i < count(); ++i)
    if (std::find(valeurs.begin(), valeurs.end(), item(i)->data(role).toUInt()) != valeurs.end())
      item(i)->setSelected(true);
  remplissage_ = false;
  SelectionChangee();
}

void TListeClasses::SelectionnerClasses(const std::vector<uint32_t>& classes) { Selectionner(kRoleClasseListe, classes); }

void TListeClasses::SelectionnerRelations(const std::vector<uint32_t>& relations) {
  Selectionner(Qt::UserRole, relations);
}

void TListeClasses::SelectionChangee() {
  if (remplissage_) return;
  shell::TypeEmplacementGenreDonnees& e = EmplacementClasses();
  VersEnsemble(RelationsSelectionnees(), e.SelectionARestaurer);
  if (shell::ZoneDonnees.ListesSuivent) {
    // The old remembered set is released before the copy replaces it.
    EnsembleLiberer(e.ElementsMemorises);
    EnsembleCopier(e.SelectionARestaurer, e.ElementsMemorises);
  }
  const std::vector<uint32_t> classes = ClassesSelectionnees();
  // While the lists follow, an empty selection has just emptied the remembered set too, so the
  // result is 0. When they do not follow, the first remembered relation still gives a class.
  e.ElementCourant = !classes.empty()                   ? classes.front()
                     : e.ElementsMemorises.Nombre > 0 ? ClasseDeRelationListe(e.ElementsMemorises.Valeurs[0])
                                                       : 0;
}

void OuvrirListeClasses(QWidget* parent) {
  // A list left open is replaced, so at most one exists; deleting a null pointer does nothing.
  delete ListeClasses;
  ListeClasses = new TListeClasses(parent);
  shell::TypeDescripteurListe& d = EmplacementClasses().Descripteur;
  d = shell::TypeDescripteurListe{};
  d.Liste = ListeClasses;
  d.Dimensionner = &DimensionnerListeClasses;
  d.SauverSelection = [](EnsembleCardinaux& ensemble) {
    if (ListeClasses) VersEnsemble(ListeClasses->RelationsSelectionnees(), ensemble);
  };
  d.SelectionnerEnsemble = [](const EnsembleCardinaux& ensemble) {
    if (ListeClasses) ListeClasses->SelectionnerRelations(VersVecteur(ensemble));
  };
  d.Rafraichir = &RafraichirListeClasses;
  d.Quitter = &QuitterListeClasses;
  DimensionnerListeClasses();
  ListeClasses->show();
}

void InstallerListeClasses() { shell::CrochetsZone.CreerListeClasses = &OuvrirListeClasses; }

// Only the creator is withdrawn; a list already open stays until its descriptor's Quitter is
// called.
void RetirerListeClasses() { shell::CrochetsZone.CreerListeClasses = nullptr; }

}  // namespace velcor::ecrans
