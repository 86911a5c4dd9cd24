#include "services/PlayerSettings.h"

#include <filesystem>

#include "platform/Application.h"
#include "runtime/Errors.h"

void PlayerSettings::Load(platform::Application& app, const std::string& path) {
  path_ = path;
  const std::string name = std::filesystem::path(path).filename().string();
  try {
    const SettingsRead read = ReadSettingsFile(path);
    current_ = read.settings;
    if (!read.ignored.empty()) app.ShowMessage(IgnoredLinesMessage(name, read.ignored));
  } catch (const runtime::InOutError& error) {
    // Only a name with nothing at it goes without a word: a FIFO or a folder there is told.
    if (error.code() == runtime::kFileNotFound) return;
    app.ShowMessage(name + " cannot be read (" + error.what() + "): music and sound are on");
  }
}

void PlayerSettings::Save() const {
  try {
    WriteSettingsFile(path_, current_);
  } catch (const runtime::RuntimeError& error) {
    throw runtime::RuntimeError(std::string(error.what()) +
                                ". The change holds only until the game ends");
  }
}
