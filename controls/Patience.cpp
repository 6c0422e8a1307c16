/*
 * Shows a window with a picture and a caption while a routine runs, and offers an open-ended wait
 * that pumps messages until told to stop. The PatienterPendant functions go through hooks that
 * InstallerPatience fills. AttendreIndefiniment and FinirAttenteIndefinie share one flag, which
 * Escape in the window also sets.
 */
#include "controls/Patience.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>

#include "controls/ImagesAttente.h"
#include "controls/Patienc2.h"
#include "controls/Patienc3.h"
#include "foundation/Noyau.h"
#include "platform/core/TexteQt.h"
#include "platform/core/PompeMessages.h"
#include "platform/ui/Alignement.h"

namespace velcor::controls {

using namespace platform;

namespace {
// One flag for the whole program: cleared when a wait starts, and left set after it ends.
bool finAttente = false;
}

TPatienter::TPatienter(QWidget* /*owner*/, const std::string& texte) {
  setObjectName(QStringLiteral("Patienter"));
  resize(172, 203);
  Panel = new TOrzPanel(this);
  Panel->SetColor(clWhite);
  Panel->SetBevelWidth(2);
  FixerAlignement(Panel, TAlign::alClient);
  Image = new QLabel(Panel);
  Image->setPixmap(QPixmap::fromImage(ImagePatienter()));
  Image->setAlignment(Qt::AlignCenter);
  FixerAlignement(Image, TAlign::alClient);
  Texte = new TGraphicPanel(Panel);
  Texte->setObjectName(QStringLiteral("Texte"));
  Texte->SetBevelOuter(bvNone);
  Texte->SetColor(clNavy);
  Police police;
  police.Nom = "Arial";
  police.Hauteur = 13;
  police.Gras = true;
  police.Couleur = clWhite;
  Texte->SetFont(police);
  Texte->resize(172, 31);
  FixerAlignement(Texte, TAlign::alBottom);
  // The window widens to a text that does not fit its strip.
  const int largeur = QFontMetrics(police.VersQFont()).horizontalAdvance(VersQString(texte));
  // A caption 200 wide exceeds the strip's 172 less a margin of 4, so the window becomes 216 wide.
  // This comes before AlignerControles, which then lays out the panel in the final width.
  if (Texte->width() < largeur + 4) resize(largeur + 16, height());
  Texte->SetCaption(texte);
  AlignerControles(this, rect());
}

// Ends the open-ended wait only; a routine running under the window is not interrupted. The key
// still goes on to the base class.
void TPatienter::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) FinirAttenteIndefinie();
  TFicheAttente::keyPressEvent(e);
}

void InstallerPatience() {
  const auto patienter = [](const std::string& t, const Routine& r) {
    ExecuterSous(std::make_unique<TPatienter>(nullptr, t), r);
  };
  PatienterPendantProc = patienter;
  PatienterPendantMethodeProc = patienter;
}

void InstallerPatiences() {
  InstallerPatience();
  InstallerPatience2();
  InstallerPatienceCompteur();
}

void PatienterPendant(const std::string& texte, const Routine& routine) { PatienterPendantProc(texte, routine); }

void PatienterPendantMethode(const std::string& texte, const Routine& methode) {
  PatienterPendantMethodeProc(texte, methode);
}

void AttendreIndefiniment() {
  finAttente = false;
  // The foundation's pump step, with its hooks, each turn; between turns the thread sleeps until
  // an event comes instead of spinning.
  for (;;) {
    TraiterMessages();
    // Tested before sleeping, since a message just handled may have ended the wait and no other
    // event might come to wake the thread. With no application, or one closing down, it returns
    // after a single pump step.
    if (finAttente || !QCoreApplication::instance() || QCoreApplication::closingDown()) return;
    AttendreMessage();
    if (finAttente) return;
  }
}

void FinirAttenteIndefinie() { finAttente = true; }

}  // namespace velcor::controls
