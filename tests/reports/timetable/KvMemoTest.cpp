// The footer memo driven by simulated keys and the clipboard: the line and character limits of
// typing, Enter, Backspace and Delete, the pastes it splices in (a refused one changes nothing),
// the line rule after any change, and the silent setters.
#include "reports/timetable/KvMemo.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

#include "platform/core/TexteQt.h"

namespace velcor::rapports {
namespace {

// The limit comes before the text of the message, so the 150 and 12 here must stay equal to the
// limits the fixture sets, or the comparisons fail.
const std::string kMsgCar = std::string("150 ") + KvMemo_RS_MsgMaxCaracParLigne;
const std::string kMsgLignes = std::string("12 ") + KvMemo_RS_MsgMaxLignes;

// A memo of 12 lines of 150 characters whose messages are recorded.
class Memo : public ::testing::Test {
 protected:
  // The limits belong to each memo, and replacing the message callback lets a refusal be checked
  // as a string, with nothing opened that would wait for an answer.
  Memo() {
    memo_.NombreMaxLignes = 12;
    memo_.NombreMaxCaracteresParLigne = 150;
    memo_.AfficherMessage = [this](const std::string& t) { messages_.push_back(t); };
    memo_.resize(300, 200);
  }
  void Remplir(const std::vector<std::string>& lignes) { AffecterLignesSansEvenement(memo_, lignes); }
  // Caret at (line, column), with the selection from there to `fin` characters further.
  void Curseur(int ligne, int colonne, int selection = 0) {
    QTextCursor c = memo_.textCursor();
    const int p = memo_.document()->findBlockByNumber(ligne).position() + colonne;
    c.setPosition(p);
    if (selection > 0) c.setPosition(p + selection, QTextCursor::KeepAnchor);
    memo_.setTextCursor(c);
  }
  // The inverse of Curseur. With a selection it gives the moving end, not the anchor.
  std::pair<int, int> Position() const {
    const QTextCursor c = memo_.textCursor();
    const QTextBlock b = memo_.document()->findBlock(c.position());
    return {b.blockNumber(), c.position() - b.position()};
  }
  // Goes through the real clipboard and the Ctrl+V key, so the memo's own key and paste handling
  // is exercised. The clipboard's former content is lost.
  void Coller(const std::string& texte) {
    QApplication::clipboard()->setText(platform::VersQString(texte));
    QTest::keyClick(&memo_, Qt::Key_V, Qt::ControlModifier);
  }

  TKvMemo memo_;
  std::vector<std::string> messages_;
};

std::vector<std::string> Lignes(int n, int longueur = 10) { return std::vector<std::string>(static_cast<size_t>(n), std::string(static_cast<size_t>(longueur), 'a')); }

TEST_F(Memo, ToucheTapeeEnterEtEffacementsSelonLesLimites) {
  struct Cas {
    const char* nom;
    std::vector<std::string> lignes;
    int ligne, colonne;
    Qt::Key touche;
    std::vector<int> longueurs;  // of the lines afterwards
    std::pair<int, int> curseur;
    std::string message;
  };
  std::vector<std::string> pleine = Lignes(3);
  pleine[1] = std::string(150, 'b');
  std::vector<std::string> douze = Lignes(12);
  const std::vector<int> douzeDe10(12, 10);
  const std::vector<Cas> cas = {
      {"151e caractere refuse", pleine, 1, 150, Qt::Key_X, {10, 150, 10}, {1, 150}, kMsgCar},
      {"ligne plus courte", pleine, 0, 10, Qt::Key_X, {11, 150, 10}, {0, 11}, ""},
      {"Enter sur la 12e ligne", douze, 11, 3, Qt::Key_Return, douzeDe10, {11, 10}, kMsgLignes},
      {"Enter sur la 5e ligne", douze, 4, 3, Qt::Key_Return, douzeDe10, {5, 0}, ""},
      {"Enter sous le maximum", Lignes(3), 1, 4, Qt::Key_Return, {10, 4, 6, 10}, {2, 0}, ""},
      {"Backspace 60 + 100", {std::string(60, 'a'), std::string(100, 'b')}, 1, 0, Qt::Key_Backspace, {60, 100}, {1, 0}, kMsgCar},
      {"Backspace 50 + 100", {std::string(50, 'a'), std::string(100, 'b')}, 1, 0, Qt::Key_Backspace, {150}, {0, 50}, ""},
      {"Backspace dans la ligne", {std::string(60, 'a'), std::string(100, 'b')}, 1, 5, Qt::Key_Backspace, {60, 99}, {1, 4}, ""},
      {"Delete 100 + 60", {std::string(100, 'a'), std::string(60, 'b')}, 0, 100, Qt::Key_Delete, {100, 60}, {0, 100}, kMsgCar},
      {"Delete 100 + 50", {std::string(100, 'a'), std::string(50, 'b')}, 0, 100, Qt::Key_Delete, {150}, {0, 100}, ""},
      {"Delete fin de la 12e ligne", douze, 11, 10, Qt::Key_Delete, douzeDe10, {11, 10}, ""},
  };
  // One memo serves all the cases, so text, caret and messages are set again for each.
  for (const Cas& c : cas) {
    messages_.clear();
    Remplir(c.lignes);
    Curseur(c.ligne, c.colonne);
    QTest::keyClick(&memo_, c.touche);
    std::vector<int> longueurs;
    for (const std::string& l : memo_.Lignes()) longueurs.push_back(static_cast<int>(l.size()));
    EXPECT_EQ(longueurs, c.longueurs) << c.nom;
    EXPECT_EQ(Position(), c.curseur) << c.nom;
    // Comparing the whole list also catches a message shown twice or one shown where none is
    // expected.
    EXPECT_EQ(messages_, c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message}) << c.nom;
  }
}

TEST_F(Memo, CollageEpisseEtRefus) {
  // 10 characters at the end of a line of 145: refused, nothing changes.
  Remplir({std::string(145, 'a'), "xyz"});
  Curseur(0, 145);
  Coller("0123456789");
  EXPECT_EQ(memo_.Lignes(), (std::vector<std::string>{std::string(145, 'a'), "xyz"}));
  EXPECT_EQ(messages_, std::vector<std::string>{KvMemo_RS_MsgCollageImpossible});
  // 5 pass.
  messages_.clear();
  // Nothing is refilled: this paste relies on the refused one having left the caret at column 145,
  // and 145 + 5 reaches exactly 150.
  Coller("01234");
  EXPECT_EQ(memo_.Lignes()[0], std::string(145, 'a') + "01234");
  EXPECT_EQ(Position(), (std::pair<int, int>{0, 150}));
  EXPECT_TRUE(messages_.empty());

  // Just before the last character: it stays after the inserted text.
  Remplir({"abc"});
  Curseur(0, 2);
  Coller("XY");
  EXPECT_EQ(memo_.Lignes(), std::vector<std::string>{"abXYc"});
  EXPECT_EQ(Position(), (std::pair<int, int>{0, 4}));

  // A paste over a selection replaces it; a refused one leaves text, selection and caret.
  Remplir({"abcdef"});
  // Selects "bcd", from position 1 to 4, which the single Z replaces.
  Curseur(0, 1, 3);
  Coller("Z");
  EXPECT_EQ(memo_.Lignes(), std::vector<std::string>{"aZef"});
  Remplir({std::string(148, 'a')});
  Curseur(0, 10, 5);
  messages_.clear();
  Coller("0123");  // 4 > 150 - 148, the selected characters not deducted
  EXPECT_EQ(memo_.Lignes(), std::vector<std::string>{std::string(148, 'a')});
  EXPECT_EQ(memo_.textCursor().selectionStart(), 10);
  EXPECT_EQ(memo_.textCursor().selectionEnd(), 15);
  EXPECT_EQ(messages_.size(), 1u);

  // Forbidden: nothing, silently.
  memo_.InterdireEvenementColler = true;
  // The flag stays set until the end of the test, so any paste expected to work must come before
  // this block.
  messages_.clear();
  Remplir({"abc"});
  Curseur(0, 3);
  Coller("X");
  EXPECT_EQ(memo_.Lignes(), std::vector<std::string>{"abc"});
  EXPECT_TRUE(messages_.empty());
}

TEST_F(Memo, LesLignesAuDelaDuMaximumSontSupprimees) {
  // A paste of several lines, and text set outright: the lines past the 12th go.
  Remplir(Lignes(11, 3));
  // 11 lines plus the 3 pasted breaks make 14, so "c" and "d" are dropped and "b" remains as the
  // 12th.
  Curseur(10, 3);
  Coller("\r\nb\r\nc\r\nd");
  ASSERT_EQ(memo_.NombreLignes(), 12);
  EXPECT_EQ(memo_.Lignes()[11], "b");
  std::vector<std::string> quinze = Lignes(15, 2);
  // Distinct words on either side of the limit show that the cut starts right after the 12th line,
  // and that the silent setter obeys the line rule too.
  quinze[11] = "douze";
  quinze[12] = "treize";
  memo_.setPlainText(platform::VersQString("x\n" + std::string("y\n").append("z")));
  AffecterLignesSansEvenement(memo_, quinze);
  ASSERT_EQ(memo_.NombreLignes(), 12);
  EXPECT_EQ(memo_.Lignes()[11], "douze");
  memo_.grab().save(QStringLiteral(VELCOR_BINARY_DIR "/screens/memo-pied-de-page.png"));
}

// Built without the fixture, which would set limits. The line of 300 characters and the paste of
// 500 both exceed the 150 used elsewhere.
TEST(MemoSansLimites, SeComporteCommeLeMemoDeLaBibliotheque) {
  TKvMemo memo;
  std::vector<std::string> messages;
  memo.AfficherMessage = [&](const std::string& t) { messages.push_back(t); };
  AffecterLignesSansEvenement(memo, {std::string(300, 'a')});
  // Puts the caret after the filled text, so that the typed b ends the line and Enter opens a new
  // one for the paste.
  memo.moveCursor(QTextCursor::End);
  QTest::keyClick(&memo, Qt::Key_B);
  QTest::keyClick(&memo, Qt::Key_Return);
  QApplication::clipboard()->setText(QString(500, QChar('c')));
  QTest::keyClick(&memo, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(memo.Lignes(), (std::vector<std::string>{std::string(300, 'a') + "b", std::string(500, 'c')}));
  EXPECT_TRUE(messages.empty());
}

TEST(SettersSilencieux, NeDeclenchentPasLesGestionnaires) {
  TKvMemo memo;
  int changements = 0;
  QObject::connect(&memo, &QPlainTextEdit::textChanged, [&] { ++changements; });
  AffecterLignesSansEvenement(memo, {"un", "deux"});
  EXPECT_EQ(changements, 0);
  EXPECT_EQ(memo.Lignes(), (std::vector<std::string>{"un", "deux"}));
  // A typed key must be counted: it proves that the handler is connected and that the silent
  // setter left the signals working, without which the 0 above would mean nothing.
  QTest::keyClick(&memo, Qt::Key_A);
  EXPECT_GT(changements, 0);

  QCheckBox boite;
  QRadioButton radio;
  int clics = 0;
  QObject::connect(&boite, &QCheckBox::stateChanged, [&] { ++clics; });
  QObject::connect(&radio, &QRadioButton::toggled, [&] { ++clics; });
  CocherCaseSansEvenement(boite, true);
  CocherRadioSansEvenement(radio, true);
  // Checked before setCheckState below, which does emit stateChanged and would raise the count.
  EXPECT_EQ(clics, 0);
  EXPECT_TRUE(EstCoche(boite));
  EXPECT_TRUE(radio.isChecked());
  boite.setTristate(true);
  boite.setCheckState(Qt::PartiallyChecked);
  // The partial state does not count as checked.
  EXPECT_FALSE(EstCoche(boite));
}

}  // namespace
}  // namespace velcor::rapports
