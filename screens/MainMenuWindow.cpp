#include "screens/MainMenuWindow.h"

#include "platform/Application.h"
#include "rules/DataFolder.h"
#include "services/DataModule.h"

namespace {

constexpr int kExit = 5;
constexpr int kBandHeight = 74;
// The sensitive zone; it reaches two columns and, in each band, one row beyond the highlight.
constexpr platform::Rect kZone = platform::Rect::FromCorners(235, 171, 563, 541);

// The highlight of item n: 326 by 73 pixels of its band, one column and one row short of it.
constexpr platform::Rect glyphSource(int n) {
  return platform::Rect::FromCorners(0, 74 * n - 74, 326, 74 * n - 1);
}
constexpr platform::Rect glyphTarget(int n) {
  return platform::Rect::FromCorners(235, 74 * n + 97, 561, 74 * n + 170);
}

}  // namespace

TFmainmenu::TFmainmenu(platform::Application& app, TDataEvents& data)
    : Form(app), MenuPlayer(app), data_(data) {
  Surface.OnMouseMove = [this](platform::Point at) { SurfaceMouseMove(at); };
  Surface.OnClick = [this] { SurfaceClick(); };
}

void TFmainmenu::FormCreate() {
  data_.LoadJPEGFromRes("MainMenu", Unit.MenuPicture);
  data_.LoadJPEGFromRes("MenuGlyphs", Unit.GlyphBitmap);
  MenuPlayer.FileName = MenuMusicFile(data_.DataDir);
  // Missing music is reported once; the menu and the display switch go on without it. The
  // synthesizer starts once the first frame shows, which it need not wait for.
  app().AfterFirstFrame([this] {
    app().Guard([this] { MenuPlayer.Open(); });
    if (Showing()) playMenuMusic();
  });
  data_.ActivateDisplay();
}

void TFmainmenu::playMenuMusic() {
  if (MenuPlayer.Mode() != platform::MediaMode::NotReady && data_.Settings.Music())
    MenuPlayer.Play();
}

void TFmainmenu::drawMenu() {
  platform::Bitmap& canvas = Surface.Canvas();
  canvas.Draw(0, 0, Unit.MenuPicture);
  if (Unit.HotItem > 0)
    canvas.CopyRect(glyphTarget(Unit.HotItem), Unit.GlyphBitmap, glyphSource(Unit.HotItem));
}

void TFmainmenu::SurfaceMouseMove(platform::Point at) {
  if (!kZone.contains(at)) {
    Unit.HotItem = 0;
    drawMenu();
    return;
  }
  const int item = (at.y - kZone.y) / kBandHeight + 1;
  if (item == Unit.HotItem) return;
  Unit.HotItem = static_cast<std::int8_t>(item);
  drawMenu();
}

void TFmainmenu::SurfaceClick() {
  switch (Unit.HotItem) {
    case 1:
      OpenNewGame();
      break;
    case 2:
      OpenLoadGame();
      break;
    case 3:
      OpenInstructions();
      break;
    case 4:
      OpenHighScores();
      break;
    case kExit:
      app().Halt();
      break;
    default:
      break;
  }
}

// Up and Down move the highlight, wrapping round; Enter or Space clicks the highlighted item.
bool TFmainmenu::FormKeyDown(const platform::Event& event) {
  using platform::Key;
  const Key key = event.key;
  switch (key) {
    case Key::Up:
    case Key::Down: {
      const int item = Unit.HotItem;
      const int next = key == Key::Down ? item % kExit + 1 : item <= 1 ? kExit : item - 1;
      Unit.HotItem = static_cast<std::int8_t>(next);
      drawMenu();
      return true;
    }
    case Key::Enter:
    case Key::Space:
      SurfaceClick();
      return true;
    default:
      return false;
  }
}

// The menu is drawn whenever it comes on top, shown or uncovered, so that the player never
// faces a black screen before moving the pointer.
void TFmainmenu::FormActivate() {
  drawMenu();
}

void TFmainmenu::FormShow() {
  // Unset while the first frame shows: no game window exists yet.
  if (StopGameMusic) StopGameMusic();
  playMenuMusic();
}

void TFmainmenu::FormHide() {
  if (MenuPlayer.Mode() != platform::MediaMode::NotReady) MenuPlayer.Stop();
}

void TFmainmenu::FormDestroy() {
  Unit.GlyphBitmap = {};
  Unit.MenuPicture = {};
  data_.DeactivateDisplay();
}
