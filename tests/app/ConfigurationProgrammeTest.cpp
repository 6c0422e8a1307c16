// The user configuration, in the program as main wires it: the zoom window's display choices live
// through a write and a read, and reading a configuration leaves the resource lists to be sorted again.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/base/ConfigurationUtilisateur.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/OrdrePlanning.h"
#include "data/base/ToutesTables.h"
#include "grid/BlocShape.h"
#include "grid/OrdreInformations.h"
#include "platform/core/Flux.h"
#include "screens/resources/TrisListes.h"
#include "shell/EcranPrincipal.h"
#include "shell/ModesAffichage.h"
#include "shell/VisibiliteDonnees.h"
#include "foundation/Xi.h"

namespace {

using velcor::platform::TMemoryStream;

std::string Ecrire() {
  TMemoryStream flux;
  EcrireConfigurationUtilisateur(flux);
  return std::string(reinterpret_cast<const char*>(flux.Memory()), static_cast<size_t>(flux.Size()));
}

void Lire(const std::string& octets) {
  TMemoryStream flux;
  flux.Write(octets.data(), static_cast<int64_t>(octets.size()));
  flux.SetPosition(0);
  LireConfigurationUtilisateur(flux);
}

// Where item 16 starts: after the header and the fifteen blocks before it.
size_t DebutOrdreInformations() {
  size_t p = kTailleEnteteConfiguration;
  for (size_t taille : {7, 64, 4, 4, 256, 64, 6, 36, 2844, 7808, 4428, 604, 6, 256, 256}) p += 4 + taille;
  return p;
}

// A configuration read leaves every resource list to be sorted again at its next display; the sorts are
// made before the test ends, so that the next test's lists do not meet a sort it did not ask for.
struct TrisFaitsEnFin {
  ~TrisFaitsEnFin() {
    velcor::ecrans::TrierListesRessources();
    velcor::ecrans::TrierMatieres(2, false, true);
  }
};

std::vector<uint8_t> Montres(uint8_t genre) { return AffichageBlocs.Informations[genre]; }

TEST(ConfigurationProgramme, TheBlockInformationOrderAndTheLessonNumbersSurviveTheUserConfiguration) {
  const TrisFaitsEnFin tris;
  InitialiserParametresUtilisateur();
  const std::string defauts = EcrireBlocOrdreInformations();
  // The teachers' third line goes down, the groupings' second is hidden, lesson numbers are shown.
  ASSERT_TRUE(DescendreInformation(0, 3, true));
  BasculerInformationAffichee(1, 2, true);
  FixerNumeroOrdreSeance(true);
  const std::string choisi = EcrireBlocOrdreInformations();
  const std::vector<uint8_t> enseignants = Montres(0), regroupements = Montres(1);
  ASSERT_NE(choisi, defauts);
  const std::string octets = Ecrire();
  // The order is written as item 16, in the grids' block format, and the lesson numbers at 60.
  ASSERT_GE(octets.size(), DebutOrdreInformations() + choisi.size());
  EXPECT_EQ(octets.substr(DebutOrdreInformations(), choisi.size()), choisi);
  int32_t numeros = 0;
  std::memcpy(&numeros, octets.data() + 60, 4);
  EXPECT_EQ(numeros, 1);

  // The defaults put both back; the read brings the user's choices to the table and the painter.
  InitialiserParametresUtilisateur();
  EXPECT_EQ(EcrireBlocOrdreInformations(), defauts);
  EXPECT_FALSE(NumeroOrdreSeance());
  EXPECT_FALSE(AffichageBlocs.NumerosSeances);
  Lire(octets);
  EXPECT_EQ(EcrireBlocOrdreInformations(), choisi);
  EXPECT_TRUE(NumeroOrdreSeance());
  EXPECT_TRUE(AffichageBlocs.NumerosSeances);
  EXPECT_EQ(Montres(0), enseignants);
  EXPECT_EQ(Montres(1), regroupements);
  // The plannings' lines read the same order.
  ASSERT_TRUE(ChercherOrdreGenre(0, 3));
  EXPECT_EQ(TableOrdrePlanning->Ligne, EntreesDuGenre(0, true)[2].Information);
  // Written again, the stream is unchanged.
  EXPECT_EQ(Ecrire(), octets);

  // Switching the lesson numbers off is kept too.
  FixerNumeroOrdreSeance(false);
  const std::string sansNumeros = Ecrire();
  FixerNumeroOrdreSeance(true);
  Lire(sansNumeros);
  EXPECT_FALSE(NumeroOrdreSeance());
  EXPECT_FALSE(AffichageBlocs.NumerosSeances);

  // Two lines of one kind at the same order: the grids refuse the block, and both the grids and the
  // plannings take the defaults, which are what is written next.
  std::string abime = octets;
  const size_t second = DebutOrdreInformations() + 8 + 8;
  std::memcpy(abime.data() + second + 4, abime.data() + DebutOrdreInformations() + 8 + 4, 4);
  Lire(abime);
  EXPECT_EQ(EcrireBlocOrdreInformations(), defauts);
  EXPECT_EQ(Ecrire().substr(DebutOrdreInformations(), defauts.size()), defauts);
  InitialiserParametresUtilisateur();
}

TEST(ConfigurationProgramme, ReadingAUserConfigurationLeavesTheResourceListsToBeSortedAgain) {
  const TrisFaitsEnFin tris;
  const auto liaison = Liaison;
  Liaison = {};
  Liaison.MarquerBaseModifiee = [] {};
  CreerToutesLesTables();
  using velcor::ecrans::GenreTri;
  const GenreTri genres[] = {GenreTri::Enseignants, GenreTri::Groupes, GenreTri::Diplomes, GenreTri::Salles,
                             GenreTri::Matieres};
  InitialiserParametresUtilisateur();
  const std::string octets = Ecrire();
  velcor::ecrans::TrierListesRessources();
  velcor::ecrans::TrierMatieres(2, false, true);
  for (GenreTri g : genres) ASSERT_FALSE(velcor::ecrans::TriEnAttente(g)) << static_cast<int>(g);
  Lire(octets);
  for (GenreTri g : genres) EXPECT_TRUE(velcor::ecrans::TriEnAttente(g)) << static_cast<int>(g);
  // A stream too short to read takes the defaults, whose criteria are new as well.
  velcor::ecrans::TrierListesRessources();
  velcor::ecrans::TrierMatieres(2, false, true);
  Lire(octets.substr(0, 40));
  for (GenreTri g : genres) EXPECT_TRUE(velcor::ecrans::TriEnAttente(g)) << static_cast<int>(g);
  Liaison = liaison;
}

// The user's settings read again while a base is open show at once in the current display; while a
// base loads, its display is built afterwards.
TEST(ConfigurationProgramme, ReadingAUserConfigurationRefreshesTheDisplayOfAnOpenBaseOnly) {
  const TrisFaitsEnFin tris;
  const auto liaison = Liaison;
  Liaison = {};
  Liaison.MarquerBaseModifiee = [] {};
  CreerToutesLesTables();
  InitialiserParametresUtilisateur();
  const std::string octets = Ecrire();
  auto& principal = velcor::shell::CrochetsPrincipal;
  const auto chargee = principal.BaseChargee;
  for (bool ouverte : {false, true}) {
    principal.BaseChargee = [ouverte] { return ouverte; };
    const uint64_t avant = velcor::shell::RafraichissementsAffichage;
    Lire(octets);
    EXPECT_EQ(velcor::shell::RafraichissementsAffichage - avant, ouverte ? 1u : 0u) << ouverte;
  }
  principal.BaseChargee = chargee;
  Liaison = liaison;
}

}  // namespace

// The students' and subjects' visibility records name items by their numbers in one base: a base
// made after another starts them empty (its configuration, read after it, fills them), and their
// current records are saved and restored with every table's, as a list walk inside a walk needs.
TEST(ConfigurationProgramme, TheVisibilityRecordsStartEmptyWithEveryBaseAndFollowThePositionsOfEveryTable) {
  namespace sh = velcor::shell;
  CreerToutesLesTables();
  InscrireToutesLesTables();
  ASSERT_NE(sh::TableVisibilitesMatieres, nullptr);
  auto inserer = [](uint32_t ident) {
    std::memset(sh::TableVisibilitesMatieres, 0, sizeof(sh::TypeVisibiliteElement));
    sh::TableVisibilitesMatieres->Ident = ident;
    sh::TableVisibilitesMatieres->Visible = 0;
    return XiInserer(sh::TableVisibilitesMatieres);
  };
  ASSERT_TRUE(inserer(7));
  ASSERT_TRUE(inserer(9));
  ASSERT_TRUE(XiPremier(sh::TableVisibilitesMatieres, 1));
  EXPECT_EQ(sh::TableVisibilitesMatieres->Ident, 7u);

  SauverPositionsTables();
  ASSERT_TRUE(XiDernier(sh::TableVisibilitesMatieres, 1));
  EXPECT_EQ(sh::TableVisibilitesMatieres->Ident, 9u);
  RestaurerPositionsTables();
  EXPECT_EQ(sh::TableVisibilitesMatieres->Ident, 7u);

  // Closing the base leaves the tables empty but there (the menus ask them between two bases), and
  // the next base starts with none of the closed one's records.
  LibererToutesLesTables();
  ASSERT_NE(sh::TableVisibilitesMatieres, nullptr);
  EXPECT_EQ(XiNombre(sh::TableVisibilitesMatieres), 0);
  CreerToutesLesTables();
  InscrireToutesLesTables();
  ASSERT_TRUE(inserer(7));
  CreerToutesLesTables();
  EXPECT_EQ(XiNombre(sh::TableVisibilitesMatieres), 0);
  EXPECT_EQ(XiNombre(sh::TableVisibilitesEleves), 0);
}
