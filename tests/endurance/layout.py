#!/usr/bin/env python3
"""Walks the player's screens in one language: every text must fit, and every control be big enough and in sight."""
import re
import shutil
import sys
from collections import defaultdict
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parents[2] / "tools/playtest"))
from driver import LOBBY, RETURNING_PLAYER, ROOT, Game, games, scratch, script_lines

BUILD, LANGUAGE = sys.argv[1:]
SMALLEST_CONTROL = 56
WALKS = ("startup", "creator", "lobby", "shop", "road")

# Things pop in and slide about, so each is judged by its best moment.
passes = defaultdict(bool)


class WatchedGame(Game):
    def ask(self, line):
        answer = super().ask(line)
        if line.startswith(("wait", "expect shown")):
            self.judge(super().ask("look"))
        return answer

    @staticmethod
    def judge(seen):
        for text in seen["texts"]:
            passes[f"{text['path']} does not hold {text['text']!r}"] |= text["fits"]
        for control in seen["controls"]:
            path, (x, y, width, height) = control["path"], control["rect"]
            passes[f"{path} is too small"] |= min(width, height) >= SMALLEST_CONTROL
            in_sight = min(x, y) >= 0 and x + width <= seen["width"] and y + height <= seen["height"]
            passes[f"{path} is off screen"] |= in_sight or control["scrolls"] or width >= seen["width"]


def follow(script):
    with scratch() as data, WatchedGame(BUILD, data, locale=LANGUAGE) as game:
        for line in script_lines(script):
            if not line.startswith("expect text"):
                game.do(line)


def visit(scene):
    with scratch() as data, WatchedGame(BUILD, data, locale=LANGUAGE) as game:
        game.do(*RETURNING_PLAYER, "monster Bo dragon", f"scene {LOBBY}")
        game.pick_game(scene)
        game.start_run()
        game.do("wait 0.3", "tap btnPause", "wait 0.5", "tap btnLeave", "wait 0.5", "tap Leave/btnCancel", "wait 0.5",
                "tap btnContinue")
        for _ in range(100):
            if game.sees("btnRetry"):
                break
            game.do("wait 1")
            game.ask("tap SecondChance/btnCancel")
        game.do("wait 3")


def browse():
    """What the scripts pass by: the credits as they roll, and every shelf of the shop."""
    with scratch() as data, WatchedGame(BUILD, data, locale=LANGUAGE) as game:
        game.do(*RETURNING_PLAYER, "monster Bo dragon")
        game.open(LOBBY)
        game.do("tap btnOptions", "wait 0.5", "tap credits", *["wait 1"] * 12, "tap uiCreditsScreen/Panel/btnClose",
                "wait 0.5", "tap uiOptionsScreenController/Panel/btnClose", "wait 0.5", "tap btnShop",
                f"until scene {LOBBY}")
        for tab in ("TabPieces", "TabGems", "TabGifts"):
            game.do(f"tap {tab}", *["wait 0.5", "drag 270 800 270 400 0.5"] * 8)


def be_outdated():
    with scratch() as data, scratch() as backend:
        shutil.copytree(ROOT / "assets/backend", backend, dirs_exist_ok=True)
        config = Path(backend) / "config.yaml"
        config.write_text(re.sub(r"(CLIENT_VERSION_\w+): .*", r'\1: "99.0.0"', config.read_text()))
        with WatchedGame(BUILD, data, locale=LANGUAGE, backend=backend) as game:
            game.do(*RETURNING_PLAYER, "until shown popUpNewVersion", "wait 1", "errors")


browse()
be_outdated()
for folder in WALKS:
    for walk in sorted((ROOT / "tests/play" / folder).glob("*.play")):
        follow(walk)
for minigame in games():
    visit(minigame)

faults = [fault for fault, passed in passes.items() if not passed]
print(f"{len(passes)} things judged", *faults, sep="\n")
sys.exit(bool(faults) or not passes)
