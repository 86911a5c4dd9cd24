// The player bot plays many games over every shipped layout and all difficulties, with stray
// clicks, pauses, hints, restarts, saves and loads mixed in; after every event the board must be
// whole, and every game must end, won or lost.
// QUORVEL_SOAK_GAMES sets the number of games (20 here; `make soak` plays 1,000).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>

#include "records/HighScoreWindow.h"
#include "records/LoadDialog.h"
#include "records/SaveDialog.h"
#include "support/BoardInvariants.h"
#include "support/GameFixture.h"
#include "support/PlayerBot.h"

namespace {

int gamesToPlay() {
  const char* games = std::getenv("QUORVEL_SOAK_GAMES");
  return games != nullptr ? std::atoi(games) : 20;
}

struct Figures {
  int games = 0, wins = 0, losses = 0, restarts = 0, pauses = 0, hints = 0, saves = 0, loads = 0;
  long events = 0;
};

class Soak : public GameFixture {
 protected:
  // Far more events than any game needs: a game still running after them never ends.
  static constexpr int kMaxEvents = 20000;

  std::vector<std::string> layouts() const {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path() + "Layout"))
      if (entry.path().extension() == ".slo") paths.push_back(entry.path().string());
    std::ranges::sort(paths);
    return paths;
  }

  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(events_); }
  void advance(int ms) { t.app().AdvanceClock(static_cast<std::uint64_t>(ms)); }

  // One event of a restless player; the bot's pair counts as one, with time between clicks.
  // A paused game is continued at once; a game is restarted at most once.
  void playOneEvent() {
    const int roll = pick(100);
    if (game().State.Paused) {
      t.Key(platform::Key::F6);
    } else if (roll < 73) {
      // With no pair free the bot waits.
      if (!bot.PlayPair([this] { advance(pick(4000)); })) advance(pick(4000));
    } else if (roll < 75) {
      t.Letter('h');
      ++figures.hints;
    } else if (roll < 87) {
      t.Click(pick(800), platform::MenuBar::kHeight + pick(600 - platform::MenuBar::kHeight));
    } else if (roll < 97) {
      advance(pick(12000));
    } else if (roll < 98) {
      t.Key(platform::Key::F6);
      ++figures.pauses;
    } else if (roll < 99) {
      pick(2) == 0 ? save() : load();
    } else if (!restarted_) {
      t.Key(platform::Key::F5);
      restarted_ = true;
      ++figures.restarts;
    }
  }

  void clickOn(const platform::Control& control) {
    const platform::Point at = control.WindowOrigin();
    t.Click(at.x + 8, at.y + 8);
  }

  // The game under one name, replacing the last one: Ok asks first, a second Ok replaces.
  void save() {
    t.Key(platform::Key::F4);
    TFsavegame& dialog = *program.Fsavegame;
    t.Type("soak");
    clickOn(dialog.CMDok);
    if (dialog.Unit.OverwritePending) clickOn(dialog.CMDok);
    EXPECT_FALSE(dialog.Showing()) << dialog.Lexists.Caption();
    ++figures.saves;
  }

  // The first save of the list, if there is one yet.
  void load() {
    t.Key(platform::Key::F3);
    TFloadgame& dialog = *program.Floadgame;
    if (dialog.FLBload.Items().empty()) {
      clickOn(dialog.CMDcancel);
      return;
    }
    clickOn(dialog.FLBload);
    clickOn(dialog.CMDok);
    EXPECT_FALSE(dialog.Showing());
    EXPECT_EQ(t.app().TopForm(), &game());
    ++figures.loads;
  }

  // Plays one game to its end; false, with a failure, when an invariant breaks.
  bool playGame(const std::string& layout, int difficulty) {
    StartGame(layout, difficulty);
    restarted_ = false;
    for (int event = 0; event < kMaxEvents && !game().Ended(); ++event) {
      playOneEvent();
      ++figures.events;
      const std::string broken = BrokenInvariant(game());
      if (!broken.empty()) {
        ADD_FAILURE() << broken << " after event " << event << " of game " << figures.games << " ("
                      << layout << ", difficulty " << difficulty << ")";
        return false;
      }
    }
    if (!game().Ended()) {
      ADD_FAILURE() << "game " << figures.games << " (" << layout << ", difficulty " << difficulty
                    << ") neither won nor lost after " << kMaxEvents << " events";
      return false;
    }
    const bool won = game().Lheadline.Caption() == "You win";
    ++(won ? figures.wins : figures.losses);
    clickOn(game().CMDok);
    // A winning score may enter the table and wait for a name.
    TFhighScores& table = *program.FhighScores;
    if (won && table.EDname.Visible()) {
      t.Type("Bot " + std::to_string(figures.games));
      t.Key(platform::Key::Enter);
      clickOn(table.CMDok);
    }
    return true;
  }

  PlayerBot bot{t, game()};
  std::mt19937 events_;
  bool restarted_ = false;
  Figures figures;
};

TEST_F(Soak, EveryEventOfManyGamesLeavesTheBoardWhole) {
  const auto paths = layouts();
  ASSERT_FALSE(paths.empty());
  const int games = gamesToPlay();
  for (; figures.games < games; ++figures.games) {
    const auto game = static_cast<std::size_t>(figures.games);
    this->game().Generator.Seed(game);
    events_.seed(static_cast<std::uint32_t>(game));
    // Every layout at every difficulty, in turn.
    const int difficulty = static_cast<int>(game / paths.size() % 3) + 1;
    if (!playGame(paths[game % paths.size()], difficulty)) break;
  }
  std::cout << "Soak: " << figures.games << " games, " << figures.wins << " won, " << figures.losses
            << " lost; " << figures.events << " events checked (" << figures.pauses << " pauses, "
            << figures.hints << " hints, " << figures.restarts << " restarts, " << figures.saves
            << " saves, " << figures.loads << " loads)\n";
  EXPECT_EQ(figures.games, games);
  EXPECT_EQ(figures.wins + figures.losses, games) << "every game ended, won or lost";
  EXPECT_GT(figures.wins, 0) << "the bot wins some games";
  EXPECT_GT(figures.loads, 0) << "saved games were loaded";
}

}  // namespace
