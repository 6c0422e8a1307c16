/*
 * Runs the application's loop on the platform's message calls, with one flag that carries the
 * outcome of each pass over to the next question.
 */
#include "shell/SourceMessages.h"

#include "platform/core/PompeMessages.h"

namespace velcor::shell {

namespace {

class SourceMessagesQt final : public ISourceMessages {
 public:
  bool FileVide() override { return vide_; }
  bool TraiterMessage() override {
    vide_ = !platform::TraiterUnMessage();
    return !vide_;
  }
  void AttendreMessage() override {
    platform::AttendreMessage();
    // The message just handled may have posted others, so the loop must make one more pass before
    // the queue counts as empty.
    vide_ = false;
  }

 private:
  bool vide_ = false;
};

}  // namespace

std::unique_ptr<ISourceMessages> CreerSourceMessagesQt() { return std::make_unique<SourceMessagesQt>(); }

}  // namespace velcor::shell
