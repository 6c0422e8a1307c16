#pragma once
// The values of exported columns: one column routine per exportable field of the catalogue,
// reading the current records that the export screen's row walks positioned and the run state
// (EtatExport), and the shared rules behind them: right alignment in fixed-width text, durations,
// numbering, family texts, full names of class parts, a course's resources, dates and hours.
// Every routine leaves the tables whose position the row walk depends on as it found them.
// The unit's start installs the routines into the catalogue (InstallerValeurExport).

#include <cstdint>
#include <string>
#include <vector>

#include "exchange/VclImportExport.h"
#include "data/tables/Ressources.h"
#include "foundation/Domaine.h"

namespace velcor::echange {

// Right-aligned in `largeur` characters (blanks on the left, a longer text kept whole) when the
// format is fixed-width text; as it is otherwise.
std::string AlignerADroite(const std::string& texte, int32_t largeur);

// The value in decimal, padded on the left with `remplissage` to `largeur`, except in separated
// text when `toujours` is false.
std::string CompleterNombre(int32_t valeur, int32_t largeur, char remplissage, bool toujours);
// NumeroLigne, then "." and the session (2 digits), the sub-line, the part and the family (3 each)
// when asked.
std::string TexteNumeroLigne(bool seance, bool sousLigne, bool partie, bool famille);

// A duration in seconds: hours ":" minutes, or with DureesEnDecimal hours "," truncated hundredths;
// the hours through the digit mask; "-" before a negative one.
std::string TexteDureeSecondes(int64_t secondes, const std::string& masqueHeures);

// The family column of an element kind (0 subjects, 1 teachers, 2 classes, 3 students, 4 rooms):
// "<family>sub-family", the family of the rank given when every family is exported, else the one
// shown; empty when the kind has no family.
std::string TexteFamilleElement(uint8_t genre, int32_t rangFamille);

// The current resource's code, name, or code and name, with its class and partition in front for a
// part or option: "<3A><Groupes>TD1", "<3A>TD1" without a partition name.
std::string CodeCompletPartie();
std::string NomCompletPartie();
std::string CodeNomCompletPartie();
// The current resource as a class list writes it (one blank when nothing is written).
std::string TexteNomRessourceClasse(bool code, bool nom, bool complet);

// The classes of the current course over the weeks: its groupings, or when it has none its
// classes, parts and options; the identifiers likewise.
std::string TexteClassesCours(const TypeDomaineHebdomadaire& semaines, bool code, bool nom, bool complet);
std::string TexteIdentClassesCours(const TypeDomaineHebdomadaire& semaines);

// The resources of a kind of the current course over the line's weeks (SemainesLigne), in the
// order the course's walk gives them, gathered once per line: every cell of the line and the
// count of deployed lines read the same list.
const std::vector<uint32_t>& RessourcesDeLaLigneCours(TypeGenreRessource genre);

// The value routine of a field of a data type (none when it has none).
TRoutineColonne RoutineValeurExport(int32_t donnee, int32_t numero);

// The unit's start: every routine into the catalogue's table.
void InstallerValeursExport();

}  // namespace velcor::echange
