#pragma once
// Command numbers: the 32-bit codes 0x80EEOOVV that name every change of the timetable database
// (EE the entity, OO the operation or the group of parameters, VV the variant), the process-wide
// stack of the commands under way, and their display names. A setter pushes its number before it
// changes anything and pops it on every way out; the number pushed first names the user's action
// for everything the nested setters do.

#include <cstdint>
#include <string>

// Entities (the EE byte) of the settings and of the first table.
inline constexpr uint32_t kEntiteToutesStructures = 0x00;
inline constexpr uint32_t kEntiteParametresBase = 0x01;
inline constexpr uint32_t kEntiteCivilites = 0x06;

inline constexpr uint32_t EntiteCommande(uint32_t commande) { return (commande >> 16) & 0xFF; }
inline constexpr uint32_t OperationCommande(uint32_t commande) { return (commande >> 8) & 0xFF; }
inline constexpr uint32_t VarianteCommande(uint32_t commande) { return commande & 0xFF; }

// The civilities commands.
inline constexpr uint32_t CM_CREER_CIVILITES_PAR_DEFAUT = 0x80060000;
inline constexpr uint32_t CM_CREER_CIVILITE = 0x80060100;
inline constexpr uint32_t CM_MODIFIER_CIVILITE = 0x80060200;
inline constexpr uint32_t CM_MODIFIER_NOM_CIVILITE = 0x80060201;
inline constexpr uint32_t CM_SUPPRIMER_CIVILITE = 0x80060300;
inline constexpr uint32_t CM_SUPPRIMER_TOUTES_CIVILITES = 0x80060301;
inline constexpr uint32_t CM_MODIFIER_CIVILITE_RESSOURCE = 0x80110207;

// The stack of commands under way. Its array grows by 50 entries when full and shrinks by 50 once
// more than 100 entries are unused, so the push and pop around every setter rarely reallocate.
struct PileCommandes {
  uint32_t* Commandes = nullptr;
  uint32_t Profondeur = 0;   // entries in use
  uint32_t Capacite = 0;     // entries allocated
};
inline constexpr uint32_t kPasPileCommandes = 50;
inline constexpr uint32_t kMargePileCommandes = 100;

// The process's stack (read-only view, for tests and traces).
const PileCommandes& PileCommandesCourante();

// Pushes the number; answers the new depth.
uint32_t EmpilerCommande(uint32_t commande);
// Removes the top entry; nothing on an empty stack.
void DepilerCommande();
// The number pushed first, or 0 when the stack is empty.
uint32_t CommandeInitiale();

// Pops on leaving the scope: what setters use for "pop on every way out".
class CommandeEnCours {
 public:
  explicit CommandeEnCours(uint32_t commande) { EmpilerCommande(commande); }
  ~CommandeEnCours() { DepilerCommande(); }
  CommandeEnCours(const CommandeEnCours&) = delete;
  CommandeEnCours& operator=(const CommandeEnCours&) = delete;
};

// One known command: its number and either its fixed "CM_" name or a translation key.
struct DescriptionCommande {
  uint32_t Numero;
  const char* Nom;
  bool EstCle;
};
// The known commands, by ascending number, and their count (508).
const DescriptionCommande* CommandesConnues();
int32_t NombreCommandesConnues();
// The description of a number, or nil when it is not known.
const DescriptionCommande* ChercherCommande(uint32_t commande);
// The number whose fixed name is given (exact comparison), or 0; names given by a key are not
// unique and are not looked up.
uint32_t NumeroCommande(const std::string& nom);

// The display name: the fixed name, the text of the key, or for an unknown number the text of
// "SupTraitementInconnu" formatted with the number.
void NomCommande(uint32_t commande, std::string& nom);
std::string NomCommande(uint32_t commande);

// End of the process: frees the stack's array.
void FinaliserModuleCommandes();
