#include "platform/MidiSynth.h"

#include <fluidsynth.h>
#include <malloc.h>

#include "runtime/Errors.h"
#include "runtime/TextFile.h"

namespace platform {

namespace {

// The shipped pieces hold at most 7 notes at once, which take at most 20 voices (stereo and
// layered samples, released notes fading); each voice allowed costs memory up front.
constexpr int kPolyphony = 32;
// As loud as the music has always been.
constexpr double kGain = 1.0;

void configure(fluid_settings_t* settings, int sampleRate) {
  fluid_settings_setnum(settings, "synth.sample-rate", sampleRate);
  fluid_settings_setint(settings, "synth.polyphony", kPolyphony);
  fluid_settings_setnum(settings, "synth.gain", kGain);
  // Only the presets a piece selects have their samples in memory, and nothing is pinned.
  fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
  fluid_settings_setint(settings, "synth.lock-memory", 0);
  // The music asks for no effects: their delay lines would cost memory and time for nothing.
  fluid_settings_setint(settings, "synth.reverb.active", 0);
  fluid_settings_setint(settings, "synth.chorus.active", 0);
  // The audio device's lock already serialises every call.
  fluid_settings_setint(settings, "synth.threadsafe-api", 0);
}

}  // namespace

MidiSynth::MidiSynth(const std::string& soundFont, int sampleRate) {
  if (!runtime::FileExists(soundFont))
    throw runtime::RuntimeError("The music cannot be played: no General MIDI sound font at " +
                                soundFont + " (Debian package timgm6mb-soundfont)");
  settings_ = new_fluid_settings();
  configure(settings_, sampleRate);
  synth_ = new_fluid_synth(settings_);
  if (synth_ == nullptr || fluid_synth_sfload(synth_, soundFont.c_str(), 1) == FLUID_FAILED) {
    release();
    throw runtime::RuntimeError("The music cannot be played: the sound font " + soundFont +
                                " cannot be loaded");
  }
  // Parsing the sound font leaves megabytes of freed memory that the heap would keep.
  malloc_trim(0);
}

MidiSynth::~MidiSynth() {
  release();
}

void MidiSynth::release() {
  if (synth_ != nullptr) delete_fluid_synth(synth_);
  synth_ = nullptr;
  if (settings_ != nullptr) delete_fluid_settings(settings_);
  settings_ = nullptr;
}

void MidiSynth::Render(std::int16_t* stereo, int frames) {
  fluid_synth_write_s16(synth_, frames, stereo, 0, 2, stereo, 1, 2);
}

bool MidiSynth::Sounding() const {
  return fluid_synth_get_active_voice_count(synth_) > 0;
}

void MidiSynth::ReleaseAll() {
  fluid_synth_all_notes_off(synth_, -1);
}

MidiPlay::MidiPlay(MidiSynth& synth, const std::string& midiBytes, int fromTick)
    : player_(new_fluid_player(synth.synth_)) {
  fluid_player_add_mem(player_, midiBytes.data(), midiBytes.size());
  if (fromTick > 0) fluid_player_seek(player_, fromTick);
  fluid_player_play(player_);
}

MidiPlay::~MidiPlay() {
  delete_fluid_player(player_);
}

int MidiPlay::Tick() const {
  return fluid_player_get_current_tick(player_);
}

bool MidiPlay::Done() const {
  return fluid_player_get_status(player_) == FLUID_PLAYER_DONE;
}

}  // namespace platform
