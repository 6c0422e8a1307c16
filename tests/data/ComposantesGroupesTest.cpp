// The composition of groups: the addition test and its reasons, adding and removing a component
// with the courses of the group, the last component of a group with courses, and the requests sent
// while another client may change the base.

#include "data/tables/ComposantesGroupes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "EnvironnementDonnees.h"
#include "tests/data/DroitsTousAccordes.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Calendriers.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/LiensParties.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/Xi.h"

namespace {

// One resource on one course, with its kind and a mask of weeks. The tested code finds these
// fields through the offsets given in LiensCours, so SetUp must describe any change made here.
struct LienTestComposantesGroupesTest {
  uint32_t Ressource;
  uint32_t Cours;
  uint8_t Genre;
  uint8_t Semaines[7];
};
struct CoursTestComposantesGroupesTest {
  uint8_t Semaines[7];
};

// Builds a fresh base for each test, with two small tables for courses and their links. The hooks
// write what they are asked into a journal, which lets a test check both the calls and their
// order.
class ComposantesGroupes : public ::testing::Test {
 protected:
  void SetUp() override {
    // Saved before being cleared below; TearDown puts it back, since it is shared by the whole
    // program.
    cascades_ = CascadesRessources;
    Liaison = {};
    ServicesRessources = {};
    velcor::test::AccorderTousLesDroits();
    CascadesRessources = {};
    CrochetsGroupes = {};
    // No course stands in the way of a component (the course floor is above).
    velcor::test::CoursSansObstacle();
    VersionBaseCourante();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    ASSERT_TRUE(CreerCalendriersParDefaut());
    ASSERT_TRUE(CreerRessourcesParDefaut());
    // Index 1 orders links by resource then course, index 2 by course, kind and resource. Each
    // segment points into the table's record, and its comparer must match the field's width: four
    // bytes for numbers, one for the kind.
    XiCreerTable(liens, 0, sizeof(LienTestComposantesGroupesTest), 2);
    XiDefinirIndex(liens, 1, 2, false);
    XiDefinirSegment(liens, 1, 1, &liens->Ressource, 4, ComparerCardinal);
    XiDefinirSegment(liens, 1, 2, &liens->Cours, 4, ComparerCardinal);
    XiDefinirIndex(liens, 2, 3, false);
    XiDefinirSegment(liens, 2, 1, &liens->Cours, 4, ComparerCardinal);
    XiDefinirSegment(liens, 2, 2, &liens->Genre, 1, ComparerOctet);
    XiDefinirSegment(liens, 2, 3, &liens->Ressource, 4, ComparerCardinal);
    XiCreerTable(cours, 0, sizeof(CoursTestComposantesGroupesTest), 0);
    // LiensCours receives the address of the fixture's pointer, not the table itself, so it must
    // be cleared before the fixture goes away.
    LiensCours.TableLiens = reinterpret_cast<void**>(&liens);
    LiensCours.DecalageRessource = offsetof(LienTestComposantesGroupesTest, Ressource);
    LiensCours.DecalageCours = offsetof(LienTestComposantesGroupesTest, Cours);
    LiensCours.DecalageGenre = offsetof(LienTestComposantesGroupesTest, Genre);
    LiensCours.DecalageSemaines = offsetof(LienTestComposantesGroupesTest, Semaines);
    LiensCours.TableCours = reinterpret_cast<void**>(&cours);
    LiensCours.DecalageSemainesCours = offsetof(CoursTestComposantesGroupesTest, Semaines);
    // The course floor's part: the component goes into the course's links.
    CrochetsGroupes.AjouterRessourceCours = [this](uint32_t c, uint32_t r) {
      journal.push_back("+" + std::to_string(c) + ":" + std::to_string(r));
      Lien(r, c);
    };
    // Only journals the call: unlike the adding hook, it leaves the link rows as they are.
    CrochetsGroupes.RetirerRessourceCours = [this](uint32_t c, uint32_t r) {
      journal.push_back("-" + std::to_string(c) + ":" + std::to_string(r));
    };
    CrochetsGroupes.AjusterRegroupementDuCours = [this](uint32_t c) { journal.push_back("regroupement" + std::to_string(c)); };

    prof = Creer(kGenreEnseignant, "P");
    salle = Creer(kGenreSalle, "S");
    classe = Creer(kGenreClasse, "C");
    autreClasse = Creer(kGenreClasse, "D");
    groupe = Creer(kGenreGroupe, "G");
    autreGroupe = Creer(kGenreGroupe, "H");
  }
  // The cascades as the program filled them, given back for the tests after these.
  decltype(CascadesRessources) cascades_;
  void TearDown() override {
    // The hooks capture the fixture or locals of a test that has already ended, so they are
    // dropped here before anything could call them. LiensCours is likewise cleared before its
    // tables are destroyed.
    Liaison = {};
    ServicesRessources = {};
    velcor::test::AccorderTousLesDroits();
    CascadesRessources = cascades_;
    CrochetsGroupes = {};
    velcor::test::CoursSansObstacle();
    LiensCours = {};
    XiDetruireTable(liens);
    XiDetruireTable(cours);
    LibererToutesLesTables();
  }
  // Returns the record number of the new resource, read from the table's position after creation,
  // or 0 if creation fails.
  static uint32_t Creer(TypeGenreRessource genre, const std::string& nom) {
    return CreerRessource(genre, "", nom, "", 0, true) ? XiNumeroCourant(TableRessources) : 0;
  }
  uint32_t NouveauCours() {
    std::memset(cours->Semaines, 0xFF, 7);
    XiInserer(cours);
    return XiNumeroCourant(cours);
  }
  // Fills the table's current record and inserts it. The resource must already exist, because its
  // kind is looked up and stored for index 2.
  void Lien(uint32_t ressource, uint32_t c) {
    liens->Ressource = ressource;
    liens->Cours = c;
    liens->Genre = static_cast<uint8_t>(GenreDeLaRessource(ressource));
    std::memset(liens->Semaines, 0xFF, 7);
    XiInserer(liens);
  }
  LienTestComposantesGroupesTest* liens = nullptr;
  CoursTestComposantesGroupesTest* cours = nullptr;
  std::vector<std::string> journal;
  uint32_t prof = 0, salle = 0, classe = 0, autreClasse = 0, groupe = 0, autreGroupe = 0;
};

TEST_F(ComposantesGroupes, AdditionTestAnswersItsReasons) {
  ASSERT_TRUE(CreerRelationRessources(autreGroupe, classe));
  // The position is set on a known record so that the check after the loop can tell whether the
  // searches moved it.
  XiAllerA(TableRessources, salle);
  struct Cas {
    uint32_t composante, groupe;
    int32_t attendu;
    const char* pourquoi;
  };
  // The first case fixes an order: a class given as its own group answers 5, not the 1 that a
  // class as group gets below, so identity is tested before kinds.
  const Cas cas[] = {
      {classe, classe, 5, "the component is the group itself"},
      {prof, groupe, 1, "a teacher is no component"},
      {salle, groupe, 1, "a room is no component"},
      {classe, autreClasse, 1, "a class is no group"},
      {classe, 999, 5, "the group does not exist"},
      {999, groupe, 5, "the component does not exist"},
      {classe, autreGroupe, 2, "the class is already a component"},
      {classe, groupe, 0, "a free class"},
  };
  for (const Cas& c : cas) EXPECT_EQ(TesterAjoutComposanteAuGroupe(c.composante, c.groupe), c.attendu) << c.pourquoi;
  EXPECT_EQ(XiNumeroCourant(TableRessources), salle) << "the resource table's position is kept";

  // The screens' conflict tests: courses first, then availability.
  SansConflitDeCours = [](uint32_t, uint32_t) { return false; };
  // False from the hook means there is a conflict, hence reason 3.
  EXPECT_EQ(TesterAjoutComposanteAuGroupe(classe, groupe), 3);
  SansConflitDeCours = [](uint32_t, uint32_t) { return true; };
  // Refuses one pair only, so the other class still answers 0. Left unset, as in the cases above,
  // this hook blocks nothing.
  CrochetsGroupes.SansConflitDisponibilite = [this](uint32_t c, uint32_t g) { return !(c == classe && g == groupe); };
  EXPECT_EQ(TesterAjoutComposanteAuGroupe(classe, groupe), 4);
  EXPECT_EQ(TesterAjoutComposanteAuGroupe(autreClasse, groupe), 0);
}

TEST_F(ComposantesGroupes, AddingAndRemovingFollowTheGroupsCourses) {
  const uint32_t c1 = NouveauCours(), c2 = NouveauCours(), c3 = NouveauCours();
  Lien(groupe, c1);
  Lien(groupe, c2);
  Lien(groupe, c3);
  // The three courses take three paths: c1 is ordinary, c2 has limited access and c3 is the parent
  // of a split.
  CrochetsGroupes.CoursParentDeCoupure = [c3](uint32_t c) { return c == c3; };
  CrochetsGroupes.CoursEnAccesLimite = [c2](uint32_t c) { return c == c2; };

  EXPECT_FALSE(AjouterComposanteAuGroupe(prof, groupe));
  EXPECT_FALSE(AjouterComposanteAuGroupe(classe, autreClasse));
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(AjouterComposanteAuGroupe(classe, groupe));
  EXPECT_TRUE(ChercherRelationRessources(groupe, classe));
  // c1 receives the class itself, c2 only has its grouping adjusted, and c3 causes no call.
  const std::vector<std::string> ajout = {"+" + std::to_string(c1) + ":" + std::to_string(classe),
                                          "regroupement" + std::to_string(c2)};
  EXPECT_EQ(journal, ajout) << "the split course's parent is left alone";
  EXPECT_FALSE(AjouterComposanteAuGroupe(classe, groupe)) << "already a component";

  // GroupeSansComposante takes no argument and judges the table's current record, so the position
  // must be set first.
  XiAllerA(TableRessources, groupe);
  EXPECT_FALSE(GroupeSansComposante());
  XiAllerA(TableRessources, autreGroupe);
  EXPECT_TRUE(GroupeSansComposante());

  // The last component of a group with courses stays; with a second one, one can go.
  journal.clear();
  EXPECT_FALSE(PeutSoustraireComposanteDuGroupe(groupe));
  // True says only that the kinds were right. A caller that needs to know whether the component
  // can go must ask PeutSoustraireComposanteDuGroupe first.
  EXPECT_TRUE(SoustraireComposanteDuGroupe(classe, groupe)) << "right kinds, nothing done";
  EXPECT_TRUE(ChercherRelationRessources(groupe, classe));
  EXPECT_TRUE(journal.empty());
  ASSERT_TRUE(AjouterComposanteAuGroupe(autreClasse, groupe));
  journal.clear();
  EXPECT_TRUE(PeutSoustraireComposanteDuGroupe(groupe));
  EXPECT_TRUE(SoustraireComposanteDuGroupe(classe, groupe));
  EXPECT_FALSE(ChercherRelationRessources(groupe, classe));
  // Removal follows the same three paths as addition.
  const std::vector<std::string> retrait = {"-" + std::to_string(c1) + ":" + std::to_string(classe),
                                            "regroupement" + std::to_string(c2)};
  EXPECT_EQ(journal, retrait);
  EXPECT_FALSE(SoustraireComposanteDuGroupe(classe, prof));

  // A group without courses may lose its last component.
  ASSERT_TRUE(AjouterComposanteAuGroupe(classe, autreGroupe));
  EXPECT_TRUE(PeutSoustraireComposanteDuGroupe(autreGroupe));

  // The group screens' walk adds the resources of class and part nodes only.
  const uint32_t troisieme = Creer(kGenreClasse, "E");
  EXPECT_FALSE(AjouterComposanteDuNoeud(6, salle, autreGroupe));
  // The answer is false although the relation is created, so it must not be read as a failure to
  // add.
  EXPECT_FALSE(AjouterComposanteDuNoeud(3, troisieme, autreGroupe));
  EXPECT_TRUE(ChercherRelationRessources(autreGroupe, troisieme));
}

TEST_F(ComposantesGroupes, GroupHeadcountIsTheSumOfItsComponents) {
  auto effectif = [](uint32_t r, int32_t n) {
    XiAllerA(TableRessources, r);
    TableRessources->EffectifSaisi = n;
    TableRessources->EffectifCalcule = n;
    XiModifier(TableRessources);
  };
  effectif(classe, 12);
  effectif(autreClasse, 20);
  ASSERT_TRUE(AjouterComposanteAuGroupe(classe, groupe));
  ASSERT_TRUE(AjouterComposanteAuGroupe(autreClasse, groupe));
  XiAllerA(TableRessources, groupe);
  // Zeroed so that the total expected below can only come from the recalculation, not from the two
  // additions.
  TableRessources->EffectifCalcule = 0;
  XiModifier(TableRessources);
  // Works on the current resource, here the group: 12 + 20 = 32.
  RecalculerEffectifGroupe();
  ASSERT_TRUE(XiAllerA(TableRessources, groupe));
  EXPECT_EQ(EffectifRessource(), 32);
}

TEST_F(ComposantesGroupes, WhileAnotherClientMayChangeTheBaseTheRequestIsSent) {
  struct Envoi {
    uint32_t commande;
    int32_t parametre;
    std::string payload;
    bool attente;
  };
  std::vector<Envoi> envois;
  // A non-zero answer makes the add and remove calls send a request instead of changing the base.
  Liaison.EstHorsModeExclusif = [] { return 1; };
  Liaison.EnvoyerCommandeServeur = [&](uint32_t c, int32_t p, int32_t t, const void* o, bool a, void*,
                                       int32_t) -> uint8_t {
    // The payload is copied by its length, since it contains zero bytes and the buffer belongs to
    // the caller.
    envois.push_back({c, p, std::string(static_cast<const char*>(o), static_cast<size_t>(t)), a});
    return 1;
  };
  CrochetsGroupes.SemainesSelectionCours = [] {
    TypeDomaineHebdomadaire d;
    // Weeks 1 and 2 set bits 1 and 2 of the mask: 2 + 4 = 6, the 06 in the payload.
    d.Inclure(1, 2);
    return d;
  };
  auto id = [](uint32_t r, int32_t ident) {
    XiAllerA(TableRessources, r);
    TableRessources->Numero = ident;
    XiModifier(TableRessources);
  };
  id(classe, 560);
  id(groupe, 1120);
  EXPECT_TRUE(AjouterComposanteAuGroupe(classe, groupe));
  // Accepted although the class is not a component locally: the request goes out without that
  // check.
  EXPECT_TRUE(SoustraireComposanteDuGroupe(classe, groupe));
  EXPECT_FALSE(AjouterComposanteAuGroupe(999, groupe)) << "a missing record sends nothing";
  ASSERT_EQ(envois.size(), 2u);
  // Little-endian identifiers, component first: 560 is 0x230, giving 30 02 00 00, and 1120 is
  // 0x460, giving 60 04 00 00. The week mask follows. These are the Numero fields, not the record
  // numbers passed to the calls.
  const std::string attendu = velcor::test::Hex("30 02 00 00 60 04 00 00 06 00 00 00 00 00 00 00");
  // Adding and removing send the same payload, so the command number alone tells them apart.
  EXPECT_EQ(envois[0].commande, 0x80230400u);
  EXPECT_EQ(envois[1].commande, 0x80230500u);
  for (const Envoi& e : envois) {
    EXPECT_EQ(e.parametre, 0);
    EXPECT_EQ(e.payload, attendu);
    EXPECT_TRUE(e.attente);
  }
  EXPECT_FALSE(ChercherRelationRessources(groupe, classe)) << "nothing changes before the server's order";
}

}  // namespace
