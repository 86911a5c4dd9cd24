#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/Media.h"
#include "runtime/Errors.h"
#include "support/TestApp.h"

namespace {

constexpr int kRate = 22050;  // frames a second of the output
constexpr int kAudible = 256;

const std::string kMusics = QUORVEL_SOURCE_DIR "/data/Musics/";

// The real back end playing into SDL's disk audio driver, which writes what it is given at
// the pace of a real device: the file's length is the output's clock.
class DiskAudio {
 public:
  explicit DiskAudio(const std::string& soundFont = platform::kGeneralMidiSoundFont) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw_.c_str(), 1);
    try {
      t.app().SetMedia(platform::MakeMixerBackend(soundFont));
    } catch (const runtime::RuntimeError& error) {
      ADD_FAILURE() << "the disk audio driver did not open: " << error.what();
    }
  }

  std::size_t Frames() const {
    return std::filesystem::exists(raw_) ? std::filesystem::file_size(raw_) / 4 : 0;
  }
  // Waits until the output has gone on for this long, running the loop's posted work.
  void Wait(double seconds) {
    const std::size_t until = Frames() + static_cast<std::size_t>(seconds * kRate);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (Frames() < until && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      t.app().ProcessPosted();
    }
  }
  // Waits until a player reports the end of a command.
  void WaitFor(const int& notifications, int count) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (notifications < count && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      t.app().ProcessPosted();
    }
  }
  // The left channel of everything played so far.
  std::vector<int> Left() const {
    const std::string bytes = ReadFileBytes(raw_);
    std::vector<int> left;
    for (std::size_t i = 0; i + 3 < bytes.size(); i += 4)
      left.push_back(static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                               (static_cast<std::uint8_t>(bytes[i + 1]) << 8)));
    return left;
  }

  TempDir dir;
  TestApp t;

 private:
  std::string raw_ = dir.path() + "out.raw";
};

double PeakDbfs(const std::vector<int>& samples) {
  int peak = 1;
  for (int sample : samples) peak = std::max(peak, std::abs(sample));
  return 20 * std::log10(peak / 32768.0);
}

// Where sound starts after true digital silence (or at the start of the output): the
// synthesizer renders nothing while nothing plays, so a gap between plays is all zeros, while
// a rest within a piece keeps the dither's faint noise.
std::vector<std::size_t> Onsets(const std::vector<int>& samples) {
  const std::size_t gap = kRate / 20;
  std::vector<std::size_t> onsets;
  std::size_t zeros = 0;
  bool afterSilence = true;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    zeros = samples[i] == 0 ? zeros + 1 : 0;
    if (zeros >= gap) afterSilence = true;
    if (std::abs(samples[i]) < kAudible || !afterSilence) continue;
    onsets.push_back(i);
    afterSilence = false;
  }
  return onsets;
}

// How far two stretches of sound differ, against the loudness of the first: near 0 for the
// same bars, near 1.4 for unrelated music.
double Difference(const std::vector<int>& samples, std::size_t a, std::size_t b, std::size_t n) {
  double differ = 0, loud = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double x = samples.at(a + i), y = samples.at(b + i);
    differ += (x - y) * (x - y);
    loud += x * x;
  }
  return std::sqrt(differ / std::max(loud, 1.0));
}

TEST(Mixer, WithoutAnAudioDeviceTheFactorySaysWhy) {
  setenv("SDL_AUDIODRIVER", "no such driver", 1);
  try {
    platform::MakeMixerBackend();
    ADD_FAILURE() << "a mixer without a device";
  } catch (const runtime::RuntimeError& error) {
    EXPECT_NE(std::string(error.what()), "");
  }
  unsetenv("SDL_AUDIODRIVER");
}

TEST(Mixer, TheGameMusicReallySounds) {
  DiskAudio audio;
  platform::MediaPlayer player(audio.t.app());
  player.FileName = kMusics + "Sonata.mid";
  player.Open();
  player.Play();
  audio.Wait(3);
  const double peak = PeakDbfs(audio.Left());
  EXPECT_GT(peak, -30.0) << "dBFS";
  EXPECT_LT(peak, -0.1) << "no clipping";
}

TEST(Mixer, TheClickSoundsAndItsEndIsReported) {
  DiskAudio audio;
  platform::MediaPlayer click(audio.t.app());
  int ends = 0;
  click.OnNotify = [&] { ++ends; };
  click.FileName = kMusics + "Click.wav";
  click.Open();
  click.Play();
  audio.WaitFor(ends, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(click.Mode(), platform::MediaMode::Stopped);
  audio.Wait(0.1);  // the end is reported before the last buffer reaches the device
  EXPECT_GT(PeakDbfs(audio.Left()), -20.0) << "dBFS";
}

// Music and sounds play on devices of their own, so the click opens its device while the
// music's is open, and sounds to its end.
TEST(Mixer, TheClickSoundsOverTheMusic) {
  DiskAudio audio;
  platform::MediaPlayer music(audio.t.app()), click(audio.t.app());
  music.FileName = kMusics + "Sonata.mid";
  click.FileName = kMusics + "Click.wav";
  int ends = 0;
  click.OnNotify = [&] { ++ends; };
  music.Open();
  click.Open();
  music.Play();
  audio.Wait(0.5);
  click.Play();
  audio.WaitFor(ends, 1);
  EXPECT_EQ(ends, 1) << "the click's end is reported";
  EXPECT_EQ(click.Mode(), platform::MediaMode::Stopped);
  EXPECT_EQ(music.Mode(), platform::MediaMode::Playing) << "and the music plays on";
}

// The disk driver starts its file afresh whenever the device opens.
TEST(Mixer, AnIdleOutputClosesAndOpensAgainForTheNextSound) {
  DiskAudio audio;
  platform::MediaPlayer click(audio.t.app());
  int ends = 0;
  click.OnNotify = [&] { ++ends; };
  click.FileName = kMusics + "Click.wav";
  click.Open();
  click.Play();
  audio.WaitFor(ends, 1);
  std::this_thread::sleep_for(std::chrono::seconds(4));
  click.Play();
  audio.WaitFor(ends, 2);
  EXPECT_EQ(ends, 2);
  audio.Wait(0.1);
  EXPECT_LT(audio.Frames(), static_cast<std::size_t>(kRate)) << "the output was closed while idle";
  EXPECT_GT(PeakDbfs(audio.Left()), -20.0) << "and the click sounds once it has opened again";
}

TEST(Mixer, StoppedMusicResumesWhereItStopped) {
  DiskAudio audio;
  platform::MediaPlayer menu(audio.t.app());
  menu.FileName = kMusics + "Spanish ladies.mid";
  menu.Open();
  menu.Play();
  audio.Wait(2);
  menu.Stop();
  audio.Wait(1.5);  // the last notes fade and the output falls silent
  menu.Play();
  audio.Wait(1.5);
  const auto left = audio.Left();
  const auto onsets = Onsets(left);
  ASSERT_EQ(onsets.size(), 2u) << "the opening, silence once stopped, then the resumed piece";
  EXPECT_GT(Difference(left, onsets[0], onsets[1], kRate / 2), 0.7)
      << "the resumed music goes on from where it stopped, not from its opening bars";
}

// One piano note of a quarter of a second.
const std::string kShortPiece =
    std::string("MThd\0\0\0\6\0\0\0\1\0\x60", 14) + std::string("MTrk\0\0\0\x0f", 8) +
    std::string("\0\xc0\0\0\x90\x3c\x64\x30\x80\x3c\x40\0\xff\x2f\0", 15);

TEST(Mixer, APieceThatEndsIsReportedAndPlaysAgainFromItsStart) {
  DiskAudio audio;
  WriteFileBytes(audio.dir.path() + "note.mid", kShortPiece);
  platform::MediaPlayer player(audio.t.app());
  int ends = 0;
  player.OnNotify = [&] { ++ends; };
  player.FileName = audio.dir.path() + "note.mid";
  player.Open();
  player.Play();
  audio.WaitFor(ends, 1);
  ASSERT_EQ(ends, 1) << "the end of the piece is reported";
  EXPECT_EQ(player.Mode(), platform::MediaMode::Stopped);
  audio.Wait(0.2);
  player.Play();
  audio.WaitFor(ends, 2);
  EXPECT_EQ(ends, 2);
  const auto left = audio.Left();
  const auto onsets = Onsets(left);
  ASSERT_EQ(onsets.size(), 2u) << "the note sounds again";
  EXPECT_LT(Difference(left, onsets[0], onsets[1], kRate / 10), 0.1) << "the same note";
}

TEST(Mixer, WithoutTheSoundFontTheMusicSaysSoOnceAndTheClickStillSounds) {
  DiskAudio audio(QUORVEL_SOURCE_DIR "/no such folder/default-GM.sf2");
  platform::MediaPlayer game(audio.t.app()), menu(audio.t.app()), click(audio.t.app());
  game.FileName = kMusics + "Sonata.mid";
  menu.FileName = kMusics + "Spanish ladies.mid";
  click.FileName = kMusics + "Click.wav";
  for (auto* player : {&game, &menu, &click}) audio.t.app().Guard([player] { player->Open(); });
  ASSERT_EQ(audio.t.MessageTexts().size(), 1u);
  EXPECT_NE(audio.t.MessageTexts()[0].find("no General MIDI sound font at " QUORVEL_SOURCE_DIR
                                           "/no such folder/default-GM.sf2"),
            std::string::npos);
  menu.Play();
  EXPECT_EQ(menu.Mode(), platform::MediaMode::Stopped) << "the music plays nothing";
  int ends = 0;
  click.OnNotify = [&] { ++ends; };
  click.Play();
  audio.WaitFor(ends, 1);
  audio.Wait(0.1);
  EXPECT_GT(PeakDbfs(audio.Left()), -20.0) << "dBFS";
}

}  // namespace
