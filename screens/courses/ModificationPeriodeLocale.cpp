/*
 * Applies period and resource changes to courses directly in the open tables. A period change is
 * first tried on a copy of the course. It then passes through the record, the presence weeks of
 * the resources, the whole course of a split one, the placing and the compaction. A resource
 * change is narrowed for each course, spread over that course's relations by the same presence
 * routine, and carried up from the fractions to the whole course. The table cursors are the shared
 * state: functions work on the current course, so the cursor is set again after calls that may
 * move it. Relation numbers are gathered into vectors before relations are written or deleted.
 */
#include "screens/courses/ModificationPeriodeLocale.h"

#include <algorithm>
#include <vector>

#include "courses/AccesLimitesCours.h"
#include "courses/CommandesCours.h"
#include "courses/Compactage.h"
#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/FractionsCours.h"
#include "courses/GroupementsCours.h"
#include "courses/ModePlacementCours.h"
#include "courses/RelationsCours.h"
#include "courses/SemainesLibresCours.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/ParametresBase.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/JoursFeries.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "network/users/DroitsUtilisateur.h"
#include "placement/Diagnostics.h"
#include "placement/PoserCours.h"
#include "placement/ScoreCours.h"

namespace velcor::ecrans {

namespace {

using D = TypeDomaineHebdomadaire;

int32_t Compte(const D& d) { return TMethodesDomaine::NombreSemaines(d); }

// Chooses between two sets of rules used throughout. With 0 the week set follows the placed weeks
// and the number of weeks is their count; otherwise the week set is a choice of weeks kept apart
// from the placed ones.
bool Mobile(const TypeCours& c) { return c.Mobile != 0; }
bool Cumulable(const TypeCours& c) { return c.Mobile == kModeCumulatif; }

// Kinds of resource.
constexpr int32_t kGenreRegroupementR = 1;
constexpr int32_t kGenreClasseR = 2;
constexpr int32_t kGenrePartieDerniereR = 4;
constexpr int32_t kGenreSalleR = 5;

// Relies on the kinds being contiguous: 2, 3 and 4 pass, while 1 (grouping) and 5 (room) do not.
bool ClasseOuPartie(int32_t genre) { return genre >= kGenreClasseR && genre <= kGenrePartieDerniereR; }

// 0 stands for no current course, also when the table is not open; callers test for it before they
// read the record.
uint32_t CoursCourant() { return TableCours != nullptr ? XiNumeroCourant(TableCours) : 0; }

// Gives a copy and puts the cursor back, so another course can be consulted while the current one
// is being worked on. When nothing is found the copy is blank and `trouve` is false.
TypeCours LireCours(uint32_t numero, bool& trouve) {
  TypeCours c{};
  trouve = false;
  if (TableCours == nullptr || numero == 0) return c;
  SauverPointeurCours();
  if (XiAllerA(TableCours, numero)) {
    c = *TableCours;
    trouve = true;
  }
  RestaurerPointeurCours();
  return c;
}

// The relations of a course, in the order of the course's index (resource kind, then rank).
std::vector<uint32_t> RelationsDuCours(uint32_t cours) {
  // The numbers are collected before anything is done with them, so callers may write or delete
  // relations while they go through the list.
  std::vector<uint32_t> v;
  if (TableRelationsCours == nullptr || cours == 0) return v;
  SauverPointeurRelations();
  *TableRelationsCours = TypeRelationCours{};
  // The key holds the course and blanks elsewhere, so the search may land on the nearest entry
  // instead of an exact one. XiTrouveDifferent is therefore accepted, and the loop's test on Cours
  // ends the walk at the next course, or at once for a course without relations.
  TableRelationsCours->Cours = cours;
  XiChercher(TableRelationsCours, kIndexRelationCoursGenre);
  for (bool b = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent; b && TableRelationsCours->Cours == cours;
       b = XiSuivant(TableRelationsCours, kIndexRelationCoursGenre))
    v.push_back(XiNumeroCourant(TableRelationsCours));
  RestaurerPointeurRelations();
  return v;
}

// `r` is left as it was when the relation is not found, which is why callers start from a blank
// one. The relation cursor does not move for the caller.
bool LireRelation(uint32_t lien, TypeRelationCours& r) {
  if (TableRelationsCours == nullptr || lien == 0) return false;
  SauverPointeurRelations();
  const bool trouve = XiAllerA(TableRelationsCours, lien);
  if (trouve) r = *TableRelationsCours;
  RestaurerPointeurRelations();
  return trouve;
}

// Writes a relation's presence weeks as they are given, empty or not (these are the change's own
// steps: the user's right was asked for the change as a whole).
void EcrirePresence(uint32_t lien, const D& semaines) {
  SauverPointeurRelations();
  // Equal weeks write nothing, so no notification goes out and the base is not marked as changed
  // for a change without effect.
  if (XiAllerA(TableRelationsCours, lien) && !(TableRelationsCours->Semaines == semaines)) {
    TableRelationsCours->Semaines = semaines;
    XiModifier(TableRelationsCours);
    NotifierModificationTable(kOperationModification, NumeroTableRelationsCours(), TableRelationsCours->Identifiant);
    MarquerBaseModifiee();
  }
  RestaurerPointeurRelations();
}

// The deletion works on the current relation, hence the move to `lien` first and the return
// afterwards. A relation already gone is passed over.
void SupprimerRelationNumero(uint32_t lien) {
  SauverPointeurRelations();
  if (XiAllerA(TableRelationsCours, lien)) {
    SupprimerRelationCoursCourante();
    MarquerBaseModifiee();
  }
  RestaurerPointeurRelations();
}

void EcrireCoursCourantEtNotifier() {
  // The notification depends on the write: when it fails, nobody is told and the base is not
  // marked.
  if (XiModifier(TableCours)) {
    NotifierModificationTable(kOperationModification, NumeroTableCours(), TableCours->Identifiant);
    MarquerBaseModifiee();
  }
}

// The weeks of `semaines` in which the current resource (and those linked to it) is free at the
// current course's place. Mode 1 (weeks of a placed course) counts the resource's unavailabilities;
// mode 0 (weeks a mobile course may take) its courses only.
D Libres(int32_t mode, const D& semaines, uint32_t lienExclu) {
  if (semaines.EstVide()) return semaines;
  const uint32_t cours = CoursCourant();
  // Meeting the answer with the weeks asked keeps the result a subset of `semaines`; callers rely
  // on that when they compare it with their request or subtract it.
  const D libres = SemainesLibresALaPlace(mode == 1, semaines, 0, lienExclu) & semaines;
  // Callers go on reading TableCours after this, so the course is made current again.
  if (cours != 0) XiAllerA(TableCours, cours);
  return libres;
}

// The week set of the whole course for a fraction (the current course's own otherwise).
D DomaineCoursEntier(const TypeCours& c, uint32_t numero) {
  if (c.Genre != kGenreFraction) return c.DomaineSemaines;
  bool trouve = false;
  // When the whole course cannot be read, the fraction's own week set serves instead.
  const TypeCours e = LireCours(CoursEntierDe(numero), trouve);
  return trouve ? e.DomaineSemaines : c.DomaineSemaines;
}

// Marks the weeks as changed on the resources of the current course (their presence met with them).
void MarquerSemainesModifiees(const D& semaines) {
  // Concerns placed courses only. The presence is read from the stored relations, so the moment of
  // the call counts: weeks being taken must be marked before the presence is written, weeks being
  // added after it.
  if (semaines.EstVide() || TableRessources == nullptr || !EtatPlace(TableCours->Etat)) return;
  const uint32_t cours = CoursCourant();
  SauverPositionRessources();
  for (uint32_t lien : RelationsDuCours(cours)) {
    TypeRelationCours r{};
    if (!LireRelation(lien, r)) continue;
    // With a presence on weeks 3 to 5 and weeks 5 and 6 asked, only week 5 is marked on that
    // resource.
    const D w = r.Semaines & semaines;
    if (!w.EstVide() && XiAllerA(TableRessources, r.Ressource)) ModifierDomaineModifieRessource(true, w);
  }
  RestaurerPositionRessources();
}

int32_t Genre(uint32_t ressource) { return GenreDeLaRessource(ressource); }

// Anything but a room gives 0, so the callers' test `n > 1` singles out room groups without
// looking at the kind themselves.
int32_t NombreSalles(uint32_t ressource) {
  if (TableRessources == nullptr || Genre(ressource) != kGenreSalleR) return 0;
  SauverPositionRessources();
  const int32_t n = XiAllerA(TableRessources, ressource) ? TableRessources->Salle.NombreSalles : 0;
  RestaurerPositionRessources();
  return n;
}

// ---- Dry run -------------------------------------------------------------------------------------

uint8_t Tester(ModificationPeriode& p, TypeCours c, uint32_t numero) {
  // `c` is a copy that each step updates, so that later steps are judged on the result of the
  // earlier ones. `p` is narrowed in place to what can be done. A step that is asked for weeks and
  // is left with none refuses the whole change, so `p` may come back half narrowed with a refusal.
  if (CoursEnAccesLimite()) return kPeriodeRefusee;
  D autres;
  // For a fraction, `autres` and `k` are the whole course's weeks and number of weeks beyond this
  // fraction. If the whole needs 10 weeks and the fraction 4, k is 6. They stay empty and 0 for
  // other courses, so the sums below need no special case.
  int32_t k = 0;
  if (c.Genre == kGenreFraction) {
    bool trouve = false;
    const TypeCours e = LireCours(CoursEntierDe(numero), trouve);
    if (trouve) {
      autres = e.DomaineSemaines - c.DomaineSemaines;
      k = static_cast<int32_t>(e.NombreSemaines) - static_cast<int32_t>(c.NombreSemaines);
    }
  }
  // The state itself is the bit number: EtatsVerrouillesModifiables at 32 lets state 5 change and
  // no other.
  if ((c.Etat == kEtatVerrouille || c.Etat == kEtatVerrouilleSouple) &&
      ((p.EtatsVerrouillesModifiables >> c.Etat) & 1) == 0)
    return kPeriodeRefusee;
  uint8_t reponse = kPeriodeRienAChanger;
  if (!p.RetraitPlacees.EstVide()) {
    const InformationsDomaineCours info = InformationsDomaine(c);
    if (!info.PlaceesModifiables) return kPeriodeRefusee;
    // Weeks that are not placed are dropped without refusal: taking 5 and 6 from placed weeks 3,
    // 4, 5 comes down to taking 5, which leaves a count of 2.
    p.RetraitPlacees &= c.SemainesPlacees;
    // A week that may not leave the placed weeks stays there.
    p.RetraitPlacees -= info.InterditesPlacees;
    if (p.RetraitPlacees.EstVide()) return kPeriodeRefusee;
    if (p.RetraitPlacees == c.SemainesPlacees && p.AjoutPlacees.EstVide()) return kPeriodeRefuseeNombreSemaines;
    c.SemainesPlacees -= p.RetraitPlacees;
    c.NombreSemaines = static_cast<uint32_t>(Compte(c.SemainesPlacees));
    // A fixed course has no week set of its own, so it follows the placed weeks here and in the
    // next step.
    if (!Mobile(c)) c.DomaineSemaines = c.SemainesPlacees;
    reponse = kPeriodeApplicable;
  }
  if (!p.AjoutPlacees.EstVide()) {
    const InformationsDomaineCours info = InformationsDomaine(c);
    if (!info.PlaceesModifiables) return kPeriodeRefusee;
    // Weeks already placed do not count as added: 3 and 4 asked on a course placed in 4 and 5
    // leaves only 3. Asking just for weeks it already has is refused.
    p.AjoutPlacees -= c.SemainesPlacees;
    p.AjoutPlacees -= info.InterditesPlacees;
    if (p.AjoutPlacees.EstVide()) return kPeriodeRefusee;
    c.SemainesPlacees |= p.AjoutPlacees;
    if (Mobile(c)) {
      // Maximum is here the size of the week set: a mobile course with 6 weeks in its set cannot
      // have 7 placed.
      if (Compte(c.SemainesPlacees) > info.Maximum) return kPeriodeRefuseeNombreSemaines;
    } else {
      c.DomaineSemaines = c.SemainesPlacees;
      c.NombreSemaines = static_cast<uint32_t>(Compte(c.SemainesPlacees));
    }
    reponse = kPeriodeApplicable;
  }
  if (!p.AjoutDomaine.EstVide()) {
    const InformationsDomaineCours info = InformationsDomaine(c);
    // Refuses a fixed course, whose week set can only change through its placed weeks.
    if (!info.DomaineModifiable) return kPeriodeRefusee;
    p.AjoutDomaine -= c.DomaineSemaines;
    p.AjoutDomaine -= info.InterditesDomaine;
    if (p.AjoutDomaine.EstVide()) return kPeriodeRefusee;
    c.DomaineSemaines |= p.AjoutDomaine;
    reponse = kPeriodeApplicable;
  }
  const int32_t n = p.NombreSemaines;
  // Asking for the number the course has by now is no change, and alone it leaves the answer at
  // kPeriodeRienAChanger.
  if (n > 0 && n != static_cast<int32_t>(c.NombreSemaines)) {
    const InformationsDomaineCours info = InformationsDomaine(c);
    if (Cumulable(c)) {
      // A cumulative course is measured against its own week set only; the sisters' needs do not
      // enter.
      if (n < info.Minimum || n > info.Maximum) return kPeriodeRefusee;
    } else {
      if (n < info.Minimum) return kPeriodeRefuseeNombreSemaines;
      // The combined week set must hold the new number plus what the sisters need. With k at 6,
      // asking for 5 weeks requires at least 11 weeks in the union of both sets.
      if (Compte(autres | c.DomaineSemaines) < n + k) return kPeriodeRefuseeNombreSemaines;
    }
    c.NombreSemaines = static_cast<uint32_t>(n);
    reponse = kPeriodeApplicable;
  }
  if (!p.RetraitDomaine.EstVide()) {
    const InformationsDomaineCours info = InformationsDomaine(c);
    if (!info.DomaineModifiable) return kPeriodeRefusee;
    // This comes after the additions, so a week both added to and taken from the week set ends up
    // taken. AppliquerPeriodeCoursCourant keeps the same order.
    p.RetraitDomaine &= c.DomaineSemaines;
    p.RetraitDomaine -= info.InterditesDomaine;
    if (p.RetraitDomaine.EstVide()) return kPeriodeRefusee;
    if (p.RetraitDomaine == c.DomaineSemaines) return kPeriodeRefuseeNombreSemaines;
    c.DomaineSemaines -= p.RetraitDomaine;
    if (!Cumulable(c)) {
      const int32_t nombre = p.NombreSemaines != 0 ? p.NombreSemaines : static_cast<int32_t>(c.NombreSemaines);
      // The shrunken set must still hold the number of weeks: with 10 weeks needed in all, going
      // from 12 weeks to 10 passes and going to 9 is refused.
      if (Compte(autres | c.DomaineSemaines) < nombre + k) return kPeriodeRefuseeNombreSemaines;
    }
    reponse = kPeriodeApplicable;
  }
  return reponse;
}

// ---- Applying ------------------------------------------------------------------------------------

// The current course's placed weeks, week set or number of weeks (empty or 0: unchanged).
void FixerSemainesCoursCourant(D placees, D domaine, int32_t n) {
  // Changes the record in memory only; the caller has to write it. An unplaced mobile course
  // cannot take placed weeks, so their count is added to its number instead: 4 weeks and two given
  // weeks make 6. A fixed course takes the given weeks as week set and count as well.
  TypeCours& c = *TableCours;
  if (!placees.EstVide()) {
    if (Mobile(c)) {
      if (EtatPlace(c.Etat)) {
        n = Compte(placees);
      } else {
        n = Compte(placees) + static_cast<int32_t>(c.NombreSemaines);
        placees = kDomaineVide;
      }
    } else {
      domaine = placees;
      n = Compte(placees);
    }
  }
  if (!domaine.EstVide()) c.DomaineSemaines = domaine;
  if (!placees.EstVide()) c.SemainesPlacees = placees;
  if (n != 0 && n != static_cast<int32_t>(c.NombreSemaines)) c.NombreSemaines = static_cast<uint32_t>(n);
}

// The fraction walk that applies the sisters' record.
bool AppliquerSoeur(void* donnees) {
  AppliquerPeriodeCoursCourant(*static_cast<const ModificationPeriode*>(donnees));
  return false;
}

// The weeks of `semaines` free at `place` for the current course, from its place values: those
// blocked for other reasons, and the tolerated ones unless holidays are allowed, are left out. Each
// week's reasons stand alone, so the values are computed over the weeks asked only, without the gap
// costs (which refuse nothing).
D LibresALaPlace(int32_t place, const D& semaines, bool feries) {
  if (semaines.EstVide()) return semaines;
  const uint32_t cours = CoursCourant();
  CalculerValeursPlacesCours(semaines, true, false, true, feries);
  // Computing the values can leave another course current, and the callers place the current one
  // next.
  XiAllerA(TableCours, cours);
  // An unknown place gives no weeks, which Poser then turns into no placing at all.
  if (Diagnostics == nullptr || place < 0 || place >= Diagnostics->NombrePlaces()) return kDomaineVide;
  // With 3, 4, 5 asked, 4 blocked and 5 tolerated, the result is 3 alone, or 3 and 5 when holidays
  // are allowed.
  D libres = semaines - Diagnostics->SemainesAutresMotifs(place, kFiltreDomaine);
  if (!feries) libres -= Diagnostics->SemainesTolerees(place, kFiltreDomaine);
  return libres;
}

bool Poser(uint8_t etat, int32_t place, const D& semaines, bool feries, TResultPoserCoursCourant* resultat) {
  // Nothing to place counts as a failure and leaves the course untouched.
  // ModifierPeriodeCoursCourant relies on this when no weeks are kept at the old place.
  if (semaines.EstVide()) return false;
  return PoserCoursCourant(etat, TableCours->DansExtraction, place, semaines, feries, resultat, false);
}

bool SansPlace(int32_t place) {
  // Real places run from 0 to the slot count minus 1; the slot count itself means that no place
  // was given.
  return place < 0 || place >= static_cast<int32_t>(NombrePlacesSemaine());
}

// The resources a grouping walks (those below it), then the grouping.
bool CollecterRessource(void* donnees) {
  static_cast<std::vector<uint32_t>*>(donnees)->push_back(XiNumeroCourant(TableRessources));
  return false;
}

}  // namespace

// The answers follow from the course passed in, which is why Tester asks again at each step: a
// mobile course whose set grows from 10 to 11 weeks also sees its maximum rise to 11. Locked weeks
// of the base are forbidden for both kinds of change.
InformationsDomaineCours InformationsDomaine(const TypeCours& c) {
  InformationsDomaineCours info;
  info.DomaineModifiable = Mobile(c);
  info.PlaceesModifiables = !c.SemainesPlacees.EstVide();
  info.Minimum = 1;
  info.Maximum = Mobile(c) ? Compte(c.DomaineSemaines) : kDerniereSemaineDomaine;
  const D verrouillees = SemainesVerrouilleesBase();
  info.InterditesDomaine = verrouillees;
  info.InterditesPlacees = verrouillees;
  return info;
}

// With `garder`, `p` returns narrowed to this course's possibilities and is fit for applying only
// if the answer is kPeriodeApplicable. Without it, `p` returns exactly as given, whatever the
// answer.
uint8_t TesterModificationPeriode(ModificationPeriode& p, bool garder) {
  const uint32_t numero = CoursCourant();
  if (numero == 0) return kPeriodeRefusee;
  const ModificationPeriode avant = p;
  // The dry run works on a copy: the course itself is never written.
  const uint8_t reponse = Tester(p, *TableCours, numero);
  XiAllerA(TableCours, numero);
  if (!garder) p = avant;
  return reponse;
}

// Applies the record as it stands, without testing it; for the course being changed it must come
// narrowed from TesterModificationPeriode. The current course is the same on return.
void AppliquerPeriodeCoursCourant(const ModificationPeriode& a) {
  const uint32_t cours = CoursCourant();
  if (cours == 0) return;
  // Taken before the placed weeks alter the count. An asked number equal to this one counts as no
  // request, so a count changed by the placed weeks then stands.
  const int32_t depart = static_cast<int32_t>(TableCours->NombreSemaines);
  if (!a.AjoutPlacees.EstVide()) FixerSemainesCoursCourant(TableCours->SemainesPlacees | a.AjoutPlacees, {}, 0);
  if (!a.RetraitPlacees.EstVide()) {
    const D reste = TableCours->SemainesPlacees - a.RetraitPlacees;
    if (!reste.EstVide()) {
      FixerSemainesCoursCourant(reste, {}, 0);
    } else {
      // When no placed week would remain, the placed weeks are kept and only the number falls, not
      // below 0: 5 with two weeks taken gives 3.
      TableCours->NombreSemaines = static_cast<uint32_t>(
          std::max(0, static_cast<int32_t>(TableCours->NombreSemaines) - Compte(a.RetraitPlacees)));
    }
  }
  if (!a.AjoutDomaine.EstVide()) TableCours->DomaineSemaines |= a.AjoutDomaine;
  if (a.NombreSemaines > 0 && a.NombreSemaines != depart)
    TableCours->NombreSemaines = static_cast<uint32_t>(a.NombreSemaines);
  if (!a.RetraitDomaine.EstVide()) {
    const D reste = TableCours->DomaineSemaines - a.RetraitDomaine;
    // A week set is not emptied: if the removal covers all of it, it stays whole.
    if (!reste.EstVide()) TableCours->DomaineSemaines = reste;
  }
  // Must precede the loop: moving to the course again loads the stored record, so unwritten
  // changes would be lost and the presences adjusted from the old values.
  EcrireCoursCourantEtNotifier();
  for (uint32_t lien : RelationsDuCours(cours)) {
    XiAllerA(TableCours, cours);
    AjusterPresenceRelation(lien, a);
  }
  XiAllerA(TableCours, cours);
}

// Works out the weeks the resource gains (g) and loses (t) on this course, then writes the
// presence as old weeks plus g minus t, so a week in both is lost. Does nothing if the relation is
// gone or belongs to a course other than the current one.
void AjusterPresenceRelation(uint32_t lien, const ModificationPeriode& a) {
  const uint32_t cours = CoursCourant();
  TypeRelationCours r{};
  if (cours == 0 || !LireRelation(lien, r) || r.Cours != cours || TableRessources == nullptr) return;
  const TypeCours c = *TableCours;
  SauverPositionRessources();
  XiAllerA(TableRessources, r.Ressource);
  D g, t;
  if (Mobile(c)) {
    g = a.AjoutDomaine;
    if (a.Retirer) t = a.RetraitDomaine;
    // Weeks in which the resource is busy go into t while staying in g, so they cancel out. Adding
    // 10 and 11 with only 10 free to a presence of 3 gives t = 11 and a presence of 3 and 10.
    t |= g - Libres(0, g, lien);
  } else {
    // A fixed course filters the added weeks at once, so busy ones do not reach g.
    g = Libres(1, a.AjoutPlacees, lien);
    if (a.Retirer) t = a.RetraitPlacees;
  }
  RestaurerPositionRessources();
  // A room group is booked at most once per room it stands for.
  const int32_t n = NombreSalles(r.Ressource);
  if (!g.EstVide() && n > 1) {
    // Week s is counted in cell s - 1. With two rooms, a week already booked twice on this course
    // is dropped from g, unless this relation itself holds it, in which case nothing new is
    // booked.
    int32_t occupation[52] = {};
    OccupationSalleCoursCourantParSemaine(r.Ressource, occupation);
    XiAllerA(TableCours, cours);
    for (int32_t s = kPremiereSemaineDomaine; s <= kDerniereSemaineDomaine; ++s)
      if (g.Contient(s) && !r.Semaines.Contient(s) && occupation[s - 1] >= n) g.Exclure(s);
  }
  // The weeks that really move: those both gained and lost are left out.
  const D basculees = (g - t) | (t - g);
  // Done before the presence is written, because the marking looks at the stored weeks and would
  // no longer find those being taken. The added weeks are marked further down for the opposite
  // reason.
  if (!a.RetraitPlacees.EstVide()) MarquerSemainesModifiees(basculees);
  const D presence = (r.Semaines | g) - t;
  const bool simple = c.Genre == kGenreCoursSimple;
  bool change = !(presence == r.Semaines);
  // A relation without weeks is deleted on a mobile or simple course. On a fixed course that is
  // split it stays, with an empty presence.
  if (presence.EstVide() && (Mobile(c) || simple)) {
    SupprimerRelationNumero(lien);
    change = true;
  } else if (change) {
    EcrirePresence(lien, presence);
  }
  if (!a.AjoutPlacees.EstVide()) MarquerSemainesModifiees(basculees);
  if (change) MarquerBaseModifiee();
  // Weeks taken from a class or a part are taken from the groupings of the course linked to it.
  if (!t.EstVide() && ClasseOuPartie(Genre(r.Ressource))) {
    // The relations are listed afresh, since the one treated above may just have been deleted.
    for (uint32_t autre : RelationsDuCours(cours)) {
      TypeRelationCours g2{};
      if (!LireRelation(autre, g2) || Genre(g2.Ressource) != kGenreRegroupementR) continue;
      if (!RessourcesLiees(g2.Ressource, r.Ressource)) continue;
      const D reste = g2.Semaines - t;
      if (reste.EstVide() && (Mobile(c) || simple)) {
        SupprimerRelationNumero(autre);
        break;
      }
      EcrirePresence(autre, reste);
    }
  }
  XiAllerA(TableCours, cours);
}

// Rebuilds the presence of one resource on the whole course, which must be current, rank by rank:
// the n-th relation of the whole is the union of the n-th relations of its fractions. If one
// fraction has the resource twice in week 3 and another once in week 4, the first relation gets 3
// and 4 and the second gets 3.
void RecalculerPresenceRessourceCours(uint32_t ressource) {
  const uint32_t entier = CoursCourant();
  if (entier == 0) return;
  const std::vector<uint32_t> fractions = FractionsDuCours(entier);
  for (int32_t rang = 1;; ++rang) {
    D u;
    for (uint32_t f : fractions) {
      const std::vector<uint32_t> liens = ListerRelationsRessourceCours(f, ressource);
      TypeRelationCours r{};
      if (static_cast<int32_t>(liens.size()) >= rang && LireRelation(liens[rang - 1], r)) u |= r.Semaines;
    }
    const std::vector<uint32_t> liensEntier = ListerRelationsRessourceCours(entier, ressource);
    if (static_cast<int32_t>(liensEntier.size()) >= rang) {
      // Also reached with an empty union: a relation of the whole course that no fraction backs
      // any longer is emptied, not deleted.
      EcrirePresence(liensEntier[rang - 1], u);
    } else if (!u.EstVide()) {
      SauverPointeurRelations();
      AjouterRessourceAuCours(entier, ressource, u);
      RestaurerPointeurRelations();
    } else {
      // Ranks end once the whole course has no relation left at this rank and the fractions bring
      // no weeks.
      break;
    }
    XiAllerA(TableCours, entier);
  }
  XiAllerA(TableCours, entier);
}

void RecalculerPresencesRessourcesCours() {
  const uint32_t entier = CoursCourant();
  if (entier == 0) return;
  std::vector<uint32_t> ressources;
  std::vector<uint32_t> cours = FractionsDuCours(entier);
  // The whole course is included so that a resource which has left all the fractions is still
  // visited and loses its old weeks there.
  cours.insert(cours.begin(), entier);
  for (uint32_t c : cours)
    for (uint32_t lien : RelationsDuCours(c)) {
      TypeRelationCours r{};
      if (LireRelation(lien, r) && std::find(ressources.begin(), ressources.end(), r.Ressource) == ressources.end())
        ressources.push_back(r.Ressource);
    }
  for (uint32_t x : ressources) {
    XiAllerA(TableCours, entier);
    RecalculerPresenceRessourceCours(x);
  }
  XiAllerA(TableCours, entier);
}

void RecalculerCoursEntierEtPresences() {
  const uint32_t cours = CoursCourant();
  if (cours == 0) return;
  // A fraction leads to its whole course and a whole course to itself; a simple course gives 0 and
  // nothing is recomputed.
  const uint32_t entier = TableCours->Genre == kGenreFraction ? CoursEntierDe(cours)
                          : TableCours->Genre == kGenreCoursEntier ? cours
                                                                   : 0;
  if (entier != 0 && XiAllerA(TableCours, entier)) {
    RecalculerCoursEntier();
    // The record is loaded again after the recomputation, and the presences are rebuilt only if
    // the course can still be reached.
    if (XiAllerA(TableCours, entier)) {
      NotifierModificationTable(kOperationModification, NumeroTableCours(), TableCours->Identifiant);
      MarquerBaseModifiee();
      RecalculerPresencesRessourcesCours();
    }
  }
  XiAllerA(TableCours, cours);
}

// Changes one course from test to compaction. False means that nothing was touched, because the
// test did not answer kPeriodeApplicable. `p` stays as asked, while `d` holds what this course can
// take.
bool ModifierPeriodeCoursCourant(const ModificationPeriode& p) {
  const uint32_t c = CoursCourant();
  if (c == 0) return false;
  ModificationPeriode d = p;
  if (TesterModificationPeriode(d, true) != kPeriodeApplicable) return false;
  const TypeCours avant = *TableCours;
  SauverPointeurCours();
  // Only a placed course whose number of weeks changes or which gains placed weeks is unplaced and
  // placed again. Losing placed weeks alone goes through without that.
  const bool replacer = EtatPlace(avant.Etat) &&
                        ((p.NombreSemaines > 0 && p.NombreSemaines != static_cast<int32_t>(avant.NombreSemaines)) ||
                         !d.AjoutPlacees.EstVide());
  const uint8_t etat = avant.Etat;
  const int32_t placeAvant = static_cast<int32_t>(avant.Place);
  D garder = p.Remplacer ? kDomaineVide : avant.SemainesPlacees;
  if (replacer) {
    // Compaction is held until the course has been placed again. The matching ReprendreCompactage
    // is under the same condition, so no return may be added in between.
    SuspendreCompactage();
    PoserCoursCourant(kEtatAPlacer, avant.DansExtraction, static_cast<int32_t>(NombrePlacesSemaine()),
                      avant.DomaineSemaines, p.FeriesAutorises, nullptr, false);
    XiAllerA(TableCours, c);
  }
  // A whole course is changed through its first fraction; the sisters follow below and the whole
  // is then recomputed from them.
  if (TableCours->Genre == kGenreCoursEntier) AllerALaPremiereFraction();
  AppliquerPeriodeCoursCourant(d);
  if (TableCours->Genre == kGenreFraction) {
    if (Mobile(*TableCours)) {
      ModificationPeriode soeurs;
      soeurs.AjoutDomaine = d.AjoutDomaine;
      soeurs.RetraitDomaine = d.RetraitDomaine;
      // Set before RetraitDomaine is widened below. Without a removal from the week set, weeks the
      // sisters lose because this fraction places them therefore stay with the sisters' resources.
      soeurs.Retirer = !d.RetraitDomaine.EstVide();
      if (!Cumulable(*TableCours)) {
        // What this fraction now places is no longer for its sisters, and what it gives back is.
        soeurs.RetraitDomaine |= d.AjoutPlacees;
        soeurs.AjoutDomaine |= d.RetraitPlacees;
      }
      soeurs.EtatsVerrouillesModifiables = d.EtatsVerrouillesModifiables;
      soeurs.FeriesAutorises = d.FeriesAutorises;
      if (!soeurs.AjoutDomaine.EstVide() || !soeurs.RetraitDomaine.EstVide())
        ParcourirFractionsSoeurs(AppliquerSoeur, &soeurs, false);
    }
    RecalculerCoursEntierEtPresences();
  }
  if (replacer) {
    // Weeks just taken must not be placed again with the kept ones.
    if (!p.Remplacer) garder -= d.RetraitPlacees;
    XiAllerA(TableCours, c);
    if (SansPlace(p.Place)) {
      // No place given: the kept weeks return to the old place as they were, joined by those added
      // weeks that are free there.
      Poser(etat, placeAvant, garder | LibresALaPlace(placeAvant, d.AjoutPlacees, p.FeriesAutorises),
            p.FeriesAutorises, nullptr);
    } else if (!d.RetraitPlacees.EstVide() && !d.AjoutPlacees.EstVide()) {
      // Weeks both taken and added make it a move: kept and added weeks go to the new place
      // together, and the kept ones too must be free there.
      Poser(etat, p.Place, LibresALaPlace(p.Place, garder | d.AjoutPlacees, p.FeriesAutorises), p.FeriesAutorises,
            nullptr);
    } else {
      TResultPoserCoursCourant resultat;
      // Two placings: the kept weeks at the old place, then the added ones at the new place. For a
      // course in weeks 3 and 4 at place 10 with week 5 asked at place 20, the first call places 3
      // and 4, and week 5 goes to the other course named in the result.
      const bool pose = Poser(etat, placeAvant, garder, p.FeriesAutorises, &resultat);
      const uint32_t pose1 = CoursCourant();
      uint32_t autre = 0;
      if (pose) {
        if (resultat.Premier != 0 && resultat.Premier != pose1) autre = resultat.Premier;
        else if (resultat.Second != 0 && resultat.Second != pose1) autre = resultat.Second;
      } else {
        // Nothing went back to the old place, for instance because Remplacer left no weeks to
        // keep, so the course itself takes the added weeks.
        autre = c;
      }
      if (autre != 0 && XiAllerA(TableCours, autre))
        Poser(etat, p.Place, LibresALaPlace(p.Place, d.AjoutPlacees, p.FeriesAutorises), p.FeriesAutorises, nullptr);
    }
    ReprendreCompactage();
  }
  // Placing can make the course disappear, so its whole course is tried next. Compaction starts
  // from the whole course, never from a fraction.
  if (XiAllerA(TableCours, c) || AllerAuCoursEntier()) {
    if (TableCours->Genre != kGenreCoursSimple) {
      if (TableCours->Genre == kGenreFraction) AllerAuCoursEntier();
      CompacterCoursCourant(false, false);
    }
  }
  RestaurerPointeurCours();
  // True says that the change was applied, not that each added week was placed: weeks that are not
  // free were left out above.
  return true;
}

// Each course narrows its own copy of the record, so the limits of one do not reach the next, and
// a refusal does not stop the others.
bool ModifierPeriodeListeLocale(const ModificationPeriode& p, TListeCours& liste, TListeCours& refuses) {
  SauverPointeurCours();
  bool change = false;
  for (uint32_t c : liste.Valeurs()) {
    if (TableCours == nullptr || !XiAllerA(TableCours, c) || !ModifierPeriodeCoursCourant(p)) {
      refuses.Ajouter(c);
    } else {
      change = true;
    }
  }
  // Done after the walk, since removing while going through the list would disturb it. From 5, 8,
  // 9 with 8 refused, `liste` keeps 5 and 9 and `refuses` receives 8.
  for (uint32_t c : refuses) liste.Retirer(c);
  RestaurerPointeurCours();
  return change;
}

// Foretells, as a set of flags, what adding the weeks would do, without writing to the course. A
// whole course is judged through its fractions and their flags are joined, so singular and plural
// flags can appear together.
uint8_t ConsequencesAjoutSemaines(int32_t place, const D& semaines, bool feriesAutorises) {
  const uint32_t numero = CoursCourant();
  if (numero == 0) return 0;
  std::vector<uint32_t> cours;
  if (TableCours->Genre == kGenreCoursEntier) cours = FractionsDuCours(numero);
  if (cours.empty()) cours.push_back(numero);
  const int32_t g = Compte(semaines);
  uint8_t reponse = 0;
  // Every fraction adds what placing it would do.
  for (uint32_t f : cours) {
    if (!XiAllerA(TableCours, f)) continue;
    if (SansPlace(place)) {
      reponse |= g == 1 ? kConsequenceUneNonPlacee : kConsequencePlusieursNonPlacees;
      continue;
    }
    const bool place1 = EtatPlace(TableCours->Etat);
    CalculerValeursPlacesCours(semaines, true, false, true, feriesAutorises);
    XiAllerA(TableCours, f);
    D b = Diagnostics != nullptr && place < Diagnostics->NombrePlaces()
              ? Diagnostics->SemainesAutresMotifs(place, kFiltreAucun)
              : kDomaineVide;
    const TParametresBase& parametres = ParametresDeLaBase();
    const D h = SemainesFerieesDuJour(parametres.JourDuCreneau(place), semaines, parametres.PremiereDate());
    // Holidays count as blocked unless allowed; if allowed, those not blocked otherwise are told
    // apart by `fe`. Of 4 weeks with one blocked and one holiday, e is 2 and fe 0 when holidays
    // are refused, and e is 1 and fe 1 when they are allowed.
    if (!feriesAutorises) b |= h;
    const int32_t e = Compte(b & semaines);
    const int32_t fe = Compte((h & semaines) - b);
    if (e == 1) reponse |= kConsequenceUneNonPlacee;
    if (e > 1) reponse |= kConsequencePlusieursNonPlacees;
    if (fe == 1) reponse |= kConsequenceUneFeriee;
    if (fe > 1) reponse |= kConsequencePlusieursFeriees;
    // The remaining weeks become placed only if the course is placed already; on an unplaced
    // course they count as not placed.
    if (g - e == 1) reponse |= place1 ? kConsequenceUnePlacee : kConsequenceUneNonPlacee;
    if (g - e > 1) reponse |= place1 ? kConsequencePlusieursPlacees : kConsequencePlusieursNonPlacees;
  }
  XiAllerA(TableCours, numero);
  return reponse;
}

// ---- Resource changes ----------------------------------------------------------------------------

bool PreparerModificationRessource(uint32_t ressource, ModificationRessource& m) {
  // Narrows `m` in place to what this course can take and answers whether any weeks are left. The
  // list functions treat many courses with one record, so the caller passes a copy.
  const uint32_t cours = CoursCourant();
  if (cours == 0 || TableRessources == nullptr) return false;
  const TypeCours c = *TableCours;
  SauverPositionRessources();
  const bool existe = XiAllerA(TableRessources, ressource);
  // The rights are asked while the resource is current. A missing right empties its own half of
  // the request and leaves the other half standing.
  const bool ajoutPermis = existe && reseau::PeutAjouterRessourceAuCours();
  const bool retraitPermis = existe && reseau::PeutRetirerRessourceDuCours();
  RestaurerPositionRessources();
  XiAllerA(TableCours, cours);
  if (!existe) return false;
  if (!ajoutPermis) m.SemainesAjout = kDomaineVide;
  if (!retraitPermis) m.SemainesRetrait = kDomaineVide;
  if (!m.SemainesRetrait.EstVide() && !m.SansControleDerniere) {
    const std::vector<uint32_t> liens = ListerRelationsRessourceCours(cours, ressource);
    TypeRelationCours r{};
    if (!liens.empty() && LireRelation(liens.front(), r)) {
      const D reste = r.Semaines - m.SemainesRetrait;
      // For a mobile course the resource counts as gone when no week is left; for a fixed one,
      // when none of the placed weeks is left.
      const bool vide = Mobile(c) ? reste.EstVide() : (reste & c.SemainesPlacees).EstVide();
      // Another resource must stay with the course.
      if (vide) {
        std::vector<uint32_t> autres;
        for (uint32_t lien : RelationsDuCours(cours)) {
          TypeRelationCours x{};
          if (LireRelation(lien, x) && x.Ressource != ressource &&
              std::find(autres.begin(), autres.end(), x.Ressource) == autres.end())
            autres.push_back(x.Ressource);
        }
        // The removal is dropped if this is the course's last resource, but weeks to add are still
        // considered.
        if (autres.empty()) m.SemainesRetrait = kDomaineVide;
      }
    }
  }
  // A fraction of a mobile course is bounded by the whole course's week set, not by its own.
  const D domaine = Mobile(c) ? DomaineCoursEntier(c, cours) : c.DomaineSemaines;
  m.SemainesAjout &= domaine;
  m.SemainesRetrait &= domaine;
  if (!m.SemainesAjout.EstVide() || !m.SemainesRetrait.EstVide()) {
    const D verrouillees = SemainesVerrouilleesBase();
    m.SemainesAjout -= verrouillees;
    m.SemainesRetrait -= verrouillees;
    if (!m.SemainesAjout.EstVide()) {
      SauverPositionRessources();
      XiAllerA(TableRessources, ressource);
      const D libres = Libres(1, m.SemainesAjout, 0);
      RestaurerPositionRessources();
      // Without GarderLibres a single busy week refuses everything, the removal included. With 3,
      // 4, 5 asked and 4 busy, GarderLibres continues with 3 and 5.
      if (!m.GarderLibres && !(libres == m.SemainesAjout)) return false;
      m.SemainesAjout = libres;
    }
  }
  XiAllerA(TableCours, cours);
  return !m.SemainesAjout.EstVide() || !m.SemainesRetrait.EstVide();
}

// Works from the narrowed copy; in `m` only the count changes, so the same record can serve for
// the next course.
void AppliquerModificationRessource(uint32_t r0, ModificationRessource& m) {
  const uint32_t cours = CoursCourant();
  if (cours == 0) return;
  ModificationRessource prepare = m;
  if (!PreparerModificationRessource(r0, prepare)) return;
  // Counted as soon as the preparation passes, and taken back below if the course lacks the
  // resource and may not receive it.
  ++m.NombreTraites;
  const int32_t genre0 = Genre(r0);
  std::vector<uint32_t> concernees;
  if (genre0 == kGenreRegroupementR) {
    SauverPositionRessources();
    if (XiAllerA(TableRessources, r0)) ParcourirRessourcesFilles(false, CollecterRessource, &concernees);
    RestaurerPositionRessources();
  }
  // A grouping comes after the resources below it, and for other kinds it is the only entry.
  concernees.push_back(r0);
  for (uint32_t x : concernees) {
    XiAllerA(TableCours, cours);
    const TypeCours c = *TableCours;
    const bool place = EtatPlace(c.Etat);
    const int32_t n = NombreSalles(x);
    std::vector<uint32_t> liens = ListerRelationsRessourceCours(cours, x);
    if (n > 1) {
      D y = prepare.SemainesAjout;
      int32_t parcourues = 0;
      // Each relation takes what it can and only the rest goes on. Adding 3 and 4 to relations
      // holding 3 and 4 respectively, with rooms free, gives 4 to the first and 3 to the second.
      for (uint32_t lien : liens) {
        if (y.EstVide()) break;
        ++parcourues;
        TypeRelationCours avant{}, apres{};
        LireRelation(lien, avant);
        ModificationPeriode a;
        // For a mobile course the gained weeks come from AjoutDomaine. AjoutPlacees is filled too
        // when it is placed, because that is what makes AjusterPresenceRelation mark the weeks as
        // changed.
        if (place || !Mobile(c)) a.AjoutPlacees = y;
        if (Mobile(c)) a.AjoutDomaine = y;
        a.Retirer = true;
        AjusterPresenceRelation(lien, a);
        if (LireRelation(lien, apres)) y -= apres.Semaines - avant.Semaines;
      }
      // Weeks no existing relation could take open a new one, provided the course has fewer
      // relations than the group has rooms.
      if (!y.EstVide() && m.AjouterSiAbsente && parcourues < n &&
          static_cast<int32_t>(liens.size()) < n) {
        if (place) {
          SauverPositionRessources();
          XiAllerA(TableRessources, x);
          y = Libres(1, y, 0);
          RestaurerPositionRessources();
        }
        if (!y.EstVide()) AjouterRessourceAuCours(cours, x, y);
      }
      y = prepare.SemainesRetrait;
      // Taken from the last relation backwards, each week once: if two relations hold week 3, only
      // the later one loses it and one room stays booked.
      for (auto it = liens.rbegin(); it != liens.rend() && !y.EstVide(); ++it) {
        TypeRelationCours avant{}, apres{};
        LireRelation(*it, avant);
        ModificationPeriode a;
        if (Mobile(c)) a.RetraitDomaine = y;
        else a.RetraitPlacees = y;
        a.Retirer = true;
        XiAllerA(TableCours, cours);
        AjusterPresenceRelation(*it, a);
        // A relation deleted by the adjustment counts as empty, so its former weeks are subtracted
        // from those still to take.
        if (!LireRelation(*it, apres)) apres.Semaines = kDomaineVide;
        y -= avant.Semaines - apres.Semaines;
      }
    } else if (!liens.empty()) {
      ModificationPeriode a;
      if (Mobile(c)) {
        a.RetraitDomaine = prepare.SemainesRetrait;
        a.AjoutDomaine = prepare.SemainesAjout;
        if (place) a.AjoutPlacees = prepare.SemainesAjout;
      } else {
        a.RetraitPlacees = prepare.SemainesRetrait;
        a.AjoutPlacees = prepare.SemainesAjout;
      }
      a.Retirer = true;
      AjusterPresenceRelation(liens.front(), a);
    } else if (m.AjouterSiAbsente && !prepare.SemainesAjout.EstVide()) {
      D y = prepare.SemainesAjout;
      SauverPositionRessources();
      XiAllerA(TableRessources, x);
      // A grouping is added without looking at its own free weeks; other kinds are limited to the
      // weeks in which they are free.
      if (Genre(x) != kGenreRegroupementR) y = Libres(1, y, 0);
      RestaurerPositionRessources();
      // Under a grouping, a resource already there (itself or through a linked one) is not added.
      if (genre0 == kGenreRegroupementR) y -= SemainesPresenceRessourceCours(x, cours, false, true, false);
      if (!y.EstVide() && AjouterRessourceAuCours(cours, x, y)) {
        XiAllerA(TableCours, cours);
        MarquerSemainesRessourcesModifiees(false);
      }
    } else if (!prepare.SemainesAjout.EstVide() && x == r0) {
      --m.NombreTraites;
    }
  }
  XiAllerA(TableCours, cours);
  // Kinds 1 to 4 take part in groupings, so the course's groupings are brought into line; a room
  // skips this.
  if (genre0 >= kGenreRegroupementR && genre0 <= kGenrePartieDerniereR) AjusterRegroupementDuCours(true);
  XiAllerA(TableCours, cours);
}

namespace {

bool MereRessource(void* donnees) { return CollecterRessource(donnees); }

// After a change of the resource on a split course: the whole course's relations from its fractions'.
void RecalculerApresRessource(uint32_t ressource) {
  const int32_t genre = Genre(ressource);
  // A change on a grouping has also touched the resources below it, so all presences are rebuilt
  // instead of one.
  if (genre == kGenreRegroupementR) {
    RecalculerPresencesRessourcesCours();
    return;
  }
  const uint32_t entier = CoursCourant();
  RecalculerPresenceRessourceCours(ressource);
  if (ClasseOuPartie(genre)) {
    std::vector<uint32_t> meres;
    SauverPositionRessources();
    // The walk moves the resource cursor, so the resource is made current again for each kind.
    for (int32_t g : {kGenreRegroupementR, kGenreClasseR})
      if (XiAllerA(TableRessources, ressource))
        ParcourirRessourcesMeres(static_cast<TypeGenreRessource>(g), MereRessource, &meres);
    RestaurerPositionRessources();
    for (uint32_t r : meres) {
      XiAllerA(TableCours, entier);
      RecalculerPresenceRessourceCours(r);
    }
  }
  XiAllerA(TableCours, entier);
}

}  // namespace

// A whole course is changed through its fractions, and its own relations are then rebuilt from
// theirs. A fraction also has its whole course rebuilt. The count starts from 0, and the course
// cursor is put back at the end.
bool ModifierRessourceCoursCourantLocal(uint32_t ressource, ModificationRessource& m) {
  const uint32_t cours = CoursCourant();
  m.NombreTraites = 0;
  if (cours == 0) return false;
  SauverPointeurCours();
  const uint8_t genre = TableCours->Genre;
  std::vector<uint32_t> cibles;
  if (genre == kGenreCoursEntier) cibles = FractionsDuCours(cours);
  else cibles.push_back(cours);
  for (uint32_t f : cibles)
    if (XiAllerA(TableCours, f)) AppliquerModificationRessource(ressource, m);
  const bool traite = m.NombreTraites != 0;
  if (genre != kGenreCoursSimple) {
    const uint32_t entier = genre == kGenreFraction ? CoursEntierDe(cours) : cours;
    if (entier != 0 && XiAllerA(TableCours, entier) && TableCours->Genre == kGenreCoursEntier) {
      RecalculerApresRessource(ressource);
      if (XiAllerA(TableCours, entier)) CompacterCoursCourant(false, false);
    }
  }
  RestaurerPointeurCours();
  return traite;
}

bool ModifierRessourceListeLocale(uint32_t ressource, ModificationRessource& m, TListeCours& liste) {
  m.NombreTraites = 0;
  SauverPointeurCours();
  // Remembered before any change, because compaction can remove a fraction of the list;
  // RemplacerCoursDisparus needs this to replace it.
  const std::vector<uint32_t> entiers = MemoriserCoursEntiers(liste);
  for (uint32_t c : liste.Valeurs()) {
    if (TableCours == nullptr || !XiAllerA(TableCours, c)) continue;
    std::vector<uint32_t> cibles;
    if (TableCours->Genre == kGenreCoursEntier) cibles = FractionsDuCours(c);
    else cibles.push_back(c);
    for (uint32_t f : cibles)
      if (XiAllerA(TableCours, f)) AppliquerModificationRessource(ressource, m);
  }
  std::vector<uint32_t> faits;
  for (uint32_t e : entiers) {
    // Several fractions in the list may share one whole course, which is rebuilt and compacted
    // once, after all of them have been changed.
    if (std::find(faits.begin(), faits.end(), e) != faits.end()) continue;
    faits.push_back(e);
    if (XiAllerA(TableCours, e) && TableCours->Genre == kGenreCoursEntier) {
      RecalculerPresencesRessourcesCours();
      if (XiAllerA(TableCours, e)) CompacterCoursCourant(false, false);
    }
  }
  RemplacerCoursDisparus(liste, entiers);
  RestaurerPointeurCours();
  // True even if no course was treated; the result to look at is `m.NombreTraites`.
  return true;
}

// Installs the hook through which other screens change a resource of the current course; it
// answers the number of courses treated. It calls the general entry point, not the local one. In a
// removal SansControleDerniere stays false, so the last resource of a course is kept.
void InstallerModificationRessourceLocale() {
  ModifierRessourceCoursEcrans = [](bool ajouter, uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                                    uint8_t optionA) -> int32_t {
    ModificationRessource m;
    if (ajouter) {
      m.SemainesAjout = semaines;
      m.AjouterSiAbsente = true;
      m.GarderLibres = optionA != 0;
    } else {
      m.SemainesRetrait = semaines;
    }
    ModifierRessourceCoursCourant(ressource, m, false);
    return m.NombreTraites;
  };
}

void RetirerModificationRessourceLocale() { ModifierRessourceCoursEcrans = nullptr; }

}  // namespace velcor::ecrans
