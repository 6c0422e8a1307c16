// The week summary of a selection and the domains and constraints of a description.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BaseGrille.h"
#include "courses/EnvironnementCours.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "grid/DomainesDescription.h"
#include "grid/RecapitulatifSemaines.h"
#include "network/users/DroitsUtilisateur.h"

namespace velcor::test {
namespace {

using velcor::reseau::ModeAccesCourant;

// Fixture for the summaries, which depend on the access mode. The mode is a global: mode_ copies
// it when the fixture is built, before a test changes it, and TearDown puts it back.
class Recapitulatif : public AvecBaseGrille {
 protected:
  void TearDown() override {
    ModeAccesCourant = mode_;
    AvecBaseGrille::TearDown();
  }
  // A course made mobile (or not) with the sessions and splitting given; left current.
  uint32_t CoursMobile(const char* semaines, bool mobile, uint32_t seances, uint8_t fractionnement) {
    const uint32_t c = Cours(0, semaines);
    TableCours->Mobile = mobile ? 1 : 0;
    // The fields' names differ from what the tests put in them: NombreSemaines takes the number of
    // sessions and StatutPlace the splitting.
    TableCours->NombreSemaines = seances;
    TableCours->StatutPlace = fractionnement;
    XiModifier(TableCours);
    return c;
  }
  // Builds a summary the way a selection does, one course at a time. The function adding a course
  // reads the current record, so the table is moved first, and the flag tells it that the first
  // course starts the summary rather than being merged into it.
  TRecapitulatifSemaines De(const std::vector<uint32_t>& cours) {
    TRecapitulatifSemaines r;
    bool premier = true;
    for (uint32_t c : cours) {
      XiAllerA(TableCours, c);
      AjouterRecapitulatifCoursCourant(r, premier);
      premier = false;
    }
    return r;
  }
  uint8_t mode_ = ModeAccesCourant;
};

TEST_F(Recapitulatif, SummariesOfOneCourseAndOfSeveral) {
  const TypeDomaineHebdomadaire libres = kDomaineComplet - SemainesVerrouilleesBase();
  // The free weeks are filled in under this mode; the consultation test below shows them empty.
  ModeAccesCourant = velcor::reseau::ModeModification;
  const uint32_t simple = CoursMobile("[3..5]", false, 3, 0);
  const uint32_t mobile2 = CoursMobile("[1..10]", true, 4, 2);
  const uint32_t mobile6 = CoursMobile("[1..12]", true, 6, 0);
  const uint32_t mobile4 = CoursMobile("[1..8]", true, 4, 0);

  const TRecapitulatifSemaines un = De({simple});
  EXPECT_EQ(un.Placees, 1u);
  EXPECT_EQ(un.SemainesPlaceesRecap, S("[3..5]"));
  // The free weeks of a fixed course are all the weeks the base does not lock, not just its own
  // [3..5].
  EXPECT_EQ(un.PlaceesLibres, libres);
  // -1 means there is no single number of sessions to show: here no course is mobile, further down
  // two mobile courses disagree (4 and 6).
  EXPECT_EQ(un.Seances, -1);
  EXPECT_EQ(un.Mobiles, 0u);
  EXPECT_FALSE(RecapitulatifsDifferents(un, un));

  EXPECT_EQ(De({mobile2}).SeancesMax, kSeancesIllimitees);  // splitting by sessions: unbounded

  const TRecapitulatifSemaines suivi = De({simple, mobile6});
  // The fixed course has no say in the sessions: the 6 comes from the mobile one alone.
  EXPECT_EQ(suivi.Seances, 6);
  EXPECT_EQ(suivi.SeancesMax, 12u);  // the mobile course's domain
  EXPECT_EQ(suivi.Mobiles, 1u);
  EXPECT_TRUE(RecapitulatifsDifferents(un, suivi));

  const TRecapitulatifSemaines deux = De({mobile4, mobile6});
  EXPECT_EQ(deux.Seances, -1);
  // Placed sessions combine by the larger value, not by a sum.
  EXPECT_EQ(deux.SeancesPlacees, std::max(De({mobile4}).SeancesPlacees, De({mobile6}).SeancesPlacees));
  // The limit is the smaller of the two domains: 8 weeks for [1..8] against 12 for [1..12].
  EXPECT_EQ(deux.SeancesMax, 8u);
  EXPECT_EQ(deux.Potentiel, S("[1..12]"));
  // The potential is the union of both domains, and the weeks found in one of them only are those
  // that differ: [1..12] without the common [1..8] leaves [9..12].
  EXPECT_EQ(deux.PotentielDiffer, S("[9..12]"));

  // Taking a course out also works on the current record, so mobile6 has to be current before the
  // call.
  XiAllerA(TableCours, mobile6);
  TRecapitulatifSemaines moins = deux;
  RetirerRecapitulatifCoursCourant(moins);
  EXPECT_EQ(moins.Mobiles, 1u);
  EXPECT_EQ(moins.MobilesSeances, 1u);
}

TEST_F(Recapitulatif, ConsultationShowsNoFreeWeeksNorPeriod) {
  ModeAccesCourant = velcor::reseau::ModeConsultation;
  // The course is mobile, so its potential weeks are still reported; what consultation empties is
  // what serves to place it.
  const TRecapitulatifSemaines r = De({CoursMobile("[3..5]", true, 3, 0)});
  EXPECT_EQ(r.PotentielLibre, kDomaineVide);
  EXPECT_EQ(r.PlaceesLibres, kDomaineVide);
  EXPECT_EQ(r.Periode, kDomaineVide);
  EXPECT_EQ(r.SeancesAffichees, 0u);
  EXPECT_EQ(r.Potentiel, S("[3..5]"));
}

// Fixture for the descriptions: d is allocated, then initialised with every week allowed, and
// destroyed before the base is taken down.
class Domaines : public AvecBaseGrille {
 protected:
  void SetUp() override {
    AvecBaseGrille::SetUp();
    d = AllouerDescriptionCours();
    InitialiserDescriptionCours(kDomaineComplet, d);
  }
  void TearDown() override {
    DetruireDescriptionCours(d);
    AvecBaseGrille::TearDown();
  }
  // Gives a course a domain apart from its placed weeks, so that a test can make the one differ
  // between courses without the other. The new course is still current when the field is written.
  uint32_t CoursDomaine(const char* placees, const char* domaine) {
    const uint32_t c = Cours(0, placees);
    TableCours->DomaineSemaines = S(domaine);
    XiModifier(TableCours);
    return c;
  }
  TDescriptionCours* d = nullptr;
};

TEST_F(Domaines, WeeksThatDifferBetweenTheCourses) {
  struct Cas {
    std::vector<std::pair<const char*, const char*>> cours;  // placed weeks, domain
    const char* placeesDiffer;
    const char* domaineDiffer;
  } cas[] = {
      {{{"[1..10]", "[1..10]"}}, "[]", "[]"},
      {{{"[1..10]", "[1..14]"}, {"[5..14]", "[1..14]"}}, "[1..4,11..14]", "[]"},
      {{{"[1..10]", "[1..10]"}, {"[5..14]", "[5..14]"}}, "[1..4,11..14]", "[1..4,11..14]"},
  };
  for (const Cas& c : cas) {
    // The same description serves all the cases, so it is reset here; otherwise the courses of the
    // case before would still count.
    InitialiserDescriptionCours(kDomaineComplet, d);
    for (auto [placees, domaine] : c.cours) AjouterCoursADescription(CoursDomaine(placees, domaine), false, false, d);
    // Cleared so that the last check proves the calculation itself asks for the bar to be redrawn,
    // even with a single course where nothing differs.
    RedessinerBarreSemaines = false;
    CalculerDomainesDescription(d);
    // A week differs when some of the courses have it and others do not: [1..10] and [5..14] share
    // [5..10], which leaves [1..4,11..14].
    EXPECT_EQ(TMethodesDomaine::EnTexte(d->SemainesPlaceesDiffer), c.placeesDiffer);
    EXPECT_EQ(TMethodesDomaine::EnTexte(d->SemainesDomaineDiffer), c.domaineDiffer);
    EXPECT_TRUE(RedessinerBarreSemaines);
  }
}

// The one-pass node weeks give what each node's own walk over the courses gives.
TEST_F(Domaines, NodeWeeksOfTheWholeDescriptionMatchEachNodeOnItsOwn) {
  const uint32_t prof = Ressource(kGenreEnseignant, "PROF"), salle = Ressource(kGenreSalle, "B12");
  const uint32_t classe = Ressource(kGenreClasse, "6A");
  const uint32_t a = Cours(0, "[1..10]"), b = CoursDomaine("[5..8]", "[1..20]"), m = Cours(0, "[1..30]");
  XiAllerA(TableCours, m);
  TableCours->Mobile = 1;
  XiModifier(TableCours);
  Lien(a, prof, "[1..6]");
  Lien(a, salle);
  Lien(b, prof);
  Lien(b, classe, "[5..6]");
  Lien(m, salle, "[20..40]");
  for (uint32_t c : {a, b, m}) AjouterCoursADescription(c, false, false, d);
  CalculerDomainesDescription(d);
  for (TNoeudRessource* n = d->PremierNoeud; n != nullptr; n = n->Suivant) {
    if (n->Ressource == 0 || n->Genre == kGenreNoeudMatiere) continue;
    // A copy by value, because the call below writes its results into the same node.
    const TNoeudRessource avant = *n;
    // A separate pointer is passed, so the call cannot move the n that the loop advances.
    TNoeudRessource* seul = n;
    CalculerSemainesNoeud(seul, d);
    EXPECT_EQ(n->SemainesCours, avant.SemainesCours) << n->Ressource;
    EXPECT_EQ(n->SemainesPresence, avant.SemainesPresence) << n->Ressource;
    EXPECT_EQ(n->SemainesAbsence, avant.SemainesAbsence) << n->Ressource;
  }
  // Course a gives [1..10] and the link of m gives [20..40]: m is mobile, and the weeks of its
  // link are not cut to its placed [1..30].
  EXPECT_EQ(ChercherNoeudRessource(salle, kGenreNoeudSalle, d->PremierNoeud)->SemainesPresence, S("[1..10,20..40]"));
  // The link to a gives [1..6] and b its placed [5..8], together [1..8]; b's wider domain [1..20]
  // adds nothing.
  EXPECT_EQ(ChercherNoeudRessource(prof, kGenreNoeudEnseignant, d->PremierNoeud)->SemainesPresence, S("[1..8]"));
}

TEST_F(Domaines, ConstraintsOfTheNodesOfOneCourse) {
  const uint32_t prof = Ressource(kGenreEnseignant, "PROF"), groupe = Ressource(kGenreGroupe, "G1");
  // Two units of the room exist, and the course is linked to it twice below, so it stands on two
  // nodes.
  const uint32_t labos = Ressource(kGenreSalle, "LABOS", 2);
  const uint32_t c = Cours(0, "[1..4]", 0, 2);
  Lien(c, prof);
  Lien(c, groupe);
  Lien(c, labos);
  Lien(c, labos);
  // Another course of the teacher, locked, and one that fills the labs on slots 30-31.
  const uint32_t autre = Cours(0, "[2]", 10, 3, kEtatVerrouille);
  Lien(autre, prof);
  // Two courses taking one unit each use up both labs on slots 30 and 31, which is what makes the
  // room count as occupied there.
  const uint32_t x = Cours(0, "[1..4]", 30, 2), y = Cours(0, "[1..4]", 30, 2);
  Lien(x, labos);
  Lien(y, labos);
  Intervalle(prof, kGenreIndisponibilite, 40, 41, "[3]");
  Intervalle(prof, kGenreVoeu, 45, 45, "[30]");  // outside the course's weeks
  // Everything the constraints read is entered before this call, as nothing recomputes them
  // between here and the checks.
  AjouterCoursADescription(c, true, true, d);

  const TNoeudRessource* p = ChercherNoeudRessource(prof, kGenreNoeudEnseignant, d->PremierNoeud);
  EXPECT_TRUE(ContientCreneau(40, p->Indisponibilites));
  EXPECT_FALSE(ContientCreneau(45, p->Voeux));
  // The locked course covers slots 10 to 12 (10 + 3 - 1), so 12 is its last one; its week 2 lies
  // within the described course's [1..4].
  EXPECT_TRUE(ContientCreneau(12, p->Occupation));
  EXPECT_TRUE(ContientCreneau(12, p->CoursVerrouilles));
  EXPECT_FALSE(ContientCreneau(0, p->Occupation));  // the described course itself
  const TNoeudRessource* g = ChercherNoeudRessource(groupe, kGenreNoeudGroupe, d->PremierNoeud);
  EXPECT_TRUE(EnsembleCreneauxVide(g->Indisponibilites));
  EXPECT_TRUE(EnsembleCreneauxVide(g->Occupation));
  // The labs stand on two nodes and are computed once: both units are used at slot 30 by others.
  const TNoeudRessource* l1 = NoeudRessourceDeGenre(2, kGenreNoeudSalle, d);
  const TNoeudRessource* l2 = NoeudRessourceDeGenre(3, kGenreNoeudSalle, d);
  ASSERT_NE(l2, nullptr);
  EXPECT_EQ(l1->Calcule, 1);
  EXPECT_EQ(l2->Calcule, 0);
  EXPECT_TRUE(ContientCreneau(30, l1->Occupation));
  EXPECT_FALSE(ContientCreneau(20, l1->Occupation));
  EXPECT_TRUE(EnsembleCreneauxVide(l2->Occupation));
  // The description gathers the constraints of its nodes: slot 30 comes from the labs, slot 40
  // from the teacher.
  EXPECT_TRUE(ContientCreneau(30, d->OccupationRessources));
  EXPECT_TRUE(ContientCreneau(40, d->IndisponibilitesRessources));

  // A second course: the constraints are left as they were.
  const uint32_t deuxieme = Cours(0, "[1..4]", 5, 1);
  AjouterCoursADescription(deuxieme, true, false, d);
  // The words are copied out because the description holds them behind a pointer: comparing the
  // pointer before and after would not notice a rewritten content.
  const std::vector<uint32_t> avant(d->OccupationRessources, d->OccupationRessources + MotsEnsembleCreneaux());
  ChargerContraintesDescription(d);
  EXPECT_EQ(std::vector<uint32_t>(d->OccupationRessources, d->OccupationRessources + MotsEnsembleCreneaux()), avant);
}

}  // namespace
}  // namespace velcor::test
