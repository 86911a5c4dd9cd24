// The rule sets measured by players of three styles at two paces over every shipped layout
// at every difficulty. QUORVEL_BALANCE_DEALS sets the deals of each layout per line (2 here;
// `make balance` plays 100); each line gives the shares of how the games ended.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "support/StyleBots.h"

namespace {

int dealsOfEachLayout() {
  const char* deals = std::getenv("QUORVEL_BALANCE_DEALS");
  return deals != nullptr ? std::atoi(deals) : 2;
}

struct Shares {
  long games = 0, won = 0, atLimit = 0, stalled = 0, noProgress = 0, unended = 0;
  double ms = 0;

  void Count(const BotGame& game) {
    ++games;
    ms += static_cast<double>(game.ms);
    switch (game.end) {
      case GameEnd::Won:
        ++won;
        break;
      case GameEnd::LostAtLimit:
        ++atLimit;
        break;
      case GameEnd::LostStalled:
        ++stalled;
        break;
      case GameEnd::LostWithoutProgress:
        ++noProgress;
        break;
      case GameEnd::None:
        ++unended;
        break;
    }
  }
  double Percent(long part) const {
    return 100.0 * static_cast<double>(part) / static_cast<double>(games);
  }
};

const char* kDifficultyWords[] = {"", "novice", "experienced", "master"};

// Plays every deal of every layout, shared between two threads (the machines are shared).
Shares measure(const std::vector<LayoutFile>& layouts, RuleSet rules, int difficulty, Style style,
               int paceMs) {
  const long games = dealsOfEachLayout() * static_cast<long>(layouts.size());
  std::vector<BotGame> ends(static_cast<std::size_t>(games));
  std::atomic<long> next{0};
  const auto work = [&] {
    for (long g = next++; g < games; g = next++)
      ends[static_cast<std::size_t>(g)] =
          PlayStyleGame(layouts[static_cast<std::size_t>(g) % layouts.size()], rules, difficulty,
                        style, paceMs, static_cast<std::uint64_t>(g + 1000000L * difficulty));
  };
  std::thread helper(work);
  work();
  helper.join();
  Shares shares;
  for (const BotGame& end : ends) shares.Count(end);
  return shares;
}

TEST(Balance, EveryRuleSetDifficultyStyleAndPace) {
  const auto layouts = ShippedLayouts();
  ASSERT_FALSE(layouts.empty());
  for (const RuleSet rules : {RuleSet::Classic, RuleSet::Balanced})
    for (int difficulty = 1; difficulty <= 3; ++difficulty)
      for (const Style style : {Style::Steady, Style::Sensible, Style::Holding})
        for (const int paceMs : {2000, 3500}) {
          const Shares s = measure(layouts, rules, difficulty, style, paceMs);
          std::printf(
              "balance: %s %s %s at %s s: %.0f %% won, %.0f %% lost at the limit, %.0f %% lost "
              "stalled, %.0f %% lost without progress, %.0f %% unended, mean %.1f min\n",
              RuleSetWord(rules), kDifficultyWords[difficulty], StyleWord(style),
              paceMs == 2000 ? "2" : "3.5", s.Percent(s.won), s.Percent(s.atLimit),
              s.Percent(s.stalled), s.Percent(s.noProgress), s.Percent(s.unended),
              s.ms / static_cast<double>(s.games) / 60000);
          // Balanced ends every game; Classic all but a few in a thousand of a quick steady
          // player's. (A sensible one may wait for ever in a game whose every pair is
          // replaced by two twins.)
          const std::string line = std::string(RuleSetWord(rules)) + " " +
                                   kDifficultyWords[difficulty] + " " + StyleWord(style);
          if (rules == RuleSet::Balanced) {
            EXPECT_EQ(s.unended, 0) << line;
          } else if (style == Style::Steady && paceMs == 2000) {
            EXPECT_LT(s.Percent(s.unended), 0.5) << line;
          }
        }
}

}  // namespace
