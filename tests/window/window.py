#!/usr/bin/env python3
"""The real program, in a real window, with a real mouse. Run under xvfb-run with the build folder as its argument."""
import contextlib
import os
import pwd
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

BUILD = Path(sys.argv.pop(1))
PATIENCE = 120
LOG_LINES = 40
# The narrowest screen that a family's computer may have.
SMALL_SCREEN = 800


def output(*command, **options):
    return subprocess.run([str(word) for word in command], capture_output=True, check=True, **options).stdout


def asked(*command):
    """What a program on the display answers, or None when it fails, as it may: a window that it looks at can go while
    it looks, and a display that has just lost its last program starts afresh, and hangs up on whoever comes then."""
    done = subprocess.run([str(word) for word in command], capture_output=True, text=True)
    return done.stdout if done.returncode == 0 else None


def dialogs():
    """The boxes that the game shows with no window of its own, at any depth (a window manager puts each window in a
    frame of its own); None when the display could not be asked."""
    tree = asked("xwininfo", "-root", "-tree")
    if tree is None:
        return None
    named = re.findall(r'^\s*(0x[0-9a-f]+) "Zibbo"', tree, re.MULTILINE)
    return [window for window in named if "_DIALOG" in (asked("xprop", "-id", window, "_NET_WM_WINDOW_TYPE") or "")]


class Game:
    def __init__(self, process, window):
        self.process = process
        self.window = window

    def click(self, x, y):
        output("xdotool", "mousemove", "--window", self.window, x, y, "click", 1)

    def drag_in(self, other, x, y):
        """A press on another window that is let go over this one."""
        output("xdotool", "mousemove", "--window", other, 20, 20, "mousedown", 1, "mousemove", "--window", self.window,
               x, y, "sleep", 0.2, "mouseup", 1)

    def picture(self, area):
        dump = output("xwd", "-silent", "-id", self.window)
        return output("convert", "xwd:-", "-crop", area, "-depth", 8, "rgb:-", input=dump)


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.data = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def command(self, data=None):
        return [BUILD / "zibbo", "--scene", "SceneEngineFixture", "--data-dir", data or self.data]

    @contextlib.contextmanager
    def telling(self, name, errors, data=None):
        """On any failure, what the program wrote on standard error, and the end of the game's log in `data`."""
        try:
            yield
        except BaseException:
            errors.seek(0)
            print(f"\n{name} wrote on standard error:\n{errors.read()}", file=sys.stderr)
            if data:
                log = Path(data) / "zibbo.log"
                lines = log.read_text(errors="replace").splitlines()[-LOG_LINES:] if log.is_file() else ["(none)"]
                print(f"The end of its log, {log}:", *lines, sep="\n", file=sys.stderr)
            raise

    @contextlib.contextmanager
    def running(self):
        # From another folder, and with no sound card.
        errors = self.enterContext(tempfile.TemporaryFile("w+"))
        process = subprocess.Popen(self.command(), cwd="/", env=os.environ | {"SDL_AUDIODRIVER": "none"},
                                   stderr=errors, text=True)
        try:
            with self.telling("The game", errors, self.data):
                found = None

                def shown():
                    nonlocal found
                    found = asked("xdotool", "search", "--onlyvisible", "--name", "^Zibbo$")
                    return found or process.poll() is not None
                self.until("the window is shown", shown)
                self.assertIsNone(process.poll(), "it ended with no window")
                yield Game(process, int(found.split()[0]))
                process.terminate()
                self.assertEqual(process.wait(PATIENCE), 0)
        finally:
            process.kill()
            process.wait()

    def until(self, what, holds):
        end = time.monotonic() + PATIENCE
        while not holds():
            self.assertLess(time.monotonic(), end, what)
            time.sleep(0.1)

    @contextlib.contextmanager
    def desktop(self):
        """A window manager, which focuses a window as it is clicked, and another program's window beside the game's."""
        errors = self.enterContext(tempfile.TemporaryFile("w+"))
        manager = other = None

        def manages():
            nonlocal manager
            # One that came as the display started afresh was hung up on, and is started again.
            if manager is None or manager.poll() is not None:
                manager = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=errors)
            # The window that it names is its own, and goes with it; one named by a manager that has gone is no proof.
            check = re.search(r"window id # (0x[0-9a-f]+)", asked("xprop", "-root", "_NET_SUPPORTING_WM_CHECK") or "")
            return check and asked("xprop", "-id", check[1], "_NET_SUPPORTING_WM_CHECK") is not None
        try:
            with self.telling("The window manager", errors):
                self.until("the window manager runs", manages)
            other = subprocess.Popen(["xlogo", "-geometry", "120x120+0+0"])

            def shown():
                found = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "^xlogo$"],
                                       capture_output=True, text=True).stdout.split()
                # A manager that is still starting may miss the request to show it.
                found or subprocess.run(["xdotool", "search", "--class", "^xlogo$", "windowmap"], capture_output=True)
                return found
            self.until("the other window is shown", shown)
            yield int(shown()[0])
        finally:
            for process in filter(None, (other, manager)):
                process.terminate()
                process.wait(PATIENCE)

    def refuses(self, command, environment=None, folder="/", stop=None, user=None):
        """It says why on standard error and, when there is a display, in a box that it waits on; then fails. The box
        is closed with Return, or the game is sent the signal `stop` while the box is up. Returns what it said."""
        environment = environment or dict(os.environ)
        as_user = {} if user is None else {"user": user, "group": user, "extra_groups": []}
        data = command[command.index("--data-dir") + 1] if "--data-dir" in command else None
        errors = self.enterContext(tempfile.TemporaryFile("w+"))
        # In a group of its own, so that a box left behind by a game that failed here goes with it.
        process = subprocess.Popen(command, env=environment, cwd=folder, stderr=errors, text=True,
                                   start_new_session=True, **as_user)
        try:
            with self.telling("The game", errors, data):
                if "DISPLAY" in environment:
                    box = self.box(process)
                    if stop:
                        process.send_signal(stop)
                    else:
                        output("xdotool", "key", "--window", box, "Return")
                process.wait(PATIENCE)
                errors.seek(0)
                said = errors.read()
                self.assertEqual(process.returncode, 1)
                self.assertRegex(said, r"(?m)^zibbo: .+")
                # Else the next game's box could be taken for a listing of this one that is out of date.
                if "DISPLAY" in environment:
                    self.until("the box goes with the game", lambda: dialogs() == [])
                return said
        finally:
            with contextlib.suppress(ProcessLookupError):
                os.killpg(process.pid, signal.SIGKILL)
            process.wait()

    def box(self, process):
        """The dialog that the game shows with no window of its own. The game waits until it is closed."""
        found = None

        def shown():
            nonlocal found
            found = dialogs()
            return found or process.poll() is not None
        self.until("a box says why", shown)
        self.assertIsNone(process.poll(), "it ended with no box")
        width = None

        def measured():
            nonlocal width
            listed = asked("xwininfo", "-id", found[0])
            width = listed and int(re.search(r"Width: (\d+)", listed)[1])
            return width
        self.until("the box can be measured", measured)
        self.assertLessEqual(width, SMALL_SCREEN, "the box is wider than a small screen: its end cannot be read")
        return found[0]

    def test_a_click_changes_the_language(self):
        output(BUILD / "zibbo-playtest", "--data-dir", self.data, input=b"answered\n")
        with self.running() as game:
            self.until("the list is drawn", lambda: game.picture("1x1+40+800") == bytes.fromhex("fff4dc"))
            english = game.picture("240x40+150+38")
            game.click(270, 688)
            self.until("the greeting changes", lambda: game.picture("240x40+150+38") != english)

    def test_the_click_that_brings_the_window_back_counts(self):
        output(BUILD / "zibbo-playtest", "--data-dir", self.data, input=b"answered\n")
        with self.desktop() as other, self.running() as game:
            self.until("the list is drawn", lambda: game.picture("1x1+40+800") == bytes.fromhex("fff4dc"))
            leaving = {
                "a click elsewhere": lambda: output("xdotool", "mousemove", "--window", other, 20, 20, "click", 1),
                "a press elsewhere that is let go over the game": lambda: game.drag_in(other, 270, 600),
            }
            for way, leave in leaving.items():
                greeting = game.picture("240x40+150+38")
                leave()
                # For a moment while the focus moves, no window has it.
                self.until("the other window has the focus", lambda: subprocess.run(
                    ["xdotool", "getwindowfocus", "-f"], capture_output=True, text=True).stdout.strip() not in
                    ("", str(game.window)))
                game.click(270, 688)
                self.until(f"after {way}, the first click changes the greeting",
                           lambda: game.picture("240x40+150+38") != greeting)

    def test_damaged_settings_are_set_aside_and_one_game_holds_a_folder(self):
        (self.data / "settings.db").write_text("rubbish" * 100)
        with self.running():
            self.until("it is set aside", lambda: (self.data / "damaged/1/settings.db").exists())
            self.refuses(self.command())

    def test_what_cannot_work_ends_with_a_message(self):
        self.refuses(self.command(), {"PATH": os.environ["PATH"]})
        (self.data / "file").touch()
        self.refuses(self.command(self.data / "file" / "folder"))
        # As a full disk does, when the settings' database cannot be opened.
        (self.data / "jammed" / "settings.db").mkdir(parents=True)
        self.refuses(self.command(self.data / "jammed"))
        # It would put a black box under every translucent picture.
        self.refuses(self.command(), os.environ | {"SDL_RENDER_DRIVER": "software"})

    def test_every_refusal_shows_its_box_while_other_programs_come_and_go(self):
        """A display that has just lost its last program starts afresh, and hangs up on whoever comes meanwhile: so
        may the game's box be, or its window, which goes before the box."""
        (self.data / "file").touch()
        coming = subprocess.Popen(["sh", "-c", "while :; do xprop -root _NET_ACTIVE_WINDOW; done"],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        try:
            for _ in range(20):
                self.refuses(self.command(self.data / "file" / "folder"))
                self.refuses(self.command(), os.environ | {"SDL_RENDER_DRIVER": "software"})
        finally:
            os.killpg(coming.pid, signal.SIGKILL)
            coming.wait()

    def test_a_logout_or_a_kill_ends_the_game_while_its_box_is_up(self):
        (self.data / "file").touch()
        for stop in (signal.SIGTERM, signal.SIGINT):
            with self.subTest(signal=stop.name):
                self.refuses(self.command(self.data / "file" / "folder"), stop=stop)

    def test_a_folder_that_it_could_not_write_is_refused_and_left_as_it_was(self):
        if os.geteuid() != 0:
            self.skipTest("only root can hand a folder to another user, and start the game as both")
        player = 65534
        try:
            name = pwd.getpwuid(player).pw_name
        except KeyError:
            name = f"the user number {player}"
        data = self.data / "data"
        output(BUILD / "zibbo-playtest", "--data-dir", data, input=b"answered\n")
        self.data.chmod(0o755)
        for path in (data, *data.rglob("*")):
            os.lchown(path, player, player)
        for database in ("settings.db", "backend.db"):
            (data / database).chmod(0o444)
        environment = dict(os.environ)
        if "XAUTHORITY" in environment:
            # The player's box needs a key to the display that it can read.
            key = shutil.copy(environment["XAUTHORITY"], self.data / "display-key")
            os.chown(key, player, player)
            environment["XAUTHORITY"] = str(key)

        def snapshot():
            return sorted((str(path), path.lstat().st_mode, path.lstat().st_uid, path.lstat().st_size,
                           path.lstat().st_mtime_ns) for path in (data, *data.rglob("*")))
        before = snapshot()
        for user, said in ((player, f"{data}/backend.db cannot be written: it is read-only"),
                           (0, f"The data folder {data} belongs to {name}, and the game was started as root")):
            with self.subTest(user=user):
                self.assertIn(said, self.refuses(self.command(data), environment, user=user))
                self.assertEqual(snapshot(), before)

    def test_a_data_folder_with_no_name_is_refused_not_made_where_the_game_stands(self):
        nowhere = {name: os.environ[name] for name in ("PATH", "DISPLAY", "XAUTHORITY") if name in os.environ}
        for command, environment in (([BUILD / "zibbo", "--data-dir", ""], None), ([BUILD / "zibbo"], nowhere)):
            with self.subTest(command=command[1:], environment=environment and list(environment)):
                self.refuses(command, environment, self.data)
                self.assertEqual(list(self.data.iterdir()), [])


unittest.main()
