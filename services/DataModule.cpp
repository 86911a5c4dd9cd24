/*
 * Keeps the data folder and player settings, decodes JPEG resources, and switches the display
 * between the desktop's mode and the game's as the application loses and regains activation.
 * Unit.DisplayUntouched is a latch: once it is set, neither switch runs again. SavedModeNum, found
 * by ActivateDisplay, is the mode DeactivateDisplay returns to, so a switch back can happen only
 * after an activation has found it.
 */
#include "services/DataModule.h"

#include <filesystem>
#include <vector>

#include "platform/Application.h"
#include "platform/Resources.h"
#include "rules/DataFolder.h"
#include "rules/DisplayModes.h"

TDataEvents::TDataEvents(platform::Application& app) : DataModule(app) {
  // The handlers capture this, and the destructor clears them so the application cannot call into
  // a destroyed module.
  app.OnDeactivate = [this] { ApplicationEventDeactivate(); };
  app.OnRestore = [this] { ApplicationEventRestore(); };
}

TDataEvents::~TDataEvents() {
  app().OnDeactivate = nullptr;
  app().OnRestore = nullptr;
}

void TDataEvents::DataModuleCreate() {
  DataDir = std::filesystem::current_path().string() + "/";
  RemoveStaleTemporaries(DataDir);
  // Settings are read after DataDir is set, since their file lies in it.
  Settings.Load(app(), SettingsFile(DataDir));
}

void TDataEvents::LoadJPEGFromRes(std::string_view Name, platform::Bitmap& Graphic) const {
  platform::LoadJpegResource(Name, Graphic);
}

void TDataEvents::LoadJPEGWhileShown(platform::Form& Owner, std::string_view Name,
                                     platform::Bitmap& Graphic) const {
  // The lambda owns a copy of the name rather than depending on the caller's view.
  Owner.DecodeWhileShown(Graphic, [name = std::string(Name)](platform::Bitmap& picture) {
    platform::LoadJpegResource(name, picture);
  });
}

void TDataEvents::refuseDisplay(const std::string& message) {
  app().ShowMessage(message);
  Unit.DisplayUntouched = true;
}

namespace {

std::vector<ScreenMode> listedModes(platform::DisplayBackend& display) {
  std::vector<ScreenMode> modes;
  platform::DisplayMode mode;
  // Modes are asked for from 0 until the first refusal, so a mode's place in the list is its
  // number for EnumMode.
  for (int i = 0; display.EnumMode(i, mode); ++i)
    modes.push_back({mode.width, mode.height, mode.bitsPerPixel});
  return modes;
}

}  // namespace

std::optional<std::string> DisplayChangeMessage(int result) {
  namespace dc = platform::dispchange;
  switch (result) {
    case dc::BadFlags:
      return "DISP_CHANGE_BADFLAGS: An invalid set of flags was passed in.";
    case dc::NotUpdated:
      return "DISP_CHANGE_NOTUPDATED: Unable to write settings to the registry.";
    case dc::BadMode:
      return "DISP_CHANGE_BADMODE: The graphics mode is not supported";
    case dc::Failed:
      return "DISP_CHANGE_FAILED: The display driver failed the specified graphics mode";
    default:
      return std::nullopt;
  }
}

void TDataEvents::ActivateDisplay() {
  if (Unit.DisplayUntouched) return;
  platform::DisplayBackend& display = app().Display();
  const ScreenMode screen{display.ScreenWidth(), display.ScreenHeight(), display.Depth()};
  // A window, or a screen that is already suitable, sets the latch, so the display is never
  // switched.
  if (display.Windowed() || DisplayIsSuitable(screen)) {
    Unit.DisplayUntouched = true;
    return;
  }
  const std::vector<ScreenMode> modes = listedModes(display);
  // An earlier search's finding stands when this one finds nothing.
  if (const auto desktop = FindDesktopMode(modes, screen)) SavedModeNum = desktop;
  if (!SavedModeNum) {
    refuseDisplay("Can't save display settings; Resolution change failed");
    return;
  }
  const auto number = FindGameMode(modes);
  // Nothing failed: the scaled picture fills the screen instead, and there is nothing to
  // switch back.
  if (!number) {
    display.FillScreen();
    Unit.DisplayUntouched = true;
    return;
  }
  platform::DisplayMode game;
  if (!display.EnumMode(*number, game)) {
    refuseDisplay("Can't change the display mode");
    return;
  }
  // A refused change is only reported and does not set the latch, so the next activation tries
  // again.
  if (const auto message = DisplayChangeMessage(display.ChangeMode(game)))
    app().ShowMessage(*message);
}

void TDataEvents::DeactivateDisplay() {
  if (Unit.DisplayUntouched || !SavedModeNum) return;
  platform::DisplayBackend& display = app().Display();
  platform::DisplayMode desktop;
  if (display.EnumMode(*SavedModeNum, desktop)) display.ChangeMode(desktop);
}

void TDataEvents::ApplicationEventDeactivate() {
  // A desktop window stays where it is: with a window manager it would vanish at each
  // click elsewhere.
  if (!app().Display().Windowed()) app().Minimize();
  // The desktop mode is restored after minimizing and before the game hears of the deactivation.
  DeactivateDisplay();
  if (OnDeactivated) OnDeactivated();
}

void TDataEvents::ApplicationEventRestore() {
  // The display is switched back before the game hears of its return.
  ActivateDisplay();
  if (OnRestored) OnRestored();
}
