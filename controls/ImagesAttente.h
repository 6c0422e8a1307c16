#pragma once
// The pictures of the wait windows, drawn by the program itself at the sizes the windows expect:
// the large one of the wait window, the small one of the wait strips, and the one of the printing
// wait window.

#include <QImage>

namespace velcor::controls {

QImage ImagePatienter();               // 168 × 168
QImage ImagePatience2();               // 38 × 32
QImage ImagePatienceAvecDefilement();  // 64 × 64

}  // namespace velcor::controls
