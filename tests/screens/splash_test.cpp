#include "support/player.h"

#include <gtest/gtest.h>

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
