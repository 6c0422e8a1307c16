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

// Disables every visible, enabled top-level window but `sauf`, and remembers them with the widget
// that had their focus; `Reactiver` (or the destructor, an exception included) enables exactly those
// again, those that still exist, and gives each its focus back (disabling a window takes its focus
// away, and Qt would give it to the window's first control).
class DesactivationFenetres {
 public:
  explicit DesactivationFenetres(const QWidget* sauf = nullptr);
  ~DesactivationFenetres() { Reactiver(); }
  DesactivationFenetres(const DesactivationFenetres&) = delete;
  DesactivationFenetres& operator=(const DesactivationFenetres&) = delete;

  void Reactiver();
  std::size_t Nombre() const { return fenetres_.size(); }

 private:
  struct Fenetre {
    QPointer<QWidget> Fenetre, Focus;
  };
  std::vector<Fenetre> fenetres_;
};

}  // namespace velcor::platform
