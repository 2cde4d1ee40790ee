"""Scenery of the forest: sky, clouds, far hills, trees, bushes, grass, flowers,
rocks, the hive, a river, a dirt road and a forest trail.

Small things (trees, bushes, flowers...) are drawn once per look as sprites in
the Doc's defs, with their ground point at (0, 0), and placed with <use>; so a
picture with hundreds of them stays small. Light comes from the top left.
Everything here is deterministic: scatterers take a seed.
"""

import math
import random

from . import palette as P
from .svg import f, group, path, circle, ellipse, rect, attrs

LEAF_MID = "#6cc935"
LEAF_DEEP = "#2f7d15"
WATER = "#3fa9ec"
WATER_DEEP = "#1f78c4"
SAND = "#f1d39a"
EARTH = "#d9a564"


def _cache(d):
    return d.__dict__.setdefault("_scenery", {})


def _sprite(d, key, build):
    """The id of the sprite `key`, defined on first use by build(d) -> SVG text."""
    c = _cache(d)
    if key not in c:
        sid = d.uid("s")
        c[key] = sid
        d.define('<g id="%s">%s</g>' % (sid, build(d)))
    return c[key]


def use(d, key, build, x, y, scale=1.0, flip=False):
    """Place the sprite `key` with its ground point at (x, y)."""
    sid = _sprite(d, key, build)
    sx = -scale if flip else scale
    return '<use href="#%s" transform="translate(%s %s) scale(%s %s)"/>' % (
        sid, f(float(x)), f(float(y)), f(float(sx)), f(float(scale)))


# ---- sky -----------------------------------------------------------------------
def sky(d, x, y, w, h, top="#4fb3ee", bottom="#c9efff"):
    g = d.linear([(0, top), (0.6, P.SKY), (1, bottom)], 0, 0, 0, 1)
    return rect(x, y, w, h, fill=g)


def sun(d, cx, cy, r):
    # the glow is two flat halos and a ring of soft rays: flat tones stay clean
    # when the picture is shrunk to a palette (a smooth glow would show grain)
    body = d.radial([(0, "#fffbe0"), (0.6, "#ffe060"), (1, "#ffc21a")], 0.38, 0.35, 0.7)
    s = circle(cx, cy, r * 2.2, fill="#fffbe8", opacity=0.22)
    s += circle(cx, cy, r * 1.65, fill="#fff6cc", opacity=0.35)
    rays = ""
    for i in range(12):
        a = math.radians(i * 30 + 15)
        x0, y0 = cx + math.cos(a) * r * 1.18, cy + math.sin(a) * r * 1.18
        x1, y1 = cx + math.cos(a) * r * 1.5, cy + math.sin(a) * r * 1.5
        rays += path("M %s %s L %s %s" % (f(x0), f(y0), f(x1), f(y1)), stroke="#ffd84a",
                     stroke_width=r * 0.16, stroke_linecap="round")
    s += group(rays, opacity=0.85)
    s += circle(cx, cy, r, fill=body, stroke="#f0a000", stroke_width=r * 0.08)
    s += ellipse(cx - r * 0.32, cy - r * 0.36, r * 0.34, r * 0.2, fill="#fff", opacity=0.7,
                 transform="rotate(-35 %s %s)" % (f(cx - r * 0.32), f(cy - r * 0.36)))
    return s


def _cloud(d):
    g = d.linear([(0, "#ffffff", 0), (0.6, "#ffffff", 0), (1, "#bfe1f6")], 0, 0, 0, 1)
    lobes = [(-46, -8, 26), (-16, -26, 34), (22, -20, 30), (50, -4, 22), (0, 0, 30)]
    s = "".join(circle(x, y, r + 3, fill="#9ccbe6") for x, y, r in lobes)
    s += rect(-70, -8, 140, 14, rx=7, fill="#9ccbe6")
    body = "".join(circle(x, y, r, fill="#fff") for x, y, r in lobes) + rect(-67, -8, 134, 11, rx=5, fill="#fff")
    s += group(body)
    s += path("M -70 3 L 70 3 L 70 10 L -70 10 Z", fill="none")
    # shade the bottom with an overlay clipped to the body
    clip = d.clip("".join(circle(x, y, r) for x, y, r in lobes) + rect(-67, -8, 134, 11, rx=5))
    s += rect(-80, -62, 160, 96, fill=g, clip_path=clip)
    s += ellipse(-18, -38, 16, 7, fill="#fff", opacity=0.9)
    return s


def cloud(d, x, y, s=1.0, flip=False):
    return use(d, "cloud", _cloud, x, y, s, flip)


# ---- hills ---------------------------------------------------------------------
def hills(d, y, w, color, seed=1, amp=40, bumps=4, x0=0, depth=400, outline=True, fade=False):
    """A row of round hills whose tops swing around y, filled down to y + depth
    (fade: melting into what lies below)."""
    rnd = random.Random(seed)
    n = bumps
    xs = [x0 - 40 + i * (w + 80) / n for i in range(n + 1)]
    tops = [y - amp * (0.5 + 0.5 * rnd.random()) for _ in range(n)]
    d_ = "M %s %s " % (f(xs[0]), f(y + depth))
    d_ += "L %s %s " % (f(xs[0]), f(y))
    for i in range(n):
        a, b = xs[i], xs[i + 1]
        m = (a + b) / 2 + (rnd.random() - 0.5) * (b - a) * 0.3
        d_ += "C %s %s %s %s %s %s " % (f(a + (m - a) * 0.2), f(tops[i]), f(m - (m - a) * 0.3), f(tops[i]),
                                         f(m), f(tops[i]))
        d_ += "C %s %s %s %s %s %s " % (f(m + (b - m) * 0.3), f(tops[i]), f(b - (b - m) * 0.2), f(y),
                                         f(b), f(y))
    d_ += "L %s %s Z" % (f(xs[-1]), f(y + depth))
    if fade:
        g = d.linear([(0, P.lighten(color, 0.25)), (0.3, color), (1, color, 0)], 0, 0, 0, 1)
    else:
        g = d.linear([(0, P.lighten(color, 0.25)), (0.35, color), (1, P.darken(color, 0.18))], 0, 0, 0, 1)
    kw = dict(stroke=P.outline_of(color), stroke_width=3, stroke_linejoin="round") if outline else {}
    s = path(d_, fill=g, **kw)
    # a soft rim light along the tops
    s += path(d_, fill="none", stroke="#ffffff", stroke_opacity=0.25, stroke_width=6,
              transform="translate(3 5)", clip_path=d.clip(path(d_)))
    return s


# ---- trees and plants ----------------------------------------------------------
def _trunk(d, w, h):
    g = d.linear([(0, P.WOOD_LIGHT), (1, P.WOOD_DARK)], 0, 0, 1, 0)
    s = path("M %s 0 C %s %s %s %s %s %s L %s %s C %s %s %s %s %s 0 Z" % (
        f(-w * 0.75), f(-w * 0.45), f(-h * 0.1), f(-w * 0.5), f(-h * 0.5), f(-w * 0.42), f(-h),
        f(w * 0.42), f(-h), f(w * 0.5), f(-h * 0.5), f(w * 0.45), f(-h * 0.1), f(w * 0.75)),
        fill=g, stroke=P.OUTLINE, stroke_width=3, stroke_linejoin="round")
    s += path("M %s %s L %s %s" % (f(-w * 0.15), f(-h * 0.2), f(-w * 0.2), f(-h * 0.8)),
              stroke="#fff", stroke_opacity=0.3, stroke_width=3, stroke_linecap="round")
    return s


def _blobs(d, lobes, light, mid, dark, sw=3.5):
    """A canopy from circles: one outline, a top-left light gradient and gloss."""
    out = P.outline_of(dark)
    xs = [x for x, y, r in lobes]
    ys = [y for x, y, r in lobes]
    rs = [r for x, y, r in lobes]
    x0, x1 = min(x - r for x, r in zip(xs, rs)), max(x + r for x, r in zip(xs, rs))
    y0, y1 = min(y - r for y, r in zip(ys, rs)), max(y + r for y, r in zip(ys, rs))
    g = d.radial([(0, light), (0.55, mid), (1, dark)], cx=x0 + (x1 - x0) * 0.35,
                 cy=y0 + (y1 - y0) * 0.3, r=max(x1 - x0, y1 - y0) * 0.75, units="userSpaceOnUse")
    s = "".join(circle(x, y, r + sw, fill=out) for x, y, r in lobes)
    s += "".join(circle(x, y, r, fill=g) for x, y, r in lobes)
    # inner shading crescents give the lobes their roundness
    for x, y, r in lobes:
        s += path("M %s %s A %s %s 0 0 0 %s %s" % (f(x - r * 0.7), f(y + r * 0.55), f(r), f(r),
                                                   f(x + r * 0.75), f(y + r * 0.45)),
                  fill="none", stroke=dark, stroke_opacity=0.35, stroke_width=r * 0.18,
                  stroke_linecap="round")
    for x, y, r in lobes[:3]:
        s += ellipse(x - r * 0.35, y - r * 0.42, r * 0.32, r * 0.18, fill="#ffffff", opacity=0.38,
                     transform="rotate(-30 %s %s)" % (f(x - r * 0.35), f(y - r * 0.42)))
    return s


def _ground_shadow(rx, ry, op=0.28):
    return ellipse(0, 0, rx, ry, fill="#1f4a08", opacity=op)


def _round_tree(variant):
    def build(d):
        light, mid, dark = {
            0: (P.LEAF_LIGHT, LEAF_MID, P.LEAF_DARK),
            1: ("#8fdc48", "#4fb22a", "#2f7d15"),
            2: ("#c4ee6a", "#86cf3a", "#4c9e1e"),
        }[variant]
        s = _ground_shadow(40, 11)
        s += _trunk(d, 16, 52)
        if variant == 1:
            lobes = [(-6, -92, 34), (-28, -70, 28), (22, -72, 30), (0, -58, 30), (10, -112, 22)]
        elif variant == 2:
            lobes = [(-20, -80, 30), (18, -84, 32), (0, -108, 28), (-2, -62, 28)]
        else:
            lobes = [(-2, -98, 32), (-30, -76, 28), (28, -76, 28), (0, -62, 30)]
        s += _blobs(d, lobes, light, mid, dark)
        if variant == 0:   # a few red apples
            for x, y in ((-22, -74), (18, -64), (6, -96)):
                s += circle(x, y, 5.5, fill="#e8382f", stroke="#7a1a14", stroke_width=2)
                s += circle(x - 1.8, y - 1.8, 1.6, fill="#fff", opacity=0.8)
        return s
    return build


def _pine(d):
    s = _ground_shadow(32, 9)
    s += _trunk(d, 12, 30)
    out = "#1d5a10"
    for i, (w, y, h) in enumerate(((46, -26, 50), (38, -56, 46), (28, -86, 42))):
        g = d.linear([(0, "#7ed23e"), (0.5, "#3f9e1c"), (1, "#24700f")], 0, 0, 1, 1)
        pts = "M 0 %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z" % (
            f(y - h), f(-w * 0.3), f(y - h * 0.5), f(-w * 0.8), f(y - 6), f(-w), f(y),
            f(-w * 0.3), f(y + 10), f(w * 0.3), f(y + 10), f(w), f(y))
        pts = pts.replace(" Z", " C %s %s %s %s 0 %s Z" % (f(w * 0.8), f(y - 6), f(w * 0.3),
                                                           f(y - h * 0.5), f(y - h)))
        s += path(pts, fill=g, stroke=out, stroke_width=3.5, stroke_linejoin="round")
        s += path("M %s %s Q %s %s %s %s" % (f(-w * 0.15), f(y - h * 0.7), f(-w * 0.45), f(y - h * 0.3),
                                             f(-w * 0.7), f(y - 4)),
                  fill="none", stroke="#ffffff", stroke_opacity=0.35, stroke_width=4, stroke_linecap="round")
    return s


def _blossom_tree(d):
    """A round tree in pink blossom."""
    s = _ground_shadow(42, 11)
    s += _trunk(d, 16, 50)
    lobes = [(-24, -78, 28), (24, -80, 28), (0, -104, 30), (-4, -62, 26), (26, -56, 18)]
    s += _blobs(d, lobes, "#b8ea5a", "#62c030", "#2f8a16")
    for x, y, c in ((-30, -84, "#ff8fc0"), (-10, -110, "#ffffff"), (14, -96, "#ff8fc0"), (30, -70, "#ffffff"),
                    (-18, -62, "#ff8fc0"), (6, -70, "#ffffff"), (34, -88, "#ff8fc0"), (-34, -68, "#ffffff")):
        s += _blossom(x, y, 4.6, c)
    return s


def _poplar(d):
    """A tall narrow leafy tree, deep green."""
    s = _ground_shadow(28, 9)
    s += _trunk(d, 12, 40)
    lobes = [(0, -130, 18), (-6, -108, 22), (6, -86, 24), (-4, -62, 22), (2, -118, 18)]
    s += _blobs(d, lobes, "#86d44a", "#3f9e1c", "#24700f", sw=3.2)
    return s


def _fir(d):
    """A slim dark fir of four tiers with a snow-free, rounded tip."""
    s = _ground_shadow(26, 8)
    s += _trunk(d, 10, 26)
    out = "#174a0c"
    for i, (w, y, h) in enumerate(((34, -22, 40), (29, -46, 38), (23, -70, 36), (16, -94, 34))):
        g = d.linear([(0, "#5cbf3a"), (0.5, "#2f8a20"), (1, "#1a5e10")], 0, 0, 1, 1)
        pts = "M 0 %s L %s %s Q 0 %s %s %s Z" % (f(y - h), f(-w), f(y), f(y + 9), f(w), f(y))
        s += path(pts, fill=g, stroke=out, stroke_width=3.2, stroke_linejoin="round")
        s += path("M %s %s L %s %s" % (f(-2), f(y - h + 8), f(-w * 0.6), f(y - 3)), fill="none",
                  stroke="#ffffff", stroke_opacity=0.3, stroke_width=3, stroke_linecap="round")
    return s


def tree(d, x, y, s=1.0, kind=0, flip=False):
    """A leafy tree (kind 0, 1, 2), a pine (kind 3), a tree in blossom (4), a tall
    poplar (5) or a slim fir (6); (x, y) is the foot of the trunk.
    At s=1 it stands about 130 px tall and 80 wide (the poplar and the fir are
    taller and narrower)."""
    if kind == 3:
        return use(d, "pine", _pine, x, y, s, flip)
    if kind == 4:
        return use(d, "blossomtree", _blossom_tree, x, y, s, flip)
    if kind == 5:
        return use(d, "poplar", _poplar, x, y, s, flip)
    if kind == 6:
        return use(d, "fir", _fir, x, y, s, flip)
    return use(d, "tree%d" % kind, _round_tree(kind), x, y, s, flip)


def _bush(variant):
    def build(d):
        s = _ground_shadow(34, 8)
        lobes = [(-20, -18, 18), (18, -18, 18), (0, -28, 22)]
        s += _blobs(d, lobes, P.LEAF_LIGHT, LEAF_MID, P.LEAF_DARK, sw=3)
        if variant == 1:
            for x, y, c in ((-18, -24, "#ff6fa8"), (8, -36, "#ffffff"), (20, -16, "#ff6fa8"), (-4, -14, "#ffffff")):
                s += _blossom(x, y, 5, c)
        elif variant == 2:
            for x, y in ((-16, -22), (12, -30), (20, -14), (-2, -14)):
                s += circle(x, y, 4, fill="#3a5fd8", stroke="#1d2f70", stroke_width=1.5)
                s += circle(x - 1, y - 1.2, 1.2, fill="#fff", opacity=0.8)
        return s
    return build


def bush(d, x, y, s=1.0, kind=0, flip=False):
    """A round bush, plain (0), in flower (1) or with berries (2); about 80 x 50 at s=1."""
    return use(d, "bush%d" % kind, _bush(kind), x, y, s, flip)


def _blossom(x, y, r, color):
    out = P.outline_of(color) if color != "#ffffff" else "#b48a5a"
    s = ""
    for i in range(5):
        a = math.radians(-90 + i * 72)
        s += circle(x + math.cos(a) * r * 0.9, y + math.sin(a) * r * 0.9, r * 0.62, fill=color,
                    stroke=out, stroke_width=max(1, r * 0.22))
    s += circle(x, y, r * 0.5, fill="#ffd84a", stroke="#c06a00", stroke_width=max(1, r * 0.2))
    return s


FLOWER_COLOURS = ["#ff5a5a", "#ffffff", "#ffd84a", "#ff7fc0", "#b98af0", "#6fb8ff"]


def _flower(ci):
    def build(d):
        c = FLOWER_COLOURS[ci]
        s = path("M 0 0 C -2 -8 2 -14 0 -22", fill="none", stroke="#2f7d15", stroke_width=3,
                 stroke_linecap="round")
        s += path("M 0 -8 C -8 -10 -10 -14 -12 -18 C -6 -18 -2 -14 0 -10 Z", fill="#5cbf2a",
                  stroke="#2f7d15", stroke_width=1.5)
        s += _blossom(0, -26, 8, c)
        s += circle(-2, -28, 1.6, fill="#fff", opacity=0.8)
        return s
    return build


def flower(d, x, y, s=1.0, colour=0, flip=False):
    """A small flower on a stem, about 26 px tall at s=1; colour 0..5."""
    return use(d, "flower%d" % colour, _flower(colour % len(FLOWER_COLOURS)), x, y, s, flip)


def _tuft(d):
    g = d.linear([(0, P.LEAF_LIGHT), (1, P.LEAF_DARK)], 0, 0, 0, 1)
    blade = ("M -14 0 C -12 -10 -14 -16 -18 -22 C -8 -16 -6 -8 -4 -2 "
             "C -4 -14 -2 -22 2 -30 C 4 -20 4 -10 4 -2 C 8 -10 12 -16 20 -20 C 14 -12 12 -6 12 0 Z")
    return path(blade, fill=g, stroke="#2f7d15", stroke_width=2, stroke_linejoin="round")


def tuft(d, x, y, s=1.0, flip=False):
    """A tuft of grass, about 38 x 30 at s=1."""
    return use(d, "tuft", _tuft, x, y, s, flip)


def _rock(d):
    g = d.linear([(0, "#eeeae2"), (0.5, "#b9b2a6"), (1, "#857d72")], 0, 0, 0.6, 1)
    s = ellipse(4, 0, 30, 8, fill="#1f4a08", opacity=0.25)
    s += path("M -26 0 C -30 -14 -18 -30 -2 -30 C 14 -32 28 -20 26 -4 C 24 2 -22 4 -26 0 Z",
              fill=g, stroke="#5d564c", stroke_width=3, stroke_linejoin="round")
    s += path("M -16 -18 C -12 -24 -6 -26 0 -26", fill="none", stroke="#fff", stroke_opacity=0.7,
              stroke_width=4, stroke_linecap="round")
    return s


def rock(d, x, y, s=1.0, flip=False):
    """A grey boulder about 56 x 32 at s=1."""
    return use(d, "rock", _rock, x, y, s, flip)


def _mushroom(d):
    cap = d.radial([(0, "#ff8a7a"), (0.6, "#e8382f"), (1, "#b0201a")], 0.35, 0.3, 0.8)
    s = ellipse(0, 0, 16, 4, fill="#1f4a08", opacity=0.25)
    s += path("M -6 0 L -5 -14 L 5 -14 L 6 0 Z", fill="#fff4e2", stroke="#8a6a4a", stroke_width=2)
    s += path("M -18 -12 C -18 -30 18 -30 18 -12 Z", fill=cap, stroke="#7a1a14", stroke_width=2.5,
              stroke_linejoin="round")
    for x, y, r in ((-8, -20, 3), (5, -23, 2.5), (11, -15, 2)):
        s += circle(x, y, r, fill="#fff")
    return s


def mushroom(d, x, y, s=1.0, flip=False):
    return use(d, "mushroom", _mushroom, x, y, s, flip)


def _reeds(d):
    s = ""
    for x, h, lean in ((-8, 40, -4), (0, 50, 1), (8, 36, 5)):
        s += path("M %s 0 Q %s %s %s %s" % (f(x), f(x), f(-h * 0.5), f(x + lean), f(-h)), fill="none",
                  stroke="#3f7a1c", stroke_width=3, stroke_linecap="round")
    for x, h, lean in ((0, 50, 1), (-8, 40, -4)):
        s += rect(x + lean - 3.5, -h + 2, 7, 16, rx=3.5, fill="#8a5020", stroke="#4a2808", stroke_width=1.5)
    s += path("M -14 0 C -12 -12 -16 -20 -20 -26 C -10 -20 -8 -10 -6 0 Z", fill="#6cc935",
              stroke="#2f7d15", stroke_width=1.5)
    return s


def reeds(d, x, y, s=1.0, flip=False):
    return use(d, "reeds", _reeds, x, y, s, flip)


def _lily(d):
    g = d.linear([(0, "#9be45a"), (1, "#3f9e1c")], 0, 0, 0, 1)
    s = path("M 0 0 L 16 -6 A 18 10 0 1 1 14 4 Z", fill=g, stroke="#2a6a12", stroke_width=2)
    s += _blossom(-4, -2, 4.5, "#ffb3d6")
    return s


def lily(d, x, y, s=1.0, flip=False):
    return use(d, "lily", _lily, x, y, s, flip)


def _fence(d):
    g = d.linear([(0, "#e0a868"), (1, P.WOOD_DARK)], 0, 0, 0, 1)
    s = ellipse(0, 2, 34, 5, fill="#1f4a08", opacity=0.2)
    for x in (-30, 30):
        s += path("M %s 2 L %s -34 L %s -40 L %s -34 L %s 2 Z" % (f(x - 5), f(x - 5), f(x), f(x + 5), f(x + 5)),
                  fill=g, stroke=P.OUTLINE, stroke_width=2.5, stroke_linejoin="round")
    for y in (-28, -14):
        s += rect(-36, y, 72, 8, rx=2, fill=g, stroke=P.OUTLINE, stroke_width=2.5)
        s += path("M -32 %s L 30 %s" % (f(y + 2), f(y + 2)), stroke="#fff", stroke_opacity=0.35, stroke_width=2)
    return s


def fence(d, x, y, s=1.0, flip=False):
    """One span of a rail fence, 72 px wide at s=1."""
    return use(d, "fence", _fence, x, y, s, flip)


def _sunflower(d):
    s = path("M 0 0 L 0 -46", stroke="#2f7d15", stroke_width=4, stroke_linecap="round")
    s += path("M 0 -20 C 8 -26 16 -26 20 -22 C 14 -16 6 -16 0 -20 Z", fill="#5cbf2a", stroke="#2f7d15",
              stroke_width=1.5)
    for i in range(12):
        a = i * 30
        s += ellipse(0, -60, 5, 11, fill="#ffd84a", stroke="#c06a00", stroke_width=1.5,
                     transform="rotate(%d 0 -48) translate(0 -0)" % a)
    s += circle(0, -48, 8, fill="#7a4012", stroke="#4a2208", stroke_width=2)
    s += circle(-2, -50, 2.5, fill="#b07040")
    return s


def sunflower(d, x, y, s=1.0, flip=False):
    return use(d, "sunflower", _sunflower, x, y, s, flip)


def _haystack(d):
    g = d.radial([(0, "#ffe98a"), (0.6, "#f2c244"), (1, "#c98a1a")], 0.35, 0.3, 0.8)
    s = ellipse(0, 0, 40, 8, fill="#1f4a08", opacity=0.25)
    s += path("M -38 0 C -40 -30 -20 -56 0 -56 C 20 -56 40 -30 38 0 Z", fill=g, stroke="#8a5a10",
              stroke_width=3, stroke_linejoin="round")
    for x in (-24, -10, 6, 20):
        s += path("M %s -4 Q %s -26 %s -44" % (f(x), f(x * 0.8 - 2), f(x * 0.5)), fill="none",
                  stroke="#b47a10", stroke_width=2, stroke_linecap="round")
    s += path("M -20 -42 Q -10 -52 2 -52", fill="none", stroke="#fff", stroke_opacity=0.6, stroke_width=4,
              stroke_linecap="round")
    return s


def haystack(d, x, y, s=1.0, flip=False):
    return use(d, "haystack", _haystack, x, y, s, flip)


# ---- bees and the hive ---------------------------------------------------------
def bee(d, x, y, s=1.0, angle=0, wing=0.0, flip=False, turn=None):
    """A little bee about 40 px long at s=1, facing right (flip: left), tilted by
    angle degrees; wing 0..1 is the beat of its wings. turn (-1..1), when given,
    replaces flip: the bee's width as it turns round (1 right, -1 left, near 0
    seen head on), so a loop can turn it smoothly."""
    body = d.__dict__.setdefault("_beepaint", None)
    if body is None:
        body = d.radial([(0, "#fff3a0"), (0.5, "#ffd000"), (1, "#e08a00")], 0.35, 0.3, 0.8)
        d._beepaint = body
    lift = -8 - 10 * wing
    wings = ""
    for wx, op in ((-2, 0.85), (5, 0.95)):
        wings += ellipse(wx, lift, 8, 12 - 4 * wing, fill="#eaf8ff", fill_opacity=op, stroke="#5a8aa8",
                         stroke_width=1.8, transform="rotate(%s %s %s)" % (f(-20 + 30 * wing + wx * 3), f(wx), f(-4)))
    b = ellipse(0, 0, 16, 12, fill=body, stroke="#5a3000", stroke_width=2.4)
    clipid = d.__dict__.setdefault("_beeclip", None)
    if clipid is None:
        clipid = d.clip(ellipse(0, 0, 16, 12))
        d._beeclip = clipid
    b += group([rect(-6, -14, 5, 28, fill="#3a2208"), rect(4, -14, 5, 28, fill="#3a2208")], clip_path=clipid)
    b += path("M -16 0 L -22 0", stroke="#3a2208", stroke_width=3, stroke_linecap="round")
    b += circle(12, -2, 2.6, fill="#1a0c00")
    b += circle(12.8, -2.8, 0.9, fill="#fff")
    b += path("M 10 4 Q 13 6 15 4", fill="none", stroke="#5a3000", stroke_width=1.4, stroke_linecap="round")
    b += path("M 10 -10 Q 14 -18 18 -18", fill="none", stroke="#3a2208", stroke_width=1.6)
    b += ellipse(-4, -6, 6, 2.6, fill="#fff", opacity=0.6)
    sx = -s if flip else s
    if turn is not None:
        sx = s * turn
    return group(wings + b, transform="translate(%s %s) rotate(%s) scale(%s %s)" % (
        f(float(x)), f(float(y)), f(float(angle)), f(float(sx)), f(float(s))))


def hive(d, x, y, s=1.0, hang=False, hang_len=24):
    """A great honey hive of stacked rounded bands; (x, y) is the bottom of its
    middle. At s=1 it is about 150 wide and 170 tall. hang: a branch stub on top."""
    bands = [(0.48, 16), (0.78, 24), (0.95, 28), (1.0, 30), (0.92, 28), (0.74, 26)]
    W = 76
    h_total = sum(h for _, h in bands)
    g = d.linear([(0, "#ffe67a"), (0.35, "#ffc21a"), (1, "#d97800")], 0, 0, 1, 1)
    out = "#8a4a00"
    s_ = ""
    if hang:
        s_ += rect(-9, -h_total - hang_len, 18, hang_len + 6, rx=6, fill=P.WOOD_DARK, stroke=P.OUTLINE,
                   stroke_width=3)
    cy = 0
    parts = []
    for k, h in bands:
        w = W * k
        parts.append(rect(-w, cy - h - 4, 2 * w, h + 8, rx=(h + 8) / 2, fill=g, stroke=out, stroke_width=4))
        cy -= h
    for p in parts[::-1]:
        s_ += p
    # shine on the bands' left shoulders
    cy = 0
    for k, h in bands:
        w = W * k
        s_ += path("M %s %s Q %s %s %s %s" % (f(-w * 0.8), f(cy - h * 0.45), f(-w * 0.7), f(cy - h + 1),
                                              f(-w * 0.35), f(cy - h + 1)),
                   fill="none", stroke="#fff8d0", stroke_opacity=0.8, stroke_width=4, stroke_linecap="round")
        cy -= h
    # the door
    s_ += ellipse(4, -42, 17, 13, fill="#4a2000", stroke=out, stroke_width=3)
    s_ += ellipse(4, -38, 11, 6, fill="#2a1000")
    # honey running down
    hg = d.linear([(0, "#ffb000"), (1, "#f08c00")], 0, 0, 0, 1)
    s_ += path("M 30 -70 C 34 -60 36 -50 36 -40 C 36 -32 28 -32 28 -40 C 28 -50 26 -60 30 -70 Z",
               fill=hg, stroke="#a85a00", stroke_width=2)
    s_ += path("M -44 -14 C -40 -6 -40 4 -40 12 C -40 18 -48 18 -48 12 C -48 4 -48 -6 -44 -14 Z",
               fill=hg, stroke="#a85a00", stroke_width=2)
    s_ += circle(-46, 2, 1.8, fill="#fff", opacity=0.8)
    return group(s_, transform="translate(%s %s) scale(%s)" % (f(float(x)), f(float(y)), f(float(s))),
                 filter=d.shadow(blur=4, dx=3, dy=5, opacity=0.35))


# ---- ground, water and ways ----------------------------------------------------
def spline(points, tension=0.5):
    """A smooth path through the points (Catmull-Rom as cubic Beziers): SVG path data."""
    p = points
    s = "M %s %s " % (f(float(p[0][0])), f(float(p[0][1])))
    for i in range(len(p) - 1):
        p0 = p[i - 1] if i > 0 else p[i]
        p1, p2 = p[i], p[i + 1]
        p3 = p[i + 2] if i + 2 < len(p) else p[i + 1]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 3, p1[1] + (p2[1] - p0[1]) * tension / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 3, p2[1] - (p3[1] - p1[1]) * tension / 3)
        s += "C %s %s %s %s %s %s " % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(float(p2[0])), f(float(p2[1])))
    return s.strip()


def spline_points(points, tension=0.5, steps=16):
    """Points along spline(points), for distance tests."""
    out = []
    p = points
    for i in range(len(p) - 1):
        p0 = p[i - 1] if i > 0 else p[i]
        p1, p2 = p[i], p[i + 1]
        p3 = p[i + 2] if i + 2 < len(p) else p[i + 1]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 3, p1[1] + (p2[1] - p0[1]) * tension / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 3, p2[1] - (p3[1] - p1[1]) * tension / 3)
        for k in range(steps):
            t = k / steps
            u = 1 - t
            out.append((u ** 3 * p1[0] + 3 * u * u * t * c1[0] + 3 * u * t * t * c2[0] + t ** 3 * p2[0],
                        u ** 3 * p1[1] + 3 * u * u * t * c1[1] + 3 * u * t * t * c2[1] + t ** 3 * p2[1]))
    out.append(tuple(p[-1]))
    return out


def river(d, data, width):
    """A river along the path data, `width` wide, with banks, depth and glints."""
    s = path(data, fill="none", stroke="#e9cf8e", stroke_width=width + 26, stroke_linecap="round")
    s += path(data, fill="none", stroke="#b48a4a", stroke_width=width + 10, stroke_linecap="round")
    s += path(data, fill="none", stroke=WATER_DEEP, stroke_width=width, stroke_linecap="round")
    s += path(data, fill="none", stroke=WATER, stroke_width=width * 0.78, stroke_linecap="round")
    s += path(data, fill="none", stroke="#74c8f7", stroke_width=width * 0.42, stroke_linecap="round",
              transform="translate(-4 -5)")
    s += path(data, fill="none", stroke="#ffffff", stroke_opacity=0.75, stroke_width=4, stroke_linecap="round",
              stroke_dasharray="26 48 10 60", transform="translate(-%s -%s)" % (f(width * 0.12), f(width * 0.12)))
    s += path(data, fill="none", stroke="#ffffff", stroke_opacity=0.5, stroke_width=3, stroke_linecap="round",
              stroke_dasharray="14 70 30 40", stroke_dashoffset=30,
              transform="translate(%s %s)" % (f(width * 0.16), f(width * 0.14)))
    return s


def trail(d, data, width, kind="earth"):
    """A way along the path data: 'earth' (a forest trail), 'road' (a dirt road
    with wheel ruts) or 'bridge' (wooden planks)."""
    if kind == "bridge":
        s = path(data, fill="none", stroke="#1a3a5a", stroke_opacity=0.35, stroke_width=width + 14,
                 transform="translate(4 10)")
        s += path(data, fill="none", stroke=P.OUTLINE, stroke_width=width + 8)
        s += path(data, fill="none", stroke="#b8793e", stroke_width=width)
        s += path(data, fill="none", stroke="#d9a265", stroke_width=width * 0.6, transform="translate(-2 -2)")
        s += path(data, fill="none", stroke=P.OUTLINE, stroke_opacity=0.8, stroke_width=width, stroke_dasharray="3 15")
        s += path(data, fill="none", stroke=P.OUTLINE, stroke_width=width + 20, stroke_dasharray="10 120",
                  stroke_dashoffset=-20)
        return s
    if kind == "road":
        edge, body, mid = "#8a5428", "#d29a5c", "#e6b87c"
    else:
        edge, body, mid = "#9a6a34", "#e6c48a", "#f4dcae"
    s = path(data, fill="none", stroke="#2f7d15", stroke_opacity=0.35, stroke_width=width + 18,
             stroke_linecap="round", stroke_linejoin="round")
    s += path(data, fill="none", stroke=edge, stroke_width=width + 6, stroke_linecap="round",
              stroke_linejoin="round")
    s += path(data, fill="none", stroke=body, stroke_width=width, stroke_linecap="round", stroke_linejoin="round")
    s += path(data, fill="none", stroke=mid, stroke_width=width * 0.55, stroke_linecap="round",
              stroke_linejoin="round", transform="translate(-3 -3)")
    if kind == "road":
        for off in (-width * 0.22, width * 0.22):
            s += path(data, fill="none", stroke="#a86a34", stroke_opacity=0.55, stroke_width=5,
                      stroke_dasharray="40 14", transform="translate(%s 0)" % f(off))
    else:
        s += path(data, fill="none", stroke="#c49a5a", stroke_opacity=0.6, stroke_width=7, stroke_linecap="round",
                  stroke_dasharray="2 36 4 50", transform="translate(%s 0)" % f(width * 0.2))
        s += path(data, fill="none", stroke="#fff", stroke_opacity=0.5, stroke_width=5, stroke_linecap="round",
                  stroke_dasharray="2 44 3 40", transform="translate(%s 0)" % f(-width * 0.22))
    return s


def clearing(d, x, y, r, kind="earth"):
    """A round sandy clearing at a stop of the trail."""
    edge, body, mid = ("#8a5428", "#d29a5c", "#e6b87c") if kind == "road" else ("#9a6a34", "#e6c48a", "#f6e0b4")
    g = d.radial([(0, mid), (0.7, body), (1, P.darken(body, 0.08))], 0.4, 0.35, 0.7)
    s = ellipse(x, y + 4, r + 10, r * 0.95 + 8, fill="#2f7d15", opacity=0.3)
    s += ellipse(x, y, r + 3, r * 0.92 + 3, fill=edge)
    s += ellipse(x, y, r, r * 0.92, fill=g)
    # a ring of pebbles
    for i in range(14):
        a = math.radians(i * 360 / 14 + 8)
        px, py = x + math.cos(a) * (r - 5), y + math.sin(a) * (r * 0.92 - 5)
        s += ellipse(px, py, 5.5, 4, fill="#ece6da", stroke="#8a7a66", stroke_width=1.5)
    return s


def meadow(d, x, y, w, h, top=P.LEAF_LIGHT, bottom="#58b82a"):
    g = d.linear([(0, top), (1, bottom)], 0, 0, 0, 1)
    return rect(x, y, w, h, fill=g)


def near_grass(d, y, w, color="#5cbf2a", seed=3, height=40, x0=0):
    """A strip of tall near grass along the bottom of a picture, its tips near y."""
    rnd = random.Random(seed)
    n = int(w / 18) + 2
    d_ = "M %s %s " % (f(x0 - 10), f(y + height + 400))
    d_ += "L %s %s " % (f(x0 - 10), f(y + height * 0.6))
    for i in range(n):
        bx = x0 - 10 + i * 18
        tip = y + rnd.random() * height * 0.5
        lean = (rnd.random() - 0.5) * 14
        d_ += "Q %s %s %s %s Q %s %s %s %s " % (f(bx + 4), f(y + height * 0.5), f(bx + 9 + lean), f(tip),
                                                f(bx + 12), f(y + height * 0.5), f(bx + 18), f(y + height * 0.6))
    d_ += "L %s %s Z" % (f(x0 + n * 18), f(y + height + 400))
    g = d.linear([(0, P.lighten(color, 0.3)), (0.3, color), (1, P.darken(color, 0.25))], 0, 0, 0, 1)
    return path(d_, fill=g, stroke=P.outline_of(color), stroke_width=3, stroke_linejoin="round")


def scatter(rnd, n, box, ok, tries=40):
    """Up to n points (x, y) in box (x0, y0, x1, y1) for which ok(x, y) holds."""
    pts = []
    x0, y0, x1, y1 = box
    for _ in range(n):
        for _ in range(tries):
            x, y = x0 + rnd.random() * (x1 - x0), y0 + rnd.random() * (y1 - y0)
            if ok(x, y, pts):
                pts.append((x, y))
                break
    return pts
