#!/usr/bin/env python3
"""Checks a --dump-ui file against expectations, one per argument:
  PATH          the element shows
  PATH=TEXT     the element shows this text
  PATH:SPRITE   the element shows this picture
  -PATH         the element does not show (hidden or not in the dump)
Prints every failed expectation and exits non-zero if there is one."""
import json
import sys


def main(dump_file, expectations):
    shown = {e["path"]: e for e in json.load(open(dump_file, encoding="utf-8"))["elements"] if e["shown"]}
    failures = []
    for expectation in expectations:
        if expectation.startswith("-"):
            if expectation[1:] in shown:
                failures.append(f"{expectation[1:]} shows, expected it gone")
            continue
        path, value, key = expectation, None, None
        for separator, field in (("=", "text"), (":", "sprite")):
            if separator in expectation:
                path, value = expectation.split(separator, 1)
                key = field
                break
        element = shown.get(path)
        if element is None:
            failures.append(f"{path} does not show")
        elif key and element.get(key) != value:
            failures.append(f"{path}: {key} is {element.get(key)!r}, expected {value!r}")
    for failure in failures:
        print(f"{dump_file}: {failure}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2:]))
