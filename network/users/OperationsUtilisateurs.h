#pragma once
// How the rest of the client reads the user base and asks the server to change it. Reading
// operations seek in the local tables. Changing operations never touch the local tables: they
// send the request through the channel that holds the user base (the controller channel when its
// connection is open, else the data channel) and wait for the server's answer (a result byte and
// an int32 value); the tables change when the server's user-base order comes back.
//   create group 0xE0001: name as string[32] (33 bytes) | modify group 0xE0002: scrambled group
//   form | delete group 0xE0003: uint32 id | create / modify affectation 0xF0004 / 0xF0005: the
//   20-byte record | delete affectation 0xF0006: uint32 id

#include <cstdint>
#include <string>
#include <string_view>

#include "network/users/BaseUtilisateurs.h"

namespace velcor::reseau {

inline constexpr uint32_t CM_CREER_GROUPE_UTIL = 0xE0001;
inline constexpr uint32_t CM_MODIFIER_GROUPE_UTIL = 0xE0002;
inline constexpr uint32_t CM_SUPPRIMER_GROUPE_UTIL = 0xE0003;
inline constexpr uint32_t CM_CREER_AFFECTATION_UTIL = 0xF0004;
inline constexpr uint32_t CM_MODIFIER_AFFECTATION_UTIL = 0xF0005;
inline constexpr uint32_t CM_SUPPRIMER_AFFECTATION_UTIL = 0xF0006;

// One user-base request through the active channel: true when the server answered a result
// other than 0 (its value in `valeur`); false at once, nothing sent, without a channel.
bool EnvoyerRequeteBaseUtilisateurs(uint32_t code, const std::string& donnees, int32_t* valeur = nullptr);

bool CreerGroupeServeur(std::string_view nom);
bool ModifierGroupeUtilisateurs(const TypeGroupeUtilisateurs& groupe);
bool SupprimerGroupeServeur();
bool CreerAffectationServeur(const TypeAffectation& affectation);
bool ModifierAffectationServeur(const TypeAffectation& affectation);
bool SupprimerAffectationServeur();
// Gives the user that group for the server profile: nothing sent when he already has it.
bool AffecterGroupeServeur(uint32_t utilisateur, uint32_t groupe, uint32_t profilServeur);

bool TrouverGroupeParId(uint32_t ident);
bool TrouverGroupeParNom(std::string_view nom);  // the name cut to 32 characters
bool TrouverGroupeDeLUtilisateur(uint32_t utilisateur, uint32_t profilServeur);
bool TrouverAffectationParId(uint32_t ident);
bool PourChaqueAffectation(RoutineAffectation routine, void* argument);
void InitialiserGroupeCourant();
bool GroupeCourantAdministration();
bool GroupeCourantNonAffecte();

// The payload's bytes of a uint32, little-endian.
std::string OctetsIdent(uint32_t ident);

}  // namespace velcor::reseau
