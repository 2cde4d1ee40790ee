// The window loop's time, as the host paces it: a still board at rest waits for input alone, a countdown wakes
// it once a second, the first picture shows as soon as the window is there, and a wake long after its moment is
// the machine asleep, which the game sees as a suspend.
#include "platform/pacer.h"
#include "support/level_player.h"

#include <gtest/gtest.h>

using namespace testing_support;
using Clock = platform::Pacer::Clock;

namespace {

struct Paced {
    LevelPlayer player;
    Clock::time_point start = Clock::time_point{} + 1000s;
    int sleeps = 0;
    // What the desktop host does for a sleep: suspend the game from the moment it last caught up, resume it now.
    platform::Pacer pacer{player.engine(), start, [this](Clock::duration gap) {
                              ++sleeps;
                              player.engine().suspend();
                              player.device.clock += std::chrono::duration_cast<std::chrono::microseconds>(gap);
                              player.engine().resume();
                          }};

    explicit Paced(const std::map<std::string, std::string>& stored)
        : player(LevelPlayer::inLevel(1, stored, topRow("YYYY"))) {
        player.wait(2s);  // the board settles
        pacer.woke(start);
    }
    // The loop wakes at every moment the pacer asks for until `until`; how many wakes that took.
    int runUntil(Clock::time_point until) {
        int wakes = 0;
        while (pacer.wake() && *pacer.wake() <= until) wakes += pacer.woke(*pacer.wake()) ? 1 : 0;
        return wakes;
    }
};

TEST(Pacer, AStillBoardAtFullLivesWaitsForInputAloneAndACountdownWakesItOnceASecond) {
    Paced full{{}};
    EXPECT_EQ(full.pacer.wake(), std::nullopt);
    const auto computed = full.player.engine().framesComputed();

    Paced counting{{{"lives.txt", "5"}}};
    EXPECT_EQ(counting.runUntil(counting.start + 10s), 10);
    EXPECT_EQ(counting.player.engine().framesComputed(), computed) << "the tick changes no picture by frames";
    EXPECT_EQ(counting.sleeps, 0);
}

TEST(Pacer, InputAfterALongRestLetsTheTimePassAndShowsAtTheNextFrame) {
    Paced paced{{}};
    const auto before = paced.player.engine().now();
    const Clock::time_point touched = paced.start + 60s;
    paced.pacer.catchUp(touched);
    paced.player.press(paced.player.at({1, 1}));
    paced.pacer.changed();
    EXPECT_EQ(paced.player.engine().now() - before, 60s);
    ASSERT_TRUE(paced.pacer.wake().has_value());
    EXPECT_GT(*paced.pacer.wake(), touched);
    EXPECT_LE(*paced.pacer.wake() - touched, 34ms) << "within a frame's length";
    EXPECT_EQ(paced.sleeps, 0) << "nothing was due: a long rest is no sleep";
    EXPECT_TRUE(paced.player.shows("images/Bear1on.png"));
}

// The window is made a while after the game has started, and its own first events come with it: the picture owed
// since the start shows at once, not at the display frame after.
TEST(Pacer, TheFirstPictureShowsAsSoonAsTheWindowIsMadeThoughItsEventsComeWithIt) {
    Player player;  // the splash fades in from the start
    const Clock::time_point started = Clock::time_point{} + 1000s;
    platform::Pacer pacer{player.engine(), started, [](Clock::duration) {}};
    const Clock::time_point windowMade = started + 110ms;  // between two display frames
    pacer.catchUp(windowMade);
    pacer.changed();
    ASSERT_TRUE(pacer.wake().has_value());
    EXPECT_LE(*pacer.wake(), windowMade);
    EXPECT_TRUE(pacer.woke(windowMade));
}

// The chain's links animate, so a frame is due while it is held: the loop that wakes 2 s late only lets the time
// pass; one that wakes 10 s late slept, and the suspend ends the chain as a lift would.
TEST(Pacer, AWakeLongAfterItsMomentIsASleepThatEndsTheHeldChain) {
    struct Case {
        std::chrono::seconds late;
        int sleeps;
        bool chosen;
        long long moves;
    };
    for (const Case& c : {Case{2s, 0, true, 15}, Case{10s, 1, false, 14}}) {
        Paced paced{{}};
        paced.pacer.catchUp(paced.start);
        paced.player.press(paced.player.at({1, 1}));
        for (int column = 2; column <= 4; ++column) paced.player.moveTo(paced.player.at({column, 1}));
        paced.pacer.changed();
        paced.runUntil(paced.start + 1s);
        ASSERT_TRUE(paced.pacer.wake().has_value());
        EXPECT_TRUE(paced.pacer.woke(*paced.pacer.wake() + c.late));
        EXPECT_EQ(paced.sleeps, c.sleeps) << c.late.count();
        paced.runUntil(paced.start + c.late + 3s);
        EXPECT_EQ(paced.player.shows("images/Bear1on.png"), c.chosen) << c.late.count();
        EXPECT_EQ(paced.player.moves(), c.moves) << c.late.count();
    }
}

}  // namespace
