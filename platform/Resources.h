#pragma once
// Pictures built into the executable, found by type ("JPEG", "BITMAP") and by name,
// both without regard to case.
#include <cstddef>
#include <span>
#include <string_view>

#include "platform/Bitmap.h"

namespace platform {

struct ResourceEntry {
  const char* type;
  const char* name;
  const std::byte* begin;
  const std::byte* end;
};

// The program's table, generated from assets/ by the build.
std::span<const ResourceEntry> EmbeddedResources();

bool HasResource(std::string_view type, std::string_view name);
// Raises "Resource <name> not found" when there is none.
std::span<const std::byte> FindResource(std::string_view type, std::string_view name);
// The picture at the drawing scale, made from the one for the smallest scale not less
// ("Name@2x" beside "Name"), else from the largest there is.
void LoadJpegResource(std::string_view name, Bitmap& target);
void LoadBitmapResource(std::string_view name, Bitmap& target);
// A BMP file's bytes, a picture made for the given scale; raises a RuntimeError when they
// are not a picture.
void DecodeBmp(std::span<const std::byte> data, Bitmap& target, int scale = 1);

}  // namespace platform
