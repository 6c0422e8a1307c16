// The students mode of the groupings and diplomas pages in the program as main wires it: the
// groupings page shows its students button with the management by students, and its mode lists the
// students of the selected group's components; the diplomas page has the same mode.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWidget>
#include <vector>

#include "courses/PeriodeTravail.h"
#include "data/base/CommandesParametresBase.h"
#include "data/tables/Eleves.h"
#include "data/tables/Familles.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/EnsembleCardinaux.h"
#include "grid/DescriptionCours.h"
#include "grid/FicheZoom.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "screens/resources/EditionListes.h"
#include "screens/resources/EcrProprio.h"
#include "screens/resources/ListeRessources.h"
#include "screens/resources/TrisListes.h"
#include "screens/students/EcrAffDonneeGroupe.h"
#include "screens/students/EcrAffEleves.h"
#include "screens/students/EcrLstSelectionEleves.h"
#include "shell/EcrAffDonneeClasse.h"
#include "shell/FicheGlobales.h"
#include "shell/ModesAffichage.h"
#include "shell/VisibiliteDonnees.h"
#include "tests/app/BaseProgramme.h"
#include "tests/controls/Capture.h"

namespace velcor::ecrans {
namespace {

// Fixture for tests that change program-wide state: the settings, the data area, the working sizes
// and the wanted-panel flag all outlive a test, so what a test alters is saved first or reset in
// the teardown.
class ElevesAffichesProgramme : public essai::BaseProgramme {
 protected:
  // The base setup runs first, then the globals are saved before any of them is changed; saving
  // after the switch to 1 would make the teardown restore the test's own value.
  void SetUp() override {
    BaseProgramme::SetUp();
    gestion_ = Reglages.GestionParEleves;
    genreListe_ = shell::ZoneDonnees.GenreRessourceListe;
    travail_ = shell::Travail;
    Reglages.GestionParEleves = 1;
    page_ = new QWidget;
    page_->resize(1000, 600);
  }
  // Undoes the setup in reverse: the page's content is closed while its parent widget still
  // exists, then the globals are put back, and the base teardown comes last.
  void TearDown() override {
    FermerDonneeGroupe();
    // Objects released with deleteLater wait for the event loop, which a test does not return to;
    // this call destroys them now, before their parent widget is deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete page_;
    // A fresh state drops the remembered mode 6, which would otherwise still be set when the next
    // test opens the page.
    DonneeGroupe = EtatDonneeGroupe{};
    EnsembleVider(shell::ZoneDonnees.Emplacements[shell::kGenreRegroupements].ElementsMemorises);
    shell::ZoneDonnees.GenreCourant = shell::kGenreAucun;
    Reglages.GestionParEleves = gestion_;
    shell::ZoneDonnees.DrapeauxListes[kGenreGroupe] = false;
    shell::ZoneDonnees.GenreRessourceListe = genreListe_;
    shell::Travail = travail_;
    PanneauElevesVoulu = {};
    BaseProgramme::TearDown();
  }
  // Owned by the fixture. Widgets created with it as parent, such as the zoom grid's zone, are
  // deleted along with it.
  QWidget* page_ = nullptr;
  uint8_t gestion_ = 0;
  uint8_t genreListe_ = 0;
  shell::ZoneTravail travail_;
};

// The students are attached to class 6A and the group only has 6A as a component, so the two rows
// expected prove that the page goes through the components.
TEST_F(ElevesAffichesProgramme, TheGroupingsPageListsTheStudentsOfTheSelectedGroup) {
  // The table of views starts at mode 2, so mode 14 is found at index 12.
  ASSERT_TRUE(static_cast<bool>(shell::VuesDiplomes[14 - 2])) << "mode 14 of the diplomas";
  ASSERT_TRUE(static_cast<bool>(VueElevesDeGroupe)) << "mode 6 of the groupings";
  const uint32_t classe = Ressource(kGenreClasse, "6A", 300);
  const uint32_t groupe = Ressource(kGenreGroupe, "Tous", 301);
  // A resource has a row relating it to itself; the next call adds a row with the group first and
  // the class second, which makes 6A a component of Tous.
  for (uint32_t r : {classe, groupe}) LigneListe(r, r);
  LigneListe(groupe, classe);
  for (const char* nom : {"ALAIN", "BRUNO"}) {
    ASSERT_TRUE(CreerEleve(nom, "x", 0));
    // XiNumeroCourant gives the record the table stands on, here the student just created, so it
    // must be read before anything moves the table.
    ASSERT_TRUE(AjouterEleveARessource(classe, XiNumeroCourant(TableEleves)));
  }
  ASSERT_TRUE(ChercherRelationPropre(groupe));
  // The page's selection holds numbers of relation rows, not of resources: what is remembered is
  // the group's own row, while the page is later checked against the resource number.
  const uint32_t ligneGroupe = XiNumeroCourant(TableRelationsRessources);
  EnsembleCardinaux& s = shell::ZoneDonnees.Emplacements[shell::kGenreRegroupements].ElementsMemorises;
  EnsembleVider(s);
  EnsembleAjouter(ligneGroupe, s);

  InitialiserModesGroupe();
  // Set after the modes are initialised and before the page opens, since the opening takes its
  // current mode from this remembered one.
  DonneeGroupe.ModeMemorise = 6;
  ASSERT_TRUE(ModeGroupeDisponible(6)) << "with the management by students";
  const shell::HotePageDonnees hote = shell::CrochetsZone.Hotes[5]();
  ASSERT_TRUE(static_cast<bool>(hote.Ouvrir));
  // The page's list takes its selection from the data area: the group's row stays selected.
  hote.Ouvrir(page_);
  ASSERT_EQ(DonneeGroupe.ModeCourant, 6);
  ASSERT_NE(FicheAffEleves, nullptr);
  EXPECT_EQ(FicheAffEleves->Contenu().Ressource, groupe);
  // RowCount includes the heading rows, so the fixed rows are subtracted to count the students,
  // here ALAIN and BRUNO.
  EXPECT_EQ(FicheAffEleves->ListeEleve->RowCount() - FicheAffEleves->ListeEleve->FixedRows(), 2);
  EXPECT_FALSE(FicheAffEleves->ListeEleve->OrzOptions() & controls::AvecSuppression)
      << "students leave a class or part, not a group";

  // The same with the lists to be sorted again, as a user configuration read leaves them: the list
  // sorts as it is shown, and reselects its own former rows (none yet) meanwhile; the page still
  // shows the group the data area remembers.
  FermerDonneeGroupe();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EnsembleVider(shell::ZoneDonnees.Emplacements[shell::kGenreRegroupements].SelectionARestaurer);
  // The remembered selection is rebuilt from nothing, so that the second opening does not depend
  // on what the first one or its closing left in the set.
  EnsembleVider(s);
  EnsembleAjouter(ligneGroupe, s);
  MarquerTrisRessourcesEnAttente();
  hote.Ouvrir(page_);
  ASSERT_NE(FicheAffEleves, nullptr);
  EXPECT_EQ(FicheAffEleves->Contenu().Ressource, groupe) << "with a sort pending";
  EXPECT_EQ(FicheAffEleves->ListeEleve->RowCount() - FicheAffEleves->ListeEleve->FixedRows(), 2) << "with a sort pending";
}

// Follows one list through unfolding, a refused edit, hints, folding and creation. Each step
// relies on the row count left by the one before: 2, 3, 2, then 3.
TEST_F(ElevesAffichesProgramme, TheGroupListShowsItsComponentsAndMakesGroupsFromTheirName) {
  const uint32_t classe = Ressource(kGenreClasse, "6A", 300);
  const uint32_t groupe = Ressource(kGenreGroupe, "Tous", 301);
  const uint32_t vide = Ressource(kGenreGroupe, "Vide", 302);
  for (uint32_t r : {classe, groupe, vide}) LigneListe(r, r);
  LigneListe(groupe, classe);
  // Starts with the components folded. The unfold button changes what the list shows, which is why
  // the teardown resets this flag too.
  shell::ZoneDonnees.DrapeauxListes[kGenreGroupe] = false;
  page_->show();
  shell::Travail.LargeurPanelListe = 500;
  shell::Travail.HauteurPanelListe = 300;
  shell::ChangerGenreDonnees(shell::kGenreRegroupements, page_, shell::CreateurListe(shell::kGenreRegroupements));
  TListeRessources* liste = ListeRessourcesOuverte(kGenreGroupe);
  ASSERT_NE(liste, nullptr) << "the program gives the groupings page its list";
  liste->Dimensionner();
  // Reads the counts again at each call, so the same lambda follows the list as rows come and go.
  const auto lignes = [&] { return liste->Liste->RowCount() - liste->Liste->FixedRows(); };
  // Tous and Vide; the class 6A has its own row in the table but is not a group.
  EXPECT_EQ(lignes(), 2);
  EXPECT_EQ(liste->Liste->FixedRows(), 2) << "with its creation row";
  ASSERT_NE(liste->BoutonDeployerComposantes, nullptr);
  const std::string titre = TraduireCle("SupConstRegroupements1");
  // The counter is about groups, not rows: it stays at 2/2 when the unfolded list has three rows.
  EXPECT_EQ(liste->LabelTitre->text(), platform::VersQString(titre + " : 2/2"));
  EXPECT_EQ(liste->Liste->Liste->InfoColonne(liste->Liste->NumeroColonne("ColGroupeOcc")), TraduireCle("EcrGroupeHintOcc"));
  liste->BoutonDeployerComposantes->click();
  EXPECT_EQ(lignes(), 3) << "6A under Tous";
  EXPECT_EQ(liste->LabelTitre->text(), platform::VersQString(titre + "... : 2/2")) << "the components show too";
  QApplication::processEvents();
  Capturer(*page_, "liste_groupes_composantes");
  // The component row's entered headcount cannot be edited.
  int ligneComposante = 0;
  // Moves the table to the relation at each rank and compares its two kinds. A group's own row has
  // the same kind twice; the row of 6A under Tous pairs a group with a class. Ranks start at 1, so
  // 0 means none was found.
  for (int l = 1; l <= lignes(); ++l)
    if (AllerARelationDeRang(kGenreGroupe, 2, l) && TableRelationsRessources->GenrePremiere != TableRelationsRessources->GenreSeconde)
      ligneComposante = l;
  ASSERT_GT(ligneComposante, 0);
  // Grid rows count from 0 and include the fixed rows, while ranks count from 1: with 2 fixed
  // rows, rank 2 is grid row 3.
  const ResultatEdition r = liste->ActiverCellule(&EditerEffectifRessource, liste->Liste->Liste, 0,
                                                  ligneComposante + liste->Liste->FixedRows() - 1);
  EXPECT_FALSE(r.Continuer);
  EXPECT_FALSE(r.Change);
  // A cut cell gives its whole text as the hint: the component's label, not the entered headcount
  // it does not show.
  const auto colonne = [&](const char* id) {
    // Looks the column up among those displayed, whose names are numbered from 1, and returns its
    // index from 0 for the cell calls, or -1 when it is not displayed.
    for (int col = 0; col < liste->Liste->NombreColonnes(); ++col)
      if (liste->Liste->NomColonneAffichee(col + 1) == id) return col;
    return -1;
  };
  const int nom = colonne("ColGroupeNom"), saisi = colonne("ColGroupeEffSaisi");
  ASSERT_GE(nom, 0);
  const int rangee = ligneComposante + liste->Liste->FixedRows() - 1;
  bool tient = true;
  // Too narrow for the component's label, so the text is still returned whole while the last
  // argument reports that it does not fit.
  liste->Liste->FixerLargeurColonne(liste->Liste->NumeroColonne("ColGroupeNom"), 24);
  EXPECT_EQ(liste->TexteCompletCellule(nom, rangee, tient), "6A");
  EXPECT_FALSE(tient) << "further in, the label is cut";
  const QRect cellule = [&] {
    const platform::TRect c = liste->Liste->Liste->RectangleCellule(nom, rangee);
    // QRect takes a width and a height, whereas the cell rectangle gives its right and bottom
    // edges.
    return QRect(c.Left, c.Top, c.Right - c.Left, c.Bottom - c.Top);
  }();
  // A move with no button pressed, given in both viewport and screen coordinates, stands for the
  // mouse resting over the cut cell.
  QMouseEvent survol(QEvent::MouseMove, cellule.center(), liste->Liste->Liste->viewport()->mapToGlobal(cellule.center()),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(liste->Liste->Liste->viewport(), &survol);
  EXPECT_EQ(QToolTip::text(), QStringLiteral("6A"));
  liste->Liste->FixerLargeurColonne(liste->Liste->NumeroColonne("ColGroupeNom"), 200);
  liste->TexteCompletCellule(nom, rangee, tient);
  EXPECT_TRUE(tient);
  // The index is -1 when the entered headcount column is not displayed, and there is then no cell
  // to ask about.
  if (saisi >= 0) EXPECT_EQ(liste->TexteCompletCellule(saisi, rangee, tient), "");
  QToolTip::hideText();
  liste->BoutonDeployerComposantes->click();
  EXPECT_EQ(lignes(), 2);

  // A group is made from its name and selected; the same name again is refused with a message.
  texte_court::Ecrire(CopieDeTravail(kGenreGroupe).Nom, kLongueurNom, "Sciences");
  // Takes the name from the working copy filled just above, and leaves the new group as the only
  // selected row.
  EXPECT_TRUE(liste->TerminerCreation());
  EXPECT_EQ(lignes(), 3);
  const std::vector<uint32_t> choisies = liste->RelationsSelectionnees();
  ASSERT_EQ(choisies.size(), 1u);
  // The selection gives a relation number, so the table is moved there before the name is read
  // from the second resource of that row.
  ASSERT_TRUE(XiAllerA(TableRelationsRessources, choisies[0]));
  EXPECT_EQ(texte_court::Lire(ChainePartagee(TableRelationsRessources->NomSeconde), kLongueurNom), "Sciences");
  // Emptied so that the single message counted below can only come from the second creation.
  messages.clear();
  texte_court::Ecrire(CopieDeTravail(kGenreGroupe).Nom, kLongueurNom, "Sciences");
  liste->TerminerCreation();
  EXPECT_EQ(lignes(), 3);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find(TraduireCle("EcrGroupeRessourceExistante")), std::string::npos);
  shell::QuitterGenreDonnees();
}

// The button needs two conditions, a zoom grid on show and the management by students. The test
// starts without the grid, adds it, then takes the management away and gives it back.
TEST_F(ElevesAffichesProgramme, TheGroupListOffersItsStudentsOnlyWithTheGridShownAndTheManagementOn) {
  GrilleCinqJoursDixCreneaux();
  InitialiserDescriptionCours(SemainesPeriode, DescriptionSelection);
  const uint32_t classe = Ressource(kGenreClasse, "6A", 300);
  const uint32_t groupe = Ressource(kGenreGroupe, "Tous", 301);
  for (uint32_t r : {classe, groupe}) LigneListe(r, r);
  LigneListe(groupe, classe);
  std::vector<uint32_t> eleves;
  // Created out of alphabetical order, so that a list sorted by name differs from one in creation
  // order: ALAIN is eleves[1] but must come first.
  for (const char* nom : {"BRUNO", "ALAIN", "CLARA"}) {
    ASSERT_TRUE(CreerEleve(nom, "x", 0));
    eleves.push_back(XiNumeroCourant(TableEleves));
    ASSERT_TRUE(AjouterEleveARessource(classe, eleves.back()));
  }
  // CLARA is left out of the lists.
  XiAllerA(TableEleves, eleves[2]);
  TableEleves->Marque = 0;
  // The mark is changed in the current record's buffer; this writes it to the table.
  ASSERT_TRUE(XiModifier(TableEleves));
  ASSERT_TRUE(ChercherRelationPropre(groupe));
  EnsembleCardinaux& s = shell::ZoneDonnees.Emplacements[shell::kGenreRegroupements].ElementsMemorises;
  EnsembleVider(s);
  EnsembleAjouter(XiNumeroCourant(TableRelationsRessources), s);

  page_->show();
  shell::Travail.LargeurPanelListe = 420;
  shell::Travail.HauteurPanelListe = 560;
  shell::ChangerGenreDonnees(shell::kGenreRegroupements, page_, shell::CreateurListe(shell::kGenreRegroupements));
  TListeRessources* liste = ListeRessourcesOuverte(kGenreGroupe);
  ASSERT_NE(liste, nullptr);
  liste->Dimensionner();
  ASSERT_NE(liste->BtnAfficherMasquerEleves, nullptr);
  EXPECT_TRUE(liste->BtnAfficherMasquerEleves->isHidden()) << "no timetable shown";

  QWidget* zone = new QWidget(page_);
  zone->setGeometry(430, 0, 560, 560);
  AfficherGrilleZoom(zone);
  ASSERT_TRUE(GrilleZoomAffichee());
  // The button's visibility is worked out again on a refresh, now that the grid is displayed.
  liste->Rafraichir(true);
  EXPECT_FALSE(liste->BtnAfficherMasquerEleves->isHidden());
  EXPECT_EQ(liste->BtnAfficherMasquerEleves->text(), platform::VersQString(TraduireCle("EcrClasseAfficherEleves")));
  EXPECT_EQ(FicheListeElevesSelection, nullptr) << "not wanted yet";
  liste->BtnAfficherMasquerEleves->click();
  ASSERT_NE(FicheListeElevesSelection, nullptr);
  TFicheListeElevesSelection& panneau = *FicheListeElevesSelection;
  EXPECT_EQ(liste->BtnAfficherMasquerEleves->text(), platform::VersQString(TraduireCle("EcrClasseMasquerEleves")));
  ASSERT_EQ(panneau.Lignes.Nombre(), 2) << "the marked students of the group's class";
  EXPECT_EQ(panneau.Lignes.EleveDeLigne(1), eleves[1]) << "by name";
  QApplication::processEvents();
  Capturer(*page_, "liste_groupes_eleves");
  EXPECT_EQ(panneau.TitreListeElevesSelection->palette().color(QPalette::Window),
            liste->TitreListe->palette().color(QPalette::Window))
      << "the panel's title in the page's colour, as the list's";

  // Choosing a student makes him the students' current element.
  panneau.ListeElevesSelection->SelectionnerLigne(2);
  // Called directly after the row is selected by code, to play the part of the user's choice. Row
  // 2 is BRUNO, created first, hence eleves[0].
  panneau.ApresSelectionEleves();
  EXPECT_EQ(shell::ZoneDonnees.Emplacements[shell::kGenreEleves].ElementCourant, eleves[0]);

  // The cells are the student list's: the eye toggles the user's view of the student, the owner
  // cell opens the owner window, the family title the students' family menu without a new family.
  shell::CompleterVisibilites(shell::ElementsVisibles::Eleves);
  controls::TOrzSortedStringList* l = panneau.ListeElevesSelection;
  // Shown and brought first, inside the narrow panel.
  for (const char* id : {"ColEleveFamille", "ColEleveProprietaire", "ColEleveVisible"}) {
    l->AfficherColonne(id, true);
    // Each column is moved to the front in turn, so they end in reverse order: visible, owner,
    // family.
    l->DeplacerColonne(id, 1);
  }
  // Turns a column's name into the middle of its cell, from its present display position, which
  // counts from 1. Row 0 is the title row and row 1 the first student.
  const auto centre = [&](const char* id, int row) {
    const int col = l->Liste->PositionAffichage(l->NumeroColonne(id)) - 1;
    const platform::TRect r = l->Liste->RectangleCellule(col, row);
    return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  };
  // EleveCourantVisible answers for the student the table stands on, so the table is placed on
  // ALAIN again before each reading; the double click may have moved it.
  ASSERT_TRUE(XiAllerA(TableEleves, eleves[1]));
  const uint8_t vu = shell::EleveCourantVisible();
  QTest::mouseDClick(l->Liste->viewport(), Qt::LeftButton, {}, centre("ColEleveVisible", 1));
  ASSERT_TRUE(XiAllerA(TableEleves, eleves[1]));
  EXPECT_NE(shell::EleveCourantVisible(), vu) << "ALAIN, first by name";
  QApplication::processEvents();
  Capturer(*page_, "liste_groupes_eleves_oeil");
  bool proprietaire = false;
  // Armed before the double click, because a modal window runs its own event loop and holds the
  // click until it closes. The timer fires inside that loop, notes the window's type and closes
  // it; without it the test would wait for ever.
  QTimer::singleShot(0, [&] {
    QWidget* modale = QApplication::activeModalWidget();
    proprietaire = dynamic_cast<TFicheProprio*>(modale) != nullptr;
    if (modale != nullptr) modale->close();
  });
  QTest::mouseDClick(l->Liste->viewport(), Qt::LeftButton, {}, centre("ColEleveProprietaire", 1));
  EXPECT_TRUE(proprietaire);
  ASSERT_NE(shell::FicheGlobales, nullptr);
  ASSERT_EQ(reseau::ModeAccesCourant, reseau::ModeModification) << "where the menu could offer a new family";
  // The same call on the name column's title must open nothing, which shows that the menu belongs
  // to the family column.
  EXPECT_FALSE(panneau.OuvrirMenuFamilles(centre("ColEleveNom", 0)));
  EXPECT_TRUE(panneau.OuvrirMenuFamilles(centre("ColEleveFamille", 0)));
  EXPECT_EQ(shell::FicheGlobales->GenreMenuFamilles, kFamilleEleves);
  // An action whose data is 0 is the one for a new family, so its absence is checked over the
  // whole menu.
  for (QAction* a : shell::FicheGlobales->PopUpListe->actions()) EXPECT_NE(a->data().toInt(), 0) << "no new family";
  shell::FicheGlobales->PopUpListe->hide();

  // Without the management by students the button and the panel go; the wish stays.
  Reglages.GestionParEleves = 0;
  liste->Rafraichir(true);
  EXPECT_TRUE(liste->BtnAfficherMasquerEleves->isHidden());
  EXPECT_TRUE(liste->PanelListeEleve->isHidden());
  Reglages.GestionParEleves = 1;
  // No click is made here: the panel returns because the wish recorded by the earlier click is
  // still held.
  liste->Rafraichir(true);
  EXPECT_FALSE(liste->PanelListeEleve->isHidden()) << "the panel comes back with both conditions";
  MasquerGrilleZoom();
  shell::QuitterGenreDonnees();
  // The wish outlasts the panel, so it is cleared for the next test.
  PanneauElevesVoulu = {};
  // The shared teardown empties the groupings' selection but not the students', which this test
  // filled by choosing BRUNO.
  EnsembleVider(shell::ZoneDonnees.Emplacements[shell::kGenreEleves].ElementsMemorises);
  shell::ZoneDonnees.Emplacements[shell::kGenreEleves].ElementCourant = 0;
}

}  // namespace
}  // namespace velcor::ecrans
