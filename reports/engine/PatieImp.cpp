/*
 * Shows a wait window over a long print and runs the print's routine under it. AttendreImpression
 * calls through a replaceable function object; the default one builds the window, publishes it in
 * PatienterImpCourante, chooses between message and gauge, then gives window and routine to
 * ExecuterSous. A confirmed interruption only sets a flag on the window: nothing here stops the
 * routine, which has to read it.
 */
#include "reports/engine/PatieImp.h"

#include <QFontMetrics>
#include <QVBoxLayout>

#include "controls/FicheModale.h"
#include "controls/ImagesAttente.h"
#include "controls/TexteCle.h"
#include "controls/VclDialogue.h"
#include "platform/core/TexteQt.h"
#include "platform/ui/Fenetres.h"

namespace velcor::rapports {

using controls::TexteCle;
using platform::VersQString;

TPatienterImp* PatienterImpCourante = nullptr;
TProcAttendreImpression ProcAttendreImpression;

TPatienterImp::TPatienterImp(QWidget* /*owner*/, const std::string& texte) {
  setObjectName(QStringLiteral("PatienterImp"));
  resize(172, 182);
  auto* dehors = new QVBoxLayout(this);
  dehors->setContentsMargins(0, 0, 0, 0);
  Panel1 = new controls::TOrzPanel(this);
  Panel1->SetBevelInner(platform::bvLowered);
  dehors->addWidget(Panel1);
  auto* colonne = new QVBoxLayout(Panel1);
  colonne->setContentsMargins(4, 0, 4, 4);
  colonne->setSpacing(2);
  Panel3 = new QWidget(Panel1);
  Panel3->setFixedHeight(10);
  colonne->addWidget(Panel3);
  Image1 = new QLabel(Panel1);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setAlignment(Qt::AlignCenter);
  Image1->setPixmap(QPixmap::fromImage(controls::ImagePatienceAvecDefilement()));
  colonne->addWidget(Image1, 1);
  Interrompre = controls::CreerBoutonDialogue(Panel1, "Interrompre", "  " + TexteCle("PatieImpInterrompre"), 0);
  // The 8 is the column's left and right margins of 4, so the window 172 wide gets a button of
  // 164.
  Interrompre->setFixedWidth(width() - 8);
  Interrompre->OnClick = [this](controls::TOrzSpeedButton*) { InterrompreClick(); };
  colonne->addWidget(Interrompre);
  Texte = new QLabel(Panel1);
  Texte->setObjectName(QStringLiteral("Texte"));
  Texte->setAlignment(Qt::AlignCenter);
  platform::Police arial;
  arial.Nom = "Arial";
  arial.Hauteur = 13;  // 10 points on the screen
  arial.Gras = true;
  Texte->setFont(arial.VersQFont());
  colonne->addWidget(Texte);
  PanelJauge = new controls::TOrzPanel(Panel1);
  PanelJauge->SetBevelOuter(platform::bvNone);
  auto* pile = new QVBoxLayout(PanelJauge);
  pile->setContentsMargins(0, 0, 0, 0);
  LabelGeneration = new QLabel(VersQString(" " + TexteCle("patieimpG")), PanelJauge);
  Jauge = new controls::TJauge(PanelJauge);
  Jauge->setFixedHeight(16);
  Jauge->SetDepartVisible(false);
  Jauge->SetArriveVisible(false);
  Jauge->SetCouleurGauche(platform::clRed);
  pile->addWidget(LabelGeneration);
  pile->addWidget(Jauge);
  PanelJauge->hide();
  colonne->addWidget(PanelJauge);
  // A message wider than the panel widens the window to it.
  const int w = QFontMetrics(Texte->font()).horizontalAdvance(VersQString(texte));
  // A message 200 pixels wide takes the 172 window to 216 when the label is narrower than 204 as
  // well; at 150 pixels the second test (172 < 166) fails and the width stays.
  if (Texte->width() < w + 4 && width() < w + 16) resize(w + 16, height());
  Texte->setMinimumWidth(w + 4);
  Texte->setText(VersQString(texte));
  // The width fixed earlier came from the size before the resize, so it is computed again: 208 in
  // a window of 216.
  Interrompre->setFixedWidth(width() - 8);
  Interrompu = false;
}

TPatienterImp::~TPatienterImp() { Image1->clear(); }

void TPatienterImp::InterrompreClick() {
  // Once confirmed, further clicks ask nothing, unless the routine has cleared the flag in
  // between.
  if (Interrompu) return;
  if (controls::OrzMessageDlg(true, TexteCle("PatieImpVraimentInterrompre"), std::string(), controls::GM_Confirmation,
                              controls::mdbYes | controls::mdbNo) == controls::mrYes)
    Interrompu = true;
}

namespace {

void AttendreImpressionDefaut(const std::string& texte, const std::function<void()>& routine, bool avecJauge,
                              bool interruptionVisible) {
  auto fiche = std::make_unique<TPatienterImp>(nullptr, texte);
  // Published before ExecuterSous because the routine finds the window through it. The later move
  // changes the owner, not the object's address, so the pointer holds while the routine runs.
  PatienterImpCourante = fiche.get();
  // Without the gauge, interruptionVisible is not read and the button stays as the constructor
  // left it.
  if (avecJauge) {
    fiche->PanelJauge->show();
    fiche->Texte->hide();
    fiche->Interrompre->setVisible(interruptionVisible);
  }
  platform::CentrerSur(fiche.get());
  controls::ExecuterSous(std::move(fiche), routine);
}

}  // namespace

void AttendreImpression(const std::string& texte, const std::function<void()>& routine, bool avecJauge,
                        bool interruptionVisible) {
  // A function assigned before the first call is kept; assigning an empty one brings the default
  // back at the next call.
  if (!ProcAttendreImpression) ProcAttendreImpression = AttendreImpressionDefaut;
  ProcAttendreImpression(texte, routine, avecJauge, interruptionVisible);
}

}  // namespace velcor::rapports
