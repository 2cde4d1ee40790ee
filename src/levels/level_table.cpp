/*
 * Holds the fixed data of the levels and turns one row of it into the definition of a level for
 * one layout. What may differ between the layouts is kept as a pair, the standard value at index 0
 * and the tall one at index 1, and levelDef reads each pair with the same index. The rows are
 * built once and shared, while the keys, scene names and target text are put together from the
 * number and goal whenever a definition is made.
 */
#include "levels/level_table.h"

namespace levels {

namespace {
using enum board::ContinueVariant;
constexpr std::array<const char*, 2> wood{"images/wooden_bg.png", "images/wooden_bg5.png"};
constexpr std::array<const char*, 2> river{"images/river_bg.png", "images/river_bg5.png"};
constexpr std::array<const char*, 2> dirt{"images/dirtroad_bg.png", "images/dirtroad_bg5.png"};
constexpr std::array<bool, 2> none{false, false};
// The flag is off at index 0, the standard layout, and on at index 1, the tall one.
constexpr std::array<bool, 2> tallOnly{false, true};
constexpr std::array<bool, 2> both{true, true};
constexpr std::array<bool, 2> standardOnly{true, false};
constexpr std::array<board::ContinueVariant, 2> movesFirst{StoredMovesFirst, StoredMovesFirst};
constexpr std::array<std::array<int, 3>, 2> pots{{{350, 330, 350}, {520, 480, 520}}};
// Used by level 1 alone; it differs from pots only in the tall layout, where the three values are
// 460, 440, 460 instead of 520, 480, 520.
constexpr std::array<std::array<int, 3>, 2> firstPots{{{350, 330, 350}, {460, 440, 460}}};
constexpr std::array<int, 2> x55{55, 55};
constexpr std::array<int, 2> x65{65, 65};
// Shared by the levels without tiles, 1 to 10. Being offsets over the goal, they put level 1's
// lowest rating at 10200 and its highest at 15000.
constexpr MeterSteps plain{{100, 500}, {200, 500, 1000, 1500, 3000, 5000}};
constexpr MeterSteps tiled{{800, 1600}, {2000, 5000, 8000, 10000, 13000, 16000}};

// Cells (column, row) in index order; gates for the first pot's frames 10 down to 1.
const TileLayout noTiles{};
// In each layout with tiles the first gate is twice the number of cells, 8 for the 4 cells here
// and 16 for the 8 cells of tiles20, and the gates never rise from left to right. Keep both in
// mind when adding or removing a cell. noTiles has ten empty gates, which is not the same as gates
// of 0.
const TileLayout tiles11{{{1, 6}, {1, 7}, {2, 6}, {2, 7}}, {8, 8, 7, 6, 5, 4, 3, 2, 1, 1}};
const TileLayout tiles12{{{6, 1}, {6, 2}, {6, 3}, {6, 4}}, {8, 8, 7, 6, 5, 4, 3, 2, 1, 1}};
const TileLayout tiles13{{{3, 3}, {3, 4}, {4, 3}, {4, 4}, {4, 5}}, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}};
const TileLayout tiles14{{{5, 5}, {5, 6}, {5, 7}, {6, 6}, {6, 7}}, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}};
const TileLayout tiles15{{{1, 1}, {1, 2}, {2, 1}, {3, 4}, {4, 4}, {5, 4}}, {12, 11, 10, 9, 8, 7, 6, 5, 3, 2}};
const TileLayout tiles16{{{1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}}, {12, 11, 10, 9, 8, 7, 6, 5, 3, 2}};
const TileLayout tiles17{{{1, 2}, {1, 3}, {2, 2}, {2, 3}, {3, 2}, {3, 3}}, {12, 11, 10, 9, 8, 7, 6, 5, 3, 2}};
const TileLayout tiles18{{{1, 4}, {1, 5}, {1, 6}, {1, 7}, {6, 5}, {6, 6}, {6, 7}}, {14, 13, 12, 11, 9, 8, 7, 5, 3, 1}};
const TileLayout tiles19{{{5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}, {5, 6}, {5, 7}}, {14, 13, 12, 11, 9, 8, 7, 5, 3, 1}};
const TileLayout tiles20{{{2, 2}, {3, 2}, {4, 2}, {5, 2}, {2, 6}, {3, 6}, {4, 6}, {5, 6}},
                         {16, 15, 13, 12, 11, 9, 7, 5, 3, 1}};
}  // namespace

// The table is built on the first call, and the reference stays good until the program ends. Don't
// call this while globals are still being initialised in other files: the rows copy the tile
// layouts, which hold vectors and are themselves filled at start-up.
const std::vector<LevelRow>& levelTable() {
    static const std::vector<LevelRow> table{
        // number goal  background adAtStart adOnReplay continue          gift  winPotY  number x  meter  tiles
        {1, 10000, wood, none, tallOnly, {CoinsOnly, CoinsOnly}, false, firstPots, x55, plain, noTiles},
        {2, 11000, wood, none, tallOnly, {CoinsOnly, StoredMovesFirst}, false, pots, x55, plain, noTiles},
        {3, 13000, wood, none, tallOnly, movesFirst, false, pots, x55, plain, noTiles},
        {4, 16000, wood, none, tallOnly, movesFirst, false, pots, x55, plain, noTiles},
        {5, 20000, wood, standardOnly, tallOnly, movesFirst, true, pots, x55, plain, noTiles},
        {6, 22000, wood, none, none, movesFirst, false, pots, x55, plain, noTiles},
        {7, 24000, wood, both, none, movesFirst, false, pots, x55, plain, noTiles},
        {8, 25000, wood, none, none, movesFirst, false, pots, x55, plain, noTiles},
        {9, 26000, river, both, none, movesFirst, false, pots, x55, plain, noTiles},
        {10, 27000, river, none, none, movesFirst, false, pots, x65, plain, noTiles},
        {11, 30000, river, both, none, movesFirst, false, pots, x65, tiled, tiles11},
        {12, 31000, river, none, none, movesFirst, false, pots, x65, tiled, tiles12},
        {13, 34000, river, both, none, movesFirst, false, pots, x65, tiled, tiles13},
        {14, 35000, river, none, none, movesFirst, false, pots, x65, tiled, tiles14},
        {15, 38000, dirt, both, none, movesFirst, false, pots, x65, tiled, tiles15},
        {16, 39000, dirt, none, none, movesFirst, false, pots, x65, tiled, tiles16},
        {17, 40000, dirt, both, none, movesFirst, false, pots, x65, tiled, tiles17},
        {18, 43000, dirt, none, none, movesFirst, false, pots, x65, tiled, tiles18},
        {19, 44000, dirt, both, none, movesFirst, false, pots, x65, tiled, tiles19},
        {20, 46000, dirt, none, none, movesFirst, false, pots, {60, 65}, tiled, tiles20},
    };
    return table;
}

// Level 3 in the tall layout gets the keys score3.txt and win3.txt, unlocks level4.txt and goes on
// to the scene level4i.
board::LevelDef levelDef(const LevelRow& row, shell::Layout layout) {
    const std::size_t k = layout == shell::Layout::Tall ? 1 : 0;
    // The suffix goes on scene names only. The keys leave it out, so both layouts use the same
    // ones for a level.
    const std::string suffix = k == 1 ? "i" : "";
    const std::string n = std::to_string(row.number);
    board::LevelDef level;
    level.number = row.number;
    level.goal = row.goal;
    level.targetText = std::to_string(row.goal);
    level.levelBackground = row.background[k];
    level.scoreKey = "score" + n + ".txt";
    level.winKey = "win" + n + ".txt";
    // Level 20 has nothing to unlock, so its unlockKey is left as LevelDef made it and the next
    // scene is the game selection. Adding a row means raising lastLevel too, or the old last level
    // won't lead to it.
    if (row.number < lastLevel) {
        level.unlockKey = "level" + std::to_string(row.number + 1) + ".txt";
        level.nextScene = "level" + std::to_string(row.number + 1) + suffix;
    } else {
        level.nextScene = "gameselect" + suffix;
    }
    level.adAtStart = row.adAtStart[k];
    level.adOnReplay = row.adOnReplay[k];
    level.continueVariant = row.continueVariant[k];
    level.giftPowerUps = row.giftPowerUps;
    level.winPotY = row.winPotY[k];
    // Level 20 is the one row where the layouts differ here, with 60 in the standard and 65 in the
    // tall.
    level.levelNumberOffsetX = row.levelNumberOffsetX[k];
    level.potSteps = row.steps.potSteps;
    level.ratingOffsets = row.steps.ratingOffsets;
    level.obstacleCells = row.tiles.cells;
    level.firstPotHitGates = row.tiles.firstPotHitGates;
    return level;
}

}  // namespace levels
