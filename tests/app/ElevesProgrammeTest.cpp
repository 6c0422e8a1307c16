// The students page in the program as main wires it: the Extraire items keep all the students,
// the selected ones only or all but them; "Modifier la classe..." is offered on the students page
// only; the student list's rows dropped on a zoom grid show the student there and delete nothing,
// elsewhere they are deleted after the question; its owner cell opens the owner window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <vector>

#include "grid/FicheZoom.h"
#include "grid/GrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "grid/PrecisionsCours.h"
#include "screens/resources/CadreListesRessources.h"
#include "screens/resources/EcrProprio.h"
#include "screens/students/FicheListeEleves.h"
#include "tests/controls/Capture.h"

#include "commands/CommandesExtraire.h"
#include "data/tables/Eleves.h"
#include "foundation/EnsembleCardinaux.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "shell/CommandesMenus.h"
#include "shell/ModesAffichage.h"
#include "tests/app/BaseProgramme.h"

namespace velcor::commandes {
namespace {

class ElevesProgramme : public essai::BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    mode_ = reseau::ModeAccesCourant;
    reseau::ModeAccesCourant = reseau::ModeModification;
    onglet_ = shell::ZoneDonnees.OngletCourant;
    travail_ = shell::Travail;
  }
  void TearDown() override {
    EnsembleLiberer(shell::ZoneDonnees.Emplacements[shell::kGenreEleves].ElementsMemorises);
    shell::ZoneDonnees.GenreCourant = shell::kGenreAucun;
    shell::ZoneDonnees.OngletCourant = onglet_;
    shell::Travail = travail_;
    reseau::ModeAccesCourant = mode_;
    BaseProgramme::TearDown();
  }
  // The list marks of the students, in their order of creation.
  std::vector<int> Marques() const {
    std::vector<int> m;
    for (uint32_t e : eleves) m.push_back(XiAllerA(TableEleves, e) ? TableEleves->Marque : -1);
    return m;
  }

  std::vector<uint32_t> eleves;

 private:
  uint8_t mode_ = 0;
  shell::ZoneTravail travail_;
  decltype(shell::ZoneDonnees.OngletCourant) onglet_{};
};

TEST_F(ElevesProgramme, TheExtractItemsKeepTheSelectedStudentsOrTheOthersAndTheClassItemIsOfferedOnTheStudentsPage) {
  for (const char* nom : {"ALBERT", "BERNARD", "DURAND"}) {
    ASSERT_TRUE(CreerEleve(nom, "Max", 0));
    eleves.push_back(XiNumeroCourant(TableEleves));
  }
  shell::ZoneDonnees.GenreCourant = shell::kGenreEleves;
  shell::ZoneDonnees.OngletCourant = 1;
  for (int32_t tag : {0, 1, 2}) EXPECT_TRUE(shell::CommandeMenuPresente("CmdExtraireClick", tag)) << tag;
  EXPECT_TRUE(shell::CommandeMenuPresente("CmdModifierClasseClick", 0));

  EnsembleCardinaux& selection = shell::ZoneDonnees.Emplacements[shell::kGenreEleves].ElementsMemorises;
  EnsembleVider(selection);
  EnsembleAjouter(eleves[0], selection);
  EnsembleAjouter(eleves[2], selection);
  CmdExtraireClick(1);
  EXPECT_EQ(Marques(), (std::vector<int>{1, 0, 1})) << "the selection only";
  CmdExtraireClick(0);
  EXPECT_EQ(Marques(), (std::vector<int>{1, 1, 1})) << "all";
  CmdExtraireClick(2);
  EXPECT_EQ(Marques(), (std::vector<int>{0, 1, 0})) << "all but the selection";

  // Elsewhere the class item is not offered: its command works on the students' selection.
  shell::ZoneDonnees.GenreCourant = shell::kGenreSalles;
  EXPECT_FALSE(shell::CommandeMenuPresente("CmdModifierClasseClick", 0));
}

TEST_F(ElevesProgramme, AStudentDroppedOnAZoomGridIsShownThereAndElsewhereTheDeletionAsksFirst) {
  for (const char* nom : {"ALBERT", "BERNARD", "DURAND"}) {
    ASSERT_TRUE(CreerEleve(nom, "Max", 0));
    eleves.push_back(XiNumeroCourant(TableEleves));
  }
  shell::ZoneDonnees.OngletCourant = 1;
  QWidget page;
  page.resize(1200, 600);
  QWidget* panneauListe = new QWidget(&page);
  panneauListe->setGeometry(0, 0, 560, 600);
  QWidget* zone = new QWidget(&page);
  zone->setGeometry(580, 0, 600, 600);
  page.show();
  shell::Travail.Largeur = 560;
  shell::Travail.Hauteur = 560;
  shell::ChangerGenreDonnees(shell::kGenreEleves, panneauListe, shell::CreateurListe(shell::kGenreEleves));
  ASSERT_NE(ecrans::FicheListeEleves, nullptr);
  ecrans::TFicheListeEleves& f = *ecrans::FicheListeEleves;
  controls::TOrzSortedStringList* l = f.ListeEleves;
  ASSERT_EQ(f.Lignes.Nombre(), 3);
  EXPECT_EQ(f.TitreListeEleves->palette().color(QPalette::Window),
            platform::VersQColor(shell::ZoneDonnees.Onglets[1].CouleurTitre))
      << "the data tab's title colour";
  // BERNARD selected: the current student and the dragged rows' label.
  l->SelectionnerLigne(f.Lignes.LigneDeEleve(eleves[1]));
  f.SelectionListeElevesChangee();
  ASSERT_EQ(shell::ZoneDonnees.Emplacements[shell::kGenreEleves].ElementCourant, eleves[1]);
  EXPECT_EQ(l->SurAccederInfoFantome(l, 0, 0), "BERNARD Max");
  EXPECT_EQ(f.TrouverLigneEleve(eleves[1]), f.Lignes.LigneDeEleve(eleves[1]) + l->FixedRows() - 1);
  EXPECT_EQ(f.TrouverLigneEleve(0), -1);

  AfficherGrilleZoom(zone);
  QApplication::processEvents();
  TFicheAffichageGrilleZoom* zoom = FicheGrilleZoom();
  ASSERT_NE(zoom, nullptr);
  const QWidget* g1 = zoom->Grilles[0];
  // The ghost over the list, over the zoom grid (green: a drop shows there) and elsewhere (red: a
  // drop deletes).
  QCursor::setPos(l->mapToGlobal(l->rect().center()));
  EXPECT_EQ(ecrans::CouleursFantomeListe(*l, 4, false).Fantome, 0x800000u);
  QCursor::setPos(g1->mapToGlobal(g1->rect().center()));
  EXPECT_EQ(ecrans::CouleursFantomeListe(*l, 4, false).Fantome, 0x8000u);

  // Dropped on the grid: the grid shows BERNARD's week; nothing is asked or deleted.
  EXPECT_FALSE(l->SurRequeteSuppression(l, controls::TListCoord{0, 2}));
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(XiAllerA(TableEleves, eleves[1]));
  EXPECT_EQ(zoom->Grilles[0]->Grille->GenrePremiereRangee(), kGenreRangeeEleve);
  EXPECT_EQ(zoom->Grilles[0]->Grille->RessourcePremiereRangee(), eleves[1]);
  QApplication::processEvents();
  Capturer(page, "liste_eleves_depot_zoom");

  // Dropped elsewhere: the question, then BERNARD goes and the list shows the others.
  QCursor::setPos(page.mapToGlobal(QPoint(570, 590)));
  EXPECT_EQ(ecrans::CouleursFantomeListe(*l, 4, false).Fantome, 255u);
  EXPECT_EQ(ecrans::CouleursFantomeListe(*l, 4, true).Fantome, 0x800000u) << "consultation deletes nothing";
  reponseMessage = controls::mrYes;
  EXPECT_FALSE(l->SurRequeteSuppression(l, controls::TListCoord{0, 2}));
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_FALSE(XiAllerA(TableEleves, eleves[1]));
  EXPECT_EQ(f.Lignes.Nombre(), 2);
  MasquerGrilleZoom();

  // The owner cell opens the owner window.
  l->AfficherColonne("ColEleveProprietaire", true);
  l->DeplacerColonne("ColEleveProprietaire", 1);
  QApplication::processEvents();
  const int col = l->Liste->PositionAffichage(l->NumeroColonne("ColEleveProprietaire")) - 1;
  const platform::TRect r = l->Liste->RectangleCellule(col, l->FixedRows());
  bool proprietaire = false;
  QTimer::singleShot(0, [&] {
    QWidget* modale = QApplication::activeModalWidget();
    proprietaire = dynamic_cast<ecrans::TFicheProprio*>(modale) != nullptr;
    if (modale != nullptr) modale->close();
  });
  QTest::mouseDClick(l->Liste->viewport(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
  EXPECT_TRUE(proprietaire);
  shell::QuitterGenreDonnees();
  QApplication::processEvents();
}

}  // namespace
}  // namespace velcor::commandes
