#pragma once
// The period of work: the weeks the user works on. Every course carries an in-period flag
// (`DansPeriode`): the lists show only courses with the flag set and the automatic placement treats
// only them. `SemainesConsiderees` is the period minus the base's locked weeks, set whenever the
// period is.

#include "foundation/Domaine.h"

extern TypeDomaineHebdomadaire SemainesPeriode;
extern TypeDomaineHebdomadaire SemainesConsiderees;
// The course list's option "show every fraction" (a fraction then takes its whole course's flag).
extern bool AfficherTousLesFils;

// Sets the period weeks and the weeks considered.
void DefinirSemainesPeriode(const TypeDomaineHebdomadaire& semaines);
// The weeks minus the locked weeks meet the weeks considered.
bool SemainesDansPeriode(const TypeDomaineHebdomadaire& semaines);
// The flag of the current course's buffer (no rewrite).
void CalculerDansPeriodeCoursCourant();
// Writes the flag of the current course (the given value, or computed from its weeks when
// `avecValeur` is false) and rewrites the course.
void EcrireDansPeriode(bool avecValeur, uint8_t valeur = 0);
// The flag of the current course's whole course (or of the course) and of every fraction.
void RecalculerDansPeriodeCours();
