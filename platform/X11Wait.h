#pragma once
// The loop's sleep on an X11 window: a poll of the X connection and of a wake-up counter.
// SDL's own wait reads the connection over and over around each sleep, which cost more than
// the drawing of a drop bar's step at 44 steps a second.
#include <SDL.h>

struct _XDisplay;

namespace platform {

class X11Wait {
 public:
  // Usable only where the window is on X11.
  explicit X11Wait(SDL_Window* window);
  ~X11Wait();
  X11Wait(const X11Wait&) = delete;
  X11Wait& operator=(const X11Wait&) = delete;

  bool Usable() const { return display_ != nullptr && wake_ >= 0; }
  // Whether the connection holds events that SDL has not taken yet, read or not; first sends
  // what is waiting to be sent.
  bool Pending();
  // Until the connection has something to read, Wake is called, or timeoutMs have passed
  // (none when negative); call only when nothing is pending. True unless it ended by the
  // time or a wake alone: then there is nothing for SDL to read.
  bool Sleep(int timeoutMs);
  // From any thread.
  void Wake();

 private:
  _XDisplay* display_ = nullptr;
  int wake_ = -1;
};

}  // namespace platform
