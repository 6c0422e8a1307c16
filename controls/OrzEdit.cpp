/*
 * Edits a formatted decimal number in place, with the rules in a plain class and a Qt line edit
 * around it. On a key, the widget loads text, caret and selection into the logic with Relire, lets
 * the logic change them, then writes them back with Publier. Skipping the first step would edit a
 * stale state; skipping the last would leave the change invisible. Caret positions count from 0,
 * while the deletion code works on 1-based character positions.
 */
#include "controls/OrzEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <cmath>
#include <cstdio>

#include "foundation/Times.h"
#include "platform/core/EConvertError.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Touches.h"

namespace velcor::controls {

using namespace platform;

char SeparateurDecimalLocal() { return SeparateurDecimal.empty() ? ',' : SeparateurDecimal[0]; }

namespace {

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }
bool EstSeparateurTouche(char c) { return c == ',' || c == '.'; }

}  // namespace

// The number is read before the text is rebuilt, so 12,34 taken to one decimal becomes 12,3. A
// malformed text counts as 0 here instead of throwing.
void TEditionNumerique::FixerDecimals(int decimals) {
  if (decimals < 0) decimals = 0;
  if (decimals > 9) decimals = 9;
  double valeur = 0;
  try {
    valeur = Valeur();
  } catch (const EConvertError&) {
  }
  decimals_ = decimals;
  FixerValeur(valeur);
}

std::string TEditionNumerique::Masque() const {
  return decimals_ == 0 ? std::string("0") : "0." + std::string(static_cast<std::size_t>(decimals_), '0');
}

std::string TEditionNumerique::Formater(double valeur) const {
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "%.*f", decimals_, valeur);
  std::string texte = tampon;
  for (char& c : texte)
    if (c == '.') c = separateur_;
  return texte;
}

double TEditionNumerique::Valeur() const {
  std::string texte = Texte;
  // Both the configured separator and a comma are turned into the point that the conversion
  // expects.
  for (char& c : texte)
    if (c == separateur_ || c == ',') c = '.';
  std::size_t lus = 0;
  double v = 0;
  try {
    v = std::stod(texte, &lus);
  } catch (const std::exception&) {
    lus = 0;
  }
  // The whole text must have been consumed, so trailing characters are refused. The empty text
  // needs its own test because its length also equals the count of 0, and a leading space because
  // stod skips it.
  if (texte.empty() || lus != texte.size() || texte[0] == ' ')
    throw EConvertError("'" + Texte + "' n'est pas une valeur en virgule flottante correcte");
  return v;
}

void TEditionNumerique::FixerValeur(double valeur) {
  Texte = Formater(valeur);
  Selectionner(0, 0);
}

void TEditionNumerique::Remplacer(const std::string& par) {
  // Caret is the start of the selection; with nothing selected this is a plain insertion.
  Texte.replace(static_cast<std::size_t>(Caret), static_cast<std::size_t>(SelLongueur), par);
  Caret += static_cast<int>(par.size());
  SelLongueur = 0;
}

std::string TEditionNumerique::Selection() const {
  return Texte.substr(static_cast<std::size_t>(Caret), static_cast<std::size_t>(SelLongueur));
}

void TEditionNumerique::EffacerCaractere(std::uint16_t touche) {
  const int p = Caret + (touche == VK_DELETE ? 1 : 0);  // 1-based position of the character
  const int longueur = static_cast<int>(Texte.size());
  if (p <= 0 || p > longueur) return;
  // With 2 decimals, 12,34 has its separator at position 3. Delete with the caret at 3 targets
  // position 4: the 3 goes, the 4 moves left and a zero fills the end, giving 12,40.
  if (decimals_ > 0) {
    const int separateur = longueur - decimals_;  // 1-based position of the separator
    if (p > separateur) {
      Texte.erase(static_cast<std::size_t>(p - 1), 1);
      Texte += '0';
      Selectionner(p - 1, 0);
    } else if (p == separateur) {
      // The separator itself is never erased: Delete steps over it to the right, Backspace to the
      // left.
      Selectionner(touche == VK_DELETE ? separateur : separateur - 1, 0);
    } else if (p == 1 && separateur == 2) {
      // The last digit before the separator becomes 0, so 5,00 turns into 0,00 and the integer
      // part is never empty.
      Texte = "0" + Texte.substr(1);
      Selectionner(1, 0);
    } else {
      Texte.erase(static_cast<std::size_t>(p - 1), 1);
      Selectionner(p - 1, 0);
    }
  } else if (longueur == 1) {
    Texte = "0";
    Selectionner(1, 0);
  } else {
    Texte.erase(static_cast<std::size_t>(p - 1), 1);
    Selectionner(p - 1, 0);
  }
}

void TEditionNumerique::EffacerSelection() {
  const int debut = Caret, longueur = SelLongueur;
  // Backspacing from the end keeps the positions still to be treated unshifted. In 12,34 with the
  // middle three characters selected, the steps give 12,40, then a hop over the separator, then
  // 1,40.
  Selectionner(debut + longueur, 0);
  for (int i = 0; i < longueur; ++i) EffacerCaractere(VK_BACK);
  Selectionner(debut, 0);
}

bool TEditionNumerique::ToucheEnfoncee(std::uint16_t touche) {
  if (touche != VK_DELETE) return false;
  if (ReadOnly) return true;
  if (SelLongueur == 0) EffacerCaractere(VK_DELETE);
  else EffacerSelection();
  return true;
}

bool TEditionNumerique::ToucheTapee(char c) {
  if (c == 3 || c == 22 || c == 24) return false;
  if (ReadOnly) return true;
  const bool avaitSelection = SelLongueur > 0;
  // A separator key drops the selection without deleting it, since it just moves the caret.
  if (EstSeparateurTouche(c)) SelLongueur = 0;
  else if (avaitSelection) EffacerSelection();
  if (!EstChiffre(c) && !EstSeparateurTouche(c) && c != 8) return true;
  if (EstSeparateurTouche(c) && decimals_ == 0) return true;
  const int longueur = static_cast<int>(Texte.size());
  // At the end of the decimals there is no digit left to type over, so the key is swallowed.
  if (decimals_ > 0 && c != 8 && !EstSeparateurTouche(c) && Caret >= longueur) return true;
  if (EstSeparateurTouche(c)) {
    // Lands just after the separator: 5 - 2 = 3 in 12,34.
    Selectionner(longueur - decimals_, 0);
    return true;
  }
  if (c == 8) {
    if (!avaitSelection) EffacerCaractere(VK_BACK);
    return true;
  }
  // A leading zero is replaced rather than pushed along: typing 5 at the start of 0,00 gives 5,00.
  if (Caret <= 1 && !Texte.empty() && Texte[0] == '0') {
    Selectionner(0, 1);
  } else if (decimals_ > 0) {
    // Just before the separator a digit is inserted, the one place where the integer part grows:
    // 12,34 with the caret at 2 and a 5 gives 125,34. Elsewhere the digit under the caret is
    // overwritten.
    if (Caret != longueur - decimals_ - 1) Selectionner(Caret, 1);
  }
  Remplacer(std::string(1, c));
  return true;
}

void TEditionNumerique::Coller(const std::string& texte) {
  if (ReadOnly) return;
  if (SelLongueur > 0) EffacerSelection();
  // Characters pass one by one through the key filter, so 7,5 pasted at the start of 0,00 gives
  // 7,00, jumps the separator, then gives 7,50.
  for (char c : texte) ToucheTapee(c);
}

// ---- the widget ----

TOrzEdit::TOrzEdit(QWidget* parent) : TOrzEdit(parent, std::make_unique<TEditionNumerique>()) {}

TOrzEdit::TOrzEdit(QWidget* parent, std::unique_ptr<TEditionNumerique> edition)
    : QLineEdit(parent), edition_(std::move(edition)) {
  setContextMenuPolicy(Qt::NoContextMenu);  // its paste would bypass the filter
  resize(73, sizeHint().height());
  SetAlignment(taRightJustify);
  SetValue(0);
}

void TOrzEdit::SetAlignment(TAlignment a) {
  alignment_ = a;
  setAlignment((a == taLeftJustify ? Qt::AlignLeft : a == taCenter ? Qt::AlignHCenter : Qt::AlignRight) |
               Qt::AlignVCenter);
}

void TOrzEdit::SetDecimals(int d) {
  Relire();
  edition_->FixerDecimals(d);
  Publier();
}

// Answers from the logic's copy of the text, and lets EConvertError through if that text is
// malformed.
double TOrzEdit::Value() const { return edition_->Valeur(); }

void TOrzEdit::SetValue(double v) {
  edition_->FixerValeur(v);
  Publier();
}

void TOrzEdit::Publier() {
  const QString texte = VersQString(edition_->Texte);
  // The caret is placed after setText because setText moves it to the end.
  if (text() != texte) setText(texte);
  if (edition_->SelLongueur > 0) setSelection(edition_->Caret, edition_->SelLongueur);
  else setCursorPosition(edition_->Caret);
}

void TOrzEdit::Relire() {
  edition_->Texte = DepuisQString(text());
  edition_->ReadOnly = isReadOnly();
  if (hasSelectedText()) {
    // The widget's cursor may sit at either end of a selection, whereas the logic needs its start.
    edition_->Caret = selectionStart();
    edition_->SelLongueur = static_cast<int>(selectedText().size());
  } else {
    edition_->Caret = cursorPosition();
    edition_->SelLongueur = 0;
  }
}

void TOrzEdit::keyPressEvent(QKeyEvent* e) {
  Relire();
  const bool ctrl = e->modifiers() & Qt::ControlModifier;
  // Cut and paste are handled here so that the base class cannot change the text outside the
  // layout rules. When read-only, the key is accepted without effect.
  if (ctrl && (e->key() == Qt::Key_V || e->key() == Qt::Key_X)) {
    if (!isReadOnly()) {
      if (e->key() == Qt::Key_X) {
        if (edition_->SelLongueur > 0) QGuiApplication::clipboard()->setText(VersQString(edition_->Selection()));
        edition_->EffacerSelection();
      } else {
        edition_->Coller(DepuisQString(QGuiApplication::clipboard()->text()));
      }
      Publier();
    }
    e->accept();
    return;
  }
  if (ctrl && e->key() == Qt::Key_C) {
    QLineEdit::keyPressEvent(e);
    return;
  }
  const std::uint16_t vk = ToucheVirtuelle(e->key());
  if (edition_->ToucheEnfoncee(vk)) {
    Publier();
    e->accept();
    return;
  }
  // The logic receives 8 or a printable ASCII character, so its false answer for control keys
  // cannot arise and the result is ignored.
  char c = 0;
  if (vk == VK_BACK) c = 8;
  else if (!e->text().isEmpty() && e->text()[0].unicode() >= 32 && e->text()[0].unicode() < 127)
    c = static_cast<char>(e->text()[0].unicode());
  if (c != 0) {
    edition_->ToucheTapee(c);
    Publier();
    e->accept();
    return;
  }
  QLineEdit::keyPressEvent(e);  // caret moves, Enter, Escape...
}

void TOrzEdit::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  // With the left button down, the click is placing the caret, so the text is not selected.
  if (AutoSelect && !(QGuiApplication::mouseButtons() & Qt::LeftButton)) selectAll();
}

void TOrzEdit::Sortie() {
  // Equal bounds, as by default, mean that no range is checked.
  if (MinValue == MaxValue) return;
  double v = 0;
  try {
    v = Value();
  } catch (const EConvertError&) {
    return;
  }
  if ((v < MinValue || v > MaxValue) && OnInvalidEntry) OnInvalidEntry(this);
}

void TOrzEdit::focusOutEvent(QFocusEvent* e) {
  // The range check runs before the base class announces the end of editing.
  Sortie();
  QLineEdit::focusOutEvent(e);
}

void TOrzEdit::PlacerSurRectangle(const TRect& r, bool repeindre) {
  if (r.Largeur() <= 0 || r.Hauteur() <= 0) {
    hide();
    return;
  }
  // Visibility has to be read before show() changes it.
  const bool etaitCache = !isVisible();
  setGeometry(r.Left, r.Top, r.Largeur() - 1, r.Hauteur() - 1);
  setTextMargins(2, 0, 2, 0);
  show();
  if (repeindre || etaitCache) update();
  setFocus();
}

}  // namespace velcor::controls
