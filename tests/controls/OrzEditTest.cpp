// The numeric edit, the duration entry and the named cursors.
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "Capture.h"
#include "controls/ChampsSaisieDuree.h"
#include "controls/Curseurs.h"
#include "controls/OrzEdit.h"
#include "controls/TexteCle.h"
#include "controls/VclDialogue.h"
#include "foundation/Times.h"
#include "platform/core/EConvertError.h"
#include "platform/ui/CurseursEcran.h"
#include "platform/ui/Touches.h"

using namespace velcor::controls;
using velcor::platform::VK_BACK;
using velcor::platform::VK_DELETE;

namespace {

// One step typed into an edit: a character, or the Delete key when `c` is 0.
struct Etape {
  std::string avant;
  int caret;
  int selection;
  char c;
  std::string apres;
  int caretApres;
};

void Rejouer(TEditionNumerique& e, const Etape& etape) {
  e.Texte = etape.avant;
  e.Caret = etape.caret;
  e.SelLongueur = etape.selection;
  if (etape.c == 0) e.ToucheEnfoncee(VK_DELETE);
  else e.ToucheTapee(etape.c);
  EXPECT_EQ(e.Texte, etape.apres) << "'" << etape.avant << "' caret " << etape.caret << " key " << int(etape.c);
  EXPECT_EQ(e.Caret, etape.caretApres) << "'" << etape.avant << "' caret " << etape.caret << " key " << int(etape.c);
}

}  // namespace

TEST(TEditionNumerique, TypesOverTheDigitsAndKeepsTheLayout) {
  const Etape table[] = {
      {"0.00", 0, 0, '5', "5.00", 1},      // the leading zero is replaced
      {"5.00", 1, 0, '1', "51.00", 2},     // before the separator the integer part grows
      {"51.00", 2, 0, '2', "512.00", 3},
      {"512.00", 4, 0, '7', "512.70", 5},  // a decimal is typed over
      {"512.70", 6, 0, '9', "512.70", 6},  // nothing is typed past the end
      {"512.70", 0, 0, ',', "512.70", 4},  // a separator jumps just after the separator
      {"512.70", 0, 3, '.', "512.70", 4},  // and only drops the selection
      {"512.70", 1, 0, 'a', "512.70", 1},  // not a digit
      {"12.34", 5, 0, 8, "12.30", 4},      // Backspace on the last decimal
      {"12.34", 3, 0, 8, "12.34", 2},      // just after the separator: only the caret moves
      {"12.34", 2, 0, 0, "12.34", 3},      // Delete on the separator jumps over it
      {"12.34", 3, 0, 0, "12.40", 3},      // Delete in the decimals
      {"5.00", 1, 0, 8, "0.00", 1},        // the single integer digit becomes 0
      {"12.34", 2, 0, 8, "1.34", 1},
      {"12.34", 0, 5, '7', "7.00", 1},     // a selection is deleted before typing
      {"12.34", 0, 5, 8, "0.00", 0},
      {"12.34", 1, 0, 3, "12.34", 1},      // Ctrl+C passes through
  };
  TEditionNumerique e('.');
  for (const Etape& etape : table) Rejouer(e, etape);
}

TEST(TEditionNumerique, WithoutDecimalsDigitsAreInsertedAndSeparatorsDropped) {
  TEditionNumerique e('.');
  e.FixerDecimals(0);
  const Etape table[] = {
      {"0", 1, 0, '4', "4", 1}, {"4", 1, 0, '2', "42", 2}, {"42", 1, 0, '.', "42", 1},
      {"42", 2, 0, 8, "4", 1},  {"4", 1, 0, 8, "0", 1},
  };
  for (const Etape& etape : table) Rejouer(e, etape);
}

TEST(TEditionNumerique, DecimalsAreBoundedAndValueIsReformatted) {
  TEditionNumerique e('.');
  e.FixerValeur(3.5);
  EXPECT_EQ(e.Texte, "3.50");
  e.FixerDecimals(12);
  EXPECT_EQ(e.Decimals(), 9);
  EXPECT_EQ(e.Masque(), "0.000000000");
  EXPECT_EQ(e.Texte, "3.500000000");
  e.FixerDecimals(-1);
  EXPECT_EQ(e.Decimals(), 0);
  EXPECT_EQ(e.Texte, "4");  // rounded by the mask "0"
  e.Texte = "1x";
  EXPECT_THROW(e.Valeur(), velcor::platform::EConvertError);
}

TEST(TEditionNumerique, PasteGoesThroughTheKeyFilter) {
  TEditionNumerique e('.');
  e.FixerValeur(0);
  e.Coller("4a2,5z9");
  EXPECT_EQ(e.Texte, "42.59");
  e.ReadOnly = true;
  e.Caret = 0;
  e.SelLongueur = 5;
  e.ToucheTapee('1');
  e.ToucheEnfoncee(VK_DELETE);
  EXPECT_EQ(e.Texte, "42.59");
}

TEST(TOrzEdit, KeysTypedOffscreenAndTheRangeCheckOnLeaving) {
  QWidget fenetre;
  fenetre.resize(200, 60);
  auto* edit = new TOrzEdit(&fenetre);
  auto* autre = new QLineEdit(&fenetre);
  autre->move(100, 10);
  edit->move(10, 10);
  EXPECT_EQ(edit->width(), 73);
  edit->MinValue = 1;
  edit->MaxValue = 100;
  int invalides = 0;
  edit->OnInvalidEntry = [&](TOrzEdit*) { ++invalides; };
  fenetre.show();
  QApplication::setActiveWindow(&fenetre);
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_Home);
  QTest::keyClicks(edit, "512");
  const char sep = SeparateurDecimalLocal();
  EXPECT_EQ(edit->text().toStdString(), std::string("512") + sep + "00");
  QTest::keyClicks(edit, ".25");
  EXPECT_DOUBLE_EQ(edit->Value(), 512.25);
  Capturer(fenetre, "orzedit");
  autre->setFocus();
  EXPECT_EQ(invalides, 1);  // 512.25 > 100
  edit->SetValue(50);
  edit->setFocus();
  autre->setFocus();
  EXPECT_EQ(invalides, 1);
}

// ---- duration ----

TEST(TEditionDuree, HoursPushInAndMinuteTensStopAtFive) {
  // minutes, 0 .. 23h59: two hour digits
  TEditionDuree d(false, 0, 23 * 60 + 59, ',');
  EXPECT_EQ(d.ChiffresMax(), 2);
  const Etape table[] = {
      {"0h00", 0, 0, '1', "1h00", 1},
      {"1h00", 1, 0, '2', "12h00", 3},  // the hour part is full: the caret jumps the separator
      {"12h00", 3, 0, '7', "12h00", 3},  // 7 on the tens of minutes is refused
      {"12h00", 3, 0, '5', "12h50", 4},
      {"12h50", 4, 0, '9', "12h59", 5},
      {"12h59", 0, 0, ':', "12h59", 3},  // a separator jumps to the minutes
      {"12h59", 0, 0, '+', "12h59", 0},  // no sign with a minimum of 0
      {"12h59", 0, 0, '-', "12h59", 0},
      {"12h59", 5, 0, 8, "12h50", 4},
  };
  for (const Etape& etape : table) Rejouer(d, etape);
}

TEST(TEditionDuree, SignTogglesWhenTheMinimumIsNegative) {
  TEditionDuree d(true, -999, 9999, ',');  // hundredths: -9,99 .. 99,99
  EXPECT_EQ(d.ChiffresMin(), 1);
  EXPECT_EQ(d.ChiffresMax(), 2);
  EXPECT_EQ(d.LongueurMax(), 5);
  const Etape table[] = {
      {"1,50", 0, 0, '-', "-1,50", 2},
      {"-1,50", 0, 0, '-', "1,50", 1},  // "-" again makes it positive
      {"-1,50", 0, 0, '+', "1,50", 1},
      {"-1,50", 5, 0, 8, "-1,50", 4},  // Backspace works on the text without its sign
      {"1,50", 0, 0, 'h', "1,50", 0},  // no hour letter in the hundredths form
  };
  for (const Etape& etape : table) Rejouer(d, etape);
  EXPECT_EQ(d.Lire("-1,50"), -150);
}

namespace {

// Runs `action` once the in-place duration entry is on screen.
void PendantSaisieDuree(std::function<void(TChampsSaisieDuree&)> action) {
  QTimer::singleShot(0, [action] {
    TChampsSaisieDuree* champ = ChampSaisieDuree();
    ASSERT_NE(champ, nullptr);
    action(*champ);
  });
}

struct MessagesComptes {
  int nombre = 0;
  std::string dernier;
  MessagesComptes() {
    OrzMessageDlgProc = [this](bool, const std::string& texte, const std::string&, TypeGenreMessage,
                               TypeBoutonsMessage, QWidget*, std::int32_t, std::int32_t, std::int32_t, bool) {
      ++nombre;
      dernier = texte;
      return 1;
    };
  }
  ~MessagesComptes() { OrzMessageDlgProc = nullptr; }
};

}  // namespace

TEST(SaisieSurPlaceDuree, EnterEscapeAndClickElsewhere) {
  InitialiserModuleTimes();
  QWidget fenetre;
  fenetre.resize(240, 80);
  auto* autre = new QLineEdit(&fenetre);
  autre->move(120, 40);
  fenetre.show();
  QApplication::setActiveWindow(&fenetre);
  const velcor::platform::TRect r{10, 10, 90, 34};
  std::int32_t duree = 90;

  PendantSaisieDuree([](TChampsSaisieDuree& champ) {
    EXPECT_EQ(champ.text(), QStringLiteral("1h30"));
    EXPECT_TRUE(EstSaisieDureeEnCours());
    champ.selectAll();
    QTest::keyClicks(&champ, "24");  // the selection empties to 0h00, then the hours push in
    EXPECT_EQ(champ.text(), QStringLiteral("24h00"));
    Capturer(*champ.window(), "saisie-duree");
    QTest::keyClick(&champ, Qt::Key_Return);
  });
  EXPECT_TRUE(SaisieSurPlaceDuree(&fenetre, r, false, false, 1, 0, 1000 * 60, duree));
  EXPECT_EQ(duree, 24 * 60);
  EXPECT_FALSE(EstSaisieDureeEnCours());

  PendantSaisieDuree([](TChampsSaisieDuree& champ) {
    QTest::keyClicks(&champ, "5");
    QTest::keyClick(&champ, Qt::Key_Escape);
  });
  EXPECT_FALSE(SaisieSurPlaceDuree(&fenetre, r, true, false, 1, 0, 1000 * 60, duree));
  EXPECT_EQ(duree, 24 * 60);

  PendantSaisieDuree([autre](TChampsSaisieDuree& champ) {
    QTest::keyClicks(&champ, "5");
    autre->setFocus();
  });
  EXPECT_FALSE(SaisieSurPlaceDuree(&fenetre, r, true, false, 1, 0, 1000 * 60, duree));
  EXPECT_EQ(duree, 24 * 60);
}

TEST(SaisieSurPlaceDuree, OutOfRangeShowsTheMessageOnceAndKeepsTheDuration) {
  InitialiserModuleTimes();
  FixerTraduction([](const char* cle) { return std::string("[") + cle + "]"; });
  MessagesComptes messages;
  QWidget fenetre;
  fenetre.resize(240, 80);
  fenetre.show();
  std::int32_t duree = 90;
  PendantSaisieDuree([](TChampsSaisieDuree& champ) {
    champ.setText(QStringLiteral("9h00"));
    champ.setCursorPosition(4);
    QTest::keyClick(&champ, Qt::Key_Return);
    QTest::keyClick(&champ, Qt::Key_Tab);
  });
  EXPECT_FALSE(SaisieSurPlaceDuree(&fenetre, {10, 10, 90, 34}, false, false, 1, 60, 8 * 60, duree));
  EXPECT_EQ(duree, 90);
  EXPECT_EQ(messages.nombre, 1);
  EXPECT_EQ(messages.dernier, "[SaisieDureeL]  1h00 [SaisieDureee] 8h00.");
  FixerTraduction(nullptr);
}

TEST(SaisieSurPlaceDuree, MaximumIsBoundedAndASecondEntryIsRefused) {
  InitialiserModuleTimes();
  QWidget fenetre;
  fenetre.resize(240, 80);
  fenetre.show();
  std::int32_t duree = 0, autreDuree = 5;
  bool seconde = true;
  PendantSaisieDuree([&](TChampsSaisieDuree& champ) {
    EXPECT_EQ(champ.MaxValue, 30000000);
    EXPECT_EQ(champ.Duree().ChiffresMax(), 6);  // "500000h00"
    seconde = SaisieSurPlaceDuree(&fenetre, {0, 0, 50, 20}, false, false, 1, 0, 10, autreDuree);
    QTest::keyClick(&champ, Qt::Key_Escape);
  });
  EXPECT_FALSE(SaisieSurPlaceDuree(&fenetre, {10, 10, 90, 34}, false, false, 1, 0, 2000000000, duree));
  EXPECT_FALSE(seconde);
  EXPECT_EQ(autreDuree, 5);
}

TEST(Curseurs, LoadedOnceUnderTheirNumbers) {
  const int avant = UtilisateursCurseurs();
  ChargerCurseurs();
  ChargerCurseurs();
  EXPECT_EQ(UtilisateursCurseurs(), avant + 2);
  EXPECT_EQ(CurseursNommes().size(), 25u);
  for (const CurseurNomme& c : CurseursNommes()) {
    EXPECT_NE(c.Numero, 25);
    EXPECT_TRUE(velcor::platform::CurseurEcranDefini(c.Numero)) << c.Nom;
  }
  EXPECT_FALSE(velcor::platform::CurseurEcranDefini(25));
  EXPECT_EQ(velcor::platform::CurseurEcran(crSensInterdit).shape(), Qt::ForbiddenCursor);
  LibererCurseurs();
  LibererCurseurs();
  EXPECT_EQ(UtilisateursCurseurs(), avant);
  EXPECT_TRUE(velcor::platform::CurseurEcranDefini(crSensInterdit));  // they stay loaded
}
