#!/usr/bin/env bash
# Builds the program again from a copy of the sources in another directory
# (the files git tracks, as the working tree holds them), now rather than
# when the build tree built it, and checks that the two .exe files are the
# same bytes: no time stamp and no build or source path inside.
#   reproducible.sh SOURCE_DIR TOOLCHAIN_FILE BUILD_TYPE EXE WORK_DIR
set -euo pipefail
source_dir=$1 toolchain=$2 build_type=$3 exe=$4 work=$5

rm -rf "$work"
mkdir -p "$work/elsewhere/source"
trap 'rm -rf "$work"' EXIT
"$(dirname "$0")/copy_tracked.sh" "$source_dir" "$work/elsewhere/source"
cmake -S "$work/elsewhere/source" -B "$work/elsewhere/build-again" \
  -DCMAKE_TOOLCHAIN_FILE="$work/elsewhere/source/cmake/$(basename "$toolchain")" \
  -DCMAKE_BUILD_TYPE="$build_type" -DBATCH_RENAME_TESTS=OFF >/dev/null
cmake --build "$work/elsewhere/build-again" --target BatchRename -j2 >/dev/null
again=$work/elsewhere/build-again/app/BatchRename.exe
if cmp "$exe" "$again"; then
  echo "same bytes: $exe and $again ($(stat -c %s "$exe") bytes)"
else
  echo "FAIL: $exe and $again differ"
  exit 1
fi
