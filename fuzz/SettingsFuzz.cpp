// The player's settings file as it is read at start-up: any bytes give two switches, a
// theme and a list of ignored lines; the settings survive a write and a read unchanged, and
// a theme line added at the end wins without changing the switches.
#include "fuzz/Promise.h"
#include "rules/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto file = runtime::TextFileReader::FromBytes(Bytes(data, size));
  const SettingsRead read = ReadSettings(file);
  for (const auto& line : read.ignored) Promise(line.starts_with("line "), "numbered lines");
  const std::string message = IgnoredLinesMessage("Settings.txt", read.ignored);
  Promise(read.ignored.empty() || message.size() < 1000, "a short message");
  auto written = runtime::TextFileReader::FromBytes([&] {
    std::string bytes;
    for (const auto& line : SettingsLines(read.settings)) bytes += line + "\r\n";
    return bytes;
  }());
  const SettingsRead again = ReadSettings(written);
  Promise(again.settings == read.settings && again.ignored.empty(), "the settings come back");
  const std::string bytes = Bytes(data, size);
  // Byte 26 ends the file, so a line after it is never read.
  if (bytes.find('\x1a') == std::string::npos) {
    auto themed = runtime::TextFileReader::FromBytes(bytes + "\ntheme=hieroglyphs\n");
    Settings expected = read.settings;
    expected.theme = Theme::Hieroglyphs;
    Promise(ReadSettings(themed).settings == expected, "a later theme line wins alone");
  }
  return 0;
}
