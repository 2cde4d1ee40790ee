"""Honey: the glass honey pot (empty, filling, brimming), the honey piece and coins."""

import math
from . import palette as P
from .svg import f, circle, ellipse, path, group, rect

BOX = 100.0

# The jar in units of a 100 box, centred at 0,0.
_JAR = ("M -27 -28 L 27 -28 C 27 -22 40 -18 42 0 C 44 22 38 40 0 42 "
        "C -38 40 -44 22 -42 0 C -40 -18 -27 -22 -27 -28 Z")
_JAR_TOP = -28.0
_JAR_BOTTOM = 42.0
_FILL_TOP = -22.0      # the honey line of a full pot, just below the neck


def _honey_paint(d):
    return d.linear([(0, P.HONEY_LIGHT), (0.55, "#ffb020"), (1, P.HONEY_DARK)], 0, 0, 0.25, 1)


def _glass(d, empty_tint=True):
    g = d.linear([(0, "#ffffff", 0.92), (0.5, "#e4f1f4", 0.85), (1, "#b9cfd6", 0.95)], 0, 0, 1, 1)
    return path(_JAR, fill=g if empty_tint else "none")


def _gloss(d):
    g = d.linear([(0, "#ffffff", 0.9), (1, "#ffffff", 0.0)], 0, 0, 0.4, 1)
    s = path("M -33 -8 C -33 -18 -26 -22 -20 -22 C -18 -22 -18 -19 -20 -17 "
             "C -25 -12 -27 -4 -28 4 C -29 8 -33 6 -33 -8 Z", fill=g)
    s += ellipse(-30, 14, 2.6, 4.5, fill="#fff", opacity=0.6)
    s += path("M 30 -6 C 33 4 33 14 30 22", fill="none", stroke="#fff", stroke_opacity=0.45,
              stroke_width=2.2, stroke_linecap="round")
    return s


def _lid(d):
    g = d.linear([(0, "#b87a45"), (0.5, "#96592a"), (1, "#7a4420")], 0, 0, 0, 1)
    s = rect(-31, -42, 62, 15, rx=6, fill=g, stroke=P.OUTLINE, stroke_width=3.4)
    s += rect(-26, -39.5, 30, 3.2, rx=1.6, fill="#fff", opacity=0.35)
    s += path("M -29 -31 L 29 -31", stroke="#5a2e0c", stroke_width=1.4, opacity=0.5)
    return s


def pot(d, cx, cy, size, level=0.0, brimming=False, lid=True, shadow=True):
    """The honey pot centred at (cx, cy), `size` px across its widest part.
    level: 0 (empty) .. 1 (full to the shoulder); the honey line rises evenly.
    brimming: full, without lid, honey heaped over the rim and running down.
    The pot fits in a square of `size`; lid or brim reach to 0.45*size above
    the centre, the foot 0.43*size below. Returns SVG text."""
    out = P.OUTLINE
    body = ""
    clip = d.clip(path(_JAR))
    body += _glass(d)
    if brimming:
        level = 1.0
    if level > 0:
        top = _JAR_BOTTOM - (_JAR_BOTTOM - _FILL_TOP) * level
        hp = _honey_paint(d)
        inner = rect(-50, top, 100, 60, fill=hp)
        # the surface: a lighter band with a slight curve
        if not brimming:
            inner += ellipse(0, top, 44, 3.2, fill="#ffe680")
            inner += ellipse(0, top + 0.6, 44, 1.2, fill="#fff4b0", opacity=0.7)
        inner += rect(-50, _JAR_BOTTOM - 10, 100, 12, fill="#d06a00", opacity=0.35)
        body += group(inner, clip_path=clip)
    body += path(_JAR, fill="none", stroke=out, stroke_width=3.6, stroke_linejoin="round")
    body += _gloss(d)
    if brimming:
        hp = d.linear([(0, "#ffe680"), (0.6, P.HONEY_LIGHT), (1, "#ffae1a")], 0, 0, 0, 1)
        body += path("M -31 -26 C -33 -38 -18 -47 0 -47 C 18 -47 33 -38 31 -26 "
                     "C 31 -18 28 -12 26 -14 C 24 -16 26 -23 21 -23 C 16 -23 18 -6 12 -6 "
                     "C 6 -6 8 -22 2 -22 C -4 -22 -2 -14 -8 -14 C -14 -14 -12 -23 -18 -23 "
                     "C -24 -23 -22 -10 -27 -10 C -32 -10 -31 -20 -31 -26 Z",
                     fill=hp, stroke="#b35a00", stroke_width=3.2, stroke_linejoin="round")
        body += path("M -22 -36 C -16 -42 -6 -43 2 -42", fill="none", stroke="#fff",
                     stroke_width=3.2, stroke_opacity=0.8, stroke_linecap="round")
        body += circle(14, -39, 2, fill="#fff", opacity=0.7)
    elif lid:
        body += _lid(d)
    k = size / 88.0
    flt = d.shadow(blur=2.0, dx=0.6, dy=2.2, opacity=0.35) if shadow else None
    return group(group(body, transform="scale(%s)" % f(k)),
                 transform="translate(%s %s)" % (f(cx), f(cy)), filter=flt)


def honey(d, cx, cy, size, bright=False, shadow=True):
    """The honey piece: a glossy amber drop with a honeycomb shine and a drip,
    no face and no ears, so it is never taken for the yellow bear.
    `size` is its width; it is about 1.05*size tall. Returns SVG text."""
    light = "#ffe36a" if not bright else "#fff09a"
    mid = "#ffa812" if not bright else "#ffc030"
    dark = "#d86a00" if not bright else "#f08c00"
    fill = d.radial([(0, light), (0.5, mid), (1, dark)], 0.36, 0.3, 0.8)
    out = "#8a3c00"
    shape = ("M 0 -48 C 8 -36 40 -14 40 12 C 40 34 22 46 0 46 C -22 46 -40 34 -40 12 "
             "C -40 -14 -8 -36 0 -48 Z")
    body = path(shape, fill=fill, stroke=out, stroke_width=3.8, stroke_linejoin="round")
    # honeycomb cells glinting through
    cells = ""
    for (hx, hy) in ((0, 14), (-15, 5.5), (15, 5.5), (-15, 22.5), (15, 22.5), (0, -3), (0, 31)):
        pts = " ".join("%s,%s" % (f(hx + 8.2 * math.cos(math.radians(a))),
                                  f(hy + 8.2 * math.sin(math.radians(a))))
                       for a in range(0, 360, 60))
        cells += '<polygon points="%s" fill="none" stroke="#fff2a8" stroke-width="1.8" ' \
                 'stroke-opacity="0.55" stroke-linejoin="round"/>' % pts
    clip = d.clip(path(shape))
    body += group(cells, clip_path=clip)
    g = d.linear([(0, "#ffffff", 0.95), (1, "#ffffff", 0.0)], 0, 0, 0.3, 1)
    body += path("M -30 6 C -30 -10 -14 -26 -4 -34 C -2 -30 -6 -24 -12 -16 "
                 "C -18 -8 -22 2 -24 10 C -26 16 -30 14 -30 6 Z", fill=g)
    body += circle(-24, 22, 3.2, fill="#fff", opacity=0.75)
    body += ellipse(16, 32, 10, 4, fill="#b04a00", opacity=0.25)
    if bright:
        for (sx, sy, r) in ((30, -22, 6), (-36, -18, 4.5), (34, 34, 4)):
            body += path(_sparkle(sx, sy, r), fill="#fff", stroke="#ffb000", stroke_width=1)
    k = size / 84.0
    flt = d.shadow(blur=2.2, dx=0.8, dy=2.6, opacity=0.35, color="#5a2800") if shadow else None
    return group(group(body, transform="scale(%s)" % f(k)),
                 transform="translate(%s %s)" % (f(cx), f(cy)), filter=flt)


def _sparkle(x, y, r):
    q = r * 0.28
    return ("M %s %s Q %s %s %s %s Q %s %s %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
        f(x), f(y - r), f(x + q), f(y - q), f(x + r), f(y), f(x + q), f(y + q), f(x), f(y + r),
        f(x - q), f(y + q), f(x - r), f(y), f(x - q), f(y - q), f(x), f(y - r)))


def sparkle(cx, cy, r, fill="#ffffff", stroke="#ffb000"):
    """A four-pointed twinkle of radius r. Returns SVG text."""
    return path(_sparkle(cx, cy, r), fill=fill, stroke=stroke, stroke_width=max(1, r * 0.12),
                stroke_linejoin="round")


def coin(d, cx, cy, size, shadow=True):
    """A gold coin with a honeycomb stamp, `size` px across. Returns SVG text."""
    g = d.radial([(0, "#fff3a0"), (0.55, "#ffcc22"), (1, "#e08a00")], 0.35, 0.3, 0.8)
    out = "#8a4a00"
    body = circle(0, 0, 44, fill=g, stroke=out, stroke_width=5)
    body += circle(0, 0, 32, fill="none", stroke="#c77600", stroke_width=3, opacity=0.8)
    pts = " ".join("%s,%s" % (f(18 * math.cos(math.radians(a))), f(18 * math.sin(math.radians(a))))
                   for a in range(30, 390, 60))
    body += '<polygon points="%s" fill="#ffb20a" stroke="#a85c00" stroke-width="4" ' \
            'stroke-linejoin="round"/>' % pts
    gl = d.linear([(0, "#ffffff", 0.9), (1, "#ffffff", 0)], 0, 0, 0.3, 1)
    body += path("M -34 -4 C -34 -22 -20 -34 -4 -35 C -14 -28 -24 -18 -28 -4 Z", fill=gl)
    k = size / 98.0
    flt = d.shadow(blur=2.0, dx=0.6, dy=2.2, opacity=0.35) if shadow else None
    return group(group(body, transform="scale(%s)" % f(k)),
                 transform="translate(%s %s)" % (f(cx), f(cy)), filter=flt)
