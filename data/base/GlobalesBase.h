#pragma once
// The base's general section: the grid geometry, the sequence counters of the tables and the settings
// of the whole base that travel with it (base settings, base parameters, hour labels, lunch break,
// sites, and a few blocks that later subsystems own). The values live in their own units; this one
// writes them as one section and reads every layout from base version 2.0.12 on back into them. The
// grid and the counters, which every table reads, are held here.
//
// Section of version 5.0.6, little-endian; a text is int32 length + bytes, a short text [n] a length
// byte + n bytes, a date 8 bytes (double, days from 30/12/1899), a week set 7 bytes:
//   64     header: 32 words of 16 bits (below)
//   4 x 7  default contribution, weekly overtime threshold and maximum, annual threshold and
//          maximum, T1 cycle, T3 minimum overtime (int32 each)
//   8      first date;  7 locked weeks;  20 verification block (2 dates, 2 x uint16)
//   18 x s hour labels: for each slot, start label then end label, 9 bytes each (short text [6],
//          screen flag, print flag)
//   168    42 sequence counters (int32)
//   1      lunch-break resource kinds;  4+n HTML root;  1 HTML highlighting;  256 establishment
//   var    backup and archive block: active (1), interval in hours (4), folder (text), next backup
//          (date), archiving active (1), time of archiving (date), a number (4), folder (text), next
//          archiving (date)
//   1, 1, 4  automatic closing, journal kept, journal retention in days
//   36     site settings
//   1, 4+n, 4, 8  obsolete items, written 0, empty, 0, 0
//   1      links according to the students of other classes
//   4+n, 1, 1, 8, 4  automatic export: folder, active, byte, time of day, number
//   1      modules and curricula managed
//   8      end mark: 04 00 00 00 03 46 49 4E (not checked on reading)
// Header words (byte offset: content): 0,2,4 version 5,0,6; 6 slots per day; 8 days of the grid;
// 10 hours per day; 12 working days (bit n = day n); 14 half-day place; 18, 20 minimum spacing of
// classes, of teachers; 22 build (1); 28 contribution counted per year; 32 months of service (low 16
// bits); 34..40 lunch break active, first slot, last slot, length; 44 placement preference; 46 subject
// code optional; 48 management by students; 50 head-count management; every other word 0.
// Example: the first 14 bytes of a base of 20 slots over 10 hours, Monday to Friday:
//   05 00 00 00 06 00 | 14 00 | 05 00 | 0A 00 | 3E 00

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "foundation/Crochet.h"

namespace velcor::platform {
class TStream;
}

// The grid: days per week, slots per day, hours per day, slots per hour, places per week and 32-bit
// words of a place bit set. A place is day × slots per day + slot.
struct GeometrieGrille {
  int32_t JoursParSemaine = 1;
  int32_t CreneauxParJour = 20;
  int32_t HeuresParJour = 10;
  int32_t CreneauxParHeure = 2;
  int32_t PlacesParSemaine = 20;
  int32_t MotsParPlaces = 1;
};
extern GeometrieGrille Geometrie;
// Back to the values before any base is loaded.
void GeometrieParDefaut();

// The 42 sequence counters of the general section: a table whose records carry a number of their
// own gives a new record the counter plus one. Position 15 is the sites', 16 the travel records'.
inline constexpr int32_t kNombreCompteursSequence = 42;
inline constexpr int32_t kCompteurEleves = 7;
inline constexpr int32_t kCompteurMatieres = 11;
inline constexpr int32_t kCompteurSites = 15;
inline constexpr int32_t kCompteurTrajets = 16;
inline constexpr int32_t kCompteurRessources = 17;
inline constexpr int32_t kCompteurPartitions = 18;
inline constexpr int32_t kCompteurMemosCours = 24;
inline constexpr int32_t kCompteurPublication = 38;
extern uint32_t CompteursSequence[kNombreCompteursSequence];

// The last check and repair of the base (the base verification owns the values).
struct BlocVerification {
  double DerniereVerification = 0;
  double DerniereReparation = 0;
  uint16_t ErreursCours = 0;
  uint16_t ErreursRessources = 0;
};
// The backup and archive settings (the main window's administration owns the values).
struct SauvegardeArchivage {
  uint8_t SauvegardeActive = 0;
  int32_t IntervalleHeures = 24;
  std::string DossierSauvegarde;
  double ProchaineSauvegarde = 0;
  uint8_t ArchivageActif = 0;
  double HeureArchivage = 0;
  int32_t Nombre = 15;  // carried, not used here
  std::string DossierArchive;
  double ProchainArchivage = 0;
};

// Values of the section that no unit of this floor owns.
struct GlobalesSection {
  BlocVerification Verification;
  SauvegardeArchivage Sauvegarde;
  uint8_t PreferencePlacementDemiJournee = 0;  // 1 around the half-day, 0 as early as possible
  uint8_t CodeMatiereFacultatif = 0;           // the subject-code choice of older user configurations
  // Two former defaults of the teacher statuses, read from bases below 3.1.6, for the statuses
  // converted from those bases.
  int32_t AnciensDefautsStatuts[2] = {};
};
extern GlobalesSection Globales;

// A base whose grid cannot be used (no hour per day, fewer slots than hours, more slots than the hour
// labels hold, no working day): it is refused whole.
class EGrilleBaseInvalide : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the section needs of the floors above, set at start-up; empty hooks answer: not an
// administrator, the week-set editors not told.
struct CrochetsGlobalesBase {
  TCrochet<bool()> UtilisateurCourantEstAdministrateur{"CrochetsGlobales.UtilisateurCourantEstAdministrateur", "shell/ApplicationClient", false};
  // The first date of the year, for the main window's week-set editors.
  TCrochet<void(double premiereDate)> FixerPremierJourEditeurs{"CrochetsGlobales.FixerPremierJourEditeurs", "shell/ApplicationClient", SansEffet};
};
extern CrochetsGlobalesBase CrochetsGlobales;

// The values of the section back to their defaults (the unit's start and every read).
void InitialiserParametresGlobaux();
// Appends the section (current layout, version 5.0.6); the base's version becomes 5.0.6.
void EcrireGlobalesBase(velcor::platform::TStream& flux);
// Reads a section of any version from 2.0.12 on, converting older layouts. Raises the stream's
// EReadError when the bytes end inside the section, EGrilleBaseInvalide for an unusable grid; the
// base parameters leave their loading mode in every case.
void LireGlobalesBase(velcor::platform::TStream& flux);
// The default HTML root of a base: under the user's data folder ($XDG_DATA_HOME, else
// $HOME/.local/share), "Velcor/Dossier_HTML/", the base's file name without folder, extension
// and trailing blanks, "/index.htm": a folder the user can write to once the program is
// installed (the program's own folder is not). RacineHTMLParDefaut names the open base's.
std::string RacineHTMLDeBase(const std::string& nomBase);
std::string RacineHTMLParDefaut();
void InitialiserSauvegardeArchivage();
void LireSauvegardeArchivage(velcor::platform::TStream& flux);
void EcrireSauvegardeArchivage(velcor::platform::TStream& flux);

void InitialiserModuleGlobalesBase();
