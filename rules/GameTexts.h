#pragma once
// The texts that the game shows in its score label, comment line and message panel.
#include <cstdint>
#include <string>

inline constexpr const char* kPausedComment = "The game is paused";
inline constexpr const char* kContinuesComment = "The game continues";
inline constexpr const char* kWinHeadline = "You win";
inline constexpr const char* kLossSentence = "You lost";

std::string ScoreCaption(std::int32_t score);
std::string PairComment(std::int32_t pieceCount, std::int32_t points);
std::string DropComment(std::int32_t pieceCount, std::int32_t seconds);
std::string WinSentence(std::int32_t score);
// "New game starts(" or "The game has been loaded(", the layout's file name and difficulty.
std::string NewGameComment(const std::string& layoutFile, int difficulty);
std::string LoadedComment(const std::string& layoutFile, int difficulty);
std::string ThemeComment(const std::string& caption);
