/*
 * Works out on which weeks a resource can join the description being composed, then adds, replaces
 * or removes its nodes. The weeks start from the replaced node or from the whole description, lose
 * those where the resource or its relatives already stand, and what remains goes onto a node. The
 * editing routines work on DescriptionEnEdition and change nothing while it is null. Nodes are
 * looked up again at each step, because a replacement can destroy several of them at once.
 */
#include "screens/courses/EditionDescription.h"

#include <algorithm>

#include "data/tables/AccesLimitesRessources.h"
#include "data/tables/FiltresRessources.h"
#include "data/tables/RelationsRessources.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"

namespace velcor::ecrans {

TDescriptionCours* DescriptionEnEdition = nullptr;
TNoeudRessource* NoeudCourantEdition = nullptr;

namespace {

using Exclus = std::set<const TNoeudRessource*>;

// Callback of the table walks: notes the current record once, in order of arrival, so a resource
// reached through two links is not listed twice.
bool AjouterCouranteED(void* donnees) {
  auto* v = static_cast<std::vector<uint32_t>*>(donnees);
  const uint32_t r = XiNumeroCourant(TableRessources);
  if (std::find(v->begin(), v->end(), r) == v->end()) v->push_back(r);
  return false;
}

// Gives 0 for an unknown record or a resource that is not a room, so a test for more than one unit
// also rules out the other kinds.
int32_t UnitesSalleED(uint32_t salle) {
  if (TableRessources == nullptr) return 0;
  SauverPositionRessources();
  int32_t n = 0;
  if (XiAllerA(TableRessources, salle) && TableRessources->Genre == kGenreSalle) n = TableRessources->Salle.NombreSalles;
  RestaurerPositionRessources();
  return n;
}

bool SalleAPlusieursUnites(uint32_t ressource) { return UnitesSalleED(ressource) > 1; }

// The nodes of the resource (for a room, of its group's rooms too when it is a group).
std::vector<TNoeudRessource*> NoeudsDeRessourceED(uint32_t ressource) {
  std::vector<TNoeudRessource*> v;
  if (DescriptionEnEdition == nullptr || ressource == 0) return v;
  for (TNoeudRessource* p = DescriptionEnEdition->PremierNoeud; p != nullptr; p = p->Suivant)
    if (p->Genre != kGenreNoeudMatiere && p->Ressource == ressource) v.push_back(p);
  return v;
}

// The weeks where the resource or one linked to it (or the class above a part) already has a node.
TypeDomaineHebdomadaire SemainesDejaPosees(uint32_t ressource, const Exclus& exclus) {
  TypeDomaineHebdomadaire t;
  std::vector<uint32_t> ressources = RessourceEtLiees(ressource);
  const int32_t genre = GenreDeLaRessource(ressource);
  // A part is also taken when its whole class is: with the class on weeks 1 to 5, the part counts
  // as present there even without a node of its own.
  if (genre == kGenreTD || genre == kGenreOption) {
    const uint32_t classe = ClasseDeLaRessourceDe(ressource);
    if (classe != 0) ressources.push_back(classe);
  }
  for (uint32_t r : ressources)
    for (const TNoeudRessource* n : NoeudsDeRessourceED(r))
      if (exclus.count(n) == 0) t |= n->SemainesPresence;
  return t;
}

void RetirerNoeudED(TNoeudRessource* noeud) {
  if (noeud == nullptr || DescriptionEnEdition == nullptr) return;
  // Must be forgotten before the node is destroyed, otherwise the window's current node would keep
  // pointing at it.
  if (NoeudCourantEdition == noeud) NoeudCourantEdition = nullptr;
  RetirerNoeudDescription(noeud, DescriptionEnEdition);
  DetruireNoeud(noeud);
}

void RetirerNoeudsDeED(uint32_t ressource) {
  // The loop runs over a separate list of pointers, so unlinking nodes along the way does not
  // disturb it.
  for (TNoeudRessource* n : NoeudsDeRessourceED(ressource)) RetirerNoeudED(n);
}

// Adds the weeks to the resource's nodes, or a node of its own.
TNoeudRessource* AjouterNoeudRessource(uint32_t ressource, TypeDomaineHebdomadaire semaines) {
  TDescriptionCours* d = DescriptionEnEdition;
  const int32_t genre = GenreDeLaRessource(ressource);
  if (d == nullptr || genre < 0) return nullptr;
  const uint8_t genreNoeud = GenreNoeudDeGenreRessource(static_cast<uint8_t>(genre));
  uint32_t groupe = 0;
  uint8_t acces = 0;
  if (genre == kGenreSalle) {
    groupe = GroupeDeSallesDe(ressource);
    acces = RessourceEnAccesLimitePour(ressource) ? 1 : 0;
    const int32_t unites = UnitesSalleED(ressource);
    const std::vector<TNoeudRessource*> noeuds = NoeudsDeRessourceED(ressource);
    // Its units are held by its own nodes and by those of the rooms of the group it stands for.
    int32_t tenues = static_cast<int32_t>(noeuds.size());
    for (const TNoeudRessource* p = d->PremierNoeud; p != nullptr; p = p->Suivant)
      if (p->Genre == kGenreNoeudSalle && p->Ressource != 0 && p->Ressource != ressource && p->GroupeSalles == ressource)
        ++tenues;
    // Example with 2 units, node A on weeks 1-2, node B on week 3, and weeks 1 and 3 to add: A
    // gains 3 and passes on 1, which it already had; B then gains 1 and is returned. Weeks that no
    // node lacks are dropped. If the units are held only by rooms of the group, there is no node
    // to extend and the result is null.
    if (unites > 1 && tenues >= unites) {
      // Every unit is held: its own nodes, in order, each take the weeks they lack, the rest going on.
      TNoeudRessource* dernier = nullptr;
      for (TNoeudRessource* n : noeuds) {
        if (semaines.EstVide()) break;
        const TypeDomaineHebdomadaire deja = n->SemainesPresence & semaines;
        // Remembers the last node that really gained a week; a node that already had them all only
        // passes them on.
        if (!(semaines - deja).EstVide()) dernier = n;
        n->SemainesPresence |= semaines;
        semaines = deja;
      }
      return dernier;
    }
  }
  return AjouterRessourceADescription(ressource, 0, groupe, genreNoeud, semaines, d->SemainesDomaine, acces, false, d);
}

TNoeudRessource* AjouterRessourceEditee(uint32_t ressource, TypeDomaineHebdomadaire semaines, const Exclus& exclus) {
  // A room of several units may stand twice on the same week, so its existing weeks are not
  // removed here; the unit count in SemainesLibresDansDescription decides for it.
  if (!SalleAPlusieursUnites(ressource)) semaines -= SemainesDejaPosees(ressource, exclus);
  const TypeDomaineHebdomadaire libres = SemainesLibresDansDescription(ressource, semaines, exclus);
  // Without a free week nothing is added, except for a grouping, which still goes on to the
  // addition with an empty set of weeks.
  if (libres.EstVide() && GenreDeLaRessource(ressource) != kGenreGroupe) return nullptr;
  return AjouterNoeudRessource(ressource, libres);
}

}  // namespace

std::vector<uint32_t> RessourceEtLiees(uint32_t ressource) {
  std::vector<uint32_t> v;
  if (TableRessources == nullptr || ressource == 0) return v;
  SauverPositionRessources();
  if (XiAllerA(TableRessources, ressource)) {
    // Pushed before the walk so that it comes first; the callback then ignores it if the walk
    // meets it again.
    v.push_back(ressource);
    ParcourirRessourceEtLiees(true, false, &AjouterCouranteED, &v);
  }
  RestaurerPositionRessources();
  return v;
}

std::set<uint32_t> ComposantesRegroupement(uint32_t regroupement) {
  std::vector<uint32_t> v;
  if (TableRessources == nullptr) return {};
  SauverPositionRessources();
  // Anything other than a grouping gives an empty set, so callers can loop over the result without
  // testing the kind first.
  if (XiAllerA(TableRessources, regroupement) && TableRessources->Genre == kGenreGroupe)
    ParcourirRessourcesFilles(false, &AjouterCouranteED, &v);
  RestaurerPositionRessources();
  return {v.begin(), v.end()};
}

void RetirerSemainesDejaPrises(uint32_t ressource, TypeDomaineHebdomadaire& semaines, const Exclus& exclus) {
  if (DescriptionEnEdition == nullptr) return;
  const int32_t unites = UnitesSalleED(ressource);
  if (unites > 1) {
    // A room of several units keeps a week while one of its units is left there.
    for (int s = kPremiereSemaineDomaine; s <= kDerniereSemaineDomaine; ++s) {
      if (!semaines.Contient(s)) continue;
      int32_t prises = 0;
      for (const TNoeudRessource* p = DescriptionEnEdition->PremierNoeud; p != nullptr; p = p->Suivant)
        if (p->Genre == kGenreNoeudSalle && p->Ressource != 0 && (p->Ressource == ressource || p->GroupeSalles == ressource) &&
            exclus.count(p) == 0 && p->SemainesPresence.Contient(s))
          ++prises;
      // One more use must fit: with 3 units, a week with 2 taken stays (3 < 3 is false) and a week
      // with 3 taken goes (3 < 4).
      if (unites < 1 + prises) semaines.Exclure(s);
    }
    return;
  }
  const int32_t genre = GenreDeLaRessource(ressource);
  if (genre == kGenreTD || genre == kGenreOption) {
    const uint32_t classe = ClasseDeLaRessourceDe(ressource);
    // A part without a class gives number 0, for which the node lookup answers an empty list.
    for (const TNoeudRessource* n : NoeudsDeRessourceED(classe))
      if (exclus.count(n) == 0) semaines -= n->SemainesPresence;
  }
  for (const TNoeudRessource* n : NoeudsDeRessourceED(ressource))
    if (exclus.count(n) == 0) semaines -= n->SemainesPresence;
}

TypeDomaineHebdomadaire SemainesLibresDansDescription(uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                                                     Exclus exclus) {
  TypeDomaineHebdomadaire libres = semaines;
  // The components come with their grouping, so their nodes must not block it. The set of excluded
  // nodes is a copy, and the additions never reach the caller.
  if (GenreDeLaRessource(ressource) == kGenreGroupe)
    for (uint32_t c : ComposantesRegroupement(ressource))
      for (const TNoeudRessource* n : NoeudsDeRessourceED(c)) exclus.insert(n);
  // Each linked resource narrows the same set in turn, so a week survives only if all of them are
  // free on it.
  for (uint32_t r : RessourceEtLiees(ressource)) RetirerSemainesDejaPrises(r, libres, exclus);
  return libres;
}

TNoeudRessource* RemplacerNoeudDescription(TNoeudRessource* noeud, uint32_t ressource) {
  TDescriptionCours* d = DescriptionEnEdition;
  if (d == nullptr) return nullptr;
  // The weeks are read before any removal, since the old node no longer exists when the new one is
  // added. Without a node, or with the subject node, the whole domain of the description is
  // offered and nothing is removed.
  TypeDomaineHebdomadaire semaines = d->SemainesDomaine;
  if (noeud != nullptr && noeud->Genre != kGenreNoeudMatiere) {
    semaines &= noeud->SemainesPresence;
    const uint32_t ancienne = noeud->Ressource;
    const int32_t genre = GenreDeLaRessource(ancienne);
    if (genre == kGenreGroupe) {
      // A grouping takes its components away with it.
      for (uint32_t c : ComposantesRegroupement(ancienne)) RetirerNoeudsDeED(c);
      // The node itself is left to the common removal below, so that it is not destroyed twice.
      for (TNoeudRessource* n : NoeudsDeRessourceED(ancienne))
        if (n != noeud) RetirerNoeudED(n);
    } else if (genre == kGenreClasse || genre == kGenreTD || genre == kGenreOption) {
      // The groupings holding it no longer match their components.
      std::vector<uint32_t> groupes;
      // The numbers are gathered first and the nodes removed afterwards: removing during this walk
      // would break the Suivant chain it follows.
      for (TNoeudRessource* p = d->PremierNoeud; p != nullptr; p = p->Suivant)
        if (p->Genre == kGenreNoeudGroupe && p->Ressource != 0 && ComposantesRegroupement(p->Ressource).count(ancienne) != 0)
          groupes.push_back(p->Ressource);
      for (uint32_t g : groupes) RetirerNoeudsDeED(g);
    }
    RetirerNoeudED(noeud);
  }
  NoeudCourantEdition = nullptr;
  // With resource 0 the work ends here, as a plain removal with no current node left.
  if (ressource == 0 || TableRessources == nullptr) return nullptr;
  TNoeudRessource* resultat = AjouterRessourceEditee(ressource, semaines, {});
  // Each component is tested for itself on the requested weeks, so it may receive fewer weeks than
  // another, or no node at all. The current node remains that of the grouping.
  if (GenreDeLaRessource(ressource) == kGenreGroupe)
    for (uint32_t c : ComposantesRegroupement(ressource)) AjouterRessourceEditee(c, semaines, {});
  NoeudCourantEdition = resultat;
  return resultat;
}

// Dry run of a replacement: it sets aside the nodes that would leave and asks whether a week would
// remain, without changing the description.
bool RessourcePosableSurNoeud(const TNoeudRessource* noeud, uint32_t ressource) {
  TDescriptionCours* d = DescriptionEnEdition;
  if (d == nullptr || ressource == 0) return false;
  TypeDomaineHebdomadaire semaines = d->SemainesDomaine;
  Exclus exclus;
  if (noeud != nullptr && noeud->Genre != kGenreNoeudMatiere && noeud->Ressource != 0) {
    if (GenreDeLaRessource(noeud->Ressource) == kGenreGroupe) {
      // Replacing a grouping also removes its components, so their nodes must not count as
      // obstacles either.
      for (uint32_t r : RessourceEtLiees(noeud->Ressource))
        for (const TNoeudRessource* n : NoeudsDeRessourceED(r)) exclus.insert(n);
    } else {
      exclus.insert(noeud);
    }
    semaines &= noeud->SemainesPresence;
  }
  const TypeDomaineHebdomadaire deja = SemainesDejaPosees(ressource, exclus);
  const bool plusieurs = SalleAPlusieursUnites(ressource);
  // Example: on a node of weeks 1-10, a teacher who already stands elsewhere on weeks 1-10 is
  // refused here, while a room of several units goes on to the unit count.
  if ((semaines - deja).EstVide() && !plusieurs) return false;
  const TypeDomaineHebdomadaire reste = plusieurs ? semaines : semaines - deja;
  return !SemainesLibresDansDescription(ressource, reste, exclus).EstVide();
}

void PoserMatiereChoisie(uint32_t matiere) {
  TDescriptionCours* d = DescriptionEnEdition;
  if (d == nullptr || matiere == 0) return;
  TNoeudRessource* actuel = NoeudRessourceDeGenre(2, kGenreNoeudMatiere, d);
  if (actuel != nullptr) {
    // Choosing the same subject again keeps the existing node; otherwise the old one is removed
    // before the new one is added, so the description does not hold both.
    if (actuel->Ressource == matiere) return;
    RetirerNoeudED(actuel);
  }
  AjouterRessourceADescription(matiere, 0, 0, kGenreNoeudMatiere, TypeDomaineHebdomadaire{}, TypeDomaineHebdomadaire{},
                               0, false, d);
}

void SupprimerLigneDescription(TNoeudRessource* noeud) {
  if (noeud == nullptr || noeud->Genre == kGenreNoeudMatiere || noeud->Ressource == 0) return;
  // Going through the replacement makes the dependent nodes leave too: the components of a
  // grouping, or the groupings that hold a class or part.
  RemplacerNoeudDescription(noeud, 0);
}

}  // namespace velcor::ecrans
