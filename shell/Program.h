#pragma once
// The program's objects, created once each at start-up; the windows reach each other here.
#include "platform/Application.h"
#include "services/PlayerSettings.h"

class TDataEvents;
class TFmainmenu;
class TFinstructions;
class TFnewgame;
class TFloadgame;
class TFgame;
class TFsavegame;
class TFhighScores;

struct Program {
  TDataEvents* DataEvents = nullptr;
  TFmainmenu* Fmainmenu = nullptr;
  TFinstructions* Finstructions = nullptr;
  TFnewgame* Fnewgame = nullptr;
  TFloadgame* Floadgame = nullptr;
  TFgame* Fgame = nullptr;
  TFsavegame* Fsavegame = nullptr;
  TFhighScores* FhighScores = nullptr;
  // The main menu seen as a plain window, for those that only show or hide it.
  platform::Form* MainMenuForm = nullptr;
  // The music and sound switches, shared by the windows that play.
  PlayerSettings Settings;
};

// Creates the data module and then the windows, in the start-up order.
void CreateProgram(platform::Application& app, Program& program);
