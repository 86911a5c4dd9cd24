/*
 * Reads whole files into memory to be taken apart line by line, and writes text files through a
 * temporary file renamed over the target. A TextFileReader holds all the bytes and a read
 * position; Plain text ends at the first byte 26. SafeTextFileWriter writes CRLF lines to the path
 * plus ".new", and only Commit's fsync, close and rename replace the file; until then the
 * destructor removes the temporary. A settable hook is called at each WriteStep, and an exception
 * it throws stops the write there.
 */
#include "platform/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/Errors.h"

namespace platform {

namespace {
constexpr char kEndOfFile = 26;

[[noreturn]] void raise(IoCode fallback) {
  throw InOutError(ioCodeFromErrno(errno, fallback));
}
}  // namespace

std::string ReadWholeFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) raise(kDiskReadError);
  std::string data;
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      // An interrupted read is retried and loses no data.
      if (errno == EINTR) continue;
      // errno is kept before close, which may change it.
      const int err = errno;
      ::close(fd);
      throw InOutError(ioCodeFromErrno(err, kDiskReadError));
    }
    data.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return data;
}

TextFileReader::TextFileReader(const std::string& path, TextKind kind)
    : TextFileReader(InMemory{}, ReadWholeFile(path), kind) {}

TextFileReader TextFileReader::FromBytes(std::string bytes, TextKind kind) {
  return TextFileReader(InMemory{}, std::move(bytes), kind);
}

TextFileReader::TextFileReader(InMemory, std::string bytes, TextKind kind)
    : data_(std::move(bytes)), kind_(kind) {
  end_ = data_.size();
  if (kind_ == TextKind::Plain) {
    const auto eof = data_.find(kEndOfFile);
    // Bytes after the first byte 26 are never returned.
    if (eof != std::string::npos) end_ = eof;
  }
}

std::string TextFileReader::ReadLn() {
  std::string line;
  while (pos_ < end_) {
    const char c = data_[pos_++];
    if (c == '\n') break;
    // CR LF ends the line as one break. In Plain text a lone CR is dropped ("a\rb\n" reads as
    // "ab"); other kinds keep it.
    if (c == '\r') {
      if (pos_ < end_ && data_[pos_] == '\n') {
        ++pos_;
        break;
      }
      if (kind_ == TextKind::Plain) continue;
    }
    line.push_back(c);
  }
  // Past the end this returns an empty string, the same as an empty line.
  return line;
}

namespace {
WriteFaultHook& faultHook() {
  static WriteFaultHook hook;
  return hook;
}

void reach(WriteStep step) {
  if (faultHook()) faultHook()(step);
}
}  // namespace

void SetWriteFaultHook(WriteFaultHook hook) {
  faultHook() = std::move(hook);
}

SafeTextFileWriter::SafeTextFileWriter(std::string path)
    : path_(std::move(path)), tempPath_(path_ + ".new") {
  fd_ = ::open(tempPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  // Creating a file fails with ENOENT only when its folder is missing.
  if (fd_ < 0 && errno == ENOENT) throw InOutError(kPathNotFound);
  if (fd_ < 0) raise(kDiskWriteError);
  tempExists_ = true;
  // A constructor that throws gets no destructor call.
  try {
    reach(WriteStep::Created);
  } catch (...) {
    closeAndRemoveTemp();
    throw;
  }
}

SafeTextFileWriter::~SafeTextFileWriter() {
  closeAndRemoveTemp();
}

void SafeTextFileWriter::closeAndRemoveTemp() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (tempExists_) ::unlink(tempPath_.c_str());
  tempExists_ = false;
}

void SafeTextFileWriter::WriteLn(std::string_view line) {
  std::string bytes(line);
  bytes += "\r\n";
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      raise(kDiskWriteError);
    }
    done += static_cast<std::size_t>(n);
  }
  reach(WriteStep::LineWritten);
}

// Every failure before the rename leaves the temporary file to the destructor to remove.
void SafeTextFileWriter::Commit() {
  if (::fsync(fd_) != 0) raise(kDiskWriteError);
  const int fd = fd_;
  // Cleared before close, so that a failed close is not closed again by the destructor.
  fd_ = -1;
  if (::close(fd) != 0) raise(kDiskWriteError);
  reach(WriteStep::BeforeRename);
  if (::rename(tempPath_.c_str(), path_.c_str()) != 0) raise(kDiskWriteError);
  // The temporary name is gone after the rename, so the destructor must not unlink it.
  tempExists_ = false;
  reach(WriteStep::Renamed);
}

bool FileExists(const std::string& path) {
  struct stat info {};
  // Only regular files count: a folder of that name gives false.
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  SafeTextFileWriter writer(path);
  for (const auto& line : lines) writer.WriteLn(line);
  writer.Commit();
}

}  // namespace platform
