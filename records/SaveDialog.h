#pragma once
// The save dialog: writes the game of the game window to a save under a name the player
// types or picks from the list; an existing save is replaced only after a second Ok.
#include <functional>
#include "platform/BasicControls.h"
#include "platform/Edit.h"
#include "platform/FileListBox.h"
#include "platform/Form.h"
#include "rules/SaveFile.h"

class TDataEvents;

// State of the save dialog's unit, one copy for the program.
struct SavegameUnit {
  // An Ok met an existing save of the name and waits for a second Ok or for Cancel.
  bool OverwritePending = false;
};

class TFsavegame : public platform::Form {
 public:
  TFsavegame(platform::Application& app, TDataEvents& data);

  platform::Image Backimage{this, {0, 0, 800, 600}};
  platform::FileListBox FLBsavedgames{this, {230, 112, 341, 317}, "*.sav"};
  platform::Edit EDnameOfSave{this, {230, 432, 341, 24}};
  platform::Label Lname{this, {130, 436, 94, 16}, "Name:"};
  // As wide as the name box, centred where the question belongs: it also says why a name
  // is refused.
  platform::Label Lexists{this, {230, 460, 341, 16}};
  platform::Image CMDok{this, {230, 480, 169, 56}};
  platform::Image CMDcancel{this, {400, 480, 169, 56}};
  SavegameUnit Unit;
  // The game to save; set at start-up.
  std::function<SavedGame()> TakeSnapshot;
  // Told the name of each save made; set at start-up.
  std::function<void(const std::string& name)> OnSaved;

  // Handlers.
  void FLBsavedgamesClick();
  void CMDokClick();
  void CMDcancelClick();

 protected:
  void FormCreate() override;
  void FormShow() override;
  void FormHide() override;

 private:
  // Back to asking for a name: no question, the name editable.
  void askForName();
  void say(const std::string& text);

  TDataEvents& data_;
};
