#!/usr/bin/env bash
# --level N boots the game scene and goes straight into level N, as a tap on level select would; a level that
# is not in the level list is refused with a message naming the option and the levels there are.
set -euo pipefail
game=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
fail() { echo "level_option: $*"; cat "$work/log.txt"; exit 1; }

"$game" --headless --frames 60 --seed 3 --data-dir "$work/data" --level 2 >"$work/log.txt" 2>&1 || fail "level 2 exited $?"
grep -q 'Level 2 ready: Level2' "$work/log.txt" || fail "level 2 did not start"
! grep -q '^\[E\]' "$work/log.txt" || fail "errors logged"

status=0
"$game" --headless --frames 60 --data-dir "$work/data" --level 31 >"$work/log.txt" 2>&1 || status=$?
[[ $status == 1 ]] || fail "level 31 exited $status, expected 1"
grep -q -- '--level 31: the level list has levels 1 to 30' "$work/log.txt" || fail "no message for level 31"
echo "level_option: level 2 started straight away, level 31 refused"
