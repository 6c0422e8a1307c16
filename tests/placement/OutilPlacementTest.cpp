// The placement tool evaluates one course of a stand-alone base and prints its refused places with
// their reasons.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "BasePlacement.h"
#include "courses/Cours.h"
#include "courses/RelationsCours.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Ressources.h"
#include "data/base/GlobalesBase.h"
#include "foundation/NetBases.h"
#include "foundation/Xi.h"

namespace fs = std::filesystem;

namespace velcor::test {

class OutilPlacement : public AvecBasePlacement {};

TEST_F(OutilPlacement, PrintsPlaceValuesAndTheReasonsOfRefusedPlaces) {
  const fs::path dossier = fs::temp_directory_path() / ("velcor_outil_placement_" + std::to_string(::getpid()));
  fs::remove_all(dossier);
  fs::create_directories(dossier);
  // Written as the client writes a base, general section and grid (5 days x 10 slots) included.
  EcrireSectionGeneraleBase = EcrireGlobalesBase;
  ASSERT_TRUE(OuvrirBase((dossier / "Ecole").string(), 1, true));
  const uint32_t prof = InsererRessource(kGenreEnseignant, "P", 1, 560);
  auto cours = [&](int32_t ident, uint8_t etat, uint32_t place) {
    TypeCours c{};
    c.Identifiant = ident;
    c.Genre = kGenreCoursSimple;
    c.Etat = etat;
    c.Place = place;
    c.Duree = 2;
    c.SemainesPlacees = c.DomaineSemaines = S("[1..2]");
    c.NombreSemaines = 2;
    *TableCours = c;
    ASSERT_TRUE(XiInserer(TableCours));
    TypeRelationCours l{};
    l.Identifiant = ident / 102 * 16;
    l.Cours = XiNumeroCourant(TableCours);
    l.Ressource = prof;
    l.Semaines = c.DomaineSemaines;
    *TableRelationsCours = l;
    ASSERT_TRUE(XiInserer(TableRelationsCours));
  };
  cours(102, kEtatPlace, 3);
  cours(204, kEtatAPlacer, 0);
  for (int32_t table : {NumeroTableCours(), NumeroTableRelationsCours(), NumeroTableRessources()})
    NotifierModificationTable(1, table, 0);
  ASSERT_TRUE(SauvegarderBase());

  const std::string sortie = (dossier / "sortie").string();
  const std::string commande = std::string("'") + VELCOR_BINARY_DIR + "/tools/outil_placement' '" +
                               (dossier / "Ecole.SMP").string() + "' 204 > '" + sortie + "' 2>&1";
  ASSERT_EQ(std::system(commande.c_str()), 0);
  std::ifstream flux(sortie, std::ios::binary);
  const std::string texte((std::istreambuf_iterator<char>(flux)), {});
  // The course at slot 3 (2 slots) refuses the starts 2 to 4; a start at the last slot runs past the day.
  const size_t place2 = texte.find("place   2 (jour 0, cr\xE9neau  2)");
  ASSERT_NE(place2, std::string::npos) << texte;
  EXPECT_NE(texte.find("    MD_Occupation                  [1..2]", place2), std::string::npos) << texte;
  EXPECT_NE(texte.find("    MD_FinDeJournee                [1..2]"), std::string::npos) << texte;
  // Right before the course the hole is smaller: the gap cost makes slot 1 the best.
  EXPECT_NE(texte.find("Meilleure place 1, semaines [1..2], valeur -4"), std::string::npos) << texte;
  const std::string usage = std::string("'") + VELCOR_BINARY_DIR + "/tools/outil_placement' > /dev/null 2>&1";
  EXPECT_NE(std::system(usage.c_str()), 0);
  EcrireSectionGeneraleBase = nullptr;
  fs::remove_all(dossier);
}

}  // namespace velcor::test
