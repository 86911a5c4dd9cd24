#pragma once
// The program's objects, created once each at start-up; the windows reach each other here.
#include "platform/Application.h"

class TDataEvents;

struct Program {
  TDataEvents* DataEvents = nullptr;
};

// Creates the data module and then the windows, in the start-up order.
void CreateProgram(platform::Application& app, Program& program);
