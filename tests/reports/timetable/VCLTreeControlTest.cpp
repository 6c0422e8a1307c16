// The tree of check boxes and radio buttons driven by simulated clicks: the group rule of genre 0,
// independent boxes, radio buttons, greyed descendants that keep their state, clicks on greyed
// nodes, lookups by key; a screenshot under build/screens/.
#include "reports/timetable/VCLTreeControl.h"

#include <QTest>
#include <gtest/gtest.h>

namespace velcor::rapports {
namespace {

class Arbre : public ::testing::Test {
 protected:
  Arbre() {
    arbre_.resize(260, 260);
    arbre_.OnMouseUp = [this](TVCLTreeControl*, Qt::MouseButton, QPoint) { ++relachements_; };
    racine_ = arbre_.AjouterNoeud(nullptr, 1, true, "Mati\xE8re", 0);
    groupe_[0] = arbre_.AjouterNoeud(racine_, 0, false, "Code", 1);
    groupe_[1] = arbre_.AjouterNoeud(racine_, 0, true, "Libell\xE9", 2);
    groupe_[2] = arbre_.AjouterNoeud(racine_, 0, false, "Libell\xE9 long", 3);
    autres_ = arbre_.AjouterNoeud(nullptr, 1, false, "Autres", 4);
    radio_[0] = arbre_.AjouterNoeud(autres_, 2, true, "Tous", 5);
    radio_[1] = arbre_.AjouterNoeud(autres_, 2, false, "Sauf moi", 6);
    seul_ = arbre_.AjouterNoeud(radio_[1], 0, true, "Seul", 7);
    arbre_.show();
  }
  void Cliquer(TNoeudArbre* n) {
    QTest::mouseClick(arbre_.viewport(), Qt::LeftButton, {}, arbre_.visualItemRect(n).center());
  }
  std::vector<bool> Groupe() const { return {groupe_[0]->Donnees.Coche, groupe_[1]->Donnees.Coche, groupe_[2]->Donnees.Coche}; }

  TVCLTreeControl arbre_;
  TNoeudArbre *racine_, *groupe_[3], *autres_, *radio_[2], *seul_;
  int relachements_ = 0;
};

TEST_F(Arbre, RegleDuGroupeQuiGardeUneCaseCochee) {
  // Clicking the only checked box of the group checks the first other one.
  Cliquer(groupe_[1]);
  EXPECT_EQ(Groupe(), (std::vector<bool>{true, false, false}));
  // Clicking an unchecked one adds it; then one of two checked may go.
  Cliquer(groupe_[2]);
  EXPECT_EQ(Groupe(), (std::vector<bool>{true, false, true}));
  Cliquer(groupe_[0]);
  EXPECT_EQ(Groupe(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(relachements_, 3);
  // The only child of its parent cannot be unchecked (the radio button's branch is active first).
  Cliquer(autres_);
  Cliquer(radio_[1]);
  ASSERT_TRUE(seul_->Donnees.Actif);
  Cliquer(seul_);
  EXPECT_TRUE(seul_->Donnees.Coche);
  EXPECT_EQ(TVCLTreeControl::NumeroImage(groupe_[0]->Donnees), 4);
  EXPECT_EQ(TVCLTreeControl::NumeroImage(groupe_[2]->Donnees), 5);
}

TEST_F(Arbre, RacineDecocheeGriseSesDescendants) {
  // "Autres" unchecked: its radio buttons are greyed from the start, their states kept.
  EXPECT_FALSE(radio_[0]->Donnees.Actif);
  EXPECT_EQ(TVCLTreeControl::NumeroImage(radio_[0]->Donnees), 3);  // on, greyed
  EXPECT_EQ(TVCLTreeControl::NumeroImage(radio_[1]->Donnees), 2);
  // A click on a greyed node changes nothing, but the dialog's handler still runs.
  Cliquer(radio_[1]);
  EXPECT_FALSE(radio_[1]->Donnees.Coche);
  EXPECT_EQ(relachements_, 1);
  Cliquer(autres_);
  EXPECT_TRUE(radio_[0]->Donnees.Actif);
  EXPECT_TRUE(radio_[0]->Donnees.Coche);
  // Radio buttons: one of the siblings; the child of the unchecked one is greyed.
  Cliquer(radio_[1]);
  EXPECT_FALSE(radio_[0]->Donnees.Coche);
  EXPECT_TRUE(radio_[1]->Donnees.Coche);
  EXPECT_TRUE(seul_->Donnees.Actif);
  Cliquer(radio_[0]);
  EXPECT_FALSE(seul_->Donnees.Actif);
  EXPECT_TRUE(seul_->Donnees.Coche);
  // Unchecking the root greys the whole branch, grandchildren included.
  Cliquer(racine_);
  EXPECT_FALSE(arbre_.EstActif(1));
  EXPECT_TRUE(arbre_.EstCoche(2));
  arbre_.grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/arbre-cases-radios.png"));
}

TEST_F(Arbre, CocherParCle) {
  EXPECT_FALSE(arbre_.EstCoche(99));
  EXPECT_FALSE(arbre_.EstActif(99));
  arbre_.Cocher(99, true);  // nothing
  arbre_.Cocher(4, true);
  EXPECT_TRUE(arbre_.EstActif(5));
  // Through Cocher a radio button is only ever checked.
  arbre_.Cocher(5, false);
  EXPECT_TRUE(arbre_.EstCoche(5));
  arbre_.Cocher(6, true);
  EXPECT_FALSE(arbre_.EstCoche(5));
  arbre_.Cocher(2, false);
  EXPECT_EQ(Groupe(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(relachements_, 0);
  arbre_.Vider();
  EXPECT_EQ(arbre_.topLevelItemCount(), 0);
  EXPECT_FALSE(arbre_.EstCoche(1));
}

}  // namespace
}  // namespace velcor::rapports
