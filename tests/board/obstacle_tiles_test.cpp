// The two-layer tiles of the later levels, in both layouts: how they lie under the pieces, how a clear cracks
// and breaks them, and how a blast reaches them twice.
#include "support/tile_steps.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

class Tiles : public ::testing::TestWithParam<bool> {
protected:
    bool tall() const { return GetParam(); }
    LevelPlayer start(int level, std::map<std::string, std::string> stored = {}) {
        return LevelPlayer(LevelPlayer::Start{level, std::move(stored), allOf('Y'), tall()});
    }
};

INSTANTIATE_TEST_SUITE_P(Layouts, Tiles, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Tall" : "Standard"; });

using Cells = std::vector<Cell>;

}  // namespace

TEST_P(Tiles, AClearCracksATileAndTheNextBreaksIt) {
    auto player = start(11);
    player.wait(1s);
    EXPECT_EQ(cellsShowing(player, "grid_box2.png"), (Cells{{1, 6}, {1, 7}, {2, 6}, {2, 7}}));
    EXPECT_EQ(countShowing(player, "grid_box3.png"), 0);

    move(player, {{1, 7}, {1, 6}, {2, 7}});
    EXPECT_EQ(player.score(), 3 * 200 + 3 * 1000);
    EXPECT_EQ(cellsShowing(player, "grid_box2.png"), (Cells{{2, 6}}));
    EXPECT_EQ(cellsShowing(player, "grid_box3.png"), (Cells{{1, 6}, {1, 7}, {2, 7}}));
    EXPECT_EQ(countShowing(player, "info/broke"), 0);

    player.random.script({4, 4, 4});
    player.link({{1, 7}, {1, 6}, {2, 7}});
    EXPECT_EQ(cellsShowing(player, "info/broke1.png"), (Cells{{1, 6}, {1, 7}, {2, 7}})) << "one break each";
    player.wait(1s);
    EXPECT_EQ(player.score(), 2 * (3 * 200 + 3 * 1000));
    EXPECT_EQ(cellsShowing(player, "grid_box2.png"), (Cells{{2, 6}}));
    EXPECT_EQ(countShowing(player, "grid_box3.png"), 0);
    EXPECT_EQ(countShowing(player, "info/broke"), 0) << "the breaks are over";

    move(player, {{1, 7}, {1, 6}, {2, 7}});
    EXPECT_EQ(player.score(), 2 * (3 * 200 + 3 * 1000) + 3 * 200) << "a broken tile gives nothing more";
}

TEST_P(Tiles, LieOverTheBoardAndUnderEveryPiece) {
    auto player = start(12);
    player.wait(1s);
    const Cells tiles{{6, 1}, {6, 2}, {6, 3}, {6, 4}};
    const auto depth = [&player](const std::string& file, Cell cell) { return depthAt(player, file, player.at(cell)); };
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        const Cell tile = tiles[k];
        // The board's own tile stands 2 pixels left of the piece, as it was drawn.
        const Vec2 boardTile{player.at(tile).x - 2, player.at(tile).y};
        ASSERT_GE(depthAt(player, "grid_box1.png", boardTile), 0);
        EXPECT_GT(depth("grid_box2.png", tile), depthAt(player, "grid_box1.png", boardTile));
        EXPECT_LT(depth("grid_box2.png", tile), depth("images/Bear1.png", tile));
        if (k > 0) {
            EXPECT_GT(depth("grid_box2.png", tile), depth("grid_box2.png", tiles[k - 1])) << "by index";
        }
    }

    // A chained piece shows its highlight over the tile; the pieces that refill the column lie over it too.
    player.press(player.at({6, 1}));
    player.moveTo(player.at({6, 2}));
    EXPECT_GT(depth("images/Bear1on.png", {6, 2}), depth("grid_box2.png", {6, 2}));
    player.moveTo(player.at({6, 3}));
    player.random.script({4, 4, 4});
    player.release(player.at({6, 3}));
    player.wait(1s);
    for (const Cell tile : {Cell{6, 1}, Cell{6, 2}, Cell{6, 3}}) {
        EXPECT_LT(depth("grid_box3.png", tile), depth("images/Bear1.png", tile));
    }
}

TEST_P(Tiles, ABlastHitsEveryTileOfItsRowAndColumnTwice) {
    auto player = start(19, {{"pwr.txt", "1"}});
    player.dropHoneyOn({5, 4});
    player.wait(1s);
    EXPECT_EQ(countShowing(player, "grid_box2.png"), 7) << "a honey drop hits no tile";
    EXPECT_EQ(player.score(), 0);

    player.link({{3, 4}, {4, 4}, {5, 4}});
    player.wait(100ms);
    EXPECT_EQ(cellsShowing(player, "info/broke1.png"), (Cells{{5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}, {5, 6}, {5, 7}}));
    EXPECT_EQ(countShowing(player, "grid_box"), 42) << "only the board's own tiles are left";
    player.wait(1s);
    // Seven cells at 200 and the blast, then the twelve cells of the row and column again; 14 layers.
    EXPECT_EQ(player.score(), 7 * 200 + 1500 + 12 * 200 + 14 * 1000);
}
