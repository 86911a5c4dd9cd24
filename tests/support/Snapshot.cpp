/*
 * Writes a bitmap as binary PPM, one byte each of red, green and blue per pixel row by row, and
 * reads the same format back into a bitmap at pixel scale 1.
 */
#include "support/Snapshot.h"

#include <fstream>
#include <sstream>

void WritePpm(const platform::Bitmap& bitmap, const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << bitmap.pixelWidth() << " " << bitmap.pixelHeight() << "\n255\n";
  for (int y = 0; y < bitmap.pixelHeight(); ++y)
    for (int x = 0; x < bitmap.pixelWidth(); ++x) {
      const platform::Color c = platform::Bitmap::Unpack(bitmap.Row(y)[x]);
      out.put(static_cast<char>(c.r)).put(static_cast<char>(c.g)).put(static_cast<char>(c.b));
    }
}

platform::Bitmap ReadPpm(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int width = 0, height = 0, depth = 0;
  in >> magic >> width >> height >> depth;
  // One whitespace byte separates the header from the pixel bytes and must be consumed before
  // reading them.
  in.get();
  platform::Bitmap bitmap;
  // Any other format or depth yields an empty bitmap, which then fails the size comparison.
  if (magic != "P6" || depth != 255) return bitmap;
  bitmap.SetPixelSize(width, height, 1);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      unsigned char rgb[3] = {};
      in.read(reinterpret_cast<char*>(rgb), 3);
      bitmap.Row(y)[x] = platform::Bitmap::Pack({rgb[0], rgb[1], rgb[2]});
    }
  return bitmap;
}
