/*
 * Turns the courses of the base into rows of teaching hours: detail rows for a course, a main
 * resource and the other resources present in the same weeks, then total rows of levels 0 to 2
 * above them. CalculerServices applies the stored extraction steps in number order to choose the
 * detail rows, then builds the totals, sorts and lists the shown rows. The result lives in one
 * static table whose row numbers stay fixed until it is rebuilt, deleted rows keeping their slot.
 * The functions giving a row's texts read the current row, so AllerALigneService or
 * ParcourirLignesServices must select one first. Hours are held in seconds per week.
 */
#include "services/calcul/TableServices.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "courses/TextesCours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/ParametresBase.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Familles.h"
#include "data/tables/JoursFeries.h"
#include "data/tables/Ponderations.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/SousFamilles.h"
#include "data/tables/Statuts.h"
#include "data/tables/TextesRessources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "services/calcul/TotauxRessources.h"

ReglagesServicesType ReglagesServices;
uint8_t VueServices = kVueServicesEnseignants;
// Deepest level shown in each view: a row starts visible when its level is not above this value,
// so the initial 0 shows the sub-family totals alone.
std::array<int32_t, kNombreVuesServices> DeploiementServices{};
bool DetailPonderation = false;
// A date of 0 leaves that side of the view's period open.
std::array<PeriodeVueServices, kNombreVuesServices> PeriodeServices{};
// Column kinds by position for each view. The order matters beyond display: PreparerContexte
// derives the main resource and the keys of the totals from it.
std::array<std::array<uint8_t, 5>, kNombreVuesServices> ColonnesServices{};

namespace {

// Scale of the weighting coefficients: 36000 multiplies by 1. A coefficient of 45000 multiplies by
// 1.25, so 3600 s become 4500 s and the row records the 900 s of difference.
constexpr int64_t kCoefficientNeutreServices = 36000;

// The table: rows by record number (0 unused), the display order of every row (visible or not, in
// the view's order without the shown flag) and the visible ones, the find-or-create keys.
struct CleLigneService {
  // These are ranks in the sort indexes, not record numbers, so comparing keys needs no access to
  // the tables.
  uint32_t SousFamille, Matiere, Niveau, Ressource;
  // Filled in rank order without duplicates, so two equal sets of resources give equal vectors and
  // find the same total row.
  std::vector<uint32_t> Autres, Quatrieme;
  uint32_t Cours;
  // All the members take part: a member left out here would make the map treat two different
  // totals as one row.
  bool operator<(const CleLigneService& b) const {
    return std::tie(SousFamille, Matiere, Niveau, Ressource, Autres, Quatrieme, Cours) <
           std::tie(b.SousFamille, b.Matiere, b.Niveau, b.Ressource, b.Autres, b.Quatrieme, b.Cours);
  }
};

struct TableServicesType {
  // Slot 0 is a filler, which lets the number 0 mean "no row" in Parent, Courante and the return
  // values.
  std::vector<TypeLigneService> Lignes{1};
  // Runs parallel to Lignes. A deleted row is blanked but keeps its place, so this flag must be
  // tested before a row is read.
  std::vector<bool> Supprimees{false};
  // Holds total rows only, the ones with Cours at 0; detail rows are found through ParCours.
  std::map<CleLigneService, uint32_t> Cles;
  std::vector<uint32_t> Ordre;     // every row, display order without the shown flag
  std::vector<uint32_t> Visibles;  // the shown rows in that order
  std::vector<int32_t> RangVisible;  // by record number: rank among the visible (0: hidden)
  // Detail rows of each course. An entry can remain with an empty list once its rows are deleted,
  // so its presence alone does not prove that the course has rows.
  std::unordered_map<uint32_t, std::vector<uint32_t>> ParCours;
  // Row read by the text functions; 0 for none.
  uint32_t Courante = 0;
  TotauxServicesType Totaux;
  std::vector<std::string> NomsDurees;
  // View the present rows were computed for. VueServices may change afterwards, so reading the
  // rows relies on this copy.
  uint8_t Vue = kVueServicesEnseignants;
};
TableServicesType tableServices;

// The map's order is the order of execution: the lowest number runs first.
std::map<uint32_t, TypeEtapeService> etapesServices;

// No check of range or deletion here. The reference dies when Lignes reallocates, which is why the
// functions building totals reserve room before holding one.
TypeLigneService& LigneTS(uint32_t n) { return tableServices.Lignes[n]; }

// The product is formed in floating point, out of reach of an integer overflow; c must not be 0.
// For instance 7200 x 45000 / 36000 gives 9000.
int64_t MulDivServices(int64_t a, int64_t b, int64_t c) {
  // Halves away from zero.
  const long double v = static_cast<long double>(a) * static_cast<long double>(b) / static_cast<long double>(c);
  return static_cast<int64_t>(std::llround(v));
}

// Week of a date counted in 7-day steps from the school year's first date (1-based; may be out of 1..52).
int SemaineDeLaDateServices(TDateTime date) {
  const double premiere = ParametresDeLaBase().PremiereDate();
  // Rounding down, not toward zero, keeps earlier dates apart: 3 days before the first date give
  // floor(-3/7) + 1 = 0, and 7 days after it give week 2.
  return static_cast<int>(std::floor((std::floor(date) - std::floor(premiere)) / 7.0)) + 1;
}
// Weekday 1 Monday .. 7 Sunday.
int JourDeLaDateServices(TDateTime date) {
  const int64_t j = static_cast<int64_t>(std::floor(date));
  // Day 2 of the TDateTime count is a Monday: (2 + 5) % 7 + 1 = 1. The second modulo handles days
  // before the origin, where C++ gives a negative remainder: -6 yields -1, then 6, hence 7, a
  // Sunday.
  return static_cast<int>(((j + 5) % 7 + 7) % 7) + 1;
}

// --- What one computation knows of the base ------------------------------------------------------

struct ContexteCalculServices {
  uint8_t Vue = 1;
  uint8_t GenreFamille = kFamilleEnseignants;
  uint32_t Famille = 0;  // record of the chosen family of the element kind (0: none)
  bool FamillesExistent = false;
  uint8_t GenrePrincipal = kColonneServiceEnseignant;  // teacher, diploma or room
  bool AutresCoteDiplome = true;                        // other resources: diploma side, else teachers
  uint8_t GenreQuatrieme = 0;                            // rooms view: teacher or diploma
  bool Niveau2ParMatiere = true;                         // views 1, 2: level-2 totals per subject
  bool AutresAvantMatiere = false;                       // views 1, 2: sort others before subject
  bool DroitEnseignants = true;
  int32_t CreneauxParHeure = 2;
  uint32_t PonderationNeutre = 0;
  TDateTime PremiereDate = 0;
  // Durations per family: the family kind, and per entry its sub-family record and CFA link.
  uint8_t GenreDurees = 0xFF;
  struct EntreeDuree {
    uint32_t SousFamille = 0;
    bool T2DeT1 = false;  // the CFA "T2" entry: takes the conventional T2 of the T1 value before it
  };
  // Same length and order as tableServices.NomsDurees: the two are filled together and read with
  // the same index.
  std::vector<EntreeDuree> Durees;
  // Answers already computed, by record number. A rank of 0 is remembered too, so a record without
  // a rank is not searched again.
  std::unordered_map<uint32_t, uint32_t> RangsRessources, RangsSousFamilles, RangsMatieres;
  std::unordered_map<uint32_t, uint32_t> SousFamillesElements;
  std::unordered_map<uint32_t, int32_t> Coefficients;
  // Holds pointers into the table's records, so a context serves one computation and must not
  // outlive a change of the resources.
  std::unordered_map<uint32_t, const TypeRessource*> Ressources;
  // Links of every course, in one walk of the link table.
  std::unordered_map<uint32_t, std::vector<const TypeRelationCours*>> Liens;
  // This map and the next are filled on first use by CoursDeRessourceCS and CoursDeMatiereCS.
  std::unordered_map<uint32_t, std::vector<uint32_t>> CoursDeRessource;
  std::unordered_map<uint32_t, std::vector<uint32_t>> CoursDeMatiere;
  // The contribution recorded per (sub-family, resource) by its first detail row.
  std::map<std::pair<uint32_t, uint32_t>, int64_t> ApportsReleves;
};

// Reads a resource without moving the table's cursor. A missing record is remembered as null, so
// callers must test the result.
const TypeRessource* RessourceCS(ContexteCalculServices& cx, uint32_t n) {
  auto i = cx.Ressources.find(n);
  if (i != cx.Ressources.end()) return i->second;
  const auto* r = TableRessources != nullptr ? static_cast<const TypeRessource*>(XiEnregistrement(TableRessources, n)) : nullptr;
  cx.Ressources[n] = r;
  return r;
}

// Rank of the resource in the kIndexRessourceGenreNom index. Rows sorted by this number follow
// that index without comparing texts, and 0 places rows without a resource first.
uint32_t RangRessourceCS(ContexteCalculServices& cx, uint32_t n) {
  if (n == 0) return 0;
  auto i = cx.RangsRessources.find(n);
  if (i != cx.RangsRessources.end()) return i->second;
  const int32_t r = XiRangDuNumero(TableRessources, n, kIndexRessourceGenreNom);
  const uint32_t v = r > 0 ? static_cast<uint32_t>(r) : 0;
  cx.RangsRessources[n] = v;
  return v;
}

// Returns 0 for no sub-family, no table or no rank; LignesCoursRessource and TotauxParRessource
// test that 0 to drop rows without a sub-family.
uint32_t RangSousFamilleCS(ContexteCalculServices& cx, uint32_t n) {
  if (n == 0 || TableSousFamilles == nullptr) return 0;
  auto i = cx.RangsSousFamilles.find(n);
  if (i != cx.RangsSousFamilles.end()) return i->second;
  const int32_t r = XiRangDuNumero(TableSousFamilles, n, kIndexSousFamilleFamilleNom);
  const uint32_t v = r > 0 ? static_cast<uint32_t>(r) : 0;
  cx.RangsSousFamilles[n] = v;
  return v;
}

uint32_t RangMatiereCS(ContexteCalculServices& cx, uint32_t n) {
  if (n == 0 || TableMatieres == nullptr) return 0;
  auto i = cx.RangsMatieres.find(n);
  if (i != cx.RangsMatieres.end()) return i->second;
  const int32_t r = XiRangDuNumero(TableMatieres, n, kIndexMatiereLibelleCode);
  const uint32_t v = r > 0 ? static_cast<uint32_t>(r) : 0;
  cx.RangsMatieres[n] = v;
  return v;
}

// With no chosen family every element gets 0, so all the rows gather under the total without a
// sub-family.
uint32_t SousFamilleElementCS(ContexteCalculServices& cx, uint32_t element) {
  if (cx.Famille == 0 || element == 0) return 0;
  auto i = cx.SousFamillesElements.find(element);
  if (i != cx.SousFamillesElements.end()) return i->second;
  const uint32_t s = SousFamilleDeLElement(cx.Famille, element);
  cx.SousFamillesElements[element] = s;
  return s;
}

int32_t CoefficientCS(ContexteCalculServices& cx, uint32_t ponderation) {
  auto i = cx.Coefficients.find(ponderation);
  if (i != cx.Coefficients.end()) return i->second;
  // A weighting of 0, or one whose record is absent, counts as neutral and changes no hours.
  int32_t c = static_cast<int32_t>(kCoefficientNeutreServices);
  if (TablePonderations != nullptr && ponderation != 0) {
    if (const auto* p = static_cast<const TypePonderation*>(XiEnregistrement(TablePonderations, ponderation)))
      c = static_cast<int32_t>(p->Valeur);
  }
  cx.Coefficients[ponderation] = c;
  return c;
}

// Includes the groups, unlike the diploma case of EstPrincipale: a group may be shown beside a
// room but is not a main resource.
bool EstCoteDiplome(uint8_t genre) {
  return genre == kGenreGroupe || genre == kGenreClasse || genre == kGenreTD || genre == kGenreOption;
}

// An absent kind gives 5, after all real positions, so comparing the positions of two kinds works
// even when one of them is not displayed. The view must be a valid index.
int PositionColonne(uint8_t vue, uint8_t genre) {
  for (int i = 0; i < 5; ++i)
    if (ColonnesServices[vue][static_cast<size_t>(i)] == genre) return i;
  return 5;
}

// Must run before the other functions taking the context: they rely on the view, the chosen family
// and the links gathered here.
void PreparerContexte(ContexteCalculServices& cx) {
  // An unknown view number falls back on the teachers' view, which keeps the array accesses below
  // in range.
  const uint8_t v = VueServices < kNombreVuesServices ? VueServices : kVueServicesEnseignants;
  cx.Vue = v;
  cx.GenreFamille = GenreElementServices(v);
  cx.FamillesExistent = TableFamilles != nullptr && NombreFamillesDuGenre(cx.GenreFamille) > 0;
  cx.Famille = 0;
  if (cx.FamillesExistent) {
    // Going to a family moves the shared cursor of the table, hence the save and restore around
    // it.
    SauverPositionFamilles();
    const int32_t rang = RangsFamillesAffichees[cx.GenreFamille];
    // The family stays 0 when none is displayed or when the rank no longer leads to a family.
    if (rang > 0 && AllerAFamilleDeRang(rang, cx.GenreFamille)) cx.Famille = XiNumeroCourant(TableFamilles);
    RestaurerPositionFamilles();
  }
  const bool enseignantsAvant = PositionColonne(v, kColonneServiceEnseignant) < PositionColonne(v, kColonneServiceDiplome);
  switch (v) {
    case kVueServicesMatieres:
      // In the subjects view the user's column order decides: whichever of teacher and diploma
      // comes first is the main resource, and the other side gives the other resources. With the
      // default columns, teacher at 2 and diploma at 3, teachers are the main ones.
      cx.GenrePrincipal = enseignantsAvant ? kColonneServiceEnseignant : kColonneServiceDiplome;
      cx.AutresCoteDiplome = enseignantsAvant;
      break;
    case kVueServicesEnseignants:
      cx.GenrePrincipal = kColonneServiceEnseignant;
      cx.AutresCoteDiplome = true;
      break;
    case kVueServicesDiplomes:
      cx.GenrePrincipal = kColonneServiceDiplome;
      cx.AutresCoteDiplome = false;
      break;
    default:
      cx.GenrePrincipal = kColonneServiceSalle;
      // Rooms are the main resource here, and whichever of teacher and diploma comes first gives
      // the other resources. The default columns have teachers at 3 and diplomas at 4, so teachers
      // are the other resources and diplomas fill the fourth column.
      cx.AutresCoteDiplome = !enseignantsAvant;
      cx.GenreQuatrieme = ColonnesServices[v][4] != 0 ? ColonnesServices[v][4]
                                                        : (enseignantsAvant ? kColonneServiceDiplome : kColonneServiceEnseignant);
      break;
  }
  if (v == kVueServicesEnseignants || v == kVueServicesDiplomes) {
    // The column right after the main resource is the one that level 2 groups by: the subject, or
    // the other resources if the user moved them before it.
    cx.Niveau2ParMatiere = ColonnesServices[v][2] == kColonneServiceMatiere;
    cx.AutresAvantMatiere = !cx.Niveau2ParMatiere;
  }
  cx.DroitEnseignants = velcor::reseau::DroitConsulterEnseignants();
  // Used as a divisor when slots are turned into seconds, so a geometry that is not set must not
  // leave 0 here.
  cx.CreneauxParHeure = Geometrie.CreneauxParHeure > 0 ? Geometrie.CreneauxParHeure : 1;
  cx.PonderationNeutre = PonderationParDefaut();
  cx.PremiereDate = ParametresDeLaBase().PremiereDate();
  // Durations per family.
  cx.GenreDurees = 0xFF;
  if (v == kVueServicesEnseignants && ReglagesServices.DureesParFamille == 1) cx.GenreDurees = kFamilleMatieres;
  if (v == kVueServicesEnseignants && ReglagesServices.DureesParFamille == 2) cx.GenreDurees = kFamilleClasses;
  if (v == kVueServicesDiplomes) cx.GenreDurees = kFamilleMatieres;
  // Cleared even when the view has no durations per family, or the names of an earlier view would
  // remain on offer.
  tableServices.NomsDurees.clear();
  if (cx.GenreDurees != 0xFF && TableFamilles != nullptr && TableSousFamilles != nullptr) {
    // The walks take plain functions and one pointer, so what the two callbacks share travels in
    // this structure.
    struct Parcours {
      ContexteCalculServices* cx;
      std::string nomFamille;
      bool cfa;
      bool apresT1;
    } p{&cx, {}, false, false};
    SauverPositionFamilles();
    SauverPositionSousFamilles();
    ParcourirFamillesDuGenre(
        cx.GenreDurees,
        [](void* d) -> bool {
          auto& p = *static_cast<Parcours*>(d);
          p.nomFamille = NomFamilleCourante();
          p.cfa = EstFamilleCFA();
          // Reset for each family: a T1 that ends one family must not turn the first entry of the
          // next into a T2.
          p.apresT1 = false;
          ParcourirSousFamillesDeFamille(
              [](void* d2) -> bool {
                auto& q = *static_cast<Parcours*>(d2);
                const std::string sf = NomSousFamilleCourante();
                ContexteCalculServices::EntreeDuree e;
                e.SousFamille = XiNumeroCourant(TableSousFamilles);
                // The conventional T2 goes in the entry that follows "T1" (T2 takes no value of its own).
                e.T2DeT1 = q.cfa && q.apresT1;
                // Recomputed at every entry, so the flag reaches only the entry right after T1.
                q.apresT1 = q.cfa && sf == "T1";
                // Record 0 keeps AjouterDuree from giving this entry hours of its own.
                if (e.T2DeT1) e.SousFamille = 0;
                q.cx->Durees.push_back(e);
                std::string nom = q.nomFamille + "/";
                // The family part, slash included, is cut to 14 bytes and the whole to 30, so a
                // long family loses its slash: "Disciplines longues" with "T1" becomes
                // "Disciplines loT1". The texts by name look for this exact shortened form.
                if (nom.size() > 14) nom.resize(14);
                nom += sf;
                if (nom.size() > 30) nom.resize(30);
                tableServices.NomsDurees.push_back(nom);
                return false;
              },
              d, true);
          return false;
        },
        &p);
    RestaurerPositionSousFamilles();
    RestaurerPositionFamilles();
  }
  // One walk of the links: each course's links and each resource's courses.
  cx.Liens.clear();
  cx.CoursDeRessource.clear();
  if (TableRelationsCours != nullptr) {
    const uint32_t haut = XiPlusHautNumero(TableRelationsCours);
    // A starting size only, taking about two links per course; the map grows if there are more
    // courses.
    cx.Liens.reserve(haut / 2 + 1);
    for (uint32_t n = 1; n <= haut; ++n) {
      const auto* l = static_cast<const TypeRelationCours*>(XiEnregistrement(TableRelationsCours, n));
      if (l == nullptr) continue;
      // Links are kept by address and in record order; deleted records were skipped just above.
      cx.Liens[l->Cours].push_back(l);
    }
  }
}

// The courses linked to a resource (built on first use: the steps that name resources need them).
const std::vector<uint32_t>& CoursDeRessourceCS(ContexteCalculServices& cx, uint32_t ressource) {
  // An empty map means "not built yet". A course with two links to one resource is listed twice,
  // which CoursDeLEtape filters out.
  if (cx.CoursDeRessource.empty()) {
    for (const auto& [cours, liens] : cx.Liens)
      for (const auto* l : liens) cx.CoursDeRessource[l->Ressource].push_back(cours);
    // Touching entry 0 makes the map non-empty even in a base without links, so the walk is not
    // repeated at each call.
    cx.CoursDeRessource[0];
  }
  // The function returns a reference, so the empty answer needs an object that outlives the call.
  static const std::vector<uint32_t> vide;
  auto i = cx.CoursDeRessource.find(ressource);
  return i != cx.CoursDeRessource.end() ? i->second : vide;
}

const std::vector<uint32_t>& CoursDeMatiereCS(ContexteCalculServices& cx, uint32_t matiere) {
  if (cx.CoursDeMatiere.empty()) {
    const uint32_t haut = TableCours != nullptr ? XiPlusHautNumero(TableCours) : 0;
    for (uint32_t n = 1; n <= haut; ++n)
      if (const auto* c = static_cast<const TypeCours*>(XiEnregistrement(TableCours, n))) cx.CoursDeMatiere[c->Matiere].push_back(n);
    // Same device as for the resources: an extra entry marks the map as built even when there are
    // no courses.
    cx.CoursDeMatiere[0xFFFFFFFF];
  }
  static const std::vector<uint32_t> vide;
  auto i = cx.CoursDeMatiere.find(matiere);
  return i != cx.CoursDeMatiere.end() ? i->second : vide;
}

// --- Rows -------------------------------------------------------------------------------------------

void RecreerTable() {
  // Called after PreparerContexte during a computation, so NomsDurees is deliberately left alone
  // here: it has just been filled for the new rows.
  tableServices.Lignes.assign(1, TypeLigneService{});
  tableServices.Supprimees.assign(1, false);
  tableServices.Cles.clear();
  tableServices.ParCours.clear();
  tableServices.Ordre.clear();
  tableServices.Visibles.clear();
  tableServices.RangVisible.clear();
  tableServices.Courante = 0;
  tableServices.Totaux = {};
}

// Built from the row's present contents, so a total's key fields must not change once it is in the
// map.
CleLigneService CleDe(const TypeLigneService& l) {
  return {l.SousFamille, l.Matiere, l.Niveau, l.Ressource, l.AutresRessources, l.RessourcesQuatrieme, l.Cours};
}

// Inserts a row; a total row whose key is already taken is left out (0). Detail rows are unique by
// construction (a course's rows are added once per computation), so only totals are keyed.
uint32_t InsererLigne(TypeLigneService ligne) {
  // The future index of the row; nothing may be added to Lignes between this line and the push.
  const uint32_t n = static_cast<uint32_t>(tableServices.Lignes.size());
  if (ligne.Cours == 0) {
    // The key is tried first, so a refused total leaves neither a row nor a gap in the numbering.
    if (!tableServices.Cles.emplace(CleDe(ligne), n).second) return 0;
  } else {
    tableServices.ParCours[ligne.Cours].push_back(n);
  }
  tableServices.Lignes.push_back(std::move(ligne));
  tableServices.Supprimees.push_back(false);
  return n;
}

void SupprimerLigne(uint32_t n) {
  // Rejects 0, numbers out of range and rows already deleted, so deleting twice is harmless.
  if (n == 0 || n >= tableServices.Lignes.size() || tableServices.Supprimees[n]) return;
  TypeLigneService& l = LigneTS(n);
  // The key is computed from the row, so it has to go before the row is blanked at the end.
  if (l.Cours == 0) tableServices.Cles.erase(CleDe(l));
  if (l.Cours != 0) {
    auto& v = tableServices.ParCours[l.Cours];
    v.erase(std::remove(v.begin(), v.end(), n), v.end());
  }
  tableServices.Supprimees[n] = true;
  // Frees the row's lists and leaves Cours at 0. The slot itself stays, or the numbers kept in
  // Parent, Cles and ParCours would shift.
  l = TypeLigneService{};
}

// Reads the view of the table, so tableServices.Vue has to be set before rows are created.
bool VisibleAuNiveau(uint32_t niveau) { return DeploiementServices[tableServices.Vue] >= static_cast<int32_t>(niveau); }

// Tests and records in one call: the first sight of a value answers false, the later ones true.
bool DejaVisite(std::vector<uint32_t>& vus, uint32_t v) {
  if (std::find(vus.begin(), vus.end(), v) != vus.end()) return true;
  vus.push_back(v);
  return false;
}

struct DetailRessource {
  uint32_t Numero, Rang;
  TypeDomaineHebdomadaire Semaines;
};

// The detail resources of the course seen from the row's resource (of the other resources' kind).
std::vector<DetailRessource> DetailsDuCours(ContexteCalculServices& cx, const std::vector<const TypeRelationCours*>& liens,
                                            uint32_t principale) {
  std::vector<DetailRessource> d;
  if (cx.AutresCoteDiplome) {
    bool groupes = false;
    // One group is enough to switch the whole course: only its groups are then listed, and its
    // classes, parts and options are left out.
    for (const auto* l : liens)
      if (l->Genre == kGenreGroupe) groupes = true;
    for (const auto* l : liens) {
      const bool garder = groupes ? l->Genre == kGenreGroupe : (l->Genre == kGenreClasse || l->Genre == kGenreTD || l->Genre == kGenreOption);
      if (!garder) continue;
      if (principale == 0) {
        const TypeRessource* r = RessourceCS(cx, l->Ressource);
        // On a row without a main resource, the resources outside teaching are not named.
        if (r != nullptr && r->HorsEnseignement != 0) continue;
      }
      d.push_back({l->Ressource, RangRessourceCS(cx, l->Ressource), l->Semaines});
    }
  } else if (cx.DroitEnseignants) {
    for (const auto* l : liens)
      if (l->Genre == kGenreEnseignant) d.push_back({l->Ressource, RangRessourceCS(cx, l->Ressource), l->Semaines});
  }
  // Empty when the user may not consult the teachers, which gives rows without other resources and
  // not an absence of rows.
  return d;
}

void AjouterDuree(ContexteCalculServices& cx, TypeLigneService& ligne, const TypeCours& c) {
  if (cx.Durees.empty()) return;
  // Sized before any return below, so a row carries every entry, at zero if need be, and totals
  // can add them index by index.
  ligne.DureesParFamille.assign(cx.Durees.size(), {});
  for (size_t i = 0; i < cx.Durees.size(); ++i) ligne.DureesParFamille[i].Nom = tableServices.NomsDurees[i];
  uint32_t element = c.Matiere;
  // With families of classes, the hours go by the first of the row's other resources, the one of
  // lowest rank.
  if (cx.GenreDurees == kFamilleClasses) element = ligne.NumerosAutres.empty() ? 0 : ligne.NumerosAutres.front();
  if (element == 0) return;
  // A row holds placed hours or unplaced ones, never both, so the greater sum is the one that was
  // filled.
  const int64_t valeur = std::max(ligne.JoursOuvres.Somme(), ligne.NonPlaces.Somme());
  for (size_t i = 0; i < cx.Durees.size(); ++i) {
    const auto& e = cx.Durees[i];
    if (e.T2DeT1) {
      // Relies on the order of the entries: the T1 value just before has already been written in
      // this same loop.
      if (i > 0 && ligne.DureesParFamille[i - 1].Secondes > 0) {
        // The conventional T2 of the T1 hours, in hundredths, of the teacher's status.
        const int64_t t1 = ligne.DureesParFamille[i - 1].Secondes;
        // The T2 rule is applied to the current status record, so the cursor goes to the teacher's
        // status and is put back afterwards.
        SauverPositionStatuts();
        const TypeRessource* r = RessourceCS(cx, ligne.NumeroRessource);
        if (r != nullptr && r->Genre == kGenreEnseignant) XiAllerA(TableStatuts, r->Enseignant.Statut);
        // Seconds divided by 36 are hundredths of an hour: 3600 s give 100. The answer is
        // multiplied by 36 to return to seconds.
        const int32_t t2 = T2ConventionnelStatut(static_cast<int32_t>(t1 / 36));
        RestaurerPositionStatuts();
        ligne.DureesParFamille[i].Secondes = static_cast<int64_t>(t2) * 36;
      }
      continue;
    }
    if (e.SousFamille == 0) continue;
    const auto* sf = static_cast<const TypeSousFamille*>(XiEnregistrement(TableSousFamilles, e.SousFamille));
    // Each entry is tested against its own family, so an element classed in several families
    // counts once in each.
    if (sf != nullptr && SousFamilleDeLElement(sf->Famille, element) == e.SousFamille) ligne.DureesParFamille[i].Secondes = valeur;
  }
}

// The rows of the current course for one main resource (0: none) over the weeks W.
void LignesCoursRessource(ContexteCalculServices& cx, const TypeCours& c, uint32_t numeroCours,
                          const std::vector<const TypeRelationCours*>& liens, uint32_t principale,
                          const TypeDomaineHebdomadaire& semaines, const TypeDomaineHebdomadaire& semainesCours) {
  const uint8_t vue = cx.Vue;
  // Holds what the rows of this course and main resource have in common; each set of other
  // resources copies it below.
  TypeLigneService modele;
  modele.Cours = numeroCours;
  modele.Niveau = kNiveauServiceDetail;
  modele.Visible = VisibleAuNiveau(kNiveauServiceDetail);
  modele.NumeroRessource = principale;
  modele.Ressource = RangRessourceCS(cx, principale);
  const TypeRessource* rp = principale != 0 ? RessourceCS(cx, principale) : nullptr;
  // The teacher's quota is in hundredths of an hour: 1800 gives 64800 s, or 18 hours.
  if (rp != nullptr && rp->Genre == kGenreEnseignant) modele.Apport = static_cast<int64_t>(rp->Enseignant.QuotiteService) * 36;
  // In the subjects view without its subjects column the subject stays at 0, so the totals do not
  // split by subject; LigneConcernee then reads it from the course.
  if (ReglagesServices.ServicesColonneMatieres || vue != kVueServicesMatieres) {
    modele.NumeroMatiere = c.Matiere;
    modele.Matiere = RangMatiereCS(cx, c.Matiere);
  }
  // Sub-family: the subject's in the subjects view, else the resource's (the class of a part).
  uint32_t element = c.Matiere;
  if (vue != kVueServicesMatieres) {
    element = principale;
    // A part or an option has no sub-family of its own here: it takes that of the resource it is
    // attached to.
    if (rp != nullptr && (rp->Genre == kGenreTD || rp->Genre == kGenreOption)) element = RessourceDeRattachementDe(principale);
  }
  // Outside the subjects view, a row without a main resource has nothing to classify and keeps
  // sub-family 0.
  if (vue == kVueServicesMatieres || principale != 0) {
    modele.NumeroSousFamille = SousFamilleElementCS(cx, element);
    modele.SousFamille = RangSousFamilleCS(cx, modele.NumeroSousFamille);
  }
  // The course's own weighting applies where teachers are the main resource, or where the rooms
  // view lists diplomas beside the room; elsewhere the default one is used.
  modele.Ponderation = cx.AutresCoteDiplome ? c.Ponderation : cx.PonderationNeutre;
  // Dropped without a sub-family when such rows are not kept and the element kind has families.
  if (modele.SousFamille == 0 && !ReglagesServices.ServicesSansRubrique && cx.FamillesExistent) return;

  // Merge the detail resources by equal week sets.
  const std::vector<DetailRessource> details = DetailsDuCours(cx, liens, principale);
  // Each group pairs a set of other resources with its weeks. If a course runs in weeks 1 to 4
  // with class A in weeks 1 and 2 and class B in all four, the result is {A, B} for weeks 1 and 2
  // and {B} for weeks 3 and 4, hence two rows.
  std::vector<std::pair<std::vector<std::pair<uint32_t, uint32_t>>, TypeDomaineHebdomadaire>> groupes;
  if (details.empty()) {
    groupes.push_back({{}, semaines});
  } else {
    std::vector<std::pair<uint32_t, uint32_t>> ensemble;
    for (int s = 1; s <= 52; ++s) {
      if (!semaines.Contient(s)) continue;
      ensemble.clear();
      for (const auto& d : details)
        if (semainesCours.Contient(s) && d.Semaines.Contient(s)) ensemble.push_back({d.Rang, d.Numero});
      // Sorting by rank makes equal sets compare equal whatever the order of the links, and the
      // next line removes a resource linked more than once.
      std::sort(ensemble.begin(), ensemble.end());
      ensemble.erase(std::unique(ensemble.begin(), ensemble.end()), ensemble.end());
      // A week without other resources gives an empty set, which forms a group like the others, so
      // its hours are kept.
      auto g = std::find_if(groupes.begin(), groupes.end(), [&](const auto& x) { return x.first == ensemble; });
      // Adding may move the vector's elements, so the iterator is taken again from the end.
      if (g == groupes.end()) groupes.push_back({ensemble, TypeDomaineHebdomadaire{}}), g = groupes.end() - 1;
      g->second.Inclure(s);
    }
    std::sort(groupes.begin(), groupes.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  }

  // A position beyond the week's last slot means that the course is not placed; its hours then go
  // to NonPlaces.
  const bool place = c.Place < static_cast<uint32_t>(Geometrie.PlacesParSemaine);
  // In the diplomas and rooms views PartPonderation stays at zero.
  const bool ponderee = vue == kVueServicesMatieres || vue == kVueServicesEnseignants;
  const int64_t coefficient = CoefficientCS(cx, modele.Ponderation);
  TypeDomaineHebdomadaire feriees;
  // The rooms view does not look for public holidays, so a room's hours count as ordinary ones;
  // the same goes for a part outside teaching.
  if (place && vue != kVueServicesSalles && NombreJoursFeries() != 0 &&
      !(rp != nullptr && rp->Genre == kGenreTD && rp->HorsEnseignement != 0)) {
    // The course falls on a single weekday, so its holidays reduce to a set of weeks among those
    // studied.
    feriees = SemainesFerieesDuJour(ParametresDeLaBase().JourDuCreneau(static_cast<int32_t>(c.Place)), semaines, cx.PremiereDate);
  }
  // The fourth column of the rooms view: the course's teachers or classes.
  std::vector<std::pair<uint32_t, uint32_t>> quatrieme;
  if (vue == kVueServicesSalles) {
    for (const auto* l : liens) {
      const bool garder = cx.GenreQuatrieme == kColonneServiceEnseignant ? (l->Genre == kGenreEnseignant && cx.DroitEnseignants)
                                                                           : EstCoteDiplome(l->Genre);
      if (garder) quatrieme.push_back({RangRessourceCS(cx, l->Ressource), l->Ressource});
    }
    // Ordered and without duplicates for the same reason as the other resources: the list takes
    // part in the row's key and in the texts.
    std::sort(quatrieme.begin(), quatrieme.end());
    quatrieme.erase(std::unique(quatrieme.begin(), quatrieme.end()), quatrieme.end());
  }

  for (auto& [ensemble, semainesLigne] : groupes) {
    TypeLigneService ligne = modele;
    ligne.Semaines = semainesLigne;
    for (const auto& [rang, numero] : ensemble) {
      // Ranks and record numbers are added in step: ranks serve keys and sorting, record numbers
      // serve the names.
      ligne.AutresRessources.push_back(rang);
      ligne.NumerosAutres.push_back(numero);
    }
    for (const auto& [rang, numero] : quatrieme) {
      ligne.RessourcesQuatrieme.push_back(rang);
      ligne.NumerosQuatrieme.push_back(numero);
    }
    if (place) {
      // The duration is in slots: 3 slots at 2 per hour give 3 x 3600 / 2 = 5400 s.
      const int64_t s = static_cast<int64_t>(c.Duree) * 3600 / cx.CreneauxParHeure;
      for (int w = 1; w <= 52; ++w) {
        if (!semainesLigne.Contient(w)) continue;
        // Hours on a holiday go to their own array if the setting counts them; otherwise that week
        // gives nothing.
        if (!feriees.Contient(w)) ligne.JoursOuvres.Fixer(w, s);
        else if (ReglagesServices.ServicesJoursFeries) ligne.JoursFeries.Fixer(w, s);
        if (ponderee) {
          const int64_t brut = ligne.JoursOuvres.Valeur(w) + ligne.JoursFeries.Valeur(w);
          // Only the difference is stored, so raw hours and weighting can be added without
          // counting twice: 5400 s at 45000 give 6750, hence 1350. A coefficient under 36000 gives
          // a negative part.
          ligne.PartPonderation.Fixer(w, MulDivServices(brut, coefficient, kCoefficientNeutreServices) - brut);
        }
      }
    } else {
      for (int w = 1; w <= 52; ++w) {
        if (!semainesLigne.Contient(w)) continue;
        // The duration is asked one week at a time because each week has its own cell in the row.
        TypeDomaineHebdomadaire une;
        une.Inclure(w);
        // No course is passed: the call depends on the cursor that LignesDuCours placed on it. The
        // factor of 60 brings the result to seconds.
        const int64_t u = 60 * static_cast<int64_t>(DureeCoursSurSemaines(une, ReglagesServices.ServicesCoursNonPlaces));
        ligne.NonPlaces.Fixer(w, u);
        if (ponderee) ligne.PartPonderation.Fixer(w, MulDivServices(u, coefficient, kCoefficientNeutreServices) - u);
      }
    }
    // When holidays are not counted, a row left without any hour is dropped.
    if (!ReglagesServices.ServicesJoursFeries && ligne.JoursOuvres.Somme() + ligne.NonPlaces.Somme() < 1) continue;
    // Needs the hours and the other resources already in place, so it comes last before the row is
    // moved into the table.
    AjouterDuree(cx, ligne, c);
    InsererLigne(std::move(ligne));
  }
}

// The course's weeks in the view's period (W0).
TypeDomaineHebdomadaire SemainesDansPeriodeVue(const TypeCours& c) {
  // The period belongs to the view of the table, so the same course may cover different weeks from
  // one view to another.
  const PeriodeVueServices& p = PeriodeServices[tableServices.Vue];
  int premiere = 1, derniere = 52;
  const bool place = c.Place < static_cast<uint32_t>(Geometrie.PlacesParSemaine);
  if (p.Debut != 0) {
    premiere = SemaineDeLaDateServices(p.Debut);
    if (place) {
      int jour = JourDeLaDateServices(p.Debut);
      if (jour == 7) {  // a Sunday counts from the next Monday
        ++premiere;
        jour = 1;
      }
      // The course's weekday has already gone by in the starting week: with a period starting on
      // the Wednesday of week 10, a Tuesday course begins in week 11. An unplaced course has no
      // weekday and keeps the whole week.
      if (ParametresDeLaBase().JourDuCreneau(static_cast<int32_t>(c.Place)) < jour) ++premiere;
    }
  }
  if (p.Fin != 0) {
    derniere = SemaineDeLaDateServices(p.Fin);
    // The mirror case: a course held after the closing weekday loses the last week.
    if (place && ParametresDeLaBase().JourDuCreneau(static_cast<int32_t>(c.Place)) > JourDeLaDateServices(p.Fin)) --derniere;
  }
  TypeDomaineHebdomadaire d;
  // The computed weeks may fall outside the school year, so they are brought back within 1 to 52.
  d.Inclure(std::max(premiere, 1), std::min(derniere, 52));
  // A placed course counts the weeks where it is placed, another one the weeks it is allowed.
  d &= place ? c.SemainesPlacees : c.DomaineSemaines;
  return d;
}

bool EstPrincipale(const ContexteCalculServices& cx, uint8_t genre) {
  switch (cx.GenrePrincipal) {
    // Without the right to consult teachers none is a main resource, so the hours appear on rows
    // without a teacher instead of vanishing.
    case kColonneServiceEnseignant: return genre == kGenreEnseignant && cx.DroitEnseignants;
    case kColonneServiceDiplome: return genre == kGenreClasse || genre == kGenreTD || genre == kGenreOption;
    default: return genre == kGenreSalle;
  }
}

void LignesDuCours(ContexteCalculServices& cx, uint32_t numeroCours) {
  // The cursor move is needed as well as the record: the duration of an unplaced course is
  // computed from the current course.
  if (TableCours == nullptr || !XiAllerA(TableCours, numeroCours)) return;
  // A copy, so that cursor moves made further down cannot change the course being studied.
  const TypeCours c = *TableCours;
  static const std::vector<const TypeRelationCours*> aucun;
  auto il = cx.Liens.find(numeroCours);
  const auto& liens = il != cx.Liens.end() ? il->second : aucun;
  const TypeDomaineHebdomadaire w0 = SemainesDansPeriodeVue(c);
  // Weeks that no main resource has covered yet. A course of weeks 1 to 10 whose teacher is linked
  // to weeks 1 to 6 gives rows for the teacher over 1 to 6 and rows without a teacher over 7 to
  // 10.
  TypeDomaineHebdomadaire reste = w0;
  reste &= SemainesPeriode;
  TypeDomaineHebdomadaire semainesCours = w0;
  semainesCours &= SemainesPeriode;
  std::vector<uint32_t> vues;
  for (const auto* l : liens) {
    // The union just below already gathers all the links of a resource, so its later links must be
    // skipped or its hours would count twice.
    if (!EstPrincipale(cx, l->Genre) || DejaVisite(vues, l->Ressource)) continue;
    TypeDomaineHebdomadaire s = semainesCours;
    s &= l->Semaines;
    // A resource with several links (a room standing for several) counts the union of its weeks.
    for (const auto* m : liens)
      if (m != l && m->Ressource == l->Ressource) s |= (semainesCours & m->Semaines);
    if (s.EstVide()) continue;
    // Removed before the test on resources outside teaching: their weeks are taken, and must not
    // come back as weeks without a resource.
    reste -= s;
    const TypeRessource* r = RessourceCS(cx, l->Ressource);
    // Such a resource makes no row of its own, except in the subjects view.
    if (r != nullptr && r->HorsEnseignement != 0 && cx.Vue != kVueServicesMatieres) continue;
    LignesCoursRessource(cx, c, numeroCours, liens, l->Ressource, s, semainesCours);
  }
  // Main resource 0 gives the "without teacher", "without diploma" or "without room" row.
  if (!reste.EstVide()) LignesCoursRessource(cx, c, numeroCours, liens, 0, reste, semainesCours);
}

bool CoursSelectionnable(const TypeCours& c) { return c.Genre != kGenreCoursEntier && c.Visible != 0; }

template <class F>
void ParcourirCoursTable(F&& f) {
  if (TableCours == nullptr) return;
  // Walks by record number up to the highest one; deleted records come back null and are passed
  // over.
  const uint32_t haut = XiPlusHautNumero(TableCours);
  for (uint32_t n = 1; n <= haut; ++n)
    if (const auto* c = static_cast<const TypeCours*>(XiEnregistrement(TableCours, n))) f(n, *c);
}

bool EtatPlaceServices(uint8_t e) { return e == kEtatVerrouille || e == kEtatPlace || e == kEtatVerrouilleSouple; }

// Lists the courses a step is about, each one once. A step that names nothing means the courses of
// the period; one that names resources or subjects gathers the courses linked to them.
std::vector<uint32_t> CoursDeLEtape(ContexteCalculServices& cx, const TypeEtapeService& e) {
  std::vector<uint32_t> cours;
  if (e.Matieres.empty() && e.Enseignants.empty() && e.Classes.empty() && e.Salles.empty()) {
    ParcourirCoursTable([&](uint32_t n, const TypeCours& c) {
      if (!CoursSelectionnable(c) || c.DansPeriode == 0) return;
      // A limited step keeps to the courses of the current extraction.
      if (e.Limitee != 0 && c.DansExtraction == 0) return;
      // When unplaced courses are not counted, only the three placed states are accepted.
      if (!ReglagesServices.ServicesCoursNonPlaces && !EtatPlaceServices(c.Etat)) return;
      cours.push_back(n);
    });
    return cours;
  }
  std::unordered_set<uint32_t> vus;
  // Shared by the named sets. A course reached through both its teacher and its subject is kept at
  // the first encounter; visibility, period and state are not tested on this path.
  auto prendre = [&](uint32_t n) {
    const auto* c = TableCours != nullptr ? static_cast<const TypeCours*>(XiEnregistrement(TableCours, n)) : nullptr;
    if (c != nullptr && c->Genre != kGenreCoursEntier && vus.insert(n).second) cours.push_back(n);
  };
  for (uint32_t r : e.Enseignants)
    for (uint32_t n : CoursDeRessourceCS(cx, r)) prendre(n);
  for (uint32_t r : e.Salles)
    for (uint32_t n : CoursDeRessourceCS(cx, r)) prendre(n);
  for (uint32_t r : e.Classes) {
    for (uint32_t n : CoursDeRessourceCS(cx, r)) prendre(n);
    // The parts and options of the class, unless outside teaching.
    if (TableRessources == nullptr) continue;
    const uint32_t haut = XiPlusHautNumero(TableRessources);
    for (uint32_t p = 1; p <= haut; ++p) {
      const auto* res = RessourceCS(cx, p);
      if (res == nullptr || (res->Genre != kGenreTD && res->Genre != kGenreOption) || res->HorsEnseignement != 0) continue;
      // A course given to half a class is linked to the part and not to the class, so it would be
      // missed without this search.
      if (RessourceDeRattachementDe(p) == r)
        for (uint32_t n : CoursDeRessourceCS(cx, p)) prendre(n);
    }
  }
  for (uint32_t m : e.Matieres)
    for (uint32_t n : CoursDeMatiereCS(cx, m)) prendre(n);
  return cours;
}

// The binary search needs a sorted set. InsererEtapeService sorts the sets of a step, so code that
// edits one in place must keep them sorted.
bool Dans(const std::vector<uint32_t>& ensemble, uint32_t v) { return std::binary_search(ensemble.begin(), ensemble.end(), v); }

// Whether a row answers the remove step's sets.
bool LigneConcernee(ContexteCalculServices& cx, const TypeLigneService& l, const TypeEtapeService& e) {
  if (l.NumeroMatiere != 0 && Dans(e.Matieres, l.NumeroMatiere)) return true;
  const TypeCours* c = TableCours != nullptr ? static_cast<const TypeCours*>(XiEnregistrement(TableCours, l.Cours)) : nullptr;
  // The row has no subject when the subjects column is off, so the course's own subject is
  // compared.
  if (c != nullptr && l.NumeroMatiere == 0 && Dans(e.Matieres, c->Matiere)) return true;
  auto ressource = [&](uint32_t n) {
    const TypeRessource* r = RessourceCS(cx, n);
    if (r == nullptr) return false;
    switch (r->Genre) {
      case kGenreEnseignant: return Dans(e.Enseignants, n);
      case kGenreClasse: return Dans(e.Classes, n);
      case kGenreSalle: return Dans(e.Salles, n);
      case kGenreGroupe: {
        if (e.Classes.empty()) return true;
        // State for the callback: a group concerns the step as soon as one of its components is,
        // or is attached to, a named class.
        struct D {
          const TypeEtapeService* e;
          bool trouve;
        } d{&e, false};
        ParcourirComposantesDuGroupe(
            n,
            [](void* p) -> bool {
              auto& d = *static_cast<D*>(p);
              const uint32_t comp = XiNumeroCourant(TableRessources);
              // The walk places the resource table on each component; a part is brought back to
              // its class before the comparison.
              const uint32_t classe = TableRessources->Genre == kGenreClasse ? comp : RessourceDeRattachementDe(comp);
              if (Dans(d.e->Classes, classe)) d.trouve = true;
              // Returning true ends the walk at the first match.
              return d.trouve;
            },
            &d);
        return d.trouve;
      }
      default: return false;
    }
  };
  if (ressource(l.NumeroRessource)) return true;
  for (uint32_t n : l.NumerosAutres)
    if (ressource(n)) return true;
  for (uint32_t n : l.NumerosQuatrieme)
    if (ressource(n)) return true;
  return false;
}

// Record numbers come out in ascending order, as the set operations of CalculerServices require.
std::vector<uint32_t> TousLesEnseignants() {
  std::vector<uint32_t> v;
  if (TableRessources == nullptr) return v;
  const uint32_t haut = XiPlusHautNumero(TableRessources);
  for (uint32_t n = 1; n <= haut; ++n) {
    const auto* r = static_cast<const TypeRessource*>(XiEnregistrement(TableRessources, n));
    // The blank teacher of a new base stands for nobody.
    if (r != nullptr && r->Genre == kGenreEnseignant && r->Nom[0] != 0) v.push_back(n);
  }
  return v;
}

void TousLesCours(ContexteCalculServices& cx, const std::function<bool()>& interrompre, bool& interrompu) {
  // Starts from an empty table, so rows from an earlier computation or step are lost.
  RecreerTable();
  tableServices.Vue = cx.Vue;
  ParcourirCoursTable([&](uint32_t n, const TypeCours& c) {
    // The walk itself cannot be stopped, so after an interruption the remaining courses are passed
    // over here.
    if (interrompu || !CoursSelectionnable(c)) return;
    LignesDuCours(cx, n);
    if (interrompre && interrompre()) interrompu = true;
  });
}

// --- Hierarchy ------------------------------------------------------------------------------------

void AjouterDans(TypeLigneService& total, const TypeLigneService& d) {
  // Limited to the detail row's weeks; the total's other weeks keep their values.
  total.JoursOuvres.AjouterSurDomaine(d.JoursOuvres, d.Semaines);
  total.JoursFeries.AjouterSurDomaine(d.JoursFeries, d.Semaines);
  total.NonPlaces.AjouterSurDomaine(d.NonPlaces, d.Semaines);
  total.PartPonderation.AjouterSurDomaine(d.PartPonderation, d.Semaines);
  total.Semaines |= d.Semaines;
  // A total is created without entries and takes the size of the first row added; afterwards
  // entries match by index.
  if (total.DureesParFamille.size() < d.DureesParFamille.size()) total.DureesParFamille.resize(d.DureesParFamille.size());
  for (size_t i = 0; i < d.DureesParFamille.size(); ++i) {
    if (total.DureesParFamille[i].Nom.empty()) total.DureesParFamille[i].Nom = d.DureesParFamille[i].Nom;
    total.DureesParFamille[i].Secondes += d.DureesParFamille[i].Secondes;
  }
}

// Finds or creates a total row of the given key fields; 0 when it cannot be inserted.
uint32_t TrouverOuCreerTotal(TypeLigneService modele) {
  // The visibility set here reaches new rows only: a total that already exists keeps its own.
  modele.Visible = VisibleAuNiveau(modele.Niveau);
  auto i = tableServices.Cles.find(CleDe(modele));
  if (i != tableServices.Cles.end()) return i->second;
  return InsererLigne(std::move(modele));
}

// Carries over the sub-family alone. The caller adds the fields that distinguish the level; one
// left at 0 or empty merges all its values in the total.
TypeLigneService ModeleTotal(const TypeLigneService& d, uint32_t niveau) {
  TypeLigneService t;
  t.Niveau = niveau;
  t.SousFamille = d.SousFamille;
  t.NumeroSousFamille = d.NumeroSousFamille;
  return t;
}

void TotauxParRessource(ContexteCalculServices& cx, const std::vector<uint32_t>& enseignantsEtapes) {
  const uint8_t vue = cx.Vue;
  const size_t nd = cx.Durees.size();
  // Teachers with a quota get their row even without a course, so that their unfilled service
  // shows. This is skipped when only extracted courses are wanted.
  if (vue == kVueServicesEnseignants && !ReglagesServices.ServicesCoursExtraitsSeulement) {
    const bool sansFamille = !cx.FamillesExistent;
    for (uint32_t e : enseignantsEtapes) {
      const TypeRessource* r = RessourceCS(cx, e);
      if (r == nullptr || r->Enseignant.QuotiteService == 0) continue;
      TypeLigneService t;
      t.Niveau = 1;
      t.NumeroRessource = e;
      t.Ressource = RangRessourceCS(cx, e);
      t.NumeroSousFamille = SousFamilleElementCS(cx, e);
      t.SousFamille = RangSousFamilleCS(cx, t.NumeroSousFamille);
      // Same rule as for detail rows: no sub-family means no row, unless the setting keeps them or
      // no family exists.
      if (t.SousFamille == 0 && !ReglagesServices.ServicesSansRubrique && !sansFamille) continue;
      t.Apport = static_cast<int64_t>(r->Enseignant.QuotiteService) * 36;
      t.DureesParFamille.assign(nd, {});
      TrouverOuCreerTotal(std::move(t));
    }
  }
  // The detail rows, by course descending (totals last, not walked).
  std::vector<uint32_t> details;
  for (uint32_t n = 1; n < tableServices.Lignes.size(); ++n)
    if (!tableServices.Supprimees[n] && LigneTS(n).Cours != 0) details.push_back(n);
  // Higher course numbers first, then the order of insertion, so the result does not depend on how
  // the sort treats equal courses.
  std::sort(details.begin(), details.end(), [](uint32_t a, uint32_t b) {
    return LigneTS(a).Cours != LigneTS(b).Cours ? LigneTS(a).Cours > LigneTS(b).Cours : a < b;
  });
  // At most three totals per detail row: the rows never move while a detail row is read in place.
  tableServices.Lignes.reserve(tableServices.Lignes.size() + 3 * details.size() + 1);
  for (uint32_t n : details) {
    const TypeLigneService& d = LigneTS(n);
    // Each detail row is added straight into its three totals. Adding level 1 into level 0
    // afterwards would count the same hours again.
    uint32_t n0 = TrouverOuCreerTotal(ModeleTotal(d, 0));
    if (n0 != 0) AjouterDans(LigneTS(n0), d);
    TypeLigneService m1 = ModeleTotal(d, 1);
    m1.Ressource = d.Ressource;
    m1.NumeroRessource = d.NumeroRessource;
    uint32_t n1 = TrouverOuCreerTotal(m1);
    if (n1 != 0) {
      TypeLigneService& t1 = LigneTS(n1);
      AjouterDans(t1, d);
      // Set, not added: the quota belongs to the teacher, and a sum over three courses would
      // triple it.
      t1.Apport = d.Apport;
      t1.Parent = n0;
    }
    TypeLigneService m2 = ModeleTotal(d, 2);
    m2.Ressource = d.Ressource;
    m2.NumeroRessource = d.NumeroRessource;
    // In the rooms view level 2 is keyed by subject and by other resources together; in the
    // teachers' and diplomas' views by just one of the two.
    if (vue == kVueServicesSalles || cx.Niveau2ParMatiere) {
      m2.Matiere = d.Matiere;
      m2.NumeroMatiere = d.NumeroMatiere;
    }
    if (vue == kVueServicesSalles || !cx.Niveau2ParMatiere) {
      m2.AutresRessources = d.AutresRessources;
      m2.NumerosAutres = d.NumerosAutres;
    }
    uint32_t n2 = TrouverOuCreerTotal(m2);
    if (n2 != 0) {
      AjouterDans(LigneTS(n2), d);
      LigneTS(n2).Parent = n1;
    }
    LigneTS(n).Parent = n2;
    // The map keeps the first value for a pair, so a teacher with ten detail rows brings the quota
    // into the sub-family total once.
    cx.ApportsReleves.emplace(std::make_pair(d.SousFamille, d.Ressource), d.Apport);
  }
  // The quota of level 0 and the grand totals exist in the teachers' view only.
  if (vue != kVueServicesEnseignants) return;
  TotauxServicesType& g = tableServices.Totaux;
  g.DureesParFamille.assign(nd, {});
  for (size_t i = 0; i < nd; ++i) g.DureesParFamille[i].Nom = tableServices.NomsDurees[i];
  for (uint32_t n = 1; n < tableServices.Lignes.size(); ++n) {
    if (tableServices.Supprimees[n] || LigneTS(n).Niveau != 0) continue;
    TypeLigneService& t = LigneTS(n);
    // The quota of a sub-family is the sum over its distinct resources: two teachers at 64800 s
    // give 129600 s, however many courses they have.
    t.Apport = 0;
    for (const auto& [cle, apport] : cx.ApportsReleves)
      if (cle.first == t.SousFamille) t.Apport += apport;
    // Grand totals add level 0 alone, where each detail row is counted exactly once.
    g.JoursOuvres += t.JoursOuvres.Somme();
    g.NonPlaces += t.NonPlaces.Somme();
    g.PartPonderation += t.PartPonderation.Somme();
    g.JoursFeries += t.JoursFeries.Somme();
    g.Apport += t.Apport;
    for (size_t i = 0; i < nd && i < t.DureesParFamille.size(); ++i) g.DureesParFamille[i].Secondes += t.DureesParFamille[i].Secondes;
  }
}

void TotauxParMatiere() {
  std::vector<uint32_t> details;
  for (uint32_t n = 1; n < tableServices.Lignes.size(); ++n)
    if (!tableServices.Supprimees[n] && LigneTS(n).Cours != 0) details.push_back(n);
  const bool colonneMatieres = ReglagesServices.ServicesColonneMatieres;
  // Room is taken beforehand because the detail row and the totals are held by reference while
  // rows are inserted; a detail row can create three totals.
  tableServices.Lignes.reserve(tableServices.Lignes.size() + 4 * details.size() + 1);
  for (uint32_t n : details) {
    const TypeLigneService& d = LigneTS(n);
    uint32_t parent = TrouverOuCreerTotal(ModeleTotal(d, 0));
    if (parent != 0) AjouterDans(LigneTS(parent), d);
    // Adds one level under the previous one: the total is found or created, receives the hours,
    // takes the last level as parent and becomes the parent of the next.
    auto etape = [&](TypeLigneService m) {
      const uint32_t k = TrouverOuCreerTotal(std::move(m));
      if (k != 0) {
        AjouterDans(LigneTS(k), d);
        LigneTS(k).Parent = parent;
        parent = k;
      }
    };
    if (colonneMatieres) {
      TypeLigneService m = ModeleTotal(d, 1);
      m.Matiere = d.Matiere;
      m.NumeroMatiere = d.NumeroMatiere;
      etape(m);
    }
    // With the subjects column, level 1 is the subject and level 2 the subject with its resource.
    // Without it the subject is 0, level 1 is the resource, and level 2 adds the other resources.
    TypeLigneService m = ModeleTotal(d, colonneMatieres ? 2 : 1);
    m.Matiere = d.Matiere;
    m.NumeroMatiere = d.NumeroMatiere;
    m.Ressource = d.Ressource;
    m.NumeroRessource = d.NumeroRessource;
    etape(m);
    if (!colonneMatieres) {
      TypeLigneService m2 = ModeleTotal(d, 2);
      m2.Ressource = d.Ressource;
      m2.NumeroRessource = d.NumeroRessource;
      m2.AutresRessources = d.AutresRessources;
      m2.NumerosAutres = d.NumerosAutres;
      etape(m2);
    }
    LigneTS(n).Parent = parent;
  }
}

// --- Display order ----------------------------------------------------------------------------------

bool AvantDansLOrdre(uint32_t a, uint32_t b) {
  const TypeLigneService& x = LigneTS(a);
  const TypeLigneService& y = LigneTS(b);
  const uint8_t vue = tableServices.Vue;
  if (vue == kVueServicesMatieres) {
    // Here level 2 has no key for the other resources, so the level comes before them.
    if (ReglagesServices.ServicesColonneMatieres)
      return std::tie(x.SousFamille, x.Matiere, x.Ressource, x.Niveau, x.AutresRessources, x.Cours, a) <
             std::tie(y.SousFamille, y.Matiere, y.Ressource, y.Niveau, y.AutresRessources, y.Cours, b);
    return std::tie(x.SousFamille, x.Matiere, x.Ressource, x.AutresRessources, x.Niveau, x.Cours, a) <
           std::tie(y.SousFamille, y.Matiere, y.Ressource, y.AutresRessources, y.Niveau, y.Cours, b);
  }
  if (vue == kVueServicesSalles)
    return std::tie(x.SousFamille, x.Ressource, x.Matiere, x.AutresRessources, x.Niveau, x.Cours, a) <
           std::tie(y.SousFamille, y.Ressource, y.Matiere, y.AutresRessources, y.Niveau, y.Cours, b);
  const bool autresAvant = ColonnesServices[vue][2] != kColonneServiceMatiere;
  if (autresAvant)
    return std::tie(x.SousFamille, x.Ressource, x.AutresRessources, x.Matiere, x.Niveau, x.Cours, a) <
           std::tie(y.SousFamille, y.Ressource, y.AutresRessources, y.Matiere, y.Niveau, y.Cours, b);
  return std::tie(x.SousFamille, x.Ressource, x.Matiere, x.AutresRessources, x.Niveau, x.Cours, a) <
         std::tie(y.SousFamille, y.Ressource, y.Matiere, y.AutresRessources, y.Niveau, y.Cours, b);
}

void TrierServices() {
  tableServices.Ordre.clear();
  // Deleted slots are left out here, so the functions that walk Ordre need no test of their own
  // after a sort.
  for (uint32_t n = 1; n < tableServices.Lignes.size(); ++n)
    if (!tableServices.Supprimees[n]) tableServices.Ordre.push_back(n);
  std::sort(tableServices.Ordre.begin(), tableServices.Ordre.end(), AvantDansLOrdre);
}

void FiltrerVisibles() {
  tableServices.Visibles.clear();
  // As long as Lignes and reset to 0, so a hidden or deleted row answers rank 0.
  tableServices.RangVisible.assign(tableServices.Lignes.size(), 0);
  // Follows the order already sorted: showing or hiding rows never needs a new sort, but
  // TrierServices must have run first.
  for (uint32_t n : tableServices.Ordre)
    if (LigneTS(n).Visible) {
      tableServices.Visibles.push_back(n);
      tableServices.RangVisible[n] = static_cast<int32_t>(tableServices.Visibles.size());
    }
}

// The row may have been deleted since it was selected, so it is checked again at each reading;
// null makes the texts empty.
const TypeLigneService* Courante() {
  const uint32_t n = tableServices.Courante;
  if (n == 0 || n >= tableServices.Lignes.size() || tableServices.Supprimees[n]) return nullptr;
  return &LigneTS(n);
}

std::string NomRessourceService(uint32_t n) {
  if (TableRessources == nullptr || n == 0) return {};
  const auto* r = static_cast<const TypeRessource*>(XiEnregistrement(TableRessources, n));
  if (r == nullptr) return {};
  if (r->Genre == kGenreEnseignant) return NomCompletEnseignantDe(n, false, true);
  if (r->Genre == kGenreTD || r->Genre == kGenreOption) return LibelleGroupeOuPartieDe(n, false, true, true);
  return LireChaineCourte(r->Nom, kLongueurNom);
}

std::string TexteSansRessource(uint8_t genreColonne) {
  switch (genreColonne) {
    case kColonneServiceEnseignant: return TraduireCle("SupServiSansEnseignant");
    case kColonneServiceSalle: return TraduireCle("SupServiSansSalle");
    default: return TraduireCle("SupServiSansDiplome");
  }
}

// An empty list gives the "without" text of the column's kind, so a blank cell keeps another
// meaning: not shown at this level.
std::string JoindreNoms(const std::vector<uint32_t>& numeros, uint8_t genreColonne) {
  if (numeros.empty()) return TexteSansRessource(genreColonne);
  std::string t;
  for (uint32_t n : numeros) {
    if (!t.empty()) t += ", ";
    t += NomRessourceService(n);
  }
  return t;
}

// Hides zero and negative values, while the next function hides zero only, as gaps and weightings
// may be negative.
std::string TexteSiPositif(int64_t v, const FormatDureeService& f) { return v > 0 ? TexteSecondesService(v, f) : std::string(); }
std::string TexteSiNonNul(int64_t v, const FormatDureeService& f) { return v != 0 ? TexteSecondesService(v, f) : std::string(); }

// PartPonderation is a difference, so adding it to the three kinds of hours gives the weighted
// total.
int64_t TotalLigne(const TypeLigneService& l) {
  return l.JoursOuvres.Somme() + l.NonPlaces.Somme() + l.JoursFeries.Somme() + l.PartPonderation.Somme();
}

}  // namespace

// --- Settings and view state --------------------------------------------------------------------------

void ColonnesServicesParDefaut() {
  // Position 0 is the sub-family in every view. The fifth position is used by the rooms view
  // alone, and 0 there means no column.
  ColonnesServices[kVueServicesMatieres] = {kColonneServiceSousFamille, kColonneServiceMatiere, kColonneServiceEnseignant,
                                            kColonneServiceDiplome, 0};
  ColonnesServices[kVueServicesEnseignants] = {kColonneServiceSousFamille, kColonneServiceEnseignant, kColonneServiceMatiere,
                                               kColonneServiceDiplome, 0};
  ColonnesServices[kVueServicesDiplomes] = {kColonneServiceSousFamille, kColonneServiceDiplome, kColonneServiceMatiere,
                                            kColonneServiceEnseignant, 0};
  ColonnesServices[kVueServicesSalles] = {kColonneServiceSousFamille, kColonneServiceSalle, kColonneServiceMatiere,
                                          kColonneServiceEnseignant, kColonneServiceDiplome};
}

namespace {
// Fills the columns while the program's static objects are being set up. ColonnesServices is
// defined higher in the same source, so it already exists at that moment.
[[maybe_unused]] const bool kColonnesServicesInitiales = (ColonnesServicesParDefaut(), true);
}

static_assert(sizeof(TDateTime) == 8, "a period's date is stored as an 8-byte double");

void LirePeriodesServices(const std::vector<uint8_t>& octets) {
  // Cleared first, so data of an unexpected length leaves all the periods open instead of half
  // read.
  PeriodeServices = {};
  if (octets.size() != 16 * kNombreVuesServices) return;
  for (size_t v = 0; v < PeriodeServices.size(); ++v) {
    // 16 bytes per view, start then end: view 2 has its start at byte 32 and its end at byte 40.
    // EcrirePeriodesServices must keep the same layout.
    std::memcpy(&PeriodeServices[v].Debut, octets.data() + 16 * v, 8);
    std::memcpy(&PeriodeServices[v].Fin, octets.data() + 16 * v + 8, 8);
  }
}

// Dates are copied as they are in memory, with the machine's byte order.
std::vector<uint8_t> EcrirePeriodesServices() {
  std::vector<uint8_t> octets(16 * kNombreVuesServices);
  for (size_t v = 0; v < PeriodeServices.size(); ++v) {
    std::memcpy(octets.data() + 16 * v, &PeriodeServices[v].Debut, 8);
    std::memcpy(octets.data() + 16 * v + 8, &PeriodeServices[v].Fin, 8);
  }
  return octets;
}

void RecalerPeriodesServices() {
  const TypeDomaineHebdomadaire& d = SemainesPeriode;
  if (d.EstVide()) {
    // No week in the global period: all the views go back to open periods.
    for (auto& p : PeriodeServices) p = {};
    return;
  }
  const TParametresBase& pb = ParametresDeLaBase();
  const double premiere = std::floor(pb.PremiereDate());
  const int s1 = TMethodesDomaine::PremiereSemaine(d), s2 = TMethodesDomaine::DerniereSemaine(d);
  for (auto& p : PeriodeServices) {
    // Each date keeps its weekday and changes week only; an open side takes the first or last
    // working day.
    const int j1 = p.Debut != 0 ? JourDeLaDateServices(p.Debut) : pb.PremierJourOuvre();
    const int j2 = p.Fin != 0 ? JourDeLaDateServices(p.Fin) : pb.DernierJourOuvre();
    // With a first week of 5 and a Wednesday, the start is the first date + 28 + 2. The weekday is
    // an offset from the first date of the year.
    p.Debut = premiere + 7.0 * (s1 - 1) + (j1 - 1);
    p.Fin = premiere + 7.0 * (s2 - 1) + (j2 - 1);
  }
}

int64_t TypeArrayOfInt64AvecCumul::SommeSurDomaine(const TypeDomaineHebdomadaire& semaines) const {
  int64_t s = 0;
  // Weeks run from 1 to 52, cells from 0 to 51.
  for (int w = 1; w <= 52; ++w)
    if (semaines.Contient(w)) s += v_[static_cast<size_t>(w - 1)];
  return s;
}

int64_t TypeArrayOfInt64AvecCumul::Somme() const {
  int64_t s = 0;
  for (int64_t v : v_) s += v;
  return s;
}

// Weeks outside the set keep their present value, unlike RemplirSurDomaine, which puts them to 0.
void TypeArrayOfInt64AvecCumul::AjouterSurDomaine(const TypeArrayOfInt64AvecCumul& autre, const TypeDomaineHebdomadaire& semaines) {
  for (int w = 1; w <= 52; ++w)
    if (semaines.Contient(w)) v_[static_cast<size_t>(w - 1)] += autre.v_[static_cast<size_t>(w - 1)];
}

void TypeArrayOfInt64AvecCumul::RemplirSurDomaine(int64_t valeur, const TypeDomaineHebdomadaire& semaines) {
  for (int w = 1; w <= 52; ++w) v_[static_cast<size_t>(w - 1)] = semaines.Contient(w) ? valeur : 0;
}

uint8_t GenreElementServices(uint8_t vue) {
  switch (vue) {
    case kVueServicesMatieres: return kFamilleMatieres;
    case kVueServicesDiplomes: return kFamilleClasses;
    case kVueServicesSalles: return kFamilleSalles;
    // Any other value counts as the teachers' view, the same fallback as in PreparerContexte.
    default: return kFamilleEnseignants;
  }
}

// --- Extraction steps -------------------------------------------------------------------------------

std::map<uint32_t, TypeEtapeService>& EtapesServices() { return etapesServices; }

uint32_t InsererEtapeService(TypeEtapeService etape) {
  // Sorted and made unique here because Dans and the set operations of CalculerServices depend on
  // it.
  for (auto* s : {&etape.Matieres, &etape.Enseignants, &etape.Classes, &etape.Salles}) {
    std::sort(s->begin(), s->end());
    s->erase(std::unique(s->begin(), s->end()), s->end());
  }
  // Takes the lowest free number, which is not always the last: with 1 and 3 in use the step
  // becomes 2 and runs before 3.
  uint32_t n = 1;
  while (etapesServices.count(n) != 0) ++n;
  etapesServices.emplace(n, std::move(etape));
  return n;
}

// Steps tied to the extracted courses survive; erase returns the next position, so the loop goes
// on safely after a removal.
void SupprimerEtapesNonLimitees() {
  for (auto i = etapesServices.begin(); i != etapesServices.end();) i = i->second.Limitee == 0 ? etapesServices.erase(i) : std::next(i);
}

void ReinitialiserEtapesServices() {
  SupprimerEtapesNonLimitees();
  InsererEtapeService(TypeEtapeService{});
}

// Brings the limited step in line with the setting: adds it if missing, removes it if no longer
// wanted, and changes nothing on a second call.
void AppliquerEtapeCoursExtraits() {
  auto limitee = std::find_if(etapesServices.begin(), etapesServices.end(), [](const auto& e) { return e.second.Limitee != 0; });
  if (ReglagesServices.ServicesCoursExtraitsSeulement) {
    if (limitee != etapesServices.end()) return;
    TypeEtapeService e;
    e.Action = kEtapeGarderSeulement;
    e.Limitee = 1;
    InsererEtapeService(std::move(e));
  } else if (limitee != etapesServices.end()) {
    etapesServices.erase(limitee);
  }
}

// The single step allowed is the limited one that AppliquerEtapeCoursExtraits adds with the
// setting.
bool EtapesServicesParDefaut() {
  return etapesServices.empty() || (etapesServices.size() == 1 && ReglagesServices.ServicesCoursExtraitsSeulement);
}

bool ExtractionServicesPersonnalisee() {
  if (etapesServices.empty()) return false;
  const TypeEtapeService* remplacer = nullptr;
  // The first replacing step in number order is the one examined.
  for (const auto& [n, e] : etapesServices)
    if (e.Action == kEtapeRemplacer && remplacer == nullptr) remplacer = &e;
  if (remplacer == nullptr) return false;
  if (!remplacer->Matieres.empty() || !remplacer->Enseignants.empty() || !remplacer->Classes.empty() || !remplacer->Salles.empty())
    return true;
  // With the setting on, one step is the limited one, so one or two steps are still ordinary and
  // three count as personalised.
  const size_t s = ReglagesServices.ServicesCoursExtraitsSeulement ? 1 : 0;
  return etapesServices.size() != s && etapesServices.size() != s + 1;
}

// --- Computation -----------------------------------------------------------------------------------

bool CalculerServices(const std::function<bool()>& interrompre) {
  ContexteCalculServices cx;
  // The walks below move the cursors of shared tables. No path returns before the matching
  // restore, even after an interruption.
  SauverPositionsTables();
  PreparerContexte(cx);
  tableServices.Vue = cx.Vue;
  bool interrompu = false;
  std::vector<uint32_t> enseignants;
  // Unless the first step replaces everything, the steps work on the full set of courses, which
  // also covers having no step at all.
  const bool depuisTout = etapesServices.empty() || etapesServices.begin()->second.Action != kEtapeRemplacer;
  if (depuisTout) TousLesCours(cx, interrompre, interrompu);
  bool premiere = true;
  for (const auto& [numero, e] : etapesServices) {
    if (interrompu) break;
    const std::vector<uint32_t> cours = CoursDeLEtape(cx, e);
    auto ajouterCours = [&] {
      for (uint32_t n : cours) {
        if (interrompu) return;
        // A course already in the table is left alone, or its hours would count twice. The empty
        // list is tested too, since a deletion leaves one behind.
        if (tableServices.ParCours.count(n) == 0 || tableServices.ParCours[n].empty()) LignesDuCours(cx, n);
        if (interrompre && interrompre()) interrompu = true;
      }
    };
    switch (e.Action) {
      case kEtapeRemplacer:
        RecreerTable();
        tableServices.Vue = cx.Vue;
        ajouterCours();
        break;
      case kEtapeAjouter: ajouterCours(); break;
      case kEtapeGarderSeulement: {
        // The table holds detail rows only at this stage, so each row's course is enough to
        // decide.
        const std::unordered_set<uint32_t> gardes(cours.begin(), cours.end());
        for (uint32_t n = 1; n < tableServices.Lignes.size(); ++n)
          if (!tableServices.Supprimees[n] && gardes.count(LigneTS(n).Cours) == 0) SupprimerLigne(n);
        break;
      }
      case kEtapeEnlever: {
        if (premiere && !depuisTout) TousLesCours(cx, interrompre, interrompu);
        for (uint32_t c : cours) {
          auto i = tableServices.ParCours.find(c);
          if (i == tableServices.ParCours.end()) continue;
          // A copy, because SupprimerLigne takes numbers out of the very list being walked.
          const std::vector<uint32_t> lignes = i->second;
          for (uint32_t n : lignes)
            if (LigneConcernee(cx, LigneTS(n), e)) SupprimerLigne(n);
        }
        break;
      }
      default: break;
    }
    // The teachers the steps name.
    std::vector<uint32_t> nommes = e.Enseignants;
    // An adding or replacing step that names no teacher stands for all of them, so those without a
    // course still get a row.
    if (nommes.empty() && e.Action != kEtapeEnlever && e.Action != kEtapeGarderSeulement) nommes = TousLesEnseignants();
    // The set operations need both lists sorted. With teachers {2, 5}, adding {5, 9} gives {2, 5,
    // 9} and then removing {5} gives {2, 9}.
    std::sort(enseignants.begin(), enseignants.end());
    if (e.Action == kEtapeRemplacer || e.Action == kEtapeAjouter) {
      std::vector<uint32_t> u;
      std::set_union(enseignants.begin(), enseignants.end(), nommes.begin(), nommes.end(), std::back_inserter(u));
      enseignants = std::move(u);
    } else if (e.Action == kEtapeGarderSeulement && !e.Enseignants.empty()) {
      // A keeping step narrows the teachers only if it names some; otherwise the list stays as it
      // was.
      std::vector<uint32_t> u;
      std::set_intersection(enseignants.begin(), enseignants.end(), nommes.begin(), nommes.end(), std::back_inserter(u));
      enseignants = std::move(u);
    } else if (e.Action == kEtapeEnlever) {
      std::vector<uint32_t> u;
      std::set_difference(enseignants.begin(), enseignants.end(), nommes.begin(), nommes.end(), std::back_inserter(u));
      enseignants = std::move(u);
    }
    premiere = false;
  }
  if (!interrompu) {
    // Totals are built only over a whole selection; an interrupted one keeps its detail rows.
    if (cx.Vue == kVueServicesMatieres) TotauxParMatiere();
    else TotauxParRessource(cx, enseignants);
  }
  // Sorting comes before filtering, which walks the sorted order. Both also run after an
  // interruption, so the partial rows can be displayed.
  TrierServices();
  FiltrerVisibles();
  // Rows have been renumbered, so an earlier selection would point to another row.
  tableServices.Courante = 0;
  RestaurerPositionsTables();
  return !interrompu;
}

void ViderServices() {
  RecreerTable();
  // RecreerTable leaves these names in place, so they are emptied here.
  tableServices.NomsDurees.clear();
}

int32_t NombreLignesServices() { return static_cast<int32_t>(tableServices.Visibles.size()); }
int32_t NombreTotalLignesServices() { return static_cast<int32_t>(tableServices.Ordre.size()); }

bool ParcourirLignesServices(const std::function<bool(uint32_t)>& routine) {
  // The walk borrows the current row, so the text functions work inside the routine; the caller's
  // selection is put back at the end.
  const uint32_t garde = tableServices.Courante;
  bool r = false;
  // A copy of the order, so the walk stays valid whatever the routine does to the original list;
  // the deletion test below covers rows removed meanwhile.
  const std::vector<uint32_t> ordre = tableServices.Ordre;
  for (uint32_t n : ordre) {
    if (tableServices.Supprimees[n]) continue;
    tableServices.Courante = n;
    r = routine(n);
    // The routine stops the walk by returning true, and the function then returns true as well.
    if (r) break;
  }
  tableServices.Courante = garde;
  return r;
}

// Ranks start at 1 and count shown rows; outside that range the answer is 0, no row.
uint32_t LigneServiceDeRang(int32_t rang) {
  if (rang < 1 || rang > static_cast<int32_t>(tableServices.Visibles.size())) return 0;
  return tableServices.Visibles[static_cast<size_t>(rang - 1)];
}

int32_t RangDeLigneService(uint32_t numero) {
  return numero < tableServices.RangVisible.size() ? tableServices.RangVisible[numero] : 0;
}

// On refusal the previous current row is kept, so the result must be tested before the texts are
// read.
bool AllerALigneService(uint32_t numero) {
  if (numero == 0 || numero >= tableServices.Lignes.size() || tableServices.Supprimees[numero]) return false;
  tableServices.Courante = numero;
  return true;
}

uint32_t LigneServiceCourante() { return tableServices.Courante; }

// The address is valid until rows are added or the table is rebuilt; the number is the thing to
// keep.
const TypeLigneService* LigneService(uint32_t numero) {
  if (numero == 0 || numero >= tableServices.Lignes.size() || tableServices.Supprimees[numero]) return nullptr;
  return &LigneTS(numero);
}

std::vector<uint32_t> LignesServiceDuCours(uint32_t cours) {
  auto i = tableServices.ParCours.find(cours);
  return i != tableServices.ParCours.end() ? i->second : std::vector<uint32_t>{};
}

std::vector<uint32_t> EnfantsLigneService(uint32_t numero) {
  std::vector<uint32_t> v;
  // Children come in display order, hidden ones included. The number 0 gives none, so rows without
  // a parent are not taken for children.
  for (uint32_t n : tableServices.Ordre)
    if (LigneTS(n).Parent == numero && numero != 0) v.push_back(n);
  return v;
}

void FixerVisibiliteLigneService(uint32_t numero, bool visible) {
  if (numero == 0 || numero >= tableServices.Lignes.size() || tableServices.Supprimees[numero]) return;
  LigneTS(numero).Visible = visible;
  // Each change rebuilds the whole visible list; for several rows, the next function does it once.
  FiltrerVisibles();
}

void FixerVisibiliteLignesService(const std::vector<uint32_t>& numeros, bool visible) {
  for (uint32_t n : numeros)
    if (n != 0 && n < tableServices.Lignes.size() && !tableServices.Supprimees[n]) LigneTS(n).Visible = visible;
  FiltrerVisibles();
}

void DeployerServices(int32_t niveau) {
  // Level 1 shows levels 0 and 1; a negative value hides everything. DeploiementServices is not
  // updated, so the next computation follows the value stored there.
  for (uint32_t n : tableServices.Ordre) LigneTS(n).Visible = niveau >= static_cast<int32_t>(LigneTS(n).Niveau);
  FiltrerVisibles();
}

const TotauxServicesType& TotauxServices() { return tableServices.Totaux; }
const std::vector<std::string>& NomsDureesParFamilleServices() { return tableServices.NomsDurees; }

// --- Texts ----------------------------------------------------------------------------------------

std::string TexteSecondesService(int64_t secondes, const FormatDureeService& f) {
  return TCustomTime::SecondesEnTexte("", f.Centiemes, secondes, false, "", f.Groupes);
}

std::string TexteRessourceLigneService(int32_t colonne) {
  const TypeLigneService* l = Courante();
  // A sub-family total sums many resources, so it names none.
  if (l == nullptr || l->Niveau == kNiveauServiceSousFamille) return {};
  const uint8_t vue = tableServices.Vue;
  const bool matieres = ReglagesServices.ServicesColonneMatieres;
  // The column of the main resource and the level from which a column is a key of the rows.
  int32_t principale = 1;
  uint32_t niveauAutres = 2;
  if (vue == kVueServicesMatieres) {
    principale = 2;
    niveauAutres = matieres ? 3 : 2;
  }
  const uint8_t genrePrincipal = ColonnesServices[vue][static_cast<size_t>(vue == kVueServicesMatieres ? 2 : 1)];
  if (colonne == principale) {
    // With the subjects column, level 1 sums a subject over all its resources.
    if (vue == kVueServicesMatieres && matieres && l->Niveau < 2) return {};
    return l->NumeroRessource != 0 ? NomRessourceService(l->NumeroRessource) : TexteSansRessource(genrePrincipal);
  }
  if (l->Niveau < niveauAutres) return {};
  if (vue == kVueServicesSalles && colonne == 4)
    return l->Niveau == kNiveauServiceDetail ? JoindreNoms(l->NumerosQuatrieme, ColonnesServices[vue][4]) : std::string();
  // The other resources are always at position 3 in the subjects view; elsewhere the column asked
  // for is the position, held to 4.
  const size_t pos = static_cast<size_t>(vue == kVueServicesMatieres ? 3 : std::min<int32_t>(colonne, 4));
  uint8_t genre = ColonnesServices[vue][pos];
  // Subject and other resources can trade places. If the position holds the subject, the next one
  // gives the kind, which chooses the "without" text.
  if (genre == kColonneServiceMatiere) genre = ColonnesServices[vue][pos + 1 < 5 ? pos + 1 : pos];
  // Views 1 and 2: a level-2 row per subject shows its other resources only on detail rows.
  if (vue != kVueServicesMatieres && vue != kVueServicesSalles && l->Niveau == 2 && ColonnesServices[vue][2] == kColonneServiceMatiere)
    return {};
  return JoindreNoms(l->NumerosAutres, genre);
}

std::string TexteRubriqueLigneService() {
  const TypeLigneService* l = Courante();
  if (l == nullptr) return {};
  // The row has no sub-family: a translated label is shown, so that the group still has a heading.
  if (l->NumeroSousFamille == 0 || TableSousFamilles == nullptr) return TraduireCle("SupConstSans_rubrique2");
  return NomSousFamille(l->NumeroSousFamille);
}

std::string TexteMatiereLigneService() {
  const TypeLigneService* l = Courante();
  if (l == nullptr || l->NumeroMatiere == 0 || TableMatieres == nullptr) return {};
  const auto* m = static_cast<const TypeMatiere*>(XiEnregistrement(TableMatieres, l->NumeroMatiere));
  return m != nullptr ? LireChaineCourte(m->Libelle, kLongueurLibelleMatiere) : std::string();
}

std::string TexteDureeEnseigneeLigneService(const FormatDureeService& f) {
  const TypeLigneService* l = Courante();
  // Holiday hours are included; they are zero unless the setting counts them.
  return l != nullptr ? TexteSiPositif(l->JoursOuvres.Somme() + l->JoursFeries.Somme(), f) : std::string();
}

std::string TexteDureeJoursOuvresLigneService(const FormatDureeService& f) {
  const TypeLigneService* l = Courante();
  return l != nullptr ? TexteSiPositif(l->JoursOuvres.Somme(), f) : std::string();
}

std::string TexteDureeSurFeriesLigneService(const FormatDureeService& f) {
  const TypeLigneService* l = Courante();
  return l != nullptr ? TexteSiPositif(l->JoursFeries.Somme(), f) : std::string();
}

std::string TexteDureeNonPlaceeLigneService(const FormatDureeService& f) {
  const TypeLigneService* l = Courante();
  return l != nullptr ? TexteSiPositif(l->NonPlaces.Somme(), f) : std::string();
}

std::string TexteDureeTotaleLigneService(const FormatDureeService& f) {
  const TypeLigneService* l = Courante();
  return l != nullptr ? TexteSiPositif(TotalLigne(*l), f) : std::string();
}

std::string TexteDureePondereeLigneService(const FormatDureeService& f) {
  const TypeLigneService* l = Courante();
  if (l == nullptr) return {};
  // In detailed mode a detail row shows the name of its weighting instead of the hours it adds.
  // The label comes from a callback that may not be set, and the text is then empty.
  if (tableServices.Vue == kVueServicesEnseignants && DetailPonderation && l->Cours != 0)
    return ServicesTextesCours.LibellePonderation ? ServicesTextesCours.LibellePonderation(l->Ponderation) : std::string();
  return TexteSiNonNul(l->PartPonderation.Somme(), f);
}

std::string TexteApportLigneService(const FormatDureeService& f) {
  const TypeLigneService* l = Courante();
  // Not shown on rows with both a resource and a subject: the quota concerns the whole service,
  // and would be repeated for each subject.
  if (l == nullptr || l->Apport == 0 || (l->Ressource != 0 && l->Matiere != 0)) return {};
  return " " + TexteSecondesService(l->Apport, f);
}

std::string TexteEcartLigneService(const FormatDureeService& f) {
  const TypeLigneService* l = Courante();
  // A gap makes sense on totals only, and not on those of a single subject, which would be
  // compared with the full quota.
  if (l == nullptr || l->Cours != 0 || l->Matiere != 0) return {};
  // Positive when more is taught than due: 72000 s against 64800 s give 7200 s.
  return TexteSiNonNul(TotalLigne(*l) - l->Apport, f);
}

std::string TexteEcartPeriodeLigneService(const FormatDureeService& f) {
  const TypeLigneService* l = Courante();
  if (l == nullptr || l->Cours != 0 || l->Matiere != 0) return {};
  // The yearly quota is reduced to the weeks of the period: 26 weeks out of 52 turn 64800 s into
  // 32400 s due.
  const float part = static_cast<float>(TMethodesDomaine::NombreSemaines(SemainesPeriode)) / 52.0f;
  const int64_t du = static_cast<int64_t>(std::nearbyint(static_cast<double>(l->Apport) * static_cast<double>(part)));
  // Holiday hours are left out of the hours done, unlike in TexteEcartLigneService.
  return TexteSiNonNul(l->PartPonderation.Somme() + l->NonPlaces.Somme() + l->JoursOuvres.Somme() - du, f);
}

std::string TexteDureeParNomLigneService(const std::string& nom, const FormatDureeService& f) {
  const TypeLigneService* l = Courante();
  if (l == nullptr) return {};
  // The name must be the shortened one from NomsDureesParFamilleServices. If two families shorten
  // to the same name, the first answers.
  for (const auto& d : l->DureesParFamille)
    if (d.Nom == nom) return TexteSiPositif(d.Secondes, f);
  return {};
}

std::string TexteTotalParNomServices(const std::string& nom, const FormatDureeService& f) {
  // Filled by a complete computation of the teachers' view; otherwise no name matches and the text
  // is empty.
  for (const auto& d : tableServices.Totaux.DureesParFamille)
    if (d.Nom == nom) return TexteSiPositif(d.Secondes, f);
  return {};
}

std::string TextePartieLigneService() {
  const TypeLigneService* l = Courante();
  if (l == nullptr || l->NumeroRessource == 0 || TableRessources == nullptr) return {};
  const auto* r = static_cast<const TypeRessource*>(XiEnregistrement(TableRessources, l->NumeroRessource));
  // Only parts and options have this text; a class, a teacher or a room gives an empty one.
  if (r == nullptr || (r->Genre != kGenreTD && r->Genre != kGenreOption)) return {};
  return LibelleGroupeOuPartieDe(l->NumeroRessource, false, true, true);
}
