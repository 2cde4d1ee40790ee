"""Lay the shell's rendered pictures together as the game shows them, with the
longest numbers in place, into art/out/shell/ for looking at:

    python3 art/pictures/_shell_check.py

(the level map with every button state, numbers and footprints; the menu with
the settings fan open, the bees and the banner's place; both help pages; the
out-of-lives screen and the lives badge with their digits). Needs ImageMagick."""

import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from pictures import shell_map as M  # noqa: E402

A = os.path.normpath(os.path.join(HERE, "..", "..", "assets")) + "/"
OUT = os.path.join(HERE, "..", "out", "shell")
FONT = subprocess.run(["fc-match", "-f", "%{file}", "Cherry Bomb"], capture_output=True, text=True).stdout


def at(img, cx, cy, w, h):
    return [A + img, "-geometry", "+%d+%d" % (round(cx - w / 2), round(cy - h / 2)), "-composite"]


def text(s, cx, cy, size, fill, shadow=None):
    """Centred text, as the game prints it (centre at (cx, cy))."""
    out = ["-gravity", "center", "-font", FONT, "-pointsize", str(size)]
    if shadow:
        out += ["-fill", shadow, "-annotate", "+%d+%d" % (cx - 320 + 1, cy - Hc[0] / 2 + 2), s]
    out += ["-fill", fill, "-annotate", "+%d+%d" % (cx - 320, cy - Hc[0] / 2), s]
    return out


Hc = [960]


def level_map(offset, bgy, H, name):
    Hc[0] = 2400
    cmd = ["convert", A + "bg1.png"]
    shift = offset - (1200 - bgy)          # picture y = map y - shift
    states = ["levelcleared_%d" % (k % 7 + 1) for k in range(14)] + ["levelcleared"] + ["level_button"] * 5
    for i, (x, y) in enumerate(M.LEVELS):
        cmd += at(states[i] + ".png", x, y - shift, 72, 95)
    for k, x, y in M.FOOT:
        cmd += at("footprint%s.png" % ("_" + k if k else ""), x, y - shift, 40, 64)
    for i, (x, y) in enumerate(M.LEVELS):
        cmd += text(str(i + 1), x, y - shift + 10, 30, "white", "#8c4500")
    full = os.path.join(OUT, name + "_full.png")
    subprocess.run(cmd + [full], check=True)
    # the first screen, with the pots, the badge and its numbers
    Hc[0] = H
    y0 = 1200 - bgy                          # the picture's row at the top of the screen
    cmd = ["convert", full, "-crop", "640x%d+0+%d" % (H, y0), "+repage"]
    for x, img in ((210, "fill_10"), (320, "fill_10"), (430, "fill_4")):
        cmd += at("images/%s.png" % img, x, 60, 105, 105)
    cmd += at("timeimg/time.png", 80, 95, 121, 171)
    cmd += text("6", 80, 50, 44, "black") + text("10 :", 60, 103, 32, "black") + text("59", 100, 103, 32, "black")
    subprocess.run(cmd + [os.path.join(OUT, name + "_screen.png")], check=True)


def menu(H):
    Hc[0] = H
    tall = H > 960
    cmd = ["convert", A + ("homebg5.png" if tall else "homebg.png")]
    cmd += at("play_off.png", 320, 623 if tall else 535, 248, 165)
    cmd += at("homepage/anim1.png", 80, 85, 178, 179) + at("homepage/settingsbutton.png", 62, 66, 131, 132)
    cmd += at("homepage/soundbutton.png", 199, 208, 140, 144) + at("homepage/musicbutton.png", 77, 280, 126, 132)
    cmd += at("homepage/settingsarrows.png", 126, 131, 178, 179) + at("homepage/helpbutton.png", 273, 87, 140, 126)
    cmd += at("bees/1.png", 476, 125, 260, 200)
    band = 120 if tall else 100
    cmd += ["-fill", "#00000080", "-draw", "rectangle 0,%d 640,%d" % (H - band, H)]
    subprocess.run(cmd + [os.path.join(OUT, "menu_%d.png" % H)], check=True)


def helps(H):
    Hc[0] = H
    tall = H > 960
    off = (1136 - H) // 2
    for page, btn, bx in ((1, "forward", 490), (2, "backward", 150)):
        s = 90 if tall else 80
        cmd = ["convert", A + "help/helpbg4.png", "-crop", "640x%d+0+%d" % (H, off), "+repage",
               A + "help/help%d.png" % page, "-geometry", "+0+%d" % ((H - 960) // 2), "-composite",
               "(", A + "help/%sbutton.png" % btn, "-resize", "%dx%d" % (s, s), ")",
               "-geometry", "+%d+%d" % (bx - s // 2, (130 if tall else 100) - s // 2), "-composite",
               "(", A + "homepage/closebutton.png", "-resize", "%dx%d" % (s, s), ")",
               "-geometry", "+%d+%d" % ((590 if tall else 595) - s // 2, (45 if tall else 40) - s // 2),
               "-composite"]
        subprocess.run(cmd + [os.path.join(OUT, "help%d_%d.png" % (page, H))], check=True)


def timescreen(H):
    Hc[0] = H
    tall = H > 960
    y = 477 if tall else 460
    cmd = ["convert", A + "timeimg/iphone_%d_timescreen.png" % (5 if tall else 4)]
    cmd += text("10 :", 315, y, 45, "black") + text("59", 375, y, 45, "black")
    subprocess.run(cmd + [os.path.join(OUT, "timescreen_%d.png" % H)], check=True)


def main():
    os.makedirs(OUT, exist_ok=True)
    level_map(1930, -230, 960, "map_960")
    level_map(1740, -60, 1136, "map_1136")
    for H in (960, 1136):
        menu(H)
        helps(H)
        timescreen(H)
    print("laid out in", os.path.normpath(OUT))


if __name__ == "__main__":
    main()
