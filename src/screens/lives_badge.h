// The lives at the top of the level map, which the drag does not move: three pots that fill with the lives,
// and a badge with the number of lives and the countdown to the next one, as the lives timer stores it.
#pragma once

#include "shell/services.h"

#include "engine/image.h"
#include "engine/text.h"

#include <array>

namespace screens {

class LivesBadge {
public:
    LivesBadge(engine::Group& map, shell::Services& services);

    // Reads the lives and the countdown again; the pots are made anew in front of everything on the map.
    void refreshlivesfn();
    void livespotsfn();
    void potsToFront();

private:
    engine::Group& map;
    shell::Services& services;
    std::array<engine::Image*, 3> livespots{};
    engine::Text* totallivestxt = nullptr;
    engine::Text* mintxt = nullptr;
    engine::Text* sectxt = nullptr;
};

// The lives as the map counts them: a value that is not a number, or is below 0, counts as none.
long long storedLives(const shell::Store& store);

}  // namespace screens
