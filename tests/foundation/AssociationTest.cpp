/*
 * Checks the association containers: lookup and removal through a null value, key and value order,
 * ownership of stored objects, pairs in multi-associations, and removals deferred during a walk.
 * The helpers Entrees and ParValeur turn a walk into a vector so that content and order are
 * compared in one step. TCompte objects report their destruction to a map owned by the test, and
 * the last test replays random changes against standard containers.
 */
#include "foundation/Association.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// Counts its destructions, so a test sees each owned value freed once.
class TCompte : public TObjetInterfacable {
  VELCOR_CLASSE(TCompte, TObjetInterfacable)
 public:
  TCompte() = default;
  explicit TCompte(std::map<const TObject*, int>* liberations) : liberations_(liberations) {}
  ~TCompte() override {
    // operator[] creates a missing counter at 0, so a first destruction leaves 1. The map must
    // outlive the values that point to it.
    if (liberations_ != nullptr) ++(*liberations_)[this];
  }

 private:
  std::map<const TObject*, int>* liberations_ = nullptr;
};

// Collects the entries in key order, and by value within a key. The walk position is kept by the
// association, not by the caller, which is why it is taken by non-const reference.
template <class A>
std::vector<std::pair<typename A::TypeCle, typename A::TypeValeur>> Entrees(A& a) {
  std::vector<std::pair<typename A::TypeCle, typename A::TypeValeur>> r;
  typename A::TypeCle k{};
  typename A::TypeValeur v{};
  for (bool ok = a.Premier(k, v); ok; ok = a.Suivant(k, v)) r.emplace_back(k, v);
  return r;
}

// Collects the entries by value, then by key within equal values. It needs an association built
// with a value index; without one PremierParValeur answers false and the result is empty.
template <class A>
std::vector<std::pair<typename A::TypeCle, typename A::TypeValeur>> ParValeur(A& a) {
  std::vector<std::pair<typename A::TypeCle, typename A::TypeValeur>> r;
  typename A::TypeCle k{};
  typename A::TypeValeur v{};
  for (bool ok = a.PremierParValeur(k, v); ok; ok = a.SuivantParValeur(k, v)) r.emplace_back(k, v);
  return r;
}

using Paires = std::vector<std::pair<uint32_t, uint32_t>>;

}  // namespace

TEST(Association, AbsentKeysAnswerTheNullValueAndNullRemoves) {
  // The constructor argument is the null value: the answer for an absent key, and the value whose
  // assignment removes a key.
  TAssociationCardinalCardinal a(0);
  EXPECT_EQ(a.Valeur(7), 0u);
  a.Affecter(7, 0);  // null on an absent key: nothing
  EXPECT_EQ(a.NombreCles(), 0);
  a.Affecter(7, 70);
  a.Affecter(3, 30);
  a.Affecter(9, 90);
  a.Affecter(7, 71);  // replaced in place
  EXPECT_EQ(a.Valeur(7), 71u);
  EXPECT_EQ(Entrees(a), (Paires{{3, 30}, {7, 71}, {9, 90}}));
  a.Affecter(3, 0);
  EXPECT_EQ(Entrees(a), (Paires{{7, 71}, {9, 90}}));
  // The result is the number of entries removed, so a second call on the same key gives 0.
  EXPECT_EQ(a.SupprimerCle(9), 1);
  EXPECT_EQ(a.SupprimerCle(9), 0);

  TAssociationCardinalString s("-");  // a null value given at creation
  EXPECT_EQ(s.Valeur(1), "-");
  s.Affecter(1, "un");
  // "-" is the null value of s, so key 2 is not stored and the count stays at 1.
  s.Affecter(2, "-");
  EXPECT_EQ(s.NombreCles(), 1);

  TAssociationClasseClasse cc;
  // The null value of this type is the class of TObject rather than nullptr, which leaves nullptr
  // free to be stored.
  EXPECT_EQ(cc.Valeur(&TObjetInterfacable::ClasseStatique()), &TObject::ClasseStatique());
  cc.Affecter(&TObjetInterfacable::ClasseStatique(), nullptr);  // "no class" is a value here
  EXPECT_EQ(cc.NombreCles(), 1);
  EXPECT_EQ(cc.Valeur(&TObjetInterfacable::ClasseStatique()), nullptr);
}

TEST(Association, TextKeysAreCaseSensitiveBytes) {
  TAssociationStringClass a;
  a.Affecter("TErreur", &TObjetInterfacable::ClasseStatique());
  a.Affecter("terreur", &TObject::ClasseStatique());
  a.Affecter("\xC9t", &TObject::ClasseStatique());
  EXPECT_EQ(a.Valeur("TErreur"), &TObjetInterfacable::ClasseStatique());
  EXPECT_EQ(a.Valeur("TERREUR"), nullptr);
  // Byte order puts 'T' (0x54) before 't' (0x74). The bytes must compare as unsigned: as a signed
  // char 0xC9 would be -55 and come first.
  std::string k;
  std::vector<std::string> cles;
  for (bool ok = a.PremiereCle(k); ok; ok = a.CleSuivante(k)) cles.push_back(k);
  EXPECT_EQ(cles, (std::vector<std::string>{"TErreur", "terreur", "\xC9t"}));  // 0xC9 after ASCII
}

TEST(Association, IdentifiersOrderAsTwoSigned64BitIntegers) {
  auto id = [](std::initializer_list<std::pair<int, uint8_t>> octets) {
    TypeIdentifiant r;
    for (auto [i, o] : octets) r.Octets[static_cast<size_t>(i)] = o;
    return r;
  };
  // Byte 7 is the highest byte of the first little-endian half, so 0x80 there sets its sign bit.
  const TypeIdentifiant negatif = id({{7, 0x80}});  // bytes 0..7 negative
  // The low four bytes read 0xFF0000FF, which is 4278190335 unsigned. That is below haut4, whose
  // byte 4 is worth 4294967296; read as signed 32-bit it would be negative.
  const TypeIdentifiant grandBas = id({{0, 0xFF}, {3, 0xFF}});
  const TypeIdentifiant hautSeul = id({{8, 1}});
  const TypeIdentifiant haut4 = id({{4, 1}});
  EXPECT_EQ(ComparerIdentifiants(negatif, IdentifiantNul), -1);
  EXPECT_EQ(ComparerIdentifiants(hautSeul, IdentifiantNul), 1);
  EXPECT_EQ(ComparerIdentifiants(grandBas, haut4), -1);  // low four bytes unsigned, high four above
  // The first half decides before the second is looked at: 0 against 4278190335, whatever byte 8
  // holds.
  EXPECT_EQ(ComparerIdentifiants(hautSeul, grandBas), -1);
  EXPECT_EQ(ComparerIdentifiants(haut4, haut4), 0);

  TAssociationIdentifiantObject a;
  TObjetInterfacable x, y;
  a.Affecter(hautSeul, &x);
  // Entered second, yet it must come first in the walk because its first half is negative.
  a.Affecter(negatif, &y);
  TypeIdentifiant k;
  TObject* v = nullptr;
  ASSERT_TRUE(a.Premier(k, v));
  EXPECT_EQ(v, &y);
}

TEST(Association, OwningWithoutValueIndexFreesEachValueOnce) {
  std::map<const TObject*, int> liberations;
  // The first argument makes the association own its values, the second asks for a value index.
  auto* a = new TAssociationCardinalObjet(true, false);
  auto* x = new TCompte(&liberations);
  auto* y = new TCompte(&liberations);
  auto* z = new TCompte(&liberations);
  auto* w = new TCompte(&liberations);
  a->Affecter(1, x);
  a->Affecter(2, y);
  a->Affecter(3, z);
  a->Affecter(1, w);  // replaced: x is not freed
  EXPECT_EQ(liberations[x], 0);
  a->Affecter(2, nullptr);  // removed: y freed
  EXPECT_EQ(liberations[y], 1);
  // Replacing a value hands the old one back to the caller, so x has to be deleted here.
  delete x;
  a->Vider();
  EXPECT_EQ(liberations[z], 1);
  EXPECT_EQ(liberations[w], 1);
  a->Affecter(4, new TCompte(&liberations));
  delete a;  // freed with the association
  EXPECT_EQ(liberations.size(), 5u);
  for (auto [objet, n] : liberations) EXPECT_EQ(n, 1);
}

TEST(Association, OwningWithValueIndexFreesASharedValueWithItsLastEntry) {
  std::map<const TObject*, int> liberations;
  {
    // With the value index the association can tell whether another entry still holds a value
    // before freeing it.
    TAssociationCardinalObjet a(true, true);
    auto* x = new TCompte(&liberations);
    a.Affecter(1, x);
    a.Affecter(2, x);
    a.SupprimerCle(1);
    // Key 2 still refers to x, so removing key 1 must not free it.
    EXPECT_EQ(liberations[x], 0);
    a.SupprimerCle(2);
    EXPECT_EQ(liberations[x], 1);

    auto* y = new TCompte(&liberations);
    auto* z = new TCompte(&liberations);
    a.Affecter(1, y);
    a.Affecter(2, y);
    a.Affecter(3, z);
    // y sits under two keys and must still be freed once, not once per entry.
    a.Vider();
    EXPECT_EQ(liberations[y], 1);
    EXPECT_EQ(liberations[z], 1);
    // u stays under two keys until the end of the block, which leaves its freeing to the
    // association's destructor.
    auto* u = new TCompte(&liberations);
    a.Affecter(5, u);
    a.Affecter(6, u);
  }
  EXPECT_EQ(liberations.size(), 4u);
  for (auto [objet, n] : liberations) EXPECT_EQ(n, 1);
}

TEST(Association, MultiAssociationKeepsPairs) {
  TMultiAssociationCardinalCardinal m(0, true);
  m.AffecterCouple(5, 10, true);
  // A pair already present is not stored again: (5, 10) appears once below.
  m.AffecterCouple(5, 10, true);
  m.AffecterCouple(5, 3, true);
  m.AffecterCouple(5, 7, true);
  m.AffecterCouple(1, 7, true);
  m.AffecterCouple(2, 1, true);
  EXPECT_EQ(Entrees(m), (Paires{{1, 7}, {2, 1}, {5, 3}, {5, 7}, {5, 10}}));
  // Value 7 is held by keys 1 and 5, and the lower key comes first.
  EXPECT_EQ(ParValeur(m), (Paires{{2, 1}, {5, 3}, {1, 7}, {5, 7}, {5, 10}}));
  // Counts distinct keys (1, 2 and 5), not the five entries.
  EXPECT_EQ(m.NombreCles(), 3);
  EXPECT_EQ(m.Valeur(5), 3u);  // the first entry of the key

  uint32_t k = 0;
  std::vector<uint32_t> cles;
  for (bool ok = m.PremiereCle(k); ok; ok = m.CleSuivante(k)) cles.push_back(k);
  EXPECT_EQ(cles, (std::vector<uint32_t>{1, 2, 5}));
  uint32_t v = 0;
  std::vector<uint32_t> valeurs;
  for (bool ok = m.PremiereValeur(v); ok; ok = m.ValeurSuivante(v)) valeurs.push_back(v);
  // A value walk gives each distinct value once: 7 is listed a single time although two keys hold
  // it.
  EXPECT_EQ(valeurs, (std::vector<uint32_t>{1, 3, 7, 10}));

  m.AffecterCouple(5, 7, false);
  m.AffecterCouple(5, 99, false);  // absent pair: nothing
  EXPECT_EQ(Entrees(m), (Paires{{1, 7}, {2, 1}, {5, 3}, {5, 10}}));
  // Here the result exceeds 1: both remaining entries of the key, (5, 3) and (5, 10), go together.
  EXPECT_EQ(m.SupprimerCle(5), 2);
  m.AffecterCouple(1, 0, true);  // the null value removes every entry of the key
  EXPECT_EQ(Entrees(m), (Paires{{2, 1}}));
}

TEST(Association, WalksEndAndStartAgain) {
  TAssociationCardinalCardinal a(0, true);
  uint32_t k = 0, v = 0;
  EXPECT_FALSE(a.PremiereCle(k));
  EXPECT_FALSE(a.CleSuivante(k));
  a.Affecter(2, 20);
  a.Affecter(1, 30);
  ASSERT_TRUE(a.PremiereCle(k));
  ASSERT_TRUE(a.CleSuivante(k));
  EXPECT_EQ(k, 2u);
  EXPECT_FALSE(a.CleSuivante(k));
  EXPECT_FALSE(a.CleSuivante(k));  // stays ended
  ASSERT_TRUE(a.PremiereCle(k));
  EXPECT_EQ(k, 1u);
  // Dropping the position makes the next step fail instead of resuming after key 1.
  a.ReinitialiserParcours();
  EXPECT_FALSE(a.Suivant(k, v));

  // The value order follows changes of value.
  a.Affecter(1, 10);
  EXPECT_EQ(ParValeur(a), (Paires{{1, 10}, {2, 20}}));
  // The value of key 1 goes from 10 to 25 and passes 20, so its entry must move behind that of key
  // 2 in the value index.
  a.Affecter(1, 25);
  EXPECT_EQ(ParValeur(a), (Paires{{2, 20}, {1, 25}}));

  TAssociationCardinalCardinal sansIndex(0);
  sansIndex.Affecter(1, 1);
  // Without a value index these walks answer false even though an entry exists.
  EXPECT_FALSE(sansIndex.PremiereValeur(v));
  EXPECT_FALSE(sansIndex.PremierParValeur(k, v));

  uint32_t vu = 0;
  // The comma expression records the key, then yields the comparison. Key 1 holds 25 and is passed
  // over; key 2 holds 20 and ends the search, so vu stays at 2.
  EXPECT_TRUE(a.Trouver([&](uint32_t cle, uint32_t valeur) { return vu = cle, valeur == 20; }));
  EXPECT_EQ(vu, 2u);
  EXPECT_FALSE(a.Trouver([](uint32_t, uint32_t valeur) { return valeur == 99; }));
}

TEST(Association, DeferredRemovalsDuringAWalk) {
  TMultiAssociationCardinalCardinal m(0);
  m.AffecterCouple(3, 1, true);
  m.AffecterCouple(3, 2, true);
  m.AffecterCouple(5, 6, true);
  m.AffecterCouple(8, 9, true);
  uint32_t k = 0, v = 0;
  int vus = 0;
  for (bool ok = m.Premier(k, v); ok; ok = m.Suivant(k, v)) {
    ++vus;
    // A request with the null value covers all entries of the key, here (3, 1) and (3, 2). It is
    // only noted, so the walk still reaches (3, 2).
    if (k == 3 && v == 1) m.AjouterRetrait(3, 0);  // the whole key
    if (k == 8) m.AjouterRetrait(8, 9);
  }
  m.AjouterRetrait(4, 4);  // absent pair
  EXPECT_EQ(vus, 4);        // the walk saw every entry: nothing moved under it
  // Counts entries removed, not requests: two for key 3, one for (8, 9), none for the absent (4,
  // 4).
  EXPECT_EQ(m.AppliquerRetraits(), 3);
  EXPECT_EQ(Entrees(m), (Paires{{5, 6}}));
  EXPECT_EQ(m.AppliquerRetraits(), 0);  // requests are forgotten

  // Owned values go when their removal is applied, not before.
  std::map<const TObject*, int> liberations;
  TAssociationCardinalObjet a(true);
  auto* x = new TCompte(&liberations);
  a.Affecter(1, x);
  a.Affecter(2, new TCompte(&liberations));
  a.AjouterRetrait(1, x);
  EXPECT_EQ(liberations[x], 0);
  EXPECT_EQ(a.AppliquerRetraits(), 1);
  EXPECT_EQ(liberations[x], 1);
  // nullptr is the null value for objects, so this asks for the whole of key 2.
  a.AjouterRetrait(2, nullptr);
  a.Vider();  // forgets the request
  EXPECT_EQ(a.AppliquerRetraits(), 0);
}

TEST(Association, WeekSetValuesCompareAsWeekSets) {
  TAssociationCardinalDomaine a;
  TypeDomaineHebdomadaire s1, s12, horsSemaines;
  s1.Inclure(1);
  // Both bounds are included: weeks 1 and 2.
  s12.Inclure(1, 2);
  horsSemaines.Inclure(0);  // a bit that is no week
  a.Affecter(7, s12);
  a.Affecter(3, s1);
  a.Affecter(9, horsSemaines);  // no week: the null value, nothing stored
  EXPECT_EQ(a.NombreCles(), 2);
  EXPECT_EQ(a.Valeur(7), s12);
  EXPECT_EQ(a.Valeur(8), kDomaineVide);
  a.Affecter(7, kDomaineVide);
  uint32_t k = 0;
  TypeDomaineHebdomadaire v;
  ASSERT_TRUE(a.Premier(k, v));
  EXPECT_EQ(k, 3u);
  EXPECT_EQ(v, s1);
  EXPECT_FALSE(a.Suivant(k, v));
}

// Random operations against a plain model: both indexes stay sorted and in step.
TEST(Association, AgreesWithAModelUnderRandomChanges) {
  // A fixed seed replays the same operations on each run, so a failure can be reproduced.
  std::mt19937 aleas(12345);
  TMultiAssociationCardinalCardinal m(0, true);
  TAssociationCardinalCardinal u(0, true);
  std::multimap<uint32_t, uint32_t> modeleM;
  std::map<uint32_t, uint32_t> modeleU;
  for (int i = 0; i < 4000; ++i) {
    // Small ranges make repeats frequent: 40 keys and 12 values give 480 possible pairs for 4000
    // operations. About one in twelve draws v = 0, the null value.
    uint32_t k = aleas() % 40, v = aleas() % 12;
    bool present = aleas() % 3 != 0;
    m.AffecterCouple(k, v, present);
    auto [debut, fin] = modeleM.equal_range(k);
    auto it = debut;
    while (it != fin && it->second != v) ++it;
    // The null value clears the key whatever present says, so this case is tested first.
    if (v == 0) modeleM.erase(k);
    else if (present && it == fin) modeleM.emplace(k, v);
    else if (!present && it != fin) modeleM.erase(it);
    u.Affecter(k, v);
    if (v == 0) modeleU.erase(k); else modeleU[k] = v;
  }
  std::vector<std::pair<uint32_t, uint32_t>> attendu(modeleM.begin(), modeleM.end());
  // A multimap keeps equal keys in insertion order, while the association also sorts by value
  // within a key.
  std::sort(attendu.begin(), attendu.end());
  EXPECT_EQ(Entrees(m), attendu);
  std::sort(attendu.begin(), attendu.end(),
            [](auto a, auto b) { return std::pair(a.second, a.first) < std::pair(b.second, b.first); });
  EXPECT_EQ(ParValeur(m), attendu);
  EXPECT_EQ(Entrees(u), (Paires(modeleU.begin(), modeleU.end())));
  EXPECT_EQ(u.NombreCles(), static_cast<int32_t>(modeleU.size()));
}
