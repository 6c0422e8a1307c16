// The column width chooser: conversions between pixels and millimetres, the printable columns with
// the last one cut, typed widths as a table (the refusals included), the zone changed to landscape
// keeping every width in millimetres, and a screenshot.
#include "reports/lists/QRVCLListeParametrable.h"

#include <gtest/gtest.h>

#include "controls/VclDialogue.h"
#include "tests/controls/Capture.h"

namespace velcor::listes {
namespace {

TEST(ZoneListe, Conversions) {
  const TZoneListe z{190, 399};
  EXPECT_EQ(z.PixelsEnMm(99 + 1), 48);
  EXPECT_EQ(z.MmEnPixels(60) - 1, 125);
  EXPECT_NEAR(z.DixiemesMmParPixel(), 1900.0 / 399, 1e-12);
  // Before the panel gave a zone, nothing converts.
  const TZoneListe vide{0, 0};
  EXPECT_EQ(vide.PixelsEnMm(100), 0);
  EXPECT_EQ(vide.MmEnPixels(60), 0);
  EXPECT_EQ(vide.DixiemesMmParPixel(), 1);
}

TEST(ZoneListe, ColonnesImprimables) {
  const TZoneListe z{190, 399};
  struct Cas {
    std::vector<int32_t> largeurs;
    int32_t imprimables;
    std::vector<int32_t> pixels;  // printed width of each position, in pixels
  };
  for (const Cas& c : {Cas{{150, 150, 150}, 3, {151, 151, 97, 0}},
                       Cas{{150, 150, 150, 40}, 3, {151, 151, 97, 0}},
                       Cas{{100, 100}, 2, {101, 101}},
                       Cas{{500}, 1, {399}},
                       Cas{{}, 0, {0}}}) {
    EXPECT_EQ(z.NombreColonnesImprimables(c.largeurs), c.imprimables);
    for (size_t k = 0; k < c.pixels.size(); ++k)
      EXPECT_NEAR(z.LargeurColonneImprimee(c.largeurs, static_cast<int32_t>(k + 1)), c.pixels[k] * z.DixiemesMmParPixel(), 1e-9)
          << c.largeurs.size() << " columns, position " << k + 1;
  }
}

TEST(ZoneListe, LargeursSaisies) {
  struct Cas {
    const char* texte;
    int32_t valeur;  // 0: refused
    const char* cle;
  };
  for (const Cas& c : {Cas{"60", 60, ""}, Cas{"1 2", 12, ""}, Cas{" 7 ", 7, ""}, Cas{"0", 0, "VclQrListeParametrableColonneNulle"},
                       Cas{"00", 0, "VclQrListeParametrableColonneNulle"},
                       Cas{"-5", 0, "VclQrListeParametrableColonneNulle"}, Cas{"5a", 0, "VclQrListeParametrableColonneEntiere"},
                       Cas{"", 0, "VclQrListeParametrableColonneEntiere"},
                       Cas{"99999999999", 0, "VclQrListeParametrableColonneEntiere"}}) {
    std::string cle;
    const auto v = LireLargeurSaisie(c.texte, cle);
    EXPECT_EQ(v.value_or(0), c.valeur) << c.texte;
    EXPECT_EQ(cle, c.cle) << c.texte;
  }
}

class Choix : public ::testing::Test {
 protected:
  void SetUp() override {
    controls::OrzMessageDlgProc = [this](bool, const std::string& texte, const std::string&, controls::TypeGenreMessage,
                                         controls::TypeBoutonsMessage, QWidget*, std::int32_t, std::int32_t, std::int32_t,
                                         bool) {
      messages.push_back(texte);
      return controls::mrOk;
    };
    choix.resize(510, 180);  // the zone strip 400 pixels wide: 399 less 1
    choix.SurDefinirColonne = [this] {
      for (const char* nom : {"Code", "Nom", "Prenom"})
        choix.Liste->AjouterColonne(nom, 150, {}, {}, choix.DessinLargeur(), choix.ActivationLargeur(), "");
    };
    choix.ActualiserPointeurInfosColonne = [this] { ++actualisations; };
    choix.CreerFenetre();
  }
  void TearDown() override { controls::OrzMessageDlgProc = nullptr; }
  TQRVCLListeParametrable choix;
  std::vector<std::string> messages;
  int actualisations = 0;
};

TEST_F(Choix, ZonePaysageEtSaisie) {
  ASSERT_EQ(choix.LargeurZonePixels(), 399);
  choix.DefinirLargeurZone(190);
  EXPECT_EQ(choix.TexteZone(), "Zone imprim\xE9" "e 190 mm");
  EXPECT_EQ(choix.NombreColonnesImprimables(), 3);
  EXPECT_EQ(choix.NomColonne(3), "Prenom");
  EXPECT_NEAR(choix.LargeurColonneImprimee(3), 97 * 1900.0 / 399, 1e-9);
  EXPECT_TRUE(choix.ColonneImprimable("Prenom"));
  // Landscape: every column keeps its millimetres (151 pixels = 72 mm), the strip its pixels.
  choix.DefinirLargeurZone(277);
  EXPECT_EQ(choix.LargeurZonePixels(), 399);
  for (int32_t p = 1; p <= 3; ++p) EXPECT_EQ(choix.PixelsEnMm(choix.LargeurColonneAffichee(p) + 1), 72) << p;
  // A typed width: 60 mm; a refused one keeps the width and says why.
  choix.DefinirLargeurZone(190);
  const int numero = choix.Liste->NumeroColonne("Nom");
  const int avant = actualisations;
  EXPECT_TRUE(choix.EditerLargeurColonne(numero, "60", true));
  EXPECT_EQ(choix.Liste->LargeurColonne(numero), 125);
  EXPECT_GT(actualisations, avant);
  EXPECT_FALSE(choix.EditerLargeurColonne(numero, "-5", true));
  EXPECT_EQ(choix.Liste->LargeurColonne(numero), 125);
  ASSERT_EQ(messages.size(), 1u);
  // A cancelled entry keeps the starting value.
  EXPECT_TRUE(choix.EditerLargeurColonne(numero, "", false));
  EXPECT_EQ(choix.PixelsEnMm(choix.Liste->LargeurColonne(numero) + 1), 60);
  choix.show();
  EXPECT_FALSE(Capturer(choix, "choix-largeurs").isNull());
}

}  // namespace
}  // namespace velcor::listes
