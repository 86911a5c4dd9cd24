#include "platform/AudioDevice.h"

#include <chrono>

namespace platform {

namespace {

// Closing waits this long, so that a run of clicks keeps the device open.
constexpr auto kGrace = std::chrono::seconds(3);

}  // namespace

AudioDevice::~AudioDevice() {
  {
    std::lock_guard lock(mutex_);
    quitting_ = true;
  }
  idleChanged_.notify_all();
  if (closer_.joinable()) closer_.join();
  if (id_ != 0) SDL_CloseAudioDevice(id_);
  // Only a count that this device added: one more quit would end SDL's events with it.
  if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::Start(std::string& reason) {
  initialised_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!initialised_ || !open(reason)) {
    if (reason.empty()) reason = SDL_GetError();
    return false;
  }
  closer_ = std::thread([this] { closeWhenIdle(); });
  return true;
}

void AudioDevice::StartClosed() {
  initialised_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  closer_ = std::thread([this] { closeWhenIdle(); });
}

bool AudioDevice::open(std::string& reason) {
  SDL_AudioSpec wanted = spec_;
  wanted.callback = callback;
  wanted.userdata = this;
  // No changes allowed: SDL converts to whatever the device takes.
  const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (id == 0) {
    reason = SDL_GetError();
    return false;
  }
  {
    std::lock_guard lock(mutex_);
    id_ = id;
    open_ = true;
    idle_ = false;
  }
  SDL_PauseAudioDevice(id, 0);
  return true;
}

void AudioDevice::Wake() {
  {
    std::lock_guard lock(mutex_);
    idle_ = false;
    ++busySpells_;
  }
  idleChanged_.notify_all();
  std::lock_guard opening(openMutex_);
  std::string reason;
  if (!open_) open(reason);
}

void AudioDevice::callback(void* device, Uint8* stream, int len) {
  auto& self = *static_cast<AudioDevice*>(device);
  std::lock_guard lock(self.mutex_);
  const bool idle = !self.fill_(stream, len);
  if (idle == self.idle_) return;
  self.idle_ = idle;
  if (!idle) ++self.busySpells_;
  self.idleChanged_.notify_all();
}

void AudioDevice::closeWhenIdle() {
  std::unique_lock lock(mutex_);
  while (!quitting_) {
    idleChanged_.wait(lock, [this] { return quitting_ || (open_ && idle_); });
    const unsigned spell = busySpells_;
    if (idleChanged_.wait_for(lock, kGrace,
                              [&] { return quitting_ || !idle_ || busySpells_ != spell; }))
      continue;
    // Closing joins the audio thread, which needs the mutex to finish its buffer.
    lock.unlock();
    {
      std::lock_guard opening(openMutex_);
      SDL_AudioDeviceID closing = 0;
      {
        std::lock_guard state(mutex_);
        if (open_ && idle_) std::swap(closing, id_);
        if (closing != 0) open_ = false;
      }
      if (closing != 0) SDL_CloseAudioDevice(closing);
    }
    lock.lock();
  }
}

}  // namespace platform
