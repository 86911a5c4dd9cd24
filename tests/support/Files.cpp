/*
 * Support for tests that work on real files. TempDir makes a uniquely named folder under the
 * system temp folder and moves the process's working folder into it while it lives, and its
 * destructor moves back and deletes the folder. Whole files are read and written as raw bytes,
 * timestamps can be set into the past, a thrown exception can be turned into its message, and
 * LockHolder keeps an exclusive flock on a file until it is destroyed.
 */
#include "support/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

TempDir::TempDir() {
  namespace fs = std::filesystem;
  previous_ = fs::current_path().string();
  const auto base = fs::temp_directory_path() / "quorvel-tests";
  fs::create_directories(base);
  std::random_device seed;
  fs::path dir;
  // create_directory returns false when the name already exists, so the loop keeps drawing random
  // names until it makes a new folder.
  do {
    dir = base / std::to_string(seed());
  } while (!fs::create_directory(dir));
  path_ = dir.string() + "/";
  fs::current_path(dir);
}

TempDir::~TempDir() {
  std::error_code ignored;
  // The error_code overloads keep the destructor from throwing, and the working folder is restored
  // before the folder it pointed into is removed.
  std::filesystem::current_path(previous_, ignored);
  std::filesystem::remove_all(path_, ignored);
}

void MakeOld(const std::string& path, int seconds) {
  const timespec past{::time(nullptr) - seconds, 0};
  // Both the access time and the modification time get the same past value.
  const timespec times[] = {past, past};
  if (::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) != 0)
    throw std::filesystem::filesystem_error("cannot date back", path,
                                            std::error_code(errno, std::generic_category()));
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened leaves the stream failed, so the result is an empty string.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string ErrorOf(const std::function<void()>& act) {
  try {
    act();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "no error";
}

LockHolder::LockHolder(const std::string& path)
    : fd_(::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666)) {
  // LOCK_NB makes the constructor fail at once instead of waiting when another open of the file
  // already holds the lock.
  if (fd_ < 0 || ::flock(fd_, LOCK_EX | LOCK_NB) != 0)
    throw std::runtime_error("the test could not take the lock " + path);
}

LockHolder::~LockHolder() {
  ::close(fd_);
}
