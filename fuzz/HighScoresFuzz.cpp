// The high-score file as the table reads it at start-up: ten places whatever the file holds,
// rebuilt into numbers that every later offer can be compared with and inserted among.
#include "fuzz/Promise.h"
#include "rules/ScoreTable.h"
#include "rules/ScrambledLines.h"
#include "runtime/Convert.h"
#include "runtime/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto file = ScrambledFileReader::FromBytes(Bytes(data, size));
  ScoreLists table = ReadScoreFile(file);
  Promise(table.names.size() == kPlaces && table.scores.size() == kPlaces, "ten places read");
  RebuildScoreLists(table);
  Promise(table.names.size() == kPlaces && table.scores.size() == kPlaces, "ten places kept");
  for (const auto& score : table.scores)
    Promise(runtime::IntToStr(runtime::StrToInt(score)) == score, "every score a number");
  // An offer from the input itself, anywhere in the range of scores.
  const auto offer = static_cast<std::int32_t>(size * 2654435761u);
  if (const auto place = FindPlace(table.scores, offer)) {
    Promise(*place >= 0 && *place < kPlaces, "a place in the table");
    InsertScore(table, *place, offer);
    Promise(table.scores[*place] == runtime::IntToStr(offer), "the offer at its place");
    Promise(table.names.size() == kPlaces && table.scores.size() == kPlaces, "still ten places");
  }
  return 0;
}
