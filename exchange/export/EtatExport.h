#pragma once
// The state of an export run that the export screen's row walks set and the values of the columns
// read: which row, sub-line, part, family and session is being written, the weeks of the current
// course line and the resource of its deployed line. One export runs at a time.

#include <cstdint>

#include "foundation/Domaine.h"

namespace velcor::echange {

struct TEtatExport {
  int32_t NumeroLigne = 0;    // the current main row (advanced by the courses' number column)
  int32_t RangSousLigne = 0;  // family, component, partition or deployed line rank
  int32_t RangPartie = 0;     // part or option within its partition (classes)
  int32_t RangFamille = 0;    // family rank (classes)
  int32_t NombreFamilles = 1;
  int32_t RangSeance = 0;
  int32_t NombreSeances = 0;
  int32_t NombreLignesCoursCourant = 0;
  TypeDomaineHebdomadaire SemainesCours;
  TypeDomaineHebdomadaire SemainesLigne;
  uint32_t PartitionCourante = 0;
  uint32_t RessourceLigne = 0;  // resource of the current deployed line (0 none)
  int32_t LignesServiceAExporter = 0;
  int32_t RangLigneService = 0;
  int32_t CompteurProgression = 0;
  // Whether the screen offers the per-session and deployed options for the run (the numbering
  // follows an option only while its box is enabled).
  bool DetaillerParSeancesActif = true;
  bool CoursDeployesActif = true;
  // Changes whenever the course line changes (another course, session or run), so that what was
  // gathered for the line is gathered again.
  uint64_t GenerationLigne = 0;
  // Changes whenever another course (or run) starts: what was read of the course's links is read again.
  uint64_t GenerationCours = 0;
  // While a run writes its rows, and the column being written: what a column made of a resource
  // may serve the column's next lines of the same course (the columns do not change in a run).
  bool EnCours = false;
  int32_t ColonneCourante = 0;
};

extern TEtatExport EtatExport;

// Back to the state before any run (a new line generation).
void ReinitialiserEtatExport();
// A new course line: what was gathered for the former one is dropped.
void NouvelleLigneExport();
// A new course: its links are read again, and a new line starts.
void NouveauCoursExport();

}  // namespace velcor::echange
