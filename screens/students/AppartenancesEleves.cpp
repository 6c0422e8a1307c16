/*
 * Guards the rule of one part per partition when students join a resource, and opens the
 * membership editor. The test for one student serves the filter on a set, which in turn serves the
 * addition.
 */
#include "screens/students/AppartenancesEleves.h"

#include <vector>

#include "data/tables/RelationsEleves.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "screens/students/FicheSelectionAvecCocheEtDeploie.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

namespace {

struct PartiesAppartenances {
  std::vector<uint32_t> Parties;
};

bool AjouterPartieAppartenances(void* d) {
  static_cast<PartiesAppartenances*>(d)->Parties.push_back(XiNumeroCourant(TableRessources));
  return false;
}

}  // namespace

// Only a TD part can be refused. If parts 12 and 13 belong to one partition, a student in 12 is
// refused for 13 but accepted for 12, since the target itself is skipped.
bool EleveAdmissibleDansRessource(uint32_t eleve, uint32_t ressource) {
  if (TableRessources == nullptr || GenreDeLaRessource(ressource) != kGenreTD) return true;
  const uint32_t partition = PartitionDeRessource(ressource);
  PartiesAppartenances parties;
  // The parts are collected first, so the lookups on them run once the walk over the table's
  // current record has ended.
  ParcourirPartiesEleve(eleve, &AjouterPartieAppartenances, &parties);
  for (uint32_t p : parties.Parties)
    if (p != ressource && GenreDeLaRessource(p) == kGenreTD && PartitionDeRessource(p) == partition) return false;
  return true;
}

bool FiltrerElevesCompatibles(EnsembleCardinaux& eleves, uint32_t ressource, int32_t* retires) {
  // The loop runs over a copy because removals change the set itself.
  const std::vector<uint32_t> liste(eleves.Valeurs, eleves.Valeurs + eleves.Nombre);
  int32_t n = 0;
  for (uint32_t e : liste) {
    if (EleveAdmissibleDansRessource(e, ressource)) continue;
    EnsembleRetirerLineaire(e, eleves);
    ++n;
  }
  // Added to, not set, so the caller must initialise it: with 3 already counted and 2 removed, it
  // becomes 5.
  if (retires != nullptr) *retires += n;
  return n == 0;
}

bool AjouterElevesARessource(const EnsembleCardinaux& eleves, uint32_t ressource) {
  // The copy makes its own storage.
  EnsembleCardinaux admis{};
  EnsembleCopier(eleves, admis);
  const bool tous = FiltrerElevesCompatibles(admis, ressource);
  // One refused student stops the command through the short circuit. The filter shrank only the
  // copy, which is freed on both paths.
  const bool fait = tous && ::AjouterElevesARessourceParEleve(admis, ressource);
  EnsembleLiberer(admis);
  return fait;
}

void EditerAppartenancesEleves(const EnsembleCardinaux& eleves) {
  if (eleves.Nombre == 0) return;
  TFicheSelectionAvecCocheEtDeploie fiche(std::vector<uint32_t>(eleves.Valeurs, eleves.Valeurs + eleves.Nombre));
  fiche.Executer(1);
}

void EditerAppartenancesSelection() {
  shell::TypeEmplacementGenreDonnees& e = shell::ZoneDonnees.Emplacements[shell::kGenreEleves];
  EditerAppartenancesEleves(e.ElementsMemorises);
  // The selection comes from the students' slot but the refresh goes to the current kind's, which
  // may be another; it runs even when the selection was empty.
  const auto& d = shell::ZoneDonnees.Emplacements[shell::ZoneDonnees.GenreCourant].Descripteur;
  if (d.Rafraichir) d.Rafraichir(false);
  shell::RafraichirAffichageCourant(false, false, false, true);
}

}  // namespace velcor::ecrans
