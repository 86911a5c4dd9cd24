#include "runtime/SetAside.h"

#include <fcntl.h>
#include <stdio.h>  // renameat2 and RENAME_NOREPLACE (GNU)
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "runtime/Errors.h"

namespace runtime {

namespace {
constexpr int kNames = 100;

std::string asideName(const std::string& path, int number) {
  std::string name = path + ".unreadable";
  if (number > 1) name.append("-").append(std::to_string(number));
  return name;
}

// A rename that never replaces what is at `to`: EEXIST when something is there.
int renameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL) return errno;
  // A file system without the flag: looked at first, then renamed.
  struct stat info {};
  if (::lstat(to.c_str(), &info) == 0) return EEXIST;
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}
}  // namespace

std::string SetAside(const std::string& path) {
  int err = EEXIST;
  for (int number = 1; number <= kNames && err == EEXIST; ++number) {
    const std::string aside = asideName(path, number);
    // Never over an earlier file kept aside.
    err = renameNoReplace(path, aside);
    if (err == 0) return aside;
  }
  throw InOutError(
      ioCodeFromErrno(err, kDiskWriteError),
      path + " could not be kept aside as " + asideName(path, 1) + " (" + errnoText(err) + ")");
}

}  // namespace runtime
