// The game state played alone over every shipped layout at every difficulty. A restless bot
// mixes pairs, stray clicks, time passing, hints, pauses, saves and loads and a restart;
// after every transition the state must be whole, and every game must end, won or lost.
// QUORVEL_SOAK_GAMES sets its number of games (2,000 here; `make soak` plays 100,000). A
// steady player, who takes the first free pair every 2 seconds, shows how hard each
// difficulty is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <thread>
#include <vector>

#include "rules/BoardPixels.h"
#include "rules/GameState.h"
#include "support/StateBot.h"
#include "support/StateInvariants.h"
#include "support/StyleBots.h"

namespace {

int gamesToPlay() {
  const char* games = std::getenv("QUORVEL_SOAK_GAMES");
  return games != nullptr ? std::atoi(games) : 2000;
}

struct Figures {
  long games = 0, won = 0, lostAtLimit = 0, lostStalled = 0, lostWithoutProgress = 0, events = 0,
       loads = 0, restarts = 0, hints = 0;

  Figures& operator+=(const Figures& other) {
    games += other.games;
    won += other.won;
    lostAtLimit += other.lostAtLimit;
    lostStalled += other.lostStalled;
    lostWithoutProgress += other.lostWithoutProgress;
    events += other.events;
    loads += other.loads;
    restarts += other.restarts;
    hints += other.hints;
    return *this;
  }

  void Count(GameEnd end) {
    ++games;
    ++(end == GameEnd::Won           ? won
       : end == GameEnd::LostAtLimit ? lostAtLimit
       : end == GameEnd::LostStalled ? lostStalled
                                     : lostWithoutProgress);
  }
};

// Far more events than any game needs: a game still running after them never ends.
constexpr int kMaxEvents = 100000;

// What every player shares: a game dealt from a seed, the piece timer's time, and the
// invariants checked after each transition.
class Player {
 public:
  Figures figures;

 protected:
  void deal(const LayoutFile& file, int difficulty, std::uint64_t seed,
            RuleSet rules = RuleSet::Classic) {
    state_ = {};
    state_.Rules = rules;
    seed_ = seed;
    deal_.Seed(seed);
    state_.LayoutFile = file.path;
    state_.Difficulty = static_cast<std::int8_t>(difficulty);
    ClearGame(state_);
    DealLayout(state_, file.layout, deal_);
    startTimer();
    whole("the deal");
  }

  // The piece timer ticks as often as ms lets it while the game runs.
  void pass(int ms) {
    const int interval = PieceInterval(state_.Difficulty);
    while (!state_.Paused && ms >= untilTick_) {
      ms -= untilTick_;
      untilTick_ = interval;
      Tick(state_, interval, deal_);
      if (!whole("a tick")) return;
    }
    untilTick_ -= state_.Paused ? 0 : ms;
  }

  void click(Cell cell) {
    ClickCell(state_, cell);
    whole("a click");
  }

  // Continuing starts the piece timer's interval afresh.
  void startTimer() { untilTick_ = PieceInterval(state_.Difficulty); }

  // Checks the invariants, counted as an event checked.
  bool whole(const char* after) {
    ++figures.events;
    const std::string broken = BrokenInvariant(state_);
    if (broken.empty()) return true;
    fail(broken + " after " + after);
    return false;
  }

  // Counts a game that ended; one left running is a failure.
  bool finish() {
    if (!broken_ && !state_.Ended()) fail("neither won nor lost after its events");
    if (broken_) return false;
    figures.Count(state_.End);
    return true;
  }

  void fail(const std::string& what) {
    ADD_FAILURE() << what << " of game " << seed_ << " (" << state_.LayoutFile << ", difficulty "
                  << int{state_.Difficulty} << ")";
    broken_ = true;
  }

  GameState state_;
  std::uint64_t seed_ = 0;
  Pcg32 deal_;
  int untilTick_ = 0;
  bool broken_ = false;
};

// A restless player, playing the games it is given one after another.
class RestlessPlayer : public Player {
 public:
  // Plays one game to its end; false, with a failure, when an invariant breaks or the game
  // does not end.
  bool PlayGame(const LayoutFile& file, int difficulty, std::uint64_t seed) {
    events_.Seed(seed, 7);
    saved_.reset();
    restarted_ = false;
    // Every other game under Balanced rules.
    deal(file, difficulty, seed, seed % 2 == 0 ? RuleSet::Classic : RuleSet::Balanced);
    for (int event = 0; event < kMaxEvents && !state_.Ended() && !broken_; ++event) {
      const int roll = events_.Random(100);
      if (state_.Paused) {
        PauseGame(state_, false);
        startTimer();
        whole("continuing");
      } else if (roll < 72) {
        playPair();
      } else if (roll < 84) {
        click(HitStack(state_.Board, {events_.Random(800), events_.Random(581)}));
      } else if (roll < 94) {
        pass(events_.Random(12000));
      } else if (roll < 96) {
        hint();
      } else if (roll < 98) {
        PauseGame(state_, true);
        whole("a pause");
      } else if (roll < 99) {
        saveOrLoad();
      } else if (!restarted_) {
        restarted_ = true;
        ++figures.restarts;
        ClearGame(state_);
        DealLayout(state_, file.layout, deal_);
        startTimer();
        whole("a restart");
      }
    }
    return finish();
  }

 private:
  // The bot's pair, with time passing between its clicks; with no pair free it waits.
  void playPair() {
    // A selection left over would pair with, or be ended by, the first click.
    if (state_.PieceSelected) click({state_.SelCol, state_.SelRow});
    const auto pair = FindFreePair(state_);
    if (!pair) {
      pass(events_.Random(4000));
      return;
    }
    click(pair->first);
    pass(events_.Random(4000));
    if (state_.Ended() || !state_.PieceSelected) return;
    // A drop may have covered or hemmed in the partner; any free tile of the kind will do.
    click(FreePartner(state_, pair->first).value_or(pair->first));
  }

  void hint() {
    const std::int32_t score = state_.Score;
    const HintResult hint = TakeHint(state_);
    ++figures.hints;
    if (!whole("a hint")) return;
    EXPECT_EQ(state_.Score, score - hint.cost);
    EXPECT_EQ(hint.pair.has_value(), PlayablePair(state_).has_value());
  }

  void saveOrLoad() {
    if (events_.Random(2) == 0) {
      saved_ = SnapshotOf(state_);
      return;
    }
    if (!saved_) return;
    LoadSavedGame(state_, *saved_, deal_);
    startTimer();
    ++figures.loads;
    whole("a load");
    EXPECT_EQ(state_.Score, saved_->score);
    EXPECT_EQ(state_.PieceCount, saved_->layout.tileCount);
  }

  Pcg32 events_;
  std::optional<SavedGame> saved_;
  bool restarted_ = false;
};

// Plays `games` games shared out among the machine's cores, each with its own player of
// kind P; game g is the same game whichever player plays it. `play` deals and plays game g.
template <class P, class Play>
Figures playShared(long games, Play play) {
  const long workers = std::clamp<long>(std::thread::hardware_concurrency(), 1, 8);
  std::vector<P> players(static_cast<std::size_t>(workers));
  std::vector<std::thread> threads;
  for (long w = 0; w < workers; ++w)
    threads.emplace_back([&, w] {
      P& player = players[static_cast<std::size_t>(w)];
      for (long game = w; game < games; game += workers)
        if (!play(player, static_cast<std::size_t>(game))) return;
    });
  Figures figures;
  for (long w = 0; w < workers; ++w) {
    threads[static_cast<std::size_t>(w)].join();
    figures += players[static_cast<std::size_t>(w)].figures;
  }
  return figures;
}

TEST(GameSoak, EveryGameEndsAndEveryTransitionLeavesTheStateWhole) {
  const auto layouts = ShippedLayouts();
  ASSERT_FALSE(layouts.empty());
  const long games = gamesToPlay();
  const Figures figures =
      playShared<RestlessPlayer>(games, [&](RestlessPlayer& player, std::size_t game) {
        // Every layout at every difficulty, in turn.
        const int difficulty = static_cast<int>(game / layouts.size() % 3) + 1;
        return player.PlayGame(layouts[game % layouts.size()], difficulty, game);
      });
  std::cout << "soak: " << figures.games << " games, " << figures.won << " won, "
            << figures.lostAtLimit << " lost at the limit, " << figures.lostStalled
            << " lost stalled, " << figures.lostWithoutProgress << " lost without progress, "
            << figures.events << " events checked\n";
  EXPECT_EQ(figures.games, games) << "every game ended, won or lost";
  EXPECT_GT(figures.won, 0) << "the bot wins some games";
  EXPECT_GT(figures.lostAtLimit + figures.lostStalled, 0) << "the timer wins some games";
  EXPECT_GT(figures.lostWithoutProgress, 0) << "Balanced games end without progress";
  EXPECT_GT(figures.loads, 0) << "saved games were loaded";
  EXPECT_GT(figures.restarts, 0) << "games were restarted";
  EXPECT_GT(figures.hints, 0) << "hints were taken";
}

// A steady player: every 2 seconds of play it takes the first free pair in reading order,
// and when none is free it waits for the next 2 seconds.
class SteadyPlayer : public Player {
 public:
  static constexpr int kThinkMs = 2000;

  bool PlayGame(const LayoutFile& file, int difficulty, std::uint64_t seed) {
    deal(file, difficulty, seed);
    for (int move = 0; move < kMaxEvents && !state_.Ended() && !broken_; ++move) {
      pass(kThinkMs);
      if (state_.Ended()) break;
      if (const auto pair = FindFreePair(state_.Board)) {
        click({pair->first.c, pair->first.r});
        click({pair->second.c, pair->second.r});
      }
    }
    return finish();
  }
};

TEST(GameSoak, ASteadyPlayerEndsEveryGameAndShowsHowHardEachDifficultyIs) {
  const auto layouts = ShippedLayouts();
  ASSERT_FALSE(layouts.empty());
  constexpr long kDeals = 100;  // of each layout at each difficulty
  for (int difficulty = 1; difficulty <= 3; ++difficulty) {
    const long games = kDeals * static_cast<long>(layouts.size());
    const Figures figures =
        playShared<SteadyPlayer>(games, [&](SteadyPlayer& player, std::size_t game) {
          return player.PlayGame(layouts[game % layouts.size()], difficulty,
                                 game + 1000000 * static_cast<std::size_t>(difficulty));
        });
    std::cout << "steady player, difficulty " << difficulty << ": " << figures.games << " games, "
              << figures.won << " won (" << 100 * figures.won / games << " %), "
              << figures.lostAtLimit << " lost at the limit, " << figures.lostStalled
              << " lost stalled\n";
    EXPECT_EQ(figures.games, games) << "every game ended, won or lost";
  }
}

}  // namespace
