/*
 * Keeps the process's single set of user display choices, taking its starting days from the base's
 * working days and checking later choices against them.
 */
#include "data/base/ParametresUtilisateur.h"

#include "data/base/ParametresBase.h"

std::string NomEtablissementUtilisateur;

namespace {
std::unique_ptr<TParametresUtilisateur> parametresParametresUtilisateur;
}

TParametresUtilisateur::TParametresUtilisateur() {
  const TParametresBase& base = ParametresDeLaBase();
  premierJour_ = static_cast<uint8_t>(base.PremierJourOuvre());
  dernierJour_ = static_cast<uint8_t>(base.DernierJourOuvre());
  // The index counts from 0 at the first day: Monday to Friday gives 4 + 1 = 5. Assigning without
  // Fixer leaves the new object unmodified.
  nombreJours_ = base.IndiceDuJourOuvre(dernierJour_, premierJour_) + 1;
}

void TParametresUtilisateur::SetPremierJourAffiche(uint8_t jour) {
  // Bit n of the mask stands for day n: with 0x3E, days 1 to 5 pass and 6 is silently ignored.
  if (jour >= 1 && jour <= 7 && ((ParametresDeLaBase().JoursOuvres() >> jour) & 1) != 0) Fixer(premierJour_, jour);
}

void TParametresUtilisateur::SetDernierJourAffiche(uint8_t jour) {
  if (jour >= 1 && jour <= 7 && ((ParametresDeLaBase().JoursOuvres() >> jour) & 1) != 0) Fixer(dernierJour_, jour);
}

void TParametresUtilisateur::SetNombreJoursAffiches(int32_t nombre) {
  const int32_t maximum = ParametresDeLaBase().NombreJoursOuvres();
  Fixer(nombreJours_, nombre > maximum ? maximum : nombre);
}

TParametresUtilisateur& ParametresUtilisateur() {
  if (!parametresParametresUtilisateur) parametresParametresUtilisateur = std::make_unique<TParametresUtilisateur>();
  return *parametresParametresUtilisateur;
}

// Destroys the previous object, so a reference kept from ParametresUtilisateur must be fetched
// again.
void NouveauxParametresUtilisateur() { parametresParametresUtilisateur = std::make_unique<TParametresUtilisateur>(); }
