#pragma once
// What the student and family setters share around a selection: the command that carries an
// argument block and a selection and whose reply is the id list of the records it changed, and the
// counting wait window of the local road.
//
// Payload: [argument block][int32 n][n ids] (records no longer in use left out); reply: [int32 n]
// [n ids], whose records replace the caller's selection (empty when the server refused).

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/Crochet.h"
#include "foundation/EnsembleCardinaux.h"

// The counting wait window, installed by the control library: caption and text of
// "SupConstTraitement_en_cours_...7", `nombre` steps, each step answering true to stop early.
extern TCrochet<void(int32_t nombre, const std::function<bool(int32_t)>& etape)> PatienterAvecCompteurSelection;

// Runs the steps 0..nombre-1, under the wait window when there is more than one.
void PatienterSurSelection(int32_t nombre, const std::function<bool(int32_t)>& etape);

// Sends the command with the wait flag (parameter 0); the selection (record numbers of the slot's
// table) becomes the reply's. Answers the server's result.
bool EnvoyerCommandeSelection(uint32_t commande, const std::vector<uint8_t>& arguments, int32_t emplacement,
                              EnsembleCardinaux& selection);

// The selection's record numbers, in its order.
std::vector<uint32_t> VecteurSelection(const EnsembleCardinaux& selection);
