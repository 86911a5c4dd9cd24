#include "shell/Program.h"

#include "game/Game.h"
#include "shell/Events.h"

void CreateProgram(platform::Application& app, Program& program) {
  // The data module first: the windows' creation handlers use its data folder and pictures.
  program.DataEvents = &app.Create<TDataEvents>(program);
  program.Fgame = &app.Create<TFgame>(program);
}
