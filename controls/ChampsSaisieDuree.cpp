/*
 * Edits a duration in place over a control and hands it back when it is accepted.
 * SaisieSurPlaceDuree shows one field and runs a loop until drapeaux is no longer 0; key presses,
 * loss of focus and range failures report the outcome through those shared flags. TEditionDuree
 * handles the typing in a text with a fixed number of decimals, while TChampsSaisieDuree decides
 * when the entry ends. Sortie checks the range, and the result is accepted only with sdValidee set
 * and neither sdAnnulee nor sdRefusee.
 */
#include "controls/ChampsSaisieDuree.h"

#include <QKeyEvent>
#include <algorithm>
#include <memory>

#include "controls/ExceptionApplication.h"
#include "controls/TexteCle.h"
#include "controls/VclDialogue.h"
#include "foundation/Times.h"
#include "platform/core/EConvertError.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Boucle.h"
#include "platform/ui/Touches.h"

namespace velcor::controls {

using namespace platform;

namespace {

TChampsSaisieDuree* champCourant = nullptr;
std::uint8_t drapeaux = 0;

// Counts the digits before the separator, without the sign: "-12,30" has 6 characters, less 2
// decimals, the separator and the sign, leaving 2.
int ChiffresHeure(const std::string& texte, int decimals) {
  int n = static_cast<int>(texte.size()) - decimals - 1;
  if (!texte.empty() && texte[0] == '-') --n;
  return n;
}

}  // namespace

TEditionDuree::TEditionDuree(bool centiemes, int minimum, int maximum, char separateur)
    : TEditionNumerique(separateur), MinValue(minimum), MaxValue(maximum), centiemes_(centiemes) {
  decimals_ = 2;
  const std::string texteMin = Ecrire(minimum), texteMax = Ecrire(maximum);
  chiffresMin_ = ChiffresHeure(texteMin, decimals_);
  chiffresMax_ = ChiffresHeure(texteMax, decimals_);
  longueurMax_ = std::max(chiffresMin_, chiffresMax_) + decimals_ + 1;
}

std::string TEditionDuree::Ecrire(std::int32_t duree) const {
  return centiemes_ ? TCustomTime::CentiemesEnTexteDecimal(duree, false) : TCustomTime::MinutesEnTexte(duree);
}

std::int32_t TEditionDuree::Lire(const std::string& texte) const {
  return centiemes_ ? TCustomTime::TexteEnCentiemes(texte) : TCustomTime::TexteEnMinutes(texte);
}

bool TEditionDuree::EstSeparateur(char c) const {
  return c == ',' || c == '.' || (!centiemes_ && (c == ':' || c == 'H' || c == 'h'));
}

// The sign is set aside so that the base class erases among digits and separator alone, then put
// back with the caret moved to match.
void TEditionDuree::EffacerCaractere(std::uint16_t touche) {
  const bool negatif = !Texte.empty() && Texte[0] == '-';
  if (negatif) {
    Texte.erase(0, 1);
    --Caret;
  }
  TEditionNumerique::EffacerCaractere(touche);
  if (negatif) {
    Texte.insert(0, 1, '-');
    ++Caret;
  }
}

bool TEditionDuree::ToucheTapee(char c) {
  // False is returned for these three control characters alone; the other paths return true,
  // including those that refuse the key.
  if (c == 3 || c == 22 || c == 24) return false;
  if (ReadOnly) return true;
  const bool separateur = EstSeparateur(c);
  const bool avaitSelection = SelLongueur > 0;
  if (separateur) SelLongueur = 0;
  else if (avaitSelection) EffacerSelection();
  const bool signe = c == '+' || c == '-';
  const bool chiffre = c >= '0' && c <= '9';
  if (!chiffre && !separateur && !signe && c != 8) return true;
  if (separateur && decimals_ == 0) return true;
  if (signe && MinValue >= 0) return true;
  const int longueur = static_cast<int>(Texte.size());
  if (Caret >= longueur && c != 8 && !separateur) return true;
  // The separator is never inserted, it moves the caret to the first decimal: position 3 in
  // "12,30".
  if (separateur) {
    Selectionner(longueur - decimals_, 0);
    return true;
  }
  if (c == 8) {
    if (!avaitSelection) EffacerCaractere(VK_BACK);
    return true;
  }
  // Work on the text without its sign.
  std::string t = Texte;
  int caret = Caret;
  bool negatif = false;
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
    negatif = t[0] == '-';
    t.erase(0, 1);
    if (negatif) --caret;
  }
  int posSeparateur = static_cast<int>(t.size()) - decimals_ - 1;  // also the number of hour digits
  if (signe) {
    // Minus toggles the sign and plus clears it; the caret goes just before the separator.
    negatif = c == '-' ? !negatif : false;
    caret = posSeparateur;
  } else {
    const int h = negatif ? chiffresMin_ : chiffresMax_;
    if (caret > posSeparateur) {
      // Decimals are overwritten, not inserted. Outside hundredths mode the first one stops at 5,
      // as minutes end at 59: in "12,30" a 7 at position 3 is refused and a 4 gives "12,40".
      if (!centiemes_ && caret == posSeparateur + 1 && c > '5') return true;
      if (caret < static_cast<int>(t.size())) t[static_cast<std::size_t>(caret)] = c;
      ++caret;
    } else {
      // A leading zero or a full hour part gives up its first digit. With h = 2, typing 5 before
      // the separator of "12,30" gives "2,30", then "25,30", and the caret jumps past the
      // separator because the hours are full. With "0,00", 7 gives "7,00" and the caret stays
      // before the separator.
      if (posSeparateur >= h || (!t.empty() && t[0] == '0')) {
        t.erase(0, 1);
        --posSeparateur;
        if (caret > 0) --caret;
      }
      t.insert(static_cast<std::size_t>(caret), 1, c);
      ++posSeparateur;
      if (caret < posSeparateur) ++caret;
      if (posSeparateur == h && caret == posSeparateur) caret = posSeparateur + 1;
    }
  }
  if (negatif) {
    t.insert(0, 1, '-');
    ++caret;
  }
  Texte = t;
  Selectionner(caret, 0);
  return true;
}

// ---- the field ----

TChampsSaisieDuree::TChampsSaisieDuree(QWidget* owner, int bordure, int minimum, int maximum, bool centiemes)
    : TOrzEdit(owner, std::make_unique<TEditionDuree>(centiemes, minimum, maximum)) {
  hide();
  drapeaux = 0;
  setFrame(bordure > 0);
  MinValue = minimum;
  MaxValue = maximum;
  setFocusPolicy(Qt::ClickFocus);  // out of the tab order
}

bool TChampsSaisieDuree::event(QEvent* e) {
  // Tab ends the entry before it can move the focus.
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
      keyPressEvent(k);
      return true;
    }
  }
  return TOrzEdit::event(e);
}

void TChampsSaisieDuree::keyPressEvent(QKeyEvent* e) {
  // Exceptions stop here because Qt does not support them leaving an event handler.
  try {
    switch (e->key()) {
      case Qt::Key_Escape:
        drapeaux |= sdAnnulee;
        e->accept();
        return;
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Tab:
      case Qt::Key_Backtab:
        e->accept();
        if (Requis && text().isEmpty()) return;
        // Both flags are set before Sortie, which would otherwise add sdAnnulee.
        drapeaux |= sdValidee | sdSortie;
        Sortie();
        return;
      default:
        TOrzEdit::keyPressEvent(e);
    }
  } catch (...) {
    TraiterExceptionApplication(std::current_exception());
  }
}

void TChampsSaisieDuree::Sortie() {
  // Equal bounds mean no range check, and empty text is not read here.
  if (!text().isEmpty() && MinValue != MaxValue) {
    try {
      const std::int32_t v = Duree().Lire(DepuisQString(text()));
      if (v < MinValue || v > MaxValue) SignalerHorsLimites();
    } catch (...) {
      TraiterExceptionApplication(std::current_exception());
    }
  }
  if (!(drapeaux & sdSortie)) drapeaux |= sdAnnulee;
}

void TChampsSaisieDuree::focusOutEvent(QFocusEvent* e) {
  // Zero means that nothing has ended the entry yet, so leaving the field abandons it. Without the
  // test, hiding the field after Enter would end the entry twice.
  if (drapeaux == 0) {
    drapeaux |= sdValidee | sdAnnulee;
    Sortie();
  }
  QLineEdit::focusOutEvent(e);
}

void TChampsSaisieDuree::SignalerHorsLimites() {
  // Set before the dialog opens, the flag keeps the message to one per entry.
  if (drapeaux & sdRefusee) return;
  drapeaux |= sdRefusee;
  const TEditionDuree& d = Duree();
  const auto borne = [&](double v) {
    return d.Centiemes() ? TCustomTime::CentiemesEnTexteDecimal(static_cast<std::int32_t>(v), false)
                         : TCustomTime::MinutesEnTexte(static_cast<std::int32_t>(v));
  };
  const std::string texte = TexteCle("SaisieDureeL") + "  " + borne(MinValue) + " " + TexteCle("SaisieDureee") + " " +
                            borne(MaxValue) + ".";
  OrzMessageDlg(true, texte, "", GM_InformationOuConfirmation, mdbOk, nullptr, 0, 0, 0, true);
}

// Returned by reference, so a bit set from outside also ends the loop in SaisieSurPlaceDuree.
std::uint8_t& DrapeauxSaisieDuree() { return drapeaux; }
TChampsSaisieDuree* ChampSaisieDuree() { return champCourant; }
bool EstSaisieDureeEnCours() { return champCourant && champCourant->isVisible(); }

bool SaisieSurPlaceDuree(QWidget* controle, const TRect& rectangle, bool autoSelect, bool centiemes, int bordure,
                         int minimum, int maximum, std::int32_t& duree) {
  // One entry at a time: champCourant and drapeaux are shared, so a second call made from the
  // nested loop returns false and leaves duree alone.
  if (champCourant) return false;
  maximum = std::min(maximum, 30000000);
  auto champ = std::make_unique<TChampsSaisieDuree>(controle, bordure, minimum, maximum, centiemes);
  champ->setFont(controle->font());
  champ->setGeometry(3, 3, rectangle.Largeur(), rectangle.Hauteur());
  const std::string texte = centiemes ? TCustomTime::CentiemesEnTexte(duree, true, true, SeparateurDecimal)
                                      : TCustomTime::MinutesEnTexte(duree);
  champ->setText(VersQString(texte));
  champ->AutoSelect = autoSelect;
  champ->OnInvalidEntry = [](TOrzEdit* e) { static_cast<TChampsSaisieDuree*>(e)->SignalerHorsLimites(); };
  champCourant = champ.get();
  bool valide = false;
  {
    RemplacementGestionnaireExceptions gestion([](std::exception_ptr e) {
      drapeaux |= sdRefusee;
      MontrerException(e);
    });
    champ->MontrerSurRectangle(rectangle);
    // Cleared again after showing, or a flag raised meanwhile would end the loop at once.
    drapeaux = 0;
    BouclerJusqua([] { return drapeaux != 0; });
    champ->hide();
  }
  if ((drapeaux & sdValidee) && !(drapeaux & (sdAnnulee | sdRefusee))) {
    try {
      // duree changes only if Lire succeeds; text that cannot be converted leaves it as it was.
      duree = champ->Duree().Lire(DepuisQString(champ->text()));
      valide = true;
    } catch (const EConvertError&) {
    }
  }
  champCourant = nullptr;
  return valide;
}

}  // namespace velcor::controls
