/*
 * Lists the saves folder's games by bare name and, on Ok, reads the chosen save and hands it to
 * OnLoad before hiding. FormCreate points the list at the folder and loads the background, and
 * FormShow reads the folder again on every showing, focuses the list and notes when it is empty.
 * Clicking the list clears the note, and an Ok that cannot act puts its reason there instead.
 */
#include "records/LoadDialog.h"

#include "records/SaveList.h"
#include "rules/DataFolder.h"
#include "rules/SaveFile.h"
#include "services/DataModule.h"

TFloadgame::TFloadgame(platform::Application& app, TDataEvents& data)
    : Form(app, "Quorvel"), data_(data) {
  StyleSaveList(FLBload);
  CMDok.LoadButtonPicture("ButtonOk");
  CMDcancel.LoadButtonPicture("ButtonCancel");
  Lnote.Align = platform::Alignment::Center;
  Lnote.WordWrap = true;
  CMDok.OnClick = [this] { CMDokClick(); };
  CMDcancel.OnClick = [this] { CMDcancelClick(); };
  FLBload.OnClick = [this] { Lnote.SetCaption(""); };
  platform::UseDialogKeys(*this, {&FLBload}, CMDok, CMDcancel);
}

void TFloadgame::FormCreate() {
  FLBload.SetDirectory(SavesFolder(data_.DataDir));
  data_.LoadJPEGWhileShown(*this, "BGloadgame", Backimage.Picture);
}

void TFloadgame::FormShow() {
  RefreshSaveList(FLBload, SavesFolder(data_.DataDir));
  SetFocus(&FLBload);
  Lnote.SetCaption(FLBload.Count() == 0 ? "No saved games." : "");
}

void TFloadgame::CMDokClick() {
  // A negative ItemIndex means no row is selected; the note then tells an empty folder apart from
  // a choice not yet made.
  if (FLBload.ItemIndex() < 0) {
    Lnote.SetCaption(FLBload.Count() == 0 ? "No saved games: there is nothing to load."
                                          : "Choose a saved game in the list.");
    return;
  }
  const std::string file = FLBload.FilePath();
  // The whole save is checked before the game or a window changes: a damaged one is
  // reported and leaves this dialog shown over what was there.
  const SavedGame saved = ReadSavedGame(file, data_.DataDir);
  // OnLoad runs before Hide, so if reading or playing throws, Hide is never reached and the dialog
  // stays up.
  if (OnLoad) OnLoad(saved);
  Hide();
}

void TFloadgame::CMDcancelClick() {
  Hide();
}
