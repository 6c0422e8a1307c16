/*
 * Exercises tree nodes and the error nodes built on them: moving, detaching, walking, tracing and
 * deferred freeing. Witness errors write their message to a shared list when destroyed, and
 * ExecuterTours runs loop turns, so a test can compare what was freed, and in which order, before
 * and after a turn.
 */
#include "foundation/Arbre.h"
#include "foundation/BoucleApplication.h"
#include "FixtureFondation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> liberees;

// An error that tells when it is freed.
class TErreurTemoin : public TErreur {
  VELCOR_CLASSE(TErreurTemoin, TErreur)
 public:
  TErreurTemoin() = default;
  explicit TErreurTemoin(std::string message) : TErreur(std::move(message)) {}
  // Message() can still be called here, because the TErreur part is destroyed after this body has
  // run.
  ~TErreurTemoin() override { liberees.push_back(Message()); }
};

class Arbre : public FixtureFondation {
 protected:
  void SetUp() override {
    FixtureFondation::SetUp();
    // The list outlives each test, so entries left by an earlier one must go before anything is
    // compared.
    liberees.clear();
  }
};

}  // namespace

TEST_F(Arbre, EmptyMessageBecomesGlobalError) {
  TErreur erreur("");
  EXPECT_EQ(erreur.Message(), "Erreur globale");
  EXPECT_EQ(TErreur().Message(), "Erreur globale");
}

TEST_F(Arbre, AddingMovesANodeAndRefusesNilSelfAndRepeats) {
  TArbre a, b;
  auto* c = new TArbre;
  EXPECT_EQ(a.AjouterFils(c), 0);
  EXPECT_EQ(a.AjouterFils(c), -1);
  EXPECT_EQ(a.AjouterFils(nullptr), -1);
  EXPECT_EQ(a.AjouterFils(&a), -1);
  // No removal is needed first: b takes c away from a, and c keeps a single parent. An accepted
  // child answers 0 here, a refused one -1.
  EXPECT_EQ(b.AjouterFils(c), 0);
  EXPECT_EQ(a.NombreFils(), 0);
  EXPECT_EQ(c->Parent(), &b);
  EXPECT_TRUE(b.Contient(c));
  EXPECT_FALSE(a.Contient(c));
}

TEST_F(Arbre, AddingAnAncestorUnderItsDescendantMakesNoCycle) {
  // r → a → b; b.AjouterFils(a) gives r → b → a.
  TArbre r;
  auto* a = new TArbre;
  auto* b = new TArbre;
  r.AjouterFils(a);
  a->AjouterFils(b);
  // b must leave a before it can hold it, or each would be below the other. It takes a's former
  // place under r.
  EXPECT_EQ(b->AjouterFils(a), 0);
  EXPECT_EQ(b->Parent(), &r);
  EXPECT_EQ(a->Parent(), b);
  ASSERT_EQ(r.NombreFils(), 1);
  EXPECT_EQ(r.Fils(0), b);
  EXPECT_EQ(a->NombreFils(), 0);
  EXPECT_FALSE(a->Contient(b));
}

TEST_F(Arbre, RemovingDetachesWithoutFreeingAndWalkStopsAtFirstAnswer) {
  TArbre racine;
  auto* f1 = new TArbre;
  auto* f2 = new TArbre;
  auto* petit = new TArbre;
  racine.AjouterFils(f1);
  racine.AjouterFils(f2);
  f1->AjouterFils(petit);
  EXPECT_TRUE(racine.RetirerFils(petit));  // a descendant leaves its own parent
  EXPECT_EQ(petit->Parent(), nullptr);
  EXPECT_EQ(f1->NombreFils(), 0);
  EXPECT_FALSE(racine.RetirerFils(petit));
  // A detached node has no parent to free it, so the test deletes it.
  delete petit;

  std::vector<TObject*> vus;
  // A non-zero answer ends the walk and becomes its result: f1 answers 7, so f2 is not visited.
  // The root itself is not passed to the callback.
  EXPECT_EQ(racine.Parcourir([&](TObject* o) { vus.push_back(o); return o == f1 ? 7 : 0; }), 7);
  EXPECT_EQ(vus, std::vector<TObject*>{f1});
  EXPECT_EQ(racine.Parcourir([](TObject*) { return 0; }), 0);

  delete f2;  // freed by someone else: leaves its parent's children
  EXPECT_EQ(racine.NombreFils(), 1);
}

TEST_F(Arbre, RootErrorNotAdoptedIsFreedAtTheNextTurn) {
  auto* seule = new TErreurTemoin("seule");
  auto* adoptee = new TErreurTemoin("adoptee");
  auto* parent = new TErreurTemoin("parent");
  EXPECT_TRUE(seule->EstRamasse());
  parent->AjouterFils(adoptee);
  EXPECT_FALSE(adoptee->EstRamasse());
  EXPECT_TRUE(liberees.empty());
  // The parent's destructor records its message before its child is freed, hence "parent" ahead of
  // "adoptee".
  ExecuterTours(1);
  // The parent went with its child; nothing else is left to free.
  EXPECT_EQ(liberees, (std::vector<std::string>{"seule", "parent", "adoptee"}));
}

TEST_F(Arbre, DetachedTemporaryNodeReturnsToTheCollector) {
  TArbre racine;
  auto* erreur = new TErreurTemoin("detachee");
  racine.AjouterFils(erreur);
  // While it has a parent, the error survives a turn.
  ExecuterTours(1);
  EXPECT_TRUE(liberees.empty());
  racine.RetirerFils(erreur);
  EXPECT_TRUE(erreur->EstRamasse());
  ExecuterTours(1);
  EXPECT_EQ(liberees, std::vector<std::string>{"detachee"});
}

TEST_F(Arbre, TraceShowsMessagesOneLevelDeeperPerChild) {
  TErreur racine("abc");
  racine.AjouterFils(new TErreur("x"));
  TCustomTraceur traceur;
  // Each level adds two blanks and lines end in CR LF. A child's class name stands at the depth of
  // its parent's fields.
  const std::string attendu = "TErreur\r\n  Message = abc\r\n  TErreur\r\n    Message = x\r\n";
  EXPECT_EQ(racine.Tracer(false, &traceur), attendu);
  // The level must return to 0, since the same tracer serves the next call.
  EXPECT_EQ(traceur.Niveau(), 0);
  EXPECT_EQ(TracerObjet(&racine, false, &traceur), attendu);  // through ITracable
  EXPECT_EQ(racine.TexteCourt(), attendu);
  racine.SetTraceActive(false);
  // Switching the trace off on the root silences its child too.
  EXPECT_EQ(racine.Tracer(false, &traceur), "");
  EXPECT_EQ(racine.TexteCourt(), "");
}
