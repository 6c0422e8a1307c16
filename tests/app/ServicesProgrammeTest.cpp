// The teaching-services window in the program as main wires it: the teachers page's services mode
// and the four views drawn, a total row opened and closed, a fraction's row bringing its whole course
// into the course sheet, the period's combos that never run backwards, the swap of two columns, the
// extraction dialog from the menu, and an interrupted computation that closes the window.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <algorithm>
#include <QApplication>
#include <QCheckBox>
#include <tuple>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

#include "commands/CommandesExtraire.h"
#include "controls/FicheImpressionPatienter.h"
#include "controls/FicheModale.h"
#include "controls/Patienc2.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "courses/Cours.h"
#include "courses/FractionsCours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "screens/resources/EcrAffDonneeProfesseur.h"
#include "screens/resources/EcrAffDonneeSalle.h"
#include "columns/CatalogueColonnes.h"
#include "data/tables/Familles.h"
#include "data/tables/SousFamilles.h"
#include "screens/resources/EditeurColonnes.h"
#include "screens/resources/ParametresListes.h"
#include "screens/services/FicheAffichageServices.h"
#include "screens/services/FicheExtractionService.h"
#include "screens/services/ServicesAffichage.h"
#include "accounting/TableServices.h"
#include "shell/CommandesMenus.h"
#include "shell/EcrAffDonneeClasse.h"
#include "shell/EntreesEtatMenus.h"
#include "shell/ModesAffichage.h"
#include "tests/app/BaseProgramme.h"
#include "tests/controls/Capture.h"

namespace velcor::services {
namespace {

class ServicesProgramme : public essai::BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    GrilleCinqJoursDixCreneaux();
    periode_ = SemainesPeriode;
    DefinirSemainesPeriode(TMethodesDomaine::DepuisTexte("[1..6]"));
    memorise_ = ecrans::DonneeProfesseur.ModeMemorise;
    // The preferences window opens on the tab last shown: here on the one it shows first after
    // the program's start.
    ecrans::EtatOnglets().Position = 0;
    page_ = new QWidget;
    page_->resize(1200, 600);
    // No course of an earlier test stays described.
    if (DescriptionSelection != nullptr) InitialiserDescriptionCours(SemainesPeriode, DescriptionSelection);
    matiere_ = Matiere();
    prof1_ = Ressource(kGenreEnseignant, "Martin", 560);
    prof2_ = Ressource(kGenreEnseignant, "Durand", 576);
    classe_ = Ressource(kGenreClasse, "6A", 1120);
    salle_ = Ressource(kGenreSalle, "S101", 1680);
    cours1_ = CoursAvec(102, {prof1_, classe_, salle_});
    cours2_ = CoursAvec(118, {prof2_, classe_});
  }
  void TearDown() override {
    MasquerServices();
    ecrans::FermerDonneeProfesseur();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete page_;
    ecrans::DonneeProfesseur.ModeMemorise = memorise_;
    ecrans::EtatOnglets().Position = 0;
    DefinirSemainesPeriode(periode_);
    RemettreServices();
    BaseProgramme::TearDown();
  }

  // A placed course of one hour on weeks 1 to 4, of the subject, linked to the resources.
  uint32_t CoursAvec(int32_t ident, std::vector<uint32_t> ressources, uint8_t genre = kGenreCoursSimple) {
    const uint32_t c = Cours(ident, genre, kEtatPlace, 2);
    XiAllerA(TableCours, c);
    TableCours->Matiere = matiere_;
    XiModifier(TableCours);
    for (uint32_t r : ressources) {
      TypeRelationCours l{};
      l.Identifiant = lien_;
      lien_ += 16;
      l.Cours = c;
      l.Ressource = r;
      l.Genre = static_cast<uint8_t>(GenreDeLaRessource(r));
      l.Semaines = TMethodesDomaine::DepuisTexte("[1..4]");
      *TableRelationsCours = l;
      EXPECT_TRUE(XiInserer(TableRelationsCours));
    }
    return c;
  }

  void OuvrirServicesEnseignants() {
    ecrans::DonneeProfesseur.ModeMemorise = ecrans::kModeEnseignantServices;
    ecrans::InitialiserModesEnseignant();
    ecrans::OuvrirDonneeProfesseur(page_);
    page_->show();
    shell::Travail.Largeur = 1200;
    shell::Travail.Hauteur = 600;
    shell::Travail.ClasseLargeur = 5;
    ecrans::DimensionnerDonneeProfesseur();
    QApplication::processEvents();
  }

  // The view of a kind of data opened directly in the page (the subjects' page is not in the program).
  void OuvrirVue(shell::TypeGenreDonnees genre) {
    MasquerServices();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    shell::ZoneDonnees.GenreCourant = genre;
    page_->show();
    AfficherServices(page_);
    QApplication::processEvents();
  }

  int32_t Lignes() const { return FicheAffichageServices()->ListeServices->model()->rowCount(); }
  std::string Texte(int32_t ligne, int32_t colonne) const {
    const QAbstractItemModel* m = FicheAffichageServices()->ListeServices->model();
    return platform::DepuisQString(m->data(m->index(ligne, colonne)).toString());
  }

  QWidget* page_ = nullptr;
  TypeDomaineHebdomadaire periode_;
  uint8_t memorise_ = 0;
  int32_t lien_ = 16;
  uint32_t matiere_ = 0, prof1_ = 0, prof2_ = 0, classe_ = 0, salle_ = 0, cours1_ = 0, cours2_ = 0;
};

TEST_F(ServicesProgramme, TheTeachersPageShowsTheServicesAndEachViewDraws) {
  ASSERT_TRUE(static_cast<bool>(ecrans::VuesEnseignants[ecrans::kModeEnseignantServices - 2])) << "mode 9 of the teachers";
  ASSERT_TRUE(static_cast<bool>(shell::VuesDiplomes[6])) << "mode 8 of the diplomas";
  ASSERT_TRUE(static_cast<bool>(ecrans::VuesSalles[5])) << "mode 7 of the rooms";
  OuvrirServicesEnseignants();
  ASSERT_TRUE(AffichageServicesOuvert);
  ASSERT_NE(FicheAffichageServices(), nullptr);
  EXPECT_TRUE(shell::CrochetsZone.ServicesAffiches());
  EXPECT_EQ(shell::CrochetsZone.GenreRessourceServices(), kGenreEnseignant);
  // Opened with no step: the replace of every course, not a custom extraction.
  ASSERT_EQ(EtapesServices().size(), 1u);
  const std::string detail = platform::DepuisQString(FicheAffichageServices()->LabelDetail->text());
  EXPECT_EQ(detail, " " + TraduireCle("EcrAffServicesAPartirTousCours"));
  EXPECT_EQ(Lignes(), 1) << "level 0: the sub-family total";
  // The expansion runs under the small wait window, which names it.
  std::vector<std::string> attentes;
  const auto patience = controls::ExecuterAvecPatienceProc;
  controls::ExecuterAvecPatienceProc = [&attentes, patience](const std::string& texte, const std::function<void()>& routine) {
    attentes.push_back(texte);
    patience(texte, routine);
  };
  FicheAffichageServices()->BtnProfNiv[3]->click();
  controls::ExecuterAvecPatienceProc = patience;
  EXPECT_EQ(attentes, (std::vector<std::string>{TraduireCle("SupConstD\xE9ploiement_en_cours4")}));
  EXPECT_EQ(DeploiementServices[kVueServicesEnseignants], 3);
  // Total, then per teacher: teacher, subject, course.
  EXPECT_EQ(Lignes(), 1 + 2 * 3);
  EXPECT_EQ(Texte(0, 0), TraduireCle("SupConstSans_rubrique2"));
  ecrans::DimensionnerDonneeProfesseur();
  Capturer(*page_, "services_enseignants");

  struct Vue {
    shell::TypeGenreDonnees genre;
    uint8_t vue;
    const char* image;
  };
  for (const Vue& v : {Vue{shell::kGenreMatieres, kVueServicesMatieres, "services_matieres"},
                       Vue{shell::kGenreDiplomes, kVueServicesDiplomes, "services_diplomes"},
                       Vue{shell::kGenreSalles, kVueServicesSalles, "services_salles"}}) {
    OuvrirVue(v.genre);
    ASSERT_EQ(VueServices, v.vue);
    FicheAffichageServices()->BtnProfNiv[3]->click();
    EXPECT_GT(Lignes(), 2) << v.image;
    EXPECT_FALSE(FicheAffichageServices()->PanelFondTotauxServices->isVisible()) << "totals only for teachers";
    Capturer(*page_, v.image);
  }
}

TEST_F(ServicesProgramme, ATotalRowOpensItsChildrenAndClosesEveryDescendant) {
  OuvrirServicesEnseignants();
  ASSERT_EQ(Lignes(), 1);
  TFicheAffichageServices* f = FicheAffichageServices();
  f->ListeServicesClick(0);
  EXPECT_EQ(Lignes(), 3) << "the total and its two teachers";
  f->ListeServicesClick(1);
  EXPECT_EQ(Lignes(), 4) << "the first teacher's subject";
  f->ListeServicesClick(2);
  EXPECT_EQ(Lignes(), 5) << "its course";
  f->ListeServicesClick(0);
  EXPECT_EQ(Lignes(), 1) << "closed, however deep";
  EXPECT_EQ(DeploiementServices[kVueServicesEnseignants], 0) << "a row's click keeps the view's level";
}

TEST_F(ServicesProgramme, AFractionsRowBringsItsWholeCourseAndEveryFraction) {
  const uint32_t entier = CoursAvec(204, {}, kGenreCoursEntier);
  const uint32_t f1 = CoursAvec(306, {prof1_}, kGenreFraction);
  const uint32_t f2 = CoursAvec(408, {prof1_}, kGenreFraction);
  ASSERT_TRUE(LierFractionAuCoursEntier(entier, f1));
  ASSERT_TRUE(LierFractionAuCoursEntier(entier, f2));
  OuvrirServicesEnseignants();
  FicheAffichageServices()->BtnProfNiv[3]->click();
  int32_t rang = 0;
  for (int32_t r = 1; r <= NombreLignesServices() && rang == 0; ++r)
    if (LigneService(LigneServiceDeRang(r))->Cours == f1) rang = r;
  ASSERT_GT(rang, 0);
  // The whole course stands for its fractions in the description.
  EXPECT_EQ(SelectionnerLignesServices({rang}), (std::vector<uint32_t>{entier}));
  ASSERT_NE(DescriptionSelection, nullptr);
  ASSERT_EQ(DescriptionSelection->Cours.Nombre, 1);
  EXPECT_EQ(DescriptionSelection->Cours.Valeurs[0], entier);
  // Both fractions' rows are selected, in the list too.
  std::set<uint32_t> attendues;
  for (uint32_t c : {f1, f2})
    for (uint32_t n : LignesServiceDuCours(c)) attendues.insert(n);
  EXPECT_EQ(LignesServicesSelectionnees, attendues);
  EXPECT_EQ(FicheAffichageServices()->ListeServices->selectionModel()->selectedRows().size(), 2);
  EXPECT_TRUE(shell::EntreesMenusCrochets.SelectionServices());
  // Two courses: both whole courses in the description.
  int32_t autre = 0;
  for (int32_t r = 1; r <= NombreLignesServices() && autre == 0; ++r)
    if (LigneService(LigneServiceDeRang(r))->Cours == cours2_) autre = r;
  std::vector<uint32_t> deux = SelectionnerLignesServices({rang, autre});
  std::sort(deux.begin(), deux.end());
  EXPECT_EQ(deux, (std::vector<uint32_t>{cours2_, entier}));
  EXPECT_EQ(DescriptionSelection->Cours.Nombre, 2);
  // Fractions that differ are described one by one.
  ASSERT_TRUE(XiAllerA(TableCours, entier));
  TableCours->DifferencesFractions = kOptionFractionsDifferentes;
  XiModifier(TableCours);
  EXPECT_EQ(SelectionnerLignesServices({rang}), (std::vector<uint32_t>{entier, f1, f2}));
}

TEST_F(ServicesProgramme, ThePeriodNeverRunsBackwards) {
  DefinirSemainesPeriode(TMethodesDomaine::DepuisTexte("[2]"));
  OuvrirServicesEnseignants();
  const std::vector<TDateTime> jours = JoursDeLaSemaineServices(2);
  ASSERT_GE(jours.size(), 5u);
  EXPECT_EQ(FicheAffichageServices()->ComboDateDebut->count(), static_cast<int>(jours.size()));
  ChoisirDebutPeriodeServices(2);
  ChoisirFinPeriodeServices(0);
  EXPECT_EQ(PeriodeServices[kVueServicesEnseignants].Fin, jours[2]) << "an end before the start takes the start";
  ChoisirFinPeriodeServices(3);
  ChoisirDebutPeriodeServices(4);
  EXPECT_EQ(PeriodeServices[kVueServicesEnseignants].Debut, jours[3]) << "a start after the end takes the end";
  // The course is on the first day: a period from Thursday counts nothing.
  EXPECT_EQ(NombreLignesServices(), 0);
  // No working week: both combos empty and disabled, the dates 0.
  DefinirSemainesPeriode(TypeDomaineHebdomadaire{});
  ActualiserAffichageServices();
  EXPECT_FALSE(FicheAffichageServices()->ComboDateDebut->isEnabled());
  EXPECT_EQ(FicheAffichageServices()->ComboDateFin->count(), 0);
  EXPECT_EQ(PeriodeServices[kVueServicesEnseignants].Debut, 0);
  EXPECT_EQ(platform::DepuisQString(FicheAffichageServices()->LabelAu->text()), "-");
}

TEST_F(ServicesProgramme, TheSwapPutsTheDiplomaBeforeTheSubjectAndTotalsByDiploma) {
  OuvrirServicesEnseignants();
  FicheAffichageServices()->BtnInverser->click();
  EXPECT_EQ(ColonnesServices[kVueServicesEnseignants][2], kColonneServiceDiplome);
  std::vector<std::string> ordre;
  for (const ColonneService& c : FicheAffichageServices()->Colonnes) ordre.push_back(c.Identifiant);
  const auto diplome = std::find(ordre.begin(), ordre.end(), "ColDiplomeSP");
  const auto matiere = std::find(ordre.begin(), ordre.end(), "ColMatiereSP");
  ASSERT_NE(diplome, ordre.end());
  EXPECT_LT(diplome, matiere);
  bool parDiplome = false;
  ParcourirLignesServices([&](uint32_t n) {
    const TypeLigneService* l = LigneService(n);
    if (l->Niveau == 2) parDiplome = l->NumerosAutres == std::vector<uint32_t>{classe_} && l->Matiere == 0;
    return parDiplome;
  });
  EXPECT_TRUE(parDiplome) << "level 2 per diploma";
}

TEST_F(ServicesProgramme, DefiningAnExtractionFromTheMenuReplacesTheSteps) {
  OuvrirServicesEnseignants();
  QTimer::singleShot(0, [] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* fiche = dynamic_cast<TFicheExtractionService*>(w);
      if (fiche == nullptr || !fiche->isVisible()) continue;
      // The first teacher ticked twice is unticked; the second stays.
      fiche->ListeSurSelection(kListeEnseignants, 0);
      fiche->ListeSurSelection(kListeEnseignants, 0);
      fiche->ListeSurSelection(kListeEnseignants, 1);
      EXPECT_EQ(fiche->Titres[kListeEnseignants]->text().toStdString(),
                " " + TraduireCle("EcrExtractionServiceEnseignant") + " 1/2");
      Capturer(*fiche, "services_extraction");
      fiche->BtnExtraire->click();
    }
  });
  shell::CommandeMenuInstallee("CmdDefinirExtractionClick")(0);
  ASSERT_EQ(EtapesServices().size(), 1u);
  EXPECT_EQ(EtapesServices().begin()->second.Action, kEtapeRemplacer);
  EXPECT_EQ(EtapesServices().begin()->second.Enseignants.size(), 1u);
  const std::string detail = platform::DepuisQString(FicheAffichageServices()->LabelDetail->text());
  EXPECT_EQ(detail.rfind(TraduireCle("EcrAffServicesPersonnalise"), 0), 0u) << detail;
  // The menu's extract commands are offered, and start the services again from every course.
  ASSERT_TRUE(shell::CommandeMenuPresente("CmdExtraireClick", 0));
  commandes::CmdExtraireClick(0);
  EXPECT_FALSE(ExtractionServicesPersonnalisee());
  ASSERT_EQ(EtapesServices().size(), 1u);
  EXPECT_TRUE(EtapesServices().begin()->second.Enseignants.empty());
  EXPECT_EQ(platform::DepuisQString(FicheAffichageServices()->LabelDetail->text()), " " + TraduireCle("EcrAffServicesAPartirTousCours"));
}

// The settings button opens the view's services page: a box changes the setting, the user
// configuration keeps it and the services are computed again with it; the rooms' page offers no
// holidays box, the subjects' page the subject column's.
TEST_F(ServicesProgramme, TheSettingsPageChangesTheServicesAndTheConfigurationKeepsThem) {
  OuvrirServicesEnseignants();
  const int colonnes = FicheAffichageServices()->ListeServices->model()->columnCount();
  bool montree = false;
  QTimer::singleShot(0, [&] {
    QWidget* fenetre = QApplication::activeModalWidget();
    ASSERT_NE(fenetre, nullptr);
    auto* feries = fenetre->findChild<QCheckBox*>(QStringLiteral("CheckBoxComptabiliserJoursFeries"));
    auto* extraits = fenetre->findChild<QCheckBox*>(QStringLiteral("CheckBoxUniquementDesCoursExtraits"));
    auto* rubrique = fenetre->findChild<QCheckBox*>(QStringLiteral("CheckBoxPasSansRubrique"));
    montree = feries != nullptr && extraits != nullptr && rubrique != nullptr;
    EXPECT_EQ(fenetre->findChild<QCheckBox*>(QStringLiteral("CheckBoxSansColonneMatiere")), nullptr) << "subjects only";
    if (montree) {
      EXPECT_FALSE(feries->isChecked());
      // No teacher family has sub-families here: every row is without one, the box stays ticked.
      EXPECT_TRUE(rubrique->isChecked());
      EXPECT_FALSE(rubrique->isEnabled());
      Capturer(*fenetre, "services_preferences_enseignants");
      feries->click();
      extraits->click();
    }
    fenetre->close();
  });
  FicheAffichageServices()->SButtonColonneService->click();
  ASSERT_TRUE(montree);
  EXPECT_TRUE(ReglagesServices.ServicesJoursFeries);
  EXPECT_EQ(ChampEnteteConfiguration(88), 1);
  EXPECT_EQ(ChampEnteteConfiguration(144), 1);
  // Only extracted courses: the limited keep-only step is there, and the window says so.
  EXPECT_TRUE(std::any_of(EtapesServices().begin(), EtapesServices().end(), [](const auto& e) { return e.second.Limitee != 0; }));
  const std::string detail = platform::DepuisQString(FicheAffichageServices()->LabelDetail->text());
  EXPECT_NE(detail.find(TraduireCle("EcrAffServicesAPartirCoursExtraits")), std::string::npos) << detail;
  // Holidays counted apart: the taught column is split in two.
  EXPECT_EQ(FicheAffichageServices()->ListeServices->model()->columnCount(), colonnes + 1);
  ecrans::DimensionnerDonneeProfesseur();
  Capturer(*page_, "services_enseignants_feries");
  // Held by the configuration: the services take the choices back when they open again.
  ReglagesServices = {};
  OuvrirVue(shell::kGenreEnseignants);
  EXPECT_TRUE(ReglagesServices.ServicesJoursFeries);
  EXPECT_TRUE(ReglagesServices.ServicesCoursExtraitsSeulement);

  for (const auto& [genre, holidays, matieres, image] :
       {std::tuple{shell::kGenreSalles, false, false, "services_preferences_salles"},
        std::tuple{shell::kGenreMatieres, true, true, "services_preferences_matieres"}}) {
    OuvrirVue(genre);
    bool vue = false;
    QTimer::singleShot(0, [&, holidays = holidays, matieres = matieres, image = image] {
      QWidget* fenetre = QApplication::activeModalWidget();
      ASSERT_NE(fenetre, nullptr);
      vue = true;
      EXPECT_EQ(fenetre->findChild<QCheckBox*>(QStringLiteral("CheckBoxComptabiliserJoursFeries")) != nullptr, holidays) << image;
      EXPECT_EQ(fenetre->findChild<QCheckBox*>(QStringLiteral("CheckBoxSansColonneMatiere")) != nullptr, matieres) << image;
      Capturer(*fenetre, image);
      fenetre->close();
    });
    FicheAffichageServices()->SButtonColonneService->click();
    EXPECT_TRUE(vue) << image;
  }
  for (int32_t offset : {88, 92, 100, 144}) FixerChampEnteteConfiguration(offset, 0);
}

// The column editor over the teachers' services: its two family boxes choose the duration columns
// by subject family or by diploma family, or none, and the services follow at once.
TEST_F(ServicesProgramme, TheColumnEditorsFamilyBoxesChooseTheDurationColumns) {
  // The catalogue as a received base leaves it: every column at its place in its kind.
  ::colonnes::ConstruireCatalogueColonnes(false);
  ASSERT_TRUE(CreerFamille(kFamilleMatieres, "Domaines"));
  const uint32_t famille = XiNumeroCourant(TableFamilles);
  for (const char* nom : {"Lettres", "Sciences"}) ASSERT_TRUE(CreerSousFamille(nom, famille));
  OuvrirServicesEnseignants();
  const auto colonnes = [] { return FicheAffichageServices()->ListeServices->model()->columnCount(); };
  const int avant = colonnes();
  bool vue = false;
  QTimer::singleShot(0, [&] {
    QWidget* fenetre = QApplication::activeModalWidget();
    ASSERT_NE(fenetre, nullptr);
    auto* onglets = fenetre->findChild<QTabWidget*>(QStringLiteral("OngletParametres"));
    ASSERT_NE(onglets, nullptr);
    onglets->setCurrentIndex(ecrans::kTabCompositions);
    QApplication::processEvents();
    auto* matiere = fenetre->findChild<QCheckBox*>(QStringLiteral("CheckBoxMatiere"));
    auto* classe = fenetre->findChild<QCheckBox*>(QStringLiteral("CheckBoxClasse"));
    ASSERT_NE(matiere, nullptr);
    ASSERT_NE(classe, nullptr);
    vue = true;
    EXPECT_TRUE(matiere->isVisible());
    EXPECT_FALSE(matiere->isChecked());
    matiere->click();
    EXPECT_EQ(ReglagesServices.DureesParFamille, 1);
    EXPECT_TRUE(matiere->isChecked());
    // The family stands in the editor as one hidden row; shown, its two sub-families' columns come.
    EXPECT_EQ(colonnes(), avant);
    ::velcor::ecrans::ColonnesEditees editees = ::velcor::ecrans::ColonnesDuGenreEdite();
    const auto famille = std::find_if(editees.Cachees.begin(), editees.Cachees.end(),
                                      [](uint32_t n) { return ::velcor::ecrans::TitreLongColonne(n) == "Domaines"; });
    ASSERT_NE(famille, editees.Cachees.end());
    editees.Affichees.push_back(*famille);
    editees.Cachees.erase(famille);
    ::velcor::ecrans::AppliquerColonnesEditees(editees.Cachees, editees.Affichees);
    EXPECT_EQ(colonnes(), avant + 2) << "one column per sub-family of the subject family";
    EXPECT_TRUE(RecalculerServices());
    EXPECT_EQ(colonnes(), avant + 2) << "a family shown stays shown when the services are computed again";
    // Moved above the plain column shown before it, the family takes its two columns along, and
    // they stay there when the services are computed again.
    const auto ordre = [] {
      std::vector<std::string> ids;
      for (const ColonneService& c : FicheAffichageServices()->Colonnes) ids.push_back(c.Identifiant);
      return ids;
    };
    editees = ::velcor::ecrans::ColonnesDuGenreEdite();
    const auto rangFamille = std::find_if(editees.Affichees.begin(), editees.Affichees.end(),
                                          [](uint32_t n) { return ::velcor::ecrans::TitreLongColonne(n) == "Domaines"; });
    ASSERT_NE(rangFamille, editees.Affichees.end());
    ASSERT_NE(rangFamille, editees.Affichees.begin()) << "a plain column is shown above the family";
    const uint32_t numeroFamille = *rangFamille, numeroAuDessus = *(rangFamille - 1);
    const std::vector<std::string> avantDeplacement = ordre();
    const auto premiereFamille = [](const std::vector<std::string>& ids) {
      return std::find_if(ids.begin(), ids.end(), [](const std::string& id) { return id.rfind("Domaines/", 0) == 0; }) - ids.begin();
    };
    const auto rangDe = [](const std::vector<std::string>& ids, const std::string& id) {
      return std::find(ids.begin(), ids.end(), id) - ids.begin();
    };
    ::colonnes::SauverPositionColonnes();
    ASSERT_TRUE(XiAllerA(::TableCatalogueColonnes, numeroAuDessus));
    const std::string plaine = ::colonnes::IdentifiantColonneCourante();
    ::colonnes::RestaurerPositionColonnes();
    ASSERT_LT(rangDe(avantDeplacement, plaine), premiereFamille(avantDeplacement));
    std::iter_swap(rangFamille, rangFamille - 1);
    ::velcor::ecrans::EchangerColonnesEditees(numeroFamille, numeroAuDessus, editees.Affichees);
    for (const std::vector<std::string>& apres : {ordre(), (RecalculerServices(), ordre())}) {
      ASSERT_EQ(apres.size(), avantDeplacement.size());
      const auto f = premiereFamille(apres);
      EXPECT_EQ(apres[static_cast<size_t>(f) + 1].rfind("Domaines/", 0), 0u) << "the family's columns stay together";
      EXPECT_EQ(rangDe(apres, plaine), f + 2) << plaine << " follows the family's two columns";
    }
    if (auto* editeur = ::velcor::ecrans::FicheEditionDesListes()) editeur->RemplirEditionDesListes();
    Capturer(*fenetre, "editeur_colonnes_familles");
    classe->click();
    EXPECT_EQ(ReglagesServices.DureesParFamille, 2);
    EXPECT_FALSE(matiere->isChecked());
    EXPECT_TRUE(classe->isChecked());
    EXPECT_EQ(colonnes(), avant) << "no diploma family here";
    classe->click();
    EXPECT_EQ(ReglagesServices.DureesParFamille, 0);
    EXPECT_FALSE(classe->isChecked());
    fenetre->close();
  });
  FicheAffichageServices()->SButtonColonneService->click();
  EXPECT_TRUE(vue);
}

TEST_F(ServicesProgramme, AnInterruptedComputationClosesTheWindow) {
  OuvrirServicesEnseignants();
  ASSERT_TRUE(AffichageServicesOuvert);
  reponses = {controls::mrYes};
  QTimer::singleShot(0, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* attente = dynamic_cast<controls::TFicheImpressionPatienter*>(w)) attente->InterrompreClick();
  });
  EXPECT_FALSE(RecalculerServices());
  EXPECT_FALSE(AffichageServicesOuvert);
  EXPECT_EQ(ecrans::DonneeProfesseur.ModeCourant, 1) << "back to the teachers list";
}

}  // namespace
}  // namespace velcor::services
