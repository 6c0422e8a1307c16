#pragma once
// The displaced-by relation of an automatic placement run: which course displaced which. Created at
// the start of each run; a course keeps only its latest displacer; the relation follows a course
// whose record is replaced by another (compaction, splitting). Every operation does nothing while no
// run has created the table.

#include <cstdint>

struct TypeDeplacement {
  uint32_t IdCours;      // the displaced course
  uint32_t IdDeplaceur;  // the course that displaced it
};

inline constexpr int32_t kIndexDeplacementCours = 1;      // (IdCours, IdDeplaceur), unique
inline constexpr int32_t kIndexDeplacementDeplaceur = 2;  // (IdDeplaceur, IdCours)

extern TypeDeplacement* TableDeplacements;

void CreerTableDeplacements();
void LibererTableDeplacements();
// The current course was displaced by the course of that id (its previous displacer forgotten).
void EnregistrerDeplacement(uint32_t idDeplaceur);
// Calls the routine with each displacer of the current course made current (each course the
// current course displaced); stops at the first true answer, which it returns. The course
// table's position is kept; the routine may delete the relation record it is called for.
using RoutineDeplacement = bool (*)(void* donnee);
bool ParcourirDeplaceurs(RoutineDeplacement routine, void* donnee);
bool ParcourirDeplaces(RoutineDeplacement routine, void* donnee);
// Every pair naming the old course names the new one; a pair that would then exist twice is deleted.
void RenommerCoursDeplacements(uint32_t ancienCours, uint32_t nouveauCours);

void FinaliserModuleDeplacements();
