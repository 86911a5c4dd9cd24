// The text-file reader under every data file, in both kinds, and the line scrambler: every
// byte comes back in its line, line ends and the end-of-file byte are taken by the rules,
// reading ends, and unscrambling is undone by scrambling.
#include <algorithm>
#include <vector>

#include "fuzz/Promise.h"
#include "rules/ScrambledLines.h"
#include "runtime/TextFile.h"

namespace {

using runtime::TextKind;

std::vector<std::string> readAll(const std::string& bytes, TextKind kind) {
  auto file = runtime::TextFileReader::FromBytes(bytes, kind);
  std::vector<std::string> lines;
  while (!file.Eof()) {
    lines.push_back(file.ReadLn());
    Promise(lines.size() <= bytes.size(), "every line takes at least one byte");
  }
  Promise(file.ReadLn().empty() && file.ReadLn().empty(), "past the end, lines read empty");
  return lines;
}

// The lines by the rules, stated plainly: plain text ends at byte 26; CR LF or LF ends a
// line, and bytes after the last line end make one more; plain lines drop their lone CRs.
std::vector<std::string> expectedLines(const std::string& bytes, TextKind kind) {
  const std::string text = kind == TextKind::Plain ? bytes.substr(0, bytes.find('\x1a')) : bytes;
  std::vector<std::string> lines{""};
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (text[i] == '\n') {
      lines.emplace_back();
    } else if (!(text[i] == '\r' && kind == TextKind::Plain)) {
      lines.back() += text[i];
    }
  }
  const bool endsWithLineEnd = text.empty() || text.back() == '\n';
  if (endsWithLineEnd) lines.pop_back();
  return lines;
}

void checkCrypt(const std::string& stored) {
  const std::string plain = Crypt(stored);
  const std::size_t kept = std::min(stored.find('\0'), stored.find('\xff'));
  Promise(plain.find('\0') == std::string::npos, "a plain line holds no byte 0");
  Promise(Crypt(plain) == stored.substr(0, kept),
          "scrambling undoes unscrambling up to byte 0 or 255");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = Bytes(data, size);
  Promise(readAll(bytes, TextKind::Plain) == expectedLines(bytes, TextKind::Plain),
          "plain lines by the rules, up to byte 26");
  const auto scrambled = readAll(bytes, TextKind::Scrambled);
  Promise(scrambled == expectedLines(bytes, TextKind::Scrambled),
          "scrambled lines by the rules, keeping bytes 26 and lone CRs");
  for (const auto& line : scrambled) checkCrypt(line);
  return 0;
}
