#include "services/PlayerSettings.h"

#include <filesystem>

#include "platform/Application.h"
#include "platform/Errors.h"
#include "platform/Utf8.h"

namespace {
// A message box shows a few lines, each cut short; the rest are counted.
constexpr std::size_t kLinesShown = 5;
constexpr std::size_t kCharactersShown = 40;
}  // namespace

std::string IgnoredLinesMessage(const std::string& fileName,
                                const std::vector<std::string>& ignored) {
  std::string message = "Some lines of " + fileName + " were ignored:";
  for (std::size_t i = 0; i < ignored.size() && i < kLinesShown; ++i) {
    const std::string& line = ignored[i];
    message += "\n" + line.substr(0, platform::BytesOfCharacters(line, kCharactersShown));
  }
  if (ignored.size() > kLinesShown)
    message += "\nand " + std::to_string(ignored.size() - kLinesShown) + " more";
  return message;
}

void PlayerSettings::Load(platform::Application& app, const std::string& path) {
  path_ = path;
  if (!platform::FileExists(path)) return;
  const std::string name = std::filesystem::path(path).filename().string();
  try {
    const SettingsRead read = ReadSettingsFile(path);
    current_ = read.settings;
    if (!read.ignored.empty()) app.ShowMessage(IgnoredLinesMessage(name, read.ignored));
  } catch (const platform::RuntimeError& error) {
    app.ShowMessage(name + " cannot be read (" + error.what() + "): music and sound are on");
  }
}

void PlayerSettings::Save() const {
  WriteSettingsFile(path_, current_);
}
