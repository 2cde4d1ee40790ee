"""The three level backgrounds (woods, river, dirt road) in both layouts, and
the dimming veil laid under the overlays.

Top: the score bar, the target, the moves, the pots and the score stand on
plates over a sunny sky. Middle: the board, over a quiet veiled tray.
Bottom: the shelf with the home button, the moves button and the power-up.
"""

import random

from common import palette as P
from common import scenery as S
from common.svg import document, f, circle, ellipse, path, group, rect, lettering
from common.panel import plate

W = 640


def layout(tall):
    """The places the game uses on the level screen."""
    if tall:
        return dict(H=1136, board=(252.5, 987.5), text_y=110, pot_y=(65, 55, 65), bar_y=1080,
                    label_y=155)
    return dict(H=960, board=(152.5, 887.5), text_y=95, pot_y=(45, 35, 45), bar_y=926,
                label_y=140)


def _backdrop(d, theme, L):
    H = L["H"]
    top, bottom = L["board"]
    s = S.sky(d, 0, 0, W, H)
    s += S.cloud(d, 210, 70, 0.8)
    s += S.cloud(d, 470, 150, 0.6, flip=True)
    far = top - 10 if L["H"] < 1000 else top - 40
    s += S.hills(d, far, W, "#8fd0a8", seed=3, amp=50, bumps=4, depth=H)
    s += S.hills(d, far + 40, W, "#7cc84a", seed=5, amp=40, bumps=3, depth=H)
    rnd = random.Random({"wooden": 1, "river": 2, "dirtroad": 3}[theme])
    ground = far + 40
    if theme == "wooden":
        for i in range(9):
            x = -20 + i * 85 + rnd.uniform(-15, 15)
            s += S.tree(d, x, ground + 30 + rnd.uniform(0, 20), 0.9 + rnd.uniform(0, 0.3),
                        kind=rnd.choice((0, 1, 2, 3)), flip=rnd.random() < 0.5)
        s += S.meadow(d, 0, ground + 30, W, H, top="#8edb45", bottom="#4fa82a")
        for i in range(5):
            s += S.tree(d, 40 + i * 140 + rnd.uniform(-20, 20), bottom - 40 + rnd.uniform(0, 40), 1.2,
                        kind=rnd.choice((0, 1, 2, 3)), flip=rnd.random() < 0.5)
    elif theme == "river":
        for i in range(5):
            x = 30 + i * 150 + rnd.uniform(-20, 20)
            s += S.tree(d, x, ground + 25, 0.8, kind=rnd.choice((0, 3)), flip=rnd.random() < 0.5)
        s += S.meadow(d, 0, ground + 25, W, H, top="#8edb45", bottom="#4fa82a")
        river = "M 360 %s C 300 %s 180 %s 260 %s S 420 %s 330 %s" % (
            f(ground + 20), f(ground + 140), f(top + 320), f(top + 470), f(bottom - 60), f(H + 60))
        s += S.river(d, river, 150)
        for x in (40, 120, 520, 600):
            s += S.reeds(d, x, top - 14, 0.9)
        s += S.lily(d, 300, top + 120, 1.0)
        s += S.lily(d, 240, top + 520, 0.9)
    else:
        s += S.meadow(d, 0, ground + 20, W, H, top="#b8e05a", bottom="#6ab832")
        road = "M 300 %s C 260 %s 420 %s 330 %s S 180 %s 300 %s" % (
            f(ground + 20), f(ground + 160), f(top + 300), f(top + 480), f(bottom - 40), f(H + 60))
        s += S.trail(d, road, 140, kind="road")
        for i in range(7):
            s += S.fence(d, 20 + i * 95, ground + 40, 0.7)
        s += S.haystack(d, 80, top + 200, 1.0)
        s += S.sunflower(d, 560, top + 260, 1.2)
        s += S.haystack(d, 560, top - 14, 0.7)
        s += S.sunflower(d, 60, top - 14, 0.8)
        s += S.sunflower(d, 110, top - 14, 0.7)
    return s


def _tray(d, L, theme="wooden"):
    """The quiet field behind the board: a cream veil framed top and bottom
    by wooden rails. The veil is thinner over the river and the road, so that
    the theme shows between the cells."""
    top, bottom = L["board"]
    edge, mid = (0.7, 0.5) if theme == "wooden" else (0.5, 0.24)
    veil = d.linear([(0, "#fff4e2", edge), (0.5, "#fff4e2", mid), (1, "#fff4e2", edge)], 0, 0, 0, 1)
    s = rect(0, top - 4, W, bottom - top + 8, fill=veil)
    wood = d.linear([(0, P.WOOD_LIGHT), (1, P.WOOD_DARK)], 0, 0, 0, 1)
    flt = d.shadow(blur=2, dy=3, opacity=0.35)
    rails = ""
    for y in (top - 12, bottom + 2):
        rails += rect(-6, y, W + 12, 12, rx=6, fill=wood, stroke=P.OUTLINE, stroke_width=2.5)
        rails += rect(0, y + 2.5, W, 3, fill="#fff", opacity=0.3)
    s += group(rails, filter=flt)
    return s


def _hud(d, L):
    ty, ly = L["text_y"], L["label_y"]
    s = ""
    # the target and the score: dark plates for their white numbers
    s += plate(d, 130, ty + 1, 120, 38, "dark", shadow=True)
    s += plate(d, 500, ty + 1, 132, 38, "dark", shadow=True)
    # the moves: a round wooden medallion with a dark well
    wood = d.radial([(0, "#e0a86a"), (0.7, P.WOOD_LIGHT), (1, P.WOOD_DARK)], 0.4, 0.35, 0.7)
    flt = d.shadow(blur=2.5, dy=3, opacity=0.4)
    med = circle(320, 46, 44, fill=wood, stroke=P.OUTLINE, stroke_width=3.5)
    med += ellipse(306, 22, 22, 8, fill="#fff", opacity=0.3)
    s += group(med, filter=flt)
    well = d.linear([(0, "#3f2008"), (1, "#6b3a14")], 0, 0, 0, 1)
    s += circle(320, 44, 31, fill=well, stroke="#e8b070", stroke_width=2.5)
    # a soft cream cloud behind the pots
    py = max(L["pot_y"])
    back = d.linear([(0, "#ffffff", 0.75), (1, "#fff4e2", 0.55)], 0, 0, 0, 1)
    s = group(rect(396, py - 40, 204, 74, rx=37, fill=back, stroke="#ffffff", stroke_width=2.5,
                   stroke_opacity=0.8)) + s
    if L["H"] < 1000:
        # the short layout has little sky: a wooden shelf under the plates
        # carries the three words, so they stand on a quiet ground
        top = L["board"][0]
        wood = d.linear([(0, "#d9a062"), (1, P.WOOD_DARK)], 0, 0, 0, 1)
        flt = d.shadow(blur=2.5, dy=3, opacity=0.35)
        y0 = ly - 26
        shelf = rect(-6, y0, W + 12, top - y0 + 2, rx=10, fill=wood, stroke=P.OUTLINE, stroke_width=3)
        shelf += rect(4, y0 + 3.5, W - 8, 4, rx=2, fill="#fff", opacity=0.35)
        for x in (222, 418):
            shelf += circle(x, y0 + (top - y0) / 2 + 1, 3.5, fill="#7a4a20", stroke="#f0c890",
                            stroke_width=1.2)
        s += group(shelf, filter=flt)
    # the words beside their numbers
    for x, word in ((130, "Target"), (320, "Moves"), (500, "Score")):
        y = ly if word != "Moves" or L["H"] < 1000 else 124
        s += lettering(d, word, x, y, 26 if word != "Target" else 24, fill="#fff4e2")
    return s


def _shelf(d, L, theme):
    H, by = L["H"], L["bar_y"]
    top, bottom = L["board"]
    s = ""
    gy = bottom + 14
    s += S.near_grass(d, gy - 10, W, seed=9, height=30)
    y0 = by - 36 if H < 1000 else by - 58
    wood = d.linear([(0, P.WOOD_LIGHT), (1, P.WOOD_DARK)], 0, 0, 0, 1)
    flt = d.shadow(blur=3, dy=-2, opacity=0.35)
    board = rect(-6, y0, W + 12, H - y0 + 10, rx=14, fill=wood, stroke=P.OUTLINE, stroke_width=3)
    board += rect(4, y0 + 4, W - 8, 6, rx=3, fill="#fff", opacity=0.3)
    for k in range(1, 3):
        yy = y0 + (H - y0) * k / 3
        board += path("M 0 %s H %s" % (f(yy), W), stroke=P.darken(P.WOOD_DARK, 0.25), stroke_width=2,
                      opacity=0.45)
    s += group(board, filter=flt)
    # a sunk groove along the middle where the buttons sit
    groove = d.linear([(0, "#5a3010", 0.55), (1, "#5a3010", 0.15)], 0, 0, 0, 1)
    s += rect(170, by - 34, 300, 68, rx=34, fill=groove)
    # flowers at the two ends of the shelf, where no button stands
    s += S.flower(d, 118, y0 + 6, 0.8, colour=0)
    s += S.flower(d, 150, y0 + 4, 0.6, colour=2)
    s += S.flower(d, 500, y0 + 6, 0.7, colour=1)
    s += S.tuft(d, 135, y0 + 8, 0.9)
    s += S.mushroom(d, 520, y0 + 6, 0.6) if theme == "wooden" else S.tuft(d, 520, y0 + 8, 0.8)
    return s


def level_bg(theme, tall):
    def make():
        L = layout(tall)
        d = document(W, L["H"])
        d.add(_backdrop(d, theme, L))
        d.add(_tray(d, L, theme))
        d.add(_shelf(d, L, theme))
        d.add(_hud(d, L))
        return d.svg()
    return make


def veil(H):
    def make():
        d = document(W, H)
        d.add(rect(0, 0, W, H, fill="#1a0c00", fill_opacity=0.55))
        return d.svg()
    return make


def pictures():
    out = []
    for theme in ("wooden", "river", "dirtroad"):
        out.append(("images/%s_bg.png" % theme, W, 960, level_bg(theme, False)))
        out.append(("images/%s_bg5.png" % theme, W, 1136, level_bg(theme, True)))
    out.append(("images/game_bg.png", W, 960, veil(960)))
    out.append(("images/game_bg5.png", W, 1136, veil(1136)))
    return out
