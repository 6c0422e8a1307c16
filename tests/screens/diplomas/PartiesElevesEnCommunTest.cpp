// Parts with students in common: making a class's links follow its students runs the check, whose
// window lists the unlinked pairs sharing students; unchecking a common student or linking the
// pair decides, the validation applies it to the memberships and links, and a cancel changes
// nothing. The states of a pair and the report's texts as tables.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "controls/VclDialogue.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Calendriers.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Eleves.h"
#include "data/tables/LiensParties.h"
#include "data/tables/Partitions.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/Ressources.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "screens/diplomas/FichePartieElevesEnCommun.h"
#include "screens/diplomas/PartiesElevesEnCommun.h"
#include "tests/controls/Capture.h"
#include "tests/data/DroitsTousAccordes.h"

namespace velcor::ecrans {
namespace {

// Class 6A gets parts G1 and L1 from two partitions, unlinked but sharing BRUNO, and the check is
// then driven at two levels. The first tests go through SuivreLesEleves, which stands in for the
// window's modal run with a callback that clicks inside it, then read memberships, links and the
// class's setting back from the tables. The later ones call TPartiesElevesEnCommun directly to
// walk a pair through its states, or format a TBilanAffectation without any window. SetUp swaps
// process-wide services and hooks, so TearDown has to put them back before another fixture runs.
class PartiesElevesEnCommun : public ::testing::Test {
 protected:
  void SetUp() override {
    // The four service structures are copied before the first ASSERT, because gtest runs TearDown
    // even when SetUp stops on a fatal failure, and TearDown assigns these copies back.
    liaison_ = Liaison;
    services_ = ServicesRessources;
    eleves_ = ServicesEleves;
    cascades_ = CascadesRessources;
    Liaison = {};
    Liaison.MarquerBaseModifiee = [] {};
    test::AccorderDroitsDonnees();
    test::CoursSansObstacle();
    ServicesRessources.GestionParEleves = [] { return true; };
    InstallerPartiesElevesEnCommun();
    controls::OrzMessageDlgProc = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t,
                                         QWidget*, int32_t, int32_t, int32_t, bool) {
      messages.push_back(texte);
      return 1;
    };
    VersionBaseCourante();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    ASSERT_TRUE(CreerCalendriersParDefaut());
    ASSERT_TRUE(CreerRessourcesParDefaut());
    classe = Ressource(kGenreClasse, "6A");
    ASSERT_TRUE(CreerPartition("TD", classe));
    // The partition just created is the table's current record, so its number has to be taken
    // here, before creating "Langues" makes another partition current.
    g1 = Ressource(kGenreTD, "G1", XiNumeroCourant(TablePartitions));
    ASSERT_TRUE(CreerPartition("Langues", classe));
    l1 = Ressource(kGenreTD, "L1", XiNumeroCourant(TablePartitions));
    for (const char* nom : {"ALAIN", "BRUNO", "CLARA"}) {
      ASSERT_TRUE(CreerEleve(nom, "x", 0));
      eleves.push_back(XiNumeroCourant(TableEleves));
    }
    // ALAIN in G1 only, BRUNO in both, CLARA in L1 only.
    for (uint32_t e : eleves) ASSERT_TRUE(AjouterEleveARessourceUnique(e, classe));
    ASSERT_TRUE(AjouterEleveARessourceUnique(eleves[0], g1));
    ASSERT_TRUE(AjouterEleveARessourceUnique(eleves[1], g1));
    ASSERT_TRUE(AjouterEleveARessourceUnique(eleves[1], l1));
    ASSERT_TRUE(AjouterEleveARessourceUnique(eleves[2], l1));
    // Joining both parts linked them; the link taken away leaves them sharing a student unlinked.
    ASSERT_TRUE(SupprimerLienParties(g1, l1, true));
    ASSERT_FALSE(PartiesLiees(g1, l1));
    // The class's links do not follow its students yet.
    ASSERT_TRUE(XiAllerA(TableRessources, classe));
    // The field is written into the current record, so XiAllerA must have reached the class first,
    // and XiModifier then records the change. Starting from 0 is what lets LiensSuivent tell an
    // applied setting from a refused one.
    TableRessources->Classe.LiensSelonEleves = 0;
    XiModifier(TableRessources);
  }
  void TearDown() override {
    ExecuterFichePartieElevesEnCommun = nullptr;
    controls::OrzMessageDlgProc = nullptr;
    LibererToutesLesTables();
    Liaison = liaison_;
    ServicesRessources = services_;
    ServicesEleves = eleves_;
    CascadesRessources = cascades_;
  }
  // Returns the number of the resource just created, read from the table's current record, or 0
  // when the creation is refused. A partition of 0 is used for classes, which belong to none.
  static uint32_t Ressource(TypeGenreRessource genre, const std::string& nom, uint32_t partition = 0) {
    return CreerRessource(genre, "", nom, "", partition, true) ? XiNumeroCourant(TableRessources) : 0;
  }
  // Makes the class's links follow its students, which runs the check; the window, when it opens,
  // goes to `conduire`, and its result is the button that closes it.
  bool SuivreLesEleves(const std::function<void(TFichePartieElevesEnCommun&)>& conduire) {
    // The hook outlives this call, as it stays installed until TearDown, so `conduire` is captured
    // by copy. The window is only shown, with no nested event loop: the callback's clicks are
    // handled synchronously and result() is read straight after them.
    ExecuterFichePartieElevesEnCommun = [&, conduire](TFichePartieElevesEnCommun& f) {
      ++fenetres;
      f.show();
      conduire(f);
      return f.result();
    };
    EnsembleCardinaux selection;
    EnsembleInitialiser(selection);
    EnsembleAjouter(classe, selection);
    const bool fait = ModifierLiensSelonElevesSelection(selection, true);
    EnsembleLiberer(selection);
    return fait;
  }
  // True only for a pair that is linked and whose link is flagged compulsory; an unlinked pair and
  // an optional link both give false.
  static bool Obligatoire(uint32_t a, uint32_t b) {
    uint8_t o = 0;
    return PartiesLieesObligatoire(a, b, o) && o != 0;
  }
  static bool LiensSuivent(uint32_t c) {
    return XiAllerA(TableRessources, c) && TableRessources->Classe.LiensSelonEleves != 0;
  }
  // The students list's row of a student.
  static int LigneEleve(TFichePartieElevesEnCommun& f, const std::string& nom) {
    for (int l = 0; l < f.ListeEleves->rowCount(); ++l)
      if (f.ListeEleves->item(l, 0)->text().startsWith(QString::fromStdString(nom))) return l;
    // -1 means no row begins with that name; the match is on the start of the text because the
    // cell may hold more than the surname.
    return -1;
  }

  LiaisonServeur liaison_;
  ServicesRessourcesType services_;
  ServicesElevesType eleves_;
  CascadesRessourcesType cascades_;
  uint32_t classe = 0, g1 = 0, l1 = 0;
  std::vector<uint32_t> eleves;
  std::vector<std::string> messages;
  int fenetres = 0;
};

TEST_F(PartiesElevesEnCommun, UncheckingTheCommonStudentFromOnePartTakesHimOutOfItOnly) {
  const bool fait = SuivreLesEleves([&](TFichePartieElevesEnCommun& f) {
    ASSERT_EQ(f.ListeDeParties->rowCount(), 2) << "the class's heading and its pair";
    EXPECT_TRUE(f.ListeDeParties->item(0, 0)->text().contains(QStringLiteral("<6A>")));
    EXPECT_EQ(f.PaireSelectionnee(), 1);
    EXPECT_FALSE(f.ListeDeParties->item(1, 1)->icon().isNull()) << "the blocking picture";
    EXPECT_FALSE(f.BoutonValider->isEnabled()) << "a blocking pair";
    // The rows are the union of both parts: ALAIN, BRUNO and CLARA make 3, of whom only BRUNO is
    // in both, hence the title's 1/3.
    EXPECT_EQ(f.ListeEleves->rowCount(), 3);
    EXPECT_TRUE(f.TitreEleveConcerne->text().endsWith(QStringLiteral(": 1/3")));
    const int bruno = LigneEleve(f, "BRUNO");
    ASSERT_GE(bruno, 0);
    EXPECT_EQ(f.ListeEleves->item(bruno, 0)->foreground().color(), QColor(Qt::red));
    // Gives the cell's centre in viewport coordinates, which is what a click sent to the list's
    // viewport expects. The window must already be shown for the cells to have a place.
    const auto centre = [&](int ligne, int colonne) {
      return f.ListeEleves->visualRect(f.ListeEleves->model()->index(ligne, colonne)).center();
    };
    // Column 1 holds the membership in G1. BRUNO stays in L1, so the union keeps its 3 students
    // while the common count drops from 1 to 0, and the pair stops blocking the validation.
    QTest::mouseClick(f.ListeEleves->viewport(), Qt::LeftButton, {}, centre(bruno, 1));
    EXPECT_EQ(f.ListeEleves->item(bruno, 1)->icon().isNull(), true) << "out of G1";
    EXPECT_TRUE(f.TitreEleveConcerne->text().endsWith(QStringLiteral(": 0/3")));
    EXPECT_TRUE(f.ListeDeParties->item(1, 1)->icon().isNull()) << "state 0: nothing drawn";
    ASSERT_TRUE(f.BoutonValider->isEnabled());
    // The capture comes before the click on the validation button, which ends the dialog.
    Capturer(f, "parties_eleves_en_commun");
    QTest::mouseClick(f.BoutonValider, Qt::LeftButton);
  });
  EXPECT_TRUE(fait);
  EXPECT_EQ(fenetres, 1);
  // The tables are read once the check has returned: only BRUNO's membership of G1 has gone, and
  // ALAIN, who was never in common, keeps his.
  EXPECT_FALSE(EstEleveDeLaPartie(eleves[1], g1));
  EXPECT_TRUE(EstEleveDeLaPartie(eleves[1], l1));
  EXPECT_TRUE(EstEleveDeLaPartie(eleves[0], g1));
  EXPECT_FALSE(PartiesLiees(g1, l1)) << "a pair not to be linked";
  EXPECT_TRUE(LiensSuivent(classe));
}

TEST_F(PartiesElevesEnCommun, LinkingThePairKeepsTheStudentAndMakesTheLinkCompulsory) {
  const bool fait = SuivreLesEleves([&](TFichePartieElevesEnCommun& f) {
    // Row 1 is the pair, row 0 being its heading. A double click in column 0 leaves the state at
    // 1, so validation stays disabled; the one in column 1 moves it to 2.
    f.ListeDePartiesDoubleClic(1, 0);
    EXPECT_FALSE(f.BoutonValider->isEnabled()) << "only the link cell changes the link";
    f.ListeDePartiesDoubleClic(1, 1);
    EXPECT_TRUE(f.BoutonValider->isEnabled());
    // Red marks a student shared by a pair that is not to be linked. Once the link is asked for,
    // BRUNO is still in both parts but is drawn in black.
    EXPECT_EQ(f.ListeEleves->item(LigneEleve(f, "BRUNO"), 0)->foreground().color(), QColor(Qt::black));
    QTest::mouseClick(f.BoutonValider, Qt::LeftButton);
  });
  EXPECT_TRUE(fait);
  EXPECT_TRUE(EstEleveDeLaPartie(eleves[1], g1));
  EXPECT_TRUE(EstEleveDeLaPartie(eleves[1], l1));
  EXPECT_TRUE(Obligatoire(g1, l1));
}

TEST_F(PartiesElevesEnCommun, ACancelledCheckChangesNothingAndRefusesTheSetting) {
  const bool fait = SuivreLesEleves([&](TFichePartieElevesEnCommun& f) {
    // The link is requested before cancelling, so the test shows that a pending change lives in
    // the window alone and reaches the tables only through the validation.
    f.ListeDePartiesDoubleClic(1, 1);
    QTest::mouseClick(f.BoutonAnnuler, Qt::LeftButton);
  });
  EXPECT_FALSE(fait);
  EXPECT_FALSE(LiensSuivent(classe));
  EXPECT_FALSE(PartiesLiees(g1, l1));
  EXPECT_TRUE(EstEleveDeLaPartie(eleves[1], g1));
}

TEST_F(PartiesElevesEnCommun, WithoutStudentsInCommonNoWindowOpens) {
  // BRUNO still sits in both parts here; it is the existing link that keeps the pair out of the
  // check. The empty callback would never run, and the window counter staying at 0 proves it.
  ASSERT_TRUE(CreerLienParties(g1, l1, false));
  EXPECT_TRUE(SuivreLesEleves([](TFichePartieElevesEnCommun&) {}));
  EXPECT_EQ(fenetres, 0);
  EXPECT_TRUE(LiensSuivent(classe));
}

// A state combines two facts: 0 is unlinked with nothing in common, 1 unlinked with common
// students, 2 to be linked with common students, 3 to be linked with none. ChangerLien flips the
// first fact and ChangerAppartenance may flip the second, so the walk here is 1, 2, 1, 0, 3, 2.
TEST_F(PartiesElevesEnCommun, PairStatesFollowTheLinkCellAndTheCommonStudents) {
  TPartiesElevesEnCommun p;
  p.Collecter({classe}, true);
  ASSERT_EQ(p.Paires().size(), 2u);
  EXPECT_TRUE(p.Paires()[0].Entete());
  EXPECT_EQ(p.Paires()[1].Etat, 1);
  // From 1 with a student in common: to be linked with students (2), then back (1).
  EXPECT_TRUE(p.ChangerLien(1));
  EXPECT_EQ(p.Paires()[1].Etat, 2);
  EXPECT_TRUE(p.ChangerLien(1));
  EXPECT_EQ(p.Paires()[1].Etat, 1);
  // The common student taken out of L1: nothing in common, so 1 becomes 0; put back, 0 becomes 1.
  p.ChangerAppartenance(1, eleves[1], false);
  EXPECT_EQ(p.Paires()[1].Etat, 0);
  EXPECT_TRUE(p.ValidationPossible());
  EXPECT_TRUE(p.ChangerLien(1));
  EXPECT_EQ(p.Paires()[1].Etat, 3) << "to be linked, nothing in common";
  // BRUNO is in G1 alone at this point, yet the same call puts him back into L1. A student who was
  // in common when the pair was collected can therefore still be toggled after being taken out of
  // one part.
  p.ChangerAppartenance(1, eleves[1], false);
  EXPECT_EQ(p.Paires()[1].Etat, 2);
  // A student of one part only is not clicked.
  p.ChangerAppartenance(1, eleves[0], true);
  EXPECT_EQ(p.NombreElevesCommuns(1), 1);
  EXPECT_FALSE(p.ChangerLien(0)) << "a heading";
}

TEST_F(PartiesElevesEnCommun, TwoClassesAreNotLinkedFromStatesZeroAndThree) {
  TPartiesElevesEnCommun p;
  const uint32_t autre = Ressource(kGenreClasse, "6B");
  ASSERT_TRUE(AjouterEleveARessourceUnique(eleves[0], autre)) << "ALAIN in 6A and 6B";
  p.AjouterPaire(0, g1, autre);
  // One pair was added but two rows come out: Ordonner puts the heading at index 0, which moves
  // the pair to index 1.
  p.Ordonner();
  ASSERT_EQ(p.Paires().size(), 2u);
  ASSERT_EQ(p.Paires()[1].Etat, 1);
  EXPECT_TRUE(p.ChangerLien(1));
  EXPECT_EQ(p.Paires()[1].Etat, 2);
  // ALAIN is the common student of G1 and 6B. Taking him out turns 2 into 3, where the link can no
  // longer be changed; putting him back gives 2 again, from which it can return to 1.
  p.ChangerAppartenance(1, eleves[0], true);
  EXPECT_EQ(p.Paires()[1].Etat, 3);
  EXPECT_FALSE(p.ChangerLien(1)) << "state 3 between classes";
  p.ChangerAppartenance(1, eleves[0], true);
  EXPECT_TRUE(p.ChangerLien(1));
  p.ChangerAppartenance(1, eleves[0], true);
  EXPECT_EQ(p.Paires()[1].Etat, 0);
  EXPECT_FALSE(p.ChangerLien(1)) << "state 0 between classes";
}

TEST_F(PartiesElevesEnCommun, TheReportNamesOnlyTheCountsThatChangedInTheirNumber) {
  struct Cas {
    int32_t depositionnes, modifies, groupes;
    // One key for each non-zero count, in the order of the three fields, singular for 1 and plural
    // above: {2, 1, 0} needs two keys, the first plural and the second singular.
    std::vector<std::string> cles;
  } cas[] = {
      {0, 0, 0, {}},
      {1, 0, 0, {"SupAffEleveNbCoursDepositionne"}},
      {2, 1, 0, {"SupAffEleveNbCoursDepositionnes", "SupAffEleveNbCoursModifie"}},
      {0, 0, 3, {"SupAffEleveNbGroupesModifies"}},
  };
  for (const Cas& c : cas) {
    TBilanAffectation b;
    b.CoursDepositionnes = c.depositionnes;
    b.CoursModifies = c.modifies;
    b.GroupesModifies = c.groupes;
    const std::string texte = TexteBilanAffectation(b);
    if (c.cles.empty()) {
      EXPECT_TRUE(texte.empty());
      continue;
    }
    std::string attendu = TraduireCle("SupAffEleveCoherenceAffectation") + "\r\n\r\n";
    const int32_t nombres[] = {c.depositionnes, c.modifies, c.groupes};
    size_t k = 0;
    for (int32_t n : nombres)
      if (n != 0) attendu += "    - " + std::to_string(n) + " " + TraduireCle(c.cles[k++].c_str()) + "\r\n";
    EXPECT_EQ(texte, attendu);
  }
  TBilanAffectation b;
  // The check box's caption depends on which of the two sets holds something, so they are filled
  // and emptied in turn: groups alone, then both, then courses alone.
  b.Groupes = {4};
  EXPECT_EQ(TexteCaseBilanAffectation(b), TraduireCle("SupAffEleveExtraireGroupesConcernes"));
  b.Cours = {7};
  EXPECT_EQ(TexteCaseBilanAffectation(b), TraduireCle("SupAffEleveExtraireCoursEtGroupesConcernes"));
  b.Groupes.clear();
  EXPECT_EQ(TexteCaseBilanAffectation(b), TraduireCle("SupAffEleveExtraireCoursConcernes"));
}

}  // namespace
}  // namespace velcor::ecrans
