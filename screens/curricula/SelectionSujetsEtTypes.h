#pragma once
// What the window that adds subjects with their course types to curricula or modules does without
// its widgets: the two tables of check rows, the subjects grouped under headings that open and
// close, the sort, and the validation that makes a zero-hour contribution of every ticked subject
// with every ticked type for each element, counting and reporting the refusals once.
//
// Subject rows (a transient record table): label (at most 30 characters), subject (0 on a heading),
// ticked, visible (headings start visible, subjects hidden). Order 1 (visible desc, label) unique is
// the display order, so that a heading's opened subjects stand right after it; order 2 (label) walks
// a heading's subjects up to the next heading. Labels, cut to 30 characters:
//   name sort:   name + " " (31) + code (47)            "Maths MA",     heading "M"
//   code sort:   code + " " (17) + name (47)            "MA Maths",     heading "M"
//   family sort: sub-family + " " + name + " " + code   "Sciences Maths MA", heading "Sciences"
// A subject without name, code or sub-family heads under the one-character text of character 0,
// which sorts first. A label already there is not added (two subjects of the same name and code
// make one row under the name sort).
// Type rows: every typology with a name and a structure, in name order: typology, ticked, rank.

#include <cstdint>
#include <string>
#include <vector>

namespace velcor::ecrans {

inline constexpr int32_t kLongueurLibelleSujet = 30;
inline constexpr int32_t kIndexSujetsAffichage = 1;
inline constexpr int32_t kIndexSujetsLibelle = 2;
inline constexpr int32_t kIndexTypesRang = 1;

struct TypeSujetSelection {
  uint8_t Libelle[kLongueurLibelleSujet + 1] = {};
  uint32_t Matiere = 0;
  uint8_t Coche = 0;
  uint8_t Visible = 0;
};

struct TypeTypeSelection {
  uint32_t Typologie = 0;
  uint8_t Coche = 0;
  int32_t Rang = 0;
};

extern TypeSujetSelection* TableSujetsSelection;
extern TypeTypeSelection* TableTypesSelection;

// The sort, kept until the program ends: the family of subjects (its rank, 0 none) or the code.
struct TriSelectionSujets {
  int32_t Famille = 0;
  bool ParCode = false;
};
extern TriSelectionSujets TriSujets;

// The label and heading of a subject for the current sort.
std::string LibelleSujetSelection(const std::string& code, const std::string& nom, const std::string& sousFamille);
std::string RubriqueSujetSelection(const std::string& code, const std::string& nom, const std::string& sousFamille);

// Both tables made anew (every tick lost, every heading closed); with `extraitesSeulement` only the
// extracted subjects. Subjects hidden from the lists are left out.
void RemplirSujetsEtTypes(bool extraitesSeulement);
void LibererSujetsEtTypes();

int32_t NombreSujetsVisibles();
int32_t NombreTypesSelection();
// The row of display rank n (from 1) made current.
bool AllerALigneSujet(int32_t ligne);
bool AllerALigneType(int32_t ligne);
// A click on a subject row: a heading opens or closes; a subject has its tick inverted when
// `colonneCoche` (the click was in the tick column).
void CliquerSujet(int32_t ligne, bool colonneCoche);
void CocherType(int32_t ligne);
// The ticked subjects in label order, the ticked typologies in name order.
std::vector<uint32_t> MatieresCochees();
std::vector<uint32_t> TypologiesCochees();
// Validate is offered with one subject and one type ticked.
bool ValidationPossible();

// The validation: for each element, each ticked subject and each ticked type, a contribution of 0
// hours; the attempts and refusals counted, the refusals reported in one message.
struct BilanApports {
  int32_t Essais = 0;
  int32_t Refus = 0;
};
BilanApports AjouterApportsSelection(const std::vector<uint32_t>& elements, uint8_t genreElement);
// The report's text: "EcrLstSelectionModuleMessageEchec", the element (or the several), then
// " : refusals/attempts".
std::string TexteRefusApports(const std::vector<uint32_t>& elements, uint8_t genreElement, const BilanApports& bilan);

}  // namespace velcor::ecrans
