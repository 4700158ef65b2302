#!/usr/bin/env bash
# The desktop's own keys and memory, in a window on SDL's offscreen driver:
#  - F12 saves a PNG of the window in $XDG_PICTURES_DIR and a notice at the top says where (or that it failed); it
#    goes after 3 s;
#  - F1 shows the controls and F1 again hides them, as a typed "?" does, but not one typed into a text field;
#  - a player's run (no --frames) keeps the window's size in $XDG_CONFIG_HOME/tankgame/settings.json, with the keys
#    it does not know, and the language given last with --lang; a broken settings file is ignored with a warning,
#    never a crash.
set -uo pipefail
game=$1
work=$2
here=$(dirname "$0")
rm -rf "$work"
mkdir -p "$work"
fail() { echo "desktop_keys: $*"; [[ -f $work/log.txt ]] && tail -20 "$work/log.txt"; exit 1; }
export XDG_CONFIG_HOME=$work/config XDG_PICTURES_DIR=$work/pictures

cat >"$work/keys.json" <<'JSON'
[
 {"frame": 10, "type": "key", "key": "F12", "down": true}, {"frame": 11, "type": "key", "key": "F12", "down": false},
 {"frame": 30, "type": "key", "key": "F1", "down": true}, {"frame": 31, "type": "key", "key": "F1", "down": false}
]
JSON
# The runs fed input record themselves, which steps fixed 1/60 s frames in a window too: the notice's 3 s and the
# input's frames then agree however busy the machine is.
"$game" --level 1 --window-size 800x600 --data-dir "$work/data" --input "$work/keys.json" --frames 60 \
  --record "$work/keys.replay" --dump-ui "$work/shown.json" >"$work/log.txt" 2>&1 || fail "the run with F12 and F1 failed"
shots=("$work"/pictures/tankgame-*.png)
[[ ${#shots[@]} == 1 && -f ${shots[0]} ]] || fail "F12 did not save one screenshot in XDG_PICTURES_DIR"
python3 - "${shots[0]}" <<'PY' || fail "the screenshot is not an 800x600 PNG"
import struct, sys
head = open(sys.argv[1], "rb").read(24)
assert head[:8] == b"\x89PNG\r\n\x1a\n" and struct.unpack(">II", head[16:24]) == (800, 600)
PY
python3 "$here/expect_ui.py" "$work/shown.json" "ScreenshotNotice/Notice/Title=截图已保存" \
  "ScreenshotNotice/Notice/Detail=${shots[0]}" "ControlsHelp/Panel/Title=操作说明" \
  "ControlsHelp/Panel/Fire/Keyboard=画面中左键或空格" || fail "the notice or the controls do not show"

# A pictures folder that cannot be written is told on the screen, not passed off as a saved shot.
touch "$work/not-a-folder"
XDG_PICTURES_DIR=$work/not-a-folder "$game" --level 1 --window-size 800x600 --data-dir "$work/data" \
  --input "$work/keys.json" --frames 40 --record "$work/failed.replay" --dump-ui "$work/failed.json" >"$work/log.txt" 2>&1 ||
  fail "a failed shot ended the run"
grep -q "W.*Screenshot not saved" "$work/log.txt" || fail "a failed shot was not warned of"
python3 "$here/expect_ui.py" "$work/failed.json" "ScreenshotNotice/Notice/Title=截图失败" || fail "a failed shot was not told"

# Five seconds on: the notice is gone, F1 closed the controls; then "?" opens them and F1 closes them once more.
cat >"$work/toggle.json" <<'JSON'
[
 {"frame": 10, "type": "key", "key": "F12", "down": true}, {"frame": 11, "type": "key", "key": "F12", "down": false},
 {"frame": 20, "type": "key", "key": "F1", "down": true}, {"frame": 21, "type": "key", "key": "F1", "down": false},
 {"frame": 40, "type": "key", "key": "F1", "down": true}, {"frame": 41, "type": "key", "key": "F1", "down": false},
 {"frame": 60, "type": "text", "text": "?"}
]
JSON
"$game" --level 1 --window-size 800x600 --data-dir "$work/data" --input "$work/toggle.json" --seconds 5 \
  --record "$work/toggle.replay" --dump-ui "$work/later.json" >"$work/log.txt" 2>&1 || fail "the run toggling the controls failed"
python3 "$here/expect_ui.py" "$work/later.json" -ScreenshotNotice/Notice "ControlsHelp/Panel/Title=操作说明" ||
  fail "the notice stayed, or \"?\" did not open the controls"
shots=("$work"/pictures/tankgame-*.png)
[[ ${#shots[@]} == 2 ]] || fail "the second screenshot took the first one's name"

# A "?" typed into a text field is the field's.
python3 "$here/account_timeline.py" 130 40 tap:Login/登录板/账号框 "type:ab?c" >"$work/typing.json"
"$game" --headless --seed 3 --data-dir "$work/typing" --input "$work/typing.json" --frames 260 \
  --dump-ui "$work/typing-ui.json" >"$work/log.txt" 2>&1 || fail "the typing run failed"
python3 "$here/expect_ui.py" "$work/typing-ui.json" "Login/登录板/账号框/Text=ab?c" -ControlsHelp/Panel ||
  fail "a \"?\" typed into a field opened the controls"

# A player's run: started without a length, ended as the desktop ends it (SIGTERM), it keeps the window's size.
play() {
  "$game" --data-dir "$work/data" "$@" >"$work/log.txt" 2>&1 &
  local pid=$!
  # The font is loaded when the first frame lays out its texts.
  for _ in $(seq 100); do grep -q "UI font: " "$work/log.txt" && break; sleep 0.1; done
  sleep 0.5
  kill -TERM $pid
  wait $pid || fail "the game did not end cleanly on SIGTERM"
  grep -q "Stopped after" "$work/log.txt" || fail "the game did not stop its frames"
}
settings=$XDG_CONFIG_HOME/tankgame/settings.json
mkdir -p "$(dirname "$settings")"
echo '{"window": {"width": 700, "height": 500}, "language": "zh", "fromAnotherVersion": [1, 2]}' >"$settings"
play
grep -q "Window 700x500" "$work/log.txt" || fail "the remembered size was not used"
python3 - "$settings" <<'PY' || fail "the settings file lost a key: $(cat "$settings")"
import json, sys
settings = json.load(open(sys.argv[1]))
assert settings["window"]["width"] == 700 and settings["window"]["height"] == 500, settings
assert settings["window"]["fullscreen"] is False and "display" in settings["window"], settings
assert settings["language"] == "zh" and settings["fromAnotherVersion"] == [1, 2], settings
PY

# The language given once is the language of the next runs.
play --lang en
grep -q '"language": *"en"' "$settings" || fail "--lang was not remembered: $(cat "$settings")"
play --dump-ui "$work/remembered-ui.json"
python3 "$here/expect_ui.py" "$work/remembered-ui.json" "Login/登录板/登录按钮/Label=Log in" ||
  fail "the remembered language was not used"

echo '{"window": {"width": 70' >"$settings"
play
grep -q "W.*settings.json.*the defaults are used" "$work/log.txt" || fail "a broken settings file was not warned of"
grep -q "Window 1280x720" "$work/log.txt" || fail "a broken settings file did not give the default window"
python3 -c "import json, sys; json.load(open(sys.argv[1]))" "$settings" || fail "the settings file was not mended"
echo "desktop_keys: screenshot, notice, controls and the remembered window all work"
