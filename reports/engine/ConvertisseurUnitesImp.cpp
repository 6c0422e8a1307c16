#include "reports/engine/ConvertisseurUnitesImp.h"

#include <cmath>

#include "platform/ui/Imprimante.h"
#include "platform/ui/Systeme.h"

namespace velcor::rapports {

namespace {

// The ratios are written as divisions by the factors (2.54 cm and 72 points to the inch), which are
// the very double values a caller writes, and worked in extended precision: a value falling on a
// whole pixel (1 inch given as 2.54 cm or 25.4 mm, 72 points) lands on it instead of just below it.
constexpr long double kCentimetresParPouce = 2.54;
constexpr long double kMillimetresParPouce = 25.4;
constexpr long double kPointsParPouce = 72.0;

int Plancher(long double v) { return static_cast<int>(std::floor(v)); }

// floor(n x a / b) in whole numbers; 0 for a resolution that is not positive.
int ProduitQuotient(int n, int a, int b) {
  if (b <= 0) return 0;
  const long long produit = static_cast<long long>(n) * a;
  long long q = produit / b;
  if (produit % b != 0 && produit < 0) --q;
  return static_cast<int>(q);
}

}  // namespace

TConvertisseurUnitesImp* ConvertisseurUnitesImp = nullptr;

TConvertisseurUnitesImp::TConvertisseurUnitesImp() {
  const platform::GeometrieImpression g = platform::ImprimanteDuProgramme().Geometrie();
  imprimanteX_ = g.ResolutionX;
  imprimanteY_ = g.ResolutionY;
  ecranX_ = platform::MetriqueSysteme(platform::Metrique::ResolutionEcranX);
  ecranY_ = platform::MetriqueSysteme(platform::Metrique::ResolutionEcranY);
}

TConvertisseurUnitesImp::TConvertisseurUnitesImp(int imprimanteX, int imprimanteY, int ecranX, int ecranY)
    : imprimanteX_(imprimanteX), imprimanteY_(imprimanteY), ecranX_(ecranX), ecranY_(ecranY) {}

TConvertisseurUnitesImp::~TConvertisseurUnitesImp() { imprimanteX_ = imprimanteY_ = ecranX_ = ecranY_ = 0; }

int TConvertisseurUnitesImp::PoucesEnPixelsX(double pouces) const { return Plancher(pouces * static_cast<long double>(imprimanteX_)); }
int TConvertisseurUnitesImp::PoucesEnPixelsY(double pouces) const { return Plancher(pouces * static_cast<long double>(imprimanteY_)); }

int TConvertisseurUnitesImp::CentimetresEnPixelsX(double centimetres) const {
  return Plancher(centimetres * static_cast<long double>(imprimanteX_) / kCentimetresParPouce);
}
int TConvertisseurUnitesImp::CentimetresEnPixelsY(double centimetres) const {
  return Plancher(centimetres * static_cast<long double>(imprimanteY_) / kCentimetresParPouce);
}

int TConvertisseurUnitesImp::PointsEnPixels(double points) const {
  return Plancher(points * static_cast<long double>(imprimanteY_) / kPointsParPouce);
}

int TConvertisseurUnitesImp::PixelsEnDixiemesMmX(int pixels) const { return ProduitQuotient(pixels, 254, imprimanteX_); }
int TConvertisseurUnitesImp::PixelsEnDixiemesMmY(int pixels) const { return ProduitQuotient(pixels, 254, imprimanteY_); }

int TConvertisseurUnitesImp::MillimetresEnPixelsEcranX(double millimetres) const {
  return Plancher(millimetres * static_cast<long double>(ecranX_) / kMillimetresParPouce);
}
int TConvertisseurUnitesImp::MillimetresEnPixelsEcranY(double millimetres) const {
  return Plancher(millimetres * static_cast<long double>(ecranY_) / kMillimetresParPouce);
}

double TConvertisseurUnitesImp::PixelsEcranEnMillimetresX(int pixels) const {
  return static_cast<double>(pixels * kMillimetresParPouce / ecranX_);
}
double TConvertisseurUnitesImp::PixelsEcranEnMillimetresY(int pixels) const {
  return static_cast<double>(pixels * kMillimetresParPouce / ecranY_);
}

int TConvertisseurUnitesImp::PixelsImprimanteEnEcranX(int pixels) const { return ProduitQuotient(pixels, ecranX_, imprimanteX_); }
int TConvertisseurUnitesImp::PixelsImprimanteEnEcranY(int pixels) const { return ProduitQuotient(pixels, ecranY_, imprimanteY_); }

}  // namespace velcor::rapports
