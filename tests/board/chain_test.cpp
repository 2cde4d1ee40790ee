// Chains as a finger links them: what a chain scores, what it refuses, and what drops it.
#include "support/level_player.h"

#include <gtest/gtest.h>

using namespace testing_support;

TEST(Chain, ScoresEveryPieceByTheChainsLength) {
    struct Case {
        std::string row;
        int length;
        long long points;
    };
    for (const Case& c : {Case{"YYY", 3, 600}, Case{"YYYY", 4, 1000}, Case{"YYYYYY", 6, 1500}}) {
        auto player = LevelPlayer::inLevel(1, {}, topRow(c.row));
        std::vector<Cell> cells;
        for (int column = 1; column <= c.length; ++column) cells.push_back({column, 1});
        player.link(cells);
        player.wait(100ms);
        EXPECT_EQ(player.score(), c.points) << c.row;
        EXPECT_EQ(player.textAt({320, 40}), "14") << "the clear writes the moves without their leading blank";
    }
}

TEST(Chain, OfTwoIsDroppedWithoutUsingAMove) {
    auto player = LevelPlayer::inLevel(1, {}, topRow("YY"));
    player.link({{1, 1}, {2, 1}});
    player.wait(1s);
    EXPECT_EQ(player.score(), 0);
    EXPECT_EQ(player.moves(), 15);
    EXPECT_FALSE(player.shows("images/Bear1on.png"));
    EXPECT_EQ(player.picture("images/Bear1.png").has_value(), true);
}

TEST(Chain, RefusesALinkThatCrossesAnother) {
    // (1,1) (2,2) (2,1), then (1,2) would cross the first link at the same midpoint.
    auto player = LevelPlayer::inLevel(1, {}, {{{1, 1}, 'Y'}, {{2, 2}, 'Y'}, {{2, 1}, 'Y'}, {{1, 2}, 'Y'}});
    player.link({{1, 1}, {2, 2}, {2, 1}, {1, 2}});
    player.wait(100ms);
    EXPECT_EQ(player.score(), 600);
}

TEST(Chain, SteppingBackTakesTheLastPieceOut) {
    auto player = LevelPlayer::inLevel(1, {}, topRow("YYY"));
    player.link({{1, 1}, {2, 1}, {3, 1}, {2, 1}});
    player.wait(1s);
    EXPECT_EQ(player.score(), 0) << "two pieces are left, and two are dropped";
    EXPECT_EQ(player.moves(), 15);
}

TEST(Chain, LeavingTheBoardClearsItBeforeTheFingerLifts) {
    auto player = LevelPlayer::inLevel(1, {}, topRow("YYY"));
    player.press(player.at({1, 1}));
    player.wait(33ms);
    player.moveTo(player.at({2, 1}));
    player.moveTo(player.at({3, 1}));
    player.moveTo({320, 60});
    EXPECT_EQ(player.score(), 600);
    player.release({320, 60});
    player.wait(1s);
    EXPECT_EQ(player.moves(), 14) << "the move is used once";
}

// A finger that comes back while the cleared pieces still fall finds each cell by its square.
TEST(Chain, APieceTouchedBeforeTheRefreshUsesNoMove) {
    auto player = LevelPlayer::inLevel(1, {}, topRow("YYYG"));
    player.link({{1, 1}, {2, 1}, {3, 1}});
    player.press(player.at({4, 1}));
    EXPECT_TRUE(player.shows("images/Bear2on.png"));
    player.wait(1s);
    EXPECT_FALSE(player.shows("images/Bear2on.png")) << "the refresh drops it whole";
    player.release(player.at({4, 1}));
    player.wait(1s);
    EXPECT_EQ(player.moves(), 14);
    EXPECT_EQ(player.score(), 600);
}

// A chain still held when the game is suspended (the window minimised, the machine asleep) is ended by the
// suspend, as a lift would end it: three or more clear at once, fewer are dropped.
TEST(Chain, HeldThroughASuspendEndsAsALiftWould) {
    struct Case {
        std::string row;
        int moves;
        long long score;
    };
    for (const Case& c : {Case{"YYYY", 14, 1000}, Case{"YY", 15, 0}}) {
        auto player = LevelPlayer::inLevel(1, {}, topRow(c.row));
        player.press(player.at({1, 1}));
        for (int column = 2; column <= static_cast<int>(c.row.size()); ++column) player.moveTo(player.at({column, 1}));
        player.minimise(5s);
        player.wait(1s);
        EXPECT_FALSE(player.shows("images/Bear1on.png")) << c.row << ": no piece is left chosen";
        EXPECT_EQ(player.moves(), c.moves) << c.row;
        EXPECT_EQ(player.score(), c.score) << c.row;
        player.release(player.at({1, 1}));  // the finger that the suspend ended lifts on the board
        player.wait(1s);
        EXPECT_EQ(player.moves(), c.moves) << c.row;
    }
}
