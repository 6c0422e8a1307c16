// The lunch-break settings, the countries, places and admission modalities.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EnvironnementDonnees.h"
#include "data/base/GlobalesBase.h"
#include "data/base/LiaisonServeur.h"
#include "data/base/NetXi.h"
#include "data/base/PauseDejeuner.h"
#include "data/base/ToutesTables.h"
#include "data/tables/Lieux.h"
#include "data/tables/ModalitesAdmission.h"
#include "data/tables/Pays.h"
#include "foundation/Xi.h"

namespace {

// These tests change global settings and hooks, so both ends of the fixture bring them back to a
// known state.
class ListesReference : public ::testing::Test {
 protected:
  void SetUp() override {
    // The students unit's hooks, which a test replaces: given back as they were, never unset.
    paysDesEleves_ = PaysDesEleves.FonctionBranchee();
    retirerPaysDesEleves_ = RetirerPaysDesEleves.FonctionBranchee();
    Liaison = {};
    GeometrieParDefaut();
    CreerToutesLesTables();
    InscrireToutesLesTables();
  }
  void TearDown() override {
    Liaison = {};
    GeometrieParDefaut();
    // Comes after the geometry is reset, because the default break is worked out from the length
    // of the day.
    ValiderPauseDejeuner(0);
    PaysDesEleves = paysDesEleves_;
    RetirerPaysDesEleves = retirerPaysDesEleves_;
    LibererToutesLesTables();
  }
  decltype(PaysDesEleves)::Fonction paysDesEleves_;
  decltype(RetirerPaysDesEleves)::Fonction retirerPaysDesEleves_;
};

TEST_F(ListesReference, LunchBreakValidation) {
  // s is the number of slots in a day and h in an hour. With garder at 0 everything returns to the
  // defaults: for 20 slots, start 8, end 12, length 2. Otherwise only the faulty field is
  // replaced: a length of 6 doesn't fit between 5 and 9 and becomes 2, while the start and end are
  // kept. Slots count from 0, so an end of 20 is out of a 20-slot day and 19 is accepted. A day of
  // 4 slots gets smaller defaults, 2, 3 and 1.
  struct Cas {
    const char* nom;
    int32_t s, h;
    int32_t garder;
    uint32_t debut;
    int32_t fin;
    uint32_t duree;
    uint8_t genres;
    uint32_t debutAttendu;
    int32_t finAttendue;
    uint32_t dureeAttendue;
    uint8_t genresAttendus;
  } cas[] = {
      {"reset", 20, 2, 0, 3, 4, 1, 1, 8, 12, 2, 29},
      {"start 0 alone", 20, 2, 1, 0, 12, 2, 1, 8, 12, 2, 1},
      {"length too long", 20, 2, 1, 5, 9, 6, 28, 5, 9, 2, 28},
      {"length too long, long hours", 20, 6, 1, 5, 9, 6, 28, 5, 9, 2, 28},
      {"start past the day", 20, 2, 1, 19, 19, 1, 1, 8, 19, 1, 1},
      {"end at the day's end", 20, 2, 1, 9, 20, 2, 1, 9, 12, 2, 1},
      {"short day", 4, 2, 0, 0, 0, 0, 0, 2, 3, 1, 29},
      {"valid", 20, 2, 1, 7, 13, 3, 1, 7, 13, 3, 1},
  };
  for (const Cas& c : cas) {
    // The geometry must be in place before the validation, which reads it for both limits and
    // defaults.
    Geometrie.CreneauxParJour = c.s;
    Geometrie.CreneauxParHeure = c.h;
    // Activation starts at 1, so the reset case can show that it is cleared.
    PauseDejeuner = {1, c.debut, c.fin, c.duree, c.genres};
    ValiderPauseDejeuner(c.garder);
    EXPECT_EQ(PauseDejeuner.Debut, c.debutAttendu) << c.nom;
    EXPECT_EQ(PauseDejeuner.Fin, c.finAttendue) << c.nom;
    EXPECT_EQ(PauseDejeuner.Duree, c.dureeAttendue) << c.nom;
    EXPECT_EQ(PauseDejeuner.Genres, c.genresAttendus) << c.nom;
    EXPECT_EQ(PauseDejeuner.Activation, c.garder == 0 ? 0 : 1) << c.nom;
  }
}

TEST_F(ListesReference, LunchBreakSetters) {
  ValiderPauseDejeuner(0);
  // 29 is already the value after the reset, and setting an equal value reports no change.
  EXPECT_FALSE(ModifierGenresPauseDejeuner(29, false));
  EXPECT_TRUE(ModifierGenresPauseDejeuner(1, false));
  EXPECT_EQ(PauseDejeuner.Activation, 1);
  // Setting the kinds to 0 switches the break off, just as a non-zero value switched it on.
  EXPECT_TRUE(ModifierGenresPauseDejeuner(0, false));
  EXPECT_EQ(PauseDejeuner.Activation, 0);
  const uint8_t genres = 28;
  // This command carries its value in the payload byte, while the one for the end carries it in
  // the second argument with no payload.
  EXPECT_TRUE(TraiterCommandePauseDejeuner(CM_MODIFIER_GENRESRESSOURCES_DEMIPENSION, 0, &genres, 1));
  EXPECT_EQ(PauseDejeuner.Activation, 1);
  EXPECT_TRUE(TraiterCommandePauseDejeuner(CM_MODIFIER_FINDEMIPENSION, 14, nullptr, 0));
  EXPECT_EQ(PauseDejeuner.Fin, 14);
  EXPECT_FALSE(TraiterCommandePauseDejeuner(0x80030005, 1, nullptr, 0));
  // Sent while another client may hold the base: nothing changes until the echo.
  int envois = 0;
  Liaison.EstHorsModeExclusif = [] { return 1; };
  Liaison.EnvoyerCommandeServeur = [&](uint32_t, int32_t, int32_t, const void*, bool, void*, int32_t) -> uint8_t {
    ++envois;
    return 1;
  };
  EXPECT_TRUE(ModifierDureePauseDejeuner(3, false));
  // Still the default: the call returns true because the command was sent, not because the value
  // changed.
  EXPECT_EQ(PauseDejeuner.Duree, 2u);
  EXPECT_EQ(envois, 1);
}

TEST_F(ListesReference, CountriesAndPlaces) {
  // The literal is cut in two because a hexadecimal escape takes as many hex digits as follow it,
  // and the "a" of "aise" is one.
  ASSERT_TRUE(CreerPays("France", "fran\xE7" "aise", "FRA"));
  const uint32_t france = XiNumeroCourant(TablePays);
  ASSERT_TRUE(CreerPays("Suisse", "suisse", "FRA")) << "two countries may share a code";
  // Names and nationalities must be unique regardless of case, whereas the code need not be.
  EXPECT_FALSE(CreerPays("FRANCE", "autre", "X")) << "not a name";
  EXPECT_FALSE(CreerPays("Autre", "Suisse", "X")) << "nor a nationality";
  EXPECT_EQ(XiNombre(TablePays), 2);
  EXPECT_EQ(CodePays(france), "FRA");
  EXPECT_EQ(NationalitePays(france), "fran\xE7" "aise");

  ASSERT_TRUE(CreerLieu("Lyon"));
  const uint32_t lyon = XiNumeroCourant(TableLieux);
  EXPECT_EQ(TableLieux->Pays, 0u) << "a place created here has no country";
  // No country has this number, so the place keeps its 0. The call acts on the current place,
  // which is still Lyon.
  EXPECT_FALSE(ModifierPaysLieu(77));
  EXPECT_TRUE(ModifierPaysLieu(france));
  ASSERT_TRUE(CreerLieu("Gen\xE8ve"));
  EXPECT_TRUE(ModifierPaysLieu(france));
  EXPECT_FALSE(CreerLieu("LYON"));
  int lieux = 0;
  ParcourirLieuxDuPays(france, [&](uint32_t) {
    ++lieux;
    // Returning false lets the walk go on to the next place.
    return false;
  });
  EXPECT_EQ(lieux, 2);

  // Stored place: the country travels by its id and comes back as its record number.
  ASSERT_TRUE(XiAllerA(TablePays, france));
  // An id unlike the record number, so that the stored bytes show which of the two was written.
  TablePays->Ident = 66;
  XiModifier(TablePays);
  ASSERT_TRUE(XiAllerA(TableLieux, lyon));
  uint8_t stocke[kTailleLieuStocke];
  LieuMemoireVersStocke(TableLieux, stocke, 36, 1);
  // The name takes 32 bytes, its length included (1 + 4 + 27), and the id 66 = hex 42 follows at
  // offset 32.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(stocke), 36),
            velcor::test::Hex("04 4C 79 6F 6E") + std::string(27, '\0') + velcor::test::Hex("42 00 00 00"));
  TypeLieu relu;
  ASSERT_TRUE(LieuStockeVersMemoire(stocke, &relu, 72, kOperationInsertion));
  EXPECT_EQ(relu.Pays, france);
  // Changes the stored id to one that no country has. The place must still load, with no country.
  stocke[32] = 9;
  ASSERT_TRUE(LieuStockeVersMemoire(stocke, &relu, 72, kOperationInsertion));
  EXPECT_EQ(relu.Pays, 0u) << "a country that does not exist";

  std::vector<uint32_t> retires;
  RetirerPaysDesEleves = [&](uint32_t p) { retires.push_back(p); };
  PaysDesEleves = [&](uint32_t p) { return p == france; };
  // Both calls below act on the current country, and the walks above may have moved the position.
  ASSERT_TRUE(XiAllerA(TablePays, france));
  EXPECT_TRUE(PaysUtilise());
  // Being in use doesn't prevent the deletion. The students are told through the hook and the
  // places lose their reference, so no record number is left pointing at a deleted country.
  EXPECT_TRUE(SupprimerPaysCourant());
  EXPECT_EQ(retires, std::vector<uint32_t>{france});
  EXPECT_EQ(XiNombre(TablePays), 1);
  for (bool b = XiPremier(TableLieux, 0); b; b = XiSuivant(TableLieux, 0))
    EXPECT_EQ(TableLieux->Pays, 0u) << "places of a deleted country have none";
}

TEST_F(ListesReference, AdmissionModalities) {
  ASSERT_TRUE(CreerModalite("Admission sur dossier"));
  EXPECT_FALSE(CreerModalite("ADMISSION SUR DOSSIER"));
  ASSERT_TRUE(CreerModalite("Concours"));
  // The search ignores case and makes the record found current, which the renaming then acts on;
  // without it, "Concours" would be renamed.
  EXPECT_TRUE(ChercherModaliteParNom("admission sur dossier"));
  EXPECT_TRUE(RenommerModalite("Dossier"));
  EXPECT_EQ(NomModaliteCourante(), "Dossier");
  // A refused name must leave the current record as it was, which the next line verifies.
  EXPECT_FALSE(RenommerModalite("Concours"));
  EXPECT_EQ(NomModaliteCourante(), "Dossier");
  EXPECT_TRUE(SupprimerModaliteCourante());
  EXPECT_EQ(XiNombre(TableModalites), 1);
  EXPECT_NE(TableDisciplines, nullptr) << "created with the other tables";
  EXPECT_EQ(NombreTablesPersistantes(), 42) << "and never registered";
}

}  // namespace
