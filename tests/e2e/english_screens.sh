#!/usr/bin/env bash
# Every screen in English fits, at 1280x720 (headless) and in a tall narrow window (540x960, SDL's offscreen
# driver): from --dump-ui, no shown text is left in Chinese and no translation overflows its box even at its
# smallest size. Usage: english_screens.sh GAME WORK
set -euo pipefail
game=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
assets=$(dirname "$(dirname "$here")")/assets
rm -rf "$work"
mkdir -p "$work"

fail() { echo "english_screens: $*"; exit 1; }
taps() { python3 "$here/account_timeline.py" "$@" >"$work/$name.json"; }
with_level() { cp -r "$assets" "$work/$1"; cp "$here/$2" "$work/$1/scenes/Level1.json"; }
with_level win two_kinds_level.json
with_level saw saw_level.json

# shape NAME wide|tall OPTION...: the screen at the end of one run; a fault is written to $work/NAME-SHAPE.fault
shape() {
  local name=$1 shape=$2 size=(--headless)
  local dump="$work/$name-$shape.json" log="$work/$name-$shape.log"
  # Recording steps fixed 1/60 s frames in the window too, so its input and timers agree however busy the machine is.
  [[ $shape == tall ]] && size=(--window-size 540x960 --record "$work/$name-$shape.replay")
  "$game" --lang en --seed 3 --data-dir "$work/data-$name-$shape" --dump-ui "$dump" "${size[@]}" "${@:3}" >"$log" 2>&1 ||
    { echo "the run failed: $(cat "$log")" >"$work/$name-$shape.fault"; return; }
  python3 - "$dump" >"$work/$name-$shape.fault" <<'PY' && rm "$work/$name-$shape.fault"
import json, re, sys
chinese = re.compile("[\u3000-\u303f\u4e00-\u9fff\uff00-\uffef]")
texts = [e for e in json.load(open(sys.argv[1], encoding="utf-8"))["elements"] if e["shown"] and "text" in e]
faults = [f"{e['path']}: {e['text']!r} is left in Chinese" for e in texts if chinese.search(e["text"])]
faults += [f"{e['path']}: {e['text']!r} overflows its box" for e in texts if e.get("overflows")]
faults += [] if texts else ["no text shows"]
print("\n".join(faults))
sys.exit(1 if faults else 0)
PY
  return 0
}
# check NAME OPTION...: headless at once; in the tall window (software GL) two runs at a time
check() {
  shape "$1" wide "${@:2}"
  while (($(jobs -rp | wc -l) >= 2)); do wait -n || true; done
  shape "$1" tall "${@:2}" &
}
# wide NAME OPTION...: headless only, for long runs whose screen is checked tall elsewhere
wide() { shape "$1" wide "${@:2}"; }

wide welcome --scene Login --frames 60
check login --scene Login --frames 150
name=register taps 130 20 tap:Login/登录板/注册按钮 tap:Login/注册板/注册账号框 type:ab tap:Login/注册板/注册按钮2
check register --scene Login --input "$work/register.json" --frames 230
name=sign-in taps 200 30 tap:Splansh2024/policy/Card/Agree
wide sign-in --scene tankHome --input "$work/sign-in.json" --frames 230
check sign-in-claim --scene tankHome --input "$here/claim_day1_double.json" --frames 245
check shop --scene tankHome --input "$here/buy_colour7.json" --frames 275
check no-coins --scene tankHome --input "$here/buy_colour7.json" --frames 300
wide wheel-prize --scene tankHome --input "$here/spin_and_claim.json" --frames 900
name=stamina taps 200 30 tap:Splansh2024/policy/Card/Agree tap:AdMore/签到/Card/Close tap:AdMore/主页/体力/Open
check stamina --scene tankHome --input "$work/stamina.json" --frames 290
name=advice taps 200 30 tap:Splansh2024/policy/Card/Agree tap:AdMore/签到/Card/Close tap:StartCanvas/HealthNotice
check advice --scene tankHome --input "$work/advice.json" --frames 290
wide level-select --scene SampleScene --frames 60
check level --level 1 --frames 90
check settings --scene SampleScene --input "$here/toggle_music_twice.json" --frames 120
check win --scene SampleScene --assets "$work/win" --input "$here/win_two_kinds.json" --frames 300
check defeat --scene SampleScene --cheats --assets "$work/saw" --input "$here/revive_one_coin_short.json" --frames 200
wait
faults=$(for fault in "$work"/*.fault; do [[ ! -e $fault ]] || sed "s|^|$(basename "$fault" .fault): |" "$fault"; done)
[[ -z $faults ]] || fail "$faults"
echo "english_screens: every screen fits"
