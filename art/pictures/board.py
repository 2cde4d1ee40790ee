"""What lies on and over the board: cells, tiles, their shards, glows, links,
the honey splash and the honey power-up."""

import math
import random

from common import palette as P
from common.svg import document, f, circle, ellipse, path, group, rect
from common.pot import honey, sparkle
from common.button import round_button, padlock

CELL = 105


# ---- cells -----------------------------------------------------------------
def grid_box1():
    """The quiet cell: a soft cream hollow, faintly edged, nothing on the rim."""
    d = document(CELL, CELL)
    g = d.linear([(0, "#fff6e6", 0.62), (1, "#fde9c8", 0.72)], 0, 0, 0, 1)
    d.add(rect(3.5, 3.5, 98, 98, rx=16, fill=g, stroke="#b07a45", stroke_width=1.6,
               stroke_opacity=0.55))
    # a faint inner shade at the top, as if the cell were sunk a little
    sh = d.linear([(0, "#8a5a2a", 0.22), (0.25, "#8a5a2a", 0)], 0, 0, 0, 1)
    d.add(rect(5, 5, 95, 95, rx=14.5, fill=sh))
    return d.svg()


def _tile_outline(cut):
    """The tile's square with rounded corners; `cut` chips the corners
    (0 = whole, >0 = cracked: three corners knocked off)."""
    a, b, r = 6.0, 104.0, 14.0
    if not cut:
        return ("M %s %s H %s Q %s %s %s %s V %s Q %s %s %s %s H %s Q %s %s %s %s V %s Q %s %s %s %s Z"
                % tuple(f(v) for v in (a + r, a, b - r, b, a, b, a + r, b - r, b, b, b - r, b,
                                      a + r, a, b, a, b - r, a + r, a, a, a + r, a)))
    c = cut
    # top-left whole; the other three corners chipped in jagged steps
    return ("M %s %s H %s L %s %s L %s %s L %s %s V %s L %s %s L %s %s L %s %s H %s "
            "L %s %s L %s %s L %s %s V %s Q %s %s %s %s Z" % tuple(f(v) for v in (
                a + r, a,
                b - c, b - c * 0.55, a + c * 0.35, b - c * 0.2, a + c * 0.5, b, a + c,
                b - c, b - c * 0.4, b - c * 0.55, b - c * 0.7, b - c * 0.2, b - c, b,
                a + c * 1.2, a + c * 0.45, b - c * 0.3, a + c * 0.6, b - c * 0.75, a, b - c * 1.1,
                a + r, a, a, a + r, a)))


def tile_art(d, cracked):
    """The two-layer tile (110 box): a thick amber wax frame with studs at the
    corners; cracked, it is darker, chipped at three corners and split by cracks."""
    base = "#f2a81e" if not cracked else "#c9862e"
    out = "#7a3f06" if not cracked else "#5a2e08"
    shape = _tile_outline(0 if not cracked else 16)
    rim = d.linear([(0, P.lighten(base, 0.45)), (0.5, base), (1, P.darken(base, 0.22))], 0, 0, 1, 1)
    s = path(shape, fill=rim, stroke=out, stroke_width=3.4, stroke_linejoin="round")
    # the hollow inside the rim, where the bear sits
    inner = d.linear([(0, P.darken(base, 0.25), 0.55), (1, P.lighten(base, 0.3), 0.35)], 0, 0, 0, 1)
    s += rect(19, 19, 72, 72, rx=10, fill=inner, stroke=P.darken(base, 0.35), stroke_width=2)
    # bevel light on the top and left of the rim
    s += path("M 12 96 V 22 Q 12 12 22 12 H 94", fill="none", stroke="#fff",
              stroke_opacity=0.55 if not cracked else 0.25, stroke_width=3, stroke_linecap="round")
    # honeycomb pattern pressed into the rim
    comb = ""
    for (hx, hy) in ((32, 12.5), (55, 12.5), (78, 12.5), (32, 97.5), (55, 97.5), (78, 97.5),
                     (12.5, 40), (12.5, 70), (97.5, 40), (97.5, 70)):
        pts = " ".join("%s,%s" % (f(hx + 4.6 * math.cos(math.radians(a))),
                                  f(hy + 4.6 * math.sin(math.radians(a)))) for a in range(30, 390, 60))
        comb += '<polygon points="%s" fill="%s" opacity="0.45"/>' % (pts, P.darken(base, 0.3))
    s += comb
    if not cracked:
        for (x, y) in ((16, 16), (94, 16), (16, 94), (94, 94)):
            g = d.radial([(0, "#fff6c0"), (0.6, "#ffc83a"), (1, "#b86a00")], 0.35, 0.3, 0.7)
            s += circle(x, y, 6.5, fill=g, stroke=out, stroke_width=2)
            s += circle(x - 1.8, y - 1.8, 1.8, fill="#fff", opacity=0.8)
    else:
        # one stud left, at the whole corner; cracks through the rim
        g = d.radial([(0, "#f0d090"), (0.6, "#c08a30"), (1, "#7a4a10")], 0.35, 0.3, 0.7)
        s += circle(16, 16, 6.5, fill=g, stroke=out, stroke_width=2)
        cr = ("M 52 6 L 48 14 L 53 19 M 104 58 L 95 55 L 91 61 M 60 104 L 62 96 L 57 91 "
              "M 6 64 L 14 60 L 19 66 M 53 19 L 58 26 M 19 66 L 27 70")
        s += path(cr, fill="none", stroke=out, stroke_width=3.2, stroke_linecap="round",
                  stroke_linejoin="round")
        s += path(cr, fill="none", stroke="#ffe0a0", stroke_width=1, stroke_opacity=0.6,
                  transform="translate(1 1)")
    return s


def grid_box(cracked):
    def make():
        d = document(110, 110)
        flt = d.shadow(blur=1.5, dx=0.5, dy=1.5, opacity=0.35)
        d.add(group(tile_art(d, cracked), filter=flt))
        return d.svg()
    return make


def broke(frame):
    """Shards of the cracked tile flying apart (frames 1 to 4)."""
    def make():
        d = document(150, 150)
        rnd = random.Random(11)
        t = frame / 4.0
        art = tile_art(d, True)
        # cut the tile into a 3x3 grid of shards, each flung out and turned
        k = 0
        for gy in range(3):
            for gx in range(3):
                k += 1
                x0, y0 = 6 + gx * 33, 6 + gy * 33
                cx, cy = x0 + 16.5, y0 + 16.5
                dx, dy = cx - 55, cy - 55
                if dx == 0 and dy == 0:
                    dx, dy = rnd.uniform(-6, 6), -8
                spin = rnd.uniform(-80, 80) * t
                push = 0.62 * (t - 0.2) * 1.25 + rnd.uniform(0, 0.1)
                fall = 10 * t * t - 6 * t
                ox, oy = dx * push, dy * push + fall
                sc = 1.0 - 0.45 * t
                jag = "M %s %s L %s %s L %s %s L %s %s L %s %s Z" % (
                    f(x0 + rnd.uniform(0, 4)), f(y0), f(x0 + 33), f(y0 + rnd.uniform(0, 5)),
                    f(x0 + 33 - rnd.uniform(0, 4)), f(y0 + 33), f(x0 + rnd.uniform(0, 6)), f(y0 + 33),
                    f(x0 - rnd.uniform(0, 2)), f(y0 + 16))
                clip = d.clip(path(jag))
                piece = group(art, clip_path=clip)
                op = (1.0, 1.0, 0.85, 0.55)[frame - 1]
                d.add(group(piece, transform="translate(%s %s) translate(%s %s) rotate(%s) scale(%s) "
                            "translate(%s %s)" % (f(20 + ox), f(20 + oy), f(cx), f(cy), f(spin), f(sc),
                                                   f(-cx), f(-cy)), opacity=op))
        # dust
        for i in range(10):
            a = rnd.uniform(0, 2 * math.pi)
            r = (20 + 45 * t) * rnd.uniform(0.6, 1.0)
            d.add(circle(75 + r * math.cos(a), 75 + r * math.sin(a), 2.5 * (1.2 - t),
                         fill="#ffd27a", opacity=0.8 * (1.1 - t)))
        return d.svg()
    return make


# ---- glow and links -----------------------------------------------------------
def glow2():
    """The glow of a linked cell: a warm halo ring, clear in the middle, so the
    bear it lies over still shows."""
    d = document(CELL, CELL)
    g = d.radial([(0, "#fff3a0", 0.0), (0.7, "#fff3a0", 0.0), (0.86, "#ffd84a", 0.8),
                  (0.95, "#ffb020", 0.5), (1, "#ffb020", 0)], 0.5, 0.5, 0.5)
    d.add(rect(0, 0, CELL, CELL, fill=g))
    d.add(rect(5, 5, 95, 95, rx=18, fill="none", stroke="#fff6c0", stroke_width=3, opacity=0.85))
    for (x, y, r) in ((18, 16, 6), (90, 86, 5), (88, 18, 3.5)):
        d.add(sparkle(x, y, r, stroke="#ffb000"))
    return d.svg()


def line(frame):
    """An upright strand of honey; a bright bead of shine travels down it."""
    def make():
        d = document(30, CELL)
        out = "#9a4a00"
        g = d.linear([(0, "#ffe680"), (0.45, "#ffc22a"), (1, "#e07800")], 0, 0, 1, 0)
        d.add(rect(7.5, 2, 15, 101, rx=7.5, fill=g, stroke=out, stroke_width=2.6))
        d.add(rect(10.5, 6, 3.5, 93, rx=1.75, fill="#fff", opacity=0.55))
        # the travelling shine
        y = 14 + (frame - 1) * 25.5
        sh = d.radial([(0, "#ffffff", 0.95), (1, "#ffffff", 0)], 0.5, 0.5, 0.5)
        d.add(ellipse(15, y, 8, 14, fill=sh))
        d.add(ellipse(15, y + 52 if y + 52 < 100 else y - 52, 5, 9, fill=sh, opacity=0.6))
        return d.svg()
    return make


# ---- honey power-up ----------------------------------------------------------
def splash(frame):
    """The honey blast: a splash that grows and thins over three frames; the
    last is a broken ring of honey with its drops flying out, still bold
    enough to read, and everything stays inside the cell."""
    def make():
        d = document(CELL, CELL)
        rnd = random.Random(7)
        c = 52.5
        R = (24, 33, 38)[frame - 1]
        op = (1.0, 0.9, 0.85)[frame - 1]
        g = d.radial([(0, "#fff3a0"), (0.5, P.HONEY_LIGHT), (1, P.HONEY_DARK)], 0.4, 0.4, 0.6)
        # a warm glow behind, widest in the last frame
        glow = d.radial([(0, "#fff3a0", 0.0), (0.55, "#ffd84a", 0.55), (1, "#ffd84a", 0)], 0.5, 0.5, 0.5)
        if frame > 1:
            d.add(circle(c, c, R + 12, fill=glow))
        # spiky splash outline
        pts = []
        n = 14
        for i in range(2 * n):
            a = math.radians(i * 180.0 / n + rnd.uniform(-5, 5))
            r = R * (1.0 if i % 2 == 0 else 0.62 + 0.1 * rnd.random())
            pts.append("%s %s" % (f(c + r * math.cos(a)), f(c + r * math.sin(a))))
        shape = "M " + " L ".join(pts) + " Z"
        if frame < 3:
            hole = d.mask(rect(0, 0, CELL, CELL, fill="#fff") +
                          (circle(c, c, R * 0.42, fill="#000") if frame == 2 else ""))
            d.add(path(shape, fill=g, stroke="#9a4a00", stroke_width=2.4, stroke_linejoin="round",
                       opacity=op, mask=hole))
            if frame == 2:
                d.add(circle(c, c, R * 0.42, fill="none", stroke="#9a4a00", stroke_width=2, opacity=op))
        else:
            # the thinning ring breaks into thick arcs of honey
            ring = ""
            for i in range(7):
                a0 = math.radians(i * 360 / 7 + 8)
                a1 = a0 + math.radians(34)
                rr = R * 0.86
                arc = "M %s %s A %s %s 0 0 1 %s %s" % (f(c + rr * math.cos(a0)), f(c + rr * math.sin(a0)),
                                                       f(rr), f(rr), f(c + rr * math.cos(a1)),
                                                       f(c + rr * math.sin(a1)))
                ring += path(arc, fill="none", stroke="#9a4a00", stroke_width=11, stroke_linecap="round")
                ring += path(arc, fill="none", stroke=P.HONEY_LIGHT, stroke_width=7, stroke_linecap="round")
                ring += path(arc, fill="none", stroke="#fff3a0", stroke_width=2.4, stroke_linecap="round",
                             opacity=0.9)
            d.add(group(ring, opacity=op))
        if frame == 1:
            d.add(circle(c - 6, c - 6, 7, fill="#fff", opacity=0.6))
        # droplets flying out, kept inside the cell
        for i in range(10):
            a = math.radians(i * 36 + rnd.uniform(-10, 10))
            rr = (5.0, 4.4, 3.8)[frame - 1] * rnd.uniform(0.75, 1.1)
            r = min(R + 4 + frame * 3 + rnd.uniform(0, 4), c - rr - 3)
            d.add(circle(c + r * math.cos(a), c + r * math.sin(a), rr, fill=g, stroke="#9a4a00",
                         stroke_width=1.4, opacity=op))
        for (x, y, r) in ((c + R * 0.7, c - R * 0.8, 5), (c - R * 0.9, c + R * 0.5, 4)):
            d.add(sparkle(x, y, r * (1.2 if frame == 2 else 1)))
        return d.svg()
    return make


def _honey_icon(d, x, y, size):
    return honey(d, x, y + size * 0.04, size * 0.92, shadow=False)


def power(size, locked):
    def make():
        d = document(size, size)
        r = size / 2 * 0.96
        d.add(round_button(d, size / 2, size / 2, r, color="orange" if not locked else "grey",
                           state="locked" if locked else "normal", icon_fn=_honey_icon,
                           icon_size=r * 1.05))
        return d.svg()
    return make


def honeydrop():
    """The honey drop carried by the finger: a bright drop in a golden aura."""
    d = document(CELL, CELL)
    au = d.radial([(0, "#fff3a0", 0.7), (0.7, "#ffd84a", 0.3), (1, "#ffd84a", 0)], 0.5, 0.5, 0.5)
    d.add(circle(52.5, 52.5, 52, fill=au))
    d.add(honey(d, 52.5, 54, 70, bright=True))
    return d.svg()


def pictures():
    out = [("grid_box1.png", CELL, CELL, grid_box1),
           ("grid_box2.png", 110, 110, grid_box(False)),
           ("grid_box3.png", 110, 110, grid_box(True)),
           ("glow/glow2.png", CELL, CELL, glow2),
           ("honeydrop.png", CELL, CELL, honeydrop),
           ("powerups/power.png", 52, 52, power(52, False)),
           ("powerups/power5.png", CELL, CELL, power(CELL, False)),
           ("powerups/powerup_locked.png", CELL, CELL, power(CELL, True))]
    for k in range(1, 5):
        out.append(("info/broke%d.png" % k, 150, 150, broke(k)))
        out.append(("lines/line%d.png" % k, 30, CELL, line(k)))
    for k in range(1, 4):
        out.append(("powerups/anim%d.png" % k, CELL, CELL, splash(k)))
    return out
