/*
 * Tests services that run by level at each turn of the application loop, and the holder that
 * creates a service when first needed. TServiceEssai logs its runs in a shared journal and can
 * answer an object or throw; TEcouteur records the events a service publishes. A service must be
 * registered, which also activates it, before a turn runs it. Deleting it runs it a last time and
 * takes it out of its level.
 */
#include "foundation/BoucleApplication.h"
#include "foundation/ServiceVelcor.h"
#include "FixtureFondation.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::vector<std::string> journal;

// A service that logs its runs, and may answer an object or raise.
class TServiceEssai : public TServiceVelcor {
  VELCOR_CLASSE(TServiceEssai, TServiceVelcor)
 public:
  TServiceEssai(std::string nom, uint8_t niveau) : TServiceVelcor(std::move(nom), niveau) {}
  // Called here rather than left to the base: the last run goes through Traiter, and once this
  // destructor has finished a virtual call no longer reaches this class's version.
  ~TServiceEssai() override { Terminer(); }
  bool lever = false;
  TObject* resultat = nullptr;
  TObject* Traiter() override {
    // Logged before the throw, so failed runs appear in the journal too.
    journal.push_back(Nom());
    if (lever) throw std::runtime_error("panne de " + Nom());
    return resultat;
  }
};

// Counts what a publisher sends.
class TEcouteur : public TObjetAbonne {
  VELCOR_CLASSE(TEcouteur, TObjetAbonne)
 public:
  std::vector<std::pair<TypeEventId, TObject*>> recus;
  bool SurNotification(TObject*, TypeEventId id, TObject* donnee) override {
    recus.emplace_back(id, donnee);
    return true;
  }
};

class TServiceObjetsEssai : public TServiceObjets {
  VELCOR_CLASSE(TServiceObjetsEssai, TServiceObjets)
 public:
  explicit TServiceObjetsEssai(TServiceObjetsApp* p) : TServiceObjets("objets", p, 2, false) {}
  ~TServiceObjetsEssai() override { Terminer(); }
  TObject* Traiter() override { return nullptr; }
};

class TDetenteurEssai : public TServiceObjetsApp {
  VELCOR_CLASSE(TDetenteurEssai, TServiceObjetsApp)
 public:
  // The holder calls this on first use. The service it returns is then found through Service.
  TServiceObjets* CreerService() override { return new TServiceObjetsEssai(this); }
  TServiceObjets* Service() const override { return service_; }
  void SetService(TServiceObjets* s) override { service_ = s; }

 private:
  TServiceObjets* service_ = nullptr;
};

class ServiceVelcor : public FixtureFondation {
 protected:
  void SetUp() override {
    FixtureFondation::SetUp();
    journal.clear();
  }
};

}  // namespace

TEST_F(ServiceVelcor, RegisteredServiceIsActiveAndActivationIsPublishedOnce) {
  TServiceEssai service("s", 0);
  TEcouteur ecouteur;
  // Subscribed with -1, the listener receives both the activation and the result events below.
  service.Abonner(&ecouteur, {-1});
  EXPECT_FALSE(service.Actif());
  EXPECT_EQ(service.Executer(), nullptr);  // inactive: nothing runs
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(TServicesApplication::Enregistrer(&service));
  EXPECT_TRUE(service.Actif());
  EXPECT_FALSE(TServicesApplication::Enregistrer(&service));
  EXPECT_EQ(TServicesApplication::Niveau(0).size(), 1u);
  // The service is active already, so no second event follows: the listener still holds just one.
  service.SetActif(true);
  ASSERT_EQ(ecouteur.recus.size(), 1u);
  EXPECT_EQ(ecouteur.recus[0].first, EventActivationService);
  EXPECT_EQ(ecouteur.recus[0].second, nullptr);

  TObjetInterfacable resultat;
  service.resultat = &resultat;
  // The object from Traiter is returned to the caller and also published as the data of
  // EventResultatService.
  EXPECT_EQ(service.Executer(), &resultat);
  ASSERT_EQ(ecouteur.recus.size(), 2u);
  EXPECT_EQ(ecouteur.recus[1], std::make_pair(EventResultatService, static_cast<TObject*>(&resultat)));
  // The service runs once more when destroyed, and resultat, declared after it, is gone by then.
  // Cleared, the last run does not hand out a dead object.
  service.resultat = nullptr;
  // The listener is destroyed before the service for the same reason, so it has to leave first.
  service.Desabonner(&ecouteur);
}

TEST_F(ServiceVelcor, LevelsRunInOrderWhateverTheRegistrationOrder) {
  // Registered from the highest level down. The runs follow the levels, and within level 0 the
  // order of registration: zero, then zeroBis.
  TServiceEssai deux("deux", 2), un("un", 1), zero("zero", 0), zeroBis("zeroBis", 0);
  for (TServiceVelcor* s : {static_cast<TServiceVelcor*>(&deux), static_cast<TServiceVelcor*>(&un),
                            static_cast<TServiceVelcor*>(&zero), static_cast<TServiceVelcor*>(&zeroBis)})
    TServicesApplication::Enregistrer(s);
  TServicesApplication::ExecuterTout();
  EXPECT_EQ(journal, (std::vector<std::string>{"zero", "zeroBis", "un", "deux"}));
  un.SetActif(false);
  journal.clear();
  TServicesApplication::ExecuterTout();
  EXPECT_EQ(journal, (std::vector<std::string>{"zero", "zeroBis", "deux"}));
  TServicesApplication::DesactiverTout();
  EXPECT_FALSE(zero.Actif());
  EXPECT_FALSE(deux.Actif());
}

TEST_F(ServiceVelcor, ExceptionOfOneServiceIsReportedAndTheTurnGoesOn) {
  TServiceEssai panne("panne", 0), suivant("suivant", 0);
  TServicesApplication::Enregistrer(&panne);
  TServicesApplication::Enregistrer(&suivant);
  panne.lever = true;
  std::vector<std::string> rapports;
  // A static can be used by a lambda without captures, so the reporter reaches the local vector
  // through this pointer.
  static std::vector<std::string>* cible;
  cible = &rapports;
  // The reporter is shared by the whole program. It is kept here and put back after the turns,
  // before rapports goes out of scope.
  const auto ancien = TServicesApplication::Rapporteur;
  TServicesApplication::Rapporteur = [](TServiceVelcor& s, std::exception_ptr e) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& x) {
      cible->push_back(s.Nom() + ": " + x.what());
    }
  };
  // Two turns: the first shows that suivant still runs after the failure, the second that panne is
  // not left marked as running.
  ExecuterTours(2);
  TServicesApplication::Rapporteur = ancien;
  EXPECT_EQ(rapports, (std::vector<std::string>{"panne: panne de panne", "panne: panne de panne"}));
  // The running flag was reset: the failing service ran again at the second turn.
  EXPECT_EQ(journal, (std::vector<std::string>{"panne", "suivant", "panne", "suivant"}));
  EXPECT_FALSE(panne.EnCours());
}

TEST_F(ServiceVelcor, ServiceThatGoesLeavesTheLevels) {
  // Allocated so that it can be destroyed while the other service stays registered.
  auto* passager = new TServiceEssai("passager", 1);
  TServiceEssai reste("reste", 1);
  TServicesApplication::Enregistrer(passager);
  TServicesApplication::Enregistrer(&reste);
  delete passager;  // its last run happens as it goes
  EXPECT_EQ(journal, std::vector<std::string>{"passager"});
  journal.clear();
  ExecuterTours(1);
  EXPECT_EQ(journal, std::vector<std::string>{"reste"});
}

TEST_F(ServiceVelcor, HolderMakesItsSingletonOnFirstUse) {
  static TDetenteurEssai detenteur;  // stays on the finalisation list until the end
  TObjetInterfacable objet;
  // Neither this query nor Retirer creates the service, so the position stays -3 until Ajouter is
  // called.
  EXPECT_EQ(detenteur.PositionDe(&objet), -3);
  EXPECT_FALSE(detenteur.Retirer(&objet));
  EXPECT_TRUE(detenteur.Ajouter(&objet));
  // Refused as already held. The object keeps its single entry at position 0.
  EXPECT_FALSE(detenteur.Ajouter(&objet));
  TServiceObjets* service = detenteur.Service();
  ASSERT_NE(service, nullptr);
  EXPECT_TRUE(service->Actif());
  EXPECT_EQ(TServicesApplication::Niveau(2).size(), 1u);
  EXPECT_EQ(detenteur.PositionDe(&objet), 0);
  EXPECT_TRUE(detenteur.Retirer(&objet));
  // -1 and no longer -3: the service exists but does not hold the object.
  EXPECT_EQ(detenteur.PositionDe(&objet), -1);
  // Destroys the service, which leaves level 2 as it goes, and the holder is back to having none.
  detenteur.Finaliser();
  EXPECT_EQ(detenteur.Service(), nullptr);
  EXPECT_TRUE(TServicesApplication::Niveau(2).empty());
}
