#include "controls/ListeChainee.h"

#include <gtest/gtest.h>
#include <vector>

using namespace velcor::controls;

namespace {

std::vector<int> Contenu(const TListeChainee* l) {
  std::vector<int> v;
  for (const TMaillon* m = l->Premier; m; m = m->Suivant) v.push_back(*static_cast<int*>(m->Element));
  // The backward links must tell the same story.
  std::vector<int> arriere;
  for (const TMaillon* m = l->Dernier; m; m = m->Precedent) arriere.insert(arriere.begin(), *static_cast<int*>(m->Element));
  EXPECT_EQ(v, arriere);
  return v;
}

}  // namespace

TEST(ListeChainee, InsertionByPositionExtractionAndRemoval) {
  int valeurs[] = {10, 20, 30, 40, 50};
  TListeChainee* l = CreerListeChainee();
  TMaillon* m[5];
  for (int i = 0; i < 5; ++i) {
    m[i] = CreerMaillon();
    m[i]->Element = &valeurs[i];
  }
  InsererMaillon(m[0], 1, l);   // empty list: first and last
  InsererMaillon(m[1], 5, l);   // beyond the end of 1 node: appended
  EXPECT_EQ(Contenu(l), (std::vector<int>{10, 20}));
  InsererMaillon(m[2], 5, l);   // position 5 in a list of 2 appends
  InsererMaillon(m[3], 0, l);   // position 1 or less: first
  InsererMaillon(m[4], 3, l);   // before the node at position 3
  EXPECT_EQ(Contenu(l), (std::vector<int>{40, 10, 50, 20, 30}));
  EXPECT_EQ(NombreMaillons(l), 5);
  EXPECT_EQ(PositionMaillon(m[4], l), 3);
  EXPECT_EQ(MaillonEnPosition(-2, l), m[3]);
  EXPECT_EQ(MaillonEnPosition(6, l), nullptr);

  RetirerMaillon(m[3], l);  // the first: its successor becomes first
  EXPECT_EQ(l->Premier, m[0]);
  EXPECT_EQ(m[3]->Suivant, nullptr);
  RetirerMaillon(m[2], l);  // the last: its predecessor becomes last
  EXPECT_EQ(l->Dernier, m[1]);
  EXPECT_EQ(Contenu(l), (std::vector<int>{10, 50, 20}));
  EXPECT_EQ(ExtraireMaillon(2, l), m[4]);
  EXPECT_EQ(ExtraireMaillon(3, l), nullptr);
  EXPECT_EQ(Contenu(l), (std::vector<int>{10, 20}));

  // A node inserted again moves instead of being linked twice.
  InsererMaillon(m[1], 1, l);
  EXPECT_EQ(Contenu(l), (std::vector<int>{20, 10}));

  TListeChainee* autre = CreerListeChainee();
  EXPECT_EQ(PositionMaillon(m[0], autre), 0);
  EXPECT_FALSE(EstDansListe(m[0], autre));
  EXPECT_EQ(ExtraireMaillon(1, autre), nullptr);
  RetirerMaillon(m[0], autre);  // not in that list: nothing happens
  EXPECT_EQ(NombreMaillons(l), 2);

  DetruireMaillon(m[1], l);
  EXPECT_EQ(Contenu(l), (std::vector<int>{10}));
  DetruireMaillon(m[2], l);  // not in the list: freed alone
  DetruireMaillon(m[3], l);
  DetruireMaillon(m[4], l);
  DetruireListeChainee(l);
  EXPECT_EQ(l, nullptr);
  DetruireListeChainee(l);  // already none: nothing
  DetruireListeChainee(autre);
  EXPECT_EQ(valeurs[0], 10);  // elements are never freed
}
