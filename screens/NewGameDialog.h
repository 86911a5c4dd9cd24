#pragma once
// The new-game dialog: a layout file and a difficulty are picked, a game number may be
// typed, and Ok deals the game.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/BasicControls.h"
#include "platform/Edit.h"
#include "platform/FileListBox.h"
#include "platform/Form.h"
#include "platform/ListBox.h"

class TDataEvents;

class TFnewgame : public platform::Form {
 public:
  TFnewgame(platform::Application& app, TDataEvents& data);

  platform::Image Backimage{this, {0, 0, 800, 600}};
  platform::Image CMDok{this, {413, 267, 169, 56}};
  platform::Image CMDcancel{this, {413, 327, 169, 56}};
  platform::Label Llayout{this, {164, 180, 233, 16}, "Layout"};
  platform::Label Ldifficulty{this, {412, 180, 169, 16}, "Difficulty"};
  platform::FileListBox FLBlayout{this, {164, 200, 233, 181}, "*.slo"};
  platform::ListBox LBdifficulty{this, {412, 200, 165, 53}};
  // Says what Ok still lacks.
  platform::Label Lmissing{this, {164, 392, 418, 16}};
  // The number of the game to deal; left empty, a new one is drawn.
  platform::Label Lnumber{this, {164, 420, 233, 16}, "Game number (empty: a new one)"};
  platform::Edit EDnumber{this, {412, 416, 165, 24}};

  // Starts a game from a layout file at a difficulty 1..3, under the number asked for or a
  // new one; set at start-up.
  std::function<void(const std::string& layoutFile, int difficulty,
                     std::optional<std::uint32_t> number)>
      OnStart;

  void CMDokClick();
  void CMDcancelClick();

 protected:
  void FormCreate() override;
  void FormShow() override;

 private:
  TDataEvents& data_;
};
