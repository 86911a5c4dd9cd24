#pragma once
// Text files with the run time's line rules. Reading: CR LF or LF ends a line, past the end
// every line reads empty. Writing: lines end with CR LF.
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

enum class TextKind {
  // Byte 26 ends the file and a lone CR is dropped.
  Plain,
  // Lines of complemented bytes: bytes 26 and lone CRs are data (plain 229 and 242).
  Scrambled,
};

// The most a data file of the game may hold (layouts, saves, the high-score table, the
// settings), and the most the help text may.
inline constexpr std::size_t kDataFileLimit = std::size_t{1} << 20;
inline constexpr std::size_t kHelpTextLimit = std::size_t{16} << 20;

class TextFileReader {
 public:
  // Raises "File not found" or "I/O error %d" when the file cannot be read (see ReadWholeFile).
  explicit TextFileReader(const std::string& path, TextKind kind = TextKind::Plain);
  // Reads bytes already in memory as a file that holds them is read.
  static TextFileReader FromBytes(std::string bytes, TextKind kind = TextKind::Plain);

  std::string ReadLn();
  bool Eof() const { return pos_ >= end_; }

 private:
  struct InMemory {};
  TextFileReader(InMemory, std::string bytes, TextKind kind);

  std::string data_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  TextKind kind_;
};

// The steps of a safe write, where tests inject failures and crashes.
enum class WriteStep { Created, LineWritten, BeforeRename, Renamed };
// Called at every step of every safe write; a hook that throws fails the write there. None
// is set in the game.
using WriteFaultHook = std::function<void(WriteStep)>;
void SetWriteFaultHook(WriteFaultHook hook);

// Writes a new file beside the target and renames it over the target on Commit, so that a
// crash or a full disk never leaves the old file lost or half written. The new file has a
// fresh short name of its own (".quorvel-XXXXXXXX.tmp"), made exclusively and never through a
// link, so two writers never
// share it and nothing planted beside the target is opened; a target that is a link is
// replaced, not followed. The file, then the folder, is flushed to disk.
class SafeTextFileWriter {
 public:
  explicit SafeTextFileWriter(std::string path);
  ~SafeTextFileWriter();
  SafeTextFileWriter(const SafeTextFileWriter&) = delete;
  SafeTextFileWriter& operator=(const SafeTextFileWriter&) = delete;

  void WriteLn(std::string_view line);
  void Commit();

 private:
  void closeAndRemoveTemp();
  [[noreturn]] void fail() const;

  std::string path_;
  std::string tempPath_;
  int fd_ = -1;
  bool tempExists_ = false;
};

// Whether a name is a name of the target's file (for the temporaries of earlier versions).
using TargetTest = std::function<bool(std::string_view name)>;
// Whether a file name is that of a safe write's temporary: the short name it has now, or the
// target's name followed by a dot and six letters or digits of at least two kinds (upper case,
// lower case, digits), as earlier versions made it.
bool IsTemporaryName(std::string_view name, const TargetTest& isTarget);
// Removes the temporaries that writes killed on the way left in folder: plain files of a
// temporary's name, last written more than `age` ago. Nothing else is touched, and a folder
// that cannot be read is left as it is.
void RemoveStaleTemporaries(const std::string& folder, const TargetTest& isTarget,
                            std::chrono::seconds age = std::chrono::minutes(1));

bool FileExists(const std::string& path);
// A new or renamed name is on disk only once its folder is.
void SyncFolder(const std::string& path);
// The whole file as it is stored. Only a regular file of at most `limit` bytes is read, and
// opening never waits (a FIFO is refused at once). Raises "File not found" or "I/O error %d",
// followed by the file's path and what is wrong.
std::string ReadWholeFile(const std::string& path, std::size_t limit = kDataFileLimit);
// Writes all lines at once through SafeTextFileWriter.
void WriteLines(const std::string& path, const std::vector<std::string>& lines);

}  // namespace runtime
