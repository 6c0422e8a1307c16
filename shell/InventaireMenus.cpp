/*
 * Holds the menu items, the tool buttons and the menu pictures as constant tables and answers
 * look-ups on them. Each menu item names its parent, so the tree is carried by names alone; the
 * two roots, MenuDebut and MenuCharge, appear only as parent names and have no row.
 * RangElementMenu turns a name into a rank, and that rank serves both as the index into
 * ElementsMenus and as the argument of EstSousMenu. The name index and the sub-menu flags are
 * built from the table at first use and then kept, so no call has to come before another.
 */
#include "shell/InventaireMenus.h"

#include <array>
#include <unordered_map>

namespace velcor::shell {

namespace {

using G = GenreLegende;

// One row per item; the helpers keep the table readable: K a keyed caption, F a fixed text, V an
// empty caption, E a caption set by state, S a separator, T a section title, M a sub-menu.
constexpr ElementMenu K(const char* n, const char* p, const char* cle, const char* gest, int32_t tag = 0,
                        const char* rac = nullptr, uint8_t dr = 0, int8_t img = -1) {
  // The parameters give the handler before the tag and the shortcut, while the row stores tag,
  // shortcut, handler. Handler and shortcut are both const char*, so swapping them here or in a
  // row would still compile and would put one in place of the other.
  return {n, p, G::Cle, cle, tag, rac, gest, dr, img, CadreTitre::Aucun};
}
// The third argument is the caption itself, not a key, so it stays in French or in the language it
// names. There is no picture parameter, and the row gets -1.
constexpr ElementMenu F(const char* n, const char* p, const char* texte, const char* gest, int32_t tag = 0,
                        const char* rac = nullptr, uint8_t dr = 0) {
  // Accented letters are written as single bytes, for example \xE9, in these texts and in the keys
  // of the other helpers. A hexadecimal escape takes in every hexadecimal digit that follows it,
  // so a letter from a to f just after one must be escaped too: "Cr\xE9\x61tion" is right, while
  // \xE9 followed by a plain a would be read as one longer number. Letters beyond f can follow
  // directly, as in "V\xE9rifier".
  return {n, p, G::Fixe, texte, tag, rac, gest, dr, -1, CadreTitre::Aucun};
}
// Takes no text, so the handler comes straight after the parent. The handler may be null, as in
// the row of CmdExtraireCoursPartages.
constexpr ElementMenu V(const char* n, const char* p, const char* gest, int32_t tag = 0, const char* rac = nullptr,
                        uint8_t dr = 0) {
  // The kind is G::Vide, which tells these rows from those whose caption is a key or a fixed text.
  // A reader should test the kind, not the text.
  return {n, p, G::Vide, "", tag, rac, gest, dr, -1, CadreTitre::Aucun};
}
// Has the same parameters as K, in the same order, so a row moves from a keyed caption to one set
// by state, or back, by changing the helper's letter alone.
constexpr ElementMenu E(const char* n, const char* p, const char* cle, const char* gest, int32_t tag = 0,
                        const char* rac = nullptr, uint8_t dr = 0, int8_t img = -1) {
  // The key is still stored for these rows; only the kind, G::ParEtat, says that the caption
  // depends on state.
  return {n, p, G::ParEtat, cle, tag, rac, gest, dr, img, CadreTitre::Aucun};
}
// The state is the third argument here, since a separator has no key, handler, tag or shortcut:
// S("N2", "Extraire1", D).
constexpr ElementMenu S(const char* n, const char* p, uint8_t dr = 0) {
  // A separator has a name like any other item, and that name goes into the same index, so it must
  // differ from all the others. This is why the numbers run across menus: MenuPlacement holds N4,
  // N3 and N1, while Extraire1 holds N2, N5 and N6. They say nothing about the order on screen,
  // which is that of the rows.
  return {n, p, G::Separateur, "-", 0, nullptr, nullptr, dr, -1, CadreTitre::Aucun};
}
// The frame is chosen row by row and does not follow from the parent: under Editer1,
// EditerSepRessources uses CadreTitre::Ressources, while EditerSepCours and EditerSepReduction use
// CadreTitre::Editer.
constexpr ElementMenu T(const char* n, const char* p, const char* cle, CadreTitre cadre, uint8_t dr = 0) {
  // The row keeps only the key and the frame. The dashes around the title are not part of the
  // stored text; they come from PrefixeCadre and SuffixeCadre. This is the one helper that sets a
  // frame other than Aucun.
  return {n, p, G::Titre, cle, 0, nullptr, nullptr, dr, -1, cadre};
}
// The state and the picture follow the tag directly, as there is no shortcut to skip. Picture 1 is
// thus written 0, 0, 1 after the key in M, but 0, nullptr, 0, 1 after the handler in K. Both forms
// take small integers, so a misplaced value compiles without notice.
constexpr ElementMenu M(const char* n, const char* p, const char* cle, int32_t tag = 0, uint8_t dr = 0,
                        int8_t img = -1) {
  // The kind is G::Cle, the same as for K, so the kind does not tell a sub-menu from a command.
  // EstSousMenu works that out from the other rows. A sub-menu with a fixed or empty caption has
  // no helper and is written in braces: CmdTrouverUneSolution, CmdLangue and PopUpDebug.
  return {n, p, G::Cle, cle, tag, nullptr, nullptr, dr, img, CadreTitre::Aucun};
}

// These one-letter names stand for state bits and are joined with |, as in H | D | N on
// CmdTransformerCours. A row that gives no state gets 0. They describe how the item starts; the
// table is constant, so a later change of state has to be kept elsewhere.
constexpr uint8_t H = kMasque;
// The same command can start differently in the two menu trees: ChargerBaseDebut and
// RechargerBaseDebut carry D, while CmdChargerBase and RechargerBase do not. A change to one of
// the pair does not reach the other.
constexpr uint8_t D = kDesactive;
// N does not mean that the handler is null: NouvelleBaseDebut has N and the handler
// CmdNouvelleBaseClick, while CmdVerifierRelationRessouces has a null handler and no N. The two
// must be tested separately.
constexpr uint8_t N = kSansAction;

// Données: leaf Tag = 1000 + 100 × kind + view (view counted from 1 in the sub-menu's order).
constexpr int32_t TD(int genre, int vue) { return 1000 + 100 * genre + vue; }
// Every view of the eight data sub-menus shares this handler name, so the tag from TD is all that
// tells them apart. CmdOrzEnseignants has TD(3, 4) = 1000 + 300 + 4 = 1304. A view number has to
// stay below 100: TD(3, 100) would be 1400, which falls in the range of kind 4.
constexpr const char* kAff = "CmdAfficherClick";

// The order of the rows matters twice: it gives each item its rank, and the data views are
// numbered in it. A new view belongs at the end of its sub-menu, or the tags after it change. A
// data sub-menu's own tag is one less than the kind of its views: CmdDonneesProfesseurs has 2, its
// views TD(3, ...). Several rows may share a handler and differ by tag, as CmdExtraireClick does
// with 0 to 4. A shortcut may also repeat: Ctrl+D stands on three rows of Editer1, so it does not
// identify an item.
const ElementMenu kElements[] = {
    // ---- MenuDebut ---------------------------------------------------------------------------
    M("FichierDebut", "MenuDebut", "EcrMenusFichierDebut", 1),
    K("NouvelleBaseDebut", "FichierDebut", "SupConstNouvelle_base2", "CmdNouvelleBaseClick", 0, nullptr, N),
    K("ChargerBaseDebut", "FichierDebut", "SupConst&ouvrir_une_base_...8", "CmdChargerBaseClick", 0, "Ctrl+O", D | N),
    M("RechargerBaseDebut", "FichierDebut", "SupConstR\xE9ouvrir_une_base4", 0, D),
    K("CmdRecupererBaseDebut", "FichierDebut", "EcrMenusRecupererBaseCompactee", "CmdArchiveBaseClick", 1),
    K("RechercherBase2", "FichierDebut", "EcrMenusRechercherUneBase", "RechercherBaseClick", 0, nullptr, N),
    K("ConvertirUneBaseDebut", "FichierDebut", "EcrMenusConvertirBase", "CmdConvertirBaseClick", 0, nullptr, N),
    S("N1Debut", "FichierDebut"),
    K("CmdArchiverCompacterBaseDebut", "FichierDebut", "EcrMenusArchiverCompacterBase", "CmdArchiveBaseClick", 0),
    S("N3Debut", "FichierDebut"),
    K("CmdModifierMotDePasseDebut", "FichierDebut", "EcrMenusModifierMotDePasse", "CmdModifierMotDePasseClick"),
    K("CmdChangerDeConnectionDebut", "FichierDebut", "EcrMenusChangerConnection", "CmdChangerDeConnectionClick"),
    K("cmdAdminUtilisateursDebut", "FichierDebut", "SupConstAdministration_des_utilisateurs3",
      "cmdAdminUtilisateursClick", 0, nullptr, H),
    S("N2Debut", "FichierDebut"),
    K("QuitterDebut", "FichierDebut", "EcrMenusQuitter", "CmdQuitterClick", 0, "Ctrl+Q"),
    M("MenuWebDebut", "MenuDebut", "EcrMenusWeb"),
    K("CmdMessagerieElectroniqueDebut", "MenuWebDebut", "EcrMenusMessagerieElectronique",
      "CmdMessagerieElectroniqueDebutClick"),
    M("MenuAssistanceDebut", "MenuDebut", "EcrMenusAssistance"),
    K("CmdEnvoiBaseAssistanceDebut", "MenuAssistanceDebut", "EcrMenusEnvoyerBaseAssistance",
      "CmdEnvoiBaseAssistanceClick"),
    M("AideDebut", "MenuDebut", "EcrMenusPointInter"),
    K("AproposDebut", "AideDebut", "SupConstA_propos2", "AproposClick", 0, nullptr, kSuspension),

    // ---- MenuCharge: Fichier -----------------------------------------------------------------
    M("FileMenu", "MenuCharge", "EcrMenusFichier"),
    K("CmdNouvelleBase", "FileMenu", "SupConstNouvelle_base2", "CmdNouvelleBaseClick", 0, nullptr, N),
    K("CmdChargerBase", "FileMenu", "SupConst&ouvrir_une_base_...8", "CmdChargerBaseClick", 0, "Ctrl+O", N),
    M("RechargerBase", "FileMenu", "SupConstR\xE9ouvrir_une_base4"),
    K("CmdRecupererBase", "FileMenu", "EcrMenusRecupererBaseCompactee", "CmdArchiveBaseClick", 1),
    K("RechercherBase", "FileMenu", "EcrMenusRechercherUneBase", "RechercherBaseClick", 0, nullptr, N),
    K("CmdConvertirunebase", "FileMenu", "EcrMenusConvertirBase", "CmdConvertirBaseClick", 0, nullptr, N),
    K("CmdFusionnerAvec", "FileMenu", "EcrMenusFusionnerAvec", "CmdFusionnerAvecClick", 0, nullptr, N),
    F("CmdVerifierCoursSelectionnes", "FileMenu", "V\xE9rifier le(s) cours s\xE9lectionn\xE9(s)",
      "CmdVerifierCoursSelectionnesClick", 0, nullptr, H),
    F("CmdStatistiquesVerificationBase", "FileMenu", "Afficher les statistiques de v\xE9rification de la base",
      "CmdStatistiquesVerificationBaseClick", 0, nullptr, H),
    K("CmdVerifierBase", "FileMenu", "SupConstV\xE9rifier_la_base4", "CmdVerifierBaseClick"),
    K("CmdCreerRaccourci", "FileMenu", "EcrMenusCreerRaccourci", "CmdCreerRaccourciClick"),
    K("CmdChargerUneBaseOrz", "FileMenu", "EcrMenusImporterBaseOrz", "CmdChargerUneBaseOrzClick", 0, nullptr, N),
    S("Trait1Fichier", "FileMenu"),
    K("CmdEnregistrer", "FileMenu", "EcrMenusEnregistrer", "CmdEnregistrerClick", 0, "Ctrl+E"),
    K("CmdEnregistrerSous", "FileMenu", "EcrMenusEnregistrerSous", "CmdEnregistrerSousClick", 0, nullptr, N),
    K("CmdCreerCopieBase", "FileMenu", "SupConstCr\xE9\x65r_une_copie_de_la_base7", "CmdCreerCopieBaseClick"),
    K("CmdArchiverCompacterBase", "FileMenu", "EcrMenusArchiverCompacterBase", "CmdArchiveBaseClick", 0),
    S("Trait3Fichier", "FileMenu"),
    K("CmdImporterASCII", "FileMenu", "EcrMenusImporterEnASCII", "CmdImporterClick", 1),
    K("CmdExporterASCII", "FileMenu", "EcrMenusExporterASCII", "CmdExporterClick", 1),
    K("CmdExporterVersMarquel", "FileMenu", "EcrMenusExporterVersMarquel", "CmdExporterVersMarquelClick"),
    K("CmdExporterAutoVersMarquel", "FileMenu", "EcrMenusExporterAutoVersMarquel", "CmdExporterAutoVersMarquelClick",
      0, nullptr, N),
    S("Trait4Fichier", "FileMenu"),
    K("CmdImprimer1", "FileMenu", "EcrMenusImprimer", "CmdImpressionContexteClick", 0, "Ctrl+I"),
    K("Planning1", "FileMenu", "EcrMenusImprimerPlannings", "Planning1Click"),
    K("CmdImprimerSp", "FileMenu", "SupConstImprimer_les_\xE9tats_particuliers5", "CmdImprimerSpClick", 0, nullptr, D),
    S("Trait5Fichier", "FileMenu"),
    E("cmdModeFonctionnement", "FileMenu", "EcrMenusBtnModeNormal", "BtnModeFonctionnementClick"),
    K("CmdModifierMotDePasse", "FileMenu", "EcrMenusModifierMotDePasse", "CmdModifierMotDePasseClick"),
    K("CmdChangerDeConnection", "FileMenu", "EcrMenusChangerConnection", "CmdChangerDeConnectionClick"),
    K("cmdAdminUtilisateurs", "FileMenu", "SupConstAdministration_des_utilisateurs3", "cmdAdminUtilisateursClick", 0,
      nullptr, H),
    K("cmdPreferencesGenerales", "FileMenu", "EcrPreferencesGeneralesTitre", "cmdPreferencesGeneralesClick"),
    S("Trait6Fichier", "FileMenu"),
    F("CmdTestsReseau", "FileMenu", "Proc\xE9\x64ure de tests r\xE9seau", "CmdTestsReseauClick", 0, nullptr, H | N),
    F("CmdCreationGrosseBase", "FileMenu", "Cr\xE9\x61tion d'une grosse base", "CmdCreationGrosseBaseClick", 0, nullptr,
      H | N),
    K("CmdQuitter", "FileMenu", "EcrMenusQuitter", "CmdQuitterClick", 0, "Ctrl+Q"),

    // ---- Editer: resources and selection ------------------------------------------------------
    M("Editer1", "MenuCharge", "EcrMenusEditer"),
    T("EditerSepRessources", "Editer1", "SupConstRessources10", CadreTitre::Ressources),
    E("CmdGrilleStandard", "Editer1", "EcrMenusEditerGrilleStandard", "CmdGrilleStandardClick"),
    S("EditerSepSelection", "Editer1"),
    E("CmdSelectionnerTout", "Editer1", "EcrMenusToutSelectionner", "CmdSelectionnerToutClick", 0, "Ctrl+A"),
    K("CmdToutSelectionnerSurGrille", "Editer1", "EcrMenusToutSelectionnerSurLaGrille", "CmdSelectionnerToutClick", 1,
      nullptr, H),
    E("CmdSupprimerSelection", "Editer1", "SupConstSupprimer_la_s\xE9lection4", "CmdSupprimerSelectionClick"),
    K("CmdGenererSalles", "Editer1", "EcrMenusGererSalles", "CmdGenererSallesClick"),
    K("CmdDupliquerSelectionRessource", "Editer1", "EcrMenusDupliquerDiplomes", "CmdDupliquerSelectionRessourceClick",
      0, nullptr, H),
    K("CmdExporterVersPressePapier", "Editer1", "EcrMenusExporterVersPressePapier", "CmdExporterClick", 2, "Ctrl+C", H),
    K("CmdImporterPressePapier", "Editer1", "EcrMenusImporterDonneesDepuisPressePapier", "CmdImporterClick", 2,
      "Ctrl+V"),
    S("EditerSepModificationRessource", "Editer1"),
    K("CmdAffecterCouleur", "Editer1", "EcrMenusAffecterCouleur", "CmdAffecterCouleurClick", 0, nullptr, H),
    K("CmdAffecterCivilite", "Editer1", "EcrMenusAffecterUneCivilite", "CmdAffecterCiviliteClick"),
    K("CmdAffecterMaxHeuresJour", "Editer1", "EcrMenusAffecterMHJ", "CmdAffecterMaxHeuresClick", 1, nullptr, H),
    K("CmdAffecterMaxHeuresHebdo", "Editer1", "EcrMenusAffecterMHH", "CmdAffecterMaxHeuresClick", 2, nullptr, H),
    K("CmdAffecterCalendrier", "Editer1", "EcrMenusAffecterCalendrier", "CmdAffecterCalendrierClick", 0, nullptr, H),
    K("CmdAffecterFamille", "Editer1", "EcrMenusAffecterFamille", "CmdAffecterFamilleClick", 0, nullptr, H),
    K("CmdAffecterCursus", "Editer1", "EcrMenusAffecterCursus", "CmdAffecterCursusClick", 0, nullptr, H),
    K("CmdModifierProtectionSalles", "Editer1", "SupConstModifier_les_droits_dacc\xE8s...8", "CmdModifierProtectionClick",
      1, nullptr, H),
    K("CmdModifierProprio", "Editer1", "EcrMenusModifierProprio", "CmdModifierProprioClick", 0, nullptr, H),
    E("CmdAffecterApport", "Editer1", "EcrMenusAffecterApportHebdo", "CmdAffecterUnApportClick", 0, nullptr, H),
    F("CmdAffecterApportMensuel", "Editer1", "Affecter une quotit\xE9 mensuelle", "CmdAffecterUnApportClick", 7,
      nullptr, H),
    F("CmdAffecterUnApportHebdo", "Editer1", "Affecter un apport hebdomadaire aux semaines s\xE9lectionn\xE9\x65s",
      "CmdAffecterUnApportClick", 1, nullptr, H),
    K("CmdAffecterUnApportT1", "Editer1", "EcrMenusAffecterT1", "CmdAffecterUnApportClick", 2, nullptr, H),
    K("CmdAffecterUnApportT3", "Editer1", "EcrMenusAffecterT3", "CmdAffecterUnApportClick", 3, nullptr, H),
    K("CmdAffecterNombreMoisSurSelection", "Editer1", "EcrMenusAffecterNombreMois", "CmdAffecterUnApportClick", 6,
      nullptr, H),
    K("CmdAffecterUnApportT1MaxHebdo", "Editer1", "EcrMenusAffecterT1MaxSem", "CmdAffecterUnApportClick", 4, nullptr,
      H),
    K("CmdAffecterUnApportT1MaxCycle", "Editer1", "EcrMenusAffecterT1MaxCycle", "CmdAffecterUnApportClick", 5, nullptr,
      H),
    K("CmdAffecterMotDePasse", "Editer1", "EcrMenusAffecterMotDePasse", "CmdAffecterMotDePasseClick", 0, nullptr, H),
    K("CmdAffecterNbSalles", "Editer1", "EcrMenusAffecterNbSalles", "CmdAffecterNbSallesClick", 0, nullptr, H),
    K("CmdModifierUnSiteSalle", "Editer1", "EcrMenusModifierSiteSalle", "CmdModifierUnSiteSalleClick"),
    E("CmdAffecterEffectif", "Editer1", "EcrMenusAffecterCapacite", "CmdAffecterEffectifClick", 0, nullptr, H),
    K("CmdModifierClasse", "Editer1", "EcrMenusModifierClasse", "CmdModifierClasseClick", 0, nullptr, H),
    K("CmdModifierMatiere", "Editer1", "EcrMenusModifierMatieres", "CmdModifierMatiereClick"),
    K("CmdDupliquerCursus", "Editer1", "EcrMenusDupliquerCursus", "CmdDupliquerCursusClick", 0, "Ctrl+D"),
    K("CmdDupliquerModule", "Editer1", "EcrMenusDupliquerModule", "CmdDupliquerModuleClick", 0, "Ctrl+D"),
    M("CmdGererLiens", "Editer1", "EcrMenusGererLiens"),
    K("CmdPrendreEnCompteEleves", "CmdGererLiens", "EcrMenusPrendreEnCompte", "CmdPrendreEnCompteOuNonElevesClick", 1,
      nullptr, 0, 8),
    K("CmdNePasPrendreEnCompteEleves", "CmdGererLiens", "EcrMenusNePasPrendreEnCompte",
      "CmdPrendreEnCompteOuNonElevesClick", 2, nullptr, 0, 7),
    S("EditerSepSupp", "Editer1"),
    K("CmdEffacerlesidentifiants", "Editer1", "EcrMenusEffacerLesIdentifiants", "CmdEffacerlesidentifiantsClick"),
    T("EditerSepReduction", "Editer1", "SupConstReductionListe", CadreTitre::Editer, H),
    K("CmdRendreVisible", "Editer1", "EcrMenusAfficherSelection", "CmdRendreVisibleOuNonClick", 1, nullptr, 0, 4),
    E("CmdRendreTousElementsVisible", "Editer1", "EcrMenusAfficherToutesLesMatieres",
      "CmdRendreTousElementsVisibleClick", 2, nullptr, 0, 4),
    K("CmdRendreNonVisible", "Editer1", "EcrMenusNePasAfficherSelection", "CmdRendreVisibleOuNonClick", 2, nullptr, 0,
      5),

    // ---- Editer: courses ------------------------------------------------------------------------
    T("EditerSepCours", "Editer1", "SupConstCours5", CadreTitre::Editer, H),
    K("CmdNouveauCours", "Editer1", "EcrMenusNouveauCours", "CmdNouveauCoursClick", 0, "Ctrl+N"),
    E("CmdDupliquerCours", "Editer1", "SupConstDupliquer1", "CmdDupliquerCoursClick", 0, "Ctrl+D"),
    K("CmdSupprimerCours", "Editer1", "EcrMenusSupprimerCours", "CmdSupprimerCoursClick"),
    V("CmdTransformerCours", "Editer1", "CmdTransformerCoursClick", 0, "Ctrl+L", H | D | N),
    K("CmdSelectionnerLesCoursDeLaGrille", "Editer1", "EcrMenusSelectionCoursDeLaGrille", "CmdSelectionnerToutClick", 1,
      nullptr, H),
    S("EditerSepOperationsSallesCours", "Editer1"),
    S("EditerSepModificationCours", "Editer1"),
    K("CmdModifierMatiereCoursPere", "Editer1", "EcrMenusModifierLaMatiereDesCoursPeres",
      "CmdModifierMatiereCoursPereClick"),
    K("CmdModifierPonderation", "Editer1", "EcrMenusModifierLaPonderation", "CmdModifierPonderationClick"),
    K("CmdModifierPonderationT2", "Editer1", "EcrMenusModifierLaPonderationT2", "CmdModifierPonderationT2Click"),
    K("CmdModifierDuree", "Editer1", "EcrMenusModifierDureeSipossible", "CmdModifierDureeClick"),
    K("CmdModifierUnetypologie", "Editer1", "EcrMenusModifierTypologie", "CmdModifierUneTypologieClick"),
    K("CmdModifierUnSiteCours", "Editer1", "EcrMenusModifierSiteCours", "CmdModifierUnSiteCoursClick"),
    K("CmdModifierEffectifCours", "Editer1", "EcrMenusModifierLEffectifCours", "CmdModifierEffectifCoursClick"),
    K("CmdAffecterUnMemo", "Editer1", "EcrMenusAffecterUnMemo", "CmdAffecterUnMemoClick"),
    M("CmdModifierProprietesPlacementCours", "Editer1", "EcrMenusModifierProprietesPlacement"),
    K("CmdRendreCoursFixes", "CmdModifierProprietesPlacementCours", "EcrMenusRendreCoursFixes",
      "CmdModifierProprietesPlacementCoursClick", 0, nullptr, 0, 0),
    K("CmdRendreCoursFixesMobiles", "CmdModifierProprietesPlacementCours", "EcrMenusRendreCoursFixesMobiles",
      "CmdModifierProprietesPlacementCoursClick", 1, nullptr, 0, 1),
    K("CmdRendreCoursVariables", "CmdModifierProprietesPlacementCours", "EcrMenusRendreCoursVariables",
      "CmdModifierProprietesPlacementCoursClick", 10, nullptr, 0, 2),
    K("CmdRendreCoursVariablesMobiles", "CmdModifierProprietesPlacementCours", "EcrMenusRendreCoursVariablesMobiles",
      "CmdModifierProprietesPlacementCoursClick", 11, nullptr, 0, 3),
    K("CmdRendreCoursVariablesCumulables", "CmdModifierProprietesPlacementCours",
      "EcrMenusRendreCoursVariablesCumulables", "CmdModifierProprietesPlacementCoursClick", 12, nullptr, 0, 4),
    K("CmdModifierProtectionCours", "Editer1", "SupConstModifier_les_droits_dacc\xE8s...8", "CmdModifierProtectionClick",
      2),
    S("EditerSepGroupementCours", "Editer1"),
    K("CmdGrouperSelectionCours", "Editer1", "SupConstGrouper_les_cours_s\xE9lectionn\xE9s6",
      "CmdGrouperSelectionCoursClick"),
    K("CmdGrouperCoursExtraitsAuto", "Editer1", "EcrMenusGrouperCoursExtraitsAuto", "CmdGrouperCoursExtraitsAutoClick"),
    K("CmdDegrouperSelectionCours", "Editer1", "EcrMenusDegrouperSelectionCours", "CmdDegrouperSelectionCoursClick"),
    S("EditerSepRegroupementCours", "Editer1"),
    K("CmdNommerRegroupement", "Editer1", "EcrMenusNommerRegroupement", "CmdNommerRegroupementClick"),
    K("CmdModifierNomGroupe", "Editer1", "EcrMenusModifierNomGroupe", "CmdModifierNomGroupeClick"),
    V("CmdPermuterGroupes", "Editer1", "CmdPermuterGroupesClick", 0, nullptr, H),
    S("EditerSepPersonnalisationListe", "Editer1"),
    E("CmdPersonnaliserListe", "Editer1", "EcrMenusPersonnaliserListe", "CmdPersonnaliserListeClick", 0, nullptr, H),

    // ---- Données ---------------------------------------------------------------------------------
    M("MenuAfficher", "MenuCharge", "EcrMenusAfficher"),
    M("CmdDonneesMatieres", "MenuAfficher", "EcrMenusMatieres", 0),
    K("CmdListeMatieres", "CmdDonneesMatieres", "EcrMenusListeComplete", kAff, TD(1, 1)),
    K("CmdContraintesMatieres", "CmdDonneesMatieres", "EcrMenusContraintesMatieres", kAff, TD(1, 2)),
    K("CmdServicesParMatiere", "CmdDonneesMatieres", "EcrMenusDecompteHoraire", kAff, TD(1, 3)),
    M("CmdDonneesModulesCursus", "MenuAfficher", "SupConstModulesEtCursus", 1),
    K("CmdModuleDeModuleCursus", "CmdDonneesModulesCursus", "EcrAffDonneeModuleCursusHintModule", kAff, TD(2, 1)),
    K("CmdCursusDeModuleCursus", "CmdDonneesModulesCursus", "EcrAffDonneeModuleCursusHintCursus", kAff, TD(2, 2)),
    M("CmdDonneesProfesseurs", "MenuAfficher", "EcrMenusProfesseurs", 2),
    K("CmdListeEnseignants", "CmdDonneesProfesseurs", "EcrMenusListeComplete", kAff, TD(3, 1)),
    K("CmdFicheEnseignant", "CmdDonneesProfesseurs", "EcrMenusFicheEnseignant", kAff, TD(3, 2)),
    K("CmdGrilleEnseignants", "CmdDonneesProfesseurs", "EcrMenusLaGrille", kAff, TD(3, 3)),
    K("CmdOrzEnseignants", "CmdDonneesProfesseurs", "EcrMenusLEmploiTemps", kAff, TD(3, 4)),
    K("CmdPlanningParEnseignants", "CmdDonneesProfesseurs", "EcrMenusPlanningParProf", kAff, TD(3, 5)),
    K("CmdPlanningHebdoEnseignant", "CmdDonneesProfesseurs", "EcrMenusPlanningHebdoParProf", kAff, TD(3, 6)),
    K("CmdCoursEnseignants", "CmdDonneesProfesseurs", "EcrMenusLesCours", kAff, TD(3, 7)),
    K("CmdOccupationEnseignants", "CmdDonneesProfesseurs", "EcrMenusTauxOccupation", kAff, TD(3, 8)),
    K("CmdServicesParEnseignant", "CmdDonneesProfesseurs", "EcrMenusDecompteHoraire", kAff, TD(3, 9)),
    K("CmdPresentsEnseignants", "CmdDonneesProfesseurs", "EcrMenusPresents", kAff, TD(3, 10)),
    F("CmdAfficherBaseStatutaireCFA", "CmdDonneesProfesseurs", "La base annuelle statutaire", kAff, TD(3, 11)),
    F("CmdAfficherSuiviHebdomadaireCFA", "CmdDonneesProfesseurs", "Le suivi par semaine", kAff, TD(3, 12)),
    F("CmdAfficherSupervisionEcartsT3CFA", "CmdDonneesProfesseurs", "La visualisation du temp non utilis\xE9", kAff,
      TD(3, 13)),
    F("CmdAfficherRecapitulatifAnnuelCFA", "CmdDonneesProfesseurs", "Le r\xE9\x63\x61pitulatif annuel", kAff, TD(3, 14)),
    M("CmdDonneesClasses", "MenuAfficher", "EcrMenusClasses", 3),
    K("CmdListeClasses", "CmdDonneesClasses", "EcrMenusListeComplete", kAff, TD(4, 1)),
    K("CmdGrilleClasses", "CmdDonneesClasses", "EcrMenusLaGrille", kAff, TD(4, 2)),
    K("CmdOrzClasses", "CmdDonneesClasses", "EcrMenusLEmploiTemps", kAff, TD(4, 3)),
    K("CmdPlanningParClasses", "CmdDonneesClasses", "EcrMenusPlanningParClasse", kAff, TD(4, 4)),
    K("CmdPlanningHebdoClasse", "CmdDonneesClasses", "EcrMenusPlanningHebdoParClasse", kAff, TD(4, 5)),
    K("CmdCoursClasses", "CmdDonneesClasses", "EcrMenusLesCours", kAff, TD(4, 6)),
    K("CmdOccupationClasses", "CmdDonneesClasses", "EcrMenusTauxOccupation", kAff, TD(4, 7)),
    K("CmdServicesParClasse", "CmdDonneesClasses", "EcrMenusDecompteHoraire", kAff, TD(4, 8)),
    K("CmdPartiesClasses", "CmdDonneesClasses", "SupConstLes_parties2", kAff, TD(4, 9)),
    K("CmdApportsMatiereClasses", "CmdDonneesClasses", "EcrMenusApports", kAff, TD(4, 10)),
    K("CmdLiensClasses", "CmdDonneesClasses", "EcrMenusLiens", kAff, TD(4, 11)),
    K("CmdPresentsClasses", "CmdDonneesClasses", "EcrMenusPresents", kAff, TD(4, 12)),
    K("CmdEquipePedagogiqueClasses", "CmdDonneesClasses", "EcrMenusLesIntervenants", kAff, TD(4, 13)),
    K("CmdDonneeClasseEleve", "CmdDonneesClasses", "EcrMenusEleves", kAff, TD(4, 14)),
    M("CmdDonneeEleves", "MenuAfficher", "EcrOngletDonneeEleves", 4),
    K("CmdDonneeEleveEnListe", "CmdDonneeEleves", "EcrMenusListeComplete", kAff, TD(5, 1)),
    K("CmdDonneeEleveFicheEleve", "CmdDonneeEleves", "EcrMenusEleveIdentite", kAff, TD(5, 2)),
    K("CmdDonneeEleveParties", "CmdDonneeEleves", "SupConstLesPartiesEtLesRegroupements", kAff, TD(5, 3)),
    K("CmdDonneeEleveGrilleOrz", "CmdDonneeEleves", "EcrMenusLEmploiTemps", kAff, TD(5, 4)),
    K("CmdDonneeEleveCoursRessource", "CmdDonneeEleves", "SupConstLes_cours2", kAff, TD(5, 5)),
    M("CmdDonneesGroupes", "MenuAfficher", "EcrMenusGroupes", 5),
    K("CmdListeGroupes", "CmdDonneesGroupes", "EcrMenusListeComplete", kAff, TD(6, 1)),
    K("CmdGrilleGroupes", "CmdDonneesGroupes", "EcrMenusLaGrille", kAff, TD(6, 2)),
    K("CmdOrzGroupes", "CmdDonneesGroupes", "EcrMenusLEmploiTemps", kAff, TD(6, 3)),
    K("CmdCoursGroupes", "CmdDonneesGroupes", "EcrMenusLesCours", kAff, TD(6, 4)),
    K("CmdComposantsGroupes", "CmdDonneesGroupes", "SupConstLes_composantes2", kAff, TD(6, 5)),
    K("CmdDonneeGroupeEleve", "CmdDonneesGroupes", "EcrMenusEleves", kAff, TD(6, 6)),
    M("CmdDonneesSalles", "MenuAfficher", "EcrMenusSalles", 6),
    K("CmdListeSalles", "CmdDonneesSalles", "EcrMenusListeComplete", kAff, TD(7, 1)),
    K("CmdGrilleSalles", "CmdDonneesSalles", "EcrMenusLaGrille", kAff, TD(7, 2)),
    K("CmdOrzSalles", "CmdDonneesSalles", "EcrMenusLEmploiTemps", kAff, TD(7, 3)),
    K("CmdPlanningParSalles", "CmdDonneesSalles", "EcrMenusPlanningParSalle", kAff, TD(7, 4)),
    K("CmdPlanningHebdoSalle", "CmdDonneesSalles", "EcrMenusPlanningHebdoParSalle", kAff, TD(7, 5)),
    K("CmdOccupSalle", "CmdDonneesSalles", "EcrMenusTauxOccupation", kAff, TD(7, 6)),
    K("CmdServicesParSalle", "CmdDonneesSalles", "EcrMenusDecompteHoraire", kAff, TD(7, 7)),
    K("CmdSalleIntervenant", "CmdDonneesSalles", "EcrMenusLesIntervenants", kAff, TD(7, 8)),
    K("CmdSalleLibre", "CmdDonneesSalles", "EcrMenusSalleLibre", kAff, TD(7, 9)),
    K("CmdSalleGroupe", "CmdDonneesSalles", "EcrMenusGroupeSalle", kAff, TD(7, 10)),
    M("CmdDonneesCours", "MenuAfficher", "SupConstCours1", 7),
    K("CmdListeCours", "CmdDonneesCours", "EcrMenusListeComplete", kAff, TD(8, 1)),
    K("CmdGrilleCours", "CmdDonneesCours", "EcrMenusLaGrille", kAff, TD(8, 2)),
    K("CmdOrzCours", "CmdDonneesCours", "EcrMenusLEmploiTemps", kAff, TD(8, 3)),
    K("CmdPlanningGeneral", "CmdDonneesCours", "EcrMenusPlanningGeneral", kAff, TD(8, 4)),
    K("CmdSalleLibreCours", "CmdDonneesCours", "EcrMenusSalleLibreCours", kAff, TD(8, 5)),

    // ---- Extraire --------------------------------------------------------------------------------
    M("Extraire1", "MenuCharge", "EcrMenusExtraire"),
    K("CmdDefinirExtraction", "Extraire1", "EcrMenusDefinirExtraction", "CmdDefinirExtractionClick", 0, "Ctrl+F"),
    K("CmdToutExtraire", "Extraire1", "EcrMenusToutExtraire", "CmdExtraireClick", 0, "Ctrl+T"),
    K("CmdExtraireSelection", "Extraire1", "EcrMenusExtraireSelection", "CmdExtraireClick", 1, "Ctrl+X"),
    K("CmdAjouterSelection", "Extraire1", "EcrMenusAjouterSelection", "CmdExtraireClick", 3),
    K("CmdEnleverSelection", "Extraire1", "EcrMenusEnleverSelection", "CmdExtraireClick", 2),
    M("CmdExtraireEnseignantsMaxT1", "Extraire1", "EcrMenusExtraireEnseignantsAvecDepassement"),
    K("CmdExtraireEnseignantsMaxT1Hebdomadaire", "CmdExtraireEnseignantsMaxT1", "EcrMenusParSemaine",
      "CmdExtraireEnseignantsMaxT1Click", 0),
    K("CmdExtraireEnseignantsMaxT1ParCycle", "CmdExtraireEnseignantsMaxT1", "EcrMenusParCycle",
      "CmdExtraireEnseignantsMaxT1Click", 1),
    E("CmdExtraireRessourcesPresentes", "Extraire1", "EcrMenusExtraireRessourcesPresentes", "CmdExtraireClick", 4),
    E("CmdExtraireRessourcesALadateDuJour", "Extraire1", "EcrMenusExtraireRessourcesALaDateDuJour",
      "CmdExtraireRessourcesALadateDuJourClick", 4),
    K("CmdExtraireSallesOccupees", "Extraire1", "EcrMenusExtraireSallesOccupees", "CmdExtraireClick", 4),
    E("CmdExtraireRessourcesOccupeesPlusDe100", "Extraire1", "EcrMenusExtraireSallesOccupes100",
      "CmdExtraireRessourcesOccupeesPlusDe100Click"),
    S("N2", "Extraire1", D),
    K("CmdExtraireCoursDeSelection", "Extraire1", "EcrMenusExtraireCoursSelection", "CmdExtraireCoursDeSelectionClick",
      0, "Ctrl+U"),
    K("CmdAjouterCoursDeSelection", "Extraire1", "EcrMenusAjouterCoursSelection", "CmdAjouterCoursDeSelectionClick", 1),
    K("CmdEnleverCoursDeSelection", "Extraire1", "EcrMenusEnleverCoursSelection", "CmdEnleverCoursDeSelectionClick", 2),
    K("CmdExtraireRessourcesDeSelection", "Extraire1", "EcrMenusExtraireRessourcesSelection",
      "CmdExtraireRessourcesDeSelectionClick", 0, "Ctrl+U"),
    M("Nommerlextraction1", "Extraire1", "EcrMenusNommerExtraction"),
    K("CmdNommerFamille1", "Nommerlextraction1", "EcrMenusFamille1", "CmdNommerFamilleClick", 1),
    K("CmdNommerFamille2", "Nommerlextraction1", "EcrMenusFamille2", "CmdNommerFamilleClick", 2),
    K("CmdNommerFamille3", "Nommerlextraction1", "EcrMenusFamille3", "CmdNommerFamilleClick", 3),
    K("CmdNommerFamille4", "Nommerlextraction1", "EcrMenusFamille4", "CmdNommerFamilleClick", 4),
    M("Choisirlextraction1", "Extraire1", "EcrMenusChoisirExtraction"),
    K("CmdChoisirFamille1", "Choisirlextraction1", "EcrMenusFamilleExtrac1", "CmdChoisirFamilleClick", 1),
    K("CmdChoisirFamille2", "Choisirlextraction1", "EcrMenusFamilleExtrac2", "CmdChoisirFamilleClick", 2),
    K("CmdChoisirFamille3", "Choisirlextraction1", "EcrMenusFamilleExtrac3", "CmdChoisirFamilleClick", 3),
    K("CmdChoisirFamille4", "Choisirlextraction1", "EcrMenusFamilleExtrac4", "CmdChoisirFamilleClick", 4),
    K("CmdChoisirCrsDepositionner", "Extraire1", "EcrMenusCoursDepositionnes", "CmdChoisirFamilleClick", 5),
    V("CmdExtraireCoursPartages", "Extraire1", nullptr),
    S("N5", "Extraire1"),
    K("CmdExtrairelescoursdujour", "Extraire1", "EcrMenusExtraireCoursDuJour", "CmdExtrairelescoursdujourClick", 0,
      "Ctrl+J"),
    K("CmdExtraireCoursSurFeries", "Extraire1", "EcrMenusExtraireCoursSurFerie", "CmdExtraireCoursSurFeriesClick"),
    K("CmdExtraireCoursAvecPbCapacite", "Extraire1", "EcrMenusExtraireCoursAvecPbCapacite",
      "CmdExtraireCoursAvecPbCapaciteClick"),
    K("CmdExtraireCoursSansRessource", "Extraire1", "EcrMenusExtraireCoursSansRessource",
      "CmdExtraireCoursSansRessourceClick"),
    K("CmdExtraireCoursComplexes", "Extraire1", "EcrMenusExtraireCoursComplexes", "CmdExtraireCoursComplexesClick"),
    S("N6", "Extraire1"),
    K("CmdReduireContenuListes", "Extraire1", "EcrMenusReduireContenuListes", "CmdReduireContenuListesClick"),

    // ---- Etat --------------------------------------------------------------------------------------
    M("MenuEtat", "MenuCharge", "EcrMenusEtat"),
    M("CmdDepositionner", "MenuEtat", "EcrMenusDepositionner", 0, 0, 0),
    K("CmdDepositionnerSelection", "CmdDepositionner", "EcrMenuslaSelection", "CmdDepositionnerSelectionClick", 0),
    K("CmdDepositionnerExtraits", "CmdDepositionner", "EcrMenuslesCoursExtraits", "CmdDepositionnerExtraitsClick", 1),
    T("TitreVerrouillage", "MenuEtat", "EcrMenusEtatVerrouillage", CadreTitre::Etat),
    M("CmdVerrouiller", "MenuEtat", "EcrMenusVerrouiller", 0, 0, 1),
    K("CmdVerrouillerSelection", "CmdVerrouiller", "EcrMenusLaSelection", "CmdVerrouillerSelectionClick", 2),
    K("CmdVerrouillerExtraits", "CmdVerrouiller", "EcrMenuslesCoursExtraits", "CmdVerrouillerExtraitsClick", 3),
    M("CmdDeverrouiller", "MenuEtat", "EcrMenusDeverrouiller", 0, 0, 2),
    K("CmdDeverrouillerSelection", "CmdDeverrouiller", "EcrMenuslaSelection", "CmdDeverrouillerSelectionClick", 4),
    K("CmdDeverrouillerExtraits", "CmdDeverrouiller", "EcrMenuslesCoursExtraits", "CmdDeverrouillerExtraitsClick", 5),
    T("TitreVerrouillageSouple", "MenuEtat", "EcrMenusEtatVerrouillageSouple", CadreTitre::Etat),
    M("CmdVerrouillerSouple", "MenuEtat", "EcrMenusVerrouillerSouple", 0, 0, 6),
    K("CmdVerrouillerSoupleSelection", "CmdVerrouillerSouple", "EcrMenusLaSelection",
      "CmdVerrouillerSoupleSelectionClick", 0),
    K("CmdVerrouillerSoupleExtraits", "CmdVerrouillerSouple", "EcrMenuslesCoursExtraits",
      "CmdVerrouillerSoupleExtraitsClick", 0),
    M("CmdDeverrouillerSouple", "MenuEtat", "EcrMenusDeverrouiller", 0, 0, 2),
    K("CmdDeverrouillerSoupleSelection", "CmdDeverrouillerSouple", "EcrMenuslaSelection",
      "CmdDeverrouillerSoupleSelectionClick", 0),
    K("CmdDeverrouillerSoupleExtraits", "CmdDeverrouillerSouple", "EcrMenuslesCoursExtraits",
      "CmdDeverrouillerSoupleExtraitsClick", 0),
    T("TitreNonPlacable", "MenuEtat", "EcrMenusEtatNonPlacables", CadreTitre::Etat),
    M("CmdRendreNonPlacable", "MenuEtat", "EcrMenusRendreNonPlacable", 0, 0, 3),
    K("CmdNonPlacableSelection", "CmdRendreNonPlacable", "EcrMenuslaSelection", "CmdNonPlacableSelectionClick", 6),
    K("CmdNonPlacableExtraits", "CmdRendreNonPlacable", "EcrMenuslesCoursExtraits", "CmdNonPlacableExtraitsClick", 7),
    M("CmdRendrePlacable", "MenuEtat", "EcrMenusRendrePlacable", 0, 0, 0),
    K("CmdPlacableSelection", "CmdRendrePlacable", "EcrMenuslaSelection", "CmdPlacableSelectionClick", 8),
    K("CmdPlacableExtraits", "CmdRendrePlacable", "EcrMenuslesCoursExtraits", "CmdPlacableExtraitsClick", 9),
    K("CmdDepositionnerResPlanning", "MenuEtat", "EcrMenusDepositionnerSelection", "CmdDepositionnerSelectionClick", 0,
      nullptr, 0, 0),
    T("TitreResVerrouillage", "MenuEtat", "EcrMenusEtatVerrouillage", CadreTitre::Etat),
    K("CmdVerrouillerResPlanning", "MenuEtat", "EcrMenusVerrouilleSelection", "CmdVerrouillerSelectionClick", 2, nullptr,
      0, 1),
    K("CmdDeverrouillerResPlanning", "MenuEtat", "EcrMenusDeverrouilleSelection", "CmdDeverrouillerSelectionClick", 4,
      nullptr, 0, 2),
    T("TitreResVerrouillageSouple", "MenuEtat", "EcrMenusEtatVerrouillageSouple", CadreTitre::Etat),
    K("CmdVerrouillerSoupleResPlanning", "MenuEtat", "EcrMenusVerrouilleSoupleSelection",
      "CmdVerrouillerSoupleSelectionClick", 0, nullptr, 0, 6),
    K("CmdDeverrouillerSoupleResPlanning", "MenuEtat", "EcrMenusDeverrouilleSelection",
      "CmdDeverrouillerSoupleSelectionClick", 0, nullptr, 0, 2),

    // ---- Placement -----------------------------------------------------------------------------------
    M("MenuPlacement", "MenuCharge", "EcrMenusMenuPlacement"),
    K("CmdPlacementManuel", "MenuPlacement", "EcrMenusPlacementManuel", "CmdPlacementManuelClick", 3),
    K("CmdPlacerAmenager", "MenuPlacement", "EcrMenusPlacerAmenager", "CmdPlacerAmenagerClick"),
    S("N4", "MenuPlacement"),
    K("CmdLancerUnCalcul", "MenuPlacement", "EcrMenusLancerCalcul", "CmdLancerCalculClick"),
    K("CmdModifierCriteresPlacement", "MenuPlacement", "EcrMenusPreferencesDePlacement",
      "ModifierLesCriteresDeCalculClick"),
    S("N3", "MenuPlacement"),
    K("CmdResoudreCoursEnEchec", "MenuPlacement", "EcrMenusResoudreEchecs", "CmdResoudreEchecsClick"),
    {"CmdTrouverUneSolution", "MenuPlacement", G::Vide, "", 0, nullptr, nullptr, 0, -1, CadreTitre::Aucun},
    V("CmdChercherDepositionner1", "CmdTrouverUneSolution", "CmdChercherDepositionner1Click", 1, "Ctrl+1", N),
    V("CmdChercherDepositionner2", "CmdTrouverUneSolution", "CmdChercherDepositionner1Click", 2, "Ctrl+2", N),
    V("CmdChercherDepositionner3", "CmdTrouverUneSolution", "CmdChercherDepositionner1Click", 3, "Ctrl+3", N),
    V("CmdOptimiserOrz", "MenuPlacement", "CmdOptimiserOrzClick", 0, nullptr, N),
    S("N1", "MenuPlacement"),
    V("CmdLancerMultiCalcul", "MenuPlacement", "CmdLancerMultiCalculClick", 1, nullptr, N),
    V("CmdResultats", "MenuPlacement", "CmdResultatsClick", 0, nullptr, N),

    // ---- Options ----------------------------------------------------------------------------------------
    M("Options1", "MenuCharge", "SupConst&options2"),
    K("CmdParamAdminHoraires", "Options1", "EcrMenusParamAdminHoraires", "CmdParametresClick", 0),
    K("CmdParamAdminJoursFeries", "Options1", "EcrMenusParamAdminFeries", "CmdParametresClick", 1),
    K("CmdParamAdminPension", "Options1", "EcrMenusParamAdminDemiP", "CmdParametresClick", 2),
    K("CmdVerrouillerPeriode", "Options1", "EcrMenusParamAdminVerrouPeriode", "CmdParametresClick", 3),
    K("CmdParamAdminSites", "Options1", "EcrMenusParamAdminSites", "CmdParametresClick", 4),
    S("CmdTiret", "Options1"),
    {"CmdLangue", "Options1", G::Fixe, "&Langue", 0, nullptr, nullptr, H, -1, CadreTitre::Aucun},
    F("CmdLangueFrancaisFrance", "CmdLangue", "Fran\xE7\x61is (France)", "CmdUneLangueClick", 1036),
    F("CmdLangueFrancaisBelgique", "CmdLangue", "Fran\xE7\x61is (Belgique)", "CmdUneLangueClick", 2060),
    F("CmdLangueFrancaisSuisse", "CmdLangue", "Fran\xE7\x61is (Suisse)", "CmdUneLangueClick", 4108),
    F("CmdLangueItalienItalie", "CmdLangue", "Italiano (Italia)", "CmdUneLangueClick", 1040),
    F("CmdLangueAnglaisAngleterre", "CmdLangue", "English (United Kingdom)", "CmdUneLangueClick", 2057),
    F("CmdLangueAnglaisEtatsUnis", "CmdLangue", "English (United States)", "CmdUneLangueClick", 1033),
    F("CmdLangueAllemandAllemagne", "CmdLangue", "Deutsch (Deutschland)", "CmdUneLangueClick", 1031),
    F("CmdLangueNeerlandaisBelgique", "CmdLangue", "Nederlands (Belgi\xEB)", "CmdUneLangueClick", 2067),
    F("CmdLangueArabeMaroc", "CmdLangue", "Arabe (Maroc)", "CmdUneLangueClick", 6145),

    // ---- WEB, Assistance, ? and Debug ---------------------------------------------------------------------
    M("MenuWeb", "MenuCharge", "EcrMenusWeb"),
    K("CmdPublicationNet", "MenuWeb", "EcrMenusPublicationNet", "CmdPublicationNetClick"),
    M("CmdPublicationHTML1", "MenuWeb", "SupConstPublication_html6", 1, H),
    K("CmdCreationHTML2", "CmdPublicationHTML1", "SupConstCr\xE9\x61tion_des_pages_web6", "CmdPublicationHTMLClick", 0),
    K("CmdGestionHTML2", "CmdPublicationHTML1", "EcrMenusSupervisionWeb", "GererlespagesHTMLClick", 2),
    K("CmdRepertoireDestination", "CmdPublicationHTML1", "EcrMenusParametresHTML", "CmdRepertoireDestinationClick"),
    K("CmdMessagerieElectronique", "MenuWeb", "EcrMenusMessagerieElectronique", "CmdMessagerieElectroniqueClick"),
    M("MenuAssistance", "MenuCharge", "EcrMenusAssistance"),
    K("CmdEnvoiBaseAssistance", "MenuAssistance", "EcrMenusEnvoyerBaseCouranteAssistance",
      "CmdEnvoiBaseAssistanceClick"),
    M("Aide1", "MenuCharge", "EcrMenusPointInter"),
    K("Apropos1", "Aide1", "SupConstA_propos2", "AproposClick", 0, nullptr, kSuspension),
    F("CommandeInterne", "Aide1", "Commande interne", "CommandeInterneClick", 0, "Ctrl+F1", H | D | N),
    {"PopUpDebug", "MenuCharge", G::Fixe, "Debug", 0, nullptr, nullptr, H, -1, CadreTitre::Aucun},
    F("CmdToutVerifier", "PopUpDebug", "Tout v\xE9rifier", "CmdToutVerifierClick", 0, nullptr, N),
    F("CmdVerifSuperpositionCours", "PopUpDebug", "Superposition des cours", "CmdVerifSuperpositionCoursClick", 0,
      nullptr, N),
    F("CmdVerifierRelationsCours", "PopUpDebug", "Relations des cours", "CmdVerifierRelationsCoursClick", 0, nullptr, N),
    F("CmdVerifierRelationRessouces", "PopUpDebug", "Relations des ressources", nullptr),
    F("CmdEnregistrerZOrder", "PopUpDebug", "Enregistrer l'ordre", "CmdEnregistrerZOrderClick", 0, nullptr, N),
    F("CmdActiverDesactiverTraceCoursCourant", "PopUpDebug", "Trace du cours courant",
      "CmdActiverDesactiverTraceCoursCourantClick", 0, nullptr, N),
    F("CmdActiverDesactiverTracePlaceCourante", "PopUpDebug", "Trace de la place courante",
      "CmdActiverDesactiverTracePlaceCouranteClick", 0, nullptr, N),
    F("CmdActiverDesactiverTracesToutesPlaces", "PopUpDebug", "Traces de toutes les places",
      "CmdActiverDesactiverTracesToutesPlacesClick", 0, nullptr, N),
    F("CmdRappelTracesEnCours", "PopUpDebug", "Traces en cours", "CmdRappelTracesEnCoursClick", 0, nullptr, N),
    F("CmdDesactiverToutesLesTraces", "PopUpDebug", "D\xE9sactiver toutes les traces",
      "CmdDesactiverToutesLesTracesClick", 0, nullptr, N),
    F("CmdTracerMarqueur", "PopUpDebug", "Tracer un marqueur", "CmdTracerMarqueurClick", 0, nullptr, N),
    S("N7", "PopUpDebug"),
    F("CmdDbgAncienneEvaluation", "PopUpDebug", "Ancienne \xE9valuation", "CmdDbgAncienneEvaluationClick", 0, nullptr,
      N | kCocheAuto),
    F("CmdDbgFenetreTraceCalcul", "PopUpDebug", "Fen\xEAtre de trace du calcul", "CmdDbgFenetreTraceCalculClick", 0,
      nullptr, N | kCocheAuto),
    F("CmdDbgFenetreTraceOptim", "PopUpDebug", "Fen\xEAtre de trace de l'optimisation", "CmdDbgFenetreTraceOptimClick",
      0, nullptr, N | kCocheAuto),
};

// The index maps a name to its position in kElements. It stores positions and not pointers,
// because a rank is what RangElementMenu gives out and what EstSousMenu takes.
const std::unordered_map<std::string, int>& IndexNoms() {
  // A local static is initialised once, at the first call, even when several threads arrive
  // together. Since the table never changes, the index never has to be rebuilt.
  static const std::unordered_map<std::string, int> index = [] {
    std::unordered_map<std::string, int> m;
    // emplace leaves an existing key alone, so if two rows had the same name the first would win,
    // and the second could no longer be reached by name. Children naming that parent would all
    // count for the first row as well. Keep names unique over the whole table, not just within one
    // menu.
    for (int i = 0; i < static_cast<int>(std::size(kElements)); ++i) m.emplace(kElements[i].Nom, i);
    return m;
  }();
  // The reference stays valid until the program ends, so callers need not copy the map.
  return index;
}

// Most buttons reuse a menu command's handler name: OpenBtn has CmdChargerBaseClick, like
// CmdChargerBase, and SaveBtn has CmdEnregistrerClick, like CmdEnregistrer. Renaming such a
// handler means changing both tables. ReouvreBtnClick and MailBtnClick occur in this table only.
// Button names are not in the index of menu names, so RangElementMenu("OpenBtn") gives -1.
const BoutonOutil kBoutons[] = {
    {"OpenBtn", "EcrMenusOuvrir", "CmdChargerBaseClick", 2, 25, false, true},
    {"ReouvreBtn", "EcrMenusReouvrirFichier", "ReouvreBtnClick", 26, 15, false, false},
    {"CmdRechercherBase", "SupConstRechercher1", "RechercherBaseClick", 46, 25, false, true},
    {"SaveBtn", "SupConstEnregistrer1", "CmdEnregistrerClick", 74, 25, true, false},
    {"PrintBtn", "SupConstImprimer1", "CmdImpressionContexteClick", 102, 25, true, false},
    {"MailBtn", "EcrMenusEnvoyerParEmail", "MailBtnClick", 130, 25, true, false},
};

// Colours are written with blue in the high byte and red in the low one. White reads the same in
// either order, so it gives no hint of this.
constexpr uint32_t kBlanc = 0xFFFFFF;
// Red and blue are both 0xFF, so this value is also the same in either byte order. kViolet is the
// one that would turn into another colour if it were read as red, green, blue.
constexpr uint32_t kFuchsia = 0xFF00FF;
// The position in this list is the picture number used in the menu rows, so new pictures go at the
// end. CmdRendreVisible has 4, which is OEIL, and CmdRendreNonVisible has 5, OEILBARRE;
// CmdVerrouiller has 1, IMAGEIMPOSE, and CmdVerrouillerSouple has 6, IMAGETJSPOSE. Inserting an
// entry in the middle would shift the picture of every item after it.
const ImageListeMenus kImagesCharge[] = {
    {"IMAGEAPOSER", kBlanc}, {"IMAGEIMPOSE", kBlanc}, {"IMAGEPOSE", kBlanc},   {"IMAGENONPLACABLE", kBlanc},
    {"OEIL", kBlanc},        {"OEILBARRE", kBlanc},   {"IMAGETJSPOSE", kBlanc}, {"PETITEMAIN", kFuchsia},
    {"ETUDIANT", kFuchsia},
};
// Red 0x66, green 0, blue 0xFF.
constexpr uint32_t kViolet = 0xFF0066;
// A second list numbered from 0 again, in the order of the items under
// CmdModifierProprietesPlacementCours: CmdRendreCoursFixes has picture 0,
// CmdRendreCoursVariablesCumulables picture 4. The same numbers mean other pictures in
// kImagesCharge, so the picture number alone does not say which list to use; the parent does. The
// tags of these items are a separate series, 0, 1, 10, 11 and 12, and must not be used as picture
// numbers.
const ImageListeMenus kImagesProprietes[] = {
    {"FIXEPLUSBLEU", kViolet},     {"FIXEPLUSMOBILE", kViolet},        {"VARIABLEPLUSBLEU", kViolet},
    {"VARIABLEPLUSMOBILE", kViolet}, {"VARIABLEPLUSCUMULABLE", kViolet},
};

}  // namespace

// The span looks straight into the static table, so it stays valid for the whole program and its
// length follows the rows. Its index is the rank returned by RangElementMenu.
std::span<const ElementMenu> ElementsMenus() { return kElements; }

// The match is exact, including case, and the names are not uniform: "cmdAdminUtilisateurs" and
// "cmdPreferencesGenerales" begin with a small c, while most of their neighbours begin with a
// capital. An unknown name gives -1, and so do the roots MenuDebut and MenuCharge.
int RangElementMenu(const std::string& nom) {
  const auto& index = IndexNoms();
  const auto it = index.find(nom);
  // 0 is a real rank, that of FichierDebut, so callers must compare with -1 or test for a negative
  // value, not treat the result as true or false.
  return it == index.end() ? -1 : it->second;
}

// An item is a sub-menu when another row names it as parent, when it stands at the top level, or
// when it is in a short list of special cases. The answer comes from the table alone, so items
// added to a menu while the program runs do not change it.
bool EstSousMenu(int rang) {
  // The flags are worked out once, at the first call, and kept. Building them uses the name index,
  // which is itself built on demand, so either can be asked for first.
  static const std::vector<bool> parents = [] {
    // One flag per row, at the same rank, all false to begin with. The three passes below only
    // ever set flags, so their order does not matter.
    std::vector<bool> p(std::size(kElements), false);
    for (const ElementMenu& e : kElements) {
      // The children mark their parent: CmdLangueFrancaisFrance marks CmdLangue. A parent with
      // several children is simply marked again.
      const int r = RangElementMenu(e.Parent);
      // The roots MenuDebut and MenuCharge have no row and give -1, which must not be used as an
      // index. A misspelt parent name would be skipped here in the same way, without any message.
      if (r >= 0) p[static_cast<std::size_t>(r)] = true;
    }
    // Top-level menus and sub-menus of remembered bases hold items even when the table lists none.
    for (int i = 0; i < static_cast<int>(std::size(kElements)); ++i) {
      const std::string parent = kElements[i].Parent;
      // This compares text: parent is a std::string, so == looks at the characters. Comparing the
      // two const char* directly would compare addresses.
      if (parent == "MenuDebut" || parent == "MenuCharge") p[static_cast<std::size_t>(i)] = true;
    }
    // RechargerBase and RechargerBaseDebut have no child rows, so this list is what marks them.
    // CmdTrouverUneSolution and CmdLangue have children and are already marked by the first pass.
    // The rank is used unchecked, so every name given here must have a row in the table: remove or
    // rename one of these rows and this list has to follow.
    for (const char* n : {"RechargerBase", "RechargerBaseDebut", "CmdTrouverUneSolution", "CmdLangue"})
      p[static_cast<std::size_t>(RangElementMenu(n))] = true;
    return p;
  }();
  // Any rank outside the table gives false, including the -1 of an unknown name, so the result of
  // RangElementMenu can be passed on without a test. The bounds are checked before the flag is
  // read, and that order must stay.
  return rang >= 0 && rang < static_cast<int>(parents.size()) && parents[static_cast<std::size_t>(rang)];
}

// Like ElementsMenus, a view of a static table that stays valid throughout; the buttons come in
// the order of the rows.
std::span<const BoutonOutil> BoutonsOutils() { return kBoutons; }

// The text to put before a section title, SuffixeCadre giving the one to put after it. For
// CadreTitre::Etat and a title "Abc", the two together make "  ------   Abc   ------". The results
// are string literals, so they must not be freed.
const char* PrefixeCadre(CadreTitre cadre) {
  // There is no default case, so a compiler that checks switches over enumerations can point out a
  // value added to CadreTitre and forgotten here. SuffixeCadre needs the same addition.
  switch (cadre) {
    case CadreTitre::Ressources: return "                     ------   ";
    // One space separates the dashes from the title, as in the suffix for this frame; the other
    // two frames have three on both sides. Change both functions together or the title will look
    // lopsided.
    case CadreTitre::Editer: return "                            ------ ";
    case CadreTitre::Etat: return "  ------   ";
    case CadreTitre::Aucun: break;
  }
  // Reached for Aucun, the frame of every row that is not a section title. The result is an empty
  // text and not null, so it can be joined to a caption without a test.
  return "";
}

// Suffixes have no outer padding, unlike the prefixes, whose leading spaces push the title to the
// right by an amount that depends on the frame.
const char* SuffixeCadre(CadreTitre cadre) {
  switch (cadre) {
    // The same text as for Etat: these two frames differ only in how far their prefix is indented.
    case CadreTitre::Ressources: return "   ------";
    case CadreTitre::Editer: return " ------";
    case CadreTitre::Etat: return "   ------";
    case CadreTitre::Aucun: break;
  }
  return "";
}

// The identifiers are Windows language identifiers, the same numbers that the items under
// CmdLangue carry as tags. The low ten bits give the language and the bits above them the variant:
// 1036, 2060 and 4108 all have 12 in the low bits, French, with variants 1, 2 and 4. The names
// returned have the language_COUNTRY form. A language added to the menu needs a case here as well.
std::string NomLocaleDeLangue(int32_t identifiant) {
  // Only whole identifiers are matched; there is no fallback to the language alone. Another French
  // variant such as 3084 therefore does not give "fr_FR" but falls to the default.
  switch (identifiant) {
    case 1036: return "fr_FR";
    case 2060: return "fr_BE";
    case 4108: return "fr_CH";
    case 1040: return "it_IT";
    case 2057: return "en_GB";
    case 1033: return "en_US";
    case 1031: return "de_DE";
    case 2067: return "nl_BE";
    case 6145: return "ar_MA";
    // An empty string reports an unknown identifier. Callers have to test for it before they use
    // the result as a locale name.
    default: return {};
  }
}

// The index in this span is the picture number stored in the menu rows, where -1 means no picture;
// test for that before indexing.
std::span<const ImageListeMenus> ImagesMenuCharge() { return kImagesCharge; }
// Kept apart from the list above because its numbering also starts at 0. Use it for the
// placement-property items only: number 3 is VARIABLEPLUSMOBILE here and IMAGENONPLACABLE in the
// other list.
std::span<const ImageListeMenus> ImagesProprietesPlacement() { return kImagesProprietes; }

}  // namespace velcor::shell
