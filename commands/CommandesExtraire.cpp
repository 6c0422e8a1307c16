/*
 * Changes which courses, resources or students are listed, according to the Extraire menu.
 * CmdExtraireClick chooses a helper by the kind on display and the helper reads the Tag; two
 * further commands go from selected resources to their courses and from selected courses to their
 * resources. Selections are read before the lists change, and the display is refreshed after.
 */
#include "commands/CommandesExtraire.h"

#include <vector>

#include "commands/AffichageMenus.h"
#include "courses/Extraction.h"
#include "courses/ExtractionRessources.h"
#include "grid/GrillesAffichees.h"
#include "screens/courses/SupAffCours.h"
#include "screens/students/FiltresEleves.h"
#include "shell/EntreesEtatMenus.h"
#include "screens/services/ServicesAffichage.h"
#include "shell/ModesAffichage.h"

namespace velcor::commandes {

namespace {

using namespace velcor::shell;

bool EstListeRessourcesExtraire(TypeGenreDonnees genre) {
  return genre == kGenreEnseignants || genre == kGenreDiplomes || genre == kGenreRegroupements || genre == kGenreSalles;
}

std::vector<uint32_t> LignesSelectionneesExtraire() {
  return ExtractionRessources.LignesSelectionnees();
}

void ExtraireCoursListe(int32_t tag) {
  // Read into a local list first, because the extraction may change the rows the selection comes
  // from.
  const std::vector<uint32_t> selection = ecrans::ListeCoursSelectionnes().Valeurs();
  switch (tag) {
    case 0: ExtraireTousLesCours(); break;
    case 1: ExtraireSelectionCours(selection); break;
    case 2: EnleverSelectionCours(selection); break;
    // Tags 3 and 4 both add here, while on a resource list they differ.
    case 3:
    case 4: AjouterSelectionCours(selection); break;
    // An unknown Tag leaves without a refresh.
    default: return;
  }
  RafraichirAffichageCourant(true, true, true, true);
}

void ExtraireRessourcesListe(int32_t tag) {
  const std::vector<uint32_t> lignes = LignesSelectionneesExtraire();
  switch (tag) {
    case 0: ExtraireToutesLesRessources(); break;
    case 1: ExtraireSelectionRessources(lignes); break;
    case 2: EnleverSelectionRessources(lignes); break;
    case 3:
      // Rows are added one at a time and the lists sorted once at the end, if a sort is connected.
      for (uint32_t l : lignes) ModifierExtractionLigneListe(l, 1);
      if (ExtractionRessources.TrierListes) ExtractionRessources.TrierListes();
      break;
    case 4: ExtraireRessourcesPresentes(); break;
    default: return;
  }
  RafraichirAffichageCourant(true, true, true, true);
}

}  // namespace

bool ExtrairePresent() {
  // Open teaching services make the command present whatever the kind.
  if (services::AffichageServicesOuvert) return true;
  const TypeGenreDonnees k = ZoneDonnees.GenreCourant;
  return k == kGenreCours || k == kGenreEleves || EstListeRessourcesExtraire(k);
}

void CmdExtraireClick(int32_t tag) {
  // Comes first, so that an entry in progress is ended before any list changes.
  if (GardeSaisie()) return;
  // While the teaching services are shown, the extract commands start them again from every course.
  if (services::AffichageServicesOuvert) {
    services::ExtraireToutServices();
    return;
  }
  if (ZoneDonnees.OngletCourant != 1) return;
  // The plannings', the services view's and the subjects', modules' and curricula's extractions
  // belong to pages not built: their items are not offered there.
  const TypeGenreDonnees k = ZoneDonnees.GenreCourant;
  if (k == kGenreCours) ExtraireCoursListe(tag);
  else if (k == kGenreEleves) {
    // The students' list keeps all, the selection only, or all but the selection.
    if (tag >= 0 && tag <= 2) ecrans::AppliquerExtractionEleves(tag);
  } else if (EstListeRessourcesExtraire(k)) ExtraireRessourcesListe(tag);
}

bool CoursDeSelectionPresent() { return EstListeRessourcesExtraire(ZoneDonnees.GenreCourant); }

void CmdCoursDeSelectionClick(int32_t tag) {
  // The range is checked on the full Tag before it is narrowed to 8 bits, where 256 would become
  // 0.
  if (!CoursDeSelectionPresent() || tag < 0 || tag > 2) return;
  ExtraireCoursDesRessources(static_cast<uint8_t>(tag), LignesSelectionneesExtraire());
}

bool RessourcesDeSelectionPresent() { return ZoneDonnees.GenreCourant == kGenreCours; }

void CmdExtraireRessourcesDeSelectionClick() {
  // The kind is tested again because the page may differ from the one for which presence was last
  // asked.
  if (!RessourcesDeSelectionPresent()) return;
  ExtraireRessourcesDeLaSelection(ecrans::ListeCoursSelectionnes().Valeurs());
  RafraichirAffichageCourant(true, true, true, true);
}

}  // namespace velcor::commandes
