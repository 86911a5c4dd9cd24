#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/Media.h"
#include "support/TestApp.h"

namespace {

// Plays a file through the real mixer into SDL's disk audio driver, which writes at the
// pace of a real device, and returns the peak level of the first seconds in dBFS.
double PeakOfRenderedSound(const std::string& file, double seconds) {
  TempDir dir;
  const std::string raw = dir.path() + "out.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
  std::string reason;
  auto mixer = platform::MakeMixerBackend(reason);
  if (!mixer) {
    ADD_FAILURE() << "the disk audio driver did not open: " << reason;
    return 0;
  }
  TestApp t;
  t.app().SetMedia(std::move(mixer));
  const auto wanted = static_cast<std::uintmax_t>(seconds * 44100 * 2 * 2);
  {
    platform::MediaPlayer player(t.app());
    player.FileName = file;
    player.Open();
    player.Play();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while ((!std::filesystem::exists(raw) || std::filesystem::file_size(raw) < wanted) &&
           std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  t.app().SetMedia(nullptr);
  std::string bytes(wanted, '\0');
  std::ifstream(raw, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(wanted));
  int peak = 0;
  for (std::size_t i = 0; i + 1 < bytes.size() && i < wanted; i += 2) {
    const auto sample = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                                  (static_cast<std::uint8_t>(bytes[i + 1]) << 8));
    peak = std::max(peak, std::abs(static_cast<int>(sample)));
  }
  return 20 * std::log10(std::max(peak, 1) / 32768.0);
}

TEST(Mixer, TheGameMusicReallySounds) {
  const double peak = PeakOfRenderedSound(QUORVEL_SOURCE_DIR "/data/Musics/Sonata.mid", 3);
  EXPECT_GT(peak, -30.0) << "dBFS";
  EXPECT_LT(peak, -0.1) << "no clipping";
}

TEST(Mixer, TheClickSounds) {
  const double peak = PeakOfRenderedSound(QUORVEL_SOURCE_DIR "/data/Musics/Click.wav", 0.05);
  EXPECT_GT(peak, -20.0) << "dBFS";
}

}  // namespace
