#pragma once
// JPEG decoding from memory.
#include <cstddef>
#include <span>

#include "platform/Bitmap.h"

namespace platform {

// Replaces target by the decoded picture at its own size, made for the given scale; raises a
// RuntimeError carrying the decoder's message when the data is not a JPEG it can read.
void DecodeJpeg(std::span<const std::byte> data, Bitmap& target, int scale = 1);
// As above, the picture then brought to the pixels it covers at scale `at`: decoded at the
// smallest eighth of its size that is not less, and smoothly shrunk from there. A picture
// made for less than `at` is kept as it is, and drawing enlarges it: enlarged here, a
// background would take several times the memory.
void DecodeJpeg(std::span<const std::byte> data, Bitmap& target, int madeFor, Scale at);

}  // namespace platform
