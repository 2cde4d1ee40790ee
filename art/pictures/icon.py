"""The game's icon, for the window and the desktop: the honey pot and the blue bear on a sky tile."""

from common.svg import document, rect
from common.bear import bear
from common.pot import pot
from common.palette import SKY, darken, lighten

S = 128


def make_icon():
    d = document(S, S)
    sky = d.linear([(0, lighten(SKY, 0.35)), (1, darken(SKY, 0.1))])
    d.add(rect(6, 6, S - 12, S - 12, 26, fill=sky, stroke=darken(SKY, 0.45), stroke_width=4))
    d.add(pot(d, 84, 82, 54, level=1.0, brimming=True))
    d.add(bear(d, 3, 50, 70, 74, mood="happy"))
    return d.svg()


def pictures():
    return [("icon.png", S, S, make_icon)]
