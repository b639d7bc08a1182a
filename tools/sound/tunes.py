"""The music. score.py explains the notation."""

from functools import partial

from instruments import (banjo, bass, bell, brass, chip, clap, clarinet, electric_piano, flute, hat, kick, marimba,
                         open_hat, organ, pizzicato, shaker, snare, steel_drum, strings, theremin, tom, tuba, ukulele,
                         woodblock, xylophone)
from score import BASS, CHORDS, PAD, Backing, Section, Tune, Verse, record

STRINGS = Backing(PAD, strings, "G3", "x - - - x - - -")
TWINKLE = Backing(PAD, bell, "C5", ". 1 5 8 . 5 3 5")
SNARE_FILL = {kick: "x...x...", snare: "....x...x.oox.xx"}
TOM_FILL = {kick: "x...x...", clap: "..x.....", tom: "........x.xox.x."}

TITLE = Tune(
    tempo=126,
    swing=0.2,
    sections={
        "A": Section(
            "C | C | F | G | C | Am | Dm G | C",
            """G4 C5 .  E5 G5 - E5 . | G5 A5 G5 E5 C5 - . . | A4 C5 .  F5 A5 - F5 .  | G5 F5 E5 D5 B4 - G4 . |
               G4 C5 .  E5 G5 - E5 . | A5 B5 C6 A5 E5 - . . | F5 .  A5 F5 D5 . B4 D5 | C5 -  E5 .  C5 . .  ."""),
        "B": Section(
            "F | G | Em | Am | F | C | D7 | G7",
            """A5 - -  F5 C5 - F5 A5 | B5 - -  G5 D5 - .  . | G5  - -  E5  B4 - E5 G5  | A5 - -  E5 C5 - .  . |
               A5 . A5 G5 F5 - A5 .  | G5 . G5 F5 E5 - G5 . | F#5 - A5 F#5 D5 - E5 F#5 | G5 . F5 .  D5 . B4 ."""),
    },
    form=[Verse("A", marimba), Verse("A", flute, marimba), Verse("B", clarinet, None, STRINGS), Verse("A", brass, xylophone, TWINKLE)],
    backing=[Backing(BASS, tuba, "F2", "1 - . . 5 . 1 ."), Backing(CHORDS, ukulele, "G3", ". . x x . x x .")],
    drums={kick: "x...x...", clap: "..x...x.", shaker: "xoxoxoxo"},
    fill=TOM_FILL,
)

CREATOR = Tune(
    tempo=104,
    swing=0.3,
    sections={
        "A": Section(
            "F | Dm | Gm | C7 | F | Dm | Gm C7 | F",
            """A4 . C5 . F5 E5 F5 . | D5 . A4 . F4 - . .  | Bb4 . D5 .   G5 F#5 G5 .  | E5 . C5 .  G4 - . . |
               A4 . C5 . F5 G5 A5 . | F5 . D5 . A5 - . F5 | G5  . D5 Bb4 C5 .   E5 G5 | F5 - .  C5 F4 . . ."""),
        "B": Section(
            "Bb | Bb | F | F | G7 | G7 | C | C7",
            """D5 - F5 - Bb5 - A5 G5 | F5 - D5 - .  . . . | C5 - F5 - A5 -  G5 F5 | C5  - A4 - .  . .  . |
               B4 - D5 - G5  - F5 D5 | B4 . D5 . F5 - . . | E5 . G5 . E5 D5 C5 .  | Bb4 . G4 . E4 . G4 ."""),
    },
    form=[Verse("A", marimba), Verse("A", pizzicato, bell), Verse("B", flute, None, STRINGS), Verse("A", clarinet, marimba)],
    backing=[Backing(BASS, bass, "F2", "1 - . . 5 - 3 ."), Backing(CHORDS, electric_piano, "F3", ". . x . . . x .")],
    drums={kick: "o...o...", woodblock: "..x...xo", shaker: "x.xox.xo"},
)

LOBBY = Tune(
    tempo=112,
    steps=6,
    sections={
        "A": Section(
            "G | Bm | C | G | Am | Em | A7 | D",
            """B4 - - D5 G5 - | F#5 - - - D5 - | E5  - -  G5 E5 C5 | D5  - - - . . |
               C5 - - E5 A5 - | G5  - - - E5 - | C#5 - E5 -  G5 E5 | F#5 - - - . ."""),
        "B": Section(
            "C | D | Bm | Em | C | G | D7 | G",
            """G5 -  E5 - G5 -  | A5 - -  F#5 D5 - | F#5 - D5 - F#5 - | G5 - - E5 B4 - |
               C5 D5 E5 - A5 G5 | D5 - B4 -   G4 - | A4  - C5 - F#5 - | G5 - - -  .  ."""),
    },
    form=[
        Verse("A", bell),
        Verse("B", bell, marimba),
        Verse("A", flute, None, Backing(PAD, marimba, "G3", "1 5 8 5 3 5")),
        Verse("B", flute, clarinet, Backing(PAD, strings, "G3", "x - - - - -")),
    ],
    backing=[Backing(BASS, bass, "E2", "1 - - - 5 ."), Backing(CHORDS, ukulele, "G3", ". . x - x -")],
    drums={kick: "o.....", shaker: "..xox."},
)

BOUNCE = Tune(
    tempo=138,
    sections={
        "A": Section(
            "D | G | D | A | D | G | Em A | D",
            """D5 . A5 . F#5 . A5 . | B5 . G5 D5 .  G5 B5 . | A5 . F#5 D5 .  F#5 A5  .  | E5 F#5 E5  C#5 A4 - . . |
               D5 . A5 . F#5 . A5 . | B5 . G5 B5 D6 -  B5 . | G5 . E5  G5 A5 .   C#5 E5 | D5 .   F#5 .   D5 . . ."""),
        "B": Section(
            "Bm | G | D | A | Bm | G | E7 | A7",
            """B4 C#5 D5 - F#5 - . . | B4 A4 B4 - G5 - . . | D5  E5 F#5 - A5 - F#5 - | E5 - -  - .  . .   . |
               B4 C#5 D5 - F#5 - . . | D5 E5 G5 - B5 - . . | G#5 -  E5  - B5 - G#5 - | A5 . G5 . E5 . C#5 ."""),
    },
    form=[Verse("A", steel_drum), Verse("A", xylophone, steel_drum), Verse("B", flute, None, STRINGS), Verse("A", steel_drum, flute, TWINKLE)],
    backing=[Backing(BASS, bass, "E2", "1 - . 3 5 - 1 ."), Backing(CHORDS, ukulele, "A3", ". x . x . x . x")],
    drums={kick: "x...x...", snare: "...o..x.", shaker: "x.oox.oox.oox.oo", woodblock: "o..o..o."},
    fill=TOM_FILL,
)

CHASE = Tune(
    tempo=152,
    sections={
        "A": Section(
            "Am | F | C | G | Am | F | G | C",
            """A4 . A4 C5 E5 - D5 C5 | A4 . A4 C5 F5 - E5 C5 | G5 - E5 G5 -  E5 C5 E5 | D5 - - B4 G4 - . . |
               A4 . A4 C5 E5 - D5 C5 | A4 . C5 F5 A5 - G5 F5 | G5 . D5 G5 B5 -  A5 B5 | C6 - - G5 E5 - . ."""),
        "B": Section(
            "F | G | C | Am | Dm | G | F | E7",
            """A5 - - G5 - - F5 - | G5 - - D5 - - . . | G5 -  -  F5 -  - E5 - | E5  - -  C5 -  - .   . |
               F5 - - E5 - - D5 - | B4 - D5 - G5 - . . | A5 G5 F5 G5 A5 - C6 - | G#5 - E5 -  B4 . G#4 ."""),
    },
    form=[Verse("A", chip), Verse("A", chip, xylophone), Verse("B", brass, brass, STRINGS), Verse("A", brass, chip, TWINKLE)],
    backing=[Backing(BASS, bass, "E2", "1 1 8 1 1 8 1 5"), Backing(CHORDS, organ, "G3", "x . . x . . x .")],
    drums={kick: "x..xx...", snare: "..x...x.", hat: "xoxoxoxo"},
    fill=SNARE_FILL,
)

SKY = Tune(
    tempo=120,
    sections={
        "A": Section(
            "G | D | Em | C | G | Bm | C | D",
            """D5 - G5 - B5 - - A5 | A5  - F#5 - D5 - - . | B4 - E5 - G5 -  -  F#5 | G5  - E5 - C5 - - . |
               D5 - G5 - B5 - - D6 | B5 - F#5 - D5 - - . | E5 - G5 - C6 B5 A5 G5  | F#5 - A5 - -  - . ."""),
        "B": Section(
            "C | G | Am | Em | C | G | Am D7 | G",
            """E5 G5 E5 G5 C6 - . . | D5 G5 D5 G5 B5 - . . | C5 E5 C5 E5 A5  - G5 A5 | B5 - G5 - E5 - . . |
               E5 G5 E5 G5 C6 - . . | D5 G5 B5 A5 G5 - . . | E5 -  A5 -  F#5 - A5 -  | G5 - -  - .  . . ."""),
    },
    form=[Verse("A", flute), Verse("B", bell), Verse("A", flute, clarinet, TWINKLE), Verse("B", marimba, flute)],
    backing=[Backing(BASS, bass, "E2", "1 - - 1 5 - 1 -"), Backing(CHORDS, pizzicato, "G3", "1 5 8 5 3 5 8 5"), STRINGS],
    drums={kick: "x..o.o..", clap: "..o...o.", shaker: "xoxoxoxo"},
    fill=TOM_FILL,
)

ROAD = Tune(
    tempo=132,
    swing=0.15,
    sections={
        "A": Section(
            "G | G | C | G | G | Em | A7 D7 | G",
            """G4 A4 B4 D5 . B4 D5 E5 | D5 B4 G4 B4 D5 - . . | C5  D5 E5 G5  .  E5 G5 A5 | G5 E5 D5 B4 D5 - . . |
               G4 A4 B4 D5 . B4 D5 E5 | G5 .  E5 G5 B5 - G5 . | A5 G5 E5 C#5 D5 .  F#5 A5 | G5 .  D5 .  G4 . . ."""),
        "B": Section(
            "C | C | G | G | A7 | A7 | D | D7",
            """E5  - G5 - - - E5 D5  | C5  - E5 - G5 - . . | D5  - G5 - -   -  D5 C5 | B4 - D5 - G5  - .  . |
               C#5 - E5 - - - A5 G5 | E5 - C#5 - A4 - . . | F#5 . A5 . F#5 E5 D5 .  | C5 . A4 . F#4 . D4 ."""),
    },
    form=[Verse("A", banjo), Verse("A", clarinet, banjo), Verse("B", organ, None, Backing(PAD, banjo, "G3", "1 3 5 8 3 5 8 5")), Verse("A", banjo, flute)],
    backing=[Backing(BASS, bass, "E2", "1 - . . 5 - . >"), Backing(CHORDS, ukulele, "G3", ". . x x . . x x")],
    drums={kick: "x...x...", snare: ".oxo.oxo", woodblock: "o.....o."},
    fill=SNARE_FILL,
)

CIRCUS = Tune(
    tempo=144,
    sections={
        "A": Section(
            "F | F | C7 | C7 | C7 | C7 | C7 | F",
            """C5 B4 C5 . A5 . F5 . | C5 B4 C5 . F5  - . . | E5 D#5 E5 .  G5  . Bb4 . | E5 D#5 E5 . C5 - . . |
               G4 A4 Bb4 . G5 . E5 . | G5 F#5 G5 . Bb5 - . . | G5 F5  E5 D5 C5  . E5  . | F5 .   A5 . F5 . . ."""),
        "B": Section(
            "Bb | Bb | F | D7 | Gm | C7 | F | C7",
            """D5 - - F5 Bb5 . Bb5 . | Bb5 A5 G5 F5 D5 - . . | C5 -  -  F5 A5 . A5 . | A5 G5 F#5 E5 D5 - .   . |
               G5 . D5 . Bb4 . D5  . | E5  .  G5 .  C5 . E5 . | F5 G5 A5 G5 F5 . A5 . | G5 .  E5  .  C5 . Bb4 ."""),
    },
    form=[Verse("A", organ), Verse("A", xylophone, clarinet), Verse("B", brass, brass), Verse("A", organ, xylophone, TWINKLE)],
    backing=[Backing(BASS, tuba, "F2", "1 . . . 5 . . ."), Backing(CHORDS, organ, "A3", ". . x . . . x .")],
    drums={kick: "x...x...", snare: "....x.......x.oo", hat: "..x...x."},
    fill=SNARE_FILL,
)

SPOOKY = Tune(
    tempo=118,
    swing=0.3,
    sections={
        "A": Section(
            "Dm | Dm | Gm | A7 | Dm | Bb | Gm A7 | Dm",
            """D5 . F5 . A5 G#5 A5 . | F5  . D5 . A4 - . . | Bb4 . D5  . G5 F#5 G5  . | E5 . C#5 . A4 - . . |
               D5 . F5 . A5 G#5 A5 . | Bb5 . F5 . D5 - . . | G5  . Bb5 G5 E5 .  C#5 . | D5 . A4  . D4 . . ."""),
        "B": Section(
            "F | C | Dm | Am | Bb | F | Gm | A7",
            """A5 - - - F5 - A5  - | G5 - - - C5 - - . | F5  - -  - D5 - F5  - | E5 - -  - A4  - -  . |
               D5 - F5 - Bb5 - - - | A5 - F5 - C5 - - . | Bb4 - D5 - G5 - Bb5 - | A5 - E5 - C#5 - A4 ."""),
    },
    form=[Verse("A", xylophone), Verse("A", clarinet, pizzicato), Verse("B", theremin, None, STRINGS), Verse("A", xylophone, organ, TWINKLE)],
    backing=[Backing(BASS, tuba, "E2", "1 . 5 . 1 . 5 >"), Backing(CHORDS, pizzicato, "A3", ". . x . . . x x")],
    drums={kick: "x...x...", woodblock: "..x..ox.", hat: "x.xox.xo"},
    fill=TOM_FILL,
)

# Stays on the white keys and under the four dance notes, which have to be heard and remembered.
DANCE = Tune(
    tempo=116,
    sections={
        "A": Section(
            "Am7 | Am7 | F | C | Am7 | Am7 | F G | C",
            """A4 . . A4 . G4 E4 . | G4 A4 . E4 . . . . | A4 . .  A4 .  G4 F4 . | E4 G4 . C4 . . . . |
               A4 . . A4 . G4 E4 . | G4 A4 . C5 . . . . | A4 . F4 A4 G4 .  D4 . | E4 -  C4 . . . . ."""),
        "B": Section(
            "F | C | Dm7 | Am7 | F | C | Dm7 | G",
            """C4 - F4 - A4 - - . | G4 - - E4 - - . . | D4 - F4 - A4 - -  . | G4 - -  E4 -  - . . |
               C4 - F4 - A4 - - . | G4 - - C5 - - . . | A4 - F4 - D4 - F4 - | G4 . G4 .  B4 . . ."""),
    },
    form=[Verse("A", electric_piano), Verse("A", brass), Verse("B", electric_piano, None, STRINGS), Verse("A", chip, electric_piano)],
    backing=[Backing(BASS, bass, "E2", "1 8 1 8 1 8 1 8"), Backing(CHORDS, ukulele, "G3", ". x . . x . . x")],
    drums={kick: "x.x.x.x.", clap: "..x...x.", open_hat: ".x.x.x.x", hat: "xo.oxo.oxo.oxo.o"},
    fill=TOM_FILL,
)

TUNES = {
    "title": TITLE,
    "creator": CREATOR,
    "lobby": LOBBY,
    "bounce": BOUNCE,
    "chase": CHASE,
    "sky": SKY,
    "road": ROAD,
    "circus": CIRCUS,
    "spooky": SPOOKY,
    "dance": DANCE,
}


def recipes():
    return {f"music/{name}": partial(record, tune) for name, tune in TUNES.items()}
