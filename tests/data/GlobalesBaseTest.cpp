// The base's general section: the current layout written and read back, older layouts built by hand
// byte by byte, and the grids and short sections that are refused.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "EnvironnementDonnees.h"
#include "data/base/CommandesParametresBase.h"
#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LibellesHeures.h"
#include "data/base/ParametresBase.h"
#include "data/base/PauseDejeuner.h"
#include "data/tables/Sites.h"
#include "foundation/NetBases.h"
#include "platform/core/CalendrierFrancais.h"
#include "platform/core/Flux.h"

namespace {

using velcor::platform::EncoderDate;
using velcor::platform::TMemoryStream;

// Bytes of a section written by hand, value by value.
class OctetsGlobalesBaseTest {
 public:
  // Each writer returns the object, so a whole section reads as one chain in stream order. The
  // four fixed-size ones pass the value's own bytes to Brut: 2, 4, 1 and 8 of them.
  OctetsGlobalesBaseTest& Mot(uint16_t v) { return Brut(&v, 2); }
  OctetsGlobalesBaseTest& Entier(int32_t v) { return Brut(&v, 4); }
  OctetsGlobalesBaseTest& Octet(uint8_t v) { return Brut(&v, 1); }
  OctetsGlobalesBaseTest& Date(double v) { return Brut(&v, 8); }
  OctetsGlobalesBaseTest& Zeros(size_t n) {
    texte_.append(n, '\0');
    return *this;
  }
  // A long text is an int32 length followed by its bytes, with no terminator or padding; an empty
  // text still takes four bytes.
  OctetsGlobalesBaseTest& Texte(const std::string& t) {
    Entier(static_cast<int32_t>(t.size()));
    texte_ += t;
    return *this;
  }
  // A short text has a fixed width: one length byte, then the text filled up with zeros to
  // `largeur`. Court("08h00", 6) gives 7 bytes: 05, the five characters and one zero. The text
  // must be no longer than `largeur`, because the fill is an unsigned subtraction.
  OctetsGlobalesBaseTest& Court(const std::string& t, size_t largeur) {
    Octet(static_cast<uint8_t>(t.size()));
    texte_ += t;
    return Zeros(largeur - t.size());
  }
  // A header of 32 words, given by (byte offset, value) pairs.
  OctetsGlobalesBaseTest& Entete(std::initializer_list<std::pair<int, uint16_t>> mots) {
    // Every word that is not listed stays 0. Offsets count bytes, so they must be even and below
    // 64: {10, 12} puts 12 into m[5].
    uint16_t m[32] = {};
    for (auto [offset, valeur] : mots) m[offset / 2] = valeur;
    return Brut(m, sizeof m);
  }
  // Without an argument this hands back the bytes gathered so far; the overload that takes a
  // string appends instead.
  const std::string& Texte() const { return texte_; }

 private:
  // Values are copied as they lie in memory, so the bytes follow the host's order, the low byte
  // first where the tests compare them with hexadecimal text.
  OctetsGlobalesBaseTest& Brut(const void* p, size_t n) {
    texte_.append(static_cast<const char*>(p), n);
    return *this;
  }
  std::string texte_;
};

// Writing leaves the position at the end, hence the rewind before reading. Exceptions of
// LireGlobalesBase pass through to the caller, which the refusal tests rely on.
void LireGlobalesBaseTest(const std::string& octets) {
  TMemoryStream flux;
  flux.Write(octets.data(), static_cast<int64_t>(octets.size()));
  flux.SetPosition(0);
  LireGlobalesBase(flux);
}

// The section is read into and written from globals shared by the whole test program, so they are
// put back both before and after each test.
class SectionGenerale : public ::testing::Test {
 protected:
  void SetUp() override { Remettre(); }
  void TearDown() override { Remettre(); }
  // Static and free of fixture state, so that a test can also call it halfway: between writing and
  // reading back, or between two refused sections. A new global that the section fills needs a
  // line here, or one test's value can satisfy the check of another.
  static void Remettre() {
    NomFichierBase.clear();
    GeometrieParDefaut();
    InitialiserParametresGlobaux();
    LibellesHeuresParDefaut();
    VersionBaseCourante();
    TParametresBase& p = ParametresDeLaBase();
    // The setters below run in loading mode, which has to be switched off again at the end, since
    // the tests check that it is off after a reading.
    p.SetChargement(true);
    p.SetJoursOuvres(kJoursOuvresParDefaut);
    p.SetDomaineVerrouillage(TypeDomaineHebdomadaire{});
    p.SetClotureAutomatique(0);
    p.SetLiensSelonAutresClasses(0);
    p.SetExportAutoMarquel(TParametresExportAutoMarquel{});
    p.RacineHTML.clear();
    p.SetChargement(false);
    SitesDeLaBase().ParametresParDefaut();
    std::memset(CompteursSequence, 0, sizeof CompteursSequence);
  }
};

// The values are set, written, compared with bytes built by hand, reset and read back. The byte
// comparison catches a writer and a reader that changed in the same way, which a round trip alone
// would let through.
TEST_F(SectionGenerale, CurrentLayoutWrittenAndReadBack) {
  TParametresBase& p = ParametresDeLaBase();
  p.SetChargement(true);
  // A grid of 24 slots over 12 hours, Monday to Friday.
  Geometrie.CreneauxParJour = 24;
  Geometrie.HeuresParJour = 12;
  Geometrie.CreneauxParHeure = 2;
  // 62 is binary 111110: bits 1 to 5 stand for the five working days and bit 0 stays clear.
  p.SetJoursOuvres(62);
  Reglages.PlaceDemiJournee = 12;
  Reglages.EspacementMinimumClasse = 2;
  Reglages.EspacementMinimumProfesseur = 3;
  Reglages.ApportProfesseurAnnuel = 0;
  Reglages.ApportProfesseurParDefaut = 1800;
  Reglages.NbMoisProfesseurParDefaut = 10;
  Reglages.SeuilHSSProfesseur = 111;
  Reglages.MaxHSSProfesseur = 222;
  Reglages.SeuilHSAProfesseur = 333;
  Reglages.MaxHSAProfesseur = 444;
  Reglages.CycleT1Professeur = 5;
  Reglages.T3MinHSProfesseur = 666;
  Reglages.GestionParEleves = 1;
  Reglages.GestionEffectif = 0;
  // The literal is cut after \xE9 because a hexadecimal escape takes every hexadecimal digit that
  // follows, and the next letter, e, is one.
  Reglages.NomEtablissement = "Lyc\xE9" "e Sud";
  Reglages.ConserverTrace = 1;
  Reglages.JoursConservationJournal = 9;
  Reglages.SuiviModificationsHTML = 0;
  // In order: activation, start, end, duration and kinds, as the checks after the reading show.
  // The first four travel in the header at offsets 34 to 40; the kinds do not.
  PauseDejeuner = {1, 8, 13, 2, 1};
  Globales.PreferencePlacementDemiJournee = 1;
  Globales.CodeMatiereFacultatif = 1;
  Globales.Verification = {46000.5, 46001.25, 7, 300};
  // The blanks on both sides are deliberate: the reading is expected to give the folder back
  // without them.
  Globales.Sauvegarde.DossierSauvegarde = "  /tmp/sauve ";
  p.SetPremiereDate(EncoderDate(2026, 8, 31));
  TypeDomaineHebdomadaire verrou;
  verrou.Inclure(1);
  verrou.Inclure(2);
  p.SetDomaineVerrouillage(verrou);
  p.SetClotureAutomatique(1);
  p.SetLiensSelonAutresClasses(1);
  p.SetGestionModulesEtCursus(1);
  p.SetExportAutoMarquel({"export", true, 7, 0.5, 42});
  p.RacineHTML = "racine.htm";
  // Each counter gets a value that tells its index, so one stored in the wrong place shows at
  // once: counter 17 must come back as 1017.
  for (int32_t i = 0; i < kNombreCompteursSequence; ++i) CompteursSequence[i] = 1000 + static_cast<uint32_t>(i);
  ModifierLibelleHeure(0, 3, "09h30", true);
  // Both flags are set by hand so that the label's last two bytes are known to be 01 01 in the
  // comparison below.
  LibellesHeures[0][3].VisibleEcran = LibellesHeures[0][3].VisibleImpression = 1;
  p.SetChargement(false);

  TMemoryStream flux;
  EcrireGlobalesBase(flux);
  const std::string octets(flux.Octets().begin(), flux.Octets().end());
  // A fatal check, because the comparisons that follow cut pieces at fixed offsets, and substr
  // throws when its start lies past the end.
  ASSERT_GE(octets.size(), 64u);
  const std::string entete = OctetsGlobalesBaseTest()
                                 .Entete({{0, 5}, {2, 0}, {4, 6}, {6, 24}, {8, 5}, {10, 12}, {12, 62}, {14, 12},
                                          {18, 2}, {20, 3}, {22, 1}, {28, 0}, {32, 10}, {34, 1}, {36, 8},
                                          {38, 13}, {40, 2}, {44, 1}, {46, 1}, {48, 1}, {50, 0}})
                                 .Texte();
  // The whole 64 bytes are compared, so the words left out of the list above must be written as 0
  // too.
  EXPECT_EQ(octets.substr(0, 64), entete);
  // Seven int32 fill bytes 64 to 91, from the default contribution to the T3 minimum, which is why
  // the next offset starts from 92.
  EXPECT_EQ(octets.substr(64, 28),
            OctetsGlobalesBaseTest().Entier(1800).Entier(111).Entier(222).Entier(333).Entier(444).Entier(5).Entier(666).Texte());
  // Start label of slot 3, after the first date, the locked weeks, the verification block and three
  // slots of two labels.
  EXPECT_EQ(octets.substr(92 + 8 + 7 + 20 + 6 * 9, 9), velcor::test::Hex("05 30 39 68 33 30 00 01 01"));
  // The end: obsolete items, links, export record, modules switch, end mark.
  const std::string fin = OctetsGlobalesBaseTest()
                              .Octet(0).Texte("").Entier(0).Date(0)
                              .Octet(1)
                              .Texte("export").Octet(1).Octet(7).Date(0.5).Entier(42)
                              .Octet(1)
                              .Texte();
  // The expected tail is 43 bytes and the end mark 8: an int32 length of 4 and its four bytes.
  // With no length given, substr runs to the end, so nothing may follow the mark.
  EXPECT_EQ(octets.substr(octets.size() - fin.size() - 8), fin + velcor::test::Hex("04 00 00 00 03 46 49 4E"));

  // Without this reset the checks would pass on the values set above, even if the reading stored
  // nothing.
  Remettre();
  LireGlobalesBaseTest(octets);
  EXPECT_EQ(Geometrie.CreneauxParJour, 24);
  EXPECT_EQ(Geometrie.HeuresParJour, 12);
  EXPECT_EQ(Geometrie.CreneauxParHeure, 2);
  EXPECT_EQ(Geometrie.JoursParSemaine, 5);
  // The week's places are derived, not stored in the section: 24 slots times 5 days.
  EXPECT_EQ(Geometrie.PlacesParSemaine, 120);
  EXPECT_EQ(Geometrie.MotsParPlaces, 4);
  EXPECT_EQ(p.JoursOuvres(), 62);
  EXPECT_EQ(Reglages.PlaceDemiJournee, 12);
  EXPECT_EQ(Reglages.EspacementMinimumClasse, 2);
  EXPECT_EQ(Reglages.EspacementMinimumProfesseur, 3);
  EXPECT_EQ(Reglages.ApportProfesseurAnnuel, 0);
  EXPECT_EQ(Reglages.ApportProfesseurParDefaut, 1800);
  EXPECT_EQ(Reglages.NbMoisProfesseurParDefaut, 10);
  EXPECT_EQ(Reglages.SeuilHSSProfesseur, 111);
  EXPECT_EQ(Reglages.MaxHSAProfesseur, 444);
  EXPECT_EQ(Reglages.CycleT1Professeur, 5);
  EXPECT_EQ(Reglages.T3MinHSProfesseur, 666);
  EXPECT_EQ(Reglages.GestionParEleves, 1);
  EXPECT_EQ(Reglages.GestionEffectif, 0);
  EXPECT_EQ(Reglages.NomEtablissement, "Lyc\xE9" "e Sud");
  EXPECT_EQ(Reglages.ConserverTrace, 1);
  EXPECT_EQ(Reglages.JoursConservationJournal, 9);
  EXPECT_EQ(Reglages.SuiviModificationsHTML, 0);
  EXPECT_EQ(PauseDejeuner.Activation, 1);
  EXPECT_EQ(PauseDejeuner.Debut, 8u);
  EXPECT_EQ(PauseDejeuner.Fin, 13);
  EXPECT_EQ(PauseDejeuner.Duree, 2u);
  EXPECT_EQ(PauseDejeuner.Genres, 1);
  EXPECT_EQ(Globales.PreferencePlacementDemiJournee, 1);
  EXPECT_EQ(Globales.CodeMatiereFacultatif, 1);
  EXPECT_EQ(Globales.Verification.DerniereReparation, 46001.25);
  EXPECT_EQ(Globales.Verification.ErreursRessources, 300);
  EXPECT_EQ(Globales.Sauvegarde.DossierSauvegarde, "/tmp/sauve") << "folders lose their surrounding blanks";
  EXPECT_EQ(p.PremiereDate(), EncoderDate(2026, 8, 31));
  EXPECT_TRUE(p.DomaineVerrouillage() == verrou);
  EXPECT_EQ(p.ClotureAutomatique(), 1);
  EXPECT_EQ(p.LiensSelonAutresClasses(), 1);
  EXPECT_EQ(p.GestionModulesEtCursus(), 1);
  EXPECT_TRUE(p.ExportAutoMarquel() == (TParametresExportAutoMarquel{"export", true, 7, 0.5, 42}));
  EXPECT_EQ(p.RacineHTML, "racine.htm");
  EXPECT_EQ(CompteursSequence[17], 1017u);
  EXPECT_EQ(CompteursSequence[41], 1041u);
  EXPECT_EQ(LibelleHeure(0, 3), "09h30");
  EXPECT_FALSE(p.Chargement()) << "reading leaves the loading mode";
  EXPECT_FALSE(BaseDeVersionAncienne());
}

TEST_F(SectionGenerale, BlankHtmlRootTakesTheDefaultUnderTheUsersDataFolder) {
  // The expected folder name drops the path, the extension and the blanks before the extension,
  // which leaves "Lycee Nord". The root itself is blank here because Remettre cleared it.
  NomFichierBase = "/bases/Lycee Nord  .SMP";
  TMemoryStream flux;
  EcrireGlobalesBase(flux);
  flux.SetPosition(0);
  LireGlobalesBase(flux);
  const std::string& racine = ParametresDeLaBase().RacineHTML;
  const char* home = std::getenv("HOME");
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // XDG_DATA_HOME counts only when it is an absolute path; otherwise the folder lies under HOME.
  // The result is a copy, which stays valid when setenv below changes the environment that getenv
  // pointed into.
  const std::string donnees = xdg != nullptr && xdg[0] == '/' ? xdg : std::string(home ? home : "") + "/.local/share";
  EXPECT_EQ(racine, donnees + "/Velcor/Dossier_HTML/Lycee Nord/index.htm");
  // The user's data folder when set, else his home's.
  ::setenv("XDG_DATA_HOME", "/d", 1);
  // A Windows path gets the same treatment on this platform: backslash folders and another
  // extension are removed as well.
  EXPECT_EQ(RacineHTMLDeBase("C:\\Bases\\Lycee Nord  .tsb"), "/d/Velcor/Dossier_HTML/Lycee Nord/index.htm");
  if (xdg != nullptr) ::setenv("XDG_DATA_HOME", donnees.c_str(), 1);
  else ::unsetenv("XDG_DATA_HOME");
}

// Base 2.0.12, the oldest layout read: 4 slots over 2 hours, 5 days; the header's word 12 is the
// default contribution; 172 bytes to skip; no locked weeks; 14 bytes to skip; labels of 7 bytes.
TEST_F(SectionGenerale, Version2_0_12ReadFromHandWrittenBytes) {
  OctetsGlobalesBaseTest o;
  // 4 slots over 2 hours make 2 slots an hour. The 40 at offset 14 lies beyond a day of 4 slots,
  // so the half-day place is expected to become 4 / 2 = 2.
  o.Entete({{0, 2}, {2, 0}, {4, 12}, {6, 4}, {8, 5}, {10, 2}, {12, 1800}, {14, 40}})
      .Zeros(172)
      .Date(EncoderDate(2025, 9, 1))
      .Zeros(14);
  const char* debuts[] = {" 8h00", "08h30", "09h00", "09h30"};
  const char* fins[] = {"08h30", "09h00", "09h30", "10h00"};
  // Labels go slot by slot, start then end, not all starts first. This layout holds no visibility
  // flags, so the reader has to work them out.
  for (int i = 0; i < 4; ++i) o.Court(debuts[i], 6).Court(fins[i], 6);
  LireGlobalesBaseTest(o.Texte());
  EXPECT_EQ(VersionBase.Majeure, 2);
  EXPECT_EQ(VersionBase.Release, 12);
  EXPECT_TRUE(BaseDeVersionAncienne());
  EXPECT_EQ(Geometrie.CreneauxParJour, 4);
  EXPECT_EQ(Geometrie.CreneauxParHeure, 2);
  EXPECT_EQ(Geometrie.JoursParSemaine, 5);
  EXPECT_EQ(Reglages.ApportProfesseurParDefaut, 1800);
  EXPECT_EQ(Reglages.PlaceDemiJournee, 2) << "a half-day place beyond the day becomes half the slots";
  EXPECT_EQ(Reglages.T3MinHSProfesseur, 18450) << "not held before 2.0.98";
  EXPECT_EQ(ParametresDeLaBase().PremiereDate(), EncoderDate(2025, 9, 1));
  EXPECT_EQ(LibelleHeure(0, 0), "08h00") << "a leading blank becomes 0";
  EXPECT_EQ(LibelleHeure(1, 3), "10h00");
  // Start labels shown on whole hours; end labels follow the next start label, the last one shown.
  EXPECT_EQ(LibellesHeures[0][1].VisibleEcran, 0);
  EXPECT_EQ(LibellesHeures[0][2].VisibleImpression, 1);
  EXPECT_EQ(LibellesHeures[1][1].VisibleEcran, 1);
  EXPECT_EQ(LibellesHeures[1][3].VisibleEcran, 1);
  // None of the values from here on is in the bytes above, so they show what a base of this age
  // gets for settings it does not hold.
  EXPECT_EQ(PauseDejeuner.Genres, 29);
  EXPECT_EQ(Reglages.SuiviModificationsHTML, 1);
  EXPECT_EQ(Reglages.JoursConservationJournal, 5);
  EXPECT_EQ(Globales.Sauvegarde.Nombre, 15);
  EXPECT_EQ(CompteursSequence[17], 0u);
}

// Base 4.0.2: working days counted from bit 0, 140 bytes of counters, head-count management on.
TEST_F(SectionGenerale, Version4_0_2ReadFromHandWrittenBytes) {
  OctetsGlobalesBaseTest o;
  o.Entete({{0, 4}, {2, 0}, {4, 2}, {6, 34}, {8, 5}, {10, 17}, {12, 0x1F}, {14, 40}, {18, 2}, {20, 3}, {22, 7},
            {28, 1}, {32, 11}, {34, 1}, {36, 10}, {38, 20}, {40, 4}, {44, 1}, {46, 1}, {48, 0}, {50, 0}})
      .Entier(900)                                               // contribution
      .Entier(1).Entier(2).Entier(3).Entier(4)                   // overtime
      .Entier(6).Entier(7)                                       // T1 cycle, T3 minimum
      .Date(EncoderDate(2025, 9, 1)).Zeros(7)                    // first date, locked weeks
      .Zeros(21)                                                 // skipped below 4.0.99
      .Date(1).Date(2).Mot(3).Mot(4);                            // verification
  // 34 slots with a start and an end label each give 68 labels. This layout does carry the two
  // flags after each text, here 1 and 0.
  for (int i = 0; i < 34 * 2; ++i) o.Court("12h00", 6).Octet(1).Octet(0);
  // The value tells the position in the stream, so the table of expected counters below shows
  // where each one came from.
  for (int i = 0; i < 35; ++i) o.Entier(100 + i);                // counters, 140 bytes
  o.Octet(28)                                                    // lunch kinds
      .Texte("   ")                                              // HTML root, blank
      .Court("Coll\xE8ge", 255)                                  // establishment
      .Octet(1).Entier(0).Texte(" d1 ").Date(3).Octet(0).Date(0.25).Entier(15).Texte("d2").Date(4);
  LireGlobalesBaseTest(o.Texte());
  EXPECT_EQ(VersionBase.Build, 7);
  // 0x1F has bits 0 to 4 set; moved up by one they become 0x3E, the same 62 that the current
  // layout stores for Monday to Friday.
  EXPECT_EQ(ParametresDeLaBase().JoursOuvres(), 0x3E) << "bits shifted up by one";
  EXPECT_EQ(Geometrie.JoursParSemaine, 5);
  EXPECT_EQ(Reglages.PlaceDemiJournee, 17);
  EXPECT_EQ(Reglages.GestionEffectif, 1);
  EXPECT_EQ(Reglages.GestionParEleves, 0);
  EXPECT_EQ(Reglages.ApportProfesseurAnnuel, 1);
  EXPECT_EQ(Reglages.ApportProfesseurParDefaut, 900);
  EXPECT_EQ(Reglages.NbMoisProfesseurParDefaut, 11);
  EXPECT_EQ(Reglages.MaxHSAProfesseur, 4);
  EXPECT_EQ(Reglages.T3MinHSProfesseur, 7);
  EXPECT_EQ(PauseDejeuner.Activation, 1);
  EXPECT_EQ(PauseDejeuner.Debut, 10u);
  EXPECT_EQ(PauseDejeuner.Genres, 28);
  EXPECT_EQ(Globales.Verification.ErreursRessources, 4);
  // 140 bytes: 0-3 <- 0-3; 5-7 <- 4-6; 8-14 <- 8-14; 17-20 <- 15-18; 22-30 <- 19-27; 32-38 <- 28-34.
  const uint32_t attendus[42] = {100, 101, 102, 103, 0,   104, 105, 106, 108, 109, 110, 111, 112, 113,
                                 114, 0,   0,   115, 116, 117, 118, 0,   119, 120, 121, 122, 123, 124,
                                 125, 126, 127, 0,   128, 129, 130, 131, 132, 133, 134, 0,   0,   0};
  // Position 7 of the stream, value 107, goes nowhere. Counters 4, 15, 16, 21, 31 and 39 to 41
  // have no source and must read 0.
  for (int i = 0; i < 42; ++i) EXPECT_EQ(CompteursSequence[i], attendus[i]) << "counter " << i;
  // A root made of blanks only counts as blank. No base name is set in this test, so only the
  // folder part is checked.
  EXPECT_NE(ParametresDeLaBase().RacineHTML.find("/Velcor/Dossier_HTML/"), std::string::npos);
  EXPECT_EQ(Reglages.NomEtablissement, "Coll\xE8ge");
  EXPECT_EQ(Globales.Sauvegarde.IntervalleHeures, 1) << "an interval of 0 reads as 1";
  EXPECT_EQ(Globales.Sauvegarde.DossierSauvegarde, "d1");
  EXPECT_EQ(Reglages.JoursConservationJournal, 5) << "not held before 4.0.5";
}

// Base 3.1.4: one further int32 after the contribution, the two former status defaults, 100 bytes of
// counters and the obsolete block with its table.
TEST_F(SectionGenerale, Version3_1_4ReadFromHandWrittenBytes) {
  OctetsGlobalesBaseTest o;
  o.Entete({{0, 3}, {2, 1}, {4, 4}, {6, 2}, {8, 5}, {10, 1}, {12, 0x1F}, {14, 1}})
      .Entier(500).Entier(-1)                            // contribution, ignored int32
      .Entier(1).Entier(2).Entier(3).Entier(4)           // overtime
      .Entier(21).Entier(22)                             // the two former status defaults
      .Entier(6).Entier(7)                               // T1 cycle, T3 minimum
      .Date(EncoderDate(2025, 9, 1)).Zeros(7)            // first date, locked weeks
      .Zeros(21).Zeros(20);                              // skipped, verification
  for (int i = 0; i < 4; ++i) o.Court("08h00", 6).Octet(1).Octet(1);
  for (int i = 0; i < 25; ++i) o.Entier(200 + i);        // counters, 100 bytes
  o.Octet(1).Texte("r").Court("", 255);
  o.Octet(0).Entier(4).Texte("").Date(0).Octet(0).Date(0).Entier(15).Texte("").Date(0);
  // The table is announced by two int32, 2 and 8, whose product is the 16 bytes that follow.
  o.Zeros(1352).Entier(2).Entier(8).Zeros(16);           // obsolete block and table
  LireGlobalesBaseTest(o.Texte());
  EXPECT_EQ(Globales.AnciensDefautsStatuts[0], 21);
  EXPECT_EQ(Globales.AnciensDefautsStatuts[1], 22);
  EXPECT_EQ(Reglages.CycleT1Professeur, 6);
  // The order changes in this layout: position 17 goes to counter 25 and position 16 to counter
  // 26. The last one, position 24, goes to counter 35.
  EXPECT_EQ(CompteursSequence[25], 217u);
  EXPECT_EQ(CompteursSequence[26], 216u);
  EXPECT_EQ(CompteursSequence[35], 224u);
  EXPECT_EQ(ParametresDeLaBase().JoursOuvres(), 0x3E);
  EXPECT_EQ(ParametresDeLaBase().RacineHTML, "r");
}

TEST_F(SectionGenerale, MajorVersionOneKeepsTheHeaderDefaults) {
  OctetsGlobalesBaseTest o;
  // The grid words are 0, which a current section would have refused. For major version 1 they are
  // ignored and the default grid stays, so the labels below must number 20 slots times 2.
  o.Entete({{0, 1}, {2, 5}, {4, 0}, {6, 0}, {8, 0}, {10, 0}}).Zeros(172).Date(EncoderDate(2025, 9, 1)).Zeros(14);
  for (int i = 0; i < 20 * 2; ++i) o.Court("08h00", 6);
  o.Zeros(36);  // below 2.0.12
  LireGlobalesBaseTest(o.Texte());
  EXPECT_EQ(Geometrie.CreneauxParJour, 20);
  EXPECT_EQ(Geometrie.HeuresParJour, 10);
  EXPECT_EQ(Reglages.ApportProfesseurParDefaut, 0);
  EXPECT_EQ(Reglages.NbMoisProfesseurParDefaut, 12);
}

TEST_F(SectionGenerale, UnusableGridIsRefusedAndLoadingEnds) {
  struct Cas {
    uint16_t creneaux, heures, jours;
  };
  // In turn: no hours; 146 slots, which 10 hours do not divide; no slots; fewer slots than hours;
  // no working day; and only bit 0, which is no day in the current layout, where days start at bit
  // 1.
  for (const Cas& c : {Cas{20, 0, 62}, Cas{146, 10, 62}, Cas{0, 1, 62}, Cas{4, 8, 62}, Cas{20, 10, 0}, Cas{20, 10, 1}}) {
    const std::string octets =
        OctetsGlobalesBaseTest().Entete({{0, 5}, {2, 0}, {4, 6}, {6, c.creneaux}, {8, 5}, {10, c.heures}, {12, c.jours}}).Texte();
    // The section stops after its header, so the grid must be refused before any further value is
    // read; otherwise the missing bytes would raise EReadError instead.
    EXPECT_THROW(LireGlobalesBaseTest(octets), EGrilleBaseInvalide) << c.creneaux << " " << c.heures << " " << c.jours;
    // The exception must not leave the parameters in loading mode.
    EXPECT_FALSE(ParametresDeLaBase().Chargement());
    Remettre();
  }
}

TEST_F(SectionGenerale, SectionEndingInsideAValueRaisesAReadError) {
  TMemoryStream flux;
  EcrireGlobalesBase(flux);
  const std::string octets(flux.Octets().begin(), flux.Octets().end());
  // Every cut inside the values read (the end mark is not read).
  for (size_t taille : {size_t{64}, size_t{70}, size_t{300}, octets.size() - 9}) {
    EXPECT_THROW(LireGlobalesBaseTest(octets.substr(0, taille)), velcor::platform::EReadError) << taille;
    Remettre();
  }
  // Taking away exactly the 8 bytes of the end mark changes nothing for the reader, which stops
  // after the last value.
  EXPECT_NO_THROW(LireGlobalesBaseTest(octets.substr(0, octets.size() - 8)));
}

}  // namespace
