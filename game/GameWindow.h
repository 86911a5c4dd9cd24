#pragma once
// The game window: the state of one game, its board surface, menu, messages, music
// and the piece timer.
#include <cstdint>
#include <string>

#include "game/BoardSurface.h"
#include "game/Helps.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Media.h"
#include "platform/Menu.h"
#include "platform/Timer.h"
#include "rules/Board.h"
#include "rules/Cursor.h"

struct Program;

// State of the game unit shared by the window's handlers, one copy for the program.
struct GameUnit {
  QueueSlots TileQueue{};
  std::int32_t KindCount = 0;
  std::int32_t MaxPieces = 0;
  bool PieceSelected = false;
  std::int8_t SelCol = 0;
  std::int8_t SelRow = 0;
  std::int8_t SelLayer = 0;
  bool Paused = false;
  platform::Bitmap BackPicture;
  // BackPicture stretched over the surface, made when first needed after a theme change.
  platform::Bitmap StretchedBack;
  platform::Bitmap TileSheet;
  platform::Bitmap BoardBitmap;
  platform::Bitmap MarkerUnder;
};

class TFgame : public platform::Form {
 public:
  TFgame(platform::Application& app, Program& program);

  // Components.
  platform::MenuBar MainMenu{*this};
  platform::MenuItem& Game1;
  platform::MenuItem& Newgame1;
  platform::MenuItem& Loadgame1;
  platform::MenuItem& Savegame1;
  platform::MenuItem& Restart1;
  platform::MenuItem& Hint1;
  platform::MenuItem& Mainmenu1;
  platform::MenuItem& N2;
  platform::MenuItem& Help1;
  platform::MenuItem& heme1;
  platform::MenuItem& Standard1;
  platform::MenuItem& Hieroglyphs1;
  platform::MenuItem& Music1;
  platform::MenuItem& Sound1;
  platform::MenuItem& N1;
  platform::MenuItem& Exit1;
  platform::MenuItem& Pause1;
  BoardSurface Surface{this, {0, 0, 800, 581}};
  platform::Image CurImage{this, {4, 36, 32, 30}};
  platform::Panel Pmessage{this, {208, 172, 377, 193}};
  platform::Label Lheadline{&Pmessage, {4, 16, 369, 16}, "HeadLine"};
  platform::Label Lsentence{&Pmessage, {8, 44, 361, 69}, "Sentence"};
  platform::Image CMDok{&Pmessage, {104, 124, 169, 56}};
  platform::StaticText Lscores{this, {676, 8, 121, 13}, "Scores: 0"};
  platform::StaticText CommentLine{this, {4, 556, 793, 21}};
  platform::MediaPlayer GamePlayer;
  platform::MediaPlayer SoundPlayer;
  platform::Timer PieceTimer;
  platform::Timer HintTimer;

  // The game.
  std::string LayoutFile;
  std::int8_t Difficulty = 0;
  std::int32_t Score = 0;
  BoardGrid Board;
  std::int32_t Seconds = 0;
  std::int32_t PieceCount = 0;
  GameUnit Unit;
  HelpState Helps;

  void NewLayout();
  void FixQueue();
  void FormatSurface();
  void BuildPiecesToSurface();
  void PauseSurface(bool Pause);
  void AddComment(const std::string& text);
  void SendMessage(const std::string& headline, const std::string& sentence);
  // The game has ended: won or lost, its message waiting for Ok.
  bool Ended() const { return Pmessage.Visible(); }

  // Handlers.
  void SurfaceMouseDown(platform::MouseButton Button, platform::Point at);
  void CurImageClick();
  void PieceTimerTimer();
  void Game1Click();
  void Pause1Click();
  void Newgame1Click();
  void Loadgame1Click();
  void Savegame1Click();
  void Restart1Click();
  void Mainmenu1Click();
  void Help1Click();
  void Standard1Click();
  void Hieroglyphs1Click();
  void Exit1Click();
  void Hint1Click();
  void Music1Click();
  void Sound1Click();
  void CMDokClick();
  void GamePlayerNotify();

 protected:
  void FormCreate() override;
  void FormDestroy() override;
  void FormActivate() override;
  void FormShow() override;
  void FormHide() override;
  bool FormKeyDown(platform::Key key) override;

 private:
  void wireControls();
  void chooseTheme(const platform::MenuItem& item, const char* background, const char* sheet);
  void loadTheme(const char* background, const char* sheet);
  void drawBackground();
  const platform::Bitmap& stretchedBack();
  void restoreMarkerUnder();
  void selectTile(int c, int r, int layer);
  void removePair(int c, int r, int layer);
  void offerScore();
  void startGameMusic();
  void stopGameMusic();
  void playClick();
  void clearHint();
  void tellIfNoFreePair();
  void paintMarks(platform::Bitmap& frame, platform::Point origin) const;
  void moveCursor(CursorMove move);
  void showCursor();

  Program& program_;
};
