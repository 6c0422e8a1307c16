/*
 * Keeps a text within a number of lines and a line length, at three points: keys are judged before
 * the editor handles them, pastes are measured before they go in, and surplus lines are deleted
 * after a change. Text set by code meets only the last of these, so its line lengths are not
 * checked. The functions at the end set a control's value while its signals are blocked.
 */
#include "reports/timetable/KvMemo.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QMimeData>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextBlock>

#include "controls/VclDialogue.h"
#include "platform/core/TexteQt.h"

namespace velcor::rapports {

TKvMemo::TKvMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::NoWrap);
  // The document's own notification, which the silent setters do not block: the line rule holds
  // whatever set the text.
  connect(document(), &QTextDocument::contentsChanged, this, [this] { RegleLignes(); });
}

std::vector<std::string> TKvMemo::Lignes() const {
  std::vector<std::string> lignes;
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) lignes.push_back(platform::DepuisQString(b.text()));
  return lignes;
}

int TKvMemo::NombreLignes() const {
  // An empty memo holds no line, as the edit control counts them.
  return document()->isEmpty() ? 0 : document()->blockCount();
}

// A block's length counts its separator, hence the - 1. A line that does not exist has length 0,
// which RefuserSuppression needs when it asks for the line after the last.
int TKvMemo::LongueurLigne(int ligne) const {
  const QTextBlock b = document()->findBlockByNumber(ligne);
  return b.isValid() ? b.length() - 1 : 0;
}

int TKvMemo::LigneCurseur() const { return document()->findBlock(textCursor().selectionStart()).blockNumber(); }

void TKvMemo::Message(const std::string& texte) {
  if (AfficherMessage) {
    AfficherMessage(texte);
  } else {
    controls::OrzMessageDlg(true, texte, "", controls::GM_Information, controls::mdbOk);
  }
}

void TKvMemo::PlacerCurseur(int position) {
  QTextCursor c = textCursor();
  c.setPosition(position);
  setTextCursor(c);
}

bool TKvMemo::RefuserTouche(QKeyEvent* e) {
  const int maxLignes = NombreMaxLignes, maxCar = NombreMaxCaracteresParLigne;
  // Delete can break only the length limit, by pulling the next line up, so without that limit it
  // passes.
  if (e->key() == Qt::Key_Delete) return maxCar != 0 && RefuserSuppression();
  if (maxLignes == 0 && maxCar == 0) return false;
  const int debut = textCursor().selectionStart();
  const QTextBlock bloc = document()->findBlock(debut);
  const int l = bloc.blockNumber();
  bool refuse = false, parLignes = false;
  if (e->key() == Qt::Key_Backspace) {
    // At the start of a line, Backspace joins it to the one before: with a limit of 10, lines of 6
    // and 5 are refused, 6 and 4 pass.
    if (maxCar > 0 && debut == bloc.position() && l > 0) refuse = LongueurLigne(l) + LongueurLigne(l - 1) > maxCar;
  } else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    if (maxLignes > 0 && NombreLignes() >= maxLignes) {
      refuse = parLignes = true;
      if (l + 1 == maxLignes) {
        Message(std::to_string(maxLignes) + " " + KvMemo_RS_MsgMaxLignes);
        PlacerCurseur(bloc.position() + bloc.length() - 1);
      } else {
        PlacerCurseur(document()->findBlockByNumber(l + 1).position());
      }
    }
  } else {
    const QString texte = e->text();
    // Keys that give no text, such as the arrows, and control characters are not measured.
    if (!texte.isEmpty() && texte.at(0).unicode() >= 32 && maxCar > 0) refuse = LongueurLigne(l) >= maxCar;
  }
  if (refuse && !parLignes) Message(std::to_string(maxCar) + " " + KvMemo_RS_MsgMaxCaracParLigne);
  return refuse;
}

bool TKvMemo::RefuserSuppression() {
  const int maxCar = NombreMaxCaracteresParLigne;
  const int position = textCursor().selectionStart();
  const QTextBlock bloc = document()->findBlock(position);
  const int l = bloc.blockNumber();
  const bool enFin = LongueurLigne(l) == position - bloc.position();
  // Delete joins two lines only from the end of a line, and the last line allowed has none after
  // it; in the other cases the key passes.
  if (!enFin || !(NombreMaxLignes == 0 || l < NombreMaxLignes - 1)) return false;
  if (LongueurLigne(l) + LongueurLigne(l + 1) <= maxCar) return false;
  Message(std::to_string(maxCar) + " " + KvMemo_RS_MsgMaxCaracParLigne);
  return true;
}

void TKvMemo::keyPressEvent(QKeyEvent* e) {
  if (e->matches(QKeySequence::Paste)) {
    // The editor's paste goes through insertFromMimeData, which splices it in.
    QPlainTextEdit::keyPressEvent(e);
    return;
  }
  if (RefuserTouche(e)) {
    e->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(e);
}

void TKvMemo::insertFromMimeData(const QMimeData* source) {
  if (InterdireEvenementColler || source == nullptr || !source->hasText()) return;
  Coller(source->text());
}

void TKvMemo::Coller(const QString& texte) {
  const int k = LongueurLigne(LigneCurseur());
  // The whole pasted text is measured against the room left on the caret's line: with a limit of
  // 40 and a line of 30, at most 10 characters go in.
  if (NombreMaxCaracteresParLigne > 0 && texte.size() > NombreMaxCaracteresParLigne - k) {
    // Refused: the selection stays where it is, with its text.
    Message(KvMemo_RS_MsgCollageImpossible);
    return;
  }
  QString insere = texte;
  // The pairs go first; replacing the single returns first would make two line breaks of each
  // pair.
  insere.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  insere.replace(QChar('\r'), QChar('\n'));
  QTextCursor c = textCursor();
  const int s = c.selectionStart();
  c.insertText(insere);
  setTextCursor(c);
  PlacerCurseur(s + static_cast<int>(insere.size()));
}

void TKvMemo::RegleLignes() {
  // Deleting a line changes the document and so calls this method again; the flag makes that inner
  // call return at once and leaves the work to the loop.
  if (regleEnCours_ || NombreMaxLignes <= 0) return;
  regleEnCours_ = true;
  while (NombreLignes() > NombreMaxLignes) {
    // Line NombreMaxLignes goes, with the line break before it.
    const QTextBlock ligne = document()->findBlockByNumber(NombreMaxLignes);
    QTextCursor c(document());
    // There are more lines than a limit of at least 1, so this block is never the first and has a
    // break before it. The lines below take its number in turn: with a limit of 3 and 5 lines,
    // block 3 is deleted twice.
    c.setPosition(ligne.position() - 1);
    c.setPosition(ligne.position() + ligne.length() - 1, QTextCursor::KeepAnchor);
    c.removeSelectedText();
  }
  regleEnCours_ = false;
}

void AffecterLignesSansEvenement(QPlainTextEdit& memo, const std::vector<std::string>& lignes) {
  const QSignalBlocker silence(memo);
  memo.clear();
  for (const std::string& ligne : lignes) memo.appendPlainText(platform::VersQString(ligne));
}

void CocherCaseSansEvenement(QCheckBox& caseACocher, bool coche) {
  const QSignalBlocker silence(caseACocher);
  caseACocher.setCheckState(coche ? Qt::Checked : Qt::Unchecked);
}

void CocherRadioSansEvenement(QRadioButton& radio, bool coche) {
  const QSignalBlocker silence(radio);
  radio.setChecked(coche);
}

// The greyed state is not zero either, so the test is for Checked itself.
bool EstCoche(const QCheckBox& caseACocher) { return caseACocher.checkState() == Qt::Checked; }

}  // namespace velcor::rapports
