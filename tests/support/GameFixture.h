#pragma once
// The whole program started headless, with helpers to deal and shape games.
#include <string>
#include <tuple>
#include <vector>

#include "support/ScreensFixture.h"

// The program started on a large screen: frames composed at that many pixels a point. A
// fixture takes it as a base before the program starts.
struct AtScale {
  explicit AtScale(platform::Scale scale) { platform::SetDrawingScale(scale); }
  ~AtScale() { platform::SetDrawingScale(1); }
  AtScale(const AtScale&) = delete;
  AtScale& operator=(const AtScale&) = delete;
};

class GameFixture : public ScreensFixture {
 protected:
  GameFixture() { StartProgram(); }

  // Writes a layout file into the data folder's Layout folder and returns its path.
  std::string WriteLayout(const std::string& name, int tileCount,
                          const std::vector<std::string>& rows);
  // Deals a layout at a difficulty and shows the game window, as the new-game dialog does.
  void StartGame(const std::string& layoutPath, int difficulty);
  // Puts the board in a known state: every tile listed, nothing else.
  void SetBoard(const std::vector<std::tuple<int, int, int, int>>& tiles);
  void ClickCell(int c, int r);
  // The board surface alone, painted whole as a frame composes it.
  platform::Bitmap SurfacePicture();
};
