#!/usr/bin/env bash
# The home screen from a player's side, from --dump-ui and the preference store on disk, over one data folder that
# the scenarios after the first keep using. Usage: home_screen.sh GAME WORK SCENARIO, with SCENARIO one of
#   first:  a first start: the splash, no coins, the default colour, the sign-in open on day 1, full stamina.
#   signin: day 1 claimed double: 10 coins.
#   colour: a colour bought with exactly 100 coins: none left, in use, and on the tank in level 1.
#   wheel:  a spin and its claim: the prize is paid once.
set -euo pipefail
game=$1
work=$2
scenario=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work"
data=$work/data

fail() { echo "home_screen: $*"; cat "$work/log.txt"; exit 1; }
# Every run starts its calendar at noon on 2027-01-05 in universal time, so that a run around midnight counts the
# same day as the checks below.
start_time=1799150400
# run TIMELINE FRAMES: headless over the data folder; the dump is $work/ui.json
run() {
  local input=()
  [[ $1 == - ]] || input=(--input "$here/$1")
  TZ=UTC "$game" --headless --scene tankHome --seed 3 --data-dir "$data" "${input[@]}" --frames "$2" \
    --start-time "$start_time" --dump-ui "$work/ui.json" >"$work/log.txt" 2>&1 || fail "$1 to frame $2 failed"
  ! grep -q '^\[E\]' "$work/log.txt" || fail "$1 to frame $2 logged errors"
}
expect() { python3 "$here/expect_ui.py" "$work/ui.json" "$@" || fail "$scenario: the screen"; }
pref() { python3 -c "import sqlite3,sys; r=sqlite3.connect(sys.argv[1]).execute('select value from preferences where key=?',(sys.argv[2],)).fetchone(); print(r[0] if r else '')" "$data/preferences.sqlite3" "$1"; }
set_pref() { python3 -c "import sqlite3,sys; c=sqlite3.connect(sys.argv[1]); c.execute('insert or replace into preferences values (?,0,?)',(sys.argv[2],int(sys.argv[3]))); c.commit()" "$data/preferences.sqlite3" "$1" "$2"; }
stored() { [[ $(pref "$1") == "$2" ]] || fail "$scenario: stored $1 is '$(pref "$1")', expected '$2'"; }
# magenta FILE: the share of the screenshot's pixels in the tank colour of slot 7
magenta() { python3 "$here/png_share.py" "$1" FF00FF 70; }
level1_shot() {
  SDL_VIDEODRIVER=offscreen DISPLAY= "$game" --data-dir "$data" --level 1 --frames 90 --screenshot "$1" \
    >"$work/log.txt" 2>&1 || fail "level 1 screenshot failed"
}
slot() { echo "StartCanvas/ShopPanel/Card/Slots/Slot$1/Button/$2"; }

run - 30
scenario=first
expect "Splansh2024/GameName=坦克冲关" -Splansh2024/policy/Card/Agree
expect "StartCanvas/CoinBar/Count=0" AdMore/签到 AdMore/签到/Card/主签到/Day1/guang -AdMore/签到/Card/主签到/Day2/guang \
  -AdMore/签到/Card/主签到/Day1/ylq "AdMore/主页/体力/Value=10"
stored TiLi 10
stored buyColor0 1
stored Coin ""
[[ $scenario == "$3" ]] && { echo "home_screen: $3 as expected"; exit 0; }

case $3 in
  signin)
    run claim_day1_double.json 290
    expect "StartCanvas/CoinBar/Count=10" AdMore/签到/Card/主签到/Day1/ylq -AdMore/签到/Card/主签到/Day1/guang
    stored Coin 10
    stored WEEK 1
    stored DAY 5
    ;;
  colour)
    level1_shot "$work/before.png"
    [[ $(magenta "$work/before.png") == 0.00000 ]] || fail "level 1 shows the colour before it was bought"
    set_pref Coin 100
    run buy_colour7.json 310
    expect "$(slot 7 State)=使用中" "$(slot 0 State)=已拥有" -"$(slot 7 Price)" "StartCanvas/CoinBar/Count=0"
    stored Coin 0
    stored curColor 7
    stored buyColor7 1
    level1_shot "$work/after.png"
    python3 -c "import sys; sys.exit(float(sys.argv[1]) < 0.0005)" "$(magenta "$work/after.png")" \
      || fail "the bought colour is not on the tank in level 1"
    ;;
  wheel)
    run spin_and_claim.json 960
    prize=$(sed -n 's/.*\] \([0-9]*\)抽奖金币，目标值.*/\1/p' "$work/log.txt")
    [[ $(wc -l <<<"$prize") == 1 && -n $prize ]] || fail "not one spin logged: '$prize'"
    expect AdMore/抽奖/领取成功 "AdMore/抽奖/Card/Balance/Value=$prize" "StartCanvas/CoinBar/Count=$prize"
    stored Coin "$prize"
    ;;
  *) echo "home_screen: unknown scenario '$3' (first, signin, colour or wheel)"; exit 2 ;;
esac
echo "home_screen: $3 as expected"
