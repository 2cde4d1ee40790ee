#include "support/fake_device.h"

#include "shell/ads.h"

#include "platform/stand_in_ads.h"

#include "engine/engine.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace std::chrono_literals;

// The values all differ, so a check on what a network was started with also shows that it got the
// right one.
const shell::AdSettings settings{"0123456789abcdef01234567", "signature-not-to-be-seen", "android-id", "ios-id"};

// Members are built in the order they are declared, so device, engine and stands must stay above
// ads, which is constructed from them. The platform is set only in the constructor's body, when
// ads already exists, so these tests rely on Ads asking for it later than its own construction.
struct Networks {
    explicit Networks(const std::string& platform, bool serveCards = false) : stands(serveCards) {
        device.platform = platform;
        stands.attach(engine);
    }
    testing_support::FakeDevice device;
    engine::Engine engine{{640, 960}};
    platform::StandInAds stands;
    shell::Ads ads{stands.networks(), device, settings};

    // Counts the sprites of the current frame, so a card that is still loading or has been hidden
    // gives 0.
    long shown(const std::string& file) const {
        const auto frame = engine.frame();
        return std::ranges::count_if(frame, [&](const engine::Sprite& sprite) { return sprite.source == file; });
    }
};

TEST(Ads, OnAndroidTheInterstitialNetworkStartsWithTheMapButNeverShows) {
    Networks android("Android");
    android.ads.loadHookForPlatform();  // the menu
    EXPECT_EQ(android.stands.interstitial.starts, 0);
    android.ads.loadAdhook();  // the first map
    android.ads.loadAdhook();  // and every later one
    // Two calls make one start: the hook is called for each map but must start the network only
    // once.
    EXPECT_EQ(android.stands.interstitial.starts, 1);
    EXPECT_EQ(android.stands.interstitial.appId, settings.interstitialAppId);
    EXPECT_EQ(android.stands.interstitial.bundleId, "local.standin.QUOBBLY");
    // Goes to the full-screen network here, and the interstitial network, though started, gets no
    // request.
    android.ads.showFullScreenAd();
    EXPECT_EQ(android.stands.interstitial.showRequests, 0);
    EXPECT_EQ(android.stands.fullscreen.fullscreenShows, 1);
    // A full-screen ad starts its network with the Android id alone, while the menu's banner
    // passes the ids of both platforms.
    const std::map<std::string, std::string> androidOnly{{"Android", "android-id"}};
    EXPECT_EQ(android.stands.fullscreen.starts.back(), androidOnly);
}

TEST(Ads, ElsewhereTheLevelsShowInterstitials) {
    Networks apple("iPhone OS");
    // Away from Android the menu's hook already starts the interstitial network, with no need to
    // wait for the map.
    apple.ads.loadHookForPlatform();
    EXPECT_EQ(apple.stands.interstitial.starts, 1);
    apple.ads.showFullScreenAd();
    apple.ads.showFullScreenAd();
    EXPECT_EQ(apple.stands.interstitial.showRequests, 2);
    EXPECT_EQ(apple.stands.fullscreen.fullscreenShows, 0);
}

TEST(Ads, TheMenusBannerLiesAlongTheBottomAndGoesWhenHidden) {
    for (const int height : {960, 1136}) {
        SCOPED_TRACE(height);
        Networks served("Android", true);
        const auto display = shell::Display::forScreenHeight(height);
        served.ads.showMenuBanner(display);
        const auto& banner = served.stands.fullscreen.banners.back();
        const double bannerHeight = height == 960 ? 100 : 120;
        // The centre lies half a banner above the bottom edge: 960 - 50 = 910, and 1136 - 60 =
        // 1076.
        EXPECT_EQ(banner.centre, (engine::Vec2{320, height - bannerHeight / 2}));
        EXPECT_EQ(banner.size, (engine::Size{640, bannerHeight}));
        const std::map<std::string, std::string> both{{"Android", "android-id"}, {"iPhone OS", "ios-id"}};
        EXPECT_EQ(served.stands.fullscreen.starts.back(), both);
        EXPECT_EQ(served.shown("homepage/anim1.png"), 0);  // still loading
        served.engine.advance(600ms);
        EXPECT_EQ(served.shown("homepage/anim1.png"), 1);
        served.ads.hideMenuBanner();
        EXPECT_EQ(served.shown("homepage/anim1.png"), 0);
        // A banner hidden before it loaded stays hidden.
        served.ads.showMenuBanner(display);
        served.ads.hideMenuBanner();
        // The loading time runs out after the hide, and its end must not bring the banner back.
        served.engine.advance(600ms);
        EXPECT_EQ(served.shown("homepage/anim1.png"), 0);
    }
}

TEST(Ads, AServedCardTakesEveryTouchUntilItIsClosed) {
    Networks served("Android", true);
    int taps = 0;
    // The button lies under the place where the card will be, so its counter tells whether a touch
    // got through.
    served.engine.stage()
        .add<engine::Button>("play_off.png", "play_on.png", engine::Size{200, 200}, [&] { ++taps; })
        .moveTo({320, 480});
    // A button needs both phases at one point to count as tapped.
    auto tap = [&](engine::Vec2 at) {
        served.engine.touch(engine::TouchPhase::Began, at);
        served.engine.touch(engine::TouchPhase::Ended, at);
    };
    served.ads.showFullScreenAd();
    served.engine.advance(600ms);
    ASSERT_EQ(served.shown("inappimage/close_off.png"), 1);
    // A scene that comes in beneath the card does not cover it.
    served.engine.stage().add<engine::Group>();
    // The group was added to the stage after the card, so the engine gets a moment to run before
    // the touch is tried.
    served.engine.advance(20ms);
    tap({320, 480});
    EXPECT_EQ(taps, 0);
    // The card's close button. Once it is gone, the same point as before reaches the button below.
    tap({560, 80});
    EXPECT_EQ(served.shown("inappimage/close_off.png"), 0);
    tap({320, 480});
    EXPECT_EQ(taps, 1);
}

TEST(Ads, WithoutCardsNothingIsShownAndTheGameGoesOn) {
    Networks plain("iPhone OS");
    plain.ads.loadHookForPlatform();
    plain.ads.showFullScreenAd();
    plain.ads.show_ad1();
    plain.ads.showMenuBanner(shell::Display::forScreenHeight(960));
    plain.engine.advance(1s);
    // The whole frame is empty, so neither a card nor any part of one, such as a close button, was
    // left on the stage.
    EXPECT_TRUE(plain.engine.frame().empty());
}

}  // namespace
