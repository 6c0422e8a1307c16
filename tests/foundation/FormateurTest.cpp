/*
 * Builds expected byte sequences by hand, compares them with what TBinaryFormatter and
 * TBinaryFormatterWithSize write, then reads the same bytes back through a Lecteur. An object
 * travels as its class name, then a serializer name or NIL, then its body, and a null object is
 * the single name NIL. The fixture registers the test classes before each test, because reading
 * finds a class from its name in the stream. The last tests feed damaged streams and expect
 * EReadError instead of a partial object.
 */
#include "foundation/Arbre.h"
#include "foundation/FormatBinaire.h"
#include "foundation/Formateur.h"
#include "foundation/RegistreClasses.h"
#include "FixtureFondation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using velcor::platform::EReadError;
using velcor::platform::TMemoryStream;
using Octets = std::vector<uint8_t>;

namespace {

// Length-prefixed text: four length bytes, low byte first, then the characters without a
// terminator. Texte("NIL") gives 3, 0, 0, 0, 'N', 'I', 'L'.
Octets Texte(const std::string& t) {
  Octets o;
  const auto n = static_cast<uint32_t>(t.size());
  for (int i = 0; i < 4; ++i) o.push_back(static_cast<uint8_t>(n >> (8 * i)));
  o.insert(o.end(), t.begin(), t.end());
  return o;
}

// The left operand is a copy, so it can be extended and returned without touching the caller's
// bytes. Octets is only an alias of a std::vector, so argument-dependent lookup does not search
// this namespace: the operator must be visible where it is used.
Octets operator+(Octets a, const Octets& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The buffer has its four bytes before encoding, since the encoder writes through a raw pointer.
// Entier(-1) gives four 0xFF bytes, which the tests use as a negative length or count.
Octets Entier(int32_t v) {
  Octets o(4);
  velcor::format_binaire::EncoderLE<int32_t>(v, o.data());
  return o;
}

// Copies the bytes, so the result stays valid when the formatter writes more or is destroyed.
Octets Ecrits(TCustomFormatter& f) { return Octets(f.Memoire(), f.Memoire() + f.Taille()); }

// A formatter reading the given bytes from their start.
struct Lecteur {
  // Must stay declared before formateur, which is given its address: members are destroyed in
  // reverse order, so the formatter goes first.
  TMemoryStream flux;
  std::unique_ptr<TBinaryFormatter> formateur;
  explicit Lecteur(const Octets& octets, bool avecTailles = false) {
    flux.Write(octets.data(), static_cast<int64_t>(octets.size()));
    // Writing leaves the position after the last byte; without this step the formatter would start
    // at the end and find nothing.
    flux.SetPosition(0);
    // The choice must match the way the bytes were made: the sized formatter takes the first four
    // bytes of a block or stream as its size, the plain one takes them as content.
    if (avecTailles)
      formateur = std::make_unique<TBinaryFormatterWithSize>(&flux);
    else
      formateur = std::make_unique<TBinaryFormatter>(&flux);
  }
};

// A serialisable that is not a tree.
class TPointEssai : public TCustomSerializable {
  VELCOR_CLASSE(TPointEssai, TCustomSerializable)
 public:
  int32_t x = 0;
  // Only the four bytes of x are written here; the class and serializer names before them come
  // from WriteObject.
  void Serialize(IFormatter& f, const TClasse*) override { f.WriteInteger(x); }
  void Deserialize(IFormatter& f, const TClasse*) override { f.ReadInteger(x); }
};

// A serializer that writes a point as one byte.
class TFormatOctet : public TCustomFormatSerialisation {
  VELCOR_CLASSE(TFormatOctet, TCustomFormatSerialisation)
 public:
  // The cast is unchecked, so objet must be a TPointEssai. Only the low byte of x is kept: 9 comes
  // back as 9, but 256 would come back as 0.
  void Ecrire(TObject* objet, IFormatter& f) override {
    f.WriteByte(static_cast<uint8_t>(static_cast<TPointEssai*>(objet)->x));
  }
  // Called once the names have been read, so the stream stands on the one-byte body. The new
  // object passes to the caller of ReadObject, which has to delete it.
  TObject* Creer(const TClasse& classe, IFormatter& f) override {
    auto* point = static_cast<TPointEssai*>(classe.CreerVierge());
    uint8_t octet = 0;
    f.ReadByte(octet);
    point->x = octet;
    return point;
  }
};

class Formateur : public FixtureFondation {
 protected:
  void SetUp() override {
    FixtureFondation::SetUp();
    TGestionnaireNomsDeClasse::Enregistrer(TPointEssai::ClasseStatique());
    TGestionnaireNomsDeClasse::Enregistrer(TFormatOctet::ClasseStatique());
  }
};

// Class name 4 + 7 bytes, serializer name NIL 4 + 3, message 4 + 3, then a child count of zero in
// 4: 29 bytes.
const Octets kErreurAbc = {0x07, 0, 0, 0, 'T', 'E', 'r', 'r', 'e', 'u', 'r', 0x03, 0, 0, 0, 'N', 'I', 'L',
                           0x03, 0, 0, 0, 'a', 'b', 'c', 0, 0, 0, 0};

}  // namespace

TEST_F(Formateur, ErrorAbcIsTwentyNineBytes) {
  ASSERT_EQ(kErreurAbc.size(), 29u);
  auto* erreur = new TErreur("abc");
  TBinaryFormatter ecrivain;
  // A null serializer writes the name NIL and lets the object write its own body.
  ecrivain.WriteObject(erreur, nullptr);
  EXPECT_EQ(Ecrits(ecrivain), kErreurAbc);

  Lecteur lecteur(kErreurAbc);
  std::unique_ptr<TObject> lu(lecteur.formateur->ReadObject());
  auto* relue = dynamic_cast<TErreur*>(lu.get());
  ASSERT_NE(relue, nullptr);
  EXPECT_EQ(relue->Message(), "abc");
  EXPECT_EQ(relue->NombreFils(), 0);
  EXPECT_FALSE(relue->EstRamasse());  // the reader owns what it read
  EXPECT_EQ(lecteur.flux.Restant(), 0);
}

// A null object has no second name and no body, so it takes 7 bytes and the text's length follows
// at once. An empty text answers 0, which differs from the -1 of a missing one.
TEST_F(Formateur, NilObjectAndEmptyText) {
  TBinaryFormatter ecrivain;
  ecrivain.WriteObject(nullptr, nullptr);
  ecrivain.WriteString("");
  EXPECT_EQ(Ecrits(ecrivain), (Octets{3, 0, 0, 0, 'N', 'I', 'L', 0, 0, 0, 0}));

  Lecteur lecteur(Ecrits(ecrivain));
  EXPECT_EQ(lecteur.formateur->ReadObject(), nullptr);
  std::string texte = "avant";
  EXPECT_EQ(lecteur.formateur->ReadString(texte), 0);
  EXPECT_EQ(texte, "");
  // Without even a length: -1 and the text unchanged.
  texte = "avant";
  EXPECT_EQ(lecteur.formateur->ReadString(texte), -1);
  EXPECT_EQ(texte, "avant");
}

// The write methods answer the size of the content without its length prefix: WriteString answers
// 3 although 7 bytes go out. For wide text the prefix counts 16-bit units while the answer counts
// bytes, here 2 and 4.
TEST_F(Formateur, TypedValuesAreLittleEndian) {
  TBinaryFormatter f;
  EXPECT_EQ(f.WriteBoolean(true), 1);
  EXPECT_EQ(f.WriteChar('A'), 1);
  EXPECT_EQ(f.WriteShortInt(-2), 1);
  EXPECT_EQ(f.WriteSmallInt(0x1234), 2);
  EXPECT_EQ(f.WriteInteger(-2), 4);
  EXPECT_EQ(f.WriteInt64(0x0102030405060708), 8);
  EXPECT_EQ(f.WriteByte(0xAB), 1);
  EXPECT_EQ(f.WriteWord(0xBEEF), 2);
  EXPECT_EQ(f.WriteCardinal(0xDEADBEEF), 4);
  EXPECT_EQ(f.WriteDouble(1.0), 8);
  EXPECT_EQ(f.WriteExtended(1.0), 10);
  EXPECT_EQ(f.WriteString("\xE9t\xE9"), 3);
  EXPECT_EQ(f.WriteWideString(u"\u00E9\u20AC"), 4);
  const Octets attendu = Octets{1, 'A', 0xFE, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 8, 7, 6, 5, 4, 3, 2, 1, 0xAB, 0xEF,
                                0xBE, 0xEF, 0xBE, 0xAD, 0xDE, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F,
                                0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F} +
                         Texte("\xE9t\xE9") + Octets{2, 0, 0, 0, 0xE9, 0x00, 0xAC, 0x20};
  ASSERT_EQ(Ecrits(f), attendu);

  Lecteur l(attendu);
  bool b = false;
  char c = 0;
  int8_t si = 0;
  int16_t sm = 0;
  int32_t i = 0;
  int64_t i64 = 0;
  uint8_t o = 0;
  uint16_t w = 0;
  uint32_t ca = 0;
  // An extended value is a double in memory and takes ten bytes only in the stream, so e is a
  // double too.
  double d = 0, e = 0;
  std::string s;
  std::u16string ws;
  // The stream carries no type marks, so the reads must follow the exact order of the writes; one
  // read of a wrong width would shift all the values after it.
  l.formateur->ReadBoolean(b);
  l.formateur->ReadChar(c);
  l.formateur->ReadShortInt(si);
  l.formateur->ReadSmallInt(sm);
  l.formateur->ReadInteger(i);
  l.formateur->ReadInt64(i64);
  l.formateur->ReadByte(o);
  l.formateur->ReadWord(w);
  l.formateur->ReadCardinal(ca);
  l.formateur->ReadDouble(d);
  l.formateur->ReadExtended(e);
  EXPECT_EQ(l.formateur->ReadString(s), 3);
  EXPECT_EQ(l.formateur->ReadWideString(ws), 4);
  EXPECT_TRUE(b);
  EXPECT_EQ(c, 'A');
  EXPECT_EQ(si, -2);
  EXPECT_EQ(sm, 0x1234);
  EXPECT_EQ(i, -2);
  EXPECT_EQ(i64, 0x0102030405060708);
  EXPECT_EQ(o, 0xAB);
  EXPECT_EQ(w, 0xBEEF);
  EXPECT_EQ(ca, 0xDEADBEEFu);
  EXPECT_EQ(d, 1.0);
  EXPECT_EQ(e, 1.0);
  EXPECT_EQ(s, "\xE9t\xE9");
  EXPECT_EQ(ws, u"\u00E9\u20AC");
  // At the end: a short read answers its count and leaves the value alone.
  i = 42;
  EXPECT_EQ(l.formateur->ReadInteger(i), 0);
  EXPECT_EQ(i, 42);
}

// Two bytes cannot fill a four-byte integer. The flag turns the short count that would otherwise
// be answered into an exception.
TEST_F(Formateur, ShortReadRaisesWhenAsked) {
  Lecteur l(Octets{1, 2});
  l.formateur->SetLeverErreurs(true);
  int32_t i = 0;
  EXPECT_THROW(l.formateur->ReadInteger(i), EReadError);
}

// The ten bytes are a 64-bit significand with its leading 1 stored, then 16 bits of sign and
// exponent biased by 16383. For -2.5 = -1.25 x 2^1 the significand starts with 0xA0, and 0x4000
// with the sign bit gives 0xC000, stored as 00 C0.
TEST(FormatBinaire, ExtendedBytesOfDoubles) {
  struct Cas {
    double valeur;
    Octets octets;
  };
  const double pi = 3.141592653589793;
  const Cas cas[] = {
      {1.0, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}},
      {-2.5, {0, 0, 0, 0, 0, 0, 0, 0xA0, 0x00, 0xC0}},
      {0.0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {-0.0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80}},
      {pi, {0x00, 0xC0, 0x68, 0x21, 0xA2, 0xDA, 0x0F, 0xC9, 0x00, 0x40}},
      {std::numeric_limits<double>::infinity(), {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F}},
      // The smallest subnormal double, 2^-1074, is a normal extended number.
      {std::numeric_limits<double>::denorm_min(), {0, 0, 0, 0, 0, 0, 0, 0x80, 0xCD, 0x3B}},
      {std::numeric_limits<double>::max(), {0x00, 0xF8, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0x43}},
  };
  for (const Cas& c : cas) {
    uint8_t octets[10];
    velcor::format_binaire::EncoderExtended(c.valeur, octets);
    EXPECT_EQ(Octets(octets, octets + 10), c.octets) << c.valeur;
    const double relu = velcor::format_binaire::DecoderExtended(c.octets.data());
    EXPECT_EQ(relu, c.valeur);
    // 0.0 == -0.0 holds, so the comparison above cannot see a lost sign.
    EXPECT_EQ(std::signbit(relu), std::signbit(c.valeur));
  }
  uint8_t octets[10];
  // NaN differs from itself, so it cannot go through the equality checks of the table.
  velcor::format_binaire::EncoderExtended(std::numeric_limits<double>::quiet_NaN(), octets);
  EXPECT_TRUE(std::isnan(velcor::format_binaire::DecoderExtended(octets)));
}

// A double keeps 53 of the 64 significand bits, so the low 11 are rounded away: near 1, one ulp is
// 0x800 and the halfway point is 0x400.
TEST(FormatBinaire, ExtendedRoundsToNearestDoubleTiesToEven) {
  // Assembles the ten bytes from their two parts; the value is significand / 2^63 x 2^(exposant -
  // 16383).
  auto decoder = [](uint64_t significande, uint16_t exposant) {
    uint8_t octets[10];
    velcor::format_binaire::EncoderLE<uint64_t>(significande, octets);
    velcor::format_binaire::EncoderLE<uint16_t>(exposant, octets + 8);
    return velcor::format_binaire::DecoderExtended(octets);
  };
  const double pi = 3.141592653589793;
  const double unPlusUlp = std::nextafter(1.0, 2.0);
  // x87's own pi rounds to the double pi.
  EXPECT_EQ(decoder(0xC90FDAA22168C235, 0x4000), pi);
  // Exactly half an ulp above 1: ties to the even 1; a hair more goes up.
  EXPECT_EQ(decoder(0x8000000000000400, 0x3FFF), 1.0);
  EXPECT_EQ(decoder(0x8000000000000401, 0x3FFF), unPlusUlp);
  // Half an ulp above 1 + ulp (odd): up to the even neighbour.
  EXPECT_EQ(decoder(0x8000000000000C00, 0x3FFF), std::nextafter(unPlusUlp, 2.0));
  // The largest significand rounds into the next power of two.
  EXPECT_EQ(decoder(0xFFFFFFFFFFFFFFFF, 0x3FFF), 2.0);
  // Beyond the double range: infinity; far below: zero or the nearest subnormal.
  EXPECT_EQ(decoder(0x8000000000000000, 0x7FFE), std::numeric_limits<double>::infinity());
  // The exponent is still that of the largest doubles, but rounding the full significand carries
  // to 2^1024, which no double can hold.
  EXPECT_EQ(decoder(0xFFFFFFFFFFFFFFFF, 0x43FE), std::numeric_limits<double>::infinity());
  EXPECT_EQ(decoder(0x8000000000000000, 0x3BCC), 0.0);  // 2^-1075, half of the least: even
  // 1.5 x 2^-1075 is three quarters of the smallest subnormal, so it rounds up to it, while the
  // exact half above went down to zero.
  EXPECT_EQ(decoder(0xC000000000000000, 0x3BCC), std::numeric_limits<double>::denorm_min());
  EXPECT_EQ(decoder(0x8000000000000000, 0x3BCB), 0.0);
  EXPECT_EQ(decoder(0x8000000000000000, 0x0000), 0.0);  // extended denormal
  // 0x3C01 - 16383 = -1022, the exponent of the smallest normal double.
  EXPECT_EQ(decoder(0x8000000000000000, 0x3C01), std::numeric_limits<double>::min());
}

TEST_F(Formateur, SizedBlocksSkipSurplusAndKeepMissingBytes) {
  // A 12-byte block read into 8 bytes: the 4 surplus bytes are skipped.
  const Octets douze = Entier(12) + Octets{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12} + Entier(77);
  Lecteur l(douze, true);
  uint8_t huit[8] = {};
  // The answer is the size stored in the stream, not the number of bytes copied, so a caller can
  // tell that the block was longer than its buffer.
  EXPECT_EQ(l.formateur->ReadBuffer(huit, 8), 12);
  EXPECT_EQ(Octets(huit, huit + 8), (Octets{1, 2, 3, 4, 5, 6, 7, 8}));
  int32_t suite = 0;
  // Plain integers carry no size even in the sized formatter. Were the surplus not skipped, this
  // read would take the bytes 9 to 12 instead of 77.
  l.formateur->ReadInteger(suite);
  EXPECT_EQ(suite, 77);

  // An 8-byte block read into 12 bytes: the last 4 keep their values.
  TBinaryFormatterWithSize ecrivain;
  const uint8_t source[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_EQ(ecrivain.WriteBuffer(source, 8), 8);
  EXPECT_EQ(Ecrits(ecrivain), Entier(8) + Octets(source, source + 8));
  Lecteur l2(Ecrits(ecrivain), true);
  uint8_t douzeOctets[12];
  // A filler other than zero tells bytes left alone from bytes that were cleared.
  std::fill(douzeOctets, douzeOctets + 12, 0xEE);
  EXPECT_EQ(l2.formateur->ReadBuffer(douzeOctets, 12), 8);
  EXPECT_EQ(Octets(douzeOctets, douzeOctets + 12), (Octets{1, 2, 3, 4, 5, 6, 7, 8, 0xEE, 0xEE, 0xEE, 0xEE}));
  // No size left to read: -1.
  EXPECT_EQ(l2.formateur->ReadBuffer(douzeOctets, 12), -1);
}

// A stream gets a four-byte size even when empty, while a text keeps its single length prefix and
// gets no second one.
TEST_F(Formateur, SizedStreamsAndTexts) {
  TMemoryStream source;
  source.Write("xyz", 3);
  TBinaryFormatterWithSize ecrivain;
  // The position of source is after its last byte here, so the answer 3 shows that the whole
  // stream is copied, not just what remains.
  EXPECT_EQ(ecrivain.WriteStream(source), 3);
  EXPECT_EQ(ecrivain.WriteString("ab"), 2);
  TMemoryStream vide;
  EXPECT_EQ(ecrivain.WriteStream(vide), 0);
  const Octets attendu = Entier(3) + Octets{'x', 'y', 'z'} + Texte("ab") + Entier(0);
  ASSERT_EQ(Ecrits(ecrivain), attendu);

  Lecteur l(attendu, true);
  TMemoryStream cible;
  std::string texte;
  EXPECT_EQ(l.formateur->ReadStream(cible), 3);
  EXPECT_EQ(l.formateur->ReadString(texte), 2);
  // Reading the empty stream consumes its zero size and leaves the earlier xyz in cible.
  EXPECT_EQ(l.formateur->ReadStream(cible), 0);
  EXPECT_EQ(std::vector<uint8_t>(cible.Octets().begin(), cible.Octets().end()), (std::vector<uint8_t>{'x', 'y', 'z'}));
  EXPECT_EQ(texte, "ab");
  texte = "garde";
  EXPECT_EQ(l.formateur->ReadString(texte), -1);
  EXPECT_EQ(texte, "garde");
}

TEST_F(Formateur, PlainStreamCopiesAreWholeAndUnsized) {
  TMemoryStream source;
  source.Write("hello", 5);
  TBinaryFormatter ecrivain;
  EXPECT_EQ(ecrivain.WriteStream(source), 5);
  EXPECT_EQ(Ecrits(ecrivain), (Octets{'h', 'e', 'l', 'l', 'o'}));
  TMemoryStream cible;
  // Reads from the formatter that has just written, without a rewind: this copy too takes the
  // whole stream.
  EXPECT_EQ(ecrivain.ReadStream(cible), 5);
  EXPECT_EQ(cible.Octets().size(), 5u);
}

// The second name in the stream decides how the body is read: one byte through TFormatOctet, four
// bytes through the object itself after NIL. Both forms must give back x = 9.
TEST_F(Formateur, SerializerWritesItsOwnBody) {
  TPointEssai point;
  point.x = 9;
  TBinaryFormatter ecrivain;
  ecrivain.WriteObject(&point, &TFormatOctet::ClasseStatique());
  ecrivain.WriteObject(&point, nullptr);
  const Octets attendu = Texte("TPointEssai") + Texte("TFormatOctet") + Octets{9} + Texte("TPointEssai") +
                         Texte("NIL") + Entier(9);
  ASSERT_EQ(Ecrits(ecrivain), attendu);
  Lecteur l(attendu);
  for (int i = 0; i < 2; ++i) {
    std::unique_ptr<TObject> lu(l.formateur->ReadObject());
    ASSERT_NE(dynamic_cast<TPointEssai*>(lu.get()), nullptr);
    EXPECT_EQ(static_cast<TPointEssai*>(lu.get())->x, 9);
  }
  // An object that is not serialisable writes nothing.
  TListeObjetsInterfacable liste;
  TBinaryFormatter rien;
  rien.WriteObject(&liste, nullptr);
  EXPECT_EQ(rien.Taille(), 0);
}

TEST_F(Formateur, ErrorTreeKeepsMessagesAndOrderOfChildren) {
  auto* racine = new TErreur("racine");
  racine->AjouterFils(new TErreur("premier"));
  racine->AjouterFils(new TErreur(""));
  // A grandchild under the first child checks that its subtree ends before the second child
  // begins.
  racine->Fils(0)->AjouterFils(new TErreur("petit"));
  TBinaryFormatterWithSize ecrivain;
  ecrivain.WriteObject(racine, nullptr);
  Lecteur l(Ecrits(ecrivain), true);
  std::unique_ptr<TObject> lu(l.formateur->ReadObject());
  auto* relue = dynamic_cast<TErreur*>(lu.get());
  ASSERT_NE(relue, nullptr);
  EXPECT_EQ(relue->Message(), "racine");
  ASSERT_EQ(relue->NombreFils(), 2);
  EXPECT_EQ(static_cast<TErreur*>(relue->Fils(0))->Message(), "premier");
  // The child made with an empty text answers this default message after reading.
  EXPECT_EQ(static_cast<TErreur*>(relue->Fils(1))->Message(), "Erreur globale");
  EXPECT_EQ(relue->Fils(1)->Parent(), relue);
  EXPECT_EQ(static_cast<TErreur*>(relue->Fils(0)->Fils(0))->Message(), "petit");
}

// The stream has 11 + 7 + 5 + 4 + 29 = 56 bytes, and each prefix of 0 to 55 bytes must fail,
// whether the cut falls in a length, a name, a count or the nested child. ReadObject raises
// without SetLeverErreurs, unlike a lone ReadInteger.
TEST_F(Formateur, EveryTruncationOfAnObjectIsAReadError) {
  const Octets complet = Texte("TErreur") + Texte("NIL") + Texte("r") + Entier(1) + kErreurAbc;
  for (size_t n = 0; n < complet.size(); ++n) {
    Lecteur l(Octets(complet.begin(), complet.begin() + static_cast<long>(n)));
    // The delete runs only if no exception came, and then frees the object that should not have
    // been read.
    EXPECT_THROW(delete l.formateur->ReadObject(), EReadError) << n << " octets";
  }
  // The whole stream must read without an exception, which shows that the failures above come from
  // the cuts alone.
  Lecteur l(complet);
  delete l.formateur->ReadObject();
}

TEST_F(Formateur, HostileStreamsAreReadErrors) {
  struct Cas {
    const char* quoi;
    Octets octets;
  };
  const Cas cas[] = {
      {"negative name length", Entier(-1)},
      {"name length beyond the stream", Entier(0x7FFFFFFF) + Octets{'T'}},
      {"empty name", Entier(0) + Texte("NIL")},
      {"unknown class", Texte("TInconnue") + Texte("NIL")},
      {"class name case differs", Texte("terreur") + Texte("NIL") + Texte("") + Entier(0)},
      {"unknown serializer", Texte("TErreur") + Texte("TFormatInconnu")},
      {"serializer that is not one", Texte("TErreur") + Texte("TErreur")},
      {"class that is not serialisable", Texte("TListeObjetsInterfacable") + Texte("NIL")},
      {"abstract class", Texte("TCustomFormatSerialisation") + Texte("NIL")},
      {"negative child count", Texte("TErreur") + Texte("NIL") + Texte("m") + Entier(-1)},
      {"child count beyond the stream", Texte("TErreur") + Texte("NIL") + Texte("m") + Entier(1000) + Texte("NIL")},
      {"child that is not a tree", Texte("TErreur") + Texte("NIL") + Texte("m") + Entier(1) + Texte("TPointEssai") +
                                       Texte("NIL") + Entier(3)},
      {"negative message length", Texte("TErreur") + Texte("NIL") + Entier(-5) + Entier(0)},
  };
  // Without these registrations both classes would fail as unknown names, and the cases of a class
  // that is not serialisable or is abstract would go untested.
  TGestionnaireNomsDeClasse::Enregistrer(TListeObjetsInterfacable::ClasseStatique());
  TGestionnaireNomsDeClasse::Enregistrer(TCustomFormatSerialisation::ClasseStatique());
  for (const Cas& c : cas) {
    Lecteur l(c.octets);
    EXPECT_THROW(delete l.formateur->ReadObject(), EReadError) << c.quoi;
  }
}

TEST_F(Formateur, NestingBeyondTheLimitIsAReadError) {
  // Each level is a TArbre with one child, and a final NIL stands as the innermost child, so the
  // stream is well formed at any depth and only the nesting can make it fail.
  auto imbrique = [](int niveaux) {
    Octets octets;
    for (int i = 0; i < niveaux; ++i) octets = octets + Texte("TArbre") + Texte("NIL") + Entier(1);
    return octets + Texte("NIL");
  };
  Lecteur profond(imbrique(TCustomFormatter::kProfondeurMaximale + 5));
  EXPECT_THROW(delete profond.formateur->ReadObject(), EReadError);
  // A depth of 100 must be accepted, so kProfondeurMaximale cannot be lowered beneath it without
  // failing here.
  Lecteur admis(imbrique(100));
  std::unique_ptr<TObject> arbre(admis.formateur->ReadObject());
  EXPECT_NE(arbre, nullptr);
}

TEST_F(Formateur, HostileSizesInTypedReads) {
  {
    Lecteur l(Entier(-3) + Octets{1, 2, 3}, true);
    uint8_t bloc[4];
    EXPECT_THROW(l.formateur->ReadBuffer(bloc, 4), EReadError);
  }
  {
    // The stored size is held against the bytes that remain: 100 announced with 3 present fails,
    // though the target asks for only 4.
    Lecteur l(Entier(100) + Octets{1, 2, 3}, true);
    uint8_t bloc[4];
    EXPECT_THROW(l.formateur->ReadBuffer(bloc, 4), EReadError);
  }
  {
    Lecteur l(Entier(1 << 30) + Octets{1, 2}, true);
    TMemoryStream cible;
    EXPECT_THROW(l.formateur->ReadStream(cible), EReadError);
    // A failed read must leave the target empty, without a partial copy or space reserved from the
    // announced size.
    EXPECT_EQ(cible.Size(), 0);
  }
  {
    // The count is in 16-bit units: 0x40000000 of them make 0x80000000 bytes, one more than a
    // signed 32-bit size can hold.
    Lecteur l(Entier(0x40000000) + Octets{'a', 0});
    std::u16string texte;
    EXPECT_THROW(l.formateur->ReadWideString(texte), EReadError);
  }
  {
    Lecteur l(Entier(-2));
    std::u16string texte;
    EXPECT_THROW(l.formateur->ReadWideString(texte), EReadError);
  }
}
