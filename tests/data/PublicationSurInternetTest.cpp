// The internet publication settings: the stored entry and the commands' payloads against bytes
// written by hand, a table read and written again unchanged, the addressing of entries, the course
// categories' helpers, the renumbering of positions, and the default tree.

#include "data/tables/PublicationSurInternet.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "EnvironnementDonnees.h"
#include "data/base/Commandes.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "data/tables/PublicationsParDefaut.h"
#include "data/tables/Sites.h"
#include "foundation/Xi.h"
#include "kernel/Traduction.h"

namespace {

// Holds a copy of the payload's bytes, so that a command can still be compared once the call that
// sent it has returned and its buffer is gone.
struct CommandeEnvoyee {
  uint32_t Commande;
  int32_t Parametre;
  std::string Payload;
};

// Gives each test empty tables and a link without a server, so changes go straight into the table.
// VersServeur switches to the other mode, where changes become commands recorded in envoyees and
// the table waits for the server's orders.
class Publication : public ::testing::Test {
 protected:
  void SetUp() override {
    // The link is emptied before its hook is set, as the assignment would wipe the hook out. The
    // empty function stands in for the notice that local changes give.
    Liaison = {};
    Liaison.MarquerBaseModifiee = [] {};
    CreerToutesLesTables();
    InscrireToutesLesTables();
    // New entries take their node numbers from this counter, so each test numbers its nodes from
    // the same start.
    CompteursSequence[kCompteurPublication] = 0;
    Reglages.NomEtablissement.clear();
  }
  // The hook is replaced first because a test may have installed one that captures its own local
  // counters by reference. Those are gone by now, and changing the site setting could still call
  // it.
  void TearDown() override {
    // The site management is a setting of the whole base, which outlives the tables.
    Liaison.MarquerBaseModifiee = [] {};
    SitesDeLaBase().FixerGestionSitesActive(0, true);
    // The server function captures the fixture itself, so it is dropped from the global link
    // before the fixture is destroyed.
    Liaison = {};
    Reglages.NomEtablissement.clear();
    LibererToutesLesTables();
  }
  // Commands go to a server that answers `reponse` (an id for a creation).
  void VersServeur(int32_t reponse = 0) {
    // Answering 1 here is what turns the changes into commands; without it they would be made in
    // the table.
    Liaison.EstHorsModeExclusif = [] { return 1; };
    Liaison.EnvoyerCommandeServeur = [this, reponse](uint32_t c, int32_t p, int32_t n, const void* d, bool, void* r,
                                                     int32_t capacite) -> uint8_t {
      envoyees.push_back({c, p, std::string(static_cast<const char*>(d), static_cast<size_t>(n))});
      // The answer is copied when the caller gives a buffer of at least four bytes; commands that
      // expect none pass through untouched.
      if (r != nullptr && capacite >= 4) std::memcpy(r, &reponse, 4);
      return 1;
    };
  }
  // Creates a published entry that is not personalised and returns its node number, read from the
  // current record, which a creation leaves on the new entry. A failure is reported with EXPECT
  // because ASSERT cannot be used in a function that returns a value.
  static uint32_t Creer(uint32_t pere, const std::string& nom, uint32_t indice, const std::string& valeur,
                        uint8_t genre) {
    EXPECT_TRUE(CreerPublication(pere, nom, indice, valeur, genre, 1, 0)) << nom;
    return TablePublication->NumeroNoeud;
  }
  std::vector<CommandeEnvoyee> envoyees;
};

// Builds a fixed-width short string: a length byte, the text, then zeros up to largeur + 1 bytes.
// Thirty letters n at width 30 give 0x1E and the letters, 31 bytes with no zeros. The text must
// not be longer than largeur, or the field grows and shifts what follows.
std::string Court(const std::string& texte, size_t largeur) {
  std::string s(largeur + 1, '\0');
  s[0] = static_cast<char>(texte.size());
  s.replace(1, texte.size(), texte);
  return s;
}

TEST_F(Publication, StoredEntryAndPayloadsByteForByte) {
  // Node 7, "Genre" [3] under node 2, value "12", default "10", an integer, published, personalised.
  TypePublicationSurInternet r;
  r.NumeroNoeud = 7;
  r.NumeroPere = 2;
  r.Nom[0] = 5;
  std::memcpy(r.Nom + 1, "Genre", 5);
  r.Indice = 3;
  r.Valeur[0] = 2;
  std::memcpy(r.Valeur + 1, "12", 2);
  r.ValeurParDefaut[0] = 2;
  std::memcpy(r.ValeurParDefaut + 1, "10", 2);
  r.GenreValeur = GVP_Entier;
  r.Publie = 1;
  r.Personnalise = 1;
  uint8_t stocke[kTaillePublicationStockee];
  ASSERT_TRUE(PublicationVersStockage(&r, stocke, 1120, kOperationInsertion));
  // The identifier passed in is noted in the memory record alone: 1120 is the place of record 2,
  // at 560 bytes each, and does not appear among the stored bytes.
  EXPECT_EQ(r.NumeroEnregistrement, 1120);
  // Offsets of the stored record: node 0, parent 4, name 8 (a length byte and 30 characters, then
  // one filler byte), index 40, value 44, default 300 (256 bytes each), then kind, published and
  // personalised at 556 to 558 and a last filler byte.
  std::string attendu(560, '\0');
  attendu.replace(0, 8, velcor::test::Hex("07 00 00 00 02 00 00 00"));
  attendu.replace(8, 6, velcor::test::Hex("05 47 65 6E 72 65"));
  attendu.replace(40, 4, velcor::test::Hex("03 00 00 00"));
  attendu.replace(44, 3, velcor::test::Hex("02 31 32"));
  attendu.replace(300, 3, velcor::test::Hex("02 31 30"));
  attendu.replace(556, 4, velcor::test::Hex("01 01 01 00"));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(stocke), 560), attendu);

  TypePublicationSurInternet lu;
  ASSERT_TRUE(PublicationDepuisStockage(stocke, &lu, 560, kOperationInsertion));
  EXPECT_EQ(lu.NumeroEnregistrement, 560);
  // The comparison starts at NumeroNoeud because the record identifiers before it differ on
  // purpose, 1120 in one and 560 in the other.
  EXPECT_EQ(std::memcmp(&lu.NumeroNoeud, &r.NumeroNoeud, offsetof(TypePublicationSurInternet, Personnalise) - 3), 0);
  // Byte 8 is the length of the name, so the record is refused for its length alone while the rest
  // of it stays good.
  stocke[8] = 31;
  EXPECT_FALSE(PublicationDepuisStockage(stocke, &lu, 560, kOperationInsertion)) << "a name past 30 characters";

  // Outside the exclusive use each change goes to the server and the table stays as it is.
  VersServeur(2240);
  EXPECT_FALSE(CreerPublication(9, std::string(35, 'n'), 4, "#FF0000", GVP_Couleur, 1, 0))
      << "answered 2240, which names no entry here";
  ASSERT_EQ(envoyees.size(), 1u);
  // The creation payload is the stored record without its node number, which the sender does not
  // know yet. Everything therefore sits 4 bytes lower: 560 - 4 = 556, with the name at 4, the
  // index at 36 and the value at 40.
  std::string creation(556, '\0');
  creation.replace(0, 4, velcor::test::Hex("09 00 00 00"));
  // The 35 letters asked for are cut to the 30 that the name field holds.
  creation.replace(4, 31, Court(std::string(30, 'n'), 30));
  creation.replace(36, 4, velcor::test::Hex("04 00 00 00"));
  creation.replace(40, 8, velcor::test::Hex("07 23 46 46 30 30 30 30"));
  // A creation sends its value a second time as the default, so both fields carry the same text.
  creation.replace(296, 8, velcor::test::Hex("07 23 46 46 30 30 30 30"));
  // The bytes are the colour kind, 4, published 1, personalised 0 and a filler.
  creation.replace(552, 4, velcor::test::Hex("04 01 00 00"));
  EXPECT_EQ(envoyees[0].Commande, CM_CREER_PUBLICATIONSURINTERNET);
  EXPECT_EQ(envoyees[0].Parametre, 0);
  EXPECT_EQ(envoyees[0].Payload, creation);
  EXPECT_EQ(XiNombre(TablePublication), 0);

  // An entry as the server's order brings it, then its value and flag changed and it deleted.
  NoticeModification notice;
  notice.NumeroTable = NumeroTablePublication();
  notice.Ident = 560;
  // The notice itself carries no record: the stored bytes are read from the table's own buffer, so
  // they have to be there before the notice is applied.
  std::memcpy(DescripteurTable(notice.NumeroTable)->TamponStocke, attendu.data(), 560);
  ASSERT_TRUE(AppliquerModificationTable(notice));
  // An empty name turns the first argument into the node number of the entry itself rather than of
  // its parent. The entry found becomes the current one, on which the three following calls work.
  ASSERT_TRUE(ChercherPublication(7, "", 0));
  EXPECT_TRUE(ModifierValeurPublication("abc", 1));
  EXPECT_TRUE(ModifierPubliePublication(0, 1));
  // The deletion returns false although its command is sent, unlike the two changes before it; the
  // count of four below shows that it went out.
  EXPECT_FALSE(SupprimerPublication());
  ASSERT_EQ(envoyees.size(), 4u);
  EXPECT_EQ(envoyees[1].Commande, CM_MODIFIER_VALEUR_PUBLICATIONSURINTERNET);
  EXPECT_EQ(envoyees[1].Parametre, 560);
  // A value travels as its whole 256-byte field: the length 3, the three letters and 252 zeros.
  EXPECT_EQ(envoyees[1].Payload, velcor::test::Hex("03 61 62 63") + std::string(252, '\0'));
  EXPECT_EQ(envoyees[2].Commande, CM_MODIFIER_PUBLIE_PUBLICATIONSURINTERNET);
  EXPECT_EQ(envoyees[2].Payload, std::string(1, '\0'));
  EXPECT_EQ(envoyees[3].Commande, CM_SUPPRIMER_PUBLICATIONSURINTERNET);
  EXPECT_EQ(envoyees[3].Parametre, 7) << "a deletion names the node number";
  EXPECT_TRUE(envoyees[3].Payload.empty());
  EXPECT_TRUE(CreerPublicationsParDefaut());
  EXPECT_EQ(envoyees.back().Commande, CM_CREER_PUBLICATIONSURINTERNET_PAR_DEFAUT);
  EXPECT_TRUE(envoyees.back().Payload.empty());
  EXPECT_EQ(XiNombre(TablePublication), 1) << "nothing changed here";
  EXPECT_EQ(LireTextePublication(2, "Genre", 3), "") << "an integer is not read as a text";
  // Still 12, not the "abc" sent above: in this mode a value changes when the server's order
  // arrives, not when the command leaves.
  EXPECT_EQ(LireEntierPublication(2, "Genre", 3), 12);
  // Lookups save the caller's position on a stack and restore it. A depth of 0 shows that none of
  // the paths taken above left a position behind.
  EXPECT_EQ(PileCommandesCourante().Profondeur, 0u);
}

TEST_F(Publication, ATableWrittenAndReadBackIsTheSameBytes) {
  ASSERT_TRUE(CreerPublicationsParDefaut());
  // One entry is moved off its default first, so that the round trip also carries a value
  // different from its default and a personalised flag.
  ASSERT_TRUE(EcrireEntierPublication(77, NoeudFilsPublication(0, "PageAccueil", 0), "EnteteHauteurFixe", 0));
  std::vector<uint8_t> bloc, encore;
  // Writing a table renumbers its records to their places in the file. The snapshot is taken
  // before and restored after, so that the live table keeps its own identifiers.
  InstantaneTables();
  EcrireEnregistrementsTable(NumeroTablePublication(), bloc);
  RestaurerInstantaneTables();
  const int32_t nombre = XiNombre(TablePublication);
  ASSERT_EQ(nombre, 888) << "the whole tree";
  // Creating the tables again empties them, so what is counted and read below can come from the
  // block alone.
  CreerToutesLesTables();
  InscrireToutesLesTables();
  LireEnregistrementsTable(NumeroTablePublication(), bloc.data(), bloc.size());
  EXPECT_EQ(XiNombre(TablePublication), nombre);
  EXPECT_EQ(LireEntierPublication(NoeudFilsPublication(0, "PageAccueil", 0), "EnteteHauteurFixe", 0), 77);
  // Identifiers are byte positions, so 560 is the first record after the header's place.
  ASSERT_TRUE(PositionnerPublication(560));
  EcrireEnregistrementsTable(NumeroTablePublication(), encore);
  EXPECT_EQ(encore, bloc);
}

TEST_F(Publication, AddressingReadingAndUserChanges) {
  const uint32_t racine = Creer(0, "Section", 0, "", GVP_Noeud);
  // The two names have 33 and 35 characters and differ from the 31st on, beyond what the name
  // field keeps.
  const std::string long1 = std::string(30, 'a') + "XYZ", long2 = std::string(30, 'a') + "other";
  Creer(racine, long1, 0, "un", GVP_Texte);
  const uint32_t genre = Creer(racine, "Genre", 2, "vrai", GVP_Booleen);
  // A creation takes its number before it is known to succeed. The counter is noted here to show
  // that a refused one gives the number back.
  const uint32_t compteur = CompteursSequence[kCompteurPublication];
  EXPECT_FALSE(CreerPublication(racine, "genre", 2, "faux", GVP_Booleen, 1, 0)) << "a duplicate without case";
  EXPECT_EQ(CompteursSequence[kCompteurPublication], compteur) << "the counter lowered again";
  const uint32_t entier = Creer(racine, "N", 0, "5", GVP_Entier);
  int notifications = 0;
  // Whether the entry of a node number is personalised, and its default, the cursor kept.
  auto personnalise = [](uint32_t noeud, std::string& defaut) {
    // The save and the restore form a pair around the search; without them the lambda itself would
    // move the cursor that the loop below checks.
    SauverPositionPublication();
    const bool oui = ChercherPublication(noeud, "", 0) && TablePublication->Personnalise == 1;
    defaut.assign(reinterpret_cast<char*>(TablePublication->ValeurParDefaut + 1), TablePublication->ValeurParDefaut[0]);
    RestaurerPositionPublication();
    return oui;
  };
  std::string defaut;
  // Installed after the creations above, so that they are not counted.
  Liaison.MarquerBaseModifiee = [&] { ++notifications; };

  // One step of a sequence: what it does, the result expected and how many change notices it may
  // give. The steps share their entries and depend on their order. N starts at 5, stays there
  // through the refused writes, goes to 6 and comes back to its default 5; reordering them breaks
  // the later expectations.
  struct Cas {
    const char* Quoi;
    std::function<bool()> Action;
    bool Attendu;
    int Changements;
  };
  const std::vector<Cas> cas = {
      {"two names with the same 30 characters are one entry", [&] { return LireTextePublication(racine, long2, 0) == "un"; }, true, 0},
      {"exact name required", [&] { return LireBooleenPublication(racine, "genre", 2); }, false, 0},
      {"exact name found", [&] { return LireBooleenPublication(racine, "Genre", 2); }, true, 0},
      {"node-number form", [&] { return NoeudFilsPublication(genre, "", 0) == genre; }, true, 0},
      {"a value is no node", [&] { return NoeudFilsPublication(racine, "Genre", 2) == 0; }, true, 0},
      {"the node-number form reads any kind", [&] { return LireValeurPublication(GVP_Texte, entier, "", 0) == "5"; }, true, 0},
      {"the same value writes nothing", [&] { return EcrireEntierPublication(5, racine, "N", 0); }, false, 0},
      {"an empty non-text writes nothing", [&] { return EcrireValeurPublication("", GVP_Entier, racine, "N", 0); }, false, 0},
      {"another kind writes nothing", [&] { return EcrireTextePublication("6", racine, "N", 0); }, false, 0},
      {"Publie unchanged writes nothing", [&] { return FixerPubliePublication(true, racine, "N", 0); }, false, 0},
      {"and leaves it not personalised", [&] { return personnalise(entier, defaut); }, false, 0},
      {"a new value", [&] { return EcrireEntierPublication(6, racine, "N", 0); }, true, 1},
      {"now personalised, default kept", [&] { return personnalise(entier, defaut) && defaut == "5"; }, true, 0},
      {"back to the default", [&] { return RetablirValeurParDefaut(racine, "N", 0) && LireEntierPublication(racine, "N", 0) == 5; }, true, 1},
      {"a boolean inverted", [&] { return InverserBooleenPublication(racine, "Genre", 2) && !LireBooleenPublication(racine, "Genre", 2); }, true, 1},
      {"published inverted", [&] { return InverserPubliePublication(racine, "Genre", 2) && !EstPubliePublication(racine, "Genre", 2); }, true, 1},
      {"an absent entry", [&] { return EcrireEntierPublication(1, racine, "Absente", 0) || EstPubliePublication(racine, "Absente", 0); }, false, 0},
      {"absent readings", [&] {
         // An absent entry reads as the neutral value of its kind: black, an empty domain or 0. A
         // caller cannot tell it from an entry that holds that value.
         return LireCouleurPublication(racine, "X", 0) == 0 && LireDomainePublication(racine, "X", 0).EstVide() &&
                LireEntierPublication(racine, "X", 0) == 0;
       }, true, 0},
  };
  // Every lookup keeps the caller's current record.
  ASSERT_TRUE(XiAllerA(TablePublication, 1));
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Quoi);
    // The count is compared as a difference, so a notice too many in one step does not fail the
    // steps after it.
    const int avant = notifications;
    EXPECT_EQ(c.Action(), c.Attendu);
    EXPECT_EQ(notifications - avant, c.Changements);
    EXPECT_EQ(XiNumeroCourant(TablePublication), 1u);
  }

  // Deleting a node leaves its children.
  ASSERT_TRUE(ChercherPublication(racine, "", 0));
  // The search just above made the node current, which is the entry that the deletion takes.
  SupprimerPublication();
  EXPECT_EQ(NoeudFilsPublication(racine, "", 0), 0u);
  // The child is still found through the number of its deleted parent, since an entry refers to
  // its parent by number.
  EXPECT_EQ(LireEntierPublication(racine, "N", 0), 5);
  EXPECT_EQ(PileCommandesCourante().Profondeur, 0u);
}

TEST_F(Publication, ColoursAndTheirTexts) {
  // A colour keeps red in its low byte and blue in its high one, the reverse of the text: 0x3399CC
  // has red CC, green 99 and blue 33, written "#CC9933".
  const std::vector<std::tuple<int32_t, std::string>> ecrites = {
      {0x000000, "#000000"}, {0x0000FF, "#FF0000"}, {0x3399CC, "#CC9933"}, {0x123456, "#563412"}};
  for (const auto& [couleur, texte] : ecrites) EXPECT_EQ(CouleurEnTexteWeb(couleur), texte);
  // The # is optional, case does not matter and digits after the sixth are ignored. "#FFF" is not
  // the short form of white: it gives 0x000FFF, that is red FF, green 0F and blue 0. Empty text
  // reads as black and counts as good.
  const std::vector<std::tuple<std::string, bool, int32_t>> lues = {
      {"#CC9933", true, 0x3399CC}, {"#cc9933", true, 0x3399CC}, {"CC9933", true, 0x3399CC},
      {"#CC993312", true, 0x3399CC}, {"#FFF", true, 0x000FFF}, {"", true, 0}, {"#GG0000", false, 0}};
  for (const auto& [texte, bonne, couleur] : lues) {
    SCOPED_TRACE(texte);
    int32_t c = -1;
    EXPECT_EQ(CouleurDepuisTexteWeb(texte, c), bonne);
    if (bonne) {
      EXPECT_EQ(c, couleur);
    }
  }
  // A colour text that does not read gives the entry's default, else black.
  const uint32_t n = Creer(0, "S", 0, "", GVP_Noeud);
  Creer(n, "A", 0, "#336699", GVP_Couleur);
  // The write accepts text that is no colour; it is at reading that the entry falls back on its
  // default, "#336699", which gives 0x996633.
  ASSERT_TRUE(EcrireValeurPublication("#ZZ", GVP_Couleur, n, "A", 0));
  EXPECT_EQ(LireCouleurPublication(n, "A", 0), 0x996633);
  // Here the value and the default are the same unreadable text, so there is nothing left to fall
  // back on but black.
  Creer(n, "B", 0, "vert", GVP_Couleur);
  EXPECT_EQ(LireCouleurPublication(n, "B", 0), 0);
  ASSERT_TRUE(EcrireCouleurPublication(0x0000FF, n, "B", 0));
  EXPECT_EQ(LireValeurPublication(GVP_Couleur, n, "B", 0), "#FF0000");
}

// Category nodes under a display, at the given positions.
std::vector<uint32_t> GenresAuxPositions(uint32_t affichage, const std::vector<int32_t>& positions) {
  // Genre i gets positions[i], so the node numbers come back in the order of the list and of
  // creation, whatever the positions. Duplicates and out-of-range values are stored as given,
  // which the renumbering cases need.
  std::vector<uint32_t> genres;
  for (size_t i = 0; i < positions.size(); ++i) {
    EXPECT_TRUE(CreerPublication(affichage, "Genre", static_cast<uint32_t>(i), "", GVP_Noeud, 1, 0));
    // The number is taken before the Position entry is created, because that creation moves the
    // current record to the new child.
    const uint32_t g = TablePublication->NumeroNoeud;
    EXPECT_TRUE(CreerPublication(g, "Position", 0, std::to_string(positions[i]), GVP_Entier, 1, 0));
    genres.push_back(g);
  }
  return genres;
}

// Reads the positions in the order of the nodes given, not sorted, so a test sees which node
// received which number.
std::vector<int32_t> Positions(const std::vector<uint32_t>& genres) {
  std::vector<int32_t> p;
  for (uint32_t g : genres) p.push_back(LireEntierPublication(g, "Position", 0));
  return p;
}

TEST_F(Publication, PositionsAreRenumberedWithinTheirCount) {
  struct Cas {
    const char* Quoi;
    std::vector<int32_t> Avant, Apres;
  };
  // The first child at a position keeps it and a later one moves up to the next free one: 2, 2, 2
  // gives 2, 3, 4, with 1 left unused. A value outside the range takes the lowest free position
  // instead: with 2 held, 0 becomes 1 and 21 becomes 3.
  std::vector<Cas> cas = {
      {"three at 2", {2, 2, 2}, {2, 3, 4}},
      {"distinct stay", {3, 1, 2}, {3, 1, 2}},
      {"0 and 21 take the first free places", {0, 2, 21}, {1, 2, 3}},
      {"a collision moves up", {1, 3, 3}, {1, 3, 4}},
  };
  Cas vingtCinq{"25 at 1", std::vector<int32_t>(25, 1), {}};
  for (int32_t i = 1; i <= 25; ++i) vingtCinq.Apres.push_back(i);
  cas.push_back(vingtCinq);
  uint32_t indice = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Quoi);
    // Each case has its own Affichage node, told apart by its index, so the children of one case
    // do not take positions in another.
    const uint32_t affichage = Creer(0, "Affichage", indice++, "", GVP_Noeud);
    const std::vector<uint32_t> genres = GenresAuxPositions(affichage, c.Avant);
    // In the cases of three the last child is the last one at its position, so it is the one
    // found. With 25 children at 1 the third would not be, hence the test on the size.
    if (c.Avant.size() == 3) {
      EXPECT_EQ(NoeudFilsEnPosition(affichage, "Genre", c.Avant[2]), genres[2]);
    }
    RenumeroterPositions(affichage, "Genre");
    EXPECT_EQ(Positions(genres), c.Apres);
  }
  // Two children at one position: the later in record order answers.
  const uint32_t affichage = Creer(0, "Affichage", 99, "", GVP_Noeud);
  const std::vector<uint32_t> deux = GenresAuxPositions(affichage, {4, 4});
  EXPECT_EQ(NoeudFilsEnPosition(affichage, "Genre", 4), deux[1]);
  EXPECT_EQ(NoeudFilsEnPosition(affichage, "genre", 4), 0u) << "exact name";
  EXPECT_EQ(NoeudFilsEnPosition(affichage, "", 0), affichage) << "node-number form";
}

TEST_F(Publication, CategoriesOfTheDisplaysWithAndWithoutSites) {
  ASSERT_TRUE(CreerPublicationsParDefaut());
  const uint32_t enseignants = NoeudFilsPublication(0, "Ressource", 0);
  ASSERT_NE(enseignants, 0u);
  // Goes through a display's rows from 1 to the number of editable ones and gives the stored
  // position of the category found on each.
  auto numeros = [&](uint32_t affichage, bool editable) {
    std::vector<int32_t> positions;
    const uint32_t noeud = NoeudFilsPublication(enseignants, "Affichage", affichage);
    for (int32_t r = 1; r <= NombreGenresEditables(enseignants, affichage); ++r)
      positions.push_back(LireEntierPublication(GenreEnPosition(enseignants, affichage, r, editable), "Position", 0));
    (void)noeud;
    return positions;
  };
  // The row counts below hold without sites, so the state is checked before they are relied on.
  ASSERT_EQ(SitesDeLaBase().GestionSitesActive(), 0);
  EXPECT_EQ(numeros(0, true), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // With editable set, a row is not a position: this display has 8 rows and passes over the
  // positions 1 and 8, so its row 1 is position 2 and its row 7 is position 9.
  EXPECT_EQ(numeros(2, true), (std::vector<int32_t>{2, 3, 4, 5, 6, 7, 9, 10}));
  EXPECT_EQ(LibelleNoeudGenre(GenreEnPosition(enseignants, 0, 3, false)), Traduire("SupConstAutreProfesseurs1"));
  EXPECT_EQ(LibelleGenre(0x80 | 3, false), Traduire("SupConstSalle1")) << "the low 7 bits";
  EXPECT_EQ(LibelleGenre(9, false), "");
  // The title starts with a text of its own to show that a section without a title leaves the
  // caller's string as it was.
  std::string titre = "avant";
  TitreSection("Divers", 0, titre);
  EXPECT_EQ(titre, "avant");
  TitreSection("Ressource", 1, titre);
  EXPECT_EQ(titre, "Diplomes");

  // The grid's rows 2 and 3 exchanged: subject (row 2 under session date) and teacher.
  PermuterGenres(enseignants, 0, 2, 3);
  // The exchange is seen through the positions: category 1 now answers at 2 and category 0 at 3.
  EXPECT_EQ(LireEntierPublication(GenreEnPosition(enseignants, 0, 2, false), "NumeroGenre", 0), 1);
  EXPECT_EQ(LireEntierPublication(GenreEnPosition(enseignants, 0, 3, false), "NumeroGenre", 0), 0);

  // The high bit is dropped before the number is stored: 0x80 | 10 is 0x8A, and 10 is what the
  // entry holds.
  ASSERT_TRUE(FixerGenreCouleurCours(enseignants, 0x80 | 10));
  EXPECT_EQ(LireEntierPublication(enseignants, "GenreCouleurCours", 0), 10);
  // The stored 10 is kept and just hidden from the reading, which gives 0 for as long as sites are
  // inactive. Once they are switched on, the same call returns 10 without another write.
  EXPECT_EQ(LireGenreCouleurCours(enseignants), 0) << "no site category without sites";
  ASSERT_TRUE(SitesDeLaBase().FixerGestionSitesActive(1, true));
  EXPECT_EQ(LireGenreCouleurCours(enseignants), 10);
  EXPECT_EQ(numeros(0, true), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // The site category adds one row here too, from 8 to 9.
  EXPECT_EQ(NombreGenresEditables(enseignants, 2), 9);
}

// Entries of the default tree, by path from the root: kind, published flag, value.
struct EntreeAttendue {
  // Pairs of name and index from the root down. The last pair is the entry itself, and those
  // before it are the nodes above it.
  std::vector<std::pair<std::string, uint32_t>> Chemin;
  uint8_t Genre;
  uint8_t Publie;
  std::string Valeur;
};

// Goes down the path and leaves the table on the entry found, where callers read its fields. The
// path must not be empty, as its last pair is read in any case.
bool TrouverChemin(const std::vector<std::pair<std::string, uint32_t>>& chemin) {
  uint32_t pere = 0;
  for (size_t i = 0; i + 1 < chemin.size(); ++i) {
    // The steps above the last go through the node lookup, which answers 0 for an absent entry and
    // for one that is a plain value, so a path cannot pass through a value. The last step uses the
    // general search, since the entry may be of any kind.
    pere = NoeudFilsPublication(pere, chemin[i].first, chemin[i].second);
    if (pere == 0) return false;
  }
  return ChercherPublication(pere, chemin.back().first, chemin.back().second);
}

TEST_F(Publication, TheDefaultTree) {
  int changements = 0;
  Liaison.MarquerBaseModifiee = [&] { ++changements; };
  // A personalised entry, a foreign one, one of the tree under another kind.
  const uint32_t accueil = Creer(0, "PageAccueil", 0, "", GVP_Noeud);
  // Unpublished and personalised, with 320 as its value: the run must leave all of it alone, and
  // the table below expects the same 320 and flag 0.
  ASSERT_TRUE(CreerPublication(accueil, "EnteteHauteurFixe", 0, "320", GVP_Entier, 0, 1));
  ASSERT_TRUE(CreerPublication(accueil, "Etrangere", 0, "x", GVP_Texte, 1, 0));
  // The name belongs to the tree, but as a colour. An entry of the wrong kind is removed and not
  // replaced in the same run, so it is expected absent further down.
  ASSERT_TRUE(CreerPublication(accueil, "CorpsCouleurFond", 0, "#000000", GVP_Texte, 1, 0));
  ASSERT_TRUE(CreerPublication(0, "Inconnue", 0, "", GVP_Noeud, 1, 0));
  ASSERT_TRUE(CreerPublicationsParDefaut());
  EXPECT_EQ(PileCommandesCourante().Profondeur, 0u);

  const std::string toutes(52, '1');
  // A sample across the sections, with the kind, flag and text of each entry. Some literals are
  // cut after \xE9 because a following digit or letter from a to f would be read as part of the
  // escape.
  const std::vector<EntreeAttendue> attendues = {
      {{{"Divers", 0}, {"NomEtablissement", 0}}, GVP_Texte, 1, "Mon \xE9tablissement"},
      {{{"PageAccueil", 0}, {"NombreAccesEspace", 0}}, GVP_Entier, 0, "3"},
      {{{"PageAccueil", 0}, {"TexteIntroductif", 0}}, GVP_Texte, 1,
       Traduire("EcrParametreInternetPublicationTexteIntroductif")},
      {{{"PageAccueil", 0}, {"EnteteHauteurFixe", 0}}, GVP_Entier, 0, "320"},
      {{{"PageAccueil", 0}, {"EnteteCouleurFond", 0}}, GVP_Couleur, 1, "#CC9933"},
      {{{"PageAccueil", 0}, {"AccesEspace", 1}, {"BoutonAccesEspaceCouleur", 0}}, GVP_Couleur, 1, "#9966FF"},
      {{{"PageAccueil", 0}, {"AccesEspace", 2}, {"NomEspace", 0}}, GVP_Texte, 1,
       Traduire("SupPublicationSurInternetEspaceInvite")},
      {{{"PageAccueil", 0}, {"AccesEspace", 0}, {"TexteInformatif", 0}}, GVP_Texte, 1, ""},
      {{{"Espace", 0}, {"NumeroGenreRecherche", 0}}, GVP_Entier, 1, "1"},
      {{{"Espace", 1}, {"AvecIdentification", 0}}, GVP_Booleen, 1, "faux"},
      {{{"Espace", 2}, {"CouleurFond", 0}}, GVP_Couleur, 1, "#CCFFFF"},
      {{{"Espace", 4}, {"OngletSelectionneCouleurTexte", 0}}, GVP_Couleur, 1, "#66CC99"},
      {{{"Espace", 0}, {"NombreOnglets", 0}}, GVP_Entier, 1, "6"},
      {{{"Espace", 0}, {"Onglet", 1}}, GVP_Noeud, 0, ""},
      {{{"Espace", 0}, {"Onglet", 1}, {"Position", 0}}, GVP_Entier, 1, "6"},
      {{{"Espace", 0}, {"Onglet", 0}, {"Actif", 0}}, GVP_Booleen, 1, "faux"},
      {{{"Espace", 0}, {"Onglet", 3}, {"ActifEditable", 0}}, GVP_Booleen, 0, "vrai"},
      {{{"Espace", 0}, {"Onglet", 5}, {"MotDePasse", 0}}, GVP_Texte, 0, ""},
      {{{"Espace", 0}, {"Onglet", 4}, {"FiltreEditable", 0}}, GVP_Booleen, 0, "vrai"},
      {{{"Espace", 1}, {"Onglet", 4}, {"Position", 0}}, GVP_Entier, 1, "2"},
      {{{"Espace", 1}, {"Onglet", 4}, {"ActifEditable", 0}}, GVP_Booleen, 0, "faux"},
      {{{"Espace", 2}, {"Onglet", 5}, {"Libelle", 0}}, GVP_Texte, 1,
       Traduire("EcrParametreInternetPublicationOngletSalles")},
      {{{"Espace", 4}, {"Onglet", 4}, {"Position", 0}}, GVP_Entier, 1, "4"},
      {{{"Espace", 4}, {"Onglet", 4}, {"Numero", 0}}, GVP_Entier, 1, "4"},
      {{{"PlanningGeneral", 0}, {"PeriodeConsultation", 0}}, GVP_Domaine, 1, toutes},
      {{{"Ressource", 1}, {"RechercheSecondaire", 1}, {"Position", 0}}, GVP_Entier, 1, "0"},
      {{{"Ressource", 3}, {"Recherche", 0}, {"Position", 0}}, GVP_Entier, 1, "1"},
      {{{"Ressource", 3}, {"Recherche", 0}, {"NumeroGenreRecherche", 0}}, GVP_Entier, 1, "0"},
      {{{"Ressource", 2}, {"AvecChoixRecherche", 0}}, GVP_Booleen, 0, "faux"},
      {{{"Ressource", 3}, {"AvecLibelleLongSurBandeau", 0}}, GVP_Booleen, 0, "vrai"},
      {{{"Ressource", 1}, {"MessageRecherche", 0}}, GVP_Texte, 1,
       Traduire("EcrParametreInternetPublicationMessageRecherche") + "Diplomes"},
      {{{"Ressource", 0}, {"Affichage", 1}}, GVP_Noeud, 0, ""},
      {{{"Ressource", 0}, {"Affichage", 2}, {"NombreGenresEditable", 0}}, GVP_Entier, 0, "9"},
      {{{"Ressource", 0}, {"Affichage", 2}, {"AfficherCoursNonPlace", 0}}, GVP_Booleen, 1, "vrai"},
      {{{"Ressource", 0}, {"Affichage", 1}, {"Genre", 10}, {"Position", 0}}, GVP_Entier, 1, "6"},
      {{{"Ressource", 0}, {"Affichage", 2}, {"Genre", 9}, {"Position", 0}}, GVP_Entier, 1, "1"},
      {{{"Ressource", 0}, {"Affichage", 2}, {"Genre", 5}}, GVP_Noeud, 0, ""},
      {{{"Ressource", 0}, {"Affichage", 0}, {"Genre", 1}, {"Autre", 0}}, GVP_Booleen, 1, "vrai"},
      {{{"Ressource", 3}, {"Affichage", 2}, {"Genre", 3}, {"Autre", 0}}, GVP_Booleen, 1, "vrai"},
      {{{"OngletCompte", 0}, {"MessagePwdIncoherants", 0}}, GVP_Cle, 1,
       "EcrParametreInternetPublicationMessagePwdIncoherants"},
      {{{"OngletGeneral", 3}, {"NumeroGenreRessource", 0}}, GVP_Entier, 1, "1"},
      {{{"OngletGeneral", 1}, {"AvecRecherche", 0}}, GVP_Booleen, 1, "faux"},
      {{{"RechercheGenerale", 1}, {"Libelle", 0}}, GVP_Cle, 1, "EcrParametreInternetPublicationRechercheParNomLibelle"},
      {{{"TraductionGenerale", 0}, {"NonPlace", 0}}, GVP_Cle, 1, "SupConstNon_plac\xE9" "3"},
      {{{"TraductionGenerale", 0}, {"ListeDeMoisC", 8}}, GVP_Cle, 1, "SupConstSept."},
      {{{"TraductionGenerale", 0}, {"ListeDeJoursC", 6}}, GVP_Cle, 1, "SupConstDim.4"},
      {{{"TraductionGenerale", 0}, {"MessageErreurPage", 0}}, GVP_Cle, 1, "EcrParametreInternetPublicationMessageErreurPage"},
      {{{"FicheCours", 0}, {"Enseigant", 0}}, GVP_Cle, 1, "EcrParametreInternetPublicationEnseignant"},
  };
  for (const EntreeAttendue& e : attendues) {
    SCOPED_TRACE(e.Chemin.back().first);
    // ASSERT is needed here: after a failed search the current record is not the entry expected,
    // and the checks below would read another one's fields.
    ASSERT_TRUE(TrouverChemin(e.Chemin));
    EXPECT_EQ(TablePublication->GenreValeur, e.Genre);
    EXPECT_EQ(TablePublication->Publie, e.Publie);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(TablePublication->Valeur + 1), TablePublication->Valeur[0]), e.Valeur);
  }
  // Absent where the tree has a dash, and what the sweep removed.
  for (const auto& absente : std::vector<std::vector<std::pair<std::string, uint32_t>>>{
           {{"Espace", 2}, {"NumeroGenreRessource", 0}},
           {{"Espace", 4}, {"Onglet", 2}, {"Actif", 0}},
           {{"Ressource", 2}, {"Recherche", 0}},
           {{"Ressource", 2}, {"Affichage", 0}, {"Genre", 2}, {"Autre", 0}},
           {{"Espace", 1}, {"Onglet", 2}, {"MotDePasse", 0}},
           {{"PageAccueil", 0}, {"Etrangere", 0}},
           {{"PageAccueil", 0}, {"CorpsCouleurFond", 0}},
           {{"Inconnue", 0}}})
    EXPECT_FALSE(TrouverChemin(absente)) << absente.back().first;

  // Counts of the whole tree: roots, per-section entries.
  std::map<uint32_t, int> enfants;
  int total = 0;
  // Returning 0 lets the walk go on to the next entry. Counting by parent number groups the direct
  // children of each node, with the roots under 0.
  ParcourirPublications([&] {
    ++enfants[TablePublication->NumeroPere];
    ++total;
    return 0;
  });
  EXPECT_EQ(enfants[0], 22);
  EXPECT_EQ(enfants[NoeudFilsPublication(0, "TraductionGenerale", 0)], 29 + 14 + 12 + 12 + 7 + 7);
  // The display has 18 direct children; what lies below its Genre nodes is counted under those
  // nodes.
  EXPECT_EQ(enfants[NoeudFilsPublication(NoeudFilsPublication(0, "Ressource", 0), "Affichage", 2)], 3 + 5 + 10);

  // The entry swept for its kind comes back at the next run; the run after it changes nothing. The
  // establishment name follows the base's.
  ASSERT_TRUE(CreerPublicationsParDefaut());
  // The run just before brought an entry back, which counts as a change, so the counter restarts
  // here and the next run is judged on its own.
  changements = 0;
  ASSERT_TRUE(CreerPublicationsParDefaut());
  EXPECT_EQ(changements, 0);
  int totalApres = 0;
  ParcourirPublications([&] { return ++totalApres, 0; });
  // The one entry more is CorpsCouleurFond, now created as a colour.
  EXPECT_EQ(totalApres, total + 1);
  Reglages.NomEtablissement = "Lyc\xE9" "e Pasteur";
  ASSERT_TRUE(CreerPublicationsParDefaut());
  // Exactly one change: the name entry is brought up to date although it already exists, and the
  // other entries are left as they are.
  EXPECT_EQ(changements, 1);
  EXPECT_EQ(LireTextePublication(NoeudFilsPublication(0, "Divers", 0), "NomEtablissement", 0), "Lyc\xE9" "e Pasteur");
}

}  // namespace
