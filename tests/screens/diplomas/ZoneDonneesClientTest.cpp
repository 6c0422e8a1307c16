// The data area in the assembled client, against the test peer on 127.0.0.1: the program's forms
// and hooks installed as the program installs them, the user identified and the base loaded; then
// the data window shows in the main window with its page tabs, the diplomas page lists the base's
// classes in list mode beside its mode buttons, the courses page shows its five buttons, and a
// change applied here marks the base modified in the window's title.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <cstring>

#include "columns/ColonnesListeEnseignants.h"
#include "controls/EcranLicence.h"
#include "courses/Extraction.h"
#include "controls/VclDialogue.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/MessagesDonnees.h"
#include "data/tables/CompositionGroupe.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "network/users/NetUser.h"
#include "platform/core/TexteQt.h"
#include "screens/admin/BrancherClient.h"
#include "screens/admin/EcranClientNouveau.h"
#include "screens/courses/BrancherAffichageCours.h"
#include "screens/courses/EcrAffDonneeCours.h"
#include "screens/resources/ListeRessources.h"
#include "screens/diplomas/EcrClasse.h"
#include "shell/ApplicationClient.h"
#include "shell/BrancherZoneDonnees.h"
#include "shell/EcrAffDonneeClasse.h"
#include "shell/EcranPrincipal.h"
#include "shell/FicheDonnees.h"
#include "shell/FicheGlobales.h"
#include "shell/ModesAffichage.h"
#include "tests/controls/Capture.h"
#include "tests/session/FixtureModule.h"
#include "tests/screens/admin/FixtureProgrammePair.h"

namespace velcor::ecrans {
namespace {

// The database stream of a base with two civilities, one teacher and three classes (after the
// classes' blank resource, which lists show no row for). Every class but the blank one is related
// to itself; the teacher's relation is left out, so relation and resource numbers differ.
std::string FluxBaseAvecClasses() {
  using essai_module::RessourceStockee;
  std::string ressources(kTailleRessourceStockee, '\xFF');
  ressources += RessourceStockee("Martin", "", 1, kGenreEnseignant) + RessourceStockee("", "", 5, kGenreClasse) +
                RessourceStockee("2nde A", "", 2, kGenreClasse) + RessourceStockee("2nde B", "", 3, kGenreClasse) +
                RessourceStockee("1re S", "", 4, kGenreClasse);
  std::string relations(kTailleRelationStockee, '\xFF');
  for (int32_t place = 3; place <= 5; ++place) relations += essai_module::RelationStockee(place, place);
  return essai_module::FluxBaseEmplacements("Lycee.Smp", {{kEmplacementCivilites, essai_module::BlocCivilites({"M", "Mme"})},
                                                          {kEmplacementRessources, ressources},
                                                          {kEmplacementRelationsRessources, relations}});
}

class ZoneDonneesClientTest : public essai_programme::FixtureProgrammePair {
 protected:
  void SetUp() override {
    Servir({1, 2, 3, 4, 5, 54}, FluxBaseAvecClasses());
    pair.HostTcp = pair_essai::HostPair("serveur-essai.exe", "Serveur", pair.Port(), {5, 0, 6, 1}, 500);
    // The program's installations after the connection forms, in its order.
    shell::InstallerZoneDonnees();
    InstallerAffichageCours();
    InstallerListeDiplomes();
    Demarrer();
    ServeurDirect();
    shell::EcranPrincipal->resize(1024, 768);
    QApplication::processEvents();
  }

  void RetirerApresFin() override {
    RetirerListeDiplomes();
    RetirerAffichageCours();
    shell::RetirerZoneDonnees();
  }

  void IdentifierEtCharger() {
    Identifier();
    shell::EcranPrincipal->resize(1024, 768);
    QApplication::processEvents();
  }
};

TEST_F(ZoneDonneesClientTest, AfterLogInTheDataWindowShowsTheDiplomasAndCoursesPages) {
  IdentifierEtCharger();
  ASSERT_NE(shell::FicheGlobales, nullptr);
  EXPECT_TRUE(shell::FicheGlobales->FichierOrz.Charge());
  ASSERT_NE(shell::FicheDonnees, nullptr);
  QTabWidget* onglets = shell::FicheDonnees->OngletDonnees;
  EXPECT_EQ(shell::ZoneDonnees.OngletCourant, 1);
  EXPECT_TRUE(onglets->isVisible());
  EXPECT_EQ(onglets->parentWidget(), shell::EcranPrincipal->ZoneDonnees);
  // Students and modules are not managed by this base: their pages are hidden.
  EXPECT_FALSE(onglets->isTabVisible(4));
  EXPECT_FALSE(onglets->isTabVisible(1));
  EXPECT_TRUE(onglets->isTabVisible(3));
  EXPECT_EQ(platform::DepuisQString(onglets->tabText(3)), Traduire("SupConstDiplomes2"));
  // The work area follows the main window.
  EXPECT_EQ(shell::Travail.Largeur, shell::EcranPrincipal->centralWidget()->width());
  EXPECT_GT(shell::Travail.Hauteur, 300);

  // The diplomas page, in list mode: the base's classes beside the mode buttons.
  onglets->setCurrentIndex(3);
  ASSERT_NE(shell::FicheAffichageDonneeClasse, nullptr);
  shell::FicheAffichageDonneeClasse->Boutons[1]->click();
  QApplication::processEvents();
  TListeRessources* classes = ListeRessourcesOuverte(kGenreClasse);
  ASSERT_NE(classes, nullptr);
  EXPECT_TRUE(classes->isVisible());
  // The base's three classes in the order of their names (the blank class has no row).
  const int fixes = classes->Liste->FixedRows();
  ASSERT_EQ(classes->Liste->RowCount() - fixes, 3);
  int colonneNom = -1;
  for (int col = 0; col < classes->Liste->NombreColonnes() && colonneNom < 0; ++col)
    if (classes->Liste->NomColonneAffichee(col + 1) == "ColClasseNom") colonneNom = col;
  ASSERT_GE(colonneNom, 0);
  bool tient = true;
  EXPECT_EQ(classes->TexteCompletCellule(colonneNom, fixes, tient), "1re S");
  EXPECT_EQ(classes->TexteCompletCellule(colonneNom, fixes + 2, tient), "2nde B");
  EXPECT_EQ(shell::ZoneDonnees.GenreCourant, shell::kGenreDiplomes);
  EXPECT_TRUE(shell::FicheAffichageDonneeClasse->PanelBoutons->isVisible());
  EXPECT_GT(classes->width(), 600);
  // Selecting a class fills the kind's slot: the row's relation, and as current element the class.
  ASSERT_TRUE(AllerARelationDeRang(kGenreClasse, 2, 2));
  const uint32_t relation = XiNumeroCourant(TableRelationsRessources);
  const uint32_t classe = TableRelationsRessources->Seconde;
  classes->SelectionnerRelations({relation});
  const auto& emplacement = shell::ZoneDonnees.Emplacements[shell::kGenreDiplomes];
  EXPECT_EQ(emplacement.SelectionARestaurer.Nombre, 1);
  EXPECT_EQ(emplacement.SelectionARestaurer.Valeurs[0], relation);
  EXPECT_EQ(emplacement.ElementCourant, classe);
  EXPECT_NE(relation, classe);
  Capturer(*shell::EcranPrincipal, "zone_donnees_diplomes");

  // The courses page: its five buttons; the list mode chosen on the diplomas page carries over.
  onglets->setCurrentIndex(7);
  QApplication::processEvents();
  EXPECT_EQ(ListeRessourcesOuverte(kGenreClasse), nullptr);
  ASSERT_NE(FicheAffichageDonneeCours, nullptr);
  EXPECT_EQ(DonneeCours.ModeCourant, 1);
  EXPECT_TRUE(FicheAffichageDonneeCours->BtnAffDonneeEnListe->isChecked());
  EXPECT_EQ(FicheAffichageDonneeCours->PanelBoutonsDonneeCours->width(), 158);
  EXPECT_TRUE(FicheAffichageDonneeCours->PanelBoutonsDonneeCours->isVisible());
  Capturer(*shell::EcranPrincipal, "zone_donnees_cours");

  // Back on the diplomas page, the courses' mode (the list) is kept.
  onglets->setCurrentIndex(3);
  EXPECT_EQ(shell::DonneeClasse.ModeCourant, 1);
  // An extraction brings the courses page forward; the teachers' list knows the base is loaded.
  Extraction.MontrerOngletCours();
  EXPECT_EQ(onglets->currentIndex(), 7);
  EXPECT_EQ(shell::ZoneDonnees.GenreCourant, shell::kGenreCours);
  EXPECT_TRUE(colonnes::ServicesEnseignantsListe.BaseChargee());

  // The server closes the connection: the base is closed, the data area with it, remembering its
  // tab and page for the next load.
  pair.Fermer(*pair.Derniere());
  ASSERT_TRUE(Tourner([&] { return Etat() == 1; })) << Etat();
  EXPECT_FALSE(shell::FicheGlobales->FichierOrz.Charge());
  EXPECT_EQ(shell::ZoneDonnees.OngletCourant, 0);
  EXPECT_FALSE(onglets->isVisible());
  EXPECT_EQ(shell::ZoneDonnees.OngletMemorise, 1);
  EXPECT_EQ(shell::ZoneDonnees.ElementMemorise, 7);
  EXPECT_FALSE(DonneeCours.Affiche);
}

TEST_F(ZoneDonneesClientTest, AChangeAppliedHereMarksTheBaseModifiedInTheTitle) {
  IdentifierEtCharger();
  const std::string avant = platform::DepuisQString(shell::EcranPrincipal->windowTitle());
  EXPECT_NE(avant.find("[Lycee"), std::string::npos) << avant;
  EXPECT_EQ(avant.find(Traduire("EcranSupModifie")), std::string::npos);
  // Outside exclusive use a change goes to the server: nothing is marked here.
  ::MarquerBaseModifiee();
  EXPECT_FALSE(shell::FicheGlobales->BaseAEnregistrer());
  // In exclusive use (the data channel says no client is outside it) the change is applied here.
  auto canal = Liaison.EstHorsModeExclusif;
  Liaison.EstHorsModeExclusif = [] { return 0; };
  ::MarquerBaseModifiee();
  Liaison.EstHorsModeExclusif = canal;
  EXPECT_TRUE(shell::FicheGlobales->BaseAEnregistrer());
  const std::string apres = platform::DepuisQString(shell::EcranPrincipal->windowTitle());
  EXPECT_NE(apres.find(Traduire("EcranSupModifie")), std::string::npos) << apres;
}

}  // namespace
}  // namespace velcor::ecrans
