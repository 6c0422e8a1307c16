/*
 * Lists the course screens' units in a constant table, each with a name, a start routine and an
 * optional finishing routine, and builds a start-up chain that takes the shell's chain as its
 * prerequisite.
 */
#include "screens/courses/ModulesEcransCours.h"

#include <array>

#include "screens/courses/CreationCours.h"
#include "screens/courses/EcrAffDonneeCours.h"
#include "screens/courses/EcrAffEnListe.h"
#include "screens/courses/EcrEtatCours.h"
#include "shell/ModulesShell.h"

namespace velcor::ecrans {

namespace {

void InitialiserEnListe() { EnListe = EtatEnListe{}; }

// Not shown; no mode current; the availability grid is the mode shown when the page opens.
void InitialiserDonneeCours() {
  DonneeCours.Affiche = false;
  DonneeCours.ModeCourant = 0;
  DonneeCours.ModeMemorise = 2;
}

void InitialiserEtatCours() { ExecuterFicheEtatCours = nullptr; }

// Only the creation unit has a finishing routine; the other three just reset global state, so
// their last field is null.
constexpr std::array<DescriptionModule, 4> kModulesEcransCours{{
    {"EcrAffEnListe", &InitialiserEnListe, nullptr},
    {"EcrAffDonneeCours", &InitialiserDonneeCours, nullptr},
    {"EcrEtatCours", &InitialiserEtatCours, nullptr},
    {"EcrCreat", &InitialiserModuleCreationCours, &FinaliserModuleCreationCours},
}};

}  // namespace

// The span views a constant array with static storage, so it stays valid for the whole run.
std::span<const DescriptionModule> ModulesEcransCours() { return kModulesEcransCours; }

ChaineDemarrage DemarrageEcransCours() { return ChaineDemarrage({shell::DemarrageClient()}, ModulesEcransCours()); }

}  // namespace velcor::ecrans
