"""Spanish Ladies, the traditional English sea song, for the main menu.

The tune is in E minor (aeolian), one melody for verse and chorus alike,
and lies well for fiddle and accordion. A fiddle and an accordion take turns on
it over a waltz bass and a nylon guitar: a short introduction, then verse,
chorus, verse, chorus, with both lead instruments together at the end.
"""

from dataclasses import dataclass

import midi_file
import notation

BEATS_PER_BAR = 3
TEMPO = 120
RITARDANDO = (108, 92)
TAIL_BEATS = 1
MELODY_OCTAVE = 12  # the instruments play the sung tune an octave up
MELODY_GAP = 40  # ticks: a sailor's song is sung a little detached
BASS_LOWEST = 40  # E2; the bass stays within the octave above
GUITAR_LOWEST = 52  # E3; chords in close position within the octave above
STRUM_TICKS = 8  # one guitar string after another
DOWNBEAT_ACCENT = 4

PICKUP = "B3:q"  # Fare-
TUNE = [  # (chords, melody), one bar a line
    ("Em", "E4:q E4:q F#4:q"),  # -well and a-
    ("C", "E4:h E4:e F#4:e"),  # -dieu to you
    ("G", "G4:q F#4:q E4:q"),  # fair Span-ish
    ("Em", "E4:e D4:e B3:q B3:q"),  # la-dies, Fare-
    ("Em", "E4:q E4:q F#4:q"),  # -well and a-
    ("Am", "E4:q. E4:e F#4:q"),  # -dieu to you
    ("C", "G4:q A4:q G4:q"),  # la-dies of
    ("D", "F#4:h F#4:q"),  # Spain; For
    ("Em", "G4:q F#4:q G4:q"),  # we've re-ceived
    ("D", "A4:q G4:q A4:e A4:e"),  # or-ders for to
    ("G", "B4:e A4:e G4:q E4:q"),  # sail for old
    ("Em", "E4:e D4:e B3:q B4:e A4:e"),  # Eng-land, But we
    ("C", "G4:q E4:q E4:q"),  # hope in a
    ("Em . D", "E4:e D4:e B3:q A3:q"),  # short time to
    ("Em . Bm", "B3:q G4:q F#4:q"),  # see you a-
    ("Em", "E4:h r:q"),  # -gain.
]
LAST_BAR = ("Em@held", "E4:h.")

PARTS = {  # name: (channel, General MIDI program, pan)
    "accordion": (0, 21, 52),
    "fiddle": (1, 40, 76),
    "guitar": (2, 24, 44),
    "bass": (3, 32, 64),
}
VOLUME = 90  # channel volume: four instruments together
LEAD_VELOCITY = {"fiddle": 84, "accordion": 82}
GUITAR_VELOCITY = 62
BASS_VELOCITY = 78
PAD_VELOCITY = 60


@dataclass(frozen=True)
class Pass:
    """Once through (part of) the tune."""
    name: str
    bars: list
    leads: tuple
    pickup: bool
    pad: bool = False  # the accordion holds the chords under the tune


PASSES = [
    Pass("introduction", TUNE[12:], ("fiddle",), pickup=False),
    Pass("first verse", TUNE, ("accordion",), pickup=True),
    Pass("first chorus", TUNE, ("fiddle",), pickup=True, pad=True),
    Pass("second verse", TUNE, ("accordion",), pickup=True),
    Pass("last chorus", TUNE[:-1] + [LAST_BAR], ("fiddle", "accordion"), pickup=True),
]


def in_octave_above(pitch_class, lowest):
    return lowest + (pitch_class - lowest) % 12


def pitch_classes_during(melody, start, length):
    """Pitch classes of the tune sounding at any time within [start, start + length)."""
    return {p % 12 for e in melody if e.start < start + length and start < e.start + e.length
            for p in e.pitches}


def guitar_chord(chord, start, length, velocity, melody_pitch_classes):
    """A strummed close chord, leaving out any tone a semitone from the tune."""
    pitches = sorted(in_octave_above(pc, GUITAR_LOWEST) for pc in chord.pitch_classes()
                     if all((pc - m) % 12 not in (1, 11) for m in melody_pitch_classes))
    ticks = midi_file.ticks
    return [midi_file.Note(ticks(start) + i * STRUM_TICKS, ticks(length) - i * STRUM_TICKS,
                           pitch, velocity) for i, pitch in enumerate(pitches)]


def accompaniment(slot, bar_start, bass_pitch_class, melody):
    """A waltz: bass on the downbeat, guitar on the other beats; "held" rings the chord."""
    bass = in_octave_above(bass_pitch_class, BASS_LOWEST)
    if slot.pattern == "held":
        start = bar_start + slot.start
        heard = pitch_classes_during(melody, slot.start, slot.length)
        return ([midi_file.note(start, slot.length, bass, BASS_VELOCITY)],
                guitar_chord(slot.chord, start, slot.length, GUITAR_VELOCITY, heard))
    bass_notes, guitar_notes = [], []
    for beat in range(round(slot.start), round(slot.start + slot.length)):
        if beat == 0:
            bass_notes.append(midi_file.note(bar_start, 0.9, bass, BASS_VELOCITY))
        else:
            heard = pitch_classes_during(melody, beat, 0.75)
            guitar_notes += guitar_chord(slot.chord, bar_start + beat, 0.75, GUITAR_VELOCITY, heard)
    return bass_notes, guitar_notes


def bass_note(slot, previous_chord):
    """A chord kept from the bar before walks the bass up to its fifth."""
    if slot.chord == previous_chord and slot.pattern != "held":
        return (slot.chord.root + 7) % 12
    return slot.chord.bass


def melody_notes(events, bar_start, velocity):
    notes = []
    for event in events:
        accent = DOWNBEAT_ACCENT if event.start == 0 else 0
        for pitch in event.pitches:
            notes.append(midi_file.note(bar_start + event.start, event.length,
                                        pitch + MELODY_OCTAVE, velocity + accent, MELODY_GAP))
    return notes


def song():
    parts = {name: midi_file.Part(name.capitalize(), channel, program, pan, VOLUME)
             for name, (channel, program, pan) in PARTS.items()}
    bar_start, previous_chord = 0.0, None
    for verse in PASSES:
        if verse.pickup:
            pickup = notation.parse_bar(PICKUP, 1)
            for lead in verse.leads:
                parts[lead].notes += melody_notes(pickup, bar_start - 1, LEAD_VELOCITY[lead])
        for chords, melody in verse.bars:
            tune = notation.parse_bar(melody, BEATS_PER_BAR)
            for lead in verse.leads:
                parts[lead].notes += melody_notes(tune, bar_start, LEAD_VELOCITY[lead])
            slots = notation.parse_chords(chords, BEATS_PER_BAR, "waltz")
            for slot in slots:
                bass, guitar = accompaniment(slot, bar_start, bass_note(slot, previous_chord), tune)
                parts["bass"].notes += bass
                parts["guitar"].notes += guitar
                if verse.pad:
                    heard = pitch_classes_during(tune, slot.start, slot.length)
                    parts["accordion"].notes += guitar_chord(
                        slot.chord, bar_start + slot.start, slot.length, PAD_VELOCITY, heard)
            previous_chord = slots[-1].chord
            bar_start += BEATS_PER_BAR
    bar_count = round(bar_start / BEATS_PER_BAR)
    return midi_file.Song(
        title="Spanish Ladies",
        beats_per_bar=BEATS_PER_BAR,
        tempos=midi_file.tempo_map(TEMPO, bar_count, BEATS_PER_BAR, RITARDANDO),
        parts=list(parts.values()),
        end=midi_file.ticks(bar_start + TAIL_BEATS),
    )
