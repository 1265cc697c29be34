#!/usr/bin/env bash
# Copies the files git tracks in SOURCE_DIR into DEST_DIR, as they are in the
# working tree: untracked and ignored files stay behind, and so does a tracked
# file deleted in the working tree. Git refuses a repository that another
# user owns ("dubious ownership"); SOURCE_DIR is the tree being built, so
# this one read names it safe.
#   copy_tracked.sh SOURCE_DIR DEST_DIR
set -euo pipefail
# Git compares the safe directory with the physical path of the work tree.
source_dir=$(cd "$1" && pwd -P)
mkdir -p "$2"
dest=$(cd "$2" && pwd)

cd "$source_dir"
git -c safe.directory="$source_dir" ls-files -z --cached |
  while IFS= read -r -d '' file; do
    if [ -e "$file" ] || [ -L "$file" ]; then printf '%s\0' "$file"; fi
  done |
  tar --null --no-recursion -T - -cf - | (cd "$dest" && tar -xf -)
