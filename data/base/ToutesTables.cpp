/*
 * Runs the life of a base's tables: creation, registration, reading from files, saving and
 * release. Each slot is served by the unit that Unite finds for it, or else by the pass-through
 * table, and the whole-base operations walk the slots in ascending order. Opening reads the
 * general section first, then creates and registers the tables, then fills them from their files.
 * During that reading, numeros_lus remembers which in-memory record each stored position became.
 * Saving works on the registered tables and puts the global name, write flag and, on failure,
 * version back.
 */
#include "data/base/ToutesTables.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LibellesHeures.h"
#include "data/base/MessagesDonnees.h"
#include "data/base/NetXi.h"
#include "data/tables/AccesLimitesRessources.h"
#include "data/tables/ApportsMatieres.h"
#include "data/base/OrdrePlanning.h"
#include "data/tables/Calendriers.h"
#include "data/tables/CursusModules.h"
#include "data/tables/Civilites.h"
#include "data/tables/Eleves.h"
#include "data/tables/Familles.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/SousFamilles.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/JoursFeries.h"
#include "data/tables/LibellesRessources.h"
#include "data/tables/Lieux.h"
#include "data/tables/ModalitesAdmission.h"
#include "data/tables/Pays.h"
#include "data/tables/PublicationSurInternet.h"
#include "data/tables/Ponderations.h"
#include "data/tables/RegroupementsCours.h"
#include "data/tables/RelationsApportsPeriodes.h"
#include "data/tables/RelationsCursusModules.h"
#include "data/tables/RelationsMatieres.h"
#include "data/tables/RelationsRessourcesMatieres.h"
#include "data/tables/RelationsRessourcesPartitions.h"
#include "data/tables/Sites.h"
#include "data/tables/Statuts.h"
#include "data/tables/TypologiesCours.h"
#include "data/tables/VisibilitesRessources.h"
#include "data/tables/LiensParties.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TablePassante.h"
#include "foundation/KvFile.h"
#include "foundation/KvPath.h"
#include "foundation/NetBases.h"
#include "foundation/Xi.h"
#include "foundation/netfichi.h"
#include "kernel/Traduction.h"
#include "platform/core/Chemins.h"
#include "platform/core/Flux.h"

// Holds optional functions for structures kept beside the slots. Each is tested before its call,
// so an unset one is skipped.
StructuresAnnexesTables StructuresAnnexes;
TCrochet<void(velcor::platform::TStream&)> LireSectionGeneraleBase{"LireSectionGeneraleBase", "shell/ApplicationClient", SansEffet};

namespace fs = std::filesystem;

namespace {

// Refuses a second SauvegarderBase while one is running, and is what SauvegardeEnCours reports.
bool sauvegardeEnCours = false;

// The table units built so far, by slot; every other slot is held by the pass-through unit.
struct UniteTable {
  // A null Creer marks a free place in installees; Unite tests this member alone, so an installed
  // unit must provide it, and the other members are called without a test.
  void (*Creer)();
  void (*Liberer)();
  void (*Inscrire)();
  void (*SauverPosition)();
  bool (*RestaurerPosition)();
};

// The units that floors above data install for their slots (data/base/ToutesTables.h).
UniteTable installees[kNombreEmplacements];

// Answers the unit that holds a slot, or null when the pass-through table holds it. The slot must
// lie within 0 to kNombreEmplacements - 1, because the default case indexes installees with it.
// That case is reached only for slots without a case of their own, so a unit named here wins over
// one installed for the same slot.
const UniteTable* Unite(int32_t emplacement) {
  static const UniteTable civilites{CreerTableCivilites, LibererTableCivilites, InscrireTableCivilites,
                                    SauverPositionCivilites, RestaurerPositionCivilites};
  static const UniteTable ponderations{CreerTablePonderations, LibererTablePonderations, InscrireTablePonderations,
                                       SauverPositionPonderations, RestaurerPositionPonderations};
  static const UniteTable typologies{CreerTableTypologiesCours, LibererTableTypologiesCours,
                                     InscrireTableTypologiesCours, SauverPositionTypologiesCours,
                                     RestaurerPositionTypologiesCours};
  static const UniteTable regroupements{CreerTableRegroupementsCours, LibererTableRegroupementsCours,
                                        InscrireTableRegroupementsCours, SauverPositionRegroupementsCours,
                                        RestaurerPositionRegroupementsCours};
  static const UniteTable relationsMatieres{CreerTableRelationsMatieres, LibererTableRelationsMatieres,
                                            InscrireTableRelationsMatieres, SauverPositionRelationsMatieres,
                                            RestaurerPositionRelationsMatieres};
  static const UniteTable libellesClasses{CreerTableLibellesClasses, LibererTableLibellesClasses,
                                          InscrireTableLibellesClasses, SauverPositionLibellesClasses,
                                          RestaurerPositionLibellesClasses};
  static const UniteTable libellesSalles{CreerTableLibellesSalles, LibererTableLibellesSalles,
                                         InscrireTableLibellesSalles, SauverPositionLibellesSalles,
                                         RestaurerPositionLibellesSalles};
  static const UniteTable relationsRessourcesMatieres{
      CreerTableRelationsRessourcesMatieres, LibererTableRelationsRessourcesMatieres,
      InscrireTableRelationsRessourcesMatieres, SauverPositionRelationsRessourcesMatieres,
      RestaurerPositionRelationsRessourcesMatieres};
  static const UniteTable relationsRessourcesPartitions{
      CreerTableRelationsRessourcesPartitions, LibererTableRelationsRessourcesPartitions,
      InscrireTableRelationsRessourcesPartitions, SauverPositionRelationsRessourcesPartitions,
      RestaurerPositionRelationsRessourcesPartitions};
  static const UniteTable calendriers{CreerTableCalendriers, DetruireTableCalendriers, EnregistrerTableCalendriers,
                                      SauverPositionCalendriers, RestaurerPositionCalendriers};
  static const UniteTable joursFeries{CreerTableJoursFeries, LibererTableJoursFeries, InscrireTableJoursFeries,
                                      SauverPositionJoursFeries, RestaurerPositionJoursFeries};
  static const UniteTable modalites{CreerTableModalites, LibererTableModalites, InscrireTableModalites,
                                    SauverPositionModalites, RestaurerPositionModalites};
  static const UniteTable pays{CreerTablePays, LibererTablePays, InscrireTablePays, SauverPositionPays,
                               RestaurerPositionPays};
  static const UniteTable publication{CreerTablePublication, LibererTablePublication, InscrirePublicationSurInternet,
                                      SauverPositionPublication, RestaurerPositionPublication};
  static const UniteTable lieux{CreerTableLieux, LibererTableLieux, InscrireTableLieux, SauverPositionLieux,
                                RestaurerPositionLieux};
  // The sites' object holds the sites (slot 16) and the travel records (slot 17), which follow them.
  static const UniteTable sites{[] { SitesDeLaBase().CreerTables(); }, [] { SitesDeLaBase().DetruireTables(); },
                                [] { SitesDeLaBase().EnregistrerTables(); },
                                [] { SitesDeLaBase().SauverPositions(); },
                                [] {
                                  SitesDeLaBase().RestaurerPositions();
                                  // RestaurerPositions gives no answer to pass on, so the lambda
                                  // supplies the bool that the member's type requires.
                                  return true;
                                }};
  static const UniteTable statuts{CreerTableStatuts, LibererTableStatuts, InscrireTableStatuts, SauverPositionStatuts,
                                  RestaurerPositionStatuts};
  static const UniteTable eleves{CreerTableEleves, LibererTableEleves, InscrireTableEleves, SauverPositionEleves,
                                 RestaurerPositionEleves};
  static const UniteTable relationsEleves{CreerTableRelationsEleves, LibererTableRelationsEleves,
                                         InscrireTableRelationsEleves, SauverPositionRelationsEleves,
                                         RestaurerPositionRelationsEleves};
  static const UniteTable cursus{CreerTableCursus, LibererTableCursus, InscrireTableCursus, SauverPositionCursus,
                                 RestaurerPositionCursus};
  static const UniteTable modules{CreerTableModules, LibererTableModules, InscrireTableModules,
                                  SauverPositionModules, RestaurerPositionModules};
  static const UniteTable apports{CreerTableApportsMatieres, LibererTableApportsMatieres,
                                  InscrireTableApportsMatieres, SauverPositionApportsMatieres,
                                  RestaurerPositionApportsMatieres};
  static const UniteTable relationsCursusModules{
      CreerTableRelationsCursusModules, LibererTableRelationsCursusModules, InscrireTableRelationsCursusModules,
      SauverPositionRelationsCursusModules, RestaurerPositionRelationsCursusModules};
  static const UniteTable relationsApportsPeriodes{
      CreerTableRelationsApportsPeriodes, LibererTableRelationsApportsPeriodes, InscrireTableRelationsApportsPeriodes,
      SauverPositionRelationsApportsPeriodes, RestaurerPositionRelationsApportsPeriodes};
  static const UniteTable accesRessources{CreerTableAccesLimitesRessources, LibererTableAccesLimitesRessources,
                                          InscrireTableAccesLimitesRessources, SauverPositionAccesLimitesRessources,
                                          RestaurerPositionAccesLimitesRessources};
  static const UniteTable indisponibilitesRessources{
      CreerTableIndisponibilitesRessources, LibererTableIndisponibilitesRessources,
      InscrireTableIndisponibilitesRessources, SauverPositionIndisponibilitesRessources,
      RestaurerPositionIndisponibilitesRessources};
  static const UniteTable indisponibilitesCours{CreerTableIndisponibilitesCours, LibererTableIndisponibilitesCours,
                                                InscrireTableIndisponibilitesCours, SauverPositionIndisponibilitesCours,
                                                RestaurerPositionIndisponibilitesCours};
  static const UniteTable familles{CreerTableFamilles, LibererTableFamilles, InscrireTableFamilles,
                                   SauverPositionFamilles, RestaurerPositionFamilles};
  static const UniteTable sousFamilles{CreerTableSousFamilles, LibererTableSousFamilles, InscrireTableSousFamilles,
                                       SauverPositionSousFamilles, RestaurerPositionSousFamilles};
  static const UniteTable relationsFamilles{CreerTableRelationsFamilles, LibererTableRelationsFamilles,
                                            InscrireTableRelationsFamilles, SauverPositionRelationsFamilles,
                                            RestaurerPositionRelationsFamilles};
  // Slot 17 is already handled through the sites' unit at slot 16. This unit does nothing, but
  // being non-null it keeps the walks from creating or freeing a pass-through table for the slot.
  static const UniteTable trajets{[] {}, [] {}, [] {}, [] {}, [] { return true; }};
  switch (emplacement) {
    case 2: return &calendriers;
    case 3: return &joursFeries;
    case 4: return &modalites;
    case 5: return &pays;
    case 6: return &lieux;
    case kEmplacementElevesTable: return &eleves;
    case kEmplacementRelationsEleves: return &relationsEleves;
    case kEmplacementFamilles: return &familles;
    case kEmplacementSousFamilles: return &sousFamilles;
    case kEmplacementRelationsFamilles: return &relationsFamilles;
    case 16: return &sites;
    case 17: return &trajets;
    case kEmplacementAccesLimitesRessources: return &accesRessources;
    case kEmplacementIndisponibilitesRessources: return &indisponibilitesRessources;
    case kEmplacementIndisponibilitesCours: return &indisponibilitesCours;
    case kEmplacementCursus: return &cursus;
    case kEmplacementModules: return &modules;
    case kEmplacementApportsMatieres: return &apports;
    case kEmplacementRelationsCursusModules: return &relationsCursusModules;
    case kEmplacementRelationsApportsPeriodes: return &relationsApportsPeriodes;
    case kEmplacementCivilites: return &civilites;
    case kEmplacementStatuts: return &statuts;
    case kEmplacementRelationsRessourcesMatieres: return &relationsRessourcesMatieres;
    case kEmplacementRelationsRessourcesPartitions: return &relationsRessourcesPartitions;
    case kEmplacementLibellesClasses: return &libellesClasses;
    case kEmplacementLibellesSalles: return &libellesSalles;
    case kEmplacementRelationsMatieres: return &relationsMatieres;
    case kEmplacementPonderations: return &ponderations;
    case kEmplacementTypologiesCours: return &typologies;
    case kEmplacementRegroupementsCours: return &regroupements;
  // Control never runs through these declarations, since each case above returns. The labels below
  // may jump past them because they are static, and they hold their values because function
  // addresses are constants set before the program runs. Their initialisers must stay constant:
  // one computed at run time would not be executed here and would leave null pointers.
  static const UniteTable ressources{CreerTableRessources, LibererTableRessources, InscrireTableRessources,
                                     SauverPositionRessources, RestaurerPositionRessources};
  static const UniteTable partitions{CreerTablePartitions, LibererTablePartitions, InscrireTablePartitions,
                                     SauverPositionPartitions, RestaurerPositionPartitions};
  static const UniteTable relations{CreerTableRelationsRessources, LibererTableRelationsRessources,
                                    InscrireTableRelationsRessources, SauverPositionRelationsRessources,
                                    RestaurerPositionRelationsRessources};
  static const UniteTable liensParties{CreerTableLiensParties, LibererTableLiensParties, InscrireTableLiensParties,
                                       SauverPositionLiensParties, RestaurerPositionLiensParties};
    case kEmplacementPublication: return &publication;
    case kEmplacementRessources: return &ressources;
    case kEmplacementPartitionsClasses: return &partitions;
    case kEmplacementRelationsRessources: return &relations;
    case kEmplacementLiensParties: return &liensParties;
    default: return installees[emplacement].Creer != nullptr ? &installees[emplacement] : nullptr;
  }
}

// Reads a 64-byte header whose first three words, low byte first, are the version: 02 00 05 00 01
// 00 gives 2, 5, 1. A short header or a zero major number leaves VersionBase as the caller set it,
// which is why LireBaseFichiers sets the current version beforehand.
void LireVersionDeLEntete(velcor::platform::TStream& flux) {
  uint8_t entete[64];
  if (flux.Read(entete, sizeof entete) != static_cast<int64_t>(sizeof entete)) return;
  auto mot = [&](int i) { return static_cast<int32_t>(entete[i] | (entete[i + 1] << 8)); };
  if (mot(0) == 0) return;
  VersionBase.Majeure = mot(0);
  VersionBase.Mineure = mot(2);
  VersionBase.Release = mot(4);
}


}  // namespace

void InstallerUniteTable(int32_t emplacement, const UniteTableSuperieure& unite) {
  if (emplacement <= kEmplacementCivilites || emplacement >= kNombreEmplacements) return;
  // The pass-through table must go before the unit takes the slot: from then on
  // LibererToutesLesTables calls the unit's Liberer and would no longer reach that table.
  LibererTablePassante(emplacement);
  installees[emplacement] =
      UniteTable{unite.Creer, unite.Liberer, unite.Inscrire, unite.SauverPosition, unite.RestaurerPosition};
}

// Hands the slot back to the pass-through table, which CreerToutesLesTables will create next time.
// The unit's own table is not freed here, and after this call the walks no longer reach its
// Liberer.
void RetirerUniteTable(int32_t emplacement) {
  if (emplacement <= kEmplacementCivilites || emplacement >= kNombreEmplacements) return;
  installees[emplacement] = UniteTable{};
}

bool UniteTableInstallee(int32_t emplacement) {
  // The range is tested first because Unite indexes an array with the slot. A unit built into
  // Unite counts as installed too.
  return emplacement >= 0 && emplacement < kNombreEmplacements && Unite(emplacement) != nullptr;
}

namespace numeros_lus {
// Indexed by table number. Each entry maps a record's position in its file to the number the
// record received in memory.
std::vector<Table> Tables;
// Kept equal to Tables.size(), so it must be updated wherever Tables is resized or cleared.
std::size_t Lues = 0;
// Counts up whenever the maps are cleared or refilled. A view points straight into a map's
// storage, so one taken under an earlier value may point at memory that has been reused or freed.
uint64_t Generation = 1;
}  // namespace numeros_lus

namespace lecture_base {
// The rank of the base reading under way, or 0 outside any. LireEnregistrementsTable builds its
// maps only when this is not 0.
uint64_t Courante = 0;
}  // namespace lecture_base

namespace {

// The count of the readings begun.
uint64_t lecturesBase = 0;
// Empties the maps, their count and, through Generation, the standing of views already taken; the
// three must change together.
void ViderNumerosLus() {
  numeros_lus::Tables.clear();
  numeros_lus::Lues = 0;
  ++numeros_lus::Generation;
}

}  // namespace

// Starts from empty maps, so no number from a previous base can answer for this one. The count is
// raised before it is stored, so the first reading is 1 and does not look like the 0 that means
// none.
LectureBaseEnCours::LectureBaseEnCours() {
  ViderNumerosLus();
  lecture_base::Courante = ++lecturesBase;
}

LectureBaseEnCours::~LectureBaseEnCours() {
  lecture_base::Courante = 0;
  ViderNumerosLus();
  // Clearing keeps the vector's capacity; this asks for that memory back once the reading is over.
  numeros_lus::Tables.shrink_to_fit();
}

// Gives direct access to one table's map. A false answer, with the view left empty, means the map
// cannot be used and the records have to be searched. The pointer lasts only until the map is next
// cleared, refilled or moved.
bool numeros_lus::TirerVue(int32_t numero, Vue& vue) {
  vue = Vue{};
  // The unsigned cast lets one comparison refuse both ends: -1 becomes 4294967295, which is beyond
  // any count held here.
  if (static_cast<uint32_t>(numero) >= Lues) return false;
  const Table& l = Tables[static_cast<size_t>(numero)];
  // A map still being filled is refused, as is one emptied because its numbers could no longer be
  // relied on.
  if (!l.Complet || l.Numeros.empty()) return false;
  vue.Numeros = l.Numeros.data();
  vue.Nombre = l.Numeros.size();
  vue.Inverse = l.Inverse;
  return true;
}

// Returns 0 when NumeroLu leaves the number unset, so a caller needs no separate answer.
uint32_t NumeroLuParIdent(int32_t numero, int32_t ident) {
  uint32_t lu = 0;
  NumeroLu(numero, ident, lu);
  return lu;
}

// Fills a table from its stored bytes. The record at position k starts at k * taille, and that
// byte offset is passed to the conversion with it. Position 0 is the all-0xFF record that the
// writing side puts first, so reading starts at 1. An unregistered number or a table not yet
// created is ignored.
void LireEnregistrementsTable(int32_t numero, const uint8_t* octets, size_t tailleOctets) {
  DescripteurTablePersistante* d = DescripteurTable(numero);
  if (d == nullptr || *d->VariableTable == nullptr) return;
  const size_t taille = static_cast<size_t>(d->TailleStockee);
  numeros_lus::Table* lus = nullptr;
  if (lecture_base::Courante != 0 && numero >= 0 && taille > 0) {
    // Growing Tables can move its entries, so the pointer to this table's entry is taken only
    // after the resize.
    if (numeros_lus::Tables.size() <= static_cast<size_t>(numero)) {
      numeros_lus::Tables.resize(static_cast<size_t>(numero) + 1);
      numeros_lus::Lues = numeros_lus::Tables.size();
    }
    lus = &numeros_lus::Tables[static_cast<size_t>(numero)];
    ++numeros_lus::Generation;
    // This is 2^64 / taille rounded up. For a taille above 1, the upper 64 bits of offset *
    // Inverse give offset / taille without a division: with taille 100, offset 300 gives position
    // 3.
    lus->Inverse = ~uint64_t{0} / taille + 1;
    // Stays false while records are being converted, so a conversion that looks into its own table
    // gets no half-filled map from TirerVue.
    lus->Complet = false;
    lus->Numeros.clear();
    lus->Variable = d->VariableTable;
    lus->Positionnable = d->Positionner != nullptr;
    // Records already there (none in a fresh table) have ids of their own: the table's references
    // are then searched.
    if (XiNombre(*d->VariableTable) == 0) lus->Numeros.assign(tailleOctets / taille, 0);
    // Without a map to fill, lus becomes null and the steps below are skipped; Complet then stays
    // false and TirerVue refuses this table.
    if (lus->Numeros.empty()) lus = nullptr;
  }
  // The records are appended and each index is sorted once at the end.
  XiDebutChargement(*d->VariableTable, taille > 0 ? static_cast<int32_t>(std::min<size_t>(tailleOctets / taille, 0x7FFFFFFF)) - 1 : 0);
  // Counts accepted insertions, to be compared with the table's size once the indexes are built.
  int32_t inseres = 0;
  // What every record asks of the descriptor, read once (a reading registers no table).
  uint8_t* const tampon = d->TamponStocke;
  const ConvertisseurStockeVersMemoire convertir = d->StockeVersMemoire;
  void* const* const variable = d->VariableTable;
  // This pointer stays valid through the loop because Numeros already has its full size and is
  // only written in place.
  uint32_t* const numeros = lus != nullptr ? lus->Numeros.data() : nullptr;
  // Only whole records are read: with taille 100 and 350 bytes, positions 1 and 2 are taken and
  // the last 50 bytes are ignored.
  for (size_t k = 1; (k + 1) * taille <= tailleOctets; ++k) {
    const uint8_t* enregistrement = octets + k * taille;
    // An empty place is all 0xFF: most records tell they are none by their first byte.
    if (enregistrement[0] == 0xFF && std::all_of(enregistrement + 1, enregistrement + taille, [](uint8_t o) { return o == 0xFF; }))
      continue;
    // The conversion reads from the descriptor's own buffer, so the file's bytes are left
    // untouched.
    xi_pas::CopierExactement(tampon, enregistrement, taille);
    // A record the conversion refuses is dropped; its place in the map keeps 0, as an empty place
    // does.
    if (!convertir(tampon, *variable, static_cast<int32_t>(k * taille), kOperationInsertion)) continue;
    void* const table = *variable;
    if (XiInsererEnChargement(table)) {
      ++inseres;
      if (numeros != nullptr) numeros[k] = XiNumeroInsere(table);
    }
  }
  // The table can be counted only after this call, since building the unique indexes may still
  // remove records that were inserted above.
  XiFinChargement(*d->VariableTable);
  // Records a unique index refused were dropped when the indexes were built, and the numbers after
  // them moved: the references of that table are then searched.
  if (lus != nullptr && XiNombre(*d->VariableTable) != inseres) lus->Numeros.clear();
  // Set even when the map has just been emptied: TirerVue also tests for an empty map and still
  // refuses it.
  if (lus != nullptr) lus->Complet = true;
  ++numeros_lus::Generation;
}

// Counts one record more than the table holds, for the record at position 0: three records of 100
// bytes take 400. A table not created still takes one record, and an unknown number takes 0.
size_t TailleEnregistrementsTable(int32_t numero) {
  const DescripteurTablePersistante* d = DescripteurTable(numero);
  if (d == nullptr) return 0;
  const void* table = *d->VariableTable;
  const size_t enregistrements = table != nullptr ? static_cast<size_t>(XiNombre(table)) : 0;
  return static_cast<size_t>(d->TailleStockee) * (enregistrements + 1);
}

namespace {

// The records of a table in their stored form, record 0 (all 0xFF) first, handed to `ajouter`
// one by one; each record takes the id of its position (in memory too).
template <class Ajouter>
void ParcourirEnregistrementsStockes(DescripteurTablePersistante* d, int32_t numero, Ajouter ajouter) {
  const size_t taille = static_cast<size_t>(d->TailleStockee);
  std::memset(d->TamponStocke, 0xFF, taille);
  ajouter(d->TamponStocke, taille);
  void* table = *d->VariableTable;
  if (table == nullptr) return;
  // The walk moves the table's current record, so its number is kept here and restored at the end.
  const uint32_t courant = XiNumeroCourant(table);
  // Ranks start at 1 because position 0 belongs to the 0xFF record. They run without gaps, so
  // empty places in the file that was read are not written back.
  uint32_t rang = 0;
  for (bool encore = XiPremier(table, 0); encore; encore = XiSuivant(table, 0)) {
    ++rang;
    // Bytes the conversion does not set are written as 0 and not as leftovers from the previous
    // record.
    std::memset(d->TamponStocke, 0, taille);
    d->MemoireVersStocke(table, d->TamponStocke, PositionVersIdent(numero, rang), 1);
    // The indexes whose key the new id moves are sorted once, after the walk.
    XiModifierDiffere(table);
    ajouter(d->TamponStocke, taille);
  }
  // Completes the index updates deferred during the walk. Skipping it would leave indexes sorted
  // by the former ids.
  XiFinChargement(table);
  XiAllerA(table, courant);
}

}  // namespace

// Replaces whatever octets held. An unknown table gives an empty result, while a known but empty
// table gives its position 0 record. Like any such walk, it renumbers the records in memory too.
void EcrireEnregistrementsTable(int32_t numero, std::vector<uint8_t>& octets) {
  DescripteurTablePersistante* d = DescripteurTable(numero);
  octets.clear();
  if (d == nullptr) return;
  octets.reserve(TailleEnregistrementsTable(numero));
  ParcourirEnregistrementsStockes(d, numero, [&](const uint8_t* enregistrement, size_t taille) {
    octets.insert(octets.end(), enregistrement, enregistrement + taille);
  });
}

// Writes a 4-byte size followed by that many bytes of records. An unknown table is written as a
// size of 0 alone, so a reader can still step over the block.
void EcrireBlocTable(int32_t numero, velcor::platform::TStream& flux) {
  DescripteurTablePersistante* d = DescripteurTable(numero);
  const auto attendu = static_cast<int32_t>(d != nullptr ? TailleEnregistrementsTable(numero) : 0);
  // Remembered so that the size can be written again at the same place if the count turns out
  // different.
  const int64_t debut = flux.Position();
  flux.WriteBuffer(&attendu, 4);
  if (d == nullptr) return;
  int64_t ecrits = 0;
  // Records go out a few tens of kilobytes at a time, through one small buffer.
  constexpr size_t kTranche = 65536;
  std::vector<uint8_t> tranche;
  // The buffer is sent only after the record that reaches the limit, so it needs room for one
  // more. With records of 100 bytes it goes out at 656 records, or 65600 bytes, and does not have
  // to grow.
  tranche.reserve(kTranche + static_cast<size_t>(d->TailleStockee));
  ParcourirEnregistrementsStockes(d, numero, [&](const uint8_t* enregistrement, size_t taille) {
    tranche.insert(tranche.end(), enregistrement, enregistrement + taille);
    ecrits += static_cast<int64_t>(taille);
    if (tranche.size() >= kTranche) {
      flux.WriteBuffer(tranche.data(), static_cast<int64_t>(tranche.size()));
      tranche.clear();
    }
  });
  // The last partial slice remains in the buffer after the walk and has to be sent separately.
  if (!tranche.empty()) flux.WriteBuffer(tranche.data(), static_cast<int64_t>(tranche.size()));
  if (ecrits != attendu) {
    // The size given ahead is the one of the bytes written, whatever happened on the way.
    const int64_t fin = flux.Position();
    const auto total = static_cast<int32_t>(ecrits);
    // The corrected size overwrites the first one, then the position returns to the end; otherwise
    // the next write would land on this block's records.
    flux.SetPosition(debut);
    flux.WriteBuffer(&total, 4);
    flux.SetPosition(fin);
  }
}

// The installed reader handles the whole section; without one, only the version is taken from the
// header.
void LireSectionGenerale(velcor::platform::TStream& flux) {
  if (LireSectionGeneraleBase) {
    LireSectionGeneraleBase(flux);
  } else {
    LireVersionDeLEntete(flux);
  }
}

namespace {

// Writes the base file's general section anew (after a base read in an older layout was saved in
// the current one); the previous base file stays as its "_ancien" copy.
bool RecrireFichierBase() {
  // The new section goes to a temporary file beside the base and takes the base's name only once
  // it is complete, so a failed write leaves the existing base file in place.
  const std::string base = ChangerExtension(NomFichierBase, kExtensionBase);
  const std::string provisoire = base + ".tmp";
  try {
    velcor::platform::TFileStream flux(velcor::platform::VersChemin(provisoire).string(),
                                       velcor::platform::ModeFichier::Creation);
    if (EcrireSectionGeneraleBase) EcrireSectionGeneraleBase(flux);
    // A flush that reports failure is turned into an exception, so that it takes the same clean-up
    // path as a failed write.
    if (!flux.Flush()) throw velcor::platform::EWriteError();
  } catch (const velcor::platform::EStreamError&) {
    std::error_code e;
    // The stream has already been closed by leaving the try block, so the file is no longer held
    // open when it is removed. The error code keeps a failed removal from throwing.
    fs::remove(velcor::platform::VersChemin(provisoire), e);
    return false;
  }
  std::error_code e;
  // This runs after the try block for the same reason: the stream must be closed before its file
  // is renamed. An existing base file is replaced.
  fs::rename(velcor::platform::VersChemin(provisoire), velcor::platform::VersChemin(base), e);
  return !e;
}

// Touches only a to z, which makes it independent of the locale.
char Majuscule(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

// Builds an empty set of tables in place of the current one. Nothing is registered here, so
// InscrireToutesLesTables must follow before the tables can be reached by number.
void CreerToutesLesTables() {
  LibererToutesLesTables();
  for (int32_t e = 0; e < kNombreEmplacements; ++e) {
    if (const UniteTable* u = Unite(e)) {
      u->Creer();
    } else {
      CreerTablePassante(e);
    }
  }
  CreerTableDisciplines();
  // The user's own tables (visibilities, planning lines) start empty with every base; the user
  // configuration read after the base fills them.
  CreerTableVisibilites();
  CreerTableOrdrePlanning();
  // The structures beside the slots come after the slot tables, the reverse of the order used when
  // freeing.
  if (StructuresAnnexes.Creer) StructuresAnnexes.Creer();
  if (StructuresAnnexes.CreerComptesHeures) StructuresAnnexes.CreerComptesHeures();
  // The print settings held on this floor start from their defaults with every base.
  ParametresImpressionGrillesParDefaut();
  ParametresImpressionPlanningsParDefaut();
  ParametresImpressionChoixParDefaut();
  if (StructuresAnnexes.ConstruireCatalogueColonnes) StructuresAnnexes.ConstruireCatalogueColonnes();
}

void LibererToutesLesTables() {
  // No order received after this reaches a freed table.
  ViderRegistre();
  // A number of 0 means no registered table; SauverToutesLesTables skips such slots.
  for (int32_t& n : NumerosTables) n = 0;
  // These structures are released while the slot tables still exist.
  if (StructuresAnnexes.Liberer) StructuresAnnexes.Liberer();
  if (StructuresAnnexes.LibererComptesHeures) StructuresAnnexes.LibererComptesHeures();
  DetruireTableDisciplines();
  for (int32_t e = 0; e < kNombreEmplacements; ++e) {
    if (const UniteTable* u = Unite(e)) {
      u->Liberer();
    } else {
      LibererTablePassante(e);
    }
  }
}

// Starts from an empty registry, so it can be called again on live tables. SauvegarderBase relies
// on this to switch every table to the layout of the current VersionBase and, after a failure,
// back again.
void InscrireToutesLesTables() {
  ViderRegistre();
  for (int32_t e = 0; e < kNombreEmplacements; ++e) {
    if (const UniteTable* u = Unite(e)) {
      u->Inscrire();
    } else {
      InscrireTablePassante(e);
    }
  }
}

// Pairs with RestaurerPositionsTables, which covers the same tables in the same order. A
// pass-through slot without a table is skipped.
void SauverPositionsTables() {
  for (int32_t e = 0; e < kNombreEmplacements; ++e) {
    if (const UniteTable* u = Unite(e)) {
      u->SauverPosition();
    } else if (void* t = TablePassante(e)) {
      XiSauverPosition(t);
    }
  }
  if (TableVisibilites != nullptr) XiSauverPosition(TableVisibilites);
  if (StructuresAnnexes.SauverPositions) StructuresAnnexes.SauverPositions();
}

void RestaurerPositionsTables() {
  for (int32_t e = 0; e < kNombreEmplacements; ++e) {
    if (const UniteTable* u = Unite(e)) {
      // The answer is ignored: one unit that cannot restore its position does not stop the others.
      u->RestaurerPosition();
    } else if (void* t = TablePassante(e)) {
      XiRestaurerPosition(t);
    }
  }
  if (TableVisibilites != nullptr) XiRestaurerPosition(TableVisibilites);
  if (StructuresAnnexes.RestaurerPositions) StructuresAnnexes.RestaurerPositions();
}

// Writes each registered table to its file and stops at the first failure. NomFichierBase is put
// back on both ways out, so the caller finds the name it had set.
bool SauverToutesLesTables() {
  const std::string base = NomFichierBase;
  for (int32_t e = 0; e < kNombreEmplacements; ++e) {
    const int32_t numero = NumerosTables[e];
    if (numero == 0) continue;
    if (!SauverTableFichier(numero, true)) {
      // Undoes the tables already written so that the files stay of one generation. A failure at
      // slot 5 restores the registered tables of slots 0 to 4; the loop does not include slot 5
      // itself.
      for (int32_t f = 0; f < e; ++f)
        if (NumerosTables[f] != 0) RestaurerTableFichier(NumerosTables[f]);
      NomFichierBase = base;
      return false;
    }
  }
  NomFichierBase = base;
  return true;
}

bool SauvegardeEnCours() { return sauvegardeEnCours; }

// Saves the open base, in order: a copy of the existing files, then the tables, then, for a base
// of an older version, the base file. Each step runs only if the one before succeeded. False means
// refused or failed.
bool SauvegarderBase() {
  if (sauvegardeEnCours) return false;
  // A pass-through table for which TablePassanteAncienne answers true stops the save. The test
  // comes before any global is changed, so there is nothing to undo.
  for (int32_t e = 0; e < kNombreEmplacements; ++e)
    if (Unite(e) == nullptr && TablePassanteAncienne(e)) return false;
  sauvegardeEnCours = true;
  // These globals are changed for the length of the save; their former values are kept for the end
  // of the method.
  const bool ecriture = EcritureTablesActive;
  const velcor::TypeVersion version = VersionBase;
  const bool ancienne = BaseDeVersionAncienne();
  const std::string base = ChangerExtension(NomFichierBase, kExtensionBase);
  NomFichierBase = base;
  EcritureTablesActive = true;
  if (ancienne) {
    // Every table registers its current layout, so that each writes its current stored size.
    VersionBaseCourante();
    InscrireToutesLesTables();
  }
  // The table files are written only after this has succeeded.
  bool sauve = SauverCopieBase();
  if (sauve) {
    InstantaneTables();
    sauve = SauverToutesLesTables();
    // Called whether or not the tables were saved, because every snapshot taken must be matched by
    // its restoration. Writing the tables gives their records new ids in memory.
    RestaurerInstantaneTables();
  }
  // The base file comes last because it carries the version that tells a reader which layout the
  // tables use. Written earlier, it would announce the current layout over tables still in the
  // older one.
  if (sauve && ancienne) sauve = RecrireFichierBase();
  // After a failure the older version returns first, then the tables register again under it, so
  // memory matches a base that is still of that version. After a success the current version
  // stays.
  if (!sauve && ancienne) {
    VersionBase = version;
    InscrireToutesLesTables();
  }
  NomFichierBase = base;
  EcritureTablesActive = ecriture;
  sauvegardeEnCours = false;
  return sauve;
}

namespace {

// A base or table file refused (not a regular file, or larger than it may be): said by name.
bool RefuserFichierBase(const std::string& fichier, LectureFichierBase lecture) {
  // The message shows the file name without its folders. The constant false lets a caller return
  // this call directly as its own failure.
  const std::string nom = velcor::TPath::PartieNom(fichier);
  MessageDonnees(lecture == LectureFichierBase::TropGrand ? TraduireFormat("NetFichiFichierTropGrand", {nom})
                                                          : TraduireFormat("NetFichiFichierNonOrdinaire", {nom}),
                 kGenreMessageInformationOuConfirmation, kBoutonsOk);
  return false;
}

}  // namespace

// Opens a base from its files and makes it the current one. A base file that cannot be read
// returns false before any global changes, so a base already open is kept. From the general
// section onwards a failure ends with no base at all, including the one that was open before.
bool LireBaseFichiers(const std::string& nom) {
  std::string complet;
  velcor::TFile::NomComplet(nom, complet);
  const std::string base = ChangerExtension(complet, kExtensionBase);
  std::vector<uint8_t> octets;
  const LectureFichierBase lecture = LireFichierBase(base, kTailleMaxFichierBase, octets);
  if (lecture == LectureFichierBase::NonOrdinaire || lecture == LectureFichierBase::TropGrand)
    return RefuserFichierBase(base, lecture);
  if (lecture != LectureFichierBase::Lu) return false;
  velcor::platform::TMemoryStream section;
  if (!octets.empty()) section.Write(octets.data(), static_cast<int64_t>(octets.size()));
  // Writing left the position at the end of the stream, so reading needs it back at the start.
  section.SetPosition(0);
  // Sets the version that holds if the section gives none; it must precede the reading, which may
  // replace it.
  VersionBaseCourante();
  // The section's default HTML root is named after the base.
  const std::string nomPrecedent = NomFichierBase;
  NomFichierBase = base;
  // Back to no base: tables freed, the settings at their defaults, the previous name.
  auto aucuneBase = [&] {
    // The tables are released first, while the settings they were created under are still in
    // force.
    LibererToutesLesTables();
    NomFichierBase = nomPrecedent;
    GeometrieParDefaut();
    InitialiserParametresGlobaux();
    VersionBaseCourante();
  };
  try {
    LireSectionGenerale(section);
  } catch (const std::exception& e) {
    // A section that ends early or whose grid cannot be used opens nothing; its settings go back to
    // their defaults.
    const bool grille = dynamic_cast<const EGrilleBaseInvalide*>(&e) != nullptr;
    // Only a bad grid or a stream error is treated as an unreadable base; any other exception goes
    // on to the caller.
    if (!grille && dynamic_cast<const velcor::platform::EStreamError*>(&e) == nullptr) throw;
    aucuneBase();
    MessageDonnees(grille ? std::string(e.what()) : TraduireCle("SupConstFichierBaseIllisible"),
                   kGenreMessageInformationOuConfirmation, kBoutonsOk);
    return false;
  }
  // This waits for the general section because the version read there decides the layouts that the
  // registration gives the tables.
  CreerToutesLesTables();
  InscrireToutesLesTables();
  // Covers the whole loop, so a table read later can find the records of those read before it by
  // stored position. Its destructor drops the maps on every way out, including a refusal halfway.
  const LectureBaseEnCours lectureEnCours;
  for (int32_t e = 0; e < kNombreEmplacements; ++e) {
    DescripteurTablePersistante* d = DescripteurTable(NumerosTables[e]);
    // A slot without a registered table has no file to read.
    if (d == nullptr) continue;
    const std::string fichier = ChangerExtension(base, d->Extension);
    // A missing or unreadable table file leaves its table empty; one that is no regular file or
    // holds more than a table may opens nothing.
    const LectureFichierBase table = LireFichierBase(fichier, TailleMaxFichierTable(d->TailleStockee), octets);
    if (table == LectureFichierBase::NonOrdinaire || table == LectureFichierBase::TropGrand) {
      // Tables filled so far are dropped before the message appears, so a refused file does not
      // leave a partly read base open.
      aucuneBase();
      return RefuserFichierBase(fichier, table);
    }
    if (table == LectureFichierBase::Lu) LireEnregistrementsTable(NumerosTables[e], octets.data(), octets.size());
  }
  NomFichierBase = base;
  return true;
}

// Closes without saving. NomFichierBase and the settings keep their values.
void FermerBaseTables() {
  ReinitialiserChoixAffichage();
  LibererToutesLesTables();
}

// Gives the path at which a file from an archive is written when its base takes a new name. An
// extension that belongs to a base makes the file follow the new name, in capitals. Another file
// keeps its own name and only moves to the new folder: docs/note.txt with D:\b\lycee gives
// D:\b\note.txt, as long as .txt is no table's extension. An empty result means the entry has no
// usable name.
std::string NomFichierBaseRenomme(const std::string& nomArchive, const std::string& nouveauNom) {
  // Only the entry's file name counts: its folders (absolute, "..") are never followed, and what
  // remains must be a name.
  const std::string fichier = velcor::TPath::PartieNom(nomArchive);
  if (!velcor::TPath::NomSimple(fichier)) return std::string();
  const size_t point = fichier.rfind('.');
  std::string extension = point == std::string::npos ? std::string() : fichier.substr(point);
  // An extension shorter than four characters, dot included, is put on the new name as it stands;
  // this also covers a file with no extension.
  if (extension.size() < 4) return ChangerExtension(nouveauNom, extension);
  std::string majuscules = extension;
  // The comparison below is made in capitals, so the case used in the archive does not matter. The
  // original spelling stays in fichier for files that keep their name.
  for (char& c : majuscules) c = Majuscule(c);
  if (majuscules == kExtensionBase || majuscules == kExtensionAnnexeBase ||
      EmplacementDeExtension(majuscules.c_str()) >= 0)
    return ChangerExtension(nouveauNom, majuscules);
  // Both separators are accepted. Without a folder in the new name, the file name is returned
  // alone; otherwise the separator itself is kept, hence the + 1.
  const size_t dossier = nouveauNom.find_last_of("\\/");
  return dossier == std::string::npos ? fichier : nouveauNom.substr(0, dossier + 1) + fichier;
}

void ReinitialiserChoixAffichage() {
  // The family each list shows is a rank among the closed base's families: the next base starts
  // on its first family of every kind.
  for (int32_t& rang : RangsFamillesAffichees) rang = 1;
}

void InitialiserModuleToutesTables() {}

// Frees whatever base is still open at shutdown, without saving it.
void FinaliserModuleToutesTables() { LibererToutesLesTables(); }
