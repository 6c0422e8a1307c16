// The window shown while a command waits for the server.
#include "controls/AttenteReponseServeur.h"

#include <QLabel>
#include <gtest/gtest.h>

#include "Capture.h"
#include "controls/TexteCle.h"
#include "platform/core/TexteQt.h"

using namespace velcor::controls;

TEST(AttenteReponseServeur, ABorderlessBlueStripCentredOnTheMainFormWithItsText) {
  QWidget principale;
  principale.setGeometry(100, 80, 800, 600);
  principale.show();
  TAttenteReponseServeur attente(&principale);
  attente.show();
  EXPECT_EQ(attente.objectName(), "AttenteReponseServeur");
  EXPECT_EQ(attente.size(), QSize(297, 45));
  EXPECT_TRUE(attente.windowFlags() & Qt::FramelessWindowHint);
  // manhattanLength adds the horizontal and vertical gaps, so two pixels is the total allowed. Odd
  // sizes such as 297 by 45 have no exact middle pixel to align with an even-sized form.
  EXPECT_LE((attente.frameGeometry().center() - principale.frameGeometry().center()).manhattanLength(), 2);
  EXPECT_EQ(attente.Texte->text(), velcor::platform::VersQString(TexteCle("NetClientTexteCaption")));
  EXPECT_TRUE(attente.Texte->font().bold());
  const QImage image = Capturer(attente, "attente-reponse-serveur");
  // x = 150 is about half of 297, and y = 3 lies just below the top edge, clear of the centred
  // text.
  EXPECT_EQ(image.pixelColor(150, 3), QColor(0, 0, 255));  // the blue face inside the bevel
}
