#!/usr/bin/env bash
# Plays level 1 headless from the level-select screen, with a level 1 whose rooms hold only crates to shoot (no
# enemy tanks): drive through both rooms, claim the win screen's reward, and check on disk that the coins were paid
# and the game moved on to level 2.
set -euo pipefail
game=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work"
assets=$(dirname "$(dirname "$here")")/assets
cp -r "$assets" "$work/assets"
cp "$here/targets_only_level.json" "$work/assets/scenes/Level1.json"
"$game" --headless --scene SampleScene --frames 700 --seed 3 --assets "$work/assets" --data-dir "$work/data" \
  --input "$here/play_first_level.json" >"$work/log.txt" 2>&1
! grep -q '^\[E\]' "$work/log.txt" || { echo "play_first_level: errors logged"; cat "$work/log.txt"; exit 1; }

fail() { echo "play_first_level: $*"; cat "$work/log.txt"; exit 1; }
read_int() { od -An -t d4 -j "$1" -N 4 "$work/data/save.bin" | tr -d ' '; }
[[ $(read_int 29) == 2 ]] || fail "LevelNumber is $(read_int 29), expected 2 after advancing"
[[ $(read_int 49) == 1 ]] || fail "CurrentLevelIndex is $(read_int 49), expected 1"
[[ $(read_int 8) == 2 ]] || fail "LevelCount is $(read_int 8), expected 2 level starts"
prefs=$(python3 - "$work/data/preferences.sqlite3" <<'PY'
import sqlite3, sys
rows = dict(sqlite3.connect(sys.argv[1]).execute("select key, value from preferences"))
print(rows.get("Coin", 0), rows.get("Level", 0))
PY
)
read -r coins level <<<"$prefs"
(( coins >= 20 )) || fail "only $coins coins: the level's reward of 20 was not paid"
[[ $level == 1 ]] || fail "highest level reached is $level, expected 1"
echo "play_first_level: level 1 won with $coins coins, level 2 loaded"
