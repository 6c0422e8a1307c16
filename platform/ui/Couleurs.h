#pragma once
// The class library's colour value, 0x00BBGGRR, with the system colours (high byte 0x80, index in the
// low byte) resolved against one fixed table, so that every drawing is the same on every machine.
// `VersQColor` is the one crossing to Qt; arithmetic on colours always works on the resolved RGB value.

#include <QColor>
#include <cstdint>

namespace velcor::platform {

using TColor = std::int32_t;

constexpr TColor RGB(int r, int g, int b) {
  return static_cast<TColor>((static_cast<std::uint32_t>(b & 0xFF) << 16) |
                             (static_cast<std::uint32_t>(g & 0xFF) << 8) | static_cast<std::uint32_t>(r & 0xFF));
}
constexpr int RougeDe(TColor c) { return static_cast<int>(static_cast<std::uint32_t>(c) & 0xFF); }
constexpr int VertDe(TColor c) { return static_cast<int>((static_cast<std::uint32_t>(c) >> 8) & 0xFF); }
constexpr int BleuDe(TColor c) { return static_cast<int>((static_cast<std::uint32_t>(c) >> 16) & 0xFF); }

constexpr TColor CouleurSysteme(int index) { return static_cast<TColor>(0x80000000u | static_cast<std::uint32_t>(index)); }
constexpr bool EstCouleurSysteme(TColor c) { return (static_cast<std::uint32_t>(c) & 0xFF000000u) == 0x80000000u; }

// Named colours of the class library.
constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clMaroon = RGB(128, 0, 0);
constexpr TColor clGreen = RGB(0, 128, 0);
constexpr TColor clOlive = RGB(128, 128, 0);
constexpr TColor clNavy = RGB(0, 0, 128);
constexpr TColor clPurple = RGB(128, 0, 128);
constexpr TColor clTeal = RGB(0, 128, 128);
constexpr TColor clGray = RGB(128, 128, 128);
constexpr TColor clSilver = RGB(192, 192, 192);
constexpr TColor clRed = RGB(255, 0, 0);
constexpr TColor clLime = RGB(0, 255, 0);
constexpr TColor clYellow = RGB(255, 255, 0);
constexpr TColor clBlue = RGB(0, 0, 255);
constexpr TColor clFuchsia = RGB(255, 0, 255);
constexpr TColor clAqua = RGB(0, 255, 255);
constexpr TColor clWhite = RGB(255, 255, 255);
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

// System colours (the index is the Windows colour index).
constexpr TColor clScrollBar = CouleurSysteme(0);
constexpr TColor clBackground = CouleurSysteme(1);
constexpr TColor clActiveCaption = CouleurSysteme(2);
constexpr TColor clInactiveCaption = CouleurSysteme(3);
constexpr TColor clMenu = CouleurSysteme(4);
constexpr TColor clWindow = CouleurSysteme(5);
constexpr TColor clWindowFrame = CouleurSysteme(6);
constexpr TColor clMenuText = CouleurSysteme(7);
constexpr TColor clWindowText = CouleurSysteme(8);
constexpr TColor clCaptionText = CouleurSysteme(9);
constexpr TColor clActiveBorder = CouleurSysteme(10);
constexpr TColor clInactiveBorder = CouleurSysteme(11);
constexpr TColor clAppWorkSpace = CouleurSysteme(12);
constexpr TColor clHighlight = CouleurSysteme(13);
constexpr TColor clHighlightText = CouleurSysteme(14);
constexpr TColor clBtnFace = CouleurSysteme(15);
constexpr TColor clBtnShadow = CouleurSysteme(16);
constexpr TColor clGrayText = CouleurSysteme(17);
constexpr TColor clBtnText = CouleurSysteme(18);
constexpr TColor clInactiveCaptionText = CouleurSysteme(19);
constexpr TColor clBtnHighlight = CouleurSysteme(20);
constexpr TColor cl3DDkShadow = CouleurSysteme(21);
constexpr TColor cl3DLight = CouleurSysteme(22);
constexpr TColor clInfoText = CouleurSysteme(23);
constexpr TColor clInfoBk = CouleurSysteme(24);

// The RGB value of a colour: system colours through the table, clNone and clDefault as white and black.
TColor CouleurVersRGB(TColor couleur);
QColor VersQColor(TColor couleur);
TColor DepuisQColor(const QColor& couleur);

}  // namespace velcor::platform
