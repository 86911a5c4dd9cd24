#include "platform/FileListBox.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <utility>

namespace platform {

namespace fs = std::filesystem;

namespace {

// Only the case of the ASCII letters is ignored; ties fall back to the bytes, so the order
// does not depend on the order in which the folder gives its names.
std::pair<std::string, std::string> sortKey(const std::string& name) {
  std::string folded = name;
  for (char& c : folded)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return {folded, name};
}

// Without trailing slashes, except the root's own.
std::string withoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

FileListBox::FileListBox(Control* parent, Rect bounds, std::string mask)
    : ListBox(parent, bounds), directory_(fs::current_path().string()), mask_(std::move(mask)) {}

void FileListBox::SetDirectory(const std::string& path) {
  std::error_code error;
  if (fs::is_directory(path, error)) directory_ = withoutTrailingSlash(path);
  Update();
}

void FileListBox::SetMask(std::string mask) {
  mask_ = std::move(mask);
  Update();
}

void FileListBox::Update() {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(directory_, error), end; !error && it != end;
       it.increment(error)) {
    std::error_code ignored;
    if (!it->is_regular_file(ignored)) continue;
    std::string name = it->path().filename().string();
    if (name.front() == '.' || fnmatch(mask_.c_str(), name.c_str(), FNM_CASEFOLD) != 0) continue;
    names.push_back(std::move(name));
  }
  std::ranges::sort(names, {}, sortKey);
  files_ = names;
  SetItems(std::move(names));
}

std::string FileListBox::FileName() const {
  if (ItemIndex() < 0) return {};
  return inFolder(Item(ItemIndex()));
}

std::string FileListBox::FilePath(int row) const {
  if (row < 0 || row >= Count() || row >= static_cast<int>(files_.size())) return {};
  return inFolder(files_[row]);
}

std::string FileListBox::inFolder(const std::string& name) const {
  return (directory_ == "/" ? "" : directory_) + "/" + name;
}

}  // namespace platform
