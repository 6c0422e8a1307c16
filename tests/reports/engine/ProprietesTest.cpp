// Property trees: every refusal with its class and message, the tree left as it was after each;
// names sorted and found without case; dotted paths; extraction; copies that outlive their source.

#include "reports/engine/Proprietes.h"

#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

#include "reports/engine/SauvegardeurXML.h"

namespace velcor::rapports {
namespace {

// The fixture tree: an integer "n", a text "t" and a sub-tree "sous" holding a Boolean "b".
std::unique_ptr<TProprietes> Exemple() {
  // Order matters here: "sous" must exist before "sous.b" is added, because adding below a missing
  // name raises an exception. The top level ends with three entries, n, sous and t, which is why
  // position 3 is the first one out of bounds in the refusal cases.
  auto arbre = std::make_unique<TProprietes>();
  arbre->Ajouter("n", ValeurInteger(7));
  arbre->Ajouter("t", ValeurString("texte"));
  // The new sub-tree is passed as a raw pointer and belongs to the value from then on, so nothing
  // here deletes it.
  arbre->Ajouter("sous", ValeurProprietes(new TProprietes()));
  arbre->Ajouter("sous.b", ValeurBoolean(true));
  return arbre;
}

TEST(Proprietes, EveryRefusalHasItsClassAndMessageAndLeavesTheTreeUnchanged) {
  enum Classe { TypeMismatch, PathInvalide, Inexistante, DoublonListe };
  struct Cas {
    const char* quoi;
    std::function<void(TProprietes&)> operation;
    Classe classe;
    std::string message;
  };
  // The table's lambdas capture v and nom by reference, so both are declared before it and live as
  // long as it does. What a case leaves in them is not checked.
  ValeurPropriete v;
  std::string nom;
  const std::vector<Cas> cas = {
      {"an integer read as a Boolean", [&](TProprietes& a) { a.Lire("n", v); EnBoolean(v); }, TypeMismatch,
       "Type mismatch : 5 attendu 0 trouv\xE9"},
      {"a tree read as a text", [&](TProprietes& a) { a.Lire("sous", v); EnString(v); }, TypeMismatch,
       "Type mismatch : 4 attendu 6 trouv\xE9"},
      {"a path starting with a dot", [&](TProprietes& a) { a.Lire(".n", v); }, PathInvalide,
       "S\xE9parateur \".\" mal plac\xE9 dans \".n\""},
      {"adding at a path starting with a dot", [&](TProprietes& a) { a.Ajouter(".x", ValeurInteger(1)); },
       PathInvalide, "S\xE9parateur \".\" mal plac\xE9 dans \".x\""},
      {"reading below an integer", [&](TProprietes& a) { a.Chercher("n.x", v); }, PathInvalide,
       "Path invalide : sous-propri\xE9t\xE9 de type 0 et non 6 (tvProprietes)"},
      {"extracting below a text", [&](TProprietes& a) { a.Extraire("t.x"); }, PathInvalide,
       "Path invalide : sous-propri\xE9t\xE9 de type 4 et non 6 (tvProprietes)"},
      {"adding below an integer", [&](TProprietes& a) { a.Ajouter("n.x", ValeurInteger(1)); }, PathInvalide,
       "Path invalide : sous-propriete de type 0 et non 6 (tvProprietes)"},
      {"adding below a missing name", [&](TProprietes& a) { a.Ajouter("absent.x", ValeurInteger(1)); },
       Inexistante, "Sous-propri\xE9t\xE9 non trouv\xE9" "e : absent"},
      {"reading a missing name", [&](TProprietes& a) { a.Lire("sous.absent", v); }, Inexistante,
       "Propri\xE9t\xE9 non trouv\xE9" "e : sous.absent"},
      {"a position at the end", [&](TProprietes& a) { a.Element(a.Nombre(), nom, v); }, Inexistante,
       "Index propri\xE9t\xE9 hors limites (3)"},
      {"a name present in another case", [&](TProprietes& a) { a.Ajouter("N", ValeurInteger(8)); }, DoublonListe,
       kTexteDoublonListe},
      {"a name present in a sub-tree", [&](TProprietes& a) { a.Ajouter("sous.B", ValeurBoolean(false)); },
       DoublonListe, kTexteDoublonListe},
      {"a tree added under a name present",
       [&](TProprietes& a) {
         auto* p = new TProprietes();
         p->Ajouter("x", ValeurInteger(1));
         a.Ajouter("sous", ValeurProprietes(p));  // freed with the refused value
       },
       DoublonListe, kTexteDoublonListe},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    auto arbre = Exemple();
    // The XML text serves as a snapshot of the tree: taken before the operation and compared after
    // the catch, it reveals an entry that a refused call left half added or removed.
    const std::string avant = TSauvegardeurXML::TexteXML(*arbre);
    try {
      c.operation(*arbre);
      ADD_FAILURE() << "nothing raised";
    } catch (const std::exception& e) {
      // typeid on a reference to a polymorphic exception gives its dynamic class, so the match is
      // exact: a class derived from the expected one fails the test, which a catch by the expected
      // class would let through.
      const std::type_info& attendu = c.classe == TypeMismatch   ? typeid(EExceptionProprieteTypeMismatch)
                                      : c.classe == PathInvalide ? typeid(EExceptionProprietePathInvalide)
                                      : c.classe == Inexistante  ? typeid(EExceptionProprieteInexistante)
                                                                 : typeid(EStringListError);
      EXPECT_EQ(typeid(e), attendu) << typeid(e).name();
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    EXPECT_EQ(TSauvegardeurXML::TexteXML(*arbre), avant);
  }
}

TEST(Proprietes, NamesAreSortedAndFoundWithoutCaseAndPathsGoDownTheLevels) {
  TProprietes arbre;
  // The names go in unsorted. Sorting by byte would put B (0x42) and Z (0x5A) before a (0x61), and
  // the accented name (0xE9) last; the expected list ignores case and puts the accented word right
  // after "ete".
  for (const char* nom : {"f", "\xE9t\xE9", "B", "a", "ete", "Z"}) arbre.Ajouter(nom, ValeurInteger(0));
  std::vector<std::string> noms;
  for (int i = 0; i < arbre.Nombre(); ++i) noms.push_back(arbre.NomElement(i));
  EXPECT_EQ(noms, (std::vector<std::string>{"a", "B", "ete", "\xE9t\xE9", "f", "Z"}));

  auto exemple = Exemple();
  ValeurPropriete v;
  ASSERT_TRUE(exemple->Chercher("SOUS.B", v));
  EXPECT_TRUE(EnBoolean(v));
  ASSERT_TRUE(exemple->Chercher("n.", v));  // a final dot names the name before it
  EXPECT_EQ(EnInteger(v), 7);
  // Chercher answers false for a missing last name, where Lire raises an exception for the same
  // path.
  EXPECT_FALSE(exemple->Chercher("sous.absent", v));
  EXPECT_TRUE(exemple->Existe("Sous.b"));
  EXPECT_FALSE(exemple->Existe("n.x"));  // an integer is no level: false, not an error
  EXPECT_FALSE(exemple->Existe("absent.b"));

  // A replacing add keeps one entry, with the new value.
  exemple->AjouterValeur("sous.b", std::make_unique<TValeurProp>(ValeurBoolean(false)), true);
  exemple->Lire("sous.b", v);
  EXPECT_FALSE(EnBoolean(v));

  // A set is stored over 32 bytes and read back in the number of bytes asked.
  const uint8_t ensemble[2] = {0x05, 0x80};
  exemple->AjouterEnsemble("sous.e", ensemble, 2);
  // The buffer starts at 0xAA so that the zero expected in its third byte proves the read wrote
  // there, although the set was given as two bytes.
  uint8_t lu[3] = {0xAA, 0xAA, 0xAA};
  ASSERT_TRUE(exemple->LireEnsemble("sous.e", lu, 3));
  EXPECT_EQ((std::vector<int>{lu[0], lu[1], lu[2]}), (std::vector<int>{0x05, 0x80, 0}));
  EXPECT_FALSE(exemple->LireEnsemble("sous.absent", lu, 3));
}

TEST(Proprietes, ExtractionHandsTheSubTreeOverAndCopiesOutliveTheirSource) {
  auto arbre = Exemple();
  arbre->Ajouter("sous.blob", ValeurBlob({1, 2, 3}));
  // The copy is taken before the extraction, so it keeps "sous" with both b and blob when the
  // source loses them.
  auto copie = TProprietes::Copier(*arbre);

  std::unique_ptr<TProprietes> sous = arbre->Extraire("Sous");
  ASSERT_NE(sous, nullptr);
  EXPECT_FALSE(arbre->Existe("sous"));
  EXPECT_EQ(arbre->Nombre(), 2);
  EXPECT_EQ(sous->Nombre(), 2);
  EXPECT_EQ(arbre->Extraire("absent"), nullptr);
  // A missing level gives null here, while adding below that same missing name raises an
  // exception.
  EXPECT_EQ(arbre->Extraire("absent.x"), nullptr);

  // The copy holds its own texts, blobs and sub-trees: the source gone, it reads whole.
  arbre.reset();
  // The extracted sub-tree no longer belongs to arbre, so it must be released separately before
  // the copy can be shown to depend on neither.
  sous.reset();
  ValeurPropriete v;
  copie->Lire("t", v);
  EXPECT_EQ(EnString(v), "texte");
  copie->Lire("sous.blob", v);
  EXPECT_EQ(v.Blob, (std::vector<uint8_t>{1, 2, 3}));
  copie->Lire("sous", v);
  EXPECT_EQ(EnProprietes(v)->Nombre(), 2);
}

}  // namespace
}  // namespace velcor::rapports
