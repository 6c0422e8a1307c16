#pragma once
// What a change typed in the main window's week bar does: entering a row remembers its value,
// leaving it applies the change to what the row stands for — the period of work (the selection is
// kept aside while the period is empty and brought back afterwards), the week domain or the placed
// weeks of the selected courses, or their number of lessons — through the period change of a list
// of courses, after the dry run of each course and the user's confirmation. The question tells what
// the change will do to the courses: its effect flags gather those of every course changed. Also
// the calendar list of week-set panels: its items drawn by calendar name, a chosen calendar giving
// the panel its five presets.

#include <QRect>
#include <cstdint>
#include <string>

#include "controls/ObjetDomaine.h"
#include "foundation/Crochet.h"
#include "foundation/Domaine.h"
#include "screens/courses/ModificationPeriodeCours.h"

class QPainter;
struct TNoeudRessource;

namespace velcor::ecrans {

// Effect flags of a week change (bits).
inline constexpr uint8_t kEffetUneSeanceNonPlacee = 0x01, kEffetSeancesNonPlacees = 0x02,
                         kEffetUneSeancePlacee = 0x04, kEffetSeancesPlacees = 0x08,
                         kEffetUneSeanceFeriee = 0x10, kEffetSeancesFeriees = 0x20;

// The question asked before a week change, built from the effect flags (keys looked up).
std::string TexteQuestionSemaines(uint8_t effets, bool remplacer, bool avecPlace);

// Checks each course of `liste` (refused ones move to `refuses`), then asks the question. False
// when no course is left or the user answers No. `effets` receives the flags, gathered over every
// course kept (not only the last one read).
bool ConfirmerModificationSemaines(ModificationPeriode& m, TListeCours& liste, TListeCours& refuses,
                                   uint8_t* effets = nullptr);

// The kinds of the week bar's editors: 1 the period of work, 2 the week domain, 3 the placed weeks,
// 4 a resource's presence weeks; 0 none.
int GenreEditeurSemaines(int editeur);
void EntrerEditeurSemaines(controls::TObjetDomaine* panel, int editeur);
void QuitterEditeurSemaines(controls::TObjetDomaine* panel);
bool AppliquerEditeurSemaines(bool nombre, int genre, controls::TObjetDomaine* panel, controls::TCustomDomaine* editeur,
                              controls::TCustomDomaine* autre);
// The week domain (kind 2), the placed weeks (kind 3) or the number of lessons of the selected courses.
bool AppliquerSemainesAuxCours(bool nombre, int genre, controls::TObjetDomaine* panel,
                               controls::TCustomDomaine* editeur, controls::TCustomDomaine* autre);
// The presence weeks of the resource chosen in the course sheet (one node only; several: nothing to
// do) for the selected courses, from the bar's resource row; and the same for a given node of the
// selection's description.
bool AppliquerPresenceRessource(controls::TCustomDomaine* editeur);
bool AppliquerPresenceNoeud(TNoeudRessource* noeud, const TypeDomaineHebdomadaire& valeur,
                            const TypeDomaineHebdomadaire& editables, const TypeDomaineHebdomadaire& hachurees);
// Refuses the courses the user may not give or take the resource in; asks whether to go on (the
// resource's availability at the courses' places first). True for Yes.
bool VerifierPresenceRessource(uint32_t ressource, ModificationRessource& m, TListeCours& liste, TListeCours& refuses);
// The period of work becomes `semaines`.
void AppliquerSemainesPeriode(const TypeDomaineHebdomadaire& semaines);
// The information shown when a typed number of lessons is refused.
void SignalerNombreSeancesInvalide(controls::TObjetDomaine* panel, int editeur);

// Calendar lists: item `index` ("Défaut" for 0, else the calendar's name) and a chosen calendar.
void DessinerCalendrierCombo(QPainter& p, int index, const QRect& r);
void AppliquerCalendrierAuDomaine(controls::TObjetDomaine* panel, int index);
// A period editor set up for the base's year: its first day the base's first date (kept when the
// base has none or it does not read as a date), the calendar list drawn and applied by the two
// routines above with one item a calendar, the user's week numbering, and the calendar chosen in
// the main window's week bar selected and applied.
void PreparerCalendriersDomaine(controls::TObjetDomaine* panel);

// With one course selected, the week bar takes the calendar of the course's first class or class
// part that has one, unless its calendar already is one of theirs. True when it changed.
bool SuivreCalendrierSelection();

// Fills the main window's week-bar hooks with these services; empties them.
void InstallerDomaineCours();
void RetirerDomaineCours();

}  // namespace velcor::ecrans
