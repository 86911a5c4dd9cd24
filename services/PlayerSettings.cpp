#include "services/PlayerSettings.h"

#include <filesystem>

#include "platform/Application.h"
#include "platform/Errors.h"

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
