/*
 * Places, unplaces, deletes and duplicates courses, one at a time or for a selection. A command
 * works on the current record of `TableCours`. When `EstHorsModeExclusif()` is 1 it packs its
 * arguments and the weeks into a byte block for the server; otherwise it changes the tables
 * itself. Weeks come from `SemainesConsiderees` or from the caller. A whole course is handled
 * through its fractions, then compacted or recomputed from them. Helpers move the table's cursor,
 * so record numbers are saved first and `XiAllerA` goes back to them before the record is used
 * again.
 */
#include "placement/CommandesPlacement.h"

#include <cstring>

#include <algorithm>
#include <vector>

#include "courses/CommandesCours.h"
#include "courses/Compactage.h"
#include "courses/Cours.h"
#include "courses/FractionsCours.h"
#include "courses/MemosCours.h"
#include "courses/RelationsCours.h"
#include "courses/RequetesCours.h"
#include "data/base/KvStream.h"
#include "data/base/NetXi.h"
#include "data/base/ParametresBase.h"
#include "courses/EnvironnementCours.h"
#include "courses/PeriodeTravail.h"
#include "data/base/Commandes.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "placement/Contraintes.h"
#include "placement/Diagnostics.h"
#include "placement/PoidsPlacement.h"
#include "placement/PoserCours.h"
#include "placement/ScoreCours.h"
#include "placement/ValPlaces.h"

// Optional hook, consulted by the deletion of a selection; while null, no right is checked there.
bool (*DroitSupprimerCours)() = nullptr;
EnvironnementDuplicationHooks EnvironnementDuplication;

namespace {

bool CoursPresent() { return TableCours != nullptr && XiNumeroCourant(TableCours) != 0; }
bool DroitModifier() { return EnvironnementCours.DroitModifierCours(); }

// `etatsProteges` has one bit per state: with only the bit of `kEtatVerrouille` set, a locked
// course stays and a soft-locked one is unplaced. False means that nothing was changed, which
// includes a course already waiting to be placed.
bool DepositionnerLocal(uint8_t etatsProteges) {
  const TypeCours& c = *TableCours;
  if (c.Etat == kEtatAPlacer || c.Etat == kEtatNonPlacable) return false;
  if ((c.Etat == kEtatVerrouille || c.Etat == kEtatVerrouilleSouple) && ((etatsProteges >> c.Etat) & 1) != 0)
    return false;
  // A failed course may have no placed week at all and must still go back to `kEtatAPlacer`, hence
  // the exception to the week test.
  if ((c.SemainesPlacees & SemainesConsiderees).EstVide() && c.Etat != kEtatEchec) return false;
  MarquerSemainesRessourcesModifiees(false);
  // `PlacesParSemaine` is one past the last place of the week and stands for "no place"; the
  // duplication below gives its copies the same value.
  const bool fait = PoserCoursCourant(kEtatAPlacer, c.DansExtraction, Geometrie.PlacesParSemaine, SemainesConsiderees,
                                      OptionsPlacementCalcul.JoursFeriesAutorises, nullptr, false);
  if (fait) MarquerBaseModifiee();
  return fait;
}

}  // namespace

// Returns false without placing when a single requested week is refused. With `force`, the places
// are not tested against the refusals.
bool PlacerCoursCourant(int32_t place, uint8_t etatDonne, const TypeDomaineHebdomadaire& semaines, uint8_t option,
                        bool force, bool diagnostic) {
  if (!CoursPresent() || !DroitModifier()) return false;
  uint8_t etat = etatDonne;
  // Moving a locked course keeps its lock. A soft lock is kept only when a plain `kEtatPlace` is
  // asked for, so a request for `kEtatVerrouille` can still turn a soft lock into a full one.
  if (TableCours->Etat == kEtatVerrouille && EtatPlace(etat)) etat = kEtatVerrouille;
  if (TableCours->Etat == kEtatVerrouilleSouple && etat == kEtatPlace) etat = kEtatVerrouilleSouple;
  CommandeEnCours enCours(CM_PLACER_COURS);
  if (EstHorsModeExclusif() == 1) {
    // Layout: place in bytes 0 to 3, state in 4, requested weeks in 5 to 11, weeks considered in
    // 12 to 18, option in 19, force in 20, diagnostic in 21 (also set when forcing); the last two
    // stay zero. The order is a contract with the receiver of the command.
    uint8_t payload[24] = {};
    std::memcpy(payload, &place, 4);
    payload[4] = etat;
    std::memcpy(payload + 5, semaines.Octets, 7);
    std::memcpy(payload + 12, SemainesConsiderees.Octets, 7);
    payload[19] = option;
    payload[20] = force ? 1 : 0;
    payload[21] = (diagnostic || force) ? 1 : 0;
    int32_t ident = 0;
    if (EnvoyerCommandeServeur(CM_PLACER_COURS, TableCours->Identifiant, sizeof payload, payload, false, &ident, 4) == 0)
      return false;
    // The reply holds the identifier of the course to make current, so the caller's cursor is
    // right whatever record the server ended on.
    return PositionnerCours(ident);
  }
  // Noted before the place values are computed, since that computation can leave the cursor on
  // another record and the posing below acts on the current one.
  const uint32_t cours = XiNumeroCourant(TableCours);
  const bool feries = OptionsPlacementCalcul.JoursFeriesAutorises;
  CalculerValeursPlacesCours(SemainesConsiderees, EtatPlace(etat) && !force && diagnostic, true, false, feries);
  XiAllerA(TableCours, cours);
  if (EtatPlace(etat) && !force && ValeursPlaces != nullptr && place >= 0 && place < ValeursPlaces->NombrePlaces()) {
    TypeDomaineHebdomadaire refusees = ValeursPlaces->SemainesRefusees(place);
    // With diagnostics, the refused weeks are replaced by those refused for other reasons joined
    // with the tolerated ones: a week that is merely tolerated also blocks a placement that is not
    // forced.
    if (diagnostic && Diagnostics != nullptr)
      refusees = Diagnostics->SemainesAutresMotifs(place, kFiltreAucun) | Diagnostics->SemainesTolerees(place, kFiltreAucun);
    // One common week is enough to refuse: for weeks 3 to 10 with week 7 refused, nothing is
    // placed, not even on the other seven.
    if (!(refusees & semaines).EstVide()) return false;
  }
  if (!PoserCoursCourant(etat, TableCours->DansExtraction, place, semaines, feries, nullptr, false)) return false;
  MarquerBaseModifiee();
  MarquerSemainesRessourcesModifiees(false);
  return true;
}

bool DepositionnerCoursCourant(uint8_t portee, uint8_t etatsProteges) {
  if (!CoursPresent()) return false;
  CommandeEnCours enCours(CM_DEPOSITIONNER_COURS);
  if (EstHorsModeExclusif() == 1) {
    uint8_t payload[9] = {};
    payload[0] = portee;
    payload[1] = etatsProteges;
    std::memcpy(payload + 2, SemainesConsiderees.Octets, 7);
    int32_t ident = 0;
    if (EnvoyerCommandeServeur(CM_DEPOSITIONNER_COURS, TableCours->Identifiant, sizeof payload, payload, false, &ident,
                               4) == 0)
      return false;
    return PositionnerCours(ident);
  }
  const uint32_t cours = XiNumeroCourant(TableCours);
  // A simple course or a single fraction is unplaced directly; the rest of the method is for a
  // whole course, whose placement is carried by its fractions.
  if (TableCours->Genre != kGenreCoursEntier) return DepositionnerLocal(etatsProteges);
  bool tous = true;
  // Compaction can delete course records, so it is held back while the list of fractions is walked
  // and done once afterwards.
  SuspendreCompactage();
  const std::vector<uint32_t> fractions = FractionsDuCours(cours);
  // `tous` comes last in the condition so that a failure on one fraction does not stop the next
  // ones from being unplaced. A fraction that was already unplaced also makes the result false.
  for (uint32_t f : fractions) tous = XiAllerA(TableCours, f) && DepositionnerLocal(etatsProteges) && tous;
  ReprendreCompactage();
  if (XiAllerA(TableCours, cours)) CompacterCoursCourant(false, false);
  return tous && !fractions.empty();
}

namespace {

using DP = TypeDomaineHebdomadaire;

// Writes the changed record buffer back; the modification is announced only if the write
// succeeded.
void ReecrireCoursCourant() {
  if (XiModifier(TableCours))
    NotifierModificationTable(kOperationModification, NumeroTableCours(), TableCours->Identifiant);
}

// The mask has eight bits, so a state of 8 or more belongs to no set.
bool EtatDans(uint8_t etat, uint8_t etats) { return etat < 8 && ((etats >> etat) & 1) != 0; }

// Whether a locked or soft-locked course must stay.
bool Protege(uint8_t etat, uint8_t etatsSupprimables) {
  // The mask has the opposite sense to `etatsProteges`: here a set bit means that the locked state
  // may be deleted.
  return (etat == kEtatVerrouille || etat == kEtatVerrouilleSouple) && !EtatDans(etat, etatsSupprimables);
}

// The current whole course may go as a whole on the weeks considered.
bool CoursEntierSupprimable(uint8_t etats) {
  // Copied because the walk over the fractions replaces the current record, while the tests at the
  // end need the whole course's own weeks.
  const TypeCours entier = *TableCours;
  const uint32_t cours = XiNumeroCourant(TableCours);
  bool fractionsLibres = true;
  // When both lock states may be deleted, no fraction can be protected and the walk is spared.
  if (etats != ((1u << kEtatVerrouille) | (1u << kEtatVerrouilleSouple)))
    for (uint32_t f : FractionsDuCours(cours))
      if (XiAllerA(TableCours, f) && Protege(TableCours->Etat, etats)) fractionsLibres = false;
  XiAllerA(TableCours, cours);
  // The domain must lie entirely within the weeks considered: with a domain of weeks 1 to 20 and
  // weeks 1 to 10 considered, weeks 11 to 20 remain and the course is only trimmed. A placed week
  // inside the base's locked weeks also prevents whole deletion.
  return fractionsLibres && (entier.DomaineSemaines - SemainesConsiderees).EstVide() &&
         (entier.SemainesPlacees & ParametresDeLaBase().DomaineVerrouillage()).EstVide();
}

// Gathers record numbers only, so that the links are deleted after the walk and not while it is
// reading them.
uint8_t CollecterLien(void* p) {
  static_cast<std::vector<uint32_t>*>(p)->push_back(XiNumeroCourant(TableRelationsCours));
  return 0;
}

// Deletes the record of the current course with its links, its fraction links and its
// unavailabilities; a fraction's whole course is then recomputed from the fractions left and made
// current.
void EffacerCoursCourant(bool coursEntier) {
  const uint32_t cours = XiNumeroCourant(TableCours);
  // Must be read before the fraction links are deleted, since the link is what leads from the
  // fraction to its whole course.
  const uint32_t entier = TableCours->Genre == kGenreFraction ? CoursEntierDe(cours) : 0;
  std::vector<uint32_t> liens;
  ParcourirRelationsCoursCourant(CollecterLien, &liens, true);
  for (uint32_t l : liens)
    if (XiAllerA(TableRelationsCours, l)) SupprimerRelationCoursCourante();
  if (XiAllerA(TableCours, cours)) SupprimerFractionsDuCours();
  if (Compactage.SupprimerIndisponibilitesCours) Compactage.SupprimerIndisponibilitesCours(cours);
  SupprimerEnregistrementCours(cours);
  if (entier == 0 || !XiAllerA(TableCours, entier)) return;
  // Domains and placed weeks are united, wanted weeks are added: fractions left with domains 1 to
  // 10 and 11 to 20, wanting 5 and 8 weeks, give a whole course on weeks 1 to 20 wanting 13. With
  // no fraction left, the sets are empty and the count is 0.
  DP domaine{}, placees{};
  uint32_t voulues = 0;
  for (uint32_t f : FractionsDuCours(entier)) {
    if (!XiAllerA(TableCours, f)) continue;
    domaine |= TableCours->DomaineSemaines;
    placees |= TableCours->SemainesPlacees;
    voulues += TableCours->NombreSemaines;
  }
  XiAllerA(TableCours, entier);
  TableCours->DomaineSemaines = domaine;
  TableCours->SemainesPlacees = placees;
  TableCours->NombreSemaines = voulues;
  ReecrireCoursCourant();
  if (TableCours->Mobile == 0) RestreindrePresencesAuxSemainesDuCours();
  XiAllerA(TableCours, entier);
  // Skipped while a whole course is being deleted: its other fractions are still to be visited by
  // number, and compaction could remove or merge them.
  if (!coursEntier) CompacterCoursCourant(false, false);
}

// Deletes the current course outright or takes the weeks considered out of it, calling itself on
// the fractions of a whole course. The result adds up the fractions in which there was nothing to
// remove; 0 means none was counted so.
int32_t SupprimerLocal(bool coursEntier, uint8_t etats) {
  const TypeCours c = *TableCours;
  const uint32_t cours = XiNumeroCourant(TableCours);
  const DP& d = SemainesConsiderees;
  if (c.Genre != kGenreCoursEntier && Protege(c.Etat, etats)) return 0;
  bool entiere = coursEntier;
  if (!entiere) {
    if (c.Genre == kGenreCoursEntier) {
      entiere = CoursEntierSupprimable(etats);
    } else {
      // A mobile course not yet placed is judged by its domain, others by their placed weeks. A
      // course placed on weeks 5 to 8 with a domain of 5 to 20 goes entirely when weeks 1 to 10
      // are considered, as no placed week would remain.
      const bool parDomaine = c.Mobile != 0 && !EtatPlace(c.Etat);
      entiere = ((parDomaine ? c.DomaineSemaines : c.SemainesPlacees) - d).EstVide();
    }
  }
  int32_t resultat = 0;
  if (entiere) {
    if (c.Genre == kGenreCoursEntier) {
      for (uint32_t f : FractionsDuCours(cours))
        if (XiAllerA(TableCours, f)) resultat += SupprimerLocal(true, etats);
      if (!XiAllerA(TableCours, cours)) return resultat;
    } else if (EtatPlace(c.Etat)) {
      // The course is unplaced over its whole domain before its record goes, so that its place is
      // released by the usual path. Compaction is suspended because this record must still exist
      // for the deletion that follows.
      SuspendreCompactage();
      PoserCoursCourant(kEtatAPlacer, c.DansExtraction, Geometrie.PlacesParSemaine, c.DomaineSemaines,
                        OptionsPlacementCalcul.JoursFeriesAutorises, nullptr, false);
      ReprendreCompactage();
      if (!XiAllerA(TableCours, cours)) return resultat;
    }
    EffacerCoursCourant(coursEntier);
  } else {
    bool simple = c.Genre == kGenreCoursSimple;
    if (c.Genre == kGenreCoursEntier) {
      for (uint32_t f : FractionsDuCours(cours))
        if (XiAllerA(TableCours, f)) resultat += SupprimerLocal(false, etats);
      // Trimming the fractions can compact the whole course away or turn it into a simple course,
      // so it is looked up again and its kind reread from the table, not from the copy `c`.
      if (!XiAllerA(TableCours, cours)) return resultat;
      if (TableCours->Genre == kGenreCoursEntier && TableCours->Mobile != 0) {
        TableCours->DomaineSemaines -= d;
        ReecrireCoursCourant();
      }
      simple = TableCours->Genre == kGenreCoursSimple;
    }
    if (simple || c.Genre == kGenreFraction) {
      TypeCours& x = *TableCours;
      const bool fraction = x.Genre == kGenreFraction;
      const bool sansPlacees = (x.SemainesPlacees & d).EstVide();
      uint32_t voulues = x.NombreSemaines;
      // An unplaced mobile course cannot want more weeks than its domain keeps: wanting 10 weeks
      // on weeks 1 to 12, it drops to 4 once weeks 5 to 12 are removed. A `StatutPlace` of 2
      // exempts it from this cap.
      if (x.Mobile != 0 && !EtatPlace(x.Etat) && x.StatutPlace != 2)
        voulues = std::min<uint32_t>(voulues, static_cast<uint32_t>(TMethodesDomaine::NombreSemaines(x.DomaineSemaines - d)));
      // A fraction with no placed week here, and whose wanted count would stay the same or fall to
      // 0, is left as it is and counted in the result.
      if (fraction && sansPlacees && (voulues == x.NombreSemaines || voulues == 0)) {
        resultat = 1;
      } else {
        x.SemainesPlacees -= d;
        // A fraction keeps its domain; the weeks are taken out of the domain of its mobile whole
        // course above.
        if (x.Mobile != 0 && !fraction) x.DomaineSemaines -= d;
        x.NombreSemaines = voulues;
        ReecrireCoursCourant();
        if (x.Mobile == 0) RestreindrePresencesAuxSemainesDuCours();
      }
    }
    if (!simple && !coursEntier) {
      if (XiAllerA(TableCours, cours)) CompacterCoursCourant(false, false);
    }
  }
  MarquerBaseModifiee();
  if (resultat == 0 && TableCours != nullptr && XiNumeroCourant(TableCours) != 0) RecalculerDansPeriodeCours();
  return resultat;
}

// Week set of weeks 1 to 52 for the time of a call.
struct SemainesConsidereesPour {
  // Restoring in the destructor covers every return path of the caller. With `toutes` false, the
  // weeks considered are left untouched both ways.
  DP ancien;
  bool actif;
  explicit SemainesConsidereesPour(bool toutes) : ancien(SemainesConsiderees), actif(toutes) {
    if (actif) SemainesConsiderees = kDomaineComplet;
  }
  ~SemainesConsidereesPour() {
    if (actif) SemainesConsiderees = ancien;
  }
};

// Byte 0 tells whole deletion, byte 1 the deletable states, and the weeks considered follow from
// byte 2; the rest of the 16 bytes stays zero. Single and selection deletions share this layout.
std::vector<uint8_t> PayloadSuppression(bool coursEntier, uint8_t etats) {
  std::vector<uint8_t> p(16, 0);
  p[0] = coursEntier ? 1 : 0;
  p[1] = etats;
  std::memcpy(p.data() + 2, SemainesConsiderees.Octets, kTailleDomaine);
  return p;
}

}  // namespace

// Not a boolean: 0 is success, and a missing course or a failed sending gives 1.
int32_t SupprimerCoursCourant(bool coursEntier, uint8_t etatsSupprimables, bool toutesSemaines) {
  if (!CoursPresent()) return 1;
  // Must precede the building of the arguments, which read `SemainesConsiderees`: this is how a
  // deletion on all weeks reaches the server.
  SemainesConsidereesPour semaines(toutesSemaines);
  CommandeEnCours enCours(CM_SUPPRIMER_COURS);
  if (EstHorsModeExclusif() == 1) {
    const std::vector<uint8_t> p = PayloadSuppression(coursEntier, etatsSupprimables);
    return EnvoyerCommandeServeur(CM_SUPPRIMER_COURS, TableCours->Identifiant, static_cast<int32_t>(p.size()), p.data(),
                                  false, nullptr, 0) != 0
               ? 0
               : 1;
  }
  return SupprimerLocal(coursEntier, etatsSupprimables);
}

// Returns how many deletions were not done; a refused right or a failed sending returns the size
// of the selection.
int32_t SupprimerSelectionCours(EnsembleCardinaux& selection, bool coursEntier, uint8_t etatsSupprimables) {
  if (TableCours == nullptr) return selection.Nombre;
  if (DroitSupprimerCours != nullptr && !DroitSupprimerCours()) return selection.Nombre;
  CommandeEnCours enCours(CM_SUPPRIMER_SELECTION_COURS);
  if (EstHorsModeExclusif() == 1) {
    std::vector<uint8_t> p;
    // The temporary vector lives until the end of this full expression, so its `data()` stays
    // valid for the call; storing that pointer for later use would leave it dangling.
    TKvStream::EmpaqueterArgumentsEtSelection(TableCours, PayloadSuppression(coursEntier, etatsSupprimables).data(), 16,
                                              p, selection);
    int32_t restes = selection.Nombre;
    if (EnvoyerCommandeServeur(CM_SUPPRIMER_SELECTION_COURS, 0, static_cast<int32_t>(p.size()), p.data(), true, &restes,
                               4) == 0)
      return selection.Nombre;
    return restes;
  }
  EnsembleCardinaux copie;
  EnsembleCopier(selection, copie);
  int32_t somme = 0;
  SauverPointeurCours();
  // A record that can no longer be reached counts as 1, for instance a fraction already deleted
  // with its whole course earlier in the loop.
  for (int32_t i = 0; i < copie.Nombre; ++i)
    somme += XiAllerA(TableCours, copie.Valeurs[i]) ? SupprimerCoursCourant(coursEntier, etatsSupprimables, false) : 1;
  RestaurerPointeurCours();
  EnsembleLiberer(copie);
  return somme;
}

bool DepositionnerSelectionCours(EnsembleCardinaux& selection, uint8_t portee, uint8_t etatsProteges) {
  if (TableCours == nullptr) return false;
  CommandeEnCours enCours(CM_DEPOSITIONNER_SELECTION_COURS);
  if (EstHorsModeExclusif() == 1) {
    uint8_t entete[9] = {};
    entete[0] = portee;
    entete[1] = etatsProteges;
    std::memcpy(entete + 2, SemainesConsiderees.Octets, kTailleDomaine);
    std::vector<uint8_t> p;
    TKvStream::EmpaqueterArgumentsEtSelection(TableCours, entete, sizeof entete, p, selection);
    // Sized for as many courses as were sent, which bounds the selection that can come back.
    std::vector<uint8_t> reponse(EnsembleTailleBloc(selection.Nombre));
    const bool envoye = EnvoyerCommandeServeur(CM_DEPOSITIONNER_SELECTION_COURS, 0, static_cast<int32_t>(p.size()),
                                               p.data(), true, reponse.data(), static_cast<int32_t>(reponse.size())) != 0;
    EnsembleCardinaux retour;
    EnsembleInitialiser(retour);
    if (envoye)
      TKvStream::LireSelectionDepuisBuffer(reponse.data(), static_cast<int32_t>(reponse.size()), TableCours,
                                           kEmplacementCours, retour);
    EnsembleLiberer(selection);
    selection = retour;
    return envoye;
  }
  SauverPointeurCours();
  // The compaction notes, for each course it deletes, the course standing for it; the selection's
  // copy follows them so that the selection keeps a course in place of each one compacted away.
  SuivreRemplacantsCompactage();
  EnsembleCardinaux copie;
  EnsembleCopier(selection, copie);
  std::vector<uint32_t> entiers;
  bool tous = true;
  SuspendreCompactage();
  for (int32_t i = 0; i < selection.Nombre; ++i) {
    const uint32_t c = selection.Valeurs[i];
    // Courses already waiting to be placed are passed over here, so they do not turn the result
    // false as `DepositionnerLocal` would.
    if (!XiAllerA(TableCours, c) || TableCours->Etat == kEtatAPlacer) continue;
    const uint32_t e = TableCours->Genre == kGenreFraction ? CoursEntierDe(c)
                       : TableCours->Genre == kGenreCoursEntier ? c
                                                                : 0;
    // Kept without duplicates: three selected fractions of one course give one entry, hence one
    // compaction after the loop.
    if (e != 0 && std::find(entiers.begin(), entiers.end(), e) == entiers.end()) entiers.push_back(e);
    tous = DepositionnerCoursCourant(portee, etatsProteges) && tous;
  }
  ReprendreCompactage();
  // The split courses are compacted once.
  for (uint32_t e : entiers)
    if (XiAllerA(TableCours, e)) CompacterCoursCourant(false, false);
  // The replacements must be read before the tracking stops below, and after the last compaction,
  // or courses compacted away would drop out of the selection.
  RemplacantsCompactage(copie);
  ReparerSelectionApresCompactage(selection, copie);
  EnsembleLiberer(copie);
  CesserSuiviRemplacantsCompactage();
  RestaurerPointeurCours();
  return tous;
}

// ---- Duplication ---------------------------------------------------------------------------------

namespace {

int32_t CompterSemainesCopie(const DP& d) { return TMethodesDomaine::NombreSemaines(d); }

// A link of the current course on the weeks whose resource is not a room in limited access.
uint8_t LienDuplicable(void* p) {
  const DP& semaines = *static_cast<const DP*>(p);
  const TypeRelationCours& l = *TableRelationsCours;
  if ((l.Semaines & semaines).EstVide()) return 0;
  if (l.Genre == kGenreSalle && RessourceEnAccesLimiteCours(l.Ressource)) return 0;
  return 1;
}

// What a fraction of a mobile whole course brings to the copy's wanted weeks.
uint32_t SemainesVouluesFraction(const TypeCours& f, const DP& s) {
  // Placed on weeks 1 to 10 and copied onto 6 to 15, a fraction brings 5 weeks. Unplaced, wanting
  // 8 on a domain of 1 to 20 and copied onto 15 to 30, it brings min(8, 6) = 6.
  if (EtatPlace(f.Etat)) return static_cast<uint32_t>(CompterSemainesCopie(f.SemainesPlacees & s));
  if (f.StatutPlace == 2) return f.NombreSemaines;
  return std::min<uint32_t>(f.NombreSemaines, static_cast<uint32_t>(CompterSemainesCopie(f.DomaineSemaines & s)));
}

// Leaves the caller's current course in place; the result is empty when the course cannot be
// reached.
DP DomaineDe(uint32_t cours) {
  DP d{};
  SauverPointeurCours();
  if (XiAllerA(TableCours, cours)) d = TableCours->DomaineSemaines;
  RestaurerPointeurCours();
  return d;
}

// Copies the current course onto the weeks s (joining the whole course `joindre` when given); the
// copy is current when made.
bool DupliquerLocal(const DP& s, uint32_t joindre) {
  const uint32_t source = XiNumeroCourant(TableCours);
  const TypeCours o = *TableCours;
  DP communes = o.DomaineSemaines & s;
  // Nothing is copied without a week in common, or when no link on those weeks can be duplicated.
  if (communes.EstVide() || ParcourirRelationsCoursCourant(LienDuplicable, &communes, true) == 0) return false;
  XiAllerA(TableCours, source);
  const DP domaineJoint = joindre != 0 ? DomaineDe(joindre) : DP{};
  TypeCours c = o;
  if (o.Mobile != 0) {
    if (o.Genre == kGenreCoursEntier) {
      uint32_t somme = 0;
      for (uint32_t f : FractionsDuCours(source))
        if (XiAllerA(TableCours, f)) somme += SemainesVouluesFraction(*TableCours, s);
      XiAllerA(TableCours, source);
      c.NombreSemaines = somme;
    }
    c.DomaineSemaines = o.DomaineSemaines & s;
    if (EtatPlace(o.Etat) && o.Genre != kGenreCoursEntier) {
      // Only weeks really placed count: a course placed on weeks 1 to 5 and copied onto weeks 10
      // to 20 of its domain gets 0, and the copy is given up below.
      c.NombreSemaines = static_cast<uint32_t>(CompterSemainesCopie(o.SemainesPlacees & s));
    } else if (o.StatutPlace != 2) {
      c.NombreSemaines = std::min<uint32_t>(c.NombreSemaines, static_cast<uint32_t>(CompterSemainesCopie(c.DomaineSemaines)));
    }
    // Done after the count, which needs the weeks shared with `s`; the joined fraction then takes
    // the domain of its new whole course.
    if (joindre != 0) c.DomaineSemaines = domaineJoint;
    c.SemainesPlacees = kDomaineVide;
  } else {
    // A course that is not mobile has no weeks to choose: domain, placed weeks and count all come
    // from the common weeks.
    c.DomaineSemaines = c.SemainesPlacees = o.DomaineSemaines & s;
    c.NombreSemaines = static_cast<uint32_t>(CompterSemainesCopie(c.DomaineSemaines));
  }
  if (c.NombreSemaines == 0) return false;
  // A fraction copied without a whole course to join has nothing to be a fraction of, so it
  // becomes a simple course.
  if (o.Genre == kGenreFraction && joindre == 0) c.Genre = kGenreCoursSimple;
  c.Identifiant = IdentProvisoireCours();
  c.Etat = kEtatAPlacer;
  c.Place = static_cast<uint32_t>(Geometrie.PlacesParSemaine);
  c.ScoreOrdre = 0x7FFFFFFF;
  c.Marques = 0;
  EcrireTexteCourt(c.Proprietaire, 3, UtilisateurConnecteCours());
  if (c.Genre == kGenreCoursSimple) c.DifferencesFractions = 0;
  c.Memo = 0;
  // Read while the source is still in the record buffer, which the next assignment overwrites. The
  // memo reference was cleared so that the copy gets a memo of its own instead of sharing the
  // source's.
  const std::string memo = TexteMemoCours();
  *TableCours = c;
  if (!XiInserer(TableCours) || XiNumeroCourant(TableCours) == 0) {
    XiAllerA(TableCours, source);
    return false;
  }
  const uint32_t copie = XiNumeroCourant(TableCours);
  // The copy's own memo, with the text of the course copied.
  if (!memo.empty() && ModifierTexteMemoCours(memo)) XiModifier(TableCours);
  NotifierModificationTable(kOperationInsertion, NumeroTableCours(), 0);
  if (o.Genre != kGenreFraction && EnvironnementDuplication.CopierIndisponibilitesCours)
    EnvironnementDuplication.CopierIndisponibilitesCours(source, copie);
  DupliquerRessourcesCours(source, copie, (joindre != 0 ? domaineJoint : c.DomaineSemaines) & s, true);
  if (joindre != 0) LierFractionAuCoursEntier(joindre, copie);
  // The fractions are copied by the same method, joined to the new whole course. One that has
  // nothing on these weeks is simply not copied, and its result is ignored.
  if (o.Genre == kGenreCoursEntier)
    for (uint32_t f : FractionsDuCours(source))
      if (XiAllerA(TableCours, f)) DupliquerLocal(s, copie);
  if (XiAllerA(TableCours, copie))
    PoserCoursCourant(kEtatAPlacer, TableCours->DansExtraction, Geometrie.PlacesParSemaine, TableCours->DomaineSemaines,
                      OptionsPlacementCalcul.JoursFeriesAutorises, nullptr, false);
  MarquerBaseModifiee();
  return XiAllerA(TableCours, copie);
}

}  // namespace

bool DupliquerCoursCourant(const DP& semaines, uint32_t coursEntier) {
  if (!CoursPresent() || (DroitCreerCours != nullptr && !DroitCreerCours())) return false;
  CommandeEnCours enCours(CM_DUPLIQUER_COURS);
  bool fait = false;
  if (EstHorsModeExclusif() == 1) {
    int32_t ident = 0;
    if (EnvoyerCommandeServeur(CM_DUPLIQUER_COURS, TableCours->Identifiant, kTailleDomaine, semaines.Octets, false,
                               &ident, 4) == 0)
      return false;
    fait = PositionnerCours(ident);
  } else {
    // The weeks considered are still those of the copy when the method returns.
    SemainesConsiderees = semaines;
    fait = DupliquerLocal(semaines, coursEntier);
  }
  if (!fait) return false;
  RecalculerDansPeriodeCours();
  // The hook works on the current record, which is then written again to keep the keys.
  if (EnvironnementPose.CalculerClesTriCoursCourant) {
    EnvironnementPose.CalculerClesTriCoursCourant();
    ReecrireCoursCourant();
  }
  return true;
}

// On local success the selection holds the copies in place of their sources. An empty selection
// returns false, and a course that cannot be copied is left out without stopping the others.
bool DupliquerSelectionCours(EnsembleCardinaux& selection, const DP& semaines) {
  if (TableCours == nullptr) return false;
  CommandeEnCours enCours(CM_DUPLIQUER_SELECTION_COURS);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerSelectionCours(CM_DUPLIQUER_SELECTION_COURS, 0,
                                 std::vector<uint8_t>(semaines.Octets, semaines.Octets + kTailleDomaine), selection,
                                 false) >= 0;
  EnsembleCardinaux copie;
  EnsembleCopier(selection, copie);
  EnsembleVider(selection);
  SauverPointeurCours();
  bool tous = copie.Nombre > 0;
  for (int32_t i = 0; i < copie.Nombre; ++i) {
    if (!XiAllerA(TableCours, copie.Valeurs[i]) || !DupliquerCoursCourant(semaines)) {
      tous = false;
      continue;
    }
    CompacterCoursCourant(false, false);
    // Read after compaction, which may change the current record, and before the walk over the
    // fractions, which moves the cursor.
    const uint32_t nouveau = XiNumeroCourant(TableCours);
    if (nouveau == 0) continue;
    if (Compactage.AjusterRegroupementDuCours) {
      // For a whole course the adjustment is made on its fractions, yet the whole course is what
      // enters the selection.
      if (TableCours->Genre == kGenreCoursEntier) {
        for (uint32_t f : FractionsDuCours(nouveau))
          if (XiAllerA(TableCours, f)) Compactage.AjusterRegroupementDuCours();
      } else {
        Compactage.AjusterRegroupementDuCours();
      }
    }
    EnsembleAjouter(nouveau, selection);
  }
  RestaurerPointeurCours();
  EnsembleLiberer(copie);
  return tous;
}
