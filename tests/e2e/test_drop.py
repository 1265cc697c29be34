"""Real drags from another Wine process onto the running tool: the dropped paths
fill the file list, a click renames the files, and drops elsewhere are refused."""

import unittest

import harness
from harness import (BASE_NAME_BOX, FILE_LIST_BOX, GBK, NOTICE_CAPTION, RENAME_BUTTON, DragSource, ToolTestCase,
                     probe, wait_until, windows_path)

HINT = harness.HINT.encode(GBK)

DROPEFFECT_NONE, DROPEFFECT_COPY = 0, 1


def list_text(paths):
    """The list a drop of `paths` shows: one path alone, more each ended by CR LF."""
    encoded = [windows_path(p).encode(GBK) for p in paths]
    return encoded[0] if len(encoded) == 1 else b"".join(p + b"\r\n" for p in encoded)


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
