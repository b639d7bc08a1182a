#!/usr/bin/env python3
"""Opens every scene by itself, as --scene does. None may log an error."""
import sys
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parents[2] / "tools/playtest"))
from driver import Game, all_scenes, require, scratch

for scene in all_scenes():
    print(scene, flush=True)
    with scratch() as data, Game(sys.argv[1], data) as game:
        game.do("answered", "monster Bo dragon")
        game.open(scene)
        errors = game.do("wait 2", "errors")["errors"]
        require(not errors, f"no errors, but {errors}")
