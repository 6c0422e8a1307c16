/*
 * Passes objects one by one to processors that trace, count or free them, through a small visit
 * loop modelled on the containers. A processor is handed to the collector when it is built, which
 * frees it at a later turn of the main loop. One that lives on the stack must therefore be
 * withdrawn with NePlusRamasser before that turn comes.
 */
#include "foundation/CustomTraiterInstance.h"
#include "FixtureFondation.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class TFeuille : public TCustomTracable {
  VELCOR_CLASSE(TFeuille, TCustomTracable)
 public:
  TFeuille() = default;
  TFeuille(std::string nom, int* liberations = nullptr) : nom_(std::move(nom)), liberations_(liberations) {}
  ~TFeuille() override {
    // The counter is optional; given one, it shows how many leaves were really destroyed.
    if (liberations_ != nullptr) ++*liberations_;
  }
  std::string TracerProprietes(TCustomTraceur* traceur) override {
    return traceur->EcrirePaire("Nom", nom_);
  }
  std::string TexteCourt() override { return "Feuille " + nom_; }

 private:
  std::string nom_;
  int* liberations_ = nullptr;
};

// A visit as containers run it: stops at the first answer other than 0.
int Visiter(const std::vector<TObject*>& objets, TCustomTraiterInstance& traitement) {
  int vus = 0;
  for (TObject* o : objets) {
    // Counted before the call, so an object that stops the visit is included.
    ++vus;
    if (traitement.Traiter(o) != 0) break;
  }
  return vus;
}

class TCompterTemoin : public TCompterInstances {
  VELCOR_CLASSE(TCompterTemoin, TCompterInstances)
 public:
  // The flag is written from the destructor, so it must outlive the processor.
  explicit TCompterTemoin(bool* libere) : libere_(libere) {}
  ~TCompterTemoin() override { *libere_ = true; }

 private:
  bool* libere_;
};

}  // namespace

using CustomTraiterInstance = FixtureFondation;

TEST_F(CustomTraiterInstance, ShortTracesAreJoinedByLineEnds) {
  TFeuille a("a"), b("b"), c("c");
  // This object adds no line to the text: four objects are visited, three lines come out.
  TObjetInterfacable muet;
  auto* traitement = new TTracerInstance(false, nullptr, true);
  EXPECT_EQ(Visiter({&a, &muet, &b, &c}, *traitement), 4);
  EXPECT_EQ(traitement->Texte(), "Feuille a\r\nFeuille b\r\nFeuille c");
  delete traitement;  // taken back from the collector on the way
}

TEST_F(CustomTraiterInstance, FullTracesGoThroughTheTracer) {
  TFeuille a("a"), b("b");
  TCustomTraceur traceur;
  TTracerInstance traitement(true, &traceur, false);
  // The processor is a local variable, and the collector must not delete it.
  traitement.NePlusRamasser();
  Visiter({&a, &b}, traitement);
  EXPECT_EQ(traitement.Texte(), "TFeuille\r\n  Nom = a\r\nTFeuille\r\n  Nom = b\r\n");
  EXPECT_EQ(traceur.Contenu(), traitement.Texte());
}

TEST_F(CustomTraiterInstance, CountAndFree) {
  int liberations = 0;
  std::vector<TObject*> objets{new TFeuille("x", &liberations), nullptr,
                               new TFeuille("y", &liberations)};
  TCompterInstances compter;
  compter.NePlusRamasser();
  EXPECT_EQ(Visiter(objets, compter), 3);
  // The null entry counts as a visited instance.
  EXPECT_EQ(compter.Nombre(), 3);

  TSupprimerInstances supprimer;
  supprimer.NePlusRamasser();
  // From here on the pointers in objets are dangling, so the list must not be visited again. The
  // null entry is passed over, hence two leaves freed.
  Visiter(objets, supprimer);
  EXPECT_EQ(liberations, 2);

  TCustomTraiterInstance base;
  base.NePlusRamasser();
  EXPECT_EQ(base.Traiter(nullptr), 0);
}

TEST_F(CustomTraiterInstance, ProcessorsAreHandedToTheCollector) {
  bool libere = false;
  auto* traitement = new TCompterTemoin(&libere);
  EXPECT_TRUE(traitement->EstRamasse());
  TObjetInterfacable a;
  // Being used does not free the processor; the queued work run below does.
  traitement->Traiter(&a);
  EXPECT_FALSE(libere);
  TServicesApplication::ExecuterTout();  // the next turn of the main loop
  EXPECT_TRUE(libere);
}
