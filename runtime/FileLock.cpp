#include "runtime/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace runtime {

namespace {
constexpr int kOpenFlags = O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
constexpr auto kPause = std::chrono::milliseconds(10);

bool isRegular(int fd) {
  struct stat info {};
  return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

// What open says of a name that holds something other than a regular file: a link (not
// followed), a folder, a socket.
bool notAFile(int err) {
  return err == ELOOP || err == EISDIR || err == ENXIO;
}

// Looked at again just before: another program may have put a fresh lock file there already.
void removeUnlessRegular(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return;
  if (S_ISDIR(info.st_mode))
    ::rmdir(path.c_str());
  else
    ::unlink(path.c_str());
}

// A regular lock file open for locking, or -1. A FIFO opens without waiting (O_NONBLOCK) and
// is then seen for what it is.
int openOwnLockFile(const std::string& path) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int fd = ::open(path.c_str(), kOpenFlags, 0666);
    if (fd >= 0 && isRegular(fd)) return fd;
    if (fd >= 0)
      ::close(fd);
    else if (!notAFile(errno))
      return -1;
    removeUnlessRegular(path);
    // Made afresh: O_EXCL follows no link, and fails if another program was quicker.
    const int fresh = ::open(path.c_str(), kOpenFlags | O_EXCL, 0666);
    if (fresh >= 0) return fresh;
    if (errno != EEXIST) return -1;
  }
  return -1;
}
}  // namespace

FileLock::FileLock(const std::string& path, std::chrono::milliseconds wait) {
  fd_ = openOwnLockFile(path);
  if (fd_ < 0) return;
  const auto deadline = std::chrono::steady_clock::now() + wait;
  while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    if (err == EINTR) continue;
    if (err != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
      ::close(fd_);
      fd_ = -1;
      state_ = err == EWOULDBLOCK ? State::Busy : State::Unusable;
      return;
    }
    std::this_thread::sleep_for(kPause);
  }
  state_ = State::Held;
}

FileLock::~FileLock() {
  // Closing the file releases the lock.
  if (fd_ >= 0) ::close(fd_);
}

LockedTurn UpdateUnderLock(const std::string& lockPath, std::chrono::milliseconds wait,
                           bool evenIfBusy, const std::function<void()>& update) {
  const FileLock lock(lockPath, wait);
  if (lock.state() == FileLock::State::Busy && !evenIfBusy) return LockedTurn::Busy;
  update();
  return LockedTurn::Done;
}

}  // namespace runtime
