// Levels 11 to 20: each opens with the number of its tiles and, every other level, an advertisement; the last
// one leads back to the map, where all twenty levels show their ratings.
#include "support/tile_steps.h"

#include "levels/level_table.h"

#include <gtest/gtest.h>

using namespace testing_support;

TEST(LateLevels, OpenWithTheirTileCountAndEveryOtherOneWithAnAdvertisement) {
    struct Row {
        int level;
        bool tall;
        const char* tiles;
        int ads;
        int numberX;
    };
    for (const auto& [level, tall, tiles, ads, numberX] :
         {Row{11, false, "4", 1, 385}, Row{12, true, "4", 0, 385}, Row{13, false, "5", 1, 385},
          Row{14, true, "5", 0, 385}, Row{15, false, "6", 1, 385}, Row{16, true, "6", 0, 385},
          Row{17, true, "6", 1, 385}, Row{18, false, "7", 0, 385}, Row{19, true, "7", 1, 385},
          Row{20, false, "8", 0, 380}, Row{20, true, "8", 0, 385}}) {
        SCOPED_TRACE(std::to_string(level) + (tall ? " tall" : ""));
        LevelPlayer player(LevelPlayer::Start{level, {{"pwr.txt", "0"}}, {}, tall, false});
        EXPECT_EQ(player.ads.fullscreen.fullscreenShows, ads);
        EXPECT_EQ(player.textAt({static_cast<double>(numberX), tall ? 96.0 : 50.0}), std::to_string(level));
        EXPECT_EQ(player.picture("images/clear.png")->centre, (Vec2{320, tall ? 813.0 : 700.0}));
        EXPECT_EQ(player.textAt({300, tall ? 808.0 : 695.0}), tiles);
        // The bursts make room for the banner: the locked one, shown with no power-up, is smaller too.
        const auto locked = player.picture("info/burstout_locked.png");
        EXPECT_EQ(locked->size, (engine::Size{tall ? 170.0 : 140.0, tall ? 170.0 : 140.0}));
        EXPECT_EQ(locked->centre.y, tall ? 698 : 595);
        player.tap(player.playButton());
        EXPECT_FALSE(player.shows("images/clear.png"));
        EXPECT_FALSE(player.textAt({300, tall ? 808.0 : 695.0}).has_value());
    }
    LevelPlayer plain(LevelPlayer::Start{10, {}, {}, false, false});
    EXPECT_FALSE(plain.shows("images/clear.png")) << "a level without tiles has no banner";
}

TEST(LateLevels, WinningTheLastLeadsBackToAMapOfTwentyRatings) {
    for (const bool tall : {false, true}) {
        SCOPED_TRACE(tall);
        std::map<std::string, std::string> stored{{"music.txt", "0"}};
        for (int n = 1; n <= 20; ++n) stored["level" + std::to_string(n) + ".txt"] = "1";
        for (int n = 1; n < 20; ++n) stored["win" + std::to_string(n) + ".txt"] = std::to_string(n % 7 + 1);
        LevelPlayer player(LevelPlayer::Start{20, stored, {}, tall, false});
        // By way of the main menu, which readies the music, into level 20 on a yellow board.
        player.engine().scenes().gotoScene(tall ? "menu-scenei" : "menu-scene", {});
        player.wait(100ms);
        player.random.script(boardDraws(allOf('Y')));
        player.enterLevel(20);
        player.tap(player.playButton());
        // Two moves over every cell break all eight tiles: 2 x (42 x 700 + 8000), then 13 moves of 600.
        move(player, everyCell());
        move(player, everyCell());
        player.topRowMoves(13, 3);
        player.wait(1s);
        ASSERT_TRUE(player.shows(tall ? "info/winscreen5.png" : "info/winscreen.png"));
        EXPECT_EQ(player.stored("score20.txt"), "82600");
        EXPECT_EQ(player.stored("win20.txt"), "7");
        EXPECT_FALSE(player.storedExists("level21.txt"));

        const int adsBefore = player.ads.fullscreen.fullscreenShows;
        ASSERT_FALSE(player.audio.isPlaying("sounds/mainmenumusic.mp3"));
        player.tap({440, tall ? 970.0 : 840.0});
        player.wait(400ms);
        EXPECT_EQ(player.scene(), tall ? "gameselecti" : "gameselect");
        EXPECT_EQ(player.ads.fullscreen.fullscreenShows, adsBefore) << "the forward button shows no advertisement";
        EXPECT_TRUE(player.audio.isPlaying("sounds/mainmenumusic.mp3"));
        EXPECT_EQ(countShowing(player, "levelcleared_"), 20);
        EXPECT_EQ(countShowing(player, "levelcleared_7.png"), 3) << "levels 6 and 13, and 20 just won";
        EXPECT_EQ(countShowing(player, "level_button.png"), 0);
    }
}
