// The pictures of the README, made by `make screenshots` from the real program run headless:
// a fixed seed and the manual clock make every picture the same on each run. Each case
// checks that the screen it pictures is the one showing before it writes
// docs/screenshots/NAME.png.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "records/HighScoreWindow.h"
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

}  // namespace
