#include "foundation/ObjetAbonnant.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <string>
#include <vector>

namespace {

// Records each notification in a shared journal and answers what it is told.
class TAbonneTemoin : public TObjetAbonne {
  VELCOR_CLASSE(TAbonneTemoin, TObjetAbonne)
 public:
  TAbonneTemoin(std::string nom, std::vector<std::string>* journal, bool reponse = true)
      : nom_(std::move(nom)), journal_(journal), reponse_(reponse) {}
  bool SurNotification(TObject* editeur, TypeEventId id, TObject* donnee) override {
    journal_->push_back(nom_ + ":" + std::to_string(id));
    dernierEditeur = editeur;
    derniereDonnee = donnee;
    if (action) action();
    return reponse_;
  }
  std::function<void()> action;
  TObject* dernierEditeur = nullptr;
  TObject* derniereDonnee = nullptr;

 private:
  std::string nom_;
  std::vector<std::string>* journal_;
  bool reponse_;
};

// Three subscribers A < B < C in identity order, whatever the allocator did.
struct Trois {
  std::vector<std::string> journal;
  TAbonneTemoin abonnes[3] = {{"?", &journal}, {"?", &journal}, {"?", &journal}};
  TAbonneTemoin& A = abonnes[0];
  TAbonneTemoin& B = abonnes[1];
  TAbonneTemoin& C = abonnes[2];
};

}  // namespace

TEST(ObjetAbonnant, EventIdsStartAtOneAndKeepIncreasing) {
  // Other tests of this program take ids too: the first id is checked in a fresh process
  // (the thread-safe death-test style runs this test alone in a new run of the program).
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const bool bons = TObjetAbonnant::NouvelEventId() == 1 && TObjetAbonnant::NouvelEventId() == 2 &&
                          TObjetAbonnant::NouvelEventId() == 3;
        std::exit(bons ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  const int32_t premier = TObjetAbonnant::NouvelEventId();
  EXPECT_GE(premier, 1);
  EXPECT_EQ(TObjetAbonnant::NouvelEventId(), premier + 1);
}

TEST(ObjetAbonnant, SubscriptionsMerge) {
  struct Cas {
    std::vector<TypeListeEventId> appels;
    TypeListeEventId attendue;
  };
  const Cas cas[] = {
      {{{2, 3}, {3, 4}}, {2, 3, 4}},
      {{{5, 5}}, {5}},
      {{{-1}, {7}}, {7}},          // [-1] is replaced, not extended
      {{{-1}, {7, 7}}, {7, 7}},    // ... by the list as given
      {{{2}, {-1}}, {2, -1}},      // -1 among others is an ordinary id
      {{{-1, 3}, {4}}, {-1, 3, 4}},
      {{{}}, {}},                  // an empty list leaves no entry
      {{{6}, {}}, {6}},
      {{{-1}, {}}, {}},            // replacing [-1] by nothing unsubscribes
  };
  for (const Cas& c : cas) {
    TObjetAbonnant editeur;
    std::vector<std::string> journal;
    TAbonneTemoin abonne("A", &journal);
    for (const TypeListeEventId& appel : c.appels)
      abonne.SAbonner(&editeur, std::span<const TypeEventId>(appel));
    EXPECT_EQ(editeur.Abonnements(&abonne), c.attendue) << testing::PrintToString(c.appels);
  }
}

TEST(ObjetAbonnant, PublishesToInterestedSubscribersInIdentityOrder) {
  Trois t;
  TObjetAbonnant editeur;
  TObjetInterfacable donnee;
  t.C.SAbonner(&editeur, {4});
  t.B.SAbonner(&editeur, {-1});
  t.A.SAbonner(&editeur, {9});
  editeur.Notifier(9, &donnee);
  // Identity order: A, B, C are at ascending addresses (one array).
  ASSERT_EQ(t.journal.size(), 2u);
  EXPECT_EQ(t.A.dernierEditeur, &editeur);
  EXPECT_EQ(t.A.derniereDonnee, &donnee);
  EXPECT_EQ(t.B.derniereDonnee, &donnee);
  EXPECT_EQ(t.C.dernierEditeur, nullptr);

  // -1 held among other ids receives event -1 and its ids only.
  t.journal.clear();
  t.C.SAbonner(&editeur, {-1});
  editeur.Notifier(8, nullptr);
  editeur.Notifier(-1, nullptr);
  EXPECT_EQ(t.journal, (std::vector<std::string>{"?:8", "?:-1", "?:-1"}));
}

TEST(ObjetAbonnant, FalseStopsThePublicationAndTheNextStartsAgain) {
  std::vector<std::string> journal;
  TAbonneTemoin abonnes[3] = {{"A", &journal, false}, {"B", &journal}, {"C", &journal}};
  TObjetAbonnant editeur;
  for (auto& a : abonnes) a.SAbonner(&editeur, {1});
  editeur.Notifier(1, nullptr);
  EXPECT_EQ(journal, (std::vector<std::string>{"A:1"}));
  editeur.Notifier(1, nullptr);
  EXPECT_EQ(journal, (std::vector<std::string>{"A:1", "A:1"}));

  // A stop in the middle: only the later subscribers are spared.
  journal.clear();
  TAbonneTemoin milieu[3] = {{"A", &journal}, {"B", &journal, false}, {"C", &journal}};
  TObjetAbonnant autre;
  for (auto& a : milieu) a.SAbonner(&autre, {2});
  autre.Notifier(2, nullptr);
  EXPECT_EQ(journal, (std::vector<std::string>{"A:2", "B:2"}));
}

TEST(ObjetAbonnant, UnsubscribedAreNotCalled) {
  Trois t;
  TObjetAbonnant editeur;
  editeur.Desabonner(&t.A);  // nobody ever subscribed
  editeur.Notifier(1, nullptr);
  for (auto& a : t.abonnes) a.SAbonner(&editeur, {1});
  t.B.SeDesabonner(&editeur);
  t.B.SeDesabonner(&editeur);
  editeur.Notifier(1, nullptr);
  EXPECT_EQ(t.journal.size(), 2u);
  EXPECT_EQ(t.B.dernierEditeur, nullptr);
  EXPECT_TRUE(editeur.Abonnements(&t.B).empty());
}

TEST(ObjetAbonnant, ChangesFromWithinANotificationAreSafe) {
  Trois t;
  TObjetAbonnant editeur;
  for (auto& a : t.abonnes) a.SAbonner(&editeur, {1, 2});
  // A removes B and C removes itself; A then publishes event 2 from inside event 1.
  t.A.action = [&] {
    t.B.SeDesabonner(&editeur);
    t.A.action = nullptr;
    editeur.Notifier(2, nullptr);
  };
  t.C.action = [&] { t.C.SeDesabonner(&editeur); };
  editeur.Notifier(1, nullptr);
  // A:1, then (nested) A:2 and C:2, where C leaves: the outer walk then finds nobody.
  EXPECT_EQ(t.journal, (std::vector<std::string>{"?:1", "?:2", "?:2"}));
  EXPECT_EQ(t.C.derniereDonnee, nullptr);
  EXPECT_NE(t.C.dernierEditeur, nullptr);
  EXPECT_EQ(t.B.dernierEditeur, nullptr);
  EXPECT_TRUE(editeur.Abonnements(&t.C).empty());
}

TEST(ObjetAbonnant, AnswersItsInterfaces) {
  TObjetAbonnant editeur;
  std::vector<std::string> journal;
  TAbonneTemoin abonne("A", &journal);
  IObjetAbonnant* ie = Supports<IObjetAbonnant>(&editeur);
  ASSERT_NE(ie, nullptr);
  EXPECT_EQ(Supports<IObjetAbonne>(&editeur), nullptr);
  ASSERT_NE(Supports<IObjetAbonne>(&abonne), nullptr);
  abonne.SAbonner(ie, {3});
  ie->Notifier(3, nullptr);
  EXPECT_EQ(journal, (std::vector<std::string>{"A:3"}));
}
