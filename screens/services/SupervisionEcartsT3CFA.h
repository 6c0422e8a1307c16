#pragma once
// The T3 gaps supervision of the apprenticeship centre without its window: its fourteen columns (the
// teacher, the hours realised so far by category, the realised T2 less the conventional one, and
// the remaining volumes of the kind the user chose), their captions and hints, the two group titles
// over them, and what a cell of the current teacher says.

#include <array>
#include <cstdint>
#include <string>

#include "foundation/Domaine.h"

namespace velcor::services {

struct ColonneEcartsT3CFA {
  const char* Identifiant;
  const char* Cle;
};
// By rank 1..14 (index rank - 1).
extern const std::array<ColonneEcartsT3CFA, 14> kColonnesEcartsT3CFA;

// The caption key of a column for a remaining-volume kind (0 programmed, 1 theoretical, 2 theoretical
// not yet programmed): the remaining T2 is the conventional one in kind 1.
std::string CleColonneEcartsT3(int32_t rang, int32_t volumeRestant);
std::string BulleColonneEcartsT3(int32_t rang);
// The name, first name and gap captions fill both title rows.
bool TitreEcartsT3SurDeuxLignes(int32_t rang);
// The group titles: over the realised columns (3 to 8) and over the remaining ones (10 to 14).
std::string TitreGroupeRealiseEcartsT3(int32_t periodeRealise, const TypeDomaineHebdomadaire& periodeAffichee);
std::string TitreGroupeRestantEcartsT3(int32_t volumeRestant);

struct CelluleEcartsT3CFA {
  std::string Texte;
  bool Droite = true;
  bool Rouge = false;
};
// The cell of a column for the current teacher of the resource table (its accounting computed first).
CelluleEcartsT3CFA CelluleColonneEcartsT3(int32_t rang);

}  // namespace velcor::services
