#pragma once
// The hooks the program still leaves unset because the unit that fills them is not built yet,
// each with that owner as its declaration names it. The list only shrinks: the unit that fills a
// hook removes its line in the same commit, and the wiring test fails on any other unset hook.

struct CrochetEnAttente {
  const char* nom;
  const char* proprietaire;
};

inline constexpr CrochetEnAttente kCrochetsEnAttente[] = {
// data/base/ParametresBase
    {"ServicesRessources.EffectifClasseParDefaut", "data/base/ParametresBase"},
    {"ServicesRessources.EffectifSalleParDefaut", "data/base/ParametresBase"},
    {"ServicesRessources.VarianteCFA", "data/base/ParametresBase"},
// data/tables/Statuts
    {"ServicesRessources.LireStatut", "data/tables/Statuts"},
    {"ServicesRessources.StatutDeRatioProche", "data/tables/Statuts"},
    {"ServicesRessources.StatutParDefaut", "data/tables/Statuts"},
// screens/courses/EcrFicheCours
    {"CrochetsDescriptionCours.MultiSelectionListesFiche", "screens/courses/EcrFicheCours"},
    {"CrochetsDescriptionCours.RafraichirNombresListesFiche", "screens/courses/EcrFicheCours"},
// services/calcul
    {"EnvironnementCalcul.ApresCalcul", "services/calcul"},
    {"ServicesRessources.CalculerTotauxRessourceCourante", "services/calcul"},
// grid/GrilleDisponibilites
    {"VuesCours[2]", "grid/GrilleDisponibilites"},
    {"VuesDiplomes[2]", "grid/GrilleDisponibilites"},
// grid/GrilleZoom
    {"VuesCours[3]", "grid/GrilleZoom"},
    {"VuesDiplomes[3]", "grid/GrilleZoom"},
// grid/Planning
    {"CrochetsZone.PlanningGeneralAffiche", "grid/Planning"},
    {"VuesCours[4]", "grid/Planning"},
    {"VuesDiplomes[4]", "grid/Planning"},
// grid/PlanningHebdomadaire
    {"VuesDiplomes[5]", "grid/PlanningHebdomadaire"},
// reports/courses
    {"CrochetsListeCourante.SupprimerSelectionModulesCursus", "reports/courses"},
    {"CrochetsZone.Hotes[1]", "reports/courses"},
    {"CrochetsZone.ListeModulesAffichee", "reports/courses"},
// reports/resources/Liens
    {"VuesDiplomes[11]", "reports/resources/Liens"},
// screens/courses/CoursDeRessource
    {"VuesDiplomes[6]", "screens/courses/CoursDeRessource"},
// screens/courses/FicheCours
    {"CrochetsListeCourante.SelectionnerCoursRessourceEtLiees", "screens/courses/FicheCours"},
    {"CrochetsListeCourante.VueCoursAffichee", "screens/courses/FicheCours"},
    {"AfficherFicheCoursSelection", "screens/courses/FicheCours"},
    {"ServicesFichesPlacement.FicheCoursVisible", "screens/courses/FicheCours"},
    {"ServicesFichesPlacement.MontrerFicheCours", "screens/courses/FicheCours"},
// screens/courses/ListeCours
    {"CrochetsListeCourante.SupprimerCoursListe", "screens/courses/ListeCours"},
    {"CrochetsZone.CreerListeCours", "screens/courses/ListeCours"},
    {"EnvironnementPose.CalculerClesTriCoursCourant", "screens/courses/ListeCours"},
    {"ServicesFichesPlacement.ListeCoursSelectionnes", "screens/courses/ListeCours"},
    {"ServicesFichesPlacement.SelectionnerListeCours", "screens/courses/ListeCours"},
    {"ServicesFichesPlacement.TriCoursFixe", "screens/courses/ListeCours"},
    {"ServicesFichesPlacement.TrierCoursApresCalcul", "screens/courses/ListeCours"},
// screens/resources
    {"CrochetsListeCourante.AfficherBoutonDeploiement", "screens/resources"},
    {"CrochetsListeCourante.BasculerAffichageComposantes", "screens/resources"},
    {"CrochetsListeCourante.SupprimerSelectionMatieres", "screens/resources"},
    {"CrochetsListeCourante.SupprimerSelectionRessources", "screens/resources"},
    {"CrochetsZone.CreerListeEnseignants", "screens/resources"},
    {"CrochetsZone.CreerListeGroupes", "screens/resources"},
    {"CrochetsZone.CreerListeMatieres", "screens/resources"},
    {"CrochetsZone.CreerListeSalles", "screens/resources"},
    {"CrochetsZone.Hotes[0]", "screens/resources"},
    {"CrochetsZone.Hotes[2]", "screens/resources"},
    {"CrochetsZone.Hotes[5]", "screens/resources"},
    {"CrochetsZone.Hotes[6]", "screens/resources"},
// screens/resources/DomainesPresence
    {"VuesDiplomes[12]", "screens/resources/DomainesPresence"},
// screens/resources/EquipePedagogique
    {"VuesDiplomes[13]", "screens/resources/EquipePedagogique"},
// screens/resources/Occupation
    {"VuesDiplomes[7]", "screens/resources/Occupation"},
// screens/resources/RechercheSallesLibres
    {"VuesCours[5]", "screens/resources/RechercheSallesLibres"},
// screens/students
    {"CrochetsListeCourante.SupprimerSelectionEleves", "screens/students"},
    {"CrochetsZone.CreerListeEleves", "screens/students"},
    {"CrochetsZone.Hotes[4]", "screens/students"},
// screens/students/ApportsMatieres
    {"VuesDiplomes[10]", "screens/students/ApportsMatieres"},
// screens/students/ElevesDePartie
    {"VuesDiplomes[14]", "screens/students/ElevesDePartie"},
// screens/students/FicheFamille
    {"CrochetsFicheGlobales.EditerFamilles", "screens/students/FicheFamille"},
// screens/students/Partitions
    {"VuesDiplomes[9]", "screens/students/Partitions"},
// services/Services
    {"CrochetsZone.GenreRessourceServices", "services/Services"},
    {"CrochetsZone.ServicesAffiches", "services/Services"},
    {"VuesDiplomes[8]", "services/Services"},
// shell/VisibiliteDonnees
    {"CrochetsZone.AppliquerVisibiliteRessources", "shell/VisibiliteDonnees"},
};
