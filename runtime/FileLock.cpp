#include "runtime/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "runtime/Errors.h"

namespace runtime {

namespace {
// A writer holds the lock for a few milliseconds; one that holds it longer has stopped.
constexpr auto kLongestWait = std::chrono::seconds(5);
constexpr auto kPause = std::chrono::milliseconds(10);
}  // namespace

FileLock::FileLock(const std::string& path) {
  // Opened for reading only, without following a link or waiting on a FIFO: nothing planted
  // at the name is written to.
  fd_ = ::open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
               0666);
  if (fd_ < 0) {
    const int err = errno;
    throw InOutError(ioCodeFromErrno(err, kDiskWriteError),
                     "the lock file " + path + " cannot be opened (" + errnoText(err) + ")");
  }
  struct stat info {};
  if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd_);
    throw InOutError(kAccessDenied, "the lock file " + path + " is not a regular file");
  }
  const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
  while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    if (err == EINTR) continue;
    if (err != EWOULDBLOCK || std::chrono::steady_clock::now() > deadline) {
      ::close(fd_);
      throw InOutError(
          kAccessDenied,
          err == EWOULDBLOCK
              ? "the lock file " + path + " stays held by another program"
              : "the lock file " + path + " cannot be locked (" + errnoText(err) + ")");
    }
    std::this_thread::sleep_for(kPause);
  }
}

FileLock::~FileLock() {
  // Closing the file releases the lock.
  ::close(fd_);
}

}  // namespace runtime
