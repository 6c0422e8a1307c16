#pragma once
// What sits between a grid row and the blocks drawn on it: the extent of a block (the contiguous
// slots of a row, within one day, that share courses), the detail resources a course block lists
// for each kind of information (teachers, groups, rooms, sites) as seen from the row's resource,
// and the captions and row kinds of the course informations.
//
// Row kinds: 0 none, 1 teacher, 2 grouping, 3 class, 4 class part, 5 room, 6 student.
// Detail kinds: 0 teachers, 1 groups (groupings, classes and class parts), 2 rooms, 3 sites.
// Detail resources are kept as their rank in the resource table's first sort order (kind, then
// display order), so that a walk of the set gives them in display order; sites as site numbers.

#include <cstdint>
#include <string>

#include "foundation/Domaine.h"
#include "foundation/EnsembleCardinaux.h"

class TOrzJourneeRessource;

inline constexpr uint8_t kGenreRangeeAucune = 0;
inline constexpr uint8_t kGenreRangeeEnseignant = 1;
inline constexpr uint8_t kGenreRangeeGroupe = 2;
inline constexpr uint8_t kGenreRangeeClasse = 3;
inline constexpr uint8_t kGenreRangeePartie = 4;
inline constexpr uint8_t kGenreRangeeSalle = 5;
inline constexpr uint8_t kGenreRangeeEleve = 6;

inline constexpr uint8_t kPrecisionEnseignants = 0;
inline constexpr uint8_t kPrecisionGroupes = 1;
inline constexpr uint8_t kPrecisionSalles = 2;
inline constexpr uint8_t kPrecisionSites = 3;

// The run of slots of the row around `creneau` (relative to the row's first slot) that hold courses
// in common, never across the start of a day: its first slot (relative), its courses (the set is
// emptied first) and its length (0 when the slot holds no course).
void EtendueBloc(const TOrzJourneeRessource& rangee, int32_t creneau, int32_t& premier, EnsembleCardinaux& cours,
                 int32_t& longueur);
// Whether some course of the slot is in the set.
bool PartageCours(const TOrzJourneeRessource& rangee, int32_t creneau, const EnsembleCardinaux& cours);
// Adds the slot's courses to the set.
void UnirCoursCreneau(const TOrzJourneeRessource& rangee, int32_t creneau, EnsembleCardinaux& cours);

class TPrecisionsDuCours {
 public:
  TPrecisionsDuCours();
  ~TPrecisionsDuCours();
  TPrecisionsDuCours(const TPrecisionsDuCours&) = delete;
  TPrecisionsDuCours& operator=(const TPrecisionsDuCours&) = delete;

  void Vider();
  void SupprimerA(int32_t position);
  void LireRessources(EnsembleCardinaux& ensemble) const;
  int32_t Nombre() const { return Ressources.Nombre; }
  // The n-th rank (from 1); 0 outside.
  uint32_t Nieme(int32_t n) const;
  // The record number of the n-th resource; 0 outside.
  uint32_t NiemeRessource(int32_t n) const;

  // For the current course: the resources of the detail kind whose links meet the weeks, as seen
  // from the row's resource (none: a class row), or from a student's class row.
  void Calculer(uint8_t precision, uint32_t ressourceRangee, const TypeDomaineHebdomadaire& semaines,
                uint32_t eleve);
  void CalculerPour(uint8_t precision, uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                    uint32_t ressourceRangee);
  void CalculerPourEleve(uint8_t precision, uint32_t eleve, const TypeDomaineHebdomadaire& semaines, uint32_t cours);

  EnsembleCardinaux Ressources;
};

// The caption of a course information (0 subject ... 7 site) for a row resource kind; other
// informations leave the text as it was.
void LibelleInformation(uint8_t genreRessource, uint8_t information, std::string& texte);
// 0 -> 1, 1 -> 2, 2 -> 3, 3 and 4 -> 4, 5 -> 5, anything else -> 0 (low 7 bits).
uint8_t GenreRangeeDeGenreRessource(uint8_t genreRessource);
