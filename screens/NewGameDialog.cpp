#include "screens/NewGameDialog.h"

#include <algorithm>

#include "game/GameWindow.h"
#include "platform/Resources.h"
#include "screens/MainMenuWindow.h"
#include "services/DataModule.h"
#include "shell/Program.h"

namespace {
constexpr std::size_t kExtensionLength = 4;  // ".slo"
}

TFnewgame::TFnewgame(platform::Application& app, Program& program)
    : Form(app, "Newgame"), program_(program) {
  CMDok.Transparent = true;
  CMDcancel.Transparent = true;
  CMDok.OnClick = [this] { CMDokClick(); };
  CMDcancel.OnClick = [this] { CMDcancelClick(); };
  Llayout.Align = platform::Alignment::Center;
  Ldifficulty.Align = platform::Alignment::Center;
  LBdifficulty.SetItems({"Novice", "Experienced", "Master"});
  SetFocus(&FLBlayout);
  platform::UseDialogKeys(*this, {&FLBlayout, &LBdifficulty}, CMDok, CMDcancel);
}

void TFnewgame::FormCreate() {
  platform::LoadBitmapResource("ButtonOk", CMDok.Picture);
  platform::LoadBitmapResource("ButtonCancel", CMDcancel.Picture);
  FLBlayout.SetDirectory(program_.DataEvents->DataDir + "Layout/");
  program_.DataEvents->LoadJPEGFromRes("BGnewgame", Backimage.Picture);
}

void TFnewgame::FormShow() {
  LBdifficulty.SetItemIndex(-1);
  FLBlayout.Update();
  // The names are shown without their extension.
  for (int row = 0; row < FLBlayout.Count(); ++row) {
    const std::string& name = FLBlayout.Item(row);
    FLBlayout.SetItem(row, name.substr(0, name.size() - std::min(name.size(), kExtensionLength)));
  }
}

void TFnewgame::CMDokClick() {
  if (FLBlayout.ItemIndex() < 0 || LBdifficulty.ItemIndex() < 0) return;
  TFgame& game = *program_.Fgame;
  game.LayoutFile = FLBlayout.FileName() + ".slo";
  game.Difficulty = static_cast<std::int8_t>(LBdifficulty.ItemIndex() + 1);
  game.NewLayout();
  program_.Fmainmenu->Hide();
  game.Show();
  Hide();
  game.BuildPiecesToSurface();
}

void TFnewgame::CMDcancelClick() {
  Hide();
}
