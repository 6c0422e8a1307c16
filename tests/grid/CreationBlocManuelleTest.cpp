// Drawing a new course on a row of a timetable grid: the refusals and their hint texts, the temporary
// course that follows the pointer along the day, and the real course made and placed on confirmation.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <memory>
#include <string>
#include <vector>

#include "BaseGrille.h"
#include "controls/VclDialogue.h"
#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/Matieres.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "grid/Bloc.h"
#include "grid/CreationBlocManuelleCours.h"
#include "grid/DescriptionCours.h"
#include "grid/GrilleZoom.h"
#include "grid/GrillesAffichees.h"
#include "grid/JourneeRessource.h"
#include "grid/PrecisionsCours.h"
#include "controls/KvHint.h"
#include "kernel/Traduction.h"

namespace velcor::test {
namespace {

namespace ct = velcor::controls;

// Texts are looked up through Traduire on both sides, so the cases pin which reason wins and how
// title and reason are joined, not the wording in one language. The first case, without motive or
// state, must give an empty text.
TEST(TexteRefusCreation, TheFirstReasonNamesTheRefusal) {
  // Title and line break shared by most refusals. The student refusal has another title and joins
  // its reason with no line break, while the empty group uses that other title with its own break,
  // so neither can be built from pe.
  const std::string pe = Traduire("SupCreationBlocManuelleCreationImpossiblePE") + "\r\n";
  struct Cas {
    int32_t Motifs;
    uint8_t Etat;
    int32_t Genre;
    std::string Attendu;
  };
  // Where two reasons are set together, one text comes out. Closed period wins over student; bits
  // 8 and 6 give the text on breaks between courses; bits 8 and 14 give the unavailability,
  // although bit 14 alone gives the lunch break. Bit 1 alone yields three different texts for a
  // group, a room and a teacher.
  const Cas cas[] = {
      {0, 0, kGenreEnseignant, ""},
      {0, kRefusCreationPeriodeCloturee | kRefusCreationEleve, -1, pe + Traduire("SupCreationBlocManuellePeriodeCloturee")},
      {0, kRefusCreationPeriodeVide, -1, pe + Traduire("SupCreationBlocManuellePeriodeVide")},
      {0, kRefusCreationEleve, -1,
       Traduire("SupCreationBlocManuelleCreationImpossible") + Traduire("SupCreationBlocManuelleAPartirEleve")},
      {0, kRefusCreationRegroupementVide, kGenreGroupe,
       Traduire("SupCreationBlocManuelleCreationImpossible") + "\r\n" + Traduire("SupCreationBlocManuelleRegroupementVide")},
      {1 << 2, kRefusCreationSansTexte, -1, ""},
      {0, kRefusCreationRessourceProtegee, kGenreSalle, pe + Traduire("SupCreationBlocManuelleRessourceProtegee")},
      // Occupations name the kind of the row's resource.
      {1 << 1, 0, kGenreGroupe, pe + Traduire("SupCreationBlocManuellePresenceCoursDeComposante")},
      {1 << 3, 0, kGenreClasse, pe + Traduire("SupCreationBlocManuellePresenceCoursDePartie")},
      {1 << 4, 0, kGenreTD, pe + Traduire("SupCreationBlocManuellePresenceCoursClasseEtPartie")},
      {1 << 1, 0, kGenreSalle, pe + Traduire("SupCreationBlocManuellePicOccupation")},
      {1 << 1, 0, kGenreEnseignant, pe + Traduire("SupCreationBlocManuellePresenceCours")},
      {1 << 5, 0, kGenreEnseignant, pe + Traduire("SupCreationBlocManuellePicOccupation")},
      {(1 << 8) | (1 << 6), 0, kGenreEnseignant, pe + Traduire("SupCreationBlocManuelleRespectIntercours")},
      {(1 << 8) | (1 << 14), 0, kGenreEnseignant, pe + Traduire("SupCreationBlocManuelleIndisponibilite")},
      {1 << 14, 0, kGenreEnseignant, pe + Traduire("SupCreationBlocManuelleCreationRespectPauseDejeuner")},
      {1 << 15, 0, kGenreEnseignant, pe + Traduire("SupCreationBlocManuelleJourFerie")},
      // A code without a text of its own.
      {1 << 18, 0, kGenreEnseignant, pe + Traduire("SupCreationBlocManuellePresenceCours")},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TexteRefusCreation(c.Motifs, c.Etat, c.Genre), c.Attendu) << c.Motifs << " " << int(c.Etat);
  // The comparisons above would hold even if both sides were empty, so the student text is also
  // required to exist.
  EXPECT_FALSE(Traduire("SupCreationBlocManuelleAPartirEleve").empty());
}

// The hint of a refusal as the user sees it: its first line as a bold title, within 250 pixels.
TEST(TexteRefusCreation, TheHintShowsItsFirstLineAsATitle) {
  const std::string texte = TexteRefusCreation(1 << 3, 0, kGenreTD);
  ct::TKvHintArrondiBlancAvecTitre aide;
  // The text is laid out for 250 pixels; the window around it may add 16 at most, hence the limit
  // of 266 below.
  const QRect r = aide.CalcHintRect(250, texte);
  EXPECT_LE(r.width(), 250 + 16);
  aide.ActivateHint(r.translated(100, 100), texte);
  // The pending show and paint events have to run before the window is grabbed for the picture.
  QApplication::processEvents();
  EXPECT_EQ(aide.Caption(), texte);
  // QPixmap::save does not create missing directories, so the folder is made first.
  QDir().mkpath(QStringLiteral(VELCOR_BINARY_DIR "/screens"));
  EXPECT_TRUE(aide.grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/refus_creation_bloc.png")));
}

// Shows a teacher's grid over weeks 1 to 10, with the rights granted and the confirmation dialogue
// replaced by a scripted answer. Tests drive the grid's own drawing tool directly, in the order
// AccepterDebut, CommencerBloc, EtendreBloc, TerminerBloc, without mouse events.
class CreationBloc : public AvecBaseGrille {
 protected:
  void SetUp() override {
    AvecBaseGrille::SetUp();
    Matiere("--");
    prof = Ressource(kGenreEnseignant, "DURAND");
    DefinirSemainesPeriode(S("[1..10]"));
    grille = std::make_unique<TGrilleZoom>();
    grille->resize(760, 420);
    grille->SetGenreRangees(kGenreRangeeEnseignant);
    grille->SetRessource(prof);
    grille->show();
    InscrireGrilleAffichee(grille.get());
    QApplication::processEvents();
    // The grid keeps ownership of the tool; this pointer is valid only while the grid lives. The
    // cast gives null if the tool is of another class.
    creation = dynamic_cast<TCreationBlocManuelleCours*>(grille->CreationBlocManuelle().get());
    EnvironnementCours.DroitModifierCours = [] { return true; };
    EnvironnementCours.DroitCreerMatieres = [] { return true; };
    // The answer is read when the question is asked, so a test may still change reponse after the
    // drawing has begun. The lambda refers to the fixture's members and must be taken out before
    // the fixture goes.
    ct::OrzMessageDlgProc = [&](bool, const std::string& texte, const std::string&, ct::TypeGenreMessage,
                                ct::TypeBoutonsMessage, QWidget*, int32_t, int32_t, int32_t, bool) {
      questions.push_back(texte);
      return static_cast<int>(reponse);
    };
  }
  // The hooks are globals that outlive the fixture, so they are cleared for the next test. The
  // grid is destroyed before the base beneath it is torn down.
  void TearDown() override {
    ct::OrzMessageDlgProc = nullptr;
    EnvironnementCours.DroitModifierCours = nullptr;
    EnvironnementCours.DroitCreerMatieres = nullptr;
    EnvironnementCours.SemainesVerrouillees = nullptr;
    grille.reset();
    AvecBaseGrille::TearDown();
  }
  // The pointer over a slot of a day (direction 2: a column per day), in the second half of the cell.
  static ct::TPositionBloc Position(int32_t jour, int32_t creneau) {
    ct::TPositionBloc p;
    p.Col = jour;
    p.Row = creneau;
    p.SecondeMoitie = 1;
    return p;
  }
  // Counts temporary courses as well as real ones. The walk moves the current record of
  // TableCours, so a caller must position the table again before reading a course's fields.
  int32_t NombreCours() {
    int32_t n = 0;
    for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0)) ++n;
    return n;
  }
  std::unique_ptr<TGrilleZoom> grille;
  TCreationBlocManuelleCours* creation = nullptr;
  uint32_t prof = 0;
  int reponse = ct::mrYes;
  std::vector<std::string> questions;
};

// Places count ten slots to a day: day 1, slot 2 is place 1 * 10 + 2 = 12, and the other course at
// place 15 sits in slot 5 of the same day.
TEST_F(CreationBloc, ADrawnCourseFollowsThePointerAlongTheDayThenIsMadeAndPlaced) {
  ASSERT_NE(creation, nullptr);
  // Tuesday's sixth slot is taken by another course of his.
  const uint32_t autre = Cours(Matiere("MA"), "[1..10]", 15, 1);
  Lien(autre, prof);
  // The grid was filled in SetUp, before this course existed, so its rows are read again.
  grille->RafraichirRangees();
  std::string refus;
  ASSERT_TRUE(creation->AccepterDebut(Position(1, 2), refus)) << refus;
  EXPECT_EQ(creation->PlaceDebut(), 12);
  // Looking up the subject moves the current record of TableMatieres, hence the save before and
  // the restore after.
  SauverPointeurs();
  ASSERT_TRUE(XiAllerA(TableMatieres, creation->Matiere()));
  EXPECT_EQ(LibelleMatiereCourante(), Traduire("SupMatiereMatiereAPreciser")) << "a teacher without taught subject";
  RestaurerPointeurs();
  // Taken after AccepterDebut, so the extra course found below comes from CommencerBloc.
  const int32_t avant = NombreCours();

  ASSERT_TRUE(creation->CommencerBloc(Position(1, 3)));
  EXPECT_NE(creation->CoursTemporaire(), 0u);
  EXPECT_EQ(NombreCours(), avant + 1);
  EXPECT_TRUE(grille->GabaritSelection()->Visible());
  // The pointer is already on slot 3, but the block still starts at the slot accepted by
  // AccepterDebut.
  EXPECT_EQ(grille->GabaritSelection()->PremierCreneau, 12);
  creation->EtendreBloc(Position(1, 3));
  // From place 12 to slot 3, place 13, makes two slots. Reaching slot 5 would make four, 12 to 15,
  // and cover the occupied place 15.
  EXPECT_EQ(creation->Duree(), 2);
  EXPECT_EQ(grille->GabaritSelection()->Longueur, 2);
  // Longer, the course would meet the other course: the last length accepted stays.
  creation->EtendreBloc(Position(1, 5));
  EXPECT_EQ(creation->Duree(), 2);
  // Into the next day: nothing.
  creation->EtendreBloc(Position(2, 1));
  EXPECT_EQ(creation->Duree(), 2);
  QApplication::processEvents();
  QDir().mkpath(QStringLiteral(VELCOR_BINARY_DIR "/screens"));
  EXPECT_TRUE(grille->grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/creation_bloc_manuelle.png")));

  creation->TerminerBloc();
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_NE(questions[0].find(Traduire("SupGrillCreationCoursEtPlacement")), std::string::npos) << questions[0];
  // The count is avant + 1 both during the drawing and after it, so the cleared number is what
  // shows that the temporary course is gone.
  EXPECT_EQ(creation->CoursTemporaire(), 0u);
  EXPECT_EQ(NombreCours(), avant + 1) << "the temporary course gave way to the real one";
  // Two courses are expected here, the occupying one and the new one, so the record that is not
  // autre is the course just made.
  uint32_t cree = 0;
  for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0))
    if (XiNumeroCourant(TableCours) != autre) cree = XiNumeroCourant(TableCours);
  ASSERT_TRUE(XiAllerA(TableCours, cree));
  EXPECT_EQ(TableCours->Place, 12u);
  EXPECT_EQ(TableCours->Duree, 2u);
  EXPECT_TRUE(EtatPlace(TableCours->Etat));
  EXPECT_EQ(TableCours->SemainesPlacees, S("[1..10]"));
  EXPECT_TRUE(RessourceDansCoursPendant(prof, cree, kDomaineComplet, true));
  bool montre = false;
  // The test asks for no refresh after TerminerBloc: the row must already hold a block starting at
  // 12 that contains the new course.
  for (const auto& b : grille->Rangee(1)->Blocs()) montre = montre || (b->PremierCreneau == 12 && b->RangCours(cree) > 0);
  EXPECT_TRUE(montre) << "the new course's block on Tuesday";
}

TEST_F(CreationBloc, AnsweringNoLeavesNoCourseBehind) {
  std::string refus;
  ASSERT_TRUE(creation->AccepterDebut(Position(0, 4), refus));
  const int32_t avant = NombreCours();
  ASSERT_TRUE(creation->CommencerBloc(Position(0, 4)));
  // TerminerBloc is what asks the question, so the answer can be set once the temporary course
  // exists.
  reponse = ct::mrNo;
  creation->TerminerBloc();
  EXPECT_EQ(questions.size(), 1u);
  EXPECT_EQ(NombreCours(), avant);
  EXPECT_EQ(creation->CoursTemporaire(), 0u);
  EXPECT_FALSE(grille->GabaritSelection()->Visible());
  // The drawing must leave nothing in the shared selection description either.
  EXPECT_EQ(DescriptionSelection->Cours.Nombre, 0);
}

TEST_F(CreationBloc, AStudentsRowOrLockedWeeksRefuseTheStartWithAHint) {
  std::string refus;
  // The locked weeks cover the whole period set in SetUp, weeks 1 to 10.
  EnvironnementCours.SemainesVerrouillees = [] { return S("[1..10]"); };
  EXPECT_FALSE(creation->AccepterDebut(Position(0, 1), refus));
  EXPECT_EQ(refus, Traduire("SupCreationBlocManuelleCreationImpossiblePE") + "\r\n" +
                       Traduire("SupCreationBlocManuellePeriodeCloturee"));
  // The lock is lifted before the student case: a closed period outranks the student reason and
  // would hide its text.
  EnvironnementCours.SemainesVerrouillees = nullptr;
  const uint32_t eleve = Eleve("MARTIN");
  grille->SetGenreRangees(kGenreRangeeEleve);
  grille->SetRessource(eleve);
  EXPECT_FALSE(creation->AccepterDebut(Position(0, 1), refus));
  EXPECT_EQ(refus, Traduire("SupCreationBlocManuelleCreationImpossible") + Traduire("SupCreationBlocManuelleAPartirEleve"));
  // CommencerBloc has to refuse by itself, not rely on the caller having heeded AccepterDebut.
  EXPECT_FALSE(creation->CommencerBloc(Position(0, 2))) << "never a drawing from a student";
}

}  // namespace
}  // namespace velcor::test
