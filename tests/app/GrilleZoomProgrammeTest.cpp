// The diplomas page's timetable button, in the program as main wires it, shows the zoom window: the
// current class's week on its first grid, then up to four grids, which come back after a hide.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QComboBox>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <string>

#include "courses/Cours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Eleves.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "grid/Bloc.h"
#include "grid/GrilleZoom.h"
#include "grid/GrillesAffichees.h"
#include "grid/JourneeRessource.h"
#include "grid/PrecisionsCours.h"
#include "grid/FicheZoom.h"
#include "grid/DescriptionCours.h"
#include "grid/MotsCreneaux.h"
#include "shell/EcranPrincipal.h"
#include "shell/ModesAffichage.h"
#include "grid/BlocShape.h"
#include "controls/VclDialogue.h"
#include "kernel/Traduction.h"
#include "platform/core/TexteQt.h"
#include "screens/courses/EcrFicheCours.h"
#include <QTest>
#include <vector>
#include "grid/GrilleZoomAvecLabel.h"
#include "shell/EcrAffDonneeClasse.h"
#include "tests/app/BaseProgramme.h"

namespace velcor::shell {
namespace {

bool InsererStockeVue(int32_t emplacement, const std::string& stocke, int32_t ident) {
  DescripteurTablePersistante* d = DescripteurTable(NumerosTables[emplacement]);
  if (d == nullptr) return false;
  std::memset(d->TamponStocke, 0, static_cast<size_t>(d->TailleStockee));
  std::memcpy(d->TamponStocke, stocke.data(), std::min(stocke.size(), static_cast<size_t>(d->TailleStockee)));
  if (!d->StockeVersMemoire(d->TamponStocke, *d->VariableTable, ident, kOperationInsertion)) return false;
  return XiInserer(*d->VariableTable);
}

std::string RessourceVue(uint8_t genre, const std::string& nom, uint32_t ordre) {
  std::string r(560, '\0');
  r[81] = static_cast<char>(nom.size());
  r.replace(82, nom.size(), nom);
  std::memcpy(&r[176], &ordre, 4);
  r[180] = static_cast<char>(genre);
  return r;
}

// A base without a server on a grid of five days of ten slots: changes apply here.
class GrilleZoomProgramme : public essai::BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    GrilleCinqJoursDixCreneaux();
    // The selection's slot sets are sized by the grid's geometry.
    InitialiserDescriptionCours(SemainesPeriode, DescriptionSelection);
    // The diplomas page opens on the mode it remembers: the one it has when the program starts,
    // whatever a page shown before chose.
    memorise_ = DonneeClasse.ModeMemorise;
    DonneeClasse.ModeMemorise = EtatDonneeClasse{}.ModeMemorise;
  }
  void TearDown() override {
    DonneeClasse.ModeMemorise = memorise_;
    BaseProgramme::TearDown();
  }
  uint8_t memorise_ = 0;
};

TEST_F(GrilleZoomProgramme, TheDiplomasPagesTimetableButtonShowsTheCurrentClassesWeekOnTheZoomWindow) {
  ASSERT_TRUE(InsererStockeVue(kEmplacementRessources, RessourceVue(kGenreClasse, "6A", 1), 560));
  const uint32_t classe = XiNumeroCourant(TableRessources);
  ASSERT_TRUE(InsererStockeVue(kEmplacementCours, std::string(102, '\0'), 7));
  TableCours->Genre = kGenreCoursSimple;
  TableCours->Etat = kEtatPlace;
  TableCours->SemainesPlacees = TableCours->DomaineSemaines = TMethodesDomaine::DepuisTexte("[1..4]");
  TableCours->Place = 13;
  TableCours->Duree = 2;
  XiModifier(TableCours);
  const uint32_t cours = XiNumeroCourant(TableCours);
  ASSERT_TRUE(AjouterRessourceAuCours(cours, classe, TMethodesDomaine::DepuisTexte("[1..4]")));
  XiAllerA(TableRessources, classe);

  // The page host takes its modes' views as the data window makes it.
  InitialiserModesClasse();
  QWidget page;
  page.resize(900, 560);
  OuvrirDonneeClasse(&page);
  page.show();
  ASSERT_NE(FicheAffichageDonneeClasse, nullptr);
  FicheAffichageDonneeClasse->resize(page.size());
  FicheAffichageDonneeClasse->PanelDonneeClasse->setGeometry(0, 40, 880, 500);
  FicheAffichageDonneeClasse->Boutons[3]->click();
  QApplication::processEvents();
  TFicheAffichageGrilleZoom* zoom = FicheGrilleZoom();
  ASSERT_NE(zoom, nullptr);
  TGrilleZoom* grille = zoom->Grilles[0]->Grille;
  EXPECT_EQ(grille->RessourcePremiereRangee(), classe);
  ASSERT_EQ(grille->Rangee(1)->Blocs().size(), 1u);
  EXPECT_EQ(grille->Rangee(1)->Blocs()[0]->PremierCreneau, 13);
  EXPECT_NE(std::find(GrillesAffichees().begin(), GrillesAffichees().end(), grille), GrillesAffichees().end());
  EXPECT_EQ(zoom->LabelMessageAucuneSelection->isVisible(), false);
  // The line titles are whole: the title column is as wide as "10h00" in the grid's font.
  const QFontMetrics mesures(grille->Font().VersQFont());
  EXPECT_GE(grille->EpaisseurTitreLignes(), mesures.horizontalAdvance(QStringLiteral("10h00")) + 10);
  QDir().mkpath(QStringLiteral(VELCOR_BINARY_DIR "/screens"));
  EXPECT_TRUE(page.grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/page_diplomes_zoom_1.png")));

  // A click on the course shows the course sheet of the selection.
  TBloc* bloc = grille->Rangee(1)->Blocs()[0].get();
  QTest::mouseClick(bloc->Shape, Qt::LeftButton, {}, QPoint(bloc->Shape->width() / 2, bloc->Shape->height() / 2));
  QApplication::processEvents();
  ASSERT_NE(ecrans::FicheCours(), nullptr);
  EXPECT_TRUE(ecrans::FicheCours()->isVisible());
  ASSERT_NE(DescriptionSelection, nullptr);
  EXPECT_EQ(DescriptionSelection->Cours.Nombre, 1);
  EXPECT_TRUE(ecrans::FicheCours()->grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/fiche_cours_depuis_zoom.png")));
  // Shown again over the course's block, the sheet moves to the block's left (not past the screen's).
  ecrans::FicheCours()->hide();
  ASSERT_FALSE(grille->Rangee(1)->Blocs().empty());
  const QWidget* forme = grille->Rangee(1)->Blocs()[0]->Shape;
  const QRect surBloc(forme->mapToGlobal(QPoint(0, 0)), forme->size());
  ecrans::FicheCours()->move(surBloc.topLeft());
  ecrans::AfficherFicheCours(DescriptionSelection, false);
  QApplication::processEvents();
  const QRect cadre = ecrans::FicheCours()->frameGeometry();
  EXPECT_EQ(cadre.left(), std::max(0, surBloc.left() - cadre.width()));
  EXPECT_EQ(cadre.top(), surBloc.top());

  // On a screen 800 pixels wide, four grids are refused and the combo goes back.
  std::vector<std::string> messages;
  controls::OrzMessageDlgProc = [&](bool, const std::string& texte, const std::string&, controls::TypeGenreMessage,
                                    controls::TypeBoutonsMessage, QWidget*, std::int32_t, std::int32_t, std::int32_t, bool) {
    messages.push_back(texte);
    return 1;
  };
  const auto largeurEcran = ServicesZoom.LargeurEcran;
  ServicesZoom.LargeurEcran = [] { return 800; };
  zoom->ChoixZoom->setCurrentIndex(3);
  zoom->ChoixZoomChange();
  EXPECT_EQ(DispositionGrilleZoom(), 0);
  EXPECT_EQ(zoom->ChoixZoom->currentIndex(), 0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], Traduire("EcrAffGrilleZoomAffichageAccessibleEn1024768"));
  ServicesZoom.LargeurEcran = largeurEcran;
  controls::OrzMessageDlgProc = nullptr;

  // Two grids side by side, then three (the first at full height, two stacked on its right).
  zoom->ChoixZoom->setCurrentIndex(1);
  zoom->ChoixZoomChange();
  QApplication::processEvents();
  EXPECT_FALSE(zoom->Grilles[1]->isHidden());
  EXPECT_TRUE(zoom->Grilles[2]->isHidden());
  EXPECT_EQ(zoom->Grilles[1]->y(), zoom->Grilles[0]->y());
  EXPECT_TRUE(page.grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/page_diplomes_zoom_2.png")));
  zoom->ChoixZoom->setCurrentIndex(2);
  zoom->ChoixZoomChange();
  QApplication::processEvents();
  EXPECT_FALSE(zoom->Grilles[2]->isHidden());
  EXPECT_TRUE(zoom->Grilles[3]->isHidden());
  EXPECT_GT(zoom->Grilles[2]->y(), zoom->Grilles[1]->y());
  EXPECT_GT(zoom->Grilles[0]->height(), zoom->Grilles[1]->height());
  EXPECT_TRUE(page.grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/page_diplomes_zoom_3.png")));

  // Four grids on this screen; the second shows the class too, the others stay empty (" ???").
  zoom->ChoixZoom->setCurrentIndex(3);
  zoom->ChoixZoomChange();
  EXPECT_EQ(DispositionGrilleZoom(), 3);
  zoom->Grilles[1]->SetGenre(kGenreRangeeClasse);
  zoom->Grilles[1]->SetRessource(classe);
  RafraichirGrilleZoom(true);
  QApplication::processEvents();
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(zoom->Grilles[static_cast<size_t>(i)]->isHidden()) << i;
  EXPECT_EQ(zoom->Grilles[2]->LabelTitre->text().toStdString(), " ???");
  EXPECT_TRUE(page.grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/page_diplomes_zoom_4.png")));
  // The class alone or with its parts: the switch of one grid goes to all four.
  const bool avant = zoom->Grilles[1]->Grille->ClasseSeule;
  ASSERT_FALSE(zoom->Grilles[1]->BtnComposantes->isHidden());
  zoom->Grilles[1]->BtnComposantes->click();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(zoom->Grilles[static_cast<size_t>(i)]->Grille->ClasseSeule, !avant) << i;

  // Leaving the page and coming back gives each grid what it showed.
  FermerDonneeClasse();
  QApplication::processEvents();
  EXPECT_EQ(FicheGrilleZoom(), nullptr);
  EXPECT_FALSE(GrilleZoomAffichee());
  EXPECT_TRUE(GrillesAffichees().empty());
  XiAllerA(TableRessources, classe);
  OuvrirDonneeClasse(&page);
  FicheAffichageDonneeClasse->resize(page.size());
  FicheAffichageDonneeClasse->PanelDonneeClasse->setGeometry(0, 40, 880, 500);
  FicheAffichageDonneeClasse->Boutons[3]->click();
  QApplication::processEvents();
  zoom = FicheGrilleZoom();
  ASSERT_NE(zoom, nullptr);
  EXPECT_EQ(zoom->Grilles[1]->Ressource(), classe);
  EXPECT_EQ(zoom->Grilles[0]->Ressource(), classe);
  zoom->ChoixZoom->setCurrentIndex(0);
  zoom->ChoixZoomChange();
  FermerDonneeClasse();
  QApplication::processEvents();
  EXPECT_EQ(FicheGrilleZoom(), nullptr);
}

// A teacher of the course sheet dropped on the first grid of the diplomas page's zoom window: the main
// list becomes the teachers' list with the teacher selected, and the grid shows his week.
TEST_F(GrilleZoomProgramme, ATeacherDroppedOnTheFirstGridMovesTheMainListToTheTeachers) {
  ASSERT_TRUE(InsererStockeVue(kEmplacementRessources, RessourceVue(kGenreClasse, "6A", 1), 560));
  const uint32_t classe = XiNumeroCourant(TableRessources);
  ASSERT_TRUE(InsererStockeVue(kEmplacementRessources, RessourceVue(kGenreEnseignant, "DURAND", 2), 561));
  const uint32_t prof = XiNumeroCourant(TableRessources);
  ASSERT_TRUE(InsererStockeVue(kEmplacementCours, std::string(102, '\0'), 7));
  TableCours->Genre = kGenreCoursSimple;
  TableCours->Etat = kEtatPlace;
  TableCours->SemainesPlacees = TableCours->DomaineSemaines = TMethodesDomaine::DepuisTexte("[1..4]");
  TableCours->Place = 13;
  TableCours->Duree = 2;
  XiModifier(TableCours);
  const uint32_t cours = XiNumeroCourant(TableCours);
  for (uint32_t r : {classe, prof}) {
    ASSERT_TRUE(AjouterRessourceAuCours(cours, r, TMethodesDomaine::DepuisTexte("[1..4]")));
    ASSERT_TRUE(CreerRelationRessources(r, r));  // each a row of its list
  }
  XiAllerA(TableRessources, classe);

  InitialiserModesClasse();
  // The data window's list panel, which shows the diplomas' list beside the page.
  QWidget panneauListe;
  ChangerGenreDonnees(kGenreDiplomes, &panneauListe, CreateurListe(kGenreDiplomes));
  QWidget page;
  page.resize(900, 560);
  OuvrirDonneeClasse(&page);
  page.show();
  ASSERT_NE(FicheAffichageDonneeClasse, nullptr);
  FicheAffichageDonneeClasse->resize(page.size());
  FicheAffichageDonneeClasse->PanelDonneeClasse->setGeometry(0, 40, 880, 500);
  FicheAffichageDonneeClasse->Boutons[3]->click();
  QApplication::processEvents();
  // A mode change closes every window the program tracks: this test's page stands alone as one, where
  // the program's page lies inside the main window.
  page.show();
  QApplication::processEvents();
  TFicheAffichageGrilleZoom* zoom = FicheGrilleZoom();
  ASSERT_NE(zoom, nullptr);
  ASSERT_EQ(ZoneDonnees.GenreCourant, kGenreDiplomes);
  const QWidget* g1 = zoom->Grilles[0];
  const QPoint centre = g1->mapToGlobal(g1->rect().center());
  EXPECT_TRUE(zoom->DeposerRessource(prof, centre.x(), centre.y(), false));
  QApplication::processEvents();
  EXPECT_EQ(ZoneDonnees.GenreCourant, kGenreEnseignants);
  EXPECT_EQ(ZoneDonnees.Emplacements[kGenreEnseignants].ElementCourant, prof);
  ASSERT_NE(FicheGrilleZoom(), nullptr);
  EXPECT_EQ(FicheGrilleZoom()->Grilles[0]->Ressource(), prof);
  EXPECT_EQ(FicheGrilleZoom()->Grilles[0]->Genre(), kGenreRangeeEnseignant);
  EXPECT_EQ(ZoneDonnees.Emplacements[kGenreEnseignants].Descripteur.Liste->parentWidget(), &panneauListe)
      << "the teachers' list in the place of the diplomas' one";
  EXPECT_TRUE(page.grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/zoom_depot_enseignant.png")));
  FermerDonneeClasse();
  QuitterGenreDonnees();
  QApplication::processEvents();
}

// The students' list keeps a student: the zoom window shows his week on a student's row, the
// courses of his class and of his TD part, titled with his name.
TEST_F(GrilleZoomProgramme, AStudentsWeekShowsTheCoursesOfHisClassAndParts) {
  ASSERT_TRUE(InsererStockeVue(kEmplacementRessources, RessourceVue(kGenreClasse, "6A", 1), 560));
  const uint32_t classe = XiNumeroCourant(TableRessources);
  ASSERT_TRUE(InsererStockeVue(kEmplacementRessources, RessourceVue(kGenreTD, "6A G1", 2), 561));
  const uint32_t g1 = XiNumeroCourant(TableRessources);
  ASSERT_TRUE(InsererStockeVue(kEmplacementRessources, RessourceVue(kGenreTD, "6A G2", 3), 562));
  const uint32_t g2 = XiNumeroCourant(TableRessources);
  TypeEleve e{};
  e.Ident = 70;
  e.Ordre = 70;
  const std::string nom = "MARTIN";
  e.Nom[0] = static_cast<uint8_t>(nom.size());
  std::memcpy(&e.Nom[1], nom.data(), nom.size());
  e.Visible = 1;
  *TableEleves = e;
  ASSERT_TRUE(XiInserer(TableEleves));
  const uint32_t eleve = XiNumeroCourant(TableEleves);
  int32_t ident = 71;
  for (uint32_t r : {classe, g1}) {
    TypeRelationRessourceEleve m{};
    m.Ident = ident++;
    m.Genre = r == classe ? kGenreClasse : kGenreTD;
    m.Ressource = r;
    m.Eleve = eleve;
    *TableRelationsEleves = m;
    ASSERT_TRUE(XiInserer(TableRelationsEleves));
  }
  // One course of the class on Tuesday, one of each part on Wednesday.
  std::vector<uint32_t> cours;
  const std::pair<uint32_t, uint32_t> places[] = {{classe, 11}, {g1, 21}, {g2, 24}};
  for (const auto& [ressource, place] : places) {
    ASSERT_TRUE(InsererStockeVue(kEmplacementCours, std::string(102, '\0'), ident++));
    TableCours->Genre = kGenreCoursSimple;
    TableCours->Etat = kEtatPlace;
    TableCours->SemainesPlacees = TableCours->DomaineSemaines = TMethodesDomaine::DepuisTexte("[1..4]");
    TableCours->Place = place;
    TableCours->Duree = 2;
    XiModifier(TableCours);
    cours.push_back(XiNumeroCourant(TableCours));
    ASSERT_TRUE(AjouterRessourceAuCours(cours.back(), ressource, TMethodesDomaine::DepuisTexte("[1..4]")));
  }

  const TypeGenreDonnees genreAvant = ZoneDonnees.GenreCourant;
  ZoneDonnees.GenreCourant = kGenreEleves;
  ZoneDonnees.Emplacements[kGenreEleves].ElementCourant = eleve;
  QWidget page;
  page.resize(900, 560);
  page.show();
  AfficherGrilleZoom(&page);
  QApplication::processEvents();
  TFicheAffichageGrilleZoom* zoom = FicheGrilleZoom();
  ASSERT_NE(zoom, nullptr);
  TGrilleZoom* grille = zoom->Grilles[0]->Grille;
  EXPECT_EQ(grille->GenrePremiereRangee(), kGenreRangeeEleve);
  EXPECT_EQ(grille->RessourcePremiereRangee(), eleve);
  EXPECT_FALSE(zoom->LabelMessageAucuneSelection->isVisible());
  EXPECT_NE(zoom->Grilles[0]->LabelTitre->text().toStdString().find("MARTIN"), std::string::npos);
  EXPECT_TRUE(zoom->BtnCoursNonPlaces->isHidden()) << "no unplaced-courses button for a student";
  ASSERT_EQ(grille->Rangee(1)->Blocs().size(), 1u);
  EXPECT_EQ(grille->Rangee(1)->Blocs()[0]->NiemeCours(1), cours[0]);
  ASSERT_EQ(grille->Rangee(2)->Blocs().size(), 1u) << "his part's course, not the other part's";
  EXPECT_EQ(grille->Rangee(2)->Blocs()[0]->NiemeCours(1), cours[1]);
  QDir().mkpath(QStringLiteral(VELCOR_BINARY_DIR "/screens"));
  EXPECT_TRUE(page.grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/zoom_eleve.png")));

  // With no student kept, the students' no-selection text.
  ZoneDonnees.Emplacements[kGenreEleves].ElementCourant = 0;
  RafraichirGrilleZoom(true);
  EXPECT_EQ(zoom->LabelMessageAucuneSelection->text(), velcor::platform::VersQString(Traduire("EcrAffGrilleZoomAucuneSelectionEleve")));
  MasquerGrilleZoom();
  QApplication::processEvents();
  ZoneDonnees.GenreCourant = genreAvant;
}

// On the diplomas page the zoom keeps the selected courses of the class shown and of its parts, or of
// the class alone while its grid's switch says so; a course of neither leaves the selection.
TEST_F(GrilleZoomProgramme, NarrowingTheSelectionToTheClassShownKeepsItsPartsCoursesUnlessTheClassIsAlone) {
  ASSERT_TRUE(InsererStockeVue(kEmplacementRessources, RessourceVue(kGenreClasse, "6A", 1), 560));
  const uint32_t classe = XiNumeroCourant(TableRessources);
  ASSERT_TRUE(InsererStockeVue(kEmplacementRessources, RessourceVue(kGenreTD, "6A G1", 2), 561));
  const uint32_t partie = XiNumeroCourant(TableRessources);
  ASSERT_TRUE(InsererStockeVue(kEmplacementRessources, RessourceVue(kGenreEnseignant, "DURAND", 3), 562));
  const uint32_t prof = XiNumeroCourant(TableRessources);
  for (const auto& [premiere, seconde] : {std::pair{classe, classe}, {partie, partie}, {prof, prof}, {classe, partie}})
    ASSERT_TRUE(CreerRelationRessources(premiere, seconde));
  std::vector<uint32_t> cours;
  int32_t ident = 70;
  for (const auto& [ressource, place] : {std::pair{classe, 11u}, {partie, 21u}, {prof, 24u}}) {
    ASSERT_TRUE(InsererStockeVue(kEmplacementCours, std::string(102, '\0'), ident++));
    TableCours->Genre = kGenreCoursSimple;
    TableCours->Etat = kEtatPlace;
    TableCours->SemainesPlacees = TableCours->DomaineSemaines = TMethodesDomaine::DepuisTexte("[1..4]");
    TableCours->Place = place;
    TableCours->Duree = 2;
    XiModifier(TableCours);
    cours.push_back(XiNumeroCourant(TableCours));
    ASSERT_TRUE(AjouterRessourceAuCours(cours.back(), ressource, TMethodesDomaine::DepuisTexte("[1..4]")));
  }
  const auto selection = [&] {
    InitialiserDescriptionCours(SemainesPeriode, DescriptionSelection);
    for (uint32_t c : cours) AjouterCoursADescription(c, true, true, DescriptionSelection);
  };
  const auto gardes = [&] {
    std::vector<uint32_t> v(DescriptionSelection->Cours.Valeurs, DescriptionSelection->Cours.Valeurs + DescriptionSelection->Cours.Nombre);
    std::sort(v.begin(), v.end());
    return v;
  };
  const TypeGenreDonnees genreAvant = ZoneDonnees.GenreCourant;
  ZoneDonnees.GenreCourant = kGenreDiplomes;
  ZoneDonnees.Emplacements[kGenreDiplomes].ElementCourant = classe;
  selection();
  QWidget page;
  page.resize(900, 560);
  page.show();
  AfficherGrilleZoom(&page);
  TFicheAffichageGrilleZoom* zoom = FicheGrilleZoom();
  ASSERT_NE(zoom, nullptr);
  zoom->Grilles[0]->Grille->ClasseSeule = false;
  selection();
  RafraichirGrilleZoom(true);
  EXPECT_EQ(gardes(), (std::vector<uint32_t>{cours[0], cours[1]})) << "the class's and its part's courses";
  zoom->Grilles[0]->Grille->ClasseSeule = true;
  selection();
  RafraichirGrilleZoom(true);
  EXPECT_EQ(gardes(), (std::vector<uint32_t>{cours[0]})) << "the class alone";
  MasquerGrilleZoom();
  QApplication::processEvents();
  ZoneDonnees.Emplacements[kGenreDiplomes].ElementCourant = 0;
  ZoneDonnees.GenreCourant = genreAvant;
}

// On the courses page, grids 2 to 4 keep a resource only while the selection holds a course of its
// family; the first grid shows the selection's first resource.
TEST_F(GrilleZoomProgramme, OnTheCoursesPageGridsWithoutLinkToTheSelectionAreEmptied) {
  ASSERT_TRUE(InsererStockeVue(kEmplacementRessources, RessourceVue(kGenreClasse, "6A", 1), 560));
  const uint32_t classe = XiNumeroCourant(TableRessources);
  ASSERT_TRUE(InsererStockeVue(kEmplacementRessources, RessourceVue(kGenreTD, "6A G1", 2), 561));
  const uint32_t partie = XiNumeroCourant(TableRessources);
  ASSERT_TRUE(InsererStockeVue(kEmplacementRessources, RessourceVue(kGenreEnseignant, "DURAND", 3), 562));
  const uint32_t prof = XiNumeroCourant(TableRessources);
  ASSERT_TRUE(InsererStockeVue(kEmplacementRessources, RessourceVue(kGenreSalle, "B12", 4), 563));
  const uint32_t salle = XiNumeroCourant(TableRessources);
  ASSERT_TRUE(InsererStockeVue(kEmplacementCours, std::string(102, '\0'), 7));
  TableCours->Genre = kGenreCoursSimple;
  TableCours->Etat = kEtatPlace;
  TableCours->SemainesPlacees = TableCours->DomaineSemaines = TMethodesDomaine::DepuisTexte("[1..4]");
  TableCours->Place = 13;
  TableCours->Duree = 2;
  XiModifier(TableCours);
  const uint32_t cours = XiNumeroCourant(TableCours);
  for (uint32_t r : {classe, prof}) ASSERT_TRUE(AjouterRessourceAuCours(cours, r, TMethodesDomaine::DepuisTexte("[1..4]")));
  AjouterCoursADescription(cours, true, true, DescriptionSelection);

  const TypeGenreDonnees genreAvant = ZoneDonnees.GenreCourant;
  ZoneDonnees.GenreCourant = kGenreCours;
  QWidget page;
  page.resize(900, 560);
  page.show();
  AfficherGrilleZoom(&page);
  TFicheAffichageGrilleZoom* zoom = FicheGrilleZoom();
  ASSERT_NE(zoom, nullptr);
  zoom->ChoixZoom->setCurrentIndex(3);
  zoom->ChoixZoomChange();
  ASSERT_EQ(DispositionGrilleZoom(), 3);
  const std::pair<uint8_t, uint32_t> montrees[] = {
      {kGenreRangeePartie, partie}, {kGenreRangeeSalle, salle}, {kGenreRangeeEnseignant, prof}};
  for (int i = 0; i < 3; ++i) {
    zoom->Grilles[static_cast<size_t>(i + 1)]->SetGenre(montrees[i].first);
    zoom->Grilles[static_cast<size_t>(i + 1)]->SetRessource(montrees[i].second);
  }
  RafraichirGrilleZoom(true);
  EXPECT_NE(zoom->Grilles[0]->Ressource(), 0u) << "the selection's first resource";
  EXPECT_EQ(zoom->Grilles[1]->Ressource(), partie) << "a part of the course's class";
  EXPECT_EQ(zoom->Grilles[2]->Ressource(), 0u) << "no room in the course";
  EXPECT_EQ(zoom->Grilles[3]->Ressource(), prof);
  zoom->ChoixZoom->setCurrentIndex(0);
  zoom->ChoixZoomChange();
  MasquerGrilleZoom();
  QApplication::processEvents();
  ZoneDonnees.GenreCourant = genreAvant;
}

// A base whose grid has more places than the one closed before it: the selection's slot sets are
// made again at its loading, so every place of the new grid can be written (the sanitizer catches
// a write past the old size).
TEST_F(GrilleZoomProgramme, TheSelectionsSlotSetsFollowTheGridOfTheBaseLoaded) {
  GeometrieParDefaut();
  CrochetsPrincipal.FichierOrzCharge(false);
  Geometrie.JoursParSemaine = 6;
  Geometrie.CreneauxParJour = 48;
  Geometrie.PlacesParSemaine = 288;
  CrochetsPrincipal.FichierOrzCharge(true);
  ASSERT_NE(DescriptionSelection->OccupationRessources, nullptr);
  DescriptionSelection->OccupationRessources[MotsEnsembleCreneaux() - 1] = 1;
  CrochetsPrincipal.FichierOrzCharge(false);
  GeometrieParDefaut();
  InitialiserDescriptionCours(SemainesPeriode, DescriptionSelection);
}

}  // namespace
}  // namespace velcor::shell
