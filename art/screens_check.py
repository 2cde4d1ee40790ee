"""Layouts of the screens over the board, for check.py: each background with
its longest numbers, its pots and its buttons in place."""


def main(Screen):
    for tall in (False, True):
        H = 1136 if tall else 960
        t = "5" if tall else ""
        # level card
        s = Screen(H)
        s.img("images/wooden_bg%s.png" % t, 320, H / 2, 640, H)
        s.img("info/iphone_%s_BG.png" % ("5" if tall else "4"), 320, H / 2, 640, H)
        py = (204, 194, 204) if tall else (154, 144, 154)
        for x, y, n in zip((212, 317, 424), py, ("pot", "fill_6", "emptyPot")):
            s.img("images/%s.png" % n, x, y, 100, 100)
        s.text("20", 375, 96 if tall else 50, 55, "#ffcc03")
        s.text("46000", 370, 353 if tall else 260, 45)
        s.text("123456", 370, 473 if tall else 380, 45)
        s.img("info/burstout_locked.png", 320, 698 if tall else 595, 170 if tall else 140, 170 if tall else 140)
        s.img("images/clear.png", 320, 813 if tall else 700)
        s.text("8", 300, 808 if tall else 695, 60)
        s.img("info/iphone4_playbutton.png", 320, 958 if tall else 830)
        s.img("inappimage/close_off.png", 550, 80 if tall else 70, 128 if tall else 100, 128 if tall else 100)
        s.save("screen_info%s" % t)
        # won
        s = Screen(H)
        s.img("images/wooden_bg%s.png" % t, 320, H / 2, 640, H)
        s.img("info/winscreen%s.png" % t, 320, H / 2, 640, H)
        s.text("20", 380, 94 if tall else 82, 48, "#ffcc03")
        wy = (460, 440, 460) if tall else (350, 330, 350)
        for x, y, n in zip((210, 320, 430), wy, ("pot", "pot", "fill_6")):
            s.img("images/%s.png" % n, x, y, 95, 98)
        s.text("123456", 320, 630 if tall else 520, 50)
        by = 970 if tall else 840
        for x, n in ((200, "homebuttonwin"), (320, "replaybutton"), (440, "forwardbutton")):
            s.img("images/%s.png" % n, x, by)
        s.save("screen_win%s" % t)
        # out of moves, with tiles
        s = Screen(H)
        s.img("images/wooden_bg%s.png" % t, 320, H / 2, 640, H)
        s.img("images/movesoverbg.png" if not tall else "images/iphone5_640-1136_BG.png", 320, H / 2, 640, H)
        ly = (270, 250, 270) if tall else (220, 200, 220)
        for x, y, n in zip((210, 320, 430), ly, ("fill_4", "emptyPot", "emptyPot")):
            s.img("images/%s.png" % n, x, y, 95, 98)
        s.img("images/outbar.png", 320, 400 if tall else 320)
        s.text("123456", 320, 405 if tall else 325, 50)
        s.img("images/outbar.png", 320, 500 if tall else 420)
        s.text("8/8", 320, 505 if tall else 425, 60)
        s.img("images/bears.png", 320, 660 if tall else 570)
        s.img("images/buy.png", 320, 840 if tall else 730)
        by = 990 if tall else 860
        s.img("images/homebuttonwin.png", 260, by)
        s.img("images/replaybutton.png", 390, by)
        s.save("screen_moves%s" % t)
        # coin shop
        s = Screen(H)
        s.img("images/wooden_bg%s.png" % t, 320, H / 2, 640, H)
        s.img("images/game_bg%s.png" % t, 320, H / 2, 640, H)
        s.img("getpower/iphone_%s_get powerups_BG.png" % ("5" if tall else "4"), 320, H / 2, 640, H)
        s.text("200", 320, 355 if tall else 250, 36)
        s.img("getpower/coinbutton.png", 490, 355 if tall else 250)
        s.img("getpower/buymoremoves.png", 320, 540.8 if tall else 426)
        s.text("46000", 420, 910 if tall else 790, 36)
        s.img("inappimage/close_off.png", 540, 88 if tall else 74, 105, 105)
        s.save("screen_shop%s" % t)
        # power-up shop
        s = Screen(H)
        s.img("images/wooden_bg%s.png" % t, 320, H / 2, 640, H)
        s.img("images/game_bg%s.png" % t, 320, H / 2, 640, H)
        s.img("inappimage/iphone_%s_buypowerups_BG.png" % ("5" if tall else "4"), 320, H / 2, 640, H)
        s.img("inappimage/powerbuybutton.png", 450, 500 if tall else 450)
        s.img("inappimage/close_off.png", 550 if tall else 540, 80 if tall else 74, 100 if tall else 90,
              100 if tall else 90)
        s.save("screen_power%s" % t)
