#pragma once
// The data area's "timetable" display mode of the courses and diplomas pages, until the zoom window
// takes it over: one timetable grid of the current resource's week (the resource table's current
// record when it is of the page's kinds, else the first such resource of the course selection),
// laid into the page's panel, entered among the shown grids while it shows.

#include <QWidget>
#include <cstdint>

class TGrilleZoom;

// The resource the view shows: a class or part for the diplomas page (`classes`), any resource but
// a group for the courses page; 0 when there is none.
uint32_t RessourceVueEmploiDuTemps(bool classes);
void AfficherVueEmploiDuTemps(QWidget* parent, uint32_t ressource);
void MasquerVueEmploiDuTemps();
void RafraichirVueEmploiDuTemps(uint32_t ressource);
void DimensionnerVueEmploiDuTemps();
// The view's grid while it shows; nullptr otherwise.
TGrilleZoom* GrilleVueEmploiDuTemps();
