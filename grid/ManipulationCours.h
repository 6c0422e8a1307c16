#pragma once
// Whether, and on which weeks, the current course may go to a place of the grid, and the question
// put to the user before it goes there. `TManipulationCours::VerifierPlacement` answers an outcome:
//   0 the course may go there on the weeks given back (never an empty set: no week left is refused
//     with outcome 3),
//   1 every week is taken by a course locked at its place, soft-locked or in limited access,
//   2 not enough free rooms of a room group,
//   3 the course's weeks lie outside the weeks worked on (or none is left to place),
//   4 the course's weeks are all locked weeks of the base.
// The text of the confirmation is built from translated pieces joined by single spaces.

#include <cstdint>
#include <string>

#include "foundation/Domaine.h"

inline constexpr uint8_t kPlacementPossible = 0;
inline constexpr uint8_t kPlacementCoursVerrouilles = 1;
inline constexpr uint8_t kPlacementSallesInsuffisantes = 2;
inline constexpr uint8_t kPlacementHorsFiltre = 3;
inline constexpr uint8_t kPlacementSemainesVerrouillees = 4;

// The reason-code masks (bit n: code n) of the three classes the grid tells apart at a place.
// Occupation and the like: every code but 0, 7, 9 to 13 and 15 to 17.
inline constexpr int32_t kMasqueMotifsOccupation = 0x00FFFFFE & ~((1 << 7) | (0x1F << 9) | (0x7 << 15));
inline constexpr int32_t kMasqueMotifFerie = 1 << 15;
inline constexpr int32_t kMasqueMotifsToleres = (1 << 7) | (1 << 11) | (1 << 12) | (1 << 13) | (1 << 16) | (1 << 17);

// Place and duration asked, and the weeks the check gives back.
struct TPlaceDuree {
  int32_t Place = 0;
  int32_t Duree = 0;
  TypeDomaineHebdomadaire Semaines{};
};

class TManipulationCours {
 public:
  TManipulationCours() = delete;
  // For the current course; G is the set of weeks the weeks not in it count as locked.
  static uint8_t VerifierPlacement(const TypeDomaineHebdomadaire& semainesG, TPlaceDuree& r, bool& deplacement);
};

enum class TGenreActionPlacement : uint8_t { PremierPlacement, Placement, Deplacement };

// What the confirmation says of the weeks W at the place (when W counts fewer than the wanted weeks).
enum class TQualificatifSemaines : uint8_t { Bloquant, Ferie, Tolere, PossibleOuFerie, Possible };

// The classes of W at the place for the current course's diagnostic: whether all of W is hindered by
// occupations (and the like, holidays apart), falls on holidays, or is hindered by the tolerated
// codes; `forcer` is true when one of the three holds. With holidays allowed, whether the place's day
// is a holiday in some week of W.
TQualificatifSemaines QualifierSemaines(int32_t place, const TypeDomaineHebdomadaire& semaines, bool& forcer);

// The confirmation text (without asking it).
std::string TexteConfirmationPlacement(TGenreActionPlacement action, bool verrouille, bool deplacement,
                                       bool fractionnement, bool moinsDeSemaines, int32_t nombreSemaines,
                                       TQualificatifSemaines qualificatif);
// The refusal message of an outcome (1 to 4), with its title, and the message box kind.
void MessageRefusPlacement(uint8_t resultat, std::string& texte, std::string& titre, int& genreMessage);

// How courses placed by hand are locked (1 locked at its place, 5 locked as always placed, 2 placed
// without lock) and the course states whose courses may not be changed (bit n: state n).
extern uint8_t EtatCoursPlacesMain;
extern uint8_t EtatsCoursProteges;
inline constexpr uint8_t kEtatCoursPlacesMainDefaut = 2;
inline constexpr uint8_t kEtatsCoursProtegesDefaut = (1u << 1) | (1u << 5);
