#pragma once
// A list of the plain files of one folder whose names match a mask such as "*.sav" (the
// case of the letters aside, so "X.SAV" too), sorted by name without regard to case. Files
// whose names begin with a dot are left out.
#include <string>
#include <vector>

#include "platform/ListBox.h"

namespace platform {

class FileListBox : public ListBox {
 public:
  // The folder is the current one until SetDirectory; the list is read on request.
  FileListBox(Control* parent, Rect bounds, std::string mask = "*");

  const std::string& Directory() const { return directory_; }
  // Reads the folder's list; a folder that does not exist leaves the previous one in place.
  void SetDirectory(const std::string& path);
  const std::string& Mask() const { return mask_; }
  void SetMask(std::string mask);
  // Reads the folder again; no row is selected afterwards.
  void Update();

  // The folder, "/" and the selected row's text; empty when no row is selected.
  std::string FileName() const;
  // The folder, "/" and the name of the file a row was read from, whatever its text shows
  // now; empty for no row.
  std::string FilePath(int row) const;
  std::string FilePath() const { return FilePath(ItemIndex()); }

 private:
  std::string inFolder(const std::string& name) const;

  std::vector<std::string> files_;  // the names read, row by row
  std::string directory_;
  std::string mask_;
};

}  // namespace platform
