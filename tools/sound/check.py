#!/usr/bin/python3
"""Fails on a sound that is silent or clips, and on a tune that is short or clicks where it loops.

Checks assets/sound, or the folder given.
"""

import io
import subprocess
import sys
import wave
from array import array
from pathlib import Path

FULL_SCALE = 32768
QUIETEST_PEAK = 0.05
LOUDEST_PEAK = 0.99
SHORTEST_TUNE_SECONDS = 30
LARGEST_SEAM_STEP = 0.01


def fault(file):
    decoded = subprocess.run(["oggdec", "--quiet", "--output", "-", file], capture_output=True)
    if decoded.returncode != 0:
        return "cannot be decoded"
    with wave.open(io.BytesIO(decoded.stdout)) as sound:
        channels, rate = sound.getnchannels(), sound.getframerate()
        samples = array("h", sound.readframes(sound.getnframes()))
    peak = max(map(abs, samples), default=0) / FULL_SCALE
    if peak < QUIETEST_PEAK:
        return "is silent"
    if peak > LOUDEST_PEAK:
        return "clips"
    if file.parent.name == "music":
        if len(samples) < SHORTEST_TUNE_SECONDS * rate * channels:
            return "is too short for a tune"
        if any(abs(samples[side] - samples[side - channels]) / FULL_SCALE > LARGEST_SEAM_STEP for side in range(channels)):
            return "clicks where it loops"
    return None


def main(folder=Path(__file__).resolve().parents[2] / "assets" / "sound"):
    files = sorted(Path(folder).rglob("*.ogg"))
    faults = [f"{file} {found}" for file in files if (found := fault(file))]
    print(*faults, f"{len(files) - len(faults)} passed, {len(faults)} failed", sep="\n")
    return 1 if faults or not files else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
