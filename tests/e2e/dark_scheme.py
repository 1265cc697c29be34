"""A dark colour scheme in the build tree's Wine session, for as long as a
`with dark_scheme():` block runs: the button face black and the button text
white, and the values as they were put back however the block ends.

Wine reads a colour from the session's own copy of the scheme first (what
its theme set with SetSysColors while the session runs, kept in a volatile
key), then from the prefix's scheme: both are set.

CTest ends a test that overran with SIGKILL, which runs no `finally`; so
before it changes anything the block writes what it changes, and its own
process as the owner, to the session's colour-scheme-owner record, and the
session's next start puts the values back once that process has gone."""

import contextlib
import os
import subprocess
from pathlib import Path

from harness import BUILD, Session

COLOURS_KEYS = (r"HKCU\Control Panel\Colors",
                r"HKCU\Software\Wine\Temporary System Parameters\Control Panel\Colors")
DARK_SCHEME = {"ButtonFace": "0 0 0", "ButtonText": "255 255 255"}
RECORD = BUILD / "wine" / "colour-scheme-owner"


def reg(*args):
    """Wine's reg; its output is in the session's code page, the values asked for are ASCII."""
    return subprocess.run([Session.loader(), "reg", *args], env=Session.env(), capture_output=True, text=True,
                          encoding="ascii", errors="replace", stdin=subprocess.DEVNULL, timeout=60)


def colour_value(key, name):
    """The value of `name` ("R G B") under `key`, or None when it has none."""
    result = reg("query", key, "/v", name)
    if result.returncode != 0:
        return None
    for line in result.stdout.splitlines():
        fields = line.split(None, 2)
        if len(fields) == 3 and fields[0] == name and fields[1] == "REG_SZ":
            return fields[2].strip()
    return None


def set_colour(key, name, value):
    if value is None:
        reg("delete", key, "/v", name, "/f")
    else:
        reg("add", key, "/v", name, "/t", "REG_SZ", "/d", value, "/f").check_returncode()


def owner():
    """This process as "PID START_TIME", the start time being field 22 of its stat (after the name)."""
    stat = Path(f"/proc/{os.getpid()}/stat").read_text()
    return f"{os.getpid()} {stat.rpartition(') ')[2].split()[19]}"


def record_line(key, name, value):
    return f"absent\t{key}\t{name}\n" if value is None else f"set\t{key}\t{name}\t{value}\n"


@contextlib.contextmanager
def dark_scheme():
    was = {(key, name): colour_value(key, name) for key in COLOURS_KEYS for name in DARK_SCHEME}
    # Written whole under another name and renamed, so a start never reads half a record.
    written = RECORD.with_name(RECORD.name + ".new")
    written.write_text(owner() + "\n" + "".join(record_line(key, name, value) for (key, name), value in was.items()))
    written.replace(RECORD)
    try:
        for key, name in was:
            set_colour(key, name, DARK_SCHEME[name])
        yield
    finally:
        for (key, name), value in was.items():
            set_colour(key, name, value)
        RECORD.unlink()
