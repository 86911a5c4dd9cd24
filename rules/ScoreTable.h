#pragma once
// The rules of the high-score table that need no window: its file, the place an offered
// score takes, the insertion, and the rebuilding of a damaged table.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Errors.h"

class ScrambledFileReader;

inline constexpr int kPlaces = 10;

// Names and score texts of the places, best first: item 0 is place 1.
struct ScoreLists {
  std::vector<std::string> names;
  std::vector<std::string> scores;
};

// The ten places of a high-score file: a name line and a score line each, scrambled. Lines
// missing at the end read as empty texts; a name that is not UTF-8 is read as Windows-1252.
// Raises "File not found" or "I/O error %d".
ScoreLists ReadScoreFile(const std::string& path);
// The same from lines already open.
ScoreLists ReadScoreFile(ScrambledFileReader& file);
// Writes a new file and renames it over the old one, so the old table survives a failure.
void WriteScoreFile(const std::string& path, const ScoreLists& table);

// Makes the table ten well-formed places: missing places join with empty names, a score
// text that is not a number becomes "0", and a table so mended is put back in descending
// order of score (stable). Returns the conversion error of the first such
// score, the one worth reporting.
std::optional<runtime::ConvertError> RebuildScoreLists(ScoreLists& table);

// The index whose score is the first not above the offer; none when place 10's score is
// above it. Raises the conversion error for a score text that is not a number and the list
// error for a place that is missing, before anything changes.
std::optional<int> FindPlace(const std::vector<std::string>& scores, std::int32_t score);
// Moves the entries from the place on down one, dropping the last, and puts the score with
// an empty name at the place.
void InsertScore(ScoreLists& table, int place, std::int32_t score);

// An entry made in this run and not yet known to be in the file.
struct ScoreEntry {
  std::string name;
  std::int32_t score = 0;
};

// Puts the entries, in order, where an offer of their score would go (above equal scores);
// one that no longer reaches place 10 is dropped. The table must be ten well-formed places.
void MergeEntries(ScoreLists& table, const std::vector<ScoreEntry>& entries);

// The file's own table with the entries merged in, written safely, under the lock on lockPath
// so that programs sharing the file never write over each other's entries. A file that
// cannot be read (missing, damaged beyond reading) is replaced by `fallback`, the table as
// this program holds it, entries included. Returns the table written; raises the error of a
// lock or write that failed, the file then unchanged.
ScoreLists RecordEntries(const std::string& path, const std::string& lockPath,
                         const std::vector<ScoreEntry>& entries, const ScoreLists& fallback);
