"""The lives badge of the level map and the out-of-lives screen.

The game prints black digits on these: the lives on the badge's round plate at
(61, 41), the countdown across y 94; on the screen the minutes at x 315 and
the seconds at x 375, at y 460 (standard) or 477 (tall)."""

from common import svg as S
from common import palette as P
from common.svg import f, group, path, circle, ellipse, rect, lettering
from common import bear as B
from common import pot as POT
from common import panel as PN

W = 640


def _light_disc(d, cx, cy, r):
    g = d.linear([(0, "#f3e2c4"), (0.35, "#fff8ea"), (1, "#ffffff")], 0, 0, 0, 1)
    s = circle(cx, cy, r, fill=g, stroke=P.OUTLINE, stroke_width=3)
    s += path("M %s %s A %s %s 0 0 1 %s %s" % (f(cx - r * 0.8), f(cy - r * 0.2), f(r * 0.85), f(r * 0.85),
                                               f(cx + r * 0.8), f(cy - r * 0.2)),
              fill="none", stroke="#8a5a2a", stroke_opacity=0.2, stroke_width=4)
    return s


def badge():
    d = S.document(121, 171)
    # a wooden tag with a honey rim
    body = "M 14 40 C 14 10 40 4 60.5 4 C 81 4 107 10 107 40 L 116 72 C 118 80 118 150 110 160 C 104 168 17 168 11 160 C 3 150 3 80 5 72 Z"
    g = d.linear([(0, "#ffd84a"), (0.5, "#ffb21a"), (1, "#e07c00")], 0, 0, 0, 1)
    d.add(group(path(body, fill=g, stroke=P.OUTLINE, stroke_width=4, stroke_linejoin="round"),
                filter=d.shadow(blur=2.5, dx=1, dy=3, opacity=0.4)))
    d.add(path("M 22 34 C 26 16 44 10 60 10", fill="none", stroke="#fff8d0", stroke_width=5, stroke_linecap="round",
               opacity=0.8))
    # the lives count sits in a round cream plate, the countdown in a cream capsule
    d.add(_light_disc(d, 61, 41, 29))
    d.add(PN.plate(d, 60.5, 94, 104, 40, kind="light"))
    d.add(lettering(d, "Next life", 60.5, 146, 24, fill="#ffffff", outline=P.OUTLINE, stroke=5))
    return d.svg()


def timescreen(H):
    def build():
        d = S.document(W, H)
        tall = H > 1000
        dy = 17 if tall else 0
        cy = 460 + dy            # the countdown's row
        d.add(rect(0, 0, W, H, fill="#1a0c00", opacity=0.55))
        top, bottom = cy - 300, cy + 250
        d.add(PN.panel(d, 50, top, W - 100, bottom - top, kind="cream", radius=44))
        d.add(PN.corner_garden(d, 50, top, W - 100, bottom - top, radius=44))
        d.add(PN.ribbon(d, W / 2, top + 6, 380, 76, color="#e8382f", text="Out of lives!", text_size=40))
        # the downcast bear and its empty pots
        d.add(B.bear(d, 1, W / 2, cy - 160, 120, mood="sad"))
        for x in (W / 2 - 120, W / 2 + 120):
            d.add(POT.pot(d, x, cy - 150, 70, level=0.0))
        d.add(lettering(d, "Next life in", W / 2, cy - 52, 36, fill="#ffffff", outline=P.OUTLINE))
        d.add(PN.plate(d, 342, cy, 210, 74, kind="light", shadow=True))
        # a pot filling again, with the clock running
        py = cy + 140
        d.add(POT.pot(d, W / 2 - 50, py, 96, level=0.4))
        d.add(circle(W / 2 + 56, py - 6, 34, fill="#ffffff", stroke=P.OUTLINE, stroke_width=5))
        for a in range(0, 360, 30):
            import math
            r0 = 27 if a % 90 else 24
            d.add(path("M %s %s L %s %s" % (f(W / 2 + 56 + math.cos(math.radians(a)) * r0),
                                           f(py - 6 + math.sin(math.radians(a)) * r0),
                                           f(W / 2 + 56 + math.cos(math.radians(a)) * 30),
                                           f(py - 6 + math.sin(math.radians(a)) * 30)),
                       stroke=P.OUTLINE, stroke_width=3, stroke_linecap="round"))
        d.add(path("M %s %s L %s %s L %s %s" % (f(W / 2 + 56), f(py - 28), f(W / 2 + 56), f(py - 6),
                                                f(W / 2 + 72), f(py + 4)),
                   fill="none", stroke="#e8382f", stroke_width=5, stroke_linecap="round", stroke_linejoin="round"))
        d.add(circle(W / 2 + 56, py - 6, 4, fill=P.OUTLINE))
        return d.svg()
    return build


def pictures():
    return [("timeimg/time.png", 121, 171, badge),
            ("timeimg/iphone_4_timescreen.png", W, 960, timescreen(960)),
            ("timeimg/iphone_5_timescreen.png", W, 1136, timescreen(1136))]
