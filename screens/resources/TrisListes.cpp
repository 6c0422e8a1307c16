/*
 * Turns a chosen sort criterion into integer keys for the resource, subject and course lists, and
 * writes them into the records, whose list indexes then give the displayed order. A sort request
 * picks the pair of criteria in force, resets the shared context, computes a key from the record
 * under each table's cursor, and stores the results in deferred writes closed by one load end. The
 * key functions therefore need the context prepared first and a cursor placed by their caller, who
 * also saves and restores positions. Courses carry head keys besides their own, which hold the
 * fractions next to their whole course. The print orders compute the same keys in memory and write
 * no sort key.
 */
#include "screens/resources/TrisListes.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "courses/Cours.h"
#include "foundation/ChainesPartagees.h"
#include "courses/FractionsCours.h"
#include "courses/Matieres.h"
#include "courses/MemosCours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "courses/RequetesCours.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "data/tables/Calendriers.h"
#include "data/tables/Civilites.h"
#include "data/tables/CursusModules.h"
#include "data/tables/Familles.h"
#include "data/tables/LibellesRessources.h"
#include "data/tables/Partitions.h"
#include "data/tables/Ponderations.h"
#include "data/tables/RegroupementsCours.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/RelationsRessourcesMatieres.h"
#include "data/tables/Ressources.h"
#include "data/tables/RessourcesAMettreAJour.h"
#include "data/tables/Sites.h"
#include "data/tables/SousFamilles.h"
#include "data/tables/Statuts.h"
#include "data/tables/TexteCourt.h"
#include "data/tables/TextesRessources.h"
#include "data/tables/TypologiesCours.h"
#include "data/tables/UsedSites.h"
#include "data/base/GlobalesBase.h"
#include "data/tables/VisibilitesRessources.h"
#include "foundation/Xi.h"
#include "network/users/BaseUtilisateurs.h"
#include "platform/core/Collation.h"
#include "accounting/ServiceCFA.h"
#include "screens/resources/ColonnesCFA.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

// Each hook is tested before it is called, so a sort still runs with none of them set: no wait
// display, no occupancy rate, no selection kept.
ServicesTrisListes ServicesTris;
// Chooses the subject index that course criterion 12 ranks by: code then label when true, label
// then code when false.
bool MatieresAvecCodeDansLesCours = false;
// A non-zero value means a sort is due: TrierCours returns at once when the counter it is given is
// 0, and sets it to 0 once done.
uint8_t AttenteTriCours = 6;
uint8_t AttenteTriEleves = 0;

namespace {

// ---- Criteria --------------------------------------------------------------------------------------

struct DescriptionCritere {
  // Both bounds are included; a stored value outside them is replaced by the default of its level.
  int32_t Minimum, Maximum;
  uint8_t Defaut[2];
  // Where both offsets are equal, the two levels share one stored field: for teachers, setting
  // level 0 or level 1 writes the same place, 204. Courses (196, 200) and students (236, 240) keep
  // two separate fields.
  int32_t OffsetEcran[2];     // header offsets of the screen criteria
  int32_t IndiceImpression[2];  // bytes of the print block
};

// Teachers 1..63, groups 1..8, diplomas 1..20, rooms 1..11, subjects 1..12, courses 0..25,
// students 1..13.
constexpr DescriptionCritere kCriteresTris[] = {
    {1, 63, {3, 3}, {204, 204}, {1, 1}},  {1, 8, {2, 2}, {224, 224}, {2, 2}},   {1, 20, {2, 2}, {208, 208}, {3, 3}},
    {1, 11, {2, 2}, {212, 212}, {6, 6}},  {1, 12, {3, 3}, {216, 216}, {0, 0}},  {0, 25, {6, 13}, {196, 200}, {7, 8}},
    {1, 13, {1, 2}, {236, 240}, {4, 5}},
};

// The enumerator's value is the row index, so the rows of kCriteresTris must stay in the order of
// GenreTri; the same holds for criteresCourants and trisEnAttente.
const DescriptionCritere& Description(GenreTri g) { return kCriteresTris[static_cast<int>(g)]; }
// Level 1 is the second criterion; any other number, negative or above 1, means the first, so the
// two-element arrays cannot be overrun.
int32_t Niveau(int32_t n) { return n == 1 ? 1 : 0; }

// The free-room results' criterion and its header offset in the user configuration.
constexpr int32_t kOffsetCritereSallesLibres = 220;
uint8_t critereSallesLibres = 5;
// Keeps 1 to 5 and turns anything else, such as 0 or 9, into 2. The start value 5 lasts until a
// configuration is read or a criterion is set.
uint8_t ValiderCritereSallesLibres(int32_t v) { return v >= 1 && v <= 5 ? static_cast<uint8_t>(v) : 2; }

// The pair each kind sorts by now, one row per GenreTri value. ChoisirCourant changes it; the
// print orders save their row and put it back. InitialiserModuleTrisListes repeats these values,
// so a change here must be made there too.
std::array<std::array<uint8_t, 2>, 7> criteresCourants{{{3, 3}, {2, 2}, {2, 2}, {2, 2}, {3, 3}, {6, 13}, {1, 2}}};
// Room for the first five kinds, teachers to subjects. Courses and students have no flag here,
// hence the index test in TriEnAttente.
std::array<bool, 5> trisEnAttente{};

// Every criterion read from or written to a configuration passes here, so the key functions get a
// number within the kind's range: for rooms, 12 becomes 2.
uint8_t Valider(GenreTri g, int32_t v, int32_t niveau) {
  return CritereTriValide(g, v) ? static_cast<uint8_t>(v) : Description(g).Defaut[Niveau(niveau)];
}

// ---- What a sort pass shares ----------------------------------------------------------------------

struct ContexteTri {
  // Also the multiplier that puts a name rank behind a main value: ranks go from 1 to N, so v x N
  // + rank never overlaps the range of v + 1.
  int64_t N = 0;        // resources
  int64_t M = 16384;    // the room and owner rules' factor
  // Duplicates are kept, and empty labels are left out.
  std::vector<std::string> libelles;  // long labels of the pass's kind, sorted without case
  // Separate from the vector's size, so that a kind without labels is not read again for each
  // resource.
  bool libellesCharges = false;
  std::map<std::string, int64_t> proprietaires;  // user code -> 10 x rank in the code index
  bool proprietairesCharges = false;
  std::vector<int32_t> rangsModifiant;  // course record number -> rank by last modifier, in a full pass
  bool rangsModifiantCharges = false;
  // In a full pass: for each course record number and each resource kind below 8, the smallest name
  // rank among its links of that kind meeting the considered weeks (0 when none).
  std::vector<int32_t> rangsParGenre;
  bool rangsParGenreCharges = false;
  // Resource record number -> rank in the name index, read in one walk of it by a pass that asks
  // for many of them and changes no resource (empty otherwise: each rank is looked up).
  std::vector<int32_t> rangsNoms;
};
// One instance serves the whole module, and preparing it drops every cache. That is why
// CalculerClesTriCoursCourant leaves it alone while a full course pass is running.
ContexteTri contexte;
// A full course sort is running: the courses are written deferred as their keys are made.
bool passeComplete = false;

// Must run before any key is computed, since the caches would otherwise describe the tables as an
// earlier pass found them. M stays above every name rank: 300 resources give 16384, 20000 give
// 20001.
void PreparerContexte() {
  contexte = {};
  contexte.N = TableRessources != nullptr ? XiNombre(TableRessources) : 0;
  contexte.M = contexte.N >= 16384 ? contexte.N + 1 : 16384;
}

// Returns 0 when there is no table, no record number or no rank; the callers read 0 as "no value"
// and choose where such a row goes.
int64_t RangTri(const void* table, int32_t index, uint32_t numero) {
  if (table == nullptr || numero == 0) return 0;
  return XiRangDuNumero(table, numero, index);
}

std::string TexteTri(const uint8_t* champ, int32_t n) { return texte_court::Lire(champ, n); }

// The sort of the labels and the search among them must use this same order, or the binary search
// would miss labels that are present.
bool InferieurSansCasse(const std::string& a, const std::string& b) {
  return platform::ComparerTexteSansCasse(a, b) < 0;
}

// The position of a long label among the kind's labels (1-based), the count + 1 when absent.
int64_t PositionLibelle(TypeLibelleRessource* table, const std::string& libelle) {
  // The flag is raised before the walk, so a null table is tried once per pass.
  if (!contexte.libellesCharges) {
    contexte.libellesCharges = true;
    if (table != nullptr) {
      // The walk moves the label table's cursor, which the caller may be using.
      XiSauverPosition(table);
      for (bool ok = XiPremier(table, 0); ok; ok = XiSuivant(table, 0)) {
        const std::string l = TexteTri(table->Libelle, kLongueurLibelleRessource);
        if (!l.empty()) contexte.libelles.push_back(l);
      }
      XiRestaurerPosition(table);
      std::sort(contexte.libelles.begin(), contexte.libelles.end(), InferieurSansCasse);
    }
  }
  const int64_t apres = static_cast<int64_t>(contexte.libelles.size()) + 1;
  if (libelle.empty()) return apres;
  // Equal labels share the position of the first of them: with A, B, b and C, both B and b give 2,
  // C gives 4 and an unknown label gives 5.
  const auto it = std::lower_bound(contexte.libelles.begin(), contexte.libelles.end(), libelle, InferieurSansCasse);
  if (it == contexte.libelles.end() || platform::ComparerTexteSansCasse(*it, libelle) != 0) return apres;
  return (it - contexte.libelles.begin()) + 1;
}

// 10 x the rank of the owner's code among the users (code index); 0 without owner or user.
int64_t CleProprietaire(const uint8_t* proprietaire) {
  // The factor 10 leaves room for a small addition inside one owner's range: rooms and courses add
  // 1 for a protected record, so an owner of rank 3 gives 30 or 31, still below 40.
  const std::string code = TexteTri(proprietaire, kLongueurProprietaire);
  if (code.empty() || reseau::TableUtilisateurs == nullptr) return 0;
  // The user codes are read in one walk per pass; each later resource or course costs one map
  // lookup.
  if (!contexte.proprietairesCharges) {
    contexte.proprietairesCharges = true;
    XiSauverPosition(reseau::TableUtilisateurs);
    int64_t rang = 0;
    for (bool ok = XiPremier(reseau::TableUtilisateurs, reseau::kIndexUtilisateurCode); ok;
         ok = XiSuivant(reseau::TableUtilisateurs, reseau::kIndexUtilisateurCode)) {
      ++rang;
      const std::string c = TexteTri(reseau::TableUtilisateurs->Code, 3);
      // When two users carry the same code, the lower rank is kept.
      if (!contexte.proprietaires.contains(c)) contexte.proprietaires[c] = 10 * rang;
    }
    XiRestaurerPosition(reseau::TableUtilisateurs);
  }
  // A code that matches no user gives 0, the same key as no owner at all.
  const auto it = contexte.proprietaires.find(code);
  return it == contexte.proprietaires.end() ? 0 : it->second;
}

// The sub-family key of an element for an element kind of families: rank of its sub-family within
// the chosen family x N(T) + Rank(T, 1); `derniere` when it has none.
int64_t CleSousFamille(uint8_t genreFamille, uint32_t element, int64_t nombre, int64_t rangNom, int64_t derniere) {
  // Every missing step (a table, the family shown for the kind, the element's sub-family) leads to
  // `derniere`, which the caller sets so that such rows follow the others. With 100 elements, a
  // sub-family of rank 3 and a name rank of 7 give 307.
  if (TableFamilles == nullptr || TableSousFamilles == nullptr || TableRelationsFamilles == nullptr) return derniere;
  SauverPositionFamilles();
  uint32_t famille = 0;
  if (FamilleDeRang(RangsFamillesAffichees[genreFamille], genreFamille)) famille = XiNumeroCourant(TableFamilles);
  RestaurerPositionFamilles();
  if (famille == 0) return derniere;
  const uint32_t sousFamille = SousFamilleDeLElement(famille, element);
  if (sousFamille == 0) return derniere;
  // Reading the sub-family's rank needs the cursor on it, so the position is saved around the
  // move.
  SauverPositionSousFamilles();
  int64_t rang = 0;
  if (XiAllerA(TableSousFamilles, sousFamille)) rang = RangSousFamilleDansFamille();
  RestaurerPositionSousFamilles();
  return rang * nombre + rangNom;
}

// The resource's visibility flag (1 visible); 0 without entry.
int64_t Visibilite(uint32_t ressource) {
  if (TableVisibilites == nullptr) return 0;
  return AllerAVisibiliteRessource(ressource) ? TableVisibilites->Visible : 0;
}

// A 0 in the cached ranks means "not in the walk", not "first", and falls back to the index
// lookup; the cache is empty outside a print order with many rows.
int64_t RangNom(uint32_t r) {
  if (r != 0 && r < contexte.rangsNoms.size() && contexte.rangsNoms[r] != 0) return contexte.rangsNoms[r];
  return RangTri(TableRessources, kIndexRessourceNomUnique, r);
}
int64_t RangCode(uint32_t r) { return RangTri(TableRessources, kIndexRessourceCode, r); }
// Reads the buffer of the resource table, so the resource being keyed must be the current record.
bool CodeVide() { return TableRessources->Code[0] == 0; }
bool IdentifiantVide() { return TableRessources->Identifiant[0] == 0; }
int64_t RangIdentifiant(uint32_t r) { return RangTri(TableRessources, kIndexRessourceGenreIdentifiant, r); }
// v then name.
int64_t PuisNom(int64_t v, uint32_t r) { return v * contexte.N + RangNom(r); }
// The room and owner rule.
int64_t PuisNomM(int64_t v, uint32_t r) { return v * contexte.M + RangNom(r); }

// The smallest rank in the subjects' index 1 among a teacher's subjects; last when none.
int64_t PlusPetiteMatiere(uint32_t enseignant) {
  if (TableRelationsRessourcesMatieres == nullptr || TableMatieres == nullptr) return kCleTriDerniere;
  int64_t plusPetit = kCleTriDerniere;
  XiSauverPosition(TableRelationsRessourcesMatieres);
  // Walks every teacher-subject link for each teacher, so this criterion costs the number of
  // teachers times the number of links.
  for (bool ok = XiPremier(TableRelationsRessourcesMatieres, 0); ok; ok = XiSuivant(TableRelationsRessourcesMatieres, 0)) {
    if (TableRelationsRessourcesMatieres->Ressource != enseignant) continue;
    const int64_t r = RangTri(TableMatieres, kIndexMatiereLibelleCode, TableRelationsRessourcesMatieres->Matiere);
    // A link to a subject without a rank gives 0 and must not win the minimum.
    if (r > 0) plusPetit = std::min(plusPetit, r);
  }
  XiRestaurerPosition(TableRelationsRessourcesMatieres);
  return plusPetit;
}

// The apprenticeship-centre values of the current teacher by criterion, from the hour accounting
// computed for it; 0 for a criterion it has no value for.
int64_t ValeurHeuresEnseignant(uint8_t critere) {
  // Reads the accounting state left by the last computed service, so CalculerServiceEnseignantCFA
  // must have run for this teacher first; CleDeLaRessource does it for the criteria 17 to 43 and
  // 56 to 59.
  if (critere < 17 || critere > 59) return 0;
  // Weeks are numbered from 1 in the domain but stored from 0, hence the s - 1; weeks outside the
  // period are left out of the sum.
  const auto somme = [](const SemainesCFA& semaines, const TypeDomaineHebdomadaire& periode) {
    int64_t total = 0;
    for (int s = kPremiereSemaineDomaine; s <= kDerniereSemaineDomaine; ++s)
      if (periode.Contient(s)) total += semaines[static_cast<size_t>(s - 1)];
    return total;
  };
  const int32_t restant = ParametresCFA.VolumeRestant;
  switch (critere) {
    case 17: return T1EnseignantCFA(true);
    case 18: return T2EnseignantCFA(true);
    case 19: return T3MinimumCFA();
    case 20: return T3EnseignantCFA(true);
    case 21: return TotalT3RetenuCFA();
    case 22: return TotalA1CFA();
    case 23: return TotalServiceCFA();
    case 24: return ResteT1CFA();
    case 25: return ResteT3CFA();
    case 26: return TempsNonUtiliseRealiseCFA();
    case 27: return HeuresSupSemainesCFA(kDomaineComplet);
    case 28: return HeuresSupAnneeCFA();
    case 29: return HeuresA2SemainesCFA(kDomaineComplet);
    case 30: return HeuresComplementairesCFA();
    case 31: return T1RealiseCFA();
    case 32: return T2ConventionnelRealiseCFA();
    case 33: return T3RealiseCFA();
    case 34: return A1RealiseCFA();
    case 35: return Total1RealiseCFA();
    case 36: return A2RealiseCFA();
    case 37: return EcartT2RealiseCFA();
    case 38: return VolumeRestantT1CFA(restant);
    case 39: return VolumeRestantT2CFA(restant);
    case 40: return VolumeRestantT3CFA(restant);
    case 41: return VolumeRestantA1CFA(restant);
    case 42:
      // The first term is widened so that the four volumes are added in 64 bits.
      return int64_t{VolumeRestantT1CFA(restant)} + VolumeRestantT2CFA(restant) + VolumeRestantT3CFA(restant) +
             VolumeRestantA1CFA(restant);
    case 43: return VolumeRestantA2CFA(restant);
    case 56: return somme(ServiceCFA.T1, ServiceCFA.Periode);
    case 57: return somme(ServiceCFA.T2Conv, ServiceCFA.Periode);
    case 58: return somme(ServiceCFA.T2Reel, ServiceCFA.Periode);
    case 59: return somme(ServiceCFA.T3, ServiceCFA.Periode);
    default: return 0;
  }
}

// ---- Storing the keys -----------------------------------------------------------------------------

// The dense rank of each value of one column (stride 2, offset `colonne`).
void RangsDenses(std::vector<int64_t>& cles, size_t colonne) {
  // Keeps the order and the equalities of the column while making it small: 5, 9000000000, 5, -1
  // becomes 2, 3, 2, 1. The other column, at the odd or even places, is not touched.
  std::vector<int64_t> valeurs;
  for (size_t i = colonne; i < cles.size(); i += 2) valeurs.push_back(cles[i]);
  std::sort(valeurs.begin(), valeurs.end());
  valeurs.erase(std::unique(valeurs.begin(), valeurs.end()), valeurs.end());
  for (size_t i = colonne; i < cles.size(); i += 2)
    cles[i] = (std::lower_bound(valeurs.begin(), valeurs.end(), cles[i]) - valeurs.begin()) + 1;
}

bool Tient32(int64_t v) { return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max(); }

// Refreshes the shown list of a kind of data after a sort: its remembered selection selected again,
// then its row count when asked.
void RafraichirListe(shell::TypeGenreDonnees genre, bool rafraichir) {
  // The selection is made again even when the list is not on screen; the redraw is reserved for
  // the kind being shown.
  auto& e = shell::ZoneDonnees.Emplacements[genre];
  if (e.Descripteur.SelectionnerEnsemble) e.Descripteur.SelectionnerEnsemble(e.SelectionARestaurer);
  if (rafraichir && shell::ZoneDonnees.GenreCourant == genre && e.Descripteur.Rafraichir) e.Descripteur.Rafraichir(true);
}

// The callers refresh their lists and clear their pending flag right after this call, so a wait
// service put in ServicesTris must have finished the work when it returns.
void Executer(bool avecAttente, const char* cle, const std::function<void()>& travail) {
  if (avecAttente && ServicesTris.ExecuterAvecAttente)
    ServicesTris.ExecuterAvecAttente(cle, travail);
  else
    travail();
}

// 0 takes the screen criteria and 1 the print criteria. Any other value, such as the 2 of
// TrierListesRessources, keeps the pair in force.
void ChoisirCourant(GenreTri g, uint8_t quel) {
  auto& c = criteresCourants[static_cast<int>(g)];
  for (int32_t n = 0; n < 2; ++n) {
    if (quel == 0) c[n] = CritereTriEcran(g, n);
    if (quel == 1) c[n] = CritereTriImpression(g, n);
  }
}

// ---- Resource rows --------------------------------------------------------------------------------

using CleDeRessource = int64_t (*)(uint8_t critere);

// The keys of one relation row; the resource table is moved and restored by the caller.
struct ClesLigne {
  int64_t Cle1 = 0, Cle2 = 0;
};

// Leaves the resource cursor on the resource, since the key functions read the current record;
// whoever calls it in a loop saves and restores the position. A record number that leads nowhere
// gives the last key.
int64_t CleDeLaRessource(uint32_t ressource, GenreTri g, uint8_t critere) {
  if (!XiAllerA(TableRessources, ressource)) return kCleTriDerniere;
  // The occupancy criteria read totals a change may have left stale: the resource's are computed
  // again first, as when its row is drawn.
  if (MiseAJourRessources != nullptr) MettreAJourRessourceCourante(MiseAJourRessources);
  switch (g) {
    case GenreTri::Enseignants:
      // The hour accounting's criteria read the teacher's service, computed for it first.
      if ((critere >= 17 && critere <= 43) || (critere >= 56 && critere <= 59))
        CalculerServiceEnseignantCFA(false);
      return CleTriEnseignant(critere);
    case GenreTri::Groupes: return CleTriGroupe(critere);
    case GenreTri::Diplomes: return CleTriDiplome(critere);
    case GenreTri::Salles: return CleTriSalle(critere);
    default: return 0;
  }
}

// Key 2 of a diploma row, from its second resource.
int64_t Cle2Diplome(uint32_t seconde) {
  // Puts undivided members first, then parts by partition, then options. With 200 resources and 15
  // partitions, a code rank of 40 gives 40 without a partition, 640 in the partition of rank 3 and
  // 3240 for an option (16 x 200 + 40).
  if (!XiAllerA(TableRessources, seconde)) return 0;
  const int64_t code = RangCode(seconde);
  if (TableRessources->NumeroPartition == 0) return code;
  if (TableRessources->Genre == kGenreOption || TablePartitions == nullptr)
    return (int64_t{TablePartitions != nullptr ? XiNombre(TablePartitions) : 0} + 1) * contexte.N + code;
  return RangTri(TablePartitions, kIndexPartitionClasseNom, TableRessources->NumeroPartition) * contexte.N + code;
}

ClesLigne ClesRelation(GenreTri g, uint8_t critere, const TypeRelationRessources& relation) {
  const uint32_t premiere = relation.Premiere;
  const uint32_t seconde = relation.Seconde;
  ClesLigne cles;
  switch (g) {
    case GenreTri::Salles: {
      // A room inside a room group takes the group's key as key 1, so the members follow their
      // group whatever their own value; their own key then orders them within it.
      const uint32_t groupe = GroupeDeSallesDe(seconde);
      if (groupe != 0 && groupe != seconde) {
        cles.Cle1 = CleDeLaRessource(groupe, g, critere);
        cles.Cle2 = CleDeLaRessource(seconde, g, critere);
      } else {
        cles.Cle1 = CleDeLaRessource(seconde, g, critere);
        // The group's own row, or a room outside any group, gets the lowest key 2 and so comes
        // before the members sharing key 1.
        cles.Cle2 = kCleTriPremiere;
      }
      break;
    }
    case GenreTri::Diplomes: {
      // Criteria 13 and 15 leave key 1 as the previous sort set it.
      cles.Cle1 = critere == 13 || critere == 15 ? relation.CleGroupe : CleDeLaRessource(premiere, g, critere);
      cles.Cle2 = Cle2Diplome(seconde);
      break;
    }
    default:
      cles.Cle1 = CleDeLaRessource(premiere, g, critere);
      // Rows of the same teacher or group follow the name of their second resource.
      cles.Cle2 = RangNom(seconde);
      break;
  }
  return cles;
}

// The callers pass one of the four resource kinds; any other value would be treated as rooms.
TypeGenreRessource GenreRessourceDuTri(GenreTri g) {
  switch (g) {
    case GenreTri::Enseignants: return kGenreEnseignant;
    case GenreTri::Groupes: return kGenreGroupe;
    case GenreTri::Diplomes: return kGenreClasse;
    default: return kGenreSalle;
  }
}

shell::TypeGenreDonnees GenreDonneesDuTri(GenreTri g) {
  switch (g) {
    case GenreTri::Enseignants: return shell::kGenreEnseignants;
    case GenreTri::Groupes: return shell::kGenreRegroupements;
    case GenreTri::Diplomes: return shell::kGenreDiplomes;
    case GenreTri::Salles: return shell::kGenreSalles;
    default: return shell::kGenreMatieres;
  }
}

// Computes and writes the keys of every row of a resource list.
void CalculerClesRelations(GenreTri g) {
  if (TableRessources == nullptr || TableRelationsRessources == nullptr) return;
  PreparerContexte();
  const uint8_t critere = CritereTriCourant(g);
  const TypeGenreRessource genre = GenreRessourceDuTri(g);
  SauverPositionRessources();
  SauverPositionRelationsRessources();
  // The rows are listed, then keyed, then written, in three separate loops: whether a column can
  // be stored as it is or must become dense ranks depends on all its values, so nothing can be
  // written before the last key is known.
  std::vector<uint32_t> lignes;
  for (bool ok = XiPremier(TableRelationsRessources, 0); ok; ok = XiSuivant(TableRelationsRessources, 0))
    if (TableRelationsRessources->GenrePremiere == genre) lignes.push_back(XiNumeroCourant(TableRelationsRessources));
  // Two entries per row, key 1 at 2i and key 2 at 2i + 1, the layout ComprimerClesTri expects.
  std::vector<int64_t> cles;
  cles.reserve(lignes.size() * 2);
  for (uint32_t n : lignes) {
    XiAllerA(TableRelationsRessources, n);
    const ClesLigne c = ClesRelation(g, critere, *TableRelationsRessources);
    cles.push_back(c.Cle1);
    cles.push_back(c.Cle2);
  }
  ComprimerClesTri(cles);
  for (size_t i = 0; i < lignes.size(); ++i) {
    if (!XiAllerA(TableRelationsRessources, lignes[i])) continue;
    TableRelationsRessources->CleGroupe = static_cast<int32_t>(cles[2 * i]);
    TableRelationsRessources->CleMembre = static_cast<int32_t>(cles[2 * i + 1]);
    // The rows are written deferred, then the series is closed once by XiFinChargement; leaving
    // that call out would leave the writes pending.
    XiModifierDiffere(TableRelationsRessources);
  }
  XiFinChargement(TableRelationsRessources);
  RestaurerPositionRelationsRessources();
  RestaurerPositionRessources();
}

// The kind counts as waiting from before the computation until its selection has been made again.
// The redraw comes last, once the flag is cleared, so that code it runs does not find the sort
// still due.
void TrierRessources(GenreTri g, uint8_t quel, bool avecAttente, bool rafraichir) {
  ChoisirCourant(g, quel);
  trisEnAttente[static_cast<int>(g)] = true;
  Executer(avecAttente, "SupTriTriEnCours", [g] { CalculerClesRelations(g); });
  RafraichirListe(GenreDonneesDuTri(g), false);
  trisEnAttente[static_cast<int>(g)] = false;
  if (rafraichir) RafraichirListe(GenreDonneesDuTri(g), true);
}

// ---- Courses --------------------------------------------------------------------------------------

// State order of an unplaced course: 0 -> 0, 1 -> 1, 2 -> 3, 3 -> 4, 4 -> 5, 5 -> 2.
int64_t OrdreEtat(uint8_t etat) {
  static constexpr int64_t kOrdre[6] = {0, 1, 3, 4, 5, 2};
  // The orders 0 to 5 stay under 6, the key of a course placed at place 0, so unplaced courses
  // come before placed ones in the criteria that use Place + 6. A state from 6 on is returned
  // unchanged.
  return etat < 6 ? kOrdre[etat] : etat;
}

int32_t NombreEnTable(const void* t) { return t != nullptr ? XiNombre(t) : 0; }

// The rank rule of typology, subject, weighting and memo: rank + N(table) (last without value) when
// the fractions agree, the rank alone (N(table) without value) when they differ.
int64_t CleRangValeur(const void* table, int32_t index, uint32_t valeur, bool identiques) {
  // With 40 typologies and a value of rank 5, differing fractions give 5 and agreeing ones 45;
  // without a value the keys are 40 and the last key. Courses whose fractions differ thus come
  // before all the others.
  const int64_t n = NombreEnTable(table);
  const int64_t rang = valeur != 0 ? RangTri(table, index, valeur) : 0;
  if (identiques) return rang > 0 ? rang + n : kCleTriDerniere;
  return rang > 0 ? rang : n;
}

struct MinimumFractions {
  // Must start above any value the walk can bring; the callbacks lower it fraction by fraction.
  int64_t valeur;
  // Tells whether a fraction was counted, so that the start value is not taken for a result.
  bool trouve;
};

// Called with the fraction as the current course; `d` is the caller's MinimumFractions. Fractions
// that are not placed are passed over.
bool MinimumPlaceFraction(void* d) {
  auto* m = static_cast<MinimumFractions*>(d);
  if (EtatPlace(TableCours->Etat)) {
    m->valeur = std::min<int64_t>(m->valeur, int64_t{TableCours->Place} + 6);
    m->trouve = true;
  }
  return false;
}

bool MinimumEtatFraction(void* d) {
  auto* m = static_cast<MinimumFractions*>(d);
  m->valeur = std::min(m->valeur, OrdreEtat(TableCours->Etat));
  m->trouve = true;
  return false;
}

// Kinds 0 to 7, one bit each in the 8-bit masks given to PlusPetitRangDesRessources.
constexpr int32_t kGenresRangs = 8;

// A full pass reads every link once, in the links' course index, instead of searching each course's
// links: the sort does not change a link, a resource or the considered weeks meanwhile. Each
// resource's name rank is read once.
void ChargerRangsParGenre() {
  contexte.rangsParGenreCharges = true;
  // One more than the highest record number, so that a course number is used directly as an index;
  // the cells lie at course x 8 + kind, e.g. 103 for course 12 and kind 7.
  const auto cours = static_cast<size_t>(XiPlusHautNumero(TableCours)) + 1;
  contexte.rangsParGenre.assign(cours * kGenresRangs, 0);
  // -1 marks a rank not read yet, which 0 could not do, since 0 is what a resource without a rank
  // gives.
  std::vector<int32_t> rangs(static_cast<size_t>(XiPlusHautNumero(TableRessources)) + 1, -1);
  XiSauverPosition(TableRelationsCours);
  for (bool ok = XiPremier(TableRelationsCours, kIndexRelationCoursGenre); ok;
       ok = XiSuivant(TableRelationsCours, kIndexRelationCoursGenre)) {
    const TypeRelationCours& lien = *TableRelationsCours;
    // Links without a course, beyond the table's bounds, of a kind from 8 on, or sharing no week
    // with the considered ones leave no trace.
    if (lien.Cours == 0 || lien.Cours >= cours || lien.Genre >= kGenresRangs || (lien.Semaines & SemainesConsiderees).EstVide())
      continue;
    int32_t r = 0;
    if (lien.Ressource < rangs.size()) {
      int32_t& lu = rangs[lien.Ressource];
      if (lu < 0) lu = static_cast<int32_t>(std::max<int64_t>(0, RangNom(lien.Ressource)));
      r = lu;
    } else {
      // A resource number above the highest one has no cell in the cache, so its rank is looked up
      // at each link.
      r = static_cast<int32_t>(std::max<int64_t>(0, RangNom(lien.Ressource)));
    }
    if (r <= 0) continue;
    int32_t& plusPetit = contexte.rangsParGenre[lien.Cours * kGenresRangs + lien.Genre];
    // 0 means that nothing was found yet, so it must be replaced rather than compared.
    if (plusPetit == 0 || r < plusPetit) plusPetit = r;
  }
  XiRestaurerPosition(TableRelationsCours);
}

// The smallest name rank among the course's resources of the kinds whose links meet the period:
// the course's links are read straight from the links' course index (course, kind, resource).
int64_t PlusPetitRangDesRessources(uint8_t genres) {
  // 32767 stands for "no such resource" throughout; criterion 14 tests it to try the next kind, so
  // the value must stay the same in every return.
  if (TableRelationsCours == nullptr || TableRessources == nullptr || TableCours == nullptr) return 32767;
  const uint32_t cours = XiNumeroCourant(TableCours);
  // During a full pass the answer is read from at most eight cells; outside one, the links of this
  // course alone are searched, which costs less than reading the whole table.
  if (passeComplete) {
    if (!contexte.rangsParGenreCharges) ChargerRangsParGenre();
    const size_t debut = static_cast<size_t>(cours) * kGenresRangs;
    if (debut >= contexte.rangsParGenre.size()) return 32767;
    int32_t plusPetit = 0;
    for (int32_t g = 0; g < kGenresRangs; ++g) {
      const int32_t r = contexte.rangsParGenre[debut + static_cast<size_t>(g)];
      if ((genres & (1u << g)) != 0 && r > 0 && (plusPetit == 0 || r < plusPetit)) plusPetit = r;
    }
    return plusPetit == 0 ? 32767 : plusPetit;
  }
  int64_t plusPetit = std::numeric_limits<int64_t>::max();
  XiSauverPosition(TableRelationsCours);
  // With the rest of the key at zero, the search aims at the first link of the course, because
  // kinds and resources follow the course in the index.
  std::memset(TableRelationsCours, 0, sizeof *TableRelationsCours);
  TableRelationsCours->Cours = cours;
  const int32_t rang = XiChercher(TableRelationsCours, kIndexRelationCoursGenre) > 0
                           ? XiRang(TableRelationsCours, kIndexRelationCoursGenre)
                           : 0;
  // The index groups the links by course, so the first link of another course ends the walk.
  for (bool ok = rang > 0; ok && TableRelationsCours->Cours == cours; ok = XiSuivant(TableRelationsCours, kIndexRelationCoursGenre)) {
    const TypeRelationCours& lien = *TableRelationsCours;
    // The kind is tested against 8 before the shift, which would otherwise look for a bit the mask
    // does not have.
    if (lien.Genre >= 8 || (genres & (1u << lien.Genre)) == 0 || (lien.Semaines & SemainesConsiderees).EstVide()) continue;
    const int64_t r = RangNom(lien.Ressource);
    if (r > 0) plusPetit = std::min(plusPetit, r);
  }
  XiRestaurerPosition(TableRelationsCours);
  return plusPetit == std::numeric_limits<int64_t>::max() ? 32767 : plusPetit;
}

int32_t PremiereSemaine(const TypeDomaineHebdomadaire& d) {
  // Gives 0 for an empty domain, so that in criterion 5 a course without a placed week in the
  // period comes before week 1.
  for (int s = kPremiereSemaineDomaine; s <= kDerniereSemaineDomaine; ++s)
    if (d.Contient(s)) return s;
  return 0;
}

// The course's rank by last modifier. A full sort writes the courses deferred as it goes, and a rank
// read amid pending writes costs a pass over the index: the ranks are read once, before the first
// write, which the keys do not move.
int64_t RangModifiant(uint32_t cours) {
  // Outside a full pass nothing is pending in the index, and one direct lookup is enough.
  if (!passeComplete) return RangTri(TableCours, kIndexCoursUtilisateur, cours);
  if (!contexte.rangsModifiantCharges) {
    contexte.rangsModifiantCharges = true;
    // Indexed by record number; 0 remains for a number the walk does not meet.
    contexte.rangsModifiant.assign(static_cast<size_t>(XiPlusHautNumero(TableCours)) + 1, 0);
    XiSauverPosition(TableCours);
    int32_t rang = 0;
    for (bool ok = XiPremier(TableCours, kIndexCoursUtilisateur); ok; ok = XiSuivant(TableCours, kIndexCoursUtilisateur))
      contexte.rangsModifiant[XiNumeroCourant(TableCours)] = ++rang;
    XiRestaurerPosition(TableCours);
  }
  return cours < contexte.rangsModifiant.size() ? contexte.rangsModifiant[cours] : 0;
}

// 34700.0 is 1 January 1995.
constexpr double kDateReferenceTri = 34700.0;

int64_t CleSiteCours() {
  // With 4 sites: a course's own site of rank 2 gives 20, the same site deduced from its rooms 21,
  // one unranked site 50, several sites 60 and no site 70. Unless the fractions of a whole course
  // differ in site, 70 is added (20 becomes 90), so the differing ones all come first.
  TSites& sites = SitesDeLaBase();
  const int64_t n = sites.NombreSites();
  int64_t cle;
  const uint32_t site = TableCours->Site;
  if (site != 0 && sites.RangDuSite(site) > 0) {
    cle = int64_t{sites.RangDuSite(site)} * 10;
  } else {
    // The sites the course's rooms use over the period.
    uint32_t unique = 0;
    // The set must be initialised before SitesDuCoursCourant fills it and released after its count
    // has been read.
    EnsembleCardinaux utilises;
    EnsembleInitialiser(utilises);
    const bool unSeul = SitesDuCoursCourant(unique, &utilises, SemainesConsiderees);
    if (utilises.Nombre == 0)
      cle = (n + 3) * 10;
    else if (unSeul && unique != 0 && sites.RangDuSite(unique) > 0)
      cle = int64_t{sites.RangDuSite(unique)} * 10 + 1;
    else
      cle = (utilises.Nombre > 1 ? n + 2 : n + 1) * 10;
    EnsembleLiberer(utilises);
  }
  // Simple courses and fractions have nothing to compare and count as agreeing.
  const bool differe = TableCours->Genre == kGenreCoursEntier && !SiteIdentiqueCoursFils(SemainesConsiderees);
  if (!differe) cle += (n + 3) * 10;
  return cle;
}

}  // namespace

// ---- Criteria --------------------------------------------------------------------------------------

bool CritereTriValide(GenreTri genre, int32_t critere) {
  const DescriptionCritere& d = Description(genre);
  return critere >= d.Minimum && critere <= d.Maximum;
}

uint8_t CritereTriParDefaut(GenreTri genre, int32_t niveau) { return Description(genre).Defaut[Niveau(niveau)]; }

// Read from the configuration at each call; a field holding a number outside the kind's range is
// read as the default and is not corrected in place.
uint8_t CritereTriEcran(GenreTri genre, int32_t niveau) {
  return Valider(genre, ChampEnteteConfiguration(Description(genre).OffsetEcran[Niveau(niveau)]), niveau);
}

uint8_t CritereTriImpression(GenreTri genre, int32_t niveau) {
  // The leading :: reaches the global function of the same name, which takes the index of a byte;
  // without it the name would find this function instead.
  return Valider(genre, ::CritereTriImpression(Description(genre).IndiceImpression[Niveau(niveau)]), niveau);
}

void FixerCritereTriEcran(GenreTri genre, uint8_t critere, int32_t niveau) {
  // An invalid criterion is stored as the level's default. For a kind whose two offsets are equal,
  // this also changes the other level.
  FixerChampEnteteConfiguration(Description(genre).OffsetEcran[Niveau(niveau)], Valider(genre, critere, niveau));
}

void FixerCritereTriImpression(GenreTri genre, uint8_t critere, int32_t niveau) {
  ::FixerCritereTriImpression(Description(genre).IndiceImpression[Niveau(niveau)], Valider(genre, critere, niveau));
}

uint8_t CritereTriCourant(GenreTri genre, int32_t niveau) {
  return Valider(genre, criteresCourants[static_cast<int>(genre)][Niveau(niveau)], niveau);
}

bool TriEnAttente(GenreTri genre) {
  const int i = static_cast<int>(genre);
  // Kinds without a flag, courses and students, answer false.
  return i < 5 && trisEnAttente[i];
}

void MarquerTrisRessourcesEnAttente() { trisEnAttente.fill(true); }

uint8_t CritereTriSallesLibres() { return critereSallesLibres; }

void FixerCritereTriSallesLibres(uint8_t critere) {
  // The value in memory and the stored one are changed together, so the next reading of the
  // configuration gives the same criterion.
  critereSallesLibres = ValiderCritereSallesLibres(critere);
  FixerChampEnteteConfiguration(kOffsetCritereSallesLibres, critereSallesLibres);
}

namespace {
// A user configuration was read: the resource kinds wait for their keys, and the free-room results
// take the criterion it stores.
void PrendreTrisConfiguration() {
  MarquerTrisRessourcesEnAttente();
  critereSallesLibres = ValiderCritereSallesLibres(ChampEnteteConfiguration(kOffsetCritereSallesLibres));
}
}  // namespace

// Looks at each column on its own: when all its keys fit in 32 bits they stay as they are, else
// the whole column becomes dense ranks (3 and 5000000000 give 1 and 2). Converting just the large
// keys would break the order, so it is the whole column or nothing.
void ComprimerClesTri(std::vector<int64_t>& cles) {
  for (size_t colonne = 0; colonne < 2; ++colonne) {
    bool tient = true;
    for (size_t i = colonne; i < cles.size() && tient; i += 2) tient = Tient32(cles[i]);
    if (!tient) RangsDenses(cles, colonne);
  }
}

// ---- Keys of the current record -------------------------------------------------------------------

int64_t CleTriEnseignant(uint8_t critere) {
  // Works on the current teacher with the context already prepared. The references read the
  // table's buffer directly, so the cursor must be on the teacher from start to end.
  const TypeRessource& r = *TableRessources;
  const uint32_t n = XiNumeroCourant(TableRessources);
  const TypeEnseignantRessource& e = r.Enseignant;
  switch (critere) {
    case 1: return e.Civilite != 0 && TableCivilites != nullptr && RangTri(TableCivilites, kIndexNomCivilite, e.Civilite) > 0
                       ? RangTri(TableCivilites, kIndexNomCivilite, e.Civilite)
                       : kCleTriDerniere;
    // Teachers with an empty code go after every coded one: among 50 resources, a code of rank 12
    // gives 12, an empty code of rank 3 gives 53.
    case 2: return RangCode(n) + (CodeVide() ? contexte.N : 0);
    case 3: return RangNom(n);
    case 4: return RangTri(TableRessources, kIndexRessourcePrenom, n);
    case 5: return RangTri(TableRessources, kIndexRessourceEmail, n);
    case 6: return 0;
    case 7: return e.NombreMois;
    case 8: return e.QuotiteMensuelle;
    case 9: return e.ModeCalculHS & 0x7F;
    // The top bit of the byte is left out of the order.
    case 10:
    case 13:
    case 14:
    case 47: {
      // The values the list shows: computed by the hour accounting while the centre's annual
      // recapitulation is shown, else those stored with the teacher.
      const bool calcule = ValeursCFACalculees();
      // The service must be computed for this teacher before the four values are read in computed
      // mode, or they would be those of the teacher handled before.
      if (calcule) CalculerServiceEnseignantCFA(false);
      return critere == 10   ? T1EnseignantCFA(calcule)
             : critere == 13 ? T2EnseignantCFA(calcule)
             : critere == 14 ? T3EnseignantCFA(calcule)
                             : ApportEnseignantCFA(calcule);
    }
    case 11: {
      const int64_t rang = e.Statut != 0 && TableStatuts != nullptr ? RangTri(TableStatuts, kIndexStatutNom, e.Statut) : 0;
      return rang > 0 ? rang : kCleTriDerniere;
    }
    // Multiplied by 100 before the decimals are cut, so that 1.25 and 1.5 stay apart as 125 and
    // 150.
    case 12: return e.Statut != 0 && TableStatuts != nullptr ? static_cast<int64_t>(CoefficientT2StatutNumero(e.Statut) * 100.0) : 0;
    case 15: return e.MaxT1Hebdo;
    case 16: return e.MaxT1Cycle;
    case 44: return CleSousFamille(1, n, contexte.N, RangNom(n), kCleTriDerniere);
    case 45: return r.MaxHeuresJour;
    case 46: return r.MaxHeuresHebdo;
    case 48: return r.Volume;
    // Widened before the subtraction, so the difference is formed in 64 bits.
    case 49: return int64_t{r.VolumeComplementaire} - r.Volume;
    case 50: return r.VolumeComplementaire;
    case 51: return EcartServiceCentiemes();
    case 52: {
      // The displayed rate is used when the hook exists and reports one; else the key falls back
      // to the stored volume.
      int32_t taux = 0;
      if (ServicesTris.TauxOccupationAffiche && ServicesTris.TauxOccupationAffiche(taux)) return taux;
      return r.VolumeComplementaire;
    }
    case 53: return NombreJoursPresence();
    case 54: return 0;
    case 55: return RangNom(n);
    case 60: return CleProprietaire(r.Proprietaire) * contexte.M + RangNom(n);
    case 61: return PlusPetiteMatiere(n);
    // Negated so that visible teachers (-1) come before hidden ones (0).
    case 62: return -Visibilite(n);
    case 63: return IdentifiantVide() ? kCleTriDerniere : RangIdentifiant(n);
    default: return ValeurHeuresEnseignant(critere);
  }
}

// Same preconditions as for teachers: current group, prepared context. A missing code, headcount
// or identifier sends the group to the end, and an unknown criterion gives equal keys, which
// leaves key 2 to decide.
int64_t CleTriGroupe(uint8_t critere) {
  const TypeRessource& r = *TableRessources;
  const uint32_t n = XiNumeroCourant(TableRessources);
  switch (critere) {
    case 1: return CodeVide() ? kCleTriDerniere : RangCode(n);
    case 2: return RangNom(n);
    case 3: return r.Volume;
    case 4: return r.EffectifSaisi == 0 ? kCleTriDerniere : r.EffectifSaisi;
    case 5: return r.EffectifCalcule == 0 ? kCleTriDerniere : r.EffectifCalcule;
    case 6: return CleProprietaire(r.Proprietaire) * contexte.M + RangNom(n);
    case 7: return -Visibilite(n);
    case 8: return IdentifiantVide() ? kCleTriDerniere : RangIdentifiant(n);
    default: return 0;
  }
}

// Most criteria go through PuisNom, so diplomas with the same value come in name order within the
// one 64-bit key.
int64_t CleTriDiplome(uint8_t critere) {
  const TypeRessource& r = *TableRessources;
  const uint32_t n = XiNumeroCourant(TableRessources);
  switch (critere) {
    // Codes give ranks up to N; an empty code gives N + the name rank, so the diplomas without a
    // code follow, in name order.
    case 1: return CodeVide() ? contexte.N + RangNom(n) : RangCode(n);
    case 2: return RangNom(n);
    case 3: {
      const int64_t rang = r.Classe.Cursus != 0 && TableCursus != nullptr ? RangTri(TableCursus, kIndexCursusLibelleCode, r.Classe.Cursus) : 0;
      // A missing or unranked value takes a rank just after the last one, count + 1, so these
      // diplomas close the list, in name order.
      return PuisNom(rang > 0 ? rang : NombreEnTable(TableCursus) + 1, n);
    }
    case 4: {
      // The fallback key of CleSousFamille uses the same formula as its normal result, with a rank
      // above the count of all sub-families, so it stays behind any real one.
      const int64_t sans = PuisNom(int64_t{NombreEnTable(TableSousFamilles)} + 1, n);
      return CleSousFamille(2, n, contexte.N, RangNom(n), sans);
    }
    case 5:
    case 6: return PuisNom(r.EffectifSaisi, n);
    case 7: return PuisNom(r.EffectifCalcule, n);
    case 8: return PuisNom(r.MaxHeuresJour, n);
    case 9: return PuisNom(r.MaxHeuresHebdo, n);
    case 10: return PuisNom(r.Volume, n);
    case 11: {
      int32_t taux = 0;
      if (ServicesTris.TauxOccupationAffiche && ServicesTris.TauxOccupationAffiche(taux)) return PuisNom(taux, n);
      return PuisNom(r.VolumeComplementaire, n);
    }
    case 12: return PuisNom(r.Classe.Calendrier != 0 && TableCalendriers != nullptr ? RangTri(TableCalendriers, kIndexNomCalendrier, r.Classe.Calendrier) : 0, n);
    case 14: return PuisNom(NombreJoursPresence(), n);
    case 16: return PuisNom(PositionLibelle(TableLibellesClasses, LibelleLongClasseDe(n)), n);
    case 17: return CleProprietaire(r.Proprietaire) * contexte.M + RangNom(n);
    case 18: return PuisNom(r.Classe.LiensSelonEleves, n);
    case 19: return PuisNom(Visibilite(n), n);
    case 20: return IdentifiantVide() ? kCleTriDerniere : RangIdentifiant(n);
    // A criterion with no case of its own gives plain name order.
    default: return PuisNom(0, n);
  }
}

int64_t CleTriSalle(uint8_t critere) {
  const TypeRessource& r = *TableRessources;
  const uint32_t n = XiNumeroCourant(TableRessources);
  const auto regle = [&](int64_t v) { return PuisNomM(v, n); };
  // For rooms without a value: in name order behind the others. With M = 16384, the largest rule
  // key for v = 65535 is 1073741823, one less than the smallest key given here.
  const int64_t aucune = 1073741823 + RangNom(n);
  switch (critere) {
    case 1: return CodeVide() ? aucune : regle(RangCode(n));
    case 2: return RangNom(n);
    case 3: {
      const int32_t rang = r.Salle.Site != 0 ? SitesDeLaBase().RangDuSite(r.Salle.Site) : 0;
      return rang > 0 ? regle(rang) : aucune;
    }
    case 4: return PositionLibelle(TableLibellesSalles, LibelleLongSalleDe(n)) * contexte.N + RangNom(n);
    case 5: return CleSousFamille(4, n, contexte.N, RangNom(n), aucune);
    case 6: return r.EffectifSaisi == 0 ? aucune : regle(r.EffectifSaisi);
    case 7: return r.Salle.NombreSalles == 0 ? aucune : regle(r.Salle.NombreSalles);
    case 8: {
      int32_t taux = 0;
      if (ServicesTris.TauxOccupationAffiche && ServicesTris.TauxOccupationAffiche(taux))
        return int64_t{taux} + (r.Salle.NombreSalles != 1 ? contexte.N : 0);
      // The 200 added to a room standing for several rooms moves it behind rooms of the same
      // volume.
      return regle(int64_t{r.Volume} + (r.Salle.NombreSalles != 1 ? 200 : 0));
    }
    case 9:
      // Without an owner the key is the name rank alone, below one step of M; an owner of rank 2
      // gives 20 x M + rank, or 21 x M + rank when the room is protected.
      if (r.Proprietaire[0] == 0) return RangNom(n);
      return regle(CleProprietaire(r.Proprietaire) + (r.Salle.Protection == 1 ? 1 : 0));
    // Visible rooms give 0 and hidden ones 1, with the name order inside each half.
    case 10: return regle(Visibilite(n) == 1 ? 0 : 1);
    case 11: return IdentifiantVide() ? kCleTriDerniere : RangIdentifiant(n);
    default: return kCleTriPremiere;
  }
}

int64_t CleTriMatiere(uint8_t critere) {
  const TypeMatiere& m = *TableMatieres;
  const uint32_t n = XiNumeroCourant(TableMatieres);
  // A subject with neither code nor label goes to the top under every criterion.
  if (m.Code[0] == 0 && m.Libelle[0] == 0) return kCleTriPremiere;
  // The sub-family key needs the count of subjects as its factor here, because the name ranks come
  // from the subject table and not from the resources.
  const int64_t nombre = XiNombre(TableMatieres);
  switch (critere) {
    case 1: return m.Couleur;
    case 2: return m.Code[0] == 0 ? kCleTriDerniere : RangTri(TableMatieres, kIndexMatiereCodeLibelle, n);
    case 3: return RangTri(TableMatieres, kIndexMatiereLibelleCode, n);
    case 4: return CleSousFamille(0, n, nombre, RangTri(TableMatieres, kIndexMatiereLibelleCode, n), kCleTriDerniere);
    case 5: return m.NonImprimable == 0 ? 1 : 0;
    case 6: return m.CoefficientDuvane;
    case 7: return m.MaxHeuresJour;
    case 8: return m.MaxHeuresHebdo;
    case 9: return m.NomComplet[0] == 0 ? kCleTriDerniere : RangTri(TableMatieres, kIndexMatiereNomComplet, n);
    case 10: return CleProprietaire(m.Proprietaire) * contexte.M + RangTri(TableMatieres, kIndexMatiereLibelleCode, n);
    case 11: return -int64_t{m.Visible};
    case 12: return m.IdentifiantExterne[0] == 0 ? kCleTriDerniere : RangTri(TableMatieres, kIndexMatiereIdentifiant, n);
    default: return 0;
  }
}

// The level does not change the key. Several criteria walk the fractions or move cursors, so the
// buffer may be reloaded: ClesPropresCoursCourant keeps a copy and puts it back.
int64_t CleTriCours(uint8_t critere, int32_t /*niveau*/) {
  const TypeCours& c = *TableCours;
  const bool place = EtatPlace(c.Etat);
  const bool entier = c.Genre == kGenreCoursEntier;
  const int64_t nombreCours = XiNombre(TableCours);
  switch (critere) {
    case 0: return c.ScoreOrdre;
    case 1: return c.Regroupement != 0 && TableRegroupementsCours != nullptr && RangTri(TableRegroupementsCours, kIndexNomRegroupement, c.Regroupement) > 0
                       ? RangTri(TableRegroupementsCours, kIndexNomRegroupement, c.Regroupement)
                       : kCleTriDerniere;
    // Whole courses whose fractions differ in duration keep the bare duration, the others are
    // moved up by Geometrie.CreneauxParJour: with 20 there and a duration of 4, the keys are 4 and
    // 24.
    case 2: return int64_t{c.Duree} + (entier && !DureeIdentiqueCoursFils() ? 0 : Geometrie.CreneauxParJour);
    case 3: return DureePlaceeSurSemainesCours(SemainesConsiderees);
    case 4: return DureeAnnuelleCours();
    // First placed week, then place: week 3 and place 10 give 3 x 1024 + 16 = 3088. The factor
    // leaves 1024 values for the place or state part.
    case 5: return int64_t{PremiereSemaine(c.SemainesPlacees & SemainesConsiderees)} * 1024 + (place ? int64_t{c.Place} + 6 : OrdreEtat(c.Etat));
    case 6: {
      // A whole course takes the earliest place among its placed fractions; with none placed it is
      // treated like a simple course.
      if (entier) {
        MinimumFractions m{std::numeric_limits<int64_t>::max(), false};
        ParcourirFractionsDuCours(&MinimumPlaceFraction, &m, false);
        if (m.trouve) return m.valeur;
      }
      return place ? int64_t{c.Place} + 6 : OrdreEtat(c.Etat);
    }
    case 7: return c.Mobile != 0 ? 1 : 0;
    // The value 2 comes first, other non-zero values second, and 0 last.
    case 8: return c.Mobile != 0 ? (c.Mobile == 2 ? 1 : 2) : kCleTriDerniere;
    case 9: {
      if (entier) {
        // 10 lies above the orders 0 to 5, so any fraction in one of those states lowers it; a
        // whole course for which the walk brings none keeps 10.
        MinimumFractions m{10, false};
        ParcourirFractionsDuCours(&MinimumEtatFraction, &m, false);
        return m.valeur;
      }
      return OrdreEtat(c.Etat);
    }
    case 10: return CleRangValeur(TableTypologiesCours, kIndexNomTypologie, c.Typologie, !entier || TypologieIdentiqueCoursFils());
    case 11: {
      if (TableMatieres == nullptr || c.Matiere == 0) return 0;
      // Reading the colour moves the subject cursor, so its position is kept for the caller.
      XiSauverPosition(TableMatieres);
      const int64_t couleur = XiAllerA(TableMatieres, c.Matiere) ? TableMatieres->Couleur : 0;
      XiRestaurerPosition(TableMatieres);
      return couleur;
    }
    case 12: {
      const int32_t index = MatieresAvecCodeDansLesCours ? kIndexMatiereCodeLibelle : kIndexMatiereLibelleCode;
      return CleRangValeur(TableMatieres, index, c.Matiere, !entier || MatiereIdentiqueCoursFils());
    }
    case 13: return PlusPetitRangDesRessources(1u << kGenreEnseignant);
    case 14: {
      int64_t k = PlusPetitRangDesRessources(1u << kGenreGroupe);
      // The next kind is tried when the previous one gave no resource: groups, then classes, then
      // parts of both remaining kinds together.
      if (k == 32767) k = PlusPetitRangDesRessources(1u << kGenreClasse);
      if (k == 32767) k = PlusPetitRangDesRessources((1u << kGenreTD) | (1u << kGenreOption));
      return k;
    }
    case 15: return PlusPetitRangDesRessources(1u << kGenreSalle);
    case 16: return CleSiteCours();
    case 17: return c.Effectif == 0 ? 32767 : (c.Genre == kGenreCoursSimple ? nombreCours : 0) + c.Effectif;
    case 18: {
      const int32_t e = EffectifCalculeCoursCourant();
      return e <= 0 ? 32767 : (c.Genre == kGenreCoursSimple ? nombreCours : 0) + e;
    }
    case 19: return CleRangValeur(TablePonderations, kIndexValeurPonderation, c.Ponderation, !entier || PonderationIdentiqueCoursFils());
    case 20: return CleRangValeur(TablePonderations, kIndexValeurPonderation, c.PonderationT2, !entier || PonderationT2IdentiqueCoursFils());
    // An owner's range is 10 wide, so the 1 of a protected course stays inside it: rank 4 gives 40
    // or 41.
    case 21: return c.Proprietaire[0] == 0 ? 0 : CleProprietaire(c.Proprietaire) + (c.NiveauProtection == 1 ? 1 : 0);
    case 22: return CleRangValeur(TableMemos, kIndexMemoTexte, c.Memo, !entier || MemoIdentiqueCoursFils());
    case 23: return RangModifiant(XiNumeroCourant(TableCours));
    case 24: {
      // Written as a negated comparison so that a value that is not a number also goes to the end,
      // along with dates before the reference.
      if (!(c.DateModification >= kDateReferenceTri)) return kCleTriDerniere;
      const double ecart = c.DateModification - kDateReferenceTri;
      const int64_t jours = static_cast<int64_t>(ecart);
      const int64_t secondes = static_cast<int64_t>((ecart - static_cast<double>(jours)) * 86400.0 + 0.5);
      // Subtracted so that the latest change has the smallest key. A change 1.5 days after the
      // reference gives 86400 + 43200 = 129600 seconds, hence the last key less 129600.
      return int64_t{kCleTriDerniere} - (jours * 86400 + secondes);
    }
    case 25: return static_cast<int64_t>(c.CommandeModification);
    default: return 32767;
  }
}

// ---- Sort requests ---------------------------------------------------------------------------------

namespace {

// What orders two relations whose keys are equal, as the list's index does: the first resource's
// name, the second's kind, the second's name.
struct NomsRelation {
  uint32_t NomPremiere, NomSeconde;
  uint8_t GenreSeconde;

  explicit NomsRelation(const TypeRelationRessources& r)
      : NomPremiere(r.NomPremiere), NomSeconde(r.NomSeconde), GenreSeconde(r.GenreSeconde) {}
  bool Avant(const NomsRelation& b) const {
    // The names are compared as texts through their shared string references; comparing the two
    // integers would not give alphabetical order.
    if (const int32_t c = ComparerChainePartagee(&NomPremiere, &b.NomPremiere, 4); c != 0) return c < 0;
    if (GenreSeconde != b.GenreSeconde) return GenreSeconde < b.GenreSeconde;
    return ComparerChainePartagee(&NomSeconde, &b.NomSeconde, 4) < 0;
  }
};

// Gives a record without moving the table's cursor, and a null pointer when the number has no
// record, which the callers test.
const TypeRelationRessources* RelationEnPlace(uint32_t n) {
  return static_cast<const TypeRelationRessources*>(XiEnregistrement(TableRelationsRessources, n));
}

// The criteria whose key of a resource is its rank in the name index alone.
bool CritereRangNom(GenreTri g, uint8_t critere) {
  // Diplomas are left out because their key 2 comes from code and partition ranks, not from names.
  switch (g) {
    case GenreTri::Enseignants: return critere == 3;
    case GenreTri::Groupes:
    case GenreTri::Salles: return critere == 2;
    default: return false;
  }
}

// The rows of the order by name ranks, and the counts of its passes: kept from one print to the
// next.
struct LigneRangs {
  uint32_t Cle1, Cle2, Relation;
};
struct BrouillonRangs {
  // `lignes` holds the rows before the first pass and after the second; `triees` is the stage
  // between. Neither survives a call as a result, just as reserved storage.
  std::vector<LigneRangs> lignes, triees;
  std::vector<uint32_t> comptes;
};
BrouillonRangs brouillon;

// The stale totals of a resource whose key a sort reads are computed first, as a sort does.
void MettreAJourSiEnAttente(uint32_t ressource) {
  // The two cheap tests avoid moving the resource cursor for the many resources that have nothing
  // pending.
  if (MiseAJourRessources == nullptr || MiseAJourRessources->Ensemble.Nombre == 0) return;
  int32_t position = 0;
  if (!EnsembleChercher(ressource, MiseAJourRessources->Ensemble, position)) return;
  if (XiAllerA(TableRessources, ressource)) MettreAJourRessourceCourante(MiseAJourRessources);
}

// One stable counting pass of `de` into `vers` by the key `cle` (below `borne`).
template <uint32_t LigneRangs::*cle>
void PasseComptage(const std::vector<LigneRangs>& de, std::vector<LigneRangs>& vers, uint32_t borne) {
  std::vector<uint32_t>& comptes = brouillon.comptes;
  // Counts are kept one cell higher than the key, so after the running sum comptes[k] is the first
  // output place of key k. Keys 2, 0, 2 with a bound of 3 give 0, 1, 1, 3: the 0 goes to place 0,
  // the two 2s to places 1 and 2.
  comptes.assign(static_cast<std::size_t>(borne) + 1, 0);
  for (const LigneRangs& l : de) ++comptes[l.*cle + 1];
  for (uint32_t k = 1; k <= borne; ++k) comptes[k] += comptes[k - 1];
  vers.resize(de.size());
  // Rows are taken in their input order and each place is used once, which makes the pass stable.
  // `de` and `vers` must be different vectors, as one is overwritten while the other is read.
  for (const LigneRangs& l : de) vers[comptes[l.*cle]++] = l;
}

// The order under a criterion of name ranks, from the ranks read in one walk of the name index:
// no resource record is read for its key and the rows, whose keys are ranks at most the count of
// resources, are ordered by two counting passes (key 2, then key 1, each stable). Rows whose both
// keys are equal keep the list's tie order. False when a resource the keys need has no rank (the
// comparison sort then orders the rows).
bool OrdreParRangsNoms(GenreTri g, const std::vector<uint32_t>& relations, std::vector<uint32_t>& ordre) {
  const std::vector<int32_t>& rangs = contexte.rangsNoms;
  // 0 means no rank, also for a number beyond the table.
  const auto rang = [&](uint32_t r) -> uint32_t { return r < rangs.size() ? static_cast<uint32_t>(rangs[r]) : 0; };
  std::vector<LigneRangs>& lignes = brouillon.lignes;
  lignes.clear();
  lignes.reserve(relations.size());
  for (uint32_t n : relations) {
    const TypeRelationRessources* r = RelationEnPlace(n);
    if (r == nullptr) continue;
    const uint32_t premiere = r->Premiere, seconde = r->Seconde;
    LigneRangs l{0, 0, n};
    if (g == GenreTri::Salles) {
      // A room of a room group follows its group; the group's own row comes first (key 2 the
      // lowest).
      const uint32_t groupe = GroupeDeSallesDe(seconde);
      const bool dansGroupe = groupe != 0 && groupe != seconde;
      if (dansGroupe) MettreAJourSiEnAttente(groupe);
      // The key needs no total, but the pending ones are still computed, so that taking this path
      // leaves the resources as up to date as the comparison sort would.
      MettreAJourSiEnAttente(seconde);
      l.Cle1 = rang(dansGroupe ? groupe : seconde);
      l.Cle2 = dansGroupe ? rang(seconde) : 0;
      // 0 is reserved for the group's own row; a member without a rank would be mistaken for it,
      // so the method gives up. `ordre` is still empty at that point.
      if (dansGroupe && l.Cle2 == 0) return false;
    } else {
      MettreAJourSiEnAttente(premiere);
      l.Cle1 = rang(premiere);
      l.Cle2 = rang(seconde);
      if (l.Cle2 == 0) return false;
    }
    if (l.Cle1 == 0) return false;
    lignes.push_back(l);
  }
  // Ranks run from 1 to the number of indexed resources, which cannot exceed the highest record
  // number, so each is below this size.
  const auto borne = static_cast<uint32_t>(rangs.size());
  // The less important key goes first: the second pass is stable and keeps the key 2 order among
  // rows of equal key 1.
  PasseComptage<&LigneRangs::Cle2>(lignes, brouillon.triees, borne);
  PasseComptage<&LigneRangs::Cle1>(brouillon.triees, lignes, borne);
  // Equal keys (a room and its group's row of it): ordered by the names, as the comparison sort.
  for (std::size_t debut = 0; debut < lignes.size();) {
    std::size_t fin = debut + 1;
    while (fin < lignes.size() && lignes[fin].Cle1 == lignes[debut].Cle1 && lignes[fin].Cle2 == lignes[debut].Cle2) ++fin;
    if (fin - debut > 1)
      std::stable_sort(lignes.begin() + static_cast<std::ptrdiff_t>(debut), lignes.begin() + static_cast<std::ptrdiff_t>(fin),
                       [](const LigneRangs& a, const LigneRangs& b) {
                         const TypeRelationRessources* ra = RelationEnPlace(a.Relation);
                         const TypeRelationRessources* rb = RelationEnPlace(b.Relation);
                         // Rows whose record cannot be read count as equal and keep their place.
                         return ra != nullptr && rb != nullptr && NomsRelation(*ra).Avant(NomsRelation(*rb));
                       });
    debut = fin;
  }
  ordre.clear();
  ordre.reserve(lignes.size());
  for (const LigneRangs& l : lignes) ordre.push_back(l.Relation);
  return true;
}

}  // namespace

std::vector<uint32_t> OrdreTriImpression(GenreTri g, const std::vector<uint32_t>& relations, bool parRangs) {
  if (TableRessources == nullptr || TableRelationsRessources == nullptr) return relations;
  auto& courants = criteresCourants[static_cast<int>(g)];
  // The criteria in force belong to the screen, so they are kept aside here and put back before
  // either return.
  const auto avant = courants;
  ChoisirCourant(g, 1);
  PreparerContexte();
  // Each row asks for name ranks: all of them read in one walk of the index when the rows are
  // many for the table.
  if (relations.size() * 8 >= static_cast<std::size_t>(contexte.N)) {
    // From one row for every eight resources on (100 rows for 800 resources), a single walk of the
    // index replaces the separate lookups.
    std::vector<uint32_t> numeros;
    XiNumerosDansOrdre(TableRessources, kIndexRessourceNomUnique, numeros);
    contexte.rangsNoms.assign(XiPlusHautNumero(TableRessources) + 1, 0);
    for (std::size_t i = 0; i < numeros.size(); ++i)
      if (numeros[i] < contexte.rangsNoms.size()) contexte.rangsNoms[numeros[i]] = static_cast<int32_t>(i + 1);
  }
  // Empties the ranks on every way out: kept longer, they would hide later name changes from
  // RangNom.
  struct FinContexte {
    ~FinContexte() { contexte.rangsNoms.clear(); }
  } finContexte;
  const uint8_t critere = CritereTriCourant(g);
  std::vector<uint32_t> ordre;
  struct Ligne {
    int64_t Cle1, Cle2;
    NomsRelation Noms;
    uint32_t Relation;
  };
  std::vector<Ligne> lignes;
  SauverPositionRessources();
  SauverPositionRelationsRessources();
  const bool parRangsNoms =
      parRangs && !contexte.rangsNoms.empty() && CritereRangNom(g, critere) && OrdreParRangsNoms(g, relations, ordre);
  if (!parRangsNoms) {
    lignes.reserve(relations.size());
    for (uint32_t n : relations) {
      // Read in place: the keys need the relation's fields, not its table's cursor.
      const TypeRelationRessources* enregistree = RelationEnPlace(n);
      // A relation number without a record is dropped, so the result can be shorter than the list
      // received.
      if (enregistree == nullptr) continue;
      const TypeRelationRessources r = *enregistree;
      const ClesLigne cles = ClesRelation(g, critere, r);
      lignes.push_back({cles.Cle1, cles.Cle2, NomsRelation(r), n});
    }
  }
  RestaurerPositionRelationsRessources();
  RestaurerPositionRessources();
  courants = avant;
  if (parRangsNoms) return ordre;
  // A sort writes the keys as 32-bit integers, as they are or as dense ranks when one does not
  // fit: either way in the order of the keys compared here.
  std::stable_sort(lignes.begin(), lignes.end(), [](const Ligne& a, const Ligne& b) {
    // Same decision order as the list: key 1, key 2, then the names; rows equal on all of these
    // keep the order they were given in.
    if (a.Cle1 != b.Cle1) return a.Cle1 < b.Cle1;
    if (a.Cle2 != b.Cle2) return a.Cle2 < b.Cle2;
    return a.Noms.Avant(b.Noms);
  });
  ordre.reserve(lignes.size());
  for (const Ligne& l : lignes) ordre.push_back(l.Relation);
  return ordre;
}

void TrierEnseignants(uint8_t quel, bool avecAttente, bool rafraichir) { TrierRessources(GenreTri::Enseignants, quel, avecAttente, rafraichir); }
void TrierGroupes(uint8_t quel, bool avecAttente, bool rafraichir) { TrierRessources(GenreTri::Groupes, quel, avecAttente, rafraichir); }
void TrierDiplomes(uint8_t quel, bool avecAttente, bool rafraichir) { TrierRessources(GenreTri::Diplomes, quel, avecAttente, rafraichir); }
void TrierSalles(uint8_t quel, bool avecAttente, bool rafraichir) { TrierRessources(GenreTri::Salles, quel, avecAttente, rafraichir); }

void TrierMatieres(uint8_t quel, bool avecAttente, bool rafraichir) {
  ChoisirCourant(GenreTri::Matieres, quel);
  trisEnAttente[static_cast<int>(GenreTri::Matieres)] = true;
  Executer(avecAttente, "SupTriTriEnCours", [] {
    // Leaves the work alone, not TrierMatieres: the pending flag is still cleared and the list
    // refreshed below.
    if (TableMatieres == nullptr) return;
    PreparerContexte();
    const uint8_t critere = CritereTriCourant(GenreTri::Matieres);
    XiSauverPosition(TableMatieres);
    std::vector<uint32_t> matieres;
    for (bool ok = XiPremier(TableMatieres, 0); ok; ok = XiSuivant(TableMatieres, 0)) matieres.push_back(XiNumeroCourant(TableMatieres));
    std::vector<int64_t> cles;
    cles.reserve(matieres.size() * 2);
    for (uint32_t m : matieres) {
      XiAllerA(TableMatieres, m);
      cles.push_back(CleTriMatiere(critere));
      // Subjects have a single key; the second column is filled with zeros because
      // ComprimerClesTri works on pairs.
      cles.push_back(0);
    }
    ComprimerClesTri(cles);
    for (size_t i = 0; i < matieres.size(); ++i) {
      // A subject that cannot be reached again is passed over; its old key stays.
      if (!XiAllerA(TableMatieres, matieres[i])) continue;
      TableMatieres->CleTri = static_cast<int32_t>(cles[2 * i]);
      XiModifierDiffere(TableMatieres);
    }
    XiFinChargement(TableMatieres);
    XiRestaurerPosition(TableMatieres);
  });
  RafraichirListe(shell::kGenreMatieres, false);
  trisEnAttente[static_cast<int>(GenreTri::Matieres)] = false;
  if (rafraichir) RafraichirListe(shell::kGenreMatieres, true);
}

namespace {

// Courses clamp large keys instead of using dense ranks, because a course can be keyed alone, with
// no other keys to rank it against: 5000000000 becomes 2147483647, the same value in a single
// update as in a full sort.
int32_t En32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The current course's own keys under the current pair; the walks they need may reload the
// buffer: the caller's unwritten changes are put back.
std::pair<int32_t, int32_t> ClesPropresCoursCourant() {
  const TypeCours avant = *TableCours;
  const int32_t c1 = En32(CleTriCours(CritereTriCourant(GenreTri::Cours, 0), 1));
  const int32_t c2 = En32(CleTriCours(CritereTriCourant(GenreTri::Cours, 1), 2));
  *TableCours = avant;
  return {c1, c2};
}

// Deferred during a full sort, where one load end follows the last course; immediate when a single
// course is updated.
void EcrireCoursTrie() {
  if (passeComplete)
    XiModifierDiffere(TableCours);
  else
    XiModifier(TableCours);
}

struct TetesCours {
  // The keys of the course at the head of a set and its record number: its fractions all carry
  // them, and so stay beside it in the list.
  int32_t Cle1, Cle2, Numero;
};

bool EcrireFraction(void* d) {
  const auto* tetes = static_cast<const TetesCours*>(d);
  const auto [c1, c2] = ClesPropresCoursCourant();
  // Places 0 to 2 hold the head's keys and number, 3 and 4 the course's own. Under whole course
  // 120 with keys 8 and 45, a fraction with keys 9 and 45 gets 8, 45, 120, 9, 45.
  TableCours->ClesTri[0] = tetes->Cle1;
  TableCours->ClesTri[1] = tetes->Cle2;
  TableCours->ClesTri[2] = tetes->Numero;
  TableCours->ClesTri[3] = c1;
  TableCours->ClesTri[4] = c2;
  EcrireCoursTrie();
  return false;
}

// The two colours the course list alternates between its groupings.
constexpr int32_t kCouleurA = 0x8000FF, kCouleurB = 0xFF8000;

// Colours of the groupings in the course list: alternate between two colours at each change of
// head key 1, up to the courses without grouping. `Suivante` gives the colour of the next course in
// the list's order, false from the first course without grouping on.
struct AlternanceRegroupements {
  int32_t couleur = kCouleurA, precedente = 0;
  bool premier = true;
  bool Suivante(int32_t tete, int32_t& c) {
    // Keys from 32767 on belong to courses without a grouping, which the sort puts at the end, so
    // the colouring can stop here.
    if (tete > 32766) return false;
    // The very first course must not switch the colour: heads 3, 3, 7, 9 give A, A, B, A.
    if (!premier && tete != precedente) couleur = couleur == kCouleurA ? kCouleurB : kCouleurA;
    premier = false;
    precedente = tete;
    c = couleur;
    return true;
  }
};

// Works when head key 1 is the grouping's rank, so TrierCours calls it under first criterion 1
// alone, after the keys have been loaded into the list index.
void ColorerRegroupements() {
  AlternanceRegroupements alternance;
  std::vector<std::pair<uint32_t, int32_t>> couleurs;
  int32_t couleur = 0;
  for (bool ok = XiPremier(TableCours, kIndexCoursListe); ok; ok = XiSuivant(TableCours, kIndexCoursListe)) {
    if (!alternance.Suivante(TableCours->ClesTri[0], couleur)) break;
    // Collected now and written after the walk, since moving to a course and writing it would
    // disturb the cursor the walk steps with. Courses that already have the right colour are not
    // written.
    if (TableCours->CouleurRegroupement != couleur) couleurs.emplace_back(XiNumeroCourant(TableCours), couleur);
  }
  for (const auto& [cours, c] : couleurs) {
    if (!XiAllerA(TableCours, cours)) continue;
    TableCours->CouleurRegroupement = c;
    XiModifier(TableCours);
  }
}

// A course the list shows whose keys were just computed alone takes its grouping colour from the
// course before it in the list: the same colour in the same grouping, the other one else, the first
// colour at the top of the list.
void ColorerSelonPredecesseur() {
  // A course missing any of the three marks is not in the shown list, so it has no neighbour to
  // take a colour from and keeps its own.
  if (TableCours->Visible == 0 || TableCours->DansPeriode == 0 || TableCours->DansExtraction == 0) return;
  // The ranks read records into the buffer: the course's unwritten keys are put back after.
  const TypeCours cours = *TableCours;
  const uint32_t numero = XiNumeroCourant(TableCours);
  const int32_t rang = numero != 0 ? XiRangDuNumero(TableCours, numero, kIndexCoursListe) : 0;
  int32_t couleur = kCouleurA;
  // Rank 1 has no predecessor and rank 0 means the course is not in the index; both take the first
  // colour.
  if (rang >= 2) {
    const uint32_t precedent = XiNumeroAuRang(TableCours, rang - 1, kIndexCoursListe);
    if (precedent != 0 && XiAllerA(TableCours, precedent)) {
      const int32_t sienne = TableCours->CouleurRegroupement;
      couleur = TableCours->Regroupement == cours.Regroupement ? sienne : sienne == kCouleurA ? kCouleurB : kCouleurA;
    }
  }
  // Moving the cursor reloads the stored record, so the copy has to be put back after the move;
  // the other way round, the new keys would be lost.
  if (numero != 0) XiAllerA(TableCours, numero);
  *TableCours = cours;
  TableCours->CouleurRegroupement = couleur;
}

}  // namespace

// Fills the keys of the current course in the buffer without writing that course: the caller must
// write it afterwards, as MettreAJourClesTriCours and TrierCours do. The fractions of a whole
// course, in contrast, are written here.
void CalculerClesTriCoursCourant() {
  if (TableCours == nullptr) return;
  if (!passeComplete) PreparerContexte();
  const auto [c1, c2] = ClesPropresCoursCourant();
  const uint32_t numero = XiNumeroCourant(TableCours);
  TableCours->ClesTri[3] = c1;
  TableCours->ClesTri[4] = c2;
  if (TableCours->Genre == kGenreFraction) {
    // A fraction takes its first three keys from its whole course, as stored there. When that
    // course cannot be reached, the fraction keeps the head keys it had.
    const uint32_t entier = CoursEntier();
    const TypeCours fraction = *TableCours;
    TetesCours tetes{fraction.ClesTri[0], fraction.ClesTri[1], fraction.ClesTri[2]};
    if (entier != 0 && entier != numero && XiAllerA(TableCours, entier))
      tetes = {TableCours->ClesTri[0], TableCours->ClesTri[1], TableCours->ClesTri[2]};
    // Back to the fraction first, then its unwritten content over the reloaded buffer.
    XiAllerA(TableCours, numero);
    *TableCours = fraction;
    TableCours->ClesTri[0] = tetes.Cle1;
    TableCours->ClesTri[1] = tetes.Cle2;
    TableCours->ClesTri[2] = tetes.Numero;
    if (!passeComplete) ColorerSelonPredecesseur();
    return;
  }
  TableCours->ClesTri[0] = c1;
  TableCours->ClesTri[1] = c2;
  // The record number separates two courses with equal keys; without it their fractions would mix.
  TableCours->ClesTri[2] = static_cast<int32_t>(numero);
  if (TableCours->Genre == kGenreCoursEntier) {
    const TypeCours entier = *TableCours;
    TetesCours tetes{c1, c2, static_cast<int32_t>(numero)};
    // The fractions are visited and written after the whole course's own keys are known, since
    // they copy them. The walk moves the cursor, hence the saved copy put back below.
    ParcourirFractionsDuCours(&EcrireFraction, &tetes, false);
    XiAllerA(TableCours, numero);
    *TableCours = entier;
  }
  if (!passeComplete) ColorerSelonPredecesseur();
}

void MettreAJourClesTriCours() {
  // Nothing to do without a current course; record number 0 means none.
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return;
  CalculerClesTriCoursCourant();
  XiModifier(TableCours);
}

void TrierCours(uint8_t& attente, uint8_t quel, bool avecAttente, bool rafraichir, bool garderSelection) {
  // The caller's counter makes repeated requests free: once a sort has run, the next one returns
  // here until the counter is raised again.
  if (attente == 0) return;
  ChoisirCourant(GenreTri::Cours, quel);
  if (TableCours == nullptr) {
    attente = 0;
    return;
  }
  SauverPointeurCours();
  std::vector<uint32_t> selection;
  // Taken before the keys change, as a list of courses, because positions in the list will no
  // longer mean the same courses after the sort.
  if (garderSelection && ServicesTris.ListeCoursSelectionnes) selection = ServicesTris.ListeCoursSelectionnes();
  Executer(avecAttente, "SupTriEnCours", [] {
    PreparerContexte();
    // Raised after the context is prepared and lowered before the load ends; between the two,
    // writes are deferred and the link and modifier ranks come from the caches.
    passeComplete = true;
    std::vector<uint32_t> cours;
    for (bool ok = XiPremier(TableCours, 0); ok; ok = XiSuivant(TableCours, 0))
      if (TableCours->Genre != kGenreFraction) cours.push_back(XiNumeroCourant(TableCours));
    for (uint32_t c : cours) {
      if (!XiAllerA(TableCours, c)) continue;
      CalculerClesTriCoursCourant();
      EcrireCoursTrie();
    }
    passeComplete = false;
    // Must come before the colouring, which walks the list index and needs the new keys in it.
    XiFinChargement(TableCours);
    if (CritereTriCourant(GenreTri::Cours, 0) == 1) ColorerRegroupements();
  });
  if (garderSelection && ServicesTris.SelectionnerListeCours) ServicesTris.SelectionnerListeCours(selection);
  RestaurerPointeurCours();
  // Cleared before the refresh, so that a redraw asking for the sort again finds nothing due.
  attente = 0;
  if (rafraichir) {
    auto& e = shell::ZoneDonnees.Emplacements[shell::kGenreCours];
    if (e.Descripteur.Liste != nullptr && e.Descripteur.Rafraichir) e.Descripteur.Rafraichir(true);
  }
}

namespace {

// The keys a sort writes into a course, by record number.
struct ClesCours {
  int32_t Cles[5] = {};
};
struct PasseEnMemoire {
  std::vector<ClesCours>* Cles;
  TetesCours Tetes;
};

// Counterpart of EcrireFraction for printing: the same five values in the same places, kept in
// memory by record number instead of being written.
bool GarderFraction(void* d) {
  auto& p = *static_cast<PasseEnMemoire*>(d);
  const auto [c1, c2] = ClesPropresCoursCourant();
  const uint32_t n = XiNumeroCourant(TableCours);
  if (n < p.Cles->size()) (*p.Cles)[n] = {{p.Tetes.Cle1, p.Tetes.Cle2, p.Tetes.Numero, c1, c2}};
  return false;
}

}  // namespace

std::vector<uint32_t> OrdreTriCoursImpression(std::vector<int32_t>& couleurs) {
  // On return `couleurs` is indexed by course record number, not by position in the order, with 0
  // for numbers without a course.
  couleurs.clear();
  std::vector<uint32_t> ordre;
  if (TableCours == nullptr) return ordre;
  auto& courants = criteresCourants[static_cast<int>(GenreTri::Cours)];
  const auto avant = courants;
  ChoisirCourant(GenreTri::Cours, 1);
  SauverPointeurCours();
  const uint32_t haut = XiPlusHautNumero(TableCours);
  // The keys the courses hold, then those the sort would write over them.
  std::vector<ClesCours> cles(static_cast<std::size_t>(haut) + 1);
  std::vector<uint32_t> tetes;
  couleurs.assign(static_cast<std::size_t>(haut) + 1, 0);
  for (uint32_t n = 1; n <= haut; ++n) {
    const auto* c = static_cast<const TypeCours*>(XiEnregistrement(TableCours, n));
    if (c == nullptr) continue;
    ordre.push_back(n);
    // Starting from the stored keys matters for a fraction that no whole course leads to: it keeps
    // those and still has a place in the order.
    std::copy(c->ClesTri, c->ClesTri + 5, cles[n].Cles);
    couleurs[n] = c->CouleurRegroupement;
    if (c->Genre != kGenreFraction) tetes.push_back(n);
  }
  {
    // Lowers the flag even when a key computation throws; left raised, it would make later single
    // updates write deferred and reuse old caches.
    struct Fin {
      ~Fin() { passeComplete = false; }
    } fin;
    PreparerContexte();
    passeComplete = true;
    for (uint32_t n : tetes) {
      if (!XiAllerA(TableCours, n)) continue;
      const auto [c1, c2] = ClesPropresCoursCourant();
      // A head's own keys are also its head keys, so they appear twice, as in
      // CalculerClesTriCoursCourant.
      cles[n] = {{c1, c2, static_cast<int32_t>(n), c1, c2}};
      if (TableCours->Genre == kGenreCoursEntier) {
        PasseEnMemoire p{&cles, {c1, c2, static_cast<int32_t>(n)}};
        ParcourirFractionsDuCours(&GarderFraction, &p, false);
      }
    }
  }
  // Must be read before the next lines bring the screen criteria back.
  const bool parRegroupement = CritereTriCourant(GenreTri::Cours, 0) == 1;
  RestaurerPointeurCours();
  courants = avant;
  // The list index's segments (the three marks descending, head keys, kind, own keys), then the
  // record number.
  struct Entree {
    uint8_t Marques[3], Genre;
    int32_t Cles[5];
    uint32_t Numero;
  };
  std::vector<Entree> entrees;
  entrees.reserve(ordre.size());
  for (uint32_t n : ordre) {
    const auto* c = static_cast<const TypeCours*>(XiEnregistrement(TableCours, n));
    Entree e{{c->Visible, c->DansPeriode, c->DansExtraction}, c->Genre, {}, n};
    std::copy(cles[n].Cles, cles[n].Cles + 5, e.Cles);
    entrees.push_back(e);
  }
  std::sort(entrees.begin(), entrees.end(), [](const Entree& a, const Entree& b) {
    // Larger marks come first, so the courses shown in the list precede the hidden ones.
    for (int i = 0; i < 3; ++i)
      if (a.Marques[i] != b.Marques[i]) return a.Marques[i] > b.Marques[i];
    for (int i = 0; i < 3; ++i)
      if (a.Cles[i] != b.Cles[i]) return a.Cles[i] < b.Cles[i];
    // Compared after the head's keys and number, so it decides inside one set, between a whole
    // course and its fractions, before their own keys.
    if (a.Genre != b.Genre) return a.Genre < b.Genre;
    for (int i = 3; i < 5; ++i)
      if (a.Cles[i] != b.Cles[i]) return a.Cles[i] < b.Cles[i];
    // Record numbers are all different, so no two entries are equal and the result does not depend
    // on the sort being stable.
    return a.Numero < b.Numero;
  });
  for (std::size_t i = 0; i < entrees.size(); ++i) ordre[i] = entrees[i].Numero;
  // The grouping colours, as the sort by grouping gives them.
  if (parRegroupement) {
    AlternanceRegroupements alternance;
    for (uint32_t n : ordre)
      if (!alternance.Suivante(cles[n].Cles[0], couleurs[n])) break;
  }
  return ordre;
}

void TrierListesRessources() {
  // The 2 keeps the criteria in force; the lists are keyed again without a wait display and
  // redrawn.
  TrierEnseignants(2, false, true);
  TrierDiplomes(2, false, true);
  TrierGroupes(2, false, true);
  TrierSalles(2, false, true);
}

void InitialiserModuleTrisListes() {
  // Brings every variable of the module back to its start value, then registers the function that
  // marks the sorts as waiting each time a user configuration has been read.
  criteresCourants = {{{3, 3}, {2, 2}, {2, 2}, {2, 2}, {3, 3}, {6, 13}, {1, 2}}};
  trisEnAttente.fill(false);
  AttenteTriCours = 6;
  AttenteTriEleves = 0;
  MatieresAvecCodeDansLesCours = false;
  critereSallesLibres = 5;
  ::TrisApresConfiguration = &PrendreTrisConfiguration;
}

void FinaliserModuleTrisListes() {
  ::TrisApresConfiguration = nullptr;
  // Drops the hooks and whatever their closures hold, then frees the caches; the configuration
  // callback is cut first, so it no longer points into this module.
  ServicesTris = {};
  contexte = {};
}

}  // namespace velcor::ecrans
