/*
 * Checks the current course record against a set of criteria and applies that check to the whole
 * course table to change the extraction. Kind and placement properties are judged on the course
 * itself. The remaining criteria are judged on the course or, for a whole course, on its fractions
 * one after the other until one passes. The record under test is passed implicitly as the current
 * position of the course table, so code that moves this position saves it first and puts it back
 * before returning.
 */
#include "courses/CriteresCours.h"

#include <algorithm>

#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/RelationsCours.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"

// Unset, no course counts as accessible, so the criterion keeps none rather than all.
TCrochet<bool(const std::string& utilisateur)> CoursAccessiblePour{"CoursAccessiblePour", "courses/AccesLimitesCours", false};

namespace {

// An empty list contains nothing, so callers test for an empty criterion themselves before asking.
bool ContientCritere(const std::vector<uint32_t>& v, uint32_t x) { return std::find(v.begin(), v.end(), x) != v.end(); }

bool RencontreCriteres(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) { return !(a & b).EstVide(); }

// A link's weeks count when no weeks are chosen or when they meet the chosen ones.
bool SemainesLienRetenues(const TCriteresCours& k, const TypeDomaineHebdomadaire& semaines) {
  return k.Semaines.EstVide() || RencontreCriteres(semaines, k.Semaines);
}

// The two locked states share one bit, and a state not listed here is refused even when every bit
// is set. With placed and not placed ticked, Etats is 2 + 4 = 6; a failed course tests 6 & 16 = 0
// and is refused.
bool EtatPermis(const TCriteresCours& k, uint8_t etat) {
  switch (etat) {
    case kEtatVerrouille:
    case kEtatVerrouilleSouple: return (k.Etats & kCritereVerrouilles) != 0;
    case kEtatPlace: return (k.Etats & kCriterePlaces) != 0;
    case kEtatAPlacer: return (k.Etats & kCritereNonPlaces) != 0;
    case kEtatNonPlacable: return (k.Etats & kCritereNonPlacables) != 0;
    case kEtatEchec: return (k.Etats & kCritereEnEchec) != 0;
    default: return false;
  }
}

// StatutPlace 0 means a fixed place, and any other value a variable one. The parent box and the
// box of the matching sub-case must both be ticked.
bool ProprietesPlacementSatisfaites(const TCriteresCours& k, const TypeCours& c) {
  if (k.ToutesProprietes) return true;
  if (c.Etat == kEtatNonPlacable) return false;
  if (c.StatutPlace == 0) return k.PlaceFixe && (c.Mobile == 0 ? k.FixeNonMobiles : k.FixeMobiles);
  if (!k.PlaceVariable) return false;
  // The sum picks the box: a mobile course with StatutPlace 1 gives 1 and needs VariableMobiles,
  // while a mobile one with StatutPlace 2 gives 2 and needs VariableCumulables.
  switch ((c.Mobile != 0 ? 1 : 0) + (c.StatutPlace == 2 ? 1 : 0)) {
    case 0: return k.VariableNiMobilesNiCumulables;
    case 1: return k.VariableMobiles;
    default: return k.VariableCumulables;
  }
}

bool CellulesSatisfaites(const TCriteresCours& k, const TypeCours& c) {
  if (k.Cellules.empty()) return true;
  // Once cells are chosen, a course without a place cannot meet them, whatever the mode.
  if (c.Genre == kGenreCoursEntier || !EtatPlace(c.Etat)) return false;
  // A duration of 0 is taken as 1, so the starting place is still tested. Without this the loop
  // would not run and toutes would stay true.
  const uint32_t duree = std::max<uint32_t>(c.Duree, 1);
  bool une = false, toutes = true;
  // A course at place 10 with duration 3 covers 10, 11 and 12. Against the cells 12 and 13, une
  // becomes true and toutes false: it passes when overlapping is enough and fails when it must lie
  // entirely inside.
  for (uint32_t p = c.Place; p < c.Place + duree; ++p) {
    const bool dedans = ContientCritere(k.Cellules, p);
    une = une || dedans;
    toutes = toutes && dedans;
  }
  return k.ModeCellules == kCellulesEntierement ? toutes : une;
}

// What the links of the current course tell: the teachers and classes present over the chosen
// weeks, the sites of its rooms and the chosen resources it is linked to.
struct LiensCriteres {
  int32_t Enseignants = 0;
  int32_t Classes = 0;
  std::vector<uint32_t> Salles;
  std::vector<uint32_t> RessourcesTrouvees;
};

LiensCriteres LireLiensCriteres(const TCriteresCours& k) {
  LiensCriteres l;
  const uint32_t cours = XiNumeroCourant(TableCours);
  XiSauverPosition(TableRelationsCours);
  // The search key is written into the table's own record, with kind and resource at their lowest
  // values so that the search lands at the start of this course's links.
  TableRelationsCours->Cours = cours;
  TableRelationsCours->Genre = 0;
  TableRelationsCours->Ressource = 0;
  const int32_t rang = XiChercher(TableRelationsCours, kIndexRelationCoursGenre);
  // An exact match is not expected, so the rank is checked against the table's bounds before
  // moving there. The walk ends at the first link of another course.
  for (bool b = rang >= 1 && rang <= XiNombre(TableRelationsCours) &&
                XiPositionner(TableRelationsCours, kIndexRelationCoursGenre, rang);
       b && TableRelationsCours->Cours == cours; b = XiSuivant(TableRelationsCours, kIndexRelationCoursGenre)) {
    const TypeRelationCours& r = *TableRelationsCours;
    // This filter comes before the counting, so a teacher linked only outside the chosen weeks
    // counts neither towards the minimum nor as a resource found.
    if (!SemainesLienRetenues(k, r.Semaines)) continue;
    if (r.Genre == kGenreEnseignant) ++l.Enseignants;
    if (r.Genre == kGenreClasse || r.Genre == kGenreTD || r.Genre == kGenreOption) ++l.Classes;
    if (r.Genre == kGenreSalle) l.Salles.push_back(r.Ressource);
    // Each chosen resource is kept once, even when several links name it.
    if (ContientCritere(k.Ressources, r.Ressource) && !ContientCritere(l.RessourcesTrouvees, r.Ressource))
      l.RessourcesTrouvees.push_back(r.Ressource);
  }
  XiRestaurerPosition(TableRelationsCours);
  return l;
}

// A course with a site needs it ticked; a course without one needs one of its rooms' sites ticked,
// or, when its rooms have no site at all, the choice of the courses without a site (site 0).
bool SitesSatisfaits(const TCriteresCours& k, const TypeCours& c, const std::vector<uint32_t>& salles) {
  if (k.Sites.Nombre() == 0 && !k.Sites.Drapeau()) return true;
  if (c.Site != 0) return k.Sites.Contient(c.Site);
  if (TableRessources == nullptr) return k.Sites.Contient(0);
  bool trouve = false, avecSite = false;
  SauverPositionRessourceCourante();
  for (uint32_t s : salles) {
    // A room that cannot be reached, or that has site 0, leaves avecSite unchanged. With rooms on
    // sites 0 and 3 and only site 0 ticked, site 3 sets avecSite and the course is refused.
    if (!AllerARessource(s) || TableRessources->Salle.Site == 0) continue;
    avecSite = true;
    if (k.Sites.Contient(TableRessources->Salle.Site)) {
      trouve = true;
      break;
    }
  }
  RestaurerPositionRessourceCourante();
  return trouve || (!avecSite && k.Sites.Contient(0));
}

// Criteria 4 to 8, on the current course (a fraction, a simple course or a whole course's fraction).
bool ResteSatisfait(const TCriteresCours& k) {
  const TypeCours& c = *TableCours;
  if (!k.Semaines.EstVide()) {
    // Each week test is skipped when the course's own set is empty, so a course without placed
    // weeks is judged on its allowed weeks alone.
    if (!c.SemainesPlacees.EstVide() && !RencontreCriteres(c.SemainesPlacees, k.Semaines)) return false;
    if (!c.DomaineSemaines.EstVide() && !RencontreCriteres(c.DomaineSemaines, k.Semaines)) return false;
  }
  if (k.Duree != 0 && c.Duree != k.Duree) return false;
  if (!k.Matieres.empty() && !ContientCritere(k.Matieres, c.Matiere)) return false;
  if (!EtatPermis(k, c.Etat)) return false;
  if (!k.Typologies.empty() && !ContientCritere(k.Typologies, c.Typologie)) return false;
  if (!k.Regroupements.empty() && !ContientCritere(k.Regroupements, c.Regroupement)) return false;
  if (k.Ponderation != 0 && c.Ponderation != k.Ponderation) return false;
  if (!k.Proprietaire.empty() && LireTexteCourt(c.Proprietaire, 3) != k.Proprietaire) return false;
  if (!k.Utilisateur.empty() && !CoursAccessiblePour(k.Utilisateur)) return false;
  if (!CellulesSatisfaites(k, c)) return false;
  const bool sites = k.Sites.Nombre() > 0 || k.Sites.Drapeau();
  const bool liens = k.MinimumEnseignants > 0 || k.MinimumClasses > 0 || sites || !k.Ressources.empty();
  // The links are read only when a criterion needs them. If one does but the relation table is
  // absent, the answer is false, since the criterion cannot be checked.
  if (!liens || TableRelationsCours == nullptr)
    return k.MinimumEnseignants <= 0 && k.MinimumClasses <= 0 && !sites && k.Ressources.empty();
  const LiensCriteres l = LireLiensCriteres(k);
  if (l.Enseignants < k.MinimumEnseignants || l.Classes < k.MinimumClasses) return false;
  if (!SitesSatisfaits(k, c, l.Salles)) return false;
  if (!k.Ressources.empty()) {
    if (k.ToutesLesRessources) {
      for (uint32_t r : k.Ressources)
        if (!ContientCritere(l.RessourcesTrouvees, r)) return false;
    } else if (l.RessourcesTrouvees.empty()) {
      // The list found holds only chosen resources, so one entry is enough in the "at least one"
      // case.
      return false;
    }
  }
  return true;
}

}  // namespace

bool CoursSatisfaitCriteres(const TCriteresCours& k) {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return false;
  const TypeCours& c = *TableCours;
  if (c.Genre == kGenreCoursSimple && !k.NonFractionnes) return false;
  if (c.Genre == kGenreCoursEntier && !k.Fractionnes) return false;
  // A fraction skips this test, because placement properties are judged on its whole course.
  if (c.Genre != kGenreFraction && !ProprietesPlacementSatisfaites(k, c)) return false;
  if (c.Genre != kGenreCoursEntier) return ResteSatisfait(k);
  bool satisfait = false;
  SauverPointeurCours();
  // The list of fractions is built once, before the first move. A whole course without fractions
  // is refused, and the loop is left by break so that the position is restored.
  for (uint32_t f : FractionsDuCours(XiNumeroCourant(TableCours)))
    if (XiAllerA(TableCours, f) && ResteSatisfait(k)) {
      satisfait = true;
      break;
    }
  RestaurerPointeurCours();
  return satisfait;
}

void AppliquerCriteresCours(const TCriteresCours& k, uint8_t mode, bool limite) {
  if (TableCours == nullptr) return;
  if (Extraction.MontrerPatience) Extraction.MontrerPatience("SupConstExtraction_en_cours_...7");
  SauverPointeurCours();
  for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0)) {
    if (TableCours->Genre == kGenreFraction) continue;
    bool valeur = false;
    // ValeurSelonMode answers whether to change this course and puts the new value in valeur. The
    // test may visit fractions but comes back, so both the change and the next XiSuivant act on
    // the same course.
    if (ValeurSelonMode(mode, limite, TableCours->DansExtraction != 0, [&k] { return CoursSatisfaitCriteres(k); }, valeur))
      ModifierExtractionCoursCourant(valeur, false);
  }
  RestaurerPointeurCours();
  if (Extraction.CacherPatience) Extraction.CacherPatience();
  // The display is refreshed once, after the whole walk and with the course position already
  // restored.
  if (Extraction.RafraichirCours) Extraction.RafraichirCours();
}
