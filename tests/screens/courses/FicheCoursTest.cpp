// The course sheet: its caption and information rows for one placed, unplaced or not placeable
// course and for several protected courses, its name column, counts and week cells, the marks a
// scripted diagnostic puts on its rows, and the window itself, collapsed, expanded and with its
// legend.

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QDir>
#include <cstring>
#include <string>
#include <vector>

#include "controls/MultiListes.h"
#include "courses/Cours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/base/LibellesHeures.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ParametresBase.h"
#include "data/tables/Ressources.h"
#include "data/tables/Sites.h"
#include "data/tables/VisibilitesRessources.h"
#include "foundation/Xi.h"
#include "grid/Bloc.h"
#include "grid/DescriptionCours.h"
#include "grid/GrilleZoom.h"
#include "grid/GrillesAffichees.h"
#include "grid/JourneeRessource.h"
#include "grid/PrecisionsCours.h"
#include "grid/ModulesGrille.h"
#include "kernel/Traduction.h"
#include "placement/Diagnostics.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/TexteQt.h"
#include "screens/courses/EcrFicheCours.h"
#include "shell/VisibiliteDonnees.h"
#include "screens/courses/FicheCours.h"
#include "tests/placement/BasePlacement.h"
#include "tests/support/Demarrage.h"

namespace velcor::test {

namespace {

namespace ct = velcor::controls;

// The call sits in the initialiser of a namespace-scope constant, so it is made during static
// initialisation and no test has to start the grid itself.
const auto* const kDemarrageGrilleFiche = DemarrerPourLeProgramme(DemarrageGrille);

// The sheet's texts are the system's (Windows-1252); the expectations are written in UTF-8.
std::string U8(const std::string& cp1252) { return velcor::platform::VersQString(cp1252).toStdString(); }

// Each test gets a fresh base holding one subject, one teacher, one room and one class. Two
// descriptions are in play: the fixture's own, which it allocates and destroys and which Infos
// uses for the text rows, and the global DescriptionSelection, which feeds the window. The global
// one outlives a test, so it has to be emptied between tests.
class FicheCoursTest : public AvecBasePlacement {
 protected:
  // The sheet of the course, shown as the selection's; nullptr (and a failure) when it does not show.
  static ecrans::TFicheCours* MontrerFiche(uint32_t cours) {
    // AjouterCoursCourantADescription takes no course number: it works on the record TableCours
    // stands on, so the move must come first.
    XiAllerA(TableCours, cours);
    AjouterCoursCourantADescription(true, SemainesPeriode, true, true, DescriptionSelection);
    ecrans::AfficherFicheCours(DescriptionSelection, true);
    ecrans::TFicheCours* fiche = ecrans::FicheCours();
    // Lets Qt handle the pending show and layout events before the visibility is read.
    QApplication::processEvents();
    const bool montree = fiche != nullptr && fiche->isVisible();
    // An ASSERT needs a function returning void, so the failure is recorded here and nullptr
    // handed back; callers stop on it with their own ASSERT_NE.
    EXPECT_TRUE(montree);
    return montree ? fiche : nullptr;
  }
  // The base class prepares the tables first; the calendar, the hour labels and the period come
  // next, because the expected texts are built from them.
  void SetUp() override {
    AvecBasePlacement::SetUp();
    // An empty function stands in for the callback, so marking the base as modified does nothing
    // during these tests.
    Liaison.MarquerBaseModifiee = [] {};
    ParametresDeLaBase().SetJoursOuvres(0x3E);
    // The first date fixes every expected day: Monday 31/08/2026 opens week 1, so the Monday of
    // week 3 is 14 September.
    ParametresDeLaBase().SetPremiereDate(*velcor::platform::EssayerTexteEnDate("31/08/2026"));
    // The first argument picks the start label (0) or the end label (1). Slot i runs from (8 +
    // i)h00 to (9 + i)h00: slot 2 starts at 10h00 and slot 3 ends at 12h00.
    for (int32_t i = 0; i < 10; ++i) {
      ModifierLibelleHeure(0, i, std::to_string(8 + i) + "h00", true);
      ModifierLibelleHeure(1, i, std::to_string(9 + i) + "h00", true);
    }
    // The day's last slot ends at a label of its own.
    ModifierLibelleHeure(1, 9, "18h30", true);
    // The working period covers the complete week domain, so no week used by a course falls
    // outside it.
    DefinirSemainesPeriode(kDomaineComplet);
    matiere = InsererMatiereVisible();
    prof = InsererRessource(kGenreEnseignant, "DURAND", 1, 560);
    salle = InsererRessource(kGenreSalle, "B12", 2, 1120);
    classe = InsererRessource(kGenreClasse, "6A", 3, 1680);
    // Allocated once per test and destroyed in TearDown; Infos and the protection test
    // reinitialise it before filling it again.
    description = AllouerDescriptionCours();
    InitialiserDescriptionCours(SemainesPeriode, description);
  }
  // The window and the descriptions go before the base class takes down the tables they were
  // filled from.
  void TearDown() override {
    DetruireDescriptionCours(description);
    ecrans::LibererFicheCours();
    // The selection is only emptied, not destroyed, because it is a global that later tests use
    // again; it may also be null if nothing has allocated it.
    if (DescriptionSelection != nullptr) InitialiserDescriptionCours(SemainesPeriode, DescriptionSelection);
    AvecBasePlacement::TearDown();
  }
  // Builds a course with all three resources. The place is day × 10 + slot and the duration counts
  // slots. The value returned is the record number that XiAllerA and the descriptions take.
  uint32_t UnCours(uint8_t etat, uint32_t place, uint32_t duree, const char* semaines = "[1..4]") {
    TypeCours c = CoursSimple(etat, place, matiere, ident, duree);
    c.DomaineSemaines = S(semaines);
    c.StatutPlace = 0;
    // The placed weeks are filled only for a placed state; an unplaced course keeps just the weeks
    // it may use, and its period row is then worded from those.
    if (EtatPlace(etat)) c.SemainesPlacees = S(semaines);
    return InsererCoursEtLiens(c, {prof, salle, classe}, ident);
  }
  // The description is emptied at each call, so results never add up from one call to the next.
  TInfosFicheCours Infos(std::initializer_list<uint32_t> cours) {
    InitialiserDescriptionCours(SemainesPeriode, description);
    for (uint32_t c : cours) AjouterCoursADescription(c, true, false, description);
    TInfosFicheCours infos;
    // A marker text: afterwards it tells whether RemplirInfosFicheCours left the row alone (no
    // course), rewrote it (one course) or cleared it (several).
    infos.Periode = "avant";
    RemplirInfosFicheCours(description, infos);
    return infos;
  }
  uint32_t matiere = 0, prof = 0, salle = 0, classe = 0;
  int32_t ident = 0;
  TDescriptionCours* description = nullptr;
};

// Place 12 is day 1, slot 2, hence Tuesday at 10h00; two slots end with slot 3, at 12h00. The
// caption still says 1h00, since durations count half an hour a slot here while the labels are an
// hour apart: the two texts must not be derived from each other. Place 47 with three slots covers
// slots 7 to 9 and so ends on the special 18h30 label. Place 50 lies past the last slot of the
// fifth day and goes with the courses that have no place.
TEST_F(FicheCoursTest, CaptionAndRowsOfOneCourse) {
  struct Cas {
    uint8_t etat;
    uint32_t place, duree;
    const char* semaines;
    const char *titre, *periode, *heures;
  };
  // Places: day × 10 + slot; Monday 31/08/2026 is week 1.
  const Cas cas[] = {
      {kEtatPlace, 12, 2, "[1..4]", "Cours de 1h00", "Le mardi du 01 au 22 sept.", "de 10h00 à 12h00"},
      {kEtatPlace, 2, 1, "[3]", "Cours de 0h30", "Le lundi 14 sept.", "de 10h00 à 11h00"},
      // Ending with the day's last slot: the end label of the last slot.
      {kEtatPlace, 47, 3, "[1..4]", "Cours de 1h30", "Le vendredi du 04 au 25 sept.", "de 15h00 à 18h30"},
      {kEtatAPlacer, 50, 2, "[1..4]", "Cours de 1h00", "Période 31 août - 25 sept.", ""},
      {kEtatNonPlacable, 50, 2, "[2]", "Cours de 1h00", "Semaine du 07 sept. - 11 sept.", "Non plaçable"},
  };
  // Each pass inserts one more course, but only the new one enters the description, so the earlier
  // ones do not affect its rows.
  for (const Cas& c : cas) {
    const TInfosFicheCours i = Infos({UnCours(c.etat, c.place, c.duree, c.semaines)});
    EXPECT_EQ(U8(i.Titre), c.titre) << c.place;
    EXPECT_EQ(U8(i.Periode), c.periode) << c.place;
    EXPECT_EQ(U8(i.Heures), c.heures) << c.place;
    EXPECT_EQ(U8(i.Protection), "");
    EXPECT_EQ(U8(i.ProprietesPlacement), "Place fixe");
    EXPECT_EQ(U8(i.Effectif), "Effectif non précisé");
    EXPECT_EQ(i.CouleurInfos, velcor::platform::clHighlight);
  }
}

// With sites managed, the site row names the course's own site, else its rooms' on the working weeks:
// one between << and >>, several on separate weeks, or sites that meet in the same weeks.
TEST_F(FicheCoursTest, TheSiteRowNamesTheCoursesSiteOrItsRooms) {
  // Starts from the default site settings, so the two sites below are added to a known state.
  SitesDeLaBase().ParametresParDefaut();
  ASSERT_TRUE(CreerSitesParDefaut());
  ASSERT_TRUE(SitesDeLaBase().CreerSite("Nord", 1));
  ASSERT_TRUE(SitesDeLaBase().CreerSite("Sud", 2));
  uint32_t nord = 0, sud = 0;
  // CreerSite is used only for its success, so the identifiers are found again by walking the
  // sites and comparing names.
  for (int32_t i = 0; i < SitesDeLaBase().NombreSites(); ++i) {
    if (SitesDeLaBase().NomSiteDIndice(i) == "Nord") nord = SitesDeLaBase().SiteDIndice(i);
    if (SitesDeLaBase().NomSiteDIndice(i) == "Sud") sud = SitesDeLaBase().SiteDIndice(i);
  }
  SitesDeLaBase().FixerGestionSitesActive(1, true);
  auto salleDuSite = [&](const char* nom, uint32_t site, int32_t numero) {
    const uint32_t r = InsererRessource(kGenreSalle, nom, static_cast<uint32_t>(numero), 560 * numero, 1);
    // The site is not among the insertion's arguments: the new record is made current, its room
    // part changed, then written back with XiModifier.
    EXPECT_TRUE(XiAllerA(TableRessources, r));
    TableRessources->Salle.Site = site;
    EXPECT_TRUE(XiModifier(TableRessources));
    return r;
  };
  const uint32_t an = salleDuSite("N1", nord, 20), as = salleDuSite("S1", sud, 21);
  // The course itself is linked to the teacher only; its rooms are added one by one, each with its
  // own weeks, which is what the site row depends on when the course has no site.
  auto cours = [&](uint32_t site, std::vector<std::pair<uint32_t, const char*>> salles) {
    TypeCours c = CoursSimple(kEtatPlace, 12, matiere, ident, 2);
    c.DomaineSemaines = c.SemainesPlacees = S("[1..4]");
    c.Site = site;
    const uint32_t n = InsererCoursEtLiens(c, {prof}, ident);
    for (const auto& [salle, semaines] : salles) EXPECT_TRUE(AjouterRessourceAuCours(n, salle, S(semaines)));
    return n;
  };
  const std::string prefixe = U8(Traduire("EcrFicheCoursSiteDuCours")) + " ";
  // The course has no site of its own, so the name comes from its only room and is put between <<
  // and >> to show that it is derived.
  EXPECT_EQ(U8(Infos({cours(kAucunSite, {{an, "[1..4]"}})}).Site), prefixe + "<<Nord>>");
  EXPECT_EQ(U8(Infos({cours(kAucunSite, {})}).Site), prefixe + U8(Traduire("EcrFicheCoursSiteDuCoursAucun")));
  // The course's own site wins over its room's: the room is in Nord, yet the row says Sud, without
  // the marks.
  EXPECT_EQ(U8(Infos({cours(sud, {{an, "[1..4]"}})}).Site), prefixe + "Sud");
  // Both rooms serve weeks 1 to 4 on different sites, so the course would be in two places in the
  // same week.
  EXPECT_EQ(U8(Infos({cours(kAucunSite, {{an, "[1..4]"}, {as, "[1..4]"}})}).Site),
            prefixe + U8(Traduire("EcrFicheCoursSiteDuCoursIncoherent")));
  // The same two sites are acceptable here, because week 1 and week 4 do not meet.
  EXPECT_EQ(U8(Infos({cours(kAucunSite, {{an, "[1]"}, {as, "[4]"}})}).Site),
            prefixe + U8(Traduire("EcrFicheCoursSiteDuCoursSitesDesSalles")));
  // Puts the default settings back, as managed sites would add a site row to the sheets of later
  // tests.
  SitesDeLaBase().ParametresParDefaut();
}

// The status and mobility wording is checked by rewriting a single course in the table, with a new
// description built after each change.
TEST_F(FicheCoursTest, PropertiesHeadcountAndNoCourse) {
  const uint32_t c = UnCours(kEtatPlace, 12, 2);
  XiAllerA(TableCours, c);
  TableCours->StatutPlace = 1;
  TableCours->Mobile = 1;
  TableCours->Effectif = 28;
  XiModifier(TableCours);
  TInfosFicheCours i = Infos({c});
  EXPECT_EQ(U8(i.ProprietesPlacement), "Place variable, séances mobiles");
  EXPECT_EQ(U8(i.Effectif), "Effectif : 28");
  XiAllerA(TableCours, c);
  // Mobile is still 1 from the previous step, so this also checks that status 2 words the sessions
  // as cumulable whatever that flag says.
  TableCours->StatutPlace = 2;
  XiModifier(TableCours);
  EXPECT_EQ(U8(Infos({c}).ProprietesPlacement), "Place variable, séances cumulables");
  // No course: the caption says so and the rows keep their texts.
  i = Infos({});
  // With an empty description only the caption is written; the period still holds the marker set
  // by Infos.
  EXPECT_EQ(U8(i.Titre), "Aucun cours");
  EXPECT_EQ(U8(i.Periode), "avant");
}

// The protection row depends on two things: how many of the courses are protected, and whether
// they share one owner.
TEST_F(FicheCoursTest, SeveralCoursesTellTheirProtection) {
  const uint32_t a = UnCours(kEtatPlace, 12, 2), b = UnCours(kEtatPlace, 22, 2), c = UnCours(kEtatAPlacer, 50, 2);
  for (uint32_t x : {a, b, c}) {
    XiAllerA(TableCours, x);
    // The owner is a length-prefixed string: byte 0 holds the length, 3, and the characters follow
    // from byte 1 with no terminator.
    TableCours->Proprietaire[0] = 3;
    std::memcpy(TableCours->Proprietaire + 1, x == c ? "XYZ" : "ABC", 3);
    XiModifier(TableCours);
  }
  struct Cas {
    std::vector<uint32_t> cours;
    int32_t proteges;
    const char* texte;
    bool violet;
  };
  // All protected with one owner names him; all protected with two owners says several users; a
  // part of them gives a count, 1 out of 3, and keeps the ordinary colour. The special colour is
  // for a selection protected as a whole.
  const Cas cas[] = {
      {{a, b}, 2, "Cours de  ABC d'accès protégé", true},
      {{a, b, c}, 3, "Cours d'accès protégé par plusieurs utilisateurs", true},
      {{a, b, c}, 1, "1 cours d'accès protégé sur 3", false},
      {{a, b}, 0, "", false},
  };
  for (const Cas& x : cas) {
    InitialiserDescriptionCours(SemainesPeriode, description);
    for (uint32_t k : x.cours) AjouterCoursADescription(k, true, false, description);
    // Set by hand after the courses are added, so that the count is chosen by the case and not by
    // the protection found on the records.
    description->NombreCoursAccesLimite = x.proteges;
    TInfosFicheCours i;
    i.Periode = "avant";
    RemplirInfosFicheCours(description, i);
    EXPECT_EQ(U8(i.Titre), std::to_string(x.cours.size()) + " cours");
    EXPECT_EQ(U8(i.Protection), x.texte);
    EXPECT_EQ(i.CouleurInfos, x.violet ? kCouleurInfosProtegees : velcor::platform::clHighlight);
    // With several courses the period is cleared, not kept: the marker text must be gone.
    EXPECT_EQ(U8(i.Periode), "");
    EXPECT_EQ(U8(i.Heures), "");
  }
}

// The column takes the widest name plus 8, plus 15 more when the name's flag is set, held between
// 100 and 300: 91 gives 99, raised to 100; 100 gives 108, or 123 with the flag; 500 is cut to 300.
// Counts show up to 99, then a plus sign, and nothing at all when the second argument is false.
TEST(FicheCoursRegles, NameColumnWeekCellsAndCounts) {
  EXPECT_EQ(LargeurNomsFicheCours({}), 100);
  EXPECT_EQ(LargeurNomsFicheCours({{60, false}, {91, false}}), 100);
  EXPECT_EQ(LargeurNomsFicheCours({{100, false}}), 108);
  EXPECT_EQ(LargeurNomsFicheCours({{100, true}}), 123);
  EXPECT_EQ(LargeurNomsFicheCours({{500, false}}), 300);
  EXPECT_EQ(TexteCompteSemaine(3, true), "3");
  EXPECT_EQ(TexteCompteSemaine(99, true), "99");
  EXPECT_EQ(TexteCompteSemaine(100, true), "+");
  EXPECT_EQ(TexteCompteSemaine(5, false), "");
}

// Reasons are put by hand on one place of a diagnostic, so the choice of pictures and colours is
// tested without a grid or a course.
TEST(FicheCoursRegles, DiagnosisMarksFromAScriptedDiagnostic) {
  TDiagnostic d(50);
  const TypeDomaineHebdomadaire presence = S("[1..4]");
  d.Ajouter(12, S("[2]"), MD_OccupationVerrouilleSouple);
  d.Ajouter(12, S("[3]"), MD_OccupationAccesLimite);
  d.Ajouter(12, S("[1]"), MD_PauseDejeuner);
  d.Ajouter(12, S("[1]"), MD_SiteTempsTrajet);
  d.Ajouter(12, S("[4]"), MD_RessourceParSemaine);
  d.Ajouter(12, S("[9]"), MD_Intercours);  // outside the presence weeks: not shown
  d.Ajouter(12, S("[1]"), MD_VoeuRessource);
  // Motifs keeps the reasons that touch the presence weeks. The last argument tells whether the
  // place is possible; here it is not, so every kind of mark may show.
  TMarquesDiagnostic m = MarquesRessourceFiche(d.Motifs(12, presence), false);
  EXPECT_TRUE(m.NomRouge);
  EXPECT_EQ(m.ImageGauche, 3);  // the soft padlock before the protection
  // The vector is compared in order. The padlock and protection reasons compete for the single
  // left picture and the wish gives the colour, which leaves three reasons for the right side; the
  // one in week 9 would have made a fourth.
  EXPECT_EQ(m.ImagesDroite, (std::vector<std::pair<uint8_t, int32_t>>{{19, 80}, {14, 60}, {17, 40}}));
  EXPECT_TRUE(m.AvecCouleur);
  EXPECT_EQ(m.Couleur, velcor::platform::clGreen);
  // A possible place: the pictures are left out, the wish colour stays.
  m = MarquesRessourceFiche(d.Motifs(12, presence), true);
  EXPECT_FALSE(m.NomRouge);
  EXPECT_EQ(m.ImageGauche, 0);
  EXPECT_TRUE(m.ImagesDroite.empty());
  EXPECT_TRUE(m.AvecCouleur);
  // An unavailability outranks the wish, and shows only when the place is not possible.
  d.Ajouter(12, S("[2]"), MD_IndispoRessource);
  // The firm lock replaces the soft one added earlier: the left picture goes from 3 to 2 although
  // both reasons are still present.
  d.Ajouter(12, S("[2]"), MD_OccupationVerrouille);
  m = MarquesRessourceFiche(d.Motifs(12, presence), false);
  EXPECT_EQ(m.ImageGauche, 2);
  EXPECT_EQ(m.Couleur, velcor::platform::clRed);
  // On a possible place the wish does not take over again: once an unavailability is there, no
  // colour is given.
  EXPECT_FALSE(MarquesRessourceFiche(d.Motifs(12, presence), true).AvecCouleur);
  // The subject row.
  TDiagnostic c(50);
  // Two reasons give only one picture, since the unavailability is shown by the red colour
  // instead.
  c.Ajouter(7, S("[1]"), MD_MatiereParJour);
  c.Ajouter(7, S("[1]"), MD_IndispoCours);
  m = MarquesMatiereFiche(c.Motifs(7, presence), false, true);
  EXPECT_TRUE(m.NomRouge);
  EXPECT_EQ(m.ImagesDroite, (std::vector<std::pair<uint8_t, int32_t>>{{15, 70}}));
  EXPECT_EQ(m.Couleur, velcor::platform::clRed);
  EXPECT_FALSE(MarquesMatiereFiche(c.Motifs(7, presence), true, true).NomRouge);
}

// Draws the widget into an image and saves it in the build's screens folder, created when absent.
// The extension in the name chooses the image format, so it must be given.
void EnregistrerFiche(QWidget& w, const char* nom) {
  QDir().mkpath(QStringLiteral(VELCOR_BINARY_DIR "/screens"));
  EXPECT_TRUE(w.grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/") + nom));
}

// Escape, wherever the focus is on the sheet, closes it as it closes a dialog; with Shift it does
// not.
TEST_F(FicheCoursTest, EscapeClosesTheSheet) {
  ecrans::TFicheCours* fiche = MontrerFiche(UnCours(kEtatPlace, 12, 2));
  ASSERT_NE(fiche, nullptr);
  // The user clicked in the sheet: it is the active window.
  fiche->activateWindow();
  // Keyboard focus needs an active window, and activation is asynchronous; without the wait the
  // keys could be sent before the list has the focus.
  ASSERT_TRUE(QTest::qWaitForWindowActive(fiche));
  QWidget* liste = fiche->MultiListes->GetListe(2);
  liste->setFocus();
  // The Shift case goes first because a plain Escape hides the sheet and would leave nothing to
  // test.
  QTest::keyClick(liste, Qt::Key_Escape, Qt::ShiftModifier);
  EXPECT_TRUE(fiche->isVisible());
  QTest::keyClick(liste, Qt::Key_Escape);
  EXPECT_FALSE(fiche->isVisible());
}

TEST_F(FicheCoursTest, TheSheetShowsTheSelectionCollapsedExpandedAndWithItsLegend) {
  const uint32_t c = UnCours(kEtatPlace, 12, 2);
  const uint32_t autre = UnCours(kEtatPlace, 22, 2);
  ecrans::TFicheCours* fiche = MontrerFiche(c);
  ASSERT_NE(fiche, nullptr);
  EXPECT_EQ(fiche->windowTitle().toStdString(), "Cours de 1h00");
  EXPECT_EQ(fiche->PanelHeures->text().toStdString(), "de 10h00 à 12h00");
  // One row per resource under each title row.
  EXPECT_EQ(fiche->MultiListes->NombreLignes(2), 2);
  // Lists 2 and 7 hold their title and one resource, the teacher and the room; list 3 has a title
  // row alone.
  EXPECT_EQ(fiche->MultiListes->NombreLignes(7), 2);
  EXPECT_EQ(fiche->MultiListes->NombreLignes(3), 1);
  EXPECT_GE(fiche->LargeurNoms, 100);
  EnregistrerFiche(*fiche, "fiche_cours.png");

  // A row dragged out: navy over its own list, red elsewhere while no zoom grid can take it.
  const ct::TOrzStringList* enseignants = fiche->MultiListes->GetListe(2);
  // CouleurFantome takes screen coordinates, hence the conversion from the list's own.
  const QPoint surListe = enseignants->mapToGlobal(enseignants->rect().center());
  EXPECT_EQ(fiche->CouleurFantome(surListe.x(), surListe.y(), 2), velcor::platform::clNavy);
  // The same point with another list of origin: over the teachers' list, a row that comes from
  // list 7 is refused.
  EXPECT_EQ(fiche->CouleurFantome(surListe.x(), surListe.y(), 7), velcor::platform::clRed);
  EXPECT_EQ(fiche->CouleurFantome(-500, -500, 2), velcor::platform::clRed);

  fiche->BtnEtendreClick();
  QApplication::processEvents();
  EXPECT_TRUE(fiche->Etendue);
  EXPECT_GT(fiche->width(), 500);
  EnregistrerFiche(*fiche, "fiche_cours_etendue.png");
  // The button toggles, so this second click collapses the sheet again before the legend is
  // opened.
  fiche->BtnEtendreClick();
  fiche->BtnMontrerMasquerLegendeClick();
  QApplication::processEvents();
  EXPECT_TRUE(fiche->PanelLegende->isVisible());
  EnregistrerFiche(*fiche, "fiche_cours_legende.png");
  fiche->BtnMontrerMasquerLegendeClick();

  // Two courses: counts in the second column, and an empty selection hides the sheet.
  AjouterCoursADescription(autre, true, true, DescriptionSelection);
  ecrans::AfficherFicheCours(DescriptionSelection, true);
  EXPECT_EQ(fiche->windowTitle().toStdString(), "2 cours");
  // Emptying the selection does not touch the window by itself; the call that follows is what
  // hides it.
  InitialiserDescriptionCours(SemainesPeriode, DescriptionSelection);
  ecrans::AfficherFicheCours(DescriptionSelection, true);
  EXPECT_FALSE(fiche->isVisible());
}

// A sheet first opens along the right edge of the screen, as high as its rows need and no higher;
// moved by the user, it opens there again.
TEST_F(FicheCoursTest, TheSheetFirstOpensAlongTheRightEdgeAsHighAsItNeeds) {
  delete ecrans::FicheCours();  // a sheet never shown yet
  ecrans::TFicheCours* fiche = MontrerFiche(UnCours(kEtatPlace, 12, 2));
  ASSERT_NE(fiche, nullptr);
  const QRect disponible = fiche->screen()->availableGeometry();
  // QRect::right() is the last column inside the rectangle, so equality still means that the whole
  // sheet fits.
  EXPECT_LE(fiche->geometry().right(), disponible.right()) << "whole on the screen";
  EXPECT_GT(fiche->x(), disponible.center().x()) << "along its right edge";
  EXPECT_GE(fiche->y(), disponible.top());
  // The height is the larger of 400 and the minimum the rows ask for, so a sheet with few rows
  // still opens at 400.
  EXPECT_EQ(fiche->height(), std::max(400, fiche->HauteurMinimale)) << "not the screen's height";
  fiche->move(50, 60);
  // The sheet is hidden and shown again, not rebuilt: the position chosen by the user must win
  // over the first-opening placement.
  ecrans::MasquerFicheCours(DescriptionSelection);
  ecrans::AfficherFicheCours(DescriptionSelection, true);
  QApplication::processEvents();
  EXPECT_EQ(fiche->pos(), QPoint(50, 60));
}

// The crossed eye's red pixels in a list of the sheet.
int PixelsOeilBarre(const ct::TOrzStringList* liste) {
  // grab() is not a const member, so the cast is needed to draw a list received as const.
  const QImage image = const_cast<ct::TOrzStringList*>(liste)->grab().toImage();
  int n = 0;
  // Only the exact shade counts, so blended edge pixels are missed; callers therefore compare with
  // zero and not with a given number.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == QColor(0xC0, 0, 0) ? 1 : 0;
  return n;
}

TEST_F(FicheCoursTest, WhileOnlyVisibleDataShowWhatTheUserDoesNotSeeIsCrossedOut) {
  shell::CreerTablesVisibiliteDonnees();
  ASSERT_TRUE(shell::CreerVisibiliteMatiere(matiere));
  shell::FixerVisibiliteTous(shell::ElementsVisibles::Matieres, 1);
  // The second argument is the visibility: 0 hides the teacher, while the room and the class are
  // seen.
  ASSERT_TRUE(CreerVisibiliteRessource(prof, 0));
  ASSERT_TRUE(CreerVisibiliteRessource(salle, 1));
  ASSERT_TRUE(CreerVisibiliteRessource(classe, 1));
  // The option is a global shared with the other tests; it is kept here and put back at the end.
  const uint8_t option = OptionDonneesVisibles;
  XiAllerA(TableCours, UnCours(kEtatPlace, 12, 2));
  AjouterCoursCourantADescription(true, SemainesPeriode, true, true, DescriptionSelection);
  struct Cas {
    uint8_t option;
    int enseignants;  // 1 when the teacher's row shows the crossed eye
  };
  // The same selection is shown with the option on, then off, so the second pass also checks that
  // the crossed eye disappears from a sheet that is already open.
  for (const Cas c : {Cas{1, 1}, Cas{0, 0}}) {
    OptionDonneesVisibles = c.option;
    ecrans::AfficherFicheCours(DescriptionSelection, true);
    ecrans::TFicheCours* fiche = ecrans::FicheCours();
    ASSERT_NE(fiche, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(PixelsOeilBarre(fiche->MultiListes->GetListe(2)) > 0, c.enseignants == 1) << int(c.option);
    EXPECT_EQ(PixelsOeilBarre(fiche->MultiListes->GetListe(7)), 0) << "the room is seen";
    EXPECT_EQ(PixelsOeilBarre(fiche->MultiListes->GetListe(1)), 0) << "the subject is seen";
    if (c.option == 1) EnregistrerFiche(*fiche, "fiche_cours_donnees_cachees.png");
  }
  OptionDonneesVisibles = option;
  shell::LibererTablesVisibiliteDonnees();
}

// The dragged course stands on Tuesday and is moved onto the Wednesday place where the same
// teacher already has one, so it is the teacher's row that must carry the mark.
TEST_F(FicheCoursTest, DuringADragTheSheetMarksWhatRefusesThePlace) {
  const uint32_t a = UnCours(kEtatPlace, 12, 2);
  UnCours(kEtatPlace, 22, 2);  // the teacher's Wednesday course
  TGrilleZoom grille;
  grille.resize(700, 400);
  grille.SetGenreRangees(kGenreRangeeEnseignant);
  grille.SetRessource(prof);
  InscrireGrilleAffichee(&grille);
  grille.show();
  QApplication::processEvents();
  // Checked before the first block is taken: an empty row would make the index below invalid.
  ASSERT_FALSE(grille.Rangee(1)->Blocs().empty());
  grille.SelectionnerCours(grille.Rangee(1)->Blocs()[0].get(), a, false, {});
  ecrans::AfficherFicheCours(DescriptionSelection, true);
  ecrans::TFicheCours* fiche = ecrans::FicheCours();
  ASSERT_NE(fiche, nullptr);
  // The selection template dragged onto the other course.
  TGabaritMultiple* gabarit = grille.GabaritSelection();
  // Place 22 is day 2, slot 2, the start of the other course; the template alone moves and the
  // course's record is not rewritten.
  gabarit->SetPremierCreneauForme(22);
  fiche->SetBlocDeplacement(gabarit);
  ecrans::RafraichirFicheCours();
  QApplication::processEvents();
  // Row 0 of the list is its title, so row 1 is the first resource.
  const TNoeudRessource* enseignant = fiche->NoeudDeLigne(2, 1);
  ASSERT_NE(enseignant, nullptr);
  EXPECT_EQ(enseignant->Ressource, prof);
  const TMarquesDiagnostic m = fiche->MarquesLigne(2, enseignant);
  EXPECT_TRUE(m.NomRouge);
  EnregistrerFiche(*fiche, "fiche_cours_glisser.png");
  // The drag over: no mark any more.
  fiche->SetBlocDeplacement(nullptr);
  // The marks follow the block being dragged: once it is null, the same node has none, without a
  // refresh in between.
  EXPECT_FALSE(fiche->MarquesLigne(2, enseignant).NomRouge);
  // The grid is a local object registered by address, so it must leave the list of shown grids
  // before it is destroyed at the end of the test.
  DesinscrireGrilleAffichee(&grille);
}

}  // namespace
}  // namespace velcor::test
