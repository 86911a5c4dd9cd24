#pragma once
// SDL's audio output, open only while there is something to play: an open device wakes its
// thread for every buffer even when it has nothing to say. The mixer's state is guarded by
// Mutex(), which the callback holds while it fills a buffer.
#include <SDL.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

class AudioDevice {
 public:
  // Fills a buffer; false once nothing sounds any more.
  using Fill = std::function<bool(Uint8* stream, int len)>;

  AudioDevice(const SDL_AudioSpec& spec, Fill fill) : spec_(spec), fill_(std::move(fill)) {}
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Opens the device a first time to learn whether there is one; false, and reason, if not.
  bool Start(std::string& reason);
  // For a further device once one has started: it opens at its first Wake.
  void StartClosed();
  std::mutex& Mutex() { return mutex_; }
  // Something is to sound: the device opens again if it was closed. Call without Mutex().
  void Wake();

 private:
  static void callback(void* device, Uint8* stream, int len);
  bool open(std::string& reason);
  void closeWhenIdle();

  const SDL_AudioSpec spec_;
  const Fill fill_;
  std::mutex mutex_;
  std::mutex openMutex_;  // opening and closing, never taken by the callback
  std::condition_variable idleChanged_;
  SDL_AudioDeviceID id_ = 0;
  bool open_ = false;
  bool idle_ = false;
  // Counts the returns from idle, so that a grace period starts again after each one.
  unsigned busySpells_ = 0;
  bool quitting_ = false;
  bool initialised_ = false;  // SDL's audio, counted once for this device
  std::thread closer_;
};

}  // namespace platform
