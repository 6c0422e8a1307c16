#pragma once
// The message loop as the controls use it on the one thread: one step of the pump, a nested loop
// that runs until a condition holds, and the disabling of the application's other top-level windows
// while a wait or message window is up, giving back exactly the windows it took.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

namespace velcor::platform {

// Handles the events waiting now (timers, sockets, paints, input), without waiting for more: the
// message queue of platform/core, for the windows' side.
void PomperMessages();

// Runs the event loop until `fini` answers true or the application is closing down; `fini` is asked
// after every batch of events, so whatever sets the condition must be an event (a timer, a click...).
void BouclerJusqua(const std::function<bool()>& fini);

// Disables every visible, enabled top-level window but `sauf`, and remembers them; `Reactiver` (or
// the destructor, an exception included) enables exactly those again, those that still exist.
class DesactivationFenetres {
 public:
  explicit DesactivationFenetres(const QWidget* sauf = nullptr);
  ~DesactivationFenetres() { Reactiver(); }
  DesactivationFenetres(const DesactivationFenetres&) = delete;
  DesactivationFenetres& operator=(const DesactivationFenetres&) = delete;

  void Reactiver();
  std::size_t Nombre() const { return fenetres_.size(); }

 private:
  std::vector<QPointer<QWidget>> fenetres_;
};

}  // namespace velcor::platform
