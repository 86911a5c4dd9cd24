#include "platform/X11Wait.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace platform {

X11Wait::X11Wait(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  display_ = info.info.x11.display;
  wake_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

X11Wait::~X11Wait() {
  if (wake_ >= 0) close(wake_);
}

bool X11Wait::Pending() {
  // One read at most: events that came with a reply are queued already. The requests made
  // since the last look (a frame's parts) are sent first.
  return XEventsQueued(display_, QueuedAfterFlush) > 0;
}

bool X11Wait::Sleep(int timeoutMs) {
  pollfd watched[] = {{ConnectionNumber(display_), POLLIN, 0}, {wake_, POLLIN, 0}};
  // A signal (SIGTERM) ends the sleep too, and SDL turns it into a quit as it reads.
  const int ready = poll(watched, 2, timeoutMs);
  if ((watched[1].revents & POLLIN) != 0) {
    // Reading resets the count, so that the next sleep sleeps.
    std::uint64_t wakes;
    const ssize_t taken = read(wake_, &wakes, sizeof wakes);
    static_cast<void>(taken);
  }
  return ready < 0 || watched[0].revents != 0;
}

void X11Wait::Wake() {
  const std::uint64_t one = 1;
  // Fails only when the count is full, with a wake pending all the same.
  const ssize_t written = write(wake_, &one, sizeof one);
  static_cast<void>(written);
}

}  // namespace platform
