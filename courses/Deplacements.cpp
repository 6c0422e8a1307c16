/*
 * Stores pairs of course identifiers, displaced and displacer, in a table indexed in both
 * directions so that either side can be looked up from the other. Reading, replacing and renaming
 * all start from Paires, which lists the matching record numbers before anything is changed or
 * deleted. The course concerned is the current one of the course table, except when renaming,
 * which receives both identifiers.
 */
#include "courses/Deplacements.h"

#include <vector>

#include "courses/Cours.h"
#include "foundation/Xi.h"

TypeDeplacement* TableDeplacements = nullptr;

namespace {

// The pairs hold the Identifiant field, not the record number; 0 stands for no current course.
uint32_t IdCoursCourant() {
  return (TableCours != nullptr && XiNumeroCourant(TableCours) != 0) ? static_cast<uint32_t>(TableCours->Identifiant)
                                                                     : 0;
}

// The record numbers of the pairs whose field (by index) is the id, in that index's order.
std::vector<uint32_t> Paires(int32_t index, uint32_t ident) {
  std::vector<uint32_t> numeros;
  TypeDeplacement& d = *TableDeplacements;
  // The other field is set to 0 so that the search lands on the first pair of this id. For id 7
  // with pairs (7, 3) and (7, 9), the key (7, 0) has no exact match but lands on (7, 3), which is
  // why XiTrouveDifferent is accepted too.
  d.IdCours = index == kIndexDeplacementCours ? ident : 0;
  d.IdDeplaceur = index == kIndexDeplacementCours ? 0 : ident;
  XiChercher(TableDeplacements, index);
  if (StatutXi != XiTrouve && StatutXi != XiTrouveDifferent) return numeros;
  do {
    const uint32_t cle = index == kIndexDeplacementCours ? d.IdCours : d.IdDeplaceur;
    if (cle != ident) break;
    numeros.push_back(XiNumeroCourant(TableDeplacements));
  } while (XiSuivant(TableDeplacements, index));
  return numeros;
}

bool Parcourir(int32_t index, RoutineDeplacement routine, void* donnee) {
  if (TableDeplacements == nullptr || TableCours == nullptr) return false;
  const uint32_t cours = IdCoursCourant();
  if (XiNumeroCourant(TableCours) == 0) return false;
  SauverPointeurCours();
  bool reponse = false;
  // The pairs are gathered first: the routine may delete the one it is called for.
  for (uint32_t numero : Paires(index, cours)) {
    // A pair deleted by an earlier call of the routine can no longer be reached and is passed
    // over.
    if (!XiAllerA(TableDeplacements, numero)) continue;
    const uint32_t autre =
        index == kIndexDeplacementCours ? TableDeplacements->IdDeplaceur : TableDeplacements->IdCours;
    // The routine runs only once the other course is current; a pair whose course cannot be found
    // is skipped.
    if (!PositionnerCours(static_cast<int32_t>(autre))) continue;
    if (routine(donnee)) {
      reponse = true;
      break;
    }
  }
  RestaurerPointeurCours();
  return reponse;
}

}  // namespace

// Any earlier table is destroyed first, so each call starts with no pairs. Both indexes hold the
// two fields in opposite orders, which keeps all pairs of one course adjacent in either direction.
void CreerTableDeplacements() {
  LibererTableDeplacements();
  XiCreerTable(TableDeplacements, 0, static_cast<int32_t>(sizeof(TypeDeplacement)), 2);
  TypeDeplacement* d = TableDeplacements;
  XiDefinirIndex(d, kIndexDeplacementCours, 2, true);
  XiDefinirSegment(d, 1, 1, &d->IdCours, 4, ComparerCardinal);
  XiDefinirSegment(d, 1, 2, &d->IdDeplaceur, 4, ComparerCardinal);
  XiDefinirIndex(d, kIndexDeplacementDeplaceur, 2, false);
  XiDefinirSegment(d, 2, 1, &d->IdDeplaceur, 4, ComparerCardinal);
  XiDefinirSegment(d, 2, 2, &d->IdCours, 4, ComparerCardinal);
}

void LibererTableDeplacements() {
  if (TableDeplacements == nullptr) return;
  XiDetruireTable(TableDeplacements);
  // The null pointer is what the other operations test to know that there is no table.
  TableDeplacements = nullptr;
}

void EnregistrerDeplacement(uint32_t idDeplaceur) {
  if (TableDeplacements == nullptr || TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return;
  const uint32_t cours = IdCoursCourant();
  for (uint32_t numero : Paires(kIndexDeplacementCours, cours))
    if (XiAllerA(TableDeplacements, numero)) XiSupprimer(TableDeplacements);
  // The fields are filled after the deletions because Paires writes its search key into this same
  // record.
  TableDeplacements->IdCours = cours;
  TableDeplacements->IdDeplaceur = idDeplaceur;
  XiInserer(TableDeplacements);
}

bool ParcourirDeplaceurs(RoutineDeplacement routine, void* donnee) {
  return Parcourir(kIndexDeplacementCours, routine, donnee);
}

bool ParcourirDeplaces(RoutineDeplacement routine, void* donnee) {
  return Parcourir(kIndexDeplacementDeplaceur, routine, donnee);
}

void RenommerCoursDeplacements(uint32_t ancienCours, uint32_t nouveauCours) {
  if (TableDeplacements == nullptr) return;
  SauverPointeurCours();
  // The old course may appear as displaced in some pairs and as displacer in others, hence one
  // pass for each index.
  for (int32_t index : {kIndexDeplacementCours, kIndexDeplacementDeplaceur}) {
    for (uint32_t numero : Paires(index, ancienCours)) {
      if (!XiAllerA(TableDeplacements, numero)) continue;
      if (index == kIndexDeplacementCours) {
        TableDeplacements->IdCours = nouveauCours;
      } else {
        TableDeplacements->IdDeplaceur = nouveauCours;
      }
      XiModifier(TableDeplacements);
      // The unique index refuses a pair that already exists. Renaming 4 to 6 with (4, 9) and (6,
      // 9) stored would give (6, 9) twice, so the record is reached again by number and deleted.
      if (StatutXi == XiDoublonModification && XiAllerA(TableDeplacements, numero)) XiSupprimer(TableDeplacements);
    }
  }
  RestaurerPointeurCours();
}

void FinaliserModuleDeplacements() { LibererTableDeplacements(); }
