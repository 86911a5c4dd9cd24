#include "services/DataModule.h"

#include <filesystem>

#include "game/GameWindow.h"
#include "platform/Application.h"
#include "platform/Resources.h"
#include "rules/DisplayModes.h"
#include "rules/ScrambledLines.h"
#include "shell/Program.h"

TDataEvents::TDataEvents(platform::Application& app, Program& program)
    : DataModule(app), program_(program) {
  app.OnDeactivate = [this] { ApplicationEventDeactivate(); };
  app.OnRestore = [this] { ApplicationEventRestore(); };
}

TDataEvents::~TDataEvents() {
  app().OnDeactivate = nullptr;
  app().OnRestore = nullptr;
}

void TDataEvents::DataModuleCreate() {
  DataDir = std::filesystem::current_path().string() + "/";
}

void TDataEvents::LoadJPEGFromRes(std::string_view Name, platform::Bitmap& Graphic) const {
  platform::LoadJpegResource(Name, Graphic);
}

std::string TDataEvents::Crypt(std::string_view Line) const {
  return ::Crypt(Line);
}

void TDataEvents::refuseDisplay(const std::string& message) {
  app().ShowMessage(message);
  Unit.DisplayUntouched = true;
}

void TDataEvents::ActivateDisplay() {
  if (Unit.DisplayUntouched) return;
  platform::DisplayBackend& display = app().Display();
  if (DisplayIsSuitable(display)) {
    Unit.DisplayUntouched = true;
    return;
  }
  // An earlier search's finding stands when this one finds nothing.
  if (const auto desktop = FindDesktopMode(display)) SavedModeNum = desktop;
  if (!SavedModeNum) {
    refuseDisplay("Can't save display settings; Resolution change failed");
    return;
  }
  const auto game = FindGameMode(display);
  if (!game) {
    refuseDisplay("Can't change the display mode");
    return;
  }
  if (const auto message = DisplayChangeMessage(display.ChangeMode(*game)))
    app().ShowMessage(*message);
}

void TDataEvents::DeactivateDisplay() {
  if (Unit.DisplayUntouched || !SavedModeNum) return;
  platform::DisplayBackend& display = app().Display();
  platform::DisplayMode desktop;
  if (display.EnumMode(*SavedModeNum, desktop)) display.ChangeMode(desktop);
}

void TDataEvents::ApplicationEventDeactivate() {
  app().Minimize();
  DeactivateDisplay();
  TFgame* game = program_.Fgame;
  if (game != nullptr && game->Showing()) game->PauseSurface(true);
}

void TDataEvents::ApplicationEventRestore() {
  ActivateDisplay();
  TFgame* game = program_.Fgame;
  // A game under another window (help, a dialog) waits for the player to come back to it.
  if (game != nullptr && game->Active() && !game->Ended()) game->PauseSurface(false);
}
