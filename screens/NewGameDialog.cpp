#include "screens/NewGameDialog.h"

#include <algorithm>

#include "services/DataModule.h"

namespace {
constexpr std::size_t kExtensionLength = 4;  // ".slo"
}

TFnewgame::TFnewgame(platform::Application& app, TDataEvents& data)
    : Form(app, "Newgame"), data_(data) {
  CMDok.OnClick = [this] { CMDokClick(); };
  CMDcancel.OnClick = [this] { CMDcancelClick(); };
  Llayout.Align = platform::Alignment::Center;
  Ldifficulty.Align = platform::Alignment::Center;
  LBdifficulty.SetItems({"Novice", "Experienced", "Master"});
  SetFocus(&FLBlayout);
  platform::UseDialogKeys(*this, {&FLBlayout, &LBdifficulty}, CMDok, CMDcancel);
}

void TFnewgame::FormCreate() {
  CMDok.LoadButtonPicture("ButtonOk");
  CMDcancel.LoadButtonPicture("ButtonCancel");
  FLBlayout.SetDirectory(data_.DataDir + "Layout/");
  data_.LoadJPEGWhileShown(*this, "BGnewgame", Backimage.Picture);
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
  if (OnStart) OnStart(FLBlayout.FileName() + ".slo", LBdifficulty.ItemIndex() + 1);
  Hide();
}

void TFnewgame::CMDcancelClick() {
  Hide();
}
