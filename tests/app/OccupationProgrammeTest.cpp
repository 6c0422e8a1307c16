// The occupancy in the program as main wires it: the rooms' and diplomas' pages offer it among their
// display modes, it becomes the kind's list while it shows, the sort by occupancy reads its totals,
// and the Extraire menu's command over 100 % is served while it shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>

#include "courses/Cours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "screens/resources/EcrAffDonneeSalle.h"
#include "screens/resources/EcrSalleTauxOccupation.h"
#include "screens/resources/TrisListes.h"
#include "shell/CommandesMenus.h"
#include "shell/EcrAffDonneeClasse.h"
#include "shell/EntreesEtatMenus.h"
#include "shell/ModesAffichage.h"
#include "tests/app/BaseProgramme.h"

namespace velcor::ecrans {
namespace {

// Fixture for the occupancy view: it replaces the program-wide period for the length of a test and
// owns the bare widget the view is shown in.
class OccupationProgramme : public essai::BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    // Five days of ten slots make 50 places a week, the base of the 10 % expected below: 5 / 50.
    GrilleCinqJoursDixCreneaux();
    // SemainesPeriode is global, so its value is kept here and put back in TearDown; otherwise the
    // full domain would leak into later tests.
    periode_ = SemainesPeriode;
    SemainesPeriode = kDomaineComplet;
    hote_ = new QWidget;
    hote_->resize(900, 400);
  }
  void TearDown() override {
    // Order matters: the view is hidden, then deletions queued by deleteLater run at once, and
    // only then does its host go.
    MasquerOccupation();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete hote_;
    SemainesPeriode = periode_;
    shell::ZoneDonnees.GenreCourant = shell::kGenreAucun;
    BaseProgramme::TearDown();
  }
  QWidget* hote_ = nullptr;
  TypeDomaineHebdomadaire periode_;
};

TEST_F(OccupationProgramme, TheRoomsAndDiplomasPagesShowItAndItsCommandIsServed) {
  // The index is the mode number less two: mode 6 is entry 4, mode 7 is entry 5.
  ASSERT_TRUE(static_cast<bool>(VuesSalles[4])) << "mode 6 of the rooms";
  ASSERT_TRUE(static_cast<bool>(shell::VuesDiplomes[5])) << "mode 7 of the diplomas";
  const uint32_t salle = Ressource(kGenreSalle, "Atelier", 560);
  ASSERT_TRUE(CreerRelationRessources(salle, salle));
  // Makes the room's relation to itself the current record, which the next two lines change and
  // save.
  ASSERT_TRUE(ChercherRelationPropre(salle));
  TableRelationsRessources->Extraite = 1;
  ASSERT_TRUE(XiModifier(TableRelationsRessources));
  const uint32_t cours = Cours(102, kGenreCoursSimple, kEtatPlace, 5);
  TypeRelationCours l{};
  l.Identifiant = 16;
  l.Cours = cours;
  l.Ressource = salle;
  l.Genre = kGenreSalle;
  // SemainesPlacees is read from the current record, so the table must stand on this course first.
  XiAllerA(TableCours, cours);
  l.Semaines = TableCours->SemainesPlacees;
  *TableRelationsCours = l;
  ASSERT_TRUE(XiInserer(TableRelationsCours));

  shell::ZoneDonnees.GenreCourant = shell::kGenreSalles;
  VuesSalles[4]().Afficher(hote_, 0);
  hote_->show();
  QApplication::processEvents();
  TFicheListeSallesTauxOccupation* f = FicheTauxOccupation();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(shell::VuesMenus.ListeOccupation);
  EXPECT_EQ(shell::ZoneDonnees.Emplacements[shell::kGenreSalles].Descripteur.Liste, f->ListeSallesTauxOccupation);
  ASSERT_NE(f->Table.DeRessource(salle), nullptr);
  // Five slots of 30 minutes in weeks 1 to 4, of 50 places a week: 10 % those weeks.
  EXPECT_EQ(f->Table.DeRessource(salle)->Valeurs[0], 10);
  int32_t taux = -1;
  // The service takes no room: it answers for the current record of TableRessources.
  XiAllerA(TableRessources, salle);
  ASSERT_TRUE(ServicesTris.TauxOccupationAffiche(taux));
  EXPECT_EQ(taux, f->Table.DeRessource(salle)->Total);
  EXPECT_TRUE(shell::CommandeMenuPresente("CmdExtraireRessourcesOccupeesPlusDe100Click"));

  VuesSalles[4]().Masquer();
  EXPECT_EQ(FicheTauxOccupation(), nullptr);
  EXPECT_FALSE(shell::VuesMenus.ListeOccupation);
  // Positioned again so that the false below comes from the closed view, not from a lost record.
  XiAllerA(TableRessources, salle);
  EXPECT_FALSE(ServicesTris.TauxOccupationAffiche(taux)) << "closed, the sort reads the stored totals";
}

}  // namespace
}  // namespace velcor::ecrans
