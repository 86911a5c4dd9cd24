#pragma once
// Files for tests: a fresh folder, whole-file reads and writes, and the error an act raises.
#include <functional>
#include <string>

// A fresh empty folder under the test temp folder, made the current folder while it lives.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::string& path() const { return path_; }  // ends with "/"

 private:
  std::string path_;
  std::string previous_;
};

std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);
// Sets the entry's times (a link's own, not its target's) that many seconds into the past.
void MakeOld(const std::string& path, int seconds);
// The message of the error that act raises; "no error" when it raises none.
std::string ErrorOf(const std::function<void()>& act);

// Another program's hold on a lock file while it lives: flock conflicts between two opens of
// one file, also within one process.
class LockHolder {
 public:
  explicit LockHolder(const std::string& path);
  ~LockHolder();
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;

 private:
  int fd_;
};
