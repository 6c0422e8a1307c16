// The current list's operations on a small base in the program as main wires it: the overlap of a
// resource's placed courses, the largest number of links, and the class list's selection of the
// current resource and its restoring.
#include <gtest/gtest.h>

#include <QWidget>
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "courses/Cours.h"
#include "courses/ExtractionRessources.h"
#include "courses/RelationsCours.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "screens/resources/ListeRessources.h"
#include "shell/EntreesEtatMenus.h"
#include "shell/ListeCourante.h"
#include "shell/ModesAffichage.h"

namespace velcor::shell {
namespace {

TypeDomaineHebdomadaire S(const char* texte) { return TMethodesDomaine::DepuisTexte(texte); }

bool InsererStocke(int32_t emplacement, const std::string& stocke, int32_t ident) {
  DescripteurTablePersistante* d = DescripteurTable(NumerosTables[emplacement]);
  if (d == nullptr) return false;
  std::memset(d->TamponStocke, 0, static_cast<size_t>(d->TailleStockee));
  std::memcpy(d->TamponStocke, stocke.data(), std::min(stocke.size(), static_cast<size_t>(d->TailleStockee)));
  if (!d->StockeVersMemoire(d->TamponStocke, *d->VariableTable, ident, kOperationInsertion)) return false;
  return XiInserer(*d->VariableTable);
}

// A stored resource: name (short text at 81), order (176), kind (180), room count (184).
std::string Ressource(uint8_t genre, const std::string& nom, uint32_t ordre, int32_t salles = 0) {
  std::string r(560, '\0');
  r[81] = static_cast<char>(nom.size());
  r.replace(82, nom.size(), nom);
  std::memcpy(&r[176], &ordre, 4);
  r[180] = static_cast<char>(genre);
  std::memcpy(&r[184], &salles, 4);
  return r;
}

// Records: teacher PROF 1, room B12 2 (standing for 3 rooms), the classes' blank resource 3 (never listed),
// classes 6A 4 and 6B 5, the TD part 6A-1 6 of 6A.
class ListeCouranteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The program's channel, given back at the end so that the program stays wired for the
    // other tests of this program.
    programme_.emplace(Liaison);
    Liaison = {};
    Liaison.MarquerBaseModifiee = [] {};
    VersionBaseCourante();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    ASSERT_TRUE(InsererStocke(kEmplacementRessources, Ressource(kGenreEnseignant, "PROF", 1), 560));
    ASSERT_TRUE(InsererStocke(kEmplacementRessources, Ressource(kGenreSalle, "B12", 2, 3), 1120));
    ASSERT_TRUE(InsererStocke(kEmplacementRessources, Ressource(kGenreClasse, "", 3), 1680));
    ASSERT_TRUE(InsererStocke(kEmplacementRessources, Ressource(kGenreClasse, "6A", 4), 2240));
    ASSERT_TRUE(InsererStocke(kEmplacementRessources, Ressource(kGenreClasse, "6B", 5), 2800));
    ASSERT_TRUE(InsererStocke(kEmplacementRessources, Ressource(kGenreTD, "6A-1", 6), 3360));
    for (uint32_t r = 1; r <= 6; ++r) ASSERT_TRUE(CreerRelationRessources(r, r));
    ASSERT_TRUE(CreerRelationRessources(4, 6));
  }
  void TearDown() override {
    QuitterGenreDonnees();
    ZoneDonnees.DrapeauxListes[kGenreClasse] = false;
    AffichageRessourcesLiees[kGenreClasse] = 0;
    Liaison = {};
    if (programme_) Liaison = *programme_;
    programme_.reset();
    LibererToutesLesTables();
    VersionBaseCourante();
  }
  // A copy: its hooks carry the functions, outside the catalogue.
  std::optional<LiaisonServeur> programme_;
  // A course of `genre` in `etat`, placed at `place` for `duree` slots on the weeks, linked to the
  // resources on those weeks.
  uint32_t Cours(int32_t ident, const char* semaines, uint32_t place, uint32_t duree,
                 std::initializer_list<uint32_t> ressources, uint8_t genre = kGenreCoursSimple,
                 uint8_t etat = kEtatPlace) {
    EXPECT_TRUE(InsererStocke(kEmplacementCours, std::string(102, '\0'), ident));
    TableCours->Genre = genre;
    TableCours->Etat = etat;
    TableCours->SemainesPlacees = S(semaines);
    TableCours->DomaineSemaines = S(semaines);
    TableCours->Place = place;
    TableCours->Duree = duree;
    XiModifier(TableCours);
    const uint32_t c = XiNumeroCourant(TableCours);
    for (uint32_t r : ressources) EXPECT_TRUE(AjouterRessourceAuCours(c, r, S(semaines)));
    return c;
  }
};

TEST_F(ListeCouranteTest, TwoPlacedCoursesOverlapWhenTheyShareASlotInAWeek) {
  struct Cas {
    const char* nom;
    const char* semaines2;
    uint32_t place2;
    uint8_t genre2, etat2;
    bool chevauchement;
  };
  // The first course holds slots 3 and 4 on weeks 1 to 4.
  for (const Cas& c : {Cas{"same slot and weeks", "[1..4]", 4, kGenreCoursSimple, kEtatPlace, true},
                       Cas{"locked, one week shared", "[4..8]", 3, kGenreCoursSimple, kEtatVerrouille, true},
                       Cas{"disjoint weeks", "[5..8]", 3, kGenreCoursSimple, kEtatPlace, false},
                       Cas{"next slot", "[1..4]", 5, kGenreCoursSimple, kEtatPlace, false},
                       Cas{"a split course's parent", "[1..4]", 3, kGenreCoursEntier, kEtatPlace, false},
                       Cas{"not placed", "[1..4]", 3, kGenreCoursSimple, kEtatAPlacer, false}}) {
    TearDown();
    SetUp();
    Cours(1, "[1..4]", 3, 2, {1});
    Cours(2, c.semaines2, c.place2, 1, {1}, c.genre2, c.etat2);
    ASSERT_TRUE(XiAllerA(TableRessources, 1));
    EXPECT_EQ(ExisteChevauchementRessourceCourante(), c.chevauchement) << c.nom;
  }
}

TEST_F(ListeCouranteTest, ACourseLinkedTwiceToTheResourceDoesNotOverlapItself) {
  const uint32_t c = Cours(1, "[1..4]", 3, 2, {2});
  ASSERT_TRUE(AjouterRessourceAuCours(c, 2, S("[1..2]")));
  ASSERT_TRUE(XiAllerA(TableRessources, 2));
  EXPECT_FALSE(ExisteChevauchementRessourceCourante());
}

TEST_F(ListeCouranteTest, TheLargestNumberOfLinksOfOneCourseToTheRoomInOneWeek) {
  ASSERT_TRUE(XiAllerA(TableRessources, 2));
  EXPECT_EQ(NombreMaxLiensRessourceCourante(), 0);  // no course
  Cours(1, "[1..4]", 3, 1, {2});
  const uint32_t deux = Cours(2, "[1..8]", 5, 1, {2, 1});
  ASSERT_TRUE(AjouterRessourceAuCours(deux, 2, S("[6..7]")));
  ASSERT_TRUE(AjouterRessourceAuCours(deux, 2, S("[7]")));
  ASSERT_TRUE(XiAllerA(TableRessources, 2));
  EXPECT_EQ(NombreMaxLiensRessourceCourante(), 3);  // week 7 of course 2
}

class ListeClassesTest : public ListeCouranteTest {
 protected:
  void SetUp() override {
    ListeCouranteTest::SetUp();
    // A base's blank class has no row of its own: its creation makes it no relation.
    ASSERT_TRUE(ChercherRelationRessources(3, 3));
    XiSupprimer(TableRelationsRessources);
    ZoneDonnees.GenreRessourceListe = kGenreEnseignant;
    ChangerGenreDonnees(kGenreDiplomes, &panneau, CreateurListe(kGenreDiplomes));
    ASSERT_NE(ecrans::ListeRessourcesOuverte(kGenreClasse), nullptr);  // the program's wiring gave the class list
  }
  void TearDown() override {
    QuitterGenreDonnees();
    ListeCouranteTest::TearDown();
  }
  // The classes of the class list's selected rows (each row a class's relation).
  static std::vector<uint32_t> ClassesSelectionnees() {
    std::vector<uint32_t> classes;
    for (uint32_t r : ecrans::ListeRessourcesOuverte(kGenreClasse)->RelationsSelectionnees())
      if (XiAllerA(TableRelationsRessources, r)) classes.push_back(TableRelationsRessources->Seconde);
    return classes;
  }
  QWidget panneau;
};

TEST_F(ListeClassesTest, TheCurrentClassIsSelectedAndItsSelectionRestoredAfterARebuild) {
  ASSERT_TRUE(XiAllerA(TableRessources, 5));
  ChoisirListeRessourceCourante(true);
  EXPECT_EQ(ZoneDonnees.GenreRessourceListe, kGenreClasse);
  EXPECT_EQ(ClassesSelectionnees(), std::vector<uint32_t>{5});
  EXPECT_EQ(ZoneDonnees.Emplacements[kGenreDiplomes].ElementCourant, 5u);
  // The sets name the class's row, its relation with itself.
  ASSERT_TRUE(ChercherRelationPropre(5));
  const uint32_t relation = XiNumeroCourant(TableRelationsRessources);
  const EnsembleCardinaux& restaurer = ZoneDonnees.Emplacements[kGenreDiplomes].SelectionARestaurer;
  ASSERT_EQ(restaurer.Nombre, 1);
  EXPECT_EQ(restaurer.Valeurs[0], relation);

  // The rows lose their selection (as a rebuild does), the slot keeps what to restore.
  ecrans::ListeRessourcesOuverte(kGenreClasse)->Liste->ViderSelection();
  ASSERT_TRUE(ClassesSelectionnees().empty());
  RestaurerSelectionListeCourante();
  EXPECT_EQ(ClassesSelectionnees(), std::vector<uint32_t>{5});

  // The menus' "everything selected" input follows the list, as the program wires it.
  EXPECT_FALSE(EntreesMenusCrochets.ToutSelectionne());
  ToutSelectionnerListeCourante();
  EXPECT_TRUE(EntreesMenusCrochets.ToutSelectionne());
  std::vector<uint32_t> toutes = ClassesSelectionnees();
  std::sort(toutes.begin(), toutes.end());
  EXPECT_EQ(toutes, (std::vector<uint32_t>{4, 5}));
}

TEST_F(ListeClassesTest, APartWithoutItsRowSelectsItsClassAndShowsTheComponents) {
  ZoneDonnees.GenreRessourceListe = kGenreClasse;
  ZoneDonnees.DrapeauxListes[kGenreClasse] = false;  // the components folded
  // The part belongs to 6A through the class's partition.
  ASSERT_TRUE(CreerPartition("", 4));
  ASSERT_TRUE(XiAllerA(TableRessources, 6));
  TableRessources->NumeroPartition = static_cast<uint32_t>(TablePartitions->Numero);
  XiModifier(TableRessources);
  ASSERT_EQ(ClasseDeLaRessourceDe(6), 4u);
  const auto lignes = [] {
    const auto* liste = ecrans::ListeRessourcesOuverte(kGenreClasse)->Liste->Liste;
    return liste->RowCount() - liste->FixedRows();
  };
  ASSERT_EQ(lignes(), 2);  // 6A and 6B
  SelectionnerRessourceCouranteDansListe(true);
  // The components are shown now: the part has its row under its class, whose row is selected.
  EXPECT_TRUE(ZoneDonnees.DrapeauxListes[kGenreClasse]);
  EXPECT_EQ(lignes(), 3);
  EXPECT_EQ(ClassesSelectionnees(), std::vector<uint32_t>{4});
}

}  // namespace
}  // namespace velcor::shell
