/*
 * Student records built byte by byte are loaded through the generic table reader, checked with the
 * current-student accessors and written back, so the stored layouts are pinned down at fixed
 * offsets. Other tests create and change students in memory, or route commands to a local function
 * that records them in place of a server. The tables, the link, the rights and the order sequence
 * are globals shared between tests, which is why the fixture opens a base before each test and
 * resets them after it. Most checks bear on the record under the table's cursor, so the order of
 * creations, moves and searches matters within a test.
 */
#include "data/tables/Eleves.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "EnvironnementDonnees.h"
#include "data/base/Emplacements.h"
#include "data/base/FluxBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/ParametresBase.h"
#include "data/base/ToutesTables.h"
#include "data/tables/CommandesSelection.h"
#include "data/tables/Lieux.h"
#include "data/tables/ModalitesAdmission.h"
#include "data/tables/Pays.h"
#include "data/tables/ServicesRessources.h"
#include "foundation/Xi.h"
#include "platform/core/Flux.h"

using velcor::test::Hex;

namespace {

// A stored record of `taille` bytes, zero but for the bytes given at their offsets.
std::string StockeElevesTest(size_t taille, std::initializer_list<std::pair<int, std::string>> champs) {
  // Offsets have to lie inside `taille`. A value that runs over the end makes the string longer
  // than the record, since replace cuts what it removes but not what it inserts, and the records
  // after it would then be shifted.
  std::string o(taille, '\0');
  for (const auto& [decalage, hex] : champs) {
    const std::string b = Hex(hex);
    o.replace(static_cast<size_t>(decalage), b.size(), b);
  }
  return o;
}

// Loads records as a stored block. The base must already be open, because the size of a record
// comes from the descriptor of its layout.
void LireElevesTest(int32_t numeroTable, const std::vector<std::string>& enregistrements) {
  const auto* d = DescripteurTable(numeroTable);
  // The block opens with one filler record of FF bytes that does not count as an entry: one record
  // passed in gives a table of one. It also places the first real record at an offset equal to its
  // own size.
  std::string bloc(static_cast<size_t>(d->TailleStockee), '\xFF');
  for (const std::string& e : enregistrements) bloc += e;
  LireEnregistrementsTable(numeroTable, reinterpret_cast<const uint8_t*>(bloc.data()), bloc.size());
}

// The block of a slot in the database stream the client writes (the general section's block, then
// one block per slot).
std::string BlocEcritElevesTest(int32_t emplacement) {
  // Walks blocks that each start with a four-byte length. Index -1 is the general section, so slot
  // 0 is the second block: the loop skips 4 + n bytes once, then returns the n bytes that follow
  // the next length. A refused write or a stream that ends too early gives a short word, which
  // fails the caller's size check and shows the cause.
  velcor::platform::TMemoryStream flux;
  if (!EcrireBaseDansFlux(flux)) return "refused";
  const std::string o(flux.Octets().begin(), flux.Octets().end());
  size_t p = 0;
  for (int32_t b = -1; b <= emplacement && p + 4 <= o.size(); ++b) {
    int32_t n = 0;
    std::memcpy(&n, o.data() + p, 4);
    if (b == emplacement) return o.substr(p + 4, static_cast<size_t>(n));
    p += 4 + static_cast<size_t>(n);
  }
  return "missing";
}

// One command as it was handed to the link. The payload is copied with its explicit length, so
// zero bytes inside it are kept and the sender's buffer need not outlive the call.
struct EnvoiElevesTest {
  uint32_t Commande;
  int32_t Parametre;
  std::string Payload;
  bool Attente;
};

// Opens a base in the 536-byte student layout for each test and puts the global hooks back
// afterwards.
class TableDesEleves : public ::testing::Test {
 protected:
  void SetUp() override { Ouvrir({"", 5, 0, 6, 0}); }
  void TearDown() override {
    // The sending function set by Connecter holds a pointer to this fixture, so it has to go
    // before the fixture does.
    Liaison = {};
    ServicesEleves = {};
    // The connected user holds every right.
    ServicesEleves.Droit = [](DroitEleve) { return true; };
    // Resetting the services also drops the rights, and an unset right is refused. They are
    // granted again here because a global test environment is set up once per run, not once per
    // test.
    ServicesRessources = {};
    velcor::test::AccorderTousLesDroits();
    DateDuJour = nullptr;
    VersionBaseCourante();
    LibererToutesLesTables();
  }
  // The version is set before the tables are created, since the stored record size depends on it.
  // The sequence goes back to 0 so that the first student created gets order 1. A test may call
  // this again to reopen under another version.
  void Ouvrir(const velcor::TypeVersion& version) {
    Liaison = {};
    SequenceEleves = 0;
    VersionBase = version;
    CreerToutesLesTables();
    InscrireToutesLesTables();
  }
  // Every command goes to the server, whose answer is `resultat` and, when asked, `reponse`.
  void Connecter(uint8_t resultat = 1, std::string reponse = "") {
    // From here on, changes are sent out and no longer made in the local tables.
    Liaison.EstHorsModeExclusif = [] { return 1; };
    Liaison.EnvoyerCommandeServeur = [this, resultat, reponse](uint32_t c, int32_t p, int32_t n, const void* d, bool a,
                                                             void* r, int32_t capacite) -> uint8_t {
      envois.push_back({c, p, std::string(static_cast<const char*>(d), static_cast<size_t>(n)), a});
      // The reply is cut to the caller's capacity, and a caller that passes no buffer gets none.
      // Bytes past a shorter reply keep what the caller had in them.
      if (r != nullptr) std::memcpy(r, reponse.data(), std::min<size_t>(reponse.size(), static_cast<size_t>(capacite)));
      return resultat;
    };
  }
  // Gives the record number of the new student, or 0 when creation is refused. It counts on a
  // successful creation leaving the cursor on the new record. A date of 0 stands for no date of
  // birth.
  uint32_t Creer(const std::string& nom, const std::string& prenom, double date = 0) {
    return CreerEleve(nom, prenom, date) ? XiNumeroCourant(TableEleves) : 0;
  }
  std::vector<EnvoiElevesTest> envois;
};

// Current layout: order 3, identifier "ID7", name "Roy", maiden name "Lu", first names "Ana Bo",
// address "1 rue", postal code "75001", town id 36, telephones, national number "N1", born on day
// 36526, place of birth id 36, country id 66, female, repeating, curriculum "C", modality id 61,
// e-mail "a@b", coded text 01..0D, owner "ABC".
const std::string kEleve536 = StockeElevesTest(536, {{0, "03 00 00 00"},
                                           {4, "03 49 44 37"},
                                           {85, "03 52 6F 79"},
                                           {111, "02 4C 75"},
                                           {137, "06 41 6E 61 20 42 6F"},
                                           {164, "05 31 20 72 75 65"},
                                           {286, "05 37 35 30 30 31"},
                                           {292, "24 00 00 00"},
                                           {296, "02 30 31"},
                                           {317, "02 30 36"},
                                           {338, "02 4E 31"},
                                           {360, "00 00 00 00 C0 D5 E1 40"},
                                           {368, "24 00 00 00"},
                                           {372, "42 00 00 00"},
                                           {376, "01"},
                                           {384, "01"},
                                           {385, "01 43"},
                                           {448, "3D 00 00 00"},
                                           {452, "03 61 40 62"},
                                           {513, "01 02 03 04 05 06 07 08 09 0A 0B 0C 0D"},
                                           {526, "03 41 42 43"}});

// Each record is the first after the filler, so its offset equals its size: 36, 66, 61 and 536.
// Those are the ids the student refers to (24, 42 and 3D in hexadecimal) and the one he is found
// by. The referenced tables are loaded before the students.
TEST_F(TableDesEleves, CurrentLayoutReadAndWrittenByHand) {
  // A place "Paris" (id 36), a country (id 66) and a modality (id 61) for the references.
  LireElevesTest(NumerosTables[6], {StockeElevesTest(36, {{0, "05 50 61 72 69 73"}})});
  LireElevesTest(NumerosTables[5], {StockeElevesTest(66, {{0, "02 46 52"}, {4, "06 46 72 61 6E 63 65"}})});
  LireElevesTest(NumerosTables[4], {StockeElevesTest(61, {{0, "01 58"}})});
  LireElevesTest(NumeroTableEleves(), {kEleve536});
  ASSERT_EQ(XiNombre(TableEleves), 1);
  ASSERT_TRUE(AllerAEleveParId(536));
  const TypeEleve& e = *TableEleves;
  EXPECT_EQ(e.Ordre, 3u);
  EXPECT_EQ(SequenceEleves, 3u) << "loading raises the sequence";
  EXPECT_EQ(IdentifiantExterneEleveCourant(), "ID7");
  EXPECT_EQ(NomCompletEleveCourant(), "Roy Ana Bo");
  EXPECT_EQ(NomJeuneFilleEleveCourant(), "Lu");
  EXPECT_EQ(Adresse1EleveCourant(), "1 rue");
  EXPECT_EQ(CodePostalEleveCourant(), "75001");
  EXPECT_EQ(VilleEleveCourant(), "Paris");
  EXPECT_EQ(TexteLieuNaissanceEleveCourant(), "Paris");
  EXPECT_EQ(TextePaysEleveCourant(), "France");
  EXPECT_EQ(TexteModaliteAdmissionEleveCourant(), "X");
  EXPECT_EQ(TelFixeEleveCourant(), "01");
  EXPECT_EQ(TelPortableEleveCourant(), "06");
  EXPECT_EQ(NumeroNationalEleveCourant(), "N1");
  // The eight stored bytes are a little-endian double: 40E1D5C0 in the high half is 32768 + 3758 =
  // 36526.
  EXPECT_EQ(e.DateNaissance, 36526.0);
  EXPECT_EQ(TexteDateNaissanceEleve(), "01/01/2000");
  EXPECT_EQ(e.Sexe, 1);
  EXPECT_EQ(e.Redoublant, 1);
  EXPECT_EQ(CursusEleveCourant(), "C");
  EXPECT_EQ(TexteChampEleve(), "a@b");
  EXPECT_EQ(ProprietaireEleveCourant(), "ABC");
  EXPECT_EQ(e.Marque, 0) << "a received student starts unmarked";
  EXPECT_EQ(e.Visible, 1);

  // Written back: the same bytes, with the id given by the writer.
  std::vector<uint8_t> bloc;
  // The writer puts out a leading record too, hence two records of 536 bytes and a comparison that
  // starts at the second. As whole records are compared, bytes outside the filled fields must come
  // back as zero.
  EcrireEnregistrementsTable(NumeroTableEleves(), bloc);
  ASSERT_EQ(bloc.size(), 2u * 536);
  EXPECT_EQ(std::string(bloc.begin() + 536, bloc.end()), kEleve536);
}

// Three older layouts of 456, 448 and 184 bytes. The second lacks the modality, and the shortest
// also lacks the maiden name, the address and the curriculum. Missing fields must read as empty or
// 0.
TEST_F(TableDesEleves, OlderLayoutsByHand) {
  struct Cas {
    velcor::TypeVersion version;
    std::string octets;
    std::string nom, prenom, nomJF, adresse, identifiant, cursus, email, proprietaire;
    bool modalite;
  };
  const std::vector<Cas> cas = {
      {{"", 4, 0, 8, 0},
       StockeElevesTest(456, {{0, "07 00 00 00"},
                    {4, "03 52 6F 79"},
                    {30, "02 4C 75"},
                    {56, "03 41 6E 61"},
                    {84, "05 31 20 72 75 65"},
                    {280, "00 00 00 00 C0 D5 E1 40"},
                    {305, "01 43"},
                    {368, "3D 00 00 00"},
                    {372, "03 61 40 62"},
                    {446, "03 41 42 43"}}),
       "Roy", "Ana", "Lu", "1 rue", "", "C", "a@b", "ABC", true},
      {{"", 4, 0, 5, 0},
       StockeElevesTest(448, {{0, "07 00 00 00"},
                    {4, "03 52 6F 79"},
                    {30, "02 4C 75"},
                    {56, "03 41 6E 61"},
                    {84, "05 31 20 72 75 65"},
                    {280, "00 00 00 00 C0 D5 E1 40"},
                    {305, "01 43"},
                    {366, "03 61 40 62"},
                    {440, "03 41 42 43"}}),
       "Roy", "Ana", "Lu", "1 rue", "", "C", "a@b", "ABC", false},
      {{"", 4, 0, 0, 0},
       StockeElevesTest(184, {{0, "07 00 00 00"},
                    {4, "03 52 6F 79"},
                    {30, "03 41 6E 61"},
                    {80, "00 00 00 00 C0 D5 E1 40"},
                    {105, "03 61 40 62"},
                    {179, "03 41 42 43"}}),
       "Roy", "Ana", "", "", "", "", "a@b", "ABC", false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.octets.size());
    Ouvrir(c.version);
    LireElevesTest(NumerosTables[4], {StockeElevesTest(61, {{0, "01 58"}})});
    // Checked before loading, because the filler is sized from the descriptor: a different size
    // would shift the record and make the field checks below meaningless.
    ASSERT_EQ(DescripteurTable(NumeroTableEleves())->TailleStockee, static_cast<int32_t>(c.octets.size()));
    LireElevesTest(NumeroTableEleves(), {c.octets});
    ASSERT_EQ(XiNombre(TableEleves), 1);
    ASSERT_TRUE(XiPremier(TableEleves, 0));
    EXPECT_EQ(TableEleves->Ordre, 7u);
    EXPECT_EQ(NomEleveCourant(), c.nom);
    EXPECT_EQ(PrenomEleveCourant(), c.prenom);
    EXPECT_EQ(NomJeuneFilleEleveCourant(), c.nomJF);
    EXPECT_EQ(Adresse1EleveCourant(), c.adresse);
    EXPECT_EQ(IdentifiantExterneEleveCourant(), c.identifiant);
    EXPECT_EQ(CursusEleveCourant(), c.cursus);
    EXPECT_EQ(TexteChampEleve(), c.email);
    EXPECT_EQ(ProprietaireEleveCourant(), c.proprietaire);
    EXPECT_EQ(TableEleves->DateNaissance, 36526.0);
    EXPECT_EQ(TableEleves->ModaliteAdmission != 0, c.modalite);
    // Sent back to the server in the current layout: the name at its current place.
    const std::string bloc = BlocEcritElevesTest(kEmplacementEleves);
    ASSERT_EQ(bloc.size(), 2u * 536);
    // The name sits at offset 4 in these older records and at 85 in the layout sent, so finding it
    // there shows that the record was converted and not copied.
    EXPECT_EQ(bloc.substr(536 + 85, 4), Hex("03 52 6F 79"));
    EXPECT_EQ(DescripteurTable(NumeroTableEleves())->TailleStockee, static_cast<int32_t>(c.octets.size()))
        << "the open base keeps its own layout";
  }
}

// Name, first names and date together identify a student. The same names one day later are
// accepted, and a refusal uses up neither a record nor an order number.
TEST_F(TableDesEleves, LocalCreationAndUniqueness) {
  ServicesRessources.CodeUtilisateurConnecte = [] { return std::string("XYZ"); };
  const uint32_t a = Creer("Roy", "Ana", 36526);
  ASSERT_NE(a, 0u);
  EXPECT_EQ(TableEleves->Ordre, 1u);
  EXPECT_EQ(TableEleves->Marque, 1) << "a student created here starts marked";
  EXPECT_EQ(TableEleves->Visible, 1);
  EXPECT_EQ(ProprietaireEleveCourant(), "XYZ");
  EXPECT_EQ(Creer("ROY", "ana", 36526), 0u) << "same name, first names and date whatever the case";
  EXPECT_NE(Creer("Roy", "Ana", 36527), 0u);
  EXPECT_EQ(TableEleves->Ordre, 2u) << "the refused creation took no order number";

  // Withdraws the creation right alone. The count stays at the two students accepted above.
  ServicesEleves.Droit = [](DroitEleve d) { return d != DroitEleve::Creer; };
  EXPECT_EQ(Creer("Other", "One"), 0u);
  EXPECT_EQ(XiNombre(TableEleves), 2);
}

TEST_F(TableDesEleves, MajorityFirstNamesAndTexts) {
  ASSERT_NE(Creer("Roy", "  Ana Bo"), 0u);
  DateDuJour = [] { return 40000.0; };
  // The limit is strict: with today at 40000, a birth on 33425 gives no text and one on 33424
  // gives "Majeur". A date of 0 is treated as unknown, not as a very old birth.
  TableEleves->DateNaissance = 40000.0 - 6575;
  EXPECT_EQ(TexteMajeurEleve(), "") << "born exactly 6575 days ago: not yet of age";
  TableEleves->DateNaissance = 40000.0 - 6576;
  EXPECT_EQ(TexteMajeurEleve(), "Majeur");
  TableEleves->DateNaissance = 0;
  EXPECT_EQ(TexteMajeurEleve(), "");
  EXPECT_EQ(TexteDateNaissanceEleve(), "");

  // Leading spaces are skipped, and the first name is kept with the space that ends it: "Ana Bo"
  // gives "Ana " but "Ana" stays "Ana". Joining it to the name with another space gives the double
  // space expected below.
  const std::vector<std::pair<std::string, std::string>> prenoms = {
      {"Ana Bo", "Ana "}, {"   Ana", "Ana"}, {"", ""}, {"Ana", "Ana"}, {"  Ana  Bo", "Ana "}};
  for (const auto& [texte, premier] : prenoms) EXPECT_EQ(PremierPrenom(texte), premier) << texte;
  EXPECT_EQ(PremierPrenomEtNomEleveCourant(), "Ana  Roy");
  EXPECT_EQ(NomEtPremierPrenomEleveCourant(), "Roy Ana ");

  EXPECT_EQ(TexteSexeEleve(true), "Masculin");
  EXPECT_EQ(TexteSexeEleve(false), "M");
  ASSERT_TRUE(ModifierSexeEleve(2));
  EXPECT_EQ(TexteSexeEleve(true), "F\xE9minin");
  EXPECT_EQ(TexteRedoublantEleve(true), "");
  EXPECT_EQ(TexteRedoublantEleve(false), "Non");
  ASSERT_TRUE(ModifierRedoublantEleve(true));
  EXPECT_EQ(TexteRedoublantEleve(true), "Redoublant");
}

// Mode 0 counts all four students, mode 1 the visible ones (a, c, d), mode 2 those also marked (c,
// d), and mode 3 gives 0. New students start visible and marked, so a is unmarked and b hidden by
// hand.
TEST_F(TableDesEleves, CountsByVisibleAndMarked) {
  EXPECT_EQ(CompterEleves(2), 0) << "no student";
  EXPECT_EQ(CompterEleves(1), 0);
  const uint32_t a = Creer("A", "a"), b = Creer("B", "b"), c = Creer("C", "c");
  Creer("D", "d");
  XiAllerA(TableEleves, a);
  MarquerEleve(false);
  XiAllerA(TableEleves, b);
  TableEleves->Visible = 0;
  XiModifier(TableEleves);
  XiAllerA(TableEleves, c);
  EXPECT_EQ(CompterEleves(0), 4);
  EXPECT_EQ(CompterEleves(1), 3);
  EXPECT_EQ(CompterEleves(2), 2) << "visible and marked: c and d";
  EXPECT_EQ(CompterEleves(3), 0);
  EXPECT_EQ(XiNumeroCourant(TableEleves), c) << "cursor kept";
}

TEST_F(TableDesEleves, IdentifierAndFinders) {
  const uint32_t a = Creer("Roy", "Ana", 100);
  const uint32_t b = Creer("Roy", "Bo", 100);
  // The cursor is still on b, the last student created, so b receives the identifier.
  ASSERT_TRUE(ModifierIdentifiantEleve("E1"));
  // The uniqueness search does not leave out the current student, so giving him the identifier he
  // already has is refused. It ignores case, and an empty identifier is exempt.
  EXPECT_FALSE(ModifierIdentifiantEleve("E1")) << "its own identifier is found";
  XiAllerA(TableEleves, a);
  EXPECT_FALSE(ModifierIdentifiantEleve("e1")) << "held by another student";
  EXPECT_EQ(XiNumeroCourant(TableEleves), a);
  EXPECT_TRUE(ModifierIdentifiantEleve("")) << "empty is always allowed";

  EXPECT_TRUE(ChercherEleveIdentifiant("E1"));
  EXPECT_EQ(XiNumeroCourant(TableEleves), b);
  EXPECT_FALSE(ChercherEleveNomPrenom("Roy", "Cy"));
  EXPECT_EQ(XiNumeroCourant(TableEleves), b) << "the old record stays";
  EXPECT_TRUE(ChercherEleveNomPrenomDate("roy", "ana", 100));
  EXPECT_EQ(XiNumeroCourant(TableEleves), a);
  // Both students share this name and date. Unlike the finder above, which matched "roy" to "Roy",
  // this count compares case exactly.
  EXPECT_EQ(NombreElevesNomDate("Roy", 100), 2);
  EXPECT_EQ(NombreElevesNomDate("roy", 100), 0) << "case counts";
  EXPECT_EQ(NombreElevesNomPrenom("Roy", "Bo"), 1);
  EXPECT_FALSE(EleveDIdExiste(9999));
}

TEST_F(TableDesEleves, PayloadsSentToTheServer) {
  ASSERT_NE(Creer("Roy", "Ana", 36526), 0u);
  // Created before the link is set, the student is given an id by hand. Commands must carry this
  // 1072, not his record number in the table.
  TableEleves->Ident = 1072;
  XiModifier(TableEleves);
  LireElevesTest(NumerosTables[6], {StockeElevesTest(36, {{0, "01 50"}})});
  Connecter(1, Hex("1C 0C 00 00"));
  EXPECT_TRUE(CreerEleve("Lu", "Bo", 36526));
  EXPECT_TRUE(ModifierCodePostalEleve("75001"));
  ASSERT_TRUE(XiPremier(TableLieux, 0));
  EXPECT_TRUE(ModifierLieuNaissanceEleve(XiNumeroCourant(TableLieux)));
  // Refused before anything is sent, which is why four commands are expected below and not five.
  EXPECT_FALSE(ModifierVilleEleve(99)) << "a place that does not exist";
  EXPECT_TRUE(SupprimerEleve(1));
  ASSERT_EQ(envois.size(), 4u);
  EXPECT_EQ(envois[0].Commande, CM_CREER_ELEVE);
  EXPECT_EQ(envois[0].Parametre, 0);
  // A creation names no existing student, so its parameter is 0. The 64-byte block holds the name
  // at 0, the first names at 26 and the date at 56.
  EXPECT_EQ(envois[0].Payload, StockeElevesTest(64, {{0, "02 4C 75"}, {26, "02 42 6F"}, {56, "00 00 00 00 C0 D5 E1 40"}}));
  EXPECT_EQ(envois[1].Commande, CM_MODIFIER_CODEPOSTAL_ELEVE);
  EXPECT_EQ(envois[1].Parametre, 1072);
  EXPECT_EQ(envois[1].Payload, Hex("05 37 35 30 30 31"));
  EXPECT_EQ(envois[2].Payload, Hex("24 00 00 00")) << "the place's id";
  EXPECT_EQ(envois[3].Commande, CM_SUPPRIMER_ELEVE);
  EXPECT_EQ(envois[3].Payload, Hex("01"));
  EXPECT_EQ(NomEleveCourant(), "Roy") << "nothing changed here";

  // A selection: argument block, then the ids; the reply's ids replace the selection.
  envois.clear();
  EnsembleCardinaux selection;
  EnsembleInitialiser(selection);
  // The set holds record numbers, whereas the payload and the reply carry ids.
  EnsembleAjouter(XiNumeroCourant(TableEleves), selection);
  // The reply is a count of 1 followed by the id 0430 in hexadecimal, which is 1072, the current
  // student.
  Connecter(1, Hex("01 00 00 00 30 04 00 00"));
  EXPECT_TRUE(ModifierProprietaireElevesAvecSelection(selection, "AB"));
  ASSERT_EQ(envois.size(), 1u);
  // The text "AB" with its length byte and one zero byte fill four bytes; the count and the id
  // 1072 follow.
  EXPECT_EQ(envois[0].Payload, Hex("02 41 42 00 01 00 00 00 30 04 00 00"));
  EXPECT_TRUE(envois[0].Attente);
  EXPECT_EQ(selection.Nombre, 1);
  EnsembleLiberer(selection);
}

TEST_F(TableDesEleves, ReferenceListsFollowTheStudents) {
  ASSERT_TRUE(CreerLieu("Lyon"));
  const uint32_t lyon = XiNumeroCourant(TableLieux);
  // The literal is split after E7 because the "a" that follows would be read as one more
  // hexadecimal digit of the escape.
  ASSERT_TRUE(CreerPays("France", "Fran\xE7" "aise", "FR"));
  const uint32_t france = XiNumeroCourant(TablePays);
  ASSERT_NE(Creer("Roy", "Ana"), 0u);
  ASSERT_TRUE(ModifierLieuNaissanceEleve(lyon));
  ASSERT_TRUE(ModifierPaysEleve(france));
  EXPECT_EQ(TexteNationaliteEleveCourant(), "Fran\xE7" "aise");
  // The usage checks and deletions act on the current place or country, so the cursor is set
  // before each. Being in use does not block the deletion here: the student's reference is cleared
  // to 0.
  XiAllerA(TableLieux, lyon);
  EXPECT_TRUE(LieuUtilise());
  XiAllerA(TablePays, france);
  EXPECT_TRUE(PaysUtilise());
  ASSERT_TRUE(SupprimerPaysCourant());
  ASSERT_TRUE(XiPremier(TableEleves, 0));
  EXPECT_EQ(TableEleves->Pays, 0u) << "the deleted country is no student's";
  XiAllerA(TableLieux, lyon);
  ASSERT_TRUE(SupprimerLieuCourant());
  ASSERT_TRUE(XiPremier(TableEleves, 0));
  EXPECT_EQ(TableEleves->LieuNaissance, 0u);
}

TEST_F(TableDesEleves, DeletionCascadesAndSelections) {
  std::vector<std::string> journal;
  // The hooks read the current student's name, so the journal also shows that they run while the
  // cursor is on the student being deleted, relations first and families next.
  SupprimerRelationsEleveCourant = [&](uint8_t d) { journal.push_back("relations" + std::to_string(d) + NomEleveCourant()); };
  SupprimerRelationsFamilleEleveCourant = [&] { journal.push_back("familles" + NomEleveCourant()); };
  const uint32_t a = Creer("A", "a"), b = Creer("B", "b");
  Creer("C", "c");
  EnsembleCardinaux selection;
  EnsembleInitialiser(selection);
  EnsembleAjouter(a, selection);
  EnsembleAjouter(b, selection);
  int32_t etapes = 0;
  // Runs the steps one after the other with indexes 0 to n-1 and ignores what each returns.
  PatienterAvecCompteurSelection = [&](int32_t n, const std::function<bool(int32_t)>& etape) {
    for (int32_t i = 0; i < n; ++i, ++etapes) etape(i);
  };
  EXPECT_TRUE(SupprimerElevesAvecSelection(selection));
  EXPECT_EQ(etapes, 2) << "the wait window counts the students";
  EXPECT_EQ(selection.Nombre, 2) << "the selection holds those deleted";
  EXPECT_EQ(journal, (std::vector<std::string>{"relations0A", "famillesA", "relations0B", "famillesB"}));
  EXPECT_EQ(XiNombre(TableEleves), 1);
  journal.clear();
  // The argument reaches the relations hook, which logs 1 here where the deletion by selection
  // gave 0.
  EXPECT_TRUE(SupprimerTousLesEleves(1));
  EXPECT_EQ(journal, (std::vector<std::string>{"relations1C", "famillesC"}));
  EXPECT_EQ(XiNombre(TableEleves), 0);
  // These three hooks refer to local variables and TearDown does not reset them, so they are
  // cleared before the test returns.
  PatienterAvecCompteurSelection = nullptr;
  SupprimerRelationsEleveCourant = nullptr;
  SupprimerRelationsFamilleEleveCourant = nullptr;
  EnsembleLiberer(selection);
}

}  // namespace
