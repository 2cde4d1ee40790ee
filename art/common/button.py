"""One family of glossy buttons: round and pill, normal, pressed and locked.

A button stands on a darker base that gives it thickness; pressed, the face
sinks onto the base and darkens; locked, it turns grey and wears a padlock.
"""

import math
from . import palette as P
from .svg import f, circle, ellipse, path, group, rect, lettering

STATES = ("normal", "pressed", "locked")


def _colours(color, state):
    base = P.BUTTONS.get(color, color)
    if state == "locked":
        base = P.grey(base)
    if state == "pressed":
        base = P.darken(base, 0.16)
    return base, P.outline_of(base)


# ---- icons -----------------------------------------------------------------
def icon(d, name, cx, cy, size, fill="#ffffff", outline=None):
    """A white glyph with a dark outline, `size` px tall, centred at (cx, cy).
    name: play, home, replay, forward, back, close, help, music, sound, mute,
    settings, plus, check, coin. Returns SVG text."""
    k = size / 100.0
    o = outline or P.OUTLINE
    sw = 9
    if name == "play":
        shape = path("M -24 -36 L 38 0 L -24 36 Z", fill=fill, stroke=o, stroke_width=sw,
                     stroke_linejoin="round")
    elif name == "home":
        shape = path("M 0 -40 L 44 2 L 30 2 L 30 38 L 8 38 L 8 14 L -8 14 L -8 38 L -30 38 "
                     "L -30 2 L -44 2 Z", fill=fill, stroke=o, stroke_width=sw,
                     stroke_linejoin="round")
    elif name == "replay":
        arc = "M 26 -22 A 32 32 0 1 0 32 8"
        shape = path(arc, fill="none", stroke=o, stroke_width=28, stroke_linecap="round")
        shape += path("M 8 -44 L 44 -40 L 34 -6 Z", fill=o, stroke=o, stroke_width=sw,
                      stroke_linejoin="round")
        shape += path(arc, fill="none", stroke=fill, stroke_width=13, stroke_linecap="round")
        shape += path("M 12 -40 L 40 -37 L 32 -11 Z", fill=fill, stroke=fill, stroke_width=2,
                      stroke_linejoin="round")
    elif name in ("forward", "back"):
        shape = path("M -36 -12 L 4 -12 L 4 -36 L 42 0 L 4 36 L 4 12 L -36 12 Z",
                     fill=fill, stroke=o, stroke_width=sw, stroke_linejoin="round")
        if name == "back":
            shape = group(shape, transform="scale(-1 1)")
    elif name == "close":
        shape = path("M -30 -42 L 0 -12 L 30 -42 L 42 -30 L 12 0 L 42 30 L 30 42 L 0 12 "
                     "L -30 42 L -42 30 L -12 0 L -42 -30 Z", fill=fill, stroke=o,
                     stroke_width=sw, stroke_linejoin="round")
    elif name == "plus":
        shape = path("M -12 -40 L 12 -40 L 12 -12 L 40 -12 L 40 12 L 12 12 L 12 40 L -12 40 "
                     "L -12 12 L -40 12 L -40 -12 L -12 -12 Z", fill=fill, stroke=o,
                     stroke_width=sw, stroke_linejoin="round")
    elif name == "check":
        shape = path("M -40 0 L -26 -14 L -10 2 L 26 -34 L 40 -20 L -10 30 Z", fill=fill,
                     stroke=o, stroke_width=sw, stroke_linejoin="round")
    elif name == "help":
        qm = ("M -24 -18 C -24 -38 -10 -46 2 -46 C 18 -46 28 -36 28 -22 C 28 -6 10 -2 10 12 "
              "L -10 12 C -10 -8 8 -12 8 -22 C 8 -28 4 -30 0 -30 C -4 -30 -6 -26 -6 -18 Z")
        shape = path(qm, fill=fill, stroke=o, stroke_width=sw, stroke_linejoin="round")
        shape += circle(0, 34, 12, fill=fill, stroke=o, stroke_width=sw)
    elif name == "music":
        shape = path("M -14 -30 L 34 -42 L 34 20 A 14 11 0 1 1 22 10 L 22 -22 L -2 -16 "
                     "L -2 30 A 14 11 0 1 1 -14 20 Z", fill=fill, stroke=o, stroke_width=sw,
                     stroke_linejoin="round")
    elif name in ("sound", "mute"):
        shape = path("M -40 -14 L -20 -14 L 4 -36 L 4 36 L -20 14 L -40 14 Z", fill=fill,
                     stroke=o, stroke_width=sw, stroke_linejoin="round")
        if name == "sound":
            for r in (18, 34):
                arc = "M %s %s A %s %s 0 0 1 %s %s" % (
                    f(8 + r * math.cos(math.radians(-45))), f(r * math.sin(math.radians(-45))),
                    r, r, f(8 + r * math.cos(math.radians(45))), f(r * math.sin(math.radians(45))))
                shape += path(arc, fill="none", stroke=o, stroke_width=16, stroke_linecap="round")
                shape += path(arc, fill="none", stroke=fill, stroke_width=7, stroke_linecap="round")
        else:
            shape += path("M 16 -16 L 42 14 M 42 -16 L 16 14", stroke=o, stroke_width=18,
                          stroke_linecap="round")
            shape += path("M 16 -16 L 42 14 M 42 -16 L 16 14", stroke=fill, stroke_width=8,
                          stroke_linecap="round")
    elif name == "settings":
        pts = []
        for i in range(16):
            a = math.radians(i * 22.5 - 11.25)
            r = 44 if i % 2 == 0 else 32
            pts.append("%s %s" % (f(r * math.cos(a)), f(r * math.sin(a))))
        shape = path("M " + " L ".join(pts) + " Z", fill=fill, stroke=o, stroke_width=sw,
                     stroke_linejoin="round")
        shape += circle(0, 0, 13, fill=o)
    elif name == "coin":
        from .pot import coin
        return coin(d, cx, cy, size, shadow=False)
    else:
        raise ValueError("no icon %r" % name)
    return group(group(shape, transform="scale(%s)" % f(k)),
                 transform="translate(%s %s)" % (f(cx), f(cy)))


def padlock(d, cx, cy, size):
    """A golden padlock, `size` px tall, centred at (cx, cy). Returns SVG text."""
    k = size / 100.0
    body = path("M -20 -6 L -20 -22 A 20 20 0 0 1 20 -22 L 20 -6", fill="none",
                stroke="#5a5a5a", stroke_width=16, stroke_linecap="round")
    body += path("M -20 -6 L -20 -22 A 20 20 0 0 1 20 -22 L 20 -6", fill="none",
                 stroke="#d8d8d8", stroke_width=7, stroke_linecap="round")
    g = d.linear([(0, "#ffe680"), (0.5, "#ffc020"), (1, "#d98300")], 0, 0, 0, 1)
    body += rect(-34, -10, 68, 56, rx=12, fill=g, stroke="#7a4200", stroke_width=6)
    body += path("M 0 8 m -7 0 a 7 7 0 1 1 14 0 L 4 28 L -4 28 L -7 8 Z", fill="#6b3a10")
    body += rect(-26, -4, 40, 8, rx=4, fill="#fff", opacity=0.5)
    flt = d.shadow(blur=3, dx=1, dy=3, opacity=0.4)
    return group(group(body, transform="scale(%s)" % f(k)),
                 transform="translate(%s %s)" % (f(cx), f(cy)), filter=flt)


# ---- bodies ----------------------------------------------------------------
def _body(d, shape, w, h, base, out, state, depth):
    """shape(x, y, w, h, **kw) draws the outline shape; the button fits in (0,0,w,h)."""
    side = P.darken(base, 0.32)
    pressed = state == "pressed"
    sw = max(2.5, min(w, h) * 0.045)
    m = sw / 2 + 1
    face_h = h - depth - 2 * m
    fy = m + (depth if pressed else 0)
    s = shape(m, m + depth, w - 2 * m, face_h, fill=side, stroke=out, stroke_width=sw)
    face = d.linear([(0, P.lighten(base, 0.38)), (0.5, base), (1, P.darken(base, 0.1))],
                    0, 0, 0, 1)
    s += shape(m, fy, w - 2 * m, face_h, fill=face, stroke=out, stroke_width=sw)
    # inner rim light and gloss
    inset = sw * 1.4
    s += shape(m + inset, fy + inset, w - 2 * m - 2 * inset, face_h - 2 * inset, fill="none",
               stroke="#ffffff", stroke_width=sw * 0.5, stroke_opacity=0.25 if pressed else 0.4)
    gl = d.linear([(0, "#ffffff", 0.75 if not pressed else 0.45), (1, "#ffffff", 0.05)], 0, 0, 0, 1)
    gx = m + face_h * 0.18
    s += shape(gx, fy + face_h * 0.07, w - 2 * gx, face_h * 0.42, fill=gl)
    return s, fy + face_h / 2


def _round_shape(x, y, w, h, **kw):
    return ellipse(x + w / 2, y + h / 2, w / 2, h / 2, **kw)


def _pill_shape(x, y, w, h, **kw):
    return rect(x, y, w, h, rx=min(h / 2, w / 2), **kw)


def round_button(d, cx, cy, r, color="green", state="normal", icon_name=None, icon_fn=None,
                 icon_size=None):
    """A round glossy button that fits in the square of side 2r around (cx, cy)
    (its soft shadow reaches ~3% beyond). state: normal, pressed (sunk, darker)
    or locked (grey, padlock). icon_name: see icon(); or icon_fn(d, x, y, size)
    returning SVG text for a glyph of your own. Returns SVG text."""
    base, out = _colours(color, state)
    w = h = 2 * r * 0.97
    depth = r * 0.12
    s, fcy = _body(d, _round_shape, w, h, base, out, state, depth)
    isz = icon_size or r * 0.95
    g = ""
    if icon_name:
        g = icon(d, icon_name, w / 2, fcy, isz, outline=out)
    elif icon_fn:
        g = icon_fn(d, w / 2, fcy, isz)
    if state == "locked":
        g = group(g, opacity=0.6) + padlock(d, w * 0.74, h * 0.72, r * 0.75)
    flt = d.shadow(blur=r * 0.05, dx=r * 0.02, dy=r * 0.05, opacity=0.35)
    return group(s + g, transform="translate(%s %s)" % (f(cx - w / 2), f(cy - h / 2)), filter=flt)


def pill_button(d, cx, cy, w, h, color="green", state="normal", label=None, label_size=None,
                icon_name=None, icon_fn=None, label_fill="#ffffff"):
    """A pill-shaped glossy button filling the box w x h centred at (cx, cy)
    (shadow ~3% beyond). label: its word(s), in Cherry Bomb (at least 24 px).
    icon_name / icon_fn: a glyph at the left, label to its right. Returns SVG text."""
    base, out = _colours(color, state)
    W, H = w * 0.98, h * 0.95
    depth = H * 0.12
    s, fcy = _body(d, _pill_shape, W, H, base, out, state, depth)
    g = ""
    tx = W / 2
    if icon_name or icon_fn:
        isz = H * 0.5
        ix = H * 0.55 if label else W / 2
        g += icon(d, icon_name, ix, fcy, isz, outline=out) if icon_name else icon_fn(d, ix, fcy, isz)
        tx = (ix + isz * 0.6 + W - H * 0.3) / 2
    if label:
        ls = label_size or max(24, H * 0.42)
        g += lettering(d, label, tx, fcy + ls * 0.35, ls, fill=label_fill, outline=out)
    if state == "locked":
        g = group(g, opacity=0.6) + padlock(d, W - H * 0.35, H * 0.6, H * 0.6)
    flt = d.shadow(blur=H * 0.04, dx=H * 0.015, dy=H * 0.04, opacity=0.35)
    return group(s + g, transform="translate(%s %s)" % (f(cx - W / 2), f(cy - H / 2)), filter=flt)
