#pragma once
// Puts composed frames into an SDL window through its window surface, with no OpenGL: the
// frame as it is where the window has its size, scaled between black borders otherwise.
#include <SDL.h>

#include "platform/Bitmap.h"
#include "platform/Viewport.h"

namespace platform {

class SdlPresenter {
 public:
  // Set before the window is created: otherwise SDL backs the window surface with a GL
  // texture, and the GL driver costs more start-up time and memory than the whole game.
  static void AvoidOpenGl();

  void Present(SDL_Window* window, const Bitmap& frame);
  // A pointer position in the window as a position on the frame.
  Point ToFrame(Point inWindow) const;

 private:
  void drawScaled(SDL_Surface* picture, SDL_Surface* target);

  Viewport view_{{0, 0, 800, 600}, false};
  int frameWidth_ = 800;
  int frameHeight_ = 600;
};

}  // namespace platform
