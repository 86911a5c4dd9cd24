/*
 * A media player on a back end that makes no sound keeps playing until it is stopped, and reports
 * only the stop. Opening a missing file shows one message, the same from the silent and the
 * headless back end, and leaves the player NotReady.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/Headless.h"
#include "platform/Media.h"
#include "support/TestApp.h"

namespace {

const std::string kClick = QUORVEL_SOURCE_DIR "/data/Musics/Click.wav";

// An application given no media plays on one that sounds nowhere: a piece plays until it is
// stopped, and never reports an end of its own.
TEST(SilentMedia, APiecePlaysUntilStoppedAndOnlyTheStopIsReported) {
  TestApp t;
  platform::MediaPlayer player(t.app());
  int reports = 0;
  player.OnNotify = [&] { ++reports; };
  player.FileName = kClick;
  player.Open();
  player.Play();
  // Moves the test clock on by 600000 and runs posted work, so an end of its own would have been
  // reported by now.
  t.app().AdvanceClock(10 * 60 * 1000);
  t.app().ProcessPosted();
  EXPECT_EQ(player.Mode(), platform::MediaMode::Playing);
  EXPECT_EQ(reports, 0);
  player.Stop();
  t.app().ProcessPosted();
  EXPECT_EQ(player.Mode(), platform::MediaMode::Stopped);
  EXPECT_EQ(reports, 1);
}

TEST(SilentMedia, EveryBackEndRefusesAMissingFileWithTheSameMessage) {
  const std::vector<std::function<std::unique_ptr<platform::MediaBackend>()>> backEnds = {
      [] { return platform::MakeSilentMediaBackend(); },
      [] { return std::make_unique<platform::HeadlessMediaBackend>(); },
  };
  for (const auto& make : backEnds) {
    TestApp t;
    // Each factory makes a fresh back end for a fresh application, so one pass leaves nothing
    // behind for the next.
    t.app().SetMedia(make());
    platform::MediaPlayer player(t.app());
    player.FileName = QUORVEL_SOURCE_DIR "/no such file.mid";
    // Guard runs Open so that its failure ends up in MessageTexts instead of escaping the test.
    t.app().Guard([&] { player.Open(); });
    EXPECT_EQ(t.MessageTexts(),
              std::vector<std::string>{"Cannot find the specified file. Make "
                                       "sure the path and filename are correct."});
    EXPECT_EQ(player.Mode(), platform::MediaMode::NotReady);
  }
}

}  // namespace
