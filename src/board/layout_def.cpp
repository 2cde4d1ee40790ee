/*
 * Builds the two sets of measurements and pictures for the level screen and hands each out as one
 * shared constant object. A field that a builder leaves alone keeps its default from LayoutDef.
 */
#include "board/level_def.h"

namespace board {

namespace {
LayoutDef makeStandard() {
    // Only the strings without a default are set, so the defaults in LayoutDef are this layout's
    // measurements, and changing one there moves things here.
    LayoutDef layout;
    layout.powerIconUnlocked = "powerups/power.png";
    layout.homeButtonImage = "images/homebutton.png";
    layout.homeButtonPressed = "images/homebutton_on.png";
    layout.infoBackground = "info/iphone_4_BG.png";
    layout.winBackground = "info/winscreen.png";
    layout.loseBackground = "images/movesoverbg.png";
    return layout;
}

LayoutDef makeTall() {
    LayoutDef layout;
    layout.canvasHeight = 1136;
    layout.rowOffsetY = 200;
    layout.spawnY = 265;
    layout.touchRectSize = {1200, 1200};
    layout.touchRectCentre = {320, 568};
    // The same height is written again in powerIconCentre and homeButtonCentre; nothing links the
    // three, so move them together.
    layout.barY = 1080;
    layout.powerIconUnlocked = "powerups/power5.png";
    layout.powerIconSize = {105, 105};
    layout.powerIconCentre = {575, 1080};
    layout.homeButtonImage = "images/homebuttonwin.png";
    layout.homeButtonPressed = "images/homebuttonwin_on.png";
    layout.homeButtonSize = {105, 105};
    layout.homeButtonCentre = {57, 1080};
    layout.hudTextY = 110;
    layout.meterPotY = {65, 55, 65};
    layout.infoBackground = "info/iphone_5_BG.png";
    layout.infoPotY = {204, 194, 204};
    layout.infoButtonsY = {718, 698, 958};
    layout.infoTileButtons = {{140, 140}, 698, {170, 170}, 698};
    layout.infoTileBanner = {{320, 813}, {300, 808}};
    layout.infoTextsY = {96, 353, 473};
    layout.infoCloseSize = {128, 128};
    layout.infoCloseCentre = {550, 80};
    layout.winBackground = "info/winscreen5.png";
    layout.winTextsY = {94, 630};
    layout.winButtonsY = 970;
    layout.loseBackground = "images/iphone5_640-1136_BG.png";
    layout.loseLayoutY = {455, 460, 500, 505, 660, 990, 840};
    layout.loseTileLevelScoreY = {400, 405};
    layout.losePotY = {270, 250, 270};
    layout.loseHomeLockedUnderOverlay = false;
    return layout;
}
}  // namespace

const LayoutDef& standardLayout() {
    // Built once, on the first call, and kept until the program ends, so a caller may hold on to
    // the reference.
    static const LayoutDef layout = makeStandard();
    return layout;
}

const LayoutDef& tallLayout() {
    static const LayoutDef layout = makeTall();
    return layout;
}

}  // namespace board
