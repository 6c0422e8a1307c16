/*
 * Checks that temporaries handed to the collector are freed at the next turn of the application
 * loop, and how collectables filter options and report errors. Test objects append their number to
 * a shared vector when destroyed, so its content gives both the number and the order of the frees.
 * ExecuterTours drives the turns, and the collector itself appears with the first object handed
 * over. The last tests cover the text form of option sets.
 */
#include "foundation/Arbre.h"
#include "foundation/BoucleApplication.h"
#include "foundation/Collectable.h"
#include "foundation/RamasseMiettes.h"
#include "FixtureFondation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Lives outside the objects because it is read once they are gone. SetUp empties it for each test.
std::vector<int> liberes;

class TTemporaireTemoin : public TObjetTemporaire {
  VELCOR_CLASSE(TTemporaireTemoin, TObjetTemporaire)
 public:
  // With ramasser true the object is handed over during construction, so a bare new is enough.
  // With false its creator keeps it, as a stack object requires.
  TTemporaireTemoin(int numero, bool ramasser, int suivant = 0)
      : TObjetTemporaire(ramasser), numero_(numero), suivant_(suivant) {}
  ~TTemporaireTemoin() override {
    liberes.push_back(numero_);
    // Hands over another temporary while being freed.
    if (suivant_ != 0) new TTemporaireTemoin(suivant_, true);
  }

 private:
  int numero_;
  int suivant_;
};

// A collectable part that answers an error each pass.
class TPartieEnErreur : public TCustomCollectable {
  VELCOR_CLASSE(TPartieEnErreur, TCustomCollectable)
 public:
  explicit TPartieEnErreur(std::string message = "") : message_(std::move(message)) {}
  int passages = 0;
  TypeOptionsCollecte optionsRecues = 0;
  // A part with no message leaves erreur as it received it, so a null pointer from the caller
  // means success.
  void Collecter(TypeOptionsCollecte options, TErreur*& erreur) override {
    ++passages;
    optionsRecues = options;
    if (!message_.empty()) erreur = new TErreur(message_);
  }

 private:
  std::string message_;
};

class RamasseMiettes : public FixtureFondation {
 protected:
  void SetUp() override {
    FixtureFondation::SetUp();
    // Cleared after the base set-up, so anything freed during that step is not counted.
    liberes.clear();
  }
};

}  // namespace

TEST_F(RamasseMiettes, HandedObjectIsFreedAtTheNextTurnAndNotBefore) {
  TTemporaireTemoin rien(0, false);
  // -3 means that no collector exists, unlike -1, which an existing collector answers for an
  // object it does not hold. Asking does not create one.
  EXPECT_EQ(TRamasseMiettes::Detenteur().PositionDe(&rien), -3);  // no collector yet
  new TTemporaireTemoin(1, true);
  new TTemporaireTemoin(2, true);
  EXPECT_TRUE(liberes.empty());
  ExecuterTours(1);
  EXPECT_EQ(liberes, (std::vector<int>{1, 2}));  // in the order handed over
  // The first turn emptied the list, so a second one adds nothing to the two entries.
  ExecuterTours(1);
  EXPECT_EQ(liberes.size(), 2u);
  const TServiceObjets* collecteur = TRamasseMiettes::Detenteur().Service();
  ASSERT_NE(collecteur, nullptr);
  EXPECT_EQ(collecteur->Nom(), "TRamasseMiettes");
  EXPECT_EQ(collecteur->Niveau(), 1);
}

TEST_F(RamasseMiettes, TakenBackIsNotFreedTwiceAndHandingTwiceKeepsOneEntry) {
  auto* garde = new TTemporaireTemoin(1, true);
  auto* double_ = new TTemporaireTemoin(2, true);
  double_->Ramasser();
  // Position 1 is the second entry, after garde at 0: handing over again neither moved nor
  // repeated it.
  EXPECT_EQ(TRamasseMiettes::Detenteur().PositionDe(double_), 1);
  // Must come before the delete, or the collector would keep the address and free the object again
  // at the next turn.
  garde->NePlusRamasser();
  EXPECT_FALSE(garde->EstRamasse());
  delete garde;
  ExecuterTours(1);
  EXPECT_EQ(liberes, (std::vector<int>{1, 2}));
}

TEST_F(RamasseMiettes, ObjectsHandedOverDuringARunAreFreedInTheSameRun) {
  // Freeing 1 creates 10, which is queued behind 2. The run goes on until the list is empty, hence
  // 1, 2, 10.
  new TTemporaireTemoin(1, true, 10);
  new TTemporaireTemoin(2, true);
  ExecuterTours(1);
  EXPECT_EQ(liberes, (std::vector<int>{1, 2, 10}));
}

TEST_F(RamasseMiettes, HeldObjectsGoWithTheProgramEnd) {
  new TTemporaireTemoin(5, true);
  TServicesApplication::DesactiverTout();
  ExecuterTours(1);  // an inactive collector frees nothing
  EXPECT_TRUE(liberes.empty());
  FinaliserModules();  // its holder's class finalisation frees it, and its objects with it
  EXPECT_EQ(liberes, std::vector<int>{5});
  // The modules were shut down in the middle of the test, so they are started again for whatever
  // runs afterwards.
  InitialiserModules(DemarrageFondation());
}

TEST_F(RamasseMiettes, CollectableHandedOverStopsCollecting) {
  auto* collectable = new TCustomCollectable;
  int changements = 0;
  // The handler finds CollecteActive already false, so the state is changed before the
  // notification goes out.
  collectable->SurChangementCollecte = [&](ICollectable* c) {
    ++changements;
    EXPECT_FALSE(c->CollecteActive());
  };
  TRamasseMiettes::Detenteur().Ajouter(collectable);
  EXPECT_EQ(changements, 1);
  ExecuterTours(1);
  EXPECT_EQ(TRamasseMiettes::Detenteur().PositionDe(collectable), -1);
}

TEST_F(RamasseMiettes, CollectingGathersPartErrorsUnderOneRoot) {
  TCustomCollectable tout;
  auto* a = new TPartieEnErreur("a");
  auto* sain = new TPartieEnErreur;
  auto* b = new TPartieEnErreur("b");
  tout.Add(a);
  tout.Add(sain);
  tout.Add(b);
  int signalements = 0;
  tout.SurErreur = [&](ICollectable*, TErreur*) { ++signalements; };

  TErreur* erreur = nullptr;
  // OC_AvecDestruction is outside the initial options, so nothing remains to collect with and the
  // parts are not visited.
  tout.Collecter(EnsembleOptions({OC_AvecDestruction}), erreur);  // not among its options
  EXPECT_EQ(erreur, nullptr);
  EXPECT_EQ(a->passages, 0);
  tout.SetCollecteActive(false);
  // The option is allowed this time, but an inactive collectable still stops before its parts.
  tout.Collecter(EnsembleOptions({OC_Globale}), erreur);
  EXPECT_EQ(a->passages, 0);
  tout.SetCollecteActive(true);

  // The request is cut down to the options tout holds: Globale and AvecDestruction become Globale,
  // and that is what the part receives.
  tout.Collecter(EnsembleOptions({OC_Globale, OC_AvecDestruction}), erreur);
  ASSERT_NE(erreur, nullptr);
  EXPECT_EQ(a->optionsRecues, EnsembleOptions({OC_Globale}));
  EXPECT_EQ(erreur->Message(), "TCustomCollectable.Collecter");
  // One child per failing part, in the order they were added. The healthy part between them leaves
  // no gap.
  ASSERT_EQ(erreur->NombreFils(), 2);
  EXPECT_EQ(static_cast<TErreur*>(erreur->Fils(0))->Message(), "a");
  EXPECT_EQ(static_cast<TErreur*>(erreur->Fils(1))->Message(), "b");
  // Raised once for the gathered root, not once per failing part, and not at all for the two
  // refused passes.
  EXPECT_EQ(signalements, 1);
  EXPECT_TRUE(erreur->EstRamasse());  // nobody adopted it: the next turn frees it

  // Adding or removing options on the whole reaches its parts too, as the next checks on sain and
  // b show.
  tout.AjouterOptions(EnsembleOptions({OC_AvecDestruction}));
  EXPECT_EQ(sain->Options(), TCustomCollectable::kOptionsInitiales | EnsembleOptions({OC_AvecDestruction}));
  tout.RetirerOptions(EnsembleOptions({OC_Globale}));
  EXPECT_EQ(b->Options() & EnsembleOptions({OC_Globale}), 0);
}

TEST_F(RamasseMiettes, OptionTexts) {
  struct Cas {
    TypeOptionsCollecte options;
    const char* texte;
  };
  // Bit n stands for option n, and neighbouring bits are joined by two dots. The initial set has
  // bits 0, 2 and 3, so Globale stands alone and AvecTrace..AvecMessage forms a run, while bits 1
  // and 3 stay separated by a comma.
  const Cas cas[] = {
      {TCustomCollectable::kOptionsInitiales, "[OC_Globale,OC_AvecTrace..OC_AvecMessage]"},
      {EnsembleOptions({OC_Globale, OC_AvecDestruction}), "[OC_Globale..OC_AvecDestruction]"},
      {EnsembleOptions({OC_AvecDestruction, OC_AvecMessage}), "[OC_AvecDestruction,OC_AvecMessage]"},
      {0, "[]"},
      {0x0F, "[OC_Globale..OC_AvecMessage]"},
  };
  for (const Cas& c : cas) EXPECT_EQ(TChaineCollectable::TexteOptions(c.options), c.texte);
  // The options are numbered 0 to 3, so 4 is the first number without a name.
  EXPECT_EQ(TChaineCollectable::NomOption(4), "Inconnu");
  EXPECT_EQ(TChaineCollectable::NomOption(2), "OC_AvecTrace");
}

TEST_F(RamasseMiettes, TraceShowsOptionsAndFlag) {
  TCustomCollectable collectable;
  // Replaces the whole set instead of adding to it: the trace no longer shows the initial options.
  collectable.SetOptions(EnsembleOptions({OC_AvecDestruction}));
  TCustomTraceur traceur;
  EXPECT_EQ(TracerObjet(&collectable, false, &traceur),
            "TCustomCollectable\r\n  Options = [OC_AvecDestruction]\r\n  CollecteActive = True\r\n");
}
