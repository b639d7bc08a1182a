"""Drives zibbo-playtest from Python, for the checks that start the game many times over. See docs/endurance.md."""
import json
import os
import re
import select
import signal
import sqlite3
import subprocess
import tempfile
from contextlib import closing
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
LANGUAGES = ("en", "fr", "de", "it", "es")
LOBBY = "SceneMonstersLobby"
CREATOR = "SceneMonsterCreator"
RETURNING_PLAYER = ("answered", "set first_game 1")
FROZEN_SECONDS = 300


class Fault(Exception):
    """The game did not do what it should."""


class Died(Fault):
    pass


def require(holds, rule):
    if not holds:
        raise Fault(f"not so: {rule}")


def scratch():
    """A folder in memory where there is one: these checks sync thousands of files."""
    return tempfile.TemporaryDirectory(prefix="zibbo-", dir="/dev/shm" if Path("/dev/shm").is_dir() else None)


def all_scenes():
    return sorted(file.stem for file in (ROOT / "assets/scenes").rglob("*.yaml"))


def games():
    """The minigames that have a card."""
    return re.findall(r"(?m)^ +- .*game-card,.*scene: (\w+)", (ROOT / "assets/templates/lobby/game-selector.yaml").read_text())


def script_lines(file):
    for line in file.read_text().splitlines():
        if line.startswith("include "):
            yield from script_lines(file.parent / line.split()[1])
        elif line.strip() and not line.lstrip().startswith("#"):
            yield line


def require_sound_books(data):
    with closing(sqlite3.connect(Path(data) / "backend.db")) as books:
        balances = dict(books.execute("SELECT currency, amount FROM balances WHERE amount != 0"))
        ledger = dict(books.execute("SELECT currency, sum(change) AS total FROM ledger GROUP BY 1 HAVING total != 0"))
    require(balances == ledger, f"the balances {balances} are the ledger's {ledger}")


class Game:
    """One playtest process on a data folder. Use it in a `with`."""

    def __init__(self, build, data, **options):
        flags = [word for name, value in options.items() for word in (f"--{name}", str(value))]
        self.log = tempfile.TemporaryFile("w+", errors="replace")
        self.process = subprocess.Popen([Path(build) / "zibbo-playtest", "--data-dir", data, *flags], text=True,
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log, bufsize=1,
                                        start_new_session=True)

    def __enter__(self):
        return self

    def __exit__(self, failure, *_):
        with self.log:
            self.process.communicate()
            if self.process.returncode and not failure:
                raise Died(self.last_words())

    def whole_log(self):
        self.log.seek(0)
        return self.log.read()

    def last_words(self):
        text = self.whole_log()
        report = re.search(r"^.*(==ERROR|runtime error|Assertion)", text, re.MULTILINE)
        return text[report.start():][:4000] if report else text[-600:]

    def ask(self, line):
        """The answer, whether or not the command worked."""
        try:
            self.process.stdin.write(line + "\n")
        except BrokenPipeError:
            self.process.wait()
            raise Died(f"the game died before '{line}':\n{self.last_words()}") from None
        if not select.select([self.process.stdout], [], [], FROZEN_SECONDS)[0]:
            os.killpg(self.process.pid, signal.SIGKILL)  # Each run of the game is a child of the tool.
            raise Died(f"the game froze in '{line}'")
        answer = self.process.stdout.readline()
        if not answer:
            raise Died(f"the game died in '{line}':\n{self.last_words()}")
        return json.loads(answer)

    def do(self, *lines):
        """The last answer. Any failure is a fault."""
        for line in lines:
            answer = self.ask(line)
            if not answer["ok"]:
                raise Fault(f"{line}: {answer['error']}")
        return answer

    def sees(self, target):
        return self.ask(f"expect shown {target}")["ok"]

    def position(self, target):
        return self.do(f"inspect {target}")["position"]

    def in_sight(self, target, margin=0):
        """Whether the node stands within the main camera's view, widened by `margin` world units."""
        seen, camera = self.do("look"), self.do("inspect Camera")
        high = camera["components"]["Camera"]["size"]
        reach = (high * seen["width"] / seen["height"] + margin, high + margin)
        where = zip(self.position(target), camera["position"], reach)
        return all(abs(at - centre) <= most for at, centre, most in where)

    def open(self, scene):
        self.do(f"scene {scene}", f"until scene {scene}", "wait 0.5")

    def reach(self, target):
        """Waits for it, sitting through any advert on the way."""
        for _ in range(240):
            if self.sees("AdvertClose"):
                self.do("wait 5.5")
                self.ask("tap AdvertClose")
            elif self.sees(target) and not self.sees("UiLoadingScreen"):
                return self.do("wait 0.5")
            self.do("wait 0.25")
        raise Fault(f"{target} never came")

    def pick_game(self, scene):
        self.reach("btnMyMonster")
        self.do("tap btnPlay", "wait 1", f"reveal {scene}", "wait 0.5", f"tap {scene}")

    def start_run(self):
        self.reach("Intro/btnPlay")
        self.do("tap Intro/btnPlay", "wait 3.6", "until shown btnPause 2")

    def leave_run(self):
        self.do("tap btnPause", "wait 0.5", "tap btnLeave", "wait 0.5", "tap Leave/btnConfirm")
