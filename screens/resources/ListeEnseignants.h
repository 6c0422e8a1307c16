#pragma once
// What the teacher list has of its own on top of the resource list frame (ListeRessources.h): which
// columns it defines for the user's rights and its mode (list or presence weeks), what its own cells
// show (civility, first name, e-mail, whether a password is set, the service due, the category
// period totals) and their in-place edits (first name, e-mail, password, service due, civility).
//
// A teacher's password is never written on the screen: its cell, its hint and the printed lists
// show only whether one is set, and it is typed in an entry that hides what is typed.

#include <cstdint>
#include <string>
#include <string_view>

#include "screens/resources/EditionListes.h"

namespace velcor::ecrans {

// The presence-weeks presentation of the list (process-wide, off at start).
bool& ModePresenceEnseignants();

// Whether the teacher list defines a column, by its mode and the right to consult the teachers'
// occupation (the period hours, maximum hours, service due and occupation columns).
bool ColonneListeEnseignantsDefinie(std::string_view identifiant, bool modePresence, bool droitOccupation);

// What a teacher's password cell shows: a fixed mark when one is set, nothing otherwise.
std::string TexteMotDePasseEnseignant(const uint8_t* motDePasse);

// The text of a teacher column of this unit for the current teacher of the resource table; false
// for a column it does not draw. `droite`: right-aligned; `ombre`, `rouge` as the category cells;
// `vert`: the service exactly done (the difference column).
struct CelluleEnseignant {
  std::string Texte;
  bool Droite = false;
  bool Ombre = false;
  bool Rouge = false;
  bool Vert = false;
};
bool CelluleListeEnseignants(std::string_view identifiant, CelluleEnseignant& cellule);
// The columns CelluleListeEnseignants draws.
bool EstColonneListeEnseignants(std::string_view identifiant);

// The hint of a teacher column's title; empty without one.
std::string BulleColonneEnseignant(std::string_view identifiant);

// The in-place edits of the teacher list.
ResultatEdition EditerPrenomEnseignant(const ContexteEdition& c);
ResultatEdition EditerEmailEnseignant(const ContexteEdition& c);
ResultatEdition EditerMotDePasseEnseignant(const ContexteEdition& c);
ResultatEdition EditerApportEnseignant(const ContexteEdition& c);
ResultatEdition EditerCiviliteEnseignant(const ContexteEdition& c);
// The teacher list's routine of a column (its own edits and the category columns); none otherwise.
RoutineEdition RoutineEditionEnseignant(std::string_view identifiant);

}  // namespace velcor::ecrans
