#pragma once
// The primary display's modes: a list numbered from 0, the screen as it is now, and a switch
// to a listed mode that answers with a result code.
#include <cstdint>
#include <vector>

namespace platform {

struct DisplayMode {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint32_t bitsPerPixel = 0;
  int refreshRate = 0;
  int number = -1;  // its place in the list, filled in by EnumMode
};

// Result codes of a switch.
namespace dispchange {
inline constexpr int Successful = 0;
inline constexpr int Restart = 1;
inline constexpr int Failed = -1;
inline constexpr int BadMode = -2;
inline constexpr int NotUpdated = -3;
inline constexpr int BadFlags = -4;
inline constexpr int BadParam = -5;
}  // namespace dispchange

class DisplayBackend {
 public:
  virtual ~DisplayBackend() = default;
  // Fills mode with the listed mode `number`; false past the end of the list.
  virtual bool EnumMode(int number, DisplayMode& mode) = 0;
  // Switches to a mode as EnumMode gave it.
  virtual int ChangeMode(const DisplayMode& mode) = 0;
  virtual std::uint32_t ScreenWidth() = 0;
  virtual std::uint32_t ScreenHeight() = 0;
  virtual std::uint32_t Depth() = 0;
  // Where the game's mode cannot be had: the picture fills the screen, scaled, as the
  // switch would have made it.
  virtual void FillScreen() = 0;
  // The player asked for an ordinary window: the display is never switched.
  virtual bool Windowed() = 0;
};

// A display with a given list, whose screen takes every mode switched to. It serves the
// tests and every screen that cannot switch.
class FakeDisplay : public DisplayBackend {
 public:
  FakeDisplay(std::vector<DisplayMode> modes, DisplayMode screen);

  bool EnumMode(int number, DisplayMode& mode) override;
  int ChangeMode(const DisplayMode& mode) override;
  std::uint32_t ScreenWidth() override { return screen_.width; }
  std::uint32_t ScreenHeight() override { return screen_.height; }
  std::uint32_t Depth() override { return screen_.bitsPerPixel; }
  void FillScreen() override { ++screenFills; }
  bool Windowed() override { return windowed; }

  // What ChangeMode answers; a refused switch leaves the screen as it was.
  int changeResult = dispchange::Successful;
  // The numbers of the modes asked for, in order.
  std::vector<int> switches;
  // How often the scaled picture was asked to fill the screen.
  int screenFills = 0;
  bool windowed = false;

 private:
  std::vector<DisplayMode> modes_;
  DisplayMode screen_;
};

}  // namespace platform
