#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/GameFixture.h"

namespace {

// How many pixels of two frames differ; -1 when their sizes do.
int differingPixels(const platform::Bitmap& a, const platform::Bitmap& b) {
  if (a.pixelWidth() != b.pixelWidth() || a.pixelHeight() != b.pixelHeight()) return -1;
  int count = 0;
  for (int y = 0; y < a.pixelHeight(); ++y)
    for (int x = 0; x < a.pixelWidth(); ++x) count += a.Row(y)[x] != b.Row(y)[x] ? 1 : 0;
  return count;
}

// A game of Pyramid at Novice, on a screen of the given scale.
class ChangedParts : private AtScale,
                     public GameFixture,
                     public ::testing::WithParamInterface<platform::Scale> {
 protected:
  ChangedParts() : AtScale(GetParam()) {}
  void SetUp() override {
    game().Generator.Seed(7);
    StartGame(dir.path() + "Layout/Pyramid.slo", 0);
  }

  // The frame put together part by part must be the frame composed whole.
  void ExpectPresentedIsWhole(const std::string& after) {
    EXPECT_EQ(differingPixels(t.backend().lastFrame, t.app().Frame()), 0) << after;
  }

  platform::Rect barOnWindow() { return onWindow(game().PieceBar); }

  static platform::Rect onWindow(const platform::Control& control) {
    const platform::Point at = control.WindowOrigin();
    return {at.x, at.y, control.Width(), control.Height()};
  }

  // The point of the bar's first inner column, the one its first pixel of fill lies in.
  platform::Rect barsFirstColumn() {
    const platform::Point at = game().PieceBar.WindowOrigin();
    return {at.x + 1, at.y + 1, 1, game().PieceBar.Height() - 2};
  }

  // Every layer of a stack as the window shows it.
  static platform::Rect stackOnWindow(int c, int r) {
    const platform::Point high = TileCorner({c, r, kLayers}), low = TileCorner({c, r, 1});
    const int y = platform::MenuBar::kHeight;
    return platform::Rect::FromCorners(low.x, high.y + y, high.x + 40, low.y + 40 + y);
  }

  // The last frame presented these stacks and nothing else but the counters and texts.
  void ExpectPresentedOnly(const std::vector<Cell>& stacks, const std::string& after) {
    const std::vector<platform::Rect> texts{onWindow(game().Lscores), onWindow(game().Ltiles),
                                            barOnWindow(), onWindow(game().Counters),
                                            onWindow(game().CommentLine)};
    std::vector<platform::Rect> boxes;
    for (const Cell& stack : stacks) boxes.push_back(stackOnWindow(stack.c, stack.r));
    bool stackShown = false;
    for (const platform::Rect& part : t.backend().lastChanged) {
      const auto within = [&](platform::Rect box) { return Intersection(part, box) == part; };
      const bool inStack = std::ranges::any_of(boxes, within);
      stackShown = stackShown || inStack;
      EXPECT_TRUE(inStack || std::ranges::any_of(texts, within))
          << after << ": " << part.x << "," << part.y << " " << part.w << "x" << part.h;
    }
    EXPECT_TRUE(stackShown) << after;
  }
};

// Every kind of change of a running game, each presented as the parts it changed.
TEST_P(ChangedParts, AFramePresentedInPartsIsTheFrameComposedWhole) {
  const struct {
    const char* name;
    std::function<void()> act;
  } steps[] = {
      {"bar steps", [&] { t.app().AdvanceClock(3000); }},
      {"a drop", [&] { t.app().AdvanceClock(11000); }},
      {"a hint", [&] { t.Letter('h'); }},
      {"the keyboard cursor", [&] { t.Key(platform::Key::Right); }},
      {"a selection",
       [&] {
         for (int r = 1; r <= kRows && !game().State.PieceSelected; ++r)
           for (int c = 1; c <= kColumns && !game().State.PieceSelected; ++c) {
             const int top = game().State.Board.TopLayer(c, r);
             if (top > 0 && !IsBlocked(game().State.Board, c, r, top)) ClickCell(c, r);
           }
       }},
      {"the hint's end", [&] { t.app().AdvanceClock(2500); }},
      {"a deselection", [&] { ClickCell(game().State.SelCol, game().State.SelRow); }},
      {"a pair removed",
       [&] {
         ASSERT_FALSE(game().State.PieceSelected);
         const auto hint = FindFreePair(game().State.Board);
         ASSERT_TRUE(hint.has_value());
         ClickCell(hint->first.c, hint->first.r);
         ClickCell(hint->second.c, hint->second.r);
       }},
      {"drops", [&] { t.app().AdvanceClock(30000); }},
      {"pause", [&] { t.Key(platform::Key::F6); }},
      {"continue", [&] { t.Key(platform::Key::F6); }},
      {"the game menu", [&] { t.Click(20, 8); }},
      {"the menu closed", [&] { t.Key(platform::Key::Escape); }},
      {"a theme chosen", [&] { game().Hieroglyphs1Click(); }},
      {"continued in it", [&] { t.Key(platform::Key::F6); }},
      {"a Balanced deal",
       [&] {
         game().Balanced1Click();
         game().Restart1Click();
         ASSERT_TRUE(game().Counters.Visible());
       }},
      {"a Balanced drop", [&] { t.app().AdvanceClock(14000); }},
  };
  for (const auto& step : steps) {
    step.act();
    t.app().PresentIfDirty();
    ExpectPresentedIsWhole(step.name);
  }
}

// A tile dropped on the stack below a held one covers the foot of its marker: letting the
// held tile go shows the dropped one whole.
TEST_P(ChangedParts, LettingATileGoShowsWhatFellBelowIt) {
  SetBoard({{5, 4, 1, 1}, {5, 5, 1, 2}, {5, 5, 2, 3}, {5, 5, 3, 4}});
  t.app().PresentIfDirty();
  ClickCell(5, 4);
  ASSERT_TRUE(game().State.PieceSelected);
  t.app().AdvanceClock(static_cast<std::uint64_t>(game().PieceTimer.Remaining()));
  ASSERT_EQ(game().State.Board.TopLayer(5, 5), 4);
  ClickCell(5, 4);
  ASSERT_FALSE(game().State.PieceSelected);
  ExpectPresentedIsWhole("the held tile let go");
}

// Of the board, a pair taken and a tile dropped draw again their own stacks alone.
TEST_P(ChangedParts, APairOrADropPresentsOnlyItsStacksAndCounters) {
  const auto pair = FindFreePair(game().State.Board);
  ASSERT_TRUE(pair.has_value());
  ClickCell(pair->first.c, pair->first.r);
  ClickCell(pair->second.c, pair->second.r);
  ASSERT_EQ(game().State.Board(pair->first), 0);
  ExpectPresentedOnly({{pair->first.c, pair->first.r}, {pair->second.c, pair->second.r}}, "a pair");

  const BoardGrid before = game().State.Board;
  t.app().AdvanceClock(static_cast<std::uint64_t>(game().PieceTimer.Remaining()));
  std::vector<Cell> dropped;
  for (int c = 1; c <= kColumns; ++c)
    for (int r = 1; r <= kRows; ++r)
      if (before.TopLayer(c, r) != game().State.Board.TopLayer(c, r)) dropped.push_back({c, r});
  ASSERT_EQ(dropped.size(), 1u);
  ExpectPresentedOnly(dropped, "a drop");
}

// What changes nothing on screen presents nothing.
TEST_P(ChangedParts, ATransitionThatChangesNothingPresentsNothing) {
  t.app().PresentIfDirty();
  Cell empty{0, 0};
  for (int r = 1; r <= kRows && empty.c == 0; ++r)
    for (int c = 1; c <= kColumns && empty.c == 0; ++c)
      if (game().State.Board.TopLayer(c, r) == 0) empty = {c, r};
  const struct {
    const char* name;
    std::function<void()> act;
  } stills[] = {
      {"a second redraw", [&] { game().Redraw(); }},
      {"a click on an empty cell", [&] { ClickCell(empty.c, empty.r); }},
      {"a hint's end with no hint shown", [&] { game().HintTimer.OnTimer(); }},
  };
  for (const auto& still : stills) {
    const int presents = t.backend().presents;
    still.act();
    t.app().PresentIfDirty();
    EXPECT_EQ(t.backend().presents, presents) << still.name;
  }
}

// The bar wakes the program once for each pixel it grows, and a frame shows only the point
// that pixel lies in.
TEST_P(ChangedParts, TheBarPresentsItselfOncePerPixelOfGrowth) {
  t.app().PresentIfDirty();
  const int presents = t.backend().presents;
  const int firstStep = NextBarStep(0, 14000, game().PieceBar.InnerPixels());
  t.app().AdvanceClock(static_cast<std::uint64_t>(firstStep - 1));
  EXPECT_EQ(t.backend().presents, presents);
  t.app().AdvanceClock(1);
  EXPECT_EQ(t.backend().presents, presents + 1);
  EXPECT_EQ(t.backend().lastChanged, std::vector<platform::Rect>{barsFirstColumn()});
  EXPECT_EQ(game().PieceBar.FilledPixels(), 1);
  // Up to the drop: one frame per pixel, the drop's own frame being the last.
  t.app().AdvanceClock(static_cast<std::uint64_t>(14000 - firstStep));
  EXPECT_EQ(t.backend().presents, presents + game().PieceBar.InnerPixels());
  EXPECT_EQ(game().PieceBar.FilledPixels(), 0);
}

// 9/5 as at 1920 x 1080: points of one pixel more or less than their neighbours.
INSTANTIATE_TEST_SUITE_P(Scales, ChangedParts,
                         ::testing::Values(platform::Scale{1}, platform::Scale{2},
                                           platform::Scale::Of(9, 5)),
                         [](const auto& scale) {
                           return "x" + std::to_string(scale.param.num()) +
                                  (scale.param.whole() ? ""
                                                       : "_" + std::to_string(scale.param.den()));
                         });

class QuietGame : public GameFixture {
 protected:
  void SetUp() override { StartGame(dir.path() + "Layout/Pyramid.slo", 0); }
};

// Nothing moves, so nothing wakes the program for the bar and nothing is presented.
TEST_F(QuietGame, PausedEndedOrHiddenTheBarHasNoTimer) {
  ASSERT_TRUE(game().BarTimer.Enabled());
  const struct {
    const char* name;
    std::function<void()> act;
  } stills[] = {
      {"paused", [&] { game().PauseSurface(true); }},
      {"hidden",
       [&] {
         game().PauseSurface(false);
         ASSERT_TRUE(game().BarTimer.Enabled());
         t.Key(platform::Key::F11);  // to the main menu
         ASSERT_FALSE(game().Showing());
       }},
  };
  for (const auto& still : stills) {
    still.act();
    EXPECT_FALSE(game().BarTimer.Enabled()) << still.name;
    const int presents = t.backend().presents;
    t.app().AdvanceClock(60000);
    EXPECT_EQ(t.backend().presents, presents) << still.name;
  }
}

TEST_F(QuietGame, AnEndedGameHasNoBarTimer) {
  game().State.PieceCount = game().State.MaxPieces - 1;
  t.app().AdvanceClock(14000);
  ASSERT_TRUE(game().Ended());
  EXPECT_FALSE(game().BarTimer.Enabled());
  EXPECT_FALSE(game().PieceTimer.Enabled());
}

TEST(NextBarStep, TheFirstMillisecondOfTheNextPixel) {
  const struct {
    int elapsed, interval, pixels, expected;
  } cases[] = {
      {0, 14000, 111, 127},        // 126.1 ms a pixel: the first is reached at 127
      {126, 14000, 111, 127},      // just before it
      {127, 14000, 111, 253},      // on it: the second
      {13900, 14000, 111, 14000},  // the last pixel comes with the drop itself
      {0, 100, 400, 1},            // more pixels than milliseconds: never sooner than 1 ms on
      {50, 7000, 0, 7000},         // no bar to draw
  };
  for (const auto& c : cases)
    EXPECT_EQ(NextBarStep(c.elapsed, c.interval, c.pixels), c.expected)
        << c.elapsed << " of " << c.interval << " ms, " << c.pixels << " pixels";
}

}  // namespace
