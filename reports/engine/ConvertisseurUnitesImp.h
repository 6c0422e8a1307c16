#pragma once
// Conversions between the units a report meets: centimetres, inches, points and tenths of a
// millimetre on one side, printer pixels and screen pixels on the other. A converter keeps the four
// resolutions (pixels per inch) it was given or read when it was made and never reads them again, so
// one converter serves a whole run of a report. Every result that is a pixel count is the largest
// integer not above the exact value.

#include "foundation/ObjetInterfacable.h"

namespace velcor::rapports {

class TConvertisseurUnitesImp : public TObject {
  VELCOR_CLASSE(TConvertisseurUnitesImp, TObject)

 public:
  // The resolutions of the program's selected printer (platform/ui/Imprimante.h) and of the screen.
  TConvertisseurUnitesImp();
  TConvertisseurUnitesImp(int imprimanteX, int imprimanteY, int ecranX, int ecranY);
  ~TConvertisseurUnitesImp() override;

  int PoucesEnPixelsX(double pouces) const;
  int PoucesEnPixelsY(double pouces) const;
  int CentimetresEnPixelsX(double centimetres) const;
  int CentimetresEnPixelsY(double centimetres) const;
  // A point is 1/72 inch, measured vertically.
  int PointsEnPixels(double points) const;
  int PixelsEnDixiemesMmX(int pixels) const;
  int PixelsEnDixiemesMmY(int pixels) const;
  int MillimetresEnPixelsEcranX(double millimetres) const;
  int MillimetresEnPixelsEcranY(double millimetres) const;
  // Not rounded.
  double PixelsEcranEnMillimetresX(int pixels) const;
  double PixelsEcranEnMillimetresY(int pixels) const;
  int PixelsImprimanteEnEcranX(int pixels) const;
  int PixelsImprimanteEnEcranY(int pixels) const;

  int ResolutionImprimanteX() const { return imprimanteX_; }
  int ResolutionImprimanteY() const { return imprimanteY_; }
  int ResolutionEcranX() const { return ecranX_; }
  int ResolutionEcranY() const { return ecranY_; }

 private:
  int imprimanteX_ = 0;
  int imprimanteY_ = 0;
  int ecranX_ = 0;
  int ecranY_ = 0;
};

// The converter of the report that runs (made and freed by the report; nullptr between runs). The
// margins and font sizes of a run are all converted by it.
extern TConvertisseurUnitesImp* ConvertisseurUnitesImp;

}  // namespace velcor::rapports
