/*
 * Keeps each tick's deadline on the backend's clock, and the timer is registered with the
 * application for as long as it lives.
 */
#include "platform/Timer.h"

#include "platform/Application.h"

namespace platform {

Timer::Timer(Application& app, int interval, bool enabled) : app_(app), interval_(interval) {
  app_.registerTimer(this);
  SetEnabled(enabled);
}

Timer::~Timer() {
  app_.unregisterTimer(this);
}

void Timer::SetInterval(int ms) {
  interval_ = ms;
  if (enabled_) restart();
}

void Timer::SetEnabled(bool enabled) {
  // Enabling a timer that is already enabled keeps its deadline, so it does not restart.
  if (enabled && !enabled_) {
    enabled_ = true;
    restart();
  }
  enabled_ = enabled;
}

int Timer::Remaining() const {
  if (!enabled_) return interval_;
  const std::uint64_t now = app_.backend().Now();
  return deadline_ > now ? static_cast<int>(deadline_ - now) : 0;
}

void Timer::restart() {
  // An interval of zero or less still waits 1 ms, so the deadline always lies after now.
  deadline_ = app_.backend().Now() + static_cast<std::uint64_t>(interval_ > 0 ? interval_ : 1);
}

}  // namespace platform
