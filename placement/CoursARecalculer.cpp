#include "placement/CoursARecalculer.h"

#include <algorithm>
#include <bit>
#include <map>
#include <vector>
#include <utility>
#include <set>
#include <span>
#include <unordered_map>
#include <unordered_set>

#include "courses/Cours.h"
#include "courses/Deplacements.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Ressources.h"
#include "foundation/BitsSemaines.h"
#include "foundation/Xi.h"
#include "placement/Contraintes.h"
#include "placement/ContributionsRessources.h"
#include "placement/PoidsPlacement.h"
#include "placement/Precharger.h"
#include "placement/ScoreCours.h"
#include "placement/ScoresMemorises.h"

EnsembleCardinaux CoursARecalculer;
bool (*ProgressionRecalcul)(int32_t restants) = nullptr;

namespace {

int32_t NombreSemainesDe(const TypeDomaineHebdomadaire& d) { return TMethodesDomaine::NombreSemaines(d); }

// The displaced-by relation as read: each course's displacers among the courses that exist, by
// identifier, and, while no table changes (`XiCompteurModifications`), what was drawn from them.
// The second try of a run asks, for every occupying course met, whether the evaluated course
// displaced it (through the courses it displaced) and the reverse; a walk back along a run's chains
// of displacements (tens of courses long) for each of them cost more than the evaluation itself:
// within one evaluation the same chains are read once, and after a change a course's displacers
// are read again (each one searched by identifier) only when the relation names others for it or the
// course is no longer where it was found. The relation itself is searched for a course's pairs only
// when they may have changed: most changes of a run's tables leave the relation alone, and a
// displacement the run records changes the displaced course's pairs only. A course's identifier is
// never given again, so a displacer that did not exist then does not exist now; one deleted since
// stays in the list, which changes no answer: the courses searched exist, and its own displacers are
// read again (it is not where it was).
struct PairesLues {
  std::vector<uint32_t> Paires;  // the displacers the relation named then, existing or not
  std::vector<int32_t> Ids;      // those that existed, in the relation's order
};
// What the check of a course's displacers after a change reads, kept beside the course's slot below
// (its pairs apart, read only when they may have changed): the check reads this and the course's
// record. Lost when the set is drawn again, which only has them read again.
struct DeplaceursLus {
  uint64_t Compteur = ~uint64_t{0};  // XiCompteurModifications when last checked
  uint32_t Numero = 0;               // the record found holding the course's identifier (0: none)
  uint64_t PairesLuesA = 0;          // the relation's change count (below) when the pairs were read
  uint64_t PairesChangeesA = 0;      // the change count at the last change of the course's own pairs
  PairesLues* Lues = nullptr;        // the course's pairs, once read
  std::span<const int32_t> Ids;      // Lues->Ids
};
// A set of course identifiers, open-addressed (0 a free slot, identifier 0 apart), a few times
// smaller than the courses, so that its look-ups stay in cache. Beside each slot, apart so that the
// slots stay as dense, the course's displacers as last read (none until looked up).
class IdentsNommes {
 public:
  void Noter(uint32_t id) {
    if (id == 0) {
      zero_ = true;
      return;
    }
    if ((nombre_ + 1) * 2 > cases_.size()) {
      // Half full at most: the table doubles, its identifiers put again.
      std::vector<uint32_t> anciens(std::max<size_t>(64, cases_.size() * 2), 0);
      std::vector<DeplaceursLus> anciensLiens(anciens.size());
      anciens.swap(cases_);
      anciensLiens.swap(liens_);
      nombre_ = 0;
      for (size_t k = 0; k < anciens.size(); ++k)
        if (anciens[k] != 0) liens_[Inserer(anciens[k])] = anciensLiens[k];
    }
    Inserer(id);
  }
  // What is kept beside the course's slot; null when it is not named.
  DeplaceursLus* Lien(uint32_t id) {
    if (id == 0) return zero_ ? &lienZero_ : nullptr;
    if (cases_.empty()) return nullptr;
    const size_t masque = cases_.size() - 1;
    for (size_t k = Case(id, masque);; k = (k + 1) & masque) {
      if (cases_[k] == id) return &liens_[k];
      if (cases_[k] == 0) return nullptr;
    }
  }
  bool Contient(uint32_t id) const {
    if (id == 0) return zero_;
    if (cases_.empty()) return false;
    const size_t masque = cases_.size() - 1;
    for (size_t k = Case(id, masque);; k = (k + 1) & masque) {
      if (cases_[k] == id) return true;
      if (cases_[k] == 0) return false;
    }
  }
  void Vider() {
    std::fill(cases_.begin(), cases_.end(), 0u);
    std::fill(liens_.begin(), liens_.end(), DeplaceursLus{});
    nombre_ = 0;
    zero_ = false;
    lienZero_ = {};
  }

 private:
  // Puts the identifier (not 0) in the table, which has room; its slot is given back.
  size_t Inserer(uint32_t id) {
    const size_t masque = cases_.size() - 1;
    for (size_t k = Case(id, masque);; k = (k + 1) & masque) {
      if (cases_[k] == id) return k;
      if (cases_[k] == 0) {
        cases_[k] = id;
        ++nombre_;
        return k;
      }
    }
  }
  // The slot an identifier's probe starts from (the table's size a power of two).
  static size_t Case(uint32_t id, size_t masque) {
    return static_cast<size_t>((uint64_t{id} * 0x9E3779B97F4A7C15ull) >> 32) & masque;
  }
  std::vector<uint32_t> cases_;
  std::vector<DeplaceursLus> liens_;  // beside cases_, slot for slot
  size_t nombre_ = 0;
  bool zero_ = false;
  DeplaceursLus lienZero_;
};

struct LectureDeplacements {
  uint64_t Compteur = ~uint64_t{0};
  std::unordered_map<int32_t, PairesLues> Paires;
  // The relation's changes, counted: each displacement the run records changes the pairs of the
  // displaced course alone; any other change of the relation (its version moved otherwise: a course
  // renamed by compaction or splitting) may have changed anyone's.
  uint64_t Changements = 0;
  uint64_t ChangementInconnu = 0;  // the count at the last such change
  uint32_t VersionConnue = 0;      // the relation's XiVersion after the last change counted
  // For one course searched: whether it is reached from a course (true) or not (false).
  int32_t Cherche = 0;
  std::unordered_map<int32_t, bool> Atteint;
  // For one course walked back from: every course reached.
  int32_t Depart = 0;
  std::unordered_set<int32_t> Atteints;
  // The identifiers the relation may name as displaced courses, and as displacers (every one it names
  // is among them): most occupying courses a second try meets were never displaced, and their
  // displacers are known to be none without looking them up; a course that never displaced another is
  // reached from none. Drawn again from the relation after a change of it not counted (see below).
  IdentsNommes NommesDeplaces, NommesDeplaceurs;
  bool DeplacesARelire = true;
};
LectureDeplacements lectureDeplacements;

// Counts a change of the relation not made through EnregistrerDeplacementCoursCourant.
void SuivreChangementsInconnus() {
  const uint32_t version = XiVersion(TableDeplacements);
  if (version == lectureDeplacements.VersionConnue) return;
  lectureDeplacements.ChangementInconnu = ++lectureDeplacements.Changements;
  lectureDeplacements.VersionConnue = version;
  lectureDeplacements.DeplacesARelire = true;
}

// The sets of the courses the relation may name, drawn again when needed.
const LectureDeplacements& IdentsAJour() {
  LectureDeplacements& l = lectureDeplacements;
  SuivreChangementsInconnus();
  if (l.DeplacesARelire) {
    // Every pair, walked in record order (no index is read: no version moves).
    l.DeplacesARelire = false;
    l.NommesDeplaces.Vider();
    l.NommesDeplaceurs.Vider();
    for (bool b = XiPremier(TableDeplacements, 0); b; b = XiSuivant(TableDeplacements, 0)) {
      l.NommesDeplaces.Noter(TableDeplacements->IdCours);
      l.NommesDeplaceurs.Noter(TableDeplacements->IdDeplaceur);
    }
  }
  return l;
}

// Whether the relation may name displacers for the course (identifier): false only when it names none.
bool PeutAvoirDeplaceurs(int32_t id) { return IdentsAJour().NommesDeplaces.Contient(static_cast<uint32_t>(id)); }

// Whether the relation may name the course (identifier) as a displacer: false only when it does not.
bool PeutAvoirDeplace(int32_t id) { return IdentsAJour().NommesDeplaceurs.Contient(static_cast<uint32_t>(id)); }

void LectureAJour() {
  const uint64_t compteur = XiCompteurModifications();
  if (compteur == lectureDeplacements.Compteur) return;
  lectureDeplacements.Compteur = compteur;
  lectureDeplacements.Cherche = lectureDeplacements.Depart = 0;
  lectureDeplacements.Atteint.clear();
  lectureDeplacements.Atteints.clear();
}

bool NoterDeplaceur(void* d) {
  static_cast<PairesLues*>(d)->Ids.push_back(TableCours->Identifiant);
  return false;
}

// Whether record n is in use and holds the identifier (read in place: the cursor stays).
bool TientIdent(uint32_t n, int32_t id) {
  const auto* c = n != 0 ? static_cast<const TypeCours*>(XiEnregistrement(TableCours, n)) : nullptr;
  return c != nullptr && c->Identifiant == id;
}

// The displacers the relation names for the course (identifier), existing or not, in its order.
void PairesDe(int32_t id, std::vector<uint32_t>& deplaceurs) {
  deplaceurs.clear();
  TypeDeplacement& d = *TableDeplacements;
  const auto cours = static_cast<uint32_t>(id);
  d.IdCours = cours;
  d.IdDeplaceur = 0;
  XiChercher(TableDeplacements, kIndexDeplacementCours);
  if (StatutXi != XiTrouve && StatutXi != XiTrouveDifferent) return;
  do {
    if (d.IdCours != cours) break;
    deplaceurs.push_back(d.IdDeplaceur);
  } while (XiSuivant(TableDeplacements, kIndexDeplacementCours));
}

// The displacers of the course (identifier) that exist, in the relation's order, standing until the
// course's displacers are read again; the course cursor is kept.
std::span<const int32_t> DeplaceursDe(int32_t id) {
  IdentsAJour();
  DeplaceursLus* lien = lectureDeplacements.NommesDeplaces.Lien(static_cast<uint32_t>(id));
  // A course the relation does not name has none.
  if (lien == nullptr) return {};
  DeplaceursLus& lus = *lien;
  // Checked once after each change of any table.
  if (lus.Compteur == lectureDeplacements.Compteur) return lus.Ids;
  lus.Compteur = lectureDeplacements.Compteur;
  const bool present = TientIdent(lus.Numero, id);
  // The pairs read stand while neither the course's own nor an unknown change came after.
  SuivreChangementsInconnus();
  const uint64_t lues = lus.PairesLuesA;
  lus.PairesLuesA = lectureDeplacements.Changements;
  if (present && lues != 0 && lus.PairesChangeesA <= lues && lectureDeplacements.ChangementInconnu <= lues)
    return lus.Ids;
  static std::vector<uint32_t> paires;
  PairesDe(id, paires);
  // The entries of the map stay where they are.
  if (lus.Lues == nullptr) lus.Lues = &lectureDeplacements.Paires[id];
  PairesLues& lu = *lus.Lues;
  if (present && paires == lu.Paires) return lus.Ids = lu.Ids;
  const uint32_t numero = lus.Numero;
  lu.Paires = paires;
  lu.Ids.clear();
  SauverPointeurCours();
  if (present ? XiAllerA(TableCours, numero) : PositionnerCours(id)) {
    lus.Numero = XiNumeroCourant(TableCours);
    ParcourirDeplaceurs(NoterDeplaceur, &lu);
  } else {
    lus.Numero = 0;
  }
  RestaurerPointeurCours();
  return lus.Ids = lu.Ids;
}

// Whether `cherche` is reached from `depart` going back from displaced course to displacer, one
// step at least (identifiers of existing courses). The courses a walk finds on its way to it reach
// it; when it is not found, none of the courses walked reaches it (the walk saw everything they
// reach).
bool AtteintDepuis(int32_t depart, int32_t cherche) {
  // A course never displaced reaches none (most occupying courses asked about), and a course that
  // never displaced one is reached from none.
  if (!PeutAvoirDeplaceurs(depart) || !PeutAvoirDeplace(cherche)) return false;
  if (lectureDeplacements.Cherche != cherche) {
    lectureDeplacements.Cherche = cherche;
    lectureDeplacements.Atteint.clear();
  }
  auto& connus = lectureDeplacements.Atteint;
  if (const auto k = connus.find(depart); k != connus.end()) return k->second;
  // Each course's displacers are read once, when it is reached (nothing changes during the walk, and
  // the entries of the map stay where they are).
  struct Etape {
    std::span<const int32_t> Deplaceurs;
    size_t Suivant;
    int32_t Id;
  };
  // The walk's stack and the courses it saw keep their room from one question to the next.
  static std::vector<Etape> pile;
  static std::unordered_set<int32_t> vus;
  pile.assign(1, {DeplaceursDe(depart), 0, depart});
  vus.clear();
  vus.insert(depart);
  while (!pile.empty()) {
    Etape& haut = pile.back();
    const std::span<const int32_t> deplaceurs = haut.Deplaceurs;
    if (haut.Suivant == deplaceurs.size()) {
      pile.pop_back();
      continue;
    }
    const int32_t d = deplaceurs[haut.Suivant++];
    bool trouve = d == cherche;
    if (!trouve) {
      if (const auto k = connus.find(d); k != connus.end()) {
        if (!k->second) continue;
        trouve = true;
      }
    }
    if (trouve) {
      for (const Etape& e : pile) connus[e.Id] = true;
      return true;
    }
    if (vus.insert(d).second) pile.push_back({DeplaceursDe(d), 0, d});
  }
  for (int32_t id : vus) connus[id] = false;
  return false;
}

// Whether `cherche` is reached from `depart` (as above), from every course reached from `depart`
// gathered once.
bool AtteintParDepart(int32_t depart, int32_t cherche) {
  // Every course reached is a displacer: the others are not gathered for.
  if (!PeutAvoirDeplace(cherche)) return false;
  auto& atteints = lectureDeplacements.Atteints;
  if (lectureDeplacements.Depart != depart) {
    lectureDeplacements.Depart = depart;
    atteints.clear();
    std::vector<int32_t> pile{depart};
    while (!pile.empty()) {
      const int32_t id = pile.back();
      pile.pop_back();
      for (int32_t d : DeplaceursDe(id))
        if (atteints.insert(d).second) pile.push_back(d);
    }
  }
  return atteints.count(cherche) != 0;
}

// Whether `deplaceur` displaced `cours` during the run, directly or through courses it displaced:
// the displacers of `cours` are walked back. `memeCours`: the questions come for one `cours` and
// many `deplaceur` (every course `cours` reaches is gathered once); otherwise for one `deplaceur`.
bool ADeplace(uint32_t deplaceur, uint32_t cours, bool memeCours) {
  if (TableDeplacements == nullptr) return false;
  const auto* d = static_cast<const TypeCours*>(XiEnregistrement(TableCours, deplaceur));
  const auto* c = static_cast<const TypeCours*>(XiEnregistrement(TableCours, cours));
  if (d == nullptr || c == nullptr) return false;
  const int32_t cherche = d->Identifiant, depart = c->Identifiant;
  LectureAJour();
  return memeCours ? AtteintParDepart(depart, cherche) : AtteintDepuis(depart, cherche);
}

// How many times two courses may displace each other (each way) in one run.
constexpr int32_t kDeplacementsMutuelsMax = 8;

// (displaced course, displacer) by the identifiers of their whole courses: how many times; and the
// most times of any pair (below the bound, no two courses are refused).
std::map<std::pair<int32_t, int32_t>, int32_t> deplacementsEntreCours;
int32_t deplacementsEntreCoursMax = 0;

// The identifier of the whole course a record stands for (its own when it is not a fraction);
// 0 when the record does not exist. The course cursor moves.
int32_t IdentCoursDe(uint32_t cours) {
  if (!XiAllerA(TableCours, cours)) return 0;
  if (TableCours->Genre == kGenreFraction)
    if (const uint32_t entier = CoursEntierDe(cours); entier != 0 && XiAllerA(TableCours, entier))
      return TableCours->Identifiant;
  return TableCours->Identifiant;
}

}  // namespace

void OublierDeplacementsEntreCours() {
  deplacementsEntreCours.clear();
  deplacementsEntreCoursMax = 0;
  lectureDeplacements = LectureDeplacements{};
  // Counted from 1: a course's pairs never read are read at first.
  lectureDeplacements.Changements = 1;
  lectureDeplacements.ChangementInconnu = 1;
  lectureDeplacements.VersionConnue = TableDeplacements != nullptr ? XiVersion(TableDeplacements) : 0;
}

void EnregistrerDeplacementCoursCourant(uint32_t idDeplaceur) {
  if (TableDeplacements == nullptr || TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return;
  const auto id = static_cast<int32_t>(TableCours->Identifiant);
  SuivreChangementsInconnus();
  EnregistrerDeplacement(idDeplaceur);
  lectureDeplacements.VersionConnue = XiVersion(TableDeplacements);
  lectureDeplacements.NommesDeplaces.Noter(static_cast<uint32_t>(id));
  lectureDeplacements.NommesDeplaces.Lien(static_cast<uint32_t>(id))->PairesChangeesA = ++lectureDeplacements.Changements;
  lectureDeplacements.NommesDeplaceurs.Noter(idDeplaceur);
}

void NoterDeplacementEntreCours(uint32_t placant, uint32_t deplace) {
  if (TableCours == nullptr) return;
  SauverPointeurCours();
  const int32_t a = IdentCoursDe(placant), d = IdentCoursDe(deplace);
  RestaurerPointeurCours();
  if (a != 0 && d != 0 && a != d)
    deplacementsEntreCoursMax = std::max(deplacementsEntreCoursMax, ++deplacementsEntreCours[{d, a}]);
}

bool DeplacesMutuellement(uint32_t a, uint32_t b) {
  if (deplacementsEntreCoursMax < kDeplacementsMutuelsMax || TableCours == nullptr) return false;
  SauverPointeurCours();
  const int32_t x = IdentCoursDe(a), y = IdentCoursDe(b);
  RestaurerPointeurCours();
  if (x == 0 || y == 0) return false;
  const auto xy = deplacementsEntreCours.find({x, y}), yx = deplacementsEntreCours.find({y, x});
  return xy != deplacementsEntreCours.end() && yx != deplacementsEntreCours.end() &&
         std::min(xy->second, yx->second) >= kDeplacementsMutuelsMax;
}

bool PlacementEnCours() { return SemainesCalculDefinies; }

namespace {

// The weeks a visit of a re-scoring scores on, read where they are kept: a copy made at every course
// visited is read back over the two overlapping writes that made it, which the processor cannot
// forward.
const TypeDomaineHebdomadaire& SemainesDesVisites() { return PlacementEnCours() ? SemainesDeCalcul() : kDomaineComplet; }

// The courses waiting to join the set (see AttenteCoursARecalculer), as marked, and as bits by
// record number (course n: bit n % 64 of word n / 64); the waits begun and not ended.
std::vector<uint32_t> coursEnAttente;
std::vector<uint64_t> bitsEnAttente;
int32_t attentesOuvertes = 0;

bool EnAttente(uint32_t cours) {
  return cours / 64 < bitsEnAttente.size() && ((bitsEnAttente[cours / 64] >> (cours % 64)) & 1) != 0;
}

// No course waits any more (the set emptied or every waiting course joined it).
void OublierAttente() {
  for (const uint32_t n : coursEnAttente) bitsEnAttente[n / 64] &= ~(uint64_t{1} << (n % 64));
  coursEnAttente.clear();
}

}  // namespace

AttenteCoursARecalculer::AttenteCoursARecalculer() { ++attentesOuvertes; }

AttenteCoursARecalculer::~AttenteCoursARecalculer() {
  if (--attentesOuvertes == 0) CoursARecalculerAJour();
}

bool CoursMarquePourRecalcul(uint32_t cours) {
  if (EnAttente(cours)) return true;
  int32_t position = 0;
  return EnsembleChercher(cours, CoursARecalculer, position);
}

void MarquerPourRecalcul(uint32_t* cours, int32_t nombre) {
  if (nombre <= 0) return;
  if (attentesOuvertes > 0) {
    // They wait in any order, each once: their bits give them in order when they join.
    for (int32_t k = 0; k < nombre; ++k) {
      const uint32_t n = cours[k];
      if (n / 64 >= bitsEnAttente.size()) bitsEnAttente.resize(n / 64 + 1, 0);
      if (EnAttente(n)) continue;
      bitsEnAttente[n / 64] |= uint64_t{1} << (n % 64);
      coursEnAttente.push_back(n);
    }
    return;
  }
  if (nombre == 1) {
    EnsembleAjouter(cours[0], CoursARecalculer);
    return;
  }
  std::sort(cours, cours + nombre);
  nombre = static_cast<int32_t>(std::unique(cours, cours + nombre) - cours);
  // None of them is in the set, so the merge needs no first pass counting the result.
  const EnsembleCardinaux vue{nombre, nombre, const_cast<uint32_t*>(cours)};
  EnsembleUnionDisjointe(vue, CoursARecalculer);
}

void CoursARecalculerAJour() {
  if (coursEnAttente.empty()) return;
  // Marked by placements in turn: in no order, some more than once, and a course added to the set
  // since it was marked (MarquerCoursARecalculer) may stand in both. Their bits give them in
  // increasing order, each once, a word for 64 numbers, where a sort of the thousands a run's
  // placements mark between two re-scorings mispredicted nearly every other comparison; the bits are
  // cleared as they are read.
  static std::vector<uint32_t> tries;
  tries.clear();
  for (size_t mot = 0; mot < bitsEnAttente.size(); ++mot) {
    for (uint64_t m = bitsEnAttente[mot]; m != 0; m &= m - 1)
      tries.push_back(static_cast<uint32_t>(mot * 64) + static_cast<uint32_t>(std::countr_zero(m)));
    bitsEnAttente[mot] = 0;
  }
  coursEnAttente.clear();
  const auto nombre = static_cast<int32_t>(tries.size());
  const EnsembleCardinaux vue{nombre, nombre, tries.data()};
  EnsembleUnion(vue, CoursARecalculer);
}

void InitialiserCoursARecalculer() {
  OublierAttente();
  EnsembleLiberer(CoursARecalculer);
  EnsembleInitialiser(CoursARecalculer);
}

void ViderCoursARecalculer() {
  OublierAttente();
  EnsembleVider(CoursARecalculer);
}

void LibererCoursARecalculer() {
  OublierAttente();
  EnsembleLiberer(CoursARecalculer);
}

namespace {

// The weeks as words (weeks 1 to 52): the walk of every course tests each record with the same two
// sets.
bool PrendPartAuCalcul(const TypeCours& c, uint64_t verrouillees, uint64_t calcul) {
  const bool place = EtatPlace(c.Etat);
  const uint64_t domaine = bits_semaines::Mot(c.DomaineSemaines);
  if ((domaine & ~verrouillees) == 0) return false;
  if (place && (bits_semaines::Mot(c.SemainesPlacees) & ~verrouillees) == 0) return false;
  if (c.NombreSemaines == 0 || c.Duree == 0) return false;
  if (!place && (c.DansPeriode == 0 || c.DansExtraction == 0 || c.Visible == 0)) return false;
  return !place || (domaine & calcul) != 0;
}

}  // namespace

uint8_t FiltrerCoursAPlacer(void* ensemble) {
  if (PrendPartAuCalcul(*TableCours, bits_semaines::Mot(ParametresDeLaBase().DomaineVerrouillage()),
                        bits_semaines::Mot(SemainesDeCalcul())))
    EnsembleAjouter(XiNumeroCourant(TableCours), *static_cast<EnsembleCardinaux*>(ensemble));
  return 0;
}

namespace {

// Whether each clean course takes part in the run, noted when it was last noted clean (course n: bit
// n % 64 of word n / 64 of both tables; not known, or known and whether it takes part), for the locked
// and calculation weeks below: a clean course's record stays as it was noted (a change of its
// placement makes it unclean again), so the walk of every course need not read it.
std::vector<uint64_t> partsConnues, partsPrises;
uint64_t verrouilleesPartsPropres = 0, calculPartsPropres = 0;

void NoterPartPropre(uint32_t cours) {
  if (!ScorePropreNote(cours)) return;
  const auto* c = static_cast<const TypeCours*>(XiEnregistrement(TableCours, cours));
  if (c == nullptr) return;
  const uint64_t verrouillees = bits_semaines::Mot(ParametresDeLaBase().DomaineVerrouillage());
  const uint64_t calcul = bits_semaines::Mot(SemainesDeCalcul());
  if (verrouillees != verrouilleesPartsPropres || calcul != calculPartsPropres) {
    std::fill(partsConnues.begin(), partsConnues.end(), uint64_t{0});
    verrouilleesPartsPropres = verrouillees;
    calculPartsPropres = calcul;
  }
  const size_t mot = cours / 64;
  if (mot >= partsConnues.size()) {
    partsConnues.resize(mot + 1, 0);
    partsPrises.resize(mot + 1, 0);
  }
  const uint64_t bit = uint64_t{1} << (cours % 64);
  partsConnues[mot] |= bit;
  if (PrendPartAuCalcul(*c, verrouillees, calcul))
    partsPrises[mot] |= bit;
  else
    partsPrises[mot] &= ~bit;
}

// The clean courses a re-scoring of every course passes apart (course n: bit n % 64 of word n / 64),
// taken from the highest: those left are the ones marked below `Haut`, `Nombre` of them.
struct CoursPropres {
  std::vector<uint64_t> Mots;
  uint32_t Haut = 0;
  int32_t Nombre = 0;

  // The highest left, 0 when none; `Haut` comes down to just above it.
  uint32_t PlusHaut() {
    while (Haut > 0) {
      const uint32_t mot = (Haut - 1) / 64, dans = Haut - mot * 64;
      uint64_t m = Mots[mot];
      if (dans < 64) m &= (uint64_t{1} << dans) - 1;
      if (m != 0) {
        const uint32_t n = mot * 64 + 63 - static_cast<uint32_t>(std::countl_zero(m));
        Haut = n + 1;
        return n;
      }
      Haut = mot * 64;
    }
    return 0;
  }
  // The highest left, taken.
  uint32_t Prendre() {
    const uint32_t n = PlusHaut();
    Haut = n;
    --Nombre;
    return n;
  }
};

// The courses that take part, in increasing numbers, merged into the set; with `propres`, those noted
// clean whose part is known are not read: the clean ones that take part and that the set lacks are
// marked there instead of joining the set.
void ListerCoursAPlacer(EnsembleCardinaux& ensemble, CoursPropres* propres) {
  const uint64_t verrouillees = bits_semaines::Mot(ParametresDeLaBase().DomaineVerrouillage());
  const uint64_t calcul = bits_semaines::Mot(SemainesDeCalcul());
  const bool parts = propres != nullptr && verrouillees == verrouilleesPartsPropres && calcul == calculPartsPropres;
  // The courses in increasing numbers.
  static std::vector<uint32_t> trouves, aLire;
  trouves.clear();
  aLire.clear();
  const uint32_t dernier = XiPlusHautNumero(TableCours);
  if (propres != nullptr) {
    propres->Mots.assign(dernier / 64 + 1, 0);
    propres->Haut = dernier + 1;
    propres->Nombre = 0;
  }
  if (!parts) {
    for (uint32_t n = 1; n <= dernier; ++n) aLire.push_back(n);
  } else {
    // First the clean courses whose part is known, 64 at a time from the tables of bits alone: the
    // others are listed to be read.
    for (uint32_t mot = 0; mot <= dernier / 64; ++mot) {
      uint64_t propre = 0, aReclasser = 0;
      ScoresPropresEnBits(mot, propre, aReclasser);
      const uint64_t connue = mot < partsConnues.size() ? partsConnues[mot] : 0;
      const uint64_t prise = mot < partsPrises.size() ? partsPrises[mot] : 0;
      // The courses 1 to `dernier` of the word.
      uint64_t dedans = mot == 0 ? ~uint64_t{1} : ~uint64_t{0};
      if (const uint32_t jusqua = dernier - mot * 64 + 1; jusqua < 64) dedans &= (uint64_t{1} << jusqua) - 1;
      const uint64_t sures = propre & connue;
      propres->Mots[mot] = sures & prise & dedans;
      for (uint64_t l = ~sures & dedans; l != 0; l &= l - 1)
        aLire.push_back(mot * 64 + static_cast<uint32_t>(std::countr_zero(l)));
    }
    // The set's courses are visited in it, not passed apart.
    for (int32_t k = 0; k < ensemble.Nombre; ++k)
      if (const uint32_t n = ensemble.Valeurs[k]; n <= dernier) propres->Mots[n / 64] &= ~(uint64_t{1} << (n % 64));
    for (const uint64_t m : propres->Mots) propres->Nombre += std::popcount(m);
  }
  // The records lie apart in a large table: each is asked for some steps ahead of its reading, the
  // lines of the fields read (from the state to the count of weeks), so that their reads overlap.
  constexpr size_t kAvance = 16;
  auto demander = [](uint32_t n) {
    if (const auto* c = static_cast<const TypeCours*>(XiEnregistrement(TableCours, n)); c != nullptr) {
      __builtin_prefetch(&c->Etat);
      __builtin_prefetch(&c->NombreSemaines);
    }
  };
  for (size_t i = 0; i < aLire.size() && i < kAvance; ++i) demander(aLire[i]);
  for (size_t i = 0; i < aLire.size(); ++i) {
    if (i + kAvance < aLire.size()) demander(aLire[i + kAvance]);
    const auto* c = static_cast<const TypeCours*>(XiEnregistrement(TableCours, aLire[i]));
    if (c != nullptr && PrendPartAuCalcul(*c, verrouillees, calcul)) trouves.push_back(aLire[i]);
  }
  // Merged with those the set holds (in order, without repeats), in the set's own room.
  const EnsembleCardinaux vue{static_cast<int32_t>(trouves.size()), static_cast<int32_t>(trouves.size()), trouves.data()};
  EnsembleUnion(vue, ensemble);
}

}  // namespace

void AjouterCoursAPlacer(EnsembleCardinaux& ensemble) {
  if (TableCours == nullptr) return;
  ListerCoursAPlacer(ensemble, nullptr);
}

void MarquerCoursARecalculer(EnsembleCardinaux& ensemble) {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0 || TableCours->Genre == kGenreFraction) return;
  EnsembleAjouter(XiNumeroCourant(TableCours), ensemble);
}

void RecalculerCoursCourant() {
  CalculerValeursPlacesCoursEtFils(PlacementEnCours() ? SemainesDeCalcul() : kDomaineComplet, false,
                                   OptionsPlacementCalcul.JoursFeriesAutorises);
}

namespace {

// The visit of one course of a re-scoring (see RecalculerDernierCours).
void RecalculerCours(uint32_t cours) {
  // Nothing a visit does changes the weeks.
  const TypeDomaineHebdomadaire& semaines = SemainesDesVisites();
  const bool feries = OptionsPlacementCalcul.JoursFeriesAutorises;
  if (RepriseScoresPermise) {
    // A course left clean by its last visit is given back without reading its record.
    if (PasserScorePropre(cours, semaines, feries)) return;
    if (ReprendreScoreEnPlace(cours, semaines, feries)) {
      NoterScorePropreCours(cours, semaines, feries);
      NoterPartPropre(cours);
      return;
    }
  }
  if (XiAllerA(TableCours, cours)) RecalculerCoursCourant();
  if (RepriseScoresPermise) {
    NoterScorePropreCours(cours, semaines, feries);
    NoterPartPropre(cours);
  }
}

}  // namespace

void RecalculerDernierCours(EnsembleCardinaux& ensemble) {
  if (&ensemble == &CoursARecalculer) CoursARecalculerAJour();
  if (ensemble.Nombre == 0) return;
  const uint32_t cours = ensemble.Valeurs[ensemble.Nombre - 1];
  EnsembleSupprimerA(ensemble.Nombre, ensemble);  // positions count from 1
  RecalculerCours(cours);
}

namespace {

// The set without its last `nombre` values.
void RetirerDerniers(EnsembleCardinaux& ensemble, int32_t nombre) {
  if (nombre <= 0) return;
  // The values past the count stay zero, and the last removal fits the room to what is left.
  std::fill(ensemble.Valeurs + ensemble.Nombre - nombre + 1, ensemble.Valeurs + ensemble.Nombre, 0u);
  ensemble.Nombre -= nombre - 1;
  EnsembleSupprimerA(ensemble.Nombre, ensemble);
}

}  // namespace

namespace {

// The clean courses marked apart above `bas`, passed over as the set's own clean courses are, from the
// highest (see PasserScoresPropres, placement/ScoreCours.h): how many; the lowest passed in `dernier`.
int32_t PasserPropresApart(CoursPropres& propres, uint32_t bas, const TypeDomaineHebdomadaire& semaines, bool feries,
                           uint32_t& dernier) {
  if (EvaluationSuspendue || TableCours == nullptr) return 0;
  static std::vector<uint32_t> aReclasser;
  aReclasser.clear();
  uint32_t haut = propres.Haut;
  const int32_t passes = PasserScoresPropresMarques(propres.Mots.data(), bas, haut, semaines, feries, aReclasser);
  if (CollecterCoursAReclasser) CoursAReclasser.insert(aReclasser.begin(), aReclasser.end());
  if (passes > 0) {
    propres.Haut = dernier = haut;
    propres.Nombre -= passes;
  }
  return passes;
}

// The re-scoring of the set; `propres` (none in the set) are clean courses that take the places in the
// order of visits their numbers give them among the set's, each passed there as the set's own clean
// courses are.
void Recalculer(EnsembleCardinaux& ensemble, CoursPropres& propres, bool avecProgression) {
  SauverPointeurCours();
  // During a run, a course may give back its kept scoring; when the last scoring was given back, that
  // course is evaluated again, so that the place values left behind are those of the last course.
  struct Reprise {
    ~Reprise() { RepriseScoresPermise = false; }
  } reprise;
  OublierDernierScoreRepris();
  // The courses are visited from the set's end: what a visit reads first is asked for some visits
  // ahead, so that the reads overlap the visits before: the record, the kept scorings and the entry
  // of kept resources four visits ahead, the entry's list two ahead and the parts it names one ahead
  // (each step reads what the one before asked for). A clean course reads none of them, and a
  // course whose kept scoring will be given back reads no parts: only what the visit will likely
  // read is asked for, so that the lines it does read are not kept waiting behind the others.
  constexpr int32_t kAvance = 4;
  // What a visit will likely read is judged once for each position of the set: a position keeps its
  // course while the set shrinks from its end, and nothing the visits between do changes the judgement.
  struct Probable {
    int32_t Position = 0;
    int32_t Visite = 0;
  } probables[kAvance * 2];
  auto probable = [&](int32_t position) {
    Probable& p = probables[position % (kAvance * 2)];
    if (p.Position != position) p = {position, VisiteProbable(ensemble.Valeurs[position - 1])};
    return p.Visite;
  };
  auto demander = [&](int32_t position) {
    // What that judgement reads, the kept scorings, is asked for four visits before.
    if (position - kAvance >= 1) PrechargerScoreGarde(ensemble.Valeurs[position - kAvance - 1]);
    if (position >= 1) {
      const uint32_t cours = ensemble.Valeurs[position - 1];
      if (probable(position) != 2) {
        if (const void* c = XiEnregistrement(TableCours, cours); c != nullptr) PrechargerOctets(c, sizeof(TypeCours));
        PrechargerRessourcesGardees(cours, 0);
      }
    }
    if (position + 2 >= 1 && position + 2 <= ensemble.Nombre && probable(position + 2) == 0)
      PrechargerRessourcesGardees(ensemble.Valeurs[position + 1], 1);
    if (position + 3 >= 1 && position + 3 <= ensemble.Nombre && probable(position + 3) == 0)
      PrechargerRessourcesGardees(ensemble.Valeurs[position + 2], 2);
  };
  for (int32_t k = 1; k <= kAvance && k <= ensemble.Nombre; ++k) PrechargerScoreGarde(ensemble.Valeurs[ensemble.Nombre - k]);
  for (int32_t k = 0; k < kAvance; ++k) demander(ensemble.Nombre - k);
  // A turn that passes clean courses apart only leaves the set as it was: what is asked for stays.
  int32_t demande = ensemble.Nombre - kAvance + 1;
  while (ensemble.Nombre > 0 || propres.Nombre > 0) {
    if (ensemble.Nombre - kAvance < demande) demander(demande = ensemble.Nombre - kAvance);
    RepriseScoresPermise = ScoresMemorisesActifs();
    const TypeDomaineHebdomadaire& semaines = SemainesDesVisites();
    const bool feries = OptionsPlacementCalcul.JoursFeriesAutorises;
    // The clean courses at the set's end are passed over together (a re-scoring of every course after
    // a reclassification finds most of them clean), as their visits one by one would pass them, and
    // with them the clean courses apart above the set's next course.
    const int32_t passes =
        RepriseScoresPermise ? PasserScoresPropres(ensemble.Valeurs, ensemble.Nombre, semaines, feries) : 0;
    int32_t passesApart = 0;
    if (propres.Nombre > 0 && RepriseScoresPermise) {
      const uint32_t suivant = passes < ensemble.Nombre ? ensemble.Valeurs[ensemble.Nombre - passes - 1] : 0;
      uint32_t dernierApart = 0;
      passesApart = PasserPropresApart(propres, suivant, semaines, feries, dernierApart);
      // The last passed in the order of visits is the lower of the two lists' last.
      if (passes > 0 && passesApart > 0 && ensemble.Valeurs[ensemble.Nombre - passes] < dernierApart)
        NoterDernierScoreRepris(ensemble.Valeurs[ensemble.Nombre - passes]);
    }
    if (passes > 0 || passesApart > 0) {
      RetirerDerniers(ensemble, passes);
    } else if (propres.Nombre > 0 && (ensemble.Nombre == 0 || propres.PlusHaut() > ensemble.Valeurs[ensemble.Nombre - 1])) {
      RecalculerCours(propres.Prendre());
    } else {
      RecalculerDernierCours(ensemble);
    }
    RepriseScoresPermise = false;
    if (avecProgression && ProgressionRecalcul != nullptr && !ProgressionRecalcul(ensemble.Nombre + propres.Nombre)) break;
  }
  if (const uint32_t dernier = DernierScoreRepris(); dernier != 0 && XiAllerA(TableCours, dernier)) {
    RecalculerCoursCourant();
    NoterScorePropreCours(dernier, PlacementEnCours() ? SemainesDeCalcul() : kDomaineComplet,
                          OptionsPlacementCalcul.JoursFeriesAutorises);
    NoterPartPropre(dernier);
  }
  RestaurerPointeurCours();
}

}  // namespace

void RecalculerCoursMarques(EnsembleCardinaux& ensemble, bool avecProgression) {
  if (TableCours == nullptr) return;
  if (&ensemble == &CoursARecalculer) CoursARecalculerAJour();
  CoursPropres aucun;
  Recalculer(ensemble, aucun, avecProgression);
}

void RecalculerCoursAPlacer(EnsembleCardinaux& ensemble, bool avecProgression) {
  if (TableCours == nullptr) return;
  if (&ensemble == &CoursARecalculer) CoursARecalculerAJour();
  // The clean courses are set apart only when the re-scoring would pass them as they stand.
  RepriseScoresPermise = ScoresMemorisesActifs();
  const bool apart = !EvaluationSuspendue && ScoresPropresPassables(PlacementEnCours() ? SemainesDeCalcul() : kDomaineComplet,
                                                                   OptionsPlacementCalcul.JoursFeriesAutorises);
  RepriseScoresPermise = false;
  // Most courses, each re-scoring of every course: the marks keep their room from one to the next.
  static CoursPropres propres;
  propres.Nombre = 0;
  propres.Haut = 0;
  ListerCoursAPlacer(ensemble, apart ? &propres : nullptr);
  Recalculer(ensemble, propres, avecProgression);
}

TypeDomaineHebdomadaire UnirSemaines(TAssociationCardinalDomaine& association, uint32_t cours,
                                     const TypeDomaineHebdomadaire& semaines) {
  const TypeDomaineHebdomadaire resultat = association.Valeur(cours) | semaines;
  association.Affecter(cours, resultat);
  return resultat;
}

bool PeutDeplacerCoursOccupant(uint32_t evalue) {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return false;
  return PeutDeplacerCoursOccupant(evalue, *TableCours, XiNumeroCourant(TableCours));
}

bool PeutDeplacerCoursOccupant(uint32_t evalue, const TypeCours& o, uint32_t occupant) {
  if (TableCours == nullptr || occupant == 0) return false;
  // Both records are read where they stand (asked for every occupying course an evaluation meets):
  // nothing below changes a table before their last field is read.
  if (o.Etat != kEtatPlace) return false;
  if (TableRessources != nullptr && XiNumeroCourant(TableRessources) != 0 && EstGroupeDeSalles()) return false;
  const auto* evalueLu = static_cast<const TypeCours*>(XiEnregistrement(TableCours, evalue));
  if (evalueLu == nullptr) return false;
  const TypeCours& p = *evalueLu;
  const TypeDomaineHebdomadaire resolveur = SemainesResolveur;
  const int32_t besoin = p.Mobile != 0 ? std::min<int32_t>(static_cast<int32_t>(p.NombreSemaines),
                                                           NombreSemainesDe(p.DomaineSemaines & resolveur))
                                       : NombreSemainesDe(resolveur & p.SemainesPlacees);
  int32_t cede = 0;
  if (o.StatutPlace == 0)
    cede = OptionsPlacementCalcul.TraiterFixesSurFiltre ? NombreSemainesDe(resolveur & o.SemainesPlacees)
                                                       : static_cast<int32_t>(o.NombreSemaines);
  if (p.ScoreOrdre >= o.ScoreOrdre) return false;
  if (p.Genre == kGenreFraction && o.Genre == kGenreFraction && CoursEntierDe(evalue) != 0 &&
      CoursEntierDe(evalue) == CoursEntierDe(occupant))
    return false;
  if (cede > 0 && besoin < cede) return false;
  // The evaluated course is the same for every occupying course it meets: the courses it reaches are
  // gathered once, and the walks from the occupying courses towards it share what they found.
  if (ADeplace(evalue, occupant, false) || ADeplace(occupant, evalue, true)) return false;
  return !DeplacesMutuellement(evalue, occupant);
}
