/*
 * Serves tests: events come only from the queued deque, and the clock moves only by SetNow or by a
 * wait that finds nothing. Frames and message boxes are recorded for inspection. The media back
 * end keeps one state per path, updated by the tracks it hands out and erased when one is
 * destroyed, and FinishPlaying plays the part of a piece reaching its end.
 */
#include "platform/Headless.h"

namespace platform {

bool HeadlessBackend::WaitEvent(Event& event, int timeoutMs) {
  if (queued.empty() && openMessages_ > 0) {
    // Queued events still come first; only an empty queue answers an open box with Enter.
    event = Event{.type = EventType::KeyDown, .key = Key::Enter};
    return true;
  }
  if (queued.empty()) {
    // An empty wait moves the clock by its timeout, so timers fall due without real time passing.
    if (timeoutMs > 0) now_ += static_cast<std::uint64_t>(timeoutMs);
    return false;
  }
  event = std::move(queued.front());
  queued.pop_front();
  return true;
}

void HeadlessBackend::Present(const Bitmap& frame, const std::string& caption,
                              const std::vector<Rect>& changed) {
  lastFrame = frame;
  lastCaption = caption;
  lastChanged = changed;
  ++presents;
}

void HeadlessBackend::MessageShown(const std::string& title, const std::string& text,
                                   MessageKind kind) {
  messages.push_back({title, text, kind});
  ++openMessages_;
}

class HeadlessTrack : public MediaTrack {
 public:
  HeadlessTrack(HeadlessMediaBackend& backend, std::string path)
      : backend_(backend), path_(std::move(path)) {}
  // Once a track is gone, FinishPlaying and IsPlaying for its path find nothing.
  ~HeadlessTrack() override { backend_.tracks_.erase(path_); }

  void Play(bool fromStart) override {
    backend_.log.push_back((fromStart ? "play " : "resume ") + path_);
    backend_.tracks_[path_].playing = true;
  }
  void Pause() override {
    backend_.log.push_back("pause " + path_);
    backend_.tracks_[path_].playing = false;
  }
  bool Playing() const override { return backend_.IsPlaying(path_); }

 private:
  HeadlessMediaBackend& backend_;
  std::string path_;
};

std::unique_ptr<MediaTrack> HeadlessMediaBackend::Open(const std::string& path,
                                                       std::function<void()> onEnd) {
  RequireMediaFile(path);
  log.push_back("open " + path);
  // Opening the same path again replaces its state, and destroying either track erases the shared
  // entry.
  tracks_[path] = {false, std::move(onEnd)};
  return std::make_unique<HeadlessTrack>(*this, path);
}

void HeadlessMediaBackend::FinishPlaying(const std::string& path) {
  const auto found = tracks_.find(path);
  if (found == tracks_.end() || !found->second.playing) return;
  // Cleared before onEnd, so the callback already sees the piece as not playing.
  found->second.playing = false;
  found->second.onEnd();
}

bool HeadlessMediaBackend::IsPlaying(const std::string& path) const {
  const auto found = tracks_.find(path);
  return found != tracks_.end() && found->second.playing;
}

}  // namespace platform
