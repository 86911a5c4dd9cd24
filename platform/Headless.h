#pragma once
// The back end of the tests: a manual clock, injected events, recorded frames and messages.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/Media.h"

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
  void Present(const Bitmap& frame, const std::string& caption,
               const std::vector<Rect>& changed) override;
  // Recorded; while a box shows and nothing is queued, the player answers with Enter.
  void MessageShown(const std::string& title, const std::string& text, MessageKind kind) override;
  void MessageClosed() override { --openMessages_; }
  void Minimize() override { ++minimized; }

  std::deque<Event> queued;
  std::vector<RecordedMessage> messages;
  Bitmap lastFrame;
  std::string lastCaption;
  // The parts of the last frame drawn anew; empty when it was drawn whole.
  std::vector<Rect> lastChanged;
  int presents = 0;
  int minimized = 0;

 private:
  std::uint64_t now_ = 0;
  int openMessages_ = 0;
};

// Media that sound nowhere and keep a record: the tests read what was opened, played and
// stopped, and end a piece when they like.
class HeadlessMediaBackend : public MediaBackend {
 public:
  std::unique_ptr<MediaTrack> Open(const std::string& path, std::function<void()> onEnd) override;

  // The piece of this file plays to its end.
  void FinishPlaying(const std::string& path);
  bool IsPlaying(const std::string& path) const;

  // "open <file>", "play <file>", "resume <file>", "pause <file>".
  std::vector<std::string> log;

 private:
  friend class HeadlessTrack;
  struct State {
    bool playing = false;
    std::function<void()> onEnd;
  };
  std::map<std::string, State> tracks_;
};

}  // namespace platform
