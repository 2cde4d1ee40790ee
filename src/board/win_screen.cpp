/*
 * Builds the screen shown over a won level and writes the win to the store. The two parts do not
 * call each other: storeWin gives back a rating, and the constructor takes one and only draws it,
 * so the caller joins them. The score and the rating are read before they are written, which keeps
 * a poorer replay from lowering either.
 */
#include "board/win_screen.h"

#include "board/rules.h"
#include "board/screen_parts.h"

#include "shell/number.h"
#include "shell/store.h"

namespace board {

namespace {
constexpr std::array<double, 3> winPotX{210, 320, 430};
}

int storeWin(const shell::Store& store, const LevelDef& level, std::int64_t score) {
    const auto reader = store.top1();
    // An equal score is not written again; only a higher one replaces the best.
    if (score > shell::countOf(reader.getFile(level.scoreKey))) store.updateFile(level.scoreKey, score);
    if (level.unlockKey) store.updateFile(*level.unlockKey, 1);
    // This first write leaves a won level with at least 1, even when the rating earned is below 2.
    // The second needs 2 or more and never goes below what is stored: with 3 stored, earning 2
    // writes nothing.
    const auto stored = shell::wholeNumber(reader.getFile(level.winKey));
    if (!stored || *stored <= 1) store.updateFile(level.winKey, 1);
    const int earned = rating(score, level.goal, level.ratingOffsets);
    if (earned >= 2) {
        const auto now = shell::wholeNumber(reader.getFile(level.winKey));
        if (!now || *now <= earned) store.updateFile(level.winKey, earned);
    }
    return earned;
}

WinScreen::WinScreen(engine::Group& layer, const LevelDef& level, const LayoutDef& layout, engine::Size canvas,
                     std::int64_t score, int rating, Actions actions)
    : group(shieldedGroup(layer, canvas)) {
    picture(group, layout.winBackground, {640, layout.canvasHeight}, layout.centre());
    embossedText(group, std::to_string(level.number), 48, gold, {380, layout.winTextsY[0]});
    embossedText(group, std::to_string(score), 50, white, {320, layout.winTextsY[1]});
    const double y = layout.winButtonsY;
    button(group, "images/homebuttonwin.png", "images/homebuttonwin_on.png", {112, 112}, {200, y},
           std::move(actions.home));
    button(group, "images/replaybutton.png", "images/replaybutton_on.png", {112, 112}, {320, y},
           std::move(actions.replay));
    button(group, "images/forwardbutton.png", "images/forwardbutton_on.png", {112, 112}, {440, y},
           std::move(actions.forward));
    const auto pots = ratingPots(rating);
    for (std::size_t k = 0; k < 3; ++k)
        picture(group, pots[k], {95, 98}, {winPotX[k], static_cast<double>(level.winPotY[k])});
}

}  // namespace board
