"""One family of panels: wooden boards, cream cards, number plates and ribbons."""

from . import palette as P
from .svg import f, circle, ellipse, path, group, rect, lettering
from . import scenery as S


def panel(d, x, y, w, h, kind="wood", radius=None, shadow=True):
    """A panel filling the box (x, y, w, h). kind: 'wood' (a planked board with
    a brown outline and bevel), 'cream' (a cream card framed in wood) or
    'honey' (golden). radius: the corner radius (default 0.08 of the short side).
    Returns SVG text."""
    r = radius if radius is not None else min(w, h) * 0.08
    sw = max(3, min(w, h) * 0.018)
    out = P.OUTLINE
    s = ""
    if kind == "wood":
        g = d.linear([(0, P.WOOD_LIGHT), (1, P.WOOD_DARK)], 0, 0, 0, 1)
        s += rect(x, y, w, h, rx=r, fill=g, stroke=out, stroke_width=sw)
        clip = d.clip(rect(x, y, w, h, rx=r))
        grain = ""
        n = max(2, int(h // 60))
        for i in range(1, n):
            yy = y + h * i / n
            grain += path("M %s %s L %s %s" % (f(x), f(yy), f(x + w), f(yy)),
                          stroke=P.darken(P.WOOD_DARK, 0.25), stroke_width=2, opacity=0.45)
            grain += path("M %s %s L %s %s" % (f(x), f(yy + 2), f(x + w), f(yy + 2)),
                          stroke=P.lighten(P.WOOD_LIGHT, 0.3), stroke_width=1.2, opacity=0.35)
        for i in range(int(w // 70)):
            gx = x + 30 + i * 70 + (i * 37 % 23)
            gy = y + h * ((i * 0.37) % 1.0)
            grain += path("M %s %s q 20 -4 40 0" % (f(gx), f(gy)), fill="none",
                          stroke=P.darken(P.WOOD_DARK, 0.2), stroke_width=1.5, opacity=0.3)
        s += group(grain, clip_path=clip)
        s += rect(x + sw * 1.5, y + sw * 1.5, w - 3 * sw, h - 3 * sw, rx=max(0, r - sw), fill="none",
                  stroke="#ffffff", stroke_opacity=0.25, stroke_width=sw * 0.7)
    elif kind == "cream":
        g = d.linear([(0, P.WOOD_LIGHT), (1, P.WOOD_DARK)], 0, 0, 0, 1)
        s += rect(x, y, w, h, rx=r, fill=g, stroke=out, stroke_width=sw)
        b = max(8, min(w, h) * 0.045)
        c = d.linear([(0, "#fffaf0"), (1, "#fbe6c4")], 0, 0, 0, 1)
        s += rect(x + b, y + b, w - 2 * b, h - 2 * b, rx=max(2, r - b * 0.6), fill=c,
                  stroke=P.darken(P.WOOD_DARK, 0.2), stroke_width=sw * 0.7)
        s += rect(x + b * 1.6, y + b * 1.5, w - 3.2 * b, (h - 2 * b) * 0.14,
                  rx=(h - 2 * b) * 0.05, fill="#ffffff", opacity=0.5)
    elif kind == "honey":
        g = d.linear([(0, P.HONEY_LIGHT), (1, P.HONEY_DARK)], 0, 0, 0, 1)
        s += rect(x, y, w, h, rx=r, fill=g, stroke="#8a4a00", stroke_width=sw)
        gl = d.linear([(0, "#ffffff", 0.6), (1, "#ffffff", 0)], 0, 0, 0, 1)
        s += rect(x + sw * 2, y + sw * 1.5, w - sw * 4, h * 0.4, rx=r * 0.8, fill=gl)
    else:
        raise ValueError(kind)
    flt = d.shadow(blur=max(2, min(w, h) * 0.02), dx=0, dy=max(2, min(w, h) * 0.03),
                   opacity=0.4) if shadow else None
    return group(s, filter=flt)


def plate(d, cx, cy, w, h, kind="dark", shadow=False):
    """A sunk capsule where the game prints a number, centred at (cx, cy).
    kind 'dark' (deep brown, for white or yellow numbers) or 'light' (cream,
    for black numbers). Returns SVG text."""
    r = h / 2
    x, y = cx - w / 2, cy - h / 2
    sw = max(2.5, h * 0.06)
    s = ""
    if kind == "dark":
        g = d.linear([(0, "#3f2008"), (1, "#6b3a14")], 0, 0, 0, 1)
        s += rect(x, y, w, h, rx=r, fill=g, stroke=P.lighten(P.WOOD_LIGHT, 0.25), stroke_width=sw)
        s += rect(x + sw, y + sw, w - 2 * sw, h * 0.28, rx=h * 0.14, fill="#000", opacity=0.25)
        s += path("M %s %s L %s %s" % (f(x + r), f(y + h - sw * 0.9), f(x + w - r), f(y + h - sw * 0.9)),
                  stroke="#ffffff", stroke_opacity=0.15, stroke_width=sw * 0.6)
    else:
        g = d.linear([(0, "#f3e2c4"), (0.3, "#fff8ea"), (1, "#ffffff")], 0, 0, 0, 1)
        s += rect(x, y, w, h, rx=r, fill=g, stroke=P.OUTLINE, stroke_width=sw)
        s += rect(x + sw, y + sw * 0.8, w - 2 * sw, h * 0.22, rx=h * 0.1, fill="#8a5a2a", opacity=0.18)
    flt = d.shadow(blur=2, dx=0, dy=2, opacity=0.3) if shadow else None
    return group(s, filter=flt)


def ribbon(d, cx, cy, w, h, color="#e8382f", text=None, text_size=None, text_fill="#ffffff"):
    """A banner with folded tails, its band w x h centred at (cx, cy); the tails
    reach 0.12*w beyond each end and 0.25*h lower. Returns SVG text."""
    base = P.BUTTONS.get(color, color)
    out = P.outline_of(base)
    x0, x1 = cx - w / 2, cx + w / 2
    y0, y1 = cy - h / 2, cy + h / 2
    t = w * 0.12
    dr = h * 0.25
    side = P.darken(base, 0.25)
    s = ""
    for sgn, xe in ((-1, x0), (1, x1)):
        xa = xe + sgn * t * 0.1
        s += path("M %s %s L %s %s L %s %s L %s %s L %s %s Z" % (
            f(xe - sgn * t * 0.35), f(y0 + dr), f(xe + sgn * t), f(y0 + dr),
            f(xe + sgn * t * 0.65), f(y1 + dr * 0.5 - h * 0.05), f(xe + sgn * t), f(y1 + dr),
            f(xe - sgn * t * 0.35), f(y1 + dr)), fill=side, stroke=out, stroke_width=max(2.5, h * 0.06),
            stroke_linejoin="round")
        s += path("M %s %s L %s %s L %s %s Z" % (f(xe), f(y1), f(xe - sgn * t * 0.35), f(y1 + dr),
                                                f(xe - sgn * t * 0.35), f(y1)),
                  fill=P.darken(base, 0.5), stroke=out, stroke_width=max(2, h * 0.04),
                  stroke_linejoin="round")
    g = d.linear([(0, P.lighten(base, 0.3)), (0.5, base), (1, P.darken(base, 0.12))], 0, 0, 0, 1)
    s += path("M %s %s Q %s %s %s %s L %s %s Q %s %s %s %s Z" % (
        f(x0), f(y0), f(cx), f(y0 - h * 0.18), f(x1), f(y0), f(x1), f(y1),
        f(cx), f(y1 - h * 0.18), f(x0), f(y1)), fill=g, stroke=out,
        stroke_width=max(2.5, h * 0.06), stroke_linejoin="round")
    s += path("M %s %s Q %s %s %s %s" % (f(x0 + h * 0.3), f(y0 + h * 0.2), f(cx), f(y0 - h * 0.0),
                                         f(x1 - h * 0.3), f(y0 + h * 0.2)),
              fill="none", stroke="#fff", stroke_opacity=0.45, stroke_width=max(2, h * 0.08),
              stroke_linecap="round")
    if text:
        ts = text_size or max(24, h * 0.55)
        s += lettering(d, text, cx, cy + ts * 0.33 - h * 0.06, ts, fill=text_fill, outline=out)
    flt = d.shadow(blur=max(2, h * 0.05), dy=max(2, h * 0.06), opacity=0.35)
    return group(s, filter=flt)


def corner_garden(d, x, y, w, h, radius=36):
    """Two grassy banks in the bottom corners of a cream panel at (x, y, w, h)
    with corner radius `radius`, with flowers big enough to read; each bank
    reaches 150 px in from its corner and 50 px up, clear of the buttons.
    Returns SVG text."""
    b = max(8, min(w, h) * 0.045)
    ix0, ix1, ib = x + b, x + w - b, y + h - b
    clip = d.clip(rect(ix0, y + b, w - 2 * b, h - 2 * b, rx=max(2, radius - b * 0.6)))
    g = d.linear([(0, "#a5e84f"), (0.55, "#6cc935"), (1, "#3f9e1c")], 0, 0, 0, 1)
    s = ""
    for sgn, xe in ((1, ix0), (-1, ix1)):
        bank = "M %s %s L %s %s C %s %s %s %s %s %s Z" % (
            f(xe - sgn * 4), f(ib + 4), f(xe - sgn * 4), f(ib - 46),
            f(xe + sgn * 60), f(ib - 52), f(xe + sgn * 120), f(ib - 24), f(xe + sgn * 150), f(ib + 4))
        s += path(bank, fill=g, stroke="#2f7d15", stroke_width=3, stroke_linejoin="round")
        s += path("M %s %s C %s %s %s %s %s %s" % (
            f(xe + sgn * 8), f(ib - 38), f(xe + sgn * 40), f(ib - 46), f(xe + sgn * 80), f(ib - 38),
            f(xe + sgn * 104), f(ib - 28)), fill="none", stroke="#ffffff", stroke_opacity=0.45,
            stroke_width=3, stroke_linecap="round")
    # flowers, a tuft and a mushroom on the banks (0..1 along the bank, height)
    left = ((22, 40, 1.25, 0, None), (52, 44, 1.5, 2, None), (84, 34, 1.2, 3, None),
            (112, 22, 1.0, None, "tuft"))
    right = ((22, 40, 1.4, 1, None), (50, 42, 1.05, None, "mushroom"), (80, 34, 1.3, 4, None),
             (110, 22, 1.0, None, "tuft"))
    for sgn, xe, items in ((1, ix0, left), (-1, ix1, right)):
        for dx, dy, sc, col, kind in items:
            px, py = xe + sgn * dx, ib - dy + 8
            if kind == "tuft":
                s += S.tuft(d, px, py, sc, flip=sgn < 0)
            elif kind == "mushroom":
                s += S.mushroom(d, px, py, sc, flip=sgn < 0)
            else:
                s += S.flower(d, px, py, sc, colour=col, flip=sgn < 0)
    return group(s, clip_path=clip)
