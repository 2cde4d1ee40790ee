/*
 * Steps an engine's clock by hand and checks what its timers and tweens do as time passes. Nothing
 * waits in real time: engine.advance moves the clock by a given span and runs the callbacks that
 * come due within it. Each callback is tied to a Lifetime, and its effect is read back from a
 * captured local or from the fixture's list. The last test takes the host's side and asks when the
 * engine next needs waking and how many frames it has computed.
 */
#include "engine/engine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

struct Clocked : testing::Test {
    engine::Engine engine{{640, 960}};
    engine::Lifetime owner;
    std::vector<std::string> fired;
    engine::Timers& timers() { return engine.timers(); }
    // The clock counts microseconds, so dividing by 1000 gives milliseconds: a callback run at 50
    // ms records "a@50".
    void note(const std::string& what) { fired.push_back(what + "@" + std::to_string(engine.now().count() / 1000)); }
};

TEST_F(Clocked, TimersFireInDueOrderAndEachSeesItsOwnDueTime) {
    timers().after(owner, 500ms, [&] { note("c"); });
    timers().after(owner, 100ms, [&] { note("b"); });
    timers().after(owner, 50ms, [&] { note("a"); });
    engine.advance(1s);  // one coarse step, as a slow frame would be
    EXPECT_EQ(fired, (std::vector<std::string>{"a@50", "b@100", "c@500"}));
}

TEST_F(Clocked, ASecondTickNeverDriftsAtThirtyFramesASecond) {
    int ticks = 0;
    timers().after(
        owner, 1s, [&] { ++ticks; }, engine::Timers::forever);
    // Thirty steps make 999.99 ms, so the first tick falls just inside the 31st. Were the next one
    // counted from the end of that step, every tick would take 31 steps and these 9000 would give
    // 290 ticks, not 299.
    for (int frame = 0; frame < 30 * 300; ++frame) engine.advance(33333us);  // 299.997 s in frame-sized steps
    EXPECT_EQ(ticks, 299);
    engine.advance(3ms);
    EXPECT_EQ(ticks, 300);
}

TEST_F(Clocked, ARepeatStopsAfterItsCountAndCancelStopsIt) {
    int three = 0;
    int cancelled = 0;
    timers().after(
        owner, 10ms, [&] { ++three; }, 3);
    const auto id = timers().after(
        owner, 10ms, [&] { ++cancelled; }, engine::Timers::forever);
    // Both timers fire at 10 and 20 ms. The counted one still has its run at 30 ms to come, while
    // the other is cancelled at two.
    engine.advance(25ms);
    timers().cancel(id);
    engine.advance(1s);
    EXPECT_EQ(three, 3);
    EXPECT_EQ(cancelled, 2);
}

TEST_F(Clocked, ATimerEndsWithItsOwner) {
    int fired = 0;
    {
        engine::Lifetime shortLived;
        timers().after(shortLived, 10ms, [&] { ++fired; });
    }
    owner.renew();
    engine.advance(1s);
    EXPECT_EQ(fired, 0);
}

TEST_F(Clocked, NothingRunsWhileSuspended) {
    int fired = 0;
    timers().after(owner, 100ms, [&] { ++fired; });
    engine.suspend();
    engine.advance(1s);
    EXPECT_EQ(fired, 0);
    engine.resume();
    // This equals the timer's whole delay, so it is due by now even if none of the suspended
    // second counted towards it.
    engine.advance(100ms);
    EXPECT_EQ(fired, 1);
}

TEST_F(Clocked, ATweenShowsItsProgressAndLandsExactlyOnTime) {
    auto& node = engine.stage().add<engine::Rectangle>(engine::Size{10, 10}, engine::Color{});
    bool landed = false;
    engine.tweens().to(owner, node, {.y = 105.0}, 100ms, {}, [&] { landed = true; });
    engine.advance(50ms);
    // Halfway through, the bounds are loose so that the check does not depend on the easing curve;
    // the end value below must be exact.
    EXPECT_GT(node.y, 0);
    EXPECT_LT(node.y, 105);
    EXPECT_FALSE(landed);
    engine.advance(50ms);
    EXPECT_EQ(node.y, 105);
    EXPECT_TRUE(landed);
}

TEST_F(Clocked, ATweenOfARemovedNodeStopsWithoutCompleting) {
    auto& node = engine.stage().add<engine::Rectangle>(engine::Size{10, 10}, engine::Color{});
    bool landed = false;
    engine.tweens().to(owner, node, {.x = 50.0}, 100ms, {}, [&] { landed = true; });
    node.removeSelf();
    engine.advance(1s);  // the node is collected between events; the tween must not touch it
    // The flag alone is checked, because the reference to the node may dangle by now.
    EXPECT_FALSE(landed);
}

// The host waits for what the engine has due, rounded to the display frame that shows it, and not at all while
// nothing is due.
TEST_F(Clocked, SaysWhenTimeMustNextPassAndComputesNoFrameWhileNothingMoves) {
    EXPECT_EQ(engine.nextDue(), std::nullopt);
    engine.advance(10s);
    EXPECT_EQ(engine.framesComputed(), 0);

    const engine::TimerId tick = timers().after(
        owner, 1s, [] {}, engine::Timers::forever);
    EXPECT_EQ(engine.nextDue(), 11s) << "a tick on the second wakes once a second";
    timers().cancel(tick);
    timers().after(
        owner, 10ms, [] {}, engine::Timers::forever);
    // The clock stands at 10 s, which is frame 300. The timer is due at 10.010 s, and the first
    // frame to show that is 301, at about 10.033 s.
    EXPECT_EQ(engine.nextDue(), engine::frameTime(301)) << "a 10 ms refresh wakes once a frame, not a hundred times";
    engine.advance(1s);
    EXPECT_EQ(engine.framesComputed(), 0) << "timers alone move nothing by frames";

    auto& bee = engine.stage().add<engine::Animation>(std::vector<std::string>{"bees/bee1.png", "bees/bee2.png"},
                                                      engine::Size{50, 50});
    bee.play();
    EXPECT_EQ(engine.nextDue(), engine::frameTime(331));
    engine.advance(1s);
    // From 11 s to 12 s the clock passes frames 331 to 360, which makes 30.
    EXPECT_EQ(engine.framesComputed(), 30);
    bee.pause();
    auto& node = engine.stage().add<engine::Rectangle>(engine::Size{10, 10}, engine::Color{});
    engine.tweens().to(owner, node, {.x = 50.0}, 100ms);
    EXPECT_EQ(engine.nextDue(), engine::frameTime(361)) << "a tween moves at every frame";
}

}  // namespace
