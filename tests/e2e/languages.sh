#!/usr/bin/env bash
# The game in English and in Chinese, from --dump-ui: level select and a level in English show English texts and no
# Chinese one; the locale chooses English as --lang does; the Chinese run shows the texts as written whichever way
# it is chosen, on the same screen layout as the English run; the built-in player, which reads the buttons' labels,
# plays alike in both; an unknown --lang is refused naming the option and the languages.
# Usage: languages.sh GAME WORK
set -euo pipefail
game=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work"

fail() { echo "languages: $*"; exit 1; }
# dump NAME [OPTION...]: a headless run over a fresh data folder; the dump is $work/NAME.json
dump() {
  local name=$1
  shift
  rm -rf "$work/data"
  "$game" --headless --seed 3 --data-dir "$work/data" --dump-ui "$work/$name.json" "$@" >"$work/$name.log" 2>&1 ||
    fail "$name: the run failed: $(cat "$work/$name.log")"
  ! grep -q '^\[E\]' "$work/$name.log" || fail "$name logged errors: $(grep '^\[E\]' "$work/$name.log")"
}
expect() { python3 "$here/expect_ui.py" "$work/$1.json" "${@:2}" || fail "$1: the screen"; }
# no_chinese NAME: no shown text of the dump has a Chinese character
no_chinese() {
  python3 - "$work/$1.json" <<'PY' || fail "$1: texts left in Chinese"
import json, re, sys
chinese = re.compile("[\u3000-\u303f\u4e00-\u9fff\uff00-\uffef]")
left = [(e["path"], e["text"]) for e in json.load(open(sys.argv[1], encoding="utf-8"))["elements"]
        if e["shown"] and chinese.search(e.get("text", ""))]
for path, text in left:
    print(f"{path}: {text}")
sys.exit(1 if left else 0)
PY
}
# same_layout A B: the two dumps show the same elements in the same rectangles
same_layout() {
  python3 - "$work/$1.json" "$work/$2.json" <<'PY' || fail "$1 and $2 differ in layout"
import json, sys
a, b = ([(e["path"], e["kind"], e["shown"], e["rect"]) for e in json.load(open(f, encoding="utf-8"))["elements"]]
        for f in sys.argv[1:])
sys.exit(0 if a == b else 1)
PY
}

dump select-en --scene SampleScene --frames 60 --lang en
expect select-en "LevelSelect/Panel/Title=Choose a level"
no_chinese select-en

dump level-en --level 1 --frames 90 --lang en
expect level-en "Canvas/LevelInfo/Caption=Level 1" "Canvas/Coins/Count=0"
no_chinese level-en

LC_ALL= LANGUAGE= LANG=en_GB.UTF-8 dump select-locale-en --scene SampleScene --frames 60
cmp -s "$work/select-en.json" "$work/select-locale-en.json" || fail "LANG=en_GB.UTF-8 does not show English"

dump select-zh --scene SampleScene --frames 60 --lang zh
expect select-zh "LevelSelect/Panel/Title=选择关卡"
dump select-default --scene SampleScene --frames 60
LC_ALL= LANGUAGE= LANG=zh_CN.UTF-8 dump select-locale-zh --scene SampleScene --frames 60
LC_ALL= LANGUAGE= LANG=de_DE.UTF-8 dump select-locale-de --scene SampleScene --frames 60
for other in select-default select-locale-zh select-locale-de; do
  cmp -s "$work/select-zh.json" "$work/$other.json" || fail "$other does not show the Chinese texts as written"
done
same_layout select-zh select-en
dump level-zh --level 1 --frames 90 --lang zh
expect level-zh "Canvas/LevelInfo/Caption=关卡1"
same_layout level-zh level-en

# Level 1 won, claimed (the "Claim" button found by its English label) and level 2 won too, in either language.
for language in en zh; do
  dump autoplay-$language --autoplay --level 1 --frames 1500 --lang $language
  grep -o 'Built-in player: .*' "$work/autoplay-$language.log" >"$work/autoplay-$language.txt" || fail "no autoplay line"
done
grep -q 'Built-in player: 2 wins' "$work/autoplay-en.txt" || fail "the English built-in player: $(cat "$work/autoplay-en.txt")"
cmp -s "$work/autoplay-en.txt" "$work/autoplay-zh.txt" || fail "the built-in player plays differently in English"

if "$game" --headless --frames 1 --lang fr >"$work/fr.log" 2>&1; then fail "--lang fr was taken"; fi
grep -q -- '--lang: expected en or zh, got fr' "$work/fr.log" || fail "--lang fr: $(cat "$work/fr.log")"
echo "languages: as expected"
