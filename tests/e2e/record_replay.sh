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

# The calendar a replay plays on is the recording's, day and time zone: stamina spent out on the recorded day must not
# have come back by the day the replay runs, nor eight hours ahead (a run is refused without stamina; with it, level 1
# starts and the states differ).
calendar=$work/calendar
recorded_at=1780315200  # noon 2026-06-01, universal time: before any day this test runs on
TZ=UTC "$game" --headless --scene tankHome --frames 30 --data-dir "$calendar" --start-time "$recorded_at" \
  >"$work/calendar-first.txt" 2>&1 || fail "the first start on the home screen failed"
python3 - "$calendar/preferences.sqlite3" "$recorded_at" <<'PY'
import sqlite3, sys
store = sqlite3.connect(sys.argv[1])
store.execute("insert or replace into preferences values ('TiLi', 0, 0)")
store.execute("insert or replace into preferences values ('beforeTime', 2, ?)", (str(int(sys.argv[2]) * 1000),))
store.commit()
PY
# Level 1's button is tapped where it would be (a replay keeps positions, not names).
python3 "$here/account_timeline.py" 200 40 tap:Splansh2024/policy/Card/Agree tap:AdMore/签到/Card/Close \
  tap:StartCanvas/Menu/StartBtn | python3 -c 'import json, sys
events = json.load(sys.stdin) + [{"frame": 480, "type": "pointer", "x": 193, "y": 235},
                                 {"frame": 481, "type": "button", "button": "left", "down": True},
                                 {"frame": 482, "type": "button", "button": "left", "down": False}]
json.dump(events, sys.stdout)' >"$work/calendar-input.json"
TZ=UTC "$game" --headless --scene tankHome --frames 900 --seed 5 --data-dir "$calendar" \
  --start-time $((recorded_at + 30)) --input "$work/calendar-input.json" --record "$work/calendar.json" \
  >"$work/calendar-record.txt" 2>&1 || fail "recording on the home screen failed"
grep -q "Level select" "$work/calendar-record.txt" && fail "the recorded run started a level without stamina"
TZ=CST-8 "$game" --headless --replay "$work/calendar.json" >"$work/calendar-replay.txt" 2>&1 ||
  fail "a replay on another day and in another zone than its recording's differs"
echo "record_replay: replays match headless and windowed, and on the recording's calendar; changes are caught"
