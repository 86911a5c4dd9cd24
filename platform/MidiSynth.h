#pragma once
// The General MIDI synthesizer of the music: one FluidSynth instance set up for a game's few
// voices, rendered by the caller into SDL's audio output; FluidSynth's own audio drivers are
// never started. Nothing here locks: the caller serialises every call with the audio
// device's lock, so that the audio thread and the loop never drive the synthesizer at once.
#include <fluidsynth/types.h>

#include <cstdint>
#include <string>

namespace platform {

class MidiSynth {
 public:
  // Raises a RuntimeError that names the sound font when it cannot be loaded.
  MidiSynth(const std::string& soundFont, int sampleRate);
  ~MidiSynth();
  MidiSynth(const MidiSynth&) = delete;
  MidiSynth& operator=(const MidiSynth&) = delete;

  // Writes the synthesizer's sound into frames of interleaved 16-bit stereo.
  void Render(std::int16_t* stereo, int frames);
  // Voices still sound, released notes fading out included.
  bool Sounding() const;
  // Releases every held note; they fade as released notes do.
  void ReleaseAll();

 private:
  friend class MidiPlay;
  void release();

  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
};

// One play of a piece on the synthesizer, from a given tick. A new play replays the piece's
// programs and controllers up to that tick, so a piece resumes with its own instruments even
// after another piece has played in between.
class MidiPlay {
 public:
  MidiPlay(MidiSynth& synth, const std::string& midiBytes, int fromTick);
  ~MidiPlay();
  MidiPlay(const MidiPlay&) = delete;
  MidiPlay& operator=(const MidiPlay&) = delete;

  int Tick() const;
  // The player has sent the piece's last event.
  bool Done() const;

 private:
  fluid_player_t* player_;
};

}  // namespace platform
