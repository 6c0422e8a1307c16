// The pool of read-only week-set editors that shows the presence weeks of list rows.

#include "controls/AffichagesDomaines.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Capture.h"
#include "controls/Patienc2.h"
#include "courses/DomainesPresence.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ParametresBase.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/CalendrierFrancais.h"
#include "tests/support/Demarrage.h"

using namespace velcor::controls;

namespace {

// Week sets are written as texts such as "[2,4,6,8,20..30]", where 20..30 includes both ends.
// TextePresence goes the other way, so the tests compare texts.
D Semaines(const char* texte) { return TMethodesDomaine::DepuisTexte(texte); }
std::string TextePresence(const D& d) { return TMethodesDomaine::EnTexte(d); }

// Three teachers; the first two have presence weeks in the attached cache, the third none. The
// school year starts on Monday 1 September 2025.
class AffichagesDomaines : public ::testing::Test {
 protected:
  // The order matters: the tables must exist before teachers are inserted, and the cache must be
  // attached before presence weeks are added to it.
  void SetUp() override {
    demarrage_ = std::make_unique<velcor::test::Demarrage>(DemarrageControles());
    Liaison = {};
    ServicesRessources = {};
    VersionBaseCourante();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    SequenceRessources = 0;
    ParametresDeLaBase().SetPremiereDate(*velcor::platform::EssayerTexteEnDate("01/09/2025"));
    for (const char* nom : {"DURAND", "MARTIN", "PETIT"}) profs_.push_back(Ajouter(nom));
    AttacherDomainesPresence(&cache_);
    // AjouterDomainePresence takes no teacher: the weeks go to the resource the table is on, so
    // each addition needs its own move first.
    Aller(profs_[0]);
    AjouterDomainePresence(Semaines("[1..6,10..16,36..40]"));
    Aller(profs_[1]);
    AjouterDomainePresence(Semaines("[2,4,6,8,20..30]"));
  }
  // The editors go before the cache and the tables they were filled from. InstallerPatience2 then
  // replaces the wait hook that the rebuild test points at its own local variables, and the
  // start-up object, created first, is released last.
  void TearDown() override {
    DetruireAffichagesDomaines();
    AttacherDomainesPresence(nullptr);
    LibererToutesLesTables();
    InstallerPatience2();
    demarrage_.reset();
  }
  static uint32_t Ajouter(const std::string& nom) {
    DefautsRessource(kGenreEnseignant);
    EcrireChaineCourte(TableRessources->Nom, kLongueurNom, nom);
    TableRessources->Ordre = ++SequenceRessources;
    EXPECT_TRUE(XiInserer(TableRessources));
    // The record number of the new teacher, which Aller takes later to come back to it.
    return XiNumeroCourant(TableRessources);
  }
  // A failed ASSERT leaves only this function: the calling test is marked as failed but goes on.
  static void Aller(uint32_t r) { ASSERT_TRUE(XiAllerA(TableRessources, r)); }

  std::unique_ptr<velcor::test::Demarrage> demarrage_;
  TCacheDomainesPresence cache_;
  std::vector<uint32_t> profs_;
};

TEST_F(AffichagesDomaines, WhatACellAndTheHeadingAreGiven) {
  const TRect cellule{200, 40, 700, 60};
  Aller(profs_[0]);
  auto r = ReglagesDomaineDePresence(cellule, 3);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Bornes, cellule);
  EXPECT_EQ(TextePresence(r->Valeur), "[1..6,10..16,36..40]");
  EXPECT_EQ(r->PremierJour, "01/09/2025");
  EXPECT_FALSE(r->EnTete);
  Aller(profs_[2]);
  // 60 is the last index accepted, as 61 is refused below.
  ASSERT_TRUE(ReglagesDomaineDePresence(cellule, 60));
  EXPECT_TRUE(ReglagesDomaineDePresence(cellule, 60)->Valeur.EstVide()) << "a teacher without entry";

  const auto t = ReglagesDomaineEnTete(TRect{200, 0, 700, 40});
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Bornes, (TRect{200, 3, 700, 40})) << "three pixels lower, same bottom";
  EXPECT_TRUE(t->EnTete);

  for (int index : {-1, 61}) EXPECT_FALSE(ReglagesDomaineDePresence(cellule, index)) << index;
  // Without an attached cache neither a cell nor the heading gets settings, even with a valid
  // index.
  AttacherDomainesPresence(nullptr);
  EXPECT_FALSE(ReglagesDomaineDePresence(cellule, 1));
  EXPECT_FALSE(ReglagesDomaineEnTete(cellule));
}

// The controls' unit gives the presence rebuild the wait window; while the rebuild runs, the
// displays do nothing.
TEST_F(AffichagesDomaines, TheRebuildRunsUnderTheWaitWindowAndSuspendsTheDisplays) {
  QWidget liste;
  std::string attente;
  // Starts as true so that the test also fails if the wait hook is never called.
  bool afficheePendant = true;
  ExecuterAvecPatienceProc = [&](const std::string& texte, const std::function<void()>& routine) {
    attente = texte;
    // Moves to a teacher who has weeks, so that the calls below would have something to show if
    // they were not suspended.
    Aller(profs_[0]);
    AfficherDomaineDePresence(TRect{0, 0, 300, 20}, 1, nullptr, &liste);
    AfficherDomaineEnTete(TRect{0, 0, 300, 20}, &liste);
    // An editor is put on show by making the list its parent. One that exists with another parent,
    // or with none, does not count as displayed.
    afficheePendant = AffichageDomaine(1) != nullptr && AffichageDomaine(1)->parentWidget() == &liste;
    afficheePendant = afficheePendant || (AffichageDomaine(0) != nullptr && AffichageDomaine(0)->parentWidget() == &liste);
    // The hook has to run the routine itself, since the rebuild's work is handed to it.
    routine();
  };
  ReconstruireDomainesDePresence();
  EXPECT_EQ(attente, TraduireCle("SupAffDomaineDePresencePatienceReconstructionAffichage"));
  EXPECT_FALSE(afficheePendant);
}

TEST_F(AffichagesDomaines, ThePoolShowsPresenceWeeksInTheListCells) {
  QWidget liste;
  liste.resize(760, 150);
  liste.setStyleSheet("background: white");
  liste.show();
  std::string bulle;
  const TChaineCelluleEvent routineBulle = [&](QWidget*, int cellule) {
    bulle = "semaine " + std::to_string(cellule);
    return bulle;
  };
  AfficherDomaineEnTete(TRect{10, 0, 750, 44}, &liste);
  // The row number is also the editor's number, 0 being the heading. The tops are 50, 76 and 102,
  // each cell being 22 pixels high.
  for (int ligne = 1; ligne <= 3; ++ligne) {
    Aller(profs_[static_cast<size_t>(ligne - 1)]);
    AfficherDomaineDePresence(TRect{10, 24 + 26 * ligne, 750, 24 + 26 * ligne + 22}, ligne, routineBulle, &liste);
  }
  // Lets Qt lay out and paint the editors before the picture is taken.
  QApplication::processEvents();
  Capturer(liste, "AffichagesDomaines_presence");

  TCustomDomaine* entete = AffichageDomaine(0);
  ASSERT_NE(entete, nullptr);
  EXPECT_EQ(entete->parentWidget(), &liste);
  // The rectangle given is in edges, the geometry in sizes: the width is 750 - 10 = 740, and the
  // height 44 - 3 = 41 once the top is lowered by three.
  EXPECT_EQ(entete->geometry(), QRect(10, 3, 740, 41));
  EXPECT_TRUE(entete->InfosMois());
  EXPECT_TRUE(entete->isVisible());

  TCustomDomaine* premier = AffichageDomaine(1);
  ASSERT_NE(premier, nullptr);
  EXPECT_EQ(premier->parentWidget(), &liste);
  EXPECT_EQ(premier->geometry(), QRect(10, 50, 740, 22));
  EXPECT_EQ(TextePresence(premier->Domaine()), "[1..6,10..16,36..40]");
  EXPECT_TRUE(premier->DomaineActif().EstVide()) << "read-only";
  EXPECT_EQ(premier->Etat().DomaineDeFond, kDomaineComplet);
  EXPECT_EQ(premier->CouleurSelection(), kCouleurSelectionPresence);
  EXPECT_EQ(premier->CouleurFond(), kCouleurFondPresence);
  EXPECT_EQ(premier->CouleurNonSelection(), kCouleurNonSelectionPresence);
  EXPECT_FALSE(premier->GriserSiInerte());
  EXPECT_TRUE(premier->SeparateursMois());
  EXPECT_TRUE(premier->CellHint());
  EXPECT_TRUE(premier->FontLibelle().Gras);
  EXPECT_EQ(premier->PremierJour(), "01/09/2025");
  ASSERT_TRUE(premier->SurAccederInfoFantome);
  // Shows that the routine passed for the cell was handed on to the editor and receives the cell
  // number unchanged.
  EXPECT_EQ(premier->SurAccederInfoFantome(premier, 7), "semaine 7");
  EXPECT_EQ(TextePresence(AffichageDomaine(2)->Domaine()), "[2,4,6,8,20..30]");
  EXPECT_TRUE(AffichageDomaine(3)->Domaine().EstVide());

  // A reused editor takes the new row's weeks.
  Aller(profs_[2]);
  AfficherDomaineDePresence(TRect{10, 50, 750, 72}, 1, routineBulle, &liste);
  // premier was fetched before this second display, so the change seen through it proves that
  // editor 1 was reused, not replaced.
  EXPECT_TRUE(premier->Domaine().EstVide());
  AfficherDomaineDePresence(TRect{10, 50, 750, 72}, 61, routineBulle, &liste);
  EXPECT_EQ(AffichageDomaine(61), nullptr);

  // Needed before liste goes out of scope, because a QWidget deletes its children and would take
  // the editors with it.
  DetacherAffichagesDomaines();
  for (int n : {0, 1, 2, 3, 60}) EXPECT_EQ(AffichageDomaine(n)->parentWidget(), nullptr) << n;
}

// A list freed without detaching the editors takes them along: the pool makes new ones.
TEST_F(AffichagesDomaines, AnEditorFreedWithItsParentIsMadeAgain) {
  // Held by pointer so that the list can be destroyed in the middle of the test.
  auto liste = std::make_unique<QWidget>();
  Aller(profs_[0]);
  AfficherDomaineDePresence(TRect{0, 0, 400, 20}, 5, nullptr, liste.get());
  // A QPointer turns null when Qt deletes its object, so it can be tested after the list is gone;
  // a plain pointer would dangle.
  QPointer<TCustomDomaine> ancien = AffichageDomaine(5);
  ASSERT_FALSE(ancien.isNull());
  liste.reset();
  EXPECT_TRUE(ancien.isNull());
  EXPECT_EQ(AffichageDomaine(5), nullptr);
  QWidget autre;
  AfficherDomaineDePresence(TRect{0, 0, 400, 20}, 5, nullptr, &autre);
  ASSERT_NE(AffichageDomaine(5), nullptr);
  EXPECT_EQ(AffichageDomaine(5)->parentWidget(), &autre);
  // The table has not moved since the first display, so the new editor is filled with the same
  // teacher's weeks.
  EXPECT_EQ(TextePresence(AffichageDomaine(5)->Domaine()), "[1..6,10..16,36..40]");
}

}  // namespace
