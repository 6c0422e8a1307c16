// The user configuration: defaults, the current layout written and read back, blocks of other
// floors carried unchanged, old or foreign headers, the record visibilities' sections and the mail
// preferences at the end.

#include "data/base/ConfigurationUtilisateur.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "EnvironnementDonnees.h"
#include "data/base/Emplacements.h"
#include "data/base/FluxBase.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/LibellesHeures.h"
#include "data/base/NetXi.h"
#include "data/base/OrdrePlanning.h"
#include "data/base/ParametresBase.h"
#include "data/base/ParametresUtilisateur.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Civilites.h"
#include "data/tables/CursusModules.h"
#include "data/tables/Eleves.h"
#include "data/tables/Ressources.h"
#include "data/tables/VisibilitesRessources.h"
#include "foundation/Xi.h"
#include "platform/core/Flux.h"

using velcor::test::Hex;

namespace {

std::string EcrireConfigurationUtilisateurTest() {
  velcor::platform::TMemoryStream flux;
  EcrireConfigurationUtilisateur(flux);
  return std::string(flux.Octets().begin(), flux.Octets().end());
}

void LireConfigurationUtilisateurTest(const std::string& octets) {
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
  // The subject contributions open by resource, with their modules.
  EXPECT_EQ(PetitConfiguration(47), 1);
  EXPECT_EQ(PetitConfiguration(56), 1);
  // A file of 3.0.10, and one that starts with the older header of 16-bit words.
  for (const std::string& entete : {Hex("03 00 00 00 00 00 00 00 0A 00 00 00") + std::string(116, '\0') + std::string(300, 'x'),
                                     Hex("05 00 00 00 06 00 00 00 14 00 0A 00") + std::string(116, '\x07')}) {
    ModifierOption(0, 99, true);
    LireConfigurationUtilisateurTest(entete);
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
  const std::string octets = EcrireConfigurationUtilisateurTest();
  EXPECT_EQ(octets.substr(0, 12), Hex("05 00 00 00 00 00 00 00 06 00 00 00"));
  EXPECT_EQ(Entier(octets, 28), 1);
  EXPECT_EQ(Entier(octets, 76), 2);
  EXPECT_EQ(Entier(octets, 84), 3);
  EXPECT_EQ(Entier(octets, 196), 12);
  EXPECT_EQ(Entier(octets, 204), 3);
  EXPECT_EQ(Entier(octets, 216), 3);

  InitialiserParametresUtilisateur();
  EXPECT_EQ(NomEtablissementUtilisateur, "");
  LireConfigurationUtilisateurTest(octets);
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
  EXPECT_EQ(EcrireConfigurationUtilisateurTest(), octets) << "written again, byte for byte";
  std::string nom;
  NomEtablissement(nom);
  EXPECT_EQ(nom, "Mon coll\xE8ge");
}

TEST_F(Configuration, BlocksOfOtherFloorsAreKeptUnchanged) {
  std::string octets = EcrireConfigurationUtilisateurTest();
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
  // The grid print properties (item 67, a sized block) and the number after them (item 68), before
  // the two mail preferences.
  ASSERT_EQ(octets.substr(octets.size() - 22, 12), Hex("00 00 00 00 04 00 00 00 00 00 00 00"));
  octets.replace(octets.size() - 22, 12, Hex("09 00 00 00 01 02 03 04 05 06 07 08 09 04 00 00 00 2A 00 00 00"));
  LireConfigurationUtilisateurTest(octets);
  EXPECT_EQ(EcrireConfigurationUtilisateurTest(), octets);
}

// The two mail preferences close the stream: a block of one byte each after item 68. A stream that
// ends at item 68 (written before they were kept) reads with their defaults, and what comes before
// them is the same bytes whatever they hold, so that a reader stopping at item 68 meets the stream
// it knows.
TEST_F(Configuration, TheMailPreferencesAreTwoOneByteBlocksAfterTheLastItem) {
  InitialiserParametresUtilisateur();
  EXPECT_TRUE(ConfirmerObjetVideConfiguration());
  EXPECT_FALSE(FermerApresEnvoiConfiguration());
  const std::string defauts = EcrireConfigurationUtilisateurTest();
  ASSERT_GT(defauts.size(), 22u);
  const size_t avant = defauts.size() - 10;
  EXPECT_EQ(defauts.substr(avant - 12), Hex("00 00 00 00 04 00 00 00 00 00 00 00 01 00 00 00 01 01 00 00 00 00"));

  ParametresUtilisateur().SetModifie(false);
  FixerConfirmerObjetVideConfiguration(false);
  EXPECT_TRUE(ParametresUtilisateur().Modifie()) << "a change is to be saved";
  FixerFermerApresEnvoiConfiguration(true);
  const std::string choisis = EcrireConfigurationUtilisateurTest();
  ASSERT_EQ(choisis.size(), defauts.size());
  EXPECT_EQ(choisis.substr(avant), Hex("01 00 00 00 00 01 00 00 00 01"));
  EXPECT_EQ(choisis.substr(0, avant), defauts.substr(0, avant)) << "no other item moves";

  // Read back, both; from the older stream, the defaults and the rest as it was.
  InitialiserParametresUtilisateur();
  LireConfigurationUtilisateurTest(choisis);
  EXPECT_FALSE(ConfirmerObjetVideConfiguration());
  EXPECT_TRUE(FermerApresEnvoiConfiguration());
  LireConfigurationUtilisateurTest(defauts.substr(0, avant));
  EXPECT_TRUE(ConfirmerObjetVideConfiguration());
  EXPECT_FALSE(FermerApresEnvoiConfiguration());
  EXPECT_EQ(EcrireConfigurationUtilisateurTest(), defauts);
  // A stream that stops between the two: the first read, the second at its default; a block of
  // another size gives the default.
  FixerFermerApresEnvoiConfiguration(true);
  LireConfigurationUtilisateurTest(choisis.substr(0, avant + 5));
  EXPECT_FALSE(ConfirmerObjetVideConfiguration());
  EXPECT_FALSE(FermerApresEnvoiConfiguration());
  LireConfigurationUtilisateurTest(defauts.substr(0, avant) + Hex("02 00 00 00 00 00 01 00 00 00 01"));
  EXPECT_TRUE(ConfirmerObjetVideConfiguration());
  EXPECT_TRUE(FermerApresEnvoiConfiguration());
  InitialiserParametresUtilisateur();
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
  const std::string octets = EcrireConfigurationUtilisateurTest();
  const size_t p = DebutSections(octets);
  EXPECT_EQ(octets.substr(p, 20), Hex("04 00 00 00 06 00 00 00 08 00 00 00 06 00 00 00 01 00 00 00"));
  auto avecSection = [&](const std::string& section) {
    std::string o = octets;
    o.replace(p, 12 + 4 * 8, section);
    return o;
  };
  // Written with records of 12 bytes: id 24 (position 2) is now id 12.
  LireConfigurationUtilisateurTest(avecSection(Hex("02 00 00 00 0C 00 00 00 08 00 00 00 18 00 00 00 00 00 00 00 30 00 00 00 01 00 00 00")));
  EXPECT_EQ(fixes, (std::vector<int32_t>{120, 241}));
  EXPECT_EQ(defauts, 2) << "once by the defaults, once by the reading";
  // A stored size of 0 and an entry size of 12 skip the section; the next items are still read.
  for (const std::string& section : {Hex("01 00 00 00 00 00 00 00 08 00 00 00 18 00 00 00 00 00 00 00"),
                                     Hex("01 00 00 00 06 00 00 00 0C 00 00 00 18 00 00 00 00 00 00 00 00 00 00 00")}) {
    fixes.clear();
    SetPlacementAvecResoluteur(0);
    LireConfigurationUtilisateurTest(avecSection(section));
    EXPECT_TRUE(fixes.empty());
    EXPECT_EQ(PlacementAvecResoluteur(), 1) << "the items after the sections are read in their place";
  }
}

TEST_F(Configuration, ShortStreamKeepsWhatWasRead) {
  NomEtablissementUtilisateur = "Lyc\xE9" "e";
  const std::string octets = EcrireConfigurationUtilisateurTest();
  InitialiserParametresUtilisateur();
  // Cut inside item 9: the name (item 5) is read, the rest has its defaults.
  LireConfigurationUtilisateurTest(octets.substr(0, 256 + 11 + 68 + 8 + 8 + 260 + 100));
  EXPECT_EQ(NomEtablissementUtilisateur, "Lyc\xE9" "e");
  EXPECT_EQ(XiNombre(TableOrdrePlanning), 30);
}

// The print records' defaults at their offsets (20 slots per day).
TEST_F(Configuration, PrintDefaultsLieWhereThePrintScreensReadThem) {
  auto octets = [](const uint8_t* bloc, size_t debut, size_t n) {
    return std::string(reinterpret_cast<const char*>(bloc) + debut, n);
  };
  ASSERT_EQ(Geometrie.CreneauxParJour, 20);
  // The last printed day is the number of days shown (one byte here, whatever the working days).
  const int32_t jours = ParametresUtilisateur().NombreJoursAffiches();
  ASSERT_GT(jours, 0);
  ASSERT_LT(jours, 8);
  const std::string dernierJour = std::string(1, static_cast<char>(jours)) + Hex("00 00 00");
  const uint8_t* p = ParametresImpressionPlannings;
  EXPECT_EQ(octets(p, 0, 8), Hex("01 01 01 01 00 00 00 00"));
  EXPECT_EQ(octets(p, 28, 12), Hex("01 01 01 01 01 01 01 01 01 01 01 01"));
  EXPECT_EQ(octets(p, 76, 4), Hex("01 01 01 01"));
  EXPECT_EQ(octets(p, 140, 4), Hex("00 00 00 00"));
  EXPECT_EQ(octets(p, 184, 4), Hex("01 01 01 01"));
  EXPECT_EQ(octets(p, 420, 8), Hex("0A 00 00 00 0A 00 00 00"));
  EXPECT_EQ(octets(p, 468, 20), Hex("0A 00 00 00 0A 00 00 00 0A 00 00 00 0A 00 00 00 64 00 00 00"));
  EXPECT_EQ(octets(p, 516, 4), dernierJour);
  EXPECT_EQ(octets(p, 548, 8), Hex("13 00 00 00 13 00 00 00"));
  EXPECT_EQ(octets(p, 644, 4), Hex("0C 00 00 00"));
  EXPECT_EQ(octets(p, 692, 1), Hex("00"));
  EXPECT_EQ(octets(p, 1716, 6), Hex("05 41 72 69 61 6C"));
  EXPECT_EQ(octets(p, 2740, 8), Hex("03 03 03 03 00 00 00 00"));
  EXPECT_EQ(octets(p, 2804, 8), Hex("01 00 00 00 00 00 00 00"));

  const uint8_t* g = ParametresImpressionGrilles;
  EXPECT_EQ(octets(g, 84, 21), Hex("00 00 00 00 00 00 00 01 01 01 01 01 01 01 01 01 01 01 01 01 01"));
  EXPECT_EQ(octets(g, 256, 8), Hex("01 01 01 00 01 00 00 00"));
  EXPECT_EQ(octets(g, 316, 4), Hex("0A 00 00 00"));
  EXPECT_EQ(octets(g, 456, 4), Hex("01 00 00 00"));
  EXPECT_EQ(octets(g, 484, 4), dernierJour);
  EXPECT_EQ(octets(g, 540, 4), Hex("13 00 00 00"));
  EXPECT_EQ(octets(g, 568, 4), Hex("08 00 00 00"));
  EXPECT_EQ(octets(g, 596, 4), Hex("03 00 00 00"));
  EXPECT_EQ(octets(g, 2500, 6), Hex("05 41 72 69 61 6C"));
  EXPECT_EQ(octets(g, 4292, 8), Hex("03 03 03 03 03 03 03 00"));
  EXPECT_EQ(octets(g, 4336, 4), Hex("01 00 00 00"));
  EXPECT_EQ(octets(g, 4454, 4), Hex("01 01 00 00"));
  EXPECT_EQ(octets(g, 4485, 8), Hex("01 01 01 01 01 01 01 00"));

  const uint8_t* g2 = ParametresImpressionGrilles2;
  EXPECT_EQ(octets(g2, 91, 1), Hex("00"));
  EXPECT_EQ(octets(g2, 260, 4), Hex("00 00 00 00"));
  EXPECT_EQ(octets(g2, 316, 4), Hex("05 00 00 00"));
  EXPECT_EQ(octets(g2, 568, 4), Hex("0A 00 00 00"));
  EXPECT_EQ(octets(g2, 596, 4), Hex("06 00 00 00"));
  EXPECT_EQ(octets(g2, 2500, 6), Hex("05 41 72 69 61 6C"));
  EXPECT_EQ(octets(g2, 4364, 1), Hex("01"));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(DialoguesImpressionValides), 6), Hex("01 01 01 01 01 01"));
}

// Older files: a shorter print layout fills the start of its record and the rest keeps its
// defaults; a reordered layout is read past and leaves the defaults; the last printed slots are
// kept within the day.
TEST_F(Configuration, OlderPrintLayoutsFillTheStartOfTheirRecords) {
  auto entete = [](int32_t a, int32_t b, int32_t c) {
    std::string e(256, '\0');
    std::memcpy(e.data(), &a, 4);
    std::memcpy(e.data() + 4, &b, 4);
    std::memcpy(e.data() + 8, &c, 4);
    return e;
  };
  auto bloc = [](const std::string& donnees) {
    std::string b(4, '\0');
    const auto n = static_cast<int32_t>(donnees.size());
    std::memcpy(b.data(), &n, 4);
    return b + donnees;
  };
  // Items 1 to 8 (item 4 from 3.1.0).
  auto debut = [&](int32_t a, int32_t b, int32_t c) {
    std::string o = entete(a, b, c);
    for (int32_t taille : {7, 64, 4, 4, 256, 64, 6, 36}) o += bloc(std::string(static_cast<size_t>(taille), '\0'));
    return o;
  };
  std::string plannings(2744, '\0');
  plannings[0] = 7;
  plannings[2743] = 9;
  for (int i = 0; i < 4; ++i) plannings[532 + 4 * i] = plannings[548 + 4 * i] = 50;

  // 3.1.11: timetable blocks of 4472 bytes, plannings of 2744.
  std::string o = debut(3, 1, 11) + bloc(std::string(4472, '\xAB')) + bloc(plannings);
  LireConfigurationUtilisateurTest(o);
  const uint8_t* p = ParametresImpressionPlannings;
  EXPECT_EQ(p[0], 7);
  EXPECT_EQ(p[4], 0);
  EXPECT_EQ(p[2743], 9);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(p) + 2744, 20),
            Hex("00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00")) << "16 fields at 0, then the modes at 1";
  EXPECT_EQ(p[532], 50) << "first slots are not capped";
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(p) + 548, 16),
            Hex("13 00 00 00 13 00 00 00 13 00 00 00 13 00 00 00"));
  EXPECT_EQ(ParametresImpressionGrilles[4471], 0xAB);
  EXPECT_EQ(ParametresImpressionGrilles[4485], 1) << "a later field keeps its default";

  // 3.1.2: both layouts reordered since; the blocks after them are still read in their place.
  ParametresImpressionChoixParDefaut();
  o = debut(3, 1, 2) + bloc(std::string(4444, '\xAB')) + bloc(std::string(2704, '\xCD')) +
      bloc(std::string(7808, '\0')) + bloc(std::string(6984, '\0')) + bloc(std::string(4428, '\0')) +
      bloc(std::string(604, '\0')) + bloc(Hex("00 01 00 01 00 01"));
  LireConfigurationUtilisateurTest(o);
  EXPECT_EQ(ParametresImpressionGrilles[91], 1);
  EXPECT_EQ(ParametresImpressionGrilles[0], 0);
  EXPECT_EQ(ParametresImpressionPlannings[0], 1);
  EXPECT_EQ(ParametresImpressionPlannings[4], 0);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(DialoguesImpressionValides), 6), Hex("00 01 00 01 00 01"));
}

// The students', modules' and curricula's sections: one flag each, 1 for whatever is not listed.
TEST_F(Configuration, StudentModuleAndCurriculumFlagsTravelInTheirSections) {
  ASSERT_TRUE(CreerEleve("A", "a", 40000.0));
  const uint32_t a = XiNumeroCourant(TableEleves);
  ASSERT_TRUE(CreerEleve("B", "b", 40000.0));
  const uint32_t b = XiNumeroCourant(TableEleves);
  ASSERT_TRUE(CreerModule("M"));
  const uint32_t m = XiNumeroCourant(TableModules);
  auto marque = [](uint32_t e) {
    XiAllerA(TableEleves, e);
    return TableEleves->Marque;
  };
  XiAllerA(TableEleves, a);
  TableEleves->Marque = 0;
  XiModifier(TableEleves);
  XiAllerA(TableModules, m);
  TableModules->DansExtraction = 0;
  XiModifier(TableModules);
  velcor::platform::TMemoryStream base;
  ASSERT_TRUE(EcrireBaseDansFlux(base));  // the records get their ids
  const std::string octets = EcrireConfigurationUtilisateurTest();
  // Everything back to 1, then the stream's 0s come back.
  InitialiserParametresUtilisateur();
  EXPECT_EQ(marque(a), 1);
  LireConfigurationUtilisateurTest(octets);
  EXPECT_EQ(marque(a), 0);
  EXPECT_EQ(marque(b), 1);
  XiAllerA(TableModules, m);
  EXPECT_EQ(TableModules->DansExtraction, 0);
  EXPECT_EQ(EcrireConfigurationUtilisateurTest(), octets);
}

}  // namespace

// The print settings before 4.0.4: 1004-byte records widened to 2004 bytes; a block of another
// record size stepped over, so that the item after it is read in its place.
TEST(ConfigurationAncienne, OlderPrintSettingsAreWidenedOrSteppedOver) {
  const velcor::TypeVersion sauvee = VersionConfiguration;
  auto entier = [](int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
  // One older record: print number 7, panel 141 + 52 + 307 bytes, screen 500 bytes.
  const std::string ancien = entier(7) + std::string(141, '\x11') + std::string(52, '\x22') + std::string(307, '\x33') +
                             std::string(500, '\x44');
  const std::string marque = entier(0x5A5A5A5A);
  const std::string avant = entier(1) + entier(2004) + std::string(2004, '\x66');
  struct Cas {
    const char* nom;
    velcor::TypeVersion version;
    std::string bloc;
    bool lu;
    bool marqueSuit;  // the item after the block is read next
  } cas[] = {
      {"1004-byte records", {"", 4, 0, 3, 0}, entier(1) + entier(1004) + ancien, true, true},
      {"before the size field", {"", 3, 0, 10, 0}, entier(1) + ancien, true, true},
      {"another record size", {"", 4, 0, 3, 0}, entier(2) + entier(1000) + std::string(2000, '\x77'), false, true},
      {"another size, more than the stream holds", {"", 4, 0, 3, 0}, entier(1000) + entier(1000) + std::string(30, '\x77'),
       false, false},
      {"a negative size", {"", 4, 0, 3, 0}, entier(3) + entier(-8), false, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    VersionConfiguration = c.version;
    GarderParametresImpressionConfiguration(std::vector<uint8_t>(avant.begin(), avant.end()));
    velcor::platform::TMemoryStream flux;
    const std::string octets = c.bloc + marque;
    flux.Write(octets.data(), static_cast<int64_t>(octets.size()));
    flux.SetPosition(0);
    EXPECT_EQ(LireAnciensParametresImpression(flux), c.lu);
    int32_t suivant = 0;
    const bool lu = flux.Read(&suivant, 4) == 4;
    EXPECT_EQ(lu && suivant == 0x5A5A5A5A, c.marqueSuit);
    const std::vector<uint8_t> garde = ParametresImpressionGardesConfiguration();
    const std::string bloc(garde.begin(), garde.end());
    if (!c.lu) {
      EXPECT_EQ(bloc, avant) << "a block not read leaves the table as it was";
      continue;
    }
    ASSERT_EQ(bloc.size(), 8u + 2004u);
    EXPECT_EQ(bloc.substr(0, 12), entier(1) + entier(2004) + entier(7));
    const std::string panneau = bloc.substr(12, 1000), ecran = bloc.substr(1012, 1000);
    EXPECT_EQ(panneau, std::string(141, '\x11') + std::string(200, '\0') + std::string(52, '\x22') + std::string(200, '\0') +
                           std::string(307, '\x33') + std::string(100, '\0'));
    EXPECT_EQ(ecran, std::string(500, '\x44') + std::string(500, '\0'));
  }
  VersionConfiguration = sauvee;
  GarderParametresImpressionConfiguration({});
}
