#include "kernel/Referentiel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "platform/core/DocumentXml.h"

namespace {

// A small class hierarchy standing for article classes: R and P under the root, C under P;
// A and B reference each other, A itself too, and P references its own child C2.
class TRacineFaux : public TObject {
  VELCOR_CLASSE(TRacineFaux, TObject)
};
class TR : public TRacineFaux {
  VELCOR_CLASSE(TR, TRacineFaux)
};
class TP : public TRacineFaux {
  VELCOR_CLASSE(TP, TRacineFaux)
};
class TC : public TP {
  VELCOR_CLASSE(TC, TP)
};
class TA : public TRacineFaux {
  VELCOR_CLASSE(TA, TRacineFaux)
};
class TB : public TRacineFaux {
  VELCOR_CLASSE(TB, TRacineFaux)
};
class TQ : public TRacineFaux {
  VELCOR_CLASSE(TQ, TRacineFaux)
};
class TQ2 : public TQ {
  VELCOR_CLASSE(TQ2, TQ)
};

TProprieteReferentiel Champ(const char* nom, const char* type, const TClasse* ref = nullptr) {
  return TProprieteReferentiel{nom, type, ref, nullptr};
}

std::vector<TProprieteReferentiel> Champs(const TClasse& c) {
  std::vector<TProprieteReferentiel> l;
  if (c.HeriteDe(TP::ClasseStatique())) l.push_back(Champ("Nom", "STRING"));
  if (&c == &TC::ClasseStatique()) {
    l.push_back(Champ("Cible", "TR", &TR::ClasseStatique()));
    l.push_back(Champ("Nombre", "INTEGER"));
  }
  if (&c == &TR::ClasseStatique()) l.push_back(Champ("Code", "INTEGER"));
  if (&c == &TA::ClasseStatique()) {
    l.push_back(Champ("Autre", "TB", &TB::ClasseStatique()));
    l.push_back(Champ("Moi", "TA", &TA::ClasseStatique()));
  }
  if (&c == &TB::ClasseStatique()) l.push_back(Champ("Autre", "TA", &TA::ClasseStatique()));
  if (c.HeriteDe(TQ::ClasseStatique())) l.push_back(Champ("Enfant", "TQ2", &TQ2::ClasseStatique()));
  return l;
}

class Referentiel : public ::testing::Test {
 protected:
  void SetUp() override {
    TReferentiel::Liberer();
    TReferentiel::DefinirCatalogue({&TRacineFaux::ClasseStatique(), &Champs});
    TReferentiel::DefinirVerificationOrdre(nullptr);
  }
  void TearDown() override { TReferentiel::Liberer(); }

  static std::string Message(TErreur* e) { return e != nullptr ? e->Message() : std::string("<aucune>"); }
};

TEST_F(Referentiel, ReferencedClassesAndParentsRegisterFirstAndGiveAddresses) {
  TNoeudReferentiel* c = TReferentiel::EnregistrerClasse(TC::ClasseStatique());
  ASSERT_NE(c, nullptr);
  TNoeudReferentiel& racine = TReferentiel::Racine();
  EXPECT_EQ(racine.Adresse(), "0");
  ASSERT_EQ(racine.NombreFils(), 2);
  EXPECT_EQ(racine.FilsNoeud(0)->ClasseArticle(), &TR::ClasseStatique());
  EXPECT_EQ(racine.FilsNoeud(1)->ClasseArticle(), &TP::ClasseStatique());
  EXPECT_EQ(racine.FilsNoeud(0)->Adresse(), "0.0");
  EXPECT_EQ(c->Adresse(), "0.1.0");
  EXPECT_EQ(c->Profondeur(), 2);
  EXPECT_EQ(TReferentiel::EnregistrerClasse(TC::ClasseStatique()), c);

  // Own fields are those past the parent's; the full list has the parent's first.
  ASSERT_EQ(c->ChampsPropres().size(), 2u);
  EXPECT_EQ(c->ChampsPropres()[0].Nom, "Cible");
  auto tous = TReferentiel::ChampsPublies(TC::ClasseStatique());
  ASSERT_EQ(tous.size(), 3u);
  EXPECT_EQ(tous[0].Nom, "Nom");
  EXPECT_EQ(tous[2].Nom, "Nombre");
  EXPECT_TRUE(TReferentiel::ChampsPublies(TA::ClasseStatique()).empty());

  EXPECT_EQ(c->TexteCourt(), "Classe = TC; Adresse = 0.1.0; Nombre champs = 2; Nombre tables = 0");
}

TEST_F(Referentiel, OrderComparesSiblingsOfTheCommonAncestor) {
  TNoeudReferentiel* c = TReferentiel::EnregistrerClasse(TC::ClasseStatique());
  TNoeudReferentiel* r = TReferentiel::Racine().Noeud(TR::ClasseStatique());
  TNoeudReferentiel* p = c->Pere();
  EXPECT_EQ(TNoeudReferentiel::ComparerOrdre(r, c), 1);
  EXPECT_EQ(TNoeudReferentiel::ComparerOrdre(c, r), -1);
  EXPECT_EQ(TNoeudReferentiel::ComparerOrdre(p, c), 0);
  EXPECT_EQ(TNoeudReferentiel::ComparerOrdre(c, &TReferentiel::Racine()), 0);
  EXPECT_EQ(TNoeudReferentiel::ComparerOrdre(c, c), 0);

  // Removing a child renumbers the others, with their subtrees.
  ASSERT_TRUE(TReferentiel::Racine().RetirerFils(r));
  EXPECT_EQ(c->Adresse(), "0.0.0");
  delete r;
}

TEST_F(Referentiel, ClassesThatReferenceEachOtherRegisterOnce) {
  TNoeudReferentiel* a = TReferentiel::EnregistrerClasse(TA::ClasseStatique());
  ASSERT_NE(a, nullptr);
  TNoeudReferentiel* b = TReferentiel::Racine().Noeud(TB::ClasseStatique());
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Adresse(), "0.0");
  EXPECT_EQ(a->Adresse(), "0.1");
  // A class whose field refers to its own descendant.
  TNoeudReferentiel* q2 = TReferentiel::EnregistrerClasse(TQ2::ClasseStatique());
  ASSERT_NE(q2, nullptr);
  EXPECT_EQ(q2->Adresse(), "0.2.0");
  EXPECT_EQ(TReferentiel::Racine().NombreFils(), 3);
}

TEST_F(Referentiel, CheckMessages) {
  TReferentiel::EnregistrerClasse(TC::ClasseStatique());
  TReferentiel::SetAVerifier(false);
  TErreur* erreur = nullptr;
  TReferentiel::Racine().Verificateur().Verifier(TCustomVerifiable::kOptionsInitiales, erreur);
  EXPECT_EQ(erreur, nullptr);

  // A node put under a parent that is not its class's parent.
  auto* egare = new TNoeudReferentiel(&TC::ClasseStatique());
  TReferentiel::Racine().AjouterFils(egare);
  EXPECT_TRUE(TReferentiel::EstAVerifier());
  // A pair with neither base nor table.
  ASSERT_TRUE(egare->EnregistrerTable(nullptr, nullptr, nullptr));
  EXPECT_FALSE(egare->EnregistrerTable(nullptr, nullptr, nullptr));

  TReferentiel::Racine().Verificateur().Verifier(TCustomVerifiable::kOptionsInitiales, erreur);
  ASSERT_NE(erreur, nullptr);
  EXPECT_EQ(erreur->Message(), "La classe du noeud parent (TRacineFaux) n'est pas un anc\xEAtre de la classe du noeud (TP)");
  ASSERT_EQ(erreur->NombreFils(), 1);
  EXPECT_EQ(static_cast<TErreur*>(erreur->Fils(0))->Message(),
            "Table et Base \xE0 NIL pour le noeud : Classe = TC; Adresse = 0.2; Nombre champs = 0; Nombre tables = 1");
  EXPECT_FALSE(TReferentiel::EstAVerifier());
  delete erreur;
}

TEST_F(Referentiel, BaseMarksClimbAndOrderCheckIsReported) {
  TNoeudReferentiel* c = TReferentiel::EnregistrerClasse(TC::ClasseStatique());
  TNoeudReferentiel* r = TReferentiel::Racine().Noeud(TR::ClasseStatique());
  // Bases and tables are only compared by address here.
  int faux[4];
  auto* base = reinterpret_cast<TBase*>(&faux[0]);
  auto* tableC = reinterpret_cast<TCustomTable*>(&faux[1]);
  auto* tableP = reinterpret_cast<TCustomTable*>(&faux[2]);
  ASSERT_TRUE(c->EnregistrerTable(base, tableC, nullptr));
  EXPECT_TRUE(c->Pere()->ContientBase(base));
  EXPECT_EQ(c->Pere()->Paire(base)->Table, nullptr);
  EXPECT_TRUE(TReferentiel::Racine().ContientBase(base));
  EXPECT_FALSE(r->ContientBase(base));
  EXPECT_EQ(TReferentiel::Racine().CompterTables(base), 1);
  // The parent's marker pair refuses a table of the same base.
  EXPECT_FALSE(c->Pere()->EnregistrerTable(base, tableP, nullptr));

  // C's table refers to R, whose node comes first: no error. Swap the children's order.
  TReferentiel::DefinirVerificationOrdre([&](TNoeudReferentiel& noeud, TCustomTable&) -> std::string {
    TNoeudReferentiel* cible = TReferentiel::Racine().Noeud(TR::ClasseStatique());
    return TNoeudReferentiel::ComparerOrdre(&noeud, cible) == 1 ? std::string(cible->ClasseArticle()->Nom) : std::string();
  });
  TErreur* erreur = nullptr;
  TReferentiel::Racine().Verificateur().Verifier(TCustomVerifiable::kOptionsInitiales, erreur);
  EXPECT_EQ(Message(erreur), "<aucune>");
  TReferentiel::Racine().RetirerFils(r);
  TReferentiel::Racine().AjouterFils(r);
  TReferentiel::Racine().Verificateur().Verifier(TCustomVerifiable::kOptionsInitiales, erreur);
  EXPECT_EQ(Message(erreur), "Erreur d'ordonnancement des tables dans le r\xE9" "f\xE9" "rentiel : TC --> TR");
  delete erreur;

  // Unregistering the last table of the base unmarks the ancestors.
  ASSERT_TRUE(c->RetirerTable(base));
  EXPECT_FALSE(c->Pere()->ContientBase(base));
  EXPECT_FALSE(TReferentiel::Racine().ContientBase(base));
}

TEST_F(Referentiel, XmlOfTheTreeIsWellFormedAndAsExpected) {
  TReferentiel::EnregistrerClasse(TC::ClasseStatique());
  velcor::platform::NoeudXml export_("export");
  TReferentiel::ExporterXMLReferentiel(export_, nullptr);
  const std::string xml = velcor::platform::EcrireDocumentXml(export_);
  const std::string attendu =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<export>\n"
      "  <referentiel>\n"
      "    <noeud classe=\"TRacineFaux\">\n"
      "      <noeud classe=\"TR\">\n"
      "        <champ nom=\"Code\" type=\"INTEGER\"/>\n"
      "      </noeud>\n"
      "      <noeud classe=\"TP\">\n"
      "        <champ nom=\"Nom\" type=\"STRING\"/>\n"
      "        <noeud classe=\"TC\">\n"
      "          <champ nom=\"Cible\" type=\"TR\"/>\n"
      "          <champ nom=\"Nombre\" type=\"INTEGER\"/>\n"
      "        </noeud>\n"
      "      </noeud>\n"
      "    </noeud>\n"
      "  </referentiel>\n"
      "</export>\n";
  EXPECT_EQ(xml, attendu);

  const std::string chemin = std::string(VELCOR_BINARY_DIR) + "/referentiel-test.xml";
  ASSERT_TRUE(velcor::platform::EnregistrerDocumentXml(export_, chemin));
  EXPECT_EQ(std::system(("xmllint --noout '" + chemin + "'").c_str()), 0);
  std::remove(chemin.c_str());
}

TEST_F(Referentiel, RootJoinsTheVerifiablesServiceAndLeavesItWhenFreed) {
  TServiceVerifiablesApplication& detenteur = TServiceVerifiablesApplication::Detenteur();
  TNoeudReferentiel& racine = TReferentiel::Racine();
  EXPECT_FALSE(detenteur.Ajouter(&racine));  // already there
  TReferentiel::Liberer();
  EXPECT_FALSE(TReferentiel::Existe());
  // A check of the service after the tree is freed must not reach it.
  TErreur* erreur = nullptr;
  static_cast<TServiceVerifiables*>(detenteur.Instance())->Verifier(TCustomVerifiable::kOptionsInitiales, erreur);
  EXPECT_EQ(erreur, nullptr);
}

}  // namespace
