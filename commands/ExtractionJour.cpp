#include "commands/ExtractionJour.h"

#include <cmath>
#include <vector>

#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/Extraction.h"
#include "courses/ExtractionRessources.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/FiltresRessources.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Domaine.h"
#include "foundation/Xi.h"

namespace velcor::commandes {

namespace {

// Day counts from 30 December 1899, a Saturday: day 2 (1 January 1900) is a Monday.
int32_t JourSemaineExtractionJour(TDateTime date) {
  const auto jours = static_cast<int64_t>(std::floor(date));
  return static_cast<int32_t>(((jours - 2) % 7 + 7) % 7);
}

// Whether the current course, or for a whole course one of its fractions on a week the whole course
// is placed on, is on the day. The course table ends on the course it started on.
bool CoursOuFractionSurLeJour(const JourScolaire& jour, uint32_t creneauxParJour) {
  if (TableCours->Genre != kGenreCoursEntier) return CoursCourantSurLeJour(jour, creneauxParJour);
  if (!TableCours->SemainesPlacees.Contient(jour.Semaine)) return false;
  const uint32_t entier = XiNumeroCourant(TableCours);
  bool trouve = false;
  for (uint32_t f : FractionsDuCours(entier)) {
    if (!XiAllerA(TableCours, f)) continue;
    if (CoursCourantSurLeJour(jour, creneauxParJour)) {
      trouve = true;
      break;
    }
  }
  XiAllerA(TableCours, entier);
  return trouve;
}

// The current course and, for a whole course, its fractions take the value (a whole course and its
// fractions always carry one value); true when a flag changed. The table's indexes are put back in
// order at their next use rather than at each record, so that a day over the whole table costs
// about one walk. The course table ends on the course it started on.
bool EcrireExtractionJour(bool valeur) {
  const uint8_t v = valeur ? 1 : 0;
  bool change = false;
  const auto ecrire = [v, &change] {
    if (TableCours->DansExtraction == v) return;
    TableCours->DansExtraction = v;
    XiModifierDiffere(TableCours);
    change = true;
  };
  ecrire();
  if (TableCours->Genre == kGenreCoursEntier) {
    const uint32_t entier = XiNumeroCourant(TableCours);
    for (uint32_t f : FractionsDuCours(entier))
      if (XiAllerA(TableCours, f)) ecrire();
    XiAllerA(TableCours, entier);
  }
  return change;
}

struct ContexteRessourcesJour {
  JourScolaire Jour;
  uint32_t CreneauxParJour = 1;
  bool Trouve = false;
};
ContexteRessourcesJour* contexteRessourcesJour = nullptr;

// A resource visited: in when one of its courses, over all weeks, is on the day.
bool VisiterRessourceDuJour(void*) {
  ContexteRessourcesJour& c = *contexteRessourcesJour;
  bool trouve = false;
  ParcourirCoursRessourceCouranteParMethode(
      [&c, &trouve](void*) {
        trouve = CoursOuFractionSurLeJour(c.Jour, c.CreneauxParJour);
        return trouve;
      },
      nullptr, false, kDomaineComplet, true);
  if (trouve) AjouterRessourceAExtraction(1);
  return false;
}

// A relation of the kind walked: its first resource leaves, then it and its linked resources are visited.
bool RelationRessourceDuJour(void*) {
  // A resource is walked once, by its own relation.
  if (TableRelationsRessources->Premiere != TableRelationsRessources->Seconde) return false;
  if (TableRessources == nullptr || !XiAllerA(TableRessources, TableRelationsRessources->Premiere)) return false;
  AjouterRessourceAExtraction(0);
  ParcourirRessourceEtLiees(true, false, &VisiterRessourceDuJour, nullptr);
  return false;
}

}  // namespace

JourScolaire JourDeLaDate(TDateTime date, TDateTime premiereDate) {
  const auto ecart = static_cast<int64_t>(std::floor(date) - std::floor(premiereDate));
  JourScolaire j;
  j.Jour = JourSemaineExtractionJour(date);
  j.Semaine = static_cast<int32_t>((ecart >= 0 ? ecart / 7 : (ecart - 6) / 7) + 1);
  return j;
}

RefusDate VerifierDateJour(TDateTime date, TDateTime premiereDate) {
  const double jour = std::floor(date), premier = std::floor(premiereDate);
  if (jour < premier || jour > premier + 363) return RefusDate::HorsLimites;
  if (JourSemaineExtractionJour(jour) == 6) return RefusDate::Dimanche;
  return RefusDate::Aucun;
}

TDateTime DateInitialeJour(TDateTime aujourdhui, TDateTime premiereDate) {
  const double jour = std::floor(aujourdhui), premier = std::floor(premiereDate);
  return jour >= premier && jour <= premier + 364 ? jour : premier;
}

bool CoursCourantSurLeJour(const JourScolaire& jour, uint32_t creneauxParJour) {
  const TypeCours& c = *TableCours;
  if (!EtatPlace(c.Etat) || c.Place >= NombrePlacesSemaine() || creneauxParJour == 0) return false;
  return static_cast<int32_t>(c.Place / creneauxParJour) == jour.Jour && c.SemainesPlacees.Contient(jour.Semaine);
}

int32_t ExtraireCoursDuJour(const JourScolaire& jour, uint32_t creneauxParJour) {
  if (TableCours == nullptr) return 0;
  int32_t dedans = 0;
  bool change = false;
  SauverPointeurCours();
  // Record order; a change of the flag moves no record, so the walk is not disturbed.
  for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0)) {
    if (TableCours->Genre == kGenreFraction) continue;
    const bool valeur = CoursOuFractionSurLeJour(jour, creneauxParJour);
    change = EcrireExtractionJour(valeur) || change;
    dedans += valeur ? 1 : 0;
  }
  RestaurerPointeurCours();
  if (change) MarquerBaseModifiee();
  return dedans;
}

void ExtraireRessourcesDuJour(int32_t genreRessource, const JourScolaire& jour, uint32_t creneauxParJour) {
  if (TableRessources == nullptr || TableRelationsRessources == nullptr || TableCours == nullptr) return;
  ContexteRessourcesJour contexte{jour, creneauxParJour, false};
  contexteRessourcesJour = &contexte;
  XiSauverPosition(TableRessources);
  SauverPointeurCours();
  ParcourirRessourcesDuGenreParRelations(0, genreRessource, nullptr, false, &RelationRessourceDuJour);
  RestaurerPointeurCours();
  XiRestaurerPosition(TableRessources);
  contexteRessourcesJour = nullptr;
}

}  // namespace velcor::commandes
