#pragma once
// The window's pixels on X11 as a shared-memory image of our own. SDL's window surface waits
// for the server after every update (a round trip of several system calls), which was the
// larger part of a drop bar's step; this one only sends the changed parts.
#include <SDL.h>

#include <memory>
#include <vector>

namespace platform {

class X11Framebuffer {
 public:
  // Usable only where the window is on X11 with shared memory and a 24-bit true-colour
  // visual packed as bitmaps are.
  explicit X11Framebuffer(SDL_Window* window);
  ~X11Framebuffer();
  X11Framebuffer(const X11Framebuffer&) = delete;
  X11Framebuffer& operator=(const X11Framebuffer&) = delete;

  bool Usable() const { return state_ != nullptr; }
  // The window's pixels as a surface of its size, made again (blank) when the size changed;
  // nullptr when no image can be made, and then not usable any more.
  SDL_Surface* Surface();
  // Sends these parts of the surface (none: all of it) to the window, without waiting.
  void Update(const std::vector<SDL_Rect>& parts);

 private:
  struct State;
  bool make(int width, int height);
  void release();

  SDL_Window* window_;
  std::unique_ptr<State> state_;
};

}  // namespace platform
