#!/usr/bin/env python3
"""Fails when an include reaches past its layer.

    check_layers.py SRC_DIR LAYERS_FILE

LAYERS_FILE has a line per platform module, as src/platform/CMakeLists.txt writes it:
    name: folder folder ... | dependency dependency ...
A platform file may include its own module's headers and those of the modules it depends on, directly or not;
never the game or the app. The game may include the platform and itself, never the app.
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"(platform|game|app)/([^/"]+)/')


def read_modules(layers_file):
    folders, depends = {}, {}
    for line in pathlib.Path(layers_file).read_text().splitlines():
        if not line.strip():
            continue
        name, rest = line.split(":", 1)
        module_folders, module_depends = rest.split("|")
        for folder in module_folders.split():
            folders[folder] = name
        depends[name] = module_depends.split()
    return folders, depends


def reachable(module, depends):
    seen, todo = {module}, [module]
    while todo:
        for dependency in depends.get(todo.pop(), []):
            if dependency not in seen:
                seen.add(dependency)
                todo.append(dependency)
    return seen


def main():
    src, layers_file = pathlib.Path(sys.argv[1]), sys.argv[2]
    folders, depends = read_modules(layers_file)
    problems = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        parts = path.relative_to(src).parts
        layer = parts[0]
        allowed = None
        if layer == "platform":
            module = folders.get(parts[1])
            if module is None:
                problems.append(f"{path}: folder '{parts[1]}' belongs to no platform module")
                continue
            allowed = {folder for folder, owner in folders.items() if owner in reachable(module, depends)}
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target_layer, target_folder = match.groups()
            where = f"{path}:{number}"
            if layer == "platform" and target_layer != "platform":
                problems.append(f"{where}: the engine layer includes the {target_layer} layer")
            elif layer == "platform" and target_folder not in allowed:
                owner = folders.get(target_folder, "?")
                problems.append(f"{where}: module '{folders[parts[1]]}' includes '{target_folder}' "
                                f"(module '{owner}'), which it does not link")
            elif layer == "game" and target_layer == "app":
                problems.append(f"{where}: the game includes the app")
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
