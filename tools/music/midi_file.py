"""Writes standard MIDI files (format 1): a conductor track, then one track per part."""

from dataclasses import dataclass, field
import struct

TICKS_PER_BEAT = 480
ALL_NOTES_OFF = 123  # controller numbers
VOLUME_CONTROL = 7
PAN_CONTROL = 10


@dataclass(frozen=True, order=True)
class Note:
    start: int
    length: int
    pitch: int
    velocity: int


@dataclass
class Part:
    name: str
    channel: int
    program: int
    pan: int = 64
    volume: int = 100
    notes: list = field(default_factory=list)


@dataclass
class Song:
    title: str
    beats_per_bar: int
    tempos: list  # (tick, beats per minute), the first at tick 0
    parts: list
    end: int  # tick of the end of every track


def ticks(beats):
    return round(beats * TICKS_PER_BEAT)


def tempo_map(bpm, bar_count, beats_per_bar, ritardando=()):
    """A steady tempo, then one slower tempo for each of the last bars."""
    first_slow_bar = bar_count - len(ritardando)
    return [(0, bpm)] + [(ticks((first_slow_bar + i) * beats_per_bar), slower)
                         for i, slower in enumerate(ritardando)]


def note(start_beats, length_beats, pitch, velocity, gap_ticks=0):
    """A note timed in beats, cut short by a gap so repeated notes strike again."""
    return Note(ticks(start_beats), ticks(length_beats) - gap_ticks, pitch, velocity)


def vlq(number):
    """MIDI variable-length quantity: 7 bits a byte, high bit set on all but the last."""
    if not 0 <= number <= 0x0FFFFFFF:
        raise ValueError(f"{number} does not fit a variable-length quantity")
    out = [number & 0x7F]
    number >>= 7
    while number:
        out.append(0x80 | (number & 0x7F))
        number >>= 7
    return bytes(reversed(out))


def meta(kind, data):
    return bytes([0xFF, kind]) + vlq(len(data)) + data


def chunk(events):
    """A track chunk from (tick, order, bytes); order puts note-offs before note-ons at one tick."""
    body, now = bytearray(), 0
    for tick, _, data in sorted(events, key=lambda e: (e[0], e[1])):
        body += vlq(tick - now) + data
        now = tick
    return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


def conductor_events(song):
    denominator_power = 2  # quarter-note beats
    events = [(0, 0, meta(0x03, song.title.encode("ascii"))),
              (0, 0, meta(0x58, bytes([song.beats_per_bar, denominator_power, 24, 8])))]
    for tick, bpm in song.tempos:
        events.append((tick, 0, meta(0x51, round(60_000_000 / bpm).to_bytes(3, "big"))))
    return events


def part_events(part, end):
    status = 0xB0 | part.channel
    events = [(0, 0, meta(0x03, part.name.encode("ascii"))),
              (0, 0, bytes([0xC0 | part.channel, part.program])),
              (0, 0, bytes([status, VOLUME_CONTROL, part.volume])),
              (0, 0, bytes([status, PAN_CONTROL, part.pan]))]
    for note in part.notes:
        if note.start + note.length > end:
            raise ValueError(f"{part.name}: a note outlasts the song")
        events.append((note.start, 2, bytes([0x90 | part.channel, note.pitch, note.velocity])))
        events.append((note.start + note.length, 1, bytes([0x80 | part.channel, note.pitch, 0])))
    # A loop restart must find every voice silenced.
    events.append((end, 3, bytes([status, ALL_NOTES_OFF, 0])))
    return events


def song_bytes(song):
    if song.tempos[0][0] != 0:
        raise ValueError("the first tempo must be at the start")
    tracks = [conductor_events(song)] + [part_events(p, song.end) for p in song.parts]
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS_PER_BEAT)
    end_of_track = (song.end, 4, meta(0x2F, b""))
    return header + b"".join(chunk(events + [end_of_track]) for events in tracks)


def seconds(song):
    """Playing time of the song, following its tempo changes."""
    total, marks = 0.0, song.tempos + [(song.end, None)]
    for (tick, bpm), (next_tick, _) in zip(marks, marks[1:]):
        total += (next_tick - tick) / TICKS_PER_BEAT * 60 / bpm
    return total
