/*
 * Tests of the save and load dialogs, driven by simulated clicks and keys on a running game. They
 * cover saving under typed names, replacing an existing save only after a second Ok, refusing bad
 * names and damaged files with a message, and restoring a saved game's stacks, counters, layout
 * and pace. The fixture creates both dialogs and wires them into the program's navigation before
 * each test, then writes an eight-tile layout. The click helpers hit fixed dialog coordinates.
 * Checks read both the dialogs' state and the files left in the Saves/ folder under the fixture's
 * directory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "records/LoadDialog.h"
#include "records/SaveDialog.h"
#include "rules/SaveFile.h"
#include "rules/ScrambledLines.h"
#include "runtime/TextFile.h"
#include "support/GameFixture.h"
#include "support/Golden.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

class SaveDialogs : public GameFixture {
 protected:
  // Both dialogs must exist and be wired before any test shows them. The layout's two non-zero
  // rows hold 2+2+1+3 = 8 tiles, the count later tests expect after a restart. Its non-ASCII name
  // must come through unchanged in the comment line.
  void SetUp() override {
    program.Floadgame = &t.app().Create<TFloadgame>(*program.DataEvents);
    program.Fsavegame = &t.app().Create<TFsavegame>(*program.DataEvents);
    WireNavigation(program);
    Lines rows(kRows, std::string(16, '0'));
    rows[0] = "2200000000000000";
    rows[1] = "1300000000000000";
    layout = WriteLayout("ピラミッド Ünal.slo", 8, rows);
  }

  TFsavegame& save() { return *program.Fsavegame; }
  TFloadgame& load() { return *program.Floadgame; }
  std::string saves() const { return dir.path() + "Saves/"; }
  Layout heights() { return LayoutOfBoard(game().State.Board, game().State.PieceCount); }

  // Rows are 16 pixels high, so each click lands mid-row. For example, row 1 of the save list is y
  // = 112 + 16 + 8 = 136, and the load list starts at 164 the same way.
  void clickSaveRow(int row) { t.Click(300, 112 + 16 * row + 8); }
  void clickSaveOk() { t.Click(314, 508); }
  void clickSaveCancel() { t.Click(484, 508); }
  void clickLoadRow(int row) { t.Click(200, 164 + 16 * row + 8); }
  void clickLoadOk() { t.Click(573, 191); }
  void clickLoadCancel() { t.Click(572, 254); }
  // Saves the game under a typed name, as the player does from the game window.
  void saveAs(const std::string& name) {
    save().Show();
    t.Type(name);
    clickSaveOk();
    // A dialog still showing means the name was refused or an overwrite question is pending. The
    // assert stops this helper before the caller carries on with an unsaved game.
    ASSERT_FALSE(save().Showing()) << name;
  }

  std::string layout;
};

TEST_F(SaveDialogs, ASavedGameComesBackWithItsStacksCountersLayoutAndPace) {
  StartGame(layout, 2);
  // Stacks that are no longer the layout's, as after drops and pairs.
  SetBoard({{1, 1, 1, 1},
            {1, 1, 2, 2},
            {1, 1, 3, 1},
            {5, 6, 1, 2},
            {5, 6, 2, 2},
            {5, 6, 3, 1},
            {5, 6, 4, 1},
            {5, 6, 5, 2},
            {16, 12, 1, 1}});
  game().State.Score = 123;
  game().State.Seconds = 77;
  // The nine tiles set above form the board that must come back. The test compares stack heights,
  // not faces.
  const Layout saved = heights();
  ASSERT_EQ(saved.tileCount, 9);
  // The game is paused before saving, and after the load its timer is expected to run again.
  game().PauseSurface(true);
  saveAs("first");

  // A different layout at difficulty 3 is started first, so every restored value must come from
  // the file and not from the game in hand.
  StartGame(dir.path() + "Layout/Pyramid.slo", 3);
  load().Show();
  EXPECT_EQ(load().FLBload.Items(), Lines{"first"});
  t.Key(platform::Key::Down);  // the list has the focus
  clickLoadOk();
  EXPECT_FALSE(load().Showing());
  EXPECT_FALSE(program.Fmainmenu->Showing());
  EXPECT_EQ(t.app().TopForm(), &game());
  EXPECT_EQ(heights().heights, saved.heights);
  EXPECT_EQ(game().State.PieceCount, 9);
  EXPECT_EQ(game().State.Board.CountTiles(), 9);
  // The restored ceiling is the tile count plus a quarter of it, rounded down: 9 + 2 = 11.
  EXPECT_EQ(game().State.MaxPieces, 9 + 9 / 4);
  EXPECT_EQ(game().State.Score, 123);
  EXPECT_EQ(game().Lscores.Caption(), "Scores: 123");
  EXPECT_EQ(game().State.Seconds, 77);
  EXPECT_EQ(game().State.Difficulty, 2);
  EXPECT_EQ(game().State.LayoutFile, layout);
  // Difficulty 3 is what was showing before the load, so an interval of 7000 proves the pace came
  // from the save's difficulty 2.
  EXPECT_EQ(game().PieceTimer.Interval(), 7000) << "the pace of the restored difficulty";
  EXPECT_TRUE(game().PieceTimer.Enabled());
  EXPECT_EQ(game().CommentLine.Caption(),
            "The game has been loaded(ピラミッド Ünal.slo. Difficulty 2/3.)");

  saveAs("second");
  EXPECT_EQ(ReadSavedGame(saves() + "second.sav", dir.path()).layoutFile, layout)
      << "the layout first dealt from";
  // Restart deals the saved layout file, giving its 8 tiles, not the 9 that were loaded.
  game().Restart1Click();
  EXPECT_EQ(game().State.PieceCount, 8) << "restart deals the layout itself";
  EXPECT_EQ(game().PieceTimer.Interval(), 7000);
  EXPECT_TRUE(t.MessageTexts().empty());
}

TEST_F(SaveDialogs, AnExistingSaveIsReplacedOnlyAfterASecondOk) {
  StartGame(layout, 1);
  saveAs("x");
  saveAs("y");
  game().State.Score = 999;
  save().Show();
  EXPECT_EQ(save().FLBsavedgames.Items(), (Lines{"x", "y"}));
  EXPECT_EQ(save().Focused(), &save().EDnameOfSave);
  // The name box has the focus but is empty, so this Ok neither saves nor asks anything.
  clickSaveOk();
  EXPECT_TRUE(save().Showing()) << "Ok without a name does nothing";

  t.Type("x");
  clickSaveOk();
  EXPECT_TRUE(save().Lexists.Visible());
  EXPECT_EQ(save().Lexists.Caption(), "File already exists. Overwrite?");
  EXPECT_TRUE(save().EDnameOfSave.ReadOnly);
  EXPECT_TRUE(save().Unit.OverwritePending);
  // While the overwrite question stands, the box is read-only, so the typed "z" is dropped.
  t.Type("z");
  EXPECT_EQ(save().EDnameOfSave.Text(), "x");
  clickSaveCancel();
  EXPECT_TRUE(save().Showing()) << "Cancel withdraws the question";
  EXPECT_FALSE(save().Lexists.Visible());
  EXPECT_EQ(save().EDnameOfSave.Text(), "");
  EXPECT_FALSE(save().EDnameOfSave.ReadOnly);
  EXPECT_FALSE(save().Unit.OverwritePending);
  // The first Cancel only withdrew the question; this second one closes the dialog.
  clickSaveCancel();
  EXPECT_FALSE(save().Showing());

  save().Show();
  clickSaveRow(0);
  EXPECT_EQ(save().EDnameOfSave.Text(), "x");
  clickSaveOk();
  ASSERT_TRUE(save().Unit.OverwritePending);
  // Choosing another listed name while the question is pending leaves the question in force. The
  // next Ok then replaces "y" at once, and "x" keeps its score of 0.
  clickSaveRow(1);
  EXPECT_EQ(save().EDnameOfSave.Text(), "y") << "the list still names the save while asking";
  clickSaveOk();
  EXPECT_FALSE(save().Showing());
  EXPECT_EQ(ReadSavedGame(saves() + "y.sav").score, 999);
  EXPECT_EQ(ReadSavedGame(saves() + "x.sav").score, 0);
  // The save is expected to go through a side file whose name begins with "y.sav."; none may
  // remain once the dialog closes.
  for (const auto& entry : fs::directory_iterator(saves()))
    EXPECT_FALSE(entry.path().filename().string().starts_with("y.sav."))
        << "a temporary file is left: " << entry.path();

  // Reopening must clear the name, the selection and the question left from the last use.
  save().Show();
  EXPECT_EQ(save().EDnameOfSave.Text(), "");
  EXPECT_EQ(save().FLBsavedgames.ItemIndex(), -1);
  EXPECT_FALSE(save().Lexists.Visible());
}

TEST_F(SaveDialogs, ANameThatIsNotAPlainFileNameIsRefusedInTheDialog) {
  StartGame(layout, 1);
  const struct {
    std::string name;
    const char* reason;
  } cases[] = {
      {"../escape", "A name cannot begin with a dot."},
      {"sub/dir", "A name cannot hold / or \\."},
      {"line\nbreak", "A name cannot hold control characters."},
      {std::string(31, 'n'), "A name has at most 30 characters."},
  };
  for (const auto& c : cases) {
    save().Show();
    // SetText puts the name in directly, past the 30-character limit that typing enforces (see the
    // end of the test on listed saves), so the length rule is checked by Ok itself.
    save().EDnameOfSave.SetText(c.name);
    clickSaveOk();
    EXPECT_TRUE(save().Showing()) << c.name;
    EXPECT_TRUE(save().Lexists.Visible()) << c.name;
    EXPECT_EQ(save().Lexists.Caption(), c.reason);
    clickSaveCancel();
    EXPECT_FALSE(save().Showing()) << c.name;
  }
  // No refused name may have written a .sav file anywhere under the directory, including outside
  // Saves/.
  for (const auto& entry : fs::recursive_directory_iterator(dir.path()))
    EXPECT_NE(entry.path().extension(), ".sav") << entry.path();
  EXPECT_TRUE(t.MessageTexts().empty());
}

TEST_F(SaveDialogs, ADamagedSaveIsReportedAndLeavesTheGameAndTheWindowsAsTheyWere) {
  StartGame(layout, 1);
  saveAs("good");
  Lines good;
  ScrambledFileReader reader(saves() + "good.sav");
  // These are the first 17 lines of a save; the cases below change one line or drop one.
  for (int line = 0; line < 17; ++line) good.push_back(reader.ReadLn());
  // The line numbers are counted from 1, the way the refusal messages count them.
  const auto changed = [&](int line, const std::string& text) {
    Lines lines = good;
    lines[line - 1] = text;
    return lines;
  };
  const std::string refusal = "The saved game " + saves() + "bad.sav cannot be played: ";
  const struct {
    const char* what;
    Lines lines;
    std::string message;
  } cases[] = {
      {"short", Lines(good.begin(), good.begin() + 16),
       refusal + "it has 16 lines, and a saved game has 17."},
      {"a word for the seconds", changed(17, "soon"),
       refusal + "its time in seconds is 'soon', not a whole number."},
      {"not well-formed", changed(1, "99"),
       refusal + "its tile count 99 differs from the 8 tiles of its stacks."},
      {"difficulty 9", changed(16, "9"),
       refusal + "its difficulty is 9, and difficulties run from 1 to 3."},
  };
  // The load is made from the main menu, so a refusal must leave the game window hidden and the
  // menu underneath.
  game().Mainmenu1Click();
  game().State.Score = 55;
  const Layout before = heights();
  for (const auto& c : cases) {
    t.backend().messages.clear();
    // "bad" sorts before "good", so the damaged file is row 0 in the list.
    WriteScrambledLines(saves() + "bad.sav", c.lines);
    load().Show();
    clickLoadRow(0);
    clickLoadOk();
    EXPECT_EQ(t.MessageTexts(), Lines{c.message}) << c.what;
    EXPECT_EQ(t.app().TopForm(), &load()) << c.what;
    EXPECT_TRUE(program.Fmainmenu->Showing()) << c.what;
    EXPECT_FALSE(game().Showing()) << c.what;
    EXPECT_EQ(game().State.Score, 55) << c.what;
    EXPECT_EQ(heights().heights, before.heights) << c.what;
    EXPECT_EQ(game().State.LayoutFile, layout) << c.what;
    clickLoadCancel();
    // Cancel after a refusal returns to the main menu and not to the hidden game.
    EXPECT_EQ(t.app().TopForm(), program.Fmainmenu) << c.what;
  }
}

// A refused deal leaves an empty board whose counters agree with it; what can be saved then
// loads back, and the empty board itself is not offered as a save.
TEST_F(SaveDialogs, AfterARefusedDealTheCountersAreTheEmptyBoardsAndNothingUnloadableIsSaved) {
  StartGame(layout, 2);
  saveAs("before");
  Lines rows(kRows, std::string(16, '0'));
  rows[0] = "3000000000000000";
  // F5 deals whatever file State.LayoutFile names, so pointing it at this one-row layout makes the
  // next deal the refused one.
  game().State.LayoutFile = WriteLayout("Refused.slo", 9, rows);
  t.Key(platform::Key::F5);
  // The refusal is the only message. The assertion at the end checks that the load adds none.
  ASSERT_EQ(t.MessageTexts().size(), 1u);
  EXPECT_EQ(game().State.PieceCount, 0);
  EXPECT_EQ(game().State.KindCount, 0);
  EXPECT_EQ(game().State.MaxPieces, 0);
  save().Show();
  t.Type("empty");
  clickSaveOk();
  EXPECT_TRUE(save().Showing());
  EXPECT_EQ(save().Lexists.Caption(), "There is no game to save.");
  EXPECT_FALSE(runtime::FileExists(saves() + "empty.sav"));
  clickSaveCancel();
  load().Show();
  // "before" is the only save, since "empty" was never written, so row 0 is the one made at the
  // start.
  clickLoadRow(0);
  clickLoadOk();
  EXPECT_FALSE(load().Showing());
  EXPECT_EQ(game().State.PieceCount, 8);
  EXPECT_EQ(t.MessageTexts().size(), 1u) << "the save made before loads without a complaint";
}

TEST_F(SaveDialogs, WithoutASavesFolderNothingIsListedAndSavingMakesTheFolder) {
  // Removing the folder first means the dialogs created below meet no Saves/ folder at all. The
  // decoy sits in the parent directory and must not be listed.
  fs::remove_all(saves());
  WriteFileBytes(dir.path() + "decoy.sav", "not a save");
  auto& lister = t.app().Create<TFloadgame>(*program.DataEvents);
  auto& saver = t.app().Create<TFsavegame>(*program.DataEvents);
  program.Floadgame = &lister;
  program.Fsavegame = &saver;
  WireNavigation(program);
  StartGame(layout, 1);
  lister.Show();
  EXPECT_TRUE(lister.FLBload.Items().empty());
  clickLoadOk();
  EXPECT_TRUE(lister.Showing()) << "Ok without a choice does nothing";
  clickLoadCancel();
  saver.Show();
  EXPECT_TRUE(saver.FLBsavedgames.Items().empty());
  t.Type("new");
  clickSaveOk();
  EXPECT_FALSE(saver.Showing());
  EXPECT_TRUE(runtime::FileExists(saves() + "new.sav"));
  lister.Show();
  EXPECT_EQ(lister.FLBload.Items(), Lines{"new"});
  EXPECT_TRUE(t.MessageTexts().empty());
}

// The load dialog says when there is nothing to load and why Ok did nothing; the save
// dialog's name box has its label, and a save made says so on the game's comment line.
TEST_F(SaveDialogs, TheDialogsSayWhatThereIsAndWhatWasDone) {
  StartGame(layout, 1);
  const struct {
    const char* when;
    std::function<void()> act;
    std::string note;
  } loads[] = {
      {"shown without saves", [] {}, "No saved games."},
      {"Ok without saves", [&] { clickLoadOk(); }, "No saved games: there is nothing to load."},
      {"shown with a save",
       [&] {
         clickLoadCancel();
         // The third step closes the dialog and makes the first save; the loop then shows the
         // dialog again, and the note must now be empty.
         saveAs("kept");
       },
       ""},
      {"Ok without a choice", [&] { clickLoadOk(); }, "Choose a saved game in the list."},
      {"a choice made", [&] { clickLoadRow(0); }, ""},
  };
  for (const auto& step : loads) {
    step.act();
    // A step that closed the dialog has it reopened, so the note is always read from a showing
    // dialog.
    if (!load().Showing()) load().Show();
    EXPECT_EQ(load().Lnote.Caption(), step.note) << step.when;
    EXPECT_TRUE(load().Showing()) << step.when;
  }
  clickLoadCancel();

  save().Show();
  EXPECT_TRUE(save().Lname.Visible());
  EXPECT_EQ(save().Lname.Caption(), "Name:");
  t.Type("Evening");
  clickSaveOk();
  EXPECT_EQ(game().CommentLine.Caption(), "Saved as Evening.");
}

// Saves made outside the game, with the extension in capitals or a name longer than the
// box lets a player type (up to the longest a folder allows), are listed, load, and are
// replaced in their own file from the save dialog.
TEST_F(SaveDialogs, ListedSavesOfAnyExtensionCaseOrNameLengthLoadAndAreReplaced) {
  StartGame(layout, 1);
  // 251 characters plus ".sav" make a 255-character file name. "Caps" sorts before it, so it is
  // row 0.
  const std::string longName(251, 'L');
  game().State.Score = 7;
  for (const std::string& file : {std::string("Caps.SAV"), longName + ".sav"})
    WriteSavedGame(saves() + file, game().Snapshot());
  load().Show();
  EXPECT_EQ(load().FLBload.Items(), (Lines{"Caps", longName}));
  clickLoadRow(0);
  clickLoadOk();
  EXPECT_FALSE(load().Showing()) << "Caps.SAV loads";
  EXPECT_EQ(game().State.Score, 7);
  EXPECT_TRUE(t.MessageTexts().empty());

  const struct {
    int row;
    std::string file;
  } replaced[] = {{0, "Caps.SAV"}, {1, longName + ".sav"}};
  for (const auto& r : replaced) {
    game().State.Score = 100 + r.row;
    save().Show();
    clickSaveRow(r.row);
    clickSaveOk();
    // A listed name raises the overwrite question on the first Ok. The second Ok must write into
    // that same file, keeping its capitalised extension or long name.
    ASSERT_TRUE(save().Unit.OverwritePending) << r.file;
    clickSaveOk();
    EXPECT_FALSE(save().Showing()) << r.file;
    EXPECT_EQ(ReadSavedGame(saves() + r.file).score, 100 + r.row) << r.file;
  }
  Lines files;
  // Dot-files are skipped, so only the saves themselves are compared.
  for (const auto& entry : fs::directory_iterator(saves()))
    if (entry.path().filename().string().front() != '.')
      files.push_back(entry.path().filename().string());
  std::ranges::sort(files);
  EXPECT_EQ(files, (Lines{"Caps.SAV", longName + ".sav"})) << "no second file beside a listed one";
  // A new name still has at most 30 characters.
  save().Show();
  // Typed names are cut at 30 characters, even though longer listed names load and can be
  // replaced.
  t.Type(std::string(31, 'n'));
  EXPECT_EQ(save().EDnameOfSave.Text(), std::string(30, 'n'));
}

// A save of the game's first platform names its layout by a Windows path: the layout of that
// file name in Layout/ is shown and dealt again by F5.
TEST_F(SaveDialogs, AnOldSaveWithAWindowsLayoutPathNamesAndRestartsItsLayoutFile) {
  const std::string name = fs::path(layout).filename().string();
  StartGame(layout, 2);
  const SavedGame saved = game().Snapshot();
  for (const std::string& stored :
       {"C:\\Program Files\\Quorvel\\Layout\\" + name, "D:" + name, "Layout\\" + name}) {
    SavedGame old = saved;
    old.layoutFile = stored;
    WriteSavedGame(saves() + "Old.sav", old);
    load().Show();
    clickLoadRow(0);
    clickLoadOk();
    ASSERT_FALSE(load().Showing()) << stored;
    EXPECT_EQ(game().State.LayoutFile, layout) << stored;
    EXPECT_EQ(game().CommentLine.Caption(),
              "The game has been loaded(" + name + ". Difficulty 2/3.)")
        << stored;
    // F5 must deal the resolved layout file and give its 8 tiles, rather than fail on the stored
    // Windows path.
    t.Key(platform::Key::F5);
    EXPECT_EQ(game().State.PieceCount, 8) << stored;
    EXPECT_EQ(game().CommentLine.Caption(), "New game starts(" + name + ". Difficulty 2/3.)")
        << stored;
  }
  EXPECT_TRUE(t.MessageTexts().empty());
}

TEST_F(SaveDialogs, Frames) {
  StartGame(layout, 1);
  for (const char* name : {"Morning game", "x", "Zen garden", "Ünal's game"}) saveAs(name);
  save().Show();
  clickSaveRow(1);
  // A listed name plus Ok leaves the overwrite question up, and that is what the golden frame
  // shows.
  clickSaveOk();
  EXPECT_EQ(CompareWithGolden(t.app().Frame(), "savegame-overwrite"), "");
  // The first Cancel withdraws the question and the second closes the dialog before the load
  // dialog is shown.
  clickSaveCancel();
  clickSaveCancel();
  load().Show();
  clickLoadRow(2);
  EXPECT_EQ(CompareWithGolden(t.app().Frame(), "loadgame"), "");
}

}  // namespace
