/*
 * Builds a shielded group of pictures, texts and buttons, once, from the score, the meter step and
 * the tile tally handed in. An empty tally stands for a level without tiles: it selects where the
 * score goes and hides the tile bar. The button pointers are kept so that setEnabled can lock and
 * unlock them later.
 */
#include "board/out_of_moves_screen.h"

#include "board/screen_parts.h"

namespace board {

namespace {
constexpr std::array<double, 3> losePotX{210, 320, 430};
}

OutOfMovesScreen::OutOfMovesScreen(engine::Group& layer, const LayoutDef& layout, engine::Size canvas,
                                   std::int64_t score, int meterStep, std::optional<TileTally> tiles, Actions actions)
    : group(shieldedGroup(layer, canvas)), layout(layout) {
    // Entries 0 and 1 place the score without tiles, 2 and 3 the tile bar and its text; then come
    // the bears, home with replay, and buy.
    const auto& y = layout.loseLayoutY;
    // A level with tiles raises the score bar to make room for its tile bar; without tiles that bar is hidden.
    const double scoreBarY = tiles ? layout.loseTileLevelScoreY[0] : y[0];
    const double scoreY = tiles ? layout.loseTileLevelScoreY[1] : y[1];
    picture(group, layout.loseBackground, {640, layout.canvasHeight}, layout.centre());
    picture(group, "images/outbar.png", {389, 96}, {320, scoreBarY});
    embossedText(group, std::to_string(score), 50, white, {320, scoreY});
    const std::string tally = tiles ? std::to_string(tiles->broken) + "/" + std::to_string(tiles->total) : "";
    picture(group, "images/outbar.png", {389, 96}, {320, y[2]}).visible = tiles.has_value();
    embossedText(group, tally, 60, white, {320, y[3]}).visible = tiles.has_value();
    picture(group, "images/bears.png", {497, 190}, {320, y[4]});
    home = &button(group, "images/homebuttonwin.png", "images/homebuttonwin_on.png", {112, 112}, {260, y[5]},
                   std::move(actions.home));
    replay = &button(group, "images/replaybutton.png", "images/replaybutton_on.png", {112, 112}, {390, y[5]},
                     std::move(actions.replay));
    // Step 7 picks images/fill_7.png; step 0, or one above 30, falls back to the empty pot.
    const std::string first =
        meterStep >= 1 && meterStep <= 30 ? "images/fill_" + std::to_string(meterStep) + ".png" : "images/emptyPot.png";
    picture(group, first, {95, 98}, {losePotX[0], layout.losePotY[0]});
    for (std::size_t k = 1; k < 3; ++k)
        picture(group, "images/emptyPot.png", {95, 98}, {losePotX[k], layout.losePotY[k]});
    buy = &button(group, "images/buy.png", "images/buyon.png", {503, 116}, {320, y[6]}, std::move(actions.buy));
}

void OutOfMovesScreen::setEnabled(bool on) {
    // With the flag off, home is skipped for locking and unlocking alike, so it keeps the state it
    // was made with.
    if (layout.loseHomeLockedUnderOverlay) home->setEnabled(on);
    replay->setEnabled(on);
    buy->setEnabled(on);
}

}  // namespace board
