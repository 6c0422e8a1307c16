// Stream form of the typed arrays and of the index arrays: golden bytes written by hand,
// round trips through both formatters, and hostile streams that must be read errors.
#include "kernel/FormatTableau.h"

#include "foundation/Formateur.h"
#include "foundation/RegistreClasses.h"
#include "foundation/TableModules.h"
#include "kernel/ArrayOfClasses.h"
#include "kernel/ArrayOfDomaine.h"
#include "kernel/ArrayOfInteger.h"
#include "kernel/ArrayOfObject.h"
#include "kernel/ArrayOfString.h"
#include "kernel/ModulesTableaux.h"
#include "kernel/TableauIndices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

using velcor::platform::EReadError;
using velcor::platform::TMemoryStream;
using Octets = std::vector<uint8_t>;

namespace {

// The containers' units register their classes; the registry is emptied after each test.
class FormatTableau : public ::testing::Test {
 protected:
  // Runs each unit's initialiser in the order ModulesTableaux() gives them, passing over the units
  // that have none. A stream names its classes by text, so Lire can make an object only once its
  // class is in the registry. TearDown empties the registry, which is why the registration is
  // repeated for each test.
  void SetUp() override {
    for (const DescriptionModule& module : ModulesTableaux())
      if (module.initialiser != nullptr) module.initialiser();
  }
  void TearDown() override { TGestionnaireNomsDeClasse::Detenteur().Finaliser(); }
};

// Little-endian by hand, so that a fault of the project's own encoder cannot hide in the expected bytes.
Octets Entier(int32_t v) {
  // The shifts work on the unsigned value, and a negative number converts modulo 2^32: -2 becomes
  // 0xFFFFFFFE and gives the bytes FE FF FF FF.
  const auto u = static_cast<uint32_t>(v);
  return {static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8), static_cast<uint8_t>(u >> 16),
          static_cast<uint8_t>(u >> 24)};
}
Octets Brut(std::string_view octets) { return Octets(octets.begin(), octets.end()); }
Octets Texte(const std::string& t) {
  // The prefix counts bytes and no terminator follows: "NIL" gives 03 00 00 00 and its three
  // letters, seven bytes in all.
  Octets o = Entier(static_cast<int32_t>(t.size()));
  o.insert(o.end(), t.begin(), t.end());
  return o;
}
Octets operator+(Octets a, const Octets& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The settings of a fresh array of the given page and capacity.
Octets Reglages(int32_t capacite, int32_t page, bool liberer = false) {
  // 1 + 4 + 2 + 4 + 1 + 4 + 4 = 20 bytes. The field order is part of the stream format, so a field
  // moved here breaks every stream these tests build by hand.
  return Octets{static_cast<uint8_t>(liberer)} + Entier(capacite) + Octets{1, 0} + Entier(page) + Octets{0} +
         Entier(0) + Entier(0x7FFFFFFF);
}

Octets Ecrire(TObject* objet, bool avecTailles = false) {
  std::unique_ptr<TBinaryFormatter> f =
      avecTailles ? std::make_unique<TBinaryFormatterWithSize>() : std::make_unique<TBinaryFormatter>();
  f->WriteObject(objet, nullptr);
  // The bytes are copied out while the formatter that holds them is still alive.
  return Octets(f->Memoire(), f->Memoire() + f->Taille());
}

template <class T = TObject>
std::unique_ptr<T> Lire(const Octets& octets, bool avecTailles = false) {
  TMemoryStream flux;
  flux.Write(octets.data(), static_cast<int64_t>(octets.size()));
  // Writing leaves the position at the end, so the stream is rewound before the formatter reads.
  // The stream is declared before the formatter, which keeps a pointer to it, and so is destroyed
  // after it.
  flux.SetPosition(0);
  std::unique_ptr<TBinaryFormatter> f = avecTailles ? std::make_unique<TBinaryFormatterWithSize>(&flux)
                                                    : std::make_unique<TBinaryFormatter>(&flux);
  // The object is owned from the moment it is read. If it is not a T, the cast gives null, the
  // object is freed here and the caller gets an empty pointer; otherwise ownership passes to the
  // returned pointer. A read error leaves as an exception, which the refusal tests expect.
  std::unique_ptr<TObject> objet(f->ReadObject());
  auto* t = dynamic_cast<T*>(objet.get());
  if (t != nullptr) objet.release();
  return std::unique_ptr<T>(t);
}

template <class A>
std::vector<typename A::T> Rangs(const A& a) {
  std::vector<typename A::T> r;
  // Ranks count occupied slots only, so a hole left by a removal does not appear in the result.
  for (int32_t k = 0; k < a.NombreElements(); ++k) r.push_back(a.ElementAuRang(k));
  return r;
}

TEST_F(FormatTableau, GoldenBytesOfAnIntegerArray) {
  TArrayOfInteger a(32);
  a.ModifierElement(-2, 0);
  a.ModifierElement(7, 5);
  // One byte for each of the 32 slots, free ones included. Only slots 0 and 5 are marked, which
  // agrees with the count of 2 and with the two slot and value pairs at the end.
  Octets occupation(32, 0);
  occupation[0] = occupation[5] = 1;
  const Octets attendu = Texte("TArrayOfInteger") + Texte("NIL") + Reglages(32, 32) + Entier(2) + occupation +
                         Entier(0) + Entier(-2) + Entier(5) + Entier(7);
  // The same bytes spelt out once: class and serializer names, settings (owning flag, capacity,
  // dynamic and sorted-insertion flags, page, sorted flag, range), the count, the occupation of
  // the 32 slots, then each occupied slot's number and value.
  const Octets epele = Brut(std::string_view(
      "\x0F\0\0\0TArrayOfInteger" "\x03\0\0\0NIL"
      "\x00" "\x20\0\0\0" "\x01\x00" "\x20\0\0\0" "\x00" "\0\0\0\0" "\xFF\xFF\xFF\x7F"
      "\x02\0\0\0"
      "\x01\0\0\0\0\x01\0\0" "\0\0\0\0\0\0\0\0" "\0\0\0\0\0\0\0\0" "\0\0\0\0\0\0\0\0"
      "\0\0\0\0" "\xFE\xFF\xFF\xFF" "\x05\0\0\0" "\x07\0\0\0",
      26 + 20 + 4 + 32 + 16));
  // Checks the helpers against the literal first: a mistake in Entier, Texte or Reglages shows
  // here instead of being shared by all the expected streams.
  EXPECT_EQ(attendu, epele);
  EXPECT_EQ(Ecrire(&a), attendu);
  auto lu = Lire<TArrayOfInteger>(attendu);
  ASSERT_TRUE(lu);
  // The total counts slots, free or not (32), while NombreElements counts the occupied ones (2).
  EXPECT_EQ(lu->NombreTotalElements(), 32);
  EXPECT_TRUE(lu->EstLibre(1));
  EXPECT_EQ(lu->Element(5), 7);
  EXPECT_EQ(lu->NombreElements(), 2);
}

TEST_F(FormatTableau, RoundTripsOfEveryForm) {
  for (bool avecTailles : {false, true}) {
    TPagedArrayOfString p(2, true);
    for (const char* t : {"un", "deux", "trois", "quatre", "cinq"}) p.Ajouter(t);
    // Five strings on pages of two fill three pages. Removing "trois" leaves a hole on the second
    // page, and the page count of 3 checked below shows that the four remaining strings were not
    // packed into two pages.
    p.Enlever(2, true);
    p.SetAvecDoublons(false);
    auto pl = Lire<TPagedArrayOfString>(Ecrire(&p, avecTailles), avecTailles);
    ASSERT_TRUE(pl) << "a paged array must find its page class when read back";
    EXPECT_EQ(Rangs(*pl), (std::vector<std::string>{"un", "deux", "quatre", "cinq"}));
    EXPECT_EQ(pl->NombrePages(), 3);
    EXPECT_FALSE(pl->AvecDoublons());
    EXPECT_TRUE(pl->Dynamique());

    TFixedArrayOfInteger f(52);
    f.ModifierElement(9, 51);
    auto fl = Lire<TFixedArrayOfInteger>(Ecrire(&f, avecTailles), avecTailles);
    ASSERT_TRUE(fl);
    // Only slot 51 was written, yet all 52 count as elements: a fixed array has no free slots,
    // before or after the round trip.
    EXPECT_EQ(fl->NombreElements(), 52);
    EXPECT_EQ(fl->NombreTotalElements(), 52);
    EXPECT_EQ(fl->Element(51), 9);

    TArrayOfDomaine d;
    TypeDomaineHebdomadaire s;
    s.Inclure(1);
    s.Inclure(52);
    d.Ajouter(s);
    auto dl = Lire<TArrayOfDomaine>(Ecrire(&d, avecTailles), avecTailles);
    ASSERT_TRUE(dl);
    EXPECT_EQ(dl->Element(0), s);

    TArrayOfClasses c;
    c.Ajouter(&TArrayOfInteger::ClasseStatique());
    auto cl = Lire<TArrayOfClasses>(Ecrire(&c, avecTailles), avecTailles);
    ASSERT_TRUE(cl);
    // Compared by address: what is read back must be the registered class descriptor itself, not
    // an equal copy.
    EXPECT_EQ(cl->Element(0), &TArrayOfInteger::ClasseStatique());
  }
}

TEST_F(FormatTableau, OwningObjectArrayRoundTrip) {
  // The third argument makes the array own its elements, so the index array allocated below is
  // freed with it. The null element is a legal value that occupies a slot and must survive the
  // trip.
  TArrayOfTObject a(32, false, true);
  auto* t = new TTableauIndices(4);
  t->AjouterTrie(3);
  t->AjouterTrie(1);
  a.Ajouter(t);
  a.Ajouter(nullptr);
  auto lu = Lire<TArrayOfTObject>(Ecrire(&a));
  ASSERT_TRUE(lu);
  ASSERT_EQ(lu->NombreElements(), 2);
  EXPECT_TRUE(lu->LibererElements());
  auto* tl = dynamic_cast<TTableauIndices*>(lu->Element(0));
  ASSERT_NE(tl, nullptr);
  EXPECT_EQ(tl->NombreElements(), 2);
  // Sorted insertion put 1 before 3, and positions in an index array start at 1, so position 2
  // holds 3.
  EXPECT_EQ(tl->Element(2), 3u);
  EXPECT_EQ(tl->TaillePage(), 16);  // rebuilt blank
  EXPECT_EQ(lu->Element(1), nullptr);
}

// The objects a stream makes belong to the array that read them whatever the stream says of
// ownership (the leak checker sees any that would not be freed); the forms that never free
// refuse them.
TEST_F(FormatTableau, ObjectsReadBelongToAnObjectArrayAndNoOtherForm) {
  const Octets objet = Texte("TTableauIndices") + Texte("NIL") + Entier(1) + Entier(9);
  const Octets nil = Texte("NIL");
  const Octets unSlot{1};
  auto lu = Lire<TArrayOfTObject>(Texte("TArrayOfTObject") + Texte("NIL") + Reglages(1, 1, false) + Entier(1) +
                                  unSlot + Entier(0) + objet);
  ASSERT_TRUE(lu);
  EXPECT_TRUE(lu->LibererElements());
  ASSERT_NE(dynamic_cast<TTableauIndices*>(lu->Element(0)), nullptr);

  for (const char* classe : {"TFixedArrayOfTObject", "TPageOfTObject"}) {
    // The header claims ownership for a form that never frees. A real object after it must be
    // refused, since nobody would free it; a NIL element is accepted, and the ownership flag of
    // the stream is then ignored.
    const Octets entete = Texte(classe) + Texte("NIL") + Reglages(1, 1, true) + Entier(1) + unSlot + Entier(0);
    EXPECT_THROW(Lire(entete + objet), EReadError) << classe;
    auto vide = Lire<TCustomArrayOf<TraitsObject>>(entete + nil);
    ASSERT_TRUE(vide) << classe;
    EXPECT_FALSE(vide->LibererElements()) << classe;
  }
  // The object sits one level down, in the slot of a page inside the paged array, so the refusal
  // has to come out of the nested read.
  EXPECT_THROW(Lire(Texte("TPagedArrayOfTObject") + Texte("NIL") + Reglages(1, 1, true) + Entier(1) +
                    Texte("TPageOfTObject") + Texte("NIL") + Reglages(1, 1, true) + Entier(1) + unSlot + Entier(0) +
                    objet),
               EReadError);
}

TEST_F(FormatTableau, HostileStreamsAreReadErrors) {
  const Octets entete = Texte("TArrayOfInteger") + Texte("NIL");
  // Marks slot 1 of four as occupied. A sound stream then goes on with count 1, slot 1 and a
  // value; the slot cases send 4, 2 or -1 in its place.
  const Octets quatre{0, 1, 0, 0};
  // Some cases need sums. In the paged capacity case, 40000 pages of 65536 slots make
  // 2,621,440,000, above the int32 limit of 2,147,483,647, and the 800000 bytes that follow leave
  // 20 for each page, so the count is not simply larger than the data. In the case of a page of
  // another size, the page is consistent in itself (8 slots, 8 occupation bytes) and wrong only
  // inside an array whose pages hold 4.
  const struct {
    const char* cas;
    Octets octets;
  } cas[] = {
      {"negative capacity", entete + Reglages(-4, 4) + Entier(0)},
      {"page of zero", entete + Reglages(4, 0) + Entier(0) + Octets(4, 0)},
      {"capacity past the data", entete + Reglages(0x7FFFFFF0, 4) + Entier(0)},
      {"count above the capacity", entete + Reglages(4, 4) + Entier(5) + quatre},
      {"count not the occupied slots", entete + Reglages(4, 4) + Entier(2) + quatre + Entier(1) + Entier(7)},
      {"slot outside", entete + Reglages(4, 4) + Entier(1) + quatre + Entier(4) + Entier(7)},
      {"slot not occupied", entete + Reglages(4, 4) + Entier(1) + quatre + Entier(2) + Entier(7)},
      {"slot negative", entete + Reglages(4, 4) + Entier(1) + quatre + Entier(-1) + Entier(7)},
      {"element cut short", entete + Reglages(4, 4) + Entier(1) + quatre + Entier(1) + Octets{7, 0}},
      {"settings cut short", entete + Octets{0, 4, 0}},
      {"negative page count",
       Texte("TPagedArrayOfInteger") + Texte("NIL") + Reglages(4, 4) + Entier(-1)},
      {"page count past the data",
       Texte("TPagedArrayOfInteger") + Texte("NIL") + Reglages(4, 4) + Entier(1000)},
      {"a page of another instance",
       Texte("TPagedArrayOfInteger") + Texte("NIL") + Reglages(4, 4) + Entier(1) + Texte("TPageOfString") +
           Texte("NIL") + Reglages(0, 4) + Entier(0)},
      {"a page of another size",
       Texte("TPagedArrayOfInteger") + Texte("NIL") + Reglages(4, 4) + Entier(1) + Texte("TPageOfInteger") +
           Texte("NIL") + Reglages(8, 8) + Entier(0) + Octets(8, 0)},
      {"page past the largest", entete + Reglages(1, 0x4F000000) + Entier(0) + Octets{0}},
      {"paged capacity past the int32 range",
       Texte("TPagedArrayOfInteger") + Texte("NIL") + Reglages(0, 1 << 16) + Entier(40000) + Octets(800000, 0)},
      {"an index array with its block cut short", Texte("TTableauIndices") + Texte("NIL") + Entier(3) + Entier(1)},
      {"an index array with a negative count", Texte("TTableauIndices") + Texte("NIL") + Entier(-1)},
  };
  // Only a read error passes: a huge announced size that ended in std::bad_alloc would fail its
  // case.
  for (const auto& c : cas) EXPECT_THROW(Lire(c.octets), EReadError) << c.cas;
  // The same streams made sound read back.
  auto sain = Lire<TArrayOfInteger>(entete + Reglages(4, 4) + Entier(1) + quatre + Entier(1) + Entier(7));
  // Shows that the header and occupation used above are valid, so the refusals come from the
  // altered fields.
  ASSERT_TRUE(sain);
  EXPECT_EQ(sain->Element(1), 7);
  auto pagine = Lire<TPagedArrayOfInteger>(Texte("TPagedArrayOfInteger") + Texte("NIL") + Reglages(4, 4) +
                                           Entier(1) + Texte("TPageOfInteger") + Texte("NIL") + Reglages(4, 4) +
                                           Entier(1) + quatre + Entier(1) + Entier(7));
  ASSERT_TRUE(pagine);
  EXPECT_EQ(pagine->ElementAuRang(0), 7);
}

TEST_F(FormatTableau, WeekNumbersOutsideTheYearAreSkipped) {
  // The element in slot 0 announces four weeks: 0, 2, 53 and 300. Only 2 is kept and the others
  // raise no error. Weeks 1 and 52 survive the round trip above, so the accepted range is 1 to 52.
  const Octets octets = Texte("TArrayOfDomaine") + Texte("NIL") + Reglages(1, 1) + Entier(1) + Octets{1} +
                        Entier(0) + Entier(4) + Entier(0) + Entier(2) + Entier(53) + Entier(300);
  auto d = Lire<TArrayOfDomaine>(octets);
  ASSERT_TRUE(d);
  TypeDomaineHebdomadaire attendu;
  attendu.Inclure(2);
  EXPECT_EQ(d->Element(0), attendu);
}

TEST_F(FormatTableau, IndexArrays) {
  TTableauIndices t(8);
  // 0xFFFFFFFF has the same four bytes as -1, hence Entier(-1) in the expected streams. Ajouter
  // keeps the order of insertion, unlike AjouterTrie.
  for (uint32_t v : {5u, 0xFFFFFFFFu, 1u}) t.Ajouter(v);
  const Octets attendu = Texte("TTableauIndices") + Texte("NIL") + Entier(3) + Entier(5) + Entier(-1) + Entier(1);
  EXPECT_EQ(Ecrire(&t), attendu);
  // The form with sizes adds the length of the value block, 3 values of 4 bytes = 12, between the
  // count and the values. The names and the count get no size of their own.
  const Octets avecTailles = Texte("TTableauIndices") + Texte("NIL") + Entier(3) + Entier(12) + Entier(5) +
                             Entier(-1) + Entier(1);
  EXPECT_EQ(Ecrire(&t, true), avecTailles);
  for (bool tailles : {false, true}) {
    auto lu = Lire<TTableauIndices>(tailles ? avecTailles : attendu, tailles);
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->NombreElements(), 3);
    EXPECT_EQ(lu->Element(2), 0xFFFFFFFFu);
    // The source had pages of 8, but the page size does not travel: an array made by the reader
    // gets 16, and three values fit in one page.
    EXPECT_EQ(lu->TaillePage(), 16);
    EXPECT_EQ(lu->NombreMaxElements(), 16);
  }
  // Read into an array that was constructed: its page size stays.
  TTableauIndices construit(2);
  TMemoryStream flux;
  // Deserialize is called directly, so the part ReadObject would consume is left out: 4 + 15 bytes
  // for the class name and 4 + 3 for "NIL", 26 in all.
  flux.Write(attendu.data() + 26, static_cast<int64_t>(attendu.size() - 26));
  flux.SetPosition(0);
  TBinaryFormatter f(&flux);
  construit.Deserialize(f, nullptr);
  EXPECT_EQ(construit.TaillePage(), 2);
  // Three values on pages of two need two pages, hence room for 4.
  EXPECT_EQ(construit.NombreMaxElements(), 4);
}

}  // namespace
