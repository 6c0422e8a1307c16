#pragma once
// The shape and titles every week grid takes (`InitialiserTitresGrille`), and what is done to all the
// timetable grids shown at a time: hide their templates, redraw one course, rebuild their rows,
// repaint them, and follow a batch of changes sent by the server. The windows that host timetable
// grids (the zoom window, the plannings) enter their grids here while they are shown.
//
// A batch: the data channel calls `DebutLotModifications` when the server opens one and
// `FinLotModifications` when it closes it; in between, the course table notes every course the
// orders change (`CoursARedessiner`) and has the grids erase it before the change; at the end each
// changed course still present is drawn again on every shown grid and its derived data updated.

#include <cstdint>
#include <vector>

#include "foundation/Domaine.h"

namespace velcor::controls {
class TCustomGrille;
}
class TGrilleZoom;

// Shape and titles of a week grid for the weeks shown; `zoom` for the zoom window's titles. Nothing
// before the hour labels exist (no base).
void InitialiserTitresGrille(velcor::controls::TCustomGrille& grille, const TypeDomaineHebdomadaire& semaines,
                             bool zoom);
// Gives back the grid cursors `InitialiserTitresGrille` took.
void RelacherCurseursGrille(velcor::controls::TCustomGrille& grille);

// The timetable grids shown, in the order they were entered.
void InscrireGrilleAffichee(TGrilleZoom* grille);
void DesinscrireGrilleAffichee(TGrilleZoom* grille);
const std::vector<TGrilleZoom*>& GrillesAffichees();

void RafraichirGrillesAffichees();
// On every shown grid, for the course (a whole split course: each fraction): hide its blocks, make
// every row add it (present) or take it off, show its blocks again.
void RafraichirCoursDansGrilles(uint32_t cours, bool present);
void ReconstruireGrillesAffichees();
void RepeindreGrillesAffichees();

void DebutLotModifications();
void FinLotModifications();
