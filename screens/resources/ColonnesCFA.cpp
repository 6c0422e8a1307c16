/*
 * Fills, edits and opens the detail of the CFA hour columns, keyed by column identifier.
 * CelluleColonneCFA finds a filler in a static map, has the accounting recomputed for the current
 * teacher and only then runs the filler, which reads the shared ServiceCFA state instead of taking
 * arguments. RoutineEditionCFA maps identifiers to two kinds of routine. Edit routines put the
 * resource table on the row's record, take an entry through the Ecran hooks and store it through a
 * modifier. Detail openers resolve a heading and a week set and pass both to a hook.
 */
#include "screens/resources/ColonnesCFA.h"

#include <cctype>
#include <charconv>
#include <functional>
#include <map>
#include <string>

#include "controls/OrzStringList.h"
#include "controls/VclDialogue.h"
#include "kernel/Traduction.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Familles.h"
#include "data/tables/Ressources.h"
#include "data/tables/SousFamilles.h"
#include "foundation/Times.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"
#include "network/users/DroitsUtilisateur.h"
#include "screens/resources/TrisListes.h"
#include "accounting/QuotitesProfesseurs.h"
#include "accounting/ServiceCFA.h"
#include "shell/FicheGlobales.h"
#include "shell/ModesAffichage.h"

namespace velcor::ecrans {

ServicesColonnesCFAType ServicesColonnesCFA;

namespace {

// The largest int32_t, passed to the duration entry as its maximum, so that no practical ceiling
// applies there. Whether a value is taken is left to the modifier's result.
constexpr int32_t kDureeMaximale = 2147483647;

// Read again on each call, so the static tables below do not freeze the access mode that was in
// force when they were built.
bool Consultation() { return reseau::ModeAccesCourant == reseau::ModeConsultation; }

// The order of the tests matters: the table pointer is checked before it is used, and a record
// number of 0 means that there is no current record.
bool EnseignantCourant() {
  return TableRessources != nullptr && XiNumeroCourant(TableRessources) != 0 && TableRessources->Genre == kGenreEnseignant;
}

// Weeks are numbered from 1 but the array starts at 0, so week 1 reads t[0] and week 52 reads
// t[51]. With weeks 3 and 4 in the set, holding 120 and 90 minutes, the sum is 210.
int32_t Somme(const SemainesCFA& t, const TypeDomaineHebdomadaire& semaines) {
  int32_t s = 0;
  for (int w = 1; w <= 52; ++w)
    if (semaines.Contient(w)) s += t[static_cast<size_t>(w - 1)];
  return s;
}

std::string Minutes(int32_t m) { return TCustomTime::MinutesEnTexte(m); }
// Zero and negative durations both give a blank text, so a cell that must show a deficit has to
// call Minutes instead.
std::string MinutesPositives(int32_t m) { return m > 0 ? Minutes(m) : std::string(); }

// The shading of a computed cell: never in consultation mode.
bool Ombre(bool siCalcule = true) { return siCalcule && !Consultation(); }

TypeDomaineHebdomadaire Annee() { return kDomaineComplet; }

using Remplir = std::function<CelluleCFA()>;

// Built once, on the first call. The fillers capture nothing and read the current state when they
// run, which is why a static map can serve every row. The transparent std::less<> lets a
// string_view be looked up without building a string.
const std::map<std::string, Remplir, std::less<>>& Cellules() {
  static const std::map<std::string, Remplir, std::less<>> cellules = [] {
    std::map<std::string, Remplir, std::less<>> m;
    m["ColProfNbMois"] = [] { return CelluleCFA{TexteNombreMoisEnseignantCFA()}; };
    m["ColProfQuotiteMensuelle"] = [] { return CelluleCFA{TexteQuotiteMensuelleEnseignantCFA()}; };
    // The second value clears Droite: the calculation mode is the one text here that is not
    // right-aligned.
    m["ColProfModeCalcul"] = [] { return CelluleCFA{TexteModeCalculHSEnseignantCFA(), false}; };
    // One flag chooses both the text and the shading, so they cannot disagree: a stored T1 is
    // drawn unshaded and can be edited, a computed one is shaded.
    m["ColProfT1"] = [] {
      const bool calcule = ValeursCFACalculees();
      return CelluleCFA{TexteT1EnseignantCFA(calcule), true, Ombre(calcule)};
    };
    m["ColProfCoefficient"] = [] { return CelluleCFA{TexteCoefficientT2EnseignantCFA(), true, Ombre()}; };
    // Shaded even when the stored value is shown, unlike T1 and T3, because this column has no
    // edit routine in RoutineEditionCFA.
    m["ColProfT2Th"] = [] { return CelluleCFA{TexteT2EnseignantCFA(ValeursCFACalculees()), true, Ombre()}; };
    m["ColProfT3"] = [] {
      const bool calcule = ValeursCFACalculees();
      return CelluleCFA{TexteT3EnseignantCFA(calcule), true, Ombre(calcule)};
    };
    m["ColProfT1MaxHebdo"] = [] { return CelluleCFA{TexteT1MaxSemaineEnseignantCFA()}; };
    m["ColProfT1MaxCycle"] = [] { return CelluleCFA{TexteT1MaxCycleEnseignantCFA()}; };
    // Both sides are compared in minutes. A T1 of 3500 hundredths is 35 hours, or 2100 minutes: a
    // yearly total of 2160 turns the cell red, a total of exactly 2100 does not.
    m["ColProfT1Annuel"] = [] {
      // Red when the computed T1 does not reach the year's T1 hours.
      const bool rouge = TCustomTime::CentiemesEnMinutes(T1EnseignantCFA(true)) < TotalT1CFA();
      return CelluleCFA{MinutesPositives(TotalT1CFA()), true, Ombre(), rouge};
    };
    m["ColProfT2ThAnnuel"] = [] { return CelluleCFA{MinutesPositives(TotalT2ConventionnelCFA()), true, Ombre()}; };
    m["ColProfT3AnnuelPourHS"] = [] { return CelluleCFA{MinutesPositives(TotalT3RetenuCFA()), true, Ombre()}; };
    m["ColProfA1"] = [] { return CelluleCFA{MinutesPositives(TotalA1CFA()), true, Ombre()}; };
    // The available hours are always written, zero and negative values too.
    m["ColProfT1Disponible"] = [] { return CelluleCFA{Minutes(ResteT1CFA()), true, Ombre(), ResteT1CFA() < 0}; };
    m["ColProfT3Disponible"] = [] { return CelluleCFA{Minutes(ResteT3CFA()), true, Ombre(), ResteT3CFA() < 0}; };
    m["ColProfHSS"] = [] { return CelluleCFA{MinutesPositives(HeuresSupSemainesCFA(Annee())), true, Ombre()}; };
    // The advised maximum is held in hundredths and converted before the comparison. Overtime
    // equal to it is not red.
    m["ColProfHSA"] = [] {
      // Red past the yearly overtime the base advises.
      const bool rouge = TCustomTime::CentiemesEnMinutes(Reglages.MaxHSAProfesseur) < HeuresSupAnneeCFA();
      return CelluleCFA{MinutesPositives(HeuresSupAnneeCFA()), true, Ombre(), rouge};
    };
    m["ColProfA2"] = [] { return CelluleCFA{MinutesPositives(HeuresA2SemainesCFA(Annee())), true, Ombre()}; };
    m["ColProfHC"] = [] { return CelluleCFA{MinutesPositives(HeuresComplementairesCFA()), true, Ombre()}; };
    // The four period cells read the working-week filter when they are filled, and their empty
    // separator selects the hour letter in TexteSommePeriode.
    m["ColProfT1Periode"] = [] {
      return CelluleCFA{TexteT1PeriodeEnseignant(SemainesFiltreTravail(), false, true, {}), true, Ombre()};
    };
    m["ColProfT2ThPeriode"] = [] {
      return CelluleCFA{TexteT2ThPeriodeEnseignant(SemainesFiltreTravail(), false, true, {}), true, Ombre()};
    };
    m["ColProfT2ThRealisePeriode"] = [] {
      return CelluleCFA{TexteT2ThRealisePeriodeEnseignant(SemainesFiltreTravail(), false, true, {}), true, Ombre()};
    };
    m["ColProfT3RealisePeriode"] = [] {
      return CelluleCFA{TexteT3RealisePeriodeEnseignant(SemainesFiltreTravail(), false, true, {}), true, Ombre()};
    };
    return m;
  }();
  return cellules;
}

void Marquer() { MarquerBaseModifiee(); }

// The duration entries: from the record's value in minutes, back to hundredths for the setter.
// `toujoursMarquer`: the base is marked modified after every validated entry (T1, T3 and maxima).
ResultatEdition EditerDuree(const ContexteEdition& c, int32_t TypeEnseignantRessource::*champ,
                            bool (*modifier)(int32_t), bool toujoursMarquer) {
  ResultatEdition r;
  // XiAllerA comes last, so the table moves only once the other conditions hold. From here on the
  // row's teacher is the current record.
  if (c.Creation || c.Ressource == 0 || TableRessources == nullptr || !XiAllerA(TableRessources, c.Ressource)) return r;
  if (!Ecran.SaisirDureeCellule) return r;
  // Seeds the entry with the stored value and then receives the typed one: 150 hundredths are
  // offered as 90 minutes, and 90 minutes go back as 150.
  int32_t minutes = TCustomTime::CentiemesEnMinutes(TableRessources->Enseignant.*champ);
  bool suite = false;
  const bool valide = Ecran.SaisirDureeCellule(c.Liste, c.Col, c.Row, kDureeMaximale, minutes, suite);
  if (valide) {
    // The modifier receives only a value, so the table's position decides which teacher is
    // changed. It is set again in case the entry moved the table.
    XiAllerA(TableRessources, c.Ressource);
    if (modifier(TCustomTime::MinutesEnCentiemes(minutes))) {
      r.Change = true;
      // Without toujoursMarquer the base is marked only when the modifier reports a change. With
      // it, the mark below follows any validated entry, even one that leaves Change unset.
      if (!toujoursMarquer) Marquer();
    }
    if (toujoursMarquer) Marquer();
  }
  r.Continuer = valide && suite;
  // Sorting waits while the entry moves on to the next row, because reordering the list would
  // shift the rows under the chain. It happens when the chain stops, by cancelling or otherwise,
  // and on the last row.
  if (!r.Continuer || c.DerniereLigne) TrierEnseignants(0, false, true);
  return r;
}

ResultatEdition OuvrirDetail(const ContexteEdition& c, const char* code) {
  ResultatEdition r;
  if (c.Creation) return r;
  const uint32_t rubrique = RubriqueCFA(code);
  if (rubrique == 0) return r;
  // An unset hook counts as week 0, meaning no follow-up row, and SemainesDetailCFA then chooses
  // between the whole year and the working weeks.
  const int32_t semaine = ServicesColonnesCFA.SemaineSuiviDeListe ? ServicesColonnesCFA.SemaineSuiviDeListe(c.Liste) : 0;
  const bool recap = ServicesColonnesCFA.RecapitulatifAnnuelAffiche && ServicesColonnesCFA.RecapitulatifAnnuelAffiche();
  const TypeDomaineHebdomadaire semaines = SemainesDetailCFA(semaine, recap, SemainesFiltreTravail());
  // The teacher comes from the current element of the list's data kind, not from c.Ressource.
  const uint32_t enseignant =
      shell::ZoneDonnees.Emplacements[shell::GenreDonneesDeGenreRessource(c.GenreListe)].ElementCourant;
  // A teacher number of 0 must stop here, since the detail window would take it to mean everybody.
  if (enseignant == 0 || !ServicesColonnesCFA.OuvrirDetailCours) return r;
  ServicesColonnesCFA.OuvrirDetailCours(rubrique, semaines, enseignant, semaine != 0);
  return r;
}

}  // namespace

// Asks the filler map itself, so a column added there is recognised without a second list to keep
// in step.
bool EstColonneCFA(std::string_view identifiant) { return Cellules().contains(identifiant); }

// An unset recapitulation hook counts as a closed recapitulation, so the stored values are shown.
bool ValeursCFACalculees() {
  return shell::AffichageCFA() && ServicesColonnesCFA.RecapitulatifAnnuelAffiche &&
         ServicesColonnesCFA.RecapitulatifAnnuelAffiche();
}

// The column and the teacher are tested before any accounting is computed, so an unrelated column
// costs only a lookup.
CelluleCFA CelluleColonneCFA(std::string_view identifiant) {
  const auto it = Cellules().find(identifiant);
  if (it == Cellules().end() || !EnseignantCourant()) return {};
  // A whole computation for the row's teacher (kept while nothing changed for it).
  CalculerServiceEnseignantCFA(true);
  // Must follow the computation: run earlier, the filler would read the totals left by the
  // previous row's teacher.
  return it->second();
}

// With 90 minutes, the sum becomes 5400 seconds and is written 1h30 when the separator is empty,
// or 1,50 in decimal form with a comma as separator. Only the hours-and-minutes form replaces an
// empty separator; the decimal form passes it on unchanged.
std::string TexteSommePeriode(int32_t minutes, bool decimal, bool masque, std::string_view separateur) {
  if (minutes == 0) return {};
  // Widened before multiplying, since 32 bits would overflow above 35791394 minutes.
  const int64_t secondes = static_cast<int64_t>(minutes) * 60;
  const std::string_view heures = masque ? "#0" : "0";
  if (decimal) return TCustomTime::SecondesEnTexteMasque(2, separateur, secondes, heures, "00", "00");
  return TCustomTime::SecondesEnTexteMasque(1, separateur.empty() ? std::string_view("h") : separateur, secondes,
                                            heures, "00", "00");
}

// This and the other period texts drawn from ServiceCFA read the weekly arrays as last computed
// and do not refresh them. A caller other than CelluleColonneCFA must make sure that the
// accounting is that of the intended teacher.
std::string TexteT1PeriodeEnseignant(const TypeDomaineHebdomadaire& semaines, bool decimal, bool masque,
                                     std::string_view separateur) {
  return TexteSommePeriode(Somme(ServiceCFA.T1, semaines), decimal, masque, separateur);
}
std::string TexteT2ThPeriodeEnseignant(const TypeDomaineHebdomadaire& semaines, bool decimal, bool masque,
                                       std::string_view separateur) {
  return TexteSommePeriode(Somme(ServiceCFA.T2Conv, semaines), decimal, masque, separateur);
}
// Sums T2Prog, where the preceding function sums T2Conv and TexteT2PeriodeEnseignant sums T2Reel.
// The three arrays are separate and not interchangeable.
std::string TexteT2ThRealisePeriodeEnseignant(const TypeDomaineHebdomadaire& semaines, bool decimal, bool masque,
                                              std::string_view separateur) {
  return TexteSommePeriode(Somme(ServiceCFA.T2Prog, semaines), decimal, masque, separateur);
}
std::string TexteT3RealisePeriodeEnseignant(const TypeDomaineHebdomadaire& semaines, bool decimal, bool masque,
                                            std::string_view separateur) {
  return TexteSommePeriode(Somme(ServiceCFA.T3, semaines), decimal, masque, separateur);
}
// A negative sum is blank here, whereas TexteSommePeriode blanks only zero.
std::string TexteT2PeriodeEnseignant(const TypeDomaineHebdomadaire& semaines) {
  return MinutesPositives(Somme(ServiceCFA.T2Reel, semaines));
}
std::string TexteA1PeriodeEnseignant(const TypeDomaineHebdomadaire& semaines) {
  return MinutesPositives(Somme(ServiceCFA.A1, semaines));
}
std::string TexteApportPeriodeEnseignant(const TypeDomaineHebdomadaire& semaines) {
  // A teacher without a row of weekly contributions contributes nothing: a zero duration.
  int64_t somme = 0;
  if (EnseignantCourant()) {
    // The saved position is restored whether or not a contribution row is found, so the caller's
    // current record is kept.
    SauverPositionQuotites();
    if (AllerAuxQuotitesEnseignantCourant())
      for (int w = 1; w <= 52; ++w)
        if (semaines.Contient(w)) somme += QuotiteSemaineCourante(w);
    RestaurerPositionQuotites();
  }
  // Contributions are summed in hundredths, not in minutes like the accounting arrays, hence the
  // different formatter.
  return TCustomTime::CentiemesEnTexte(static_cast<int32_t>(somme), false, true, {});
}

// With a current number of 10, "1 2" gives 12, "abc", "5x" and an empty text give 10, and "13"
// gives 0. The range test also covers the current number, so a stored value outside 1 to 12 gives
// 0 when the text is unreadable.
int32_t NombreMoisSaisi(const std::string& texte, int32_t actuel) {
  std::string chiffres;
  for (char ch : texte)
    if (ch != ' ' && ch != '\t') chiffres += ch;
  int32_t n = actuel;
  int32_t lu = 0;
  const auto [fin, erreur] = std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), lu);
  // The whole text must be consumed: a number followed by other characters, or one too large for
  // the type, leaves the current value in place.
  if (erreur == std::errc() && fin == chiffres.data() + chiffres.size() && !chiffres.empty()) n = lu;
  return n >= 1 && n <= 12 ? n : 0;
}

ResultatEdition EditerNbMoisEnseignant(const ContexteEdition& c) {
  ResultatEdition r;
  if (c.Creation || c.Ressource == 0 || TableRessources == nullptr || !XiAllerA(TableRessources, c.Ressource)) return r;
  if (!Ecran.SaisirCellule) return r;
  const int32_t actuel = TableRessources->Enseignant.NombreMois;
  std::string texte = std::to_string(actuel);
  bool suite = false;
  // A cancelled entry ends the chain, so the list is sorted at once and nothing is stored.
  if (!Ecran.SaisirCellule(c.Liste, c.Col, c.Row, 2, true, true, texte, suite)) {
    TrierEnseignants(0, false, true);
    return r;
  }
  const int32_t mois = NombreMoisSaisi(texte, actuel);
  // A refused number is reported and not stored, but the chain may still go on to the next row,
  // since Continuer follows suite alone.
  if (mois == 0) {
    controls::OrzMessageDlg(true, TraduireCle("EcrRessoNBMoisDeTravail"), std::string(), controls::GM_Information,
                            controls::mdbOk);
  } else {
    XiAllerA(TableRessources, c.Ressource);
    if (ModifierNombreMoisRessource(mois)) {
      r.Change = true;
      Marquer();
    }
  }
  r.Continuer = suite;
  if (!r.Continuer || c.DerniereLigne) TrierEnseignants(0, false, true);
  return r;
}

// The member pointer seeds the entry and the modifier stores the result, so in this and the
// following wrappers both must designate the same quantity.
ResultatEdition EditerQuotiteMensuelleEnseignant(const ContexteEdition& c) {
  return EditerDuree(c, &TypeEnseignantRessource::QuotiteMensuelle, &ModifierQuotiteMensuelleRessource, false);
}
ResultatEdition EditerT1Enseignant(const ContexteEdition& c) {
  return EditerDuree(c, &TypeEnseignantRessource::QuotiteT1, &ModifierQuotiteT1Ressource, true);
}
ResultatEdition EditerT3Enseignant(const ContexteEdition& c) {
  return EditerDuree(c, &TypeEnseignantRessource::QuotiteT3, &ModifierQuotiteT3Ressource, true);
}
ResultatEdition EditerT1MaxHebdoEnseignant(const ContexteEdition& c) {
  return EditerDuree(c, &TypeEnseignantRessource::MaxT1Hebdo, &ModifierMaxT1HebdoRessource, true);
}
ResultatEdition EditerT1MaxCycleEnseignant(const ContexteEdition& c) {
  return EditerDuree(c, &TypeEnseignantRessource::MaxT1Cycle, &ModifierMaxT1CycleRessource, true);
}

// Switches without any entry: mode 0 becomes 1 and any other value becomes 0. The list is sorted
// even when the modifier reports no change.
ResultatEdition BasculerModeCalculEnseignant(const ContexteEdition& c) {
  ResultatEdition r;
  if (c.Creation || c.Ressource == 0 || TableRessources == nullptr || !XiAllerA(TableRessources, c.Ressource)) return r;
  if (ModifierModeCalculHSRessource(TableRessources->Enseignant.ModeCalculHS == 0 ? 1 : 0)) {
    r.Change = true;
    Marquer();
  }
  TrierEnseignants(0, false, true);
  return r;
}

// A follow-up week of 12 gives a set holding week 12 alone, whatever the recapitulation. A value
// outside 1 to 52, such as 0, falls through to the other two cases.
TypeDomaineHebdomadaire SemainesDetailCFA(int32_t semaineSuivi, bool recapitulatif,
                                          const TypeDomaineHebdomadaire& travail) {
  if (semaineSuivi >= 1 && semaineSuivi <= 52) {
    TypeDomaineHebdomadaire une{};
    une.Inclure(semaineSuivi);
    return une;
  }
  return recapitulatif ? kDomaineComplet : travail;
}

// The family is found first because its number limits the search for the code. Both tables are
// left on the records found.
uint32_t RubriqueCFA(const std::string& code) {
  if (TableFamilles == nullptr || TableSousFamilles == nullptr) return 0;
  if (!ChercherFamille(kFamilleMatieres, "CFA")) return 0;
  const uint32_t famille = XiNumeroCourant(TableFamilles);
  if (!ChercherSousFamille(code, famille)) return 0;
  return XiNumeroCourant(TableSousFamilles);
}

ResultatEdition OuvrirDetailT1(const ContexteEdition& c) { return OuvrirDetail(c, "T1"); }
ResultatEdition OuvrirDetailT2(const ContexteEdition& c) { return OuvrirDetail(c, "T2"); }
ResultatEdition OuvrirDetailT3(const ContexteEdition& c) { return OuvrirDetail(c, "T3"); }
ResultatEdition OuvrirDetailA1(const ContexteEdition& c) { return OuvrirDetail(c, "A1"); }
ResultatEdition OuvrirDetailA2(const ContexteEdition& c) { return OuvrirDetail(c, "A2"); }

// Several columns share an opener: the annual and the period T1 both open the T1 detail. A column
// absent from this table shows its value but has no routine.
RoutineEdition RoutineEditionCFA(std::string_view id) {
  static const std::map<std::string, RoutineEdition, std::less<>> routines = {
      {"ColProfNbMois", &EditerNbMoisEnseignant},
      {"ColProfQuotiteMensuelle", &EditerQuotiteMensuelleEnseignant},
      {"ColProfModeCalcul", &BasculerModeCalculEnseignant},
      {"ColProfT1", &EditerT1Enseignant},
      {"ColProfT3", &EditerT3Enseignant},
      {"ColProfT1MaxHebdo", &EditerT1MaxHebdoEnseignant},
      {"ColProfT1MaxCycle", &EditerT1MaxCycleEnseignant},
      {"ColProfT1Annuel", &OuvrirDetailT1},
      {"ColProfT1Periode", &OuvrirDetailT1},
      {"ColProfT2ThRealisePeriode", &OuvrirDetailT2},
      {"ColProfT3RealisePeriode", &OuvrirDetailT3},
      {"ColProfA1", &OuvrirDetailA1},
      {"ColProfA2", &OuvrirDetailA2},
  };
  const auto it = routines.find(id);
  if (it == routines.end()) return nullptr;
  // In consultation mode only the course details open (they change nothing).
  const bool detail = it->second == &OuvrirDetailT1 || it->second == &OuvrirDetailT2 ||
                      it->second == &OuvrirDetailT3 || it->second == &OuvrirDetailA1 || it->second == &OuvrirDetailA2;
  // Openers are recognised by address in the test above, so a new one must be added there too or
  // it will be unavailable in consultation mode.
  if (Consultation() && !detail) return nullptr;
  return it->second;
}

}  // namespace velcor::ecrans
