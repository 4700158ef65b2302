#!/usr/bin/env bash
# Crash test: plays level 1 headless again and again (coin pickups, the win screen's claim, the next level: each
# writes save.bin or the preference store) and kills the game with SIGKILL at a random moment of each run. After
# every kill save.bin must be a whole record, the one from before the run or a newer one, and the preference store
# must pass SQLite's integrity check without having been set aside. A run that ends before its kill counts as a run,
# not a kill: runs go on until KILLS were killed (at most three times as many runs), so a machine whose load changes
# between runs still gets its kills.
#   kill_during_saves.sh GAME WORK_DIR [KILLS]   (KILLS defaults to 100)
set -euo pipefail
game=$1
work=$2
kills=${3:-100}
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work"
cp -r "$(dirname "$(dirname "$here")")/assets" "$work/assets"
cp "$here/targets_only_level.json" "$work/assets/scenes/Level1.json"
data=$work/data

run_game() {
  "$game" --headless --scene SampleScene --frames 700 --seed "$1" --assets "$work/assets" --data-dir "$data" --log-level error \
    --input "$here/play_first_level.json" >>"$work/log.txt" 2>&1 &
  pid=$!
}

fail() { echo "kill_during_saves: $*"; tail -n 20 "$work/log.txt"; exit 1; }

# Prints the record's LastSavedTime when save.bin is one whole record, else why not.
check_state() {
  python3 - "$data" <<'PY'
import glob, os, sqlite3, struct, sys
data = sys.argv[1]
save = open(os.path.join(data, "save.bin"), "rb").read()
if len(save) != 61: sys.exit(f"save.bin is {len(save)} bytes, not a whole record of 61")
if struct.unpack_from("<i", save, 0)[0] != 1: sys.exit("save.bin has no version 1 header")
if any(save[i] > 1 for i in (4, 5, 6, 7, 16)): sys.exit("save.bin has a flag byte other than 0 or 1")
for offset in (21, 37):
    if struct.unpack_from("<q", save, offset)[0] >> 62 != 1: sys.exit(f"save.bin: the time at {offset} is not UTC")
if glob.glob(os.path.join(data, "*.damaged-*")): sys.exit("the preference store was found damaged and set aside")
verdict = sqlite3.connect(os.path.join(data, "preferences.sqlite3")).execute("PRAGMA integrity_check").fetchone()[0]
if verdict != "ok": sys.exit("preference store: " + verdict)
print(struct.unpack_from("<q", save, 37)[0])
PY
}

# One whole run first: it shows the run saves, and how long a run lasts here.
start=$(date +%s%N)
run_game 1
wait "$pid" || fail "a run without a kill failed"
run_ms=$(( ($(date +%s%N) - start) / 1000000 ))
last_saved=$(check_state) || fail "after a whole run: $last_saved"

killed=0
newer=0
for (( i = 1; killed < kills && i <= 3 * kills; i++ )); do
  run_game "$i"
  delay_ms=$(( RANDOM * run_ms / 32768 ))
  sleep "$(printf '%d.%03d' $((delay_ms / 1000)) $((delay_ms % 1000)))"
  if kill -KILL "$pid" 2>/dev/null; then
    killed=$((killed + 1))
  elif (( delay_ms > 0 )); then
    # That run was over sooner: runs are shorter now than the whole run measured (a busy machine slowed it).
    run_ms=$delay_ms
  fi
  wait "$pid" 2>/dev/null || true
  saved=$(check_state) || fail "after kill $i at ${delay_ms} ms: $saved"
  (( saved >= last_saved )) || fail "after kill $i at ${delay_ms} ms: save.bin went back to an older record"
  (( saved == last_saved )) || newer=$((newer + 1))
  last_saved=$saved
done
echo "kill_during_saves: $killed of $((i - 1)) runs killed at random moments of a ${run_ms} ms run; save.bin whole" \
     "after each ($newer times a newer record than before the run) and the preference store sound"
(( killed == kills )) || fail "only $killed of $((i - 1)) runs were still going when killed"
