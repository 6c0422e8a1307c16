/*
 * Builds a modal dialog around a multi-line plain text edit and runs it for one answer.
 * `SaisirMemo` turns the caller's CR LF text into the memo's LF form, sets the limit, places the
 * dialog and runs it; the caller's string changes only when the dialog ends with mrOk. While the
 * user types, a `textChanged` handler cuts the text to the limit and an event filter turns Enter
 * into Validate. The size lives in a static member, written on hide and read on the next show, so
 * the memo dialogs share it.
 */
#include "controls/SaisirMemo.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "controls/TexteCle.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Fenetres.h"

namespace velcor::controls {

using namespace platform;

QSize TFicheMemo::TailleRetenue(539, 155);


TFicheMemo::TFicheMemo(QWidget* parent) : TFicheModale(parent) {
  setObjectName(QStringLiteral("FicheMemo"));
  resize(539, 155);
  auto* colonne = new QVBoxLayout(this);
  colonne->setContentsMargins(0, 0, 0, 0);
  colonne->setSpacing(0);

  PanelTitre = new TOrzPanel(this);
  PanelTitre->SetBevelOuter(bvNone);
  PanelTitre->setFixedHeight(24);
  LabelMemo = new QLabel(PanelTitre);
  LabelMemo->setObjectName(QStringLiteral("LabelMemo"));
  auto* ligneTitre = new QHBoxLayout(PanelTitre);
  ligneTitre->setContentsMargins(8, 4, 8, 4);
  ligneTitre->addWidget(LabelMemo);
  colonne->addWidget(PanelTitre);

  MemoTexte = new QPlainTextEdit(this);
  MemoTexte->setObjectName(QStringLiteral("MemoTexte"));
  MemoTexte->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  MemoTexte->setMinimumHeight(40);
  // Key presses meant for the memo go through `eventFilter` first; otherwise the edit would take
  // Enter as a line break.
  MemoTexte->installEventFilter(this);
  colonne->addWidget(MemoTexte, 1);

  PanelBas = new TOrzPanel(this);
  PanelBas->SetBevelOuter(bvNone);
  PanelBas->SetBorderWidth(8);
  PanelBas->setFixedHeight(41);
  LabelRetourALaLigne = new QLabel(PanelBas);
  LabelRetourALaLigne->setObjectName(QStringLiteral("LabelRetourALaLigne"));
  LabelRetourALaLigne->setText(VersQString(TexteCle("SaisirMemoAideRetourChariot")));
  BtnAnnule = CreerBoutonDialogue(PanelBas, "BtnAnnule", TexteCle("SaisirMemoAnnuler"), mrCancel);
  BtnAnnule->Cancel = true;
  BtnValider = CreerBoutonDialogue(PanelBas, "BtnValider", TexteCle("SaisirMemoValider"), mrOk);
  BtnValider->Default = true;
  auto* ligneBas = new QHBoxLayout(PanelBas);
  ligneBas->setSpacing(8);
  ligneBas->addWidget(LabelRetourALaLigne);
  ligneBas->addStretch(1);
  ligneBas->addWidget(BtnAnnule);
  ligneBas->addWidget(BtnValider);
  colonne->addWidget(PanelBas);

  connect(MemoTexte, &QPlainTextEdit::textChanged, this, [this] {
    if (LongueurMaximale <= 0) return;
    // The length is the stored text's, where a line break takes two characters (CR LF).
    const QString texte = MemoTexte->toPlainText();
    // `garder` counts the memo characters that fit. With a limit of 5, "ab\ncd" adds up to 1, 2,
    // 4, 5, 6, so the loop stops at index 4 and "ab\nc" is kept.
    qsizetype garder = 0;
    for (int longueur = 0; garder < texte.size(); ++garder) {
      longueur += texte[garder] == QLatin1Char('\n') ? 2 : 1;
      if (longueur > LongueurMaximale) break;
    }
    if (garder == texte.size()) return;
    // `setPlainText` emits `textChanged` again; blocking the memo's signals keeps this handler
    // from calling itself.
    QSignalBlocker garde(MemoTexte);
    MemoTexte->setPlainText(texte.left(garder));
    // Replacing the whole text puts the cursor back at the start, so it is moved to the end for
    // typing to go on.
    MemoTexte->moveCursor(QTextCursor::End);
  });
}

bool TFicheMemo::eventFilter(QObject* objet, QEvent* e) {
  if (objet == MemoTexte && e->type() == QEvent::KeyPress) {
    auto* touche = static_cast<QKeyEvent*>(e);
    if (touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) {
      if (touche->modifiers() & Qt::ShiftModifier) {
        MemoTexte->insertPlainText(QStringLiteral("\n"));
      } else {
        BtnValider->Click();
      }
      return true;
    }
  }
  return TFicheModale::eventFilter(objet, e);
}

void TFicheMemo::showEvent(QShowEvent* e) {
  resize(TailleRetenue);
  MemoTexte->setFocus();
  TFicheModale::showEvent(e);
}

void TFicheMemo::hideEvent(QHideEvent* e) {
  // Runs however the dialog is closed, so a cancelled dialog leaves its size to the next one too.
  TailleRetenue = size();
  TFicheModale::hideEvent(e);
}

bool SaisirMemo(const std::string& caption, const std::string& label, int left, int top, int longueurMaximale,
                std::string& texte) {
  TFicheMemo fiche;
  fiche.setWindowTitle(VersQString(caption));
  fiche.LabelMemo->setText(VersQString(label));
  // The system's texts break lines with CR LF; the memo with LF.
  fiche.MemoTexte->setPlainText(VersQString(texte).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  // Set after the text: a longer text passed in is shown whole and is cut at the first edit.
  fiche.LongueurMaximale = longueurMaximale;
  // The size comes before the placing, so that centring can work with the size the dialog will
  // show at.
  fiche.resize(TFicheMemo::TailleRetenue);
  if (left == 0 && top == 0)
    CentrerSur(&fiche);
  else
    fiche.move(left, top);
  if (fiche.exec() != mrOk) return false;
  texte = DepuisQString(fiche.MemoTexte->toPlainText().replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
  return true;
}

}  // namespace velcor::controls
