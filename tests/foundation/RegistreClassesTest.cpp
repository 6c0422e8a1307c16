/*
 * Tests two process-wide registries: classes found by name, and objects whose finalisation runs at
 * shutdown. TFinalisableEssai logs each call and can register another object, or itself, while the
 * list is being run, which exercises growth during the walk. As the registries outlive a test,
 * each test leaves its own empty.
 */
#include "foundation/RegistreClasses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> finalisees;

class TFinalisableEssai : public TClasseFinalisable {
  VELCOR_CLASSE(TFinalisableEssai, TClasseFinalisable)
 public:
  TFinalisableEssai(std::string nom = "", TClasseFinalisable* ensuite = nullptr, bool revient = false)
      : nom_(std::move(nom)), ensuite_(ensuite), revient_(revient) {}
  void Finaliser() override {
    finalisees.push_back(nom_);
    // Registers during the run, so the list grows while FinaliserClasses is walking it.
    if (ensuite_ != nullptr) EnregistrerClasseFinalisable(ensuite_);
    if (revient_) EnregistrerClasseFinalisable(this);  // registers itself again, forever
  }

 private:
  std::string nom_;
  TClasseFinalisable* ensuite_;
  bool revient_;
};

}  // namespace

TEST(RegistreClasses, ClassesAreFoundByTheirExactName) {
  // Empties the registry first, since classes registered earlier in the process would make the
  // null check below fail.
  TGestionnaireNomsDeClasse::Detenteur().Finaliser();
  EXPECT_EQ(TGestionnaireNomsDeClasse::TrouverClasse("TObject"), nullptr);  // nothing registered

  // The registry hands back the address of the record it was given, so the records are static and
  // outlive their registration. The two share a name, and only the address tells them apart.
  static const TClasse premiere{"TDouble", &TObject::ClasseStatique(), nullptr};
  static const TClasse seconde{"TDouble", &TObject::ClasseStatique(), nullptr};
  TGestionnaireNomsDeClasse::Enregistrer(TObject::ClasseStatique());
  TGestionnaireNomsDeClasse::Enregistrer(premiere);
  TGestionnaireNomsDeClasse::Enregistrer(seconde);
  EXPECT_EQ(TGestionnaireNomsDeClasse::TrouverClasse("TDouble"), &seconde);  // the later one
  EXPECT_EQ(TGestionnaireNomsDeClasse::TrouverClasse("TObject"), &TObject::ClasseStatique());
  // The lookup respects case and wants the whole name, so neither a lower-case form nor a prefix
  // matches.
  EXPECT_EQ(TGestionnaireNomsDeClasse::TrouverClasse("tobject"), nullptr);
  EXPECT_EQ(TGestionnaireNomsDeClasse::TrouverClasse("TObjec"), nullptr);
  TGestionnaireNomsDeClasse::Detenteur().Finaliser();
}

TEST(RegistreClasses, FinalisationsRunInRegistrationOrderThenTheListIsGone) {
  finalisees.clear();
  // Static because the list holds addresses. Not registered here: it joins the list when a is
  // finalised.
  static TFinalisableEssai tardive("tardive");
  static TFinalisableEssai a("a", &tardive), b("b"), c("c");
  EnregistrerClasseFinalisable(&a);
  EnregistrerClasseFinalisable(&b);
  EnregistrerClasseFinalisable(&a);  // already there
  EnregistrerClasseFinalisable(&c);
  FinaliserClasses();
  // The second registration of a is ignored and does not move it. tardive, added while a ran,
  // comes after c.
  EXPECT_EQ(finalisees, (std::vector<std::string>{"a", "b", "c", "tardive"}));
  finalisees.clear();
  FinaliserClasses();  // no list left
  EXPECT_TRUE(finalisees.empty());
}

TEST(RegistreClasses, FinalisationStopsAfterNPlus101Calls) {
  finalisees.clear();
  static TFinalisableEssai eternelle("eternelle", nullptr, true), autre("autre");
  EnregistrerClasseFinalisable(&eternelle);
  EnregistrerClasseFinalisable(&autre);
  FinaliserClasses();
  // Two objects are registered, so the limit is 2 + 101 = 103 calls: eternelle, autre, then
  // eternelle 101 more times. Without the limit this run would never end.
  EXPECT_EQ(finalisees.size(), 2u + 101u);
  // Registering again puts eternelle at the end, so autre still gets its turn.
  EXPECT_EQ(finalisees[1], "autre");
}
