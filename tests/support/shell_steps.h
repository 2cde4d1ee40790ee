// Steps of the screens outside a level that many tests share: reaching the main menu and the level map as a
// player does, and where the menu's controls lie in each layout.
#pragma once

#include "player.h"

namespace testing_support {

// From the launch, through the splash, to the main menu with its music started.
void toMenu(Player& player);
// From the launch, through the menu's Play, to the level map.
void toMap(Player& player);
// Waits out a scene transition.
void settle(Player& player);

struct MenuPlaces {
    Vec2 play;
    Vec2 settings{62, 66};
    Vec2 effects{199, 208};
    Vec2 music{77, 280};
    Vec2 help{273, 87};
    Vec2 forward;
    Vec2 backward;
    Vec2 close;
};
MenuPlaces menuPlaces(bool tall);

// A level button's centre on the map as it is first shown.
Vec2 levelButton(int level, bool tall);

}  // namespace testing_support
