#include "data/tables/FiltresRessources.h"

#include <cstdint>
#include <deque>

#include "data/tables/RelationsRessources.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"

namespace {

struct NiveauFiltre {
  RoutineRessource Routine = nullptr;
  void* Donnees = nullptr;
  MethodeRessource Methode;
  EnsembleCardinaux Donnes;
};

// A deque: a level keeps its address while deeper levels come and go (its walkers hold its index).
std::deque<NiveauFiltre> pileFiltres;
ProfondeursFiltres profondeurs;
// The all-classes flag of the walk under way, for the walks below classes.
uint8_t toutesClassesCourant = 0;

NiveauFiltre& Niveau(void* indice) { return pileFiltres[static_cast<size_t>(reinterpret_cast<uintptr_t>(indice))]; }

// The level's routine or method on the current resource.
bool AppelerFiltresRessources(void* indice) {
  NiveauFiltre& n = Niveau(indice);
  return n.Routine != nullptr ? n.Routine(n.Donnees) : n.Methode();
}

// The same, once per resource at this level.
bool AppelerFiltre(void* indice) {
  if (!EnsembleAjouter(XiNumeroCourant(TableRessources), Niveau(indice).Donnes)) return false;
  return AppelerFiltresRessources(indice);
}

bool FillesFiltrees(void* indice) {
  return ParcourirRessourcesFilles(toutesClassesCourant != 0, AppelerFiltre, indice);
}

// A part: its classes, then (when none stopped) what lies below it, once each.
bool PartieEtClasses(void* indice, bool avecLiees) {
  if (ParcourirRessourcesMeres(kGenreClasse, AppelerFiltresRessources, indice)) return true;
  return avecLiees ? FillesFiltrees(indice) : AppelerFiltresRessources(indice);
}

// One resource below a group.
bool ComposanteDuGroupe(void* indice) {
  switch (TableRessources->Genre) {
    case kGenreClasse:
      return AppelerFiltresRessources(indice) || FillesFiltrees(indice);
    case kGenreTD:
    case kGenreOption:
      return PartieEtClasses(indice, true);
    default:
      return false;
  }
}

bool ParcourirFiltresRessources(bool avecLiees, bool toutesClasses, void* indice) {
  if (TableRessources == nullptr || XiNumeroCourant(TableRessources) == 0) return false;
  const uint8_t toutesClassesAvant = toutesClassesCourant;
  toutesClassesCourant = toutesClasses ? 1 : 0;
  bool resultat = false;
  switch (TableRessources->Genre) {
    case kGenreEnseignant:
    case kGenreSalle:
      resultat = AppelerFiltresRessources(indice);
      break;
    case kGenreGroupe:
      resultat = AppelerFiltresRessources(indice) || (avecLiees && ParcourirRessourcesFilles(false, ComposanteDuGroupe, indice));
      break;
    case kGenreClasse:
      resultat = AppelerFiltresRessources(indice) || FillesFiltrees(indice);
      break;
    case kGenreTD:
    case kGenreOption:
      resultat = PartieEtClasses(indice, avecLiees);
      break;
    default:
      break;
  }
  toutesClassesCourant = toutesClassesAvant;
  return resultat;
}

// Pushes a level, walks, pops it whatever the walk answered.
bool Empiler(NiveauFiltre niveau, bool avecLiees, bool toutesClasses) {
  const bool methode = niveau.Routine == nullptr;
  EnsembleInitialiser(niveau.Donnes);
  pileFiltres.push_back(std::move(niveau));
  ++profondeurs.Ensembles;
  ++(methode ? profondeurs.Methodes : profondeurs.Routines);
  void* indice = reinterpret_cast<void*>(static_cast<uintptr_t>(pileFiltres.size() - 1));
  const bool resultat = ParcourirFiltresRessources(avecLiees, toutesClasses, indice);
  EnsembleLiberer(pileFiltres.back().Donnes);
  pileFiltres.pop_back();
  --profondeurs.Ensembles;
  --(methode ? profondeurs.Methodes : profondeurs.Routines);
  return resultat;
}

}  // namespace

bool ParcourirRessourceEtLiees(bool avecLiees, bool toutesClasses, RoutineRessource routine, void* donnees) {
  if (routine == nullptr) return false;
  NiveauFiltre niveau;
  niveau.Routine = routine;
  niveau.Donnees = donnees;
  return Empiler(std::move(niveau), avecLiees, toutesClasses);
}

bool ParcourirRessourceEtLieesObjet(bool avecLiees, bool toutesClasses, const MethodeRessource& methode) {
  if (!methode) return false;
  NiveauFiltre niveau;
  niveau.Methode = methode;
  return Empiler(std::move(niveau), avecLiees, toutesClasses);
}

ProfondeursFiltres ProfondeursPileFiltres() { return profondeurs; }
