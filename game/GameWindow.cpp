// The game window's frame: controls, menu, messages, music and the window's own handlers.
#include "game/GameWindow.h"

#include "platform/Application.h"
#include "platform/Resources.h"
#include "rules/DataFolder.h"
#include "rules/GameTexts.h"
#include "services/DataModule.h"

using platform::Key;

namespace {
const char* backgroundOf(Theme theme) {
  return theme == Theme::Hieroglyphs ? "BGhieroglyphs" : "BGstandard";
}

const char* tileSheetOf(Theme theme) {
  return theme == Theme::Hieroglyphs ? "TMhieroglyphs" : "TMstandard";
}
}  // namespace

// The menu shows its items in the order they are added here, and the "-" items are its separators.
// The piece timer's 7000 ms is replaced at each deal by the difficulty's interval. The hint lasts
// 2000 ms, and the bar moves every 200 ms.
TFgame::TFgame(platform::Application& app, TDataEvents& data)
    : Form(app, "Quorvel"),
      Game1(MainMenu.Add("&Game")),
      Newgame1(Game1.Add("&New game...", Key::F2)),
      Loadgame1(Game1.Add("&Load game...", Key::F3)),
      Savegame1(Game1.Add("&Save game...", Key::F4)),
      Restart1(Game1.Add("&Restart", Key::F5)),
      Playanumber1(Game1.Add("&Play a number...")),
      Statistics1(Game1.Add("St&atistics...")),
      Hint1(Game1.Add("H&int", 'h')),
      Mainmenu1(Game1.Add("&Main menu", Key::F11)),
      N2(Game1.Add("-")),
      Help1(Game1.Add("&Help", Key::F1)),
      heme1(Game1.Add("&Theme")),
      Standard1(heme1.Add("&Standard")),
      Hieroglyphs1(heme1.Add("&Hieroglyphs")),
      Rules1(Game1.Add("Rules")),
      Classic1(Rules1.Add("&Classic")),
      Balanced1(Rules1.Add("&Balanced")),
      Music1(Game1.Add("M&usic")),
      Sound1(Game1.Add("S&ound")),
      N1(Game1.Add("-")),
      Exit1(Game1.Add("&Exit", Key::F12)),
      Pause1(MainMenu.Add("&Pause", Key::F6)),
      GamePlayer(app),
      SoundPlayer(app),
      PieceTimer(app, 7000),
      HintTimer(app, 2000),
      BarTimer(app, 200),
      data_(data) {
  // The marker is a hidden image: the surface draws its picture over the selected tile. AutoSize
  // runs after the load, so the image takes the bitmap's size.
  CurImage.Hide();
  platform::LoadBitmapResource("CurImage", CurImage.Picture);
  CurImage.AutoSize();
  CurImage.Transparent = true;
  // The message panel stays hidden until SendMessage, and the number prompt until "Play a
  // number...".
  Pmessage.Hide();
  Lheadline.Align = platform::Alignment::Center;
  Lheadline.Font.underline = true;
  Lsentence.Align = platform::Alignment::Center;
  Lsentence.WordWrap = true;
  CMDok.LoadButtonPicture("ButtonOk");
  Lstanding.Align = platform::Alignment::Center;
  Pnumber.Hide();
  Lnumber.Align = platform::Alignment::Center;
  // Five characters are enough for any game number. ParseGameNumber still checks the range when
  // Play is pressed.
  EDnumber.MaxLength = 5;
  CMDplay.LoadButtonPicture("ButtonOk");
  CMDnotnow.LoadButtonPicture("ButtonCancel");
  Lscores.Align = platform::Alignment::Center;
  Lscores.Transparent = false;
  Ltiles.Align = platform::Alignment::Center;
  Ltiles.Transparent = false;
  CommentLine.Align = platform::Alignment::Center;
  CommentLine.Border = true;
  CommentLine.Transparent = false;
  // The surface paints nothing inside these controls' boxes, because each of them covers its whole
  // box.
  Surface.Covers = {&Lscores, &Ltiles, &PieceBar, &Counters, &CommentLine};
  wireControls();
}

void TFgame::wireControls() {
  // Space and Enter call SurfaceMouseDown directly, not through this handler, so a key press
  // leaves the cursor showing while a real click hides it.
  Surface.OnMouseDown = [this](platform::MouseButton button, platform::Point at) {
    // The mouse takes over from the keyboard.
    Helps.CursorShown = false;
    SurfaceMouseDown(button, at);
  };
  CurImage.OnClick = [this] { CurImageClick(); };
  CMDok.OnClick = [this] { CMDokClick(); };
  PieceTimer.OnTimer = [this] { PieceTimerTimer(); };
  // Hint1Click restarts this timer by turning it off and on, so each hint gets the full two
  // seconds.
  HintTimer.OnTimer = [this] {
    clearHint();
    Redraw();
  };
  BarTimer.OnTimer = [this] { followPieceTimer(); };
  GamePlayer.OnNotify = [this] { GamePlayerNotify(); };
  Game1.OnClick = [this] { Game1Click(); };
  Newgame1.OnClick = [this] { Newgame1Click(); };
  Loadgame1.OnClick = [this] { Loadgame1Click(); };
  Savegame1.OnClick = [this] { Savegame1Click(); };
  Restart1.OnClick = [this] { Restart1Click(); };
  Playanumber1.OnClick = [this] { Playanumber1Click(); };
  Statistics1.OnClick = [this] { Statistics1Click(); };
  CMDplay.OnClick = [this] { CMDplayClick(); };
  CMDnotnow.OnClick = [this] { CMDnotnowClick(); };
  Mainmenu1.OnClick = [this] { Mainmenu1Click(); };
  Help1.OnClick = [this] { Help1Click(); };
  Standard1.OnClick = [this] { Standard1Click(); };
  Hieroglyphs1.OnClick = [this] { Hieroglyphs1Click(); };
  Classic1.OnClick = [this] { Classic1Click(); };
  Balanced1.OnClick = [this] { Balanced1Click(); };
  Exit1.OnClick = [this] { Exit1Click(); };
  Hint1.OnClick = [this] { Hint1Click(); };
  Music1.OnClick = [this] { Music1Click(); };
  Sound1.OnClick = [this] { Sound1Click(); };
  Pause1.OnClick = [this] { Pause1Click(); };
}

// loadTheme must come before the two decodes. Their lambdas call theme(), which reads the menu
// ticks that loadTheme sets. The window is not yet visible here, so loadTheme itself loads no
// pictures.
void TFgame::FormCreate() {
  Generator = Pcg32::FromClock();
  Music1.Checked = data_.Settings.Music();
  Sound1.Checked = data_.Settings.Sound();
  Classic1.Checked = data_.Settings.Rules() == RuleSet::Classic;
  Balanced1.Checked = !Classic1.Checked;
  // The theme's pictures are decoded while the window shows, at the drawing scale of the
  // time; each sound is opened on its own, so that the other still plays.
  loadTheme(data_.Settings.Theme());
  DecodeWhileShown(Unit.BackPicture, [this](platform::Bitmap& picture) {
    data_.LoadJPEGFromRes(backgroundOf(theme()), picture);
  });
  DecodeWhileShown(Unit.TileSheet, [this](platform::Bitmap& picture) {
    platform::LoadBitmapResource(tileSheetOf(theme()), picture);
  });
  GamePlayer.FileName = GameMusicFile(data_.DataDir);
  SoundPlayer.FileName = ClickSoundFile(data_.DataDir);
  app().Guard([this] { GamePlayer.Open(); });
  SoundPlayer.Open();
}

// Dropping the pictures first leaves the statistics write as the last step.
void TFgame::FormDestroy() {
  Unit = {};
  recordUnrecorded();
}

void TFgame::AddComment(const std::string& text) {
  CommentLine.SetCaption(text);
}

// Clearing the comment line comes last. A comment added after this call, such as a lost game's
// tile count, therefore stays under the message.
void TFgame::SendMessage(const std::string& headline, const std::string& sentence) {
  Lheadline.SetCaption(headline);
  Lsentence.SetCaption(sentence);
  Pmessage.Show();
  CommentLine.SetCaption("");
}

// Showing and hiding the window both pass through followPieceTimer, so the piece and bar timers
// follow whether the window shows.
void TFgame::FormShow() {
  followPieceTimer();
  startGameMusic();
}

void TFgame::GamePlayerNotify() {
  // Only while the window shows: a report that arrives after it was hidden starts nothing.
  if (!Showing() || GamePlayer.Mode() != platform::MediaMode::Stopped) return;
  // Playing again from a stop, and asking to be notified again, repeats the music for as long as
  // the window shows.
  GamePlayer.Play();
  GamePlayer.SetNotify(true);
}

void TFgame::FormHide() {
  followPieceTimer();
  stopGameMusic();
}

void TFgame::Standard1Click() {
  chooseTheme(Standard1, Theme::Standard);
}

void TFgame::Hieroglyphs1Click() {
  chooseTheme(Hieroglyphs1, Theme::Hieroglyphs);
}

// loadTheme sets the new tick before Redraw, so theme() gives the new Look. The view then differs
// from the one shown, and the surface paints it again with the new pictures. The choice is saved
// only after that.
void TFgame::chooseTheme(const platform::MenuItem& item, Theme theme) {
  AddComment(ThemeComment(item.Text()));
  loadTheme(theme);
  Redraw();
  data_.Settings.SetTheme(theme);
  data_.Settings.Save();
}

void TFgame::Classic1Click() {
  chooseRules(RuleSet::Classic);
}

void TFgame::Balanced1Click() {
  chooseRules(RuleSet::Balanced);
}

// The game in play keeps its rules; the next deal takes the new ones.
void TFgame::chooseRules(RuleSet rules) {
  Classic1.Checked = rules == RuleSet::Classic;
  Balanced1.Checked = rules == RuleSet::Balanced;
  AddComment(RulesChoiceComment(rules));
  data_.Settings.SetRules(rules);
  data_.Settings.Save();
}

// The two ticks are always set opposite. While the window is hidden, only the ticks change and the
// current pictures stay.
void TFgame::loadTheme(Theme theme) {
  const bool glyphs = theme == Theme::Hieroglyphs;
  Standard1.Checked = !glyphs;
  Hieroglyphs1.Checked = glyphs;
  if (!Visible()) return;
  data_.LoadJPEGFromRes(backgroundOf(theme), Unit.BackPicture);
  platform::LoadBitmapResource(tileSheetOf(theme), Unit.TileSheet);
}

// The menu tick is the window's only record of the theme.
Theme TFgame::theme() const {
  return Hieroglyphs1.Checked ? Theme::Hieroglyphs : Theme::Standard;
}

// NewLayout draws a fresh number from the program's generator, so Restart deals the same layout
// file but not the same deal.
void TFgame::Restart1Click() {
  NewLayout();
}

void TFgame::Statistics1Click() {
  OpenStatistics();
}

// This stops the whole application, not only this window.
void TFgame::Exit1Click() {
  app().Halt();
}
