#pragma once
// The commands a local server applies, each through the setter the client itself uses on a base
// opened without a server (the tables' local path): the payload is read back into the setter's
// arguments, the record named by the parameter is made current, the setter runs, and the tables'
// differences become the orders the server broadcasts. A command whose payload does not have its
// size or whose parameter names no record is malformed; a command listed neither here nor in
// tools/CommandesServeurCours.h, tools/CommandesServeurRessources.h, tools/CommandesServeurEleves.h and
// tools/CommandesServeurPublication.h is refused; in both cases the
// tables are left as they were.
//
//   command                        parameter      payload
//   CM_CREER_CIVILITE              0              name string[5] (6)         answer: int32 new id
//   CM_MODIFIER_NOM_CIVILITE       civility id    name string[5] (6)
//   CM_SUPPRIMER_CIVILITE          civility id    none
//   CM_MODIFIER_MEMO_COURS         course id      text string[255] | 256 weeks (7)   answer: course id
//   CM_MODIFIER_DUREE_COURS        course id      int32 duration | from start | diagnosis | 6 weeks (7)
//                                                 | 3 zero bytes (16)                  answer: course id
//   CM_MODIFIER_TYPOLOGIE_DU_COURS, CM_MODIFIER_PONDERATION_COURS, CM_MODIFIER_PONDERATION_T2_COURS,
//   CM_MODIFIER_SITE_COURS, CM_MODIFIER_MATIERE_COURS_SUR_SEMAINES,
//   CM_MODIFIER_MATIERE_COURS (a subject, never none)
//                                  course id      int32 id of the record (0 none) | 4 weeks (7) | 1 zero
//                                                 byte (12)                            answer: course id
//   CM_VERROUILLER_COURS, CM_VERROUILLER_SOUPLE_COURS, CM_DEVERROUILLER_COURS, CM_RENDRE_PLACABLE_COURS,
//   CM_RENDRE_NON_PLACABLE_COURS   course id      none
//   the same for a selection (+1)  0              int32 count | the courses' ids     answer: int32
//                                                 count | the ids of the courses changed
//   CM_MODIFIER_EFFECTIF_SELECTION_COURS  0       int32 headcount | the selection   answer: the same
//   CM_MODIFIER_MEMO_COURS + 1     0              the memo's payload (263) | the selection
//                                                 answer: int32 number changed | the courses changed
//   CM_MODIFIER_PROTECTION_COURS   course id      level | owner string[3] (5)
//   CM_MODIFIER_EFFECTIF_COURS     course id      int32 headcount (4)
//   CM_MODIFIER_STATUT_PLACE_COURS, CM_MODIFIER_MOBILITE_COURS
//                                  course id      variable place, or mobility mode (1)
//   CM_MODIFIER_MODE_PLACEMENT_COURS  course id   variable place | mobility mode (2)
//   CM_CREER_COURS                 0              subject id (0 none) | int32 duration | int32 wanted
//                                                 weeks | domain (7) | placed weeks (7) | mobile | 0
//                                                 (28)                                 answer: course id
//   CM_AJOUTER_RESSOURCE_COURS_COURANT  course id resource id | weeks (7) | 13 unused | option A |
//                                                 option B | 2 unused (28)
//   CM_RETIRER_RESSOURCE_COURS_COURANT  course id resource id | its weeks (7) | weeks considered (7) |
//                                                 2 unused | link id (0 none) | option B | option A |
//                                                 2 unused (28)
//   CM_CREER_CALENDRIER            model's id (0 none)  name string[10] (11)         answer: its id
//   CM_MODIFIER_LIBELLE_CALENDRIER  calendar id   name string[10] (11)
//   CM_SUPPRIMER_CALENDRIER        calendar id    none (refused while a class or part names it)
//   CM_CREER_PONDERATION           0              uint32 value > 0 (4)                answer: its id
//   CM_MODIFIER_VALEUR_PONDERATION  weighting id  uint32 value > 0 (4)
//   CM_SUPPRIMER_PONDERATION       weighting id   none
//   CM_CREER_TYPOLOGIE_COURS       0              4 unused | colour | name string[13] at 8 | steps per
//                                                 hour at 24 | structure at 28 (32)  answer: its id
//   CM_MODIFIER_NOM_TYPOLOGIE_COURS  typology id  string[13] (14)
//   CM_MODIFIER_DUREE_TYPOLOGIE_COURS  typology id  int32 duration (4)
//   CM_MODIFIER_STRUCTURE_TYPOLOGIE_COURS  typology id  structure (1)
//   CM_SUPPRIMER_TYPOLOGIE_COURS   typology id    none
//   CM_CREER_MATIERE               0              code string[16] | label string[30] (48)   answer: id
//   CM_MODIFIER_MATIERE            subject id     the stored subject (228); its id, sequence and marks kept
//   CM_MODIFIER_IDENTIFIANT_MATIERE  subject id   string[80] (81)
//   CM_CREER_CURSUS, CM_CREER_MODULEAVECCODE
//                                  0              label string[30] | code string[20] (52)   answer: its id
//   CM_CREER_RELATIONCURSUSMODULE  0              curriculum id | module id (8)       answer: its id
//   CM_AJOUTER_APPORT_POUR_MATIERE_ET_ELEMENT
//                                  0              hours | subject id | typology id | element id | kind
//                                                 (0 curriculum, 2 module) | 3 zero bytes (20)   answer: its id
//   CM_CREER_LIEU                  0              name string[30] (31)                answer: its id
//   CM_CREER_PAYS                  0              code string[3] | name string[30] | nationality
//                                                 string[30] (66)                     answer: its id
//   CM_CREER_MODALITE              0              name string[60] (61)                answer: its id
//   CM_MODIFIER_CODE_MATIERE, CM_MODIFIER_LIBELLE_MATIERE, CM_MODIFIER_NOM_COMPLET_MATIERE
//                                  subject id     string[16], [30], [65]
//   CM_MODIFIER_MAXHEURESJOUR_MATIERE, CM_MODIFIER_MAXHEURESHEBDO_MATIERE, CM_MODIFIER_COULEUR_MATIERE,
//   CM_MODIFIER_COEFF_DUVANE_MATIERE  subject id  int32 (4)
//   resource's name, first name (0x80110201, 0x80110217)
//                                  resource id    string[30] (31)
//   resource's code (0x80110202)   resource id    string[16] (17)
//   resource's daily and weekly maximum hours, typed headcount (0x80110203, 0x80110204, 0x8011021A)
//                                  resource id    int32, not negative (4)
//   CM_AJOUTER_UN_JOUR_FERIE, CM_SUPPRIMER_UN_JOUR_FERIE
//                                  0              date (8: a double, days from 30/12/1899)
//   CM_AJOUTER_JOURS_FERIES, CM_SUPPRIMER_JOURS_FERIES, CM_SUPPRIMER_JOURS_FERIES_HORS_DATES
//                                  0              from | to (16), from ≤ to
//   CM_SUPPRIMER_JOUR_FERIE        holiday id     none
//   CM_CREER_SITE                  0              name string[30] | 0 | int32 colour (36)   answer: site id
//   CM_MODIFIER_NOM_SITE           site id        name string[30] (31)
//   CM_MODIFIER_COULEUR_SITE       site id        int32 colour (4)
//   CM_SUPPRIMER_SITE              site id        none
//   CM_CREER_TRAJETSITE            0              origin and destination sites' numbers | int32 delay
//                                                 (12)                                 answer: travel id
//   CM_MODIFIER_DUREETRAJET_TRAJETSITE  travel id int32 delay (4)
//   CM_SUPPRIMER_TRAJETSITE        travel id      none
//
// The settings of the whole base (base settings, working days, lunch break, hour labels, placement
// options, the sites' settings: entities 0x0001 to 0x0005 and 0x0032) go through the dispatcher a
// client runs when its server sends such a command back; accepted, the command itself is what goes
// back to every client (each applies it as the server did), and the base is written.

#include <cstdint>
#include <string>

#include "tools/ApplicationCommandes.h"
#include "tools/BaseServie.h"

namespace serveur_local {

struct ExecutionCommande {
  Verdict Resultat = Verdict::Refuse;
  std::string Reponse;             // the answer's bytes after the result byte
  std::vector<std::string> Ordres;  // the modification orders to broadcast
  bool Renvoyer = false;            // the command itself goes back to every client as a request
};

// Whether the command is a setting of the whole base (sent back rather than turned into orders).
bool EstReglageBase(uint32_t commande);

// The hooks the setters' local path reaches, filled for a server: changes applied here, the
// sender's code as the connected user's, the base's grid and locked weeks. `code` is read at each
// command.
void InstallerEnvironnementServeur(const std::string* code);

ExecutionCommande ExecuterCommande(TBaseServie& base, uint32_t commande, int32_t parametre, const std::string& donnees);

}  // namespace serveur_local
