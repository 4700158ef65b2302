#!/usr/bin/env bash
# --check-levels on a copy of the assets whose first level holds faults a level maker could make (an enemy
# outside its room's zones, a wall closing the way to the next room) and whose second names a template that does
# not exist, and with a tank template whose muzzle sits inside its hull: each fault is named and the run exits
# non-zero; the third level is still played. The copy's level list is cut to three levels: the first two are scene
# files (the old shipped levels, which scene files of the name replace) and the third the first level file.
set -euo pipefail
game=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
assets=$(dirname "$(dirname "$here")")/assets
rm -rf "$work"
mkdir -p "$work"
cp -r "$assets" "$work/assets"
fixtures=$(dirname "$here")/fixtures/level_format
cp "$fixtures/Level1.json" "$fixtures/Level2.json" "$work/assets/scenes/"
cp "$assets/levels/Level1.level" "$work/assets/levels/Level3.level"
python3 - "$work/assets/scenes" <<'PY'
import json, sys
folder = sys.argv[1]
levels = json.load(open(folder + "/../data/LevelsList.json"))
levels["_levels"] = levels["_levels"][:3]
json.dump(levels, open(folder + "/../data/LevelsList.json", "w"), ensure_ascii=False)
level = json.load(open(folder + "/Level1.json"))
for obj in level["objects"]:
    for child in obj.get("children", []):
        if child.get("name") == "Enemy_0":
            child["position"] = [0, 0, 60]
level["objects"].append({"name": "Blocker", "layer": "Obstacle", "position": [0, 1, 12], "scale": [22, 2, 1],
                         "components": [{"type": "BoxCollider"}]})
json.dump(level, open(folder + "/Level1.json", "w"))
level = json.load(open(folder + "/Level2.json"))
level["objects"].append({"name": "Ghost", "template": "NoSuchTank", "position": [0, 0, 0]})
json.dump(level, open(folder + "/Level2.json", "w"))
tank = json.load(open(folder + "/../templates/Enemy.json"))
def sink_muzzle(obj):
    if obj.get("name") == "Muzzle":
        obj["position"] = [0, -0.5, 0]
    for child in obj.get("children", []):
        sink_muzzle(child)
sink_muzzle(tank["object"])
tank["object"]["name"] = "BadTank"
json.dump(tank, open(folder + "/../templates/BadTank.json", "w"))
PY
fail() { echo "check_levels: $*"; cat "$work/out.txt"; exit 1; }
if "$game" --check-levels --assets "$work/assets" >"$work/out.txt" 2>&1; then fail "faulty levels passed"; fi
grep -q "problem: Level1: enemy Room0/Enemy_0 starts outside every zone of room 0" "$work/out.txt" ||
  fail "the enemy outside its zones is not named"
grep -q "problem: Level1: the navigation mesh does not connect the start point to room 1" "$work/out.txt" ||
  fail "the closed way is not named"
grep -q "problem: Level2: template \"NoSuchTank\" does not load" "$work/out.txt" || fail "the missing template is not named"
grep -q "problem: template BadTank: the muzzle of BadTank is 0.00 m from its hull" "$work/out.txt" ||
  fail "the muzzle inside the hull is not named"
grep -Eq "^3 +Level3 +[1-3]/3" "$work/out.txt" || fail "level 3 was not won"
grep -q "Some levels fail." "$work/out.txt" || fail "no verdict"
echo "check_levels: faults named, exit code non-zero"
