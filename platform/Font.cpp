#include "platform/Font.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

#include "runtime/Errors.h"
#include "runtime/Utf8.h"

namespace platform {

namespace {

std::string& pinnedFile() {
  static std::string file;
  return file;
}

std::string& pinnedFallback() {
  static std::string file;
  return file;
}

// The file of the font that best matches the pattern (which this frees), when that font has
// the character asked for, if any; empty otherwise.
std::string bestMatch(FcPattern* pattern, char32_t mustHave = 0) {
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::string path;
  FcChar8* file = nullptr;
  FcCharSet* has = nullptr;
  const bool covers =
      mustHave == 0 ||
      (match != nullptr && FcPatternGetCharSet(match, FC_CHARSET, 0, &has) == FcResultMatch &&
       FcCharSetHasChar(has, mustHave));
  if (match != nullptr && covers && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
    path = reinterpret_cast<const char*>(file);
  if (match != nullptr) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return path;
}

std::string findFontFile(const std::string& family, bool bold) {
  if (!pinnedFile().empty()) return pinnedFile();
  FcInit();
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  // Families that this machine lacks fall back to a sans-serif face.
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
  std::string path = bestMatch(pattern);
  if (path.empty()) throw runtime::RuntimeError("No font found for " + family);
  return path;
}

struct FontCloser {
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

TTF_Font* openFile(const std::string& path, const FontSpec& spec, bool emboldened) {
  using KeyType = std::tuple<std::string, int, bool, bool>;
  static std::map<KeyType, std::unique_ptr<TTF_Font, FontCloser>> cache;
  if (!TTF_WasInit() && TTF_Init() != 0) throw runtime::RuntimeError(TTF_GetError());
  KeyType key{path, spec.height, emboldened, spec.underline};
  auto found = cache.find(key);
  if (found != cache.end()) return found->second.get();
  TTF_Font* font = TTF_OpenFont(path.c_str(), spec.height);
  if (font == nullptr)
    throw runtime::RuntimeError(std::string("Cannot open font: ") + TTF_GetError());
  int style = TTF_STYLE_NORMAL;
  if (spec.underline) style |= TTF_STYLE_UNDERLINE;
  if (emboldened) style |= TTF_STYLE_BOLD;
  TTF_SetFontStyle(font, style);
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  cache.emplace(key, font);
  return font;
}

TTF_Font* openFont(const FontSpec& spec) {
  using KeyType = std::tuple<std::string, std::string, bool>;
  static std::map<KeyType, std::string> files;
  KeyType key{pinnedFile(), spec.family, spec.bold};
  auto found = files.find(key);
  if (found == files.end()) found = files.emplace(key, findFontFile(spec.family, spec.bold)).first;
  // A pinned regular face is emboldened by the renderer.
  return openFile(found->second, spec, spec.bold && !pinnedFile().empty());
}

// A font of this machine that draws a character the family lacks (Chinese, Japanese and
// Korean names, for instance); none when no font has it.
TTF_Font* fallbackFont(const FontSpec& spec, char32_t character) {
  if (!pinnedFile().empty()) {
    if (pinnedFallback().empty()) return nullptr;
    TTF_Font* pinned = openFile(pinnedFallback(), spec, false);
    return TTF_GlyphIsProvided32(pinned, character) ? pinned : nullptr;
  }
  static std::map<char32_t, std::string> files;
  auto found = files.find(character);
  if (found == files.end()) {
    FcInit();
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, character);
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    FcCharSetDestroy(wanted);
    found = files.emplace(character, bestMatch(pattern, character)).first;
  }
  return found->second.empty() ? nullptr : openFile(found->second, spec, false);
}

// The code point of one character as NextCharacter cuts it (a byte and the continuation
// bytes after it); U+FFFD for one that is not UTF-8, whose length need not fit its lead.
char32_t decode(std::string_view character) {
  constexpr char32_t kMalformed = 0xFFFD;
  const auto lead = static_cast<unsigned char>(character[0]);
  if (lead < 0x80) return lead;
  const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (lead > 0xF4 || static_cast<int>(character.size()) != length) return kMalformed;
  char32_t value = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i)
    value = (value << 6) | (static_cast<unsigned char>(character[i]) & 0x3F);
  return value;
}

// Pieces of text each drawn by one font: the family's, or a fallback for what it lacks.
struct Run {
  TTF_Font* font;
  std::string text;
};

std::vector<Run> splitRuns(const FontSpec& spec, std::string_view text) {
  TTF_Font* primary = openFont(spec);
  std::vector<Run> runs;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t next = runtime::NextCharacter(text, pos);
    const std::string_view character = text.substr(pos, next - pos);
    const char32_t code = decode(character);
    TTF_Font* font = primary;
    if (code > 0x7F && !TTF_GlyphIsProvided32(primary, code))
      if (TTF_Font* fallback = fallbackFont(spec, code)) font = fallback;
    if (runs.empty() || runs.back().font != font) runs.push_back({font, {}});
    runs.back().text.append(character);
    pos = next;
  }
  return runs;
}

int runWidth(const Run& run) {
  int width = 0, height = 0;
  TTF_SizeUTF8(run.font, run.text.c_str(), &width, &height);
  return width;
}

}  // namespace

void PinFontFiles(const std::string& main, const std::string& fallback) {
  pinnedFile() = main;
  pinnedFallback() = fallback;
}

int LineHeight(const FontSpec& font) {
  return TTF_FontLineSkip(openFont(font));
}

int TextWidth(const FontSpec& font, std::string_view text) {
  int width = 0;
  for (const Run& run : splitRuns(font, text)) width += runWidth(run);
  return width;
}

TextImage RenderText(const FontSpec& font, std::string_view text, Scale scale) {
  TextImage image;
  FontSpec scaled = font;
  scaled.height = scale.Rounded(font.height);
  const auto runs = splitRuns(scaled, text);
  if (runs.empty()) return image;
  const int ascent = TTF_FontAscent(openFont(scaled));
  for (const Run& run : runs) image.pixelWidth += runWidth(run);
  image.pixelHeight = LineHeight(scaled);
  image.scale = scale;
  image.width = scale.PointsCovering(image.pixelWidth);
  image.height = scale.PointsCovering(image.pixelHeight);
  image.coverage.assign(static_cast<std::size_t>(image.pixelWidth) * image.pixelHeight, 0);
  int left = 0;
  for (const Run& run : runs) {
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(run.font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
    SDL_Surface* argb =
        surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (surface != nullptr) SDL_FreeSurface(surface);
    if (argb == nullptr) continue;
    // Runs of other fonts sit on the family's baseline.
    const int top = ascent - TTF_FontAscent(run.font);
    for (int y = 0; y < argb->h; ++y) {
      const int row = top + y;
      if (row < 0 || row >= image.pixelHeight) continue;
      const auto* pixels = reinterpret_cast<const std::uint32_t*>(
          static_cast<const std::uint8_t*>(argb->pixels) + static_cast<long>(y) * argb->pitch);
      std::uint8_t* out = image.coverage.data() + static_cast<std::size_t>(row) * image.pixelWidth;
      for (int x = 0; x < argb->w && left + x < image.pixelWidth; ++x)
        out[left + x] = std::max(out[left + x], static_cast<std::uint8_t>(pixels[x] >> 24));
    }
    left += runWidth(run);
    SDL_FreeSurface(argb);
  }
  return image;
}

InkRows LetterRows(const FontSpec& font, Scale scale) {
  static std::map<std::tuple<std::string, std::string, int, bool, int, int>, InkRows> known;
  const auto key =
      std::make_tuple(pinnedFile(), font.family, font.height, font.bold, scale.num(), scale.den());
  if (const auto found = known.find(key); found != known.end()) return found->second;
  // The tallest capitals and the deepest descenders of the letters a label shows.
  const TextImage sample = RenderText(font, "HQbdfghjklpqy/()[]0123456789", scale);
  InkRows rows{sample.pixelHeight, 0};
  for (int y = 0; y < sample.pixelHeight; ++y) {
    const auto row = sample.coverage.begin() + static_cast<long>(y) * sample.pixelWidth;
    if (std::any_of(row, row + sample.pixelWidth, [](std::uint8_t a) { return a != 0; })) {
      rows.top = std::min(rows.top, y);
      rows.bottom = y + 1;
    }
  }
  if (rows.bottom == 0) rows = {0, sample.pixelHeight};
  return known[key] = rows;
}

void DrawTextImage(Bitmap& target, Point at, const TextImage& text, Color color, Rect clip) {
  const Scale s = target.scale();
  DrawTextImageAt(target, {s.Edge(at.x), s.Edge(at.y)}, text, color, clip);
}

void DrawTextImageAt(Bitmap& target, Point at, const TextImage& text, Color color, Rect clip) {
  // In the target's pixels from here on.
  clip = Intersection(target.scale().Pixels(clip), target.ClipPixels());
  const int left = std::max(at.x, clip.x);
  const int right = std::min(at.x + text.pixelWidth, clip.right());
  const int top = std::max(at.y, clip.y);
  const int bottom = std::min(at.y + text.pixelHeight, clip.bottom());
  for (int y = top; y < bottom; ++y) {
    std::uint32_t* row = target.Row(y);
    // Indexed from the text's own left edge: a pointer moved left of it, or off an empty
    // text's null data, would be undefined.
    const std::uint8_t* cover =
        text.coverage.data() + static_cast<long>(y - at.y) * text.pixelWidth;
    for (int x = left; x < right; ++x) {
      const unsigned a = cover[x - at.x];
      if (a == 0) continue;
      const Color under = Bitmap::Unpack(row[x]);
      auto mix = [a](unsigned fg, unsigned bg) {
        return static_cast<std::uint8_t>((fg * a + bg * (255 - a) + 127) / 255);
      };
      row[x] = Bitmap::Pack({mix(color.r, under.r), mix(color.g, under.g), mix(color.b, under.b)});
    }
  }
}

namespace {
// The longest start of text, cut between characters, that fits in width; at least one
// character, so that a very narrow box still moves on.
std::size_t fittingLength(const FontSpec& font, std::string_view text, int width) {
  std::vector<std::size_t> ends;
  for (std::size_t pos = 0; pos < text.size();)
    ends.push_back(pos = runtime::NextCharacter(text, pos));
  std::size_t low = 0, high = ends.size() - 1;
  while (low < high) {
    const std::size_t middle = low + (high - low + 1) / 2;
    if (TextWidth(font, text.substr(0, ends[middle])) <= width)
      low = middle;
    else
      high = middle - 1;
  }
  return ends[low];
}
}  // namespace

std::vector<std::string> WrapText(const FontSpec& font, std::string_view text, int width) {
  std::vector<std::string> lines;
  // No line holds more characters than it has pixels: only the start of a long text is
  // measured, so a line of megabytes wraps in time.
  const std::size_t most = static_cast<std::size_t>(std::max(width, 0)) + 1;
  for (;;) {
    const std::string_view head = text.substr(0, runtime::BytesOfCharacters(text, most));
    if (head.size() == text.size() && TextWidth(font, text) <= width) break;
    const std::size_t fits = fittingLength(font, head, width);
    const std::size_t blank = text.rfind(' ', fits);
    if (blank != std::string_view::npos && blank > 0) {
      lines.emplace_back(text.substr(0, blank));
      text.remove_prefix(blank + 1);
    } else {
      lines.emplace_back(text.substr(0, fits));
      text.remove_prefix(fits);
    }
  }
  lines.emplace_back(text);
  return lines;
}

}  // namespace platform
