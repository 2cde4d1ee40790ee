"""Buttons, bars and plates of the board and its screens."""

import math

from common import palette as P
from common.svg import document, f, circle, ellipse, path, group, rect, lettering
from common.button import round_button, pill_button, icon, padlock
from common.panel import plate, ribbon
from common.pot import coin, honey, sparkle, pot
from common.bear import bear


def _round(size, color, icon_name, state, icon_fn=None, w=None, h=None):
    w = w or size
    h = h or size
    def make():
        d = document(w, h)
        r = min(w, h) / 2 * 0.96
        d.add(round_button(d, w / 2, h / 2, r, color=color, state=state, icon_name=icon_name,
                           icon_fn=icon_fn))
        return d.svg()
    return make


def _pill(w, h, color, label, state, size=None, icon_name=None, icon_fn=None):
    def make():
        d = document(w, h)
        d.add(pill_button(d, w / 2, h / 2, w * 0.97, h * 0.94, color=color, state=state,
                          label=label, label_size=size, icon_name=icon_name, icon_fn=icon_fn))
        return d.svg()
    return make


def score_bar(step):
    """The score bar of the board (248x61): a glass tube in a wooden frame,
    filling with honey in 10 steps (asset 0, 3, ... 30)."""
    def make():
        d = document(248, 61)
        wood = d.linear([(0, P.WOOD_LIGHT), (1, P.WOOD_DARK)], 0, 0, 0, 1)
        flt = d.shadow(blur=1.6, dy=2, opacity=0.35)
        body = rect(3, 4, 242, 52, rx=26, fill=wood, stroke=P.OUTLINE, stroke_width=3)
        body += rect(6, 6.5, 236, 10, rx=5, fill="#fff", opacity=0.25)
        # the tube
        tube_x, tube_w = 48, 186
        glass = d.linear([(0, "#5a3012"), (1, "#7a4a22")], 0, 0, 0, 1)
        body += rect(tube_x, 15, tube_w, 30, rx=15, fill=glass, stroke="#4a2408", stroke_width=2)
        fill_w = tube_w * step / 30.0
        if step > 0:
            hg = d.linear([(0, "#fff08a"), (0.45, P.HONEY_LIGHT), (1, P.HONEY_DARK)], 0, 0, 0, 1)
            clip = d.clip(rect(tube_x + 2, 17, tube_w - 4, 26, rx=13))
            inner = rect(tube_x, 15, max(fill_w, 14), 30, rx=13, fill=hg)
            inner += rect(tube_x + 6, 20, max(fill_w - 12, 2), 5, rx=2.5, fill="#fff", opacity=0.6)
            body += group(inner, clip_path=clip)
        # marks where the pots fill: a third and two thirds
        for k in (1, 2):
            x = tube_x + tube_w * k / 3.0
            body += path("M %s 17 V 43" % f(x), stroke="#3a1a04", stroke_width=2, opacity=0.45)
        body += rect(tube_x + 8, 17.5, tube_w - 16, 4, rx=2, fill="#fff", opacity=0.3)
        # a little honeycomb badge at the left
        hexp = " ".join("%s,%s" % (f(28 + 19 * math.cos(math.radians(a))),
                                   f(30 + 19 * math.sin(math.radians(a)))) for a in range(30, 390, 60))
        hg2 = d.linear([(0, "#ffe680"), (1, "#f08c00")], 0, 0, 0, 1)
        body += '<polygon points="%s" fill="%s" stroke="#8a4a00" stroke-width="2.6" ' \
                'stroke-linejoin="round"/>' % (hexp, hg2)
        body += sparkle(28, 30, 9, fill="#fff", stroke="#d07a00")
        d.add(group(body, filter=flt))
        return d.svg()
    return make


def outbar():
    """A wooden plate with a deep brown well, for the big white numbers of the
    out-of-moves screen; it carries no words."""
    d = document(389, 96)
    wood = d.linear([(0, P.WOOD_LIGHT), (1, P.WOOD_DARK)], 0, 0, 0, 1)
    flt = d.shadow(blur=2.5, dy=3, opacity=0.4)
    body = rect(4, 4, 381, 84, rx=42, fill=wood, stroke=P.OUTLINE, stroke_width=3.5)
    body += rect(10, 8, 369, 16, rx=8, fill="#fff", opacity=0.22)
    body += plate(d, 194.5, 46, 345, 60, "dark")
    for x in (24, 365):
        body += circle(x, 46, 5, fill="#e8b070", stroke=P.OUTLINE, stroke_width=2)
    d.add(group(body, filter=flt))
    return d.svg()


def clear_banner():
    """The tile banner: 'Clear all _ tiles', with a gap at x 221 for the count."""
    d = document(483, 44)
    base = "#2b8fe8"
    out = P.outline_of(base)
    g = d.linear([(0, P.lighten(base, 0.35)), (0.5, base), (1, P.darken(base, 0.15))], 0, 0, 0, 1)
    flt = d.shadow(blur=1.5, dy=2, opacity=0.35)
    body = rect(3, 3, 477, 36, rx=18, fill=g, stroke=out, stroke_width=3)
    body += rect(12, 6, 459, 8, rx=4, fill="#fff", opacity=0.35)
    # the gap where the count stands: a darker round socket
    body += circle(221, 21, 19, fill=P.darken(base, 0.45), stroke=out, stroke_width=2.5)
    d.add(group(body, filter=flt))
    d.add(lettering(d, "Clear all", 190, 32, 27, fill="#ffffff", outline=out, anchor="end"))
    d.add(lettering(d, "tiles", 252, 32, 27, fill="#ffffff", outline=out, anchor="start"))
    return d.svg()


def buy(state):
    """5 more moves for 150 coins."""
    def make():
        w, h = 503, 116
        d = document(w, h)
        base, st = "orange", state
        d.add(pill_button(d, w / 2, h / 2, w * 0.97, h * 0.93, color=base, state=st))
        dy = 5 if state == "pressed" else 0
        out = P.outline_of(P.darken(P.BUTTONS["orange"], 0.16 if state == "pressed" else 0))
        d.add(lettering(d, "+5 moves", 190, 70 + dy, 46, fill="#ffffff", outline=out))
        d.add(plate(d, 392, 52 + dy, 156, 56, "dark"))
        d.add(coin(d, 344, 52 + dy, 44, shadow=False))
        d.add(lettering(d, "150", 410, 66 + dy, 36, fill="#ffe14f", outline="#3a1a04"))
        return d.svg()
    return make


def buymoremoves(state):
    """The board's buy-more-moves button (drawn at 250x60 on the board and at
    460x106 on the coin overlay)."""
    def make():
        w, h = 460, 106
        d = document(w, h)
        d.add(pill_button(d, w / 2, h / 2, w * 0.97, h * 0.93, color="green", state=state))
        dy = 5 if state == "pressed" else 0
        out = P.outline_of(P.darken(P.BUTTONS["green"], 0.16 if state == "pressed" else 0))
        d.add(icon(d, "plus", 70, 48 + dy, 44, outline=out))
        d.add(lettering(d, "5 Moves", 255, 66 + dy, 52, fill="#ffffff", outline=out))
        return d.svg()
    return make


def _coin_icon(d, x, y, size):
    return coin(d, x, y, size * 0.95, shadow=False)


def powerbuy(state):
    """Buy three honey power-ups: a big round button with coin and Buy."""
    def make():
        w, h = 158, 153
        d = document(w, h)
        r = 74
        d.add(round_button(d, 79, 76.5, r, color="green", state=state))
        dy = 4 if state == "pressed" else 0
        out = P.outline_of(P.darken(P.BUTTONS["green"], 0.16 if state == "pressed" else 0))
        d.add(coin(d, 79, 52 + dy, 44, shadow=False))
        d.add(lettering(d, "Buy", 79, 108 + dy, 38, fill="#ffffff", outline=out))
        return d.svg()
    return make


def burst(locked):
    """The power-up badge of the level popup: a honey drop on a sunburst;
    locked, grey with a padlock and a plus, inviting to buy."""
    def make():
        d = document(170, 170)
        c = 85
        pts = []
        for i in range(32):
            a = math.radians(i * 360 / 32.0)
            r = 80 if i % 2 == 0 else 64
            pts.append("%s %s" % (f(c + r * math.cos(a)), f(c + r * math.sin(a))))
        base = "#ffc21a" if not locked else "#b5afa6"
        out = "#9a4a00" if not locked else "#5c5852"
        g = d.radial([(0, P.lighten(base, 0.6)), (0.6, base), (1, P.darken(base, 0.2))], 0.4, 0.35, 0.7)
        flt = d.shadow(blur=2.5, dy=3, opacity=0.35)
        body = path("M " + " L ".join(pts) + " Z", fill=g, stroke=out, stroke_width=3.5,
                    stroke_linejoin="round")
        inner = d.radial([(0, "#ffffff"), (1, P.lighten(base, 0.35))], 0.4, 0.35, 0.7)
        body += circle(c, c, 52, fill=inner, stroke=out, stroke_width=3)
        d.add(group(body, filter=flt))
        if not locked:
            d.add(honey(d, c, c + 2, 66, bright=True))
            for (x, y, r) in ((34, 40, 8), (138, 128, 7), (136, 42, 5)):
                d.add(sparkle(x, y, r))
        else:
            d.add(group(honey(d, c, c + 2, 60), opacity=0.45))
            d.add(padlock(d, 118, 116, 50))
            d.add(round_button(d, 50, 122, 22, color="green", icon_name="plus"))
        return d.svg()
    return make


def bears_downcast():
    """Five downcast bears in a row beside an empty pot."""
    d = document(497, 190)
    # a soft ground shadow under the row
    sh = d.radial([(0, "#3a1f08", 0.35), (1, "#3a1f08", 0)], 0.5, 0.5, 0.5)
    d.add(ellipse(248, 170, 240, 18, fill=sh))
    xs = (62, 155, 248, 341, 434)
    ys = (112, 96, 104, 96, 112)
    order = (1, 3, 5, 2, 4)
    for x, y, k in zip(xs, ys, order):
        d.add(bear(d, k, x, y, 112, mood="sad"))
    # tears on two of them
    for (x, y) in ((40, 128), (456, 128)):
        d.add(path("M %s %s q -4 8 0 11 q 4 -3 0 -11 Z" % (f(x), f(y)), fill="#9fe0ff",
                   stroke="#2b6fb8", stroke_width=1.5))
    return d.svg()


def pictures():
    out = []
    for k in range(0, 31, 3):
        out.append(("images/%d.png" % k, 248, 61, score_bar(k)))
    out += [
        ("images/outbar.png", 389, 96, outbar),
        ("images/clear.png", 483, 44, clear_banner),
        ("images/bears.png", 497, 190, bears_downcast),
        ("images/buy.png", 503, 116, buy("normal")),
        ("images/buyon.png", 503, 116, buy("pressed")),
        ("images/forwardbutton.png", 112, 112, _round(112, "green", "forward", "normal")),
        ("images/forwardbutton_on.png", 112, 112, _round(112, "green", "forward", "pressed")),
        ("images/replaybutton.png", 112, 112, _round(112, "orange", "replay", "normal")),
        ("images/replaybutton_on.png", 112, 112, _round(112, "orange", "replay", "pressed")),
        ("images/homebuttonwin.png", 112, 112, _round(112, "blue", "home", "normal")),
        ("images/homebuttonwin_on.png", 112, 112, _round(112, "blue", "home", "pressed")),
        ("images/homebutton.png", 60, 60, _round(60, "blue", "home", "normal")),
        ("images/homebutton_on.png", 60, 60, _round(60, "blue", "home", "pressed")),
        ("inappimage/homebutton.png", 105, 105, _round(105, "blue", "home", "normal")),
        ("inappimage/homebutton_on.png", 105, 105, _round(105, "blue", "home", "pressed")),
        ("inappimage/close_off.png", 128, 128, _round(128, "red", "close", "normal")),
        ("inappimage/close_on.png", 128, 128, _round(128, "red", "close", "pressed")),
        ("inappimage/powerbuybutton.png", 158, 153, powerbuy("normal")),
        ("inappimage/powerbuybutton_on.png", 158, 153, powerbuy("pressed")),
        ("getpower/coinbutton.png", 86, 92, _round(86, "green", None, "normal", _coin_icon, 86, 92)),
        ("getpower/coinbutton_on.png", 86, 92, _round(86, "green", None, "pressed", _coin_icon, 86, 92)),
        ("getpower/buymoremoves.png", 460, 106, buymoremoves("normal")),
        ("getpower/buymoremoves_on.png", 460, 106, buymoremoves("pressed")),
        ("info/iphone4_playbutton.png", 300, 110, _pill(300, 110, "green", "Play", "normal", 54)),
        ("info/iphone4_playbutton_on.png", 300, 110, _pill(300, 110, "green", "Play", "pressed", 54)),
        ("info/burstout.png", 170, 170, burst(False)),
        ("info/burstout_locked.png", 170, 170, burst(True)),
    ]
    return out
