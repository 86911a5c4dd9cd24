#include "platform/SdlPresenter.h"

#include <memory>

namespace platform {

namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Copies the frame into a surface of its size, converting to the surface's format.
bool copyFrame(const Bitmap& frame, SDL_Surface* surface) {
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  const int result = SDL_ConvertPixels(frame.pixelWidth(), frame.pixelHeight(),
                                       SDL_PIXELFORMAT_RGB888, frame.Row(0), frame.pixelWidth() * 4,
                                       surface->format->format, surface->pixels, surface->pitch);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return result == 0;
}

// The frame in a surface of the target's format, ready to be scaled onto the target.
Surface convertedFrame(const Bitmap& frame, const SDL_Surface* target) {
  Surface picture(SDL_CreateRGBSurfaceWithFormat(0, frame.pixelWidth(), frame.pixelHeight(), 32,
                                                 target->format->format));
  if (picture == nullptr || !copyFrame(frame, picture.get())) return nullptr;
  return picture;
}

void fillBorders(SDL_Surface* target, const Rect& area) {
  const Uint32 black = SDL_MapRGB(target->format, 0, 0, 0);
  const SDL_Rect borders[] = {
      {0, 0, target->w, area.y},
      {0, area.bottom(), target->w, target->h - area.bottom()},
      {0, area.y, area.x, area.h},
      {area.right(), area.y, target->w - area.right(), area.h},
  };
  for (const SDL_Rect& border : borders)
    if (border.w > 0 && border.h > 0) SDL_FillRect(target, &border, black);
}

}  // namespace

void SdlPresenter::AvoidOpenGl() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

void SdlPresenter::Present(SDL_Window* window, const Bitmap& frame) {
  SDL_Surface* target = SDL_GetWindowSurface(window);
  if (target == nullptr) return;
  // Fitted by its pixels; pointer positions go back to the plane's points.
  frameWidth_ = frame.width();
  frameHeight_ = frame.height();
  view_ = FitPicture(frame.pixelWidth(), frame.pixelHeight(), target->w, target->h);
  if (view_.smooth && target->format->format == SDL_PIXELFORMAT_RGB888 &&
      SDL_LockSurface(target) == 0) {
    // Straight into the window's pixels, which are packed as the frame's are.
    fillBorders(target, view_.area);
    const Rect& area = view_.area;
    auto* pixels = static_cast<std::uint8_t*>(target->pixels);
    SmoothScale(frame,
                reinterpret_cast<std::uint32_t*>(
                    pixels + static_cast<long>(area.y) * target->pitch + 4L * area.x),
                area.w, area.h, target->pitch);
    SDL_UnlockSurface(target);
  } else if (frame.pixelWidth() == target->w && frame.pixelHeight() == target->h) {
    copyFrame(frame, target);
  } else if (const Surface picture = convertedFrame(frame, target)) {
    drawScaled(picture.get(), target);
  }
  SDL_UpdateWindowSurface(window);
}

void SdlPresenter::drawScaled(SDL_Surface* picture, SDL_Surface* target) {
  fillBorders(target, view_.area);
  SDL_Rect area{view_.area.x, view_.area.y, view_.area.w, view_.area.h};
  // A whole factor repeats pixels and stays sharp; any other scale is smoothed.
  if (!view_.smooth) {
    SDL_BlitScaled(picture, nullptr, target, &area);
    return;
  }
  // The linear stretch needs both sides in one format, which the picture was given.
  if (SDL_SoftStretchLinear(picture, nullptr, target, &area) != 0)
    SDL_BlitScaled(picture, nullptr, target, &area);
}

Point SdlPresenter::ToFrame(Point inWindow) const {
  return ToPicture(view_, frameWidth_, frameHeight_, inWindow);
}

}  // namespace platform
