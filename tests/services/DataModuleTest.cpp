/*
 * Tests the display-mode handling of TDataEvents against a FakeDisplay. A table of cases drives
 * creation, deactivation, restore and end steps in order, then checks the mode numbers switched
 * to, how often the screen was filled, the messages shown, the saved mode number and the minimise
 * count. Two more tests check that creation removes old temporaries of the game's writes, and the
 * message text for each display-change code.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Display.h"
#include "rules/DisplayModes.h"
#include "services/DataModule.h"
#include "support/TestApp.h"

namespace {

using platform::DisplayMode;
using Modes = std::vector<DisplayMode>;
using Texts = std::vector<std::string>;

// Refresh rate defaults to 60 when not given.
DisplayMode mode(std::uint32_t width, std::uint32_t height, std::uint32_t bits, int hertz = 60) {
  return {width, height, bits, hertz};
}

// Filler modes that neither the desktop nor the game would take.
Modes others(int count) {
  // Pads a list so the modes after it land at known indexes: others(3) puts the next mode at index
  // 3.
  return Modes(static_cast<std::size_t>(count), mode(640, 480, 16));
}

// a is taken by value, so the result is a new list and the caller's stays as it was.
Modes concat(Modes a, const Modes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Exact texts the backend must receive, compared whole.
const char* const kCannotSave = "Can't save display settings; Resolution change failed";
const char* const kBadMode = "DISP_CHANGE_BADMODE: The graphics mode is not supported";

struct Case {
  const char* name;
  Modes modes;
  DisplayMode desktop;
  // A: the main menu's creation; D, R: the application deactivated, restored; E: the end.
  const char* steps;
  // Mode numbers handed to the fake, in order; list640 puts 800x600x32 at 3 and 1024x768x32 at 4.
  std::vector<int> switches;
  Texts messages;
  // Expected SavedModeNum, empty when no mode is saved.
  std::optional<std::int32_t> saved;
  // Result code the fake gives every switch it is asked for.
  int changeResult = platform::dispchange::Successful;
  // How often the scaled picture fills the screen; a window asked for by the player.
  int fills = 0;
  bool windowed = false;
};

TEST(DataModule, SwitchesAndRestoresAsTheModeListAllows) {
  const auto list640 = concat(others(3), {mode(800, 600, 32), mode(1024, 768, 32)});
  // In the two-listings case 5 fillers, 800x600 and 34 fillers fill indexes 0 to 39, so 1024x768
  // at 60 and 75 Hz sit at 40 and 41, and 41 is saved though the desktop is the 60 Hz one.
  const Case cases[] = {
      {"800x600 at 16 bits is left alone", list640, mode(800, 600, 16), "ADRE", {}, {}, {}},
      {"800x600 at 24 bits is left alone", list640, mode(800, 600, 24), "ADRE", {}, {}, {}},
      {"800x600 at 32 bits is left alone", list640, mode(800, 600, 32), "ADRE", {}, {}, {}},
      {"800x600 at 8 bits is switched and back",
       {mode(800, 600, 8), mode(800, 600, 32)},
       mode(800, 600, 8),
       "AE",
       {1, 0},
       {},
       0},
      {"the last of two listings of the desktop is saved",
       concat(concat(others(5), {mode(800, 600, 32)}),
              concat(others(34), {mode(1024, 768, 32, 60), mode(1024, 768, 32, 75)})),
       mode(1024, 768, 32, 60),
       "ADRE",
       {5, 41, 5, 41},
       {},
       41},
      {"the desktop as mode 0",
       {mode(1280, 1024, 24), mode(800, 600, 24)},
       mode(1280, 1024, 24),
       "AE",
       {1, 0},
       {},
       0},
      {"24 bits listed first is taken",
       concat(others(10), {mode(800, 600, 24), mode(1024, 768, 32), mode(800, 600, 32)}),
       mode(1024, 768, 32),
       "A",
       {10},
       {},
       11},
      {"deactivation before any switch changes nothing",
       list640,
       mode(1024, 768, 32),
       "DR",
       {3},
       {},
       4},
      {"no listed desktop mode: handling off",
       {mode(800, 600, 32)},
       mode(1024, 768, 32),
       "ADRE",
       {},
       {kCannotSave},
       {}},
      {"no 800x600 at 24 or 32 bits: the scaled picture fills the screen, once",
       {mode(1024, 768, 32), mode(800, 600, 16), mode(800, 600, 8)},
       mode(1024, 768, 32),
       "ADRE",
       {},
       {},
       0,
       platform::dispchange::Successful,
       1},
      {"a screen that lists only itself is filled the same way",
       {mode(1920, 1080, 24)},
       mode(1920, 1080, 24),
       "ADRE",
       {},
       {},
       0,
       platform::dispchange::Successful,
       1},
      {"in a window nothing is switched or filled",
       list640,
       mode(1024, 768, 32),
       "ADRE",
       {},
       {},
       {},
       platform::dispchange::Successful,
       0,
       true},
      {"in a window on a screen without the game's mode likewise",
       {mode(1920, 1080, 24)},
       mode(1920, 1080, 24),
       "ADRE",
       {},
       {},
       {},
       platform::dispchange::Successful,
       0,
       true},
      {"a refused switch is reported at every restore",
       list640,
       mode(1024, 768, 32),
       "ADRDRE",
       {3, 4, 3, 4, 3, 4},
       {kBadMode, kBadMode, kBadMode},
       4,
       platform::dispchange::BadMode},
  };
  // Each case gets a fresh application and display, so no state carries from one case to the next.
  for (const auto& c : cases) {
    TestApp t;
    auto fake = std::make_unique<platform::FakeDisplay>(c.modes, c.desktop);
    fake->changeResult = c.changeResult;
    fake->windowed = c.windowed;
    // Taken before the move, since fake is empty afterwards; the application owns the display from
    // then on.
    auto& display = *fake;
    t.app().SetDisplay(std::move(fake));
    auto& events = t.app().Create<TDataEvents>();
    int deactivations = 0;
    // Letters are run in order; the default branch serves E.
    for (const char* step = c.steps; *step != '\0'; ++step) {
      switch (*step) {
        case 'A':
          events.ActivateDisplay();
          break;
        case 'D':
          t.app().Dispatch({.type = platform::EventType::Deactivate});
          // Counted so the minimise check below knows how many deactivations a full-screen run
          // must minimise.
          ++deactivations;
          break;
        case 'R':
          t.app().Dispatch({.type = platform::EventType::Restore});
          break;
        default:
          events.DeactivateDisplay();
          break;
      }
    }
    EXPECT_EQ(display.switches, c.switches) << c.name;
    EXPECT_EQ(display.screenFills, c.fills) << c.name;
    Texts shown;
    for (const auto& message : t.backend().messages) {
      EXPECT_EQ(message.kind, platform::MessageKind::Plain) << c.name;
      shown.push_back(message.text);
    }
    EXPECT_EQ(shown, c.messages) << c.name;
    EXPECT_EQ(events.SavedModeNum, c.saved) << c.name;
    // A desktop window is left in place when the focus goes; full screen is minimised.
    EXPECT_EQ(t.backend().minimized, c.windowed ? 0 : deactivations) << c.name;
  }
}

// Beside the table and the settings, and among the saves: what killed writes left goes at
// start; a save's temporary outside Saves/ is no write of the game's.
TEST(DataModule, CreationRemovesStaleTemporariesOfTheGamesWrites) {
  namespace fs = std::filesystem;
  TempDir dir;
  fs::create_directory(dir.path() + "Saves");
  // Each name, relative to the temporary folder, with whether creation must remove it; Saves/ is
  // made first so its entries can be written.
  const std::pair<const char*, bool> cases[] = {
      {".quorvel-Ab3dE6gH.tmp", true},
      {"EditorGraphics.dat.Ab3dE6", true},
      {"Settings.txt.Ab3dE6", true},
      {"Saves/Evening.sav.Ab3dE6", true},
      {"Saves/.quorvel-Ab3dE6gH.tmp", true},
      {"Evening.sav.Ab3dE6", false},
      {"Saves/EditorGraphics.dat.Ab3dE6", false},
  };
  for (const auto& [name, removed] : cases) {
    WriteFileBytes(dir.path() + name, "x");
    // Every file is written and made old before the data module exists, so any removal comes from
    // its creation.
    MakeOld(dir.path() + name, 120);
  }
  TestApp t;
  // Creating TDataEvents is the only step between writing the files and checking them.
  t.app().Create<TDataEvents>();
  for (const auto& [name, removed] : cases)
    EXPECT_EQ(!fs::exists(dir.path() + name), removed) << name;
}

TEST(DataModule, EachRefusalHasItsMessage) {
  namespace dc = platform::dispchange;
  // Codes mapped to nullopt must produce no message; that covers Successful, Restart and BadParam.
  const std::pair<int, std::optional<std::string>> cases[] = {
      {dc::BadFlags, "DISP_CHANGE_BADFLAGS: An invalid set of flags was passed in."},
      {dc::NotUpdated, "DISP_CHANGE_NOTUPDATED: Unable to write settings to the registry."},
      {dc::BadMode, kBadMode},
      {dc::Failed, "DISP_CHANGE_FAILED: The display driver failed the specified graphics mode"},
      {dc::Successful, std::nullopt},
      {dc::Restart, std::nullopt},
      {dc::BadParam, std::nullopt},
  };
  // Streaming the code names the failing one in the output.
  for (const auto& [code, message] : cases) EXPECT_EQ(DisplayChangeMessage(code), message) << code;
}

}  // namespace
