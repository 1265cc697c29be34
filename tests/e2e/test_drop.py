"""Real drags from another Wine process onto the running tool: the dropped paths
fill the file list, a click renames the files, and drops elsewhere are refused."""

import re
import signal
import subprocess
import unittest

import harness
from harness import (BASE_NAME_BOX, BUILD, FILE_LIST_BOX, GBK, NOTICE_CAPTION, RENAME_BUTTON, Session,
                     ToolTestCase, button_held, probe, wait_until, windows_path, xdotool)

DRAG_SOURCE_EXE = BUILD / "tests" / "drag_source.exe"
HINT = harness.HINT.encode(GBK)

# The drag source sits in the screen's top-left corner, clear of the centred tool.
SOURCE_AT = (20, 20)
SOURCE_SIZE = (120, 80)
RESULT = re.compile(r"result=0x([0-9A-F]{8}) effect=(\d+)")
SHOWN = re.compile(r"shown effect=(\d+)")
DROPEFFECT_NONE, DROPEFFECT_COPY = 0, 1


def list_text(paths):
    """The list a drop of `paths` shows: one path alone, more each ended by CR LF."""
    encoded = [windows_path(p).encode(GBK) for p in paths]
    return encoded[0] if len(encoded) == 1 else b"".join(p + b"\r\n" for p in encoded)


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


class Dropping(ToolTestCase):
    def drag(self, paths, onto, via=None, unicode=False):
        """Drags `paths` from a fresh drag source onto the centre of member `onto`,
        passing over the centre of member `via` if given; returns the source.
        `unicode` offers them as Unicode, as Explorer does; else as bytes of
        the drag source's code page."""
        outputs = self.tmp / "drag-sources"
        outputs.mkdir(exist_ok=True)
        if unicode:
            listed = outputs / f"{len(self.sources)}.paths"
            listed.write_text("".join(windows_path(p) + "\n" for p in paths), encoding="utf-8")
            source = DragSource([], outputs / f"{len(self.sources)}.out", unicode_paths_in=listed)
        else:
            source = DragSource(paths, outputs / f"{len(self.sources)}.out")
        self.sources.append(source)
        source.wait_until_shown()
        state = probe()
        source.effect = source.drag_to(*state.centre(onto), via=via and state.centre(via))
        return source

    def setUp(self):
        super().setUp()
        self.sources = []
        self.addCleanup(lambda: [source.stop() for source in self.sources])

    def test_dropped_files_fill_the_list_and_the_click_renames_them(self):
        folder = self.make_files(["b.txt", "a.txt", "照片.txt"], self.tmp / "photo")
        dropped = [folder / "b.txt", folder / "a.txt", folder / "照片.txt"]
        tool = self.start_tool()
        tool.wait_for_window()

        # The list takes the drop as a copy (the source allows all, no key is
        # held), and answers it as failed so the source deletes nothing. The
        # paths come as Explorer gives them, Unicode: bytes would be read in
        # the tool's code page (UTF-8), not the drag source's (GBK).
        self.assertEqual(self.drag(dropped, onto=FILE_LIST_BOX, unicode=True).effect, DROPEFFECT_COPY)
        wait_until(lambda: probe().text(FILE_LIST_BOX) == list_text(dropped), 30, "the dropped paths")
        self.assertEqual(self.listing(folder), ["a.txt", "b.txt", "照片.txt"], "a drop moved files")

        tool.click(BASE_NAME_BOX)
        tool.type_text("trip")
        wait_until(lambda: probe().text(BASE_NAME_BOX) == b"trip", 10, "the typed base name")
        tool.click(RENAME_BUTTON)
        box = tool.dismiss_message_box()
        self.assertEqual(box.caption.decode(GBK), NOTICE_CAPTION)
        self.assertEqual(box.text, b"OK")
        self.assertEqual(self.listing(folder), ["trip1.txt", "trip2.txt", "trip3.txt"])
        self.assertEqual((folder / "trip1.txt").read_bytes(), b"content of b.txt")
        self.assertEqual((folder / "trip3.txt").read_bytes(), "content of 照片.txt".encode())

    def test_a_second_drop_replaces_the_first_list(self):
        folder = self.make_files(["a.txt", "b.txt", "c.txt"], self.tmp / "files")
        tool = self.start_tool()
        tool.wait_for_window()

        first = [folder / "a.txt", folder / "b.txt"]
        self.drag(first, onto=FILE_LIST_BOX)
        wait_until(lambda: probe().text(FILE_LIST_BOX) == list_text(first), 30, "the first drop's paths")

        second = [folder / "c.txt"]
        self.drag(second, onto=FILE_LIST_BOX)
        wait_until(lambda: probe().text(FILE_LIST_BOX) == list_text(second), 30,
                   "the second drop's path alone")

    def test_drops_on_the_base_name_box_or_the_button_are_refused(self):
        folder = self.make_files(["a.txt"], self.tmp / "files")
        tool = self.start_tool()
        tool.wait_for_window()

        for member in (BASE_NAME_BOX, RENAME_BUTTON):
            with self.subTest(member=member):
                # Over the list on its way the drag shows a copy, so it reached
                # the tool; released on the member it shows none and ends with none.
                source = self.drag([folder / "a.txt"], onto=member, via=FILE_LIST_BOX)
                self.assertEqual(source.effects_shown()[-2:], [DROPEFFECT_COPY, DROPEFFECT_NONE])
                self.assertEqual(source.effect, DROPEFFECT_NONE)
                # The drag has ended when its effect comes back, and a drop the
                # list took would have set the list before that.
                state = probe()
                self.assertEqual(state.text(FILE_LIST_BOX), HINT)
                self.assertEqual(state.text(BASE_NAME_BOX), b"")
                self.assertEqual(state.message_boxes, [])
        self.assertEqual(self.listing(folder), ["a.txt"])


if __name__ == "__main__":
    unittest.main()
