/*
 * Decides whether the screen needs a mode switch, and finds in the display's mode list the mode to
 * return to and the 800 x 600 mode to play in. A mode's number is its index in the list.
 */
#include "rules/DisplayModes.h"

bool DisplayIsSuitable(const ScreenMode& screen) {
  return screen.width == 800 && screen.height == 600 && screen.bitsPerPixel > 15;
}

std::optional<std::int32_t> FindDesktopMode(std::span<const ScreenMode> modes,
                                            const ScreenMode& screen) {
  std::optional<std::int32_t> found;
  for (std::size_t i = 0; i < modes.size(); ++i)
    if (modes[i].width == screen.width && modes[i].height == screen.height &&
        modes[i].bitsPerPixel == screen.bitsPerPixel)
      found = static_cast<std::int32_t>(i);
  return found;
}

std::optional<std::int32_t> FindGameMode(std::span<const ScreenMode> modes) {
  for (std::size_t i = 0; i < modes.size(); ++i)
    if (modes[i].width == 800 && modes[i].height == 600 &&
        (modes[i].bitsPerPixel == 32 || modes[i].bitsPerPixel == 24))
      return static_cast<std::int32_t>(i);
  return std::nullopt;
}
