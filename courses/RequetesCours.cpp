/*
 * Answers questions about courses: display texts, weeks, counts by state, links and headcounts,
 * lists, and codes saying whether an action is allowed. Much of it reads the record under the
 * cursor of the shared table TableCours, so the caller positions that table first; functions that
 * take a course number position it themselves. Reads that move a table put its position back
 * through a scope guard or a save and restore pair. Counts come from ranks in a sorted index,
 * while the permission codes combine state, rights, limited access and, for durations, the free
 * slots around the course. RafraichirListeCours is the one place here that writes records back.
 */
#include "courses/RequetesCours.h"

#include "courses/ModificationsCours.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <unordered_map>
#include <utility>
#include <vector>

#include "courses/AccesLimitesCours.h"
#include "courses/CommandesCours.h"
#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/FractionsCours.h"
#include "courses/MemosCours.h"
#include "courses/ModificationsCours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/base/Commandes.h"
#include "data/base/GlobalesBase.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TextesHeures.h"
#include "foundation/Xi.h"
#include "platform/core/CalendrierFrancais.h"

// Shared by the whole program. PreparerDeparts, TerminerDeparts and CalculerClesTriCoursCourant
// may stay unset, so the code below tests each of them before calling it.
RequetesCoursHooks RequetesCours;

namespace {


// Guards the reads of the record buffer below: a null table or a current number of 0 means there
// is no course to read, and callers then return an empty or neutral value.
bool CoursPresentRq() { return TableCours != nullptr && XiNumeroCourant(TableCours) != 0; }

// Keeps the course table's position for the scope.
struct GarderCoursRq {
  // Stays 0 when there is no table or no current course; the destructor then leaves the table
  // wherever the scope moved it.
  uint32_t numero;
  GarderCoursRq() : numero(TableCours ? XiNumeroCourant(TableCours) : 0) {}
  ~GarderCoursRq() {
    if (TableCours != nullptr && numero != 0) XiAllerA(TableCours, numero);
  }
};

std::string EnDecimalRq(int64_t v) { return std::to_string(v); }

std::string DeuxChiffresRq(int v) {
  char b[4];
  std::snprintf(b, sizeof b, "%02d", v);
  return b;
}

// The long time of the French locale, "hh:mm:ss".
std::string HeureLongueRq(double date) {
  // The fractional part of the date is the time of day. A fraction of 0.75 gives 0.75 * 86400 =
  // 64800 seconds, shown as "18:00:00".
  const double fraction = date - static_cast<double>(velcor::platform::JourEntier(date));
  int secondes = static_cast<int>(fraction * 86400.0 + 0.5);
  // Rounding to the nearest second can reach 86400 in the last half second of a day, which would
  // print as "24:00:00"; the cap gives "23:59:59".
  if (secondes >= 86400) secondes = 86399;
  return DeuxChiffresRq(secondes / 3600) + ":" + DeuxChiffresRq(secondes / 60 % 60) + ":" + DeuxChiffresRq(secondes % 60);
}

bool EnEtatPlaceRq(const TypeCours& c) { return EtatPlace(c.Etat); }

}  // namespace

// ---- Texts ----------------------------------------------------------------------------------------

std::string TexteDureeCoursCourant() {
  if (!CoursPresentRq()) return {};
  return TexteHeure(static_cast<int32_t>(TableCours->Duree) * 2);
}

std::string TexteEffectifCoursCourant() {
  if (!CoursPresentRq()) return {};
  // A headcount of 0 means none was entered, so it shows as a dash and not as a number.
  return TableCours->Effectif == 0 ? "-" : EnDecimalRq(TableCours->Effectif);
}


std::string TexteProprietaireCoursCourant() {
  return CoursPresentRq() ? LireTexteCourt(TableCours->Proprietaire, 3) : std::string();
}

std::string TexteUtilisateurModificationCoursCourant() {
  return CoursPresentRq() ? LireTexteCourt(TableCours->UtilisateurModification, 3) : std::string();
}

std::string TexteDateModificationCoursCourant() {
  // A date under this threshold, 0 included, is taken as no modification date and gives an empty
  // text.
  if (!CoursPresentRq() || TableCours->DateModification < 34700.0) return {};
  const double d = TableCours->DateModification;
  // A change made today shows its time alone; on another day the short date goes in front of it.
  if (velcor::platform::JourEntier(d) == velcor::platform::JourEntier(MaintenantCours())) return HeureLongueRq(d);
  return velcor::platform::DateCourte(d) + " " + HeureLongueRq(d);
}

std::string TexteCommandeModificationCoursCourant() {
  return CoursPresentRq() ? NomCommande(TableCours->CommandeModification) : std::string();
}

// The mode picks the form: 1 joins the lines with the separator, 2 gives the first line, 3 gives
// the line of index `ligne` counted from 0, and other values give the whole text. `coupe` may be
// null; it is reset on entry and becomes true only in mode 2, when something follows the first
// line.
std::string TexteMemoCoursCourant(uint8_t mode, const std::string& separateur, int32_t ligne, bool* coupe) {
  if (coupe) *coupe = false;
  if (!CoursPresentRq()) return {};
  SauverPositionMemos();
  std::string texte = TexteMemoCours();
  RestaurerPositionMemos();
  // The cut comes before the mode is applied, so it bounds the memo read and not the result: in
  // mode 1 a separator longer than the break it replaces can make the returned text longer than
  // this limit.
  if (texte.size() > static_cast<size_t>(kLongueurTexteMemo)) texte.resize(kLongueurTexteMemo);
  // Each search resumes after the inserted text, so a replacement that itself contains the
  // searched text can't make the pass loop for ever.
  auto remplacer = [](std::string& t, const std::string& quoi, const std::string& par) {
    for (size_t p = t.find(quoi); p != std::string::npos; p = t.find(quoi, p + par.size())) t.replace(p, quoi.size(), par);
  };
  switch (mode) {
    case 1:
      // The two-character breaks go first so that a pair yields one separator. With " " as
      // separator, "a\r\nb" becomes "a b"; replacing the single characters first would leave two
      // spaces.
      for (const char* saut : {"\n\r", "\r\n", "\n", "\r"}) remplacer(texte, saut, separateur);
      return texte;
    case 2: {
      // A memo that starts with a break gives an empty first line, with `coupe` set to true.
      const size_t p = texte.find_first_of("\r\n");
      if (p == std::string::npos) return texte;
      if (coupe) *coupe = true;
      return texte.substr(0, p);
    }
    case 3: {
      // Lines as the one-line form cuts them, each break counted once.
      const std::string marque(1, '\0');
      std::string t = texte;
      for (const char* saut : {"\n\r", "\r\n", "\n", "\r"}) remplacer(t, saut, marque);
      std::vector<std::string> lignes;
      size_t debut = 0;
      // Each break is now one null character, so the text splits on it: "a\r\nb" gives the lines
      // "a" and "b", and `ligne` 1 returns "b".
      for (size_t p = t.find('\0'); p != std::string::npos; p = t.find('\0', debut)) {
        lignes.push_back(t.substr(debut, p - debut));
        debut = p + 1;
      }
      // The piece after the last break is added outside the loop, so there is at least one line,
      // even for an empty memo.
      lignes.push_back(t.substr(debut));
      // An index out of range returns the whole memo with its breaks, not an empty text.
      if (ligne < 0 || ligne >= static_cast<int32_t>(lignes.size())) return texte;
      return lignes[static_cast<size_t>(ligne)];
    }
    default:
      return texte;
  }
}

std::string TexteUneLigneMemoCoursCourant() { return TexteMemoCoursCourant(1, " "); }

// ---- Weeks, session number ------------------------------------------------------------------------

TypeDomaineHebdomadaire SemainesDuCours(const TypeCours& c) {
  // The state decides which weeks count: those really occupied once the course is placed,
  // otherwise those where it might be placed.
  return EnEtatPlaceRq(c) ? c.SemainesPlacees : c.DomaineSemaines;
}

TypeDomaineHebdomadaire SemainesCoursCourant() {
  if (!CoursPresentRq()) return kDomaineVide;
  return SemainesDuCours(*TableCours);
}

bool CoursCourantDansSemaines(const TypeDomaineHebdomadaire& semaines) {
  if (!CoursPresentRq()) return false;
  // A whole course is tested on its domain of possible weeks whatever its state, unlike
  // SemainesDuCours, which looks at the state alone.
  if (TableCours->Genre != kGenreCoursEntier && EnEtatPlaceRq(*TableCours))
    return !(TableCours->SemainesPlacees & semaines).EstVide();
  return !(TableCours->DomaineSemaines & semaines).EstVide();
}

uint32_t SiteCoursCourant() { return CoursPresentRq() ? TableCours->Site : 0; }

int32_t NumeroSeanceCoursCourant(const TypeDomaineHebdomadaire& semaines) {
  // The result is a rank starting at 1; 0 means that no number applies, as for a course that is
  // not placed.
  if (!CoursPresentRq() || !EnEtatPlaceRq(*TableCours)) return 0;
  // Copied because the walks below move the table and overwrite its buffer, while the course's own
  // weeks, place and group are still needed for comparison.
  const TypeCours moi = *TableCours;
  const TypeDomaineHebdomadaire dedans = moi.SemainesPlacees & semaines;
  if (dedans.EstVide()) return 0;
  const int w = TMethodesDomaine::PremiereSemaine(dedans);
  // A domain holding just the first common week is compared with the full intersection, so two or
  // more common weeks return 0: the number is defined for one single week.
  TypeDomaineHebdomadaire seule;
  seule.Inclure(w);
  if (!(dedans == seule)) return 0;
  // A course outside any group, not a fraction and placed on one week has a single session, so
  // numbering it would say nothing.
  if (moi.Genre != kGenreFraction && moi.SemainesPlacees == seule && moi.Regroupement == 0) return 0;
  GarderCoursRq garde;
  std::vector<uint32_t> comptes;
  // The group wins over the fractions: a grouped course is numbered among all courses of its
  // group, found by walking the whole table, a fraction among its siblings, and any other course
  // against its own weeks.
  if (moi.Regroupement != 0) {
    for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0))
      if (TableCours->Regroupement == moi.Regroupement) comptes.push_back(XiNumeroCourant(TableCours));
  } else if (moi.Genre == kGenreFraction) {
    comptes = FractionsDuCours(CoursEntierDe(garde.numero));
  } else {
    comptes.push_back(garde.numero);
  }
  int32_t numero = 0;
  for (uint32_t c : comptes) {
    if (!XiAllerA(TableCours, c) || !EnEtatPlaceRq(*TableCours) || TableCours->Genre == kGenreCoursEntier) continue;
    // Counts the sessions up to this one. For a course at place 20 in week 5, a sibling at place
    // 10 in weeks 3 and 5 adds 2, and the course itself adds 1 through the equality on places,
    // giving session 3.
    for (int i = 1; i <= w; ++i)
      if (TableCours->SemainesPlacees.Contient(i) && (i < w || TableCours->Place <= moi.Place)) ++numero;
  }
  return numero;
}

TypeDomaineHebdomadaire DomaineDuCours(uint32_t cours) {
  if (TableCours == nullptr) return kDomaineVide;
  GarderCoursRq garde;
  // The domain is copied into the return value before the guard's destructor moves the table back,
  // so the caller gets the requested course's weeks.
  return XiAllerA(TableCours, cours) ? TableCours->DomaineSemaines : kDomaineVide;
}

// ---- Counts -----------------------------------------------------------------------------------------

namespace {

// The rank of the first course of index 1 whose key is not below the one given (count + 1 past the
// last), the score taken as its lowest value.
int32_t RangBorneRq(uint8_t visible, uint8_t periode, uint8_t extraction, uint8_t etat, uint8_t genre) {
  // The search key is built in the table's own buffer, which destroys the record held there. Calls
  // therefore belong inside CompterEntreBornesRq, which saves and restores it.
  TableCours->Visible = visible;
  TableCours->DansPeriode = periode;
  TableCours->DansExtraction = extraction;
  TableCours->Etat = etat;
  TableCours->Genre = genre;
  TableCours->ScoreOrdre = INT32_MIN;
  return XiChercher(TableCours, kIndexCoursEtat);
}

// The courses between two keys of index 1, the course table's position and buffer restored.
template <typename F>
int32_t CompterEntreBornesRq(F&& bornes) {
  // An empty or absent table answers 0 before the buffer is touched.
  if (TableCours == nullptr || XiNombre(TableCours) == 0) return 0;
  SauverPointeurCours();
  const int32_t n = bornes();
  RestaurerPointeurCours();
  return n;
}

// The next combination of the three flags, taken as bits of a number that index 1 walks downwards.
bool FlagsSuivantsRq(uint8_t& v, uint8_t& p, uint8_t& e) {
  // The flags form a number from 7 to 0. For example 1, 0, 0 is 4; one less is 3, that is 0, 1, 1.
  // At 0 no combination follows and the function returns false with the flags unchanged.
  int code = v * 4 + p * 2 + e;
  if (code == 0) return false;
  --code;
  v = static_cast<uint8_t>(code >> 2);
  p = static_cast<uint8_t>((code >> 1) & 1);
  e = static_cast<uint8_t>(code & 1);
  return true;
}

int32_t CompterEtatRq(uint8_t v, uint8_t p, uint8_t e, uint8_t etat) {
  // The lower bound starts at kind 1, so courses of kind 0 are left out of the count.
  const int32_t debut = RangBorneRq(v, p, e, etat, 1);
  int32_t fin;
  if (etat < 5) {
    // The range ends where the next state begins, its kind 0 included. With ranks 12 and 17 as
    // bounds, the state holds 5 courses.
    fin = RangBorneRq(v, p, e, static_cast<uint8_t>(etat + 1), 0);
  } else {
    uint8_t v2 = v, p2 = p, e2 = e;
    // State 5 is the last one, so its range ends at the first key of the next flag combination, or
    // one past the last record when there is none.
    fin = FlagsSuivantsRq(v2, p2, e2) ? RangBorneRq(v2, p2, e2, 0, 0) : XiNombre(TableCours) + 1;
  }
  return fin > debut ? fin - debut : 0;
}

}  // namespace

int32_t NombreCoursExtraits() {
  // The index runs through the flags downwards, so courses with 1, 1, 1 come first and those with
  // 1, 1, 0 follow; the distance between the two starts is the number extracted. Kind 0 is counted
  // here, unlike in the counts by state.
  return CompterEntreBornesRq([] { return RangBorneRq(1, 1, 0, 0, 0) - RangBorneRq(1, 1, 1, 0, 0); });
}

int32_t NombreCoursVisiblesDansPeriode() {
  // Ending at 1, 0, 1 takes in both 1, 1, 1 and 1, 1, 0, so the extraction flag plays no part in
  // the result.
  return CompterEntreBornesRq([] { return RangBorneRq(1, 0, 1, 0, 0) - RangBorneRq(1, 1, 1, 0, 0); });
}

int32_t NombreCoursDansEtat(uint8_t visible, uint8_t dansPeriode, uint8_t dansExtraction, uint8_t etat) {
  // Any nonzero flag is brought to 1, since FlagsSuivantsRq packs the three flags as single bits.
  return CompterEntreBornesRq([&] { return CompterEtatRq(visible != 0, dansPeriode != 0, dansExtraction != 0, etat); });
}

TotauxCours TotauxCoursParEtat() {
  TotauxCours t;
  // Adds up 8 flag combinations by 6 states. The totals nest: 3 courses found under code 6
  // (visible, in the period, not extracted) go to Tous, Visibles and DansPeriode but not to
  // Extraits.
  for (int code = 7; code >= 0; --code)
    for (uint8_t etat = 0; etat <= 5; ++etat) {
      const uint8_t v = code >> 2, p = (code >> 1) & 1, e = code & 1;
      const int32_t n = NombreCoursDansEtat(v, p, e, etat);
      t.Tous += n;
      if (v) t.Visibles += n;
      if (v && p) t.DansPeriode += n;
      if (v && p && e) t.Extraits += n;
    }
  return t;
}

bool ExisteCoursDansEtat(uint8_t visible, uint8_t dansPeriode, uint8_t dansExtraction, uint8_t etat) {
  return NombreCoursDansEtat(visible, dansPeriode, dansExtraction, etat) > 0;
}

// Index 3 leads with the same three flags as index 1, so the list's rows are the courses visible, in
// the working weeks and extracted; those of kind above 0 are counted on index 1, state by state.
int32_t NombreLignesListeCours() {
  // The six counts share one save and restore, as CompterEtatRq is called directly and not through
  // NombreCoursDansEtat.
  return CompterEntreBornesRq([] {
    int32_t n = 0;
    for (uint8_t etat = 0; etat <= 5; ++etat) n += CompterEtatRq(1, 1, 1, etat);
    return n;
  });
}

// ---- Longest duration at the place ------------------------------------------------------------------

DureesALaPlace DureeMaximaleALaPlace(const TypeDomaineHebdomadaire& semaines, bool diagnostic) {
  DureesALaPlace r;
  const int32_t parJour = Geometrie.CreneauxParJour;
  // Both sides start at a full day and are only lowered afterwards, so a full day is also the
  // answer when there is no current course or none of the visited ones is placed.
  r.CoteDebut = r.CoteFin = parJour;
  if (!CoursPresentRq()) return r;
  GarderCoursRq garde;
  std::vector<uint32_t> visites;
  // A whole course is measured through its fractions, and each side keeps the smallest value, so a
  // duration that fits on a side fits there for every placed fraction.
  if (TableCours->Genre == kGenreCoursEntier)
    visites = FractionsDuCours(garde.numero);
  else
    visites.push_back(garde.numero);
  auto refuse = [&](uint32_t s, const TypeDomaineHebdomadaire& w) {
    return RequetesCours.DepartRefuse(s, w, diagnostic);
  };
  // Closes the preparation once on leaving, and only if one was opened. Declared after `garde`, it
  // is destroyed first, so TerminerDeparts runs before the course table goes back to its position.
  struct Fin {
    bool preparee = false;
    ~Fin() {
      if (preparee && RequetesCours.TerminerDeparts) RequetesCours.TerminerDeparts();
    }
  } fin;
  for (uint32_t c : visites) {
    if (!XiAllerA(TableCours, c) || !EnEtatPlaceRq(*TableCours)) continue;
    const int32_t L = static_cast<int32_t>(TableCours->Duree);
    const TypeDomaineHebdomadaire w = TableCours->SemainesPlacees & semaines;
    // With no placed week in common with the request there is no start to test, so the present
    // duration bounds both sides.
    if (w.EstVide()) {
      r.CoteDebut = std::min(r.CoteDebut, L);
      r.CoteFin = std::min(r.CoteFin, L);
      r.PlusGrande = std::max(r.PlusGrande, L);
      continue;
    }
    if (RequetesCours.PreparerDeparts) {
      RequetesCours.PreparerDeparts(w, diagnostic);
      fin.preparee = true;
      // The hook may have moved the course table, and the place read next must be that of this
      // course.
      XiAllerA(TableCours, c);
    }
    const int32_t place = static_cast<int32_t>(TableCours->Place);
    // First slot of the course's day: with 24 slots a day, place 50 gives 50 - 2 = 48.
    const int32_t debutJour = place - place % parJour;
    int32_t cote = L;
    // Each earlier start that is accepted lengthens the course by one slot, up to the first
    // refusal or the start of the day. From place 50 with duration 4, accepting 49 and 48 gives 6.
    for (int32_t s = place - 1; s >= debutJour; --s) {
      if (refuse(static_cast<uint32_t>(s), w)) break;
      ++cote;
    }
    int32_t coteFin = L;
    // The last start tried still lets the course end within its day. With the day at 48, 24 slots
    // and duration 4, starts run from 51 to 68; if all 18 are accepted the result is 22, exactly
    // the slots from 50 to the end of the day.
    for (int32_t s = place + 1; s <= debutJour + parJour - L; ++s) {
      if (refuse(static_cast<uint32_t>(s), w)) break;
      ++coteFin;
    }
    r.CoteDebut = std::min(r.CoteDebut, cote);
    r.CoteFin = std::min(r.CoteFin, coteFin);
    r.PlusGrande = std::max({r.PlusGrande, cote, coteFin});
  }
  return r;
}

// ---- Precondition codes -------------------------------------------------------------------------------

// ---- Links, headcounts, capacities, double resources -----------------------------------------------

namespace {

// The resource's kind and headcount of each link (read from the resource, -1 and 0 when it is
// missing), then the links in the order of their kinds, the index's order kept within a kind.
// `lues` keeps what was read of each resource across calls, when given.
void CompleterLiensRq(std::vector<LienCoursCourant>& v, std::unordered_map<uint32_t, std::pair<int32_t, int32_t>>* lues) {
  // Moves the resource table, so callers save its position around the call. Without that table the
  // links keep their default kind and headcount and their index order.
  if (TableRessources == nullptr) return;
  for (LienCoursCourant& l : v) {
    if (lues != nullptr) {
      const auto connue = lues->find(l.Ressource);
      if (connue != lues->end()) {
        l.Genre = connue->second.first;
        l.Effectif = connue->second.second;
        continue;
      }
    }
    if (XiAllerA(TableRessources, l.Ressource)) {
      l.Genre = TableRessources->Genre;
      l.Effectif = EffectifRessource();
    }
    // A resource that can't be read is remembered too, with its default values, so it isn't
    // searched for again.
    if (lues != nullptr) lues->emplace(l.Ressource, std::pair<int32_t, int32_t>(l.Genre, l.Effectif));
  }
  // Later passes depend on this grouping by kind: RessourcesDoubleesCoursCourant restarts its
  // counts when the kind changes, and EffectifSemaineRq compares a class only with groups it has
  // already met.
  std::stable_sort(v.begin(), v.end(),
                   [](const LienCoursCourant& a, const LienCoursCourant& b) { return a.Genre < b.Genre; });
}

LienCoursCourant LienLuRq() {
  LienCoursCourant l;
  l.Ressource = TableRelationsCours->Ressource;
  l.Semaines = TableRelationsCours->Semaines;
  return l;
}

}  // namespace

std::vector<LienCoursCourant> LiensCoursCourant() {
  std::vector<LienCoursCourant> v;
  if (TableRelationsCours == nullptr || !CoursPresentRq()) return v;
  const uint32_t cours = XiNumeroCourant(TableCours);
  SauverPointeurRelations();
  // With kind and resource at 0 the key sorts before the course's links, so the search lands on
  // the first of them.
  TableRelationsCours->Cours = cours;
  TableRelationsCours->Genre = 0;
  TableRelationsCours->Ressource = 0;
  XiChercher(TableRelationsCours, kIndexRelationCoursGenre);
  // The exact key need not exist, so landing on a different one is accepted too; the test on Cours
  // then stops the walk, at once when the course has no link.
  for (bool b = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent; b && TableRelationsCours->Cours == cours;
       b = XiSuivant(TableRelationsCours, kIndexRelationCoursGenre))
    v.push_back(LienLuRq());
  RestaurerPointeurRelations();
  if (TableRessources == nullptr) return v;
  SauverPositionRessources();
  CompleterLiensRq(v, nullptr);
  RestaurerPositionRessources();
  return v;
}

std::vector<std::vector<LienCoursCourant>> LiensDeTousLesCours() {
  std::vector<std::vector<LienCoursCourant>> liens;
  if (TableRelationsCours == nullptr || TableCours == nullptr) return liens;
  // The course number is the index, hence the extra entry: a highest number of 120 gives 121
  // lists, and list 0 stays empty.
  liens.resize(static_cast<std::size_t>(XiPlusHautNumero(TableCours)) + 1);
  SauverPointeurRelations();
  for (bool b = XiPremier(TableRelationsCours, kIndexRelationCoursGenre); b;
       b = XiSuivant(TableRelationsCours, kIndexRelationCoursGenre)) {
    const uint32_t cours = TableRelationsCours->Cours;
    // Links whose course number is 0 or above the highest number are ignored, which also keeps the
    // index within the vector.
    if (cours != 0 && cours < liens.size()) liens[cours].push_back(LienLuRq());
  }
  RestaurerPointeurRelations();
  if (TableRessources == nullptr) return liens;
  SauverPositionRessources();
  // One resource often serves many courses; remembering its kind and headcount avoids reading it
  // again for each of them.
  std::unordered_map<uint32_t, std::pair<int32_t, int32_t>> lues;
  for (std::vector<LienCoursCourant>& v : liens) CompleterLiensRq(v, &lues);
  RestaurerPositionRessources();
  return liens;
}

namespace {

bool ClasseOuPartieRq(int32_t genre) { return genre == kGenreClasse || genre == kGenreTD || genre == kGenreOption; }

// Whether a group holds the class or part, itself or through its class.
bool GroupeContientRq(uint32_t groupe, uint32_t ressource) {
  if (ChercherRelationGroupe(ressource, -1, groupe)) return true;
  const uint32_t classe = ClasseDeLaRessourceDe(ressource);
  return classe != 0 && classe != ressource && ChercherRelationGroupe(classe, -1, groupe);
}

// The headcount of the groups present on the week and of the classes and parts none of them holds.
int32_t EffectifSemaineRq(const std::vector<LienCoursCourant>& liens, int semaine, uint32_t exclue) {
  int32_t total = 0;
  std::vector<uint32_t> groupes;
  for (const LienCoursCourant& l : liens) {
    // Passing 0 as `exclue` leaves out no resource, as EffectifCalculeCoursCourant does.
    if (l.Ressource == exclue || !l.Semaines.Contient(semaine)) continue;
    if (l.Genre == kGenreGroupe) {
      total += l.Effectif;
      groupes.push_back(l.Ressource);
    } else if (ClasseOuPartieRq(l.Genre)) {
      // Pupils already counted with their group are not counted twice. A group of 30 and a class
      // of 28 it holds give 30; a further class of 25 that no group holds brings the total to 55.
      bool tenue = false;
      for (uint32_t g : groupes) tenue = tenue || GroupeContientRq(g, l.Ressource);
      if (!tenue) total += l.Effectif;
    }
  }
  return total;
}

}  // namespace

int32_t EffectifCalculeCoursCourant() {
  if (!CoursPresentRq()) return 0;
  const TypeDomaineHebdomadaire semaines = SemainesCoursCourant();
  const std::vector<LienCoursCourant> liens = LiensCoursCourant();
  int32_t plus = 0;
  // The result is the largest weekly headcount, not a sum: 28 in week 3 and 35 in week 4 give 35.
  for (int s = kPremiereSemaineDomaine; s <= kDerniereSemaineDomaine; ++s)
    if (semaines.Contient(s)) plus = std::max(plus, EffectifSemaineRq(liens, s, 0));
  return plus;
}

bool SemainesSallesInsuffisantes(const TypeDomaineHebdomadaire& semaines, uint32_t exclue,
                                TypeDomaineHebdomadaire& depassees, int32_t (&exces)[52]) {
  // Reads the links of the current course itself; the other overload spares this when the caller
  // already has them, for instance from LiensDeTousLesCours.
  return SemainesSallesInsuffisantes(LiensCoursCourant(), semaines, exclue, depassees, exces);
}

bool SemainesSallesInsuffisantes(const std::vector<LienCoursCourant>& liens, const TypeDomaineHebdomadaire& semaines,
                                uint32_t exclue, TypeDomaineHebdomadaire& depassees, int32_t (&exces)[52]) {
  depassees = kDomaineVide;
  // Both outputs are reset before the early return, so the caller never sees values left from a
  // previous call.
  std::fill(std::begin(exces), std::end(exces), 0);
  if (!CoursPresentRq()) return false;
  // Weeks and entered headcount come from the current course, so TableCours must stand on the
  // course the links belong to.
  const TypeDomaineHebdomadaire w = semaines & SemainesCoursCourant();
  for (int s = kPremiereSemaineDomaine; s <= kDerniereSemaineDomaine; ++s) {
    if (!w.Contient(s)) continue;
    // A headcount entered on the course wins over the one computed from its classes and groups,
    // which is used only when the field is 0.
    int32_t reste = TableCours->Effectif != 0 ? TableCours->Effectif : EffectifSemaineRq(liens, s, exclue);
    bool illimitee = false;
    for (const LienCoursCourant& l : liens) {
      if (l.Genre != kGenreSalle || l.Ressource == exclue || !l.Semaines.Contient(s)) continue;
      // A room with capacity 0 is taken as unlimited and is enough by itself for that week.
      if (l.Effectif == 0) illimitee = true;
      reste -= l.Effectif;
    }
    // What remains is the number of people without a seat. For 60 people and rooms of 30 and 25, 5
    // remain: the week is added and 5 is stored at index s - 1, as weeks count from 1. An exact
    // fit leaves 0 and is accepted.
    if (illimitee || reste < 1) continue;
    depassees.Inclure(s);
    exces[s - 1] = reste;
  }
  return !depassees.EstVide();
}

bool CapaciteCouvre(int32_t capacite, const int32_t (&valeurs)[52], const TypeDomaineHebdomadaire& semaines) {
  // Reads its table with the same week minus one index. A capacity equal to the value is enough,
  // and an empty set of weeks gives true.
  for (int s = kPremiereSemaineDomaine; s <= kDerniereSemaineDomaine; ++s)
    if (semaines.Contient(s) && capacite < valeurs[s - 1]) return false;
  return true;
}

bool RessourcesDoubleesCoursCourant() {
  int32_t compte[52] = {};
  int32_t groupe = -2;
  for (const LienCoursCourant& l : LiensCoursCourant()) {
    // Classes and their parts count as one kind, so a class and a part both present in the same
    // week already make a double.
    const int32_t g = ClasseOuPartieRq(l.Genre) ? kGenreClasse : l.Genre;
    // Counts restart for each kind, which relies on the links being sorted by kind. The initial -2
    // differs from the -1 of a resource that could not be read.
    if (g != groupe) {
      std::fill(std::begin(compte), std::end(compte), 0);
      groupe = g;
    }
    // Only the weeks currently considered count; a double outside them is not reported.
    const TypeDomaineHebdomadaire presentes = l.Semaines & SemainesConsiderees;
    for (int s = kPremiereSemaineDomaine; s <= kDerniereSemaineDomaine; ++s)
      if (presentes.Contient(s) && ++compte[s - 1] >= 2) return true;
  }
  return false;
}

// ---- Identical children ----------------------------------------------------------------------------

namespace {

// Whether every fraction of the current course's whole course gives the whole course's value.
template <typename Valeur>
bool FilsIdentiquesRq(uint8_t bit, Valeur valeur) {
  // `valeur` reads whichever course the table stands on, so the same function serves first for the
  // whole course and then for each fraction. Having nothing to compare counts as identical.
  if (!CoursPresentRq()) return true;
  // A clear difference bit on the current course settles the answer without visiting the
  // fractions. A bit of 0 means no such flag exists and the comparison is done every time.
  if (bit != 0 && (TableCours->DifferencesFractions & bit) == 0) return true;
  GarderCoursRq garde;
  // Taken before the table moves; a course without a whole course gives 0 and so counts as
  // identical.
  const uint32_t entier = TableCours->Genre == kGenreCoursEntier ? garde.numero : CoursEntierDe(garde.numero);
  if (entier == 0 || !XiAllerA(TableCours, entier)) return true;
  const auto attendue = valeur();
  for (uint32_t f : FractionsDuCours(entier))
    if (XiAllerA(TableCours, f) && !(valeur() == attendue)) return false;
  return true;
}

constexpr uint8_t kBitDureeMatiereRq = kDifferenceDureeMatiereRessources;
constexpr uint8_t kBitMemoTypologieRq = kDifferenceProprietes;

// The sites of the current course's rooms present over the weeks.
std::vector<uint32_t> SitesDesSallesRq(const TypeDomaineHebdomadaire& semaines) {
  std::vector<uint32_t> sites;
  for (const LienCoursCourant& l : LiensCoursCourant()) {
    if (l.Genre != kGenreSalle || (l.Semaines & semaines).EstVide()) continue;
    const uint32_t site = SiteDeLaSalleDe(l.Ressource);
    // Each site is kept once and the list sorted, so that SiteIdentiqueCoursFils can compare two
    // lists directly, whatever the number or order of the rooms.
    if (std::find(sites.begin(), sites.end(), site) == sites.end()) sites.push_back(site);
  }
  std::sort(sites.begin(), sites.end());
  return sites;
}

}  // namespace

namespace {

struct SommeDurees {
  const TypeDomaineHebdomadaire* Semaines;  // null: the yearly duration
  // Sum of duration times weeks, in slots, kept on 64 bits as are the products added to it.
  int64_t Creneaux = 0;
};

bool AjouterDureeCours(void* d) {
  auto* s = static_cast<SommeDurees*>(d);
  const TypeCours& c = *TableCours;
  // Without a set of weeks, duration times the course's number of weeks is added whatever the
  // state. With one, only placed courses count: duration 4 with 3 placed weeks in the set adds 12.
  if (s->Semaines == nullptr)
    s->Creneaux += int64_t{c.Duree} * c.NombreSemaines;
  else if (EtatPlace(c.Etat))
    s->Creneaux += int64_t{c.Duree} * TMethodesDomaine::NombreSemaines(c.SemainesPlacees & *s->Semaines);
  // Lets the walk go on to the next fraction; in the walks of this program a routine stops them by
  // returning true.
  return false;
}

int64_t SommerDureesCours(const TypeDomaineHebdomadaire* semaines) {
  if (TableCours == nullptr) return 0;
  SommeDurees s{semaines};
  // A simple course or a fraction is its own total; only a whole course is summed over its
  // fractions.
  if (TableCours->Genre != kGenreCoursEntier) {
    AjouterDureeCours(&s);
    return s.Creneaux;
  }
  // The walk loads each fraction into the shared buffer, so the whole course's record is kept and
  // put back afterwards for the caller.
  const TypeCours avant = *TableCours;
  ParcourirFractionsDuCours(&AjouterDureeCours, &s, false);
  *TableCours = avant;
  return s.Creneaux;
}

}  // namespace

int64_t DureePlaceeSurSemainesCours(const TypeDomaineHebdomadaire& semaines) { return SommerDureesCours(&semaines); }
int64_t DureeAnnuelleCours() { return SommerDureesCours(nullptr); }

bool DureeIdentiqueCoursFils() {
  // Duration and subject share one difference bit, so a difference in either of them makes both
  // functions compare the fractions.
  return FilsIdentiquesRq(kBitDureeMatiereRq, [] { return TableCours->Duree; });
}
bool MatiereIdentiqueCoursFils() {
  return FilsIdentiquesRq(kBitDureeMatiereRq, [] { return TableCours->Matiere; });
}
bool MemoIdentiqueCoursFils() {
  // Compares the one-line forms, so memos that differ only in their kind of line break, or in a
  // break against a space, count as identical.
  return FilsIdentiquesRq(kBitMemoTypologieRq, [] { return TexteUneLigneMemoCoursCourant(); });
}
bool TypologieIdentiqueCoursFils() {
  return FilsIdentiquesRq(kBitMemoTypologieRq, [] { return TableCours->Typologie; });
}
bool PonderationIdentiqueCoursFils() {
  return FilsIdentiquesRq(kBitMemoTypologieRq, [] { return TableCours->Ponderation; });
}
bool PonderationT2IdentiqueCoursFils() {
  return FilsIdentiquesRq(kBitMemoTypologieRq, [] { return TableCours->PonderationT2; });
}
bool EffectifIdentiqueCoursFils() {
  // No difference bit is given for the headcount, so the fractions are compared on every call.
  return FilsIdentiquesRq(0, [] { return TableCours->Effectif; });
}
bool EffectifCalculeIdentiqueCoursFils() {
  return FilsIdentiquesRq(0, [] { return EffectifCalculeCoursCourant(); });
}

bool SiteIdentiqueCoursFils(const TypeDomaineHebdomadaire& semaines) {
  if (!CoursPresentRq()) return true;
  GarderCoursRq garde;
  const uint32_t entier = TableCours->Genre == kGenreCoursEntier ? garde.numero : CoursEntierDe(garde.numero);
  if (entier == 0 || !XiAllerA(TableCours, entier)) return true;
  const uint32_t site = TableCours->Site;
  std::vector<uint32_t> sitesEntier;
  bool sitesLus = false;
  for (uint32_t f : FractionsDuCours(entier)) {
    // A fraction with the same site as the whole course needs no further test. One with another
    // site of its own settles the answer, and one without a site is judged by the sites of its
    // rooms.
    if (!XiAllerA(TableCours, f) || TableCours->Site == site) continue;
    if (TableCours->Site != 0) return false;
    const std::vector<uint32_t> siens = SitesDesSallesRq(semaines);
    if (!sitesLus) {
      // SitesDesSallesRq works on the current course, hence the move to the whole course. Its
      // sites are read at most once, and the loop repositions the table for the next fraction.
      XiAllerA(TableCours, entier);
      sitesEntier = SitesDesSallesRq(semaines);
      sitesLus = true;
    }
    if (siens != sitesEntier) return false;
  }
  return true;
}

// ---- Lists of courses ------------------------------------------------------------------------------

void ListeCoursDeRessource(uint32_t ressource, uint8_t variante, EnsembleCardinaux& liste, bool enFin) {
  if (TableRelationsCours == nullptr || TableCours == nullptr) return;
  // The numbers are gathered first and filtered afterwards, so the relation table is back in place
  // before the course table starts moving.
  std::vector<uint32_t> cours;
  SauverPointeurRelations();
  *TableRelationsCours = TypeRelationCours{};
  TableRelationsCours->Ressource = ressource;
  XiChercher(TableRelationsCours, kIndexRelationRessourceCours);
  // A course may have several links to the resource; comparing with the last number collected
  // drops repeats that follow one another.
  for (bool b = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent; b && TableRelationsCours->Ressource == ressource;
       b = XiSuivant(TableRelationsCours, kIndexRelationRessourceCours))
    if (cours.empty() || cours.back() != TableRelationsCours->Cours) cours.push_back(TableRelationsCours->Cours);
  RestaurerPointeurRelations();
  GarderCoursRq garde;
  for (uint32_t c : cours) {
    if (!XiAllerA(TableCours, c)) continue;
    // Each variant adds one filter; any other value keeps all the resource's courses.
    if (variante == kCoursDeRessourceSansSite && TableCours->Site != 0) continue;
    if (variante == kCoursDeRessourceEnAccesLimite && !CoursEnAccesLimite()) continue;
    if (enFin)
      EnsembleAjouterEnFin(c, liste);
    else
      EnsembleAjouter(c, liste);
  }
}

void AjouterCoursCourantALaListe(EnsembleCardinaux& liste) {
  if (CoursPresentRq()) EnsembleAjouter(XiNumeroCourant(TableCours), liste);
}

void CoursEntiersDeLaListe(const EnsembleCardinaux& liste, EnsembleCardinaux& entiers) {
  if (TableCours == nullptr) return;
  GarderCoursRq garde;
  for (int32_t i = 0; i < liste.Nombre; ++i) {
    const uint32_t c = liste.Valeurs[i];
    // A fraction is replaced by its whole course. Other courses, and numbers that can no longer be
    // reached, are passed on unchanged.
    const uint32_t entier = XiAllerA(TableCours, c) && TableCours->Genre == kGenreFraction ? CoursEntierDe(c) : 0;
    EnsembleAjouterEnFin(entier != 0 ? entier : c, entiers);
  }
}

void CompleterListeAvecCoursEntiers(EnsembleCardinaux& liste) {
  if (TableCours == nullptr) return;
  GarderCoursRq garde;
  std::vector<uint32_t> entiers;
  int32_t position = 0;
  for (int32_t i = 0; i < liste.Nombre; ++i) {
    const uint32_t c = liste.Valeurs[i];
    if (!XiAllerA(TableCours, c) || TableCours->Genre != kGenreFraction) continue;
    const uint32_t entier = CoursEntierDe(c);
    if (entier == 0) continue;
    bool toutes = true;
    // The whole course is added only while some of its fractions are absent. If whole course 10
    // has fractions 11 and 12, a list holding 11 alone gains 10, and a list holding both gains
    // nothing.
    for (uint32_t f : FractionsDuCours(entier)) toutes = toutes && EnsembleChercher(f, liste, position);
    if (!toutes) entiers.push_back(entier);
  }
  // Added after the loop, so that the list is not modified while it is walked by index.
  for (uint32_t e : entiers) EnsembleAjouter(e, liste);
}

void RafraichirListeCours(EnsembleCardinaux& liste) {
  if (TableCours == nullptr) return;
  GarderCoursRq garde;
  std::vector<uint32_t> sortis;
  for (int32_t i = 0; i < liste.Nombre; ++i) {
    const uint32_t c = liste.Valeurs[i];
    if (!XiAllerA(TableCours, c)) continue;
    // The period flag and the sort keys are recomputed in the buffer and must both be ready before
    // XiModifier writes the record.
    CalculerDansPeriodeCoursCourant();
    if (RequetesCours.CalculerClesTriCoursCourant) RequetesCours.CalculerClesTriCoursCourant();
    XiModifier(TableCours);
    if (TableCours->DansPeriode == 0) sortis.push_back(c);
  }
  // Courses that left the period are removed once the walk is over, so its index stays valid.
  for (uint32_t c : sortis) EnsembleRetirer(c, liste);
}

void ReparerSelectionApresCompactage(EnsembleCardinaux& selection, const EnsembleCardinaux& copie) {
  if (TableCours == nullptr) return;
  GarderCoursRq garde;
  std::vector<uint32_t> partis, venus;
  for (int32_t i = 0; i < selection.Nombre; ++i) {
    const uint32_t c = selection.Valeurs[i];
    // A course that still exists stays selected, whatever `copie` holds at its position.
    if (XiAllerA(TableCours, c)) continue;
    partis.push_back(c);
    // The two lists correspond by position. With selection 5, 9 and copy 5, 7, if 9 can no longer
    // be reached it is replaced by 7, provided 7 exists.
    const uint32_t remplacant = i < copie.Nombre ? copie.Valeurs[i] : 0;
    if (remplacant != 0 && XiAllerA(TableCours, remplacant)) venus.push_back(remplacant);
  }
  // The selection changes only after the loop, since removing an entry earlier would break its
  // match with `copie`.
  for (uint32_t c : partis) EnsembleRetirer(c, selection);
  for (uint32_t c : venus) EnsembleAjouter(c, selection);
}

bool ExisteCoursDansPeriode() {
  // Tries visible and hidden, extracted or not, in the six states: at most 24 counts, ending at
  // the first that isn't 0.
  for (uint8_t visible = 0; visible <= 1; ++visible)
    for (uint8_t extrait = 0; extrait <= 1; ++extrait)
      for (uint8_t etat = 0; etat <= 5; ++etat)
        if (NombreCoursDansEtat(visible, 1, extrait, etat) > 0) return true;
  return false;
}

// ---- Walks ---------------------------------------------------------------------------------------

bool ParcourirCoursDuSite(uint32_t site, RoutineCours routine, void* donnees) {
  if (TableCours == nullptr) return false;
  GarderCoursRq garde;
  // The numbers are collected before the routine runs, so it may move the table or change a
  // course's site without disturbing the walk.
  std::vector<uint32_t> cours;
  for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0))
    if (TableCours->Site == site) cours.push_back(XiNumeroCourant(TableCours));
  // True as soon as the routine returns true, which ends the walk; false when the courses run out.
  for (uint32_t c : cours)
    if (XiAllerA(TableCours, c) && routine(donnees)) return true;
  return false;
}

bool ParcourirFractionsChevauchantes(RoutineCours routine, void* donnees) {
  if (!CoursPresentRq() || TableCours->Genre != kGenreFraction) return false;
  GarderCoursRq garde;
  // A place equal to the number of places in the week stands for no place; such a course is
  // compared with nothing.
  const uint32_t moi = XiNumeroCourant(TableCours), aucune = NombrePlacesSemaine();
  const uint32_t debut = TableCours->Place, fin = TableCours->Place + TableCours->Duree;
  if (debut == aucune) return false;
  std::vector<uint32_t> autres;
  TableCours->Genre = kGenreFraction;
  XiChercher(TableCours, kIndexCoursGenre);
  // Overlap is tested on half-open ranges: a course at 10 with duration 4 covers 10 to 13, so one
  // starting at 12 overlaps and one starting at 14 does not. Only places are compared; weeks don't
  // enter the test.
  for (bool b = StatutXi == XiTrouve; b && TableCours->Genre == kGenreFraction; b = XiSuivant(TableCours, kIndexCoursGenre))
    if (XiNumeroCourant(TableCours) != moi && TableCours->Place != aucune && TableCours->Place < fin &&
        debut < TableCours->Place + TableCours->Duree)
      autres.push_back(XiNumeroCourant(TableCours));
  for (uint32_t c : autres)
    if (XiAllerA(TableCours, c) && routine(donnees)) return true;
  return false;
}

namespace {

bool DroitAccordeRq(const TCrochet<bool()>& d) { return d(); }

// Positions on the course for the check; the position is restored by the caller's guard.
bool AllerCoursRq(uint32_t cours) { return TableCours != nullptr && cours != 0 && XiAllerA(TableCours, cours); }

bool AccesLimiteRq() { return CoursEnAccesLimite(); }

// The states of the fractions of the current whole course (bit n for state n).
uint8_t EtatsDesFractionsRq(uint32_t entier) {
  uint8_t etats = 0;
  // Fractions in states 1 and 2 give 2 + 4 = 6. Masking the state with 7 keeps the shift within
  // the byte.
  for (uint32_t f : FractionsDuCours(entier))
    if (XiAllerA(TableCours, f)) etats |= static_cast<uint8_t>(1u << (TableCours->Etat & 7));
  // Back on the whole course, because callers go on to read its fields and its limited access.
  XiAllerA(TableCours, entier);
  return etats;
}

constexpr uint8_t BitEtatRq(uint8_t etat) { return static_cast<uint8_t>(1u << etat); }

uint8_t CodeVerrouRq(uint32_t cours, uint8_t etatsAutorises, uint8_t etatRefus, uint8_t code, uint8_t etatsRequis) {
  GarderCoursRq garde;
  if (!AllerCoursRq(cours)) return kCodeNonConcerne;
  const bool entier = TableCours->Genre == kGenreCoursEntier;
  if (!entier && !EnEtatPlaceRq(*TableCours)) return kCodeNonPlace;
  const uint8_t etats = entier ? EtatsDesFractionsRq(cours) : BitEtatRq(TableCours->Etat);
  // A single course is refused when it is already in the target state. A whole course is refused
  // when no fraction is in a state the action can change: for locking, fractions all in state 1
  // give mask 2, which shares no bit with 4 + 32; one fraction in state 2 is enough to go on.
  if ((!entier && TableCours->Etat == etatRefus) || (entier && (etats & etatsRequis) == 0)) return code;
  // A mask of 0 means the caller sets no restriction on states.
  if (etatsAutorises != 0 && (etats & etatsAutorises) == 0) return kCodeNonConcerne;
  return AccesLimiteRq() ? kCodeAccesLimite : kCodeAutorise;
}

}  // namespace

bool ProprietaireCoursCourant() {
  if (!CoursPresentRq()) return false;
  // The general right to delete is enough; without it, the connected user must be the course's
  // owner.
  return DroitAccordeRq(EnvironnementCours.DroitSupprimerCours) ||
         LireTexteCourt(TableCours->Proprietaire, 3) == UtilisateurConnecteCours();
}

uint8_t CodeDuplicationCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  GarderCoursRq garde;
  if (!AllerCoursRq(cours)) return kCodeNonConcerne;
  // With no right check installed, creation is taken as allowed.
  if (DroitCreerCours != nullptr && !DroitCreerCours()) return kCodeSansDroit;
  if ((SemainesCoursCourant() & semaines).EstVide()) return kCodeNonConcerne;
  return kCodeAutorise;
}

uint8_t CodeModificationDureeCours(uint32_t cours, uint32_t duree, bool depuisDebut, bool parDiagnostic,
                                   const TypeDomaineHebdomadaire& semaines) {
  GarderCoursRq garde;
  if (!AllerCoursRq(cours)) return kCodeNonConcerne;
  if (!DroitAccordeRq(EnvironnementCours.DroitModifierCours)) return kCodeSansDroit;
  // Valid durations run from 1 to the number of slots in a day.
  if (duree == 0 || duree > static_cast<uint32_t>(Geometrie.CreneauxParJour)) return kCodeDureeInvalide;
  if (AccesLimiteRq()) return kCodeAccesLimite;
  const DureesALaPlace d = DureeMaximaleALaPlace(semaines, parDiagnostic);
  XiAllerA(TableCours, cours);
  // The side that moves sets the limit. If CoteFin is 22, a duration of 22 entered from the end
  // side passes and 23 is refused.
  if (static_cast<int32_t>(duree) > (depuisDebut ? d.CoteDebut : d.CoteFin)) return kCodePlaceInsuffisante;
  const TypeCours& c = *TableCours;
  // Tells whether the change would split the course. Placed on weeks 1 to 10 and changed on 1 to
  // 5, it keeps weeks 6 to 10 apart, hence kCodeFractionnera. A fraction always gives this code,
  // and a simple course not yet placed is judged on its possible weeks.
  bool fractionnera = false;
  if (c.Genre == kGenreFraction) {
    fractionnera = true;
  } else if (c.Genre == kGenreCoursSimple && !EnEtatPlaceRq(c)) {
    fractionnera = c.StatutPlace != 2 && !(c.DomaineSemaines - semaines).EstVide();
  } else if (c.Genre == kGenreCoursEntier || EnEtatPlaceRq(c)) {
    fractionnera = !(c.SemainesPlacees - semaines).EstVide();
  }
  return fractionnera ? kCodeFractionnera : kCodeAutorise;
}

uint8_t CodeDepositionnementCours(uint32_t cours, uint8_t etatsProteges) {
  GarderCoursRq garde;
  if (!AllerCoursRq(cours)) return kCodeNonConcerne;
  // A locked state blocks the action only if its bit is set in `etatsProteges`; otherwise it is
  // treated like a placed one.
  auto codeEtat = [&](uint8_t etat) -> uint8_t {
    switch (etat) {
      case kEtatVerrouille: return (etatsProteges & BitEtatRq(1)) ? kCodeVerrouille : kCodeAutorise;
      case kEtatAPlacer: return kCodeNonPlace;
      case kEtatNonPlacable: return kCodeNonPlacable;
      case kEtatVerrouilleSouple: return (etatsProteges & BitEtatRq(5)) ? kCodeVerrouilleSouple : kCodeAutorise;
      default: return kCodeAutorise;
    }
  };
  uint8_t code = kCodeAutorise;
  if (TableCours->Genre == kGenreCoursEntier) {
    for (uint32_t f : FractionsDuCours(cours)) {
      if (!XiAllerA(TableCours, f)) continue;
      code = codeEtat(TableCours->Etat);
      // One fraction that can be taken off its place is enough for the whole course. If none can,
      // the code of the last fraction read is returned.
      if (code == kCodeAutorise) break;
    }
    XiAllerA(TableCours, cours);
  } else {
    code = codeEtat(TableCours->Etat);
  }
  if (code != kCodeAutorise) return code;
  return AccesLimiteRq() ? kCodeAccesLimite : kCodeAutorise;
}

uint8_t CodeRendreNonPlacableCours(uint32_t cours) {
  GarderCoursRq garde;
  if (!AllerCoursRq(cours)) return kCodeNonConcerne;
  if (EnEtatPlaceRq(*TableCours)) return kCodePlace;
  // The mask equals this single bit only when all fractions are simply placed; a mixture of states
  // is not refused here.
  if (TableCours->Genre == kGenreCoursEntier && EtatsDesFractionsRq(cours) == BitEtatRq(kEtatPlace)) return kCodePlace;
  if (TableCours->Etat == kEtatNonPlacable) return kCodeDejaNonPlacable;
  return AccesLimiteRq() ? kCodeAccesLimite : kCodeAutorise;
}

uint8_t CodeRendrePlacableCours(uint32_t cours) {
  GarderCoursRq garde;
  if (!AllerCoursRq(cours)) return kCodeNonConcerne;
  // A single fraction in state 4 is enough for a whole course to be made placeable again.
  const bool nonPlacable = TableCours->Etat == kEtatNonPlacable ||
                           (TableCours->Genre == kGenreCoursEntier && (EtatsDesFractionsRq(cours) & BitEtatRq(4)) != 0);
  if (!nonPlacable) return kCodeDejaPlacable;
  return AccesLimiteRq() ? kCodeAccesLimite : kCodeAutorise;
}

uint8_t CodeVerrouillageCours(uint32_t cours, uint8_t etatsAutorises) {
  // Locking a whole course needs a fraction in state 2 or 5, the ones that a full lock would still
  // change.
  return CodeVerrouRq(cours, etatsAutorises, kEtatVerrouille, kCodeVerrouille, BitEtatRq(2) | BitEtatRq(5));
}

uint8_t CodeVerrouillageSoupleCours(uint32_t cours, uint8_t etatsAutorises) {
  return CodeVerrouRq(cours, etatsAutorises, kEtatVerrouilleSouple, kCodeVerrouilleSouple, BitEtatRq(1) | BitEtatRq(2));
}

uint8_t CodeDeverrouillageCours(uint32_t cours, uint8_t etatsAutorises) {
  // Unlocking refuses a single course that is merely placed, and needs a fraction in state 1 or 5
  // for a whole course.
  return CodeVerrouRq(cours, etatsAutorises, kEtatPlace, kCodeNonVerrouille, BitEtatRq(1) | BitEtatRq(5));
}

uint8_t CodeSuppressionCours(uint32_t cours) {
  GarderCoursRq garde;
  if (!AllerCoursRq(cours)) return kCodeNonConcerne;
  // Reads the owner from the current record, so it must come after the move to the course. The
  // first obstacle found gives the code: right, then limited access, then lock.
  if (!ProprietaireCoursCourant()) return kCodeSansDroit;
  if (AccesLimiteRq()) return kCodeAccesLimite;
  if (TableCours->Etat == kEtatVerrouille) return kCodeVerrouille;
  if (TableCours->Etat == kEtatVerrouilleSouple) return kCodeVerrouilleSouple;
  return kCodeAutorise;
}
