#pragma once
// Puts composed frames into an SDL window through its window surface, with no OpenGL: the
// frame as it is where the window has its size, scaled between black borders otherwise.
#include <SDL.h>

#include <vector>

#include "platform/Bitmap.h"
#include "platform/Viewport.h"

namespace platform {

class SdlPresenter {
 public:
  // Set before the window is created: otherwise SDL backs the window surface with a GL
  // texture, and the GL driver costs more start-up time and memory than the whole game.
  static void AvoidOpenGl();

  // Only the changed parts of the plane (all of it when none are given) reach the window.
  void Present(SDL_Window* window, const Bitmap& frame, const std::vector<Rect>& changed);
  // A pointer position in the window as a position on the frame.
  Point ToFrame(Point inWindow) const;

 private:
  void presentWhole(SDL_Window* window, SDL_Surface* target, const Bitmap& frame);
  // False where the parts cannot be drawn alone; then the whole frame is.
  bool presentParts(SDL_Window* window, SDL_Surface* target, const Bitmap& frame,
                    const std::vector<Rect>& changed);
  void drawScaled(SDL_Surface* picture, SDL_Surface* target);

  Viewport view_{{0, 0, 800, 600}, false};
  Scale frameScale_;
  // What the last whole frame was fitted to: parts can follow it only on the same terms.
  int presentedPixelWidth_ = 800;
  int presentedPixelHeight_ = 600;
  SDL_Surface* presentedTarget_ = nullptr;
  int targetWidth_ = 0;
  int targetHeight_ = 0;
};

}  // namespace platform
