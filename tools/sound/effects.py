"""Sound effects. The tuned ones are in C major, so that they agree with each other when they overlap."""

from functools import partial

import numpy as np

from dsp import (at_level, chance, clock, crossfade_loop, fade, glide, hertz, line, lowpass, mix, noise, reverb, saw,
                 series, square, struck, swell, tone, trimmed, wind, wobble)
from instruments import (bell, brass, chip, clap, clarinet, cymbal, electric_piano, flute, kick, marimba, ringing, snare,
                         steel_drum, tom, tuba, woodblock, xylophone)

# Levels in decibels: what is heard all the time stays behind what is heard once.
FAINT, SOFT, PLAIN, PROUD = -21, -17, -15, -13


def run(instrument, notes, gap, last=None):
    """Plays notes one after another, and holds the last for `last` seconds."""
    names = notes.split()
    lengths = [gap] * (len(names) - 1) + [last or gap]
    return series(gap, (instrument(hertz(name), seconds) for name, seconds in zip(names, lengths)))


def chord(instrument, notes, seconds):
    return mix(*(instrument(hertz(name), seconds) for name in notes.split())) / np.sqrt(len(notes.split()))


def scatter(seconds, count, make):
    """Many small sounds at uneven times, thinning out. `make` gets a number from 0 to 1 to vary each by."""
    dice = chance(seconds, count)
    shares = (np.arange(count) + np.append(0, dice.rand(count - 1))) / count
    return mix(*((seconds * share, (1 - 0.75 * share) * make(dice.rand())) for share in shares))


def blip(seconds, *pitches):
    return struck(tone(glide(seconds, *pitches), (1, 0.18, 0.05)))


def bubble(pitch):
    return blip(0.07, pitch, pitch * 1.3, pitch * 2.2)


def bubbles(seconds, count):
    return scatter(seconds, count, lambda size: bubble(300 + 600 * size))


def ting(pitch, seconds=0.2):
    return ringing(pitch, seconds, [(1, 1, seconds / 3), (2, 0.2, seconds / 5), (2.76, 0.15, 0.02)])


def sparkle(seconds):
    notes = "C6 E6 G6 A6 C7 D7 E7".split()
    return 0.3 * scatter(seconds, int(seconds * 16), lambda pick: ting(hertz(notes[int(pick * len(notes))])))


def coin(low, high):
    return mix(0.7 * ting(hertz(low), 0.08), (0.045, ting(hertz(high), 0.17)))


def coins(seconds):
    return scatter(seconds, int(seconds * 20), lambda size: ting(1700 + 1300 * size, 0.12))


def thud(pitch, seconds=0.18):
    body = tone(glide(seconds, pitch * 2, pitch, pitch * 0.7), (1, 0.5, 0.25))
    return mix(struck(body), 0.7 * struck(noise(seconds / 2, 200, 1400)))


def knock(pitch):
    return ringing(pitch, 0.13, [(1, 1, 0.03), (2.3, 0.6, 0.018), (3.9, 0.35, 0.01)])


def whoosh(seconds, *pitches):
    return swell(wind(glide(seconds, *pitches)))


def slide(seconds, *pitches):
    """A slide whistle."""
    return fade(tone(glide(seconds, *pitches) * wobble(seconds, 7, 0.015), (1, 0.12, 0.05)), 0.015, seconds / 3)


def boing(seconds, low, high):
    time = clock(seconds)
    twang = 1 + 0.3 * np.exp(-3 * time / seconds) * np.sin(2 * np.pi * 19 * time)
    return fade(tone(glide(seconds, low, high * 0.85, high) * twang, saw(5)) * line(seconds, 1, 0.5, 0.2, 0))


def pop(pitch):
    return mix(bubble(pitch), 0.6 * struck(noise(0.015, 900, 4500)))


def splat():
    return mix(1.5 * struck(wind(glide(0.25, 1900, 600, 350), 700)), 0.7 * thud(130), (0.05, 0.35 * bubbles(0.15, 4)))


def crumble(seconds, pitch):
    return mix(thud(pitch / 3), struck(noise(seconds, 500, 4000)), 0.7 * scatter(seconds, 9, lambda size: knock(pitch * (1 + size))))


def munch():
    bites = (mix(1.4 * struck(noise(0.09, 700, top)), 0.6 * blip(0.08, 330, 170)) for top in (4200, 3300))
    return mix(series(0.12, bites), (0.26, 0.6 * blip(0.12, 300, 200, 480)))


def creak(seconds, *pitches):
    slips = tone(glide(seconds, *pitches) * (1 + 0.12 * noise(seconds, 4, 30)), [1] * 40)
    wood = np.convolve(slips, knock(430))[: len(slips)]
    return fade(wood / np.abs(wood).max() + 0.25 * noise(seconds, 80, 350), 0.06, 0.25)


def whistle(seconds):
    return fade(tone(2100 * wobble(seconds, 34, 0.035)) * wobble(seconds, 34, 0.4) + 0.2 * noise(seconds, 1500, 3500), 0.015, 0.04)


def applause(seconds):
    hands = scatter(seconds, int(seconds * 55), lambda size: struck(noise(0.045, 700 + 900 * size, 4000)))
    return fade(hands, 0.12, seconds / 2)


def cheer(seconds):
    dice = chance("crowd")
    throats = (
        tone(glide(seconds, pitch, pitch * 1.4, pitch * 1.35, pitch) * (1 + 0.05 * noise(seconds, 2, 9 + pitch / 100)), (0.6, 1, 0.6, 0.3))
        for pitch in dice.uniform(260, 520, 20)
    )
    return mix(fade(sum(throats) / 12 + 0.6 * noise(seconds, 500, 2500), 0.2, seconds * 0.6), 0.7 * applause(seconds))


def fanfare(notes, gap, harmony, hold):
    """A brass call whose last note lands on a chord, with a cymbal and glitter."""
    arrival = gap * (len(notes.split()) - 1)
    landing = mix(0.8 * chord(brass, harmony, hold), 0.4 * tuba(hertz("C3"), hold), 0.7 * cymbal(), 0.6 * kick(), sparkle(hold))
    return reverb(mix(run(brass, notes, gap, hold), 0.5 * run(xylophone, notes, gap), (arrival, landing)))


def chime(notes, gap, glitter=0.3):
    arrival = gap * (len(notes.split()) - 1)
    return reverb(mix(run(marimba, notes, gap), 0.5 * run(bell, notes, gap, 0.35), (arrival, sparkle(glitter))), 0.4)


def lose():
    sigh = fade(tone(glide(0.7, hertz("E4"), hertz("E4"), hertz("D#4")) * wobble(0.7, 6, 0.02), saw(6)), 0.03, 0.3)
    return reverb(mix(run(clarinet, "G4 F#4 F4", 0.24), (0.72, 0.8 * sigh)))


def dance_note(note):
    return mix(steel_drum(hertz(note), 0.08), 0.5 * electric_piano(hertz(note) / 2, 0.25))


def china(pitch, seconds=0.3):
    return ringing(pitch, seconds, [(1, 1, seconds / 4), (2.32, 0.45, seconds / 8), (4.25, 0.2, 0.015)])


def clink(note):
    return mix(china(hertz(note)), 0.5 * thud(170, 0.1), (0.05, 0.3 * china(hertz(note), 0.15)))


def serve():
    """The counter's bell, the tower's flight, and the guest's three mouthfuls."""
    bells = series(0.13, (ting(hertz("G6"), 0.3), ting(hertz("C7"), 0.6)))
    return mix(bells, (0.1, 0.4 * slide(0.6, 500, 1300)), (0.85, munch()), (1.25, munch()), (1.7, blip(0.22, 260, 130, 330)))


def power(seconds, *pitches):
    return fade(tone(glide(seconds, *pitches) * wobble(seconds, 16, 0.12), square(5)), 0.01, seconds / 3)


def engine():
    """One second of whole cycles, so it repeats exactly."""
    firing = np.sin(np.pi * 18 * clock(1)) ** 2
    return firing * (tone(glide(1, 72), (0.6, 0.8, 0.7, 0.5, 0.4, 0.3, 0.2, 0.1)) + 0.7 * noise(1, 150, 1200))


def rocket_flight():
    roar = crossfade_loop(noise(2.3, 120, 900) + 0.25 * noise(2.3, 1200, 3500), 2)
    return roar * wobble(2, 14, 0.3) + 0.08 * tone(392 * wobble(2, 6, 0.03))


# key: (level, recipe)
EFFECTS = {
    "ui/tap": (SOFT, lambda: mix(blip(0.08, 520, 780, 800), 0.3 * knock(1050))),
    "ui/back": (SOFT, lambda: series(0.05, (blip(0.07, 700, 660), blip(0.09, 520, 420)))),
    "ui/popup": (SOFT, lambda: mix(0.5 * whoosh(0.14, 600, 1800), (0.04, bubble(390)), (0.1, 0.7 * ting(hertz("G5"))))),
    "ui/close": (SOFT, lambda: mix(0.5 * whoosh(0.14, 1800, 600), (0.05, blip(0.12, 700, 330)))),
    "ui/select": (SOFT, lambda: run(ting, "E5 A5", 0.05, 0.14)),
    "ui/confirm": (PLAIN, lambda: run(xylophone, "G5 C6", 0.08)),
    "ui/error": (SOFT, lambda: run(clarinet, "E4 C4", 0.13, 0.2)),
    "ui/locked": (SOFT, lambda: series(0.08, (knock(420), knock(380), 0.6 * knock(400)))),
    "ui/tick": (FAINT, lambda: blip(0.03, 1300, 1100)),
    "ui/tick-end": (SOFT, lambda: mix(knock(660), 0.5 * ting(hertz("C6"), 0.12))),
    "ui/swipe": (FAINT, lambda: whoosh(0.22, 700, 2200, 1400)),
    "ui/coin": (SOFT, lambda: coin("G6", "C7")),
    "ui/coins": (PLAIN, lambda: coins(0.7)),
    "ui/gem": (PLAIN, lambda: reverb(run(ting, "E6 A6 D7 E7", 0.04, 0.3), 0.3)),
    "ui/purchase": (PROUD, lambda: mix(knock(500), 0.6 * coins(0.25), (0.2, chord(bell, "C6 E6 G6", 0.4)))),
    "ui/reward": (PROUD, lambda: chime("C5 E5 G5 A5 C6 E6", 0.07, 0.7)),
    "ui/unlock": (PLAIN, lambda: mix(knock(700), (0.07, knock(950)), (0.16, 0.7 * chime("G5 D6 G6", 0.06)))),
    "ui/sparkle": (SOFT, lambda: reverb(sparkle(0.5), 0.3)),
    "ui/camera": (SOFT, lambda: series(0.08, (mix(struck(noise(0.04, 1200, 6000)), 0.4 * knock(pitch)) for pitch in (1200, 900)))),

    "creator/swap": (PLAIN, lambda: mix(0.6 * whoosh(0.1, 800, 2000), (0.06, pop(330)), (0.09, 0.4 * boing(0.18, 300, 520)))),
    "creator/brush": (FAINT, lambda: mix(whoosh(0.28, 1500, 2600, 1900), 0.4 * swell(noise(0.28, 3000, 7000)))),
    "creator/bucket": (PLAIN, lambda: mix(series(0.06, map(bubble, (220, 290, 370, 490))), 0.5 * whoosh(0.35, 1400, 600))),
    "creator/eraser": (FAINT, lambda: series(0.12, (mix(whoosh(0.12, pitch, 1200), 0.2 * slide(0.1, pitch, 1200)) for pitch in (900, 1500)))),
    "creator/colour": (SOFT, lambda: mix(bubble(480), (0.04, 0.4 * bubble(760)))),
    "creator/undo": (SOFT, lambda: slide(0.15, 880, 800, 440)),
    "creator/redo": (SOFT, lambda: slide(0.15, 440, 800, 880)),
    "creator/done": (PROUD, lambda: fanfare("E5 G5 E5 G5 C6", 0.11, "E4 G4 C5", 0.7)),

    "lobby/gate-open": (SOFT, lambda: mix(0.7 * knock(320), (0.08, creak(1.5, 38, 60, 52, 90)))),
    "lobby/gate-close": (SOFT, lambda: creak(0.8, 85, 55, 40)),
    "lobby/gate-hit": (PLAIN, lambda: reverb(mix(thud(85, 0.3), knock(210), (0.09, 0.4 * knock(640))), 0.4)),
    "lobby/pick-up": (SOFT, lambda: slide(0.16, 380, 520, 900)),
    "lobby/poof": (PLAIN, lambda: mix(struck(wind(glide(0.4, 1500, 400), 700), 0.02), (0.08, 0.6 * sparkle(0.4)))),

    "frame/countdown": (PLAIN, lambda: mix(xylophone(hertz("G4"), 0.2), 0.5 * chip(hertz("G4"), 0.16))),
    "frame/go": (PROUD, lambda: reverb(mix(chord(chip, "C5 E5 G5", 0.4), bell(hertz("C6"), 0.3), 0.5 * cymbal()), 0.3)),
    "frame/win": (PROUD, lambda: mix(fanfare("C5 E5 G5 E5 G5 A5 C6", 0.12, "E4 G4 C5", 0.8), (0.7, 0.4 * applause(1.4)))),
    "frame/lose": (PLAIN, lose),
    "frame/life": (PLAIN, lambda: mix(run(flute, "E5 G5 E6", 0.08, 0.22), (0.16, sparkle(0.25)))),
    "frame/life-lost": (PLAIN, lambda: run(chip, "A4 F4 D4", 0.08, 0.16)),
    "frame/end": (PROUD, lambda: fanfare("A4 C5 F5 D5 B4 C5", 0.14, "E4 G4", 0.6)),
    "frame/end-2": (PROUD, lambda: fanfare("G5 E5 F5 D5 G4 C5", 0.13, "E4 G4", 0.6)),
    "frame/points": (PLAIN, lambda: run(xylophone, "C5 D5 E5 G5 A5 C6 D6 E6", 0.06)),
    "frame/record": (PROUD, lambda: mix(fanfare("G5 E5 G5 A5 B5 C6", 0.1, "G4 C5 E5", 0.8), (0.45, 0.5 * cheer(1.5)))),
    "frame/level-up": (PROUD, lambda: chime("G4 C5 E5 G5 C6", 0.06)),
    "frame/level-up-2": (PROUD, lambda: chime("A4 D5 G5 A5 D6", 0.06)),
    "frame/level-up-last": (PROUD, lambda: fanfare("C5 D5 E5 G5 C6", 0.08, "G4 C5 E5", 0.5)),
    "frame/level-100": (PROUD, lambda: mix(
        0.5 * series(0.05, (snare() * (0.3 + stroke / 14) for stroke in range(10))),
        (0.5, fanfare("C5 E5 G5 D5 F5 A5 G5 B5 C6", 0.13, "C4 G4 C5 E5", 1.3)),
        (1.5, 0.6 * cheer(2.2)))),

    "action/jump": (SOFT, lambda: fade(tone(glide(0.16, 260, 480, 720), square(5)), 0.004, 0.1)),
    "action/double-jump": (SOFT, lambda: fade(tone(glide(0.18, 390, 700, 560, 1100), square(3)), 0.004, 0.1)),
    "action/bounce": (SOFT, lambda: boing(0.2, 220, 440)),
    "action/spring": (PLAIN, lambda: boing(0.55, 160, 480)),
    "action/land": (SOFT, lambda: thud(130, 0.12)),
    "action/step": (FAINT, lambda: thud(200, 0.06)),
    "action/fall": (SOFT, lambda: slide(0.9, 1300, 850, 280)),
    "action/hit": (PLAIN, lambda: mix(thud(140), knock(480), (0.03, 0.4 * boing(0.25, 420, 220)))),
    "action/bonk": (PLAIN, lambda: mix(woodblock(), blip(0.18, 620, 330, 300))),
    "action/whoosh": (SOFT, lambda: whoosh(0.35, 500, 1700, 700)),
    "action/dash": (PLAIN, lambda: mix(struck(wind(glide(0.35, 900, 3200), 900), 0.03), 0.25 * slide(0.16, 400, 1400))),
    "action/flap": (SOFT, lambda: series(0.07, (whoosh(0.1, 450, 900), 0.6 * whoosh(0.09, 600, 1100)))),
    "action/pop": (PLAIN, lambda: pop(480)),
    "action/splat": (PLAIN, splat),
    "action/splash": (PLAIN, lambda: mix(struck(noise(0.55, 600, 5000), 0.02), 0.5 * bubbles(0.45, 10))),
    "action/break": (PLAIN, lambda: crumble(0.3, 420)),
    "action/smash": (PLAIN, lambda: mix(struck(noise(0.2, 1500, 7000)), 0.7 * scatter(0.3, 11, lambda size: knock(1400 + 1300 * size)))),
    "action/boom": (PLAIN, lambda: mix(thud(75, 0.45), 1.5 * lowpass(struck(noise(0.7, 80, 2500)), 1200))),
    "action/munch": (PLAIN, munch),
    "action/collect": (SOFT, lambda: coin("E6", "A6")),
    "action/collect-2": (SOFT, lambda: coin("D6", "G6")),
    "action/point": (SOFT, lambda: run(ting, "C6 G6", 0.06, 0.22)),
    "action/correct": (PLAIN, lambda: run(xylophone, "E5 G5 C6", 0.06)),
    "action/wrong": (PLAIN, lambda: run(tuba, "A3 F3", 0.16, 0.3)),
    "action/warning": (SOFT, lambda: run(flute, "A5 F5 A5 F5", 0.11)),
    "action/power-up": (PLAIN, lambda: mix(0.6 * power(0.45, 260, 1050), (0.3, chord(bell, "C6 G6", 0.25)))),
    "action/power-down": (SOFT, lambda: power(0.45, 800, 220)),
    "action/shield": (PLAIN, lambda: reverb(mix(0.6 * bubbles(0.2, 5), swell(tone(glide(0.5, 392, 784, 784) * wobble(0.5, 11, 0.04), (1, 0.3)))), 0.4)),
    "action/shield-break": (PLAIN, lambda: mix(pop(300), (0.04, 0.4 * run(ting, "G6 E6 C6 G5", 0.045, 0.2)))),
    "action/invulnerable": (PLAIN, lambda: mix(run(chip, "C5 G5 E5 C6 D5 A5 G5 D6 E6", 0.055, 0.2), (0.3, sparkle(0.5)))),
    "action/grow": (PLAIN, lambda: series(0.16, (boing(0.3, pitch, pitch * 1.5) for pitch in (131, 175, 262)))),
    "action/rocket": (PLAIN, lambda: mix(0.7 * thud(90), 1.5 * fade(wind(glide(0.8, 300, 2200), 700), 0.04, 0.5), 0.2 * slide(0.7, 250, 1300))),

    "car/horn": (PLAIN, lambda: series(0.17, (chord(brass, "F4 A4", seconds) for seconds in (0.12, 0.24)))),
    "car/fuel": (PLAIN, lambda: mix(series(0.09, map(bubble, (200, 240, 290, 350))), (0.38, 0.6 * ting(hertz("C6"), 0.3)))),
    "car/stall": (SOFT, lambda: fade(tone(glide(1, 80, 60, 35), saw(14)) * (1 + tone(glide(1, 16, 4))), 0.02, 0.4)),

    "football/kick": (PLAIN, lambda: mix(thud(120, 0.14), 0.5 * clap(), (0.03, 0.4 * whoosh(0.25, 1500, 700)))),
    "football/post": (PLAIN, lambda: ringing(390, 0.5, [(1, 1, 0.14), (2.76, 0.7, 0.1), (5.4, 0.3, 0.05)])),
    "football/save": (PLAIN, lambda: mix(tom(), 0.7 * clap())),
    "football/whistle": (SOFT, lambda: series(0.16, (whistle(0.11), whistle(0.35)))),
    "football/goal": (PROUD, lambda: mix(struck(noise(0.25, 1500, 5000)), cheer(1.9), (0.1, 0.6 * fanfare("G4 C5 G5", 0.12, "C4 E4 C5", 0.5)))),

    "dishes/clink-1": (PLAIN, lambda: clink("C5")),
    "dishes/clink-2": (PLAIN, lambda: clink("E5")),
    "dishes/clink-3": (PLAIN, lambda: clink("G5")),
    "dishes/clink-4": (PLAIN, lambda: clink("C6")),
    "dishes/clink-5": (PLAIN, lambda: clink("E6")),
    "dishes/crash": (SOFT, lambda: mix(0.7 * splat(), scatter(0.35, 9, lambda size: china(1200 + 1400 * size, 0.14)))),
    "dishes/serve": (PROUD, serve),
    "dishes/time-up": (PLAIN, lambda: series(0.055, (china(hertz("A6"), 0.12 + 0.02 * stroke) for stroke in range(12)))),

    "dance/note-1": (PROUD, lambda: dance_note("C5")),
    "dance/note-2": (PROUD, lambda: dance_note("E5")),
    "dance/note-3": (PROUD, lambda: dance_note("G5")),
    "dance/note-4": (PROUD, lambda: dance_note("C6")),
    "dance/nice": (PLAIN, lambda: mix(chime("G5 A5 C6", 0.08), (0.16, 0.6 * clap()))),
    "dance/combo": (PROUD, lambda: mix(chime("C5 G5 E5 C6 G5 E6", 0.07, 0.5), (0.3, 0.5 * cheer(1.2)))),
}

LOOPS = {
    "car/engine": (FAINT, engine),
    "action/rocket-flight": (SOFT, rocket_flight),
}


def once(level, recipe):
    return at_level(trimmed(recipe()), level)


def looped(level, recipe):
    return at_level(recipe(), level)


def recipes():
    tables = ((once, EFFECTS), (looped, LOOPS))
    return {f"sfx/{name}": partial(finish, *entry) for finish, table in tables for name, entry in table.items()}
