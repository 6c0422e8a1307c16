#pragma once
// `TOrzTimer`: the library's timer, a Qt timer on the one thread with one more 32-bit value for
// its user, 0 at creation.

#include <QTimer>
#include <cstdint>

namespace velcor::controls {

class TOrzTimer : public QTimer {
 public:
  explicit TOrzTimer(QObject* owner = nullptr) : QTimer(owner) {}
  std::int32_t Valeur = 0;
};

}  // namespace velcor::controls
