#pragma once
// The teaching team of diplomas, TD, options or rooms: one row per teacher who teaches their courses
// (or per teacher and subject), with the minutes he teaches there over the weeks asked. The rows
// are kept in memory only, in the order of the teachers' names, and shared by the screens that show
// or print a teaching team; each build replaces them.
//
// A course taught by two teachers counts in full for each. With the linked resources (a class with
// its TD and options), a course that several of them share counts once per teacher (and subject)
// and week, not once per resource that meets it.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Domaine.h"
#include "foundation/EnsembleCardinaux.h"

namespace velcor::ecrans {

// A row of the teaching team.
struct TAffichageIntervenant {
  int32_t CValeurTri1 = 0;          // the teacher's rank in the resources' name index
  uint32_t CNumeroProfesseur = 0;   // the teacher (resource record)
  uint32_t CNumeroMatiere = 0;      // the subject (per teacher: the subject of the first course met)
  uint32_t CDuree = 0;              // minutes
};

void CreerEquipePedagogique();
void LibererEquipePedagogique();
// The number of rows (0 without a table).
int32_t ArticlesEquipePedagogique();
// Row `rang` (from 1) in the teachers' name order; nullptr outside.
const TAffichageIntervenant* LigneEquipePedagogique(int32_t rang);

// Builds the table again from resources given as record numbers, a sorted set of them, or list rows
// (relations, whose resource is their second one): every resource that exists adds its team. The
// resource and relation tables keep their current records.
void ConstruireEquipePedagogique(const std::vector<uint32_t>& ressources, bool avecLiees,
                                 const TypeDomaineHebdomadaire& semaines, bool parMatiere);
void ConstruireEquipePedagogique(const EnsembleCardinaux& ressources, bool avecLiees,
                                 const TypeDomaineHebdomadaire& semaines, bool parMatiere);
void ConstruireEquipePedagogiqueRelations(const EnsembleCardinaux& relations, bool avecLiees,
                                          const TypeDomaineHebdomadaire& semaines, bool parMatiere);
// Adds the team of the current resource: itself alone, or with `avecLiees` a TD's or option's whole
// class, or the resource with what is linked to it.
void AjouterEquipeRessource(bool avecLiees, const TypeDomaineHebdomadaire& semaines, bool parMatiere);
// The row of a teacher (and subject in per-subject mode); nullptr when none.
const TAffichageIntervenant* ChercherLigneEquipe(bool parMatiere, uint32_t professeur, uint32_t matiere);
// The row's time: hours, "h", two-digit minutes ("12h05").
std::string TexteDureeIntervenant(const TAffichageIntervenant& ligne);

}  // namespace velcor::ecrans
