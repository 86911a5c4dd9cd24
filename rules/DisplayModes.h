#pragma once
// The rules of the display switch, over the primary display's numbered mode list.
#include <cstdint>
#include <optional>
#include <span>

struct ScreenMode {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint32_t bitsPerPixel = 0;
};

// A screen of 800 x 600 at more than 15 bits per pixel needs no switch.
bool DisplayIsSuitable(const ScreenMode& screen);

// The number of the last listed mode of the screen's width, height and depth: of modes that
// differ only in refresh rate, the one listed last.
std::optional<std::int32_t> FindDesktopMode(std::span<const ScreenMode> modes,
                                            const ScreenMode& screen);

// The number of the first listed mode of 800 x 600 at 32 or 24 bits per pixel, neither
// depth preferred.
std::optional<std::int32_t> FindGameMode(std::span<const ScreenMode> modes);
