// The whole run, in each layout: from a save that holds nothing but banked moves, a greedy player goes by touches
// alone from the splash through the menu and the map to all twenty levels won and back to the map, retrying
// after losses and waiting out the lives; and every picture and sound the run asks for is in the assets.
#include "support/run_player.h"
#include "support/tile_steps.h"

#include "engine/assets.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using namespace testing_support;

constexpr int triesPerLevel = 40;
constexpr int bankedMoves = 1000;

class WholeRun : public ::testing::TestWithParam<bool> {};

INSTANTIATE_TEST_SUITE_P(Layouts, WholeRun, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Tall" : "Standard"; });

TEST_P(WholeRun, AGreedyPlayerWinsAllTwentyLevelsFromTheSplash) {
    const bool tall = GetParam();
    Player player{{.tall = tall, .stored = {{"moves.txt", std::to_string(bankedMoves)}}}};
    RunPlayer run{player};
    const auto reached = run.toMap();
    ASSERT_FALSE(reached) << *reached;
    for (int level = 1; level <= 20; ++level) {
        const auto fault = run.winLevel(level, triesPerLevel);
        ASSERT_FALSE(fault) << *fault;
    }
    const auto& tally = run.tally();
    std::string perLevel;
    for (const int tries : tally.triesByLevel) perLevel += " " + std::to_string(tries);
    std::printf(
        "whole run, %s: %d tries (by level:%s), %d lost, %d given up, %d waits for a life (%lld s), "
        "%d banked takes\n",
        tall ? "tall" : "standard", tally.tries, perLevel.c_str(), tally.losses, tally.quits, tally.lifeWaits,
        static_cast<long long>(tally.waitedForLives.count()), tally.bankedTakes);

    for (int level = 1; level <= 20; ++level) {
        const std::string rating = player.stored("win" + std::to_string(level) + ".txt");
        EXPECT_TRUE(rating.size() == 1 && rating[0] >= '1' && rating[0] <= '7') << "win" << level << ": " << rating;
        if (level >= 2) {
            EXPECT_EQ(player.stored("level" + std::to_string(level) + ".txt"), "1") << level;
        }
    }
    EXPECT_FALSE(player.storedExists("level21.txt"));
    EXPECT_EQ(player.stored("moves.txt"), std::to_string(bankedMoves - 5 * tally.bankedTakes));
    EXPECT_EQ(player.scene(), tall ? "gameselecti" : "gameselect");
    EXPECT_EQ(countShowing(player, "levelcleared_"), 20);

    // Every picture shown and every sound asked for is in the assets.
    const engine::Assets assets{QUOBBLY_ASSETS};
    for (const std::string& picture : run.picturesSeen()) EXPECT_TRUE(assets.exists(picture)) << picture;
    for (const auto* sounds : {&player.audio.loads, &player.audio.shortSounds}) {
        for (const std::string& sound : *sounds) EXPECT_TRUE(assets.exists(sound)) << sound;
    }
    EXPECT_TRUE(run.picturesSeen().contains("grid_box3.png")) << "the run saw no tile cracked";
}

}  // namespace
