/*
 * Applies the changes asked on a list of courses: duplication, values, groupings, duration,
 * placement properties, memo and deletion. Most actions come in two layers: one takes the
 * selection, opens an entry window or asks for confirmation, the other filters the courses, runs
 * the data command, re-sorts the list and reports how many were changed. They share the courses
 * table's current record, which a guard saves and restores around each walk. What must survive a
 * command, such as the selection and its whole courses, is captured before it runs, because
 * courses can vanish during the change.
 */
#include "screens/courses/ActionsSelectionCours.h"

#include <algorithm>

#include "courses/AccesLimitesCours.h"
#include "courses/CommandesCours.h"
#include "courses/Cours.h"
#include "courses/Extraction.h"
#include "courses/FractionsCours.h"
#include "courses/ModePlacementCours.h"
#include "courses/ModificationsCours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RequetesCours.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/RegroupementsCours.h"
#include "foundation/Domaine.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "kernel/Traduction.h"
#include "placement/CommandesPlacement.h"
#include "screens/courses/EcrAffEnListe.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

// The entry windows for a grouping name, a duration, placement properties and a memo are reached
// through these hooks. An answer of false means the entry was given up, and the action then stops
// without changing anything.
ServicesActionsSelectionType ServicesActionsSelection;

namespace {

// Guards nest: ModifierValeurAsc holds one while HorsAccesLimiteAsc takes another. Each restore
// must therefore match the latest save, which the reverse order of destruction ensures, early
// returns included.
struct GarderPositionCoursAsc {
  GarderPositionCoursAsc() { SauverPointeurCours(); }
  ~GarderPositionCoursAsc() { RestaurerPointeurCours(); }
};

// On true the table stands on that course, and the checks that read the current record depend on
// it. A zero number, a record that cannot be reached or an absent table gives false.
bool AllerCoursAsc(uint32_t cours) { return TableCours != nullptr && cours != 0 && XiAllerA(TableCours, cours); }

// A bit mask tested against DifferencesFractions, not a count; SupprimerListeCours uses it.
constexpr uint8_t kDifferenceMarque4Asc = 4;

void RafraichirToutAsc() { shell::RafraichirAffichageCourant(true, true, true, false); }

// The courses of the list that are not in limited access for the connected user.
TListeCours HorsAccesLimiteAsc(const TListeCours& liste) {
  // Courses that can no longer be reached are dropped along with those in limited access.
  TListeCours gardes;
  GarderPositionCoursAsc garde;
  for (uint32_t c : liste)
    if (AllerCoursAsc(c) && !CoursEnAccesLimite()) gardes.Ajouter(c);
  return gardes;
}

// The frame of the values the course list chooses: weighting, second weighting, typology, site and
// head-count.
enum class ValeurCoursAsc { Ponderation, PonderationT2, Typologie, Site, Effectif };

// Common path of the five values. The command runs on the courses outside limited access, but the
// report compares the number changed with the whole list asked: 10 courses of which 3 are in
// limited access give at best 7 out of 10.
bool ModifierValeurAsc(ValeurCoursAsc quoi, const TListeCours& liste, uint32_t valeur) {
  if (liste.Vide() || TableCours == nullptr) return false;
  GarderPositionCoursAsc garde;
  // Selection and whole courses are read before the command, since RemplacerCoursDisparus needs
  // the earlier state to replace the courses that are gone.
  TListeCours selection = ListeCoursSelectionnes();
  const std::vector<uint32_t> entiers = MemoriserCoursEntiers(selection);
  TListeCours gardes = HorsAccesLimiteAsc(liste);
  int32_t modifies = 0;
  if (!gardes.Vide()) {
    EnsembleCardinaux& e = gardes.Ensemble();
    switch (quoi) {
      case ValeurCoursAsc::Ponderation: modifies = ModifierPonderationSelectionCours(e, valeur); break;
      case ValeurCoursAsc::PonderationT2: modifies = ModifierPonderationT2SelectionCours(e, valeur); break;
      case ValeurCoursAsc::Typologie: modifies = ModifierTypologieSelectionCours(e, valeur); break;
      case ValeurCoursAsc::Site: modifies = ModifierSiteSelectionCours(e, valeur); break;
      case ValeurCoursAsc::Effectif:
        // No count comes back from this command, so every course kept is counted as changed. The
        // cast undoes the one made in ModifierEffectifCours, which lets a signed head-count travel
        // through the unsigned parameter.
        ModifierEffectifSelectionCours(e, static_cast<int32_t>(valeur));
        modifies = gardes.Nombre();
        break;
    }
  }
  // Also reached when the filter kept no course, as the counter then stays at zero.
  if (modifies <= 0) {
    InformerActionCours(TraduireCle("SupAffCoursAucunCoursEtreModifie"));
    return false;
  }
  MarquerBaseModifiee();
  // Each value has its own sort criterion, so the list is put back in order on what has just
  // changed.
  switch (quoi) {
    case ValeurCoursAsc::Ponderation: TrierSurCriteres({19}); break;
    case ValeurCoursAsc::PonderationT2: TrierSurCriteres({20}); break;
    case ValeurCoursAsc::Typologie: TrierSurCriteres({10}); break;
    case ValeurCoursAsc::Site: TrierSurCriteres({16}); break;
    case ValeurCoursAsc::Effectif: TrierSurCriteres({17}); break;
  }
  if (quoi != ValeurCoursAsc::Effectif) RemplacerCoursDisparus(selection, entiers);
  RendreCompteEtReselectionner(selection, modifies, liste.Nombre(), false);
  return true;
}

// The number of courses a course stands for in a deletion: a split course its fractions.
int32_t PoidsSuppressionAsc(uint32_t cours) {
  if (!AllerCoursAsc(cours)) return 1;
  if (TableCours->Genre != kGenreCoursEntier) return 1;
  const int32_t n = static_cast<int32_t>(FractionsDuCours(cours).size());
  // A whole course with three fractions weighs 3; one without fractions weighs 1, as does a course
  // that cannot be reached.
  return n > 0 ? n : 1;
}

}  // namespace

// ---- Duplication ----------------------------------------------------------------------------------

bool DupliquerSelectionCours() { return DupliquerListeCours(ListeCoursSelectionnes()); }

bool DupliquerListeCours(const TListeCours& liste) {
  if (liste.Vide() || TableCours == nullptr) return false;
  GarderPositionCoursAsc garde;
  TListeCours duplicables;
  // Courses that may not be duplicated over the weeks considered are left out before the question
  // is asked.
  for (uint32_t c : liste)
    if (CodeDuplicationCours(c, SemainesConsiderees) == kCodeAutorise) duplicables.Ajouter(c);
  std::string texte = TraduireCle("EcrCoursConfirmerDupliquerSelection");
  ConfirmationSurSemainesActives(texte);
  bool confirme = false;
  // The command receives this copy's set, so that duplicables keeps the number of courses put
  // forward, whatever happens to the copy.
  TListeCours traites = duplicables;
  if (!duplicables.Vide() && ConfirmerActionCours(texte, true, TraduireCle("EcrCoursDuplicationCoursTitre"))) {
    // The leading :: on the command below matters: ordinary lookup would otherwise stop at this
    // namespace's own function of the same name, which takes no argument.
    confirme = true;
    ::DupliquerSelectionCours(traites.Ensemble(), SemainesConsiderees);
    for (uint32_t c : traites)
      if (AllerCoursAsc(c)) ModifierExtractionCoursCourant(true, false);
  }
  if (duplicables.Vide()) {
    InformerActionCours(TraduireCle("SupAffCoursAucunCoursNaPuEtreDuplique"));
  } else {
    RendreCompteEtReselectionner(traites, traites.Nombre(), duplicables.Nombre(), false);
    MarquerBaseModifiee();
  }
  RafraichirToutAsc();
  return confirme;
}

// ---- Values chosen by the course list -------------------------------------------------------------

bool ModifierPonderationCours(const TListeCours& liste, uint32_t ponderation) {
  return ModifierValeurAsc(ValeurCoursAsc::Ponderation, liste, ponderation);
}
bool ModifierPonderationT2Cours(const TListeCours& liste, uint32_t ponderation) {
  return ModifierValeurAsc(ValeurCoursAsc::PonderationT2, liste, ponderation);
}
bool ModifierTypologieCours(const TListeCours& liste, uint32_t typologie) {
  return ModifierValeurAsc(ValeurCoursAsc::Typologie, liste, typologie);
}
bool ModifierSiteCours(const TListeCours& liste, uint32_t site) {
  return ModifierValeurAsc(ValeurCoursAsc::Site, liste, site);
}
bool ModifierEffectifCours(const TListeCours& liste, int32_t effectif) {
  // The cast is reversed in ModifierValeurAsc, so a negative number comes out as it went in.
  return ModifierValeurAsc(ValeurCoursAsc::Effectif, liste, static_cast<uint32_t>(effectif));
}

// ---- Groupings ------------------------------------------------------------------------------------

uint32_t RegroupementDeNom(const std::string& nom) {
  if (TableRegroupementsCours == nullptr) return 0;
  // The name is cut before the search, so that a longer text finds the grouping already stored
  // under its shortened name instead of attempting a second creation.
  const std::string court = nom.substr(0, kLongueurNomRegroupement);
  if (ChercherRegroupementParNom(court)) return XiNumeroCourant(TableRegroupementsCours);
  if (!CreerRegroupementCours(court)) return 0;
  // After a creation the name is searched again, which places the table on the new record before
  // its number is read. Zero reports a failure at any stage.
  if (!ChercherRegroupementParNom(court)) return 0;
  return XiNumeroCourant(TableRegroupementsCours);
}

// An empty name is a request in its own right: it removes the courses from their grouping, with
// number 0 passed on.
bool GrouperSelectionCours() {
  std::string nom;
  if (!ServicesActionsSelection.SaisirGroupementCours(nom)) return false;
  // Cut here too, so that the question quotes the name that will really be used.
  nom = nom.substr(0, kLongueurNomRegroupement);
  const std::string texte = nom.empty() ? TraduireCle("EcrCoursConfirmerEnleverRegroupement")
                                        : TraduireCle("EcrCoursConfirmerChangerRegroupement") + " '" + nom + "' ?";
  // The confirmation must come before RegroupementDeNom, which may create a record; a refusal
  // leaves no new grouping behind.
  if (!ConfirmerActionCours(texte, true)) return false;
  uint32_t regroupement = 0;
  if (!nom.empty()) {
    regroupement = RegroupementDeNom(nom);
    if (regroupement == 0) return false;
  }
  return AffecterRegroupementCours(ListeCoursSelectionnes(), regroupement);
}

bool DegrouperSelectionCours() {
  if (!ConfirmerActionCours(TraduireCle("EcrCoursConfirmerEnleverRegroupement"), true)) return false;
  return AffecterRegroupementCours(ListeCoursSelectionnes(), 0);
}

// Number 0 takes the courses out of their grouping. The guard puts the courses table back even
// though the sort and the reselection move through it.
bool AffecterRegroupementCours(const TListeCours& donnee, uint32_t regroupement) {
  GarderPositionCoursAsc garde;
  TListeCours selection = ListeCoursSelectionnes();
  TListeCours liste = donnee;
  TListeCours copie = liste;
  bool resultat = false;
  if (!copie.Vide()) {
    ModifierRegroupementSelectionCours(copie.Ensemble(), regroupement);
    resultat = true;
  }
  // Fractions join both lists only after the command, which works on the courses as given; from
  // here on they serve the counts of the report.
  EtendreAuxFractions(copie, true);
  EtendreAuxFractions(liste, true);
  if (copie.Vide()) {
    InformerActionCours(TraduireCle("SupAffCoursAucunCoursEtreModifie"));
    return resultat;
  }
  MarquerBaseModifiee();
  TrierSurCriteres({1});
  RendreCompteEtReselectionner(selection, copie.Nombre(), liste.Nombre(), false);
  return resultat;
}

bool GrouperCoursExtraitsAuto() {
  if (!ConfirmerActionCours(TraduireCle("EcrCoursConfirmerChangerRegroupementAuto"), true)) return false;
  if (TableCours == nullptr) return false;
  TListeCours liste;
  {
    // The inner block ends this guard before the groupings are generated, so the table is already
    // back on its earlier record by then.
    GarderPositionCoursAsc garde;
    for (bool ok = XiPremier(TableCours, kIndexCoursListe); ok; ok = XiSuivant(TableCours, kIndexCoursListe)) {
      const TypeCours& c = *TableCours;
      // Stopping instead of skipping relies on the index placing the visible, in-period, extracted
      // courses first. With an index in another order, the walk would miss courses.
      if (c.Visible == 0 || c.DansPeriode == 0 || c.DansExtraction == 0) break;
      if (c.Genre != kGenreFraction) liste.Ajouter(XiNumeroCourant(TableCours));
    }
  }
  GenererRegroupementsCours(liste.Ensemble());
  // The new groupings alter the order only when criterion 1 is among the first two sort keys;
  // otherwise a refresh of the display is enough. The hook is tested first because it may be
  // unset.
  const bool trie = ServicesActionsCours.CritereTriListeCours &&
                    (ServicesActionsCours.CritereTriListeCours(0) == 1 || ServicesActionsCours.CritereTriListeCours(1) == 1);
  if (trie) {
    TrierSurCriteres({1});
  } else {
    RafraichirToutAsc();
    if (AfficherFicheCoursSelection) AfficherFicheCoursSelection();
  }
  return true;
}

// ---- Duration -------------------------------------------------------------------------------------

bool ModifierDureeSelection(QWidget* controle, bool silencieux) {
  uint32_t duree = 0;
  // A duration of 0 is treated like a cancelled entry, although AppliquerDureeCours itself accepts
  // 0.
  if (!ServicesActionsSelection.ChoisirDuree(controle, duree) || duree == 0) return false;
  std::string texte = TraduireCle("SupAffCoursConfirmationChangerDuree");
  ConfirmationSurSemainesActives(texte);
  if (!silencieux && !ConfirmerActionCours(texte)) return false;
  TListeCours liste = ListeCoursSelectionnes();
  EtendreAuxFractions(liste, true);
  return AppliquerDureeCours(silencieux, 0, liste, duree, 0);
}

// The list is both input and output: courses that vanish during the change are replaced in it
// before returning, so the caller can go on using it. The result tells whether any course was
// eligible, not how many were changed.
bool AppliquerDureeCours(bool silencieux, uint8_t mode, TListeCours& liste, uint32_t duree, uint8_t cote) {
  (void)silencieux;
  if (liste.Vide() || TableCours == nullptr) return false;
  GarderPositionCoursAsc garde;
  // Two snapshots are needed, one for the caller's list and one for the selection, as the two may
  // differ and both are repaired afterwards.
  const std::vector<uint32_t> entiersListe = MemoriserCoursEntiers(liste);
  TListeCours selection = ListeCoursSelectionnes();
  const std::vector<uint32_t> entiersSelection = MemoriserCoursEntiers(selection);
  TListeCours copie = liste;
  if (duree > 0) EtendreAuxFractions(copie, true);
  TListeCours gardes;
  for (uint32_t c : copie) {
    if (!AllerCoursAsc(c)) continue;
    const TypeCours& cours = *TableCours;
    // A whole or placed course is judged on its placed weeks, any other on the weeks it may take.
    // If those weeks share nothing with the weeks considered, the course is passed over: an
    // unplaced fraction allowed in weeks 1 to 10 is untouched while weeks 20 to 30 are considered.
    const bool placeOuEntier = cours.Genre == kGenreCoursEntier || EtatPlace(cours.Etat);
    const TypeDomaineHebdomadaire semaines = placeOuEntier ? cours.SemainesPlacees : cours.DomaineSemaines;
    if ((semaines & SemainesConsiderees).EstVide()) continue;
    const uint8_t code = CodeModificationDureeCours(c, duree, cote != 0, mode != 0, SemainesConsiderees);
    // Two answers let a course through, the plain permission and kCodeFractionnera; any other code
    // leaves it out.
    if (code == kCodeAutorise || code == kCodeFractionnera) gardes.Ajouter(c);
  }
  bool resultat = false;
  int32_t modifies = 0;
  if (!gardes.Vide()) {
    resultat = true;
    modifies = ModifierDureeSelectionCours(gardes.Ensemble(), duree, cote != 0, mode != 0);
  }
  if (modifies <= 0 && mode == 0) {
    InformerActionCours(TraduireCle("SupAffCoursAucunCoursEtreModifie"));
  } else {
    MarquerBaseModifiee();
    if (ServicesActionsCours.TrierListeCours) ServicesActionsCours.TrierListeCours(3);
    RemplacerCoursDisparus(selection, entiersSelection);
    // The report and the reselection belong to mode 0; the other modes show no message here and
    // leave that to their caller.
    if (mode == 0) RendreCompteEtReselectionner(selection, modifies, copie.Nombre(), false);
  }
  RemplacerCoursDisparus(liste, entiersListe);
  return resultat;
}

// ---- Placement properties -------------------------------------------------------------------------

bool ModifierProprietesPlacementSelection(bool silencieux, bool variable, uint8_t seances) {
  TListeCours liste;
  // The courses come from the description shown, not from the list's selection. Without a
  // description the list stays empty and nothing is applied.
  if (DescriptionSelection != nullptr) liste.Copier(DescriptionSelection->Cours);
  const bool change = AppliquerProprietesPlacement(silencieux, liste, variable, seances);
  if (!silencieux) MontrerDescriptionEtRafraichir();
  return change;
}

bool ChoisirProprietesPlacementSelection(bool silencieux) {
  TListeCours liste = ListeCoursSelectionnes();
  bool variable = false;
  uint8_t seances = 0;
  bool placeModifiable = true;
  uint8_t permises = 0x07;
  // Only a single course can supply starting values and its own limits. For several, the entry
  // opens on the defaults above with everything allowed, and unsuitable courses are filtered out
  // later.
  if (liste.Nombre() == 1) {
    GarderPositionCoursAsc garde;
    if (AllerCoursAsc(liste[0])) {
      variable = StatutPlaceVariable() != 0;
      seances = ModeMobiliteCoursCourant();
      placeModifiable = StatutPlaceModifiable();
      permises = ModesMobiliteAutorises();
    }
    // Both conditions are needed to refuse: a course whose status is fixed may still change its
    // mobility mode, and the reverse.
    if (permises == 0 && !placeModifiable) {
      InformerActionCours(TraduireCle("SupAffCoursModificationPorprietesPlacementImpossible"));
      return false;
    }
  }
  if (!ServicesActionsSelection.ChoisirProprietesPlacement(placeModifiable, permises, variable, seances)) return false;
  bool change = false;
  if (!liste.Vide() &&
      (silencieux || ConfirmerActionCours(TraduireCle("SupAffCoursConfirmationChangerProprietesPlacement"))))
    change = AppliquerProprietesPlacement(silencieux, liste, variable, seances);
  // The display is refreshed even when the question was declined, but not in silent mode.
  if (!silencieux) MontrerDescriptionEtRafraichir();
  return change;
}

bool AppliquerProprietesPlacement(bool silencieux, const TListeCours& liste, bool variable, uint8_t seances) {
  (void)silencieux;
  if (liste.Vide() || TableCours == nullptr) return false;
  GarderPositionCoursAsc garde;
  TListeCours selection = ListeCoursSelectionnes();
  TListeCours gardes;
  for (uint32_t c : liste) {
    // The order of the tests counts: the access and kind checks read the current record, so the
    // table must be on the course first. Fractions are skipped here and come back only in the
    // counts.
    if (!AllerCoursAsc(c) || CoursEnAccesLimite() || TableCours->Genre == kGenreFraction) continue;
    if (TransitionModePlacementPermise(variable ? 1 : 0, seances)) gardes.Ajouter(c);
  }
  if (!gardes.Vide()) ModifierModePlacementCours(gardes.Ensemble(), variable ? 1 : 0, seances);
  if (gardes.Vide()) {
    std::string texte = TraduireCle("SupAffCoursAucunCoursEtreModifie");
    // A request with seances at 0 adds a second line to the message, pointing to the rule to
    // check.
    if (seances == 0) texte += "\r\n" + TraduireCle("SupAffCoursVerifierRegleRendreCoursDetermine");
    InformerActionCours(texte);
    return false;
  }
  MarquerBaseModifiee();
  TrierSurCriteres({7, 8});
  TListeCours copie = liste;
  // Kept courses and requested courses are extended in the same way, so the two numbers of the
  // report stay comparable.
  EtendreAuxFractions(gardes, false);
  EtendreAuxFractions(copie, false);
  RendreCompteEtReselectionner(selection, gardes.Nombre(), copie.Nombre(), false);
  return true;
}

// ---- Memo -----------------------------------------------------------------------------------------

bool AffecterMemoSelection(bool silencieux) {
  TListeCours liste = ListeCoursSelectionnes();
  EtendreAuxFractions(liste, true);
  std::string texte;
  // The field is pre-filled only if the list still holds one course after its fractions were
  // added; otherwise the entry starts empty.
  if (liste.Nombre() == 1) {
    GarderPositionCoursAsc garde;
    if (AllerCoursAsc(liste[0])) texte = TexteUneLigneMemoCoursCourant();
  }
  if (!ServicesActionsSelection.SaisirMemo(texte)) return false;
  std::string question = TraduireCle("SupAffCoursConfirmationChangerMemo");
  ConfirmationSurSemainesActives(question);
  if (liste.Vide() || (!silencieux && !ConfirmerActionCours(question))) return false;
  // The memo is cut to 255 bytes before it is compared and stored, so the comparison in
  // AppliquerMemoCours uses the same text that the command writes.
  const bool change = AppliquerMemoCours(silencieux, liste, texte.substr(0, 255));
  if (!silencieux) MontrerDescriptionEtRafraichir();
  return change;
}

bool AppliquerMemoCours(bool silencieux, const TListeCours& liste, const std::string& texte) {
  (void)silencieux;
  if (liste.Vide() || TableCours == nullptr) return false;
  GarderPositionCoursAsc garde;
  TListeCours selection = ListeCoursSelectionnes();
  const std::vector<uint32_t> entiers = MemoriserCoursEntiers(selection);
  TListeCours aChanger;
  int32_t faits = 0;
  for (uint32_t c : liste) {
    // The current memo is read in its one-line form. Courses that already match are spared the
    // command but count as done.
    if (AllerCoursAsc(c) && TexteUneLigneMemoCoursCourant() != texte)
      aChanger.Ajouter(c);
    else
      ++faits;  // gone, or already carrying that memo: nothing left to do
  }
  int32_t modifies = 0;
  if (!aChanger.Vide()) modifies = ModifierMemoSelectionCours(aChanger.Ensemble(), texte);
  // With 5 courses, 2 already carrying the memo and 2 of the other 3 changed, the total is 4 out
  // of 5. A negative answer from the command counts as zero.
  const int32_t total = (modifies > 0 ? modifies : 0) + faits;
  if (total == 0) {
    InformerActionCours(TraduireCle("SupAffCoursAucunCoursEtreModifie"));
    return false;
  }
  MarquerBaseModifiee();
  TrierSurCriteres({22});
  RemplacerCoursDisparus(selection, entiers);
  RendreCompteEtReselectionner(selection, total, liste.Nombre(), false);
  return true;
}

// ---- Deletion -------------------------------------------------------------------------------------

bool SupprimerCours(bool depuisSelection, bool silencieux) {
  TListeCours liste = depuisSelection ? ListeCoursSelectionnes() : ListeCoursExtraits();
  std::string texte =
      TraduireCle("SupConstVoulez-vous_supprimer3") + " " + MotsSujetCours(depuisSelection, liste.Nombre());
  // A single locked course is refused at once with its own message, before any question. In a
  // longer list, locked courses go on to CodeSuppressionCours like the others.
  if (liste.Nombre() == 1) {
    GarderPositionCoursAsc garde;
    if (AllerCoursAsc(liste[0]) &&
        (TableCours->Etat == kEtatVerrouille || TableCours->Etat == kEtatVerrouilleSouple)) {
      InformerActionCours(TraduireCle("SupAffCoursSuppressionCoursVerrouilleImpossible"));
      return false;
    }
  }
  ConfirmationSurSemainesActives(texte);
  if (!silencieux && !ConfirmerActionCours(texte)) return false;
  const bool supprime = SupprimerListeCours(silencieux, liste);
  if (!silencieux) MontrerDescriptionEtRafraichir();
  return supprime;
}

// Counts in fractions, not in list entries: a whole course with 3 fractions and one refused simple
// course make 4 asked and 1 refused, reported as 3 out of 4 if the command refuses nothing more.
bool SupprimerListeCours(bool silencieux, const TListeCours& liste) {
  (void)silencieux;
  if (liste.Vide() || TableCours == nullptr) return false;
  GarderPositionCoursAsc garde;
  TListeCours selection = ListeCoursSelectionnes();
  int32_t demandes = 0;
  int32_t refuses = 0;
  TListeCours aSupprimer;
  for (uint32_t c : liste) {
    const int32_t poids = PoidsSuppressionAsc(c);
    demandes += poids;
    // The code is asked course by course, and a refused whole course adds its full weight to the
    // refusals.
    if (CodeSuppressionCours(c) != kCodeAutorise)
      refuses += poids;
    else
      aSupprimer.Ajouter(c);
  }
  // A fraction whose sisters differ in duration, subject or resources goes with its whole course
  // when every sister is deleted too.
  std::vector<uint32_t> entiers;
  for (uint32_t c : aSupprimer) {
    if (!AllerCoursAsc(c) || TableCours->Genre != kGenreFraction) continue;
    if ((TableCours->DifferencesFractions & kDifferenceMarque4Asc) == 0) continue;
    const uint32_t entier = CoursEntierDe(c);
    // Each sister leads to the same whole course, so it is recorded once only.
    if (entier == 0 || std::find(entiers.begin(), entiers.end(), entier) != entiers.end()) continue;
    bool toutes = true;
    // One sister missing from the list is enough to keep the fractions as separate deletions. With
    // F1, F2 and F3 all listed, the whole course replaces them; with F1 and F2 only, those two
    // stay.
    for (uint32_t f : FractionsDuCours(entier)) toutes = toutes && aSupprimer.Contient(f);
    if (toutes) entiers.push_back(entier);
  }
  // The exchange waits until the walk above is over, because adding or removing entries would
  // change the list being walked.
  for (uint32_t e : entiers) {
    for (uint32_t f : FractionsDuCours(e)) aSupprimer.Retirer(f);
    aSupprimer.Ajouter(e);
  }
  // The command's answer is added to the refusals, so courses it turns down itself also lower the
  // number reported as deleted.
  if (!aSupprimer.Vide()) refuses += SupprimerSelectionCours(aSupprimer.Ensemble(), false, 0);
  if (refuses >= demandes) {
    InformerActionCours(TraduireCle("SupConstAucun_cours_na_pu_\xEAtre_supprim\xE9_!10"));
    return false;
  }
  MarquerBaseModifiee();
  RendreCompteEtReselectionner(selection, demandes - refuses, demandes, true);
  return true;
}

// ---- Helpers --------------------------------------------------------------------------------------

void SignalerCoursProteges(int32_t nombre, const std::string& texteAdditionnel) {
  // Zero or a negative number shows nothing, not even the additional text, so callers can pass
  // their count unchecked.
  if (nombre <= 0) return;
  std::string texte;
  if (nombre == 1)
    texte = TraduireCle("SupAffCoursProtegeAucuneModifAffectee");
  else
    texte = TraduireCle("SupConstAttention_:3") + " " + TraduireCle("SupConstVous_navez_pas_de_droit_dacc\xE9s_sur8") + " " +
            std::to_string(nombre) + " " + TraduireCle("SupAffCoursDesCoursProtegesAucuneModifAffectees");
  if (!texteAdditionnel.empty()) texte += "\r\n" + texteAdditionnel;
  InformerActionCours(texte);
}

TListeCours AjouterFractionsALaListe(const TListeCours& liste) {
  // Fractions are added to a copy while the original is walked, so the loop does not run over a
  // growing list. Whole courses stay beside their fractions: course 5 with fractions 6 and 7 gives
  // 5, 6 and 7.
  TListeCours copie = liste;
  GarderPositionCoursAsc garde;
  for (uint32_t c : liste)
    if (AllerCoursAsc(c) && TableCours->Genre == kGenreCoursEntier)
      for (uint32_t f : FractionsDuCours(c)) copie.Ajouter(f);
  return copie;
}

}  // namespace velcor::ecrans
