/*
 * Builds the printing wait window in code and records the user's wish to interrupt. The
 * constructor stacks a picture, the interrupt button and a gauge strip with its label, then sets
 * the text. A click asks for confirmation and only sets a flag; nothing here stops the printing
 * itself.
 */
#include "controls/FicheImpressionPatienter.h"

#include <QFontMetrics>
#include <QVBoxLayout>

#include "controls/FicheModale.h"
#include "controls/ImagesAttente.h"
#include "controls/TexteCle.h"
#include "controls/VclDialogue.h"
#include "platform/core/TexteQt.h"

namespace velcor::controls {

using namespace platform;

TFicheImpressionPatienter::TFicheImpressionPatienter(QWidget* /*owner*/, const std::string& texte, bool avecJauge) {
  setObjectName(QStringLiteral("FicheImpressionPatienter"));
  Police police;
  police.Hauteur = 11;
  setFont(police.VersQFont());
  resize(183, 204);
  auto* dehors = new QVBoxLayout(this);
  dehors->setContentsMargins(0, 0, 0, 0);
  Panel = new TOrzPanel(this);
  Panel->SetBevelInner(bvLowered);
  Panel->SetBevelWidth(2);
  dehors->addWidget(Panel);
  auto* colonne = new QVBoxLayout(Panel);
  colonne->setSpacing(0);
  colonne->addSpacing(10);
  Image1 = new QLabel(Panel);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setAlignment(Qt::AlignCenter);
  Image1->setPixmap(QPixmap::fromImage(ImagePatienceAvecDefilement()));
  // The stretch of 1 gives the picture the height left over by the two fixed strips below it.
  colonne->addWidget(Image1, 1);

  PanelInterrompre = new TOrzPanel(Panel);
  PanelInterrompre->SetBevelOuter(bvNone);
  PanelInterrompre->setFixedHeight(46);
  Interrompre = CreerBoutonDialogue(PanelInterrompre, "Interrompre", TexteCle("FicheImpressionPatienterInterrompre"), 0);
  Interrompre->setFixedSize(120, 25);
  // Capturing this is sound because the button is a descendant of the window and is destroyed with
  // it.
  Interrompre->OnClick = [this](TOrzSpeedButton*) { InterrompreClick(); };
  auto* ligne = new QHBoxLayout(PanelInterrompre);
  ligne->setContentsMargins(15, 10, 15, 10);
  ligne->addStretch(1);
  ligne->addWidget(Interrompre);
  ligne->addStretch(1);
  colonne->addWidget(PanelInterrompre);

  PanelJauge = new TOrzPanel(Panel);
  PanelJauge->SetBevelOuter(bvNone);
  PanelJauge->setFixedHeight(30);
  LabelGeneration = new QLabel(PanelJauge);
  LabelGeneration->setObjectName(QStringLiteral("LabelGeneration"));
  LabelGeneration->setTextFormat(Qt::PlainText);
  Police arial;
  arial.Nom = "Arial";
  arial.Hauteur = 11;
  LabelGeneration->setFont(arial.VersQFont());
  Jauge = new TJauge(PanelJauge);
  Jauge->setObjectName(QStringLiteral("Jauge"));
  Jauge->setFixedHeight(16);
  Jauge->SetDepartVisible(false);
  Jauge->SetArriveVisible(false);
  Jauge->SetCouleurFond(clBtnFace);
  Jauge->SetCouleurGauche(clRed);
  auto* pile = new QVBoxLayout(PanelJauge);
  pile->setContentsMargins(4, 0, 4, 0);
  pile->setSpacing(0);
  pile->addWidget(LabelGeneration);
  pile->addWidget(Jauge);
  colonne->addWidget(PanelJauge);
  // The strip and its label exist even without a gauge, so FixerTexte can be called in both cases.
  PanelJauge->setVisible(avecJauge);

  // Must stay after the creation of LabelGeneration, whose font and width it reads.
  FixerTexte(texte);
}

// The label is still alive here: Qt deletes child widgets later, in the base destructor.
TFicheImpressionPatienter::~TFicheImpressionPatienter() { Image1->clear(); }

void TFicheImpressionPatienter::FixerTexte(const std::string& texte) {
  const int largeur = QFontMetrics(LabelGeneration->font()).horizontalAdvance(VersQString("  " + texte));
  // The window only widens, so a shorter text does not shrink it back. If the text with its two
  // leading spaces measures 300 and the label is narrower, the window becomes 312 wide.
  if (LabelGeneration->width() < largeur) resize(largeur + 12, height());
  LabelGeneration->setText(VersQString(" " + texte));
}

void TFicheImpressionPatienter::InterrompreClick() {
  // Once confirmed, the interruption cannot be withdrawn and later clicks ask nothing; any answer
  // but yes leaves the button usable.
  if (interrompu_) return;
  const int reponse = OrzMessageDlg(true, TexteCle("FicheImpressionPatienterVoulezVousInterrompre"), "",
                                    GM_Confirmation, mdbYes | mdbNo, nullptr, 0, 0, 0, true);
  if (reponse == mrYes) interrompu_ = true;
}

}  // namespace velcor::controls
