#pragma once
// The high-score table without a window: its file, the place an offered score takes, the
// insertion, the rebuilding of a damaged table, the merge into the file, and the table a
// program holds (ScoreTable), which its window shows.
#include <chrono>
#include <cstdint>
#include <exception>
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
// Returns the place each entry ended at, -1 for one dropped.
std::vector<int> MergeEntries(ScoreLists& table, const std::vector<ScoreEntry>& entries);

// A table as written, the place of each entry merged into it (-1: dropped), and, when the
// file there could not be read and was kept aside, what to tell the player.
struct RecordedTable {
  ScoreLists table;
  std::vector<int> entryPlaces;
  std::string keptAside;
};

// How long to wait for another program's lock, and whether to write without it after.
struct LockWait {
  // A writer holds the lock for a few milliseconds; one that holds it for seconds has stopped.
  std::chrono::milliseconds wait{2000};
  bool evenIfBusy = true;
};

// The file's own table with the entries merged in, written safely, under the lock on lockPath
// so that programs sharing the file never write over each other's entries (see
// runtime::UpdateUnderLock); none, with nothing done, when the lock stays held and `lock`
// says not to go on without it. Where there is no file, or one that cannot be read (damaged,
// too large), `base` is written, the table this program last read or wrote, with the entries
// merged in; a file that cannot be read is first kept aside (runtime::SetAside), never written
// over. Raises the error of a write or a setting aside that failed, the file then unchanged.
std::optional<RecordedTable> RecordEntries(const std::string& path, const std::string& lockPath,
                                           const std::vector<ScoreEntry>& entries,
                                           const ScoreLists& base, LockWait lock = {});

// The table a program holds: ten places, best first, as its file held them when last read or
// written, with the entries of this run that the file may not hold yet. A window shows it;
// offers, names and records go through it.
class ScoreTable {
 public:
  // Reads the file, rebuilt to ten well-formed places when it is missing or damaged, so
  // that later wins still enter and the file written is whole. Returns the fault worth
  // reporting (the read error, or the first score that was not a number), or none.
  std::exception_ptr Open(const std::string& path);

  const ScoreLists& Places() const { return places_; }
  // The place of the entry that the last offer made.
  int NewPlace() const { return newPlace_; }
  // The place of the newest entry while it is marked, -1 for none.
  int Marked() const { return marked_; }
  void Unmark() { marked_ = -1; }
  // Entries not yet known to be in the file, or a rebuilt table that the file lacks.
  bool Unsaved() const { return !unsaved_.empty() || rebuilt_; }
  bool HasUnsavedEntries() const { return !unsaved_.empty(); }

  // Puts a qualifying score in its place with an empty name, moving the places below it down
  // and dropping the last; returns false when place 10's score is above it. Raises the
  // conversion or list error of a damaged table before anything changes.
  bool Offer(std::int32_t score);
  // Gives the newest entry its name, unless its place has one already.
  void Name(const std::string& name);
  // What a record came to: not done when another program holds the lock and `lock` said to
  // wait for it; keptAside as RecordEntries says.
  struct Outcome {
    bool done = false;
    std::string keptAside;
  };
  // Merges the unsaved entries into the file (see RecordEntries) and takes the table written,
  // the newest entry still marked where it now stands. Raises as RecordEntries does, the
  // entries then kept for the next try.
  Outcome Record(const std::string& path, const std::string& lockPath, LockWait lock = {});

 private:
  ScoreLists places_;
  ScoreLists base_;  // the file's table as last read or written
  std::vector<ScoreEntry> unsaved_;
  int newPlace_ = 0;
  int marked_ = -1;
  int newEntry_ = -1;  // the newest entry's index in unsaved_, -1 once written
  bool rebuilt_ = false;
};
