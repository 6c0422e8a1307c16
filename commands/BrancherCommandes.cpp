/*
 * Ties the handler names of the menus form to the functions that do the work, each with an
 * optional test of presence. Two local helpers pass the pair to the shell's registry and note the
 * name: one puts a test of the item in front of the command, the other leaves that test to the
 * command. InstallerCommandes fills the registry and the extraction's hook for showing the course
 * page; RetirerCommandes undoes both from the noted names, so a handler installed without going
 * through the helpers would not be taken out.
 */
#include "commands/BrancherCommandes.h"

#include <cstdint>
#include <functional>
#include <string>

#include "commands/AffichageMenus.h"
#include "commands/CommandesEditer.h"
#include "commands/CommandesExtraire.h"
#include "commands/CommandesFichier.h"
#include "commands/CommandesPlacement.h"
#include "commands/ExtractionJour.h"
#include "commands/FicheCoursDuJour.h"
#include "commands/FicheCriteresCalcul.h"
#include "courses/Extraction.h"
#include "courses/ExtractionRessources.h"
#include "network/users/DroitsUtilisateur.h"
#include "publication/web/FicheHTML.h"
#include "publication/web/FicheRepertoireDestination.h"
#include "screens/admin/BrancherClient.h"
#include "screens/courses/EcrAffDonneeCours.h"
#include "screens/resources/EcrSalleTauxOccupation.h"
#include "screens/students/AppartenancesEleves.h"
#include "shell/CommandesMenus.h"
#include "shell/ListeCourante.h"
#include "shell/ModesAffichage.h"

namespace velcor::commandes {

namespace {

using Presence = std::function<bool(int32_t)>;

// The handlers installed here, to be removed at the end.
std::vector<std::string>& InstallesCommandes() {
  // A local static, built at the first call, so it is ready whenever the first handler is
  // installed. A name is added at each installation without a search for duplicates.
  static std::vector<std::string> noms;
  return noms;
}

// Installs a handler that does nothing unless one of its items or buttons can be used.
void Installer(const char* gestionnaire, std::function<void(int32_t)> commande, Presence presente = nullptr) {
  // The name is copied into a string because the stored command outlives this call and must not
  // depend on the caller's pointer.
  const std::string nom = gestionnaire;
  shell::InstallerCommandeMenu(
      nom,
      [nom, commande = std::move(commande)](int32_t tag) {
        // The test runs at each call with the Tag received, not once at installation. A handler
        // shared by several items can thus act for one Tag and ignore another whose item is
        // disabled at that moment.
        if (!ElementMenuUtilisable(nom.c_str(), tag)) return;
        commande(tag);
      },
      std::move(presente));
  InstallesCommandes().push_back(nom);
}

// Installs a handler that checks its item itself (the display switch, the exclusive-use panel's
// button, which is no item of the menus).
void InstallerSansTest(const char* gestionnaire, std::function<void(int32_t)> commande, Presence presente = nullptr) {
  // The command goes to the registry as it is, so it runs whatever the state of its item. The
  // presence test, if there is one, is still registered.
  shell::InstallerCommandeMenu(gestionnaire, std::move(commande), std::move(presente));
  InstallesCommandes().push_back(gestionnaire);
}

// Reads the kind on display at each call, so the answer follows the page. Courses, students,
// subjects and curricula give false.
bool ListeRessourcesCourante() {
  const shell::TypeGenreDonnees k = shell::ZoneDonnees.GenreCourant;
  return k == shell::kGenreEnseignants || k == shell::kGenreDiplomes || k == shell::kGenreRegroupements ||
         k == shell::kGenreSalles;
}

// The Tag plays no part: a handler with this test is present for all its items or for none,
// depending on whether the connection module exists at that moment.
bool ModuleConnexionPresent(int32_t) { return ecrans::ModuleConnexion() != nullptr; }

}  // namespace

// Handler names are plain strings that the compiler cannot check, so a spelling must be kept
// exactly, the small initial of cmdAdminUtilisateursClick included. Lambdas that drop the Tag
// adapt functions without a parameter; the others are passed by address and receive it. The
// presence tests read hooks and pages when they are asked, so a hook filled after this call counts
// without a new installation.
void InstallerCommandes() {
  // Fichier and the tool strip.
  Installer("CmdEnregistrerClick", [](int32_t) { CmdEnregistrerClick(); }, &ModuleConnexionPresent);
  Installer("CmdCreerCopieBaseClick", [](int32_t) { CmdCreerCopieBaseClick(); }, &ModuleConnexionPresent);
  // Only Tags 0 and 1 are served; an item with Tag 2 would be reported as not present.
  Installer("CmdArchiveBaseClick", &CmdArchiveBaseClick, [](int32_t tag) { return tag == 0 || tag == 1; });
  Installer("CmdEnvoiBaseAssistanceClick", [](int32_t) { CmdEnvoiBaseAssistanceClick(); });
  Installer("CmdVerifierBaseClick", [](int32_t) { CmdVerifierBaseClick(); });
  Installer("CmdVerifierCoursSelectionnesClick", [](int32_t) { CmdVerifierCoursSelectionnesClick(); });
  Installer("CmdStatistiquesVerificationBaseClick", [](int32_t) { CmdStatistiquesVerificationBaseClick(); });
  Installer("CmdImpressionContexteClick", &CmdImpressionContexteClick,
            [](int32_t) { return ImpressionContextePresente(); });
  Installer("Planning1Click", &Planning1Click,
            [](int32_t) { return static_cast<bool>(CrochetsCommandesFichier.ImprimerPlannings); });
  Installer("CmdImprimerSpClick", [](int32_t) { CmdImprimerSpClick(); },
            [](int32_t) { return static_cast<bool>(CrochetsCommandesFichier.ImprimerEtatsParticuliers); });
  // Both conditions are needed: the export itself and a connection module.
  Installer("CmdExporterVersMarquelClick", [](int32_t) { CmdExporterVersMarquelClick(); },
            [](int32_t) { return ExportMarquelPresent() && ecrans::ModuleConnexion() != nullptr; });
  InstallerSansTest("BtnModeFonctionnementClick", [](int32_t) { BtnModeFonctionnementClick(); },
                    &ModuleConnexionPresent);
  Installer("AproposClick", [](int32_t) { AproposClick(); });
  Installer("cmdAdminUtilisateursClick", [](int32_t) { CmdAdminUtilisateursClick(); }, &ModuleConnexionPresent);
  // A current profile number of 0 makes the shortcut command absent.
  Installer("CmdCreerRaccourciClick", [](int32_t) { CmdCreerRaccourciClick(); },
            [](int32_t) { return reseau::IdentProfilServeurCourant != 0; });
  Installer("CmdUneLangueClick", &CmdUneLangueClick);
  // Internet > Publication HTML.
  Installer("CmdPublicationHTMLClick", [](int32_t) { publication::PublierPagesWeb(); });
  Installer("GererlespagesHTMLClick", [](int32_t) { publication::GererPagesWeb(); });
  Installer("CmdRepertoireDestinationClick", [](int32_t) { publication::OuvrirRepertoireDestination(); });

  // Editer.
  Installer("CmdSelectionnerToutClick", &CmdSelectionnerToutClick, &SelectionnerToutPresent);
  Installer("CmdSupprimerSelectionClick", [](int32_t) { shell::SupprimerSelectionPageCourante(); });
  // The presence test asks for a fixed view and ignores the item's own Tag: 1710 reads as tab 1,
  // kind 7, display mode 10. If the numbering of the Données Tags changes, this value must follow.
  Installer("CmdGenererSallesClick", [](int32_t) { CmdGenererSallesClick(); },
            [](int32_t) { return AffichagePresent(1710); });
  Installer("CmdDupliquerSelectionRessourceClick", [](int32_t) { CmdDupliquerSelectionRessourceClick(); },
            [](int32_t) {
              return shell::ZoneDonnees.GenreCourant == shell::kGenreDiplomes;
            });
  // "Modifier la classe..." on the students page: the selected students' classes, parts and options.
  Installer("CmdModifierClasseClick", [](int32_t) { ecrans::EditerAppartenancesSelection(); },
            [](int32_t) { return shell::ZoneDonnees.GenreCourant == shell::kGenreEleves; });
  Installer("CmdEffacerlesidentifiantsClick", [](int32_t) { CmdEffacerlesidentifiantsClick(); });
  // Tag 1 is the weekly follow-up's item, served by the follow-up itself.
  Installer("CmdAffecterUnApportClick", &CmdAffecterUnApportClick, [](int32_t tag) {
    return static_cast<bool>(CrochetsCommandesEditer.SaisirApport) ||
           (tag == 1 && static_cast<bool>(CrochetsCommandesEditer.SaisirApportHebdomadaire));
  });

  // Données: the item checks itself after remembering the view.
  InstallerSansTest("CmdAfficherClick", &CmdAfficherClick, &AffichagePresent);

  // Extraire.
  Installer("CmdExtraireClick", &CmdExtraireClick, [](int32_t) { return ExtrairePresent(); });
  // The three names share one function, which tells extract, add and remove apart by the Tag
  // alone. The items' Tags therefore matter, not the handler name.
  for (const char* g : {"CmdExtraireCoursDeSelectionClick", "CmdAjouterCoursDeSelectionClick",
                        "CmdEnleverCoursDeSelectionClick"})
    Installer(g, &CmdCoursDeSelectionClick, [](int32_t) { return CoursDeSelectionPresent(); });
  Installer("CmdExtraireRessourcesDeSelectionClick", [](int32_t) { CmdExtraireRessourcesDeSelectionClick(); },
            [](int32_t) { return RessourcesDeSelectionPresent(); });
  // The test sees the whole Tag while the command keeps its low 8 bits: 257 would narrow to 1, but
  // the test answers false for it. Naming serves 1 to 4, choosing below goes up to 5.
  Installer("CmdNommerFamilleClick", [](int32_t tag) { NommerExtraction(static_cast<uint8_t>(tag)); },
            [](int32_t tag) { return tag >= 1 && tag <= 4; });
  Installer("CmdChoisirFamilleClick", [](int32_t tag) { ChoisirExtraction(static_cast<uint8_t>(tag)); },
            [](int32_t tag) { return tag >= 1 && tag <= 5; });
  Installer("CmdExtraireCoursSurFeriesClick", [](int32_t) { ExtraireCoursSurFeries(); });
  Installer("CmdExtraireRessourcesOccupeesPlusDe100Click", [](int32_t) { ecrans::ExtraireRessourcesSurOccupees(); },
            [](int32_t) { return ecrans::OccupationAffichee(); });
  Installer("CmdExtraireCoursAvecPbCapaciteClick", [](int32_t) { ExtraireCoursProblemeCapacite(); });
  Installer("CmdExtraireCoursSansRessourceClick", [](int32_t) { ExtraireCoursSansRessource(); });
  Installer("CmdExtraireCoursComplexesClick", [](int32_t) { ExtraireCoursComplexes(); });
  // Any Tag above 0 becomes 1 and the rest 0, so the narrowing cannot lose a value. Presence
  // depends only on the hook being connected.
  Installer("CmdExtraireEnseignantsMaxT1Click",
            [](int32_t tag) { ExtraireEnseignantsDepassementT1(static_cast<uint8_t>(tag > 0 ? 1 : 0)); },
            [](int32_t) { return ExtractionRessources.DepassementT1EnseignantCourant.Branche(); });
  Installer("CmdExtrairelescoursdujourClick", [](int32_t) { ExtraireJour(kExtraireCoursDuJour); });
  Installer("CmdExtraireRessourcesALadateDuJourClick", [](int32_t) { ExtraireJour(kExtraireRessourcesDuJour); },
            [](int32_t) { return ListeRessourcesCourante(); });

  // Placement.
  Installer("CmdPlacementManuelClick", &CmdPlacementManuelClick,
            [](int32_t) { return static_cast<bool>(ecrans::VuesCours[1]); });
  Installer("CmdPlacerAmenagerClick", [](int32_t) { CmdPlacerAmenagerClick(); });
  Installer("CmdLancerCalculClick", [](int32_t) { CmdLancerCalculClick(); });
  Installer("ModifierLesCriteresDeCalculClick", [](int32_t) { ModifierLesCriteresDeCalcul(); });
  Installer("CmdResoudreEchecsClick", [](int32_t) { CmdResoudreEchecsClick(); });

  // The extractions bring the course page forward as the Données page command does.
  Extraction.MontrerOngletCours = [] { MenuDonneesClick(7); };
}

// Installs a null command under each noted name, then empties the list, so a second call finds
// nothing to do and InstallerCommandes can be run again. The extraction's hook is cleared too,
// since it was set by the same installation.
void RetirerCommandes() {
  for (const std::string& nom : InstallesCommandes()) shell::InstallerCommandeMenu(nom, nullptr);
  InstallesCommandes().clear();
  Extraction.MontrerOngletCours = nullptr;
}

}  // namespace velcor::commandes
