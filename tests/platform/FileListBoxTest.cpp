/*
 * Checks FileListBox against real files made in a TempDir. It lists the plain files of its folder
 * that match its mask, with matching and sorting both ignoring case. FileName and FilePath build
 * paths from the folder and a row. SetDirectory and Update read the folder, and the rows do not
 * change between reads.
 */
#include "platform/FileListBox.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Form.h"
#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;
using Rows = std::vector<std::string>;

class FileForm : public platform::Form {
 public:
  using Form::Form;
  platform::FileListBox files{this, {0, 0, 300, 300}, "*.sav"};
};

struct FileListBoxTest : ::testing::Test {
  TempDir dir;
  TestApp t;
  FileForm& form = t.app().Create<FileForm>();
  platform::FileListBox& files = form.files;

  static void touch(const std::string& path) { WriteFileBytes(path, "x"); }
};

// The mask too is matched without regard to case: a save or layout written elsewhere as
// "X.SAV" is listed.
TEST_F(FileListBoxTest, ListsMatchingPlainFilesSortedWithoutRegardToCase) {
  fs::create_directory(dir.path() + "Saves");
  for (const char* name : {"b.sav", "Zed.sav", "A.sav", "a.sav", "日本.sav", "note.txt",
                           "upper.SAV", "Mixed.Sav", ".hidden.sav", "sav", "x.sav.bak", "x.SAVE"})
    touch(dir.path() + "Saves/" + name);
  fs::create_directory(dir.path() + "Saves/folder.sav");
  // A link to a file is listed. The subfolder folder.sav, .hidden.sav, sav, x.sav.bak and x.SAVE
  // are not.
  fs::create_symlink("b.sav", dir.path() + "Saves/link.sav");
  files.SetDirectory(dir.path() + "Saves/");
  // A.sav sorts just before a.sav, and the non-ASCII name sorts last.
  EXPECT_EQ(files.Items(), (Rows{"A.sav", "a.sav", "b.sav", "link.sav", "Mixed.Sav", "upper.SAV",
                                 "Zed.sav", "日本.sav"}));
  // Directory drops the trailing slash passed to SetDirectory.
  EXPECT_EQ(files.Directory(), dir.path() + "Saves");
}

TEST_F(FileListBoxTest, FileNameJoinsTheFolderAndTheRowAsTheWindowWroteIt) {
  touch(dir.path() + "game.sav");
  fs::create_directory(dir.path() + "Saves");
  touch(dir.path() + "Saves/one.sav");
  EXPECT_EQ(files.Directory() + "/", dir.path()) << "starts in the current folder";
  files.Update();
  EXPECT_EQ(files.Items(), Rows{"game.sav"});
  files.SetDirectory(dir.path() + "missing");
  EXPECT_EQ(files.Directory() + "/", dir.path()) << "a missing folder leaves the old one";
  files.SetDirectory(dir.path() + "Saves");
  EXPECT_EQ(files.FileName(), "") << "no row selected";
  files.SetItemIndex(0);
  // After renaming the row to "one", FileName joins the folder and the new text. FilePath still
  // gives the file the row was read from, and an empty string for a row that does not exist.
  files.SetItem(0, "one");
  EXPECT_EQ(files.FileName(), dir.path() + "Saves/one");
  EXPECT_EQ(files.FilePath(), dir.path() + "Saves/one.sav") << "the file the row was read from";
  EXPECT_EQ(files.FilePath(1), "");
}

TEST_F(FileListBoxTest, UpdateReadsTheFolderAgainAndClearsTheSelection) {
  touch(dir.path() + "one.sav");
  files.Update();
  files.SetItemIndex(0);
  touch(dir.path() + "two.sav");
  EXPECT_EQ(files.Items(), Rows{"one.sav"});
  // two.sav shows only after Update, which also resets ItemIndex to -1.
  files.Update();
  EXPECT_EQ(files.Items(), (Rows{"one.sav", "two.sav"}));
  EXPECT_EQ(files.ItemIndex(), -1);
  fs::remove_all(dir.path());
  files.Update();
  EXPECT_TRUE(files.Items().empty()) << "a folder removed since reads as empty";
}

}  // namespace
