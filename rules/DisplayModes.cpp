#include "rules/DisplayModes.h"

bool DisplayIsSuitable(platform::DisplayBackend& display) {
  return display.ScreenWidth() == 800 && display.ScreenHeight() == 600 && display.Depth() > 15;
}

std::optional<std::int32_t> FindDesktopMode(platform::DisplayBackend& display) {
  const std::uint32_t width = display.ScreenWidth();
  const std::uint32_t height = display.ScreenHeight();
  const std::uint32_t depth = display.Depth();
  std::optional<std::int32_t> found;
  platform::DisplayMode mode;
  for (std::int32_t i = 0; display.EnumMode(i, mode); ++i)
    if (mode.width == width && mode.height == height && mode.bitsPerPixel == depth) found = i;
  return found;
}

std::optional<platform::DisplayMode> FindGameMode(platform::DisplayBackend& display) {
  platform::DisplayMode mode;
  for (int i = 0; display.EnumMode(i, mode); ++i)
    if (mode.width == 800 && mode.height == 600 &&
        (mode.bitsPerPixel == 32 || mode.bitsPerPixel == 24))
      return mode;
  return std::nullopt;
}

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
