// The links display's candidate tables beside a part: the other parts and options of its class, the
// resources of other classes where its students sit, their labels and students in common; and the
// creation of links to a selection with its message when some links cannot be made.
#include "screens/diplomas/TablesLiens.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "controls/VclDialogue.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Calendriers.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Eleves.h"
#include "data/tables/LiensParties.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/TextesRessources.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "tests/data/DroitsTousAccordes.h"

namespace velcor::ecrans {
namespace {

// Two classes are set up around ALAIN, who sits in parts of both, so that G1 has candidates inside
// 6A (G2 and LV2) and outside it (5B and H1). The tests fill `selection`, build one of the two
// tables, then read its rows by a rank starting at 1. The builders and readers work through the
// global ContexteLiens, which points at the fixture's own `contexte` and must be cleared before
// the fixture is destroyed. The last test skips the tables and creates links from a selection,
// reading the recorded message.
class TablesLiens : public ::testing::Test {
 protected:
  void SetUp() override {
    liaison_ = Liaison;
    services_ = ServicesRessources;
    textes_ = ServicesTextes;
    Liaison = {};
    Liaison.MarquerBaseModifiee = [] {};
    test::AccorderDroitsDonnees();
    test::CoursSansObstacle();
    ServicesRessources.GestionParEleves = [] { return true; };
    controls::OrzMessageDlgProc = [this](bool, const std::string& texte, const std::string& titre, uint8_t, uint8_t,
                                         QWidget*, int32_t, int32_t, int32_t, bool) {
      // Title and text are joined by '|' so that a test can cut the title off at the first bar.
      messages.push_back(titre + "|" + texte);
      return 1;
    };
    VersionBaseCourante();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    ASSERT_TRUE(CreerCalendriersParDefaut());
    ASSERT_TRUE(CreerRessourcesParDefaut());
    c6 = Ressource(kGenreClasse, "6A");
    ASSERT_TRUE(CreerPartition("TD", c6));
    g1 = Ressource(kGenreTD, "G1", XiNumeroCourant(TablePartitions));
    g2 = Ressource(kGenreTD, "G2", XiNumeroCourant(TablePartitions));
    // The colour is read from the current partition record, so this must happen while "TD" is
    // still current, before the options partition is looked up and "Groupes" is created.
    couleurTD = TablePartitions->Couleur;
    lv2 = Ressource(kGenreOption, "LV2", PartitionOptionsDeClasse(c6));
    c5 = Ressource(kGenreClasse, "5B");
    ASSERT_TRUE(CreerPartition("Groupes", c5));
    h1 = Ressource(kGenreTD, "H1", XiNumeroCourant(TablePartitions));
    h2 = Ressource(kGenreTD, "H2", XiNumeroCourant(TablePartitions));
    for (uint32_t c : {c6, c5}) ASSERT_TRUE(ModifierLiensSelonElevesClasseDe(c, false));
    for (const char* nom : {"ALAIN", "BRUNO"}) {
      ASSERT_TRUE(CreerEleve(nom, "x", 0));
      eleves.push_back(XiNumeroCourant(TableEleves));
    }
    // ALAIN: 6A, G1, LV2 and, in the other class, 5B and H1; BRUNO: 6A, G2.
    for (uint32_t r : {c6, g1, lv2, c5, h1}) ASSERT_TRUE(AjouterEleveARessourceUnique(eleves[0], r));
    for (uint32_t r : {c6, g2}) ASSERT_TRUE(AjouterEleveARessourceUnique(eleves[1], r));
    const std::pair<uint32_t, uint32_t> paires[] = {{g1, g2}, {g1, lv2}, {g1, h1}, {g1, c5}};
    // Whatever links the creations and memberships above may have produced are removed, so each
    // test starts with G1 unlinked from its four candidates and any link it finds is one it made.
    for (const auto& [a, b] : paires)
      if (PartiesLiees(a, b)) ASSERT_TRUE(SupprimerLienParties(a, b, true));
    ContexteLiens = &contexte;
    EnsembleInitialiser(selection);
  }
  void TearDown() override {
    EnsembleLiberer(selection);
    // The tables hang from `contexte`, so they are freed while ContexteLiens still points at it;
    // the pointer is cleared afterwards.
    LibererTableLiensClasse();
    LibererTableLiensEleves();
    ContexteLiens = nullptr;
    controls::OrzMessageDlgProc = nullptr;
    LibererToutesLesTables();
    Liaison = liaison_;
    ServicesRessources = services_;
    ServicesTextes = textes_;
  }
  static uint32_t Ressource(TypeGenreRessource genre, const std::string& nom, uint32_t partition = 0) {
    return CreerRessource(genre, "", nom, "", partition, true) ? XiNumeroCourant(TableRessources) : 0;
  }
  // Empties the set before filling it, so each call replaces the previous selection and an empty
  // list leaves nothing selected.
  void Selection(std::initializer_list<uint32_t> ressources) {
    EnsembleVider(selection);
    for (uint32_t r : ressources) EnsembleAjouter(r, selection);
  }

  TContexteLiens contexte;
  // Value-initialised because TearDown releases it even if SetUp stopped on a failed ASSERT before
  // reaching EnsembleInitialiser.
  EnsembleCardinaux selection{};
  uint32_t c6 = 0, g1 = 0, g2 = 0, lv2 = 0, c5 = 0, h1 = 0, h2 = 0;
  int32_t couleurTD = 0;
  std::vector<uint32_t> eleves;
  std::vector<std::string> messages;

 private:
  LiaisonServeur liaison_;
  ServicesRessourcesType services_;
  ServicesTextesRessourcesType textes_;
};

TEST_F(TablesLiens, TheClassRowsAreTheOtherPartsAndOptionsOfThePartsClass) {
  ASSERT_TRUE(CreerLienParties(g1, lv2, false));
  Selection({g1});
  ConstruireTableLiensClasse(selection);
  ASSERT_EQ(NombreLignesLiensClasse(), 2);
  std::vector<uint32_t> autres;
  // Ranks run from 1 to the row count. The order of the two rows is not relied upon: each
  // expectation depends on which resource the row holds, and the resources are compared as a set
  // afterwards.
  for (int32_t l = 1; l <= 2; ++l) {
    LigneLienClasse r{};
    ASSERT_TRUE(LireLigneLiensClasse(l, r));
    EXPECT_EQ(r.P, g1);
    autres.push_back(r.R);
    // A part takes its partition's colour, while an option takes the constant shared by options.
    EXPECT_EQ(r.Couleur, r.R == g2 ? couleurTD : kCouleurPartitionOptions) << l;
    EXPECT_EQ(r.Lien, r.R == lv2 ? 1 : 0) << l;
    // ALAIN sits in G1 and LV2; nobody in G1 and G2.
    EXPECT_EQ(ElevesEnCommunLienClasse(l), r.R == lv2) << l;
  }
  EXPECT_EQ(std::set<uint32_t>(autres.begin(), autres.end()), (std::set<uint32_t>{g2, lv2}));
  // With two rows, rank 3 is past the end and the read reports false.
  EXPECT_FALSE(LireLigneLiensClasse(3, *contexte.Classe));

  // The user's prefixes write the sides.
  ServicesTextes.ListeClassesAvecPartition = [] { return true; };
  ServicesTextes.ListeClassesAvecClasse = [] { return false; };
  EXPECT_EQ(TextePLienClasse(1), "<TD> G1");
  // The table is not rebuilt between the two readings: the label consults the services each time
  // it is asked for, so changing a preference shows at once.
  ServicesTextes.ListeClassesAvecPartition = [] { return false; };
  EXPECT_EQ(TextePLienClasse(1), "G1");

  // A rebuild starts empty; an empty selection leaves the table empty.
  Selection({});
  ConstruireTableLiensClasse(selection);
  EXPECT_EQ(NombreLignesLiensClasse(), 0);
}

TEST_F(TablesLiens, TheStudentRowsAreTheOtherClassesResourcesWhereThePartsStudentsSit) {
  // With both prefixes off, the selected part is written as plain "G1", yet the resource on the
  // other side keeps its class and partition, as in "<5B> <Groupes> H1".
  ServicesTextes.ListeClassesAvecPartition = [] { return false; };
  ServicesTextes.ListeClassesAvecClasse = [] { return false; };
  Selection({g1});
  ConstruireTableLiensEleves(selection);
  // ALAIN is the only student of G1, and outside 6A he sits in 5B and H1. H2 has no student, so it
  // gives no row although it belongs to the same class.
  ASSERT_EQ(NombreLignesLiensEleves(), 2);
  std::vector<std::string> textes;
  for (int32_t l = 1; l <= 2; ++l) {
    LigneLienEleves r{};
    ASSERT_TRUE(LireLigneLiensEleves(l, r));
    EXPECT_EQ(r.P, g1);
    EXPECT_TRUE(r.R == c5 || r.R == h1) << r.R;
    EXPECT_TRUE(ElevesEnCommunLienEleves(l));
    textes.push_back(TexteRLienEleves(l));
    EXPECT_EQ(TextePLienEleves(l), "G1");
  }
  // Ordered by the resources' first order (kind first): the class, then its part, written whole.
  EXPECT_EQ(textes, (std::vector<std::string>{"5B", "<5B> <Groupes> H1"}));

  // BRUNO sits in no other class: G2 has no candidate there.
  Selection({g2});
  ConstruireTableLiensEleves(selection);
  EXPECT_EQ(NombreLignesLiensEleves(), 0);
}

TEST_F(TablesLiens, NothingIsBuiltWithoutTheDisplaysContext) {
  // `contexte` itself still exists; only the global pointer is removed. The builders must then do
  // nothing, which the null contexte.Classe confirms, and the pointer is restored so that TearDown
  // runs as in the other tests.
  ContexteLiens = nullptr;
  Selection({g1});
  ConstruireTableLiensClasse(selection);
  ConstruireTableLiensEleves(selection);
  EXPECT_EQ(NombreLignesLiensClasse(), 0);
  EXPECT_EQ(NombreLignesLiensEleves(), 0);
  EXPECT_EQ(contexte.Classe, nullptr);
  ContexteLiens = &contexte;
}

// A part cannot be linked to its own class: the message says why, titled by how many failed.
TEST_F(TablesLiens, LinksThatCannotBeMadeAreExplainedUnderATitleByTheirNumber) {
  struct Cas {
    std::vector<uint32_t> Selection;
    int32_t Crees;
    const char* Titre;
  };
  // The title depends on both successes and failures. {c6} fails once, giving the singular; {c6,
  // g1} fails twice, since a part cannot be linked to itself either, giving the plural; {c6, g2}
  // creates one and fails one, giving "Certains"; {g2, lv2} creates both and shows no message.
  const Cas cas[] = {
      {{c6}, 0, "Lien impossible"},
      {{c6, g2}, 1, "Certains liens sont impossibles"},
      {{c6, g1}, 0, "Liens impossibles"},
      {{g2, lv2}, 2, nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Selection.size());
    // The second case links G1 to G2, so existing links are removed before each case; otherwise
    // the number created would depend on the order of the rows.
    for (uint32_t r : {g2, lv2})
      if (PartiesLiees(g1, r)) ASSERT_TRUE(SupprimerLienParties(g1, r, true));
    EnsembleVider(selection);
    for (uint32_t r : c.Selection) EnsembleAjouter(r, selection);
    messages.clear();
    EXPECT_EQ(CreerLiensPartieAvecSelection(g1, selection), c.Crees);
    if (c.Titre == nullptr) {
      EXPECT_TRUE(messages.empty());
      EXPECT_TRUE(PartiesLiees(g1, g2));
      EXPECT_TRUE(PartiesLiees(g1, lv2));
      continue;
    }
    // One message covers the whole selection, even for {c6, g1} where two links fail.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].substr(0, messages[0].find('|')), c.Titre);
    EXPECT_NE(messages[0].find("un cours en commun"), std::string::npos) << messages[0];
  }
}

}  // namespace
}  // namespace velcor::ecrans
