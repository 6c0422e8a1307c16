// The layout of the courses sharing a printed cell: groups of overlapping placements and their end
// flags, lanes on the half-slot grid (touching blocks share a lane, overlaps take the next, a block
// spreads over the free lanes beside it, a group beyond the grid is crowded), the blocks' time
// flags and rectangles, placements clipped to the printed slots; and the dialogs' small routines.
#include "reports/legacy/CouloirsImpression.h"

#include <QComboBox>
#include <gtest/gtest.h>

#include "data/base/LibellesHeures.h"
#include "reports/legacy/LibellesCreneauxImpression.h"
#include "reports/legacy/OccurrencesImpression.h"
#include "reports/legacy/UtilitairesImpression.h"

namespace velcor::rapports::ancien {
namespace {

// Blocks of one group on day 0 of 20 slots, given as (start slot, duration).
std::vector<TBlocGrille> Blocs(std::initializer_list<std::pair<int, int>> cours) {
  std::vector<TBlocGrille> blocs;
  int debut = 1000, fin = 0;
  for (auto [s, d] : cours) {
    debut = std::min(debut, s);
    fin = std::max(fin, s + d);
  }
  uint32_t numero = 0;
  for (auto [s, d] : cours) {
    TBlocGrille b;
    b.Cours = ++numero;
    b.Debut = s;
    b.Duree = d;
    b.NombreCouloirs = static_cast<int32_t>(cours.size());
    b.Marge = fin - debut - d;
    b.CreneauxApres = fin - (s + d);
    blocs.push_back(b);
  }
  return blocs;
}

TEST(CouloirsAncienChemin, CouloirsEtLargeurs) {
  struct Cas {
    const char* nom;
    std::vector<TBlocGrille> blocs;
    std::vector<int> couloirs, largeurs;
    int nombre;
  };
  const Cas cas[] = {
      // Slots 8 and 12: the first marks cells 16 to 24, the second tests 25 to 31: one lane.
      {"touching", Blocs({{8, 4}, {12, 4}}), {1, 1}, {1, 1}, 1},
      {"three overlapping", Blocs({{8, 4}, {9, 4}, {10, 4}}), {1, 2, 3}, {1, 1, 1}, 3},
      {"alone", Blocs({{8, 4}}), {1}, {1}, 1},
      // The third block finds the second lane free beside it and spreads over it.
      {"spread", Blocs({{8, 2}, {8, 2}, {11, 2}}), {1, 2, 1}, {1, 1, 2}, 2},
  };
  for (Cas c : cas) {
    EXPECT_TRUE(AttribuerCouloirs(c.blocs, 20)) << c.nom;
    for (std::size_t i = 0; i < c.blocs.size(); ++i) {
      EXPECT_EQ(c.blocs[i].Couloir, c.couloirs[i]) << c.nom << " " << i;
      EXPECT_EQ(c.blocs[i].Largeur, c.largeurs[i]) << c.nom << " " << i;
      EXPECT_EQ(c.blocs[i].NombreCouloirs, c.nombre) << c.nom << " " << i;
      EXPECT_FALSE(c.blocs[i].Encombre);
    }
  }
  // More overlapping courses than lanes: crowded, never laid out past the grid.
  std::vector<TBlocGrille> foule;
  for (int i = 0; i < kCouloirsMax + 1; ++i) foule.push_back(Blocs({{8, 4}})[0]);
  for (TBlocGrille& b : foule) b.NombreCouloirs = kCouloirsMax + 1;
  EXPECT_FALSE(AttribuerCouloirs(foule, 20));
  for (const TBlocGrille& b : foule) {
    EXPECT_TRUE(b.Encombre);
    EXPECT_EQ(b.Couloir, 1);
  }
}

TEST(CouloirsAncienChemin, GroupesEtLibellesHoraires) {
  CreerTableGroupes();
  for (TPlacementJour p : {TPlacementJour{0, 2, 7}, TPlacementJour{1, 2, 5}, TPlacementJour{1, 1, 7}, TPlacementJour{5, 1, 9}})
    AjouterAuGroupe(p, 100);
  ASSERT_EQ(TableGroupes.size(), 2u);
  EXPECT_EQ(TableGroupes[0].Cours, (std::vector<uint32_t>{5, 7}));
  EXPECT_EQ(TableGroupes[0].Debut, 0);
  EXPECT_EQ(TableGroupes[0].Etendue, 3);
  EXPECT_EQ(TableGroupes[1].Numero, 2);
  // A placement past the week's end starts no group.
  AjouterAuGroupe({99, 2, 11}, 100);
  EXPECT_EQ(TableGroupes.size(), 2u);
  // A group followed by another, or ending the day, shows its end only when the day has pauses.
  AjouterAuGroupe({3, 1, 4}, 100);
  AjouterAuGroupe({19, 1, 6}, 100);
  MarquerFinsGroupes(20, false);
  EXPECT_FALSE(TableGroupes[0].Fin);  // followed at 3
  EXPECT_TRUE(TableGroupes[1].Fin);   // ends at 6
  EXPECT_FALSE(TableGroupes[3].Fin);  // ends the day at 20
  LibererTableGroupes();

  std::vector<TBlocGrille> blocs = Blocs({{8, 2}, {8, 4}, {10, 2}});
  MarquerLibellesHoraires(blocs, true);
  // The two starting at 8 come in slack order: the longer first, the shorter shows its start.
  EXPECT_TRUE(blocs[0].AfficherDebut);
  EXPECT_FALSE(blocs[1].AfficherDebut);
  EXPECT_TRUE(blocs[0].AfficherFin);    // the third starts where it ends
  EXPECT_TRUE(blocs[2].AfficherFin);    // ends with the second
}

TEST(CouloirsAncienChemin, RectanglesEtCreneauxImprimes) {
  GrilleHaut = 100;
  HauteurLigne = 50;
  GrilleGauche = 200;
  LargeurColonne = 300;
  PremierJourImprime = 1;
  PremierCreneau = 0;
  TBlocGrille b;
  b.Debut = 20 + 8;
  b.Duree = 4;
  b.Couloir = 2;
  b.NombreCouloirs = 3;
  int32_t x1, x2, y1, y2;
  OrientationGrille = 0;
  RectangleBlocGrille(b, 20, x1, x2, y1, y2);
  EXPECT_EQ(std::vector<int32_t>({x1, y1, x2, y2}), std::vector<int32_t>({600, 500, 700, 700}));
  OrientationGrille = 1;
  RectangleBlocGrille(b, 20, x1, x2, y1, y2);
  // Days down: the slots run across, the lane splits the day's row.
  EXPECT_EQ(std::vector<int32_t>({x1, y1, x2, y2}), std::vector<int32_t>({2600, 166, 3800, 184}));
  OrientationGrille = 0;
  // A hidden day before the block's takes no column.
  JoursCompactes = true;
  JoursAffiches[0] = 0;
  RectangleBlocGrille(b, 20, x1, x2, y1, y2);
  EXPECT_EQ(x1, 300);
  JoursCompactes = false;
  JoursAffiches[0] = 1;

  // A whole day printed from slot 2 to 8: start at slot 2, six slots.
  PremierCreneau = 2;
  DernierCreneau = 8;
  TPlacementJour p;
  ASSERT_TRUE(PlacementDansCreneaux(20, 20, 3, 20, p));
  EXPECT_EQ(p.Debut, 22);
  EXPECT_EQ(p.Longueur, 6);
  EXPECT_FALSE(PlacementDansCreneaux(20, 2, 3, 20, p));
  EXPECT_FALSE(PlacementDansCreneaux(28, 3, 3, 20, p));
  PremierCreneau = DernierCreneau = 0;

  TypeDomaineHebdomadaire semaines{};
  EXPECT_EQ(NombreSemainesDomaine(semaines), 0);
  for (int w = 1; w <= 52; ++w) semaines.Inclure(w);
  EXPECT_EQ(NombreSemainesDomaine(semaines), 52);
}

TypeDomaineHebdomadaire Semaines(int premiere, int derniere) {
  TypeDomaineHebdomadaire d{};
  for (int s = premiere; s <= derniere; ++s) d.Inclure(s);
  return d;
}

TEST(OccurrencesAncienChemin, SeparerFusionnerNumeroter) {
  TGroupeRessources a, b, salle;
  a.Enseignants = {11};
  b.Enseignants = {12};
  salle.Salles = {30};
  TOccurrence modele;
  modele.Cours = 4;
  modele.Matiere = 2;
  // A teacher on weeks 1-10 and another on weeks 5-10: weeks 1-4 with the first, 5-10 with both.
  CreerTableOccurrences();
  SeparerOccurrences(Semaines(1, 10), a, modele);
  SeparerOccurrences(Semaines(5, 10), b, modele);
  std::vector<std::size_t> ordre = OrdreOccurrences();
  ASSERT_EQ(ordre.size(), 2u);
  const TOccurrence& premiere = TableOccurrences[ordre[0]];
  const TOccurrence& seconde = TableOccurrences[ordre[1]];
  EXPECT_EQ(premiere.Semaines, Semaines(1, 4));
  EXPECT_EQ(premiere.Ressources.Enseignants, (std::set<uint32_t>{11}));
  EXPECT_EQ(seconde.Semaines, Semaines(5, 10));
  EXPECT_EQ(seconde.Ressources.Enseignants, (std::set<uint32_t>{11, 12}));
  EXPECT_EQ(seconde.PremiereSemaine, 5);
  // A room on weeks 3-12: its weeks outside the occurrences make one more.
  SeparerOccurrences(Semaines(3, 12), salle, modele);
  EXPECT_EQ(TableOccurrences.size(), 4u);
  // Merged: one occurrence with every resource.
  FusionnerOccurrences();
  ASSERT_EQ(TableOccurrences.size(), 1u);
  EXPECT_EQ(TableOccurrences[0].Ressources.Enseignants, (std::set<uint32_t>{11, 12}));
  EXPECT_EQ(TableOccurrences[0].Ressources.Salles, (std::set<uint32_t>{30}));

  // Numbered with the next overflow number, or crowded above MaxCoursSuperposes, the counter kept.
  struct Cas {
    int32_t cours;
    bool encombre;
    int32_t compteur;
  };
  for (const Cas& c : {Cas{3, false, 1}, Cas{50, false, 1}, Cas{51, true, 0}}) {
    CreerTableOccurrences();
    SeparerOccurrences(Semaines(1, 10), a, modele);
    SeparerOccurrences(Semaines(5, 10), b, modele);
    CompteurRenvois = 0;
    MaxCoursSuperposes = 50;
    NumeroterRenvois(0, c.cours);
    EXPECT_EQ(CompteurRenvois, c.compteur) << c.cours;
    for (const TOccurrence& o : TableOccurrences) {
      EXPECT_EQ(o.Encombre, c.encombre) << c.cours;
      EXPECT_EQ(o.Renvoi, c.compteur) << c.cours;
    }
  }
  LibererTableOccurrences();
  EXPECT_EQ(TexteRenvoi(1), "(1)  : ");
  EXPECT_EQ(TexteRenvoi(9), "(9)  : ");
  EXPECT_EQ(TexteRenvoi(10), "(10) : ");
}

TEST(CouloirsAncienChemin, RoutinesDesDialogues) {
  struct Cas {
    const char* texte;
    int32_t dixiemes;
  };
  for (const Cas& c : {Cas{"1,5", 15}, Cas{"1.5", 15}, Cas{"2", 20}, Cas{"x", 0}, Cas{"3,x", 30}, Cas{"0,7", 7}, Cas{"12,5.1", 120}})
    EXPECT_EQ(DixiemesDeTexte(c.texte), c.dixiemes) << c.texte;
  EXPECT_EQ(TexteDixiemes(15), "1.5");
  EXPECT_EQ(TexteDixiemes(120), "12.0");
  std::string t;
  ZeroEnTete(" 8h00", t);
  EXPECT_EQ(t, "08h00");
  ZeroEnTete("10h00", t);
  EXPECT_EQ(t, "10h00");
  // A day has pauses when a printed boundary's start and end times differ.
  ASSERT_NE(LibellesHeures[0], nullptr);
  PremierCreneau = 0;
  DernierCreneau = 4;
  for (int32_t d = 0; d <= 4; ++d)
    for (int32_t cote : {0, 1}) {
      ModifierLibelleHeure(cote, d, std::to_string(8 + d) + "h00", true);
      ModifierVisibleImpressionLibelleHeure(cote, d, 1, true);
    }
  EXPECT_FALSE(JourneeAvecPauses());
  ModifierLibelleHeure(0, 2, "10h15", true);
  EXPECT_TRUE(JourneeAvecPauses());
  ModifierVisibleImpressionLibelleHeure(1, 2, 0, true);
  EXPECT_FALSE(JourneeAvecPauses());
  PremierCreneau = DernierCreneau = 0;
  QComboBox liste;
  liste.addItems({"08h00", "08h30", "09h00"});
  SelectionnerElementListe(&liste, "08h30", 2);
  EXPECT_EQ(liste.currentIndex(), 1);
  SelectionnerElementListe(&liste, "07h00", 2);
  EXPECT_EQ(liste.currentIndex(), 2);
}

}  // namespace
}  // namespace velcor::rapports::ancien
