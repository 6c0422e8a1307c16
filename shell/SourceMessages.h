#pragma once
// Where the application's run loop takes its messages: the Qt event queue of the one thread in
// the program, a scripted queue in the tests of the loop's rules.

#include <memory>

namespace velcor::shell {

class ISourceMessages {
 public:
  virtual ~ISourceMessages() = default;
  // True when no message at all waits (input, posted, paint, timer).
  virtual bool FileVide() = 0;
  // Handles what waits now, without waiting; true when something was handled.
  virtual bool TraiterMessage() = 0;
  // Sleeps until a message comes, then handles it.
  virtual void AttendreMessage() = 0;
};

// The Qt event queue. Qt cannot tell whether events wait without handling them, so the queue
// counts as empty when the last pass handled nothing.
std::unique_ptr<ISourceMessages> CreerSourceMessagesQt();

}  // namespace velcor::shell
