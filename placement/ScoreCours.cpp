#include "placement/ScoreCours.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

#include "courses/Cours.h"
#include "courses/PeriodeTravail.h"
#include "data/base/GlobalesBase.h"
#include "foundation/BitsSemaines.h"
#include "foundation/Mathematique.h"
#include "foundation/Xi.h"
#include "placement/Contraintes.h"
#include "placement/ScoresMemorises.h"
#include "placement/ValPlaces.h"

bool EvaluationSuspendue = false;
bool SemainesRequisesNulles = false;
bool SemainesCalculDefinies = false;
TypeDomaineHebdomadaire SemainesCalcul{};
bool CollecterCoursAReclasser = false;
EnsembleCoursAReclasser CoursAReclasser;

namespace {

constexpr uint8_t kFractionAPart = 4;  // differs in duration, subject or resources

bool Placee(uint8_t etat) { return etat == kEtatVerrouille || etat == kEtatPlace || etat == kEtatVerrouilleSouple; }
bool NonPlacee(uint8_t etat) { return etat == kEtatEchec || etat == kEtatAPlacer || etat == kEtatNonPlacable; }

// A week set made from its word (the set's seven bytes, bits_semaines::Brut) in one write of eight
// bytes, the set and a byte of room after it: a set written in smaller pieces, as a copy or the
// sets' operations write it, is read back whole over them, which the processor cannot forward, and
// every read of it waited for the writes to land.
struct SemainesEnMot {
  TypeDomaineHebdomadaire Domaine;
  uint8_t Reste;
  explicit SemainesEnMot(uint64_t brut) { std::memcpy(static_cast<void*>(this), &brut, sizeof brut); }
};
static_assert(sizeof(SemainesEnMot) == 8 && offsetof(SemainesEnMot, Domaine) == 0);
// The weeks of the set outside the word's (a set's difference with it, counted).
int Hors(const TypeDomaineHebdomadaire& d, uint64_t brut) { return bits_semaines::Nombre(bits_semaines::Mot(d) & ~brut); }

void CollecterReclassement(uint32_t numero, const TypeCours& c, const std::vector<TypeCours>& fractions,
                           uint32_t meilleurePlace, const TypeDomaineHebdomadaire& meilleuresSemaines);
// A placed course that is not a fraction apart whose best place is not where it stands.
bool MalPlace(const TypeCours& c, uint32_t meilleurePlace, const TypeDomaineHebdomadaire& meilleuresSemaines) {
  return c.Etat == kEtatPlace && (meilleurePlace != c.Place || !(meilleuresSemaines == c.SemainesPlacees));
}
void ReprendreScore(uint32_t numero, const TypeCours& c, const ResultatScore& r);

// A scoring written into the current record. The re-scoring of the marked courses writes the
// scorings of many courses before the order of the courses to place is read again: the index of
// that order is put back in order once, at its next use, instead of at each of them.
void EcrireScoreCours() {
  if (RepriseScoresPermise)
    XiModifierDiffere(TableCours);
  else
    XiModifier(TableCours);
}

std::vector<TypeCours> Fractions(uint32_t entier) {
  std::vector<TypeCours> v;
  SauverPointeurCours();
  for (uint32_t f : FractionsDuCours(entier))
    if (XiAllerA(TableCours, f)) v.push_back(*TableCours);
  RestaurerPointeurCours();
  return v;
}

}  // namespace

void CalculerValeursPlacesCours(const TypeDomaineHebdomadaire& semaines, bool diagnostiquer, bool complet,
                                bool horsSemainesPropres, bool joursFeriesAutorises) {
  if (EvaluationSuspendue || TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return;
  const uint32_t numero = XiNumeroCourant(TableCours);
  TypeCours c = *TableCours;
  OublierScorePropre(numero);
  // During a run, a course that nothing has changed since its last scoring keeps that scoring.
  const bool memorisable = ScoreMemorisable(c, diagnostiquer, complet);
  std::optional<ResultatScore> repris;
  if (memorisable) {
    if (const ResultatScore* r = ScoreRepris(numero, *TableCours, semaines, horsSemainesPropres, joursFeriesAutorises)) {
      if (!VerifierScoresMemorises) {
        ReprendreScore(numero, c, *r);
        return;
      }
      repris = *r;
    }
    DebuterLectureScore();
  }
  // The weeks as words (the sets' seven bytes), each set handed on made in one write.
  const uint64_t brutSemaines = bits_semaines::Brut(semaines);
  const uint64_t brutDuCours = brutSemaines & bits_semaines::Brut(c.DomaineSemaines);
  uint64_t e = horsSemainesPropres ? brutSemaines : brutDuCours;
  int32_t n = 0;
  PartsRessourcesPermises = memorisable;
  EvaluerPlacesCoursCourant(SemainesEnMot(e).Domaine, diagnostiquer, complet, horsSemainesPropres,
                            joursFeriesAutorises, n);
  PartsRessourcesPermises = false;
  if (!complet || ValeursPlaces == nullptr) {
    if (memorisable) AbandonnerLectureScore();
    return;
  }
  const bool parent = c.Genre == kGenreCoursEntier;
  const int plafond = bits_semaines::Nombre(brutDuCours & bits_semaines::kSemaines);
  const auto voulues = static_cast<int32_t>(c.NombreSemaines);
  int32_t requises;
  const std::vector<TypeCours> fractions = parent ? Fractions(numero) : std::vector<TypeCours>{};
  if (!parent && NonPlacee(c.Etat)) {
    requises = std::min(voulues, plafond);
  } else if (!parent) {
    requises = voulues - Hors(c.SemainesPlacees, e);
  } else {
    requises = voulues;
    for (const TypeCours& f : fractions) {
      const bool verrouillee = f.Etat == kEtatVerrouille && (((EtatsFixes >> kEtatVerrouille) & 1) || !horsSemainesPropres);
      if ((f.DifferencesFractions & kFractionAPart) != 0 || verrouillee) {
        requises -= static_cast<int32_t>(f.NombreSemaines);
        if (f.StatutPlace != 2) e &= ~bits_semaines::Brut(f.SemainesPlacees);
      } else {
        requises -= Hors(f.SemainesPlacees, e);
      }
    }
    requises = std::min(requises, plafond);
    SemainesRequisesNulles = requises == 0;
  }
  const TypeDomaineHebdomadaire preferees = c.Genre == kGenreFraction ? c.SemainesPlacees : kDomaineVide;
  // The current places: the course's own, or those of its placed fractions for a whole course to place.
  std::vector<uint32_t> placesFractions;
  std::span<const uint32_t> courantes(&c.Place, 1);
  if (parent && NonPlacee(c.Etat)) {
    for (const TypeCours& f : fractions)
      if (Placee(f.Etat) && (bits_semaines::Mot(f.SemainesPlacees) & e) != 0) placesFractions.push_back(f.Place);
    courantes = placesFractions;
  }
  const SemainesEnMot q(horsSemainesPropres ? brutDuCours : e);
  const TValPlaces::MeilleurePlace m =
      ValeursPlaces->ChoisirMeilleurePlace(q.Domaine, requises, courantes, static_cast<int32_t>(c.Duree), preferees);
  SauverPointeurCours();
  if (XiAllerA(TableCours, numero)) {
    const int32_t score = parent ? TableCours->ScoreOrdre
                                 : CalculerScoreOrdre(m.Valeur, m.SecondeValeur, static_cast<int32_t>(c.Duree), n,
                                                      m.Faisables, voulues);
    // A record that already holds this scoring is not written again (its index entries stay).
    if (TableCours->MeilleurePlace != m.Place || !(TableCours->SemainesMeilleurePlace == m.Semaines) ||
        TableCours->MeilleureValeur != m.Valeur || TableCours->ScoreOrdre != score) {
      TableCours->MeilleurePlace = m.Place;
      TableCours->SemainesMeilleurePlace = m.Semaines;
      TableCours->MeilleureValeur = m.Valeur;
      TableCours->ScoreOrdre = score;
      EcrireScoreCours();
    }
    if (memorisable) {
      const auto places = static_cast<uint32_t>(std::max(0, Geometrie.PlacesParSemaine));
      const bool deuxPlaces = c.Place < places && m.Place < places;
      const ResultatScore r{m.Place,
                            m.Semaines,
                            m.Valeur,
                            TableCours->ScoreOrdre,
                            deuxPlaces ? ValeursPlaces->ValeurPlace(static_cast<int32_t>(c.Place)) : 0,
                            deuxPlaces ? ValeursPlaces->ValeurPlace(static_cast<int32_t>(m.Place)) : 0};
      if (repris && !(*repris == r)) ++StatsScoresMemorises.Ecarts;
      MemoriserScore(numero, c, semaines, horsSemainesPropres, joursFeriesAutorises, r);
    }
  } else if (memorisable) {
    AbandonnerLectureScore();
  }
  RestaurerPointeurCours();
  CollecterReclassement(numero, c, fractions, m.Place, m.Semaines);
}

namespace {

// A course whose best place is not where it stands joins the courses to reclassify (its whole course
// for a fraction), while a run collects them.
void CollecterReclassement(uint32_t numero, const TypeCours& c, const std::vector<TypeCours>& fractions,
                           uint32_t meilleurePlace, const TypeDomaineHebdomadaire& meilleuresSemaines) {
  const bool parent = c.Genre == kGenreCoursEntier;
  struct {
    uint32_t Place;
    TypeDomaineHebdomadaire Semaines;
  } m{meilleurePlace, meilleuresSemaines};
  if (CollecterCoursAReclasser && (c.DifferencesFractions & kFractionAPart) == 0) {
    bool reclasser;
    if (parent) {
      reclasser = std::none_of(fractions.begin(), fractions.end(), [&](const TypeCours& f) {
        return f.Etat == kEtatPlace && f.Place == m.Place && f.SemainesPlacees == m.Semaines;
      });
    } else {
      reclasser = MalPlace(c, m.Place, m.Semaines);
    }
    if (reclasser) {
      const uint32_t entier = c.Genre == kGenreFraction ? CoursEntierDe(numero) : numero;
      CoursAReclasser.insert(entier != 0 ? entier : numero);
    }
  }
}

bool ScoreEcrit(const TypeCours& k, const ResultatScore& r) {
  return k.MeilleurePlace == r.MeilleurePlace && k.SemainesMeilleurePlace == r.SemainesMeilleurePlace &&
         k.MeilleureValeur == r.MeilleureValeur && k.ScoreOrdre == r.ScoreOrdre;
}

// The kept scoring of a simple course written back as the evaluation would write it.
void ReprendreScore(uint32_t numero, const TypeCours& c, const ResultatScore& r) {
  // Already written (the usual case): the record is left as it stands, current or not.
  if (const auto* stocke = static_cast<const TypeCours*>(XiEnregistrement(TableCours, numero));
      stocke != nullptr && ScoreEcrit(*stocke, r)) {
    CollecterReclassement(numero, c, {}, r.MeilleurePlace, r.SemainesMeilleurePlace);
    return;
  }
  SauverPointeurCours();
  if (XiAllerA(TableCours, numero)) {
    TypeCours& k = *TableCours;
    if (k.MeilleurePlace != r.MeilleurePlace || !(k.SemainesMeilleurePlace == r.SemainesMeilleurePlace) ||
        k.MeilleureValeur != r.MeilleureValeur || k.ScoreOrdre != r.ScoreOrdre) {
      k.MeilleurePlace = r.MeilleurePlace;
      k.SemainesMeilleurePlace = r.SemainesMeilleurePlace;
      k.MeilleureValeur = r.MeilleureValeur;
      k.ScoreOrdre = r.ScoreOrdre;
      EcrireScoreCours();
    }
  }
  RestaurerPointeurCours();
  CollecterReclassement(numero, c, {}, r.MeilleurePlace, r.SemainesMeilleurePlace);
}

}  // namespace

void CalculerValeursPlacesSemainesCalcul(bool diagnostiquer, bool joursFeriesAutorises) {
  CalculerValeursPlacesCours(SemainesDeCalcul(), diagnostiquer, true, false, joursFeriesAutorises);
}

namespace {

void PourLeCoursEtSesFractions(const TypeDomaineHebdomadaire& semaines, bool diagnostiquer, bool joursFeriesAutorises) {
  const uint32_t numero = XiNumeroCourant(TableCours);
  const bool parent = TableCours->Genre == kGenreCoursEntier;
  CalculerValeursPlacesCours(semaines, diagnostiquer && !parent, true, false, joursFeriesAutorises);
  if (!parent) return;
  SauverPointeurCours();
  for (uint32_t f : FractionsDuCours(numero))
    if (XiAllerA(TableCours, f)) CalculerValeursPlacesCours(semaines, false, true, false, joursFeriesAutorises);
  RestaurerPointeurCours();
}

}  // namespace

const ResultatScore* ReprendreScoreCours(uint32_t numero, const TypeDomaineHebdomadaire& semaines,
                                         bool joursFeriesAutorises) {
  if (EvaluationSuspendue || TableCours == nullptr) return nullptr;
  const auto* stocke = static_cast<const TypeCours*>(XiEnregistrement(TableCours, numero));
  const ResultatScore* r = !VerifierScoresMemorises && stocke != nullptr && stocke->Duree != 0 &&
                                   ScoreMemorisable(*stocke, false, true)
                               ? ScoreRepris(numero, *stocke, semaines, false, joursFeriesAutorises)
                               : nullptr;
  // Usually written already: only the misplaced courses are collected, from the stored record. The
  // record left as it stands, a clean course stays clean (the reclassification gives back, on its own
  // weeks, the scoring of courses it does not move, the same as on the re-scoring's weeks).
  if (r != nullptr && ScoreEcrit(*stocke, *r)) {
    CollecterReclassement(numero, *stocke, {}, r->MeilleurePlace, r->SemainesMeilleurePlace);
    return r;
  }
  OublierScorePropre(numero);
  if (r == nullptr) return nullptr;
  const TypeCours c = *stocke;
  ReprendreScore(numero, c, *r);
  return r;
}

bool ReprendreScoreEnPlace(uint32_t numero, const TypeDomaineHebdomadaire& semaines, bool joursFeriesAutorises) {
  return ReprendreScoreCours(numero, semaines, joursFeriesAutorises) != nullptr;
}

bool PasserScorePropre(uint32_t numero, const TypeDomaineHebdomadaire& semaines, bool joursFeriesAutorises) {
  if (EvaluationSuspendue || TableCours == nullptr) return false;
  const int32_t etat = EtatScorePropre(numero, semaines, joursFeriesAutorises);
  if (etat < 0) return false;
  if (VerifierScoresMemorises) {
    // Checking: what the course was left with must still hold; it is visited all the same.
    const auto* c = static_cast<const TypeCours*>(XiEnregistrement(TableCours, numero));
    if (c == nullptr || !ScorePropreTenu(numero, *c, semaines, joursFeriesAutorises) ||
        (etat == 1) != ((c->DifferencesFractions & kFractionAPart) == 0 &&
                        MalPlace(*c, c->MeilleurePlace, c->SemainesMeilleurePlace)))
      ++StatsScoresMemorises.Ecarts;
    return false;
  }
  CompterScorePropreRepris(numero);
  // A simple course stands for itself among the courses to reclassify.
  if (etat == 1 && CollecterCoursAReclasser) CoursAReclasser.insert(numero);
  return true;
}

int32_t PasserScoresPropres(const uint32_t* valeurs, int32_t nombre, const TypeDomaineHebdomadaire& semaines,
                            bool joursFeriesAutorises) {
  if (EvaluationSuspendue || TableCours == nullptr) return 0;
  static std::vector<uint32_t> aReclasser;
  aReclasser.clear();
  const int32_t passes = PasserScoresPropresEnFin(valeurs, nombre, semaines, joursFeriesAutorises, aReclasser);
  if (CollecterCoursAReclasser) CoursAReclasser.insert(aReclasser.begin(), aReclasser.end());
  return passes;
}

void NoterScorePropreCours(uint32_t numero, const TypeDomaineHebdomadaire& semaines, bool joursFeriesAutorises) {
  if (EvaluationSuspendue || TableCours == nullptr) return;
  const auto* c = static_cast<const TypeCours*>(XiEnregistrement(TableCours, numero));
  if (c == nullptr || c->Duree == 0 || !ScoreMemorisable(*c, false, true)) return;
  NoterScorePropre(numero, *c, semaines, joursFeriesAutorises,
                   (c->DifferencesFractions & kFractionAPart) == 0 && MalPlace(*c, c->MeilleurePlace, c->SemainesMeilleurePlace));
}

void CalculerScoreCoursEtFils(bool joursFeriesAutorises) {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return;
  PourLeCoursEtSesFractions(SemainesDeCalcul(), false, joursFeriesAutorises);
}

void CalculerValeursPlacesCoursEtFils(const TypeDomaineHebdomadaire& semaines, bool diagnostiquer,
                                      bool joursFeriesAutorises) {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0 || TableCours->Duree == 0) return;
  PourLeCoursEtSesFractions(semaines, diagnostiquer, joursFeriesAutorises);
}
