// The subject extraction window: its texts, the colour rows in hue order, the family box and the
// sub-family rows, ticks that follow clicks, the extraction its buttons start; drawn offscreen
// (build/screens/).

#include "screens/courses/FicheExtractionMatiere.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <string>
#include <vector>

#include "controls/OrzDrawList.h"
#include "courses/EnvironnementCours.h"
#include "controls/Patienc2.h"
#include "controls/VclDialogue.h"
#include "controls/OrzPanel.h"
#include "controls/OrzSpeedButton.h"
#include "controls/AffichagesDomaines.h"
#include "courses/CriteresCours.h"
#include "courses/Extraction.h"
#include "courses/ExtractionRessources.h"
#include "courses/Matieres.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Familles.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/SousFamilles.h"
#include "foundation/Xi.h"
#include "kernel/ChangementDeLangue.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "screens/courses/BrancherCours.h"
#include "tests/controls/Capture.h"
#include "tests/support/Demarrage.h"

namespace velcor::ecrans {
namespace {

using platform::DepuisQString;

[[maybe_unused]] const bool kDossierProgrammeCours =
    (DefinirRepertoireProgramme(std::string(VELCOR_BINARY_DIR) + "/app/"), true);
const auto* const kDemarrageCours = velcor::test::DemarrerPourLeProgramme(controls::DemarrageControles);

constexpr int32_t kRouge = 0x0000FF;
constexpr int32_t kBleu = 0xFF0000;
constexpr int32_t kVert = 0x00FF00;

// The default subject, MA and FR in red, HG in blue, SP in green; with `familles`, the family
// "Pole" (MA in "Sciences", FR in "Lettres") and the family "Autre".
class FenetreExtraction : public ::testing::Test {
 protected:
  void Ouvrir(bool familles) {
    Liaison = {};
    // The connected user holds the subjects' rights (an earlier test may have unwired them).
    EnvironnementCours.DroitCreerMatieres = [] { return true; };
    EnvironnementCours.DroitModifierMatieres = [] { return true; };
    EnvironnementCours.DroitSupprimerMatieres = [] { return true; };
    ReinitialiserRangsFamilles();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    ASSERT_TRUE(CreerMatieresParDefaut());
    defaut = XiNumeroCourant(TableMatieres);
    ma = Matiere("MA", kRouge);
    fr = Matiere("FR", kRouge);
    hg = Matiere("HG", kBleu);
    sp = Matiere("SP", kVert);
    if (!familles) return;
    ASSERT_TRUE(CreerFamille(kFamilleMatieres, "Pole"));
    const uint32_t pole = XiNumeroCourant(TableFamilles);
    ASSERT_TRUE(CreerSousFamille("Sciences", pole));
    const uint32_t sciences = XiNumeroCourant(TableSousFamilles);
    ASSERT_TRUE(CreerSousFamille("Lettres", pole));
    const uint32_t lettres = XiNumeroCourant(TableSousFamilles);
    ASSERT_TRUE(CreerFamille(kFamilleMatieres, "Autre"));
    ASSERT_TRUE(CreerRelationFamille(sciences, ma));
    ASSERT_TRUE(CreerRelationFamille(lettres, fr));
  }
  void TearDown() override {
    Liaison = {};
    LibererToutesLesTables();
  }
  uint32_t Matiere(const std::string& code, int32_t couleur) {
    EXPECT_TRUE(CreerMatiere(code, code));
    EXPECT_TRUE(ModifierCouleurMatiere(couleur));
    return XiNumeroCourant(TableMatieres);
  }
  static std::vector<uint32_t> Extraites() {
    std::vector<uint32_t> v;
    for (bool b = XiPremier(TableMatieres, 0); b; b = XiSuivant(TableMatieres, 0))
      if (TableMatieres->DansExtraction != 0) v.push_back(XiNumeroCourant(TableMatieres));
    return v;
  }
  static std::string Texte(const QLabel* l) { return DepuisQString(l->text()); }
  uint32_t defaut = 0, ma = 0, fr = 0, hg = 0, sp = 0;
};

TEST_F(FenetreExtraction, FamilyAndColourChoicesExtractTheMatchingSubjects) {
  Ouvrir(true);
  TFicheExtractionMatiere fiche;
  fiche.show();
  EXPECT_EQ(DepuisQString(fiche.windowTitle()), TraduireCle("EcrExtMtExtractionMatieres"));
  EXPECT_EQ(Texte(fiche.LabelCouleurs), " " + TraduireCle("EcrExtMtCouleurs"));
  EXPECT_EQ(Texte(fiche.LabelTitreRubriques), " " + TraduireCle("SupConstRubriques1"));
  EXPECT_EQ(DepuisQString(fiche.BtnDepuisListeMatieres->text()), TraduireCle("EcrExtMtLimiterRechercheAuxMatieres"));
  EXPECT_FALSE(TraduireCle("SupConstAjouter_\xE0_lextraction4").empty());

  // One row per colour, most hued first: blue, green, then the two reds.
  TExtractionMatiere& l = fiche.Logique();
  ASSERT_EQ(l.Couleurs().size(), 3u);
  EXPECT_EQ(l.Couleurs()[0].Couleur, kBleu);
  EXPECT_EQ(l.Couleurs()[1].Couleur, kVert);
  EXPECT_EQ(l.Couleurs()[2].Couleur, kRouge);
  EXPECT_EQ(l.Couleurs()[2].Nombre, 2);
  EXPECT_EQ(fiche.ListeCouleurs->RowCount(), 3);

  // The families in name order, the first chosen; "Pole" chosen in the box.
  ASSERT_TRUE(fiche.ComboBoxFamille->isEnabled());
  ASSERT_EQ(fiche.ComboBoxFamille->count(), 2);
  EXPECT_EQ(fiche.ComboBoxFamille->currentIndex(), 0);
  EXPECT_EQ(fiche.ListeSousFamille->RowCount(), 1) << "\"Autre\" has no sub-family: the row without one";
  fiche.ComboBoxFamille->setCurrentIndex(1);
  emit fiche.ComboBoxFamille->activated(1);
  ASSERT_EQ(fiche.ListeSousFamille->RowCount(), 3);
  EXPECT_EQ(l.TexteSousFamille(0), TraduireCle("SupConstAucune1"));
  int sciences = 0;
  for (int r = 1; r < 3; ++r)
    if (l.TexteSousFamille(r) == "Sciences") sciences = r;
  ASSERT_NE(sciences, 0);

  // Clicks tick and untick rows.
  fiche.ListeSousFamille->ChangerCelluleCourante(0, sciences, true, false);
  fiche.ListeCouleurs->ChangerCelluleCourante(0, 1, true, false);
  fiche.ListeCouleurs->ChangerCelluleCourante(0, 2, true, false);
  fiche.ListeCouleurs->ChangerCelluleCourante(0, 1, true, false);
  EXPECT_TRUE(l.SousFamilleChoisie(sciences));
  EXPECT_FALSE(l.CouleurChoisie(1));
  EXPECT_TRUE(l.CouleurChoisie(2));
  const QImage image = Capturer(fiche, "extraction-matieres");
  EXPECT_EQ(image.size(), fiche.size());

  // "Extraire": the reserved subject and MA (red, in "Sciences").
  int modifiee = 0;
  Liaison.MarquerBaseModifiee = [&] { ++modifiee; };
  bool rafraichie = false;
  fiche.RafraichirListeCourante = [&] { rafraichie = true; };
  QTest::mouseClick(fiche.BtnExtraire, Qt::LeftButton);
  EXPECT_EQ(Extraites(), (std::vector<uint32_t>{defaut, ma}));
  EXPECT_GT(modifiee, 0);
  EXPECT_TRUE(rafraichie);
  EXPECT_FALSE(fiche.BtnAjouter->isEnabled()) << "the buttons are disabled once one is pressed";
  EXPECT_EQ(fiche.result(), controls::mrOk);
}

TEST_F(FenetreExtraction, WithoutFamiliesOnlyColoursFilter) {
  Ouvrir(false);
  TFicheExtractionMatiere fiche;
  fiche.show();
  EXPECT_FALSE(fiche.ComboBoxFamille->isEnabled());
  EXPECT_FALSE(fiche.ListeSousFamille->isEnabled());
  EXPECT_EQ(fiche.ComboBoxFamille->count(), 0);
  fiche.ListeCouleurs->ChangerCelluleCourante(0, 1, true, false);  // green
  fiche.BtnDepuisListeMatieres->setChecked(true);
  ASSERT_TRUE(XiAllerA(TableMatieres, sp));
  TableMatieres->DansExtraction = 0;
  XiModifier(TableMatieres);
  ASSERT_TRUE(XiAllerA(TableMatieres, hg));
  // Limited to the extracted: SP, green but out, stays out; the others but the reserved one leave.
  QTest::mouseClick(fiche.BtnExtraire, Qt::LeftButton);
  EXPECT_EQ(Extraites(), (std::vector<uint32_t>{defaut}));
  EXPECT_TRUE(LimiterAuxExtraits);
  Capturer(fiche, "extraction-matieres-sans-famille");
}

// Showing hides the course sheet and empties the criteria description; closing hides the pop-up
// selection and waits for the current list's leave; hiding empties the description again.
TEST_F(FenetreExtraction, ShowingAndClosingTellTheScreensAround) {
  Ouvrir(false);
  int fiches = 0, descriptions = 0, popups = 0;
  bool retenir = true;
  ServicesExtractionMatieres.CacherFicheCours = [&] { ++fiches; };
  ServicesExtractionMatieres.ViderDescriptionCriteres = [&] { ++descriptions; };
  ServicesExtractionMatieres.CacherSelectionPopup = [&] { ++popups; };
  ServicesExtractionMatieres.ListeCouranteRetientFermeture = [&] { return retenir; };
  ContexteFenetreExtraction = 3;
  // The criteria the other extraction windows keep: the family filter and the minimums of teachers
  // and classes are cleared, the rest kept.
  CriteresExtractionCours.MinimumEnseignants = 2;
  CriteresExtractionCours.MinimumClasses = 1;
  CriteresExtractionCours.Duree = 3;
  CriteresExtractionRessources.Famille = 4;
  CriteresExtractionRessources.SousFamilles = {5, 6};
  CriteresExtractionRessources.SansSousFamille = true;
  {
    TFicheExtractionMatiere fiche;
    fiche.show();
    EXPECT_EQ(fiches, 1);
    EXPECT_EQ(descriptions, 1);
    EXPECT_EQ(CriteresExtractionCours.MinimumEnseignants, 0);
    EXPECT_EQ(CriteresExtractionCours.MinimumClasses, 0);
    EXPECT_EQ(CriteresExtractionCours.Duree, 3u);
    EXPECT_TRUE(CriteresExtractionRessources.SousFamilles.empty());
    EXPECT_FALSE(CriteresExtractionRessources.SansSousFamille);
    EXPECT_EQ(CriteresExtractionRessources.Famille, 4u);
    QTest::mouseClick(fiche.BtnAnnuler, Qt::LeftButton);
    EXPECT_EQ(popups, 1);
    EXPECT_TRUE(fiche.isVisible()) << "the current list holds the window open";
    EXPECT_EQ(ContexteFenetreExtraction, 3);
    retenir = false;
    QTest::mouseClick(fiche.BtnAnnuler, Qt::LeftButton);
    EXPECT_EQ(popups, 2);
    EXPECT_FALSE(fiche.isVisible());
    EXPECT_EQ(fiche.result(), controls::mrCancel);
    EXPECT_EQ(descriptions, 2);
    EXPECT_EQ(ContexteFenetreExtraction, 0);
  }
  ServicesExtractionMatieres = {};
  CriteresExtractionCours = {};
  CriteresExtractionRessources = {};
}

// As the program ties them: the extraction's questions and reports go through the message box,
// and the grid's removal runs under the small "Patientez 2" window with its text.
TEST_F(FenetreExtraction, TheProgramAsksThroughTheMessageBoxAndWaitsInTheSmallWindow) {
  Ouvrir(false);
  InstallerServicesCours();
  struct Demande {
    std::string texte;
    controls::TypeGenreMessage genre;
    controls::TypeBoutonsMessage boutons;
  };
  std::vector<Demande> demandes;
  int reponse = controls::mrYes;
  controls::OrzMessageDlgProc = [&](bool, const std::string& texte, const std::string&,
                                    controls::TypeGenreMessage genre, controls::TypeBoutonsMessage boutons, QWidget*,
                                    int32_t, int32_t, int32_t, bool) {
    demandes.push_back({texte, genre, boutons});
    return reponse;
  };
  ASSERT_TRUE(Extraction.Confirmer);
  ASSERT_TRUE(Extraction.Informer);
  ASSERT_TRUE(Extraction.ExecuterAvecPatience);
  EXPECT_TRUE(Extraction.Confirmer("Q"));
  reponse = controls::mrCancel;
  EXPECT_FALSE(Extraction.Confirmer("Q"));
  Extraction.Informer("I");
  ASSERT_EQ(demandes.size(), 3u);
  EXPECT_EQ(demandes[0].genre, controls::GM_Confirmation);
  EXPECT_EQ(demandes[0].boutons, controls::mdbYes | controls::mdbCancel);
  EXPECT_EQ(demandes[2].texte, "I");
  EXPECT_EQ(demandes[2].genre, controls::GM_Information);
  EXPECT_EQ(demandes[2].boutons, controls::mdbOk);

  std::string vu;
  bool lancee = false;
  Extraction.ExecuterAvecPatience("SupExtraEnCours", [&] {
    lancee = true;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* p = dynamic_cast<controls::TPatience2*>(w); p != nullptr && p->isVisible()) vu = DepuisQString(p->Texte->text());
  });
  EXPECT_TRUE(lancee);
  EXPECT_EQ(vu, TraduireCle("SupExtraEnCours"));
  controls::OrzMessageDlgProc = nullptr;
  RetirerServicesCours();
}

}  // namespace
}  // namespace velcor::ecrans
