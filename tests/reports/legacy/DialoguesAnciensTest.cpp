// The older path's two print dialogs driven through their widgets: the resources choice, grids and
// chained days per page, margins corrected against the page, ordered lists, title boxes, what
// saving writes into the records, change detection (the user configuration only), the memory of
// a print command across a preview.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "controls/ObjetDomaine.h"
#include "controls/TexteCle.h"
#include "courses/ModulesCours.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/LibellesHeures.h"
#include "data/base/ParametresBase.h"
#include "data/base/ParametresUtilisateur.h"
#include "data/base/ToutesTables.h"
#include "reports/legacy/CollecteImpression.h"
#include "reports/legacy/DialogueAncien.h"
#include "reports/legacy/EcrPParmPlanning.h"
#include "reports/legacy/EcrPlann.h"
#include "reports/legacy/OrzCanvasDestination.h"
#include "reports/legacy/PlanningImpression.h"
#include "reports/legacy/TitresImpression.h"
#include "reports/legacy/UtilitairesImpression.h"
#include "reports/timetable/VclPrevi.h"
#include "tests/controls/LibellesBoutons.h"
#include "tests/data/DroitsTousAccordes.h"
#include "tests/support/Demarrage.h"

namespace velcor::rapports::ancien {
namespace {

TEST(ReglesDialoguesAnciens, ResourcesChoiceAndPageArrangements) {
  struct Choix {
    int32_t s, e, t;
    bool selection, extraction, tout;
    int32_t coche;
    bool imprimer;
  };
  const Choix choix[] = {
      {0, 0, 0, false, false, false, 0, false},  // nothing to print
      {3, 0, 12, false, false, true, 2, true},   // none in the extraction: only all
      {0, 5, 5, false, false, true, 2, true},    // no selection, extraction equal to all
      {0, 4, 12, false, true, true, 1, true},    // no selection
      {3, 12, 12, true, false, true, 0, true},   // extraction equal to all
      {4, 4, 12, false, true, true, 1, true},    // selection equal to the extraction
      {2, 5, 12, true, true, true, 0, true},
  };
  for (const Choix& c : choix) {
    const TChoixRessourcesDialogue r = RegleChoixRessources(c.s, c.e, c.t);
    EXPECT_EQ(r.Selection, c.selection) << c.s << " " << c.e << " " << c.t;
    EXPECT_EQ(r.Extraction, c.extraction) << c.s << " " << c.e << " " << c.t;
    EXPECT_EQ(r.Tout, c.tout) << c.s << " " << c.e << " " << c.t;
    EXPECT_EQ(r.Coche, c.coche) << c.s << " " << c.e << " " << c.t;
    EXPECT_EQ(r.Imprimer, c.imprimer) << c.s << " " << c.e << " " << c.t;
  }
  using Paire = std::pair<int32_t, int32_t>;
  EXPECT_EQ(DisposerGrillesParPage(13, true), Paire(3, 5));
  EXPECT_EQ(DisposerGrillesParPage(13, false), Paire(5, 3));
  EXPECT_EQ(DisposerGrillesParPage(6, false), Paire(3, 2));
  EXPECT_EQ(DisposerGrillesParPage(26, true), Paire(6, 6));
  EXPECT_EQ(DisposerGrillesParPage(49, false), Paire(7, 7));
  EXPECT_FALSE(DisposerGrillesParPage(0, true));
  EXPECT_FALSE(DisposerGrillesParPage(50, true));
  EXPECT_EQ(DisposerJoursEnchaines(5, false, false), Paire(3, 2));
  EXPECT_EQ(DisposerJoursEnchaines(5, false, true), Paire(5, 1));
  EXPECT_EQ(DisposerJoursEnchaines(5, true, false), Paire(2, 3));
  EXPECT_EQ(DisposerJoursEnchaines(4, false, false), Paire(2, 2));
  EXPECT_EQ(DisposerJoursEnchaines(7, false, true), Paire(1, 1));
  EXPECT_EQ(DisposerJoursEnchaines(0, true, false), Paire(1, 1));
  // 270 high, the opposite margin 1.0 cm: 18.0 leaves less than 10 cm.
  EXPECT_EQ(MargeCorrigee(180, 10, 270, false), 160);
  EXPECT_EQ(MargeCorrigee(180, 10, 270, true), 99);
  EXPECT_EQ(MargeCorrigee(150, 10, 270, true), 150);
  EXPECT_EQ(MargeCorrigee(50, 250, 270, false), 0);
  EXPECT_EQ(TexteMarge(160, '.'), "16.0");
  EXPECT_EQ(TexteMarge(99, ','), "9,9");
}

// Six working days of 20 slots; translations are their keys.
class DialoguesAnciens : public ::testing::Test {
 protected:
  void SetUp() override {
    demarrage_.emplace(DemarrageCours());
    controls::FixerTraduction([](const char* cle) { return std::string(cle); });
    Liaison = {};
    velcor::test::AccorderDroitsDonnees();
    VersionBaseCourante();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    InitialiserParametresUtilisateur();
    ParametresDeLaBase().SetPremiereDate(45901);
    Geometrie.JoursParSemaine = 6;
    Geometrie.CreneauxParJour = 20;
    Geometrie.PlacesParSemaine = 120;
    ParametresUtilisateur().SetNombreJoursAffiches(6);
    ParametresImpressionGrillesParDefaut();
    ParametresImpressionPlanningsParDefaut();
    ParametresImpressionChoixParDefaut();
    MemoireDialogueRemplie = false;
    ChoixRessourcesImpression = 0;
    SemainesParPage = 10;
    OngletImpression = 0;
    contexte_.AffichagePlanning = true;
    contexte_.GenreDonnees = 4;
    contexte_.NombreSelection = 2;
    contexte_.NombreExtraction = 5;
    contexte_.NombreTotal = 12;
    contexte_.SemainesConsiderees.Inclure(1, 10);
    contexte_.Polices = {"Times", "Arial", "Courier"};
    contexte_.ImprimantePaysage = true;
    GenreImprime = 2;
    surImprimante_ = OrzCanvasDestination().SurImprimante();
    avecZoom_ = OrzCanvasDestination().AvecZoom();
    pleinePage_ = OrzCanvasDestination().PleinePage();
  }
  void TearDown() override {
    // The closing buttons set the program's drawing destination: put it back for the other tests.
    OrzCanvasDestination().SetSurImprimante(surImprimante_);
    OrzCanvasDestination().SetAvecZoom(avecZoom_);
    OrzCanvasDestination().SetPleinePage(pleinePage_);
    // The print state the dialogs set, as the other tests find it at start.
    UneGrilleParSemaine = UneLigneParSemaine = AvecComposantes = false;
    MemoireDialogueRemplie = false;
    ChoixRessourcesImpression = 0;
    PrioriteVitesse = 0;
    SemainesParPage = 10;
    OngletImpression = 0;
    SemainesImprimees = {};
    AfficherPagesApercu = true;
    IndiceParametresImpression = 0;
    GenreImpressionPlanning = 0;
    GenreImprime = 0;

    LibererToutesLesTables();
    InitialiserParametresUtilisateur();
    demarrage_.reset();
  }

  template <typename Fiche, typename Logique>
  std::unique_ptr<Fiche> Ouvrir(std::unique_ptr<Logique> logique) {
    logique->MarquerConfigurationModifiee = [this] { ++marques_; };
    auto fiche = std::make_unique<Fiche>(std::move(logique));
    fiche->show();
    return fiche;
  }
  template <typename W>
  W* Controle(TFicheDialogueAncien& f, const char* nom) {
    auto* w = dynamic_cast<W*>(f.Widget(nom));
    EXPECT_NE(w, nullptr) << nom;
    return w;
  }
  void Choisir(TFicheDialogueAncien& f, const char* nom, int item) {
    auto* liste = Controle<QComboBox>(f, nom);
    liste->setCurrentIndex(item);
    emit liste->activated(item);
  }
  void Saisir(TFicheDialogueAncien& f, const char* nom, const char* texte) {
    auto* champ = Controle<QLineEdit>(f, nom);
    champ->setText(QString::fromLatin1(texte));
    emit champ->editingFinished();
  }
  // Shown once its notebook page is (a page not current hides its widgets).
  static bool Montre(TFicheDialogueAncien& f, const char* nom) { return !f.Widget(nom)->isHidden(); }
  std::string Texte(TFicheDialogueAncien& f, const char* nom) {
    return Controle<QLineEdit>(f, nom)->text().toStdString();
  }

  std::optional<velcor::test::Demarrage> demarrage_;
  TContexteDialogueAncien contexte_;
  int marques_ = 0;
  bool surImprimante_ = false, avecZoom_ = false, pleinePage_ = false;
};

TEST_F(DialoguesAnciens, TimetableDialogLayoutMarginsAndRanges) {
  auto fiche = Ouvrir<TFicheParamImpORZPlanning>(LogiqueParamImpORZPlanning(contexte_, 2));
  TLogiqueParamImpORZPlanning& l = fiche->Parametres();
  EXPECT_EQ(IndiceParametresImpression, 2);
  // Opened without the program's printer set-up, its button cannot be pressed.
  EXPECT_FALSE(fiche->Widget("BtnConfiguer")->isEnabled());
  EXPECT_TRUE(fiche->Widget("GroupBoxDips")->isVisibleTo(fiche.get()));
  EXPECT_FALSE(fiche->Widget("GroupBoxProfs")->isVisibleTo(fiche.get()));
  EXPECT_TRUE(Controle<QRadioButton>(*fiche, "RadioBtnSelection")->isChecked());

  // Thirteen grids per page (one line per week unchecked to show the layout's own controls).
  Controle<QCheckBox>(*fiche, "AvecLigne")->click();
  EXPECT_TRUE(Montre(*fiche, "UnePageMax"));
  EXPECT_FALSE(Montre(*fiche, "BoxNombreSemainesEnLigne"));
  Choisir(*fiche, "NFoisM", 12);
  EXPECT_EQ(l.Maquette.NombreX, 5);
  EXPECT_EQ(l.Maquette.NombreY, 3);
  Controle<QToolButton>(*fiche, "BtnPortrait")->click();
  EXPECT_EQ(l.Maquette.NombreX, 3);
  EXPECT_EQ(l.Maquette.NombreY, 5);

  // A portrait page 270 high with a 1.0 cm bottom margin: 18.0 cm at the top becomes 16.0.
  l.Maquette.HauteurPage = 270;
  Saisir(*fiche, "EditHaut", "18.0");
  EXPECT_EQ(Texte(*fiche, "EditHaut"), "16.0");
  EXPECT_EQ(l.Maquette.MargeHaut, 160);
  Saisir(*fiche, "EditHaut", "15.0");
  EXPECT_EQ(Texte(*fiche, "EditHaut"), "15.0");
  // Landscape checks the margins again against the rotated page (its width, 210, is now the height).
  Controle<QToolButton>(*fiche, "BtnPaysage")->click();
  EXPECT_EQ(Texte(*fiche, "EditHaut"), "10.0");

  // A first day after the last moves the last to it; both stored at once.
  Choisir(*fiche, "LeJourALaFin", 2);
  Choisir(*fiche, "LeJourAuDebut", 4);
  EXPECT_EQ(Controle<QComboBox>(*fiche, "LeJourALaFin")->currentIndex(), 4);
  EXPECT_EQ(ParametresGrilles().PremierJourImprime[2], 5);
  EXPECT_EQ(ParametresGrilles().DernierJourImprime[2], 5);
  // An end slot before the start moves the start; a standard size below the minimum lowers it.
  Choisir(*fiche, "DebutHeure", 8);
  Choisir(*fiche, "FinHeure", 3);
  EXPECT_EQ(Controle<QComboBox>(*fiche, "DebutHeure")->currentIndex(), 3);
  Choisir(*fiche, "TailleMinimale", 5);
  Choisir(*fiche, "TailleStandard", 2);
  EXPECT_EQ(Controle<QComboBox>(*fiche, "TailleMinimale")->currentIndex(), 2);

  // The only checked title box unchecked: the name is checked, the mode stored is 2.
  ASSERT_TRUE(Controle<QCheckBox>(*fiche, "CheckBoxCode")->isChecked());
  ASSERT_FALSE(Controle<QCheckBox>(*fiche, "CheckBoxNom")->isChecked());
  Controle<QCheckBox>(*fiche, "CheckBoxCode")->click();
  EXPECT_TRUE(Controle<QCheckBox>(*fiche, "CheckBoxNom")->isChecked());
  Controle<QPushButton>(*fiche, "BtnImprimer")->click();
  EXPECT_EQ(fiche->result(), 1);
  EXPECT_FALSE(fiche->isVisible());
  const TypeParametresImpressionGrilles g = ParametresGrilles();
  for (int32_t s = 1; s <= 4; ++s) EXPECT_EQ(g.ModeTitre[s], 2) << s;
  EXPECT_EQ(g.ModeTitre[0], 1);
  EXPECT_EQ(g.GrillesParPage[2], 13);
  EXPECT_EQ(g.MargeHautMm[2], 100);
  EXPECT_EQ(g.DernierCreneauImprime[2], 3);
  EXPECT_EQ(g.TaillePoliceStandard[2], 3);
  EXPECT_EQ(g.TaillePoliceMinimale[2], 3);
  EXPECT_FALSE(g.Portrait[2]);
  EXPECT_TRUE(OrzCanvasDestination().SurImprimante());
  EXPECT_FALSE(OrzCanvasDestination().AvecZoom());
  EXPECT_EQ(marques_, 1);
  EXPECT_EQ(DialoguesImpressionValides[2], 1);
}

TEST_F(DialoguesAnciens, TimetableDialogMarksOnlyAChangeAndRemembersTheCommand) {
  // The first close stores what the dialog always shows (one grid per week); then nothing changed:
  // nothing marked, the record as it was.
  auto fiche = Ouvrir<TFicheParamImpORZPlanning>(LogiqueParamImpORZPlanning(contexte_, 2));
  Controle<QPushButton>(*fiche, "BtnAnnuler")->click();
  EXPECT_TRUE(ParametresGrilles().GrilleParSemaine[2]);
  marques_ = 0;
  std::vector<uint8_t> avant(ParametresImpressionGrilles, ParametresImpressionGrilles + 4536);
  fiche = Ouvrir<TFicheParamImpORZPlanning>(LogiqueParamImpORZPlanning(contexte_, 2));
  Controle<QPushButton>(*fiche, "BtnAnnuler")->click();
  EXPECT_EQ(fiche->result(), 2);
  EXPECT_EQ(marques_, 0);
  EXPECT_EQ(std::memcmp(avant.data(), ParametresImpressionGrilles, avant.size()), 0);

  // One box changed and "Retour": marked, the change kept; a preview remembers the choice and weeks.
  fiche = Ouvrir<TFicheParamImpORZPlanning>(LogiqueParamImpORZPlanning(contexte_, 2));
  Controle<QCheckBox>(*fiche, "ContenirClasseMemo")->click();
  Controle<QRadioButton>(*fiche, "RadioBtnExtraction")->click();
  EXPECT_EQ(ChoixRessourcesImpression, 1);
  fiche->Logique().SemainesEditees = TypeDomaineHebdomadaire{};
  fiche->Logique().SemainesEditees.Inclure(3, 5);
  Controle<QPushButton>(*fiche, "BtnPrevoir")->click();
  EXPECT_EQ(fiche->result(), 1);
  EXPECT_EQ(marques_, 1);
  EXPECT_FALSE(OrzCanvasDestination().SurImprimante());
  EXPECT_TRUE(OrzCanvasDestination().PleinePage());
  EXPECT_TRUE(ParametresGrilles().SansMemo[1]);
  EXPECT_TRUE(ParametresGrilles().SansMemo[2]) << "the diplomas' box is saved into the classes' slot too";

  contexte_.SemainesConsiderees = TypeDomaineHebdomadaire{};
  contexte_.SemainesConsiderees.Inclure(20, 30);
  fiche = Ouvrir<TFicheParamImpORZPlanning>(LogiqueParamImpORZPlanning(contexte_, 2));
  EXPECT_TRUE(Controle<QRadioButton>(*fiche, "RadioBtnExtraction")->isChecked());
  TypeDomaineHebdomadaire attendu{};
  attendu.Inclure(3, 5);
  EXPECT_EQ(fiche->Logique().SemainesEditees, attendu);
  EXPECT_EQ(SemainesImprimees, attendu);
  EXPECT_FALSE(Controle<QCheckBox>(*fiche, "ContenirClasseMemo")->isChecked()) << "the next print shows the saved box";
  // Escape acts as "Retour".
  fiche->reject();
  EXPECT_EQ(fiche->result(), 2);

  // A groupings print saves the diplomas' box into the classes' slot as well.
  MemoireDialogueRemplie = false;
  GenreImprime = 1;
  contexte_.GenreDonnees = 6;
  fiche = Ouvrir<TFicheParamImpORZPlanning>(LogiqueParamImpORZPlanning(contexte_, 2));
  EXPECT_EQ(IndiceParametresImpression, 1);
  Controle<QCheckBox>(*fiche, "ContenirClasseTypo")->click();
  Controle<QPushButton>(*fiche, "BtnAnnuler")->click();
  EXPECT_TRUE(ParametresGrilles().SansTypologie[1]);
  EXPECT_TRUE(ParametresGrilles().SansTypologie[2]);
  GenreImprime = 2;
  contexte_.GenreDonnees = 4;
  fiche = Ouvrir<TFicheParamImpORZPlanning>(LogiqueParamImpORZPlanning(contexte_, 2));
  EXPECT_FALSE(Controle<QCheckBox>(*fiche, "ContenirClasseTypo")->isChecked());
}

TEST_F(DialoguesAnciens, PlanningDialogDaysBlocksAndMargins) {
  auto fiche = Ouvrir<TFicheImprimerPlannings>(LogiqueImprimerPlannings(contexte_, 2));
  TLogiqueImprimerPlannings& l = fiche->Plannings();
  EXPECT_EQ(GenreImpressionPlanning, 1);
  EXPECT_FALSE(fiche->Widget("BtnConfigurer")->isEnabled());
  EXPECT_TRUE(fiche->Widget("ContenuClasses")->isVisibleTo(fiche.get()));
  EXPECT_TRUE(fiche->Widget("CheckBoxSautPageDiplome")->isVisibleTo(fiche.get()));
  EXPECT_FALSE(fiche->Widget("GroupBoxTitreDePageGeneral")->isVisibleTo(fiche.get()));
  auto* imprimer = Controle<QPushButton>(*fiche, "BtnImprimerPlanning");
  EXPECT_TRUE(imprimer->isEnabled()) << "Monday by default";

  // Five chained days on a landscape page: 3 x 2, with one table 5 x 1; portrait 2 x 3, no table box.
  Controle<QToolButton>(*fiche, "BtnPaysagePlanning")->click();
  Controle<QRadioButton>(*fiche, "JourParPage")->click();
  for (const char* j : {"MardiPlanning", "MercrediPlanning", "JeudiPlanning", "VendrediPlanning"})
    Controle<QCheckBox>(*fiche, j)->click();
  EXPECT_EQ(l.NombreJoursCoches(), 5);
  EXPECT_EQ(l.Maquette.NombreX, 3);
  EXPECT_EQ(l.Maquette.NombreY, 2);
  EXPECT_TRUE(Montre(*fiche, "UnTableau"));
  Controle<QCheckBox>(*fiche, "UnTableau")->click();
  EXPECT_EQ(l.Maquette.NombreX, 5);
  EXPECT_EQ(l.Maquette.NombreY, 1);
  Controle<QToolButton>(*fiche, "BtnPortraitPlanning")->click();
  EXPECT_FALSE(Montre(*fiche, "UnTableau"));
  EXPECT_EQ(l.Maquette.NombreX, 2);
  EXPECT_EQ(l.Maquette.NombreY, 3);

  // Margins on a portrait page 270 high: 18.0 becomes 9,9; 15.0 stays; a legend of 6.0 becomes 5.
  l.Maquette.HauteurPage = 270;
  Saisir(*fiche, "EditHaut", "18.0");
  EXPECT_EQ(Texte(*fiche, "EditHaut"), "9,9");
  Saisir(*fiche, "EditHaut", "15.0");
  EXPECT_EQ(Texte(*fiche, "EditHaut"), "15.0");
  Saisir(*fiche, "EditTailleNoms", "6.0");
  EXPECT_EQ(Texte(*fiche, "EditTailleNoms"), "5");

  // No day: printing disabled and the record left as it was; a single day (Wednesday) saves.
  for (const char* j : {"LundiPlanning", "MardiPlanning", "MercrediPlanning", "JeudiPlanning", "VendrediPlanning"})
    Controle<QCheckBox>(*fiche, j)->click();
  EXPECT_FALSE(imprimer->isEnabled());
  std::vector<uint8_t> avant(ParametresImpressionPlannings, ParametresImpressionPlannings + 2844);
  Controle<QPushButton>(*fiche, "CancelBtn")->click();
  EXPECT_EQ(std::memcmp(avant.data(), ParametresImpressionPlannings, avant.size()), 0);
  EXPECT_EQ(marques_, 0);

  fiche = Ouvrir<TFicheImprimerPlannings>(LogiqueImprimerPlannings(contexte_, 2));
  Controle<QCheckBox>(*fiche, "LundiPlanning")->click();
  Controle<QCheckBox>(*fiche, "MercrediPlanning")->click();
  EXPECT_TRUE(Controle<QPushButton>(*fiche, "BtnImprimerPlanning")->isEnabled());
  Controle<QCheckBox>(*fiche, "CheckBoxSautPageDiplome")->click();
  Controle<QPushButton>(*fiche, "BtnImprimerPlanning")->click();
  EXPECT_EQ(fiche->result(), 1);
  const TypeParametresImpressionPlannings p = ParametresPlannings();
  EXPECT_FALSE(p.ImprimerJour(1)[1]);
  EXPECT_TRUE(p.ImprimerJour(3)[1]);
  EXPECT_TRUE(p.SautPageDiplome[1]);
  EXPECT_TRUE(p.DiplomesAffiches[1]);
  EXPECT_FALSE(p.EnseignantsAffiches[1]);
  EXPECT_EQ(marques_, 1);
}

TEST_F(DialoguesAnciens, PlanningDialogSlotsByDisplay) {
  // The weekly planning display: the general slot, its title boxes, no resource buttons.
  contexte_.AffichagePlanning = false;
  contexte_.AffichagePlanningHebdomadaire = true;
  auto fiche = Ouvrir<TFicheImprimerPlannings>(LogiqueImprimerPlannings(contexte_, 2));
  EXPECT_EQ(GenreImpressionPlanning, 3);
  EXPECT_TRUE(fiche->Widget("GroupBoxTitreDePageGeneral")->isVisibleTo(fiche.get()));
  EXPECT_FALSE(fiche->Widget("GroupBoxTitreDePage")->isVisibleTo(fiche.get()));
  for (const char* b : {"RadioBtnSelection", "RadioBtnExtraction", "RadioBtnTotalite"})
    EXPECT_FALSE(fiche->Widget(b)->isVisibleTo(fiche.get())) << b;
  // Unchecking the teachers' general code box checks their name box; the mode stored is 2.
  Controle<QCheckBox>(*fiche, "CheckBoxGenCodeProf")->click();
  EXPECT_TRUE(Controle<QCheckBox>(*fiche, "CheckBoxGenNomProf")->isChecked());
  Controle<QPushButton>(*fiche, "CancelBtn")->click();
  EXPECT_EQ(ParametresPlannings().ModeTitre[3], 2);

  // The planning display with rooms: the rooms' box saved into element 2, the diplomas' untouched.
  contexte_.AffichagePlanning = true;
  contexte_.AffichagePlanningHebdomadaire = false;
  contexte_.GenreDonnees = 7;
  GenreImprime = 5;
  std::vector<uint8_t> avant(ParametresImpressionPlannings, ParametresImpressionPlannings + 2844);
  fiche = Ouvrir<TFicheImprimerPlannings>(LogiqueImprimerPlannings(contexte_, 3));
  EXPECT_EQ(GenreImpressionPlanning, 2);
  EXPECT_TRUE(fiche->Widget("ContenuSalles")->isVisibleTo(fiche.get()));
  Controle<QCheckBox>(*fiche, "ContenirSalleMemo")->click();
  Controle<QPushButton>(*fiche, "CancelBtn")->click();
  const TypeParametresImpressionPlannings p = ParametresPlannings();
  EXPECT_FALSE(p.SansMemoSalle[2]);
  EXPECT_TRUE(p.SallesAffichees[2]);
  for (int32_t o = 88; o < 256; ++o) EXPECT_EQ(ParametresImpressionPlannings[o], avant[static_cast<size_t>(o)]) << o;
}

TEST_F(DialoguesAnciens, ZoomGridResourceNameAndMockupLabels) {
  using Liste = std::vector<std::string>;
  // Courses shown with their zoom grid: the panel names the resource the data area holds.
  contexte_.GenreDonnees = 8;
  contexte_.AffichageGrilleZoom = true;
  contexte_.NomRessourceCourante = "M. DUPONT Jean";
  GenreImprime = 0;
  auto fiche = Ouvrir<TFicheParamImpORZPlanning>(LogiqueParamImpORZPlanning(contexte_, 1));
  auto* nom = Controle<QLabel>(*fiche, "NomDeLaRessourceAImprimer");
  EXPECT_TRUE(nom->isVisibleTo(fiche.get()));
  EXPECT_EQ(nom->text().toStdString(), "M. DUPONT Jean");
  EXPECT_TRUE(fiche->Widget("GroupBoxChoix")->isVisibleTo(fiche.get()));
  // The mock-up shows every day of the week by its short name (keys here) and eleven blank slots.
  auto* maquette = dynamic_cast<TVisualisation*>(fiche->Widget("Maquette"));
  ASSERT_NE(maquette, nullptr);
  Liste attendus;
  for (int32_t d = 1; d <= 7; ++d) attendus.push_back(TJourTS::NomDuJour(d, false, false, true));
  EXPECT_EQ(maquette->Items1(), attendus);
  EXPECT_EQ(maquette->Items2(), Liste(11, " "));
  Controle<QPushButton>(*fiche, "BtnAnnuler")->click();

  // Without the zoom grid, or with another kind of data, no panel.
  for (const auto& [genre, zoom] : {std::pair<uint8_t, bool>{8, false}, {3, true}}) {
    contexte_.GenreDonnees = genre;
    contexte_.AffichageGrilleZoom = zoom;
    fiche = Ouvrir<TFicheParamImpORZPlanning>(LogiqueParamImpORZPlanning(contexte_, 1));
    EXPECT_FALSE(fiche->Widget("NomDeLaRessourceAImprimer")->isVisibleTo(fiche.get())) << int(genre) << zoom;
    Controle<QPushButton>(*fiche, "BtnAnnuler")->click();
  }

  // The planning dialog gives no labels of its own: the form's days and hours stand.
  contexte_.GenreDonnees = 4;
  GenreImprime = 2;
  auto planning = Ouvrir<TFicheImprimerPlannings>(LogiqueImprimerPlannings(contexte_, 2));
  auto* maquettePlanning = dynamic_cast<TVisualisation*>(planning->Widget("Maquette"));
  ASSERT_NE(maquettePlanning, nullptr);
  EXPECT_EQ(maquettePlanning->Items1(), Liste({"Lu", "Ma", "Me", "Je", "Ve", "Sa"}));
  EXPECT_EQ(maquettePlanning->Items2().size(), 11u);
  EXPECT_EQ(maquettePlanning->Items2().front(), "8h");
  Controle<QPushButton>(*planning, "CancelBtn")->click();
}

// The period editor at the size each dialog opens with: every caption of its buttons whole (the
// proportional row of the panel gave "Période 1" 25 pixels).
TEST_F(DialoguesAnciens, ThePeriodEditorsButtonsShowTheirCaptionsWhole) {
  const auto verifier = [&](TFicheDialogueAncien& f, const char* capture) {
    QApplication::processEvents();
    auto* domaine = dynamic_cast<controls::TObjetDomaine*>(f.Widget("DomaineImp"));
    ASSERT_NE(domaine, nullptr);
    ASSERT_TRUE(domaine->isVisible());
    int vus = 0;
    const std::vector<std::string> coupes = libelles::Coupes(domaine, vus);
    EXPECT_TRUE(coupes.empty()) << capture << ": " << coupes.front();
    // Six presets, Cancel and Validate.
    EXPECT_EQ(vus, 8) << capture;
    QDir().mkpath(QStringLiteral(VELCOR_BINARY_DIR "/screens"));
    f.grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/") + QString::fromLatin1(capture));
  };
  auto grilles = Ouvrir<TFicheParamImpORZPlanning>(LogiqueParamImpORZPlanning(contexte_, 2));
  verifier(*grilles, "periode-dialogue-emplois.png");
  Controle<QPushButton>(*grilles, "BtnAnnuler")->click();
  auto plannings = Ouvrir<TFicheImprimerPlannings>(LogiqueImprimerPlannings(contexte_, 2));
  verifier(*plannings, "periode-dialogue-plannings.png");
  Controle<QPushButton>(*plannings, "CancelBtn")->click();
}

}  // namespace
}  // namespace velcor::rapports::ancien
