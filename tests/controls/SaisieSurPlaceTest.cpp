// In-place entries driven by simulated keys from inside their nested loop.
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "Capture.h"
#include "controls/OrzEdit.h"
#include "controls/SaisieSurPlace.h"
#include "controls/VclDialogue.h"
#include "foundation/Times.h"

using namespace velcor::controls;
using namespace velcor::platform;

namespace {

// The zero-delay timer fires once an event loop runs, which here is the nested loop of the entry
// opened next. It must therefore be called before the entry function, which blocks until the entry
// ends.
void Pendant(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }

// A shown, active window to host the entries, with a second field that can take the focus. The
// window owns that field as its Qt parent, so nothing deletes it here. It sits at y = 80, clear of
// the entry zone, which ends at 34.
struct Fenetre {
  QWidget fenetre;
  QLineEdit* autre;
  Fenetre() {
    fenetre.resize(300, 120);
    autre = new QLineEdit(&fenetre);
    autre->setGeometry(150, 80, 100, 24);
    fenetre.show();
    QApplication::setActiveWindow(&fenetre);
  }
};

// Left, top, right and bottom, so 120 wide and 24 high.
const TRect kZone{10, 10, 130, 34};

}  // namespace

TEST(SaisieSurPlaceTexte, EachWayOfEnding) {
  // One way of ending an entry. The action acts on the open field, and the last three members are
  // what the call must leave: its return value, the validation key it reports and the caller's
  // text.
  struct Cas {
    const char* nom;
    bool requis;
    TFonctionValidationTouche fonction;
    std::function<void(QWidget* champ, QWidget* autre)> action;
    bool valide;
    TypeToucheDeValidation finale;
    std::string texte;
  };
  const auto taper = [](QWidget* champ, std::initializer_list<int> touches) {
    for (int t : touches) QTest::keyClick(champ, static_cast<Qt::Key>(t));
  };
  const Cas table[] = {
      {"Escape", false, nullptr, [&](QWidget* c, QWidget*) { QTest::keyClicks(c, "xy"); taper(c, {Qt::Key_Escape}); },
       false, tvAucune, "avant"},
      {"Enter", false, nullptr, [&](QWidget* c, QWidget*) { QTest::keyClicks(c, "xy"); taper(c, {Qt::Key_Return}); },
       true, tvRetour, "avantxy"},
      {"Tab taken by the key function", false, ValiderSurEntreeOuTab,
       [&](QWidget* c, QWidget*) {
         // The key function claims Tab before Qt can move the focus, so the entry ends with
         // tvTabulationAvant. In the next case no function is given, Tab moves the focus, and the
         // entry is validated with tvAucune, just as by a click elsewhere.
         QTest::keyClicks(c, "z");
         taper(c, {Qt::Key_Tab});
         EXPECT_EQ(QApplication::focusWidget(), c);  // the focus did not move
       },
       true, tvTabulationAvant, "avantz"},
      {"Tab moving the focus", false, nullptr, [&](QWidget* c, QWidget*) { taper(c, {Qt::Key_Tab}); }, true, tvAucune,
       "avant"},
      {"click elsewhere", false, nullptr, [&](QWidget*, QWidget* a) { a->setFocus(); }, true, tvAucune, "avant"},
      {"required, emptied, click elsewhere", true, nullptr,
       [&](QWidget* c, QWidget* a) {
         // A required field left empty cannot be validated. Losing the focus still ends the entry,
         // so the call returns false and the caller keeps "avant".
         static_cast<QLineEdit*>(c)->clear();
         a->setFocus();
       },
       false, tvAucune, "avant"},
      {"required, emptied, Enter then Escape", true, nullptr,
       [&](QWidget* c, QWidget*) {
         // Enter, unlike a loss of focus, leaves an empty required entry open: the end state is
         // still 0 and Escape is needed to get out.
         static_cast<QLineEdit*>(c)->clear();
         taper(c, {Qt::Key_Return});
         EXPECT_TRUE(EstSaisieSurPlaceEnCours());
         EXPECT_EQ(EtatFinSaisie(), 0);
         taper(c, {Qt::Key_Escape});
       },
       false, tvRetour, "avant"},  // the key function named Enter although the entry went on
      {"another window activated, then Enter", false, nullptr,
       [&](QWidget* c, QWidget*) {
         // The field's window loses its activation (a window shown late, another program): the
         // entry goes on, and ends on its own keys.
         QWidget ailleurs;
         // Activating another window is not the same as moving the focus within the window: the
         // first must not end the entry. The field's window is made active again before the last
         // keys are sent.
         ailleurs.show();
         QApplication::setActiveWindow(&ailleurs);
         EXPECT_TRUE(EstSaisieSurPlaceEnCours());
         EXPECT_EQ(EtatFinSaisie(), 0);
         QApplication::setActiveWindow(c->window());
         QTest::keyClicks(c, "w");
         taper(c, {Qt::Key_Return});
       },
       true, tvRetour, "avantw"},
      {"trailing blanks trimmed", false, nullptr,
       [&](QWidget* c, QWidget*) { QTest::keyClicks(c, "  "); taper(c, {Qt::Key_Return}); }, true, tvRetour, "avant"},
  };
  // One window serves all the cases in turn, so each entry must close completely before the next
  // one opens.
  Fenetre f;
  for (const Cas& cas : table) {
    // Text and key are reset for each case, so that a result left by the previous one cannot
    // satisfy the checks.
    std::string texte = "avant";
    TypeToucheDeValidation finale = tvAucune;
    Pendant([&] {
      QWidget* champ = ChampSimpleCourant();
      ASSERT_NE(champ, nullptr);
      EXPECT_TRUE(EstSaisieSurPlaceEnCours());
      // Drops any selection and puts the cursor at the end, so that typed keys are appended:
      // "avant" then "xy" gives "avantxy". With the text selected they would replace it.
      static_cast<QLineEdit*>(champ)->end(false);
      cas.action(champ, f.autre);
    });
    // Returns once the scheduled action has ended the entry, which keeps the references captured
    // above valid while it runs.
    const bool valide = SaisieSurPlaceTexte(&f.fenetre, sftString, kZone, 20, false, cas.requis, true, cas.fonction,
                                            finale, texte);
    EXPECT_EQ(valide, cas.valide) << cas.nom;
    EXPECT_EQ(finale, cas.finale) << cas.nom;
    EXPECT_EQ(texte, cas.texte) << cas.nom;
    // Once the call has returned, no field may remain registered as the current one.
    EXPECT_EQ(ChampSimpleCourant(), nullptr);
  }
}

TEST(SaisieSurPlaceTexte, EndedFromOutside) {
  Fenetre f;
  EXPECT_FALSE(TerminerSaisieSurPlace(false));  // none open
  // The argument decides the outcome: false validates, so "a" plus the typed "b" gives "ab", and
  // true cancels, so "a" is kept. With no entry open the call above just returns false.
  for (const bool annuler : {false, true}) {
    std::string texte = "a";
    TypeToucheDeValidation finale = tvAucune;
    Pendant([annuler] {
      QTest::keyClicks(ChampSimpleCourant(), "b");
      EXPECT_TRUE(TerminerSaisieSurPlace(annuler));
    });
    EXPECT_EQ(SaisieSurPlaceTexte(&f.fenetre, sftString, kZone, 0, false, false, false, nullptr, finale, texte),
              !annuler);
    EXPECT_EQ(texte, annuler ? "a" : "ab");
  }
}

TEST(SaisieSurPlaceTexte, ASecondEntryEndsTheFirstAndDoesNotOpen) {
  Fenetre f;
  std::string premier = "1", second = "2";
  TypeToucheDeValidation finale = tvAucune;
  // Starts as true so that the false expected below can come from nothing but the refused second
  // call.
  bool resultatSecond = true;
  Pendant([&] {
    QTest::keyClicks(ChampSimpleCourant(), "x");
    // Called from inside the first entry's loop. It ends that entry as validated, giving "1x", and
    // returns false without touching its own text; the caller would have to ask again.
    resultatSecond = SaisieSurPlaceTexte(&f.fenetre, sftString, kZone, 0, false, false, false, nullptr, finale, second);
  });
  EXPECT_TRUE(SaisieSurPlaceTexte(&f.fenetre, sftString, kZone, 0, false, false, false, nullptr, finale, premier));
  EXPECT_FALSE(resultatSecond);
  EXPECT_EQ(premier, "1x");
  EXPECT_EQ(second, "2");
}

TEST(SaisieSurPlaceTexte, AnExceptionOfTheKeyFunctionEndsTheEntryUnchanged) {
  Fenetre f;
  int montres = 0;
  // Replaces the message window, which would otherwise wait for a click. It counts the messages
  // and checks that the exception's own text is what gets shown.
  OrzMessageDlgProc = [&](bool, const std::string& texte, const std::string&, TypeGenreMessage, TypeBoutonsMessage,
                          QWidget*, std::int32_t, std::int32_t, std::int32_t, bool) {
    EXPECT_EQ(texte, "panne");
    ++montres;
    return 1;
  };
  std::string texte = "a";
  TypeToucheDeValidation finale = tvAucune;
  const TFonctionValidationTouche fautive = [](std::uint16_t t, TShiftState, bool, bool, TypeToucheDeValidation&) {
    // The exception is thrown while a key is being handled, inside the nested loop. It must not
    // escape from the entry call, which returns false with the text unchanged.
    if (t == VK_RETURN) throw std::runtime_error("panne");
    return false;
  };
  Pendant([] { QTest::keyClick(ChampSimpleCourant(), Qt::Key_Return); });
  EXPECT_FALSE(SaisieSurPlaceTexte(&f.fenetre, sftString, kZone, 0, false, false, false, fautive, finale, texte));
  EXPECT_EQ(texte, "a");
  EXPECT_EQ(montres, 1);
  // The end state can still be read after the entry has closed, and tells an exception from a
  // plain cancel.
  EXPECT_TRUE(EtatFinSaisie() & fsException);
  // The hook captures a local counter, so it must not outlive the test.
  OrzMessageDlgProc = nullptr;
}

TEST(SaisieSurPlaceZone, PasswordIsMaskedAndDataTypeFilters) {
  Fenetre f;
  std::string texte;
  TypeToucheDeValidation finale = tvAucune;
  Pendant([&] {
    auto* champ = ChampSimpleCourant();
    QTest::keyClicks(champ, "s3cr");
    // The displayed text must not contain the typed characters, while the value returned below is
    // the real one.
    EXPECT_EQ(champ->displayText().toStdString().find("s3cr"), std::string::npos);
    Capturer(f.fenetre, "saisie-mot-de-passe");
    QTest::keyClick(champ, Qt::Key_Return);
  });
  EXPECT_TRUE(SaisieSurPlaceZone(&f.fenetre, sftString, kZone, f.fenetre.font(), 20, 10, false, true, true, nullptr,
                                 finale, texte));
  EXPECT_EQ(texte, "s3cr");
  Pendant([&] {
    // With the sftLongInt type the letters are refused as they are typed: "4a2b" leaves "42".
    QTest::keyClicks(ChampSimpleCourant(), "4a2b");
    Capturer(f.fenetre, "saisie-simple");
    QTest::keyClick(ChampSimpleCourant(), Qt::Key_Return);
  });
  // The string is both the starting text and the result, so the password of the first entry is
  // removed before the second.
  texte.clear();
  EXPECT_TRUE(SaisieSurPlaceZone(&f.fenetre, sftLongInt, kZone, f.fenetre.font(), 20, 10, false, false, false, nullptr,
                                 finale, texte));
  EXPECT_EQ(texte, "42");
}

TEST(SaisieSurPlaceNombre, MaskSignCommaAndSpinner) {
  InitialiserModuleTimes();
  Fenetre f;
  std::string texte = "1";
  TypeToucheDeValidation finale = tvAucune;
  Pendant([&] {
    auto* champ = ChampNumeriqueCourant();
    ASSERT_NE(champ, nullptr);
    EXPECT_TRUE(champ->hasSelectedText());
    // The starting "1" is selected, so typing replaces it. With "##.##" the minus is refused, "12"
    // is kept, "3" is one digit too many, and after the comma "45" is kept and "6" refused.
    QTest::keyClicks(champ, "-123,456");  // no sign, two integer digits, two decimals
    EXPECT_EQ(champ->text(), QStringLiteral("12,45"));
    ASSERT_NE(champ->Spinner, nullptr);
    EXPECT_TRUE(champ->Spinner->isVisible());
    // The spinner is placed against the right edge of the field.
    EXPECT_EQ(champ->Spinner->x(), champ->x() + champ->width());
    Capturer(f.fenetre, "saisie-nombre");
    QTest::keyClick(champ, Qt::Key_Return);
  });
  EXPECT_TRUE(SaisieSurPlaceNombre(&f.fenetre, nftReal, kZone, false, texte, finale, nullptr, false, true, true, "##.##"));
  // The field shows a comma, but the returned text uses the local decimal separator, so the
  // expected value is built from it.
  EXPECT_EQ(texte, std::string("12") + SeparateurDecimalLocal() + "45");
  EXPECT_EQ(finale, tvRetour);

  Pendant([&] {
    auto* champ = ChampNumeriqueCourant();
    QTest::keyClicks(champ, "-7");
    // A step of 1 adds one to the value, sign included: -7 becomes -6.
    champ->Spinner->SurPas(1);  // what a click on the upper arrow does
    EXPECT_EQ(champ->text(), QStringLiteral("-6"));
    f.autre->setFocus();  // a click elsewhere validates
  });
  EXPECT_TRUE(SaisieSurPlaceNombre(&f.fenetre, nftLongInt, kZone, true, texte, finale, nullptr, false, true, true, "999"));
  EXPECT_EQ(texte, "-6");
}

TEST(SaisieSurPlaceImage, MaskedAndCancelledByAClickElsewhere) {
  Fenetre f;
  std::string texte = "08:30";
  TypeToucheDeValidation finale = tvAucune;
  Pendant([&] {
    auto* champ = ChampImageCourant();
    ASSERT_NE(champ, nullptr);
    // Typing overwrites from the cursor. Over "08:30", "1" replaces "0", "a" is refused by the
    // mask, and "2" replaces "8", giving "12:30".
    champ->setCursorPosition(0);
    QTest::keyClicks(champ, "1a2");
    EXPECT_EQ(champ->text(), QStringLiteral("12:30"));
    Capturer(f.fenetre, "saisie-image");
    QTest::keyClick(champ, Qt::Key_Return);
  });
  EXPECT_TRUE(SaisieSurPlaceImage(&f.fenetre, pftString, kZone, texte, finale, nullptr, false, false, "99:99"));
  EXPECT_EQ(texte, "12:30");
  Pendant([&] {
    QTest::keyClicks(ChampImageCourant(), "09");
    // Here losing the focus cancels, whereas the text and number entries validate. The typed "09"
    // is lost and "12:30" stays.
    f.autre->setFocus();
  });
  EXPECT_FALSE(SaisieSurPlaceImage(&f.fenetre, pftString, kZone, texte, finale, nullptr, false, false, "99:99"));
  EXPECT_EQ(texte, "12:30");
}

TEST(SaisieSurPlaceDate, EnterGivesTheDayAndDeleteClearsANonRequiredDate) {
  Fenetre f;
  TDateTime date = 46000.75;  // a time of day is dropped
  TypeToucheDeValidation finale = tvAucune;
  Pendant([&] {
    auto* champ = ChampDateCourant();
    ASSERT_NE(champ, nullptr);
    // The date field is slightly larger than its zone: it starts 2 pixels further left and is 121
    // wide for a zone of 120.
    EXPECT_EQ(champ->x(), kZone.Left - 2);
    EXPECT_EQ(champ->width(), kZone.Largeur() + 1);
    Capturer(f.fenetre, "saisie-date");
    QTest::keyClick(champ, Qt::Key_Return);
  });
  EXPECT_TRUE(SaisieSurPlaceDate(&f.fenetre, kZone, true, 0, 0, false, nullptr, finale, date));
  EXPECT_EQ(date, 46000);
  // Delete alone ends the entry when the date is not required: the date becomes 0 and the key is
  // reported as tvRetour, with no Enter sent.
  Pendant([&] { QTest::keyClick(ChampDateCourant(), Qt::Key_Delete); });
  EXPECT_TRUE(SaisieSurPlaceDate(&f.fenetre, kZone, false, 0, 0, true, nullptr, finale, date));
  EXPECT_EQ(date, 0);
  EXPECT_EQ(finale, tvRetour);
  // The date was just cleared, so it is set again to show that Escape leaves it as it was.
  date = 46000;
  Pendant([&] { QTest::keyClick(ChampDateCourant(), Qt::Key_Escape); });
  EXPECT_FALSE(SaisieSurPlaceDate(&f.fenetre, kZone, false, 0, 0, true, nullptr, finale, date));
  EXPECT_EQ(date, 46000);
}
