// The honey power-up: the drop placed on a cell, the blast of its row and column, and the stock it spends.
#include "support/level_player.h"

#include <gtest/gtest.h>

using namespace testing_support;

TEST(Honey, BlastScoresItsRowAndColumnTwice) {
    for (const bool slideOff : {false, true}) {
        auto player = LevelPlayer::inLevel(1, {{"pwr.txt", "1"}}, bottomRow("RBRGYG"));
        player.dropHoneyOn({2, 7});
        if (slideOff) {
            // Ending the chain by sliding off the board leaves the finger on the background for the second pass.
            player.press(player.at({1, 7}));
            player.moveTo(player.at({2, 7}));
            player.moveTo(player.at({3, 7}));
            player.moveTo({320, 1000});
            player.wait(20ms);
            player.moveTo({300, 1000});
            player.wait(40ms);
            player.release({300, 1000});
        } else {
            player.link({{1, 7}, {2, 7}, {3, 7}});
        }
        player.wait(1s);
        EXPECT_EQ(player.score(), 5100) << (slideOff ? "slid off" : "lifted");
        EXPECT_EQ(player.stored("pwr.txt"), "0");
        EXPECT_TRUE(player.shows("powerups/powerup_locked.png"));
    }
}

TEST(Honey, ADropOffTheBoardGoesBackToTheIcon) {
    auto player = LevelPlayer::inLevel(1, {{"pwr.txt", "2"}});
    player.tap(player.powerIcon());
    EXPECT_TRUE(player.shows("honeydrop.png"));
    player.drag({player.powerIcon(), {320, 60}});
    EXPECT_FALSE(player.shows("honeydrop.png"));
    EXPECT_FALSE(player.shows("images/honey.png"));
    EXPECT_EQ(player.stored("pwr.txt"), "2");
    player.dropHoneyOn({4, 4});
    EXPECT_TRUE(player.shows("images/honey.png")) << "the icon came back with its listener";
}

TEST(Honey, ADropLandsOnTheCellUnderItsCentreAndKeepsEveryColour) {
    auto player = LevelPlayer::inLevel(1, {{"pwr.txt", "1"}}, topRow("YYGYYY"));
    player.tap(player.powerIcon());
    const Vec2 nearEdge{player.at({3, 1}).x + 40, player.at({3, 1}).y + 40};
    player.drag({player.powerIcon(), nearEdge});
    const auto honey = player.picture("images/honey.png");
    ASSERT_TRUE(honey.has_value());
    EXPECT_EQ(honey->centre.x, player.at({3, 1}).x);
    EXPECT_EQ(honey->centre.y, player.at({3, 1}).y);
    player.link({{1, 1}, {2, 1}, {3, 1}, {4, 1}});
    player.wait(1s);
    // Four at 250, the blast 1500, then row 1 after the honey (3 more cells) and column 3 again.
    EXPECT_GT(player.score(), 4 * 250 + 1500);
    EXPECT_EQ(player.stored("pwr.txt"), "0");
}

TEST(Honey, NoDropIsPlacedBeyondTheStock) {
    auto player = LevelPlayer::inLevel(1, {{"pwr.txt", "1"}});
    player.dropHoneyOn({4, 4});
    // The quit popup's close makes the icon anew, so a second drop can be taken.
    player.tap(player.homeButton());
    player.tap(player.quitClose());
    player.dropHoneyOn({5, 5});
    int honeyPieces = 0;
    for (const auto& sprite : player.frame()) honeyPieces += sprite.source == "images/honey.png" ? 1 : 0;
    EXPECT_EQ(honeyPieces, 1);
    EXPECT_FALSE(player.shows("honeydrop.png"));
}
