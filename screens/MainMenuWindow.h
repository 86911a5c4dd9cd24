#pragma once
// The main menu: the program's first screen and main window. Five items on one picture; the
// item under the pointer shows highlighted, and a click opens its screen or ends the program.
#include <cstdint>
#include <functional>

#include "platform/BasicControls.h"
#include "platform/Form.h"
#include "platform/Media.h"

class TDataEvents;

// State of the main-menu unit, one copy for the program.
struct MainmenuUnit {
  // The item under the pointer as of its last movement: 0 none, 1 to 5 an item.
  std::int8_t HotItem = 0;
  platform::Bitmap MenuPicture;
  platform::Bitmap GlyphBitmap;  // every item highlighted, in bands of 74 rows
};

// The menu's picture with its highlighted item, painted straight from the two pictures:
// no copy of them is kept.
class MenuPictureBox : public platform::Control {
 public:
  MenuPictureBox(platform::Control* parent, platform::Rect bounds, const MainmenuUnit& unit)
      : Control(parent, bounds), unit_(unit) {}

 protected:
  void Paint(platform::Bitmap& frame, platform::Point origin) const override;

 private:
  const MainmenuUnit& unit_;
};

class TFmainmenu : public platform::Form {
 public:
  TFmainmenu(platform::Application& app, TDataEvents& data);

  MainmenuUnit Unit;
  MenuPictureBox Surface{this, {0, 0, 800, 600}, Unit};
  platform::MediaPlayer MenuPlayer;
  // Set at start-up: the screens that the items open, and the game music that must not play
  // on under the menu's own.
  std::function<void()> OpenNewGame, OpenLoadGame, OpenInstructions, OpenHighScores;
  std::function<void()> StopGameMusic;

  void SurfaceMouseMove(platform::Point at);
  void SurfaceClick();

 protected:
  void FormCreate() override;
  void FormShow() override;
  void FormHide() override;
  void FormDestroy() override;
  bool FormKeyDown(const platform::Event& event) override;

 private:
  // The highlight moves to item n (0: none).
  void highlight(int n);
  void playMenuMusic();

  TDataEvents& data_;
};
