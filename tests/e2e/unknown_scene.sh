#!/usr/bin/env bash
# Starting in a scene the build list does not name ends the run at once with exit code 1 and says why.
set -uo pipefail
game=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
"$game" --headless --scene NoSuchScene --frames 1 --data-dir "$work/data" >"$work/log.txt" 2>&1
code=$?

fail() { echo "unknown_scene: $*"; cat "$work/log.txt"; exit 1; }
[[ $code == 1 ]] || fail "exit code $code, expected 1"
grep -qF "Scene 'NoSuchScene' couldn't be loaded because it is not in the build list" "$work/log.txt" ||
  fail "no message naming the scene"
grep -q "Stopped after" "$work/log.txt" && fail "frames ran"
echo "unknown_scene: refused with exit code 1"
