"""The screens laid over the board: the level card, the win and the
out-of-moves screens, and the two coin shops. Each is a veil over the board
with a framed cream card; the game puts its numbers, pots and buttons on it."""

import math

from common import palette as P
from common.svg import document, f, circle, ellipse, path, group, rect, lettering
from common.panel import panel, plate, ribbon, corner_garden
from common.pot import honey, coin, sparkle, pot
from common.bear import bear
from common import scenery as S

W = 640


def _veil(d, H):
    g = d.radial([(0, "#1a0c00", 0.35), (1, "#1a0c00", 0.6)], 0.5, 0.5, 0.75)
    return rect(0, 0, W, H, fill=g)


def _card(d, x, y, w, h):
    s = panel(d, x, y, w, h, "cream", radius=36)
    # honey running over the top edge of the frame
    hg = d.linear([(0, "#ffe680"), (0.5, P.HONEY_LIGHT), (1, "#ffae1a")], 0, 0, 0, 1)
    drip = "M %s %s " % (f(x + 40), f(y + 2))
    xs = [x + 40 + i * (w - 80) / 9.0 for i in range(10)]
    drip = "M %s %s L %s %s " % (f(xs[0]), f(y - 4), f(xs[-1]), f(y - 4))
    drip += "L %s %s " % (f(xs[-1]), f(y + 10))
    for i in range(9, 0, -1):
        a, b = xs[i], xs[i - 1]
        m = (a + b) / 2
        depth = (22, 12, 30, 16, 26, 10, 34, 14, 20)[i - 1]
        drip += "C %s %s %s %s %s %s " % (f(a - 6), f(y + 10), f(m + 8), f(y + 10 + depth * 0.3), f(m), f(y + 10 + depth))
        drip += "C %s %s %s %s %s %s " % (f(m - 8), f(y + 10 + depth * 0.3), f(b + 6), f(y + 10), f(b), f(y + 10))
    drip += "Z"
    s += path(drip, fill=hg, stroke="#a85400", stroke_width=2.5, stroke_linejoin="round")
    s += path("M %s %s H %s" % (f(x + 60), f(y + 2), f(x + w * 0.45)), stroke="#fff", stroke_width=3,
              stroke_opacity=0.7, stroke_linecap="round")
    s += corner_garden(d, x, y, w, h, radius=36)
    return s


def _socket(d, cx, cy, r):
    """A soft sunburst behind a badge or a row of pots."""
    s = ""
    rays = ""
    for i in range(16):
        a0 = math.radians(i * 22.5)
        a1 = math.radians(i * 22.5 + 10)
        rays += "M %s %s L %s %s L %s %s Z " % (f(cx), f(cy), f(cx + r * math.cos(a0)), f(cy + r * math.sin(a0)),
                                               f(cx + r * math.cos(a1)), f(cy + r * math.sin(a1)))
    g = d.radial([(0, "#ffe680", 0.9), (0.6, "#ffd84a", 0.35), (1, "#ffd84a", 0)], 0.5, 0.5, 0.5)
    s += path(rays, fill=g)
    s += circle(cx, cy, r * 0.55, fill=g)
    return s


def _shelf(d, cx, y, w):
    wood = d.linear([(0, P.WOOD_LIGHT), (1, P.WOOD_DARK)], 0, 0, 0, 1)
    flt = d.shadow(blur=2, dy=3, opacity=0.35)
    s = rect(cx - w / 2, y, w, 14, rx=7, fill=wood, stroke=P.OUTLINE, stroke_width=2.5)
    s += rect(cx - w / 2 + 6, y + 2.5, w - 12, 3, fill="#fff", opacity=0.35)
    return group(s, filter=flt)


def _label(d, word, x_end, y, size=36, fill=P.CREAM):
    """A word ending at x_end, its middle on y (beside a number centred on y)."""
    return lettering(d, word, x_end, y + size * 0.36, size, fill=fill, anchor="end")


# ---- level card -------------------------------------------------------------
def info_bg(tall):
    def make():
        H = 1136 if tall else 960
        Y = (dict(num=96, pots=200, target=353, best=473, power=708, banner=813, play=958)
             if tall else dict(num=50, pots=150, target=260, best=380, power=610, banner=700, play=830))
        d = document(W, H)
        d.add(_veil(d, H))
        top = 12 if not tall else 30
        d.add(_card(d, 24, top + 24, 592, H - top - 48))
        # the title: Level and a plate for its yellow number
        d.add(ribbon(d, 268, Y["num"] + 4, 380, 78, color="#4caf32"))
        d.add(_label(d, "Level", 336, Y["num"] + 2, 48, fill="#ffffff"))
        d.add(circle(375, Y["num"], 38, fill="#4a250a", stroke="#fff4e2", stroke_width=4))
        # pots on a shelf, in a glow
        d.add(_socket(d, 318, Y["pots"], 150))
        d.add(_shelf(d, 318, Y["pots"] + 48, 360))
        # target and best, their words beside their plates
        for key, word in (("target", "Target"), ("best", "Best")):
            y = Y[key]
            d.add(plate(d, 370, y, 220, 70, "dark", shadow=True))
            d.add(_label(d, word, 250, y, 40))
        # the power-up: a glowing socket; the game sets its badge on it
        d.add(_socket(d, 320, Y["power"], 130))
        d.add(circle(320, Y["power"], 92, fill="#fbe6c4", stroke="#c98a4b", stroke_width=4,
                     stroke_dasharray="10 8"))
        # its name in one piece between the best score and the socket, with a drop each side
        ly = (Y["best"] + 35 + Y["power"] - 92) / 2
        d.add(lettering(d, "Honey boost", 320, ly + 13, 36, fill="#ffd84a", outline="#8a4a00"))
        d.add(honey(d, 168, ly, 44))
        d.add(honey(d, 472, ly, 44))
        for sx in (-1, 1):
            d.add(sparkle(320 + sx * 150, Y["power"] + 40, 9))
        return d.svg()
    return make


def _confetti(d, x, y, w, h, n=26, seed=5):
    """Paper confetti falling over a box, denser at its sides."""
    import random
    rnd = random.Random(seed)
    cols = ("#e8382f", "#2b8fe8", "#4caf32", "#8f4fe0", "#ffb000", "#ff7fc0")
    s = ""
    for i in range(n):
        t = (i + 0.5) / n
        side = -1 if i % 2 == 0 else 1
        px = x + w / 2 + side * (w / 2) * (0.35 + 0.65 * rnd.random())
        py = y + h * rnd.random()
        col = cols[i % len(cols)]
        a = rnd.uniform(0, 180)
        if i % 3 == 0:
            s += circle(px, py, 5, fill=col, stroke=P.outline_of(col), stroke_width=1.5)
        else:
            s += rect(px - 7, py - 3.5, 14, 7, rx=2, fill=col, stroke=P.outline_of(col), stroke_width=1.5,
                      transform="rotate(%s %s %s)" % (f(a), f(px), f(py)))
    return s


# ---- won --------------------------------------------------------------------
def winscreen(tall):
    def make():
        H = 1136 if tall else 960
        Y = (dict(num=94, cheer=200, pots=480, score=630, bears=790, buttons=970)
             if tall else dict(num=82, cheer=168, pots=340, score=520, bears=668, buttons=840))
        d = document(W, H)
        d.add(_veil(d, H))
        top = 20 if not tall else 36
        d.add(_card(d, 24, top + 10, 592, H - top - 40))
        d.add(ribbon(d, 320, Y["num"] + 4, 420, 82, color="#4caf32"))
        d.add(_label(d, "Level", 330, Y["num"] + 2, 48, fill="#ffffff"))
        d.add(circle(380, Y["num"], 38, fill="#4a250a", stroke="#fff4e2", stroke_width=4))
        d.add(lettering(d, "Sweet win!", 320, Y["cheer"] + 22, 62, gradient=("#fff3a0", "#ffa000"),
                        outline="#8a3c00"))
        for (x, y, r) in ((120, Y["cheer"] - 10, 12), (520, Y["cheer"] - 18, 14), (90, Y["cheer"] + 30, 7),
                          (552, Y["cheer"] + 26, 8)):
            d.add(sparkle(x, y, r))
        # confetti between the cheer and the highest pots (whose tops reach 231 / 341)
        d.add(_confetti(d, 60, Y["cheer"] + 50, 520, 80) if tall else _confetti(d, 60, Y["cheer"] + 38, 520, 16))
        d.add(_socket(d, 320, Y["pots"], 220))
        d.add(plate(d, 340, Y["score"], 250, 84, "dark", shadow=True))
        d.add(_label(d, "Score", 205, Y["score"], 40))
        # happy bears cheering
        for x, k, dy in ((110, 1, 8), (215, 3, -6), (320, 5, 6), (425, 2, -6), (530, 4, 8)):
            d.add(bear(d, k, x, Y["bears"] + dy, 96, mood="happy"))
        for (x, y) in ((162, Y["bears"] - 58), (478, Y["bears"] - 58), (320, Y["bears"] - 70)):
            d.add(sparkle(x, y, 10))
        return d.svg()
    return make


# ---- out of moves ----------------------------------------------------------------
def movesover(tall):
    def make():
        H = 1136 if tall else 960
        Y = dict(title=120, pots=255) if tall else dict(title=88, pots=205)
        d = document(W, H)
        d.add(_veil(d, H))
        top = 14 if not tall else 36
        d.add(_card(d, 24, top + 10, 592, H - top - 40))
        d.add(ribbon(d, 320, Y["title"], 440, 84, color="#e8382f", text="Out of moves", text_size=46))
        d.add(_shelf(d, 320, Y["pots"] + 50, 360))
        return d.svg()
    return make


# ---- shops --------------------------------------------------------------------
def _three_drops(d, x, y, size):
    s = ""
    for i, dx in enumerate((-size * 0.7, size * 0.7, 0)):
        s += honey(d, x + dx, y + (0 if i < 2 else size * 0.08), size)
    return s


def getpower_bg(tall):
    def make():
        H = 1136 if tall else 960
        Y = (dict(title=96, row=355, moves=541, coins=910, decor=730)
             if tall else dict(title=80, row=250, moves=426, coins=790, decor=640))
        d = document(W, H)
        d.add(_veil(d, H))
        top = 14 if not tall else 30
        d.add(_card(d, 24, top + 14, 592, H - top - 44))
        d.add(ribbon(d, 280, Y["title"], 360, 80, color="#ffa81a", text="Honey shop", text_size=44))
        # three drops for 200 coins
        d.add(panel(d, 50, Y["row"] - 70, 540, 140, "wood", radius=30))
        d.add(_three_drops(d, 150, Y["row"] - 2, 60))
        d.add(plate(d, 320, Y["row"], 120, 60, "dark"))
        d.add(lettering(d, "3 drops", 150, Y["row"] + 62, 24, fill="#ffffff"))
        # 5 moves for 150 coins
        d.add(coin(d, 250, Y["moves"] + 84, 34))
        d.add(lettering(d, "150 coins", 345, Y["moves"] + 96, 32, fill="#ffd84a", outline="#8a4a00"))
        # friends with a full pot
        d.add(bear(d, 1, 190, Y["decor"], 110, mood="happy"))
        d.add(pot(d, 320, Y["decor"] + 6, 96, brimming=True))
        d.add(bear(d, 3, 450, Y["decor"], 110, mood="happy"))
        # the balance
        d.add(plate(d, 420, Y["coins"], 200, 64, "dark", shadow=True))
        d.add(_label(d, "Your coins", 305, Y["coins"], 34))
        d.add(coin(d, 540, Y["coins"], 44))
        return d.svg()
    return make


def _blast_demo(d, cx, cy, size):
    """A little board on a wooden tray: the honey in the middle has blasted its
    row and its column, which glow; bears stand in the other cells."""
    n = 5
    c = size / n
    x0, y0 = cx - size / 2, cy - size / 2
    s = panel(d, x0 - 12, y0 - 12, size + 24, size + 24, "wood", radius=20)
    cell = ""
    for r in range(n):
        for k in range(n):
            lit = r == 2 or k == 2
            cell += rect(x0 + k * c + 2, y0 + r * c + 2, c - 4, c - 4, rx=c * 0.2,
                         fill="#ffe680" if lit else "#fff4e2", opacity=0.95 if lit else 0.85)
    s += cell
    beam = d.linear([(0, "#fff7c0"), (0.5, P.HONEY_LIGHT), (1, "#f0a000")], 0, 0, 0, 1)
    beam_v = d.linear([(0, "#fff7c0"), (0.5, P.HONEY_LIGHT), (1, "#f0a000")], 0, 0, 1, 0)
    t = c * 0.34
    s += rect(x0 + 4, cy - t / 2, size - 8, t, rx=t / 2, fill=beam, stroke="#b86a00", stroke_width=2)
    s += rect(cx - t / 2, y0 + 4, t, size - 8, rx=t / 2, fill=beam_v, stroke="#b86a00", stroke_width=2)
    s += rect(x0 + 10, cy - t / 2 + 2, size - 20, t * 0.25, rx=t * 0.12, fill="#fff", opacity=0.6)
    kinds = (1, 3, 2, 5, 4)
    for r in range(n):
        for k in range(n):
            if r == 2 or k == 2:
                continue
            s += bear(d, kinds[(r * 2 + k) % 5], x0 + (k + 0.5) * c, y0 + (r + 0.52) * c, c * 0.8,
                      shadow=False)
    s += _socket(d, cx, cy, c * 1.1)
    s += honey(d, cx, cy, c * 0.95, bright=True)
    for (px, py) in ((x0 + 6, cy), (x0 + size - 6, cy), (cx, y0 + 6), (cx, y0 + size - 6)):
        s += sparkle(px, py, c * 0.22)
    return s


def buypowerups_bg(tall):
    def make():
        H = 1136 if tall else 960
        Y = dict(title=96, row=500, decor=790) if tall else dict(title=80, row=450, decor=690)
        d = document(W, H)
        d.add(_veil(d, H))
        top = 14 if not tall else 30
        d.add(_card(d, 24, top + 14, 592, H - top - 44))
        d.add(ribbon(d, 280, Y["title"], 360, 80, color="#ffa81a", text="Power-ups", text_size=46))
        # a picture of the blast beside its words
        demo = 170 if not tall else 196
        dy = 232 if not tall else 282
        d.add(_blast_demo(d, 160 if not tall else 168, dy, demo))
        d.add(lettering(d, "Blast a row", 448, dy - 10, 36, fill="#ffd84a", outline="#8a4a00"))
        d.add(lettering(d, "and a column!", 448, dy + 36, 36, fill="#ffd84a", outline="#8a4a00"))
        d.add(panel(d, 50, Y["row"] - 95, 540, 190, "wood", radius=40))
        d.add(_three_drops(d, 200, Y["row"] - 28, 66))
        d.add(coin(d, 100, Y["row"] + 50, 34))
        d.add(lettering(d, "200 coins", 215, Y["row"] + 62, 34, fill="#ffd84a", outline="#8a4a00"))
        d.add(_socket(d, 320, Y["decor"] + 20, 200))
        for x, k in ((180, 2), (320, 1), (460, 4)):
            d.add(bear(d, k, x, Y["decor"] + (0 if k != 1 else -20), 110, mood="happy"))
        d.add(honey(d, 320, Y["decor"] + 105, 60, bright=True))
        return d.svg()
    return make


def pictures():
    return [
        ("info/iphone_4_BG.png", W, 960, info_bg(False)),
        ("info/iphone_5_BG.png", W, 1136, info_bg(True)),
        ("info/winscreen.png", W, 960, winscreen(False)),
        ("info/winscreen5.png", W, 1136, winscreen(True)),
        ("images/movesoverbg.png", W, 960, movesover(False)),
        ("images/iphone5_640-1136_BG.png", W, 1136, movesover(True)),
        ("getpower/iphone_4_get powerups_BG.png", W, 960, getpower_bg(False)),
        ("getpower/iphone_5_get powerups_BG.png", W, 1136, getpower_bg(True)),
        ("inappimage/iphone_4_buypowerups_BG.png", W, 960, buypowerups_bg(False)),
        ("inappimage/iphone_5_buypowerups_BG.png", W, 1136, buypowerups_bg(True)),
    ]
