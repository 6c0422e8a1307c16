/*
 * Resolves a cursor number in two steps: the table of registered cursors first, then a fixed
 * mapping to Qt's standard shapes. A registered cursor therefore also replaces a built-in one of
 * the same number.
 */
#include "platform/ui/CurseursEcran.h"

#include <map>

namespace velcor::platform {

namespace {

std::map<int, QCursor>& Table() {
  // Built on first use, so other static initialisers may call in at any time.
  static std::map<int, QCursor> table;
  return table;
}

Qt::CursorShape FormeIntegree(int numero) {
  switch (numero) {
    case crNone: return Qt::BlankCursor;
    case crCross: return Qt::CrossCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crSizeNESW: return Qt::SizeBDiagCursor;
    case crSizeNS: return Qt::SizeVerCursor;
    case crSizeNWSE: return Qt::SizeFDiagCursor;
    case crSizeWE: return Qt::SizeHorCursor;
    case crUpArrow: return Qt::UpArrowCursor;
    case crHourGlass: return Qt::WaitCursor;
    case crDrag:
    case crMultiDrag: return Qt::DragMoveCursor;
    case crNoDrop:
    case crNo: return Qt::ForbiddenCursor;
    case crHSplit: return Qt::SplitHCursor;
    case crVSplit: return Qt::SplitVCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    case crHelp: return Qt::WhatsThisCursor;
    // crDefault and crArrow have no case of their own and land here, as does an unlisted number
    // such as -5.
    default: return Qt::ArrowCursor;
  }
}

}  // namespace

QCursor CurseurEcran(int numero) {
  const auto it = Table().find(numero);
  return it != Table().end() ? it->second : QCursor(FormeIntegree(numero));
}

void FixerCurseurEcran(int numero, const QCursor& curseur) { Table()[numero] = curseur; }

// Zero and negative numbers count as defined without a lookup, even those that only give the
// arrow.
bool CurseurEcranDefini(int numero) { return numero <= 0 || Table().count(numero) != 0; }

}  // namespace velcor::platform
