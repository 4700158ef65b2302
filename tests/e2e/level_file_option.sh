#!/usr/bin/env bash
# --level-file plays a level file as level 1 and plays it again when it is saved; a broken save is reported with
# its line and column and the game goes on, and the next good save plays.
set -euo pipefail
game=$1
work=$2
level=$3
rm -rf "$work"
mkdir -p "$work"
cp "$level" "$work/edited.level"
fail() { echo "level_file_option: $*"; cat "$work/log.txt"; exit 1; }
wait_for() {
    for _ in $(seq 1 300); do
        [[ $(grep -c -- "$1" "$work/log.txt" || true) -ge $2 ]] && return 0
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}

# Headless frames run as fast as they can: a long run in game time, stopped once the edits have been seen.
"$game" --headless --seconds 100000 --seed 2 --data-dir "$work/data" --level-file "$work/edited.level" \
    >"$work/log.txt" 2>&1 &
pid=$!
wait_for "Level 1 ready" 1 || fail "the level file did not start"
echo "  crat 1 1" >>"$work/edited.level"
wait_for "edited.level:[0-9]*:3: room [0-9]*: unknown statement 'crat'" 1 || fail "the broken save was not reported"
sed -i 's/^  crat 1 1$/  crate 1 1/' "$work/edited.level"
wait_for "Level 1 ready" 2 || fail "the mended save did not play"
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
echo "level_file_option: played, reported the broken save, played the mended one"
