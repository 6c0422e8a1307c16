#include "foundation/Arbre.h"
#include "foundation/BoucleApplication.h"
#include "foundation/Verification.h"
#include "FixtureFondation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A verifiable part that answers an error when it has a message.
class TPartieVerifiee : public TCustomVerifiable {
  VELCOR_CLASSE(TPartieVerifiee, TCustomVerifiable)
 public:
  explicit TPartieVerifiee(std::string message = "") : message_(std::move(message)) {}
  int passages = 0;
  TypeOptionsVerification optionsRecues = 0;
  void Verifier(TypeOptionsVerification options, TErreur*& erreur) override {
    ++passages;
    optionsRecues = options;
    if (!message_.empty()) erreur = new TErreur(message_);
  }

 private:
  std::string message_;
};

// Records the events of the application service, as the application object does. The tree
// lives only while it is published: the collector runs right after the level-0 services.
class TApplicationEcoute : public TObjetAbonne {
  VELCOR_CLASSE(TApplicationEcoute, TObjetAbonne)
 public:
  std::vector<TypeEventId> ids;
  std::vector<TObject*> objets;
  std::vector<std::string> messages;  // the tree's message, then its children's
  bool SurNotification(TObject*, TypeEventId id, TObject* donnee) override {
    ids.push_back(id);
    objets.push_back(donnee);
    if (auto* erreur = dynamic_cast<TErreur*>(donnee); erreur != nullptr && messages.empty()) {
      messages.push_back(erreur->Message());
      for (int i = 0; i < erreur->NombreFils(); ++i) messages.push_back(static_cast<TErreur*>(erreur->Fils(i))->Message());
      EXPECT_TRUE(erreur->EstRamasse());  // nobody adopted it: the collector frees it
    }
    return true;
  }
};

std::string Message(TArbre* noeud) { return static_cast<TErreur*>(noeud)->Message(); }

class Verification : public FixtureFondation {};

}  // namespace

TEST_F(Verification, PartsAreCheckedWithCommonOptionsAndErrorsGathered) {
  TCustomVerifiable tout;
  auto* a = new TPartieVerifiee("a");
  auto* sain = new TPartieVerifiee;
  auto* b = new TPartieVerifiee("b");
  tout.Add(a);
  tout.Add(sain);
  tout.Add(b);
  int signalements = 0;
  tout.SurErreur = [&](IVerifiable*, TErreur*) { ++signalements; };
  int changements = 0;
  tout.SurChangementVerification = [&](IVerifiable*) { ++changements; };

  TErreur* erreur = nullptr;
  tout.Verifier(EnsembleOptions({OV_AvecCorrection}), erreur);  // disjoint from its options
  tout.SetVerificationActive(false);
  tout.SetVerificationActive(false);
  tout.Verifier(EnsembleOptions({OV_Globale}), erreur);
  EXPECT_EQ(erreur, nullptr);
  EXPECT_EQ(a->passages, 0);
  EXPECT_EQ(signalements, 0);
  EXPECT_EQ(changements, 1);
  tout.SetVerificationActive(true);

  tout.Verifier(EnsembleOptions({OV_Globale, OV_AvecTrace, OV_AvecCorrection}), erreur);
  ASSERT_NE(erreur, nullptr);
  EXPECT_EQ(a->optionsRecues, EnsembleOptions({OV_Globale, OV_AvecTrace}));
  EXPECT_EQ(erreur->Message(), "TCustomVerifiable.Verifier");
  ASSERT_EQ(erreur->NombreFils(), 2);
  EXPECT_EQ(Message(erreur->Fils(0)), "a");
  EXPECT_EQ(Message(erreur->Fils(1)), "b");
  EXPECT_EQ(signalements, 1);
}

TEST_F(Verification, ServiceRefusesWhatIsNotAVerifiable) {
  TServiceVerifiablesApplication& detenteur = TServiceVerifiablesApplication::Detenteur();
  TObjetInterfacable autre;
  TPartieVerifiee partie;
  EXPECT_FALSE(detenteur.Ajouter(&autre));
  EXPECT_TRUE(detenteur.Ajouter(&partie));
  EXPECT_FALSE(detenteur.Ajouter(&partie));
  EXPECT_EQ(detenteur.Service()->Nom(), "ServiceVerifiablesApplication");
  EXPECT_EQ(detenteur.Service()->Niveau(), 0);
  EXPECT_TRUE(detenteur.Retirer(&partie));
  EXPECT_FALSE(detenteur.Retirer(&partie));
}

TEST_F(Verification, FailingCheckPublishesInOrderThenTheServiceStaysQuiet) {
  TServiceVerifiablesApplication& detenteur = TServiceVerifiablesApplication::Detenteur();
  TApplicationEcoute application;
  auto* service = static_cast<TServiceVerifiables*>(detenteur.Instance());
  service->Abonner(&application, {-1});
  TPartieVerifiee saine, fautive("faute");
  detenteur.Ajouter(&saine);
  ExecuterTours(1);
  EXPECT_TRUE(application.ids.empty());  // a check that finds nothing publishes nothing
  EXPECT_EQ(saine.passages, 1);

  detenteur.Ajouter(&fautive);
  ExecuterTours(1);
  ASSERT_EQ(application.ids,
            (std::vector<TypeEventId>{EventErreurVerification, EventActivationService, EventResultatService}));
  EXPECT_EQ(application.objets[1], nullptr);
  EXPECT_EQ(application.objets[2], application.objets[0]);
  EXPECT_EQ(application.messages, (std::vector<std::string>{"TServiceVerifiables.Verifier", "faute"}));
  EXPECT_FALSE(service->Actif());

  ExecuterTours(3);
  EXPECT_EQ(fautive.passages, 1);
  EXPECT_EQ(application.ids.size(), 3u);
  service->SetActif(true);
  ExecuterTours(1);
  EXPECT_EQ(fautive.passages, 2);
  service->Desabonner(&application);
  detenteur.Retirer(&saine);
  detenteur.Retirer(&fautive);
}

TEST_F(Verification, ServiceOptionsReachItsVerifiables) {
  TServiceVerifiablesApplication& detenteur = TServiceVerifiablesApplication::Detenteur();
  TPartieVerifiee partie;
  detenteur.Ajouter(&partie);
  auto* service = static_cast<TServiceVerifiables*>(detenteur.Service());
  EXPECT_EQ(service->Options(), EnsembleOptions({OV_Globale}));
  service->AjouterOptions(EnsembleOptions({OV_AvecCorrection}));
  EXPECT_EQ(partie.Options(), TCustomVerifiable::kOptionsInitiales | EnsembleOptions({OV_AvecCorrection}));
  ExecuterTours(1);
  EXPECT_EQ(partie.optionsRecues, EnsembleOptions({OV_Globale, OV_AvecCorrection}));
  service->RetirerOptions(EnsembleOptions({OV_Globale, OV_AvecCorrection}));
  ExecuterTours(1);
  EXPECT_EQ(partie.passages, 1);  // the service's own options no longer meet the ones it asks
  detenteur.Retirer(&partie);
}

TEST_F(Verification, OptionTexts) {
  EXPECT_EQ(TChaineVerification::TexteOptions(TCustomVerifiable::kOptionsInitiales),
            "[OV_Globale,OV_AvecTrace..OV_AvecMessage]");
  EXPECT_EQ(TChaineVerification::TexteOptions(0), "[]");
  EXPECT_EQ(TChaineVerification::NomOption(1), "OV_AvecCorrection");
  EXPECT_EQ(TChaineVerification::NomOption(-1), "Inconnu");
}

TEST_F(Verification, TraceShowsOptionsFlagAndParts) {
  TCustomVerifiable tout;
  auto* partie = new TCustomVerifiable;
  partie->SetVerificationActive(false);
  tout.Add(partie);
  TCustomTraceur traceur;
  EXPECT_EQ(tout.Tracer(false, &traceur),
            "TCustomVerifiable\r\n"
            "  Options = [OV_Globale,OV_AvecTrace..OV_AvecMessage]\r\n"
            "  VerificationActive = True\r\n"
            "  TCustomVerifiable\r\n"
            "    Options = [OV_Globale,OV_AvecTrace..OV_AvecMessage]\r\n"
            "    VerificationActive = False\r\n");
}
