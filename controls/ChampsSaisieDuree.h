#pragma once
// `TChampsSaisieDuree`: the numeric edit of `TOrzEdit` made to enter a duration, as hours and minutes
// ("12h30", value in minutes) or hours and hundredths ("12,50", value in hundredths of an hour), with
// an optional sign. Hour digits push in from the right up to the number the bounds allow, minute
// tens above 5 are refused, "+" and "-" set the sign when the minimum is negative. Its rules are
// `TEditionDuree`, a plain class. `SaisieSurPlaceDuree` lays such a field over a rectangle of a
// control and runs a nested loop until the user validates, cancels or leaves it.

#include <cstdint>
#include <string>

#include "controls/OrzEdit.h"

namespace velcor::controls {

class TEditionDuree : public TEditionNumerique {
 public:
  TEditionDuree(bool centiemes, int minimum, int maximum, char separateur = SeparateurDecimalLocal());

  bool Centiemes() const { return centiemes_; }
  int ChiffresMin() const { return chiffresMin_; }
  int ChiffresMax() const { return chiffresMax_; }
  int LongueurMax() const { return longueurMax_; }
  double MinValue;
  double MaxValue;

  // The duration written in the field's form, and read back (EConvertError on a malformed text).
  std::string Ecrire(std::int32_t duree) const;
  std::int32_t Lire(const std::string& texte) const;

  bool ToucheTapee(char c) override;
  void EffacerCaractere(std::uint16_t touche) override;

 private:
  bool EstSeparateur(char c) const;
  bool centiemes_;
  int chiffresMin_ = 0;
  int chiffresMax_ = 0;
  int longueurMax_ = 0;
};

// Entry flags of the in-place duration entry.
inline constexpr std::uint8_t sdValidee = 1 << 0;
inline constexpr std::uint8_t sdAnnulee = 1 << 1;
inline constexpr std::uint8_t sdRefusee = 1 << 2;  // an out-of-range message or an error was shown
inline constexpr std::uint8_t sdSortie = 1 << 3;   // leaving by Enter or Tab

class TChampsSaisieDuree : public TOrzEdit {
 public:
  // No border when `bordure` ≤ 0. Created hidden and out of the tab order.
  TChampsSaisieDuree(QWidget* owner, int bordure, int minimum, int maximum, bool centiemes);

  TEditionDuree& Duree() { return static_cast<TEditionDuree&>(*edition_); }
  bool Requis = false;
  // Shows the out-of-range message, once per entry.
  void SignalerHorsLimites();

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void Sortie() override;
};

// The entry flags of the in-place duration entry (program-wide, one entry at a time).
std::uint8_t& DrapeauxSaisieDuree();
// The field of the in-place duration entry, none when no entry is open.
TChampsSaisieDuree* ChampSaisieDuree();
bool EstSaisieDureeEnCours();

// True when the user validated a duration within the bounds, then written to `duree`; the maximum is
// bounded to 30000000. False at once when another in-place duration entry is open.
bool SaisieSurPlaceDuree(QWidget* controle, const platform::TRect& rectangle, bool autoSelect, bool centiemes,
                         int bordure, int minimum, int maximum, std::int32_t& duree);

}  // namespace velcor::controls
