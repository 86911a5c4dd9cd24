/*
 * Tests reading and writing the settings text file of key=value lines for music, sound, theme and
 * rules. A damaged or unknown line is listed as ignored and leaves the value set by earlier lines,
 * or the default. readBytes feeds bytes straight to ReadSettings, so the cases need no file, while
 * the second test writes each setting to disk and reads it back.
 */
#include "rules/Settings.h"

#include <gtest/gtest.h>

#include "support/Files.h"

namespace {

using Lines = std::vector<std::string>;
constexpr Theme kStandard = Theme::Standard;
constexpr Theme kGlyphs = Theme::Hieroglyphs;

SettingsRead readBytes(const std::string& bytes) {
  auto file = runtime::TextFileReader::FromBytes(bytes);
  return ReadSettings(file);
}

TEST(SettingsFile, EachDamagedOrUnknownLineIsIgnoredAndTheOthersStillCount) {
  // Defaults are music and sound on, the standard theme and Classic rules. Blanks around key and
  // value are dropped, values must match in case, and an ignored line is reported with its
  // one-based number and its text.
  const struct {
    const char* what;
    std::string bytes;
    Settings settings;
    Lines ignored;
  } cases[] = {
      {"empty file", "", {true, true, kStandard}, {}},
      {"both off, LF and CR LF", "music=off\nsound=off\r\n", {false, false, kStandard}, {}},
      {"spaces and blank lines", "\r\n  music = off \r\n\r\n", {false, true, kStandard}, {}},
      {"a later line wins", "sound=off\r\nsound=on\r\n", {true, true, kStandard}, {}},
      {"unknown key",
       "musik=off\r\nsound=off\r\n",
       {true, false, kStandard},
       {"line 1: musik=off"}},
      {"bad value keeps the default",
       "music=maybe\r\nsound=OFF\r\nmusic=off\r\n",
       {false, true, kStandard},
       {"line 1: music=maybe", "line 2: sound=OFF"}},
      {"no equals sign, empty value",
       "music\r\nsound=\r\n",
       {true, true, kStandard},
       {"line 1: music", "line 2: sound="}},
      {"byte 26 ends the file", "music=off\r\n\x1Asound=off\r\n", {false, true, kStandard}, {}},
      {"the theme", "theme=hieroglyphs\r\nmusic=off\r\n", {false, true, kGlyphs}, {}},
      {"a later theme wins",
       "theme=hieroglyphs\r\ntheme = standard\r\n",
       {true, true, kStandard},
       {}},
      {"an unknown theme keeps the default",
       "theme=Hieroglyphs\r\ntheme=\r\n",
       {true, true, kStandard},
       {"line 1: theme=Hieroglyphs", "line 2: theme="}},
      {"the rules", "rules=balanced\r\n", {true, true, kStandard, RuleSet::Balanced}, {}},
      {"unknown rules keep Classic",
       "rules=Balanced\r\nrules=easy\r\n",
       {true, true, kStandard, RuleSet::Classic},
       {"line 1: rules=Balanced", "line 2: rules=easy"}},
  };
  for (const auto& test : cases) {
    const SettingsRead read = readBytes(test.bytes);
    EXPECT_EQ(read.settings, test.settings) << test.what;
    EXPECT_EQ(read.ignored, test.ignored) << test.what;
  }
}

TEST(SettingsFile, WhatIsWrittenIsReadBack) {
  TempDir dir;
  for (const Settings settings :
       {Settings{true, true, kStandard}, Settings{false, true, kGlyphs},
        Settings{true, false, kStandard}, Settings{false, false, kGlyphs, RuleSet::Balanced}}) {
    // Each write replaces the file, so the bytes checked at the end are those of the last setting,
    // which turns every value away from its default.
    WriteSettingsFile(dir.path() + "Settings.txt", settings);
    const SettingsRead read = ReadSettingsFile(dir.path() + "Settings.txt");
    EXPECT_EQ(read.settings, settings);
    EXPECT_TRUE(read.ignored.empty());
  }
  EXPECT_EQ(ReadFileBytes(dir.path() + "Settings.txt"),
            "music=off\r\nsound=off\r\ntheme=hieroglyphs\r\nrules=balanced\r\n");
}

}  // namespace
