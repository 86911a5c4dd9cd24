#include "rules/Settings.h"

#include <optional>
#include <string_view>

#include "platform/Utf8.h"

namespace {

std::string_view trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

std::optional<bool> onOff(std::string_view value) {
  if (value == "on") return true;
  if (value == "off") return false;
  return std::nullopt;
}

// A message box shows a few lines, each cut short; the rest are counted.
constexpr std::size_t kLinesShown = 5;

// The setting a key names; none for an unknown key.
bool* settingFor(Settings& settings, std::string_view key) {
  if (key == "music") return &settings.music;
  if (key == "sound") return &settings.sound;
  return nullptr;
}

}  // namespace

SettingsRead ReadSettings(platform::TextFileReader& file) {
  SettingsRead read;
  for (int number = 1; !file.Eof(); ++number) {
    const std::string line = file.ReadLn();
    if (trim(line).empty()) continue;
    const auto equals = line.find('=');
    const std::string_view text = line;
    bool* setting = equals == std::string::npos
                        ? nullptr
                        : settingFor(read.settings, trim(text.substr(0, equals)));
    const auto value = setting == nullptr ? std::nullopt : onOff(trim(text.substr(equals + 1)));
    if (value)
      *setting = *value;
    else
      read.ignored.push_back("line " + std::to_string(number) + ": " + line);
  }
  return read;
}

SettingsRead ReadSettingsFile(const std::string& path) {
  platform::TextFileReader file(path);
  return ReadSettings(file);
}

std::string IgnoredLinesMessage(const std::string& fileName,
                                const std::vector<std::string>& ignored) {
  std::string message = "Some lines of " + fileName + " were ignored:";
  for (std::size_t i = 0; i < ignored.size() && i < kLinesShown; ++i) {
    message += '\n';
    message += platform::ShortQuote(ignored[i]);
  }
  if (ignored.size() > kLinesShown)
    message += "\nand " + std::to_string(ignored.size() - kLinesShown) + " more";
  return message;
}

std::vector<std::string> SettingsLines(const Settings& settings) {
  auto word = [](bool on) { return on ? "on" : "off"; };
  return {std::string("music=") + word(settings.music),
          std::string("sound=") + word(settings.sound)};
}

void WriteSettingsFile(const std::string& path, const Settings& settings) {
  platform::WriteLines(path, SettingsLines(settings));
}
