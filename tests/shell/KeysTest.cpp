// Keys across the windows: typing with AltGr, and Escape whatever has the focus.
#include <gtest/gtest.h>

#include "records/HighScoreWindow.h"
#include "records/LoadDialog.h"
#include "records/SaveDialog.h"
#include "screens/InstructionsWindow.h"
#include "screens/NewGameDialog.h"
#include "support/GameFixture.h"

namespace {

using platform::Event;
using platform::EventType;
using platform::Key;

// A key pressed with AltGr, which SDL reports as the right Alt: the key's own letter with
// Alt held (none for a key that is no letter or digit), then the text it types.
struct AltGrKey {
  char letter;
  const char* text;
};

class Keys : public GameFixture {
 protected:
  void Press(const AltGrKey& key) {
    if (key.letter != 0)
      t.app().Dispatch({.type = EventType::KeyDown,
                        .key = Key::Character,
                        .character = key.letter,
                        .alt = true});
    t.Type(key.text);
  }
};

TEST_F(Keys, AltGrLettersReachTheNameBoxes) {
  const struct {
    const char* layout;
    std::vector<AltGrKey> keys;
    std::string typed;
  } layouts[] = {
      {"Polish", {{'l', "ł"}, {'a', "ą"}, {'e', "ę"}, {'s', "ś"}}, "łąęś"},
      {"German",
       {{'q', "@"},
        {'e', "€"},
        {'8', "["},
        {'9', "]"},
        {'7', "{"},
        {'0', "}"},
        {0, "\\"},
        {0, "|"},
        {0, "~"}},
       "@€[]{}\\|~"},
      {"French", {{'0', "@"}, {'5', "["}, {'4', "{"}, {'2', "~"}, {'8', "\\"}}, "@[{~\\"},
  };
  for (const auto& layout : layouts) {
    StartGame(dir.path() + "Layout/Pyramid.slo", 1);
    t.Key(Key::F4);
    TFsavegame& save = *program.Fsavegame;
    ASSERT_TRUE(save.Active());
    for (const auto& key : layout.keys) Press(key);
    EXPECT_EQ(save.EDnameOfSave.Text(), layout.typed) << layout.layout << ", save name";
    save.Hide();

    TFhighScores& table = *program.FhighScores;
    table.Show();
    table.CompareScores(1000000);
    for (const auto& key : layout.keys) Press(key);
    EXPECT_EQ(table.EDname.Text(), layout.typed) << layout.layout << ", high-score name";
    t.Key(Key::Enter);
    EXPECT_EQ(table.ListNames.Item(0), layout.typed) << layout.layout;
    table.Hide();
  }
}

TEST_F(Keys, EscapeLeavesEveryDialogAndHelpWhateverHasTheFocus) {
  const struct {
    Key opens;
    platform::Form* (*window)(Program&);
  } windows[] = {
      {Key::F1, [](Program& p) -> platform::Form* { return p.Finstructions; }},
      {Key::F2, [](Program& p) -> platform::Form* { return p.Fnewgame; }},
      {Key::F3, [](Program& p) -> platform::Form* { return p.Floadgame; }},
      {Key::F4, [](Program& p) -> platform::Form* { return p.Fsavegame; }},
  };
  StartGame(dir.path() + "Layout/Pyramid.slo", 1);
  for (const auto& w : windows) {
    platform::Form& window = *w.window(program);
    // Every control of the tab order has the focus in turn: the pictures too.
    for (std::size_t tabs = 0; tabs <= window.TabOrder.size(); ++tabs) {
      t.Key(w.opens);
      ASSERT_TRUE(window.Active()) << window.Caption << " " << tabs;
      for (std::size_t i = 0; i < tabs; ++i) t.Key(Key::Tab);
      t.Key(Key::Escape);
      EXPECT_FALSE(window.Showing()) << static_cast<int>(w.opens) << " after " << tabs << " tabs";
      EXPECT_TRUE(game().Active());
      window.Hide();
    }
  }
}

// Each visit to help starts in its text, so the keys scroll it, whatever the last visit left.
TEST_F(Keys, HelpStartsInItsTextAtEachVisit) {
  TFinstructions& help = *program.Finstructions;
  help.Show();
  t.Key(Key::Tab);
  ASSERT_EQ(help.Focused(), &help.CMDback);
  t.Key(Key::Escape);
  help.Show();
  EXPECT_EQ(help.Focused(), &help.Memo);
}

}  // namespace
