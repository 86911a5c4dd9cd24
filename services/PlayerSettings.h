#pragma once
// The player's music and sound switches and theme: read from the data folder's settings file at
// start-up, before any music plays, and written back at each change. Every window that
// plays music or sound asks here.
#include <string>

#include "rules/Settings.h"

namespace platform {
class Application;
}

class PlayerSettings {
 public:
  // A missing file leaves the defaults without a word; a file that cannot be read leaves
  // them with one message, and ignored lines are listed in one message.
  void Load(platform::Application& app, const std::string& path);

  bool Music() const { return current_.music; }
  bool Sound() const { return current_.sound; }
  void SetMusic(bool on) { current_.music = on; }
  void SetSound(bool on) { current_.sound = on; }
  ::Theme Theme() const { return current_.theme; }
  void SetTheme(::Theme theme) { current_.theme = theme; }
  RuleSet Rules() const { return current_.rules; }
  void SetRules(RuleSet rules) { current_.rules = rules; }
  // Writes the switches to the file read at start-up, through the safe writer.
  void Save() const;

 private:
  std::string path_;
  Settings current_;
};
