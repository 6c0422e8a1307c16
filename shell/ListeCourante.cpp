#include "shell/ListeCourante.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <algorithm>
#include <map>
#include <set>

#include "controls/OrzCustomList.h"
#include "courses/Cours.h"
#include "courses/RelationsCours.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "shell/FicheDonnees.h"

namespace velcor::shell {

CrochetsListeCouranteZone CrochetsListeCourante;

namespace {

TypeEmplacementGenreDonnees& Emplacement(TypeGenreDonnees genre) { return ZoneDonnees.Emplacements[genre]; }

bool EstPartie(int32_t genreRessource) { return genreRessource == kGenreTD || genreRessource == kGenreOption; }

// A row of the list: the relation is linked and active.
bool RelationActive() {
  return TableRelationsRessources != nullptr && TableRelationsRessources->Visible == 1 &&
         TableRelationsRessources->Extraite == 1;
}

// Positions the relations on the row that shows the resource in a list of the list resource kind:
// a class part in the classes' list through its class's relation to it, any other through its
// relation with itself.
bool ChercherRelationDansListe(uint32_t ressource, int32_t genreRessource, uint8_t genreListe) {
  if (EstPartie(genreRessource) && genreListe == kGenreClasse) {
    const uint32_t classe = ClasseDeLaRessourceDe(ressource);
    if (classe != 0 && ChercherRelationRessources(classe, ressource)) return true;
  }
  return ChercherRelationPropre(ressource);
}

void RafraichirGenre(TypeGenreDonnees genre, bool argument) {
  const auto& rafraichir = Emplacement(genre).Descripteur.Rafraichir;
  if (rafraichir) rafraichir(argument);
}

// The courses of the current resource, each once, with course and link tables positioned
// on it: a course linked several times to the resource is seen at its first link.
template <typename Routine>
void ParcourirCoursRessourceUneFois(Routine routine) {
  if (TableRessources == nullptr || TableCours == nullptr || XiNumeroCourant(TableRessources) == 0) return;
  std::set<uint32_t> vus;
  auto methode = [&](void*) -> bool {
    const uint32_t cours = XiNumeroCourant(TableCours);
    if (!vus.insert(cours).second) return false;
    return routine();
  };
  ParcourirCoursRessourceCouranteParMethode(methode, nullptr, false, TypeDomaineHebdomadaire{}, true);
}

}  // namespace

void SelectionnerRessourceCouranteDansListe(bool vider) {
  if (TableRessources == nullptr || XiNumeroCourant(TableRessources) == 0) return;
  const uint32_t ressource = XiNumeroCourant(TableRessources);
  const int32_t genreRessource = TableRessources->Genre;
  const TypeGenreDonnees genre = GenreDonneesDeGenreRessource(genreRessource);
  TypeEmplacementGenreDonnees& e = Emplacement(genre);
  e.ElementCourant = ressource;
  if (vider) {
    EnsembleVider(e.SelectionARestaurer);
    EnsembleVider(e.ElementsMemorises);
  }
  // The sets hold the relations the list shows as rows, not the resources.
  SauverPositionRelationsRessources();
  const bool trouvee = ChercherRelationDansListe(ressource, genreRessource, ZoneDonnees.GenreRessourceListe);
  if (trouvee) EnsembleAjouter(XiNumeroCourant(TableRelationsRessources), e.ElementsMemorises);
  if (trouvee && RelationActive()) {
    EnsembleAjouter(XiNumeroCourant(TableRelationsRessources), e.SelectionARestaurer);
  } else if (EstPartie(genreRessource) && !ZoneDonnees.DrapeauxListes[ZoneDonnees.GenreRessourceListe]) {
    // The part has no row while the components are folded: its class is selected instead and
    // the components are shown.
    const uint32_t classe = ClasseDeLaRessourceDe(ressource);
    if (classe != 0 && ChercherRelationPropre(classe)) {
      const uint32_t relation = XiNumeroCourant(TableRelationsRessources);
      EnsembleAjouter(relation, e.ElementsMemorises);
      if (RelationActive()) EnsembleAjouter(relation, e.SelectionARestaurer);
    }
    // The switch selects the list's rows again, which writes the list's old selection into the
    // slot's sets: the sets built here are put back after it.
    EnsembleCardinaux aRestaurer{}, memorises{};
    EnsembleCopier(e.SelectionARestaurer, aRestaurer);
    EnsembleCopier(e.ElementsMemorises, memorises);
    CrochetsListeCourante.BasculerAffichageComposantes();
    CrochetsListeCourante.AfficherBoutonDeploiement();
    EnsembleLiberer(e.SelectionARestaurer);
    EnsembleLiberer(e.ElementsMemorises);
    EnsembleCopier(aRestaurer, e.SelectionARestaurer);
    EnsembleCopier(memorises, e.ElementsMemorises);
    EnsembleLiberer(aRestaurer);
    EnsembleLiberer(memorises);
  }
  RestaurerPositionRelationsRessources();
  const auto& selectionner = e.Descripteur.SelectionnerEnsemble;
  if (selectionner) selectionner(e.SelectionARestaurer);
}

void ChoisirListeRessourceCourante(bool vider) {
  if (TableRessources == nullptr || XiNumeroCourant(TableRessources) == 0) return;
  const int32_t genreRessource = TableRessources->Genre;
  if (EstPartie(genreRessource)) {
    if (ZoneDonnees.GenreRessourceListe != kGenreGroupe && ZoneDonnees.GenreRessourceListe != kGenreClasse)
      ZoneDonnees.GenreRessourceListe = kGenreClasse;
  } else {
    ZoneDonnees.GenreRessourceListe = static_cast<uint8_t>(genreRessource);
  }
  if (genreRessource == kGenreSalle) {
    ZoneDonnees.NombreSallesListe = TableRessources->Salle.NombreSalles;
    if (ZoneDonnees.NombreSallesListe > 1) ZoneDonnees.AvecNombreSalles = true;
  }
  SelectionnerRessourceCouranteDansListe(vider);
}

void RestaurerSelectionListeCourante() {
  const TypeGenreDonnees genre = ZoneDonnees.GenreCourant;
  TypeEmplacementGenreDonnees& e = Emplacement(genre);
  const auto& selectionner = e.Descripteur.SelectionnerEnsemble;
  // The saved selection is read from a copy: clearing or selecting rows saves the list's selection
  // into it.
  EnsembleCardinaux aRestaurer;
  EnsembleCopier(e.SelectionARestaurer, aRestaurer);
  EnsembleCardinaux lignes;
  if (selectionner) selectionner(lignes);  // the list's selection cleared
  bool manque = false;
  if (TableRelationsRessources != nullptr) {
    SauverPositionRelationsRessources();
    for (int32_t i = 0; i < aRestaurer.Nombre; ++i) {
      const uint32_t relation = aRestaurer.Valeurs[i];
      if (XiAllerA(TableRelationsRessources, relation) && RelationActive())
        EnsembleAjouter(relation, lignes);
      else
        manque = true;
    }
    RestaurerPositionRelationsRessources();
  } else {
    manque = aRestaurer.Nombre > 0;
  }
  if (selectionner) selectionner(lignes);
  EnsembleLiberer(lignes);
  EnsembleLiberer(aRestaurer);
  RafraichirGenre(genre, manque || genre == kGenreDiplomes);
}

namespace {

// The owner-drawn list of a kind's slot: the slot's widget itself or the first such list inside it.
controls::TOrzCustomList* ListeDessinee(QWidget* cadre) {
  if (cadre == nullptr) return nullptr;
  auto* liste = dynamic_cast<controls::TOrzCustomList*>(cadre);
  for (QWidget* w : cadre->findChildren<QWidget*>())
    if (liste == nullptr) liste = dynamic_cast<controls::TOrzCustomList*>(w);
  return liste;
}

}  // namespace

void ToutSelectionnerListeCourante() {
  const TypeGenreDonnees genre = ZoneDonnees.GenreCourant;
  if (CrochetsListeCourante.VueCoursAffichee()) {
    CrochetsListeCourante.SelectionnerCoursRessourceEtLiees();
  } else if (auto* vue = qobject_cast<QAbstractItemView*>(Emplacement(genre).Descripteur.Liste)) {
    vue->selectAll();
  } else if (QWidget* cadre = Emplacement(genre).Descripteur.Liste) {
    // An owner-drawn list of several selected rows: every data row, then its selection event.
    controls::TOrzCustomList* liste = ListeDessinee(cadre);
    if (liste != nullptr && (liste->OrzOptions() & controls::AvecMultiSelec)) {
      for (int ligne = 1; ligne <= liste->RowCount() - liste->FixedRows(); ++ligne) liste->SelectionnerLigne(ligne);
      liste->viewport()->update();
      if (liste->SurSelection) liste->SurSelection(liste);
    }
  }
  RafraichirGenre(genre, true);
}

bool ToutSelectionneDansListeCourante() {
  QWidget* cadre = Emplacement(ZoneDonnees.GenreCourant).Descripteur.Liste;
  if (auto* vue = qobject_cast<QAbstractItemView*>(cadre)) {
    const int lignes = vue->model() != nullptr ? vue->model()->rowCount(vue->rootIndex()) : 0;
    return lignes > 0 && vue->selectionModel() != nullptr &&
           vue->selectionModel()->selectedRows().size() == lignes;
  }
  const controls::TOrzCustomList* liste = ListeDessinee(cadre);
  if (liste == nullptr) return false;
  const int lignes = liste->RowCount() - liste->FixedRows();
  return lignes > 0 && liste->NombreSelectionnes() == lignes;
}

bool SupprimerSelectionPageCourante() {
  if (FicheDonnees != nullptr && ZoneDonnees.OngletCourant == 1) {
    switch (ZoneDonnees.PageDonnees) {
      case 0: return CrochetsListeCourante.SupprimerSelectionMatieres();
      case 1: return CrochetsListeCourante.SupprimerSelectionModulesCursus(ZoneDonnees.GenreCourant);
      case 4: return CrochetsListeCourante.SupprimerSelectionEleves();
      case 7: return CrochetsListeCourante.SupprimerCoursListe();
      default: return CrochetsListeCourante.SupprimerSelectionRessources(ZoneDonnees.GenreCourant);
    }
  }
  if (ZoneDonnees.GenreCourant == kGenreAucun && CrochetsZone.PlanningGeneralAffiche())
    return CrochetsListeCourante.SupprimerCoursListe();
  return false;
}

bool ExisteChevauchementRessourceCourante() {
  std::map<uint32_t, TypeDomaineHebdomadaire> occupees;  // weeks recorded per slot
  bool chevauchement = false;
  ParcourirCoursRessourceUneFois([&]() -> bool {
    const TypeCours& c = *TableCours;
    const bool place = c.Etat == kEtatVerrouille || c.Etat == kEtatPlace || c.Etat == kEtatVerrouilleSouple;
    if (!place || c.Genre == kGenreCoursEntier) return false;
    if ((c.SemainesPlacees & TableRelationsCours->Semaines).EstVide()) return false;
    for (uint32_t creneau = c.Place; creneau < c.Place + c.Duree; ++creneau) {
      TypeDomaineHebdomadaire& semaines = occupees[creneau];
      if (!(semaines & c.SemainesPlacees).EstVide()) return chevauchement = true;
      semaines |= c.SemainesPlacees;
    }
    return false;
  });
  return chevauchement;
}

int32_t NombreMaxLiensRessourceCourante() {
  if (TableRessources == nullptr || XiNumeroCourant(TableRessources) == 0) return 0;
  const uint32_t ressource = XiNumeroCourant(TableRessources);
  int32_t maximum = 0;
  ParcourirCoursRessourceUneFois([&]() -> bool {
    int32_t liens[52];
    OccupationSalleCoursCourantParSemaine(ressource, liens);
    maximum = std::max(maximum, *std::max_element(std::begin(liens), std::end(liens)));
    return false;
  });
  return maximum;
}

}  // namespace velcor::shell
