#pragma once
// The teaching-service table: for the period of a view, the hours each teacher, subject, class or
// room accounts for, split into hours on working days, on public holidays, of courses without a place
// and the extra hours of weightings, rolled up from one row per course detail into sub-family,
// resource and intermediate totals. The table is rebuilt whole by `CalculerServices` for the current
// view (never updated piecemeal) and read row by row in its display order by the services window,
// the prints and the export; the texts of the current row's columns come from here.
//
// Values are int64 seconds (slots x 3600 / slots per hour) and every sum over weeks stays in 64 bits,
// so a row past 2^31 seconds (about 596,000 hours) shows its true total. A weighting coefficient of
// 36000 counts one hour as one hour. The extraction steps, replayed in record order at every
// computation, choose the courses; they outlive the window.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Domaine.h"
#include "foundation/Times.h"

// The four views: subjects, teachers, diplomas (classes), rooms.
inline constexpr uint8_t kVueServicesMatieres = 0;
inline constexpr uint8_t kVueServicesEnseignants = 1;
inline constexpr uint8_t kVueServicesDiplomes = 2;
inline constexpr uint8_t kVueServicesSalles = 3;
inline constexpr int32_t kNombreVuesServices = 4;

// The kinds a column position of a view shows (`ColonnesServices`).
inline constexpr uint8_t kColonneServiceSousFamille = 1;
inline constexpr uint8_t kColonneServiceMatiere = 2;
inline constexpr uint8_t kColonneServiceEnseignant = 3;
inline constexpr uint8_t kColonneServiceDiplome = 4;
inline constexpr uint8_t kColonneServiceSalle = 5;

// Row levels: sub-family total, two intermediate totals, course detail.
inline constexpr uint32_t kNiveauServiceSousFamille = 0;
inline constexpr uint32_t kNiveauServiceDetail = 3;

// The services settings (the services page of the list preferences shows them). Program lifetime.
struct ReglagesServicesType {
  bool ServicesCoursNonPlaces = true;           // courses without a place are selected and counted
  bool ServicesJoursFeries = false;             // hours on public holidays count, in their own array
  bool ServicesSansRubrique = true;             // rows without sub-family stay in the table
  bool ServicesColonneMatieres = true;          // the subject is a key of the rows in every view
  bool ServicesCoursExtraitsSeulement = false;  // no contribution-only teacher rows
  uint8_t DureesParFamille = 0;                 // teachers view: 0 none, 1 subject families, 2 diploma families
};
extern ReglagesServicesType ReglagesServices;

// The settings as the user configuration keeps them: header offsets 88 (hours on holidays counted),
// 92 (rows without sub-family left out), 100 (subject column hidden) and 144 (only extracted
// courses), item 40 (unplaced courses counted). The services take them when their window opens.
void PrendreReglagesServicesConfiguration();

// The settings the services page of the list preferences shows. Setting one holds it, writes it into
// the user configuration (which, with the base, is marked modified) and, for only extracted courses,
// keeps the limited extraction step in step first. False when the setting already had that value.
enum class ReglageServices : uint8_t { CoursExtraitsSeulement, JoursFeries, CoursNonPlaces, SansRubrique, ColonneMatieres };
bool ReglageServicesActif(ReglageServices reglage);
bool FixerReglageServices(ReglageServices reglage, bool valeur);

// The view state that outlives the window.
extern uint8_t VueServices;                                        // 1 at start
extern std::array<int32_t, kNombreVuesServices> DeploiementServices;  // expansion level 0..3 per view
extern bool DetailPonderation;                                     // teachers view: labels instead of gaps
// Each view's period: first and last date (0: not set). Kept in the user configuration.
struct PeriodeVueServices {
  TDateTime Debut = 0;
  TDateTime Fin = 0;
};
extern std::array<PeriodeVueServices, kNombreVuesServices> PeriodeServices;
// For each view, the kind shown at each of its five column positions (0: none).
extern std::array<std::array<uint8_t, 5>, kNombreVuesServices> ColonnesServices;
// Puts the column kinds back to the catalogue's first order.
void ColonnesServicesParDefaut();

// The periods as the user configuration keeps them: four (first, last) pairs of little-endian doubles.
// A block of another size leaves every period unset.
void LirePeriodesServices(const std::vector<uint8_t>& octets);
std::vector<uint8_t> EcrirePeriodesServices();

// Moves each view's period into the working weeks keeping its weekdays (the first and last working
// days when a date is 0); both dates 0 when the working weeks are empty.
void RecalerPeriodesServices();

// Weekly values in seconds, week w (1..52) at element w - 1, with their sum kept as they change.
// A detail row holds one value on a set of weeks (a course's duration on its weeks), so that form is
// kept as (weeks, value) in a few bytes; only an array whose values differ from week to week (a total
// adding rows of other weeks) unfolds into its 52 values. Weeks outside 1..52 hold nothing.
class TypeArrayOfInt64AvecCumul {
 public:
  TypeArrayOfInt64AvecCumul() = default;
  TypeArrayOfInt64AvecCumul(const TypeArrayOfInt64AvecCumul& autre);
  TypeArrayOfInt64AvecCumul& operator=(const TypeArrayOfInt64AvecCumul& autre);
  TypeArrayOfInt64AvecCumul(TypeArrayOfInt64AvecCumul&&) noexcept = default;
  TypeArrayOfInt64AvecCumul& operator=(TypeArrayOfInt64AvecCumul&&) noexcept = default;

  int64_t Valeur(int semaine) const;
  void Fixer(int semaine, int64_t valeur);
  // The sum over the weeks of the set, in 64 bits.
  int64_t SommeSurDomaine(const TypeDomaineHebdomadaire& semaines) const;
  int64_t Somme() const { return cumul_; }
  // Adds the other array's values on the weeks of the set.
  void AjouterSurDomaine(const TypeArrayOfInt64AvecCumul& autre, const TypeDomaineHebdomadaire& semaines);
  // The value on the weeks of the set, 0 elsewhere.
  void RemplirSurDomaine(int64_t valeur, const TypeDomaineHebdomadaire& semaines);

 private:
  void Deplier();
  uint64_t semaines_ = 0;  // while folded: bit w set for each week holding valeur_
  int64_t valeur_ = 0;
  int64_t cumul_ = 0;
  std::unique_ptr<std::array<int64_t, 52>> v_;  // unfolded values
};

// One duration per family: the name (family, "/", sub-family) and its seconds.
struct DureeParFamilleService {
  std::string Nom;
  int64_t Secondes = 0;
};

// A row of the service table. Ranks order the rows; the record numbers beside them give the texts.
struct TypeLigneService {
  bool Visible = false;
  uint32_t Cours = 0;        // detail rows: the course's record number; 0 for totals
  uint32_t Matiere = 0;      // subject rank (0: not a key)
  uint32_t SousFamille = 0;  // sub-family rank (0: none)
  uint32_t Parent = 0;       // record number of the parent total row
  uint32_t Niveau = 0;
  uint32_t Ressource = 0;    // rank of the main resource (0: none)
  uint32_t Ponderation = 0;  // weighting record of the row
  std::vector<uint32_t> AutresRessources;    // ranks, sorted
  std::vector<uint32_t> RessourcesQuatrieme;  // rooms view: ranks of the fourth column, sorted
  int64_t Apport = 0;                         // seconds owed (teachers)
  TypeArrayOfInt64AvecCumul PartPonderation, JoursOuvres, JoursFeries, NonPlaces;
  std::vector<DureeParFamilleService> DureesParFamille;
  TypeDomaineHebdomadaire Semaines;
  // Record numbers behind the ranks.
  uint32_t NumeroMatiere = 0, NumeroSousFamille = 0, NumeroRessource = 0;
  std::vector<uint32_t> NumerosAutres, NumerosQuatrieme;
};

// An extraction step: what it does, whether it is limited to the course extraction, and its sets of
// subject and resource record numbers (sorted).
inline constexpr uint8_t kEtapeRemplacer = 0;
inline constexpr uint8_t kEtapeGarderSeulement = 1;
inline constexpr uint8_t kEtapeAjouter = 2;
inline constexpr uint8_t kEtapeEnlever = 3;
struct TypeEtapeService {
  uint8_t Action = kEtapeRemplacer;
  uint8_t Limitee = 0;
  std::vector<uint32_t> Matieres, Enseignants, Classes, Salles;
};

// The extraction steps, by record number (a new step takes the smallest free number).
std::map<uint32_t, TypeEtapeService>& EtapesServices();
uint32_t InsererEtapeService(TypeEtapeService etape);
// Deletes every step not limited to the course extraction.
void SupprimerEtapesNonLimitees();
// The default steps: one replace of all courses (limited steps kept).
void ReinitialiserEtapesServices();
// Adds the limited keep-only step when only extracted courses count, else removes it.
void AppliquerEtapeCoursExtraits();
// No step, or only the limited one while only extracted courses count.
bool EtapesServicesParDefaut();
// The steps differ from the defaults.
bool ExtractionServicesPersonnalisee();

// Rebuilds the table for the current view. `interrompre` is polled between courses; when it answers
// true the table keeps what was built and the answer is false. True when it ran to its end.
bool CalculerServices(const std::function<bool()>& interrompre = {});
// Frees the table.
void ViderServices();

// Rows in display order (visible first). The current row is the one a walk or `AllerALigneService`
// stands on; the texts read it.
int32_t NombreLignesServices();  // visible rows
int32_t NombreTotalLignesServices();
// Calls the routine with each row in display order, current, until it answers true; the current row
// is put back afterwards. Answers the routine's last answer.
bool ParcourirLignesServices(const std::function<bool(uint32_t numero)>& routine);
// The record number at a rank (from 1) of the display order; 0 past the end.
uint32_t LigneServiceDeRang(int32_t rang);
int32_t RangDeLigneService(uint32_t numero);  // 0 when not visible
bool AllerALigneService(uint32_t numero);
uint32_t LigneServiceCourante();
const TypeLigneService* LigneService(uint32_t numero);
// The detail rows of a course (any visibility), without walking the table.
std::vector<uint32_t> LignesServiceDuCours(uint32_t cours);
// The direct children of a total row.
std::vector<uint32_t> EnfantsLigneService(uint32_t numero);
// Sets the shown flag of a row, or of every row to (expansion >= its level); the display order follows.
void FixerVisibiliteLigneService(uint32_t numero, bool visible);
void FixerVisibiliteLignesService(const std::vector<uint32_t>& numeros, bool visible);
void DeployerServices(int32_t niveau);

// The grand totals (teachers view).
struct TotauxServicesType {
  int64_t JoursOuvres = 0, NonPlaces = 0, PartPonderation = 0, JoursFeries = 0, Apport = 0;
  std::vector<DureeParFamilleService> DureesParFamille;
};
const TotauxServicesType& TotauxServices();
// The names of the per-family durations of the computation (family "/" sub-family).
const std::vector<std::string>& NomsDureesParFamilleServices();
// The name of a family's sub-family duration, as the services table keeps it: "family/" cut to
// 14 characters, then the whole cut to 30. Whoever looks a duration up by name builds it here.
std::string NomDureeFamille(const std::string& famille, const std::string& sousFamille);
// The family element kind of a view (subjects, teachers, classes, rooms).
uint8_t GenreElementServices(uint8_t vue);

// Texts of the current row. Duration texts use the caller's form (hundredths or hours and minutes)
// and are empty when the value is not above 0 (not 0 for gaps and weightings).
struct FormatDureeService {
  bool Centiemes = false;
  bool Groupes = true;
};
std::string TexteRessourceLigneService(int32_t colonne);
std::string TexteRubriqueLigneService();
std::string TexteMatiereLigneService();
std::string TexteDureeEnseigneeLigneService(const FormatDureeService& f = {});
std::string TexteDureeJoursOuvresLigneService(const FormatDureeService& f = {});
std::string TexteDureeSurFeriesLigneService(const FormatDureeService& f = {});
std::string TexteDureeNonPlaceeLigneService(const FormatDureeService& f = {});
std::string TexteDureeTotaleLigneService(const FormatDureeService& f = {});
std::string TexteDureePondereeLigneService(const FormatDureeService& f = {});
std::string TexteApportLigneService(const FormatDureeService& f = {});
std::string TexteEcartLigneService(const FormatDureeService& f = {});
std::string TexteEcartPeriodeLigneService(const FormatDureeService& f = {});
std::string TexteDureeParNomLigneService(const std::string& nom, const FormatDureeService& f = {});
std::string TexteTotalParNomServices(const std::string& nom, const FormatDureeService& f = {});
std::string TextePartieLigneService();
// The seconds as the window shows them (hours and minutes, hours grouped by thousands).
std::string TexteSecondesService(int64_t secondes, const FormatDureeService& f = {});
