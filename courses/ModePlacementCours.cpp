/*
 * Reads and changes the status and mobility of the current course and rewrites the week sets that
 * depend on them. A command tests the course and the modes it may take, then sends a small payload
 * when EstHorsModeExclusif() answers 1, or applies the change here and marks the base as modified.
 * The selection commands run the single-course ones over a copy of the selection. Everything goes
 * through the table's one current record, so code that walks the fractions copies the whole
 * course's values first and returns to it afterwards.
 */
#include "courses/ModePlacementCours.h"

#include <vector>

#include "courses/CommandesCours.h"
#include "courses/Compactage.h"
#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/KvStream.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/tables/CommandesSelection.h"
#include "foundation/Xi.h"

ModePlacementHooks ModePlacement;

namespace {

using DomaineMode = TypeDomaineHebdomadaire;

bool ModeCoursPresent() { return TableCours != nullptr && XiNumeroCourant(TableCours) != 0; }

int NbSemainesMode(const DomaineMode& d) { return TMethodesDomaine::NombreSemaines(d); }

// Writes the buffer of the current course, so it must run before the table moves to another one. A
// failed write sends no notification.
bool ReecrireModeCours() {
  if (!XiModifier(TableCours)) return false;
  NotifierModificationTable(kOperationModification, NumeroTableCours(), TableCours->Identifiant);
  return true;
}

bool NonPlaceMode(uint8_t etat) { return etat == kEtatEchec || etat == kEtatAPlacer || etat == kEtatNonPlacable; }

// The hook, when set, replaces the default writes entirely; either way the course to reset must be
// current.
void MettreAPlacerMode() {
  if (ModePlacement.MettreAPlacer) {
    ModePlacement.MettreAPlacer();
    return;
  }
  TableCours->Etat = kEtatAPlacer;
  // A place equal to the number of places in the week is out of range and so stands for no place.
  TableCours->Place = NombrePlacesSemaine();
  ReecrireModeCours();
}

// The union of the placed weeks of the placed fractions (the course table ends on the whole course).
DomaineMode UnionFractionsPlaceesMode(uint32_t entier) {
  DomaineMode u;
  for (uint32_t f : FractionsDuCours(entier))
    if (XiAllerA(TableCours, f) && EtatPlace(TableCours->Etat)) u |= TableCours->SemainesPlacees;
  XiAllerA(TableCours, entier);
  return u;
}

// Whether two fractions of the whole course have overlapping placed weeks.
bool FractionsSeChevauchentMode(uint32_t entier) {
  // Each fraction is compared with the union of those before it: with weeks {1,2}, {3} and {2},
  // the third meets {1,2,3} and gives true. The fractions' states are not looked at.
  DomaineMode vus;
  bool chevauche = false;
  for (uint32_t f : FractionsDuCours(entier)) {
    if (!XiAllerA(TableCours, f)) continue;
    if (!(vus & TableCours->SemainesPlacees).EstVide()) chevauche = true;
    vus |= TableCours->SemainesPlacees;
  }
  XiAllerA(TableCours, entier);
  return chevauche;
}

int FractionsNonPlaceesMode(uint32_t entier) {
  int n = 0;
  for (uint32_t f : FractionsDuCours(entier))
    if (XiAllerA(TableCours, f) && NonPlaceMode(TableCours->Etat)) ++n;
  XiAllerA(TableCours, entier);
  return n;
}

// A selection command: sent with its fixed bytes, or applied here course by course.
template <typename F>
bool SelectionMode(uint32_t commande, const std::vector<uint8_t>& entete, EnsembleCardinaux& selection, F&& unCours) {
  if (TableCours == nullptr) return false;
  CommandeEnCours enCours(commande);
  if (EstHorsModeExclusif() == 1) return EnvoyerSelectionCours(commande, 0, entete, selection, false) >= 0;
  // The selection is emptied and refilled with the courses changed, so the loop needs its own
  // copy.
  EnsembleCardinaux copie;
  EnsembleCopier(selection, copie);
  EnsembleVider(selection);
  SauverPointeurCours();
  // An empty selection answers false, and so does one where a single course is missing or refused.
  bool tous = copie.Nombre > 0;
  // Under the counting wait window of the selection commands when there is more than one course.
  PatienterSurSelection(copie.Nombre, [&](int32_t i) {
    const bool change = XiAllerA(TableCours, copie.Valeurs[i]) && unCours();
    if (change) EnsembleAjouter(copie.Valeurs[i], selection);
    tous = tous && change;
    return false;
  });
  RestaurerPointeurCours();
  EnsembleLiberer(copie);
  return tous;
}

bool EnvoyerModeCours(uint32_t commande, std::vector<uint8_t> payload) {
  return EnvoyerCommandeServeur(commande, TableCours->Identifiant, static_cast<int32_t>(payload.size()), payload.data(),
                                false, nullptr, 0) != 0;
}

// ---- Local changes ----

void StatutPlaceLocal(uint8_t variable) {
  const uint32_t cours = XiNumeroCourant(TableCours);
  // Read before the status is overwritten, because the choice of compaction at the end depends on
  // the old value.
  const bool cumulPlace = TableCours->StatutPlace == 2 && EtatPlace(TableCours->Etat);
  TableCours->StatutPlace = variable ? 1 : 0;
  ReecrireModeCours();
  if (TableCours->Genre == kGenreCoursEntier) {
    // The walk below replaces the buffer with each fraction, so the whole course's values are
    // copied first.
    const uint8_t statut = TableCours->StatutPlace;
    const bool mobile = TableCours->Mobile != 0;
    const DomaineMode d = TableCours->DomaineSemaines;
    const DomaineMode u = UnionFractionsPlaceesMode(cours);
    for (uint32_t f : FractionsDuCours(cours)) {
      if (!XiAllerA(TableCours, f)) continue;
      TableCours->StatutPlace = statut;
      // A mobile fraction may use its own weeks and those no placed fraction holds. With d =
      // {1..6} and fractions placed on {1,2} and {3}, d - u is {4,5,6}: the first gets
      // {1,2,4,5,6}, the second {3,4,5,6}.
      TableCours->DomaineSemaines = mobile ? (TableCours->SemainesPlacees | (d - u)) : TableCours->SemainesPlacees;
      ReecrireModeCours();
      if (TableCours->Etat == kEtatEchec) MettreAPlacerMode();
    }
    XiAllerA(TableCours, cours);
    if (!mobile) {
      TableCours->SemainesPlacees = TableCours->DomaineSemaines;
      ReecrireModeCours();
    }
  }
  if (cumulPlace) {
    CompacterCoursCourant(false, false);
  } else if (TableCours->Genre == kGenreCoursSimple && TableCours->Etat == kEtatEchec) {
    MettreAPlacerMode();
  }
}

void MobiliteLocale(uint8_t mode) {
  const uint32_t cours = XiNumeroCourant(TableCours);
  // The old status and mobility are kept because the lines below overwrite both.
  const bool cumulatif = TableCours->StatutPlace == 2;
  const bool etaitMobile = TableCours->Mobile != 0;
  const bool mobile = mode != kModeFixe;
  // Runs before the new status is written; it rewrites the weeks, the fractions' included, and the
  // steps below start from its result.
  if (etaitMobile != mobile) BasculerSemainesMobilite(mobile);
  TableCours->Mobile = mobile ? 1 : 0;
  // Leaving the cumulative mode falls back to status 1; a status of 0 or 1 is kept for the other
  // two modes.
  if (mode == kModeCumulatif)
    TableCours->StatutPlace = 2;
  else if (TableCours->StatutPlace == 2)
    TableCours->StatutPlace = 1;
  ReecrireModeCours();
  if (TableCours->Genre == kGenreCoursEntier) {
    const uint8_t statut = TableCours->StatutPlace;
    const bool devientCumulatif = statut == 2;
    const DomaineMode d = TableCours->DomaineSemaines;
    // A course that stays mobile already carries the union in its placed weeks; otherwise it is
    // computed from the fractions.
    const DomaineMode u = (etaitMobile && mobile) ? TableCours->SemainesPlacees : UnionFractionsPlaceesMode(cours);
    for (uint32_t f : FractionsDuCours(cours)) {
      if (!XiAllerA(TableCours, f)) continue;
      TableCours->Mobile = mobile ? 1 : 0;
      TableCours->StatutPlace = statut;
      if (mobile) {
        if (NonPlaceMode(TableCours->Etat)) {
          // An unplaced fraction gets the whole domain in cumulative mode, else the weeks left
          // free: with d = {1..4} and u = {1,2}, that is {1..4} or {3,4}.
          TableCours->SemainesPlacees = kDomaineVide;
          TableCours->DomaineSemaines = devientCumulatif ? d : (TableCours->SemainesPlacees | (d - u));
        }
      } else {
        TableCours->DomaineSemaines = TableCours->SemainesPlacees;
      }
      ReecrireModeCours();
      if (TableCours->Etat == kEtatEchec) MettreAPlacerMode();
    }
    XiAllerA(TableCours, cours);
    if (mobile && !etaitMobile) {
      TableCours->SemainesPlacees = u;
      ReecrireModeCours();
    } else if (!mobile && TableCours->StatutPlace != 0) {
      TableCours->SemainesPlacees = TableCours->DomaineSemaines;
      ReecrireModeCours();
    }
  }
  // Tests the status from before the change, so a course that was cumulative is compacted whatever
  // its new mode.
  if (cumulatif) {
    CompacterCoursCourant(false, false);
  } else if (TableCours->Genre == kGenreCoursEntier) {
    RecalculerDifferencesFractions();
  } else if (TableCours->Genre == kGenreCoursSimple && TableCours->Etat == kEtatEchec) {
    MettreAPlacerMode();
  }
}

}  // namespace

// ---- Queries ------------------------------------------------------------------------------------------

uint8_t ModeMobiliteCoursCourant() {
  // The two fields add up to the mode: Mobile 1 with status 1 gives 1, Mobile 1 with status 2
  // gives 2.
  if (!ModeCoursPresent()) return 0;
  return static_cast<uint8_t>((TableCours->Mobile ? 1 : 0) + (TableCours->StatutPlace == 2 ? 1 : 0));
}

// Cumulative, status 2, counts as variable too.
uint8_t StatutPlaceVariable() { return ModeCoursPresent() && TableCours->StatutPlace != 0 ? 1 : 0; }

uint8_t ModesMobiliteAutorises() {
  if (!ModeCoursPresent()) return 0;
  const uint32_t cours = XiNumeroCourant(TableCours);
  // A copy, since counting or comparing the fractions below moves the table.
  const TypeCours c = *TableCours;
  const int domaine = NbSemainesMode(c.DomaineSemaines);
  uint8_t modes = 0;
  switch (c.StatutPlace) {
    case 0: modes = 0b011; break;
    case 1: modes = 0b111; break;
    case 2:
      // A cumulative course whose domain is too small or whose fractions share weeks gets no mode
      // at all, not even its present one.
      modes = domaine >= static_cast<int>(c.NombreSemaines) && !FractionsSeChevauchentMode(cours) ? 0b111 : 0;
      break;
    default: modes = 0;
  }
  // A mobile course may become fixed only if its domain holds exactly the weeks it needs. With
  // status 1, NombreSemaines 8 and a domain of 10 weeks, 0b111 becomes 0b110. A whole course not
  // placed must also be non-cumulative with at most one unplaced fraction, since each unplaced one
  // would receive the same remaining weeks.
  if (c.Mobile) {
    bool garderFixe = false;
    if (domaine == static_cast<int>(c.NombreSemaines)) {
      if (c.Genre != kGenreCoursEntier || EtatPlace(c.Etat))
        garderFixe = true;
      else
        garderFixe = c.StatutPlace != 2 && FractionsNonPlaceesMode(cours) < 2;
    }
    if (!garderFixe) modes &= static_cast<uint8_t>(~1u);
  }
  return modes;
}

bool TransitionModePlacementPermise(uint8_t variable, uint8_t mode) {
  if (!ModeCoursPresent()) return false;
  // Asking for the present pair is refused, as nothing would change.
  if ((StatutPlaceVariable() != 0) == (variable != 0) && ModeMobiliteCoursCourant() == mode) return false;
  if (mode == kModeCumulatif) return variable != 0;
  const TypeCours c = *TableCours;
  // A split course cannot go back to status 0.
  if (c.StatutPlace != 0 && variable == 0 && c.Genre != kGenreCoursSimple) return false;
  if (c.StatutPlace == 2)
    return NbSemainesMode(c.DomaineSemaines) >= static_cast<int>(c.NombreSemaines) &&
           (c.Genre == kGenreCoursSimple || !FractionsSeChevauchentMode(XiNumeroCourant(TableCours)));
  return true;
}

bool StatutPlaceModifiable() {
  if (!ModeCoursPresent()) return false;
  return TableCours->StatutPlace == 0 || (TableCours->Genre == kGenreCoursSimple &&
                                          NbSemainesMode(TableCours->DomaineSemaines) >=
                                              static_cast<int>(TableCours->NombreSemaines));
}

// ---- Commands -----------------------------------------------------------------------------------------

bool ModifierStatutPlaceCoursCourant(uint8_t variable) {
  if (!ModeCoursPresent() || TableCours->Genre == kGenreFraction) return false;
  variable = variable ? 1 : 0;
  if (StatutPlaceVariable() == variable) return false;
  // Leaving the cumulative status this way needs the fixed mode, bit 0, among those allowed.
  if (TableCours->StatutPlace == 2 && (ModesMobiliteAutorises() & 1) == 0) return false;
  CommandeEnCours enCours(CM_MODIFIER_STATUT_PLACE_COURS);
  if (EstHorsModeExclusif() == 1) return EnvoyerModeCours(CM_MODIFIER_STATUT_PLACE_COURS, {variable});
  StatutPlaceLocal(variable);
  MarquerBaseModifiee();
  return true;
}

bool ModifierMobiliteCoursCourant(uint8_t mode) {
  if (!ModeCoursPresent() || TableCours->Genre == kGenreFraction || mode > kModeCumulatif) return false;
  // The range test above keeps the shift within the three mode bits; mode 2 against 0b011 gives 0
  // and is refused.
  if (((ModesMobiliteAutorises() >> mode) & 1) == 0) return false;
  CommandeEnCours enCours(CM_MODIFIER_MOBILITE_COURS);
  if (EstHorsModeExclusif() == 1) return EnvoyerModeCours(CM_MODIFIER_MOBILITE_COURS, {mode});
  MobiliteLocale(mode);
  MarquerBaseModifiee();
  return true;
}

bool ModifierModePlacementCoursCourant(uint8_t variable, uint8_t mode) {
  if (!ModeCoursPresent() || TableCours->Genre == kGenreFraction || mode > kModeCumulatif) return false;
  variable = variable ? 1 : 0;
  if (!EnvironnementCours.DroitModifierCours()) return false;
  if (!TransitionModePlacementPermise(variable, mode)) return false;
  CommandeEnCours enCours(CM_MODIFIER_MODE_PLACEMENT_COURS);
  if (EstHorsModeExclusif() == 1) return EnvoyerModeCours(CM_MODIFIER_MODE_PLACEMENT_COURS, {variable, mode});
  // Each half is skipped when already as asked, because the status command answers false for an
  // unchanged status.
  auto mobilite = [&] { return ModeMobiliteCoursCourant() == mode || ModifierMobiliteCoursCourant(mode); };
  auto statut = [&] { return StatutPlaceVariable() == variable || ModifierStatutPlaceCoursCourant(variable); };
  // The order matters. From status 2, the mobility step comes first and can bring the status down
  // to 1. From status 0, the status must rise first: the modes allowed are then 0b011, so mode 2
  // would be refused until status 1 opens 0b111.
  if (TableCours->StatutPlace == 2) {
    const bool a = mobilite();
    // The second step is called before `a` is tested, so it runs even when the first failed.
    return statut() && a;
  }
  const bool a = statut();
  return mobilite() && a;
}

bool ModifierStatutPlaceCours(EnsembleCardinaux& cours, uint8_t variable) {
  variable = variable ? 1 : 0;
  return SelectionMode(CM_MODIFIER_STATUT_PLACE_SELECTION, {variable}, cours,
                       [&] { return ModifierStatutPlaceCoursCourant(variable); });
}

bool ModifierMobiliteCours(EnsembleCardinaux& cours, uint8_t mode) {
  return SelectionMode(CM_MODIFIER_MOBILITE_SELECTION, {mode}, cours, [&] { return ModifierMobiliteCoursCourant(mode); });
}

bool ModifierModePlacementCours(EnsembleCardinaux& cours, uint8_t variable, uint8_t mode) {
  variable = variable ? 1 : 0;
  return SelectionMode(CM_MODIFIER_MODE_PLACEMENT_SELECTION, {variable, mode}, cours,
                       [&] { return ModifierModePlacementCoursCourant(variable, mode); });
}

void BasculerSemainesMobilite(bool mobile) {
  if (!ModeCoursPresent() || TableCours->Genre == kGenreFraction) return;
  const uint32_t cours = XiNumeroCourant(TableCours);
  if (TableCours->Genre == kGenreCoursSimple) {
    if (mobile) {
      if (!EtatPlace(TableCours->Etat)) TableCours->SemainesPlacees = kDomaineVide;
    } else if (EtatPlace(TableCours->Etat)) {
      // Once fixed, a placed course keeps as its domain just the weeks it occupies.
      TableCours->DomaineSemaines = TableCours->SemainesPlacees;
    } else {
      DomaineMode premieres;
      TMethodesDomaine::PremieresSemaines(TableCours->DomaineSemaines, static_cast<int>(TableCours->NombreSemaines),
                                          premieres);
      TableCours->DomaineSemaines = premieres;
      TableCours->SemainesPlacees = premieres;
    }
    TableCours->Mobile = mobile ? 1 : 0;
    ReecrireModeCours();
    return;
  }
  // Kept before the domain is overwritten, because the unplaced fractions share out what is left
  // of it.
  const DomaineMode ancienDomaine = TableCours->DomaineSemaines;
  const DomaineMode u = UnionFractionsPlaceesMode(cours);
  if (mobile) {
    TableCours->SemainesPlacees = u;
  } else {
    DomaineMode reste;
    // Weeks still to find once the placed fractions are counted: 6 needed and 4 placed leave 2. At
    // zero or below, `reste` stays empty.
    const int manque = static_cast<int>(TableCours->NombreSemaines) - NbSemainesMode(u);
    if (manque > 0) TMethodesDomaine::PremieresSemaines(ancienDomaine - u, manque, reste);
    TableCours->DomaineSemaines = u | reste;
    TableCours->SemainesPlacees = u | reste;
  }
  TableCours->Mobile = mobile ? 1 : 0;
  ReecrireModeCours();
  for (uint32_t f : FractionsDuCours(cours)) {
    if (!XiAllerA(TableCours, f)) continue;
    if (NonPlaceMode(TableCours->Etat)) {
      if (mobile) {
        TableCours->SemainesPlacees = kDomaineVide;
        TableCours->DomaineSemaines = ancienDomaine - u;
      } else {
        // Takes all the old weeks that no placed fraction holds. These match `reste` when the old
        // domain had exactly NombreSemaines weeks and contained u.
        TableCours->SemainesPlacees = ancienDomaine - u;
        TableCours->DomaineSemaines = TableCours->SemainesPlacees;
      }
    }
    TableCours->Mobile = mobile ? 1 : 0;
    ReecrireModeCours();
  }
  XiAllerA(TableCours, cours);
}
