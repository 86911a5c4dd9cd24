// The statistics file as it is read when a game ends: any bytes give sound rows and a list of
// damaged lines; the rows are written and read back unchanged, and a game merged into them
// reads back with them.
#include "fuzz/Promise.h"
#include "rules/Statistics.h"

namespace {
StatsRead readBack(const std::vector<LayoutStats>& rows) {
  std::string bytes;
  for (const auto& line : StatisticsLines(rows)) bytes += line + "\r\n";
  auto file = runtime::TextFileReader::FromBytes(bytes);
  return ReadStatistics(file);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto file = runtime::TextFileReader::FromBytes(Bytes(data, size));
  StatsRead read = ReadStatistics(file);
  for (const auto& line : read.damaged) Promise(line.starts_with("line "), "numbered lines");
  const StatsRead again = readBack(read.rows);
  Promise(again.rows == read.rows && again.damaged.empty(), "the rows come back");
  const std::string name = read.rows.empty() ? Bytes(data, size) : read.rows[0].key.layout;
  MergeResult(read.rows,
              {{LayoutName(name), 2, kClassicRules}, GameEnd::Won, 10, 60, "2026-12-16"});
  const StatsRead merged = readBack(read.rows);
  Promise(merged.rows == read.rows && merged.damaged.empty(), "a game merged comes back");
  return 0;
}
