#pragma once
// The rules of the display switch, over the primary display's numbered mode list.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Display.h"

// A screen of 800 x 600 at more than 15 bits per pixel needs no switch.
bool DisplayIsSuitable(platform::DisplayBackend& display);

// The number of the last listed mode of the screen's width, height and depth: of modes that
// differ only in refresh rate, the one listed last.
std::optional<std::int32_t> FindDesktopMode(platform::DisplayBackend& display);

// The first listed mode of 800 x 600 at 32 or 24 bits per pixel, neither depth preferred.
std::optional<platform::DisplayMode> FindGameMode(platform::DisplayBackend& display);

// What the player is told of a refused switch; nothing for success and unknown codes.
std::optional<std::string> DisplayChangeMessage(int result);
