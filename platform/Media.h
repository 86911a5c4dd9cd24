#pragma once
// Media players for MIDI and wave files. A player opens one file, plays it (from the
// beginning after it has played to its end, from where it stopped otherwise), stops, tells
// its mode, and reports the end of a command through OnNotify unless reporting was switched
// off for that command.
#include <functional>
#include <memory>
#include <string>

namespace platform {

class Application;

enum class MediaMode { NotReady, Stopped, Playing };

// One opened file in a media back end.
class MediaTrack {
 public:
  virtual ~MediaTrack() = default;
  // Plays from the start, or resumes where the last Pause left off.
  virtual void Play(bool fromStart) = 0;
  virtual void Pause() = 0;
  virtual bool Playing() const = 0;
};

class MediaBackend {
 public:
  virtual ~MediaBackend() = default;
  // Raises a RuntimeError with the media system's message when the file cannot be played.
  // onEnd may be called from another thread when the track plays to its end.
  virtual std::unique_ptr<MediaTrack> Open(const std::string& path,
                                           std::function<void()> onEnd) = 0;
};

// Debian's General MIDI sound font (package timgm6mb-soundfont).
inline constexpr const char* kGeneralMidiSoundFont = "/usr/share/sounds/sf2/default-GM.sf2";

// Raises the media system's message when there is no file at path: every back end opens so.
void RequireMediaFile(const std::string& path);

// The back end of the player: SDL's audio output, MIDI through FluidSynth with the given sound
// font, which the first MIDI file opened reports when it is missing. Raises a RuntimeError
// that says why when there is no audio device.
std::unique_ptr<MediaBackend> MakeMixerBackend(
    const std::string& soundFont = kGeneralMidiSoundFont);

// Media that sound nowhere: a file opens as on a device and plays until stopped, never to an
// end. What plays where there is no audio device.
std::unique_ptr<MediaBackend> MakeSilentMediaBackend();

class MediaPlayer {
 public:
  explicit MediaPlayer(Application& app);
  ~MediaPlayer();

  std::string FileName;
  void Open();
  void Play();
  void Stop();
  MediaMode Mode() const;
  // Applies to the next command only; after it, commands report again.
  void SetNotify(bool notify) { notifyNext_ = notify; }

  std::function<void()> OnNotify;

 private:
  void requireOpen() const;

  Application& app_;
  std::unique_ptr<MediaTrack> track_;
  std::shared_ptr<int> generation_;  // tells a stale end report from the current one
  bool notifyNext_ = true;
  bool endReported_ = false;  // the running play reports its end
  bool atEnd_ = true;
};

}  // namespace platform
