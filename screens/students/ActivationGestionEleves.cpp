/*
 * Prepares the switch to management by students in two stages. Under the wait window, the classes
 * are gathered and checked for parts sharing students, or the links are made compulsory when the
 * check showed nothing; once that window is done, the outcome is read and reported.
 */
#include "screens/students/ActivationGestionEleves.h"

#include <cstdint>
#include <string>
#include <vector>

#include "controls/Patienc2.h"
#include "data/tables/Eleves.h"
#include "data/tables/LiensParties.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "screens/diplomas/FichePartieElevesEnCommun.h"
#include "screens/diplomas/PartiesElevesEnCommun.h"
#include "shell/FichePreferencesGenerales.h"

namespace velcor::ecrans {

namespace {

// The walk moves the table's current record, hence the position saved before it and restored
// after. Without a table the list is empty.
std::vector<uint32_t> ClassesActivationGestionEleves() {
  std::vector<uint32_t> classes;
  if (TableRessources == nullptr) return classes;
  SauverPositionRessources();
  ParcourirRessourcesDuGenre(
      kGenreClasse,
      [](void* d) {
        static_cast<std::vector<uint32_t>*>(d)->push_back(XiNumeroCourant(TableRessources));
        return false;
      },
      &classes);
  RestaurerPositionRessources();
  return classes;
}

}  // namespace

bool ActiverGestionEleves() {
  // Both results live outside the lambda, which fills them by reference, so they can still be read
  // after the wait.
  TBilanAffectation bilan;
  bool montree = false;
  controls::ExecuterAvecPatience(TraduireCle("SupConstTraitement_en_cours_...7"), [&] {
    if (TableEleves != nullptr && XiNombre(TableEleves) > 0)
      montree = VerifierPartiesElevesEnCommun(ClassesActivationGestionEleves(), false, bilan);
    // No pair to decide: the links bind the students as they stand.
    if (!montree) RendreLiensObligatoires();
  });
  // Tested before the report, so a cancelled check shows none.
  if (bilan.Annule) return false;
  if (montree) AfficherBilanAffectation(bilan);
  return true;
}

void InstallerActivationGestionEleves() { shell::CrochetsPreferences.ActiverGestionEleves = &ActiverGestionEleves; }

}  // namespace velcor::ecrans
