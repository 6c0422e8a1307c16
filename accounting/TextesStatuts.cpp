/*
 * Turns the figures of the current teacher status into display texts and runs the confirmed
 * deletion of a selection. The texts read the shared status table at its cursor, so the caller
 * must place it first, except for the lookup by number, which moves and restores it. Deletion has
 * two stages: one function builds the message from the selection, the other shows it and deletes
 * after a Yes. Both use the same filter, so the count announced and the records deleted follow one
 * rule.
 */
#include "accounting/TextesStatuts.h"

#include <cstdio>
#include <vector>

#include "data/base/MessagesDonnees.h"
#include "data/tables/Statuts.h"
#include "foundation/Times.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"

namespace {

// The null test must come first, since the cursor is then read from the table; record number 0
// means no current record.
bool CourantTextesStatuts() { return TableStatuts != nullptr && XiNumeroCourant(TableStatuts) != 0; }

// Taking the field as a member pointer lets all the duration texts share one check and one format.
std::string DureeTextesStatuts(int32_t TypeStatutProfesseur::*champ) {
  if (!CourantTextesStatuts()) return std::string();
  return TCustomTime::CentiemesEnTexte(TableStatuts->*champ, false, true, std::string());
}

std::string PourcentageTextesStatuts(double coefficient) {
  char texte[64];
  std::snprintf(texte, sizeof texte, "%.2f", coefficient * 100.0);
  std::string resultat(texte);
  // The formatted point is replaced by the configured separator: 1.5 becomes 150.00, then 150,00
  // if the separator is a comma.
  const size_t point = resultat.find('.');
  if (point != std::string::npos) resultat.replace(point, 1, SeparateurDecimal);
  return resultat;
}

// Deletes nothing itself, so it can also serve to count.
std::vector<uint32_t> SupprimablesTextesStatuts(const EnsembleCardinaux& selection) {
  std::vector<uint32_t> supprimables;
  for (int32_t i = 0; i < selection.Nombre; ++i)
    if (!StatutNonSupprimable(selection.Valeurs[i])) supprimables.push_back(selection.Valeurs[i]);
  return supprimables;
}

}  // namespace

std::string TexteApportStatut() { return DureeTextesStatuts(&TypeStatutProfesseur::Apport); }
std::string TexteT1Statut() { return DureeTextesStatuts(&TypeStatutProfesseur::T1); }
std::string TexteT2ForfaitStatut() { return DureeTextesStatuts(&TypeStatutProfesseur::T2Forfait); }
std::string TexteT3Statut() { return DureeTextesStatuts(&TypeStatutProfesseur::T3); }
std::string TexteApportHebdomadaireStatut() { return DureeTextesStatuts(&TypeStatutProfesseur::ApportHebdomadaire); }
std::string TexteMaxT1SemaineStatut() { return DureeTextesStatuts(&TypeStatutProfesseur::MaxT1Semaine); }
std::string TexteMaxT1CycleStatut() { return DureeTextesStatuts(&TypeStatutProfesseur::MaxT1Cycle); }

std::string TexteCoefficientT2Statut() {
  return CourantTextesStatuts() ? PourcentageTextesStatuts(CoefficientT2Statut()) : std::string();
}

std::string TexteCoefficientT2StatutNumero(uint32_t numero) {
  if (TableStatuts == nullptr) return std::string();
  SauverPointeurStatut();
  // The text is built while the cursor is on the requested record and kept in a local string,
  // because the restore below moves the cursor away.
  const std::string texte = XiAllerA(TableStatuts, numero) ? TexteCoefficientT2Statut() : std::string();
  RestaurerPointeurStatut();
  return texte;
}

QuestionSuppressionStatuts PreparerSuppressionStatuts(const EnsembleCardinaux& selection) {
  if (selection.Nombre == 0) return {};
  const int32_t n = selection.Nombre;
  // The number of statuses that must stay: 5 selected with 3 deletable gives 2.
  const int32_t u = n - static_cast<int32_t>(SupprimablesTextesStatuts(selection).size());
  // A single status that cannot go is either the predefined one or one given to a teacher.
  const char* utilise1 = n == 1 && StatutPredefini(selection.Valeurs[0]) ? "SupAffStatutDefaut" : "SupAffStatututilise";
  const ClesSuppression cles{"SupAffStatutVoulezVousSupprimerStatutSelectionne",
                             "SupAffStatutVoulezVousSupprimerStatutsSelectionnes",
                             "SupAffStatut1StatutSur",
                             "SupAffStatutStatutsSur",
                             utilise1,
                             "SupAffStatutsUtilises",
                             false};
  return PreparerQuestionSuppression(n, u, cles);
}

bool ConfirmerSuppressionStatuts(const EnsembleCardinaux& selection) {
  const QuestionSuppressionStatuts q = PreparerSuppressionStatuts(selection);
  if (q.Texte.empty()) return false;
  // Without a question there is nothing to accept: the user is informed and no status is touched.
  if (!q.Question) {
    MessageDonnees(q.Texte, kGenreMessageInformationOuConfirmation, kBoutonsOk);
    return false;
  }
  if (MessageDonnees(q.Texte, kGenreMessageConfirmation, kBoutonsOuiNon) != kResultatOui) return false;
  // The list is complete before the first deletion, so removing one status does not alter which
  // others are visited.
  for (uint32_t statut : SupprimablesTextesStatuts(selection)) SupprimerStatutNumero(statut);
  return true;
}
