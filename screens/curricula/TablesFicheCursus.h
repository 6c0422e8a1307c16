#pragma once
// The rows of the curriculum sheet: two transient record tables made anew, at each refresh, from the
// curricula selected in the curriculum list, each row merged over those curricula. A row carries the
// sorted set of the curricula whose contents make it; a row whose set holds every selected
// curriculum is "common" (drawn in black), the others "partial" (grey). Hours are hundredths of an
// hour; DureeMelangee marks a row whose hours differ between the curricula, and a row above
// one that holds the mark takes it too.
//
// Module rows (the upper list): level 1 a module, 2 a grouping, 3 a contribution of the module.
// The grouping is by subject while the subject column stands second in the list, else by type.
//   module row        module, texts (module label, "", "")
//   grouping row      module, subject or typology, texts (module label, grouping label, "")
//   contribution row  module, subject, typology, texts (module label, grouping label, other label)
// Orders: 1 (shown desc, first text, module, second text, third text, level) the display order, so
// that a list row n is the row of rank n and a row's descendants follow it; 2 (level, module,
// subject, typology) unique finds a row; 3 (first text, module, second text, third text, level)
// walks a row's descendants whatever is shown.
//
// Outside-module rows (the lower list), the curricula's own contributions: level 1 a heading (a
// subject while the subject column stands first, else a typology), 2 a contribution, texts (heading
// label, other label). `Apport` is the number of the first contribution met for the row: it names
// the row across rebuilds (the sheet keeps its selection by it). Orders: 1 (shown desc, first text,
// second text, level) display; 2 (level, subject, typology) unique; 3 (first text, second text,
// level) walk; 4 (contribution).
//
// Example: curricula A and B both bring Maths as "Cours", A for 30 hours and B for 20: the heading
// "Maths" (30 hours, then the mark) and the row ("Maths", "Cours") with the mark, both common; the
// row shows "XXh00", the heading an empty duration.
//
// The lists' expansion levels live in the user configuration (items 60 modules list, default 3;
// 61 outside-module list, default 2); a row is shown while the level is at least its own.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/EnsembleCardinaux.h"
#include "platform/ui/Couleurs.h"

namespace velcor::ecrans {

inline constexpr int32_t DureeMelangee = 0x7FFFFFFF;
inline constexpr int32_t kLongueurTexteFicheCursus = 100;
inline constexpr int32_t kItemNiveauModulesCursus = 60;
inline constexpr int32_t kItemNiveauHorsModulesCursus = 61;

inline constexpr int32_t kIndexFicheCursusAffichage = 1;
inline constexpr int32_t kIndexFicheCursusCle = 2;
inline constexpr int32_t kIndexFicheCursusTextes = 3;
inline constexpr int32_t kIndexFicheCursusApport = 4;

inline constexpr int32_t kNiveauModule = 1;
inline constexpr int32_t kNiveauRegroupement = 2;
inline constexpr int32_t kNiveauApportModule = 3;
inline constexpr int32_t kNiveauRubrique = 1;
inline constexpr int32_t kNiveauApportCursus = 2;

struct TypeLigneModulesCursus {
  EnsembleCardinaux Cursus;
  uint32_t Typologie = 0;
  uint32_t Module = 0;
  uint32_t Matiere = 0;
  int32_t Duree = 0;
  uint8_t Affiche = 0;
  uint8_t Texte1[kLongueurTexteFicheCursus + 1] = {};
  uint8_t Texte2[kLongueurTexteFicheCursus + 1] = {};
  uint8_t Texte3[kLongueurTexteFicheCursus + 1] = {};
  int32_t Niveau = 0;
};

struct TypeLigneHorsModulesCursus {
  EnsembleCardinaux Cursus;
  uint32_t Typologie = 0;
  uint32_t Matiere = 0;
  uint32_t Apport = 0;
  int32_t Duree = 0;
  uint8_t Affiche = 0;
  uint8_t Texte1[kLongueurTexteFicheCursus + 1] = {};
  uint8_t Texte2[kLongueurTexteFicheCursus + 1] = {};
  int32_t Niveau = 0;
};

// The two tables (nil before the first building and after freeing).
extern TypeLigneModulesCursus* TableModulesCursus;
extern TypeLigneHorsModulesCursus* TableHorsModulesCursus;

// The column orders the groupings follow: the subject column second in the modules list (else the
// type), the subject column first in the outside-module list (else the type). They outlive the sheet.
struct DispositionFicheCursus {
  bool MatiereSecondeModules = true;
  bool MatierePremiereHorsModules = true;
};
extern DispositionFicheCursus DispositionCursus;

// The expansion levels, read from and written to the user configuration (clamped to the list's).
// An expansion level kept in the user configuration's item: its value from 1 to `maximum`, else
// `defaut`.
int32_t NiveauConfigurationFicheCursus(int32_t item, int32_t maximum, int32_t defaut);
int32_t NiveauModulesCursus();
void FixerNiveauModulesCursus(int32_t niveau);
int32_t NiveauHorsModulesCursus();
void FixerNiveauHorsModulesCursus(int32_t niveau);

// A table of module rows made anew (freed first when there was one), and freed with its rows' sets.
// The module-insertion window keeps its candidates in such a table too.
void CreerTableLignesModules(TypeLigneModulesCursus*& table);
void LibererTableLignesModules(TypeLigneModulesCursus*& table);

// Adds a module's rows to a table of module rows for a curriculum: the module row, then for each
// of its contributions a grouping row and a contribution row; a new contribution row adds its
// hours to the two rows above it, a row met again for another curriculum takes that curriculum
// into its set (and, with other hours, the mark, passed to the rows above). Labels and the
// modules' contributions are read once per builder.
class TConstructeurLignesModules {
 public:
  TConstructeurLignesModules(TypeLigneModulesCursus* table, bool parMatiere, int32_t niveau)
      : table_(table), parMatiere_(parMatiere), niveau_(niveau) {}
  void AjouterModule(uint32_t module, uint32_t cursus);

 private:
  struct Apport {
    uint32_t Matiere = 0;
    uint32_t Typologie = 0;
    int32_t Heures = 0;
  };
  const std::string& Libelle(std::unordered_map<uint32_t, std::string>& cache, uint32_t n, int genre);
  TypeLigneModulesCursus* table_;
  bool parMatiere_;
  int32_t niveau_;
  std::unordered_map<uint32_t, std::string> modules_, matieres_, typologies_;
  std::unordered_map<uint32_t, std::vector<Apport>> apports_;
};

// Reading and opening a table of module rows: rows shown, the record number of list row n (from 1;
// 0 outside), a record (nil outside), every row shown by the level, and the opening or closing of
// the row of list row n (false on a contribution row).
int32_t NombreLignesAffichees(const TypeLigneModulesCursus* table);
uint32_t NumeroLigneAffichee(const TypeLigneModulesCursus* table, int32_t ligne);
const TypeLigneModulesCursus* LigneDeTable(const TypeLigneModulesCursus* table, uint32_t numero);
void AppliquerNiveauLignesModules(TypeLigneModulesCursus* table, int32_t niveau);
bool DeployerLigneModules(TypeLigneModulesCursus* table, int32_t ligne);

// Both tables made anew from the curricula (those with an empty name are skipped), each row shown
// by the levels; the number of curricula makes the common rows.
void ConstruireTablesAffichageCursus(const std::vector<uint32_t>& cursus);
// Both tables and their rows' sets freed.
void LibererTablesAffichageCursus();
// The number of curricula the tables were built for.
int32_t NombreCursusFicheCursus();
bool LigneCommuneFicheCursus(const EnsembleCardinaux& cursus);

// Rows shown (the list's data rows), and the row of a list row n (from 1): its record number, 0
// outside; its record, nil outside.
int32_t NombreLignesModulesAffichees();
int32_t NombreLignesHorsModulesAffichees();
uint32_t NumeroLigneModulesCursus(int32_t ligne);
uint32_t NumeroLigneHorsModulesCursus(int32_t ligne);
const TypeLigneModulesCursus* LigneModulesCursus(uint32_t numero);
const TypeLigneHorsModulesCursus* LigneHorsModulesCursus(uint32_t numero);
// The list row (from 1) of an outside-module row by its contribution number, 0 when not shown.
int32_t LigneHorsModulesDeLApport(uint32_t apport);

// Every row's shown flag set by the level.
void AppliquerNiveauModulesCursus(int32_t niveau);
void AppliquerNiveauHorsModulesCursus(int32_t niveau);
// Opens or closes the row of list row n: a module opens on its groupings and closes whole, a
// grouping or a heading shows or hides its contributions. False on a contribution row.
bool DeployerLigneModulesCursus(int32_t ligne);
bool DeployerLigneHorsModulesCursus(int32_t ligne);

// Cell texts by column identifier: modules list "1" module, "2" subject, "3" type, "4" hours;
// outside-module list "1" subject, "2" type, "3" hours. Hours that differ read "XXh00" on a
// contribution and nothing on the rows above.
std::string TexteCelluleModulesCursus(const TypeLigneModulesCursus& ligne, const std::string& colonne);
std::string TexteCelluleHorsModulesCursus(const TypeLigneHorsModulesCursus& ligne, const std::string& colonne);
// The duration text of a sheet row: the mark as "XXh00" on a contribution, nothing above.
std::string TexteDureeFicheCursus(int32_t duree, bool contribution);

// How an unselected cell is drawn: bold or not, its background and its text colour (grey for what
// is partial or for what repeats the row above).
struct StyleCelluleFicheCursus {
  bool Gras = false;
  platform::TColor Fond = platform::clWindow;
  platform::TColor Texte = platform::clWindowText;
};
StyleCelluleFicheCursus StyleCelluleModulesCursus(const TypeLigneModulesCursus& ligne, const std::string& colonne);
StyleCelluleFicheCursus StyleCelluleHorsModulesCursus(const TypeLigneHorsModulesCursus& ligne, const std::string& colonne);

}  // namespace velcor::ecrans
