/*
 * Decodes JPEG data in memory with libjpeg, whose fatal errors jump back through longjmp into
 * decode, which returns false; DecodeJpeg then raises the formatted message. The decoder shrinks
 * by eighths to just cover the pixels needed at scale `at`, and the result is either kept as
 * decoded or smoothly shrunk to the exact size.
 */
#include "platform/Jpeg.h"

#include <bit>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
#include <string>
#include <utility>

#include "runtime/Errors.h"

namespace platform {

namespace {
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void onError(j_common_ptr info) {
  // The cast holds because info->err points at base, the first member of the ErrorManager.
  auto* manager = reinterpret_cast<ErrorManager*>(info->err);
  // The message is written into the manager before the jump, since DecodeJpeg reads it afterwards.
  info->err->format_message(info, manager->message);
  std::longjmp(manager->jump, 1);
}

// The decoder's scale in eighths (1 to 8) that gives at least the pixels of `at`.
unsigned eighthsFor(int madeFor, Scale at) {
  for (unsigned eighths = 1; eighths < 8; ++eighths)
    if (std::int64_t{eighths} * madeFor * at.den() >= std::int64_t{8} * at.num()) return eighths;
  return 8;
}

// Kept apart from DecodeJpeg so that no object with a destructor lives across setjmp.
bool decode(std::span<const std::byte> data, Bitmap& target, Point& points, int scale, Scale at,
            ErrorManager& errors) {
  jpeg_decompress_struct info{};
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = onError;
  if (setjmp(errors.jump)) {
    // Frees the decoder's state before reporting failure.
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.data()),
               static_cast<unsigned long>(data.size()));
  jpeg_read_header(&info, TRUE);
  info.scale_num = eighthsFor(scale, at);
  info.scale_denom = 8;
  // Straight into the bitmap's rows, in its own packing but for the fourth byte.
  info.out_color_space = std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB;
  jpeg_start_decompress(&info);
  const int width = static_cast<int>(info.output_width);
  const int height = static_cast<int>(info.output_height);
  target.SetPixelSize(width, height, scale);
  // Points come from the source size, not the scaled output, divided by the scale it was made for.
  points = {static_cast<int>(info.image_width) / scale,
            static_cast<int>(info.image_height) / scale};
  while (info.output_scanline < info.output_height) {
    std::uint32_t* out = target.Row(static_cast<int>(info.output_scanline));
    auto* row = reinterpret_cast<JSAMPROW>(out);
    jpeg_read_scanlines(&info, &row, 1);
    // Clears the fourth byte, which the decoder fills, so every pixel carries only its three
    // colour bytes.
    for (int x = 0; x < width; ++x) out[x] &= 0xFFFFFFu;
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}
}  // namespace

void DecodeJpeg(std::span<const std::byte> data, Bitmap& target, int scale) {
  DecodeJpeg(data, target, scale, scale);
}

void DecodeJpeg(std::span<const std::byte> data, Bitmap& target, int madeFor, Scale at) {
  ErrorManager errors{};
  Bitmap decoded;
  Point points;
  if (!decode(data, decoded, points, madeFor, at, errors))
    throw runtime::RuntimeError(std::string("JPEG error: ") + errors.message);
  // Example: made for 1, drawn at 2: 2 > 1, so eighths is 8 and the full-size decode is kept for
  // drawing to enlarge.
  if (at == madeFor || at.num() > madeFor * at.den()) {
    target = std::move(decoded);
    return;
  }
  target.SetSizeAt(points.x, points.y, at);
  // Writes into target from its first row, with a stride of four bytes per pixel.
  SmoothScale(decoded, target.Row(0), target.pixelWidth(), target.pixelHeight(),
              target.pixelWidth() * 4);
}

}  // namespace platform
