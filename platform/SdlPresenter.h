#pragma once
// Puts composed frames into an SDL window through its window surface, with no OpenGL: the
// frame as it is where the window has its size, scaled between black borders otherwise.
#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/Backend.h"
#include "platform/Bitmap.h"
#include "platform/Viewport.h"
#include "platform/X11Framebuffer.h"

namespace platform {

class SdlPresenter {
 public:
  // Set before the window is created: otherwise SDL backs the window surface with a GL
  // texture, and the GL driver costs more start-up time and memory than the whole game.
  static void AvoidOpenGl();

  // The window's pixels as a frame of width x height points, where the window shows such a
  // frame pixel for pixel and is packed as bitmaps are (see Backend::WindowCanvas).
  Backend::Canvas Canvas(SDL_Window* window, int width, int height);
  // Only the changed parts of the plane (all of it when none are given) reach the window.
  void Present(SDL_Window* window, const Bitmap& frame, const std::vector<Rect>& changed);
  // Lets go of the window's pixels: before the window and its display go.
  void Close();
  // A pointer position in the window as a position on the frame.
  Point ToFrame(Point inWindow) const;

 private:
  // The canvas holds the frame already: the window is only told which parts changed.
  void presentCanvas(SDL_Window* window, const std::vector<Rect>& changed);
  void presentWhole(SDL_Window* window, SDL_Surface* target, const Bitmap& frame);
  // False where the parts cannot be drawn alone; then the whole frame is.
  bool presentParts(SDL_Window* window, SDL_Surface* target, const Bitmap& frame,
                    const std::vector<Rect>& changed);
  void drawScaled(SDL_Surface* picture, SDL_Surface* target);
  // The window's pixels: an image of our own on X11, else SDL's window surface.
  SDL_Surface* surface(SDL_Window* window);
  // Shows these parts of the surface in the window; none: all of it.
  void update(SDL_Window* window, const std::vector<SDL_Rect>& parts);

  Viewport view_{{0, 0, 800, 600}, false};
  Scale frameScale_;
  // What the last whole frame was fitted to: parts can follow it only on the same terms.
  int presentedPixelWidth_ = 800;
  int presentedPixelHeight_ = 600;
  SDL_Surface* presentedTarget_ = nullptr;
  int targetWidth_ = 0;
  int targetHeight_ = 0;
  std::unique_ptr<X11Framebuffer> framebuffer_;
  // A view of the window surface's pixels while frames are composed there.
  Bitmap canvas_;
  SDL_Surface* canvasTarget_ = nullptr;
  int canvasPitch_ = 0;
};

}  // namespace platform
