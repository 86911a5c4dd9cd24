#pragma once
// Errors carry the run time's own messages; the application's error report shows them.
#include <stdexcept>
#include <string>

namespace runtime {

class RuntimeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Input/output failures: "File not found" or "I/O error %d", and after it, when given, which
// file and what went wrong.
class InOutError : public RuntimeError {
 public:
  explicit InOutError(int code);
  InOutError(int code, const std::string& detail);
  int code() const { return code_; }

 private:
  int code_;
};

class ConvertError : public RuntimeError {
 public:
  using RuntimeError::RuntimeError;
};

class ListError : public RuntimeError {
 public:
  explicit ListError(long index);
};

// Run-time error codes of the file operations.
enum IoCode : int {
  kFileNotFound = 2,
  kPathNotFound = 3,
  kAccessDenied = 5,
  kDiskReadError = 100,
  kDiskWriteError = 101,
};

// The run-time code for a failed system call's errno.
int ioCodeFromErrno(int err, IoCode fallback);
// What an errno says, in words that can follow a comma ("no space left on device").
std::string errnoText(int err);

}  // namespace runtime
