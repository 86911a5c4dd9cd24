#pragma once
// The load dialog: lists the saves and hands the chosen one, read and checked, to whoever
// plays it.
#include <functional>
#include <string>

#include "platform/BasicControls.h"
#include "platform/FileListBox.h"
#include "platform/Form.h"
#include "rules/SaveFile.h"

class TDataEvents;

class TFloadgame : public platform::Form {
 public:
  TFloadgame(platform::Application& app, TDataEvents& data);

  platform::Image Backimage{this, {0, 0, 800, 600}};
  platform::FileListBox FLBload{this, {110, 164, 363, 329}, "*.sav"};
  platform::Image CMDok{this, {489, 163, 169, 56}};
  platform::Image CMDcancel{this, {488, 226, 169, 56}};
  // Beside the list: that there are no saves, or why Ok did nothing.
  platform::Label Lnote{this, {478, 294, 190, 48}};

  // Plays a saved game, read and checked; set at start-up.
  std::function<void(const SavedGame& saved)> OnLoad;

  // Handlers.
  void CMDokClick();
  void CMDcancelClick();

 protected:
  void FormCreate() override;
  void FormShow() override;

 private:
  TDataEvents& data_;
};
