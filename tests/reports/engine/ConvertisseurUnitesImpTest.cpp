// Unit conversions at given resolutions, as one table, and the converter made from the program's
// printer (the fake printers) and the screen.
#include "reports/engine/ConvertisseurUnitesImp.h"

#include <QTemporaryDir>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

#include "platform/ui/Imprimante.h"
#include "platform/ui/ImprimanteFactice.h"

namespace velcor::rapports {
namespace {

TEST(ConvertisseurUnitesImp, Conversions) {
  const TConvertisseurUnitesImp a600(600, 600, 96, 96);
  const TConvertisseurUnitesImp a300(300, 200, 120, 72);
  struct Cas {
    const char* nom;
    std::function<int()> calcul;
    int attendu;
  };
  const Cas cas[] = {
      {"72 pt a 600", [&] { return a600.PointsEnPixels(72); }, 600},
      {"12 pt a 600", [&] { return a600.PointsEnPixels(12); }, 100},
      {"10 pt vertical a 200", [&] { return a300.PointsEnPixels(10); }, 27},
      {"600 px a 600", [&] { return a600.PixelsEnDixiemesMmX(600); }, 254},
      {"1 px a 600", [&] { return a600.PixelsEnDixiemesMmX(1); }, 0},
      {"-1 px a 600", [&] { return a600.PixelsEnDixiemesMmX(-1); }, -1},
      {"1000 px vertical a 200", [&] { return a300.PixelsEnDixiemesMmY(1000); }, 1270},
      {"1 cm a 600", [&] { return a600.CentimetresEnPixelsX(1.0); }, 236},
      {"2,54 cm a 600", [&] { return a600.CentimetresEnPixelsY(2.54); }, 600},
      {"1 cm vertical a 200", [&] { return a300.CentimetresEnPixelsY(1.0); }, 78},
      {"0,5 pouce a 300", [&] { return a300.PoucesEnPixelsX(0.5); }, 150},
      {"1,5 pouce vertical a 200", [&] { return a300.PoucesEnPixelsY(1.5); }, 300},
      {"25,4 mm ecran a 96", [&] { return a600.MillimetresEnPixelsEcranX(25.4); }, 96},
      {"10 mm ecran a 96", [&] { return a600.MillimetresEnPixelsEcranY(10); }, 37},
      {"10 mm ecran vertical a 72", [&] { return a300.MillimetresEnPixelsEcranY(10); }, 28},
      {"600 px imprimante a 96", [&] { return a600.PixelsImprimanteEnEcranX(600); }, 96},
      {"601 px imprimante a 96", [&] { return a600.PixelsImprimanteEnEcranX(601); }, 96},
      {"-1 px imprimante a 96", [&] { return a600.PixelsImprimanteEnEcranY(-1); }, -1},
      {"100 px vertical 200 vers 72", [&] { return a300.PixelsImprimanteEnEcranY(100); }, 36},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.calcul(), c.attendu) << c.nom;
  EXPECT_DOUBLE_EQ(a600.PixelsEcranEnMillimetresX(96), 25.4);
  EXPECT_NEAR(a300.PixelsEcranEnMillimetresY(1), 25.4 / 72, 1e-12);
  // A printer that gave no resolution converts to nothing instead of dividing by zero.
  EXPECT_EQ(TConvertisseurUnitesImp(0, 0, 96, 96).PixelsEnDixiemesMmX(600), 0);
}

TEST(ConvertisseurUnitesImp, ResolutionsDeLImprimanteDuProgrammeEtDeLEcran) {
  // The fake printers given to the program's printer, which an earlier test may have made already
  // on the process's driver; given back after.
  QTemporaryDir dossier;
  platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteFactice(dossier.path().toStdString()));
  platform::ImprimanteDuProgramme().DefinirIndiceImprimante(1);  // "Factice 600"
  const TConvertisseurUnitesImp c;
  EXPECT_EQ(c.ResolutionImprimanteX(), 600);
  EXPECT_EQ(c.ResolutionImprimanteY(), 600);
  EXPECT_EQ(c.ResolutionEcranX(), 96);
  EXPECT_EQ(c.ResolutionEcranY(), 96);
  EXPECT_EQ(c.PixelsImprimanteEnEcranX(4961), 793);
  platform::ImprimanteDuProgramme().RemplacerPilote(platform::PiloteDuProcessus());
}

}  // namespace
}  // namespace velcor::rapports
