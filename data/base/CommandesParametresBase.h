#pragma once
// The base settings: single values of the whole base (teacher-service defaults of the hour accounting,
// the placement's half-day and spacing rules, the HTML publication root, the head-count and student
// management switches, the journal settings and the establishment's name), each changed by a command
// of entity 0x01.
//
// Every setter takes the new value and a force flag. A value equal to the current one answers false
// and sends nothing. Forced (the server's echo), while the base parameters load, or when this client
// applies changes itself, the value is stored, its local effect runs and the base is marked modified;
// otherwise the command is sent (parameter 0 and the payload, or the value as parameter) and nothing
// changes until the server sends it back, which `TraiterCommandeParametresBase` passes to the same
// setter with the force flag.
//
// Payloads: the establishment's name and the HTML root, 256 bytes (length byte, up to 255
// characters, zeros after); the switches, 1 byte; the int32 values, 4 bytes little-endian. The half-day
// place and the two spacings travel as the parameter, with no payload.

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/Crochet.h"

inline constexpr uint32_t CM_MODIFIER_NOMETABLISSEMENTSPR = 0x80010002;
inline constexpr uint32_t CM_MODIFIER_APPORTPROFESSEURANNUEL = 0x80010200;
inline constexpr uint32_t CM_MODIFIER_APPORTPROFESSEURPARDEFAUT = 0x80010201;
inline constexpr uint32_t CM_MODIFIER_NBMOISPROFESSEURPARDEFAUT = 0x80010203;
inline constexpr uint32_t CM_MODIFIER_T3MINHSPROFESSEUR = 0x80010207;
inline constexpr uint32_t CM_MODIFIER_CYCLET1PROFESSEUR = 0x80010208;
inline constexpr uint32_t CM_MODIFIER_SEUILHSSPROFESSEUR = 0x80010209;
inline constexpr uint32_t CM_MODIFIER_MAXHSSPROFESSEUR = 0x8001020A;
inline constexpr uint32_t CM_MODIFIER_SEUILHSAPROFESSEUR = 0x8001020B;
inline constexpr uint32_t CM_MODIFIER_MAXHSAPROFESSEUR = 0x8001020C;
inline constexpr uint32_t CM_MODIFIER_PLACEDEMIJOURNEE = 0x80010300;
inline constexpr uint32_t CM_MODIFIER_ESPACEMENTMINIMUM_CLASSE = 0x80010301;
inline constexpr uint32_t CM_MODIFIER_ESPACEMENTMINIMUM_PROFESSEUR = 0x80010302;
inline constexpr uint32_t CM_MODIFIER_FICHIERRACINEHTML = 0x80010400;
inline constexpr uint32_t CM_MODIFIER_SUIVIMODIFICATIONSHTML = 0x80010401;
inline constexpr uint32_t CM_MODIFIER_GESTIONPARELEVES = 0x80010500;
inline constexpr uint32_t CM_MODIFIER_GESTIONEFFECTIF = 0x80010600;
inline constexpr uint32_t CM_MODIFIER_CONSERVERTRACE = 0x80010800;
inline constexpr uint32_t CM_MODIFIER_JOURSCONSERVATIONJOURNAL = 0x80010900;
inline constexpr uint32_t CM_MODIFIER_SUPPRIMERJOURNAUXINUTILES = 0x80010A00;

inline constexpr int32_t kTailleTexteReglage = 256;

struct ReglagesBase {
  std::string NomEtablissement;
  uint8_t ApportProfesseurAnnuel = 1;
  int32_t ApportProfesseurParDefaut = 0;
  int32_t NbMoisProfesseurParDefaut = 12;
  int32_t T3MinHSProfesseur = 18450;
  int32_t CycleT1Professeur = 3;
  int32_t SeuilHSSProfesseur = 3500;
  int32_t MaxHSSProfesseur = 300;
  int32_t SeuilHSAProfesseur = 143500;
  int32_t MaxHSAProfesseur = 13000;
  int32_t PlaceDemiJournee = 10;
  int32_t EspacementMinimumClasse = 0;
  int32_t EspacementMinimumProfesseur = 0;
  uint8_t SuiviModificationsHTML = 1;
  uint8_t GestionParEleves = 0;
  uint8_t GestionEffectif = 1;
  uint8_t ConserverTrace = 0;
  int32_t JoursConservationJournal = 5;
};
// The process's settings (the HTML root is held by the base parameters).
extern ReglagesBase Reglages;
// The values before any base is read.
void ReglagesParDefaut();

// What a change of the student or head-count management does to the resources, installed by the
// resource units: the head count of every group recomputed from its components; and, when management
// by students is switched off, the part links between parts of different resources removed.
extern TCrochet<void()> RecalculerEffectifsGroupes;
extern TCrochet<void()> SupprimerLiensPartiesEntreRessources;

bool ModifierNomEtablissementBase(const std::string& nom, bool force);
bool ModifierApportProfesseurAnnuel(uint8_t valeur, bool force);
bool ModifierApportProfesseurParDefaut(int32_t valeur, bool force);
bool ModifierNbMoisProfesseurParDefaut(int32_t valeur, bool force);
bool ModifierT3MinHSProfesseur(int32_t valeur, bool force);
bool ModifierCycleT1Professeur(int32_t valeur, bool force);
bool ModifierSeuilHSSProfesseur(int32_t valeur, bool force);
bool ModifierMaxHSSProfesseur(int32_t valeur, bool force);
bool ModifierSeuilHSAProfesseur(int32_t valeur, bool force);
bool ModifierMaxHSAProfesseur(int32_t valeur, bool force);
bool ModifierPlaceDemiJournee(int32_t valeur, bool force);
bool ModifierEspacementMinimumClasse(int32_t valeur, bool force);
bool ModifierEspacementMinimumProfesseur(int32_t valeur, bool force);
bool ModifierFichierRacineHTML(const std::string& texte, bool force);
bool ModifierSuiviModificationsHTML(uint8_t valeur, bool force);
bool ModifierGestionParEleves(uint8_t valeur, bool force);
bool ModifierGestionEffectif(uint8_t valeur, bool force);
bool ModifierConserverTrace(uint8_t valeur, bool force);
bool ModifierJoursConservationJournal(int32_t valeur, bool force);
// Asks the server to delete the journals no longer needed; locally it only answers true.
bool SupprimerJournauxInutiles(uint8_t argument, bool force);

// A request of family 0x0001 sent back by the server: the setter of the command runs forced with the
// value of the payload or of the parameter; the six base-parameter commands go to the base parameters.
// False for a command it does not know, and for a payload too short for its value.
bool TraiterCommandeParametresBase(uint32_t commande, int32_t parametre, int32_t taille, const void* payload);
