"""The board's pieces: the five bears, plain and delighted, and the honey piece."""

from common.svg import document
from common.bear import bear
from common.pot import honey

S = 105


def _bear(kind, happy):
    def make():
        d = document(S, S)
        d.add(bear(d, kind, S / 2, S / 2 + 1.5, 84, mood="happy" if happy else "plain"))
        return d.svg()
    return make


def _honey(bright):
    def make():
        d = document(S, S)
        d.add(honey(d, S / 2, S / 2 + 1, 76, bright=bright))
        return d.svg()
    return make


def pictures():
    out = []
    for k in range(1, 6):
        out.append(("images/Bear%d.png" % k, S, S, _bear(k, False)))
        out.append(("images/Bear%don.png" % k, S, S, _bear(k, True)))
    out.append(("images/honey.png", S, S, _honey(False)))
    out.append(("images/honeyon.png", S, S, _honey(True)))
    return out
