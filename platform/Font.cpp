#include "platform/Font.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

#include "platform/Errors.h"

namespace platform {

namespace {

std::string& pinnedFile() {
  static std::string file;
  return file;
}

std::string findFontFile(const std::string& family, bool bold) {
  if (!pinnedFile().empty()) return pinnedFile();
  FcInit();
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  // Families that this machine lacks fall back to a sans-serif face.
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::string path;
  FcChar8* file = nullptr;
  if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
    path = reinterpret_cast<const char*>(file);
  if (match != nullptr) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  if (path.empty()) throw RuntimeError("No font found for " + family);
  return path;
}

struct FontCloser {
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

TTF_Font* openFont(const FontSpec& spec) {
  using KeyType = std::tuple<std::string, std::string, int, bool, bool>;
  static std::map<KeyType, std::unique_ptr<TTF_Font, FontCloser>> cache;
  if (!TTF_WasInit() && TTF_Init() != 0) throw RuntimeError(TTF_GetError());
  KeyType key{pinnedFile(), spec.family, spec.height, spec.bold, spec.underline};
  auto found = cache.find(key);
  if (found != cache.end()) return found->second.get();
  const std::string path = findFontFile(spec.family, spec.bold);
  TTF_Font* font = TTF_OpenFont(path.c_str(), spec.height);
  if (font == nullptr) throw RuntimeError(std::string("Cannot open font: ") + TTF_GetError());
  int style = TTF_STYLE_NORMAL;
  if (spec.underline) style |= TTF_STYLE_UNDERLINE;
  // A pinned regular face is emboldened by the renderer.
  if (spec.bold && !pinnedFile().empty()) style |= TTF_STYLE_BOLD;
  TTF_SetFontStyle(font, style);
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  cache.emplace(key, font);
  return font;
}

}  // namespace

void UseFontFileForAllFamilies(const std::string& path) { pinnedFile() = path; }

int LineHeight(const FontSpec& font) { return TTF_FontLineSkip(openFont(font)); }

int TextWidth(const FontSpec& font, std::string_view text) {
  if (text.empty()) return 0;
  int width = 0, height = 0;
  TTF_SizeUTF8(openFont(font), std::string(text).c_str(), &width, &height);
  return width;
}

TextImage RenderText(const FontSpec& font, std::string_view text) {
  TextImage image;
  if (text.empty()) return image;
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended(openFont(font), std::string(text).c_str(), SDL_Color{255, 255, 255, 255});
  if (surface == nullptr) return image;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surface);
  if (argb == nullptr) return image;
  image.width = argb->w;
  image.height = argb->h;
  image.coverage.resize(static_cast<std::size_t>(argb->w) * argb->h);
  for (int y = 0; y < argb->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                             static_cast<long>(y) * argb->pitch);
    for (int x = 0; x < argb->w; ++x)
      image.coverage[static_cast<std::size_t>(y) * argb->w + x] = static_cast<std::uint8_t>(row[x] >> 24);
  }
  SDL_FreeSurface(argb);
  return image;
}

void DrawTextImage(Bitmap& target, Point at, const TextImage& text, Color color, Rect clip) {
  const int left = std::max({at.x, clip.x, 0});
  const int right = std::min({at.x + text.width, clip.right(), target.width()});
  const int top = std::max({at.y, clip.y, 0});
  const int bottom = std::min({at.y + text.height, clip.bottom(), target.height()});
  for (int y = top; y < bottom; ++y) {
    std::uint32_t* row = target.Row(y);
    const std::uint8_t* cover = text.coverage.data() + static_cast<long>(y - at.y) * text.width - at.x;
    for (int x = left; x < right; ++x) {
      const unsigned a = cover[x];
      if (a == 0) continue;
      const Color under = Bitmap::Unpack(row[x]);
      auto mix = [a](unsigned fg, unsigned bg) {
        return static_cast<std::uint8_t>((fg * a + bg * (255 - a) + 127) / 255);
      };
      row[x] = Bitmap::Pack({mix(color.r, under.r), mix(color.g, under.g), mix(color.b, under.b)});
    }
  }
}

std::vector<std::string> WrapText(const FontSpec& font, std::string_view text, int width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    const std::size_t blank = std::min(text.find(' ', pos), text.size());
    const std::string word(text.substr(pos, blank - pos));
    const std::string candidate = line.empty() ? word : line + " " + word;
    if (!line.empty() && TextWidth(font, candidate) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = candidate;
    }
    pos = blank + 1;
  }
  lines.push_back(line);
  return lines;
}

}  // namespace platform
