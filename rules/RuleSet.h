#pragma once
// The two rule sets a game is played under. Classic is the game as it always was; Balanced
// lets a tile start a new stack on the layout's own ground and ends a game that makes no
// progress, so that skill and difficulty decide who wins.
#include <optional>
#include <string_view>

enum class RuleSet { Classic, Balanced };

// "classic" or "balanced", as the settings file keeps it.
const char* RuleSetWord(RuleSet rules);
std::optional<RuleSet> RuleSetNamed(std::string_view word);

// Balanced: the drops allowed since the tile count last reached a new low, by difficulty.
int NoProgressLimit(int difficulty);
