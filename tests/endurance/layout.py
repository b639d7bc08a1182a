#!/usr/bin/env python3
"""Walks the player's screens in one language: every text must fit, and every control be big enough and in sight."""
import re
import shutil
import sys
from collections import defaultdict
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parents[2] / "tools/playtest"))
from driver import CREATOR, LOBBY, RETURNING_PLAYER, ROOT, Game, games, require, scratch, script_lines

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


def go_shopping():
    """Every family's and every part's name, as it is offered and as it is handed over."""
    with scratch() as data, WatchedGame(BUILD, data, locale=LANGUAGE) as game:
        game.do(*RETURNING_PLAYER, "grant MONSTER_COIN 9000", "grant SCARE_GEM 9000")
        game.open(CREATOR)
        for piece in ("006_HEAD_BIRDY", "007_HEAD_ROBOT"):
            game.do(f"tap {piece}")
            game.reach("uiPopUpObtainedMonsterPiece")
            game.do("tap uiPopUpObtainedMonsterPiece/btnAccept", "wait 0.5")
        game.do("tap btnShopScareGem", f"until scene {CREATOR}", "tap TabPieces")
        for piece, button in (("008_HEAD_ROCKY", "Coins"), ("008_BODY_ROCKY", "Coins"), ("009_RARM_OCTO", "Coins"),
                              ("010_LARM_BATTY", "Coins"), ("011_RLEG_UNICORN", "Gems"), ("012_LLEG_DRAGON", "Gems")):
            game.do(f"reveal PIECE_{piece}", f"tap PIECE_{piece}", "wait 0.5", f"tap btnShop{button}", "wait 1",
                    "tap uiPopUpObtainedMonsterPiece/btnAccept", "wait 0.5")
        for family in ("ROCKY", "OCTO", "BATTY", "UNICORN", "DRAGON"):
            game.do(f"reveal PACK_{family}", "wait 0.5", f"tap PACK_{family}", "wait 0.5", "tap btnBuy", "wait 1",
                    "tap uiPopUpObtainedMonsterPack/btnAccept", "wait 0.5")


def be_cheered():
    """The dance keeps its last cheer for the tenth win in a row."""
    cheers = re.findall(r"dance/cheer, name: (\w+)", (ROOT / "assets/templates/arcade/dance/floor.yaml").read_text())
    require(cheers, "the dance has cheers")
    with scratch() as data, WatchedGame(BUILD, data, locale=LANGUAGE) as game:
        game.do(*RETURNING_PLAYER, "monster Bo dragon")
        game.open("SceneMonsterDance")
        for cheer in cheers:
            game.do(f"show {cheer}", "wait 0.5", f"expect shown {cheer}/Words")


def be_outdated():
    with scratch() as data, scratch() as backend:
        shutil.copytree(ROOT / "assets/backend", backend, dirs_exist_ok=True)
        config = Path(backend) / "config.yaml"
        config.write_text(re.sub(r"(CLIENT_VERSION_\w+): .*", r'\1: "99.0.0"', config.read_text()))
        with WatchedGame(BUILD, data, locale=LANGUAGE, backend=backend) as game:
            game.do(*RETURNING_PLAYER, "until shown popUpNewVersion", "wait 1", "errors")


browse()
go_shopping()
be_cheered()
be_outdated()
for folder in WALKS:
    for walk in sorted((ROOT / "tests/play" / folder).glob("*.play")):
        follow(walk)
for minigame in games():
    visit(minigame)

faults = [fault for fault, passed in passes.items() if not passed]
print(f"{len(passes)} things judged", *faults, sep="\n")
sys.exit(bool(faults) or not passes)
