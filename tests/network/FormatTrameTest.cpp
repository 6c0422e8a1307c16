/*
 * Pins down the byte layout of messages, frames, requests and network orders, and the cases in
 * which their decoders refuse. A message is a 15-byte header and its payload; a frame wraps the
 * deflated message behind a 6-byte prefix; requests and orders are payloads with headers of their
 * own. Expected bytes are written out by hand, so an error made alike in encoder and decoder still
 * shows.
 */
#include "network/transport/FormatTrame.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "network/transport/FormatRequete.h"
#include "OutilsTrames.h"

namespace {

using namespace velcor::reseau;
using essai::Octets;

TEST(FormatTrame, MessageBytesAreHeaderThenPayload) {
  const std::string m = ConstruireMessage(6, {7, kGenreConnexion}, "AB", 2);
  // Bytes 01 00, then the code 6, the id 7, the kind 2 and the payload length 2, the numbers
  // little-endian: 2 + 4 + 4 + 1 + 4 = 15 bytes before "AB".
  EXPECT_EQ(m, Octets({0x01, 0x00, 0x06, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x02, 0x02, 0x00, 0x00, 0x00,
                       0x41, 0x42}));
  MessageLu lu;
  ASSERT_TRUE(DecoderMessage(m, lu));
  EXPECT_EQ(lu.Code, 6u);
  EXPECT_EQ(lu.Adresse, (AdresseConnexion{7, 2}));
  EXPECT_EQ(lu.Donnees, "AB");
}

TEST(FormatTrame, MessageWhosePayloadLengthDisagreesIsBroken) {
  const std::string m = essai::Message(6, 1, 2, "ABC");
  MessageLu lu;
  EXPECT_TRUE(DecoderMessage(m, lu));
  EXPECT_FALSE(DecoderMessage(m.substr(0, m.size() - 1), lu));  // announces more than it holds
  EXPECT_FALSE(DecoderMessage(m + "D", lu));                    // holds more than it announces
  std::string negatif = m;
  // Byte 14 is the high byte of the length, so this sets its sign.
  negatif[14] = static_cast<char>(0x80);  // n < 0
  EXPECT_FALSE(DecoderMessage(negatif, lu));
  // One byte short of a whole header: the length itself cannot be read.
  EXPECT_FALSE(DecoderMessage(m.substr(0, 14), lu));
  // Given the bytes to keep, the payload takes over their buffer rather than a copy of it.
  std::string grand = essai::Message(6, 1, 2, std::string(100000, 'z'));
  // The text is far too long for a string's internal storage, so its address identifies the heap
  // buffer and can be compared after the move.
  const char* tampon = grand.data();
  ASSERT_TRUE(DecoderMessage(std::move(grand), lu));
  EXPECT_EQ(lu.Donnees, std::string(100000, 'z'));
  // The same start address although the 15 header bytes are gone: the payload was shifted down
  // inside the buffer.
  EXPECT_EQ(lu.Donnees.data(), tampon);
}

TEST(FormatTrame, FrameIsMarkerModeLengthAndALevel9ZlibStreamOfTheMessage) {
  const std::string m = essai::Message(0x70001, 3, 2, std::string(300, 'x'));
  std::string trame;
  ASSERT_TRUE(CompresserTrame(m, trame));
  ASSERT_GT(trame.size(), 8u);
  EXPECT_EQ(trame.substr(0, 2), Octets({0x01, 0x01}));
  const int32_t l = static_cast<uint8_t>(trame[2]) | static_cast<uint8_t>(trame[3]) << 8 |
                    static_cast<uint8_t>(trame[4]) << 16 | static_cast<uint8_t>(trame[5]) << 24;
  // The announced length counts the deflated bytes alone, without the 6 bytes of marker, mode and
  // length.
  EXPECT_EQ(static_cast<size_t>(l), trame.size() - 6);
  EXPECT_EQ(trame.substr(6, 2), Octets({0x78, 0xDA}));  // zlib header of the best compression
  std::string clair(m.size(), '\0');
  // In and out: the room available on entry, the bytes written on return.
  uLongf taille = clair.size();
  ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(clair.data()), &taille,
                       reinterpret_cast<const Bytef*>(trame.data() + 6), trame.size() - 6),
            Z_OK);
  EXPECT_EQ(clair, m);
}

TEST(FormatTrame, InflateStopsAtTheMessageLimitWhateverTheStreamHolds) {
  // 10 MB of zeros deflate to a few kilobytes: the limit is on what inflates, not on the input.
  const std::string juste(static_cast<size_t>(kTailleMaxMessage), '\0');
  std::string sortie;
  EXPECT_TRUE(DecompresserDonnees(essai::Zlib(juste), sortie));
  EXPECT_EQ(sortie.size(), juste.size());
  // One byte past the limit is enough to refuse, where the limit itself was accepted above.
  const std::string trop(static_cast<size_t>(kTailleMaxMessage) + 1, '\0');
  EXPECT_FALSE(DecompresserDonnees(essai::Zlib(trop), sortie));
  // A refused stream leaves none of the bytes inflated so far.
  EXPECT_TRUE(sortie.empty());
  // The message gets a buffer of its own size, not the last of a series of doublings.
  const std::string trois((3u << 20) + 12345, 'a');
  std::string petite;
  ASSERT_TRUE(DecompresserDonnees(essai::Zlib(trois), petite));
  EXPECT_EQ(petite, trois);
  // The text is 3,158,073 bytes; growth by doubling would end at a capacity of about 4 MiB.
  EXPECT_LT(petite.capacity(), trois.size() + 64);
}

TEST(FormatTrame, StreamsThatDoNotInflateWholeAreRefused) {
  const std::string z = essai::Zlib("bonjour");
  std::string sortie;
  ASSERT_TRUE(DecompresserDonnees(z, sortie));
  EXPECT_EQ(sortie, "bonjour");
  // A zlib stream ends with a 4-byte checksum. Three bytes less leaves the text complete but the
  // check unfinished, which is still a refusal.
  EXPECT_FALSE(DecompresserDonnees(z.substr(0, z.size() - 3), sortie));  // cut short
  EXPECT_FALSE(DecompresserDonnees("", sortie));
  // The header is valid, but the low bits of the first 0xFF announce a block type that deflate
  // reserves.
  EXPECT_FALSE(DecompresserDonnees(Octets({0x78, 0x9C, 0xFF, 0xFF, 0xFF}), sortie));
}

TEST(FormatRequete, RequestHeaderBytes) {
  const std::string p = EncoderRequete(0x80010203, {9, kGenreConnexion}, 5, "Z", 1);
  // Two zero bytes, command, id, kind, parameter and data length make 19 bytes, then the data. The
  // command 0x80010203 appears as 03 02 01 80.
  EXPECT_EQ(p, Octets({0x00, 0x00, 0x03, 0x02, 0x01, 0x80, 0x09, 0x00, 0x00, 0x00, 0x02, 0x05, 0x00, 0x00, 0x00,
                       0x01, 0x00, 0x00, 0x00, 0x5A}));
  Requete r;
  ASSERT_TRUE(DecoderRequete(p, r));
  EXPECT_EQ(r.Commande, 0x80010203u);
  EXPECT_EQ(r.Parametre, 5);
  EXPECT_EQ(r.Donnees, "Z");
  EXPECT_FALSE(DecoderRequete(p.substr(0, 19), r));  // announces one byte it does not hold
}

TEST(FormatRequete, NetworkOrderHeaderCutsTheClassNameTo40) {
  const std::string nom(45, 'N');
  const std::string p = EncoderOrdre({1, 2}, nom, "xy", 2);
  // 7 bytes of prefix and address, a length byte, 40 of name, 4 of data length and 2 of data.
  ASSERT_EQ(p.size(), 54u);
  EXPECT_EQ(p.substr(0, 7), Octets({0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02}));
  EXPECT_EQ(static_cast<uint8_t>(p[7]), 40);
  EXPECT_EQ(p.substr(8, 40), std::string(40, 'N'));
  EXPECT_EQ(p.substr(48), Octets({0x02, 0x00, 0x00, 0x00, 'x', 'y'}));

  // The answer has no 7-byte prefix: it starts at the name, whose 6 letters are filled up to 40
  // with zeros.
  const std::string r = EncoderReponseOrdre("TOrdre", "q", 1);
  std::string attendu = Octets({6, 'T', 'O', 'r', 'd', 'r', 'e'}) + std::string(34, '\0') + Octets({1, 0, 0, 0, 'q'});
  EXPECT_EQ(r, attendu);
  OrdreReseau o;
  ASSERT_TRUE(DecoderReponseOrdre(r, o));
  // The length byte decides where the name ends, so the filling does not come back with it.
  EXPECT_EQ(o.NomClasse, "TOrdre");
  EXPECT_EQ(o.Donnees, "q");
}

TEST(FormatRequete, DisconnectionIsCauseSevenZerosAndTheDate) {
  EXPECT_EQ(EncoderDeconnexion(4, 0), Octets({4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  // 1.5 as a double: 00 00 00 00 00 00 F8 3F.
  EXPECT_EQ(EncoderDeconnexion(2, 1.5).substr(8), Octets({0, 0, 0, 0, 0, 0, 0xF8, 0x3F}));
}

}  // namespace
