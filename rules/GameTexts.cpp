#include "rules/GameTexts.h"

#include <filesystem>

namespace {
std::string gameComment(const char* opening, const std::string& layoutFile, int difficulty) {
  return opening + std::filesystem::path(layoutFile).filename().string() + ". Difficulty " +
         std::to_string(difficulty) + "/3.)";
}
}  // namespace

std::string ScoreCaption(std::int32_t score) {
  return "Scores: " + std::to_string(score);
}

std::string PairComment(std::int32_t pieceCount, std::int32_t points) {
  return std::to_string(pieceCount) + " pieces on the board. " + std::to_string(points) +
         " points.";
}

std::string DropComment(std::int32_t pieceCount, std::int32_t seconds) {
  return "There is now " + std::to_string(pieceCount) + " Pieces on the board. " +
         std::to_string(seconds) + " Seconds elapsed.";
}

std::string WinSentence(std::int32_t score) {
  return "You gathered " + std::to_string(score) + " points";
}

std::string NewGameComment(const std::string& layoutFile, int difficulty) {
  return gameComment("New game starts(", layoutFile, difficulty);
}

std::string LoadedComment(const std::string& layoutFile, int difficulty) {
  return gameComment("The game has been loaded(", layoutFile, difficulty);
}

std::string ThemeComment(const std::string& caption) {
  return "New theme: " + caption;
}
