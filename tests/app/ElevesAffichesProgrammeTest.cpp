// The students mode of the groupings and diplomas pages in the program as main wires it: the
// groupings page shows its students button with the management by students, and its mode lists the
// students of the selected group's components; the diplomas page has the same mode.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <vector>

#include "courses/PeriodeTravail.h"
#include "data/base/CommandesParametresBase.h"
#include "data/tables/Eleves.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/EnsembleCardinaux.h"
#include "grid/DescriptionCours.h"
#include "grid/FicheZoom.h"
#include "platform/core/TexteQt.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "screens/resources/EditionListes.h"
#include "screens/resources/ListeRessources.h"
#include "screens/students/students/EcrAffDonneeGroupe.h"
#include "screens/students/students/EcrAffEleves.h"
#include "screens/students/students/EcrLstSelectionEleves.h"
#include "shell/EcrAffDonneeClasse.h"
#include "shell/ModesAffichage.h"
#include "tests/app/BaseProgramme.h"
#include "tests/controls/Capture.h"

namespace velcor::ecrans {
namespace {

class ElevesAffichesProgramme : public essai::BaseProgramme {
 protected:
  void SetUp() override {
    BaseProgramme::SetUp();
    gestion_ = Reglages.GestionParEleves;
    genreListe_ = shell::ZoneDonnees.GenreRessourceListe;
    travail_ = shell::Travail;
    Reglages.GestionParEleves = 1;
    page_ = new QWidget;
    page_->resize(1000, 600);
  }
  void TearDown() override {
    FermerDonneeGroupe();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete page_;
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
  // The row of a relation: it and its resource shown in the lists.
  static bool TrouverRelation(uint32_t premiere, uint32_t seconde) {
    for (bool ok = XiPremier(TableRelationsRessources, 0); ok; ok = XiSuivant(TableRelationsRessources, 0))
      if (TableRelationsRessources->Premiere == premiere && TableRelationsRessources->Seconde == seconde) return true;
    return false;
  }
  static void Ligne(uint32_t premiere, uint32_t seconde) {
    if (!TrouverRelation(premiere, seconde)) ASSERT_TRUE(CreerRelationRessources(premiere, seconde));
    ASSERT_TRUE(TrouverRelation(premiere, seconde));
    TableRelationsRessources->Extraite = 1;
    TableRelationsRessources->Visible = 1;
    ASSERT_TRUE(XiModifier(TableRelationsRessources));
  }
  QWidget* page_ = nullptr;
  uint8_t gestion_ = 0;
  uint8_t genreListe_ = 0;
  shell::ZoneTravail travail_;
};

TEST_F(ElevesAffichesProgramme, TheGroupingsPageListsTheStudentsOfTheSelectedGroup) {
  ASSERT_TRUE(static_cast<bool>(shell::VuesDiplomes[14 - 2])) << "mode 14 of the diplomas";
  ASSERT_TRUE(static_cast<bool>(VueElevesDeGroupe)) << "mode 6 of the groupings";
  const uint32_t classe = Ressource(kGenreClasse, "6A", 300);
  const uint32_t groupe = Ressource(kGenreGroupe, "Tous", 301);
  for (uint32_t r : {classe, groupe}) Ligne(r, r);
  Ligne(groupe, classe);
  for (const char* nom : {"ALAIN", "BRUNO"}) {
    ASSERT_TRUE(CreerEleve(nom, "x", 0));
    ASSERT_TRUE(AjouterEleveARessource(classe, XiNumeroCourant(TableEleves)));
  }
  ASSERT_TRUE(ChercherRelationPropre(groupe));
  EnsembleCardinaux& s = shell::ZoneDonnees.Emplacements[shell::kGenreRegroupements].ElementsMemorises;
  EnsembleVider(s);
  EnsembleAjouter(XiNumeroCourant(TableRelationsRessources), s);

  InitialiserModesGroupe();
  DonneeGroupe.ModeMemorise = 6;
  ASSERT_TRUE(ModeGroupeDisponible(6)) << "with the management by students";
  const shell::HotePageDonnees hote = shell::CrochetsZone.Hotes[5]();
  ASSERT_TRUE(static_cast<bool>(hote.Ouvrir));
  // The page's list takes its selection from the data area: the group's row stays selected.
  hote.Ouvrir(page_);
  ASSERT_EQ(DonneeGroupe.ModeCourant, 6);
  ASSERT_NE(FicheAffEleves, nullptr);
  EXPECT_EQ(FicheAffEleves->Contenu().Ressource, groupe);
  EXPECT_EQ(FicheAffEleves->ListeEleve->RowCount() - FicheAffEleves->ListeEleve->FixedRows(), 2);
  EXPECT_FALSE(FicheAffEleves->ListeEleve->OrzOptions() & controls::AvecSuppression)
      << "students leave a class or part, not a group";
}

TEST_F(ElevesAffichesProgramme, TheGroupListShowsItsComponentsAndMakesGroupsFromTheirName) {
  const uint32_t classe = Ressource(kGenreClasse, "6A", 300);
  const uint32_t groupe = Ressource(kGenreGroupe, "Tous", 301);
  const uint32_t vide = Ressource(kGenreGroupe, "Vide", 302);
  for (uint32_t r : {classe, groupe, vide}) Ligne(r, r);
  Ligne(groupe, classe);
  shell::ZoneDonnees.DrapeauxListes[kGenreGroupe] = false;
  page_->show();
  shell::Travail.LargeurPanelListe = 500;
  shell::Travail.HauteurPanelListe = 300;
  shell::ChangerGenreDonnees(shell::kGenreRegroupements, page_, shell::CreateurListe(shell::kGenreRegroupements));
  TListeRessources* liste = ListeRessourcesOuverte(kGenreGroupe);
  ASSERT_NE(liste, nullptr) << "the program gives the groupings page its list";
  liste->Dimensionner();
  const auto lignes = [&] { return liste->Liste->RowCount() - liste->Liste->FixedRows(); };
  EXPECT_EQ(lignes(), 2);
  EXPECT_EQ(liste->Liste->FixedRows(), 2) << "with its creation row";
  ASSERT_NE(liste->BoutonDeployerComposantes, nullptr);
  liste->BoutonDeployerComposantes->click();
  EXPECT_EQ(lignes(), 3) << "6A under Tous";
  QApplication::processEvents();
  Capturer(*page_, "liste_groupes_composantes");
  // The component row's entered headcount cannot be edited.
  int ligneComposante = 0;
  for (int l = 1; l <= lignes(); ++l)
    if (AllerARelationDeRang(kGenreGroupe, 2, l) && TableRelationsRessources->GenrePremiere != TableRelationsRessources->GenreSeconde)
      ligneComposante = l;
  ASSERT_GT(ligneComposante, 0);
  const ResultatEdition r = liste->ActiverCellule(&EditerEffectifRessource, liste->Liste->Liste, 0,
                                                  ligneComposante + liste->Liste->FixedRows() - 1);
  EXPECT_FALSE(r.Continuer);
  EXPECT_FALSE(r.Change);
  liste->BoutonDeployerComposantes->click();
  EXPECT_EQ(lignes(), 2);

  // A group is made from its name and selected; the same name again is refused with a message.
  texte_court::Ecrire(CopieDeTravail(kGenreGroupe).Nom, kLongueurNom, "Sciences");
  EXPECT_TRUE(liste->TerminerCreation());
  EXPECT_EQ(lignes(), 3);
  const std::vector<uint32_t> choisies = liste->RelationsSelectionnees();
  ASSERT_EQ(choisies.size(), 1u);
  ASSERT_TRUE(XiAllerA(TableRelationsRessources, choisies[0]));
  EXPECT_EQ(texte_court::Lire(TableRelationsRessources->NomSeconde, kLongueurNom), "Sciences");
  messages.clear();
  texte_court::Ecrire(CopieDeTravail(kGenreGroupe).Nom, kLongueurNom, "Sciences");
  liste->TerminerCreation();
  EXPECT_EQ(lignes(), 3);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find(TraduireCle("EcrGroupeRessourceExistante")), std::string::npos);
  shell::QuitterGenreDonnees();
}

TEST_F(ElevesAffichesProgramme, TheGroupListOffersItsStudentsOnlyWithTheGridShownAndTheManagementOn) {
  GrilleCinqJoursDixCreneaux();
  InitialiserDescriptionCours(SemainesPeriode, DescriptionSelection);
  const uint32_t classe = Ressource(kGenreClasse, "6A", 300);
  const uint32_t groupe = Ressource(kGenreGroupe, "Tous", 301);
  for (uint32_t r : {classe, groupe}) Ligne(r, r);
  Ligne(groupe, classe);
  std::vector<uint32_t> eleves;
  for (const char* nom : {"BRUNO", "ALAIN", "CLARA"}) {
    ASSERT_TRUE(CreerEleve(nom, "x", 0));
    eleves.push_back(XiNumeroCourant(TableEleves));
    ASSERT_TRUE(AjouterEleveARessource(classe, eleves.back()));
  }
  // CLARA is left out of the lists.
  XiAllerA(TableEleves, eleves[2]);
  TableEleves->Marque = 0;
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

  // Choosing a student makes him the students' current element.
  panneau.ListeElevesSelection->SelectionnerLigne(2);
  panneau.ApresSelectionEleves();
  EXPECT_EQ(shell::ZoneDonnees.Emplacements[shell::kGenreEleves].ElementCourant, eleves[0]);

  // Without the management by students the button and the panel go; the wish stays.
  Reglages.GestionParEleves = 0;
  liste->Rafraichir(true);
  EXPECT_TRUE(liste->BtnAfficherMasquerEleves->isHidden());
  EXPECT_TRUE(liste->PanelListeEleve->isHidden());
  Reglages.GestionParEleves = 1;
  liste->Rafraichir(true);
  EXPECT_FALSE(liste->PanelListeEleve->isHidden()) << "the panel comes back with both conditions";
  MasquerGrilleZoom();
  shell::QuitterGenreDonnees();
  PanneauElevesVoulu = {};
  EnsembleVider(shell::ZoneDonnees.Emplacements[shell::kGenreEleves].ElementsMemorises);
  shell::ZoneDonnees.Emplacements[shell::kGenreEleves].ElementCourant = 0;
}

}  // namespace
}  // namespace velcor::ecrans
