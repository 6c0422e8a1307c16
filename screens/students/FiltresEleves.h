#pragma once
// Which students the student list shows: the listed students are those both visible and marked
// (the mark is the client's own, written in the record without a command). The marks are set by
// the extractions of the menus and by the list's filter, two boxes: the kind of filter (classes or
// groups) and an item of it:
//   item 0 every student | 1 with a class (in a group) | 2 without a class (in no group)
//   item 3 and further: the students of that class (of the group's classes, parts and options).
// No widget here: the list form shows FiltresEleves in its two combo boxes and forwards the user's
// choices to ChoisirGenreFiltreEleves and ChoisirFiltreEleves.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velcor::ecrans {

struct EtatListeElevesType {
  uint8_t Gestion = 1;
  uint8_t GenreFiltre = 0;  // 0 classes, 1 groups
  int32_t ItemFiltre = 0;   // -1 none
};
extern EtatListeElevesType EtatListeEleves;

// The two filter boxes as shown: the kind chosen (-1 none), the items of the resource box, the item
// chosen (-1 none) and whether that box is enabled.
struct FiltresElevesAffiches {
  int32_t Genre = 0;
  std::vector<std::string> Items;
  int32_t Item = 0;
  bool Actif = true;
};
extern FiltresElevesAffiches FiltresEleves;
// Item n >= 3 of the resource box stands for RessourcesFiltreEleves[n - 3].
extern std::vector<uint32_t> RessourcesFiltreEleves;
// Whether the student list is open (its filter boxes exist); the list sets it.
extern bool ListeElevesOuverte;
// The refresh of the student list, set by the list while it is open.
extern std::function<void(bool garderLigne)> RafraichirListeElevesOuverte;

// Marks: every visible student, or the students page's selection; true when a mark changed.
bool MarquerTousLesEleves(uint8_t marque);
void MarquerSelectionEleves(uint8_t marque);
void AfficherTousLesEleves();
void AfficherSelectionEleves();
void MasquerSelectionEleves();
// The menu's extraction on the student list: 0 all, 1 the selection only, 2 all but the selection.
void AppliquerExtractionEleves(int32_t genre);

// The kind box's two texts.
std::vector<std::string> RemplirGenresRessourceEleves();
// Fills the resource box for the kind shown, then chooses the stored item (restore) or item 0.
void RemplirRessourcesFiltreEleves(bool restaurer);
// The user chose a kind, an item.
void ChoisirGenreFiltreEleves(int32_t genre);
void ChoisirFiltreEleves(int32_t item);
// Marks the students the chosen item lets through (nothing while no item is chosen).
void AppliquerFiltreEleves();
// Clears the filter's choice: 1 a student was created (unless on item 0 or 2), 2 memberships
// changed (when on groups, or on an item past 1), 3 always.
void AnnulerFiltreEleves(int32_t raison);
// The title's caption for the filter shown.
std::string LibelleFiltreEleves();

// After memberships changed in the check-box list: the filter cleared (reason 2), the list
// refreshed.
void RafraichirApresAppartenances();

}  // namespace velcor::ecrans
