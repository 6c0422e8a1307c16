/*
 * Exercises the global column catalogue from its construction through lookups, flag changes,
 * renumbering and the reading and writing of its stored block. The fixture rebuilds the catalogue
 * before a test, and the helpers then work through its current record, TableCatalogueColonnes: a
 * successful lookup moves that record, and an edit to its fields is followed by
 * EcrireColonneCourante to store it. Stored blocks, a record count and a record size followed by
 * the records, are mostly spelled out as bytes, so the layouts are checked independently of the
 * writer. Hooks in ServicesCatalogueColonnes stand for the program's settings and must be set
 * before the call that consults them.
 */
#include "columns/CatalogueColonnes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "data/base/ConfigurationUtilisateur.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Familles.h"
#include "foundation/Xi.h"
#include "platform/core/Flux.h"

using namespace colonnes;
using velcor::platform::TMemoryStream;

namespace {

// Bytes written by hand: "FF 03 41"; "0*n" stands for n zero bytes.
std::string OctetsColonnes(const std::string& texte) {
  // White space only separates the words, so wider gaps in the texts below can set fields apart:
  // "FF 03 0*2" gives four bytes.
  std::string octets;
  std::istringstream flux(texte);
  std::string mot;
  while (flux >> mot) {
    // The star form has to be tested first: std::stoul would read "0*9" in base 16 as 0, stop at
    // the star and yield a single byte.
    if (mot.rfind("0*", 0) == 0)
      octets.append(std::stoul(mot.substr(2)), '\0');
    else
      octets.push_back(static_cast<char>(std::stoul(mot, nullptr, 16)));
  }
  return octets;
}

// The teachers' name column as this version writes it after a fresh build.
const std::string kNomEnseignant108 = OctetsColonnes(
    "00 04  0A 43 6F 6C 50 72 6F 66 4E 6F 6D 0*20  07  03 4E 6F 6D 0*5  03 4E 6F 6D 0*18  00 00 00"
    "  03 00 00 00  00 00 00 00  96 00 00 00 AA 00 00 00 CD 00 00 00 FA 00 00 00 FA 00 00 00"
    "  FA 00 00 00 FA 00 00 00 3C 00 00 00");

// Answers a copy, so a column kept in a variable is not changed by later lookups or edits. EXPECT
// is used because ASSERT cannot return from a function with a result; after a failed lookup the
// copy is of whatever record stayed current.
TypeColonneListe Colonne(TypeGenreListe genre, const std::string& identifiant) {
  EXPECT_TRUE(ChercherColonne(genre, identifiant)) << identifiant;
  return *TableCatalogueColonnes;
}

// Does not look at who else holds the position: two columns of a kind may end up sharing one,
// which the block writing test relies on. An ASSERT that fails here leaves this helper only, not
// the calling test.
void FixerPosition(TypeGenreListe genre, const std::string& identifiant, uint32_t position) {
  ASSERT_TRUE(ChercherColonne(genre, identifiant));
  TableCatalogueColonnes->Position = position;
  ASSERT_TRUE(EcrireColonneCourante());
}

// The length given is the room of the field without its length byte (30 for identifiers, 8 and 21
// for captions), not the length of the text.
std::string Texte(const uint8_t* champ, int32_t longueur) { return TexteColonne(champ, longueur); }

// The stream stands at its end after the write, so it is rewound before reading. The position is
// reported on failure too, which lets tests check how much a refused or short block consumed.
bool LireBloc(const std::string& octets, velcor::TypeVersion version, int64_t* position = nullptr) {
  TMemoryStream flux;
  flux.Write(octets.data(), static_cast<int64_t>(octets.size()));
  flux.SetPosition(0);
  const bool lu = LireColonnes(flux, version);
  if (position != nullptr) *position = flux.Position();
  return lu;
}

// The bytes are copied out because the stream's memory goes away with it on return.
std::string Ecrire() {
  TMemoryStream flux;
  EXPECT_TRUE(EcrireColonnes(flux));
  return std::string(reinterpret_cast<const char*>(flux.Memory()), static_cast<size_t>(flux.Size()));
}

// The four bytes in the machine's own order, which match the hand-written little-endian blocks on
// a little-endian machine: 108 gives 6C 00 00 00.
std::string Entier(int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }

// Version 5.0.6, later than the version limits named in these tests, so reading with it brings in
// none of the conversions for old files.
const velcor::TypeVersion kVersion5{"", 5, 0, 6, 0};

// Gives a test a catalogue with its columns already placed in order. Afterwards the hooks are
// cleared before the catalogue is made again, so that a lambda set by one test cannot influence
// the next build; making it anew also serves the test that destroys it.
class CatalogueColonnes : public ::testing::Test {
 protected:
  void SetUp() override { ConstruireCatalogueColonnes(false); }
  void TearDown() override {
    ServicesCatalogueColonnes = {};
    LibererTableFamilles();
    CreerCatalogueColonnes();
  }

  // A family of the teachers, identifier 77; answers its record number.
  uint32_t CreerFamilleEnseignants() {
    CreerTableFamilles();
    // Clears what the previous record left in the buffer, since the fields not set here are
    // inserted as well.
    std::memset(TableFamilles, 0, sizeof *TableFamilles);
    // The identifier 77 is what a stored block carries, while the catalogue refers to the family
    // by the record number returned below; the tests need both to check the translation.
    TableFamilles->Numero = 77;
    TableFamilles->Genre = kFamilleEnseignants;
    TableFamilles->Nom[0] = 3;
    std::memcpy(TableFamilles->Nom + 1, "ABC", 3);
    EXPECT_TRUE(XiInserer(TableFamilles));
    return XiNumeroCourant(TableFamilles);
  }
};

TEST_F(CatalogueColonnes, AFreshBuildPlacesEachTablesColumnsInOrderAfterItsDummy) {
  EXPECT_EQ(XiNombre(TableCatalogueColonnes), 410);
  for (const TableColonnesStatiques& table : TablesColonnesStatiques()) {
    // One static table serves two kinds, the even one for the screen and the next, odd one for
    // print: 4 and 5 for the teachers. Hence the check of Impression against the lowest bit.
    for (TypeGenreListe genre : {table.Genre, static_cast<TypeGenreListe>(table.Genre + 1)}) {
      for (size_t i = 0; i < table.Lignes.size(); ++i) {
        // A column's position is its row in the static table, so row 0, the dummy, is at 0 and the
        // position just past the last row must find nothing.
        ASSERT_TRUE(ChercherColonneDePosition(genre, static_cast<uint32_t>(i))) << int{genre} << " " << i;
        EXPECT_EQ(IdentifiantColonneCourante(), table.Lignes[i].Identifiant);
        EXPECT_EQ(TableCatalogueColonnes->Impression, genre & 1);
        EXPECT_EQ(TableCatalogueColonnes->Largeurs[7], table.Lignes[i].Impression);
      }
      EXPECT_FALSE(ChercherColonneDePosition(genre, static_cast<uint32_t>(table.Lignes.size())));
    }
  }
  // Identifier columns start hidden, name columns cannot be removed, the rest is 0x0F.
  struct Cas {
    TypeGenreListe Genre;
    const char* Identifiant;
    uint8_t Drapeaux;
  };
  // 0x0D is 0x0F without 0x02, the bit of a shown column; 0x07 is 0x0F without 0x08, as for the
  // columns that cannot be removed. The same identifier may differ between screen and print, as
  // ColElevePrenom does in kinds 12 and 13.
  for (const Cas& c : {Cas{4, "ColProfIdentifiant", 0x0D}, Cas{5, "ColProfIdentifiant", 0x0D},
                       Cas{10, "ColSalleIdentifiant", 0x0D}, Cas{4, "ColProfNom", 0x07}, Cas{4, "ColProfPresents", 0x07},
                       Cas{12, "ColElevePrenom", 0x07}, Cas{13, "ColElevePrenom", 0x0F}, Cas{17, "ColDureeEnseigneeSM", 0x07},
                       Cas{17, "ColDureeSurFeriesSM", 0x0F}, Cas{21, "ColComposanteSC", 0x07}, Cas{4, "ColProfMotDePasse", 0x0F}})
    EXPECT_EQ(Colonne(c.Genre, c.Identifiant).Drapeaux, c.Drapeaux) << c.Identifiant << " " << int{c.Genre};

  // Captions: looked up and cut, or the fixed texts of a few teacher columns.
  const TypeColonneListe reel = Colonne(5, "ColProfT2ThRealise");
  EXPECT_EQ(Texte(reel.TitreCourt, 8), "T2 r");
  // The literal is split because a hexadecimal escape takes in all the hex digits that follow: the
  // "a" of "al." would otherwise become part of it.
  EXPECT_EQ(Texte(reel.TitreLong, 21), "T2 r\xE9" "al.");
  const TypeColonneListe capacite = Colonne(10, "ColSalleEff");
  EXPECT_EQ(Texte(capacite.TitreCourt, 8), "Cap.");
  EXPECT_EQ(Texte(capacite.TitreLong, 21), "Capacit\xE9");
  EXPECT_EQ(Texte(Colonne(4, "ColProfBidon").TitreLong, 21), "");

  // Built with true, the columns keep position 0, meaning not yet placed; the renumbering test
  // starts from this state.
  ConstruireCatalogueColonnes(true);
  EXPECT_EQ(Colonne(4, "ColProfNom").Position, 0u);
  EXPECT_EQ(Colonne(23, "ColDureeTotaleSS").Position, 0u);
}

TEST_F(CatalogueColonnes, TheHolidayHoursColumnIsKeptWhileTheServicesCountHolidays) {
  // The flags are worked out during the build, so the hook has to be in place before the catalogue
  // is built again. Only the printed kind 17 changes, from 0x0F to 0x07; the screen kind 16 stays
  // as it was.
  ServicesCatalogueColonnes.ComptabiliserJoursFeries = [] { return true; };
  ConstruireCatalogueColonnes(false);
  EXPECT_EQ(Colonne(17, "ColDureeSurFeriesSM").Drapeaux, 0x07);
  EXPECT_EQ(Colonne(16, "ColDureeSurFeriesSM").Drapeaux, 0x0F);
}

TEST_F(CatalogueColonnes, LookupsAnswerFalseForWhatIsNotThereAndKeepTheCurrentColumn) {
  ASSERT_TRUE(ChercherColonne(4, "colprofnom")) << "identifiers compare without case";
  // The identifier exists for kind 4 but not for kind 6, and the failed search must leave the
  // record found just before as the current one.
  EXPECT_FALSE(ChercherColonne(6, "ColProfNom"));
  EXPECT_EQ(IdentifiantColonneCourante(), "ColProfNom");
  EXPECT_FALSE(ChercherColonneDePosition(4, 64));
  EXPECT_FALSE(ColonneEstAffichee(4, "ColProfIdentifiant"));
  EXPECT_TRUE(ColonneEstAffichee(4, "ColProfCode"));
  // Changing the flags of an unknown column must not create it, hence the unchanged count.
  ModifierDrapeauxColonne(4, "ColInconnue", true, 0x0F);
  EXPECT_EQ(XiNombre(TableCatalogueColonnes), 410);

  ChercherColonne(4, "ColProfCode");
  // Saving pushes the current record on a stack and restoring pops it, so the detour through the
  // class column leaves no trace.
  SauverPositionColonnes();
  ChercherColonne(8, "ColClasseNom");
  RestaurerPositionColonnes();
  EXPECT_EQ(IdentifiantColonneCourante(), "ColProfCode");
  RestaurerPositionColonnes();  // an empty stack leaves the record where it is
  EXPECT_EQ(IdentifiantColonneCourante(), "ColProfCode");

  // These functions answer the row in the static table. Row 0 doubles as the answer for an unknown
  // identifier, since the dummy column sits there.
  EXPECT_EQ(IndiceColonneEnseignant("ColProfMotDePasse"), 55);
  EXPECT_EQ(IndiceColonneCours("ColMatiereCode"), 0) << "not a course column: the dummy row";
  EXPECT_EQ(IndiceColonneSalle("colsallenom"), 0) << "the index compares case included";
  EXPECT_TRUE(EstColonneStatique(5, "ColProfPresents"));
  EXPECT_FALSE(EstColonneStatique(24, "ColProfPresents"));
  // The identifier of a family column is split at the slash, and the second part is cut to 13
  // characters.
  EXPECT_EQ(FamilleDeColonne("Disciplines/Langues vivantes"), "Disciplines");
  EXPECT_EQ(SousFamilleDeColonne("Disciplines/Langues vivantes"), "Langues vivan");

  // Without a catalogue the question is answered with false.
  DetruireCatalogueColonnes();
  EXPECT_FALSE(ColonneEstAffichee(4, "ColProfCode"));
}

TEST_F(CatalogueColonnes, AdaptingToTheConnectionHidesWhatItMayNotOffer) {
  ServicesCatalogueColonnes.ModeConsultation = [] { return true; };
  // Changes a flag beforehand, so that the adaptation also meets a column that is no longer as it
  // was built.
  ModifierDrapeauxColonne(12, "ColEleveNom", false, DrapeauColonneAffichable);
  AdapterCatalogueColonnes();
  struct Cas {
    TypeGenreListe Genre;
    const char* Identifiant;
    uint8_t Drapeaux;
  };
  // 0x0C is 0x0F without its two low bits, so the column is no longer shown but keeps the two high
  // flags; 0x00 has lost them all. ColCoursEtat loses the bits in the printed kind 15 and keeps
  // them in the screen kind 14.
  for (const Cas& c : {Cas{4, "ColProfBidon", 0x0C}, Cas{5, "ColProfT3", 0x00}, Cas{4, "ColProfT1", 0x0F},
                       Cas{12, "ColEleveNom", 0x07}, Cas{15, "ColCoursEtat", 0x0C}, Cas{14, "ColCoursEtat", 0x0F},
                       Cas{14, "ColCoursPond", 0x0C}, Cas{15, "ColCoursPondT2", 0x0C}, Cas{10, "ColSalleBidon", 0x0C}})
    EXPECT_EQ(Colonne(c.Genre, c.Identifiant).Drapeaux, c.Drapeaux) << c.Identifiant << " " << int{c.Genre};
}

TEST_F(CatalogueColonnes, RenumberingPlacesColumnsWithoutPositionAfterTheHighest) {
  ConstruireCatalogueColonnes(true);
  // With 7 as the only position in use, the unplaced columns are numbered from 8 in their order:
  // title 8, code 9, then first name 10, the name being skipped because it has its place. The
  // dummy stays at 0.
  FixerPosition(4, "ColProfNom", 7);
  RenumeroterColonnesGenre(4);
  EXPECT_EQ(Colonne(4, "ColProfBidon").Position, 0u);
  EXPECT_EQ(Colonne(4, "ColProfCivilite").Position, 8u);
  EXPECT_EQ(Colonne(4, "ColProfCode").Position, 9u);
  EXPECT_EQ(Colonne(4, "ColProfNom").Position, 7u);
  EXPECT_EQ(Colonne(4, "ColProfPrenom").Position, 10u);
  EXPECT_EQ(Colonne(5, "ColProfPrenom").Position, 0u) << "another kind";
}

TEST_F(CatalogueColonnes, TheBlockIsWrittenByKindAndPositionWithShownPositionsIncreasing) {
  const uint32_t famille = CreerFamilleEnseignants();
  FixerPosition(4, "ColProfPrenom", 3);  // same position as the name, inserted after it
  ASSERT_TRUE(ChercherColonne(4, "ColProfEmail"));
  // The field takes the record number of the family, not its identifier 77; the writer has to
  // translate it.
  TableCatalogueColonnes->Famille = famille;
  ASSERT_TRUE(EcrireColonneCourante());

  const std::string bloc = Ecrire();
  // Eight bytes of header, the count 410 (9A 01) and the record size 108 (6C), then the records
  // without gaps.
  ASSERT_EQ(bloc.size(), 8u + 410 * 108);
  EXPECT_EQ(bloc.substr(0, 8), OctetsColonnes("9A 01 00 00 6C 00 00 00"));
  // Within a record, byte 0 is the print flag, 1 the kind, 2 the identifier with its length byte,
  // 33 the flags, 34 and 43 the captions, 68 the position, 72 the family, and the eight widths run
  // from 76 to 107.
  const auto record = [&](size_t rang) { return bloc.substr(8 + rang * 108, 108); };
  // The 36 records of kinds 0 to 3 come first, so record 36 is the teachers' dummy and 39 the
  // name, at position 3.
  const size_t debutEnseignants = 13 + 13 + 5 + 5;  // subjects and modules, screen and print
  EXPECT_EQ(record(debutEnseignants + 3), kNomEnseignant108);
  const std::string prenom = record(debutEnseignants + 4);
  EXPECT_EQ(prenom.substr(2, 14), OctetsColonnes("0D 43 6F 6C 50 72 6F 66 50 72 65 6E 6F 6D"));
  EXPECT_EQ(prenom.substr(68, 4), Entier(4)) << "two shown columns at 3 leave as 3 and 4";
  EXPECT_EQ(Colonne(4, "ColProfPrenom").Position, 3u) << "the catalogue is not changed";
  // Email, shown at 5, follows the first name's written 4; its family leaves as its identifier.
  const std::string email = record(debutEnseignants + 5);
  EXPECT_EQ(email.substr(2, 13), OctetsColonnes("0C 43 6F 6C 50 72 6F 66 45 6D 61 69 6C"));
  // Position and family are adjacent, so one comparison of eight bytes covers both.
  EXPECT_EQ(email.substr(68, 8), Entier(5) + Entier(77));
  EXPECT_EQ(Colonne(4, "ColProfEmail").Famille, famille);
}

TEST_F(CatalogueColonnes, TheColumnsOfAStoredBlockUpdateTheCatalogueByLayout) {
  const uint32_t famille = CreerFamilleEnseignants();
  // Current layout: the name hidden and moved, widths 1..8; the e-mail column in family 77;
  // a services column and an unknown one, both dropped.
  const std::string nom = OctetsColonnes(
      "00 04  0A 43 6F 6C 50 72 6F 66 4E 6F 6D 0*20  00  0*9 0*22 0*3  09 00 00 00  00 00 00 00"
      "  01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00 05 00 00 00 06 00 00 00 07 00 00 00 08 00 00 00");
  // Flags 02 mean shown, the position is 0, the family is 4D, or 77, and the widths are all zero.
  const std::string email = OctetsColonnes(
      "00 04  0C 43 6F 6C 50 72 6F 66 45 6D 61 69 6C 0*18  02  0*9 0*22 0*3  00 00 00 00  4D 00 00 00 0*32");
  // Kind 12 in hexadecimal is 18, a services list; its stored position 9 must have no effect.
  const std::string services = OctetsColonnes(
      "00 12  0F 43 6F 6C 50 72 6F 66 65 73 73 65 75 72 53 50 0*15  00  0*9 0*22 0*3  09 00 00 00  0*36");
  const std::string inconnue = OctetsColonnes(
      "00 04  0B 43 6F 6C 49 6E 63 6F 6E 6E 75 65 0*19  03  0*9 0*22 0*3  02 00 00 00  0*36");
  int64_t position = 0;
  ASSERT_TRUE(LireBloc(Entier(4) + Entier(108) + nom + email + services + inconnue, kVersion5, &position));
  // The two dropped records are still consumed: 8 + 4 * 108 = 440.
  EXPECT_EQ(position, 8 + 4 * 108);

  const TypeColonneListe n = Colonne(4, "ColProfNom");
  // The built flags are 0x07 and the stored ones 0; only the shown bit 0x02 is taken over, which
  // leaves 0x05.
  EXPECT_EQ(n.Drapeaux, 0x05) << "shown from the stored record, the other flags as built";
  EXPECT_EQ(n.Position, 9u);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(n.Largeurs[i], i + 1);
  EXPECT_EQ(Texte(n.TitreLong, 21), "Nom") << "captions stay the catalogue's";
  const TypeColonneListe e = Colonne(4, "ColProfEmail");
  EXPECT_EQ(e.Position, 5u) << "a stored position 0 keeps the built one";
  EXPECT_EQ(e.Famille, famille) << "the stored family identifier becomes its record number";
  // Unlike a position, a stored width of 0 is taken as it stands.
  EXPECT_EQ(e.Largeurs[3], 0);
  EXPECT_EQ(Colonne(18, "ColProfesseurSP").Position, 2u);
  EXPECT_FALSE(ChercherColonne(4, "ColInconnue"));
  EXPECT_EQ(XiNombre(TableCatalogueColonnes), 410);
}

TEST_F(CatalogueColonnes, OlderRecordLayoutsAreConvertedFieldByField) {
  // 92 bytes: short caption in 6 bytes, long in 24, the widths by screen size from 1024 down.
  const std::string r92 = OctetsColonnes(
      "00 0A  0B 43 6F 6C 53 61 6C 6C 65 4E 6F 6D 0*19  02  05 53 61 6C 6C 65"
      "  17 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50 51 52 53 54 55 56 57"
      "  05 00 00 00  00 00 00 00  64 00 00 00 50 00 00 00 3C 00 00 00 28 00 00 00 1E 00 00 00");
  // Guards the hand count of the bytes above; a miscounted run of zeros would shift the fields
  // after it.
  ASSERT_EQ(r92.size(), 92u);
  TypeColonneListe c{};
  ASSERT_TRUE(DecoderColonne(reinterpret_cast<const uint8_t*>(r92.data()), 92, c));
  EXPECT_EQ(c.Genre, 10);
  EXPECT_EQ(Texte(c.Identifiant, 30), "ColSalleNom");
  EXPECT_EQ(c.Drapeaux, 0x02);
  EXPECT_EQ(Texte(c.TitreCourt, 8), "Salle");
  // The stored caption has 23 letters, two more than the current field holds.
  EXPECT_EQ(Texte(c.TitreLong, 21), "ABCDEFGHIJKLMNOPQRSTU") << "cut to 21";
  EXPECT_EQ(c.Position, 5u);
  // The five stored widths are 100, 80, 60, 40 and 30. The first four are turned round into places
  // 0 to 3, the 100 for the largest screen is repeated in 4 to 6, and the last, the printed width,
  // goes to 7.
  const int32_t largeurs[8] = {40, 60, 80, 100, 100, 100, 100, 30};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(c.Largeurs[i], largeurs[i]) << i;

  // 96 bytes: captions as now, position at 68, widths from 76.
  const std::string r96 = OctetsColonnes(
      "01 0B  0B 43 6F 6C 53 61 6C 6C 65 4E 6F 6D 0*19  00  03 41 42 43 0*5  02 4C 4C 0*19  0*3"
      "  06 00 00 00  00 00 00 00  64 00 00 00 50 00 00 00 3C 00 00 00 28 00 00 00 1E 00 00 00");
  ASSERT_EQ(r96.size(), 96u);
  // The same variable is decoded into again, so the values of the 92-byte record must all give way
  // to the new ones.
  ASSERT_TRUE(DecoderColonne(reinterpret_cast<const uint8_t*>(r96.data()), 96, c));
  EXPECT_EQ(c.Impression, 1);
  EXPECT_EQ(Texte(c.TitreCourt, 8), "ABC");
  EXPECT_EQ(Texte(c.TitreLong, 21), "LL");
  EXPECT_EQ(c.Position, 6u);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(c.Largeurs[i], largeurs[i]) << i;
  EXPECT_FALSE(DecoderColonne(reinterpret_cast<const uint8_t*>(r96.data()), 100, c));

  // A length byte past its field reads as the field's room.
  std::string long96 = r96;
  // Byte 2 is the identifier's length: 255 is announced where the field has room for 30.
  long96[2] = '\xFF';
  ASSERT_TRUE(DecoderColonne(reinterpret_cast<const uint8_t*>(long96.data()), 96, c));
  EXPECT_EQ(Texte(c.Identifiant, 30).size(), 30u);

  // Through the block: 92 by its size, 96 by the file's version below 4.0.99.
  ASSERT_TRUE(LireBloc(Entier(1) + Entier(92) + r92, {"", 4, 0, 50, 0}));
  EXPECT_EQ(Colonne(10, "ColSalleNom").Largeurs[0], 40);
  EXPECT_EQ(Colonne(10, "ColSalleNom").Position, 5u);
  ASSERT_TRUE(LireBloc(Entier(1) + Entier(96) + r96, {"", 4, 0, 50, 0}));
  EXPECT_EQ(Colonne(11, "ColSalleNom").Position, 6u);
  EXPECT_EQ(Colonne(11, "ColSalleNom").Largeurs[7], 30);
}

TEST_F(CatalogueColonnes, TheAnnouncedRecordSizeAloneChoosesTheLayoutAndTheBlockEndsWhereDeclared) {
  // A 96-byte block written by a recent version: read as 96-byte records, it ends at 8 + 96, and the
  // bytes after it (the next block of the configuration) are left for their reader.
  const std::string r96 = OctetsColonnes(
      "00 04  0A 43 6F 6C 50 72 6F 66 4E 6F 6D 0*20  00  0*9  0*22  0*3"
      "  07 00 00 00  00 00 00 00  11 00 00 00 22 00 00 00 33 00 00 00 44 00 00 00 1E 00 00 00");
  ASSERT_EQ(r96.size(), 96u);
  int64_t position = 0;
  ASSERT_TRUE(LireBloc(Entier(1) + Entier(96) + r96 + "suite", kVersion5, &position));
  EXPECT_EQ(position, 8 + 96);
  EXPECT_EQ(Colonne(4, "ColProfNom").Position, 7u);
  // The stored widths 11, 22, 33, 44 (hexadecimal) are reversed here too: 44 lands in place 0 and
  // 11 in place 3. Had the record been read in the current layout, place 0 would hold 11.
  EXPECT_EQ(Colonne(4, "ColProfNom").Largeurs[0], 0x44);
  EXPECT_EQ(Colonne(4, "ColProfNom").Largeurs[2], 0x22);
  EXPECT_EQ(Colonne(4, "ColProfNom").Largeurs[3], 0x11);
  EXPECT_EQ(Colonne(4, "ColProfNom").Largeurs[7], 0x1E);

  // A 108-byte block in a file older than 4.0.99 is read in the current layout.
  std::string nom = kNomEnseignant108;
  // Byte 76 is the low byte of the first width, so 0x96 becomes 0x12 and shows that the stored
  // value was applied.
  nom[76] = 0x12;  // width below 640
  ASSERT_TRUE(LireBloc(Entier(1) + Entier(108) + nom + "suite", {"", 4, 0, 50, 0}, &position));
  EXPECT_EQ(position, 8 + 108);
  EXPECT_EQ(Colonne(4, "ColProfNom").Largeurs[0], 0x12);

  // Two records of 96 bytes at version 5: both read whole, the end is exactly the declared one.
  const std::string deux = Entier(2) + Entier(96) + r96 + r96 + "suite";
  ASSERT_TRUE(LireBloc(deux, kVersion5, &position));
  EXPECT_EQ(position, 8 + 2 * 96);
}

TEST_F(CatalogueColonnes, ARefusedHeaderOrAShortBlockAnswersFalse) {
  int64_t position = 0;
  // No layout has 100 bytes, so reading stops right after the header and touches none of the
  // records.
  EXPECT_FALSE(LireBloc(Entier(1) + Entier(100) + kNomEnseignant108, kVersion5, &position));
  EXPECT_EQ(position, 8);
  // A negative count is refused, and so, on the next line, is a header with only six of its eight
  // bytes.
  EXPECT_FALSE(LireBloc(Entier(-1) + Entier(108), kVersion5));
  EXPECT_FALSE(LireBloc(OctetsColonnes("01 00 00 00 6C 00"), kVersion5));

  // Three records announced, one and a half there: the first is applied, the end is not reached.
  std::string nom = kNomEnseignant108;
  nom[68] = 0x0C;  // position 12
  EXPECT_FALSE(LireBloc(Entier(3) + Entier(108) + nom + nom.substr(0, 50), kVersion5, &position));
  EXPECT_EQ(Colonne(4, "ColProfNom").Position, 12u);
  // The half record is consumed but not applied: 8 + 108 + 50 = 166. A false answer therefore does
  // not mean an unchanged catalogue.
  EXPECT_EQ(position, 8 + 108 + 50);


  // Files before 3.0.11 have no block.
  EXPECT_TRUE(LireBloc("", {"", 3, 0, 10, 0}, &position));
  EXPECT_EQ(position, 0);
}

TEST_F(CatalogueColonnes, OlderConfigurationsGetTheCodeBeforeTheNameAndTheHourColumns) {
  // Hides T1 first, so that finding it shown afterwards proves that the reading did it.
  ModifierDrapeauxColonne(4, "ColProfT1", false, DrapeauColonneAffichee);
  // A block without records, so what changes comes from the version 3.0.30 alone.
  ASSERT_TRUE(LireBloc(Entier(0) + Entier(108), {"", 3, 0, 30, 0}));
  EXPECT_EQ(Colonne(4, "ColProfCivilite").Position, 1u);
  // The code takes the name's built position 3, and the name and the first name move one further,
  // from 3 to 4 and from 4 to 5. The title, placed before them, stays at 1.
  EXPECT_EQ(Colonne(4, "ColProfCode").Position, 3u);
  EXPECT_EQ(Colonne(4, "ColProfNom").Position, 4u);
  EXPECT_EQ(Colonne(4, "ColProfPrenom").Position, 5u);
  EXPECT_EQ(Colonne(6, "ColGroupeCode").Position, 2u);
  EXPECT_EQ(Colonne(6, "ColGroupeNom").Position, 3u);
  EXPECT_EQ(Colonne(10, "ColSalleNom").Position, 3u);
  // Below 3.6.0 the T1 column is shown; up to 3.1.11 the period column copies it.
  EXPECT_EQ(Colonne(4, "ColProfT1").Drapeaux & DrapeauColonneAffichee, DrapeauColonneAffichee);
  const TypeColonneListe periode = Colonne(4, "ColProfT1Periode");
  EXPECT_EQ(periode.Position, 11u);
  EXPECT_EQ(periode.Drapeaux & DrapeauColonneAffichee, DrapeauColonneAffichee);

  // Built again because the read above has moved columns. Version 3.1.12 is just past the limit,
  // so the code keeps position 2 and the period column its own 56.
  ConstruireCatalogueColonnes(false);
  ASSERT_TRUE(LireBloc(Entier(0) + Entier(108), {"", 3, 1, 12, 0}));
  EXPECT_EQ(Colonne(4, "ColProfCode").Position, 2u);
  EXPECT_EQ(Colonne(4, "ColProfT1Periode").Position, 56u);
}

// Making the tables afresh (a base read or received) rebuilds the catalogue last, every column back
// at position 0 with its built flags and widths, whatever the previous base's lists had made of it.
TEST_F(CatalogueColonnes, CreatingEveryTableRebuildsTheCatalogueWithEveryColumnAtZero) {
  Liaison = {};
  VersionBaseCourante();
  // Copies of the columns as built, taken before the edits. Only their widths and flags serve for
  // comparison, since the fixture's build gives positions while the one below leaves them at 0.
  const TypeColonneListe prenom = Colonne(4, "ColProfPrenom"), code = Colonne(8, "ColClasseCode"),
                         salle = Colonne(10, "ColSalleNom");
  FixerPosition(4, "ColProfPrenom", 40);
  ASSERT_TRUE(ChercherColonne(4, "ColProfPrenom"));
  TableCatalogueColonnes->Largeurs[2] = 333;
  ASSERT_TRUE(EcrireColonneCourante());
  ModifierDrapeauxColonne(8, "ColClasseCode", false, DrapeauColonneAffichee);
  ASSERT_TRUE(ChercherColonne(10, "ColSalleNom"));
  // Removes a record altogether, so the count of 410 below also shows that a missing column is put
  // back.
  XiSupprimer(TableCatalogueColonnes);

  CreerToutesLesTables();
  EXPECT_EQ(XiNombre(TableCatalogueColonnes), 410);
  EXPECT_EQ(Colonne(4, "ColProfPrenom").Position, 0u);
  EXPECT_EQ(Colonne(4, "ColProfPrenom").Largeurs[2], prenom.Largeurs[2]);
  EXPECT_EQ(Colonne(8, "ColClasseCode").Drapeaux, code.Drapeaux);
  EXPECT_EQ(Colonne(10, "ColSalleNom").Position, 0u) << "built again, at position 0 like every column";
  EXPECT_EQ(Colonne(10, "ColSalleNom").Drapeaux, salle.Drapeaux);
  LibererToutesLesTables();
}

TEST_F(CatalogueColonnes, AUserConfigurationWrittenAndReadBackRestoresTheColumns) {
  Liaison = {};
  VersionBaseCourante();
  CreerToutesLesTables();
  InscrireToutesLesTables();
  InitialiserParametresUtilisateur();
  FixerPosition(4, "ColProfPrenom", 40);
  ASSERT_TRUE(ChercherColonne(4, "ColProfPrenom"));
  TableCatalogueColonnes->Largeurs[2] = 333;
  ASSERT_TRUE(EcrireColonneCourante());
  ModifierDrapeauxColonne(8, "ColClasseCode", false, DrapeauColonneAffichee);
  ModifierDrapeauxColonne(8, "ColClasseCode", false, DrapeauColonneModifiable);
  ModifierDrapeauxColonne(16, "ColMatiereSM", false, DrapeauColonneAffichee);
  TMemoryStream flux;
  EcrireConfigurationUtilisateur(flux);

  // Puts the built values back, so that the edited ones found below can only have come from the
  // stream.
  ConstruireCatalogueColonnes(false);
  flux.SetPosition(0);
  LireConfigurationUtilisateur(flux);
  EXPECT_EQ(Colonne(4, "ColProfPrenom").Position, 40u);
  EXPECT_EQ(Colonne(4, "ColProfPrenom").Largeurs[2], 333);
  EXPECT_EQ(Colonne(8, "ColClasseCode").Drapeaux, 0x0D) << "shown restored; editable as built";
  // The column was hidden before writing, yet it comes back with its built flags, shown bit
  // included.
  EXPECT_EQ(Colonne(16, "ColMatiereSM").Drapeaux, 0x07) << "the services lists take no stored settings";
  LibererToutesLesTables();
  // Reading the configuration may have changed the global user parameters, so they are set afresh
  // for later tests.
  InitialiserParametresUtilisateur();
}

}  // namespace

namespace {

TEST_F(CatalogueColonnes, TheColumnEditorsOrderGivesThePositionsAndAPrintedListTakesItsShownColumns) {
  // The rooms' screen list as a column editor shows it: name, code, then capacity; the other rooms'
  // columns are not in the list and keep their positions.
  const uint32_t site = Colonne(GenreListeSalles, "ColSalleSite").Position;
  // The listed columns are numbered from 1, since 0 belongs to the dummy. Code and name, built at
  // 1 and 2, thus change places.
  OrdonnerColonnesSelonListe(GenreListeSalles, {"ColSalleNom", "ColSalleCode", "ColSalleEff"});
  EXPECT_EQ(Colonne(GenreListeSalles, "ColSalleNom").Position, 1u);
  EXPECT_EQ(Colonne(GenreListeSalles, "ColSalleCode").Position, 2u);
  EXPECT_EQ(Colonne(GenreListeSalles, "ColSalleEff").Position, 3u);
  EXPECT_EQ(Colonne(GenreListeSalles, "ColSalleSite").Position, site);
  EXPECT_EQ(Colonne(GenreListeSalles, "ColSalleBidon").Position, 0u) << "the dummy column stays first";
  EXPECT_EQ(Colonne(GenreListeSalles + 1, "ColSalleNom").Position, 2u) << "the printed list is another kind";

  // The printed rooms list: its shown columns by position with their printed widths; the dummy and
  // the hidden identifier are not printed.
  ModifierDrapeauxColonne(GenreListeSalles + 1, "ColSalleSite", false, DrapeauColonneAffichee);
  const auto imprimees = ColonnesImprimees(GenreListeSalles + 1);
  ASSERT_GE(imprimees.size(), 3u);
  // Code still precedes name here although the screen list was just reordered, because the printed
  // kind keeps its own positions.
  EXPECT_EQ(imprimees[0], (std::pair<std::string, int32_t>{"ColSalleCode", 50}));
  EXPECT_EQ(imprimees[1], (std::pair<std::string, int32_t>{"ColSalleNom", 140}));
  for (const auto& [id, largeur] : imprimees) {
    EXPECT_NE(id, "ColSalleSite");
    EXPECT_NE(id, "ColSalleIdentifiant");
    EXPECT_NE(id, "ColSalleBidon");
  }
}

}  // namespace

namespace {

// A family of a kind (identifier `id`) with that name; answers its record number.
uint32_t FamilleNommee(uint8_t genre, int32_t id, const std::string& nom) {
  // The families table must exist already. Its current record is cleared and refilled, the name as
  // a length byte followed by its text.
  std::memset(TableFamilles, 0, sizeof *TableFamilles);
  TableFamilles->Numero = id;
  TableFamilles->Genre = genre;
  TableFamilles->Nom[0] = static_cast<uint8_t>(nom.size());
  std::memcpy(TableFamilles->Nom + 1, nom.data(), nom.size());
  EXPECT_TRUE(XiInserer(TableFamilles));
  return XiNumeroCourant(TableFamilles);
}

}  // namespace

TEST_F(CatalogueColonnes, AFamilyColumnFindsItsSubjectFamilyOrTheClassFamilyWhenTheServicesShowThem) {
  CreerTableFamilles();
  const uint32_t matieres = FamilleNommee(kFamilleMatieres, 10, "Sciences");
  // The same name in two kinds: only the kind can tell which record the search should reach.
  const uint32_t classes = FamilleNommee(kFamilleClasses, 11, "Sciences");
  // Inserted last, it leaves the families table on a record that neither search expects, so a
  // search that did not move would be noticed.
  FamilleNommee(kFamilleMatieres, 12, "Lettres");
  // Any column will do as the current record: its identifier is overwritten in the buffer only and
  // never written back to the catalogue.
  ASSERT_TRUE(XiPremier(TableCatalogueColonnes, kIndexColonneGenrePosition));
  const std::string id = "Sciences/Physique";
  TableCatalogueColonnes->Identifiant[0] = static_cast<uint8_t>(id.size());
  std::memcpy(TableCatalogueColonnes->Identifiant + 1, id.data(), id.size());
  EXPECT_TRUE(ChercherFamilleDeColonne());
  EXPECT_EQ(XiNumeroCourant(TableFamilles), matieres);
  // With the hook answering true, the same identifier leads to the class family instead of the
  // subject family.
  ServicesCatalogueColonnes.FamillesDeClassesEnColonnes = [] { return true; };
  EXPECT_TRUE(ChercherFamilleDeColonne());
  EXPECT_EQ(XiNumeroCourant(TableFamilles), classes);
  // A family no kind has: false, the families table left where it was.
  const std::string autre = "Arts/Dessin";
  // The new identifier has 11 bytes against 17 before; the length byte keeps the remains of the
  // old text out of it.
  TableCatalogueColonnes->Identifiant[0] = static_cast<uint8_t>(autre.size());
  std::memcpy(TableCatalogueColonnes->Identifiant + 1, autre.data(), autre.size());
  EXPECT_FALSE(ChercherFamilleDeColonne());
  EXPECT_EQ(XiNumeroCourant(TableFamilles), classes);
}
