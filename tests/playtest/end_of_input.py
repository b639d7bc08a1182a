#!/usr/bin/env python3
"""A command answered ok has happened, also when it is the last: the playtest tool finishes what its commands started
before its input ends, whether the input is a pipe or a script, and before a `restart`.

    tests/playtest/end_of_input.py BUILD
"""
import subprocess
import sys
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parents[2] / "tools/playtest"))
from driver import CREATOR, RETURNING_PLAYER, Game, require, scratch

BUILD = Path(sys.argv[1])

# Each ends on a save that the tool has answered; the name is the monster's.
CASES = {
    # Saved only once the game has booted, which no command asked for.
    "a monster before the boot": ("Bo", [*RETURNING_PLAYER, "monster Bo robot"]),
    "a monster before a restart": ("Bo", [*RETURNING_PLAYER, "monster Bo robot", "restart"]),
    # The save waits for the pieces still on their way.
    "a save in the creator": ("Zed", [*RETURNING_PLAYER, f"scene {CREATOR}", f"until scene {CREATOR}", "wait 0.5",
                                      "tap 002_HEAD_ALIEN", "tap Row/Body", "tap 003_BODY_SLIME", "tap Row/Done",
                                      "type Zed", "tap Row/Done"]),
}


def saved_names(data):
    with Game(BUILD, data) as game:
        return [monster["name"] for monster in game.do("monsters")["monsters"]]


def piped(data, lines):
    with Game(BUILD, data) as game:
        game.do(*lines)


def scripted(data, lines):
    script = Path(data).with_suffix(".play")
    script.write_text("\n".join(lines) + "\n")
    ended = subprocess.run([BUILD / "zibbo-playtest", "--data-dir", data, script], capture_output=True, text=True)
    # An error that the game logs after the last line is one that no script could collect.
    failure = ended.stderr.strip().splitlines()[-1] if ended.returncode else ""
    require(not failure or "an error was logged" in failure, f"the script ran to its end: {failure}")


def main():
    faults = []
    for case, (name, lines) in CASES.items():
        for play in (piped, scripted):
            with scratch() as folder:
                data = str(Path(folder) / "data")
                play(data, lines)
                if name not in saved_names(data):
                    faults.append(f"{case}, {play.__name__}: {name} was not saved")
    print("\n".join(faults) or "Every save that was answered was made")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
