#!/usr/bin/python3
"""Remakes the game's music and click sound in data/Musics/.

    /usr/bin/python3 tools/music/make_music.py

Sonata.mid plays during a game, "Spanish ladies.mid" on the main menu
(both through FluidSynth with the General MIDI sound font), and Click.wav
when a tile is selected. The output is the same byte for byte on every run.
"""

from pathlib import Path

import click
import midi_file
import sonata
import spanish_ladies

MUSIC_DIR = Path(__file__).resolve().parents[2] / "data" / "Musics"


def outputs():
    """File name -> contents, for everything this tool makes."""
    return {
        "Sonata.mid": midi_file.song_bytes(sonata.song()),
        "Spanish ladies.mid": midi_file.song_bytes(spanish_ladies.song()),
        "Click.wav": click.wav_bytes(),
    }


def main():
    MUSIC_DIR.mkdir(parents=True, exist_ok=True)
    for name, data in outputs().items():
        (MUSIC_DIR / name).write_bytes(data)
        print(f"{MUSIC_DIR / name}: {len(data)} bytes")


if __name__ == "__main__":
    main()
