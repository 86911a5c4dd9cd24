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

void MenuPictureBox::Paint(platform::Bitmap& frame, platform::Point origin) const {
  frame.Draw(origin.x, origin.y, unit_.MenuPicture);
  if (unit_.HotItem <= 0) return;
  const platform::Rect target = glyphTarget(unit_.HotItem);
  frame.CopyRect({origin.x + target.x, origin.y + target.y, target.w, target.h}, unit_.GlyphBitmap,
                 glyphSource(unit_.HotItem));
}

TFmainmenu::TFmainmenu(platform::Application& app, TDataEvents& data)
    : Form(app, "Quorvel"), MenuPlayer(app), data_(data) {
  Surface.OnMouseMove = [this](platform::Point at) { SurfaceMouseMove(at); };
  Surface.OnClick = [this] { SurfaceClick(); };
}

void TFmainmenu::FormCreate() {
  // Held only while the menu shows.
  data_.LoadJPEGWhileShown(*this, "MainMenu", Unit.MenuPicture);
  data_.LoadJPEGWhileShown(*this, "MenuGlyphs", Unit.GlyphBitmap);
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

// Only the bands of the old and the new highlight are drawn again.
void TFmainmenu::highlight(int n) {
  if (n == Unit.HotItem) return;
  if (Unit.HotItem > 0) MarkDirty(glyphTarget(Unit.HotItem));
  Unit.HotItem = static_cast<std::int8_t>(n);
  if (n > 0) MarkDirty(glyphTarget(n));
}

void TFmainmenu::SurfaceMouseMove(platform::Point at) {
  highlight(kZone.contains(at) ? (at.y - kZone.y) / kBandHeight + 1 : 0);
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
      highlight(key == Key::Down ? item % kExit + 1 : item <= 1 ? kExit : item - 1);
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

void TFmainmenu::FormShow() {
  // Unset while the first frame shows: no game window exists yet.
  if (StopGameMusic) StopGameMusic();
  playMenuMusic();
}

void TFmainmenu::FormHide() {
  if (MenuPlayer.Mode() != platform::MediaMode::NotReady) MenuPlayer.Stop();
}

void TFmainmenu::FormDestroy() {
  data_.DeactivateDisplay();
}
