// The command-line tool: a stand-alone base read and written as a database stream, the stream read
// and written as a stand-alone base again, with the same table files at the end.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "EnvironnementDonnees.h"
#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Civilites.h"
#include "data/tables/PublicationSurInternet.h"
#include "data/tables/PublicationsParDefaut.h"
#include "foundation/NetBases.h"

namespace fs = std::filesystem;
using velcor::test::LireOctets;

namespace {

int Lancer(const std::string& arguments, const std::string& sortie) {
  // The arguments go in as they stand, so callers quote their own paths. Both output streams go to
  // one file, which the assertions print when a run fails.
  const std::string commande = std::string("'") + VELCOR_BINARY_DIR + "/tools/outil_base' " + arguments + " > '" +
                               sortie + "' 2>&1";
  return std::system(commande.c_str());
}

TEST(OutilBase, StandAloneBaseToStreamAndBack) {
  velcor::test::DossierTemporaire dossier;
  fs::create_directories(dossier.Chemin() / "b");
  // The whole general section, as the client writes it, on a grid of its own: the tool reads it whole.
  EcrireSectionGeneraleBase = EcrireGlobalesBase;
  // Geometrie is global, so the grid is kept here and put back once the base has been saved.
  const GeometrieGrille grille = Geometrie;
  Geometrie.JoursParSemaine = 6;
  Geometrie.HeuresParJour = 9;
  Geometrie.CreneauxParHeure = 3;
  // The last two sizes follow from the others and must agree with them: 9 hours of 3 slots make 27
  // a day, and 6 days of 27 make 162.
  Geometrie.CreneauxParJour = 27;
  Geometrie.PlacesParSemaine = 162;
  CreerToutesLesTables();
  InscrireToutesLesTables();
  ASSERT_TRUE(OuvrirBase(dossier / "Ecole", 1, true));
  CreerCivilitesParDefaut();
  for (int i = 0; i < 3; ++i) {
    NoticeModification notice;
    notice.NumeroTable = NumerosTables[kEmplacementEleves];
    // The notice takes its record from the table's stored buffer, so the buffer is filled before
    // each call. The letters a, b and c make the three records differ, so that a swapped or
    // repeated one shows in the file comparison.
    std::memset(DescripteurTable(notice.NumeroTable)->TamponStocke, 'a' + i, 536);
    ASSERT_TRUE(AppliquerModificationTable(notice));
  }
  ASSERT_TRUE(SauvegarderBase());
  const std::string version = "version " + std::to_string(VersionBase.Majeure) + "." +
                              std::to_string(VersionBase.Mineure) + "." + std::to_string(VersionBase.Release);
  // Everything is saved and freed before the tool starts, so the tool has just the files to work
  // from.
  LibererToutesLesTables();
  EcrireSectionGeneraleBase = nullptr;
  Geometrie = grille;
  const std::string section = LireOctets(dossier / "Ecole.SMP");

  ASSERT_EQ(Lancer("'" + (dossier / "Ecole.SMP") + "' '" + (dossier / "flux.bin") + "'", dossier / "resume1"), 0)
      << LireOctets(dossier / "resume1");
  const std::string resume = LireOctets(dossier / "resume1");
  EXPECT_NE(resume.find(version), std::string::npos) << resume;
  EXPECT_NE(resume.find("Grille : 6 jours, 27 cr\xE9neaux par jour, 3 par heure\n"), std::string::npos) << resume;
  // Four records of 6 bytes with one more place of 6 for the file's header give the 30 bytes of
  // Ecole.CIV expected further down.
  EXPECT_NE(resume.find(".CIV civilities                           6 octets        4 enregistrements"),
            std::string::npos)
      << resume;
  EXPECT_NE(resume.find(".ELE students                           536 octets        3 enregistrements"),
            std::string::npos)
      << resume;
  const std::string flux = LireOctets(dossier / "flux.bin");
  // The stream opens with 256 bytes for the name; then each block has its length on four bytes
  // before it, first the general section, then the 30 bytes of the first table.
  ASSERT_GT(flux.size(), 256u + 4 + section.size() + 4 + 30u);
  // The name starts with its length byte. The literal is cut in two because the E of Ecole would
  // otherwise be read as a digit of the \x05 escape.
  EXPECT_EQ(flux.substr(0, 6), std::string("\x05" "Ecole"));
  const auto n = static_cast<uint32_t>(section.size());
  // The length is written low byte first; the fixed zero on top holds as long as the section is
  // under 16 MB.
  const std::string taille{static_cast<char>(n), static_cast<char>(n >> 8), static_cast<char>(n >> 16), '\0'};
  EXPECT_EQ(flux.substr(256, 4 + section.size()), taille + section) << "the general section as one block";
  EXPECT_EQ(flux.substr(256 + 4 + section.size(), 4 + 30),
            std::string("\x1E\0\0\0", 4) + LireOctets(dossier / "Ecole.CIV"));

  ASSERT_EQ(Lancer("'" + (dossier / "flux.bin") + "' '" + (dossier / "b/Ecole.SMP") + "'", dossier / "resume2"), 0)
      << LireOctets(dossier / "resume2");
  // The round trip is judged on the files' bytes, one for each table slot; the .SMP section has no
  // slot in this loop and is compared after it.
  for (int32_t e = 0; e < kNombreEmplacements; ++e) {
    const std::string extension = Emplacement(e).Extension;
    EXPECT_EQ(LireOctets(dossier / ("b/Ecole" + extension)), LireOctets(dossier / ("Ecole" + extension)))
        << extension;
  }
  EXPECT_EQ(LireOctets(dossier / "b/Ecole.SMP"), LireOctets(dossier / "Ecole.SMP"));
  EXPECT_NE(Lancer("'" + (dossier / "absente.SMP") + "'", dossier / "resume3"), 0);
}

// The tree of the publication settings, under its parents, a planning password masked.
TEST(OutilBase, PrintsThePublicationTreeWithoutItsPasswords) {
  velcor::test::DossierTemporaire dossier;
  EcrireSectionGeneraleBase = EcrireGlobalesBase;
  CreerToutesLesTables();
  InscrireToutesLesTables();
  ASSERT_TRUE(OuvrirBase(dossier / "Ecole", 1, true));
  ASSERT_TRUE(CreerPublicationsParDefaut());
  // Nodes are reached one level at a time from the root, 0: Espace [0] first, then its Onglet [2].
  const uint32_t onglet = NoeudFilsPublication(NoeudFilsPublication(0, "Espace", 0), "Onglet", 2);
  ASSERT_TRUE(EcrireTextePublication("SECRET9", onglet, "MotDePasse", 0));
  ASSERT_TRUE(SauvegarderBase());
  LibererToutesLesTables();
  EcrireSectionGeneraleBase = nullptr;
  ASSERT_EQ(Lancer("--publication '" + (dossier / "Ecole.SMP") + "'", dossier / "arbre"), 0)
      << LireOctets(dossier / "arbre");
  const std::string arbre = LireOctets(dossier / "arbre");
  EXPECT_EQ(arbre.find("Param\xE8tres de publication : 888 entr\xE9" "es\n"), 0u) << arbre.substr(0, 200);
  const std::string noeud = "\n  Onglet [2] #" + std::to_string(onglet) + " noeud\n";
  // The search for the password starts from this node's line, so the same entry under an earlier
  // Onglet cannot satisfy it.
  const size_t position = arbre.find(noeud);
  ASSERT_NE(position, std::string::npos);
  EXPECT_NE(arbre.find("\n    MotDePasse #", position), std::string::npos);
  EXPECT_NE(arbre.find("texte = (masqu\xE9) | personnalis\xE9\n", position), std::string::npos);
  // The whole output is searched, not just the masked entry, so the password may not turn up on
  // another line either.
  EXPECT_EQ(arbre.find("SECRET9"), std::string::npos);
  EXPECT_NE(arbre.find("\n  EnteteHauteurFixe #"), std::string::npos) << "under PageAccueil";
}

}  // namespace
