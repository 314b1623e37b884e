#!/bin/sh
# Lays out the program's folder tree (QUORVEL_ROOT, or ~/Plovaprogram) when parts of it are
# missing; files already there are never replaced.
set -e
here="$(cd "$(dirname "$0")/.." && pwd)"
root="${QUORVEL_ROOT:-$HOME/Plovaprogram}"
for d in "System" "Programming Examples" "Data Files" "Media Files" "Maze"; do
  mkdir -p "$root/$d"
done
if [ -d "$here/data" ]; then
  (cd "$here/data" && find . -type f) | while read -r f; do
    [ -e "$root/$f" ] || { mkdir -p "$(dirname "$root/$f")"; cp "$here/data/$f" "$root/$f"; }
  done
fi
