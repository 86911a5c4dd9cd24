/*
 * Saves the game that TakeSnapshot returns under the name typed or picked, and ChooseSave decides
 * whether Ok does nothing, refuses, asks about an existing save, or writes. Asking sets
 * Unit.OverwritePending and locks the name box, so the second Ok weighs the same name. Cancel
 * during that question withdraws it instead of closing. FormHide clears the question, the name and
 * the selection, so each showing starts fresh. After a write the dialog hides and OnSaved gets the
 * name.
 */
#include "records/SaveDialog.h"

#include <filesystem>

#include "records/SaveList.h"
#include "rules/DataFolder.h"
#include "rules/SaveChoice.h"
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
  // Stays hidden until say shows a question or a refusal.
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
  // The rows hold bare names (RefreshSaveList cut ".sav"), so the box receives a name as the
  // player would type it.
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
  const SavedGame game = TakeSnapshot();
  const std::string folder = SavesFolder(data_.DataDir);
  // Passes the typed name, the file of a listed save with that name (empty when none), whether the
  // snapshot has any tile, and whether a question is pending; runtime::FileExists is the existence
  // test.
  const SaveChoice choice = ChooseSave({name, ListedSaveFile(FLBsavedgames, name),
                                        game.layout.tileCount >= 1, Unit.OverwritePending},
                                       folder, runtime::FileExists);
  switch (choice.step) {
    case SaveChoice::Step::Nothing:
      return;
    case SaveChoice::Step::Refuse:
      // A refusal also drops any pending question, so the name can be edited again.
      askForName();
      say(choice.reason);
      return;
    case SaveChoice::Step::Ask:
      say("File already exists. Overwrite?");
      // The next Ok passes true for the pending question, which is what lets ChooseSave answer
      // Write.
      Unit.OverwritePending = true;
      EDnameOfSave.ReadOnly = true;
      return;
    case SaveChoice::Step::Write:
      // The question is cleared before writing, so after the write, failed or not, the dialog is
      // back to asking for a name.
      if (Unit.OverwritePending) askForName();
      break;
  }
  // A folder that cannot be made shows as the write's own error.
  std::error_code ignored;
  std::filesystem::create_directory(folder, ignored);
  // The new file replaces the old one only once it is whole.
  try {
    WriteSavedGame(choice.file, game, data_.DataDir);
  } catch (const runtime::RuntimeError& error) {
    // The rethrow skips Hide and OnSaved, leaving the dialog up with the name still in it.
    throw runtime::RuntimeError(std::string(error.what()) + ". The game was not saved");
  }
  Hide();
  if (OnSaved) OnSaved(name);
}

void TFsavegame::CMDcancelClick() {
  // With a question pending, Cancel only withdraws it and empties the name box; a second Cancel
  // closes.
  if (!Unit.OverwritePending) {
    Hide();
    return;
  }
  askForName();
  EDnameOfSave.SetText("");
}
