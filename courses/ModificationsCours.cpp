/*
 * Changes the fields of the current course or of a selection: weightings, typology, site, memo,
 * subject, duration and grouping. Most single-course setters follow one rule: the change applies
 * to SemainesConsiderees, and a course reaching outside those weeks is split first so that the
 * part inside takes the value. A setter sends its command when EstHorsModeExclusif() answers 1,
 * and otherwise writes, notifies and compacts here. Selection setters filter the courses and call
 * the single-course setter on each. The initialisation installs the callbacks through which the
 * reference tables ask whether a record is in use and move courses off it, and the finalisation
 * removes them.
 */
#include "courses/ModificationsCours.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "courses/AccesLimitesCours.h"
#include "courses/CommandesCours.h"
#include "courses/Compactage.h"
#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/FractionnementCours.h"
#include "courses/Matieres.h"
#include "courses/MemosCours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "courses/RequetesCours.h"
#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/KvStream.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/MessagesDonnees.h"
#include "data/base/NetXi.h"
#include "data/tables/CommandesSelection.h"
#include "data/tables/ComposantesGroupes.h"
#include "data/tables/Ponderations.h"
#include "data/tables/RegroupementsCours.h"
#include "data/tables/Sites.h"
#include "data/tables/TypologiesCours.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"

// Its duration check must be installed before a duration is changed;
// InitialiserModuleModificationsCours does it.
ServicesModificationsCours ServicesModifications;
// The typology held by the last course written, saved just before it is replaced. When a fraction
// changes, its whole course is written after it, so the value is then the whole course's.
uint32_t TypologiePrecedenteCours = 0;

namespace {

using DP = TypeDomaineHebdomadaire;

bool CoursCourantPresent() { return TableCours != nullptr && XiNumeroCourant(TableCours) != 0; }
bool DroitModifierCoursConnecte() {
  return EnvironnementCours.DroitModifierCours();
}

// The notification carries the id of the current record and goes out only after a successful
// write.
bool ReecrireEtNotifier() {
  if (!XiModifier(TableCours)) return false;
  NotifierModificationTable(kOperationModification, NumeroTableCours(), TableCours->Identifiant);
  return true;
}

// Payload: a record's id (or a duration) then the weeks considered.
std::vector<uint8_t> PayloadSemaines(int32_t valeur, int32_t taille = 12, int32_t decalageSemaines = 4) {
  // The buffer starts at zero, so bytes that neither copy reaches are sent as zero. The default
  // layout puts the weeks right after the 4-byte value; a larger offset leaves room for flags
  // between them.
  std::vector<uint8_t> p(static_cast<size_t>(taille), 0);
  std::memcpy(p.data(), &valeur, 4);
  std::memcpy(p.data() + decalageSemaines, SemainesConsiderees.Octets, kTailleDomaine);
  return p;
}

// Sends a single-course command whose answer is the id of the course changed, made current.
bool EnvoyerPourCours(uint32_t commande, const std::vector<uint8_t>& payload) {
  // The change may split the course, so the one changed can differ from the one sent; its id comes
  // back in these 4 bytes and the table is moved to it.
  int32_t ident = 0;
  if (EnvoyerCommandeServeur(commande, TableCours->Identifiant, static_cast<int32_t>(payload.size()), payload.data(),
                             false, &ident, 4) == 0)
    return false;
  PositionnerCours(ident);
  return true;
}

// ---- The weeks-considered rule --------------------------------------------------------------

struct Champ {
  std::function<bool(const TypeCours&)> Differe;  // the course's field is not the value yet
  // Must write to whichever course is current when it is called, since a split moves the table
  // between the making of the field and its use, and the whole course is set by the same call.
  std::function<void()> Fixer;                    // sets it on the current course's buffer
  bool T2 = false;                                // the second weighting's exception
};

// Applies the field to the current course on the weeks considered, splitting it when its weeks reach
// outside them; 1 when a course changed. The course changed is current afterwards.
int32_t AppliquerSurSemaines(const Champ& champ) {
  // A copy, because splitting and moving replace the buffer while the original state and weeks are
  // still needed.
  const TypeCours c = *TableCours;
  const DP& d = SemainesConsiderees;
  // A placed course is judged on the weeks it occupies, another on those it may take. If none is
  // among the weeks considered, nothing is changed.
  const DP semaines = EtatPlace(c.Etat) ? c.SemainesPlacees : c.DomaineSemaines;
  if ((d & semaines).EstVide()) return 0;
  const bool sansPlace = !EtatPlace(c.Etat);
  const bool entier = champ.T2 && c.Genre == kGenreCoursEntier;
  // A mobile course without a place has no fixed weeks to divide, so it is not split and takes the
  // value whole, even when only some of its possible weeks are considered.
  if (!(c.Mobile != 0 && sansPlace && !entier)) {
    if (c.Etat == kEtatAPlacer) {
      if ((c.DomaineSemaines & d).EstVide()) return 0;
    } else if (((c.Mobile != 0 ? c.SemainesPlacees : c.DomaineSemaines) & d).EstVide()) {
      return 0;
    }
    uint32_t produits[2] = {0, 0};
    // After a split, the first product is the course that takes the value; without one the table
    // stays on the original course, whose weeks all take it. With weeks {1..4} and {3,4}
    // considered, the value is meant for the part on {3,4}.
    if (FractionnerCoursSurSemaines(d, static_cast<int32_t>(c.NombreSemaines), produits) && produits[0] != 0)
      XiAllerA(TableCours, produits[0]);
  }
  champ.Fixer();
  if (!ReecrireEtNotifier()) return 0;
  // A whole course carries the same field as its fractions, so it takes the value too. The
  // position is saved around this step so that the fraction changed is current on return.
  if (TableCours->Genre == kGenreFraction) {
    const uint32_t cours = XiNumeroCourant(TableCours);
    if (const uint32_t e = CoursEntierDe(cours); e != 0) {
      SauverPointeurCours();
      if (XiAllerA(TableCours, e)) {
        champ.Fixer();
        ReecrireEtNotifier();
      }
      RestaurerPointeurCours();
    }
  }
  return 1;
}

// The single-course setter's local apply: a whole course through its fractions (nothing when they
// differ in duration, subject or resources). `restes` counts the fractions left as they were.
bool AppliquerLocalement(const Champ& champ, int32_t* restes = nullptr) {
  const uint32_t cours = XiNumeroCourant(TableCours);
  int32_t changes = 0;
  if (TableCours->Genre == kGenreCoursEntier) {
    // Fractions that differ this way are left untouched, yet the answer is true.
    if ((TableCours->DifferencesFractions & kDifferenceDureeMatiereRessources) != 0) return true;
    for (uint32_t f : FractionsDuCours(cours)) {
      if (!XiAllerA(TableCours, f)) continue;
      const int32_t n = AppliquerSurSemaines(champ);
      changes += n;
      if (n == 0 && restes != nullptr) ++*restes;
    }
    // The table is back on the whole course, which may already have the value through one of its
    // fractions; it is written only if it still differs.
    if (XiAllerA(TableCours, cours) && champ.Differe(*TableCours)) {
      champ.Fixer();
      ReecrireEtNotifier();
    }
    XiAllerA(TableCours, cours);
  } else {
    // A value already in place counts as success and writes nothing.
    if (!champ.Differe(*TableCours)) return true;
    changes = AppliquerSurSemaines(champ);
  }
  MarquerBaseModifiee();
  // Neighbouring parts may have become alike through the change, so compaction comes last, once
  // the fractions have been written.
  if (CoursCourantPresent()) CompacterCoursCourant(false, false);
  // False here means that no week of the course, or of its fractions, let the value be applied.
  return changes > 0;
}

// The common path of a single-course setter under the rule.
bool ModifierSurSemaines(uint32_t commande, const std::vector<uint8_t>& payload, const Champ& champ) {
  if (!CoursCourantPresent()) return false;
  CommandeEnCours enCours(commande);
  // The server applies the same rule to the weeks in the payload, so nothing is written here on
  // that path.
  if (EstHorsModeExclusif() == 1) return EnvoyerPourCours(commande, payload);
  return AppliquerLocalement(champ);
}

// The common path of a selection setter: each course that still exists, whose field differs (when
// `differe` is given) and whose week domain meets the weeks considered goes through the single-course
// setter; the selection keeps those that changed.
int32_t ModifierSelection(uint32_t commande, int32_t parametre, const std::vector<uint8_t>& entete,
                          EnsembleCardinaux& selection, bool avecCompte,
                          const std::function<bool(const TypeCours&)>& retenu, const std::function<bool()>& setter) {
  if (TableCours == nullptr) return 0;
  CommandeEnCours enCours(commande);
  if (EstHorsModeExclusif() == 1) return EnvoyerSelectionCours(commande, parametre, entete, selection, avecCompte);
  // The selection doubles as the result, so the loop reads from a copy while the original is
  // emptied and refilled.
  EnsembleCardinaux copie;
  EnsembleCopier(selection, copie);
  EnsembleVider(selection);
  SauverPointeurCours();
  // Under the counting wait window when there is more than one course.
  PatienterSurSelection(copie.Nombre, [&](int32_t i) {
    // The order of the tests matters: the filter reads the record just reached and the setter
    // works on it as the current course. The number kept is the one first selected, even when the
    // setter split the course and changed another.
    if (XiAllerA(TableCours, copie.Valeurs[i]) && retenu(*TableCours) && setter())
      EnsembleAjouter(copie.Valeurs[i], selection);
    return false;
  });
  RestaurerPointeurCours();
  EnsembleLiberer(copie);
  return selection.Nombre;
}

// Looks at the domain even for a placed course, whereas the setters look at its placed weeks. A
// mobile course with domain {1..5} placed on {1,2} passes for week 4, then is refused by the
// setter.
bool DomaineDansSemaines(const TypeCours& c) { return !(c.DomaineSemaines & SemainesConsiderees).EstVide(); }

// A field set by record number of a reference table.
template <typename Membre>
Champ ChampReference(Membre membre, uint32_t valeur) {
  // The value is captured by copy, so the field does not depend on what is current when it was
  // built.
  return Champ{[membre, valeur](const TypeCours& c) { return c.*membre != valeur; },
               [membre, valeur] { TableCours->*membre = valeur; }};
}

// A reference field (a record number of the slot's table, 0 for none where allowed).
using MembreCours = uint32_t TypeCours::*;
bool ModifierReference(uint32_t commande, int32_t emplacement, MembreCours membre, uint32_t valeur, bool t2 = false,
                       const std::function<void()>& avant = nullptr) {
  // Records are named by number here but by id in the payload. A value of 0 skips the lookup and
  // travels as id 0, which clears the field; a number with no record is refused before anything is
  // sent.
  if (!CoursCourantPresent()) return false;
  const int32_t ident = valeur == 0 ? 0 : IdentReference(emplacement, valeur);
  if (valeur != 0 && !ReferenceExiste(emplacement, valeur)) return false;
  Champ champ = ChampReference(membre, valeur);
  champ.T2 = t2;
  // The extra step runs before the assignment, so it still sees the old value, and it runs again
  // for each course written.
  if (avant) champ.Fixer = [membre, valeur, avant] {
    avant();
    TableCours->*membre = valeur;
  };
  return ModifierSurSemaines(commande, PayloadSemaines(ident), champ);
}

int32_t ModifierReferenceSelection(uint32_t commande, int32_t emplacement, MembreCours membre, uint32_t valeur,
                                   EnsembleCardinaux& selection, bool (*setter)(uint32_t)) {
  const int32_t ident = valeur == 0 ? 0 : IdentReference(emplacement, valeur);
  if (valeur != 0 && !ReferenceExiste(emplacement, valeur)) return 0;
  // The selection form of a command is the next code after the single one. Courses that already
  // have the value are filtered out, so they do not come back in the selection.
  return ModifierSelection(
      commande + 1, 0, PayloadSemaines(ident), selection, true,
      [membre, valeur](const TypeCours& c) { return c.*membre != valeur && DomaineDansSemaines(c); },
      [setter, valeur] { return setter(valeur); });
}

// ---- Groupings -------------------------------------------------------------------------------

// Set while the groupings table takes a grouping out of every course before deleting it.
bool retraitRegroupement = false;

bool RegroupementDeCours(uint32_t regroupement) {
  // Walks the table, fractions included, until the first match, then restores the position.
  // Grouping 0 means none and is not reported as used.
  if (TableCours == nullptr || regroupement == 0) return false;
  SauverPointeurCours();
  bool utilise = false;
  for (bool b = XiPremier(TableCours, 0); b && !utilise; b = XiSuivant(TableCours, 0))
    utilise = TableCours->Regroupement == regroupement;
  RestaurerPointeurCours();
  return utilise;
}

void RetirerRegroupementDeTousLesCours(uint32_t regroupement) {
  if (TableCours == nullptr) return;
  // The courses are listed before they are changed, because changing one moves the table and would
  // break the walk. Fractions are left out: they follow their whole course.
  std::vector<uint32_t> cours;
  SauverPointeurCours();
  for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0))
    if (TableCours->Regroupement == regroupement && TableCours->Genre != kGenreFraction)
      cours.push_back(XiNumeroCourant(TableCours));
  // Keeps ModifierRegroupementCoursCourant from deleting the grouping itself when its last course
  // leaves, as the caller is about to do so. It must be lowered again afterwards.
  retraitRegroupement = true;
  for (uint32_t c : cours)
    if (XiAllerA(TableCours, c)) ModifierRegroupementCoursCourant(0);
  retraitRegroupement = false;
  RestaurerPointeurCours();
}

std::vector<uint32_t> ClassesEtParties(uint32_t cours) {
  EnsembleCardinaux e;
  EnsembleInitialiser(e);
  SauverPointeurCours();
  if (XiAllerA(TableCours, cours)) ClassesEtPartiesCoursCourant(e);
  RestaurerPointeurCours();
  // The values are copied out before the set is freed. Two results are compared element by
  // element, so both content and order count.
  std::vector<uint32_t> v(e.Valeurs, e.Valeurs + e.Nombre);
  EnsembleLiberer(e);
  return v;
}

// A fraction whose whole course cannot be found stands for itself. The position is restored, so
// callers can go on reading the course they were on.
uint32_t EntierOuLuiMeme(uint32_t cours) {
  SauverPointeurCours();
  uint32_t entier = cours;
  if (XiAllerA(TableCours, cours) && TableCours->Genre == kGenreFraction)
    if (const uint32_t e = CoursEntierDe(cours); e != 0) entier = e;
  RestaurerPointeurCours();
  return entier;
}

}  // namespace

// ---- Weighting, second weighting, typology, site --------------------------------------------

bool ModifierPonderationCoursCourant(uint32_t p) {
  // 0 is accepted and removes the weighting; the same holds for the second weighting and the
  // typology below.
  return ModifierReference(CM_MODIFIER_PONDERATION_COURS, kEmplacementPonderations, &TypeCours::Ponderation, p);
}
int32_t ModifierPonderationSelectionCours(EnsembleCardinaux& s, uint32_t p) {
  return ModifierReferenceSelection(CM_MODIFIER_PONDERATION_COURS, kEmplacementPonderations, &TypeCours::Ponderation,
                                    p, s, ModifierPonderationCoursCourant);
}
bool ModifierPonderationT2CoursCourant(uint32_t p) {
  return ModifierReference(CM_MODIFIER_PONDERATION_T2_COURS, kEmplacementPonderations, &TypeCours::PonderationT2, p,
                           true);
}
int32_t ModifierPonderationT2SelectionCours(EnsembleCardinaux& s, uint32_t p) {
  return ModifierReferenceSelection(CM_MODIFIER_PONDERATION_T2_COURS, kEmplacementPonderations,
                                    &TypeCours::PonderationT2, p, s, ModifierPonderationT2CoursCourant);
}
// The added step records the old typology in TypologiePrecedenteCours before each assignment.
bool ModifierTypologieCoursCourant(uint32_t t) {
  return ModifierReference(CM_MODIFIER_TYPOLOGIE_DU_COURS, kEmplacementTypologies, &TypeCours::Typologie, t, false,
                           [] { TypologiePrecedenteCours = TableCours->Typologie; });
}
int32_t ModifierTypologieSelectionCours(EnsembleCardinaux& s, uint32_t t) {
  return ModifierReferenceSelection(CM_MODIFIER_TYPOLOGIE_DU_COURS, kEmplacementTypologies, &TypeCours::Typologie, t, s,
                                    ModifierTypologieCoursCourant);
}
bool ModifierSiteCoursCourant(uint32_t site) {
  return ModifierReference(CM_MODIFIER_SITE_COURS, kEmplacementSites, &TypeCours::Site, site);
}
int32_t ModifierSiteSelectionCours(EnsembleCardinaux& s, uint32_t site) {
  return ModifierReferenceSelection(CM_MODIFIER_SITE_COURS, kEmplacementSites, &TypeCours::Site, site, s,
                                    ModifierSiteCoursCourant);
}

// ---- Memo -----------------------------------------------------------------------------------

namespace {

// The text fills a 256-byte short string, a length byte and up to 255 characters, and the weeks
// follow at offset 256.
std::vector<uint8_t> PayloadMemo(const std::string& texte) {
  std::vector<uint8_t> p(263, 0);
  EcrireTexteCourt(p.data(), kLongueurTexteMemo, texte);
  std::memcpy(p.data() + 256, SemainesConsiderees.Octets, kTailleDomaine);
  return p;
}

}  // namespace

bool ModifierMemoCoursCourant(const std::string& texteDonne) {
  // Cut before the comparison as well as before sending: a memo holds at most 255 bytes, so a
  // longer text would differ from its stored form for ever.
  const std::string texte = texteDonne.substr(0, kLongueurTexteMemo);
  // The test ignores the record it receives and reads the memo of the current course, so the table
  // must be on the course being tested. Setting the text leaves the course record unwritten; the
  // rewrite that follows in the common path stores its memo reference.
  const Champ champ{[texte](const TypeCours&) { return TexteMemoCours() != texte; },
                    [texte] { ModifierTexteMemoCours(texte); }};
  return ModifierSurSemaines(CM_MODIFIER_MEMO_COURS, PayloadMemo(texte), champ);
}

int32_t ModifierMemoSelectionCours(EnsembleCardinaux& selection, const std::string& texteDonne) {
  const std::string texte = texteDonne.substr(0, kLongueurTexteMemo);
  // The filter looks at the weeks alone. A course that already has this text passes, and since the
  // setter answers true for it, it stays in the selection.
  return ModifierSelection(CM_MODIFIER_MEMO_COURS + 1, 0, PayloadMemo(texte), selection, true, DomaineDansSemaines,
                           [&texte] { return ModifierMemoCoursCourant(texte); });
}

// ---- Subject --------------------------------------------------------------------------------

bool ModifierMatiereCoursCourantSurSemaines(uint32_t matiere) {
  if (!CoursCourantPresent() || !DroitModifierCoursConnecte() || CoursEnAccesLimite()) return false;
  // An id of 0 ends the call, so a course cannot lose its subject here.
  const int32_t ident = IdentReference(kEmplacementMatieres, matiere);
  if (ident == 0) return false;
  CommandeEnCours enCours(CM_MODIFIER_MATIERE_COURS_SUR_SEMAINES);
  if (EstHorsModeExclusif() == 1) return EnvoyerPourCours(CM_MODIFIER_MATIERE_COURS_SUR_SEMAINES, PayloadSemaines(ident));
  // Counts the fractions that took no value because their weeks lie outside those considered; if
  // there are some, the user is told once the change is done.
  int32_t restes = 0;
  const bool change = AppliquerLocalement(ChampReference(&TypeCours::Matiere, matiere), &restes);
  if (restes > 0)
    MessageDonnees(TraduireCle("SupCoursCertainsCoursNonTraites"), kGenreMessageInformationOuConfirmation, kBoutonsOk);
  return change;
}

// Takes the subject from the current record of TableMatieres and writes it to the current record
// alone, without splitting on weeks or visiting fractions.
bool ModifierMatiereCoursCourant() {
  if (!CoursCourantPresent() || TableMatieres == nullptr) return false;
  const uint32_t matiere = XiNumeroCourant(TableMatieres);
  const int32_t ident = matiere == 0 ? 0 : IdentReference(kEmplacementMatieres, matiere);
  CommandeEnCours enCours(CM_MODIFIER_MATIERE_COURS);
  if (EstHorsModeExclusif() == 1)
    return ident != 0 && EnvoyerPourCours(CM_MODIFIER_MATIERE_COURS, PayloadSemaines(ident));
  if (matiere == 0) return false;
  TableCours->Matiere = matiere;
  if (!ReecrireEtNotifier()) return false;
  MarquerBaseModifiee();
  CompacterCoursCourant(false, false);
  return true;
}

bool ModifierMatiereSelectionCours(EnsembleCardinaux& selection) {
  // The subject must stay current during the whole loop, since the setter reads it again from
  // TableMatieres for each course.
  if (TableMatieres == nullptr || XiNumeroCourant(TableMatieres) == 0) return false;
  const int32_t ident = IdentReference(kEmplacementMatieres, XiNumeroCourant(TableMatieres));
  return ModifierSelection(CM_MODIFIER_MATIERE_SELECTION_COURS, 0, PayloadSemaines(ident), selection, false,
                           [](const TypeCours& c) { return c.Genre == kGenreCoursEntier; },
                           ModifierMatiereCoursCourant) > 0;
}

// ---- Duration -------------------------------------------------------------------------------

namespace {

std::vector<uint8_t> PayloadDuree(uint32_t duree, bool depuisDebut, bool diagnostic) {
  // Duration in bytes 0 to 3, the two flags in bytes 4 and 5, the weeks from byte 6, within 16
  // bytes.
  std::vector<uint8_t> p = PayloadSemaines(static_cast<int32_t>(duree), 16, 6);
  p[4] = depuisDebut ? 1 : 0;
  p[5] = diagnostic ? 1 : 0;
  return p;
}

// The current course takes the duration; a placed course changed from the start keeps its end.
void ChangerDuree(uint32_t duree, bool depuisDebut) {
  TypeCours& c = *TableCours;
  // A place at or past the number of places in the week means the course has none, so there is
  // nothing to shift.
  if (depuisDebut && c.Place < NombrePlacesSemaine()) {
    // Computed in signed 64 bits, as the unsigned result could wrap. Place 10 and duration 4
    // changed to 6 give place 8, and the end stays at 14. Place 1 and duration 2 changed to 5
    // would give -2, so the course starts at 0 and its end moves.
    const int64_t place = static_cast<int64_t>(c.Place) + c.Duree - duree;
    c.Place = static_cast<uint32_t>(place < 0 ? 0 : place);
  }
  c.Duree = duree;
  // The weeks of the resources are marked only if the record was written.
  if (ReecrireEtNotifier()) MarquerSemainesRessourcesModifiees(false);
}

}  // namespace

bool ModifierDureeCoursCourant(uint32_t duree, bool depuisDebut, bool diagnostic) {
  if (!CoursCourantPresent() || duree == 0 || !DroitModifierCoursConnecte()) return false;
  const TypeCours c = *TableCours;
  const DP& d = SemainesConsiderees;
  // A whole course is judged on its placed weeks whatever its state; another course without a
  // place is judged on its domain.
  const DP semaines = !EtatPlace(c.Etat) && c.Genre != kGenreCoursEntier ? c.DomaineSemaines : c.SemainesPlacees;
  if ((semaines & d).EstVide()) return false;
  // Codes 0 and 1 let the change through, 2 and above refuse it. The check comes before the
  // command is sent, so a client does not ask for a change it would refuse itself.
  if (ServicesModifications.CodeModificationDuree(duree, depuisDebut, diagnostic) >= 2)
    return false;
  CommandeEnCours enCours(CM_MODIFIER_DUREE_COURS);
  if (EstHorsModeExclusif() == 1) return EnvoyerPourCours(CM_MODIFIER_DUREE_COURS, PayloadDuree(duree, depuisDebut, diagnostic));
  const uint32_t cours = XiNumeroCourant(TableCours);
  const DP siens = EtatPlace(c.Etat) ? c.SemainesPlacees : c.DomaineSemaines;
  // No placed week lies outside those considered, so no split is needed and the whole course and
  // its fractions all take the duration. Placed on {1,2,3}, the course passes with {1..5}
  // considered but not with {2,3}, which leaves week 1 out.
  if (c.Genre == kGenreCoursEntier && (c.SemainesPlacees - d).EstVide()) {
    ChangerDuree(duree, depuisDebut);
    for (uint32_t f : FractionsDuCours(cours))
      if (XiAllerA(TableCours, f)) ChangerDuree(duree, depuisDebut);
    XiAllerA(TableCours, cours);
  } else if (c.Genre == kGenreCoursSimple && (siens - d).EstVide()) {
    ChangerDuree(duree, depuisDebut);
  } else {
    // Otherwise the part inside the weeks considered is split off and it alone takes the duration.
    // A mobile course without a place is not split, as in AppliquerSurSemaines.
    if (!(c.Mobile != 0 && !EtatPlace(c.Etat))) {
      uint32_t produits[2] = {0, 0};
      if (FractionnerCoursSurSemaines(d, static_cast<int32_t>(c.NombreSemaines), produits) && produits[0] != 0)
        XiAllerA(TableCours, produits[0]);
    }
    ChangerDuree(duree, depuisDebut);
  }
  MarquerBaseModifiee();
  CompacterCoursCourant(false, false);
  return true;
}

int32_t ModifierDureeSelectionCours(EnsembleCardinaux& selection, uint32_t duree, bool depuisDebut, bool diagnostic) {
  return ModifierSelection(CM_MODIFIER_DUREE_COURS + 1, 0, PayloadDuree(duree, depuisDebut, diagnostic), selection,
                           true, DomaineDansSemaines,
                           [=] { return ModifierDureeCoursCourant(duree, depuisDebut, diagnostic); });
}

// ---- Groupings ------------------------------------------------------------------------------

bool ModifierRegroupementCoursCourant(uint32_t regroupement) {
  if (!CoursCourantPresent()) return false;
  // Already in the grouping: success, with no command and no write.
  if (TableCours->Regroupement == regroupement) return true;
  const int32_t ident = regroupement == 0 ? 0 : IdentReference(kEmplacementRegroupements, regroupement);
  if (regroupement != 0 && !ReferenceExiste(kEmplacementRegroupements, regroupement)) return false;
  CommandeEnCours enCours(CM_MODIFIER_REGROUPEMENT_COURS);
  if (EstHorsModeExclusif() == 1)
    return EnvoyerCommandeServeur(CM_MODIFIER_REGROUPEMENT_COURS, TableCours->Identifiant, 4, &ident, false, nullptr,
                                  0) != 0;
  if (CoursEnAccesLimite()) return false;
  const uint32_t cours = XiNumeroCourant(TableCours);
  // The grouping belongs to the whole course, so a call on a fraction changes the whole course and
  // all its fractions; the starting course is made current again at the end.
  const uint32_t entier = EntierOuLuiMeme(cours);
  if (!XiAllerA(TableCours, entier)) return false;
  const uint32_t ancien = TableCours->Regroupement;
  TableCours->Regroupement = regroupement;
  ReecrireEtNotifier();
  for (uint32_t f : FractionsDuCours(entier)) {
    if (!XiAllerA(TableCours, f)) continue;
    TableCours->Regroupement = regroupement;
    ReecrireEtNotifier();
  }
  // A grouping left by its last course is deleted. This must come after the loop, because the
  // search also counts fractions and would still find the old number in those not yet rewritten.
  if (ancien != 0 && !retraitRegroupement && !RegroupementDeCours(ancien)) SupprimerRegroupementCoursNumero(ancien);
  MarquerBaseModifiee();
  XiAllerA(TableCours, cours);
  return true;
}

bool ModifierRegroupementSelectionCours(EnsembleCardinaux& selection, uint32_t regroupement) {
  const int32_t ident = regroupement == 0 ? 0 : IdentReference(kEmplacementRegroupements, regroupement);
  if (regroupement != 0 && !ReferenceExiste(kEmplacementRegroupements, regroupement)) return false;
  // The grouping's id travels as the command's parameter and the fixed bytes are empty. Fractions
  // are filtered out, since their whole course passes the grouping on to them.
  return ModifierSelection(
             CM_MODIFIER_REGROUPEMENT_SELECTION_COURS, ident, {}, selection, false,
             [regroupement](const TypeCours& c) { return c.Genre != kGenreFraction && c.Regroupement != regroupement; },
             [regroupement] { return ModifierRegroupementCoursCourant(regroupement); }) > 0;
}

bool GenererRegroupementsCours(EnsembleCardinaux& selection) {
  if (TableCours == nullptr) return false;
  CommandeEnCours enCours(CM_GENERER_REGROUPEMENTS_COURS);
  if (EstHorsModeExclusif() == 1) {
    std::vector<uint8_t> payload;
    TKvStream::EcrireSelectionDansBuffer(selection, TableCours, payload);
    return EnvoyerCommandeServeur(CM_GENERER_REGROUPEMENTS_COURS, 0, static_cast<int32_t>(payload.size()),
                                  payload.data(), true, nullptr, 0) != 0;
  }
  SauverPointeurCours();
  // Whole courses already dealt with, so that one reached again through a fraction or a partner is
  // not grouped twice.
  std::vector<uint32_t> traites;
  auto traite = [&](uint32_t c) { return std::find(traites.begin(), traites.end(), c) != traites.end(); };
  // Starts just past the number of groupings: with 6 of them the first name tried is "0007". Names
  // already taken are stepped over below.
  int32_t compteur = NombreReferences(kEmplacementRegroupements) + 1;
  for (int32_t i = 0; i < selection.Nombre; ++i) {
    const uint32_t c = selection.Valeurs[i];
    if (!XiAllerA(TableCours, c)) continue;
    const uint32_t entierC = EntierOuLuiMeme(c);
    if (traite(entierC)) continue;
    const uint32_t matiere = TableCours->Matiere;
    const std::vector<uint32_t> classes = ClassesEtParties(c);
    // Gathers the whole courses of the selection with the same subject and the same classes and
    // parts. Two fractions of one course add it once.
    std::vector<uint32_t> ensemble{entierC};
    for (int32_t j = 0; j < selection.Nombre; ++j) {
      const uint32_t o = selection.Valeurs[j];
      if (o == c || !XiAllerA(TableCours, o) || TableCours->Matiere != matiere || ClassesEtParties(o) != classes)
        continue;
      const uint32_t e = EntierOuLuiMeme(o);
      if (std::find(ensemble.begin(), ensemble.end(), e) == ensemble.end()) ensemble.push_back(e);
    }
    traites.insert(traites.end(), ensemble.begin(), ensemble.end());
    if (!XiAllerA(TableCours, entierC)) continue;
    // Looks for a grouping the set can keep, starting from the first course's. Groupings 5, 0, 5
    // keep 5 but are not uniform; 5 and 7 conflict, so g becomes 0 and a new grouping is needed.
    uint32_t g = TableCours->Regroupement;
    bool uniforme = true;
    for (uint32_t e : ensemble) {
      if (!XiAllerA(TableCours, e) || TableCours->Regroupement == g) continue;
      uniforme = false;
      if (g != 0 && TableCours->Regroupement != 0) g = 0;
    }
    // A course with no partner needs no grouping and loses the one it had.
    if (ensemble.size() == 1) {
      if (XiAllerA(TableCours, entierC)) ModifierRegroupementCoursCourant(0);
      continue;
    }
    // A grouping also used by a course outside the set cannot be reused, or that course would be
    // joined to the set.
    bool dehors = false;
    if (g != 0)
      for (bool b = XiPremier(TableCours, 0); b && !dehors; b = XiSuivant(TableCours, 0))
        dehors = TableCours->Regroupement == g && TableCours->Genre != kGenreFraction &&
                 std::find(ensemble.begin(), ensemble.end(), XiNumeroCourant(TableCours)) == ensemble.end();
    if (g != 0 && !dehors && uniforme) continue;
    if (g == 0 || dehors) {
      // A new grouping under the first free four-digit number.
      for (;; ++compteur) {
        char nom[16];
        std::snprintf(nom, sizeof nom, "%04d", compteur);
        if (ChercherRegroupementParNom(nom)) continue;
        if (!CreerRegroupementCours(nom)) break;
        g = XiNumeroCourant(TableRegroupementsCours);
        // Moves past the name just used, so the next set does not try it again.
        ++compteur;
        break;
      }
      if (g == 0) continue;
    }
    // Goes through the selection setter, so courses already in g are left alone, fractions follow,
    // and a grouping emptied by the move is deleted.
    EnsembleCardinaux s;
    EnsembleInitialiser(s);
    for (uint32_t e : ensemble) EnsembleAjouter(e, s);
    ModifierRegroupementSelectionCours(s, g);
    EnsembleLiberer(s);
  }
  RestaurerPointeurCours();
  return true;
}

namespace {

// Whether some course, fraction or whole course, names that record of a reference table.
bool CoursNommantReference(MembreCours membre, uint32_t valeur) {
  // 0 stands for no reference, so it is not reported as used, although courses may hold it.
  if (TableCours == nullptr || valeur == 0) return false;
  SauverPointeurCours();
  bool trouve = false;
  for (bool b = XiPremier(TableCours, 0); b && !trouve; b = XiSuivant(TableCours, 0)) trouve = TableCours->*membre == valeur;
  RestaurerPointeurCours();
  return trouve;
}

// Before a reference record is deleted locally: every course naming it, fractions included, names
// the other one on all its weeks (the course command runs locally, inside the deletion's own).
void RepointerReferenceDesCours(uint32_t commande, MembreCours membre, uint32_t ancienne, uint32_t nouvelle) {
  if (TableCours == nullptr || ancienne == 0) return;
  CommandeEnCours enCours(commande);
  // Listed first and changed afterwards, so that no record is rewritten during the walk. The field
  // is set directly, without the weeks rule, so nothing is split.
  std::vector<uint32_t> cours;
  SauverPointeurCours();
  for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0))
    if (TableCours->*membre == ancienne) cours.push_back(XiNumeroCourant(TableCours));
  for (uint32_t c : cours) {
    if (!XiAllerA(TableCours, c)) continue;
    TableCours->*membre = nouvelle;
    ReecrireEtNotifier();
  }
  RestaurerPointeurCours();
  // The base is left unmarked when no course named the record.
  if (!cours.empty()) MarquerBaseModifiee();
}

}  // namespace

// Must run before the reference tables need to know whether a record is in use and before a
// duration is changed.
void InitialiserModuleModificationsCours() {
  InstallerCrochetsGroupesCours();
  // The course table answers whether a typology, a weighting or a site is in use, and moves its
  // courses off one that is deleted.
  TypologieUtiliseeParCours = [](uint32_t t) { return CoursNommantReference(&TypeCours::Typologie, t); };
  RepointerTypologieCours = [](uint32_t ancienne, uint32_t nouvelle) {
    RepointerReferenceDesCours(CM_MODIFIER_TYPOLOGIE_DU_COURS, &TypeCours::Typologie, ancienne, nouvelle);
  };
  PonderationUtiliseeParCours = [](uint32_t p) {
    // Either weighting field is enough to keep the record in use, whereas each field has its own
    // callback for moving courses off it.
    return CoursNommantReference(&TypeCours::Ponderation, p) || CoursNommantReference(&TypeCours::PonderationT2, p);
  };
  RepointerPonderationCours = [](uint32_t ancienne, uint32_t nouvelle) {
    RepointerReferenceDesCours(CM_MODIFIER_PONDERATION_COURS, &TypeCours::Ponderation, ancienne, nouvelle);
  };
  RepointerSecondePonderationCours = [](uint32_t ancienne, uint32_t nouvelle) {
    RepointerReferenceDesCours(CM_MODIFIER_PONDERATION_T2_COURS, &TypeCours::PonderationT2, ancienne, nouvelle);
  };
  UtilisateursSites.CoursDuSite = [](uint32_t site) { return CoursNommantReference(&TypeCours::Site, site); };
  UtilisateursSites.RetirerSiteDesCours = [](uint32_t site) {
    RepointerReferenceDesCours(CM_MODIFIER_SITE_COURS + 1, &TypeCours::Site, site, kAucunSite);
  };
  // A duration change is checked as the screens check it: the room the course's place leaves in
  // its day, its access and the user's right.
  ServicesModifications.CodeModificationDuree = &CodeModificationDureeCoursCourant;
  // These two are set only when empty, so a callback installed earlier stays in place.
  if (!RegroupementUtiliseParCours) RegroupementUtiliseParCours = RegroupementDeCours;
  if (!RetirerRegroupementDesCours) RetirerRegroupementDesCours = RetirerRegroupementDeTousLesCours;
}

// Clears the callbacks so that the tables no longer call into this module, including the two
// grouping callbacks even if they were installed elsewhere. Resetting the services removes the
// duration check as well.
void FinaliserModuleModificationsCours() {
  CrochetsGroupes.AjouterRessourceCours = nullptr;
  CrochetsGroupes.RetirerRessourceCours = nullptr;
  RegroupementUtiliseParCours = nullptr;
  RetirerRegroupementDesCours = nullptr;
  TypologieUtiliseeParCours = nullptr;
  RepointerTypologieCours = nullptr;
  PonderationUtiliseeParCours = nullptr;
  RepointerPonderationCours = nullptr;
  RepointerSecondePonderationCours = nullptr;
  UtilisateursSites.CoursDuSite = nullptr;
  UtilisateursSites.RetirerSiteDesCours = nullptr;
  ServicesModifications = {};
}

// Completes the check with the current course and the weeks considered, the two things the
// installed callback is not given.
uint8_t CodeModificationDureeCoursCourant(uint32_t duree, bool depuisDebut, bool diagnostic) {
  return CodeModificationDureeCours(XiNumeroCourant(TableCours), duree, depuisDebut, diagnostic, SemainesConsiderees);
}
