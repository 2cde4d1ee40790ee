#include "levels/level_table.h"

namespace levels {

namespace {
using enum board::ContinueVariant;
constexpr std::array<const char*, 2> wood{"images/wooden_bg.png", "images/wooden_bg5.png"};
constexpr std::array<const char*, 2> river{"images/river_bg.png", "images/river_bg5.png"};
constexpr std::array<bool, 2> none{false, false};
constexpr std::array<bool, 2> tallOnly{false, true};
constexpr std::array<bool, 2> both{true, true};
constexpr std::array<bool, 2> standardOnly{true, false};
constexpr std::array<board::ContinueVariant, 2> movesFirst{StoredMovesFirst, StoredMovesFirst};
constexpr std::array<std::array<int, 3>, 2> pots{{{350, 330, 350}, {520, 480, 520}}};
constexpr std::array<std::array<int, 3>, 2> firstPots{{{350, 330, 350}, {460, 440, 460}}};
}  // namespace

const std::vector<LevelRow>& levelTable() {
    static const std::vector<LevelRow> table{
        // number goal  background adAtStart     adOnReplay continue                   gift   winPotY  number x
        {1, 10000, wood, none, tallOnly, {CoinsOnly, CoinsOnly}, false, firstPots, 55},
        {2, 11000, wood, none, tallOnly, {CoinsOnly, StoredMovesFirst}, false, pots, 55},
        {3, 13000, wood, none, tallOnly, movesFirst, false, pots, 55},
        {4, 16000, wood, none, tallOnly, movesFirst, false, pots, 55},
        {5, 20000, wood, standardOnly, tallOnly, movesFirst, true, pots, 55},
        {6, 22000, wood, none, none, movesFirst, false, pots, 55},
        {7, 24000, wood, both, none, movesFirst, false, pots, 55},
        {8, 25000, wood, none, none, movesFirst, false, pots, 55},
        {9, 26000, river, both, none, movesFirst, false, pots, 55},
        {10, 27000, river, none, none, movesFirst, false, pots, 65},
    };
    return table;
}

board::LevelDef levelDef(const LevelRow& row, shell::Layout layout) {
    const std::size_t k = layout == shell::Layout::Tall ? 1 : 0;
    const std::string suffix = k == 1 ? "i" : "";
    const std::string n = std::to_string(row.number);
    board::LevelDef level;
    level.number = row.number;
    level.goal = row.goal;
    level.targetText = std::to_string(row.goal);
    level.levelBackground = row.background[k];
    level.scoreKey = "score" + n + ".txt";
    level.winKey = "win" + n + ".txt";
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
    level.levelNumberOffsetX = row.levelNumberOffsetX;
    return level;
}

}  // namespace levels
