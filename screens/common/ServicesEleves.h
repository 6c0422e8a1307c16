#pragma once
// What the student screens share: the two forms of a student's name, the texts listing his classes,
// parts, options and groups, the deletion of selected students with its question, and switching the
// management by students off. Every text routine reads the students table's current record and
// leaves the tables where they were.

#include <cstdint>
#include <string>

#include "foundation/EnsembleCardinaux.h"

namespace velcor::ecrans {

// "DUPONT Jean-Marc": the surname with a to z in capitals, a blank and the first names up to the
// first blank found at position 3 or later, each first letter and each letter after a hyphen in
// capitals, the other letters a to z in lower case (accented letters keep their case).
std::string NomEtPrenom(const std::string& nom, const std::string& prenoms);
// "DUPONT Jean-Marc Louis": the same over all the first names, with a capital after a blank too.
std::string NomEtPrenoms(const std::string& nom, const std::string& prenoms);
std::string NomEtPrenomEleveCourant();
std::string NomEtPrenomsEleveCourant();

// The student's classes in name order (case and accents aside), joined by ", ".
std::string ListeClassesEleveCourant();
// The labels of his parts or options, in membership order: joined by ", " with the partition
// prefix the class list shows, or one per line (CR LF) without it.
std::string ListePartiesEleveCourant();
std::string ListeOptionsEleveCourant();
std::string ListePartiesEleveCourantEnLignes();
std::string ListeOptionsEleveCourantEnLignes();
// The groups holding one of his classes, parts or options, once each, by name, joined by ", ".
std::string ListeGroupesEleveCourant();
std::string EmailEleveCourant();

// Positions the students table on the n-th (from 1) student of the students kind's remembered
// selection, taken in name order (surname, first names, birth date). False, the table where it was,
// when the selection holds fewer than n students.
bool AllerAEleveSelectionne(int32_t n);

// Asks "Voulez-vous supprimer l'élève sélectionné ?" (or the plural) and on Yes deletes the set
// (one command connected). False without asking for an empty set, and on No.
bool SupprimerElevesAvecConfirmation(const EnsembleCardinaux& eleves);
// The students page's deletion: the question on the students kind's remembered selection; when
// done, the base is marked modified and the list refreshed.
bool SupprimerElevesSelectionnes();

// Management by students just switched off while students exist: asks whether to give it up, with a
// box to delete every student (asked again). Kept students keep their memberships, and their
// compulsory part links become optional. False when the user answered anything but Yes.
bool AbandonnerGestionEleves();

// Fills the hooks the shell leaves to the student screens.
void InstallerServicesEleves();

}  // namespace velcor::ecrans
