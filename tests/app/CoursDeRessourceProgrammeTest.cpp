// The courses of a resource and the teacher's identity sheet in the program as main wires it: the
// teachers page's modes 7 and 2 show them beside the teachers list, the display follows the list's
// selection in both orders and its deployment buttons, the groups' page gives back the columns option
// it clears, and the identity sheet's birth date is cleared by today's date.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include "controls/Fantome.h"
#include "courses/Cours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/base/ParametresUtilisateur.h"
#include "data/tables/Eleves.h"
#include "foundation/Fiches.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/CalendrierFrancais.h"
#include "screens/courses/EcrAffCoursDeRessource.h"
#include "screens/resources/EcrAffDonneeProfesseur.h"
#include "screens/students/EcrAffDonneeEleve.h"
#include "screens/students/FicheListeEleves.h"
#include "screens/resources/EcrAffInfosProfIdent.h"
#include "screens/resources/ListeRessources.h"
#include "shell/EcrAffDonneeClasse.h"
#include "shell/EntreesEtatMenus.h"
#include "shell/ListeCourante.h"
#include "shell/ModesAffichage.h"
#include "grid/DescriptionCours.h"
#include "tests/app/BaseProgramme.h"
#include "tests/controls/Capture.h"

namespace velcor::ecrans {
namespace {

// Checks the courses shown for a resource, the teacher's identity sheet, and the printing and
// mailing of those courses. SetUp places a two-slot course for teacher Martin and class 6A; a test
// opens a mode with OuvrirMode, selects Martin in the list that came with it, then refreshes the
// display. The print screens are modal, so a test queues a zero-delay timer before opening one,
// and its lambda works the window from inside the window's own event loop. Printed pages come out
// as PDF files read back as text, and mails reach a local SMTP server. TearDown puts the shared
// settings back.
class CoursDeRessourceProgramme : public essai::BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    GrilleCinqJoursDixCreneaux();
    periode_ = SemainesPeriode;
    // The display and the print screens take their weeks from this shared period; the tests count
    // four sessions of the course in it. TearDown puts the former period back.
    SemainesPeriode = TMethodesDomaine::DepuisTexte("[1..6]");
    memorise_ = DonneeProfesseur.ModeMemorise;
    parametres_ = ParametresUtilisateur().ColonnesRapport();
    ordre_ = ParametresUtilisateur().OrdreRapport();
    page_ = new QWidget;
    page_->resize(1200, 600);
    prof_ = Ressource(kGenreEnseignant, "Martin", 560);
    classe_ = Ressource(kGenreClasse, "6A", 1120);
    for (uint32_t r : {prof_, classe_}) {
      // The relation to itself may already be there, so it is created only when the search fails.
      if (!ChercherRelationPropre(r)) ASSERT_TRUE(CreerRelationRessources(r, r));
      // Searched again after a possible creation, so that the table stands on this relation when
      // its field is changed and XiModifier writes it.
      ASSERT_TRUE(ChercherRelationPropre(r));
      TableRelationsRessources->Extraite = 1;
      ASSERT_TRUE(XiModifier(TableRelationsRessources));
    }
    ASSERT_TRUE(ChercherRelationPropre(prof_));
    // SelectionnerRelations takes relation numbers, not resource numbers, so the number of
    // Martin's own relation is kept beside prof_.
    relationProf_ = XiNumeroCourant(TableRelationsRessources);
    const uint32_t matiere = Matiere();
    cours_ = Cours(102, kGenreCoursSimple, kEtatPlace, 2);
    // XiAllerA makes the course the current record, the subject is set in that record, and
    // XiModifier writes it back.
    XiAllerA(TableCours, cours_);
    TableCours->Matiere = matiere;
    XiModifier(TableCours);
    LierCours(cours_, {prof_, classe_});
  }
  void TearDown() override {
    FermerDonneeProfesseur();
    // Hidden before the columns option is written back below, because hiding the groups' display
    // changes that option itself.
    MasquerCoursDeRessource();
    // Carries out the deletions Qt has put off while page_ still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete page_;
    DonneeProfesseur.ModeMemorise = memorise_;
    ParametresUtilisateur().SetColonnesRapport(parametres_);
    ParametresUtilisateur().SetOrdreRapport(ordre_);
    // The deployment level is shared and changed by a click in the tests; the next one counts its
    // rows from level 0.
    CoursDeRessourceEtat.NiveauDeploiement = 0;
    SemainesPeriode = periode_;
    shell::ZoneDonnees.GenreCourant = shell::kGenreAucun;
    BaseProgramme::TearDown();
  }

  void OuvrirMode(uint8_t mode) {
    // Opening goes to the remembered mode, so the mode is set first.
    DonneeProfesseur.ModeMemorise = mode;
    InitialiserModesEnseignant();
    OuvrirDonneeProfesseur(page_);
    page_->show();
    // The same size as page_, given to the shared working area before the layout call reads it.
    shell::Travail.Largeur = 1200;
    shell::Travail.Hauteur = 600;
    shell::Travail.ClasseLargeur = 5;
    DimensionnerDonneeProfesseur();
    // Lets the layout and show events run before a test reads visibility or positions.
    QApplication::processEvents();
  }

  // The teachers' courses mode shown with Martin selected, the teachers the current kind.
  void AfficherCoursDuProf() {
    OuvrirMode(kModeEnseignantCours);
    SelectionnerProf();
    shell::ZoneDonnees.GenreCourant = shell::kGenreEnseignants;
    // Refreshed last, once the selection and the current kind are in place.
    RafraichirCoursDeRessource(true);
  }

  void SelectionnerProf() {
    // The list exists while the page shows it, so OuvrirMode has to come first.
    TListeRessources* liste = ListeRessourcesOuverte(kGenreEnseignant);
    ASSERT_NE(liste, nullptr);
    liste->SelectionnerRelations({relationProf_});
    // The selection in the list and the current element are two separate things. The identity
    // commands work on the current element, so both must name Martin.
    shell::ZoneDonnees.Emplacements[shell::kGenreEnseignants].ElementCourant = prof_;
  }

  QWidget* page_ = nullptr;
  TypeDomaineHebdomadaire periode_;
  uint8_t memorise_ = 0, parametres_ = 15, ordre_ = 1;
  uint32_t prof_ = 0, classe_ = 0, relationProf_ = 0, cours_ = 0;
};

TEST_F(CoursDeRessourceProgramme, TheTeachersCoursesModeFollowsTheListInBothOrdersAndItsDeployment) {
  // The table of views starts at mode 2, so mode 7 is at index 5, and the diplomas' mode 6 below
  // is at index 4. An empty entry would mean that the wiring gave that mode no view.
  ASSERT_TRUE(static_cast<bool>(VuesEnseignants[kModeEnseignantCours - 2])) << "mode 7 of the teachers";
  ASSERT_TRUE(static_cast<bool>(shell::VuesDiplomes[4])) << "mode 6 of the diplomas";
  ParametresUtilisateur().SetOrdreRapport(kOrdreParCours);
  OuvrirMode(kModeEnseignantCours);
  ASSERT_EQ(DonneeProfesseur.ModeCourant, kModeEnseignantCours);
  TFicheAffichageCoursDeRessource* f = FicheCoursDeRessource();
  ASSERT_NE(f, nullptr);
  ASSERT_NE(ListeRessourcesOuverte(kGenreEnseignant), nullptr) << "the teachers list beside the courses";
  ListeRessourcesOuverte(kGenreEnseignant)->SelectionnerRelations({});
  RafraichirCoursDeRessource(true);
  // isVisibleTo asks whether the widget would show if the given ancestor did, which leaves the
  // state of the window out of the answer.
  EXPECT_TRUE(f->LabelMessageAucuneSelection->isVisibleTo(f->PanelCoursRessource)) << "no teacher selected";
  EXPECT_FALSE(f->PanelFenetreCoursRessource->isVisibleTo(f->PanelCoursRessource));

  SelectionnerProf();
  RafraichirCoursDeRessource(true);
  EXPECT_TRUE(f->PanelFenetreCoursRessource->isVisibleTo(f->PanelCoursRessource));
  ASSERT_EQ(f->NombreLignes(), 1) << "deployment 0: the teacher's total";
  // Four sessions of two slots of 1800 seconds: 14400 seconds, or 4 hours.
  EXPECT_EQ(f->LigneDeRang(1)->Duree, 4 * 2 * 1800);
  f->BtnCoursRessourceNiv[3]->click();
  EXPECT_EQ(CoursDeRessourceEtat.NiveauDeploiement, 3);
  // Level 3 opens three levels of totals, one row each here, and below them the four sessions: 7
  // rows.
  EXPECT_EQ(f->NombreLignes(), 1 + 1 + 1 + 4);
  EXPECT_EQ(f->ListeCoursRessource->model()->rowCount(), 2 + 7) << "two title rows";
  // A session selected: its course becomes the selection of courses, and every row of it is selected.
  f->ListeCoursRessource->selectRow(2 + 3);
  // The two title rows are model rows 0 and 1, so rank 1 is model row 2, and the row selected, 5,
  // has rank 4: the first session under the three totals.
  EXPECT_EQ(f->CoursSelectionnes(), (std::vector<uint32_t>{cours_}));
  EXPECT_EQ(f->ListeCoursRessource->selectionModel()->selectedRows().size(), 4);
  DimensionnerDonneeProfesseur();
  Capturer(*page_, "cours_de_ressource_par_cours");

  // The chronological order: the total then the sessions by date; the deployment buttons hidden.
  ParametresUtilisateur().SetOrdreRapport(kOrdreChronologique);
  RafraichirCoursDeRessource(true);
  EXPECT_EQ(f->NombreLignes(), 1 + 4);
  EXPECT_TRUE(f->CoursSelectionnes().empty()) << "a new order drops the selection";
  EXPECT_FALSE(f->PanelDeploiementCoursRessource->isVisibleTo(f->PanelTitreCoursRessource));
  EXPECT_EQ(f->Colonnes.front(), "RessourcePrincipale");
  EXPECT_EQ(f->Colonnes[1], "Place");
  Capturer(*page_, "cours_de_ressource_chronologique");
}

// Select all while a teacher's courses are shown selects his courses, not the list's rows; the menu
// state sees the courses-of-a-resource display.
TEST_F(CoursDeRessourceProgramme, SelectAllOverATeachersCoursesSelectsTheCoursesOfTheTeacher) {
  // A second course that belongs to the class alone: a selection made from the class, or from the
  // whole base, would contain it.
  const uint32_t autre = Cours(102, kGenreCoursSimple, kEtatPlace, 2);
  LierCours(autre, {classe_});
  OuvrirMode(kModeEnseignantCours);
  shell::ZoneDonnees.GenreCourant = shell::kGenreEnseignants;
  SelectionnerProf();
  shell::EntreesMenus e;
  shell::LireEntreesMenus(e);
  EXPECT_TRUE(e.VueCoursRessource);
  ASSERT_NE(DescriptionSelection, nullptr);
  ASSERT_TRUE(XiAllerA(TableRessources, prof_));
  shell::ToutSelectionnerListeCourante();
  const EnsembleCardinaux& choisis = DescriptionSelection->Cours;
  // The set keeps Nombre values starting at Valeurs, so the two pointers copy it whole into a
  // vector for the comparison.
  EXPECT_EQ(std::vector<uint32_t>(choisis.Valeurs, choisis.Valeurs + choisis.Nombre), std::vector<uint32_t>{cours_})
      << "the teacher's course, not the class's other one";

  OuvrirMode(1);
  // The same structure is filled again, so the flag has to be written back to false and not just
  // left as the first reading set it.
  shell::LireEntreesMenus(e);
  EXPECT_FALSE(e.VueCoursRessource) << "the plain list";
}

// The mouse in the list, as the user drives it: a click selects and the selection stays; the
// double click toggles a total; dragging the selection shows the ghost until the button is released.
TEST_F(CoursDeRessourceProgramme, AClickKeepsItsSelectionADoubleClickTogglesAndTheSelectionIsDragged) {
  ParametresUtilisateur().SetOrdreRapport(kOrdreParCours);
  OuvrirMode(kModeEnseignantCours);
  TFicheAffichageCoursDeRessource* f = FicheCoursDeRessource();
  ASSERT_NE(f, nullptr);
  SelectionnerProf();
  RafraichirCoursDeRessource(true);
  f->BtnCoursRessourceNiv[3]->click();
  ASSERT_EQ(f->NombreLignes(), 1 + 1 + 1 + 4);
  QTableView* liste = f->ListeCoursRessource;
  QWidget* vue = liste->viewport();
  // Takes a display rank, from 1, and gives the middle of its cell in column 2. The model has two
  // title rows before rank 1, hence ligne + 1: rank 5 is model row 6.
  const auto centre = [liste](int32_t ligne) { return liste->visualRect(liste->model()->index(ligne + 1, 2)).center(); };
  // The move is built by hand so that it reports the left button as held down, which is what tells
  // a drag from a plain move.
  const auto bouger = [vue](QPoint p) {
    QMouseEvent m(QEvent::MouseMove, p, vue->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vue, &m);
  };

  // Rank 5 is a session, since ranks 1 to 3 are totals and 4 to 7 the sessions. Clicking one
  // session selects the four of its course.
  QTest::mouseClick(vue, Qt::LeftButton, Qt::NoModifier, centre(5));
  EXPECT_EQ(f->CoursSelectionnes(), (std::vector<uint32_t>{cours_}));
  EXPECT_EQ(liste->selectionModel()->selectedRows().size(), 4) << "the click's selection is not cleared";

  // The press falls on a row that is already selected, so the move that follows drags the
  // selection.
  QTest::mousePress(vue, Qt::LeftButton, Qt::NoModifier, centre(5));
  bouger(centre(7));
  ASSERT_TRUE(f->Glissement());
  ASSERT_NE(controls::Fantome, nullptr);
  // The key is written in a one-byte code page where E9 is the accented e. The escape stops at the
  // l, which is no hexadecimal digit.
  EXPECT_EQ(controls::Fantome->Caption, TraduireCle("SupConstS\xE9lection2")) << "over a session";
  bouger(centre(1));
  EXPECT_EQ(controls::Fantome->Caption, std::string(12, ' ')) << "over a total: no text";
  // Released over the teacher's total, the row that a double click would fold: the row count below
  // shows that the end of a drag is not taken for one.
  QTest::mouseRelease(vue, Qt::LeftButton, Qt::NoModifier, centre(1));
  EXPECT_FALSE(f->Glissement());
  EXPECT_EQ(controls::Fantome, nullptr);
  EXPECT_EQ(f->NombreLignes(), 7) << "the release ending a drag toggles nothing";
  EXPECT_EQ(liste->selectionModel()->selectedRows().size(), 4);

  const auto doubleClic = [vue](QPoint p) {
    // A user's double click: a click, then the second press coming as a double click.
    QTest::mouseClick(vue, Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseDClick(vue, Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseRelease(vue, Qt::LeftButton, Qt::NoModifier, p);
  };
  doubleClic(centre(1));
  EXPECT_EQ(f->NombreLignes(), 1) << "the teacher's total folded";
  EXPECT_TRUE(f->CoursSelectionnes().empty());
  doubleClic(centre(1));
  // Unfolding opens one level at a time: the total and its grouping, 2 rows, and not the 7 that
  // were there before the fold.
  EXPECT_EQ(f->NombreLignes(), 2) << "its groupings shown again";
}

TEST_F(CoursDeRessourceProgramme, TheStudentsCoursesModeShowsTheCoursesOfTheSelectedStudentsClass) {
  ASSERT_NE(TableEleves, nullptr);
  ASSERT_TRUE(CreerEleve("DURAND", "Anne", 0));
  const uint32_t eleve = XiNumeroCourant(TableEleves);
  // The student has no course of his own; those shown for him come from his class, 6A.
  ASSERT_TRUE(AjouterEleveARessourceUnique(eleve, classe_));
  ParametresUtilisateur().SetOrdreRapport(kOrdreChronologique);
  // Kept here and put back at the end, because the fixture saves only the teachers' remembered
  // mode.
  const uint8_t memorise = DonneeEleve.ModeMemorise;
  DonneeEleve.ModeMemorise = kModeEleveCours;
  InitialiserModesEleve();
  OuvrirDonneeEleve(page_);
  page_->show();
  shell::Travail.Largeur = 1200;
  shell::Travail.Hauteur = 600;
  shell::Travail.ClasseLargeur = 5;
  DimensionnerDonneeEleve();
  QApplication::processEvents();
  TFicheAffichageCoursDeRessource* f = FicheCoursDeRessource();
  ASSERT_NE(f, nullptr);
  ASSERT_NE(FicheListeEleves, nullptr) << "the students list beside the courses";
  EnsembleCardinaux selection;
  EnsembleInitialiser(selection);
  EnsembleAjouter(eleve, selection);
  FicheListeEleves->EcrireSelectionListeEleves(selection);
  // The set was initialised by hand and is released by hand, once the list has been given the
  // selection.
  EnsembleLiberer(selection);
  RafraichirCoursDeRessource(true);
  EXPECT_TRUE(f->PanelFenetreCoursRessource->isVisibleTo(f->PanelCoursRessource)) << "a student selected";
  // In chronological order there is a single total and then the sessions, without the levels in
  // between.
  ASSERT_EQ(f->NombreLignes(), 1 + 4) << "the student's total and its class's four sessions";
  EXPECT_EQ(f->LigneDeRang(1)->Duree, 4 * 2 * 1800);
  EXPECT_EQ(f->Colonnes.front(), "RessourcePrincipaleEleve");
  EXPECT_NE(f->TitreCoursRessource->text().toStdString().find("DURAND Anne"), std::string::npos);
  Capturer(*page_, "cours_de_ressource_eleve");
  // The fixture closes the teachers' page, so the students' one is closed by the test that opened
  // it.
  FermerDonneeEleve();
  DonneeEleve.ModeMemorise = memorise;
}

TEST_F(CoursDeRessourceProgramme, TheGroupsDisplayClearsTheCurriculumBitAndGivesItBackWhenHidden) {
  // The option is a set of bits: 15 has the four lowest on, and the groups' display clears the one
  // worth 8, which leaves 7. Hiding the display must bring 15 back.
  ParametresUtilisateur().SetColonnesRapport(15);
  shell::ZoneDonnees.GenreCourant = shell::kGenreRegroupements;
  // The display is put straight into the page, without a teachers mode around it, so the test also
  // hides it itself.
  AfficherCoursDeRessource(page_, 0);
  EXPECT_EQ(ParametresUtilisateur().ColonnesRapport(), 7);
  ASSERT_NE(FicheCoursDeRessource(), nullptr);
  for (const std::string& c : FicheCoursDeRessource()->Colonnes) EXPECT_EQ(c.find("Apport"), std::string::npos) << c;
  MasquerCoursDeRessource();
  EXPECT_EQ(ParametresUtilisateur().ColonnesRapport(), 15);
}

TEST_F(CoursDeRessourceProgramme, TheIdentitySheetShowsTheTeacherAndTodaysDateClearsTheBirthDate) {
  OuvrirMode(kModeEnseignantIdentite);
  ASSERT_EQ(DonneeProfesseur.ModeCourant, kModeEnseignantIdentite);
  TFicheAffichageInfosProfIdent* f = FicheIdentiteEnseignant();
  ASSERT_NE(f, nullptr);
  ASSERT_NE(ListeRessourcesOuverte(kGenreEnseignant), nullptr) << "the teachers list beside the sheet";
  ListeRessourcesOuverte(kGenreEnseignant)->SelectionnerRelations({});
  // With an empty selection the sheet gives way to the message; this is checked before Martin is
  // selected, so that his data cannot already be there.
  RafraichirIdentiteEnseignant(true);
  EXPECT_FALSE(f->PanelProf->isVisibleTo(f->PanelInfosProf)) << "no teacher selected: only the message";
  EXPECT_TRUE(f->LabelMessageAucuneSelection->isVisibleTo(f->PanelInfosProf));
  SelectionnerProf();
  RafraichirIdentiteEnseignant(true);
  EXPECT_TRUE(f->PanelProf->isVisibleTo(f->PanelInfosProf));
  EXPECT_EQ(f->OrzPanelNom->text(), QStringLiteral(" Martin"));

  ASSERT_EQ(ModifierChampIdentite(ChampIdentite::Prenoms, "Paul"), ResultatIdentite::Fait);
  // The name is trimmed before it is judged: three spaces leave nothing, and the old name stays.
  EXPECT_EQ(ModifierChampIdentite(ChampIdentite::Nom, "   "), ResultatIdentite::Ignore) << "an empty name is ignored";
  // The outer spaces are dropped, so Martinez is stored; the single space seen in the panel
  // further down is added by the sheet.
  ASSERT_EQ(ModifierChampIdentite(ChampIdentite::Nom, "  Martinez "), ResultatIdentite::Fait);
  const QDate jour = QDate::currentDate();
  // Today is read once and handed to both calls, so the comparison still holds if midnight passes
  // during the test.
  const TDateTime aujourdhui = platform::EncoderDate(jour.year(), jour.month(), jour.day());
  ASSERT_EQ(ModifierDateNaissanceIdentite(platform::EncoderDate(1980, 5, 17), aujourdhui), ResultatIdentite::Fait);
  f->Rafraichir();
  EXPECT_EQ(f->OrzPanelNom->text(), QStringLiteral(" Martinez"));
  EXPECT_EQ(f->OrzPanelPrenoms->text(), QStringLiteral(" Paul"));
  EXPECT_EQ(f->OrzPanelDateNaissance->text(), QStringLiteral(" 17/05/1980"));
  DimensionnerDonneeProfesseur();
  Capturer(*page_, "identite_enseignant");
  // A birth date equal to the day given as today means no date: 0.0 is stored, and the sheet then
  // shows a lone space.
  ASSERT_EQ(ModifierDateNaissanceIdentite(aujourdhui, aujourdhui), ResultatIdentite::Fait);
  ASSERT_TRUE(XiAllerA(TableRessources, prof_));
  EXPECT_EQ(TableRessources->Enseignant.Date, 0.0);
  f->Rafraichir();
  EXPECT_EQ(f->OrzPanelDateNaissance->text(), QStringLiteral(" "));
  // A class is no teacher: nothing changes.
  shell::ZoneDonnees.Emplacements[shell::kGenreEnseignants].ElementCourant = classe_;
  EXPECT_EQ(ModifierChampIdentite(ChampIdentite::Prenoms, "X"), ResultatIdentite::Ignore);
}

}  // namespace
}  // namespace velcor::ecrans

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <QRadioButton>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>

#include "commands/CommandesFichier.h"
#include "data/base/JoursOuvres.h"
#include "data/base/ParametresBase.h"
#include <QComboBox>
#include <QScrollArea>
#include "reports/lists/QRVCLImprimante.h"
#include "controls/VCLEdDom.h"
#include "controls/ObjetDomaine.h"
#include "data/tables/TexteCourt.h"
#include "platform/core/MagasinReglages.h"
#include "publication/CourrierHTML.h"
#include "publication/ParametresInternet.h"
#include "reports/engine/ImpressionMecanisme.h"
#include "tests/peer/ServeurSmtp.h"
#include "reports/courses/EcrImpChoixRessourceCours.h"
#include "reports/courses/EcrImpCoursDeRessource.h"
#include "reports/courses/SelectionEtatsCours.h"
#include "reports/lists/ParametresImpression.h"
#include "platform/core/Cp1252.h"
#include "platform/ui/ImprimanteFactice.h"
#include "tests/support/OutilsFichiers.h"

namespace velcor::ecrans {
namespace {

// The print command over the teachers' courses opens the print screen of the courses of a
// resource; its print button prints the cumulated list of the teacher to the chosen printer.
TEST_F(CoursDeRessourceProgramme, ThePrintCommandOverTheTeachersCoursesPrintsTheirCumulatedList) {
  ASSERT_TRUE(test::OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  // The folder and the PDF files in it go when this object is destroyed, so the text has to be
  // read before the test ends.
  QTemporaryDir dossier;
  // The program has one printer object, shared by the tests: its driver is replaced by one that
  // makes PDF files, and the last line of the test puts the process's own back.
  platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteFactice(dossier.path().toStdString()));
  ParametresUtilisateur().SetOrdreRapport(kOrdreParCours);
  OuvrirMode(kModeEnseignantCours);
  SelectionnerProf();
  shell::ZoneDonnees.GenreCourant = shell::kGenreEnseignants;
  RafraichirCoursDeRessource(true);
  // Printing builds a list of its own from the same data; the count is compared at the end to show
  // that the displayed rows were left as they were.
  const int32_t lignes = FicheCoursDeRessource()->NombreLignes();
  ASSERT_TRUE(shell::EntreesMenusCrochets.ImpressionContexte()) << "the command is enabled over the courses";
  std::string titre;
  int optionsVues = 0;
  // The list of printed documents grows through the whole run, so a test compares its size with
  // the one found here.
  const size_t avant = platform::DocumentsFactices().size();
  // The choice window first: the cumulated list.
  QTimer::singleShot(0, [&] {
    // Runs once the print command has opened its window, and so finds the choice window as the
    // active one. Without a modal window there is nothing to drive.
    QWidget* choix = QApplication::activeModalWidget();
    if (choix == nullptr) return;
    Capturer(*choix, "impression_cours_choix");
    auto* bouton = choix->findChild<QPushButton*>("ButtonCumul");
    if (bouton == nullptr) {
      // Closing the window lets the blocked command return, and the test then fails on its checks
      // instead of waiting for ever.
      choix->close();
      return;
    }
    // Queued before the button is clicked, because the click leads to the print screen, whose own
    // event loop has to find this timer waiting.
    QTimer::singleShot(0, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (w == nullptr) return;
    titre = w->windowTitle().toStdString();
    Capturer(*w, "impression_cours_cumules");
    // The options page: one teacher a page cleared, the room column cleared; stored at once.
    if (auto* page = w->findChild<QWidget*>("PageOptionsCoursDeRessource")) {
      // The page is brought to the front and its events run, so that the picture shows it laid
      // out.
      if (auto* onglets = w->findChild<QTabWidget*>()) onglets->setCurrentWidget(page);
      QApplication::processEvents();
      Capturer(*w, "impression_cours_cumules_options");
      for (const char* nom : {"Option2", "Option3"})
        if (auto* c = page->findChild<QCheckBox*>(nom)) {
          // Read before the click that clears the box: the count reaches 2 only when both boxes
          // were there and ticked.
          optionsVues += c->isChecked() ? 1 : 0;
          c->click();
        }
    }
    for (QPushButton* b : w->findChildren<QPushButton*>())
      if (b->text() == QString::fromUtf8("Imprimer")) {
        // Returns at once after the click, since printing may close the screen whose buttons the
        // loop goes through.
        b->click();
        return;
      }
    w->close();
    });
    bouton->click();
  });
  // Returns once the windows are closed. The lambdas have run by then, which is why they may hold
  // local variables by reference and why those are checked after this line.
  EXPECT_TRUE(commandes::CrochetsCommandesFichier.ImprimerContexte());
  EXPECT_EQ(titre, platform::Cp1252VersUtf8(Traduire("EcrImpCoursDeRessourceCumulEnseignantTitreFenetre")));
  ASSERT_EQ(platform::DocumentsFactices().size(), avant + 1) << "printed";
  // The layout option keeps the columns of the page side by side, and the final dash sends the
  // text to standard output.
  const std::string texte = test::SortieCommande("pdftotext -layout '" + platform::DocumentsFactices().back().Pdf + "' -");
  EXPECT_NE(texte.find("Martin"), std::string::npos) << texte;
  EXPECT_NE(texte.find("4h00"), std::string::npos) << "the teacher's total: 4 sessions of 2 half-hour slots";
  EXPECT_EQ(FicheCoursDeRessource()->NombreLignes(), lignes) << "the display keeps its rows";
  EXPECT_EQ(optionsVues, 2) << "both options on by default";
  // The options are stored from kDebutZoneEcran on, one entry each: a cleared box reads 0 and one
  // left alone reads 1.
  const auto enregistrement = listes::ChercherParametresImpression(30701);
  ASSERT_TRUE(enregistrement.has_value());
  EXPECT_EQ((*enregistrement)[listes::kDebutZoneEcran + 2], 0) << "one resource a page, stored cleared";
  EXPECT_EQ((*enregistrement)[listes::kDebutZoneEcran + 5], 0) << "the room column, stored cleared";
  EXPECT_EQ((*enregistrement)[listes::kDebutZoneEcran + 3], 1) << "the dates kept";
  EXPECT_TRUE(listes::ChercherParametresImpression(30702).has_value()) << "the other mode's record made at first use";
  EXPECT_EQ(texte.find(platform::Cp1252VersUtf8(Traduire("SupConstSalle1"))), std::string::npos) << "no room column";
  platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteDuProcessus());
}

// The print command, through the choice window's timetable list, prints the teacher's courses as
// a list by subject with the page number of the resource; once "Ne plus afficher" is ticked for
// teachers the screen opens directly in the mode last used.
TEST_F(CoursDeRessourceProgramme, ThePrintCommandPrintsTheTimetableListChosenAndTheChoiceCanBeSkipped) {
  ASSERT_TRUE(test::OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  QTemporaryDir dossier;
  platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteFactice(dossier.path().toStdString()));
  AfficherCoursDuProf();
  // One entry per kind, shared by the whole program. Ticking the box changes the teachers' entry,
  // so the whole table is copied here and put back at the end.
  const auto choixAvant = impcours::AfficherChoixImpression;
  std::string titre, titreDirect;
  bool choixVu = false, choixDirectVu = false;
  // Used on the print screen: presses the button by its caption, or closes the screen when there
  // is none, so that the command returns either way.
  auto imprimer = [](QWidget* w) {
    for (QPushButton* b : w->findChildren<QPushButton*>())
      if (b->text() == QString::fromUtf8("Imprimer")) {
        b->click();
        return;
      }
    w->close();
  };
  const size_t avant = platform::DocumentsFactices().size();
  QTimer::singleShot(0, [&] {
    QWidget* choix = QApplication::activeModalWidget();
    if (choix == nullptr) return;
    // The choice window and the print screen are told apart by their object name; the second part
    // of the test relies on the same check.
    choixVu = choix->objectName() == "TFicheImpChoixRessourceCours";
    auto* bouton = choix->findChild<QPushButton*>("ButtonORZ");
    auto* nePlus = choix->findChild<QCheckBox*>("CheckBoxNePlusAfficher");
    if (bouton == nullptr || nePlus == nullptr) {
      choix->close();
      return;
    }
    // Ticked before the list is chosen, as that choice is what ends this window.
    nePlus->click();
    // Waits for the print screen, and so has to be queued before the button is clicked.
    QTimer::singleShot(0, [&] {
      QWidget* w = QApplication::activeModalWidget();
      if (w == nullptr) return;
      titre = w->windowTitle().toStdString();
      if (auto* page = w->findChild<QWidget*>("PageOptionsCoursDeRessource")) {
        if (auto* onglets = w->findChild<QTabWidget*>()) onglets->setCurrentWidget(page);
        QApplication::processEvents();
        Capturer(*w, "impression_emploi_en_liste_options");
      }
      imprimer(w);
    });
    bouton->click();
  });
  EXPECT_TRUE(commandes::CrochetsCommandesFichier.ImprimerContexte());
  EXPECT_TRUE(choixVu);
  EXPECT_EQ(titre, platform::Cp1252VersUtf8(Traduire("EcrImpCoursDeRessourceORZEnseignantTitreFenetre")));
  ASSERT_EQ(platform::DocumentsFactices().size(), avant + 1) << "printed";
  const std::string pdf = platform::DocumentsFactices().back().Pdf;
  const std::string texte = test::SortieCommande("pdftotext -layout '" + pdf + "' -");
  EXPECT_NE(texte.find("Martin"), std::string::npos) << texte;
  EXPECT_NE(texte.find("1/1"), std::string::npos) << "page 1 of the teacher's 1: " << texte;
  EXPECT_NE(texte.find("6A"), std::string::npos) << "the class of the course: " << texte;
  const auto enregistrement = listes::ChercherParametresImpression(30701);
  ASSERT_TRUE(enregistrement.has_value());
  // The timetable list is stored as 1 in the first entry of the screen's options; the second print
  // command starts from this value.
  EXPECT_EQ((*enregistrement)[listes::kDebutZoneEcran], 1) << "the mode last used, stored at position 0";
  // Straight to the screen, in the timetable list.
  QTimer::singleShot(0, [&] {
    // With the choice skipped, the first modal window met is the print screen itself.
    QWidget* w = QApplication::activeModalWidget();
    if (w == nullptr) return;
    choixDirectVu = w->objectName() == "TFicheImpChoixRessourceCours";
    // Noted before the modes are switched below, so it holds the caption the screen opened with.
    // It also proves that this lambda ran, which a choixDirectVu left at false would not.
    titreDirect = w->windowTitle().toStdString();
    if (auto* cumul = w->findChild<QRadioButton*>("RadioButtonModeCumul")) {
      // A mode change and back: the caption follows.
      cumul->click();
      EXPECT_EQ(w->windowTitle().toStdString(),
                platform::Cp1252VersUtf8(Traduire("EcrImpCoursDeRessourceCumulEnseignantTitreFenetre")));
      if (auto* emploi = w->findChild<QRadioButton*>("RadioButtonModeORZ")) emploi->click();
    }
    w->close();
  });
  // The second print command: this time no choice window should come between it and the screen.
  EXPECT_TRUE(commandes::CrochetsCommandesFichier.ImprimerContexte());
  EXPECT_FALSE(choixDirectVu);
  EXPECT_EQ(titreDirect, platform::Cp1252VersUtf8(Traduire("EcrImpCoursDeRessourceORZEnseignantTitreFenetre")));
  // Ticking the box for teachers must leave the other kinds' entries alone; the diplomas stand for
  // them here.
  EXPECT_EQ(impcours::AfficherChoixImpression[shell::kGenreDiplomes], 1) << "other kinds still show the choice";
  impcours::AfficherChoixImpression = choixAvant;
  platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteDuProcessus());
}

// The account of the e-mail settings pointed at a loopback SMTP server, and the printer made a
// PDF maker, for the life of the object.
struct EnvoiEssai {
  EnvoiEssai() {
    // The user settings are sent to a file in the temporary folder before the account is written
    // below, so the writing does not touch the settings of the person running the tests.
    platform::DefinirFichierReglages(platform::PorteeReglages::Utilisateur, (dossier.path() + "/registre.ini").toStdString());
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    // Bounds the wait on a server that does not answer, so that a failed exchange ends the test
    // soon.
    publication::ReglagesClientSmtp().AttenteSecondes = 3;
    publication::TypeInfosInternet compte;
    compte.ServeurSmtp = "127.0.0.1";
    // The server is a member, so it is already built when this body runs and its port can be
    // asked.
    compte.PortSmtp = std::to_string(serveur.Port());
    compte.Email = "vie.scolaire@lycee.example";
    compte.Nom = "Vie scolaire";
    publication::EcrireRegistreVelcor(compte);
    platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteFactice(dossier.path().toStdString()));
    choixAvant = rapports::CrochetsImpressionEmail.ChoisirOptionsEmail;
    // Imprimes and TexteImprime count from here, which leaves out what earlier tests printed.
    documentsAvant = platform::DocumentsFactices().size();
  }
  ~EnvoiEssai() {
    // Choisir leaves in this hook a lambda that holds the address of this object, so the former
    // hook must be back before the object goes. The server and the folder, as members, are
    // destroyed only after this body has put the globals back.
    rapports::CrochetsImpressionEmail.ChoisirOptionsEmail = choixAvant;
    platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteDuProcessus());
    platform::DefinirFichierReglages(platform::PorteeReglages::Utilisateur, {});
    publication::ReglagesClientSmtp() = publication::ReglagesSmtp{};
  }
  // The e-mail choice answered with these bytes (0-2 teachers, 4-6 students), the mode asked kept.
  void Choisir(std::array<uint8_t, 7> octets) {
    // Replaces the window that would ask for the options. The lambda keeps its own copy of the
    // bytes, but writes the mode through this object.
    rapports::CrochetsImpressionEmail.ChoisirOptionsEmail = [this, octets](uint8_t mode, rapports::TypeOptionsEmailEmploi& o,
                                                                           bool) {
      modeVu = mode;
      // Overwrites the first seven entries; any others keep what the caller put there.
      for (size_t k = 0; k < octets.size(); ++k) o[k] = octets[k];
      return true;
    };
  }
  // Opens the print screen by `ouvrir` (through the choice window's timetable list when it shows),
  // takes every resource and presses the mail button; false when the button was not there.
  bool Mailer(const std::function<bool()>& ouvrir) {
    bool mailVu = false;
    // What is done on the print screen, whichever way it was reached. The radio button is found by
    // the start of its caption because a count follows the word, as in "Tout (2)".
    auto ecran = [&mailVu](QWidget* w) {
      // "Tout": every resource of the kind.
      for (QRadioButton* r : w->findChildren<QRadioButton*>())
        if (r->text().startsWith(QString::fromUtf8("Tout"))) r->click();
      auto* mailer = w->findChild<QPushButton*>("BoutonMailer");
      mailVu = mailer != nullptr;
      if (mailer != nullptr) mailer->click();
      // Mailing may already have closed the screen; it is closed here only if it is still the
      // active one.
      if (QApplication::activeModalWidget() == w) w->close();
    };
    QTimer::singleShot(0, [&] {
      QWidget* w = QApplication::activeModalWidget();
      if (w == nullptr) return;
      // Without the choice window the print screen is the first to open, and it is worked on
      // directly.
      if (w->objectName() != "TFicheImpChoixRessourceCours") {
        ecran(w);
        return;
      }
      auto* bouton = w->findChild<QPushButton*>("ButtonORZ");
      if (bouton == nullptr) {
        w->close();
        return;
      }
      // Queued before the click, so that it is waiting when the print screen takes the place of
      // the choice window.
      QTimer::singleShot(0, [&] {
        if (QWidget* e = QApplication::activeModalWidget()) ecran(e);
      });
      bouton->click();
    });
    // Blocks until the windows are closed, so mailVu has its final value on the next line.
    EXPECT_TRUE(ouvrir());
    return mailVu;
  }
  // The printed copies' text since the object was made (empty when none was printed).
  std::string TexteImprime() const {
    std::string texte;
    const auto& documents = platform::DocumentsFactices();
    for (size_t k = documentsAvant; k < documents.size(); ++k)
      texte += test::SortieCommande("pdftotext -layout '" + documents[k].Pdf + "' -");
    return texte;
  }
  size_t Imprimes() const { return platform::DocumentsFactices().size() - documentsAvant; }
  // The mail's GIF parts, each read by PIL: "GIF <width > 500> <height > 500>".
  static std::vector<std::string> ImagesLues(const test::MailLu& mail, std::string* html = nullptr) {
    std::vector<std::string> lues;
    for (const test::MailLu::Partie& partie : mail.Parties) {
      // The HTML text is handed out as well when the caller gives a place for it; without one this
      // part is passed over.
      if (partie.Type == "text/html" && html != nullptr) *html = partie.Texte;
      if (partie.Type != "image/gif") continue;
      // Opening an image with PIL reads little more than its header, so load is called to decode
      // it fully. A GIF above 500 pixels both ways gives "GIF True True" and a line end; errors
      // are sent to the same output, so a failed comparison shows them.
      lues.push_back(test::SortieCommande(
          "/usr/bin/python3 -c \"import sys\nfrom PIL import Image\nim = Image.open(sys.argv[1]); im.load(); "
          "print(im.format, im.size[0] > 500, im.size[1] > 500)\" '" + partie.Fichier + "' 2>&1"));
    }
    return lues;
  }

  test::ServeurSmtpTest serveur;
  QTemporaryDir dossier;
  std::function<bool(uint8_t, rapports::TypeOptionsEmailEmploi&, bool)> choixAvant;
  size_t documentsAvant = 0;
  // Stays at -1 when the e-mail choice was not asked, which no expected mode equals.
  int modeVu = -1;
};

// A student of the class, his address given when not empty.
uint32_t EleveDeClasse(const char* nom, const char* prenom, const char* email, uint32_t classe) {
  // EXPECT and not ASSERT, because a fatal assertion needs a function that returns nothing.
  EXPECT_TRUE(CreerEleve(nom, prenom, 0));
  // Creating the student leaves his record current: his number is read, then the address and the
  // flag go into that same record before it is written.
  const uint32_t e = XiNumeroCourant(TableEleves);
  texte_court::Ecrire(TableEleves->Email, 60, email);
  TableEleves->Visible = 1;
  EXPECT_TRUE(XiModifier(TableEleves));
  EXPECT_TRUE(AjouterEleveARessourceUnique(e, classe));
  return e;
}

// The mail of the timetable lists of teachers over a loopback SMTP server: the teacher with an
// address gets one mail carrying his list's page as a GIF image, the other (no address; copies
// for those without one) gets a printed copy beginning with his name.
TEST_F(CoursDeRessourceProgramme, TheMailButtonMailsTheListsAndPrintsCopiesForThoseWithoutAddress) {
  ASSERT_TRUE(test::OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  ConnecterSuperviseur();
  EnvoiEssai envoi;
  ASSERT_TRUE(XiAllerA(TableRessources, prof_));
  // Martin has an address and Albert, made below, gets none: one teacher to mail and one to print
  // for.
  texte_court::Ecrire(TableRessources->Enseignant.Email, kLongueurEmail, "martin@lycee.example");
  ASSERT_TRUE(XiModifier(TableRessources));
  const uint32_t albert = Ressource(kGenreEnseignant, "Albert", 2240);
  LigneListe(albert, albert);
  const uint32_t cours = Cours(204, kGenreCoursSimple, kEtatPlace, 2);
  XiAllerA(TableCours, cours_);
  // The table shows one record at a time, so the subject is copied out before moving to the second
  // course.
  const uint32_t matiere = TableCours->Matiere;
  XiAllerA(TableCours, cours);
  TableCours->Matiere = matiere;
  XiModifier(TableCours);
  LierCours(cours, {albert, classe_}, "[1..4]", 400);
  OuvrirMode(kModeEnseignantCours);
  // Only Martin is selected in the list, but Mailer takes every teacher on the print screen, which
  // is how Albert comes into the run.
  SelectionnerProf();
  shell::ZoneDonnees.GenreCourant = shell::kGenreEnseignants;
  RafraichirCoursDeRessource(true);
  // The e-mail choice: mails sent, copies for those without an address, with the attention line.
  envoi.Choisir({1, 1, 1, 0, 0, 0, 0});
  ASSERT_TRUE(envoi.Mailer([] { return commandes::CrochetsCommandesFichier.ImprimerContexte(); }))
      << "the mail button of the timetable list";
  // Also shows that the choice was asked, as the value starts at -1.
  EXPECT_EQ(envoi.modeVu, 0) << "the teachers' recipient mode";
  // One printed copy: Albert's, with the attention line.
  ASSERT_EQ(envoi.Imprimes(), 1u);
  const std::string texte = envoi.TexteImprime();
  EXPECT_NE(texte.find("Albert"), std::string::npos) << texte;
  // Martin was mailed, so his name on paper would mean that he was served twice.
  EXPECT_EQ(texte.find("Martin"), std::string::npos) << "no copy for the teacher mailed: " << texte;
  EXPECT_NE(texte.find(platform::Cp1252VersUtf8(Traduire("EcrImpressionEmploiALAttentionDe"))), std::string::npos) << texte;
  // One mail, to Martin, his page attached.
  const std::vector<test::MailLu> lus = envoi.serveur.Lus();
  ASSERT_EQ(lus.size(), 1u) << messages.size();
  EXPECT_EQ(lus[0].Destinataires, std::vector<std::string>{"martin@lycee.example"});
  EXPECT_EQ(lus[0].Entete("Subject"), platform::Cp1252VersUtf8(Traduire("EcrImpCoursDeRessourcetitrepageORZ")));
  // The page's image (its content identifier names it), decoded by PIL.
  std::string html;
  // The same call fills html, which is searched just below for the name of the image.
  EXPECT_EQ(EnvoiEssai::ImagesLues(lus[0], &html), std::vector<std::string>{"GIF True True\n"})
      << "python3-pil reads the page image";
  EXPECT_NE(html.find("REPORT001.gif"), std::string::npos) << html;
  DeconnecterSuperviseur();
}

// The diplomas' run: the class's list goes to its teaching team and its students with an address,
// under the class's subject and text; a student without a usable address gets a printed copy, and
// an address naming two recipients is refused and counted in the run's message.
TEST_F(CoursDeRessourceProgramme, TheDiplomasMailRunSendsTheClassListToItsTeamAndStudents) {
  ASSERT_TRUE(test::OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  ASSERT_NE(TableEleves, nullptr);
  ConnecterSuperviseur();
  EnvoiEssai envoi;
  ASSERT_TRUE(XiAllerA(TableRessources, prof_));
  texte_court::Ecrire(TableRessources->Enseignant.Email, kLongueurEmail, "martin@lycee.example");
  ASSERT_TRUE(XiModifier(TableRessources));
  // Three students for three outcomes: one address, two addresses in a single field, and none.
  EleveDeClasse("DURAND", "Anne", "anne@lycee.example", classe_);
  EleveDeClasse("LEROY", "Paul", "paul@lycee.example, eve@lycee.example", classe_);
  EleveDeClasse("BLANC", "Marc", "", classe_);
  // No page is opened here: the current kind tells the print function that it deals with diplomas.
  shell::ZoneDonnees.GenreCourant = shell::kGenreDiplomes;
  // Teachers mailed, no copies for them; students mailed, copies for those without an address,
  // with the attention line.
  envoi.Choisir({1, 0, 0, 0, 1, 1, 1});
  ASSERT_TRUE(envoi.Mailer([] { return impcours::ImprimerCoursDeRessource(false); })) << "the mail button";
  shell::ZoneDonnees.GenreCourant = shell::kGenreAucun;
  EXPECT_EQ(envoi.modeVu, 2) << "the diplomas' recipient mode";
  // Gathered over the mails received, however the run splits its recipients between them, and
  // sorted before the comparison so that the order of sending does not matter.
  std::vector<std::string> destinataires;
  const std::string sujet = platform::Cp1252VersUtf8(Traduire("SupEmailEmploiORZDiplome")) + " 6A";
  const std::string corps = platform::Cp1252VersUtf8(impcours::TexteCourrierClasse(classe_));
  for (const test::MailLu& lu : envoi.serveur.Lus()) {
    for (const std::string& d : lu.Destinataires) destinataires.push_back(d);
    EXPECT_EQ(lu.Entete("Subject"), sujet);
    // The text after the arrows is evaluated only when the check fails, so front is not called on
    // an empty list.
    EXPECT_TRUE(lu.Defauts.empty()) << lu.Defauts.front();
    std::string html;
    EXPECT_EQ(EnvoiEssai::ImagesLues(lu, &html), std::vector<std::string>{"GIF True True\n"}) << "the class's page";
    EXPECT_NE(html.find(corps), std::string::npos) << html;
  }
  std::sort(destinataires.begin(), destinataires.end());
  // Neither of the two addresses given for Paul appears: the field is refused as a whole, not cut
  // down to its first address.
  EXPECT_EQ(destinataires, (std::vector<std::string>{"anne@lycee.example", "martin@lycee.example"}));
  // The copies: Marc's and Paul's (his address refused), not Anne's.
  const std::string texte = envoi.TexteImprime();
  EXPECT_NE(texte.find("BLANC"), std::string::npos) << texte;
  EXPECT_NE(texte.find("LEROY"), std::string::npos) << texte;
  EXPECT_EQ(texte.find("DURAND"), std::string::npos) << texte;
  EXPECT_NE(texte.find(platform::Cp1252VersUtf8(Traduire("EcrImpressionEmploiALAttentionDe"))), std::string::npos) << texte;
  bool refusVu = false;
  // The run may give other messages, so one that holds the text followed by the count 1 is enough.
  // The messages are compared unconverted, in the encoding Traduire returns.
  for (const std::string& m : messages)
    refusVu = refusVu || m.find(Traduire("EcrImpCoursDeRessourceAdressesRefusees") + " 1") != std::string::npos;
  EXPECT_TRUE(refusVu) << "the refused address counted";
  DeconnecterSuperviseur();
}

// The students' run: each student with an address gets his own list; nobody concerned gives the
// no-row message and sends nothing.
TEST_F(CoursDeRessourceProgramme, TheStudentsMailRunSendsEachHisListAndNothingConcernedSaysSo) {
  ASSERT_TRUE(test::OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  ASSERT_NE(TableEleves, nullptr);
  ConnecterSuperviseur();
  EnvoiEssai envoi;
  EleveDeClasse("DURAND", "Anne", "anne@lycee.example", classe_);
  EleveDeClasse("BLANC", "Marc", "", classe_);
  shell::ZoneDonnees.GenreCourant = shell::kGenreEleves;
  // Entry 4 mails the students and entry 5, left at 0, would print copies for those without an
  // address; so Marc gets neither mail nor paper.
  envoi.Choisir({0, 0, 0, 0, 1, 0, 0});
  ASSERT_TRUE(envoi.Mailer([] { return impcours::ImprimerCoursDeRessource(false); })) << "the mail button";
  EXPECT_EQ(envoi.modeVu, 6) << "the students' recipient mode";
  std::vector<test::MailLu> lus = envoi.serveur.Lus();
  // One mail for two students: the one without an address brings none.
  ASSERT_EQ(lus.size(), 1u);
  EXPECT_EQ(lus[0].Destinataires, std::vector<std::string>{"anne@lycee.example"});
  EXPECT_EQ(EnvoiEssai::ImagesLues(lus[0]), std::vector<std::string>{"GIF True True\n"});
  EXPECT_EQ(envoi.Imprimes(), 0u) << "no copies asked";
  // Students neither mailed nor given copies: nothing to print or send.
  messages.clear();
  envoi.Choisir({0, 0, 0, 0, 0, 0, 0});
  // The result is not looked at: what counts here is the message and that nothing left.
  envoi.Mailer([] { return impcours::ImprimerCoursDeRessource(false); });
  shell::ZoneDonnees.GenreCourant = shell::kGenreAucun;
  // The server keeps its mails from the first run, so an unchanged count of 1 means that the
  // second sent nothing.
  EXPECT_EQ(envoi.serveur.Lus().size(), 1u) << "nothing more sent";
  EXPECT_EQ(envoi.Imprimes(), 0u);
  bool aucuneVu = false;
  for (const std::string& m : messages)
    aucuneVu = aucuneVu || m.find(Traduire("SupImpressionAucuneDonneeAImprimerOuAEnvoyer")) != std::string::npos;
  EXPECT_TRUE(aucuneVu) << "the no-row message";
  DeconnecterSuperviseur();
}

// The timetable list prints the weeks of the screen's own week-set editor: emptied, its day lists
// are emptied and disabled; a week chosen and confirmed, they list the working days of that week,
// the first and the last taken, and the list prints that week's dates.
TEST_F(CoursDeRessourceProgramme, TheTimetableListTakesTheWeeksOfItsOwnWeekSetEditor) {
  ASSERT_TRUE(test::OutilPresent("pdftotext")) << "pdftotext (poppler-utils) is missing";
  QTemporaryDir dossier;
  platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteFactice(dossier.path().toStdString()));
  AfficherCoursDuProf();
  const auto choixAvant = impcours::AfficherChoixImpression;
  // The choice window is switched off for teachers, so that the timer below meets the print screen
  // at once.
  impcours::AfficherChoixImpression[shell::kGenreEnseignants] = 0;
  TypeDomaineHebdomadaire auDepart, apres;
  std::vector<std::string> imagesEtats;
  bool videDesactive = false;
  // Values that no list can give: if the lambda does not get that far, the checks on these
  // variables fail.
  int joursDebut = -1, indexDebut = -1, indexFin = -1, joursFin = -1;
  QString premierJour;
  const size_t avant = platform::DocumentsFactices().size();
  QTimer::singleShot(0, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (w == nullptr) return;
    // The screen may open in the other mode, and the week editor is wanted for the timetable list;
    // the button is clicked only when that mode is not already on.
    if (auto* emploi = w->findChild<QRadioButton*>("RadioButtonModeORZ"); emploi != nullptr && !emploi->isChecked())
      emploi->click();
    auto* page = w->findChild<QWidget*>("PagePeriodeCoursDeRessource");
    auto* domaine = w->findChild<controls::TObjetDomaine*>("ObjetDomaineImpression");
    auto* debut = w->findChild<QComboBox*>("ComboBoxJourDebutImpression");
    auto* fin = w->findChild<QComboBox*>("ComboBoxJourFinImpression");
    // The later steps need the four of them, so with one absent the screen is closed and the
    // checks after it fail.
    if (page == nullptr || domaine == nullptr || debut == nullptr || fin == nullptr) {
      w->close();
      return;
    }
    // The states chosen (placed, same place, always placed): a picture each, named in their order.
    if (auto* images = w->findChild<QWidget*>("ImagesEtats")) {
      for (QLabel* l : images->findChildren<QLabel*>()) imagesEtats.push_back(l->toolTip().toStdString());
      auto* options = w->findChild<QScrollArea*>("PageOptionsCoursDeRessource");
      auto* onglets = w->findChild<QTabWidget*>();
      if (options != nullptr && onglets != nullptr) {
        onglets->setCurrentWidget(options);
        QApplication::processEvents();
        // The options page scrolls, so the pictures are brought into view before the capture.
        options->ensureWidgetVisible(images);
        QApplication::processEvents();
        Capturer(*w, "impression_emploi_en_liste_etats");
      }
    }
    if (auto* onglets = w->findChild<QTabWidget*>()) onglets->setCurrentWidget(page);
    QApplication::processEvents();
    Capturer(*w, "impression_emploi_en_liste_semaines");
    // Read before the editor is touched, to be compared later with the display's period.
    auDepart = domaine->GetDomaine(1)->Domaine();
    // "R": no week.
    QTest::mouseClick(domaine->BoutonPreset(controls::BoutonR), Qt::LeftButton);
    // Confirms only when the editor is in the middle of an edit.
    if (domaine->EnEdition()) QTest::mouseClick(domaine->BoutonValider(), Qt::LeftButton);
    // Noted at this point because choosing a week just below fills the lists and enables them
    // again.
    videDesactive = !debut->isEnabled() && debut->count() == 0 && !fin->isEnabled();
    // Week 2 clicked on the strip and confirmed.
    controls::TCustomPanelDomaine* bande = domaine->GetDomaine(1)->BandeSemaines();
    // The middle of the cell is worked out from its rectangle, so the click lands on week 2
    // whatever the width of the strip.
    const platform::TRect r = bande->RectCellule(2);
    const QPoint centre((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    QTest::mousePress(bande, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseRelease(bande, Qt::LeftButton, Qt::NoModifier, centre);
    if (domaine->EnEdition()) QTest::mouseClick(domaine->BoutonValider(), Qt::LeftButton);
    // The choices below are read after the confirmation, since the day lists follow the confirmed
    // weeks.
    apres = domaine->GetDomaine(1)->Domaine();
    joursDebut = debut->count();
    joursFin = fin->count();
    indexDebut = debut->currentIndex();
    indexFin = fin->currentIndex();
    premierJour = debut->currentText();
    Capturer(*w, "impression_emploi_en_liste_semaine_2");
    for (QPushButton* b : w->findChildren<QPushButton*>())
      if (b->text() == QString::fromUtf8("Imprimer")) {
        b->click();
        return;
      }
    w->close();
  });
  EXPECT_TRUE(commandes::CrochetsCommandesFichier.ImprimerContexte());
  impcours::AfficherChoixImpression = choixAvant;
  EXPECT_EQ(auDepart, SemainesPeriode) << "the display's weeks at first";
  std::vector<std::string> noms;
  // The expected names are built from the default options, whose entry 58 gives the states and
  // their order; the count of 3 just below makes sure that two empty lists cannot pass as equal.
  for (int32_t etat : impcours::EtatsDansLOrdre(impcours::OptionsParDefautImpCDR()[58]))
    noms.push_back(platform::Cp1252VersUtf8(impcours::LibelleEtatCours(etat)));
  EXPECT_EQ(imagesEtats, noms);
  EXPECT_EQ(noms.size(), 3u);
  EXPECT_TRUE(videDesactive) << "no week: the day lists emptied and disabled";
  EXPECT_EQ(apres, TMethodesDomaine::DepuisTexte("[2]"));
  const int32_t jours = static_cast<int32_t>(JoursOuvresCDR().size());
  EXPECT_EQ(joursDebut, jours);
  EXPECT_EQ(joursFin, jours);
  EXPECT_EQ(indexDebut, 0);
  // The whole week is proposed: with five working days the first list stands at index 0 and the
  // last at index 4.
  EXPECT_EQ(indexFin, jours - 1);
  // The first working day of week 2, counted from the first date of the base.
  const TDateTime lundi = TJourTS::DateDuJourDeSemaine(JoursOuvresCDR().front(), 2, ParametresDeLaBase().PremiereDate());
  EXPECT_EQ(premierJour.toStdString(), platform::Cp1252VersUtf8(platform::FormaterDate("dddd dd mmmm yyyy", lundi)));
  ASSERT_EQ(platform::DocumentsFactices().size(), avant + 1) << "printed";
  const std::string texte = test::SortieCommande("pdftotext -layout '" + platform::DocumentsFactices().back().Pdf + "' -");
  EXPECT_NE(texte.find("Martin"), std::string::npos) << texte;
  // One entry, the course's day of week 2 only: "du lundi 08 au lundi 08 septembre" or the like
  // names that day's number and no later week's.
  const std::string jour = platform::FormaterDate("dd", lundi);
  // Dates count in days, so adding 7 gives the same day of the next week: after an 08 comes a 15.
  const std::string suivant = platform::FormaterDate("dd", lundi + 7);
  EXPECT_NE(texte.find(jour), std::string::npos) << texte;
  // The spaces around the number keep it from matching inside a longer one, such as a year.
  EXPECT_EQ(texte.find(" " + suivant + " "), std::string::npos) << "week 3 is not printed: " << texte;
  platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteDuProcessus());
}

// The diplomas' screen: while the classes list shows their parts, the window is 694 high and the
// panel's detail line counts the diplomas and parts of the chosen scope; otherwise 669 high without
// the detail; the counts follow.
TEST_F(CoursDeRessourceProgramme, TheDiplomasScreenCountsItsPartsWhileTheListShowsThem) {
  QTemporaryDir dossier;
  platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteFactice(dossier.path().toStdString()));
  const uint32_t td = Ressource(kGenreTD, "6A-TD", 1680);
  // Puts the part under the class in the list, which makes one diploma and one part to count.
  LigneListe(classe_, td);
  // A reference, so the writes below reach the shared flags that the print screen reads; the
  // class's flag is saved and put back afterwards.
  auto& drapeaux = shell::ZoneDonnees.DrapeauxListes;
  const bool drapeauAvant = drapeaux[kGenreClasse];
  shell::ZoneDonnees.GenreCourant = shell::kGenreDiplomes;
  // What was seen of the screen, kept here because the window is gone when the opening call
  // returns.
  struct Vu {
    int hauteur = 0;
    bool detailVisible = false;
    std::string detail, tout;
  };
  // Opens the screen and fills vu while it is up. The timer holds vu by reference, which works
  // because the call at the end lasts until the window is closed.
  auto ouvrir = [](Vu& vu) {
    QTimer::singleShot(0, [&vu] {
      QWidget* w = QApplication::activeModalWidget();
      if (w == nullptr) return;
      vu.hauteur = w->height();
      for (QRadioButton* r : w->findChildren<QRadioButton*>())
        if (r->text().startsWith(QString::fromUtf8("Tout"))) {
          r->click();
          vu.tout = r->text().toStdString();
        }
      QApplication::processEvents();
      // Read after the click on the widest scope and a turn of the events, so the detail line
      // matches that scope.
      if (auto* panneau = w->findChild<listes::TQRVCLImprimante*>()) {
        vu.detailVisible = panneau->Detail->isVisibleTo(w);
        vu.detail = panneau->Detail->text().toStdString();
      }
      Capturer(*w, vu.detailVisible ? "impression_cours_diplomes_parties" : "impression_cours_diplomes");
      w->close();
    });
    impcours::OuvrirImpCoursDeRessource(impcours::kModeEmploiEnListe);
  };
  Vu avec, sans;
  drapeaux[kGenreClasse] = true;
  ouvrir(avec);
  drapeaux[kGenreClasse] = false;
  ouvrir(sans);
  drapeaux[kGenreClasse] = drapeauAvant;
  EXPECT_EQ(avec.hauteur, 694);
  EXPECT_TRUE(avec.detailVisible);
  // The class 6A is the one diploma and 6A-TD the one part, so the line reads 1 and 1, and the
  // caption checked below holds their sum, 2.
  EXPECT_NE(avec.detail.find(platform::Cp1252VersUtf8("1 " + Traduire("SupConstDiplome1") + " - 1 " + Traduire("SupConstTd2"))),
            std::string::npos)
      << avec.detail;
  EXPECT_NE(avec.tout.find("2"), std::string::npos) << "the class and its part: " << avec.tout;
  EXPECT_EQ(sans.hauteur, 669);
  EXPECT_FALSE(sans.detailVisible);
  EXPECT_NE(sans.tout.find("1"), std::string::npos) << "the class alone: " << sans.tout;
  // The caption without the parts must count 1, and no 2 may be left in it from the first opening.
  EXPECT_EQ(sans.tout.find("2"), std::string::npos) << sans.tout;
  platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteDuProcessus());
}

// The students' screen takes its scopes from the student list: the extraction its marked students,
// all every visible student.
TEST_F(CoursDeRessourceProgramme, TheStudentsScreenCountsTheListsMarkedStudentsAndAllVisibleOnes) {
  QTemporaryDir dossier;
  platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteFactice(dossier.path().toStdString()));
  // No students' list is shown: a list an earlier page left for freeing goes, as the next window's
  // creation frees it, and the extraction is the marked students.
  LibererDifferes();
  ASSERT_EQ(FicheListeEleves, nullptr);
  const uint32_t marque = EleveDeClasse("Durand", "Ana", "", classe_);
  const uint32_t autre = EleveDeClasse("Petit", "Leo", "", classe_);
  // The two students differ by this mark alone: both are visible, as EleveDeClasse made them, so
  // one falls in the extraction and both in the full scope.
  for (const uint32_t e : {marque, autre}) {
    ASSERT_TRUE(XiAllerA(TableEleves, e));
    TableEleves->Marque = e == marque ? 1 : 0;  // a new student comes marked
    ASSERT_TRUE(XiModifier(TableEleves));
  }
  // Scope 2 is the extraction and scope 1 the visible students; the screen opened below has to
  // show the same counts in its captions.
  EXPECT_EQ(impcours::RessourcesDeLaPorteeCDR(shell::kGenreEleves, 2), std::vector<uint32_t>{marque});
  EXPECT_EQ(impcours::RessourcesDeLaPorteeCDR(shell::kGenreEleves, 1).size(), 2u);
  shell::ZoneDonnees.GenreCourant = shell::kGenreEleves;
  std::string extraction, tout;
  QTimer::singleShot(0, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (w == nullptr) return;
    // The counts are part of the captions, so the whole text is kept to be compared once the
    // screen is closed.
    for (QRadioButton* r : w->findChildren<QRadioButton*>()) {
      if (r->text().startsWith(QString::fromUtf8("Extraction"))) extraction = r->text().toStdString();
      if (r->text().startsWith(QString::fromUtf8("Tout"))) tout = r->text().toStdString();
    }
    w->close();
  });
  // Opened directly in the timetable list mode, so no choice window comes first and the timer
  // meets the print screen.
  impcours::OuvrirImpCoursDeRessource(impcours::kModeEmploiEnListe);
  EXPECT_EQ(extraction, "Extraction (1)");
  EXPECT_EQ(tout, "Tout (2)");
  platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteDuProcessus());
}

}  // namespace
}  // namespace velcor::ecrans
