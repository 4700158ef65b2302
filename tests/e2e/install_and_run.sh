#!/usr/bin/env bash
# `cmake --install` into a temporary prefix: every file in its place (executable, assets, desktop entry, icons of the
# right sizes, AppStream metadata, man page), the desktop entry and the metadata valid; the installed game, moved to
# another prefix, finds its own assets and plays; --assets still wins; a lone executable says where it looked.
set -uo pipefail
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
fail() { echo "install_and_run: $*"; [[ -f $work/log.txt ]] && tail -20 "$work/log.txt"; exit 1; }

id=org.tankgame.TankGame
cmake --install "$build" --prefix "$work/prefix" >"$work/install.txt" 2>&1 || { cat "$work/install.txt"; fail "install failed"; }
prefix=$work/prefix
for file in bin/tankgame share/tankgame/build_list.json share/tankgame/scenes/SampleScene.json \
  share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/man/man6/tankgame.6; do
  [[ -f $prefix/$file ]] || fail "$file is not installed"
done
for size in 48 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [[ -f $icon ]] || fail "no ${size} px icon"
  python3 - "$icon" "$size" <<'PY' || fail "the ${size} px icon is not a ${size} px PNG"
import struct, sys
head = open(sys.argv[1], "rb").read(24)
size = int(sys.argv[2])
assert head[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
assert struct.unpack(">II", head[16:24]) == (size, size), struct.unpack(">II", head[16:24])
PY
done
grep -q "^Icon=$id$" "$prefix/share/applications/$id.desktop" || fail "the desktop entry names another icon"
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate refused the entry"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$work/appstream.txt" 2>&1 ||
  { cat "$work/appstream.txt"; fail "appstreamcli refused the metadata"; }

# Moved elsewhere, the game still finds its assets beside itself: no path of the build is in it.
mv "$prefix" "$work/moved"
game=$work/moved/bin/tankgame
"$game" --version | grep -q "^tankgame [0-9]" || fail "--version printed nothing like a version"
"$game" --headless --frames 60 --data-dir "$work/data" >"$work/log.txt" 2>&1 || fail "the moved game did not run"
grep -qF "Assets from $work/moved/share/tankgame" "$work/log.txt" || fail "the moved game read other assets"
grep -q "Stopped after 60 frames" "$work/log.txt" || fail "the moved game did not play 60 frames"

"$game" --headless --frames 1 --assets "$work/none" --data-dir "$work/data" >"$work/log.txt" 2>&1 &&
  fail "--assets of a missing folder was not refused"
grep -qF "$work/none" "$work/log.txt" || fail "--assets was not the folder read"

mkdir -p "$work/lonely/bin"
cp "$game" "$work/lonely/bin/"
"$work/lonely/bin/tankgame" --headless --frames 1 --data-dir "$work/data" >"$work/log.txt" 2>&1 &&
  fail "a lone executable ran without assets"
grep -qF "Cannot find the game's assets (looked in $work/lonely/share/tankgame" "$work/log.txt" ||
  fail "a lone executable did not say where it looked"
rm -rf "$work/moved" "$work/lonely"
echo "install_and_run: installed, valid, moved and played"
