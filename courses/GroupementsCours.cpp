/*
 * Checks whether a course's grouping link agrees with its class and part links, and corrects the
 * links on request. The main path copies the course's links, sorts them into groupings and parts
 * over the course's weeks, looks for a grouping with the same components, then removes links or
 * narrows their weeks. The tables work through a shared current record, so the helpers save and
 * restore positions and gather numbers before acting on them. The start routine offers this
 * adjustment through three hooks, which the end routine clears.
 */
#include "courses/GroupementsCours.h"

#include <vector>

#include "courses/Compactage.h"
#include "courses/Cours.h"
#include "courses/RelationsCours.h"
#include "courses/VerificationBase.h"
#include "data/tables/ComposantesGroupes.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"

namespace {

using DRC = TypeDomaineHebdomadaire;

// A copy of one link, so that the caller can still read it after the link table has moved or
// changed.
struct LienRC {
  uint32_t Numero, Ressource;
  uint8_t Genre;
  DRC Semaines;
};

bool ClasseOuPartieRC(uint8_t genre) { return genre == kGenreClasse || genre == kGenreTD || genre == kGenreOption; }

// The course's links in the link table's course order.
std::vector<LienRC> LiensRC(uint32_t cours) {
  std::vector<LienRC> v;
  SauverPointeurRelations();
  *TableRelationsCours = TypeRelationCours{};
  // With the other key fields zeroed, the seek lands at or before the course's first link;
  // XiTrouveDifferent is therefore a normal outcome, and the loop's test on Cours rejects a
  // landing on another course.
  TableRelationsCours->Cours = cours;
  XiChercher(TableRelationsCours, kIndexRelationCoursGenre);
  for (bool b = StatutXi == XiTrouve || StatutXi == XiTrouveDifferent; b && TableRelationsCours->Cours == cours;
       b = XiSuivant(TableRelationsCours, kIndexRelationCoursGenre))
    v.push_back({XiNumeroCourant(TableRelationsCours), TableRelationsCours->Ressource, TableRelationsCours->Genre,
                 TableRelationsCours->Semaines});
  RestaurerPointeurRelations();
  return v;
}

// The resources below a grouping; with `classesEtParties`, only its classes and parts.
std::set<uint32_t> ComposantesRC(uint32_t groupement, bool classesEtParties) {
  std::set<uint32_t> composantes;
  SauverPositionRessources();
  // An unknown number leaves the set empty.
  if (XiAllerA(TableRessources, groupement)) {
    std::pair<std::set<uint32_t>*, bool> d{&composantes, classesEtParties};
    ParcourirRessourcesFilles(
        false,
        [](void* p) {
          auto& x = *static_cast<std::pair<std::set<uint32_t>*, bool>*>(p);
          if (!x.second || ClasseOuPartieRC(TableRessources->Genre)) x.first->insert(XiNumeroCourant(TableRessources));
          return false;
        },
        &d);
  }
  RestaurerPositionRessources();
  return composantes;
}

}  // namespace

bool MemesComposantes(uint32_t a, uint32_t b) { return ComposantesRC(a, false) == ComposantesRC(b, false); }

uint32_t TrouverRegroupementDesComposantes(const std::set<uint32_t>& composantes, uint32_t exclu) {
  if (TableRessources == nullptr) return 0;
  std::vector<uint32_t> groupements;
  // The numbers are gathered first because ComposantesRC moves in the same table that this walk is
  // reading.
  ParcourirRessources(
      [](void* p) {
        if (TableRessources->Genre == kGenreGroupe) static_cast<std::vector<uint32_t>*>(p)->push_back(XiNumeroCourant(TableRessources));
        return false;
      },
      &groupements);
  for (uint32_t g : groupements)
    if (g != exclu && ComposantesRC(g, true) == composantes) return g;
  return 0;
}

bool ComposantesEgales(const std::set<uint32_t>& composantes, uint32_t groupement) {
  return ComposantesRC(groupement, true) == composantes;
}

uint32_t RegroupementDesPartiesDuCours(uint32_t cours) {
  if (TableCours == nullptr || TableRelationsCours == nullptr) return 0;
  SauverPointeurCours();
  const bool existe = XiAllerA(TableCours, cours);
  const DRC d = existe ? TableCours->DomaineSemaines : DRC{};
  RestaurerPointeurCours();
  // A missing course gives 0 at once; going on with empty weeks would search for a grouping
  // without parts.
  if (!existe) return 0;
  std::set<uint32_t> parties;
  for (const LienRC& l : LiensRC(cours))
    if (ClasseOuPartieRC(l.Genre) && !(l.Semaines & d).EstVide()) parties.insert(l.Ressource);
  return TrouverRegroupementDesComposantes(parties, 0);
}

bool EstComposanteDuRegroupement(uint32_t groupement) {
  if (TableRessources == nullptr || XiNumeroCourant(TableRessources) == 0) return false;
  if (!ClasseOuPartieRC(TableRessources->Genre)) return false;
  const uint32_t ressource = XiNumeroCourant(TableRessources);
  return ComposantesRC(groupement, true).count(ressource) != 0;
}

bool AjusterRegroupementFraction(void* donnee) {
  AjusterRegroupementDuCours(donnee != nullptr && *static_cast<const bool*>(donnee));
  return false;
}

bool AjusterRegroupementDuCours(bool appliquer) {
  if (TableCours == nullptr || TableRelationsCours == nullptr || XiNumeroCourant(TableCours) == 0) return false;
  const uint32_t cours = XiNumeroCourant(TableCours);
  if (TableCours->Genre == kGenreCoursEntier) return false;
  const DRC d = TableCours->DomaineSemaines;
  const std::vector<LienRC> liens = LiensRC(cours);
  // Set by a grouping link on whatever weeks, unlike `groupements`, which needs weeks in common
  // with the course.
  const LienRC* premier = nullptr;
  std::vector<uint32_t> groupements;  // present on the course's weeks
  std::set<uint32_t> parties;         // classes and parts present on them
  // The weeks shared by the present parts: it starts full and each part narrows it.
  DRC w = kDomaineComplet;
  bool avecParties = false;
  for (const LienRC& l : liens) {
    if (l.Genre == kGenreGroupe) {
      if (premier == nullptr) premier = &l;
      if (!(l.Semaines & d).EstVide()) {
        bool deja = false;
        // Two links to the same grouping must not count as two groupings.
        for (uint32_t g : groupements) deja = deja || g == l.Ressource;
        if (!deja) groupements.push_back(l.Ressource);
      }
    } else if (ClasseOuPartieRC(l.Genre)) {
      // Set even for a part that lies outside the course's weeks.
      avecParties = true;
      if (!(l.Semaines & d).EstVide()) {
        parties.insert(l.Ressource);
        w &= l.Semaines;
      }
    }
  }
  if (premier == nullptr || groupements.empty()) return false;
  // The removal can move the course table, hence the return to the course.
  auto retirer = [&](uint32_t groupement) {
    RetirerRessourceDuCours(cours, groupement, kDomaineComplet);
    XiAllerA(TableCours, cours);
  };
  if (groupements.size() > 1) {
    if (appliquer)
      for (uint32_t g : groupements) retirer(g);
    return true;
  }
  // Here the grouping links outside the course's weeks go too.
  if (!avecParties) {
    if (appliquer) {
      std::vector<uint32_t> tous;
      for (const LienRC& l : liens)
        if (l.Genre == kGenreGroupe) tous.push_back(l.Ressource);
      for (uint32_t g : tous) retirer(g);
    }
    return true;
  }
  const uint32_t g = groupements.front();
  const uint32_t h = TrouverRegroupementDesComposantes(parties, 0);
  // Another grouping with identical components is accepted, since the search gives the first match
  // and that need not be `g`.
  if (h != 0 && (h == g || MemesComposantes(h, g))) {
    const LienRC* lien = nullptr;
    for (const LienRC& l : liens)
      if (lien == nullptr && l.Ressource == g) lien = &l;
    const DRC r = lien->Semaines;
    // Nothing to do when the parts cover the weeks that the link and the course share.
    if ((w & d & r) == (d & r)) return false;
    if (appliquer) {
      SauverPointeurRelations();
      // Weeks outside the course stay untouched. With d = 1 to 4, r = 1 to 6 and w = 1 to 3, the
      // link keeps 5 and 6 from r - d, and 1 to 3 from the rest.
      if (XiAllerA(TableRelationsCours, lien->Numero)) ModifierPresenceRessource((r - d) | (r & d & w));
      RestaurerPointeurRelations();
      XiAllerA(TableCours, cours);
    }
    return true;
  }
  if (appliquer) retirer(g);
  return true;
}

void InitialiserModuleGroupementsCours() {
  Verification.AjusterRegroupementDuCours = AjusterRegroupementDuCours;
  Compactage.AjusterRegroupementDuCours = [] { AjusterRegroupementDuCours(true); };
  // This hook receives a course number, so it moves there and then puts the caller's position
  // back.
  CrochetsGroupes.AjusterRegroupementDuCours = [](uint32_t cours) {
    if (TableCours == nullptr) return;
    SauverPointeurCours();
    if (XiAllerA(TableCours, cours)) AjusterRegroupementDuCours(true);
    RestaurerPointeurCours();
  };
}

void FinaliserModuleGroupementsCours() {
  Verification.AjusterRegroupementDuCours = nullptr;
  Compactage.AjusterRegroupementDuCours = nullptr;
  CrochetsGroupes.AjusterRegroupementDuCours = nullptr;
}
