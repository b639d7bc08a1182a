"""Six creatures that speak gibberish: harmonics shaped by the resonances of a moving mouth.

A cue gives the melody and rhythm of a feeling; a voice brings its own throat and its own syllables.
"""

from dataclasses import dataclass
from typing import Callable, NamedTuple

import numpy as np
from scipy.ndimage import uniform_filter1d

from dsp import RATE, at_level, fade, frames, line, lowpass, mix, noise, phase, reverb, rms, struck, trimmed, wobble

LEVEL = -14
HIGHEST_HARMONIC = 6000
CONTROL_STEP = 64

# The first three resonances of the mouth, in hertz.
VOWELS = {
    "a": (780, 1250, 2600),
    "e": (520, 1850, 2550),
    "i": (310, 2250, 3000),
    "o": (500, 860, 2500),
    "u": (330, 760, 2350),
}
# Two more hardly move, and make a voice clear.
UPPER_RESONANCES = (3600, 4500)
BANDWIDTHS = (90, 110, 170, 400, 900)


class Consonant(NamedTuple):
    mouth: tuple
    voicing: float
    seconds: float
    hiss: tuple = None


CONSONANTS = {
    "b": Consonant((220, 800, 2200), 0.1, 0.035),
    "d": Consonant((220, 1700, 2650), 0.1, 0.03, (2500, 4500)),
    "g": Consonant((230, 1800, 2100), 0.1, 0.035, (1300, 2600)),
    "p": Consonant((300, 850, 2200), 0, 0.035, (500, 1800)),
    "t": Consonant((300, 1750, 2700), 0, 0.035, (3200, 6500)),
    "k": Consonant((320, 1800, 2200), 0, 0.04, (1500, 3000)),
    "h": Consonant((600, 1400, 2500), 0, 0.055, (900, 2800)),
    "z": Consonant((260, 1600, 2600), 0.3, 0.06, (4000, 7000)),
    "m": Consonant((250, 950, 2200), 0.4, 0.06),
    "n": Consonant((250, 1500, 2600), 0.4, 0.05),
    "l": Consonant((340, 1100, 2800), 0.55, 0.05),
    "r": Consonant((380, 1100, 1500), 0.6, 0.07),
    "w": Consonant((290, 620, 2200), 0.5, 0.06),
    "y": Consonant((270, 2250, 3050), 0.5, 0.055),
}


class Syllable(NamedTuple):
    """`letters` may hold `?` for the voice's next own syllable, or `@` for the vowel it laughs with."""

    letters: str
    seconds: float
    semitones: tuple
    pause: float = 0
    quiver: float = 0
    rasp: float = 0


S = Syllable
CUES = {
    "angry": [S("gr", 0.3, (-6, -4), rasp=0.8), S("?", 0.14, (0, -2), 0.03, rasp=0.6), S("ra", 0.4, (1, 3, -6), rasp=0.8)],
    "celebration": [S("?", 0.12, (2, 4)), S("?", 0.14, (5, 7), 0.05), S("ya", 0.18, (4, 7)), S("hu", 0.5, (10, 14, 13, 8))],
    "damage": [S("au", 0.3, (9, 11, 3, -2), rasp=0.25)],
    "death": [S("o", 0.16, (8, 8), 0.08), S("wauauau", 0.85, (7, 5, 0, -8), 0.08, quiver=0.6), S("bup", 0.14, (-4, -7))],
    "disgust": [S("iu", 0.4, (3, 6, -1), 0.06), S("ble", 0.4, (0, -3, -7), quiver=0.5, rasp=0.55)],
    "fear": [S("hi", 0.1, (7, 9), 0.05), S("hi", 0.1, (8, 10), 0.05), S("uai", 0.6, (7, 12, 13, 11), quiver=1.3)],
    "jump": [S("h@p", 0.22, (0, 3, 10))],
    "kick_01": [S("ha", 0.2, (6, 7, 1), rasp=0.35)],
    "kick_02": [S("hi", 0.12, (3, 5), 0.02), S("ya", 0.24, (9, 8, 1), rasp=0.35)],
    "kick_03": [S("?", 0.11, (0, 2), 0.03), S("pau", 0.24, (7, 5, -2), rasp=0.3)],
    "laugh": [S("h@", 0.115, (top, top + 1, top - 2), 0.025) for top in (7, 10, 9, 7, 5)] + [S("h@", 0.26, (4, 6, 0))],
    "sadness": [S("mu", 0.3, (3, 4, 1), 0.06), S("hu", 0.16, (2, 0), 0.07), S("wao", 0.7, (1, 0, -3, -6), quiver=0.7)],
    "selection": [S("?", 0.15, (0, 2)), S("?", 0.14, (5, 4)), S("?", 0.34, (4, 9, 11))],
    "talk_01": [S("?", 0.14, (1, 3)), S("?", 0.13, (5, 4)), S("?", 0.2, (2, 1), 0.07), S("?", 0.13, (3, 2)), S("?", 0.26, (1, -3))],
    "talk_02": [S("?", 0.18, (2, 1)), S("?", 0.12, (0, -1)), S("?", 0.13, (-1, -1)), S("?", 0.32, (-1, 2, 9))],
    "talk_03": [S("o", 0.24, (3, 8, 4), 0.09), S("?", 0.12, (4, 5)), S("?", 0.12, (2, 2)), S("?", 0.12, (5, 6)), S("?", 0.28, (8, 7, 1))],
}


@dataclass
class Voice:
    pitch: float
    head: float  # scales the resonances: a small head rings higher
    pace: float
    syllables: str
    laugh: str
    span: float = 1  # scales every interval
    softness: float = 1  # how quickly the harmonics fall away
    rasp: float = 0
    quiver: float = 0
    breath: float = 0.02
    step: float = 0  # semitones between the only pitches it can sing
    colour: Callable = lambda sound: sound


def metallic(sound):
    rung = sound * wobble(len(sound) / RATE, 75, 0.9)
    return mix(rung, (0.004, 0.5 * rung), (0.008, 0.25 * rung))


def gargled(sound):
    seconds = len(sound) / RATE
    time = np.arange(len(sound))
    sloshed = np.interp(time + frames(0.0011) * (wobble(seconds, 17, 1) - 1), time, sound)
    return lowpass(sloshed * wobble(seconds, 23, 0.7), 2600)


def haunted(sound):
    return reverb(mix(sound, (0.13, 0.22 * sound)), 0.5, 0.35)


VOICES = {
    1: Voice(270, 1.22, 1, "zi bo ba di bu wa do", "a"),
    2: Voice(560, 1.6, 1.3, "mi ki wi pe li nu ti", "i", span=0.8, quiver=0.15),
    3: Voice(105, 0.86, 0.82, "gro bom ga ru dom bru go", "o", span=0.8, softness=0.7, rasp=0.45, breath=0.06),
    4: Voice(185, 1.05, 1.1, "bip do zet bop di zu tak", "e", span=1.25, softness=0.55, breath=0, step=4, colour=metallic),
    5: Voice(165, 1, 0.95, "blu glo lub bli mo gla wum", "u", span=1.15, colour=gargled),
    6: Voice(390, 1.15, 0.8, "wu lo hu ya nu wi lu", "u", softness=1.7, quiver=0.7, breath=0.07, colour=haunted),
}


def smoothed(curve, seconds):
    return uniform_filter1d(curve, frames(seconds), axis=0, mode="nearest")


def articulate(letters, seconds):
    """The mouth's resonances, the strength of the voice and the consonants' hiss, frame by frame."""
    vowels = sum(letter in VOWELS for letter in letters)
    closed = sum(CONSONANTS[letter].seconds for letter in letters if letter in CONSONANTS)
    squeeze = min(1, 0.45 * seconds / closed) if vowels and closed else seconds / (closed or 1)
    mouth, voicing, hiss = np.zeros((frames(seconds), 3)), np.zeros(frames(seconds)), np.zeros(frames(seconds))
    start = 0
    for letter in letters:
        if letter in VOWELS:
            mouth[start:], voicing[start:] = VOWELS[letter], 1
            start += int(RATE * (seconds - closed * squeeze) / vowels)
            continue
        consonant = CONSONANTS[letter]
        mouth[start:], voicing[start:] = consonant.mouth, consonant.voicing
        length = int(RATE * consonant.seconds * squeeze)
        if consonant.hiss:
            puff = noise(length / RATE, *consonant.hiss)
            hiss[start : start + length] = fade(puff, 0.01) if letter in "hz" else struck(puff)
        start += length
    return smoothed(mouth, 0.05), smoothed(voicing, 0.014), hiss


def phonate(pitch, mouth, softness):
    """Sums the harmonics of a pitch curve, each as strong as the mouth makes it, at a steady loudness."""
    time = np.arange(len(pitch))
    numbers = np.arange(1, int(HIGHEST_HARMONIC / pitch.min()) + 1)[:, None]
    harmonics = numbers * pitch[::CONTROL_STEP]
    strengths = numbers ** -float(softness) * np.clip((HIGHEST_HARMONIC - harmonics) / 1000, 0, 1)
    for centre, bandwidth in zip(mouth[::CONTROL_STEP].T, BANDWIDTHS):
        # A high voice has few harmonics, which would whistle as they crossed a narrow resonance.
        width = bandwidth + 0.3 * pitch[::CONTROL_STEP]
        strengths *= centre**2 / np.hypot(centre**2 - harmonics**2, width * harmonics)
    strengths /= np.linalg.norm(strengths, axis=0)
    angle = phase(pitch)
    return sum(np.interp(time, time[::CONTROL_STEP], row) * np.sin(n * angle) for n, row in enumerate(strengths, 1))


def sing(voice, syllable):
    seconds = syllable.seconds / voice.pace
    semitones = smoothed(line(seconds, *syllable.semitones), 0.04) * voice.span
    semitones += wobble(seconds, 8, voice.quiver + syllable.quiver) - 1
    if voice.step:
        semitones = np.round(semitones / voice.step) * voice.step
    else:
        semitones += 0.35 * noise(seconds, 5, 40)
    pitch = voice.pitch * 2 ** (semitones / 12)

    mouth, voicing, hiss = articulate(syllable.letters, seconds)
    mouth = np.column_stack([mouth, np.tile(UPPER_RESONANCES, (len(mouth), 1))])
    sound = phonate(pitch, mouth * voice.head, voice.softness)
    # A growl is every other pulse of the throat coming out weaker, and a rattle on top.
    rasp = min(1, voice.rasp + syllable.rasp)
    sound *= 1 + rasp * (0.6 * np.sin(phase(pitch) / 2) + noise(seconds, 20, 70))
    sound = sound * 0.7 / rms(sound) + 2 * voice.breath * noise(seconds, 900 * voice.head, 3200 * voice.head)
    return fade((sound * voicing + 0.45 * hiss) * line(seconds, 1, 1, 0.9, 0.7), 0.008, seconds / 5)


def speak(voice, cue):
    own = voice.syllables.split()
    turn = 3 * list(CUES).index(cue)
    layers, start = [], 0
    for index, syllable in enumerate(CUES[cue]):
        letters = syllable.letters.replace("?", own[(turn + index) % len(own)]).replace("@", voice.laugh)
        layers.append((start, sing(voice, syllable._replace(letters=letters))))
        start += (syllable.seconds * 0.95 + syllable.pause) / voice.pace
    return at_level(trimmed(reverb(voice.colour(mix(*layers)), 0.2, 0.08)), LEVEL)


def recipes():
    return {
        f"voices/{number}/{cue}": lambda voice=voice, cue=cue: speak(voice, cue)
        for number, voice in VOICES.items()
        for cue in CUES
    }
