#!/usr/bin/env python3
"""Lay the rendered pictures together as the game shows them, and make contact
sheets, into out/ (for looking at; nothing here goes into the game).

    python3 check.py
"""

import base64
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "out")
ASSETS = os.path.normpath(os.path.join(HERE, "..", "assets"))
FONT = "Cherry Bomb"


class Screen:
    def __init__(self, h):
        self.h = h
        self.parts = []

    def img(self, name, cx, cy, w=None, h=None):
        p = os.path.join(ASSETS, name)
        if w is None:
            out = subprocess.run(["identify", "-format", "%w %h", p], capture_output=True, text=True).stdout
            w, h = map(int, out.split())
        with open(p, "rb") as fh:
            data = base64.b64encode(fh.read()).decode()
        self.parts.append('<image href="data:image/png;base64,%s" x="%s" y="%s" width="%s" height="%s" '
                          'preserveAspectRatio="none"/>' % (data, cx - w / 2, cy - h / 2, w, h))

    def text(self, s, x, y, size, fill="#ffffff"):
        # the game's embossed text: white with a brown edge, centred on (x, y)
        self.parts.append('<text x="%s" y="%s" font-family="%s" font-size="%s" text-anchor="middle" '
                          'fill="%s" stroke="#8c4500" stroke-width="2" '
                          'paint-order="stroke">%s</text>' % (x, y + size * 0.36, FONT, size, fill, s))

    def save(self, name):
        svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="640" height="%d">%s</svg>'
               % (self.h, "".join(self.parts)))
        sp = os.path.join(OUT, name + ".svg")
        with open(sp, "w") as fh:
            fh.write(svg)
        subprocess.run(["rsvg-convert", sp, "-o", os.path.join(OUT, name + ".png")], check=True)


def board(theme, tall):
    H = 1136 if tall else 960
    off = 200 if tall else 100
    s = Screen(H)
    s.img("images/%s_bg%s.png" % (theme, "5" if tall else ""), 320, H / 2, 640, H)
    s.img("images/18.png", 134, 45)
    for r in range(1, 8):
        for c in range(1, 7):
            s.img("grid_box1.png", 105 * c - 50, 105 * r + off)
    for (c, r) in ((2, 3), (3, 3), (5, 6)):
        s.img("grid_box2.png" if c != 5 else "grid_box3.png", 105 * c - 48, 105 * r + off)
    k = 0
    for r in range(1, 8):
        for c in range(1, 7):
            k += 1
            kind = (k * 7 + r) % 5 + 1
            name = "images/Bear%d%s.png" % (kind, "on" if r == 4 and c < 4 else "")
            if (c, r) == (4, 2):
                name = "images/honey.png"
            s.img(name, 105 * c - 48, 105 * r + off)
    for c in (1, 2, 3):
        s.img("glow/glow2.png", 105 * c - 48, 105 * 4 + off)
    s.img("lines/line2.png", 105 * 1.5 - 48, 105 * 4 + off, 30, 105)
    ty = 110 if tall else 95
    pots = (65, 55, 65) if tall else (45, 35, 45)
    for x, y, n in zip((430, 498, 566), pots, ("pot", "fill_6", "emptyPot")):
        s.img("images/%s.png" % n, x, y, 60, 60)
    s.text(" 15", 320, 40, 36)
    s.text("46000", 130, ty, 26)
    s.text("123456", 500, ty, 26)
    by = 1080 if tall else 926
    s.img("getpower/buymoremoves.png", 320, by, 250, 60)
    if tall:
        s.img("images/homebuttonwin.png", 57, by, 105, 105)
        s.img("powerups/power5.png", 575, by, 105, 105)
    else:
        s.img("images/homebutton.png", 50, by, 60, 60)
        s.img("powerups/power.png", 605, by, 52, 52)
    s.save("board_%s%s" % (theme, "5" if tall else ""))


def sheet():
    """A contact sheet of every sprite (pictures narrower than the screen)."""
    sys.path.insert(0, HERE)
    import build
    names = []
    for name, (mod, w, h, _) in sorted(build.collect().items()):
        if w < 640 and os.path.exists(os.path.join(ASSETS, name)):
            names.append(os.path.join(ASSETS, name))
    subprocess.run(["montage", "-background", "#9ad06a", "-label", "%t", "-pointsize", "11",
                    "-geometry", "160x160>+4+4", "-tile", "10x"] + names +
                   [os.path.join(OUT, "sprites.png")], check=True)


def main():
    os.makedirs(OUT, exist_ok=True)
    for theme in ("wooden", "river", "dirtroad"):
        for tall in (False, True):
            if os.path.exists(os.path.join(ASSETS, "images/%s_bg%s.png" % (theme, "5" if tall else ""))):
                board(theme, tall)
    sheet()
    try:
        import screens_check
        screens_check.main(Screen)
    except ImportError:
        pass


if __name__ == "__main__":
    main()
