#pragma once
// The user configuration: one versioned binary stream (the user-information stream of the server,
// or the ".CFG" file of a base opened without a server) holding what each user keeps for himself.
// This unit reads every layout from 3.0.11 on, writes the current one (5.0.6) and gives the defaults.
// What this floor owns is read into its owners (user parameters, placement options, planning lines,
// resource visibility, establishment name); the blocks owned by floors not built here are kept as the
// bytes read, at their current size, and written back unchanged.
//
// Stream, little-endian; a block is int32 size + bytes (a block of another size than asked gives the
// item's default and is skipped whole); a record list is int32 count, int32 record size, records:
//   256 bytes  header: 64 int32 (offsets below)
//   blocks     items 1 to 15: weeks selected (7), custom colours (64), weekly follow-up flags (4),
//              annual recapitulation flags (4), establishment name (256), services period (64),
//              components shown by kind (6), placement options (36), planning prints (2844), list
//              prints (7808), notice prints (4428), common planning prints (604), planning print
//              choices (6), two import/export texts (256 each)
//   list       item 16: planning lines (8-byte records), also the grids' course-information order
//   sections   item 17: record visibilities of subjects, resource relations, courses, students,
//              modules, curricula: each int32 count, int32 stored record size S, int32 entry size (8),
//              entries (int32 id, 4 bytes of flags)
//   list       18 column catalogue;  19 print settings (count, 2004, records)
//   blocks     20 nine sort criteria (1 byte each);  21 ten course-print flags (one block of 10)
//   blocks     22-24, 26, 31-33, 35-37, 39-46, 48-56, 58, 63, 64: 1 byte; 25, 34, 47, 57, 59-62, 65,
//              66: 4 bytes
//   lists      27 subjects, 28 resources, 29 students (8-byte records), 30 users (12-byte records),
//              after item 26
//   38         int32 1008, then one byte per place of the week (not a block)
//   67         the grid print properties: int32 size, then the store's bytes (from 4.0.99)
//   68         a block of 4 bytes, carried
//   69, 70     the mail preferences, a block of 1 byte each (0 or 1), after item 68 within the same
//              version: a stream that ends after item 68 gives their defaults, and a reader that
//              stops at item 68 leaves them unread
// Header offsets: 0, 4, 8 version; 28 build (1); 56 placement on public holidays; 60 lesson numbers; 76, 80, 84 first
// day, last day and number of days shown; 48 colouring of courses; 196 to 240 sort columns (0 stands
// for the column's default); every other field carried for its owner.
// Example: the header starts 05 00 00 00 00 00 00 00 06 00 00 00.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/Crochet.h"
#include "foundation/Version.h"

namespace velcor::platform {
class TStream;
}

inline constexpr int32_t kTailleEnteteConfiguration = 256;

// The version of the configuration being read (the current one otherwise).
extern velcor::TypeVersion VersionConfiguration;

// One section of the record visibilities (item 17), filled by the unit of its table; a section whose
// unit has installed nothing is kept as read and written back unchanged.
struct SectionVisibilite {
  int32_t Emplacement = -1;  // slot of the table
  // The 4 flag bytes of the current record; set them on the current record; the default of every
  // record not listed.
  std::function<void(uint8_t (&drapeaux)[4])> Lire;
  std::function<void(const uint8_t (&drapeaux)[4])> Fixer;
  std::function<void()> Defauts;
};
inline constexpr int32_t kNombreSectionsVisibilite = 6;  // subjects, relations, courses, students, modules, curricula
extern SectionVisibilite SectionsVisibilite[kNombreSectionsVisibilite];
// Fills section `s` for a table whose entry is one flag byte of the record (and a second one when
// `decalage2` is not negative), at those offsets of the record buffer held by `*table`; every
// record the stream does not list gets 1.
void InstallerSectionDrapeaux(int32_t s, int32_t emplacement, void** table, int32_t decalage, int32_t decalage2 = -1);

// The sort criteria of the printed lists (item 20), one byte each: subjects, teachers, groups,
// diplomas, students (first and second), rooms, courses (first and second); defaults 3, 3, 2, 2, 1,
// 2, 2, 6, 13. Each is the index of its column in the list's static column table.
inline constexpr int32_t kNombreCriteresTri = 9;
inline constexpr int32_t kCritereTriImpressionEnseignants = 1;
void CriteresTriParDefaut();
// Nine blocks of one byte; when one cannot be read whole, all nine take their defaults (false).
bool LireCriteresTri(velcor::platform::TStream& flux);
void EcrireCriteresTri(velcor::platform::TStream& flux);
uint8_t CritereTriImpression(int32_t i);
void FixerCritereTriImpression(int32_t i, uint8_t critere);

// The column block (item 18) belongs to the column catalogue, which fills these when it starts;
// until then the block is kept as read and written back unchanged. `Lire` answers false when the
// block was refused, and the catalogue is then built with its defaults (`Construire`, also run when
// the configuration takes its defaults).
bool LireColonnesGardeesConfiguration(velcor::platform::TStream& flux);
bool EcrireColonnesGardeesConfiguration(velcor::platform::TStream& flux);
struct ServicesColonnesConfiguration {
  TCrochet<bool(velcor::platform::TStream&)> Lire{"ColonnesConfiguration.Lire", "columns/CatalogueColonnes", Repli(&LireColonnesGardeesConfiguration)};
  TCrochet<bool(velcor::platform::TStream&)> Ecrire{"ColonnesConfiguration.Ecrire", "columns/CatalogueColonnes", Repli(&EcrireColonnesGardeesConfiguration)};
  TCrochet<void()> Construire{"ColonnesConfiguration.Construire", "columns/CatalogueColonnes", SansEffet};
};
extern ServicesColonnesConfiguration ColonnesConfiguration;

// The excluded places of the occupancy counts (item 38) belong to the hour accounting, which fills
// these when it starts; until then the block is kept as read and written back unchanged. `Lire`
// reads the length and the places; `Defauts` leaves no place excluded.
bool LirePlacesGardeesConfiguration(velcor::platform::TStream& flux);
bool EcrirePlacesGardeesConfiguration(velcor::platform::TStream& flux);
struct ServicesPlacesExcluesConfiguration {
  TCrochet<bool(velcor::platform::TStream&)> Lire{"PlacesExcluesConfiguration.Lire", "accounting/ModulesCalcul", Repli(&LirePlacesGardeesConfiguration)};
  TCrochet<bool(velcor::platform::TStream&)> Ecrire{"PlacesExcluesConfiguration.Ecrire", "accounting/ModulesCalcul", Repli(&EcrirePlacesGardeesConfiguration)};
  TCrochet<void()> Defauts{"PlacesExcluesConfiguration.Defauts", "accounting/ModulesCalcul", SansEffet};
};
extern ServicesPlacesExcluesConfiguration PlacesExcluesConfiguration;

// The occupancy options: the counting mode is the header's offset 32 (1: every place counts, else
// only the available ones), the default capacity of a new room the header's offset 72; item 45 is
// the display of rates (1) or of hour volumes (0), items 48, 49 and 50 count only the courses of the
// extraction, count public holidays, count unplaced courses. Files older than 4.0.99 hold none of the
// items and give their defaults: rates, no, no, yes. The hour accounting holds the options while the
// program runs: it takes them after every read or reset and gives them back before a write; until it
// is installed they are written as read.
inline constexpr int32_t kOffsetOccupationTotaleConfiguration = 32;
inline constexpr int32_t kOffsetEffectifSalleConfiguration = 72;
struct OptionsOccupationConfiguration {
  bool Totale = true;
  bool Taux = true;
  bool CoursExtraits = false;
  bool JoursFeries = false;
  bool CoursNonPlaces = true;
};
OptionsOccupationConfiguration OptionsOccupationGardeesConfiguration();
struct ServicesOccupationConfiguration {
  TCrochet<void(const OptionsOccupationConfiguration&)> Prendre{"OccupationConfiguration.Prendre", "accounting/ModulesCalcul", SansEffet};
  TCrochet<OptionsOccupationConfiguration()> Donner{"OccupationConfiguration.Donner", "accounting/ModulesCalcul", Repli(&OptionsOccupationGardeesConfiguration)};
};
extern ServicesOccupationConfiguration OccupationConfiguration;
// The teaching services' periods (item 6, 64 bytes): for each of the four views (subjects, teachers,
// diplomas, rooms) its first then last date, little-endian doubles, 0 when not set. The services'
// table holds them while the program runs: it takes them after every read or reset and gives them
// back before a write; until it is installed they are written as read.
inline constexpr size_t kTaillePeriodesServicesConfiguration = 64;
std::vector<uint8_t> PeriodesServicesGardeesConfiguration();
struct ServicesPeriodesConfiguration {
  TCrochet<void(const std::vector<uint8_t>&)> Prendre{"PeriodesServicesConfiguration.Prendre", "accounting/ModulesCalcul", SansEffet};
  TCrochet<std::vector<uint8_t>()> Donner{"PeriodesServicesConfiguration.Donner", "accounting/ModulesCalcul", Repli(&PeriodesServicesGardeesConfiguration)};
};
extern ServicesPeriodesConfiguration PeriodesServicesConfiguration;
// The two import/export texts (item 15's last two blocks, each a length byte and up to 255
// characters) belong to the exchange catalogue: it clears its texts before every read, takes them
// after every read or reset and gives them back before a write; until it is installed the blocks
// are written as read.
struct ServicesTextesMemorisesConfiguration {
  TCrochet<void()> Effacer{"TextesMemorisesConfiguration.Effacer", "exchange/catalogue/CatalogueImportExport", SansEffet};
  TCrochet<void(int32_t rang, const std::string& texte)> Prendre{"TextesMemorisesConfiguration.Prendre", "exchange/catalogue/CatalogueImportExport", SansEffet};
  // Before a write: the texts as read, which the catalogue replaces by its own.
  TCrochet<void(std::string& texte1, std::string& texte2)> Donner{"TextesMemorisesConfiguration.Donner", "exchange/catalogue/CatalogueImportExport", SansEffet};
};
extern ServicesTextesMemorisesConfiguration TextesMemorisesConfiguration;
// The default capacity of a new room (header offset 72); a change marks the configuration and the
// base modified.
int32_t EffectifSalleParDefautConfiguration();
void FixerEffectifSalleParDefautConfiguration(int32_t effectif);

// The three record lists of the data visibility (items 27 subjects, 29 students, 30 new-data
// defaults) are kept here as the bytes read, so that a list of another record size is passed over
// whole and the items after it are read from their place. Their owner parses them into its tables
// after every read or reset (`Prendre`, then `Completer` before the resources' missing entries are
// made) and gives the bytes to write (`Donner`); until it is installed they are written as read.
inline constexpr int32_t kListeVisibiliteMatieres = 27, kListeVisibiliteEleves = 29, kListeVisibiliteDefauts = 30;
std::vector<uint8_t> ListeVisibiliteGardeeConfiguration(int32_t liste);
struct ServicesListesVisibilite {
  TCrochet<void(int32_t liste, const std::vector<uint8_t>& octets)> Prendre{"ListesVisibilite.Prendre", "shell/VisibiliteDonnees", SansEffet};
  TCrochet<void()> Completer{"ListesVisibilite.Completer", "shell/VisibiliteDonnees", SansEffet};
  TCrochet<std::vector<uint8_t>(int32_t liste)> Donner{"ListesVisibilite.Donner", "shell/VisibiliteDonnees", Repli(&ListeVisibiliteGardeeConfiguration)};
};
extern ServicesListesVisibilite ListesVisibilite;

// The course-information order of the course blocks and of the plannings (item 16) is also held by
// the grid's display choices, which fill these when they start. After item 16 is read, or given its
// defaults, `Prendre` gets the block in its current layout (count, size 8, the records; empty for the
// defaults) and answers false when it refused it (both then take the defaults); `Donner` gives the
// block to write. Until they are filled, item 16 is written as read. The grids also take the lesson
// number choice (header offset 60) at each `Prendre`.
std::string OrdreInformationsGardeConfiguration();
struct ServicesOrdreInformationsConfiguration {
  TCrochet<bool(const std::string& bloc)> Prendre{"OrdreInformationsConfiguration.Prendre", "grid/OrdreInformations", true};
  TCrochet<std::string()> Donner{"OrdreInformationsConfiguration.Donner", "grid/OrdreInformations", Repli(&OrdreInformationsGardeConfiguration)};
};
extern ServicesOrdreInformationsConfiguration OrdreInformationsConfiguration;

// The grid print settings (item 67) belong to the grid prints, which fill these when they start;
// until then the item is kept as read and written back unchanged. The item is one sized block (int32
// size, then the bytes), so that a block its owner cannot read never moves the items after it.
// `Lire` gets the block's bytes (none for a configuration older than 4.0.99, which holds no block)
// and reads them by `VersionConfiguration`; `Ecrire` gives the bytes to write; `Liberer` drops the
// settings when the configuration takes its defaults (they are made anew, empty, at their next use).
// Item 68 is a block of 4 bytes after it, written as read (0 at first) and not interpreted.
bool GarderProprietesGrilleConfiguration(const std::vector<uint8_t>& octets);
std::vector<uint8_t> ProprietesGrilleGardeesConfiguration();
struct ServicesProprietesGrilleConfiguration {
  TCrochet<bool(const std::vector<uint8_t>& octets)> Lire{"ProprietesGrilleConfiguration.Lire", "reports/grid/ProprietesImpressionGrille",
                                                          Repli(&GarderProprietesGrilleConfiguration)};
  TCrochet<std::vector<uint8_t>()> Ecrire{"ProprietesGrilleConfiguration.Ecrire", "reports/grid/ProprietesImpressionGrille",
                                          Repli(&ProprietesGrilleGardeesConfiguration)};
  TCrochet<void()> Liberer{"ProprietesGrilleConfiguration.Liberer", "reports/grid/ProprietesImpressionGrille", SansEffet};
};
extern ServicesProprietesGrilleConfiguration ProprietesGrilleConfiguration;

// The print-settings table of the report screens (item 19) belongs to the list reports, which fill
// these when they start; until then the item is kept as read and written back unchanged. `Lire` gets
// the block in the current layout (count, record size 2004, the records; older records already
// widened), and only when the stream held a valid one: a block that does not read leaves the table
// as it was. `Ecrire` gives the block to write.
bool GarderParametresImpressionConfiguration(const std::vector<uint8_t>& octets);
std::vector<uint8_t> ParametresImpressionGardesConfiguration();
struct ServicesParametresImpressionConfiguration {
  TCrochet<bool(const std::vector<uint8_t>& octets)> Lire{"ParametresImpressionConfiguration.Lire", "reports/lists/ParametresImpression",
                                                          Repli(&GarderParametresImpressionConfiguration)};
  TCrochet<std::vector<uint8_t>()> Ecrire{"ParametresImpressionConfiguration.Ecrire", "reports/lists/ParametresImpression",
                                          Repli(&ParametresImpressionGardesConfiguration)};
};
extern ServicesParametresImpressionConfiguration ParametresImpressionConfiguration;
// Item 19 of a configuration older than 4.0.4: a count, from 3.0.11 a record size that must be
// 1004, then the records, each widened to the current layout and given to `Lire`. A block of
// another record size is stepped over (count x size, no further than the stream's end) and not
// read; false then, and for a block cut short.
bool LireAnciensParametresImpression(velcor::platform::TStream& flux);

// What the floors above do after a configuration was read or given its defaults.
extern TCrochet<void()> RafraichirApresConfiguration;
// What the resource lists do after a configuration was read: their sort criteria come from it, so
// their sorts are to be made again.
extern TCrochet<void()> TrisApresConfiguration;

void InitialiserParametresUtilisateur();
// Reads a configuration from the stream's position; never fails: what cannot be read takes its
// default.
void LireConfigurationUtilisateur(velcor::platform::TStream& flux);
void EcrireConfigurationUtilisateur(velcor::platform::TStream& flux);

// The establishment name for prints: the user's own, else the base's, else a fixed name.
void NomEtablissement(std::string& nom);
uint8_t PlacementAvecResoluteur();
void SetPlacementAvecResoluteur(uint8_t valeur);
// 0, 1 or 2 (by site; read as 0 while the base has no site).
uint8_t ChoixCouleurCours();
void SetChoixCouleurCours(uint8_t valeur);
// The calendar selected (rank in the calendars' index 1; 0 none) and the weeks selected.
int32_t RangCalendrierSelectionne();
const uint8_t* SemainesSelectionnees();

// The sixteen custom colours of the colour dialog (item 2, int32 each, -1 for none): given to the
// dialog before it shows and taken back when it closes.
void CouleursPersonnaliseesVersListe(std::array<int32_t, 16>& couleurs);
void ListeVersCouleursPersonnalisees(const std::array<int32_t, 16>& couleurs);

// The header field at a byte offset (a multiple of 4 below 256), for the floors that own it.
int32_t ChampEnteteConfiguration(int32_t offset);
void FixerChampEnteteConfiguration(int32_t offset, int32_t valeur);
// The apprenticeship-centre weekly follow-up's option bits (255 at first; an older file gains the
// columns it did not know) and the annual recapitulation's (1 weekly overtime, 2 annual overtime,
// 4 complementary hours; 7 at first).
int32_t OptionsSuiviHebdomadaire();
void FixerOptionsSuiviHebdomadaire(int32_t options);
int32_t OptionsRecapitulatifAnnuelCFA();
void FixerOptionsRecapitulatifAnnuelCFA(int32_t options);
// A small item (31 to 66, not 38) for the floor that owns it; 0 for another number.
int32_t PetitConfiguration(int32_t item);
void FixerPetitConfiguration(int32_t item, int32_t valeur);

// The mail preferences (items 69 and 70): ask before sending a mail without subject (true at first),
// close the course alert window after sending (false at first). A change marks the configuration and
// the base modified.
bool ConfirmerObjetVideConfiguration();
void FixerConfirmerObjetVideConfiguration(bool confirmer);
bool FermerApresEnvoiConfiguration();
void FixerFermerApresEnvoiConfiguration(bool fermer);

void InitialiserModuleConfigurationUtilisateur();
void FinaliserModuleConfigurationUtilisateur();
