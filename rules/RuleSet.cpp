/*
 * Maps rule sets to and from their settings words, and gives Balanced's drop limit by difficulty.
 */
#include "rules/RuleSet.h"

const char* RuleSetWord(RuleSet rules) {
  return rules == RuleSet::Balanced ? "balanced" : "classic";
}

std::optional<RuleSet> RuleSetNamed(std::string_view word) {
  for (const RuleSet rules : {RuleSet::Classic, RuleSet::Balanced})
    if (word == RuleSetWord(rules)) return rules;
  return std::nullopt;
}

int NoProgressLimit(int difficulty) {
  constexpr int kLimits[] = {80, 60, 21};
  // The difficulty is clamped to 1..3, so 0 gives 80 and 5 gives 21.
  return kLimits[difficulty <= 1 ? 0 : difficulty >= 3 ? 2 : 1];
}
