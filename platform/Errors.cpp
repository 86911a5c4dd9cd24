/*
 * Builds messages for the runtime error types and maps errno values onto the I/O codes.
 */
#include "platform/Errors.h"

#include <cerrno>

namespace platform {

namespace {
std::string inOutMessage(int code) {
  // A missing file gets a fixed text; every other code is reported by number.
  if (code == kFileNotFound) return "File not found";
  return "I/O error " + std::to_string(code);
}
}  // namespace

InOutError::InOutError(int code) : RuntimeError(inOutMessage(code)), code_(code) {}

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
    // Any errno not listed above gives back the caller's fallback code.
    default:
      return fallback;
  }
}

}  // namespace platform
