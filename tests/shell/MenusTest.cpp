// The menus form: its inventory read as data, the menu state's rules driven by a state record,
// the section titles' framing and the form on the main window (screenshots of both menus).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <map>
#include <set>

#include "controls/MnemoniquesMenu.h"
#include "controls/SaisieSurPlace.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"
#include "platform/core/TexteQt.h"
#include "shell/CommandesMenus.h"
#include "shell/EcranPrincipal.h"
#include "shell/EntreesEtatMenus.h"
#include "shell/EtatMenus.h"
#include "shell/FicheGlobales.h"
#include "shell/FicheMenus.h"
#include "shell/InventaireMenus.h"
#include "shell/ModesAffichage.h"
#include "shell/ReglesMenus.h"
#include "tests/controls/Capture.h"

namespace velcor::shell {
namespace {

// ---- Inventory ----------------------------------------------------------------------------------------

std::vector<std::string> Enfants(const std::string& parent) {
  // The table is walked once from start to end, so the children come back in inventory order,
  // which the tests below compare position by position. A parent that no row names gives an empty
  // list.
  std::vector<std::string> noms;
  for (const ElementMenu& e : ElementsMenus())
    if (parent == e.Parent) noms.push_back(e.Nom);
  return noms;
}

// The name must exist in the inventory: RangElementMenu answers -1 for an unknown one, and -1 is
// no index into the table.
const ElementMenu& Article(const std::string& nom) { return ElementsMenus()[static_cast<std::size_t>(RangElementMenu(nom))]; }

// One pass checks both rules, because vus holds just the names of the rows already walked.
TEST(InventaireMenus, NamesAreUniqueParentsComeFirstAndTheTopLevelMenusAreInOrder) {
  std::set<std::string> vus;
  for (const ElementMenu& e : ElementsMenus()) {
    const std::string parent = e.Parent;
    // The two roots are accepted without having been seen. For the rest the check comes before the
    // row's own name is inserted, so a row naming itself as parent fails too.
    if (parent != "MenuDebut" && parent != "MenuCharge") EXPECT_TRUE(vus.contains(parent)) << e.Nom << " before " << parent;
    // insert reports false in second when the name is already in the set, which is how a duplicate
    // shows.
    EXPECT_TRUE(vus.insert(e.Nom).second) << e.Nom << " twice";
  }
  // Vectors are compared, not sets: a menu that moves within the bar fails here as surely as one
  // that is missing.
  EXPECT_EQ(Enfants("MenuDebut"), (std::vector<std::string>{"FichierDebut", "MenuWebDebut", "MenuAssistanceDebut", "AideDebut"}));
  EXPECT_EQ(Enfants("MenuCharge"),
            (std::vector<std::string>{"FileMenu", "Editer1", "MenuAfficher", "Extraire1", "MenuEtat", "MenuPlacement",
                                      "Options1", "MenuWeb", "MenuAssistance", "Aide1", "PopUpDebug"}));
  EXPECT_EQ(RangElementMenu("PasUnElement"), -1);
}

TEST(InventaireMenus, DataLeavesCarryTheirKindAndViewAndSubMenusTheirPage) {
  // Sub-menus in page order, each with its kind; every leaf's Tag is 1000 + 100 × kind + view.
  const std::vector<std::pair<std::string, int>> sousMenus = {
      {"CmdDonneesMatieres", 1}, {"CmdDonneesModulesCursus", 2}, {"CmdDonneesProfesseurs", 3}, {"CmdDonneesClasses", 4},
      {"CmdDonneeEleves", 5},    {"CmdDonneesGroupes", 6},       {"CmdDonneesSalles", 7},      {"CmdDonneesCours", 8}};
  // The loop below walks the expected names only, so this size check is what catches an additional
  // sub-menu.
  EXPECT_EQ(Enfants("MenuAfficher").size(), sousMenus.size());
  for (std::size_t page = 0; page < sousMenus.size(); ++page) {
    const auto& [nom, genre] = sousMenus[page];
    EXPECT_EQ(Enfants("MenuAfficher")[page], nom);
    // A sub-menu's Tag is its zero-based page, while the kind used in the leaves' tags starts at
    // 1: CmdDonneesProfesseurs has Tag 2 and kind 3.
    EXPECT_EQ(Article(nom).Tag, static_cast<int>(page));
    const auto feuilles = Enfants(nom);
    for (std::size_t v = 0; v < feuilles.size(); ++v) {
      // The view is the leaf's rank among its siblings, counted from 1. The fourth leaf of
      // CmdDonneesProfesseurs has v = 3, so 1000 + 300 + 3 + 1 = 1304. Inserting or moving a leaf
      // therefore shifts the views of those after it.
      EXPECT_EQ(Article(feuilles[v]).Tag, 1000 + 100 * genre + static_cast<int>(v) + 1) << feuilles[v];
      EXPECT_STREQ(Article(feuilles[v]).Gestionnaire, "CmdAfficherClick");
    }
  }
  // The loop above deduces tags from positions and would accept two leaves exchanged together with
  // their tags. These fixed pairs tie a number to a name: 1710 is kind 7, view 10.
  for (const auto& [nom, tag] : std::map<std::string, int>{{"CmdListeMatieres", 1101}, {"CmdOrzEnseignants", 1304},
                                                          {"CmdAfficherRecapitulatifAnnuelCFA", 1314},
                                                          {"CmdDonneeClasseEleve", 1414}, {"CmdSalleGroupe", 1710},
                                                          {"CmdSalleLibreCours", 1805}})
    EXPECT_EQ(Article(nom).Tag, tag) << nom;
}

TEST(InventaireMenus, LanguageItemsAreLocaleIdentifiersWithTheirLocaleNames) {
  const std::map<std::string, std::pair<int, std::string>> attendu = {
      {"CmdLangueFrancaisFrance", {1036, "fr_FR"}},    {"CmdLangueFrancaisBelgique", {2060, "fr_BE"}},
      {"CmdLangueFrancaisSuisse", {4108, "fr_CH"}},    {"CmdLangueItalienItalie", {1040, "it_IT"}},
      {"CmdLangueAnglaisAngleterre", {2057, "en_GB"}}, {"CmdLangueAnglaisEtatsUnis", {1033, "en_US"}},
      {"CmdLangueAllemandAllemagne", {1031, "de_DE"}}, {"CmdLangueNeerlandaisBelgique", {2067, "nl_BE"}},
      {"CmdLangueArabeMaroc", {6145, "ar_MA"}}};
  EXPECT_EQ(Enfants("CmdLangue").size(), attendu.size());
  for (const auto& [nom, v] : attendu) {
    EXPECT_EQ(Article(nom).Tag, v.first) << nom;
    // The item's Tag is also the key of the locale lookup, so a changed Tag breaks both
    // expectations.
    EXPECT_EQ(NomLocaleDeLangue(v.first), v.second) << nom;
  }
  EXPECT_EQ(NomLocaleDeLangue(0), "");
}

// ---- Rules ----------------------------------------------------------------------------------------

uint64_t TousDroits() { return (uint64_t{1} << kNombreDroitsMenus) - 1; }
// Clears one bit of the full mask. Masks without different rights combine with &, not |: Sans(a) &
// Sans(b) lacks both, whereas | would give both back.
uint64_t Sans(DroitMenu d) { return TousDroits() & ~(uint64_t{1} << d); }

// The common starting point: a loaded base, each right granted and an administrator. The other
// fields keep their defaults, so a test states just the inputs it is about.
EntreesMenus Base() {
  EntreesMenus e;
  e.BaseChargee = true;
  e.Droits = TousDroits();
  e.Administrateur = true;
  return e;
}

// The rules run once, in the constructor, on the inputs as they are at that moment. Changing the
// record afterwards does not alter an existing Calcul, which is why the tests build a new one
// after each change.
struct Calcul {
  EtatsMenus etats;
  explicit Calcul(const EntreesMenus& e) { CalculerEtatsMenus(e, etats); }
  // Returns a reference into this object's own states, valid as long as the Calcul lives. As with
  // Article, the name must be in the inventory.
  const EtatElementMenu& operator[](const char* nom) const {
    return etats.Elements[static_cast<std::size_t>(RangElementMenu(nom))];
  }
};

TEST(ReglesMenus, ConsultationHidesTheStatePlacementAndWebMenus) {
  EntreesMenus e = Base();
  e.Genre = 8;
  e.NombreCours = 1;
  // The table must hold courses for the Actif checks: with NombreCoursTable at 0, MenuPlacement is
  // shown but disabled, as a later case expects.
  e.NombreCoursTable = 10;
  Calcul m(e);
  for (const char* n : {"MenuEtat", "MenuPlacement", "MenuWeb"}) EXPECT_EQ(m[n].Visible, 1) << n;
  for (const char* n : {"MenuEtat", "MenuPlacement"}) EXPECT_EQ(m[n].Actif, 1) << n;
  e.Consultation = true;
  Calcul c(e);
  for (const char* n : {"MenuEtat", "MenuPlacement", "MenuWeb", "CmdEnregistrer", "cmdModeFonctionnement"}) {
    EXPECT_EQ(c[n].Visible, 0) << n;
  }
  // This list is not the one above: CmdExporterASCII is checked for being disabled only, and
  // cmdModeFonctionnement for being hidden only.
  for (const char* n : {"MenuEtat", "MenuPlacement", "MenuWeb", "CmdEnregistrer", "CmdExporterASCII"})
    EXPECT_EQ(c[n].Actif, 0) << n;
}

TEST(ReglesMenus, DataSubMenusAreTickedByThePageAndLeavesByTheirKindsDisplayMode) {
  for (bool consultation : {false, true}) {
    // Pages 3 to 5 equal the Tag of the sub-menu they tick. Page 8 is the exception: it ticks
    // CmdDonneesModulesCursus, whose Tag is 1.
    for (const auto& [page, coche] : std::vector<std::pair<int, const char*>>{
             {3, "CmdDonneesClasses"}, {4, "CmdDonneeEleves"}, {5, "CmdDonneesGroupes"}, {8, "CmdDonneesModulesCursus"}}) {
      EntreesMenus e = Base();
      e.Consultation = consultation;
      e.Page = static_cast<uint8_t>(page);
      Calcul c(e);
      EXPECT_EQ(c[coche].Coche, 1) << page;
      // Its Tag is 2 and no page in the list is 2, so a tick here would mean that the rules tick
      // more than the current page.
      EXPECT_EQ(c["CmdDonneesProfesseurs"].Coche, 0) << page;
    }
  }
  EntreesMenus e = Base();
  e.Genre = 4;
  // ModeGenre is indexed by kind, so the entry set has to be that of the current Genre.
  e.ModeGenre[4] = 3;
  Calcul c(e);
  EXPECT_EQ(c["CmdOrzClasses"].Coche, 1);
  EXPECT_EQ(c["CmdGrilleClasses"].Coche, 0);
  // The apprenticeship-centre views follow their own flags, and only in modification.
  e.Genre = 3;
  e.VueStatutaire = true;
  Calcul cfa(e);
  EXPECT_EQ(cfa["CmdAfficherBaseStatutaireCFA"].Coche, 1);
  EXPECT_EQ(cfa["CmdAfficherBaseStatutaireCFA"].Visible, 1);
  e.Consultation = true;
  Calcul cfaConsultation(e);
  // VueStatutaire is still true at this point: consultation hides the item whatever the flag says.
  EXPECT_EQ(cfaConsultation["CmdAfficherBaseStatutaireCFA"].Visible, 0);
  EXPECT_EQ(cfaConsultation["CmdSalleLibreCours"].Visible, 0);
}

TEST(ReglesMenus, WithoutABaseTheEditerUpdateDoesNothingAndTheOtherGroupsRun) {
  EntreesMenus e = Base();
  e.BaseChargee = false;
  e.Genre = 3;
  Calcul c(e);
  for (const std::string& n : Enfants("Editer1")) {
    // -1 is neither shown (1) nor hidden (0): it marks a state that the rules left unwritten.
    // Expecting it for each child proves that the Editer group was skipped, not that its items
    // were switched off.
    EXPECT_EQ(c[n.c_str()].Visible, -1) << n;
    EXPECT_EQ(c[n.c_str()].Actif, -1) << n;
  }
  EXPECT_EQ(c["Extraire1"].Actif, 1);
  EXPECT_EQ(c["CmdVerifierBase"].Visible, 1);
}

TEST(ReglesMenus, AnOpenEntryKeepsTheClipboardKeysAndDuplicateKeysGoToTheVisibleItemOnly) {
  EntreesMenus e = Base();
  e.Genre = 4;
  Calcul ferme(e);
  EXPECT_STREQ(ferme["CmdExporterVersPressePapier"].Raccourci, "Ctrl+C");
  EXPECT_STREQ(ferme["CmdImporterPressePapier"].Raccourci, "Ctrl+V");
  EXPECT_STREQ(ferme["CmdExtraireSelection"].Raccourci, "Ctrl+X");
  EXPECT_STREQ(ferme["CmdDupliquerSelectionRessource"].Raccourci, "Ctrl+D");
  // Ctrl+D is shared by several duplicate commands. Qt treats a shortcut held by two enabled
  // actions as ambiguous and triggers neither, so the key is given to one item and the others get
  // an empty string.
  for (const char* n : {"CmdDupliquerModule", "CmdDupliquerCursus", "CmdDupliquerCours"})
    EXPECT_STREQ(ferme[n].Raccourci, "") << n;
  e.SaisieOuverte = true;
  Calcul ouvert(e);
  // With an entry open, Ctrl+C, Ctrl+V and Ctrl+X must not be taken by the menus, or the field
  // being typed in would not receive them.
  for (const char* n : {"CmdExporterVersPressePapier", "CmdImporterPressePapier", "CmdExtraireSelection"})
    EXPECT_STREQ(ouvert[n].Raccourci, "") << n;
  // Ctrl+U: the resources of the selected courses, not while the hour counts are shown.
  e = Base();
  e.Genre = 8;
  Calcul cours(e);
  // For kind 8 the key belongs to the resources command, and the courses command is left without a
  // shortcut.
  EXPECT_STREQ(cours["CmdExtraireRessourcesDeSelection"].Raccourci, "Ctrl+U");
  EXPECT_STREQ(cours["CmdExtraireCoursDeSelection"].Raccourci, "");
}

TEST(ReglesMenus, SelectAllInConsultationIsDisabledOnceEveryRowIsSelected) {
  for (int genre : {3, 8}) {
    EntreesMenus e = Base();
    e.Consultation = true;
    e.Genre = static_cast<uint8_t>(genre);
    e.ListeCoursExiste = true;
    Calcul partiel(e);
    EXPECT_EQ(partiel["CmdSelectionnerTout"].Visible, 1) << genre;
    EXPECT_EQ(partiel["CmdSelectionnerTout"].Actif, 1) << genre;
    // Nothing else changes between the two calculations, so the switch from 1 to 0 can come only
    // from this flag.
    e.ToutSelectionne = true;
    Calcul tout(e);
    EXPECT_EQ(tout["CmdSelectionnerTout"].Actif, 0) << genre;
  }
}

TEST(ReglesMenus, AChildOnlySelectionKeepsGroupingPlacementPropertiesAndAccessRightsDisabled) {
  EntreesMenus e = Base();
  e.Genre = 8;
  e.NombreCours = 2;
  e.Places = 2;
  Calcul entiers(e);
  for (const char* n : {"CmdGrouperSelectionCours", "CmdDegrouperSelectionCours", "CmdModifierProprietesPlacementCours",
                        "CmdModifierProtectionCours"})
    EXPECT_EQ(entiers[n].Actif, 1) << n;
  // Both selected courses now count as child-only, while NombreCours and Places still say 2. The
  // difference in the results below is due to this field alone.
  e.NombreFilsSeuls = 2;
  Calcul fils(e);
  for (const char* n : {"CmdGrouperSelectionCours", "CmdDegrouperSelectionCours", "CmdModifierProprietesPlacementCours",
                        "CmdModifierProtectionCours"})
    EXPECT_EQ(fils[n].Actif, 0) << n;
  // The selection is not treated as empty: a command that accepts child-only courses stays
  // enabled.
  EXPECT_EQ(fils["CmdModifierUnetypologie"].Actif, 1);
}

TEST(ReglesMenus, UnplacingOneLockedCourseDependsOnWhetherItsLocksAreEnforced) {
  struct Cas {
    int verrouilles, toujours, places;
    uint8_t etats;
    int8_t actif;
  };
  // etats is a bit set in which bit n says that lock state n is enforced. Bit 1 concerns a course
  // locked at its place, bit 5 one locked and always placed. With both set (34) neither can be
  // unplaced; 32 lacks bit 1 and frees the first, 2 lacks bit 5 and frees the second.
  const Cas cas[] = {
      {1, 0, 0, (1 << 1) | (1 << 5), 0},  // locked at its place, locks enforced
      {1, 0, 0, 1 << 5, 1},               // state 1 no longer enforced
      {0, 1, 0, (1 << 1) | (1 << 5), 0},  // locked and always placed
      {0, 1, 0, 1 << 1, 1},
      {2, 0, 0, 0, 0},                    // two locked courses never unplace
      {0, 0, 1, (1 << 1) | (1 << 5), 1},  // a placed course
  };
  for (const Cas& k : cas) {
    EntreesMenus e = Base();
    e.Genre = 8;
    // The total is the sum of the three counts, so the selection holds exactly the courses
    // described. Only the row with two locked courses selects more than one.
    e.NombreCours = k.verrouilles + k.toujours + k.places;
    e.Verrouilles = k.verrouilles;
    e.ToujoursPlaces = k.toujours;
    e.Places = k.places;
    e.EtatsVerrouilles = k.etats;
    Calcul c(e);
    // The cast matters in the message: a uint8_t is streamed as a character, not as a number.
    EXPECT_EQ(c["CmdDepositionnerSelection"].Actif, k.actif) << k.verrouilles << k.toujours << int(k.etats);
  }
  // Without the right to change courses the menu is gone.
  EntreesMenus e = Base();
  e.Genre = 8;
  e.Droits = Sans(DroitModifierCoursM);
  // The temporary Calcul lives until the end of the full expression, so reading Visible through
  // the returned reference is valid here.
  EXPECT_EQ(Calcul(e)["MenuEtat"].Visible, 0);
}

TEST(ReglesMenus, DeletingTheSelectionAsksTheRightOfEachKind) {
  struct Cas {
    uint8_t genre;
    uint64_t droits;
    int8_t actif;
    const char* legende;
  };
  // Kind 4 depends on two rights, either of which is enough: the command goes off only in the row
  // where both masks are combined. The row for kind 6 passes no right at all and still expects 1.
  const Cas cas[] = {
      {3, TousDroits(), 1, "EcrMenusSupprimerRessourceSelectionnee"},
      {3, Sans(DroitSupprimerEnseignantsM), 0, "EcrMenusSupprimerRessourceSelectionnee"},
      {4, Sans(DroitSupprimerDiplomesM), 1, "EcrMenusSupprimerRessourceSelectionnee"},  // parts suffice
      {4, Sans(DroitSupprimerDiplomesM) & Sans(DroitSupprimerTDM), 0, "EcrMenusSupprimerRessourceSelectionnee"},
      {6, 0, 1, "EcrMenusSupprimerNomDuGroupe"},  // groupings ask no right
      {7, Sans(DroitSupprimerSallesM), 0, "EcrMenusSupprimerRessourceSelectionnee"},
      {1, Sans(DroitSupprimerMatieresM), 0, "EcrMenusSupprimerMatiereSelectionnee"},
      {5, TousDroits(), 1, "EcrMenusSupprimerEleves"},
      {9, Sans(DroitSupprimerCursusM), 0, "EcrMenusSupprimerCursusSelectionne"},
  };
  for (const Cas& k : cas) {
    EntreesMenus e = Base();
    e.Genre = k.genre;
    e.Droits = k.droits;
    // The selection counts are indexed by kind, so the count goes to the row's own kind. Left at
    // another index, it would not describe the current list.
    e.SelectionListe[k.genre] = 3;
    Calcul c(e);
    EXPECT_EQ(c["CmdSupprimerSelection"].Actif, k.actif) << int(k.genre);
    // The caption follows the kind and not the right: both rows of kind 3 expect the same text,
    // one enabled and one disabled.
    EXPECT_STREQ(c["CmdSupprimerSelection"].Legende, k.legende) << int(k.genre);
  }
  // A course: the last one of the walk decides (the right, or its owner).
  EntreesMenus e = Base();
  e.Genre = 8;
  e.NombreCours = 2;
  // Base grants each right and two courses are selected, yet the command is off: for courses the
  // rules go by DernierCoursSupprimable, which has not been set yet.
  EXPECT_EQ(Calcul(e)["CmdSupprimerSelection"].Actif, 0);
  e.DernierCoursSupprimable = true;
  EXPECT_EQ(Calcul(e)["CmdSupprimerSelection"].Actif, 1);
}

TEST(ReglesMenus, ExtractionPlacementAndWebItemsFollowTheKindTheSelectionAndTheRights) {
  // etat applies a row's changes to a fresh record, so rows do not influence one another and can
  // be reordered.
  struct Cas {
    const char* nom;
    std::function<void(EntreesMenus&)> etat;
    int8_t visible, actif;
  };
  // An expected Visible of -1 means that the rules decide only whether the item is enabled and
  // leave its visibility unwritten. Compare the rows of CmdPlacerAmenager: a split parent disables
  // the item but keeps it shown, while a missing right hides it as well.
  const std::vector<Cas> cas = {
      {"CmdExtraireSelection", [](EntreesMenus& e) { e.Genre = 0; }, 0, 0},
      {"CmdExtraireSelection", [](EntreesMenus& e) { e.Genre = 3; }, 1, 0},
      {"CmdExtraireSelection", [](EntreesMenus& e) { e.Genre = 3; e.SelectionListe[3] = 2; }, 1, 1},
      {"CmdExtraireSelection", [](EntreesMenus& e) { e.Genre = 3; e.VueServices = true; e.SelectionListe[3] = 2; }, 1, 0},
      {"CmdExtraireSelection", [](EntreesMenus& e) { e.Genre = 9; e.SelectionListe[9] = 1; }, 1, 1},
      {"CmdEnleverSelection", [](EntreesMenus& e) { e.Genre = 8; e.NombreCours = 1; }, 1, 1},
      {"CmdDefinirExtraction", [](EntreesMenus& e) { e.Genre = 5; }, 0, 0},
      {"CmdDefinirExtraction", [](EntreesMenus& e) { e.Genre = 0; e.Planning = true; }, 0, 0},
      {"CmdDefinirExtraction", [](EntreesMenus& e) { e.Genre = 7; }, 1, 1},
      {"CmdAjouterSelection", [](EntreesMenus& e) { e.Genre = 8; e.NombreCours = 1; }, 1, 0},
      {"CmdAjouterSelection",
       [](EntreesMenus& e) { e.Genre = 8; e.NombreCours = 1; e.GrilleZoom = true; e.SelectionSurGrille = true; }, 1, 1},
      {"CmdExtraireEnseignantsMaxT1ParCycle", [](EntreesMenus& e) { e.Genre = 3; e.LongueurCycle = 0; }, 1, 0},
      {"CmdExtraireCoursDeSelection",
       [](EntreesMenus& e) { e.Genre = 7; e.SelectionListe[7] = 1; e.Droits = Sans(DroitConsulterCoursM); }, 1, 0},
      {"CmdExtraireCoursDeSelection", [](EntreesMenus& e) { e.Genre = 7; e.SelectionListe[7] = 1; }, 1, 1},
      {"CmdExtrairelescoursdujour", [](EntreesMenus& e) { e.NombreCoursTable = 0; }, 1, 0},
      {"CmdExtrairelescoursdujour", [](EntreesMenus& e) { e.NombreCoursTable = 5; }, 1, 1},
      {"MenuPlacement", [](EntreesMenus& e) { e.NombreCoursTable = 0; }, 1, 0},
      {"CmdPlacerAmenager", [](EntreesMenus& e) { e.NombreCours = 1; e.GabaritSurUnePlace = true; }, 1, 1},
      {"CmdPlacerAmenager",
       [](EntreesMenus& e) { e.NombreCours = 1; e.GabaritSurUnePlace = true; e.PereFractionne = true; }, 1, 0},
      {"CmdPlacerAmenager",
       [](EntreesMenus& e) { e.NombreCours = 1; e.GabaritSurUnePlace = true; e.Droits = Sans(DroitLancerPlacementAutomatiqueM); },
       0, 0},
      {"CmdLancerUnCalcul", [](EntreesMenus& e) { e.Droits = Sans(DroitLancerPlacementAutomatiqueM); }, -1, 0},
      {"CmdPlacementManuel", [](EntreesMenus& e) { e.Genre = 8; e.NombreCours = 1; }, -1, 1},
      {"CmdPlacementManuel", [](EntreesMenus& e) { e.Genre = 3; e.NombreCours = 1; }, -1, 0},
      {"CmdCreationHTML2", [](EntreesMenus& e) { e.Genre = 4; }, -1, 1},
      {"CmdCreationHTML2", [](EntreesMenus& e) { e.Genre = 1; }, -1, 0},
      {"CmdPublicationNet", [](EntreesMenus& e) { e.Administrateur = false; }, 0, 0},
      {"MenuWebDebut", [](EntreesMenus& e) { e.Administrateur = true; }, 1, 1},
  };
  for (const Cas& k : cas) {
    EntreesMenus e = Base();
    // Set before the row's own changes, so that a row can put the count back to 0, as those for an
    // empty table do.
    e.NombreCoursTable = 10;
    k.etat(e);
    Calcul c(e);
    // Several rows share a name, so the message adds the row's index, obtained by pointer
    // subtraction. That needs k to be a reference into cas; a copy would have an unrelated
    // address.
    EXPECT_EQ(c[k.nom].Visible, k.visible) << k.nom << " case " << (&k - cas.data());
    EXPECT_EQ(c[k.nom].Actif, k.actif) << k.nom << " case " << (&k - cas.data());
  }
}

TEST(ReglesMenus, ToolButtonsCloseUpFromLeftToRight) {
  EntreesMenus e = Base();
  e.Droits = Sans(DroitEnvoyerMailsM);
  Calcul sansMail(e);
  const auto& b = sansMail.etats.Boutons;
  EXPECT_EQ(b[0].Visible, 0);  // OpenBtn
  EXPECT_EQ(b[3].Visible, 0);  // SaveBtn: saving needs the exclusive use
  EXPECT_EQ(b[4].Gauche, 2);   // PrintBtn
  EXPECT_EQ(b[5].Visible, 0);
  e.Droits = TousDroits();
  e.UsageExclusifTenu = true;
  e.BaseModifiee = true;
  e.EnvoiMailContexte = true;
  Calcul tout(e);
  const auto& t = tout.etats.Boutons;
  EXPECT_EQ(t[3].Visible, 1);
  EXPECT_EQ(t[3].Actif, 1);
  // Visible buttons start at 2 and follow at steps of 28, and a hidden one takes no room. With
  // SaveBtn shown the positions are 2, 30 and 58; when it was hidden above, PrintBtn took position
  // 2 itself.
  EXPECT_EQ(t[3].Gauche, 2);
  EXPECT_EQ(t[4].Gauche, 30);
  EXPECT_EQ(t[5].Gauche, 58);
  EXPECT_EQ(t[5].Actif, 1);
  // The menu item has to agree with the tool button for the same command.
  EXPECT_EQ(tout["CmdEnregistrer"].Actif, 1);
}

TEST(ReglesMenus, SectionTitlesAreFramedAndPaddedAlternatelyUntilTheWidestCaption) {
  // Counting characters stands in for a font's pixel widths, so the expected strings can be worked
  // out by hand.
  auto longueur = [](const std::string& t) { return static_cast<int>(t.size()); };
  EXPECT_EQ(CadrerTitreSection("Salles", 0, longueur), "-----  Salles  -----");
  // The framed title is 5 + 2 + 6 + 2 + 5 = 20 characters long. Reaching 23 takes three spaces,
  // added left, right, left: two in front and one behind. For 24 the fourth goes behind. A width
  // below 20, such as 0, adds none.
  EXPECT_EQ(CadrerTitreSection("Salles", 23, longueur), "  -----  Salles  ----- ");
  EXPECT_EQ(CadrerTitreSection("Salles", 24, longueur), "  -----  Salles  -----  ");
}

// ---- The form ----------------------------------------------------------------------------------------

class FicheMenusTest : public ::testing::Test {
 protected:
  // The order counts: the access mode and the main window are in place before the form is created,
  // since the form puts its menus and tool strip on that window.
  void SetUp() override {
    reseau::ModeAccesCourant = reseau::ModeModification;
    EcranPrincipal = new TEcranPrincipalClient();
    // Wide enough for the clock, which a window 640 pixels wide does not show.
    EcranPrincipal->resize(1024, 700);
    InstallerFicheMenus();
    CreerFicheMenus();
  }
  // Undoes SetUp in reverse: the form goes before the window that carries its widgets. The globals
  // are then reset, so that the next test finds neither a dangling window pointer nor a leftover
  // access mode.
  void TearDown() override {
    LibererFicheMenus();
    RetirerFicheMenus();
    delete EcranPrincipal;
    EcranPrincipal = nullptr;
    reseau::ModeAccesCourant = 0;
  }
  static std::string Texte(QAction* a) { return platform::DepuisQString(a->text()); }
};

TEST_F(FicheMenusTest, TheMainWindowShowsMenuDebutThenMenuChargeAndTheStripSitsOnIt) {
  TFicheMenus& f = *FicheMenus;
  QMenuBar* barre = EcranPrincipal->menuBar();
  // Four and, after the switch, eleven are the numbers of top-level menus under MenuDebut and
  // MenuCharge. These are assertions because the lines after them index into the list.
  ASSERT_EQ(barre->actions().size(), 4);
  EXPECT_EQ(barre->actions().front(), f.Menu("FichierDebut")->menuAction());
  f.AfficherMenus(true);
  ASSERT_EQ(barre->actions().size(), 11);
  // Options1 is the seventh child of MenuCharge, hence index 6: the bar keeps the inventory's
  // order.
  EXPECT_EQ(barre->actions()[6], f.Menu("Options1")->menuAction());
  EXPECT_EQ(f.SpeedPanel->window(), EcranPrincipal);
  EXPECT_EQ(f.Bouton("PrintBtn")->toolTip(), platform::VersQString(Traduire("SupConstImprimer1")));
  EXPECT_EQ(Texte(f.Element("CmdQuitter")), Traduire("EcrMenusQuitter"));
  EXPECT_EQ(f.Element("CmdQuitter")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
  EXPECT_EQ(Texte(f.Element("TitreVerrouillage")), "  ------   " + Traduire("EcrMenusEtatVerrouillage") + "   ------");
  EXPECT_FALSE(f.Element("CommandeInterne")->isVisible());
  EXPECT_FALSE(f.Element("CmdPermuterGroupes")->isVisible());
  f.AfficherResolution("1024 * 700");
  EXPECT_EQ(f.LabelResolution->text(), QStringLiteral("1024 * 700"));
  // Hours and minutes with a colon, such as 09:05, make five characters.
  EXPECT_EQ(f.PanelHeure->text().size(), 5);
}

// A keyboard user reaches every menu by a letter of its own, and every item of a dropped menu by a letter.
TEST_F(FicheMenusTest, EveryMenuTitleHasALetterOfItsOwnAndEveryItemOfADroppedMenuALetter) {
  TFicheMenus& f = *FicheMenus;
  f.AfficherMenus(true);
  // Returns how many actions repeat a letter already used, and adds to sans the text of those that
  // have none. The caller chooses which result matters: the bar must satisfy both, a dropped menu
  // only the second.
  auto lettres = [](const QList<QAction*>& actions, QStringList& sans) {
    std::set<QChar> vues;
    int doublons = 0;
    for (QAction* a : actions) {
      // Separators, hidden items and section titles cannot be chosen, so they need no letter.
      if (a->isSeparator() || !a->isVisible() || a->property("titreSection").toBool()) continue;
      const QChar l = controls::LettreMnemonique(a->text());
      if (l.isNull()) sans << a->text();
      else if (!vues.insert(l.toLower()).second) ++doublons;
    }
    return doublons;
  };
  QStringList sans;
  EXPECT_EQ(lettres(EcranPrincipal->menuBar()->actions(), sans), 0);
  EXPECT_TRUE(sans.isEmpty()) << sans.join('|').toStdString();
  QMenu* fichier = f.Menu("FileMenu");
  ASSERT_NE(fichier, nullptr);
  // The menu has to be dropped before its texts are read: until then an item carries its plain
  // translation, as the first test of this form checks for CmdQuitter.
  fichier->popup(QPoint(0, 20));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(fichier));
  // The File menu has more items than letters: some share one, none is left without.
  lettres(fichier->actions(), sans);
  EXPECT_TRUE(sans.isEmpty()) << sans.join('|').toStdString();
  // The menus' update at idle turns keeps them while the menu is open.
  const QString quitter = f.Element("CmdQuitter")->text();
  // A text that differs from the translation shows that a letter has been marked in it; without
  // this, the comparison after the update would prove nothing.
  EXPECT_NE(quitter, platform::VersQString(Traduire("EcrMenusQuitter")));
  f.MettreAJourEtatMenus();
  EXPECT_EQ(f.Element("CmdQuitter")->text(), quitter);
  fichier->hide();
  // Alt and a title's letter drop its menu.
  EcranPrincipal->show();
  EcranPrincipal->activateWindow();
  // Qt delivers Alt shortcuts to the active window only, so the key must wait for the activation.
  ASSERT_TRUE(QTest::qWaitForWindowActive(EcranPrincipal));
  QMenu* web = f.Menu("MenuWeb");
  // The letter is read from the title, not written here, so the test holds in whichever way
  // letters are distributed.
  const QChar i = controls::LettreMnemonique(web->menuAction()->text());
  ASSERT_FALSE(i.isNull());
  QTest::keyClick(EcranPrincipal, static_cast<Qt::Key>(i.toUpper().unicode()), Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return web->isVisible(); }, 2000)) << platform::DepuisQString(web->menuAction()->text());
  web->hide();
}

TEST_F(FicheMenusTest, TheLanguageModulesLocaleIsTheOnlyTickedLanguage) {
  TFicheMenus& f = *FicheMenus;
  f.MarquerLangue();
  // The French module says 1036.
  std::vector<std::string> cochees;
  // Each ticked item is collected, so a second tick or a missing one makes the comparison fail.
  for (QAction* a : f.Menu("CmdLangue")->actions())
    if (a->isChecked()) cochees.push_back(platform::DepuisQString(a->objectName()));
  EXPECT_EQ(cochees, std::vector<std::string>{"CmdLangueFrancaisFrance"});
}

TEST_F(FicheMenusTest, A640PixelWideMainWindowShowsNoClock) {
  // The form made by SetUp was built at 1024 pixels. It is created again after the resize so that
  // its layout is decided at the new width; TearDown then frees this second one.
  LibererFicheMenus();
  EcranPrincipal->resize(640, 480);
  CreerFicheMenus();
  EXPECT_TRUE(FicheMenus->PanelHeure->isHidden());
  // A marker that no real time can equal: if it survives the update, a hidden clock is not
  // refreshed.
  FicheMenus->PanelHeure->setText(QStringLiteral("--:--"));
  FicheMenus->MettreAJourHeure();
  EXPECT_EQ(FicheMenus->PanelHeure->text(), QStringLiteral("--:--"));
}

TEST_F(FicheMenusTest, OpeningAMenuWhileAListCellIsEditedEndsTheEditAndKeepsTheMenuClosedForOneTurn) {
  TFicheMenus& f = *FicheMenus;
  f.AfficherMenus(true);
  EcranPrincipal->show();
  QMenu* editer = f.Menu("Editer1");
  bool ouverteAvant = false, desactivee = false;
  // Posted before the entry opens, because the entry call returns only once the edit is over. The
  // timer fires inside that call, and its findings are kept in the two booleans for checking
  // afterwards.
  QTimer::singleShot(0, [&] {
    ouverteAvant = controls::EstSaisieSurPlaceEnCours();
    f.SortieEditionListe(editer);
    desactivee = !editer->menuAction()->isEnabled();
  });
  controls::TypeToucheDeValidation finale;
  std::string texte = "cellule";
  // The entry returns once the menu has ended it.
  controls::SaisieSurPlaceTexte(EcranPrincipal, platform::sftString, platform::TRect{10, 10, 130, 34}, 20, false, false,
                                true, nullptr, finale, texte);
  EXPECT_TRUE(ouverteAvant);
  EXPECT_FALSE(controls::EstSaisieSurPlaceEnCours());
  EXPECT_TRUE(desactivee);
  // The disabling lasts until the next state update, which computes the menu's state afresh.
  f.MettreAJourEtatMenus();
  EXPECT_TRUE(editer->menuAction()->isEnabled());
  // Without an entry the menu simply opens.
  f.SortieEditionListe(editer);
  EXPECT_TRUE(editer->menuAction()->isEnabled());
  EcranPrincipal->hide();
}

TEST_F(FicheMenusTest, AnItemWhoseHandlerIsNotInstalledStaysDisabled) {
  TFicheMenus& f = *FicheMenus;
  // MenuDebut before any idle turn: quitting is built, opening a base does nothing in this client.
  EXPECT_TRUE(f.Element("QuitterDebut")->isEnabled());
  EXPECT_TRUE(f.Element("NouvelleBaseDebut")->isVisible());
  EXPECT_FALSE(f.Element("NouvelleBaseDebut")->isEnabled());
  EXPECT_FALSE(f.Element("CmdRecupererBaseDebut")->isEnabled());
  f.AfficherMenus(true);
  f.MettreAJourEtatMenus();
  // The rules enable them, but no command is installed for them yet.
  EXPECT_TRUE(f.Element("CmdExporterASCII")->isVisible());
  EXPECT_FALSE(f.Element("CmdExporterASCII")->isEnabled());
  EXPECT_FALSE(f.Element("cmdPreferencesGenerales")->isEnabled());
  int appels = 0;
  CommandesMenus.PreferencesGenerales = [&] { ++appels; };
  InstallerCommandeMenu("CmdExporterClick", [&](int32_t tag) { appels += 10 * tag; });
  // Installing a handler enables nothing by itself: the item changes at the next state update, so
  // this call must come before the checks.
  f.MettreAJourEtatMenus();
  EXPECT_TRUE(f.Element("cmdPreferencesGenerales")->isEnabled());
  ASSERT_TRUE(f.Element("CmdExporterASCII")->isEnabled());
  f.Element("CmdExporterASCII")->trigger();
  f.Element("cmdPreferencesGenerales")->trigger();
  // The preferences handler adds 1 and the export handler 10 times the tag it receives. A total of
  // 11 therefore means one call each, with tag 1 passed to the export.
  EXPECT_EQ(appels, 11);
  // The installed function refers to the local appels, so it must not outlive this test.
  CommandesMenus.PreferencesGenerales = nullptr;
}

TEST_F(FicheMenusTest, FramingTheEditerTitlesNeverAccumulates) {
  TFicheMenus& f = *FicheMenus;
  FicheGlobales = new TFicheGlobales();
  // Without a loaded base the Editer update does nothing, and the title would never be framed.
  FicheGlobales->FichierOrz.SetCharge(true);
  f.AfficherMenus(true);
  f.MettreAJourEtatMenus();
  const std::string premier = Texte(f.Element("EditerSepRessources"));
  f.MettreAJourEtatMenus();
  f.MettreAJourEtatMenus();
  EXPECT_EQ(Texte(f.Element("EditerSepRessources")), premier);
  EXPECT_NE(premier.find("-----  "), std::string::npos) << premier;
  // Five dashes on each side. A frame put around an already framed title would give 20.
  EXPECT_EQ(std::count(premier.begin(), premier.end(), '-'), 10);
  delete FicheGlobales;
  FicheGlobales = nullptr;
}

TEST_F(FicheMenusTest, WhetherSomeElementIsHiddenIsAskedAgainOnlyAfterARedrawOrForAnotherKind) {
  int questions = 0;
  EntreesMenusCrochets.ExisteElementNonVisible = [&](uint8_t) {
    ++questions;
    return true;
  };
  ZoneDonnees.GenreCourant = kGenreSalles;
  EntreesMenus e;
  LireEntreesMenus(e);
  LireEntreesMenus(e);
  EXPECT_TRUE(e.ExisteNonVisible);
  // Two reads but one question: the answer is remembered for the kind.
  EXPECT_EQ(questions, 1);
  RafraichirAffichageCourant(false, false, false, false);
  LireEntreesMenus(e);
  EXPECT_EQ(questions, 2);
  ZoneDonnees.GenreCourant = kGenreEnseignants;
  LireEntreesMenus(e);
  // No redraw took place here; the change of kind alone makes the remembered answer unusable.
  EXPECT_EQ(questions, 3);
  ZoneDonnees.GenreCourant = kGenreAucun;
  EntreesMenusCrochets.ExisteElementNonVisible = nullptr;
}

TEST_F(FicheMenusTest, ADeferredRoutineRunsOnceOnTheNextIdleTurn) {
  TEtatMenus etat;
  etat.SaisieOuverte = [] { return false; };
  int fois = 0;
  LaisserActionDifferee([&] { ++fois; });
  bool fini = false;
  // fini is passed by reference, and the same variable serves each turn.
  etat.MettreAJourEtatMenus(fini);
  etat.MettreAJourEtatMenus(fini);
  EXPECT_EQ(fois, 1);
  // While an entry is open it waits, unless it was left as forced.
  etat.SaisieOuverte = [] { return true; };
  LaisserActionDifferee([&] { ++fois; });
  etat.MettreAJourEtatMenus(fini);
  EXPECT_EQ(fois, 1);
  EXPECT_TRUE(ActionDiffereeLaissee());
  LaisserActionDifferee([&] { fois += 10; }, true);
  etat.MettreAJourEtatMenus(fini);
  // The count was 1 and the forced routine adds 10. The waiting routine was replaced, not queued:
  // had it run as well, the total would be 12.
  EXPECT_EQ(fois, 11);
}

TEST_F(FicheMenusTest, ScreenshotsOfBothMenusInModificationAndConsultation) {
  TFicheMenus& f = *FicheMenus;
  FicheGlobales = new TFicheGlobales();
  FicheGlobales->FichierOrz.SetCharge(true);
  ZoneDonnees.GenreCourant = kGenreEnseignants;
  EcranPrincipal->show();
  Capturer(*EcranPrincipal, "menus_debut");
  f.AfficherMenus(true);
  for (bool consultation : {false, true}) {
    reseau::ModeAccesCourant = consultation ? reseau::ModeConsultation : reseau::ModeModification;
    f.MettreAJourEtatMenus();
    // The form is compared with the state it last computed, so the check covers the step from
    // rules to widgets. In consultation the expected value is false whatever the rules say.
    EXPECT_EQ(f.Menu("MenuEtat")->menuAction()->isVisible(), !consultation && f.DernieresEntrees().Droits != 0 &&
                                                                 f.DerniersEtats().Elements[static_cast<std::size_t>(
                                                                     RangElementMenu("MenuEtat"))].Visible == 1);
    const std::string mode = consultation ? "consultation" : "modification";
    Capturer(*EcranPrincipal, "menus_charge_" + mode);
    for (const char* m : {"FileMenu", "Editer1", "Extraire1"}) {
      QMenu* menu = f.Menu(m);
      menu->popup(EcranPrincipal->mapToGlobal(QPoint(0, 0)));
      // popup returns at once, so pending events are handled first to let the menu be laid out and
      // painted before the capture.
      QApplication::processEvents();
      Capturer(*menu, std::string("menu_") + m + "_" + mode);
      menu->hide();
    }
  }
  EcranPrincipal->hide();
  // The kind and FicheGlobales are globals that TearDown does not reset, so the test restores them
  // itself.
  ZoneDonnees.GenreCourant = kGenreAucun;
  delete FicheGlobales;
  FicheGlobales = nullptr;
}

}  // namespace
}  // namespace velcor::shell
