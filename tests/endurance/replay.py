#!/usr/bin/env python3
"""The same seed and script give the same run: each round is played twice on one seed, each time in a process of its
own, and the two are compared frame for frame: the scene, the controls and texts on screen (the intro's among them,
and the score), and where the monster and the camera are. One round draws every frame, as the loading screen then
waits for the pictures under it.

    tests/endurance/replay.py BUILD [--all]

With --all, every game with a card gets a round from the lobby.
"""
import random
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parents[2] / "tools/playtest"))
from driver import LOBBY, RETURNING_PLAYER, Fault, Game, games, require, scratch

BUILD = sys.argv[1]
FRAME = f"wait {1 / 60}"
INTRO = "Intro/btnPlay"
IN_PLAY = "btnPause"
# What a run that is over shows.
RUN_OVER = ("SecondChance/btnCancel", "btnRetry")


class Round:
    """One play of a round: its frames as the game showed them."""

    def __init__(self, game, seed):
        self.game, self.hand, self.frames = game, random.Random(seed), []

    def step(self, line=FRAME):
        """A command that runs one frame, and what that frame left."""
        self.game.do(line)
        seen = self.game.do("look")
        self.frames.append({**seen, "monster": self.place("Player") or self.place("Monster"),
                            "camera": self.place("Camera")})
        return seen

    def place(self, target):
        answer = self.game.ask(f"inspect {target}")
        return answer["position"] if answer["ok"] else None

    def shows(self, target):
        return shows(self.frames[-1], target)

    def until(self, *targets, seconds=40):
        """Frames until one of the targets can be tapped."""
        for _ in range(seconds * 60):
            if any(map(self.shows, targets)):
                return
            self.step()
        raise Fault(f"none of {targets} came in {self.frames[-1]['scene']}")

    def tap(self, target):
        """As soon as it takes a tap."""
        self.until(target)
        self.step(f"press {target}")
        self.step("release")

    def finger(self, seconds):
        """A child's finger, led by the round's own chance, until the run is over or the time is up."""
        down = False
        for _ in range(round(seconds * 60)):
            if not self.shows(IN_PLAY) or any(map(self.shows, RUN_OVER)):
                break
            seen = self.frames[-1]
            point = f"{self.hand.randrange(seen['width'])} {self.hand.randrange(seen['height'] // 4, seen['height'])}"
            if self.hand.random() < 0.1:
                down = not down
                self.step(f"press {point}" if down else "release")
            else:
                self.step(f"move {point}" if down else FRAME)
        if down:
            self.step("release")


def shows(frame, target):
    """Whether one of the frame's controls that take a tap is the target: a name, or the end of a path."""
    *above, name = target.split("/")
    return any(path.endswith(f"/{name}") and set(above) <= set(path.split("/"))
               for path in (control["path"] for control in frame["controls"]))


def held_jump(play):
    """The infinite jump opened by name, a finger held from the first frame of play until the fall."""
    play.game.do(*RETURNING_PLAYER, "monster Bo dragon 1 0", "wait 0.5", "restart", "scene SceneInfiniteJump")
    play.step()
    play.tap(INTRO)
    play.until(IN_PLAY)
    play.step("press 500 500")
    play.until(*RUN_OVER, seconds=200)
    play.step("release")


def from_the_lobby(scene, drawn=False):
    """The game's card in the lobby, tapped as soon as it can be; two runs steered by a finger, the second after Retry.
    Drawn, every frame is drawn, and the loading screen waits for the pictures under it.
    """
    def rounds(play):
        play.game.do(*RETURNING_PLAYER, "monster Bo robot octo", "monster Ada dragon 3", f"scene {LOBBY}")
        if drawn:
            play.game.do("stopwatch drawn")
        play.step()
        play.tap("btnPlay")
        play.step(f"reveal {scene}")
        play.tap(scene)
        for _ in range(2):
            play.tap(INTRO)
            play.until(IN_PLAY)
            play.finger(12)
            if play.shows(IN_PLAY) and not any(map(play.shows, RUN_OVER)):
                play.tap("btnPause")
                play.tap("btnLeave")
                play.tap("Leave/btnConfirm")
                return
            play.until(*RUN_OVER)
            if play.shows("SecondChance/btnCancel"):
                play.tap("SecondChance/btnCancel")
            play.tap("btnRetry")
    return rounds


def played(walk, seed):
    with scratch() as data, Game(BUILD, data, seed=seed) as game:
        play = Round(game, seed)
        walk(play)
        return play.frames


def differences(first, second):
    return {key: (first.get(key), second.get(key)) for key in first.keys() | second.keys()
            if first.get(key) != second.get(key)}


def replays(name, walk, seed):
    """Plays it twice at once, and says where they part."""
    with ThreadPoolExecutor(2) as both:
        first, second = both.map(played, [walk, walk], [seed, seed])
    intro = [next((number for number, frame in enumerate(frames) if shows(frame, INTRO)), None)
             for frames in (first, second)]
    for number, (one, other) in enumerate(zip(first, second)):
        require(one == other, f"{name} on seed {seed} plays alike, but on frame {number}"
                              f" (the intro first showed on frames {intro}) the two runs differ in"
                              f" {str(differences(one, other))[:1500]}")
    require(len(first) == len(second), f"both runs last as long, not {len(first)} and {len(second)} frames")
    print(f"{name}: {len(first)} frames alike, the intro on frame {intro[0]}", flush=True)


ROUNDS = [("the infinite jump, a finger held from the first frame of play", held_jump, 4711),
          ("SceneSpookyHill from the lobby, every frame drawn", from_the_lobby("SceneSpookyHill", drawn=True), 7),
          ("TileDishesScene from the lobby", from_the_lobby("TileDishesScene"), 8)]
if "--all" in sys.argv:
    ROUNDS = [(f"{scene} from the lobby", from_the_lobby(scene), seed) for seed, scene in enumerate(games())]

failures = 0
for round_name, walk, seed in ROUNDS:
    try:
        replays(round_name, walk, seed)
    except Fault as fault:
        print(fault, flush=True)
        failures += 1
sys.exit(failures > 0)
