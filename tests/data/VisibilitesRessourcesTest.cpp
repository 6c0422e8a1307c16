// Per-user visibility of resources: defaults of new resources by owner, the block of the user
// configuration by hand, and the visible flag of relation lines.

#include "data/tables/VisibilitesRessources.h"

#include <gtest/gtest.h>

#include <string>

#include "EnvironnementDonnees.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ToutesTables.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/Xi.h"
#include "platform/core/Flux.h"

using velcor::test::Hex;

namespace {

// The tests fill the global resource and visibility tables, then check through the Xi calls which
// resources show. A resource is inserted first and gets its visibility entry afterwards, by an
// explicit value, by its owner's defaults or from a block of bytes. OptionDonneesVisibles decides
// whether those entries count. Several calls act on the current record of a table, so a lookup has
// to come before them. The fixture rebuilds the tables for each test, which makes record and order
// numbers start again at 1.
velcor::TypeVersion VersionVisibilitesRessourcesTest(int32_t a, int32_t b, int32_t c) { return velcor::TypeVersion{"", a, b, c, 0}; }

// Gives the new resource the next order number, which the blocks of bytes below refer to. Returns
// its record number, or 0 when the insertion is refused. The room count is written only for rooms;
// 2 makes a room group.
uint32_t AjouterVisibilitesRessourcesTest(TypeGenreRessource genre, const std::string& nom, const std::string& proprietaire = "",
                 int32_t salles = 1) {
  DefautsRessource(genre);
  EcrireChaineCourte(TableRessources->Nom, kLongueurNom, nom);
  EcrireChaineCourte(TableRessources->Proprietaire, kLongueurProprietaire, proprietaire);
  if (genre == kGenreSalle) TableRessources->Salle.NombreSalles = salles;
  TableRessources->Ordre = ++SequenceRessources;
  if (!XiInserer(TableRessources)) return 0;
  return XiNumeroCourant(TableRessources);
}

// Rewinds the stream before reading, since writing leaves it at its end. The position is reported
// after a failed read too, so a test can check where the reader stopped.
bool LireVisibilitesRessourcesTest(const std::string& octets, const velcor::TypeVersion& version, int64_t* position = nullptr) {
  velcor::platform::TMemoryStream flux;
  flux.Write(octets.data(), static_cast<int64_t>(octets.size()));
  flux.SetPosition(0);
  const bool lu = LireVisibilitesRessources(flux, version);
  if (position) *position = flux.Position();
  return lu;
}

class Visibilite : public ::testing::Test {
 protected:
  void SetUp() override {
    Liaison = {};
    ServicesRessources = {};
    velcor::test::AccorderTousLesDroits();
    Visibilites = {};
    OptionDonneesVisibles = 0;
    VersionBaseCourante();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    SequenceRessources = 0;
  }
  // The hooks are emptied because a test's lambdas would otherwise stay in the global for the next
  // one. The visibility table is created again once all tables are freed.
  void TearDown() override {
    Visibilites = {};
    OptionDonneesVisibles = 0;
    LibererToutesLesTables();
    CreerTableVisibilites();
  }
};

TEST_F(Visibilite, ResourceWithoutEntryShowsOnlyWithTheOptionOff) {
  const uint32_t prof = AjouterVisibilitesRessourcesTest(kGenreEnseignant, "Durand");
  // A missing entry reads as 0, just like a hidden one; with the option off the resource shows all
  // the same.
  EXPECT_EQ(VisibiliteRessourceDe(prof), 0);
  EXPECT_TRUE(RessourceAffichable(prof));
  OptionDonneesVisibles = 1;
  EXPECT_FALSE(RessourceAffichable(prof));
  ASSERT_TRUE(CreerVisibiliteRessource(prof, 1));
  EXPECT_FALSE(CreerVisibiliteRessource(prof, 0)) << "one entry per resource";
  EXPECT_TRUE(RessourceAffichable(prof));
  // Changes the entries of a whole genre. No room exists here, so the room genre reports nothing
  // hidden.
  RendreVisibleGenre(kGenreEnseignant, 0);
  EXPECT_FALSE(RessourceAffichable(prof));
  EXPECT_TRUE(GenreAvecNonVisible(DonneesVisibilite::Enseignants));
  EXPECT_FALSE(GenreAvecNonVisible(DonneesVisibilite::Salles));
}

TEST_F(Visibilite, DefaultOfANewResourceFollowsItsOwner) {
  // The status is asked first: 0 hides, and an unknown user (-1) leaves the resource visible. For
  // status 1 the user's group decides: ABC is in Profs, which gives 1, while XYZ has no group,
  // which gives 0.
  Visibilites.StatutUtilisateur = [](const std::string& code) { return code == "SPR" ? 0 : code == "ABC" || code == "XYZ" ? 1 : -1; };
  Visibilites.GroupeUtilisateur = [](const std::string& code) { return code == "ABC" ? std::string("Profs") : std::string(); };
  Visibilites.VisibiliteNouvellesDonnees = [](const std::string& groupe) { return groupe == "Profs" ? 1 : groupe.empty() ? 0 : -1; };
  struct Cas {
    const char* proprietaire;
    uint8_t visible;
  };
  int i = 0;
  for (const Cas& c : {Cas{"", 1}, Cas{"QQQ", 1}, Cas{"SPR", 0}, Cas{"ABC", 1}, Cas{"XYZ", 0}}) {
    const uint32_t r = AjouterVisibilitesRessourcesTest(kGenreSalle, "S" + std::to_string(i++), c.proprietaire);
    // The creation below works on the current resource, so the record must be reached first. The
    // refused second call must also leave the first value alone.
    ASSERT_TRUE(XiAllerA(TableRessources, r));
    EXPECT_TRUE(CreerVisibiliteRessourceCourante()) << c.proprietaire;
    EXPECT_FALSE(CreerVisibiliteRessourceCourante()) << "already has one";
    EXPECT_EQ(VisibiliteRessourceDe(r), c.visible) << c.proprietaire;
  }
  // Records follow the order of the cases: 4 belongs to ABC and 5 to XYZ. Each call reverses one
  // of them, and hiding Profs does not touch XYZ, which is in no group.
  RendreVisibleParProprietaire(1, "XYZ");
  RendreVisibleParGroupeUtilisateurs(0, "Profs");
  EXPECT_EQ(VisibiliteRessourceDe(5), 1);
  EXPECT_EQ(VisibiliteRessourceDe(4), 0);
}

TEST_F(Visibilite, BlockReadAndWrittenByHand) {
  const uint32_t prof = AjouterVisibilitesRessourcesTest(kGenreEnseignant, "Durand");  // order 1
  AjouterVisibilitesRessourcesTest(kGenreSalle, "Labo");                               // order 2
  // Teacher 1 visible; order 9 unknown; order 2 named as a teacher while it is a room.
  EXPECT_TRUE(LireVisibilitesRessourcesTest(Hex("03 00 00 00 08 00 00 00 01 00 00 00 00 01 00 00 09 00 00 00 00 01 00 00 "
                       "02 00 00 00 00 01 00 00"),
                   VersionVisibilitesRessourcesTest(5, 0, 6)));
  // Entries that match no resource of the named genre are skipped without failing the read, and
  // writing the table back yields the one kept entry.
  EXPECT_EQ(XiNombre(TableVisibilites), 1);
  EXPECT_EQ(VisibiliteRessourceDe(prof), 1);
  velcor::platform::TMemoryStream flux;
  ASSERT_TRUE(EcrireVisibilitesRessources(flux));
  EXPECT_EQ(std::string(flux.Octets().begin(), flux.Octets().end()),
            Hex("01 00 00 00 08 00 00 00 01 00 00 00 00 01 00 00"));
  // A file of 3.1.13 holds no block: nothing is read and the missing entries get their defaults.
  CreerTableVisibilites();
  // Starts at -1 so that the 0 expected below can only come from the reader.
  int64_t position = -1;
  EXPECT_TRUE(LireVisibilitesRessourcesTest(Hex("01 00 00 00"), VersionVisibilitesRessourcesTest(3, 1, 13), &position));
  EXPECT_EQ(position, 0);
  CreerVisibilitesManquantes();
  EXPECT_EQ(XiNombre(TableVisibilites), 2);
}

TEST_F(Visibilite, ShortOrInconsistentBlocks) {
  AjouterVisibilitesRessourcesTest(kGenreEnseignant, "Durand");
  int64_t position = 0;
  // The header announces entries of 12 bytes, but only 8 follow it.
  EXPECT_FALSE(LireVisibilitesRessourcesTest(Hex("01 00 00 00 0C 00 00 00 01 00 00 00 00 01 00 00"), VersionVisibilitesRessourcesTest(5, 0, 6)));
  // Three bytes are too short even for the count.
  EXPECT_FALSE(LireVisibilitesRessourcesTest(Hex("01 00 00"), VersionVisibilitesRessourcesTest(5, 0, 6)));
  // Two entries announced, one and a half present: the stream goes to where the block should end.
  EXPECT_FALSE(LireVisibilitesRessourcesTest(Hex("02 00 00 00 08 00 00 00 01 00 00 00 00 01 00 00 05 00"), VersionVisibilitesRessourcesTest(5, 0, 6), &position));
  // 8 bytes of header and 2 entries of 8 bytes make 24, which lies beyond the 18 bytes given.
  EXPECT_EQ(position, 24);
  EXPECT_EQ(XiNombre(TableVisibilites), 1) << "what was read whole stays";
}

TEST_F(Visibilite, RelationLinesFollowTheirResources) {
  const uint32_t classe = AjouterVisibilitesRessourcesTest(kGenreClasse, "6A");
  const uint32_t groupeSalles = AjouterVisibilitesRessourcesTest(kGenreSalle, "Labos", "", 2);
  const uint32_t salle = AjouterVisibilitesRessourcesTest(kGenreSalle, "Labo 1");
  // Each resource gets a line with itself, its own line; the room group also gets one with its
  // room.
  for (uint32_t r : {classe, groupeSalles, salle}) ASSERT_TRUE(CreerRelationRessources(r, r));
  ASSERT_TRUE(CreerRelationRessources(groupeSalles, salle));
  CreerVisibiliteRessource(classe, 0);
  CreerVisibiliteRessource(groupeSalles, 0);
  CreerVisibiliteRessource(salle, 1);
  // The search makes the relation current, and the flag is then computed on that line. Searching
  // another pair in between would change the wrong one.
  auto visible = [](uint32_t a, uint32_t b, uint8_t option) {
    EXPECT_TRUE(ChercherRelationRessources(a, b));
    AppliquerVisibiliteRelation(option);
    return static_cast<int>(TableRelationsRessources->Visible);
  };
  EXPECT_EQ(visible(classe, classe, 0), 1);
  EXPECT_EQ(visible(classe, classe, 1), 0);
  EXPECT_EQ(visible(groupeSalles, salle, 0), 0) << "a room inside a room group is no line of its own";
  EXPECT_EQ(visible(groupeSalles, groupeSalles, 1), 1) << "hidden itself, but one of its rooms is visible";
  // The change acts on the current entry, so the room's entry is reached first. With its only
  // visible room hidden, the group's line disappears too.
  ASSERT_TRUE(AllerAVisibiliteRessource(salle));
  ModifierVisibiliteCourante(0);
  EXPECT_EQ(visible(groupeSalles, groupeSalles, 1), 0);
}

}  // namespace
