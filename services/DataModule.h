#pragma once
// The shared data module: the data folder, the JPEG pictures of the resources, the
// scrambling of data-file lines, and the display mode across the application's activation.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Bitmap.h"
#include "platform/Component.h"
#include "platform/Form.h"
#include "services/PlayerSettings.h"

// State of the events unit, one copy for the program.
struct EventsUnit {
  // Once set, the display is left alone for the rest of the run.
  bool DisplayUntouched = false;
};

class TDataEvents : public platform::DataModule {
 public:
  explicit TDataEvents(platform::Application& app);
  ~TDataEvents() override;

  // The folder that was current at creation, followed by "/"; never changed.
  std::string DataDir;
  // The desktop's mode in the display's list, once a search has found it.
  std::optional<std::int32_t> SavedModeNum;
  EventsUnit Unit;
  // The music and sound switches, read at creation, before any music plays.
  PlayerSettings Settings;
  // What the game does when the application loses and regains activation; set at start-up.
  std::function<void()> OnDeactivated, OnRestored;

  // Decodes the JPEG resource Name into Graphic, at the picture's own size.
  void LoadJPEGFromRes(std::string_view Name, platform::Bitmap& Graphic) const;
  // Decodes it into Graphic only while Owner shows: for the backgrounds of the dialogs.
  void LoadJPEGWhileShown(platform::Form& Owner, std::string_view Name,
                          platform::Bitmap& Graphic) const;

  // Puts the display into 800 x 600 at 32 or 24 bits, and back into the desktop's mode.
  void ActivateDisplay();
  void DeactivateDisplay();

  // The application's loss and return of activation.
  void ApplicationEventDeactivate();
  void ApplicationEventRestore();

 protected:
  void DataModuleCreate() override;

 private:
  void refuseDisplay(const std::string& message);
};

// What the player is told of a refused display switch; nothing for success and unknown codes.
std::optional<std::string> DisplayChangeMessage(int result);
