// Placing and unplacing by hand: the checks, the states kept, the payloads sent to the server.

#include "placement/CommandesPlacement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "BasePlacement.h"
#include "courses/CommandesCours.h"
#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/FractionsCours.h"
#include "courses/MemosCours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"

namespace velcor::test {

// Test fixture with one teacher. The courses made by Cours are linked to that teacher, so two of
// them at the same place on a shared week compete for it. Commands act on the local base unless a
// test fills the Liaison hooks.
class PlacementMain : public AvecBasePlacement {
 protected:
  void SetUp() override {
    AvecBasePlacement::SetUp();
    prof = InsererRessource(kGenreEnseignant, "P", 1, 560);
    // Global that bounds what unplacing and deleting act on, and that goes into the server
    // payloads. Tests that need other weeks set it themselves.
    SemainesConsiderees = S("[1..4]");
  }
  void TearDown() override {
    SemainesConsiderees = kDomaineComplet;
    // The server hook of the payload test captures a local vector of the test body, which is gone
    // by now, so the hooks are dropped before the base class does its own teardown.
    Liaison = {};
    AvecBasePlacement::TearDown();
  }
  // Inserts a one-slot course and its link to the teacher, and returns the course's record number.
  // Identifiers come from one counter shared by courses and links: the first course of a test gets
  // 1 x 102 = 102 and its link 2 x 16 = 32, the second course 3 x 102 = 306.
  uint32_t Cours(uint8_t etat, uint32_t place, const char* semaines = "[1..4]", uint8_t genre = kGenreCoursSimple) {
    TypeCours c{};
    c.Identifiant = ++ident * 102;
    c.Genre = genre;
    c.Etat = etat;
    c.Duree = 1;
    c.Place = place;
    // The placed weeks equal the domain even for a course to place; tests that need another domain
    // change the record afterwards.
    c.DomaineSemaines = c.SemainesPlacees = S(semaines);
    c.NombreSemaines = static_cast<uint32_t>(TMethodesDomaine::NombreSemaines(c.DomaineSemaines));
    c.Typologie = static_cast<uint32_t>(ident);  // courses differ: compaction keeps fractions apart
    c.DansPeriode = c.DansExtraction = c.Visible = 1;
    *TableCours = c;
    EXPECT_TRUE(XiInserer(TableCours));
    // Read before the link is built, since the link refers to the course by record number and not
    // by Identifiant.
    const uint32_t numero = XiNumeroCourant(TableCours);
    TypeRelationCours l{};
    l.Identifiant = ++ident * 16;
    l.Cours = numero;
    l.Ressource = prof;
    l.Genre = kGenreEnseignant;
    l.Semaines = c.DomaineSemaines;
    *TableRelationsCours = l;
    EXPECT_TRUE(XiInserer(TableRelationsCours));
    return numero;
  }
  // Returns a copy of the record, but also makes that course the current one. The commands tested
  // here work on the current course, so a call to this between positioning and command can change
  // their target.
  TypeCours Lire(uint32_t c) {
    EXPECT_TRUE(XiAllerA(TableCours, c));
    return *TableCours;
  }
  uint32_t prof = 0;
  int32_t ident = 0;
};

// A place refused on the weeks given is refused by hand unless forced; a soft-locked course placed
// with state 2 stays soft-locked.
TEST_F(PlacementMain, HandPlacementRefusalAndStatesKept) {
  // Holds the teacher at place 4 on weeks 1 to 4, which is what makes place 4 refused for the
  // second course.
  Cours(kEtatPlace, 4);
  const uint32_t c = Cours(kEtatAPlacer, 50);
  ASSERT_TRUE(XiAllerA(TableCours, c));
  EXPECT_FALSE(PlacerCoursCourant(4, kEtatPlace, S("[1..4]"), 0, false, false));
  EXPECT_EQ(Lire(c).Etat, kEtatAPlacer);
  ASSERT_TRUE(XiAllerA(TableCours, c));
  EXPECT_TRUE(PlacerCoursCourant(6, kEtatPlace, S("[1..4]"), 0, false, false));
  EXPECT_EQ(Lire(c).Place, 6u);
  ASSERT_TRUE(XiAllerA(TableCours, c));
  // The same place, weeks and state as the refused call; only the fifth argument differs, and the
  // two courses then share place 4.
  EXPECT_TRUE(PlacerCoursCourant(4, kEtatPlace, S("[1..4]"), 0, true, false)) << "forced";
  EXPECT_EQ(Lire(c).Place, 4u);

  const uint32_t souple = Cours(kEtatVerrouilleSouple, 8);
  ASSERT_TRUE(XiAllerA(TableCours, souple));
  // Asks for the plain placed state, yet only the place changes, from 8 to 9: the soft lock
  // outlives a move by hand.
  EXPECT_TRUE(PlacerCoursCourant(9, kEtatPlace, S("[1..4]"), 0, false, false));
  EXPECT_EQ(Lire(souple).Etat, kEtatVerrouilleSouple);
  EXPECT_EQ(Lire(souple).Place, 9u);
}

// With the protected set {1}, locked courses are kept and soft-locked ones unplaced.
TEST_F(PlacementMain, UnplacingKeepsProtectedStates) {
  const uint32_t verrou = Cours(kEtatVerrouille, 1), souple = Cours(kEtatVerrouilleSouple, 2);
  const uint32_t aPlacer = Cours(kEtatAPlacer, 50);
  for (uint32_t c : {verrou, souple, aPlacer}) {
    ASSERT_TRUE(XiAllerA(TableCours, c));
    // The second argument is a bit set indexed by state, and a state whose bit is set is protected
    // from unplacing. Only the locked bit is set here, so the soft lock gives no protection.
    DepositionnerCoursCourant(0, 1u << kEtatVerrouille);
  }
  EXPECT_EQ(Lire(verrou).Etat, kEtatVerrouille);
  EXPECT_EQ(Lire(souple).Etat, kEtatAPlacer);
  // 50 is the place of an unplaced course: the grid's places run from 0 to 49.
  EXPECT_EQ(Lire(souple).Place, 50u);
  EXPECT_EQ(Lire(aPlacer).Etat, kEtatAPlacer);
}

// The payloads as a server receives them, written by hand.
TEST_F(PlacementMain, PayloadsSentToTheServer) {
  struct Envoi {
    uint32_t commande;
    int32_t parametre;
    std::string payload;
  };
  // Filled by the hook below through a reference, in sending order, then compared entry by entry
  // with the expected list.
  std::vector<Envoi> envois;
  // A non-zero answer sends the commands to the server hook instead of applying them to the local
  // tables.
  Liaison.EstHorsModeExclusif = [] { return 1; };
  Liaison.EnvoyerCommandeServeur = [&](uint32_t commande, int32_t parametre, int32_t taille, const void* payload, bool,
                                       void* reponse, int32_t tailleReponse) -> uint8_t {
    // The length is given explicitly because the payloads contain zero bytes, which would cut a
    // string built from the pointer alone.
    envois.push_back({commande, parametre, std::string(static_cast<const char*>(payload), static_cast<size_t>(taille))});
    // One fixed answer serves all commands. Deleting a selection returns it as its count; copying
    // a course takes it as the identifier of the copy, and 102 is also the identifier of course c,
    // the first one made, so c becomes current.
    const int32_t id = 102;
    if (reponse != nullptr && tailleReponse >= 4) std::memcpy(reponse, &id, 4);
    return 1;
  };
  const uint32_t c = Cours(kEtatAPlacer, 50);
  // Makes the weeks considered the full set, so that both placement payloads carry the seven bytes
  // of "tous" after the weeks placed.
  SemainesConsiderees = kDomaineComplet;
  ASSERT_TRUE(XiAllerA(TableCours, c));
  EXPECT_TRUE(PlacerCoursCourant(14, kEtatPlace, S("[1..2]"), 0, false, false));
  EXPECT_TRUE(PlacerCoursCourant(3, kEtatPlace, S("[3]"), 7, true, false));
  // Changes the weeks considered between commands so that each payload shows which set it took: 1
  // to 4 gives byte 1E, and 3 to 4, set further down, gives 18.
  SemainesConsiderees = S("[1..4]");
  EXPECT_TRUE(DepositionnerCoursCourant(1, 0x22));
  EXPECT_EQ(Lire(c).Etat, kEtatAPlacer) << "nothing changed here";
  EnsembleCardinaux s;
  EnsembleInitialiser(s);
  EnsembleAjouter(c, s);
  EXPECT_TRUE(DepositionnerSelectionCours(s, 0, 0x02));
  SemainesConsiderees = S("[3..4]");
  ASSERT_TRUE(XiAllerA(TableCours, c));
  EXPECT_EQ(SupprimerCoursCourant(true, 0x22, false), 0);
  // Emptied and refilled so that the next payload holds exactly one course, whatever the unplacing
  // did to the selection.
  EnsembleVider(s);
  EnsembleAjouter(c, s);
  EXPECT_EQ(SupprimerSelectionCours(s, false, 0x02), 102) << "the answer's count";
  EXPECT_TRUE(Lire(c).Identifiant == 102) << "nothing deleted here";
  const int32_t avant = XiNombre(TableCours);
  ASSERT_TRUE(XiAllerA(TableCours, c));
  EXPECT_TRUE(DupliquerCoursCourant(S("[3..4]")));
  EXPECT_EQ(XiNumeroCourant(TableCours), c) << "the copy answered is made current";
  // The selection still holds course c after the deletion sent above, as the last expected payload
  // shows with its count of 1 and identifier 102.
  EXPECT_TRUE(DupliquerSelectionCours(s, S("[3..4]")));
  EXPECT_EQ(XiNombre(TableCours), avant) << "nothing copied here";
  EnsembleLiberer(s);
  // A week set travels as seven bytes, with week n at bit n counted from the lowest bit of the
  // first byte. Bit 0 is unused, hence FE for weeks 1 to 7; five FF bytes cover weeks 8 to 47 and
  // 1F covers 48 to 52.
  const std::string tous("\xFE\xFF\xFF\xFF\xFF\xFF\x1F", 7);
  // Numbers are little-endian. The first payload reads place 14 (0E 00 00 00), state 2, then weeks
  // 1 and 2 as 2 + 4 = 06 in seven bytes. Commands on one course carry its identifier, 102, as
  // parameter; those on a selection carry 0 there and end with a four-byte count and the
  // identifiers, here 1 and 66 hexadecimal, which is 102.
  const std::vector<Envoi> attendu = {
      {0x80190213, 102, std::string("\x0E\x00\x00\x00\x02\x06\x00\x00\x00\x00\x00\x00", 12) + tous +
                            std::string("\x00\x00\x00\x00\x00", 5)},
      {0x80190213, 102, std::string("\x03\x00\x00\x00\x02\x08\x00\x00\x00\x00\x00\x00", 12) + tous +
                            std::string("\x07\x01\x01\x00\x00", 5)},
      {0x80190280, 102, std::string("\x01\x22\x1E\x00\x00\x00\x00\x00\x00", 9)},
      {0x80190281, 0, std::string("\x00\x02\x1E\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x66\x00\x00\x00", 17)},
      {0x80190300, 102, std::string("\x01\x22\x18\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00", 16)},
      {0x80190301, 0,
       std::string("\x00\x02\x18\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
                   "\x01\x00\x00\x00\x66\x00\x00\x00",
                   24)},
      {0x80190101, 102, std::string("\x18\x00\x00\x00\x00\x00\x00", 7)},
      {0x80190102, 0, std::string("\x18\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x66\x00\x00\x00", 15)},
  };
  // Stops the test on a different number of commands, so that the loop below cannot index past the
  // end of either list.
  ASSERT_EQ(envois.size(), attendu.size());
  for (size_t i = 0; i < attendu.size(); ++i) {
    EXPECT_EQ(envois[i].commande, attendu[i].commande) << i;
    EXPECT_EQ(envois[i].parametre, attendu[i].parametre) << i;
    EXPECT_EQ(envois[i].payload, attendu[i].payload) << i;
  }
}

// Deletion counts: a locked course kept because its state may not go counts 0; a fixed fraction
// with no placed week within the weeks considered counts 1 and stays; a whole course counts the sum
// of its fractions. A course placed on more weeks than those considered loses them and stays.
TEST_F(PlacementMain, DeletionCounts) {
  const uint32_t verrou = Cours(kEtatVerrouille, 1);
  ASSERT_TRUE(XiAllerA(TableCours, verrou));
  // An empty state set does not allow the locked state to go, so the course stays, and the result
  // is still 0.
  EXPECT_EQ(SupprimerCoursCourant(false, 0, false), 0);
  EXPECT_TRUE(XiAllerA(TableCours, verrou)) << "kept";
  // Here a set bit allows the state to be deleted, the reverse of the set given to unplacing,
  // where a set bit protects it. The course's weeks 1 to 4 all lie within the weeks considered, so
  // the whole record goes.
  EXPECT_EQ(SupprimerCoursCourant(false, 1u << kEtatVerrouille, false), 0);
  EXPECT_FALSE(XiAllerA(TableCours, verrou)) << "deleted with its state allowed";

  const uint32_t long10 = Cours(kEtatPlace, 3, "[1..10]");
  SemainesConsiderees = S("[3..4]");
  ASSERT_TRUE(XiAllerA(TableCours, long10));
  EXPECT_EQ(SupprimerCoursCourant(false, 0, false), 0);
  // Weeks 3 and 4 are taken out of 1 to 10; the record remains because placed weeks are left
  // outside those considered.
  EXPECT_EQ(Lire(long10).SemainesPlacees, S("[1..2,5..10]"));

  const uint32_t entier = Cours(kEtatPlace, 50, "[1..2,5..6]", kGenreCoursEntier);
  const uint32_t dehors = Cours(kEtatPlace, 6, "[5..6]", kGenreFraction);
  const uint32_t dedans = Cours(kEtatPlace, 5, "[1..2]", kGenreFraction);
  ASSERT_TRUE(LierFractionAuCoursEntier(entier, dehors));
  ASSERT_TRUE(LierFractionAuCoursEntier(entier, dedans));
  const int32_t avant = XiNombre(TableCours);
  // Separates the two fractions: weeks 1 and 2 cover "dedans" entirely and miss "dehors" entirely.
  // The first is deleted and adds 0, the second stays and adds 1, so the whole course returns 1.
  SemainesConsiderees = S("[1..2]");
  ASSERT_TRUE(XiAllerA(TableCours, entier));
  EXPECT_EQ(SupprimerCoursCourant(false, 0, false), 1) << "the fraction outside is left as it was";
  EXPECT_LT(XiNombre(TableCours), avant) << "the fraction inside is deleted";
  bool reste = false;
  // Searches by placed weeks rather than by the number of "dehors", and accepts either a fraction
  // or a simple course. The whole course is excluded because losing weeks 1 and 2 could leave it
  // with the same weeks 5 and 6.
  for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0))
    reste = reste || (TableCours->SemainesPlacees == S("[5..6]") && TableCours->Genre != kGenreCoursEntier);
  EXPECT_TRUE(reste) << "weeks 5-6 still placed";

  // Without the right to delete, every selected course counts 1 and nothing goes; a course that
  // cannot be reached counts 1.
  EnsembleCardinaux s;
  EnsembleInitialiser(s);
  EnsembleAjouter(long10, s);
  // 999 is the number of no record here and stands for the course that cannot be reached.
  EnsembleAjouter(999, s);
  DroitSupprimerCours = [] { return false; };
  // One for the course that may not be deleted plus one for the unreachable number gives 2.
  EXPECT_EQ(SupprimerSelectionCours(s, true, 0), 2);
  DroitSupprimerCours = nullptr;
  EXPECT_TRUE(XiAllerA(TableCours, long10));
  // Covers all the weeks still placed on this course (1 to 2 and 5 to 10), so that it is deleted
  // instead of merely losing weeks.
  SemainesConsiderees = S("[1..52]");
  // The real course is deleted and adds 0; the 1 comes from 999, still in the selection after the
  // refused call.
  EXPECT_EQ(SupprimerSelectionCours(s, true, 0), 1);
  EXPECT_FALSE(XiAllerA(TableCours, long10));
  EnsembleLiberer(s);
}

// Unplacing a selection unplaces all but the protected courses; the selection keeps its courses.
TEST_F(PlacementMain, UnplacingASelection) {
  const uint32_t a = Cours(kEtatPlace, 1), b = Cours(kEtatAPlacer, 50), verrou = Cours(kEtatVerrouille, 2);
  EnsembleCardinaux s;
  EnsembleInitialiser(s);
  for (uint32_t c : {a, b, verrou}) EnsembleAjouter(c, s);
  // The result is false as soon as a selected course stays placed because of its protected state,
  // though the others are unplaced all the same.
  EXPECT_FALSE(DepositionnerSelectionCours(s, 0, 1u << kEtatVerrouille)) << "the locked course stays";
  EXPECT_EQ(Lire(a).Etat, kEtatAPlacer);
  EXPECT_EQ(Lire(verrou).Etat, kEtatVerrouille);
  EXPECT_EQ(s.Nombre, 3);
  EnsembleLiberer(s);
}

// Two selected fractions of a whole course, unplaced, merge into one: the selection keeps the one that
// stands for both, and neither the whole course (which keeps a locked fraction) nor a vanished record.
TEST_F(PlacementMain, UnplacingASelectionFollowsTheMergedFractions) {
  const uint32_t entier = Cours(kEtatPlace, 50, "[1..6]", kGenreCoursEntier);
  const uint32_t f1 = Cours(kEtatPlace, 1, "[1..2]", kGenreFraction);
  const uint32_t f2 = Cours(kEtatPlace, 2, "[3..4]", kGenreFraction);
  const uint32_t f3 = Cours(kEtatVerrouille, 3, "[5..6]", kGenreFraction);
  for (uint32_t c : {entier, f1, f2, f3}) {
    ASSERT_TRUE(XiAllerA(TableCours, c));
    // Cours gives each record a different Typologie, which would keep the unplaced fractions from
    // merging.
    TableCours->Typologie = 0;  // the fractions differ only by their places
    XiModifier(TableCours);
  }
  for (uint32_t f : {f1, f2, f3}) ASSERT_TRUE(LierFractionAuCoursEntier(entier, f));
  SemainesConsiderees = kDomaineComplet;
  EnsembleCardinaux s;
  EnsembleInitialiser(s);
  for (uint32_t c : {f1, f2}) EnsembleAjouter(c, s);
  // True despite the protected state: the locked fraction f3 belongs to the same whole course but
  // is not in the selection.
  EXPECT_TRUE(DepositionnerSelectionCours(s, 0, 1u << kEtatVerrouille));
  const std::vector<uint32_t> fractions = FractionsDuCours(entier);
  ASSERT_EQ(fractions.size(), 2u) << "the two unplaced fractions merged";
  // Either record may survive the merge, so the test finds out which one is left instead of fixing
  // it.
  const uint32_t restee = XiAllerA(TableCours, f1) ? f1 : f2;
  EXPECT_NE(XiAllerA(TableCours, f1), XiAllerA(TableCours, f2)) << "one of them went";
  ASSERT_EQ(s.Nombre, 1);
  EXPECT_EQ(s.Valeurs[0], restee);
  EXPECT_EQ(Lire(restee).Etat, kEtatAPlacer);
  EXPECT_EQ(Lire(f3).Etat, kEtatVerrouille);
  EnsembleLiberer(s);
}

// A copy of a mobile whole course whose two fractions are placed on 2 and 3 weeks wants 5 weeks when
// its domain within the weeks copied onto has 5 or more, else as many as those weeks. The copy and
// its fractions are to place, on the copy's domain, with the links and owner of the copy; the
// weeks copied onto become the weeks considered; the original is untouched.
TEST_F(PlacementMain, CopyOfAMobileWholeCourse) {
  // Gives the copy's owner code, checked below on the copied record.
  EnvironnementCours.CodeUtilisateur = [] { return std::string("ABC"); };
  const uint32_t entier = Cours(kEtatPlace, 50, "[1..10]", kGenreCoursEntier);
  const uint32_t f1 = Cours(kEtatPlace, 2, "[1..2]", kGenreFraction);
  const uint32_t f2 = Cours(kEtatPlace, 7, "[5..7]", kGenreFraction);
  // Widens the domains to weeks 1 to 10 but leaves the teacher links on the weeks given at
  // creation. Those narrower link weeks, 1 to 2 and 5 to 7, show up again in the copies.
  for (uint32_t x : {entier, f1, f2}) {
    ASSERT_TRUE(XiAllerA(TableCours, x));
    TableCours->Mobile = 1;
    TableCours->DomaineSemaines = S("[1..10]");
    XiModifier(TableCours);
  }
  ASSERT_TRUE(LierFractionAuCoursEntier(entier, f1));
  ASSERT_TRUE(LierFractionAuCoursEntier(entier, f2));
  struct Cas {
    const char* semaines;
    uint32_t voulues;
  };
  // The fractions hold 2 + 3 = 5 weeks. Onto 1 to 12, the domain keeps 10 weeks, enough for 5.
  // Onto 2 and 5 to 7, it keeps only 4, so the copy wants 4.
  for (const Cas& cas : {Cas{"[1..12]", 5}, Cas{"[2,5..7]", 4}}) {
    SCOPED_TRACE(cas.semaines);
    // Needed on each pass, since the previous copy was left as the current course.
    ASSERT_TRUE(XiAllerA(TableCours, entier));
    ASSERT_TRUE(DupliquerCoursCourant(S(cas.semaines)));
    EXPECT_EQ(SemainesConsiderees, S(cas.semaines));
    const uint32_t copie = XiNumeroCourant(TableCours);
    ASSERT_NE(copie, entier);
    const TypeCours c = Lire(copie);
    EXPECT_EQ(c.Genre, kGenreCoursEntier);
    EXPECT_EQ(c.NombreSemaines, cas.voulues);
    EXPECT_EQ(c.DomaineSemaines, S("[1..10]") & S(cas.semaines));
    EXPECT_EQ(c.Etat, kEtatAPlacer);
    EXPECT_TRUE(c.SemainesPlacees.EstVide());
    EXPECT_EQ(LireTexteCourt(c.Proprietaire, 3), "ABC");
    const std::vector<uint32_t> fractions = FractionsDuCours(copie);
    ASSERT_EQ(fractions.size(), 2u);
    std::vector<std::string> vus;
    for (uint32_t f : fractions) {
      const TypeCours x = Lire(f);
      EXPECT_EQ(x.Etat, kEtatAPlacer);
      EXPECT_EQ(x.DomaineSemaines, c.DomaineSemaines) << "the whole copy's domain";
      ASSERT_TRUE(XiAllerA(TableCours, f));
      // Walks the whole link table and filters by course. The text joins the weeks of all links
      // found, so a second link on a fraction would also break the comparison.
      ASSERT_TRUE(XiPremier(TableRelationsCours, kIndexRelationCoursGenre));
      std::string liens;
      for (bool b = true; b; b = XiSuivant(TableRelationsCours, kIndexRelationCoursGenre))
        if (TableRelationsCours->Cours == f) liens += TMethodesDomaine::EnTexte(TableRelationsCours->Semaines);
      vus.push_back(std::to_string(x.NombreSemaines) + liens);
    }
    // The fractions come in no order the test relies on, so their texts are sorted before
    // comparison.
    std::sort(vus.begin(), vus.end());
    // Each text is the number of wanted weeks followed by the link's weeks. In the second case the
    // link on 1 to 2 keeps only week 2, giving "1[2]", while 5 to 7 is kept whole, giving
    // "3[5..7]".
    const std::vector<std::string> attendus =
        cas.voulues == 5 ? std::vector<std::string>{"2[1..2]", "3[5..7]"} : std::vector<std::string>{"1[2]", "3[5..7]"};
    EXPECT_EQ(vus, attendus) << "wanted weeks and link weeks of the copied fractions";
  }
  EXPECT_EQ(Lire(f1).Etat, kEtatPlace);
  EXPECT_EQ(Lire(f2).SemainesPlacees, S("[5..7]"));
  EXPECT_EQ(FractionsDuCours(entier).size(), 2u);
  // Resets the whole structure to drop the owner hook, which also clears the rights, so they are
  // granted again.
  EnvironnementCours = {};
  // The connected user holds every right.
  EnvironnementCours.DroitCreerMatieres = [] { return true; };
  EnvironnementCours.DroitSupprimerMatieres = [] { return true; };
  EnvironnementCours.DroitModifierMatieres = [] { return true; };
  EnvironnementCours.DroitModifierCours = [] { return true; };
  EnvironnementCours.DroitSupprimerCours = [] { return true; };
}

// A fixed course copies its weeks within those given, its memo into a memo of its own, and becomes
// simple when it was a fraction. Nothing is copied off its domain, without a resource other than a
// room in limited access, or without the right to create courses; a selection keeps the copies.
TEST_F(PlacementMain, CopiesAndRefusals) {
  const uint32_t simple = Cours(kEtatPlace, 3, "[1..10]");
  ASSERT_TRUE(XiAllerA(TableCours, simple));
  ASSERT_TRUE(ModifierTexteMemoCours("Labo"));
  // Writes the current record back after its memo has changed, before Lire reads the record again.
  XiModifier(TableCours);
  const uint32_t memo = Lire(simple).Memo;
  ASSERT_TRUE(XiAllerA(TableCours, simple));
  // Week 20 lies outside the domain 1 to 10 and is dropped, which leaves weeks 3 and 4 and a count
  // of 2.
  ASSERT_TRUE(DupliquerCoursCourant(S("[3..4,20]")));
  const uint32_t copie = XiNumeroCourant(TableCours);
  EXPECT_EQ(Lire(copie).DomaineSemaines, S("[3..4]"));
  EXPECT_EQ(Lire(copie).NombreSemaines, 2u);
  EXPECT_EQ(Lire(copie).Etat, kEtatAPlacer);
  EXPECT_EQ(Lire(copie).Place, 50u) << "no place";
  EXPECT_NE(Lire(copie).Memo, memo) << "a memo of its own";
  ASSERT_TRUE(XiAllerA(TableCours, copie));
  EXPECT_EQ(TexteMemoCours(), "Labo");
  EXPECT_EQ(Lire(simple).SemainesPlacees, S("[1..10]"));

  const uint32_t entier = Cours(kEtatPlace, 50, "[1..4]", kGenreCoursEntier);
  const uint32_t fraction = Cours(kEtatPlace, 6, "[1..4]", kGenreFraction);
  ASSERT_TRUE(LierFractionAuCoursEntier(entier, fraction));
  ASSERT_TRUE(XiAllerA(TableCours, fraction));
  ASSERT_TRUE(DupliquerCoursCourant(S("[2]")));
  EXPECT_EQ(TableCours->Genre, kGenreCoursSimple) << "a fraction copied alone";
  // 0 means that the copy belongs to no whole course.
  EXPECT_EQ(CoursEntierDe(XiNumeroCourant(TableCours)), 0u);

  // Counted after the successful copies above, so that only the refusals below and one inserted
  // course can affect the final comparison.
  const int32_t avant = XiNombre(TableCours);
  ASSERT_TRUE(XiAllerA(TableCours, simple));
  EXPECT_FALSE(DupliquerCoursCourant(S("[30]"))) << "off the domain";
  const uint32_t salle = InsererRessource(kGenreSalle, "B12", 2, 1120, 1);
  const uint32_t avecSalle = Cours(kEtatPlace, 8, "[1..4]");
  ASSERT_TRUE(XiPremier(TableRelationsCours, kIndexRelationCoursGenre));
  for (bool b = true; b; b = XiSuivant(TableRelationsCours, kIndexRelationCoursGenre))
    if (TableRelationsCours->Cours == avecSalle) {
      // Resource and kind change together so that the link stays consistent. The course then has
      // no teacher left, only the room.
      TableRelationsCours->Ressource = salle;
      TableRelationsCours->Genre = kGenreSalle;
      XiModifier(TableRelationsCours);
      break;
    }
  // Limits access to this one room; the copy is refused because the course has no other resource.
  EnvironnementCours.RessourceEnAccesLimitePour = [salle](uint32_t r) { return r == salle; };
  ASSERT_TRUE(XiAllerA(TableCours, avecSalle));
  EXPECT_FALSE(DupliquerCoursCourant(S("[1..4]"))) << "its only resource is a room in limited access";
  EnvironnementCours = {};
  // The connected user holds every right.
  EnvironnementCours.DroitCreerMatieres = [] { return true; };
  EnvironnementCours.DroitSupprimerMatieres = [] { return true; };
  EnvironnementCours.DroitModifierMatieres = [] { return true; };
  EnvironnementCours.DroitModifierCours = [] { return true; };
  EnvironnementCours.DroitSupprimerCours = [] { return true; };
  DroitCreerCours = [] { return false; };
  ASSERT_TRUE(XiAllerA(TableCours, simple));
  EXPECT_FALSE(DupliquerCoursCourant(S("[1..4]")));
  // Null does not forbid creation: the selection copy below succeeds with it.
  DroitCreerCours = nullptr;
  // The one extra record is the course with the room; the three refused copies added nothing.
  EXPECT_EQ(XiNombre(TableCours), avant + 1) << "only the course added here";

  EnsembleCardinaux s;
  EnsembleInitialiser(s);
  EnsembleAjouter(simple, s);
  EnsembleAjouter(avecSalle, s);
  EnvironnementCours.RessourceEnAccesLimitePour = [salle](uint32_t r) { return r == salle; };
  // The result is false, yet the other course is still copied. The course with the room is refused
  // on either ground: its domain 1 to 4 has none of the weeks 5 and 6, and its room is in limited
  // access.
  EXPECT_FALSE(DupliquerSelectionCours(s, S("[5..6]"))) << "one course refused";
  EnvironnementCours = {};
  // The connected user holds every right.
  EnvironnementCours.DroitCreerMatieres = [] { return true; };
  EnvironnementCours.DroitSupprimerMatieres = [] { return true; };
  EnvironnementCours.DroitModifierMatieres = [] { return true; };
  EnvironnementCours.DroitModifierCours = [] { return true; };
  EnvironnementCours.DroitSupprimerCours = [] { return true; };
  // The selection now holds only the copy made: the copied original is replaced by its copy and
  // the refused course is dropped.
  ASSERT_EQ(s.Nombre, 1);
  EXPECT_EQ(Lire(s.Valeurs[0]).DomaineSemaines, S("[5..6]"));
  EXPECT_NE(s.Valeurs[0], simple);
  EnsembleLiberer(s);
}

}  // namespace velcor::test
