"""End-to-end harness: the real .exe under Wine on a virtual X display.

One Wine session (virtual display, private WINEPREFIX, zh_CN.UTF-8 locale) per
build tree, started by scripts/wine-session and shared by every case. Each
case starts the tool by its own process id and stops it again, waits on
conditions with bounded timeouts, drives the window with xdotool, and reads
its state with window_probe.exe (cross-process WM_GETTEXT and
GetGUIThreadInfo). A failing case leaves a screenshot in the build tree.
"""

import contextlib
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
BUILD = Path(os.environ.get("BATCH_RENAME_BUILD", ROOT / "build" / "win")).resolve()
TOOL_EXE = BUILD / "app" / "BatchRename.exe"
PROBE_EXE = BUILD / "tests" / "window_probe.exe"
ACCESSIBLE_NAMES_EXE = BUILD / "tests" / "accessible_names.exe"
DRAG_SOURCE_EXE = BUILD / "tests" / "drag_source.exe"
# The drag source (drag_source.exe) sits in the screen's top-left corner, clear of the centred tool.
SOURCE_AT = (20, 20)
SOURCE_SIZE = (120, 80)
RESULT = re.compile(r"result=0x([0-9A-F]{8}) effect=(\d+)")
SHOWN = re.compile(r"shown effect=(\d+)")
SHOTS = BUILD / "e2e-screenshots"

# Control ids of the members: their place in the window's member table plus one.
NAME_LABEL, BASE_NAME_BOX, RENAME_BUTTON, FILE_LIST_BOX = 1, 2, 3, 4

GBK = "gbk"
WINDOW_TITLE = "文件批量更名工具"
NOTICE_CAPTION = "信息："
# The list's text at start: the hint, indented on its seventh line.
HINT = "\r\n" * 6 + " " * 25 + "把文件拖到这里"


def windows_path(path):
    """The Wine path of a Linux path: the whole file system is drive Z:."""
    return "Z:" + str(Path(path).resolve()).replace("/", "\\")


def wait_until(condition, timeout, what, interval=0.1):
    """Polls `condition` until it returns something truthy; fails after `timeout` s."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout} s waiting for {what}")
        time.sleep(interval)


class Session:
    """The build tree's Wine session, started once per process."""

    _env = None

    @classmethod
    def env(cls):
        if cls._env is None:
            script = ROOT / "scripts" / "wine-session"
            subprocess.run([script, BUILD, "start"], check=True, stdin=subprocess.DEVNULL,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=300)
            exports = subprocess.run([script, BUILD, "env"], check=True, capture_output=True, text=True,
                                     timeout=60).stdout
            env = dict(os.environ)
            for line in exports.splitlines():
                name, _, value = line.removeprefix("export ").partition("=")
                env[name] = subprocess.run(["bash", "-c", f"printf %s {value}"], capture_output=True,
                                           text=True, check=True).stdout
            cls._env = env
        return cls._env

    @classmethod
    def loader(cls):
        return cls.env()["WINELOADER"]

    @classmethod
    def env_with_locale(cls, locale):
        """The session's environment for a program started on the system code
        page of `locale` (en_US.UTF-8: 1252, ja_JP.UTF-8: 932)."""
        return {**cls.env(), "LC_ALL": locale}


# The status Wine itself ends a process with when its loader or its link to
# the wine server gives up on it ("wine: cannot use directory ...", say).
WINE_GAVE_UP = 1


def read_with(exe, attempts=3):
    """The output of a reading tool (it only looks at the tool's window).

    Once in several full test runs such a reader ended with status 1 while the
    window it read was there. Its own code returns only 0, and a crash ends
    with the exception's code; 1 is Wine's own exit on a fatal error, whose
    reason goes to the error output. 1,700 reads made under load, four to
    sixteen at once, while the tool was started and killed over and over, did
    not show it again, so it is taken for Wine's: that status alone is read
    again, each time printed with the error output; any other fails at once."""
    for attempt in range(1, attempts + 1):
        result = subprocess.run([Session.loader(), exe], env=Session.env(), capture_output=True,
                                stdin=subprocess.DEVNULL, timeout=60)
        if result.returncode == 0:
            return result.stdout
        failure = f"{exe.name} ended with status {result.returncode}: {result.stderr.decode(errors='replace')}"
        if result.returncode != WINE_GAVE_UP:
            raise AssertionError(failure)
        print(f"attempt {attempt}: {failure}", file=sys.stderr)
    raise AssertionError(failure)


def probe():
    """The tool window's state as window_probe.exe reports it."""
    return WindowState(json.loads(read_with(PROBE_EXE)))


def accessible_members():
    """{control id: (name, value, role)} of the tool's members, as a screen
    reader reads them from another process (accessible_names.exe)."""
    raw = json.loads(read_with(ACCESSIBLE_NAMES_EXE))
    if not raw["found"]:
        return {}
    text = lambda hex_: bytes.fromhex(hex_).decode("utf-8")
    return {m["id"]: (text(m.get("name", "")), text(m.get("value", "")), m.get("role")) for m in raw["members"]}


class WindowState:
    def __init__(self, raw):
        self.raw = raw
        self.found = raw["found"]

    def member(self, control_id):
        return next(m for m in self.raw["members"] if m["id"] == control_id)

    def text(self, control_id):
        return bytes.fromhex(self.member(control_id)["text"])

    def unicode_text(self, control_id):
        """The member's text as the window holds it, whatever its code page."""
        return bytes.fromhex(self.member(control_id)["wtext"]).decode("utf-8")

    def centre(self, control_id):
        left, top, right, bottom = self.member(control_id)["screen"]
        return (left + right) // 2, (top + bottom) // 2

    @property
    def focus_id(self):
        return self.raw["focus_id"]

    @property
    def message_boxes(self):
        return [MessageBox(box) for box in self.raw["message_boxes"]]


class MessageBox:
    def __init__(self, raw):
        self.raw = raw
        self.caption = bytes.fromhex(raw["text"])
        self.unicode_caption = bytes.fromhex(raw["wtext"]).decode("utf-8")
        statics = [c for c in raw["children"] if c["class"].lower() == "static"]
        self.text = next((t for t in (bytes.fromhex(c["text"]) for c in statics) if t), b"")
        self.unicode_text = next((t for t in (bytes.fromhex(c["wtext"]).decode("utf-8") for c in statics) if t), "")
        self.buttons = [c for c in raw["children"] if c["class"].lower() == "button"]
        self.owner = raw["owner"]


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], env=Session.env(), check=True, timeout=30,
                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL)


@contextlib.contextmanager
def button_held():
    """Holds the left mouse button for the block; releases it on every path,
    so a failed step never leaves the display with the button down."""
    xdotool("mousedown", 1)
    try:
        yield
    finally:
        subprocess.run(["xdotool", "mouseup", "1"], env=Session.env(), timeout=30, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def click_at(x, y):
    # Several steps, so that Wine sees the pointer move as a user moves it.
    xdotool("mousemove", x, y)
    xdotool("mousemove", x + 1, y)
    xdotool("click", 1)


def screenshot(path):
    subprocess.run(["import", "-window", "root", path], env=Session.env(), timeout=30,
                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


class Tool:
    """One running copy of the tool, started and stopped by its process id."""

    def __init__(self, exe=TOOL_EXE, cwd=None, args=(), env=None):
        self.process = subprocess.Popen([Session.loader(), str(exe), *args], cwd=cwd or BUILD,
                                        env=env or Session.env(), stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def wait_for_window(self, timeout=60):
        def shown():
            state = probe()
            return state if state.found and state.raw["window"]["visible"] else None
        return wait_until(shown, timeout, "the tool's window")

    def wait_for_exit(self, timeout=30):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"the tool did not exit within {timeout} s") from None

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGKILL)
            self.process.wait(timeout=30)
        # Let the window disappear before the next case looks for one.
        wait_until(lambda: not probe().found, 30, "the window to go away")

    # Driving the window as a user does.
    def click(self, control_id):
        click_at(*probe().centre(control_id))

    def pointer_over_window(self):
        """With no window manager the X keyboard focus follows the pointer:
        keys reach the window the pointer is over."""
        left, top, right, bottom = probe().raw["window"]["screen"]
        xdotool("mousemove", (left + right) // 2, bottom - 4)

    def type_text(self, text):
        self.pointer_over_window()
        xdotool("type", "--delay", 15, text)

    def key(self, *keys):
        self.pointer_over_window()
        xdotool("key", "--delay", 30, *keys)

    def wait_for_message_box(self, timeout=30):
        return wait_until(lambda: (probe().message_boxes or [None])[0], timeout, "a message box")

    def dismiss_message_box(self):
        box = self.wait_for_message_box()
        left, top, right, bottom = box.buttons[0]["screen"]
        click_at((left + right) // 2, (top + bottom) // 2)
        wait_until(lambda: not probe().message_boxes, 30, "the message box to close")
        return box


class DragSource:
    """drag_source.exe offering `paths`; started and stopped by its process id.
    `env` starts it on another system code page, where its paths are bytes;
    `paths_in` names a file of more paths, one per line, in GBK;
    `unicode_paths_in` one of paths in UTF-8, which it offers as Unicode, as
    Explorer does."""

    def __init__(self, paths, output, env=None, paths_in=None, unicode_paths_in=None):
        self.output = output
        x, y = SOURCE_AT
        width, height = SOURCE_SIZE
        listed = ["--paths-in", windows_path(paths_in)] if paths_in else []
        listed += ["--unicode-paths-in", windows_path(unicode_paths_in)] if unicode_paths_in else []
        args = ["--at", x, y, "--size", width, height, *listed, *map(windows_path, paths)]
        with open(output, "wb") as out:
            self.process = subprocess.Popen([Session.loader(), str(DRAG_SOURCE_EXE), *map(str, args)],
                                            env=env or Session.env(), stdin=subprocess.DEVNULL, stdout=out,
                                            stderr=subprocess.DEVNULL)

    def lines(self):
        return self.output.read_text(errors="replace").splitlines()

    def wait_for_line(self, condition, what, timeout=30):
        return wait_until(lambda: next((l for l in self.lines() if condition(l)), None), timeout, what)

    def wait_until_shown(self):
        self.wait_for_line(lambda l: l == "ready", "the drag source's window")

        def mapped():
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^drag-source$"],
                                   env=Session.env(), capture_output=True, stdin=subprocess.DEVNULL,
                                   timeout=30)
            return found.returncode == 0 and found.stdout.strip()
        wait_until(mapped, 30, "the drag source's X window")

    def drag_to(self, x, y, via=None, steps=8):
        """Presses in the source window, moves in small steps (through `via`, if
        given) to (x, y) and releases there; returns the drop effect the source
        was told."""
        start = (SOURCE_AT[0] + SOURCE_SIZE[0] // 2, SOURCE_AT[1] + SOURCE_SIZE[1] // 2)
        xdotool("mousemove", *start)
        xdotool("mousemove", start[0] + 1, start[1])
        with button_held():
            self.wait_for_line(lambda l: l == "dragging", "the drag to start")
            stops = [start] + ([via] if via else []) + [(x, y)]
            for (from_x, from_y), (to_x, to_y) in zip(stops, stops[1:]):
                for i in range(1, steps + 1):
                    # Pacing of the gesture: Wine can miss a jump from press to release.
                    xdotool("mousemove", from_x + (to_x - from_x) * i // steps,
                            from_y + (to_y - from_y) * i // steps, "sleep", 0.08)
            xdotool("mousemove", x + 1, y, "sleep", 0.08, "mousemove", x, y, "sleep", 0.08)
        line = self.wait_for_line(RESULT.fullmatch, "the drag to end")
        return int(RESULT.fullmatch(line).group(2))

    def effects_shown(self):
        """Each effect the targets under the pointer showed, in order."""
        return [int(m.group(1)) for m in map(SHOWN.fullmatch, self.lines()) if m]

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGKILL)
        self.process.wait(timeout=30)


class ToolTestCase(unittest.TestCase):
    """Starts with a fresh temporary directory; every tool started is stopped."""

    def setUp(self):
        Session.env()
        self.tmp = Path(tempfile.mkdtemp(prefix="e2e-", dir=BUILD))
        self.addCleanup(shutil.rmtree, self.tmp, ignore_errors=True)
        self.tools = []
        self.addCleanup(self._stop_tools)

    def start_tool(self, **kwargs):
        tool = Tool(**kwargs)
        self.tools.append(tool)
        return tool

    def _stop_tools(self):
        for tool in self.tools:
            tool.stop()

    def _callTestMethod(self, method):
        try:
            method()
        except BaseException:
            SHOTS.mkdir(exist_ok=True)
            screenshot(str(SHOTS / f"{self.id()}.png"))
            raise

    def make_files(self, names, directory=None):
        directory = Path(directory or self.tmp)
        directory.mkdir(parents=True, exist_ok=True)
        for name in names:
            (directory / name).write_bytes(f"content of {name}".encode())
        return directory

    def listing(self, directory=None):
        return sorted(p.name for p in Path(directory or self.tmp).iterdir())

    def drop_and_name(self, tool, paths, base_name, unicode=False, locale=None, timeout=60):
        """Drops `paths` onto the running `tool`'s file list from a drag source
        and types `base_name` into its box, then waits until the window shows both.
        `unicode` offers the paths as Unicode, as Explorer does; else they are
        bytes of the drag source's code page: the session's (GBK, read from a
        file, which takes any number of them) or, with `locale`, that locale's
        (given on its command line)."""
        if unicode:
            listed = self.tmp / "unicode-paths.txt"
            listed.write_text("".join(windows_path(p) + "\n" for p in paths), encoding="utf-8")
            source = DragSource([], self.tmp / "drag.out", unicode_paths_in=listed)
        elif locale:
            source = DragSource(paths, self.tmp / "drag.out", env=Session.env_with_locale(locale))
        else:
            listed = self.tmp / "paths.txt"
            listed.write_bytes(b"".join(windows_path(p).encode(GBK) + b"\r\n" for p in paths))
            source = DragSource([], self.tmp / "drag.out", paths_in=listed)
        self.addCleanup(source.stop)
        source.wait_until_shown()
        source.drag_to(*probe().centre(FILE_LIST_BOX))
        # One path alone, more each ended by CR LF.
        dropped = windows_path(paths[0]) if len(paths) == 1 else "".join(windows_path(p) + "\r\n" for p in paths)
        wait_until(lambda: probe().unicode_text(FILE_LIST_BOX) == dropped, timeout, "the dropped paths")
        tool.click(BASE_NAME_BOX)
        tool.type_text(base_name)
        wait_until(lambda: probe().unicode_text(BASE_NAME_BOX) == base_name, 10, "the typed base name")
