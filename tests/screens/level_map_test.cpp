/*
 * Drives the level map through a simulated player and checks what is drawn, what is stored and
 * which scene is current. A test launches with chosen stored keys, goes to the map with toMap,
 * acts by tap, drag or key, and then finds pictures by file name and texts by position. Tests that
 * need a due time store it after the launch, because it is reckoned from the player's own clock,
 * and relaunch before going to the map. The tall and standard layouts use different pictures,
 * places and scene names, so several tests run once for each.
 */
#include "support/shell_steps.h"

#include "engine/scene.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace testing_support;

// Where a level's own scene would be: the map only enters it by name.
class LevelStandIn : public engine::Scene {
    // Builds nothing, so a level that was entered shows only in the name of the current scene.
    void create(engine::Group& /*view*/) override {}
};

// Has to run before the tap that enters a level. The name ending in i is the tall layout's scene.
void standInLevels(Player& player) {
    for (const char* name : {"level1", "level1i", "level4"})
        player.engine().scenes().define(name, [] { return std::make_unique<LevelStandIn>(); });
}

// Compares the whole file name, so counting levelcleared.png leaves out rated buttons such as
// levelcleared_7.png. The frame is held in a local so that it outlives the count.
long countOf(const Player& player, const std::string& file) {
    const auto frame = player.frame();
    return std::ranges::count_if(frame, [&](const engine::Sprite& sprite) { return sprite.source == file; });
}

// Gives a time relative to the player's own device clock, as the text that nexttime.txt holds. It
// needs a player that already exists, so it cannot be part of that player's launch values.
std::string epochIn(const Player& player, long long seconds) {
    return std::to_string(player.device.wallClock() + seconds);
}

TEST(LevelMap, AFreshInstallOpensOnlyTheFirstLevelWithFullLives) {
    for (const bool tall : {false, true}) {
        SCOPED_TRACE(tall);
        Player player{{.tall = tall}};
        toMap(player);
        // The test stored nothing, so the game itself has opened level 1 by the time the map is
        // up.
        EXPECT_EQ(player.stored("level1.txt"), "1");
        EXPECT_EQ(countOf(player, "levelcleared.png"), 1);
        // One open button and 19 locked ones make 20 levels.
        EXPECT_EQ(countOf(player, "level_button.png"), 19);
        // Six lives are spread over three pictures, two to each, so full lives show the fullest
        // picture three times.
        EXPECT_EQ(countOf(player, "images/fill_10.png"), 3);
        EXPECT_EQ(countOf(player, "footprint_right.png") + countOf(player, "footprint_left.png"), 0);
        EXPECT_EQ(player.picture("levelcleared.png")->centre.y, tall ? 1079 : 889);
        EXPECT_EQ(player.textAt({80, 50}), "6");
        // Minutes with their colon and seconds are two separate texts. At full lives nothing
        // counts down and both read zero.
        EXPECT_EQ(player.textAt({60, 103}), "0 :");
        EXPECT_EQ(player.textAt({100, 103}), "00");
    }
}

TEST(LevelMap, WonLevelsShowTheirRatingAndFootprintsLeadToEachOpenLevel) {
    // A level's own key opens it, and its win key holds the rating that picks the picture. Level 2
    // is open without a win key, and the ratings 8 and 0 probe values that have no picture of
    // their own. Level 1 needs no key here, as the game opens it.
    Player player{{.stored = {{"level2.txt", "1"},
                              {"win1.txt", "7"},
                              {"level3.txt", "1"},
                              {"win3.txt", "8"},
                              {"level4.txt", "1"},
                              {"win4.txt", "3"},
                              {"level5.txt", "1"},
                              {"win5.txt", "0"}}}};
    toMap(player);
    EXPECT_EQ(countOf(player, "levelcleared_7.png"), 1);
    EXPECT_EQ(countOf(player, "levelcleared_3.png"), 1);
    EXPECT_EQ(countOf(player, "levelcleared.png"), 1);     // level 2, open but never won
    // The three open buttons above and these 17 again add up to 20. Footprints follow the level
    // keys and not the ratings, so levels 3 and 5 still get theirs although their buttons are
    // locked.
    EXPECT_EQ(countOf(player, "level_button.png"), 17);    // ratings 8 and 0 leave levels 3 and 5 locked
    EXPECT_EQ(countOf(player, "footprint_right.png"), 2);  // to levels 2 and 5
    EXPECT_EQ(countOf(player, "footprint_left.png"), 1);   // to level 3
    EXPECT_EQ(countOf(player, "footprint.png"), 1);        // to level 4
    EXPECT_EQ(player.picture("footprint.png")->centre, (engine::Vec2{250, 2519 - 1930}));
    // A locked button does not react: level 3 stays on the map.
    standInLevels(player);
    player.tap(levelButton(3, false));
    // A scene change takes time, so the check waits long enough for a wrong reaction to begin.
    player.wait(100ms);
    EXPECT_EQ(player.scene(), "gameselect");
    player.tap(levelButton(4, false));
    EXPECT_TRUE(player.waitUntil([&] { return player.scene() == "level4"; }));
}

TEST(LevelMap, TheMapIsDraggedDownToItsTopAndNoFurther) {
    Player player;
    toMap(player);
    const auto startY = player.picture("bg1.png")->centre.y;
    EXPECT_EQ(startY, -230);
    // Up from the start, or down to the top bound, is no move at all; the map stays where it last was.
    player.drag({{320, 300}, {320, 200}});
    EXPECT_EQ(player.picture("bg1.png")->centre.y, -230);
    // Offsets count from the touch at 100: 600 moves the map by 500 and 1529 by 1429. The last
    // point asks for 1430, which is one too many, so the map stays at 1429.
    player.drag({{320, 100}, {320, 600}, {320, 100 + 1429}, {320, 100 + 1430}});
    EXPECT_EQ(player.picture("bg1.png")->centre.y, -230 + 1429);
    EXPECT_EQ(player.picture("levelcleared.png")->centre.y, 889 + 1429);
    // The level's number is a separate text and has to travel with its button, 10 below the
    // button's centre.
    EXPECT_EQ(player.textAt({250, 889 + 1429 + 10}), "1");
    player.drag({{320, 100}, {320, 300}});
    EXPECT_EQ(player.picture("bg1.png")->centre.y, -230 + 1429);
    // A new drag starts from where the map now lies, so 400 upwards gives 1199 - 400 = 799.
    player.drag({{320, 500}, {320, 100}});
    EXPECT_EQ(player.picture("bg1.png")->centre.y, -230 + 1429 - 400);
    // The lives stay where they are, and stay in front of the path.
    EXPECT_EQ(player.picture("images/fill_10.png")->centre, (engine::Vec2{430, 60}));
    // The last sprite of a frame is the frontmost. Twelve characters cover just the common start
    // of the name, so the picture may show any filling.
    EXPECT_EQ(player.frame().back().source.substr(0, 12), "images/fill_");
}

TEST(LevelMap, WithNoLifeTheLevelWaitsBehindThePopupUntilALifeComesBack) {
    for (const bool tall : {false, true}) {
        SCOPED_TRACE(tall);
        Player player{{.tall = tall, .stored = {{"lives.txt", "0"}}}};
        player.store("nexttime.txt", epochIn(player, 125));
        // The relaunch makes start-up read the due time that was stored after the first launch.
        player.relaunch();
        toMap(player);
        standInLevels(player);
        EXPECT_EQ(player.textAt({80, 50}), "0");
        EXPECT_EQ(countOf(player, "images/fill_0.png"), 3);
        player.tap(levelButton(1, tall));
        const std::string popup = tall ? "timeimg/iphone_5_timescreen.png" : "timeimg/iphone_4_timescreen.png";
        ASSERT_TRUE(player.shows(popup));
        const double textY = tall ? 477 : 460;
        // Only the length is checked, since the seconds left depend on how long the way to the map
        // took. A missing text becomes an empty one and fails here without an exception.
        EXPECT_EQ(player.textAt({375, textY}).value_or("").size(), 2U);
        // Nothing under the popup reacts: not the level, the home button, the back key or a drag.
        player.tap(levelButton(1, tall));
        // The home button sits 60 above the canvas's bottom edge in either layout, which is y =
        // 900 on a canvas 960 high.
        player.tap({590, player.game().display().canvas.height - 60});
        player.back();
        player.drag({{320, 300}, {320, 700}});
        EXPECT_EQ(player.scene(), tall ? "gameselecti" : "gameselect");
        EXPECT_EQ(player.picture("bg1.png")->centre.y, tall ? -60 : -230);
        EXPECT_EQ(player.frame().back().source, "inappimage/close_off.png");  // the pots stay beneath
        player.wait(3s);
        // 1:59 is 119 seconds, so six of the 125 have gone: three in the wait above and the rest
        // on the way here.
        EXPECT_EQ(player.textAt({315, textY}), "1 :");
        EXPECT_EQ(player.textAt({375, textY}), "59");
        EXPECT_TRUE(player.waitUntil([&] { return !player.shows(popup); }, 125s));
        EXPECT_EQ(player.stored("lives.txt"), "1");
        player.tap(levelButton(1, tall));
        EXPECT_TRUE(player.waitUntil([&] { return player.scene() == (tall ? "level1i" : "level1"); }));
    }
}

TEST(LevelMap, ThePopupsCloseButtonLeavesTheMapAsItWas) {
    Player player{{.stored = {{"lives.txt", "0"}}}};
    toMap(player);
    player.tap(levelButton(1, false));
    ASSERT_TRUE(player.shows("timeimg/iphone_4_timescreen.png"));
    // The count is taken after the level's tap, so that only the close button's own sound could
    // change it. It makes none.
    const auto clicks = player.audio.shortSounds.size();
    player.tap({550, 75});
    EXPECT_FALSE(player.shows("timeimg/iphone_4_timescreen.png"));
    EXPECT_EQ(player.audio.shortSounds.size(), clicks);
    // The back key, dead while the popup is up, leads to the menu again once it is closed.
    player.back();
    EXPECT_TRUE(player.waitUntil([&] { return player.scene() == "menu-scene"; }));
}

TEST(LevelMap, TheCountdownTicksAndLivesComeBackForTimeClosedOrMinimised) {
    Player player{{.stored = {{"lives.txt", "3"}}}};
    player.store("nexttime.txt", epochIn(player, 100));
    player.relaunch();
    toMap(player);
    EXPECT_EQ(player.textAt({80, 50}), "3");
    // Three lives fill one picture and half of the next, so the one at the middle of the screen is
    // partly filled.
    EXPECT_EQ(player.picture("images/fill_4.png")->centre, (engine::Vec2{320, 60}));
    // Both texts are joined so that a change in either counts, even when a tick turns the minute.
    const auto shown = player.textAt({60, 103}).value_or("") + player.textAt({100, 103}).value_or("");
    player.wait(1s);
    EXPECT_NE(player.textAt({60, 103}).value_or("") + player.textAt({100, 103}).value_or(""), shown);
    // 400 s away with under 100 s left: the life due, and one more for the full period after it.
    player.minimise(400s);
    player.wait(100ms);
    EXPECT_EQ(player.stored("lives.txt"), "5");
    EXPECT_EQ(player.textAt({80, 50}), "5");
    // Closed for 1000 seconds, more than one life falls due, but the count stops at six.
    player.relaunch(1000s);
    EXPECT_EQ(player.stored("lives.txt"), "6");
    toMap(player);
    EXPECT_EQ(player.textAt({80, 50}), "6");
    EXPECT_EQ(player.textAt({60, 103}), "0 :");
}

}  // namespace
