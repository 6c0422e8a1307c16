#include "kernel/ModulesNoyau.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/Formateur.h"
#include "kernel/Article.h"
#include "kernel/Base.h"
#include "kernel/ChampString.h"
#include "kernel/Referentiel.h"
#include "kernel/Traduction.h"

#include <stdexcept>

namespace {

// The kernel's table starts after the foundation's (this program runs the chain around its
// tests): a base can be read back from a stream by its class name, and the end frees the
// schema tree, the column-type registry and the dictionary. The test restarts the chain
// first, so that no registry an earlier test of the same process emptied is in the way.
TEST(ModulesNoyau, StartRegistersTheKernelClassesAndTheEndFreesTheReferential) {
  FinaliserModules();
  InitialiserModules(DemarrageNoyau());

  TBase ecrite("Annee", true);
  TBinaryFormatter flux;
  flux.WriteObject(&ecrite, nullptr);
  flux.SetPosition(0);
  std::unique_ptr<TObject> lue(flux.ReadObject());
  auto* base = dynamic_cast<TBase*>(lue.get());
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(base->Nom(), "Annee");
  EXPECT_TRUE(base->Option());
  lue.reset();

  TReferentiel::Racine();
  ASSERT_TRUE(TReferentiel::Existe());
  ASSERT_NE(TCustomChamp::ClasseDeType("STRING"), nullptr);
  FinaliserModules();
  EXPECT_FALSE(TReferentiel::Existe());
  EXPECT_THROW(TReferentiel::Racine(), std::logic_error);
  EXPECT_EQ(TReferentiel::Noeud(TArticle::ClasseArticleStatique()), nullptr);
  EXPECT_EQ(TCustomChamp::ClasseDeType("STRING"), nullptr);
  EXPECT_FALSE(DictionnaireExiste());
  EXPECT_THROW(TCustomChamp::EnregistrerClasseChamp(TChampString::ClasseChampStatique()), std::logic_error);
  InitialiserModules(DemarrageNoyau());  // back to the program's state for the other tests
  EXPECT_EQ(TCustomChamp::ClasseDeType("string"), &TChampString::ClasseChampStatique());
}

TEST(ModulesNoyau, ContainersStartBeforeParametersAndColumnsAndTheReferentialLast) {
  const auto modules = ModulesNoyau();
  ASSERT_FALSE(modules.empty());
  auto rang = [&](const std::string& nom) {
    for (size_t i = 0; i < modules.size(); ++i)
      if (nom == modules[i].nom) return static_cast<int>(i);
    return -1;
  };
  EXPECT_EQ(rang("ArrayOfObject"), 0);
  EXPECT_LT(rang("ArrayOfObject"), rang("CustomParametre"));
  EXPECT_LT(rang("CustomParametre"), rang("ChampReference"));
  EXPECT_EQ(rang("Referentiel"), static_cast<int>(modules.size()) - 1);
}

}  // namespace
