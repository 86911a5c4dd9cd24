#pragma once
// The program's objects, created once each at start-up, and the navigation between them.
#include "platform/Application.h"

class TDataEvents;
class TFmainmenu;
class TFinstructions;
class TFnewgame;
class TFloadgame;
class TFgame;
class TFsavegame;
class TFhighScores;

// The program's name on the desktop and over its message boxes.
inline constexpr const char* kProgramTitle = "Quorvel";

struct Program {
  TDataEvents* DataEvents = nullptr;
  TFmainmenu* Fmainmenu = nullptr;
  TFinstructions* Finstructions = nullptr;
  TFnewgame* Fnewgame = nullptr;
  TFloadgame* Floadgame = nullptr;
  TFgame* Fgame = nullptr;
  TFsavegame* Fsavegame = nullptr;
  TFhighScores* FhighScores = nullptr;
};

// Creates the data module and the main menu, then, once Start has shown the main menu's
// first frame, the other windows in the start-up order, and wires who shows whom.
void CreateProgram(platform::Application& app, Program& program);
// Who shows whom: the one place where the windows meet. Wires the windows the program holds.
void WireNavigation(Program& program);
