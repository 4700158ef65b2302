#!/usr/bin/env bash
# CPack's .deb of a finished build (nothing is built again): its contents listed and checked, its dependencies taken
# from the libraries the game links, and the game unpacked into a temporary root and run from there.
set -uo pipefail
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
fail() { echo "package_deb: $*"; [[ -f $work/log.txt ]] && tail -20 "$work/log.txt"; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.txt" 2>&1 ||
  { cat "$work/cpack.txt"; fail "cpack failed"; }
debs=("$work"/tankgame_*.deb)
deb=${debs[0]}
[[ -f $deb ]] || fail "no .deb made"

echo "package_deb: contents of $(basename "$deb")"
dpkg-deb -c "$deb" | tee "$work/contents.txt"
id=org.tankgame.TankGame
for file in ./usr/bin/tankgame ./usr/share/tankgame/build_list.json ./usr/share/applications/$id.desktop \
  ./usr/share/metainfo/$id.metainfo.xml ./usr/share/man/man6/tankgame.6 \
  ./usr/share/icons/hicolor/48x48/apps/$id.png ./usr/share/icons/hicolor/128x128/apps/$id.png \
  ./usr/share/icons/hicolor/256x256/apps/$id.png; do
  grep -qE " $file\$" "$work/contents.txt" || fail "the package lacks $file"
done

depends=$(dpkg-deb -f "$deb" Depends)
echo "package_deb: Depends: $depends"
# From dpkg-shlibdeps over what the executable links, and the GL dispatch and the font it loads at run time.
for package in libc6 libsdl2-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 libsqlite3-0 libsodium23 libcurl4 \
  libfontconfig1 libepoxy0 libgl1 libegl1 fonts-wqy-microhei; do
  [[ $depends == *"$package"* ]] || fail "Depends lacks $package"
done

dpkg-deb -x "$deb" "$work/root" || fail "the package does not unpack"
"$work/root/usr/bin/tankgame" --headless --frames 60 --data-dir "$work/data" >"$work/log.txt" 2>&1 ||
  fail "the unpacked game did not run"
grep -qF "Assets from $work/root/usr/share/tankgame" "$work/log.txt" || fail "the unpacked game read other assets"
grep -q "Stopped after 60 frames" "$work/log.txt" || fail "the unpacked game did not play 60 frames"
rm -rf "$work/root" "$work/_CPack_Packages"
echo "package_deb: built, listed, unpacked and played"
