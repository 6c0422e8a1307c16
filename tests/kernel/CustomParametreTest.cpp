#include "foundation/FormatBinaire.h"
#include "foundation/Formateur.h"
#include "kernel/AssociationNomClasse.h"
#include "kernel/ParametreBooleen.h"
#include "kernel/ParametreCardinal.h"
#include "kernel/ParametreDouble.h"
#include "kernel/ParametreDuree.h"
#include "kernel/ParametreInt64.h"
#include "kernel/ParametreInteger.h"
#include "kernel/ParametreInterface.h"
#include "kernel/ParametreObject.h"
#include "kernel/ParametreReal.h"
#include "kernel/ParametreReferenceArticle.h"
#include "kernel/ParametreSingle.h"
#include "kernel/ParametreString.h"
#include "kernel/ParametreTDateTime.h"
#include "kernel/ParametreWideString.h"
#include "FixtureParametres.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

using velcor::platform::TMemoryStream;

namespace {

using Octets = std::vector<uint8_t>;

Octets operator+(Octets a, const Octets& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
Octets Entier(int32_t v) {
  Octets o(4);
  velcor::format_binaire::EncoderLE<int32_t>(v, o.data());
  return o;
}
Octets Texte(const std::string& t) { return Entier(static_cast<int32_t>(t.size())) + Octets(t.begin(), t.end()); }

Octets Ecrire(TObject* objet) {
  TBinaryFormatter f;
  f.WriteObject(objet, nullptr);
  return Octets(f.Memoire(), f.Memoire() + f.Taille());
}

// Reads one object record; the caller owns what it reads.
std::unique_ptr<TObject> Lire(const Octets& octets) {
  TMemoryStream flux;
  flux.Write(octets.data(), static_cast<int64_t>(octets.size()));
  flux.SetPosition(0);
  TBinaryFormatter f(&flux);
  return std::unique_ptr<TObject>(f.ReadObject());
}

template <class P>
std::unique_ptr<P> AllerRetour(P& parametre) {
  std::unique_ptr<TObject> lu = Lire(Ecrire(&parametre));
  auto* p = dynamic_cast<P*>(lu.get());
  if (p == nullptr) return nullptr;
  lu.release();
  return std::unique_ptr<P>(p);
}

// Tells when it goes.
class TParametreTemoin : public TParametreInteger {
  VELCOR_CLASSE(TParametreTemoin, TParametreInteger)
 public:
  TParametreTemoin() = default;
  TParametreTemoin(bool* libere, bool ramasser) : TParametreInteger("temoin", ramasser), libere_(libere) {}
  ~TParametreTemoin() override {
    if (libere_ != nullptr) *libere_ = true;
  }

 private:
  bool* libere_ = nullptr;
};

class TObjetEssai : public TCustomSerializable {
  VELCOR_CLASSE(TObjetEssai, TCustomSerializable)
 public:
  int32_t x = 0;
  void Serialize(IFormatter& f, const TClasse*) override { f.WriteInteger(x); }
  void Deserialize(IFormatter& f, const TClasse*) override { f.ReadInteger(x); }
};

using AssociationNomClasse = FixtureParametres;
using CustomParametre = FixtureParametres;
using Parametre = FixtureParametres;

}  // namespace

TEST_F(AssociationNomClasse, LookUpIsExactOnTheUpperCaseNames) {
  struct Cas {
    const char* nom;
    const TClasse* classe;
  };
  const Cas cas[] = {
      {"DOUBLE", &TParametreDouble::ClasseStatique()},
      {"Double", nullptr},
      {"double", nullptr},
      {"INTEGER", &TParametreInteger::ClasseStatique()},
      {"LONGINT", &TParametreInteger::ClasseStatique()},
      {"LongInt", nullptr},
      {"BOOLEAN", &TParametreBooleen::ClasseStatique()},
      {"CARDINAL", &TParametreCardinal::ClasseStatique()},
      {"LONGCARD", &TParametreCardinal::ClasseStatique()},
      {"UINT32", &TParametreCardinal::ClasseStatique()},
      {"INT64", &TParametreInt64::ClasseStatique()},
      {"REAL", &TParametreReal::ClasseStatique()},
      {"SINGLE", &TParametreSingle::ClasseStatique()},
      {"TDATETIME", &TParametreTDateTime::ClasseStatique()},
      {"TYPEDUREESTOCKEE", &TParametreDuree::ClasseStatique()},
      {"STRING", &TParametreString::ClasseStatique()},
      {"WIDESTRING", &TParametreWideString::ClasseStatique()},
      {"TOBJECT", &TParametreObject::ClasseStatique()},
      {"INTERFACE", nullptr},
      {"", nullptr},
  };
  for (const Cas& c : cas) EXPECT_EQ(ClasseParametreDeType(c.nom), c.classe) << c.nom;
}

TEST_F(AssociationNomClasse, LastRegistrationWinsAndNoClassRemovesTheName) {
  EnregistrerClasseParametre(&TParametreTemoin::ClasseStatique(), "tobject");
  EXPECT_EQ(ClasseParametreDeType("TOBJECT"), &TParametreTemoin::ClasseStatique());
  EnregistrerClasseParametre(nullptr, "TObject");
  EXPECT_EQ(ClasseParametreDeType("TOBJECT"), nullptr);
  EXPECT_EQ(ClasseParametreDeType("STRING"), &TParametreString::ClasseStatique());
}

TEST_F(AssociationNomClasse, NothingIsFoundOnceTheRegistryIsFinalised) {
  TAssociationNomClasse::Detenteur().Finaliser();
  EXPECT_EQ(ClasseParametreDeType("STRING"), nullptr);
  EnregistrerClasseParametre(&TParametreString::ClasseStatique(), "string");
  EXPECT_EQ(ClasseParametreDeType("STRING"), &TParametreString::ClasseStatique());
}

TEST_F(AssociationNomClasse, AParameterIsMadeFromItsTypeName) {
  const TClasse* classe = ClasseParametreDeType("STRING");
  ASSERT_NE(classe, nullptr);
  std::unique_ptr<TCustomParametre> p(TCustomParametre::Creer(*classe, "Libelle", false));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->ClassName(), "TParametreString");
  EXPECT_EQ(p->Nom(), "Libelle");
  EXPECT_FALSE(p->EstRamasse());
  // A class that is not a parameter class makes nothing.
  EXPECT_EQ(TCustomParametre::Creer(TObjetEssai::ClasseStatique(), "x", false), nullptr);
}

TEST_F(CustomParametre, GoldenStreamOfAnIntegerParameter) {
  TParametreInteger p("Ab", false);
  p.SetIndiceCourant(3);
  p.SetValeur(258);
  const Octets attendu = Texte("TParametreInteger") + Texte("NIL") + Texte("Ab") + Octets{3, 0, 0, 0} +
                         Octets{0} + Octets{0x02, 0x01, 0x00, 0x00};
  EXPECT_EQ(Ecrire(&p), attendu);

  auto lu = Lire(attendu);
  auto* q = dynamic_cast<TParametreInteger*>(lu.get());
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->Nom(), "Ab");
  EXPECT_EQ(q->IndiceCourant(), 3);
  EXPECT_EQ(q->Valeur(), 258);
}

// A collected flag on the stream does not hand the reader's object to its collector.
TEST_F(CustomParametre, ACollectedFlagReadBackIsIgnored) {
  const Octets flux = Texte("TParametreString") + Texte("NIL") + Texte("n") + Entier(0) + Octets{1} + Texte("abc");
  auto lu = Lire(flux);
  auto* p = dynamic_cast<TParametreString*>(lu.get());
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(p->Ramasse());
  EXPECT_FALSE(p->EstRamasse());
  TourDeBoucle();
  EXPECT_EQ(p->Valeur(), "abc");  // still ours (ASan would report a use after free)
}

TEST_F(CustomParametre, ACollectedParameterGoesAtTheNextTurnUnlessTakenBack) {
  bool libere1 = false, libere2 = false, libere3 = false;
  new TParametreTemoin(&libere1, true);
  auto* garde = new TParametreTemoin(&libere2, true);
  auto* tot = new TParametreTemoin(&libere3, true);
  EXPECT_TRUE(garde->EstRamasse());
  EXPECT_TRUE(garde->Ramasse());
  garde->NePlusRamasser();
  EXPECT_FALSE(garde->Ramasse());
  delete tot;  // freed early: taken out of the collector first
  EXPECT_TRUE(libere3);
  EXPECT_FALSE(libere1);
  TourDeBoucle();
  EXPECT_TRUE(libere1);
  EXPECT_FALSE(libere2);
  delete garde;
}

TEST_F(CustomParametre, ACollectedParameterWritesItsFlag) {
  auto* p = new TParametreBooleen("b", true);
  p->SetValeur(true);
  EXPECT_EQ(Ecrire(p), Texte("TParametreBooleen") + Texte("NIL") + Texte("b") + Entier(0) + Octets{1} + Octets{1});
}

TEST_F(Parametre, EveryMemberRoundTrips) {
  TParametreBooleen b("b", false);
  b.SetValeur(true);
  EXPECT_TRUE(AllerRetour(b)->Valeur());

  TParametreCardinal c("c", false);
  c.SetValeur(0xFFFFFFFFu);
  EXPECT_EQ(AllerRetour(c)->Valeur(), 0xFFFFFFFFu);

  TParametreInteger i("i", false);
  i.SetValeur(-2147483647 - 1);
  EXPECT_EQ(AllerRetour(i)->Valeur(), -2147483647 - 1);

  TParametreInt64 l("l", false);
  l.SetValeur(-(int64_t{1} << 62));
  EXPECT_EQ(AllerRetour(l)->Valeur(), -(int64_t{1} << 62));

  TParametreDouble d("d", false);
  d.SetValeur(-1.0 / 3);
  EXPECT_EQ(AllerRetour(d)->Valeur(), -1.0 / 3);

  TParametreReal r("r", false);
  r.SetValeur(1e300);
  EXPECT_EQ(AllerRetour(r)->Valeur(), 1e300);

  TParametreTDateTime t("t", false);
  t.SetValeur(46000.75);
  EXPECT_EQ(AllerRetour(t)->Valeur(), 46000.75);

  TParametreDuree u("u", false);
  TypeDureeStockee duree;
  duree.Initialiser(1.5 / 24);
  u.SetValeur(duree);
  EXPECT_EQ(AllerRetour(u)->Valeur().Valeur(), 1.5 / 24);

  TParametreString s("s", false);
  s.SetValeur("\xE9t\xE9\x80");
  EXPECT_EQ(AllerRetour(s)->Valeur(), "\xE9t\xE9\x80");

  TParametreWideString w("w", false);
  w.SetValeur(u"\u00e9t\u20ac");
  EXPECT_EQ(AllerRetour(w)->Valeur(), u"\u00e9t\u20ac");
}

TEST_F(Parametre, ARecordCutAnywhereIsAReadError) {
  TParametreBooleen b("b", false);
  TParametreCardinal c("c", false);
  TParametreInteger i("i", false);
  TParametreInt64 l("l", false);
  TParametreDouble d("d", false);
  TParametreReal r("r", false);
  TParametreSingle g("g", false);
  TParametreTDateTime t("t", false);
  TParametreDuree u("u", false);
  TParametreString s("s", false);
  s.SetValeur("texte");
  TParametreWideString w("w", false);
  w.SetValeur(u"mot");
  TParametreInterface f("f", false);
  for (TCustomParametre* p : std::initializer_list<TCustomParametre*>{&b, &c, &i, &l, &d, &r, &g, &t, &u, &s, &w, &f}) {
    const Octets entier = Ecrire(p);
    ASSERT_NO_THROW(Lire(entier)) << p->ClassName();
    for (size_t n = 0; n < entier.size(); ++n)
      EXPECT_THROW(Lire(Octets(entier.begin(), entier.begin() + static_cast<std::ptrdiff_t>(n))),
                   velcor::platform::EReadError)
          << p->ClassName() << " cut at " << n << " of " << entier.size();
  }
}

TEST_F(Parametre, SingleTravelsWidenedAndReadsBackNarrowed) {
  TParametreSingle p("", false);
  p.SetValeur(0.1f);
  const Octets ecrits = Ecrire(&p);
  Octets large(8);
  velcor::format_binaire::EncoderDouble(static_cast<double>(0.1f), large.data());
  EXPECT_EQ(ecrits, Texte("TParametreSingle") + Texte("NIL") + Texte("") + Entier(0) + Octets{0} + large);
  EXPECT_EQ(AllerRetour(p)->Valeur(), 0.1f);
}

TEST_F(Parametre, InterfaceWritesNothingAndReadsNil) {
  TObjetInterfacable objet;
  TParametreInterface p("i", false);
  p.SetValeur(&objet);
  EXPECT_EQ(Ecrire(&p), Texte("TParametreInterface") + Texte("NIL") + Texte("i") + Entier(0) + Octets{0});
  EXPECT_EQ(AllerRetour(p)->Valeur(), nullptr);
}

TEST_F(Parametre, ReferenceArticleWritesNothingAndReadsTheNullReference) {
  TParametreReferenceArticle p("r", false);
  p.SetValeur(TypeReferenceArticle{nullptr, 5, nullptr});
  EXPECT_EQ(Ecrire(&p), Texte("TParametreReferenceArticle") + Texte("NIL") + Texte("r") + Entier(0) + Octets{0});
  const TypeReferenceArticle lue = AllerRetour(p)->Valeur();
  EXPECT_EQ(lue.NumeroArticle, MaxInt);
  EXPECT_EQ(lue.Table, nullptr);
  // Without a table there is no value block: the class block alone.
  TCustomTraceur traceur;
  EXPECT_EQ(p.Tracer(false, &traceur), "TParametreReferenceArticle\r\n");
}

TEST_F(Parametre, ObjectReadBackIsHandedToTheCollector) {
  TGestionnaireNomsDeClasse::Enregistrer(TObjetEssai::ClasseStatique());
  TObjetEssai objet;
  objet.x = 7;
  TParametreObject p("o", false);
  p.SetValeur(&objet);
  const Octets ecrits = Ecrire(&p);
  EXPECT_EQ(ecrits, Texte("TParametreObject") + Texte("NIL") + Texte("o") + Entier(0) + Octets{0} +
                        Texte("TObjetEssai") + Texte("NIL") + Entier(7));
  auto lu = Lire(ecrits);
  auto* q = dynamic_cast<TParametreObject*>(lu.get());
  ASSERT_NE(q, nullptr);
  auto* copie = dynamic_cast<TObjetEssai*>(q->Valeur());
  ASSERT_NE(copie, nullptr);
  EXPECT_EQ(copie->x, 7);
  EXPECT_GE(TRamasseMiettes::Detenteur().PositionDe(copie), 0);
  // Not the parameter's: the collector frees it at its turn, the parameter stays.
  TourDeBoucle();
  EXPECT_FALSE(q->Ramasse());
}

TEST_F(Parametre, AssignCopiesFromTheSameClassOnly) {
  TParametreInteger a("a", false), b("b", false);
  b.SetValeur(12);
  a.Assigner(b);
  EXPECT_EQ(a.Nom(), "b");
  EXPECT_EQ(a.Valeur(), 12);

  TParametreCardinal c("c", false);
  c.SetValeur(99);
  EXPECT_THROW(a.Assigner(c), std::bad_cast);
  EXPECT_EQ(a.Nom(), "c");  // the name is copied before the type check
  EXPECT_EQ(a.Valeur(), 12);
  // Two members over the same value type are still two classes.
  TParametreDouble d("d", false);
  TParametreReal r("r", false);
  EXPECT_THROW(d.Assigner(r), std::bad_cast);
}

TEST_F(Parametre, TraceIsAClassBlockWithTheValueBlock) {
  TCustomTraceur traceur;
  TParametreInteger i("i", false);
  i.SetValeur(-42);
  EXPECT_EQ(i.Tracer(false, &traceur), "TParametreInteger\r\n  INTEGER\r\n    Valeur = -42\r\n");

  TParametreBooleen b("b", false);
  EXPECT_EQ(b.Tracer(false, &traceur), "TParametreBooleen\r\n  BOOLEAN\r\n    Valeur = False\r\n");

  TParametreWideString w("w", false);
  w.SetValeur(u"\u00e9\u20ac");
  EXPECT_EQ(w.Tracer(false, &traceur), "TParametreWideString\r\n  WideString\r\n    Valeur = \xE9\x80\r\n");

  TParametreTDateTime t("t", false);
  t.SetValeur(45000.5);  // 15/03/2023 at noon
  EXPECT_EQ(t.Tracer(false, &traceur), "TParametreTDateTime\r\n  TDateTime\r\n    Valeur = 15/03/2023 12:00:00\r\n");

  TParametreSingle f("f", false);
  f.SetValeur(0.1f);  // the text of the widened value
  EXPECT_EQ(f.Tracer(false, &traceur), "TParametreSingle\r\n  Single\r\n    Valeur = 0,100000001490116\r\n");

  TParametreDuree u("u", false);
  TypeDureeStockee uneHeure;
  uneHeure.Initialiser(1.0 / 24);
  u.SetValeur(uneHeure);
  EXPECT_EQ(u.Tracer(false, &traceur), "TParametreDuree\r\n  Duree\r\n    Valeur = 0.0416666666666667 soit 1 heure\r\n");

  TParametreInterface n("n", false);
  EXPECT_EQ(n.Tracer(false, &traceur), "TParametreInterface\r\n  Interface\r\n");

  i.SetTraceActive(false);
  EXPECT_EQ(i.Tracer(false, &traceur), "");
  EXPECT_EQ(i.TexteCourt(), "");
  // Through the traceable interface, as any traceable object.
  i.SetTraceActive(true);
  EXPECT_EQ(TracerObjet(&i, false, &traceur), "TParametreInteger\r\n  INTEGER\r\n    Valeur = -42\r\n");
}
