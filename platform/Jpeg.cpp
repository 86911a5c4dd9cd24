#include "platform/Jpeg.h"

#include <bit>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
#include <string>

#include "runtime/Errors.h"

namespace platform {

namespace {
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void onError(j_common_ptr info) {
  auto* manager = reinterpret_cast<ErrorManager*>(info->err);
  info->err->format_message(info, manager->message);
  std::longjmp(manager->jump, 1);
}

// Kept apart from DecodeJpeg so that no object with a destructor lives across setjmp.
bool decode(std::span<const std::byte> data, Bitmap& target, int scale, ErrorManager& errors) {
  jpeg_decompress_struct info{};
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = onError;
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.data()),
               static_cast<unsigned long>(data.size()));
  jpeg_read_header(&info, TRUE);
  // Straight into the bitmap's rows, in its own packing but for the fourth byte.
  info.out_color_space = std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB;
  jpeg_start_decompress(&info);
  const int width = static_cast<int>(info.output_width);
  const int height = static_cast<int>(info.output_height);
  target.SetPixelSize(width, height, scale);
  while (info.output_scanline < info.output_height) {
    std::uint32_t* out = target.Row(static_cast<int>(info.output_scanline));
    auto* row = reinterpret_cast<JSAMPROW>(out);
    jpeg_read_scanlines(&info, &row, 1);
    for (int x = 0; x < width; ++x) out[x] &= 0xFFFFFFu;
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}
}  // namespace

void DecodeJpeg(std::span<const std::byte> data, Bitmap& target, int scale) {
  ErrorManager errors{};
  if (!decode(data, target, scale, errors))
    throw runtime::RuntimeError(std::string("JPEG error: ") + errors.message);
}

}  // namespace platform
