#include "records/LoadDialog.h"

#include <filesystem>

#include "game/GameWindow.h"
#include "platform/Convert.h"
#include "platform/Resources.h"
#include "records/SaveList.h"
#include "rules/SaveFile.h"
#include "services/DataModule.h"
#include "shell/Program.h"

TFloadgame::TFloadgame(platform::Application& app, Program& program)
    : Form(app, "Quorvel"), program_(program) {
  StyleSaveList(FLBload);
  platform::LoadBitmapResource("ButtonOk", CMDok.Picture);
  CMDok.Transparent = true;
  platform::LoadBitmapResource("ButtonCancel", CMDcancel.Picture);
  CMDcancel.Transparent = true;
  CMDok.OnClick = [this] { CMDokClick(); };
  CMDcancel.OnClick = [this] { CMDcancelClick(); };
  platform::UseDialogKeys(*this, {&FLBload}, CMDok, CMDcancel);
}

void TFloadgame::FormCreate() {
  FLBload.SetDirectory(SavesFolder(program_));
  program_.DataEvents->LoadJPEGFromRes("BGloadgame", Backimage.Picture);
}

void TFloadgame::FormShow() {
  RefreshSaveList(FLBload, SavesFolder(program_));
  SetFocus(&FLBload);
}

void TFloadgame::CMDokClick() {
  if (FLBload.ItemIndex() < 0) return;
  const std::string file = FLBload.FileName() + ".sav";
  // The whole save is checked before the game or a window changes: a damaged one is
  // reported and leaves this dialog shown over what was there.
  const SavedGame saved = ReadSavedGame(file);
  TFgame& game = *program_.Fgame;
  game.LayoutFile = file;
  // Dealt at the restored difficulty, so the piece timer keeps the saved game's pace.
  game.Difficulty = saved.difficulty;
  game.NewLayout();
  game.PauseSurface(true);
  game.PieceCount = saved.layout.tileCount;
  game.Score = saved.score;
  game.Lscores.SetCaption("Scores: " + platform::IntToStr(saved.score));
  game.LayoutFile = saved.layoutFile;
  game.Difficulty = saved.difficulty;
  game.Seconds = saved.seconds;
  game.PauseSurface(false);
  game.Show();
  game.BuildPiecesToSurface();
  game.AddComment("The game has been loaded(" +
                  std::filesystem::path(game.LayoutFile).filename().string() + ". Difficulty " +
                  platform::IntToStr(game.Difficulty) + "/3.)");
  // Hidden only now that the game shows, so a failed load never leaves an empty screen.
  if (program_.MainMenuForm != nullptr) program_.MainMenuForm->Hide();
  Hide();
}

void TFloadgame::CMDcancelClick() {
  Hide();
}
