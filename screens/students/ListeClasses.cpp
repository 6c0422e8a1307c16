#include "screens/students/ListeClasses.h"

#include "data/tables/Ressources.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "platform/core/TexteQt.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

namespace {

struct LigneClasse {
  uint32_t Numero;
  std::string Nom;
};

bool NoterClasse(void* donnees) {
  static_cast<std::vector<LigneClasse>*>(donnees)->push_back(
      {XiNumeroCourant(TableRessources), NomRessourceCourante()});
  return false;
}

shell::TypeEmplacementGenreDonnees& EmplacementClasses() {
  return shell::ZoneDonnees.Emplacements[shell::kGenreDiplomes];
}

std::vector<uint32_t> VersVecteur(const EnsembleCardinaux& e) {
  return std::vector<uint32_t>(e.Valeurs, e.Valeurs + e.Nombre);
}

void VersEnsemble(const std::vector<uint32_t>& valeurs, EnsembleCardinaux& e) {
  EnsembleVider(e);
  for (uint32_t v : valeurs) EnsembleAjouter(v, e);
}

void DimensionnerListeClasses() {
  if (!ListeClasses) return;
  const shell::ZoneTravail& t = shell::Travail;
  const int32_t marge = t.LargeurPanelListe > 0 ? 10 : 0;
  ListeClasses->setGeometry(0, 30, std::max(0, t.Largeur - t.LargeurPanelListe - marge),
                            std::max(0, t.HauteurPanelListe));
}

void RafraichirListeClasses(bool) {
  if (!ListeClasses) return;
  shell::TypeEmplacementGenreDonnees& e = EmplacementClasses();
  if (shell::ZoneDonnees.ListesSuivent) {
    const std::vector<uint32_t> garde = ListeClasses->ClassesSelectionnees();
    ListeClasses->Remplir();
    ListeClasses->SelectionnerClasses(garde);
  } else {
    ListeClasses->Remplir();
    ListeClasses->SelectionnerClasses(VersVecteur(e.ElementsMemorises));
  }
}

void QuitterListeClasses() {
  delete ListeClasses;
  ListeClasses = nullptr;
  EmplacementClasses().Descripteur = shell::TypeDescripteurListe{};
}

}  // namespace

TListeClasses::TListeClasses(QWidget* parent) : QListWidget(parent) {
  setObjectName(QStringLiteral("ListeClasses"));
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  connect(this, &QListWidget::itemSelectionChanged, this, [this] { SelectionChangee(); });
}

void TListeClasses::Remplir() {
  remplissage_ = true;
  clear();
  std::vector<LigneClasse> lignes;
  if (TableRessources) ParcourirRessourcesDuGenre(kGenreClasse, &NoterClasse, &lignes);
  for (const LigneClasse& l : lignes) {
    auto* item = new QListWidgetItem(platform::VersQString(l.Nom), this);
    item->setData(Qt::UserRole, l.Numero);
  }
  remplissage_ = false;
}

std::vector<uint32_t> TListeClasses::ClassesSelectionnees() const {
  std::vector<uint32_t> classes;
  for (int i = 0; i < count(); ++i)
    if (item(i)->isSelected()) classes.push_back(item(i)->data(Qt::UserRole).toUInt());
  return classes;
}

void TListeClasses::SelectionnerClasses(const std::vector<uint32_t>& classes) {
  remplissage_ = true;
  clearSelection();
  for (int i = 0; i < count(); ++i)
    if (std::find(classes.begin(), classes.end(), item(i)->data(Qt::UserRole).toUInt()) != classes.end())
      item(i)->setSelected(true);
  remplissage_ = false;
  SelectionChangee();
}

void TListeClasses::SelectionChangee() {
  if (remplissage_) return;
  shell::TypeEmplacementGenreDonnees& e = EmplacementClasses();
  const std::vector<uint32_t> selection = ClassesSelectionnees();
  VersEnsemble(selection, e.SelectionARestaurer);
  if (shell::ZoneDonnees.ListesSuivent) {
    EnsembleLiberer(e.ElementsMemorises);
    EnsembleCopier(e.SelectionARestaurer, e.ElementsMemorises);
  }
  e.ElementCourant = !selection.empty()                ? selection.front()
                     : e.ElementsMemorises.Nombre > 0 ? e.ElementsMemorises.Valeurs[0]
                                                       : 0;
}

void OuvrirListeClasses(QWidget* parent) {
  delete ListeClasses;
  ListeClasses = new TListeClasses(parent);
  shell::TypeDescripteurListe& d = EmplacementClasses().Descripteur;
  d = shell::TypeDescripteurListe{};
  d.Liste = ListeClasses;
  d.Dimensionner = &DimensionnerListeClasses;
  d.SauverSelection = [](EnsembleCardinaux& ensemble) {
    if (ListeClasses) VersEnsemble(ListeClasses->ClassesSelectionnees(), ensemble);
  };
  d.SelectionnerEnsemble = [](const EnsembleCardinaux& ensemble) {
    if (ListeClasses) ListeClasses->SelectionnerClasses(VersVecteur(ensemble));
  };
  d.Rafraichir = &RafraichirListeClasses;
  d.Quitter = &QuitterListeClasses;
  DimensionnerListeClasses();
  ListeClasses->show();
}

void InstallerListeClasses() { shell::CrochetsZone.CreerListeClasses = &OuvrirListeClasses; }

void RetirerListeClasses() { shell::CrochetsZone.CreerListeClasses = nullptr; }

}  // namespace velcor::ecrans
