#include "records/SaveDialog.h"

#include <filesystem>

#include "records/SaveList.h"
#include "rules/DataFolder.h"
#include "rules/SaveFile.h"
#include "runtime/Errors.h"
#include "runtime/TextFile.h"
#include "services/DataModule.h"

TFsavegame::TFsavegame(platform::Application& app, TDataEvents& data)
    : Form(app, "Quorvel"), data_(data) {
  StyleSaveList(FLBsavedgames);
  EDnameOfSave.MaxLength = kSaveNameLength;
  Lname.Align = platform::Alignment::Right;
  Lexists.Align = platform::Alignment::Center;
  Lexists.Hide();
  CMDok.LoadButtonPicture("ButtonOk");
  CMDcancel.LoadButtonPicture("ButtonCancel");
  FLBsavedgames.OnClick = [this] { FLBsavedgamesClick(); };
  CMDok.OnClick = [this] { CMDokClick(); };
  CMDcancel.OnClick = [this] { CMDcancelClick(); };
  platform::UseDialogKeys(*this, {&FLBsavedgames, &EDnameOfSave}, CMDok, CMDcancel);
}

void TFsavegame::FormCreate() {
  FLBsavedgames.SetDirectory(SavesFolder(data_.DataDir));
  data_.LoadJPEGWhileShown(*this, "BGsavegame", Backimage.Picture);
}

void TFsavegame::FormShow() {
  RefreshSaveList(FLBsavedgames, SavesFolder(data_.DataDir));
  SetFocus(&EDnameOfSave);
}

void TFsavegame::FormHide() {
  askForName();
  EDnameOfSave.SetText("");
  FLBsavedgames.SetItemIndex(-1);
}

void TFsavegame::FLBsavedgamesClick() {
  EDnameOfSave.SetText(FLBsavedgames.Item(FLBsavedgames.ItemIndex()));
}

void TFsavegame::askForName() {
  Unit.OverwritePending = false;
  EDnameOfSave.ReadOnly = false;
  Lexists.Hide();
}

void TFsavegame::say(const std::string& text) {
  Lexists.SetCaption(text);
  Lexists.Show();
}

void TFsavegame::CMDokClick() {
  const std::string name = EDnameOfSave.Text();
  if (name.empty()) return;
  const SavedGame game = TakeSnapshot();
  // A board with no tiles (a refused deal) would make a save that no load accepts.
  if (game.layout.tileCount < 1) {
    askForName();
    say("There is no game to save.");
    return;
  }
  // A listed save is replaced in its own file, whatever the case of its extension and the
  // length of a name given outside the game; a new name must make a plain file name, so
  // that a save never leaves the Saves folder.
  const std::string folder = SavesFolder(data_.DataDir);
  std::string file = ListedSaveFile(FLBsavedgames, name);
  if (file.empty()) {
    if (const auto fault = SaveNameFault(name)) {
      askForName();
      say(*fault);
      return;
    }
    file = folder + name + ".sav";
  }
  if (Unit.OverwritePending) {
    askForName();
  } else if (runtime::FileExists(file)) {
    say("File already exists. Overwrite?");
    Unit.OverwritePending = true;
    EDnameOfSave.ReadOnly = true;
    return;
  }
  // A folder that cannot be made shows as the write's own error.
  std::error_code ignored;
  std::filesystem::create_directory(folder, ignored);
  // The new file replaces the old one only once it is whole.
  try {
    WriteSavedGame(file, game, data_.DataDir);
  } catch (const runtime::RuntimeError& error) {
    throw runtime::RuntimeError(std::string(error.what()) + ". The game was not saved");
  }
  Hide();
  if (OnSaved) OnSaved(name);
}

void TFsavegame::CMDcancelClick() {
  if (!Unit.OverwritePending) {
    Hide();
    return;
  }
  askForName();
  EDnameOfSave.SetText("");
}
