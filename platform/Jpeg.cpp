#include "platform/Jpeg.h"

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
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  const int width = static_cast<int>(info.output_width);
  const int height = static_cast<int>(info.output_height);
  target.SetPixelSize(width, height, scale);
  // The decoder's own pool owns the row, so an error jump leaks nothing.
  JSAMPARRAY rows = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                              info.output_width * 3, 1);
  while (info.output_scanline < info.output_height) {
    const int y = static_cast<int>(info.output_scanline);
    jpeg_read_scanlines(&info, rows, 1);
    const unsigned char* row = rows[0];
    std::uint32_t* out = target.Row(y);
    for (int x = 0; x < width; ++x)
      out[x] = Bitmap::Pack({row[3 * x], row[3 * x + 1], row[3 * x + 2]});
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
