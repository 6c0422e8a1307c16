/*
 * Keeps the extraction of resources in the Extraite flag of the relation rows: a row whose
 * Premiere equals Seconde carries the resource's own flag, and another row carries the flag of
 * Seconde as it appears below Premiere. GenreListeExtraction tells the list operations which kind
 * they act on, and AffichageRessourcesLiees whether a kind's list shows the rows below its
 * resources. Operations usually gather record numbers first, then visit them one by one through
 * helpers that act on the current record, with table positions saved and restored around the
 * moves. Students have no such rows and are handled through a mark in their own table. Courses are
 * linked both ways: resources can bring in their courses, and courses their resources.
 */
#include "courses/ExtractionRessources.h"

#include <algorithm>
#include <set>

#include "courses/Cours.h"
#include "courses/Matieres.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/base/LiaisonServeur.h"
#include "data/tables/AccesLimitesRessources.h"
#include "data/tables/CommandesRessources.h"
#include "data/tables/Eleves.h"
#include "data/tables/FiltresRessources.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/RelationsEleves.h"
#include "data/tables/RelationsFamilles.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/Xi.h"

// Holds a resource kind, or kListeExtractionEleves for the students list. At -1 no list is chosen,
// and the operations that need one return without changing anything.
int32_t GenreListeExtraction = -1;
// One entry per resource kind, nonzero when that kind's list shows linked rows. Read it through
// ListeMontreLiees, which checks the index.
uint8_t AffichageRessourcesLiees[kNombreGenresRessource] = {};
ExtractionRessourcesHooks ExtractionRessources;

namespace {

bool TablesRessourcesPresentes() { return TableRessources != nullptr && TableRelationsRessources != nullptr; }

// The range test comes first because GenreListeExtraction can be -1, which would index before the
// array; such a value answers false.
bool ListeMontreLiees(int32_t genre) {
  return genre >= 0 && genre < kNombreGenresRessource && AffichageRessourcesLiees[genre] != 0;
}

// The own relation of a resource takes the value (the relations table ends where it started).
void MettreRelationPropre(uint32_t ressource, uint8_t valeur) {
  // Writes only on a difference and does not mark the base modified: that is left to the callers,
  // which do it once their own work is finished.
  SauverPositionRelationsRessources();
  if (ChercherRelationPropre(ressource) && TableRelationsRessources->Extraite != valeur) {
    TableRelationsRessources->Extraite = valeur;
    XiModifier(TableRelationsRessources);
  }
  RestaurerPositionRelationsRessources();
}

// A resource without an own relation reads as 0, that is, not extracted.
uint8_t ExtraitePropre(uint32_t ressource) {
  SauverPositionRelationsRessources();
  const uint8_t v = ChercherRelationPropre(ressource) ? TableRelationsRessources->Extraite : 0;
  RestaurerPositionRelationsRessources();
  return v;
}

// The relations whose first resource has the kind, in the order of the descending index: each
// resource's own relation comes before the lines of the resources below it.
std::vector<uint32_t> RelationsDuGenre(int32_t genre, bool avecLiees) {
  std::vector<uint32_t> v;
  if (TableRelationsRessources == nullptr) return v;
  // The callback answers false so that the walk goes on to the end. Returning numbers rather than
  // acting during the walk lets callers move or rewrite the relations table freely.
  ParcourirRessourcesDuGenreParRelations(0, genre, &v, avecLiees, [](void* d) {
    static_cast<std::vector<uint32_t>*>(d)->push_back(XiNumeroCourant(TableRelationsRessources));
    return false;
  });
  return v;
}

// The own relations of the resources of the kind, in the same order.
std::vector<uint32_t> RessourcesDuGenreListe(int32_t genre) {
  std::vector<uint32_t> ressources;
  SauverPositionRelationsRessources();
  // The Premiere and Seconde test keeps own relations alone, so a resource is not listed through a
  // row where it hangs below another.
  for (uint32_t n : RelationsDuGenre(genre, false))
    if (XiAllerA(TableRelationsRessources, n) && TableRelationsRessources->Premiere == TableRelationsRessources->Seconde)
      ressources.push_back(TableRelationsRessources->Premiere);
  RestaurerPositionRelationsRessources();
  return ressources;
}

// Runs the action with the resource table on each resource (the position kept).
template <class Action>
void PourChaqueRessource(const std::vector<uint32_t>& ressources, Action action) {
  // The action may move the resource table, since the next resource is reached by its number and
  // not by stepping on. A number that can no longer be reached is skipped.
  SauverPositionRessources();
  for (uint32_t r : ressources)
    if (XiAllerA(TableRessources, r)) action();
  RestaurerPositionRessources();
}

void TrierListesApresExtraction() {
  if (ExtractionRessources.TrierListes) ExtractionRessources.TrierListes();
}

// Ties the wait window to a scope: it is hidden on every way out of the block, early returns
// included. Copying is deleted because a second destructor would hide the window again.
class PatienceRessources {
 public:
  PatienceRessources() {
    if (Extraction.MontrerPatience) Extraction.MontrerPatience("SupConstExtraction_en_cours_...7");
  }
  ~PatienceRessources() {
    if (Extraction.CacherPatience) Extraction.CacherPatience();
  }
  PatienceRessources(const PatienceRessources&) = delete;
  PatienceRessources& operator=(const PatienceRessources&) = delete;
};

bool ListeEleves() { return GenreListeExtraction == kListeExtractionEleves; }

// The students (record numbers) take the mark, the students table's position kept; the base is
// marked modified when one changed.
void MarquerEleves(const std::vector<uint32_t>& eleves, bool marque) {
  if (TableEleves == nullptr) return;
  const uint8_t m = marque ? 1 : 0;
  bool change = false;
  SauverPositionEleves();
  // A student listed twice is written once, because the second visit finds Marque already at the
  // wanted value.
  for (uint32_t e : eleves)
    if (XiAllerA(TableEleves, e) && TableEleves->Marque != m) {
      MarquerEleve(marque);
      change = true;
    }
  RestaurerPositionEleves();
  if (change) MarquerBaseModifiee();
}

std::vector<uint32_t> TousLesEleves() {
  std::vector<uint32_t> v;
  if (TableEleves == nullptr) return v;
  SauverPositionEleves();
  for (bool b = XiPremier(TableEleves, 0); b; b = XiSuivant(TableEleves, 0)) v.push_back(XiNumeroCourant(TableEleves));
  RestaurerPositionEleves();
  return v;
}

// The students of a class, part or option.
std::vector<uint32_t> ElevesDeLaRessource(uint32_t ressource) {
  std::vector<uint32_t> v;
  // Other kinds, and a missing relations table, give an empty list, so callers can pass a resource
  // of any kind.
  const int32_t genre = GenreDeLaRessource(ressource);
  if (TableRelationsEleves == nullptr || (genre != kGenreClasse && genre != kGenreTD && genre != kGenreOption))
    return v;
  ParcourirElevesDeRessource(static_cast<uint8_t>(genre), ressource, [](void* d) {
    static_cast<std::vector<uint32_t>*>(d)->push_back(XiNumeroCourant(TableEleves));
    return false;
  }, &v);
  return v;
}

}  // namespace

// Sets the flag of the current relation row, which the caller must have positioned. A room below a
// room group is the special case: its state lives in the room's own relation, so the group's row
// stays at 0. For group 10 and room 12, value 1 sets row (12,12) to 1 and row (10,12) to 0; value
// 0 clears both.
void MarquerExtractionLigne(uint8_t valeur) {
  if (!TablesRessourcesPresentes() || XiNumeroCourant(TableRelationsRessources) == 0) return;
  // This reference follows the table's current record. MettreRelationPropre moves the table but
  // restores it, so the writes to r that come after the call reach the caller's row again.
  TypeRelationRessources& r = *TableRelationsRessources;
  const bool propre = r.Premiere == r.Seconde;
  const bool salleDuGroupe = r.GenrePremiere == kGenreSalle && !propre;
  if (valeur == 0) {
    // The room's own flag must be cleared as well, since that is where extracting it through the
    // group put the 1.
    if (salleDuGroupe) MettreRelationPropre(r.Seconde, 0);
    r.Extraite = 0;
  } else if (!propre && !ListeMontreLiees(r.GenrePremiere) && r.GenrePremiere != kGenreSalle) {
    // A line the parent's list does not show keeps its flag.
  } else if (salleDuGroupe) {
    MettreRelationPropre(r.Seconde, 1);
    r.Extraite = 0;
  } else {
    r.Extraite = 1;
  }
  XiModifier(TableRelationsRessources);
  MarquerBaseModifiee();
}

// Applies the value to the current resource and then to the rows below it. Rows below follow on
// entry when the current list shows them, but on removal they are cleared even if hidden, so none
// stays extracted under a resource that left. The rooms list stops at the own relation.
void ModifierExtractionRessourceCourante(uint8_t valeur) {
  if (!TablesRessourcesPresentes() || XiNumeroCourant(TableRessources) == 0) return;
  const uint32_t ressource = XiNumeroCourant(TableRessources);
  MettreRelationPropre(ressource, valeur);
  if (GenreListeExtraction != kGenreSalle && (ListeMontreLiees(GenreListeExtraction) || valeur == 0)) {
    // The parent's number has to travel with the value, because the walk makes each child the
    // current resource and the parent can no longer be read from the table.
    struct Ligne {
      uint32_t Parent;
      uint8_t Valeur;
    } ligne{ressource, valeur};
    ParcourirRessourcesFilles(false, [](void* d) {
      const auto& l = *static_cast<Ligne*>(d);
      SauverPositionRelationsRessources();
      // MarquerExtractionLigne works on the current relation, so the parent and child row must be
      // found first; without such a row nothing is written.
      if (ChercherRelationRessources(l.Parent, XiNumeroCourant(TableRessources))) MarquerExtractionLigne(l.Valeur);
      RestaurerPositionRelationsRessources();
      return false;
    }, &ligne);
  }
  MarquerBaseModifiee();
}

// Entry and removal are not symmetrical: a nonzero value first moves to the resource the current
// one is attached to and extracts that, while 0 acts on the current resource itself. The position
// is restored because of that move.
void AjouterRessourceAExtraction(uint8_t valeur) {
  if (!TablesRessourcesPresentes() || XiNumeroCourant(TableRessources) == 0) return;
  SauverPositionRessources();
  if (valeur != 0) AllerARessourceDeRattachement();
  ModifierExtractionRessourceCourante(valeur);
  RestaurerPositionRessources();
}

// Treats a row as the user sees it in the list. A row below a parent changes alone, whereas a
// resource's own row goes through AjouterRessourceAExtraction and so carries the rows below it
// too. Both tables are moved, hence both positions are kept.
void ModifierExtractionLigneListe(uint32_t relation, uint8_t valeur) {
  if (!TablesRessourcesPresentes()) return;
  SauverPositionRessources();
  SauverPositionRelationsRessources();
  if (XiAllerA(TableRelationsRessources, relation)) {
    if (TableRelationsRessources->Premiere != TableRelationsRessources->Seconde) {
      MarquerExtractionLigne(valeur);
    } else if (XiAllerA(TableRessources, TableRelationsRessources->Premiere)) {
      AjouterRessourceAExtraction(valeur);
    }
  }
  RestaurerPositionRelationsRessources();
  RestaurerPositionRessources();
}

// Makes the extraction of the current list exactly what idents describes: a resource it does not
// name is given 0. The identifiers are compared with the Numero field, not with record numbers,
// and must be in ascending order for the binary search.
void DefinirExtractionRessources(const std::vector<int32_t>& idents) {
  if (!TablesRessourcesPresentes() || GenreListeExtraction < 0) return;
  // A room of a room group stands on two lines: it is treated once.
  std::vector<uint32_t> ressources;
  std::set<uint32_t> vues;
  SauverPositionRelationsRessources();
  // Collecting finishes before any flag changes, and keying on Seconde makes rows (10,12) and
  // (12,12) yield resource 12 a single time.
  for (uint32_t n : RelationsDuGenre(GenreListeExtraction, ListeMontreLiees(GenreListeExtraction)))
    if (XiAllerA(TableRelationsRessources, n) && vues.insert(TableRelationsRessources->Seconde).second)
      ressources.push_back(TableRelationsRessources->Seconde);
  RestaurerPositionRelationsRessources();
  PourChaqueRessource(ressources, [&] {
    AjouterRessourceAExtraction(std::binary_search(idents.begin(), idents.end(), TableRessources->Numero) ? 1 : 0);
  });
}

// Brings the rows below the resources of a kind into line with the display setting. With the
// display on, rows under an extracted parent go to 1 and those under a parent at 0 are left as
// they are; with it off, all of them go to 0. The parents' own flags are read but not changed.
void ReporterExtractionGenre(int32_t genre) {
  if (!TablesRessourcesPresentes()) return;
  const uint8_t affichage = ListeMontreLiees(genre) ? 1 : 0;
  uint8_t reference = 0;
  bool change = false;
  SauverPositionRelationsRessources();
  for (uint32_t n : RelationsDuGenre(genre, true)) {
    if (!XiAllerA(TableRelationsRessources, n)) continue;
    TypeRelationRessources& r = *TableRelationsRessources;
    if (r.Premiere == r.Seconde) {
      // The walk gives a resource's own relation before the rows below it, so reference holds the
      // flag of the right parent when those rows come. Another order would apply a different
      // parent's flag.
      reference = r.Extraite;
      continue;
    }
    // Skips rows already at the target, and rows that would enter under a parent that is out.
    if (r.Extraite == affichage || (reference == 0 && affichage == 1)) continue;
    r.Extraite = affichage;
    XiModifier(TableRelationsRessources);
    change = true;
  }
  RestaurerPositionRelationsRessources();
  if (change) MarquerBaseModifiee();
}

// Run after the display setting of classes or groups has changed; other kinds are ignored. The
// selection is read before the flags move, then cut down to the rows still extracted, so no row
// that has left the extraction stays selected.
void ReappliquerExtractionRessources(int32_t genre) {
  if (!TablesRessourcesPresentes() || (genre != kGenreClasse && genre != kGenreGroupe)) return;
  PatienceRessources patience;
  const std::vector<uint32_t> lignes =
      ExtractionRessources.LignesSelectionnees();
  ReporterExtractionGenre(genre);
  std::vector<uint32_t> gardees;
  SauverPositionRelationsRessources();
  for (uint32_t n : lignes)
    if (XiAllerA(TableRelationsRessources, n) && TableRelationsRessources->Extraite != 0) gardees.push_back(n);
  RestaurerPositionRelationsRessources();
  if (ExtractionRessources.SelectionnerLignes) ExtractionRessources.SelectionnerLignes(gardees);
}

// The students test comes first because their list is not made of resource relations. For
// resources, each one of the kind is extracted directly, without the move to an attached resource
// that AjouterRessourceAExtraction makes.
void ExtraireToutesLesRessources() {
  if (ListeEleves()) {
    MarquerEleves(TousLesEleves(), true);
    return;
  }
  if (!TablesRessourcesPresentes() || GenreListeExtraction < 0) return;
  PourChaqueRessource(RessourcesDuGenreListe(GenreListeExtraction), [] { ModifierExtractionRessourceCourante(1); });
  TrierListesApresExtraction();
}

// Replaces the extraction by clearing everything and then adding the selection; the reverse order
// would erase what was just chosen. The numbers in lignes are student records for the students
// list and relation records for the others.
void ExtraireSelectionRessources(const std::vector<uint32_t>& lignes) {
  if (ListeEleves()) {
    MarquerEleves(TousLesEleves(), false);
    MarquerEleves(lignes, true);
    return;
  }
  if (!TablesRessourcesPresentes() || GenreListeExtraction < 0) return;
  PourChaqueRessource(RessourcesDuGenreListe(GenreListeExtraction), [] { ModifierExtractionRessourceCourante(0); });
  // Going through the row lets a selected child line enter without its parent, when the parent's
  // list shows such lines.
  for (uint32_t l : lignes) ModifierExtractionLigneListe(l, 1);
  TrierListesApresExtraction();
}

// Takes out the given rows and touches no others. As in ExtraireSelectionRessources, lignes holds
// student or relation records depending on the current list.
void EnleverSelectionRessources(const std::vector<uint32_t>& lignes) {
  if (ListeEleves()) {
    MarquerEleves(lignes, false);
    return;
  }
  if (!TablesRessourcesPresentes()) return;
  for (uint32_t l : lignes) ModifierExtractionLigneListe(l, 0);
}

namespace {

// A placed course other than a whole course meets the weeks considered on its link's weeks (the
// course and link tables on the link).
uint8_t LienPresent(void*) {
  // Three sets of weeks must share at least one. With the course placed in weeks 1 to 4 and the
  // link on weeks 3 to 6, considering week 4 answers 1, while considering week 5 answers 0
  // although the link covers it.
  const TypeCours& c = *TableCours;
  if (!EtatPlace(c.Etat) || c.Genre == kGenreCoursEntier) return 0;
  return (c.SemainesPlacees & TableRelationsCours->Semaines & SemainesConsiderees).EstVide() ? 0 : 1;
}

// The walk is given the complete domain, and LienPresent narrows it to the weeks considered. A
// nonzero result means one link at least was accepted.
bool RessourceCourantePresente() {
  if (TableCours == nullptr || TableRelationsCours == nullptr) return false;
  SauverPointeurCours();
  const bool presente = ParcourirRelationsRessource(XiNumeroCourant(TableRessources), LienPresent, nullptr, true, true,
                                                    true, kDomaineComplet) != 0;
  RestaurerPointeurCours();
  return presente;
}

}  // namespace

void ExtraireRessourcesPresentes() {
  // Students have no course of their own and the walk of a resource's linked ones does not reach them.
  if (!TablesRessourcesPresentes() || GenreListeExtraction < 0 || ListeEleves()) return;
  PatienceRessources patience;
  const std::vector<uint32_t> ressources = RessourcesDuGenreListe(GenreListeExtraction);
  // Clearing is a pass of its own, so the second pass has only to set flags to 1 and what is
  // absent simply stays out.
  PourChaqueRessource(ressources, [] { ModifierExtractionRessourceCourante(0); });
  PourChaqueRessource(ressources, [] {
    // Kept aside because the walk changes the current resource; the callback compares against it
    // to tell the starting resource from the linked ones.
    uint32_t depart = XiNumeroCourant(TableRessources);
    // The resource itself takes its own flag; what hangs below it, its line under it.
    ParcourirRessourceEtLiees(TableRessources->Genre != kGenreGroupe, false, [](void* d) {
      const uint32_t parent = *static_cast<uint32_t*>(d);
      const uint32_t ressource = XiNumeroCourant(TableRessources);
      // An absent resource is passed over without ending the walk, so a linked one that is present
      // can still enter under a parent that is not.
      if (!RessourceCourantePresente()) return false;
      if (ressource == parent) {
        MettreRelationPropre(ressource, 1);
      } else {
        SauverPositionRelationsRessources();
        if (ChercherRelationRessources(parent, ressource)) MarquerExtractionLigne(1);
        RestaurerPositionRelationsRessources();
      }
      return false;
    }, &depart);
  });
  MarquerBaseModifiee();
  TrierListesApresExtraction();
}

// Works on teachers whatever list is current. The result tells whether the extraction could be
// run, not whether someone exceeds: it is true even when no teacher is kept.
bool ExtraireEnseignantsDepassementT1(uint8_t tag) {
  // Without the hour accounting there is no T1 to exceed: the extraction is not offered.
  if (!TablesRessourcesPresentes() || !ExtractionRessources.DepassementT1EnseignantCourant.Branche()) return false;
  const bool parCycle = tag == 1;
  PourChaqueRessource(RessourcesDuGenreListe(kGenreEnseignant), [parCycle] {
    // A non-empty answer counts as exceeding. The flag is written both ways, so teachers who do
    // not exceed leave the extraction.
    const bool depasse = !ExtractionRessources.DepassementT1EnseignantCourant(parCycle).EstVide();
    MettreRelationPropre(XiNumeroCourant(TableRessources), depasse ? 1 : 0);
  });
  MarquerBaseModifiee();
  if (ExtractionRessources.SelectionnerLignes)
    ExtractionRessources.SelectionnerLignes(ExtractionRessources.LignesSelectionnees());
  return true;
}

// Turns the selected rows into a set of resources, then puts the courses of those resources in or
// out. Mode kModeExtraire empties the course extraction first; the other two start from its
// present content.
void ExtraireCoursDesRessources(uint8_t mode, const std::vector<uint32_t>& lignes) {
  if (!TablesRessourcesPresentes() || TableCours == nullptr || TableRelationsCours == nullptr || mode > kModeEnlever)
    return;
  {
    // The inner block limits the wait window's life, so it is hidden before the refresh and the
    // courses tab callbacks run.
    PatienceRessources patience;
    if (mode == kModeExtraire) DefinirExtractionCours({});
    std::vector<uint32_t> ressources;
    SauverPositionRessources();
    SauverPositionRelationsRessources();
    // A selected student is replaced by the resources found for that student, since courses are
    // reached through resources.
    if (GenreListeExtraction == kListeExtractionEleves) {
      if (TableRelationsEleves != nullptr)
        for (uint32_t eleve : lignes)
          ParcourirRessourcesEleve(eleve, [](void* d) {
            static_cast<std::vector<uint32_t>*>(d)->push_back(XiNumeroCourant(TableRessources));
            return false;
          }, &ressources);
    } else {
      for (uint32_t l : lignes) {
        if (!XiAllerA(TableRelationsRessources, l)) continue;
        // Seconde names the resource the row stands for, both in an own relation and in a row
        // below a parent.
        const uint32_t r = TableRelationsRessources->Seconde;
        // When the list of classes does not show linked resources, a class row stands for the
        // class and its linked ones, and their courses follow. When it does show them, those rows
        // can be selected separately, so the class brings its own courses alone.
        if (TableRelationsRessources->GenreSeconde == kGenreClasse && !ListeMontreLiees(kGenreClasse) &&
            XiAllerA(TableRessources, r)) {
          ParcourirRessourceEtLiees(true, false, [](void* d) {
            static_cast<std::vector<uint32_t>*>(d)->push_back(XiNumeroCourant(TableRessources));
            return false;
          }, &ressources);
        } else {
          ressources.push_back(r);
        }
      }
    }
    RestaurerPositionRelationsRessources();
    RestaurerPositionRessources();
    // Several rows or students can lead to the same resource; sorting puts duplicates side by side
    // for unique, so each resource's courses are walked once.
    std::sort(ressources.begin(), ressources.end());
    ressources.erase(std::unique(ressources.begin(), ressources.end()), ressources.end());
    uint8_t valeur = mode == kModeEnlever ? 0 : 1;
    SauverPointeurCours();
    // A course shared by two of the resources is reached twice and receives the same value both
    // times.
    for (uint32_t r : ressources)
      ParcourirRelationsRessource(r, [](void* d) -> uint8_t {
        ModifierExtractionCoursCourant(*static_cast<const uint8_t*>(d) != 0, false);
        return 0;
      }, &valeur, true, true, true, kDomaineComplet);
    RestaurerPointeurCours();
  }
  if (Extraction.RafraichirCours) Extraction.RafraichirCours();
  if (Extraction.MontrerOngletCours) Extraction.MontrerOngletCours();
}

// Rebuilds the extraction of resources, students and subjects from a list of courses. It runs in
// stages: clear the resource flags, collect what the courses use, then write the flags. Unlike the
// list operations it does not depend on GenreListeExtraction and covers the kinds together.
void ExtraireRessourcesDeLaSelection(const std::vector<uint32_t>& cours) {
  if (!TablesRessourcesPresentes() || TableCours == nullptr || TableRelationsCours == nullptr) return;
  PatienceRessources patience;
  SauverPositionRelationsRessources();
  // Relations of every kind are cleared, rows below a parent included, and the later stage sets
  // own relations alone.
  for (bool b = XiPremier(TableRelationsRessources, 0); b; b = XiSuivant(TableRelationsRessources, 0))
    if (TableRelationsRessources->Extraite != 0) {
      TableRelationsRessources->Extraite = 0;
      XiModifier(TableRelationsRessources);
    }
  RestaurerPositionRelationsRessources();
  // The resources and subjects of the courses, on the weeks considered.
  struct Collecte {
    std::set<uint32_t> Ressources;
    std::set<uint32_t> Matieres;
  } collecte;
  SauverPointeurCours();
  for (uint32_t c : cours) {
    if (!XiAllerA(TableCours, c)) continue;
    // The subject is collected whatever the weeks, whereas a resource counts when its link meets
    // the weeks considered. A course with no link in those weeks therefore still brings in its
    // subject.
    collecte.Matieres.insert(TableCours->Matiere);
    ParcourirRelationsCours(c, [](void* d) -> uint8_t {
      if (!(TableRelationsCours->Semaines & SemainesConsiderees).EstVide())
        static_cast<Collecte*>(d)->Ressources.insert(TableRelationsCours->Ressource);
      return 0;
    }, &collecte);
  }
  RestaurerPointeurCours();
  std::set<uint32_t> eleves;
  for (uint32_t r : collecte.Ressources) {
    const int32_t genre = GenreDeLaRessource(r);
    if (genre < 0) continue;
    MettreRelationPropre(r, 1);
    const uint32_t rattachement = RessourceDeRattachementDe(r);
    // The attached resource enters along with the one the course uses. The test skips 0, which
    // means none, and a resource attached to itself.
    if (rattachement != 0 && rattachement != r) MettreRelationPropre(rattachement, 1);
    for (uint32_t e : ElevesDeLaRessource(r)) eleves.insert(e);
    // Students of the attached resource are added too; the set absorbs those who belong to both.
    if (rattachement != r)
      for (uint32_t e : ElevesDeLaRessource(rattachement)) eleves.insert(e);
  }
  // Unmarking comes first, so students outside the collected set end unmarked and those in it end
  // marked.
  MarquerEleves(TousLesEleves(), false);
  MarquerEleves({eleves.begin(), eleves.end()}, true);
  if (TableMatieres != nullptr) {
    SauverPointeurs();
    uint32_t premiere = 0;
    // This is the first subject in the kIndexMatiereLibelleCode order, which need not be the first
    // record. The loop below leaves its flag as it stands, whether or not a course uses it.
    if (XiPremier(TableMatieres, kIndexMatiereLibelleCode)) premiere = XiNumeroCourant(TableMatieres);
    for (bool b = XiPremier(TableMatieres, 0); b; b = XiSuivant(TableMatieres, 0)) {
      const uint32_t m = XiNumeroCourant(TableMatieres);
      const uint8_t v = collecte.Matieres.count(m) != 0 ? 1 : 0;
      if (m == premiere || TableMatieres->DansExtraction == v) continue;
      TableMatieres->DansExtraction = v;
      XiModifier(TableMatieres);
    }
    RestaurerPointeurs();
  }
  MarquerBaseModifiee();
  TrierListesApresExtraction();
}

// Extracts the resources of the courses behind the selected blocks, in all kinds of list at once.
// Links are taken without looking at their weeks, unlike ExtraireRessourcesDeLaSelection. False
// means that the tables or the callback are not there and nothing was changed; true is answered
// even for an empty selection, which clears the extraction.
bool ExtraireRessourcesDesBlocsSelectionnes() {
  if (!TablesRessourcesPresentes() || TableCours == nullptr || TableRelationsCours == nullptr ||
      !Extraction.CoursDesBlocsSelectionnes)
    return false;
  std::set<uint32_t> ressources;
  SauverPointeurCours();
  for (uint32_t c : Extraction.CoursDesBlocsSelectionnes())
    if (XiAllerA(TableCours, c))
      ParcourirRelationsCours(c, [](void* d) -> uint8_t {
        static_cast<std::set<uint32_t>*>(d)->insert(TableRelationsCours->Ressource);
        return 0;
      }, &ressources);
  RestaurerPointeurCours();
  // Every relation leaves first, so that a line the parent's list does not show stays out.
  std::vector<uint32_t> aMettre;
  SauverPositionRelationsRessources();
  for (bool b = XiPremier(TableRelationsRessources, 0); b; b = XiSuivant(TableRelationsRessources, 0)) {
    if (TableRelationsRessources->Extraite != 0) {
      TableRelationsRessources->Extraite = 0;
      XiModifier(TableRelationsRessources);
    }
    // Matching on Seconde gathers both the own relation and the rows below parents: resource 12
    // yields (12,12) and also (10,12).
    if (ressources.count(TableRelationsRessources->Seconde) != 0)
      aMettre.push_back(XiNumeroCourant(TableRelationsRessources));
  }
  // MarquerExtractionLigne decides for each row: own relations enter, a row below enters if the
  // parent's list shows it, and a room below a group sets the room's own flag.
  for (uint32_t n : aMettre)
    if (XiAllerA(TableRelationsRessources, n)) MarquerExtractionLigne(1);
  RestaurerPositionRelationsRessources();
  MarquerBaseModifiee();
  TrierListesApresExtraction();
  return true;
}

namespace {

bool ContientRessourceCritere(const std::vector<uint32_t>& v, uint32_t x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// Some slot of the current course (placed, not a whole course, on one of the weeks when some are
// given) lies in the cells.
bool CoursSurCellules(const std::vector<uint32_t>& cellules, const TypeDomaineHebdomadaire& semaines) {
  const TypeCours& c = *TableCours;
  if (!EtatPlace(c.Etat) || c.Genre == kGenreCoursEntier) return false;
  // An empty set of weeks means no week condition, not an impossible one.
  if (!semaines.EstVide() && (c.SemainesPlacees & semaines).EstVide()) return false;
  // A duration of 0 is counted as one slot. With Place 20 and Duree 3 the slots are 20, 21 and 22,
  // so cell 22 matches and cell 23 does not.
  const uint32_t duree = std::max<uint32_t>(c.Duree, 1);
  for (uint32_t p = c.Place; p < c.Place + duree; ++p)
    if (ContientRessourceCritere(cellules, p)) return true;
  return false;
}

bool CoursDeLaRessourceSurCellules(const std::vector<uint32_t>& cellules, const TypeDomaineHebdomadaire& semaines) {
  if (TableCours == nullptr || TableRelationsCours == nullptr) return false;
  struct Cellules {
    const std::vector<uint32_t>* Valeurs;
    const TypeDomaineHebdomadaire* Semaines;
  } d{&cellules, &semaines};
  // Empty weeks are turned into the complete domain for the walk, while CoursSurCellules receives
  // the original empty set and skips its own week test.
  const bool toutes = semaines.EstVide();
  SauverPointeurCours();
  const bool trouve = ParcourirRelationsRessource(XiNumeroCourant(TableRessources), [](void* p) -> uint8_t {
    const auto* c = static_cast<Cellules*>(p);
    return CoursSurCellules(*c->Valeurs, *c->Semaines) ? 1 : 0;
  }, &d, true, toutes, true, toutes ? kDomaineComplet : semaines) != 0;
  RestaurerPointeurCours();
  return trouve;
}

// Tells whether an unavailability of the current resource covers at least one of the cells;
// without the table there is none. Both bounds are included, so a range from 8 to 11 covers cell
// 11 but not 12.
bool IndisponibiliteSurCellules(const std::vector<uint32_t>& cellules, const TypeDomaineHebdomadaire& semaines) {
  if (TableIndisponibilitesRessources == nullptr) return false;
  const bool toutes = semaines.EstVide();
  return ParcourirIndisponibilitesRessource([&cellules](void*) {
    for (uint32_t p : cellules)
      if (TableIndisponibilitesRessources->Premier <= p && p <= TableIndisponibilitesRessources->Dernier) return true;
    return false;
  }, nullptr, kGenreIndisponibilite, toutes ? kDomaineComplet : semaines, toutes);
}

bool FamilleSatisfaite(const TCriteresRessources& k) {
  // With neither a sub-family nor the choice without one, the family is no criterion and every
  // resource passes.
  if (!k.SansSousFamille && k.SousFamilles.empty()) return true;
  const uint32_t sousFamille =
      TableRelationsFamilles == nullptr ? 0 : SousFamilleDeLElement(k.Famille, XiNumeroCourant(TableRessources));
  return sousFamille == 0 ? k.SansSousFamille : ContientRessourceCritere(k.SousFamilles, sousFamille);
}

bool SiteSatisfait(const TCriteresRessources& k) {
  // The site is a criterion for rooms alone; other kinds pass even when sites are chosen.
  if (k.Sites.Nombre() == 0 || TableRessources->Genre != kGenreSalle) return true;
  uint32_t site = SiteDeLaSalle();
  // A room without a site of its own is judged by the default site, so it can match when that one
  // is chosen.
  if (site == 0) site = SiteParDefautOuAucun(kGenreSalle);
  return k.Sites.Contient(site);
}

// Tests the current resource by itself. All the criteria given must hold, and an empty one is
// ignored.
bool RessourcePropreSatisfait(const TCriteresRessources& k) {
  const TypeRessource& r = *TableRessources;
  if (!k.Proprietaire.empty() && LireChaineCourte(r.Proprietaire, kLongueurProprietaire) != k.Proprietaire) return false;
  if (!k.Utilisateur.empty() && !AccesRessourceAutorise(kEntreeUtilisateur, k.Utilisateur)) return false;
  // The two lists of cells are read differently. With {5, 6} as occupied cells, a course on 6 is
  // enough to pass; with {5, 6} as free cells, a course or an unavailability on 6 is enough to
  // refuse.
  if (!k.CellulesOccupees.empty() && !CoursDeLaRessourceSurCellules(k.CellulesOccupees, k.Semaines)) return false;
  if (!k.CellulesLibres.empty() &&
      (CoursDeLaRessourceSurCellules(k.CellulesLibres, k.Semaines) ||
       IndisponibiliteSurCellules(k.CellulesLibres, k.Semaines)))
    return false;
  return FamilleSatisfaite(k) && SiteSatisfait(k);
}

}  // namespace

// A resource matches by itself or, with AvecRessourcesLiees, through one below it. That one must
// meet all the criteria alone: they are not shared out between the parent and several children.
bool RessourceSatisfaitCriteres(const TCriteresRessources& k) {
  if (!TablesRessourcesPresentes() || XiNumeroCourant(TableRessources) == 0) return false;
  if (RessourcePropreSatisfait(k)) return true;
  if (!k.AvecRessourcesLiees) return false;
  return ParcourirRessourcesFilles(false, [](void* d) {
    return RessourcePropreSatisfait(*static_cast<const TCriteresRessources*>(d));
  }, const_cast<TCriteresRessources*>(&k));
}

// Goes through the resources of the current list and lets ValeurSelonMode combine the mode, the
// present flag and the criteria. The wait window closes with the inner block, before the selection
// is handed back to the list.
void AppliquerCriteresRessources(const TCriteresRessources& k, uint8_t mode, bool limite) {
  if (!TablesRessourcesPresentes() || GenreListeExtraction < 0) return;
  {
    PatienceRessources patience;
    PourChaqueRessource(RessourcesDuGenreListe(GenreListeExtraction), [&] {
      const bool dedans = ExtraitePropre(XiNumeroCourant(TableRessources)) != 0;
      bool valeur = false;
      // Comparing with the own flag avoids rewriting a resource already in the right state, along
      // with the rows below it.
      if (ValeurSelonMode(mode, limite, dedans, [&] { return RessourceSatisfaitCriteres(k); }, valeur) &&
          valeur != dedans)
        ModifierExtractionRessourceCourante(valeur ? 1 : 0);
    });
  }
  if (ExtractionRessources.SelectionnerLignes)
    ExtractionRessources.SelectionnerLignes(ExtractionRessources.LignesSelectionnees());
}

// Puts the module in its starting state, with no list chosen and linked rows hidden for every
// kind, and connects it to the resource cascades.
void InitialiserModuleExtractionRessources() {
  GenreListeExtraction = -1;
  // A resource created or copied through the server joins the current extraction.
  CascadesRessources.AjouterRessourceAExtraction = [] { AjouterRessourceAExtraction(1); };
  std::fill(std::begin(AffichageRessourcesLiees), std::end(AffichageRessourcesLiees), uint8_t{0});
}

// Disconnects the cascade and drops the installed callbacks, so neither can be called through
// these variables afterwards.
void FinaliserModuleExtractionRessources() {
  CascadesRessources.AjouterRessourceAExtraction = nullptr;
  ExtractionRessources = {};
}
