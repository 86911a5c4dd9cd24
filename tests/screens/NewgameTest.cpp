/*
 * Tests the new-game dialog on the program started by the screens fixture, driving it only by
 * clicks: main menu item 1 opens it, rows of the layout and difficulty lists are picked by screen
 * position, and Ok or Cancel is pressed. Each test then checks which forms are showing, which one
 * is on top, and what the game's state holds. A parameterized suite covers which pairs of picks
 * let Ok start a game.
 */
#include "screens/NewGameDialog.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "services/DataModule.h"
#include "support/ScreensFixture.h"

namespace {

using Names = std::vector<std::string>;

// The expected list, in the order the dialog shows it; row numbers in the tests count into it, so
// row 1 is Big, row 8 Pyramid and row 10 Twin Spires.
const Names kShippedLayouts{"Arena",    "Big",    "Bridge",  "Cross",  "Crown",      "Diamond",
                            "Fortress", "Garden", "Pyramid", "Spiral", "Twin Spires"};

class NewGame : public ScreensFixture {
 protected:
  TFnewgame& dialog() { return *program.Fnewgame; }
  // A failing ASSERT here returns only from Open, so the calling test carries on after it.
  void Open() {
    StartProgram();
    ClickItem(1);
    ASSERT_EQ(t.app().TopForm(), &dialog());
  }
  // Clicks a row as a player does; -1 leaves the list alone.
  void PickLayout(int row) {
    // Rows are 16 pixels tall from y 200 and the click lands mid-row, so row 3 clicks y 256; the
    // layout list sits at x 200 and the difficulty list at x 450.
    if (row >= 0) t.Click(200, 200 + 16 * row + 8);
  }
  void PickDifficulty(int row) {
    if (row >= 0) t.Click(450, 200 + 16 * row + 8);
  }
  void ClickOk() { t.Click(413 + 84, 267 + 28); }
  // Cancel is clicked at Ok's x, 60 pixels lower.
  void ClickCancel() { t.Click(413 + 84, 327 + 28); }
  // Names carry their extension, so Layout("Big.slo") is the path game().State.LayoutFile holds
  // once Big is dealt.
  std::string Layout(const std::string& name) { return dir.path() + "Layout/" + name; }
};

// The text file and the folder named like a layout must both be missing from the list.
TEST_F(NewGame, ListsTheLayoutsByNameWithoutExtension) {
  WriteFileBytes(Layout("notes.txt"), "not a layout");
  std::filesystem::create_directory(Layout("Folder.slo"));
  Open();
  EXPECT_EQ(dialog().FLBlayout.Items(), kShippedLayouts);
}

struct Choice {
  const char* name;
  int layoutRow, difficultyRow;
  std::string layout;  // the file Ok deals, or empty when Ok does nothing
  // Expected game().State.Difficulty after Ok, one above the difficulty row (row 2 gives 3), and 0
  // when nothing starts.
  int difficulty;
};

// Lets gtest print a Choice by its name in failure output.
void PrintTo(const Choice& choice, std::ostream* out) {
  *out << choice.name;
}

class NewGameChoice : public NewGame, public ::testing::WithParamInterface<Choice> {};

TEST_P(NewGameChoice, OkStartsTheGameOnlyWithALayoutAndADifficulty) {
  const Choice& c = GetParam();
  Open();
  PickLayout(c.layoutRow);
  PickDifficulty(c.difficultyRow);
  ClickOk();
  // An empty expected layout means Ok must change nothing: the dialog and menu stay up, the game
  // stays hidden with no layout file.
  const bool starts = !c.layout.empty();
  EXPECT_EQ(dialog().Showing(), !starts);
  EXPECT_EQ(menu().Showing(), !starts);
  EXPECT_EQ(game().Showing(), starts);
  EXPECT_EQ(game().State.LayoutFile, starts ? Layout(c.layout) : "");
  EXPECT_EQ(game().State.Difficulty, c.difficulty);
  if (starts) {
    EXPECT_EQ(t.app().TopForm(), &game());
    EXPECT_GT(game().State.PieceCount, 0);
    EXPECT_TRUE(game().PieceTimer.Enabled());
  }
}

// The name generator makes each instance read like
// Choices/NewGameChoice.OkStartsTheGameOnlyWithALayoutAndADifficulty/BigAtMaster.
INSTANTIATE_TEST_SUITE_P(
    Choices, NewGameChoice,
    ::testing::Values(Choice{"NothingPicked", -1, -1, "", 0}, Choice{"OnlyALayout", 1, -1, "", 0},
                      Choice{"OnlyADifficulty", -1, 2, "", 0},
                      Choice{"BigAtMaster", 1, 2, "Big.slo", 3},
                      Choice{"TwinSpiresAtNovice", 10, 0, "Twin Spires.slo", 1},
                      Choice{"PyramidAtExperienced", 8, 1, "Pyramid.slo", 2}),
    [](const auto& choice) { return std::string(choice.param.name); });

TEST_F(NewGame, CancelThenReopenShowsNoSelection) {
  Open();
  PickLayout(3);
  PickDifficulty(1);
  ClickCancel();
  EXPECT_FALSE(dialog().Showing());
  EXPECT_EQ(t.app().TopForm(), &menu());
  // Added.slo is written between Cancel and the reopening; it sorts before Arena, so Item(0) being
  // Added shows the list was read again.
  WriteFileBytes(Layout("Added.slo"), "");
  ClickItem(1);
  EXPECT_EQ(dialog().FLBlayout.ItemIndex(), -1);
  EXPECT_EQ(dialog().LBdifficulty.ItemIndex(), -1);
  EXPECT_EQ(dialog().FLBlayout.Item(0), "Added") << "read afresh at each showing";
  // With both selections cleared by the reopening, Ok must leave the dialog up.
  ClickOk();
  EXPECT_TRUE(dialog().Showing());
}

TEST_F(NewGame, AnEmptyOrMissingLayoutFolderListsNothingAndOkNeverStarts) {
  std::filesystem::remove_all(dir.path() + "Layout");
  Open();
  // With no folder the list is empty, so the clicks on row 0 select nothing, and Ok neither starts
  // a game nor shows a message.
  EXPECT_TRUE(dialog().FLBlayout.Items().empty());
  PickLayout(0);
  PickDifficulty(0);
  ClickOk();
  EXPECT_TRUE(dialog().Showing());
  EXPECT_TRUE(t.backend().messages.empty());
}

TEST_F(NewGame, ADealThatFailsLeavesTheDialogOnScreen) {
  // Broken.slo sorts fourth, after Bridge, so row 3 picks it.
  WriteFileBytes(Layout("Broken.slo"), "not scrambled\r\n");
  Open();
  PickLayout(3);  // Arena, Big, Bridge, Broken
  PickDifficulty(0);
  ClickOk();
  // Exactly one message is shown, and the dialog stays on top with the menu still under it.
  EXPECT_EQ(t.backend().messages.size(), 1u);
  EXPECT_EQ(t.app().TopForm(), &dialog());
  EXPECT_TRUE(menu().Showing());
  EXPECT_FALSE(game().Showing());
}

TEST_F(NewGame, FromTheGameWindowItReplacesTheGameWithoutTheMenu) {
  Open();
  PickLayout(8);
  PickDifficulty(0);
  ClickOk();
  ASSERT_TRUE(game().Showing());
  // Cleared here so that only media calls made by the second Ok are counted.
  media->log.clear();
  // The dialog is shown straight from the running game, not through the menu.
  dialog().Show();
  PickLayout(1);
  PickDifficulty(2);
  ClickOk();
  EXPECT_EQ(game().State.LayoutFile, Layout("Big.slo"));
  EXPECT_EQ(game().State.Difficulty, 3);
  EXPECT_EQ(t.app().TopForm(), &game());
  EXPECT_FALSE(menu().Showing());
  EXPECT_TRUE(media->log.empty()) << "the game music goes on";
}

}  // namespace
