#pragma once
// The texts that the game shows in its score label, comment line and message panel.
#include <cstdint>
#include <string>

#include "rules/RuleSet.h"

inline constexpr const char* kPausedComment = "The game is paused";
inline constexpr const char* kContinuesComment = "The game continues";
inline constexpr const char* kWinHeadline = "You win";
inline constexpr const char* kLossSentence = "You lost";
inline constexpr const char* kStalledSentence = "No pair is free and no tile can fall: you lost";
inline constexpr const char* kNoGameComment = "There is no game to continue: start a new one";
inline constexpr const char* kNoTileCanFallComment =
    "No stack can take the next tile: it falls once a pair is taken.";
// "Drops left 60" and "Lowest 74": Balanced rules' counters.
std::string DropsLeftCaption(int dropsLeft);
std::string LowestCaption(int lowest);
// "Balanced rules from the next deal".
std::string RulesChoiceComment(RuleSet rules);
// What the comment at a deal adds for its rules: " Balanced rules." or nothing.
std::string RulesOfDeal(RuleSet rules);
// "No new low for 60 drops: you lost".
std::string NoProgressSentence(int limit);

std::string ScoreCaption(std::int32_t score);
// "Tiles 73 / 145": the tiles on the board and the loss limit; empty with no game dealt.
std::string TilesCaption(std::int32_t pieceCount, std::int32_t maxPieces);
std::string PairComment(std::int32_t pieceCount, std::int32_t points);
std::string DropComment(std::int32_t pieceCount, std::int32_t seconds);
std::string WinSentence(std::int32_t score);
// "New game starts(" or "The game has been loaded(", the layout's file name and difficulty.
std::string NewGameComment(const std::string& layoutFile, int difficulty);
std::string LoadedComment(const std::string& layoutFile, int difficulty);
// "Game 48213.": said after the deal's comment, so the game can be played again.
std::string GameNumberComment(std::uint32_t number);
std::string ThemeComment(const std::string& caption);
// A hint's words: the points it took, out of what its pair would score now.
std::string HintComment(std::int32_t taken, std::int32_t worth);
// What is said when no pair is free: a tile can fall, or first the selected one must go.
std::string NoPairComment(bool tileCanFall);
std::string NoPairHint(bool tileCanFall);
