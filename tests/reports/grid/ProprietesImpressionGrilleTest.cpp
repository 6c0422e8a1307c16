// The grid print settings store: its bytes against hand-written ones, a tree found again under its
// key, the version gates of the configuration, a level that does not read (the trees kept), and the
// store at its place in the user configuration (item 67 framed, so the items after it read right).
#include "reports/grid/ProprietesImpressionGrille.h"

#include <gtest/gtest.h>

#include <string>

#include "data/base/ConfigurationUtilisateur.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ToutesTables.h"
#include "platform/core/Flux.h"

namespace velcor::rapports {
namespace {

std::string Octets(platform::TMemoryStream& flux) { return std::string(flux.Octets().begin(), flux.Octets().end()); }

std::string Hex(const std::string& texte) {
  std::string octets;
  for (size_t i = 0; i + 1 < texte.size();) {
    if (texte[i] == ' ') {
      ++i;
      continue;
    }
    octets.push_back(static_cast<char>(std::stoi(texte.substr(i, 2), nullptr, 16)));
    i += 2;
  }
  return octets;
}

void Remplir(platform::TMemoryStream& flux, const std::string& octets) {
  flux.Write(octets.data(), static_cast<int64_t>(octets.size()));
  flux.SetPosition(0);
}

// The level "TLVtlv", count 1, "ProprietesCommunes" (18) as a tree holding the Boolean
// "RemonterExceptions" (18).
std::string NiveauCommun(bool remonter) {
  return Hex("54 4C 56 74 6C 76 01 00 00 00 12 00 00 00") + "ProprietesCommunes" + Hex("06") +
         Hex("54 4C 56 74 6C 76 01 00 00 00 12 00 00 00") + "RemonterExceptions" + Hex("05 01 00 00 00") +
         std::string(1, remonter ? '\1' : '\0');
}
const std::string kNiveauVide = Hex("54 4C 56 74 6C 76 00 00 00 00");

class Magasin : public ::testing::Test {
 protected:
  void TearDown() override { VersionConfiguration = velcor::TypeVersion{"", 5, 0, 6, 1}; }
};

TEST_F(Magasin, MagasinVideEtCles) {
  TToutesProprietesImpressionGrille store;
  platform::TMemoryStream flux;
  EXPECT_TRUE(store.Ecrire(flux));
  EXPECT_EQ(Octets(flux), kNiveauVide + kNiveauVide + kNiveauVide + kNiveauVide + NiveauCommun(false));
  const std::pair<int, const char*> cles[] = {{0, "GenreProfesseur_CibleImprimer"}, {1, "GenreGroupe_CibleImprimer"},
                                             {2, "GenreClasse_CibleImprimer"},    {3, ""},
                                             {4, ""},                             {5, "GenreSalle_CibleImprimer"},
                                             {6, "GenreEleve_CibleImprimer"}};
  for (const auto& [genre, cle] : cles) EXPECT_EQ(CleProprietesImpressionGrille(genre, 0), cle);
  EXPECT_EQ(CleProprietesImpressionGrille(6, 1), "GenreEleve_CiblePublier");
}

TEST_F(Magasin, ArbreRetrouveSousSaCle) {
  TToutesProprietesImpressionGrille store;
  store.Ensemble(0).DonnerProprietes(0, 0).Ajouter("Largeur", ValeurInteger(7));
  store.Ensemble(2).DonnerProprietes(5, 1).Ajouter("Titre", ValeurString("Salles"));
  store.Ensemble(0).DonnerProprietes(3, 0).Ajouter("TD", ValeurBoolean(true));  // no key: not stored
  store.RemonterExceptions = true;
  platform::TMemoryStream flux;
  ASSERT_TRUE(store.Ecrire(flux));
  const std::string octets = Octets(flux);
  // Set 0: one tree "GenreProfesseur_CibleImprimer" (29) holding the integer "Largeur" (7) = 7.
  const std::string ensemble0 = Hex("54 4C 56 74 6C 76 01 00 00 00 1D 00 00 00") + "GenreProfesseur_CibleImprimer" + Hex("06") +
                                Hex("54 4C 56 74 6C 76 01 00 00 00 07 00 00 00") + "Largeur" + Hex("00 04 00 00 00 07 00 00 00");
  EXPECT_EQ(octets.substr(0, ensemble0.size()), ensemble0);
  EXPECT_EQ(octets.substr(octets.size() - NiveauCommun(true).size()), NiveauCommun(true));

  TToutesProprietesImpressionGrille relu;
  relu.Ensemble(1).DonnerProprietes(1, 0);  // replaced by the read: absent from the level
  platform::TMemoryStream lecture;
  Remplir(lecture, octets);
  ASSERT_TRUE(relu.Lire(lecture));
  EXPECT_EQ(lecture.Position(), lecture.Size());
  ValeurPropriete v;
  ASSERT_TRUE(relu.Ensemble(0).DonnerProprietes(0, 0).Chercher("Largeur", v));
  EXPECT_EQ(EnInteger(v), 7);
  ASSERT_NE(relu.Ensemble(2).Proprietes(5, 1), nullptr);
  EXPECT_EQ(relu.Ensemble(0).Proprietes(3, 0), nullptr);
  EXPECT_EQ(relu.Ensemble(1).Proprietes(1, 0), nullptr);
  EXPECT_TRUE(relu.RemonterExceptions);
}

TEST_F(Magasin, VersionsDeLaConfiguration) {
  TToutesProprietesImpressionGrille source;
  source.Ensemble(0).DonnerProprietes(0, 0).Ajouter("Largeur", ValeurInteger(7));
  source.RemonterExceptions = true;
  platform::TMemoryStream flux;
  ASSERT_TRUE(source.Ecrire(flux));
  const std::string octets = Octets(flux);

  // 4.0.50: nothing read, RemonterExceptions set.
  VersionConfiguration = velcor::TypeVersion{"", 4, 0, 50, 0};
  TToutesProprietesImpressionGrille ancien;
  platform::TMemoryStream f1;
  Remplir(f1, octets);
  EXPECT_TRUE(ancien.Lire(f1));
  EXPECT_EQ(f1.Position(), 0);
  EXPECT_TRUE(ancien.RemonterExceptions);
  EXPECT_EQ(ancien.Ensemble(0).Proprietes(0, 0), nullptr);

  // 5.0.0.2: the four sets, not the common level.
  VersionConfiguration = velcor::TypeVersion{"", 5, 0, 0, 2};
  TToutesProprietesImpressionGrille avant;
  platform::TMemoryStream f2;
  Remplir(f2, octets);
  EXPECT_TRUE(avant.Lire(f2));
  EXPECT_EQ(f2.Position(), static_cast<int64_t>(octets.size() - NiveauCommun(true).size()));
  EXPECT_NE(avant.Ensemble(0).Proprietes(0, 0), nullptr);
  EXPECT_FALSE(avant.RemonterExceptions);

  // 5.0.0.3: the common level too.
  VersionConfiguration = velcor::TypeVersion{"", 5, 0, 0, 3};
  TToutesProprietesImpressionGrille courant;
  platform::TMemoryStream f3;
  Remplir(f3, octets);
  EXPECT_TRUE(courant.Lire(f3));
  EXPECT_TRUE(courant.RemonterExceptions);
}

TEST_F(Magasin, NiveauIlliblePreserveLesArbres) {
  TToutesProprietesImpressionGrille store;
  store.Ensemble(0).DonnerProprietes(0, 0).Ajouter("Largeur", ValeurInteger(7));
  // Set 0's level cut short: its tree stays; the answer is false.
  const std::string tronque = Hex("54 4C 56 74 6C 76 01 00 00 00 1D 00 00 00") + "GenreProf";
  platform::TMemoryStream flux;
  Remplir(flux, tronque);
  EXPECT_FALSE(store.Lire(flux));
  ValeurPropriete v;
  ASSERT_NE(store.Ensemble(0).Proprietes(0, 0), nullptr);
  EXPECT_TRUE(store.Ensemble(0).Proprietes(0, 0)->Chercher("Largeur", v));
}

// The store at its place in the user configuration, with the tables of a base.
class MagasinDansLaConfiguration : public Magasin {
 protected:
  void SetUp() override {
    Liaison = {};
    VersionBaseCourante();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    InitialiserParametresUtilisateur();
    InstallerProprietesImpressionGrille();
  }
  void TearDown() override {
    ProprietesGrilleConfiguration.Lire = nullptr;
    ProprietesGrilleConfiguration.Ecrire = nullptr;
    ProprietesGrilleConfiguration.Liberer = nullptr;
    LibererProprietesImpressionGrilleGlobales();
    LibererToutesLesTables();
    InitialiserParametresUtilisateur();
    Magasin::TearDown();
  }
  static std::string Ecrire() {
    platform::TMemoryStream flux;
    EcrireConfigurationUtilisateur(flux);
    return Octets(flux);
  }
  static void Lire(const std::string& octets) {
    platform::TMemoryStream flux;
  Remplir(flux, octets);
    LireConfigurationUtilisateur(flux);
  }
};

TEST_F(MagasinDansLaConfiguration, SurvitAUneRelectureEtSesDefauts) {
  ProprietesImpressionGrilleGlobales().Ensemble(3).DonnerProprietes(6, 1).Ajouter("Eleves", ValeurInteger(3));
  std::string octets = Ecrire();
  // Item 68 after item 67's block (then the two one-byte mail preferences, 10 bytes); a value placed
  // there must come back from its place.
  constexpr size_t kPreferences = 10;
  ASSERT_EQ(octets.substr(octets.size() - kPreferences - 8, 8), Hex("04 00 00 00 00 00 00 00"));
  octets[octets.size() - kPreferences - 4] = 0x2A;
  LibererProprietesImpressionGrilleGlobales();
  Lire(octets);
  ValeurPropriete v;
  ASSERT_NE(ProprietesImpressionGrilleGlobales().Ensemble(3).Proprietes(6, 1), nullptr);
  EXPECT_TRUE(ProprietesImpressionGrilleGlobales().Ensemble(3).Proprietes(6, 1)->Chercher("Eleves", v));
  EXPECT_EQ(Ecrire(), octets);

  // A set whose level is corrupt inside the block: the trees stay, item 68 is read from its place.
  std::string corrompu = octets;
  const size_t magie = corrompu.rfind("TLVtlv", corrompu.find("GenreEleve_CiblePublier"));  // set 3's level
  ASSERT_NE(magie, std::string::npos);
  corrompu[magie] = 'X';
  Lire(corrompu);
  EXPECT_NE(ProprietesImpressionGrilleGlobales().Ensemble(3).Proprietes(6, 1), nullptr);
  const std::string reecrit = Ecrire();
  EXPECT_EQ(reecrit.substr(reecrit.size() - kPreferences - 8, 8), Hex("04 00 00 00 2A 00 00 00"));

  // The defaults free the store: the next use makes an empty one.
  InitialiserParametresUtilisateur();
  EXPECT_EQ(ProprietesImpressionGrilleGlobales().Ensemble(3).Proprietes(6, 1), nullptr);
  EXPECT_FALSE(ProprietesImpressionGrilleGlobales().RemonterExceptions);
}

}  // namespace
}  // namespace velcor::rapports
