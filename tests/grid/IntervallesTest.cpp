// The interval rules applied here (merge, split, a wish around an unavailability), the conversions
// to and from slot words and slot sets, the conversion from an older slot grid, and a full table
// that must leave the intervals as they were.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "BaseGrille.h"
#include "courses/Cours.h"
#include "data/base/GlobalesBase.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "grid/Intervalles.h"
#include "grid/MotsCreneaux.h"

namespace velcor::test {
namespace {

constexpr uint8_t I = kGenreIndisponibilite;
constexpr uint8_t V = kGenreVoeu;

// An interval as the case tables write it. The weeks stay as text here and become a set through
// S() when they are used.
struct Iv {
  uint8_t Genre;
  uint32_t Premier, Dernier;
  const char* Semaines;
};

// The table's order of records is no part of the rules, so both sides of a comparison are sorted.
// The weeks are not in the key: two intervals of the same kind and span would have no settled
// order between them.
std::vector<IntervalleLu> Trie(std::vector<IntervalleLu> v) {
  std::sort(v.begin(), v.end(), [](const IntervalleLu& a, const IntervalleLu& b) {
    return std::tie(a.Genre, a.Premier, a.Dernier) < std::tie(b.Genre, b.Premier, b.Dernier);
  });
  return v;
}

// Turns written intervals into the form that the reading function returns, sorted the same way, so
// a case may list them in any order.
std::vector<IntervalleLu> Lus(const std::vector<Iv>& ivs) {
  std::vector<IntervalleLu> v;
  for (const Iv& i : ivs) v.push_back({i.Genre, i.Premier, i.Dernier, S(i.Semaines)});
  return Trie(v);
}

// Comparing texts rather than structures lets a failed expectation print the intervals themselves.
// A kind other than unavailability prints as V.
std::string Texte(const std::vector<IntervalleLu>& v) {
  std::string t;
  for (const IntervalleLu& i : v)
    t += (i.Genre == I ? "I " : "V ") + std::to_string(i.Premier) + "-" + std::to_string(i.Dernier) + " " +
         TMethodesDomaine::EnTexte(i.Semaines) + "; ";
  return t;
}

class Intervalles : public AvecBaseGrille {};

// One change made to an owner's intervals. Ajouter chooses between adding and removing Change, and
// Apres is the whole list expected afterwards, not just what changed.
struct CasIntervalle {
  const char* Nom;
  std::vector<Iv> Avant;
  bool Ajouter;
  Iv Change;
  std::vector<Iv> Apres;
};

// Unavailabilities of overlapping spans share their weeks where they meet. Adding 10-15 on weeks 1
// to 10 to 12-20 on weeks 5 to 20 gives 12-15 the union, weeks 1 to 20, while 10-11 keeps the new
// weeks and 16-20 the old ones.
TEST_F(Intervalles, LocalAddsAndRemovesKeepAnOwnersIntervalsApart) {
  // A wish yields week by week, not slot by slot. Laid over 8-14 on weeks 1 to 10, with 10-12
  // unavailable on weeks 1 to 5, it keeps 10-12 on weeks 6 to 10 and stays whole on 8-9 and 13-14.
  const std::vector<CasIntervalle> cas = {
      {"touching runs with the same weeks are joined", {{I, 13, 15, "[1..52]"}}, true, {I, 10, 12, "[1..52]"},
       {{I, 10, 15, "[1..52]"}}},
      {"different weeks split into three pieces", {{I, 12, 20, "[5..20]"}}, true, {I, 10, 15, "[1..10]"},
       {{I, 10, 11, "[1..10]"}, {I, 12, 15, "[1..20]"}, {I, 16, 20, "[5..20]"}}},
      {"a wish never covers an unavailability", {{I, 10, 15, "[1..52]"}}, true, {V, 11, 12, "[1..52]"},
       {{I, 10, 15, "[1..52]"}}},
      {"a wish goes around an unavailability on some weeks", {{I, 10, 12, "[1..5]"}}, true, {V, 8, 14, "[1..10]"},
       {{I, 10, 12, "[1..5]"}, {V, 8, 9, "[1..10]"}, {V, 10, 12, "[6..10]"}, {V, 13, 14, "[1..10]"}}},
      {"an unavailability removes the wishes under it", {{V, 10, 15, "[1..52]"}}, true, {I, 12, 13, "[1..52]"},
       {{I, 12, 13, "[1..52]"}, {V, 10, 11, "[1..52]"}, {V, 14, 15, "[1..52]"}}},
      {"an add inside an interval with the same weeks changes nothing", {{I, 10, 15, "[1..52]"}}, true,
       {I, 11, 12, "[1..52]"}, {{I, 10, 15, "[1..52]"}}},
      {"overlapping spans with the same weeks make their union", {{I, 10, 15, "[1..52]"}}, true, {I, 14, 20, "[1..52]"},
       {{I, 10, 20, "[1..52]"}}},
      {"removing weeks from the middle leaves three pieces", {{I, 10, 14, "[1..10]"}}, false, {I, 11, 12, "[1..5]"},
       {{I, 10, 10, "[1..10]"}, {I, 11, 12, "[6..10]"}, {I, 13, 14, "[1..10]"}}},
      {"a removal across two intervals reaches both", {{I, 2, 4, "[1..52]"}, {I, 6, 8, "[1..52]"}}, false,
       {I, 3, 7, "[1..52]"}, {{I, 2, 2, "[1..52]"}, {I, 8, 8, "[1..52]"}}},
      {"a removal of other weeks leaves an interval whole", {{I, 2, 8, "[1..5]"}}, false, {I, 3, 4, "[6..10]"},
       {{I, 2, 8, "[1..5]"}}},
      {"a removal of one kind leaves the other", {{I, 2, 4, "[1..52]"}, {V, 6, 8, "[1..52]"}}, false, {V, 0, 49, "[1..52]"},
       {{I, 2, 4, "[1..52]"}}},
  };
  for (const CasIntervalle& c : cas) {
    // Every case has a resource of its own, named after it, so the records left by the earlier
    // cases need no clearing and cannot join with its intervals.
    const uint32_t r = Ressource(kGenreEnseignant, c.Nom);
    for (const Iv& i : c.Avant) Intervalle(r, i.Genre, i.Premier, i.Dernier, i.Semaines);
    const bool fait = c.Ajouter ? AjouterIntervalleLocal(r, kEmplacementIndisponibilitesRessources, c.Change.Premier,
                                                         c.Change.Dernier, S(c.Change.Semaines), c.Change.Genre)
                                : RetirerIntervalleLocal(r, kEmplacementIndisponibilitesRessources, c.Change.Premier,
                                                         c.Change.Dernier, S(c.Change.Semaines), c.Change.Genre);
    // True means that the request was carried out, not that something changed: the wish under an
    // unavailability and the removal of other weeks answer true as well.
    EXPECT_TRUE(fait) << c.Nom;
    EXPECT_EQ(Texte(Trie(IntervallesDe(r, kEmplacementIndisponibilitesRessources))), Texte(Lus(c.Apres))) << c.Nom;
  }
}

// A wish laid across many unavailabilities goes around each of them, one nested step each: the
// nesting's bound is far above what a week's intervals need.
TEST_F(Intervalles, AWishAcrossManyUnavailabilitiesFillsEveryGap) {
  // The unavailabilities take the even slots 0 to 1198 and the wish is asked for on 0 to 1199, so
  // each odd slot must end as a wish of one slot, the last one included.
  const uint32_t r = Ressource(kGenreEnseignant, "P");
  constexpr uint32_t kIndisponibilites = 600;
  // One free slot between neighbours keeps them from touching; side by side with the same weeks,
  // they would be joined into one interval.
  for (uint32_t k = 0; k < kIndisponibilites; ++k) Intervalle(r, I, 2 * k, 2 * k, "[1..52]");
  ASSERT_TRUE(AjouterIntervalleLocal(r, kEmplacementIndisponibilitesRessources, 0, 2 * kIndisponibilites - 1,
                                     S("[1..52]"), V));
  std::vector<Iv> attendus;
  // The result is 1200 intervals, half of each kind. The slots run far past a week of 50, and the
  // local add is expected to take them as they come.
  for (uint32_t k = 0; k < kIndisponibilites; ++k) {
    attendus.push_back({I, 2 * k, 2 * k, "[1..52]"});
    attendus.push_back({V, 2 * k + 1, 2 * k + 1, "[1..52]"});
  }
  EXPECT_EQ(Texte(Trie(IntervallesDe(r, kEmplacementIndisponibilitesRessources))), Texte(Lus(attendus)));
}

TEST_F(Intervalles, TheCutOfTwoSpansNamesItsPieces) {
  // The new span comes first and the stored one second. The left piece, 10-11, belongs to the new
  // span alone, and the right piece, 16-20, to the stored one, which is what the two flags tell.
  PiecesIntervalles p = DecouperIntervalles(10, 15, 12, 20);
  EXPECT_EQ(std::tie(p.GauchePremier, p.GaucheDernier, p.GaucheDuNouveau), std::make_tuple(10, 11, true));
  EXPECT_EQ(std::tie(p.CommunPremier, p.CommunDernier), std::make_tuple(12, 15));
  EXPECT_EQ(std::tie(p.DroitePremier, p.DroiteDernier, p.DroiteDuNouveau), std::make_tuple(16, 20, false));
  // Equal spans leave nothing on either side. A missing piece is known by -1 as its first slot.
  p = DecouperIntervalles(12, 12, 12, 12);
  EXPECT_EQ(p.GauchePremier, -1);
  EXPECT_EQ(p.DroitePremier, -1);
  EXPECT_EQ(std::tie(p.CommunPremier, p.CommunDernier), std::make_tuple(12, 12));
}

TEST_F(Intervalles, AFullTableLeavesTheIntervalsAsTheyWere) {
  const uint32_t r = Ressource(kGenreEnseignant, "P");
  Intervalle(r, I, 12, 20, "[5..20]");
  // Kept as the reference for both refusals: a split that stopped halfway would show as a missing
  // or shortened interval.
  const auto avant = Trie(IntervallesDe(r, kEmplacementIndisponibilitesRessources));
  // Room for one record more: the split needs three new ones.
  TableXi* entete = XiEntete(TableIndisponibilitesRessources);
  entete->Maximum = entete->Nombre + 1;
  // The same add as the three-piece split in the case table, so the whole change has to be given
  // up when its records do not fit.
  EXPECT_FALSE(AjouterIntervalleLocal(r, kEmplacementIndisponibilitesRessources, 10, 15, S("[1..10]"), I));
  EXPECT_EQ(Texte(Trie(IntervallesDe(r, kEmplacementIndisponibilitesRessources))), Texte(avant));
  // The data floor's rectangle setter reports it rather than answering done.
  XiAllerA(TableRessources, r);
  // The request names no resource, hence the move to the record above. With 10 slots a day, day 1
  // and slots 0 to 5 make week slots 10 to 15, the same span as the direct add.
  DemandeIndisponibilite d;
  d.Semaines = S("[1..10]");
  d.PremierJour = d.DernierJour = 1;
  d.PremierCreneau = 0;
  d.DernierCreneau = 5;
  EXPECT_EQ(AjouterIndisponibiliteRessource(d), kIndispoEchecEditeur);
  EXPECT_EQ(Texte(Trie(IntervallesDe(r, kEmplacementIndisponibilitesRessources))), Texte(avant));
  // -1 lifts the limit. The very same request then succeeds, which shows that the table's size
  // alone caused the refusal.
  entete->Maximum = -1;
  EXPECT_EQ(AjouterIndisponibiliteRessource(d), kIndispoFait);
  EXPECT_EQ(Texte(Trie(IntervallesDe(r, kEmplacementIndisponibilitesRessources))),
            Texte(Lus({{I, 10, 11, "[1..10]"}, {I, 12, 15, "[1..20]"}, {I, 16, 20, "[5..20]"}})));
}

TEST_F(Intervalles, ClearingAndCommandsNeedAnOwner) {
  const uint32_t r = Ressource(kGenreEnseignant, "P");
  Intervalle(r, I, 1, 3, "[1..52]");
  Intervalle(r, V, 5, 6, "[1..52]");
  // An owner that does not exist and a location that holds no such intervals both answer 0.
  EXPECT_EQ(AjouterIntervalle(9999, kEmplacementIndisponibilitesRessources, 1, 2, kDomaineComplet, I), 0);
  EXPECT_EQ(AjouterIntervalle(r, 12, 1, 2, kDomaineComplet, I), 0);
  // With no server link set up by this fixture, the command is applied at once, and the reading
  // just below already sees it.
  EXPECT_EQ(ViderIntervallesGenre(r, kEmplacementIndisponibilitesRessources, V), 1);
  // The unavailability must outlive the clearing of the wishes. With one interval left there is
  // nothing to sort.
  EXPECT_EQ(Texte(IntervallesDe(r, kEmplacementIndisponibilitesRessources)), Texte(Lus({{I, 1, 3, "[1..52]"}})));
  EnsembleCardinaux ensemble;
  uint32_t valeurs[] = {r};
  ensemble.Valeurs = valeurs;
  ensemble.Nombre = ensemble.Capacite = 1;
  EXPECT_EQ(ViderIntervallesRessources(ensemble), 1);
  EXPECT_TRUE(IntervallesDe(r, kEmplacementIndisponibilitesRessources).empty());
}

TEST_F(Intervalles, SlotWordsAndSlotSetsBecomeRunsOfIntervals) {
  const uint32_t r = Ressource(kGenreEnseignant, "P");
  // An interval from before the writing: slots 30 to 33 are not in the words below, so they must
  // be gone afterwards, which shows that the week is replaced and not added to.
  Intervalle(r, I, 30, 33, "[1..5]");
  // The words have to come back zeroed: the |= below builds on them at slots 6 and 7, and a stray
  // bit elsewhere would make an extra run.
  TypeMotsCreneaux mots = AllouerMotsCreneaux();
  for (int s : {3, 4, 5, 9}) mots[s] = kBitIndispo | kBitIndispoToutesSemaines;
  // Slot 5 now carries both bits. The unavailability wins there, so the wish asked for on 5 to 7
  // comes out as 6-7.
  for (int s : {5, 6, 7}) mots[s] |= kBitVoeu | kBitVoeuToutesSemaines;
  XiAllerA(TableRessources, r);
  uint32_t refusee = 0;
  EXPECT_TRUE(EcrireIndisponibilitesRessource(mots, &refusee));
  EXPECT_EQ(Texte(Trie(IntervallesDe(r, kEmplacementIndisponibilitesRessources))),
            Texte(Lus({{I, 3, 5, "[1..52]"}, {I, 9, 9, "[1..52]"}, {V, 6, 7, "[1..52]"}})));
  LibererMotsCreneaux(mots);

  const uint32_t ma = Matiere("MA");
  const uint32_t cours = Cours(ma, "[1..3]");
  TypeEnsembleCreneaux e = AllouerEnsembleCreneaux();
  for (int s : {3, 4, 5, 9}) InclureCreneau(s, e);
  // As with the resources, the writer and the loader work on the current record, here the
  // course's.
  XiAllerA(TableCours, cours);
  EXPECT_TRUE(EcrireCreneauxCoursCourant(e, I, kDomaineComplet));
  EXPECT_EQ(Texte(Trie(IntervallesDe(cours, kEmplacementIndisponibilitesCours))),
            Texte(Lus({{I, 3, 5, "[1..52]"}, {I, 9, 9, "[1..52]"}})));
  // Written again on weeks 1 to 5 only: the other weeks keep the former slots.
  ViderEnsembleCreneaux(e);
  InclureCreneau(20, e);
  // The writing replaces the slots within the given weeks alone. 3-5 and 9 lose weeks 1 to 5 and
  // stay on 6 to 52, while 20 is held on weeks 1 to 5.
  EXPECT_TRUE(EcrireCreneauxCoursCourant(e, I, S("[1..5]")));
  EXPECT_EQ(Texte(Trie(IntervallesDe(cours, kEmplacementIndisponibilitesCours))),
            Texte(Lus({{I, 3, 5, "[6..52]"}, {I, 9, 9, "[6..52]"}, {I, 20, 20, "[1..5]"}})));
  // Loading takes no weeks: a slot counts as soon as some week holds it, so the former slots and
  // slot 20 come back together.
  ChargerCreneauxCoursCourant(e, I);
  // Going through all 50 slots of the week also catches a slot that should not be in the set.
  for (int s = 0; s < 50; ++s) EXPECT_EQ(ContientCreneau(s, e), s == 3 || s == 4 || s == 5 || s == 9 || s == 20) << s;
  LibererEnsembleCreneaux(e);
}

TEST_F(Intervalles, OlderSlotGridsConvertToTheWeeksSlots) {
  // The grid: 5 days of 10 slots.
  struct Cas {
    // Anciens is the number of slots in an old day and Cellules the number of new slots that an
    // old one covers. Ratio is 1 in every row.
    int32_t Anciens, Ratio, Cellules;
    // Slots counted over the whole week: on the old grid here, on the new one for the expected
    // pair below.
    int32_t Premier, Dernier;
    bool Reussi;
    int32_t PremierAttendu, DernierAttendu;
  };
  // With 5 old slots a day, old slot 6 is day 1, slot 1; it covers new slots 2 and 3 of that day,
  // so the last slot becomes 13. With 4 a day and 4 cells, old slot 3 would start at 12, past a
  // day of 10, and the start moves to 10 if the interval reaches the next day.
  const Cas cas[] = {
      {5, 1, 2, 0, 0, true, 0, 1},      // one old slot is two new ones
      {5, 1, 2, 0, 4, true, 0, 9},      // an old day is a new day
      {5, 1, 2, 5, 6, true, 10, 13},    // the second day
      {10, 1, 1, 0, 0, true, 0, 0},     // the same grid keeps slot 0 alone
      {10, 1, 1, 3, 7, true, 3, 7},
      {5, 1, 2, 25, 26, false, 0, 0},   // past the working days
      {4, 1, 4, 3, 3, false, 0, 0},     // starts past the day's end with nowhere to go
      {4, 1, 4, 3, 4, true, 10, 13},    // ... or moves to the next day
      {5, 1, 2, 22, 27, true, 44, 49},  // ends past the working days: back to the last one
  };
  for (const Cas& c : cas) {
    ConversionCreneaux = {true, c.Anciens, c.Ratio, c.Cellules};
    // The conversion writes its answer into its arguments, so it gets copies and the table of
    // cases stays as written.
    int32_t premier = c.Premier, dernier = c.Dernier;
    EXPECT_EQ(ConvertirCreneauxAnciens(premier, dernier), c.Reussi) << c.Premier << ".." << c.Dernier;
    // The pair is compared just on success; the zeros in the refused rows are not results.
    if (c.Reussi) EXPECT_EQ(std::make_pair(premier, dernier), std::make_pair(c.PremierAttendu, c.DernierAttendu));
  }
  // A stored interval read while converting goes through the same rule.
  uint32_t p = 5, d = 6;
  ConversionCreneaux = {true, 5, 1, 2};
  EXPECT_TRUE(ServicesIndisponibilites.ConvertirIntervalle(p, d));
  EXPECT_EQ(std::make_pair(p, d), std::make_pair(10u, 13u));
  // The setting is global and must be switched off again, or stored intervals read later would
  // still be converted. Without it, 5-6 comes back unchanged.
  ConversionCreneaux = {};
  p = 5, d = 6;
  EXPECT_TRUE(ServicesIndisponibilites.ConvertirIntervalle(p, d));
  EXPECT_EQ(std::make_pair(p, d), std::make_pair(5u, 6u));
}

TEST_F(Intervalles, ANewResourceTakesItsKindsStandardWeek) {
  // The kind's reference record: no code and no name, the first of its kind.
  const uint32_t modele = Ressource(kGenreEnseignant, "");
  // The interval sits on the reference record alone; the new resource has none of its own until
  // the copy.
  Intervalle(modele, I, 0, 4, "[1..52]");
  const uint32_t r = Ressource(kGenreEnseignant, "NOUVEAU");
  // The copy takes no argument: the current record says both which kind to look for and which
  // resource receives the intervals.
  XiAllerA(TableRessources, r);
  EXPECT_EQ(CopierIntervallesStandard(), 1);
  // Finding and reading the reference record must not move the caller off the new resource.
  EXPECT_EQ(XiNumeroCourant(TableRessources), r);
  EXPECT_EQ(Texte(IntervallesDe(r, kEmplacementIndisponibilitesRessources)), Texte(Lus({{I, 0, 4, "[1..52]"}})));
}

}  // namespace
}  // namespace velcor::test
