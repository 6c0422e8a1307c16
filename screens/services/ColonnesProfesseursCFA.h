#pragma once
// The apprenticeship-centre teacher list without its window: which of its 24 columns a host shows
// (the statutory base, the weekly follow-up or the annual recapitulation, the right to consult the
// teachers' occupation, the recapitulation's overtime options), what each cell of the current
// teacher says, which cells are shaded, which can be edited, the hints of the titles and the group
// titles over the two title rows.
//
// The updated annual base (T1, T2, T3 and the service adjusted for A1 and A2) is shown only by the
// recapitulation, and only when the user chose it; every other host shows the stored values.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velcor::services {

// The pages that show a list of the centre's teachers; the T3 gaps supervision has columns of its
// own (SupervisionEcartsT3CFA.h), none of these.
enum class ContexteCFA : uint8_t { Aucun, Base, Suivi, Recapitulatif, Supervision };

// Bits of the recapitulation's options (all three at first).
inline constexpr int32_t kOptionRecapHSS = 1, kOptionRecapHSA = 2, kOptionRecapHC = 4;

struct EtatListeCFA {
  ContexteCFA Contexte = ContexteCFA::Aucun;
  bool DroitOccupation = false;  // the right to consult the teachers' occupation
  bool Consultation = false;     // the access mode is consultation
  bool BaseActualisee = false;   // the user chose the updated annual base
  int32_t OptionsRecapitulatif = kOptionRecapHSS | kOptionRecapHSA | kOptionRecapHC;
  bool Administrateur = false;   // administrator of the server profile
};

// The state of the program now, in a context.
EtatListeCFA EtatListeCFACourant(ContexteCFA contexte);

struct ColonneProfesseurCFA {
  const char* Identifiant;
  int32_t Largeur;
  const char* Cle;  // caption key
};
// By rank 1..24 (index rank - 1), in the order of definition.
extern const std::array<ColonneProfesseurCFA, 24> kColonnesProfesseursCFA;

// The updated base is shown (recapitulation, and the user chose it).
bool BaseActualiseeAffichee(const EtatListeCFA& e);
// Whether a column (rank 1..24) is part of the list.
bool ColonneProfesseurCFADefinie(int32_t rang, const EtatListeCFA& e);
// The ranks of the list's columns, in their order.
std::vector<int32_t> ColonnesProfesseursCFA(const EtatListeCFA& e);
// The widths of the list's columns (ranks in their order) at a list size 1 to 4 (a size outside is
// taken as the nearest), before the name and first name share the room left beside the list. The
// recapitulation's columns after the available T3 take, in their order, a narrow width for the
// weekly overtime when it is shown, then two narrow widths and a wide one.
std::vector<int32_t> LargeursColonnesProfesseursCFA(const std::vector<int32_t>& rangs, const EtatListeCFA& e,
                                                    int32_t taille);
// Whether a column's cells are edited (or open something) on activation.
bool ColonneProfesseurCFAEditable(int32_t rang, const EtatListeCFA& e);
// The light-grey shading of an unselected cell.
bool ColonneProfesseurCFAOmbree(int32_t rang, const EtatListeCFA& e);
// The hint of a column title; empty without one.
std::string BulleColonneProfesseurCFA(int32_t rang, const EtatListeCFA& e);

// What a cell of the current teacher of the resource table shows (its accounting computed first).
struct CelluleProfesseurCFA {
  std::string Texte;
  bool Droite = true;
  bool Rouge = false;
};
CelluleProfesseurCFA CelluleColonneProfesseurCFA(int32_t rang, const EtatListeCFA& e);

// A group title of title row 0 over display positions [Premiere, Derniere] (from 0).
struct GroupeTitreCFA {
  int32_t Premiere = 0, Derniere = 0;
  std::string Cle;
  bool ImageMenu = false;  // the pop-up picture: the base can be switched there
};
std::vector<GroupeTitreCFA> GroupesTitresCFA(const EtatListeCFA& e, int32_t nombreColonnes);
// Whether the title at a display position covers both title rows.
bool TitreSurDeuxLignesCFA(int32_t position, const EtatListeCFA& e);
// Whether a click on title row 0 at a display position pops up the choice of base.
bool PositionChoixBaseCFA(int32_t position, const EtatListeCFA& e);

}  // namespace velcor::services
