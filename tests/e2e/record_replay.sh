#!/usr/bin/env bash
# A recorded run replays identically headless and with a window; a replay whose states were changed is refused
# at the first check that differs, one from another version of the game says so, and one drawn on another screen
# size is not replayed on this one.
set -euo pipefail
game=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work"
fail() { echo "record_replay: $*"; cat "$work"/*.txt; exit 1; }

"$game" --headless --frames 300 --seed 5 --data-dir "$work/data" --input "$here/play_first_level.json" \
  --record "$work/run.json" >"$work/record.txt" 2>&1 || fail "recording failed"
"$game" --headless --replay "$work/run.json" >"$work/headless.txt" 2>&1 || fail "headless replay differs"
grep -q "Replay matches the recording: 300 frames, 5 state checks" "$work/headless.txt" || fail "no verdict"
DISPLAY= SDL_VIDEODRIVER=offscreen "$game" --replay "$work/run.json" >"$work/window.txt" 2>&1 ||
  fail "windowed replay differs"

python3 - "$work/run.json" "$work/changed.json" "$work/other.json" <<'PY'
import json, sys
run = json.load(open(sys.argv[1]))
run["checks"][2]["state"] = "%016x" % (int(run["checks"][2]["state"], 16) ^ 1)
json.dump(run, open(sys.argv[2], "w"))
run = json.load(open(sys.argv[1]))
run["version"] = "0.0.1"
json.dump(run, open(sys.argv[3], "w"))
PY
if "$game" --headless --replay "$work/changed.json" >"$work/changed.txt" 2>&1; then fail "a changed replay passed"; fi
grep -q "Replay differs from the recording at frame 180 (it still matched at frame 120)" "$work/changed.txt" ||
  fail "the first differing frame is not named"
if "$game" --headless --replay "$work/other.json" >"$work/other.txt" 2>&1; then fail "another version passed"; fi
grep -q "recorded by version 0.0.1 of the game" "$work/other.txt" || fail "another version is not named"
DISPLAY= SDL_VIDEODRIVER=offscreen "$game" --frames 60 --window-size 800x600 --data-dir "$work/data" \
  --record "$work/small.json" >"$work/small.txt" 2>&1 || fail "windowed recording failed"
if "$game" --headless --replay "$work/small.json" >"$work/small-headless.txt" 2>&1; then
  fail "a replay from an 800x600 window passed headless"
fi
grep -q "recorded on a screen of 800x600 pixels and this one has 1280x720" "$work/small-headless.txt" ||
  fail "the other screen is not named"
DISPLAY= SDL_VIDEODRIVER=offscreen "$game" --replay "$work/small.json" >"$work/small-window.txt" 2>&1 ||
  fail "the 800x600 replay failed in its own window size"
echo "record_replay: replays match headless and windowed; changes are caught"
