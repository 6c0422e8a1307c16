/*
 * Gives tests an in-memory base with default calendars, resources and statuses, and resets the
 * global state afterwards. Tables, service hooks and the server link are globals, so SetUp resets
 * them before creating anything and TearDown clears them again. The link stays empty unless a test
 * calls Connecter, which installs a recorder giving a fixed answer.
 */
#include "BaseCalcul.h"

#include <cstring>
#include <sstream>

#include "data/base/CommandesParametresBase.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ToutesTables.h"
#include "data/tables/AccesLimitesRessources.h"
#include "data/tables/Calendriers.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/Statuts.h"
#include "foundation/Xi.h"
#include "kernel/ChangementDeLangue.h"
#include "accounting/ModulesCalcul.h"
#include "tests/courses/DroitsTousAccordes.h"
#include "tests/support/Demarrage.h"

namespace velcor::test {

namespace {

// The comma expression sets the program folder during static initialisation, before the start-up
// below, since a file's variables are initialised in order.
[[maybe_unused]] const bool kDossierProgrammeCalcul =
    (DefinirRepertoireProgramme(std::string(VELCOR_BINARY_DIR) + "/app/"), true);
const auto* const kDemarrageCalcul = DemarrerPourLeProgramme(DemarrageCalcul);

// The captureless lambda in Connecter reaches the current test's list and answer through these.
std::vector<CommandeEnvoyee>* enregistrement = nullptr;
int32_t reponseServeur = 0;

}  // namespace

void AvecBaseCalcul::SetUp() {
  Liaison = {};
  AccorderDroitsCours();
  Utilisateur("", false);
  ReglagesParDefaut();
  VersionBaseCourante();
  CreerToutesLesTables();
  InscrireToutesLesTables();
  // A failed assertion leaves SetUp at once; the test body is skipped but TearDown still runs.
  ASSERT_TRUE(CreerCalendriersParDefaut());
  ASSERT_TRUE(CreerRessourcesParDefaut());
  CreerStatutsParDefaut();
}

void AvecBaseCalcul::TearDown() {
  Liaison = {};
  // The list belongs to the fixture, so the pointer must not outlive it.
  enregistrement = nullptr;
  LibererToutesLesTables();
  ReglagesParDefaut();
  VersionBaseCourante();
  ServicesAccesLimites.UtilisateurCourantEstAdministrateur = nullptr;
  ServicesRessources.CodeUtilisateurConnecte = nullptr;
}

void AvecBaseCalcul::Connecter(int32_t reponse) {
  enregistrement = &envoyees_;
  reponseServeur = reponse;
  Liaison.EstHorsModeExclusif = [] { return 1; };
  Liaison.EnvoyerCommandeServeur = [](uint32_t commande, int32_t parametre, int32_t taille, const void* payload,
                                      bool attente, void* reponse, int32_t capacite) -> uint8_t {
    const auto* o = static_cast<const uint8_t*>(payload);
    // The bytes are copied because the caller's buffer need not last; a size of 0 records an empty
    // list.
    enregistrement->push_back({commande, parametre, std::vector<uint8_t>(o, o + taille), attente});
    if (reponse != nullptr && capacite >= 4) std::memcpy(reponse, &reponseServeur, 4);
    return 1;
  };
}

void AvecBaseCalcul::Utilisateur(const std::string& code, bool administrateur) {
  ServicesRessources.CodeUtilisateurConnecte = [code] { return code; };
  ServicesAccesLimites.UtilisateurCourantEstAdministrateur = [administrateur] { return administrateur; };
}

uint32_t AvecBaseCalcul::CreerEnseignant(const std::string& nom) {
  return CreerRessource(kGenreEnseignant, "", nom, "", 0, true) ? XiNumeroCourant(TableRessources) : 0;
}

// Leaves the status found current; 0 means no such name.
uint32_t AvecBaseCalcul::StatutNomme(const std::string& nom) {
  for (bool b = XiPremier(TableStatuts, 0); b; b = XiSuivant(TableStatuts, 0))
    if (NomStatutCourant() == nom) return XiNumeroCourant(TableStatuts);
  return 0;
}

// "01 ff" gives 1, 255; a word that is not hexadecimal makes stoul throw.
std::vector<uint8_t> Octets(const std::string& hex) {
  std::vector<uint8_t> o;
  std::istringstream flux(hex);
  std::string mot;
  while (flux >> mot) o.push_back(static_cast<uint8_t>(std::stoul(mot, nullptr, 16)));
  return o;
}

}  // namespace velcor::test
