#!/usr/bin/python3
"""Writes the game's sounds to assets/sound: all of them, or those whose key starts with one of the arguments."""

import subprocess
import sys
from pathlib import Path

import numpy as np

import effects
import tunes
import voices
from dsp import RATE

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "sound"


def encode(sound, file):
    if not np.abs(sound).max() < 1:
        raise ValueError(f"{file} would clip")
    file.parent.mkdir(parents=True, exist_ok=True)
    # oggenc picks a random serial number unless it is given one, and every file would change on every run.
    command = ["oggenc", "--quiet", "--raw", f"--raw-chan={sound.ndim}", f"--raw-rate={RATE}", "--quality=4", "--serial=1"]
    subprocess.run([*command, "-o", file, "-"], input=np.round(sound * 32767).astype("<i2").tobytes(), check=True)


def main(prefixes):
    recipes = {**effects.recipes(), **voices.recipes(), **tunes.recipes()}
    chosen = [name for name in recipes if name.startswith(tuple(prefixes) or "")]
    if not chosen:
        sys.exit(f"no sound starts with {' or '.join(prefixes)}")
    for name in chosen:
        encode(recipes[name](), FOLDER / f"{name}.ogg")
    print(f"wrote {len(chosen)} sounds")


if __name__ == "__main__":
    main(sys.argv[1:])
