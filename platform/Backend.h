#pragma once
// What the application needs of a screen, an input source and a clock. The SDL back end
// serves the player; the headless one serves the tests with a manual clock.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Display.h"
#include "platform/Event.h"
#include "platform/MessageBox.h"

namespace platform {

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
  // Where the window shows a frame of width x height points pixel for pixel, packed as a
  // bitmap is: the window's own pixels viewed as that frame, so that a frame composed there
  // needs no copy. `renewed` when they are not those of the last frame (the window changed):
  // the whole frame is composed again. Elsewhere no frame, and frames are composed apart.
  struct Canvas {
    Bitmap* frame = nullptr;
    bool renewed = false;
  };
  virtual Canvas WindowCanvas(int width, int height) {
    (void)width;
    (void)height;
    return {};
  }
  // changed: the parts of the plane drawn anew since the last frame; empty when the whole
  // frame is new. The frame may be the window's canvas.
  virtual void Present(const Bitmap& frame, const std::string& caption,
                       const std::vector<Rect>& changed) = 0;
  // A message box opened over the window, and the last open one closed again.
  virtual void MessageShown(const std::string& title, const std::string& text, MessageKind kind) {
    (void)title;
    (void)text;
    (void)kind;
  }
  virtual void MessageClosed() {}
  virtual void Minimize() = 0;
  // The display modes of this screen; by default a screen that needs no switch.
  virtual std::unique_ptr<DisplayBackend> MakeDisplay();
};

// How the player wants the game shown.
struct ScreenSettings {
  // An ordinary resizable desktop window instead of the whole screen.
  bool window = false;
};

// Opens the window of the given title and size (borderless, or an ordinary one); raises a
// RuntimeError with one clear sentence, naming the title, when there is no display.
std::unique_ptr<Backend> MakeSdlBackend(const std::string& title, int width, int height,
                                        ScreenSettings settings = {});

}  // namespace platform
