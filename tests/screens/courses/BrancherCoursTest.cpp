// The course units tied to their owners as the program ties them: unplacing and deleting through the
// placement, the longest duration at a place read from the placement's evaluation (the timetable's
// own evaluation put back afterwards), the counting wait window of the selection commands, the
// versions in the repair report, the grid's "no place" and the user's rights.

#include "screens/courses/BrancherCours.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/Patienc3.h"
#include "courses/Compactage.h"
#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/FractionnementCours.h"
#include "courses/FractionsCours.h"
#include "courses/ModePlacementCours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RequetesCours.h"
#include "courses/VerificationBase.h"
#include "data/base/GlobalesBase.h"
#include "data/tables/CommandesSelection.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "network/users/BaseUtilisateurs.h"
#include "placement/CommandesPlacement.h"
#include "placement/Diagnostics.h"
#include "placement/Resoluteur.h"
#include "placement/ValPlaces.h"
#include "platform/core/TexteQt.h"
#include "shell/VersionProduit.h"
#include "tests/controls/Capture.h"
#include "tests/placement/BasePlacement.h"

namespace velcor::test {

// A grid of 5 days x 10 slots (50 places); a teacher (record 1).
class ServicesCours : public AvecBasePlacement {
 protected:
  void SetUp() override {
    AvecBasePlacement::SetUp();
    Verification = {};
    prof = InsererRessource(kGenreEnseignant, "P", 1, 560);
    ecrans::InstallerServicesCours();
  }
  void TearDown() override {
    ecrans::RetirerServicesCours();
    Verification = {};
    AvecBasePlacement::TearDown();
  }
  // A course of that kind, state, place and duration on the weeks, linked to the teacher.
  uint32_t Cours(uint8_t genre, uint8_t etat, uint32_t place, uint32_t duree, const char* semaines) {
    TypeCours c{};
    ValeursParDefautCours(c);
    c.Identifiant = ++ident * 102;
    c.Genre = genre;
    c.Etat = etat;
    c.Place = place;
    c.Duree = duree;
    c.SemainesPlacees = c.DomaineSemaines = S(semaines);
    c.NombreSemaines = static_cast<uint32_t>(TMethodesDomaine::NombreSemaines(c.DomaineSemaines));
    return InsererCoursEtLiens(c, {prof}, ident);
  }
  void Lier(uint32_t entier, uint32_t fraction) {
    TableFractionsCours->Ident = ++ident * 8;
    TableFractionsCours->CoursEntier = entier;
    TableFractionsCours->Fraction = fraction;
    ASSERT_TRUE(XiInserer(TableFractionsCours));
  }
  TypeCours& Aller(uint32_t c) {
    EXPECT_TRUE(XiAllerA(TableCours, c));
    return *TableCours;
  }
  uint32_t prof = 0;
  int32_t ident = 0;
};

// Splitting a failed course on weeks 1-4 of 1-10, the weeks considered: the copy of weeks 5-10,
// outside them, is to place, unless the failure resolver runs, when it stays failed.
TEST_F(ServicesCours, SplitKnowsWhetherTheResolverRuns) {
  SemainesConsiderees = S("[1..4]");
  for (const bool resolveur : {false, true}) {
    SCOPED_TRACE(resolveur);
    ResolutionEnCours = resolveur;
    Aller(Cours(kGenreCoursSimple, kEtatEchec, 50, 2, "[1..10]"));
    uint32_t sortie[2] = {};
    ASSERT_TRUE(FractionnerCoursSurSemaines(S("[1..4]"), 4, sortie));
    EXPECT_EQ(Aller(sortie[1]).SemainesPlacees, S("[5..10]"));
    EXPECT_EQ(TableCours->Etat, resolveur ? kEtatEchec : kEtatAPlacer);
    EXPECT_EQ(Aller(sortie[0]).Etat, kEtatEchec) << "the copy of the weeks considered";
  }
  ResolutionEnCours = false;
  SemainesConsiderees = kDomaineComplet;
}

// The grid's "no place" and the unplacing hooks: each leaves the course at no place, in its state.
TEST_F(ServicesCours, UnplacingGoesThroughThePlacement) {
  EXPECT_EQ(NombrePlacesSemaine(), 50u) << "the grid's places, not 0";
  EXPECT_EQ(Verification.DureeParDefaut(), static_cast<uint32_t>(Geometrie.CreneauxParHeure));
  const int32_t parHeure = Geometrie.CreneauxParHeure;
  Geometrie.CreneauxParHeure = 0;
  EXPECT_EQ(Verification.DureeParDefaut(), 1u) << "never a duration of 0";
  Geometrie.CreneauxParHeure = parHeure;
  struct Cas {
    const char* nom;
    std::function<void()> poser;
    uint8_t etat;
  };
  const std::vector<Cas> cas = {
      {"verification", [] { Verification.DeplacerCoursCourant(); }, kEtatEchec},
      {"placement modes", [] { ModePlacement.MettreAPlacer(); }, kEtatAPlacer},
      {"compaction", [] { Compactage.PoserCoursCourant(kEtatAPlacer, TableCours->DomaineSemaines, 50); },
       kEtatAPlacer},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    const uint32_t c = Cours(kGenreCoursSimple, kEtatPlace, 3, 2, "[1..4]");
    Aller(c);
    k.poser();
    EXPECT_EQ(Aller(c).Etat, k.etat);
    EXPECT_EQ(TableCours->Place, 50u);
    EXPECT_EQ(TableCours->DomaineSemaines, S("[1..4]"));
  }
}

// A fraction without weeks is deleted by the course deletion command; its whole course, left with
// one fraction, becomes a simple course.
TEST_F(ServicesCours, RepairDeletesThroughTheDeletionCommand) {
  const uint32_t entier = Cours(kGenreCoursEntier, kEtatPlace, 50, 2, "[1,2]");
  const uint32_t f1 = Cours(kGenreFraction, kEtatPlace, 3, 2, "[1,2]");
  const uint32_t f2 = Cours(kGenreFraction, kEtatAPlacer, 50, 2, "[]");
  Lier(entier, f1);
  Lier(entier, f2);
  int suppressions = 0;
  const std::function<void()> commande = Verification.SupprimerCoursCourant;
  ASSERT_TRUE(commande);
  Verification.SupprimerCoursCourant = [&] {
    ++suppressions;
    commande();
  };
  VerifierBase(kModeReparer, 0, nullptr);
  EXPECT_TRUE((DerniereVerification.Anomalies >> kAnomalieSansRessource) & 1);
  EXPECT_EQ(suppressions, 1);
  EXPECT_FALSE(XiAllerA(TableCours, f2));
  EXPECT_EQ(Aller(entier).Genre, kGenreCoursSimple);
  EXPECT_EQ(TableCours->Place, 3u);
  EXPECT_EQ(XiNombre(TableCours), 1);
}

// The course's starts at its place come from the placement's evaluation, by place values or by
// diagnostic; the timetable's own evaluation is put back afterwards.
TEST_F(ServicesCours, LongestDurationFromThePlacementsEvaluation) {
  // Day 0: the course on slots 2-3, the teacher busy on slot 5.
  const uint32_t c = Cours(kGenreCoursSimple, kEtatPlace, 2, 2, "[1]");
  Cours(kGenreCoursSimple, kEtatPlace, 5, 1, "[1]");
  CreerValeursPlaces(50);
  const TValPlaces* avant = ValeursPlaces;
  for (bool diagnostic : {false, true}) {
    SCOPED_TRACE(diagnostic);
    Aller(c);
    const DureesALaPlace d = DureeMaximaleALaPlace(S("[1]"), diagnostic);
    EXPECT_EQ(d.CoteDebut, 4) << "starts 1 and 0 are free";
    EXPECT_EQ(d.CoteFin, 3) << "start 3 is free, 4 meets the busy slot";
    EXPECT_EQ(d.PlusGrande, 4);
    EXPECT_EQ(ValeursPlaces, avant);
    EXPECT_EQ(XiNumeroCourant(TableCours), c);
  }
  EXPECT_EQ(CodeModificationDureeCours(c, 4, false, false, S("[1]")), kCodePlaceInsuffisante);
  EXPECT_EQ(CodeModificationDureeCours(c, 3, false, false, S("[1]")), kCodeAutorise);
  // The connected user's rights: a user the base does not know only consults.
  reseau::CodeUtilisateurConnecte = "ZZZ";
  EXPECT_EQ(CodeModificationDureeCours(c, 3, false, false, S("[1]")), kCodeSansDroit);
  reseau::CodeUtilisateurConnecte.clear();
}

// The selection commands' counting window: shown for more than one step, counting down, gone after.
TEST_F(ServicesCours, SelectionStepsRunUnderTheCountingWindow) {
  std::vector<std::string> comptes;
  PatienterSurSelection(3, [&](int32_t) {
    QApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* p = dynamic_cast<controls::TPatienceCompteur*>(w); p != nullptr && p->isVisible()) {
        comptes.push_back(platform::DepuisQString(p->Compteur->text()));
        if (comptes.size() == 1) Capturer(*p, "cours-patience-compteur");
      }
    return false;
  });
  EXPECT_EQ(comptes, (std::vector<std::string>{"3", "2", "1"}));
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(dynamic_cast<controls::TPatienceCompteur*>(w) != nullptr && w->isVisible()) << "hidden";
}

// The repair report names the base's and the program's versions as the shell writes them.
TEST_F(ServicesCours, ReportNamesTheVersions) {
  std::string programme;
  shell::FormaterVersion(shell::VersionProduit(), 4, true, true, shell::GenreProduitDefaut, programme);
  ASSERT_FALSE(programme.empty());
  const std::string rapport = TexteRapportReparation();
  EXPECT_NE(rapport.find(" par " + programme + " "), std::string::npos) << rapport;
  EXPECT_EQ(rapport.find("(v.)"), std::string::npos) << "the base's version is written: " << rapport;
  EXPECT_EQ(rapport.find("(v. "), std::string::npos) << rapport;
}

}  // namespace velcor::test
