#pragma once
// The instructions screen: the help text of the data folder in a read-only scrolling box.
#include "platform/BasicControls.h"
#include "platform/Form.h"
#include "platform/Memo.h"

class TDataEvents;

class TFinstructions : public platform::Form {
 public:
  TFinstructions(platform::Application& app, TDataEvents& data);

  platform::Image Backimage{this, {0, 0, 800, 600}};
  platform::Image CMDback{this, {56, 54, 171, 56}};
  platform::Memo Memo{this, {53, 118, 693, 425}};

  void CMDbackClick();

 protected:
  void FormCreate() override;
  void FormShow() override;

 private:
  TDataEvents& data_;
};
