#include "shell/Program.h"

#include "shell/Events.h"

void CreateProgram(platform::Application& app, Program& program) {
  // The data module first: the windows' creation handlers use its data folder and pictures.
  program.DataEvents = &app.Create<TDataEvents>(program);
}
