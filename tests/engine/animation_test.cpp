/*
 * Puts picture sequences on the stage of an engine, moves time on with advance() and reads which
 * frame each one has reached. Time passes only through advance(), so the expected frames are exact
 * and no test really waits.
 */
#include "engine/engine.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

std::vector<std::string> frames(int count) {
    std::vector<std::string> files;
    for (int i = 1; i <= count; ++i) files.push_back("bees/" + std::to_string(i) + ".png");
    return files;
}

TEST(Animation, ShowsItsFirstFrameUntilPlayed) {
    engine::Engine engine{{640, 960}};
    auto& bees = engine.stage().add<engine::Animation>(frames(27), engine::Size{260, 200});
    engine.advance(1s);
    EXPECT_EQ(bees.frame(), 1);
    EXPECT_EQ(engine.frame().at(0).source, "bees/1.png");
}

// The count starts at frame 1, so nine steps lead to frame 10. After three seconds 27 steps are
// done, one full round of the 27 pictures, and frame 1 shows again.
TEST(Animation, ASpeedOfPointThreeShowsNinePicturesASecond) {
    engine::Engine engine{{640, 960}};
    auto& bees = engine.stage().add<engine::Animation>(frames(27), engine::Size{260, 200});
    bees.speed = 0.3;
    bees.play();
    engine.advance(1s);
    EXPECT_EQ(bees.frame(), 10);  // nine steps on from the first
    engine.advance(2s);
    EXPECT_EQ(bees.frame(), 1);  // 27 frames later it has come round again
}

TEST(Animation, PlaysARangeAGivenNumberOfTimesThenStaysOrGoes) {
    engine::Engine engine{{640, 960}};
    auto& stays = engine.stage().add<engine::Animation>(frames(11), engine::Size{248, 61});
    auto& goes = engine.stage().add<engine::Animation>(frames(4), engine::Size{30, 105});
    int finished = 0;
    // Frames 3 to 6 run once and rest on 6; the other runs its four frames twice, and its callback
    // must still fire although it leaves the stage.
    stays.play(3, 6, 1, engine::Animation::AtEnd::Stay, [&] { ++finished; });
    goes.play(1, 4, 2, engine::Animation::AtEnd::Remove, [&] { ++finished; });
    engine.advance(1s);
    EXPECT_EQ(stays.frame(), 6);
    EXPECT_FALSE(stays.playing());
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(engine.stage().children().size(), 1U);  // the one that removes itself is gone
}

}  // namespace
