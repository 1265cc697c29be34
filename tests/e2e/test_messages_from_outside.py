"""Messages any program on the desktop can post to the real tool's window:
none of them hands the window a pointer, so a number in its place crashes
nothing."""

import subprocess
import unittest

from harness import BASE_NAME_BOX, BUILD, Session, ToolTestCase, probe, wait_until

POST_EXE = BUILD / "tests" / "post_to_window.exe"


class MessagesFromOutside(ToolTestCase):
    def test_a_posted_request_for_the_taskbar_object_with_a_bad_pointer_crashes_nothing(self):
        tool = self.start_tool()
        tool.wait_for_window()
        result = subprocess.run([Session.loader(), str(POST_EXE), "BatchRename.TaskbarObject", "16"],
                                env=Session.env(), capture_output=True, stdin=subprocess.DEVNULL, timeout=60)
        self.assertEqual(result.returncode, 0, result.stderr.decode(errors="replace"))
        # The 'z' posted after the message shows once the message was handled.
        def outcome():
            if tool.process.poll() is not None:
                return "the tool ended"
            state = probe()
            if not state.found or not any(m["id"] == BASE_NAME_BOX for m in state.raw["members"]):
                return f"the window is gone: {state.raw}"
            return "handled" if state.text(BASE_NAME_BOX) == b"z" else None
        self.assertEqual(wait_until(outcome, 20, "the message handled or the tool gone"), "handled")
        self.assertIsNone(tool.process.poll())

if __name__ == "__main__":
    unittest.main()
