#!/usr/bin/env python3
"""The window tests' virtual display takes one program after another: what one client leaves on the server is
still there for the next, so the server did not start afresh when its last client left, and three thousand
clients in a row, each leaving before the next comes, all get in.

Exits 77 (skipped) when Xvfb is not installed."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop  # noqa: E402

CLIENTS = 3000
NAME = b"QUOBBLY_LEFT_BEHIND"


def main():
    try:
        display = desktop.VirtualDisplay()
    except desktop.Missing as missing:
        print(f"skipped: {missing} is not installed")
        return 77
    x11 = desktop.xlib()
    with display:
        try:
            with desktop.connection(display.name) as server:
                x11.XInternAtom(server, NAME, 0)
            with desktop.connection(display.name) as server:
                kept = x11.XInternAtom(server, NAME, 1)  # only if it exists
        except RuntimeError as refused:
            print(f"FAILED: the second client was turned away: {refused}")
            return 1
        if not kept:
            print("FAILED: the name that the first client made was gone for the second")
            return 1
        turned_away = 0
        for _ in range(CLIENTS):
            try:
                with desktop.connection(display.name):
                    pass
            except RuntimeError:
                turned_away += 1
    if turned_away:
        print(f"FAILED: {turned_away} of {CLIENTS} clients in a row were turned away")
        return 1
    print(f"all {CLIENTS} clients in a row got in")
    return 0


if __name__ == "__main__":
    sys.exit(main())
