#!/usr/bin/env bash
# Runs a command of a Windows build tree's tests with the tree's Wine session
# at a display scale: the prefix's LogPixels, which every Wine process reads
# as it starts. The scale goes back to 96 dpi afterwards, also on failure;
# when this script is killed before it can (CTest ends a test that overran
# with SIGKILL), the session's next start does it, since the scale-owner file
# names this process and it no longer runs.
# The command learns the scale from BATCH_RENAME_EXPECTED_DPI.
#   at-display-scale.sh BUILD_DIR DPI COMMAND [ARGS...]
set -euo pipefail
build=$1 dpi=$2
shift 2
session=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/scripts/wine-session
"$session" "$build" start
{ eval "$("$session" "$build" env)"; } 2>/dev/null
owner=$build/wine/scale-owner

set_scale() {
  timeout 60 "$WINELOADER" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
    >/dev/null 2>&1 </dev/null
}
# This process and its start time (field 22 of its stat, after the name).
stat=$(cat /proc/$$/stat)
read -r -a fields <<<"${stat##*) }"
echo "$$ ${fields[19]}" >"$owner"
trap 'set_scale 96 && rm -f "$owner"' EXIT
set_scale "$dpi"
BATCH_RENAME_EXPECTED_DPI=$dpi "$@"
