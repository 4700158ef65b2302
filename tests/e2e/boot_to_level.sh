#!/usr/bin/env bash
# Boots the game headless on the home screen, agrees to the privacy policy on the splash, closes the sign-in,
# presses start, taps the first level on the level-select screen and checks what reached the disk.
set -euo pipefail
game=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work"
"$game" --headless --scene tankHome --frames 390 --seed 3 --data-dir "$work/data" --input "$here/home_to_level1.json" >"$work/log.txt" 2>&1

fail() { echo "boot_to_level: $*"; cat "$work/log.txt"; exit 1; }
grep -q "Level select: highest level reached 0" "$work/log.txt" || fail "level select did not start"
[[ $(stat -c %s "$work/data/save.bin") == 61 ]] || fail "save.bin is not 61 bytes"
version=$(od -An -t d4 -j 0 -N 4 "$work/data/save.bin" | tr -d ' ')
level_count=$(od -An -t d4 -j 8 -N 4 "$work/data/save.bin" | tr -d ' ')
[[ $version == 1 ]] || fail "save.bin version is $version"
[[ $level_count == 1 ]] || fail "level 1 was not started (LevelCount $level_count)"
[[ -s "$work/data/preferences.sqlite3" ]] || fail "no preference store"
echo "boot_to_level: level 1 started and saved"
