/*
 * Leads a print request from the planning on screen to the printed pages: it derives the resource
 * kind from the displayed data, picks a settings dialog for that kind, and shows the dialog again
 * after each preview. State travels in shared globals rather than arguments, chiefly
 * GenreRessourceImpression for the kind and SemainesImpression for the weeks, so the kind must be
 * set before a dialog is chosen and the weeks copied before printing starts. Local structs put
 * some of the changed globals back when their scope ends. A separate function builds the bracketed
 * resource count text.
 */
#include "reports/legacy/ImpressionContexteAncienne.h"

#include "controls/TexteCle.h"
#include "courses/Cours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/tables/Ressources.h"
#include "grid/Planning.h"
#include "grid/PlanningHebdomadaire.h"
#include "platform/ui/Fenetres.h"
#include "reports/engine/PatieImp.h"
#include "reports/legacy/BlocsImpression.h"
#include "reports/legacy/DialogueAncien.h"
#include "reports/legacy/EcrPParmPlanning.h"
#include "reports/legacy/EcrPlann.h"
#include "reports/legacy/EcrPrPan.h"
#include "reports/legacy/ImpressionEmplois.h"
#include "reports/legacy/OrzCanvasDestination.h"
#include "reports/legacy/ParametresImpressionGrilles.h"
#include "reports/legacy/ParametresImpressionPlannings.h"
#include "reports/legacy/PlanningImpression.h"
#include "reports/legacy/TitresImpression.h"
#include "reports/legacy/UtilitairesImpression.h"
#include "shell/ModesAffichage.h"

namespace velcor::rapports::ancien {

namespace {

shell::TypeGenreDonnees GenreDonnees() { return shell::ZoneDonnees.GenreCourant; }
bool UnPlanningAffiche() { return PlanningAffiche() || PlanningHebdomadaireAffiche(); }

// The resource kind printed: the list's, a class with the students shown.
void FixerGenreRessource() {
  GenreRessourceImpression = GenreDonnees() == shell::kGenreEleves ? kGenreClasse : shell::ZoneDonnees.GenreRessourceListe;
  GenreImprime = GenreRessourceImpression;
}

// The weekly planning of the kind printed is shown (teachers, diplomas and their parts, rooms).
bool PlanningSemaineDuGenre() {
  if (!PlanningHebdomadaireAffiche() || GenreDonnees() == shell::kGenreAucun) return false;
  const uint8_t g = GenreRessourceImpression;
  return g == kGenreEnseignant || (g >= kGenreGroupe && g <= kGenreOption) || g == kGenreSalle;
}

// The print a dialog closed on "Imprimer" or "Aperçu" asks, with the weeks it chose; false when it
// ends the dialog's loop (a print, not a preview).
bool ImprimerApresDialogue(const std::function<void()>& impression) {
  // The dialog leaves its weeks in the grid's print weeks.
  SemainesImpression = SemainesImprimees;
  // The copy above must come first: ImprimerPlannings takes its weeks from SemainesImpression and
  // writes them back over SemainesImprimees.
  return ExecuterImpressionAncienne(impression);
}

// The dialog shown again after each preview, left after a print or any other close.
void BoucleDialogue(const std::function<int32_t()>& montrer) {
  for (;;) {
    if (montrer() != 1) return;
    if (!ImprimerApresDialogue([] { ExecuterImpressionPlanning(0); })) return;
  }
}

}  // namespace

void DefinirGenreImpressionEmploi() {
  FixerIndiceParametresGrilles(ContexteDialogueAncienCourant());
}

void DefinirGenreImpressionPlanning() { FixerIndiceParametresPlannings(ContexteDialogueAncienCourant()); }

// In test mode this only answers whether the command applies, and changes nothing. A real call
// returns false whether or not something was printed.
bool ImprimerContextePlanning(int32_t tag, bool test) {
  if (test) return tag == 0 && UnPlanningAffiche();
  MemoireDialogueRemplie = false;
  FixerGenreRessource();
  // Settings out of bounds would index the slot-label tables: back to their defaults.
  RetablirParametresPlanningsIncorrects();
  if (UnPlanningAffiche()) ChoisirImpressionPlanning(tag, false);
  // Sets both kind variables again from the list once the dialogs are closed; the guard in
  // ExecuterImpressionPlanning restores only GenreRessourceImpression, not GenreImprime.
  FixerGenreRessource();
  return false;
}

// Reads GenreRessourceImpression without setting it, so the caller must have fixed the kind first.
// The settings indexes are updated even in test mode or for a tag other than 0.
bool ChoisirImpressionPlanning(int32_t tag, bool test) {
  DefinirGenreImpressionEmploi();
  DefinirGenreImpressionPlanning();
  if (tag != 0) return false;
  if (test) return true;
  const uint8_t g = GenreRessourceImpression;
  const bool semaine = PlanningHebdomadaireAffiche();
  int32_t famille = 1;
  // With no kind displayed the plannings dialog is used even on the weekly planning, in line with
  // PlanningSemaineDuGenre, which then answers false and sends the print to ImprimerPlannings.
  if (GenreDonnees() == shell::kGenreAucun) {
    OuvrirImpressionPlannings(1);
    return true;
  }
  if (g >= kGenreGroupe && g <= kGenreOption) famille = 2;
  else if (g == kGenreSalle) famille = 3;
  else if (g != kGenreEnseignant) {
    // A kind that is neither teacher, group to option, nor room, such as the class set for
    // students, gets this dialog whether or not the planning is weekly.
    OuvrirImpressionEmplois(1);
    return true;
  }
  if (semaine)
    OuvrirImpressionEmplois(famille);
  else
    OuvrirImpressionPlannings(famille);
  return true;
}

void OuvrirImpressionPlannings(int32_t tagDialogue) {
  BoucleDialogue([tagDialogue] {
    return OuvrirImprimerPlannings(platform::FenetrePrincipale(), tagDialogue, ContexteDialogueAncienCourant());
  });
}

void OuvrirImpressionEmplois(int32_t tagDialogue) {
  BoucleDialogue([tagDialogue] {
    return OuvrirParamImpORZPlanning(platform::FenetrePrincipale(), tagDialogue, ContexteDialogueAncienCourant());
  });
}

void ExecuterImpressionPlanning(int32_t tag) {
  if (tag != 0 || !UnPlanningAffiche()) return;
  // Puts the kind back on every way out, exceptions included, so the dialog shown again after a
  // preview starts from the same kind.
  struct Retour {
    uint8_t genre;
    ~Retour() { GenreRessourceImpression = genre; }
  } retour{GenreRessourceImpression};
  DefinirGenreImpressionEmploi();
  DefinirGenreImpressionPlanning();
  if (PlanningSemaineDuGenre())
    ImprimerEmploisDuTemps(0);
  else
    ImprimerPlannings();
}

// Shows the dialog once, without the loop: a preview does not bring it back. The kind and the
// settings indexes are used as they stand.
void ImprimerPlanningsDuMenu(int32_t tag) {
  if (OuvrirImprimerPlannings(platform::FenetrePrincipale(), tag, ContexteDialogueAncienCourant()) != 1) return;
  ImprimerApresDialogue([] { ImprimerPlannings(); });
}

void ImprimerPlannings() {
  // Plannings always print the whole range: the timetable's useful-range setting is kept aside.
  const TypeParametresImpressionGrilles grilles = ParametresGrilles();
  // Kept so that the guard restores the same column even if the current index changes during the
  // print.
  const int32_t colonne = IndiceParametresImpression;
  // The guard takes the old useful range and weeks before the lines below overwrite them. The two
  // long-label flags are not restored but always end up false.
  struct Fin {
    TypeParametresImpressionGrilles grilles;
    int32_t colonne;
    bool plage;
    TypeDomaineHebdomadaire semaines;
    ~Fin() {
      grilles.PlageUtile.Ecrire(colonne, plage);
      SemainesConsiderees = semaines;
      LibelleLongDiplome = false;
      LibelleLongMatiere = false;
    }
  } fin{grilles, colonne, grilles.PlageUtile[colonne], SemainesConsiderees};
  grilles.PlageUtile.Ecrire(colonne, false);
  SemainesConsiderees = SemainesImpression;
  const std::string texte = controls::TexteCle(OrzCanvasDestination().SurImprimante() ? "SupConstImpression_en_cours_...7"
                                                                                     : "SupConstVeuillez_patienter_...7");
  AttendreImpression(
      texte,
      [] {
        SauverPositionRessources();
        SauverPointeurCours();
        SauverPointeurRelations();
        // Declared after the three saves and undoing them in reverse order, also when the print
        // throws.
        struct Positions {
          ~Positions() {
            RestaurerPointeurRelations();
            RestaurerPointeurCours();
            RestaurerPositionRessources();
          }
        } positions;
        FamilleImpression = 3;
        SemainesImprimees = SemainesImpression;
        // The setting is passed negated: chained days give false.
        ImprimerPlanning(!ParametresPlannings().JoursEnchaines[GenreImpressionPlanning]);
      },
      false, true);
}

std::string TexteNombreRessources(int32_t nombre, bool ignorerParties) {
  // Zero counts as singular, so 0 and 1 take the same wording and 2 is the first plural.
  const bool singulier = nombre <= 1;
  const std::string n = "(" + std::to_string(nombre) + " ";
  const auto cle = [](const char* c) { return controls::TexteCle(c); };
  const shell::TypeGenreDonnees genre = GenreDonnees();
  const uint8_t g = GenreRessourceImpression;
  std::string nom;
  LibelleGenre(g, true, nom);
  // The size test protects the index, and a kind beyond the list flags simply has no parts.
  const bool parties = g < shell::ZoneDonnees.DrapeauxListes.size() && shell::ZoneDonnees.DrapeauxListes[g];
  const std::string ouParties = nom + " " + cle(singulier ? "EcrCfImpOuPartie" : "EcrCfImpOuParties");
  if (UnPlanningAffiche()) {
    if (genre == shell::kGenreAucun) return n + cle(singulier ? "EcrCfImpRessource" : "EcrCfImpRessources");
    // ignorerParties has no effect while a planning is shown; it only matters in the switch below.
    // Rooms never get the "or parts" wording in either place.
    return n + (parties && genre != shell::kGenreSalles ? ouParties : nom + ")");
  }
  if (shell::CrochetsZone.ServicesAffiches()) return n + cle(singulier ? "SupConstService" : "EcrCfImpServices");
  switch (genre) {
    case shell::kGenreMatieres: return n + cle(singulier ? "EcrCfImpMatiere" : "EcrCfImpMatieres");
    case shell::kGenreEnseignants:
    case shell::kGenreDiplomes:
    case shell::kGenreSalles:
      return n + (parties && !ignorerParties && genre != shell::kGenreSalles ? ouParties : nom + ")");
    case shell::kGenreEleves: return n + cle(singulier ? "SupConstEtudiant" : "SupPrLSpEleves") + ")";
    case shell::kGenreRegroupements: return n + nom + ")";
    case shell::kGenreCours: return n + cle("EcrCfImpCours");
    default: return std::string();
  }
}

}  // namespace velcor::rapports::ancien
