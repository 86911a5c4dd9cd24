// The music and sound switches and the settings file that keeps them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "rules/Settings.h"
#include "runtime/TextFile.h"
#include "support/ScreensFixture.h"

namespace {

// Starts the program over the fixture's data folder. Each restart test builds a second app over
// that same folder, so the settings file written by the first app is the one read next.
class SoundSwitches : public ScreensFixture {
 protected:
  std::string settingsFile() const { return dir.path() + "Settings.txt"; }
  // The main menu is hidden so the game window is the form on top and takes the clicks.
  void startGame() {
    game().StartGame(dir.path() + "Layout/Pyramid.slo", 1);
    program.Fmainmenu->Hide();
  }
  // Counts the "play" lines that the headless media log holds for one file, so that a sound heard
  // and stopped still counts.
  bool heard(platform::HeadlessMediaBackend& played, const std::string& file) const {
    return std::ranges::count(played.log, "play " + Music(file)) > 0;
  }
};

TEST_F(SoundSwitches, SilenceAtOnceAndOutliveARestart) {
  StartProgram();
  EXPECT_TRUE(media->IsPlaying(Music("Spanish ladies.mid")));
  startGame();
  const std::string sonata = Music("Sonata.mid");
  ASSERT_TRUE(media->IsPlaying(sonata));
  EXPECT_TRUE(game().Music1.Checked);
  EXPECT_TRUE(game().Sound1.Checked);

  game().Music1.Click();
  EXPECT_FALSE(media->IsPlaying(sonata));
  EXPECT_FALSE(game().Music1.Checked);
  // Posted work runs here. The game music stays silent even after the loop has had its turn.
  t.app().ProcessPosted();
  EXPECT_FALSE(media->IsPlaying(sonata)) << "the game music does not loop back";
  game().Music1.Click();
  EXPECT_TRUE(media->IsPlaying(sonata)) << "switched on again while the game shows";
  // Music is left off, so the settings file below records "music=off".
  game().Music1.Click();

  game().Sound1.Click();
  // The log is cleared so that only what the click plays is counted.
  media->log.clear();
  t.Click(300, 300);
  EXPECT_FALSE(heard(*media, "Click.wav"));
  // The settings file holds one key=value line per switch, theme and rule set, each ending in
  // CRLF, and it is written as soon as a switch changes.
  EXPECT_EQ(runtime::ReadWholeFile(settingsFile()),
            "music=off\r\nsound=off\r\ntheme=standard\r\nrules=classic\r\n");

  // With music off, going back to the main menu does not restart its tune.
  game().Mainmenu1.Click();
  EXPECT_FALSE(media->IsPlaying(Music("Spanish ladies.mid")));

  // The next start, in the same data folder.
  TestApp next;
  auto nextMedia = std::make_unique<platform::HeadlessMediaBackend>();
  auto& played = *nextMedia;
  next.app().SetMedia(std::move(nextMedia));
  Program restarted;
  CreateProgram(next.app(), restarted);
  next.app().Start();
  EXPECT_FALSE(heard(played, "Spanish ladies.mid"));
  EXPECT_FALSE(restarted.Fgame->Music1.Checked);
  EXPECT_FALSE(restarted.Fgame->Sound1.Checked);
  // The file written above reads back whole, so the new start reports nothing.
  EXPECT_TRUE(next.MessageTexts().empty());
}

TEST_F(SoundSwitches, ADamagedFileIsReportedOnceAndItsGoodLinesCount) {
  WriteFileBytes(settingsFile(), "music=off\r\nvolume=11\r\nsound=loud\r\n");
  StartProgram();
  EXPECT_EQ(t.MessageTexts(),
            std::vector<std::string>{
                "Some lines of Settings.txt were ignored:\nline 2: volume=11\nline 3: sound=loud"});
  EXPECT_FALSE(heard(*media, "Spanish ladies.mid"));
  EXPECT_FALSE(game().Music1.Checked);
  EXPECT_TRUE(game().Sound1.Checked);
}

// The unreadable file is reported, and both switches keep their defaults, on.
TEST_F(SoundSwitches, AFolderAtTheFilesNameIsReportedAndTheSwitchesAreOn) {
  std::filesystem::create_directory(settingsFile());
  StartProgram();
  EXPECT_EQ(t.MessageTexts(),
            std::vector<std::string>{"Settings.txt cannot be read (I/O error 5: " + settingsFile() +
                                     " is a folder, not a file that can be "
                                     "read): music and sound are on"});
  EXPECT_TRUE(game().Music1.Checked);
}

TEST(IgnoredSettingsLines, AreListedFiveAtMostEachCutToFortyCharacters) {
  // Bytes that are not UTF-8 count one each: a megabyte of them is cut as any other line.
  const std::string stray = "line 1: x" + std::string(1 << 20, '\x80');
  EXPECT_EQ(IgnoredLinesMessage("Settings.txt", {stray}),
            "Some lines of Settings.txt were ignored:\nline 1: x" + std::string(31, '\x80') + "…");
  // Eight characters of prefix plus 29 x's make 37, and the three wide characters bring it to 40,
  // so "yyyy" is cut.
  const std::string wide = "line 1: " + std::string(29, 'x') + "日本語" + "yyyy";
  const std::vector<std::string> ignored{wide,        "line 2: a", "line 3: b", "line 4: c",
                                         "line 5: d", "line 6: e", "line 7: f"};
  // Five lines are listed, and the remaining two are counted as "and 2 more".
  EXPECT_EQ(IgnoredLinesMessage("Settings.txt", ignored),
            "Some lines of Settings.txt were ignored:\nline 1: " + std::string(29, 'x') +
                "日本語…\nline 2: a\nline 3: b\nline 4: c\nline 5: d\nand 2 more");
}

// The Theme menu ticks the theme in use, and the choice is kept with the switches: the next
// start draws the board in it.
TEST_F(SoundSwitches, TheThemeIsTickedAndOutlivesARestart) {
  StartProgram();
  EXPECT_TRUE(game().Standard1.Checked);
  EXPECT_FALSE(game().Hieroglyphs1.Checked);
  startGame();
  game().Hieroglyphs1.Click();
  EXPECT_FALSE(game().Standard1.Checked);
  EXPECT_TRUE(game().Hieroglyphs1.Checked);
  // The theme is saved the moment it is chosen, in the same file as the switches.
  EXPECT_EQ(runtime::ReadWholeFile(settingsFile()),
            "music=on\r\nsound=on\r\ntheme=hieroglyphs\r\nrules=classic\r\n");

  TestApp next;
  next.app().SetMedia(std::make_unique<platform::HeadlessMediaBackend>());
  Program restarted;
  CreateProgram(next.app(), restarted);
  next.app().Start();
  EXPECT_TRUE(restarted.Fgame->Hieroglyphs1.Checked);
  EXPECT_FALSE(restarted.Fgame->Standard1.Checked);
  restarted.Fgame->Show();
  // The background picture is decoded only once the form shows, so Show comes first.
  EXPECT_EQ(restarted.Fgame->Unit.BackPicture.width(), 612) << "the hieroglyphs' background";
  EXPECT_TRUE(next.MessageTexts().empty());
}

}  // namespace
