// The game state played alone by a restless bot over every shipped layout at every
// difficulty: pairs, stray clicks, time passing, pauses, saves and loads, a restart; after
// every transition the state must be whole. QUORVEL_SOAK_GAMES sets the number of games
// (2,000 here; `make soak` plays 100,000).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <thread>
#include <vector>

#include "rules/GameState.h"
#include "support/StateBot.h"
#include "support/StateInvariants.h"

namespace {

int gamesToPlay() {
  const char* games = std::getenv("QUORVEL_SOAK_GAMES");
  return games != nullptr ? std::atoi(games) : 2000;
}

struct Figures {
  long games = 0, won = 0, lost = 0, stuck = 0, events = 0, loads = 0, restarts = 0;

  Figures& operator+=(const Figures& other) {
    games += other.games;
    won += other.won;
    lost += other.lost;
    stuck += other.stuck;
    events += other.events;
    loads += other.loads;
    restarts += other.restarts;
    return *this;
  }
};

struct LayoutFile {
  std::string path;
  Layout layout;
};

std::vector<LayoutFile> shippedLayouts() {
  std::vector<LayoutFile> layouts;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(QUORVEL_SOURCE_DIR) + "/data/Layout"))
    if (entry.path().extension() == ".slo")
      layouts.push_back({entry.path().string(), ReadLayout(entry.path().string())});
  std::ranges::sort(layouts, {}, &LayoutFile::path);
  return layouts;
}

// One restless player, playing the games it is given one after another.
class Player {
 public:
  // A player who finds no pair this many times in a row leaves the game: stalled (no pair,
  // and no stack that a tile may drop on) or only slow.
  static constexpr int kTriesWithoutAPair = 50;
  // Far more events than any game that goes anywhere needs.
  static constexpr int kMaxEvents = 20000;

  // Plays one game to its end or until the player gives up; false, with a failure, when an
  // invariant breaks.
  bool PlayGame(const LayoutFile& file, int difficulty, std::uint64_t seed) {
    state_ = {};
    seed_ = seed;
    deal_.Seed(seed);
    events_.Seed(seed, 7);
    saved_.reset();
    moves_ = 0;
    restarted_ = false;
    state_.LayoutFile = file.path;
    state_.Difficulty = static_cast<std::int8_t>(difficulty);
    startTimer();
    ClearGame(state_);
    DealLayout(state_, file.layout, deal_);
    if (!whole("the deal")) return false;
    int tries = 0;
    for (int event = 0;
         event < kMaxEvents && tries < kTriesWithoutAPair && !state_.Ended && !broken_; ++event) {
      const int roll = events_.Random(100);
      if (state_.Paused) {
        // Continuing starts the piece timer's interval afresh.
        state_.Paused = false;
        startTimer();
        whole("continuing");
      } else if (roll < 75) {
        tries = playPair() ? 0 : tries + 1;
      } else if (roll < 87) {
        click(HitCell(events_.Random(800), events_.Random(581)));
      } else if (roll < 97) {
        pass(events_.Random(12000));
      } else if (roll < 98) {
        state_.Paused = true;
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
    if (broken_) return false;
    const bool won = state_.Ended && state_.PieceCount <= 1;
    ++(won ? figures.won : state_.Ended ? figures.lost : figures.stuck);
    ++figures.games;
    return true;
  }

  Figures figures;

 private:
  // The bot's pair, with time passing between its clicks; false when no pair is free, after
  // moving the last selection away so that the timer may drop onto its old cell's
  // neighbours.
  bool playPair() {
    // A selection left over would pair with, or be ended by, the first click.
    if (state_.PieceSelected) click({state_.SelCol, state_.SelRow});
    const auto pair = FindFreePair(state_);
    if (!pair) {
      moveLastSelection();
      pass(events_.Random(4000));
      return false;
    }
    click(pair->first);
    pass(events_.Random(4000));
    if (state_.Ended || !state_.PieceSelected) return true;
    // A drop may have covered or hemmed in the partner; any free tile of the kind will do.
    click(FreePartner(state_, pair->first).value_or(pair->first));
    return true;
  }

  void moveLastSelection() {
    const auto cells = FreeTilesAwayFromSelection(state_);
    if (cells.empty()) return;
    const Cell cell = cells[static_cast<std::size_t>(moves_++) % cells.size()];
    if (state_.PieceSelected) click({state_.SelCol, state_.SelRow});
    click(cell);
    click(cell);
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

  void click(Cell cell) {
    ClickCell(state_, cell);
    whole("a click");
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

  void startTimer() { untilTick_ = PieceInterval(state_.Difficulty); }

  // Checks the invariants, counted as an event checked.
  bool whole(const char* after) {
    ++figures.events;
    const std::string broken = BrokenInvariant(state_);
    if (broken.empty()) return true;
    ADD_FAILURE() << broken << " after " << after << " of game " << seed_ << " ("
                  << state_.LayoutFile << ", difficulty " << int{state_.Difficulty} << ")";
    broken_ = true;
    return false;
  }

  GameState state_;
  std::uint64_t seed_ = 0;
  Pcg32 deal_, events_;
  std::optional<SavedGame> saved_;
  int untilTick_ = 0;
  int moves_ = 0;
  bool restarted_ = false;
  bool broken_ = false;
};

// The games are shared out among the machine's cores; game g is the same game whichever
// player plays it.
TEST(GameSoak, EveryTransitionOfManyGamesLeavesTheStateWhole) {
  const auto layouts = shippedLayouts();
  ASSERT_FALSE(layouts.empty());
  const long games = gamesToPlay();
  const long workers = std::clamp<long>(std::thread::hardware_concurrency(), 1, 8);
  std::vector<Player> players(static_cast<std::size_t>(workers));
  std::vector<std::thread> threads;
  for (long w = 0; w < workers; ++w)
    threads.emplace_back([&, w] {
      Player& player = players[static_cast<std::size_t>(w)];
      for (long game = w; game < games; game += workers) {
        // Every layout at every difficulty, in turn.
        const auto index = static_cast<std::size_t>(game);
        const int difficulty = static_cast<int>(index / layouts.size() % 3) + 1;
        if (!player.PlayGame(layouts[index % layouts.size()], difficulty, index)) return;
      }
    });
  Figures figures;
  for (long w = 0; w < workers; ++w) {
    threads[static_cast<std::size_t>(w)].join();
    figures += players[static_cast<std::size_t>(w)].figures;
  }
  std::cout << "soak: " << figures.games << " games, " << figures.won << " won, " << figures.lost
            << " lost, " << figures.stuck << " stuck, " << figures.events << " events checked\n";
  EXPECT_EQ(figures.games, games);
  EXPECT_EQ(figures.won + figures.lost + figures.stuck, games);
  EXPECT_GT(figures.won, 0) << "the bot wins some games";
  EXPECT_GT(figures.lost, 0) << "the timer wins some games";
  EXPECT_GT(figures.loads, 0) << "saved games were loaded";
  EXPECT_GT(figures.restarts, 0) << "games were restarted";
}

}  // namespace
