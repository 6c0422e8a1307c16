// The user configuration: defaults, the current layout written and read back, blocks of other
// floors carried unchanged, old or foreign headers, and the record visibilities' sections.

#include "data/base/ConfigurationUtilisateur.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "EnvironnementDonnees.h"
#include "data/base/Emplacements.h"
#include "data/base/FluxBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/LibellesHeures.h"
#include "data/base/NetXi.h"
#include "data/base/OrdrePlanning.h"
#include "data/base/ParametresBase.h"
#include "data/base/ParametresUtilisateur.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Civilites.h"
#include "data/tables/Ressources.h"
#include "data/tables/VisibilitesRessources.h"
#include "foundation/Xi.h"
#include "platform/core/Flux.h"

using velcor::test::Hex;

namespace {

std::string Ecrire() {
  velcor::platform::TMemoryStream flux;
  EcrireConfigurationUtilisateur(flux);
  return std::string(flux.Octets().begin(), flux.Octets().end());
}

void Lire(const std::string& octets) {
  velcor::platform::TMemoryStream flux;
  flux.Write(octets.data(), static_cast<int64_t>(octets.size()));
  flux.SetPosition(0);
  LireConfigurationUtilisateur(flux);
}

int32_t Entier(const std::string& octets, size_t offset) {
  int32_t v = 0;
  std::memcpy(&v, octets.data() + offset, 4);
  return v;
}

// Offset of item 17 (the first visibility section) in a current stream: the header, fifteen blocks
// and the planning lines.
size_t DebutSections(const std::string& octets) {
  size_t p = 256;
  for (int32_t taille : {7, 64, 4, 4, 256, 64, 6, 36, 2844, 7808, 4428, 604, 6, 256, 256}) {
    EXPECT_EQ(Entier(octets, p), taille) << p;
    p += 4 + static_cast<size_t>(taille);
  }
  return p + 8 + static_cast<size_t>(Entier(octets, p)) * 8;
}

class Configuration : public ::testing::Test {
 protected:
  void SetUp() override {
    Liaison = {};
    VersionBaseCourante();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    InitialiserParametresUtilisateur();
  }
  void TearDown() override {
    SectionsVisibilite[0] = sauvee_;
    LibererToutesLesTables();
    InitialiserParametresUtilisateur();
  }
  SectionVisibilite sauvee_ = SectionsVisibilite[0];
};

TEST_F(Configuration, EmptyUserStreamAndOldFilesGiveTheDefaults) {
  ModifierOption(0, 99, true);
  NomEtablissementUtilisateur = "X";
  velcor::platform::TMemoryStream flux;
  flux.Write("\0\0\0\0", 4);
  flux.SetPosition(0);
  ASSERT_TRUE(LireInfosUtilisateurDepuisFlux(flux));
  EXPECT_EQ(OptionsPlacement[0], kOptionsPlacementParDefaut[0]);
  EXPECT_EQ(NomEtablissementUtilisateur, "");
  EXPECT_EQ(XiNombre(TableOrdrePlanning), 30);
  EXPECT_EQ(ParametresUtilisateur().PremierJourAffiche(), ParametresDeLaBase().PremierJourOuvre());
  // A file of 3.0.10, and one that starts with the older header of 16-bit words.
  for (const std::string& entete : {Hex("03 00 00 00 00 00 00 00 0A 00 00 00") + std::string(116, '\0') + std::string(300, 'x'),
                                     Hex("05 00 00 00 06 00 00 00 14 00 0A 00") + std::string(116, '\x07')}) {
    ModifierOption(0, 99, true);
    Lire(entete);
    EXPECT_EQ(OptionsPlacement[0], kOptionsPlacementParDefaut[0]);
  }
}

TEST_F(Configuration, CurrentLayoutWrittenAndReadBack) {
  ParametresUtilisateur().SetPremierJourAffiche(2);
  ParametresUtilisateur().SetNombreJoursAffiches(3);
  ParametresUtilisateur().SetColonnesRapport(5);
  ParametresUtilisateur().SetCodesModules(1);
  NomEtablissementUtilisateur = "Mon coll\xE8ge";
  ModifierOption(4, 77, true);
  SetPlacementAvecResoluteur(1);
  OptionDonneesVisibles = 1;
  ASSERT_TRUE(ChercherOrdreGenre(kPlanningSalles, 1));
  TableOrdrePlanning->Affichee = 0;
  XiModifier(TableOrdrePlanning);
  FixerChampEnteteConfiguration(204, 0);  // a sort column at 0 is written as its default
  // A resource hidden by the user, whose default (owner unknown) would be visible.
  DefautsRessource(kGenreEnseignant);
  EcrireChaineCourte(TableRessources->Nom, kLongueurNom, "Durand");
  TableRessources->Ordre = ++SequenceRessources;
  ASSERT_TRUE(XiInserer(TableRessources));
  const uint32_t prof = XiNumeroCourant(TableRessources);
  ASSERT_TRUE(CreerVisibiliteRessource(prof, 0));
  const std::string octets = Ecrire();
  EXPECT_EQ(octets.substr(0, 12), Hex("05 00 00 00 00 00 00 00 06 00 00 00"));
  EXPECT_EQ(Entier(octets, 28), 1);
  EXPECT_EQ(Entier(octets, 76), 2);
  EXPECT_EQ(Entier(octets, 84), 3);
  EXPECT_EQ(Entier(octets, 196), 12);
  EXPECT_EQ(Entier(octets, 204), 3);
  EXPECT_EQ(Entier(octets, 216), 3);

  InitialiserParametresUtilisateur();
  EXPECT_EQ(NomEtablissementUtilisateur, "");
  Lire(octets);
  EXPECT_EQ(ParametresUtilisateur().PremierJourAffiche(), 2);
  EXPECT_EQ(ParametresUtilisateur().NombreJoursAffiches(), 3);
  EXPECT_EQ(ParametresUtilisateur().ColonnesRapport(), 5);
  EXPECT_EQ(ParametresUtilisateur().CodesModules(), 1);
  EXPECT_FALSE(ParametresUtilisateur().Modifie());
  EXPECT_EQ(NomEtablissementUtilisateur, "Mon coll\xE8ge");
  EXPECT_EQ(OptionsPlacement[4], 77);
  EXPECT_EQ(PlacementAvecResoluteur(), 1);
  EXPECT_EQ(OptionDonneesVisibles, 1);
  EXPECT_EQ(XiNombre(TableVisibilites), 1);
  EXPECT_EQ(VisibiliteRessourceDe(prof), 0) << "the stream's entry, not the default";
  ASSERT_TRUE(ChercherOrdreGenre(kPlanningSalles, 1));
  EXPECT_EQ(TableOrdrePlanning->Affichee, 0);
  EXPECT_EQ(ChampEnteteConfiguration(204), 3);
  EXPECT_EQ(Ecrire(), octets) << "written again, byte for byte";
  std::string nom;
  NomEtablissement(nom);
  EXPECT_EQ(nom, "Mon coll\xE8ge");
}

TEST_F(Configuration, BlocksOfOtherFloorsAreKeptUnchanged) {
  std::string octets = Ecrire();
  // A column catalogue of two records (item 18) and grid print properties after item 66.
  const size_t sections = DebutSections(octets);
  size_t p = sections;
  for (int s = 0; s < 6; ++s) p += 12 + static_cast<size_t>(Entier(octets, p)) * 8;
  ASSERT_EQ(octets.substr(p, 8), Hex("00 00 00 00 6C 00 00 00"));
  std::string catalogue = Hex("02 00 00 00 6C 00 00 00");
  for (int i = 0; i < 2 * 108; ++i) catalogue.push_back(static_cast<char>(i));
  octets.replace(p, 8, catalogue);
  // The subjects' section as another floor wrote it: its table has no unit here.
  octets.replace(sections, 12, Hex("01 00 00 00 E4 00 00 00 08 00 00 00 C8 03 00 00 01 00 00 00"));
  octets += Hex("01 02 03 04 05 06 07 08 09");
  Lire(octets);
  EXPECT_EQ(Ecrire(), octets);
}

TEST_F(Configuration, VisibilitySectionsRescaleTheirIdsAndSkipWhatTheyCannotRead) {
  ASSERT_TRUE(CreerCivilitesParDefaut());
  velcor::platform::TMemoryStream base;
  ASSERT_TRUE(EcrireBaseDansFlux(base));  // ids 6, 12, 18, 24
  std::vector<int32_t> fixes;
  int32_t defauts = 0;
  SectionsVisibilite[0].Emplacement = kEmplacementCivilites;
  SectionsVisibilite[0].Lire = [](uint8_t (&d)[4]) { d[0] = 1; };
  SectionsVisibilite[0].Fixer = [&](const uint8_t (&d)[4]) { fixes.push_back(TableCivilites->Ident * 10 + d[0]); };
  SectionsVisibilite[0].Defauts = [&] { ++defauts; };
  SetPlacementAvecResoluteur(1);  // item 46, after the sections
  const std::string octets = Ecrire();
  const size_t p = DebutSections(octets);
  EXPECT_EQ(octets.substr(p, 20), Hex("04 00 00 00 06 00 00 00 08 00 00 00 06 00 00 00 01 00 00 00"));
  auto avecSection = [&](const std::string& section) {
    std::string o = octets;
    o.replace(p, 12 + 4 * 8, section);
    return o;
  };
  // Written with records of 12 bytes: id 24 (position 2) is now id 12.
  Lire(avecSection(Hex("02 00 00 00 0C 00 00 00 08 00 00 00 18 00 00 00 00 00 00 00 30 00 00 00 01 00 00 00")));
  EXPECT_EQ(fixes, (std::vector<int32_t>{120, 241}));
  EXPECT_EQ(defauts, 2) << "once by the defaults, once by the reading";
  // A stored size of 0 and an entry size of 12 skip the section; the next items are still read.
  for (const std::string& section : {Hex("01 00 00 00 00 00 00 00 08 00 00 00 18 00 00 00 00 00 00 00"),
                                     Hex("01 00 00 00 06 00 00 00 0C 00 00 00 18 00 00 00 00 00 00 00 00 00 00 00")}) {
    fixes.clear();
    SetPlacementAvecResoluteur(0);
    Lire(avecSection(section));
    EXPECT_TRUE(fixes.empty());
    EXPECT_EQ(PlacementAvecResoluteur(), 1) << "the items after the sections are read in their place";
  }
}

TEST_F(Configuration, ShortStreamKeepsWhatWasRead) {
  NomEtablissementUtilisateur = "Lyc\xE9" "e";
  const std::string octets = Ecrire();
  InitialiserParametresUtilisateur();
  // Cut inside item 9: the name (item 5) is read, the rest has its defaults.
  Lire(octets.substr(0, 256 + 11 + 68 + 8 + 8 + 260 + 100));
  EXPECT_EQ(NomEtablissementUtilisateur, "Lyc\xE9" "e");
  EXPECT_EQ(XiNombre(TableOrdrePlanning), 30);
}

}  // namespace
