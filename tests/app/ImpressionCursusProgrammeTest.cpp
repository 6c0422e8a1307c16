// The curriculum and module prints in the program as main wires it: the rows of the blocks (title,
// headings, the parts through and outside modules, the concerned diplomas or curricula), the page
// rules (a block that does not fit, a break inside a block, one per page), the sheet's depths and
// column orders, and the fake printer's PDF read back by poppler; the print reached through the
// print in context of the curricula mode.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QTemporaryDir>
#include <regex>

#include "data/base/ConfigurationUtilisateur.h"
#include "platform/ui/ImprimanteFactice.h"
#include "reports/courses/EcrImpCursus.h"
#include "reports/courses/EcrImpModule.h"
#include "reports/lists/ImpressionContexte.h"
#include "screens/resources/ListesReference.h"
#include "screens/curricula/EcrModuleLstCursus.h"
#include "screens/curricula/TablesFicheCursus.h"
#include "tests/app/FixtureCursus.h"
#include "tests/support/OutilsFichiers.h"

namespace velcor::impcours {
namespace {

// A row of a print, as "kind|title|module|subject|type|duration|line".
template <class F, class L>
class Releve : public F {
 public:
  uint32_t margeBas = 0;
  std::vector<L> lignes;
  void AvantCalcul() override {
    // A short page: the page rules show within a few rows.
    if (margeBas != 0) this->Rapport.MargeBas = margeBas;
  }
  void RemplirLignesImpression() override {
    F::RemplirLignesImpression();
    lignes.clear();
    for (bool ok = XiPremier(this->TableLignes(), 1); ok; ok = XiSuivant(this->TableLignes(), 1))
      lignes.push_back(*static_cast<const L*>(this->TableLignes()));
  }
};

template <std::size_t N>
std::string Champ(const uint8_t (&c)[N]) {
  return texte_court::Lire(c, static_cast<int32_t>(N - 1));
}

class ImpressionCursus : public ecrans::CursusProgramme {
 protected:
  void SetUp() override {
    CursusProgramme::SetUp();
    platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteFactice(dossier_.path().toStdString()));
  }
  void TearDown() override {
    listes::LibererTableParametresImpression();
    platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteDuProcessus());
    ecrans::LibererTablesAffichageCursus();
    ecrans::LibererTableListeModules();
    ecrans::LibererTableCursusDesModules();
    ecrans::DispositionCursus = {};
    for (int32_t item : {ecrans::kItemNiveauModulesCursus, ecrans::kItemNiveauHorsModulesCursus}) FixerPetitConfiguration(item, 0);
    CursusProgramme::TearDown();
  }
  // A subject per name, each given to the curriculum outside modules as "Cours".
  void ApportsHorsModules(uint32_t cursus, int n, const std::string& prefixe) {
    for (int i = 0; i < n; ++i) {
      const uint32_t m = Matiere(prefixe + std::to_string(i), prefixe + " " + std::to_string(i));
      ASSERT_TRUE(AjouterApportMatiere(100 * (i + 1), m, cursus, kGenreApportCursus, cours));
    }
  }
  static std::string Kinds(const std::vector<TypeLigneImpCursus>& l) {
    std::string s;
    for (const auto& r : l) s += static_cast<char>('0' + r.Genre);
    return s;
  }
  QTemporaryDir dossier_;
};

TEST_F(ImpressionCursus, BlocksFollowTheirPageRules) {
  const uint32_t commerce = Cursus("Commerce", "C1");
  const uint32_t vente = Cursus("Vente", "V2");
  const uint32_t accueil = Module("Accueil");
  ASSERT_TRUE(AjouterApportMatiere(3000, maths, commerce, kGenreApportCursus, cours));
  ASSERT_TRUE(AjouterApportMatiere(1500, physique, accueil, kGenreApportModule, td));
  ASSERT_TRUE(LierModuleAuCursus(vente, accueil));
  ecrans::RemplirTableListeCursus();
  ecrans::DispositionCursus = {false, false};

  Releve<TFicheImpCursus, TypeLigneImpCursus> f;
  f.Montrer();
  f.Panneau().CliquerChoix(listes::kChoixTout);
  f.PreparerPages();
  // Outside modules only: title, the outside-module row and its details, no headings row; a blank
  // row, then the next block with its headings over the module part.
  EXPECT_EQ(Kinds(f.lignes), "0234" "6" "01234");
  EXPECT_EQ(Champ(f.lignes[0].Titre), "C1 - Commerce");
  EXPECT_EQ(Champ(f.lignes[0].Duree), "30h00");
  EXPECT_EQ(Champ(f.lignes[1].Module), Traduire("EcrImpCursusHorsModule"));
  EXPECT_EQ(Champ(f.lignes[3].Matiere), "Maths");
  EXPECT_EQ(Champ(f.lignes[3].Type), ecrans::LibelleTypologie(cours, true).substr(0, 13));
  EXPECT_EQ(Champ(f.lignes[7].Module), "Accueil");
  EXPECT_EQ(Champ(f.lignes[8].Matiere), "Physique") << "grouped by subject for the print";
  EXPECT_EQ(Champ(f.lignes[9].Type), ecrans::LibelleTypologie(td, true).substr(0, 13));
  EXPECT_EQ(ecrans::DispositionCursus.MatiereSecondeModules, false) << "the sheet's order back";
  EXPECT_EQ(ecrans::DispositionCursus.MatierePremiereHorsModules, false);

  // Depth 1 outside modules and 2 through them: the deeper rows left out.
  ecrans::FixerNiveauHorsModulesCursus(1);
  ecrans::FixerNiveauModulesCursus(2);
  f.PreparerPages();
  EXPECT_EQ(Kinds(f.lignes), "023" "6" "0123");
}

TEST_F(ImpressionCursus, PageBreaksRepeatTheContinuedTitleAndOnePerPagePads) {
  const uint32_t long_ = Cursus("Atlas", "L");
  const uint32_t court = Cursus("Zinc", "K");
  ApportsHorsModules(long_, 12, "A");
  ASSERT_TRUE(AjouterApportMatiere(500, maths, court, kGenreApportCursus, cours));
  ecrans::RemplirTableListeCursus();
  Releve<TFicheImpCursus, TypeLigneImpCursus> f;
  f.margeBas = 220;
  f.Montrer();
  f.Panneau().CliquerChoix(listes::kChoixTout);
  f.PreparerPages();
  const uint32_t p = f.NombreLignesParPage;
  ASSERT_GE(p, 6u);
  ASSERT_LT(p, 20u) << "the short page breaks the long block";
  // Every page top inside a block is the continued title, then the headings.
  const std::string suite = "L - Atlas (" + Traduire("SupImpressionSuite") + ")";
  for (std::size_t i = p; i < f.lignes.size(); i += p) {
    if (f.lignes[i].Genre == 6) continue;
    EXPECT_EQ(f.lignes[i].Genre, 0) << i;
    if (Champ(f.lignes[i].Titre) == suite) {
      EXPECT_EQ(f.lignes[i + 1].Genre, 1) << i;
      EXPECT_TRUE(Champ(f.lignes[i].Duree).empty());
    }
  }
  // The second block starts where three rows fit.
  std::size_t deuxieme = 0;
  for (std::size_t i = 0; i < f.lignes.size(); ++i)
    if (Champ(f.lignes[i].Titre) == "K - Zinc") deuxieme = i;
  ASSERT_NE(deuxieme, 0u);
  EXPECT_LE(deuxieme % p + 3, p);

  // One per page, selected: each block starts a page, the last page padded too.
  f.UnParPage = true;
  ASSERT_TRUE(ecrans::AllerALigneListeCursus(1));
  EnsembleCardinaux& memo = shell::ZoneDonnees.Emplacements[shell::kGenreCursus].ElementsMemorises;
  EnsembleVider(memo);
  EnsembleAjouter(long_, memo);
  EnsembleAjouter(court, memo);
  f.Panneau().CliquerChoix(listes::kChoixSelection);
  f.PreparerPages();
  EXPECT_EQ(f.lignes.size() % p, 0u);
  for (std::size_t i = 0; i < f.lignes.size(); ++i)
    if (Champ(f.lignes[i].Titre) == "K - Zinc") {
      EXPECT_EQ(i % p, 0u);
    }
  EnsembleVider(memo);
}

TEST_F(ImpressionCursus, ConcernedDiplomasAndCurriculaAreJoinedWithTheirLabel) {
  const uint32_t commerce = Cursus("Commerce", "C1");
  const uint32_t accueil = Module("Accueil");
  ASSERT_TRUE(AjouterApportMatiere(1500, physique, accueil, kGenreApportModule, td));
  ASSERT_TRUE(LierModuleAuCursus(commerce, accueil));
  Classe("Seconde A", "2A", commerce);
  ecrans::RemplirTableListeCursus();
  ecrans::RemplirTableListeModules();
  Releve<TFicheImpCursus, TypeLigneImpCursus> f;
  f.Montrer();
  f.AvecConcernes = true;
  f.Panneau().CliquerChoix(listes::kChoixTout);
  f.PreparerPages();
  ASSERT_EQ(f.lignes.back().Genre, 5);
  EXPECT_EQ(Champ(f.lignes.back().Texte), Traduire("EcrImpCursusDiplomeConcerne") + " : 2A - Seconde A");
  Classe("Seconde B", "2B", commerce);
  f.PreparerPages();
  EXPECT_EQ(Champ(f.lignes.back().Texte).rfind(Traduire("EcrImpCursusDiplomesConcernes") + " : ", 0), 0u);
  EXPECT_NE(Champ(f.lignes.back().Texte).find(" ; "), std::string::npos);

  Releve<TFicheImpModule, TypeLigneImpModule> m;
  m.Montrer();
  m.AvecConcernes = true;
  m.Panneau().CliquerChoix(listes::kChoixTout);
  m.PreparerPages();
  std::string kinds;
  for (const auto& r : m.lignes) kinds += static_cast<char>('0' + r.Genre);
  EXPECT_EQ(kinds, "01234");
  EXPECT_EQ(Champ(m.lignes[0].Titre), "Accueil");
  EXPECT_EQ(Champ(m.lignes[2].Libelle), "Physique");
  EXPECT_EQ(Champ(m.lignes[3].Type), ecrans::LibelleTypologie(td, true).substr(0, 13));
  EXPECT_EQ(Champ(m.lignes[4].Texte), Traduire("EcrImpModuleCursusConcerne") + " : Commerce");
}

TEST_F(ImpressionCursus, ThePdfShowsTheBlocksAndTheContextOpensThePrint) {
  ASSERT_TRUE(test::OutilPresent("pdftotext")) << "poppler-utils (pdftotext) is needed";
  const uint32_t commerce = Cursus("Commerce", "C1");
  ApportsHorsModules(commerce, 12, "A");
  Classe("Seconde A", "2A", commerce);
  ecrans::RemplirTableListeCursus();
  Releve<TFicheImpCursus, TypeLigneImpCursus> f;
  f.margeBas = 220;
  f.Montrer();
  f.AvecConcernes = true;
  f.Panneau().CliquerChoix(listes::kChoixTout);
  ASSERT_TRUE(f.ClickButton(2));
  ASSERT_FALSE(platform::DocumentsFactices().empty());
  const std::string pdf = platform::DocumentsFactices().back().Pdf;
  const std::string page1 = test::SortieCommande("pdftotext -layout -f 1 -l 1 '" + pdf + "' -");
  const std::string page2 = test::SortieCommande("pdftotext -layout -f 2 -l 2 '" + pdf + "' -");
  EXPECT_NE(page1.find("C1 - Commerce"), std::string::npos) << page1;
  EXPECT_NE(page1.find("Hors module"), std::string::npos) << page1;
  EXPECT_EQ(page1.find("Mati"), std::string::npos) << "no headings row opens the outside part";
  EXPECT_NE(page2.find("C1 - Commerce (suite)"), std::string::npos) << page2;
  EXPECT_NE(page2.find("Mati\xC3\xA8re"), std::string::npos) << "the headings after the break";
  const std::string tout = test::SortieCommande("pdftotext -layout '" + pdf + "' -");
  EXPECT_NE(tout.find("Dipl\xC3\xB4me concern\xC3\xA9 : 2A - Seconde A"), std::string::npos) << tout;

  // The first page kept under build/screens/ for a person to look at.
  QDir().mkpath(QStringLiteral(VELCOR_BINARY_DIR "/screens"));
  test::SortieCommande("pdftoppm -png -r 60 -f 1 -l 1 -singlefile '" + pdf + "' '" VELCOR_BINARY_DIR "/screens/impression_cursus'");

  // The print command of the curricula mode opens the print's window, its options on the layout
  // tab.
  ASSERT_NE(OuvrirPageCursus(), nullptr);
  EXPECT_TRUE(listes::ChoisirImpressionContexte(true));
  bool vue = false;
  QTimer::singleShot(0, [&] {
    QWidget* modale = QApplication::activeModalWidget();
    if (modale == nullptr) return;
    vue = modale->findChild<QCheckBox*>(QStringLiteral("CheckBoxUnCursusParPage")) != nullptr &&
          modale->findChild<QCheckBox*>(QStringLiteral("CheckBoxAvecDipConcernes")) != nullptr;
    Capturer(*modale, "impression_cursus_fenetre");
    static_cast<QDialog*>(modale)->reject();
  });
  EXPECT_TRUE(listes::ImprimerContexte(false));
  EXPECT_TRUE(vue);
}

}  // namespace
}  // namespace velcor::impcours
