/*
 * Translates Qt keyboard and mouse input into virtual key codes and shift-state flags. The two
 * functions are independent and stateless.
 */
#include "platform/ui/Touches.h"

namespace velcor::platform {

std::uint16_t ToucheVirtuelle(int cleQt) {
  switch (cleQt) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab; both give VK_TAB, so the direction has to come from the
    // shift state.
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    default: break;
  }
  // Both ranges are contiguous, so the offset carries over: F5 is VK_F1 + 4.
  if (cleQt >= Qt::Key_F1 && cleQt <= Qt::Key_F24) return static_cast<std::uint16_t>(VK_F1 + (cleQt - Qt::Key_F1));
  // Digits and capital letters have their ASCII codes in both systems, so Key_A (65) passes
  // unchanged.
  if ((cleQt >= Qt::Key_0 && cleQt <= Qt::Key_9) || (cleQt >= Qt::Key_A && cleQt <= Qt::Key_Z))
    return static_cast<std::uint16_t>(cleQt);
  // Zero means the key has no equivalent here.
  return 0;
}

// Flags accumulate: Shift held with the left button gives ssShift | ssLeft.
TShiftState EtatMaj(Qt::KeyboardModifiers modificateurs, Qt::MouseButtons boutons) {
  TShiftState etat = 0;
  if (modificateurs & Qt::ShiftModifier) etat |= ssShift;
  if (modificateurs & Qt::AltModifier) etat |= ssAlt;
  if (modificateurs & Qt::ControlModifier) etat |= ssCtrl;
  if (boutons & Qt::LeftButton) etat |= ssLeft;
  if (boutons & Qt::RightButton) etat |= ssRight;
  if (boutons & Qt::MiddleButton) etat |= ssMiddle;
  return etat;
}

}  // namespace velcor::platform
