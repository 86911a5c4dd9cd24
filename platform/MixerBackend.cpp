// Media on SDL's audio output: MIDI through a FluidSynth synthesizer that the music device's
// callback renders, wave files converted once to the output's format and mixed by a device of
// their own. Only one piece of music sounds at a time; nothing is rendered while nothing
// plays, and an idle device closes.
#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/AudioDevice.h"
#include "platform/Media.h"
#include "platform/MidiSynth.h"
#include "runtime/Errors.h"

namespace platform {

namespace {

// Half the CD rate halves the synthesizer's work; General MIDI samples and a click lose
// nothing a player would miss.
constexpr int kSampleRate = 22050;
constexpr int kChannels = 2;
constexpr int kFrameBytes = kChannels * 2;
// 23 ms a buffer: a click follows the mouse without a delay a player notices.
constexpr Uint16 kSoundFrames = 512;
// 186 ms a buffer: music wakes the audio thread 5 times a second rather than 43, and renders
// in long runs, which costs the synthesizer less a frame; a stop or a change of piece waits
// no longer than that.
constexpr Uint16 kMusicFrames = 4096;

class MidiTrack;
class WaveTrack;

SDL_AudioSpec outputSpec(Uint16 bufferFrames) {
  SDL_AudioSpec spec{};
  spec.freq = kSampleRate;
  spec.format = AUDIO_S16SYS;
  spec.channels = kChannels;
  spec.samples = bufferFrames;
  return spec;
}

// What the audio callbacks play. Tracks share it, so it stays while any is open. The music's
// members are guarded by musicDevice's lock, the waves by soundDevice's.
struct Output {
  explicit Output(std::string font) : soundFont(std::move(font)) {}
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  // False once nothing sounds.
  bool fillMusic(Uint8* stream, int len);
  bool fillSounds(Uint8* stream, int len);

  std::string soundFont;
  // Made at the first MIDI file; a missing sound font is reported that once.
  std::unique_ptr<MidiSynth> synth;
  bool synthFailed = false;
  MidiTrack* music = nullptr;  // the piece that sounds
  std::vector<WaveTrack*> waves;
  // Last, so that they close before what they play goes.
  AudioDevice musicDevice{outputSpec(kMusicFrames),
                          [this](Uint8* stream, int len) { return fillMusic(stream, len); }};
  AudioDevice soundDevice{outputSpec(kSoundFrames),
                          [this](Uint8* stream, int len) { return fillSounds(stream, len); }};
};

// Keeps the audio callback out while the loop changes what it mixes.
using DeviceLock = std::lock_guard<std::mutex>;

// A piece of music. A stopped piece keeps its tick, and plays on from there.
class MidiTrack : public MediaTrack {
 public:
  MidiTrack(std::shared_ptr<Output> output, std::string bytes, std::function<void()> onEnd)
      : output_(std::move(output)), bytes_(std::move(bytes)), onEnd_(std::move(onEnd)) {}
  ~MidiTrack() override {
    DeviceLock lock(output_->musicDevice.Mutex());
    if (output_->music == this) stop();
  }

  void Play(bool fromStart) override {
    {
      DeviceLock lock(output_->musicDevice.Mutex());
      if (!output_->synth || output_->music == this) return;
      if (output_->music != nullptr) output_->music->stop();
      play_ = std::make_unique<MidiPlay>(*output_->synth, bytes_, fromStart ? 0 : tick_);
      output_->music = this;
    }
    output_->musicDevice.Wake();
  }

  void Pause() override {
    DeviceLock lock(output_->musicDevice.Mutex());
    if (output_->music == this) stop();
  }

  bool Playing() const override {
    DeviceLock lock(output_->musicDevice.Mutex());
    return output_->music == this;
  }

  // In the audio callback: the piece is over once its last event is sent and its last notes
  // have faded.
  void EndIfOver() {
    if (!play_->Done() || output_->synth->Sounding()) return;
    play_.reset();
    tick_ = 0;
    output_->music = nullptr;
    onEnd_();
  }

 private:
  void stop() {
    tick_ = play_->Tick();
    play_.reset();
    output_->synth->ReleaseAll();
    output_->music = nullptr;
  }

  std::shared_ptr<Output> output_;
  const std::string bytes_;
  std::function<void()> onEnd_;
  std::unique_ptr<MidiPlay> play_;  // while the piece sounds
  int tick_ = 0;
};

// A sound in the output's own format, mixed over the music.
class WaveTrack : public MediaTrack {
 public:
  WaveTrack(std::shared_ptr<Output> output, std::vector<Uint8> samples, std::function<void()> onEnd)
      : output_(std::move(output)), samples_(std::move(samples)), onEnd_(std::move(onEnd)) {
    DeviceLock lock(output_->soundDevice.Mutex());
    output_->waves.push_back(this);
  }
  ~WaveTrack() override {
    DeviceLock lock(output_->soundDevice.Mutex());
    std::erase(output_->waves, this);
  }

  void Play(bool fromStart) override {
    {
      DeviceLock lock(output_->soundDevice.Mutex());
      if (fromStart || at_ == samples_.size()) at_ = 0;
      playing_ = true;
    }
    output_->soundDevice.Wake();
  }

  void Pause() override {
    DeviceLock lock(output_->soundDevice.Mutex());
    playing_ = false;
  }

  bool Playing() const override {
    DeviceLock lock(output_->soundDevice.Mutex());
    return playing_;
  }

  // In the audio callback.
  bool Sounding() const { return playing_; }
  void MixInto(Uint8* stream, int len) {
    if (!playing_) return;
    const std::size_t count = std::min(static_cast<std::size_t>(len), samples_.size() - at_);
    SDL_MixAudioFormat(stream, samples_.data() + at_, AUDIO_S16SYS, static_cast<Uint32>(count),
                       SDL_MIX_MAXVOLUME);
    at_ += count;
    if (at_ < samples_.size()) return;
    playing_ = false;
    onEnd_();
  }

 private:
  std::shared_ptr<Output> output_;
  const std::vector<Uint8> samples_;
  std::function<void()> onEnd_;
  std::size_t at_ = 0;
  bool playing_ = false;
};

bool Output::fillMusic(Uint8* stream, int len) {
  if (!synth || (music == nullptr && !synth->Sounding())) {
    SDL_memset(stream, 0, static_cast<std::size_t>(len));
    return false;
  }
  synth->Render(reinterpret_cast<std::int16_t*>(stream), len / kFrameBytes);
  if (music != nullptr) music->EndIfOver();
  return true;
}

bool Output::fillSounds(Uint8* stream, int len) {
  SDL_memset(stream, 0, static_cast<std::size_t>(len));
  for (WaveTrack* wave : waves) wave->MixInto(stream, len);
  return std::any_of(waves.begin(), waves.end(),
                     [](const WaveTrack* wave) { return wave->Sounding(); });
}

bool isMidi(const std::string& path) {
  const auto dot = path.rfind('.');
  if (dot == std::string::npos) return false;
  std::string extension = path.substr(dot + 1);
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == "mid" || extension == "midi";
}

std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The wave's samples converted to the output's format.
std::vector<Uint8> loadWave(const std::string& path) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV(path.c_str(), &spec, &buffer, &length) == nullptr)
    throw runtime::RuntimeError(std::string("The file cannot be played: ") + SDL_GetError());
  SDL_AudioCVT convert;
  if (SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, kChannels,
                        kSampleRate) < 0) {
    SDL_FreeWAV(buffer);
    throw runtime::RuntimeError(std::string("The file cannot be played: ") + SDL_GetError());
  }
  std::vector<Uint8> samples(static_cast<std::size_t>(length) * convert.len_mult);
  std::copy(buffer, buffer + length, samples.begin());
  SDL_FreeWAV(buffer);
  convert.buf = samples.data();
  convert.len = static_cast<int>(length);
  if (convert.needed) SDL_ConvertAudio(&convert);
  samples.resize(static_cast<std::size_t>(convert.len_cvt) / kFrameBytes * kFrameBytes);
  return samples;
}

class MixerBackend : public MediaBackend {
 public:
  explicit MixerBackend(std::shared_ptr<Output> output) : output_(std::move(output)) {}

  std::unique_ptr<MediaTrack> Open(const std::string& path, std::function<void()> onEnd) override {
    RequireMediaFile(path);
    if (!isMidi(path))
      return std::make_unique<WaveTrack>(output_, loadWave(path), std::move(onEnd));
    std::string bytes = readBytes(path);
    if (!bytes.starts_with("MThd"))
      throw runtime::RuntimeError("The file cannot be played: it is not a MIDI file");
    startSynth();
    return std::make_unique<MidiTrack>(output_, std::move(bytes), std::move(onEnd));
  }

 private:
  void startSynth() {
    if (output_->synth || output_->synthFailed) return;
    try {
      auto synth = std::make_unique<MidiSynth>(output_->soundFont, kSampleRate);
      DeviceLock lock(output_->musicDevice.Mutex());
      output_->synth = std::move(synth);
    } catch (const runtime::RuntimeError&) {
      output_->synthFailed = true;
      throw;
    }
  }

  std::shared_ptr<Output> output_;
};

}  // namespace

std::unique_ptr<MediaBackend> MakeMixerBackend(const std::string& soundFont) {
  auto output = std::make_shared<Output>(soundFont);
  if (std::string reason; !output->musicDevice.Start(reason)) throw runtime::RuntimeError(reason);
  output->soundDevice.StartClosed();
  return std::make_unique<MixerBackend>(std::move(output));
}

}  // namespace platform
