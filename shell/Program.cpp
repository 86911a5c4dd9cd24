#include "shell/Program.h"

#include "game/GameWindow.h"
#include "records/HighScoreWindow.h"
#include "records/LoadDialog.h"
#include "records/SaveDialog.h"
#include "screens/InstructionsWindow.h"
#include "screens/MainMenuWindow.h"
#include "screens/NewGameDialog.h"
#include "services/DataModule.h"

void CreateProgram(platform::Application& app, Program& program) {
  // The data module first: the windows' creation handlers use its data folder and pictures.
  // The main menu is the first window, and so the main one.
  program.DataEvents = &app.Create<TDataEvents>(program);
  // Before the main menu, whose showing starts its music.
  program.Settings.Load(app, program.DataEvents->DataDir + "Settings.txt");
  program.Fmainmenu = &app.Create<TFmainmenu>(program);
  program.MainMenuForm = program.Fmainmenu;
  program.Finstructions = &app.Create<TFinstructions>(program);
  program.Fnewgame = &app.Create<TFnewgame>(program);
  program.Floadgame = &app.Create<TFloadgame>(program);
  program.Fgame = &app.Create<TFgame>(program);
  program.Fsavegame = &app.Create<TFsavegame>(program);
  program.FhighScores = &app.Create<TFhighScores>(program);
}
