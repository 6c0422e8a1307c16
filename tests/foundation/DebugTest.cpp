/*
 * Turns call frames into text (address, unit, line, routine, variables) and checks how exceptions
 * are routed between two handlers. Names come from the running program's own tables, or from small
 * ones a test sets with DefinirInfosDebug. Those tables are shared by the whole program, so the
 * fixture clears them after each test.
 */
#include "foundation/Debug.h"

#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>

using namespace velcor;

namespace {

class DebugTest : public ::testing::Test {
 protected:
  // Without this, tables set by one test would still be in force in the next, and the capture test
  // needs the program's own.
  void TearDown() override { DefinirInfosDebug(std::nullopt); }

  // Unit "Essai.pas" covers 0x100..0x140; routine "Calcul" 0x100..0x13F with two frame variables
  // in increasing offset order and a register variable; "Autre" 0x200..0x20F outside any unit.
  static void TablesEssai() {
    TInfosDebug t;
    // Offsets in these tables count from this base, so the tests ask for 0x400000 plus an offset.
    t.BaseCode = 0x400000;
    t.Unites.push_back({"Essai.pas", {{0x100, 10}, {0x110, 12}, {0x120, 150}, {0x140, 0}}});
    t.Routines.push_back({"Autre", 0x200, 0x20F, {}});
    t.Routines.push_back({"Calcul", 0x100, 0x13F, {{"A", 1, -8}, {"Bb", 1, -4}, {"R", 0, 3}}});
    DefinirInfosDebug(t);
  }
};

}  // namespace

TEST_F(DebugTest, CaptureNamesOurOwnRoutinesUnitsAndLines) {
  // Both statements must stay on one line, so that __LINE__ is the line of the capture.
  TPileDAppel pile; const int ligne = __LINE__;
  ASSERT_GT(pile.Nombre(), 2);
  std::string texte;
  pile.EnTexte(texte);
  EXPECT_EQ(texte.rfind("\r\n 1 : @", 0), 0u) << texte;
  // The test's own frame names this file and the line of the capture, read from the program's
  // line tables (the test build carries them).
  const std::size_t routine = texte.find(" Routine DebugTest_CaptureNamesOurOwnRoutinesUnitsAndLines_Test::TestBody()");
  ASSERT_NE(routine, std::string::npos) << texte;
  // Unit and line stand before the routine in a frame's text, so the cut runs from the preceding
  // line end up to the routine.
  const std::string cadre = texte.substr(texte.rfind("\r\n", routine), routine - texte.rfind("\r\n", routine));
  EXPECT_NE(cadre.find(" Module DebugTest.cpp "), std::string::npos) << cadre;
  EXPECT_TRUE(std::regex_search(cadre, std::regex("\\( *" + std::to_string(ligne) + "\\)$"))) << cadre;
  TPileDAppel moins(1);
  // Both captures are made from the same function and so at the same depth; the argument 1 drops
  // one frame.
  EXPECT_EQ(moins.Nombre(), pile.Nombre() - 1);
}

TEST_F(DebugTest, FrameLinesWithEmptyTables) {
  DefinirInfosDebug(TInfosDebug{{}, {}, 0x1000});
  TAppel a;
  a.Adresse = 0x2345;
  std::string t;
  a.EnTexte(5, 3, t, true);
  // The widths 5 and 3 pad the missing unit and line with blanks to keep columns aligned; with
  // widths of 0 the padding disappears.
  EXPECT_EQ(t, "@00002345" + std::string(8 + 5, ' ') + "  " + std::string(3, ' ') + " " +
                   " (pas d'info de debug)");
  a.EnTexte(0, 0, t, true);
  EXPECT_EQ(t, "@00002345 (pas d'info de debug)");
  a.Adresse = 0x800;  // not above the code base: the address alone
  a.EnTexte(5, 3, t, true);
  EXPECT_EQ(t, "@00000800");

  // Ten frames, so that ranks reach two digits and 9 must be padded to line up with 10.
  std::vector<TAppel> appels(10);
  for (auto& x : appels) x.Adresse = 0x2000;
  TPileDAppel(appels).EnTexte(t);
  EXPECT_EQ(t.substr(0, 2), "\r\n");
  EXPECT_NE(t.find("\r\n 1 : @00002000 (pas d'info de debug)\r\n 2 : "), std::string::npos);
  EXPECT_NE(t.find("\r\n 9 : @00002000 (pas d'info de debug)\r\n10 : @00002000 (pas d'info de debug)\r\n"),
            std::string::npos);
}

TEST_F(DebugTest, UnitsLinesRoutinesAndVariables) {
  TablesEssai();
  struct Cas {
    std::uintptr_t decalage;
    const char* unite;
    const char* ligne;
  };
  const Cas cas[] = {{0x0FF, "", ""},          {0x100, "Essai.pas", "10"}, {0x11F, "Essai.pas", "12"},
                     {0x13F, "Essai.pas", "150"}, {0x140, "Essai.pas", "150"}, {0x141, "", ""}};
  for (const Cas& c : cas) {
    std::string u, l;
    NomUniteDeLAdresse(0x400000 + c.decalage, u);
    LigneDeLAdresse(0x400000 + c.decalage, l);
    EXPECT_EQ(u, c.unite) << c.decalage;
    EXPECT_EQ(l, c.ligne) << c.decalage;
  }

  TAppel a;
  a.Adresse = 0x400000 + 0x125;
  a.Longueur = 8;
  // Values climb from 0xA0, so the dump shows which positions were read.
  for (int i = 0; i < 24; ++i) a.Octets.push_back(static_cast<std::uint8_t>(0xA0 + i));
  std::string t;
  a.EnTexte(10, 4, t, true);
  const std::string P(15, ' ');  // " " + " Paramètres : "
  // Offset -8 with Longueur 8 starts at index 0 of the copied bytes. The label prints the offset
  // as an unsigned 32-bit number, hence FFFFFFF8.
  EXPECT_EQ(t, "@00400125 Module Essai.pas  ( 150) Routine Calcul\r\n"
               "  Param\xE8tres : [ebp-FFFFFFF8] A  = 00000000    A0 A1 A2 A3 A4 A5 A6 A7\r\n" +
                   P + "[ebp-FFFFFFFC] Bb = \r\n" +  // after a lower offset: nothing
                   P + std::string(14, ' ') + " R  = ??");
  a.EnTexte(10, 4, t, false);
  EXPECT_EQ(t, "@00400125 Module Essai.pas  ( 150) Routine Calcul");

  // Outside any unit: no variables, padded fields.
  a.Adresse = 0x400000 + 0x205;
  a.EnTexte(4, 2, t, true);
  EXPECT_EQ(t, "@00400205" + std::string(12, ' ') + "     " + " Routine Autre");
}

TEST_F(DebugTest, DumpsSixteenBytesALine) {
  TAppel a;
  for (int i = 0; i < 40; ++i) a.Octets.push_back(static_cast<std::uint8_t>(i));
  std::string t;
  a.OctetsEnTexte(2, 20, 5, t);
  // The end is exclusive: bytes 2 to 19 are shown, sixteen and then two. The second label is 0x12,
  // that is 2 + 16.
  EXPECT_EQ(t, "00000002    02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11\r\n"
               "     00000012    12 13");
  // A variable reaching before the copy shows only the bytes inside it.
  TInfosDebugRoutine r{"F", 0, 0, {{"Loin", 1, -64}}};
  a.Longueur = 4;
  r.ParametresEnTexte(a, t);
  EXPECT_EQ(t, "  Param\xE8tres : [ebp-FFFFFFC0] Loin = 00000000    00 01 02 03");
}

TEST_F(DebugTest, ExceptionHookIsOffAndRoutesWhenActivated) {
  std::vector<std::string> vus;
  GestionnaireExceptions evenement = [&](std::exception_ptr) { vus.push_back("application"); };
  InstallerGestionErreurs(evenement, [&](std::exception_ptr) { vus.push_back("hook"); });
  // Installing alone leaves the application's handler in place.
  evenement(std::make_exception_ptr(std::runtime_error("x")));
  EXPECT_EQ(vus, std::vector<std::string>{"application"});

  vus.clear();
  {
    // The object changes evenement itself, so evenement has to outlive it.
    TErreurDExecution e(evenement, [&](std::exception_ptr p) {
      try {
        std::rethrow_exception(p);
      } catch (const std::exception& x) {
        vus.push_back(std::string("hook ") + x.what());
      }
    });
    e.Activer(true);
    evenement(std::make_exception_ptr(std::runtime_error("x")));
    // An EAbort reaches neither handler, so the list does not grow.
    evenement(std::make_exception_ptr(EAbort()));
    EXPECT_EQ(vus, std::vector<std::string>{"hook x"});
    e.Activer(false);
    evenement(std::make_exception_ptr(std::runtime_error("y")));
    EXPECT_EQ(vus, (std::vector<std::string>{"hook x", "application"}));
    e.Activer(true);
  }  // freed while active: the application's handler is back
  evenement(std::make_exception_ptr(std::runtime_error("z")));
  EXPECT_EQ(vus.back(), "application");
}
