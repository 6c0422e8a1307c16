// Fichier > Imprimer on the teachers' timetable opens the timetable print dialog through the
// program's wiring; its print button prints every teacher's timetable on the fake printer. The
// print dispatch's table for these dialogs, and the rooms' occupation grids printed from their
// availability-grid view.
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>

#include "BaseProgramme.h"
#include "commands/CommandesFichier.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/ImprimanteFactice.h"
#include "reports/grid/ProprietesImpressionGrille.h"
#include "reports/lists/ImpressionContexte.h"
#include "reports/timetable/EcrImpressionEmploi.h"
#include "reports/timetable/EcrImpressionOccupation.h"
#include "reports/timetable/EcrImpressionPlanningSemaine.h"
#include "controls/VCLEdDom.h"
#include "screens/resources/EcrAffDonneeSalle.h"
#include "screens/resources/EcrAffDonneeProfesseur.h"
#include "shell/EntreesEtatMenus.h"
#include "shell/ModesAffichage.h"

namespace velcor::essai {
namespace {

// Runs the print command from the shell's hooks down to the fake printer, for the timetable,
// occupation and weekly planning dialogs. A test creates resources, puts the shell on a kind of
// data and a view, then calls ImprimerContexte, which stays in a modal dialog until that dialog
// closes. A zero-delay timer posted beforehand therefore fires inside the dialog's event loop,
// where it reads the controls and clicks print. What is checked afterwards is the list of
// documents of the fake printer, compared with its size before the call, and the global print
// settings. The driver, the settings and the shell's current kind are shared by the process, so
// the fixture resets them around each test.
class ImpressionEmploiProgramme : public BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    // The driver is swapped before a test can print, and the documents go to a temporary directory
    // that lives as long as the fixture, so their paths hold until the test ends.
    platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteFactice(dossier_.path().toStdString()));
    // Settings left by an earlier test would let the "kept at closing" checks pass without a
    // print, and would break the check that set 0 is still empty after a planning.
    rapports::LibererProprietesImpressionGrilleGlobales();
  }
  void TearDown() override {
    // The page's module is reset and closed while its host widget still exists; only then is the
    // widget deleted.
    ecrans::DonneeProfesseur.ModeCourant = 0;
    ecrans::FermerDonneeProfesseur();
    // Null in the tests that simulate the view instead of building a page; deleting a null pointer
    // does nothing.
    delete page_;
    shell::ZoneDonnees.GenreCourant = shell::kGenreAucun;
    rapports::LibererProprietesImpressionGrilleGlobales();
    // The process's own driver comes back before the fixture's members, and with them the
    // temporary directory, are destroyed.
    platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteDuProcessus());
    BaseProgramme::TearDown();
  }
  QTemporaryDir dossier_;
  QWidget* page_ = nullptr;
};

TEST_F(ImpressionEmploiProgramme, ThePrintCommandOpensTheTimetableDialogWhichPrints) {
  int32_t ident = 501;
  for (const char* nom : {"MARTIN", "DURAND"}) {
    const uint32_t e = Ressource(kGenreEnseignant, nom, ident++);
    // The resource is linked to itself: this gives it its own row in the list, the one counted by
    // the dialog's "(2)".
    LigneListe(e, e);
  }
  page_ = new QWidget;
  page_->resize(900, 600);
  ecrans::InitialiserModesEnseignant();
  ecrans::OuvrirDonneeProfesseur(page_);
  // The page as it stands on the teachers' timetable (mode 4); the grid itself is not drawn here,
  // its zoom view needs the main window's grid set up.
  ecrans::DonneeProfesseur.ModeCourant = 4;
  // The page is shown and its pending events handled before the command is queried, so the query
  // meets a page already laid out.
  page_->show();
  QApplication::processEvents();
  shell::ZoneDonnees.GenreCourant = shell::kGenreEnseignants;
  ASSERT_TRUE(shell::EntreesMenusCrochets.ImpressionContexte()) << "the command is enabled on the timetable";
  std::string titre, tout;
  // The document list grows over the whole process, so the test compares sizes instead of
  // expecting exactly one document.
  const size_t avant = platform::DocumentsFactices().size();
  // Posted before the command, since the call below does not return while the dialog is open; a
  // timer started after it would come too late.
  QTimer::singleShot(0, [&] {
    auto* f = dynamic_cast<rapports::TFicheImpressionEmploi*>(QApplication::activeModalWidget());
    // With another window on top nothing is read: titre stays empty and the title comparison after
    // the call fails.
    if (f == nullptr) return;
    titre = f->windowTitle().toStdString();
    tout = f->LabelNbTout->text().toStdString();
    std::filesystem::create_directories("screens");
    for (int i = 0; i < f->PageControl1->count(); ++i) {
      f->PageControl1->setCurrentIndex(i);
      // Lets the tab just selected lay itself out and paint before its picture is taken.
      QApplication::processEvents();
      f->grab().save(QStringLiteral("screens/impression_emploi_enseignants_%1.png").arg(i));
    }
    // The click prints and ends the dialog, which lets ImprimerContexte return to the test.
    f->ButtonImprimer->click();
  });
  EXPECT_TRUE(commandes::CrochetsCommandesFichier.ImprimerContexte());
  EXPECT_EQ(titre, TraduireCle("EcrImpressionEmploiTitreFenetreOrzEnseignants"));
  EXPECT_EQ(tout, "(2)");
  // Both teachers go into a single document: one more entry in the list, with two pages.
  ASSERT_EQ(platform::DocumentsFactices().size(), avant + 1);
  EXPECT_EQ(platform::DocumentsFactices().back().NombrePages, 2) << "one timetable a page";
  EXPECT_NE(rapports::ProprietesImpressionGrilleGlobales().Ensemble(0).Proprietes(kGenreEnseignant, 0), nullptr)
      << "the settings kept at closing";
}

// The page of a kind shown on one sub-view, as its page host answers (the page itself not built).
class VueSimulee {
 public:
  // Replaces the hook that describes the page of that kind, so the shell believes the page stands
  // on the given view. The former hook is copied in the initialiser list, before the body
  // overwrites it.
  VueSimulee(shell::TypeGenreDonnees genre, uint8_t vue)
      : page_(static_cast<size_t>(shell::PageDuGenre(genre))), sauve_(shell::CrochetsZone.Hotes[page_]) {
    shell::CrochetsZone.Hotes[page_] = [vue] {
      shell::HotePageDonnees h;
      // The view number is captured by value at both levels because the hook is called long after
      // the constructor's parameter is gone.
      h.ModeCourant = [vue] { return vue; };
      return h;
    };
    shell::ZoneDonnees.GenreCourant = genre;
  }
  // Putting the hook back in the destructor also covers a test left early by a failed ASSERT.
  ~VueSimulee() {
    shell::CrochetsZone.Hotes[page_] = sauve_;
    shell::ZoneDonnees.GenreCourant = shell::kGenreAucun;
  }

 private:
  // Must stay declared before sauve_: members are initialised in declaration order and sauve_ is
  // read at index page_.
  size_t page_;
  shell::CrochetHotePage sauve_;
};

TEST_F(ImpressionEmploiProgramme, TheDispatchTableOfTheTimetableAndOccupationDialogs) {
  const uint32_t salle = Ressource(kGenreSalle, "B12", 601);
  LigneListe(salle, salle);
  const uint32_t prof = Ressource(kGenreEnseignant, "MARTIN", 602);
  LigneListe(prof, prof);
  // The cases on the courses page depend on the current resource, so the table is placed on a
  // teacher first.
  XiAllerA(TableRessources, prof);
  // One line is a page, a view, the two display flags and whether the print command must be
  // enabled. For the rooms, views 2 and 3 enable it and view 4 does not; view 2 with the planning
  // flag set disables it again.
  const struct {
    shell::TypeGenreDonnees genre;
    uint8_t vue;
    bool planning, zoom, attendu;
  } cas[] = {
      {shell::kGenreEnseignants, 4, false, false, true},  {shell::kGenreEnseignants, 4, true, false, false},
      {shell::kGenreDiplomes, 3, false, false, true},     {shell::kGenreEleves, 4, false, false, true},
      {shell::kGenreEleves, 3, false, false, false},      {shell::kGenreRegroupements, 3, false, false, true},
      {shell::kGenreSalles, 3, false, false, true},       {shell::kGenreSalles, 2, false, false, true},
      {shell::kGenreSalles, 2, true, false, false},       {shell::kGenreSalles, 4, false, false, false},
      {shell::kGenreCours, 3, false, false, true},        {shell::kGenreCours, 3, false, true, false},
      {shell::kGenreMatieres, 3, false, false, false},
      // The weekly plannings.
      {shell::kGenreEnseignants, 6, false, false, true},  {shell::kGenreEnseignants, 6, true, false, false},
      {shell::kGenreDiplomes, 5, false, false, true},     {shell::kGenreSalles, 5, false, false, true},
  };
  // Both hooks are copied here and put back after the loop. The loop uses EXPECT, which does not
  // leave the function, so the restoring lines are reached when a case fails.
  const auto planning = shell::EntreesMenusCrochets.Planning;
  const auto zoom = shell::EntreesMenusCrochets.GrilleZoom;
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.genre) + "/" + std::to_string(c.vue) + (c.planning ? " planning" : "") +
                 (c.zoom ? " zoom" : ""));
    // Built and destroyed within one turn, so the next case saves the real hook and not the
    // simulated one of this case.
    VueSimulee vue(c.genre, c.vue);
    shell::EntreesMenusCrochets.Planning = [p = c.planning] { return p; };
    // In the zoom display without a zoom window made, its first grid shows no resource.
    shell::EntreesMenusCrochets.GrilleZoom = [z = c.zoom] { return z; };
    EXPECT_EQ(shell::EntreesMenusCrochets.ImpressionContexte(), c.attendu);
  }
  shell::EntreesMenusCrochets.Planning = planning;
  shell::EntreesMenusCrochets.GrilleZoom = zoom;
}

TEST_F(ImpressionEmploiProgramme, ThePrintCommandOnTheRoomsAvailabilityPrintsTheirOccupationGrids) {
  int32_t ident = 701;
  for (const char* nom : {"A101", "A102", "A103"}) {
    const uint32_t e = Ressource(kGenreSalle, nom, ident++);
    LigneListe(e, e);
  }
  // The mode number is asked from the view's code, so this test does not depend on the order of
  // the rooms' modes.
  VueSimulee vue(shell::kGenreSalles, ecrans::ModeSalleDeCode(shell::kCodeGrilleDisponibilite));
  ASSERT_TRUE(shell::EntreesMenusCrochets.ImpressionContexte());
  std::string titre, tout;
  const size_t avant = platform::DocumentsFactices().size();
  QTimer::singleShot(0, [&] {
    auto* f = dynamic_cast<rapports::TFicheImpressionOccupation*>(QApplication::activeModalWidget());
    if (f == nullptr) return;
    titre = f->windowTitle().toStdString();
    tout = f->LabelNbTout->text().toStdString();
    std::filesystem::create_directories("screens");
    for (int i = 0; i < f->PageControl1->count(); ++i) {
      f->PageControl1->setCurrentIndex(i);
      QApplication::processEvents();
      f->grab().save(QStringLiteral("screens/impression_occupation_salles_%1.png").arg(i));
    }
    // Chosen explicitly: the three pages expected below then do not depend on the choice the
    // dialog opens with.
    f->RadioButtonTout->click();
    f->ButtonImprimer->click();
  });
  EXPECT_TRUE(commandes::CrochetsCommandesFichier.ImprimerContexte());
  EXPECT_EQ(titre, TraduireCle("EcrImpressionOccupationTitreFenetreSalles"));
  EXPECT_EQ(tout, "(3)");
  ASSERT_EQ(platform::DocumentsFactices().size(), avant + 1);
  EXPECT_EQ(platform::DocumentsFactices().back().NombrePages, 3) << "one room's grid a page";
  EXPECT_NE(rapports::ProprietesImpressionGrilleGlobales().Ensemble(2).Proprietes(kGenreSalle, 0), nullptr)
      << "the settings kept at closing, in set 2";
}

// Fichier > Imprimer on the weekly planning view of teachers, diplomas and rooms opens the weekly
// planning dialog, which prints every resource's planning (at least a page each) and keeps its
// settings in set 3.
TEST_F(ImpressionEmploiProgramme, ThePrintCommandOnTheWeeklyPlanningsPrintsThem) {
  // The page's kind and the resource's kind are two enumerations: the first drives the simulated
  // view, the second creates the resources and finds their settings.
  const struct {
    shell::TypeGenreDonnees genre;
    TypeGenreRessource genreRessource;
    uint8_t vue;
    const char* titre;
  } cas[] = {{shell::kGenreEnseignants, kGenreEnseignant, 6, "EcrImpressionPlanningSemaineTitreFenetreOrzEnseignants"},
             {shell::kGenreDiplomes, kGenreClasse, 5, "EcrImpressionPlanningSemaineTitreFenetreOrzDiplomes"},
             {shell::kGenreSalles, kGenreSalle, 5, "EcrImpressionPlanningSemaineTitreFenetreOrzSalles"}};
  // Runs on across the cases, 801 to 806, so that no two resources share an identifier.
  int32_t ident = 801;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.titre);
    // The names come back in each case and the earlier resources stay in the base. In the third
    // case six resources exist and the dialog must still show "(2)", counting its own kind alone.
    for (const char* nom : {"P1", "P2"}) {
      const uint32_t e = Ressource(c.genreRessource, nom, ident++);
      LigneListe(e, e);
    }
    VueSimulee vue(c.genre, c.vue);
    ASSERT_TRUE(shell::EntreesMenusCrochets.ImpressionContexte());
    std::string titre, tout;
    bool dispositionsAbsentes = false;
    const size_t avant = platform::DocumentsFactices().size();
    QTimer::singleShot(0, [&] {
      auto* f = dynamic_cast<rapports::TFicheImpressionPlanningSemaine*>(QApplication::activeModalWidget());
      if (f == nullptr) return;
      titre = platform::DepuisQString(f->windowTitle());
      tout = f->LabelNbTout->text().toStdString();
      // isHidden reads the widget's own hidden state; isVisible would also be false for a control
      // that merely sits on a tab not shown.
      dispositionsAbsentes = f->RadiosDisposition[0]->isHidden() && f->DomaineMoisImp->isHidden();
      std::filesystem::create_directories("screens");
      for (int i = 0; i < f->PageControl1->count(); ++i) {
        f->PageControl1->setCurrentIndex(i);
        QApplication::processEvents();
        // The kind and the tab are both in the name, so the three cases do not overwrite each
        // other's pictures.
        f->grab().save(QStringLiteral("screens/impression_planning_%1_%2.png").arg(c.genre).arg(i));
      }
      f->RadioButtonTout->click();
      f->ButtonImprimer->click();
    });
    EXPECT_TRUE(commandes::CrochetsCommandesFichier.ImprimerContexte());
    EXPECT_EQ(titre, TraduireCle(c.titre));
    EXPECT_EQ(tout, "(2)");
    EXPECT_TRUE(dispositionsAbsentes) << "one line per week only";
    ASSERT_EQ(platform::DocumentsFactices().size(), avant + 1);
    EXPECT_GE(platform::DocumentsFactices().back().NombrePages, 2) << "each planning starts a page";
    EXPECT_NE(rapports::ProprietesImpressionGrilleGlobales().Ensemble(3).Proprietes(c.genreRessource, 0), nullptr)
        << "the settings kept at closing, in set 3";
    // Set 0 is where the timetable dialog keeps its settings; the planning must not write there.
    EXPECT_EQ(rapports::ProprietesImpressionGrilleGlobales().Ensemble(0).Proprietes(c.genreRessource, 0), nullptr);
  }
}

// On the courses page the dialog prints the current course's resource alone, named in place of
// the resource choice.
TEST_F(ImpressionEmploiProgramme, ThePrintCommandOnTheCoursesPrintsTheCurrentResource) {
  const uint32_t prof = Ressource(kGenreEnseignant, "MARTIN", 801);
  LigneListe(prof, prof);
  const uint32_t autre = Ressource(kGenreEnseignant, "DURAND", 802);
  LigneListe(autre, autre);
  // Done after both creations, so that MARTIN is current whatever record they left the table on.
  // The second teacher is there to make the single page below mean something.
  ASSERT_TRUE(XiAllerA(TableRessources, prof));
  VueSimulee vue(shell::kGenreCours, 3);
  ASSERT_TRUE(shell::EntreesMenusCrochets.ImpressionContexte());
  std::string nom;
  bool choixCache = false;
  const size_t avant = platform::DocumentsFactices().size();
  QTimer::singleShot(0, [&] {
    auto* f = dynamic_cast<rapports::TFicheImpressionEmploi*>(QApplication::activeModalWidget());
    if (f == nullptr) return;
    nom = f->PanelNomRessourceCoursCourant->text().toStdString();
    // Read while the dialog is open; the widget may be gone once the command has returned.
    choixCache = f->GroupBoxChoixDonnees->isHidden();
    f->ButtonImprimer->click();
  });
  EXPECT_TRUE(commandes::CrochetsCommandesFichier.ImprimerContexte());
  EXPECT_TRUE(choixCache);
  EXPECT_NE(nom.find("MARTIN"), std::string::npos) << nom;
  ASSERT_EQ(platform::DocumentsFactices().size(), avant + 1);
  EXPECT_EQ(platform::DocumentsFactices().back().NombrePages, 1) << "the current resource alone";
  // The print walks the resources, yet the page behind it must find its current one again.
  EXPECT_EQ(XiNumeroCourant(TableRessources), prof) << "the resource table's position kept";
}

}  // namespace
}  // namespace velcor::essai
