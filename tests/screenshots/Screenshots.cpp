// The pictures of the README, made by `make screenshots` from the real program run headless:
// a fixed seed and the manual clock make every picture the same on each run. Each case
// checks that the screen it pictures is the one showing before it writes
// docs/screenshots/NAME.png.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "records/HighScoreWindow.h"
#include "records/StatisticsWindow.h"
#include "support/Files.h"
#include "support/GameFixture.h"
#include "support/Snapshot.h"

namespace {

std::string PathOf(const std::string& name) {
  return QUORVEL_SOURCE_DIR "/docs/screenshots/" + name + ".png";
}

void Save(const platform::Bitmap& frame, const std::string& name) {
  const std::string ppm = ::testing::TempDir() + name + ".ppm";
  const std::string png = PathOf(name);
  WritePpm(frame, ppm);
  // No time stamps in the file, so that an unchanged picture stays the same bytes.
  const std::string convert =
      "convert '" + ppm + "' -define png:exclude-chunks=date,time '" + png + "'";
  ASSERT_EQ(std::system(convert.c_str()), 0) << convert;
  std::remove(ppm.c_str());
}

class Screenshots : public GameFixture {
 protected:
  void SetUp() override { game().Generator.Seed(7); }
};

TEST_F(Screenshots, MainMenu) {
  t.MouseMove(400, 171 + 30);  // the pointer rests on the first item, which lights up
  ASSERT_TRUE(menu().Visible());
  Save(t.app().Frame(), "main-menu");
}

TEST_F(Screenshots, BoardInEachTheme) {
  StartGame(dir.path() + "Layout/Fortress.slo", 2);
  ASSERT_TRUE(game().Visible());
  Save(t.app().Frame(), "board-standard");
  game().Hieroglyphs1.Click();
  game().PauseSurface(false);
  Save(t.app().Frame(), "board-hieroglyphs");
  EXPECT_NE(ReadFileBytes(PathOf("board-standard")), ReadFileBytes(PathOf("board-hieroglyphs")))
      << "the theme did not change";
}

TEST_F(Screenshots, HighScores) {
  ClickItem(4);
  ASSERT_TRUE(program.FhighScores->Visible());
  Save(t.app().Frame(), "high-scores");
}

// A few evenings of play, as the file would hold them.
TEST_F(Screenshots, Statistics) {
  std::vector<LayoutStats> rows;
  const struct {
    const char* layout;
    int difficulty;
    GameEnd end;
    std::int32_t score, seconds;
  } games[] = {
      {"Fortress", 2, GameEnd::Won, 3040, 412},
      {"Fortress", 2, GameEnd::LostAtLimit, 1275, 380},
      {"Fortress", 2, GameEnd::Won, 2655, 398},
      {"Fortress", 2, GameEnd::Won, 2890, 371},
      {"Arena", 1, GameEnd::Won, 1980, 505},
      {"Garden", 3, GameEnd::LostStalled, 840, 240},
      {"Twin Spires", 2, GameEnd::LostAtLimit, 2105, 455},
  };
  for (const auto& g : games)
    MergeResult(rows,
                {{g.layout, g.difficulty, kClassicRules}, g.end, g.score, g.seconds, "2026-12-16"});
  runtime::WriteLines(dir.path() + "Statistics.txt", StatisticsLines(rows));
  program.Fstatistics->ShowFor({"Fortress", 2, kClassicRules});
  ASSERT_TRUE(program.Fstatistics->Visible());
  Save(t.app().Frame(), "statistics");
}

}  // namespace
