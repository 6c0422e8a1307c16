/*
 * Fills the screen's cursor table from a fixed list of numbers, picture names and fallback shapes,
 * and counts the controls that rely on it. The filling happens only while the count is zero;
 * giving a use back lowers the count and leaves the table as it is. The count has no lock, so
 * these calls belong to the GUI thread, as do the pixmaps they build.
 */
#include "controls/Curseurs.h"

#include <QPixmap>

#include "platform/ui/CurseursEcran.h"
#include "platform/ui/Ressources.h"

namespace velcor::controls {

namespace {
std::int32_t utilisateurs = 0;
}

const std::array<CurseurNomme, 25>& CurseursNommes() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The index is not the cursor number: 26 stands at index 24.
  static const std::array<CurseurNomme, 25> table{{
      {1, "CurseurDoubleClic", Qt::PointingHandCursor},
      {2, "CurseurClicDroit", Qt::PointingHandCursor},
      {3, "CurseurFlecheAvecPoigneeVersLeBas", Qt::SizeVerCursor},
      {4, "CurseurFlecheAvecPoigneeVersLeHaut", Qt::SizeVerCursor},
      {5, "CurseurFlecheAvecPoigneeDoubleVerticale", Qt::SplitVCursor},
      {6, "CurseurFlecheAvecPoigneeVersLaDroite", Qt::SizeHorCursor},
      {7, "CurseurFlecheAvecPoigneeVersLaGauche", Qt::SizeHorCursor},
      {8, "CurseurFlecheAvecPoigneeDoubleHorizontale", Qt::SplitHCursor},
      {9, "CurDeplacerFichier", Qt::DragMoveCursor},
      {10, "CurRangerFichier", Qt::DragCopyCursor},
      {11, "CurDetruireFichier", Qt::ForbiddenCursor},
      {12, "CurSignalerAbsence", Qt::PointingHandCursor},
      {13, "CurSignalerRetard", Qt::PointingHandCursor},
      {14, "CurSignalerExclu", Qt::PointingHandCursor},
      {15, "CurseurSensInterdit", Qt::ForbiddenCursor},
      {16, "CurseurPinceau", Qt::CrossCursor},
      {17, "CurseurPinceauBleu", Qt::CrossCursor},
      {18, "CurseurPinceauMagenta", Qt::CrossCursor},
      {19, "CurseurPinceauViolet", Qt::CrossCursor},
      {20, "CurseurPinceauBleuClair", Qt::CrossCursor},
      {21, "CurseurPinceauOrange", Qt::CrossCursor},
      {22, "CurseurPinceauRouge", Qt::CrossCursor},
      {23, "CurseurPinceauVert", Qt::CrossCursor},
      {24, "CurseurCliclong", Qt::BusyCursor},
      {26, "CurseurCreationCours", Qt::CrossCursor},
  }};
  return table;
}

void ChargerCurseurs() {
  if (utilisateurs == 0) {
    for (const CurseurNomme& c : CurseursNommes()) {
      if (platform::ImageNommeeExiste(c.Nom)) {
        const QPixmap image = QPixmap::fromImage(platform::ChargerImageNommee(c.Nom));
        // Integer halves: a 33 by 32 picture has its hot spot at 16, 16.
        platform::FixerCurseurEcran(c.Numero, QCursor(image, image.width() / 2, image.height() / 2));
      } else {
        platform::FixerCurseurEcran(c.Numero, QCursor(c.Repli));
      }
    }
  }
  ++utilisateurs;
}

// Must pair with one earlier `ChargerCurseurs`: the count has no floor, and loading tests for
// exactly zero.
void LibererCurseurs() { --utilisateurs; }

std::int32_t UtilisateursCurseurs() { return utilisateurs; }

}  // namespace velcor::controls
