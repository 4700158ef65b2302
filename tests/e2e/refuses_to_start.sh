#!/usr/bin/env bash
# Runs the game with the given arguments and checks that it refuses to start: a non-zero exit and a message that
# matches the expected text. Usage: refuses_to_start.sh GAME EXPECTED ARGS...
set -uo pipefail
game=$1
expected=$2
shift 2
output=$("$game" "$@" 2>&1)
status=$?
if [[ $status -eq 0 ]]; then
  echo "refuses_to_start: the game started and exited 0"; echo "$output"; exit 1
fi
if ! grep -qF -- "$expected" <<<"$output"; then
  echo "refuses_to_start: no message \"$expected\""; echo "$output"; exit 1
fi
echo "refuses_to_start: exit $status, $expected"
