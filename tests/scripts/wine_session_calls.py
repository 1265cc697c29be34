"""The Wine session of a Windows build tree, for the script tests that work
on it: its start and stop, and Wine programs run in its environment."""

import subprocess
from pathlib import Path

SESSION = Path(__file__).resolve().parents[2] / "scripts" / "wine-session"


def session(build, command):
    subprocess.run([SESSION, build, command], check=True, stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL, timeout=300)


def wine(build, *args):
    """Runs a Wine program in the session's environment; its output is read as GBK."""
    script = 'eval "$("$0" "$1" env)"; shift; exec "$WINELOADER" "$@"'
    return subprocess.run(["bash", "-c", script, SESSION, build, *args], stdin=subprocess.DEVNULL,
                          capture_output=True, encoding="gbk", errors="replace", timeout=120)
