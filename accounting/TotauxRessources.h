#pragma once
// The hour totals of the resources, cached in the resource records in memory (never sent): the
// minutes of a teacher or a class over the period shown and over the year, a teacher's weighted
// minutes, a room's occupancy rate and a room group's peak of simultaneous courses. A teacher's
// courses also feed the sub-family accumulation of the apprenticeship-centre accounting.
//
// The period is the working weeks of the main window's week bar (`SemainesPeriode`). A course's
// weekly minutes are its slots x 60 / slots per hour; a weighting coefficient counts 36000 as one
// hour (MulDiv, halves away from zero).

#include <cstdint>

#include "foundation/Domaine.h"
#include "accounting/TableauxValeurs.h"

// The occupancy settings: the room rate against every place of the period (true) or the places left
// once the room's unavailabilities are removed; the occupancy screen shows rates or hour volumes;
// only the courses of the extraction count on the occupancy screen; public holidays count as ordinary
// days; courses without a place count. The user configuration gives them after each read or reset.
struct ReglagesOccupationType {
  bool OccupationTotale = true;
  bool AffichageTauxOccupation = true;
  bool OccupationCoursExtraits = false;
  bool OccupationJoursFeries = false;
  bool OccupationCoursNonPlaces = false;
};
extern ReglagesOccupationType ReglagesOccupation;

// Whether the teacher, class and room lists must sort again (set when a total of theirs changed).
struct RetrisListesType {
  bool Enseignants = false;
  bool Classes = false;
  bool Salles = false;
};
extern RetrisListesType RetrisListes;

// The totals of every resource, in record order.
void CalculerTotauxRessources();
// The totals of the current resource (the routine of the resources' update queue).
void CalculerTotauxRessourceCourante();

// Minutes of the current course over the weeks: its placed weeks for a placed course; for a course
// without a place, the wanted weeks' minutes spread over its week domain (the first weeks of the
// domain carrying the remainder's extra minute). Nothing for an unplaced course unless counted.
int32_t DureeCoursSurSemaines(const TypeDomaineHebdomadaire& semaines, bool nonPlaces);
// The current course's weighted (1) and T2-weighted (2) minutes by week and by month over the weeks.
void CalculerValeursHebdoMensuellesCours(const TypeDomaineHebdomadaire& semaines, TFixedArrayOfValeurHebdomadaire& h1,
                                         TFixedArrayOfValeurHebdomadaire& h2, TFixedArrayOfValeurMensuelle& m1,
                                         TFixedArrayOfValeurMensuelle& m2);
void AjouterSemainesAuxMois(TFixedArrayOfValeurMensuelle& mois, int32_t valeur, const TypeDomaineHebdomadaire& semaines,
                            bool sansPlace, int32_t jour, TDateTime premiereDate);
// The highest number of rooms of the current room group in use at once over the period's weeks.
int32_t PicOccupationGroupeDeSalles();
// The occupancy rate of the current room for P minutes over the period.
int32_t TauxOccupationSalle(int32_t minutesPeriode);
