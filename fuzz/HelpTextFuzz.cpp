// The help text as the instructions screen shows it: split into lines by all three line
// ends, wrapped at the box's width, painted inside the box.
#include <algorithm>
#include <memory>
#include <vector>

#include "fuzz/Promise.h"
#include "platform/Application.h"
#include "platform/Font.h"
#include "platform/Headless.h"
#include "platform/Memo.h"

namespace {

constexpr platform::Rect kBox{53, 118, 693, 425};

// Every line end, CR LF, LF or a lone CR, ends a line; bytes after the last make one more.
std::vector<std::string> expectedLines(const std::string& text) {
  std::vector<std::string> lines{""};
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (text[i] == '\n' || text[i] == '\r') {
      lines.emplace_back();
    } else {
      lines.back() += text[i];
    }
  }
  if (text.empty() || text.back() == '\n' || text.back() == '\r') lines.pop_back();
  return lines;
}

bool isOneCharacter(std::string_view piece) {
  return piece.size() >= 1 && std::all_of(piece.begin() + 1, piece.end(), [](char c) {
           return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
         });
}

std::string withoutBlanks(std::string text) {
  std::erase(text, ' ');
  return text;
}

void checkWrapping(const platform::Memo& memo, int width) {
  std::string shown;
  for (const auto& piece : memo.DisplayLines()) {
    Promise(platform::TextWidth(memo.Font, piece) <= width || isOneCharacter(piece),
            "a wrapped line fits beside the scroll bar, or is one character too wide for it");
    shown += piece;
  }
  std::string text;
  for (const auto& line : memo.Lines()) text += line;
  Promise(withoutBlanks(shown) == withoutBlanks(text), "wrapping loses nothing but blanks");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::PinFontFiles(QUORVEL_FUZZ_FONT, QUORVEL_FUZZ_FALLBACK_FONT);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static platform::Application app(std::make_unique<platform::HeadlessBackend>(), "Memo");
  static platform::Memo memo(&app.Create<platform::Form>(), kBox);
  const std::string bytes = Bytes(data, size);
  memo.SetText(bytes);
  Promise(memo.Lines() == expectedLines(bytes),
          "the lines are the whole text, split at every line end");
  checkWrapping(memo, kBox.w - platform::Memo::kScrollBarWidth);
  static platform::Bitmap frame(kBox.w, kBox.h);
  memo.PaintTree(frame, {0, 0});
  return 0;
}
