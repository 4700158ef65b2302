#!/usr/bin/env bash
# What the in-game views show a player, read from --dump-ui at the end of short headless runs. Each scenario's input
# timeline is replayed up to the frame of interest: with a seed and the same input a run repeats exactly, so one
# timeline cut at different frames shows the same play at different moments.
# Usage: in_game_views.sh GAME WORK SCENARIO, with SCENARIO one of
#   win:    level 1 holds two still tanks of two kinds in the line of fire; two shots, then the claim.
#   revive: level 1 has a still saw in the tank's way; the cheats panel (--cheats) gives the coins.
#   music:  the settings panel's music row, switched off and on again.
set -euo pipefail
game=$1
work=$2
scenarios=$3
here=$(cd "$(dirname "$0")" && pwd)
assets=$(dirname "$(dirname "$here")")/assets
rm -rf "$work"
mkdir -p "$work"

fail() { echo "in_game_views: $*"; cat "$work/log.txt"; exit 1; }
# assets copy NAME whose level 1 is the fixture FILE
with_level() { cp -r "$assets" "$work/$1"; cp "$here/$2" "$work/$1/scenes/Level1.json"; }
# run ASSETS TIMELINE FRAMES [OPTION...]: a fresh data folder each time; the dump is $work/ui.json
run() {
  rm -rf "$work/data"
  "$game" --headless --scene SampleScene --seed 3 --assets "$1" --data-dir "$work/data" --input "$here/$2" --frames "$3" "${@:4}" \
    --dump-ui "$work/ui.json" >"$work/log.txt" 2>&1 || fail "$2 to frame $3 failed"
  ! grep -q '^\[E\]' "$work/log.txt" || fail "$2 to frame $3 logged errors"
}
expect() { python3 "$here/expect_ui.py" "$work/ui.json" "$@" || fail "$scenario"; }
music_saved() { od -An -t u1 -j 6 -N 1 "$work/data/save.bin" | tr -d ' '; }

win() {
  with_level win "two_kinds_level.json"
  scenario="level ready, before the first touch"
  run "$work/win" win_two_kinds.json 70
  expect "Canvas/LevelInfo/Caption=关卡1" "Canvas/LevelInfo/Icon1:EnemyRandom" "Canvas/LevelInfo/Icon2:EnemyPlain" \
    -Canvas/LevelInfo/Icon3 "Canvas/Coins/Count=0" Canvas/MovementTutor -Canvas/Rounds -Canvas/Cheats
  scenario="a shot in flight"
  run "$work/win" win_two_kinds.json 106
  expect -Canvas/LevelInfo -Canvas/MovementTutor "Canvas/Rounds/Count=2" Canvas/ShootButton
  scenario="half a second after the credit, before the next level"
  run "$work/win" win_two_kinds.json 350
  # Tally by first kill, not by name; the coins: the two tanks' drops, then the level's reward of 20.
  expect "Canvas/WinView/Kind1/Icon:EnemyRandom" "Canvas/WinView/Kind1/Count=1" \
    "Canvas/WinView/Kind2/Icon:EnemyPlain" "Canvas/WinView/Kind2/Count=1" -Canvas/WinView/Kind3 \
    "Canvas/WinView/Reward=20" "Canvas/Coins/Count=22"
}

revive() {
  with_level revive "saw_level.json"
  scenario="revived with exactly the price"
  run "$work/revive" revive_with_the_price.json 180 --cheats
  expect -Canvas/DefeatView "Canvas/Coins/Count=0"
  scenario="one coin short, half a second after pressing revive"
  run "$work/revive" revive_one_coin_short.json 200 --cheats
  expect Canvas/DefeatView "Canvas/DefeatView/getCoinTip/Text=金币不足!" Canvas/DefeatView/CoinPanel "Canvas/Coins/Count=9"
  scenario="one coin short, a second and a bit after pressing revive"
  run "$work/revive" revive_one_coin_short.json 240 --cheats
  expect Canvas/DefeatView -Canvas/DefeatView/getCoinTip Canvas/DefeatView/CoinPanel
}

music() {
  scenario="music switched off"
  run "$assets" toggle_music_twice.json 120
  expect "Canvas/SettingsView/Panel/Music/Label=音乐: 关"
  [[ $(music_saved) == 0 ]] || fail "music off was not saved"
  scenario="music switched on again"
  run "$assets" toggle_music_twice.json 160
  expect "Canvas/SettingsView/Panel/Music/Label=音乐: 开"
  [[ $(music_saved) == 1 ]] || fail "music on again was not saved"
}

case $scenarios in
  win | revive | music) $scenarios ;;
  *) echo "in_game_views: unknown scenario '$scenarios' (win, revive or music)"; exit 2 ;;
esac
echo "in_game_views: $scenarios as expected"
