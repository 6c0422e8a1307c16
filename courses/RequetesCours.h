#pragma once
// What screens, lists and prints ask of the current course before and without changing it: the
// texts of its fields, its weeks and session number, the counts of the course indexes, the longest
// duration its place allows, and the precondition codes that tell a screen whether an action is
// allowed and, when not, why. Every routine leaves the course table where it found it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/Crochet.h"
#include "foundation/Domaine.h"
#include "foundation/EnsembleCardinaux.h"

struct TypeCours;

// ---- Texts of the current course -----------------------------------------------------------------

// The time text of the duration (in half-slots).
std::string TexteDureeCoursCourant();
// `Effectif` in decimal, "-" when 0.
std::string TexteEffectifCoursCourant();
std::string TexteProprietaireCoursCourant();
std::string TexteUtilisateurModificationCoursCourant();
// Empty before 1 January 1995; the time alone when the change was made today, else date and time.
std::string TexteDateModificationCoursCourant();
// The command's name (command names of the base).
std::string TexteCommandeModificationCoursCourant();

// The memo text (at most 255 characters) by mode: 0 as it is; 1 every line break ("\n\r", "\r\n",
// "\n", "\r", in that order) replaced by the separator; 2 cut before the first "\r" or "\n",
// `coupe` telling whether it was; 3 line `ligne` (from 0), the whole text when there are fewer.
// The memo table's position is kept.
std::string TexteMemoCoursCourant(uint8_t mode, const std::string& separateur = " ", int32_t ligne = 0,
                                  bool* coupe = nullptr);
std::string TexteUneLigneMemoCoursCourant();

// ---- Weeks, session number, site -----------------------------------------------------------------

// The placed weeks in a placed state, else the week domain.
TypeDomaineHebdomadaire SemainesCoursCourant();
// The same of a course record (its placed weeks when placed, else its weeks).
TypeDomaineHebdomadaire SemainesDuCours(const TypeCours& c);
// A fraction or simple course in a placed state: its placed weeks meet the weeks; otherwise its domain.
bool CoursCourantDansSemaines(const TypeDomaineHebdomadaire& semaines);
uint32_t SiteCoursCourant();
// The rank of the session on the one week of its placed weeks within `semaines`, counted over the
// courses of its grouping, else the fractions of its whole course, else itself; 0 when not placed,
// when that is not exactly one week, or for a single session that is neither a fraction nor grouped.
int32_t NumeroSeanceCoursCourant(const TypeDomaineHebdomadaire& semaines);
// The week domain of a course by record number (empty when absent).
TypeDomaineHebdomadaire DomaineDuCours(uint32_t cours);

// ---- Links, headcounts, capacities, double resources -----------------------------------------------

// A link of the current course: its resource, the resource's kind (-1 when the resource is missing)
// and headcount, and the link's weeks.
struct LienCoursCourant {
  uint32_t Ressource = 0;
  int32_t Genre = -1;
  int32_t Effectif = 0;
  TypeDomaineHebdomadaire Semaines{};
};
// The links of the current course in the order of their resources' kinds (the link index's order
// within a kind); empty without a current course. The link and resource tables' positions are kept.
std::vector<LienCoursCourant> LiensCoursCourant();
// The links of every course at once, read in one pass of the link index, each resource read once:
// at a course's record number, what `LiensCoursCourant` gives with that course current (nothing
// for a course without links). The tables' positions are kept. For a reader of many courses while
// no link changes.
std::vector<std::vector<LienCoursCourant>> LiensDeTousLesCours();

// The largest, over the weeks of the course, of the headcounts of its resources present that week:
// each group counts, each class or part unless a group counted that week holds it; 0 when none counts.
int32_t EffectifCalculeCoursCourant();
// For each week of `semaines` within the course's weeks: `Effectif` (else the groups present and the
// classes and parts no counted group holds) less the capacity of each room present, a room of capacity
// 0 leaving the week unlimited; the resource `exclue` counts for nothing. The weeks left with 1 or
// more go into `depassees`, their excess into `exces` (index week - 1); answers whether there is one.
bool SemainesSallesInsuffisantes(const TypeDomaineHebdomadaire& semaines, uint32_t exclue,
                                TypeDomaineHebdomadaire& depassees, int32_t (&exces)[52]);
// The same over the current course's links already read by `LiensCoursCourant` (a caller writing
// several lines of one course reads them once).
bool SemainesSallesInsuffisantes(const std::vector<LienCoursCourant>& liens, const TypeDomaineHebdomadaire& semaines,
                                uint32_t exclue, TypeDomaineHebdomadaire& depassees, int32_t (&exces)[52]);
// The capacity is not below the value of any week of the set.
bool CapaciteCouvre(int32_t capacite, const int32_t (&valeurs)[52], const TypeDomaineHebdomadaire& semaines);
// Two links of the course to resources of one kind (classes, parts and options together) present on
// one of the weeks considered.
bool RessourcesDoubleesCoursCourant();

// ---- Identical children ----------------------------------------------------------------------------

// For the current whole course or one of its fractions: every fraction holds the whole course's value.
// True at once when the matching bit of the current course's `DifferencesFractions` is clear (duration
// and subject: bit 2; memo, typology and weightings: bit 1); the headcounts and the site are always
// compared. A fraction without site matches when the sites of its rooms over the weeks are those of
// the whole course's rooms.
bool DureeIdentiqueCoursFils();
bool MatiereIdentiqueCoursFils();
bool MemoIdentiqueCoursFils();
bool TypologieIdentiqueCoursFils();
bool PonderationIdentiqueCoursFils();
bool PonderationT2IdentiqueCoursFils();
bool EffectifIdentiqueCoursFils();
bool EffectifCalculeIdentiqueCoursFils();
bool SiteIdentiqueCoursFils(const TypeDomaineHebdomadaire& semaines);

// ---- Hours of a course ------------------------------------------------------------------------------

// In slots, summed over the fractions for a whole split course (the buffer is left as it was): the
// duration times the placed weeks among `semaines` of each placed one; the duration times the number
// of weeks of each.
int64_t DureePlaceeSurSemainesCours(const TypeDomaineHebdomadaire& semaines);
int64_t DureeAnnuelleCours();

// ---- Lists of courses (sorted sets of record numbers unless appended) ------------------------------

// The courses of a resource: all of them, those without site, or those in limited access for the user;
// appended in link order when asked, else inserted at their sorted place.
inline constexpr uint8_t kCoursDeRessourceTous = 0;
inline constexpr uint8_t kCoursDeRessourceSansSite = 1;
inline constexpr uint8_t kCoursDeRessourceEnAccesLimite = 2;
void ListeCoursDeRessource(uint32_t ressource, uint8_t variante, EnsembleCardinaux& liste, bool enFin);
void AjouterCoursCourantALaListe(EnsembleCardinaux& liste);
// For each course of the list, its whole course when it is a fraction, else itself, appended.
void CoursEntiersDeLaListe(const EnsembleCardinaux& liste, EnsembleCardinaux& entiers);
// Each fraction whose sisters are not all in the list brings its whole course into it.
void CompleterListeAvecCoursEntiers(EnsembleCardinaux& liste);
// Each course's in-period flag and sort keys recomputed and rewritten; those out of the working weeks
// leave the list.
void RafraichirListeCours(EnsembleCardinaux& liste);
// Some course other than a whole course is in the working weeks.
bool ExisteCoursDansPeriode();
// After a compaction: each course of the sorted selection that no longer exists gives way to the
// course at its position in `copie` (the selection's copy taken before the compaction, each position
// since given the course now standing for it: courses/Compactage.h, `RemplacantsCompactage`); a course
// without a stand-in leaves, a stand-in joins the selection.
void ReparerSelectionApresCompactage(EnsembleCardinaux& selection, const EnsembleCardinaux& copie);

// ---- Walks ---------------------------------------------------------------------------------------

// The routine runs with the course table on each course; true stops the walk and is its answer.
using RoutineCours = bool (*)(void* donnees);
// Every course whose site is the one given.
bool ParcourirCoursDuSite(uint32_t site, RoutineCours routine, void* donnees);
// For a fraction: every other fraction whose slots at its place meet its own.
bool ParcourirFractionsChevauchantes(RoutineCours routine, void* donnees);

// ---- Counts over index 1 (visible, in the working weeks, extracted, then state, kind, score) -----

// Courses visible, in the working weeks and extracted (whole courses too).
int32_t NombreCoursExtraits();
// Visible courses in the working weeks, extracted or not.
int32_t NombreCoursVisiblesDansPeriode();
// The courses other than whole courses with exactly these flags and state.
int32_t NombreCoursDansEtat(uint8_t visible, uint8_t dansPeriode, uint8_t dansExtraction, uint8_t etat);
// Over states 0..5 and courses other than whole courses: visible, in the working weeks and extracted;
// visible and in the working weeks; visible; all.
struct TotauxCours {
  int32_t Extraits = 0;
  int32_t DansPeriode = 0;
  int32_t Visibles = 0;
  int32_t Tous = 0;
};
TotauxCours TotauxCoursParEtat();
bool ExisteCoursDansEtat(uint8_t visible, uint8_t dansPeriode, uint8_t dansExtraction, uint8_t etat);
// The rows of the course list that are not whole courses. The list's rows are the first
// `NombreCoursExtraits` ranks of index 3, the courses visible, in the working weeks and extracted.
int32_t NombreLignesListeCours();

// ---- Longest duration at the place ---------------------------------------------------------------

// Whether a course could not start at the slot over the weeks: by the place values of the course or
// by its diagnostic (reasons 1 to 4). The placement fills it; unset, nothing is refused.
struct RequetesCoursHooks {
  TCrochet<bool(uint32_t place, const TypeDomaineHebdomadaire& semaines, bool diagnostic)> DepartRefuse{"RequetesCours.DepartRefuse", "screens/courses/BrancherCours", false};
  // Called with each placed course visited made current, before its starts are asked (the placement
  // evaluates it there over the weeks), and once at the end when it was called (the evaluation freed).
  TCrochet<void(const TypeDomaineHebdomadaire& semaines, bool diagnostic)> PreparerDeparts{"RequetesCours.PreparerDeparts", "screens/courses/BrancherCours", SansEffet};
  TCrochet<void()> TerminerDeparts{"RequetesCours.TerminerDeparts", "screens/courses/BrancherCours", SansEffet};
  // Recomputes the sort keys of the current course for the lists (the resource lists' routine);
  // unset, the keys stay as they are.
  TCrochet<void()> CalculerClesTriCoursCourant{"RequetesCours.CalculerClesTriCoursCourant", "screens/resources/BrancherListesRessources", SansEffet};
};
extern RequetesCoursHooks RequetesCours;

struct DureesALaPlace {
  int32_t CoteDebut = 0;  // the course keeps its end and grows towards the day's start
  int32_t CoteFin = 0;    // the course keeps its start and grows towards the day's end
  int32_t PlusGrande = 1;
};
// For the current course, or each fraction of a whole course, placed on the weeks considered.
DureesALaPlace DureeMaximaleALaPlace(const TypeDomaineHebdomadaire& semaines, bool diagnostic);

// ---- Precondition codes --------------------------------------------------------------------------

inline constexpr uint8_t kCodeAutorise = 0;
inline constexpr uint8_t kCodeFractionnera = 1;
inline constexpr uint8_t kCodePlaceInsuffisante = 2;
inline constexpr uint8_t kCodeAccesLimite = 4;
inline constexpr uint8_t kCodeVerrouille = 5;
inline constexpr uint8_t kCodeVerrouilleSouple = 6;
inline constexpr uint8_t kCodeNonVerrouille = 7;
inline constexpr uint8_t kCodePlace = 8;
inline constexpr uint8_t kCodeNonPlace = 9;
inline constexpr uint8_t kCodeNonPlacable = 10;
inline constexpr uint8_t kCodeDejaPlacable = 11;
inline constexpr uint8_t kCodeDejaNonPlacable = 12;
inline constexpr uint8_t kCodeDureeInvalide = 15;
inline constexpr uint8_t kCodeNonConcerne = 16;
inline constexpr uint8_t kCodeSansDroit = 17;

// Sets of states: bit n for state n.
uint8_t CodeDuplicationCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines);
uint8_t CodeModificationDureeCours(uint32_t cours, uint32_t duree, bool depuisDebut, bool parDiagnostic,
                                   const TypeDomaineHebdomadaire& semaines);
uint8_t CodeDepositionnementCours(uint32_t cours, uint8_t etatsProteges);
uint8_t CodeRendreNonPlacableCours(uint32_t cours);
uint8_t CodeRendrePlacableCours(uint32_t cours);
// `etatsAutorises` 0 when no set is given.
uint8_t CodeVerrouillageCours(uint32_t cours, uint8_t etatsAutorises = 0);
uint8_t CodeVerrouillageSoupleCours(uint32_t cours, uint8_t etatsAutorises = 0);
uint8_t CodeDeverrouillageCours(uint32_t cours, uint8_t etatsAutorises = 0);
uint8_t CodeSuppressionCours(uint32_t cours);
// The connected user may act on the current course as its owner.
bool ProprietaireCoursCourant();
