/*
 * Provides the print commands of the timetable, room availability and weekly planning views, and
 * registers them by kind of data and sub-view. Each command works in two ways: with `testSeul` it
 * only answers whether the current page can be printed by it, otherwise it builds a print dialog,
 * hands it the rows selected in the list where that applies, and runs it. The result tells whether
 * the command applies, so it is true even when the user is told that there is nothing to print.
 * The current kind, the list descriptors and the view shown are read from the shell at the time of
 * the call, and the resource table must exist.
 */
#include "reports/timetable/ImpressionContexte.h"

#include <memory>
#include <vector>

#include "courses/PeriodeTravail.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "platform/ui/Fenetres.h"
#include "reports/grid/ImprimableEmploi.h"
#include "reports/grid/SupImpression.h"
#include "reports/timetable/EcrImpressionEmploi.h"
#include "reports/timetable/EcrImpressionOccupation.h"
#include "reports/timetable/EcrImpressionPlanningSemaine.h"
#include "reports/lists/ImpressionContexte.h"
#include "grid/FicheZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "screens/courses/EcrAffDonneeCours.h"
#include "screens/resources/EcrAffDonneeProfesseur.h"
#include "screens/resources/EcrAffDonneeSalle.h"
#include "screens/students/EcrAffDonneeEleve.h"
#include "screens/students/EcrAffDonneeGroupe.h"
#include "shell/EcrAffDonneeClasse.h"
#include "shell/EntreesEtatMenus.h"
#include "controls/VclDialogue.h"
#include "kernel/Traduction.h"
#include "shell/FichePreferencesGenerales.h"
#include "shell/ModesAffichage.h"

namespace velcor::rapports {

namespace {

// The sub-view of a kind of data's page that shows `code` (0 for a kind without that view).
uint8_t VueDuCode(shell::TypeGenreDonnees genre, uint8_t code) {
  // One view code maps to a different sub-view number in each screen, so the conversion has to go
  // through the function of the kind's own screen.
  switch (genre) {
    case shell::kGenreEnseignants: return ecrans::ModeEnseignantDeCode(code);
    case shell::kGenreDiplomes: return shell::ModeClasseDeCode(code);
    case shell::kGenreEleves: return ecrans::ModeEleveDeCode(code);
    case shell::kGenreRegroupements: return ecrans::ModeGroupeDeCode(code);
    case shell::kGenreSalles: return ecrans::ModeSalleDeCode(code);
    case shell::kGenreCours: return ecrans::ModeCoursDeCode(code);
    default: return 0;
  }
}

// The page of the current kind shows the view of `code`.
bool VueCourante(shell::TypeGenreDonnees genre, uint8_t code) {
  // A negative page means that the kind has none; it must be refused before the cast to an
  // unsigned index.
  const int32_t page = shell::PageDuGenre(genre);
  if (page < 0) return false;
  const shell::HotePageDonnees hote = shell::CrochetsZone.Hotes[static_cast<std::size_t>(page)]();
  // A page host may leave `ModeCourant` unset, and it then matches no view.
  return hote.ModeCourant && hote.ModeCourant() == VueDuCode(genre, code);
}

// The commands return true after this message, since the view was theirs even though no dialog
// opened.
void RienAImprimer() {
  controls::OrzMessageDlg(true, TraduireCle("SupImpressionAucuneDonneeAImprimer"),
                          TraduireCle("SupImpressionImpressionImpossible"), controls::GM_Information, controls::mdbOk);
}

// The entries of the rows selected in the kind's list: relation entries, students' records.
std::vector<int32_t> EntreesSelectionnees(shell::TypeGenreDonnees genre) {
  std::vector<int32_t> entrees;
  const shell::TypeDescripteurListe& d = shell::ZoneDonnees.Emplacements[genre].Descripteur;
  // A kind without a list, or whose list cannot save its selection, gives an empty result.
  if (d.Liste == nullptr || !d.SauverSelection) return entrees;
  // The set is released by hand at the end, so no return may be added between here and
  // `EnsembleLiberer`.
  EnsembleCardinaux selection{};
  EnsembleInitialiser(selection);
  d.SauverSelection(selection);
  if (genre == shell::kGenreEleves) {
    for (int32_t i = 0; i < selection.Nombre; ++i) entrees.push_back(static_cast<int32_t>(selection.Valeurs[i]));
  } else {
    // The other kinds select relations, not resources. Each one is looked up, which moves the
    // table positions, and the resource then current gives the entry. The saved position is
    // restored after the loop so that the rest of the application keeps its current record. A
    // relation that is not found is skipped.
    SauverPositionRelationsRessources();
    for (int32_t i = 0; i < selection.Nombre; ++i)
      if (AllerARelationEtRessource(selection.Valeurs[i])) AjouterEntreeRessource(XiNumeroCourant(TableRessources), entrees);
    RestaurerPositionRelationsRessources();
  }
  EnsembleLiberer(selection);
  return entrees;
}

// Whether the kind's list shows the parts of its diplomas (the components of its groupings).
bool PartiesDansLaListe(shell::TypeGenreDonnees genre) {
  // Diplomas use the flag of the class list and groupings that of the group list. The other kinds
  // get -1, which returns false before the flags are indexed.
  const int32_t genreListe = genre == shell::kGenreDiplomes ? kGenreClasse : genre == shell::kGenreRegroupements ? kGenreGroupe : -1;
  return genreListe >= 0 && shell::ZoneDonnees.DrapeauxListes[static_cast<size_t>(genreListe)];
}

}  // namespace

bool ImprimerEmploiDuTemps(bool testSeul) {
  if (TableRessources == nullptr) return false;
  const shell::TypeGenreDonnees genre = shell::ZoneDonnees.GenreCourant;
  // The courses need only the timetable view. The other kinds must also lie between teachers and
  // rooms, a test that relies on the numeric order of the kinds.
  if (genre == shell::kGenreCours ? !VueCourante(genre, shell::kCodeEmploiDuTemps)
                                  : genre < shell::kGenreEnseignants || genre > shell::kGenreSalles ||
                                        !VueCourante(genre, shell::kCodeEmploiDuTemps))
    return false;
  // Over the courses, the resource is the current course's, or the one the zoom window's first
  // grid shows when that window is the display (none there: nothing to print).
  uint32_t ressourceZoom = 0;
  const bool zoom = genre == shell::kGenreCours && shell::EntreesMenusCrochets.GrilleZoom();
  if (zoom)
    if (::TFicheAffichageGrilleZoom* z = ::FicheGrilleZoom(); z != nullptr && z->Grilles[0] != nullptr)
      ressourceZoom = z->Grilles[0]->Ressource();
  if (zoom && ressourceZoom == 0) return false;
  // The test ends here, before any table position is moved or any dialog is built.
  if (testSeul) return true;
  SauverPositionRessources();
  // The destructor restores the position on every way out, including the return after the message.
  // It is declared before the dialog, so the dialog is destroyed first and sees the moved position
  // for its whole life.
  struct Position {
    ~Position() { RestaurerPositionRessources(); }
  } position;
  // The zoomed resource becomes the current one before the dialog is built.
  if (zoom) XiAllerA(TableRessources, ressourceZoom);
  const uint8_t donnees = genre == shell::kGenreCours ? kDonneesRessourceCours : static_cast<uint8_t>(genre);
  TFicheImpressionEmploi fiche(platform::FenetrePrincipale(), SemainesPeriode, shell::Preferences.SemainesCalendaires,
                               PartiesDansLaListe(genre), false, donnees);
  // Over the courses no list selection is passed, because the print concerns a single resource and
  // not the selected rows.
  if (donnees != kDonneesRessourceCours) fiche.DefinirSelection(EntreesSelectionnees(genre));
  // Asked only after the selection is set, so that the answer can take it into account.
  if (!fiche.AQuelqueChoseAImprimer()) {
    RienAImprimer();
    return true;
  }
  fiche.exec();
  return true;
}

bool ImprimerOccupation(bool testSeul) {
  const bool grilleDisponibilite = shell::ZoneDonnees.GenreCourant == shell::kGenreSalles &&
                                   VueCourante(shell::kGenreSalles, shell::kCodeGrilleDisponibilite);
  // One exit serves the test and the refusals. A test on the availability grid with the table
  // loaded gives true; a real call on another view gives false and opens nothing.
  if (testSeul || !grilleDisponibilite || TableRessources == nullptr) return grilleDisponibilite && TableRessources != nullptr;
  TFicheImpressionOccupation fiche(platform::FenetrePrincipale(), SemainesPeriode, shell::Preferences.SemainesCalendaires,
                                   kDonneesSalles);
  fiche.DefinirSelection(EntreesSelectionnees(shell::kGenreSalles));
  if (!fiche.AQuelqueChoseAImprimer()) {
    RienAImprimer();
    return true;
  }
  fiche.exec();
  return true;
}

bool ImprimerPlanningSemaine(bool testSeul) {
  const shell::TypeGenreDonnees genre = shell::ZoneDonnees.GenreCourant;
  // The kind is checked first, so the view is looked up only for teachers, diplomas and rooms.
  const bool planning = (genre == shell::kGenreEnseignants || genre == shell::kGenreDiplomes || genre == shell::kGenreSalles) &&
                        VueCourante(genre, shell::kCodePlanningHebdomadaire) && TableRessources != nullptr;
  if (testSeul || !planning) return planning;
  // Groupings were ruled out above, so the parts flag can be true here only for diplomas.
  TFicheImpressionPlanningSemaine fiche(platform::FenetrePrincipale(), SemainesPeriode,
                                        shell::Preferences.SemainesCalendaires, PartiesDansLaListe(genre),
                                        static_cast<uint8_t>(genre));
  fiche.DefinirSelection(EntreesSelectionnees(genre));
  if (!fiche.AQuelqueChoseAImprimer()) {
    RienAImprimer();
    return true;
  }
  fiche.exec();
  return true;
}

// Must run before these views can be printed through the registry. Rooms are registered under the
// timetable, the availability grid and the weekly planning, each with its own command. The
// commands check kind and view again when called, so a kind added here must also be accepted
// there.
void InstallerImpressionsEmplois() {
  for (shell::TypeGenreDonnees genre : {shell::kGenreEnseignants, shell::kGenreDiplomes, shell::kGenreEleves,
                                        shell::kGenreRegroupements, shell::kGenreSalles, shell::kGenreCours})
    listes::EnregistrerImpressionContexte(static_cast<uint8_t>(genre), VueDuCode(genre, shell::kCodeEmploiDuTemps),
                                          &ImprimerEmploiDuTemps);
  listes::EnregistrerImpressionContexte(static_cast<uint8_t>(shell::kGenreSalles),
                                        VueDuCode(shell::kGenreSalles, shell::kCodeGrilleDisponibilite), &ImprimerOccupation);
  // These are the kinds that `ImprimerPlanningSemaine` accepts; the two lists have to stay the
  // same.
  for (shell::TypeGenreDonnees genre : {shell::kGenreEnseignants, shell::kGenreDiplomes, shell::kGenreSalles})
    listes::EnregistrerImpressionContexte(static_cast<uint8_t>(genre), VueDuCode(genre, shell::kCodePlanningHebdomadaire),
                                          &ImprimerPlanningSemaine);
}

}  // namespace velcor::rapports
