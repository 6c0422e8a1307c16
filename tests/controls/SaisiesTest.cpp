// The three small entry dialogs, driven from inside their modal loop.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "controls/SaisieSurPlace.h"
#include "controls/SaisirMemo.h"
#include "controls/SaisirNombre.h"
#include "controls/SaisirTexte.h"
#include "controls/TexteCle.h"

using namespace velcor::controls;

namespace {

// Runs `action` on the dialog once it is shown modally.
template <typename Fiche>
void Pendant(const std::function<void(Fiche&)>& action) {
  // The action is copied into the timer's function, because the caller's temporary is gone by the
  // time the dialog's modal loop runs it. Call this before the function that opens the dialog.
  QTimer::singleShot(0, [action] {
    auto* fiche = dynamic_cast<Fiche*>(QApplication::activeModalWidget());
    ASSERT_NE(fiche, nullptr);
    action(*fiche);
  });
}

// Delivers a key press directly to the widget, whichever widget has the focus, and returns once it
// has been handled. No release follows.
void Touche(QWidget* w, int touche, Qt::KeyboardModifiers mod = Qt::NoModifier) {
  QKeyEvent e(QEvent::KeyPress, touche, mod);
  QApplication::sendEvent(w, &e);
}

}  // namespace

TEST(SaisirTexte, ValidateCopiesTheTextBackAndCancelLeavesIt) {
  // Each key comes back in brackets, so a caption shows which translation key the dialog asked
  // for.
  FixerTraduction([](const char* cle) { return std::string("[") + cle + "]"; });
  // The caller's strings are single-byte text, where \xE9 is an e with an acute accent; the dialog
  // converts it to Unicode and back.
  std::string texte = "d\xE9part";
  Pendant<TFicheTexte>([](TFicheTexte& f) {
    EXPECT_EQ(f.EditTexte->text(), QStringLiteral("d\u00e9part"));
    EXPECT_EQ(f.BtnValider->Caption(), "[SaisirTexteSupConstValider]");
    EXPECT_EQ(f.BtnAnnule->Caption(), "[SaisirTexteSupConstAnnuler]");
    f.EditTexte->setText(QStringLiteral("arriv\u00e9e"));
    f.BtnValider->Click();
  });
  EXPECT_TRUE(SaisirTexte("Titre", "non lu", texte));
  // The literal is split because a following "e" would be read as one more hexadecimal digit of
  // the escape.
  EXPECT_EQ(texte, "arriv\xE9" "e");
  Pendant<TFicheTexte>([](TFicheTexte& f) {
    f.EditTexte->setText(QStringLiteral("autre"));
    Touche(&f, Qt::Key_Escape);
  });
  EXPECT_FALSE(SaisirTexte("Titre", "", texte));
  EXPECT_EQ(texte, "arriv\xE9" "e");
  Pendant<TFicheTexte>([](TFicheTexte& f) { f.close(); });  // the close box answers Cancel
  EXPECT_FALSE(SaisirTexte("Titre", "", texte));
  FixerTraduction(nullptr);
}

TEST(SaisirNombre, OkWritesTheEnteredNumberAndCancelKeepsIt) {
  // Types into the in-place numeric entry once the panel's click has opened it.
  const auto saisir = [](const char* touches) {
    // This timer must be armed just before the panel's click: that click opens the numeric entry
    // and blocks in its own loop, inside the dialog's. Enter then closes the entry but not the
    // dialog.
    QTimer::singleShot(0, [touches] {
      auto* saisie = ChampNumeriqueCourant();
      ASSERT_NE(saisie, nullptr);
      QTest::keyClicks(saisie, touches);
      Touche(saisie, Qt::Key_Return);
    });
  };
  std::int32_t nombre = 12;
  Pendant<TFicheSaisieNombre>([saisir](TFicheSaisieNombre& f) {
    EXPECT_EQ(f.PanelSaisieNombre->Caption(), "12");
    saisir("-3x45");  // the text starts selected; the letter is refused
    f.PanelSaisieNombreClick();
    // The sign does not count against the three digits of the mask "999": "-3x45" gives "-345",
    // while "12345" below stops at "123".
    EXPECT_EQ(f.PanelSaisieNombre->Caption(), "-345");
    saisir("12345");  // the picture mask allows three digits
    f.PanelSaisieNombreClick();
    EXPECT_EQ(f.PanelSaisieNombre->Caption(), "123");
    f.BtnValider->Click();
  });
  EXPECT_TRUE(SaisirNombre("Identifiant", "999", 0, nombre));
  EXPECT_EQ(nombre, 123);
  Pendant<TFicheSaisieNombre>([saisir](TFicheSaisieNombre& f) {
    saisir("7");
    f.PanelSaisieNombreClick();
    // The panel already shows 7, but the caller's number is written on validation alone, so
    // cancelling leaves 123.
    EXPECT_EQ(f.PanelSaisieNombre->Caption(), "7");
    f.BtnAnnuler->Click();
  });
  EXPECT_FALSE(SaisirNombre("Identifiant", "", 0, nombre));
  EXPECT_EQ(nombre, 123);
}

TEST(SaisirMemo, EnterValidatesShiftEnterBreaksAndTheSizeIsRemembered) {
  std::string texte = "ligne 1\r\nligne 2";
  Pendant<TFicheMemo>([](TFicheMemo& f) {
    // The caller's text separates lines with CR LF and the editor with a bare LF; the dialog
    // converts both ways.
    EXPECT_EQ(f.MemoTexte->toPlainText(), QStringLiteral("ligne 1\nligne 2"));
    EXPECT_EQ(f.LabelMemo->text(), QStringLiteral("Note"));
    EXPECT_EQ(f.pos(), QPoint(0, 100));
    f.MemoTexte->moveCursor(QTextCursor::End);
    // Shift+Enter inserts a line break, whereas the plain Enter sent below validates the dialog.
    Touche(f.MemoTexte, Qt::Key_Return, Qt::ShiftModifier);
    f.MemoTexte->insertPlainText(QStringLiteral("ligne 3 trop longue"));
    f.resize(700, 300);
    Touche(f.MemoTexte, Qt::Key_Return);
  });
  EXPECT_TRUE(SaisirMemo("M\xE9mo", "Note", 0, 100, 28, texte));
  // A line break counts as two characters: two lines of 7 + 2 make 18, which leaves 10 for "ligne
  // 3 tr".
  EXPECT_EQ(texte, "ligne 1\r\nligne 2\r\nligne 3 tr");  // cut at 28 characters
  EXPECT_EQ(TFicheMemo::TailleRetenue, QSize(700, 300));

  Pendant<TFicheMemo>([](TFicheMemo& f) {
    EXPECT_EQ(f.size(), QSize(700, 300));  // opens at the size the user gave
    f.MemoTexte->setPlainText(QStringLiteral("perdu"));
    f.BtnAnnule->Click();
  });
  EXPECT_FALSE(SaisirMemo("M\xE9mo", "Note", 0, 0, 0, texte));
  EXPECT_EQ(texte, "ligne 1\r\nligne 2\r\nligne 3 tr");
  // The remembered size is static and would carry over to later dialogs, so it is set back.
  TFicheMemo::TailleRetenue = QSize(539, 155);
}
