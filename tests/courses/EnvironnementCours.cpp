/*
 * Starts the program's units once, then gives each course test empty hooks, full rights and newly
 * created tables. The hooks and settings are globals shared by all tests, so SetUp resets them
 * before creating and registering the tables, and TearDown frees the tables. The other functions
 * feed a test its data, as stored bytes or as a list of fractions.
 */
#include "EnvironnementCours.h"

#include <cstring>
#include <sstream>

#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/Matieres.h"
#include "courses/MemosCours.h"
#include "courses/ModulesCours.h"
#include "courses/PeriodeTravail.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/CursusModules.h"
#include "data/tables/Eleves.h"
#include "data/tables/LibellesRessources.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/Xi.h"
#include "kernel/ChangementDeLangue.h"
#include "tests/courses/DroitsTousAccordes.h"
#include "tests/support/Demarrage.h"

namespace velcor::test {

namespace {

// The comma expression makes the call part of a static initialisation. It stands before kDemarrage
// because variables of one source file are initialised in order, and the directory has to be set
// before the start.
[[maybe_unused]] const bool kDossierProgramme =
    (DefinirRepertoireProgramme(std::string(VELCOR_BINARY_DIR) + "/app/"), true);
const auto* const kDemarrage = velcor::test::DemarrerPourLeProgramme(DemarrageCours);

}  // namespace

void AccorderTousLesDroits() {
  AccorderDroitsDonnees();
}

void AvecBaseCours::SetUp() {
  AccorderTousLesDroits();
  Liaison = {};
  EnvironnementCours = {};
  // Has to follow the reset of EnvironnementCours just above, which would otherwise wipe these
  // rights.
  AccorderDroitsMatieresEtCours();
  LiensMatieres = {};
  SuiviCours = {};
  FractionsCours = {};
  EnsembleVider(CoursARedessiner);
  EnsembleVider(RessourcesARafraichir);
  DerniereCleMemo = 0;
  AfficherTousLesFils = false;
  DefinirSemainesPeriode(kDomaineComplet);
  while (SuspensionEstampilleCours() > 0) SuspendreEstampilleCours(true);
  VersionBaseCourante();
  CreerToutesLesTables();
  InscrireToutesLesTables();
}

void AvecBaseCours::TearDown() {
  Liaison = {};
  LibererToutesLesTables();
  VersionBaseCourante();
}

// Each word is read as hexadecimal and becomes one byte, so "FF 00 0C" gives three bytes, the zero
// included. A word that is not hexadecimal makes std::stoul throw.
std::string Octets(const std::string& texte) {
  std::string octets;
  std::istringstream flux(texte);
  std::string mot;
  while (flux >> mot) octets.push_back(static_cast<char>(std::stoul(mot, nullptr, 16)));
  return octets;
}

bool InsererStocke(int32_t emplacement, const std::string& stocke, int32_t ident) {
  DescripteurTablePersistante* d = DescripteurTable(NumerosTables[emplacement]);
  if (d == nullptr) return false;
  // The buffer is shared between calls: clearing it keeps a short record from ending with bytes of
  // the previous one. A record longer than the stored size is cut.
  std::memset(d->TamponStocke, 0, static_cast<size_t>(d->TailleStockee));
  std::memcpy(d->TamponStocke, stocke.data(), std::min(stocke.size(), static_cast<size_t>(d->TailleStockee)));
  if (!d->StockeVersMemoire(d->TamponStocke, *d->VariableTable, ident, kOperationInsertion)) return false;
  return XiInserer(*d->VariableTable);
}

void FractionsDepuisListe(const std::vector<std::pair<uint32_t, uint32_t>>& fractions) {
  FractionsCours.Fractions = [&fractions](uint32_t c) {
    std::vector<uint32_t> v;
    for (auto [f, e] : fractions)
      if (e == c) v.push_back(f);
    return v;
  };
  // Receives an identifier, whereas the list holds record numbers, so each fraction's row is
  // visited to compare. This moves the course table; 0 means no whole course.
  FractionsCours.CoursEntier = [&fractions](int32_t id) -> uint32_t {
    for (auto [f, e] : fractions)
      if (XiAllerA(TableCours, f) && TableCours->Identifiant == id) return e;
    return 0;
  };
}

}  // namespace velcor::test
