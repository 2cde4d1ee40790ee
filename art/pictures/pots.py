"""The honey pots of the score meter: empty, filling in ten steps, brimming."""

from common.svg import document
from common.pot import pot

S = 105


def _pot(level, brimming=False):
    def make():
        d = document(S, S)
        d.add(pot(d, S / 2, S / 2 + 2, 88, level=level, brimming=brimming))
        return d.svg()
    return make


def pictures():
    out = [("images/emptyPot.png", S, S, _pot(0.0)), ("images/pot.png", S, S, _pot(1.0, True))]
    for k in range(11):
        out.append(("images/fill_%d.png" % k, S, S, _pot(k / 10.0)))
    return out
