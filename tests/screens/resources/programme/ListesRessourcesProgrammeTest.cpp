// The resource lists in the assembled client, against the test peer on 127.0.0.1: the program's
// forms and hooks installed as the program installs them, the user identified and the base loaded;
// then the teachers and rooms pages show their lists through the frame (catalogue columns, rows in
// the order of the sort, the title's counts), the sort cursor reorders the rows, a typed name
// selects its row and the selection fills the kind's slot.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <QTabWidget>

#include "columns/CatalogueColonnes.h"
#include "columns/FormatColonne.h"
#include "columns/TablesColonnes.h"
#include <QFontMetrics>
#include "courses/ExtractionRessources.h"
#include "data/base/Emplacements.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TexteCourt.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "screens/courses/BrancherAffichageCours.h"
#include "screens/resources/BrancherListesRessources.h"
#include "screens/resources/EcrAffDonneeSalle.h"
#include "screens/resources/EditionListes.h"
#include "data/tables/Sites.h"
#include "shell/BrancherZoneDonnees.h"
#include "screens/resources/ListeRessources.h"
#include "screens/resources/TrisListes.h"
#include "shell/FicheDonnees.h"
#include "shell/ModesAffichage.h"
#include "tests/controls/Capture.h"
#include "tests/session/FixtureModule.h"
#include "tests/screens/admin/FixtureProgrammePair.h"

namespace velcor::ecrans {
namespace {

// Three teachers and three rooms (a room group "Labo" of two rooms holding "B1"), each resource
// related to itself.
std::string FluxBaseRessources() {
  using essai_module::RelationStockee;
  using essai_module::RessourceStockee;
  std::string ressources(kTailleRessourceStockee, '\xFF');
  ressources += RessourceStockee("Martin", "", 1, kGenreEnseignant) + RessourceStockee("Albert", "ZA", 2, kGenreEnseignant) +
                RessourceStockee("Dupont", "AD", 3, kGenreEnseignant) + RessourceStockee("Labo", "L", 4, kGenreSalle, 2, 40) +
                RessourceStockee("B1", "B", 5, kGenreSalle, 1, 20) + RessourceStockee("Amphi", "A", 6, kGenreSalle, 1, 200);
  std::string relations(kTailleRelationStockee, '\xFF');
  for (int32_t r = 1; r <= 6; ++r) relations += RelationStockee(r, r);
  relations += RelationStockee(4, 5);
  return essai_module::FluxBaseEmplacements("Lycee.Smp", {{kEmplacementCivilites, essai_module::BlocCivilites({"M"})},
                                                          {kEmplacementRessources, ressources},
                                                          {kEmplacementRelationsRessources, relations}});
}

class ListesRessourcesProgrammeTest : public essai_programme::FixtureProgrammePair {
 protected:
  void SetUp() override {
    Servir({1, 2, 3, 4, 5, 54}, FluxBaseRessources());
    pair.HostTcp = pair_essai::HostPair("serveur-essai.exe", "Serveur", pair.Port(), {5, 0, 6, 1}, 500);
    // The program's installations after the connection forms, in its order.
    shell::InstallerZoneDonnees();
    InstallerAffichageCours();
    InstallerListesRessources();
    Demarrer();
    ServeurDirect();
    shell::EcranPrincipal->resize(1024, 768);
    QApplication::processEvents();
  }

  void RetirerApresFin() override {
    RetirerListesRessources();
    RetirerAffichageCours();
    shell::RetirerZoneDonnees();
  }

  // The names the list shows, row by row, from its cells' resources.
  static std::vector<std::string> Lignes(const TListeRessources& liste) {
    std::vector<std::string> noms;
    for (int32_t ligne = 1; ligne <= liste.Liste->RowCount() - liste.Liste->FixedRows(); ++ligne)
      if (AllerARelationDeRang(liste.GenreRessource(), 2, ligne))
        noms.push_back(texte_court::Lire(ChainePartagee(TableRelationsRessources->NomSeconde), kLongueurNom));
    return noms;
  }

  TListeRessources* OuvrirPage(int page, int32_t genre) {
    QTabWidget* onglets = shell::FicheDonnees->OngletDonnees;
    onglets->setCurrentIndex(page);
    QApplication::processEvents();
    return ListeRessourcesOuverte(genre);
  }
};

TEST_F(ListesRessourcesProgrammeTest, TheTeachersAndRoomsPagesShowTheirListsSortedByTheirCriteria) {
  Identifier();
  ASSERT_NE(shell::FicheDonnees, nullptr);
  // The rows of a list are the relations in the extraction: a loaded base has each resource's own
  // relation in it, so every list shows its resources without any extraction run.
  MarquerTrisRessourcesEnAttente();
  QTabWidget* onglets = shell::FicheDonnees->OngletDonnees;
  ASSERT_TRUE(onglets->isTabVisible(2));

  // The teachers' page: the list with the catalogue's name column, rows by name.
  TListeRessources* enseignants = OuvrirPage(2, kGenreEnseignant);
  ASSERT_NE(enseignants, nullptr);
  EXPECT_TRUE(enseignants->isVisible());
  EXPECT_EQ(shell::ZoneDonnees.GenreCourant, shell::kGenreEnseignants);
  EXPECT_EQ(GenreListeExtraction, kGenreEnseignant);
  // The catalogue's columns the list draws, in the catalogue's order: the civility, then the code
  // before the name; the period hours with the occupation right the user's group holds; no password
  // column for a user who does not administer the server profile, no apprenticeship-centre column.
  EXPECT_EQ(enseignants->Liste->NomColonneAffichee(1), "ColProfCivilite");
  EXPECT_EQ(enseignants->Liste->NomColonneAffichee(2), "ColProfCode");
  EXPECT_EQ(enseignants->Liste->NomColonneAffichee(3), "ColProfNom");
  EXPECT_GT(enseignants->Liste->NumeroColonne("ColProfT1Periode"), 0);
  EXPECT_LE(enseignants->Liste->NumeroColonne("ColProfMotDePasse"), 0);
  EXPECT_LE(enseignants->Liste->NumeroColonne("ColProfNbMois"), 0);
  EXPECT_EQ(enseignants->Liste->FixedRows(), 1) << "the user's group may not create teachers: no creation row";
  EXPECT_EQ(Lignes(*enseignants), (std::vector<std::string>{"Albert", "Dupont", "Martin"}));
  EXPECT_EQ(enseignants->TexteTitre(), Traduire("SupConstEnseignants1") + " : 3/3");
  EXPECT_EQ(enseignants->Liste->ColonneTriee(1), "ColProfNom");
  Capturer(*shell::EcranPrincipal, "listes_ressources_enseignants");

  // The sort cursor dropped on the code column: teachers with a code first, by code.
  enseignants->Liste->SetColonneTriee(1, "ColProfCode");
  enseignants->Liste->SurTrierColonnes(enseignants->Liste, 1);
  EXPECT_EQ(CritereTriEcran(GenreTri::Enseignants), colonnes::IndiceColonneEnseignant("ColProfCode"));
  EXPECT_EQ(Lignes(*enseignants), (std::vector<std::string>{"Dupont", "Albert", "Martin"}));

  // A typed name selects its row; the selection fills the kind's slot with its relation, the current
  // element with its resource.
  const int ligne = enseignants->Liste->SurParseur(enseignants->Liste, "Mar");
  EXPECT_EQ(ligne, 3);
  enseignants->SelectionnerRelations({});
  ASSERT_TRUE(AllerARelationDeRang(kGenreEnseignant, 2, 3));
  enseignants->SelectionnerRelations({XiNumeroCourant(TableRelationsRessources)});
  const auto& e = shell::ZoneDonnees.Emplacements[shell::kGenreEnseignants];
  ASSERT_EQ(e.SelectionARestaurer.Nombre, 1);
  EXPECT_EQ(e.ElementCourant, TableRelationsRessources->Seconde);
  EXPECT_EQ(ExtractionRessources.LignesSelectionnees().size(), 1u);

  // The rooms' page: the room group before its room, the lone room by its own name.
  TListeRessources* salles = OuvrirPage(6, kGenreSalle);
  ASSERT_NE(salles, nullptr);
  EXPECT_EQ(ListeRessourcesOuverte(kGenreEnseignant), nullptr) << "the teachers' list closed with its page";
  EXPECT_EQ(GenreListeExtraction, kGenreSalle);
  EXPECT_EQ(Lignes(*salles), (std::vector<std::string>{"Amphi", "Labo", "B1"}));
  EXPECT_TRUE(RedefinirListeSallesOuCours());
  EXPECT_EQ(salles->Liste->NomColonneAffichee(2), "ColSalleNom") << "the columns defined again";
  Capturer(*shell::EcranPrincipal, "listes_ressources_salles");
  OuvrirPage(2, kGenreEnseignant);
  EXPECT_FALSE(RedefinirListeSallesOuCours()) << "the teachers are neither rooms nor courses";
}

TEST_F(ListesRessourcesProgrammeTest, TheRoomsPageIsTheRoomHostWithItsListAndItsCommandsCheckTheRights) {
  Identifier();
  MarquerTrisRessourcesEnAttente();
  TListeRessources* salles = OuvrirPage(6, kGenreSalle);
  ASSERT_NE(salles, nullptr);
  TFicheAffichageDonneeSalle* hote = FicheAffichageDonneeSalle;
  ASSERT_NE(hote, nullptr);
  // The grid's view is not given here: its button stays hidden and the first showing falls back to the list.
  EXPECT_EQ(DonneeSalle.ModeSalleCourant, 1);
  EXPECT_FALSE(hote->Boutons[1]->isHidden());
  EXPECT_TRUE(hote->Boutons[1]->isChecked());
  // The occupancy (mode 6), the teaching team (mode 8), the free-room search (mode 9) and the group
  // rooms (mode 10) are the resource lists' own views: their buttons show.
  for (int mode = 2; mode < kNombreModesSalle; ++mode)
    EXPECT_EQ(hote->Boutons[static_cast<size_t>(mode)]->isHidden(), mode != 6 && mode < 8) << mode;
  EXPECT_TRUE(hote->PanelBoutonsDonneeSalle->isVisible());
  // Without site management the rooms have no site column; with it, the column comes.
  EXPECT_LE(salles->Liste->NumeroColonne("ColSalleSite"), 0);
  EXPECT_GT(salles->Liste->NumeroColonne("ColSalleNom"), 0);
  ASSERT_TRUE(SitesDeLaBase().FixerGestionSitesActive(1, true));
  EXPECT_TRUE(RedefinirListeSallesOuCours());
  EXPECT_GT(salles->Liste->NumeroColonne("ColSalleSite"), 0);
  // The room columns' titles carry their hints.
  for (const char* id : {"ColSalleSite", "ColSalleEff", "ColSalleNb", "ColSalleNom"})
    EXPECT_EQ(salles->Liste->Liste->InfoColonne(salles->Liste->NumeroColonne(id)), BulleColonneListe(kGenreSalle, id)) << id;
  EXPECT_EQ(salles->Liste->Liste->InfoColonne(salles->Liste->NumeroColonne("ColSalleSite")), Traduire("EcrSalleHintSite"));
  Capturer(*shell::EcranPrincipal, "hote_salles_liste");

  // The room commands of the page, each with its test; the user's group may not modify rooms, so the
  // family command refuses before anything with the rights message.
  ASSERT_TRUE(AllerARelationDeRang(kGenreSalle, 2, 1));
  salles->SelectionnerRelations({XiNumeroCourant(TableRelationsRessources)});
  std::vector<std::string> cles;
  for (const CommandeSelection& c : CommandesSelectionCourantes()) cles.push_back(c.Cle);
  EXPECT_EQ(cles, (std::vector<std::string>{"EcrRessoAffecterUneFamille", "EcrRessoAffecterNombreSalles",
                                            "EcrRessoModifierLeSite", "EcrRessoAffecterUneCapacite"}));
  messages.clear();
  EXPECT_FALSE(AffecterFamilleSelection());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], Traduire("SupRessourceSuppressionImpossibleDroitUtilisateur") + " | " +
                             Traduire("SupRessourceModificationImpossible"));
  // A width or an order the user gives the columns is kept in the catalogue, for the current width slot.
  const int32_t emplacement = std::clamp(shell::Travail.EmplacementColonne, 0, 6);
  // The code's column dragged to 77 pixels on the grid.
  ASSERT_EQ(salles->Liste->NomColonneAffichee(1), "ColSalleCode");
  salles->Liste->Liste->FixerLargeurColonneGrille(0, 77);
  ASSERT_TRUE(colonnes::ChercherColonne(colonnes::GenreListeSalles, "ColSalleCode"));
  EXPECT_EQ(TableCatalogueColonnes->Largeurs[emplacement], 77);
  // The code dragged after the name: the list moves it, then tells its handler.
  salles->Liste->DeplacerColonne("ColSalleCode", 2);
  salles->Liste->OnColumnMoved(salles->Liste, 0, 1);
  EXPECT_EQ(salles->Liste->NomColonneAffichee(2), "ColSalleCode");
  ASSERT_TRUE(colonnes::ChercherColonne(colonnes::GenreListeSalles, "ColSalleCode"));
  const uint32_t positionCode = TableCatalogueColonnes->Position;
  ASSERT_TRUE(colonnes::ChercherColonne(colonnes::GenreListeSalles, "ColSalleNom"));
  EXPECT_LT(TableCatalogueColonnes->Position, positionCode) << "the name now before the code";
  // Defined again from the catalogue, the list keeps them.
  EXPECT_TRUE(RedefinirListeSallesOuCours());
  EXPECT_EQ(salles->Liste->LargeurColonneParNom("ColSalleCode"), 77);
  EXPECT_EQ(salles->Liste->NomColonneAffichee(2), "ColSalleCode");

  // Leaving the page remembers the list; coming back shows it again.
  OuvrirPage(2, kGenreEnseignant);
  EXPECT_EQ(FicheAffichageDonneeSalle->PanelBoutonsDonneeSalle->parent(), FicheAffichageDonneeSalle);
  EXPECT_EQ(DonneeSalle.DernierModeSalle, 1);
  EXPECT_NE(OuvrirPage(6, kGenreSalle), nullptr);
  EXPECT_EQ(DonneeSalle.ModeSalleCourant, 1);
}

TEST_F(ListesRessourcesProgrammeTest, TheRoomModeCodesReadBackFollowTheSignedInUsersRights) {
  Identifier();
  // The user's group may reserve rooms, but neither see the rooms' services nor view reservations.
  ASSERT_EQ(reseau::ModeAccesCourant, reseau::ModeModification);
  ASSERT_TRUE(reseau::DroitReserverSalles());
  ASSERT_FALSE(reseau::DroitServicesSalles());
  ASSERT_FALSE(reseau::DroitVisualiserReservationsSalles());
  const uint8_t dernier = DonneeSalle.DernierModeSalle;
  DonneeSalle.DernierModeSalle = 3;
  for (uint8_t mode : {1, 2, 3, 4, 5, 6, 8}) EXPECT_EQ(ModeSalleDeCode(CodeDeModeSalle(mode)), mode) << int(mode);
  EXPECT_EQ(ModeSalleDeCode(CodeDeModeSalle(7)), 3) << "the services without their right: the last mode";
  EXPECT_EQ(ModeSalleDeCode(CodeDeModeSalle(9)), 9) << "the free-room search with the right to reserve";
  EXPECT_FALSE(ModeSalleDisponible(7));
  reseau::ModeAccesCourant = reseau::ModeConsultation;
  EXPECT_EQ(ModeSalleDeCode(CodeDeModeSalle(9)), 1) << "consulting without viewing reservations: the list";
  EXPECT_FALSE(ModeSalleDisponible(9));
  reseau::ModeAccesCourant = reseau::ModeModification;
  DonneeSalle.DernierModeSalle = dernier;
}

TEST_F(ListesRessourcesProgrammeTest, AColumnTitleIsLongWhenItFitsTheCellExactlyAndShortWhenOnePixelWider) {
  Identifier();
  const QFontMetrics mesure(QApplication::font());
  ASSERT_TRUE(colonnes::ChercherColonne(colonnes::GenreListeEnseignants, "ColProfMHJ"));
  const std::string longue = Traduire("SupConstMax_hor._jour4").substr(0, colonnes::kLongueurTitreLong);
  const std::string courte = Traduire("SupConstMhj3").substr(0, colonnes::kLongueurTitreCourt);
  const int32_t largeur = mesure.horizontalAdvance(platform::VersQString(longue));
  EXPECT_EQ(TitreColonneSelonLargeur(mesure, largeur, colonnes::GenreListeEnseignants, "ColProfMHJ"), longue);
  EXPECT_EQ(TitreColonneSelonLargeur(mesure, largeur - 1, colonnes::GenreListeEnseignants, "ColProfMHJ"), courte);
  EXPECT_EQ(TitreColonneSelonLargeur(mesure, 500, colonnes::GenreListeEnseignants, "ColInconnue"), "");
}

}  // namespace
}  // namespace velcor::ecrans
