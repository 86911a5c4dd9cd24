"""Sonatina in C, the music under a game in progress.

A small sonata-form movement for piano: a first theme in C, a second theme
in G, a short development through A minor and D minor back to G7, and the
return of both themes in C. It ends on a held tonic chord so that the loop
back to the opening C sounds like a new start.
"""

from dataclasses import dataclass

import midi_file
import notation

BEATS_PER_BAR = 4
TEMPO = 108
RITARDANDO = (100, 90)  # the last two bars broaden into the final chord
VOLUME = 127  # a solo piano needs the full channel volume to match the band on the menu
TAIL_BEATS = 1  # a breath after the last chord before the loop starts again
RIGHT_GAP = 30  # ticks of air between melody notes
LEFT_GAP = 20
BASS_LOWEST, BASS_HIGHEST = 45, 57  # A2..A3: clear of the melody, not muddy

# (left-hand chords, right hand), one bar a line.
FIRST_THEME = [
    ("C", "C5:q E5:e D5:e C5:q G5:q"),
    ("G7/B C", "F5:q. D5:e E5:h"),
    ("F/C C", "A5:q F5:e A5:e G5:q E5:q"),
    ("Dm/F G", "F5:e E5:e D5:e C5:e B4:h"),
    ("C", "C5:q E5:e D5:e C5:q G5:q"),
    ("G7/B C", "F5:q. D5:e E5:q C6:q"),
    ("F G7", "A5:e G5:e F5:e A5:e D5:q B4:q"),
    ("C@held -", "C5:h. r:q"),
]

TRANSITION = [
    ("C", "E5:e F5:e G5:e E5:e C5:e D5:e E5:e C5:e"),
    ("Am/C D7/F#", "A4:e B4:e C5:e A4:e D5:e C5:e A4:e F#4:e"),
    ("G", "G4:e A4:e B4:e D5:e G5:q D5:q"),
    ("D7", "F#5:q E5:e D5:e C5:q A4:q"),
]

SECOND_THEME = [  # written in G
    ("G", "B4:q. C5:e D5:q G5:q"),
    ("C D7", "E5:q. D5:e C5:q A4:q"),
    ("G Em", "B4:q G4:q E5:q. D5:e"),
    ("Am D", "C5:q E5:q D5:h"),
    ("G", "B4:q. C5:e D5:q G5:q"),
    ("C D7", "E5:q. D5:e C5:q A4:q"),
    ("G/D D7", "D5:q B4:q A4:q C5:q"),
    ("G", "B4:h G4:h"),
]

CLOSING = [  # written in G
    ("G", "D5:e B4:e G4:e B4:e D5:e G5:e B5:e G5:e"),
    ("C D7", "E5:e G5:e C6:e G5:e F#5:e A5:e C6:e A5:e"),
    ("G D7", "B5:q G5:q A5:q F#5:q"),
    ("G@held -", "G5:q D5:q G4:h"),
]

DEVELOPMENT = [
    ("Am", "A4:q C5:e B4:e A4:q E5:q"),
    ("E7/G# Am", "D5:q. B4:e C5:h"),
    ("Dm", "D5:q F5:e E5:e D5:q A5:q"),
    ("A7/C# Dm", "G5:q. E5:e F5:h"),
    ("G7/B", "F5:e E5:e D5:e C5:e B4:e C5:e D5:e B4:e"),
    ("G7", "G4:e B4:e D5:e F5:e G5:e F5:e D5:e B4:e"),
    ("G7", "A5:q G5:q F5:q D5:q"),
    ("G7", "F5:q D5:q B4:q G4:q"),
]

CODA = [
    ("F G7", "A4:q C5:q D5:q F5:q"),
    ("C@held", "G4+C5+E5:w"),
]

# Left-hand figures: (step in beats, voices struck at each step), where
# voice 0 is the bass and 1, 2 the lower and upper tones above it.
# A step of None holds the voices for the whole slot.
PATTERNS = {
    "alberti": (0.5, [(0,), (2,), (1,), (2,)]),
    "broken": (0.5, [(0,), (1,), (2,), (1,)]),
    "pulse": (1.0, [(0,), (1, 2)]),
    "held": (None, [(0, 1, 2)]),
}


@dataclass(frozen=True)
class Section:
    name: str
    bars: list
    pattern: str
    loudness: int  # right-hand velocity before accents
    transpose: int = 0


SECTIONS = [
    Section("first theme", FIRST_THEME, "alberti", 78),
    Section("transition", TRANSITION, "pulse", 84),
    Section("second theme", SECOND_THEME, "broken", 70),
    Section("closing", CLOSING, "pulse", 82),
    Section("development", DEVELOPMENT, "alberti", 76),
    Section("first theme returns", FIRST_THEME, "alberti", 78),
    Section("second theme in C", SECOND_THEME, "broken", 70, transpose=5),
    Section("closing in C", CLOSING, "pulse", 80, transpose=-7),
    Section("coda", CODA, "alberti", 72),
]


def velocity(loudness, beat):
    """Accent the strong beats a little, soften what falls between beats."""
    if beat == 0:
        accent = 6
    elif beat == 2:
        accent = 3
    elif beat == int(beat):
        accent = 0
    else:
        accent = -3
    return max(60, min(95, loudness + accent))


def upper_pitch_classes(chord):
    """The two tones above the bass; a seventh chord keeps its seventh and third."""
    order = (3, 1, 0, 2) if len(chord.intervals) == 4 else (0, 1, 2)
    tones = [(chord.root + chord.intervals[i]) % 12 for i in order]
    return [pc for pc in tones if pc != chord.bass][:2]


def voicing(chord, previous_bass):
    """(bass, lower, upper): the bass moves as little as it can, the rest sits just above it."""
    candidates = [p for p in range(BASS_LOWEST, BASS_HIGHEST + 1) if p % 12 == chord.bass]
    bass = min(candidates, key=lambda p: (abs(p - previous_bass), p))
    uppers = sorted(bass + (pc - bass) % 12 for pc in upper_pitch_classes(chord))
    return (bass, *uppers)


def figure(slot, voices, bar_start, loudness):
    step, strikes = PATTERNS[slot.pattern]
    step = step or slot.length
    notes = []
    for index in range(round(slot.length / step)):
        beat = slot.start + index * step
        for voice in strikes[index % len(strikes)]:
            accent = 3 if voice == 0 else 0
            notes.append(midi_file.note(bar_start + beat, step, voices[voice],
                                        velocity(loudness + accent, beat), LEFT_GAP))
    return notes


def song():
    right = midi_file.Part("Right hand", channel=0, program=0, volume=VOLUME)
    left = midi_file.Part("Left hand", channel=1, program=0, volume=VOLUME)
    bar_start, bass = 0.0, 48
    for section in SECTIONS:
        for chords, melody in section.bars:
            for event in notation.parse_bar(melody, BEATS_PER_BAR):
                for pitch in event.pitches:
                    right.notes.append(midi_file.note(
                        bar_start + event.start, event.length, pitch + section.transpose,
                        velocity(section.loudness, event.start), RIGHT_GAP))
            for slot in notation.parse_chords(chords, BEATS_PER_BAR, section.pattern):
                if slot.chord is None:
                    continue
                voices = voicing(slot.chord.transposed(section.transpose), bass)
                bass = voices[0]
                left.notes += figure(slot, voices, bar_start, section.loudness - 14)
            bar_start += BEATS_PER_BAR
    bar_count = round(bar_start / BEATS_PER_BAR)
    return midi_file.Song(
        title="Sonatina in C",
        beats_per_bar=BEATS_PER_BAR,
        tempos=midi_file.tempo_map(TEMPO, bar_count, BEATS_PER_BAR, RITARDANDO),
        parts=[right, left],
        end=midi_file.ticks(bar_start + TAIL_BEATS),
    )
