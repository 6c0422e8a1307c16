/*
 * Keeps the extraction flag of the courses and runs the commands that replace, extend, reduce,
 * store and recall the extraction. Nearly every change of one course ends in
 * ModifierExtractionCoursCourant, which acts on the course table's current record and carries the
 * value to the whole course and its fractions. Commands that replace the extraction first clear
 * every flag with MettreTousLesCours, then let the chosen courses enter. Since all of this shares
 * one table position, each walk saves it and restores it, and the pairs nest. Windows and messages
 * are reached through the hooks of `Extraction`.
 */
#include "courses/Extraction.h"

#include <algorithm>
#include <set>

#include "courses/Cours.h"
#include "courses/CriteresCours.h"
#include "courses/ExtractionRessources.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "courses/RequetesCours.h"
#include "data/base/GlobalesBase.h"
#include "data/tables/JoursFeries.h"
#include "data/base/LiaisonServeur.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"

uint8_t ModeExtraction = kModeExtraire;
bool LimiterAuxExtraits = false;
uint8_t ContexteFenetreExtraction = 0;
ExtractionHooks Extraction;
TCriteresCours CriteresExtractionCours;
TCriteresRessources CriteresExtractionRessources;

namespace {

// Record number 0 means that the table is on no course.
bool CoursCourantExtraction() { return TableCours != nullptr && XiNumeroCourant(TableCours) != 0; }

// Writes the flag of the current course, only when it changes.
void EcrireExtractionCours(bool valeur) {
  const uint8_t v = valeur ? 1 : 0;
  if (TableCours->DansExtraction == v) return;
  TableCours->DansExtraction = v;
  // The flag is written straight into the current record's memory; this call then tells the table
  // that the record changed.
  XiModifier(TableCours);
}

// Every course takes the value (whole courses and fractions alike, so they stay together).
void MettreTousLesCours(bool valeur) {
  // Writes each record directly, without going through whole courses, because one value for all
  // cannot separate a fraction from its siblings. The base is marked modified even when no flag
  // changed.
  if (TableCours == nullptr) return;
  SauverPointeurCours();
  for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0)) EcrireExtractionCours(valeur);
  RestaurerPointeurCours();
  MarquerBaseModifiee();
}

// Mark 1 gives 1, mark 3 gives 4, mark 5 gives 16. `n` must be at least 1, so callers deal with 0
// beforehand.
uint8_t BitMarque(uint8_t n) { return static_cast<uint8_t>(1u << (n - 1)); }

// Shows the wait window for the length of a scope, so every way out of that scope hides it.
// Copying is forbidden because a copy's end would hide the window a second time.
class PatienceExtraction {
 public:
  explicit PatienceExtraction(const char* cle) {
    if (Extraction.MontrerPatience) Extraction.MontrerPatience(cle);
  }
  ~PatienceExtraction() {
    if (Extraction.CacherPatience) Extraction.CacherPatience();
  }
  PatienceExtraction(const PatienceExtraction&) = delete;
  PatienceExtraction& operator=(const PatienceExtraction&) = delete;
};

constexpr const char* kCleExtractionEnCours = "SupConstExtraction_en_cours_...7";

void RafraichirCoursExtraits() {
  if (Extraction.RafraichirCours) Extraction.RafraichirCours();
}

}  // namespace

void EffacerFiltreFamilleEtMinimums() {
  CriteresExtractionRessources.SousFamilles.clear();
  CriteresExtractionRessources.SansSousFamille = false;
  CriteresExtractionCours.MinimumEnseignants = 0;
  CriteresExtractionCours.MinimumClasses = 0;
}

// The vector stays sorted and without duplicates, which the binary searches of Retirer and
// Contient rely on. Adding 7 to {2, 5, 9} finds place 2 and gives {2, 5, 7, 9}; adding 5 again
// answers false.
bool TSitesExtraction::Ajouter(uint32_t site) {
  const auto it = std::lower_bound(sites_.begin(), sites_.end(), site);
  if (it != sites_.end() && *it == site) return false;
  // Growing moves the elements: the place is kept as an index across it.
  const auto rang = it - sites_.begin();
  if (sites_.size() == sites_.capacity()) sites_.reserve(sites_.size() + 16);
  sites_.insert(sites_.begin() + rang, site);
  return true;
}

bool TSitesExtraction::Retirer(uint32_t site) {
  const auto it = std::lower_bound(sites_.begin(), sites_.end(), site);
  if (it == sites_.end() || *it != site) return false;
  sites_.erase(it);
  return true;
}

bool TSitesExtraction::Contient(uint32_t site) const { return std::binary_search(sites_.begin(), sites_.end(), site); }

void ModifierExtractionCoursCourant(bool valeur, bool forcer) {
  if (!CoursCourantExtraction()) return;
  // Only the current record is compared, on the rule that a whole course and its fractions agree.
  // A caller that knows they may differ passes `forcer`.
  if (!forcer && (TableCours->DansExtraction != 0) == valeur) return;
  SauverPointeurCours();
  if (TableCours->Genre == kGenreFraction) {
    // A fraction without a whole course stays current, and it alone takes the value below.
    if (const uint32_t entier = CoursEntierDe(XiNumeroCourant(TableCours))) XiAllerA(TableCours, entier);
  }
  EcrireExtractionCours(valeur);
  if (TableCours->Genre == kGenreCoursEntier) {
    for (uint32_t f : FractionsDuCours(XiNumeroCourant(TableCours)))
      if (XiAllerA(TableCours, f)) EcrireExtractionCours(valeur);
  }
  RestaurerPointeurCours();
  MarquerBaseModifiee();
}

void PropagerExtractionFractionCourante() {
  if (!CoursCourantExtraction() || TableCours->Genre != kGenreFraction) return;
  const uint32_t entier = CoursEntierDe(XiNumeroCourant(TableCours));
  if (entier == 0) return;
  SauverPointeurCours();
  if (XiAllerA(TableCours, entier))
    ModifierExtractionCoursCourant(TableCours->Visible != 0 && TableCours->DansExtraction != 0, true);
  RestaurerPointeurCours();
}

void DefinirExtractionCours(const std::vector<int32_t>& idents) {
  if (TableCours == nullptr) return;
  MettreTousLesCours(false);
  SauverPointeurCours();
  // Ids that are not found are skipped, and a repeated id changes nothing the second time.
  for (int32_t ident : idents)
    if (PositionnerCours(ident)) ModifierExtractionCoursCourant(true, false);
  RestaurerPointeurCours();
}

void ExtraireTousLesCours() { MettreTousLesCours(true); }

// Turns record numbers into ids, the form DefinirExtractionCours takes; numbers that reach no
// record are dropped. An empty selection therefore empties the extraction.
void ExtraireSelectionCours(const std::vector<uint32_t>& selection) {
  if (TableCours == nullptr) return;
  std::vector<int32_t> idents;
  idents.reserve(selection.size());
  SauverPointeurCours();
  for (uint32_t c : selection)
    if (XiAllerA(TableCours, c)) idents.push_back(TableCours->Identifiant);
  RestaurerPointeurCours();
  DefinirExtractionCours(idents);
}

namespace {

// Each course of the list takes the value (a fraction through its whole course).
void MettreCoursDeLaListe(const std::vector<uint32_t>& cours, bool valeur) {
  if (TableCours == nullptr) return;
  SauverPointeurCours();
  for (uint32_t c : cours)
    if (XiAllerA(TableCours, c)) ModifierExtractionCoursCourant(valeur, false);
  RestaurerPointeurCours();
}

}  // namespace

void AjouterSelectionCours(const std::vector<uint32_t>& selection) { MettreCoursDeLaListe(selection, true); }

ResultatEnlevement EnleverCoursDeLExtraction(const std::vector<uint32_t>& selection) {
  ResultatEnlevement r;
  if (TableCours == nullptr) return r;
  // A set, since each selected fraction looks up all its siblings in the selection.
  const std::set<uint32_t> choisis(selection.begin(), selection.end());
  SauverPointeurCours();
  for (uint32_t c : selection) {
    if (!XiAllerA(TableCours, c)) continue;
    if (TableCours->Genre == kGenreFraction) {
      const uint32_t entier = CoursEntierDe(c);
      if (entier != 0) {
        const std::vector<uint32_t> soeurs = FractionsDuCours(entier);
        const bool toutes = std::all_of(soeurs.begin(), soeurs.end(), [&](uint32_t f) { return choisis.count(f) != 0; });
        // With fractions 11, 12 and 13 of one course, selecting 11 and 12 puts both in NonTraites
        // and changes no flag. Selecting all three counts three treated: the first takes the
        // family out and the other two find it already done.
        if (!toutes) {
          r.NonTraites.push_back(c);
          continue;
        }
        // Makes the selected fraction current again, whatever the two family lookups left, because
        // the removal below acts on the current course.
        XiAllerA(TableCours, c);
      }
    }
    ++r.Traites;
    ModifierExtractionCoursCourant(false, false);
  }
  RestaurerPointeurCours();
  return r;
}

std::string TexteCoursNonTraites(const ResultatEnlevement& resultat) {
  const size_t n = resultat.NonTraites.size();
  if (n == 0) return {};
  if (n == 1) return "1 " + TraduireCle("SupTraiterCoursCoursNaPasEteTraite");
  if (resultat.Traites == 0) return TraduireCle("SupTraiterCoursAucunAEteTraite");
  return std::to_string(n) + " " + TraduireCle("SupTraiterCoursCoursNOntPasEteTraites");
}

ResultatEnlevement EnleverSelectionCours(const std::vector<uint32_t>& selection) {
  ResultatEnlevement r = EnleverCoursDeLExtraction(selection);
  const std::string texte = TexteCoursNonTraites(r);
  if (!texte.empty()) {
    if (Extraction.Informer) Extraction.Informer(texte);
    if (Extraction.SelectionnerCours) Extraction.SelectionnerCours(r.NonTraites);
  }
  return r;
}

namespace {

// The grid gives blocks and the user confirmed the text of the key.
bool BlocsConfirmes(const char* cle) {
  // Without a source of blocks the answer is false before any question is put to the user.
  if (TableCours == nullptr || !Extraction.CoursDesBlocsSelectionnes) return false;
  return Extraction.Confirmer(TraduireCle(cle));
}

void MontrerLesCours() {
  if (Extraction.MontrerOngletCours) Extraction.MontrerOngletCours();
}

}  // namespace

bool ExtraireCoursDesBlocsSelectionnes() {
  if (!BlocsConfirmes("SupExtraExtraireCoursCorrespondants")) return false;
  {
    PatienceExtraction patience(kCleExtractionEnCours);
    // The blocks are read before the flags are cleared, so the list reflects the selection as the
    // user confirmed it.
    const std::vector<uint32_t> cours = Extraction.CoursDesBlocsSelectionnes();
    MettreTousLesCours(false);
    MettreCoursDeLaListe(cours, true);
  }
  MontrerLesCours();
  return true;
}

bool EnleverCoursDesBlocsSelectionnes() {
  if (!BlocsConfirmes("SupExtraConfirmEnleverCours")) return false;
  const std::vector<uint32_t> cours = Extraction.CoursDesBlocsSelectionnes();
  // The list is captured by reference, so the routine has to finish before this function returns.
  const auto enlever = [&cours] { MettreCoursDeLaListe(cours, false); };
  if (Extraction.ExecuterAvecPatience)
    Extraction.ExecuterAvecPatience("SupExtraEnCours", enlever);
  else
    enlever();
  MontrerLesCours();
  return true;
}

std::string TexteConfirmationNommerExtraction(uint8_t n) {
  return TraduireCle("SupExtraConfirmRemplacementContenu") + " " + std::to_string(n) + " " +
         TraduireCle("SupExtraConfirmRemplacementContenuParExtractionCourante");
}

bool NommerExtraction(uint8_t n) {
  if (TableCours == nullptr || n < 1 || n > 4) return false;
  if (Extraction.Confirmer && !Extraction.Confirmer(TexteConfirmationNommerExtraction(n))) return false;
  PatienceExtraction patience("SupConstEnregistrement_en_cours_...7");
  const uint8_t bit = BitMarque(n);
  SauverPointeurCours();
  for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0)) {
    const TypeCours& c = *TableCours;
    const bool garder = c.Visible != 0 && c.DansPeriode != 0 && c.DansExtraction != 0;
    // Only bit n changes, so the other marks survive: for n = 3, marks 17 become 21 when the
    // course is kept, and 21 goes back to 17 when it is not.
    const uint8_t marques = garder ? (c.Marques | bit) : (c.Marques & ~bit);
    if (marques == c.Marques) continue;
    TableCours->Marques = marques;
    XiModifier(TableCours);
  }
  RestaurerPointeurCours();
  MarquerBaseModifiee();
  return true;
}

void ChoisirExtraction(uint8_t n) {
  if (TableCours == nullptr || n > kMarqueCoursDepositionnes) return;
  {
    PatienceExtraction patience(kCleExtractionEnCours);
    // Handled apart because mark 0 has no bit.
    if (n == 0) {
      MettreTousLesCours(true);
    } else {
      MettreTousLesCours(false);
      const uint8_t bit = BitMarque(n);
      SauverPointeurCours();
      // A marked fraction brings in its whole course and siblings even when they lack the mark.
      // The call puts the table back on the course, so the walk goes on from there.
      for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0))
        if ((TableCours->Marques & bit) != 0) ModifierExtractionCoursCourant(true, false);
      RestaurerPointeurCours();
    }
  }
  RafraichirCoursExtraits();
  // If the current course is missing or outside the recalled extraction, the first course of the
  // list's index becomes current.
  if (XiNumeroCourant(TableCours) == 0 || TableCours->DansExtraction == 0) XiPremier(TableCours, kIndexCoursListe);
}

namespace {

// Every course leaves, then each course the test answers true for enters (the test runs with the
// course table on the course).
template <class Test>
void ExtraireCoursSi(Test test) {
  if (TableCours == nullptr) return;
  {
    PatienceExtraction patience(kCleExtractionEnCours);
    MettreTousLesCours(false);
    SauverPointeurCours();
    // The test must leave the table on its course, since both the change and the next step start
    // from there. One fraction that passes brings in its family, and a sibling that fails later
    // does not take it out again.
    for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0))
      if (test()) ModifierExtractionCoursCourant(true, false);
    RestaurerPointeurCours();
  }
  RafraichirCoursExtraits();
  MontrerLesCours();
}

}  // namespace

void ExtraireCoursSansRessource() {
  // Whole courses are not tested themselves; they enter through a fraction that passes.
  ExtraireCoursSi([] { return TableCours->Genre != kGenreCoursEntier && NombreRessourcesPresentesCoursCourant() == 0; });
}

void ExtraireCoursSurFeries() {
  // Leaves before anything is cleared, so without a holiday table the present extraction stays.
  if (TableJoursFeries == nullptr) return;
  // At least 1, as it divides the place below. With 10 slots a day, place 23 falls on day 2,
  // counted from 0.
  const int32_t creneaux = std::max<int32_t>(Geometrie.CreneauxParJour, 1);
  ExtraireCoursSi([creneaux] {
    const TypeCours& c = *TableCours;
    if (c.Genre == kGenreCoursEntier || !EtatPlace(c.Etat)) return false;
    const TypeDomaineHebdomadaire semaines = c.SemainesPlacees & SemainesConsiderees;
    return !semaines.EstVide() && JourFerieDansSemaines(static_cast<int32_t>(c.Place) / creneaux, semaines);
  });
}

void ExtraireCoursProblemeCapacite() {
  ExtraireCoursSi([] {
    if (TableCours->Genre == kGenreCoursEntier) return false;
    TypeDomaineHebdomadaire depassees;
    int32_t exces[52] = {};
    // Only the yes or no answer is used; the weeks and the excess figures are needed just for the
    // call.
    return SemainesSallesInsuffisantes(SemainesConsiderees, 0, depassees, exces);
  });
}

// Unlike the three commands above, this one tests whole courses as well.
void ExtraireCoursComplexes() { ExtraireCoursSi([] { return RessourcesDoubleesCoursCourant(); }); }

void ReappliquerFiltreSemaines() {
  if (TableCours == nullptr) return;
  SauverPointeurCours();
  for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0)) {
    // A whole course gives its fractions their flag; a fraction is reached through it.
    const uint32_t c = XiNumeroCourant(TableCours);
    // A fraction with no whole course is not skipped, as nothing else would recompute it.
    if (TableCours->Genre == kGenreFraction && CoursEntierDe(c) != 0) continue;
    RecalculerDansPeriodeCours();
    // Returns to the course the step began on, so that XiSuivant continues from it wherever the
    // recomputation left the table.
    XiAllerA(TableCours, c);
  }
  RestaurerPointeurCours();
  const bool garder = Extraction.PlanningOuZoomAffiche && Extraction.PlanningOuZoomAffiche();
  if (!garder && Extraction.CoursDeLaSelection) {
    const std::vector<uint32_t> selection = Extraction.CoursDeLaSelection();
    std::vector<uint32_t> restants;
    SauverPointeurCours();
    for (uint32_t c : selection)
      if (XiAllerA(TableCours, c) && TableCours->DansPeriode != 0 && TableCours->Visible != 0) restants.push_back(c);
    RestaurerPointeurCours();
    // Courses are only ever dropped from the copy, so equal sizes mean an unchanged selection and
    // the hook is spared.
    if (restants.size() != selection.size() && Extraction.SelectionnerCours) Extraction.SelectionnerCours(restants);
  }
  if (Extraction.ApresFiltreSemaines) Extraction.ApresFiltreSemaines();
}

void InitialiserModuleExtraction() {
  ModeExtraction = kModeExtraire;
  LimiterAuxExtraits = false;
  ContexteFenetreExtraction = 0;
  CriteresExtractionCours = {};
  CriteresExtractionRessources = {};
  // From here on, the code that follows course changes can call the fraction rule through this
  // hook. The hooks of `Extraction` itself are not reset here, so those already installed stay.
  SuiviCours.PropagerExtractionFraction = PropagerExtractionFractionCourante;
}

void FinaliserModuleExtraction() {
  SuiviCours.PropagerExtractionFraction = nullptr;
  // Drops every installed window hook; they have to be installed again before the commands can
  // reach the screens.
  Extraction = {};
  CriteresExtractionCours = {};
  CriteresExtractionRessources = {};
}
