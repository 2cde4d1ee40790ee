// The levels: each leads into the next in its own layout, with its own keys, advertisements and level 5's
// one-time gift.
#include "support/level_player.h"

#include "levels/level_table.h"

#include <gtest/gtest.h>

using namespace testing_support;

TEST(Levels, EachLeadsIntoTheNextInItsLayoutAndTheLastBackToTheMap) {
    for (const auto layout : {shell::Layout::Standard, shell::Layout::Tall}) {
        const std::string suffix = layout == shell::Layout::Tall ? "i" : "";
        // Counts along with the rows, so the table must list its levels in order from 1 without
        // gaps.
        int expected = 1;
        for (const auto& row : levels::levelTable()) {
            const board::LevelDef level = levels::levelDef(row, layout);
            const std::string next = std::to_string(expected + 1);
            EXPECT_EQ(level.number, expected);
            if (expected < 20) {
                // Scene names carry the layout's suffix but save keys do not: level 4 leads to
                // "level5i" in the tall layout and unlocks "level5.txt" in both. A save therefore
                // means the same in either layout.
                EXPECT_EQ(level.nextScene, "level" + next + suffix);
                EXPECT_EQ(level.unlockKey, "level" + next + ".txt");
            } else {
                EXPECT_EQ(level.nextScene, "gameselect" + suffix);
                EXPECT_FALSE(level.unlockKey.has_value()) << "no level follows the last";
            }
            EXPECT_EQ(level.scoreKey, "score" + std::to_string(expected) + ".txt");
            EXPECT_EQ(level.winKey, "win" + std::to_string(expected) + ".txt");
            EXPECT_EQ(level.targetText, std::to_string(level.goal));
            // From level 11 on every level has tiles, and the meter's first pot needs them all broken.
            EXPECT_EQ(level.obstacleCount() > 0, expected >= 11);
            if (expected >= 11) {
                // A tile takes two hits to break, so a level with 4 tiles has its first gate at 8.
                EXPECT_EQ(level.firstPotHitGates[0], 2 * level.obstacleCount());
                EXPECT_FALSE(level.adOnReplay);
            }
            ++expected;
        }
        // An empty or short table would pass the loop above; ending at 21 shows that there were
        // twenty rows.
        EXPECT_EQ(expected, 21);
    }
}

TEST(Levels, AreScenesOfTheirLayout) {
    for (const bool tall : {false, true}) {
        Player player(Launch{.tall = tall});
        for (int n = 1; n <= 10; ++n) {
            EXPECT_TRUE(player.engine().scenes().defined("level" + std::to_string(n) + (tall ? "i" : ""))) << n;
        }
        // A launch defines the scenes of its own layout alone, so the other layout's name for
        // level 1 must be unknown.
        EXPECT_FALSE(player.engine().scenes().defined(tall ? "level1" : "level1i"));
    }
}

TEST(Levels, ShowTheirAdvertisementAtStartWhereTheirRowSaysSo) {
    // level, layout tall, advertisement at entry
    const std::vector<std::tuple<int, bool, int>> rows{{1, false, 0}, {5, false, 1}, {5, true, 0},  {6, true, 0},
                                                       {7, false, 1}, {7, true, 1},  {8, false, 0}, {9, false, 1},
                                                       {9, true, 1},  {10, true, 0}};
    for (const auto& [level, tall, ads] : rows) {
        LevelPlayer player(LevelPlayer::Start{level, {}, {}, tall, false});
        // Entering the level is all that has happened so far, so the count is the advertisement
        // shown on entry. The layout matters: level 5 shows one in the standard layout and none in
        // the tall.
        EXPECT_EQ(player.ads.fullscreen.fullscreenShows, ads) << "level " << level << (tall ? " tall" : "");
        // The number sits at x 375, but at 385 for level 10, whose two digits take more room.
        EXPECT_EQ(player.textAt({320.0 + (level == 10 ? 65 : 55), tall ? 96.0 : 50.0}), std::to_string(level));
    }
}

TEST(Levels, FiveGivesItsPowerUpsOnce) {
    for (const bool tall : {false, true}) {
        LevelPlayer player(LevelPlayer::Start{5, {{"pwr.txt", "5"}}, {}, tall, false});
        EXPECT_EQ(player.stored("pwr.txt"), "3") << "the stock is set to 3, not raised";
        // This key records that the gift was given, and the second visit below depends on it.
        EXPECT_EQ(player.stored("powerup.txt"), "1");
        EXPECT_TRUE(player.shows(tall ? "powerups/power5.png" : "powerups/power.png"));
        EXPECT_TRUE(player.shows("info/burstout.png"));
        EXPECT_FALSE(player.shows("info/burstout_locked.png"));

        // With the stock emptied, a second gift would show as 3 on the way back in.
        player.store("pwr.txt", "0");
        player.tap({550, tall ? 80.0 : 70.0});  // close: to the map
        player.enterLevel(5);
        EXPECT_EQ(player.stored("pwr.txt"), "0");
        EXPECT_TRUE(player.shows("info/burstout_locked.png"));
    }
}

TEST(Levels, AWinRaisesTheRatingAndUnlocksTheNextLevel) {
    // The stored rating starts below the one to be earned, so that a raise can be seen.
    auto player = LevelPlayer::inLevel(3, {{"win3.txt", "5"}}, topRow("YYYYYY"));
    // Ten chains of six at 1500 each make 15000, and five chains of three at 600 add 3000.
    player.topRowMoves(10, 6);
    player.topRowMoves(5, 3);  // 18000: the goal 13000 + 5000, rated 7
    player.wait(1s);
    EXPECT_EQ(player.stored("level4.txt"), "1");
    EXPECT_EQ(player.stored("win3.txt"), "7");
    EXPECT_EQ(player.stored("score3.txt"), "18000");
    // The forward button of the win screen; the wait lets the change of scene finish.
    player.tap({440, 840});
    player.wait(400ms);
    EXPECT_EQ(player.scene(), "level4");
}
