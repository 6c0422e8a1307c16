#pragma once
// The plain operations the grid prints share: the mapping from kinds of data to the resource
// kinds under which print settings are kept, the months of the school year (month 1 is the month
// of the base's first day, month 13 the same month a year later, ending the day before the first
// day), and the message that lists the options a layout change suspends.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/Domaine.h"

namespace velcor::rapports {

// Kinds of data of the main window: 3 teachers, 4 diplomas, 5 students, 6 groupings, 7 rooms, 8 the
// current course's resource. Answers 2, 6, 1, 5 for 4 to 7, the current resource's kind for 8, 0
// otherwise.
int32_t GenreImpressionDeGenreDonnees(int32_t genreDonnees);
// 1 to 5 unchanged, anything else 0.
int32_t GenreImpressionDeGenreRessource(int32_t genre);
int32_t GenreGrilleDeGenreRessource(int32_t genre);

// Month n's year and calendar month, its last day (for n = 13 the day before the base's first day,
// 0 when that day is a 1st) and its first day (1, except the base's first day for n = 1).
void BornesMois(int32_t n, int32_t& annee, int32_t& mois, int32_t& dernierJour, int32_t& jour);
void AnneeEtMoisDuMois(int32_t n, int32_t& annee, int32_t& mois);
// The weeks from the first to the last week of month n (1 to 13), between 1 and 52; empty for any
// other n.
void DomaineDuMois(int32_t n, TypeDomaineHebdomadaire& semaines);

// The text of the message: the first line, then one line per bit set ("  - " and its text), lines
// separated by CR LF; empty for 0.
std::string TexteOptionsIncompatibles(uint8_t bits);
// Shows it as an information with its title; nothing for 0.
void SignalerOptionsIncompatibles(uint8_t bits);

// For each resource of the list (record numbers) that still exists, its courses whose weeks and
// links meet the week set, the course table positioned on each; the walk stops when the routine
// answers true (the answer then). The positions of the resource and course tables are restored.
bool ParcourirCoursRessources(const std::vector<uint32_t>& ressources, const TypeDomaineHebdomadaire& semaines,
                              const std::function<bool()>& routine);
// A grid of a print: the relation entry (its rank in the resource relations' display order), the
// resource heading the grid and the resources whose courses it shows.
struct TypeRessourcesGrille {
  int32_t Entree = 0;
  uint32_t Ressource = 0;
  std::vector<uint32_t> Ressources;
};
// Inserts, sorted and once, the rank of the resource's own relation entry; nothing when it has none.
void AjouterEntreeRessource(uint32_t ressource, std::vector<int32_t>& entrees);
// The relation entries of every resource of the kind (0 to 5).
std::vector<int32_t> EntreesDuGenre(uint8_t genre);
// From the current resource, appends the resources whose courses its grid shows by the course
// filter (a set of TypeOptionFiltreCours), the components of a grouping gathered again in turn;
// duplicates removed, first occurrences kept.
void AjouterRessourcesFiltrees(std::vector<uint32_t>& liste, uint16_t filtre);
// One grid per entry, or with impRegrouperRessourcesMemeDiplome one per diploma of the entries.
std::vector<TypeRessourcesGrille> RessourcesParGrille(const std::vector<int32_t>& entrees, uint16_t filtre);

// Appends, sorted and once, the relation entries of the resources a print of that kind of data
// covers by the choice (0 the extraction with its linked resources, 1 all, 2 all with the parts of
// diplomas and the components of groupings, 3 the selection of the current list); for students
// (kind 5) their record numbers instead: 0 the visible and marked ones, 1 and 2 the visible ones,
// 3 the selection as it stands. Kind 8: the current resource. The tables' positions are kept.
void RemplirIndicesRessourcesAImprimer(int32_t choix, int32_t genreDonnees, std::vector<int32_t>& liste);
// The resources of the current student (classes, parts and options) holding a course in the
// weeks, once each.
std::vector<uint32_t> RessourcesEleveAvecCours(const TypeDomaineHebdomadaire& semaines);

// Removes from relation entries the teachers without an e-mail address (`sansAdresse`) or those with
// one; an address of blanks is none. Entries of other kinds stay.
void FiltrerEnseignantsParEmail(std::vector<int32_t>& entrees, bool sansAdresse);
// The same for students (record numbers) by their own address.
void FiltrerElevesParEmail(std::vector<uint32_t>& eleves, bool sansAdresse);
// When the weeks are one of the periods of the resource's calendar, its name (true); else empty.
bool NomPeriodeCalendrierDuDomaine(const TypeDomaineHebdomadaire& semaines, uint32_t ressource, std::string& texte);
// The texts of the periods of the resource's calendar ("name : dates"), appended.
void ListerPeriodesCalendrier(uint32_t ressource, std::vector<std::string>& lignes);
// For a grouping, the names of its components joined by ", "; empty otherwise.
std::string TexteComposantesRegroupement(uint32_t ressource);

// True when the subject is marked off the prints or does not exist; its table's record unchanged.
bool MatiereHorsImpression(uint32_t matiere);

}  // namespace velcor::rapports
