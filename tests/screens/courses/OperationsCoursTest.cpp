// The course operations with access checks on a small base applied locally: the driver's walk by
// id (a course deleted while the walk runs, its record number taken by a new course, changes no
// other course), the protection texts, the room rule for protected courses, the last resource of a
// course kept, and a resource replaced and added on the selected courses. The message box is the
// screen, faked.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <string>
#include <vector>

#include "controls/EcrSelec.h"
#include "controls/OrzStringList.h"
#include "controls/TableSelection.h"
#include "controls/VclDialogue.h"
#include "courses/Cours.h"
#include "courses/CommandesCours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "screens/courses/BrancherActionsCours.h"
#include "screens/courses/BrancherCours.h"
#include "screens/courses/OperationsCours.h"
#include "screens/courses/SupAffCours.h"
#include "tests/courses/DroitsTousAccordes.h"
#include "tests/placement/BasePlacement.h"

namespace velcor::test {

using namespace velcor::ecrans;

namespace {

class OperationsCoursTest : public AvecBasePlacement {
 protected:
  void SetUp() override {
    AvecBasePlacement::SetUp();
    InstallerServicesCours();
    InstallerActionsCours();
    InstallerOperationsCours();
    AccorderDroitsCours();
    Liaison.MarquerBaseModifiee = [] {};
    modeAcces = reseau::ModeAccesCourant;
    reseau::ModeAccesCourant = reseau::ModeModification;
    if (DescriptionSelection == nullptr) {
      DescriptionSelection = AllouerDescriptionCours();
      descriptionPropre = true;
    }
    InitialiserDescriptionCours(kDomaineComplet, DescriptionSelection);
    DefinirSemainesPeriode(kDomaineComplet);
    matiere = InsererMatiereVisible();
    prof = InsererRessource(kGenreEnseignant, "P", 1, 560);
    salle = InsererRessource(kGenreSalle, "B12", 2, 1120, 1);
    autreSalle = InsererRessource(kGenreSalle, "C01", 3, 1680, 1);
    EtatOperations = {};
    controls::OrzMessageDlgProc = [this](bool, const std::string& texte, const std::string& titre,
                                         controls::TypeGenreMessage, controls::TypeBoutonsMessage, QWidget*, int32_t,
                                         int32_t, int32_t, bool) {
      messages.push_back(titre.empty() ? texte : titre + "|" + texte);
      return reponse;
    };
  }
  void TearDown() override {
    controls::OrzMessageDlgProc = nullptr;
    reseau::ModeAccesCourant = modeAcces;
    InitialiserDescriptionCours(kDomaineComplet, DescriptionSelection);
    if (descriptionPropre) DetruireDescriptionCours(DescriptionSelection);
    EtatOperations = {};
    RetirerOperationsCours();
    RetirerActionsCours();
    RetirerServicesCours();
    AvecBasePlacement::TearDown();
  }
  uint32_t Cours(std::vector<uint32_t> ressources, uint8_t etat = kEtatPlace) {
    TypeCours c = CoursSimple(etat, EtatPlace(etat) ? 3u : 50u, matiere, ident);
    c.StatutPlace = 0;
    // A course that is not mobile keeps its weeks to place in its placed weeks, as a creation gives.
    c.SemainesPlacees = c.DomaineSemaines;
    return InsererCoursEtLiens(c, ressources, ident);
  }
  void Proteger(uint32_t c) {
    ASSERT_TRUE(XiAllerA(TableCours, c));
    TableCours->NiveauProtection = 1;
    TableCours->Proprietaire[0] = 3;
    TableCours->Proprietaire[1] = TableCours->Proprietaire[2] = TableCours->Proprietaire[3] = 'Z';
    ASSERT_TRUE(XiModifier(TableCours));
  }
  void Selectionner(std::initializer_list<uint32_t> cours) { SelectionnerListeCours(TListeCours(cours), true); }
  std::vector<uint32_t> RessourcesDe(uint32_t c) {
    std::vector<uint32_t> v;
    for (uint32_t r : {prof, salle, autreSalle})
      if (!ListerRelationsRessourceCours(c, r).empty()) v.push_back(r);
    return v;
  }
  std::string T(const char* cle) { return TraduireCle(cle); }

  uint32_t matiere = 0, prof = 0, salle = 0, autreSalle = 0;
  int32_t ident = 0;
  bool descriptionPropre = false;
  uint8_t modeAcces = 0;
  std::vector<std::string> messages;
  int reponse = 6;
};

}  // namespace

TEST_F(OperationsCoursTest, ACourseDeletedDuringTheWalkLeavesItsRecordNumberToNoOtherCourse) {
  const uint32_t a = Cours({prof}), b = Cours({prof});
  Selectionner({a, b});
  std::vector<int32_t> traites;
  uint32_t nouveau = 0;
  int32_t identNouveau = 0;
  const TResultatTraitementCours r = TraiterCours(
      [&](uint32_t) {
        traites.push_back(TableCours->Identifiant);
        if (traites.size() == 1) {
          // A broadcast deletes b; a creation takes its record number.
          const uint32_t courant = XiNumeroCourant(TableCours);
          EXPECT_TRUE(XiAllerA(TableCours, b));
          EXPECT_TRUE(XiSupprimer(TableCours));
          TypeCours c = CoursSimple(kEtatAPlacer, 50, matiere, ident);
          *TableCours = c;
          EXPECT_TRUE(XiInserer(TableCours));
          nouveau = XiNumeroCourant(TableCours);
          identNouveau = c.Identifiant;
          XiAllerA(TableCours, courant);
        }
        return true;
      },
      0, nullptr, 0, true, false, false, false, false, false, 0);
  ASSERT_EQ(nouveau, b) << "the new course reuses the freed record number";
  ASSERT_EQ(traites.size(), 1u) << "the vanished course is skipped, the new one never reached";
  EXPECT_NE(traites[0], identNouveau);
  EXPECT_EQ(r.Demandes, 2);
  EXPECT_EQ(r.Modifies, 1);
}

// Only the courses the routine changed count as changed, whatever it was asked of the others.
TEST_F(OperationsCoursTest, OnlyTheCoursesTheRoutineChangedAreCounted) {
  const uint32_t a = Cours({prof}), b = Cours({prof}), c = Cours({prof});
  Selectionner({a, b, c});
  ASSERT_TRUE(XiAllerA(TableCours, b));
  const int32_t identB = TableCours->Identifiant;
  const TResultatTraitementCours r = TraiterCours([&](uint32_t) { return TableCours->Identifiant == identB; }, 0,
                                                  nullptr, 0, true, false, true, false, false, false, 0);
  EXPECT_EQ(r.Demandes, 3);
  EXPECT_EQ(r.Modifies, 1);
  Selectionner({a, b, c});
  const TResultatTraitementCours aucun = TraiterCours([](uint32_t) { return false; }, 0, nullptr, 0, true, false, false,
                                                      false, false, false, 0);
  EXPECT_EQ(aucun.Demandes, 3);
  EXPECT_EQ(aucun.Modifies, 0);
}

TEST_F(OperationsCoursTest, ProtectionTextsAreSingularOnlyForExactlyOneCourse) {
  const uint32_t a = Cours({prof});
  Proteger(a);
  Selectionner({a});
  // From the listed courses: one course counted, protected.
  EXPECT_TRUE(TousLesCoursProteges(false, true, false));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], T("SupTraiterCoursOperInterditeCoursProtege"));
  // The driver asked to check does nothing then.
  int appels = 0;
  const TResultatTraitementCours r = TraiterCours([&](uint32_t) { return ++appels > 0; }, 0, nullptr, 0, false, true,
                                                  false, false, false, false, kTraiterVerifierProtection);
  EXPECT_TRUE(r.Refuse);
  EXPECT_EQ(appels, 0);
  // No course at all: the plural text.
  messages.clear();
  ASSERT_TRUE(XiAllerA(TableCours, a));
  ASSERT_TRUE(XiSupprimer(TableCours));
  EXPECT_TRUE(TousLesCoursProteges(false, true, false));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], T("SupTraiterCoursOpersInterditesCoursProtege"));
  // One course not protected: nothing told.
  messages.clear();
  Cours({prof});
  EXPECT_FALSE(TousLesCoursProteges(false, true, false));
  EXPECT_TRUE(messages.empty());
}

TEST_F(OperationsCoursTest, ProtectedCoursesRefuseTheResourceChoiceWithTheTextOfTheKind) {
  const uint32_t a = Cours({prof, salle}), b = Cours({prof, salle});
  Proteger(a);
  Proteger(b);
  Selectionner({a, b});
  struct Cas {
    uint8_t genre;
    bool salleRemplaceeLimitee;
    const char* cle;
  };
  // A room of protected courses: with the right to manage their rooms and the replaced room open to
  // the user, the protections do not block the change (the question is asked, and cancelled here).
  const bool droitSalles = reseau::DroitGererSallesCoursProteges();
  for (const Cas& c : std::vector<Cas>{
           {kGenreEnseignant, false, "SupEditeAccesProteges"},
           {kGenreSalle, false,
            droitSalles ? nullptr : "SupEditeAccesProtegesEtPasDroitSallesDesCoursProteges"},
           {kGenreSalle, true, "SupEditeAccesProtegePourSalleEtCourss"},
       }) {
    messages.clear();
    EtatOperations.GenreEnEdition = c.genre;
    EtatOperations.ModeAjout = false;
    EtatOperations.RessourceRemplacee = c.genre == kGenreSalle ? salle : prof;
    ASSERT_TRUE(XiAllerA(TableRessources, salle));
    TableRessources->Salle.Protection = c.salleRemplaceeLimitee ? 1 : 0;
    EcrireChaineCourte(TableRessources->Proprietaire, kLongueurProprietaire, "ZZZ");
    ASSERT_TRUE(XiModifier(TableRessources));
    reponse = 2;
    if (c.cle == nullptr) {
      EXPECT_TRUE(ValiderChoixRessources()) << "the question was reached";
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0].rfind(T("SupConstVoulez-vous2"), 0), 0u) << messages[0];
      continue;
    }
    EXPECT_FALSE(ValiderChoixRessources());
    ASSERT_EQ(messages.size(), 1u) << c.cle;
    EXPECT_EQ(messages[0], T("SupEditeModificationNonAutorise") + "|" + T(c.cle));
  }
  // Nothing was changed.
  EXPECT_EQ(RessourcesDe(a), (std::vector<uint32_t>{prof, salle}));
}

TEST_F(OperationsCoursTest, SeveralRoomsChosenInThePopUpAreTheRowsSelected) {
  const uint32_t troisieme = InsererRessource(kGenreSalle, "D02", 4, 2240, 1);
  const uint32_t c = Cours({prof});
  Selectionner({c});
  EtatOperations.GenreEnEdition = kGenreSalle;
  EtatOperations.ModeAjout = true;
  // Every room, not only those already in some course.
  controls::TypeConfigurationSelection& config = controls::ConfigurationsSelection[controls::GenreSelectionDeRessource(kGenreSalle)];
  const controls::TypeConfigurationSelection garde = config;
  config.ExtraitsSeulement = 0;
  config.TotalementLibre = 0;
  // The first and the third room, with the second between them left out.
  QTimer::singleShot(0, [&] {
    controls::TFicheSelection* f = controls::FicheSelection();
    ASSERT_NE(f, nullptr);
    controls::TTableSelection& t = controls::TableSelection();
    controls::TOrzStringList* l = f->ListeSelection;
    ASSERT_GT(t.RangElement(salle), 0);
    ASSERT_GT(t.RangElement(troisieme), 0);
    l->ViderSelection();
    for (uint32_t r : {salle, troisieme}) l->SelectionnerLigne(t.RangElement(r));
    l->ChangerCelluleCourante(0, t.RangElement(troisieme) - 1 + l->FixedRows(), false, false);
    f->ListeClic();
    EXPECT_TRUE(f->BoutonValider->isEnabled());
    f->BoutonValiderClick();
  });
  // The pop-up is not modal: the choice is made once it shows.
  ChoisirRessourceFicheCours(kGenreSalle, nullptr);
  QApplication::processEvents();
  config = garde;
  EXPECT_EQ(EtatOperations.RessourcesChoisies, (std::vector<uint32_t>{salle, troisieme}));
  EXPECT_TRUE(ListerRelationsRessourceCours(c, autreSalle).empty());
  EXPECT_FALSE(ListerRelationsRessourceCours(c, salle).empty());
  EXPECT_FALSE(ListerRelationsRessourceCours(c, troisieme).empty());
}

TEST_F(OperationsCoursTest, TheLastResourceOfACourseStays) {
  const uint32_t seul = Cours({prof}), deux = Cours({prof, salle});
  ASSERT_TRUE(XiAllerA(TableRessources, prof));
  ASSERT_TRUE(XiAllerA(TableCours, seul));
  EXPECT_FALSE(RessourceRetirableDuCours());
  ASSERT_TRUE(XiAllerA(TableCours, deux));
  EXPECT_TRUE(RessourceRetirableDuCours());
  // Removing the teacher from the one course that has only him: refused, counted under its text.
  Selectionner({seul});
  ASSERT_NE(DescriptionSelection->PremierNoeud, nullptr);
  const int32_t position = DescriptionSelection->RangPremierNoeudGenre[kGenreNoeudEnseignant] + 1;
  ASSERT_EQ(NiemeNoeud(position, DescriptionSelection->PremierNoeud)->Ressource, prof);
  EnleverRessourceSelection(position);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find(T("SupEditeSuppressionImpossible") + "|"), std::string::npos);
  EXPECT_NE(messages[0].find(T("SupEditeCoursAvecDerniereRessource")), std::string::npos);
  EXPECT_EQ(RessourcesDe(seul), (std::vector<uint32_t>{prof}));
  // From the course with two resources the teacher goes, after the question.
  messages.clear();
  Selectionner({deux});
  const int32_t p2 = DescriptionSelection->RangPremierNoeudGenre[kGenreNoeudEnseignant] + 1;
  EnleverRessourceSelection(p2);
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages[0], T("SupConstVoulez-vous_supprimer_la_ressource_de_la7"));
  EXPECT_EQ(RessourcesDe(deux), (std::vector<uint32_t>{salle}));
}

TEST_F(OperationsCoursTest, ARoomIsReplacedAndAnotherAddedOnTheSelectedCourses) {
  const uint32_t a = Cours({prof, salle}, kEtatAPlacer), b = Cours({prof, salle}, kEtatAPlacer);
  Selectionner({a, b});
  EtatOperations.GenreEnEdition = kGenreSalle;
  EtatOperations.ModeAjout = false;
  EtatOperations.RessourceRemplacee = salle;
  EtatOperations.NombreAjouts = 1;
  AffecterRessourcesSelection({autreSalle}, 1);
  EXPECT_EQ(RessourcesDe(a), (std::vector<uint32_t>{prof, autreSalle}));
  EXPECT_EQ(RessourcesDe(b), (std::vector<uint32_t>{prof, autreSalle}));
  EXPECT_EQ(ListeCoursSelectionnes().Valeurs(), (std::vector<uint32_t>{a, b}));
  // Adding the first room back to one course.
  Selectionner({a});
  EtatOperations.ModeAjout = true;
  EtatOperations.RessourceRemplacee = 0;
  AffecterRessourcesSelection({salle}, 1);
  EXPECT_EQ(RessourcesDe(a), (std::vector<uint32_t>{prof, salle, autreSalle}));
  EXPECT_EQ(RessourcesDe(b), (std::vector<uint32_t>{prof, autreSalle}));
}

TEST_F(OperationsCoursTest, ThePopUpReadsTheSelectedCoursesAvailability) {
  // b holds the room at place 3 on weeks 1-4; a is placed at the same place.
  const uint32_t a = Cours({prof}), b = Cours({salle});
  (void)b;
  Selectionner({a});
  ASSERT_TRUE(controls::ServicesSelectionCours.DisponibiliteRessource);
  EXPECT_EQ(controls::ServicesSelectionCours.Origine(), controls::kOrigineFicheCours);
  EXPECT_EQ(controls::ServicesSelectionCours.NombreCours(), 1);
  const controls::TDisponibiliteRessource occupee = controls::ServicesSelectionCours.DisponibiliteRessource(salle);
  EXPECT_EQ(occupee.Consideres, 1);
  EXPECT_EQ(occupee.ToutLibres, 0);
  EXPECT_EQ(occupee.PartiellementLibres, 0);
  const controls::TDisponibiliteRessource libre = controls::ServicesSelectionCours.DisponibiliteRessource(autreSalle);
  EXPECT_EQ(libre.ToutLibres, 1);
}

}  // namespace velcor::test
