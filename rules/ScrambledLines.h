#pragma once
// The scrambled line of the data files: every byte complemented, line ends plain.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/TextFile.h"

// The scrambled form of a plain line and the plain form of a scrambled one. Only the bytes
// before the first byte 0 count, and the result ends before the first byte 255 of the line.
std::string Crypt(std::string_view line);

// Reads a file of scrambled lines, giving them plain; past the end, empty lines.
class ScrambledFileReader {
 public:
  explicit ScrambledFileReader(const std::string& path)
      : file_(path, runtime::TextKind::Scrambled) {}
  // Reads the stored bytes of such a file, already in memory.
  static ScrambledFileReader FromBytes(std::string bytes) {
    return ScrambledFileReader(
        runtime::TextFileReader::FromBytes(std::move(bytes), runtime::TextKind::Scrambled));
  }
  std::string ReadLn() { return Crypt(file_.ReadLn()); }
  bool Eof() const { return file_.Eof(); }

 private:
  explicit ScrambledFileReader(runtime::TextFileReader file) : file_(std::move(file)) {}

  runtime::TextFileReader file_;
};

// Writes plain lines scrambled, replacing the file only once all are written.
void WriteScrambledLines(const std::string& path, const std::vector<std::string>& lines);
