#pragma once
// The back end of the tests: a manual clock, injected events, recorded frames and messages.
#include <deque>
#include <string>
#include <vector>

#include "platform/Backend.h"

namespace platform {

struct RecordedMessage {
  std::string title;
  std::string text;
  MessageKind kind;
};

class HeadlessBackend : public Backend {
 public:
  std::uint64_t Now() override { return now_; }
  void SetNow(std::uint64_t ms) override { now_ = ms; }
  bool WaitEvent(Event& event, int timeoutMs) override;
  void Wake() override {}
  void Present(const Bitmap& frame, const std::string& caption) override;
  void ShowMessage(const std::string& title, const std::string& text, MessageKind kind) override;
  void Minimize() override { ++minimized; }

  std::deque<Event> queued;
  std::vector<RecordedMessage> messages;
  Bitmap lastFrame;
  std::string lastCaption;
  int presents = 0;
  int minimized = 0;

 private:
  std::uint64_t now_ = 0;
};

}  // namespace platform
