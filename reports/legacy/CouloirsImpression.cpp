/*
 * Gathers a day's overlapping placements into groups, splits each group into side-by-side lanes
 * and computes the rectangles of the resulting blocks. Placements are clipped by
 * `PlacementDansCreneaux`, joined by `AjouterAuGroupe` and given their end marks by
 * `MarquerFinsGroupes`; a group is then expanded into grid or planning blocks, and the rectangle
 * functions place these on the page. Groups and blocks live in shared tables, and filling a block
 * table empties it first, so one group's blocks must be used before the next group is expanded.
 * Starts are slots counted over the week, and ends are exclusive.
 */
#include "reports/legacy/CouloirsImpression.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <numeric>

#include "courses/Cours.h"
#include "courses/RelationsCours.h"
#include "foundation/Xi.h"
#include "reports/legacy/OccurrencesImpression.h"
#include "reports/legacy/UtilitairesImpression.h"

namespace velcor::rapports::ancien {

namespace {

// The blocks' positions in the order of a key.
template <class Cle>
std::vector<std::size_t> Ordre(const std::vector<TBlocGrille>& blocs, Cle cle) {
  // Positions are sorted rather than the blocks, so the table keeps its fill order; equal keys
  // keep that order too.
  std::vector<std::size_t> ordre(blocs.size());
  std::iota(ordre.begin(), ordre.end(), 0);
  std::stable_sort(ordre.begin(), ordre.end(), [&](std::size_t a, std::size_t b) { return cle(blocs[a]) < cle(blocs[b]); });
  return ordre;
}

// `Marge` is the group's extent less the block's duration, so of two blocks with the same first
// week and start the longer comes first and takes the lane further left.
auto Cle1(const TBlocGrille& b) { return std::tuple(b.PremiereSemaine, b.Debut, b.Marge); }
auto Cle2(const TBlocGrille& b) { return std::tuple(b.CreneauxApres, b.Couloir, b.Marge); }

using Couloir = std::bitset<kCellulesCouloir>;

bool Libre(const Couloir& c, int32_t de, int32_t a) {
  // Cells outside the lane are not looked at and so count as free; an empty range is free as well.
  for (int32_t i = std::max(0, de); i <= std::min(a, kCellulesCouloir - 1); ++i)
    if (c.test(static_cast<std::size_t>(i))) return false;
  return true;
}

}  // namespace

void CreerTableGroupes() { TableGroupes.clear(); }
void LibererTableGroupes() { TableGroupes.clear(); }

void AjouterAuGroupe(const TPlacementJour& q, int32_t placesParSemaine) {
  const int32_t fin = q.Debut + q.Longueur;
  for (TGroupePlacements& g : TableGroupes) {
    // Spans that merely touch do not join: 2-4 and 4-6 make two groups. The placement goes to the
    // first group it overlaps and groups are never merged with one another, so placements should
    // come by ascending start.
    if (!(g.Debut < fin && q.Debut < g.FinGroupe())) continue;
    const auto it = std::lower_bound(g.Cours.begin(), g.Cours.end(), q.Cours);
    if (it == g.Cours.end() || *it != q.Cours) g.Cours.insert(it, q.Cours);
    // The end is worked out before `Debut` changes, because the group's extent is measured from
    // its start.
    const int32_t finGroupe = std::max(g.FinGroupe(), fin);
    g.Debut = std::min(g.Debut, q.Debut);
    g.Etendue = finGroupe - g.Debut;
    return;
  }
  // A placement running past the end of the week opens no group of its own.
  if (fin > placesParSemaine) return;
  TGroupePlacements g;
  g.Numero = static_cast<int32_t>(TableGroupes.size()) + 1;
  g.Debut = q.Debut;
  g.Etendue = q.Longueur;
  g.Cours = {q.Cours};
  TableGroupes.push_back(std::move(g));
}

void MarquerFinsGroupes(int32_t creneauxParJour, bool avecPauses) {
  for (TGroupePlacements& g : TableGroupes) {
    const bool suivi = std::any_of(TableGroupes.begin(), TableGroupes.end(),
                                   [&](const TGroupePlacements& autre) { return &autre != &g && autre.Debut == g.FinGroupe(); });
    // The conditional covers the whole test: a group that ends with the day, or where another
    // begins, shows its end only with breaks, and any other group always does. At 10 slots a day,
    // an end at 20 is a day's end.
    g.Fin = (creneauxParJour > 0 && g.FinGroupe() % creneauxParJour == 0) || suivi ? avecPauses : true;
  }
}

bool AttribuerCouloirs(std::vector<TBlocGrille>& blocs, int32_t creneauxParJour) {
  if (blocs.empty()) return true;
  const std::vector<std::size_t> ordre = Ordre(blocs, Cle1);
  // `NombreCouloirs` still holds the number of courses in the group here, so a lone course keeps
  // the lane and width it was filled with.
  if (blocs[ordre[0]].NombreCouloirs < 2) return true;
  std::vector<Couloir> grille(kCouloirsMax);
  int32_t plusGrand = 1;
  for (std::size_t k : ordre) {
    TBlocGrille& b = blocs[k];
    const int32_t s = creneauxParJour > 0 ? b.Debut % creneauxParJour : b.Debut;
    const int32_t d = b.Duree;
    int32_t couloir = 0;
    // The lowest free lane is taken. Spans 0-4, 0-2 and 2-4 in that order get lanes 1, 2 and 2.
    // Weeks play no part in the test, so courses at the same hour in different weeks still sit
    // side by side.
    for (int32_t l = 1; l <= kCouloirsMax && couloir == 0; ++l)
      if (Libre(grille[static_cast<std::size_t>(l - 1)], 2 * s + 1, 2 * s + 2 * d - 1)) couloir = l;
    if (couloir == 0) {
      // No lane left: the group is referred to in the overflow list, laid out in one lane.
      for (TBlocGrille& autre : blocs) {
        autre.Encombre = true;
        autre.Couloir = autre.NombreCouloirs = autre.Largeur = 1;
      }
      return false;
    }
    b.Couloir = couloir;
    // Two cells per slot, both edges included, while the test reads just the inside. A block at
    // slot 2 lasting 2 fills cells 4 to 8, and one starting at slot 4 tests from cell 9, so they
    // can share a lane.
    for (int32_t i = 2 * s; i <= std::min(2 * s + 2 * d, kCellulesCouloir - 1); ++i)
      grille[static_cast<std::size_t>(couloir - 1)].set(static_cast<std::size_t>(i));
    plusGrand = std::max(plusGrand, couloir);
  }
  for (TBlocGrille& b : blocs) b.NombreCouloirs = plusGrand;
  // Widens blocks to the right, up to the first lane occupied during their slots. With 4 lanes, a
  // block in lane 1 gets width 2 if lane 3 is the first occupied, and 4 if none is. The grid needs
  // no update: of two blocks that overlap in time, the left one stops before the other's lane.
  for (std::size_t k : ordre) {
    TBlocGrille& b = blocs[k];
    if (b.Couloir >= plusGrand) continue;
    const int32_t s = creneauxParJour > 0 ? b.Debut % creneauxParJour : b.Debut;
    int32_t occupe = 0;
    for (int32_t j = b.Couloir + 1; j <= plusGrand && occupe == 0; ++j)
      if (!Libre(grille[static_cast<std::size_t>(j - 1)], 2 * s + 1, 2 * s + 2 * b.Duree - 1)) occupe = j;
    if (occupe == 0)
      b.Largeur = plusGrand - b.Couloir + 1;
    else if (occupe > b.Couloir + 1)
      b.Largeur = occupe - b.Couloir;
  }
  return true;
}

// Must follow the lane assignment, since the second order uses the lanes. Among neighbours in the
// order that share a start, or an end, the first keeps its label and the others take the value of
// `avecPauses`.
void MarquerLibellesHoraires(std::vector<TBlocGrille>& blocs, bool avecPauses) {
  const std::vector<std::size_t> ordre1 = Ordre(blocs, Cle1);
  for (std::size_t i = 1; i < ordre1.size(); ++i)
    if (blocs[ordre1[i]].Debut == blocs[ordre1[i - 1]].Debut) blocs[ordre1[i]].AfficherDebut = avecPauses;
  const std::vector<std::size_t> ordre2 = Ordre(blocs, Cle2);
  const auto fin = [](const TBlocGrille& b) { return b.Debut + b.Duree; };
  for (std::size_t i = 1; i < ordre2.size(); ++i)
    if (fin(blocs[ordre2[i]]) == fin(blocs[ordre2[i - 1]])) blocs[ordre2[i]].AfficherFin = avecPauses;
  for (std::size_t k : ordre1) {
    TBlocGrille& r = blocs[k];
    // An end that is also another block's start would print the same time twice, so it too depends
    // on `avecPauses`.
    if (std::any_of(blocs.begin(), blocs.end(), [&](const TBlocGrille& autre) { return &autre != &r && autre.Debut == fin(r); }))
      r.AfficherFin = avecPauses;
  }
}

void CreerTableBlocsGrille() { TableBlocsGrille.clear(); }
void LibererTableBlocsGrille() { TableBlocsGrille.clear(); }
void CreerTableBlocsPlanning() { TableBlocsPlanning.clear(); }
void LibererTableBlocsPlanning() { TableBlocsPlanning.clear(); }

namespace {

// The printed resource's weeks in the course: the union of its links.
TypeDomaineHebdomadaire SemainesImprimeeDansCours(uint32_t cours) {
  TypeDomaineHebdomadaire semaines{};
  for (const TLienCours& l : LiensDuCours(cours))
    if (l.Ressource == static_cast<uint32_t>(RessourceImprimee)) semaines |= l.Semaines;
  return semaines;
}

// Each course of the group in set order, its placement clipped to the group at both ends: the
// course record, start, end and position from 1; the course table's position kept.
template <class F>
void PourChaqueCoursDuGroupe(const TGroupePlacements& g, F corps) {
  if (TableCours == nullptr) return;
  SauverPointeurCours();
  int32_t i = 0;
  for (uint32_t cours : g.Cours) {
    if (!XiAllerA(TableCours, cours)) continue;
    // Copied, so the body keeps a stable record even if it moves the course table.
    const TypeCours c = *TableCours;
    // The group was built from clipped placements, so the course is cut to match: placed at 22 for
    // 4 slots in a group from 23 to 26, it gives 23 to 26.
    const int32_t debut = std::max(static_cast<int32_t>(c.Place), g.Debut);
    const int32_t fin = std::min(static_cast<int32_t>(c.Place + c.Duree), g.FinGroupe());
    corps(cours, c, debut, fin, ++i);
  }
  RestaurerPointeurCours();
}

}  // namespace

bool RemplirBlocsGrille(const TGroupePlacements& g, int32_t creneauxParJour, bool avecPauses) {
  CreerTableBlocsGrille();
  const int32_t parJour = std::max(1, creneauxParJour);
  PourChaqueCoursDuGroupe(g, [&](uint32_t cours, const TypeCours& c, int32_t debut, int32_t fin, int32_t i) {
    TBlocGrille b;
    b.Matiere = c.Matiere;
    b.Cours = cours;
    b.Debut = debut;
    b.Duree = fin - debut;
    b.Marge = g.Etendue - b.Duree;
    b.CreneauxApres = g.FinGroupe() - fin;
    b.Semaines = SemainesImprimeeDansCours(cours);
    b.PremiereSemaine = TMethodesDomaine::PremiereSemaine(b.Semaines);
    b.NombreCouloirs = static_cast<int32_t>(g.Cours.size());
    b.Couloir = i;
    b.Largeur = 1;
    // At the group's end the mark set by `MarquerFinsGroupes` decides, so that must have run
    // before; elsewhere the end is shown unless it closes the day.
    b.AfficherFin = fin == g.FinGroupe() ? g.Fin : fin % parJour != 0;
    b.AfficherDebut = debut % parJour != 0;
    TableBlocsGrille.push_back(b);
  });
  const bool place = AttribuerCouloirs(TableBlocsGrille, creneauxParJour);
  MarquerLibellesHoraires(TableBlocsGrille, avecPauses);
  return place;
}

void RemplirBlocsPlanning(const TGroupePlacements& g, int32_t creneauxParJour) {
  CreerTableBlocsPlanning();
  const int32_t parJour = std::max(1, creneauxParJour);
  // No lane search here: each course takes its own part of the row, by its position in the group.
  // The weeks are the course's placed weeks, not those of the printed resource's links as in the
  // grid.
  PourChaqueCoursDuGroupe(g, [&](uint32_t cours, const TypeCours& c, int32_t debut, int32_t fin, int32_t i) {
    TBlocPlanning b;
    b.Matiere = c.Matiere;
    b.Typologie = MasquerTypologie ? 0 : static_cast<int32_t>(c.Typologie);
    b.Memo = c.Memo != 0 && !MasquerMemo ? 1 : 0;
    b.Cours = cours;
    b.Debut = debut;
    b.Duree = fin - debut;
    b.EtendueGroupe = g.Etendue;
    b.DebutGroupe = g.Debut;
    b.Semaines = c.SemainesPlacees;
    b.PremiereSemaine = TMethodesDomaine::PremiereSemaine(b.Semaines);
    b.NombreGroupe = static_cast<int32_t>(g.Cours.size());
    b.Position = i;
    b.AvantFinJournee = fin % parJour != 0;
    TableBlocsPlanning.push_back(b);
  });
}

int32_t JoursMasquesAvant(int32_t jour) {
  // `jour` starts at 0 and `PremierJourImprime` at 1, so this test also covers the first printed
  // day, which has no printed day before it.
  if (!JoursCompactes || jour < PremierJourImprime) return 0;
  int32_t masques = 0;
  for (int32_t i = PremierJourImprime - 1; i <= jour - 1 && i < 7; ++i)
    if (i >= 0 && JoursAffiches[i] == 0) ++masques;
  return masques;
}

void RectangleBlocGrille(const TBlocGrille& bloc, int32_t creneauxParJour, int32_t& x1, int32_t& x2, int32_t& y1, int32_t& y2) {
  const int32_t jour = creneauxParJour > 0 ? bloc.Debut / creneauxParJour : 0;
  // The day's column counted from the first printed one, hidden days closed up. With printing from
  // day 1 and one hidden day before it, day index 3 lands in column 2.
  const int32_t b = jour - PremierJourImprime + 1 - JoursMasquesAvant(jour);
  const int32_t s = creneauxParJour > 0 ? bloc.Debut % creneauxParJour : bloc.Debut;
  const int32_t n = std::max(1, bloc.NombreCouloirs);
  const int32_t l = bloc.Couloir;
  const bool joursEnTravers = OrientationGrille == 0 || OrientationGrille == 2;
  // Along the slots, then across the day's column (or row) split into lanes.
  const int32_t pas = joursEnTravers ? HauteurLigne : LargeurColonne;
  const int32_t origine = joursEnTravers ? GrilleHaut : GrilleGauche;
  const int32_t colonne = joursEnTravers ? LargeurColonne : HauteurLigne;
  const int32_t depart = joursEnTravers ? GrilleGauche : GrilleHaut;
  const int32_t a1 = origine + (s - PremierCreneau) * pas;
  const int32_t a2 = origine + (s + bloc.Duree - PremierCreneau) * pas;
  // With a column of 90 split into 3, lane 2 runs from 30 to 60, and width 2 takes it to 90. The
  // far edge is measured back from the column's end, so the last lane finishes exactly there
  // despite integer division.
  const int32_t c1 = depart + b * colonne + (l - 1) * colonne / n;
  const int32_t c2 = c1 + (((b + 1) * colonne + depart - (n - l) * colonne / n) - c1) * bloc.Largeur;
  if (joursEnTravers) {
    y1 = a1;
    y2 = a2;
    x1 = c1;
    x2 = c2;
  } else {
    x1 = a1;
    x2 = a2;
    y1 = c1;
    y2 = c2;
  }
}

namespace {

// A block along the slots of a row from `haut` to `bas`, the row split into n parts of which the
// block takes the l-th and k more.
void RectangleDansLigne(int32_t debut, int32_t duree, int32_t n, int32_t l, int32_t k, int32_t creneauxParJour,
                        int32_t haut, int32_t bas, int32_t& x1, int32_t& x2, int32_t& y1, int32_t& y2) {
  // The same lane arithmetic as in `RectangleBlocGrille`, but the row's edges are given, so the
  // day has no influence. From 100 to 160 in 3 parts, part 2 runs from 120 to 140.
  const int32_t s = creneauxParJour > 0 ? debut % creneauxParJour : debut;
  n = std::max(1, n);
  x1 = GrilleGauche + (s - PremierCreneau) * LargeurColonne;
  x2 = GrilleGauche + (s + duree - PremierCreneau) * LargeurColonne;
  const int32_t h = bas - haut;
  y1 = haut + (l - 1) * h / n;
  y2 = y1 + ((haut + h - (n - l) * h / n) - y1) * k;
}

}  // namespace

void RectangleBlocLigne(const TBlocGrille& bloc, int32_t creneauxParJour, int32_t haut, int32_t bas, int32_t& x1,
                        int32_t& x2, int32_t& y1, int32_t& y2) {
  RectangleDansLigne(bloc.Debut, bloc.Duree, bloc.NombreCouloirs, bloc.Couloir, bloc.Largeur, creneauxParJour, haut, bas, x1, x2, y1, y2);
}

void RectangleBlocPlanning(const TBlocPlanning& bloc, int32_t creneauxParJour, int32_t& x1, int32_t& x2, int32_t& y1,
                           int32_t& y2) {
  // Borrows the grid's geometry: the group's course count serves as the number of lanes and the
  // position as the lane.
  TBlocGrille g;
  g.Debut = bloc.Debut;
  g.Duree = bloc.Duree;
  g.NombreCouloirs = bloc.NombreGroupe;
  g.Couloir = bloc.Position;
  g.Largeur = bloc.Largeur;
  RectangleBlocGrille(g, creneauxParJour, x1, x2, y1, y2);
}

void RectangleBlocPlanningLigne(const TBlocPlanning& bloc, int32_t creneauxParJour, int32_t haut, int32_t bas,
                                int32_t& x1, int32_t& x2, int32_t& y1, int32_t& y2) {
  RectangleDansLigne(bloc.Debut, bloc.Duree, bloc.NombreGroupe, bloc.Position, bloc.Largeur, creneauxParJour, haut, bas, x1, x2, y1, y2);
}

int32_t NombreSemainesDomaine(const TypeDomaineHebdomadaire& semaines) {
  int32_t n = 0;
  for (int s = 1; s <= 55; ++s)
    if (semaines.Contient(s)) ++n;
  return n;
}

bool PlacementDansCreneaux(int32_t place, int32_t duree, uint32_t cours, int32_t creneauxParJour, TPlacementJour& placement) {
  // Clipping is done within the day, then carried back to the week. With 10 slots a day and slots
  // 6 to 8 printed, place 25 lasting 4 covers 5 to 9 and becomes start 26, length 2. When nothing
  // remains, `placement` is left untouched.
  const int32_t c = creneauxParJour > 0 ? place % creneauxParJour : place;
  const int32_t e = c + duree;
  if (e <= PremierCreneau || c >= DernierCreneau) return false;
  const int32_t debut = std::max(c, PremierCreneau);
  placement.Debut = place - c + debut;
  placement.Longueur = std::min(e, DernierCreneau) - debut;
  placement.Cours = cours;
  return true;
}

}  // namespace velcor::rapports::ancien
