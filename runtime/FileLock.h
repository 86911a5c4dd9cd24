#pragma once
// An advisory lock on a lock file, so that programs sharing a data folder take turns at
// reading, merging and writing one of its files.
#include <chrono>
#include <functional>
#include <string>

namespace runtime {

class FileLock {
 public:
  enum class State {
    Held,      // this program has the lock
    Busy,      // another program held it for the whole wait
    Unusable,  // no lock file could be had (a folder that cannot be written, say)
  };

  // Tries for the lock for up to `wait`. The lock file is the program's own: a missing one is
  // made, and a link, a FIFO, a folder or anything else but a regular file is removed and
  // made anew, never opened, so nothing planted at the name is written to or waited on.
  FileLock(const std::string& path, std::chrono::milliseconds wait);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  State state() const { return state_; }

 private:
  int fd_ = -1;
  State state_ = State::Unusable;
};

// Whether an update under a lock has run, or waits for the program that holds the lock.
enum class LockedTurn { Done, Busy };

// Runs update (read the file, merge into it, write it by rename) under the lock on lockPath,
// waiting up to `wait` for another program to let it go. A lock that stays held returns Busy
// and runs nothing, unless evenIfBusy: then the update runs without it, as it does when no
// lock file can be had at all. Either way the write by rename leaves a whole file; going
// without the lock risks only a race with a program that has held it too long, where waiting
// for ever would lose what this program came to write.
LockedTurn UpdateUnderLock(const std::string& lockPath, std::chrono::milliseconds wait,
                           bool evenIfBusy, const std::function<void()>& update);

}  // namespace runtime
