#pragma once
// What the application needs of a screen, an input source and a clock. The SDL back end
// serves the player; the headless one serves the tests with a manual clock.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Bitmap.h"
#include "platform/Display.h"
#include "platform/Event.h"

namespace platform {

enum class MessageKind { Plain, Error };

class Backend {
 public:
  virtual ~Backend() = default;

  // Milliseconds on the back end's clock.
  virtual std::uint64_t Now() = 0;
  // Only the manual clock can be set; the real one ignores this.
  virtual void SetNow(std::uint64_t) {}
  // Waits up to timeoutMs (negative: forever) for an event; false when none came.
  virtual bool WaitEvent(Event& event, int timeoutMs) = 0;
  // May be called from any thread: ends a WaitEvent early.
  virtual void Wake() = 0;
  virtual void Present(const Bitmap& frame, const std::string& caption) = 0;
  // Blocks until the player closes it.
  virtual void ShowMessage(const std::string& title, const std::string& text, MessageKind kind) = 0;
  virtual void Minimize() = 0;
  // The display modes of this screen; by default a screen that needs no switch.
  virtual std::unique_ptr<DisplayBackend> MakeDisplay();
};

// How the player wants the game shown.
struct ScreenSettings {
  // An ordinary resizable desktop window instead of the whole screen.
  bool window = false;
};

// Opens the 800 x 600 window (borderless, or an ordinary one); raises a RuntimeError with
// one clear sentence when there is no display.
std::unique_ptr<Backend> MakeSdlBackend(int width, int height, ScreenSettings settings = {});

}  // namespace platform
