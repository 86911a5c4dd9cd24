#pragma once
// An advisory lock on a lock file, held for the life of the object, so that programs sharing
// a data folder take turns at reading, merging and writing one of its files.
#include <string>

namespace runtime {

class FileLock {
 public:
  // Makes the lock file when it is missing and waits for the lock, a few seconds at most.
  // Raises "I/O error %d" naming the lock file when it cannot be opened (a link, a FIFO or
  // anything but a regular file is refused) or stays held by another program.
  explicit FileLock(const std::string& path);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace runtime
