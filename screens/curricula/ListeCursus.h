#pragma once
// What the curriculum list does without a window: its cells' texts and colours, its title, the
// creation of a curriculum from the creation row, the name and code entries with their refusal, the
// deletion of a selection (refused for the curricula a class follows) and the copy of a selection
// with its contributions and modules. The list window (EcrListeCursus) shows the rows of the list
// table and calls these; the in-place entries and beeps go through `Ecran` (EditionListes.h) and
// the messages through the message box, so a test drives them as a user would.
//
// The copy looks for a free name, "Copie de " + name, then "Copie de " + name + " (2)", " (3)"...;
// a candidate longer than 30 characters is the name itself with its end replaced by the suffix
// (" (2)" over the last four characters of a 30-character name). A candidate is tried only when no
// curriculum already has that name, at most kEssaisNomCopieCursus of them; when the creation is
// refused for another reason (right, server) the search stops there. The curricula that could not
// be copied are named in one message at the end.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/tables/CursusModules.h"

namespace velcor::ecrans {

inline constexpr int32_t kEssaisNomCopieCursus = 100;

// The cell texts of a curriculum by column identifier ("ColModuleCode", "ColModuleLibelle",
// "ColModuleFamille", "ColModuleDuree"); the duration is the curriculum's total.
std::string TexteCelluleCursus(uint32_t cursus, const std::string& colonne);
// The name is drawn in red when the curriculum has neither a module nor a contribution of its own.
bool CursusSansContenu(uint32_t cursus);
// "Cursus : shown and extracted / shown".
std::string TexteTitreListeCursus();

// The creation row's name: trailing blanks removed; empty, nothing. Creates the curriculum (empty
// code), marks the base modified and answers its record number; refused, a beep and
// "SupConstCe_nom_est_déjà_dans_la_liste.10", 0.
uint32_t CreerCursusDeLaListe(const std::string& texte);
// The name and code entries of a curriculum: the trimmed text to the setter; refused, a beep and the
// same message. True when the curriculum changed.
bool RenommerCursus(uint32_t cursus, const std::string& texte);
bool ChangerCodeCursus(uint32_t cursus, const std::string& texte);

// The candidate name of attempt n (0 first) for a copy of a curriculum named `nom`.
std::string NomCopieCursus(const std::string& prefixe, const std::string& nom, int32_t essai);
// Whether a curriculum or module of the table (walked by `parcourir`) has that name, case ignored.
bool LibellePris(TypeCursus* const& table, const std::function<bool(const std::function<bool(void*)>&, void*)>& parcourir,
                 const std::string& nom);
// The copy's free name: the candidates of the attempts in turn, a name `pris` says is taken skipped,
// the first free one given to `creer` (the record made, 0 refused), a refusal ending the search: no
// other name would do. At most kEssaisNomCopieCursus candidates. The record made, 0 when none.
uint32_t CreerCopieSousNomLibre(const std::string& prefixe, const std::string& nom,
                                const std::function<bool(const std::string&)>& pris,
                                const std::function<uint32_t(const std::string&)>& creer);
// The text of `cle` followed by the names, separated by commas, in one message; nothing for none.
void SignalerCopiesImpossibles(const char* cle, const std::vector<std::string>& noms);
// Copies each curriculum (ascending numbers) with its own contributions and its modules; answers the
// new curricula's record numbers. Those that could not be copied are reported once.
std::vector<uint32_t> DupliquerCursus(std::vector<uint32_t> cursus);

}  // namespace velcor::ecrans
