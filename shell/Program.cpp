#include "shell/Program.h"

#include "game/Game.h"
#include "records/HighScores.h"
#include "records/Loadgame.h"
#include "records/Savegame.h"
#include "screens/Instructions.h"
#include "screens/Mainmenu.h"
#include "screens/Newgame.h"
#include "shell/Events.h"

void CreateProgram(platform::Application& app, Program& program) {
  // The data module first: the windows' creation handlers use its data folder and pictures.
  // The main menu is the first window, and so the main one.
  program.DataEvents = &app.Create<TDataEvents>(program);
  program.Fmainmenu = &app.Create<TFmainmenu>(program);
  program.MainMenuForm = program.Fmainmenu;
  program.Finstructions = &app.Create<TFinstructions>(program);
  program.Fnewgame = &app.Create<TFnewgame>(program);
  program.Floadgame = &app.Create<TFloadgame>(program);
  program.Fgame = &app.Create<TFgame>(program);
  program.Fsavegame = &app.Create<TFsavegame>(program);
  program.FhighScores = &app.Create<TFhighScores>(program);
}
