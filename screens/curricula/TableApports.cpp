/*
 * Builds and maintains the rows of the contributions view in the global TableApports: contribution
 * rows, and the headings that group them. ConstruireLignesApportsMatieres collects the
 * contributions of each resource, ranks them by label, adds headings, sorts, then totals and shows
 * them. The level, filter and heading functions afterwards change only totals and display flags,
 * so row indices stay valid until the next build. The remaining functions read or set the period
 * and the check of one row, going through the data tables and restoring the current record of
 * those they move.
 */
#include "screens/curricula/TableApports.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "data/base/ConfigurationUtilisateur.h"
#include "data/tables/ApportsMatieres.h"
#include "data/tables/Calendriers.h"
#include "data/tables/CursusModules.h"
#include "data/tables/Partitions.h"
#include "data/tables/RenvoisTables.h"
#include "data/tables/RelationsApportsPeriodes.h"
#include "data/tables/RelationsCursusModules.h"
#include "data/tables/Ressources.h"
#include "data/tables/TextesRessources.h"
#include "data/tables/TypologiesCours.h"
#include "foundation/Times.h"
#include "foundation/Xi.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/Collation.h"
#include "screens/resources/AffichageMatieres.h"
#include "screens/resources/ListesReference.h"
#include "screens/resources/OptionsListes.h"

namespace velcor::ecrans {

// Shared by the view and its dialogs. Lignes is kept in the order of OrdreClesApports, and the
// totals and the opening of headings depend on that order.
TTableApports TableApports;

namespace {

// The user configuration's items of the view.
constexpr int32_t kItemOrdreApports = 47;
// These numbers are used both to read and to write the configuration; changing one would detach
// the view from the value already stored.
constexpr int32_t kItemModulesApports = 56;
constexpr int32_t kItemNiveauApports = 57;
constexpr int32_t kItemCompatiblesApports = 58;

bool ClasseOuPartieApports(uint8_t genre) { return genre == kGenreClasse || genre == kGenreTD || genre == kGenreOption; }

std::string LibelleModuleApports(uint32_t module) { return module == 0 ? std::string() : LibelleModule(module); }

// Ranks from 1 of the values by their labels (case-insensitive, the user's collation); ties by value.
std::map<uint32_t, int32_t> RangsApports(const std::set<uint32_t>& valeurs, std::string (*libelle)(uint32_t),
                                         bool zeroDernier) {
  std::vector<std::pair<std::string, uint32_t>> tri;
  tri.reserve(valeurs.size());
  for (uint32_t v : valeurs) tri.emplace_back(libelle(v), v);
  std::sort(tri.begin(), tri.end(), [zeroDernier](const auto& a, const auto& b) {
    // With zeroDernier the value 0 goes after all others whatever its label. Modules 9 "Alpha", 5
    // "Beta" and 0 get the ranks 1, 2 and 3; by its empty label alone, 0 would not be kept at the
    // end.
    if (zeroDernier && (a.second == 0) != (b.second == 0)) return b.second == 0;
    const int c = platform::ComparerTexteSansCasse(a.first, b.first);
    return c != 0 ? c < 0 : a.second < b.second;
  });
  std::map<uint32_t, int32_t> rangs;
  int32_t rang = 0;
  // Ranks start at 1, which leaves 0 free to mark the unused keys of headings.
  for (const auto& [texte, v] : tri) rangs[v] = ++rang;
  return rangs;
}

std::string LibelleRessourceTriApports(uint32_t r) { return LibelleRessourceApport(r, 0, false); }
std::string LibelleMatiereTriApports(uint32_t m) { return LibelleMatiere(m); }
std::string LibelleTypeTriApports(uint32_t t) { return LibelleTypologie(t, true); }

// The criterion codes also serve as indices from 0 to 3 while the table is built; a code other
// than the first three gives the module.
uint32_t ValeurCritereApports(const TypeLigneApportMatiere& l, uint8_t critere) {
  switch (critere) {
    case kCritereRessource: return l.Ressource;
    case kCritereMatiere: return l.Matiere;
    case kCritereType: return l.Typologie;
    default: return l.Module;
  }
}

// Compares the four keys from left to right. A heading has 0 after its own level, so {1,2,0,0}
// comes before its rows such as {1,2,1,1}, and after the heading {1,0,0,0}. Contributions with
// equal keys are ordered by record number, which keeps the order stable from one build to the
// next.
bool OrdreClesApports(const TypeLigneApportMatiere& a, const TypeLigneApportMatiere& b) {
  if (a.Cles != b.Cles) return a.Cles < b.Cles;
  if (a.Niveau != b.Niveau) return a.Niveau < b.Niveau;
  return a.Apport < b.Apport;
}

// The levels of heading a row stands under: 0 and 1, and 2 with the module option.
int32_t NiveauxTetesApports(bool avecModules) { return avecModules ? 3 : 2; }

// The rows' durations gathered on their headings again (incompatible rows count nothing while the
// filter is on) and the headings' incompatibility.
void CumulerTetesApports() {
  // One pass is enough because the rows are sorted: each contribution belongs to the latest
  // heading met at each level.
  auto& lignes = TableApports.Lignes;
  const bool filtre = TableApports.Reglages.Compatibles;
  for (auto& l : lignes)
    if (l.Niveau < kNiveauLigneApport) {
      l.Duree = 0;
      // A heading starts as incompatible and is cleared by its first compatible contribution, so
      // it stays incompatible only when all its contributions are.
      l.Incompatible = 1;
    }
  std::array<int64_t, 3> tete{-1, -1, -1};
  for (size_t i = 0; i < lignes.size(); ++i) {
    auto& l = lignes[i];
    if (l.Niveau < kNiveauLigneApport) {
      tete[static_cast<size_t>(l.Niveau)] = static_cast<int64_t>(i);
      // A new heading closes the deeper ones of the previous group; otherwise the next rows could
      // be added to a heading of another branch. The value -1 means no heading at that level.
      for (int32_t n = l.Niveau + 1; n < 3; ++n) tete[static_cast<size_t>(n)] = -1;
      continue;
    }
    for (int64_t t : tete) {
      if (t < 0) continue;
      auto& h = lignes[static_cast<size_t>(t)];
      // For a compatible row of 60 and an incompatible one of 120, the heading shows 60 with the
      // filter on and 180 with it off.
      if (!(filtre && l.Incompatible)) h.Duree += l.Duree;
      if (!l.Incompatible) h.Incompatible = 0;
    }
  }
}

// Reads the contribution from the current record of TableApportsMatieres, so it has to be called
// while the walk stands on it. The module is 0 for a contribution that does not come through a
// module.
void AjouterLigneApport(std::vector<TypeLigneApportMatiere>& lignes, uint32_t ressource, const TRessourceApports& r,
                        uint32_t apport, uint32_t module) {
  const TypeApportMatiere& a = *TableApportsMatieres;
  TypeLigneApportMatiere l;
  l.GenreElement = a.GenreElement;
  l.Niveau = kNiveauLigneApport;
  l.Cursus = r.Cursus;
  l.Ressource = ressource;
  l.Module = module;
  l.Typologie = a.Typologie;
  l.Apport = apport;
  l.Matiere = a.Matiere;
  l.Duree = TCustomTime::CentiemesEnMinutes(a.Heures);
  // Compares the structure of the course type with the kind of the resource shown, not with the
  // element that owns the contribution. A curriculum's contribution may thus be compatible in a
  // class's rows and incompatible in a part's.
  l.Incompatible = StructureConvientApports(StructureTypologieApports(a.Typologie), r.Genre) ? 0 : 1;
  lignes.push_back(l);
}

// The contributions of an element, the routine running on each (the table current on it).
template <typename F>
void PourApportsDeApports(uint32_t element, uint8_t genre, F&& f) {
  ParcourirApportsDElement(
      element, genre,
      [&f](void*) {
        f(static_cast<uint32_t>(XiNumeroCourant(TableApportsMatieres)));
        return false;
      },
      nullptr);
}

// The period and calendar of (resource, contribution); false without relation.
bool RelationApports(uint32_t ressource, uint32_t apport, uint32_t& calendrier, int32_t& periode, bool& coche) {
  // The results are cleared first, so a caller that gets false finds zeros and not older values.
  calendrier = 0;
  periode = 0;
  coche = false;
  if (TableRelationsApportsPeriodes == nullptr) return false;
  SauverPositionRelationsApportsPeriodes();
  const bool trouvee = ChercherRelationApportPeriode(ressource, apport);
  if (trouvee) {
    // Copied out before the position is restored, since that moves the current record away.
    calendrier = TableRelationsApportsPeriodes->Calendrier;
    periode = TableRelationsApportsPeriodes->Periode;
    coche = TableRelationsApportsPeriodes->Coche != 0;
  }
  RestaurerPositionRelationsApportsPeriodes();
  return trouvee;
}

std::string NomPeriodeApports(uint32_t ressource, uint32_t apport) {
  uint32_t calendrier = 0;
  int32_t periode = 0;
  bool coche = false;
  // Without a relation, a calendar or a period from 1 to kNombrePeriodesCalendrier, the name is
  // empty.
  if (!RelationApports(ressource, apport, calendrier, periode, coche) || calendrier == 0 || periode < 1 ||
      periode > kNombrePeriodesCalendrier || TableCalendriers == nullptr)
    return {};
  SauverPositionCalendriers();
  // Stored periods count from 1 and NomPeriodeCalendrier from 0: period 3 asks for index 2.
  const std::string nom = XiAllerA(TableCalendriers, calendrier) ? NomPeriodeCalendrier(periode - 1) : std::string();
  RestaurerPositionCalendriers();
  return nom;
}

// The named parts (structure 2) or options (3) of a class.
std::vector<uint32_t> PartiesApports(uint32_t classe, uint8_t structure) {
  std::vector<uint32_t> parties;
  auto routine = [](void* d) {
    // Parts without a name are left out, so they count neither in the common period nor in the
    // check of the class.
    if (TableRessources->Nom[0] != 0)
      static_cast<std::vector<uint32_t>*>(d)->push_back(static_cast<uint32_t>(XiNumeroCourant(TableRessources)));
    return false;
  };
  if (structure == kStructureParties) ParcourirTDDeLaClasse(classe, routine, &parties);
  else if (structure == kStructureOptions) ParcourirOptionsDeLaClasse(classe, routine, &parties);
  return parties;
}

// Answers 0 for partition 0, for a missing table and for a partition that cannot be found.
uint32_t ClasseDePartieApports(uint32_t partition) {
  if (TablePartitions == nullptr || partition == 0) return 0;
  SauverPositionPartitions();
  const uint32_t classe = AllerAPartition(static_cast<int32_t>(partition)) ? TablePartitions->Classe : 0;
  RestaurerPositionPartitions();
  return classe;
}

}  // namespace

// Copies the needed fields and puts the resource table back where it was, so it can be called in
// the middle of another walk. An unknown resource gives the default values of the structure.
TRessourceApports LireRessourceApports(uint32_t ressource) {
  TRessourceApports r;
  if (TableRessources == nullptr || ressource == 0) return r;
  SauverPositionRessources();
  if (XiAllerA(TableRessources, ressource)) {
    r.Genre = TableRessources->Genre;
    r.Cursus = TableRessources->Classe.Cursus;
    r.Calendrier = TableRessources->Classe.Calendrier;
    r.Partition = TableRessources->NumeroPartition;
  }
  RestaurerPositionRessources();
  return r;
}

// The existence of the number is checked before its structure is read. A missing typology gives
// kStructureAucune, which StructureConvientApports accepts for every kind.
uint8_t StructureTypologieApports(uint32_t typologie) {
  return typologie != 0 && TableTypologiesCours != nullptr && NumeroExiste(kEmplacementTypologiesCours, typologie)
             ? StructureTypologieCours(typologie)
             : kStructureAucune;
}

TReglagesApports LireReglagesApports() {
  TReglagesApports r;
  r.Ordre = PetitConfiguration(kItemOrdreApports);
  // A stored value outside the range falls back to order 1, and a level outside it to 3, so
  // callers can use both without testing them.
  if (r.Ordre < 0 || r.Ordre > 2) r.Ordre = 1;
  r.AvecModules = PetitConfiguration(kItemModulesApports) != 0;
  r.Niveau = PetitConfiguration(kItemNiveauApports);
  if (r.Niveau < 0 || r.Niveau > 3) r.Niveau = 3;
  r.Compatibles = PetitConfiguration(kItemCompatiblesApports) != 0;
  return r;
}

// Writes all four items. To change one setting, read the whole set first, modify it and pass it
// back, as the settings dialog does; a fresh structure would overwrite the others.
void EcrireReglagesApports(const TReglagesApports& r) {
  FixerPetitConfiguration(kItemOrdreApports, r.Ordre);
  FixerPetitConfiguration(kItemModulesApports, r.AvecModules ? 1 : 0);
  FixerPetitConfiguration(kItemNiveauApports, r.Niveau);
  FixerPetitConfiguration(kItemCompatiblesApports, r.Compatibles ? 1 : 0);
}

// Gives the criteria from the outermost heading to the last sort key. Each sequence holds all four
// criteria once, so every contribution gets a complete key. With modules the first three make
// headings, otherwise the first two; the module is then last and only separates rows otherwise
// equal.
std::array<uint8_t, 4> CriteresApports(int32_t ordre, bool avecModules) {
  switch (ordre) {
    case 0:
      return avecModules ? std::array<uint8_t, 4>{kCritereModule, kCritereMatiere, kCritereType, kCritereRessource}
                         : std::array<uint8_t, 4>{kCritereMatiere, kCritereType, kCritereRessource, kCritereModule};
    case 2:
      return avecModules ? std::array<uint8_t, 4>{kCritereRessource, kCritereModule, kCritereType, kCritereMatiere}
                         : std::array<uint8_t, 4>{kCritereRessource, kCritereType, kCritereMatiere, kCritereModule};
    default:
      return avecModules ? std::array<uint8_t, 4>{kCritereRessource, kCritereModule, kCritereMatiere, kCritereType}
                         : std::array<uint8_t, 4>{kCritereRessource, kCritereMatiere, kCritereType, kCritereModule};
  }
}

// Only the three structures listed restrict the kind of resource; any other suits all of them.
bool StructureConvientApports(uint8_t structure, uint8_t genre) {
  switch (structure) {
    case kStructureClasse: return genre == kGenreClasse;
    case kStructureParties: return genre == kGenreTD;
    case kStructureOptions: return genre == kGenreOption;
    default: return true;
  }
}

// Replaces all rows. The settings and criteria are stored before the test of the tables, so they
// are up to date even when the result is empty. The position in the contributions table is kept
// for the caller.
void ConstruireLignesApportsMatieres(const std::vector<uint32_t>& ressources, const TReglagesApports& reglages) {
  LibererLignesApportsMatieres();
  TableApports.Reglages = reglages;
  TableApports.Criteres = CriteresApports(reglages.Ordre, reglages.AvecModules);
  auto& lignes = TableApports.Lignes;
  if (TableApportsMatieres == nullptr || TableRessources == nullptr) return;
  SauverPositionApportsMatieres();
  std::set<uint32_t> vues;
  for (uint32_t ressource : ressources) {
    // A resource given twice is treated once; otherwise its durations would be counted double.
    if (!vues.insert(ressource).second) continue;
    const TRessourceApports r = LireRessourceApports(ressource);
    if (!ClasseOuPartieApports(r.Genre)) continue;
    // Its own contributions first; the curriculum's and its modules' only for the pairs it has not.
    std::set<std::pair<uint32_t, uint32_t>> propres;
    PourApportsDeApports(ressource, kGenreApportRessource, [&](uint32_t apport) {
      // Filled completely before the curriculum is read. If a class has its own contribution for a
      // subject and type, those of its curriculum and modules for the same pair are dropped, even
      // if their hours differ.
      propres.emplace(TableApportsMatieres->Matiere, TableApportsMatieres->Typologie);
      AjouterLigneApport(lignes, ressource, r, apport, 0);
    });
    if (r.Cursus == 0) continue;
    auto horsPropres = [&](uint32_t apport, uint32_t module) {
      // Tests only the resource's own pairs and adds none. The same pair found in the curriculum
      // and in a module therefore gives two rows.
      if (propres.count({TableApportsMatieres->Matiere, TableApportsMatieres->Typologie}) == 0)
        AjouterLigneApport(lignes, ressource, r, apport, module);
    };
    PourApportsDeApports(r.Cursus, kGenreApportCursus, [&](uint32_t apport) { horsPropres(apport, 0); });
    for (uint32_t module : ModulesDuCursus(r.Cursus)) {
      // A module without a label is left out with its contributions.
      if (LibelleModuleApports(module).empty()) continue;
      PourApportsDeApports(module, kGenreApportModule, [&](uint32_t apport) { horsPropres(apport, module); });
    }
  }
  RestaurerPositionApportsMatieres();
  // The keys: each criterion's rank by label (the contributions outside modules after the modules).
  std::array<std::set<uint32_t>, 4> valeurs;
  for (const auto& l : lignes)
    for (uint8_t c = 0; c < 4; ++c) valeurs[c].insert(ValeurCritereApports(l, c));
  // The position in this array must equal the criterion constant, because rangs is indexed with
  // the constants themselves: resource, subject, type, module.
  const std::array<std::map<uint32_t, int32_t>, 4> rangs{
      RangsApports(valeurs[kCritereRessource], LibelleRessourceTriApports, false),
      RangsApports(valeurs[kCritereMatiere], LibelleMatiereTriApports, false),
      RangsApports(valeurs[kCritereType], LibelleTypeTriApports, false),
      RangsApports(valeurs[kCritereModule], LibelleModuleApports, true)};
  const auto& criteres = TableApports.Criteres;
  // The at calls find every value, since the sets were filled from these same rows. A key holds
  // ranks, not record numbers, so it can be compared directly.
  for (auto& l : lignes)
    for (size_t k = 0; k < 4; ++k) l.Cles[k] = rangs[criteres[k]].at(ValeurCritereApports(l, criteres[k]));
  // The headings, one per distinct key prefix.
  const int32_t tetes = NiveauxTetesApports(reglages.AvecModules);
  std::map<std::array<int32_t, 4>, size_t> connues;
  // Fixed before headings are appended, so the loop covers the contributions only.
  const size_t n = lignes.size();
  for (size_t i = 0; i < n; ++i) {
    for (int32_t niveau = 0; niveau < tetes; ++niveau) {
      // A copy and not a reference, because push_back may move the rows. The heading keeps the
      // other fields of the contribution it was made from; only the criteria down to its level
      // describe the group.
      TypeLigneApportMatiere h = lignes[i];
      // The keys {2,1,3,1} without modules give the headings {2,0,0,0} at level 0 and {2,1,0,0} at
      // level 1. Another row starting with 2,1 finds both already known.
      for (int32_t k = niveau + 1; k < 4; ++k) h.Cles[static_cast<size_t>(k)] = 0;
      if (connues.count(h.Cles) != 0) continue;
      h.Niveau = niveau;
      connues.emplace(h.Cles, lignes.size());
      lignes.push_back(h);
    }
  }
  // The order of these three steps matters: totals need the sorted rows, and the display with the
  // filter on needs the incompatibility of the headings, which the totals compute.
  std::sort(lignes.begin(), lignes.end(), OrdreClesApports);
  CumulerTetesApports();
  AppliquerNiveauApports(reglages.Niveau);
}

// Removes the rows and leaves the settings and criteria in place.
void LibererLignesApportsMatieres() {
  TableApports.Lignes.clear();
  TableApports.Lignes.shrink_to_fit();
}

// Maps display positions to table indices: with rows 0, 1 and 4 shown, the result is {0, 1, 4} and
// the third displayed row is row 4.
std::vector<int32_t> LignesApportsAffichees() {
  std::vector<int32_t> index;
  const auto& lignes = TableApports.Lignes;
  for (size_t i = 0; i < lignes.size(); ++i)
    if (lignes[i].Affichee) index.push_back(static_cast<int32_t>(i));
  return index;
}

// Shows all rows down to the level, which undoes the headings opened or closed one by one. The
// level is kept in TableApports only; the configuration is not written here.
void AppliquerNiveauApports(int32_t niveau) {
  TableApports.Reglages.Niveau = niveau;
  const bool filtre = TableApports.Reglages.Compatibles;
  for (auto& l : TableApports.Lignes) l.Affichee = l.Niveau <= niveau && !(filtre && l.Incompatible) ? 1 : 0;
}

// Totals are computed again first, as the filter decides what they include. Turning it on only
// hides rows and so keeps the headings as the user left them; turning it off goes back to the
// current level for the whole table.
void AppliquerFiltreApports(bool compatibles) {
  TableApports.Reglages.Compatibles = compatibles;
  CumulerTetesApports();
  if (compatibles) {
    for (auto& l : TableApports.Lignes)
      if (l.Incompatible) l.Affichee = 0;
  } else {
    AppliquerNiveauApports(TableApports.Reglages.Niveau);
  }
}

// Opens or closes one heading and answers false if the index is not that of a heading followed by
// its child. Opening shows the direct children only, so a subheading appears closed; closing hides
// everything below.
bool BasculerTeteApports(int32_t index) {
  auto& lignes = TableApports.Lignes;
  if (index < 0 || static_cast<size_t>(index) + 1 >= lignes.size()) return false;
  const auto& tete = lignes[static_cast<size_t>(index)];
  if (tete.Niveau >= kNiveauLigneApport) return false;
  int32_t enfant = tete.Niveau + 1;
  // Without the module option there is no heading of level 2, so the contributions are the direct
  // children of level 1.
  if (!TableApports.Reglages.AvecModules && enfant == 2) enfant = kNiveauLigneApport;
  if (lignes[static_cast<size_t>(index) + 1].Niveau != enfant) return false;
  const bool filtre = TableApports.Reglages.Compatibles;
  const bool montres = lignes[static_cast<size_t>(index) + 1].Affichee != 0;
  // Stops at the next row of the same or a higher heading, which is the end of the branch in the
  // sorted table.
  for (size_t j = static_cast<size_t>(index) + 1; j < lignes.size() && lignes[j].Niveau > tete.Niveau; ++j) {
    auto& l = lignes[j];
    if (l.Niveau == enfant)
      l.Affichee = montres || (filtre && l.Incompatible) ? 0 : 1;
    else if (montres)
      l.Affichee = 0;
  }
  return true;
}

// The ranks are made from this text without the curriculum, so the part in brackets does not
// influence the order. It is left out when the curriculum has no label.
std::string LibelleRessourceApport(uint32_t ressource, uint32_t cursus, bool avecCursus) {
  const EcritureParties e = EcriturePartiesListes();
  std::string texte = LibelleGroupeOuPartieDe(ressource, false, e == EcritureParties::DiplomePartitionNom,
                                              e != EcritureParties::Nom);
  if (avecCursus) {
    const std::string libelle = LibelleCursus(cursus);
    if (!libelle.empty()) texte += " (" + libelle + ")";
  }
  return texte;
}

std::string NomPeriodeRessourceApport(uint32_t ressource, uint32_t apport) { return NomPeriodeApports(ressource, apport); }

uint32_t ClasseDeLaPartitionApports(uint32_t partition) { return ClasseDePartieApports(partition); }

// Headings have no period, and a compatible row shows its own. An incompatible row shows the
// period held elsewhere: a class row looks at its parts or options, and a part or option looks at
// its class when the course type is for whole classes. Other cases give an empty text.
std::string PeriodeLigneApport(const TypeLigneApportMatiere& l) {
  if (l.Niveau != kNiveauLigneApport) return {};
  if (!l.Incompatible) return NomPeriodeApports(l.Ressource, l.Apport);
  const TRessourceApports r = LireRessourceApports(l.Ressource);
  const uint8_t structure = StructureTypologieApports(l.Typologie);
  if (r.Genre == kGenreClasse) {
    std::string commune;
    bool premiere = true, diverses = false;
    for (uint32_t partie : PartiesApports(l.Ressource, structure)) {
      const std::string nom = NomPeriodeApports(partie, l.Apport);
      // The first part sets the reference, even with an empty name. Parts "T1" and "T1" give "T1",
      // "T1" and an empty one give "XXX", and a class without parts gives an empty text.
      if (premiere) commune = nom;
      else if (nom != commune) diverses = true;
      premiere = false;
    }
    return diverses ? "XXX" : commune;
  }
  if (structure == kStructureClasse) return NomPeriodeApports(ClasseDePartieApports(r.Partition), l.Apport);
  return {};
}

// Answers 0 for unchecked, 1 for checked and 2 for partly checked. A part or option has its own
// check; a class sums up those of its parts or options, except for whole-class types, which always
// count as checked.
uint8_t CocheLigneApport(const TypeLigneApportMatiere& l) {
  if (l.Niveau != kNiveauLigneApport) return 0;
  const TRessourceApports r = LireRessourceApports(l.Ressource);
  if (r.Genre == kGenreTD || r.Genre == kGenreOption) return ApportCochePour(l.Ressource, l.Apport) ? 1 : 0;
  if (r.Genre != kGenreClasse) return 0;
  const uint8_t structure = StructureTypologieApports(l.Typologie);
  if (structure == kStructureClasse) return 1;
  int32_t cochees = 0, toutes = 0;
  for (uint32_t partie : PartiesApports(l.Ressource, structure)) {
    ++toutes;
    if (ApportCochePour(partie, l.Apport)) ++cochees;
  }
  // With 3 parts, 0 checked gives 0, 2 give 2 and 3 give 1. The test for 0 comes first, so a class
  // without parts is unchecked although 0 equals 0.
  return cochees == 0 ? 0 : cochees == toutes ? 1 : 2;
}

// Consultation mode refuses before any right is looked at. Classes depend on one right, parts and
// options on another, and other kinds are refused.
bool DroitApportsPourGenre(uint8_t genre) {
  if (reseau::ModeAccesCourant == reseau::ModeConsultation) return false;
  if (genre == kGenreClasse) return reseau::DroitModifierDiplomes();
  if (genre == kGenreTD || genre == kGenreOption) return reseau::DroitModifierTD();
  return false;
}

bool LignePeriodeModifiable(const TypeLigneApportMatiere& l) {
  if (l.Niveau != kNiveauLigneApport) return false;
  const uint8_t genre = LireRessourceApports(l.Ressource).Genre;
  // An incompatible row can be changed only on a class, where the period is meant for its parts or
  // options.
  return DroitApportsPourGenre(genre) && (!l.Incompatible || genre == kGenreClasse);
}

// Stricter than the test for periods: class rows are excluded, as their check is computed from the
// parts and not stored for them.
bool LigneCochable(const TypeLigneApportMatiere& l) {
  if (l.Niveau != kNiveauLigneApport || l.Incompatible) return false;
  const uint8_t genre = LireRessourceApports(l.Ressource).Genre;
  return (genre == kGenreTD || genre == kGenreOption) && DroitApportsPourGenre(genre);
}

bool AffecterPeriodeLigneApport(const TypeLigneApportMatiere& l, int32_t periode) {
  const TRessourceApports r = LireRessourceApports(l.Ressource);
  // A period of 0 or less takes the contribution out of its period: calendar and period are then
  // both passed as 0.
  const uint32_t calendrier = periode > 0 ? r.Calendrier : 0;
  const bool fait = PlacerApportDansPeriode(l.Ressource, l.Apport, calendrier, periode > 0 ? periode : 0);
  // A class's contribution of parts or options goes to them: the setter then answers false.
  if (!fait && r.Genre == kGenreClasse && StructureTypologieApports(l.Typologie) != kStructureClasse && StructureTypologieApports(l.Typologie) != kStructureAucune)
    return true;
  return fait;
}

// Indices outside the table, headings, incompatible rows and classes are passed over without being
// reported. The result counts the setter calls that answered true, so it can be smaller than the
// selection.
int32_t CocherLignesApports(const std::vector<int32_t>& index, bool coche) {
  int32_t faits = 0;
  const auto lignes = TableApports.Lignes;  // a setter applied locally may refresh the view
  for (int32_t i : index) {
    if (i < 0 || static_cast<size_t>(i) >= lignes.size()) continue;
    const auto& l = lignes[static_cast<size_t>(i)];
    if (l.Niveau != kNiveauLigneApport || l.Incompatible) continue;
    const uint8_t genre = LireRessourceApports(l.Ressource).Genre;
    if (genre != kGenreTD && genre != kGenreOption) continue;
    if (CocherApport(l.Ressource, l.Apport, coche ? 1 : 0)) ++faits;
  }
  return faits;
}

}  // namespace velcor::ecrans
