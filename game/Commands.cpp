// Commands that lead to the other windows, and the end of a game.
#include "game/GameWindow.h"
#include "rules/GameTexts.h"

void TFgame::Newgame1Click() {
  OpenNewGame();
}

void TFgame::Loadgame1Click() {
  OpenLoadGame();
}

void TFgame::Savegame1Click() {
  OpenSaveGame();
}

void TFgame::Help1Click() {
  OpenInstructions();
}

// The menu shows before the game hides, so the screen is never empty in between.
void TFgame::Mainmenu1Click() {
  OpenMainMenu();
  Hide();
}

std::string TFgame::lossSentence() const {
  if (State.End == GameEnd::LostStalled) return kStalledSentence;
  if (State.End == GameEnd::LostWithoutProgress)
    return NoProgressSentence(NoProgressLimit(State.Difficulty));
  return kLossSentence;
}

// A won or lost game stays on screen, paused, with its message and the menus dead until Ok.
// A won game offers its score to the high-score table; a lost one gives no entry, and the
// tile count and seconds stand under its message. Either way it enters the statistics.
void TFgame::endGame() {
  PauseSurface(true);
  if (State.End == GameEnd::Won) {
    SendMessage(kWinHeadline, WinSentence(State.Score));
    OfferScore(State.Score);
  } else {
    SendMessage("", lossSentence());
    AddComment(DropComment(State.PieceCount, State.Seconds));
  }
  Game1.Enabled = false;
  Pause1.Enabled = false;
  recordStatistics();
}

void TFgame::CMDokClick() {
  Pmessage.Hide();
  ShowTableAfterGame();
  Game1.Enabled = true;
  Pause1.Enabled = true;
}
