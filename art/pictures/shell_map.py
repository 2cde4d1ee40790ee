"""The level map (a tall picture the player drags), its level buttons and the
footprints that lead from level to level.

The map's path runs from the bottom of the picture through the 20 level stops:
woods for levels 1 to 8, a river for 9 to 14, a dirt road for 15 to 20 and the
great hive above the last. The game lays the buttons at picture y = map y - 500
in the standard layout and map y - 480 in the tall one, so every stop here is
centred on map y - 490 and its clearing is wide enough for both.
"""

import math
import random

from common import svg as S
from common import palette as P
from common import scenery as C
from common.svg import f, group, path, circle, ellipse, rect
from common import pot as POT
from common import button as BTN

W, H = 640, 2400
SHIFT = 490

LEVELS = [(250, 2819), (370, 2730), (250, 2609), (280, 2437), (500, 2346), (382, 2260), (206, 2256),
          (230, 2102), (240, 1944), (420, 1999), (500, 1900), (480, 1752), (280, 1671), (180, 1528),
          (325, 1449), (500, 1516), (470, 1404), (545, 1270), (400, 1196), (225, 1225)]
FOOT = [("right", 320, 2800), ("left", 320, 2650), ("", 250, 2519), ("right", 350, 2419),
        ("left", 420, 2324), ("left", 302, 2280), ("right", 186, 2186), ("right", 225, 2028),
        ("right", 350, 1984), ("right", 520, 1965), ("left", 510, 1830), ("left", 350, 1702),
        ("left", 220, 1601), ("right", 245, 1500), ("right", 400, 1500), ("left", 530, 1426),
        ("right", 500, 1334), ("left", 470, 1240), ("left", 305, 1220)]

STOPS = [(x, y - SHIFT) for x, y in LEVELS]
PRINTS = [(x, y - SHIFT) for _, x, y in FOOT]
HIVE = (318, 612)          # bottom of the hive
ROAD_FROM = 1000           # the trail turns into the dirt road above this y

TRAIL_W = 84
STOP_R = 62
RIVER_W = 84
RIVER = [(-60, 1290), (60, 1336), (160, 1300), (262, 1318), (360, 1362), (440, 1344), (510, 1330),
         (590, 1318), (700, 1290)]
# two brooks that run into the river from the fields above
BROOKS = [[(-40, 1090), (40, 1150), (70, 1230), (60, 1336)],
          [(700, 1110), (610, 1160), (590, 1240), (590, 1318)]]
BROOK_W = 40


def trail_points():
    pts = [(170, 2440), (205, 2380)]
    for i in range(20):
        pts.append(STOPS[i])
        if i < 19:
            pts.append(PRINTS[i])
    pts += [(262, 676), (300, 640)]
    return pts


def _dist2(p, pts):
    return min((p[0] - q[0]) ** 2 + (p[1] - q[1]) ** 2 for q in pts)


class Keep:
    """Where scenery may not stand: the trail, the stops, the river and the hive."""

    def __init__(self):
        self.trail = C.spline_points(trail_points(), steps=10)
        self.river = C.spline_points(RIVER, steps=10)
        self.brooks = [C.spline_points(b, steps=10) for b in BROOKS]

    def clear_of_trail(self, x, y, m):
        r = TRAIL_W / 2 + m
        if _dist2((x, y), self.trail) < r * r:
            return False
        r = STOP_R + m
        return all((x - sx) ** 2 + (y - sy) ** 2 >= r * r for sx, sy in STOPS)

    def river_d(self, x, y):
        return math.sqrt(_dist2((x, y), self.river))

    def brook_d(self, x, y):
        return math.sqrt(min(_dist2((x, y), b) for b in self.brooks))

    def free(self, x, y, m, river_m=None):
        if not self.clear_of_trail(x, y, m):
            return False
        rm = m if river_m is None else river_m
        return self.river_d(x, y) > RIVER_W / 2 + 14 + rm and self.brook_d(x, y) > BROOK_W / 2 + 14 + rm


def _tree_ok(keep, s, others, mind):
    def ok(x, y, pts):
        for px, py in ((x, y + 4), (x, y - 60 * s), (x - 36 * s, y - 72 * s), (x + 36 * s, y - 72 * s),
                       (x, y - 112 * s), (x - 30 * s, y - 30 * s), (x + 30 * s, y - 30 * s)):
            if not keep.free(px, py, 4):
                return False
        for qx, qy in pts + others:
            if (x - qx) ** 2 + ((y - qy) * 1.6) ** 2 < mind * mind:
                return False
        return True
    return ok


def bg1():
    d = S.document(W, H)
    rnd = random.Random(20)
    keep = Keep()
    tp = trail_points()
    tdata = C.spline(tp)

    # ---- ground: meadow tints from the road's fields to the deep woods
    g = d.linear([(0, "#c9ee7a"), (0.3, "#a9e05a"), (0.5, "#8fd64c"), (0.62, "#86d04a"),
                  (0.8, "#62b832"), (1, "#4fa52a")], 0, 0, 0, 1)
    d.add(rect(0, 0, W, H, fill=g))
    # soft patches of light and shade give the ground some depth
    for i in range(70):
        x, y = rnd.random() * W, 380 + rnd.random() * (H - 380)
        rx = 40 + rnd.random() * 90
        light = rnd.random() < 0.5
        d.add(ellipse(x, y, rx, rx * 0.45, fill="#ffffff" if light else "#2f7d15",
                      opacity=0.06 if light else 0.07))

    # ---- sky, far hills and the top of the map
    d.add(C.sky(d, 0, 0, W, 420, top="#3fa8ec", bottom="#d6f3ff"))
    d.add(C.sun(d, 96, 110, 34))
    d.add(C.cloud(d, 250, 120, 1.0), C.cloud(d, 540, 80, 0.8, True), C.cloud(d, 80, 250, 0.6))
    d.add(C.hills(d, 330, W, "#a7d96a", seed=4, amp=70, bumps=3, depth=200))
    d.add(C.hills(d, 380, W, "#86cf4a", seed=7, amp=50, bumps=4, depth=200))
    d.add(C.hills(d, 430, W, "#b9e46e", seed=9, amp=26, bumps=5, depth=160, outline=False, fade=True))
    # far woods along the hills
    for i in range(16):
        x = 10 + i * 42 + rnd.random() * 14
        d.add(C.tree(d, x, 440 + rnd.random() * 10, 0.42 + rnd.random() * 0.08, kind=3 if i % 3 == 0 else 1))

    # ---- the river, with its sandy banks
    rdata = C.spline(RIVER)
    for b in BROOKS:
        d.add(C.river(d, C.spline(b), BROOK_W))
    d.add(C.river(d, rdata, RIVER_W))

    # ---- the trail: a forest trail below, a dirt road above
    fade = d.linear([(0, "#fff"), (1, "#000")], 0, ROAD_FROM - 50, 0, ROAD_FROM + 30, units="userSpaceOnUse")
    fade2 = d.linear([(0, "#000"), (1, "#fff")], 0, ROAD_FROM - 50, 0, ROAD_FROM + 30, units="userSpaceOnUse")
    m_road = d.mask(rect(0, 0, W, H, fill=fade))
    m_earth = d.mask(rect(0, 0, W, H, fill=fade2))
    d.add(group(C.trail(d, tdata, TRAIL_W, "earth"), mask=m_earth))
    d.add(group(C.trail(d, tdata, TRAIL_W + 8, "road"), mask=m_road))
    # the bridge where the trail crosses the river
    m_br = d.mask(path(rdata, fill="none", stroke="#fff", stroke_width=RIVER_W + 44))
    d.add(group(C.trail(d, tdata, TRAIL_W - 8, "bridge"), mask=m_br))
    # clearings at the stops
    for i, (x, y) in enumerate(STOPS):
        d.add(C.clearing(d, x, y, STOP_R, "road" if y < ROAD_FROM else "earth"))

    # ---- things that stand on the ground, drawn from the back to the front
    items = []   # (y, svg)

    # the woods (levels 1 to 8) get dense trees
    woods = []
    for zone, n, s0, s1, mind in (((-20, 1560, 660, 2440), 90, 0.8, 1.15, 46),
                                  ((-20, 1380, 660, 1600), 10, 0.75, 0.95, 50),
                                  ((-20, 1000, 660, 1300), 8, 0.7, 0.9, 60)):
        for _ in range(n):
            s = s0 + rnd.random() * (s1 - s0)
            pts = C.scatter(rnd, 1, zone, _tree_ok(keep, s, woods, mind))
            for x, y in pts:
                woods.append((x, y))
                kind = rnd.choice([0, 1, 1, 2, 3, 3, 4, 5, 6, 6]) if y > 1560 else rnd.choice([0, 2, 3, 4, 5])
                items.append((y, C.tree(d, x, y, s, kind, flip=rnd.random() < 0.5)))
    # bushes, rocks, mushrooms and flowers everywhere the path leaves room
    def small_ok(m):
        return lambda x, y, pts: keep.free(x, y, m) and keep.free(x, y - 20, m)
    for x, y in C.scatter(rnd, 34, (0, 520, W, H), small_ok(30)):
        items.append((y, C.bush(d, x, y, 0.7 + rnd.random() * 0.4, rnd.choice([0, 0, 1, 2]), rnd.random() < 0.5)))
    for x, y in C.scatter(rnd, 14, (0, 520, W, H), small_ok(22)):
        items.append((y, C.rock(d, x, y, 0.5 + rnd.random() * 0.5, rnd.random() < 0.5)))
    for x, y in C.scatter(rnd, 16, (0, 1500, W, H), small_ok(12)):
        items.append((y, C.mushroom(d, x, y, 0.7 + rnd.random() * 0.5, rnd.random() < 0.5)))
    for x, y in C.scatter(rnd, 180, (0, 500, W, H), lambda x, y, p: keep.free(x, y, 6, 2)):
        items.append((y, C.flower(d, x, y, 0.8 + rnd.random() * 0.5, rnd.randrange(6), rnd.random() < 0.5)))
    for x, y in C.scatter(rnd, 120, (0, 470, W, H), lambda x, y, p: keep.free(x, y, 4, 0)):
        items.append((y, C.tuft(d, x, y, 0.7 + rnd.random() * 0.5, rnd.random() < 0.5)))
    # reeds on the banks and lilies on the water
    for x, y in C.scatter(rnd, 22, (0, 1060, W, 1420),
                          lambda x, y, p: keep.clear_of_trail(x, y, 14) and
                          (RIVER_W / 2 + 4 < keep.river_d(x, y) < RIVER_W / 2 + 22 or
                           BROOK_W / 2 + 4 < keep.brook_d(x, y) < BROOK_W / 2 + 18) and
                          all((x - a) ** 2 + (y - b) ** 2 > 900 for a, b in p)):
        items.append((y, C.reeds(d, x, y, 0.8 + rnd.random() * 0.4, rnd.random() < 0.5)))
    lilies = ""
    for x, y in C.scatter(rnd, 9, (0, 1250, W, 1400),
                          lambda x, y, p: keep.clear_of_trail(x, y, 30) and keep.river_d(x, y) < RIVER_W / 2 - 16):
        lilies += C.lily(d, x, y, 0.8 + rnd.random() * 0.4, rnd.random() < 0.5)
    d.add(lilies)
    # fields by the road: fences, haystacks and sunflowers
    for x, y in C.scatter(rnd, 7, (10, 620, W - 10, 1080), small_ok(26)):
        items.append((y, C.fence(d, x, y, 0.9, rnd.random() < 0.5)))
    for x, y in C.scatter(rnd, 4, (10, 640, W - 10, 1120),
                          lambda x, y, p: keep.free(x, y, 34) and keep.free(x, y - 50, 34) and
                          all(abs(x - a) > 90 or abs(y - b) > 90 for a, b in p)):
        items.append((y, C.haystack(d, x, y, 0.9, rnd.random() < 0.5)))
    for x, y in C.scatter(rnd, 16, (0, 600, W, 1100),
                          lambda x, y, p: keep.free(x, y, 12) and keep.free(x, y - 60, 14)):
        items.append((y, C.sunflower(d, x, y, 0.8 + rnd.random() * 0.3, rnd.random() < 0.5)))

    # ---- the great tree and its hive above level 20
    items.append((640, great_tree(d)))
    items.sort(key=lambda t: t[0])
    d.add("".join(s for _, s in items))
    d.add(hive_top(d, rnd))
    return d.svg()


def great_tree(d):
    """A huge old tree at the top of the map, its branch holding the hive."""
    s = ellipse(430, 640, 130, 26, fill="#1f4a08", opacity=0.25)
    g = d.linear([(0, P.WOOD_LIGHT), (1, P.WOOD_DARK)], 0, 0, 1, 0)
    trunk = ("M 360 650 C 400 640 410 600 404 540 C 400 480 392 420 380 380 L 470 370 "
             "C 470 430 474 520 486 580 C 494 622 512 640 560 652 C 520 662 470 656 440 646 "
             "C 420 660 390 662 360 650 Z")
    s += path(trunk, fill=g, stroke=P.OUTLINE, stroke_width=4, stroke_linejoin="round")
    s += path("M 418 630 C 420 560 414 480 404 400", fill="none", stroke="#7a4818", stroke_width=4,
              stroke_linecap="round", opacity=0.6)
    s += path("M 396 600 C 398 540 394 470 386 410", fill="none", stroke="#ffffff", stroke_width=5,
              stroke_linecap="round", opacity=0.3)
    # the branch that holds the hive, reaching out to the left
    s += path("M 410 436 C 370 400 300 378 206 372 C 186 370 182 352 200 350 C 300 348 372 364 420 396 Z",
              fill=g, stroke=P.OUTLINE, stroke_width=4, stroke_linejoin="round")
    s += path("M 230 356 C 300 356 350 366 392 386", fill="none", stroke="#ffffff", stroke_width=4,
              stroke_linecap="round", opacity=0.3)
    s += C._blobs(d, [(196, 350, 26), (172, 366, 18), (214, 332, 18)], P.LEAF_LIGHT, C.LEAF_MID, P.LEAF_DARK)
    # crown
    lobes = [(430, 300, 78), (340, 300, 60), (520, 290, 70), (590, 330, 54), (470, 220, 70),
             (380, 230, 58), (560, 220, 52), (440, 370, 56), (520, 372, 50)]
    s += group(C._blobs(d, lobes, P.LEAF_LIGHT, C.LEAF_MID, P.LEAF_DARK, sw=4),
               filter=d.shadow(blur=5, dx=3, dy=6, opacity=0.3))
    for x, y in ((380, 270), (470, 250), (540, 320), (420, 340), (590, 300), (500, 200)):
        s += C._blossom(x, y, 7, "#fff4e2")
    return s


def hive_top(d, rnd):
    s = C.hive(d, HIVE[0], HIVE[1], 1.45, hang=True)
    # a honey pool where the road ends
    hg = d.radial([(0, "#ffe680"), (0.6, "#ffc21a"), (1, "#f08c00")], 0.4, 0.35, 0.7)
    s = ellipse(HIVE[0] + 6, 650, 76, 18, fill=hg, stroke="#a85a00", stroke_width=3) + \
        ellipse(HIVE[0] - 20, 645, 26, 5, fill="#fff", opacity=0.6) + s
    for i, (x, y, a, fl) in enumerate(((190, 470, -10, False), (450, 520, 12, True), (220, 590, 8, False),
                                        (430, 440, -6, True), (170, 380, 0, False))):
        s += C.bee(d, x, y, 1.1, a, wing=(i % 2) * 0.9, flip=fl)
    return s


# ---- level buttons ---------------------------------------------------------------
BW, BH = 72, 95
NUM_Y = BH / 2 + 10   # the game prints the level number here


def _disc(d, locked):
    cx, cy, r = BW / 2, NUM_Y - 2, 31
    if locked:
        rim_l, rim_d, in_l, in_d, out = "#e4e0da", "#9a958d", "#8e8a84", "#6a665f", "#4e4a44"
    else:
        rim_l, rim_d, in_l, in_d, out = P.HONEY_LIGHT, P.HONEY_DARK, "#e58a10", "#b25800", P.OUTLINE
    rim = d.linear([(0, rim_l), (1, rim_d)], 0.2, 0, 0.8, 1)
    inner = d.linear([(0, in_d), (1, in_l)], 0, 0, 0, 1)
    s = circle(cx, cy, r, fill=rim, stroke=out, stroke_width=3.5)
    s += circle(cx, cy + 1, r - 7, fill=inner, stroke=P.darken(in_d, 0.3), stroke_width=2)
    s += path("M %s %s A %s %s 0 0 1 %s %s" % (f(cx - r * 0.78), f(cy - r * 0.3), f(r - 3), f(r - 3),
                                               f(cx + r * 0.2), f(cy - r * 0.86)),
              fill="none", stroke="#fff", stroke_opacity=0.75, stroke_width=3.5, stroke_linecap="round")
    return group(s, filter=d.shadow(blur=1.6, dx=1, dy=2.5, opacity=0.45))


# a third and two thirds of a pot, drawn a little fuller so they read apart at this size
RATING_POTS = {1: (1, 0, 0), 2: (1, 0.4, 0), 3: (1, 0.8, 0), 4: (1, 1, 0), 5: (1, 1, 0.4),
               6: (1, 1, 0.8), 7: (1, 1, 1)}


def level_button(state):
    """state: 'locked', 'open' or a rating 1..7."""
    def build():
        d = S.document(BW, BH)
        if state == "locked":
            d.add(_disc(d, True))
            d.add(BTN.padlock(d, BW / 2, 17, 28))
        else:
            d.add(_disc(d, False))
            if state == "open":
                # a leafy sprig and a twinkle: this level waits to be played
                leaf = d.linear([(0, P.LEAF_LIGHT), (1, P.LEAF_DARK)], 0, 0, 0, 1)
                for sx in (-1, 1):
                    d.add(path("M 36 28 C %s 20 %s 10 %s 8 C %s 16 %s 24 36 28 Z" % (
                        f(36 + sx * 6), f(36 + sx * 14), f(36 + sx * 22), f(36 + sx * 20), f(36 + sx * 12)),
                        fill=leaf, stroke="#2a6a12", stroke_width=2, stroke_linejoin="round"))
                d.add(POT.sparkle(36, 12, 9))
            else:
                lv = RATING_POTS[state]
                # three little pots, kept inside the picture with their outlines
                for i, (x, y) in enumerate(((14.5, 19), (36, 15.5), (57.5, 19))):
                    full = lv[i] >= 1
                    d.add(POT.pot(d, x, y, 25, level=lv[i], brimming=full, lid=not full, shadow=True))
        return d.svg()
    return build


# ---- footprints ------------------------------------------------------------------
def _paw(d, x, y, rot, mirror):
    g = d.linear([(0, "#b47a44"), (1, "#7a4618")], 0, 0, 0, 1)
    out = "#4a2608"
    s = path("M 0 -2 C 7 -2 10 4 10 9 C 10 14 5 15 0 13 C -5 15 -10 14 -10 9 C -10 4 -7 -2 0 -2 Z",
             fill=g, stroke=out, stroke_width=1.8)
    for tx, ty, r in ((-9, -6, 3.3), (-3.5, -11, 3.6), (3.5, -11, 3.6), (9, -6, 3.3)):
        s += ellipse(tx, ty, r, r * 1.2, fill=g, stroke=out, stroke_width=1.6)
    s += ellipse(-3, 3, 3.5, 2, fill="#fff", opacity=0.35)
    return group(s, transform="translate(%s %s) rotate(%s) scale(%s 1)" % (f(x), f(y), f(rot), -1 if mirror else 1))


def footprint(kind):
    def build():
        d = S.document(40, 64)
        rot = {"": 0, "left": -32, "right": 32}[kind]
        # two steps: the left foot lower, the right foot ahead, turned to where the path goes
        inner = _paw(d, -7, 13, -8, False) + _paw(d, 7, -13, 8, True)
        k = 0.92 if not kind else 0.66     # turned steps are wider: keep them inside the picture
        d.add(group(inner, transform="translate(20 32) rotate(%s) scale(%s)" % (f(rot), f(k)),
                    filter=d.shadow(blur=0.8, dx=0.5, dy=1, opacity=0.35)))
        return d.svg()
    return build


def pictures():
    out = [("bg1.png", W, H, bg1),
           ("level_button.png", BW, BH, level_button("locked")),
           ("levelcleared.png", BW, BH, level_button("open"))]
    for k in range(1, 8):
        out.append(("levelcleared_%d.png" % k, BW, BH, level_button(k)))
    for k, name in (("", "footprint.png"), ("left", "footprint_left.png"), ("right", "footprint_right.png")):
        out.append((name, 40, 64, footprint(k)))
    return out
