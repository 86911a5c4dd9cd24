// The layout file as the game reads it: a well-formed layout, dealt into solid stacks, or a
// run-time error; nothing else.
#include "fuzz/LayoutPromises.h"
#include "rules/LayoutFile.h"
#include "rules/ScrambledLines.h"
#include "runtime/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto file = ScrambledFileReader::FromBytes(Bytes(data, size));
  Layout layout;
  try {
    layout = ReadLayout(file, "Layout/Fuzz.slo");
  } catch (const runtime::RuntimeError& error) {
    // Whatever the input, the message quotes a short piece of it.
    Promise(std::string_view(error.what()).size() < 300, "a short message");
    return 0;
  }
  CheckWellFormed(layout);
  CheckDeal(layout, size);
  return 0;
}
