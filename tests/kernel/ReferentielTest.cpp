#include "kernel/Referentiel.h"
#include "kernel/VerificationReferentiel.h"
#include "kernel/CopieTables.h"
#include "kernel/TablesReferentiel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "ArticlesEssai.h"
#include "ArticlesIndex.h"
#include "FixtureReferentiel.h"
#include "foundation/Formateur.h"
#include "foundation/ServiceVelcor.h"
#include "kernel/Base.h"
#include "kernel/ChampReference.h"
#include "kernel/InfosAcces.h"
#include "kernel/ListeArticles.h"
#include "kernel/TableDeTransitoires.h"
#include "platform/core/DocumentXml.h"

// Article classes of the referential tests: R and P under the root, C under P with a field of
// class R; A and B reference each other, A itself too; Q has a field of its own child Q2;
// LienP refers to P and LienC to C.
class TRefR : public TArticle {
  VELCOR_ARTICLE(TRefR, TArticle)
 public:
  using TArticle::TArticle;
  // One row of code 99.
  static void CreerArticlesParDefaut(const TClasseArticle& classe, TCustomTable* table);
};
class TRefP : public TArticle {
  VELCOR_ARTICLE(TRefP, TArticle)
 public:
  using TArticle::TArticle;
};
class TRefC : public TRefP {
  VELCOR_ARTICLE(TRefC, TRefP)
 public:
  using TRefP::TRefP;
};
// D adds to C a field derived from C's target: its code.
class TRefD : public TRefC {
  VELCOR_ARTICLE(TRefD, TRefC)
 public:
  using TRefC::TRefC;
};
class TRefB;
class TRefA : public TArticle {
  VELCOR_ARTICLE(TRefA, TArticle)
 public:
  using TArticle::TArticle;
};
class TRefB : public TArticle {
  VELCOR_ARTICLE(TRefB, TArticle)
 public:
  using TArticle::TArticle;
};
class TRefQ : public TArticle {
  VELCOR_ARTICLE(TRefQ, TArticle)
 public:
  using TArticle::TArticle;
};
class TRefQ2 : public TRefQ {
  VELCOR_ARTICLE(TRefQ2, TRefQ)
 public:
  using TRefQ::TRefQ;
};
class TRefLienP : public TArticle {
  VELCOR_ARTICLE(TRefLienP, TArticle)
 public:
  using TArticle::TArticle;
};
class TRefLienC : public TArticle {
  VELCOR_ARTICLE(TRefLienC, TArticle)
 public:
  using TArticle::TArticle;
};

VELCOR_PROPRIETES(TRefR, Propriete(0, "Code", "INTEGER", tkInteger))

void TRefR::CreerArticlesParDefaut(const TClasseArticle& classe, TCustomTable* table) {
  int32_t ligne = MaxInt;
  table->NouvelArticle(ligne);
  TRefR(table, kHandleLibre, ligne + 1).SetInteger(0, 99);
  (void)classe;
}
VELCOR_PROPRIETES(TRefP, Propriete(0, "Nom", "STRING", tkLString))
VELCOR_PROPRIETES(TRefC, ProprieteArticle<TRefR>(1, "Cible"), Propriete(2, "Nombre", "INTEGER", tkInteger))
TInfosAcces* CheminCodeCible() {
  auto* chemin = new TInfosAcces;
  chemin->AjouterEtape(TRefC::ClasseArticleStatique(), 1);
  chemin->AjouterEtape(TRefR::ClasseArticleStatique(), 0);
  return chemin;
}
VELCOR_PROPRIETES(TRefD, AvecChemin(Propriete(3, "CodeCible", "INTEGER", tkInteger), &CheminCodeCible))
VELCOR_PROPRIETES(TRefA, ProprieteArticle<TRefB>(0, "Autre"), ProprieteArticle<TRefA>(1, "Moi"))
VELCOR_PROPRIETES(TRefB, ProprieteArticle<TRefA>(0, "Autre"))
VELCOR_PROPRIETES(TRefQ, ProprieteArticle<TRefQ2>(0, "Enfant"))
VELCOR_PROPRIETES(TRefQ2)
VELCOR_PROPRIETES(TRefLienP, ProprieteArticle<TRefP>(0, "Cible"))
VELCOR_PROPRIETES(TRefLienC, ProprieteArticle<TRefC>(0, "Cible"))

namespace {

template <class C>
const TClasseArticle& Classe() {
  return C::ClasseArticleStatique();
}

class Referentiel : public FixtureReferentielVide {
 protected:

  static std::string Message(TErreur* e) { return e != nullptr ? e->Message() : std::string("<aucune>"); }
  static TErreur* Verifier() {
    TErreur* erreur = nullptr;
    TReferentiel::Racine().Verificateur().Verifier(TCustomVerifiable::kOptionsInitiales, erreur);
    return erreur;
  }
  // A row of C (name, no target) written into the table; its row.
  static int32_t LigneC(TTable& table, const std::string& nom) {
    TBrouillonIdx brouillon(Classe<TRefC>());
    auto a = brouillon.Nouveau();
    a->SetString(0, nom);
    return Creer(table, *a);
  }
  // A row of R with its code; its row.
  static int32_t LigneR(TTable& table, int32_t code) {
    TBrouillonIdx brouillon(Classe<TRefR>());
    auto a = brouillon.Nouveau();
    a->SetInteger(0, code);
    return Creer(table, *a);
  }
  // A row of C referring to (r, ligneR); its row.
  static int32_t LigneCVers(TTable& table, const std::string& nom, TCustomTable* r, int32_t ligneR) {
    TBrouillonIdx brouillon(Classe<TRefC>());
    auto a = brouillon.Nouveau();
    a->SetString(0, nom);
    dynamic_cast<TChampReference&>(*brouillon.Colonne(1)).AffecterReference(ligneR, r, a->Ligne());
    return Creer(table, *a);
  }
  // A row whose column 0 refers to (cible, ligne); its row.
  static int32_t LigneLien(TTable& table, TCustomTable* cible, int32_t ligne) {
    TBrouillonIdx brouillon(table.ClasseArticle());
    return Creer(table, *Lien(brouillon, cible, ligne));
  }
  static std::vector<TypeReferenceArticle> Contenu(TListeArticles* liste) {
    std::unique_ptr<TListeArticles> possede(liste);
    std::vector<TypeReferenceArticle> refs;
    for (int32_t i = 0; i < liste->Nombre(); ++i) refs.push_back(liste->Reference(i));
    return refs;
  }
};

TEST_F(Referentiel, ReferencedClassesAndParentsRegisterFirstAndGiveAddresses) {
  TNoeudReferentiel* c = TReferentiel::EnregistrerClasse(Classe<TRefC>());
  ASSERT_NE(c, nullptr);
  TNoeudReferentiel& racine = TReferentiel::Racine();
  EXPECT_EQ(racine.ClasseArticle(), &TArticle::ClasseArticleStatique());
  EXPECT_EQ(racine.Adresse(), "0");
  ASSERT_EQ(racine.NombreFils(), 2);
  EXPECT_EQ(racine.FilsNoeud(0)->ClasseArticle(), &Classe<TRefR>());
  EXPECT_EQ(racine.FilsNoeud(1)->ClasseArticle(), &Classe<TRefP>());
  EXPECT_EQ(racine.FilsNoeud(0)->Adresse(), "0.0");
  EXPECT_EQ(c->Adresse(), "0.1.0");
  EXPECT_EQ(c->Profondeur(), 2);
  EXPECT_EQ(TReferentiel::EnregistrerClasse(Classe<TRefC>()), c);

  // Own fields are those past the parent's; the full list has the parent's first.
  ASSERT_EQ(c->ChampsPropres().size(), 2u);
  EXPECT_EQ(c->ChampsPropres()[0]->Libelle(), "Cible");
  auto tous = TReferentiel::ChampsPublies(Classe<TRefC>());
  ASSERT_EQ(tous.size(), 3u);
  EXPECT_EQ(tous[0]->Libelle(), "Nom");
  EXPECT_EQ(tous[2]->Libelle(), "Nombre");
  EXPECT_TRUE(TReferentiel::ChampsPublies(Classe<TRefA>()).empty());

  EXPECT_EQ(c->TexteCourt(), "Classe = TRefC; Adresse = 0.1.0; Nombre champs = 2; Nombre tables = 0");
}

TEST_F(Referentiel, TheAccessPathOfAFieldIsFoundAtItsPlaceAmongItsAncestorsFields) {
  TReferentiel::EnregistrerClasse(Classe<TRefD>());
  TInfosAcces* chemin = TReferentiel::CheminChamp(Classe<TRefD>(), 3);
  ASSERT_NE(chemin, nullptr);
  EXPECT_EQ(chemin, Classe<TRefD>().Champs().Champ(3)->InfosAcces());
  EXPECT_EQ(chemin->NombreEtapes(), 2);
  // A stored field, a place past the end, a class without node.
  for (int32_t position : {0, 1, 2, 4, -1}) EXPECT_EQ(TReferentiel::CheminChamp(Classe<TRefD>(), position), nullptr);
  EXPECT_EQ(TReferentiel::CheminChamp(Classe<TRefA>(), 0), nullptr);
  EXPECT_EQ(Message(Verifier()), "<aucune>");
}

TEST_F(Referentiel, OrderComparesSiblingsOfTheCommonAncestor) {
  TNoeudReferentiel* c = TReferentiel::EnregistrerClasse(Classe<TRefC>());
  TNoeudReferentiel* r = TReferentiel::Noeud(Classe<TRefR>());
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
  TNoeudReferentiel* a = TReferentiel::EnregistrerClasse(Classe<TRefA>());
  ASSERT_NE(a, nullptr);
  TNoeudReferentiel* b = TReferentiel::Noeud(Classe<TRefB>());
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Adresse(), "0.0");
  EXPECT_EQ(a->Adresse(), "0.1");
  // A class whose field refers to its own descendant.
  TNoeudReferentiel* q2 = TReferentiel::EnregistrerClasse(Classe<TRefQ2>());
  ASSERT_NE(q2, nullptr);
  EXPECT_EQ(q2->Adresse(), "0.2.0");
  EXPECT_EQ(TReferentiel::Racine().NombreFils(), 3);
}

TEST_F(Referentiel, CheckReportsANodeUnderTheWrongParent) {
  TReferentiel::EnregistrerClasse(Classe<TRefC>());
  TReferentiel::SetAVerifier(false);
  EXPECT_EQ(Message(Verifier()), "<aucune>");

  auto* egare = new TNoeudReferentiel(&Classe<TRefC>());
  TReferentiel::Racine().AjouterFils(egare);
  EXPECT_TRUE(TReferentiel::EstAVerifier());
  TErreur* erreur = Verifier();
  EXPECT_EQ(Message(erreur), "La classe du noeud parent (TArticle) n'est pas un anc\xEAtre de la classe du noeud (TRefP)");
  EXPECT_FALSE(TReferentiel::EstAVerifier());
  delete erreur;
}

TEST_F(Referentiel, CheckReportsATableOfABaseAboveAnotherOfTheSameBase) {
  TReferentiel::EnregistrerClasse(Classe<TRefC>());
  TBase base("Essai", false);
  TTable* p = base.CreerTable(Classe<TRefP>());
  // The walk stops at P's table: C's is not found through the base, nor freed with it.
  std::unique_ptr<TTable> c(base.CreerTable(Classe<TRefC>()));
  EXPECT_EQ(base.TablesDeClasse(Classe<TRefP>()), std::vector<TCustomTable*>{p});
  TErreur* erreur = Verifier();
  EXPECT_EQ(Message(erreur),
            "Un fils du noeud ne doit pas avoir la m\xEAme base : Classe = TRefP; Adresse = 0.1; Nombre champs = 1; "
            "Nombre tables = 1");
  delete erreur;
}

TEST_F(Referentiel, TablesRegisterUnderTheirClassAndBaseAndAreFoundThroughAncestors) {
  TBase base("Essai", false);
  std::unique_ptr<TTable> r(base.CreerTable(Classe<TRefR>()));
  std::unique_ptr<TTable> c(base.CreerTable(Classe<TRefC>()));
  TNoeudReferentiel* noeudC = TReferentiel::Noeud(Classe<TRefC>());
  ASSERT_NE(noeudC, nullptr);
  ASSERT_NE(noeudC->Paire(&base), nullptr);
  EXPECT_EQ(noeudC->Paire(&base)->Table, c.get());
  // P holds only a marker of the base; so does the root.
  EXPECT_EQ(noeudC->Pere()->Paire(&base)->Table, nullptr);
  EXPECT_TRUE(TReferentiel::Racine().ContientBase(&base));
  // Every node holds the base so far; A's node, once made, lacks it.
  TVerifierPresenceBase sansBase(&base, true);
  EXPECT_EQ(TReferentiel::Racine().Visiter(sansBase, nullptr), 0);
  TReferentiel::EnregistrerClasse(Classe<TRefA>());
  EXPECT_EQ(TReferentiel::Racine().Visiter(sansBase, nullptr), 1);

  EXPECT_EQ(base.NombreTables(), 2);
  EXPECT_EQ(base.TablesDeClasse(Classe<TRefP>()), std::vector<TCustomTable*>{c.get()});
  EXPECT_EQ(base.Table(Classe<TRefP>()), c.get());
  EXPECT_EQ(base.TablesDeClasse(TArticle::ClasseArticleStatique()), (std::vector<TCustomTable*>{r.get(), c.get()}));
  EXPECT_EQ(base.Table(TArticle::ClasseArticleStatique()), nullptr);  // two tables
  EXPECT_TRUE(base.TablesDeClasse(Classe<TRefA>()).empty());

  // A second table of C in the same base is refused and freed at once; the first stays.
  EXPECT_EQ(base.CreerTable(Classe<TRefC>()), nullptr);
  EXPECT_EQ(base.NombreTables(), 2);
  EXPECT_EQ(base.Table(Classe<TRefC>()), c.get());

  // A table without base is registered apart; a transient table is not registered.
  TTable libre(Classe<TRefC>(), nullptr);
  EXPECT_EQ(TReferentiel::TablesDeClasse(Classe<TRefC>(), nullptr), std::vector<TCustomTable*>{&libre});
  TBrouillonIdx transitoire(Classe<TRefR>());
  EXPECT_TRUE(TReferentiel::TablesDeClasse(Classe<TRefR>(), nullptr).empty());

  std::unique_ptr<TTable> troisieme(base.CreerTable(Classe<TRefA>()));
  EXPECT_EQ(base.TexteCourt(), "TBase contenant 3 tables(s)");

  // The last table of the base below P gone, P and only P loses the base's mark.
  c.reset();
  EXPECT_FALSE(TReferentiel::Noeud(Classe<TRefP>())->ContientBase(&base));
  EXPECT_TRUE(TReferentiel::Racine().ContientBase(&base));
  r.reset();
  troisieme.reset();
  EXPECT_FALSE(TReferentiel::Racine().ContientBase(&base));
}

// A table made for a base is handed to it: the base keeps the one the registry holds and frees
// it with itself; one the registry refuses is freed at once (the sanitizer sees either fault).
TEST_F(Referentiel, ATableHandedToItsBaseIsKeptAndARefusedOneFreed) {
  TBase base("Essai", false);
  TTable* gardee = ConfierTable(std::make_unique<TTable>(Classe<TRefC>(), &base, false, 1024));
  ASSERT_NE(gardee, nullptr);
  EXPECT_EQ(base.Table(Classe<TRefC>()), gardee);
  EXPECT_EQ(ConfierTable(std::make_unique<TTable>(Classe<TRefC>(), &base, false, 1024)), nullptr);
  EXPECT_EQ(base.NombreTables(), 1);
  EXPECT_EQ(ConfierTable(nullptr), nullptr);
}

TEST_F(Referentiel, TheNodeTraceShowsItsPairs) {
  TBase base("Essai", false);
  TTable* r = base.CreerTable(Classe<TRefR>());
  base.CreerArticlesParDefaut();
  EXPECT_EQ(r->TexteArticle(0), "99");
  TCustomTraceur traceur;
  // The base's detailed trace is the full trace of its tables.
  EXPECT_EQ(base.Tracer(true, &traceur), r->Tracer(true, &traceur));
  EXPECT_EQ(base.Tracer(false, &traceur), "TBase contenant 1 tables(s)");
  const std::string trace = TReferentiel::Noeud(Classe<TRefR>())->TracerProprietes(&traceur);
  EXPECT_NE(trace.find("Classe = TRefR\r\n"), std::string::npos) << trace;
  EXPECT_NE(trace.find("Adresse = 0.0\r\n"), std::string::npos) << trace;
  EXPECT_NE(trace.find("TypeBaseEtTable\r\n  Base = TBase contenant 1 tables(s)\r\n  Table = TTable de TRefR\r\n"),
            std::string::npos)
      << trace;
}

TEST_F(Referentiel, OrderCheckOnRealTables) {
  TBase base("Essai", false);
  base.CreerTable(Classe<TRefR>());
  base.CreerTable(Classe<TRefC>());
  EXPECT_EQ(Message(Verifier()), "<aucune>");
  // R after P: C's table now comes before the class its reference column points at.
  TNoeudReferentiel* r = TReferentiel::Noeud(Classe<TRefR>());
  TReferentiel::Racine().RetirerFils(r);
  TReferentiel::Racine().AjouterFils(r);
  TErreur* erreur = Verifier();
  EXPECT_EQ(Message(erreur), "Erreur d'ordonnancement des tables dans le r\xE9" "f\xE9" "rentiel : TRefC --> TRefR");
  delete erreur;
}

TEST_F(Referentiel, ReferencingRowsAreFoundThroughTheClassAndItsAncestors) {
  TBase base("Essai", false);
  TBase autre("Autre", false);
  TTable* c = base.CreerTable(Classe<TRefC>());
  TTable* lienP = base.CreerTable(Classe<TRefLienP>());
  TTable* lienC = base.CreerTable(Classe<TRefLienC>());
  TTable* lienPAutre = autre.CreerTable(Classe<TRefLienP>());
  const int32_t x = LigneC(*c, "x");
  const int32_t y = LigneC(*c, "y");
  const int32_t p0 = LigneLien(*lienP, c, x);
  LigneLien(*lienP, c, y);
  const int32_t p2 = LigneLien(*lienP, c, x);
  const int32_t c0 = LigneLien(*lienC, c, x);
  const int32_t a0 = LigneLien(*lienPAutre, c, x);

  // The node's own columns first (C), then its ancestors' (P); the other base's too when no
  // base is given.
  const TypeReferenceArticle cible = RefIdx(c, x);
  EXPECT_EQ(Contenu(TReferentiel::Referencants(cible, nullptr, true, nullptr)),
            (std::vector<TypeReferenceArticle>{RefIdx(lienC, c0), RefIdx(lienP, p0), RefIdx(lienP, p2),
                                               RefIdx(lienPAutre, a0)}));
  EXPECT_EQ(Contenu(TReferentiel::Referencants(cible, nullptr, true, &autre)),
            std::vector<TypeReferenceArticle>{RefIdx(lienPAutre, a0)});

  // A transient copy of x stands for it in the transient table of C: found without a filter,
  // passed over by a filter that skips transient tables.
  TArticle* copie = c->Article(x + 1, true);
  ASSERT_NE(copie, nullptr);
  TTableDeTransitoires* transitoires = TGestionnaireTablesTransitoires::Trouver(Classe<TRefC>());
  const auto sansFiltre = Contenu(TReferentiel::Referencants(cible, nullptr, true, nullptr));
  EXPECT_EQ(sansFiltre.size(), 5u);
  EXPECT_EQ(std::count_if(sansFiltre.begin(), sansFiltre.end(),
                          [&](const TypeReferenceArticle& r) { return r.Table == transitoires; }),
            1);
  TCustomFiltreArticle filtre;
  filtre.NePlusRamasser();  // it lives on the stack, past the collection below
  const auto filtres = Contenu(TReferentiel::Referencants(cible, &filtre, true, nullptr));
  EXPECT_EQ(filtres.size(), 4u);
  // An article, or a transient copy standing for it, is asked for its reference.
  EXPECT_EQ(Contenu(TReferentiel::ReferencantsArticle(*c->Article(x + 1), &filtre, true, nullptr)), filtres);
  EXPECT_EQ(Contenu(TReferentiel::ReferencantsArticle(*copie, &filtre, true, nullptr)), filtres);

  // Deleting x resets the references to it through P's column as well as C's.
  TArticle* article = c->Article(x + 1);
  ASSERT_NE(article, nullptr);
  EXPECT_EQ(TexteErreur(article->Supprimer()), "nullptr");
  EXPECT_TRUE(EstReferenceArticleNulle(lienP->Colonne(0)->Reference(p0)));
  EXPECT_TRUE(EstReferenceArticleNulle(lienC->Colonne(0)->Reference(c0)));
  EXPECT_TRUE(EstReferenceArticleNulle(lienPAutre->Colonne(0)->Reference(a0)));
  EXPECT_TRUE(Contenu(TReferentiel::Referencants(cible, &filtre, true, nullptr)).empty());
  EXPECT_EQ(Contenu(TReferentiel::Referencants(RefIdx(c, y), &filtre, true, nullptr)).size(), 1u);
  TServicesApplication::ExecuterTout();  // the copy goes before its table
}

TEST_F(Referentiel, ABaseFreesItsTablesAndSerialisesNameAndOption) {
  auto* base = new TBase("AB", true);
  base->CreerTable(Classe<TRefR>());
  base->CreerTable(Classe<TRefC>());
  ASSERT_EQ(base->NombreTables(), 2);
  delete base;  // ASan reports the tables if they are not freed
  EXPECT_TRUE(TReferentiel::Racine().Paires().empty());
  EXPECT_TRUE(TReferentiel::Noeud(Classe<TRefC>())->Paires().empty());

  TBase ecrite("AB", true);
  TBinaryFormatter ecriture;
  ecrite.Serialize(ecriture, nullptr);
  const std::vector<uint8_t> octets(ecriture.Memoire(), ecriture.Memoire() + ecriture.Taille());
  EXPECT_EQ(octets, (std::vector<uint8_t>{2, 0, 0, 0, 'A', 'B', 1}));
  ecriture.SetPosition(0);
  TBase lue;
  lue.Deserialize(ecriture, nullptr);
  EXPECT_EQ(lue.Nom(), "AB");
  EXPECT_TRUE(lue.Option());
  // Copying names only takes no table.
  TBase copie;
  copie.Assigner(ecrite, true);
  EXPECT_EQ(copie.Nom(), "AB");
}

TEST_F(Referentiel, ABaseCopyIsIndependentAndOutlivesItsSource) {
  auto* source = new TBase("Source", true);
  TTable* r = source->CreerTable(Classe<TRefR>());
  TTable* c = source->CreerTable(Classe<TRefC>());
  LigneR(*r, 5);
  const int32_t r1 = LigneR(*r, 7);
  const int32_t c0 = LigneCVers(*c, "x", r, r1);
  TBase copie("Copie", false);
  copie.CreerTable(Classe<TRefA>());  // the copy's own tables give way to the source's

  copie.Assigner(*source);
  EXPECT_EQ(copie.Nom(), "Source");
  EXPECT_TRUE(copie.Option());
  EXPECT_EQ(copie.NombreTables(), 2);
  EXPECT_EQ(copie.Table(Classe<TRefA>()), nullptr);
  TCustomTable* rCopie = copie.Table(Classe<TRefR>());
  auto* cCopie = dynamic_cast<TTable*>(copie.Table(Classe<TRefC>()));
  ASSERT_NE(rCopie, nullptr);
  ASSERT_NE(cCopie, nullptr);
  EXPECT_NE(cCopie, c);
  // The copied reference points at the copy's table of R.
  EXPECT_EQ(cCopie->Colonne(1)->Reference(c0), RefIdx(rCopie, r1));
  EXPECT_EQ(Message(Verifier()), "<aucune>");

  // A change on one side leaves the other as it was.
  c->Article(c0 + 1)->SetString(0, "y");
  EXPECT_EQ(cCopie->Article(c0 + 1)->GetString(0), "x");
  cCopie->Article(c0 + 1)->SetString(0, "z");
  EXPECT_EQ(c->Article(c0 + 1)->GetString(0), "y");

  // Freeing the source leaves the copy whole.
  delete source;
  EXPECT_EQ(copie.NombreTables(), 2);
  EXPECT_EQ(cCopie->TexteArticle(c0), "z | 7 | 0");
  // Deleting the referenced row in the copy resets the copy's reference.
  EXPECT_EQ(TexteErreur(dynamic_cast<TTable*>(rCopie)->Article(r1 + 1)->Supprimer()), "nullptr");
  EXPECT_TRUE(EstReferenceArticleNulle(cCopie->Colonne(1)->Reference(c0)));
}

TEST_F(Referentiel, XmlOfTheTreeIsWellFormedAndAsExpected) {
  TReferentiel::EnregistrerClasse(Classe<TRefC>());
  velcor::platform::NoeudXml export_("export");
  TReferentiel::ExporterXMLReferentiel(export_, nullptr);
  const std::string xml = velcor::platform::EcrireDocumentXml(export_);
  const std::string attendu =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<export>\n"
      "  <referentiel>\n"
      "    <noeud classe=\"TArticle\">\n"
      "      <noeud classe=\"TRefR\">\n"
      "        <champ nom=\"Code\" type=\"INTEGER\"/>\n"
      "      </noeud>\n"
      "      <noeud classe=\"TRefP\">\n"
      "        <champ nom=\"Nom\" type=\"STRING\"/>\n"
      "        <noeud classe=\"TRefC\">\n"
      "          <champ nom=\"Cible\" type=\"TREFR\"/>\n"
      "          <champ nom=\"Nombre\" type=\"INTEGER\"/>\n"
      "        </noeud>\n"
      "      </noeud>\n"
      "    </noeud>\n"
      "  </referentiel>\n"
      "</export>\n";
  EXPECT_EQ(xml, attendu);

  EXPECT_TRUE(XmlBienForme(export_, "referentiel-test.xml"));
}

TEST_F(Referentiel, RootJoinsTheVerifiablesServiceAndLeavesItWhenFreed) {
  TServiceVerifiablesApplication& detenteur = TServiceVerifiablesApplication::Detenteur();
  TNoeudReferentiel& racine = TReferentiel::Racine();
  EXPECT_FALSE(detenteur.Ajouter(&racine));  // already there
  TReferentielManager::Detenteur().Finaliser();
  EXPECT_FALSE(TReferentiel::Existe());
  // A check of the service after the tree is freed must not reach it.
  TErreur* erreur = nullptr;
  static_cast<TServiceVerifiables*>(detenteur.Instance())->Verifier(TCustomVerifiable::kOptionsInitiales, erreur);
  EXPECT_EQ(erreur, nullptr);
}

}  // namespace
