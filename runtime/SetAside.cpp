#include "runtime/SetAside.h"

#include <fcntl.h>
#include <stdio.h>  // renameat2 and RENAME_NOREPLACE (GNU)
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "runtime/Errors.h"
#include "runtime/TextFile.h"

namespace runtime {

namespace {
constexpr int kNames = 100;

// A rename that never replaces what is at `to`: EEXIST when something is there.
int renameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL) return errno;
  // A file system without the flag: looked at first, then renamed.
  struct stat info {};
  if (::lstat(to.c_str(), &info) == 0) return EEXIST;
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// A second name where links are allowed (a link never replaces anything either), else a rename.
int keepAs(const std::string& from, const std::string& to) {
  if (::link(from.c_str(), to.c_str()) == 0) return 0;
  if (errno == EEXIST) return EEXIST;
  return renameNoReplace(from, to);
}
}  // namespace

std::string KeepAside(const std::string& path, const AsideName& name) {
  int err = EEXIST;
  for (int number = 1; number <= kNames && err == EEXIST; ++number) {
    const std::string aside = name(number);
    err = keepAs(path, aside);
    if (err == 0) {
      SyncFolder(aside);
      return aside;
    }
  }
  throw InOutError(ioCodeFromErrno(err, kDiskWriteError),
                   path + " could not be kept aside as " + name(1) + " (" + errnoText(err) + ")");
}

std::string UnreadableName(const std::string& path, int number) {
  std::string name = path + ".unreadable";
  if (number > 1) name.append("-").append(std::to_string(number));
  return name;
}

}  // namespace runtime
