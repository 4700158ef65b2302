#!/usr/bin/env bash
# The shipped levels, now level files, play as their old scene files did: the same seeded headless run with the
# same input leaves the same save file (its dates aside), the same log and the same screen.
set -euo pipefail
game=$1
work=$2
assets=$3
old_scenes=$4
rm -rf "$work"
mkdir -p "$work"
cp -r "$assets" "$work/old-assets"
# The old first three levels now stand at 7, 14 and 20.
cp "$old_scenes/Level1.json" "$work/old-assets/scenes/Level7.json"
cp "$old_scenes/Level2.json" "$work/old-assets/scenes/Level14.json"
cp "$old_scenes/Level3.json" "$work/old-assets/scenes/Level20.json"
# Level 20 has been retuned since; the level file it was converted to is kept beside its old scene.
cp -r "$assets" "$work/new-assets"
cp "$old_scenes/Level3.level" "$work/new-assets/levels/Level20.level"
input=$(dirname "$0")/win_two_kinds.json
fail() { echo "level_files_play_as_before: $*"; exit 1; }

for level in 7 14 20; do
    for kind in new old; do
        from=$work/new-assets
        [[ $kind == old ]] && from=$work/old-assets
        run=$work/$kind$level
        "$game" --headless --seed 5 --level $level --seconds 8 --input "$input" --assets "$from" \
            --data-dir "$run/data" --dump-ui "$run/ui.json" >"$run.log" 2>&1 || fail "level $level ($kind) exited $?"
        sed -e "s|$work/old-assets|ASSETS|g" -e "s|$work/new-assets|ASSETS|g" -e "s|$run|RUN|g" "$run.log" >"$run.seen"
    done
    grep -q "Level $level ready" "$work/new$level.log" || fail "level $level did not start"
    diff "$work/new$level.seen" "$work/old$level.seen" || fail "level $level logs differently"
    cmp -s "$work/new$level/ui.json" "$work/old$level/ui.json" || fail "level $level shows something else"
    # Bytes 21-28 and 37-44 of the record are dates of the run.
    for kind in new old; do
        python3 -c 'import sys; d=open(sys.argv[1],"rb").read(); sys.stdout.buffer.write(d[:21]+d[29:37]+d[45:])' \
            "$work/$kind$level/data/save.bin" >"$work/$kind$level.record"
    done
    cmp -s "$work/new$level.record" "$work/old$level.record" || fail "level $level saves something else"
done
echo "level_files_play_as_before: levels 7, 14 and 20 play as their old scenes did"
