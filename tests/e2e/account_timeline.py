#!/usr/bin/env python3
"""Writes an input timeline for the account screen to stdout: presses and typing, one step every GAP frames.

    account_timeline.py START GAP STEP...

The first step is at frame START, each next one GAP frames later. A step is "tap:PATH" (the pointer moves onto the UI element at PATH, presses and lets go), "type:TEXT", or
"wait:FRAMES" (that many frames more before the next step, for work that takes real time such as a password hash)."""
import json
import sys


def main(start, gap, steps):
    events, frame = [], start
    for step in steps:
        kind, value = step.split(":", 1)
        if kind == "tap":
            events += [{"frame": frame, "type": "pointer", "target": value},
                       {"frame": frame + 1, "type": "button", "button": "left", "down": True},
                       {"frame": frame + 2, "type": "button", "button": "left", "down": False}]
        elif kind == "type":
            events.append({"frame": frame, "type": "text", "text": value})
        elif kind == "wait":
            frame += int(value)
        else:
            sys.exit(f"unknown step {step}")
        frame += gap
    json.dump(events, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main(int(sys.argv[1]), int(sys.argv[2]), sys.argv[3:])
