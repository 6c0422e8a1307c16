#pragma once
// The diplomas that follow the selected curricula: one transient record table, made anew at each
// filling, with one row per class (a resource of kind 2) whose curriculum is among the selected ones:
// the class, the number of selected curricula it follows, and its sort text, in which order the rows
// show. Each class has its own row even when another has the same name and code (the order is the
// sort text, then the class), so that no diploma hides behind another.
//
// Sort texts, cut to 50 characters: sorted on the code, code + " " (17) + name (47), for instance
// "C1 Commerce"; otherwise name + " " (31) + code (47), "Commerce C1".

#include <cstdint>
#include <string>
#include <vector>

namespace velcor::ecrans {

inline constexpr int32_t kLongueurTexteTriDiplome = 50;
inline constexpr int32_t kIndexDiplomesDesCursusTri = 1;

struct TypeLigneDiplomeDesCursus {
  uint32_t Classe = 0;
  int32_t NombreCursus = 0;
  uint8_t TexteTri[kLongueurTexteTriDiplome + 1] = {};
};

// The table (nil when there is none).
extern TypeLigneDiplomeDesCursus* TableDiplomesDesCursus;

// The sort text of a class by its code and name; `parCode` when the list is sorted on the code.
std::string TexteTriDiplomeDesCursus(bool parCode, const std::string& code, const std::string& nom);

void CreerTableDiplomesDesCursus();
void LibererTableDiplomesDesCursus();
// Adds a class (or counts it once more when it has its row).
void AjouterDiplomeDuCursus(uint32_t classe, bool parCode);
// Makes the table anew with every class that follows one of the curricula.
void RemplirTableDiplomesDesCursus(const std::vector<uint32_t>& cursus, bool parCode);
// Rewrites every row's sort text.
void RetrierDiplomesDesCursus(bool parCode);
int32_t NombreDiplomesDesCursus();
// The row of rank n (from 1) made current; false outside the rows.
bool AllerALigneDiplomeDesCursus(int32_t ligne);
// The text of the current row's class: with the code, its code; with the name, the code, a blank,
// then the separator, a blank and the name, trimmed (a separator other than one blank dropped when
// there is no code).
std::string LibelleDiplomeDesCursus(bool avecCode, bool avecNom, const std::string& separateur);
// "Diplômes suivant le cursus X : n" with one curriculum, "... des cursus sélectionnés : n" else.
std::string TitreDiplomesDesCursus(const std::vector<uint32_t>& cursus);

}  // namespace velcor::ecrans
