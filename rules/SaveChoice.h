#pragma once
// What an Ok in the save dialog does with the name in its box: which file it writes, whether
// it must first ask to replace one, or why it refuses.
#include <functional>
#include <string>

struct SaveChoice {
  enum class Step {
    Nothing,  // no name: Ok does nothing
    Refuse,   // `reason` says why
    Ask,      // `file` exists: ask before replacing it
    Write,    // write `file`
  };
  Step step = Step::Nothing;
  std::string file;
  std::string reason;
  friend bool operator==(const SaveChoice&, const SaveChoice&) = default;
};

struct SaveRequest {
  std::string name;        // the text of the name box
  std::string listedFile;  // the file of the listed save of that name, empty for none
  bool hasGame = true;     // the board holds tiles
  bool confirmed = false;  // the second Ok after the overwrite question
};

// A listed save is replaced in its own file, whatever the case of its extension and the
// length of a name given outside the game; a new name must make a plain file name in
// savesFolder, so that a save never leaves it. exists says whether a file is there.
SaveChoice ChooseSave(const SaveRequest& request, const std::string& savesFolder,
                      const std::function<bool(const std::string&)>& exists);
