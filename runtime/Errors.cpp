/*
 * Builds the run-time error messages and maps a failed system call's errno onto the run-time I/O
 * codes, falling back to the caller's code for any errno not listed.
 */
#include "runtime/Errors.h"

#include <cctype>
#include <cerrno>
#include <cstring>

namespace runtime {

namespace {
std::string inOutMessage(int code) {
  // Code 2 reads "File not found" without a number; every other code reads "I/O error N".
  if (code == kFileNotFound) return "File not found";
  return "I/O error " + std::to_string(code);
}
}  // namespace

InOutError::InOutError(int code) : RuntimeError(inOutMessage(code)), code_(code) {}

InOutError::InOutError(int code, const std::string& detail)
    : RuntimeError(inOutMessage(code) + ": " + detail), code_(code) {}

ListError::ListError(long index)
    : RuntimeError("List index out of bounds (" + std::to_string(index) + ")") {}

int ioCodeFromErrno(int err, IoCode fallback) {
  switch (err) {
    case ENOENT:
      return kFileNotFound;
    case ENOTDIR:
      return kPathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
      return kAccessDenied;
    default:
      return fallback;
  }
}

std::string errnoText(int err) {
  std::string text = std::strerror(err);
  // Lower-casing the first letter lets the text follow a comma or parenthesis mid-sentence.
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

}  // namespace runtime
