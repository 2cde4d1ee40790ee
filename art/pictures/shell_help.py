"""The two help pages and their background: pictures first, few words."""

import math
import random

from common import svg as S
from common import palette as P
from common import scenery as C
from common.svg import f, group, path, circle, ellipse, rect, lettering
from common import bear as B
from common import pot as POT
from common import button as BTN
from common import panel as PN

W = 640
INK = P.OUTLINE


# ---- helpers ------------------------------------------------------------------------
def heading(d, text, y=114):
    return lettering(d, text, W / 2, y, 38, gradient=("#fff2a0", "#f0a000"))


def caption(d, text, x, y, size=32, anchor="middle"):
    return lettering(d, text, x, y, size, fill="#ffffff", outline=INK, anchor=anchor)


def cell(d, x, y, s, kind="plain"):
    """A board cell of side s, top-left (x, y). kind plain, tile (whole) or cracked."""
    out = ""
    if kind == "plain":
        g = d.linear([(0, "#f7e3bf"), (1, "#e8c891")], 0, 0, 0, 1)
        out += rect(x + 2, y + 2, s - 4, s - 4, rx=s * 0.16, fill=g, stroke="#c49a5e", stroke_width=2)
    else:
        cracked = kind == "cracked"
        top, bot = ("#d6a060", "#a8733a") if cracked else ("#ffd860", "#e09a18")
        g = d.linear([(0, top), (1, bot)], 0, 0, 1, 1)
        edge = "#6b3a10"
        if cracked:
            c = s * 0.16
            shape = "M %s %s L %s %s L %s %s L %s %s L %s %s L %s %s L %s %s Z" % (
                f(x + 2), f(y + 2), f(x + s - 2 - c), f(y + 2), f(x + s - 2), f(y + 2 + c), f(x + s - 2), f(y + s - 2),
                f(x + 2 + c), f(y + s - 2), f(x + 2), f(y + s - 2 - c * 0.6), f(x + 2), f(y + 2))
            out += path(shape, fill=g, stroke=edge, stroke_width=3.5, stroke_linejoin="round")
        else:
            out += rect(x + 2, y + 2, s - 4, s - 4, rx=s * 0.14, fill=g, stroke=edge, stroke_width=3.5)
        out += rect(x + s * 0.2, y + s * 0.2, s * 0.6, s * 0.6, rx=s * 0.08, fill="#000", opacity=0.08,
                    stroke=edge, stroke_opacity=0.35, stroke_width=2)
        rivets = [(x + 10, y + 10), (x + s - 10, y + s - 10)] if cracked else \
            [(x + 10, y + 10), (x + s - 10, y + 10), (x + 10, y + s - 10), (x + s - 10, y + s - 10)]
        for cx, cy in rivets:
            out += circle(cx, cy, 5, fill="#ffe680" if not cracked else "#c89a50", stroke=edge, stroke_width=2)
        if cracked:
            out += path("M %s %s L %s %s L %s %s L %s %s" % (
                f(x + s * 0.45), f(y + 3), f(x + s * 0.5), f(y + s * 0.2), f(x + s * 0.42), f(y + s * 0.32),
                f(x + s * 0.5), f(y + s * 0.45)), fill="none", stroke=edge, stroke_width=3, stroke_linejoin="round")
            out += path("M %s %s L %s %s L %s %s" % (f(x + 3), f(y + s * 0.55), f(x + s * 0.16), f(y + s * 0.6),
                                                     f(x + s * 0.24), f(y + s * 0.7)),
                        fill="none", stroke=edge, stroke_width=3, stroke_linejoin="round")
            out += path("M %s %s L %s %s" % (f(x + s * 0.62), f(y + s - 3), f(x + s * 0.58), f(y + s * 0.82)),
                        fill="none", stroke=edge, stroke_width=3)
    return out


def board(d, x, y, cols, rows, s, kinds=None):
    g = ""
    g += PN.panel(d, x - 12, y - 12, cols * s + 24, rows * s + 24, kind="wood", radius=18)
    for r in range(rows):
        for c in range(cols):
            g += cell(d, x + c * s, y + r * s, s, (kinds or {}).get((c, r), "plain"))
    return g


def chain(d, pts, width=12):
    """A glowing honey strand through the centres pts."""
    data = "M " + " L ".join("%s %s" % (f(px), f(py)) for px, py in pts)
    s = path(data, fill="none", stroke="#ffe680", stroke_opacity=0.5, stroke_width=width * 2.4,
             stroke_linecap="round", stroke_linejoin="round")
    s += path(data, fill="none", stroke="#a85a00", stroke_width=width + 5, stroke_linecap="round",
              stroke_linejoin="round")
    s += path(data, fill="none", stroke="#ffc21a", stroke_width=width, stroke_linecap="round", stroke_linejoin="round")
    s += path(data, fill="none", stroke="#fff6c0", stroke_width=width * 0.35, stroke_linecap="round",
              stroke_linejoin="round", transform="translate(-1 -2)")
    return s


def hand(d, x, y, size=70, rot=-20):
    """A cartoon hand whose fingertip is at (x, y)."""
    k = size / 100.0
    skin = d.linear([(0, "#fff8ee"), (1, "#f1d2b0")], 0, 0, 0, 1)
    out = "#8a4a20"
    h = ""
    h += rect(-11, 0, 22, 60, rx=11, fill=skin, stroke=out, stroke_width=5)              # finger
    h += path("M -30 48 C -34 36 -24 30 -14 36 L 16 36 C 30 30 44 42 40 58 L 36 94 C 34 108 -26 108 -30 94 Z",
              fill=skin, stroke=out, stroke_width=5, stroke_linejoin="round")
    h += path("M 16 44 C 24 42 30 48 30 56 M 24 62 C 32 60 38 66 36 74", fill="none", stroke=out, stroke_width=4,
              stroke_linecap="round")
    h += rect(-6, 6, 6, 22, rx=3, fill="#fff", opacity=0.7)
    h += rect(-28, 92, 62, 18, rx=6, fill="#4fb6ee", stroke="#1d4f7a", stroke_width=5)
    return group(group(h, transform="scale(%s)" % f(k)),
                 transform="translate(%s %s) rotate(%s)" % (f(x), f(y), f(rot)),
                 filter=d.shadow(blur=3, dx=3, dy=5, opacity=0.35))


def arrow(d, x0, y0, x1, y1, bend=0, color="#ffffff"):
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2
    nx, ny = -(y1 - y0), (x1 - x0)
    ln = math.hypot(nx, ny) or 1
    cx, cy = mx + nx / ln * bend, my + ny / ln * bend
    data = "M %s %s Q %s %s %s %s" % (f(x0), f(y0), f(cx), f(cy), f(x1), f(y1))
    a = math.degrees(math.atan2(y1 - cy, x1 - cx))
    s = path(data, fill="none", stroke=INK, stroke_width=14, stroke_linecap="round")
    s += path(data, fill="none", stroke=color, stroke_width=7, stroke_linecap="round")
    head = path("M -4 -14 L 16 0 L -4 14 Z", fill=color, stroke=INK, stroke_width=4, stroke_linejoin="round")
    s += group(head, transform="translate(%s %s) rotate(%s)" % (f(x1), f(y1), f(a)))
    return s


def card(d, y, h):
    """A soft cream band behind one step of the help."""
    return rect(40, y, W - 80, h, rx=26, fill="#ffffff", opacity=0.35)


# ---- background -------------------------------------------------------------------
def helpbg():
    d = S.document(W, 1136)
    rnd = random.Random(17)
    g = d.linear([(0, "#3fa8ec"), (0.5, "#8fd6f7"), (1, "#c8efff")], 0, 0, 0, 1)
    d.add(rect(0, 0, W, 1136, fill=g))
    d.add(C.cloud(d, 110, 140, 0.8), C.cloud(d, 540, 110, 0.7, True))
    d.add(C.hills(d, 1010, W, "#86cf4a", seed=4, amp=40, bumps=4, depth=200))
    d.add(C.near_grass(d, 1070, W, seed=9, height=30))
    # the board of the help: a wooden frame holding a cream page
    d.add(PN.panel(d, 18, 146, W - 36, 898, kind="wood", radius=36))
    cg = d.linear([(0, "#fffaf0"), (1, "#f7e6c6")], 0, 0, 0, 1)
    d.add(rect(36, 164, W - 72, 862, rx=24, fill=cg, stroke="#b07a40", stroke_width=3))
    # leaves on the corners of the frame
    for x, y, fl in ((40, 168, False), (600, 168, True)):
        d.add(group(C._blobs(d, [(0, 0, 20), (22, -8, 16), (-6, 22, 14)], P.LEAF_LIGHT, C.LEAF_MID, P.LEAF_DARK),
                    transform="translate(%s %s) scale(%s 1)" % (f(x), f(y), -1 if fl else 1)))
    for x, y, c in ((52, 160, "#ff7fc0"), (588, 160, "#ffffff")):
        d.add(C._blossom(x, y, 8, c))
    for i in range(8):
        x = 20 + i * 86 + rnd.random() * 20
        d.add(C.flower(d, x, 1128, 1.2, i % 6))
    return d.svg()


# ---- page 1 ------------------------------------------------------------------------
def page1():
    d = S.document(W, 960)
    d.add(heading(d, "How to play"))
    s = 74
    # 1. link three or more, diagonals too
    d.add(card(d, 176, 250))
    bx, by = 70, 200
    grid = [[3, 1, 3], [2, 3, 5], [3, 4, 1]]
    d.add(board(d, bx, by, 3, 3, s))
    link = [(0, 0), (1, 1), (0, 2)]
    centres = [(bx + c * s + s / 2, by + r * s + s / 2) for c, r in link]
    d.add(chain(d, centres))
    for r in range(3):
        for c in range(3):
            lit = (c, r) in link
            d.add(B.bear(d, grid[r][c], bx + c * s + s / 2, by + r * s + s / 2, 56,
                         mood="happy" if lit else "plain", shadow=False))
    d.add(hand(d, centres[-1][0] + 14, centres[-1][1] + 12, 62, rot=-24))
    d.add(caption(d, "Link 3 or more", 440, 272, 36))
    d.add(caption(d, "of one colour,", 440, 318, 30))
    d.add(caption(d, "diagonals too!", 440, 362, 30))
    # 2. step back
    d.add(card(d, 446, 220))
    y2 = 556
    pts = [(90, y2), (180, y2), (270, y2)]
    d.add(chain(d, pts[:2]))
    d.add(path("M 180 %s L 270 %s" % (f(y2), f(y2)), stroke="#c08a30", stroke_width=10, stroke_dasharray="4 12",
               stroke_linecap="round", opacity=0.8))
    for x, y in pts:
        d.add(B.bear(d, 2, x, y, 70, mood="happy" if x < 250 else "plain"))
    d.add(arrow(d, 280, y2 - 56, 186, y2 - 60, bend=-34))
    d.add(hand(d, 190, y2 + 16, 62, rot=-10))
    d.add(caption(d, "Slide back", 470, 540, 36))
    d.add(caption(d, "to step back", 470, 586, 30))
    # 3. the target in 15 moves
    d.add(card(d, 686, 240))
    d.add(PN.plate(d, 170, 770, 220, 66, kind="dark", shadow=True))
    d.add(lettering(d, "10000", 170, 786, 40, fill="#ffe680", outline="#3a1f08", shadow=False))
    d.add(lettering(d, "Target", 170, 730, 30))
    d.add(PN.plate(d, 170, 880, 130, 62, kind="dark", shadow=True))
    d.add(lettering(d, "15", 170, 896, 40, fill="#ffffff", outline="#3a1f08", shadow=False))
    d.add(lettering(d, "Moves", 170, 840, 28))
    d.add(POT.pot(d, 296, 830, 60, brimming=True))
    d.add(caption(d, "Reach the target", 470, 806, 32))
    d.add(caption(d, "in 15 moves", 470, 852, 32))
    return d.svg()


# ---- page 2 ------------------------------------------------------------------------
def page2():
    d = S.document(W, 960)
    d.add(heading(d, "Honey power"))
    # 1. tap the honey, then drag its drop onto a bear
    d.add(card(d, 176, 210))
    hy = 280
    d.add(POT.honey(d, 110, hy, 92))
    for r, op in ((56, 0.7), (70, 0.4)):
        d.add(circle(110, hy, r, fill="none", stroke="#ffffff", stroke_width=5, opacity=op))
    d.add(hand(d, 128, hy + 10, 60, rot=-20))
    d.add(arrow(d, 190, hy - 30, 262, hy - 30, bend=-16))
    # the drop, dragged onto a bear
    drop = ("M 0 -26 C 10 -12 18 -2 18 8 C 18 20 10 26 0 26 C -10 26 -18 20 -18 8 C -18 -2 -10 -12 0 -26 Z")
    dg = d.linear([(0, "#ffe680"), (1, "#f08c00")], 0, 0, 0, 1)
    d.add(path("M 296 %s Q 336 %s 372 %s" % (f(hy - 10), f(hy - 80), f(hy - 40)), fill="none", stroke="#c07a20",
               stroke_width=6, stroke_dasharray="1 13", stroke_linecap="round"))
    d.add(group(path(drop, fill=dg, stroke="#8a4a00", stroke_width=4), opacity=0.45,
                transform="translate(290 %s) scale(0.8)" % f(hy - 4)))
    d.add(B.bear(d, 4, 396, hy + 10, 80))
    d.add(POT.honey(d, 392, hy - 36, 40, bright=True))
    d.add(caption(d, "Tap the honey,", 536, 262, 28))
    d.add(caption(d, "drag its drop", 536, 300, 28))
    d.add(caption(d, "onto a bear", 536, 338, 28))
    # 2. it clears the bear's row and column
    d.add(card(d, 400, 200))
    s = 36
    bx, by = 70, 418
    d.add(board(d, bx, by, 5, 5, s))
    glow = "#ffd84a"
    for rx_, ry_, rw, rh in ((bx - 2, by + 2 * s + 1, 5 * s + 4, s - 2), (bx + 2 * s + 1, by - 2, s - 2, 5 * s + 4)):
        d.add(rect(rx_, ry_, rw, rh, rx=14, fill=glow, opacity=0.85, stroke="#ffffff", stroke_width=3))
    kinds = [1, 3, 2, 5, 4]
    for r in range(5):
        for c in range(5):
            k = kinds[(r * 2 + c) % 5]
            d.add(B.bear(d, k, bx + c * s + s / 2, by + r * s + s / 2, 30, shadow=False,
                         mood="happy" if (r == 2 or c == 2) else "plain"))
    d.add(POT.sparkle(bx + 2.5 * s, by + 2.5 * s, 16))
    d.add(caption(d, "It clears its", 440, 490, 34))
    d.add(caption(d, "row and column", 440, 536, 34))
    # 3. tiles take two hits
    d.add(card(d, 614, 150))
    ty, ts = 640, 96
    d.add(cell(d, 56, ty, ts, "tile"))
    d.add(arrow(d, 160, ty + 48, 196, ty + 48))
    d.add(cell(d, 206, ty, ts, "cracked"))
    d.add(arrow(d, 310, ty + 48, 346, ty + 48))
    d.add(cell(d, 356, ty, ts, "plain"))
    for ang in (20, 110, 200, 290):
        a = math.radians(ang)
        x, y = 404 + math.cos(a) * 40, ty + 48 + math.sin(a) * 40
        d.add(path("M %s %s l 10 -4 l -2 10 Z" % (f(x), f(y)), fill="#f0b040", stroke="#6b3a10", stroke_width=2))
    d.add(POT.sparkle(404, ty + 48, 12))
    d.add(caption(d, "Tiles take", 540, 682, 32))
    d.add(caption(d, "two hits", 540, 724, 32))
    # 4. lives come back
    d.add(card(d, 780, 148))
    ly = 866
    d.add(POT.pot(d, 110, ly, 86, level=0.0))
    d.add(arrow(d, 166, ly, 226, ly))
    d.add(POT.pot(d, 290, ly, 86, level=1.0))
    # a little clock by the full pot
    d.add(circle(336, ly - 34, 20, fill="#ffffff", stroke=INK, stroke_width=4))
    d.add(path("M 336 %s L 336 %s L 346 %s" % (f(ly - 48), f(ly - 34), f(ly - 28)), fill="none", stroke=INK,
               stroke_width=4, stroke_linecap="round"))
    d.add(caption(d, "Lives come", 500, 852, 32))
    d.add(caption(d, "back in time", 500, 894, 32))
    return d.svg()


def nav(name, pressed):
    def build():
        d = S.document(90, 90)
        d.add(BTN.round_button(d, 45, 45, 42, color="orange", state="pressed" if pressed else "normal",
                               icon_name=name))
        return d.svg()
    return build


def pictures():
    return [("help/helpbg4.png", W, 1136, helpbg), ("help/help1.png", W, 960, page1),
            ("help/help2.png", W, 960, page2),
            ("help/forwardbutton.png", 90, 90, nav("forward", False)),
            ("help/forwardbutton_on.png", 90, 90, nav("forward", True)),
            ("help/backwardbutton.png", 90, 90, nav("back", False)),
            ("help/backwardbutton_on.png", 90, 90, nav("back", True))]
