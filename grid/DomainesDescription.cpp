/*
 * Works out for a set of courses the weeks they are placed in or may use, the weeks in which each
 * resource node takes part, and the slots its resources block. The week pass gathers unions over
 * the courses and then derives the differences. The constraint pass relies on the presence weeks
 * left in the nodes, walks each node's resources and folds the results into the description. Both
 * work through the tables' current records and through globals read by the walk callbacks, so
 * positions are saved around the walks and one calculation must finish before another starts.
 */
#include "grid/DomainesDescription.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "courses/AccesLimitesCours.h"
#include "courses/Cours.h"
#include "courses/FractionsCours.h"
#include "courses/RelationsCours.h"
#include "data/base/GlobalesBase.h"
#include "data/tables/FiltresRessources.h"
#include "data/tables/Indisponibilites.h"
#include "data/tables/ParcoursCoursRessources.h"
#include "data/tables/RelationsMatieres.h"
#include "data/tables/Ressources.h"
#include "foundation/Xi.h"
#include "grid/DescriptionCours.h"

// Set on entry by the functions that start a calculation over a description, for the callbacks
// that receive no description argument. It is borrowed, not owned.
TDescriptionCours* DescriptionCalculee = nullptr;
// The weeks being examined. It is an input of the resource steps, so it must be set before a
// resource is walked.
TypeDomaineHebdomadaire SemainesCalculees;
// 0 means no subject to follow, which turns off the counting of durations per day.
uint32_t MatiereDescriptionCalculee = 0;
// Total slots per day of courses in a linked subject, indexed by day from 0 to 6.
int32_t DureeMatiereJour[7] = {};
bool RedessinerBarreSemaines = false;

namespace {

template <class F>
bool AppelerLambdaDomaines(void* f) {
  // The table walks take a plain function and a `void*`; this adapter turns the pointer back into
  // the lambda. The lambda must stay alive until the walk returns, as the local ones passed here
  // do.
  return (*static_cast<F*>(f))();
}

bool DecritDomaines(uint32_t cours, const TDescriptionCours* d) {
  int32_t position = 0;
  return EnsembleChercher(cours, d->Cours, position);
}

// The node step: the weeks of the course k (current) through its link homologous to `lien`.
void EtapeNoeud(TNoeudRessource* n, uint32_t k, const TypeRelationCours& lien, int32_t rang) {
  if (!XiAllerA(TableCours, k)) return;
  const bool mobile = TableCours->Mobile != 0;
  const TypeDomaineHebdomadaire placees = TableCours->SemainesPlacees;
  TypeDomaineHebdomadaire semaines;
  // When the course is the link's own, its weeks are already at hand. Otherwise the link of the
  // same resource and rank is looked up in course `k`, and a course without one adds nothing to
  // the node.
  if (lien.Cours == k) {
    semaines = lien.Semaines;
  } else {
    SauverPointeurRelations();
    const bool trouve = AllerARelationRessourceCours(k, lien.Ressource, rang);
    if (trouve) semaines = TableRelationsCours->Semaines;
    RestaurerPointeurRelations();
    if (!trouve) return;
  }
  // A mobile course counts for all the weeks of its link, another only for those it is placed in.
  // With a link on weeks 1 to 10 and a placement on 3 to 5, presence gains 1 to 10 or 3 to 5
  // respectively.
  n->SemainesPresence |= mobile ? semaines : (semaines & placees);
  // This gathers every week outside the link, far more than real absences; TerminerSemainesNoeud
  // cuts it down once all courses are in.
  n->SemainesAbsence |= kDomaineComplet - semaines;
}

// The weeks of course c for the node through the link (course table on c): its domain, then the node
// step on c itself or on each of its fractions.
void SemainesParCours(TNoeudRessource* n, uint32_t c, const TypeRelationCours& lien, int32_t rang, bool parFractions) {
  if (!XiAllerA(TableCours, c)) return;
  // The domain is taken from `c` itself, even when its fractions supply the presence weeks.
  n->SemainesCours |= TableCours->DomaineSemaines;
  if (parFractions) {
    for (uint32_t f : FractionsDuCours(c)) EtapeNoeud(n, f, lien, rang);
  } else {
    EtapeNoeud(n, c, lien, rang);
  }
}

// Both tests matter: a node counting several links is handled by resource, even if it carries a
// relation number.
bool NoeudLieAUnLien(const TNoeudRessource* n) { return n->Relation != 0 && n->Nombre == 1; }

void TerminerSemainesNoeud(TNoeudRessource* n) {
  // What remains is partial presence. With links on weeks 1 to 4 and 3 to 6, both fully placed,
  // presence is 1 to 6, the gathered absence is everything but 3 and 4, and the result is 1, 2, 5
  // and 6.
  n->SemainesAbsence &= n->SemainesPresence;
  // A partial absence in a week of the working filter clears the mark; this function does not set
  // it in the opposite case.
  if (!SemainesVides(n->SemainesAbsence & SemainesFiltreTravail())) n->HorsFiltre = 0;
}

// The node that holds one link: only the link's course, or its whole course, counts.
void SemainesNoeudLie(TNoeudRessource* n, const TDescriptionCours* d) {
  SauverPointeurRelations();
  const bool lu = XiAllerA(TableRelationsCours, n->Relation);
  // Copied by value because the restore and the later searches change the table's current record.
  const TypeRelationCours lien = lu ? *TableRelationsCours : TypeRelationCours{};
  // The rank must be read while the table stands on the link; it is what finds the matching link
  // in another course or fraction.
  const int32_t rang = lu ? RangRelationCourante() : 1;
  RestaurerPointeurRelations();
  if (!lu) return;
  const uint32_t entier = CoursEntierDe(lien.Cours);
  for (uint32_t c : {lien.Cours, entier}) {
    // A link may belong to a fraction while the description holds the whole course, or the
    // reverse, so both are tried and only those described count.
    if (c == 0 || !DecritDomaines(c, d) || !XiAllerA(TableCours, c)) continue;
    // The option tested here concerns links and sends the step to the fractions when set, whereas
    // the calculation by resource goes to them when the differing-fractions option is clear.
    const bool parFractions =
        TableCours->Genre == kGenreCoursEntier && (TableCours->DifferencesFractions & kOptionFractionsLiens) != 0;
    SemainesParCours(n, c, lien, rang, parFractions);
  }
}

}  // namespace

void CalculerSemainesNoeud(TNoeudRessource*& n, TDescriptionCours* d) {
  if (n == nullptr || d == nullptr || n->Genre == kGenreNoeudMatiere || n->Ressource == 0) return;
  // The steps below only add weeks, so a recalculation has to start from empty sets.
  n->SemainesCours = n->SemainesAbsence = n->SemainesPresence = kDomaineVide;
  SauverPointeurCours();
  if (NoeudLieAUnLien(n)) {
    SemainesNoeudLie(n, d);
  } else {
    for (int32_t i = 0; i < d->Cours.Nombre; ++i) {
      const uint32_t c = d->Cours.Valeurs[i];
      SauverPointeurRelations();
      // Rank 1 means one link per course stands for the resource, the same choice as the single
      // pass in CalculerDomainesDescription.
      const bool lu = AllerARelationRessourceCours(c, n->Ressource, 1);
      const TypeRelationCours lien = lu ? *TableRelationsCours : TypeRelationCours{};
      RestaurerPointeurRelations();
      if (!lu || !XiAllerA(TableCours, c)) continue;
      const bool parFractions =
          TableCours->Genre == kGenreCoursEntier && (TableCours->DifferencesFractions & kOptionFractionsDifferentes) == 0;
      SemainesParCours(n, c, lien, 1, parFractions);
    }
  }
  RestaurerPointeurCours();
  TerminerSemainesNoeud(n);
}

void ChargerCreneauxCoursCourant(uint8_t genre, TypeEnsembleCreneaux creneaux) {
  // Emptied before the checks, so that a set passed without a current course does not keep the
  // slots of the previous one.
  ViderEnsembleCreneaux(creneaux);
  if (creneaux == nullptr || TableIndisponibilitesCours == nullptr || TableCours == nullptr ||
      XiNumeroCourant(TableCours) == 0)
    return;
  ParcourirIndisponibilitesCours(
      [&](void*) {
        const TypeIndisponibilite& i = *TableIndisponibilitesCours;
        // An interval that ends before it starts covers no slot and is passed over.
        if (i.Dernier >= i.Premier)
          InclureCreneaux(static_cast<int32_t>(i.Premier), static_cast<int32_t>(i.Dernier), creneaux);
        return false;
      },
      nullptr, genre, kDomaineComplet, true);
}

void CalculerDomainesDescription(TDescriptionCours* d) {
  if (d == nullptr || TableCours == nullptr) return;
  DescriptionCalculee = d;
  SauverPointeurCours();
  d->SemainesPlacees = d->SemainesDomaine = d->SemainesPlaceesDiffer = d->SemainesDomaineDiffer = kDomaineVide;
  for (int32_t i = 0; i < d->Cours.Nombre; ++i) {
    if (!XiAllerA(TableCours, d->Cours.Valeurs[i])) continue;
    // The union of the complements holds each week that at least one course lacks. Restricted
    // after the loop to weeks some course has, it gives the weeks where the courses disagree.
    d->SemainesPlaceesDiffer |= kDomaineComplet - TableCours->SemainesPlacees;
    d->SemainesDomaineDiffer |= kDomaineComplet - TableCours->DomaineSemaines;
    d->SemainesPlacees |= TableCours->SemainesPlacees;
    d->SemainesDomaine |= TableCours->DomaineSemaines;
  }
  d->SemainesDomaineDiffer &= d->SemainesDomaine;
  // Two cases make a placement differ: a week placed for some courses but not all, and a week
  // placed for none whose domain differs. With domains 1 to 10 and 1 to 8 and no placement in 9
  // and 10, those two weeks are added by the second term.
  d->SemainesPlaceesDiffer = (d->SemainesPlaceesDiffer & d->SemainesPlacees) | (d->SemainesDomaineDiffer - d->SemainesPlacees);

  // The courses' own unavailabilities and wishes: union and intersection.
  if (d->IndisponibilitesCoursUnion != nullptr) {
    const int32_t mots = MotsEnsembleCreneaux();
    ViderEnsembleCreneaux(d->IndisponibilitesCoursUnion);
    ViderEnsembleCreneaux(d->VoeuxCoursUnion);
    // All ones is the neutral start for an intersection; starting from zero would leave the common
    // sets empty. If no course can be read they stay full.
    std::fill(d->IndisponibilitesCoursCommunes, d->IndisponibilitesCoursCommunes + mots, ~0u);
    std::fill(d->VoeuxCoursCommuns, d->VoeuxCoursCommuns + mots, ~0u);
    // One working set serves both kinds and every course, since each load empties it first.
    TypeEnsembleCreneaux travail = AllouerEnsembleCreneaux();
    for (int32_t i = 0; i < d->Cours.Nombre; ++i) {
      if (!XiAllerA(TableCours, d->Cours.Valeurs[i])) continue;
      ChargerCreneauxCoursCourant(kGenreIndisponibilite, travail);
      for (int32_t m = 0; m < mots; ++m) {
        d->IndisponibilitesCoursUnion[m] |= travail[m];
        d->IndisponibilitesCoursCommunes[m] &= travail[m];
      }
      ChargerCreneauxCoursCourant(kGenreVoeu, travail);
      for (int32_t m = 0; m < mots; ++m) {
        d->VoeuxCoursUnion[m] |= travail[m];
        d->VoeuxCoursCommuns[m] &= travail[m];
      }
    }
    LibererEnsembleCreneaux(travail);
  }

  // Each node's weeks. Rather than looking up every node's link in every course, each course's links
  // are read once and handed to the nodes of their resource: the same unions, in one pass.
  std::unordered_map<uint32_t, std::vector<TNoeudRessource*>> parRessource;
  for (TNoeudRessource* n = d->PremierNoeud; n != nullptr; n = n->Suivant) {
    if (n->Genre == kGenreNoeudMatiere || n->Ressource == 0) continue;
    n->SemainesCours = n->SemainesAbsence = n->SemainesPresence = kDomaineVide;
    // A node tied to one link depends on that link alone and is settled at once. The others are
    // grouped by resource, and several nodes may share one.
    if (NoeudLieAUnLien(n)) SemainesNoeudLie(n, d);
    else parRessource[n->Ressource].push_back(n);
  }
  if (!parRessource.empty() && TableRelationsCours != nullptr) {
    std::vector<uint32_t> vues;
    for (int32_t i = 0; i < d->Cours.Nombre; ++i) {
      const uint32_t c = d->Cours.Valeurs[i];
      if (!XiAllerA(TableCours, c)) continue;
      const bool parFractions =
          TableCours->Genre == kGenreCoursEntier && (TableCours->DifferencesFractions & kOptionFractionsDifferentes) == 0;
      std::vector<TypeRelationCours> premiers;
      vues.clear();
      XiSauverPosition(TableRelationsCours);
      // The key with genre and resource at 0 aims at the start of the course's links in the index.
      // The walk then goes on while the course stays the same, and the rank check covers a search
      // that ends past the last record.
      TableRelationsCours->Cours = c;
      TableRelationsCours->Genre = 0;
      TableRelationsCours->Ressource = 0;
      const int32_t rang = XiChercher(TableRelationsCours, kIndexRelationCoursGenre);
      for (bool l = rang >= 1 && rang <= XiNombre(TableRelationsCours) &&
                    XiPositionner(TableRelationsCours, kIndexRelationCoursGenre, rang);
           l && TableRelationsCours->Cours == c; l = XiSuivant(TableRelationsCours, kIndexRelationCoursGenre)) {
        const uint32_t r = TableRelationsCours->Ressource;
        // Only the first link met for a resource is kept; later ones would count the course again
        // with other weeks.
        if (std::find(vues.begin(), vues.end(), r) != vues.end()) continue;
        vues.push_back(r);
        // Links are copied and used after the walk, because the node steps make their own searches
        // in the same table.
        if (parRessource.count(r) != 0) premiers.push_back(*TableRelationsCours);
      }
      XiRestaurerPosition(TableRelationsCours);
      for (const TypeRelationCours& lien : premiers)
        for (TNoeudRessource* n : parRessource[lien.Ressource]) SemainesParCours(n, c, lien, 1, parFractions);
    }
  }
  // This has to wait until all courses have been added: cutting absence by an incomplete presence
  // would lose weeks.
  for (TNoeudRessource* n = d->PremierNoeud; n != nullptr; n = n->Suivant)
    if (n->Genre != kGenreNoeudMatiere && n->Ressource != 0) TerminerSemainesNoeud(n);
  RestaurerPointeurCours();
  RedessinerBarreSemaines = true;
}

// ---- Constraints ----------------------------------------------------------------------------------------

namespace {

uint32_t coursContraintes = 0;  // the description's one course (0 none)

// With 10 slots per day, place 25 falls on day 2. The divisor is at least 1 even if the grid has
// no slots yet.
int32_t JourDeLaPlace(uint32_t place) { return static_cast<int32_t>(place) / std::max(Geometrie.CreneauxParJour, 1); }

void AjouterDureeMatiere(const TypeCours& c, uint8_t genreLien) {
  if (DescriptionCalculee == nullptr || MatiereDescriptionCalculee == 0) return;
  // Only links of a class, a part or an option count; teachers' or rooms' links to the same course
  // do not add its duration.
  if (genreLien != kGenreClasse && genreLien != kGenreTD && genreLien != kGenreOption) return;
  if (!MatieresLiees(c.Matiere, MatiereDescriptionCalculee)) return;
  const int32_t jour = JourDeLaPlace(c.Place);
  // The whole duration goes to the day the course starts on, and a place beyond the seventh day is
  // ignored.
  if (jour >= 0 && jour < 7) DureeMatiereJour[jour] += static_cast<int32_t>(c.Duree);
}

// A room standing for several units, into the node: per week, its units in use against its count.
void EtapeSalleMultiple(TNoeudRessource* n) {
  SalleMultiple = true;
  const uint32_t salle = XiNumeroCourant(TableRessources);
  // A room can be reached from several nodes. The first one carries its result, and the others are
  // marked as not calculated.
  if (!EnsembleAjouter(salle, SallesCalculees)) {
    n->Calcule = 0;
    return;
  }
  const int32_t unites = TableRessources->Salle.NombreSalles;
  SemainesCalculees = SemainesSalleNoeud(n, DescriptionCalculee->PremierNoeud);
  TypeOccupationRessource* tenue = OccupationRessource;
  // The shared pointer is set aside so that this calculation gets its own occupation and leaves
  // the one in use untouched.
  OccupationRessource = nullptr;
  CalculerOccupationRessource(true, SemainesCalculees);
  TypeOccupationRessource& o = *OccupationRessource;
  const int32_t dernier = DernierCreneau();
  // With a single course described, its own use of the room is separated from the others', so that
  // it does not appear to block itself.
  if (coursContraintes != 0 && XiAllerA(TableCours, coursContraintes)) {
    int32_t parSemaine[52] = {};
    OccupationSalleCoursCourantParSemaine(salle, parSemaine);
    const TypeCours c = *TableCours;
    const TypeDomaineHebdomadaire semaines = SemainesCalculees & DescriptionCalculee->SemainesPlacees;
    for (int w = 1; w <= 52; ++w) {
      if (!semaines.Contient(w)) continue;
      if (c.Genre != kGenreCoursEntier && EtatPlace(c.Etat)) {
        // The sum is done in 64 bits so that a large place cannot wrap around, then cut at the
        // last slot of the grid.
        const int64_t fin = std::min<int64_t>(static_cast<int64_t>(c.Place) + c.Duree - 1, dernier);
        for (int64_t s = c.Place; s <= fin; ++s) {
          uint32_t& mot = o.Mots[w][s];
          const uint32_t valeur = mot & kMasqueValeurMot;
          const auto retire = static_cast<uint32_t>(std::max(parSemaine[w - 1], 0));
          // Takes the course's units out of the count and keeps the flag bits. A value of 5 less 2
          // leaves 3, and the floor at 0 prevents an unsigned wrap.
          mot = (mot & ~kMasqueValeurMot) | (valeur > retire ? valeur - retire : 0);
        }
      }
      for (int32_t s = 0; s <= dernier; ++s) {
        const uint32_t mot = o.Mots[w][s];
        // The slot is blocked when the course's units no longer fit beside the others. With 6
        // units and 2 needed, 5 used elsewhere blocks it (6 < 7) and 4 does not. Note the indexes:
        // `Mots` counts weeks from 1, `parSemaine` from 0.
        if (unites < parSemaine[w - 1] + static_cast<int32_t>(mot & kMasqueValeurMot)) InclureCreneau(s, n->Occupation);
        if ((mot & kBitIndispo) != 0) InclureCreneau(s, n->Indisponibilites);
        if ((mot & kBitVoeu) != 0) InclureCreneau(s, n->Voeux);
      }
    }
  } else {
    // Without a course there is no need to weigh against the number of units, so only
    // unavailabilities and wishes are taken, from row 0.
    for (int32_t s = 0; s <= dernier; ++s) {
      if ((o.Mots[0][s] & kBitIndispo) != 0) InclureCreneau(s, n->Indisponibilites);
      if ((o.Mots[0][s] & kBitVoeu) != 0) InclureCreneau(s, n->Voeux);
    }
  }
  // The order matters: the occupation made here is released while the pointer still designates it,
  // and the earlier one is put back afterwards.
  LibererOccupationRessource();
  OccupationRessource = tenue;
}

// Any other resource: its intervals and its placed courses into the node's sets.
void EtapeRessource(TNoeudRessource* n) {
  for (uint8_t genre : {kGenreIndisponibilite, kGenreVoeu}) {
    TypeEnsembleCreneaux cible = genre == kGenreIndisponibilite ? n->Indisponibilites : n->Voeux;
    ParcourirIndisponibilitesRessource(
        [&](void*) {
          const TypeIndisponibilite& i = *TableIndisponibilitesRessources;
          if (i.Dernier >= i.Premier)
            InclureCreneaux(static_cast<int32_t>(i.Premier), static_cast<int32_t>(i.Dernier), cible);
          return false;
        },
        nullptr, genre, SemainesCalculees, false);
  }
  auto cours = [&]() {
    const TypeCours& c = *TableCours;
    if (c.Genre == kGenreCoursEntier || !EtatPlace(c.Etat)) return false;
    // Three sets must meet: the weeks examined, those of the placement and those of the link. A
    // course placed in weeks 1 to 10 whose link covers 1 and 2 does not occupy the resource in
    // week 5.
    if (SemainesVides(SemainesCalculees & c.SemainesPlacees & TableRelationsCours->Semaines)) return false;
    // The described courses are left out, otherwise they would block the very slots they stand on.
    if (DecritDomaines(XiNumeroCourant(TableCours), DescriptionCalculee)) return false;
    AjouterDureeMatiere(c, TableRelationsCours->Genre);
    const auto premier = static_cast<int32_t>(std::min<uint32_t>(c.Place, 0x7FFFFFFF));
    const int32_t dernier = premier + static_cast<int32_t>(c.Duree) - 1;
    InclureCreneaux(premier, dernier, n->Occupation);
    // The slots of these three sets are also in `Occupation`, so each of them refines it; a course
    // can enter both a locked set and the limited-access one.
    if (c.Etat == kEtatVerrouille) InclureCreneaux(premier, dernier, n->CoursVerrouilles);
    if (c.Etat == kEtatVerrouilleSouple) InclureCreneaux(premier, dernier, n->CoursToujoursPlaces);
    if (CoursEnAccesLimite()) InclureCreneaux(premier, dernier, n->CoursAccesLimite);
    return false;
  };
  ParcourirCoursRessourceCourante(&AppelerLambdaDomaines<decltype(cours)>, &cours, false, SemainesCalculees, false);
}

void CalculerNoeudContraintes(TNoeudRessource* n) {
  SemainesCalculees = n->SemainesPresence & DescriptionCalculee->SemainesFiltre;
  AllouerCreneauxNoeud(n);
  if (!XiAllerA(TableRessources, n->Ressource)) return;
  auto etape = [n]() {
    // Set before the room step, which may put it back to 0 for a room already handled.
    n->Calcule = 1;
    if (TableRessources->Genre == kGenreSalle && TableRessources->Salle.NombreSalles > 1) {
      // The room step replaces the global weeks with its own; without this copy, the next linked
      // resource would be read over the wrong weeks.
      const TypeDomaineHebdomadaire semaines = SemainesCalculees;
      EtapeSalleMultiple(n);
      SemainesCalculees = semaines;
    } else if (n->Genre != kGenreNoeudGroupe) {
      EtapeRessource(n);
    }
    return false;
  };
  ParcourirRessourceEtLiees(true, false, &AppelerLambdaDomaines<decltype(etape)>, &etape);
}

}  // namespace

void CalculerContraintesNoeuds(TDescriptionCours* d) {
  DescriptionCalculee = d;
  if (TableRessources == nullptr) return;
  SauverPositionRessources();
  ViderEnsembleCreneaux(d->IndisponibilitesRessources);
  ViderEnsembleCreneaux(d->OccupationRessources);
  // The set of rooms already counted belongs to one calculation; left over, it would make rooms be
  // skipped in the next.
  EnsembleVider(SallesCalculees);
  ParcourirRessourcesDescription(d->PremierNoeud, [](TNoeudRessource*& n) {
    if (n->Ressource != 0 && n->Genre != kGenreNoeudMatiere) CalculerNoeudContraintes(n);
    return false;
  });
  const int32_t mots = MotsEnsembleCreneaux();
  for (TNoeudRessource* n = d->PremierNoeud; n != nullptr; n = n->Suivant) {
    // Nodes without a resource, subject nodes and nodes whose sets were not allocated have nothing
    // to add to the description.
    if (n->Ressource == 0 || n->Genre == kGenreNoeudMatiere || n->Indisponibilites == nullptr) continue;
    for (int32_t m = 0; m < mots; ++m) {
      d->IndisponibilitesRessources[m] |= n->Indisponibilites[m];
      d->OccupationRessources[m] |= n->Occupation[m];
    }
  }
  RestaurerPositionRessources();
}

void ChargerContraintesDescription(TDescriptionCours* d) {
  if (d == nullptr || d->PremierNoeud == nullptr || TableCours == nullptr) return;
  const bool creation = d->Cours.Nombre == 0 && ContexteEditionDescription == 1;
  // Constraints are calculated for exactly one course, or for a course being created. In any other
  // case the description's sets are left as they were.
  if (d->Cours.Nombre != 1 && !creation) return;
  const TNoeudRessource* second = NiemeNoeud(2, d->PremierNoeud);
  // The subject is looked for in the second node. A course being created has none, so no duration
  // is counted for it.
  MatiereDescriptionCalculee =
      creation || second == nullptr || second->Genre != kGenreNoeudMatiere ? 0 : second->Ressource;
  std::fill(std::begin(d->DureeMatiereParJour), std::end(d->DureeMatiereParJour), 0);
  std::fill(std::begin(DureeMatiereJour), std::end(DureeMatiereJour), 0);
  SauverPointeurCours();
  // Valid only during this call: EtapeSalleMultiple reads it to choose between its two ways of
  // judging a room, and it goes back to 0 at the end.
  coursContraintes = d->Cours.Nombre == 1 ? d->Cours.Valeurs[0] : 0;
  if (coursContraintes != 0 && XiAllerA(TableCours, coursContraintes)) {
    ChargerCreneauxCoursCourant(kGenreIndisponibilite, d->IndisponibilitesCours);
    ChargerCreneauxCoursCourant(kGenreVoeu, d->VoeuxCours);
  }
  SauverPointeurRelations();
  CalculerContraintesNoeuds(d);
  RestaurerPointeurRelations();
  // The totals are gathered in the global by the walk callbacks and reach the description only
  // here.
  if (coursContraintes != 0) std::copy(std::begin(DureeMatiereJour), std::end(DureeMatiereJour), d->DureeMatiereParJour);
  coursContraintes = 0;
  RestaurerPointeurCours();
}

// ---- Slot words of a resource -----------------------------------------------------------------------------

void CalculerIndisponibilitesRessourceCourante(TypeMotsCreneaux mots) {
  if (mots == nullptr || TableRessources == nullptr || XiNumeroCourant(TableRessources) == 0) return;
  const int32_t dernier = DernierCreneau();
  if (TableRessources->Genre == kGenreSalle && TableRessources->Salle.NombreSalles > 1) {
    TypeOccupationRessource* tenue = OccupationRessource;
    OccupationRessource = nullptr;
    CalculerOccupationRessource(true, SemainesCalculees);
    // For a room of several units, the words come from row 0 of the calculated occupation, without
    // going through the intervals and courses below.
    CopierMotsCreneaux(OccupationRessource->Mots[0], mots);
    LibererOccupationRessource();
    OccupationRessource = tenue;
    return;
  }
  // For each slot, the weeks of unavailability in `u` and of wishes in `w`. Keeping weeks instead
  // of a flag is what allows telling some weeks from all of them.
  std::vector<TypeDomaineHebdomadaire> u(static_cast<size_t>(dernier + 1)), w(static_cast<size_t>(dernier + 1));
  for (uint8_t genre : {kGenreIndisponibilite, kGenreVoeu}) {
    auto& cible = genre == kGenreIndisponibilite ? u : w;
    ParcourirIndisponibilitesRessource(
        [&](void*) {
          const TypeIndisponibilite& i = *TableIndisponibilitesRessources;
          const TypeDomaineHebdomadaire semaines = SemainesCalculees & i.Semaines;
          // The 64-bit counter and the cut at the last slot keep an interval that runs past the
          // grid inside the vectors.
          for (int64_t s = i.Premier; s <= std::min<int64_t>(i.Dernier, dernier); ++s) cible[static_cast<size_t>(s)] |= semaines;
          return false;
        },
        nullptr, genre, SemainesCalculees, false);
  }
  for (int32_t s = 0; s <= dernier; ++s) {
    int32_t valeur;
    bool i, it, v, vt;
    // The flags already in the word are read first and combined with the new ones, so linked
    // resources walked one after another add up.
    DecoderMotCreneau(mots[s], valeur, i, it, v, vt);
    // Unavailability prevails over a wish in the same week. Over weeks 1 to 4, with 1 and 2
    // unavailable and 2 to 4 wished, the wish keeps 3 and 4, and both are marked as partial.
    const TypeDomaineHebdomadaire voeu = w[static_cast<size_t>(s)] - u[static_cast<size_t>(s)];
    CoderMotCreneau(i || !SemainesVides(u[static_cast<size_t>(s)]), it || u[static_cast<size_t>(s)] == SemainesCalculees,
                    v || !SemainesVides(voeu), vt || voeu == SemainesCalculees, 0, mots[s]);
  }
  auto cours = [&]() {
    const TypeCours& c = *TableCours;
    if (c.Genre == kGenreCoursEntier || !EtatPlace(c.Etat)) return false;
    if (SemainesVides(SemainesCalculees & c.SemainesPlacees & TableRelationsCours->Semaines)) return false;
    const uint32_t numero = XiNumeroCourant(TableCours);
    // A described course adds no duration here but, unlike in EtapeRessource, its number is still
    // written into the slots.
    if (DescriptionCalculee == nullptr || !DecritDomaines(numero, DescriptionCalculee)) AjouterDureeMatiere(c, TableRelationsCours->Genre);
    const int64_t fin = std::min<int64_t>(static_cast<int64_t>(c.Place) + c.Duree - 1, dernier);
    for (int64_t s = c.Place; s <= fin; ++s) mots[s] = FusionnerValeurMot(mots[s], numero);
    return false;
  };
  ParcourirCoursRessourceCourante(&AppelerLambdaDomaines<decltype(cours)>, &cours, false, SemainesCalculees, false);
}

void CalculerIndisponibilitesRessource(TDescriptionCours* d, const TypeDomaineHebdomadaire& semaines,
                                       TypeMotsCreneaux mots, bool avecLiees) {
  DescriptionCalculee = d;
  // Cleared before the checks, so the words are blank when there is no current resource. The
  // resources walked below then add to them.
  ViderMotsCreneaux(mots);
  // A null description is accepted: the weeks are then used as given, without its filter.
  SemainesCalculees = d != nullptr ? semaines & d->SemainesFiltre : semaines;
  if (TableRessources == nullptr || XiNumeroCourant(TableRessources) == 0) return;
  auto etape = [mots]() {
    CalculerIndisponibilitesRessourceCourante(mots);
    return false;
  };
  ParcourirRessourceEtLiees(avecLiees, false, &AppelerLambdaDomaines<decltype(etape)>, &etape);
}
