/*
 * Gives access to the planning print record and checks it against the base's slots per day and the
 * user's days shown. A view built without a block works directly on the program's shared record.
 * The check runs slot by slot and stops at the first failure, after which the restore function
 * resets the record to its defaults.
 */
#include "reports/legacy/ParametresImpressionPlannings.h"

#include "data/base/GlobalesBase.h"
#include "data/base/LibellesHeures.h"
#include "data/base/ParametresUtilisateur.h"

namespace velcor::rapports::ancien {

namespace p = format_impression::plannings;
// Four margin rows of four 4-byte integers take 64 bytes.
static_assert(p::kMarges + 64 == p::kValeur484);
// Three rows of title modes, 16 bytes each, end where the byte rows resume.
static_assert(p::kModesTitre + 48 == 2808);
static_assert(2840 + 4 == format_impression::kTaillePlannings);

TypeParametresImpressionPlannings::TypeParametresImpressionPlannings(uint8_t* bloc)
    : bloc_(bloc != nullptr ? bloc : ::ParametresImpressionPlannings) {}

TRangeeBooleens TypeParametresImpressionPlannings::ImprimerJour(int32_t jour) const {
  if (jour < 1 || jour > 7) throw std::out_of_range("planning print day");
  // The seven days are consecutive rows of four bytes, so Sunday (7) starts 24 bytes after Monday.
  return B(p::kLundi + (jour - 1) * kSlots);
}

TypeParametresImpressionPlannings ParametresPlannings() { return TypeParametresImpressionPlannings(); }

namespace {

bool Dans(int32_t valeur, int32_t minimum, int32_t maximum) { return valeur >= minimum && valeur <= maximum; }

}  // namespace

bool ParametresPlanningsSlotValide(int32_t slot) {
  const TypeParametresImpressionPlannings r = ParametresPlannings();
  const int32_t creneaux = Geometrie.CreneauxParJour;
  const int32_t jours = ParametresUtilisateur().NombreJoursAffiches();
  const int32_t premierCreneau = r.PremierCreneauImprime[slot], dernierCreneau = r.DernierCreneauImprime[slot];
  const int32_t premierJour = r.PremierJourImprime[slot], dernierJour = r.DernierJourImprime[slot];
  const int32_t standard = r.TaillePoliceStandard[slot], minimale = r.TaillePoliceMinimale[slot];
  // The upper bounds use creneaux - 1, as slots count from 0, while days count from 1. With 40
  // slots a day, a last slot of 39 passes and 40 fails.
  return Dans(premierCreneau, 0, creneaux - 1) && Dans(dernierCreneau, premierCreneau, creneaux - 1) &&
         Dans(premierJour, 1, jours) && Dans(dernierJour, premierJour, jours) && Dans(standard, 1, 20) &&
         Dans(minimale, 1, standard) && Dans(r.TaillePoliceNoms[slot], 1, 20) && Dans(r.BlocsParPage[slot], 1, 6) &&
         Dans(r.RessourcesParBloc[slot], 1, 99) && Dans(r.LargeurLegendes[slot], 1, 99) &&
         r.MargeGaucheMm[slot] < 100 && r.MargeHautMm[slot] < 100 && r.MargeDroiteMm[slot] < 100 &&
         r.MargeBasMm[slot] < 100 && !r.NomPoliceImpression[slot].empty();
}

bool ParametresPlanningsIncorrects() {
  for (int32_t slot = 0; slot < TypeParametresImpressionPlannings::kSlots; ++slot)
    if (!ParametresPlanningsSlotValide(slot)) return true;
  return false;
}

bool RetablirParametresPlanningsIncorrects() {
  if (!ParametresPlanningsIncorrects()) return false;
  // One bad slot resets the whole record, so the settings of the valid slots are lost too.
  ParametresImpressionPlanningsParDefaut();
  return true;
}

}  // namespace velcor::rapports::ancien
