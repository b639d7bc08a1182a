#!/usr/bin/env python3
"""Nothing is lost: not when the game dies or the disk fills in the middle of a save, nor when a file is damaged."""
import itertools
import random
import shutil
import sqlite3
import sys
import unittest
from collections import namedtuple
from contextlib import closing
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parents[2] / "tools/playtest"))
from driver import CREATOR, LOBBY, RETURNING_PLAYER, Died, Game, require_sound_books, scratch

BUILD = sys.argv.pop(1)
MONSTERS_FILE = "save/TU9OU1RFUlNfREFUQQ=="
Standing = namedtuple("Standing", "monsters pieces balances")


class Household(unittest.TestCase):
    """Two monsters and some coins, copied afresh for each mishap."""

    def setUp(self):
        folder = Path(self.enterContext(scratch()))
        self.original, self.data = folder / "original", folder / "data"
        with Game(BUILD, self.original) as game:
            game.do(*RETURNING_PLAYER, "monster Bo robot", "monster Ada dragon 3 0.5", "grant MONSTER_COIN 200")
            game.open(LOBBY)

    def start_over(self):
        shutil.rmtree(self.data, ignore_errors=True)
        shutil.copytree(self.original, self.data)

    def monsters_of(self, game):
        """Each monster's record and pictures."""
        def pictures(name):
            return {file.name: file.read_bytes() for file in (self.data / "save" / name).glob("*")}
        return {record["name"]: (record, pictures(record["name"])) for record in game.do("monsters")["monsters"]}

    def come_back(self):
        """The game must go on: the lobby shows a monster, and its list opens."""
        with Game(BUILD, self.data) as game:
            game.open(LOBBY)
            game.reach("btnMyMonster")
            game.do("tap btnMyMonster", "expect balance MONSTER_COIN cached")
            self.assertEqual(game.do("errors")["errors"], [])
            server = game.do("server")
            standing = Standing(self.monsters_of(game), server["inventory"], server["balances"])
        require_sound_books(self.data)
        self.assertEqual(self.leftovers(standing), [], "a start clears what a save cut short left")
        return standing

    def leftovers(self, standing):
        """Folders that no monster owns, kept aside or not, and what a save, an edit or a write kept while it lasted."""
        strays = [folder for folder in (self.data / "save").iterdir()
                  if folder.is_dir() and folder.name not in standing.monsters]
        kept = [folder for folder in self.data.glob("damaged/*/*") if folder.is_dir()]
        staged = [place.name for place in self.data.glob(".writing*")]
        marked = [place.name for place in self.data.glob("unfinished/*")]
        return strays + kept + staged + marked + (["before-edit"] if (self.data / "before-edit").exists() else [])


class CutShort:
    """Cuts `deed` short at each of its writes in turn. What is left must be all of the old, or all of the new."""

    def attempt(self, cut):
        self.start_over()
        try:
            with Game(BUILD, self.data) as game:
                self.prepare(game)
                game.do(cut, *self.deed)
                return game.do("cut off")["reached"]
        except Died as death:
            if not cut.endswith("die") or "the game crashed" not in str(death):
                raise
            return True

    def outcomes(self, old, new):
        return old, new

    def test(self):
        self.start_over()
        old = self.come_back()
        self.attempt("cut off")
        new = self.come_back()
        self.assertTrue(old != new, "the deed changes something")
        for mishap in ("die", "fail"):
            for writes in itertools.count():
                with self.subTest(mishap=mishap, writes=writes):
                    reached = False
                    reached = self.attempt(f"cut {writes} {mishap}")
                    left = self.come_back()
                    self.assertTrue(left in self.outcomes(old, new),
                                    f"neither old nor new: {list(left.monsters)}, {left.pieces}, {left.balances}")
                if not reached:
                    self.assertGreater(writes, 1)
                    break


class NewSave(CutShort, Household):
    deed = ("tap popUpDone/btnConfirm", "wait 2")
    edited, letters = None, "Cy"

    def prepare(self, game):
        if self.edited:
            game.do(f"set EDIT_MONSTER {self.edited}")
        game.open(CREATOR)
        game.do("tap 002_HEAD_ALIEN", "wait 1", "tap Row/Done", "wait 1")
        if self.letters:
            game.do(f"type {self.letters}")


class Edit(NewSave):
    edited, letters = "Ada", None


class Rename(NewSave):
    edited, letters = "Ada", "lie"


class Release(CutShort, Household):
    deed = ("tap uiPopUpReleaseMonster/btnConfirm", "wait 3")

    def prepare(self, game):
        game.open(LOBBY)
        game.do("tap btnMyMonster", "wait 0.4", "tap Content/Ada", f"until scene {LOBBY}", "wait 0.4",
                "tap btnReleaseMonster", "wait 0.4")


class EndOfRun(CutShort, Household):
    deed = ("tap SecondChance/btnCancel", "until shown btnRetry")

    def prepare(self, game):
        game.open("SceneFallingItems")
        game.start_run()
        game.do("until shown SecondChance 120", "wait 0.5")

    def outcomes(self, old, new):
        """The level is saved on the device first, and then the back end pays."""
        self.assertNotEqual(old.balances, new.balances)
        return old, new, new._replace(balances=old.balances)


class Purchase(CutShort, Household):
    deed = ("tap btnShopCoins", "wait 2", "expect gone UiLoadingScreen")

    def prepare(self, game):
        game.open("SceneShop")
        game.do("tap uiPopUpDailyRewards/Panel/btnClose") if game.sees("uiPopUpDailyRewards") else None
        game.do("tap btnShop", "until scene SceneShop", "reveal PIECE_008_HEAD_ROCKY", "tap PIECE_008_HEAD_ROCKY", "wait 0.5")


class WithABoughtPiece(Household):
    """The books also hold a bought piece."""

    def setUp(self):
        super().setUp()
        with Game(BUILD, self.original) as game:
            Purchase.prepare(self, game)
            game.do(*Purchase.deed)


class DamagedFiles(WithABoughtPiece):
    HARMS = {
        "truncated": lambda content: content[:len(content) // 2],
        "zeroed": lambda content: bytes(len(content)),
        "scrambled": lambda content: random.Random(1).randbytes(len(content)),
        "deleted": lambda content: None,
    }

    def test(self):
        self.start_over()
        healthy = self.come_back()
        files = sorted(str(file.relative_to(self.original)) for file in self.original.rglob("*") if file.is_file())
        self.assertIn(MONSTERS_FILE, files)
        self.assertTrue(healthy.pieces, "a piece was bought")
        for name, (harm, spoil) in itertools.product(files, self.HARMS.items()):
            with self.subTest(file=name, harm=harm):
                self.start_over()
                file = self.data / name
                damaged = spoil(file.read_bytes())
                file.unlink() if damaged is None else file.write_bytes(damaged)
                self.check(name, damaged, healthy)

    def check(self, name, damaged, healthy):
        """A damaged or deleted monsters file or database gives way to its last good copy."""
        with Game(BUILD, self.data) as game:
            game.do(*RETURNING_PLAYER, "until scene SceneTitle", "wait 1", "tap btnStarGame")
            game.reach("btnMyMonster")
            left = self.monsters_of(game)
            server = game.do("server")
            log = game.whole_log()
        require_sound_books(self.data)
        self.assertEqual(*([record for record, _ in monsters.values()] for monsters in (left, healthy.monsters)))
        self.assertEqual((server["balances"], server["inventory"]), (healthy.balances, healthy.pieces))
        if name in ("backend.db", MONSTERS_FILE):
            self.assertRegex(log, "last good copy|sound copy", "what was put back is logged")
        for picture in self.original.glob("save/*/*"):
            if (place := str(picture.relative_to(self.original))) != name:
                self.assertTrue((self.data / place).read_bytes() == picture.read_bytes(), f"{place} is untouched")
        # A copy kept of a sound file is made afresh from it.
        if damaged and not name.startswith("last-good/") and (
                name.endswith(".db") or name == MONSTERS_FILE or name.count("/") == 2):
            self.assertTrue(any(file.read_bytes() == damaged for file in self.data.rglob(Path(name).name)), "it is kept")


class Restore(WithABoughtPiece):
    """A start that puts back the books, or makes their copies afresh, cut short at each of its writes: a sound copy is
    still there, and the next start finishes the work."""
    LOSSES = {
        "damaged": lambda file: file.write_bytes(random.Random(1).randbytes(file.stat().st_size)),
        "missing": lambda file: file.unlink(),
        "none": lambda file: None,
    }

    def cut_start(self, cut):
        """Whether the start-up reached the cut."""
        try:
            with Game(BUILD, self.data, cut=cut) as game:
                return game.do("cut off")["reached"]
        except Died as death:
            self.assertIn("the game crashed" if cut.endswith("die") else "cannot be opened: the disk is full", str(death))
            return True

    def pieces_in_copy(self):
        """What the newest kept copy that passes its check holds; nothing when there is none."""
        for copy in ("last-good/backend.db", "last-good/older/backend.db"):
            try:
                with closing(sqlite3.connect(f"file:{self.data / copy}?mode=ro", uri=True)) as books:
                    if books.execute("PRAGMA quick_check").fetchone() == ("ok",):
                        return sorted(item for item, in books.execute("SELECT item FROM inventory"))
            except sqlite3.DatabaseError:
                continue
        return None

    def test(self):
        self.start_over()
        healthy = self.come_back()
        self.assertTrue(healthy.pieces, "a piece was bought")
        for (loss, spoil), mishap in itertools.product(self.LOSSES.items(), ("die", "fail")):
            for writes in itertools.count():
                with self.subTest(loss=loss, mishap=mishap, writes=writes):
                    reached = False
                    self.start_over()
                    spoil(self.data / "backend.db")
                    spoiled = Path(self.data / "backend.db").read_bytes() if loss == "damaged" else None
                    reached = self.cut_start(f"{writes} {mishap}")
                    self.assertEqual(self.pieces_in_copy(), sorted(healthy.pieces), "a sound copy is still there")
                    left = self.come_back()
                    self.assertEqual((left.balances, left.pieces), (healthy.balances, healthy.pieces))
                    if spoiled:
                        self.assertIn(spoiled, [file.read_bytes() for file in self.data.glob("damaged/*/backend.db")])
                if not reached:
                    self.assertGreater(writes, 1)
                    break


class LostBooks(WithABoughtPiece):
    """backend.db and both its copies are deleted beside the monsters and settings: the log says that the books start
    anew. A new player's first start, whose books are missing too, says nothing of it."""

    def test(self):
        self.start_over()
        for books in ("backend.db", "last-good/backend.db", "last-good/older/backend.db"):
            (self.data / books).unlink()
        with Game(BUILD, self.data) as game:
            game.do(*RETURNING_PLAYER)
            game.open(LOBBY)
            self.assertEqual(game.do("server")["inventory"], [])
            self.assertIn(f"{self.data}/backend.db was missing, and no sound copy of it was found: "
                          f"{self.data}/last-good/backend.db is missing, and {self.data}/last-good/older/backend.db is "
                          "missing, though the data folder holds the settings of an earlier start and saved monsters; "
                          "so the books start anew", game.whole_log())
        with scratch() as folder, Game(BUILD, folder) as game:
            game.do("wait 3")
            self.assertNotIn("no sound copy", game.whole_log())


class LostRecords(Household):
    """The monsters file is lost, and the child goes on to save a new monster: no painting is lost with the records."""
    FILE_STATES = {"deleted": None, "torn": b"torn"}
    COPY_STATES = {"sound": ..., "deleted": None, "torn": b"torn too"}
    edited, letters = None, "Cy"

    def test(self):
        self.start_over()
        healthy = self.come_back()
        paintings = {name: pictures for name, (_, pictures) in healthy.monsters.items()}
        for (file_state, file), (copy_state, copy) in itertools.product(self.FILE_STATES.items(),
                                                                        self.COPY_STATES.items()):
            with self.subTest(file=file_state, copy=copy_state):
                self.start_over()
                for place, content in ((MONSTERS_FILE, file), ("last-good/" + Path(MONSTERS_FILE).name, copy)):
                    if content is None:
                        (self.data / place).unlink()
                    elif content is not ...:
                        (self.data / place).write_bytes(content)
                with Game(BUILD, self.data) as game:
                    game.do(*RETURNING_PLAYER)
                    NewSave.prepare(self, game)
                    game.do(*NewSave.deed)
                with Game(BUILD, self.data) as game:
                    game.do(*RETURNING_PLAYER)
                    game.open(LOBBY)
                    left = self.monsters_of(game)
                    log = game.whole_log()
                self.assertNotRegex(log, "Clearing the folder")
                put_back = set(paintings) if copy is ... else set()
                self.assertEqual(set(left), put_back | {"Cy"})
                for name, pictures in paintings.items():
                    places = [self.data / "save" / name] if name in put_back else list(self.data.glob(f"damaged/*/{name}"))
                    self.assertEqual([{file.name: file.read_bytes() for file in place.glob("*")} for place in places],
                                     [pictures], f"{name}'s paintings are kept, once")


unittest.main()
