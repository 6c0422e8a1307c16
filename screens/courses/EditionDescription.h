#pragma once
// The resource choice for a course description that is being composed before any course exists
// (the course creation window): a resource goes on a node of the description only for the weeks
// in which neither it nor a resource linked to it (a grouping's components, a class's parts, a
// part's class) is already on the description; a room standing for several rooms takes as many
// nodes as it has units, and once it has them all, new weeks are spread over its nodes in order;
// a grouping brings its components along and takes them away with it.
//
// The description edited is `DescriptionEnEdition`, set by the window that composes it; the node
// the last change left current is `NoeudCourantEdition`. Every routine puts back the current record
// of the resource table.

#include <cstdint>
#include <set>
#include <vector>

#include "foundation/Domaine.h"

struct TDescriptionCours;
struct TNoeudRessource;

namespace velcor::ecrans {

// The description the composing window edits (nullptr outside one).
extern TDescriptionCours* DescriptionEnEdition;
// The node the last addition gave (the window's current node); nullptr after a removal.
extern TNoeudRessource* NoeudCourantEdition;

// The resource and the resources linked to it, the resource first.
std::vector<uint32_t> RessourceEtLiees(uint32_t ressource);
// The class and part components of a grouping.
std::set<uint32_t> ComposantesRegroupement(uint32_t regroupement);

// The weeks of `semaines` still free for the resource in the description: a room of several units
// keeps a week while it has a unit left there; any other resource loses the weeks of its nodes. The
// nodes in `exclus` do not count.
void RetirerSemainesDejaPrises(uint32_t ressource, TypeDomaineHebdomadaire& semaines,
                               const std::set<const TNoeudRessource*>& exclus);
// The weeks of `semaines` where the resource and every resource linked to it are free in the
// description (a grouping's own component nodes left out).
TypeDomaineHebdomadaire SemainesLibresDansDescription(uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                                                     std::set<const TNoeudRessource*> exclus = {});

// Replaces the node (none: adds) by the resource (0: removes the node): a grouping's node goes with
// its components' nodes, a class's or part's with the nodes of the resources above it. Answers the
// node the resource now stands on (nullptr when it could take no week).
TNoeudRessource* RemplacerNoeudDescription(TNoeudRessource* noeud, uint32_t ressource);
// Whether the resource can go on the node (none: be added): false when it is already there on
// every week asked (a room of several units excepted) or free on none of them.
bool RessourcePosableSurNoeud(const TNoeudRessource* noeud, uint32_t ressource);
// The subject of the description becomes this one (its node replaced or added).
void PoserMatiereChoisie(uint32_t matiere);
// Removes a resource node as a replacement by nothing would; the subject node stays.
void SupprimerLigneDescription(TNoeudRessource* noeud);

}  // namespace velcor::ecrans
