"""A DLL planted beside the program, as someone may leave one in a Downloads
folder, is never loaded by it.

The planted DLL is uxtheme.dll: after start-up the themed controls load it
(Wine's load trace, WINEDEBUG=+loaddll, shows it loaded after the window's
DLLs), and it is none of Windows' KnownDLLs, so Windows too looks for it in
the program's folder first unless the program restricts the search. Wine
would load its built-in uxtheme without searching the path at all: naming it
native-first in WINEDLLOVERRIDES ("uxtheme=n,b") makes Wine search the DLL
path as Windows does. The planted DLL leaves a marker file beside itself when
loaded. The same start-up without the restriction (unguarded_program.exe)
shows that the marker does appear when the search reaches the folder.
"""

import shutil
import unittest

from harness import BUILD, TOOL_EXE, Session, ToolTestCase

PLANTED_DLL = BUILD / "tests" / "uxtheme.dll"
UNGUARDED_EXE = BUILD / "tests" / "unguarded_program.exe"
MARKER = "planted-dll-loaded"


class PlantedDllTest(ToolTestCase):
    def planted_beside(self, exe):
        downloads = self.tmp / "Downloads"
        downloads.mkdir()
        shutil.copy(exe, downloads)
        shutil.copy(PLANTED_DLL, downloads / "uxtheme.dll")
        return downloads / exe.name

    def marker_once_window_shows(self, exe):
        """Whether the planted DLL was loaded by the time the window shows,
        when the themed controls' DLLs have been loaded."""
        # uxtheme searched on the DLL path, as Windows searches it.
        env = dict(Session.env())
        env["WINEDLLOVERRIDES"] = env.get("WINEDLLOVERRIDES", "") + ";uxtheme=n,b"
        tool = self.start_tool(exe=exe, cwd=exe.parent, env=env)
        tool.wait_for_window()
        return (exe.parent / MARKER).exists()

    def test_without_the_search_restriction_the_planted_dll_is_loaded(self):
        self.assertTrue(self.marker_once_window_shows(self.planted_beside(UNGUARDED_EXE)))

    def test_the_program_never_loads_the_planted_dll(self):
        self.assertFalse(self.marker_once_window_shows(self.planted_beside(TOOL_EXE)))


if __name__ == "__main__":
    unittest.main()
