// "Play a number...": the number of a game asked for, and that game dealt.
#include "game/GameWindow.h"
#include "rules/GameNumber.h"

namespace {
const std::string kAskNumber = "Number of the game to play, " + std::to_string(kFirstGameNumber) +
                               " to " + std::to_string(kLastGameNumber) + ":";
const std::string kNotANumber = "Type a number from " + std::to_string(kFirstGameNumber) + " to " +
                                std::to_string(kLastGameNumber) + ":";
}  // namespace

// The game is paused by the menu; its commands and F6 wait until the prompt is answered.
void TFgame::Playanumber1Click() {
  Lnumber.SetCaption(kAskNumber);
  EDnumber.SetText(GameNumber == 0 ? "" : std::to_string(GameNumber));
  Pnumber.Show();
  SetFocus(&EDnumber);
  EDnumber.SelectAll();
  DefaultButton = &CMDplay;
  CancelButton = &CMDnotnow;
  Game1.Enabled = false;
  Pause1.Enabled = false;
}

void TFgame::CMDplayClick() {
  const auto number = ParseGameNumber(EDnumber.Text());
  if (!number) {
    Lnumber.SetCaption(kNotANumber);
    EDnumber.SelectAll();
    return;
  }
  closeNumberPrompt();
  PlayNumber(*number);
}

// The game stays paused, as after any other command of the menu.
void TFgame::CMDnotnowClick() {
  closeNumberPrompt();
}

void TFgame::closeNumberPrompt() {
  Pnumber.Hide();
  SetFocus(nullptr);
  DefaultButton = nullptr;
  CancelButton = nullptr;
  Game1.Enabled = true;
  Pause1.Enabled = true;
}
