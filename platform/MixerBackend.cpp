// Media on SDL2_mixer: MIDI through FluidSynth with Debian's General MIDI sound font,
// wave files as chunks. Only one piece of music sounds at a time.
#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include "platform/Errors.h"
#include "platform/Media.h"
#include "platform/TextFile.h"

namespace platform {

namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/default-GM.sf2";

// Callbacks of SDL_mixer come without context: these find the track they concern.
std::mutex hookMutex;
std::function<void()> musicEnded;        // of the music now loaded
std::atomic<bool> stoppingMusic{false};  // a halt of ours, not the end of the piece
std::map<int, std::function<void()>> channelEnded;

void onMusicFinished() {
  if (stoppingMusic) return;
  std::lock_guard lock(hookMutex);
  if (musicEnded) musicEnded();
}

void onChannelFinished(int channel) {
  std::lock_guard lock(hookMutex);
  const auto found = channelEnded.find(channel);
  if (found != channelEnded.end()) found->second();
}

std::string mediaError(const std::string& path) {
  if (!FileExists(path))
    return "Cannot find the specified file. Make sure the path and filename are correct";
  return std::string("The file cannot be played: ") + Mix_GetError();
}

Mix_Music* currentMusic = nullptr;
// The loop and the loaders both drive the one music channel; the audio thread never takes it.
std::mutex controlMutex;
// Loading a piece reads the whole sound font; one load at a time.
std::mutex loadMutex;

// A piece of music loads in the background, since each load reads the sound font: a play
// asked for before the load is done starts when it is.
class MusicTrack : public MediaTrack {
 public:
  MusicTrack(const std::string& path, std::function<void()> onEnd) : onEnd_(std::move(onEnd)) {
    loader_ = std::thread([this, path] {
      Mix_Music* music = nullptr;
      {
        std::lock_guard load(loadMutex);
        music = Mix_LoadMUS(path.c_str());
      }
      {
        std::lock_guard lock(controlMutex);
        music_ = music;
        loaded_ = true;
        if (music_ != nullptr && wanted_) start(true);
      }
      // SDL keeps an error text per thread, and frees it by itself only on its own threads.
      SDL_TLSCleanup();
    });
  }

  ~MusicTrack() override {
    loader_.join();
    std::lock_guard lock(controlMutex);
    if (music_ == nullptr) return;
    if (currentMusic == music_) halt();
    Mix_FreeMusic(music_);
  }

  void Play(bool fromStart) override {
    std::lock_guard lock(controlMutex);
    if (!loaded_) {
      wanted_ = true;
      return;
    }
    if (music_ != nullptr) start(fromStart);
  }

  void Pause() override {
    std::lock_guard lock(controlMutex);
    wanted_ = false;
    if (music_ == nullptr || currentMusic != music_ || !Mix_PlayingMusic() || Mix_PausedMusic())
      return;
    Mix_PauseMusic();
    position_ = SDL_GetTicks64() - startedAt_;
  }

  bool Playing() const override {
    std::lock_guard lock(controlMutex);
    if (!loaded_) return wanted_;
    return music_ != nullptr && currentMusic == music_ && Mix_PlayingMusic() && !Mix_PausedMusic();
  }

 private:
  void start(bool fromStart) {
    if (!fromStart && currentMusic == music_ && Mix_PausedMusic()) {
      Mix_ResumeMusic();
      startedAt_ = SDL_GetTicks64() - position_;
      return;
    }
    if (currentMusic != nullptr && currentMusic != music_) halt();
    {
      std::lock_guard lock(hookMutex);
      musicEnded = onEnd_;
    }
    currentMusic = music_;
    stoppingMusic = true;
    Mix_PlayMusic(music_, 1);
    stoppingMusic = false;
    if (fromStart) position_ = 0;
    // Where seeking works the piece resumes where it stopped; otherwise from its beginning.
    else if (position_ > 0 && Mix_SetMusicPosition(static_cast<double>(position_) / 1000.0) != 0)
      position_ = 0;
    startedAt_ = SDL_GetTicks64() - position_;
  }

  void halt() {
    stoppingMusic = true;
    Mix_HaltMusic();
    stoppingMusic = false;
    currentMusic = nullptr;
  }

  std::function<void()> onEnd_;
  std::thread loader_;
  Mix_Music* music_ = nullptr;
  bool loaded_ = false;
  bool wanted_ = false;  // a play asked for while loading
  std::uint64_t startedAt_ = 0;
  std::uint64_t position_ = 0;
};

// The MIDI header, checked at once so that a file that is no MIDI piece is reported on opening.
bool looksLikeMidi(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char magic[4] = {};
  in.read(magic, 4);
  return in && std::string(magic, 4) == "MThd";
}

class ChunkTrack : public MediaTrack {
 public:
  ChunkTrack(Mix_Chunk* chunk, std::function<void()> onEnd)
      : chunk_(chunk), onEnd_(std::move(onEnd)) {}
  ~ChunkTrack() override {
    if (ours()) Mix_HaltChannel(channel_);
    forgetChannel();
    Mix_FreeChunk(chunk_);
  }

  void Play(bool fromStart) override {
    if (!fromStart && ours() && Mix_Paused(channel_)) {
      Mix_Resume(channel_);
      return;
    }
    forgetChannel();
    channel_ = Mix_PlayChannel(-1, chunk_, 0);
    if (channel_ < 0) return;
    std::lock_guard lock(hookMutex);
    channelEnded[channel_] = onEnd_;
  }

  void Pause() override {
    if (ours()) Mix_Pause(channel_);
  }

  bool Playing() const override { return ours() && Mix_Playing(channel_) && !Mix_Paused(channel_); }

 private:
  bool ours() const { return channel_ >= 0 && Mix_GetChunk(channel_) == chunk_; }
  void forgetChannel() {
    std::lock_guard lock(hookMutex);
    if (channel_ >= 0) channelEnded.erase(channel_);
  }

  Mix_Chunk* chunk_;
  std::function<void()> onEnd_;
  int channel_ = -1;
};

bool isMidi(const std::string& path) {
  const auto dot = path.rfind('.');
  if (dot == std::string::npos) return false;
  std::string extension = path.substr(dot + 1);
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == "mid" || extension == "midi";
}

class MixerBackend : public MediaBackend {
 public:
  MixerBackend() {
    Mix_HookMusicFinished(onMusicFinished);
    Mix_ChannelFinished(onChannelFinished);
  }
  ~MixerBackend() override {
    Mix_HookMusicFinished(nullptr);
    Mix_ChannelFinished(nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::unique_ptr<MediaTrack> Open(const std::string& path, std::function<void()> onEnd) override {
    if (isMidi(path)) {
      if (!FileExists(path)) throw RuntimeError(mediaError(path));
      if (!looksLikeMidi(path))
        throw RuntimeError("The file cannot be played: it is not a MIDI file");
      return std::make_unique<MusicTrack>(path, std::move(onEnd));
    }
    Mix_Chunk* chunk = FileExists(path) ? Mix_LoadWAV(path.c_str()) : nullptr;
    if (chunk == nullptr) throw RuntimeError(mediaError(path));
    return std::make_unique<ChunkTrack>(chunk, std::move(onEnd));
  }
};

}  // namespace

std::unique_ptr<MediaBackend> MakeMixerBackend(std::string& reason) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0) {
    reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_Init(MIX_INIT_MID);
  Mix_SetSoundFonts(kSoundFont);
  return std::make_unique<MixerBackend>();
}

}  // namespace platform
