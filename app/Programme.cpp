#include "app/Programme.h"

#include <QApplication>


#include "commands/BrancherCommandes.h"
#include "reports/courses/BrancherImpressionsCours.h"
#include "reports/courses/EcrImpCoursDeRessource.h"
#include "reports/legacy/ImpressionContexteAncienne.h"
#include "reports/legacy/ModulesImpressionAncienne.h"
#include "reports/lists/ImpressionContexte.h"
#include "reports/timetable/EcrImpEtatsParticuliers.h"
#include "reports/timetable/ImpressionContexte.h"
#include "commands/CommandesFichier.h"
#include "exchange/marquel/EcrExportManuelMarquel.h"
#include "exchange/marquel/ExportMarquel.h"
#include "commands/CommandesEditer.h"
#include "commands/ModulesCommandes.h"
#include "exchange/export/EcrExport.h"
#include "exchange/import/EcrImport.h"
#include "exchange/export/ModulesExport.h"
#include "exchange/import/ModulesImport.h"

#include "grid/GrilleZoom.h"
#include "grid/GrilleDisponibilites.h"
#include "grid/FicheZoom.h"
#include "grid/Planning.h"
#include "grid/PlanningHebdomadaire.h"
#include "grid/Bloc.h"
#include "grid/GrillesAffichees.h"
#include "grid/MotsCreneaux.h"
#include "screens/courses/DomaineCours.h"
#include "shell/BarreSemaines.h"
#include "shell/EcrStand.h"
#include "shell/EntreesEtatMenus.h"
#include "session/FicheNetClient.h"

#include <QGuiApplication>
#include <QCursor>
#include <QScreen>
#include <QPointer>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "controls/CustomGrille.h"
#include "controls/OrzPanel.h"
#include "controls/Patienc3.h"
#include "controls/SaisieSurPlace.h"
#include "data/tables/RessourcesAMettreAJour.h"

#include "columns/CatalogueColonnes.h"
#include "data/base/ParametresUtilisateur.h"
#include "screens/services/BrancherServices.h"
#include "reports/resources/BrancherImpressionsRessources.h"
#include "reports/resources/ImpressionEnseignantsCFA.h"
#include "reports/resources/EcrImpDiplomeCursus.h"
#include "reports/resources/EcrImpDiplomeLiens.h"
#include "accounting/TableServices.h"
#include "data/tables/Eleves.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "shell/ListeCourante.h"
#include "shell/ModesAffichage.h"

#include "platform/ui/Canevas.h"
#include "publication/EmailEmploi.h"
#include "publication/web/GestionnaireHTML.h"
#include "publication/web/RapportEmploiHTML.h"
#include "publication/FicheEmailEmploi.h"
#include "publication/BrancherMessagerie.h"
#include "reports/grid/ProprietesImpressionGrille.h"
#include "reports/lists/FicheImpCalendrier.h"
#include "reports/lists/ParametresImpression.h"
#include "reports/timetable/FicheImpressionApercuLib.h"
#include "publication/EcrEnvoiMail.h"
#include "publication/EcrEnvoiMessAlerte.h"
#include "publication/settings/EcrPubliNet.h"
#include "screens/admin/BrancherClient.h"
#include "screens/admin/EcranMotDePasse.h"
#include "screens/courses/ActionsSelectionCours.h"
#include "screens/courses/BrancherActionsCours.h"
#include "screens/courses/BrancherAffichageCours.h"
#include "screens/courses/BrancherCours.h"
#include "screens/courses/EcrAffDonneeCours.h"
#include "screens/courses/EcrCreat.h"
#include "screens/courses/ModulesEcransCours.h"
#include "screens/courses/EcrFicheCours.h"
#include "screens/courses/FicheProtection.h"
#include "screens/courses/ListeCours.h"
#include "screens/courses/ListeCoursRegles.h"
#include "screens/courses/OperationsCours.h"
#include "screens/courses/SupAffCours.h"
#include "screens/placement/ServicesFichesPlacement.h"
#include "grid/DescriptionCours.h"
#include "data/base/ParametresBase.h"
#include "kernel/Traduction.h"
#include "screens/placement/BrancherPlacement.h"
#include "screens/diplomas/EcrAffParties.h"
#include "screens/diplomas/EcrAffLiens.h"
#include "screens/diplomas/EcrClasse.h"
#include "screens/diplomas/FichePartieElevesEnCommun.h"
#include "screens/placement/FichePlacement.h"
#include "screens/placement/ServicesFichesPlacement.h"
#include "screens/courses/EcrAffCoursDeRessource.h"
#include "screens/resources/BrancherListesRessources.h"
#include "screens/resources/BrancherMatieres.h"
#include "screens/resources/ChoixRessourcesCours.h"
#include "screens/resources/ParametresListes.h"
#include "screens/resources/TrisListes.h"
#include "screens/resources/EcrAffDonneeProfesseur.h"
#include "screens/resources/EcrAffDonneeSalle.h"
#include "screens/resources/EditionListes.h"
#include "screens/resources/CadreListesRessources.h"
#include "screens/establishment/FicheParametresPrincipale.h"
#include "screens/common/ServicesEleves.h"
#include "screens/students/ActivationGestionEleves.h"
#include "screens/resources/ChoixFamille.h"
#include "shell/FicheGlobales.h"
#include "screens/common/EcrAppor.h"
#include "screens/common/EcrFamil.h"
#include "screens/curricula/BrancherCursus.h"
#include "screens/students/BrancherEcransEleves.h"
#include "shell/BrancherZoneDonnees.h"
#include "screens/services/FicheAffichageServices.h"
#include "screens/services/ServicesAffichage.h"
#include "screens/services/ServicesCFA.h"
#include "shell/EcranPrincipal.h"
#include "shell/EcrAffDonneeClasse.h"
#include "shell/HoteModes.h"
#include "shell/EcranPrincipal.h"
#include "shell/CommandesMenus.h"
#include "shell/FichePreferencesGenerales.h"
#include "shell/FicheReductionListe.h"
#include "shell/VisibiliteDonnees.h"
#include "shell/EntreesEtatMenus.h"
#include "shell/FicheMenus.h"
#include "shell/FicheSelection.h"
#include "controls/EcrSelec.h"
#include "screens/courses/DefinirExtraction.h"
#include "screens/courses/FicheExtractionMatiere.h"
#include "shell/ModulesShell.h"

namespace velcor::programme {

namespace {

// The element of the current list that the zoom window shows: the resource table's current record
// when it is of the kind of data shown.
uint32_t ElementCourantZoom() {
  const shell::TypeGenreDonnees genre = shell::ZoneDonnees.GenreCourant;
  if (genre == shell::kGenreEleves) {
    // The students' list keeps a student, whom the zoom shows on a student's row.
    const uint32_t eleve = shell::ZoneDonnees.Emplacements[genre].ElementCourant;
    if (eleve == 0 || TableEleves == nullptr) return 0;
    SauverPositionEleves();
    const bool existe = XiAllerA(TableEleves, eleve);
    RestaurerPositionEleves();
    return existe ? eleve : 0;
  }
  if (TableRessources == nullptr || genre >= shell::kNombreGenresDonnees) return 0;
  // The element the kind's list keeps, else the resource table's current record.
  uint32_t courante = shell::ZoneDonnees.Emplacements[genre].ElementCourant;
  if (courante == 0 || GenreDeLaRessource(courante) < 0) courante = XiNumeroCourant(TableRessources);
  if (courante == 0) return 0;
  const int32_t k = GenreDeLaRessource(courante);
  if (k < 0) return 0;
  const shell::TypeGenreDonnees genreRessource =
      shell::GenreDonneesDeGenreRessource(k == kGenreTD || k == kGenreOption ? kGenreClasse : k);
  return genreRessource == genre ? courante : 0;
}

// A mode that the diplomas and courses pages place right of the kind's list: its show opens the
// kind's list in the page beside it (as the list mode does), its hide closes that list, and its
// layout gives the mode's panel its width, the list keeping what is left. `affiche` tells whether
// the mode is shown: a page hides every mode it does not show at each change of mode.
shell::TModeAffichage ModeACoteDeLaListe(shell::TModeAffichage mode, std::function<bool()> affiche,
                                         std::function<int32_t()> largeur) {
  // The page's panel the mode shows in: given its width before the mode fits itself into it.
  auto panneau = std::make_shared<QPointer<QWidget>>();
  // Whether the mode opened the list (a list already open stays as it is, and is left open).
  auto listeOuverte = std::make_shared<bool>(false);
  mode.Afficher = [afficher = mode.Afficher, panneau, listeOuverte](QWidget* parent, int32_t element) {
    *panneau = parent;
    const shell::TypeGenreDonnees genre = shell::ZoneDonnees.GenreCourant;
    QWidget* page = parent != nullptr ? parent->parentWidget() : nullptr;
    *listeOuverte = page != nullptr && shell::ZoneDonnees.Emplacements[genre].Descripteur.Liste == nullptr;
    if (*listeOuverte) shell::ChangerGenreDonnees(genre, page, shell::CreateurListe(genre));
    if (afficher) afficher(parent, element);
  };
  mode.Masquer = [masquer = mode.Masquer, affiche, listeOuverte] {
    if (!affiche()) return;
    if (masquer) masquer();
    if (*listeOuverte) shell::QuitterGenreDonnees();
    *listeOuverte = false;
  };
  mode.Dimensionner = [dimensionner = mode.Dimensionner, largeur, panneau] {
    shell::Travail.LargeurPanelListe = std::max(1, largeur());
    if (QWidget* p = panneau->data()) p->setGeometry(shell::PanelADroiteDeLaListe(shell::Travail));
    if (dimensionner) dimensionner();
  };
  return mode;
}

// The list beside a timetable keeps the width of its names.
constexpr int32_t kLargeurListeACote = 230;

// What the zoom window asks of the data area and the screen.
void BrancherGrilleZoom() {
  ServicesZoom.GenreDonnees = [] { return shell::ZoneDonnees.GenreCourant; };
  ServicesZoom.ElementCourant = &ElementCourantZoom;
  ServicesZoom.LargeurEcran = [] {
    const QScreen* ecran = QGuiApplication::primaryScreen();
    return ecran != nullptr ? ecran->size().width() : 640;
  };
  ServicesZoom.ClasseLargeur = [] { return shell::Travail.ClasseLargeur; };
  ServicesZoom.RafraichirAffichageCourant = [] { shell::RafraichirAffichageCourant(false, true, true, true); };
  ServicesZoom.DimensionnerOngletCourant = &shell::DimensionnerOngletCourant;
  ServicesZoom.MontrerRessourceDansListe = [](uint32_t ressource) {
    // The main list moves to the resource's kind, in the place of the list shown, and selects it.
    if (TableRessources == nullptr || !XiAllerA(TableRessources, ressource)) return false;
    const int32_t k = GenreDeLaRessource(ressource);
    const shell::TypeGenreDonnees genre =
        shell::GenreDonneesDeGenreRessource(k == kGenreTD || k == kGenreOption ? kGenreClasse : k);
    shell::EtatZoneDonnees& zone = shell::ZoneDonnees;
    if (genre == shell::kGenreAucun) return false;
    if (genre != zone.GenreCourant) {
      const QWidget* liste = zone.Emplacements[zone.GenreCourant].Descripteur.Liste;
      QWidget* parent = liste != nullptr ? liste->parentWidget() : nullptr;
      const auto createur = shell::CreateurListe(genre);
      if (parent == nullptr || !createur) return false;
      shell::ChangerGenreDonnees(genre, parent, createur);
      if (!XiAllerA(TableRessources, ressource)) return false;
    }
    shell::ChoisirListeRessourceCourante(true);
    // A resource the list does not show (filtered out) goes on the grid without the list.
    if (zone.Emplacements[genre].ElementCourant != ressource) return false;
    shell::RafraichirAffichageCourant(false, true, true, true);
    return true;
  };
}


// The planning (mode 4) and weekly planning (mode 5) of the courses, diplomas and rooms pages, and
// what they ask of the data area and of the pop-up selection.
void BrancherPlannings() {
  auto vuePlanning = [] {
    shell::TModeAffichage mode;
    mode.Afficher = [](QWidget* parent, int32_t) { AfficherPlanning(parent); };
    mode.Masquer = &MasquerPlanning;
    mode.Rafraichir = [](bool) { RafraichirPlanning(false); };
    mode.Dimensionner = [] {
      const auto taille = TaillePlanningDemandee();
      shell::Travail.LargeurGrille = taille.first != 0 ? taille.first : shell::Travail.Largeur;
      shell::Travail.HauteurGrille = taille.first != 0 ? 0 : shell::Travail.Hauteur;
      DimensionnerPlanning();
    };
    return mode;
  };
  ecrans::VuesCours[2] = vuePlanning;
  shell::VuesDiplomes[2] = vuePlanning;
  ecrans::VuesSalles[2] = vuePlanning;
  auto vueHebdomadaire = [] {
    shell::TModeAffichage mode;
    mode.Afficher = [](QWidget* parent, int32_t) { AfficherPlanningHebdomadaire(parent); };
    mode.Masquer = &MasquerPlanningHebdomadaire;
    mode.Rafraichir = [](bool) { RafraichirPlanningHebdomadaire(); };
    mode.Dimensionner = [] {
      shell::Travail.LargeurGrille = LargeurPlanningDuGenre(shell::Travail.ClasseLargeur);
      DimensionnerPlanningHebdomadaire();
    };
    return mode;
  };
  shell::VuesDiplomes[3] = vueHebdomadaire;
  ecrans::VuesSalles[3] = vueHebdomadaire;
  ecrans::VuesEnseignants[3] = vuePlanning;
  ecrans::VuesEnseignants[4] = vueHebdomadaire;
  shell::CrochetsZone.PlanningGeneralAffiche = [] {
    return PlanningAffiche() && FichePlanning() != nullptr && FichePlanning()->PlanningGeneral;
  };
  shell::EntreesMenusCrochets.Planning = [] { return PlanningAffiche(); };
  shell::EntreesMenusCrochets.PlanningHebdo = [] { return PlanningHebdomadaireAffiche(); };
  shell::EntreesMenusCrochets.MettreAJourBoutonsPlanning = [] {
    if (FichePlanning() != nullptr) FichePlanning()->MettreAJourBoutonCoursNonPlaces();
    if (FichePlanningHebdomadaire() != nullptr) FichePlanningHebdomadaire()->MettreAJourBoutonCoursNonPlaces();
  };
  ServicesPlanning.CoursMemorises = [] {
    const EnsembleCardinaux& choisis = shell::ZoneDonnees.Emplacements[shell::kGenreCours].ElementsMemorises;
    return choisis.Valeurs != nullptr ? std::vector<uint32_t>(choisis.Valeurs, choisis.Valeurs + choisis.Nombre)
                                      : std::vector<uint32_t>{};
  };
  ServicesPlanning.FixerGenreDonnees = [](uint8_t genre) {
    shell::ZoneDonnees.GenreCourant = static_cast<shell::TypeGenreDonnees>(genre);
  };
  ServicesPlanning.ListeAvecComposantes = [] {
    const uint8_t g = shell::ZoneDonnees.GenreRessourceListe;
    return g == kGenreSalle || (g < shell::ZoneDonnees.DrapeauxListes.size() && shell::ZoneDonnees.DrapeauxListes[g]);
  };
  // The resource lists' reduced pop-up, several rows at a time, over the main window.
  ServicesPlanning.ChoisirRessourcesParSelection = [](uint8_t genre) {
    std::vector<uint32_t> choisies;
    std::vector<uint32_t>* sortie = &choisies;
    auto valider = [sortie] {
      if (controls::TFicheSelection* f = controls::FicheSelection())
        for (const controls::TypeElementSelection* e : f->LignesChoisies())
          if (!e->Entete && e->Element != 0) sortie->push_back(e->Element);
      return true;
    };
    if (ecrans::MontrerChoixRessources(genre, valider, true) != controls::mrOk) choisies.clear();
    return choisies;
  };
}

// What the control library leaves to the program: the grids repainted at once among a container's
// children, the in-place entry test, the counting wait window of the stale resources' flush, and
// the menus' "everything selected" input.
void BrancherControles() {
  controls::RafraichirImmediat = [](QWidget* w) {
    auto* grille = dynamic_cast<controls::TCustomGrille*>(w);
    if (grille == nullptr) return false;
    grille->RafraichirGrille();
    return true;
  };
  controls::TestSaisieEnCours = &controls::EstSaisieSurPlaceEnCours;
  PatienterAvecCompteurMiseAJour = [](const std::string& texte, int32_t nombre, const std::function<void()>& etape) {
    controls::PatienterAvecCompteur(texte, etape, static_cast<uint32_t>(std::max(nombre, 0)));
  };
  shell::EntreesMenusCrochets.ToutSelectionne = &shell::ToutSelectionneDansListeCourante;
}

}  // namespace

ChaineDemarrage DemarrageProgramme() {
  return ChaineDemarrage({commandes::DemarrageCommandes(), echange::DemarrageExport(), echange::DemarrageImport(),
                          rapports::ancien::DemarrageImpressionAncienne()},
                         {});
}

void BrancherProgramme() {
  BrancherControles();
  ecrans::InstallerFichesConnexion();
  ecrans::InstallerMotDePasse();
  ecrans::InstallerFichesPlacement();
  ecrans::InstallerServicesCours();
  shell::InstallerZoneDonnees();
  ecrans::InstallerAffichageCours();
  // The diplomas page's list.
  ecrans::InstallerListeDiplomes();
  ecrans::InstallerServicesEleves();
  ecrans::InstallerPartiesElevesEnCommun();
  // Ticking the management by students in the preferences checks the parts sharing students.
  ecrans::InstallerActivationGestionEleves();
  // The diplomas page's partitions mode.
  ecrans::InstallerPartitions();
  // The diplomas page's links between parts (mode 11).
  ecrans::InstallerLiens();
  ecrans::InstallerParametresEtablissement();
  ecrans::InstallerListesRessources();
  ecrans::InstallerEcransEleves();
  // The grid print dialogs' settings, kept in the user configuration.
  rapports::InstallerProprietesImpressionGrille();
  // The modules and curricula page: the curriculum list with its diplomas, and the copy command.
  ecrans::InstallerCursus();
  // The subjects page, its list and incompatibilities, and the subjects taught by teachers.
  ecrans::InstallerMatieres();
  ecrans::InstallerCoursDeRessource();
  // The teachers page's apprenticeship-centre pages (statutory base, follow-up, T3 gaps,
  // recapitulation).
  services::InstallerServicesCFA();
  // Editer > "Affecter un apport hebdomadaire aux semaines sélectionnées" while the follow-up shows.
  commandes::CrochetsCommandesEditer.SuiviHebdomadaireAffiche = &services::SuiviHebdomadaireAffiche;
  commandes::CrochetsCommandesEditer.SaisirApportHebdomadaire = &services::SaisirApportHebdomadaire;
  // Editer > "Affecter un apport..." and its siblings on the teachers page: the entry for a selection.
  commandes::CrochetsCommandesEditer.SaisirApport = &ecrans::SaisirApportEnseignants;
  // The family editor: the new-family entry of every family menu, the editor button of the family
  // choice window; closing it on the subjects rebuilds the services window's columns.
  shell::CrochetsFicheGlobales.EditerFamilles = [](uint8_t genre) { return ecrans::EditerFamilles(genre, true); };
  ecrans::ServicesFamilles.EditerFamilles = [](uint8_t genre) { return ecrans::EditerFamilles(genre, false); };
  ecrans::ServicesEditeurFamilles.ConstruireColonnesServices = [] {
    if (services::AffichageServicesOuvert) services::ConstruireColonnesServices();
  };
  publication::InstallerMessagerie();
  // The timetable print screens' "Imprimer/Mailer": the options window, then the page images mailed.
  rapports::CrochetsImpressionEmail.ChoisirOptionsEmail = [](uint8_t genre, rapports::TypeOptionsEmailEmploi& options,
                                                              bool optionsEnvoi) {
    return publication::ChoisirOptionsEmailEmploi(QApplication::activeWindow(), genre, options, optionsEnvoi);
  };
  rapports::CrochetsImpressionEmail.MailerEmplois = &publication::MailerEmplois;
  // The timetable lists of the courses of a resource mailed as page images.
  impcours::CrochetsEmailCoursDeRessource.EnvoyerCourriers = &publication::EnvoyerCourriersEmploiListe;
  // The timetable print screen in web mode publishes through the publication manager.
  rapports::CrochetsImpressionWeb.PublierEmplois = &publication::PublierEmplois;
  rapports::CrochetsImpressionWeb.CreerRapport = [](const TypeDomaineHebdomadaire& semaines, uint8_t genre,
                                                    const std::vector<int32_t>& entrees,
                                                    std::unique_ptr<rapports::TRapport>& rapport) {
    rapport = publication::CreerRapportEmploiHTML(semaines, genre, entrees);
    return true;
  };
  // Fichier > "Exporter vers Marquel...": its window of date and folder, then the export.
  commandes::CrochetsCommandesFichier.ChoisirExportMarquel = &echange::DemanderExportManuelMarquel;
  commandes::CrochetsCommandesFichier.ExporterVersMarquel = &echange::ExporterVersMarquelChoisi;
  rapports::InstallerApercus();
  // The calendars window's two print buttons open the calendar print screen.
  listes::InstallerImpressionCalendriers();
  // The print in context: the report screens registered by kind of data and sub-view.
  impcours::InstallerImpressionsCours();
  ressources::InstallerImpressionsEnseignantsCFA();
  ressources::InstallerImpressionsRessources();
  ressources::InstallerImpressionApportsDiplomes();
  ressources::InstallerImpressionLiensDiplomes();
  commandes::CrochetsCommandesFichier.ImprimerContexte = [] { return listes::ImprimerContexte(false); };
  // Fichier > "Imprimer les plannings...": the plannings dialog, then the planning print.
  commandes::CrochetsCommandesFichier.ImprimerPlannings = &rapports::ancien::ImprimerPlanningsDuMenu;
  // Where the report engine declines, a planning or weekly planning shown prints on the older path.
  commandes::CrochetsCommandesFichier.ImprimerPlanningContexte = [](int32_t tag) {
    rapports::ancien::ImprimerContextePlanning(tag, false);
  };
  // Fichier > "Imprimer les états particuliers": the special notices screen.
  commandes::CrochetsCommandesFichier.ImprimerEtatsParticuliers = &rapports::ImprimerEtatsParticuliers;
  shell::EntreesMenusCrochets.ImpressionContexte = [] {
    return listes::ImprimerContexte(true) || rapports::ancien::ImprimerContextePlanning(0, true);
  };
  // The timetable views (and the current course's resource) open the timetable print dialog, the
  // rooms' availability grids the occupation grid print dialog.
  rapports::InstallerImpressionsEmplois();
  // The report screens' print settings are read and written with the user configuration.
  listes::InstallerParametresImpression();
  publication::InstallerPublicationNet();
  publication::InstallerEnvoiMail();
  publication::InstallerMessageAlerte();
  // Fichier > "Exporter en texte..." opens the export screen on the current page's data type.
  echange::InstallerCommandeExporter();
  echange::InstallerCommandeImporter();
  ecrans::InstallerActionsCours();
  // The course actions sort the course list again and open the placement-properties window; the
  // sorts and the placement windows keep or set the selection of courses through the actions' frame.
  ecrans::ServicesActionsCours.CritereTriListeCours = [](int32_t niveau) {
    return ecrans::CritereTriCourant(ecrans::GenreTri::Cours, niveau);
  };
  ecrans::ServicesActionsCours.TrierListeCours = [](uint8_t niveaux) {
    ecrans::TrierCours(niveaux, 2, true, true, true);
  };
  ecrans::ServicesActionsSelection.ChoisirProprietesPlacement = &ecrans::ChoisirProprietesPlacement;
  ecrans::ServicesCreationCours.AfficherAideProprietesPlacement = [] {
    ecrans::TFicheInfosProprietesPlacement aide;
    aide.exec();
  };
  auto selectionCours = [] { return ecrans::ListeCoursSelectionnes().Valeurs(); };
  auto selectionnerCours = [](bool reconstruire) {
    return [reconstruire](const std::vector<uint32_t>& cours) {
      ecrans::TListeCours liste;
      for (uint32_t c : cours) liste.Ajouter(c);
      ecrans::SelectionnerListeCours(liste, reconstruire);
    };
  };
  ecrans::ServicesTris.ListeCoursSelectionnes = selectionCours;
  ecrans::ServicesTris.SelectionnerListeCours = selectionnerCours(false);
  ecrans::ServicesFichesPlacement.ListeCoursSelectionnes = selectionCours;
  ecrans::ServicesFichesPlacement.SelectionnerListeCours = selectionnerCours(true);
  ServicesZoom.SelectionnerListeCours = selectionnerCours(false);
  // The timetable mode of the courses, diplomas and rooms pages is the zoom window.
  auto vueZoom = [] {
    shell::TModeAffichage mode;
    mode.Afficher = [](QWidget* parent, int32_t) { AfficherGrilleZoom(parent); };
    mode.Masquer = &MasquerGrilleZoom;
    mode.Rafraichir = &RafraichirGrilleZoom;
    mode.Dimensionner = &DimensionnerGrilleZoom;
    return mode;
  };
  // On the courses and diplomas pages the timetable stands right of the list, which keeps its
  // names' width.
  auto vueZoomACote = [vueZoom] {
    return ModeACoteDeLaListe(vueZoom(), &GrilleZoomAffichee,
                              [] { return shell::Travail.Largeur - kLargeurListeACote; });
  };
  ecrans::VuesCours[1] = vueZoomACote;
  shell::VuesDiplomes[1] = vueZoomACote;
  ecrans::VuesSalles[1] = vueZoom;
  ecrans::VuesEnseignants[2] = vueZoom;
  // The availability mode of the courses, diplomas and rooms pages: the grid of what the list chose.
  auto vueDisponibilites = [] {
    shell::TModeAffichage mode;
    mode.Afficher = [](QWidget* parent, int32_t) { AfficherDonneeGrilleOrz(parent); };
    mode.Masquer = &MasquerDonneeGrilleOrz;
    mode.Rafraichir = [](bool) { RafraichirDonneeGrilleOrz(); };
    mode.Dimensionner = [] {
      shell::Travail.LargeurGrille = shell::Travail.ClasseLargeur <= 1 ? 400 : 540;
      DimensionnerDonneeGrilleOrz();
    };
    return mode;
  };
  // Right of the list on the courses and diplomas pages, as wide as the grid asks.
  auto vueDisponibilitesACote = [vueDisponibilites] {
    return ModeACoteDeLaListe(vueDisponibilites(), &DonneeGrilleOrzAffichee,
                              [] { return shell::Travail.ClasseLargeur <= 1 ? 400 : 540; });
  };
  ecrans::VuesCours[0] = vueDisponibilitesACote;
  shell::VuesDiplomes[0] = vueDisponibilitesACote;
  ecrans::VuesSalles[0] = vueDisponibilites;
  ecrans::VuesEnseignants[1] = vueDisponibilites;
  BrancherPlannings();
  ServicesDisponibilites.Entrees = [] {
    EntreesDisponibilites e;
    const shell::EtatZoneDonnees& z = shell::ZoneDonnees;
    e.GenreDonnees = z.GenreCourant;
    if (z.GenreCourant < z.Emplacements.size()) {
      const EnsembleCardinaux& choisis = z.Emplacements[z.GenreCourant].ElementsMemorises;
      if (choisis.Valeurs != nullptr) e.Elements.assign(choisis.Valeurs, choisis.Valeurs + choisis.Nombre);
    }
    e.GenreRessourceListe = z.GenreRessourceListe;
    if (e.GenreDonnees != kGenreDonneesCoursDispo) e.GenreRessource = shell::GenreRessourceDeGenreDonnees(z.GenreCourant);
    e.AvecNombreSalles = z.AvecNombreSalles;
    // The weeks shown are the working weeks; the active ones leave the locked weeks out.
    e.SemainesAffichees = SemainesFiltreTravail();
    e.SemainesActives = e.SemainesAffichees - ParametresDeLaBase().DomaineVerrouillage();
    return e;
  };
  ServicesDisponibilites.RafraichirBarre = [] { shell::BarreSemaines.Oublier(); };
  ServicesDisponibilites.ApresModification = [] {
    const shell::EtatZoneDonnees& z = shell::ZoneDonnees;
    if (z.GenreCourant < z.Emplacements.size() && z.Emplacements[z.GenreCourant].Descripteur.Rafraichir)
      z.Emplacements[z.GenreCourant].Descripteur.Rafraichir(true);
    if (GrilleZoomAffichee()) RafraichirGrilleZoom(true);
    shell::BarreSemaines.Oublier();
  };
  // The slot held with Alt on the availability grid: its unavailability's weeks in the week bar.
  shell::CreneauSousLaSouris = [] {
    shell::CreneauDisponibilites c;
    const TFicheAffichageDonneeGrilleOrz* fiche = FicheDonneeGrilleOrz();
    if (fiche == nullptr || !fiche->Logique.Tenu) return c;
    c.Tenu = c.Valide = true;
    c.Texte = TraduireCle("SupConstIndisponibilit\xE9s2");
    c.Semaines = fiche->Logique.SemainesTenues;
    return c;
  };
  BrancherGrilleZoom();
  // The zoom window shows every course of its resources, extracted or not.
  ecrans::ServicesActionsCours.VueHorsExtraction = [] { return GrilleZoomAffichee(); };
  ecrans::InstallerFicheCours();
  // The sheet's edit row and removal, and what the pop-up asks of the edited courses.
  ecrans::InstallerOperationsCours();
  // The course creation window: the "new course" command, the pop-up's filter while it composes,
  // and its week editors' idle update.
  ecrans::InstallerCreationCours();
  // An element of a resource list (or a student of the student list) dropped on a zoom grid is
  // shown there, and nothing is deleted.
  ecrans::ServicesCadre.DeposerSurGrilleZoom = [] {
    TFicheAffichageGrilleZoom* zoom = FicheGrilleZoom();
    if (!GrilleZoomAffichee() || zoom == nullptr) return false;
    const QPoint pointeur = QCursor::pos();
    if (zoom->GrilleEnPoint(pointeur.x(), pointeur.y()) == 0) return false;
    const uint32_t element = ElementCourantZoom();
    if (shell::ZoneDonnees.GenreCourant == shell::kGenreEleves) return zoom->DeposerEleve(element, pointeur.x(), pointeur.y());
    return zoom->DeposerRessource(element, pointeur.x(), pointeur.y(), element == 0);
  };
  ecrans::ServicesCadre.GrilleZoomSousPointeur = [] {
    TFicheAffichageGrilleZoom* zoom = FicheGrilleZoom();
    if (!GrilleZoomAffichee() || zoom == nullptr) return 0;
    const QPoint pointeur = QCursor::pos();
    return zoom->GrilleEnPoint(pointeur.x(), pointeur.y()) != 0 ? 2 : 1;
  };
  // What the menu state reads of the zoom window and the course sheet.
  shell::EntreesMenusCrochets.GrilleZoom = [] { return GrilleZoomAffichee(); };
  shell::EntreesMenusCrochets.SelectionSurGrille = [] {
    if (!GrilleZoomAffichee() || DescriptionSelection == nullptr || DescriptionSelection->Cours.Nombre == 0) return false;
    for (TGrilleZoom* g : GrillesAffichees())
      if (g->GabaritSelectionAffiche()) return true;
    return false;
  };
  shell::EntreesMenusCrochets.GabaritSurUnePlace = [] {
    if (!GrilleZoomAffichee()) return false;
    for (TGrilleZoom* g : GrillesAffichees())
      if (g->GabaritSelectionAffiche() && g->GabaritSelection() != nullptr && g->GabaritSelection()->Visible() &&
          g->GabaritSelection()->PremierCreneau < CreneauxParSemaine())
        return true;
    return false;
  };
  shell::EntreesMenusCrochets.FicheCoursVisible = [] {
    return ecrans::FicheCours() != nullptr && ecrans::FicheCours()->isVisible();
  };
  // The placement windows hide the course sheet while they compute and show it again after.
  ecrans::ServicesFichesPlacement.FicheCoursVisible = [] {
    return ecrans::FicheCours() != nullptr && ecrans::FicheCours()->isVisible();
  };
  // The week bar draws holidays as soft crosses while placing on them is not allowed.
  ecrans::ServicesFichesPlacement.MontrerFeries = [](bool autorises) {
    if (shell::EcranPrincipal) shell::EcranPrincipal->ObjetDomaine->SetFeriesSurCroixSouples(!autorises);
  };
  ecrans::ServicesFichesPlacement.MontrerFicheCours = [](bool visible) {
    if (visible) ecrans::AfficherFicheCours(DescriptionSelection, true);
    else ecrans::MasquerFicheCours(DescriptionSelection);
  };
  // The menus form, the commands built so far and what the connection module tells its state.
  shell::InstallerFicheMenus();
  // The course list: the courses page's list mode, its selection and its menu commands; its sorts
  // are the resource lists' floor's, whose stored criteria and pending levels it reads.
  ecrans::InstallerListeCours();
  ecrans::ServicesListeCours.CritereTri = [](int32_t niveau) {
    return ecrans::CritereTriEcran(ecrans::GenreTri::Cours, niveau);
  };
  ecrans::ServicesListeCours.TrisEnAttente = [] { return ecrans::AttenteTriCours; };
  ecrans::ServicesListeCours.TrierSurCriteres = [](uint8_t critere1, uint8_t critere2, uint8_t niveaux) {
    ecrans::FixerCritereTriEcran(ecrans::GenreTri::Cours, critere1, 0);
    ecrans::FixerCritereTriEcran(ecrans::GenreTri::Cours, critere2, 1);
    uint8_t attente = static_cast<uint8_t>(niveaux | ecrans::AttenteTriCours);
    ecrans::TrierCours(attente, 0, true, false, true);
    ecrans::AttenteTriCours = 0;
  };
  // After a placement run the list follows the run's order, unless both its levels wait for a sort
  // of their own anyway.
  ecrans::ServicesFichesPlacement.TriCoursFixe = [] { return (ecrans::AttenteTriCours & 6) == 6; };
  ecrans::ServicesFichesPlacement.TrierCoursApresCalcul = [] {
    ecrans::ServicesListeCours.TrierSurCriteres(6, ecrans::CritereTriEcran(ecrans::GenreTri::Cours, 1), 2);
  };
  // The pop-up selection list, which the subject extraction hides too.
  shell::InstallerFicheSelection();
  ecrans::ServicesExtractionMatieres.CacherSelectionPopup = &controls::MasquerFicheSelection;
  // "Définir une extraction..." and the extraction description the extraction windows share.
  ecrans::InstallerDefinirExtraction();
  // The list preferences window: the lists' column buttons, the planning's and the Editer menu's item.
  ecrans::InstallerParametresListes();
  // Editer > "Grille standard": the reference week of the teachers or the diplomas.
  shell::InstallerGrilleStandard();
  // The week bar and the exclusive-use panel, brought up to date after the menu items.
  shell::InstallerBarreSemaines();
  // What a change typed in the week bar does to the courses, and its calendar list.
  ecrans::InstallerDomaineCours();
  // The general preferences, the data filtering and the visibility items.
  shell::InstallerPreferencesGenerales();
  // The week bar draws holidays as soft crosses while placing on them is not allowed.
  shell::CrochetsPrincipal.FeriesSansCroixSouples = [] { return ParametresUtilisateur().PlacementSurJoursFeries() != 0; };
  shell::InstallerReductionListe();
  shell::InstallerVisibiliteMenus();
  shell::CrochetsEntreesMenus& menus = shell::EntreesMenusCrochets;
  menus.BaseRecue = [] {
    const reseau::TFicheNetClient* module = ecrans::ModuleConnexion();
    return module != nullptr && module->BaseDejaRecue;
  };
  // The controller's link is lost once its reconnection is refused (an idle link closed by the
  // search timer reopens on the next request).
  menus.ControleurPerdu = [] {
    const reseau::TFicheNetClient* module = ecrans::ModuleConnexion();
    return module == nullptr || module->ReconnexionBloqueeControleur;
  };
  // The Options items tick the establishment window's page.
  menus.PageEtablissement = [] { return static_cast<int32_t>(ecrans::PageEtablissementCourante); };
  menus.ModeExclusifModifiable = [] {
    const reseau::TFicheNetClient* module = ecrans::ModuleConnexion();
    return module != nullptr && module->DemandeModeExclusifPossible();
  };
  shell::InstallerCommandeMenu(
      "CmdMessagerieElectroniqueClick", [](int32_t) { ecrans::OuvrirMessagerieElectronique(); },
      [](int32_t) { return static_cast<bool>(ecrans::OuvrirMessagerieElectronique); });
  shell::InstallerCommandeMenu(
      "CmdMessagerieElectroniqueDebutClick", [](int32_t) { ecrans::OuvrirMessagerieElectronique(); },
      [](int32_t) { return static_cast<bool>(ecrans::OuvrirMessagerieElectronique); });
  // The course actions (state changes and bulk actions), by handler and Tag.
  for (const ecrans::CommandeActionCours& c : ecrans::CommandesActionsCours()) {
    const std::string gestionnaire = c.Gestionnaire;
    shell::InstallerCommandeMenu(
        gestionnaire, [gestionnaire](int32_t tag) { ecrans::ExecuterCommandeActionCours(gestionnaire, tag); },
        [gestionnaire](int32_t tag) { return ecrans::CommandeActionCoursDe(gestionnaire, tag) != nullptr; });
  }
  // The resource lists' selection commands (families, civilities, maxima, rooms, sites, ...).
  for (const ecrans::CommandeMenuListe& c : ecrans::CommandesMenusListes())
    shell::InstallerCommandeMenu(c.Gestionnaire, c.Executer, c.Presente);
  // The rooms list's access column opens the access-rights window on its room, and the window
  // sorts the rooms again when they are sorted on their protection.
  ecrans::ServicesEdition.EditerAccesSalle = &ecrans::EditerDroitsSalle;
  ecrans::ServicesProtection.TrierSallesSurProtection = [] {
    if (ecrans::CritereTriCourant(ecrans::GenreTri::Salles) == 9) ecrans::TrierSalles(2, true, true);
  };
  CrochetsGrille.PrendreUsageExclusif = [] {
    reseau::TFicheNetClient* module = ecrans::ModuleConnexion();
    return module != nullptr && module->ChangerModeUsageExclusif(false, 0, true);
  };
  // Whether the services count hours on public holidays decides whether their holidays column
  // may leave the printed services.
  colonnes::ServicesCatalogueColonnes.ComptabiliserJoursFeries = [] { return ReglagesServices.ServicesJoursFeries; };
  // The menu commands, over every floor whose operations they call.
  commandes::InstallerCommandes();
  // The teaching-services window in the pages, and its own "define an extraction" while shown.
  services::InstallerServices();
}

void DemarrerProgramme() {
  platform::InstallerPolices();
  InitialiserModules(DemarrageProgramme());
  BrancherProgramme();
}

void ArreterProgramme() { FinaliserModules(); }

}  // namespace velcor::programme
