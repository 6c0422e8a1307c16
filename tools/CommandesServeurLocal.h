#pragma once
// The commands a local server applies, each through the setter the client itself uses on a base
// opened without a server (the tables' local path): the payload is read back into the setter's
// arguments, the record named by the parameter is made current, the setter runs, and the tables'
// differences become the orders the server broadcasts. A command whose payload does not have its
// size or whose parameter names no record is malformed; a command not listed here is refused; in
// both cases the tables are left as they were.
//
//   command                        parameter      payload
//   CM_CREER_CIVILITE              0              name string[5] (6)         answer: int32 new id
//   CM_MODIFIER_NOM_CIVILITE       civility id    name string[5] (6)
//   CM_SUPPRIMER_CIVILITE          civility id    none
//   CM_MODIFIER_MEMO_COURS         course id      text string[255] | 256 weeks (7)   answer: course id
//   CM_MODIFIER_DUREE_COURS        course id      int32 duration | from start | diagnosis | 6 weeks (7)
//                                                 | 3 zero bytes (16)                  answer: course id
//   CM_MODIFIER_TYPOLOGIE_DU_COURS, CM_MODIFIER_PONDERATION_COURS, CM_MODIFIER_PONDERATION_T2_COURS,
//   CM_MODIFIER_SITE_COURS         course id      int32 id of the record (0 none) | 4 weeks (7) | 1 zero
//                                                 byte (12)                            answer: course id
//   CM_VERROUILLER_COURS, CM_VERROUILLER_SOUPLE_COURS, CM_DEVERROUILLER_COURS, CM_RENDRE_PLACABLE_COURS,
//   CM_RENDRE_NON_PLACABLE_COURS   course id      none
//   CM_MODIFIER_PROTECTION_COURS   course id      level | owner string[3] (5)
//   CM_MODIFIER_EFFECTIF_COURS     course id      int32 headcount (4)

#include <cstdint>
#include <string>

#include "tools/BaseServie.h"

namespace serveur_local {

enum class Verdict { Accepte, Refuse, Malforme };

struct ExecutionCommande {
  Verdict Resultat = Verdict::Refuse;
  std::string Reponse;             // the answer's bytes after the result byte
  std::vector<std::string> Ordres;  // the modification orders to broadcast
};

// The hooks the setters' local path reaches, filled for a server: changes applied here, the
// sender's code as the connected user's, the base's grid and locked weeks. `code` is read at each
// command.
void InstallerEnvironnementServeur(const std::string* code);

ExecutionCommande ExecuterCommande(TBaseServie& base, uint32_t commande, int32_t parametre, const std::string& donnees);

}  // namespace serveur_local
