#pragma once
// The game window: shows one game's state, with its board surface, menu, messages, music
// and the piece timer. Its handlers call the game's transitions, then Redraw.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/BalancedCounters.h"
#include "game/BoardSurface.h"
#include "game/DropBar.h"
#include "game/Helps.h"
#include "platform/BasicControls.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/Media.h"
#include "platform/Menu.h"
#include "platform/Timer.h"
#include "rules/BoardPixels.h"
#include "rules/Cursor.h"
#include "rules/GameState.h"
#include "rules/Settings.h"
#include "rules/Statistics.h"

class TDataEvents;

class TFgame : public platform::Form {
 public:
  TFgame(platform::Application& app, TDataEvents& data);

  // Components.
  platform::MenuBar MainMenu{*this};
  platform::MenuItem& Game1;
  platform::MenuItem& Newgame1;
  platform::MenuItem& Loadgame1;
  platform::MenuItem& Savegame1;
  platform::MenuItem& Restart1;
  platform::MenuItem& Playanumber1;
  platform::MenuItem& Statistics1;
  platform::MenuItem& Hint1;
  platform::MenuItem& Mainmenu1;
  platform::MenuItem& N2;
  platform::MenuItem& Help1;
  platform::MenuItem& heme1;  // the Theme submenu
  platform::MenuItem& Standard1;
  platform::MenuItem& Hieroglyphs1;
  platform::MenuItem& Rules1;  // the Rules submenu
  platform::MenuItem& Classic1;
  platform::MenuItem& Balanced1;
  platform::MenuItem& Music1;
  platform::MenuItem& Sound1;
  platform::MenuItem& N1;
  platform::MenuItem& Exit1;
  platform::MenuItem& Pause1;
  BoardSurface Surface{this, {0, 0, 800, 581}, Unit, CurImage.Picture};
  platform::Image CurImage{this, {4, 36, 32, 30}};
  platform::Panel Pmessage{this, {208, 172, 377, 193}};
  platform::Label Lheadline{&Pmessage, {4, 16, 369, 16}, "HeadLine"};
  platform::Label Lsentence{&Pmessage, {8, 44, 361, 69}, "Sentence"};
  platform::Image CMDok{&Pmessage, {104, 124, 169, 56}};
  // Under the message: the player's best on this layout and difficulty.
  platform::Label Lstanding{&Pmessage, {8, 100, 361, 16}};
  // "Play a number...": asks for the number of the game to deal.
  platform::Panel Pnumber{this, {208, 200, 377, 150}};
  platform::Label Lnumber{&Pnumber, {8, 16, 361, 16}};
  platform::Edit EDnumber{&Pnumber, {138, 40, 101, 24}};
  platform::Image CMDplay{&Pnumber, {12, 80, 169, 56}};
  platform::Image CMDnotnow{&Pnumber, {196, 80, 169, 56}};
  platform::StaticText Lscores{this, {676, 8, 121, 13}, "Scores: 0"};
  // The tiles on the board against the loss limit, beside the score, and the time to the
  // next drop beneath.
  platform::StaticText Ltiles{this, {555, 8, 121, 13}};
  DropBar PieceBar{this, {559, 23, 113, 5}};
  // Balanced rules only, left of the tile counter.
  BalancedCounters Counters{this, {380, 2}, Unit.TileSheet};
  platform::StaticText CommentLine{this, {4, 556, 793, 21}};
  platform::MediaPlayer GamePlayer;
  platform::MediaPlayer SoundPlayer;
  platform::Timer PieceTimer;
  platform::Timer HintTimer;
  // Moves the bar on while the piece timer runs.
  platform::Timer BarTimer;

  GameState State;
  // The program's generator, seeded from the clock when the window is created: it draws each
  // deal's number. A test seeds it to replay a deal.
  Pcg32 Generator;
  // The game's own generator, seeded with its number, for the deal and the drops.
  Pcg32 GameRandom;
  // The number of the game dealt; 0 for a loaded game, whose deal no number gives.
  std::uint32_t GameNumber = 0;
  GameUnit Unit;
  HelpState Helps;

  // Navigation to the other windows; set at start-up.
  std::function<void()> OpenNewGame, OpenLoadGame, OpenSaveGame, OpenInstructions, OpenMainMenu,
      OpenStatistics;
  // After the end-of-game message: the high-score table over the main menu.
  std::function<void()> ShowTableAfterGame;
  std::function<void(std::int32_t score)> OfferScore;

  // What the other windows ask of the game: a new game from a layout file at a difficulty
  // (under the number given, or a new one), a saved game, read and checked, and what a save
  // keeps. The first two show the window.
  void StartGame(const std::string& layoutFile, int difficulty,
                 std::optional<std::uint32_t> number = std::nullopt);
  void RestoreGame(const SavedGame& saved);
  // A Balanced save keeps the game's number too.
  SavedGame Snapshot() const;
  // The statistics row the game in hand counts in.
  StatsKey StatisticsKey() const;
  // The application losing and regaining activation while the window shows.
  void ApplicationDeactivated();
  void ApplicationRestored();
  // Stops the game's music where it plays, as the main menu's own music starts.
  void StopMusic();

  // Deals LayoutFile afresh under a new number, or under the number given.
  void NewLayout();
  void PlayNumber(std::uint32_t number);
  void FormatSurface();
  // Shows the game as it stands: only what differs from what was last drawn is drawn again.
  void Redraw();
  void PauseSurface(bool Pause);
  void AddComment(const std::string& text);
  void SendMessage(const std::string& headline, const std::string& sentence);
  // The game has ended, won or lost: the state's answer.
  bool Ended() const { return State.Ended(); }
  // The end-of-game message waits for its Ok.
  bool MessageWaiting() const { return Pmessage.Visible(); }

  // Handlers.
  void SurfaceMouseDown(platform::MouseButton Button, platform::Point at);
  void CurImageClick();
  void PieceTimerTimer();
  // Opening the Game menu, which comes before each of its commands, pauses the game.
  void Game1Click();
  void Pause1Click();
  void Newgame1Click();
  void Loadgame1Click();
  void Savegame1Click();
  void Restart1Click();
  void Playanumber1Click();
  void Statistics1Click();
  void CMDplayClick();
  void CMDnotnowClick();
  void Mainmenu1Click();
  void Help1Click();
  void Standard1Click();
  void Hieroglyphs1Click();
  void Classic1Click();
  void Balanced1Click();
  void Exit1Click();
  void Hint1Click();
  void Music1Click();
  void Sound1Click();
  void CMDokClick();
  void GamePlayerNotify();

 protected:
  void FormCreate() override;
  void FormDestroy() override;
  void FormShow() override;
  void FormHide() override;
  bool FormKeyDown(const platform::Event& event) override;

 private:
  void wireControls();
  void chooseTheme(const platform::MenuItem& item, Theme theme);
  void chooseRules(RuleSet rules);
  // The theme's pictures, and its tick in the Theme menu.
  void loadTheme(Theme theme);
  Theme theme() const;
  void removePair(const ClickResult& click);
  void showPressure();
  void runPieceTimer(bool run);
  void followPieceTimer();
  // Shows how the game ended, which the state has just decided.
  void endGame();
  // Merges the ended game into the statistics file and says where the player stands; raises
  // what went wrong only after the end message is up.
  void recordStatistics();
  // The last try for games whose figures could not be written when they ended.
  void recordUnrecorded();
  void closeNumberPrompt();
  std::string lossSentence() const;
  void startGameMusic();
  void stopGameMusic();
  void playClick();
  void clearHint();
  void tellIfNoFreePair();
  void moveCursor(CursorMove move);
  void showCursor();

  TDataEvents& data_;
  // Ended games not yet in the statistics file (it could not be written), kept for the next.
  std::vector<GameResult> unrecorded_;
  // The rows as last read or written, so that a failed write still shows the player's best.
  std::vector<LayoutStats> statistics_;
};
