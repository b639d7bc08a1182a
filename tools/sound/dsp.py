"""Building blocks. A sound is an array of samples; times are seconds and pitches hertz or note names."""

import re
import zlib

import numpy as np
from scipy import signal

RATE = 44100
HIGHEST_PARTIAL = 12000
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}


def frames(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(frames(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def rms(sound):
    return np.sqrt(np.mean(sound**2))


def key(note):
    """The number of a note such as F#4. Middle C, C4, is 60."""
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", note).groups()
    return 12 * (int(octave) + 1) + SEMITONES[letter] + ACCIDENTALS[accidental]


def hertz(note):
    """The pitch of a note, given by name or number."""
    return 440 * 2 ** (((key(note) if isinstance(note, str) else note) - 69) / 12)


def chance(*seed):
    """A generator that depends only on its arguments, so that changing one sound changes no other."""
    return np.random.RandomState(zlib.crc32(repr(seed).encode()))


def line(seconds, *values):
    """Passes through evenly spaced values."""
    return np.interp(np.linspace(0, 1, frames(seconds)), np.linspace(0, 1, len(values)), values)


def glide(seconds, *pitches):
    """Passes through evenly spaced pitches, at a rate that the ear finds even."""
    return np.exp(line(seconds, *np.log(pitches)))


def wobble(seconds, rate, depth):
    """A factor that swings around 1: vibrato on a pitch, tremolo on a sound."""
    return 1 + depth * np.sin(2 * np.pi * rate * clock(seconds))


def phase(pitch):
    return 2 * np.pi * np.cumsum(pitch) / RATE


def tone(pitch, harmonics=(1,)):
    """Follows a pitch curve with harmonics of the given strengths."""
    angle = phase(pitch)
    audible = harmonics[: int(HIGHEST_PARTIAL / pitch.max())]
    return sum(strength * np.sin(number * angle) for number, strength in enumerate(audible, 1))


def saw(count):
    return [1 / number for number in range(1, count + 1)]


def square(count):
    return [number % 2 / number for number in range(1, count + 1)]


def lowpass(sound, cutoff):
    return signal.sosfilt(signal.butter(2, cutoff, "low", fs=RATE, output="sos"), sound)


def highpass(sound, cutoff):
    return signal.sosfilt(signal.butter(2, cutoff, "high", fs=RATE, output="sos"), sound)


def noise(seconds, low, high):
    """A band of noise, about as loud as half a full tone."""
    white = chance(seconds, low, high).randn(frames(seconds))
    band = signal.sosfilt(signal.butter(2, (low, high), "band", fs=RATE, output="sos"), white)
    return 0.35 * band / rms(band)


def wind(centre, width=500):
    """A band of noise whose centre follows a pitch curve."""
    return noise(len(centre) / RATE, 20, width) * np.sin(phase(centre)) * np.sqrt(2)


def fade(sound, attack=0.002, release=0.01):
    time = np.arange(len(sound)) / RATE
    return sound * np.minimum(time / attack, 1) * np.minimum(time[::-1] / release, 1)


def struck(sound, attack=0.002):
    """Starts at once and dies away over its length."""
    return fade(sound * np.exp(-np.linspace(0, 5, len(sound))), attack)


def swell(sound):
    return sound * np.hanning(len(sound))


def mix(*layers):
    """Adds sounds together. A layer is a sound, or a start time and a sound."""
    timed = [layer if isinstance(layer, tuple) else (0, layer) for layer in layers]
    result = np.zeros(max(frames(start) + len(sound) for start, sound in timed))
    for start, sound in timed:
        result[frames(start) : frames(start) + len(sound)] += sound
    return result


def series(gap, sounds):
    return mix(*((index * gap, sound) for index, sound in enumerate(sounds)))


def reverb(sound, seconds=0.6, amount=0.2, side=0):
    """Puts a sound in a room. Each side of a stereo pair gets its own echoes."""
    echoes = struck(lowpass(highpass(chance("room", side).randn(frames(seconds)), 250), 4500), 0.02)
    return mix(sound, amount * signal.fftconvolve(sound, echoes / np.linalg.norm(echoes)))


def wrap(sound, length):
    """Folds what rings on past `length` frames back onto the start, which makes a loop without a seam."""
    return np.pad(sound, (0, -len(sound) % length)).reshape(-1, length).sum(axis=0)


def crossfade_loop(sound, seconds):
    """Makes a loop of a steady noise by blending what follows `seconds` into its start."""
    length = frames(seconds)
    blend = np.sqrt(np.linspace(0, 1, len(sound) - length))
    result = sound[:length].copy()
    result[: len(blend)] = result[: len(blend)] * blend + sound[length:] * blend[::-1]
    return result


def at_level(sound, decibels, ceiling=-3):
    """Scales the loudest tenth of a second to a level, or as near as the ceiling on peaks allows."""
    window = frames(0.1)
    loudest = np.sqrt(signal.fftconvolve(sound**2, np.ones(window) / window).max())
    return sound * min(gain(decibels) / loudest, gain(ceiling) / np.abs(sound).max())


def trimmed(sound):
    """Drops the inaudible tail. That matters, since a sound cannot be played again until it has ended."""
    audible = np.flatnonzero(np.abs(sound) > np.abs(sound).max() * gain(-44))
    return fade(highpass(sound, 40)[: audible[-1]], 0.001, 0.01)
