#include "records/LoadDialog.h"

#include "platform/Resources.h"
#include "records/SaveList.h"
#include "rules/SaveFile.h"
#include "services/DataModule.h"

TFloadgame::TFloadgame(platform::Application& app, TDataEvents& data)
    : Form(app, "Quorvel"), data_(data) {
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
  FLBload.SetDirectory(SavesFolder(data_));
  data_.LoadJPEGWhileShown(*this, "BGloadgame", Backimage.Picture);
}

void TFloadgame::FormShow() {
  RefreshSaveList(FLBload, SavesFolder(data_));
  SetFocus(&FLBload);
}

void TFloadgame::CMDokClick() {
  if (FLBload.ItemIndex() < 0) return;
  const std::string file = FLBload.FileName() + ".sav";
  // The whole save is checked before the game or a window changes: a damaged one is
  // reported and leaves this dialog shown over what was there.
  const SavedGame saved = ReadSavedGame(file, data_.DataDir);
  if (OnLoad) OnLoad(saved);
  Hide();
}

void TFloadgame::CMDcancelClick() {
  Hide();
}
