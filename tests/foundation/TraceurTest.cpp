#include "foundation/Traceur.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

namespace {

class TTraceurAHeureFixe : public TCustomTraceur {
  VELCOR_CLASSE(TTraceurAHeureFixe, TCustomTraceur)
 protected:
  std::string TexteHorodatage() override { return "13/12/26 09:05:07"; }
};

// A traceable object with one property and traceable elements.
class TNoeud : public TCustomTracable {
  VELCOR_CLASSE(TNoeud, TCustomTracable)
 public:
  explicit TNoeud(std::string nom = "n") : nom_(std::move(nom)) {}
  std::string TracerProprietes(TCustomTraceur* traceur) override {
    return traceur->EcrirePaire("Nom", nom_);
  }
  std::string TracerElements(bool detail, TCustomTraceur* traceur) override {
    std::string texte;
    if (detail)
      for (auto& e : elements) texte += e->Tracer(detail, traceur);
    return texte;
  }
  std::string TexteCourt() override { return "Noeud " + nom_; }
  std::vector<std::unique_ptr<TNoeud>> elements;

 private:
  std::string nom_;
};

// A class of another family, traced through its delegate.
class TPorteur : public TObjetInterfacable {
  VELCOR_CLASSE(TPorteur, TObjetInterfacable)
 public:
  std::string TracerProprietes(TCustomTraceur* traceur) { return traceur->EcrirePaire("Porte", "oui"); }
  std::string TracerElements(bool, TCustomTraceur*) { return std::string(); }
  std::string Tracer(bool detail, TCustomTraceur* traceur) {
    if (!DelegueTracable(delegue_, this).TraceActive()) return std::string();
    return TracerBloc(
        *this, detail, traceur, [this](TCustomTraceur* t) { return TracerProprietes(t); },
        [this](bool d, TCustomTraceur* t) { return TracerElements(d, t); });
  }
  std::string TexteCourt() { return "porteur"; }

 protected:
  void* ObtenirInterface(const TGUID& iid) override {
    if (iid == ITracable::IID) return static_cast<ITracable*>(&DelegueTracable(delegue_, this));
    return TObjetInterfacable::ObtenirInterface(iid);
  }

 private:
  std::unique_ptr<TDelegueTracable<TPorteur>> delegue_;
};

}  // namespace

TEST(Traceur, LinesAreByteExact) {
  struct Cas {
    int niveau;
    int compteurAvant;
    bool numero;
    bool heure;
    std::string texte;
    std::string ligne;
  };
  const Cas cas[] = {
      {0, 0, false, false, "Message = abc", "Message = abc\r\n"},
      {2, 6, true, false, "TErreur", "[     7 ]     TErreur\r\n"},
      {1, 0, false, true, "x", "13/12/26 09:05:07 |   x\r\n"},
      {3, 99998, true, true, "y", "[ 99999 ] 13/12/26 09:05:07 |       y\r\n"},
      {0, 123455, true, false, "z", "[ 123456 ] z\r\n"},
  };
  for (const Cas& c : cas) {
    TTraceurAHeureFixe t;
    t.SetNumerotation(c.numero);
    t.SetHorodatage(c.heure);
    for (int i = 0; i < c.compteurAvant; ++i) t.EcrireLigne(".");  // the counter where the case wants it
    t.SetNiveau(c.niveau);
    std::string avant = t.Contenu();
    EXPECT_EQ(t.EcrireLigne(c.texte), c.ligne);
    EXPECT_EQ(t.Contenu().substr(avant.size()), c.ligne);
  }
}

TEST(Traceur, PairsOpeningsFormatsAndNothingLines) {
  TCustomTraceur t;
  EXPECT_EQ(t.EcrirePaire("Message", "abc"), "Message = abc\r\n");
  EXPECT_EQ(t.Ouvrir("classe", "TErreur"), "TErreur\r\n");  // the tag is not written
  EXPECT_EQ(t.Fermer("classe"), "");
  EXPECT_EQ(t.EcrireFormat("%s (%d)", "Table", 3), "Table (3)\r\n");
  EXPECT_EQ(t.NombreLignes(), 3);

  EXPECT_EQ(t.EcrireLigne(""), "");  // nothing written, counter unchanged
  EXPECT_EQ(t.NombreLignes(), 3);
  t.SetActif(false);
  EXPECT_EQ(t.EcrirePaire("a", "b"), "");
  EXPECT_EQ(t.NombreLignes(), 3);
  EXPECT_EQ(t.Contenu(), "Message = abc\r\nTErreur\r\nTable (3)\r\n");

  t.SetNiveau(-3);
  EXPECT_EQ(t.Niveau(), 0);
}

TEST(Traceur, RealTimestampHasItsFormat) {
  TCustomTraceur t;
  t.SetHorodatage(true);
  EXPECT_TRUE(std::regex_match(t.EcrireLigne("x"),
                               std::regex(R"(\d\d/\d\d/\d\d \d\d:\d\d:\d\d \| x\r\n)")));
}

TEST(Traceur, EachLineGoesToSurLigne) {
  TCustomTraceur t;
  std::vector<std::string> recues;
  t.SurLigne = [&](TCustomTraceur* traceur, const std::string& ligne) {
    EXPECT_EQ(traceur, &t);
    recues.push_back(ligne);
  };
  t.EcrireLigne("a");
  t.EcrireLigne("");
  t.EcrirePaire("b", "c");
  EXPECT_EQ(recues, (std::vector<std::string>{"a\r\n", "b = c\r\n"}));
}

TEST(Traceur, FileTracerTruncatesItsFile) {
  const std::string chemin = testing::TempDir() + "traceur_test.txt";
  {
    std::ofstream ancien(chemin);
    ancien << "ancien contenu bien plus long que les lignes\n";
  }
  {
    TCustomTraceur t(chemin);
    t.EcrireLigne("un");
    t.SetNiveau(1);
    t.EcrireLigne("deux");
    EXPECT_EQ(t.Contenu(), "");
  }
  std::ifstream lu(chemin, std::ios::binary);
  std::stringstream tout;
  tout << lu.rdbuf();
  EXPECT_EQ(tout.str(), "un\r\n  deux\r\n");
  std::remove(chemin.c_str());

  EXPECT_THROW(TCustomTraceur("/dossier/qui/n/existe/pas/trace.txt"), std::runtime_error);
}

TEST(Traceur, TraceableBlocksNestOneLevelDeeper) {
  TNoeud racine("r");
  racine.elements.push_back(std::make_unique<TNoeud>("a"));
  racine.elements.push_back(std::make_unique<TNoeud>("b"));
  racine.elements[0]->elements.push_back(std::make_unique<TNoeud>("c"));
  TCustomTraceur t;
  t.SetNiveau(1);
  const std::string attendu =
      "  TNoeud\r\n"
      "    Nom = r\r\n"
      "    TNoeud\r\n"
      "      Nom = a\r\n"
      "      TNoeud\r\n"
      "        Nom = c\r\n"
      "    TNoeud\r\n"
      "      Nom = b\r\n";
  EXPECT_EQ(racine.Tracer(true, &t), attendu);
  EXPECT_EQ(t.Contenu(), attendu);
  EXPECT_EQ(t.Niveau(), 1);  // back where it was
  EXPECT_EQ(TracerObjet(&racine, false, &t), "  TNoeud\r\n    Nom = r\r\n");

  // Trace off: nothing, whatever the elements.
  racine.SetTraceActive(false);
  EXPECT_EQ(racine.Tracer(true, &t), "");
  EXPECT_EQ(TracerObjet(&racine, true, &t), "");

  TObjetInterfacable muet;
  EXPECT_EQ(TracerObjet(&muet, true, &t), "");
  EXPECT_EQ(TracerObjet(nullptr, true, &t), "");
}

TEST(Traceur, NoTracerMeansTheDefaultOne) {
  TCustomTraceur* defaut = ObtenirTraceurParDefaut();
  ASSERT_NE(defaut, nullptr);
  EXPECT_EQ(ObtenirTraceurParDefaut(), defaut);
  TNoeud n("d");
  std::string avant = defaut->Contenu();
  EXPECT_EQ(n.Tracer(false, nullptr), "TNoeud\r\n  Nom = d\r\n");
  EXPECT_EQ(defaut->Contenu().substr(avant.size()), "TNoeud\r\n  Nom = d\r\n");
  TTraceurParDefaut::FinaliserClasse();
  EXPECT_EQ(ObtenirTraceurParDefaut()->Contenu(), "");  // a new one, empty
  TTraceurParDefaut::FinaliserClasse();
}

TEST(Traceur, DelegateAnswersForItsOwner) {
  TPorteur porteur;
  ITracable* t = Supports<ITracable>(&porteur);
  ASSERT_NE(t, nullptr);
  TCustomTraceur traceur;
  EXPECT_EQ(t->Tracer(true, &traceur), "TPorteur\r\n  Porte = oui\r\n");
  EXPECT_EQ(t->TexteCourt(), "porteur");
  EXPECT_EQ(t->TracerProprietes(&traceur), "Porte = oui\r\n");
  t->SetTraceActive(false);
  EXPECT_EQ(TracerObjet(&porteur, true, &traceur), "");
}
