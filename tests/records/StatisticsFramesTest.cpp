// The statistics screen as the player sees it: the table over its background, the marked row
// and what the table has no room for, at the plane's size and drawn at twice it.
#include <gtest/gtest.h>

#include "records/StatisticsWindow.h"
#include "support/GameFixture.h"
#include "support/Golden.h"

namespace {

struct DrawnAt {
  explicit DrawnAt(int scale) { platform::SetDrawingScale(scale); }
  ~DrawnAt() { platform::SetDrawingScale(1); }
  DrawnAt(const DrawnAt&) = delete;
  DrawnAt& operator=(const DrawnAt&) = delete;
};

class StatisticsFrames : private DrawnAt, public GameFixture {
 protected:
  explicit StatisticsFrames(int scale = 1) : DrawnAt(scale) {
    std::vector<LayoutStats> rows;
    const auto add = [&rows](const std::string& layout, int difficulty, GameEnd end,
                             std::int32_t score, std::int32_t seconds, const char* date) {
      MergeResult(rows, {{layout, difficulty, kClassicRules}, end, score, seconds, date});
    };
    add("Arena", 2, GameEnd::Won, 3040, 350, "2026-12-14");
    add("Arena", 2, GameEnd::LostAtLimit, 1275, 611, "2026-12-15");
    add("Arena", 2, GameEnd::Won, 2210, 402, "2026-12-16");
    add("Twin Spires", 1, GameEnd::LostStalled, 12840, 3725, "2026-12-16");
    add("Garden", 3, GameEnd::Won, 980, 188, "2026-12-01");
    runtime::WriteLines(dir.path() + "Statistics.txt", StatisticsLines(rows));
    program.Fstatistics->ShowFor({"Arena", 2, kClassicRules});
  }
};

class StatisticsFramesAtScale2 : public StatisticsFrames {
 protected:
  StatisticsFramesAtScale2() : StatisticsFrames(2) {}
};

TEST_F(StatisticsFrames, TableWithTheGameInHandMarked) {
  EXPECT_EQ(CompareWithGolden(t.app().Frame(), "statistics"), "");
}

// Text rendered at the scaled size over the 2x background: the table's top left and the
// detail beneath, at their pixels.
TEST_F(StatisticsFramesAtScale2, TableDrawnAtTwiceTheSize) {
  const platform::Bitmap frame = t.app().Frame();
  ASSERT_EQ(frame.scale(), 2);
  platform::Bitmap part(360, 320);
  part.CopyRect({0, 0, 360, 320}, frame, {60, 160, 360, 320});
  EXPECT_EQ(CompareWithGolden(part, "statistics-2x"), "");
}

}  // namespace
