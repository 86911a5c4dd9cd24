// Commands that lead to the other windows.
#include "game/Game.h"
#include "shell/Program.h"

// The other windows join as they are built.
void TFgame::Newgame1Click() {}
void TFgame::Loadgame1Click() {}
void TFgame::Savegame1Click() {}
void TFgame::Mainmenu1Click() {}
void TFgame::Help1Click() {}
void TFgame::offerScore() {}

void TFgame::CMDokClick() {
  Pmessage.Hide();
  Hide();
  Game1.Enabled = true;
  Pause1.Enabled = true;
}
