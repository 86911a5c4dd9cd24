"""Reads the small text notation the pieces are written in.

Notes:  "E5:q", "F#4:e.", "Bb3:h", a chord "G4+C5+E5:w", a rest "r:q".
        Octaves as in scientific pitch (C4 is middle C, MIDI 60); lengths are
        w h q e s (whole to sixteenth), a trailing "." makes them dotted.
Chords: "C", "Am", "G7", "Dm7", "D7/F#" (slash gives the bass), written
        per bar as equal slots: "F G7" is two halves of the bar, "Em . D"
        three beats where "." holds the chord before and "-" is silence.
        "C@held" asks the accompaniment for its named pattern on that slot.
"""

from dataclasses import dataclass
import re

LETTER_PITCH_CLASS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTAL = {"": 0, "#": 1, "b": -1}
LENGTH_BEATS = {"w": 4.0, "h": 2.0, "q": 1.0, "e": 0.5, "s": 0.25}
CHORD_INTERVALS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10)}

PITCH_RE = re.compile(r"([A-G])(#|b)?(-?\d)$")
CHORD_RE = re.compile(r"([A-G])(#|b)?(m7|m|7)?(?:/([A-G])(#|b)?)?$")


@dataclass(frozen=True)
class Event:
    """Something sounding within a bar, timed in beats from the bar's start."""
    start: float
    length: float
    pitches: tuple


@dataclass(frozen=True)
class Chord:
    root: int
    intervals: tuple
    bass: int

    def pitch_classes(self):
        return [(self.root + i) % 12 for i in self.intervals]

    def transposed(self, semitones):
        return Chord((self.root + semitones) % 12, self.intervals, (self.bass + semitones) % 12)


@dataclass(frozen=True)
class Slot:
    """A stretch of a bar under one chord; chord None means silence."""
    start: float
    length: float
    chord: Chord
    pattern: str


def pitch(name):
    match = PITCH_RE.match(name)
    if not match:
        raise ValueError(f"not a pitch: {name!r}")
    letter, accidental, octave = match.groups()
    return 12 * (int(octave) + 1) + LETTER_PITCH_CLASS[letter] + ACCIDENTAL[accidental or ""]


def length(code):
    dotted = code.endswith(".")
    base = code[:-1] if dotted else code
    if base not in LENGTH_BEATS:
        raise ValueError(f"not a length: {code!r}")
    return LENGTH_BEATS[base] * (1.5 if dotted else 1.0)


def parse_bar(text, beats_in_bar):
    """Events of one bar; its lengths must fill the bar exactly."""
    events, at = [], 0.0
    for token in text.split():
        names, _, code = token.partition(":")
        beats = length(code)
        if names != "r":
            events.append(Event(at, beats, tuple(pitch(n) for n in names.split("+"))))
        at += beats
    if at != beats_in_bar:
        raise ValueError(f"bar {text!r} lasts {at} beats, not {beats_in_bar}")
    return events


def chord(symbol):
    match = CHORD_RE.match(symbol)
    if not match:
        raise ValueError(f"not a chord: {symbol!r}")
    letter, accidental, quality, bass_letter, bass_accidental = match.groups()
    root = (LETTER_PITCH_CLASS[letter] + ACCIDENTAL[accidental or ""]) % 12
    found = Chord(root, CHORD_INTERVALS[quality or ""], root)
    if bass_letter is None:
        return found
    bass = (LETTER_PITCH_CLASS[bass_letter] + ACCIDENTAL[bass_accidental or ""]) % 12
    if bass not in found.pitch_classes():
        raise ValueError(f"bass of {symbol!r} is not in the chord")
    return Chord(root, found.intervals, bass)


def parse_chords(text, beats_in_bar, default_pattern):
    """The bar's chord slots; "." lengthens the slot before it."""
    tokens = text.split()
    share = beats_in_bar / len(tokens)
    slots = []
    for index, token in enumerate(tokens):
        if token == ".":
            if not slots:
                raise ValueError(f"{text!r} starts by holding nothing")
            last = slots.pop()
            slots.append(Slot(last.start, last.length + share, last.chord, last.pattern))
            continue
        symbol, _, pattern = token.partition("@")
        found = None if symbol == "-" else chord(symbol)
        slots.append(Slot(index * share, share, found, pattern or default_pattern))
    return slots
