#include <gtest/gtest.h>

#include "records/HighScoreWindow.h"
#include "rules/ScrambledLines.h"
#include "support/GameFixture.h"
#include "support/PlayerBot.h"

namespace {

class WholeGame : public GameFixture {};

// Everything together: a game won by clicking at Novice while tiles drop, the score named in
// the table, and the table in its file after the program ends.
TEST_F(WholeGame, WonByClickingNamedAndKept) {
  game().Generator.Seed(4);
  StartGame(dir.path() + "Layout/Garden.slo", 1);
  PlayerBot bot{t, game()};
  ASSERT_TRUE(bot.PlayGame(1500)) << game().CommentLine.Caption();
  const std::string score = std::to_string(game().State.Score);
  t.Click(396, 343);  // Ok on the message panel
  TFhighScores& table = *program.FhighScores;
  ASSERT_EQ(t.app().TopForm(), &table);
  ASSERT_TRUE(table.EDname.Visible());
  t.Type("Grace \xe5\xb1\xb1\xe7\x94\xb0");  // typing replaces the offered name
  t.Key(platform::Key::Enter);
  const auto place = static_cast<std::size_t>(table.Table.NewPlace());
  EXPECT_EQ(table.ListNames.Items()[place], "Grace \xe5\xb1\xb1\xe7\x94\xb0");
  EXPECT_EQ(table.ListScores.Items()[place], score);
  EXPECT_TRUE(table.CMDok.Visible());
  t.Click(399, 504);  // Ok on the table: the main menu
  ClickItem(5);       // Exit
  ASSERT_TRUE(t.app().Destroyed());
  ScrambledFileReader file(dir.path() + "EditorGraphics.dat");
  for (std::size_t skipped = 0; skipped < 2 * place; ++skipped) file.ReadLn();
  EXPECT_EQ(file.ReadLn(), "Grace \xe5\xb1\xb1\xe7\x94\xb0");
  EXPECT_EQ(file.ReadLn(), score);
}

}  // namespace
