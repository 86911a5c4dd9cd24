// The saved-game file as the load dialog reads it: a well-formed layout that deals, a
// difficulty of 1 to 3 and a layout path on one line, or a run-time error.
#include "fuzz/LayoutPromises.h"
#include "platform/Errors.h"
#include "platform/Random.h"
#include "records/SavedGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::SetRandSeed(static_cast<std::uint32_t>(size));
  SavedGame game;
  try {
    game = ReadSavedGame(Bytes(data, size), "Saves/Fuzz.sav");
  } catch (const platform::RuntimeError&) {
    return 0;
  }
  CheckWellFormed(game.layout);
  CheckDeal(game.layout);
  Promise(game.difficulty >= 1 && game.difficulty <= 3, "a difficulty of 1 to 3");
  Promise(game.layoutFile.find_first_of(std::string("\n\0", 2)) == std::string::npos,
          "the layout path is one line of text");
  return 0;
}
