// Commands that lead to the other windows.
#include "game/GameWindow.h"
#include "records/HighScoreWindow.h"
#include "records/LoadDialog.h"
#include "records/SaveDialog.h"
#include "screens/InstructionsWindow.h"
#include "screens/MainMenuWindow.h"
#include "screens/NewGameDialog.h"
#include "shell/Program.h"

void TFgame::Newgame1Click() {
  program_.Fnewgame->Show();
}

void TFgame::Loadgame1Click() {
  program_.Floadgame->Show();
}

void TFgame::Savegame1Click() {
  program_.Fsavegame->Show();
}

void TFgame::offerScore() {
  program_.FhighScores->CompareScores(Score);
}

void TFgame::Help1Click() {
  program_.Finstructions->Show();
}

// The menu shows before the game hides, so the screen is never empty in between.
void TFgame::Mainmenu1Click() {
  program_.Fmainmenu->Show();
  Hide();
}

// The table ends on top of the main menu, with the game window hidden.
void TFgame::CMDokClick() {
  Pmessage.Hide();
  program_.FhighScores->Show();
  Hide();
  program_.Fmainmenu->Show();
  program_.FhighScores->BringToFront();
  Game1.Enabled = true;
  Pause1.Enabled = true;
}
