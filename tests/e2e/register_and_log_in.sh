#!/usr/bin/env bash
# The account screen headless with scripted input: on a fresh data folder, register "tanker1"/"secret1", log in,
# agree to the privacy policy on the home screen's splash and go on to level 1; a second run logs in with the same
# account and finds the splash with its policy; a wrong password is told.
#   register_and_log_in.sh GAME WORK_DIR
set -euo pipefail
game=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work"
data=$work/data

fail() { echo "register_and_log_in: $*"; cat "$work/log.txt"; exit 1; }
# The first step once the cover has gone (2 s), then one every 40 frames; a password answer comes a fixed number
# of frames after its button, so the waits below are ample whatever the speed of the machine.
timeline() { python3 "$here/account_timeline.py" 130 40 "$@" >"$work/input.json"; }
run() {
  "$game" --headless --seed 3 --data-dir "$data" --input "$work/input.json" --frames "$1" \
    --dump-ui "$work/ui.json" >"$work/log.txt" 2>&1 || fail "the run exited $?"
  ! grep -q '^\[E\]' "$work/log.txt" || fail "the run logged errors"
  ! grep -q 'secret' "$work/log.txt" || fail "a password reached the log"
}
log_in() {
  echo tap:Login/登录板/账号框 type:tanker1 tap:Login/登录板/密码框 "type:$1" tap:Login/登录板/登录按钮 wait:3000
}
# After the login comes the home screen under its splash, whose privacy policy is up by the time the password has
# been checked: agree, close the sign-in, start, pick level 1.
policy=Splansh2024/policy/Card
tap_level1="tap:$policy/Agree tap:AdMore/签到/Card/Close tap:StartCanvas/Menu/StartBtn tap:LevelSelect/Panel/Grid/Level"

# shellcheck disable=SC2046
timeline tap:Login/登录板/注册按钮 \
  tap:Login/注册板/注册账号框 type:tanker1 tap:Login/注册板/注册密码框 type:secret1 \
  tap:Login/注册板/确认密码框 type:secret1 tap:Login/注册板/注册按钮2 wait:3000 tap:Login/注册板/返回按钮 \
  $(log_in secret1) $tap_level1
run 7000
grep -q "Level select: highest level reached 0" "$work/log.txt" || fail "the first run did not get past the login"
level_count=$(od -An -t d4 -j 8 -N 4 "$data/save.bin" | tr -d ' ')
[[ $level_count == 1 ]] || fail "level 1 was not started (LevelCount $level_count)"

# shellcheck disable=SC2046
timeline $(log_in secret1)
run 3600
python3 "$here/expect_ui.py" "$work/ui.json" "StartCanvas/Menu/StartBtn" -Login/登录板 || fail "the second run did not log in"
python3 "$here/expect_ui.py" "$work/ui.json" "Splansh2024/GameName=坦克冲关" "$policy/Title=用户协议与隐私政策" \
  "$policy/Agree/Label=同意" || fail "no splash and privacy policy after the login"
grep -q "No address service is set" "$work/log.txt" || fail "the splash did not ask for the city"

# shellcheck disable=SC2046
timeline $(log_in secret2)
run 3600
python3 "$here/expect_ui.py" "$work/ui.json" "Login/登录板/提示=密码错误！" || fail "no message for a wrong password"
python3 "$here/expect_ui.py" "$work/ui.json" -StartCanvas/Menu/StartBtn || fail "a wrong password got in"
echo "register_and_log_in: registered, logged in twice (to level 1, then to the home screen); a wrong password was refused"
