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


def output(*command, **options):
    return subprocess.run([str(word) for word in command], capture_output=True, check=True, **options).stdout


class Game:
    def __init__(self, process):
        self.process = process
        self.window = int(output("xdotool", "search", "--sync", "--onlyvisible", "--name", "^Zibbo$", timeout=PATIENCE))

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
    def running(self):
        # From another folder, and with no sound card.
        process = subprocess.Popen(self.command(), cwd="/", env=os.environ | {"SDL_AUDIODRIVER": "none"})
        try:
            yield Game(process)
            process.terminate()
            self.assertEqual(process.wait(PATIENCE), 0)
        finally:
            process.kill()

    def until(self, what, holds):
        end = time.monotonic() + PATIENCE
        while not holds():
            self.assertLess(time.monotonic(), end, what)
            time.sleep(0.1)

    @contextlib.contextmanager
    def desktop(self):
        """A window manager, which focuses a window as it is clicked, and another program's window beside the game's."""
        manager = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        other = None
        try:
            self.until("the window manager runs",
                       lambda: subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True,
                                              text=True).stdout.count("window id") > 0)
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
        # In a group of its own, so that a box left behind by a game that failed here goes with it.
        process = subprocess.Popen(command, env=environment, cwd=folder, stderr=subprocess.PIPE, text=True,
                                   start_new_session=True, **as_user)
        try:
            if "DISPLAY" in environment:
                box = self.box(process)
                if stop:
                    process.send_signal(stop)
                else:
                    output("xdotool", "key", "--window", box, "Return")
            errors = process.communicate(timeout=PATIENCE)[1]
            self.assertEqual(process.returncode, 1)
            self.assertRegex(errors, r"(?m)^zibbo: .+")
            return errors
        finally:
            with contextlib.suppress(ProcessLookupError):
                os.killpg(process.pid, signal.SIGKILL)
            process.communicate()

    def box(self, process):
        """The dialog that the game shows with no window of its own. The game waits until it is closed."""
        def dialogs():
            tree = output("xwininfo", "-root", "-children", text=True)
            named = re.findall(r'^\s*(0x[0-9a-f]+) "Zibbo"', tree, re.MULTILINE)
            # A window may go between the two looks, as the game's own does before its box comes.
            props = (subprocess.run(["xprop", "-id", window], capture_output=True, text=True) for window in named)
            return [window for window, prop in zip(named, props) if "_DIALOG" in prop.stdout]
        self.until("a box says why", lambda: dialogs() or process.poll() is not None)
        self.assertIsNone(process.poll(), "it ended with no box")
        return dialogs()[0]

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
