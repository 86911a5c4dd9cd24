#include "platform/Bitmap.h"

#include <algorithm>

namespace platform {

Bitmap::Bitmap(int width, int height, Color fill) {
  SetSize(width, height, fill);
}

void Bitmap::SetSize(int width, int height, Color fill) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  pixels_.assign(static_cast<std::size_t>(width_) * height_, Pack(fill));
}

Color Bitmap::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return colors::Black;
  return Unpack(Row(y)[x]);
}

void Bitmap::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Row(y)[x] = Pack(c);
}

void Bitmap::Fill(Rect area, Color c) {
  const int left = std::max(area.x, 0), right = std::min(area.right(), width_);
  const int top = std::max(area.y, 0), bottom = std::min(area.bottom(), height_);
  for (int y = top; y < bottom; ++y) std::fill(Row(y) + left, Row(y) + right, Pack(c));
}

void Bitmap::Draw(int x, int y, const Bitmap& source) {
  blit(x, y, source, {0, 0, source.width_, source.height_}, nullptr);
}

void Bitmap::DrawTransparent(int x, int y, const Bitmap& source, Color key) {
  const std::uint32_t packed = Pack(key);
  blit(x, y, source, {0, 0, source.width_, source.height_}, &packed);
}

void Bitmap::DrawTransparent(int x, int y, const Bitmap& source) {
  if (source.empty()) return;
  DrawTransparent(x, y, source, source.Pixel(0, source.height_ - 1));
}

void Bitmap::DrawTransparentPart(int x, int y, const Bitmap& source, Rect from) {
  if (from.w <= 0 || from.h <= 0) return;
  const std::uint32_t key = Pack(source.Pixel(from.x, from.y + from.h - 1));
  blit(x, y, source, from, &key);
}

void Bitmap::blit(int x, int y, const Bitmap& source, Rect from, const std::uint32_t* key) {
  // Clip against both bitmaps.
  int sx = from.x, sy = from.y, w = from.w, h = from.h;
  if (sx < 0) {
    x -= sx;
    w += sx;
    sx = 0;
  }
  if (sy < 0) {
    y -= sy;
    h += sy;
    sy = 0;
  }
  if (x < 0) {
    sx -= x;
    w += x;
    x = 0;
  }
  if (y < 0) {
    sy -= y;
    h += y;
    y = 0;
  }
  w = std::min({w, source.width_ - sx, width_ - x});
  h = std::min({h, source.height_ - sy, height_ - y});
  // Wholly past the right or bottom edge of either picture: nothing to copy.
  if (w <= 0 || h <= 0) return;
  for (int row = 0; row < h; ++row) {
    const std::uint32_t* src = source.Row(sy + row) + sx;
    std::uint32_t* dst = Row(y + row) + x;
    if (key == nullptr) {
      std::copy(src, src + w, dst);
    } else {
      const std::uint32_t transparent = *key;
      // Branch-free, so that the compiler can do several pixels at once.
      for (int i = 0; i < w; ++i) dst[i] = src[i] == transparent ? dst[i] : src[i];
    }
  }
}

void Bitmap::StretchDraw(Rect target, const Bitmap& source) {
  CopyRect(target, source, {0, 0, source.width_, source.height_});
}

void Bitmap::CopyRect(Rect to, const Bitmap& source, Rect from) {
  if (to.w <= 0 || to.h <= 0 || from.w <= 0 || from.h <= 0) return;
  if (to.w == from.w && to.h == from.h) {
    blit(to.x, to.y, source, from, nullptr);
    return;
  }
  // Nearest neighbour, sampled at pixel centres; the column map is worked out once.
  struct Column {
    int target, source;
  };
  std::vector<Column> columns;
  for (int col = std::max(0, -to.x); col < to.w && to.x + col < width_; ++col) {
    const int sx =
        from.x + static_cast<int>((static_cast<long>(col) * 2 + 1) * from.w / (2L * to.w));
    if (sx >= 0 && sx < source.width_) columns.push_back({col, sx});
  }
  for (int row = std::max(0, -to.y); row < to.h && to.y + row < height_; ++row) {
    const int sy =
        from.y + static_cast<int>((static_cast<long>(row) * 2 + 1) * from.h / (2L * to.h));
    if (sy < 0 || sy >= source.height_) continue;
    const std::uint32_t* src = source.Row(sy);
    std::uint32_t* dst = Row(to.y + row) + to.x;
    for (const Column& column : columns) dst[column.target] = src[column.source];
  }
}

}  // namespace platform
