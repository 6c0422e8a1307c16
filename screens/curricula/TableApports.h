#pragma once
// The contribution rows of classes, parts and options: for each resource, one row per subject
// contribution that applies to it (its own, then its curriculum's and its modules' that it does not
// bring itself with the same subject and typology), cumulated under headings by three grouping
// criteria chosen from the user's order and module option. The table is rebuilt whole for a set of
// resources and read by the contributions view (and the diplomas' curriculum print); nothing here
// draws. The table is kept in key order: a heading sorts before its rows because its deeper keys are
// 0 and every row's keys are ranks from 1.
//
// Row (56 bytes in the stored form of the print): four grouping keys (int32), element kind of the
// contribution (byte: 0 curriculum, 1 resource, 2 module), level (int32: 0, 1, 2 headings of the
// first, second, third criterion; 3 contribution row), curriculum, resource, module, typology,
// contribution, subject, duration (int32 minutes; a heading's is the sum of its rows), incompatible
// (byte: the typology's structure does not suit the resource's kind; a heading while all its rows
// are), shown (byte).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velcor::ecrans {

// Grouping criteria.
inline constexpr uint8_t kCritereRessource = 0;
inline constexpr uint8_t kCritereMatiere = 1;
inline constexpr uint8_t kCritereType = 2;
inline constexpr uint8_t kCritereModule = 3;

inline constexpr int32_t kNiveauLigneApport = 3;

// The view's settings, kept in the user configuration: the order (0 by subject, 1 by resource,
// 2 by type), the module option, the expansion level (0 to 3) and the compatibility filter.
struct TReglagesApports {
  int32_t Ordre = 1;
  bool AvecModules = true;
  int32_t Niveau = 3;
  bool Compatibles = false;
};
TReglagesApports LireReglagesApports();  // an order above 2 reads as 1, a level outside 0..3 as 3
void EcrireReglagesApports(const TReglagesApports& reglages);

// The three criteria of an order with or without the module option, then the fourth that orders the
// rows within the last heading.
std::array<uint8_t, 4> CriteresApports(int32_t ordre, bool avecModules);

struct TypeLigneApportMatiere {
  std::array<int32_t, 4> Cles{};
  uint8_t GenreElement = 0;
  int32_t Niveau = 0;
  uint32_t Cursus = 0;
  uint32_t Ressource = 0;
  uint32_t Module = 0;
  uint32_t Typologie = 0;
  uint32_t Apport = 0;
  uint32_t Matiere = 0;
  int32_t Duree = 0;
  uint8_t Incompatible = 0;
  uint8_t Affichee = 0;
};

// The table (key order) and the settings it was built with.
struct TTableApports {
  std::vector<TypeLigneApportMatiere> Lignes;
  TReglagesApports Reglages;
  std::array<uint8_t, 4> Criteres{};
};
extern TTableApports TableApports;

// Rebuilds the table for the resources (classes, parts, options; others are skipped).
void ConstruireLignesApportsMatieres(const std::vector<uint32_t>& ressources, const TReglagesApports& reglages);
void LibererLignesApportsMatieres();

// The shown rows in display order (indexes into the table).
std::vector<int32_t> LignesApportsAffichees();
// Every row shown as far as the level says (the filter hiding the incompatible ones).
void AppliquerNiveauApports(int32_t niveau);
// Expands or collapses the heading at that index: its children (the next level's rows under it; the
// contribution rows under a second-criterion heading without the module option) are turned over, and
// when they were shown every deeper row is hidden too. False when the index is no heading or the row
// after it is no child.
bool BasculerTeteApports(int32_t index);
// The compatibility filter on: every shown incompatible row hidden; off: the level's rows shown again.
// Heading durations are rebuilt so that incompatible rows count only while the filter is off.
void AppliquerFiltreApports(bool compatibles);

// What the contributions read of a class, part or option: its kind (0xFF when absent), its
// curriculum, calendar and partition.
struct TRessourceApports {
  uint8_t Genre = 0xFF;
  uint32_t Cursus = 0;
  uint32_t Calendrier = 0;
  uint32_t Partition = 0;
};
TRessourceApports LireRessourceApports(uint32_t ressource);
// The structure of a typology; none when it is 0 or absent.
uint8_t StructureTypologieApports(uint32_t typologie);

// Whether a contribution of that typology structure suits a resource of that kind (structure 1 a
// class, 2 a part, 3 an option; no structure suits every kind).
bool StructureConvientApports(uint8_t structure, uint8_t genreRessource);

// The period shown for a contribution row: the name of the resource's period for the contribution;
// for a class whose row is incompatible, its parts' (or options') period, "XXX" when they differ or
// some have none; for a part or option whose contribution is a class's, its class's period.
std::string PeriodeLigneApport(const TypeLigneApportMatiere& ligne);
// The name of the period of a contribution for a class, part or option (empty without relation or
// calendar), and the class of a partition (0 when none).
std::string NomPeriodeRessourceApport(uint32_t ressource, uint32_t apport);
uint32_t ClasseDeLaPartitionApports(uint32_t partition);
// The check shown for a contribution row: 0 none, 1 green (checked), 2 grey (some of a class's parts).
uint8_t CocheLigneApport(const TypeLigneApportMatiere& ligne);
// The resource text of column "1": its label with the prefixes the lists use, and " (" curriculum ")"
// when asked and the curriculum has a label (a row without curriculum gets no empty brackets).
std::string LibelleRessourceApport(uint32_t ressource, uint32_t cursus, bool avecCursus);

// Whether the user may set periods and checks for a resource of that kind (a class: the diplomas'
// modify right; a part or option: the parts' modify right); never in consultation.
bool DroitApportsPourGenre(uint8_t genreRessource);
// A contribution row whose period may be assigned by click (not incompatible, or a class's).
bool LignePeriodeModifiable(const TypeLigneApportMatiere& ligne);
// A contribution row whose check may be turned (a part's or option's, not incompatible).
bool LigneCochable(const TypeLigneApportMatiere& ligne);

// Assigns the period (0 none, 1..5 of the resource's calendar) of the row's contribution for its
// resource; true when done (a class's contribution given to its parts counts as done).
bool AffecterPeriodeLigneApport(const TypeLigneApportMatiere& ligne, int32_t periode);
// Sets the check of the rows' contributions for their parts and options (classes' and incompatible
// rows left as they are); the number of changes made.
int32_t CocherLignesApports(const std::vector<int32_t>& index, bool coche);

}  // namespace velcor::ecrans
