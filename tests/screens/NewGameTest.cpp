/*
 * Tests the new game dialog through a started program. It covers the layouts listed from the
 * Layout folder, what a click or key picks, the game dealt on Ok, the typed game numbers accepted,
 * and what the dialog keeps when opened again. The NewGame fixture opens the dialog from main menu
 * item 1 and clicks list rows by their 16-pixel height, while parameterized suites run the Ok and
 * number tables case by case. Most tests end by reading the game window's State, because a deal
 * shows the game and hides both the dialog and the menu.
 */
#include "screens/NewGameDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "rules/GameNumber.h"
#include "rules/LayoutFile.h"
#include "services/DataModule.h"
#include "support/ScreensFixture.h"

namespace {

using Names = std::vector<std::string>;

// Sorted as the list shows them, so row 1 is Big, row 8 is Pyramid and row 10 is Twin Spires.
const Names kShippedLayouts{"Arena",    "Big",    "Bridge",  "Cross",  "Crown",      "Diamond",
                            "Fortress", "Garden", "Pyramid", "Spiral", "Twin Spires"};

class NewGame : public ScreensFixture {
 protected:
  TFnewgame& dialog() { return *program.Fnewgame; }
  void Open() {
    StartProgram();
    ClickItem(1);
    ASSERT_EQ(t.app().TopForm(), &dialog());
  }
  // Clicks a row as a player does; -1 leaves the list alone.
  void PickLayout(int row) {
    // Rows are 16 pixels high starting at y 200, and +8 hits the middle of a row; for example, row
    // 8 is clicked at y 336.
    if (row >= 0) t.Click(200, 200 + 16 * row + 8);
  }
  void PickDifficulty(int row) {
    if (row >= 0) t.Click(450, 200 + 16 * row + 8);
  }
  void ClickOk() { t.Click(413 + 84, 267 + 28); }
  void ClickCancel() { t.Click(413 + 84, 327 + 28); }
  std::string Layout(const std::string& name) { return dir.path() + "Layout/" + name; }
};

TEST_F(NewGame, ListsTheLayoutsByNameWithoutExtension) {
  // Neither a non-.slo file nor a folder named like a layout may appear in the list, and the
  // shipped names show without their extension.
  WriteFileBytes(Layout("notes.txt"), "not a layout");
  std::filesystem::create_directory(Layout("Folder.slo"));
  Open();
  EXPECT_EQ(dialog().FLBlayout.Items(), kShippedLayouts);
}

struct Choice {
  const char* name;
  int layoutRow, difficultyRow;
  std::string layout;  // the file Ok deals, or empty when Ok does nothing
  // The difficulty the game State shows after Ok: 0 when nothing was dealt, otherwise one more
  // than the difficulty row.
  int difficulty;
  std::string missing = "";  // what the dialog then says is missing
};

// Lets gtest print a case by its name.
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
  // An empty layout name marks a case where Ok must leave every window as it was.
  const bool starts = !c.layout.empty();
  EXPECT_EQ(dialog().Showing(), !starts);
  EXPECT_EQ(menu().Showing(), !starts);
  EXPECT_EQ(game().Showing(), starts);
  EXPECT_EQ(game().State.LayoutFile, starts ? Layout(c.layout) : "");
  EXPECT_EQ(game().State.Difficulty, c.difficulty);
  EXPECT_EQ(dialog().Lmissing.Caption(), c.missing);
  // The missing-choice label must be shown exactly when Ok was refused.
  EXPECT_EQ(dialog().Lmissing.Visible() && !c.missing.empty(), !starts);
  if (starts) {
    EXPECT_EQ(t.app().TopForm(), &game());
    EXPECT_GT(game().State.PieceCount, 0);
    // A started game has pieces dealt and its piece timer running.
    EXPECT_TRUE(game().PieceTimer.Enabled());
  }
}

// The cases show difficulty rows 0, 1 and 2 being dealt as difficulty 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(
    Choices, NewGameChoice,
    ::testing::Values(Choice{"NothingPicked", -1, -1, "", 0, "Choose a layout and a difficulty."},
                      Choice{"OnlyALayout", 1, -1, "", 0, "Choose a difficulty."},
                      Choice{"OnlyADifficulty", -1, 2, "", 0, "Choose a layout."},
                      Choice{"BigAtMaster", 1, 2, "Big.slo", 3},
                      Choice{"TwinSpiresAtNovice", 10, 0, "Twin Spires.slo", 1},
                      Choice{"PyramidAtExperienced", 8, 1, "Pyramid.slo", 2}),
    [](const auto& choice) { return std::string(choice.param.name); });

// Opened again, the dialog keeps the last layout and difficulty, with the focus on the
// layouts whatever had it before, so Enter deals the same game again; the names are read
// afresh, and a layout gone from the folder is no longer chosen.
TEST_F(NewGame, ReopenedItKeepsTheLastChoiceSoEnterDealsTheSameGameAgain) {
  Open();
  PickLayout(8);  // Pyramid
  PickDifficulty(1);
  t.Key(platform::Key::Tab);  // the focus on Ok
  ClickCancel();
  EXPECT_FALSE(dialog().Showing());
  EXPECT_EQ(t.app().TopForm(), &menu());
  WriteFileBytes(Layout("Added.slo"), "");
  // Added sorts first, so Pyramid, picked at row 8, now sits at row 9 yet is still chosen.
  ClickItem(1);
  EXPECT_EQ(dialog().FLBlayout.Item(0), "Added") << "read afresh at each showing";
  EXPECT_EQ(dialog().FLBlayout.ItemIndex(), 9);
  EXPECT_EQ(dialog().LBdifficulty.ItemIndex(), 1);
  EXPECT_EQ(dialog().Focused(), &dialog().FLBlayout);
  t.Key(platform::Key::Enter);
  EXPECT_EQ(game().State.LayoutFile, Layout("Pyramid.slo"));
  EXPECT_EQ(game().State.Difficulty, 2);

  // F2 reopens the dialog from the game, and since the focus is in the layouts, Down moves the
  // kept Pyramid choice to Spiral at row 10.
  t.Key(platform::Key::F2);
  t.Key(platform::Key::Down);  // the focus is in the layouts: Spiral
  t.Key(platform::Key::Enter);
  EXPECT_EQ(game().State.LayoutFile, Layout("Spiral.slo"));
  EXPECT_EQ(game().State.Difficulty, 2);

  std::filesystem::remove(Layout("Spiral.slo"));
  t.Key(platform::Key::F2);
  // Spiral's file is gone, so no layout is chosen and Enter asks for one. The next Down then
  // chooses a row and clears the label.
  EXPECT_EQ(dialog().FLBlayout.ItemIndex(), -1);
  t.Key(platform::Key::Enter);
  EXPECT_EQ(dialog().Lmissing.Caption(), "Choose a layout.");
  EXPECT_TRUE(dialog().Showing());
  t.Key(platform::Key::Down);
  EXPECT_EQ(dialog().Lmissing.Caption(), "") << "a choice answers it";
}

TEST_F(NewGame, KeysMoveTheFocusChooseWithArrowsAndAnswerOkOrCancel) {
  using platform::Key;
  Open();
  auto& d = dialog();
  auto tab = [&](bool back = false) {
    // Dispatch is used so Tab can be sent with shift held, for the backward step.
    t.app().Dispatch({.type = platform::EventType::KeyDown, .key = Key::Tab, .shift = back});
  };
  auto okArea = [&] {
    t.app().PresentIfDirty();
    const platform::Bitmap& frame = t.backend().lastFrame;
    std::vector<platform::Color> pixels;
    // Samples the top pixel row across Ok's 169-pixel width, which must differ from the unfocused
    // look once Ok has the focus.
    for (int x = 413; x < 413 + 169; ++x) pixels.push_back(frame.Pixel(x, 267));
    return pixels;
  };
  const auto unmarked = okArea();
  EXPECT_EQ(d.Focused(), &d.FLBlayout);
  // Tab cycles through layouts, difficulties, number box, Ok, Cancel and back to layouts;
  // shift-Tab from the layouts goes back to Cancel.
  const std::vector<platform::Control*> order{&d.LBdifficulty, &d.EDnumber, &d.CMDok, &d.CMDcancel,
                                              &d.FLBlayout};
  for (platform::Control* next : order) {
    tab();
    EXPECT_EQ(d.Focused(), next);
    if (next == &d.CMDok) {
      EXPECT_NE(okArea(), unmarked) << "the focused Ok is not marked";
    }
  }
  tab(true);
  EXPECT_EQ(d.Focused(), &d.CMDcancel);
  tab();
  // With nothing chosen, the first Down picks row 0, Arena. Below, two Downs give difficulty row
  // 1, which is dealt as 2.
  t.Key(Key::Down);  // Arena
  tab();
  t.Key(Key::Down);
  t.Key(Key::Down);  // Experienced
  t.Key(Key::Enter);
  EXPECT_FALSE(d.Showing());
  EXPECT_TRUE(game().Showing());
  EXPECT_EQ(game().State.LayoutFile, Layout("Arena.slo"));
  EXPECT_EQ(game().State.Difficulty, 2);

  t.Key(Key::F2);
  ASSERT_TRUE(d.Showing());
  // Escape closes the dialog opened from the game and leaves the game window active.
  t.Key(Key::Escape);
  EXPECT_FALSE(d.Showing());
  EXPECT_TRUE(game().Active());
}

// A number typed deals that game; an empty box draws a new one, and anything else is refused
// with the range, the box selected for the next try.
struct NumberCase {
  const char* name;
  std::string typed;
  // A dealt value of 0 stands for the empty box, where a fresh number is drawn.
  std::optional<std::uint32_t> dealt;  // none: refused
};

void PrintTo(const NumberCase& number, std::ostream* out) {
  *out << number.name;
}

class NewGameNumber : public NewGame, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(NewGameNumber, ATypedNumberDealsThatGameAndAnythingElseIsRefused) {
  const NumberCase& c = GetParam();
  Open();
  PickLayout(8);  // Pyramid
  PickDifficulty(1);
  // Clicks into the number box before typing.
  t.Click(412 + 80, 416 + 12);
  t.Type(c.typed);
  t.Key(platform::Key::Enter);
  if (!c.dealt) {
    EXPECT_TRUE(dialog().Showing());
    EXPECT_FALSE(game().Showing());
    EXPECT_EQ(dialog().Lmissing.Caption(),
              "Type a game number from 1 to 99999, or leave it empty.");
    EXPECT_EQ(dialog().Focused(), &dialog().EDnumber);
    t.Type("7");
    // The refused text is left selected, so typing replaces it instead of appending.
    EXPECT_EQ(dialog().EDnumber.Text(), "7") << "the refused text is selected";
    return;
  }
  ASSERT_TRUE(game().Showing());
  if (*c.dealt == 0) {
    EXPECT_NE(game().GameNumber, 0u) << "a new number is drawn";
  } else {
    EXPECT_EQ(game().GameNumber, *c.dealt);
    // Replays the deal with a fresh generator for the same number; Pyramid at difficulty 2 must
    // give the same cells.
    GameState same;
    same.Difficulty = 2;
    Pcg32 random = GeneratorOfGame(*c.dealt);
    DealLayout(same, ReadLayout(Layout("Pyramid.slo")), random);
    EXPECT_TRUE(std::ranges::equal(game().State.Board.Cells(), same.Board.Cells()));
  }
  // Asked for one deal: the box is empty when the dialog shows again.
  t.Key(platform::Key::F2);
  EXPECT_EQ(dialog().EDnumber.Text(), "");
}

// Blanks around a number are accepted, while 0 and 100000 fall outside 1 to 99999 and are refused.
INSTANTIATE_TEST_SUITE_P(Numbers, NewGameNumber,
                         ::testing::Values(NumberCase{"Empty", "", 0u},
                                           NumberCase{"WithBlanks", " 48213 ", 48213u},
                                           NumberCase{"TheLast", "99999", 99999u},
                                           NumberCase{"Zero", "0", std::nullopt},
                                           NumberCase{"TooLarge", "100000", std::nullopt},
                                           NumberCase{"NotDigits", "12x", std::nullopt}),
                         [](const auto& number) { return std::string(number.param.name); });

TEST_F(NewGame, AnEmptyOrMissingLayoutFolderListsNothingAndOkNeverStarts) {
  // Without the folder the list is empty, so the row clicks pick nothing and Ok shows no message
  // box.
  std::filesystem::remove_all(dir.path() + "Layout");
  Open();
  EXPECT_TRUE(dialog().FLBlayout.Items().empty());
  PickLayout(0);
  PickDifficulty(0);
  ClickOk();
  EXPECT_TRUE(dialog().Showing());
  EXPECT_TRUE(t.backend().messages.empty());
}

TEST_F(NewGame, ADealThatFailsLeavesTheDialogOnScreen) {
  // Broken sorts after Bridge, to row 3, and its bytes fail the layout read. As a result one
  // message shows and the menu and dialog stay up.
  WriteFileBytes(Layout("Broken.slo"), "not scrambled\r\n");
  Open();
  PickLayout(3);  // Arena, Big, Bridge, Broken
  PickDifficulty(0);
  ClickOk();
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
  // The log is cleared so that any music change caused by the second deal would show up.
  media->log.clear();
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

// The list holds eleven whole rows; a twelfth name is never shown cut at its bottom edge,
// and scrolling brings it and the later ones whole.
TEST_F(NewGame, LayoutsPastTheEleventhAreShownWholeByScrolling) {
  // Two names sorting after Twin Spires make 13 rows.
  for (const char* name : {"Zeta.slo", "Zulu.slo"}) WriteFileBytes(Layout(name), "");
  Open();
  ASSERT_EQ(dialog().FLBlayout.Count(), 13);
  t.Key(platform::Key::Tab);  // the focus's dotted frame goes to the difficulties
  // Pixels of text in the layout list between two heights, left of its scroll bar.
  const auto textPixels = [&](int top, int bottom) {
    const platform::Bitmap frame = t.app().Frame();
    int count = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = 164; x < 164 + 233 - 16; ++x)
        count += frame.Pixel(x, y) != platform::colors::Black;
    return count;
  };
  // The list is 181 pixels high, so 11 rows of 16 take 176, and the remaining five pixel rows
  // would show the top of a twelfth name; they must stay black.
  const int listBottom = 200 + 181, wholeRows = 200 + 11 * 16;
  EXPECT_EQ(textPixels(wholeRows, listBottom), 0) << "the twelfth name is cut";
  EXPECT_GT(textPixels(wholeRows - 16, wholeRows), 50) << "the eleventh name shows";
  t.app().Dispatch({.type = platform::EventType::MouseWheel, .pos = {200, 300}, .wheel = -1});
  // One wheel step down scrolls to the last page: with 13 names and 11 whole rows, the top index
  // becomes 2.
  EXPECT_EQ(dialog().FLBlayout.TopIndex(), 2);
  EXPECT_GT(textPixels(wholeRows - 16, wholeRows), 50) << "the last name shows whole";
  EXPECT_EQ(textPixels(wholeRows, listBottom), 0);
}

}  // namespace
