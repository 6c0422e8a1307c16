// The membership check-box list over a small base: three selected students, two classes with a
// partition of two TD parts and an option, a third class nobody is in. The marks (all, some,
// none), the clicks, the removals and additions the validation sends, the partial assignment,
// and the family sort's headings.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>
#include <vector>

#include "controls/VclDialogue.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Calendriers.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Eleves.h"
#include "data/tables/Familles.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "data/tables/SousFamilles.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "screens/students/AppartenancesEleves.h"
#include "screens/students/FicheSelectionAvecCocheEtDeploie.h"
#include "screens/students/SelectionAvecCocheEtDeploie.h"
#include "data/tables/TextesRessources.h"
#include "tests/controls/Capture.h"
#include "tests/data/DroitsTousAccordes.h"

namespace velcor::ecrans {
namespace {

class SelectionAvecCoche : public ::testing::Test {
 protected:
  void SetUp() override {
    liaison_ = Liaison;
    services_ = ServicesRessources;
    eleves_ = ServicesEleves;
    Liaison = {};
    Liaison.MarquerBaseModifiee = [] {};
    test::AccorderDroitsDonnees();
    test::CoursSansObstacle();
    ServicesRessources.GestionParEleves = [] { return true; };
    reseau::ModeAccesCourant = reseau::ModeModification;
    controls::OrzMessageDlgProc = [this](bool, const std::string& texte, const std::string& titre, uint8_t, uint8_t,
                                         QWidget*, int32_t, int32_t, int32_t, bool) {
      messages.push_back(texte + "|" + titre);
      return 1;
    };
    TSelectionAvecCocheEtDeploie::ModeTri = kTriAffectation;
    VersionBaseCourante();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    ASSERT_TRUE(CreerCalendriersParDefaut());
    ASSERT_TRUE(CreerRessourcesParDefaut());
    a = Ressource(kGenreClasse, "6A");
    b = Ressource(kGenreClasse, "6B");
    c = Ressource(kGenreClasse, "6C");
    ASSERT_TRUE(CreerPartition("TD", a));
    g1 = Ressource(kGenreTD, "G1", XiNumeroCourant(TablePartitions));
    g2 = Ressource(kGenreTD, "G2", XiNumeroCourant(TablePartitions));
    latin = Ressource(kGenreOption, "Latin", PartitionOptionsDeClasse(a));
    grec = Ressource(kGenreOption, "Grec", PartitionOptionsDeClasse(b));
    for (const char* nom : {"ALAIN", "BRUNO", "CLARA"}) {
      ASSERT_TRUE(CreerEleve(nom, "x", 0));
      eleves.push_back(XiNumeroCourant(TableEleves));
    }
    // 6A: ALAIN and BRUNO (ALAIN in G1 and Latin); 6B: all three, in Grec; 6C: nobody.
    for (uint32_t e : {eleves[0], eleves[1]}) ASSERT_TRUE(AjouterEleveARessourceUnique(e, a));
    for (uint32_t e : eleves) ASSERT_TRUE(AjouterEleveARessourceUnique(e, b));
    ASSERT_TRUE(AjouterEleveARessourceUnique(eleves[0], g1));
    ASSERT_TRUE(AjouterEleveARessourceUnique(eleves[0], latin));
    for (uint32_t e : eleves) ASSERT_TRUE(AjouterEleveARessourceUnique(e, grec));
  }
  void TearDown() override {
    ExecuterFicheSelectionAvecCoche = nullptr;
    controls::OrzMessageDlgProc = nullptr;
    LibererToutesLesTables();
    Liaison = liaison_;
    ServicesRessources = services_;
    ServicesEleves = eleves_;
  }
  static uint32_t Ressource(TypeGenreRessource genre, const std::string& nom, uint32_t partition = 0) {
    return CreerRessource(genre, "", nom, "", partition, true) ? XiNumeroCourant(TableRessources) : 0;
  }
  // The row of an element (class or part), or nil.
  static const LigneSelectionCoche* Ligne(const TSelectionAvecCocheEtDeploie& s, uint32_t element) {
    for (const LigneSelectionCoche& l : s.Lignes())
      if (!l.EstRubrique() && (l.Partie == element || (l.Partie == 0 && l.Classe == element))) return &l;
    return nullptr;
  }
  // The displayed rank of an element's row; 0 when it is not displayed.
  static int32_t Rang(const TSelectionAvecCocheEtDeploie& s, uint32_t element) {
    for (int32_t n = 1; n <= s.NombreLignesAffichees(); ++n) {
      const LigneSelectionCoche* l = s.LigneAffichee(n);
      if (!l->EstRubrique() && (l->Partie == element || (l->Partie == 0 && l->Classe == element))) return n;
    }
    return 0;
  }
  static char Marque(const LigneSelectionCoche* l) { return l->Tous ? 'T' : l->Certains ? 'C' : '-'; }
  void Construire(TSelectionAvecCocheEtDeploie& s) {
    s.ConstruireLignesSelection(eleves);
    s.TrierSelection(TSelectionAvecCocheEtDeploie::ModeTri);
    s.DeployerClassesAffectees();
  }

  LiaisonServeur liaison_;
  ServicesRessourcesType services_;
  ServicesElevesType eleves_;
  uint32_t a = 0, b = 0, c = 0, g1 = 0, g2 = 0, latin = 0, grec = 0;
  std::vector<uint32_t> eleves;
  std::vector<std::string> messages;
};

TEST_F(SelectionAvecCoche, MarksSayWhetherAllSomeOrNoneOfTheThreeStudentsBelong) {
  TSelectionAvecCocheEtDeploie s;
  Construire(s);
  const struct {
    uint32_t* element;
    int32_t nombre;
    char marque;
  } attendus[] = {{&a, 2, 'C'}, {&b, 3, 'T'}, {&c, 0, '-'}, {&g1, 1, 'C'}, {&g2, 0, '-'}, {&latin, 1, 'C'}, {&grec, 3, 'T'}};
  for (const auto& x : attendus) {
    const LigneSelectionCoche* l = Ligne(s, *x.element);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Nombre, x.nombre) << NomRessource(*x.element);
    EXPECT_EQ(Marque(l), x.marque) << NomRessource(*x.element);
  }
  // The assignment sort puts the classes holding a selected student first; the parts of 6A and 6B
  // are expanded, 6C has nothing to expand.
  EXPECT_LT(Rang(s, a), Rang(s, c));
  EXPECT_LT(Rang(s, b), Rang(s, c));
  EXPECT_GT(Rang(s, g1), Rang(s, a));
  EXPECT_GT(Rang(s, latin), Rang(s, g2)) << "parts before options";
  EXPECT_TRUE(s.ClasseDeployable(a));
  EXPECT_FALSE(s.ClasseDeployable(b)) << "one option only: no +";

  // The grey mark: a click clears it, a second sets all.
  int changements = 0;
  s.ApresChangement = [&] { ++changements; };
  ASSERT_TRUE(s.Cliquer(Rang(s, a), 1));
  EXPECT_EQ(Marque(Ligne(s, a)), '-');
  ASSERT_TRUE(s.Cliquer(Rang(s, a), 1));
  EXPECT_EQ(Marque(Ligne(s, a)), 'T');
  EXPECT_EQ(changements, 2);
  // A click on a class's name folds its parts.
  const int32_t avant = s.NombreLignesAffichees();
  EXPECT_FALSE(s.Cliquer(Rang(s, a), 2));
  EXPECT_EQ(s.NombreLignesAffichees(), avant - 3);
  EXPECT_EQ(Rang(s, g1), 0);
}

TEST_F(SelectionAvecCoche, UncheckingAClassClearsItsPartsAndValidationTakesTheStudentsOutOfAll) {
  TSelectionAvecCocheEtDeploie s;
  Construire(s);
  ASSERT_TRUE(s.Cliquer(Rang(s, a), 1));  // some -> none
  for (uint32_t p : {g1, latin}) {
    EXPECT_EQ(Marque(Ligne(s, p)), '-');
    EXPECT_TRUE(Ligne(s, p)->Change);
  }
  EXPECT_FALSE(Ligne(s, g2)->Change) << "a part nobody had stays unchanged";
  EXPECT_EQ(s.AppliquerAffectations(), 0);
  for (uint32_t e : eleves) {
    EXPECT_FALSE(EstEleveDeLaClasse(e, a));
    EXPECT_FALSE(EstEleveDeLaPartie(e, g1));
    EXPECT_FALSE(EstEleveDeLaPartie(e, latin));
    EXPECT_TRUE(EstEleveDeLaClasse(e, b)) << "the other class is untouched";
  }
}

TEST_F(SelectionAvecCoche, CancellingSendsNothingAndAdditionsReportAPartialAssignment) {
  // Fermer after changes: nothing applied.
  {
    TFicheSelectionAvecCocheEtDeploie fiche(eleves);
    ExecuterFicheSelectionAvecCoche = [&](TFicheSelectionAvecCocheEtDeploie& f) {
      f.ListePartieDiplomeClick(1, Rang(f.Logique, c));
      f.BoutonAnnuler->click();
      return f.result();
    };
    EXPECT_EQ(fiche.Executer(1), controls::mrCancel);
    for (uint32_t e : eleves) EXPECT_FALSE(EstEleveDeLaClasse(e, c));
  }
  // All three into G2, where ALAIN may not go (he has G1 of the same partition): the two others
  // join and one message says the assignment was partial.
  TFicheSelectionAvecCocheEtDeploie fiche(eleves);
  ExecuterFicheSelectionAvecCoche = [&](TFicheSelectionAvecCocheEtDeploie& f) {
    f.ListePartieDiplomeClick(1, Rang(f.Logique, g2));
    EXPECT_EQ(Marque(Ligne(f.Logique, g2)), 'T');
    f.BoutonValiderClick();
    return f.result();
  };
  EXPECT_EQ(fiche.Executer(1), controls::mrOk);
  EXPECT_FALSE(EstEleveDeLaPartie(eleves[0], g2));
  EXPECT_TRUE(EstEleveDeLaPartie(eleves[1], g2));
  EXPECT_TRUE(EstEleveDeLaPartie(eleves[2], g2));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], TraduireCle("FicheSelectionAvecCocheEtDeploieProblemeAffectations") + "|" +
                             TraduireCle("FicheSelectionAvecCocheEtDeploieAffectationPartielle"));
  EXPECT_FALSE(TraduireCle("FicheSelectionAvecCocheEtDeploieProblemeAffectations").empty());
}

TEST_F(SelectionAvecCoche, AFamilySortGroupsTheClassesUnderTheirSubFamilies) {
  ASSERT_TRUE(CreerFamille(kFamilleClasses, "Niveau"));
  const uint32_t niveau = XiNumeroCourant(TableFamilles);
  ASSERT_TRUE(CreerSousFamille("Sixiemes", niveau));
  const uint32_t sixiemes = XiNumeroCourant(TableSousFamilles);
  ASSERT_TRUE(CreerRelationFamille(sixiemes, a));
  ASSERT_TRUE(CreerRelationFamille(sixiemes, b));
  TSelectionAvecCocheEtDeploie s;
  Construire(s);
  s.TrierSelection(static_cast<int32_t>(niveau));
  EXPECT_EQ(TSelectionAvecCocheEtDeploie::LibelleTri(TSelectionAvecCocheEtDeploie::ModeTri), "Niveau");
  // "No heading" (6C among the classes without one) first, then "Sixiemes" with 6A and 6B.
  int32_t sans = 0, rangSixiemes = 0;
  for (int32_t n = 1; n <= s.NombreLignesAffichees(); ++n) {
    const LigneSelectionCoche* l = s.LigneAffichee(n);
    if (l->EstRubrique() && l->Rubrique == 0) sans = n;
    if (l->EstRubrique() && l->Rubrique == static_cast<int32_t>(sixiemes)) rangSixiemes = n;
  }
  ASSERT_EQ(sans, 1);
  ASSERT_GT(rangSixiemes, 0);
  EXPECT_LT(sans, Rang(s, c));
  EXPECT_LT(Rang(s, c), rangSixiemes);
  EXPECT_LT(rangSixiemes, Rang(s, a));
  EXPECT_LT(rangSixiemes, Rang(s, b));
  // Clicking the heading folds its classes with their parts; again shows the classes only.
  s.Cliquer(rangSixiemes, 2);
  EXPECT_EQ(Rang(s, a), 0);
  EXPECT_EQ(Rang(s, g1), 0);
  EXPECT_EQ(s.NombreLignesAffichees(), rangSixiemes) << "the heading is the last row left";
  s.Cliquer(rangSixiemes, 2);
  EXPECT_NE(Rang(s, a), 0);
  EXPECT_NE(Rang(s, b), 0);
  EXPECT_EQ(Rang(s, g1), 0);
  // Back to a sort by name: no heading shown.
  s.TrierSelection(kTriNom);
  for (int32_t n = 1; n <= s.NombreLignesAffichees(); ++n) EXPECT_FALSE(s.LigneAffichee(n)->EstRubrique());
}

TEST_F(SelectionAvecCoche, TheWindowShowsTheMarksAndTheExpandedClasses) {
  TFicheSelectionAvecCocheEtDeploie fiche(eleves);
  ExecuterFicheSelectionAvecCoche = [&](TFicheSelectionAvecCocheEtDeploie& f) {
    f.show();
    QApplication::processEvents();
    EXPECT_TRUE(f.ImageTri->isVisible()) << "the assignment sort shows its check";
    EXPECT_EQ(f.ListePartieDiplome->RowCount(), 1 + f.Logique.NombreLignesAffichees());
    Capturer(f, "selection_avec_coche");
    f.ChoisirTri(kTriNom);
    EXPECT_FALSE(f.ImageTri->isVisible());
    return controls::mrCancel;
  };
  fiche.Executer(1);
}

}  // namespace
}  // namespace velcor::ecrans
