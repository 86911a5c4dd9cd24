"""The soft wooden tick played when a tile is selected.

Two damped sine modes give the body of a small piece of wood; a short
burst of band-passed noise gives the touch. Nothing above a few kHz is
loud, so the tick stays soft however often it is heard.
"""

import io
import math
import random
import wave

RATE = 44100
LENGTH_S = 0.040
FADE_IN_S = 0.001  # no step at the start, hence no pop
FADE_OUT_S = 0.008
PEAK_DBFS = -12.0
MODES = [(1150.0, 0.0070, 1.0), (2650.0, 0.0030, 0.35)]  # (Hz, decay time s, level)
NOISE_CENTRE_HZ, NOISE_Q, NOISE_DECAY_S, NOISE_LEVEL = 2200.0, 1.5, 0.0025, 1.0
NOISE_SEED = 7
FULL_SCALE = 32767


def band_pass(samples, centre, q):
    """RBJ cookbook band-pass biquad, 0 dB at the centre frequency."""
    w = 2 * math.pi * centre / RATE
    alpha = math.sin(w) / (2 * q)
    a0 = 1 + alpha
    b0, b2 = alpha / a0, -alpha / a0
    a1, a2 = -2 * math.cos(w) / a0, (1 - alpha) / a0
    out, x1, x2, y1, y2 = [], 0.0, 0.0, 0.0, 0.0
    for x in samples:
        y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2
        out.append(y)
        x1, x2, y1, y2 = x, x1, y, y1
    return out


def envelope(index, count):
    """Raised-cosine fade in and fade out."""
    fade_in, fade_out = FADE_IN_S * RATE, FADE_OUT_S * RATE
    gain = 1.0
    if index < fade_in:
        gain *= 0.5 - 0.5 * math.cos(math.pi * index / fade_in)
    left = count - 1 - index
    if left < fade_out:
        gain *= 0.5 - 0.5 * math.cos(math.pi * left / fade_out)
    return gain


def samples():
    count = round(LENGTH_S * RATE)
    noise_source = random.Random(NOISE_SEED)
    noise = band_pass([noise_source.uniform(-1, 1) for _ in range(count)], NOISE_CENTRE_HZ, NOISE_Q)
    raw = []
    for i in range(count):
        t = i / RATE
        body = sum(level * math.sin(2 * math.pi * hz * t) * math.exp(-t / decay)
                   for hz, decay, level in MODES)
        touch = NOISE_LEVEL * noise[i] * math.exp(-t / NOISE_DECAY_S)
        raw.append((body + touch) * envelope(i, count))
    scale = FULL_SCALE * 10 ** (PEAK_DBFS / 20) / max(abs(s) for s in raw)
    return [round(s * scale) for s in raw]


def wav_bytes():
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(s.to_bytes(2, "little", signed=True) for s in samples()))
    return buffer.getvalue()
