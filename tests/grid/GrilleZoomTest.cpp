// The timetable grid on screen (offscreen): a teacher's week with its blocks, the titles of week
// grids, the button strip of a block of many courses, the templates and diagnosis colours of a
// selected course, a template dragged across the end of a day, and the placement the user confirms
// travelling to the server as its command.

#include <QApplication>
#include <QScrollBar>
#include <QDir>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BaseGrille.h"
#include "controls/FicheModale.h"
#include "controls/VclDialogue.h"
#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/ModificationsCours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/PauseDejeuner.h"
#include "data/base/LibellesHeures.h"
#include "data/base/ParametresBase.h"
#include "data/tables/JoursFeries.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "grid/Bloc.h"
#include "grid/BlocShape.h"
#include "grid/DescriptionCours.h"
#include "grid/GrilleZoom.h"
#include "grid/GrillesAffichees.h"
#include "data/tables/Sites.h"
#include "grid/JourneeRessource.h"
#include "grid/PrecisionsCours.h"
#include "grid/OrdreInformations.h"
#include "courses/TextesCours.h"
#include "network/client/CommandeServeur.h"
#include "network/client/KvClient.h"
#include "network/transport/CommunicationTcpClient.h"
#include "network/transport/FormatRequete.h"
#include "network/users/DroitsUtilisateur.h"
#include "placement/CommandesPlacement.h"
#include "platform/core/CalendrierFrancais.h"
#include "tests/peer/PairServeur.h"

namespace velcor::test {
namespace {

using namespace velcor::reseau;
namespace ct = velcor::controls;

// The typology colour of a course, as the block painter reads it.
int32_t CouleurTypologieCoursCourantDe(uint32_t cours) {
  // Moving the course table would change the current course for the code around the call, so the
  // position is saved first and restored before returning. The colour must be read between the
  // two, while the table stands on the wanted course. The mask keeps the low 24 bits, which makes
  // the result comparable with a plain colour such as 0xFFC080.
  SauverPointeurCours();
  XiAllerA(TableCours, cours);
  const int32_t c = static_cast<int32_t>(CouleurTypologieCoursCourant() & 0xFFFFFF);
  RestaurerPointeurCours();
  return c;
}

void Enregistrer(QWidget& w, const char* nom) {
  // Saving an image does not create missing folders, so the folder is made first. A failed save
  // fails the test without stopping it.
  QDir().mkpath(QStringLiteral(VELCOR_BINARY_DIR "/screens"));
  EXPECT_TRUE(w.grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/") + nom));
}

class Grille : public AvecBaseGrille {
 protected:
  void SetUp() override {
    AvecBaseGrille::SetUp();
    // Bits 1 to 5 are set, so Monday is bit 1 and not bit 0.
    ParametresDeLaBase().SetJoursOuvres(0x3E);  // Monday to Friday
    ParametresDeLaBase().SetPremiereDate(*velcor::platform::EssayerTexteEnDate("31/08/2026"));
    // Eleven labels serve ten slots, because the last one names the end of the day. The first list
    // holds where a slot starts and the second where it ends: for i = 3 they read 8 + 3/2 = "9h30"
    // and 8 + 4/2 = "10h00". Only the full hours of the first list are shown.
    for (int32_t i = 0; i <= 10; ++i) {
      const std::string debut = std::to_string(8 + i / 2) + (i % 2 ? "h30" : "h00");
      EcrireTexteCourt(LibellesHeures[0][i].Libelle, kLongueurLibelleHeure, debut);
      LibellesHeures[0][i].VisibleEcran = i % 2 == 0 ? 1 : 0;
      EcrireTexteCourt(LibellesHeures[1][i].Libelle, kLongueurLibelleHeure,
                       std::to_string(8 + (i + 1) / 2) + ((i + 1) % 2 ? "h30" : "h00"));
      LibellesHeures[1][i].VisibleEcran = 0;
    }
    // The end of slot 9, "13h00", is the one label of the second list that is shown.
    LibellesHeures[1][9].VisibleEcran = 1;
    Matiere("--");
    ma = Matiere("MATHS", 0xFFC080);
    fr = Matiere("FRANC", 0x80C0FF);
    prof = Ressource(kGenreEnseignant, "DURAND");
    salle = Ressource(kGenreSalle, "B12");
    classe = Ressource(kGenreClasse, "6A");
    DefinirSemainesPeriode(kDomaineComplet);
    EnvironnementCours.DroitModifierCours = [] { return true; };
  }
  void TearDown() override {
    // A test's hook may capture its local variables by reference, and these are gone by the time
    // TearDown runs, so the hook must not stay installed. The right to modify and the access mode
    // are global too and would leak into the next test.
    ct::OrzMessageDlgProc = nullptr;
    EnvironnementCours.DroitModifierCours = nullptr;
    velcor::reseau::ModeAccesCourant = velcor::reseau::ModeModification;
    // The grid is destroyed before the base fixture takes down what the grid was built on.
    grille.reset();
    AvecBaseGrille::TearDown();
  }
  // Creates a course and links it to the fixture's teacher, room and class, so it turns up on the
  // grid of each of them. Some tests write to TableCours straight after this call and count on the
  // table still standing on the new course.
  uint32_t CoursDe(uint32_t matiere, uint32_t place, uint32_t duree, const char* semaines = "[1..10]",
                   uint8_t etat = kEtatPlace) {
    const uint32_t c = Cours(matiere, semaines, place, duree, etat);
    for (uint32_t r : {prof, salle, classe}) Lien(c, r);
    return c;
  }
  // Builds the teacher's grid, registers it among the displayed grids and lets pending events run,
  // so that rows and blocks can be examined on return. Tests create their courses, and any
  // holiday, before calling it.
  void Montrer() {
    grille = std::make_unique<TGrilleZoom>();
    grille->resize(760, 420);
    grille->SetGenreRangees(kGenreRangeeEnseignant);
    grille->SetRessource(prof);
    grille->show();
    InscrireGrilleAffichee(grille.get());
    QApplication::processEvents();
  }
  // First slots of a day's blocks, in the order the row holds them; the numbers count from
  // Monday's first slot, not from the start of the day.
  std::vector<int32_t> Premiers(int32_t rangee) {
    std::vector<int32_t> v;
    for (auto& b : grille->Rangee(rangee)->Blocs()) v.push_back(b->PremierCreneau);
    return v;
  }
  std::unique_ptr<TGrilleZoom> grille;
  uint32_t ma = 0, fr = 0, prof = 0, salle = 0, classe = 0;
};

TEST_F(Grille, WeekGridTitlesNameTheDaysAndDateThemForOneWeek) {
  ct::TCustomGrille extraction;
  // This grid is never shown; it serves to compare its short numeric dates with the wording used
  // on the screen grid for the same week.
  InitialiserTitresGrille(extraction, S("[1]"), false);
  Montrer();
  grille->SetSemaines(S("[1]"));
  ASSERT_EQ(grille->TitreColonnes().size(), 5u) << "Saturday is no working day";
  // Week 1 starts on Monday 31 August 2026, so column 2, Wednesday, falls on 2 September.
  EXPECT_EQ(grille->TitreColonnes()[2], "Mercredi 02 sept.");
  EXPECT_EQ(extraction.TitreColonnes()[2], "02/09");
  // With two weeks a column stands for two dates, so the day's name is left alone.
  grille->SetSemaines(S("[1..2]"));
  EXPECT_EQ(grille->TitreColonnes()[2], "Mercredi");
  const auto& lignes = grille->TitreLignes();
  ASSERT_EQ(lignes.size(), 11u);
  EXPECT_EQ(lignes[0], "8h00");
  EXPECT_EQ(lignes[1], "") << "a label not shown";
  EXPECT_EQ(lignes[10], "13h00") << "the end of the day";
  RelacherCurseursGrille(extraction);
}

TEST_F(Grille, ATeachersWeekShowsItsBlocksAndTheTemplatesOfTheSelectedCourse) {
  const uint32_t a = CoursDe(ma, 2, 2);          // Monday 9h00-10h00
  const uint32_t b = CoursDe(fr, 12, 3);         // Tuesday, overlapping c and d
  const uint32_t c = CoursDe(ma, 14, 2);
  // This course shares slot 13 with b but runs in weeks 11 to 20, while b and c run in weeks 1 to
  // 10.
  const uint32_t d = CoursDe(fr, 13, 1, "[11..20]");
  const uint32_t e = CoursDe(ma, 27, 2);         // Wednesday
  // Slots 30 to 39 are the whole of Thursday; 40 to 43 are Friday from 8h00 to 10h00. They give
  // the diagnosis something to colour besides the courses.
  Intervalle(prof, 1, 30, 39, "[1..52]");        // Thursday unavailable
  Intervalle(prof, 0, 40, 43, "[1..52]");        // Friday morning wished
  Montrer();
  EXPECT_EQ(Premiers(0), (std::vector<int32_t>{2}));
  // Blocks gather courses by slots and not by weeks: b covers 12 to 14, c 14 to 15 and d 13. c and
  // d share no slot, yet b joins them. The block therefore runs from 12 to 15, which gives the
  // length of 4 checked below.
  ASSERT_EQ(grille->Rangee(1)->Blocs().size(), 1u) << "b, c and d in one block";
  EXPECT_EQ(grille->Rangee(1)->Blocs()[0]->NombreCours(), 3);
  EXPECT_EQ(grille->Rangee(1)->Blocs()[0]->Longueur, 4);
  EXPECT_TRUE(grille->Rangee(1)->Blocs()[0]->Visible());
  Enregistrer(*grille, "grille_semaine_enseignant.png");

  grille->SelectionnerCours(grille->Rangee(0)->Blocs()[0].get(), a, true, {});
  QApplication::processEvents();
  ASSERT_TRUE(grille->GabaritSelection()->Visible());
  EXPECT_EQ(grille->GabaritSelection()->PremierCreneau, 2);
  // Row 2 is Wednesday, whereas the selected course is on Monday: the diagnosis reaches days other
  // than the course's own.
  EXPECT_TRUE(grille->DiagnosticActif(grille->Rangee(2)));
  Enregistrer(*grille, "grille_gabarits_diagnostic.png");
  (void)b, (void)c, (void)d, (void)e;
}

// A user who cannot place (in consultation, or without the right to modify courses) sees the
// template but no place painted as possible or refused.
TEST_F(Grille, NoDiagnosisIsPaintedForAUserWhoCannotPlace) {
  const uint32_t a = CoursDe(ma, 2, 2);
  Montrer();
  struct Cas {
    const char* nom;
    uint8_t mode;
    bool droit;
    bool diagnostic;
  };
  for (const Cas& cas : {Cas{"modification", velcor::reseau::ModeModification, true, true},
                         Cas{"consultation", velcor::reseau::ModeConsultation, true, false},
                         Cas{"without the right", velcor::reseau::ModeModification, false, false}}) {
    velcor::reseau::ModeAccesCourant = cas.mode;
    // The function is kept in a global and outlives this turn of the loop, so it holds its own
    // copy of the value instead of a reference to cas.
    EnvironnementCours.DroitModifierCours = [droit = cas.droit] { return droit; };
    // The same grid serves all three cases. Without hiding the templates first, one left by the
    // previous case could pass for the result of this one.
    grille->CacherGabarits();
    grille->SelectionnerCours(grille->Rangee(0)->Blocs()[0].get(), a, true, {});
    EXPECT_TRUE(grille->GabaritSelection()->Visible()) << cas.nom;
    EXPECT_EQ(grille->DiagnosticActif(grille->Rangee(0)), cas.diagnostic) << cas.nom;
  }
}

// The templates of the selected course also stand on the other zoom grids whose resource takes part
// in it, at the same row; a grid of a resource outside the course shows none.
TEST_F(Grille, TheTemplatesGoToTheOtherZoomGridsWhoseResourceTakesPart) {
  const uint32_t a = CoursDe(ma, 12, 2);  // Tuesday, with the teacher, the room and the class
  const uint32_t autreProf = Ressource(kGenreEnseignant, "MARTIN");
  Montrer();
  auto deClasse = std::make_unique<TGrilleZoom>();
  auto deMartin = std::make_unique<TGrilleZoom>();
  for (auto* g : {deClasse.get(), deMartin.get()}) {
    g->resize(760, 420);
    g->SetGenreRangees(g == deClasse.get() ? kGenreRangeeClasse : kGenreRangeeEnseignant);
    g->SetRessource(g == deClasse.get() ? classe : autreProf);
    g->show();
    InscrireGrilleAffichee(g);
  }
  QApplication::processEvents();
  // The selection is made on the teacher's grid alone; whatever appears on the other two has been
  // carried there.
  grille->SelectionnerCours(grille->Rangee(1)->Blocs()[0].get(), a, false, {});
  ASSERT_TRUE(deClasse->GabaritSelection()->Visible());
  EXPECT_EQ(deClasse->GabaritSelection()->PremierCreneau, 12);
  EXPECT_EQ(deClasse->GabaritSelection()->Journee, deClasse->Rangee(1));
  EXPECT_TRUE(deClasse->DiagnosticActif(deClasse->Rangee(3))) << "the copy brings the diagnosis colours";
  EXPECT_FALSE(deMartin->GabaritSelection()->Visible());
  // Selecting again on the class's grid hides the copies first.
  grille->CacherGabarits();
  // Now the other way round: the teacher's grid has just been told to hide its templates, so one
  // visible there afterwards came from the class's grid.
  deClasse->SelectionnerCours(deClasse->Rangee(1)->Blocs()[0].get(), a, false, {});
  EXPECT_TRUE(grille->GabaritSelection()->Visible());
  // Both grids are local to the test and are destroyed when it ends, so they leave the list of
  // displayed grids first. Otherwise the list would keep pointers to dead grids.
  for (auto* g : {deClasse.get(), deMartin.get()}) DesinscrireGrilleAffichee(g);
}

// A grid that updates only the rows in view (the plannings' choice): after a scroll the rows out of
// view hold no course and no block, those in view are built.
TEST_F(Grille, WithPartialDisplayOnlyTheRowsInViewKeepTheirCourses) {
  CoursDe(ma, 2, 2);   // Monday
  CoursDe(ma, 32, 2);  // Thursday
  Montrer();
  grille->AffichagePartiel = true;
  // With two columns in view, Monday is on screen at first; its empty row after the scroll thus
  // shows that blocks are given up and not merely never built.
  grille->SetVisibleCol(2);
  QApplication::processEvents();
  // The user scrolls two columns to the right.
  QScrollBar* barre = grille->GetScrollBox()->horizontalScrollBar();
  // The loop steps until column 2 is leftmost, since one scroll step need not equal one column.
  // The limit of 10 keeps a bar that does not move from hanging the test; the assertion below then
  // reports it.
  for (int i = 0; i < 10 && grille->GetTopLeft().X < 2; ++i) barre->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  QApplication::processEvents();
  ASSERT_EQ(grille->GetTopLeft().X, 2);
  // From column 2 the view covers Wednesday and Thursday, rows 2 and 3. Monday (0) and Friday (4)
  // are outside it on either side.
  EXPECT_FALSE(grille->Rangee(0)->Visible());
  EXPECT_TRUE(grille->Rangee(0)->Blocs().empty());
  EXPECT_TRUE(grille->Rangee(3)->Visible());
  EXPECT_EQ(grille->Rangee(3)->Blocs().size(), 1u);
  EXPECT_FALSE(grille->Rangee(4)->Visible());
}

TEST_F(Grille, TheHintOfACellDatesTheRowsWeeksForItsDay) {
  Montrer();
  grille->SetSemaines(S("[1..2]"));
  // One and a half columns from the left is the middle of Tuesday, which is 1 September in week 1
  // and 8 September in week 2. Both days must appear in the text.
  const int x = grille->ColWidth() + grille->ColWidth() / 2, y = grille->RowHeight() / 2;  // Tuesday
  const std::string texte = grille->TexteAideCellule(x, y);
  EXPECT_NE(texte.find("01"), std::string::npos) << texte;
  EXPECT_NE(texte.find("08"), std::string::npos) << texte;
  // A point left of the cells belongs to no day and gives an empty text.
  EXPECT_TRUE(grille->TexteAideCellule(-5, y).empty());
}

// With sites managed, a teacher's block names the course's site on its own line.
TEST_F(Grille, ABlockNamesTheCoursesSiteWhenSitesAreManaged) {
  SitesDeLaBase().ParametresParDefaut();
  ASSERT_TRUE(CreerSitesParDefaut());
  ASSERT_TRUE(SitesDeLaBase().CreerSite("Nord", 0x80FF80));
  uint32_t nord = 0;
  // The creation call is used only for its success, so the new site's identifier is found by going
  // through the sites by name.
  for (int32_t i = 0; i < SitesDeLaBase().NombreSites(); ++i)
    if (SitesDeLaBase().NomSiteDIndice(i) == "Nord") nord = SitesDeLaBase().SiteDIndice(i);
  SitesDeLaBase().FixerGestionSitesActive(1, true);
  AppliquerOrdreInformations();
  const uint32_t a = CoursDe(ma, 12, 4);
  // The table must stand on the course before its field is set, and the change is written back by
  // XiModifier.
  XiAllerA(TableCours, a);
  TableCours->Site = nord;
  XiModifier(TableCours);
  Montrer();
  ASSERT_EQ(grille->Rangee(1)->Blocs().size(), 1u);
  Enregistrer(*grille, "grille_site_du_cours.png");
  // Site settings are shared by the whole program, so the defaults come back, and the order of
  // informations is applied again to match them.
  SitesDeLaBase().ParametresParDefaut();
  AppliquerOrdreInformations();
}

TEST_F(Grille, TheBlocksBackgroundFollowsTheColourChoice) {
  Liaison.MarquerBaseModifiee = [] {};
  const uint32_t a = CoursDe(ma, 2, 2);
  (void)a;
  Montrer();
  TBlocShape* shape = grille->Rangee(0)->Blocs()[0]->Shape;
  // Repaints the block and reads one pixel near its left edge at mid-height. Each call takes a new
  // image, so it sees the colour choice made just before.
  auto fond = [&] {
    shape->update();
    QApplication::processEvents();
    const QImage image = shape->grab().toImage();
    return image.pixelColor(8, image.height() / 2);
  };
  EXPECT_EQ(fond(), velcor::platform::VersQColor(0xFFC080));  // the subject's
  FixerCouleurCours(1);  // the typology's: none, the typologies' default
  // If both colours were equal, the next check would pass even with the choice ignored.
  ASSERT_NE(CouleurTypologieCoursCourantDe(a), 0xFFC080);
  EXPECT_EQ(fond(), velcor::platform::VersQColor(static_cast<velcor::platform::TColor>(CouleurTypologieCoursCourantDe(a))));
  FixerCouleurCours(0);
  EXPECT_EQ(fond(), velcor::platform::VersQColor(0xFFC080));
  Liaison = {};
}

TEST_F(Grille, AOneWeekRowWritesHolidayAcrossItsDay) {
  ASSERT_TRUE(AjouterJourFerie(*velcor::platform::EssayerTexteEnDate("02/09/2026")));  // Wednesday of week 1
  Montrer();
  grille->SetSemaines(S("[1]"));
  QApplication::processEvents();
  const QImage image = grille->Surface()->grab().toImage();
  // Counts the pixels of the holiday grey inside one column, leaving out the column's first pixel.
  // The neighbouring day must give 0, which shows that the ordinary drawing of a column does not
  // use this grey.
  auto pixelsFeries = [&](int colonne) {
    int n = 0;
    for (int x = colonne * grille->ColWidth() + 1; x < (colonne + 1) * grille->ColWidth(); ++x)
      for (int y = 0; y < image.height(); ++y)
        if (image.pixel(x, y) == qRgb(0xE1, 0xE1, 0xE1)) ++n;
    return n;
  };
  EXPECT_GT(pixelsFeries(2), 20) << "Wednesday";
  EXPECT_EQ(pixelsFeries(1), 0) << "Tuesday";
  Enregistrer(*grille, "grille_jour_ferie.png");
  // The same holiday is still recorded; only the number of weeks shown has changed.
  grille->SetSemaines(S("[1..2]"));
  QApplication::processEvents();
  const QImage deux = grille->Surface()->grab().toImage();
  int n = 0;
  for (int x = 2 * grille->ColWidth() + 1; x < 3 * grille->ColWidth(); ++x)
    for (int y = 0; y < deux.height(); ++y)
      if (deux.pixel(x, y) == qRgb(0xE1, 0xE1, 0xE1)) ++n;
  EXPECT_EQ(n, 0) << "two weeks shown: no holiday text";
}

TEST_F(Grille, TheAfternoonOrTheTeachersLunchBreakIsMarkedInTheCells) {
  // Both settings are global, so copies are taken here and put back at the end.
  const ReglagesBase reglages = Reglages;
  const ReglagesPauseDejeuner pause = PauseDejeuner;
  Reglages.PlaceDemiJournee = 6;
  PauseDejeuner = ReglagesPauseDejeuner{};
  Montrer();
  const int h = grille->RowHeight(), x = grille->ColWidth() / 2;
  // Whether a pixel of that colour lies in the lines y0..y1 of Monday's column.
  auto trouve = [&](QRgb couleur, int y0, int y1) {
    const QImage image = grille->Surface()->grab().toImage();
    for (int y = y0; y <= y1; ++y)
      if (image.pixel(x, y) == couleur) return true;
    return false;
  };
  const QRgb fuchsia = qRgb(255, 0, 255), lime = qRgb(0, 255, 0);
  EXPECT_TRUE(trouve(fuchsia, 6 * h, 6 * h + 3)) << "the afternoon starts";
  PauseDejeuner.Activation = 1;
  PauseDejeuner.Genres = 1;  // teachers
  PauseDejeuner.Debut = 4;
  PauseDejeuner.Fin = 5;
  grille->Surface()->update();
  EXPECT_TRUE(trouve(lime, 4 * h, 4 * h + 5)) << "the lunch break starts";
  EXPECT_TRUE(trouve(lime, 6 * h - 4, 6 * h + 1)) << "the lunch break ends";
  EXPECT_FALSE(trouve(fuchsia, 0, 10 * h));
  Enregistrer(*grille, "grille_pause_dejeuner.png");
  PauseDejeuner.Genres = 28;  // classes only: a teacher's grid shows the afternoon again
  grille->Surface()->update();
  EXPECT_TRUE(trouve(fuchsia, 6 * h, 6 * h + 3));
  EXPECT_FALSE(trouve(lime, 0, 10 * h));
  Reglages = reglages;
  PauseDejeuner = pause;
}

TEST(BoutonsBloc, TenCoursesInFourSquaresScroll) {
  TBloc bloc(nullptr, nullptr);
  TBlocShape forme(&bloc, nullptr);
  TBlocBoutons& b = *forme.Boutons;
  b.SetNombreCours(10);
  velcor::platform::TRect r{0, 0, 40, 32};
  // A strip 32 high with squares of 8 has room for four squares, too few for ten courses. The two
  // end squares turn into arrows and two numbers stay visible.
  b.Disposer(r, 8);
  EXPECT_EQ(b.NombreVisibles, 4);
  EXPECT_EQ(b.Defilement, 1);
  EXPECT_EQ(b.PositionCarre(2), 1) << "squares 1 and 4 are arrows";
  EXPECT_EQ(b.PositionCarre(3), 2);
  int32_t position = 0;
  // y = 28 falls in the fourth square (24 to 31). An arrow moves the strip by one course and
  // returns false, as no course was chosen.
  EXPECT_FALSE(b.Clic(2, 28, false, position)) << "the forward arrow";
  EXPECT_EQ(b.PositionCarre(2), 2);
  // A number pressed, another added with Ctrl, the first released: the shown course follows.
  ASSERT_TRUE(b.Clic(2, 12, false, position));
  EXPECT_EQ(position, 2);
  ASSERT_TRUE(b.Clic(2, 20, true, position));
  EXPECT_EQ(b.Selectionnes.Nombre, 2);
  ASSERT_TRUE(b.Clic(2, 12, true, position));
  ASSERT_TRUE(b.Clic(2, 20, true, position));
  EXPECT_EQ(b.Selectionnes.Nombre, 0);
  EXPECT_EQ(b.NombreMontres(), 1);
  EXPECT_EQ(b.NiemeMontre(1), 1) << "releasing the last one shows course 1 again";
}

TEST_F(Grille, ATemplateDraggedAcrossTheEndOfADayNeverSpansTwoDays) {
  const uint32_t a = CoursDe(ma, 7, 2);  // Monday 11h30-12h30
  Montrer();
  grille->SelectionnerCours(grille->Rangee(0)->Blocs()[0].get(), a, false, {});
  TBlocShape* forme = grille->GabaritSelection()->Shape;
  ASSERT_TRUE(forme->isVisible());
  const int h = grille->RowHeight(), w = grille->ColWidth();
  // Points are given on the grid's surface and converted at each event, because the template moves
  // during the drag and a local position worked out earlier would be off. As Qt expects, a move
  // names no button of its own, and the last argument is the state after the event, hence none on
  // release.
  auto envoyer = [&](QEvent::Type type, QPoint surface, Qt::MouseButtons boutons) {
    const QPoint local = forme->mapFrom(grille->Surface(), surface);
    QMouseEvent ev(type, local, forme->mapToGlobal(local), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                   boutons, Qt::NoModifier);
    QApplication::sendEvent(forme, &ev);
  };
  // Grabbed by its second slot, pulled down past the last line of Monday.
  envoyer(QEvent::MouseButtonPress, {w / 2, 8 * h + h / 2}, Qt::LeftButton);
  envoyer(QEvent::MouseMove, {w / 2, 10 * h + 30}, Qt::LeftButton);
  EXPECT_EQ(forme->PremierCreneau, 8) << "snapped to the end of Monday";
  // Over to Tuesday's first line: the template goes to the start of Tuesday.
  envoyer(QEvent::MouseMove, {w + w / 2, h / 2}, Qt::LeftButton);
  EXPECT_EQ(forme->PremierCreneau, 10);
  envoyer(QEvent::MouseButtonRelease, {w + w / 2, h / 2}, Qt::NoButton);
  EXPECT_EQ(grille->GabaritSelection()->PremierCreneau, 10);
  const int32_t premier = grille->GabaritSelection()->PremierCreneau;
  // Dividing a slot by 10 gives its day: 10 and 11 both give 1, Tuesday.
  EXPECT_EQ(premier / 10, (premier + grille->GabaritSelection()->Longueur - 1) / 10);
}

// The placement confirmed on the grid goes to the server as command 0x80190213.
class PlacementPair : public Grille {
 protected:
  void SetUp() override {
    Grille::SetUp();
    // The whole link is copied before its functions are replaced, and TearDown puts it back.
    liaison_ = Liaison;
    auto tcp = std::make_unique<TCommunicationTcpClient>();
    tcp->AdresseDistanteTexte = "127.0.0.1";
    tcp->PortDistant = std::to_string(pair.Port());
    canal.FixerClientTcp(std::move(tcp));
    ASSERT_TRUE(canal.ActiverCanaux(kCanalTcp));
    // The connection is complete only once the client has an identifier, so the test waits for it
    // before any command can be sent.
    ASSERT_TRUE(pair_essai::PairServeur::Attendre([&] { return canal.ClientTcp()->IdentConnexion() != 0; }));
    FixerCanalDonnees(&canal);
    Liaison.EstHorsModeExclusif = [] { return 1; };
    Liaison.EnvoyerCommandeServeur = velcor::reseau::EnvoyerCommandeServeur;
    // The peer records each request and answers it at once. The command is read at byte 2, the
    // parameter at byte 11, and the rest from byte 19 is kept as the payload. Messages with
    // another code return false and are left unhandled by this script.
    pair.Script = [&](pair_essai::Connexion& c, const pair_essai::MessageRecu& m) {
      if (m.Code != CM_ENVOYER_REQUETE) return false;
      commandes.push_back(static_cast<uint32_t>(pair_essai::LireInt32(m.Donnees, 2)));
      parametres.push_back(pair_essai::LireInt32(m.Donnees, 11));
      payloads.push_back(m.Donnees.substr(19));
      pair.Envoyer(c, CM_REPONDRE_REQUETE, std::string(1, '\x01') + std::string(4, '\0'));
      return true;
    };
  }
  void TearDown() override {
    // The global pointer to the channel is cleared first, because canal is destroyed with the
    // fixture right after TearDown.
    FixerCanalDonnees(nullptr);
    Liaison = liaison_;
    Grille::TearDown();
  }
  // Declared before canal, so destroyed after it: the client goes away while its peer still
  // exists.
  pair_essai::PairServeur pair;
  TKvClient canal;
  std::vector<uint32_t> commandes;
  std::vector<int32_t> parametres;
  std::vector<std::string> payloads;
  LiaisonServeur liaison_;
};

TEST_F(PlacementPair, AConfirmedMoveSendsThePlacementCommandWithItsBytes) {
  const uint32_t a = CoursDe(ma, 2, 2, "[1..4]");
  // The server is given this identifier and not the local course number; it comes back as the
  // command's parameter.
  TableCours->Identifiant = 77;
  XiModifier(TableCours);
  Montrer();
  EnvironnementCours.DroitModifierCours = [] { return true; };
  std::string question;
  // Answers yes in place of the user and keeps the question, so no dialog waits for a click.
  ct::OrzMessageDlgProc = [&](bool, const std::string& texte, const std::string&, ct::TypeGenreMessage,
                              ct::TypeBoutonsMessage, QWidget*, int32_t, int32_t, int32_t, bool) {
    question = texte;
    return static_cast<int>(ct::mrYes);
  };
  grille->SelectionnerCours(grille->Rangee(0)->Blocs()[0].get(), a, false, {});
  int appels = 0;
  grille->ApresPlacement = [&] { ++appels; };
  grille->PlacerOuDeplacerCours(12);
  EXPECT_EQ(question, "Confirmez-vous ce d\xE9placement ?");
  EXPECT_EQ(appels, 1);
  ASSERT_EQ(commandes.size(), 1u);
  EXPECT_EQ(commandes[0], CM_PLACER_COURS);
  EXPECT_EQ(parametres[0], 77);
  // Lengths are given explicitly because a string built from a plain literal would stop at its
  // first zero byte. The first four bytes are the target slot 12, low byte first.
  const std::string attendu = std::string("\x0C\x00\x00\x00", 4) + "\x02" + std::string("\x1E\x00\x00\x00\x00\x00\x00", 7) +
                              std::string("\xFE\xFF\xFF\xFF\xFF\xFF\x1F", 7) + std::string(5, '\0');
  EXPECT_EQ(payloads[0], attendu);

  // A place past the end of the week is refused without a word nor a command.
  question.clear();
  // Slot 49 is the last of the week (5 days of 10), and the course needs two slots, so it would
  // run on to 50.
  grille->PlacerOuDeplacerCours(49);
  EXPECT_TRUE(question.empty());
  EXPECT_EQ(commandes.size(), 1u);
  // ApresPlacement is called after a refusal too, so it must not be read as the sign of a
  // successful placement.
  EXPECT_EQ(appels, 2);
}

// The user's own path: the template dragged to Tuesday, then double-clicked, places the course there;
// its bottom edge pulled one slot down changes the course's duration.
class SourisPair : public PlacementPair {
 protected:
  // The template is already selected when a test body starts, so the tests contain nothing but
  // mouse events.
  void SetUp() override {
    PlacementPair::SetUp();
    cours = CoursDe(ma, 2, 2, "[1..4]");
    TableCours->Identifiant = 77;
    XiModifier(TableCours);
    Montrer();
    EnvironnementCours.DroitModifierCours = [] { return true; };
    ct::OrzMessageDlgProc = [&](bool, const std::string& texte, const std::string&, ct::TypeGenreMessage,
                                ct::TypeBoutonsMessage, QWidget*, int32_t, int32_t, int32_t, bool) {
      questions.push_back(texte);
      return static_cast<int>(ct::mrYes);
    };
    grille->SelectionnerCours(grille->Rangee(0)->Blocs()[0].get(), cours, false, {});
    forme = grille->GabaritSelection()->Shape;
  }
  void Envoyer(QEvent::Type type, QPoint surface, Qt::MouseButtons boutons) {
    const QPoint local = forme->mapFrom(grille->Surface(), surface);
    QMouseEvent ev(type, local, forme->mapToGlobal(local), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                   boutons, Qt::NoModifier);
    QApplication::sendEvent(forme, &ev);
  }
  uint32_t cours = 0;
  // Points at the shape of the grid's selection template and does not own it; valid only while
  // grille exists.
  TBlocShape* forme = nullptr;
  std::vector<std::string> questions;
};

TEST_F(SourisPair, ATemplateDraggedThenDoubleClickedPlacesTheCourseThere) {
  const int h = grille->RowHeight(), w = grille->ColWidth();
  Envoyer(QEvent::MouseButtonPress, {w / 2, 2 * h + h / 2}, Qt::LeftButton);
  // Same line, one column to the right: slot 2 becomes slot 12.
  Envoyer(QEvent::MouseMove, {w + w / 2, 2 * h + h / 2}, Qt::LeftButton);
  Envoyer(QEvent::MouseButtonRelease, {w + w / 2, 2 * h + h / 2}, Qt::NoButton);
  EXPECT_EQ(grille->GabaritSelection()->PremierCreneau, 12);
  EXPECT_TRUE(commandes.empty()) << "a drag alone places nothing";
  Envoyer(QEvent::MouseButtonDblClick, {w + w / 2, 2 * h + h / 2}, Qt::LeftButton);
  ASSERT_EQ(questions.size(), 1u);
  ASSERT_EQ(commandes.size(), 1u);
  EXPECT_EQ(commandes[0], CM_PLACER_COURS);
  // Only the start of the payload is compared here; the full bytes are checked by the confirmed
  // move above.
  EXPECT_EQ(payloads[0].substr(0, 5), std::string("\x0C\x00\x00\x00\x02", 5));
}

TEST_F(SourisPair, InConsultationADoubleClickOnTheTemplatePlacesNothing) {
  // The mode changes after the selection, so the template is present and the gesture is the same
  // as in the previous test; only the placement must be held back.
  velcor::reseau::ModeAccesCourant = velcor::reseau::ModeConsultation;
  const int h = grille->RowHeight(), w = grille->ColWidth();
  Envoyer(QEvent::MouseButtonPress, {w / 2, 2 * h + h / 2}, Qt::LeftButton);
  Envoyer(QEvent::MouseMove, {w + w / 2, 2 * h + h / 2}, Qt::LeftButton);
  Envoyer(QEvent::MouseButtonRelease, {w + w / 2, 2 * h + h / 2}, Qt::NoButton);
  Envoyer(QEvent::MouseButtonDblClick, {w + w / 2, 2 * h + h / 2}, Qt::LeftButton);
  EXPECT_TRUE(questions.empty());
  EXPECT_TRUE(commandes.empty());
}

TEST_F(SourisPair, TheBottomEdgePulledDownChangesTheDuration) {
  const int h = grille->RowHeight(), w = grille->ColWidth();
  const QRect cadre = forme->geometry();
  ASSERT_NE(forme->CurseurEn(w / 2, cadre.height() - 2), 0) << "the bottom edge may move";
  // This is the pixel just tested with CurseurEn, now in the surface's coordinates:
  // QRect::bottom() is top + height - 1, so bottom() - 1 is local height - 2. With top 40 and
  // height 40, that is 78, or local 38.
  Envoyer(QEvent::MouseButtonPress, {w / 2, cadre.bottom() - 1}, Qt::LeftButton);
  EXPECT_EQ(forme->Style, 2);
  Envoyer(QEvent::MouseMove, {w / 2, cadre.bottom() + h}, Qt::LeftButton);
  EXPECT_EQ(forme->LongueurCourante, 3);
  // Unlike a move, which waits for a double click, a resize asks its question and sends its
  // command on release.
  Envoyer(QEvent::MouseButtonRelease, {w / 2, cadre.bottom() + h}, Qt::NoButton);
  EXPECT_EQ(forme->Style, 1) << "back to the style before the resize";
  ASSERT_EQ(questions.size(), 1u);
  // The literal is cut in two because a hexadecimal escape takes in every hex digit that follows,
  // and the next letter, e, is one.
  EXPECT_EQ(questions[0], "Confirmez-vous la nouvelle dur\xE9" "e du cours ?");
  ASSERT_EQ(commandes.size(), 1u);
  EXPECT_EQ(commandes[0], CM_MODIFIER_DUREE_COURS + 1);
  // The payload starts with the new duration, 2 + 1 = 3 slots, low byte first.
  EXPECT_EQ(payloads[0].substr(0, 4), std::string("\x03\x00\x00\x00", 4));
}

}  // namespace
}  // namespace velcor::test
