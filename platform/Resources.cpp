#include "platform/Resources.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "platform/Jpeg.h"
#include "runtime/Errors.h"

namespace platform {

namespace {
// Scale 1 is the plain name; 2 gives "Name@2x".
std::string nameFor(std::string_view name, int scale) {
  return scale == 1 ? std::string(name) : std::string(name) + "@" + std::to_string(scale) + "x";
}

bool sameText(std::string_view a, std::string_view b) {
  // ranges::equal also compares lengths, so a name that is only a prefix does not match.
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

std::optional<std::span<const std::byte>> lookUp(std::string_view type, std::string_view name) {
  // The first entry in table order wins when names differ only in case.
  for (const auto& entry : EmbeddedResources()) {
    if (sameText(entry.type, type) && sameText(entry.name, name))
      return std::span<const std::byte>{entry.begin,
                                        static_cast<std::size_t>(entry.end - entry.begin)};
  }
  return std::nullopt;
}

// The picture made for the smallest whole scale not less than the drawing scale, else for the
// largest there is; its scale in `scale`. Shrinking the larger keeps the finer detail.
std::span<const std::byte> forScale(std::string_view type, std::string_view name, int& scale) {
  const Scale drawing = DrawingScale();
  // The scale rounded up: 9/5 gives (9 + 4) / 5 = 2, so "@2x", "@3x", "@4x" are tried in that
  // order; at scale 1 the plain name is tried first.
  const int least = (drawing.num() + drawing.den() - 1) / drawing.den();
  for (scale = least; scale <= 4; ++scale)
    if (const auto found = lookUp(type, nameFor(name, scale))) return *found;
  // Only then smaller scales down to 2; the plain name comes last, and FindResource raises when it
  // is absent too.
  for (scale = least - 1; scale > 1; --scale)
    if (const auto found = lookUp(type, nameFor(name, scale))) return *found;
  scale = 1;
  return FindResource(type, name);
}
}  // namespace

bool HasResource(std::string_view type, std::string_view name) {
  return lookUp(type, name).has_value();
}

std::span<const std::byte> FindResource(std::string_view type, std::string_view name) {
  if (const auto found = lookUp(type, name)) return *found;
  throw runtime::RuntimeError("Resource " + std::string(name) + " not found");
}

void LoadJpegResource(std::string_view name, Bitmap& target) {
  int scale = 1;
  const auto data = forScale("JPEG", name, scale);
  DecodeJpeg(data, target, scale, DrawingScale());
}

void LoadBitmapResource(std::string_view name, Bitmap& target) {
  int scale = 1;
  const auto data = forScale("BITMAP", name, scale);
  // The BMP is decoded at the scale it was made for and then brought to the drawing scale.
  DecodeBmp(data, target, scale);
  Rescale(target, DrawingScale());
}

void DecodeBmp(std::span<const std::byte> data, Bitmap& target, int scale) {
  SDL_RWops* stream = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
  // The 1 makes SDL close the stream whether or not loading succeeds.
  SDL_Surface* loaded = stream ? SDL_LoadBMP_RW(stream, 1) : nullptr;
  if (loaded == nullptr)
    throw runtime::RuntimeError(std::string("Bitmap image is not valid: ") + SDL_GetError());
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_XRGB8888, 0);
  SDL_FreeSurface(loaded);
  if (rgb == nullptr)
    throw runtime::RuntimeError(std::string("Bitmap image is not valid: ") + SDL_GetError());
  // The target is sized before Row is written into.
  target.SetPixelSize(rgb->w, rgb->h, scale);
  for (int y = 0; y < rgb->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::byte*>(rgb->pixels) + static_cast<long>(y) * rgb->pitch);
    // The mask clears the unused top byte of each XRGB pixel.
    std::transform(row, row + rgb->w, target.Row(y), [](std::uint32_t p) { return p & 0xFFFFFFu; });
  }
  SDL_FreeSurface(rgb);
}

}  // namespace platform
