#include "shell/Program.h"

#include "game/Game.h"
#include "records/HighScores.h"
#include "screens/Instructions.h"
#include "screens/Mainmenu.h"
#include "shell/Events.h"

void CreateProgram(platform::Application& app, Program& program) {
  // The data module first: the windows' creation handlers use its data folder and pictures.
  // The main menu is the first window, and so the main one.
  program.DataEvents = &app.Create<TDataEvents>(program);
  program.Fmainmenu = &app.Create<TFmainmenu>(program);
  program.MainMenuForm = program.Fmainmenu;
  program.Finstructions = &app.Create<TFinstructions>(program);
  program.Fgame = &app.Create<TFgame>(program);
  program.FhighScores = &app.Create<TFhighScores>(program);
}
