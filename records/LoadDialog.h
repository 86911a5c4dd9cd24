#pragma once
// The load dialog: lists the saves and starts the chosen one in the game window.
#include "platform/Controls.h"
#include "platform/FileListBox.h"
#include "platform/Form.h"

struct Program;

class TFloadgame : public platform::Form {
 public:
  TFloadgame(platform::Application& app, Program& program);

  platform::Image Backimage{this, {0, 0, 800, 600}};
  platform::FileListBox FLBload{this, {110, 164, 363, 329}, "*.sav"};
  platform::Image CMDok{this, {489, 163, 169, 56}};
  platform::Image CMDcancel{this, {488, 226, 169, 56}};

  // Handlers.
  void CMDokClick();
  void CMDcancelClick();

 protected:
  void FormCreate() override;
  void FormShow() override;

 private:
  Program& program_;
};
