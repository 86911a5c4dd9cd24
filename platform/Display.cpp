/*
 * FakeDisplay serves a fixed list of modes and records each switch asked of it, answering with a
 * settable result code. The backend hands out one whose only mode is already the screen's mode.
 */
#include "platform/Display.h"

#include "platform/Backend.h"

namespace platform {

FakeDisplay::FakeDisplay(std::vector<DisplayMode> modes, DisplayMode screen)
    : modes_(std::move(modes)), screen_(screen) {}

bool FakeDisplay::EnumMode(int number, DisplayMode& mode) {
  if (number < 0 || number >= static_cast<int>(modes_.size())) return false;
  mode = modes_[static_cast<std::size_t>(number)];
  // The list position is stamped on the copy, so ChangeMode's record can name it.
  mode.number = number;
  return true;
}

int FakeDisplay::ChangeMode(const DisplayMode& mode) {
  // Every request is recorded, refused ones included.
  switches.push_back(mode.number);
  if (changeResult == dispchange::Successful) screen_ = mode;
  return changeResult;
}

std::unique_ptr<DisplayBackend> Backend::MakeDisplay() {
  // A screen that is already what the game needs: nothing to switch.
  const DisplayMode game{800, 600, 32};
  return std::make_unique<FakeDisplay>(std::vector<DisplayMode>{game}, game);
}

}  // namespace platform
