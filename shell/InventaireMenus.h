#pragma once
// The inventory of the menus form, as data: every item of the two main menus (`MenuDebut` before a
// base is loaded, `MenuCharge` after) with its parent, caption, Tag, shortcut, handler and design
// state, and the six tool buttons with their hints. The form builds its widgets from these tables
// and the menu state addresses the items by their rank in `ElementsMenus()`; nothing here needs a
// widget, so a test reads the inventory as plain data.

#include <cstdint>
#include <span>
#include <string>

namespace velcor::shell {

// How an item's caption is obtained at creation.
enum class GenreLegende : uint8_t {
  Cle,         // a translation key
  Fixe,        // the design text (CP1252), shown untranslated
  Vide,        // an empty text (the item is kept hidden or disabled)
  ParEtat,     // set on every idle turn by the menu state
  Separateur,  // a separator line
  Titre,       // a section title: the key's text framed by the item's frame
};

// The frames of section titles at creation.
enum class CadreTitre : uint8_t { Aucun, Ressources, Editer, Etat };

// Design and creation flags of an item.
inline constexpr uint8_t kMasque = 1;       // hidden at design or at creation
inline constexpr uint8_t kDesactive = 2;    // disabled at design
inline constexpr uint8_t kSansAction = 4;   // its handler does nothing in this client
inline constexpr uint8_t kCocheAuto = 8;    // ticks itself when clicked
inline constexpr uint8_t kSuspension = 16;  // appends " ..." (or "..." in MenuDebut) to the caption

struct ElementMenu {
  const char* Nom;
  // "MenuDebut" or "MenuCharge" for a top-level menu, else the name of the menu that holds it.
  const char* Parent;
  GenreLegende Legende;
  const char* Texte;  // the key, the fixed text or, for ParEtat, the key shown before the first turn
  int32_t Tag;
  const char* Raccourci;     // "Ctrl+Q", nullptr for none
  const char* Gestionnaire;  // the click handler, nullptr for none (sub-menus, titles, separators)
  uint8_t Drapeaux;
  int8_t Image;  // the picture of its menu's image list, -1 for none
  CadreTitre Cadre;
};

// Every item, parents before their children, each menu's items in display order.
std::span<const ElementMenu> ElementsMenus();
// The rank of an item in ElementsMenus(), -1 for an unknown name.
int RangElementMenu(const std::string& nom);
// The items that hold sub-items (top-level menus and sub-menus).
bool EstSousMenu(int rang);

struct BoutonOutil {
  const char* Nom;
  const char* CleAide;
  const char* Gestionnaire;
  int32_t Gauche, Largeur;  // design position in PanelCommandes
  bool DesactiveConception;
  bool SansAction;
};
std::span<const BoutonOutil> BoutonsOutils();

// The framing of a section title at creation: the prefix and suffix of its frame.
const char* PrefixeCadre(CadreTitre cadre);
const char* SuffixeCadre(CadreTitre cadre);

// The language items' Tag (a locale identifier) as a locale name ("fr_FR"), empty when unknown.
std::string NomLocaleDeLangue(int32_t identifiant);

// The pictures of MenuCharge's image list and of the placement properties' sub-menu, in order,
// with their transparent colour (0x00BBGGRR).
struct ImageListeMenus {
  const char* Nom;
  uint32_t Transparente;
};
std::span<const ImageListeMenus> ImagesMenuCharge();
std::span<const ImageListeMenus> ImagesProprietesPlacement();

}  // namespace velcor::shell
