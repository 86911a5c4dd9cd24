#include "shell/Program.h"

#include "game/GameWindow.h"
#include "records/HighScoreWindow.h"
#include "records/LoadDialog.h"
#include "records/SaveDialog.h"
#include "records/StatisticsWindow.h"
#include "screens/InstructionsWindow.h"
#include "screens/MainMenuWindow.h"
#include "screens/NewGameDialog.h"
#include "services/DataModule.h"

void WireNavigation(Program& p) {
  TFgame& game = *p.Fgame;
  TFmainmenu& menu = *p.Fmainmenu;
  TFhighScores& table = *p.FhighScores;

  p.DataEvents->OnDeactivated = [&game] { game.ApplicationDeactivated(); };
  p.DataEvents->OnRestored = [&game] { game.ApplicationRestored(); };

  menu.OpenNewGame = [&p] { p.Fnewgame->Show(); };
  menu.OpenLoadGame = [&p] { p.Floadgame->Show(); };
  menu.OpenInstructions = [&p] { p.Finstructions->Show(); };
  menu.OpenHighScores = [&table] { table.Show(); };
  menu.StopGameMusic = [&game] { game.StopMusic(); };

  game.OpenNewGame = menu.OpenNewGame;
  game.OpenLoadGame = menu.OpenLoadGame;
  game.OpenSaveGame = [&p] { p.Fsavegame->Show(); };
  game.OpenInstructions = menu.OpenInstructions;
  game.OpenMainMenu = [&menu] { menu.Show(); };
  // The statistics come over whichever window asked, the game in hand's row marked.
  const auto openStatistics = [&game, &p] { p.Fstatistics->ShowFor(game.StatisticsKey()); };
  game.OpenStatistics = openStatistics;
  table.OpenStatistics = openStatistics;
  game.OfferScore = [&table](std::int32_t score) { table.CompareScores(score); };
  // The table ends on top of the main menu, with the game window hidden.
  game.ShowTableAfterGame = [&game, &menu, &table] {
    table.Show();
    game.Hide();
    menu.Show();
    table.BringToFront();
  };

  // The game shows before the menu hides, so a failed deal never leaves an empty screen.
  p.Fnewgame->OnStart = [&game, &menu](const std::string& layoutFile, int difficulty,
                                       std::optional<std::uint32_t> number) {
    game.StartGame(layoutFile, difficulty, number);
    menu.Hide();
  };
  p.Floadgame->OnLoad = [&game, &menu](const SavedGame& saved) {
    game.RestoreGame(saved);
    menu.Hide();
  };
  p.Fsavegame->TakeSnapshot = [&game] { return game.Snapshot(); };
  p.Fsavegame->OnSaved = [&game](const std::string& name) {
    game.AddComment("Saved as " + name + ".");
  };
}

void CreateProgram(platform::Application& app, Program& program) {
  // The data module first: the windows' creation handlers use its data folder and pictures.
  // The main menu is the first window, and so the main one. The others follow in their
  // order right after its first frame shows, before any input is handled: the first frame
  // waits for no font, list or file of theirs.
  program.DataEvents = &app.Create<TDataEvents>();
  TDataEvents& data = *program.DataEvents;
  program.Fmainmenu = &app.Create<TFmainmenu>(data);
  app.AfterFirstFrame([&app, &program, &data] {
    program.Finstructions = &app.Create<TFinstructions>(data);
    program.Fnewgame = &app.Create<TFnewgame>(data);
    program.Floadgame = &app.Create<TFloadgame>(data);
    program.Fgame = &app.Create<TFgame>(data);
    program.Fsavegame = &app.Create<TFsavegame>(data);
    program.FhighScores = &app.Create<TFhighScores>(data);
    program.Fstatistics = &app.Create<TFstatistics>(data);
    WireNavigation(program);
  });
}
