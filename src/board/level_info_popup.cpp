/*
 * Fills a shielded group with everything the popup shows, all in the constructor: the layout gives
 * the positions, the level its number and texts, and the store the rating, the power-up stock and
 * the best score. The stored values are read once, at construction, so a later change of stock
 * reaches the picture only through showBurst. The caller's three actions move into the buttons,
 * and the button pointers kept here let showBurst and setEnabled work on them afterwards.
 */
#include "board/level_info_popup.h"

#include "board/rules.h"
#include "board/screen_parts.h"

#include "shell/number.h"
#include "shell/store.h"

namespace board {

namespace {
constexpr std::array<double, 3> infoPotX{212, 317, 424};
}

LevelInfoPopup::LevelInfoPopup(engine::Group& layer, const shell::Store& store, const LevelDef& level,
                               const LayoutDef& layout, engine::Size canvas, engine::Size playButtonSize,
                               Actions actions)
    : group(shieldedGroup(layer, canvas)) {
    const engine::Vec2 centre = layout.centre();
    picture(group, layout.infoBackground, {640, layout.canvasHeight}, centre);

    // A stored 5, for example, shows two full pots and a last one filled by a third.
    const auto pots = ratingPots(shell::wholeNumber(store.top1().getFile(level.winKey)));
    for (std::size_t k = 0; k < 3; ++k) picture(group, pots[k], {100, 100}, {infoPotX[k], layout.infoPotY[k]});

    // A level with tiles makes its bursts smaller, to leave room for the banner that counts the tiles.
    const bool tiles = level.obstacleCount() > 0;
    const InfoBursts bursts = tiles
                                  ? layout.infoTileButtons
                                  : InfoBursts{{170, 170}, layout.infoButtonsY[0], {170, 170}, layout.infoButtonsY[1]};
    // This burst gets an empty action; the way to the shop belongs to the locked one alone.
    powup = &button(group, "info/burstout.png", "info/burstout.png", bursts.unlockedSize, {320, bursts.unlockedY}, {});
    powup1 = &button(group, "info/burstout_locked.png", "info/burstout_locked.png", bursts.lockedSize,
                     {320, bursts.lockedY}, std::move(actions.powerShop));
    // Both bursts must exist by now, because showBurst writes to the two of them.
    showBurst(shell::countOf(store.top1().getFile("pwr.txt")));
    if (tiles) {
        picture(group, "images/clear.png", {483, 44}, layout.infoTileBanner.banner);
        embossedText(group, std::to_string(level.obstacleCount()), 60, white, layout.infoTileBanner.count);
    }

    poweup = &button(group, "info/iphone4_playbutton.png", "info/iphone4_playbutton_on.png", playButtonSize,
                     {320, layout.infoButtonsY[2]}, std::move(actions.play));
    embossedText(group, std::to_string(level.number), 55, gold,
                 {centre.x + level.levelNumberOffsetX, layout.infoTextsY[0]});
    embossedText(group, level.targetText, 45, white, {370, layout.infoTextsY[1]});
    // A best score that is not a number counts as 0.
    embossedText(group, std::to_string(shell::countOf(store.top1().getFile(level.scoreKey))), 45, white,
                 {370, layout.infoTextsY[2]});
    closebtn = &button(group, "inappimage/close_off.png", "inappimage/close_on.png", layout.infoCloseSize,
                       layout.infoCloseCentre, std::move(actions.close));
}

// Exactly one burst is visible after each call; a stock of 0 or less shows the locked one.
void LevelInfoPopup::showBurst(std::int64_t stock) {
    powup->visible = stock >= 1;
    powup1->visible = !powup->visible;
}

void LevelInfoPopup::setEnabled(bool on) {
    // The hidden burst is switched too, so showBurst can swap the two without touching their
    // enabled state.
    for (engine::Button* each : {powup, powup1, poweup, closebtn}) each->setEnabled(on);
}

void LevelInfoPopup::remove() { group.removeSelf(); }

}  // namespace board
