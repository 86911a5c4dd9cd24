#pragma once
// Text in the windows' fonts, found through fontconfig by family name.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Bitmap.h"

namespace platform {

struct FontSpec {
  std::string family = "MS Sans Serif";
  int height = 13;  // pixels
  Color color = colors::White;
  bool bold = false;
  bool underline = false;
};

// Rendered text as coverage values, drawn later in any colour.
struct TextImage {
  int width = 0;  // in points of the plane
  int height = 0;
  Scale scale;
  int pixelWidth = 0;  // of coverage
  int pixelHeight = 0;
  std::vector<std::uint8_t> coverage;
};

// Text rendered by the font at scale times its height (to the nearest pixel), for a bitmap of
// that scale; the plane's measures below are those of scale 1.
TextImage RenderText(const FontSpec& font, std::string_view text, Scale scale = 1);
int TextWidth(const FontSpec& font, std::string_view text);
int LineHeight(const FontSpec& font);
// The pixel rows, from the top of a line at that scale, that the font's letters and digits
// cover, accents left out: where a line must be cut, these rows are the ones to keep.
struct InkRows {
  int top = 0;
  int bottom = 0;  // just below
};
InkRows LetterRows(const FontSpec& font, Scale scale);
// Blends the text into target in the font's colour, within clip; at and clip in the plane.
void DrawTextImage(Bitmap& target, Point at, const TextImage& text, Color color, Rect clip);
// As DrawTextImage, with the text's top left given in the target's pixels.
void DrawTextImageAt(Bitmap& target, Point atPixels, const TextImage& text, Color color, Rect clip);
// Breaks text into lines no wider than width: at the last blank that fits, or between the
// characters of a word too long for a line (a line is one character at least).
std::vector<std::string> WrapText(const FontSpec& font, std::string_view text, int width);

// Pins every family to the font file main, and characters that it lacks to the font file
// fallback (to none when empty): frames then do not depend on the machine's fonts.
void PinFontFiles(const std::string& main, const std::string& fallback);

}  // namespace platform
