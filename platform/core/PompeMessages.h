#pragma once
// The message queue of the only thread, over the Qt event loop. The foundation's loop step
// and its message-pump routine reach the queue only through these three calls, so that no
// floor below the windows depends on how the events are dispatched.

namespace velcor::platform {

// Handles every waiting message (posted events, timers, sockets); does not wait.
void TraiterMessagesEnAttente();

// One pass over the queue without waiting: answers true when something was handled,
// false when the queue was empty (or no event loop exists on this thread).
bool TraiterUnMessage();

// Waits until a message arrives, then handles what is waiting.
void AttendreMessage();

}  // namespace velcor::platform
