#include "support/player.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using testing_support::Launch;
using testing_support::Player;
using namespace std::chrono_literals;

TEST(Splash, TheFirstLaunchLeavesTheFirstRunValues) {
    Player player;
    player.wait(100ms);
    EXPECT_EQ(player.scene(), "home");
    EXPECT_TRUE(player.shows("splash.png"));
    for (const std::string key : {"lives.txt"}) EXPECT_EQ(player.stored(key), "6");
    for (const std::string key : {"minutes.txt", "seconds.txt", "currenttime.txt", "nexttime.txt", "music.txt",
                                  "sounds.txt", "score1.txt", "score20.txt"})
        EXPECT_EQ(player.stored(key), "0") << key;
}

TEST(Splash, KeepsWhatIsStoredAndRepairsOnlyWhatIsNotANumber) {
    Player player{{.tall = false,
                   .platform = "Android",
                   .stored = {{"music.txt", "1"}, {"score3.txt", "4200"}, {"score7.txt", ""}, {"lives.txt", ""}}}};
    EXPECT_EQ(player.stored("music.txt"), "1");
    EXPECT_EQ(player.stored("score3.txt"), "4200");
    EXPECT_EQ(player.stored("score7.txt"), "0");
    EXPECT_EQ(player.stored("lives.txt"), "");  // an empty lives value is not a first launch
}

// Only a lives key that never existed is a first launch; its reader says so with -1, which start-up reads as a
// number by the store's one rule.
TEST(Splash, TheFirstRunTestReadsTheLivesAsANumber) {
    for (const auto& [stored, kept] : {std::pair{"-1\n", "6"}, {" -1 ", "6"}, {"-1.0", "-1.0"}, {"3", "3"}}) {
        Player player{{.tall = false, .platform = "Android", .stored = {{"lives.txt", stored}}}};
        EXPECT_EQ(player.stored("lives.txt"), kept) << stored;
    }
}

// The window draws every text in the font that start-up names by platform.
TEST(Splash, StartUpNamesTheFontOfEveryTextByPlatform) {
    for (const auto& [platform, font] : {std::pair{"iPhone OS", "Berlin Sans FB Demi"},
                                         {"Mac OS X", "Berlin Sans FB Demi"},
                                         {"Android", "berlin-sans-fb-demi"}}) {
        Player player{{.tall = false, .platform = platform}};
        EXPECT_EQ(player.game().textfont(), font) << platform;
    }
}

TEST(Splash, ChoosesTheLayoutByTheScreensHeightAndFadesToTheMenuAfterTwoSeconds) {
    struct Case {
        int height;
        std::string splash;
        std::string picture;
        std::string menu;
    };
    for (const auto& [height, splash, picture, menu] :
         {Case{1135, "home", "splash.png", "menu-scene"}, Case{1136, "homei", "splash5.png", "menu-scenei"}}) {
        Player player{{.tall = height >= 1136}};
        player.device.pixelHeight = height;
        player.relaunch();
        player.wait(100ms);  // the splash fades in from black
        EXPECT_EQ(player.scene(), splash);
        EXPECT_TRUE(player.shows(picture));
        player.wait(1800ms);
        EXPECT_EQ(player.scene(), splash);
        player.wait(500ms);
        EXPECT_EQ(player.scene(), menu);
    }
}

}  // namespace
