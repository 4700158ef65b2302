#!/usr/bin/env python3
"""The options of `tankgame --help`, the README's table and the man page are one set, and --help gives each a
one-line description. Usage: options_documented.py GAME README MANPAGE"""
import re
import subprocess
import sys

game, readme, manpage = sys.argv[1:4]
help_text = subprocess.run([game, "--help"], capture_output=True, text=True, check=True).stdout

# An option line: "  --name ARG    Description".
described = {}
for line in help_text.splitlines():
    match = re.match(r"\s+(?:-\w,)?(--[\w-]+)", line)
    if match:
        parts = re.split(r"\s{2,}", line.strip(), maxsplit=1)
        described[match.group(1)] = parts[1] if len(parts) == 2 else ""

problems = [f"--help: {name} has no description" for name, text in described.items() if len(text.split()) < 2]
in_help = set(described) - {"--help"}

with open(readme, encoding="utf-8") as file:
    table = [row for row in file if row.startswith("| `--")]
in_readme = {name for row in table for name in re.findall(r"`(--[\w-]+)", row.split("|")[1])}
with open(manpage, encoding="utf-8") as file:
    page = file.read().replace("\\-", "-")
in_manpage = set(re.findall(r"^\.B[I]? .*?(--[\w-]+)", page, re.MULTILINE)) - {"--help"}

for name in sorted(in_help - in_readme):
    problems.append(f"README.md: the options table lacks {name}")
for name in sorted(in_readme - in_help):
    problems.append(f"README.md: {name} is not an option of --help")
for name in sorted(in_help - in_manpage):
    problems.append(f"{manpage}: lacks {name}")
for name in sorted(in_manpage - in_help):
    problems.append(f"{manpage}: {name} is not an option of --help")

if problems:
    print("\n".join(problems))
    sys.exit(1)
print(f"{len(in_help)} options, each described in --help, the README and the man page")
