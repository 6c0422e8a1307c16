// The pop-up selection list on a small base: subjects under letter rubrics that open and close (and
// stay open when the filters fill the list again), code order, the row counts, the teacher boxes that
// exclude each other, a room closed to the user listed but not selectable, the place beside the cell
// inside the main window, an empty kind told to the user, and the pictures of the pop-up for subjects
// and rooms. The message box is the screen, faked.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <cstring>
#include <string>
#include <vector>

#include "controls/EcrSelec.h"
#include "controls/TableSelection.h"
#include "controls/VclDialogue.h"
#include "courses/Matieres.h"
#include "data/tables/Familles.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/Ressources.h"
#include "data/tables/SousFamilles.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "tests/controls/Capture.h"
#include "tests/placement/BasePlacement.h"

namespace velcor::test {

using namespace velcor::controls;

namespace {

class SelectionPopup : public AvecBasePlacement {
 protected:
  void SetUp() override {
    AvecBasePlacement::SetUp();
    ReinitialiserConfigurationsSelection();
    TableSelection().OublierRubriquesOuvertes();
    OrzMessageDlgProc = [this](bool, const std::string& texte, const std::string&, TypeGenreMessage, TypeBoutonsMessage,
                               QWidget*, int32_t, int32_t, int32_t, bool) {
      messages.push_back(texte);
      return 1;
    };
    mode = reseau::ModeAccesCourant;
    reseau::ModeAccesCourant = reseau::ModeModification;
    ServicesFicheSelection.RectanglePrincipal = [] { return QRect(0, 0, 1000, 700); };
  }
  void TearDown() override {
    ServicesFicheSelection.RectanglePrincipal = nullptr;
    reseau::ModeAccesCourant = mode;
    LibererFicheSelection();
    OrzMessageDlgProc = nullptr;
    TableSelection().Vider();
    AvecBasePlacement::TearDown();
  }
  uint32_t Matiere(const char* libelle, const char* code) {
    *TableMatieres = TypeMatiere{};
    TableMatieres->Identifiant = ++ident * 40;
    TableMatieres->NumeroSequence = static_cast<uint32_t>(ident);
    TableMatieres->Libelle[0] = static_cast<uint8_t>(std::strlen(libelle));
    std::memcpy(TableMatieres->Libelle + 1, libelle, std::strlen(libelle));
    TableMatieres->Code[0] = static_cast<uint8_t>(std::strlen(code));
    std::memcpy(TableMatieres->Code + 1, code, std::strlen(code));
    TableMatieres->Visible = 1;
    TableMatieres->DansExtraction = 1;
    EXPECT_TRUE(XiInserer(TableMatieres));
    return XiNumeroCourant(TableMatieres);
  }
  // The subjects of the display order's rows, "#" + rubric for a header.
  std::vector<std::string> Lignes() {
    std::vector<std::string> v;
    for (int32_t n = 1; n <= NombreElementsSelection(); ++n) {
      const TypeElementSelection* e = TableSelection().Ligne(n);
      if (e->Entete) {
        v.push_back("#" + std::to_string(e->CleTri / kFacteurRubrique));
      } else {
        const auto* m = static_cast<const TypeMatiere*>(XiEnregistrement(TableMatieres, e->Element));
        v.emplace_back(reinterpret_cast<const char*>(m->Libelle + 1), m->Libelle[0]);
      }
    }
    return v;
  }
  int32_t RangEntete(int32_t rubrique) {
    for (int32_t n = 1; n <= TableSelection().Nombre(); ++n)
      if (TableSelection().Ligne(n)->Entete && TableSelection().Ligne(n)->CleTri == rubrique * kFacteurRubrique) return n;
    return 0;
  }
  std::vector<std::string> messages;
  uint8_t mode = 0;
  int32_t ident = 0;
};

}  // namespace

TEST(SelectionRubriques, LetterRubricsOfATextsFirstCharacter) {
  struct Cas {
    const char* texte;
    int32_t rubrique;
  };
  for (const Cas& c : std::vector<Cas>{{"0ab", 1}, {"7", 8}, {"9z", 10}, {"anglais", 11}, {"Zoo", 36}, {"", 0},
                                       {"-x", 0}, {"\xC9tude", 0}})
    EXPECT_EQ(RubriqueLettre(c.texte), c.rubrique) << c.texte;
  EXPECT_EQ(GenreSelectionDeRessource(5), 7);
  EXPECT_EQ(GenreSelectionDeRessource(6), 0);
  EXPECT_EQ(GenreRessourceDeSelection(7), 5);
}

TEST_F(SelectionPopup, SubjectsShowTheirRubricsWhichOpenAndStayOpenAcrossFilters) {
  Matiere("Biologie", "BIO");
  Matiere("Anglais", "ANG");
  Matiere("Botanique", "BOT");
  Matiere("Chimie", "7CH");
  CreerFicheSelection();
  TFicheSelection& f = *FicheSelection();
  f.Preparer(1, false, false, false, 0, false);
  // Only the headers at first: one per initial, in rubric order.
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"#11", "#12", "#13"}));
  EXPECT_EQ(TableSelection().NombreEntetes(), 3);
  // The header of B opens its subjects in name order; again closes them.
  ASSERT_TRUE(TableSelection().BasculerRubrique(RangEntete(12)));
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"#11", "#12", "Biologie", "Botanique", "#13"}));
  EXPECT_EQ(LibelleRubrique(RangEntete(12)), TraduireFormat("EcrSelecFormatRubriqueLettre", {std::string("B")}));
  // A filter fills the list again with B still open.
  f.CheckBoxCursus->setChecked(false);
  f.FiltreClique(f.CheckBoxCursus);
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"#11", "#12", "Biologie", "Botanique", "#13"}));
  // The extracted box keeps them for its own filling, then forgets them.
  f.CheckBoxExtrait->setChecked(true);
  f.FiltreClique(f.CheckBoxExtrait);
  EXPECT_EQ(NombreElementsSelection(), 5);
  f.Preparer(1, false, false, false, 0, false);
  EXPECT_EQ(NombreElementsSelection(), 3);
  // In code order the code "7CH" goes under the digit 7's rubric, 8.
  f.ChoisirTri(-1);
  EXPECT_EQ(ConfigurationsSelection[1].ModeTri, kTriCodeOuCapacite);
  EXPECT_NE(RangEntete(8), 0);
  ASSERT_TRUE(TableSelection().BasculerRubrique(RangEntete(8)));
  const TypeElementSelection* chimie = TableSelection().Ligne(RangEntete(8) + 1);
  ASSERT_NE(chimie, nullptr);
  EXPECT_EQ(chimie->CleTri / kFacteurRubrique, 8);
  // Type-ahead opens the rubric of what it finds.
  f.ChoisirTri(0);
  const int32_t rang = TableSelection().Chercher("bot");
  EXPECT_EQ(Lignes().at(static_cast<size_t>(rang - 1)), "Botanique");
}

// A family chosen in the sort menu: its sub-families become the rubrics, captioned with their names,
// the subjects without one under their own header first; a sub-family without a subject has none.
TEST_F(SelectionPopup, AFamilyChosenInTheSortMenuGroupsSubjectsUnderItsSubFamilies) {
  const uint32_t bio = Matiere("Biologie", "BIO");
  const uint32_t ang = Matiere("Anglais", "ANG");
  Matiere("Dessin", "DES");
  const uint32_t chi = Matiere("Chimie", "CHI");
  ASSERT_TRUE(CreerFamille(kFamilleMatieres, "Domaines"));
  const uint32_t famille = XiNumeroCourant(TableFamilles);
  std::vector<uint32_t> sousFamilles;
  for (const char* nom : {"Lettres", "Musique", "Sciences"}) {
    ASSERT_TRUE(CreerSousFamille(nom, famille));
    sousFamilles.push_back(XiNumeroCourant(TableSousFamilles));
  }
  ASSERT_TRUE(CreerRelationFamille(sousFamilles[2], bio));
  ASSERT_TRUE(CreerRelationFamille(sousFamilles[2], chi));
  ASSERT_TRUE(CreerRelationFamille(sousFamilles[0], ang));
  CreerFicheSelection();
  TFicheSelection& f = *FicheSelection();
  f.Preparer(1, false, false, false, 0, false);
  f.ChoisirTri(1);
  EXPECT_TRUE(TableSelection().RubriquesFamille());
  EXPECT_EQ(f.TexteTri(), TraduireCle("EcrSelecTriPar") + " Domaines");
  ASSERT_EQ(Lignes(), (std::vector<std::string>{"#0", "#1", "#3"})) << "no header for the empty sub-family";
  EXPECT_EQ(LibelleRubrique(1), TraduireCle("SupConstSans_rubrique2"));
  EXPECT_EQ(LibelleRubrique(2), "Lettres");
  EXPECT_EQ(LibelleRubrique(3), "Sciences");
  ASSERT_TRUE(TableSelection().BasculerRubrique(3));
  ASSERT_TRUE(TableSelection().BasculerRubrique(1));
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"#0", "Dessin", "#1", "#3", "Biologie", "Chimie"}));
  // Back to the name: letter rubrics again.
  f.ChoisirTri(0);
  EXPECT_FALSE(TableSelection().RubriquesFamille());
  EXPECT_EQ(LibelleRubrique(1), TraduireFormat("EcrSelecFormatRubriqueLettre", {std::string("A")}));
}

TEST_F(SelectionPopup, TheTwoTeacherBoxesExcludeEachOther) {
  CreerFicheSelection();
  TFicheSelection& f = *FicheSelection();
  f.Preparer(2, false, false, false, 0, false);
  f.CheckBoxIntervenant->setChecked(true);
  f.FiltreClique(f.CheckBoxIntervenant);
  EXPECT_EQ(ConfigurationsSelection[2].IntervenantsSeulement, 1);
  f.CheckBoxNonIntervenant->setChecked(true);
  f.FiltreClique(f.CheckBoxNonIntervenant);
  EXPECT_EQ(ConfigurationsSelection[2].NonIntervenantsSeulement, 1);
  EXPECT_EQ(ConfigurationsSelection[2].IntervenantsSeulement, 0);
  EXPECT_FALSE(f.CheckBoxIntervenant->isChecked());
  // The states stay for the run; a new base resets them.
  f.Preparer(2, false, false, false, 0, false);
  EXPECT_EQ(ConfigurationsSelection[2].NonIntervenantsSeulement, 1);
  ReinitialiserConfigurationsSelection();
  EXPECT_EQ(ConfigurationsSelection[2].NonIntervenantsSeulement, 0);
  EXPECT_EQ(ConfigurationsSelection[7].SiteCompatibleSeulement, 1);
  EXPECT_EQ(ConfigurationsSelection[7].CapaciteAdequateSeulement, 0);
  EXPECT_EQ(ConfigurationsSelection[3].CapaciteAdequateSeulement, 1);
}

TEST_F(SelectionPopup, ARoomClosedToTheUserIsListedButNotSelectable) {
  InsererRessource(kGenreSalle, "", 1, 560);  // the kind's blank record
  const uint32_t b12 = InsererRessource(kGenreSalle, "B12", 2, 1120);
  const uint32_t a01 = InsererRessource(kGenreSalle, "A01", 3, 1680);
  ASSERT_TRUE(XiAllerA(TableRessources, b12));
  TableRessources->Salle.Protection = 1;
  EcrireChaineCourte(TableRessources->Proprietaire, kLongueurProprietaire, "ZZZ");
  ASSERT_TRUE(XiModifier(TableRessources));
  ConfigurationsSelection[7].ExtraitsSeulement = 0;  // rooms without courses
  CreerFicheSelection();
  TFicheSelection& f = *FicheSelection();
  f.Preparer(7, false, false, false, 0, false);
  f.DefinirColonneNom(150);
  ASSERT_EQ(NombreElementsSelection(), 2);  // no headers for resources; the blank record left out
  EXPECT_EQ(TableSelection().Ligne(1)->Element, a01);
  const TypeElementSelection* fermee = TableSelection().Ligne(2);
  EXPECT_EQ(fermee->Element, b12);
  EXPECT_FALSE(fermee->Selectionnable);
  EXPECT_EQ(fermee->Proprietaire, "ZZZ");
  // Clicking it leaves Valider disabled; the open room enables it.
  int resultat = -1;
  bool valideSurFermee = true, valideSurOuverte = false;
  QTimer::singleShot(0, [&] {
    f.ListeSelection->ChangerCelluleCourante(0, 1, true, true);
    f.ListeClic();
    valideSurFermee = f.BoutonValider->isEnabled();
    Capturer(f, "selection_salles");
    f.ListeSelection->ChangerCelluleCourante(0, 0, true, true);
    f.ListeClic();
    valideSurOuverte = f.BoutonValider->isEnabled();
    f.BoutonAnnulerClick();
  });
  resultat = f.Afficher(QRect(100, 100, 80, 17), NombreElementsSelection(), nullptr, nullptr, false, false, false);
  EXPECT_EQ(resultat, mrCancel);
  EXPECT_FALSE(valideSurFermee);
  EXPECT_TRUE(valideSurOuverte);
}

TEST_F(SelectionPopup, AnEmptyKindIsToldAndAnswersZero) {
  CreerFicheSelection();
  TFicheSelection& f = *FicheSelection();
  f.Preparer(7, false, false, false, 0, false);
  EXPECT_EQ(f.Afficher(QRect(10, 10, 50, 17), 0, nullptr, nullptr, false, false, false), 0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], TraduireCle("EcrSelecPasElementCorrespondantSelection"));
  EXPECT_FALSE(f.isVisible());
}

TEST(SelectionPlace, BesideTheCellInsideTheMainWindow) {
  struct Cas {
    int gauche, haut, droite, largeur, hauteur;
    int attenduGauche, attenduHaut;
  };
  // Main window at (0, 0), 1000 × 700.
  for (const Cas& c : std::vector<Cas>{
           {100, 100, 180, 200, 300, 180, 88},   // to the right of the cell, 12 pixels higher
           {850, 100, 950, 200, 300, 650, 88},   // near the right edge: to the left of the cell
           {100, 600, 180, 200, 300, 180, 233},  // would pass the bottom: a third of the way down
           {-40, 5, -10, 200, 300, 50, 0},       // left of the window: 50 pixels in
       }) {
    const TPlaceSelection p = PlacerFicheSelection(c.gauche, c.haut, c.droite, c.largeur, c.hauteur, 0, 0, 1000, 700);
    EXPECT_EQ(p.Gauche, c.attenduGauche) << c.gauche;
    EXPECT_EQ(p.Haut, c.attenduHaut) << c.gauche;
  }
  // Heights: the rows wanted (at least 8), two thirds of the main window, or what is left below.
  EXPECT_EQ(HauteurPlacementSelection(100, 3, 17, 50, 0, 700, 150), 100 + 8 * 18);
  EXPECT_EQ(HauteurPlacementSelection(100, 40, 17, 50, 0, 700, 150), 466);
  EXPECT_EQ(HauteurPlacementSelection(100, 40, 17, 400, 0, 700, 150), 290);
  EXPECT_EQ(HauteurPlacementSelection(100, 40, 17, 600, 0, 700, 150), 150);
}

TEST_F(SelectionPopup, TheSubjectsPopUpOpensToTheLeftNearTheRightEdge) {
  Matiere("Anglais", "ANG");
  Matiere("Allemand", "ALL");
  CreerFicheSelection();
  TFicheSelection& f = *FicheSelection();
  f.Preparer(1, false, false, false, 0, false);
  f.OuvrirRubriqueUnique();
  EXPECT_EQ(NombreElementsSelection(), 3);
  f.DefinirColonneNom(160);
  f.setWindowTitle(QStringLiteral("Matières"));
  QRect place;
  QTimer::singleShot(0, [&] {
    place = f.frameGeometry();
    Capturer(f, "selection_matieres");
    f.Desactiver(true);
  });
  f.Afficher(QRect(900, 200, 60, 17), NombreElementsSelection(), nullptr, nullptr, false, false, false);
  EXPECT_LT(place.right(), 900);
  EXPECT_GE(place.left(), 0);
  // Losing the focus with Ctrl held lets the next refresh show it again.
  EXPECT_TRUE(f.CtrlALaPerteDeFocus());
}

}  // namespace velcor::test
