"""The splash, the main menu's background, its Play button, the settings fan
(leafy corner, arrows, switches, help), the quit question and the bees that
circle the hive."""

import math
import random

from common import svg as S
from common import palette as P
from common import scenery as C
from common.svg import f, group, path, circle, ellipse, rect, lettering
from common import bear as B
from common import pot as POT
from common import button as BTN
from common import panel as PN

W = 640
HIVE_AT = (476, 125)     # the bees circle this point of the menu


# ---- the title -------------------------------------------------------------------
def title(d, cx, base_y, size):
    """The game's name in glossy honey letters with a thick brown rim and drips."""
    s = ""
    # a soft glow behind
    s += ellipse(cx, base_y - size * 0.35, size * 2.2, size * 0.62, fill=d.radial(
        [(0, "#fffbe0", 0.75), (1, "#fffbe0", 0)]))
    s += lettering(d, "Quobbly", cx, base_y, size, gradient=("#fff2a0", "#f08c00"),
                   stroke=size * 0.2, outline=P.OUTLINE)
    # white shine on the upper halves of the letters
    clip = d.clip('<rect x="0" y="%s" width="2000" height="%s"/>' % (f(base_y - size * 0.78), f(size * 0.26)))
    s += group('<text x="%s" y="%s" font-family="Cherry Bomb" font-size="%s" text-anchor="middle" '
               'fill="#ffffff" opacity="0.45">Quobbly</text>' % (f(cx), f(base_y), f(size)), clip_path=clip)
    # honey running off the bottom of the letters
    hg = d.linear([(0, "#ffc21a"), (1, "#f08c00")], 0, 0, 0, 1)
    for dx, ln in ((-0.95, 0.22), (-0.32, 0.3), (0.52, 0.18), (1.05, 0.26)):
        x = cx + dx * size
        y = base_y - size * 0.06
        s += path("M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z" % (
            f(x - 7), f(y), f(x - 6), f(y + size * ln * 0.6), f(x - 7), f(y + size * ln), f(x), f(y + size * ln),
            f(x + 7), f(y + size * ln), f(x + 6), f(y + size * ln * 0.6), f(x + 7), f(y)),
            fill=hg, stroke=P.OUTLINE, stroke_width=3)
        s += ellipse(x - 2, y + size * ln - 4, 2, 3, fill="#fff", opacity=0.8)
    return s


# ---- shared landscape ------------------------------------------------------------
def landscape(d, H, horizon, rnd, calm=None):
    """Sky, clouds, far hills and a meadow. calm=(x0, y0, x1, y1) is kept free of
    clutter (where the game puts a button)."""
    s = C.sky(d, 0, 0, W, horizon + 60, top="#3fa8ec", bottom="#d6f3ff")
    s += C.cloud(d, 130, horizon * 0.42, 0.9) + C.cloud(d, 560, horizon * 0.55, 0.7, True)
    s += C.cloud(d, 330, horizon * 0.22, 0.55)
    s += C.hills(d, horizon, W, "#a7d96a", seed=3, amp=60, bumps=3, depth=H)
    s += C.hills(d, horizon + 45, W, "#86cf4a", seed=8, amp=40, bumps=4, depth=H)
    for i in range(14):
        x = 20 + i * 46 + rnd.random() * 16
        s += C.tree(d, x, horizon + 70 + rnd.random() * 8, 0.36 + rnd.random() * 0.08, kind=3 if i % 3 else 1)
    g = d.linear([(0, "#a5e066"), (0.5, "#7cc840"), (1, "#58b02c")], 0, 0, 0, 1)
    s += path("M 0 %s C 160 %s 480 %s 640 %s L 640 %s L 0 %s Z" % (
        f(horizon + 90), f(horizon + 70), f(horizon + 100), f(horizon + 80), f(H), f(H)),
        fill=g, stroke="#3f8a1c", stroke_width=3)
    return s


def frame_trees(d, H, y0, rnd):
    """Trees and bushes along both sides, from y0 down."""
    items = []
    for side in (0, 1):
        y = y0
        while y < H + 40:
            x = (30 + rnd.random() * 40) if side == 0 else (W - 30 - rnd.random() * 40)
            s = 0.9 + rnd.random() * 0.35
            items.append((y, C.tree(d, x, y, s, rnd.choice([0, 1, 2, 3]), flip=side == 1)))
            y += 90 + rnd.random() * 40
    items.sort(key=lambda t: t[0])
    return "".join(s for _, s in items)


def hive_branch(d):
    """A branch from the top right corner with the hive under (476, 125)."""
    g = d.linear([(0, P.WOOD_LIGHT), (1, P.WOOD_DARK)], 0, 0, 0, 1)
    s = path("M 660 20 C 600 30 540 26 470 18 C 440 16 430 -4 460 -6 L 660 -6 Z", fill=g,
             stroke=P.OUTLINE, stroke_width=4, stroke_linejoin="round")
    s += C._blobs(d, [(610, 8, 46), (560, -6, 34), (650, 52, 34), (520, 6, 22)], P.LEAF_LIGHT, C.LEAF_MID,
                  P.LEAF_DARK)
    s += C.hive(d, HIVE_AT[0], HIVE_AT[1] + 70, 0.78, hang=True, hang_len=76)
    return s


def bear_row(d, y, size, moods=("happy",) * 5, spread=112, lift=18):
    """The five bears side by side, the middle one a little higher."""
    s = ""
    order = [(1, -2), (2, -1), (3, 0), (4, 1), (5, 2)]
    for (kind, k), mood in zip(order, moods):
        s += ellipse(W / 2 + k * spread, y + size * 0.48, size * 0.42, size * 0.09, fill="#1f4a08", opacity=0.3)
    for (kind, k), mood in zip(order, moods):
        s += B.bear(d, kind, W / 2 + k * spread, y - (lift if k == 0 else (lift * 0.5 if abs(k) == 1 else 0)),
                    size, mood=mood)
    return s


def flowers_strip(d, rnd, y0, y1, n, avoid=()):
    items = []
    for _ in range(n):
        x, y = rnd.random() * W, y0 + rnd.random() * (y1 - y0)
        if any(a <= x <= c and b <= y <= e for a, b, c, e in avoid):
            continue
        if rnd.random() < 0.6:
            items.append((y, C.flower(d, x, y, 1 + rnd.random() * 0.4, rnd.randrange(6), rnd.random() < 0.5)))
        else:
            items.append((y, C.tuft(d, x, y, 1 + rnd.random() * 0.4, rnd.random() < 0.5)))
    items.sort(key=lambda t: t[0])
    return "".join(s for _, s in items)


# ---- menu background -------------------------------------------------------------
def homebg(H):
    def build():
        d = S.document(W, H)
        rnd = random.Random(H)
        tall = H > 1000
        title_y = 440 if tall else 410          # baseline; the title's middle sits near 370 / 400
        play_y = 623 if tall else 535
        bears_y = 840 if tall else 745
        banner = 120 if tall else 100
        horizon = 470 if tall else 430
        d.add(landscape(d, H, horizon, rnd))
        d.add(frame_trees(d, H - banner + 40, horizon + 150, rnd))
        d.add(flowers_strip(d, rnd, play_y + 90, H, 60, avoid=[(160, play_y - 90, 480, play_y + 90)]))
        # the bears watch from the grass below the Play button
        d.add(bear_row(d, bears_y, 104, spread=104))
        d.add(C.near_grass(d, H - banner - 30, W, seed=5, height=46))
        d.add(flowers_strip(d, rnd, H - banner - 10, H - 10, 24))
        d.add(title(d, W / 2 + 6, title_y, 104))
        d.add(hive_branch(d))
        return d.svg()
    return build


# ---- splash ----------------------------------------------------------------------
def splash(H):
    def build():
        d = S.document(W, H)
        rnd = random.Random(H + 7)
        tall = H > 1000
        mid = H / 2
        horizon = mid - 40
        d.add(landscape(d, H, horizon, rnd))
        d.add(C.sun(d, 566, 430 if tall else 392, 30))
        d.add(frame_trees(d, H, horizon + 180, rnd))
        # honey running down from the top edge
        hg = d.linear([(0, "#ffd84a"), (1, "#f08c00")], 0, 0, 0, 1)
        drip = "M 0 0 L 640 0 L 640 40 "
        x = 640
        rr = random.Random(4)
        while x > 0:
            w = 40 + rr.random() * 50
            ln = 20 + rr.random() * 60
            drip += "C %s 46 %s %s %s %s C %s %s %s 40 %s 40 " % (
                f(x - w * 0.2), f(x - w * 0.3), f(40 + ln), f(x - w * 0.5), f(40 + ln),
                f(x - w * 0.7), f(40 + ln), f(x - w * 0.8), f(x - w))
            x -= w
        drip += "L 0 0 Z"
        d.add(path(drip, fill=hg, stroke=P.OUTLINE, stroke_width=4, stroke_linejoin="round",
                   filter=d.shadow(blur=3, dx=0, dy=4, opacity=0.35)))
        d.add(path("M 20 14 L 620 14", stroke="#fff8d0", stroke_width=6, stroke_linecap="round", opacity=0.7))
        title_y = 330 if tall else 290
        d.add(title(d, W / 2, title_y, 128))
        # the big honey pot with the bears around it
        py = mid + 150 if tall else mid + 130
        d.add(ellipse(W / 2, py + 80, 120, 22, fill="#1f4a08", opacity=0.3))
        # a honey dipper leaning in the pot
        wg = d.linear([(0, P.WOOD_LIGHT), (1, P.WOOD_DARK)], 0, 0, 1, 0)
        d.add(group(rect(-7, -150, 14, 130, rx=7, fill=wg, stroke=P.OUTLINE, stroke_width=4) +
                    "".join(rect(-17, -40 + k * 12, 34, 10, rx=5, fill=wg, stroke=P.OUTLINE, stroke_width=3)
                            for k in range(3)),
                    transform="translate(%s %s) rotate(24)" % (f(W / 2 + 30), f(py - 40))))
        d.add(POT.pot(d, W / 2, py, 190, level=0.9, lid=False))
        hg = d.linear([(0, "#ffd84a"), (1, "#f08c00")], 0, 0, 0, 1)
        d.add(path("M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z" % (
            f(W / 2 + 30), f(py - 86), f(W / 2 + 38), f(py - 60), f(W / 2 + 40), f(py - 40), f(W / 2 + 34), f(py - 30),
            f(W / 2 + 28), f(py - 40), f(W / 2 + 22), f(py - 60), f(W / 2 + 30), f(py - 86)),
            fill=hg, stroke="#a85a00", stroke_width=2.5))
        d.add(B.bear(d, 2, 150, py - 60, 118, mood="happy"))
        d.add(B.bear(d, 4, 490, py - 60, 118, mood="happy"))
        d.add(B.bear(d, 1, 90, py + 100, 130, mood="happy"))
        d.add(B.bear(d, 5, 550, py + 100, 130, mood="happy"))
        d.add(B.bear(d, 3, W / 2, py + 160, 140, mood="happy"))
        for x, y, r in ((200, py - 150, 12), (450, py - 170, 10), (W / 2 + 80, py - 110, 8), (120, py - 200, 8)):
            d.add(POT.sparkle(x, y, r))
        # the meadow in front of the bears: bushes, a rock, mushrooms and flowers
        # (the tall picture has the most of it)
        my = py + 245 if tall else py + 215
        front = [(110, my + 8, "bush", 1.0, 0), (530, my + 14, "bush", 0.9, 1), (236, my + 20, "mushroom", 1.1, 0),
                 (262, my + 26, "mushroom", 0.8, 0), (420, my + 30, "rock", 1.0, 0),
                 (446, my + 34, "tuft", 1.1, 0)]
        if tall:
            front += [(330, my + 60, "bush", 0.8, 2), (40, my + 70, "mushroom", 0.9, 0),
                      (600, my + 72, "rock", 0.8, 0)]
        items = []
        for x, y, kind, sc, var in front:
            if kind == "bush":
                items.append((y, C.bush(d, x, y, sc, kind=var, flip=x > W / 2)))
            elif kind == "mushroom":
                items.append((y, C.mushroom(d, x, y, sc, flip=x > W / 2)))
            elif kind == "rock":
                items.append((y, C.rock(d, x, y, sc)))
            else:
                items.append((y, C.tuft(d, x, y, sc)))
        items.sort(key=lambda t: t[0])
        d.add("".join(t for _, t in items))
        d.add(flowers_strip(d, random.Random(H + 21), my - 10, H - 70, 22 if tall else 10,
                            avoid=[(W / 2 - 90, 0, W / 2 + 90, py + 235)]))
        d.add(C.near_grass(d, H - 70, W, seed=11, height=40))
        d.add(flowers_strip(d, rnd, H - 60, H - 6, 26))
        for i, (x, y, a, fl) in enumerate(((120, title_y + 70, 10, False), (530, title_y - 150, -8, True),
                                           (430, title_y + 66, 6, True))):
            d.add(C.bee(d, x, y, 1.3, a, wing=i % 2, flip=fl))
        return d.svg()
    return build


# ---- Play button ------------------------------------------------------------------
def play(pressed):
    def build():
        d = S.document(248, 165)
        state = "pressed" if pressed else "normal"
        d.add(BTN.pill_button(d, 124, 88, 236, 140, color="green", state=state, label="Play",
                              label_size=70))
        # a honey cap dripping over the top of the button
        hg = d.linear([(0, "#ffe680"), (1, "#f0a000")], 0, 0, 0, 1)
        dy = 8 if pressed else 0
        d.add(path("M 70 %s C 90 %s 158 %s 178 %s C 184 %s 176 %s 170 %s C 166 %s 160 %s 158 %s "
                   "C 150 %s 140 %s 100 %s C 96 %s 90 %s 86 %s C 82 %s 72 %s 70 %s Z" % tuple(
                       f(v + dy) for v in (26, 16, 16, 26, 32, 38, 36, 48, 48, 38, 34, 34, 36, 50, 50, 38,
                                           36, 34, 26)),
                   fill=hg, stroke=P.OUTLINE, stroke_width=3, stroke_linejoin="round"))
        d.add(ellipse(100, 22 + dy, 16, 3, fill="#fff", opacity=0.7))
        return d.svg()
    return build


# ---- settings fan ----------------------------------------------------------------
def _music_mute(d, x, y, size):
    k = size / 100.0
    s = BTN.icon(d, "music", x, y, size)
    s += path("M %s %s L %s %s" % (f(x - 40 * k), f(y + 40 * k), f(x + 40 * k), f(y - 40 * k)),
              stroke=P.OUTLINE, stroke_width=20 * k, stroke_linecap="round")
    s += path("M %s %s L %s %s" % (f(x - 40 * k), f(y + 40 * k), f(x + 40 * k), f(y - 40 * k)),
              stroke="#ff5a4a", stroke_width=9 * k, stroke_linecap="round")
    return s


def round_btn(w, h, color, icon_name=None, icon_fn=None, pressed=False, scale=0.92):
    def build():
        d = S.document(w, h)
        r = min(w, h) / 2 * scale
        d.add(BTN.round_button(d, w / 2, h / 2, r, color=color, state="pressed" if pressed else "normal",
                               icon_name=icon_name, icon_fn=icon_fn))
        return d.svg()
    return build


def anim1():
    """The leafy corner behind the settings button."""
    d = S.document(178, 179)
    rnd = random.Random(5)
    leaf_g = d.linear([(0, P.LEAF_LIGHT), (1, P.LEAF_DARK)], 0, 0, 1, 1)
    s = ""
    for i in range(9):
        a = -5 + i * 12 + rnd.random() * 5
        ln = 120 + rnd.random() * 45
        w = 30 + rnd.random() * 10
        leaf = path("M 0 0 C %s %s %s %s %s 0 C %s %s %s %s 0 0 Z" % (
            f(ln * 0.3), f(-w), f(ln * 0.8), f(-w * 0.7), f(ln), f(ln * 0.8), f(w * 0.7), f(ln * 0.3), f(w)),
            fill=leaf_g, stroke="#2a6a12", stroke_width=3, stroke_linejoin="round")
        leaf += path("M 8 0 L %s 0" % f(ln * 0.85), stroke="#2a6a12", stroke_width=2, opacity=0.6)
        leaf += path("M %s %s Q %s %s %s %s" % (f(ln * 0.25), f(-w * 0.45), f(ln * 0.5), f(-w * 0.6),
                                                f(ln * 0.75), f(-w * 0.35)),
                     fill="none", stroke="#fff", stroke_opacity=0.5, stroke_width=3, stroke_linecap="round")
        s += group(leaf, transform="translate(-6 -6) rotate(%s)" % f(a))
    for x, y, c in ((118, 40, "#ff7fc0"), (70, 112, "#ffffff"), (130, 96, "#ffd84a")):
        s += C._blossom(x, y, 8, c)
    d.add(group(s, filter=d.shadow(blur=3, dx=2, dy=4, opacity=0.35)))
    return d.svg()


def arrows():
    """Dotted trails of honey from the settings button out to its three buttons."""
    d = S.document(178, 179)
    s = ""
    # settings button centre in this picture: (25, 25); help to the right, sound on the
    # diagonal, music below.
    for (x0, y0, cx, cy, x1, y1, ang) in ((80, 22, 120, 14, 166, 40, 20), (70, 72, 110, 100, 140, 140, 48),
                                           (22, 80, 14, 120, 40, 166, 70)):
        dd = "M %s %s Q %s %s %s %s" % (f(x0), f(y0), f(cx), f(cy), f(x1), f(y1))
        s += path(dd, fill="none", stroke=P.OUTLINE, stroke_width=11, stroke_linecap="round", stroke_dasharray="1 17")
        s += path(dd, fill="none", stroke="#ffd84a", stroke_width=6, stroke_linecap="round", stroke_dasharray="1 17")
        head = path("M -10 -11 L 12 0 L -10 11 Z", fill="#ffc21a", stroke=P.OUTLINE, stroke_width=3.5,
                    stroke_linejoin="round")
        tx, ty = x1 - cx, y1 - cy
        a = math.degrees(math.atan2(ty, tx))
        s += group(head, transform="translate(%s %s) rotate(%s)" % (f(x1), f(y1), f(a)))
    d.add(group(s, filter=d.shadow(blur=1.5, dx=1, dy=2, opacity=0.35)))
    return d.svg()


def quit_bg():
    """The question over the board: quit the level? It costs a life."""
    d = S.document(570, 322)
    d.add(PN.panel(d, 8, 8, 554, 300, kind="cream", radius=40))
    d.add(lettering(d, "Quit this level?", 262, 92, 46, fill="#ffffff", gradient=("#fff2a0", "#ffb000")))
    d.add(lettering(d, "It costs you a life", 250, 150, 30, fill=P.CREAM, outline=P.OUTLINE))
    d.add(POT.pot(d, 448, 134, 52, level=0.0))
    d.add(path("M 425 110 L 470 158", stroke="#e8382f", stroke_width=7, stroke_linecap="round", opacity=0.85))
    return d.svg()


def sure(pressed):
    def build():
        d = S.document(320, 101)
        d.add(BTN.pill_button(d, 160, 50.5, 310, 96, color="red", state="pressed" if pressed else "normal",
                              label="Yes, quit", label_size=40))
        return d.svg()
    return build


# ---- bees -------------------------------------------------------------------------
def bee_frame(i, n=27):
    """Frame i of n: three bees on one looping flight round the middle of the picture."""
    def build():
        d = S.document(260, 200)
        bees = []
        for k in range(3):
            # half a step of phase, so that no frame catches a bee exactly side on
            t = 2 * math.pi * ((i + 0.5) / n + k / 3)
            rx, ry = 104, 58
            x = 130 + rx * math.cos(t)
            y = 100 + ry * math.sin(t) * 1.0 - 14 * math.sin(2 * t)
            vx = -rx * math.sin(t)
            vy = ry * math.cos(t) - 28 * math.cos(2 * t)
            depth = 0.5 + 0.5 * math.sin(t)          # 1 in front (lower), 0 behind
            s = 0.82 + 0.3 * depth
            ang = max(-22.0, min(22.0, math.degrees(math.atan2(vy, abs(vx))) * 0.5))
            flip = vx < 0
            # the bee narrows as it turns at the ends of the loop, instead of flipping at once
            turn = vx / math.sqrt(vx * vx + 34.0 * 34.0)
            wing = ((i + k) % 3) / 2.0
            bees.append((depth, x, y, s, ang if not flip else -ang, turn, wing, t))
        bees.sort()
        out = ""
        for depth, x, y, s, ang, turn, wing, t in bees:
            # a faint dotted wake behind each bee
            for j in range(1, 4):
                tt = t - j * 0.16
                wx = 130 + 104 * math.cos(tt)
                wy = 100 + 58 * math.sin(tt) - 14 * math.sin(2 * tt)
                out += circle(wx, wy, 3.2 - j * 0.7, fill="#ffffff", opacity=0.7 - j * 0.15)
            out += C.bee(d, x, y, s, ang, wing=wing, turn=turn)
        d.add(group(out, filter=d.shadow(blur=1.5, dx=1, dy=3, opacity=0.3)))
        return d.svg()
    return build


def pictures():
    out = [("homebg.png", W, 960, homebg(960)), ("homebg5.png", W, 1136, homebg(1136)),
           ("splash.png", W, 960, splash(960)), ("splash5.png", W, 1136, splash(1136)),
           ("play_off.png", 248, 165, play(False)), ("play_on.png", 248, 165, play(True)),
           ("homepage/anim1.png", 178, 179, anim1), ("homepage/settingsarrows.png", 178, 179, arrows),
           ("homepage/BG.png", 570, 322, quit_bg),
           ("homepage/surebutton.png", 320, 101, sure(False)), ("homepage/surebutton_on.png", 320, 101, sure(True))]
    for name, w, h, col, ic, fn in (("settingsbutton", 131, 132, "orange", "settings", None),
                                    ("helpbutton", 140, 126, "green", "help", None),
                                    ("closebutton", 90, 90, "red", "close", None)):
        out.append(("homepage/%s.png" % name, w, h, round_btn(w, h, col, ic, fn)))
        out.append(("homepage/%s_on.png" % name, w, h, round_btn(w, h, col, ic, fn, pressed=True)))
    for name, w, h, col, on_icon, off_icon, off_fn in (
            ("soundbutton", 140, 144, "blue", "sound", "mute", None),
            ("musicbutton", 126, 132, "violet", "music", None, _music_mute)):
        out.append(("homepage/%s.png" % name, w, h, round_btn(w, h, col, on_icon)))
        out.append(("homepage/%s_on.png" % name, w, h, round_btn(w, h, col, on_icon, pressed=True)))
        out.append(("homepage/%s_mute.png" % name, w, h, round_btn(w, h, col, off_icon, off_fn)))
        out.append(("homepage/%s_on_mute.png" % name, w, h, round_btn(w, h, col, off_icon, off_fn, pressed=True)))
    for i in range(27):
        out.append(("bees/%d.png" % (i + 1), 260, 200, bee_frame(i)))
    return out
