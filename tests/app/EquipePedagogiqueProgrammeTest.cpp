// The teaching team of diplomas and rooms, built from the program's tables as main wires them: the
// minutes of each teacher over the year or the working weeks, one row per teacher or per teacher
// and subject, and a course shared by a class and its TD counted once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <string>
#include <vector>

#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "courses/RelationsCours.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Domaine.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "screens/resources/EcrAffDonneeSalle.h"
#include "screens/resources/EcrAffEquipePedagogique.h"
#include "screens/resources/SupEquipePedagogique.h"
#include "shell/EcrAffDonneeClasse.h"
#include "shell/ModesAffichage.h"
#include "tests/app/BaseProgramme.h"
#include "tests/controls/Capture.h"

namespace velcor::ecrans {
namespace {

TypeDomaineHebdomadaire Semaines(int premiere, int derniere) {
  TypeDomaineHebdomadaire d;
  d.Inclure(premiere, derniere);
  return d;
}

class EquipePedagogiqueProgramme : public essai::BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    GrilleCinqJoursDixCreneaux();
    prof = Ressource(kGenreEnseignant, "DUPONT", 501);
    autre = Ressource(kGenreEnseignant, "MARTIN", 502);
    classe = Ressource(kGenreClasse, "6A", 503);
    td = Ressource(kGenreTD, "6A-1", 504);
    for (uint32_t r : {prof, autre, classe, td}) EXPECT_TRUE(CreerRelationRessources(r, r));
    EXPECT_TRUE(CreerRelationRessources(classe, td));
  }
  void TearDown() override {
    LibererEquipePedagogique();
    BaseProgramme::TearDown();
  }
  // A course of two hours (four half-hour slots) placed on Monday on the weeks, of the subject.
  uint32_t CoursPlace(int32_t ident, const TypeDomaineHebdomadaire& semaines, uint32_t matiere) {
    const uint32_t c = Cours(ident, kGenreCoursSimple, kEtatPlace, 4);
    EXPECT_TRUE(XiAllerA(TableCours, c));
    TableCours->DomaineSemaines = TableCours->SemainesPlacees = semaines;
    TableCours->NombreSemaines = static_cast<uint32_t>(TMethodesDomaine::NombreSemaines(semaines));
    TableCours->Place = 0;
    TableCours->Matiere = matiere;
    EXPECT_TRUE(XiModifier(TableCours));
    return c;
  }
  uint32_t prof = 0, autre = 0, classe = 0, td = 0;
};

TEST_F(EquipePedagogiqueProgramme, TheYearAndTheWorkingWeeksCountTheWeeksEachTeacherIsThere) {
  const uint32_t m = Matiere();
  const uint32_t c = CoursPlace(900, Semaines(1, 10), m);
  ASSERT_TRUE(AjouterRessourceAuCours(c, classe, Semaines(1, 10)));
  ASSERT_TRUE(AjouterRessourceAuCours(c, prof, Semaines(1, 5)));
  ASSERT_TRUE(AjouterRessourceAuCours(c, autre, Semaines(1, 10)));
  ConstruireEquipePedagogique(std::vector<uint32_t>{classe}, false, kDomaineComplet, false);
  ASSERT_EQ(ArticlesEquipePedagogique(), 2);
  // In the teachers' name order.
  EXPECT_EQ(LigneEquipePedagogique(1)->CNumeroProfesseur, prof);
  EXPECT_EQ(TexteDureeIntervenant(*LigneEquipePedagogique(1)), "10h00");
  EXPECT_EQ(TexteDureeIntervenant(*LigneEquipePedagogique(2)), "20h00");
  ConstruireEquipePedagogique(std::vector<uint32_t>{classe}, false, Semaines(3, 20), false);
  ASSERT_NE(ChercherLigneEquipe(false, prof, 0), nullptr);
  EXPECT_EQ(TexteDureeIntervenant(*ChercherLigneEquipe(false, prof, 0)), " 6h00");
  EXPECT_EQ(TexteDureeIntervenant(*ChercherLigneEquipe(false, autre, 0)), "16h00");
}

TEST_F(EquipePedagogiqueProgramme, ACourseOfTheClassAndItsTDCountsOnceAndSubjectsGiveTheirOwnRows) {
  const uint32_t m = Matiere();
  // The course of the class and of its TD, as a base may hold it, the same teacher: once for him,
  // not once per resource that meets it.
  const uint32_t c = CoursPlace(900, Semaines(1, 10), m);
  ASSERT_TRUE(AjouterRessourceAuCours(c, classe, Semaines(1, 10)));
  ASSERT_TRUE(AjouterRessourceAuCours(c, prof, Semaines(1, 10)));
  *TableRelationsCours = TypeRelationCours{};
  TableRelationsCours->Identifiant = 9900;
  TableRelationsCours->Ressource = td;
  TableRelationsCours->Cours = c;
  TableRelationsCours->Genre = kGenreTD;
  TableRelationsCours->Semaines = Semaines(1, 10);
  ASSERT_TRUE(XiInserer(TableRelationsCours));
  // A course of the TD alone, of another subject.
  ASSERT_TRUE(CreerMatiere("PH", "Physique"));
  ASSERT_TRUE(AllerAMatiereParLibelleEtCode("PH", "Physique"));
  const uint32_t physique = XiNumeroCourant(TableMatieres);
  const uint32_t d = CoursPlace(901, Semaines(1, 2), physique);
  ASSERT_TRUE(AjouterRessourceAuCours(d, td, Semaines(1, 2)));
  ASSERT_TRUE(AjouterRessourceAuCours(d, prof, Semaines(1, 2)));

  struct Cas {
    std::vector<uint32_t> ressources;
    bool liees;
    const char* duree;
  } cas[] = {
      {{classe}, false, "20h00"},      // the class alone: its own course
      {{classe}, true, "24h00"},       // with its TD: both courses, the shared one once
      {{td}, true, "24h00"},           // a TD stands for its whole class
      {{classe, td}, false, "24h00"},  // both given: the shared course still once
  };
  for (const Cas& k : cas) {
    ConstruireEquipePedagogique(k.ressources, k.liees, kDomaineComplet, false);
    ASSERT_EQ(ArticlesEquipePedagogique(), 1) << k.duree;
    EXPECT_EQ(TexteDureeIntervenant(*LigneEquipePedagogique(1)), k.duree) << k.ressources.size() << k.liees;
  }
  // Per subject: two rows for the teacher.
  ConstruireEquipePedagogique(std::vector<uint32_t>{classe}, true, kDomaineComplet, true);
  ASSERT_EQ(ArticlesEquipePedagogique(), 2);
  EXPECT_EQ(TexteDureeIntervenant(*ChercherLigneEquipe(true, prof, m)), "20h00");
  EXPECT_EQ(TexteDureeIntervenant(*ChercherLigneEquipe(true, prof, physique)), " 4h00");
}

TEST_F(EquipePedagogiqueProgramme, TheDiplomasPageShowsTheTeamOfTheDisplayedClassBesideItsList) {
  const uint32_t m = Matiere();
  const uint32_t c = CoursPlace(900, Semaines(1, 10), m);
  ASSERT_TRUE(AjouterRessourceAuCours(c, classe, Semaines(1, 10)));
  ASSERT_TRUE(AjouterRessourceAuCours(c, prof, Semaines(1, 10)));
  // The program gives both pages their teaching-team mode.
  ASSERT_TRUE(VuesSalles[8 - 2]);
  ASSERT_TRUE(shell::VuesDiplomes[13 - 2]);
  const shell::TModeAffichage mode = shell::VuesDiplomes[13 - 2]();
  ASSERT_TRUE(mode.Afficher);
  const shell::ZoneTravail travail = shell::Travail;
  QWidget page;
  page.resize(1000, 500);
  shell::Travail.Largeur = 1000;
  shell::Travail.Hauteur = 500;
  shell::Travail.ClasseLargeur = 3;
  ASSERT_TRUE(ChercherRelationPropre(classe));
  const uint32_t ligne = XiNumeroCourant(TableRelationsRessources);
  mode.Afficher(&page, 0);
  page.show();
  TFicheAffEquipePedagogique* f = FicheEquipePedagogique();
  ASSERT_NE(f, nullptr);
  // The page lays its list out beside the mode.
  mode.Dimensionner();
  if (shell::ZoneDonnees.Emplacements[shell::kGenreDiplomes].Descripteur.Dimensionner)
    shell::ZoneDonnees.Emplacements[shell::kGenreDiplomes].Descripteur.Dimensionner();
  // The class's own row displayed, as the diplomas list gives it.
  EnsembleCardinaux& affiches = shell::ZoneDonnees.Emplacements[shell::kGenreDiplomes].ElementsMemorises;
  EnsembleVider(affiches);
  EnsembleAjouter(ligne, affiches);
  mode.Rafraichir(true);
  QApplication::processEvents();
  // The title names the class when it fits, else counts the selection.
  const QString titre = f->LabelTitreEquipePedagogique->text();
  EXPECT_TRUE(titre.contains(QStringLiteral("6A")) || titre.contains(QStringLiteral("1"))) << titre.toStdString();
  EXPECT_LE(f->LabelTitreEquipePedagogique->fontMetrics().horizontalAdvance(titre), f->LabelTitreEquipePedagogique->width());
  EXPECT_EQ(ArticlesEquipePedagogique(), 1);
  EXPECT_TRUE(f->RBEquipePedagogiqueComplete->isChecked()) << "each showing starts with the year";
  EXPECT_TRUE(f->PanelFenetreEquipe->isVisible());
  Capturer(page, "equipe_pedagogique_diplome");
  mode.Masquer();
  EXPECT_EQ(FicheEquipePedagogique(), nullptr);
  EXPECT_EQ(ArticlesEquipePedagogique(), 0);
  EnsembleVider(affiches);
  shell::Travail = travail;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace velcor::ecrans
