/*
 * Plays one file through a track from the application's media back end. Each Open raises a shared
 * generation counter; end reports travel through the application's posted work and are dropped
 * when the player is gone, has been reopened, or has no track. notifyNext_ holds only for one
 * command: every Play and Stop consumes it and sets it back to true.
 */
#include "platform/Media.h"

#include "platform/Application.h"
#include "runtime/Errors.h"
#include "runtime/TextFile.h"

namespace platform {

void RequireMediaFile(const std::string& path) {
  if (!runtime::FileExists(path))
    throw runtime::RuntimeError(
        "Cannot find the specified file. Make sure the path and filename are correct");
}

MediaPlayer::MediaPlayer(Application& app) : app_(app), generation_(std::make_shared<int>(0)) {}

MediaPlayer::~MediaPlayer() = default;

void MediaPlayer::Open() {
  // The old track goes first, so an Open that raises leaves the player with no track, and Mode
  // reports NotReady.
  track_.reset();
  ++*generation_;
  // Only the player owns the counter, so this weak pointer expires when the player is destroyed.
  std::weak_ptr<int> alive = generation_;
  const int generation = *generation_;
  // The end of play may be reported from the audio thread; it is handled in the loop.
  track_ = app_.Media().Open(FileName, [this, alive, generation] {
    app_.Post([this, alive, generation] {
      const auto current = alive.lock();
      if (!current || *current != generation || !track_) return;
      atEnd_ = true;
      if (endReported_) {
        endReported_ = false;
        if (OnNotify) OnNotify();
      }
    });
  });
  // A newly opened file plays from its start.
  atEnd_ = true;
}

void MediaPlayer::requireOpen() const {
  if (!track_) throw runtime::RuntimeError("No MCI device open");
}

void MediaPlayer::Play() {
  requireOpen();
  if (!track_->Playing()) {
    // From the start after an open or a finished piece, otherwise from where Stop paused it.
    track_->Play(atEnd_);
    atEnd_ = false;
  }
  // SetNotify(false) before Play silences this play's end report.
  endReported_ = notifyNext_;
  notifyNext_ = true;
}

void MediaPlayer::Stop() {
  requireOpen();
  track_->Pause();
  // A play cut short by a stop is not reported as ended.
  endReported_ = false;
  const bool report = notifyNext_;
  notifyNext_ = true;
  // The stop's report runs later in the loop, not inside Stop.
  if (report) {
    std::weak_ptr<int> alive = generation_;
    app_.Post([this, alive] {
      if (alive.lock() && OnNotify) OnNotify();
    });
  }
}

MediaMode MediaPlayer::Mode() const {
  if (!track_) return MediaMode::NotReady;
  return track_->Playing() ? MediaMode::Playing : MediaMode::Stopped;
}

}  // namespace platform
