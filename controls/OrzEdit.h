#pragma once
// `TOrzEdit`: a one-line edit for a non-negative number with a fixed number of decimals. Its text is
// always formatted ("0,00"): digits are typed over the existing ones so that the layout never
// changes, a separator key only jumps to the decimals, deletion puts zeros back, and pasted text goes
// through the same filter as typed keys. Leaving it with a value outside [MinValue, MaxValue] fires
// `OnInvalidEntry`. The editing rules live in `TEditionNumerique`, a plain class over a text, a
// caret and a selection that a test drives key by key; the widget only forwards keys to it.

#include <QLineEdit>
#include <functional>
#include <string>

#include <memory>

#include "platform/ui/Geometrie.h"
#include "platform/ui/Styles.h"

namespace velcor::controls {

// The locale's decimal separator (the program's setting, "," when not set yet).
char SeparateurDecimalLocal();

class TEditionNumerique {
 public:
  explicit TEditionNumerique(char separateur = SeparateurDecimalLocal()) : separateur_(separateur) {}
  virtual ~TEditionNumerique() = default;

  std::string Texte;
  int Caret = 0;  // SelStart
  int SelLongueur = 0;
  bool ReadOnly = false;

  char Separateur() const { return separateur_; }
  int Decimals() const { return decimals_; }
  // Below 0 becomes 0, above 9 becomes 9; the value is reformatted with the new mask.
  void FixerDecimals(int decimals);
  // "0." followed by Decimals zeros, "0" without decimals.
  std::string Masque() const;
  // The text as a number; throws EConvertError on a malformed text.
  double Valeur() const;
  void FixerValeur(double valeur);
  std::string Formater(double valeur) const;

  // A typed character (8 is Backspace; 3, 22 and 24 are Ctrl+C, Ctrl+V, Ctrl+X). Answers false when
  // the character must go on to the edit unchanged (the three control keys), true when it was
  // handled or dropped here.
  virtual bool ToucheTapee(char c);
  // A key pressed (virtual key code); the Delete key is handled here and answers true.
  bool ToucheEnfoncee(std::uint16_t touche);
  // Deletes one character at the caret keeping the layout: key 46 is Delete, 8 Backspace.
  virtual void EffacerCaractere(std::uint16_t touche);
  // Deletes the selection one character at a time from its end, caret back at its start.
  void EffacerSelection();
  // The selected text; Couper deletes it too, Coller types each character of the text.
  std::string Selection() const;
  void Coller(const std::string& texte);

 protected:
  void Selectionner(int debut, int longueur) {
    Caret = debut;
    SelLongueur = longueur;
  }
  void Remplacer(const std::string& par);  // replaces the selection, caret after it
  char separateur_;
  int decimals_ = 2;
};

class TOrzEdit : public QLineEdit {
 public:
  explicit TOrzEdit(QWidget* parent = nullptr);

  platform::TAlignment Alignment() const { return alignment_; }
  void SetAlignment(platform::TAlignment a);
  int Decimals() const { return edition_->Decimals(); }
  void SetDecimals(int d);
  double Value() const;
  void SetValue(double v);
  double MinValue = 0;
  double MaxValue = 0;
  bool AutoSelect = true;
  std::function<void(TOrzEdit* sender)> OnInvalidEntry;

  // Shows the edit over the rectangle (width and height less one), focused; an empty rectangle hides it.
  void PlacerSurRectangle(const platform::TRect& r, bool repeindre);
  void MontrerSurRectangle(const platform::TRect& r) { PlacerSurRectangle(r, true); }

  TEditionNumerique& Edition() { return *edition_; }

 protected:
  // For a subclass with its own rules (the duration field).
  TOrzEdit(QWidget* parent, std::unique_ptr<TEditionNumerique> edition);
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  // The range check on leaving; the duration field has its own.
  virtual void Sortie();
  // Copies the logic's state to the widget and back.
  void Publier();
  void Relire();

  std::unique_ptr<TEditionNumerique> edition_;

 private:
  platform::TAlignment alignment_ = platform::taRightJustify;
};

}  // namespace velcor::controls
