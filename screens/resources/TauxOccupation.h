#pragma once
// The occupancy of the teachers, the classes or the rooms over the weeks of the period, without
// widgets: the occupancy screen, the sort of a list by occupancy and the extraction of the
// over-occupied resources read it.
//
// The occupancy table holds one row per resource that a course of the kind reaches, or that the
// list shows: its 52 weekly values (occupied minutes, then the weekly rate or, for a room standing
// for several rooms, the week's peak of rooms in use at once), its total and its two order keys.
// It is found two ways: by resource ("IDX_AffichageOccupationParRessource") and by rank in the
// display order ("IDX_AffichageOccupationParRang": first key, then second key). Weekly values and
// totals saturate at the largest 32-bit integer.
//
// The rate of a week w, with S its places, U the resource's unavailable places, H the places taken
// off (excluded places; in the partial mode the holidays' days too), v the occupied minutes and spH
// the slots per hour, in integer divisions done in this order:
//   total mode    ((v x spH) / 60) x 100 / (S - H), or 100 when S - H is 0
//   partial mode  ((v x spH) / 60) x 100 / (S - U - H), or 0 (and the week left out of the mean)
//                 when U + H >= S
// e.g. 30-minute slots, 10 places available: 25 minutes give (50 / 60) = 0 %, 90 minutes 30 %.
// The total is the mean of the weeks counted, remainder dropped (50, 60 and 75 give 61); a week
// made only of public holidays, when holidays do not count, is left out. Hour volumes add the
// weeks' minutes instead.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/Domaine.h"

namespace velcor::ecrans {

inline constexpr const char* kIndexOccupationParRessource = "IDX_AffichageOccupationParRessource";
inline constexpr const char* kIndexOccupationParRang = "IDX_AffichageOccupationParRang";
inline constexpr int32_t kCleCodeVideOccupation = 0x3FFFFFFF;

// The kinds served (kinds of data of the data area).
enum class GenreOccupation : uint8_t { Enseignants = 3, Classes = 4, Salles = 7 };

struct TAffichageOccupation {
  int32_t Cle1 = 0;
  int32_t Cle2 = 0;
  uint32_t Ressource = 0;
  std::array<int32_t, 52> Valeurs{};  // by week - 1
  int32_t Total = 0;
  // Filled by the totals: the week's unavailable places (U) and places taken off (H).
  std::array<int32_t, 52> Indisponibles{};
  std::array<int32_t, 52> Retirees{};
  // A room standing for several rooms: its number of rooms (1 otherwise).
  int32_t NombreSalles = 1;
  bool Groupe() const { return NombreSalles != 1; }
};

int32_t AjouterSature(int32_t a, int64_t b);

class TTableAffichageOccupation {
 public:
  int32_t Nombre() const { return static_cast<int32_t>(lignes_.size()); }
  TAffichageOccupation* DeRessource(uint32_t ressource);
  const TAffichageOccupation* DeRessource(uint32_t ressource) const;
  TAffichageOccupation& Ajouter(uint32_t ressource);
  // The row of rank 1..Nombre() in the display order; nullptr outside.
  const TAffichageOccupation* DeRang(int32_t rang) const;
  // A treatment applied to every row; the display order is read again afterwards.
  void Traiter(const std::function<void(TAffichageOccupation&)>& traitement);
  void Vider();

 private:
  void Classer() const;
  std::vector<TAffichageOccupation> lignes_;
  // Row + 1 by resource record number (0: none); record numbers are small and dense.
  std::vector<uint32_t> parRessource_;
  mutable std::vector<size_t> parRang_;
  mutable bool classe_ = false;
};

// What a computation asks of its caller: the period, the kind and its list's rows, the message
// pump served once per course and resource and once per week of the totals, and whether the user
// interrupted it.
struct ParametresOccupation {
  GenreOccupation Genre = GenreOccupation::Salles;
  TypeDomaineHebdomadaire Periode;
  bool Composantes = false;  // classes: their parts too
  bool ParCode = false;      // the identification list is sorted by code
  // The resources computed: 2 those the kind's list shows (visible and extracted), 0 every one of
  // the kind, whatever its relation's marks.
  int32_t Mode = 2;
  std::function<void()> Pomper;
  std::function<bool()> Interrompu;
};

// The resource kinds of the links counted for a kind of the screen.
bool GenreRessourceCompte(GenreOccupation genre, bool composantes, uint8_t genreRessource);
// The resources the kind's list shows (visible and extracted; mode 0: every one), in the list's order.
std::vector<uint32_t> RessourcesListees(GenreOccupation genre, bool composantes, int32_t mode = 2);

// The weekly minutes of the current course over the weeks, as the hour accounting counts them week
// by week (placed weeks less holidays and excluded slots; an unplaced course spread over its weeks
// when unplaced courses count); `semaines` are the weeks asked.
void MinutesHebdomadairesCoursCourant(const TypeDomaineHebdomadaire& semaines, std::array<int32_t, 52>& minutes);
// The largest number of rooms of the current room group in use at one place of each week, over
// the places not excluded (index week - 1; 0 outside the weeks).
void PicsHebdomadairesGroupeCourant(const TypeDomaineHebdomadaire& semaines, std::array<int32_t, 52>& pics);

// Fills the table (emptied first). False when the user interrupted it.
bool CalculerOccupation(TTableAffichageOccupation& table, const ParametresOccupation& p);
bool CalculerOccupationSalles(TTableAffichageOccupation& table, ParametresOccupation p);
bool CalculerOccupationEnseignants(TTableAffichageOccupation& table, ParametresOccupation p);
bool CalculerOccupationClasses(TTableAffichageOccupation& table, ParametresOccupation p);

// Rates and totals of a row (its resource made current), after the period and the counting mode.
class TTraiterCalculTotal {
 public:
  TTraiterCalculTotal(const TypeDomaineHebdomadaire& periode, bool totale, GenreOccupation genre, bool taux,
                      std::function<void()> pomper = {}, std::function<bool()> interrompu = {});
  void operator()(TAffichageOccupation& ligne) const;

 private:
  TypeDomaineHebdomadaire periode_;
  int32_t nombreSemaines_;
  bool totale_;
  GenreOccupation genre_;
  bool taux_;
  std::function<void()> pomper_;
  std::function<bool()> interrompu_;
  // What does not depend on the resource, computed once: the weeks made only of public holidays, and
  // the places taken off each week, the same for every resource of a kind (index kind).
  std::array<bool, 52> feriees_{};
  mutable std::array<std::array<int32_t, 52>, 8> retirees_{};
  mutable std::array<bool, 8> retireesCalculees_{};
};

// The two order keys of a row: by code (the rank in the code order shifted by 14 bits, an empty code
// last, plus the rank by name; then the rank in the list) or by the list's order (then the rank by
// code).
class TTraiterTrieListe {
 public:
  TTraiterTrieListe(GenreOccupation genre, bool composantes, bool parCode);
  void operator()(TAffichageOccupation& ligne) const;

 private:
  std::unordered_map<uint32_t, int32_t> rangsListe_;
  bool parCode_;
};

// A cell's text and how it is drawn.
struct TexteCelluleOccupation {
  std::string Texte;
  bool Rouge = false;
  bool Gras = false;
  bool Marque = false;  // "I": the red mark of a week with no available place
};

// Whether a week is passed over: only public holidays (when they do not count), or in the partial
// mode no available place left.
bool SemaineFeriee(int32_t semaine);
bool SemaineIndisponible(const TAffichageOccupation& ligne, int32_t semaine);

// The minutes that a number of places stands for.
int32_t MinutesDePlaces(int64_t places);
// The places available to the row in a week (total mode S - H, partial S - U - H).
int64_t PlacesDisponibles(const TAffichageOccupation& ligne, int32_t semaine);

TexteCelluleOccupation TexteOccupationSemaine(const TAffichageOccupation* ligne, int32_t semaine, GenreOccupation genre);
// The same with the week's holiday state (`SemaineFeriee`) already known: a print writing every week
// of many resources reads the holidays once per week rather than once per cell.
TexteCelluleOccupation TexteOccupationSemaine(const TAffichageOccupation* ligne, int32_t semaine, GenreOccupation genre,
                                              bool feriee);
TexteCelluleOccupation TexteOccupationTotal(const TAffichageOccupation* ligne, GenreOccupation genre,
                                            const TypeDomaineHebdomadaire& periode);

// The resources over 100 % in some week of the period, in the table's resource order.
std::vector<uint32_t> RessourcesSurOccupees(const TTableAffichageOccupation& table, GenreOccupation genre,
                                            const TypeDomaineHebdomadaire& periode);

// The month ruler over the week columns: with k weeks, a day is worth
// (k x (width + 1) - 1) x 1000 / (7k) thousandths of a pixel. Each month boundary's position counts
// only the days of the period's weeks before it.
struct MoisRegle {
  int32_t Debut = 0, Fin = 0;  // pixels from the first week column
  int32_t Annee = 0, Mois = 0;
};
std::vector<MoisRegle> MoisDeLaRegle(const TypeDomaineHebdomadaire& periode, int32_t largeurColonne, double premiereDate);

}  // namespace velcor::ecrans
