// Each deal has a number, said after the deal's comment; "Play a number..." deals a number
// typed in, the same board each time.
#include <gtest/gtest.h>

#include "support/GameFixture.h"

namespace {

using platform::Key;
using DealtKinds = std::vector<std::int32_t>;

DealtKinds kindsOf(const BoardGrid& board) {
  return {board.Cells().begin(), board.Cells().end()};
}

class GameNumbers : public GameFixture {
 protected:
  void SetUp() override { StartGame(dir.path() + "Layout/Arena.slo", 2); }
  void AskForNumber() {
    t.app().Dispatch({.type = platform::EventType::KeyDown,
                      .key = Key::Character,
                      .character = 'g',
                      .alt = true});
    // As a keyboard sends it: the key, then its text, which is the menu's and not typed.
    t.Letter('p');
    t.Type("p");
  }
  void Play(const std::string& typed) {
    AskForNumber();
    t.Type(typed);
    t.Key(Key::Enter);
  }
};

TEST_F(GameNumbers, ANumberTypedInDealsTheSameBoardEachTime) {
  EXPECT_TRUE(game().CommentLine.Caption().ends_with("Difficulty 2/3.) Game " +
                                                     std::to_string(game().GameNumber) + "."));
  Play("48213");
  EXPECT_FALSE(game().Pnumber.Visible());
  EXPECT_EQ(game().GameNumber, 48213u);
  EXPECT_EQ(game().CommentLine.Caption(),
            "New game starts(Arena.slo. Difficulty 2/3.) Game 48213.");
  EXPECT_FALSE(game().State.Paused) << "the game dealt runs";
  const DealtKinds first = kindsOf(game().State.Board);
  const auto queue = game().State.TileQueue;
  t.Key(Key::F5);
  EXPECT_NE(game().GameNumber, 48213u) << "Restart deals a new number";
  EXPECT_NE(kindsOf(game().State.Board), first);
  Play("48213");
  EXPECT_EQ(kindsOf(game().State.Board), first);
  EXPECT_EQ(game().State.TileQueue, queue);
  // Another layout or difficulty under the same number is another game.
  StartGame(dir.path() + "Layout/Arena.slo", 3);
  Play("48213");
  EXPECT_EQ(kindsOf(game().State.Board), first) << "the board depends on the number and layout";
  EXPECT_EQ(game().PieceTimer.Interval(), 3500);
}

TEST_F(GameNumbers, ThePromptRefusesWhatIsNotANumberAndCanBeLeft) {
  const std::uint32_t dealt = game().GameNumber;
  const DealtKinds board = kindsOf(game().State.Board);
  AskForNumber();
  ASSERT_TRUE(game().Pnumber.Visible());
  EXPECT_TRUE(game().State.Paused);
  EXPECT_EQ(game().EDnumber.Text(), std::to_string(dealt)) << "offered, selected";
  for (const char* typed : {"0", "12a", "-5", ""}) {
    game().EDnumber.SetText("");
    t.Type(typed);
    t.Key(Key::Enter);
    EXPECT_TRUE(game().Pnumber.Visible()) << typed;
    EXPECT_EQ(game().Lnumber.Caption(), "Type a number from 1 to 99999:") << typed;
  }
  // The menu's commands wait while the prompt shows.
  t.Key(Key::F6);
  EXPECT_TRUE(game().State.Paused);
  t.Key(Key::Escape);
  EXPECT_FALSE(game().Pnumber.Visible());
  EXPECT_EQ(game().GameNumber, dealt);
  EXPECT_EQ(kindsOf(game().State.Board), board);
  EXPECT_TRUE(game().State.Paused) << "as after any command of the Game menu";
  t.Key(Key::F6);
  EXPECT_FALSE(game().State.Paused);
}

}  // namespace
