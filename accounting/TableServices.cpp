/*
 * Builds in memory the table of service rows, telling who teaches what and for how long, from the
 * courses, their links and the resources. CalculerServices prepares a context, lets the extraction
 * steps add or remove detail rows course by course, builds the totals above them, then sorts and
 * filters. The readers move a current row through the result, and the text functions format that
 * row. Everything is held in one shared table governed by the global settings, so a changed
 * setting, column or period reaches the rows at the next computation. Totals are made last because
 * they sum whatever detail rows are left.
 */
#include "accounting/TableServices.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <span>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "courses/TextesCours.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ParametresUtilisateur.h"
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
#include "data/tables/VisibilitesRessources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "accounting/TotauxRessources.h"

ReglagesServicesType ReglagesServices;
uint8_t VueServices = kVueServicesEnseignants;
// By view, the deepest level shown after a computation: with 1, rows of levels 0 and 1 are visible
// and those of level 2 and below are hidden until they are unfolded.
std::array<int32_t, kNombreVuesServices> DeploiementServices{};
// Acts in the teachers view on course rows: their weighting column then shows the label of the
// weighting instead of the seconds it adds.
bool DetailPonderation = false;
// By view, the dates that bound the counted weeks. A date of 0 leaves that side open, so the
// school year's first or last week applies.
std::array<PeriodeVueServices, kNombreVuesServices> PeriodeServices{};
// By view, the kind of element shown at each column position, 0 for an unused one. The order is
// more than display: it decides which resource is the main one, what the level-2 totals are keyed
// on and how rows sort.
std::array<std::array<uint8_t, 5>, kNombreVuesServices> ColonnesServices{};

namespace {

// A coefficient equal to this adds nothing: the weighting part of s seconds is s * coefficient /
// 36000 - s. With 54000, 3600 seconds give 5400 - 3600 = 1800 more; with 18000 they give -1800, so
// weighting parts can be negative.
constexpr int64_t kCoefficientNeutreServices = 36000;
// The user configuration's header field telling that the lists show the subjects' codes.
constexpr int32_t kOffsetCodeMatiereServices = 104;

// Weeks 1..52 of a set as the bits 1..52 of a word.
constexpr uint64_t kSemainesAnnee = ((uint64_t{1} << 53) - 1) & ~uint64_t{1};  // bits 1..52
// Octet i supplies bits 8i to 8i+7, so that week w ends up as bit w. Bit 0 and the bits above 52
// are cleared, which lets callers count or shift the result without meeting a week outside the
// year.
uint64_t MasqueSemaines(const TypeDomaineHebdomadaire& d) {
  uint64_t m = 0;
  for (int i = 0; i < kTailleDomaine; ++i) m |= uint64_t{d.Octets[i]} << (8 * i);
  return m & kSemainesAnnee;
}
int64_t NombreDans(uint64_t masque) { return static_cast<int64_t>(std::popcount(masque)); }
bool SemaineValide(int semaine) { return semaine >= 1 && semaine <= 52; }

// The find-or-create key of a total row, read in place from a row or a detail row (nothing copied).
struct CleLigneService {
  uint32_t SousFamille = 0, Matiere = 0, Niveau = 0, Ressource = 0;
  // The two lists are borrowed, not owned, and null stands for an empty list. A key read from a
  // row points into that row, so it must not be used after the row is changed, or moved by an
  // insertion.
  const std::vector<uint32_t>* Autres = nullptr;
  const std::vector<uint32_t>* Quatrieme = nullptr;
  uint32_t Cours = 0;
};

const std::vector<uint32_t>& EnsembleCle(const std::vector<uint32_t>* v) {
  static const std::vector<uint32_t> vide;
  return v != nullptr ? *v : vide;
}

// Must cover no field that MemeCle ignores, otherwise equal keys could hash apart and a total
// would be created twice. The lists are hashed in their order, so they have to be sorted the same
// way in the rows compared; LignesCoursRessource sorts them by rank.
uint64_t HacherCle(const CleLigneService& k) {
  uint64_t h = 1469598103934665603ull;
  auto melanger = [&](uint64_t x) { h = (h ^ x) * 1099511628211ull; };
  melanger(k.SousFamille);
  melanger(k.Matiere);
  melanger(k.Niveau);
  melanger(k.Ressource);
  melanger(k.Cours);
  for (uint32_t r : EnsembleCle(k.Autres)) melanger(r);
  // Separates the two lists: without it, {1, 2} with an empty fourth column and {1} with {2} would
  // feed the same sequence and collide.
  melanger(0xFFFFFFFFull);
  for (uint32_t r : EnsembleCle(k.Quatrieme)) melanger(r);
  return h;
}

// Decides equality; the hash merely narrows the candidates. A null list equals an empty one, so a
// key built without other resources finds a total row whose vector is empty.
bool MemeCle(const CleLigneService& a, const CleLigneService& b) {
  return a.SousFamille == b.SousFamille && a.Matiere == b.Matiere && a.Niveau == b.Niveau && a.Ressource == b.Ressource &&
         a.Cours == b.Cours && EnsembleCle(a.Autres) == EnsembleCle(b.Autres) && EnsembleCle(a.Quatrieme) == EnsembleCle(b.Quatrieme);
}

CleLigneService CleDe(const TypeLigneService& l) {
  return {l.SousFamille, l.Matiere, l.Niveau, l.Ressource, &l.AutresRessources, &l.RessourcesQuatrieme, l.Cours};
}

// The table: rows by record number (0 unused), the display order of every row (visible or not, in
// the view's order without the shown flag) and the visible ones, the find-or-create keys of the
// totals by their hash, and each course's detail rows (made together, so one run of record numbers).
struct PlageCours {
  // Nombre counts deleted rows too, so a run with a count may have no row left; CoursSansLigne
  // tells the difference. Nombre 0 means that the course has had no row.
  uint32_t Premiere = 0, Nombre = 0;
};
// Lignes and Supprimees grow together and share their index. Entry 0 is a dummy, which frees 0 to
// mean "no row". Deleting a row sets its flag without shifting the others, so record numbers stay
// valid until the table is recreated. Ordre, Visibles and RangVisible are derived: TrierServices
// rebuilds the first and FiltrerVisibles the other two, in that order.
struct TableServicesType {
  std::vector<TypeLigneService> Lignes{1};
  std::vector<bool> Supprimees{false};
  std::unordered_multimap<uint64_t, uint32_t> Cles;
  std::vector<uint32_t> Ordre;     // every row, display order without the shown flag
  std::vector<uint32_t> Visibles;  // the shown rows in that order
  std::vector<int32_t> RangVisible;  // by record number: rank among the visible (0: hidden)
  std::vector<PlageCours> ParCours;  // by course record number
  uint32_t Courante = 0;
  // Filled for the teachers view; in the other views it stays at zero, as RecreerTable left it.
  TotauxServicesType Totaux;
  // Parallel to the context's Durees and to the DureesParFamille of a detail row: the same index
  // is the same column in the three.
  std::vector<std::string> NomsDurees;
  // The view these rows were made for. The readers use it rather than VueServices, which may have
  // changed since the computation.
  uint8_t Vue = kVueServicesEnseignants;
};
TableServicesType tableServices;

std::map<uint32_t, TypeEtapeService> etapesServices;

// n must be an existing record number. The reference is lost as soon as a row is inserted, because
// the vector may move its contents, so code that inserts keeps numbers and calls this again.
TypeLigneService& LigneTS(uint32_t n) { return tableServices.Lignes[n]; }

int64_t MulDivServices(int64_t a, int64_t b, int64_t c) {
  // Halves away from zero.
  const long double v = static_cast<long double>(a) * static_cast<long double>(b) / static_cast<long double>(c);
  // The product is made in floating point, so it cannot overflow a 64-bit integer. 5 * 1 / 2 gives
  // 3 and -5 * 1 / 2 gives -3. c must not be 0.
  return static_cast<int64_t>(std::llround(v));
}

// Week of a date counted in 7-day steps from the school year's first date (1-based; may be out of 1..52).
int SemaineDeLaDateServices(TDateTime date) {
  const double premiere = ParametresDeLaBase().PremiereDate();
  // The time of day is dropped from both dates. Day offsets 0 to 6 give week 1 and offset 7 gives
  // week 2. Rounding down rather than toward zero matters before the first date: 3 days earlier
  // gives -1 + 1 = week 0, where truncation would give week 1.
  return static_cast<int>(std::floor((std::floor(date) - std::floor(premiere)) / 7.0)) + 1;
}
// Weekday 1 Monday .. 7 Sunday.
int JourDeLaDateServices(TDateTime date) {
  const int64_t j = static_cast<int64_t>(std::floor(date));
  // Day number 0 is a Saturday: (0 + 5) % 7 = 5, hence 6. The second modulo is for negative day
  // numbers, whose C++ remainder is negative: -6 gives -1, then 6, hence 7, a Sunday.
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
  int32_t IndexMatieres = kIndexMatiereLibelleCode;       // code order while the lists show subject codes
  bool AutresAvantMatiere = false;                       // views 1, 2: sort others before subject
  bool DroitEnseignants = true;
  int32_t CreneauxParHeure = 2;
  uint32_t PonderationNeutre = 0;
  TDateTime PremiereDate = 0;
  // Durations per family: the family kind, and per entry its sub-family record and CFA link.
  uint8_t GenreDurees = 0xFF;
  // One duration column. SousFamille is 0 for the entry that takes the conventional T2, so that
  // AjouterDuree does not match it against a subject as well.
  struct EntreeDuree {
    uint32_t SousFamille = 0;
    bool T2DeT1 = false;  // the CFA "T2" entry: takes the conventional T2 of the T1 value before it
  };
  std::vector<EntreeDuree> Durees;
  // Answers already looked up during this computation, missing ones included. They die with the
  // context, so a rename or a new index order is seen by the next computation.
  std::unordered_map<uint32_t, uint32_t> RangsSousFamilles, RangsMatieres;
  std::unordered_map<uint32_t, uint32_t> SousFamillesElements;
  std::unordered_map<uint32_t, int32_t> Coefficients;
  // Links of every course, in one walk of the link table: course n's links, in record order, are
  // Liens[DebutLiens[n] .. DebutLiens[n + 1]).
  std::vector<const TypeRelationCours*> Liens;
  // Holds one entry more than the highest course number needs, so the end of the last slice can be
  // read like the others.
  std::vector<uint32_t> DebutLiens;
  // Resources and their ranks by record number (ranks looked up on first use).
  std::vector<const TypeRessource*> ParNumero;
  std::vector<uint32_t> RangsParNumero;
  std::unordered_map<uint32_t, std::vector<uint32_t>> CoursDeRessource;
  std::unordered_map<uint32_t, std::vector<uint32_t>> CoursDeMatiere;
  // The contribution recorded per (sub-family, resource) by its first detail row.
  std::unordered_map<uint64_t, int64_t> ApportsReleves;  // key: sub-family << 32 | resource
};

using LiensCours = std::span<const TypeRelationCours* const>;

// A slice of the context's link array, with nothing copied: it is valid while the context lives
// and its links are not rebuilt. With starts 0, 0, 3, 5, course 1 owns links 0 to 2 and course 2
// links 3 and 4. A number beyond the highest course gives an empty slice.
LiensCours LiensDuCoursCS(const ContexteCalculServices& cx, uint32_t cours) {
  if (size_t{cours} + 1 >= cx.DebutLiens.size()) return {};
  return {cx.Liens.data() + cx.DebutLiens[cours], cx.DebutLiens[size_t{cours} + 1] - cx.DebutLiens[cours]};
}

// Null for number 0 and for a number without a record; callers must test it. The stored pointers
// were taken when the context was prepared, so the resource table must not change while a
// computation runs.
const TypeRessource* RessourceCS(ContexteCalculServices& cx, uint32_t n) {
  if (n < cx.ParNumero.size()) return cx.ParNumero[n];
  return TableRessources != nullptr ? static_cast<const TypeRessource*>(XiEnregistrement(TableRessources, n)) : nullptr;
}

// Marks a rank not looked up yet. It cannot be 0, which is a remembered answer meaning that the
// resource has no rank in the index.
constexpr uint32_t kRangInconnu = 0xFFFFFFFF;

// Rows carry ranks beside record numbers: the ranks make grouping and sorting follow the index
// order by comparing integers, while the numbers serve to find the record again. Rank 0 means none
// and sorts first.
uint32_t RangRessourceCS(ContexteCalculServices& cx, uint32_t n) {
  if (n == 0 || TableRessources == nullptr) return 0;
  if (n < cx.RangsParNumero.size() && cx.RangsParNumero[n] != kRangInconnu) return cx.RangsParNumero[n];
  const int32_t r = XiRangDuNumero(TableRessources, n, kIndexRessourceGenreNom);
  const uint32_t v = r > 0 ? static_cast<uint32_t>(r) : 0;
  if (n < cx.RangsParNumero.size()) cx.RangsParNumero[n] = v;
  return v;
}

uint32_t RangSousFamilleCS(ContexteCalculServices& cx, uint32_t n) {
  if (n == 0 || TableSousFamilles == nullptr) return 0;
  auto i = cx.RangsSousFamilles.find(n);
  if (i != cx.RangsSousFamilles.end()) return i->second;
  const int32_t r = XiRangDuNumero(TableSousFamilles, n, kIndexSousFamilleFamilleNom);
  const uint32_t v = r > 0 ? static_cast<uint32_t>(r) : 0;
  cx.RangsSousFamilles[n] = v;
  return v;
}

// The rank depends on cx.IndexMatieres, so the subjects sort by code or by label as the lists show
// them. That index must be chosen before the first call, since the answers are remembered.
uint32_t RangMatiereCS(ContexteCalculServices& cx, uint32_t n) {
  if (n == 0 || TableMatieres == nullptr) return 0;
  auto i = cx.RangsMatieres.find(n);
  if (i != cx.RangsMatieres.end()) return i->second;
  const int32_t r = XiRangDuNumero(TableMatieres, n, cx.IndexMatieres);
  const uint32_t v = r > 0 ? static_cast<uint32_t>(r) : 0;
  cx.RangsMatieres[n] = v;
  return v;
}

// Looks in the one family chosen for the view's kind of element. With no family chosen, or no
// element, the answer is 0 and the row falls under "no sub-family".
uint32_t SousFamilleElementCS(ContexteCalculServices& cx, uint32_t element) {
  if (cx.Famille == 0 || element == 0) return 0;
  auto i = cx.SousFamillesElements.find(element);
  if (i != cx.SousFamillesElements.end()) return i->second;
  const uint32_t s = SousFamilleDeLElement(cx.Famille, element);
  cx.SousFamillesElements[element] = s;
  return s;
}

// Weighting 0 and a weighting without a record count as neutral, so such a course gets its plain
// duration and no weighting part.
int32_t CoefficientCS(ContexteCalculServices& cx, uint32_t ponderation) {
  auto i = cx.Coefficients.find(ponderation);
  if (i != cx.Coefficients.end()) return i->second;
  int32_t c = static_cast<int32_t>(kCoefficientNeutreServices);
  if (TablePonderations != nullptr && ponderation != 0) {
    if (const auto* p = static_cast<const TypePonderation*>(XiEnregistrement(TablePonderations, ponderation)))
      c = static_cast<int32_t>(p->Valeur);
  }
  cx.Coefficients[ponderation] = c;
  return c;
}

bool EstCoteDiplome(uint8_t genre) {
  return genre == kGenreGroupe || genre == kGenreClasse || genre == kGenreTD || genre == kGenreOption;
}

// A column that is absent ranks 5, after the existing positions. Comparing two positions thus
// prefers the column that is present; if both are absent, a strict comparison is false.
int PositionColonne(uint8_t vue, uint8_t genre) {
  for (int i = 0; i < 5; ++i)
    if (ColonnesServices[vue][static_cast<size_t>(i)] == genre) return i;
  return 5;
}

// Must run before any row is made: it reads the settings, columns and ranks that the row builders
// rely on, and empties and refills the names of the duration columns. An out-of-range view falls
// back to the teachers view.
void PreparerContexte(ContexteCalculServices& cx) {
  const uint8_t v = VueServices < kNombreVuesServices ? VueServices : kVueServicesEnseignants;
  cx.Vue = v;
  cx.GenreFamille = GenreElementServices(v);
  cx.FamillesExistent = TableFamilles != nullptr && NombreFamillesDuGenre(cx.GenreFamille) > 0;
  cx.Famille = 0;
  if (cx.FamillesExistent) {
    // Going to the chosen family moves the table's current record, hence the save and restore
    // around it. A rank of 0 or less, or one that is not found, leaves cx.Famille at 0: no
    // sub-family is then assigned although families exist.
    SauverPositionFamilles();
    const int32_t rang = RangsFamillesAffichees[cx.GenreFamille];
    if (rang > 0 && AllerAFamilleDeRang(rang, cx.GenreFamille)) cx.Famille = XiNumeroCourant(TableFamilles);
    RestaurerPositionFamilles();
  }
  const bool enseignantsAvant = PositionColonne(v, kColonneServiceEnseignant) < PositionColonne(v, kColonneServiceDiplome);
  switch (v) {
    case kVueServicesMatieres:
      // In the subjects view the main resource is whichever of teacher and diploma stands first,
      // and the other one fills the list. Swapping the two columns therefore changes how hours are
      // grouped, not just where they appear.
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
      cx.AutresCoteDiplome = !enseignantsAvant;
      // The rooms view shows both kinds beside the room. With teachers first, the other resources
      // are the teachers and this column the classes; an explicit fifth column takes precedence
      // over that choice.
      cx.GenreQuatrieme = ColonnesServices[v][4] != 0 ? ColonnesServices[v][4]
                                                        : (enseignantsAvant ? kColonneServiceDiplome : kColonneServiceEnseignant);
      break;
  }
  if (v == kVueServicesEnseignants || v == kVueServicesDiplomes) {
    cx.Niveau2ParMatiere = ColonnesServices[v][2] == kColonneServiceMatiere;
    cx.AutresAvantMatiere = !cx.Niveau2ParMatiere;
  }
  cx.DroitEnseignants = velcor::reseau::DroitConsulterEnseignants();
  cx.IndexMatieres = ChampEnteteConfiguration(kOffsetCodeMatiereServices) != 0 ? kIndexMatiereCodeLibelle : kIndexMatiereLibelleCode;
  // At least 1, because the duration of a placed course is divided by it.
  cx.CreneauxParHeure = Geometrie.CreneauxParHeure > 0 ? Geometrie.CreneauxParHeure : 1;
  cx.PonderationNeutre = PonderationParDefaut();
  cx.PremiereDate = ParametresDeLaBase().PremiereDate();
  // Durations per family.
  cx.GenreDurees = 0xFF;
  if (v == kVueServicesEnseignants && ReglagesServices.DureesParFamille == 1) cx.GenreDurees = kFamilleMatieres;
  if (v == kVueServicesEnseignants && ReglagesServices.DureesParFamille == 2) cx.GenreDurees = kFamilleClasses;
  if (v == kVueServicesDiplomes) cx.GenreDurees = kFamilleMatieres;
  tableServices.NomsDurees.clear();
  if (cx.GenreDurees != 0xFF && TableFamilles != nullptr && TableSousFamilles != nullptr) {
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
          p.apresT1 = false;
          ParcourirSousFamillesDeFamille(
              [](void* d2) -> bool {
                auto& q = *static_cast<Parcours*>(d2);
                const std::string sf = NomSousFamilleCourante();
                ContexteCalculServices::EntreeDuree e;
                e.SousFamille = XiNumeroCourant(TableSousFamilles);
                // The conventional T2 goes in the entry that follows "T1" (T2 takes no value of its own).
                e.T2DeT1 = q.cfa && q.apresT1;
                // Set after the entry has read it, so the mark reaches just the next sub-family.
                // For T1, T2, T3 in a CFA family the entries get false, true, false. It is cleared
                // at each new family, so a T1 that ends one family does not mark the first entry
                // of the next.
                q.apresT1 = q.cfa && sf == "T1";
                if (e.T2DeT1) e.SousFamille = 0;
                // Pushed together with its name on the next line: the two lists must keep the same
                // length and order, since rows read the name by the entry's index.
                q.cx->Durees.push_back(e);
                tableServices.NomsDurees.push_back(NomDureeFamille(q.nomFamille, sf));
                return false;
              },
              d, true);
          return false;
        },
        &p);
    RestaurerPositionSousFamilles();
    RestaurerPositionFamilles();
  }
  // The resources by record number.
  cx.ParNumero.clear();
  cx.RangsParNumero.clear();
  if (TableRessources != nullptr) {
    const uint32_t haut = XiPlusHautNumero(TableRessources);
    // One slot per possible number, including 0, so a record number is used directly as an index.
    // Numbers without a record keep a null pointer.
    cx.ParNumero.resize(size_t{haut} + 1, nullptr);
    cx.RangsParNumero.assign(size_t{haut} + 1, kRangInconnu);
    for (uint32_t n = 1; n <= haut; ++n) cx.ParNumero[n] = static_cast<const TypeRessource*>(XiEnregistrement(TableRessources, n));
  }
  // Two walks of the links: each course's count, then the links in their course's slice.
  cx.Liens.clear();
  cx.DebutLiens.clear();
  cx.CoursDeRessource.clear();
  const uint32_t hautCours = TableCours != nullptr ? XiPlusHautNumero(TableCours) : 0;
  // Two more than the highest number: course n is counted in slot n + 1, and slot n + 1 must also
  // exist for the last course. With three links for course 1 and two for course 2, the counts 0,
  // 0, 3, 2 become the starts 0, 0, 3, 5.
  cx.DebutLiens.assign(size_t{hautCours} + 2, 0);
  if (TableRelationsCours != nullptr) {
    const uint32_t haut = XiPlusHautNumero(TableRelationsCours);
    std::vector<const TypeRelationCours*> liens;
    liens.reserve(haut);
    for (uint32_t n = 1; n <= haut; ++n) {
      const auto* l = static_cast<const TypeRelationCours*>(XiEnregistrement(TableRelationsCours, n));
      // A link to a course above the highest record would be counted past the end of the array, so
      // it is skipped before both walks.
      if (l == nullptr || l->Cours > hautCours) continue;
      liens.push_back(l);
      ++cx.DebutLiens[size_t{l->Cours} + 1];
    }
    for (size_t i = 1; i < cx.DebutLiens.size(); ++i) cx.DebutLiens[i] += cx.DebutLiens[i - 1];
    cx.Liens.resize(liens.size());
    // The next free place in each course's slice. The links are placed in record order, which
    // keeps "first link of a resource" well defined for LignesDuCours.
    std::vector<uint32_t> suivant(cx.DebutLiens.begin(), cx.DebutLiens.end() - 1);
    for (const auto* l : liens) cx.Liens[suivant[l->Cours]++] = l;
  }
}

// The courses linked to a resource (built on first use: the steps that name resources need them).
const std::vector<uint32_t>& CoursDeRessourceCS(ContexteCalculServices& cx, uint32_t ressource) {
  // An empty map means "not built yet". A course linked twice to a resource is listed twice here;
  // CoursDeLEtape removes the repeats.
  if (cx.CoursDeRessource.empty()) {
    for (uint32_t cours = 0; size_t{cours} + 1 < cx.DebutLiens.size(); ++cours)
      for (const auto* l : LiensDuCoursCS(cx, cours)) cx.CoursDeRessource[l->Ressource].push_back(cours);
    // Creates an entry even when the base has no link, so that the map is no longer empty and is
    // not rebuilt at each call.
    cx.CoursDeRessource[0];
  }
  static const std::vector<uint32_t> vide;
  auto i = cx.CoursDeRessource.find(ressource);
  return i != cx.CoursDeRessource.end() ? i->second : vide;
}

const std::vector<uint32_t>& CoursDeMatiereCS(ContexteCalculServices& cx, uint32_t matiere) {
  if (cx.CoursDeMatiere.empty()) {
    const uint32_t haut = TableCours != nullptr ? XiPlusHautNumero(TableCours) : 0;
    for (uint32_t n = 1; n <= haut; ++n)
      if (const auto* c = static_cast<const TypeCours*>(XiEnregistrement(TableCours, n))) cx.CoursDeMatiere[c->Matiere].push_back(n);
    // Leaves the map non-empty even without a course, for the same reason as the resource map.
    cx.CoursDeMatiere[0xFFFFFFFF];
  }
  static const std::vector<uint32_t> vide;
  auto i = cx.CoursDeMatiere.find(matiere);
  return i != cx.CoursDeMatiere.end() ? i->second : vide;
}

// --- Rows -------------------------------------------------------------------------------------------

void RecreerTable() {
  // Starts again with the dummy row 0. The duration names and the view are left alone: a replace
  // step calls this in the middle of a computation, after PreparerContexte has set the names the
  // new rows need.
  tableServices.Lignes.assign(1, TypeLigneService{});
  tableServices.Supprimees.assign(1, false);
  tableServices.Cles.clear();
  tableServices.ParCours.clear();
  // About one row per course and a few totals: room made once rather than rows moved at each growth.
  const size_t cours = TableCours != nullptr ? XiPlusHautNumero(TableCours) : 0;
  tableServices.Lignes.reserve(cours + cours / 4 + 16);
  tableServices.ParCours.reserve(cours + 1);
  tableServices.Ordre.clear();
  tableServices.Visibles.clear();
  tableServices.RangVisible.clear();
  tableServices.Courante = 0;
  tableServices.Totaux = {};
}

// Returns the record number of the total with this key, or 0. Several keys may share a hash, so
// each candidate is compared in full, its key being read from the row itself.
uint32_t ChercherTotal(const CleLigneService& cle, uint64_t h) {
  auto [debut, fin] = tableServices.Cles.equal_range(h);
  for (auto i = debut; i != fin; ++i)
    if (MemeCle(CleDe(tableServices.Lignes[i->second]), cle)) return i->second;
  return 0;
}

// Inserts a row; a total row whose key is already taken is left out (0). Detail rows are unique by
// construction (a course's rows are added once per computation, all together), so only totals are keyed.
uint32_t InsererLigne(TypeLigneService ligne) {
  const uint32_t n = static_cast<uint32_t>(tableServices.Lignes.size());
  if (ligne.Cours == 0) {
    const CleLigneService cle = CleDe(ligne);
    const uint64_t h = HacherCle(cle);
    if (ChercherTotal(cle, h) != 0) return 0;
    tableServices.Cles.emplace(h, n);
  } else {
    if (tableServices.ParCours.size() <= ligne.Cours) tableServices.ParCours.resize(size_t{ligne.Cours} + 1);
    PlageCours& p = tableServices.ParCours[ligne.Cours];
    // Extends the run when the new row directly follows it: a run starting at 10 with 2 rows grows
    // to 3 for row 12. Any other position starts a new run and forgets the old one, which holds
    // because CalculerServices adds a course again only when it has no row left.
    if (p.Nombre != 0 && p.Premiere + p.Nombre == n) ++p.Nombre;
    else p = {n, 1};
  }
  // May move the rows in memory, which invalidates references and keys taken before. The flag
  // vector must grow in the same call, as both are indexed by record number.
  tableServices.Lignes.push_back(std::move(ligne));
  tableServices.Supprimees.push_back(false);
  return n;
}

// The rows still in the table of a course.
template <class F>
void PourLignesDuCours(uint32_t cours, F&& f) {
  if (cours >= tableServices.ParCours.size()) return;
  // The run is copied and deleted rows are skipped by their flag, so f may delete the row it
  // receives, as the remove step does. Rows added by f would not be visited.
  const PlageCours p = tableServices.ParCours[cours];
  for (uint32_t n = p.Premiere; n < p.Premiere + p.Nombre; ++n)
    if (!tableServices.Supprimees[n]) f(n);
}

bool CoursSansLigne(uint32_t cours) {
  bool aucune = true;
  PourLignesDuCours(cours, [&](uint32_t) { aucune = false; });
  return aucune;
}

// Ignores 0, unknown numbers and rows already deleted, so callers may ask twice. The number is not
// reused. Parent links, totals and the visible list are not adjusted: deletions take place before
// those are built.
void SupprimerLigne(uint32_t n) {
  if (n == 0 || n >= tableServices.Lignes.size() || tableServices.Supprimees[n]) return;
  TypeLigneService& l = LigneTS(n);
  if (l.Cours == 0) {
    // The key is read from the row, so it has to be removed from the map before the row is blanked
    // below; afterwards the hash would no longer lead to the entry.
    auto [debut, fin] = tableServices.Cles.equal_range(HacherCle(CleDe(l)));
    for (auto i = debut; i != fin; ++i)
      if (i->second == n) {
        tableServices.Cles.erase(i);
        break;
      }
  }
  tableServices.Supprimees[n] = true;
  l = TypeLigneService{};
}

// Level 0 is the outermost. With an unfolding of 1, level 1 is shown and level 2 hidden. It
// applies when a row is created; later changes go through the visibility functions.
bool VisibleAuNiveau(uint32_t niveau) { return DeploiementServices[tableServices.Vue] >= static_cast<int32_t>(niveau); }


struct DetailRessource {
  uint32_t Numero, Rang;
  TypeDomaineHebdomadaire Semaines;
};

// The detail resources of the course seen from the row's resource (of the other resources' kind).
void DetailsDuCours(ContexteCalculServices& cx, LiensCours liens, uint32_t principale, std::vector<DetailRessource>& d) {
  // On the diploma side, a course with a group shows its groups and not its classes, parts or
  // options; those are taken when there is no group. Teachers are left out when the user may not
  // consult them, and the row then has no other resource. A resource with two links appears twice
  // here, and the caller merges the repeats.
  d.clear();
  if (cx.AutresCoteDiplome) {
    bool groupes = false;
    for (const auto* l : liens)
      if (l->Genre == kGenreGroupe) groupes = true;
    for (const auto* l : liens) {
      const bool garder = groupes ? l->Genre == kGenreGroupe : (l->Genre == kGenreClasse || l->Genre == kGenreTD || l->Genre == kGenreOption);
      if (!garder) continue;
      // In a row without a main resource, diploma-side resources outside teaching are not listed;
      // beside a main resource they are.
      if (principale == 0) {
        const TypeRessource* r = RessourceCS(cx, l->Ressource);
        if (r != nullptr && r->HorsEnseignement != 0) continue;
      }
      d.push_back({l->Ressource, RangRessourceCS(cx, l->Ressource), l->Semaines});
    }
  } else if (cx.DroitEnseignants) {
    for (const auto* l : liens)
      if (l->Genre == kGenreEnseignant) d.push_back({l->Ressource, RangRessourceCS(cx, l->Ressource), l->Semaines});
  }
}

void AjouterDuree(ContexteCalculServices& cx, TypeLigneService& ligne, const TypeCours& c) {
  // Even a row without any matching duration gets the full set of named columns, so that
  // AjouterDans can add rows column by column.
  if (cx.Durees.empty()) return;
  ligne.DureesParFamille.assign(cx.Durees.size(), {});
  for (size_t i = 0; i < cx.Durees.size(); ++i) ligne.DureesParFamille[i].Nom = tableServices.NomsDurees[i];
  uint32_t element = c.Matiere;
  // With columns per class family, the first of the row's other resources decides the column.
  // NumerosAutres must therefore be filled before this call; an empty list leaves the values at 0.
  if (cx.GenreDurees == kFamilleClasses) element = ligne.NumerosAutres.empty() ? 0 : ligne.NumerosAutres.front();
  if (element == 0) return;
  // A row is either placed or not placed, so one of the two sums is 0 and the larger is its
  // duration. Time on holidays and the weighting part are left out.
  const int64_t valeur = std::max(ligne.JoursOuvres.Somme(), ligne.NonPlaces.Somme());
  for (size_t i = 0; i < cx.Durees.size(); ++i) {
    const auto& e = cx.Durees[i];
    if (e.T2DeT1) {
      if (i > 0 && ligne.DureesParFamille[i - 1].Secondes > 0) {
        // The conventional T2 of the T1 hours, in hundredths, of the teacher's status.
        const int64_t t1 = ligne.DureesParFamille[i - 1].Secondes;
        SauverPositionStatuts();
        const TypeRessource* r = RessourceCS(cx, ligne.NumeroRessource);
        if (r != nullptr && r->Genre == kGenreEnseignant) XiAllerA(TableStatuts, r->Enseignant.Statut);
        const int32_t t2 = T2ConventionnelStatut(static_cast<int32_t>(t1 / 36));
        RestaurerPositionStatuts();
        ligne.DureesParFamille[i].Secondes = static_cast<int64_t>(t2) * 36;
      }
      continue;
    }
    if (e.SousFamille == 0) continue;
    const auto* sf = static_cast<const TypeSousFamille*>(XiEnregistrement(TableSousFamilles, e.SousFamille));
    // The entry's own family is asked for the element's sub-family, because an element may belong
    // to a different sub-family in each family. It gets the duration just where the answer is this
    // entry.
    if (sf != nullptr && SousFamilleDeLElement(sf->Famille, element) == e.SousFamille) ligne.DureesParFamille[i].Secondes = valeur;
  }
}

// The rows of the current course for one main resource (0: none) over the weeks W.
void LignesCoursRessource(ContexteCalculServices& cx, const TypeCours& c, uint32_t numeroCours,
                          LiensCours liens, uint32_t principale,
                          const TypeDomaineHebdomadaire& semaines, const TypeDomaineHebdomadaire& semainesCours) {
  const uint8_t vue = cx.Vue;
  TypeLigneService modele;
  modele.Cours = numeroCours;
  modele.Niveau = kNiveauServiceDetail;
  modele.Visible = VisibleAuNiveau(kNiveauServiceDetail);
  modele.NumeroRessource = principale;
  modele.Ressource = RangRessourceCS(cx, principale);
  const TypeRessource* rp = principale != 0 ? RessourceCS(cx, principale) : nullptr;
  // A yearly value in hundredths of an hour becomes seconds: 1800 hundredths, or 18 hours, give
  // 64800.
  if (rp != nullptr && rp->Genre == kGenreEnseignant) modele.Apport = static_cast<int64_t>(rp->Enseignant.QuotiteService) * 36;
  // In the subjects view without the subject column the subject stays 0, so rows of different
  // subjects share their totals. Code that needs the subject then reads it from the course, as
  // LigneConcernee does.
  if (ReglagesServices.ServicesColonneMatieres || vue != kVueServicesMatieres) {
    modele.NumeroMatiere = c.Matiere;
    modele.Matiere = RangMatiereCS(cx, c.Matiere);
  }
  // Sub-family: the subject's in the subjects view, else the resource's (the class of a part).
  uint32_t element = c.Matiere;
  if (vue != kVueServicesMatieres) {
    element = principale;
    // A part or an option takes the sub-family of the class it is attached to, so its hours fall
    // under the same heading as those of the class.
    if (rp != nullptr && (rp->Genre == kGenreTD || rp->Genre == kGenreOption)) element = RessourceDeRattachementDe(principale);
  }
  if (vue == kVueServicesMatieres || principale != 0) {
    modele.NumeroSousFamille = SousFamilleElementCS(cx, element);
    modele.SousFamille = RangSousFamilleCS(cx, modele.NumeroSousFamille);
  }
  // The course's weighting is kept when the other resources are on the diploma side. When they are
  // the teachers, the row carries the neutral weighting.
  modele.Ponderation = cx.AutresCoteDiplome ? c.Ponderation : cx.PonderationNeutre;
  // Dropped without a sub-family when such rows are not kept and the element kind has families.
  if (modele.SousFamille == 0 && !ReglagesServices.ServicesSansRubrique && cx.FamillesExistent) return;

  // Merge the detail resources by equal week sets.
  static std::vector<DetailRessource> details;  // kept from course to course: no allocation each time
  DetailsDuCours(cx, liens, principale, details);
  std::vector<std::pair<std::vector<std::pair<uint32_t, uint32_t>>, TypeDomaineHebdomadaire>> groupes;
  const uint64_t masqueLigne = MasqueSemaines(semaines);
  // True when the course and each detail resource cover the row's weeks. The masks make this one
  // test per resource instead of 52.
  const bool memesSemaines =
      (masqueLigne & ~MasqueSemaines(semainesCours)) == 0 &&
      std::all_of(details.begin(), details.end(), [&](const DetailRessource& d) { return (masqueLigne & ~MasqueSemaines(d.Semaines)) == 0; });
  if (details.empty() || (memesSemaines && masqueLigne != 0)) {
    // Every detail resource is there every week of the row (the usual case): one row with them all.
    groupes.emplace_back();
    groupes.back().second = semaines;
    for (const auto& d : details) groupes.back().first.push_back({d.Rang, d.Numero});
    auto& ensemble = groupes.back().first;
    // Sorted by rank, then number, so that the same set gives the same list whatever the order of
    // the links; the totals compare these lists directly. Removing equal neighbours merges a
    // resource that has several links.
    std::sort(ensemble.begin(), ensemble.end());
    ensemble.erase(std::unique(ensemble.begin(), ensemble.end()), ensemble.end());
  } else {
    // Otherwise weeks are grouped by who is present. For a row of weeks 1 to 10 with class A
    // throughout and class B from week 6, the result is one row {A} for weeks 1 to 5 and one row
    // {A, B} for weeks 6 to 10. Each week goes to one group, so no duration is counted twice.
    std::vector<std::pair<uint32_t, uint32_t>> ensemble;
    for (int s = 1; s <= 52; ++s) {
      if (!semaines.Contient(s)) continue;
      ensemble.clear();
      for (const auto& d : details)
        if (semainesCours.Contient(s) && d.Semaines.Contient(s)) ensemble.push_back({d.Rang, d.Numero});
      std::sort(ensemble.begin(), ensemble.end());
      ensemble.erase(std::unique(ensemble.begin(), ensemble.end()), ensemble.end());
      auto g = std::find_if(groupes.begin(), groupes.end(), [&](const auto& x) { return x.first == ensemble; });
      // The insertion may move the vector, so the iterator is taken again before the week is added
      // to the new group.
      if (g == groupes.end()) groupes.push_back({ensemble, TypeDomaineHebdomadaire{}}), g = groupes.end() - 1;
      g->second.Inclure(s);
    }
    std::sort(groupes.begin(), groupes.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  }

  // A place below the number of places in a week is a real position in the timetable; any other
  // value means that the course is not placed.
  const bool place = c.Place < static_cast<uint32_t>(Geometrie.PlacesParSemaine);
  const bool ponderee = vue == kVueServicesMatieres || vue == kVueServicesEnseignants;
  const int64_t coefficient = CoefficientCS(cx, modele.Ponderation);
  TypeDomaineHebdomadaire feriees;
  // The weeks where a holiday falls on the course's weekday. The set stays empty in the rooms view
  // and for a part outside teaching, whose weeks are then counted as ordinary ones.
  if (place && vue != kVueServicesSalles && NombreJoursFeries() != 0 &&
      !(rp != nullptr && rp->Genre == kGenreTD && rp->HorsEnseignement != 0)) {
    feriees = SemainesFerieesDuJour(ParametresDeLaBase().JourDuCreneau(static_cast<int32_t>(c.Place)), semaines, cx.PremiereDate);
  }
  // The fourth column of the rooms view: the course's teachers or classes.
  std::vector<std::pair<uint32_t, uint32_t>> quatrieme;
  if (vue == kVueServicesSalles) {
    // Taken from the links whatever their weeks, so the rows made from one course and one room
    // show the same fourth column.
    for (const auto* l : liens) {
      const bool garder = cx.GenreQuatrieme == kColonneServiceEnseignant ? (l->Genre == kGenreEnseignant && cx.DroitEnseignants)
                                                                           : EstCoteDiplome(l->Genre);
      if (garder) quatrieme.push_back({RangRessourceCS(cx, l->Ressource), l->Ressource});
    }
    std::sort(quatrieme.begin(), quatrieme.end());
    quatrieme.erase(std::unique(quatrieme.begin(), quatrieme.end()), quatrieme.end());
  }

  for (auto& [ensemble, semainesLigne] : groupes) {
    TypeLigneService ligne = modele;
    ligne.Semaines = semainesLigne;
    for (const auto& [rang, numero] : ensemble) {
      ligne.AutresRessources.push_back(rang);
      ligne.NumerosAutres.push_back(numero);
    }
    for (const auto& [rang, numero] : quatrieme) {
      ligne.RessourcesQuatrieme.push_back(rang);
      ligne.NumerosQuatrieme.push_back(numero);
    }
    if (place) {
      // The same seconds every week: on working days, or on holidays when they count.
      const int64_t s = static_cast<int64_t>(c.Duree) * 3600 / cx.CreneauxParHeure;
      TypeDomaineHebdomadaire comptees = semainesLigne;
      comptees -= feriees;
      ligne.JoursOuvres.RemplirSurDomaine(s, comptees);
      if (ReglagesServices.ServicesJoursFeries) {
        const TypeDomaineHebdomadaire surFeries = semainesLigne & feriees;
        ligne.JoursFeries.RemplirSurDomaine(s, surFeries);
        comptees |= surFeries;
      }
      // Spread over the weeks that are counted: working weeks, plus the holiday weeks when the
      // setting includes them. With coefficient 54000, 5400 seconds add 8100 - 5400 = 2700 in each
      // of them. The diplomas and rooms views carry no weighting part.
      if (ponderee) ligne.PartPonderation.RemplirSurDomaine(MulDivServices(s, coefficient, kCoefficientNeutreServices) - s, comptees);
    } else {
      for (int w = 1; w <= 52; ++w) {
        if (!semainesLigne.Contient(w)) continue;
        TypeDomaineHebdomadaire une;
        une.Inclure(w);
        // A course that is not placed may differ from week to week, so it is asked one week at a
        // time. The call names no course: it relies on LignesDuCours having made this one current.
        // Minutes become seconds by the factor 60.
        const int64_t u = 60 * static_cast<int64_t>(DureeCoursSurSemaines(une, ReglagesServices.ServicesCoursNonPlaces));
        ligne.NonPlaces.Fixer(w, u);
        if (ponderee) ligne.PartPonderation.Fixer(w, MulDivServices(u, coefficient, kCoefficientNeutreServices) - u);
      }
    }
    // When holidays are not counted, a row without time is dropped, for example a course that
    // falls on holidays in all of its weeks. When they are counted, the row is kept even at zero.
    if (!ReglagesServices.ServicesJoursFeries && ligne.JoursOuvres.Somme() + ligne.NonPlaces.Somme() < 1) continue;
    AjouterDuree(cx, ligne, c);
    InsererLigne(std::move(ligne));
  }
}

// The course's weeks in the view's period (W0).
TypeDomaineHebdomadaire SemainesDansPeriodeVue(const TypeCours& c) {
  // The dates cut by week, then by weekday for a placed course. If the period starts on the
  // Wednesday of week 5, a Monday course starts at week 6 and a Thursday course at week 5. If it
  // ends on the Wednesday of week 10, a Friday course ends at week 9. A course that is not placed
  // has no weekday and counts whole weeks.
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
      if (ParametresDeLaBase().JourDuCreneau(static_cast<int32_t>(c.Place)) < jour) ++premiere;
    }
  }
  if (p.Fin != 0) {
    derniere = SemaineDeLaDateServices(p.Fin);
    if (place && ParametresDeLaBase().JourDuCreneau(static_cast<int32_t>(c.Place)) > JourDeLaDateServices(p.Fin)) --derniere;
  }
  TypeDomaineHebdomadaire d;
  // The dates may lie outside the school year, so the bounds are brought back to 1 and 52 before
  // they are used as weeks.
  d.Inclure(std::max(premiere, 1), std::min(derniere, 52));
  d &= place ? c.SemainesPlacees : c.DomaineSemaines;
  return d;
}

// Groups are not main resources on the diploma side: classes, parts and options are. Without the
// right to consult teachers, none qualifies as main, and the weeks concerned come out as rows
// without a resource.
bool EstPrincipale(const ContexteCalculServices& cx, uint8_t genre) {
  switch (cx.GenrePrincipal) {
    case kColonneServiceEnseignant: return genre == kGenreEnseignant && cx.DroitEnseignants;
    case kColonneServiceDiplome: return genre == kGenreClasse || genre == kGenreTD || genre == kGenreOption;
    default: return genre == kGenreSalle;
  }
}

void LignesDuCours(ContexteCalculServices& cx, uint32_t numeroCours) {
  // Moves the current course as well as testing that it exists: the duration of a course that is
  // not placed is read from the current record further down.
  if (TableCours == nullptr || !XiAllerA(TableCours, numeroCours)) return;
  const TypeCours c = *TableCours;
  const LiensCours liens = LiensDuCoursCS(cx, numeroCours);
  const TypeDomaineHebdomadaire w0 = SemainesDansPeriodeVue(c);
  // The weeks not yet covered by a main resource. What remains after the loop becomes a row with
  // resource 0, so hours without a teacher, class or room are still shown.
  TypeDomaineHebdomadaire reste = w0;
  reste &= SemainesPeriode;
  TypeDomaineHebdomadaire semainesCours = w0;
  semainesCours &= SemainesPeriode;
  for (size_t i = 0; i < liens.size(); ++i) {
    const TypeRelationCours* l = liens[i];
    if (!EstPrincipale(cx, l->Genre)) continue;
    // A resource is counted once, at its first link.
    if (std::any_of(liens.begin(), liens.begin() + static_cast<std::ptrdiff_t>(i),
                    [&](const TypeRelationCours* m) { return m->Ressource == l->Ressource && EstPrincipale(cx, m->Genre); }))
      continue;
    TypeDomaineHebdomadaire s = semainesCours;
    s &= l->Semaines;
    // A resource with several links (a room standing for several) counts the union of its weeks.
    for (const auto* m : liens)
      if (m != l && m->Ressource == l->Ressource) s |= (semainesCours & m->Semaines);
    if (s.EstVide()) continue;
    // Done before the test on resources outside teaching: their weeks count as covered, so they
    // give neither a row of their own nor a row "without resource".
    reste -= s;
    const TypeRessource* r = RessourceCS(cx, l->Ressource);
    if (r != nullptr && r->HorsEnseignement != 0 && cx.Vue != kVueServicesMatieres) continue;
    LignesCoursRessource(cx, c, numeroCours, liens, l->Ressource, s, semainesCours);
  }
  if (!reste.EstVide()) LignesCoursRessource(cx, c, numeroCours, liens, 0, reste, semainesCours);
}

bool CoursSelectionnable(const TypeCours& c) { return c.Genre != kGenreCoursEntier && c.Visible != 0; }

template <class F>
void ParcourirCoursTable(F&& f) {
  if (TableCours == nullptr) return;
  const uint32_t haut = XiPlusHautNumero(TableCours);
  for (uint32_t n = 1; n <= haut; ++n)
    if (const auto* c = static_cast<const TypeCours*>(XiEnregistrement(TableCours, n))) f(n, *c);
}

bool EtatPlaceServices(uint8_t e) { return e == kEtatVerrouille || e == kEtatPlace || e == kEtatVerrouilleSouple; }

std::vector<uint32_t> CoursDeLEtape(ContexteCalculServices& cx, const TypeEtapeService& e) {
  // A step without any set takes the whole period: visible courses, limited to the extracted ones
  // when the step says so, and without the courses that are not placed when the setting excludes
  // them. A step with sets takes the courses it names and does not apply those filters.
  std::vector<uint32_t> cours;
  if (e.Matieres.empty() && e.Enseignants.empty() && e.Classes.empty() && e.Salles.empty()) {
    ParcourirCoursTable([&](uint32_t n, const TypeCours& c) {
      if (!CoursSelectionnable(c) || c.DansPeriode == 0) return;
      if (e.Limitee != 0 && c.DansExtraction == 0) return;
      if (!ReglagesServices.ServicesCoursNonPlaces && !EtatPlaceServices(c.Etat)) return;
      cours.push_back(n);
    });
    return cours;
  }
  // The sets are united, not intersected: a step naming teacher A and room B takes the courses of
  // A and the courses of B. A course reached by several ways is kept once, at its first place.
  std::unordered_set<uint32_t> vus;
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
    // Courses linked to a part of the class have no link to the class itself, so the resources
    // attached to it are looked up and their courses added.
    const uint32_t haut = XiPlusHautNumero(TableRessources);
    for (uint32_t p = 1; p <= haut; ++p) {
      const auto* res = RessourceCS(cx, p);
      if (res == nullptr || (res->Genre != kGenreTD && res->Genre != kGenreOption) || res->HorsEnseignement != 0) continue;
      if (RessourceDeRattachementDe(p) == r)
        for (uint32_t n : CoursDeRessourceCS(cx, p)) prendre(n);
    }
  }
  for (uint32_t m : e.Matieres)
    for (uint32_t n : CoursDeMatiereCS(cx, m)) prendre(n);
  return cours;
}

// A binary search: the set must be sorted. InsererEtapeService sorts the sets, so code that edits
// a step through EtapesServices has to keep them in order.
bool Dans(const std::vector<uint32_t>& ensemble, uint32_t v) { return std::binary_search(ensemble.begin(), ensemble.end(), v); }

// Whether a row answers the remove step's sets.
bool LigneConcernee(ContexteCalculServices& cx, const TypeLigneService& l, const TypeEtapeService& e) {
  // One match is enough: the subject, the main resource, one of the others or one of the fourth
  // column. A row that carries no subject is matched on the subject of its course.
  if (l.NumeroMatiere != 0 && Dans(e.Matieres, l.NumeroMatiere)) return true;
  const TypeCours* c = TableCours != nullptr ? static_cast<const TypeCours*>(XiEnregistrement(TableCours, l.Cours)) : nullptr;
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
        struct D {
          const TypeEtapeService* e;
          bool trouve;
        } d{&e, false};
        ParcourirComposantesDuGroupe(
            n,
            [](void* p) -> bool {
              auto& d = *static_cast<D*>(p);
              const uint32_t comp = XiNumeroCourant(TableRessources);
              // A component that is not itself a class is compared through the class it is
              // attached to, so a group made of parts matches the classes of those parts.
              const uint32_t classe = TableRessources->Genre == kGenreClasse ? comp : RessourceDeRattachementDe(comp);
              if (Dans(d.e->Classes, classe)) d.trouve = true;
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

std::vector<uint32_t> TousLesEnseignants() {
  // Filled in ascending record order, as the set operations in CalculerServices require.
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

// Replaces the whole table. The interruption is asked for after each course, so an interrupted run
// holds complete rows for the courses it reached. The walk then runs on to its end without doing
// any work.
void TousLesCours(ContexteCalculServices& cx, const std::function<bool()>& interrompre, bool& interrompu) {
  RecreerTable();
  tableServices.Vue = cx.Vue;
  ParcourirCoursTable([&](uint32_t n, const TypeCours& c) {
    if (interrompu || !CoursSelectionnable(c)) return;
    LignesDuCours(cx, n);
    if (interrompre && interrompre()) interrompu = true;
  });
}

// --- Hierarchy ------------------------------------------------------------------------------------

void AjouterDans(TypeLigneService& total, const TypeLigneService& d) {
  // Adds over the detail's weeks, and pairs the family durations by index. Apport is left out on
  // purpose: it is a yearly value of the resource, repeated on its rows, and adding it would count
  // it once per row.
  total.JoursOuvres.AjouterSurDomaine(d.JoursOuvres, d.Semaines);
  total.JoursFeries.AjouterSurDomaine(d.JoursFeries, d.Semaines);
  total.NonPlaces.AjouterSurDomaine(d.NonPlaces, d.Semaines);
  total.PartPonderation.AjouterSurDomaine(d.PartPonderation, d.Semaines);
  total.Semaines |= d.Semaines;
  if (total.DureesParFamille.size() < d.DureesParFamille.size()) total.DureesParFamille.resize(d.DureesParFamille.size());
  for (size_t i = 0; i < d.DureesParFamille.size(); ++i) {
    if (total.DureesParFamille[i].Nom.empty()) total.DureesParFamille[i].Nom = d.DureesParFamille[i].Nom;
    total.DureesParFamille[i].Secondes += d.DureesParFamille[i].Secondes;
  }
}

// Finds or creates a total row of the given key fields; 0 when it cannot be inserted.
uint32_t TrouverOuCreerTotal(TypeLigneService modele) {
  modele.Visible = VisibleAuNiveau(modele.Niveau);
  const CleLigneService cle = CleDe(modele);
  if (const uint32_t n = ChercherTotal(cle, HacherCle(cle))) return n;
  return InsererLigne(std::move(modele));
}

TypeLigneService ModeleTotal(const TypeLigneService& d, uint32_t niveau) {
  TypeLigneService t;
  t.Niveau = niveau;
  t.SousFamille = d.SousFamille;
  t.NumeroSousFamille = d.NumeroSousFamille;
  return t;
}

// What a total row takes from its detail rows besides their sub-family.
inline constexpr uint8_t kTotalParMatiere = 1, kTotalParRessource = 2, kTotalParAutres = 4;

// Finds or creates the total of a detail row at a level, keyed on the detail's sub-family and the
// parts asked; the key is read in place and the row built only when it is new. 0 when it cannot be
// inserted. Rows move when one is added: callers read the detail row again after each call.
uint32_t TotalDuDetail(uint32_t detail, uint32_t niveau, uint8_t parts) {
  // The level is part of the key, so totals with equal fields at two levels stay distinct. With no
  // parts, the key is the sub-family alone; with the resource and the subject, there is one total
  // per pair. The reference d is good up to the insertion at the end and not after it.
  const TypeLigneService& d = LigneTS(detail);
  CleLigneService cle;
  cle.SousFamille = d.SousFamille;
  cle.Niveau = niveau;
  if ((parts & kTotalParMatiere) != 0) cle.Matiere = d.Matiere;
  if ((parts & kTotalParRessource) != 0) cle.Ressource = d.Ressource;
  if ((parts & kTotalParAutres) != 0) cle.Autres = &d.AutresRessources;
  if (const uint32_t n = ChercherTotal(cle, HacherCle(cle))) return n;
  TypeLigneService t = ModeleTotal(d, niveau);
  t.Visible = VisibleAuNiveau(niveau);
  if ((parts & kTotalParMatiere) != 0) {
    t.Matiere = d.Matiere;
    t.NumeroMatiere = d.NumeroMatiere;
  }
  if ((parts & kTotalParRessource) != 0) {
    t.Ressource = d.Ressource;
    t.NumeroRessource = d.NumeroRessource;
  }
  if ((parts & kTotalParAutres) != 0) {
    t.AutresRessources = d.AutresRessources;
    t.NumerosAutres = d.NumerosAutres;
  }
  return InsererLigne(std::move(t));
}

void TotauxParRessource(ContexteCalculServices& cx, const std::vector<uint32_t>& enseignantsEtapes) {
  const uint8_t vue = cx.Vue;
  const size_t nd = cx.Durees.size();
  if (vue == kVueServicesEnseignants && !ReglagesServices.ServicesCoursExtraitsSeulement) {
    // Gives a level-1 row to the teachers who owe a yearly service even if they have no course in
    // the selection, so that their gap shows. The loop further down finds this row by its key and
    // adds to it. Teachers with no yearly service are left out.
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
      if (t.SousFamille == 0 && !ReglagesServices.ServicesSansRubrique && !sansFamille) continue;
      t.Apport = static_cast<int64_t>(r->Enseignant.QuotiteService) * 36;
      t.DureesParFamille.assign(nd, {});
      TrouverOuCreerTotal(std::move(t));
    }
  }
  // The detail rows, by course descending (totals last, not walked).
  // The detail rows by course descending, each course's rows in record order (totals last, not walked).
  std::vector<uint32_t> details;
  // The numbers are collected first, because the totals are appended to the same table while the
  // rows are walked.
  details.reserve(tableServices.Lignes.size());
  for (size_t c = tableServices.ParCours.size(); c-- > 1;)
    PourLignesDuCours(static_cast<uint32_t>(c), [&](uint32_t n) { details.push_back(n); });
  // What a level-2 total is keyed on besides the resource: the subject or the other resources,
  // whichever has the third column in the teachers and diplomas views, and both in the rooms view.
  const uint8_t parts2 = kTotalParRessource | (vue == kVueServicesSalles || cx.Niveau2ParMatiere ? kTotalParMatiere : 0) |
                        (vue == kVueServicesSalles || !cx.Niveau2ParMatiere ? kTotalParAutres : 0);
  for (uint32_t n : details) {
    const uint32_t n0 = TotalDuDetail(n, 0, 0);
    if (n0 != 0) AjouterDans(LigneTS(n0), LigneTS(n));
    const uint32_t n1 = TotalDuDetail(n, 1, kTotalParRessource);
    if (n1 != 0) {
      TypeLigneService& t1 = LigneTS(n1);
      AjouterDans(t1, LigneTS(n));
      // Assigned, not added: the detail rows of one resource repeat the same yearly value.
      t1.Apport = LigneTS(n).Apport;
      t1.Parent = n0;
    }
    const uint32_t n2 = TotalDuDetail(n, 2, parts2);
    if (n2 != 0) {
      AjouterDans(LigneTS(n2), LigneTS(n));
      LigneTS(n2).Parent = n1;
    }
    const TypeLigneService& d = LigneTS(n);
    LigneTS(n).Parent = n2;
    // Keeps the first value met for each pair of sub-family and resource and ignores later ones.
    // Sub-family 3 and resource 7 give the key 3 << 32 | 7, so shifting right by 32 gives the
    // sub-family back.
    cx.ApportsReleves.emplace((uint64_t{d.SousFamille} << 32) | d.Ressource, d.Apport);
  }
  if (vue != kVueServicesEnseignants) return;
  TotauxServicesType& g = tableServices.Totaux;
  g.DureesParFamille.assign(nd, {});
  for (size_t i = 0; i < nd; ++i) g.DureesParFamille[i].Nom = tableServices.NomsDurees[i];
  // The level-0 rows are enough for the grand total: a detail row belongs to a single sub-family,
  // so its time is in one of them. Their contribution is the sum of the recorded pairs, which
  // counts a teacher once however many courses there are.
  for (uint32_t n = 1; n < tableServices.Lignes.size(); ++n) {
    if (tableServices.Supprimees[n] || LigneTS(n).Niveau != 0) continue;
    TypeLigneService& t = LigneTS(n);
    t.Apport = 0;
    for (const auto& [cle, apport] : cx.ApportsReleves)
      if ((cle >> 32) == t.SousFamille) t.Apport += apport;
    g.JoursOuvres += t.JoursOuvres.Somme();
    g.NonPlaces += t.NonPlaces.Somme();
    g.PartPonderation += t.PartPonderation.Somme();
    g.JoursFeries += t.JoursFeries.Somme();
    g.Apport += t.Apport;
    for (size_t i = 0; i < nd && i < t.DureesParFamille.size(); ++i) g.DureesParFamille[i].Secondes += t.DureesParFamille[i].Secondes;
  }
}

void TotauxParMatiere() {
  // Listed before any total is made, since making one appends to the table being walked.
  std::vector<uint32_t> details;
  for (uint32_t n = 1; n < tableServices.Lignes.size(); ++n)
    if (!tableServices.Supprimees[n] && LigneTS(n).Cours != 0) details.push_back(n);
  const bool colonneMatieres = ReglagesServices.ServicesColonneMatieres;
  for (uint32_t n : details) {
    uint32_t parent = TotalDuDetail(n, 0, 0);
    if (parent != 0) AjouterDans(LigneTS(parent), LigneTS(n));
    // Adds the detail row to the total of one level, hangs that total under the previous one and
    // becomes the parent of the next. If no total could be made, the chain continues from the last
    // one obtained.
    auto etape = [&](uint32_t niveau, uint8_t parts) {
      const uint32_t k = TotalDuDetail(n, niveau, parts);
      if (k != 0) {
        AjouterDans(LigneTS(k), LigneTS(n));
        LigneTS(k).Parent = parent;
        parent = k;
      }
    };
    // With the subject column the levels are sub-family, subject, then subject and resource.
    // Without it they are sub-family, resource, then resource and other resources; the subject is
    // 0 in those rows, so asking for it changes nothing.
    if (colonneMatieres) etape(1, kTotalParMatiere);
    etape(colonneMatieres ? 2 : 1, kTotalParMatiere | kTotalParRessource);
    if (!colonneMatieres) etape(2, kTotalParRessource | kTotalParAutres);
    LigneTS(n).Parent = parent;
  }
}

// --- Display order ----------------------------------------------------------------------------------

// A row's place in the display order as three words and its record number, so that sorting reads no
// row: the sub-family and the view's key columns (the other resources by the rank of their set among
// the table's sets), then level and course.
struct CleOrdreService {
  // Compared as A, then B, then C, and last the record number, which makes the order complete:
  // rows with equal keys come out the same way at each sort.
  uint64_t A, B, C;
  uint32_t Numero;
  bool operator<(const CleOrdreService& y) const { return std::tie(A, B, C, Numero) < std::tie(y.A, y.B, y.C, y.Numero); }
};

struct HacheEnsembleServices {
  size_t operator()(const std::vector<uint32_t>& v) const {
    uint64_t h = 1469598103934665603ull;
    for (uint32_t x : v) h = (h ^ x) * 1099511628211ull;
    return static_cast<size_t>(h ^ v.size());
  }
};

void TrierServices() {
  // The rank of each distinct set of other resources, in the sets' order.
  std::unordered_map<std::vector<uint32_t>, uint32_t, HacheEnsembleServices> ensembles;
  // Points at the keys held by the map. An unordered_map does not move its elements when it grows,
  // so these pointers last as long as the map does.
  std::vector<const std::vector<uint32_t>*> distincts;
  std::vector<uint32_t> ensembleDe(tableServices.Lignes.size(), 0);
  for (uint32_t n = 1; n < tableServices.Lignes.size(); ++n) {
    if (tableServices.Supprimees[n]) continue;
    auto [i, nouveau] = ensembles.try_emplace(LigneTS(n).AutresRessources, static_cast<uint32_t>(distincts.size()));
    if (nouveau) distincts.push_back(&i->first);
    ensembleDe[n] = i->second;
  }
  std::vector<uint32_t> parRang(distincts.size());
  for (uint32_t k = 0; k < parRang.size(); ++k) parRang[k] = k;
  // Sets compare element by element on the ranks, with a shorter set before a longer one that
  // starts the same way. The empty set comes first, which puts totals without other resources
  // before the rows that have some.
  std::sort(parRang.begin(), parRang.end(), [&](uint32_t x, uint32_t y) { return *distincts[x] < *distincts[y]; });
  std::vector<uint32_t> rangEnsemble(distincts.size());
  // Inverts the sorted list. For the sets {5}, {} and {2, 3} met in that order, the sorted indices
  // are 1, 2, 0, so the ranks by index are 2, 0, 1.
  for (uint32_t r = 0; r < parRang.size(); ++r) rangEnsemble[parRang[r]] = r;

  const uint8_t vue = tableServices.Vue;
  const bool autresAvant = (vue == kVueServicesEnseignants || vue == kVueServicesDiplomes) && ColonnesServices[vue][2] != kColonneServiceMatiere;
  // Packs two 32-bit ranks into one word so that the first decides and the second breaks ties,
  // which compares two columns at once.
  auto paire = [](uint32_t x, uint32_t y) { return (uint64_t{x} << 32) | y; };
  std::vector<CleOrdreService> cles;
  cles.reserve(tableServices.Lignes.size());
  for (uint32_t n = 1; n < tableServices.Lignes.size(); ++n) {
    if (tableServices.Supprimees[n]) continue;
    const TypeLigneService& l = LigneTS(n);
    const uint32_t autres = rangEnsemble[ensembleDe[n]];
    CleOrdreService k{};
    k.Numero = n;
    if (vue == kVueServicesMatieres) {
      k.A = paire(l.SousFamille, l.Matiere);
      // With the subject column, the level comes before the other resources, so the total of a
      // subject and resource precedes its details. Without it, the other resources come first and
      // the level after them, to match level-2 totals keyed on those resources.
      k.B = ReglagesServices.ServicesColonneMatieres ? paire(l.Ressource, l.Niveau) : paire(l.Ressource, autres);
      k.C = ReglagesServices.ServicesColonneMatieres ? paire(autres, l.Cours) : paire(l.Niveau, l.Cours);
    } else {
      k.A = paire(l.SousFamille, l.Ressource);
      k.B = autresAvant ? paire(autres, l.Matiere) : paire(l.Matiere, autres);
      // The level breaks ties between a total and its details. The fields a total does not use are
      // 0 and already sort first, so a total stands above the rows it sums.
      k.C = paire(l.Niveau, l.Cours);
    }
    cles.push_back(k);
  }
  std::sort(cles.begin(), cles.end());
  tableServices.Ordre.clear();
  tableServices.Ordre.reserve(cles.size());
  for (const auto& k : cles) tableServices.Ordre.push_back(k.Numero);
}

// To be called after any change of a Visible flag or of the order. Ranks start at 1, so 0 can mean
// hidden. A row is judged on its own flag: hiding a total does not hide the rows under it.
void FiltrerVisibles() {
  tableServices.Visibles.clear();
  tableServices.RangVisible.assign(tableServices.Lignes.size(), 0);
  for (uint32_t n : tableServices.Ordre)
    if (LigneTS(n).Visible) {
      tableServices.Visibles.push_back(n);
      tableServices.RangVisible[n] = static_cast<int32_t>(tableServices.Visibles.size());
    }
}

// Null when no row is current or the current one has been deleted; the text functions then return
// an empty string.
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

std::string JoindreNoms(const std::vector<uint32_t>& numeros, uint8_t genreColonne) {
  if (numeros.empty()) return TexteSansRessource(genreColonne);
  std::string t;
  for (uint32_t n : numeros) {
    if (!t.empty()) t += ", ";
    t += NomRessourceService(n);
  }
  return t;
}

// Used for durations, where 0 is shown as an empty cell. Gaps and weighting parts use the next
// function instead, because they can be negative and must then be shown.
std::string TexteSiPositif(int64_t v, const FormatDureeService& f) { return v > 0 ? TexteSecondesService(v, f) : std::string(); }
std::string TexteSiNonNul(int64_t v, const FormatDureeService& f) { return v != 0 ? TexteSecondesService(v, f) : std::string(); }

// Time on holidays is included. It is 0 unless the setting counts holidays, so no test is needed
// here.
int64_t TotalLigne(const TypeLigneService& l) {
  return l.JoursOuvres.Somme() + l.NonPlaces.Somme() + l.JoursFeries.Somme() + l.PartPonderation.Somme();
}

}  // namespace

// --- Settings and view state --------------------------------------------------------------------------

namespace {
constexpr int32_t kOffsetJoursFeriesServices = 88;
constexpr int32_t kOffsetSansRubriqueServices = 92;
constexpr int32_t kOffsetSansColonneMatieresServices = 100;
constexpr int32_t kOffsetCoursExtraitsServices = 144;
constexpr int32_t kItemCoursNonPlacesServices = 40;

// Returns the held value itself, for reading and for writing. A value not listed falls to the
// subject column, so a new setting needs its own case here.
bool& ReglageTenu(ReglageServices r) {
  switch (r) {
    case ReglageServices::CoursExtraitsSeulement: return ReglagesServices.ServicesCoursExtraitsSeulement;
    case ReglageServices::JoursFeries: return ReglagesServices.ServicesJoursFeries;
    case ReglageServices::CoursNonPlaces: return ReglagesServices.ServicesCoursNonPlaces;
    case ReglageServices::SansRubrique: return ReglagesServices.ServicesSansRubrique;
    default: return ReglagesServices.ServicesColonneMatieres;
  }
}
}  // namespace

void PrendreReglagesServicesConfiguration() {
  // Two of the header fields are stored the other way round: for the rows without a sub-family and
  // for the subject column, 0 means on. FixerReglageServices writes them with the same inversion,
  // and the two functions must change together.
  ReglagesServices.ServicesJoursFeries = ChampEnteteConfiguration(kOffsetJoursFeriesServices) != 0;
  ReglagesServices.ServicesSansRubrique = ChampEnteteConfiguration(kOffsetSansRubriqueServices) == 0;
  ReglagesServices.ServicesColonneMatieres = ChampEnteteConfiguration(kOffsetSansColonneMatieresServices) == 0;
  ReglagesServices.ServicesCoursExtraitsSeulement = ChampEnteteConfiguration(kOffsetCoursExtraitsServices) != 0;
  ReglagesServices.ServicesCoursNonPlaces = PetitConfiguration(kItemCoursNonPlacesServices) != 0;
}

bool ReglageServicesActif(ReglageServices reglage) { return ReglageTenu(reglage); }

bool FixerReglageServices(ReglageServices reglage, bool valeur) {
  bool& tenu = ReglageTenu(reglage);
  // An unchanged value returns before anything is written, so the base is not marked as modified.
  // True means that the setting changed; the table is not recomputed here.
  if (tenu == valeur) return false;
  tenu = valeur;
  switch (reglage) {
    case ReglageServices::CoursExtraitsSeulement:
      // Comes after the held value is set, because this call reads it to decide whether the
      // limited step is added or removed.
      AppliquerEtapeCoursExtraits();
      FixerChampEnteteConfiguration(kOffsetCoursExtraitsServices, valeur ? 1 : 0);
      break;
    case ReglageServices::JoursFeries: FixerChampEnteteConfiguration(kOffsetJoursFeriesServices, valeur ? 1 : 0); break;
    case ReglageServices::CoursNonPlaces: FixerPetitConfiguration(kItemCoursNonPlacesServices, valeur ? 1 : 0); break;
    case ReglageServices::SansRubrique: FixerChampEnteteConfiguration(kOffsetSansRubriqueServices, valeur ? 0 : 1); break;
    case ReglageServices::ColonneMatieres: FixerChampEnteteConfiguration(kOffsetSansColonneMatieresServices, valeur ? 0 : 1); break;
  }
  ParametresUtilisateur().SetModifie(true);
  MarquerBaseModifiee();
  return true;
}

void ColonnesServicesParDefaut() {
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
// Runs during static initialisation, so the columns are filled before main starts. It has to stay
// below the definition of ColonnesServices, since objects of one source file are initialised in
// order of definition.
[[maybe_unused]] const bool kColonnesServicesInitiales = (ColonnesServicesParDefaut(), true);
}

static_assert(sizeof(TDateTime) == 8, "a period's date is stored as an 8-byte double");

void LirePeriodesServices(const std::vector<uint8_t>& octets) {
  // Clears the periods first, so a block of any other size leaves the views without bounds. Each
  // view takes 16 bytes, start then end: view 2 begins at byte 32. The copy avoids reading a
  // double at an unaligned address.
  PeriodeServices = {};
  if (octets.size() != 16 * kNombreVuesServices) return;
  for (size_t v = 0; v < PeriodeServices.size(); ++v) {
    std::memcpy(&PeriodeServices[v].Debut, octets.data() + 16 * v, 8);
    std::memcpy(&PeriodeServices[v].Fin, octets.data() + 16 * v + 8, 8);
  }
}

std::vector<uint8_t> EcrirePeriodesServices() {
  // Must keep the layout that LirePeriodesServices expects, down to the total size, which is
  // checked there.
  std::vector<uint8_t> octets(16 * kNombreVuesServices);
  for (size_t v = 0; v < PeriodeServices.size(); ++v) {
    std::memcpy(octets.data() + 16 * v, &PeriodeServices[v].Debut, 8);
    std::memcpy(octets.data() + 16 * v + 8, &PeriodeServices[v].Fin, 8);
  }
  return octets;
}

void RecalerPeriodesServices() {
  // Moves each view's period onto the first and last weeks of the current one while keeping the
  // weekday of its dates. A missing date takes the first or last working day. An empty set of
  // weeks removes the bounds.
  const TypeDomaineHebdomadaire& d = SemainesPeriode;
  if (d.EstVide()) {
    for (auto& p : PeriodeServices) p = {};
    return;
  }
  const TParametresBase& pb = ParametresDeLaBase();
  const double premiere = std::floor(pb.PremiereDate());
  const int s1 = TMethodesDomaine::PremiereSemaine(d), s2 = TMethodesDomaine::DerniereSemaine(d);
  for (auto& p : PeriodeServices) {
    const int j1 = p.Debut != 0 ? JourDeLaDateServices(p.Debut) : pb.PremierJourOuvre();
    const int j2 = p.Fin != 0 ? JourDeLaDateServices(p.Fin) : pb.DernierJourOuvre();
    // For weeks 5 to 10 and a start on a Wednesday, the date becomes first date + 28 + 2. The sum
    // treats the school year's first date as a Monday.
    p.Debut = premiere + 7.0 * (s1 - 1) + (j1 - 1);
    p.Fin = premiere + 7.0 * (s2 - 1) + (j2 - 1);
  }
}

// The values have two forms: a mask of weeks sharing one value, or, once v_ exists, an array with
// one value per week. cumul_ is the sum in both, kept up to date by the methods that write. The
// array is owned, so a copy duplicates it and the two objects do not affect each other.
TypeArrayOfInt64AvecCumul::TypeArrayOfInt64AvecCumul(const TypeArrayOfInt64AvecCumul& autre)
    : semaines_(autre.semaines_), valeur_(autre.valeur_), cumul_(autre.cumul_) {
  if (autre.v_) v_ = std::make_unique<std::array<int64_t, 52>>(*autre.v_);
}

TypeArrayOfInt64AvecCumul& TypeArrayOfInt64AvecCumul::operator=(const TypeArrayOfInt64AvecCumul& autre) {
  // Without this test nothing would be gained but needless copying; the array, when there is one,
  // is duplicated as in the copy constructor, and a compact source drops the array held here.
  if (this != &autre) {
    semaines_ = autre.semaines_;
    valeur_ = autre.valeur_;
    cumul_ = autre.cumul_;
    v_ = autre.v_ ? std::make_unique<std::array<int64_t, 52>>(*autre.v_) : nullptr;
  }
  return *this;
}

// Passes to the array form without changing a value, so cumul_ is left as it is. The mask and
// shared value are cleared because they are no longer read once v_ exists.
void TypeArrayOfInt64AvecCumul::Deplier() {
  if (v_) return;
  v_ = std::make_unique<std::array<int64_t, 52>>();
  for (int w = 1; w <= 52; ++w) (*v_)[static_cast<size_t>(w - 1)] = ((semaines_ >> w) & 1) != 0 ? valeur_ : 0;
  semaines_ = 0;
  valeur_ = 0;
}

int64_t TypeArrayOfInt64AvecCumul::Valeur(int semaine) const {
  if (!SemaineValide(semaine)) return 0;
  if (v_) return (*v_)[static_cast<size_t>(semaine - 1)];
  return ((semaines_ >> semaine) & 1) != 0 ? valeur_ : 0;
}

void TypeArrayOfInt64AvecCumul::Fixer(int semaine, int64_t valeur) {
  if (!SemaineValide(semaine)) return;
  // Read before anything is written, so the sum can be corrected by the difference: replacing 3600
  // by 5400 adds 1800.
  const int64_t avant = Valeur(semaine);
  cumul_ += valeur - avant;
  const uint64_t bit = uint64_t{1} << semaine;
  if (!v_) {
    if (valeur == 0) {
      semaines_ &= ~bit;
      return;
    }
    // The compact form survives if no other week has a value or if the value is the shared one.
    // With weeks 1 to 3 at 3600, setting week 4 to 3600 extends the mask, while 7200 forces the
    // array.
    if ((semaines_ & ~bit) == 0 || valeur == valeur_) {
      semaines_ |= bit;
      valeur_ = valeur;
      return;
    }
    Deplier();
  }
  (*v_)[static_cast<size_t>(semaine - 1)] = valeur;
}

int64_t TypeArrayOfInt64AvecCumul::SommeSurDomaine(const TypeDomaineHebdomadaire& semaines) const {
  const uint64_t m = MasqueSemaines(semaines);
  // In compact form the sum is a count of weeks times the value: weeks 1 to 10 at 5400 over a
  // domain of weeks 6 to 20 give 5 * 5400 = 27000.
  if (!v_) return NombreDans(semaines_ & m) * valeur_;
  int64_t s = 0;
  for (int w = 1; w <= 52; ++w)
    if (((m >> w) & 1) != 0) s += (*v_)[static_cast<size_t>(w - 1)];
  return s;
}

void TypeArrayOfInt64AvecCumul::AjouterSurDomaine(const TypeArrayOfInt64AvecCumul& autre, const TypeDomaineHebdomadaire& semaines) {
  const uint64_t m = MasqueSemaines(semaines);
  if (!autre.v_) {
    const uint64_t ajout = autre.semaines_ & m;
    if (ajout == 0 || autre.valeur_ == 0) return;
    cumul_ += NombreDans(ajout) * autre.valeur_;
    // Nothing held yet: the other's weeks and value are taken over and the form stays compact.
    // This is the first row added to a total.
    if (!v_ && semaines_ == 0) {
      semaines_ = ajout;
      valeur_ = autre.valeur_;
      return;
    }
    // Same weeks on both sides: the shared values are added. If they cancel out, the mask is
    // cleared too, so that an empty mask keeps meaning "no value".
    if (!v_ && semaines_ == ajout) {
      valeur_ += autre.valeur_;
      if (valeur_ == 0) semaines_ = 0;
      return;
    }
    Deplier();
    // Visits the set bits from the lowest; b & (b - 1) removes the one just handled. Bit w is week
    // w, stored at index w - 1.
    for (uint64_t b = ajout; b != 0; b &= b - 1) (*v_)[static_cast<size_t>(std::countr_zero(b) - 1)] += autre.valeur_;
    return;
  }
  Deplier();
  for (uint64_t b = m; b != 0; b &= b - 1) {
    const size_t i = static_cast<size_t>(std::countr_zero(b) - 1);
    (*v_)[i] += (*autre.v_)[i];
    cumul_ += (*autre.v_)[i];
  }
}

void TypeArrayOfInt64AvecCumul::RemplirSurDomaine(int64_t valeur, const TypeDomaineHebdomadaire& semaines) {
  // Replaces the whole content, weeks outside the domain included, and returns to the compact
  // form. A value of 0 empties it.
  v_.reset();
  const uint64_t m = MasqueSemaines(semaines);
  semaines_ = valeur != 0 ? m : 0;
  valeur_ = valeur != 0 ? valeur : 0;
  cumul_ = NombreDans(semaines_) * valeur_;
}

uint8_t GenreElementServices(uint8_t vue) {
  switch (vue) {
    case kVueServicesMatieres: return kFamilleMatieres;
    case kVueServicesDiplomes: return kFamilleClasses;
    case kVueServicesSalles: return kFamilleSalles;
    default: return kFamilleEnseignants;
  }
}

// --- Extraction steps -------------------------------------------------------------------------------

std::map<uint32_t, TypeEtapeService>& EtapesServices() { return etapesServices; }

uint32_t InsererEtapeService(TypeEtapeService etape) {
  // Sorting and removing repeats is what allows the binary search in Dans and the set operations
  // on teachers in CalculerServices.
  for (auto* s : {&etape.Matieres, &etape.Enseignants, &etape.Classes, &etape.Salles}) {
    std::sort(s->begin(), s->end());
    s->erase(std::unique(s->begin(), s->end()), s->end());
  }
  // Takes the lowest free number: with steps 1 and 3, the new one is 2. Steps run in number order,
  // so a step that fills a gap runs before those with higher numbers.
  uint32_t n = 1;
  while (etapesServices.count(n) != 0) ++n;
  etapesServices.emplace(n, std::move(etape));
  return n;
}

void SupprimerEtapesNonLimitees() {
  for (auto i = etapesServices.begin(); i != etapesServices.end();) i = i->second.Limitee == 0 ? etapesServices.erase(i) : std::next(i);
}

void ReinitialiserEtapesServices() {
  // The limited step survives and keeps its number, so the new unlimited step takes the lowest
  // number left.
  SupprimerEtapesNonLimitees();
  InsererEtapeService(TypeEtapeService{});
}

void AppliquerEtapeCoursExtraits() {
  // At most one limited step is wanted: with the setting on, an existing one is kept as it is;
  // with the setting off, the first one found is removed. Calling this twice changes nothing more.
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

bool EtapesServicesParDefaut() {
  // A single step counts as the default state only while the extracted-courses setting is on,
  // since that setting brings a step of its own.
  return etapesServices.empty() || (etapesServices.size() == 1 && ReglagesServices.ServicesCoursExtraitsSeulement);
}

bool ExtractionServicesPersonnalisee() {
  if (etapesServices.empty()) return false;
  // The first replace step decides; without one, the extraction is not considered customised. It
  // is as soon as that step names an element.
  const TypeEtapeService* remplacer = nullptr;
  for (const auto& [n, e] : etapesServices)
    if (e.Action == kEtapeRemplacer && remplacer == nullptr) remplacer = &e;
  if (remplacer == nullptr) return false;
  if (!remplacer->Matieres.empty() || !remplacer->Enseignants.empty() || !remplacer->Classes.empty() || !remplacer->Salles.empty())
    return true;
  // A replace step that names nothing is the plain starting point. With the setting off, one step
  // is then plain and two are custom; with it on, the limited step is allowed for as well, so
  // three are needed.
  const size_t s = ReglagesServices.ServicesCoursExtraitsSeulement ? 1 : 0;
  return etapesServices.size() != s && etapesServices.size() != s + 1;
}

// --- Computation -----------------------------------------------------------------------------------

bool CalculerServices(const std::function<bool()>& interrompre) {
  // Returns false when interrupted, in which case the detail rows made so far are sorted and shown
  // without totals. The context lives for this one call.
  ContexteCalculServices cx;
  // The steps below move the current records of several tables; the position the caller had in
  // them is put back at the end, interrupted or not.
  SauverPositionsTables();
  PreparerContexte(cx);
  tableServices.Vue = cx.Vue;
  bool interrompu = false;
  std::vector<uint32_t> enseignants;
  // A replace step starts from nothing. When the first step is of another kind, or when there is
  // no step, the table starts with the rows of the selectable courses and the steps then work on
  // it.
  const bool depuisTout = etapesServices.empty() || etapesServices.begin()->second.Action != kEtapeRemplacer;
  if (depuisTout) TousLesCours(cx, interrompre, interrompu);
  bool premiere = true;
  for (const auto& [numero, e] : etapesServices) {
    if (interrompu) break;
    const std::vector<uint32_t> cours = CoursDeLEtape(cx, e);
    auto ajouterCours = [&] {
      for (uint32_t n : cours) {
        if (interrompu) return;
        // A course that still has rows is not added again, so its hours are not doubled and its
        // rows remain one unbroken run.
        if (CoursSansLigne(n)) LignesDuCours(cx, n);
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
        // No total exists at this stage, so each row belongs to a course and can be judged by its
        // course number.
        const std::unordered_set<uint32_t> gardes(cours.begin(), cours.end());
        for (uint32_t n = 1; n < tableServices.Lignes.size(); ++n)
          if (!tableServices.Supprimees[n] && gardes.count(LigneTS(n).Cours) == 0) SupprimerLigne(n);
        break;
      }
      case kEtapeEnlever: {
        if (premiere && !depuisTout) TousLesCours(cx, interrompre, interrompu);
        for (uint32_t c : cours)
          // The step named again: clang 14 does not let a lambda capture a structured binding.
          PourLignesDuCours(c, [&, &etape = e](uint32_t n) {
            if (LigneConcernee(cx, LigneTS(n), etape)) SupprimerLigne(n);
          });
        break;
      }
      default: break;
    }
    // The teachers the steps name.
    std::vector<uint32_t> nommes = e.Enseignants;
    if (nommes.empty() && e.Action != kEtapeEnlever && e.Action != kEtapeGarderSeulement) nommes = TousLesEnseignants();
    // The set operations below require both inputs sorted; the named teachers already are, either
    // from the inserted step or from TousLesEnseignants.
    std::sort(enseignants.begin(), enseignants.end());
    if (e.Action == kEtapeRemplacer || e.Action == kEtapeAjouter) {
      std::vector<uint32_t> u;
      std::set_union(enseignants.begin(), enseignants.end(), nommes.begin(), nommes.end(), std::back_inserter(u));
      enseignants = std::move(u);
    } else if (e.Action == kEtapeGarderSeulement && !e.Enseignants.empty()) {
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
  if (!interrompu && OptionDonneesVisibles != 0) {
    // Lists reduced to the viewable resources: only the rows of courses of a viewable resource stay.
    for (uint32_t n = 1; n < tableServices.Lignes.size(); ++n) {
      // Runs before the totals, so they sum just the rows that stay. One viewable resource among
      // the course's links is enough to keep its rows; a course without links loses them.
      if (tableServices.Supprimees[n] || LigneTS(n).Cours == 0) continue;
      const LiensCours liens = LiensDuCoursCS(cx, LigneTS(n).Cours);
      if (std::none_of(liens.begin(), liens.end(), [](const TypeRelationCours* l) { return VisibiliteRessourceDe(l->Ressource) != 0; }))
        SupprimerLigne(n);
    }
  }
  if (!interrompu) {
    // Totals are built only over a whole selection; an interrupted one keeps its detail rows.
    if (cx.Vue == kVueServicesMatieres) TotauxParMatiere();
    else TotauxParRessource(cx, enseignants);
  }
  // Sorting needs the totals in place, and the visible list needs the order, so these two calls
  // stay in this sequence and after the totals.
  TrierServices();
  FiltrerVisibles();
  // Numbers from an earlier computation no longer mean the same rows, so readers must choose a
  // current row again.
  tableServices.Courante = 0;
  RestaurerPositionsTables();
  return !interrompu;
}

void ViderServices() {
  RecreerTable();
  // Cleared separately, because RecreerTable keeps the names for the computations that call it
  // midway.
  tableServices.NomsDurees.clear();
}

int32_t NombreLignesServices() { return static_cast<int32_t>(tableServices.Visibles.size()); }
int32_t NombreTotalLignesServices() { return static_cast<int32_t>(tableServices.Ordre.size()); }

bool ParcourirLignesServices(const std::function<bool(uint32_t)>& routine) {
  // Walks the hidden rows too and makes each one current for the routine, so the text functions
  // can be used inside it. The previous current row comes back at the end. The order is copied, so
  // the routine may change visibility or delete rows; a deleted one is skipped.
  const uint32_t garde = tableServices.Courante;
  bool r = false;
  const std::vector<uint32_t> ordre = tableServices.Ordre;
  for (uint32_t n : ordre) {
    if (tableServices.Supprimees[n]) continue;
    tableServices.Courante = n;
    r = routine(n);
    if (r) break;
  }
  tableServices.Courante = garde;
  return r;
}

// Ranks start at 1, as in RangDeLigneService, which does the reverse. A rank outside the list
// gives 0, which the other functions take as no row.
uint32_t LigneServiceDeRang(int32_t rang) {
  if (rang < 1 || rang > static_cast<int32_t>(tableServices.Visibles.size())) return 0;
  return tableServices.Visibles[static_cast<size_t>(rang - 1)];
}

int32_t RangDeLigneService(uint32_t numero) {
  return numero < tableServices.RangVisible.size() ? tableServices.RangVisible[numero] : 0;
}

bool AllerALigneService(uint32_t numero) {
  // A hidden row is accepted: being current does not depend on being shown. On failure the current
  // row stays where it was.
  if (numero == 0 || numero >= tableServices.Lignes.size() || tableServices.Supprimees[numero]) return false;
  tableServices.Courante = numero;
  return true;
}

uint32_t LigneServiceCourante() { return tableServices.Courante; }

const TypeLigneService* LigneService(uint32_t numero) {
  // The pointer leads into the table and lasts until the next computation or clearing.
  if (numero == 0 || numero >= tableServices.Lignes.size() || tableServices.Supprimees[numero]) return nullptr;
  return &LigneTS(numero);
}

std::vector<uint32_t> LignesServiceDuCours(uint32_t cours) {
  std::vector<uint32_t> v;
  PourLignesDuCours(cours, [&](uint32_t n) { v.push_back(n); });
  return v;
}

std::vector<uint32_t> EnfantsLigneService(uint32_t numero) {
  std::vector<uint32_t> v;
  // Direct children only, in display order and hidden ones included. Rows without a parent hold 0,
  // so the test on numero keeps them from being returned as the children of row 0.
  for (uint32_t n : tableServices.Ordre)
    if (LigneTS(n).Parent == numero && numero != 0) v.push_back(n);
  return v;
}

void FixerVisibiliteLigneService(uint32_t numero, bool visible) {
  if (numero == 0 || numero >= tableServices.Lignes.size() || tableServices.Supprimees[numero]) return;
  LigneTS(numero).Visible = visible;
  FiltrerVisibles();
}

void FixerVisibiliteLignesService(const std::vector<uint32_t>& numeros, bool visible) {
  // The flags are set first and the list is filtered once, instead of once per row as repeated
  // calls of the single version would do.
  for (uint32_t n : numeros)
    if (n != 0 && n < tableServices.Lignes.size() && !tableServices.Supprimees[n]) LigneTS(n).Visible = visible;
  FiltrerVisibles();
}

void DeployerServices(int32_t niveau) {
  // Overrides what was folded or unfolded row by row: with niveau 1, levels 0 and 1 are shown and
  // deeper rows hidden. DeploiementServices is not written, so the next computation starts again
  // from the stored unfolding.
  for (uint32_t n : tableServices.Ordre) LigneTS(n).Visible = niveau >= static_cast<int32_t>(LigneTS(n).Niveau);
  FiltrerVisibles();
}

const TotauxServicesType& TotauxServices() { return tableServices.Totaux; }
const std::vector<std::string>& NomsDureesParFamilleServices() { return tableServices.NomsDurees; }

std::string NomDureeFamille(const std::string& famille, const std::string& sousFamille) {
  std::string nom = famille + "/";
  // The family part is cut first, slash included, which leaves at least 16 bytes for the
  // sub-family. "Apprentissage scientifique" with "T1" becomes "Apprentissage T1", without its
  // slash. Columns are found again by this exact name, so callers should build it here.
  if (nom.size() > 14) nom.resize(14);
  nom += sousFamille;
  if (nom.size() > 30) nom.resize(30);
  return nom;
}

// --- Texts ----------------------------------------------------------------------------------------

std::string TexteSecondesService(int64_t secondes, const FormatDureeService& f) {
  return TCustomTime::SecondesEnTexte("", f.Centiemes, secondes, false, "", f.Groupes);
}

std::string TexteRessourceLigneService(int32_t colonne) {
  const TypeLigneService* l = Courante();
  if (l == nullptr || l->Niveau == kNiveauServiceSousFamille) return {};
  const uint8_t vue = tableServices.Vue;
  const bool matieres = ReglagesServices.ServicesColonneMatieres;
  // The column of the main resource and the level from which a column is a key of the rows.
  int32_t principale = 1;
  // Below this level a row sums several sets of other resources and has no single list to show. In
  // the subjects view the subject column pushes it one level down.
  uint32_t niveauAutres = 2;
  if (vue == kVueServicesMatieres) {
    principale = 2;
    niveauAutres = matieres ? 3 : 2;
  }
  const uint8_t genrePrincipal = ColonnesServices[vue][static_cast<size_t>(vue == kVueServicesMatieres ? 2 : 1)];
  if (colonne == principale) {
    // With the subject column, level 1 is the total of a subject over several resources, so the
    // cell stays empty rather than reading "without resource".
    if (vue == kVueServicesMatieres && matieres && l->Niveau < 2) return {};
    return l->NumeroRessource != 0 ? NomRessourceService(l->NumeroRessource) : TexteSansRessource(genrePrincipal);
  }
  if (l->Niveau < niveauAutres) return {};
  if (vue == kVueServicesSalles && colonne == 4)
    return l->Niveau == kNiveauServiceDetail ? JoindreNoms(l->NumerosQuatrieme, ColonnesServices[vue][4]) : std::string();
  const size_t pos = static_cast<size_t>(vue == kVueServicesMatieres ? 3 : std::min<int32_t>(colonne, 4));
  uint8_t genre = ColonnesServices[vue][pos];
  // When this position holds the subject, the other resources are shown in the column after it, so
  // that one's kind gives the wording for an empty list.
  if (genre == kColonneServiceMatiere) genre = ColonnesServices[vue][pos + 1 < 5 ? pos + 1 : pos];
  // Views 1 and 2: a level-2 row per subject shows its other resources only on detail rows.
  if (vue != kVueServicesMatieres && vue != kVueServicesSalles && l->Niveau == 2 && ColonnesServices[vue][2] == kColonneServiceMatiere)
    return {};
  return JoindreNoms(l->NumerosAutres, genre);
}

std::string TexteRubriqueLigneService() {
  const TypeLigneService* l = Courante();
  if (l == nullptr) return {};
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
  // Time actually placed, working days and counted holidays together; the duration of courses that
  // are not placed has its own text.
  const TypeLigneService* l = Courante();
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
  // On a total there is no single weighting to name, so totals keep showing the seconds even when
  // the detail is asked for.
  if (tableServices.Vue == kVueServicesEnseignants && DetailPonderation && l->Cours != 0)
    return ServicesTextesCours.LibellePonderation(l->Ponderation);
  return TexteSiNonNul(l->PartPonderation.Somme(), f);
}

std::string TexteApportLigneService(const FormatDureeService& f) {
  const TypeLigneService* l = Courante();
  // The contribution is a yearly value of the resource, so rows that carry both a resource and a
  // subject leave it blank instead of repeating it.
  if (l == nullptr || l->Apport == 0 || (l->Ressource != 0 && l->Matiere != 0)) return {};
  return " " + TexteSecondesService(l->Apport, f);
}

std::string TexteEcartLigneService(const FormatDureeService& f) {
  const TypeLigneService* l = Courante();
  if (l == nullptr || l->Cours != 0 || l->Matiere != 0) return {};
  // Positive when more is done than owed: 61200 seconds against 64800 show -3600. Course rows and
  // totals that carry a subject show nothing.
  return TexteSiNonNul(TotalLigne(*l) - l->Apport, f);
}

std::string TexteEcartPeriodeLigneService(const FormatDureeService& f) {
  const TypeLigneService* l = Courante();
  if (l == nullptr || l->Cours != 0 || l->Matiere != 0) return {};
  // The yearly value is reduced to the share of weeks in the period: 26 weeks out of 52 make 0.5,
  // so 64800 seconds become 32400. The result is rounded to a whole second before the comparison.
  const float part = static_cast<float>(TMethodesDomaine::NombreSemaines(SemainesPeriode)) / 52.0f;
  const int64_t du = static_cast<int64_t>(std::nearbyint(static_cast<double>(l->Apport) * static_cast<double>(part)));
  // Unlike the yearly gap, this sum leaves out the time on holidays.
  return TexteSiNonNul(l->PartPonderation.Somme() + l->NonPlaces.Somme() + l->JoursOuvres.Somme() - du, f);
}

std::string TexteDureeParNomLigneService(const std::string& nom, const FormatDureeService& f) {
  const TypeLigneService* l = Courante();
  if (l == nullptr) return {};
  // Looked up by name, not by position, so a column chosen before a recomputation is still found
  // if its order has changed. An unknown name gives an empty text.
  for (const auto& d : l->DureesParFamille)
    if (d.Nom == nom) return TexteSiPositif(d.Secondes, f);
  return {};
}

std::string TexteTotalParNomServices(const std::string& nom, const FormatDureeService& f) {
  for (const auto& d : tableServices.Totaux.DureesParFamille)
    if (d.Nom == nom) return TexteSiPositif(d.Secondes, f);
  return {};
}

std::string TextePartieLigneService() {
  const TypeLigneService* l = Courante();
  if (l == nullptr || l->NumeroRessource == 0 || TableRessources == nullptr) return {};
  const auto* r = static_cast<const TypeRessource*>(XiEnregistrement(TableRessources, l->NumeroRessource));
  if (r == nullptr || (r->Genre != kGenreTD && r->Genre != kGenreOption)) return {};
  return LibelleGroupeOuPartieDe(l->NumeroRessource, false, true, true);
}
