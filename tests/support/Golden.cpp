/*
 * Compares a frame with a golden PNG by way of PPM files in a temporary folder, converting between
 * the two formats with the external convert command. When the update variable is set, the frame is
 * written over the golden file instead. Otherwise sizes are checked, then every pixel, and on a
 * mismatch the run's frame is kept as a PNG in the temp folder and the message names the count of
 * differing pixels and the first one.
 */
#include "support/Golden.h"

#include <cstdlib>
#include <filesystem>

#include "support/Snapshot.h"
#include "support/TestApp.h"

namespace {
int run(const std::string& command) {
  return std::system(command.c_str());
}
}  // namespace

std::string CompareWithGolden(const platform::Bitmap& frame, const std::string& name) {
  const std::string golden = std::string(QUORVEL_SOURCE_DIR) + "/tests/golden/" + name + ".png";
  TempDir dir;
  const std::string actual = dir.path() + "actual.ppm";
  WritePpm(frame, actual);
  const char* update = std::getenv("QUORVEL_UPDATE_GOLDEN");
  // Only the exact value "1" rewrites the golden; any other value compares as usual.
  if (update != nullptr && std::string(update) == "1") {
    std::filesystem::create_directories(std::filesystem::path(golden).parent_path());
    if (run("convert '" + actual + "' '" + golden + "'") != 0) return "could not write " + golden;
    return {};
  }
  if (!std::filesystem::exists(golden))
    return "no golden frame " + golden + " (make it with QUORVEL_UPDATE_GOLDEN=1)";
  const std::string expected = dir.path() + "expected.ppm";
  if (run("convert '" + golden + "' '" + expected + "'") != 0) return "could not read " + golden;
  const platform::Bitmap wanted = ReadPpm(expected);
  if (wanted.pixelWidth() != frame.pixelWidth() || wanted.pixelHeight() != frame.pixelHeight())
    return "the sizes differ";
  int differing = 0;
  platform::Point first{-1, -1};
  for (int y = 0; y < frame.pixelHeight(); ++y)
    for (int x = 0; x < frame.pixelWidth(); ++x)
      if (frame.Row(y)[x] != wanted.Row(y)[x]) {
        // The first differing pixel is recorded once, while the count keeps going over the whole
        // frame.
        if (differing++ == 0) first = {x, y};
      }
  if (differing == 0) return {};
  const std::string kept =
      std::filesystem::temp_directory_path().string() + "/" + name + "-actual.png";
  // The copy goes to the system temp folder because the TempDir holding actual.ppm is deleted when
  // this function returns.
  run("convert '" + actual + "' '" + kept + "'");
  return std::to_string(differing) + " pixels differ from " + golden + ", the first at " +
         std::to_string(first.x) + "," + std::to_string(first.y) + "; this run's frame is " + kept;
}
