#!/usr/bin/python3
"""Checks the tile click: format, length, level, no pop, and softness.

    /usr/bin/python3 tools/music/test_click.py
"""

import io
import math
import unittest
import wave

import click
import make_music


def read_wav(data):
    with wave.open(io.BytesIO(data)) as source:
        params = (source.getnchannels(), source.getsampwidth(), source.getframerate())
        frames = source.readframes(source.getnframes())
    samples = [int.from_bytes(frames[i:i + 2], "little", signed=True)
               for i in range(0, len(frames), 2)]
    return params, samples


def dbfs(value):
    return 20 * math.log10(value / 32768)


def band_energies(samples, rate, step_hz=50):
    """Energy at every step_hz up to half the rate (a plain DFT: the click is short)."""
    energies = {}
    for hz in range(step_hz, rate // 2, step_hz):
        w = 2 * math.pi * hz / rate
        re = sum(s * math.cos(w * i) for i, s in enumerate(samples))
        im = sum(s * math.sin(w * i) for i, s in enumerate(samples))
        energies[hz] = re * re + im * im
    return energies


class Click(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.data = click.wav_bytes()
        cls.params, cls.samples = read_wav(cls.data)

    def test_format_is_mono_16_bit_44100(self):
        self.assertEqual(self.params, (1, 2, 44100))

    def test_length_is_a_click(self):
        self.assertGreaterEqual(len(self.samples) / 44100, 0.020)
        self.assertLessEqual(len(self.samples) / 44100, 0.060)

    def test_peak_is_near_minus_12_dbfs(self):
        self.assertAlmostEqual(dbfs(max(abs(s) for s in self.samples)), -12, delta=0.5)

    def test_starts_and_ends_at_silence(self):
        peak = max(abs(s) for s in self.samples)
        self.assertEqual(self.samples[0], 0)
        self.assertEqual(self.samples[-1], 0)
        # A jump of more than a quarter of the peak within the first samples would pop.
        steps = [abs(b - a) for a, b in zip(self.samples[:20], self.samples[1:21])]
        self.assertLess(max(steps), peak / 4)

    def test_soft_energy_lies_below_4_khz(self):
        energies = band_energies(self.samples, 44100)
        total = sum(energies.values())
        centroid = sum(hz * e for hz, e in energies.items()) / total
        high = sum(e for hz, e in energies.items() if hz > 6000)
        self.assertLess(centroid, 4000)
        self.assertLess(high / total, 0.05)

    def test_file_in_the_game_is_up_to_date(self):
        self.assertEqual((make_music.MUSIC_DIR / "Click.wav").read_bytes(), self.data,
                         "run tools/music/make_music.py")


if __name__ == "__main__":
    unittest.main()
