// Starting a game: clearing the board and dealing a layout file or a saved game.
#include "game/GameWindow.h"
#include "rules/GameNumber.h"
#include "rules/GameTexts.h"
#include "services/DataModule.h"

void TFgame::FormatSurface() {
  runPieceTimer(false);
  ClearGame(State);
  clearHint();
  Helps = {};
  Redraw();
}

void TFgame::NewLayout() {
  PlayNumber(DrawGameNumber(Generator));
}

void TFgame::PlayNumber(std::uint32_t number) {
  FormatSurface();
  AddComment(State.LayoutFile);
  // The whole file is read and checked before a tile is dealt.
  const Layout layout = ReadLayout(State.LayoutFile);
  GameNumber = number;
  GameRandom = GeneratorOfGame(number);
  State.Rules = data_.Settings.Rules();
  DealLayout(State, layout, GameRandom);
  PieceTimer.SetInterval(PieceInterval(State.Difficulty));
  PauseSurface(false);
  AddComment(NewGameComment(State.LayoutFile, State.Difficulty) + RulesOfDeal(State.Rules) + " " +
             GameNumberComment(number));
  // A deal that could never change is lost at once.
  if (Ended()) endGame();
}

void TFgame::StartGame(const std::string& layoutFile, int difficulty,
                       std::optional<std::uint32_t> number) {
  State.LayoutFile = layoutFile;
  State.Difficulty = static_cast<std::int8_t>(difficulty);
  if (number)
    PlayNumber(*number);
  else
    NewLayout();
  Show();
}

// The save was read and checked whole: its stacks deal as a layout file's would.
void TFgame::RestoreGame(const SavedGame& saved) {
  FormatSurface();
  // A Classic save keeps no number: its stacks deal afresh. The drops after any load follow a
  // generator of their own, as the saved one's state is not kept.
  GameNumber = saved.balanced ? saved.balanced->gameNumber : 0;
  GameRandom = GeneratorOfGame(DrawGameNumber(Generator));
  LoadSavedGame(State, saved, GameRandom);
  // The piece timer keeps the saved game's pace.
  PieceTimer.SetInterval(PieceInterval(State.Difficulty));
  PauseSurface(false);
  Show();
  AddComment(LoadedComment(State.LayoutFile, State.Difficulty) + RulesOfDeal(State.Rules) +
             (GameNumber == 0 ? "" : " " + GameNumberComment(GameNumber)));
  if (Ended()) endGame();
}

SavedGame TFgame::Snapshot() const {
  SavedGame saved = SnapshotOf(State);
  if (saved.balanced) saved.balanced->gameNumber = GameNumber;
  return saved;
}
