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
  // Only the main menu's pictures are in the first frame; the other windows' are decoded
  // once it shows, which brings it to the screen sooner.
  if (program_.Fmainmenu == nullptr)
    platform::LoadJpegResource(Name, Graphic);
  else
    app().AfterFirstFrame(
        [name = std::string(Name), &Graphic] { platform::LoadJpegResource(name, Graphic); });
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
  if (display.Windowed() || DisplayIsSuitable(display)) {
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
  // Nothing failed: the scaled picture fills the screen instead, and there is nothing to
  // switch back.
  if (!game) {
    display.FillScreen();
    Unit.DisplayUntouched = true;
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
  if (game != nullptr && game->Showing() && !game->Ended()) game->PauseSurface(false);
}
