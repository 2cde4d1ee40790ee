// The table of the levels, one row per level, and how a row becomes the definition of a level in a layout.
#pragma once

#include "board/level_def.h"

#include "shell/display.h"

#include <array>
#include <optional>
#include <vector>

namespace levels {

// The meter's steps beyond the goal and the ratings' offsets over it, which the levels with tiles raise.
struct MeterSteps {
    std::array<int, 2> potSteps;
    std::array<int, 6> ratingOffsets;
};

// The tiles of a level in index order, and the layers broken that the first pot needs for frames 10 down to 1.
struct TileLayout {
    std::vector<board::Cell> cells;
    std::array<std::optional<int>, 10> firstPotHitGates;
};

// What a row holds once for both layouts and, where the layouts differ, once for each (standard, tall).
struct LevelRow {
    int number;
    int goal;
    std::array<const char*, 2> background;
    std::array<bool, 2> adAtStart;
    std::array<bool, 2> adOnReplay;
    std::array<board::ContinueVariant, 2> continueVariant;
    bool giftPowerUps;
    std::array<std::array<int, 3>, 2> winPotY;
    std::array<int, 2> levelNumberOffsetX;
    MeterSteps steps;
    TileLayout tiles;
};

const std::vector<LevelRow>& levelTable();
inline constexpr int lastLevel = 20;

// The keys, the next scene and the target text follow from the number; the rest is the row's.
board::LevelDef levelDef(const LevelRow& row, shell::Layout layout);

}  // namespace levels
