// A resource's row of a timetable grid: which courses its slots hold, how they gather into blocks
// (never across a day), the extents of blocks, the detail resources a block lists by row kind and
// whether a resource takes part in a course during given weeks.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BaseGrille.h"
#include "courses/Cours.h"
#include "courses/RelationsCours.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/Sites.h"
#include "foundation/Xi.h"
#include "grid/Bloc.h"
#include "grid/JourneeRessource.h"
#include "grid/PrecisionsCours.h"
#include "grid/PresenceRessource.h"

namespace velcor::test {
namespace {

// A plain copy of a block, which stays valid when the row lays its blocks out again. The
// comparison is member by member, so the order of the courses counts too.
struct BlocVu {
  int32_t Premier;
  int32_t Longueur;
  std::vector<uint32_t> Cours;
  bool operator==(const BlocVu&) const = default;
};

// The blocks come in the row's own order, without sorting, and several tests below rely on that
// order.
std::vector<BlocVu> Blocs(const TOrzJourneeRessource& r) {
  std::vector<BlocVu> v;
  for (const auto& b : r.Blocs())
    v.push_back({b->PremierCreneau, b->Longueur, std::vector<uint32_t>(b->Cours.Valeurs, b->Cours.Valeurs + b->Cours.Nombre)});
  return v;
}

class Journee : public AvecBaseGrille {
 protected:
  void SetUp() override {
    AvecBaseGrille::SetUp();
    ma = Matiere("MA");
    prof = Ressource(kGenreEnseignant, "PROF");
  }
  // A row of the teacher over `jours` days from `premierJour`, weeks 1 to 52, built.
  std::unique_ptr<TOrzJourneeRessource> Rangee(int32_t premierJour, int32_t jours = 1, uint32_t ressource = 0) {
    auto r = std::make_unique<TOrzJourneeRessource>();
    // Ten slots a day set the arithmetic of all these tests: week slot 12 is day 1, slot 2, so
    // Tuesday's third.
    r->SetCreneauxParJour(10);
    r->SetNombreJours(jours);
    r->SetSemaines(kDomaineComplet);
    r->SetPremierJour(premierJour);
    // 0 stands for the teacher, so a row without a resource cannot be asked for here and has to be
    // built by hand.
    r->SetRessource(ressource == 0 ? prof : ressource);
    r->Reconstruire();
    return r;
  }
  // The place is a slot counted over the week, not within a day. The link to the teacher is what
  // makes his row take the course.
  uint32_t CoursDuProf(uint32_t place, uint32_t duree, const char* semaines = "[1..10]") {
    const uint32_t c = Cours(ma, semaines, place, duree);
    Lien(c, prof);
    return c;
  }
  uint32_t ma = 0, prof = 0;
};

TEST_F(Journee, ARowWithoutDayOrResourceOrPastTheWeekStaysEmpty) {
  CoursDuProf(12, 2);
  // -1 means no day. Asking such a row for a slot's courses must give an empty set, not a failure.
  auto sansJour = Rangee(-1);
  EXPECT_TRUE(sansJour->Blocs().empty());
  EXPECT_EQ(sansJour->CoursDuCreneau(2).Nombre, 0);
  auto sansRessource = std::make_unique<TOrzJourneeRessource>();
  sansRessource->SetCreneauxParJour(10);
  sansRessource->SetPremierJour(1);
  sansRessource->Reconstruire();
  EXPECT_TRUE(sansRessource->Blocs().empty());
  // Days 4 and 5 are asked for while the last one is 4. The row is expected to hold no block at
  // all.
  auto auDela = Rangee(4, 2);  // Friday and a sixth day the week does not have
  EXPECT_TRUE(auDela->Blocs().empty());
  auto mardi = Rangee(1);
  // The 1 is the record number of the course created above, the first one in this test's base.
  EXPECT_EQ(Blocs(*mardi), (std::vector<BlocVu>{{12, 2, {1}}}));
}

TEST_F(Journee, BlocksGatherCoursesThatShareSlotsAndNeverCrossADay) {
  // Monday: A 0-1 and B 2-3 touch without sharing; C 5-6, D 6-8 and E 8-9 overlap in a chain.
  const uint32_t a = CoursDuProf(0, 2), b = CoursDuProf(2, 2);
  // c and e have no slot in common, yet d shares slot 6 with one and slot 8 with the other, so the
  // three make a single block from 5 with a length of 5.
  const uint32_t c = CoursDuProf(5, 2), d = CoursDuProf(6, 3), e = CoursDuProf(8, 2);
  // F ends Monday's last slot, G starts Tuesday's first one.
  const uint32_t g = CoursDuProf(10, 2);
  auto lundiMardi = Rangee(0, 2);
  // e ends on slot 9 and g starts on slot 10, but the change of day keeps them in two blocks. a
  // and b are on the same day and stay apart because touching is not sharing.
  EXPECT_EQ(Blocs(*lundiMardi), (std::vector<BlocVu>{{0, 2, {a}}, {2, 2, {b}}, {5, 5, {c, d, e}}, {10, 2, {g}}}));
  // A course placed outside the row's days is not taken.
  auto mercredi = Rangee(2);
  // Wednesday's row covers slots 20 to 29 and g sits on 10.
  mercredi->AjouterCours(g);
  EXPECT_TRUE(mercredi->Blocs().empty());
  // A course added then taken off lays the blocks out again over the span concerned.
  const uint32_t h = CoursDuProf(1, 2);
  lundiMardi->AjouterCours(h);
  // The two blocks replaced leave the list, the untouched ones move up and the new one goes to the
  // end: index 2 is now the block of a, b and h.
  EXPECT_EQ(Blocs(*lundiMardi)[2].Cours.size(), 3u);
  EXPECT_EQ(Blocs(*lundiMardi).back(), (BlocVu{0, 4, {a, b, h}}));
  lundiMardi->RetirerCours(h);
  // Kept in a variable because Blocs returns a new vector at each call, and std::find needs both
  // ends of the same one.
  auto vus = Blocs(*lundiMardi);
  EXPECT_EQ(vus.size(), 4u);
  // After the removal the two blocks must exist again, but their position in the list is left
  // open.
  EXPECT_NE(std::find(vus.begin(), vus.end(), BlocVu{0, 2, {a}}), vus.end());
  EXPECT_NE(std::find(vus.begin(), vus.end(), BlocVu{2, 2, {b}}), vus.end());
}

TEST_F(Journee, TheExtentOfABlockStopsAtTheEndOfTheDay) {
  const uint32_t a = CoursDuProf(7, 3);  // the last three slots of Monday
  const uint32_t b = CoursDuProf(10, 1);
  // The same course on Tuesday's first slot through a second link cannot join: a course sits once.
  auto r = Rangee(0, 2);
  // This puts a on slot 10 besides its own place, 7 to 9, so the same course now lies on both
  // sides of the change of day.
  r->AjouterCoursCreneaux(a, 10, 1);
  EnsembleCardinaux cours;
  // The set is initialised once, refilled by each call of EtendueBloc and released at the end of
  // the test.
  EnsembleInitialiser(cours);
  int32_t premier = -1, longueur = -1;
  // Asked from the middle of the block, the extent goes back to slot 7 and forward to 9. It stops
  // there although a is also on slot 10, since that is the next day.
  EtendueBloc(*r, 8, premier, cours, longueur);
  EXPECT_EQ(premier, 7);
  EXPECT_EQ(longueur, 3);
  // The same limit from the other side: the extent does not go back to slot 9.
  EtendueBloc(*r, 10, premier, cours, longueur);
  EXPECT_EQ(premier, 10);
  EXPECT_EQ(longueur, 1);
  EXPECT_EQ(cours.Nombre, 2) << "a and b on Tuesday's first slot";
  // Without a course the start is the slot asked for and the length is 0. The set has to be
  // emptied as well, or the two courses of the preceding call would remain in it.
  EtendueBloc(*r, 4, premier, cours, longueur);
  EXPECT_EQ(premier, 4);
  EXPECT_EQ(longueur, 0) << "a slot without courses";
  EXPECT_EQ(cours.Nombre, 0);
  EnsembleLiberer(cours);
  (void)b;
}

TEST_F(Journee, ARowTakesTheUnavailabilitiesOfItsResourceIntoItsDayWords) {
  // Kind 1 is an unavailability and kind 0 a wish. Slots 12 and 15 are Tuesday's slots 2 and 5.
  Intervalle(prof, 1, 12, 13, "[1..52]");
  // Week 3 alone, while the row covers weeks 1 to 52: the wish must show without its "all weeks"
  // flag.
  Intervalle(prof, 0, 15, 15, "[3]");
  auto mardi = Rangee(1);
  int32_t valeur = 0;
  bool indispo = false, toutes = false, voeu = false, voeuToutes = false;
  // The first argument counts days from the row's first one, so 0 is Tuesday here, and the second
  // is the slot within that day.
  DecoderMotCreneau(mardi->MotJour(0, 2), valeur, indispo, toutes, voeu, voeuToutes);
  EXPECT_TRUE(indispo);
  EXPECT_TRUE(toutes);
  // The same variables are used again: indispo was true after the first word and must be written
  // back to false by this call.
  DecoderMotCreneau(mardi->MotJour(0, 5), valeur, indispo, toutes, voeu, voeuToutes);
  EXPECT_TRUE(voeu);
  EXPECT_FALSE(voeuToutes);
  EXPECT_FALSE(indispo);
}

TEST_F(Journee, APresenceCountsOnlyTheCoursesWeeksAndNeverAGroupAlone) {
  const uint32_t classe = Ressource(kGenreClasse, "6A");
  const uint32_t groupe = Ressource(kGenreGroupe, "G1");
  const uint32_t c = Cours(ma, "[1..4]", 3, 1);
  // The link is narrower than the course, so that the two sets of weeks can be told apart.
  Lien(c, prof, "[3..4]");
  Lien(c, classe);
  Lien(c, groupe);
  // Weeks 4 to 8 meet the link's 3 to 4 and the course's 1 to 4 in week 4, and one common week is
  // enough.
  EXPECT_TRUE(RessourceOccupeeALaPlace(false, false, prof, S("[4..8]"), c));
  EXPECT_FALSE(RessourceOccupeeALaPlace(false, false, prof, S("[1..2]"), c)) << "the link's weeks";
  EXPECT_FALSE(RessourceOccupeeALaPlace(false, false, prof, S("[5..8]"), c)) << "the course's weeks";
  EXPECT_TRUE(RessourceOccupeeALaPlace(false, false, classe, kDomaineComplet, c));
  // The group is linked like the class, but a group by itself does not count as present.
  EXPECT_FALSE(RessourceOccupeeALaPlace(false, false, groupe, kDomaineComplet, c));
  const uint32_t salle = Ressource(kGenreSalle, "B12");
  // The room has no link to the course, and setting both flags does not make it present.
  EXPECT_FALSE(RessourceOccupeeALaPlace(true, true, salle, kDomaineComplet, c));
}

// The weeks of presence come from the links alone, a class's through its parts and a part's through
// its class; a group has none. The walk form answers the same test for the resource it stands on.
TEST_F(Journee, PresenceWeeksThroughTheClassOrItsParts) {
  const uint32_t classe = Ressource(kGenreClasse, "6A");
  const uint32_t partie = Ressource(kGenreTD, "6A-G1");
  const uint32_t groupe = Ressource(kGenreGroupe, "G1");
  for (uint32_t r : {classe, partie, groupe}) ASSERT_TRUE(CreerRelationRessources(r, r));
  ASSERT_TRUE(CreerPartition("TD", classe));
  // The number is read at once, while the table still stands on the partition just created.
  const auto partition = static_cast<uint32_t>(TablePartitions->Numero);
  // A failed move has to stop the test here, since the field below is written to whichever record
  // is current. XiModifier then stores the change.
  ASSERT_TRUE(XiAllerA(TableRessources, partie));
  TableRessources->NumeroPartition = partition;
  ASSERT_TRUE(XiModifier(TableRessources));
  ASSERT_TRUE(CreerRelationRessources(classe, partie));
  const uint32_t c = Cours(ma, "[1..4]", 3, 1);
  // The link runs to week 6, past the course's last week, 4. Asked for weeks 1 to 5, the answer is
  // 3 to 5 and not 3 to 4.
  Lien(c, prof, "[3..6]");
  Lien(c, partie, "[2..3]");
  Lien(c, groupe);
  EXPECT_EQ(SemainesPresenceRessourceDansCours(prof, c, S("[1..5]")), S("[3..5]")) << "not cut by the course's weeks";
  // The class has no link of its own yet, so weeks 2 and 3 come from its part.
  EXPECT_EQ(SemainesPresenceRessourceDansCours(classe, c, kDomaineComplet), S("[2..3]"));
  EXPECT_EQ(SemainesPresenceRessourceDansCours(partie, c, S("[3..9]")), S("[3]"));
  EXPECT_EQ(SemainesPresenceRessourceDansCours(groupe, c, kDomaineComplet), kDomaineVide);
  // The class now brings week 1 and the part's own link weeks 2 and 3, which together give the
  // part 1 to 3.
  Lien(c, classe, "[1]");
  EXPECT_EQ(SemainesPresenceRessourceDansCours(partie, c, kDomaineComplet), S("[1..3]"));

  // Week 2 is covered by the part's link and not by the class's, so the answer depends on whether
  // parts are looked at. With both flags false they are not.
  EXPECT_FALSE(RessourceOccupeeALaPlace(false, false, classe, S("[2]"), c));
  ParcoursOccupation p{false, true, c, S("[2]")};
  // The walk form gets no resource in its parameters; it reads the current record, which must be
  // the class.
  ASSERT_TRUE(XiAllerA(TableRessources, classe));
  EXPECT_TRUE(RessourceOccupeeALaPlaceParcours(&p)) << "through its part";
  p.AvecClasseOuParties = false;
  EXPECT_FALSE(RessourceOccupeeALaPlaceParcours(&p));
  // Looking through the class's parts must leave the table on the class, or a walk over the
  // resources would lose its place.
  EXPECT_EQ(XiNumeroCourant(TableRessources), classe);
}

// The detail resources a block lists, as seen from the row's resource.
class Precisions : public Journee {
 protected:
  std::vector<uint32_t> Liste(uint8_t precision, uint32_t cours, uint32_t rangee) {
    // A new list for each call, so nothing from an earlier case can remain.
    TPrecisionsDuCours p;
    p.CalculerPour(precision, cours, kDomaineComplet, rangee);
    std::vector<uint32_t> v;
    // Positions in the list start at 1.
    for (int32_t i = 1; i <= p.Nombre(); ++i) v.push_back(p.NiemeRessource(i));
    return v;
  }
};

TEST_F(Precisions, EachRowKindListsWhatItDoesNotShowItself) {
  const uint32_t salle = Ressource(kGenreSalle, "B12");
  const uint32_t classe = Ressource(kGenreClasse, "6A");
  const uint32_t partie = Ressource(kGenreTD, "6A-G1");
  const uint32_t groupement = Ressource(kGenreGroupe, "LV2");
  const uint32_t avecGroupement = Cours(ma, "[1..4]", 3, 1);
  // The class is linked to this course as well, but the group detail is expected to name just the
  // grouping when there is one.
  for (uint32_t r : {prof, salle, classe, groupement}) Lien(avecGroupement, r);
  const uint32_t sansGroupement = Cours(ma, "[1..4]", 5, 1);
  // The part is linked before the class, yet the class is expected first: the list does not follow
  // the order of the links.
  for (uint32_t r : {prof, salle, partie, classe}) Lien(sansGroupement, r);

  struct Cas {
    uint8_t Precision;
    uint32_t Cours;
    uint32_t Rangee;
    std::vector<uint32_t> Attendu;
  };
  // A detail of the row's own kind is empty when the course has just that row's resource of the
  // kind. The last case is a grouping's row with a course it is not linked to, where the class and
  // its part are listed.
  const Cas cas[] = {
      {kPrecisionEnseignants, avecGroupement, prof, {}},
      {kPrecisionEnseignants, avecGroupement, salle, {prof}},
      {kPrecisionSalles, avecGroupement, salle, {}},
      {kPrecisionSalles, avecGroupement, prof, {salle}},
      {kPrecisionGroupes, avecGroupement, salle, {groupement}},
      {kPrecisionGroupes, sansGroupement, salle, {classe, partie}},
      {kPrecisionGroupes, sansGroupement, prof, {classe, partie}},
      {kPrecisionGroupes, avecGroupement, groupement, {}},
      {kPrecisionGroupes, sansGroupement, groupement, {classe, partie}},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(Liste(c.Precision, c.Cours, c.Rangee), c.Attendu)
        << "detail " << int(c.Precision) << ", course " << c.Cours << ", row " << c.Rangee;
}

TEST_F(Precisions, SitesAreTheCoursesOwnElseItsRoomsAndARoomsRowLeavesTheDefaultSiteOut) {
  // The site settings are shared by the whole program, so they are put to their defaults here and
  // again at the end.
  SitesDeLaBase().ParametresParDefaut();
  ASSERT_TRUE(CreerSitesParDefaut());
  ASSERT_TRUE(SitesDeLaBase().CreerSite("Nord", 1));
  uint32_t nord = 0;
  // The new site's number is looked up by name among the indices; 0 would mean that it was not
  // found.
  for (int32_t i = 0; i < SitesDeLaBase().NombreSites(); ++i)
    if (SitesDeLaBase().NomSiteDIndice(i) == "Nord") nord = SitesDeLaBase().SiteDIndice(i);
  SitesDeLaBase().FixerGestionSitesActive(1, true);
  const uint32_t parDefaut = SitesDeLaBase().SiteParDefautOuAucun(0);
  const uint32_t n1 = Ressource(kGenreSalle, "N1");
  XiAllerA(TableRessources, n1);
  // Written on the current record and then stored by XiModifier. B12 gets no site, so it counts as
  // being on the default one.
  TableRessources->Salle.Site = nord;
  XiModifier(TableRessources);
  const uint32_t b12 = Ressource(kGenreSalle, "B12");
  // The entries are sites and not resources, hence Nieme where Liste uses NiemeRessource.
  auto sites = [&](uint32_t cours, uint32_t rangee) {
    TPrecisionsDuCours p;
    p.CalculerPour(kPrecisionSites, cours, kDomaineComplet, rangee);
    std::vector<uint32_t> v;
    for (int32_t i = 1; i <= p.Nombre(); ++i) v.push_back(p.Nieme(i));
    return v;
  };
  const uint32_t auNord = Cours(ma, "[1..4]", 3, 1);
  for (uint32_t r : {prof, n1}) Lien(auNord, r);
  const uint32_t enB12 = Cours(ma, "[1..4]", 5, 1);
  for (uint32_t r : {prof, b12}) Lien(enB12, r);
  const uint32_t propre = Cours(ma, "[1..4]", 7, 1);
  // Cours leaves the table on the course it has just created, so the site must be set before
  // anything moves it.
  TableCours->Site = nord;
  XiModifier(TableCours);
  for (uint32_t r : {prof, b12}) Lien(propre, r);
  EXPECT_EQ(sites(auNord, prof), std::vector<uint32_t>{nord});
  EXPECT_EQ(sites(enB12, prof), std::vector<uint32_t>{parDefaut});
  // The same course as just above: seen from the teacher's row it shows the default site, from the
  // room's row nothing.
  EXPECT_EQ(sites(enB12, b12), std::vector<uint32_t>{}) << "a room's row leaves the default site out";
  // The room is on the default site, so Nord can come from the course alone.
  EXPECT_EQ(sites(propre, b12), std::vector<uint32_t>{nord}) << "the course's own site first";
  SitesDeLaBase().ParametresParDefaut();
}

TEST_F(Journee, AStudentsRowHoldsTheCoursesOfHisClassesAndPartsOnly) {
  const uint32_t classe = Ressource(kGenreClasse, "6A");
  const uint32_t g1 = Ressource(kGenreTD, "6A-G1");
  const uint32_t g2 = Ressource(kGenreTD, "6A-G2");
  const uint32_t latin = Ressource(kGenreOption, "LATIN");
  const uint32_t eleve = Eleve("MARTIN");
  // The pupil belongs to the class and to its first part; the second part and the option are there
  // to be left out.
  Membre(eleve, classe);
  Membre(eleve, g1);
  const uint32_t deClasse = Cours(ma, "[1..4]", 11, 2);  // Tuesday
  Lien(deClasse, classe);
  const uint32_t deG1 = Cours(ma, "[1..4]", 14, 1);
  Lien(deG1, g1);
  const uint32_t deG2 = Cours(ma, "[1..4]", 16, 1);
  Lien(deG2, g2);
  const uint32_t horsSemaines = Cours(ma, "[20..30]", 18, 1);
  Lien(horsSemaines, classe);
  // Slot 10 is Tuesday's first. The interval belongs to the part, not to the pupil, and must reach
  // his row through his membership.
  Intervalle(g1, 1, 10, 10, "[1..52]");

  auto r = std::make_unique<TOrzJourneeRessource>();
  r->SetCreneauxParJour(10);
  r->SetSemaines(S("[1..10]"));
  // The row kind is set before the resource, so that the number given below is taken as a pupil's
  // and not as a resource's.
  r->SetGenre(kGenreRangeeEleve);
  r->SetPremierJour(1);
  r->SetRessource(eleve);
  // The row is not rebuilt explicitly here: the setters alone must have filled it.
  EXPECT_EQ(Blocs(*r), (std::vector<BlocVu>{{11, 2, {deClasse}}, {14, 1, {deG1}}}))
      << "not the other part's course nor a course outside the weeks";
  int32_t valeur = 0;
  bool indispo = false, toutes = false, voeu = false, voeuToutes = false;
  DecoderMotCreneau(r->MotJour(0, 0), valeur, indispo, toutes, voeu, voeuToutes);
  EXPECT_TRUE(indispo) << "his part's unavailability";

  // A course added later joins the row only when he follows it.
  const uint32_t deLatin = Cours(ma, "[1..4]", 17, 1);
  Lien(deLatin, latin);
  // The pupil is not in the option yet, so the course is refused without an error and the row
  // keeps its two blocks.
  r->AjouterCours(deLatin);
  EXPECT_EQ(r->Blocs().size(), 2u);
  // Joining the option does not change the row by itself; the course has to be offered again
  // below.
  Membre(eleve, latin);
  EXPECT_TRUE(EleveSuitCours(eleve, kDomaineComplet, deLatin));
  EXPECT_FALSE(EleveSuitCours(eleve, kDomaineComplet, deG2));
  // He is in the class, but the course runs in weeks 20 to 30 and none of them is among weeks 1 to
  // 10.
  EXPECT_FALSE(EleveSuitCours(eleve, S("[1..10]"), horsSemaines));
  r->AjouterCours(deLatin);
  // The new block goes to the end of the list, which here is also its place in the day.
  EXPECT_EQ(Blocs(*r).back(), (BlocVu{17, 1, {deLatin}}));
  r->RetirerCours(deG1);
  EXPECT_EQ(Blocs(*r), (std::vector<BlocVu>{{11, 2, {deClasse}}, {17, 1, {deLatin}}}));
}

TEST(GenreRangee, FollowsTheResourceKind) {
  // Indexed by resource kind: kinds 3 and 4 share row kind 4, and kinds 6 and 7 have none, shown
  // by 0.
  const uint8_t attendu[] = {1, 2, 3, 4, 4, 5, 0, 0};
  for (uint8_t g = 0; g < 8; ++g) EXPECT_EQ(GenreRangeeDeGenreRessource(g), attendu[g]) << int(g);
  // 0x82 without its high bit is 2, and kind 2 gives row kind 3.
  EXPECT_EQ(GenreRangeeDeGenreRessource(0x80 | 2), 3) << "only the low 7 bits";
}

}  // namespace
}  // namespace velcor::test
