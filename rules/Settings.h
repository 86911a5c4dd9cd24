#pragma once
// The player's settings file: plain `key=value` lines ("music=on", "sound=off",
// "theme=hieroglyphs", "rules=balanced").
#include <string>
#include <vector>

#include "rules/RuleSet.h"
#include "runtime/TextFile.h"

enum class Theme { Standard, Hieroglyphs };

struct Settings {
  bool music = true;  // the menu and game music
  bool sound = true;  // the click of the board
  Theme theme = Theme::Standard;
  // The rules of the next deal.
  RuleSet rules = RuleSet::Classic;
  bool operator==(const Settings&) const = default;
};

struct SettingsRead {
  Settings settings;
  // The lines that were ignored, as "line N: text"; blank lines are not among them.
  std::vector<std::string> ignored;
};

// Every line is read on its own: a damaged or unknown line is ignored and listed, and the
// settings it would have set keep their defaults. Spaces around keys and values are allowed;
// a later line for the same key wins.
SettingsRead ReadSettings(runtime::TextFileReader& file);
// Raises the run time's "File not found" or "I/O error %d" when the file cannot be read.
SettingsRead ReadSettingsFile(const std::string& path);

// The one message about the lines a settings file had to ignore: five at most, each cut
// to 40 characters, and a count of the rest.
std::string IgnoredLinesMessage(const std::string& fileName,
                                const std::vector<std::string>& ignored);

std::vector<std::string> SettingsLines(const Settings& settings);
// Through the safe writer: the old file stays whole until the new one is complete.
void WriteSettingsFile(const std::string& path, const Settings& settings);
