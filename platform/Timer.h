#pragma once
// A timer whose ticks arrive through the message loop. Enabling a disabled timer, or
// setting the interval of an enabled one, starts a full interval from that moment.
#include <cstdint>
#include <functional>

namespace platform {

class Application;

class Timer {
 public:
  Timer(Application& app, int interval, bool enabled = false);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  int Interval() const { return interval_; }
  void SetInterval(int ms);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Milliseconds until the next tick; the whole interval while disabled.
  int Remaining() const;

  std::function<void()> OnTimer;

 private:
  friend class Application;
  void restart();

  Application& app_;
  int interval_;
  bool enabled_ = false;
  std::uint64_t deadline_ = 0;
};

}  // namespace platform
