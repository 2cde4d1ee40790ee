// The level map's path: the tall picture that the player drags up and down, with the 20 level buttons, the
// footprints from each unlocked level to the next, and the level numbers, all moving together.
#pragma once

#include "map_tables.h"

#include "shell/services.h"

#include "engine/button.h"
#include "engine/image.h"
#include "engine/text.h"

#include <array>
#include <functional>
#include <vector>

namespace screens {

class MapPath {
public:
    // `levelselectfn` is told the number of an unlocked level that was tapped; `dragEnded` when a drag lets go.
    MapPath(engine::Group& map, shell::Services& services, std::function<void(int)> levelselectfn,
            std::function<void()> dragEnded);

    // The finger's travel since it came down, applied when the picture stays strictly within its bounds.
    bool maptouchfn(const engine::TouchEvent& event);

private:
    void makeButtons();
    void moveBy(double travel);
    void bringToFront();

    engine::Group& map;
    shell::Services& services;
    MapLayout layout;
    std::function<void(int)> levelselectfn;
    std::function<void()> dragEnded;

    engine::Image& background;
    std::array<engine::Button*, mapLevels> levelbuttons{};
    std::array<engine::Text*, mapLevels> levelnumbers{};
    std::vector<engine::Image*> footprints;  // only those drawn

    bool dragging = false;
    double backgroundFrom = 0;
    std::array<double, mapLevels> buttonsFrom{};
    std::vector<double> footprintsFrom;
};

}  // namespace screens
