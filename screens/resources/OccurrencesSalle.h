#pragma once
// How many units of a room standing for several rooms the resource pop-up may give a course, and
// what the units entry of a pop-up row decides, without a window.
//
// With courses in the context (the course sheet's selection), the answer is the largest n for which
// n units of the room, and the resources linked to it, are free at the place of some course on
// some of its weeks inside the weeks considered; 0 when a course has weeks but no unit is left; -1
// when no course has a week to look at. Without courses (the course being composed) it is the
// room's units less the most that the description's room nodes hold in any one week.
//
// The entry answers a refusal with the message the user sees; the tables keep their current
// records.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TDescriptionCours;
struct TNoeudRessource;

namespace velcor::ecrans {

// The units of the room (record number) that stands for several rooms; 0 for any other resource.
int32_t UnitesDeLaSalle(uint32_t salle);

// With courses: `liensIgnores` are links left out of the search (the room being replaced).
int32_t NombreOccurrencesPossiblesPourCours(uint32_t salle, const std::vector<uint32_t>& cours,
                                            const std::vector<uint32_t>& liensIgnores);
// Without courses: the room nodes of the description that take one of its units (its own and
// those of the rooms of the group it stands for).
int32_t NombreOccurrencesPossiblesPourNoeuds(uint32_t salle, const TNoeudRessource* premier);
// For the window that asks (0 the course sheet, 1 the creation window, 3 the extraction window).
int32_t NombreOccurrencesPossibles(uint32_t salle, uint8_t fenetre);

// The key's text formatted with the number; the key's plain text when the text (from a language
// module, never trusted) does not take one number.
std::string TexteAvecNombre(std::string_view cle, int32_t nombre);

// What the units entry of a row decides.
struct TReponseOccurrences {
  bool Acceptee = false;
  int32_t Valeur = 0;
  std::string Message;  // shown when refused
  std::string Titre;
};

// Before the entry: refused with its message when fewer than 2 units may be given.
TReponseOccurrences OuvrirSaisieOccurrences(int32_t possibles);
// The text entered: blanks removed, read as a number (1 when it is none); refused outside 1 to
// `possibles`.
TReponseOccurrences ValiderSaisieOccurrences(const std::string& texte, int32_t possibles);

}  // namespace velcor::ecrans
