#!/usr/bin/env bash
# The built-in player loses level 8 under seed 1 with too few coins to revive, restarts it and still wins:
# a stick held from before the restart drives again at once, and a tap made while letting go of it still lands.
set -euo pipefail
game=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
fail() { echo "autoplay_restart: $*"; cat "$work/log.txt"; exit 1; }

"$game" --headless --autoplay --until-won --level 8 --seed 1 --seconds 60 --log-level info \
  --data-dir "$work/data" >"$work/log.txt" 2>&1 || fail "exited $?"
[[ $(grep -c 'Level 8 ready: Level8' "$work/log.txt") -ge 2 ]] || fail "the level was not restarted"
grep -q 'Built-in player: 1 wins' "$work/log.txt" || fail "no win after the restart"
echo "autoplay_restart: restarted and won"
