"""A small SVG writer.

A picture is built on a Doc: components add their gradients and filters to the
Doc's defs (with ids numbered in order, so the same source gives the same file)
and return SVG text, which the caller places with d.add(...).
"""

from . import palette as P

FONT = "Cherry Bomb"


def f(v):
    """A number written short and stable."""
    if isinstance(v, float):
        s = ("%.2f" % v).rstrip("0").rstrip(".")
        return "0" if s == "-0" else s
    return str(v)


def attrs(**kw):
    """Keyword arguments as SVG attributes; underscores become dashes."""
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append('%s="%s"' % (k, f(v)))
    return " ".join(out)


class Doc:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.body = []
        self._n = 0

    def uid(self, prefix="i"):
        self._n += 1
        return "%s%d" % (prefix, self._n)

    def add(self, *parts):
        """Append SVG text to the body; returns it too."""
        s = "".join(parts)
        self.body.append(s)
        return s

    def define(self, text):
        self.defs.append(text)

    # ---- paints -------------------------------------------------------
    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, units=None, spread=None):
        """A linear gradient; stops are (offset, colour) or (offset, colour, opacity).
        Coordinates are fractions of the shape's box unless units='userSpaceOnUse'.
        Returns 'url(#id)'."""
        gid = self.uid("g")
        self.define('<linearGradient id="%s" %s>%s</linearGradient>' % (
            gid, attrs(x1=x1, y1=y1, x2=x2, y2=y2, gradientUnits=units, spreadMethod=spread),
            _stops(stops)))
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units=None):
        """A radial gradient; see linear. Returns 'url(#id)'."""
        gid = self.uid("g")
        self.define('<radialGradient id="%s" %s>%s</radialGradient>' % (
            gid, attrs(cx=cx, cy=cy, r=r, fx=fx, fy=fy, gradientUnits=units), _stops(stops)))
        return "url(#%s)" % gid

    def shadow(self, blur=4, dx=0, dy=4, opacity=0.35, color="#3a1f08"):
        """A drop shadow filter (blur + offset + merge). Returns 'url(#id)'."""
        fid = self.uid("f")
        self.define(
            '<filter id="%s" x="-30%%" y="-30%%" width="160%%" height="160%%" '
            'color-interpolation-filters="sRGB">'
            '<feGaussianBlur in="SourceAlpha" stdDeviation="%s" result="b"/>'
            '<feOffset in="b" dx="%s" dy="%s" result="o"/>'
            '<feFlood flood-color="%s" flood-opacity="%s"/>'
            '<feComposite in2="o" operator="in" result="s"/>'
            '<feMerge><feMergeNode in="s"/><feMergeNode in="SourceGraphic"/></feMerge>'
            '</filter>' % (fid, f(blur), f(dx), f(dy), color, f(opacity)))
        return "url(#%s)" % fid

    def blur(self, amount):
        """A plain blur filter. Returns 'url(#id)'."""
        fid = self.uid("f")
        self.define('<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
                    '<feGaussianBlur stdDeviation="%s"/></filter>' % (fid, f(amount)))
        return "url(#%s)" % fid

    def clip(self, shape_text):
        """A clip path from SVG shape text. Returns 'url(#id)'."""
        cid = self.uid("c")
        self.define('<clipPath id="%s">%s</clipPath>' % (cid, shape_text))
        return "url(#%s)" % cid

    def mask(self, content):
        """A mask from SVG text (white shows). Returns 'url(#id)'."""
        mid = self.uid("m")
        self.define('<mask id="%s" maskUnits="userSpaceOnUse" x="-10000" y="-10000" '
                    'width="20000" height="20000">%s</mask>' % (mid, content))
        return "url(#%s)" % mid

    def svg(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
                'viewBox="0 0 %d %d">\n<defs>\n%s\n</defs>\n%s\n</svg>\n' % (
                    self.width, self.height, self.width, self.height,
                    "\n".join(self.defs), "\n".join(self.body)))


def _stops(stops):
    out = []
    for s in stops:
        off, col = s[0], s[1]
        op = s[2] if len(s) > 2 else None
        out.append('<stop offset="%s" stop-color="%s"%s/>' % (
            f(off), col, "" if op is None else ' stop-opacity="%s"' % f(op)))
    return "".join(out)


def document(width, height):
    """A new Doc of the given canvas size."""
    return Doc(width, height)


# ---- shapes --------------------------------------------------------------
def el(tag, **kw):
    return "<%s %s/>" % (tag, attrs(**kw))


def group(content, **kw):
    return "<g %s>%s</g>" % (attrs(**kw), "".join(content) if isinstance(content, (list, tuple)) else content)


def circle(cx, cy, r, **kw):
    return el("circle", cx=cx, cy=cy, r=r, **kw)


def ellipse(cx, cy, rx, ry, **kw):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **kw)


def rect(x, y, w, h, rx=0, **kw):
    return el("rect", x=x, y=y, width=w, height=h, rx=rx, **kw)


def path(d, **kw):
    return el("path", d=d, **kw)


def outlined(shape_fn, *args, fill="#fff", stroke=P.OUTLINE, width=4, **kw):
    """A shape with a fill and a round-joined outline."""
    return shape_fn(*args, fill=fill, stroke=stroke, stroke_width=width,
                    stroke_linejoin="round", **kw)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    import math
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append("%s,%s" % (f(cx + r * math.cos(a)), f(cy + r * math.sin(a))))
    return " ".join(pts)


def _esc(s):
    return s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def lettering(d, s, x, y, size, fill=P.CREAM, outline=P.OUTLINE, anchor="middle",
              gradient=None, stroke=None, shadow=True, spacing=0):
    """Cherry Bomb lettering with a thick outline, a soft shadow and an optional
    top-to-bottom gradient (gradient=(top, bottom)). (x, y) is the baseline point
    at the anchor ('start', 'middle', 'end'). Returns the SVG text."""
    if size < 24:
        raise ValueError("lettering smaller than 24 px: %r" % s)
    sw = stroke if stroke is not None else max(3.0, size * 0.16)
    paint = fill
    if gradient:
        paint = d.linear([(0, gradient[0]), (1, gradient[1])], 0, 0, 0, 1)
    common = dict(x=x, y=y, font_family=FONT, font_size=size, text_anchor=anchor,
                  letter_spacing=spacing if spacing else None)
    t = _esc(s)
    out = []
    if shadow:
        flt = d.shadow(blur=size * 0.05, dx=0, dy=size * 0.07, opacity=0.45)
    else:
        flt = None
    body = ('<text %s stroke="%s" stroke-width="%s" stroke-linejoin="round" fill="%s">%s</text>'
            % (attrs(**common), outline, f(sw), outline, t))
    body += '<text %s fill="%s">%s</text>' % (attrs(**common), paint, t)
    out.append(group(body, filter=flt))
    return "".join(out)
