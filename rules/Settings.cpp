/*
 * Parses and writes the settings file. ReadSettings trims each line, splits it at its first '=',
 * and hands the key and value to apply, which sets the matching Settings field. Lines that cannot
 * be used are collected for IgnoredLinesMessage. SettingsLines writes every setting back in the
 * same words the reader accepts.
 */
#include "rules/Settings.h"

#include <optional>
#include <string_view>

#include "runtime/Utf8.h"

namespace {

std::string_view trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  // A line of only spaces and tabs gives an empty view, which ReadSettings skips.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

std::optional<bool> onOff(std::string_view value) {
  // Matching is exact, so "On" or "ON" is refused.
  if (value == "on") return true;
  if (value == "off") return false;
  return std::nullopt;
}

// A message box shows a few lines, each cut short; the rest are counted.
constexpr std::size_t kLinesShown = 5;

const char* themeWord(Theme theme) {
  return theme == Theme::Hieroglyphs ? "hieroglyphs" : "standard";
}

std::optional<Theme> themeNamed(std::string_view value) {
  for (const Theme theme : {Theme::Standard, Theme::Hieroglyphs})
    if (value == themeWord(theme)) return theme;
  return std::nullopt;
}

// Sets what the key names to the value; false for an unknown key or a value it cannot take.
bool apply(Settings& settings, std::string_view key, std::string_view value) {
  if (key == "theme") {
    const auto theme = themeNamed(value);
    if (theme) settings.theme = *theme;
    return theme.has_value();
  }
  if (key == "rules") {
    const auto rules = RuleSetNamed(value);
    if (rules) settings.rules = *rules;
    return rules.has_value();
  }
  // Any other key leaves setting null and so gets no value, which makes the line ignored.
  bool* setting = key == "music" ? &settings.music : key == "sound" ? &settings.sound : nullptr;
  const auto on = setting == nullptr ? std::nullopt : onOff(value);
  if (on) *setting = *on;
  return on.has_value();
}

}  // namespace

SettingsRead ReadSettings(runtime::TextFileReader& file) {
  SettingsRead read;
  // Blank lines are skipped but still counted, so the number reported is the line's place in the
  // file.
  for (int number = 1; !file.Eof(); ++number) {
    const std::string line = file.ReadLn();
    if (trim(line).empty()) continue;
    const auto equals = line.find('=');
    const std::string_view text = line;
    // Only the first '=' splits the line: in "theme=a=b" the value is "a=b". The ignored line is
    // listed as read, untrimmed.
    if (equals == std::string::npos ||
        !apply(read.settings, trim(text.substr(0, equals)), trim(text.substr(equals + 1))))
      read.ignored.push_back("line " + std::to_string(number) + ": " + line);
  }
  return read;
}

SettingsRead ReadSettingsFile(const std::string& path) {
  runtime::TextFileReader file(path);
  return ReadSettings(file);
}

std::string IgnoredLinesMessage(const std::string& fileName,
                                const std::vector<std::string>& ignored) {
  std::string message = "Some lines of " + fileName + " were ignored:";
  for (std::size_t i = 0; i < ignored.size() && i < kLinesShown; ++i) {
    message += '\n';
    message += runtime::ShortQuote(ignored[i]);
  }
  // For example, seven ignored lines show five and end with "and 2 more".
  if (ignored.size() > kLinesShown)
    message += "\nand " + std::to_string(ignored.size() - kLinesShown) + " more";
  return message;
}

std::vector<std::string> SettingsLines(const Settings& settings) {
  auto word = [](bool on) { return on ? "on" : "off"; };
  return {std::string("music=") + word(settings.music),
          std::string("sound=") + word(settings.sound),
          std::string("theme=") + themeWord(settings.theme),
          std::string("rules=") + RuleSetWord(settings.rules)};
}

void WriteSettingsFile(const std::string& path, const Settings& settings) {
  runtime::WriteLines(path, SettingsLines(settings));
}
