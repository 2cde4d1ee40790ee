/*
 * Sends touches into an engine and checks which node hears them and what a button makes of them. A
 * touch is a sequence of phases, and a node that takes its beginning holds the focus for the
 * phases that follow. The tests read the outcome from a release counter, from the picture drawn,
 * or from listeners on rectangles laid beneath the button. Suspending the engine and removing
 * nodes in mid-touch cover the ways a touch can end without a lift.
 */
#include "engine/engine.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using engine::TouchPhase;
using namespace std::chrono_literals;

namespace {

struct Touching : testing::Test {
    engine::Engine engine{{640, 960}};
    int released = 0;
    // The stage owns the button and this pointer merely observes it, so it dangles once the button
    // is removed. The initializer uses engine, which must therefore be declared first.
    engine::Button* theButton = &engine.stage().add<engine::Button>("play_off.png", "play_on.png",
                                                                    engine::Size{248, 165}, [this] { ++released; });
    // The position is the button's centre: at 248 by 165 it covers x from 196 to 444 and y from
    // 452.5 to 617.5. The points used below are inside or outside by that measure.
    void SetUp() override { theButton->moveTo({320, 535}); }
};

TEST_F(Touching, AButtonShowsPressedOnlyWhileItsFingerIsOnItAndActsOnLiftInside) {
    engine.touch(TouchPhase::Began, {320, 535});
    EXPECT_EQ(engine.frame().back().source, "play_on.png");
    engine.touch(TouchPhase::Moved, {600, 900});  // off the button: it lets go of its pressed look
    EXPECT_EQ(engine.frame().back().source, "play_off.png");
    engine.touch(TouchPhase::Ended, {600, 900});
    EXPECT_EQ(released, 0);

    engine.touch(TouchPhase::Began, {300, 500});
    engine.touch(TouchPhase::Moved, {600, 900});
    // Sliding off does not give up the press. The finger comes back before it lifts, so the
    // release counts.
    engine.touch(TouchPhase::Moved, {330, 540});
    engine.touch(TouchPhase::Ended, {330, 540});
    EXPECT_EQ(released, 1);
}

TEST_F(Touching, AFingerThatBeganElsewhereDoesNotPressTheButton) {
    engine.touch(TouchPhase::Began, {20, 20});
    engine.touch(TouchPhase::Moved, {320, 535});
    engine.touch(TouchPhase::Ended, {320, 535});
    EXPECT_EQ(released, 0);
}

TEST_F(Touching, ADisabledButtonLetsTheTouchThroughToWhatLiesBeneath) {
    int beneath = 0;
    auto& back = engine.stage().add<engine::Rectangle>(engine::Size{640, 960}, engine::Color{0, 0, 0, 1});
    back.moveTo({320, 480});
    back.setTouchListener([&](const engine::TouchEvent& event) {
        // Counting the beginning alone makes one touch count once, although its lift may arrive
        // here too.
        beneath += event.phase == TouchPhase::Began;
        return true;
    });
    // The rectangle was added after the button and would lie above it, so without this the button
    // would not be the first one asked.
    back.toBack();
    theButton->setEnabled(false);
    engine.touch(TouchPhase::Began, {320, 535});
    engine.touch(TouchPhase::Ended, {320, 535});
    EXPECT_EQ(beneath, 1);
    EXPECT_EQ(released, 0);
}

TEST_F(Touching, HiddenNodesAndPlainPicturesTakeNoTouch) {
    int beneath = 0;
    auto& back = engine.stage().add<engine::Rectangle>(engine::Size{640, 960}, engine::Color{0, 0, 0, 1});
    back.moveTo({320, 480});
    back.setTouchListener([&](const engine::TouchEvent&) { return ++beneath, true; });
    back.toBack();
    auto& picture = engine.stage().add<engine::Image>("help/help1.png", engine::Size{640, 960});
    // Added last and as large as the stage, the picture covers everything. With no listener it
    // must let the touch pass, as must the hidden button.
    picture.moveTo({320, 480});
    theButton->visible = false;
    engine.touch(TouchPhase::Began, {320, 535});
    EXPECT_EQ(beneath, 1);
    EXPECT_EQ(released, 0);
}

TEST_F(Touching, ASuspendCancelsTheTouchInProgress) {
    engine.touch(TouchPhase::Began, {320, 535});
    engine.suspend();
    engine.resume();
    // Resuming does not restore the press, so the lift that follows is not a release.
    EXPECT_FALSE(theButton->pressed());
    engine.touch(TouchPhase::Ended, {320, 535});
    EXPECT_EQ(released, 0);
}

// The board never takes the focus; the cancelled phase still reaches it, where the finger last was.
TEST_F(Touching, ACancelReachesWhatTheFingersLastPhaseReachedThoughNothingTookTheFocus) {
    std::vector<std::pair<TouchPhase, engine::Vec2>> heard;
    auto& board = engine.stage().add<engine::Rectangle>(engine::Size{640, 960}, engine::Color{0, 0, 0, 1});
    board.moveTo({320, 480});
    board.setTouchListener([&](const engine::TouchEvent& event) {
        heard.emplace_back(event.phase, event.position);
        // Declining the touch leaves the focus empty, yet later phases still arrive by position.
        // Both points lie clear of the button, so the board is what the finger is on.
        return false;
    });
    board.toBack();
    engine.touch(TouchPhase::Began, {100, 100});
    engine.touch(TouchPhase::Moved, {200, 300});
    engine.suspend();
    engine.resume();
    // The three are the beginning, the move and the cancel. A suspend has no position of its own,
    // so the cancel carries the last one, (200, 300).
    ASSERT_EQ(heard.size(), 3U);
    EXPECT_EQ(heard.back(), std::make_pair(TouchPhase::Cancelled, engine::Vec2{200, 300}));
    engine.touch(TouchPhase::Ended, {200, 300});
    EXPECT_EQ(heard.size(), 3U) << "the lift of a cancelled touch reaches nothing";
}

TEST_F(Touching, AHandlerMayRemoveItsOwnButton) {
    // The running callback is stored in the very button it removes, so the button has to outlive
    // the call even though it has left the stage by the time the touch returns.
    theButton->onRelease = [this] { theButton->removeSelf(); };
    engine.touch(TouchPhase::Began, {320, 535});
    engine.touch(TouchPhase::Ended, {320, 535});
    EXPECT_TRUE(engine.stage().children().empty());
}

}  // namespace

namespace {

TEST(TouchFocus, AButtonRemovedWhileItsFingerIsDownIsForgottenNotTouched) {
    engine::Engine engine{{640, 960}};
    engine::Lifetime owner;
    int released = 0;
    auto& group = engine.stage().add<engine::Group>();
    auto& close = group.add<engine::Button>("homepage/closebutton.png", "homepage/closebutton_on.png",
                                            engine::Size{90, 90}, [&] { ++released; });
    close.moveTo({550, 75});
    // The button now has the focus, so the engine is keeping track of a node that is about to go.
    engine.touch(TouchPhase::Began, {550, 75});
    // The popup that held the button closes itself while the finger is still on it.
    engine.timers().after(owner, 10ms, [&] { group.removeSelf(); });
    engine.advance(100ms);
    engine.touch(TouchPhase::Moved, {551, 76});  // the sanitizers catch any touch of the freed button
    engine.touch(TouchPhase::Ended, {551, 76});
    EXPECT_EQ(released, 0);
    EXPECT_EQ(engine.touches().focus(), nullptr);
}

}  // namespace
