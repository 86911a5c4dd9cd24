// The saved-game file as the load dialog reads it: a well-formed layout that deals and a
// difficulty of 1 to 3, or a run-time error; and whatever was loaded saves again and comes
// back the same.
#include <unistd.h>

#include <filesystem>

#include "fuzz/LayoutPromises.h"
#include "rules/SaveFile.h"
#include "runtime/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SavedGame game;
  try {
    game = ReadSavedGameBytes(Bytes(data, size), "Saves/Fuzz.sav");
  } catch (const runtime::RuntimeError& error) {
    // Whatever the input, the message quotes a short piece of it.
    Promise(std::string_view(error.what()).size() < 300, "a short message");
    return 0;
  }
  CheckWellFormed(game.layout);
  CheckDeal(game.layout, size);
  Promise(game.difficulty >= 1 && game.difficulty <= 3, "a difficulty of 1 to 3");
  static const std::string again = (std::filesystem::temp_directory_path() /
                                    ("quorvel-fuzz-" + std::to_string(getpid()) + ".sav"))
                                       .string();
  WriteSavedGame(again, game);
  const SavedGame back = ReadSavedGame(again);
  std::filesystem::remove(again);
  Promise(back.layout.tileCount == game.layout.tileCount &&
              back.layout.heights == game.layout.heights && back.score == game.score &&
              back.layoutFile == game.layoutFile && back.difficulty == game.difficulty &&
              back.seconds == game.seconds,
          "a loaded game saved again reads back the same");
  return 0;
}
