// The advertisement hooks. A level shows a full-screen advertisement through `showFullScreenAd()`, which picks
// the network by platform; the main menu shows a banner while it is on screen. Nothing waits for an
// advertisement, counts it or rewards it: one that cannot be had is simply not seen.
#pragma once

#include "display.h"

#include "engine/ad_networks.h"
#include "engine/device.h"

#include <memory>
#include <string>

namespace shell {

// The networks' identifiers and signature, which are settings of the build machine's environment, never
// values of the game's source.
struct AdSettings {
    std::string interstitialAppId;
    std::string interstitialSignature;
    std::string fullscreenAndroidId;
    std::string fullscreenIosId;

    static AdSettings fromEnvironment();
};

class Ads : private engine::InterstitialDelegate {
public:
    Ads(engine::AdNetworks& networks, engine::Device& device, AdSettings settings = AdSettings::fromEnvironment());

    // `adhook`: its first loading in a run configures and starts the interstitial network.
    void loadAdhook();
    // `adhook1` starts nothing.
    void loadAdhook1() { adhook1Loaded = true; }
    // What the menu and every level load: `adhook1` on Android, `adhook` elsewhere.
    void loadHookForPlatform();

    void show_ad();
    void show_ad1();
    // At each advertisement point of a level: `show_ad1` on Android, `show_ad` on every other platform.
    void showFullScreenAd();

    // The main menu's banner, one per build of the menu, hidden when the menu is left.
    void showMenuBanner(const Display& display);
    void hideMenuBanner();

private:
    bool should(Question question) override;
    void notice(Notice notice, const std::string& detail) override;
    void startFullscreenNetwork(bool bothPlatforms);

    engine::AdNetworks& networks;
    engine::Device& device;
    AdSettings settings;
    bool adhookLoaded = false;
    bool adhook1Loaded = false;
    std::unique_ptr<engine::FullscreenAd> fullscreen1;
    std::unique_ptr<engine::BannerAd> banner;
};

// Where the menu's banner lies: along the bottom edge, 100 pixels high, or 120 in the tall layout.
engine::Box menuBannerBox(const Display& display);

}  // namespace shell
