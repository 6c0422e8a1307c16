#pragma once
// The occurrences of a printed course block in the older path: the course split by the weeks each
// of its resources attends, so that the block can name, for each part of its weeks, the teachers,
// classes, rooms and sites of those weeks; their merging into one, and their numbering in the
// overflow list when the block's text cannot fit (or marking as crowded when the block's group is
// above `MaxCoursSuperposes`).

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "foundation/Domaine.h"

namespace velcor::rapports::ancien {

// Teachers, classes (groupings, diplomas, tutorial groups, options), rooms and sites.
struct TGroupeRessources {
  std::set<uint32_t> Enseignants, Classes, Salles, Sites;
  void Unir(const TGroupeRessources& autre);
  bool operator==(const TGroupeRessources&) const = default;
};

struct TOccurrence {
  int32_t Place = 0;
  int32_t PremiereSemaine = 0;
  int32_t Renvoi = 0;
  int32_t Matiere = 0;
  int32_t Ponderation = 0;
  int32_t Typologie = 0;
  int32_t Memo = 0;
  uint32_t Cours = 0;
  bool Encombre = false;
  TGroupeRessources Ressources;
  TypeDomaineHebdomadaire Semaines;
};

// Options of the print settings, set by the drivers: parts of a course shown in its blocks.
inline bool SansOptions = false;
inline bool SansTD = false;
inline bool SansSalles = false;
inline bool MasquerPonderation = false;
inline bool MasquerTypologie = false;
inline bool MasquerMemo = false;
inline bool SemainesDansBlocs = true;

// A link of a course: the resource, its kind and the weeks it attends.
struct TLienCours {
  uint32_t Ressource = 0;
  int32_t Genre = -1;
  TypeDomaineHebdomadaire Semaines;
};
// The course's links in the order of the links' course index (kind, then resource).
std::vector<TLienCours> LiensDuCours(uint32_t cours);

// The block's occurrences in record order.
inline std::vector<TOccurrence> TableOccurrences;
// The overflow counter of the page (reset by the drivers).
inline int32_t CompteurRenvois = 0;

// The overflow list of a page: the occurrences referred to by number.
inline std::vector<TOccurrence> TableRenvois;

void CreerTableOccurrences();
void LibererTableOccurrences();
void CreerTableRenvois();
void LibererTableRenvois();
// Fills the occurrences of the course for the printed resource (each of the printed student's
// diplomas, parts and options in turn): the weeks it attends the course, split by the weeks each of
// the course's resources shown with it attends, cut into runs of weeks with `SemainesDansBlocs`.
void PreparerOccurrences(uint32_t cours);
// Whether a resource of the kind is left out of the blocks of the printed kind.
bool RessourceExclueDesBlocs(uint32_t ressource, int32_t genre);
// Cuts the weeks of every occurrence that is not one of the printed resource's calendar periods
// into runs, one occurrence a run.
void CouperEnPeriodes();
// Every numbered occurrence copied into the overflow list, its weeks emptied when they equal W.
void CopierRenvois(const TypeDomaineHebdomadaire& semaines);
// All numbered occurrences as one overflow record, their groups united.
void RegrouperRenvois();
// The positions of the occurrences in key order: first week, then classes, teachers, rooms and sites
// (a set before another with more elements, then element by element).
std::vector<std::size_t> OrdreOccurrences();
// Splits the occurrences present by the weeks W a resource attends, with that resource's groups: the
// part of each occurrence within W gets them, the rest keeps the old groups in runs of weeks; what of
// W no occurrence held becomes a new occurrence from `modele` with the resource's groups.
void SeparerOccurrences(TypeDomaineHebdomadaire semaines, const TGroupeRessources& ressources, const TOccurrence& modele);
// All occurrences merged into the first (key order), their groups united.
void FusionnerOccurrences();
// From the occurrence at that key position on: crowded when the group holds more than
// `MaxCoursSuperposes` courses, else numbered with the next overflow number.
void NumeroterRenvois(std::size_t positionCle, int32_t coursDuGroupe);
// The head of a legend entry: "(" n ")" then "  : " below 10, " : " from 10.
std::string TexteRenvoi(int32_t reference);

}  // namespace velcor::rapports::ancien
