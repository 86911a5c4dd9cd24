/*
 * Builds the texts for the score label, comment line and message panel from counts, names and rule
 * sets. Each function only assembles a string from its arguments and keeps no state, so the
 * callers alone decide when a text is shown. The two game comments share one private helper, and
 * so differ only in their opening words.
 */
#include "rules/GameTexts.h"

#include <filesystem>

namespace {
std::string gameComment(const char* opening, const std::string& layoutFile, int difficulty) {
  // Only the file name of the layout path is shown: "Layout/Tower.lay" at difficulty 2 gives the
  // opening, then "Tower.lay. Difficulty 2/3.)".
  return opening + std::filesystem::path(layoutFile).filename().string() + ". Difficulty " +
         std::to_string(difficulty) + "/3.)";
}
}  // namespace

std::string ScoreCaption(std::int32_t score) {
  return "Scores: " + std::to_string(score);
}

std::string TilesCaption(std::int32_t pieceCount, std::int32_t maxPieces) {
  // A limit of 0 means no layout was dealt, so the caption goes blank instead of reading "Tiles 0
  // / 0".
  if (maxPieces == 0) return "";
  return "Tiles " + std::to_string(pieceCount) + " / " + std::to_string(maxPieces);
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

std::string GameNumberComment(std::uint32_t number) {
  return "Game " + std::to_string(number) + ".";
}

std::string ThemeComment(const std::string& caption) {
  return "New theme: " + caption;
}

std::string HintComment(std::int32_t taken, std::int32_t worth) {
  const std::string match = "Hint: the marked tiles match.";
  // A score of 0 has its own sentence, since "It cost 0 points" would read oddly.
  if (taken == 0) return match + " With a score of 0 it costs nothing.";
  const std::string cost = match + " It cost " + std::to_string(taken) + " points";
  // Taken below worth means the score capped the cost: a pair worth 40 with a score of 25 takes
  // 25, and the text says the whole score went.
  return cost + (taken < worth ? ", all the score there was." : ".");
}

std::string NoPairComment(bool tileCanFall) {
  return tileCanFall ? "No free pair: wait for the next tile."
                     : "No free pair: let go of the selected tile so that the next can fall.";
}

std::string NoPairHint(bool tileCanFall) {
  return tileCanFall ? "Hint: no pair is free. Wait for the next tile."
                     : "Hint: no pair is free. Let go of the selected tile so that the next can "
                       "fall.";
}

std::string NoProgressSentence(int limit) {
  return "No new low for " + std::to_string(limit) + " drops: you lost";
}

std::string DropsLeftCaption(int dropsLeft) {
  return "Drops left " + std::to_string(dropsLeft);
}

std::string LowestCaption(int lowest) {
  return "Lowest " + std::to_string(lowest);
}

std::string RulesChoiceComment(RuleSet rules) {
  // Any rule set other than Balanced is named Classic.
  return std::string(rules == RuleSet::Balanced ? "Balanced" : "Classic") +
         " rules from the next deal";
}

std::string RulesOfDeal(RuleSet rules) {
  // The leading space lets the result be appended straight onto a deal's comment; Classic appends
  // nothing.
  return rules == RuleSet::Balanced ? " Balanced rules." : "";
}
