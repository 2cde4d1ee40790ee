// How the tiles of a level hold back its meter and its win, in both layouts: the first pot waits for the layers
// broken, and a level that reaches its goal with a tile left is lost and shows the tiles broken.
#include "support/tile_steps.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

class TileEnd : public ::testing::TestWithParam<bool> {
protected:
    bool tall() const { return GetParam(); }
    LevelPlayer start(std::map<std::string, std::string> stored = {}) {
        return LevelPlayer(LevelPlayer::Start{11, std::move(stored), allOf('Y'), tall()});
    }
    // The topmost picture on a pot of the board's meter.
    std::string meterPot(const LevelPlayer& player, int pot) const {
        static constexpr std::array<double, 3> x{430, 498, 566};
        const double y = (pot == 2 ? 35 : 45) + (tall() ? 20 : 0);
        const auto shown = player.frame();
        for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
            if (it->centre == Vec2{x[static_cast<std::size_t>(pot - 1)], y}) return it->source;
        }
        return "";
    }
    // Level 11's four tiles: one move over all 42 cells cracks them all, the next breaks three of them.
    void crackAllThenBreakThree(LevelPlayer& player) const {
        move(player, everyCell());
        move(player, {{1, 7}, {1, 6}, {2, 7}});
    }
    const std::vector<Cell> lastTile{{2, 6}, {3, 6}, {4, 6}};
};

INSTANTIATE_TEST_SUITE_P(Layouts, TileEnd, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Tall" : "Standard"; });

}  // namespace

TEST_P(TileEnd, TheFirstPotWaitsForTheLayersBroken) {
    auto player = start();
    move(player, everyCell());
    // 42 pieces at 700 and four layers: 33400, past the goal, but frame 6 needs five layers.
    EXPECT_EQ(player.score(), 33400);
    EXPECT_EQ(meterPot(player, 1), "images/fill_5.png");
    move(player, {{1, 7}, {1, 6}, {2, 7}});
    EXPECT_EQ(meterPot(player, 1), "images/fill_8.png") << "seven layers: frames 9 and 10 need all eight";
    EXPECT_EQ(player.goalText(), "30000");

    // The last layer fills the first pot; the score of 38600 fills the second at once and half the third.
    move(player, lastTile);
    player.wait(1s);
    EXPECT_EQ(meterPot(player, 1), "images/fill_10.png");
    EXPECT_EQ(meterPot(player, 2), "images/fill_10.png");
    EXPECT_EQ(meterPot(player, 3), "images/fill_5.png");
    EXPECT_EQ(player.goalText(), " 46000");
}

TEST_P(TileEnd, AGoalReachedWithATileLeftLosesUntilTheTileBreaks) {
    auto player = start({{"moves.txt", "5"}});
    crackAllThenBreakThree(player);
    player.topRowMoves(13, 3);
    player.wait(1s);
    ASSERT_TRUE(player.shows("images/bears.png"));
    EXPECT_EQ(player.textAt({320, tall() ? 405.0 : 325.0}), "44800");
    EXPECT_EQ(player.textAt({320, tall() ? 505.0 : 425.0}), "3/4");
    EXPECT_EQ(player.picture("images/fill_8.png")->centre, (Vec2{210, tall() ? 270.0 : 220.0})) << "the meter's step";
    EXPECT_EQ(player.stored("lives.txt"), "5");
    EXPECT_NE(player.stored("level12.txt"), "1");

    // Five banked moves play on with the same tiles: breaking the last one wins when they are used up.
    player.tap({320, tall() ? 840.0 : 730.0});
    EXPECT_EQ(player.moves(), 5);
    move(player, lastTile);
    player.topRowMoves(4, 3);
    player.wait(1s);
    EXPECT_TRUE(player.shows(tall() ? "info/winscreen5.png" : "info/winscreen.png"));
    EXPECT_EQ(player.stored("score11.txt"), "48800");
    EXPECT_EQ(player.stored("win11.txt"), "7") << "goal + 16000 and more";
    EXPECT_EQ(player.stored("level12.txt"), "1");
    EXPECT_EQ(player.stored("lives.txt"), "5");
}

TEST_P(TileEnd, TheLastTileBrokenByTheLastMoveCountsForItsWin) {
    auto player = start();
    crackAllThenBreakThree(player);
    player.topRowMoves(12, 3);
    move(player, lastTile);
    player.wait(1s);
    EXPECT_TRUE(player.shows(tall() ? "info/winscreen5.png" : "info/winscreen.png"));
    EXPECT_EQ(player.stored("score11.txt"), "45800");
    EXPECT_EQ(player.stored("win11.txt"), "6");
    EXPECT_EQ(player.stored("lives.txt"), "6");
}
