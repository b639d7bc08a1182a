"""The band. A pitched instrument takes a pitch and how long the note is held; a drum takes nothing."""

import numpy as np

from dsp import HIGHEST_PARTIAL, clock, fade, glide, line, lowpass, mix, noise, phase, saw, series, square, struck, tone


def ringing(pitch, seconds, partials):
    """Something hit or plucked. A partial is its frequency ratio, its strength and its decay time."""
    time = clock(seconds)
    waves = (
        strength * np.sin(2 * np.pi * pitch * ratio * time) * np.exp(-time / decay)
        for ratio, strength, decay in partials
        if pitch * ratio < HIGHEST_PARTIAL
    )
    return fade(sum(waves), 0.002, seconds / 4)


def breath(pitch, seconds, vibrato):
    """The pitch curve of a blown note: it scoops up, and vibrato sets in as it is held."""
    time = clock(seconds)
    scoop = 0.02 * np.exp(-time / 0.02)
    return pitch * (1 - scoop + vibrato * np.minimum(time / 0.35, 1) * np.sin(2 * np.pi * 5.5 * time))


def marimba(pitch, seconds):
    return ringing(pitch, max(seconds, 0.5), [(1, 1, 0.18), (4, 0.3, 0.04), (9.9, 0.08, 0.012)])


def xylophone(pitch, seconds):
    return ringing(pitch, max(seconds, 0.3), [(1, 1, 0.11), (3, 0.45, 0.045), (6.1, 0.15, 0.015)])


def bell(pitch, seconds):
    ring = max(seconds, 0.25)
    return ringing(pitch, 2 * ring, [(1, 1, 0.7 * ring), (2, 0.25, 0.4 * ring), (4.07, 0.12, 0.08), (5.4, 0.06, 0.03)])


def steel_drum(pitch, seconds):
    return ringing(pitch, seconds + 0.3, [(1, 1, 0.25), (2.004, 0.6, 0.2), (3.01, 0.25, 0.1), (4.03, 0.1, 0.06)])


def ukulele(pitch, seconds):
    partials = [(n, np.sin(n * np.pi * 0.22) / n**1.2, 0.4 / n**0.8) for n in range(1, 13)]
    return ringing(pitch, seconds + 0.1, partials)


def banjo(pitch, seconds):
    partials = [(n, np.sin(n * np.pi * 0.12) / n, 0.22 / n**0.5) for n in range(1, 15)]
    return ringing(pitch, seconds + 0.15, partials)


def pizzicato(pitch, seconds):
    return ringing(pitch, max(seconds, 0.3), [(n, 1 / n**1.4, 0.12 / n**0.6) for n in range(1, 9)])


def electric_piano(pitch, seconds):
    time = clock(seconds + 0.1)
    angle = 2 * np.pi * pitch * time
    return fade(np.sin(angle + 1.5 * np.exp(-time / 0.25) * np.sin(angle)) * np.exp(-time / 0.7), 0.003, 0.1)


def flute(pitch, seconds):
    held = seconds + 0.04
    return fade(tone(breath(pitch, held, 0.007), (1, 0.2, 0.1, 0.02)) + 0.03 * noise(held, 1000, 4000), 0.03, 0.07)


def clarinet(pitch, seconds):
    return fade(tone(breath(pitch, seconds, 0.003), (1, 0.05, 0.5, 0.06, 0.2, 0.03, 0.06)), 0.02, 0.05)


def theremin(pitch, seconds):
    return fade(tone(breath(pitch, seconds + 0.08, 0.02), (1, 0.25, 0.08)), 0.06, 0.12)


def brass(pitch, seconds):
    angle = phase(breath(pitch, seconds, 0.005))
    brightness = fade(line(seconds, 0.72, 0.62, 0.6), 0.03, 0.06)
    count = min(12, int(HIGHEST_PARTIAL / pitch))
    return 0.6 * fade(sum(brightness**n * np.sin((n + 1) * angle) for n in range(count)), 0.012, 0.04)


def organ(pitch, seconds):
    pipes = (tone(breath(pitch * detune, seconds, 0.004), (1, 0.5, 0.25, 0.2, 0, 0.06)) for detune in (0.998, 1.002))
    return fade(sum(pipes) / 2, 0.01, 0.04)


def chip(pitch, seconds):
    return fade(tone(breath(pitch, seconds, 0.006), square(7)) * line(seconds, 1, 0.7, 0.6), 0.004, 0.04)


def strings(pitch, seconds):
    players = (tone(glide(seconds + 0.2, pitch * detune), saw(8)) for detune in (0.996, 1, 1.005))
    return fade(lowpass(sum(players) / 3, 1800), 0.2, 0.3)


def bass(pitch, seconds):
    """Rich in low harmonics, so that a small speaker still suggests the note."""
    return ringing(pitch, seconds + 0.03, [(1, 1, 0.6), (2, 0.7, 0.35), (3, 0.4, 0.2), (4, 0.2, 0.1), (5, 0.1, 0.07)])


def tuba(pitch, seconds):
    return fade(tone(breath(pitch, seconds, 0), (0.8, 0.8, 0.55, 0.35, 0.2, 0.1, 0.05)), 0.02, 0.07)


def kick():
    return mix(struck(tone(glide(0.22, 170, 70, 55, 50), (1, 0.2))), 0.2 * struck(noise(0.015, 800, 3000)))


def snare():
    return mix(0.8 * struck(noise(0.17, 1000, 7000)), 0.45 * struck(tone(glide(0.1, 240, 180))))


def clap():
    return 0.7 * series(0.011, (struck(noise(seconds, 900, 3500)) for seconds in (0.02, 0.025, 0.14)))


def hat():
    return 0.3 * struck(noise(0.05, 6000, 11000))


def open_hat():
    return 0.25 * struck(noise(0.22, 5500, 11000))


def shaker():
    return 0.25 * struck(noise(0.09, 4000, 9000), 0.02)


def woodblock():
    return 0.4 * ringing(880, 0.08, [(1, 1, 0.015), (2.6, 0.4, 0.008)])


def tom():
    return 0.6 * struck(tone(glide(0.22, 230, 160, 150), (1, 0.25)))


def cymbal():
    return 0.35 * struck(noise(1.4, 3500, 11000))
