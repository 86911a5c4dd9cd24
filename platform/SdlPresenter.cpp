/*
 * Moves composed frames into an SDL window by one of three paths. Canvas lets the caller compose
 * straight into the window surface when it is RGB888, needs no lock and shows the frame pixel for
 * pixel; Present then only names the changed rectangles to the window. Otherwise Present copies,
 * smoothly scales or blits the frame. It redraws just the changed parts only while the target, its
 * size, and the frame's pixel size and scale match what the last whole frame was fitted to.
 * ToFrame maps pointer positions back through view_ and the sizes kept by either path.
 */
#include "platform/SdlPresenter.h"

#include <memory>

namespace platform {

namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Copies a part of the frame's pixels into a surface where the frame's top left lies at
// `at`, converting to the surface's format.
bool copyPart(const Bitmap& frame, SDL_Surface* surface, const Rect& part, Point at = {0, 0}) {
  if (part.w <= 0 || part.h <= 0) return true;
  // A lock that fails reports failure before anything is written.
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  // Byte address in the surface: at {10, 20} and part x 5 with pitch 3200 and 4 bytes a pixel give
  // 20 * 3200 + 15 * 4 = 64060.
  auto* into = static_cast<std::uint8_t*>(surface->pixels) +
               static_cast<long>(at.y + part.y) * surface->pitch +
               static_cast<long>(at.x + part.x) * surface->format->BytesPerPixel;
  const int result =
      SDL_ConvertPixels(part.w, part.h, SDL_PIXELFORMAT_RGB888, frame.Row(part.y) + part.x,
                        frame.pixelWidth() * 4, surface->format->format, into, surface->pitch);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return result == 0;
}

bool copyFrame(const Bitmap& frame, SDL_Surface* surface) {
  return copyPart(frame, surface, {0, 0, frame.pixelWidth(), frame.pixelHeight()});
}

std::uint32_t* areaPixels(SDL_Surface* target, const Rect& area) {
  auto* pixels = static_cast<std::uint8_t*>(target->pixels);
  // Four bytes a pixel: each caller passes only RGB888 surfaces.
  return reinterpret_cast<std::uint32_t*>(pixels + static_cast<long>(area.y) * target->pitch +
                                          4L * area.x);
}

// The frame in a surface of the target's format, ready to be scaled onto the target.
Surface convertedFrame(const Bitmap& frame, const SDL_Surface* target) {
  // The target's own format, so the linear stretch in drawScaled finds both sides alike.
  Surface picture(SDL_CreateRGBSurfaceWithFormat(0, frame.pixelWidth(), frame.pixelHeight(), 32,
                                                 target->format->format));
  if (picture == nullptr || !copyFrame(frame, picture.get())) return nullptr;
  return picture;
}

void fillBorders(SDL_Surface* target, const Rect& area) {
  const Uint32 black = SDL_MapRGB(target->format, 0, 0, 0);
  // The side strips cover only the area's rows, so corners are not filled twice. Target 1000x600
  // with area {100, 0, 800, 600}: the top and bottom strips have no height and are skipped,
  // leaving {0, 0, 100, 600} and {900, 0, 100, 600}.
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

SDL_Surface* SdlPresenter::surface(SDL_Window* window) {
  // Made once, for the window of the first call.
  if (!framebuffer_) framebuffer_ = std::make_unique<X11Framebuffer>(window);
  if (framebuffer_->Usable())
    if (SDL_Surface* own = framebuffer_->Surface()) return own;
  return SDL_GetWindowSurface(window);
}

void SdlPresenter::update(SDL_Window* window, const std::vector<SDL_Rect>& parts) {
  if (framebuffer_ && framebuffer_->Usable())
    framebuffer_->Update(parts);
  else if (parts.empty())
    SDL_UpdateWindowSurface(window);
  else
    SDL_UpdateWindowSurfaceRects(window, parts.data(), static_cast<int>(parts.size()));
}

Backend::Canvas SdlPresenter::Canvas(SDL_Window* window, int width, int height) {
  SDL_Surface* target = surface(window);
  const Rect frame = Bitmap::PixelArea(width, height);
  const Viewport view =
      target != nullptr ? FitPicture(frame.w, frame.h, target->w, target->h) : Viewport{};
  // Where the window cannot hold the frame as it is, no canvas is kept and an empty Canvas is
  // returned; frames then come to Present as bitmaps of their own.
  if (target == nullptr || target->format->format != SDL_PIXELFORMAT_RGB888 ||
      SDL_MUSTLOCK(target) || view.smooth || view.area.w != frame.w || view.area.h != frame.h) {
    canvas_ = Bitmap();
    return {};
  }
  std::uint32_t* pixels = areaPixels(target, view.area);
  // A surface made again (a new size) may come back at the same address.
  const bool renewed = !canvas_.Viewing() || canvas_.Row(0) != pixels || target != canvasTarget_ ||
                       target->pitch != canvasPitch_ || canvas_.pixelWidth() != frame.w ||
                       canvas_.pixelHeight() != frame.h || canvas_.scale() != DrawingScale();
  if (renewed) {
    canvasTarget_ = target;
    canvasPitch_ = target->pitch;
    // Borders are filled only on renewal, since composing touches only the area.
    fillBorders(target, view.area);
    canvas_.View(pixels, target->pitch / 4, width, height);
    // Pointer positions go back to the plane through this frame.
    view_ = view;
    presentedPixelWidth_ = frame.w;
    presentedPixelHeight_ = frame.h;
    frameScale_ = canvas_.scale();
  }
  return {&canvas_, renewed};
}

void SdlPresenter::presentCanvas(SDL_Window* window, const std::vector<Rect>& changed) {
  std::vector<SDL_Rect> updated;
  for (const Rect& part : changed) {
    // Plane points become pixels, are clipped to the canvas, and are moved by the area's corner
    // into window coordinates.
    const Rect pixels = Intersection(canvas_.scale().Pixels(part),
                                     {0, 0, canvas_.pixelWidth(), canvas_.pixelHeight()});
    updated.push_back({view_.area.x + pixels.x, view_.area.y + pixels.y, pixels.w, pixels.h});
  }
  update(window, updated);
}

void SdlPresenter::Present(SDL_Window* window, const Bitmap& frame,
                           const std::vector<Rect>& changed) {
  // Compared by address: the canvas is the window's pixels, so nothing is copied.
  if (&frame == &canvas_) {
    presentCanvas(window, changed);
    return;
  }
  SDL_Surface* target = surface(window);
  if (target == nullptr) return;
  const bool sameTerms = target == presentedTarget_ && target->w == targetWidth_ &&
                         target->h == targetHeight_ && frame.pixelWidth() == presentedPixelWidth_ &&
                         frame.pixelHeight() == presentedPixelHeight_ &&
                         frame.scale() == frameScale_;
  // No changed parts means the whole frame, as does any failure to draw them alone.
  if (changed.empty() || !sameTerms || !presentParts(window, target, frame, changed))
    presentWhole(window, target, frame);
}

bool SdlPresenter::presentParts(SDL_Window* window, SDL_Surface* target, const Bitmap& frame,
                                const std::vector<Rect>& changed) {
  // Copied means shown pixel for pixel. A view scaled by a whole factor is neither copied nor
  // smooth, so its parts fall back to the whole frame.
  const bool copied =
      !view_.smooth && view_.area.w == frame.pixelWidth() && view_.area.h == frame.pixelHeight();
  const bool packedAlike = target->format->format == SDL_PIXELFORMAT_RGB888;
  if (!copied && !(view_.smooth && packedAlike)) return false;
  // Only the smooth path writes the pixels here directly; copyPart takes its own lock.
  if (view_.smooth && SDL_LockSurface(target) != 0) return false;
  std::vector<SDL_Rect> updated;
  for (const Rect& part : changed) {
    const Rect pixels = frame.scale().Pixels(part);
    // The changed pixels as the part of the area they reach once scaled.
    const Rect out = OutputPart(view_, frame.pixelWidth(), frame.pixelHeight(), pixels);
    if (copied)
      copyPart(frame, target, Intersection(pixels, {0, 0, view_.area.w, view_.area.h}),
               {view_.area.x, view_.area.y});
    else
      SmoothScalePart(frame, areaPixels(target, view_.area), view_.area.w, view_.area.h,
                      target->pitch, out);
    updated.push_back({view_.area.x + out.x, view_.area.y + out.y, out.w, out.h});
  }
  if (view_.smooth) SDL_UnlockSurface(target);
  update(window, updated);
  return true;
}

void SdlPresenter::presentWhole(SDL_Window* window, SDL_Surface* target, const Bitmap& frame) {
  presentedTarget_ = target;
  targetWidth_ = target->w;
  targetHeight_ = target->h;
  presentedPixelWidth_ = frame.pixelWidth();
  presentedPixelHeight_ = frame.pixelHeight();
  // Fitted by its pixels; pointer positions go back to the plane's points.
  frameScale_ = frame.scale();
  view_ = FitPicture(frame.pixelWidth(), frame.pixelHeight(), target->w, target->h);
  // Smooth scaling straight into the surface, else a plain copy when sizes match, else a converted
  // copy blitted with scaling.
  if (view_.smooth && target->format->format == SDL_PIXELFORMAT_RGB888 &&
      SDL_LockSurface(target) == 0) {
    // Straight into the window's pixels, which are packed as the frame's are.
    fillBorders(target, view_.area);
    SmoothScale(frame, areaPixels(target, view_.area), view_.area.w, view_.area.h, target->pitch);
    SDL_UnlockSurface(target);
  } else if (view_.area.w == frame.pixelWidth() && view_.area.h == frame.pixelHeight()) {
    // Composed at the window's own size: copied as it is.
    fillBorders(target, view_.area);
    copyPart(frame, target, {0, 0, frame.pixelWidth(), frame.pixelHeight()},
             {view_.area.x, view_.area.y});
  } else if (const Surface picture = convertedFrame(frame, target)) {
    drawScaled(picture.get(), target);
  }
  // An empty list shows the whole surface, borders included.
  update(window, {});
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

void SdlPresenter::Close() {
  // The canvas view goes first, so nothing still points at the window's pixels once the
  // framebuffer is released.
  canvas_ = Bitmap();
  framebuffer_.reset();
}

Point SdlPresenter::ToFrame(Point inWindow) const {
  // Uses the terms of whichever came last: a whole frame presented or a renewed canvas.
  return ToPlane(view_, presentedPixelWidth_, presentedPixelHeight_, frameScale_, inWindow);
}

}  // namespace platform
