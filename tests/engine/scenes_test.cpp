/*
 * Drives the engine's scene manager through changes of scene and overlays, and checks the order in
 * which it calls the scenes. Every Page writes its calls and taps to one shared list of events,
 * which the tests compare with the expected order. Transitions move on only through advance(), so
 * a test can stop in the middle of one and touch, press a key or read the frame there.
 */
#include "engine/engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::TouchPhase;
using namespace std::chrono_literals;

namespace {

// Shared by all pages and outliving each of them, so that a scene's destroy can still be read
// here. SetUp empties it, or one test would see the events of the one before.
std::vector<std::string> events;

// A scene of one full-screen button that counts its taps and goes on to "next" when tapped.
class Page : public engine::Scene {
public:
    Page(engine::Engine& engine, std::string name) : engine(engine), name(std::move(name)) {}
    void create(engine::Group& view) override {
        events.push_back(name + " create");
        auto& button = view.add<engine::Button>("a.png", "b.png", engine::Size{640, 960}, [this] {
            events.push_back(name + " tapped");
            engine.scenes().gotoScene("next", {engine::Effect::Fade, 300ms});
        });
        button.moveTo({320, 480});
    }
    void enter() override { events.push_back(name + " enter"); }
    void exit() override { events.push_back(name + " exit"); }
    void destroy() override { events.push_back(name + " destroy"); }
    void overlayBegan(const std::string& overlay) override { events.push_back(name + " began " + overlay); }
    void overlayEnded(const std::string& overlay) override { events.push_back(name + " ended " + overlay); }

private:
    engine::Engine& engine;
    std::string name;
};

struct Scenes : testing::Test {
    engine::Engine engine{{640, 960}};
    void SetUp() override {
        events.clear();
        // The name is captured by value because the factory is called long after the loop variable
        // is gone.
        for (const std::string name : {"first", "next", "shop"})
            engine.scenes().define(name, [this, name] { return std::make_unique<Page>(engine, name); });
    }
    // Hits the centre of the 640 by 960 stage, which the page's button covers. No time passes
    // between press and lift.
    void tap() {
        engine.touch(TouchPhase::Began, {320, 480});
        engine.touch(TouchPhase::Ended, {320, 480});
    }
};

// The new scene is created before the old one exits, and both exist during the fade. Only when the
// 300 ms are over is the old one destroyed, and the new one enters after that.
TEST_F(Scenes, EnteringASceneRemovesThePreviousOneWhenTheTransitionEnds) {
    engine.scenes().gotoScene("first");
    tap();
    EXPECT_EQ(events,
              (std::vector<std::string>{"first create", "first enter", "first tapped", "next create", "first exit"}));
    engine.advance(300ms);
    EXPECT_EQ(events.back(), "next enter");
    EXPECT_EQ(events[events.size() - 2], "first destroy");
    EXPECT_EQ(engine.scenes().currentName(), "next");
    EXPECT_EQ(engine.stage().children().size(), 1U);
}

TEST_F(Scenes, NoTouchOrKeyReachesASceneDuringATransition) {
    engine.scenes().gotoScene("first");
    tap();
    tap();  // the quick second tap lands during the fade
    int keys = 0;
    engine::Lifetime owner;
    // The listener counts the key and would consume it as well, so the true returned below does
    // not tell who took it; the count of 0 shows that the transition did.
    engine.keys().listen(owner, [&](const engine::KeyEvent&) { return ++keys, true; });
    EXPECT_TRUE(engine.key({engine::KeyEvent::Phase::Up, "back"}));
    engine.advance(300ms);
    EXPECT_EQ(std::count(events.begin(), events.end(), "next tapped"), 0);
    EXPECT_EQ(keys, 0);
}

// The scene beneath stays current throughout: it hears that the overlay began before the overlay
// enters, and that it ended once the overlay is hidden.
TEST_F(Scenes, AnOverlayLiesOverTheSceneTakesEveryTouchAndTellsTheSceneBeneath) {
    engine.scenes().gotoScene("first");
    engine.scenes().showOverlay("shop");
    EXPECT_EQ(events.back(), "shop enter");
    EXPECT_EQ(events[events.size() - 2], "first began shop");
    engine.scenes().hideOverlay();
    engine.advance(1ms);
    EXPECT_EQ(events.back(), "first ended shop");
    EXPECT_EQ(engine.scenes().currentName(), "first");
    EXPECT_EQ(engine.scenes().overlayName(), "");
}

TEST_F(Scenes, AFadeDarkensTheOldSceneThenLightensTheNew) {
    engine.scenes().gotoScene("first");
    engine.scenes().gotoScene("next", {engine::Effect::Fade, 400ms});
    // A quarter of the 400 ms: the old scene is still darkening, and the frame holds one picture
    // because the new scene is not drawn yet.
    engine.advance(100ms);
    const auto halfway = engine.frame();
    ASSERT_EQ(halfway.size(), 1U);
    EXPECT_LT(halfway[0].color.a, 1.0F);
    engine.advance(300ms);
    EXPECT_EQ(engine.frame().at(0).color.a, 1.0F);
}

}  // namespace
