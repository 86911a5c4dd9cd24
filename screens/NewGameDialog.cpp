#include "screens/NewGameDialog.h"

#include <algorithm>

#include "rules/DataFolder.h"
#include "rules/GameNumber.h"
#include "services/DataModule.h"

namespace {
constexpr std::size_t kExtensionLength = 4;  // ".slo"
// Room for the largest number with a blank on either side.
constexpr std::size_t kNumberLength = 7;
const std::string kNotANumber = "Type a game number from " + std::to_string(kFirstGameNumber) +
                                " to " + std::to_string(kLastGameNumber) + ", or leave it empty.";

bool isBlank(const std::string& text) {
  return text.find_first_not_of(' ') == std::string::npos;
}
}  // namespace

TFnewgame::TFnewgame(platform::Application& app, TDataEvents& data)
    : Form(app, "Newgame"), data_(data) {
  CMDok.OnClick = [this] { CMDokClick(); };
  CMDcancel.OnClick = [this] { CMDcancelClick(); };
  // A choice answers what was said to be missing.
  FLBlayout.OnClick = [this] { Lmissing.SetCaption(""); };
  LBdifficulty.OnClick = [this] { Lmissing.SetCaption(""); };
  Llayout.Align = platform::Alignment::Center;
  Ldifficulty.Align = platform::Alignment::Center;
  Lmissing.Align = platform::Alignment::Center;
  Lnumber.Align = platform::Alignment::Right;
  EDnumber.MaxLength = kNumberLength;
  LBdifficulty.SetItems({"Novice", "Experienced", "Master"});
  SetFocus(&FLBlayout);
  platform::UseDialogKeys(*this, {&FLBlayout, &LBdifficulty, &EDnumber}, CMDok, CMDcancel);
}

void TFnewgame::FormCreate() {
  CMDok.LoadButtonPicture("ButtonOk");
  CMDcancel.LoadButtonPicture("ButtonCancel");
  FLBlayout.SetDirectory(LayoutsFolder(data_.DataDir));
  data_.LoadJPEGWhileShown(*this, "BGnewgame", Backimage.Picture);
}

// The last choice stays, so that Enter deals the same layout and difficulty again, under a
// new number: a number is asked for one deal. The names are read afresh, and the focus
// starts in the layouts.
void TFnewgame::FormShow() {
  const std::string chosen =
      FLBlayout.ItemIndex() >= 0 ? FLBlayout.Item(FLBlayout.ItemIndex()) : "";
  FLBlayout.Update();
  // The names are shown without their extension.
  for (int row = 0; row < FLBlayout.Count(); ++row) {
    const std::string& name = FLBlayout.Item(row);
    FLBlayout.SetItem(row, name.substr(0, name.size() - std::min(name.size(), kExtensionLength)));
  }
  const auto& names = FLBlayout.Items();
  if (const auto found = std::ranges::find(names, chosen); !chosen.empty() && found != names.end())
    FLBlayout.SetItemIndex(static_cast<int>(found - names.begin()));
  Lmissing.SetCaption("");
  EDnumber.SetText("");
  SetFocus(&FLBlayout);
}

void TFnewgame::CMDokClick() {
  const bool layout = FLBlayout.ItemIndex() >= 0, difficulty = LBdifficulty.ItemIndex() >= 0;
  if (!layout || !difficulty) {
    Lmissing.SetCaption(!layout && !difficulty ? "Choose a layout and a difficulty."
                        : !layout              ? "Choose a layout."
                                               : "Choose a difficulty.");
    return;
  }
  const std::optional<std::uint32_t> number = ParseGameNumber(EDnumber.Text());
  if (!number && !isBlank(EDnumber.Text())) {
    Lmissing.SetCaption(kNotANumber);
    SetFocus(&EDnumber);
    EDnumber.SelectAll();
    return;
  }
  if (OnStart) OnStart(FLBlayout.FilePath(), LBdifficulty.ItemIndex() + 1, number);
  Hide();
}

void TFnewgame::CMDcancelClick() {
  Hide();
}
