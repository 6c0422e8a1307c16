#pragma once
// The course table: every course of the timetable in memory, one record per course (a simple
// course, a whole course split into fractions, or one of its fractions), in a record table with
// seven indexes, none unique. Screens, grids and placement read the current record through
// `TableCours`; the stored form and its older layouts are in courses/FormesCours.h. Records name
// other tables by record number in memory and by id in storage.
//
// Ids: the registry gives a record read from a stream, a file or an order the id of its position;
// a course inserted here takes a provisional id (negative, unique in the table) until the table is
// next written, so that no two courses share an id.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "data/base/VerificateurNetXi.h"
#include "foundation/Calendrier.h"
#include "foundation/Crochet.h"
#include "foundation/Domaine.h"
#include "foundation/EnsembleCardinaux.h"

// Kinds and states.
inline constexpr uint8_t kGenreCoursEntier = 0;
inline constexpr uint8_t kGenreFraction = 1;
inline constexpr uint8_t kGenreCoursSimple = 2;
inline constexpr uint8_t kEtatEchec = 0;
inline constexpr uint8_t kEtatVerrouille = 1;
inline constexpr uint8_t kEtatPlace = 2;
inline constexpr uint8_t kEtatAPlacer = 3;
inline constexpr uint8_t kEtatNonPlacable = 4;
inline constexpr uint8_t kEtatVerrouilleSouple = 5;
inline constexpr bool EtatPlace(uint8_t etat) { return etat == 1 || etat == 2 || etat == 5; }

inline constexpr int32_t kMeilleureValeurAucune = static_cast<int32_t>(0x80000001u);
// The command number that stamps courses read from a layout without one.
inline constexpr uint32_t kCommandeConversionCours = 0x800100FF;

// Indexes.
inline constexpr int32_t kIndexCoursEtat = 1;
inline constexpr int32_t kIndexCoursMatiere = 2;
inline constexpr int32_t kIndexCoursListe = 3;
inline constexpr int32_t kIndexCoursIdent = 4;
inline constexpr int32_t kIndexCoursPlace = 5;
inline constexpr int32_t kIndexCoursUtilisateur = 6;
inline constexpr int32_t kIndexCoursGenre = 7;

struct TypeCours {
  int32_t Identifiant;
  uint8_t Genre;
  uint8_t Etat;
  TypeDomaineHebdomadaire SemainesPlacees;
  TypeDomaineHebdomadaire DomaineSemaines;
  TypeDomaineHebdomadaire SemainesMeilleurePlace;
  uint8_t DansPeriode;
  uint8_t DansExtraction;
  uint8_t Visible;
  uint8_t Mobile;
  uint8_t DifferencesFractions;
  uint8_t StatutPlace;
  uint32_t PlacePrecedente;
  uint32_t Place;
  uint32_t Duree;
  uint32_t NombreSemaines;
  uint32_t MeilleurePlace;
  uint32_t Matiere;
  uint32_t Ponderation;
  uint32_t PonderationT2;
  uint32_t Typologie;
  uint32_t Regroupement;
  uint32_t RessourceEchec;
  int32_t CouleurRegroupement;
  int32_t ScoreOrdre;
  int32_t MeilleureValeur;
  int32_t ClesTri[5];
  uint8_t CauseEchec;
  int32_t Reserve;
  uint8_t Marques;
  uint8_t NiveauProtection;
  uint8_t Proprietaire[4];  // short string, 3 characters
  uint32_t Memo;
  int32_t Effectif;
  uint8_t UtilisateurModification[4];
  TDateTime DateModification;
  uint32_t CommandeModification;
  uint8_t Anomalies[5];
  uint32_t Site;
};

// The table (its record buffer; nil when there is none).
extern TypeCours* TableCours;

void CreerTableCours();
void LibererTableCours();
// Kind 2, state 3, no place, in extraction, visible, subject 1, the neutral weighting, the default
// typology; everything else 0.
void ValeursParDefautCours(TypeCours& cours);
void SauverPointeurCours();
void RestaurerPointeurCours();
// Seeks the id on index 4 (the lowest record number among equal ids); false keeps the current record.
bool PositionnerCours(int32_t ident);
// Registers the table for VersionBase (slot 27, ".CRS") and creates its verifier.
void EnregistrerTableCours();
int32_t NumeroTableCours();
// A fresh provisional id for a course inserted here (negative, never given twice in the table).
int32_t IdentProvisoireCours();

// Change stamp: the current course gets the connected user, the time and the outermost command,
// and is rewritten; nothing while suspended. SuspendreEstampilleCours(false) suspends once more,
// (true) resumes once (never below 0).
void EstampillerCours(uint8_t operation, int32_t numeroTable, int32_t ident);
void SuspendreEstampilleCours(bool reprendre);
int32_t SuspensionEstampilleCours();

// Hooks of received orders and of local notifications.
void AvantOrdreCours(void* stocke, void** variableTable, int32_t ident, uint8_t operation);
void ApresOrdreCours(void* stocke, void* table, int32_t ident, uint8_t operation);
void ApresNotificationCours(uint8_t operation, int32_t numeroTable, int32_t ident);
int32_t DemanderDefautsCours();
bool EnvoyerDefautsCours();

// What the hooks above hand to the display and to the other course units. The sets are drained by
// the grids; each function is optional.
struct SuiviCoursHooks {
  // Redraws a course at once on every shown grid (its old position erased).
  TCrochet<void(uint32_t cours)> RedessinerCours{"SuiviCours.RedessinerCours", "grid", SansEffet};
  // Walks the resources of the current course over all weeks (the course-resource links).
  TCrochet<void(const std::function<void(uint32_t ressource)>&)> ParcourirRessources{"SuiviCours.ParcourirRessources", "courses/RelationsCours", SansEffet};
  // Recomputes `Visible` of the current course, or of its whole course and every fraction.
  TCrochet<void()> CalculerVisibilite{"SuiviCours.CalculerVisibilite", "courses/FractionsCours", SansEffet};
  // Gives the whole course of the current fraction and its fractions the whole course's extraction.
  TCrochet<void()> PropagerExtractionFraction{"SuiviCours.PropagerExtractionFraction", "courses/Extraction", SansEffet};
};
extern SuiviCoursHooks SuiviCours;
extern EnsembleCardinaux CoursARedessiner;
extern EnsembleCardinaux RessourcesARafraichir;

// The fractions of a whole course, and the whole course of a fraction, as the stored fraction
// links give them.
std::vector<uint32_t> FractionsStockeesDuCours(uint32_t coursEntier);
uint32_t CoursEntierStockeDeIdent(int32_t identFraction);

// Whole courses and their fractions (course-fraction table): the fractions of a whole course in the
// table's order, and the whole course of a fraction (0 when none), as record numbers. By default
// read from the course-fraction table's stored records (whole course id, then fraction id).
struct FractionsCoursHooks {
  TCrochet<std::vector<uint32_t>(uint32_t coursEntier)> Fractions{"FractionsCours.Fractions", "courses/FractionsCours", Repli(&FractionsStockeesDuCours)};
  TCrochet<uint32_t(int32_t identFraction)> CoursEntier{"FractionsCours.CoursEntier", "courses/FractionsCours", Repli(&CoursEntierStockeDeIdent)};
};
extern FractionsCoursHooks FractionsCours;
std::vector<uint32_t> FractionsDuCours(uint32_t coursEntier);
uint32_t CoursEntierDe(uint32_t fraction);
uint32_t CoursEntierDeIdent(int32_t identFraction);
// Whether the current course counts as a course of its subject: every course except a whole course
// whose fractions do not all have its subject.
bool CoursUtiliseSaMatiere();
// Deletes a course record as a received deletion would: notified, then removed; the base marked
// modified. Position kept when it was another course.
void SupprimerEnregistrementCours(uint32_t numero);

class TVerificateurCours : public TVerificateurNetXi {
  VELCOR_CLASSE(TVerificateurCours, TVerificateurNetXi)
 public:
  TVerificateurCours() : TVerificateurNetXi(0) {}
  explicit TVerificateurCours(int32_t numeroTable) : TVerificateurNetXi(numeroTable) {}
  // The current course is in error when its typology is 0 or no record of the typology table:
  // "Erreur sur le cours numero = <record number>".
  bool VerifierEnregistrement(TErreur*& erreur);
  bool VerifierArticle(TErreur*& erreur) override { return VerifierEnregistrement(erreur); }
};

void InitialiserModuleCours();
void FinaliserModuleCours();
