#pragma once
// Who may use a room in limited access: entries (resource, user or user group). A room whose
// protection flag is set is closed to every user but the supervisor, the administrators of the
// current server profile, its owner and the users or user groups listed here; every other resource
// is always open. The client never changes this table itself: every command goes to the server and
// the table follows the server's modification orders.
//
// Stored entry (database stream, orders, table file ".RRU"), 44 bytes:
//   offset 0   1 byte   resource kind (at the time of writing)
//   offset 1   3 bytes  padding (0)
//   offset 4   4 bytes  resource id
//   offset 8   1 byte   entry kind: 1 a user, 0 a user group
//   offset 9  33 bytes  name: length byte and 32 characters (a user's 3-character code, or a group's name)
//   offset 42  2 bytes  padding (0)
// Example: room id 560, user "DUP" is
//   05 00 00 00 | 30 02 00 00 | 01 | 03 'D' 'U' 'P' 00×29 | 00 00
// Bases older than 3.0.4 stored 12 bytes: kind at 0, resource id at 4, the user's code at 8 (length
// byte and 3 characters); every such entry is a user entry. An entry whose resource does not
// resolve is not loaded.
//
// In memory: id, resource kind, resource record number, entry kind, name. Index 1 = (resource kind,
// resource, entry kind, name without regard to case) unique; index 2 = id.

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/Crochet.h"
#include "foundation/Domaine.h"
#include "foundation/EnsembleCardinaux.h"

inline constexpr uint32_t CM_CREER_ACCES_LIMITES_RESSOURCES_PAR_DEFAUT = 0x80200000;
inline constexpr uint32_t CM_AJOUTER_ACCES_RESSOURCE = 0x80200100;
inline constexpr uint32_t CM_SUPPRIMER_ACCES_RESSOURCE = 0x80200300;
inline constexpr uint32_t CM_SUPPRIMER_ACCES_DE_LA_RESSOURCE = 0x80200302;

inline constexpr int32_t kEmplacementAccesLimitesRessources = 33;
inline constexpr const char* kExtensionAccesLimitesRessources = ".RRU";
inline constexpr int32_t kTailleAccesRessourceStocke = 44;
inline constexpr int32_t kTailleAccesRessourceAncien = 12;  // before 3.0.4
inline constexpr int32_t kLongueurNomAcces = 32;
inline constexpr int32_t kTaillePayloadAcces = 34;
inline constexpr int32_t kIndexAccesRessource = 1;
inline constexpr int32_t kIndexIdentAccesRessource = 2;

inline constexpr uint8_t kEntreeGroupeUtilisateurs = 0;
inline constexpr uint8_t kEntreeUtilisateur = 1;

struct TypeAccesRessource {
  int32_t Ident = 0;
  uint8_t GenreRessource = 0;
  uint32_t Ressource = 0;
  uint8_t GenreEntree = 0;
  uint8_t Nom[kLongueurNomAcces + 1] = {};
};

extern TypeAccesRessource* TableAccesLimitesRessources;
extern uint8_t TamponAccesRessourceStocke[kTailleAccesRessourceStocke];

// What the user base tells, installed by the program (the users live on the network floor). Empty,
// no user administers the profile but the supervisor and no user has a group.
struct ServicesAccesLimitesType {
  // Whether the user of that code belongs, for the current server profile, to a user group of the
  // administrator category (asked for other codes than "SPR" and "INV").
  TCrochet<bool(const std::string& code)> GroupeAdministrateur{"ServicesAccesLimites.GroupeAdministrateur", "shell/BrancherUtilisateurs", false};
  // The name of the user group of that user for the current server profile; empty when the user
  // does not exist or has none.
  TCrochet<std::string(const std::string& code)> GroupeDeLUtilisateur{"ServicesAccesLimites.GroupeDeLUtilisateur", "shell/BrancherUtilisateurs", std::string()};
  // The connected user administers the current server profile.
  TCrochet<bool()> UtilisateurCourantEstAdministrateur{"ServicesAccesLimites.UtilisateurCourantEstAdministrateur", "shell/BrancherUtilisateurs", false};
};
extern ServicesAccesLimitesType ServicesAccesLimites;

// Whether the user of that code administers the current server profile: the supervisor "SPR"
// always, the guest "INV" never, another user when his group is of the administrator category.
bool UtilisateurAdministrateur(const std::string& code);

void CreerTableAccesLimitesRessources();
void LibererTableAccesLimitesRessources();
void InscrireTableAccesLimitesRessources();
int32_t NumeroTableAccesLimitesRessources();
void SauverPositionAccesLimitesRessources();
bool RestaurerPositionAccesLimitesRessources();
bool PositionnerAccesRessource(int32_t ident);
bool AccesRessourceStockeVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation);
bool AccesRessourceAncienVersMemoire(const void* stocke, void* table, int32_t ident, uint8_t operation);
bool AccesRessourceMemoireVersStocke(void* table, void* stocke, int32_t ident, uint8_t mode);

// Commands, always sent (names cut to 32 characters).
bool CreerAccesLimitesRessourcesParDefaut();
// Positioned on the entry answered; always true.
bool AjouterAccesRessource(uint32_t ressource, uint8_t genreEntree, const std::string& nom);
bool SupprimerAccesRessource();
// True when the resource exists.
bool SupprimerAccesDeLaRessource(uint32_t ressource);

// What a server applies for those commands, which a client only sends: the entry added (kept when
// it exists; false when the resource does not), the current entry removed, every entry of the
// resource removed; each change notified, the base marked modified, the table left on the entry
// added.
bool AppliquerAjoutAccesRessource(uint32_t ressource, uint8_t genreEntree, const std::string& nom);
bool AppliquerSuppressionAccesRessource();
bool AppliquerSuppressionAccesDeLaRessource(uint32_t ressource);

// Predicates on the current resource (cursors of the tables they read are restored).
bool AccesRessourceAutorise(uint8_t genreEntree, const std::string& nom);
bool RessourceEnAccesLimite();
bool RessourceEnAccesLimitePour(uint32_t ressource);
int32_t NombreRessourcesEnAccesLimite(const EnsembleCardinaux& ressources);
// Whether a resource of the current course present in those weeks is closed to the connected user
// (never for an administrator of the profile).
bool DomaineAvecRessourceEnAccesLimite(const TypeDomaineHebdomadaire& semaines);
// Positions on the entry (current resource, entry kind, name); false leaves the table as it was.
bool ChercherAccesRessource(uint8_t genreEntree, const std::string& nom);

void InitialiserModuleAccesLimitesRessources();
void FinaliserModuleAccesLimitesRessources();
