/*
 * Exercises objects that answer interface queries by GUID yet keep no reference count, and the
 * list that can own them. TTemoin raises an outside counter from its destructor, so the tests
 * deduce who freed an object from that number, while TSansInterface takes the refusing side of a
 * query. The counter belongs to the test and must outlive the objects that point to it.
 */
#include "foundation/ObjetInterfacable.h"

#include <gtest/gtest.h>

namespace {

class ITemoin {
 public:
  // Being constexpr, the text is parsed at compile time and the result can also be used in
  // static_assert.
  static constexpr TGUID IID = GuidDepuisTexte("{454F9B8B-6D59-4B4D-A0D5-0B40AFB5F880}");
  virtual int Valeur() = 0;

 protected:
  // Protected and not virtual: nobody can delete an object through an ITemoin pointer, so its
  // lifetime stays with the class that implements the interface.
  ~ITemoin() = default;
};

// Counts its destructions, so a test sees an object freed once and only once.
class TTemoin : public TObjetInterfacable, public ITemoin {
  VELCOR_CLASSE(TTemoin, TObjetInterfacable)
 public:
  TTemoin() = default;
  explicit TTemoin(int* liberations) : liberations_(liberations) {}
  ~TTemoin() override {
    if (liberations_ != nullptr) ++*liberations_;
  }
  int Valeur() override { return 42; }

 protected:
  void* ObtenirInterface(const TGUID& iid) override {
    // The cast must come before the address becomes void*. ITemoin is the second base, so its part
    // of the object may lie at another address than this, and the caller casts the void* straight
    // back to ITemoin*.
    if (iid == ITemoin::IID) return static_cast<ITemoin*>(this);
    return TObjetInterfacable::ObtenirInterface(iid);
  }

 private:
  int* liberations_ = nullptr;
};

class TSansInterface : public TObjetInterfacable {
  VELCOR_CLASSE(TSansInterface, TObjetInterfacable)
};

}  // namespace

TEST(ObjetInterfacable, GuidIsReadFromItsRegistryForm) {
  constexpr TGUID g = GuidDepuisTexte("{2976B4CE-F0DA-4151-81AC-A00A6696ECA1}");
  static_assert(g.D1 == 0x2976B4CEu && g.D2 == 0xF0DA && g.D3 == 0x4151);
  static_assert(g.D4[0] == 0x81 && g.D4[1] == 0xAC && g.D4[2] == 0xA0 && g.D4[7] == 0xA1);
  // Differs from g in the last digit alone, so equality has to compare up to D4[7].
  EXPECT_FALSE(g == GuidDepuisTexte("{2976B4CE-F0DA-4151-81AC-A00A6696ECA2}"));
}

TEST(ObjetInterfacable, QueryAnswersTheInterfaceOrNoInterface) {
  TTemoin temoin;
  // A non-null junk address, so the call has to overwrite it before Valeur can be reached through
  // it.
  void* obtenue = reinterpret_cast<void*>(1);
  EXPECT_EQ(temoin.QueryInterface(ITemoin::IID, &obtenue), S_OK);
  EXPECT_EQ(static_cast<ITemoin*>(obtenue)->Valeur(), 42);

  TSansInterface autre;
  // This is E_NOINTERFACE. The cast is needed because the code has its top bit set and is negative
  // as a signed 32-bit result.
  EXPECT_EQ(autre.QueryInterface(ITemoin::IID, &obtenue), static_cast<int32_t>(0x80004002u));
  // The pointer still held temoin's interface from the first query, so a refusal has to clear it.
  EXPECT_EQ(obtenue, nullptr);
  EXPECT_EQ(Supports<ITemoin>(&autre), nullptr);
  EXPECT_EQ(Supports<ITemoin>(nullptr), nullptr);
  EXPECT_NE(Supports<ITemoin>(&temoin), nullptr);
}

TEST(ObjetInterfacable, InterfacesAreNotCounted) {
  int liberations = 0;
  auto* temoin = new TTemoin(&liberations);
  // Two releases for one add: a real count would fall by one each round, whereas both calls keep
  // answering 1.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(temoin->_AddRef(), 1);
    EXPECT_EQ(temoin->_Release(), 1);
    EXPECT_EQ(temoin->_Release(), 1);
  }
  EXPECT_EQ(liberations, 0);  // releasing the "last" reference never frees
  delete temoin;
  EXPECT_EQ(liberations, 1);
}

TEST(ObjetInterfacable, ClassesKnowTheirNameAndParents) {
  TTemoin temoin;
  EXPECT_EQ(temoin.ClassName(), "TTemoin");
  EXPECT_TRUE(temoin.InheritsFrom(TObjetInterfacable::ClasseStatique()));
  EXPECT_TRUE(temoin.InheritsFrom(TObject::ClasseStatique()));
  EXPECT_FALSE(temoin.InheritsFrom(TSansInterface::ClasseStatique()));
  EXPECT_STREQ(TTemoin::ClasseStatique().Parent->Nom, "TObjetInterfacable");

  // Makes an instance from the class record alone. The caller owns it, and comparing addresses
  // below shows that the object refers to that same record.
  TObject* vierge = TTemoin::ClasseStatique().CreerVierge();
  ASSERT_NE(vierge, nullptr);
  EXPECT_EQ(&vierge->Classe(), &TTemoin::ClasseStatique());
  delete vierge;
}

TEST(ObjetInterfacable, OwningListFreesWhatLeavesIt) {
  int liberations = 0;
  {
    TListeObjetsInterfacable liste;
    auto* a = new TTemoin(&liberations);
    auto* b = new TTemoin(&liberations);
    auto* c = new TTemoin(&liberations);
    auto* d = new TTemoin(&liberations);
    liste.Add(a);
    liste.Add(b);
    // The order is now c, a, b, which is why a is found at 1 and Remove answers that former
    // position.
    liste.Insert(0, c);
    EXPECT_EQ(liste.IndexOf(a), 1);
    EXPECT_EQ(liste.Remove(a), 1);  // freed
    EXPECT_EQ(liberations, 1);
    EXPECT_EQ(liste.Extract(b), b);  // handed back, not freed
    EXPECT_EQ(liberations, 1);
    delete b;
    // With a removed and b extracted, c is alone at index 0. The count reaches 3 from a, b deleted
    // by hand, and c.
    liste.SetItem(0, d);  // c replaced and freed
    EXPECT_EQ(liberations, 3);
    EXPECT_EQ(liste.Remove(a), -1);
    liste.Delete(5);  // outside: nothing
    EXPECT_EQ(liste.Count(), 1);
  }
  EXPECT_EQ(liberations, 4);  // d freed with the list

  // Built with false, the list must not delete what it holds: temoin is on the stack and would
  // otherwise be destroyed twice.
  TListeObjetsInterfacable nonProprietaire(false);
  TTemoin temoin(&liberations);
  nonProprietaire.Add(&temoin);
  nonProprietaire.Clear();
  EXPECT_EQ(liberations, 4);
}
