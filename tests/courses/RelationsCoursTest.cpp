/*
 * Checks the links between courses and resources: how they are read and written back, added,
 * narrowed, removed, duplicated, walked and queried. The tests work through shared tables that
 * each have a current record, so a call often acts on the record the previous call left current.
 * Courses and resources are named by record number, while stored links name them by id. Link weeks
 * are mostly compared as text such as "2[3..4]", a resource number followed by its weeks.
 */
#include "courses/RelationsCours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "BaseLiens.h"
#include "EnvironnementCours.h"
#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/ParcoursRelationsCours.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"

namespace velcor::test {

// Stored links of course 102 (id 102): a teacher's (id 16), one whose course 204 is missing (32)
// and a room's on weeks 1 to 3 (48).
std::string LiensStockes() {
  // Entries are 16 bytes long and an id is the entry's byte offset: the filler takes position 0,
  // so the three links get ids 16, 32 and 48.
  return std::string(16, '\xFF') + Octets("30 02 00 00 66 00 00 00 06 00 00 00 00 00 00 00") +  // teacher
         Octets("30 02 00 00 CC 00 00 00 06 00 00 00 00 00 00 00") +                            // no course 204
         Octets("60 04 00 00 66 00 00 00 0E 00 00 00 00 00 00 00");                             // room, weeks 1-3
}

TEST_F(LiensCours, StoredLinksByHandAndIdsFromPositions) {
  Cours(102, "[1..10]");
  const std::string bloc = LiensStockes();
  LireEnregistrementsTable(NumeroTableRelationsCours(), reinterpret_cast<const uint8_t*>(bloc.data()), bloc.size());
  ASSERT_EQ(XiNombre(TableRelationsCours), 2) << "a link whose course is missing is not loaded";
  ASSERT_TRUE(AllerARelationParNumero(48));
  EXPECT_EQ(TableRelationsCours->Ressource, 2u);
  EXPECT_EQ(TableRelationsCours->Genre, 5);
  EXPECT_EQ(TableRelationsCours->Semaines, S("[1..3]"));
  EXPECT_FALSE(AllerARelationParNumero(32));
  EXPECT_EQ(TableRelationsCours->Identifiant, 48) << "an unknown id keeps the current link";
  std::vector<uint8_t> octets;
  // Writing closes the gap of the link that was not loaded: the room's link, read as 48, is now
  // second and lands at 2 × 16 = 32. The lookup below shows that its id in memory changes too.
  EcrireEnregistrementsTable(NumeroTableRelationsCours(), octets);
  EXPECT_EQ(std::string(octets.begin(), octets.end()),
            std::string(16, '\xFF') + Octets("30 02 00 00 66 00 00 00 06 00 00 00 00 00 00 00") +
                Octets("60 04 00 00 66 00 00 00 0E 00 00 00 00 00 00 00"));
  EXPECT_TRUE(AllerARelationParNumero(32)) << "renumbered by position";
}

// The same links read during a base's reading, once the resources and the courses were read at
// their positions: the references the positions answer, the course the stream lacks included, give
// the links the searches give.
TEST_F(LiensCours, StoredLinksReadWithTheBaseTakeTheirReferencesFromThePositions) {
  // The object lives to the end of the test, so the resources, the courses and the links are read
  // below as parts of one reading, in that order.
  const LectureBaseEnCours lecture;
  while (XiPremier(TableRessources, 0)) ASSERT_TRUE(XiSupprimer(TableRessources));
  // The filler is one 560-byte record, so the five resources take positions 1 to 5 and ids 560 to
  // 2800.
  const std::string ressources = std::string(560, '\xFF') + Ressource(0, "PROF", 1) + Ressource(5, "LABOS", 2, 3) +
                                 Ressource(2, "6A", 3) + Ressource(1, "G1", 4) + Ressource(5, "B12", 5, 1);
  LireEnregistrementsTable(NumerosTables[kEmplacementRessources], reinterpret_cast<const uint8_t*>(ressources.data()),
                           ressources.size());
  const std::string cours = std::string(102, '\xFF') + std::string(102, '\0');  // course 102 alone
  LireEnregistrementsTable(NumeroTableCours(), reinterpret_cast<const uint8_t*>(cours.data()), cours.size());
  // An id divided by the record size gives the position: 1120 / 560 = 2 for the resource, 102 /
  // 102 = 1 for the course.
  ASSERT_EQ(NumeroLuParIdent(NumerosTables[kEmplacementRessources], 1120), 2u);
  ASSERT_EQ(NumeroLuParIdent(NumeroTableCours(), 102), 1u);
  // Id 3360 is 6 × 560, one position past the last of the five resources, while its course 102
  // exists: here the resource alone is at fault.
  const std::string bloc = LiensStockes() + Octets("20 0D 00 00 66 00 00 00 06 00 00 00 00 00 00 00");  // no resource 3360
  LireEnregistrementsTable(NumeroTableRelationsCours(), reinterpret_cast<const uint8_t*>(bloc.data()), bloc.size());
  ASSERT_EQ(XiNombre(TableRelationsCours), 2) << "a link whose course or resource is missing is not loaded";
  ASSERT_TRUE(AllerARelationParNumero(48));
  EXPECT_EQ(TableRelationsCours->Ressource, 2u);
  EXPECT_EQ(TableRelationsCours->Cours, 1u);
  EXPECT_EQ(TableRelationsCours->Genre, 5);
  EXPECT_EQ(TableRelationsCours->Semaines, S("[1..3]"));
  ASSERT_TRUE(AllerARelationParNumero(16));
  EXPECT_EQ(TableRelationsCours->Ressource, 1u);
  EXPECT_EQ(TableRelationsCours->Genre, 0);
}

// Two readings of a base in turn, the resources at other positions in the second: the links of each
// reading take the resource and its kind at the positions of their own reading, not of the one
// before.
TEST_F(LiensCours, EachReadingTakesTheLinksReferencesFromItsOwnPositions) {
  // What a link took from its resource: the record number and the kind.
  struct Lu {
    int32_t Ressource, Genre;
  };
  // Runs one complete reading from emptied tables and returns what the given link refers to. The
  // reading object is local to the lambda, so each call starts and ends its own reading.
  auto lire = [](const std::string& ressources, int32_t lien) {
    const LectureBaseEnCours lecture;
    // The links are emptied first, before the courses and resources they refer to.
    for (void* t : {static_cast<void*>(TableRelationsCours), static_cast<void*>(TableCours),
                    static_cast<void*>(TableRessources)})
      while (XiPremier(t, 0)) EXPECT_TRUE(XiSupprimer(t));
    LireEnregistrementsTable(NumerosTables[kEmplacementRessources],
                             reinterpret_cast<const uint8_t*>(ressources.data()), ressources.size());
    const std::string cours = std::string(102, '\xFF') + std::string(102, '\0');  // course 102 alone
    LireEnregistrementsTable(NumeroTableCours(), reinterpret_cast<const uint8_t*>(cours.data()), cours.size());
    const std::string bloc = LiensStockes();
    LireEnregistrementsTable(NumeroTableRelationsCours(), reinterpret_cast<const uint8_t*>(bloc.data()), bloc.size());
    EXPECT_EQ(XiNombre(TableRelationsCours), 2);
    // In the stored links, link 16 names resource 560 and link 48 names resource 1120.
    const int32_t idRessource = lien == 16 ? 560 : 1120;
    const auto attendu = static_cast<int32_t>(NumeroLuParIdent(NumerosTables[kEmplacementRessources], idRessource));
    // ASSERT macros need a function returning void, so a missing link is reported as kind -1, a
    // value none of the expectations below accepts.
    if (!AllerARelationParNumero(lien)) return Lu{-1, -1};
    EXPECT_EQ(static_cast<int32_t>(TableRelationsCours->Ressource), attendu) << lien;
    return Lu{static_cast<int32_t>(TableRelationsCours->Ressource), TableRelationsCours->Genre};
  };
  // Position 1 holds a teacher (kind 0) and then a room (kind 5); position 2 holds that room and
  // then a class (kind 2). The same link bytes must therefore give other kinds in the second
  // reading.
  const std::string premiere = std::string(560, '\xFF') + Ressource(0, "PROF", 1) + Ressource(5, "LABOS", 2, 3);
  const std::string seconde = std::string(560, '\xFF') + Ressource(5, "LABOS", 2, 3) + Ressource(2, "6A", 3);
  EXPECT_EQ(lire(premiere, 16).Genre, 0);
  EXPECT_EQ(lire(premiere, 48).Genre, 5);
  EXPECT_EQ(lire(seconde, 16).Genre, 5) << "the resource at the first position is a room now";
  EXPECT_EQ(lire(seconde, 48).Genre, 2);
  // Going back to the first layout shows that nothing from the second reading lingers.
  EXPECT_EQ(lire(premiere, 48).Genre, 5);
}

TEST_F(LiensCours, AddingRespectsOneLinkPerResourceAndThePlacedWeeks) {
  const uint32_t c = Cours(102, "[1..10]");
  // The weeks are cut to the placed ones: [5..20] within [1..10] leaves [5..10].
  EXPECT_TRUE(AjouterRessourceAuCours(c, 1, S("[5..20]")));
  EXPECT_LT(TableRelationsCours->Identifiant, 0) << "a provisional id";
  const int32_t premier = TableRelationsCours->Identifiant;
  EXPECT_FALSE(AjouterRessourceAuCours(c, 1, S("[1]"))) << "the teacher is linked already";
  EXPECT_TRUE(AjouterRessourceAuCours(c, 2, S("[1..2]")));
  EXPECT_TRUE(AjouterRessourceAuCours(c, 2, S("[3..4]"))) << "a room standing for three rooms";
  EXPECT_NE(TableRelationsCours->Identifiant, premier);
  EXPECT_FALSE(AjouterRessourceAuCours(c, 3, S("[30..40]"))) << "no week within the placed weeks";
  // No resource has record number 99, so nothing is added.
  EXPECT_FALSE(AjouterRessourceAuCours(c, 99, S("[1]")));
  EXPECT_EQ(Liens(c), (std::vector<std::string>{"1[5..10]", "2[1..2]", "2[3..4]"}));
  // Three additions were accepted and three refused: a refusal does not mark the base as modified.
  EXPECT_EQ(modifiee, 3);
  const uint32_t mobile = Cours(204, "[1..2]", true);
  EXPECT_TRUE(AjouterRessourceAuCours(mobile, 3, S("[30..40]"))) << "a mobile course keeps the weeks";
  // Ranks among a course's links to one resource start at 1: rank 0 fails, as does rank 3 when
  // there are two links.
  EXPECT_FALSE(AllerARelationRessourceCours(c, 2, 0));
  ASSERT_TRUE(AllerARelationRessourceCours(c, 2, 2));
  EXPECT_EQ(RangRelationCourante(), 2);
  EXPECT_EQ(TableRelationsCours->Semaines, S("[3..4]"));
  EXPECT_FALSE(AllerARelationRessourceCours(c, 2, 3));
}

TEST_F(LiensCours, PresenceChangesWithinThePlacedWeeksAndMarkTheBase) {
  const uint32_t c = Cours(102, "[1..10]");
  ASSERT_TRUE(AjouterRessourceAuCours(c, 1, S("[1..10]")));
  // The addition above has already marked the base, so the counter restarts to count the presence
  // change alone.
  modifiee = 0;
  // Acts on the current link, the one just added. The new weeks replace the old ones and are cut
  // to the placed weeks: [8..12] gives [8..10].
  EXPECT_TRUE(ModifierPresenceRessource(S("[8..12]")));
  EXPECT_EQ(TableRelationsCours->Semaines, S("[8..10]"));
  EXPECT_EQ(modifiee, 1) << "a stand-alone base must not lose the change";
  EXPECT_TRUE(ModifierPresenceRessource(S("[20]")));
  EXPECT_EQ(XiNombre(TableRelationsCours), 0) << "no week left: the link goes";
  // Without the right to modify courses the presence change is refused, whereas the addition that
  // follows still succeeds.
  EnvironnementCours.DroitModifierCours = [] { return false; };
  ASSERT_TRUE(AjouterRessourceAuCours(c, 1, S("[1..10]")));
  EXPECT_FALSE(ModifierPresenceRessource(S("[1]")));
}

TEST_F(LiensCours, RemovingAResourceHonoursTheWeeksGiven) {
  const uint32_t c = Cours(102, "[1..10]");
  ASSERT_TRUE(AjouterRessourceAuCours(c, 1, S("[1..10]")));
  // The weeks given are taken off the link, [1..10] less [1..4] leaving [5..10]. The result cannot
  // be read as success or failure: it is false although the link changed.
  EXPECT_FALSE(RetirerRessourceDuCours(c, 1, S("[1..4]"))) << "false when applied here";
  ASSERT_EQ(Liens(c), (std::vector<std::string>{"1[5..10]"}));
  // These are all the weeks the link still has, so the link itself disappears.
  RetirerRessourceDuCours(c, 1, S("[5..10]"));
  EXPECT_TRUE(Liens(c).empty());
}

TEST_F(LiensCours, HomologousDeletionInTheFractions) {
  const uint32_t w = Cours(102, "[1..10]", false, kGenreCoursEntier);
  const uint32_t f1 = Cours(204, "[1..5]", false, kGenreFraction);
  const uint32_t f2 = Cours(306, "[6..10]", false, kGenreFraction);
  // The two records attach courses 204 and 306 to the whole course 102 as its fractions; without
  // them the deletion could not reach the fractions' links.
  ASSERT_TRUE(InsererStocke(kEmplacementFractions, Octets("66 00 00 00 CC 00 00 00"), 8));
  ASSERT_TRUE(InsererStocke(kEmplacementFractions, Octets("66 00 00 00 32 01 00 00"), 16));
  // Every course gets two links to the same room, each cut to its own weeks: [1..10], [1..5] and
  // [6..10].
  for (uint32_t c : {w, f1, f2}) {
    ASSERT_TRUE(AjouterRessourceAuCours(c, 2, S("[1..10]")));
    ASSERT_TRUE(AjouterRessourceAuCours(c, 2, S("[1..10]")));
  }
  // The second room link of the whole course: in each fraction, the second room link goes.
  ASSERT_TRUE(AllerARelationRessourceCours(w, 2, 2));
  // Weeks [1] mark the second link, so the "2[1..10]" left after the deletion proves that the
  // first one stayed. XiModifier must follow the direct change of the field to record it.
  TableRelationsCours->Semaines = S("[1]");
  XiModifier(TableRelationsCours);
  SupprimerRelation(true);
  EXPECT_EQ(Liens(w), (std::vector<std::string>{"2[1..10]"}));
  EXPECT_EQ(Liens(f1), (std::vector<std::string>{"2[1..5]"}));
  EXPECT_EQ(Liens(f2), (std::vector<std::string>{"2[6..10]"}));
  ASSERT_TRUE(AllerARelationRessourceCours(w, 2, 1));
  // Passing false keeps the deletion to the current link: the whole course loses its last one and
  // the first fraction keeps its own.
  SupprimerRelation(false);
  EXPECT_TRUE(Liens(w).empty());
  EXPECT_EQ(Liens(f1).size(), 1u) << "without fractions only the whole course's link goes";
}

TEST_F(LiensCours, DuplicationRewritesTargetLinksInPlace) {
  const uint32_t source = Cours(102, "[1..10]");
  const uint32_t cible = Cours(204, "[1..10]");
  for (uint32_t r : {1u, 3u, 5u}) ASSERT_TRUE(AjouterRessourceAuCours(source, r, S("[1..10]")));
  for (uint32_t r : {1u, 2u, 2u, 3u, 4u}) ASSERT_TRUE(AjouterRessourceAuCours(cible, r, S("[1..10]")));
  // The target's ids are noted before the duplication, in index order, to tell rewritten links
  // from newly created ones.
  std::vector<int32_t> idsCible;
  for (bool b = XiPremier(TableRelationsCours, kIndexRelationCoursGenre); b;
       b = XiSuivant(TableRelationsCours, kIndexRelationCoursGenre))
    if (TableRelationsCours->Cours == cible) idsCible.push_back(TableRelationsCours->Identifiant);
  // Five target links become three, one for each source resource, with the weeks [1..10] cut to
  // [2..4]. The result is false here although the target was rewritten.
  EXPECT_FALSE(DupliquerRessourcesCours(source, cible, S("[2..4]"), false));
  EXPECT_EQ(Liens(cible), (std::vector<std::string>{"1[2..4]", "3[2..4]", "5[2..4]"}));
  std::vector<int32_t> ids;
  for (bool b = XiPremier(TableRelationsCours, kIndexRelationCoursGenre); b;
       b = XiSuivant(TableRelationsCours, kIndexRelationCoursGenre))
    if (TableRelationsCours->Cours == cible) ids.push_back(TableRelationsCours->Identifiant);
  // The first three target links (teacher, room, room) were rewritten, keeping their ids.
  std::sort(ids.begin(), ids.end());
  // Both lists are sorted because a rewritten link may stand for another resource and so move in
  // the index; the ids are compared as sets.
  std::vector<int32_t> gardes(idsCible.begin(), idsCible.begin() + 3);
  std::sort(gardes.begin(), gardes.end());
  EXPECT_EQ(ids, gardes);
}

TEST_F(LiensCours, WalksMergeDuplicatesAndSurviveChanges) {
  const uint32_t c = Cours(102, "[1..10]");
  const uint32_t d = Cours(204, "[1..10]");
  ASSERT_TRUE(AjouterRessourceAuCours(c, 2, S("[1..2]")));
  ASSERT_TRUE(AjouterRessourceAuCours(c, 2, S("[5]")));
  ASSERT_TRUE(AjouterRessourceAuCours(d, 2, S("[7]")));
  std::vector<std::string> vus;
  // The routine receives no record: it reads the current course and link, which the walk
  // positions, and gets its own data through the pointer. Course 102 is visited once, its links
  // [1..2] and [5] joined into [1..2,5].
  ParcourirRelationsRessource(
      2,
      [](void* v) -> uint8_t {
        static_cast<std::vector<std::string>*>(v)->push_back(std::to_string(TableCours->Identifiant) +
                                                             TMethodesDomaine::EnTexte(TableRelationsCours->Semaines));
        return 0;
      },
      &vus, false, true, false, kDomaineComplet);
  EXPECT_EQ(vus, (std::vector<std::string>{"102[1..2,5]", "204[7]"}));

  // The routine deletes the next link and makes a new one, which takes the freed record number:
  // each remaining link is visited once, the freed one never, the new one not.
  ASSERT_TRUE(AjouterRessourceAuCours(c, 1, S("[1]")));
  ASSERT_TRUE(AjouterRessourceAuCours(c, 3, S("[1]")));
  // Data handed to the routine, which captures nothing: the resources seen so far and the course
  // to change.
  struct Etat {
    std::vector<uint32_t> vus;
    uint32_t cours;
  } etat{{}, c};
  ParcourirRelationsCours(
      c,
      [](void* d) -> uint8_t {
        auto* e = static_cast<Etat*>(d);
        e->vus.push_back(TableRelationsCours->Ressource);
        if (TableRelationsCours->Ressource == 1) {
          // Searching, deleting and adding all move the current link, so the walk's place is saved
          // before them and restored after.
          SauverPointeurRelations();
          if (AllerARelationRessourceCours(e->cours, 2, 1)) SupprimerRelationCoursCourante();
          AjouterRessourceAuCours(e->cours, 5, S("[1]"));
          RestaurerPointeurRelations();
        }
        return 0;
      },
      &etat);
  // Resource 2 appears once, for its link on week 5, since the link on weeks 1 and 2 was deleted
  // before its turn. Resource 5, added on the way, does not appear.
  EXPECT_EQ(etat.vus, (std::vector<uint32_t>{1, 3, 2})) << "by kind: teacher, class, then the room's second link";
}

// A written course adds the resources of its links to those to refresh, however often it is written:
// the resources the last notification added are taken again only while its course, the links' keys
// and the set still hold them.
TEST_F(LiensCours, NotifiedCoursesAddTheResourcesOfTheirLinksToRefresh) {
  InitialiserModuleRelationsCours();
  const uint32_t c = Cours(102, "[1..10]");
  const uint32_t d = Cours(204, "[1..10]");
  ASSERT_TRUE(AjouterRessourceAuCours(c, 1, S("[1..10]")));
  ASSERT_TRUE(AjouterRessourceAuCours(d, 2, S("[1..10]")));
  // Makes the course current, writes it and sends the notification, the step that adds the
  // resources to the set.
  auto ecrire = [](uint32_t cours) {
    ASSERT_TRUE(XiAllerA(TableCours, cours));
    XiModifier(TableCours);
    NotifierModificationTable(kOperationModification, NumeroTableCours(), TableCours->Identifiant);
  };
  // Returns the resources waiting to be refreshed and empties the set, so each expectation sees
  // what was added since the previous call. The values come in ascending order whatever the order
  // of the notifications.
  auto aRafraichir = [] {
    std::vector<uint32_t> v(RessourcesARafraichir.Valeurs, RessourcesARafraichir.Valeurs + RessourcesARafraichir.Nombre);
    EnsembleVider(RessourcesARafraichir);
    return v;
  };
  using V = std::vector<uint32_t>;
  // Drops whatever the two additions above may have put in the set.
  aRafraichir();
  ecrire(c);
  EXPECT_EQ(aRafraichir(), V{1});
  ecrire(c);
  EXPECT_EQ(aRafraichir(), V{1}) << "the set emptied since the last notification";
  ecrire(c);
  ASSERT_TRUE(AjouterRessourceAuCours(c, 3, S("[1..10]")));
  // Resource 3 is taken out after its link is added, so that the next notification alone can put
  // it back. Resource 1 remains, which makes the set look partly up to date.
  EnsembleRetirer(3, RessourcesARafraichir);
  ecrire(c);
  EXPECT_EQ(aRafraichir(), (V{1, 3})) << "a link added since, the set holding the course's other resources";
  ecrire(c);
  ASSERT_TRUE(AllerARelationRessourceCours(c, 1, 1));
  ASSERT_TRUE(SupprimerRelationCoursCourante());
  // Emptied after the deletion, so a resource 1 found later could come from nothing but a stale
  // list of the course's links.
  aRafraichir();
  ecrire(c);
  ecrire(c);
  EXPECT_EQ(aRafraichir(), V{3}) << "a link removed since, the course written twice";
  ecrire(c);
  ecrire(d);
  EXPECT_EQ(aRafraichir(), (V{2, 3})) << "another course";
  ecrire(d);
  ecrire(d);
  EXPECT_EQ(XiNumeroCourant(TableCours), d) << "the course stays current";
  EXPECT_EQ(aRafraichir(), V{2});
}

TEST_F(LiensCours, PresenceQueries) {
  // A part (record 6) in the class's partition "TD" number 3, the class in the group, the room in
  // the room group.
  ASSERT_TRUE(InsererStocke(kEmplacementPartitionsClasses,
                            Octets("02 54 44") + std::string(29, '\0') + Octets("03 00 00 00 90 06 00 00"), 44));
  // Id 3360 is 6 × 560, which makes the part record 6; its partition number, 3, matches the
  // partition stored above.
  std::string td = Ressource(3, "6A1", 6);
  td[132] = 3;
  ASSERT_TRUE(InsererStocke(kEmplacementRessources, td, 3360));
  const uint32_t partie = XiNumeroCourant(TableRessources);
  ASSERT_TRUE(CreerRelationRessources(3, partie));
  ASSERT_TRUE(CreerRelationRessources(4, 3));
  ASSERT_TRUE(CreerRelationRessources(2, 5));
  // The four links have separate weeks, so each result tells which links were counted: class 1 to
  // 4, group 6 to 8, room 9, part 10.
  const uint32_t c = Cours(102, "[1..10]");
  ASSERT_TRUE(AjouterRessourceAuCours(c, 3, S("[1..4]")));
  ASSERT_TRUE(AjouterRessourceAuCours(c, 4, S("[6..8]")));
  ASSERT_TRUE(AjouterRessourceAuCours(c, 5, S("[9]")));
  ASSERT_TRUE(AjouterRessourceAuCours(c, partie, S("[10]")));
  // With these flags the group's own link alone counts.
  EXPECT_EQ(SemainesPresenceRessourceCours(4, c, true, false, false), S("[6..8]"));
  // The part is reached through the class: it has no direct relation to the group.
  EXPECT_EQ(RessourcesPourPresence(4, true, false), (std::vector<uint32_t>{3, partie}));
  // Week 9 stays out because it belongs to the room, which is unrelated to the group.
  EXPECT_EQ(SemainesPresenceRessourceCours(4, c, true, true, false), S("[1..4,6..8,10]"))
      << "the group's class and the class's part";
  // The part adds its class's weeks to its own week 10, but not the group's weeks 6 to 8.
  EXPECT_EQ(SemainesPresenceRessourceCours(partie, c, true, true, false), S("[1..4,10]")) << "a part's class";
  EXPECT_EQ(SemainesPresenceRessourceCours(3, c, true, true, false), S("[1..4,10]")) << "a class's parts";
  // One common week is enough: [4..5] meets the class on week 4, whereas [5] alone meets neither
  // the class nor its part.
  EXPECT_TRUE(RessourceDansCoursPendant(3, c, S("[4..5]"), true));
  EXPECT_FALSE(RessourceDansCoursPendant(3, c, S("[5]"), true));
  EXPECT_FALSE(RessourceDansCoursPendant(3, c, S("[20]"), true)) << "outside the course's weeks";
  EXPECT_EQ(NombreClassesEtPartiesCours(c), 2);
  // The next calls take no course: they work on the current one, which must be set first.
  ASSERT_TRUE(XiAllerA(TableCours, c));
  EXPECT_EQ(NombreRessourcesPresentesCoursCourant(), 3) << "the group left out";
  int32_t occupation[52];
  // Entry 0 is week 1, so entry 8 is week 9, when room 5 is used. The room group has no link of
  // its own and is counted through that room.
  OccupationSalleCoursCourantParSemaine(2, occupation);
  EXPECT_EQ(occupation[8], 1) << "the room of the room group";
  EXPECT_EQ(occupation[7], 0);
  ASSERT_TRUE(AllerARessource(3));
  EXPECT_TRUE(RessourceCouranteDansCoursCourant());
  // The group does have a link to this course, on weeks 6 to 8, yet the answer is false.
  ASSERT_TRUE(AllerARessource(4));
  EXPECT_FALSE(RessourceCouranteDansCoursCourant()) << "a group";
}

}  // namespace velcor::test
