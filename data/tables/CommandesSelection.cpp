/*
 * Carries a change over a selection by one of two roads: local steps run one by one, or a single
 * server command whose reply replaces the caller's selection. The steps know nothing of the
 * records; VecteurSelection gives a caller a copy of the numbers to index by step.
 */
#include "data/tables/CommandesSelection.h"

#include "data/base/KvStream.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/RenvoisTables.h"

TCrochet<void(int32_t, const std::function<bool(int32_t)>&)> PatienterAvecCompteurSelection{"PatienterAvecCompteurSelection", "screens/courses/BrancherCours", SansEffet};

void PatienterSurSelection(int32_t nombre, const std::function<bool(int32_t)>& etape) {
  if (nombre > 1 && PatienterAvecCompteurSelection) {
    PatienterAvecCompteurSelection(nombre, etape);
    return;
  }
  // Taken for a single step or when the window is not installed; a count of zero or less runs
  // nothing.
  for (int32_t i = 0; i < nombre; ++i)
    if (etape(i)) return;
}

bool EnvoyerCommandeSelection(uint32_t commande, const std::vector<uint8_t>& arguments, int32_t emplacement,
                              EnsembleCardinaux& selection) {
  void* table = TableDeLEmplacement(emplacement);
  if (table == nullptr) return false;
  std::vector<uint8_t> payload;
  TKvStream::EmpaqueterArgumentsEtSelection(table, arguments.data(), static_cast<int32_t>(arguments.size()), payload,
                                             selection);
  // The reply names at most the records sent.
  const auto taille = static_cast<int32_t>(payload.size() - arguments.size());
  // Sized without the argument block: a 20-byte payload with 4 bytes of arguments leaves 16 for
  // the reply.
  std::vector<uint8_t> reponse(static_cast<size_t>(taille), 0);
  const bool envoye = EnvoyerCommandeServeur(commande, 0, static_cast<int32_t>(payload.size()), payload.data(), true,
                                             reponse.data(), taille) != 0;
  // Emptied whatever the result, and only after the payload was packed from it.
  EnsembleVider(selection);
  if (envoye) TKvStream::LireSelectionDepuisBuffer(reponse.data(), taille, table, emplacement, selection);
  return envoye;
}

std::vector<uint32_t> VecteurSelection(const EnsembleCardinaux& selection) {
  return {selection.Valeurs, selection.Valeurs + selection.Nombre};
}
