#pragma once
// The teacher statuses as texts, for the statuses screen and the service texts, and the confirmation
// that decides which statuses of a selection may be deleted. Durations (hundredths of an hour) are
// written as hours and minutes; the T2 coefficient as a percentage with two decimals.

#include <cstdint>
#include <string>

#include "data/base/MessagesDonnees.h"
#include "foundation/EnsembleCardinaux.h"

// Texts of the current status (empty without one).
std::string TexteApportStatut();
std::string TexteT1Statut();
std::string TexteT2ForfaitStatut();
std::string TexteT3Statut();
std::string TexteApportHebdomadaireStatut();
std::string TexteMaxT1SemaineStatut();
std::string TexteMaxT1CycleStatut();
std::string TexteCoefficientT2Statut();
// The coefficient text of a status by record number, the cursor kept; empty when absent.
std::string TexteCoefficientT2StatutNumero(uint32_t numero);

// The message the confirmation shows for a selection of statuses (record numbers), and whether it
// asks a question (Yes/No) or only informs (OK). Empty for an empty selection.
using QuestionSuppressionStatuts = QuestionSuppression;
QuestionSuppressionStatuts PreparerSuppressionStatuts(const EnsembleCardinaux& selection);
// Asks the user; on Yes deletes the statuses of the selection that are neither predefined nor given to
// a teacher, in selection order. True when it deleted.
bool ConfirmerSuppressionStatuts(const EnsembleCardinaux& selection);
