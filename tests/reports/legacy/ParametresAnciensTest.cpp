// The older path's two print records through their typed views: fields at their bytes (hand-written
// expected bytes), the planning record's round trip through the user configuration, and the
// planning validity rules on every slot, the general one included.
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "data/base/ConfigurationUtilisateur.h"
#include "data/base/Emplacements.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/LibellesHeures.h"
#include "data/base/ParametresUtilisateur.h"
#include "data/base/ToutesTables.h"
#include "platform/core/Flux.h"
#include "reports/legacy/ParametresImpressionGrilles.h"
#include "reports/legacy/ParametresImpressionPlannings.h"

namespace velcor::rapports::ancien {
namespace {

// Compares two global print records, seen as typed fields, with the raw bytes behind them. Octets
// copies a stretch of a record and Hex builds the expected bytes, both as strings that may contain
// zeros. A view such as ParametresGrilles() reads and writes the global block itself, so it stays
// usable after the block is reset or loaded again. The fixture sets the week's geometry and then
// restores both records to their defaults; the tests change fields from there and check bytes, a
// round trip through a stream, or the validity rules.
std::string Octets(const uint8_t* bloc, size_t debut, size_t n) {
  return std::string(reinterpret_cast<const char*>(bloc) + debut, n);
}
// Expects two digits and one separator per byte, so it advances by 3: "03 42" gives the two bytes
// 03 and 42. Zero bytes are kept because characters are appended one by one. Text that is not
// hexadecimal makes std::stoi throw.
std::string Hex(const std::string& texte) {
  std::string o;
  for (size_t i = 0; i + 1 < texte.size(); i += 3) o += static_cast<char>(std::stoi(texte.substr(i, 2), nullptr, 16));
  return o;
}

// 20 slots per day, six days shown.
class ParametresAnciens : public ::testing::Test {
 protected:
  void SetUp() override {
    Liaison = {};
    VersionBaseCourante();
    CreerToutesLesTables();
    InscrireToutesLesTables();
    InitialiserParametresUtilisateur();
    // The three values agree: 6 days of 20 slots make 120 places. They are set before the defaults
    // are loaded, whose last day 6 and last slot 19 match this geometry.
    Geometrie.JoursParSemaine = 6;
    Geometrie.CreneauxParJour = 20;
    Geometrie.PlacesParSemaine = 120;
    ParametresUtilisateur().SetNombreJoursAffiches(6);
    // Both records are global, so they are reset here to keep one test's writes from reaching the
    // next.
    ParametresImpressionGrillesParDefaut();
    ParametresImpressionPlanningsParDefaut();
  }
  void TearDown() override {
    // Undoes the table registration and user settings made in SetUp, which are shared state as
    // well.
    LibererToutesLesTables();
    InitialiserParametresUtilisateur();
  }
};

TEST_F(ParametresAnciens, GridFieldsLieAtTheirBytes) {
  // The view is const yet its rows can be written with Ecrire: the constness covers the view, not
  // the bytes it refers to.
  const TypeParametresImpressionGrilles g = ParametresGrilles();
  const uint8_t* b = ParametresImpressionGrilles;
  // Defaults read through the view.
  EXPECT_FALSE(g.SansProfesseurs[0]);
  EXPECT_TRUE(g.AvecDateHeure[3]);
  EXPECT_TRUE(g.OptionGrille37[6]);
  EXPECT_EQ(g.GrillesParPage[5], 1);
  EXPECT_EQ(g.MargeBasMm[2], 10);
  EXPECT_EQ(g.DernierJourImprime[0], 6);
  // Slots are numbered from 0, so the last of 20 is 19, whereas days are numbered from 1 and the
  // last of 6 is 6.
  EXPECT_EQ(g.DernierCreneauImprime[6], 19);
  EXPECT_EQ(g.TaillePoliceStandard[1], 8);
  EXPECT_EQ(g.TaillePoliceMinimale[1], 3);
  EXPECT_EQ(g.NomPoliceImpression[4], "Arial");
  EXPECT_EQ(g.TextePiedDePage[4], "");
  EXPECT_EQ(g.ValeurTitre56[6], 3);
  EXPECT_EQ(g.ModeTitre[5], 1);
  EXPECT_EQ(g.ValeurGrille64a[0], 1);
  EXPECT_EQ(g.ValeurGrille64b[0], 0);
  EXPECT_TRUE(g.OptionGrille66[0]);
  EXPECT_TRUE(g.OptionGrille69[6]);
  EXPECT_FALSE(g.SansCoursLiesOptions[6]);

  // Writes land on their bytes and nowhere else.
  g.SansProfesseurs.Ecrire(6, true);
  g.OptionGrille37.Ecrire(0, false);
  g.GrillesParPage.Ecrire(0, 49);
  // Four different bytes, so that a wrong byte order or a shift by one byte would show.
  g.GrillesEnHauteurPage.Ecrire(6, 0x01020304);
  g.TextePiedDePage.Ecrire(6, "Bas");
  g.SansCodeMatiere.Ecrire(0, true);
  g.SansCodeDiplome.Ecrire(6, true);
  g.ModeTitre.Ecrire(2, 6);
  g.OptionGrille65.Ecrire(1, true);
  g.SansCoursLiesOptions.Ecrire(6, true);
  // Slot 6 is the last of seven one-byte flags. The bytes around it must still be zero.
  EXPECT_EQ(Octets(b, 0, 8), Hex("00 00 00 00 00 00 01 00"));
  EXPECT_EQ(Octets(b, 251, 3), Hex("00 00 01"));
  // 49 is 31 in hexadecimal, stored low byte first in four bytes. The next slot keeps its default
  // of 1.
  EXPECT_EQ(Octets(b, 260, 8), Hex("31 00 00 00 01 00 00 00"));
  // Slot 5 with its default 1, then slot 6: 0x01020304 lies in memory as 04 03 02 01.
  EXPECT_EQ(Octets(b, 700, 8), Hex("01 00 00 00 04 03 02 01"));
  // Each text slot takes 256 bytes, one for the length and 255 for characters, so slot 6 begins at
  // 708 + 1536 = 2244. "Bas" is stored as 3 followed by its letters.
  EXPECT_EQ(Octets(b, 708 + 6 * 256, 4), Hex("03 42 61 73"));
  EXPECT_EQ(Octets(b, 4298, 2), Hex("03 01"));
  EXPECT_EQ(Octets(b, 4333, 3), Hex("01 00 00"));
  // Slot 1 keeps its default 1 and slot 2 holds the 6 just written.
  EXPECT_EQ(Octets(b, 4340, 8), Hex("01 00 00 00 06 00 00 00"));
  EXPECT_EQ(Octets(b, 4455, 4), Hex("01 00 00 01"));
  EXPECT_EQ(Octets(b, 4532, 4), Hex("00 01 00 00"));

  // A text is cut to 255 characters; a slot outside the row is refused.
  g.NomPoliceImpression.Ecrire(1, std::string(300, 'x'));
  EXPECT_EQ(g.NomPoliceImpression[1], std::string(255, 'x'));
  // The length byte of slot 1, at 2756. It is full at 255, which is why longer texts have to be
  // cut.
  EXPECT_EQ(b[2500 + 256], 0xFF);
  // Rows here have seven slots, 0 to 6, so 7 is the first refused index. The cast to void discards
  // a result that is not needed.
  EXPECT_THROW((void)g.SansProfesseurs[7], std::out_of_range);
  EXPECT_THROW(g.MargeHautMm.Ecrire(-1, 0), std::out_of_range);
  // This row has a single slot, so index 1 is already outside it.
  EXPECT_THROW((void)g.ValeurGrille64a[1], std::out_of_range);
}

TEST_F(ParametresAnciens, PlanningRecordTravelsWholeThroughTheUserConfiguration) {
  const TypeParametresImpressionPlannings p = ParametresPlannings();
  EXPECT_TRUE(p.ImprimerJour(1)[3]);
  // Six days are shown, so the seventh is not printed by default.
  EXPECT_FALSE(p.ImprimerJour(7)[0]);
  EXPECT_TRUE(p.SansPonderationProf[0]);
  EXPECT_FALSE(p.SansLibelleDiplomeProf[0]);
  EXPECT_TRUE(p.SansMemoTD[1]);
  EXPECT_FALSE(p.LibelleCourtMatiereOpt[1]);
  EXPECT_TRUE(p.SansMemoSalle[2]);
  EXPECT_FALSE(p.SansCodeDiplomeSalle[2]);
  EXPECT_TRUE(p.LibellesHoraires[3]);
  EXPECT_EQ(p.BlocsParPage[3], 1);
  EXPECT_EQ(p.Valeur484[0], 100);
  EXPECT_EQ(p.DernierJourImprime[3], 6);
  EXPECT_EQ(p.DernierCreneauImprime[3], 19);
  EXPECT_EQ(p.TaillePoliceStandard[2], 6);
  EXPECT_EQ(p.LargeurLegendes[2], 10);
  EXPECT_EQ(p.TaillePoliceMinimale[2], 2);
  EXPECT_EQ(p.RessourcesParBloc[3], 12);
  EXPECT_EQ(p.NomPoliceImpression[3], "Arial");
  EXPECT_EQ(p.Valeur2740[3], 3);
  EXPECT_EQ(p.ModeTitreSalles[3], 1);
  EXPECT_FALSE(p.SautPageDiplome[1]);
  // Days run from 1 to 7 and slots from 0 to 3; this line and the next take the first value past
  // each end.
  EXPECT_THROW((void)p.ImprimerJour(8), std::out_of_range);
  EXPECT_THROW((void)p.ModeTitre[4], std::out_of_range);

  // The writes are spread over the first, middle and last parts of the record and over flags,
  // numbers and text, so a shifted field would show up in the bytes below.
  p.ImprimerJour(7).Ecrire(3, true);
  p.SansCodeDiplomeProf.Ecrire(0, true);
  p.SansMemoOpt.Ecrire(1, false);
  p.LibelleLongDiplome.Ecrire(2, true);
  p.UnTableau.Ecrire(3, true);
  p.MargeBasMm.Ecrire(3, 99);
  p.TaillePoliceNoms.Ecrire(1, 14);
  p.TextePiedDePage.Ecrire(3, "Pied");
  p.ModeTitreDiplomes.Ecrire(3, 5);
  p.SautPageDiplome.Ecrire(1, true);

  velcor::platform::TMemoryStream flux;
  EcrireConfigurationUtilisateur(flux);
  const std::string o(flux.Octets().begin(), flux.Octets().end());
  // The header, eight blocks, then the planning block's size and its bytes.
  constexpr size_t kBloc = 256 + (4 + 7) + (4 + 64) + (4 + 4) + (4 + 4) + (4 + 256) + (4 + 64) + (4 + 6) + (4 + 36);
  // The blocks ahead of the planning record take 729 bytes, each being a four-byte size and its
  // content, after a header of 256. The size is asserted because the code below reads through a
  // raw pointer.
  ASSERT_GT(o.size(), kBloc + 4 + 2844);
  // 0x0B1C is 2844, the record's length, written low byte first.
  EXPECT_EQ(o.substr(kBloc, 4), Hex("1C 0B 00 00"));
  // Points into the string o, which must stay alive and unchanged while e is used.
  const auto* e = reinterpret_cast<const uint8_t*>(o.data()) + kBloc + 4;
  EXPECT_EQ(Octets(e, 0, 8), Hex("01 01 01 01 00 00 00 00"));
  // Each day has a row of four flags, so day 7 starts at 6 * 4 = 24 and its slot 3 is byte 27.
  EXPECT_EQ(Octets(e, 24, 4), Hex("00 00 00 01"));
  EXPECT_EQ(Octets(e, 52, 4), Hex("01 00 00 00"));
  EXPECT_EQ(Octets(e, 228, 8), Hex("01 01 01 01 01 00 01 01"));
  EXPECT_EQ(Octets(e, 304, 4), Hex("00 00 01 00"));
  EXPECT_EQ(Octets(e, 364, 4), Hex("00 00 00 01"));
  // Bottom margin 99 (63 in hexadecimal) in the last slot of its row, followed by the next row's
  // untouched default of 100.
  EXPECT_EQ(Octets(e, 480, 8), Hex("63 00 00 00 64 00 00 00"));
  EXPECT_EQ(Octets(e, 596, 8), Hex("06 00 00 00 0E 00 00 00"));
  // Slot 3 begins at 692 + 768 = 1460: length 4, then the letters of "Pied".
  EXPECT_EQ(Octets(e, 692 + 3 * 256, 5), Hex("04 50 69 65 64"));
  EXPECT_EQ(Octets(e, 2788, 8), Hex("05 00 00 00 01 00 00 00"));
  // The last four bytes of the record, with slot 1 set; together with the checks at offset 0 this
  // covers both ends.
  EXPECT_EQ(Octets(e, 2840, 4), Hex("00 01 00 00"));
  // A copy of the record in memory, needed because the block itself is overwritten with defaults
  // further down.
  const std::string ecrit = Octets(ParametresImpressionPlannings, 0, 2844);
  EXPECT_EQ(Octets(e, 0, 2844), ecrit);

  // Read back over the defaults: the same record, byte for byte.
  ParametresImpressionPlanningsParDefaut();
  // Proves that the reset changed the record. Without it, a read that did nothing would still pass
  // the comparison below.
  ASSERT_NE(Octets(ParametresImpressionPlannings, 0, 2844), ecrit);
  velcor::platform::TMemoryStream lu;
  lu.Write(o.data(), static_cast<int64_t>(o.size()));
  // Writing leaves the position at the end of the stream, so it must be moved back before reading.
  lu.SetPosition(0);
  LireConfigurationUtilisateur(lu);
  EXPECT_EQ(Octets(ParametresImpressionPlannings, 0, 2844), ecrit);
  // The same view as before the reset: it shows the reloaded values because it refers to the
  // global block.
  EXPECT_EQ(p.TextePiedDePage[3], "Pied");
  EXPECT_EQ(p.ModeTitreDiplomes[3], 5);
}

// One field changed from the defaults at a time; every slot, the general one (3) included.
TEST_F(ParametresAnciens, PlanningValidityChecksEverySlot) {
  using R = TypeParametresImpressionPlannings;
  // A row names one integer field through a pointer to member, the slot and value to write, and
  // the verdict expected. Text fields do not fit that type, so the font name is checked separately
  // after the loop.
  struct Cas {
    const char* nom;
    TRangeeEntiers R::*champ;
    int32_t slot;
    int32_t valeur;
    bool incorrect;
  };
  // Most limits are tried on both sides: size 20 passes and 21 fails, margin 99 passes and 100
  // fails. A first slot of 19 equals the last slot and is accepted, so a range of one slot is
  // valid.
  const Cas cas[] = {
      {"last slot of the day", &R::DernierCreneauImprime, 3, 19, false},
      {"last slot past the day", &R::DernierCreneauImprime, 3, 20, true},
      {"first slot after the last", &R::PremierCreneauImprime, 3, 19, false},
      {"first slot negative", &R::PremierCreneauImprime, 0, -1, true},
      {"first slot past the day", &R::PremierCreneauImprime, 2, 20, true},
      {"first day 0", &R::PremierJourImprime, 3, 0, true},
      {"last day past the days shown", &R::DernierJourImprime, 3, 7, true},
      {"last day before the first", &R::DernierJourImprime, 1, 0, true},
      {"standard 20", &R::TaillePoliceStandard, 3, 20, false},
      {"standard 21", &R::TaillePoliceStandard, 0, 21, true},
      {"standard below the minimum", &R::TaillePoliceStandard, 3, 1, true},
      {"minimum 0", &R::TaillePoliceMinimale, 3, 0, true},
      {"names 0", &R::TaillePoliceNoms, 3, 0, true},
      {"names 21", &R::TaillePoliceNoms, 1, 21, true},
      {"blocks 6", &R::BlocsParPage, 3, 6, false},
      {"blocks 7", &R::BlocsParPage, 3, 7, true},
      {"blocks 0", &R::BlocsParPage, 2, 0, true},
      {"resources 99", &R::RessourcesParBloc, 3, 99, false},
      {"resources 100", &R::RessourcesParBloc, 3, 100, true},
      {"legend 0", &R::LargeurLegendes, 3, 0, true},
      {"legend 100", &R::LargeurLegendes, 0, 100, true},
      {"left margin 99", &R::MargeGaucheMm, 3, 99, false},
      {"left margin 100", &R::MargeGaucheMm, 3, 100, true},
      {"top margin 100", &R::MargeHautMm, 1, 100, true},
      {"right margin 100", &R::MargeDroiteMm, 3, 100, true},
      {"bottom margin 100", &R::MargeBasMm, 2, 100, true},
  };
  const R p = ParametresPlannings();
  EXPECT_FALSE(ParametresPlanningsIncorrects()) << "defaults";
  for (const Cas& c : cas) {
    // Reset before each row, so that the verdict depends on a single changed value and not on an
    // earlier row's.
    ParametresImpressionPlanningsParDefaut();
    (p.*c.champ).Ecrire(c.slot, c.valeur);
    EXPECT_EQ(ParametresPlanningsIncorrects(), c.incorrect) << c.nom;
    // With one slot altered, the check of that slot must agree with the check of the whole record.
    EXPECT_EQ(ParametresPlanningsSlotValide(c.slot), !c.incorrect) << c.nom;
  }
  ParametresImpressionPlanningsParDefaut();
  p.NomPoliceImpression.Ecrire(3, "");
  EXPECT_TRUE(ParametresPlanningsIncorrects()) << "empty font name";

  // A failing general slot restores the whole record; a valid record is left as it is.
  ParametresImpressionPlanningsParDefaut();
  p.TextePiedDePage.Ecrire(0, "Gardé ?");
  // False means that nothing had to be restored, so the text just written must survive.
  EXPECT_FALSE(RetablirParametresPlanningsIncorrects());
  EXPECT_EQ(p.TextePiedDePage[0], "Gardé ?");
  // Slot 143 lies past the day's last slot, 19, which makes the general slot invalid.
  p.DernierCreneauImprime.Ecrire(3, 143);
  EXPECT_TRUE(RetablirParametresPlanningsIncorrects());
  EXPECT_EQ(p.DernierCreneauImprime[3], 19);
  // The text was in slot 0 and valid, yet it is gone: the restore resets the whole record, not
  // just the failing slot.
  EXPECT_EQ(p.TextePiedDePage[0], "");
}

}  // namespace
}  // namespace velcor::rapports::ancien
