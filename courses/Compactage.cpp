/*
 * Merges the fractions of a split course that do not differ, and turns a whole course left with a
 * single fraction into a simple course. CompacterCoursCourant asks the server or runs
 * CompacterLocal, which tries pairs through FusionnerFractions, recomputes the whole course from
 * what remains and writes the difference flags. Most functions work on the current record of
 * TableCours, a single buffer that each move reloads, so records are copied before moving and the
 * position is set again after calls. A suspension counter blocks nested compactions while a
 * fraction is being deleted. A separate map, filled only while followed, leads from a deleted
 * course to the one that took its place.
 */
#include "courses/Compactage.h"

#include <algorithm>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "courses/Cours.h"
#include "courses/Deplacements.h"
#include "courses/EnvironnementCours.h"
#include "courses/FractionsCours.h"
#include "courses/MemosCours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/base/Commandes.h"
#include "data/base/Emplacements.h"
#include "data/base/KvStream.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/CommandesSelection.h"
#include "data/tables/TablePassante.h"
#include "foundation/Xi.h"

CompactageHooks Compactage;

namespace {

// Nesting depth: above 0, CompacterCoursCourant returns true at once and changes nothing.
int32_t suspension = 0;

// The stand-ins noted while followed (deleted course -> the course that took its place).
int32_t suiviRemplacantsCompactage = 0;
// Keys and values are record numbers, not identifiers. Notes can chain: 12 merged into 10, then 10
// into 7, gives 12 -> 10 and 10 -> 7.
std::map<uint32_t, uint32_t> remplacantsCompactage;

void NoterRemplacantCompactage(uint32_t ancien, uint32_t nouveau) {
  if (suiviRemplacantsCompactage > 0 && ancien != 0 && nouveau != 0 && ancien != nouveau)
    remplacantsCompactage[ancien] = nouveau;
}

// Tests by moving to the record, then puts the current course back, so callers keep their
// position.
bool CoursExisteCompactage(uint32_t cours) {
  if (cours == 0 || TableCours == nullptr) return false;
  SauverPointeurCours();
  const bool existe = XiAllerA(TableCours, cours);
  RestaurerPointeurCours();
  return existe;
}

// Two states are of one class when equal, when both are among 0 and 3, or when both are placed
// states. So 0 against 3 does not stop a merge, but 0 against a placed state does.
bool Classe(uint8_t a, uint8_t b) {
  const bool nonPlaces = (a == 0 || a == 3) && (b == 0 || b == 3);
  return a == b || nonPlaces || (EtatPlace(a) && EtatPlace(b));
}

// Each CR or LF becomes one space, so a memo broken by CR LF gets two spaces and still differs
// from the same memo broken by LF alone. A memo of 0 or a missing record gives an empty text.
std::string MemoSurUneLigne(uint32_t memo) {
  if (memo == 0) return std::string();
  SauverPositionMemos();
  std::string texte = XiAllerA(TableMemos, memo) ? TexteMemoCourant() : std::string();
  RestaurerPositionMemos();
  for (char& c : texte)
    if (c == '\r' || c == '\n') c = ' ';
  return texte;
}

// Both texts pass through 256-byte short strings, with a limit of 255 given for the characters.
// RecalculerCoursEntier relies on the sign: negative means that a comes first.
int32_t ComparerTextes(const std::string& a, const std::string& b) {
  uint8_t ca[256], cb[256];
  EcrireTexteCourt(ca, 255, a);
  EcrireTexteCourt(cb, 255, b);
  return ComparerChaineCourte(ca, cb, 256);
}

void ReecrireCompactage() {
  XiModifier(TableCours);
  NotifierModificationTable(kOperationModification, NumeroTableCours(), TableCours->Identifiant);
}

// The hook may leave another course current, hence the return to the course after it. Without a
// hook only the record changes: `semaines` is not used, and the placed weeks are emptied when the
// new state is not a placed one.
void Poser(uint8_t etat, const TypeDomaineHebdomadaire& semaines, uint32_t place) {
  if (Compactage.PoserCoursCourant) {
    const uint32_t cours = XiNumeroCourant(TableCours);
    Compactage.PoserCoursCourant(etat, semaines, place);
    XiAllerA(TableCours, cours);
    return;
  }
  TableCours->Etat = etat;
  TableCours->Place = place;
  if (!EtatPlace(etat)) TableCours->SemainesPlacees = kDomaineVide;
  ReecrireCompactage();
}

// The resources of a course by rank: (resource, rank among its links to the course, weeks).
struct LienRang {
  uint32_t Ressource;
  int32_t Rang;
  TypeDomaineHebdomadaire Semaines;
};
// Starts the search at genre 0 and resource 0, so that an inexact match lands on the first link of
// the course; the walk stops when the course changes. The rank counts consecutive links to one
// resource: resources 5, 5, 8 give (5, 1), (5, 2), (8, 1).
std::vector<LienRang> LiensParRang(uint32_t cours) {
  std::vector<LienRang> liens;
  if (TableRelationsCours == nullptr) return liens;
  SauverPointeurRelations();
  TableRelationsCours->Cours = cours;
  TableRelationsCours->Genre = 0;
  TableRelationsCours->Ressource = 0;
  XiChercher(TableRelationsCours, kIndexRelationCoursGenre);
  uint32_t precedente = 0;
  int32_t rang = 0;
  for (bool b = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent; b && TableRelationsCours->Cours == cours;
       b = XiSuivant(TableRelationsCours, kIndexRelationCoursGenre)) {
    rang = TableRelationsCours->Ressource == precedente ? rang + 1 : 1;
    precedente = TableRelationsCours->Ressource;
    liens.push_back({precedente, rang, TableRelationsCours->Semaines});
  }
  RestaurerPointeurRelations();
  return liens;
}

// Whether the reference record a comes before b in its table's first index (weightings by value,
// typologies by name).
bool AvantDansIndex1(int32_t emplacement, uint32_t a, uint32_t b) {
  // 0 stands for no reference and never comes first. A rank of 0 means the record was not found in
  // the index, which also answers false.
  if (a == b || a == 0 || b == 0) return false;
  DescripteurTablePersistante* d = DescripteurTable(NumerosTables[emplacement]);
  void* table = d != nullptr && d->VariableTable != nullptr ? *d->VariableTable : nullptr;
  if (table == nullptr || XiEntete(table)->NombreIndex < 2) return false;
  const int32_t ra = XiRangDuNumero(table, a, 1), rb = XiRangDuNumero(table, b, 1);
  return ra != 0 && rb != 0 && ra < rb;
}

}  // namespace

void SuivreRemplacantsCompactage() { ++suiviRemplacantsCompactage; }

void CesserSuiviRemplacantsCompactage() {
  if (suiviRemplacantsCompactage > 0 && --suiviRemplacantsCompactage == 0) remplacantsCompactage.clear();
}

uint32_t RemplacantCompactage(uint32_t cours) {
  uint32_t c = cours;
  // Each step follows one note; a chain is never longer than the notes.
  for (size_t pas = 0; pas <= remplacantsCompactage.size(); ++pas) {
    if (CoursExisteCompactage(c)) return c;
    const auto suivant = remplacantsCompactage.find(c);
    if (suivant == remplacantsCompactage.end()) return 0;
    c = suivant->second;
  }
  return 0;
}

void RemplacantsCompactage(EnsembleCardinaux& liste) {
  for (int32_t i = 0; i < liste.Nombre; ++i) liste.Valeurs[i] = RemplacantCompactage(liste.Valeurs[i]);
}

void SuspendreCompactage() { ++suspension; }
void ReprendreCompactage() {
  if (suspension > 0) --suspension;
}
int32_t SuspensionCompactage() { return suspension; }

// Ranks the states 0, 3, 2, 5, 1, 4 from strongest to weakest and keeps the stronger: 2 with 5
// gives 2, 1 with 4 gives 1. State 4 yields to the other five, and an unknown state ranks below
// them all.
uint8_t CombinerEtats(uint8_t a, uint8_t b) {
  auto rang = [](uint8_t e) {
    switch (e) {
      case 0: return 6;
      case 3: return 5;
      case 2: return 4;
      case 5: return 3;
      case 1: return 2;
      case 4: return 1;
      default: return 0;
    }
  };
  return rang(a) > rang(b) ? a : b;
}

// Answers 0 when nothing in the mask differs, but also when either course is missing, so a caller
// must check existence itself. The current course is put back before returning.
uint8_t ComparerFractions(uint32_t a, uint32_t b, uint16_t masque) {
  if (TableCours == nullptr) return 0;
  SauverPointeurCours();
  if (!XiAllerA(TableCours, a)) {
    RestaurerPointeurCours();
    return 0;
  }
  // Moving to b overwrites the buffer, so a and its memo text are taken beforehand.
  const TypeCours ca = *TableCours;
  const std::string memoA = MemoSurUneLigne(ca.Memo);
  const bool trouve = XiAllerA(TableCours, b);
  const TypeCours cb = trouve ? *TableCours : TypeCours{};
  const std::string memoB = trouve ? MemoSurUneLigne(cb.Memo) : std::string();
  RestaurerPointeurCours();
  if (!trouve) return 0;
  const bool placeB = EtatPlace(cb.Etat);
  struct Test {
    int bit;
    uint8_t valeur;
    bool differe;
  };
  // Order matters, since the first difference found gives the result: the 6s come before the 2s,
  // and the 2s before the 1s. Bits 11 and 12 count only when b is placed. Bit 12 signals a shared
  // week: weeks 1-3 against weeks 3-5 share week 3 and give 1.
  const Test tests[] = {
      {0, 6, ca.Duree != cb.Duree},
      {1, 6, ca.Matiere != cb.Matiere},
      {2, 2, ca.Typologie != cb.Typologie},
      {3, 2, ca.Ponderation != cb.Ponderation},
      {4, 2, ca.PonderationT2 != cb.PonderationT2},
      {5, 2, ca.NiveauProtection != cb.NiveauProtection},
      {6, 2, ComparerChaineCourte(ca.Proprietaire, cb.Proprietaire, 4) != 0},
      {7, 2, ComparerTextes(memoA, memoB) != 0},
      {14, 2, ca.Site != cb.Site},
      {9, 2, ca.Mobile != cb.Mobile},
      {10, 2, ca.StatutPlace != cb.StatutPlace},
      {8, 1, !Classe(ca.Etat, cb.Etat)},
      {11, 1, placeB && ca.Place != cb.Place},
      {12, 1, placeB && !(ca.SemainesPlacees & cb.SemainesPlacees).EstVide()},
  };
  uint8_t resultat = 0;
  for (const Test& t : tests) {
    if ((masque & (1u << t.bit)) && t.differe) {
      resultat = t.valeur;
      break;
    }
  }
  // Links are compared only when b is mobile and no 6 was found, as they could add nothing to it.
  // Each link of a needs one in b with the same resource, rank and weeks; otherwise 6 is added, so
  // 2 becomes 6 and 1 becomes 7.
  if ((masque & (1u << 13)) && !(resultat & 4) && cb.Mobile) {
    const std::vector<LienRang> la = LiensParRang(a), lb = LiensParRang(b);
    bool differentes = la.size() != lb.size();
    for (const LienRang& l : la) {
      if (differentes) break;
      bool homologue = false;
      for (const LienRang& m : lb)
        if (m.Ressource == l.Ressource && m.Rang == l.Rang) homologue = m.Semaines == l.Semaines;
      differentes = !homologue;
    }
    if (differentes) resultat |= 6;
  }
  return resultat;
}

// Works from a fraction or from the whole course. The results of the pairs are combined bit by
// bit, and the whole course and its fractions all receive the same value; records already holding
// it are not rewritten, which spares notifications.
void RecalculerDifferencesFractions() {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return;
  SauverPointeurCours();
  uint32_t entier = XiNumeroCourant(TableCours);
  if (TableCours->Genre == kGenreFraction) entier = CoursEntierDe(entier);
  if (entier == 0 || !XiAllerA(TableCours, entier) || TableCours->Genre != kGenreCoursEntier) {
    RestaurerPointeurCours();
    return;
  }
  std::vector<uint32_t> fractions = FractionsDuCours(entier);
  uint8_t differences = 0;
  for (size_t premier = 0; premier + 1 < fractions.size(); ++premier) {
    for (size_t autre = premier + 1; autre < fractions.size() && differences != 6; ++autre)
      differences |= ComparerFractions(fractions[premier], fractions[autre], kMasqueDifferences);
  }
  for (uint32_t c : fractions) {
    if (XiAllerA(TableCours, c) && TableCours->DifferencesFractions != differences) {
      TableCours->DifferencesFractions = differences;
      ReecrireCompactage();
    }
  }
  if (XiAllerA(TableCours, entier) && TableCours->DifferencesFractions != differences) {
    TableCours->DifferencesFractions = differences;
    ReecrireCompactage();
  }
  RestaurerPointeurCours();
}

// Applies only to a mobile whole course. Each fraction gets its own placed weeks plus the weeks of
// the whole domain that no placed fraction takes. With domain 1-10, A placed on 1-3 and B on 4-5,
// A gets 1-3 and 6-10, and B gets 4-10.
void RecalculerDomainesFractions() {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return;
  SauverPointeurCours();
  uint32_t entier = XiNumeroCourant(TableCours);
  if (TableCours->Genre == kGenreFraction) entier = CoursEntierDe(entier);
  if (entier != 0 && XiAllerA(TableCours, entier) && TableCours->Mobile) {
    const TypeDomaineHebdomadaire domaine = TableCours->DomaineSemaines;
    const std::vector<uint32_t> fractions = FractionsDuCours(entier);
    TypeDomaineHebdomadaire placees = kDomaineVide;
    // The taken weeks of all the fractions must be known before any domain is written, hence two
    // passes.
    for (uint32_t f : fractions)
      if (XiAllerA(TableCours, f) && EtatPlace(TableCours->Etat)) placees |= TableCours->SemainesPlacees;
    for (uint32_t f : fractions) {
      if (!XiAllerA(TableCours, f)) continue;
      const TypeDomaineHebdomadaire nouveau = TableCours->SemainesPlacees | (domaine - placees);
      if (!(nouveau == TableCours->DomaineSemaines)) {
        TableCours->DomaineSemaines = nouveau;
        ReecrireCompactage();
      }
    }
  }
  RestaurerPointeurCours();
}

// Leaves the whole course current instead of restoring the position, so a caller working on a
// fraction must move back to it. Headcount and failure cause are not reset: the first can only
// rise here, the second is filled only when 0.
void RecalculerCoursEntier() {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return;
  uint32_t entier = XiNumeroCourant(TableCours);
  if (TableCours->Genre == kGenreFraction) entier = CoursEntierDe(entier);
  if (entier == 0 || !XiAllerA(TableCours, entier)) return;
  // The totals restart from neutral values: the state from which CombinerEtats builds up, empty
  // week sets and a count of 0.
  TableCours->Etat = kEtatNonPlacable;
  TableCours->DomaineSemaines = kDomaineVide;
  TableCours->SemainesPlacees = kDomaineVide;
  TableCours->NombreSemaines = 0;
  XiModifier(TableCours);
  bool premier = true;
  for (uint32_t f : FractionsDuCours(entier)) {
    if (!XiAllerA(TableCours, f)) continue;
    // `w` refers to the shared buffer, so the fraction must be copied out before returning to the
    // whole course.
    const TypeCours fr = *TableCours;
    XiAllerA(TableCours, entier);
    TypeCours& w = *TableCours;
    if (premier) {
      w.Duree = fr.Duree;
      w.Typologie = fr.Typologie;
      w.Ponderation = fr.Ponderation;
      w.PonderationT2 = fr.PonderationT2;
      w.NiveauProtection = fr.NiveauProtection;
      std::memcpy(w.Proprietaire, fr.Proprietaire, sizeof w.Proprietaire);
      w.Memo = fr.Memo;
      premier = false;
    } else {
      // Between two different references, the one standing first in index 1 of its table is kept,
      // whatever the order of the fractions.
      if (AvantDansIndex1(kEmplacementTypologies, fr.Typologie, w.Typologie)) w.Typologie = fr.Typologie;
      if (AvantDansIndex1(kEmplacementPonderations, fr.Ponderation, w.Ponderation)) w.Ponderation = fr.Ponderation;
      if (AvantDansIndex1(kEmplacementPonderations, fr.PonderationT2, w.PonderationT2))
        w.PonderationT2 = fr.PonderationT2;
      if (fr.Memo != 0 && ComparerTextes(MemoSurUneLigne(fr.Memo), MemoSurUneLigne(w.Memo)) < 0) w.Memo = fr.Memo;
    }
    if (fr.Effectif > w.Effectif) w.Effectif = fr.Effectif;
    w.Etat = CombinerEtats(w.Etat, fr.Etat);
    // A whole course takes the value that Poser is also given here for unplaced courses, not the
    // place of a fraction. CompacterLocal puts a real place back when the course becomes simple.
    w.Place = NombrePlacesSemaine();
    if (fr.Etat == kEtatEchec && w.CauseEchec == 0) w.CauseEchec = fr.CauseEchec;
    w.DomaineSemaines |= fr.DomaineSemaines;
    w.SemainesPlacees |= fr.SemainesPlacees;
    w.NombreSemaines += fr.NombreSemaines;
    // The record is written at every turn because moving to the next fraction reloads the buffer
    // and would lose the totals gathered so far.
    ReecrireCompactage();
  }
  XiAllerA(TableCours, entier);
}

// The current course must be the fraction about to disappear; its links are carried into `cible`
// for its placed weeks only. A mobile fraction or a course of another genre is left alone.
void FusionnerRelationsFraction(uint32_t cible) {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0 || TableRelationsCours == nullptr) return;
  if (TableCours->Genre != kGenreFraction || TableCours->Mobile) return;
  const TypeDomaineHebdomadaire p = TableCours->SemainesPlacees;
  struct Etape {
    uint32_t cible;
    TypeDomaineHebdomadaire p;
  } etape{cible, p};
  ParcourirRelationsCoursCourant(
      [](void* d) -> uint8_t {
        const auto* e = static_cast<const Etape*>(d);
        // Link and rank are read before the search in `cible`, which moves the current link; the
        // saved position lets the walk go on afterwards.
        const TypeRelationCours l = *TableRelationsCours;
        const int32_t rang = RangRelationCourante();
        SauverPointeurRelations();
        if (AllerARelationRessourceCours(e->cible, l.Ressource, rang)) {
          // On the weeks of the absorbed fraction its own link decides, elsewhere the link of the
          // target. With p = 4-5, a link on 5 and a target link on 1-4, the result is 1-3 and 5.
          const TypeDomaineHebdomadaire w = (l.Semaines & e->p) | (TableRelationsCours->Semaines - e->p);
          if (w.EstVide()) {
            SupprimerRelationCoursCourante();
          } else if (!(w == TableRelationsCours->Semaines)) {
            TableRelationsCours->Semaines = w;
            XiModifier(TableRelationsCours);
            NotifierModificationTable(kOperationModification, NumeroTableRelationsCours(),
                                      TableRelationsCours->Identifiant);
          }
        } else if (!(l.Semaines & e->p).EstVide()) {
          // The target has no link of this resource and rank, so one is created, limited to the
          // absorbed weeks.
          TypeRelationCours& n = *TableRelationsCours;
          n.Identifiant = IdentProvisoireRelation();
          n.Cours = e->cible;
          n.Ressource = l.Ressource;
          n.Genre = l.Genre;
          n.Semaines = l.Semaines & e->p;
          if (XiInserer(TableRelationsCours))
            NotifierModificationTable(kOperationInsertion, NumeroTableRelationsCours(), 0);
        }
        RestaurerPointeurRelations();
        return 0;
      },
      &etape, true);
}

namespace {

// Deletes the course-fraction records naming the course (the pass-through course-fraction table).
void SupprimerEnregistrementsFraction(int32_t ident) {
  if (UniteTableInstallee(kEmplacementFractions)) {
    // The course-fraction unit runs: the links naming the course, as a whole course or a fraction.
    if (TableFractionsCours == nullptr) return;
    const uint32_t cours = NumeroReference(kEmplacementCours, ident);
    // The links are found through the indexes by whole course and by fraction (a walk of the whole
    // table for each fraction made the compaction of many split courses quadratic), then taken in
    // the order of their ids.
    std::vector<std::pair<int32_t, uint32_t>> trouves;
    if (cours != 0) {
      *TableFractionsCours = TypeFractionCours{0, cours, 0};
      XiChercher(TableFractionsCours, kIndexFractionCoursEntier);
      for (bool b = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent; b && TableFractionsCours->CoursEntier == cours;
           b = XiSuivant(TableFractionsCours, kIndexFractionCoursEntier))
        trouves.emplace_back(TableFractionsCours->Ident, XiNumeroCourant(TableFractionsCours));
      *TableFractionsCours = TypeFractionCours{0, 0, cours};
      // A link naming the course on both sides was already taken by the first search, so it is
      // skipped here and not listed twice.
      XiChercher(TableFractionsCours, kIndexFractionFraction);
      for (bool b = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent; b && TableFractionsCours->Fraction == cours;
           b = XiSuivant(TableFractionsCours, kIndexFractionFraction))
        if (TableFractionsCours->CoursEntier != cours)
          trouves.emplace_back(TableFractionsCours->Ident, XiNumeroCourant(TableFractionsCours));
    }
    std::sort(trouves.begin(), trouves.end());
    std::vector<uint32_t> liens;
    for (const auto& t : trouves) liens.push_back(t.second);
    CommandeEnCours c(0x801B0303);
    for (uint32_t n : liens) {
      if (!XiAllerA(TableFractionsCours, n)) continue;
      // The notification comes before the deletion because it reads the identifier from the
      // record.
      NotifierModificationTable(kOperationSuppression, NumerosTables[kEmplacementFractions],
                                TableFractionsCours->Ident);
      XiSupprimer(TableFractionsCours);
    }
    return;
  }
  void* table = TablePassante(kEmplacementFractions);
  if (table == nullptr) return;
  // This table is compared by identifiers, not by record numbers as above. The numbers are
  // gathered first, so that no deletion happens during the walk.
  std::vector<uint32_t> numeros;
  for (bool b = XiPremier(table, 0); b; b = XiSuivant(table, 0)) {
    int32_t entier, fraction;
    std::memcpy(&entier, OctetsPassants(kEmplacementFractions), 4);
    std::memcpy(&fraction, OctetsPassants(kEmplacementFractions) + 4, 4);
    if (entier == ident || fraction == ident) numeros.push_back(XiNumeroCourant(table));
  }
  CommandeEnCours c(0x801B0303);
  for (uint32_t n : numeros) {
    if (!XiAllerA(table, n)) continue;
    int32_t id;
    std::memcpy(&id, table, 4);
    NotifierModificationTable(kOperationSuppression, NumerosTables[kEmplacementFractions], id);
    XiSupprimer(table);
  }
}

}  // namespace

// Unplaces the course, then removes its resources, its fraction links and its unavailabilities,
// and last the record itself, which the earlier steps still need. Each step may move the current
// course, hence the repeated returns to it.
void SupprimerFractionCourante() {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return;
  const uint32_t cours = XiNumeroCourant(TableCours);
  // A compaction asked for by the placement hook would work on the fractions being merged;
  // suspended, it returns at once.
  SuspendreCompactage();
  Poser(kEtatAPlacer, TableCours->DomaineSemaines, NombrePlacesSemaine());
  ReprendreCompactage();
  if (!XiAllerA(TableCours, cours)) return;
  SupprimerRessourcesCoursCourant(false);
  XiAllerA(TableCours, cours);
  SupprimerEnregistrementsFraction(TableCours->Identifiant);
  Compactage.SupprimerIndisponibilitesCours(cours);
  if (!XiAllerA(TableCours, cours)) return;
  NotifierModificationTable(kOperationSuppression, NumeroTableCours(), TableCours->Identifiant);
  if (XiAllerA(TableCours, cours)) XiSupprimer(TableCours);
}

// On success a survives and b is deleted. On false nothing was merged, and `difference` says why;
// it stays 0 when b no longer exists.
bool FusionnerFractions(uint32_t a, uint32_t b, uint8_t& difference, bool forcer, bool majFenetre) {
  difference = ComparerFractions(a, b, kMasqueFusion);
  if (difference != 0 || TableCours == nullptr || !XiAllerA(TableCours, b)) return false;
  // b is deleted before its weeks, headcount and state are added to a, so they are kept in this
  // copy.
  const TypeCours copieB = *TableCours;
  const TypeCours* courantA = nullptr;
  (void)courantA;
  SauverPointeurCours();
  if (XiAllerA(TableCours, a)) {
    const int32_t idA = TableCours->Identifiant;
    RenommerCoursDeplacements(static_cast<uint32_t>(copieB.Identifiant), static_cast<uint32_t>(idA));
  }
  RestaurerPointeurCours();
  XiAllerA(TableCours, b);
  // Must come before the deletion, as it walks the links of b, which has to be current.
  FusionnerRelationsFraction(a);
  XiAllerA(TableCours, b);
  const bool verrouilleB = copieB.Etat == kEtatVerrouille || copieB.Etat == kEtatVerrouilleSouple;
  // The lock is lifted on the record before the deletion, which goes through Poser. The copy still
  // holds it, for a to take over below.
  if (verrouilleB) {
    TableCours->Etat = kEtatPlace;
    ReecrireCompactage();
  }
  SupprimerFractionCourante();
  NoterRemplacantCompactage(b, a);
  if (!XiAllerA(TableCours, a)) return true;
  if (TableCours->Etat == kEtatAPlacer && copieB.Etat == kEtatEchec) {
    // The failure is passed on through Poser; when `forcer` is set, the window flag takes
    // `majFenetre` for this call only.
    bool* drapeau = Compactage.MiseAJourFenetreCalcul;
    const bool avant = drapeau ? *drapeau : false;
    if (forcer && drapeau) *drapeau = majFenetre;
    Poser(kEtatEchec, TableCours->DomaineSemaines, NombrePlacesSemaine());
    if (forcer && drapeau) *drapeau = avant;
    XiAllerA(TableCours, a);
  }
  // a gathers both sets of weeks: 1-3 with a count of 3, and 4-5 with a count of 2, give 1-5 and
  // 5. A lock on b passes to a, except that a soft lock does not weaken a full one.
  TypeCours& c = *TableCours;
  c.SemainesPlacees |= copieB.SemainesPlacees;
  c.DomaineSemaines |= copieB.DomaineSemaines;
  c.NombreSemaines += copieB.NombreSemaines;
  if (copieB.Effectif > c.Effectif) c.Effectif = copieB.Effectif;
  if (verrouilleB && c.Etat != kEtatVerrouille) c.Etat = copieB.Etat;
  if (c.Etat == kEtatEchec && c.CauseEchec == 0) c.CauseEchec = copieB.CauseEchec;
  ReecrireCompactage();
  if (c.Mobile && c.StatutPlace != 2) RecalculerDomainesFractions();
  XiAllerA(TableCours, a);
  Compactage.AjusterRegroupementDuCours();
  XiAllerA(TableCours, a);
  return true;
}

namespace {

bool CompacterLocal(bool forcer, bool majFenetre) {
  const uint32_t premier = XiNumeroCourant(TableCours);
  SuspendreCompactage();
  bool* drapeau = Compactage.MiseAJourFenetreCalcul;
  const bool avant = drapeau ? *drapeau : false;
  std::vector<uint32_t> liste;
  uint32_t entier;
  // Starting from a fraction, that fraction comes first and only absorbs the others, in one round.
  // Starting from the whole course, each remaining fraction in turn is tried against those after
  // it.
  const bool fraction = TableCours->Genre == kGenreFraction;
  if (fraction) {
    entier = CoursEntierDe(premier);
    liste.push_back(premier);
    for (uint32_t f : FractionsDuCours(entier))
      if (f != premier) liste.push_back(f);
  } else {
    entier = premier;
    liste = FractionsDuCours(entier);
  }
  bool fusion = false;
  uint8_t differences = 0;
  const bool boucle = liste.size() >= 2;
  if (boucle) {
    do {
      // After a merge the next fraction slides into index i, so i advances only on a refusal. The
      // refusals are combined for the flags written at the end.
      for (size_t i = 1; i < liste.size();) {
        uint8_t d = 0;
        if (FusionnerFractions(liste[0], liste[i], d, forcer, majFenetre)) {
          fusion = true;
          liste.erase(liste.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
          differences |= d;
          ++i;
        }
      }
      liste.erase(liste.begin());
    } while (!fraction && liste.size() > 1);
    if (XiAllerA(TableCours, entier)) RecalculerCoursEntier();
  }
  const std::vector<uint32_t> restantes = entier != 0 ? FractionsDuCours(entier) : std::vector<uint32_t>{};
  // One fraction left means the course is no longer split: the whole course takes over what it
  // held, and the fraction is deleted.
  if (entier != 0 && restantes.size() == 1 && XiAllerA(TableCours, restantes[0])) {
    // The loop recomputes the whole course at its end; with a single fraction from the start it
    // has not run, so the totals are computed here.
    if (!boucle) {
      RecalculerCoursEntier();
      XiAllerA(TableCours, restantes[0]);
    }
    const TypeCours f = *TableCours;
    if (XiAllerA(TableCours, entier))
      RenommerCoursDeplacements(static_cast<uint32_t>(f.Identifiant), static_cast<uint32_t>(TableCours->Identifiant));
    XiAllerA(TableCours, restantes[0]);
    // The lock is lifted only after RecalculerCoursEntier has carried the state to the whole
    // course.
    if (f.Etat == kEtatVerrouille || f.Etat == kEtatVerrouilleSouple) {
      TableCours->Etat = kEtatPlace;
      ReecrireCompactage();
    }
    SupprimerFractionCourante();
    NoterRemplacantCompactage(restantes[0], entier);
    if (XiAllerA(TableCours, entier)) {
      TypeCours& w = *TableCours;
      // Subject and place are taken from the copy, since RecalculerCoursEntier does not copy them
      // from the fractions.
      w.Matiere = f.Matiere;
      w.Place = f.Place;
      if (w.Etat == kEtatAPlacer) w.Etat = f.Etat;
      if (w.Etat == kEtatEchec && w.CauseEchec == 0) w.CauseEchec = f.CauseEchec;
      w.Genre = kGenreCoursSimple;
      w.DifferencesFractions = 0;
      ReecrireCompactage();
    }
  } else if (entier != 0) {
    // Clears bit 0, set by differences of state class, place or shared weeks: these stop a merge
    // but are not kept in the field. 3 becomes 2.
    differences &= static_cast<uint8_t>(~1u);
    for (uint32_t c : restantes)
      if (XiAllerA(TableCours, c)) {
        TableCours->DifferencesFractions = differences;
        ReecrireCompactage();
      }
    if (XiAllerA(TableCours, entier)) {
      TableCours->DifferencesFractions = differences;
      ReecrireCompactage();
    }
    XiAllerA(TableCours, premier);
  }
  if (drapeau) *drapeau = avant;
  ReprendreCompactage();
  // Tells only whether a pair was merged: a lone fraction absorbed by its whole course answers
  // false.
  return fusion;
}

}  // namespace

// True also when there is no current course or compaction is suspended; false for a simple course.
// Sort keys and period data are recomputed only after a true answer that leaves a course current.
bool CompacterCoursCourant(bool forcer, bool majFenetre) {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0 || suspension > 0) return true;
  if (TableCours->Genre == kGenreCoursSimple) return false;
  CommandeEnCours c(CM_COMPACTER_COURS);
  bool reponse;
  if (EstHorsModeExclusif() == 1) {
    const uint32_t envoye = XiNumeroCourant(TableCours);
    int32_t ident = 0;
    reponse = EnvoyerCommandeServeur(CM_COMPACTER_COURS, TableCours->Identifiant, 0, nullptr, false, &ident, 4) != 0 &&
              PositionnerCours(ident);
    if (reponse) NoterRemplacantCompactage(envoye, XiNumeroCourant(TableCours));
  } else {
    reponse = CompacterLocal(forcer, majFenetre);
  }
  if (reponse && XiNumeroCourant(TableCours) != 0) {
    Compactage.CalculerClesTri();
    RecalculerDansPeriodeCours();
  }
  return reponse;
}

// The set is both input and output: it ends up with the courses whose compaction answered true.
bool CompacterCours(EnsembleCardinaux& cours) {
  if (cours.Nombre == 0 || TableCours == nullptr) return true;
  CommandeEnCours c(CM_COMPACTER_TABLEAU_COURS);
  if (EstHorsModeExclusif() == 1) {
    std::vector<uint8_t> payload;
    TKvStream::EcrireSelectionDansBuffer(cours, TableCours, payload);
    // Sized for as many courses as were sent.
    std::vector<uint8_t> reponse(EnsembleTailleBloc(cours.Nombre));
    const bool envoye = EnvoyerCommandeServeur(CM_COMPACTER_TABLEAU_COURS, 0, static_cast<int32_t>(payload.size()),
                                               payload.data(), true, reponse.data(),
                                               static_cast<int32_t>(reponse.size())) != 0;
    EnsembleCardinaux retour;
    EnsembleInitialiser(retour);
    if (envoye)
      TKvStream::LireSelectionDepuisBuffer(reponse.data(), static_cast<int32_t>(reponse.size()), TableCours,
                                           kEmplacementCours, retour);
    // The old block is freed and the set takes over that of `retour`, without a copy. After a
    // refused request the set is therefore empty.
    EnsembleLiberer(cours);
    cours = retour;
    return envoye;
  }
  // The set is emptied to collect the results, so the loop runs on a copy, freed at the end.
  EnsembleCardinaux copie;
  EnsembleCopier(cours, copie);
  EnsembleVider(cours);
  // Under the counting wait window of the selection commands when there is more than one course.
  PatienterSurSelection(copie.Nombre, [&](int32_t i) {
    // A course deleted by an earlier merge in this loop is no longer found and is left out. The
    // number added is the one given, even if the compaction absorbed that course;
    // RemplacantsCompactage can translate it when followed.
    if (XiAllerA(TableCours, copie.Valeurs[i]) && CompacterCoursCourant(false, false))
      EnsembleAjouter(copie.Valeurs[i], cours);
    return false;
  });
  EnsembleLiberer(copie);
  return true;
}
