/*
 * Decides whether the current course can go to a place of the grid and on which weeks, and words
 * the question or refusal that follows. VerifierPlacement computes the place values, then reads
 * the shared Diagnostics and narrows the weeks class by class: occupation, holidays, tolerated
 * reasons. QualifierSemaines reads the same Diagnostics, so it must be called while they still
 * describe the course in question. The two text functions work from their arguments and the
 * translations, and show nothing themselves.
 */
#include "grid/ManipulationCours.h"

#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/PeriodeTravail.h"
#include "data/base/ParametresBase.h"
#include "data/tables/JoursFeries.h"
#include "data/base/GlobalesBase.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"
#include "placement/Diagnostics.h"
#include "placement/PoidsPlacement.h"
#include "placement/ScoreCours.h"
#include "placement/ValPlaces.h"

namespace {

// True when a has no week outside b. An empty a is inside any b, which callers have to rule out
// where it matters.
bool DansManipulation(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) { return (a - b).EstVide(); }

// Without diagnostics, or for a place outside them, no week counts as hindered: the empty set
// comes back.
TypeDomaineHebdomadaire SemainesMotifsManipulation(int32_t place, int32_t masque, const TypeDomaineHebdomadaire& s) {
  if (Diagnostics == nullptr || place < 0 || place >= Diagnostics->NombrePlaces()) return kDomaineVide;
  return Diagnostics->SemainesMotifs(place, masque, s);
}

}  // namespace

uint8_t TManipulationCours::VerifierPlacement(const TypeDomaineHebdomadaire& semainesG, TPlaceDuree& r,
                                              bool& deplacement) {
  deplacement = false;
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return kPlacementHorsFiltre;
  const uint32_t cours = XiNumeroCourant(TableCours);
  const TypeDomaineHebdomadaire f = SemainesConsiderees;
  const bool feries = OptionsPlacementCalcul.JoursFeriesAutorises;
  CalculerValeursPlacesCours(f, true, true, false, feries);
  // The computation above may move the table's cursor, so the course is selected again by its
  // number before it is copied.
  XiAllerA(TableCours, cours);
  const TypeCours c = *TableCours;
  const bool mobile = c.Mobile != 0;
  TypeDomaineHebdomadaire w;
  if (mobile) {
    w = ValeursPlaces != nullptr && r.Place >= 0 && r.Place < ValeursPlaces->NombrePlaces()
            ? ValeursPlaces->SemainesRetenues(r.Place)
            : kDomaineVide;
    // With no week retained at the place, the course's whole domain is taken, so that the reasons
    // for the hindrance can still be looked up below.
    if (w.EstVide()) w = c.DomaineSemaines;
  } else {
    w = c.SemainesPlacees;
  }
  w &= f;
  r.Semaines = w;
  const bool place = EtatPlace(c.Etat);
  // Outside the weeks worked on: tested against the work filter itself, so that a course whose weeks
  // are all locked is told so (outcome 4) rather than put outside the filter.
  const TypeDomaineHebdomadaire travail = SemainesPeriode;
  if ((!place && (c.DomaineSemaines & travail).EstVide()) || (place && (c.SemainesPlacees & travail).EstVide()))
    return kPlacementHorsFiltre;
  const TypeDomaineHebdomadaire verrouillees = SemainesVerrouilleesBase();
  // The filter test above has already dismissed empty week sets, which would otherwise pass here
  // as wholly locked.
  if ((place && DansManipulation(c.SemainesPlacees, verrouillees)) ||
      (!place && DansManipulation(c.DomaineSemaines, verrouillees)))
    return kPlacementSemainesVerrouillees;

  bool entrave = false;
  const TypeDomaineHebdomadaire o = SemainesMotifsManipulation(r.Place, kMasqueMotifsOccupation, kDomaineComplet);
  // A class hinders only when it covers all the remaining weeks; when it covers some, they are
  // taken out and the rest go on to the next class. With weeks 1 to 6 and occupation on 1 and 2,
  // weeks 3 to 6 go on to the holiday test.
  if (DansManipulation(w, o)) {
    const int32_t motifs = Diagnostics != nullptr && r.Place >= 0 && r.Place < Diagnostics->NombrePlaces()
                               ? Diagnostics->MotifsRessources(r.Place, w)
                               : 0;
    deplacement = (motifs & (1 << MD_Occupation)) != 0;
    if ((motifs & 0x1C) != 0) return kPlacementCoursVerrouilles;
    if ((motifs & (1 << MD_GroupeSallesComplet)) != 0) return kPlacementSallesInsuffisantes;
    entrave = true;
  } else {
    w -= o;
    const TypeDomaineHebdomadaire h = SemainesMotifsManipulation(r.Place, kMasqueMotifFerie, kDomaineComplet);
    if (!feries && DansManipulation(w, h)) {
      entrave = true;
    } else {
      if (!feries) w -= h;
      const TypeDomaineHebdomadaire t = SemainesMotifsManipulation(r.Place, kMasqueMotifsToleres, kDomaineComplet);
      if (DansManipulation(w, t)) {
        entrave = true;
      } else {
        w -= t;
      }
    }
  }
  if (entrave && mobile) {
    // A hindered set is kept whole, then cut to the weeks the course still needs. Its weeks placed
    // in locked weeks or outside semainesG count as done: 10 weeks wanted, 4 of them so fixed and
    // 8 in w give k = min(6, 8) = 6, and the first 6 weeks of w stay. A negative remainder becomes
    // 0.
    const TypeDomaineHebdomadaire l = verrouillees | (kDomaineComplet - semainesG);
    const int64_t restantes = static_cast<int64_t>(c.NombreSemaines) -
                              static_cast<int64_t>(TMethodesDomaine::NombreSemaines(c.SemainesPlacees & l));
    const int64_t k = std::min<int64_t>(restantes, TMethodesDomaine::NombreSemaines(w));
    TypeDomaineHebdomadaire premieres;
    TMethodesDomaine::PremieresSemaines(w, static_cast<int>(std::max<int64_t>(k, 0)), premieres);
    w = premieres;
  }
  r.Semaines = w;
  // A course left with no week to place cannot go there: confirming would place it nowhere.
  if (w.EstVide()) return kPlacementHorsFiltre;
  return kPlacementPossible;
}

// Tests the classes in a fixed order, each having to cover every week on its own. Weeks 3 and 4,
// with 3 occupied and 4 a holiday, fit no class, so forcer stays false and the answer is
// PossibleOuFerie or Possible, depending on the holiday option.
TQualificatifSemaines QualifierSemaines(int32_t place, const TypeDomaineHebdomadaire& semaines, bool& forcer) {
  const TypeDomaineHebdomadaire occupation = SemainesMotifsManipulation(place, kMasqueMotifsOccupation, semaines);
  const TypeDomaineHebdomadaire feries = SemainesMotifsManipulation(place, kMasqueMotifFerie, semaines);
  const TypeDomaineHebdomadaire toleres = SemainesMotifsManipulation(place, kMasqueMotifsToleres, semaines);
  forcer = false;
  // Has to come before the inclusion tests, since an empty set would pass the first one and be
  // answered Bloquant.
  if (semaines.EstVide()) return TQualificatifSemaines::Possible;
  if (DansManipulation(semaines, occupation)) {
    forcer = true;
    return TQualificatifSemaines::Bloquant;
  }
  if (DansManipulation(semaines, feries)) {
    forcer = true;
    return TQualificatifSemaines::Ferie;
  }
  if (DansManipulation(semaines, toleres)) {
    forcer = true;
    return TQualificatifSemaines::Tolere;
  }
  if (OptionsPlacementCalcul.JoursFeriesAutorises && !feries.EstVide()) return TQualificatifSemaines::PossibleOuFerie;
  return TQualificatifSemaines::Possible;
}

std::string TexteConfirmationPlacement(TGenreActionPlacement action, bool verrouille, bool deplacement,
                                       bool fractionnement, bool moinsDeSemaines, int32_t nombreSemaines,
                                       TQualificatifSemaines qualificatif) {
  const char* verbe = action == TGenreActionPlacement::Deplacement ? "SupGrillDeplacement" : "SupGrillPlacement";
  const char* objet = action == TGenreActionPlacement::PremierPlacement ? "SupGrillCreationCoursEtPlacement"
                      : action == TGenreActionPlacement::Placement       ? "SupGrillCePlacement"
                                                                         : "SupGrillCeDeplacement";
  std::string texte;
  auto ajouter = [&](const std::string& morceau) {
    if (!texte.empty() && texte.back() != '\n') texte += ' ';
    texte += morceau;
  };
  // One warning at most: a locked course hides the other two, and a displacement hides a split.
  if (verrouille) {
    ajouter(Traduire("SupConstAttention,_ce_cours_est_verrouill\xE9_!9"));
    texte += "\r\n";
  } else if (deplacement || fractionnement) {
    ajouter(Traduire("SupGrillAttention"));
    ajouter(Traduire(verbe));
    ajouter(Traduire(deplacement ? "SupGrillProvoquerDepositionnement" : "SupGrillProvoquerFractionnement"));
    texte += "\r\n\r\n";
  }
  ajouter(Traduire("SupGrillConfirmer"));
  ajouter(Traduire(objet));
  if (moinsDeSemaines) {
    ajouter(Traduire("SupGrillSurLes"));
    ajouter(std::to_string(nombreSemaines));
    ajouter(Traduire("SupConstSemaines"));
    switch (qualificatif) {
      case TQualificatifSemaines::Bloquant: ajouter(Traduire("SupGrillSurBloquant")); break;
      case TQualificatifSemaines::Ferie: ajouter(Traduire("SupGrillSurFerie")); break;
      case TQualificatifSemaines::Tolere: ajouter(Traduire("SupGrillSurTolere")); break;
      case TQualificatifSemaines::PossibleOuFerie: ajouter(Traduire("SupGrillSurPossibleOuFerie")); break;
      case TQualificatifSemaines::Possible: ajouter(Traduire("SupGrillSurPossible")); break;
    }
  }
  texte += " ?";
  return texte;
}

// The texts are emptied first, so an outcome without a case, kPlacementPossible included, gives
// back empty strings and kind 3.
void MessageRefusPlacement(uint8_t resultat, std::string& texte, std::string& titre, int& genreMessage) {
  texte.clear();
  titre.clear();
  genreMessage = 3;
  switch (resultat) {
    case kPlacementCoursVerrouilles:
      texte = Traduire("SupGrillPresenceCoursVerrOuProtege");
      break;
    case kPlacementSallesInsuffisantes:
      texte = Traduire("SupGrillPasAssezSallesLibresPourGroupe") + "\r\n" + Traduire("SupGrillACettePlaceHorairePourPlacerCours");
      titre = Traduire("SupConstPlacementImpossible");
      break;
    case kPlacementHorsFiltre:
      texte = Traduire("SupGrillPeriodeCoursNonCompriseDansFiltreTravail");
      titre = Traduire("SupConstPlacementImpossible");
      genreMessage = 0;
      break;
    case kPlacementSemainesVerrouillees:
      texte = Traduire("SupGrillPeriodeCoursVerrouilleNonModifiable");
      genreMessage = 0;
      break;
    default:
      break;
  }
}

// InitialiserGrillesAffichees puts both back to these defaults, so a value changed since does not
// outlive a restart of the grid modules.
uint8_t EtatCoursPlacesMain = kEtatCoursPlacesMainDefaut;
uint8_t EtatsCoursProteges = kEtatsCoursProtegesDefaut;
