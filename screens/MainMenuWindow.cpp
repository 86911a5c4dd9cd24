#include "screens/MainMenuWindow.h"

#include "game/GameWindow.h"
#include "platform/Application.h"
#include "records/HighScoreWindow.h"
#include "records/LoadDialog.h"
#include "screens/InstructionsWindow.h"
#include "screens/NewGameDialog.h"
#include "services/DataModule.h"
#include "shell/Program.h"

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

TFmainmenu::TFmainmenu(platform::Application& app, Program& program)
    : Form(app), MenuPlayer(app), program_(program) {
  Surface.OnMouseMove = [this](platform::Point at) { SurfaceMouseMove(at); };
  Surface.OnClick = [this] { SurfaceClick(); };
}

void TFmainmenu::FormCreate() {
  program_.DataEvents->LoadJPEGFromRes("MainMenu", Unit.MenuPicture);
  program_.DataEvents->LoadJPEGFromRes("MenuGlyphs", Unit.GlyphBitmap);
  MenuPlayer.FileName = program_.DataEvents->DataDir + "Musics/Spanish ladies.mid";
  // Missing music is reported once; the menu and the display switch go on without it.
  app().Guard([this] { MenuPlayer.Open(); });
  program_.DataEvents->ActivateDisplay();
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
      program_.Fnewgame->Show();
      break;
    case 2:
      program_.Floadgame->Show();
      break;
    case 3:
      program_.Finstructions->Show();
      break;
    case 4:
      program_.FhighScores->Show();
      break;
    case kExit:
      app().Halt();
      break;
    default:
      break;
  }
}

// Up and Down move the highlight, wrapping round; Enter or Space clicks the highlighted item.
bool TFmainmenu::FormKeyDown(platform::Key key) {
  using platform::Key;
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
  platform::MediaPlayer& gameMusic = program_.Fgame->GamePlayer;
  if (gameMusic.Mode() == platform::MediaMode::Playing) gameMusic.Stop();
  if (MenuPlayer.Mode() != platform::MediaMode::NotReady && program_.Settings.Music())
    MenuPlayer.Play();
}

void TFmainmenu::FormHide() {
  if (MenuPlayer.Mode() != platform::MediaMode::NotReady) MenuPlayer.Stop();
}

void TFmainmenu::FormDestroy() {
  Unit.GlyphBitmap = {};
  Unit.MenuPicture = {};
  program_.DataEvents->DeactivateDisplay();
}
