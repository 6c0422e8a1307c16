/*
 * Exercises the course table through its public functions: defaults, conversion of stored layouts,
 * writing back, user flags, modification stamps, redraw sets, the verifier and provisional ids. A
 * fixture fills the reference tables first, because a stored course names its subject, weightings,
 * typology and so on by id while the course in memory holds record numbers. The tests then insert
 * raw bytes or feed them to the table reader, and look at the current record in the global
 * TableCours buffer. Moves, inserts and hooks therefore act on shared state, and what a check sees
 * depends on which record was made current last.
 */
#include "courses/Cours.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "EnvironnementCours.h"
#include "courses/EnvironnementCours.h"
#include "courses/FormesCours.h"
#include "courses/Matieres.h"
#include "courses/MemosCours.h"
#include "data/base/Commandes.h"
#include "data/base/ConfigurationUtilisateur.h"
#include "data/base/Emplacements.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/ToutesTables.h"
#include "foundation/Xi.h"
#include "platform/core/Flux.h"

namespace {

using velcor::test::InsererStocke;
using velcor::test::Octets;

// Builds a 228-byte subject record. Both texts are stored as a length byte followed by the
// characters, the code at 0 and the label at 98, with the sequence byte at 224. "MA" gives 2 at
// offset 0, then 'M' and 'A' at 1 and 2. Each replace swaps equal lengths, so the record stays 228
// bytes as long as the texts fit their fields.
std::string Matiere(const std::string& code, const std::string& libelle, uint8_t sequence) {
  std::string s(228, '\0');
  s[0] = static_cast<char>(code.size());
  s.replace(1, code.size(), code);
  s[98] = static_cast<char>(libelle.size());
  s.replace(99, libelle.size(), libelle);
  s[224] = static_cast<char>(sequence);
  return s;
}

// Turns a length-prefixed field of a course into a string: byte 0 is the length and the text
// starts at byte 1, so 03 41 42 43 gives "ABC". The course itself takes no part in the result.
std::string Champ(const TypeCours& c, const uint8_t* champ) {
  (void)c;
  return std::string(reinterpret_cast<const char*>(champ + 1), champ[0]);
}

// The reference tables a course names, with known ids and record numbers: weightings 36000 (id 4,
// record 1) and 18000 (id 8, record 2); typologies "Aucun" (id 28, record 1) and "TD" (id 56,
// record 2); grouping "G1" (id 9); site (id 40); subjects "MA" Maths (id 228) and "FR" Francais
// (id 456, record 2); the memo of key 7 "Salle" (id 264).
class CoursBase : public velcor::test::AvecBaseCours {
 protected:
  // The base fixture's setup must run before the inserts below. The user, clock and week size are
  // fixed here so that stamps and defaults can be compared exactly.
  void SetUp() override {
    AvecBaseCours::SetUp();
    EnvironnementCours.CodeUtilisateur = [] { return std::string("USR"); };
    EnvironnementCours.Maintenant = [] { return 46000.25; };
    EnvironnementCours.NombrePlacesSemaine = [] { return 40u; };
    // Values are little-endian: A0 8C is 0x8CA0, which is 36000, and 50 46 is 18000. The order of
    // the inserts matters, since the first one becomes record 1, and record 1 is what a course
    // falls back to.
    ASSERT_TRUE(InsererStocke(kEmplacementPonderations, Octets("A0 8C 00 00"), 4));
    ASSERT_TRUE(InsererStocke(kEmplacementPonderations, Octets("50 46 00 00"), 8));
    ASSERT_TRUE(InsererStocke(kEmplacementTypologies, Octets("05 41 75 63 75 6E"), 28));
    ASSERT_TRUE(InsererStocke(kEmplacementTypologies, Octets("02 54 44"), 56));
    ASSERT_TRUE(InsererStocke(kEmplacementRegroupements, Octets("02 47 31"), 9));
    ASSERT_TRUE(InsererStocke(kEmplacementSites, Octets("01 53"), 40));
    ASSERT_TRUE(InsererStocke(kEmplacementMatieres, Matiere("MA", "Maths", 1), 228));
    ASSERT_TRUE(InsererStocke(kEmplacementMatieres, Matiere("FR", "Francais", 2), 456));
    // The key 7 sits at offset 4, after four zero bytes, and the text follows as a length of 5 and
    // "Salle". Recent course layouts refer to the memo by this key, not by its id 264.
    ASSERT_TRUE(InsererStocke(kEmplacementMemos, Octets("00 00 00 00 07 00 00 00 05 53 61 6C 6C 65"), 264));
  }
};

TEST_F(CoursBase, DefaultsOfANewCourse) {
  TypeCours c;
  ValeursParDefautCours(c);
  EXPECT_EQ(c.Genre, kGenreCoursSimple);
  EXPECT_EQ(c.Etat, kEtatAPlacer);
  EXPECT_EQ(c.Place, 40u) << "no place: the number of places of the week";
  EXPECT_EQ(c.DansExtraction, 1);
  EXPECT_EQ(c.Visible, 1);
  EXPECT_EQ(c.Matiere, 1u);
  EXPECT_EQ(c.Ponderation, 1u) << "the weighting of 36000";
  EXPECT_EQ(c.PonderationT2, 0u);
  EXPECT_EQ(c.Typologie, 1u) << "the typology named Aucun";
  EXPECT_EQ(c.Site, 0u);
}

// Every stored layout a base may hold, from bytes placed by hand at the layout's offsets.
TEST_F(CoursBase, OlderLayoutsReadByVersion) {
  // Named byte strings, so that one value can be placed at a different offset in each layout. In
  // the week sets bit n stands for week n and bit 0 is not a week: 06 is bits 1 and 2, 1E is bits
  // 1 to 4. Numbers are little-endian, so C8 01 00 00 is subject id 456 and the eight bytes of
  // DATE are the double 45000.5.
  const std::map<std::string, std::string> v = {
      {"W", "06 00 00 00 00 00 00"},  // weeks 1 and 2
      {"D", "1E 00 00 00 00 00 00"},  // weeks 1 to 4
      {"ETAT", "02"},          {"PLACE", "0C 00"},       {"DUREE", "02 00"},       {"NB", "03 00"},
      {"MAT", "C8 01 00 00"},  {"POND", "08 00 00 00"},  {"T2", "04 00 00 00"},    {"TYP", "38 00 00 00"},
      {"REGR", "09 00 00 00"}, {"SCORE", "4D 00 00 00"}, {"RES", "04 03 02 01"},   {"PROT", "01"},
      {"OWNER", "03 41 42 43"}, {"MEMOT", "05 53 61 6C 6C 65"}, {"MEMOK", "07 00 00 00"},
      {"EFF", "19 00 00 00"},  {"USER", "03 58 59 5A"},  {"DATE", "00 00 00 00 10 F9 E5 40"},
      {"CMD", "00 02 19 80"},  {"SITE", "28 00 00 00"},  {"GENRE", "01"},          {"MOB", "01"},
      {"STATUT", "02"},        {"FD", "01"},             {"DIFF", "05"},
  };
  // What a converted course should hold where the answer depends on the version. Values that are
  // the same for every layout, such as the state or the place, are checked directly in the loop.
  struct Attendu {
    uint8_t genre, mobile, differences, statut;
    uint32_t semaines, ponderation, t2, regroupement;
    int32_t reserve;
    uint8_t protection;
    const char* proprietaire;
    int32_t effectif;
    const char* utilisateur;
    double date;
    uint32_t commande;
    const char* memo;
    uint32_t site;
  };
  // One stored layout: its version, its record size, the named values with their offsets, and the
  // expected course. semainesUniques marks a layout with a single week set, which then serves as
  // both the placed weeks and the allowed weeks.
  struct Cas {
    int32_t version[3];
    int32_t taille;
    std::vector<std::pair<int, const char*>> champs;
    bool semainesUniques;
    Attendu a;
  };
  const char* kUsr = "USR";
  const double kLu = 46000.25, kDate = 45000.5;
  // kConv is the command expected when the layout stores none. Likewise kUsr and kLu, the
  // fixture's user and clock, are expected when the layout has no user or date, so such a course
  // is stamped at the moment it is read.
  const uint32_t kConv = 0x800100FF, kCmd = 0x80190200;
  // Below 3.0.20 there is one weighting, and it lands in PonderationT2 while Ponderation takes
  // record 1: id 8 gives 1 and 2. From 3.0.20 both are stored, and ids 8 and 4 give 2 and 1. The
  // byte FD of 1 becomes 2 in DifferencesFractions, whereas DIFF, from 3.1.0, is kept as it is.
  // The first layout has no week count, so the 2 comes from its two weeks. Memos are stored as
  // text in the 3.x rows and as a key in the 4.x rows.
  const std::vector<Cas> cas = {
      {{2, 0, 10}, 64,
       {{0, "W"}, {7, "ETAT"}, {8, "PLACE"}, {10, "DUREE"}, {16, "MAT"}, {20, "POND"}, {24, "TYP"}, {36, "SCORE"},
        {56, "RES"}},
       true, {2, 0, 0, 0, 2, 1, 2, 0, 0x01020304, 0, "", 0, kUsr, kLu, kConv, "", 0}},
      {{2, 0, 100}, 76,
       {{0, "W"}, {7, "D"}, {15, "ETAT"}, {16, "PLACE"}, {18, "DUREE"}, {20, "NB"}, {24, "MAT"}, {28, "POND"},
        {32, "TYP"}, {44, "SCORE"}, {64, "RES"}, {69, "PROT"}, {70, "OWNER"}},
       false, {2, 1, 0, 0, 3, 1, 2, 0, 0x01020304, 1, "ABC", 0, kUsr, kLu, kConv, "", 0}},
      {{2, 0, 200}, 88,
       {{0, "W"}, {7, "D"}, {15, "ETAT"}, {16, "PLACE"}, {18, "DUREE"}, {20, "NB"}, {24, "MAT"}, {28, "POND"},
        {32, "TYP"}, {44, "SCORE"}, {64, "RES"}, {69, "PROT"}, {70, "OWNER"}, {74, "USER"}, {80, "DATE"}},
       false, {2, 1, 0, 0, 3, 1, 2, 0, 0x01020304, 1, "ABC", 0, "XYZ", kDate, kConv, "", 0}},
      {{3, 0, 0}, 108,
       {{0, "GENRE"}, {1, "ETAT"}, {2, "W"}, {9, "D"}, {17, "MOB"}, {18, "STATUT"}, {20, "PLACE"}, {22, "DUREE"},
        {24, "NB"}, {28, "MAT"}, {32, "POND"}, {36, "TYP"}, {44, "SCORE"}, {64, "RES"}, {69, "PROT"}, {70, "OWNER"},
        {74, "MEMOT"}},
       false, {1, 1, 0, 2, 3, 1, 2, 0, 0x01020304, 1, "ABC", 0, kUsr, kLu, kConv, "Salle", 0}},
      {{3, 0, 1}, 108,
       {{0, "GENRE"}, {1, "ETAT"}, {2, "W"}, {9, "D"}, {17, "MOB"}, {18, "FD"}, {19, "STATUT"}, {20, "PLACE"},
        {22, "DUREE"}, {24, "NB"}, {28, "MAT"}, {32, "POND"}, {36, "TYP"}, {44, "SCORE"}, {64, "RES"}, {69, "PROT"},
        {70, "OWNER"}, {74, "MEMOT"}},
       false, {1, 1, 2, 2, 3, 1, 2, 0, 0x01020304, 1, "ABC", 0, kUsr, kLu, kConv, "Salle", 0}},
      {{3, 0, 4}, 112,
       {{0, "GENRE"}, {1, "ETAT"}, {2, "W"}, {9, "D"}, {17, "MOB"}, {18, "FD"}, {19, "STATUT"}, {20, "PLACE"},
        {22, "DUREE"}, {24, "NB"}, {28, "MAT"}, {32, "POND"}, {36, "TYP"}, {44, "SCORE"}, {64, "RES"}, {69, "PROT"},
        {70, "OWNER"}, {74, "MEMOT"}, {108, "EFF"}},
       false, {1, 1, 2, 2, 3, 1, 2, 0, 0x01020304, 1, "ABC", 25, kUsr, kLu, kConv, "Salle", 0}},
      {{3, 0, 5}, 192,
       {{0, "GENRE"}, {1, "ETAT"}, {2, "W"}, {9, "D"}, {17, "MOB"}, {18, "FD"}, {19, "STATUT"}, {20, "PLACE"},
        {22, "DUREE"}, {24, "NB"}, {28, "MAT"}, {32, "POND"}, {36, "TYP"}, {44, "SCORE"}, {64, "RES"}, {69, "PROT"},
        {70, "OWNER"}, {74, "MEMOT"}, {108, "EFF"}, {112, "USER"}, {120, "DATE"}},
       false, {1, 1, 2, 2, 3, 1, 2, 0, 0x01020304, 1, "ABC", 25, "XYZ", kDate, kConv, "Salle", 0}},
      {{3, 0, 11}, 192,
       {{0, "GENRE"}, {1, "ETAT"}, {2, "W"}, {9, "D"}, {17, "MOB"}, {18, "FD"}, {19, "STATUT"}, {20, "PLACE"},
        {22, "DUREE"}, {24, "NB"}, {28, "MAT"}, {32, "POND"}, {36, "TYP"}, {44, "REGR"}, {48, "SCORE"}, {68, "RES"},
        {73, "PROT"}, {74, "OWNER"}, {78, "MEMOT"}, {112, "EFF"}, {116, "USER"}, {120, "DATE"}},
       false, {1, 1, 2, 2, 3, 1, 2, 1, 0x01020304, 1, "ABC", 25, "XYZ", kDate, kConv, "Salle", 0}},
      {{3, 0, 20}, 200,
       {{0, "GENRE"}, {1, "ETAT"}, {2, "W"}, {9, "D"}, {17, "MOB"}, {18, "FD"}, {19, "STATUT"}, {20, "PLACE"},
        {22, "DUREE"}, {24, "NB"}, {28, "MAT"}, {32, "POND"}, {36, "T2"}, {40, "TYP"}, {48, "REGR"}, {52, "SCORE"},
        {72, "RES"}, {77, "PROT"}, {78, "OWNER"}, {82, "MEMOT"}, {116, "EFF"}, {120, "USER"}, {128, "DATE"}},
       false, {1, 1, 2, 2, 3, 2, 1, 1, 0x01020304, 1, "ABC", 25, "XYZ", kDate, kConv, "Salle", 0}},
      {{3, 1, 0}, 200,
       {{0, "GENRE"}, {1, "ETAT"}, {2, "W"}, {9, "D"}, {17, "MOB"}, {18, "DIFF"}, {19, "STATUT"}, {20, "PLACE"},
        {22, "DUREE"}, {24, "NB"}, {28, "MAT"}, {32, "POND"}, {36, "T2"}, {40, "TYP"}, {48, "REGR"}, {52, "SCORE"},
        {72, "RES"}, {77, "PROT"}, {78, "OWNER"}, {82, "MEMOT"}, {116, "EFF"}, {120, "USER"}, {128, "DATE"}},
       false, {1, 1, 5, 2, 3, 2, 1, 1, 0x01020304, 1, "ABC", 25, "XYZ", kDate, kConv, "Salle", 0}},
      {{4, 0, 50}, 103,
       {{0, "GENRE"}, {1, "ETAT"}, {2, "W"}, {9, "D"}, {17, "MOB"}, {18, "DIFF"}, {19, "STATUT"}, {20, "PLACE"},
        {22, "DUREE"}, {24, "NB"}, {28, "MAT"}, {32, "POND"}, {36, "T2"}, {40, "TYP"}, {48, "REGR"}, {52, "SCORE"},
        {69, "RES"}, {74, "PROT"}, {75, "OWNER"}, {79, "MEMOK"}, {83, "EFF"}, {87, "USER"}, {91, "DATE"},
        {99, "CMD"}},
       false, {1, 1, 5, 2, 3, 2, 1, 1, 0x01020304, 1, "ABC", 25, "XYZ", kDate, kCmd, "Salle", 0}},
      {{4, 0, 99}, 102,
       {{0, "GENRE"}, {1, "ETAT"}, {2, "W"}, {9, "D"}, {16, "MOB"}, {17, "DIFF"}, {18, "STATUT"}, {19, "PLACE"},
        {21, "DUREE"}, {23, "NB"}, {27, "MAT"}, {31, "POND"}, {35, "T2"}, {39, "TYP"}, {47, "REGR"}, {51, "SCORE"},
        {64, "RES"}, {69, "PROT"}, {70, "OWNER"}, {74, "MEMOK"}, {78, "EFF"}, {82, "USER"}, {86, "DATE"},
        {94, "CMD"}, {98, "SITE"}},
       false, {1, 1, 5, 2, 3, 2, 1, 1, 0x01020304, 1, "ABC", 25, "XYZ", kDate, kCmd, "Salle", 1}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(std::to_string(k.version[0]) + "." + std::to_string(k.version[1]) + "." +
                 std::to_string(k.version[2]));
    // The version has to be set before the table is registered, because registration gives the
    // descriptor the record size and the conversion that match it.
    VersionBase.Majeure = k.version[0];
    VersionBase.Mineure = k.version[1];
    VersionBase.Release = k.version[2];
    EnregistrerTableCours();
    DescripteurTablePersistante* d = DescripteurTable(NumeroTableCours());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->TailleStockee, k.taille);
    std::string stocke(static_cast<size_t>(k.taille), '\0');
    for (const auto& [decalage, nom] : k.champs) {
      const std::string o = Octets(v.at(nom));
      // Without this bound a value placed too near the end would lengthen the string, and the copy
      // into the descriptor's buffer would then exceed the record size.
      ASSERT_LE(decalage + o.size(), stocke.size()) << nom;
      stocke.replace(static_cast<size_t>(decalage), o.size(), o);
    }
    std::memcpy(d->TamponStocke, stocke.data(), stocke.size());
    // A buffer full of another course: the layouts below 3.0.6 start from the defaults.
    std::memset(static_cast<void*>(TableCours), 0x11, sizeof(TypeCours));
    // The id comes from the argument and not from the bytes, which is why 510 is expected for
    // every layout.
    ASSERT_TRUE(d->StockeVersMemoire(d->TamponStocke, TableCours, 510, kOperationInsertion));
    const TypeCours& c = *TableCours;
    const Attendu& a = k.a;
    EXPECT_EQ(c.Identifiant, 510);
    // The condition groups before the question mark: every 2.x layout expects a simple course, and
    // the genre column counts just for the later versions, which store that byte.
    EXPECT_EQ(c.Genre, k.semainesUniques || k.version[0] == 2 ? kGenreCoursSimple : a.genre);
    EXPECT_EQ(c.Etat, 2);
    EXPECT_EQ(c.Place, 12u);
    EXPECT_EQ(c.Duree, 2u);
    EXPECT_EQ(c.NombreSemaines, a.semaines);
    // Comparing with a parsed text checks the bit numbering too: byte 06 must read as weeks 1 to
    // 2, not 0 to 1 or 2 to 3.
    EXPECT_EQ(c.SemainesPlacees, TMethodesDomaine::DepuisTexte("[1..2]"));
    EXPECT_EQ(c.DomaineSemaines, TMethodesDomaine::DepuisTexte(k.semainesUniques ? "[1..2]" : "[1..4]"));
    EXPECT_EQ(c.Mobile, a.mobile);
    EXPECT_EQ(c.DifferencesFractions, a.differences);
    EXPECT_EQ(c.StatutPlace, a.statut);
    EXPECT_EQ(c.Matiere, 2u);
    EXPECT_EQ(c.Ponderation, a.ponderation);
    EXPECT_EQ(c.PonderationT2, a.t2);
    EXPECT_EQ(c.Typologie, 2u);
    EXPECT_EQ(c.Regroupement, a.regroupement);
    EXPECT_EQ(c.ScoreOrdre, 77);
    EXPECT_EQ(c.Reserve, a.reserve);
    EXPECT_EQ(c.NiveauProtection, a.protection);
    EXPECT_EQ(Champ(c, c.Proprietaire), a.proprietaire);
    EXPECT_EQ(c.Effectif, a.effectif);
    EXPECT_EQ(Champ(c, c.UtilisateurModification), a.utilisateur);
    EXPECT_EQ(c.DateModification, a.date);
    EXPECT_EQ(c.CommandeModification, a.commande);
    EXPECT_EQ(c.Site, a.site);
    // The buffer was filled with 0x11, so a 0 here and a 1 on the next line show that the reader
    // sets both flags itself.
    EXPECT_EQ(c.DansExtraction, 0) << "a course read is outside the extraction";
    EXPECT_EQ(c.DansPeriode, 1);
    // Looking up the memo moves the memo table's current record, so the position is saved before
    // and restored after. A course without a memo holds 0, which skips the lookup and compares as
    // an empty text.
    SauverPositionMemos();
    const bool memo = c.Memo != 0 && XiAllerA(TableMemos, c.Memo);
    EXPECT_EQ(memo ? TexteMemoCourant() : std::string(), a.memo);
    RestaurerPositionMemos();
  }
}

TEST_F(CoursBase, ConvertedMemosAreLocalAndEachCourseHasItsOwn) {
  int envois = 0;
  Liaison.EstHorsModeExclusif = [] { return 1; };
  // Counts the commands and reports success, so any attempt to send during the load shows up in
  // envois.
  Liaison.EnvoyerCommandeServeur = [&](uint32_t, int32_t, int32_t, const void*, bool, void*, int32_t) {
    ++envois;
    return uint8_t{1};
  };
  // Matches the key of the memo inserted by the fixture, so the two memos created by the
  // conversion must take keys 8 and 9.
  DerniereCleMemo = 7;
  VersionBase.Majeure = 3;
  VersionBase.Mineure = 0;
  VersionBase.Release = 20;
  InscrireToutesLesTables();
  // Two courses of 200 bytes carrying the same memo text at 82, behind the all-0xFF record 0.
  std::string bloc(200, '\xFF');
  for (int i = 0; i < 2; ++i) {
    std::string r(200, '\0');
    // Offset 1 is the state, and 82 is where this version stores the memo text with its length
    // byte.
    r[1] = 3;
    r.replace(82, 6, Octets("05 53 61 6C 6C 65"));
    bloc += r;
  }
  // The block is 600 bytes, or three records of 200. Record 0 is a filler and gives no course,
  // hence the count of 2 below.
  LireEnregistrementsTable(NumeroTableCours(), reinterpret_cast<const uint8_t*>(bloc.data()), bloc.size());
  ASSERT_EQ(XiNombre(TableCours), 2);
  EXPECT_EQ(envois, 0) << "nothing goes to the server while a base loads";
  // One memo from the fixture plus one for each converted course. Equal texts are not merged;
  // otherwise changing the memo of one course would change the other's.
  EXPECT_EQ(XiNombre(TableMemos), 3);
  std::vector<uint32_t> memos;
  for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0)) {
    memos.push_back(TableCours->Memo);
    EXPECT_EQ(TexteMemoCours(), "Salle");
  }
  ASSERT_EQ(memos.size(), 2u);
  EXPECT_NE(memos[0], memos[1]);
  EXPECT_EQ(CleMemoNumero(memos[0]), 8u);
  EXPECT_EQ(CleMemoNumero(memos[1]), 9u);
  EXPECT_EQ(DerniereCleMemo, 9u);
  // Both memos are new and have no stored position yet, so their ids must differ for a reference
  // to find the right one.
  EXPECT_NE(IdentReference(kEmplacementMemos, memos[0]), IdentReference(kEmplacementMemos, memos[1]));
}

// The user's flags of subjects and courses travel in his configuration: what it does not list gets
// 1, and a fraction of a split course is never written in the extraction.
TEST_F(CoursBase, UserFlagsOfSubjectsAndCoursesTravelInTheConfiguration) {
  // A full course in the 102-byte layout: genre 2 at 0, state 3 at 1, place 12 at 19, duration 2
  // at 21, subject 456 at 27, weightings 4 and 8 at 31 and 35, memo key 7 at 74 and site 40 at 98.
  const std::string stocke = Octets(
      "02 03 06 00 00 00 00 00 00 1E 00 00 00 00 00 00 01 04 02 0C 00 02 00 03 00 00 00 C8 01 00 00 "
      "04 00 00 00 08 00 00 00 38 00 00 00 00 00 00 00 09 00 00 00 4D 00 00 00 00 00 00 00 00 00 00 00 "
      "00 04 03 02 01 00 01 03 41 42 43 07 00 00 00 19 00 00 00 03 58 59 5A 00 00 00 00 10 F9 E5 40 00 02 "
      "19 80 28 00 00 00");
  ASSERT_TRUE(InsererStocke(kEmplacementCours, stocke, 102));
  // The record number is taken at once, while the inserted course is still current; the next
  // insert moves the table.
  const uint32_t entier = XiNumeroCourant(TableCours);
  ASSERT_TRUE(InsererStocke(kEmplacementCours, stocke, 204));
  const uint32_t fraction = XiNumeroCourant(TableCours);
  // Declares course 204 a fraction of the first one. A result of 0 means the course is not a
  // fraction.
  FractionsCours.CoursEntier = [entier](int32_t ident) { return ident == 204 ? entier : 0u; };
  // Makes the course current, changes the buffer, then stores it. Without the last call the flags
  // would be lost at the next move.
  auto fixer = [](uint32_t cours, uint8_t extraction, uint8_t visible) {
    XiAllerA(TableCours, cours);
    TableCours->DansExtraction = extraction;
    TableCours->Visible = visible;
    XiModifier(TableCours);
  };
  // The whole course gets values that differ from the default of 1, so they must travel in the
  // stream. The fraction gets 1 and 1, to show that its extraction flag comes back as 0 all the
  // same.
  fixer(entier, 0, 0);
  fixer(fraction, 1, 1);
  for (uint32_t m : {1u, 2u}) {
    ASSERT_TRUE(XiAllerA(TableMatieres, m));
    TableMatieres->DansExtraction = m == 1 ? 1 : 0;
    XiModifier(TableMatieres);
  }
  velcor::platform::TMemoryStream flux;
  EcrireConfigurationUtilisateur(flux);

  // Resetting between writing and reading proves that the values checked afterwards come from the
  // stream and not from what was left in the tables.
  InitialiserParametresUtilisateur();
  XiAllerA(TableCours, entier);
  EXPECT_EQ(TableCours->DansExtraction + TableCours->Visible, 2) << "back to their defaults";
  // Writing leaves the position at the end of the stream, so it is rewound before reading.
  flux.SetPosition(0);
  LireConfigurationUtilisateur(flux);
  XiAllerA(TableCours, entier);
  EXPECT_EQ(TableCours->DansExtraction, 0);
  EXPECT_EQ(TableCours->Visible, 0);
  XiAllerA(TableCours, fraction);
  EXPECT_EQ(TableCours->DansExtraction, 0) << "a fraction is written outside the extraction";
  EXPECT_EQ(TableCours->Visible, 1);
  XiAllerA(TableMatieres, 2);
  EXPECT_EQ(TableMatieres->DansExtraction, 0);
  XiAllerA(TableMatieres, 1);
  EXPECT_EQ(TableMatieres->DansExtraction, 1);
  // The hooks are global, and this one would otherwise still treat course 204 as a fraction in the
  // tests that follow.
  FractionsCours = FractionsCoursHooks{};
}

// The current layout, written and read back: ids from positions, stored fields kept.
TEST_F(CoursBase, WrittenRecordsByHandAndIdsFromPositions) {
  const std::string stocke = Octets(
      "02 03 06 00 00 00 00 00 00 1E 00 00 00 00 00 00 01 04 02 0C 00 02 00 03 00 00 00 C8 01 00 00 "
      "04 00 00 00 08 00 00 00 38 00 00 00 00 00 00 00 09 00 00 00 4D 00 00 00 00 00 00 00 00 00 00 00 "
      "00 04 03 02 01 00 01 03 41 42 43 07 00 00 00 19 00 00 00 03 58 59 5A 00 00 00 00 10 F9 E5 40 00 02 "
      "19 80 28 00 00 00");
  ASSERT_EQ(stocke.size(), 102u);
  ASSERT_TRUE(InsererStocke(kEmplacementCours, stocke, 102));
  // Sets a field that has no place in the stored record, so that its return to 0 after the reload
  // can be seen.
  TableCours->MeilleureValeur = 99;
  XiModifier(TableCours);
  ASSERT_TRUE(InsererStocke(kEmplacementCours, stocke, 204));
  // The second course was read at id 204; the table written again numbers them from the start.
  ASSERT_TRUE(InsererStocke(kEmplacementCours, stocke, 918));
  // Removes the course of id 204 and leaves a gap between record 1 (id 102) and record 3 (id 918).
  ASSERT_TRUE(XiAllerA(TableCours, 2));
  XiSupprimer(TableCours);
  std::vector<uint8_t> octets;
  EcrireEnregistrementsTable(NumeroTableCours(), octets);
  // One filler record of 0xFF bytes and the two remaining courses; the deleted one leaves no hole
  // in the output.
  ASSERT_EQ(octets.size(), 3u * 102);
  EXPECT_EQ(std::string(octets.begin(), octets.begin() + 102), std::string(102, '\xFF'));
  EXPECT_EQ(std::string(octets.begin() + 102, octets.begin() + 204), stocke);
  EXPECT_EQ(std::string(octets.begin() + 204, octets.end()), stocke);
  std::vector<int32_t> ids;
  for (bool b = XiPremier(TableCours, 0); b; b = XiSuivant(TableCours, 0)) ids.push_back(TableCours->Identifiant);
  // Writing also renumbers the courses in memory. An id is the record's offset in the written
  // table, so the course read at 918 is now second, at 2 x 102 = 204.
  EXPECT_EQ(ids, (std::vector<int32_t>{102, 204}));

  // The table is created anew so that the courses found next can only come from the written bytes.
  CreerTableCours();
  LireEnregistrementsTable(NumeroTableCours(), octets.data(), octets.size());
  ASSERT_TRUE(PositionnerCours(204));
  EXPECT_EQ(TableCours->ScoreOrdre, 77);
  EXPECT_EQ(TableCours->MeilleureValeur, 0) << "not stored";
  EXPECT_FALSE(PositionnerCours(306));
  EXPECT_EQ(TableCours->Identifiant, 204) << "an unknown id keeps the current course";
}

TEST_F(CoursBase, ReferencesThatCannotBeResolvedFallBack) {
  // Weighting id 12 unknown; typology id 0; grouping, memo and site unknown; subject unknown.
  std::string stocke(102, '\0');
  // Offsets are those of the 102-byte layout: subject at 27, weightings at 31 and 35, typology at
  // 39 (left at 0), grouping at 47, memo key at 74 and site at 98.
  stocke.replace(27, 4, Octets("63 00 00 00"));
  stocke.replace(31, 4, Octets("0C 00 00 00"));
  stocke.replace(35, 4, Octets("08 00 00 00"));
  stocke.replace(47, 4, Octets("12 00 00 00"));
  stocke.replace(74, 4, Octets("63 00 00 00"));
  stocke.replace(98, 4, Octets("63 00 00 00"));
  ASSERT_TRUE(InsererStocke(kEmplacementCours, stocke, 102));
  // Two kinds of fallback: subject, first weighting and typology go to record 1, while grouping,
  // memo and site become 0, meaning none. The second weighting has the known id 8 and so resolves
  // to record 2.
  EXPECT_EQ(TableCours->Matiere, 1u);
  EXPECT_EQ(TableCours->Ponderation, 1u);
  EXPECT_EQ(TableCours->PonderationT2, 2u);
  EXPECT_EQ(TableCours->Typologie, 1u) << "typology id 0: the default typology";
  EXPECT_EQ(TableCours->Regroupement, 0u);
  EXPECT_EQ(TableCours->Memo, 0u);
  EXPECT_EQ(TableCours->Site, 0u);

  // A weighting whose record number is above the number of weightings also gives 1.
  ASSERT_TRUE(InsererStocke(kEmplacementPonderations, Octets("10 0E 00 00"), 12));
  void* ponderations = *DescripteurTable(NumerosTables[kEmplacementPonderations])->VariableTable;
  ASSERT_TRUE(XiAllerA(ponderations, 1));
  XiSupprimer(ponderations);
  ASSERT_TRUE(InsererStocke(kEmplacementCours, stocke, 204));
  EXPECT_EQ(TableCours->Ponderation, 1u) << "record 3 of 2 weightings";

  // Writing: typology 0 writes 0, a typology that is not a record writes the id of record 1; a
  // second weighting that is not a record writes the first's id.
  uint8_t sortie[102];
  TableCours->Ponderation = 2;
  TableCours->PonderationT2 = 0;
  TableCours->Typologie = 0;
  EcrireCoursStocke(TableCours, sortie, 204, 0);
  // Bytes 31 to 42 hold the two weightings and the typology. Record 2 writes id 8, the second
  // weighting of 0 repeats that 8, and typology 0 stays 0.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(sortie) + 31, 12), Octets("08 00 00 00 08 00 00 00 00 00 00 00"));
  TableCours->Typologie = 7;
  EcrireCoursStocke(TableCours, sortie, 204, 0);
  // Record 7 does not exist, so the id of record 1 is written: 28, or 0x1C.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(sortie) + 39, 4), Octets("1C 00 00 00"));
}

TEST_F(CoursBase, StampAndItsSuspensionCounter) {
  ASSERT_TRUE(InsererStocke(kEmplacementCours, std::string(102, '\0'), 102));
  // Four letters on purpose: the stored code keeps the first three, as the check for "ABC" shows.
  EnvironnementCours.CodeUtilisateur = [] { return std::string("ABCD"); };
  {
    // Commands nest, and the stamp takes the outer one. The block ends both before the later
    // notifications, which is why the last check of this test finds command 0.
    CommandeEnCours dehors(0x80190211);
    CommandeEnCours dedans(0x80190213);
    NotifierModificationTable(kOperationModification, NumeroTableCours(), 102);
  }
  EXPECT_EQ(Champ(*TableCours, TableCours->UtilisateurModification), "ABC");
  EXPECT_EQ(TableCours->DateModification, 46000.25);
  EXPECT_EQ(TableCours->CommandeModification, 0x80190211u) << "the outermost command";

  // Here false suspends the stamp and true lifts one suspension. These three calls take the
  // counter to 1, 2 and back to 1, so the next notification must leave the old stamp in place.
  SuspendreEstampilleCours(false);
  SuspendreEstampilleCours(false);
  SuspendreEstampilleCours(true);
  EnvironnementCours.CodeUtilisateur = [] { return std::string("NEW"); };
  NotifierModificationTable(kOperationModification, NumeroTableCours(), 102);
  EXPECT_EQ(Champ(*TableCours, TableCours->UtilisateurModification), "ABC") << "still suspended once";
  // The first call brings the counter to 0 and the second must leave it there. A negative count
  // would put later suspensions out of step.
  SuspendreEstampilleCours(true);
  SuspendreEstampilleCours(true);
  EXPECT_EQ(SuspensionEstampilleCours(), 0) << "never below 0";
  NotifierModificationTable(kOperationModification, NumeroTableCours(), 102);
  EXPECT_EQ(Champ(*TableCours, TableCours->UtilisateurModification), "NEW");
  EXPECT_EQ(TableCours->CommandeModification, 0u) << "no command under way";
}

TEST_F(CoursBase, OrdersAndNotificationsFeedTheRedrawSets) {
  std::vector<uint32_t> redessines;
  SuiviCours.RedessinerCours = [&](uint32_t c) { redessines.push_back(c); };
  // Derives the resource number from the duration of the current course, so the number collected
  // tells which state of the course was current at that moment: 105 for a duration of 5, 106 for
  // 6.
  SuiviCours.ParcourirRessources = [](const std::function<void(uint32_t)>& f) { f(TableCours->Duree + 100); };
  int visibilites = 0;
  SuiviCours.CalculerVisibilite = [&] { ++visibilites; };
  MarquerBaseRecue();
  // An order is one byte for the operation (0 creates, 1 modifies), four for the table number,
  // four for the id (0x66 is 102), then the 102-byte record. The table number is filled in below,
  // as it is known only at run time.
  std::string ordre = Octets("00") + Octets("00 00 00 00") + Octets("66 00 00 00") + std::string(102, '\0');
  const int32_t table = NumeroTableCours();
  std::memcpy(&ordre[1], &table, 4);
  // 9 bytes of header, then offset 21 of the record, where the duration is stored.
  ordre[9 + 21] = 5;  // duration 5
  ASSERT_TRUE(RecevoirOrdreModification(ordre.data(), static_cast<int32_t>(ordre.size())));
  ASSERT_EQ(XiNombre(TableCours), 1);
  EXPECT_EQ(RessourcesARafraichir.Nombre, 1);
  EXPECT_EQ(CoursARedessiner.Nombre, 1);
  EXPECT_TRUE(redessines.empty()) << "a creation has no old position to erase";
  EXPECT_EQ(visibilites, 1);
  // Both sets are emptied so that the counts after the second order owe nothing to the first.
  EnsembleVider(CoursARedessiner);
  EnsembleVider(RessourcesARafraichir);
  ordre[0] = 1;
  ordre[9 + 21] = 6;
  ASSERT_TRUE(RecevoirOrdreModification(ordre.data(), static_cast<int32_t>(ordre.size())));
  EXPECT_EQ(redessines, (std::vector<uint32_t>{1})) << "erased once at its old place";
  // A single entry shows that the state after the change, which would give 106, adds nothing at
  // this point.
  ASSERT_EQ(RessourcesARafraichir.Nombre, 1);
  EXPECT_EQ(RessourcesARafraichir.Valeurs[0], 105u) << "the resources of the course before the change";
  EXPECT_EQ(visibilites, 2);
  // The sets are global and are left empty for the next test.
  EnsembleVider(CoursARedessiner);
  EnsembleVider(RessourcesARafraichir);
}

TEST_F(CoursBase, VerifierNamesCoursesWithoutATypology) {
  ASSERT_TRUE(InsererStocke(kEmplacementCours, std::string(102, '\0'), 102));
  TVerificateurCours verificateur(NumeroTableCours());
  TErreur* erreur = nullptr;
  ASSERT_TRUE(XiAllerA(TableCours, 1));
  // A course in order leaves the pointer as it was, here null. An error found is allocated for the
  // caller, who has to delete it.
  verificateur.VerifierEnregistrement(erreur);
  EXPECT_EQ(erreur, nullptr);
  // Changing the buffer is enough, because the verifier looks at the current course; nothing is
  // stored in the table.
  TableCours->Typologie = 0;
  verificateur.VerifierEnregistrement(erreur);
  ASSERT_NE(erreur, nullptr);
  // The message gives the record number, 1, and not the id 102.
  EXPECT_EQ(erreur->Message(), "Erreur sur le cours numero = 1");
  delete erreur;
  TableCours->Typologie = 9;
  verificateur.VerifierEnregistrement(erreur);
  ASSERT_NE(erreur, nullptr);
  delete erreur;
}

TEST_F(CoursBase, ProvisionalIdsAreUniqueAcrossInserts) {
  std::vector<int32_t> ids;
  // Taking an id is enough to use it up: these calls insert no course and must still give
  // different values.
  for (int i = 0; i < 3; ++i) ids.push_back(IdentProvisoireCours());
  ASSERT_TRUE(CreerMemo("a"));
  ids.push_back(TableMemos->Identifiant);
  ASSERT_TRUE(CreerMemo("b"));
  ids.push_back(TableMemos->Identifiant);
  // Stored ids are positive offsets, so a negative id cannot be mistaken for one.
  for (int32_t id : ids) EXPECT_LT(id, 0);
  EXPECT_NE(ids[0], ids[1]);
  EXPECT_NE(ids[1], ids[2]);
  EXPECT_NE(ids[3], ids[4]);
  // The memos are found by their ids until the next write gives them their positions.
  ASSERT_TRUE(PositionnerMemo(ids[3]));
  EXPECT_EQ(TexteMemoCourant(), "a");
  std::vector<uint8_t> octets;
  EcrireEnregistrementsTable(NumeroTableMemos(), octets);
  // Memos take 264 bytes each. The fixture's memo is record 1, "a" is 2 and "b" is 3, so after the
  // write "b" is found at 3 x 264 = 792.
  ASSERT_TRUE(PositionnerMemo(3 * 264));
  EXPECT_EQ(TexteMemoCourant(), "b");
}

}  // namespace
