/*
 * Walks the screens outside a level by waiting for a scene name, letting its transition finish and
 * then tapping a place from menuPlaces. toMap builds on toMenu, and both end in settle.
 */
#include "shell_steps.h"

#include <array>

namespace testing_support {

void settle(Player& player) {
    player.waitUntil([&] { return !player.engine().scenes().transitioning(); });
    player.wait(40ms);
}

void toMenu(Player& player) {
    player.waitUntil([&] { return player.scene().starts_with("menu-scene"); });
    settle(player);
    player.wait(250ms);
}

void toMap(Player& player) {
    toMenu(player);
    player.tap(menuPlaces(player.game().display().tall()).play);
    player.waitUntil([&] { return player.scene().starts_with("gameselect"); });
    settle(player);
}

MenuPlaces menuPlaces(bool tall) {
    MenuPlaces places;
    places.play = {320, tall ? 623.0 : 535.0};
    places.forward = {490, tall ? 130.0 : 100.0};
    places.backward = {150, tall ? 130.0 : 100.0};
    places.close = tall ? Vec2{590, 45} : Vec2{595, 40};
    return places;
}

Vec2 levelButton(int level, bool tall) {
    static constexpr std::array<std::array<double, 2>, 4> first{{{250, 2819}, {370, 2730}, {250, 2609}, {280, 2437}}};
    // Levels 1 to 4 only; at throws for others, 0 included, since -1 wraps to a huge index. Level
    // 1 lies at y 889 in the standard layout and 1079 in the tall one.
    const auto& spot = first.at(static_cast<std::size_t>(level - 1));
    return {spot[0], spot[1] - (tall ? 1740 : 1930)};
}

}  // namespace testing_support
