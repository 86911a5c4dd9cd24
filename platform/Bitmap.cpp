/*
 * Implements the scaled bitmap, which keeps its size both in plane points and in pixels and writes
 * pixels through Row, pointing into its own vector or into a viewed buffer. Drawing calls turn
 * plane rectangles into pixels at the bitmap's scale. drawPart then picks a plain copy when the
 * pixel sizes match, a bilinear smoothStretch for an unkeyed source of another scale lying wholly
 * inside it, and a nearest-neighbour stretch otherwise. Every write is bounded by the pixel clip.
 * The bilinear paths share taps, which give each target pixel two source pixels and a weight, and
 * blend, which mixes two packed colours.
 */
#include "platform/Bitmap.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {
// Read by SetSize, the sizing constructor, PixelArea and View, so a change affects only the
// bitmaps sized or viewed after it.
Scale drawingScale;

Scale clamped(Scale scale) {
  // Below one pixel per point becomes 1 and above four becomes 4; a scale such as 5/2 is kept.
  if (scale.num() < scale.den()) return 1;
  if (scale.num() > 4 * scale.den()) return 4;
  return scale;
}
}  // namespace

Scale DrawingScale() {
  return drawingScale;
}

void SetDrawingScale(Scale scale) {
  drawingScale = clamped(scale);
}

Scale ScaleForScreen(int width, int height) {
  // The tighter side decides, as it does for the fitted picture.
  const bool byWidth = std::int64_t{width} * 600 <= std::int64_t{height} * 800;
  return clamped(byWidth ? Scale::Of(width, 800) : Scale::Of(height, 600));
}

Bitmap::Bitmap(int width, int height, Color fill) {
  SetSize(width, height, fill);
}

Bitmap::Bitmap(const Bitmap& other) {
  *this = other;
}

Bitmap& Bitmap::operator=(const Bitmap& other) {
  if (this == &other) return *this;
  scale_ = other.scale_;
  // own drops any view, so the copy of a view gets pixels of its own; rows are copied one at a
  // time because the source's pitch may be wider than its pixel width.
  own(other.pixelWidth_, other.pixelHeight_, 0);
  width_ = other.width_;
  height_ = other.height_;
  for (int y = 0; y < pixelHeight_; ++y)
    std::copy(other.Row(y), other.Row(y) + pixelWidth_, Row(y));
  clipped_ = other.clipped_;
  clip_ = other.clip_;
  return *this;
}

Rect Bitmap::PixelArea(int width, int height) {
  return {0, 0, drawingScale.Edge(std::max(0, width)), drawingScale.Edge(std::max(0, height))};
}

void Bitmap::SetSize(int width, int height, Color fill) {
  SetSizeAt(width, height, drawingScale, fill);
}

void Bitmap::SetSizeAt(int width, int height, Scale scale, Color fill) {
  const int pixelWidth = scale.Edge(std::max(0, width)),
            pixelHeight = scale.Edge(std::max(0, height));
  // Only a view whose scale and pixel size stay the same keeps the outside pixels and is filled in
  // place; any other case allocates its own.
  const bool sameView = view_ != nullptr && scale_ == scale && pixelWidth == pixelWidth_ &&
                        pixelHeight == pixelHeight_;
  scale_ = scale;
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  clipped_ = false;
  if (sameView)
    FillPixels({0, 0, pixelWidth, pixelHeight}, fill);
  else
    own(pixelWidth, pixelHeight, Pack(fill));
}

void Bitmap::SetPixelSize(int pixelWidth, int pixelHeight, int scale) {
  scale_ = std::max(1, scale);
  own(pixelWidth, pixelHeight, 0);
  // Points are pixels divided by the whole scale, with the remainder dropped: 1600 pixels at scale
  // 2 give 800 points, and 1601 pixels give 800 as well.
  width_ = pixelWidth_ / scale_.num();
  height_ = pixelHeight_ / scale_.num();
  clipped_ = false;
}

void Bitmap::View(std::uint32_t* pixels, int pitch, int width, int height) {
  // The view's pixel size comes from the drawing scale, not from pitch, which only spaces the
  // rows.
  const Rect area = PixelArea(width, height);
  scale_ = drawingScale;
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  pixelWidth_ = area.w;
  pixelHeight_ = area.h;
  pitch_ = pitch;
  view_ = pixels;
  pixels_ = {};
  clipped_ = false;
}

void Bitmap::own(int pixelWidth, int pixelHeight, std::uint32_t fill) {
  pixelWidth_ = std::max(0, pixelWidth);
  pixelHeight_ = std::max(0, pixelHeight);
  pitch_ = pixelWidth_;
  view_ = nullptr;
  // The product is taken in size_t so that large pictures do not overflow int.
  pixels_.assign(static_cast<std::size_t>(pixelWidth_) * pixelHeight_, fill);
}

void Bitmap::SetClip(Rect area) {
  clipped_ = true;
  // The clip is kept in pixels at the scale the bitmap has now; a later SetSize clears it.
  clip_ = pixels(area);
}

void Bitmap::ClearClip() {
  clipped_ = false;
}

Rect Bitmap::ClipPixels() const {
  const Rect whole{0, 0, pixelWidth_, pixelHeight_};
  return clipped_ ? Intersection(clip_, whole) : whole;
}

bool Bitmap::Touches(Rect area) const {
  const Rect drawn = Intersection(pixels(area), ClipPixels());
  return drawn.w > 0 && drawn.h > 0;
}

Color Bitmap::Pixel(int x, int y) const {
  return Unpack(pixelAt(scale_.Edge(x), scale_.Edge(y)));
}

std::uint32_t Bitmap::pixelAt(int x, int y) const {
  // Reads outside the picture give black and touch no memory.
  if (x < 0 || y < 0 || x >= pixelWidth_ || y >= pixelHeight_) return Pack(colors::Black);
  return Row(y)[x];
}

void Bitmap::SetPixel(int x, int y, Color c) {
  // A point of the plane covers a block of pixels, so this fills the whole block.
  Fill({x, y, 1, 1}, c);
}

void Bitmap::Fill(Rect area, Color c) {
  FillPixels(pixels(area), c);
}

void Bitmap::FillPixels(Rect pixelArea, Color c) {
  const Rect at = Intersection(pixelArea, ClipPixels());
  for (int y = at.y; y < at.bottom(); ++y) std::fill(Row(y) + at.x, Row(y) + at.right(), Pack(c));
}

void Bitmap::Draw(int x, int y, const Bitmap& source) {
  drawPart(x, y, source, {0, 0, source.width(), source.height()}, nullptr);
}

void Bitmap::DrawTransparent(int x, int y, const Bitmap& source, Color key) {
  const std::uint32_t packed = Pack(key);
  drawPart(x, y, source, {0, 0, source.width(), source.height()}, &packed);
}

void Bitmap::DrawTransparent(int x, int y, const Bitmap& source) {
  if (source.empty()) return;
  // The key is the bottom-left pixel, taken in pixels.
  DrawTransparent(x, y, source, Unpack(source.pixelAt(0, source.pixelHeight_ - 1)));
}

void Bitmap::DrawTransparentPart(int x, int y, const Bitmap& source, Rect from) {
  if (from.w <= 0 || from.h <= 0) return;
  const Rect part = source.pixels(from);
  // The key is the part's bottom-left pixel; a part reaching outside the source gets black as its
  // key.
  const std::uint32_t key = source.pixelAt(part.x, part.bottom() - 1);
  drawPart(x, y, source, from, &key);
}

void Bitmap::drawPart(int x, int y, const Bitmap& source, Rect from, const std::uint32_t* key) {
  // Both rectangles are in pixels. At a fractional scale the same number of points can cover a
  // pixel more or less here than in the source, and then the same-size copy is not taken.
  const Rect to = pixels({x, y, from.w, from.h}), part = source.pixels(from);
  const Rect whole{0, 0, source.pixelWidth_, source.pixelHeight_};
  if (to.w == part.w && to.h == part.h)
    blit(to.x, to.y, source, part, key);
  else if (key == nullptr && source.scale_ != scale_ && Intersection(part, whole) == part)
    smoothStretch(to, source, part);
  else
    stretch(to, source, part, key);
}

void Bitmap::blit(int x, int y, const Bitmap& source, Rect from, const std::uint32_t* key) {
  // Clip against the source and the drawable part of this bitmap.
  const Rect drawable = ClipPixels();
  int sx = from.x, sy = from.y, w = from.w, h = from.h;
  // A negative source origin moves the target right and down by the same amount and shortens the
  // copy.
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
  // The same is done for the target against the clip, moving the source origin forward.
  if (x < drawable.x) {
    sx += drawable.x - x;
    w -= drawable.x - x;
    x = drawable.x;
  }
  if (y < drawable.y) {
    sy += drawable.y - y;
    h -= drawable.y - y;
    y = drawable.y;
  }
  w = std::min({w, source.pixelWidth_ - sx, drawable.right() - x});
  h = std::min({h, source.pixelHeight_ - sy, drawable.bottom() - y});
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
  CopyRect(target, source, {0, 0, source.width(), source.height()});
}

void Bitmap::CopyRect(Rect to, const Bitmap& source, Rect from) {
  if (to.w <= 0 || to.h <= 0 || from.w <= 0 || from.h <= 0) return;
  // When the point sizes differ this always uses the nearest-neighbour stretch, never the smooth
  // one.
  if (to.w == from.w && to.h == from.h)
    drawPart(to.x, to.y, source, from, nullptr);
  else
    stretch(pixels(to), source, source.pixels(from), nullptr);
}

void Bitmap::stretch(Rect to, const Bitmap& source, Rect from, const std::uint32_t* key) {
  if (to.w <= 0 || to.h <= 0 || from.w <= 0 || from.h <= 0) return;
  // Nearest neighbour, sampled at pixel centres; the column map is worked out once.
  struct Column {
    int target, source;
  };
  const Rect drawable = ClipPixels();
  std::vector<Column> columns;
  // The loop starts at the first column inside the clip and stops at its right edge, so a target
  // outside the clip maps no columns.
  for (int col = std::max(0, drawable.x - to.x); col < to.w && to.x + col < drawable.right();
       ++col) {
    // The source column is taken at the target pixel's centre. Example: from.w 2 and to.w 4 give
    // 1/8, 3/8, 5/8 and 7/8 of 2, which truncate to columns 0, 0, 1 and 1.
    const int sx =
        from.x + static_cast<int>((static_cast<long>(col) * 2 + 1) * from.w / (2L * to.w));
    // Columns mapping outside the source are left out and keep their old pixels.
    if (sx >= 0 && sx < source.pixelWidth_) columns.push_back({col, sx});
  }
  for (int row = std::max(0, drawable.y - to.y); row < to.h && to.y + row < drawable.bottom();
       ++row) {
    const int sy =
        from.y + static_cast<int>((static_cast<long>(row) * 2 + 1) * from.h / (2L * to.h));
    if (sy < 0 || sy >= source.pixelHeight_) continue;
    const std::uint32_t* src = source.Row(sy);
    std::uint32_t* dst = Row(to.y + row) + to.x;
    if (key == nullptr) {
      for (const Column& column : columns) dst[column.target] = src[column.source];
    } else {
      for (const Column& column : columns)
        if (src[column.source] != *key) dst[column.target] = src[column.source];
    }
  }
}

namespace {

// A source position for each target position, sampled at pixel centres: the two pixels
// around it and the weight (0..256) of the second.
struct Tap {
  int first, second;
  std::uint32_t weight;
};

std::vector<Tap> taps(int from, int to) {
  std::vector<Tap> out(static_cast<std::size_t>(to));
  for (int i = 0; i < to; ++i) {
    // The position is in 1/256 of a source pixel, half a pixel back so that the weight is measured
    // between centres, and 0 at least. Example: from 2 to 4 gives positions 0, 64, 192 and 320,
    // that is taps (0, 1, 0), (0, 1, 64), (0, 1, 192) and (1, 1, 64).
    const long at = std::max(0L, ((2L * i + 1) * from * 256) / (2L * to) - 128);
    // Both pixels are held at the last source pixel, so the right edge repeats it.
    const int first = std::min(static_cast<int>(at >> 8), from - 1);
    out[static_cast<std::size_t>(i)] = {first, std::min(first + 1, from - 1),
                                        static_cast<std::uint32_t>(at & 255)};
  }
  return out;
}

// The taps from one length to another, made again only when either changes.
struct Taps {
  void For(int fromLength, int toLength) {
    // The taps are kept while both lengths are unchanged.
    if (fromLength == from && toLength == to) return;
    from = fromLength;
    to = toLength;
    at = taps(from, to);
  }
  int from = 0, to = 0;
  std::vector<Tap> at;
};

// Red and blue blended in one product, green in another, rounded: each channel keeps 16 bits
// of room.
std::uint32_t blend(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
  // A weight of 0 gives a and a weight of 256 gives b. Each channel product is at most 255 * 256,
  // within 16 bits, so red and blue never run into each other. Example: a = 0, b = 255 and weight
  // 128 give (32640 + 128) >> 8 = 128.
  const std::uint32_t keep = 256 - weight;
  const std::uint32_t redBlue =
      ((a & 0xFF00FFu) * keep + (b & 0xFF00FFu) * weight + 0x800080u) >> 8;
  const std::uint32_t green = ((a & 0x00FF00u) * keep + (b & 0x00FF00u) * weight + 0x8000u) >> 8;
  return (redBlue & 0xFF00FFu) | (green & 0x00FF00u);
}

}  // namespace

void SmoothScale(const Bitmap& source, std::uint32_t* target, int width, int height, int pitch) {
  SmoothScalePart(source, target, width, height, pitch, {0, 0, width, height});
}

void SmoothScalePart(const Bitmap& source, std::uint32_t* target, int width, int height, int pitch,
                     Rect part) {
  // The taps span the whole block, so a part matches the same pixels of a full scale.
  part = Intersection(part, {0, 0, width, height});
  if (source.pixelWidth() == 0 || source.pixelHeight() == 0 || part.w == 0 || part.h == 0) return;
  // Kept from the last call: a step of the drop bar scales a few hundred pixels, and the
  // taps of a 4K window's every column and row would cost more than the scaling.
  thread_local Taps columns, rows;
  columns.For(source.pixelWidth(), width);
  rows.For(source.pixelHeight(), height);
  // Each row blends its two source rows once, over the source columns that the part reads,
  // and then along them: about two blends a pixel rather than three.
  const int first = columns.at[static_cast<std::size_t>(part.x)].first;
  const int last = columns.at[static_cast<std::size_t>(part.right() - 1)].second;
  thread_local std::vector<std::uint32_t> between;
  between.resize(static_cast<std::size_t>(source.pixelWidth()));
  std::uint32_t* mixed = between.data();
  for (int y = part.y; y < part.bottom(); ++y) {
    const Tap& row = rows.at[static_cast<std::size_t>(y)];
    const std::uint32_t* upper = source.Row(row.first);
    const std::uint32_t* lower = source.Row(row.second);
    for (int x = first; x <= last; ++x) mixed[x] = blend(upper[x], lower[x], row.weight);
    // pitch counts bytes, so the row is found through a char pointer.
    auto* out = reinterpret_cast<std::uint32_t*>(reinterpret_cast<char*>(target) +
                                                 static_cast<long>(y) * pitch);
    for (int x = part.x; x < part.right(); ++x) {
      const Tap& column = columns.at[static_cast<std::size_t>(x)];
      out[x] = blend(mixed[column.first], mixed[column.second], column.weight);
    }
  }
}

namespace {

// Bilinear over the taps that are not the key; the key where the nearest tap is.
std::uint32_t keyedBlend(const std::uint32_t (&taps)[4], const std::uint32_t (&weights)[4],
                         std::uint32_t key) {
  // Ties go to the first of the largest weights.
  const int nearest = static_cast<int>(std::max_element(weights, weights + 4) - weights);
  // A nearest key pixel stays the key, so the outline is kept sharp.
  if (taps[nearest] == key) return key;
  std::uint64_t red = 0, green = 0, blue = 0, total = 0;
  for (int i = 0; i < 4; ++i) {
    if (taps[i] == key) continue;
    red += ((taps[i] >> 16) & 255u) * weights[i];
    green += ((taps[i] >> 8) & 255u) * weights[i];
    blue += (taps[i] & 255u) * weights[i];
    total += weights[i];
  }
  // The four weights sum to 65536, so the nearest one is at least 16384 and total is never zero
  // here.
  const auto channel = [total](std::uint64_t sum) {
    return static_cast<std::uint32_t>((sum + total / 2) / total);
  };
  return (channel(red) << 16) | (channel(green) << 8) | channel(blue);
}

}  // namespace

void Bitmap::smoothStretch(Rect to, const Bitmap& source, Rect from) {
  const Rect drawn = Intersection(to, ClipPixels());
  if (drawn.w <= 0 || drawn.h <= 0 || from.w <= 0 || from.h <= 0) return;
  // The taps of the whole target, so that a part drawn alone matches the whole drawn at once.
  const auto columns = taps(from.w, to.w), rows = taps(from.h, to.h);
  for (int y = drawn.y; y < drawn.bottom(); ++y) {
    const Tap& row = rows[static_cast<std::size_t>(y - to.y)];
    // Tap positions are relative to from, so the rows start at its left edge.
    const std::uint32_t* upper = source.Row(from.y + row.first) + from.x;
    const std::uint32_t* lower = source.Row(from.y + row.second) + from.x;
    std::uint32_t* out = Row(y);
    for (int x = drawn.x; x < drawn.right(); ++x) {
      const Tap& column = columns[static_cast<std::size_t>(x - to.x)];
      out[x] = blend(blend(upper[column.first], upper[column.second], column.weight),
                     blend(lower[column.first], lower[column.second], column.weight), row.weight);
    }
  }
}

void Rescale(Bitmap& picture, Scale to) {
  // A picture already at that scale, or an empty one, is left alone.
  if (picture.scale() == to || picture.empty()) return;
  Bitmap resized;
  resized.SetSizeAt(picture.width(), picture.height(), to);
  // The key is the bottom-left pixel, read before any resizing.
  const std::uint32_t key = picture.Row(picture.pixelHeight() - 1)[0];
  const auto columns = taps(picture.pixelWidth(), resized.pixelWidth());
  const auto rows = taps(picture.pixelHeight(), resized.pixelHeight());
  for (int y = 0; y < resized.pixelHeight(); ++y) {
    const Tap& row = rows[static_cast<std::size_t>(y)];
    const std::uint32_t* upper = picture.Row(row.first);
    const std::uint32_t* lower = picture.Row(row.second);
    std::uint32_t* out = resized.Row(y);
    for (int x = 0; x < resized.pixelWidth(); ++x) {
      const Tap& column = columns[static_cast<std::size_t>(x)];
      // The four weights are the products of the column and row weights and always sum to 65536.
      const std::uint32_t left = 256 - column.weight, up = 256 - row.weight;
      out[x] = keyedBlend(
          {upper[column.first], upper[column.second], lower[column.first], lower[column.second]},
          {left * up, column.weight * up, left * row.weight, column.weight * row.weight}, key);
    }
  }
  picture = std::move(resized);
}

}  // namespace platform
