#pragma once
// What the course sheet shows, without widgets: the caption and the six information rows of the
// selection's description (protection, placement properties, site, period, hours, headcount), the
// number of selected courses as the sheet counts them, the width of its name column, the count
// written in a week cell of the resource week editor, the count column of a node, and the marks a
// diagnostic puts on the subject and resource rows while a block is dragged. `EcrFicheCours` paints
// what this computes.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Couleurs.h"

struct TDescriptionCours;
struct TNoeudRessource;

inline constexpr velcor::platform::TColor kCouleurInfosProtegees = 0x400080;

struct TInfosFicheCours {
  std::string Titre;
  std::string Protection;
  std::string ProprietesPlacement;
  std::string Site;
  std::string Periode;
  std::string Heures;
  std::string Effectif;
  velcor::platform::TColor CouleurInfos = velcor::platform::clHighlight;
};

// The courses of the description as the sheet counts them: 1 for each course that is not a whole
// split course; a whole course counts its fractions in the period and visible, and nothing when its
// fractions are described apart.
int32_t CompterCoursDescription(const TDescriptionCours* description);
// Fills the caption and the rows from the description. With no course, the caption says so and the
// rows keep their texts; the site row is filled only while site management is active.
void RemplirInfosFicheCours(const TDescriptionCours* description, TInfosFicheCours& infos);

// The name column: the widest text + 8 (+ 15 for a room), never below 100 nor above 300.
int32_t LargeurNomsFicheCours(const std::vector<std::pair<int32_t, bool>>& largeursEtSalles);
// A week cell of the resource week editor with several resources: empty outside the editable weeks,
// the count, "+" above 99.
std::string TexteCompteSemaine(int32_t compte, bool editable);
// The count column of a node: with several courses (or a whole split course) the node's count; with
// one simple course "G" for a room standing for several rooms, else nothing.
std::string TexteNombreNoeud(const TDescriptionCours* description, const TNoeudRessource* noeud);

// The marks of a row under a diagnostic, from the mask of its reasons (bit n = reason n).
struct TMarquesDiagnostic {
  bool NomRouge = false;
  // 2 locked ("CADENAS"), 3 soft-locked ("CADENASSOUPLE"), 4 protected ("PROTEGE"), 0 none.
  uint8_t ImageGauche = 0;
  // The right-hand pictures as (first reason of the picture, pixels from the right edge).
  std::vector<std::pair<uint8_t, int32_t>> ImagesDroite;
  bool AvecCouleur = false;
  velcor::platform::TColor Couleur = 0;
};
// A resource row: the name in red for reasons 1 to 4, the left picture and the right-hand pictures
// only when the place is not possible, the colour of reason 8 (unavailability) else 10 (wish), shown
// when the place is not possible or the colour is the wish's.
TMarquesDiagnostic MarquesRessourceFiche(int32_t masque, bool placePossible);
// The subject row: red for reasons 11 to 13 when the place is not possible, the colour of reason 7
// else 9, the holiday picture ("DIAGNOSTICF", 70 from the right) when tolerated weeks remain.
TMarquesDiagnostic MarquesMatiereFiche(int32_t masque, bool placePossible, bool semainesTolerees);
