#!/usr/bin/python3
"""Reads the MIDI files back with a separate small parser and checks them.

    /usr/bin/python3 tools/music/test_midi.py
"""

import struct
import unittest

import make_music
import midi_file
import notation
import sonata
import spanish_ladies

# (file, module, shortest and longest playing time in seconds)
SONGS = [
    ("Sonata.mid", sonata, 60, 180),
    ("Spanish ladies.mid", spanish_ladies, 40, 120),
]


def read_vlq(data, at):
    value = 0
    while True:
        byte = data[at]
        at += 1
        value = (value << 7) | (byte & 0x7F)
        if not byte & 0x80:
            return value, at


def read_track(data):
    """[(tick, kind, fields)]: kind "meta" with (type, data), or the status byte's high nibble."""
    events, at, tick = [], 0, 0
    while at < len(data):
        delta, at = read_vlq(data, at)
        tick += delta
        status = data[at]
        if status == 0xFF:
            kind, size_at = data[at + 1], at + 2
            size, at = read_vlq(data, size_at)
            events.append((tick, "meta", (kind, data[at:at + size])))
            at += size
        elif status & 0xF0 in (0xC0, 0xD0):
            events.append((tick, status & 0xF0, (status & 0x0F, data[at + 1])))
            at += 2
        elif status & 0x80:
            events.append((tick, status & 0xF0, (status & 0x0F, data[at + 1], data[at + 2])))
            at += 3
        else:
            raise ValueError("running status is never written")
    return events


def read_midi(data):
    """(format, division, tracks); every chunk must be exactly as long as it says."""
    kind, size, form, count, division = struct.unpack(">4sIHHH", data[:14])
    if (kind, size) != (b"MThd", 6):
        raise ValueError("bad header")
    tracks, at = [], 14
    for _ in range(count):
        kind, size = struct.unpack(">4sI", data[at:at + 8])
        if kind != b"MTrk" or at + 8 + size > len(data):
            raise ValueError("bad track chunk")
        tracks.append(read_track(data[at + 8:at + 8 + size]))
        at += 8 + size
    if at != len(data):
        raise ValueError("bytes after the last track")
    return form, division, tracks


def notes_of(track):
    """The notes a track plays: every note-on matched by its note-off."""
    open_notes, notes = {}, []
    for tick, kind, fields in track:
        if kind == 0x90 and fields[2] > 0:
            key = fields[:2]
            if key in open_notes:
                raise ValueError(f"note {key} struck again before its end")
            open_notes[key] = (tick, fields[2])
        elif kind == 0x80 or (kind == 0x90 and fields[2] == 0):
            start, velocity = open_notes.pop(fields[:2])
            notes.append(midi_file.Note(start, tick - start, fields[1], velocity))
    if open_notes:
        raise ValueError(f"notes left hanging: {sorted(open_notes)}")
    return sorted(notes)


def tempos_of(track):
    return [(tick, 60_000_000 / int.from_bytes(fields[1], "big"))
            for tick, kind, fields in track if kind == "meta" and fields[0] == 0x51]


class VariableLengthQuantity(unittest.TestCase):
    def test_examples_of_the_midi_standard(self):
        examples = {0x00: "00", 0x40: "40", 0x7F: "7F", 0x80: "81 00", 0x2000: "C0 00",
                    0x3FFF: "FF 7F", 0x4000: "81 80 00", 0x100000: "C0 80 00",
                    0x1FFFFF: "FF FF 7F", 0x200000: "81 80 80 00",
                    0x08000000: "C0 80 80 00", 0x0FFFFFFF: "FF FF FF 7F"}
        for number, encoded in examples.items():
            with self.subTest(number=hex(number)):
                self.assertEqual(midi_file.vlq(number), bytes.fromhex(encoded))
                self.assertEqual(read_vlq(midi_file.vlq(number), 0)[0], number)

    def test_too_large_is_refused(self):
        with self.assertRaises(ValueError):
            midi_file.vlq(0x10000000)


class Songs(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.made = make_music.outputs()
        cls.songs = [(name, module.song(), read_midi(cls.made[name]), shortest, longest)
                     for name, module, shortest, longest in SONGS]

    def test_header_and_tracks(self):
        for name, song, (form, division, tracks), _, _ in self.songs:
            with self.subTest(song=name):
                self.assertEqual((form, division), (1, midi_file.TICKS_PER_BEAT))
                self.assertEqual(len(tracks), len(song.parts) + 1)
                for track in tracks:
                    ends = [e for e in track if e[1] == "meta" and e[2][0] == 0x2F]
                    self.assertEqual(ends, [track[-1]], "one end of track, as the last event")
                    self.assertEqual(track[-1][0], song.end)

    def test_notes_read_back_as_written(self):
        for name, song, (_, _, tracks), _, _ in self.songs:
            with self.subTest(song=name):
                for part, track in zip(song.parts, tracks[1:]):
                    self.assertEqual(notes_of(track), sorted(part.notes), part.name)
                    channels = {fields[0] for _, kind, fields in track if kind != "meta"}
                    self.assertEqual(channels, {part.channel}, part.name)
                    programs = [fields[1] for _, kind, fields in track if kind == 0xC0]
                    self.assertEqual(programs, [part.program], part.name)

    def test_velocities_are_moderate(self):
        for name, _, (_, _, tracks), _, _ in self.songs:
            with self.subTest(song=name):
                velocities = {n.velocity for track in tracks for n in notes_of(track)}
                self.assertGreaterEqual(min(velocities), 60)
                self.assertLessEqual(max(velocities), 95)

    def test_playing_time(self):
        for name, song, (_, _, tracks), shortest, longest in self.songs:
            with self.subTest(song=name):
                tempos = tempos_of(tracks[0])
                self.assertEqual(tempos[0][0], 0, "a tempo from the first tick")
                marks = tempos + [(song.end, None)]
                seconds = sum((b[0] - a[0]) / midi_file.TICKS_PER_BEAT * 60 / a[1]
                              for a, b in zip(marks, marks[1:]))
                self.assertGreaterEqual(seconds, shortest)
                self.assertLessEqual(seconds, longest)
                self.assertAlmostEqual(seconds, midi_file.seconds(song), places=3)

    def test_every_channel_is_silenced_at_the_end(self):
        for name, song, (_, _, tracks), _, _ in self.songs:
            with self.subTest(song=name):
                for track in tracks[1:]:
                    silenced = [tick for tick, kind, fields in track
                                if kind == 0xB0 and fields[1] == midi_file.ALL_NOTES_OFF]
                    self.assertEqual(silenced, [song.end])
                    self.assertLessEqual(max(n.start + n.length for n in notes_of(track)), song.end)

    def test_files_in_the_game_are_up_to_date(self):
        for name, data in self.made.items():
            with self.subTest(file=name):
                self.assertEqual((make_music.MUSIC_DIR / name).read_bytes(), data,
                                 "run tools/music/make_music.py")

    def test_output_is_deterministic(self):
        self.assertEqual(make_music.outputs(), self.made)


class Notation(unittest.TestCase):
    def test_pitch_names(self):
        for name, number in {"C4": 60, "A4": 69, "C-1": 0, "F#3": 54, "Bb2": 46,
                             "B3": 59, "G9": 127}.items():
            with self.subTest(name=name):
                self.assertEqual(notation.pitch(name), number)

    def test_bars_must_fill_the_meter(self):
        for bar, beats in [("C4:q", 4), ("C4:h. D4:q", 3), ("C4:w E4:e", 4), ("r:q.", 1)]:
            with self.subTest(bar=bar):
                with self.assertRaises(ValueError):
                    notation.parse_bar(bar, beats)

    def test_bad_tokens_are_refused(self):
        for bar in ["H4:q", "C4:x", "C#:q", "C4"]:
            with self.subTest(bar=bar):
                with self.assertRaises(ValueError):
                    notation.parse_bar(bar, 1)

    def test_chord_symbols(self):
        for symbol, tones, bass in [("C", {0, 4, 7}, 0), ("Am", {9, 0, 4}, 9),
                                    ("G7/B", {7, 11, 2, 5}, 11), ("D7/F#", {2, 6, 9, 0}, 6),
                                    ("Bm", {11, 2, 6}, 11), ("Ebm7", {3, 6, 10, 1}, 3)]:
            with self.subTest(symbol=symbol):
                found = notation.chord(symbol)
                self.assertEqual(set(found.pitch_classes()), tones)
                self.assertEqual(found.bass, bass)
        with self.assertRaises(ValueError):
            notation.chord("C/D")

    def test_chord_slots_share_the_bar(self):
        slots = notation.parse_chords("Em . D", 3, "waltz")
        self.assertEqual([(s.start, s.length) for s in slots], [(0, 2), (2, 1)])
        slots = notation.parse_chords("C@held -", 4, "alberti")
        self.assertEqual([(s.pattern, s.chord is None) for s in slots],
                         [("held", False), ("alberti", True)])


def overlapping(notes, note):
    end = note.start + note.length
    return [n for n in notes if n.start < end and note.start < n.start + n.length]


class Arrangements(unittest.TestCase):
    def test_left_hand_stays_below_the_right(self):
        right, left = sonata.song().parts
        for note in left.notes:
            for above in overlapping(right.notes, note):
                self.assertLess(note.pitch, above.pitch, (note, above))

    def test_spanish_ladies_tune_is_aeolian(self):
        e_minor = {4, 6, 7, 9, 11, 0, 2}
        bars = [(m, spanish_ladies.BEATS_PER_BAR) for _, m in spanish_ladies.TUNE]
        bars += [(spanish_ladies.LAST_BAR[1], spanish_ladies.BEATS_PER_BAR),
                 (spanish_ladies.PICKUP, 1)]
        for melody, beats in bars:
            for event in notation.parse_bar(melody, beats):
                self.assertLessEqual({p % 12 for p in event.pitches}, e_minor, melody)

    def test_chords_never_rub_a_semitone_against_the_tune(self):
        parts = {p.name: p for p in spanish_ladies.song().parts}
        # The accordion's held chords lie in the guitar's octave, its tune above it.
        tune_lowest = spanish_ladies.GUITAR_LOWEST + 12
        accordion = parts["Accordion"].notes
        tune = parts["Fiddle"].notes + [n for n in accordion if n.pitch >= tune_lowest]
        chords = parts["Guitar"].notes + [n for n in accordion if n.pitch < tune_lowest]
        self.assertGreater(len(chords), len(parts["Guitar"].notes), "the chorus has held chords")
        for chord_note in chords:
            for heard in overlapping(tune, chord_note):
                self.assertNotIn((chord_note.pitch - heard.pitch) % 12, (1, 11),
                                 (chord_note, heard))


if __name__ == "__main__":
    unittest.main()
