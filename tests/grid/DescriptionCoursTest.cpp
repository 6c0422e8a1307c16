// The course description: its node list, counters, course additions and removals, filters, labels,
// and what it answers the lower floors through the program's start.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "BaseGrille.h"
#include "courses/Extraction.h"
#include "courses/RelationsCours.h"
#include "data/tables/ComposantesGroupes.h"
#include "data/tables/CompositionGroupe.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "grid/DomainesDescription.h"
#include "grid/Intervalles.h"

namespace velcor::test {
namespace {

// Each test starts from a freshly initialised description over the complete weeks. The helpers
// turn the node list and the course set into values that can be compared whole.
class Description : public AvecBaseGrille {
 protected:
  void SetUp() override {
    AvecBaseGrille::SetUp();
    d = AllouerDescriptionCours();
    InitialiserDescriptionCours(kDomaineComplet, d);
  }
  void TearDown() override {
    // The description is released while the base is still open.
    DetruireDescriptionCours(d);
    AvecBaseGrille::TearDown();
  }
  // "kind:resource:count" of every node holding a resource, in list order.
  std::string Noeuds() const {
    std::string s;
    // Nodes with resource 0 are the empty ones that head each kind; they are left out so that the
    // text shows resources alone.
    for (TNoeudRessource* n = d->PremierNoeud; n != nullptr; n = n->Suivant)
      if (n->Ressource != 0) s += std::to_string(n->Genre) + ":" + std::to_string(n->Ressource) + ":" + std::to_string(n->Nombre) + " ";
    return s;
  }
  // The invariants of the list: its length, per-kind counts and first positions.
  void VerifierListe() const {
    // Walks the list once and recounts what the description stores beside it, so a stale counter
    // shows up. Tests call it after additions and removals, since those must keep list and
    // counters in step.
    int32_t longueur = 0, parGenre[kNombreGenresNoeud] = {};
    uint8_t precedent = 0;
    for (TNoeudRessource* n = d->PremierNoeud; n != nullptr; n = n->Suivant) {
      ++longueur;
      ++parGenre[n->Genre];
      // Nodes are grouped by ascending kind; positions by kind depend on it.
      EXPECT_GE(n->Genre, precedent);
      precedent = n->Genre;
    }
    EXPECT_EQ(static_cast<int32_t>(d->NombreNoeuds), longueur);
    // Positions start at 1 and accumulate: with two teachers and one room listed, kind 1 holds
    // three nodes and starts at 2, so kind 2 starts at 5.
    int32_t rang = 1;
    for (int k = 0; k < kNombreGenresNoeud; ++k) {
      EXPECT_EQ(d->NombreNoeudsGenre[k], parGenre[k]) << k;
      EXPECT_EQ(d->RangPremierNoeudGenre[k], rang) << k;
      // The first node of a kind stays the empty one, so real resources are found from rank 2 on.
      EXPECT_EQ(NoeudRessourceDeGenre(1, static_cast<uint8_t>(k), d)->Ressource, 0u) << k;
      rang += parGenre[k];
    }
  }
  // Copies the described courses, in their stored order, into a vector that can be compared.
  std::vector<uint32_t> Decrits() const { return {d->Cours.Valeurs, d->Cours.Valeurs + d->Cours.Nombre}; }
  TDescriptionCours* d = nullptr;
};

TEST_F(Description, InitialisationLeavesOneEmptyNodePerKind) {
  EXPECT_EQ(d->NombreNoeuds, 7u);
  for (uint8_t k = 0; k < kNombreGenresNoeud; ++k) {
    EXPECT_EQ(d->NombreNoeudsGenre[k], 1);
    EXPECT_EQ(d->RangPremierNoeudGenre[k], k + 1);
    const TNoeudRessource* n = NoeudRessourceDeGenre(1, k, d);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->Genre, k);
    EXPECT_EQ(n->Ressource, 0u);
    // A value outside the kinds, so that a call returning true without writing the kind would be
    // noticed.
    uint8_t genre = 99;
    EXPECT_TRUE(GenreDePosition(k + 1, d, genre));
    EXPECT_EQ(genre, k);
  }
  // Asking for a rank beyond the nodes of a kind gives null, not the first node of the next kind.
  EXPECT_EQ(NoeudRessourceDeGenre(2, 3, d), nullptr);
  EXPECT_EQ(d->Duree, 2u);  // the grid's slots per hour
  EXPECT_EQ(d->Fractionnable, 1);
  EXPECT_EQ(d->Mobilite, 0);
  EXPECT_EQ(d->Cours.Nombre, 0);
  VerifierListe();
  // The empty label agrees in gender with the kind: feminine for a room, masculine for a teacher.
  EXPECT_EQ(LibelleNoeud(NoeudRessourceDeGenre(1, kGenreNoeudSalle, d)), "Aucune");
  EXPECT_EQ(LibelleNoeud(NoeudRessourceDeGenre(1, kGenreNoeudEnseignant, d)), "Aucun");
  EXPECT_FALSE(CreerCoursDepuisDescription(d, false));  // only empty nodes
}

TEST(GenresNoeud, ResourceKindsAndNodeKindsMapBothWays) {
  struct Cas {
    // The same argument is tried in both directions. As a resource kind, 5 gives node kind 6; as a
    // node kind, 5 gives resource kind 4. Going through both returns to the start: 5 to 6 to 5.
    // The high bit is ignored, 0x85 acting as 5, and 7, out of range, falls back to node kind 1
    // and resource kind 0.
    uint8_t argument, noeud, ressource;
  } cas[] = {{0, 1, 0}, {1, 2, 0}, {5, 6, 4}, {6, 1, 5}, {7, 1, 0}, {0x85, 6, 4}, {0x81, 2, 0}, {0x86, 1, 5}};
  for (const Cas& c : cas) {
    EXPECT_EQ(GenreNoeudDeGenreRessource(c.argument), c.noeud) << int{c.argument};
    EXPECT_EQ(GenreRessourceDeGenreNoeud(c.argument), c.ressource) << int{c.argument};
  }
}

// One course reaching a teacher through two links gives two nodes; a second course with the teacher
// merges them, then its own link into the merged node.
TEST_F(Description, ASecondCourseMergesTheNodesOfOneTeacher) {
  const uint32_t prof = Ressource(kGenreEnseignant, "PROF"), salle = Ressource(kGenreSalle, "B12");
  const uint32_t ma = Matiere("MA");
  const uint32_t a = Cours(ma, "[1..10]"), b = Cours(ma, "[1..10]", 20);
  const uint32_t l1 = Lien(a, prof), l2 = Lien(a, prof);
  Lien(a, salle);
  Lien(b, prof);
  AjouterCoursADescription(a, true, true, d);
  EXPECT_EQ(Noeuds(), "0:" + std::to_string(ma) + ":1 1:" + std::to_string(prof) + ":1 1:" + std::to_string(prof) +
                          ":1 6:" + std::to_string(salle) + ":1 ");
  // Rank 2 is the first real teacher, after the empty node; the two nodes keep the order of their
  // links.
  const TNoeudRessource* premier = NoeudRessourceDeGenre(2, kGenreNoeudEnseignant, d);
  EXPECT_EQ(premier->Relation, l1);
  EXPECT_EQ(NoeudRessourceDeGenre(3, kGenreNoeudEnseignant, d)->Relation, l2);
  EXPECT_NE(premier->Indisponibilites, nullptr);  // one course: its constraints are computed
  VerifierListe();

  AjouterCoursADescription(b, true, true, d);
  // The teacher's nodes of count 1 and 1 become one of 2, and the second course's link makes it 3.
  // The subject rises to 2 because both courses share it.
  EXPECT_EQ(Noeuds(), "0:" + std::to_string(ma) + ":2 1:" + std::to_string(prof) + ":3 6:" + std::to_string(salle) + ":1 ");
  const TNoeudRessource* fusionne = NoeudRessourceDeGenre(2, kGenreNoeudEnseignant, d);
  // A node standing for several links can name none of them, so its relation is 0.
  EXPECT_EQ(fusionne->Relation, 0u);
  EXPECT_EQ(fusionne->Indisponibilites, nullptr);  // dropped when the second course came in
  // Durations add up over the described courses: 2 + 2.
  EXPECT_EQ(d->Duree, 4u);
  EXPECT_EQ(d->NombreCoursPlaces, 2);
  EXPECT_EQ(d->NombreCoursElementaires, 2);
  VerifierListe();

  // Taking the first course out lowers the nodes through its links.
  RetirerCoursDeDescription(a, true, true, d);
  // The first course takes its two teacher links away, 3 - 2 = 1, and its room, which no other
  // course uses, leaves the list.
  EXPECT_EQ(Noeuds(), "0:" + std::to_string(ma) + ":1 1:" + std::to_string(prof) + ":1 ");
  // Back to a single link, the node names it again: the one of the remaining course.
  EXPECT_EQ(NoeudRessourceDeGenre(2, kGenreNoeudEnseignant, d)->Relation, ListerRelationsRessourceCours(b, prof)[0]);
  EXPECT_EQ(d->Duree, 2u);
  VerifierListe();
  RetirerCoursDeDescription(b, true, true, d);
  EXPECT_EQ(Noeuds(), "");
  EXPECT_EQ(d->NombreCoursPlaces, 0);
  // With no course left the duration is not 2 - 2 = 0 but 2, as after initialisation.
  EXPECT_EQ(d->Duree, 2u);
}

// Without courses (the creation window's description), the same room added twice is one node of
// count 2; a room standing for several units keeps two nodes.
TEST_F(Description, RoomsAddedWithoutCourses) {
  const uint32_t b12 = Ressource(kGenreSalle, "B12"), labos = Ressource(kGenreSalle, "LABOS", 3);
  // The two rooms are added alternately, so equal rooms are not added one right after the other;
  // they must still end up together in the list.
  for (int i = 0; i < 2; ++i) {
    AjouterRessourceADescription(b12, 0, 0, kGenreNoeudSalle, kDomaineComplet, kDomaineComplet, 0, true, d);
    AjouterRessourceADescription(labos, 0, 0, kGenreNoeudSalle, kDomaineComplet, kDomaineComplet, 0, true, d);
  }
  EXPECT_EQ(Noeuds(), "6:" + std::to_string(b12) + ":2 6:" + std::to_string(labos) + ":1 6:" + std::to_string(labos) + ":1 ");
  EXPECT_EQ(NombreNoeudsSalle(labos, d->PremierNoeud), 2);
  // B12 is listed with count 2, yet gives 0: its repeats are held in the count of one node, not in
  // several nodes as for LABOS.
  EXPECT_EQ(NombreNoeudsSalle(b12, d->PremierNoeud), 0);
  EXPECT_TRUE(MemeSalleNoeuds(NoeudRessourceDeGenre(3, kGenreNoeudSalle, d), NoeudRessourceDeGenre(4, kGenreNoeudSalle, d)));
  // Even the same node compared with itself gives false when its room stands for a single unit.
  EXPECT_FALSE(MemeSalleNoeuds(NoeudRessourceDeGenre(2, kGenreNoeudSalle, d), NoeudRessourceDeGenre(2, kGenreNoeudSalle, d)));
  EnsembleCardinaux positions;
  EnsembleInitialiser(positions);
  PositionsRessourceDescription(labos, d->PremierNoeud, positions);
  EXPECT_EQ(positions.Nombre, 2);
  // Positions 1 to 7 are the empty nodes and 8 is B12, so the two LABOS nodes are at 9 and 10.
  EXPECT_EQ(positions.Valeurs[0], 9u);
  EnsembleLiberer(positions);
  // Absent from the weeks and refused when absent: not listed.
  EXPECT_EQ(AjouterRessourceADescription(b12, 0, 0, kGenreNoeudSalle, kDomaineVide, kDomaineComplet, 0, true, d), nullptr);
  // The refused addition before this left the existing node as it was.
  EXPECT_EQ(LibelleNoeud(NoeudRessourceDeGenre(2, kGenreNoeudSalle, d)), "B12");
  VerifierListe();
}

TEST_F(Description, AResourceAbsentFromThePlacedWeeksIsNotListed) {
  const uint32_t prof = Ressource(kGenreEnseignant, "PROF"), salle = Ressource(kGenreSalle, "B12");
  // Subject 0 means the course has none, which is why no subject node appears in the lists below.
  const uint32_t a = Cours(0, "[1..10]");
  Lien(a, prof, "[20..30]");
  Lien(a, salle, "[5..6]");
  AjouterCoursADescription(a, true, false, d);
  // The teacher's weeks 20 to 30 do not meet the course's 1 to 10, so that link gives no node; the
  // room's weeks 5 and 6 lie inside.
  EXPECT_EQ(Noeuds(), "6:" + std::to_string(salle) + ":1 ");
  EXPECT_EQ(NoeudRessourceDeGenre(2, kGenreNoeudSalle, d)->SemainesPresence, S("[5..6]"));
}

TEST_F(Description, AFractionGivesWayToItsWholeCourseAndBack) {
  const uint32_t prof = Ressource(kGenreEnseignant, "PROF");
  // The whole course spans weeks 1 to 20, split between a placed fraction and a locked one. The
  // different states make it visible where the counters take their values from.
  const uint32_t entier = Cours(0, "[1..20]", 0, 2, kEtatPlace, kGenreCoursEntier);
  const uint32_t f1 = Cours(0, "[1..10]", 0, 2, kEtatPlace, kGenreFraction);
  const uint32_t f2 = Cours(0, "[11..20]", 4, 2, kEtatVerrouille, kGenreFraction);
  Fraction(entier, f1);
  Fraction(entier, f2);
  for (uint32_t c : {entier, f1, f2}) Lien(c, prof);

  AjouterCoursADescription(f1, true, true, d);
  EXPECT_EQ(Decrits(), std::vector<uint32_t>{f1});
  EXPECT_EQ(d->NombreFractions, 1);
  AjouterCoursADescription(entier, true, true, d);
  // The whole course replaces its fraction instead of standing beside it; otherwise the first
  // weeks would be counted twice.
  EXPECT_EQ(Decrits(), std::vector<uint32_t>{entier});
  EXPECT_EQ(d->NombreFractions, 0);
  EXPECT_EQ(d->NombreCoursEntiers, 1);
  EXPECT_EQ(d->NombreCoursElementaires, 2);
  // The whole course is itself in the placed state, but adds nothing of its own: counted as well,
  // it would make 2 here.
  EXPECT_EQ(d->NombreCoursPlaces, 1);  // the fractions' states
  EXPECT_EQ(d->NombreCoursVerrouilles, 1);
  // The whole course has its own link to the teacher, which is not added either; with it the count
  // would be 3.
  EXPECT_EQ(Noeuds(), "1:" + std::to_string(prof) + ":2 ");  // through the links of both fractions
  AjouterCoursADescription(f2, true, true, d);  // a fraction of a described whole course
  // The fraction is already covered by its whole course, so adding it changes nothing in the set.
  EXPECT_EQ(Decrits(), std::vector<uint32_t>{entier});

  // The fraction taken out is not in the set itself. The whole course is broken up for it, and the
  // fraction that remains takes its place.
  RetirerCoursDeDescription(f1, true, true, d);
  EXPECT_EQ(Decrits(), std::vector<uint32_t>{f2});
  EXPECT_EQ(d->NombreCoursEntiers, 0);
  EXPECT_EQ(d->NombreFractions, 1);
  EXPECT_EQ(d->NombreCoursElementaires, 1);
  EXPECT_EQ(d->NombreCoursPlaces, 0);
  EXPECT_EQ(d->NombreCoursVerrouilles, 1);
  EXPECT_EQ(Noeuds(), "1:" + std::to_string(prof) + ":1 ");
  // The week bar shows the weeks of the fraction left, no longer those of the whole course.
  EXPECT_EQ(d->Recapitulatif.Placees, 1u);
  EXPECT_EQ(d->Recapitulatif.SemainesPlaceesRecap, S("[11..20]"));
  VerifierListe();
}

// A course leaving the description takes its weeks off the week summary.
TEST_F(Description, TheWeekSummaryIsRebuiltFromTheCoursesLeft) {
  // The week ranges are disjoint, so the part each course brings to the union can be told apart
  // once one is removed.
  const uint32_t a = Cours(0, "[1..5]"), b = Cours(0, "[10..12]");
  AjouterCoursADescription(a, false, false, d);
  AjouterCoursADescription(b, false, false, d);
  EXPECT_EQ(d->Recapitulatif.SemainesPlaceesRecap, S("[1..5,10..12]"));
  EXPECT_EQ(d->Recapitulatif.Placees, 2u);
  RetirerCoursDeDescription(b, false, false, d);
  EXPECT_EQ(d->Recapitulatif.SemainesPlaceesRecap, S("[1..5]"));
  EXPECT_EQ(d->Recapitulatif.Placees, 1u);
  // A single course cannot differ from itself, so no week may remain marked as differing.
  EXPECT_EQ(d->Recapitulatif.PlaceesDiffer, kDomaineVide);
}

TEST_F(Description, FiltersTakeOutTheCoursesTheyDoNotKeep) {
  const uint32_t prof = Ressource(kGenreEnseignant, "PROF"), autre = Ressource(kGenreEnseignant, "AUTRE");
  // Places 2 and 12 fall on Monday and Tuesday. The course still to be placed has place 0, which
  // would read as Monday if its state were not looked at.
  const uint32_t lundi = Cours(0, "[1..4]", 2), mardi = Cours(0, "[1..4]", 12), aPlacer = Cours(0, "[1..4]", 0, 2, kEtatAPlacer);
  const uint32_t horsPeriode = Cours(0, "[1..4]", 30);
  Lien(lundi, prof);
  Lien(mardi, autre);
  Lien(aPlacer, prof);
  // A field is changed on the current record and written by XiModifier, so the table is first
  // moved to the intended course.
  XiAllerA(TableCours, horsPeriode);
  TableCours->DansPeriode = 0;
  XiModifier(TableCours);
  for (uint32_t c : {lundi, mardi, aPlacer, horsPeriode}) AjouterCoursADescription(c, false, false, d);
  EXPECT_EQ(Decrits(), (std::vector<uint32_t>{lundi, mardi, aPlacer}));  // outside the period: not added

  // A second description takes the same three courses, so that this filter leaves d untouched for
  // the next one.
  TDescriptionCours* copie = AllouerDescriptionCours();
  InitialiserDescriptionCours(kDomaineComplet, copie);
  for (uint32_t c : {lundi, mardi, aPlacer}) AjouterCoursADescription(c, false, false, copie);
  RetirerCoursNonPlacesDescription(false, copie);
  EXPECT_EQ(std::vector<uint32_t>(copie->Cours.Valeurs, copie->Cours.Valeurs + copie->Cours.Nombre),
            (std::vector<uint32_t>{lundi, mardi}));
  EXPECT_EQ(copie->NombreCoursNonPlaces, 0);
  DetruireDescriptionCours(copie);

  // Tuesday's course fails on both day and teacher. The unplaced one has the right teacher and
  // place 0, yet goes too, since it stands on no day.
  RestreindreDescriptionARessource(d, 0, prof);  // Monday, the teacher's courses
  EXPECT_EQ(Decrits(), std::vector<uint32_t>{lundi});

  XiAllerA(TableCours, lundi);
  // Hiding the last course left makes the filter empty the description.
  TableCours->Visible = 0;
  XiModifier(TableCours);
  RetirerCoursHorsFiltreDescription(true, d);
  EXPECT_EQ(d->Cours.Nombre, 0);
}

// Without a server the course is made here: not placeable, with the nodes' resources on their
// weeks, splitting, headcount and the local flags, and its own unavailabilities through the grid's
// interval rules.
TEST_F(Description, ACourseIsMadeFromADescriptionWithoutServer) {
  const uint32_t ma = Matiere("MA"), prof = Ressource(kGenreEnseignant, "PROF"), salle = Ressource(kGenreSalle, "B12");
  AjouterRessourceADescription(ma, 0, 0, kGenreNoeudMatiere, kDomaineVide, kDomaineVide, 0, false, d);
  AjouterRessourceADescription(prof, 0, 0, kGenreNoeudEnseignant, kDomaineComplet, kDomaineComplet, 0, true, d);
  // The room is offered for weeks 2 to 40 but the course has only 1 to 3, so its link must be cut
  // down to 2 and 3.
  AjouterRessourceADescription(salle, 0, 0, kGenreNoeudSalle, S("[2..40]"), kDomaineComplet, 0, true, d);
  d->NombreSeances = 3;
  d->SemainesDomaine = d->SemainesPlacees = S("[1..3]");
  // This count of one is what makes the new course not placeable, instead of left to be placed.
  d->NombreCoursNonPlacables = 1;
  d->Effectif = 25;
  InclureCreneaux(0, 1, d->IndisponibilitesCours);
  TResultatCreationCours resultat;
  EXPECT_TRUE(CreerCoursDepuisDescription(d, false, &resultat));
  EXPECT_TRUE(resultat.CommandesRefusees.empty());
  const std::vector<IntervalleLu> intervalles = IntervallesDe(resultat.Cours, kEmplacementIndisponibilitesCours);
  // Slots 0 and 1 are adjacent and give one interval, not two. The check is fatal because the
  // first element is read next.
  ASSERT_EQ(intervalles.size(), 1u);
  EXPECT_EQ(intervalles[0].Genre, kGenreIndisponibilite);
  EXPECT_EQ(std::make_pair(intervalles[0].Premier, intervalles[0].Dernier), std::make_pair(0u, 1u));
  ASSERT_TRUE(XiAllerA(TableCours, resultat.Cours));
  EXPECT_EQ(TableCours->Etat, kEtatNonPlacable);
  EXPECT_EQ(TableCours->Matiere, ma);
  EXPECT_EQ(TableCours->StatutPlace, 1);
  EXPECT_EQ(TableCours->Effectif, 25);
  // Both flags must be set on creation: a course with DansPeriode at 0 is not taken into a
  // description.
  EXPECT_EQ(TableCours->DansExtraction, 1);
  EXPECT_EQ(TableCours->DansPeriode, 1);
  const std::vector<uint32_t> liensSalle = ListerRelationsRessourceCours(resultat.Cours, salle);
  ASSERT_EQ(liensSalle.size(), 1u);
  XiAllerA(TableRelationsCours, liensSalle[0]);
  EXPECT_EQ(TableRelationsCours->Semaines, S("[2..3]"));
  EXPECT_EQ(ListerRelationsRessourceCours(resultat.Cours, prof).size(), 1u);
  // The creation writes the new link back into the description's node, so the node and the course
  // made from it refer to the same relation.
  EXPECT_EQ(NoeudRessourceDeGenre(2, kGenreNoeudSalle, d)->Relation, liensSalle[0]);
}

// What the lower floors ask of the selection, answered through the program's start.
TEST_F(Description, TheSelectionAnswersTheLowerFloors) {
  const uint32_t a = Cours(0, "[1..4]"), b = Cours(0, "[1..4]", 10);
  // DescriptionSelection is shared by the program, not owned by the fixture. Weeks 1 to 30 differ
  // from the complete weeks, so the rebuild further down can be told from this state.
  InitialiserDescriptionCours(S("[1..30]"), DescriptionSelection);
  AjouterCoursADescription(a, false, false, DescriptionSelection);
  AjouterCoursADescription(b, false, false, DescriptionSelection);
  // Checked before the call, since calling an empty hook would not give a usable failure.
  ASSERT_TRUE(Extraction.CoursDeLaSelection);
  EXPECT_EQ(Extraction.CoursDeLaSelection(), (std::vector<uint32_t>{a, b}));
  ASSERT_TRUE(CrochetsGroupes.SemainesSelectionCours);
  EXPECT_EQ(CrochetsGroupes.SemainesSelectionCours(), S("[1..30]"));
  // The group composition rebuilds it for the working weeks, dropping the courses gone.
  XiAllerA(TableCours, b);
  // Deleting the record does not go through the description, so the course is taken out by the
  // rebuild that follows.
  XiSupprimer(TableCours);
  ASSERT_TRUE(ServicesComposition.RecalculerDescriptionCours);
  ServicesComposition.RecalculerDescriptionCours();
  EXPECT_EQ(Extraction.CoursDeLaSelection(), std::vector<uint32_t>{a});
  // The rebuild also replaces the filter weeks, 1 to 30 until now, by the working weeks, which are
  // the complete ones here.
  EXPECT_EQ(DescriptionSelection->SemainesFiltre, kDomaineComplet);
}

}  // namespace
}  // namespace velcor::test
