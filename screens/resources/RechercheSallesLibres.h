#pragma once
// The free-room search: for a duration and a period, every place of the week (a day and a start
// slot from which the duration fits in the day) with the rooms free there, each pair scored, one
// result table per place; then the checked rooms of the chosen place given their weeks, and the
// course placed with them (course mode: the courses of the course list's selection) or a room
// reservation created there (free mode). The engine holds no widget: its window
// (RechercheSallesLibresFenetre) sets the criteria, shows the tables and forwards the user's choices.
//
// A room standing for N rooms gets N result entries (one per unit), created together, so that the
// units of one room are consecutive entries; a place's table holds one record per entry found free
// there. A room's units are searched only when the room list's selection names it (scope 0); a room
// inside a room group is listed with the group's free units, and checking its members stops at them.
//
// Scores: 100 for each week a place counts, + 5 when the room already has a course that day, + 10
// for a busy slot just before and + 10 just after (same day only), so 100 to 125 a week; in one-week
// mode a place sums over the weeks in which the room is free there.
//
// The count texts hold 52 characters, one per week: blank outside the period, else the number of
// rooms given that week ("0" to "9", "+" for ten and more).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/Domaine.h"

struct TDescriptionCours;

namespace velcor::ecrans {

inline constexpr int32_t kPlaceAucune = 5000;
inline constexpr int32_t kNombreMaxPlaces = 4096;
inline constexpr int32_t kScorePlaceSemaine = 100;
inline constexpr int32_t kBonusJourOccupe = 5;
inline constexpr int32_t kBonusCreneauVoisin = 10;
// Reasons that never refuse a place here: a related subject the same day (11), the subject's
// maximum per day (12).
inline constexpr int32_t kMasqueMotifsIgnores = (1 << 11) | (1 << 12);
// A course whose weeks the search gives to a period change may change while locked (states 1, 5).
inline constexpr uint8_t kEtatsVerrouillesDeplacables = (1u << 1) | (1u << 5);

// One unit of a found room.
struct TypeSalleTrouvee {
  uint32_t Salle = 0;       // the room's record number in the resource table
  uint8_t Cochee = 0;       // checked by the user in the result list
  uint8_t Accessible = 1;   // 0 when in limited access for the user, or a full group's member
  uint8_t AccesLimite = 0;  // the room is in limited access for the user
  uint32_t Groupe = 0;      // the room group holding the room (0 none)
  TypeDomaineHebdomadaire Semaines;  // the weeks the user gives this unit
};

// One entry of a place's table.
struct TypeSallePlace {
  int32_t CleTri = 0;
  uint32_t Entree = 0;  // index of the unit in the found rooms (from 0)
  int32_t UnitesLibres = 1;
  int32_t Score = 0;
  TypeDomaineHebdomadaire SemainesLibres;
};

class TRechercheSallesLibres {
 public:
  TRechercheSallesLibres();
  ~TRechercheSallesLibres();
  TRechercheSallesLibres(const TRechercheSallesLibres&) = delete;
  TRechercheSallesLibres& operator=(const TRechercheSallesLibres&) = delete;

  // ---- Criteria (set by the window; kept between showings where said) ----
  bool ModeCours = false;
  uint8_t PorteeRecherche = 2;   // 0 the room list's selected rows, 1 the extracted rooms, 2 all (kept)
  int32_t EffectifRequis = 0;    // 0 no condition (kept)
  uint32_t SiteRecherche = 0;    // 0 any site
  bool ModeUneSemaine = false;   // kept
  uint32_t RubriqueRecherche = 0;  // the heading (sub-family) of rooms required; 0 none
  uint32_t FamilleRecherche = 0;   // its family
  // Scope 0: the relations of the room list's selected rows, in selection order.
  std::vector<uint32_t> RelationsSelectionnees;
  // Order of a place's rooms: 1 checked first, 2 name, 3 owner, 4 capacity, 5 score; kept by the
  // sorts of the lists with the user configuration.
  uint8_t CritereTri() const;
  void FixerCritereTri(uint8_t critere);

  // ---- State ----
  int32_t PlaceCourante = kPlaceAucune;
  bool SallesTrouvees = false;
  TypeDomaineHebdomadaire CumulSemaines;
  TypeDomaineHebdomadaire SemainesSallesCours;
  std::string TexteDecompteCours;
  std::string TexteDecompte;
  int32_t RangSalleCochee = 0;
  uint32_t CoursPlace = 0;  // the course the last placing placed or created
  TDescriptionCours* DescriptionRecherche = nullptr;  // owned
  // The period chosen, the weeks searched (the period without the locked weeks) and the period's
  // copy that the placing gives the rooms as allowed weeks.
  TypeDomaineHebdomadaire Periode;
  TypeDomaineHebdomadaire PeriodeCopie;
  TypeDomaineHebdomadaire SemainesRecherche;
  // The places the last course-mode search found possible for the course, and its reasons there.
  std::vector<uint8_t> PlacesPossiblesCours;
  std::vector<int32_t> MotifsCours;  // per place, over the period copy

  // The evaluation of the current course's places over the weeks (the placement's, by default);
  // replaceable so that a fault inside it can be tested.
  std::function<void(const TypeDomaineHebdomadaire& semaines)> EvaluerPlacesCours;

  // ---- Result tables ----
  const std::vector<TypeSalleTrouvee>& SallesTrouveesTable() const { return sallesTrouvees_; }
  TypeSalleTrouvee& Entree(uint32_t entree) { return sallesTrouvees_[entree]; }
  // Creates the tables (keeps the found rooms, empties the places).
  void CreerTablesRecherche();
  void ViderTablesPlaces();
  void DetruireTablesRecherche();
  bool TablesCreees() const { return tablesCreees_; }
  const std::vector<TypeSallePlace>* TablePlace(int32_t place) const;
  int32_t NombreSallesPlace(int32_t place) const;
  bool PlaceAvecSalles(int32_t place) const { return NombreSallesPlace(place) > 0; }
  // The count, and whether the rooms together cover every search week (left as it was without a
  // table; always covered outside one-week mode).
  int32_t NombreSallesEtCouverture(int32_t place, bool& couvert) const;
  // The record at rank (from 1) of the current place; its unit; the resource table on its room.
  const TypeSallePlace* PositionnerSurSalleDeRang(int32_t rang);
  int32_t TrierSallesPlace(int32_t place);

  // ---- Search ----
  void DefinirPeriodeRecherche(const TypeDomaineHebdomadaire& periode);
  // Runs one search; false when no room was found anywhere (the message is then shown).
  bool LancerRechercheSallesLibres();
  void ParcourirSallesCandidates();
  // The places of the current candidate against its slot words over the weeks `a` (and its room
  // group's, with the group's `unitesGroupe` units), checked over the weeks `b`.
  void ChercherPlacesSalle(const uint32_t* mots, const uint32_t* motsGroupe, int32_t unitesGroupe, bool plusieurs,
                           const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b);
  // The score of place p for a course of `duree` slots against the room's slot words.
  int32_t ScorePlace(int32_t place, int32_t duree, const uint32_t* mots, bool plusieursUnites) const;
  bool JourDejaOccupe(int32_t place, int32_t duree, bool plusieursUnites, const uint32_t* mots) const;

  // ---- Week counts ----
  static void AjouterSemainesAuDecompte(const TypeDomaineHebdomadaire& semaines, std::string& texte,
                                        const TypeDomaineHebdomadaire& periode);
  void InitialiserCumulCours();
  void RecalculerCumulSalles();

  // ---- Checking ----
  // Inverts the check of the unit at rank `rang` of the current place (nothing when not
  // accessible); the members of its room group stop being checkable once the group's free units
  // are taken. Answers whether it changed.
  bool BasculerCocheRang(int32_t rang);
  // Every unit unchecked, accessible unless in limited access, its weeks empty.
  void DecocherTout();
  // The place button's state: a place chosen, some checked room with weeks, the right to place.
  bool PlacementPossible() const;

  // ---- Placing ----
  bool PlacerCoursAvecSalles();

  // The duration searched (the description's) and the slots per day.
  int32_t Duree() const;

  // The grid's colour of a cell, as a 0xBBGGRR value (-1: nothing filled), and the text shown.
  struct CouleurCellule {
    int32_t Fond = -1;
    std::string Texte;
    bool Gras = false;
  };
  CouleurCellule CouleurPlace(int32_t place, int32_t placeCoursCourant) const;

 private:
  void AjouterResultatsSalle(uint32_t salle, int32_t unites, uint8_t accesLimite, uint32_t groupe);
  // One-week mode: the places of the current candidate judged over every search week at once, from
  // its words week by week (index w for week w, 1 to 52) and its room group's, of `unitesGroupe`
  // units (none: null). Without words (null), the candidate's weeks per slot are already in
  // prisSemaines_ (taken) and bloqueSemaines_ (unavailable).
  void ChercherPlacesSalleParSemaine(const uint32_t* const* mots, const uint32_t* const* motsGroupe,
                                     int32_t unitesGroupe, bool plusieurs, const TypeDomaineHebdomadaire& semaines);
  // The places a course of the duration may start at, each judged by `juger(jour, creneau, place,
  // jugee)`, true when the room is free there: the place is then added to the room's places with
  // the points, weeks and free units it was given.
  struct TypePlaceJugee {
    int32_t Points = 0;
    uint64_t Semaines = 0;  // week set as its 7 bytes
    int32_t Unites = 1;
  };
  template <class Juger>
  void ParcourirPlacesSalle(Juger juger);
  std::vector<TypeSalleTrouvee> sallesTrouvees_;
  std::array<std::unique_ptr<std::vector<TypeSallePlace>>, kNombreMaxPlaces> places_;
  // Place tables emptied by a reset, kept with their room for the next search's places.
  std::vector<std::unique_ptr<std::vector<TypeSallePlace>>> tablesLibres_;
  // A room's rows go to a few rows per place, near one another, and reach the places' tables a
  // handful at a time, so that the search does not write into hundreds of tables per room.
  static constexpr uint8_t kLignesTampon = 8;
  std::vector<TypeSallePlace> tampon_;
  std::vector<uint8_t> lignesTampon_;
  void ViderTamponPlace(size_t place);
  void ViderTampons();
  bool tablesCreees_ = false;
  // The room being searched: its accepted places, summed over the weeks of one-week mode.
  std::vector<int32_t> scoreSalle_, unitesSalle_;
  std::vector<uint64_t> semainesSalle_;  // week sets as their 7 bytes
  std::vector<uint8_t> accepteeSalle_;
  std::array<uint8_t, 7> joursFeries_{};  // the days refused as holidays in some search week
  std::unordered_map<uint32_t, uint32_t> premiereEntree_;  // a room's first unit among the found rooms
  std::vector<int32_t> bloques_, atteintes_;
  // Per slot, the search weeks (bit w for week w) in which the candidate has a course there, in
  // which it is taken or unavailable, in which its group has no free unit; and the weeks in which
  // its day holds a course before the slot.
  std::vector<uint64_t> prisSemaines_, bloqueSemaines_, groupeBloqueSemaines_, prisAvantSemaines_;
  std::vector<uint32_t> moitiesSemaines_;  // the same in halves of 32 weeks while they are built
  std::vector<int32_t> nombresPris_, nombresPrisAvant_;  // their numbers of weeks
};

// The engine of the run, its description made by the unit's start.
extern TRechercheSallesLibres RechercheSalles;

void InitialiserModuleRechercheSallesLibres();
void FinaliserModuleRechercheSallesLibres();

}  // namespace velcor::ecrans
