#pragma once
// Text files with the run time's line rules. Reading: CR LF or LF ends a line, past the end
// every line reads empty. Writing: lines end with CR LF.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class TextKind {
  // Byte 26 ends the file and a lone CR is dropped.
  Plain,
  // Lines of complemented bytes: bytes 26 and lone CRs are data (plain 229 and 242).
  Scrambled,
};

class TextFileReader {
 public:
  // Raises "File not found" or "I/O error %d" when the file cannot be read.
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
// crash or a full disk never leaves the old file lost or half written.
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

  std::string path_;
  std::string tempPath_;
  int fd_ = -1;
  bool tempExists_ = false;
};

bool FileExists(const std::string& path);
// The whole file as it is stored; raises "File not found" or "I/O error %d".
std::string ReadWholeFile(const std::string& path);
// Writes all lines at once through SafeTextFileWriter.
void WriteLines(const std::string& path, const std::vector<std::string>& lines);

}  // namespace platform
