/*
 * Builds and maintains a description of one or more courses: an ordered list of nodes, one kind
 * after another, for subjects and resources, plus state counters, total duration and a summary of
 * weeks. Adding a course raises counters and nodes through its links; removing it walks the same
 * links and lowers them, and a full recalculation resets the description and adds its courses
 * again. Most functions read the current record of shared tables, so they save the table
 * positions, move about and restore them before returning. While a whole course without differing
 * fractions is described, it stands in for its fractions. The last part goes the other way and
 * creates a real course from a description.
 */
#include "grid/DescriptionCours.h"

#include <algorithm>
#include <vector>

#include "controls/VCLEdDom.h"
#include "courses/AccesLimitesCours.h"
#include "courses/Cours.h"
#include "courses/EnvironnementCours.h"
#include "courses/FractionsCours.h"
#include "courses/Matieres.h"
#include "courses/CommandesCours.h"
#include "courses/Extraction.h"
#include "courses/ModePlacementCours.h"
#include "courses/ModificationsCours.h"
#include "courses/RequetesCours.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/Ponderations.h"
#include "data/tables/TypologiesCours.h"
#include "placement/CommandesPlacement.h"
#include "placement/PoidsPlacement.h"
#include "placement/PoserCours.h"
#include "courses/PeriodeTravail.h"
#include "courses/RelationsCours.h"
#include "data/base/GlobalesBase.h"
#include "data/tables/AccesLimitesRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "data/tables/TextesRessources.h"
#include "foundation/Xi.h"
#include "grid/DomainesDescription.h"
#include "kernel/Traduction.h"
#include "network/users/DroitsUtilisateur.h"

// The description of the current selection, allocated by InitialiserModuleDescriptionCours and
// destroyed by FinaliserModuleDescriptionCours. The screen hooks are called for this description
// alone.
TDescriptionCours* DescriptionSelection = nullptr;
EnsembleCardinaux SallesCalculees;
// Meaningful inside a routine run by ParcourirRessourcesDescription, which sets it for each node
// and puts the former value back at the end.
bool SalleMultiple = false;
// Nodes may point to this editor without owning it: DetruireNoeud compares against it before
// deleting a node's editor.
TCustomDomaine* DomaineNoeudsPartage = nullptr;
// Emptied when a description is reset or a course is added, except while RechercheEchangeEnCours
// is set.
EnsembleCardinaux CoursToleresGrille;
bool RechercheEchangeEnCours = false;
uint8_t ContexteEditionDescription = 0;
bool LibelleGrilleAvecPartition = true;
bool LibelleGrilleAvecClasse = true;
// Hooks may be left empty, so each one is tested before it is called.
CrochetsDescriptionCoursType CrochetsDescriptionCours;

namespace {

// While above 0, a course leaving a description leaves its week summary to be rebuilt by the caller
// once the bulk change is over.
int recapitulatifDiffere = 0;

// The result is held at 0, so lowering a counter that is already 0, or by more than it holds,
// leaves 0 and not a negative count.
void BaisserCompteur(int32_t& compteur, int32_t quantite = 1) { compteur = std::max(0, compteur - quantite); }

// The state counters of one course's state.
void CompterEtatDescription(TDescriptionCours* d, uint8_t etat, int32_t sens) {
  // One switch serves both directions: a positive sens raises a counter and any other value lowers
  // it, so adding and removing a course touch the same counters.
  auto changer = [sens](int32_t& c) {
    if (sens > 0) ++c;
    else BaisserCompteur(c);
  };
  // Two states count twice: a failed or a non-placeable course raises its own counter and also the
  // one of courses not placed. The counters therefore overlap and their sum can exceed the number
  // of courses.
  switch (etat) {
    case kEtatEchec: changer(d->NombreCoursEnEchec); changer(d->NombreCoursNonPlaces); break;
    case kEtatVerrouille: changer(d->NombreCoursVerrouilles); break;
    case kEtatPlace: changer(d->NombreCoursPlaces); break;
    case kEtatAPlacer: changer(d->NombreCoursNonPlaces); break;
    case kEtatNonPlacable: changer(d->NombreCoursNonPlacables); changer(d->NombreCoursNonPlaces); break;
    case kEtatVerrouilleSouple: changer(d->NombreCoursToujoursPlaces); break;
    default: break;
  }
}

// The mobility and splitting counters of the current course.
void CompterModesDescription(TDescriptionCours* d, int32_t sens) {
  const TypeCours& c = *TableCours;
  auto changer = [sens](int32_t& n) {
    if (sens > 0) ++n;
    else BaisserCompteur(n);
  };
  // Fractions are left out of these three counters; a mobile fraction still reaches
  // NombreCoursMobiles further down.
  if (c.Genre != kGenreFraction) {
    if (c.Mobile != 0) changer(d->NombreCoursMobilesNonFractions);
    if (c.StatutPlace == 2) changer(d->NombreCoursFractionnementSeances);
    if (c.StatutPlace == 0) changer(d->NombreCoursNonFractionnables);
  }
  // With StatutPlace 2 the course counts as splittable only if its domain holds at least as many
  // weeks as it needs: 10 weeks in the domain for NombreSemaines 4 counts, 3 weeks for 4 does not.
  if (c.Genre == kGenreCoursSimple &&
      (c.StatutPlace == 1 ||
       (c.StatutPlace == 2 && TMethodesDomaine::NombreSemaines(c.DomaineSemaines) >= static_cast<int>(c.NombreSemaines))))
    changer(d->NombreCoursFractionnables);
  // A mobile course still waits to be placed when it is a whole course or when its state is
  // failed, to place or non-placeable.
  if (c.Mobile != 0) {
    changer(d->NombreCoursMobiles);
    if (c.Genre == kGenreCoursEntier || c.Etat == kEtatEchec || c.Etat == kEtatAPlacer || c.Etat == kEtatNonPlacable)
      changer(d->NombreCoursMobilesAPlacer);
  }
}

// Clears the counters of courses only. The counts and first ranks of nodes are kept, since the
// empty nodes of each kind remain in the list when the last course leaves.
void RemettreCompteursAZero(TDescriptionCours* d) {
  d->NombreSeances = 0;
  d->NombreCoursAccesLimite = 0;
  d->NombreCoursRessourceAccesLimite = d->NombreCoursElementaires = d->NombreCoursEntiers = d->NombreFractions = 0;
  d->NombreCoursMobiles = d->NombreCoursMobilesNonFractions = d->NombreCoursMobilesAPlacer = 0;
  d->NombreCoursFractionnementSeances = d->NombreCoursFractionnables = d->NombreCoursNonFractionnables = 0;
  d->NombreCoursVerrouilles = d->NombreCoursToujoursPlaces = d->NombreCoursPlaces = d->NombreCoursNonPlaces = 0;
  d->NombreCoursEnEchec = d->NombreCoursNonPlacables = 0;
}

// Only the set itself is searched: a fraction represented by its described whole course gives
// false here.
bool DansDescription(uint32_t cours, const TDescriptionCours* d) {
  int32_t position = 0;
  return EnsembleChercher(cours, d->Cours, position);
}

// A copy is needed wherever courses are added or removed during the walk, because those calls
// change the set being read.
std::vector<uint32_t> CopieCours(const TDescriptionCours* d) {
  return std::vector<uint32_t>(d->Cours.Valeurs, d->Cours.Valeurs + d->Cours.Nombre);
}

// The links of a course in the link table's order by course (record numbers).
std::vector<uint32_t> LiensDuCoursDescription(uint32_t cours) {
  // The record numbers are collected first and the table position is restored, so a caller can
  // move the link table freely while it goes through the result. A missing table or course 0 gives
  // an empty list.
  std::vector<uint32_t> liens;
  if (TableRelationsCours == nullptr || cours == 0) return liens;
  XiSauverPosition(TableRelationsCours);
  TableRelationsCours->Cours = cours;
  TableRelationsCours->Genre = 0;
  TableRelationsCours->Ressource = 0;
  // The search starts from kind 0 and resource 0 to reach the first link of the course. The rank
  // is checked against the table's bounds before use, and the walk ends at the first link of
  // another course.
  const int32_t rang = XiChercher(TableRelationsCours, kIndexRelationCoursGenre);
  for (bool l = rang >= 1 && rang <= XiNombre(TableRelationsCours) &&
                XiPositionner(TableRelationsCours, kIndexRelationCoursGenre, rang);
       l && TableRelationsCours->Cours == cours; l = XiSuivant(TableRelationsCours, kIndexRelationCoursGenre))
    liens.push_back(XiNumeroCourant(TableRelationsCours));
  XiRestaurerPosition(TableRelationsCours);
  return liens;
}

// The fractions of the current whole course that lie inside the working weeks.
std::vector<uint32_t> FractionsDansPeriode(uint32_t entier) {
  // Restores the course position before returning, so the whole course is current again for the
  // caller.
  std::vector<uint32_t> dans;
  SauverPointeurCours();
  for (uint32_t f : FractionsDuCours(entier))
    if (XiAllerA(TableCours, f) && TableCours->DansPeriode != 0) dans.push_back(f);
  RestaurerPointeurCours();
  return dans;
}

// The courses whose subject and links stand in the description for the current course: itself, or
// the fractions inside the working weeks of a whole course.
std::vector<uint32_t> CoursPorteurs() {
  // The course to examine must be the current record of TableCours. A whole course with no
  // fraction inside the working weeks gives an empty list, hence no subject and no link.
  const uint32_t numero = XiNumeroCourant(TableCours);
  if (TableCours->Genre != kGenreCoursEntier) return {numero};
  return FractionsDansPeriode(numero);
}

// The summary of the courses left in the description, each once (a fraction beside its described
// whole course does not count).
void ReconstruireRecapitulatif(TDescriptionCours* d) {
  // Starts from an empty summary, because the weeks of a removed course may also belong to others
  // and cannot simply be subtracted.
  d->Recapitulatif = TRecapitulatifSemaines{};
  if (TableCours == nullptr) return;
  SauverPointeurCours();
  bool premier = true;
  for (uint32_t c : CopieCours(d)) {
    if (!XiAllerA(TableCours, c)) continue;
    if (TableCours->Genre == kGenreFraction) {
      // Looking up the whole course may move the table, so the fraction is made current again
      // before its weeks are added.
      const uint32_t entier = CoursEntierDe(c);
      if (entier != 0 && DansDescription(entier, d)) {
        XiAllerA(TableCours, c);
        continue;
      }
      XiAllerA(TableCours, c);
    }
    // The flag marks the first course actually counted, not the first of the set, since skipped
    // fractions can come before it.
    AjouterRecapitulatifCoursCourant(d->Recapitulatif, premier);
    premier = false;
  }
  RestaurerPointeurCours();
}

// The kind takes the high 32 bits so that a subject and a resource with the same record number get
// different keys. Kind 3 with resource 7 gives 3 * 4294967296 + 7 = 12884901895.
uint64_t CleNoeud(uint8_t genre, uint32_t ressource) { return (uint64_t{genre} << 32) | ressource; }

// Takes ownership of the node. When it is merged into an existing one it is destroyed and the
// reference is moved to the survivor, so the caller must go on with the reference and not with an
// older copy of the pointer.
void InsererNoeudDescription(TNoeudRessource*& noeud, TDescriptionCours* d) {
  // With several courses, or a whole course, a resource has one node whatever the link it comes
  // from. With a single ordinary course each link keeps its own node, so that the node can point
  // to that link.
  const bool ignorerLiens = d->Cours.Nombre > 1 || d->NombreCoursEntiers > 0;
  TNoeudRessource* trouve = nullptr;
  const uint64_t cle = CleNoeud(noeud->Genre, noeud->Ressource);
  if (ignorerLiens) {
    // The index gives the first node of this kind and resource directly, which avoids going
    // through the list for each link of a large selection.
    const auto i = d->PremierNoeudRessource.find(cle);
    if (i != d->PremierNoeudRessource.end()) trouve = i->second;
  } else for (TNoeudRessource* p = d->PremierNoeud; p != nullptr; p = p->Suivant) {
    if (p->Genre != noeud->Genre || p->Ressource != noeud->Ressource) continue;
    // For a single course a node is reused only for the same link, and never for a multiple room,
    // whose entries stay separate nodes.
    if (!ignorerLiens &&
        (p->Relation != noeud->Relation || (p->Genre == kGenreNoeudSalle && SalleMultipleDe(p->Ressource))))
      continue;
    trouve = p;
    break;
  }
  if (trouve != nullptr) {
    // A node gathering several links can no longer name one of them, so its link becomes 0.
    if (trouve->Relation != noeud->Relation) trouve->Relation = 0;
    trouve->Nombre += noeud->Nombre;
    trouve->SemainesCours |= noeud->SemainesCours;
    trouve->SemainesPresence |= noeud->SemainesPresence;
    trouve->SemainesAbsence = (trouve->SemainesAbsence | d->SemainesDomaine) - noeud->SemainesPresence;
    // The merged node is outside the filter only if both were: one course that uses the resource
    // within the filtered weeks is enough to bring it back.
    trouve->HorsFiltre = trouve->HorsFiltre != 0 && noeud->HorsFiltre != 0 ? 1 : 0;
    DetruireNoeud(noeud);
    noeud = trouve;
    return;
  }
  const uint8_t k = noeud->Genre;
  // The list stays sorted by kind, and a new node goes after the existing ones of its own kind.
  // The empty node made first for a kind therefore stays ahead of the nodes added later.
  if (d->PremierNoeud == nullptr || d->PremierNoeud->Genre > k) {
    noeud->Suivant = d->PremierNoeud;
    d->PremierNoeud = noeud;
  } else {
    TNoeudRessource* p = d->PremierNoeud;
    while (p->Suivant != nullptr && p->Suivant->Genre <= k) p = p->Suivant;
    noeud->Suivant = p->Suivant;
    p->Suivant = noeud;
  }
  // Does nothing when the key is already present, so the index keeps pointing to the earliest node
  // of that kind and resource.
  d->PremierNoeudRessource.emplace(cle, noeud);
  ++d->NombreNoeuds;
  ++d->NombreNoeudsGenre[k];
  // Each later kind now starts one place further. If kinds 0, 1 and 2 have one node each they
  // start at ranks 1, 2 and 3; a second node of kind 1 moves the start of kind 2 to 4.
  for (int g = k + 1; g < kNombreGenresNoeud; ++g) ++d->RangPremierNoeudGenre[g];
}

// Whether the resource of the current link is closed to the connected user.
bool RessourceLimiteeLien(const TDescriptionCours* d) {
  // Works on the current link. A link whose weeks lie wholly outside the filter does not count as
  // closed, even when the resource itself is.
  return !SemainesVides(TableRelationsCours->Semaines & d->SemainesFiltre) &&
         RessourceEnAccesLimiteCours(TableRelationsCours->Ressource);
}

// Whether a resource of the current course is closed to the connected user within the weeks.
bool CoursAvecRessourceLimitee(const TDescriptionCours* d) {
  // Reads the current course and goes through the same carriers as the nodes, so a whole course is
  // judged by its fractions inside the working weeks.
  bool limite = false;
  SauverPointeurRelations();
  for (uint32_t porteur : CoursPorteurs())
    for (uint32_t l : LiensDuCoursDescription(porteur))
      if (!limite && XiAllerA(TableRelationsCours, l)) limite = RessourceLimiteeLien(d);
  RestaurerPointeurRelations();
  return limite;
}

}  // namespace

// One hour expressed in slots, and never less than one slot.
uint32_t DureeCoursParDefaut() { return static_cast<uint32_t>(std::max(Geometrie.CreneauxParHeure, 1)); }
TypeDomaineHebdomadaire SemainesFiltreTravail() { return SemainesPeriode; }

// Drops the high bit, then shifts by one: resource kinds 1 to 5 become node kinds 2 to 6, and 0x83
// is read as 3 and gives 4. Anything else falls back to the teacher kind.
uint8_t GenreNoeudDeGenreRessource(uint8_t genre) {
  genre &= 0x7F;
  return genre >= 1 && genre <= 5 ? static_cast<uint8_t>(genre + 1) : kGenreNoeudEnseignant;
}

// The inverse shift: node kind 4 gives resource kind 3. Kinds outside 2 to 6, which have no
// matching resource kind, give 0.
uint8_t GenreRessourceDeGenreNoeud(uint8_t genre) {
  genre &= 0x7F;
  return genre >= 2 && genre <= 6 ? static_cast<uint8_t>(genre - 1) : uint8_t{0};
}

// ---- Allocation and lists -----------------------------------------------------------------------------

TDescriptionCours* AllouerDescriptionCours() { return new TDescriptionCours{}; }

// Takes the pointer by reference and sets it to null, so a second call does nothing.
void DetruireDescriptionCours(TDescriptionCours*& description) {
  if (description == nullptr) return;
  LibererDescriptionCours(description);
  delete description;
  description = nullptr;
}

// Slot sets that already exist are kept and only the null ones are allocated. The course set is
// initialised as well, so an old one must have been released by LibererDescriptionCours
// beforehand.
void AllouerCreneauxDescription(TDescriptionCours* d) {
  for (TypeEnsembleCreneaux* e : {&d->IndisponibilitesCoursUnion, &d->IndisponibilitesCoursCommunes, &d->VoeuxCoursUnion,
                                  &d->VoeuxCoursCommuns, &d->IndisponibilitesCours, &d->VoeuxCours,
                                  &d->IndisponibilitesRessources, &d->OccupationRessources})
    if (*e == nullptr) *e = AllouerEnsembleCreneaux();
  EnsembleInitialiser(d->Cours);
}

// Releases the contents but not the description itself. The index is cleared along with the nodes,
// since its entries point to them.
void LibererDescriptionCours(TDescriptionCours* d) {
  if (d == nullptr) return;
  EnsembleLiberer(d->Cours);
  DetruireNoeuds(d->PremierNoeud);
  d->PremierNoeudRessource.clear();
  d->NombreNoeuds = 0;
  for (TypeEnsembleCreneaux* e : {&d->IndisponibilitesCoursUnion, &d->IndisponibilitesCoursCommunes, &d->VoeuxCoursUnion,
                                  &d->VoeuxCoursCommuns, &d->IndisponibilitesCours, &d->VoeuxCours,
                                  &d->IndisponibilitesRessources, &d->OccupationRessources})
    LibererEnsembleCreneaux(*e);
}

// Releases everything, allocates again and leaves one empty node per kind. The weeks given become
// the filter against which later nodes are judged present or not.
void InitialiserDescriptionCours(const TypeDomaineHebdomadaire& semaines, TDescriptionCours* d) {
  if (d == nullptr) return;
  LibererDescriptionCours(d);
  AllouerCreneauxDescription(d);
  d->SemainesFiltre = semaines;
  d->Duree = DureeCoursParDefaut();
  d->Effectif = 0;
  d->NombreNoeuds = 0;
  // The ranks must be back at 1 and the counts at 0 before the empty nodes go in, because each
  // insertion counts itself and shifts the start of the later kinds.
  for (int k = 0; k < kNombreGenresNoeud; ++k) {
    d->NombreNoeudsGenre[k] = 0;
    d->RangPremierNoeudGenre[k] = 1;
  }
  // Every kind gets a node with resource 0 that acts as an empty line. The teacher one is refused
  // when the user may not consult teachers, so that kind can have no node at all.
  for (uint8_t k = 0; k < kNombreGenresNoeud; ++k)
    AjouterRessourceADescription(0, 0, 0, k, kDomaineVide, kDomaineVide, 0, false, d);
  std::fill(std::begin(d->DureeMatiereParJour), std::end(d->DureeMatiereParJour), 0);
  // Set after the empty nodes were inserted, so the count starts at 0 whatever
  // AjouterRessourceADescription did to it.
  d->NombreNoeudsPresents = 0;
  d->SemainesPlaceesDiffer = d->SemainesDomaineDiffer = d->SemainesPlacees = d->SemainesDomaine = kDomaineVide;
  RemettreCompteursAZero(d);
  d->Fractionnable = 1;
  d->Mobilite = 0;
  // An exchange search fills the description with what it found: its tolerated candidates stay.
  if (CoursToleresGrille.Nombre > 0 && !RechercheEchangeEnCours) EnsembleVider(CoursToleresGrille);
}

TNoeudRessource* CreerNoeud(bool avecCreneaux) {
  auto* n = new TNoeudRessource{};
  if (avecCreneaux) AllouerCreneauxNoeud(n);
  return n;
}

void AllouerCreneauxNoeud(TNoeudRessource* n) {
  for (TypeEnsembleCreneaux* e :
       {&n->Indisponibilites, &n->Voeux, &n->Occupation, &n->CoursVerrouilles, &n->CoursToujoursPlaces, &n->CoursAccesLimite}) {
    // Made afresh: the grid's shape may have changed since the node was last computed.
    LibererEnsembleCreneaux(*e);
    *e = AllouerEnsembleCreneaux();
  }
}

void LibererCreneauxNoeud(TNoeudRessource* n) {
  if (n == nullptr) return;
  for (TypeEnsembleCreneaux* e :
       {&n->Indisponibilites, &n->Voeux, &n->Occupation, &n->CoursVerrouilles, &n->CoursToujoursPlaces, &n->CoursAccesLimite})
    LibererEnsembleCreneaux(*e);
}

// Frees the node without unlinking it: a node still in a list has to go through
// RetirerNoeudDescription first.
void DetruireNoeud(TNoeudRessource*& noeud) {
  if (noeud == nullptr) return;
  LibererCreneauxNoeud(noeud);
  // An editor a screen placed in a window goes with its node; the shared one stays.
  if (noeud->Domaine != nullptr && noeud->Domaine != DomaineNoeudsPartage && noeud->Domaine->parentWidget() != nullptr)
    delete noeud->Domaine;
  delete noeud;
  noeud = nullptr;
}

// The next pointer is read before the node is destroyed; afterwards it could no longer be reached.
void DetruireNoeuds(TNoeudRessource*& premier) {
  while (premier != nullptr) {
    TNoeudRessource* suivant = premier->Suivant;
    DetruireNoeud(premier);
    premier = suivant;
  }
}

// Runs the routine on each node until it returns true, and returns the node where it stopped, or
// null at the end of the list.
TNoeudRessource* ParcourirRessourcesDescription(TNoeudRessource* premier, const RoutineNoeud& routine) {
  const bool avant = SalleMultiple;
  TNoeudRessource* noeud = premier;
  while (noeud != nullptr) {
    SalleMultiple = noeud->Genre == kGenreNoeudSalle && noeud->Ressource != 0 && SalleMultipleDe(noeud->Ressource);
    // The routine receives this copy by reference: it can set it to null to end the walk, or to
    // another node to continue from that one's successor.
    TNoeudRessource* courant = noeud;
    if (routine(courant)) break;
    noeud = courant == nullptr ? nullptr : courant->Suivant;
  }
  // Restoring the former value lets one walk be run from inside the routine of another.
  SalleMultiple = avant;
  return noeud;
}

// Ranks start at 1. A rank of 1 or less gives the first node, and a rank past the end gives null.
TNoeudRessource* NiemeNoeud(int32_t n, TNoeudRessource* premier) {
  TNoeudRessource* p = premier;
  for (int32_t i = 2; i <= n && p != nullptr; ++i) p = p->Suivant;
  return p;
}

// Counts only nodes that hold a resource, of whatever kind, skipping the empty ones. A rank below
// 1 is taken as 1.
TNoeudRessource* NiemeNoeudRenseigne(int32_t n, TNoeudRessource* premier) {
  int32_t vus = 0;
  for (TNoeudRessource* p = premier; p != nullptr; p = p->Suivant)
    if (p->Ressource != 0 && ++vus >= std::max(n, 1)) return p;
  return nullptr;
}

TNoeudRessource* NoeudRessourceDeGenre(int32_t n, uint8_t genre, const TDescriptionCours* d) {
  if (d == nullptr || genre >= kNombreGenresNoeud || n < 1 || n > d->NombreNoeudsGenre[genre]) return nullptr;
  // Turns the rank within the kind into a rank in the list: if the kind starts at 5, its second
  // node is number 2 + 5 - 1 = 6. This relies on the first ranks being kept exact by each
  // insertion and removal.
  return NiemeNoeud(n + d->RangPremierNoeudGenre[genre] - 1, d->PremierNoeud);
}

// Gives the 1-based rank. For a node that is not in the list the result is the length plus one, so
// it does not tell a missing node by itself.
int32_t RangNoeud(const TNoeudRessource* premier, const TNoeudRessource* noeud) {
  int32_t rang = 1;
  for (const TNoeudRessource* p = premier; p != nullptr && p != noeud; p = p->Suivant) ++rang;
  return rang;
}

// Unlike RangNoeud, gives 0 when the node is null or not in the list.
int32_t RangNoeudDansGenre(const TNoeudRessource* premier, const TNoeudRessource* noeud) {
  if (noeud == nullptr) return 0;
  int32_t rang = 0;
  for (const TNoeudRessource* p = premier; p != nullptr; p = p->Suivant) {
    if (p->Genre == noeud->Genre) ++rang;
    if (p == noeud) return rang;
  }
  return 0;
}

// Finds the kind whose block contains the position and returns true only if the position is the
// first of that block. Kinds without nodes are skipped, since their first rank can equal that of
// the next kind.
bool GenreDePosition(int32_t position, const TDescriptionCours* d, uint8_t& genre) {
  genre = 0;
  for (uint8_t k = 0; k < kNombreGenresNoeud; ++k)
    if (d->NombreNoeudsGenre[k] > 0 && d->RangPremierNoeudGenre[k] <= position) genre = k;
  return d->RangPremierNoeudGenre[genre] == position;
}

// Searching for resource 0 finds the empty node of the kind.
TNoeudRessource* ChercherNoeudRessource(uint32_t ressource, uint8_t genre, TNoeudRessource* premier) {
  for (TNoeudRessource* p = premier; p != nullptr; p = p->Suivant)
    if (p->Genre == genre && p->Ressource == ressource) return p;
  return nullptr;
}

void PositionsRessourceDescription(uint32_t ressource, TNoeudRessource* premier, EnsembleCardinaux& positions) {
  int32_t position = 0;
  for (TNoeudRessource* p = premier; p != nullptr; p = p->Suivant) {
    ++position;
    // Subject nodes are left out because their number refers to the subject table and could equal
    // that of an unrelated resource.
    if (p->Genre != kGenreNoeudMatiere && p->Ressource == ressource) EnsembleAjouter(static_cast<uint32_t>(position), positions);
  }
}

// Counts the nodes that hold the room itself or a room belonging to it as a group. A room that is
// not multiple gives 0, even if it is in the list.
int32_t NombreNoeudsSalle(uint32_t salle, TNoeudRessource* premier) {
  if (!SalleMultipleDe(salle)) return 0;
  int32_t n = 0;
  for (TNoeudRessource* p = premier; p != nullptr; p = p->Suivant)
    if (p->Genre == kGenreNoeudSalle && p->Ressource != 0 && (p->Ressource == salle || p->GroupeSalles == salle)) ++n;
  return n;
}

std::string LibelleNoeud(const TNoeudRessource* noeud) {
  if (noeud == nullptr) return {};
  std::string texte;
  if (noeud->Genre == kGenreNoeudMatiere) {
    // A subject node returns from this branch, so without a subject its label is empty and not the
    // "none" text used for resources.
    if (TableMatieres == nullptr) return texte;
    SauverPointeurs();
    if (noeud->Ressource != 0 && XiAllerA(TableMatieres, noeud->Ressource)) texte = LibelleMatiereCourante();
    RestaurerPointeurs();
    return texte;
  }
  if (TableRessources != nullptr && noeud->Ressource != 0) {
    SauverPositionRessources();
    if (XiAllerA(TableRessources, noeud->Ressource)) {
      const TypeGenreRessource genre = TableRessources->Genre;
      texte = genre == kGenreEnseignant ? NomCompletEnseignant(true, true) : NomRessourceCourante();
      // Reading the group's name moves the table to the group, so the room has to be made current
      // again before its own name is read. The result has the form "room (group)".
      if (genre == kGenreSalle && noeud->GroupeSalles != 0 && XiAllerA(TableRessources, noeud->GroupeSalles)) {
        const std::string groupe = NomRessourceCourante();
        XiAllerA(TableRessources, noeud->Ressource);
        texte = NomRessourceCourante() + " (" + groupe + ")";
      } else if (genre == kGenreClasse || genre == kGenreTD || genre == kGenreOption) {
        texte = LibelleGroupeOuPartie(false, LibelleGrilleAvecPartition, LibelleGrilleAvecClasse);
        // Strips leading spaces; a text made only of spaces becomes empty and then takes the
        // "none" text below.
        texte.erase(0, texte.find_first_not_of(' ') == std::string::npos ? texte.size() : texte.find_first_not_of(' '));
      }
    }
    RestaurerPositionRessources();
  }
  // Reached for an empty node, a resource that cannot be found or a blank name. Options and rooms
  // take a different key from the other kinds.
  if (texte.empty())
    texte = TraduireCle(noeud->Genre == kGenreNoeudOption || noeud->Genre == kGenreNoeudSalle ? "SupConstAucune1"
                                                                                            : "SupConstAucun1");
  return texte;
}

// ---- Resources ------------------------------------------------------------------------------------------

TNoeudRessource* AjouterRessourceADescription(uint32_t ressource, uint32_t relation, uint32_t groupeSalles,
                                              uint8_t genre, const TypeDomaineHebdomadaire& presence,
                                              const TypeDomaineHebdomadaire& semainesCours, uint8_t accesLimite,
                                              bool refuserSiAbsente, TDescriptionCours* d) {
  // Returns null when nothing was added: no description, teachers hidden from the user, or a
  // resource without any week while refuserSiAbsente is set. Otherwise the result may be an older
  // node into which the new one was merged.
  if (d == nullptr) return nullptr;
  if (genre == kGenreNoeudEnseignant && !velcor::reseau::DroitConsulterEnseignants()) return nullptr;
  if (ressource != 0 && refuserSiAbsente && SemainesVides(presence)) return nullptr;
  TNoeudRessource* n = CreerNoeud(false);
  n->Ressource = ressource;
  n->Relation = relation;
  n->GroupeSalles = groupeSalles;
  n->Genre = genre;
  n->AccesLimite = accesLimite;
  n->Nombre = 1;
  n->SemainesPresence = presence;
  n->SemainesCours = semainesCours;
  // A resource is outside the filter when its presence, the weeks of the course and the filter
  // have no week in common. Subject nodes carry no weeks and are therefore exempt.
  n->HorsFiltre = genre != kGenreNoeudMatiere && SemainesVides(d->SemainesFiltre & presence & semainesCours) ? 1 : 0;
  // Done before insertion, because a merge destroys the new node and the presence would then be
  // that of the gathered one.
  if (!SemainesVides(presence & d->SemainesFiltre)) ++d->NombreNoeudsPresents;
  InsererNoeudDescription(n, d);
  return n;
}

// Unlinks the node without destroying it, so the caller owns it afterwards. The head of the list
// is never taken out here, and a node that is not in the list changes nothing.
void RetirerNoeudDescription(TNoeudRessource* noeud, TDescriptionCours* d) {
  if (d == nullptr || noeud == nullptr || noeud == d->PremierNoeud) return;
  TNoeudRessource* p = d->PremierNoeud;
  while (p != nullptr && p->Suivant != noeud) p = p->Suivant;
  if (p == nullptr) return;
  p->Suivant = noeud->Suivant;
  // The index of first nodes moves on to the next node of the same kind and resource, if any.
  const uint64_t cle = CleNoeud(noeud->Genre, noeud->Ressource);
  const auto i = d->PremierNoeudRessource.find(cle);
  if (i != d->PremierNoeudRessource.end() && i->second == noeud) {
    d->PremierNoeudRessource.erase(i);
    // The list is sorted by kind, so the search can stop at the first node of a later kind.
    for (TNoeudRessource* q = noeud->Suivant; q != nullptr && q->Genre <= noeud->Genre; q = q->Suivant)
      if (q->Genre == noeud->Genre && q->Ressource == noeud->Ressource) {
        d->PremierNoeudRessource.emplace(cle, q);
        break;
      }
  }
  noeud->Suivant = nullptr;
  if (d->NombreNoeuds > 0) --d->NombreNoeuds;
  BaisserCompteur(d->NombreNoeudsGenre[noeud->Genre]);
  // The opposite of the shift made on insertion: the later kinds start one place earlier.
  for (int g = noeud->Genre + 1; g < kNombreGenresNoeud; ++g) BaisserCompteur(d->RangPremierNoeudGenre[g]);
}

// Lowers the first node of this kind and resource, and removes it once its count reaches 0.
// Resource 0 is ignored, which protects the empty nodes and covers courses without a subject.
void DecompterRessourceDescription(uint32_t ressource, uint32_t quantite, uint8_t genre, TDescriptionCours* d) {
  if (d == nullptr || ressource == 0) return;
  TNoeudRessource* n = ChercherNoeudRessource(ressource, genre, d->PremierNoeud);
  if (n == nullptr) return;
  // The subtraction is guarded because the count is unsigned: taking 2 from 1 must give 0 and not
  // a huge number.
  n->Nombre = n->Nombre > quantite ? n->Nombre - quantite : 0;
  // A node back to one link can name it again, which merging had made impossible. If the search
  // finds no link, the node keeps the link it had.
  if (n->Nombre == 1 && d->Cours.Nombre > 0 && TableRelationsCours != nullptr) {
    SauverPointeurRelations();
    if (AllerARelationRessourceCours(d->Cours.Valeurs[0], ressource, 1)) n->Relation = XiNumeroCourant(TableRelationsCours);
    RestaurerPointeurRelations();
  }
  if (n->Nombre == 0) {
    RetirerNoeudDescription(n, d);
    DetruireNoeud(n);
  }
}

// Gathers the nodes of a same resource that were kept apart, one per link, while a single course
// was described. Empty nodes have resource 0 and never merge, so those at the head of each kind
// keep neighbouring kinds apart.
void FusionnerNoeudsVoisins(TDescriptionCours* d) {
  TNoeudRessource* p = d->PremierNoeud;
  while (p != nullptr) {
    TNoeudRessource* suivant = p->Suivant;
    if (p->Ressource != 0 && suivant != nullptr && suivant->Ressource == p->Ressource) {
      RetirerNoeudDescription(suivant, d);
      p->Nombre += suivant->Nombre;
      DetruireNoeud(suivant);
      // Stays on the same node, so three neighbours in a row end up in one: counts 1, 1 and 1 give
      // 2, then 3.
      continue;
    }
    p = suivant;
  }
}

// ---- Courses ----------------------------------------------------------------------------------------------

void AjouterCoursADescription(uint32_t cours, bool recalculerDomaines, bool recalculerContraintes,
                              TDescriptionCours* d) {
  if (d == nullptr || TableCours == nullptr || cours == 0) return;
  SauverPointeurCours();
  SauverPointeurRelations();
  SauverPositionRessources();
  // Every exit after the three saves must go through this, which restores the positions in the
  // reverse order.
  auto fin = [] {
    RestaurerPositionRessources();
    RestaurerPointeurRelations();
    RestaurerPointeurCours();
  };
  if (DansDescription(cours, d) || !XiAllerA(TableCours, cours)) return fin();
  const uint8_t options = TableCours->DifferencesFractions;
  const bool differentes = (options & kOptionFractionsDifferentes) != 0;
  if (TableCours->Genre == kGenreCoursEntier && !differentes) {
    // The whole course will stand for its fractions, so any of them already described is taken out
    // first; otherwise its resources and its state would be counted twice.
    for (uint32_t f : FractionsDuCours(cours)) RetirerCoursDeDescription(f, false, false, d);
    XiAllerA(TableCours, cours);
  } else if (TableCours->Genre == kGenreFraction && !differentes) {
    // A fraction whose whole course is described is already represented, and adding it again
    // changes nothing.
    const uint32_t entier = CoursEntierDe(cours);
    if (entier != 0 && DansDescription(entier, d)) return fin();
  }
  if (TableCours->DansPeriode == 0) return fin();
  if (!RechercheEchangeEnCours && CoursToleresGrille.Nombre > 0) EnsembleVider(CoursToleresGrille);

  // A copy and not a reference, because TableCours moves to fractions and whole courses further on
  // while these values are still needed.
  const TypeCours c = *TableCours;
  const bool entier = c.Genre == kGenreCoursEntier;
  std::vector<uint32_t> fractions;
  if (entier) fractions = FractionsDuCours(cours);
  // Counting.
  if (!entier) {
    CompterEtatDescription(d, c.Etat, +1);
    ++d->NombreCoursElementaires;
    if (c.Genre == kGenreFraction) ++d->NombreFractions;
  } else {
    // A whole course counts through the states of its fractions: one with two placed and one
    // failed raises the placed counter by 2, and the failed and not placed counters by 1 each.
    for (uint32_t f : fractions)
      if (XiAllerA(TableCours, f)) CompterEtatDescription(d, TableCours->Etat, +1);
    XiAllerA(TableCours, cours);
    ++d->NombreCoursEntiers;
    d->NombreCoursElementaires += static_cast<int32_t>(fractions.size());
  }
  // A whole course whose fractions differ has no single set of subjects and resources, so it joins
  // the course set and the counters but brings no node.
  const bool sansNoeuds = entier && differentes;
  std::vector<uint32_t> porteurs;
  if (sansNoeuds) {
    EnsembleAjouter(cours, d->Cours);
  } else {
    // The number of sessions comes from the first course alone, while durations add up: courses of
    // 2 and 3 slots give 5.
    if (d->Cours.Nombre == 0) {
      d->Duree = c.Duree;
      d->NombreSeances = static_cast<int32_t>(c.NombreSemaines);
    } else {
      d->Duree += c.Duree;
      // Going from one course to two changes the rule from one node per link to one per resource.
      // The nodes' slot sets, computed for the single course, are dropped and the separate nodes
      // are merged before new ones arrive.
      if (d->Cours.Nombre == 1) {
        for (TNoeudRessource* p = d->PremierNoeud; p != nullptr; p = p->Suivant) LibererCreneauxNoeud(p);
        FusionnerNoeudsVoisins(d);
      }
    }
    // The course must be in the set before its nodes are added, since InsererNoeudDescription
    // reads the size of the set to decide whether links are told apart.
    EnsembleAjouter(cours, d->Cours);
    porteurs = CoursPorteurs();
    // Subject nodes.
    for (uint32_t p : porteurs) {
      if (!XiAllerA(TableCours, p)) continue;
      if (TableCours->Matiere != 0)
        AjouterRessourceADescription(TableCours->Matiere, 0, 0, kGenreNoeudMatiere, kDomaineVide, kDomaineVide, 0, false, d);
    }
    XiAllerA(TableCours, cours);
  }
  if (CoursEnAccesLimite()) ++d->NombreCoursAccesLimite;
  // CompterModesDescription reads the current course, so the table is put back on it after the
  // access check.
  XiAllerA(TableCours, cours);
  CompterModesDescription(d, +1);

  // Resource nodes, through every link of the course or of its fractions.
  bool limite = false;
  // A fraction is described over the weeks of its whole course, not over its own, falling back on
  // its own when the whole course cannot be reached.
  const TypeDomaineHebdomadaire semainesCours =
      c.Genre == kGenreFraction ? [&] {
        const uint32_t e = CoursEntierDe(cours);
        TypeDomaineHebdomadaire s = c.DomaineSemaines;
        if (e != 0 && XiAllerA(TableCours, e)) s = TableCours->DomaineSemaines;
        XiAllerA(TableCours, cours);
        return s;
      }()
                                 : c.DomaineSemaines;
  for (uint32_t p : porteurs) {
    if (!XiAllerA(TableCours, p)) continue;
    const bool mobile = TableCours->Mobile != 0;
    const TypeDomaineHebdomadaire placees = TableCours->SemainesPlacees;
    for (uint32_t l : LiensDuCoursDescription(p)) {
      if (!XiAllerA(TableRelationsCours, l)) continue;
      const TypeRelationCours lien = *TableRelationsCours;
      const bool limiteLien = RessourceLimiteeLien(d);
      limite = limite || limiteLien;
      const uint32_t groupe = lien.Genre == kGenreSalle ? GroupeDeSallesDe(lien.Ressource) : 0;
      // A mobile course could still be held in any week of the link, whereas a fixed one counts
      // only where it is placed. With a link over weeks 1 to 10 and a course placed in weeks 1 to
      // 5, presence is 1 to 10 if mobile and 1 to 5 if not.
      const TypeDomaineHebdomadaire presence = mobile ? lien.Semaines : (lien.Semaines & placees);
      AjouterRessourceADescription(lien.Ressource, l, groupe, GenreNoeudDeGenreRessource(lien.Genre), presence,
                                   semainesCours, limiteLien ? 1 : 0, true, d);
    }
  }
  // Raised once per course, however many of its resources are closed to the user.
  if (limite) ++d->NombreCoursRessourceAccesLimite;

  XiAllerA(TableCours, cours);
  bool fractionDeDecrit = false;
  if (c.Genre == kGenreFraction) {
    const uint32_t e = CoursEntierDe(cours);
    fractionDeDecrit = e != 0 && DansDescription(e, d);
    XiAllerA(TableCours, cours);
  }
  // A fraction beside its described whole course would count its weeks twice. During a bulk change
  // the outermost caller rebuilds the summary instead.
  if (!fractionDeDecrit && recapitulatifDiffere == 0) AjouterRecapitulatifCoursCourant(d->Recapitulatif, d->Cours.Nombre == 1);
  if (recalculerDomaines) CalculerDomainesDescription(d);
  if (recalculerContraintes) ChargerContraintesDescription(d);
  // The screen is told whether the selection is now exactly one course that is not a whole course.
  if (d == DescriptionSelection && CrochetsDescriptionCours.MultiSelectionListesFiche)
    CrochetsDescriptionCours.MultiSelectionListesFiche(d->Cours.Nombre == 1 && d->NombreCoursEntiers == 0);
  fin();
}

void AjouterCoursCourantADescription(bool reinitialiser, const TypeDomaineHebdomadaire& semaines, bool recalculerDomaines,
                                     bool recalculerContraintes, TDescriptionCours* d) {
  if (TableCours == nullptr || XiNumeroCourant(TableCours) == 0) return;
  // The number is read before the reset, so that the course to add is known whatever happens to
  // the table position.
  const uint32_t cours = XiNumeroCourant(TableCours);
  if (reinitialiser) InitialiserDescriptionCours(semaines, d);
  // After a reset the domains are always recalculated, because the reset has just emptied them;
  // the constraints still follow their own flag.
  AjouterCoursADescription(cours, reinitialiser || recalculerDomaines, recalculerContraintes, d);
}

// Takes out a course, or a fraction represented by its whole course. An unknown course, or one
// that is not described, leaves the description as it is.
void RetirerCoursDeDescription(uint32_t cours, bool recalculerDomaines, bool recalculerContraintes,
                               TDescriptionCours* d) {
  if (d == nullptr || TableCours == nullptr || cours == 0) return;
  SauverPointeurCours();
  if (!XiAllerA(TableCours, cours)) {
    RestaurerPointeurCours();
    return;
  }
  if (!DansDescription(cours, d)) {
    // A fraction of a described whole course: the whole course gives way to its other fractions.
    const uint32_t entier = TableCours->Genre == kGenreFraction ? CoursEntierDe(cours) : 0;
    if (entier != 0 && DansDescription(entier, d)) {
      // Removing fraction 12 of a whole course made of 11, 12 and 13 takes out the whole course,
      // then adds 11 and 13. The counter holds back the summary during these steps, and it is
      // rebuilt once here unless an outer change is also under way.
      ++recapitulatifDiffere;
      RetirerCoursDeDescription(entier, false, false, d);
      for (uint32_t f : FractionsDuCours(entier))
        if (f != cours) AjouterCoursADescription(f, false, false, d);
      --recapitulatifDiffere;
      if (recapitulatifDiffere == 0) ReconstruireRecapitulatif(d);
      if (recalculerDomaines) CalculerDomainesDescription(d);
      if (recalculerContraintes) ChargerContraintesDescription(d);
    }
    RestaurerPointeurCours();
    return;
  }
  // Copied because the table moves to the fractions below while the state, kind and duration are
  // still needed.
  const TypeCours c = *TableCours;
  const bool entier = c.Genre == kGenreCoursEntier;
  const bool sansNoeuds = entier && (c.DifferencesFractions & kOptionFractionsDifferentes) != 0;
  if (CoursEnAccesLimite()) BaisserCompteur(d->NombreCoursAccesLimite);
  XiAllerA(TableCours, cours);
  if (!entier) {
    CompterEtatDescription(d, c.Etat, -1);
    BaisserCompteur(d->NombreCoursElementaires);
    if (c.Genre == kGenreFraction) BaisserCompteur(d->NombreFractions);
  } else {
    // The number of fractions is taken in full, inside and outside the working weeks, as it was
    // when the course was added.
    const std::vector<uint32_t> fractions = FractionsDuCours(cours);
    for (uint32_t f : fractions)
      if (XiAllerA(TableCours, f)) CompterEtatDescription(d, TableCours->Etat, -1);
    XiAllerA(TableCours, cours);
    BaisserCompteur(d->NombreCoursEntiers);
    BaisserCompteur(d->NombreCoursElementaires, static_cast<int32_t>(fractions.size()));
  }
  if (CoursAvecRessourceLimitee(d)) BaisserCompteur(d->NombreCoursRessourceAccesLimite);
  XiAllerA(TableCours, cours);
  CompterModesDescription(d, -1);
  // The course leaves the set before its nodes are lowered, so that a node left with one course
  // takes its link from a course still described.
  EnsembleRetirer(cours, d->Cours);
  if (!sansNoeuds) {
    // The nodes are lowered through the same courses that raised them: the course itself, or the
    // fractions of a whole course inside the working weeks.
    const std::vector<uint32_t> porteurs = CoursPorteurs();
    SauverPointeurRelations();
    for (uint32_t p : porteurs) {
      if (!XiAllerA(TableCours, p)) continue;
      DecompterRessourceDescription(TableCours->Matiere, 1, kGenreNoeudMatiere, d);
      for (uint32_t l : LiensDuCoursDescription(p))
        if (XiAllerA(TableRelationsCours, l))
          DecompterRessourceDescription(TableRelationsCours->Ressource, 1,
                                        GenreNoeudDeGenreRessource(TableRelationsCours->Genre), d);
    }
    RestaurerPointeurRelations();
  }
  // The summary is rebuilt from the courses left, so that the weeks of the course leave the week bar.
  if (recapitulatifDiffere == 0) ReconstruireRecapitulatif(d);
  if (recalculerDomaines) CalculerDomainesDescription(d);
  if (d->Cours.Nombre > 0) {
    d->Duree = d->Duree > c.Duree ? d->Duree - c.Duree : 0;
    if (recalculerContraintes) ChargerContraintesDescription(d);
  } else {
    // With no course left, the duration returns to the default of one hour and the counters are
    // cleared outright, which also wipes out any drift. The constraints are not loaded in this
    // case.
    d->Duree = DureeCoursParDefaut();
    RemettreCompteursAZero(d);
  }
  RestaurerPointeurCours();
}

// Rebuilds from the courses alone, and always over the working weeks, even if the description had
// been filled with another filter. Courses that no longer exist or have left the working weeks
// drop out.
void RecalculerDescriptionCours(TDescriptionCours* d) {
  if (d == nullptr || TableCours == nullptr) return;
  // The copy has to come first, since the reset releases the set of courses.
  const std::vector<uint32_t> copie = CopieCours(d);
  InitialiserDescriptionCours(SemainesFiltreTravail(), d);
  SauverPointeurCours();
  for (uint32_t c : copie)
    if (XiAllerA(TableCours, c)) AjouterCoursCourantADescription(false, kDomaineVide, false, false, d);
  RestaurerPointeurCours();
  CalculerDomainesDescription(d);
  ChargerContraintesDescription(d);
}

namespace {

// Takes out the courses of the description the test picks, without recomputation, the summary
// rebuilt once at the end.
template <class Test>
void RetirerCoursSi(TDescriptionCours* d, Test retirer) {
  // The counter is raised rather than set, so these changes can be nested: only the outermost one
  // finds it back at 0 and rebuilds the summary.
  ++recapitulatifDiffere;
  SauverPointeurCours();
  for (uint32_t c : CopieCours(d))
    if (XiAllerA(TableCours, c) && retirer(*TableCours)) RetirerCoursDeDescription(c, false, false, d);
  RestaurerPointeurCours();
  --recapitulatifDiffere;
  if (recapitulatifDiffere == 0) ReconstruireRecapitulatif(d);
}

}  // namespace

// Keeps the visible courses that are in the working weeks, or in the extraction, depending on the
// flag. Hidden courses go in both cases.
void RetirerCoursHorsFiltreDescription(bool parSemainesTravail, TDescriptionCours* d) {
  if (d == nullptr || TableCours == nullptr || d->Cours.Nombre == 0) return;
  RetirerCoursSi(d, [&](const TypeCours& c) {
    const uint8_t dans = parSemainesTravail ? c.DansPeriode : c.DansExtraction;
    return dans == 0 || c.Visible == 0;
  });
  CalculerDomainesDescription(d);
  ChargerContraintesDescription(d);
}

// Removes courses that are failed, to place or non-placeable; with the flag, those that are
// extracted and visible stay. Unlike the previous function it does not recalculate domains or
// constraints, which are left to the caller.
void RetirerCoursNonPlacesDescription(bool seulementHorsExtraction, TDescriptionCours* d) {
  if (d == nullptr || TableCours == nullptr) return;
  RetirerCoursSi(d, [&](const TypeCours& c) {
    if (c.Etat != kEtatEchec && c.Etat != kEtatAPlacer && c.Etat != kEtatNonPlacable) return false;
    return !(seulementHorsExtraction && c.DansExtraction != 0 && c.Visible != 0);
  });
}

// Reduces the description to the courses of one day that use at least one of the resources; a
// negative day means any day. The set of resources received may itself be changed.
void RestreindreDescriptionAuxRessources(TDescriptionCours* d, int32_t jour, EnsembleCardinaux& ressources) {
  if (d == nullptr || TableCours == nullptr) return;
  if (TableRessources != nullptr) {
    SauverPositionRessources();
    for (int32_t i = 0; i < ressources.Nombre; ++i) {
      const uint32_t r = ressources.Valeurs[i];
      if (XiAllerA(TableRessources, r) && RessourceCouranteVide()) {
        EnsembleRetirer(r, ressources);
        break;
      }
    }
    RestaurerPositionRessources();
  }
  if (d->Cours.Nombre > 0) {
    const bool plusieurs = d->Cours.Nombre > 1;
    const auto places = static_cast<uint32_t>(CreneauxParSemaine());
    const int32_t parJour = std::max(Geometrie.CreneauxParJour, 1);
    RetirerCoursSi(d, [&](const TypeCours& c) {
      // A place at or beyond the number of slots in the week means the course is not on the grid.
      const bool placee = c.Place < places;
      // Among several courses those without a place are dropped; a lone one is kept for the
      // resource test, made over its possible weeks instead of its placed ones.
      if (plusieurs && !placee) return true;
      // The day is the whole part of place divided by slots per day: with 10 slots a day, place 25
      // is on day 2, counting from 0.
      if (placee && jour >= 0 && static_cast<int32_t>(c.Place) / parJour != jour) return true;
      // Kept when one of the resources takes part in the course at its place in the working weeks.
      const uint32_t numero = XiNumeroCourant(TableCours);
      const TypeDomaineHebdomadaire semaines = SemainesFiltreTravail() & (placee ? c.SemainesPlacees : c.DomaineSemaines);
      for (int32_t i = 0; i < ressources.Nombre; ++i)
        if (RessourceDansCoursPendant(ressources.Valeurs[i], numero, semaines, true)) return false;
      return true;
    });
  }
  CalculerDomainesDescription(d);
  ChargerContraintesDescription(d);
  if (d == DescriptionSelection && CrochetsDescriptionCours.RafraichirNombresListesFiche)
    CrochetsDescriptionCours.RafraichirNombresListesFiche();
}

void RestreindreDescriptionARessource(TDescriptionCours* d, int32_t jour, uint32_t ressource) {
  EnsembleCardinaux ensemble;
  EnsembleInitialiser(ensemble);
  EnsembleAjouter(ressource, ensemble);
  RestreindreDescriptionAuxRessources(d, jour, ensemble);
  EnsembleLiberer(ensemble);
}

// ---- Room equivalence ---------------------------------------------------------------------------------------

bool SalleMultipleDe(uint32_t ressource) {
  if (TableRessources == nullptr || ressource == 0) return false;
  const uint32_t avant = XiNumeroCourant(TableRessources);
  // When the resource is already current, the answer is read directly without saving and moving
  // the table.
  if (avant == ressource) return TableRessources->Genre == kGenreSalle && TableRessources->Salle.NombreSalles > 1;
  SauverPositionRessources();
  const bool multiple =
      XiAllerA(TableRessources, ressource) && TableRessources->Genre == kGenreSalle && TableRessources->Salle.NombreSalles > 1;
  RestaurerPositionRessources();
  return multiple;
}

bool MemeSalleNoeuds(const TNoeudRessource* a, const TNoeudRessource* b) {
  if (a == nullptr || b == nullptr) return false;
  // Two rooms of the same group are equivalent. Without a group, a room is equivalent only to
  // itself, and only if it is multiple.
  if (a->GroupeSalles != 0) return b->GroupeSalles == a->GroupeSalles;
  return a->Ressource == b->Ressource && SalleMultipleDe(a->Ressource);
}

// Finds the node whose computed data can serve for this one. The node itself is returned when it
// is not a room, is empty or is already computed; null means that no equivalent room has been
// computed yet.
TNoeudRessource* NoeudSalleCalcule(TNoeudRessource* noeud, TNoeudRessource* premier) {
  if (noeud == nullptr || noeud->Genre != kGenreNoeudSalle || noeud->Ressource == 0 || noeud->Calcule != 0) return noeud;
  for (TNoeudRessource* p = premier; p != nullptr; p = p->Suivant)
    if (p != noeud && p->Genre == kGenreNoeudSalle && p->Calcule != 0 && MemeSalleNoeuds(noeud, p)) return p;
  return nullptr;
}

TypeDomaineHebdomadaire SemainesSalleNoeud(const TNoeudRessource* noeud, TNoeudRessource* premier) {
  if (noeud == nullptr) return kDomaineVide;
  // Outside a calculation there is no filter to apply, so all weeks are considered.
  const TypeDomaineHebdomadaire filtre = DescriptionCalculee != nullptr ? DescriptionCalculee->SemainesFiltre : kDomaineComplet;
  TypeDomaineHebdomadaire semaines = noeud->SemainesPresence & filtre;
  // The presence of equivalent rooms is added: one node over weeks 1 to 4 and another over 5 to 8
  // give 1 to 8, within the filter.
  if (noeud->Genre == kGenreNoeudSalle)
    for (TNoeudRessource* p = premier; p != nullptr; p = p->Suivant)
      if (p != noeud && p->Genre == kGenreNoeudSalle && MemeSalleNoeuds(noeud, p)) semaines |= p->SemainesPresence & filtre;
  return semaines;
}

// Must run before the selection description is used, and is paired with
// FinaliserModuleDescriptionCours, which releases what is allocated here.
void InitialiserModuleDescriptionCours() {
  EnsembleInitialiser(SallesCalculees);
  EnsembleInitialiser(CoursToleresGrille);
  SalleMultiple = false;
  RechercheEchangeEnCours = false;
  ContexteEditionDescription = 0;
  DomaineNoeudsPartage = nullptr;
  recapitulatifDiffere = 0;
  DescriptionSelection = AllouerDescriptionCours();
}

void FinaliserModuleDescriptionCours() {
  DetruireDescriptionCours(DescriptionSelection);
  EnsembleLiberer(SallesCalculees);
  EnsembleLiberer(CoursToleresGrille);
}

// ---- Creation of a course ---------------------------------------------------------------------------------

bool RessourceOccupeeALaPlace(uint32_t ressource, uint32_t place, uint32_t duree, const TypeDomaineHebdomadaire& semaines,
                              uint32_t coursExclu) {
  if (TableRessources == nullptr || TableCours == nullptr || ressource == 0 || duree == 0) return false;
  SauverPositionRessources();
  bool occupee = false;
  if (XiAllerA(TableRessources, ressource)) {
    auto chevauche = [&]() {
      const TypeCours& c = *TableCours;
      // The excluded course is typically the one being built. Whole courses are skipped, as are
      // courses whose state is not a placed one.
      if (XiNumeroCourant(TableCours) == coursExclu || c.Genre == kGenreCoursEntier || !EtatPlace(c.Etat)) return false;
      // The course, the request and the resource's own link must share a week: a resource that
      // attends only in other weeks is free here.
      if (SemainesVides(c.SemainesPlacees & semaines & TableRelationsCours->Semaines)) return false;
      // Both spans exclude their end: a request at 10 for 2 slots covers 10 and 11, so a course at
      // 12 does not overlap it, while one at 11 does.
      occupee = c.Place < place + duree && place < c.Place + c.Duree;
      return occupee;
    };
    ParcourirCoursRessourceCouranteParMethode([&](void*) { return chevauche(); }, nullptr, false, semaines, false);
  }
  RestaurerPositionRessources();
  return occupee;
}

namespace {

// The slots of a set written as intervals of the current course over weeks 1 to 52, one per run of
// slots within a day; false when one was refused.
bool EcrireCreneauxCoursCourant(const TypeEnsembleCreneaux creneaux, uint8_t genre) {
  if (creneaux == nullptr) return true;
  const int32_t parJour = std::max(Geometrie.CreneauxParJour, 1);
  bool accepte = true;
  for (int32_t jour = 0; jour * parJour <= DernierCreneau(); ++jour) {
    int32_t debut = -1;
    // Goes one step past the last slot, so that a run reaching the end of the day is closed. Slots
    // 2, 3 and 4 are written when s is 5, as first 2 and last 4, and no run ever spans two days.
    for (int32_t s = 0; s <= parJour; ++s) {
      const bool pris = s < parJour && ContientCreneau(jour * parJour + s, creneaux);
      if (pris && debut < 0) debut = s;
      if (!pris && debut >= 0) {
        DemandeIndisponibilite demande;
        demande.Genre = genre;
        demande.Semaines = kDomaineComplet;
        demande.PremierJour = demande.DernierJour = jour;
        demande.PremierCreneau = debut;
        demande.DernierCreneau = s - 1;
        // A refused interval does not stop the loop; the remaining ones are still written and the
        // refusal is reported at the end.
        if (AjouterIndisponibiliteCours(demande) != kIndispoFait) accepte = false;
        debut = -1;
      }
    }
  }
  return accepte;
}

}  // namespace

// False does not always mean that no course exists: a refused later step leaves the course in
// place. The result's Cours field tells them apart, being 0 when nothing was created, and
// CommandesRefusees lists the steps that failed.
bool CreerCoursDepuisDescription(TDescriptionCours* d, bool avecTypologieEtPonderations, TResultatCreationCours* resultat) {
  TResultatCreationCours local;
  TResultatCreationCours& r = resultat != nullptr ? *resultat : local;
  r = TResultatCreationCours{};
  if (d == nullptr || TableCours == nullptr) return false;
  // 1. Some node must hold a resource that exists.
  bool ressource = false;
  for (TNoeudRessource* p = d->PremierNoeud; p != nullptr && !ressource; p = p->Suivant)
    ressource = p->Genre != kGenreNoeudMatiere && p->Ressource != 0 && RessourceExiste(p->Ressource);
  if (!ressource) return false;
  // 2. The course.
  const TNoeudRessource* second = NiemeNoeud(2, d->PremierNoeud);
  // Node 1 is the empty node made when the description was reset, so the subject is looked for in
  // node 2. If that one is of another kind, the course is created with subject 0.
  const uint32_t matiere = second != nullptr && second->Genre == kGenreNoeudMatiere ? second->Ressource : 0;
  if (!CreerCours(matiere, d->Duree, static_cast<uint32_t>(std::max(d->NombreSeances, 0)), d->SemainesDomaine,
                  d->SemainesPlacees, d->Mobilite != 0))
    return false;
  const uint32_t cours = XiNumeroCourant(TableCours);
  r.Cours = cours;
  // Records a refusal without stopping, then puts the table back on the new course, on which the
  // next setter acts. The accepted argument is evaluated before this runs, so the step itself has
  // already been carried out.
  auto etape = [&](uint32_t commande, bool accepte) {
    if (!accepte) r.CommandesRefusees.push_back(commande);
    XiAllerA(TableCours, cours);
  };
  // 3. The course setters act on every week while the course is built.
  const TypeDomaineHebdomadaire actives = SemainesConsiderees;
  // This is global state: no return may be added between here and the restoration in step 11, or
  // the whole program would keep acting on all weeks.
  SemainesConsiderees = kDomaineComplet;
  // 4. Typology and weightings.
  if (avecTypologieEtPonderations) {
    if (TableTypologiesCours != nullptr && XiNumeroCourant(TableTypologiesCours) != 0)
      etape(CM_MODIFIER_TYPOLOGIE_DU_COURS, ModifierTypologieCoursCourant(XiNumeroCourant(TableTypologiesCours)));
    if (TablePonderations != nullptr) {
      const uint32_t ponderation = XiNumeroCourant(TablePonderations);
      if (ponderation != 0) etape(CM_MODIFIER_PONDERATION_COURS, ModifierPonderationCoursCourant(ponderation));
      // The second weighting is the first record whose Ident is 1; without one, the current
      // weighting is used for both.
      uint32_t seconde = ponderation;
      // The walk moves the table, and its position is restored so that the user's current
      // weighting stays current.
      XiSauverPosition(TablePonderations);
      for (bool b = XiPremier(TablePonderations, 0); b; b = XiSuivant(TablePonderations, 0))
        if (TablePonderations->Ident == 1) {
          seconde = XiNumeroCourant(TablePonderations);
          break;
        }
      XiRestaurerPosition(TablePonderations);
      if (seconde != 0) etape(CM_MODIFIER_PONDERATION_T2_COURS, ModifierPonderationT2CoursCourant(seconde));
    }
  }
  // 5. Not placeable: sent as its command, so that the server learns it too.
  const bool nonPlacable = d->NombreCoursNonPlacables != 0;
  if (nonPlacable) etape(CM_RENDRE_NON_PLACABLE_COURS, RendreNonPlacableCoursCourant());
  // 6. Protection and owner.
  etape(CM_MODIFIER_PROTECTION_COURS,
        ModifierProtectionCoursCourant(d->NombreCoursAccesLimite != 0 ? 1 : 0, UtilisateurConnecteCours()));
  // 7. The resources of the nodes, then the placement state.
  const TypeCours nouveau = *TableCours;
  for (TNoeudRessource* p = d->PremierNoeud; p != nullptr; p = p->Suivant) {
    if (p->Ressource == 0 || p->Genre == kGenreNoeudMatiere) continue;
    // Groups already busy at the place are left out silently: this is not listed among the refused
    // commands. The course being built is excluded from the test.
    if ((p->Genre == kGenreNoeudTD || p->Genre == kGenreNoeudOption) &&
        RessourceOccupeeALaPlace(p->Ressource, nouveau.Place, nouveau.Duree, p->SemainesPresence, cours))
      continue;
    if (RessourceEnAccesLimiteCours(p->Ressource)) continue;
    const TypeDomaineHebdomadaire semaines = p->SemainesPresence & nouveau.DomaineSemaines;
    // The weeks are limited to those of the new course, and a node with none in common adds
    // nothing.
    if (SemainesVides(semaines)) continue;
    bool ajoute = false;
    // A node counting 3 asks for the same resource three times, for instance several rooms of one
    // multiple room. The first refusal ends the series, since the next requests would be the same.
    for (uint32_t fois = 0; fois < p->Nombre; ++fois) {
      ajoute = AjouterRessourceAuCours(cours, p->Ressource, semaines);
      etape(CM_AJOUTER_RESSOURCE_COURS, ajoute);
      if (!ajoute) break;
    }
    // The node takes the new link only when it stands for exactly one, and after checking that the
    // current link is really that of this course and resource.
    if (ajoute && p->Nombre == 1 && TableRelationsCours != nullptr && XiNumeroCourant(TableRelationsCours) != 0 &&
        TableRelationsCours->Cours == cours && TableRelationsCours->Ressource == p->Ressource)
      p->Relation = XiNumeroCourant(TableRelationsCours);
  }
  XiAllerA(TableCours, cours);
  // A course already failed, to place or non-placeable keeps its state; any other becomes "to
  // place", so the new course does not come out of here as placed.
  const uint8_t etat = nonPlacable ? kEtatNonPlacable
                       : (TableCours->Etat == kEtatEchec || TableCours->Etat == kEtatAPlacer ||
                          TableCours->Etat == kEtatNonPlacable)
                           ? TableCours->Etat
                           : kEtatAPlacer;
  // The place given is the number of slots in the week, one past the last slot, which stands for
  // no place on the grid.
  if (TableCours->Etat != etat)
    etape(CM_PLACER_COURS, PoserCoursCourant(etat, TableCours->DansExtraction, CreneauxParSemaine(),
                                             TableCours->DomaineSemaines, OptionsPlacementCalcul.JoursFeriesAutorises,
                                             nullptr, false));
  // 8. The course's own unavailabilities and wishes.
  etape(CM_AJOUTER_INDISPONIBILITE_COURS, EcrireCreneauxCoursCourant(d->IndisponibilitesCours, kGenreIndisponibilite));
  etape(CM_AJOUTER_INDISPONIBILITE_COURS, EcrireCreneauxCoursCourant(d->VoeuxCours, kGenreVoeu));
  // 9. Splitting and mobility; a value the course already has needs no command.
  const uint8_t fractionnable = d->Fractionnable != 0 ? 1 : 0;
  // Any non-zero value of the description counts as 1 before the comparison. Fractions are not
  // concerned by this setting.
  if (TableCours->Genre != kGenreFraction && StatutPlaceVariable() != fractionnable)
    etape(CM_MODIFIER_STATUT_PLACE_COURS, ModifierStatutPlaceCoursCourant(fractionnable));
  if (ModeMobiliteCoursCourant() != d->Mobilite) etape(CM_MODIFIER_MOBILITE_COURS, ModifierMobiliteCoursCourant(d->Mobilite));
  // 10. Headcount.
  etape(CM_MODIFIER_EFFECTIF_COURS, ModifierEffectifCoursCourant(static_cast<int32_t>(d->Effectif)));
  // 11. Back to the active weeks; the course's local flags and sort keys.
  SemainesConsiderees = actives;
  // The last steps compute values on the current record, so the table is put back on the course
  // before each of them and the record is written after the flags and again after the sort keys.
  XiAllerA(TableCours, cours);
  CalculerDansPeriodeCoursCourant();
  XiModifier(TableCours);
  ModifierExtractionCoursCourant(true, false);
  XiAllerA(TableCours, cours);
  if (RequetesCours.CalculerClesTriCoursCourant) RequetesCours.CalculerClesTriCoursCourant();
  XiAllerA(TableCours, cours);
  XiModifier(TableCours);
  return r.CommandesRefusees.empty();
}
