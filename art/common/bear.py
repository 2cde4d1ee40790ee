"""The five bears of the board, drawn at any place and size.

Each bear is a round glossy head with its own accessory, so they tell apart in
greyscale: 1 yellow with a flower, 2 green with a leaf sprout, 3 blue with
glasses, 4 violet with a crown, 5 red with a bow tie.
"""

from . import palette as P
from .svg import f, circle, ellipse, path, group

# The bear is drawn in a box of BOX units across (head and ears, with outline).
BOX = 100.0


def _head_path():
    # A soft bun: flatter on top, full in the cheeks.
    return ("M -45 10 C -45 -20 -26 -35 0 -35 C 26 -35 45 -20 45 10 "
            "C 45 33 25 42 0 42 C -25 42 -45 33 -45 10 Z")


def _ears(d, base, out, fill):
    inner = P.mix(P.lighten(base, 0.45), "#ff9db0", 0.25)
    s = ""
    for sx in (-1, 1):
        s += circle(sx * 31, -26, 15, fill=fill, stroke=out, stroke_width=3.6)
        s += circle(sx * 31.5, -25.5, 8.2, fill=inner)
    return s


def _eyes_plain(ink):
    s = ""
    for sx in (-1, 1):
        s += ellipse(sx * 16, 5, 5.2, 6.4, fill=ink)
        s += circle(sx * 16 - 1.6, 2.4, 2.1, fill="#fff")
        s += circle(sx * 16 + 1.8, 7.6, 0.9, fill="#fff", opacity=0.8)
    return s


def _eyes_happy(ink):
    s = ""
    for sx in (-1, 1):
        x = sx * 16
        s += path("M %s 7 Q %s -1.5 %s 7" % (f(x - 6.5), f(x), f(x + 6.5)),
                  fill="none", stroke=ink, stroke_width=3.4, stroke_linecap="round")
    return s


def _eyes_sad(ink):
    s = ""
    for sx in (-1, 1):
        x = sx * 16
        s += ellipse(x, 7, 4.6, 5.0, fill=ink)
        s += circle(x - 1.4, 5.0, 1.7, fill="#fff")
        # drooping brow
        s += path("M %s -2 L %s 1" % (f(x - sx * 6.5), f(x + sx * 4.5)), fill="none",
                  stroke=ink, stroke_width=2.6, stroke_linecap="round")
    return s


def _muzzle(d, mood, ink):
    cream = d.radial([(0, "#ffffff"), (0.6, P.CREAM), (1, "#f3dcc0")], 0.42, 0.35, 0.7)
    s = ellipse(0, 21, 16.5, 12.5, fill=cream)
    s += path("M -5 14.2 Q 0 12.4 5 14.2 Q 5.2 17.6 0 19 Q -5.2 17.6 -5 14.2 Z", fill=ink)
    s += ellipse(-1.6, 14.6, 1.8, 0.9, fill="#fff", opacity=0.6)
    if mood == "happy":
        s += path("M -8.5 21.5 Q 0 24 8.5 21.5 Q 8 33.5 0 33.8 Q -8 33.5 -8.5 21.5 Z",
                  fill="#8a2318", stroke=ink, stroke_width=1.6, stroke_linejoin="round")
        s += path("M -5 29.5 Q 0 25.5 5 29.5 Q 4 33 0 33.2 Q -4 33 -5 29.5 Z", fill="#ff7a7a")
    elif mood == "sad":
        s += path("M 0 19 L 0 22.5", stroke=ink, stroke_width=2.0, stroke_linecap="round")
        s += path("M -6 28 Q 0 23 6 28", fill="none", stroke=ink, stroke_width=2.4,
                  stroke_linecap="round")
    else:
        s += path("M 0 19 L 0 22.5 M -6.5 22 Q -3.2 26.5 0 22.5 Q 3.2 26.5 6.5 22",
                  fill="none", stroke=ink, stroke_width=2.2, stroke_linecap="round",
                  stroke_linejoin="round")
    return s


def _cheeks(base, mood):
    col = P.mix(base, "#ff5a7a", 0.55)
    op = 0.75 if mood == "happy" else 0.55
    return "".join(ellipse(sx * 29, 17, 6.5, 4.0, fill=col, opacity=op) for sx in (-1, 1))


def _highlight(d):
    g = d.linear([(0, "#ffffff", 0.9), (1, "#ffffff", 0.0)], 0, 0, 0.3, 1)
    s = path("M -36 -4 C -38 -20 -24 -30 -8 -30 C -2 -30 0 -26 -4 -23 "
             "C -16 -19 -26 -12 -30 -2 C -32 2 -35 2 -36 -4 Z", fill=g)
    s += circle(-36, 6, 2.4, fill="#fff", opacity=0.7)
    return s


# ---- accessories -----------------------------------------------------------
def _flower(d):
    petal = d.radial([(0, "#ffffff"), (1, "#ffe9f0")], 0.4, 0.35, 0.7)
    s = ""
    import math
    cx, cy = 31, -34
    for i in range(5):
        a = math.radians(-90 + i * 72)
        s += circle(cx + 6.2 * math.cos(a), cy + 6.2 * math.sin(a), 5.4,
                    fill=petal, stroke="#c98a2a", stroke_width=1.6)
    s += circle(cx, cy, 4.4, fill="#ff9a1a", stroke="#b85a00", stroke_width=1.4)
    s += circle(cx - 1.3, cy - 1.3, 1.4, fill="#fff3a0")
    return s


def _sprout(d):
    g = d.linear([(0, P.LEAF_LIGHT), (1, P.LEAF_DARK)], 0, 0, 1, 1)
    out = "#22600c"
    s = path("M 0 -33 Q -1 -40 1 -45", fill="none", stroke=out, stroke_width=3.2,
             stroke_linecap="round")
    s += path("M 1 -43 C -6 -54 -18 -52 -20 -44 C -12 -38 -4 -38 1 -43 Z",
              fill=g, stroke=out, stroke_width=2.2, stroke_linejoin="round")
    s += path("M 1 -43 C 6 -56 20 -56 22 -48 C 15 -40 6 -39 1 -43 Z",
              fill=g, stroke=out, stroke_width=2.2, stroke_linejoin="round")
    s += path("M -2 -43 Q -10 -46 -16 -45 M 4 -44 Q 11 -49 18 -49", fill="none",
              stroke="#ffffff", stroke_opacity=0.55, stroke_width=1.4, stroke_linecap="round")
    return s


def _glasses(mood):
    frame = "#16305a"
    s = ""
    for sx in (-1, 1):
        s += circle(sx * 16, 5.5, 10.2, fill="#ffffff", fill_opacity=0.18,
                    stroke=frame, stroke_width=3.0)
        s += path("M %s 0 Q %s -3 %s -1" % (f(sx * 16 - 6), f(sx * 16 - 3), f(sx * 16 + 1)),
                  fill="none", stroke="#fff", stroke_width=1.5, stroke_opacity=0.8,
                  stroke_linecap="round")
    s += path("M -6 3.5 Q 0 0 6 3.5", fill="none", stroke=frame, stroke_width=2.8)
    s += path("M -26 3 L -38 -1 M 26 3 L 38 -1", fill="none", stroke=frame, stroke_width=2.8,
              stroke_linecap="round")
    return s


def _crown(d):
    g = d.linear([(0, "#fff08a"), (0.5, "#ffc21a"), (1, "#e88a00")], 0, 0, 0, 1)
    out = "#8a4a00"
    s = path("M -15 -29 L -17 -47 L -8 -39 L 0 -51 L 8 -39 L 17 -47 L 15 -29 Q 0 -26 -15 -29 Z",
             fill=g, stroke=out, stroke_width=2.4, stroke_linejoin="round")
    s += circle(0, -51.5, 3.0, fill="#ff4f7a", stroke=out, stroke_width=1.6)
    s += circle(-17.5, -47.5, 2.4, fill="#ffe14f", stroke=out, stroke_width=1.4)
    s += circle(17.5, -47.5, 2.4, fill="#ffe14f", stroke=out, stroke_width=1.4)
    s += circle(0, -34, 2.8, fill="#5fd0ff", stroke=out, stroke_width=1.3)
    s += path("M -12 -31.5 L -13 -41", stroke="#fff", stroke_width=1.6, stroke_opacity=0.7,
              stroke_linecap="round")
    return s


def _bowtie(d):
    g = d.linear([(0, "#ffffff"), (1, "#e9e2ea")], 0, 0, 0, 1)
    out = "#7a1a14"
    s = path("M 0 41 L -15 33 Q -19 41 -15 49 Z", fill=g, stroke=out, stroke_width=2.2,
             stroke_linejoin="round")
    s += path("M 0 41 L 15 33 Q 19 41 15 49 Z", fill=g, stroke=out, stroke_width=2.2,
              stroke_linejoin="round")
    s += circle(0, 41, 4.2, fill=g, stroke=out, stroke_width=2.0)
    s += circle(-9, 38.5, 1.5, fill="#e8382f")
    s += circle(-10, 44, 1.5, fill="#e8382f")
    s += circle(9, 38.5, 1.5, fill="#e8382f")
    s += circle(10, 44, 1.5, fill="#e8382f")
    return s


def bear(d, kind, cx, cy, size, mood="plain", shadow=True, bright=None):
    """Bear `kind` (1..5) centred at (cx, cy), `size` px across its head and ears.
    mood: 'plain', 'happy' (delighted: closed smiling eyes, open mouth, brighter)
    or 'sad' (downcast). The accessory may reach a little above and below the
    head: keep about 0.1*size free around it. Returns SVG text."""
    base = P.BEARS[kind]
    if bright is None:
        bright = mood == "happy"
    if bright:
        base = P.lighten(base, 0.12)
    if mood == "sad":
        base = P.mix(base, "#8a8a8a", 0.18)
    out = P.outline_of(P.BEARS[kind])
    fill = d.radial([(0, P.lighten(base, 0.5)), (0.45, base), (1, P.darken(base, 0.2))],
                    0.36, 0.26, 0.78)
    ink = P.INK
    body = _ears(d, base, out, fill)
    body += path(_head_path(), fill=fill, stroke=out, stroke_width=3.8, stroke_linejoin="round")
    # soft shade at the bottom of the head, inside the outline
    shade = d.linear([(0, base, 0), (1, P.darken(base, 0.35), 0.45)], 0, 0, 0, 1)
    body += path("M -42 18 C -38 34 -20 40 0 40 C 20 40 38 34 42 18 C 30 32 -30 32 -42 18 Z",
                 fill=shade)
    body += _highlight(d)
    body += _cheeks(base, mood)
    if mood == "happy":
        body += _eyes_happy(ink)
    elif mood == "sad":
        body += _eyes_sad(ink)
    else:
        body += _eyes_plain(ink)
    body += _muzzle(d, mood, ink)
    if kind == 1:
        body += _flower(d)
    elif kind == 2:
        body += _sprout(d)
    elif kind == 3:
        body += _glasses(mood)
    elif kind == 4:
        body += _crown(d)
    elif kind == 5:
        body += _bowtie(d)
    k = size / BOX
    flt = d.shadow(blur=2.2, dx=0.8, dy=2.6, opacity=0.35, color=P.darken(P.BEARS[kind], 0.7)) \
        if shadow else None
    inner = group(body, transform="scale(%s)" % f(k))
    return group(inner, transform="translate(%s %s)" % (f(cx), f(cy)), filter=flt)
