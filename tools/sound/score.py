"""Turns a written tune into a stereo loop.

Everything is written on a grid of eighth notes, with `|` between bars: `-` holds the step before and `.` rests.
A melody names its notes. An accompaniment is one bar that follows the chords: `1`, `3` and `5` are the chord's root,
third and fifth, `8` is the octave, `x` the whole chord, and `>` a step that leads to the next bar's root.
A drum pattern has a character a step, or two for sixteenths: `x` is a stroke and `o` a soft one.
"""

import re
from dataclasses import dataclass
from functools import lru_cache
from typing import Callable, NamedTuple

import numpy as np

from dsp import at_level, chance, frames, gain, hertz, key, reverb, rms, series, wrap
from instruments import cymbal

LEVEL = -24
QUALITIES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10)}
STRUM = 0.008


class Role(NamedTuple):
    """A place in the mix."""

    level: float  # decibels
    pan: float  # -1 is left, 1 right
    reverb: float


LEAD = Role(0, 0.05, 0.25)
SECOND = Role(-8, -0.4, 0.3)
CHORDS = Role(-6, 0.4, 0.2)
PAD = Role(-13, -0.3, 0.4)
BASS = Role(-2, 0, 0)
DRUMS = Role(-2, -0.1, 0.08)


class Section(NamedTuple):
    chords: str  # two in a bar share it evenly
    melody: str


class Backing(NamedTuple):
    role: Role
    instrument: Callable
    lowest: str
    pattern: str


class Verse(NamedTuple):
    """One pass through a section. `second` shadows the melody with the chord's note below it."""

    section: str
    lead: Callable
    second: Callable = None
    extra: Backing = None


@dataclass
class Tune:
    tempo: float
    sections: dict
    form: list
    backing: list
    drums: dict
    fill: dict = None  # replaces the drums in a section's last bar, and leads to a cymbal
    steps: int = 8
    swing: float = 0  # how late the off-beats come, in steps


def chord_tones(name):
    root, quality = re.fullmatch(r"([A-G][#b]?)(.*)", name).groups()
    return [key(root + "0") + interval for interval in QUALITIES[quality]]


def above(lowest, note):
    """The same note in the octave that starts at `lowest`."""
    return lowest + (note - lowest) % 12


def read_notes(text, steps):
    """Lists (step, symbol, steps held)."""
    for bar in text.split("|"):
        if len(bar.split()) != steps:
            raise ValueError(f"the bar '{bar.strip()}' needs {steps} steps")
    notes = []
    for step, symbol in enumerate(text.replace("|", " ").split()):
        if symbol == "-":
            notes[-1][2] += 1
        else:
            notes.append([step, symbol, 1])
    return [note for note in notes if note[1] != "."]


def read_chords(text, steps):
    """The chord at each step."""
    bars = [bar.split() for bar in text.split("|")]
    return [chord_tones(bar[step * len(bar) // steps]) for bar in bars for step in range(steps)]


def accompany(symbol, lowest, chord, next_chord):
    if symbol == "x":
        return sorted(above(lowest, note) for note in chord)
    root = above(lowest, chord[0])
    if symbol == ">":
        return [above(lowest, next_chord[0]) - 1]
    return [root + {"1": 0, "3": chord[1] - chord[0], "5": 7, "8": 12}[symbol]]


@lru_cache(maxsize=512)
def sound_of(instrument, notes, seconds):
    return series(STRUM, (instrument(hertz(note), seconds) for note in notes))


class Recording:
    """One track for each instrument in each role, all as long as the loop."""

    def __init__(self, tune):
        self.tune = tune
        self.step_seconds = 30 / tune.tempo
        self.chords = [chord for verse in tune.form for chord in read_chords(tune.sections[verse.section].chords, tune.steps)]
        self.length = frames(len(self.chords) * self.step_seconds)
        self.tracks = {}
        self.touch = chance(tune.tempo)

    def place(self, role, instrument, step, sound):
        late = self.tune.swing * (1 - abs(step % 2 - 1))
        start = frames((step + late) * self.step_seconds)
        accent = (1 if step % 2 == 0 else 0.85) * self.touch.uniform(0.9, 1)
        if (role, instrument) not in self.tracks:
            self.tracks[role, instrument] = np.zeros(self.length)
        self.tracks[role, instrument][(start + np.arange(len(sound))) % self.length] += accent * sound

    def play(self, role, instrument, step, notes, held):
        self.place(role, instrument, step, sound_of(instrument, tuple(notes), (held - 0.1) * self.step_seconds))

    def play_melody(self, start, verse):
        for step, name, held in read_notes(self.tune.sections[verse.section].melody, self.tune.steps):
            self.play(LEAD, verse.lead, start + step, [key(name)], held)
            if verse.second:
                below = max(above(key(name) - 14, note) for note in self.chords[start + step])
                self.play(SECOND, verse.second, start + step, [below], held)

    def play_backing(self, bar, backing):
        next_chord = self.chords[(bar + self.tune.steps) % len(self.chords)]
        for step, symbol, held in read_notes(backing.pattern, self.tune.steps):
            notes = accompany(symbol, key(backing.lowest), self.chords[bar + step], next_chord)
            self.play(backing.role, backing.instrument, bar + step, notes, held)

    def play_drums(self, bar, patterns):
        for drum, pattern in patterns.items():
            for index, stroke in enumerate(pattern):
                if stroke != ".":
                    self.place(DRUMS, None, bar + index * self.tune.steps / len(pattern), drum() * (1 if stroke == "x" else 0.5))

    def play_verse(self, start, verse):
        """Returns the step at which the next verse starts."""
        tune = self.tune
        section = tune.sections[verse.section]
        if section.chords.count("|") != section.melody.count("|"):
            raise ValueError(f"the melody does not fit the chords '{section.chords}'")
        end = start + (section.chords.count("|") + 1) * tune.steps
        self.play_melody(start, verse)
        for bar in range(start, end, tune.steps):
            for backing in filter(None, [*tune.backing, verse.extra]):
                self.play_backing(bar, backing)
            self.play_drums(bar, tune.fill if tune.fill and bar == end - tune.steps else tune.drums)
        if tune.fill and start > 0:
            self.place(DRUMS, None, start, 0.6 * cymbal())
        return end

    def mix_down(self):
        sides = np.zeros((2, self.length))
        for (role, _), track in self.tracks.items():
            levelled = at_level(track, role.level, ceiling=role.level + 12)
            for side, share in enumerate((1 - role.pan, 1 + role.pan)):
                sides[side] += np.sqrt(share) * wrap(reverb(levelled, 1.1, role.reverb, side), self.length)
        # Starting a moment before the first beat keeps its attack away from the file's edge, where encoding is least exact.
        return np.roll(sides.T, frames(0.03), axis=0) * gain(LEVEL) / rms(sides)


def record(tune):
    recording = Recording(tune)
    step = 0
    for verse in tune.form:
        step = recording.play_verse(step, verse)
    return recording.mix_down()
