#pragma once
// What the subject list does without a window: the creation row's buffer and its steps (the name,
// then the code unless the code column is hidden or the code is optional), the checks and messages
// of renaming, code, coefficient and maxima, the deletion of a selection with its one confirmation,
// a maximum given to every selected subject, the type-ahead search and the title. The list window
// (EcrMatiere) shows the rows and calls these; what they show goes through `Ecran` (in-place
// entries, pop-up choices, beeps) and the message box, so a test drives them as a user would.
//
// Rows: data row r (from 1) is the subject at rank r + 1 of the subjects' display index (visible
// and extracted first, then the sort key); rank 1 is the reserved first record, never shown.

#include <cstdint>
#include <string>
#include <vector>

#include "courses/Matieres.h"

namespace velcor::ecrans {

// The creation row's buffer: the subject being typed.
TypeMatiere& TamponMatiere();
// All zero, extracted and visible, the default owner, the button-face colour.
void InitialiserTamponMatiere();

// Whether the creation row asks for the code after the name.
bool CreationAvecCode(bool colonneCodeAffichee);

// The name typed on the creation row (trimmed): empty, a beep and nothing; with the code step the
// name waits in the buffer (true: the chain goes on); otherwise the subject is created at once.
// Answers whether the chain goes on.
bool ValiderNomCreationMatiere(const std::string& texte, bool etapeCode);
// The code step: the code typed (trimmed) goes into the buffer and the subject is created.
void ValiderCodeCreationMatiere(const std::string& texte);
// Creates the buffer's subject: extracted, the list sorted again when sorted on code or name, the
// base marked modified, the display refreshed, the buffer cleared. A pair (name, code) already
// there or a refused command: a beep and "SupConstCe_nom_est_déjà_dans_la_liste.10".
bool CreerMatiereDuTampon();

// The changes of the current subject's cells; each answers whether the subject changed and, when
// it did, has marked the base modified.
bool RenommerMatiereCourante(const std::string& texte);
bool ChangerCodeMatiereCourante(const std::string& texte);
bool ChangerLibelleLongMatiereCourante(const std::string& texte);

// A coefficient typed with "." or "," as its decimal separator, as the cells show it with the
// locale's: empty counts as 0; between 0 and 100 inclusive, in hundredths rounded to the nearest.
enum class LectureCoefficient { Correct, HorsBornes, MalForme };
LectureCoefficient LireCoefficientMatiere(const std::string& texte, int32_t& centiemes);
// The cell: coefficient / 100 with the locale's decimal separator, "-" for none.
std::string TexteCoefficientMatiere(int32_t centiemes);
// The entry's validation: the message "EcrMatiereCoeffCompris0Et100" or
// "SupImportErreurChampMalForme" and no change, else the command.
bool ChangerCoefficientMatiereCourante(const std::string& texte);
// The text the entry starts with: coefficient / 100 written with a full stop.
std::string TexteSaisieCoefficientMatiere(int32_t centiemes);

// The maxima pop-ups: per day, rows 0 to the slots of a day; per week, 0 to the week's hours.
int32_t NombreLignesMaxHeures(bool parJour);
std::string TexteLigneMaxHeures(bool parJour, int32_t ligne);
// The value a chosen row (from 0) stores: k slots, or k hours in slots.
int32_t ValeurLigneMaxHeures(bool parJour, int32_t ligne);
// The pop-up on the current subject's cell (through Ecran.ChoisirLigne); true when it changed.
bool ChoisirMaxHeuresMatiereCourante(bool parJour);
// The same pop-up for every subject of a selection (record numbers); true when they changed.
bool AffecterMaxHeuresMatieres(bool parJour, const std::vector<uint32_t>& matieres);

// Deletes the subjects of a selection that no course uses and that are not reserved, after one
// confirmation that says which are kept and whether contributions go with them; true when the
// user said Yes.
bool SupprimerMatieresAvecConfirmation(const std::vector<uint32_t>& matieres);

// The data row (from 1) of a subject, 0 when it is not shown; the subject of a data row.
int32_t LigneDeMatiere(uint32_t matiere);
uint32_t MatiereDeLigne(int32_t ligne);
// Type-ahead: the data row - 1 of the first extracted subject whose (name, code) is not before the
// typed name; the number of rows when none is.
int32_t ChercherLigneMatiere(const std::string& texte);
// "Matières : shown / all".
std::string TexteTitreListeMatieres();

}  // namespace velcor::ecrans
