#include "screens/InstructionsWindow.h"

#include "rules/DataFolder.h"
#include "runtime/Errors.h"
#include "runtime/TextFile.h"
#include "runtime/Utf8.h"
#include "services/DataModule.h"

TFinstructions::TFinstructions(platform::Application& app, TDataEvents& data)
    : Form(app, "Finstructions"), data_(data) {
  CMDback.OnClick = [this] { CMDbackClick(); };
  // Without a mouse: Escape goes back, or Tab to Back and Enter.
  CMDback.TabStop = true;
  TabOrder = {&Memo, &CMDback};
  CancelButton = &CMDback;
  SetFocus(&Memo);
}

void TFinstructions::FormCreate() {
  CMDback.LoadButtonPicture("ButtonBack");
  data_.LoadJPEGWhileShown(*this, "BGinstructions", Backimage.Picture);
  const std::string path = HelpFile(data_.DataDir);
  std::string text;
  try {
    text = runtime::ReadWholeFile(path, runtime::kHelpTextLimit);
  } catch (const runtime::InOutError& error) {
    // A FIFO, a folder or a file too large is reported; a missing one only noted.
    if (error.code() != runtime::kFileNotFound) throw;
    Memo.Add("(Missing file \"Instructions.txt\")");
    return;
  }
  Memo.SetText(runtime::Utf8FromUtf8OrWindows1252(text));
}

// Each visit starts in the text, so that the keys scroll it.
void TFinstructions::FormShow() {
  SetFocus(&Memo);
}

void TFinstructions::CMDbackClick() {
  Hide();
}
