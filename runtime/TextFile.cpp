#include "runtime/TextFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <random>
#include <utility>

#include "runtime/Errors.h"

namespace runtime {

namespace {
constexpr char kEndOfFile = 26;

// Closes a descriptor on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

std::string kindOfFile(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

std::string sizeText(std::size_t bytes) {
  if (bytes % (std::size_t{1} << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
  return std::to_string(bytes) + " bytes";
}
}  // namespace

std::string ReadWholeFile(const std::string& path, std::size_t limit) {
  // Without O_NONBLOCK opening a FIFO waits for a writer; a regular file ignores the flag.
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) {
    const int err = errno;
    throw InOutError(ioCodeFromErrno(err, kDiskReadError),
                     err == ENOENT ? path : path + " cannot be read (" + errnoText(err) + ")");
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) {
    throw InOutError(kDiskReadError, path + " cannot be read (" + errnoText(errno) + ")");
  }
  if (!S_ISREG(info.st_mode))
    throw InOutError(kAccessDenied,
                     path + " is " + kindOfFile(info.st_mode) + ", not a file that can be read");
  const auto tooLarge = [&] {
    return InOutError(kDiskReadError,
                      path + " is larger than " + sizeText(limit) + ", more than it may hold");
  };
  if (static_cast<std::uintmax_t>(info.st_size) > limit) throw tooLarge();
  std::string data;
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      throw InOutError(ioCodeFromErrno(err, kDiskReadError),
                       path + " cannot be read (" + errnoText(err) + ")");
    }
    data.append(buffer, static_cast<std::size_t>(n));
    // A file that grows while it is read is held to the same bound.
    if (data.size() > limit) throw tooLarge();
  }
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
    if (eof != std::string::npos) end_ = eof;
  }
}

std::string TextFileReader::ReadLn() {
  std::string line;
  while (pos_ < end_) {
    const char c = data_[pos_++];
    if (c == '\n') break;
    if (c == '\r') {
      if (pos_ < end_ && data_[pos_] == '\n') {
        ++pos_;
        break;
      }
      if (kind_ == TextKind::Plain) continue;
    }
    line.push_back(c);
  }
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

namespace {
std::string folderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

constexpr std::string_view kTemporaryPrefix = ".quorvel-";
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::size_t kTemporaryLetters = 8;
constexpr std::size_t kLegacyLetters = 6;

bool isLetterOrDigit(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool allLettersOrDigits(std::string_view text) {
  for (const char c : text)
    if (!isLetterOrDigit(c)) return false;
  return true;
}

// A fresh file in path's folder, made exclusively under a short name of its own, so that a
// target of the longest name a folder allows can still be replaced: O_EXCL with O_NOFOLLOW
// never opens anything that is already there, link or FIFO.
int createTemporary(const std::string& path, std::string& tempPath) {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::mt19937_64 random{std::random_device{}() ^
                                (static_cast<std::uint64_t>(::getpid()) << 32)};
  std::string folder = folderOf(path);
  if (!folder.ends_with('/')) folder += '/';
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = folder + std::string(kTemporaryPrefix);
    for (std::size_t i = 0; i < kTemporaryLetters; ++i)
      tempPath += kLetters[random() % (sizeof kLetters - 1)];
    tempPath += kTemporarySuffix;
    const int fd = ::open(tempPath.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

std::string notWritten(const std::string& path, int err) {
  return path + " could not be written (" + errnoText(err) + ")";
}

}  // namespace

// A folder that cannot be opened or flushed (some file systems refuse) already holds the new
// name: nothing to report.
void SyncFolder(const std::string& path) {
  const int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

SafeTextFileWriter::SafeTextFileWriter(std::string path) : path_(std::move(path)) {
  fd_ = createTemporary(path_, tempPath_);
  if (fd_ < 0) {
    const int err = errno;
    // Creating a file fails with ENOENT only when its folder is missing.
    throw InOutError(err == ENOENT ? kPathNotFound : ioCodeFromErrno(err, kDiskWriteError),
                     notWritten(path_, err));
  }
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

void SafeTextFileWriter::fail() const {
  const int err = errno;
  throw InOutError(ioCodeFromErrno(err, kDiskWriteError), notWritten(path_, err));
}

void SafeTextFileWriter::WriteLn(std::string_view line) {
  std::string bytes(line);
  bytes += "\r\n";
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail();
    }
    done += static_cast<std::size_t>(n);
  }
  reach(WriteStep::LineWritten);
}

// Every failure before the rename leaves the temporary file to the destructor to remove.
void SafeTextFileWriter::Commit() {
  if (::fsync(fd_) != 0) fail();
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) fail();
  reach(WriteStep::BeforeRename);
  if (::rename(tempPath_.c_str(), path_.c_str()) != 0) fail();
  tempExists_ = false;
  SyncFolder(path_);
  reach(WriteStep::Renamed);
}

bool IsTemporaryName(std::string_view name, const TargetTest& isTarget) {
  if (name.starts_with(kTemporaryPrefix) && name.ends_with(kTemporarySuffix) &&
      name.size() == kTemporaryPrefix.size() + kTemporaryLetters + kTemporarySuffix.size())
    return allLettersOrDigits(name.substr(kTemporaryPrefix.size(), kTemporaryLetters));
  // Earlier versions named the temporary after its target, with six random letters or digits
  // added. Six of one kind ("backup", "BACKUP") is more likely a name the player gave.
  if (name.size() <= kLegacyLetters + 1) return false;
  const std::size_t dot = name.size() - kLegacyLetters - 1;
  const std::string_view letters = name.substr(dot + 1);
  const auto has = [&](char from, char to) {
    return std::ranges::any_of(letters, [&](char c) { return c >= from && c <= to; });
  };
  const int kinds = has('A', 'Z') + has('a', 'z') + has('0', '9');
  return name[dot] == '.' && allLettersOrDigits(letters) && kinds >= 2 &&
         isTarget(name.substr(0, dot));
}

void RemoveStaleTemporaries(const std::string& folder, const TargetTest& isTarget,
                            std::chrono::seconds age) {
  DIR* listing = ::opendir(folder.c_str());
  if (listing == nullptr) return;
  const auto now = std::chrono::system_clock::now();
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (!IsTemporaryName(name, isTarget)) continue;
    const std::string path = (folder.ends_with('/') ? folder : folder + "/") + std::string(name);
    struct stat info {};
    // Only a plain file is ours to remove: a link, a folder or a FIFO of that name is not.
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    const auto written = std::chrono::system_clock::from_time_t(info.st_mtime);
    // A younger one may belong to a write still going on in another program.
    if (now - written > age) ::unlink(path.c_str());
  }
  ::closedir(listing);
}

bool FileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  SafeTextFileWriter writer(path);
  for (const auto& line : lines) writer.WriteLn(line);
  writer.Commit();
}

}  // namespace runtime
