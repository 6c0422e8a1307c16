#pragma once
// Extraction of subjects by family, sub-families ("rubriques") and colours: the subjects that match
// replace the extraction of subjects, join it or leave it (the modes of courses/Extraction.h). The
// subject extraction window fills `TCriteresMatieres`; the matching and the treatment of every
// subject are here so that a test drives them without the window.

#include <cstdint>
#include <vector>

struct TCriteresMatieres {
  // The chosen family of the subjects (its record number in the families table; 0: none).
  uint32_t Famille = 0;
  // The chosen sub-families (record numbers) and the choice without sub-family ("Aucune").
  std::vector<uint32_t> SousFamilles;
  bool SansSousFamille = false;
  // The chosen colours (empty: colours do not filter).
  std::vector<int32_t> Couleurs;
  // Some sub-family chosen, or the choice without sub-family.
  bool FiltreFamille() const { return SansSousFamille || !SousFamilles.empty(); }
};

// The current subject: reserved subjects always match. With the family filter, it matches when the
// choice without sub-family is made and it has no membership in the chosen family, or when its
// membership there is a chosen sub-family. With colours chosen, its colour must be one of them.
bool MatiereSatisfaitCriteres(const TCriteresMatieres& criteres);
// Writes the current subject's flag when it changes; true when it changed (the base then marked
// modified).
bool ModifierExtractionMatiere(bool valeur);
// Every subject, by mode: 1 an unextracted subject takes whether it matches; 2 an extracted subject
// takes whether it does not; 0 the flag takes whether it matches, except that with `limite` an
// unextracted subject stays as it is. The subject table ends where it started; answers the number
// of subjects changed.
int32_t TraiterMatieres(const TCriteresMatieres& criteres, uint8_t mode, bool limite);
// The lists with a column of their own in the "Extraire" menu, on their records' extracted flag
// (the modules' and curricula's flags are kept per user by the user configuration).
inline constexpr uint8_t kElementsMatieres = 0;
inline constexpr uint8_t kElementsModules = 1;
inline constexpr uint8_t kElementsCursus = 2;
// Tag 0: every record enters; the subjects list is sorted again.
void ExtraireTousLesElements(uint8_t elements);
// Tag 1: each record's flag := it is selected (record numbers); the first subject in record order,
// the empty subject, always stays in.
void ExtraireSelectionElements(uint8_t elements, const std::vector<uint32_t>& selection);
// Tag 2: the selected records leave; the list's selection is emptied. (Tag 3 does nothing there.)
void EnleverSelectionElements(uint8_t elements, const std::vector<uint32_t>& selection);

// "Extraire / Ajouter / Enlever les cours de la sélection" from the subjects list (mode = Tag 0, 1,
// 2; `matieres`: the selected subjects' record numbers): mode 2 takes out every course of those
// subjects; modes 0 and 1, under the wait window, put them in, mode 0 after every course left.
// The selection is rebuilt and the courses tab shown.
void ExtraireCoursDesMatieres(uint8_t mode, const std::vector<uint32_t>& matieres);
