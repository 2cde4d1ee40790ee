/*
 * Routes each advertisement request to one of two networks. `showFullScreenAd` goes by platform to
 * `show_ad` or `show_ad1`, and each of those loads its own hook first, so it needs no earlier
 * call. The interstitial network is configured once and reports back through `should` and
 * `notice`; the other network is started again before each advertisement and reports to logging
 * callbacks. Outcomes are only printed.
 */
#include "ads.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace shell {

namespace {
std::string setting(const char* name, std::string& missing) {
    const char* value = std::getenv(name);
    // A variable set to empty text counts as missing too. Two missing names A and B build up as
    // "A, B".
    if (!value || !*value) {
        missing += missing.empty() ? name : std::string(", ") + name;
        return {};
    }
    return value;
}

void logEvent(const char* what, const engine::AdEvent& event) {
    std::printf("quobbly: %s event %s", what, event.type.c_str());
    for (const auto& [name, value] : event.fields) std::printf(" %s=%s", name.c_str(), value.c_str());
    std::printf("\n");
}
}  // namespace

AdSettings AdSettings::fromEnvironment() {
    std::string missing;
    // The order must match the fields of `AdSettings`. Braces evaluate from left to right, so
    // `missing` lists the names in this order as well.
    AdSettings settings{
        setting("QUOBBLY_INTERSTITIAL_APP_ID", missing), setting("QUOBBLY_INTERSTITIAL_SIGNATURE", missing),
        setting("QUOBBLY_FULLSCREEN_ANDROID_ID", missing), setting("QUOBBLY_FULLSCREEN_IOS_ID", missing)};
    if (!missing.empty()) std::printf("quobbly: the ad networks' settings are not set: %s\n", missing.c_str());
    return settings;
}

Ads::Ads(engine::AdNetworks& networks, engine::Device& device, AdSettings settings)
    : networks(networks), device(device), settings(std::move(settings)) {}

void Ads::loadAdhook() {
    if (adhookLoaded) return;
    adhookLoaded = true;
    auto& network = networks.interstitial;
    // This object is handed over as the delegate, so it has to stay at its address for as long as
    // the network may call it.
    network.configure({settings.interstitialAppId, settings.interstitialSignature, network.bundlePrefix() + ".QUOBBLY"},
                      *this);
    network.start();
}

void Ads::loadHookForPlatform() {
    if (device.platformName() == "Android") {
        loadAdhook1();
    } else {
        loadAdhook();
    }
}

void Ads::show_ad() {
    loadAdhook();
    // The answer only picks the log text; `showInterstitial` is called either way.
    const bool cached = networks.interstitial.hasCachedInterstitial();
    std::printf("quobbly: interstitial %s\n", cached ? "cached, showing it" : "not cached yet, asking for one");
    networks.interstitial.showInterstitial();
}

void Ads::show_ad1() {
    loadAdhook1();
    std::printf("quobbly: asking for a full-screen advertisement\n");
    startFullscreenNetwork(false);
    // The member keeps the advertisement alive after this call returns, and assigning it destroys
    // the one before. A null result is skipped.
    fullscreen1 =
        networks.fullscreen.createFullscreen([](const engine::AdEvent& event) { logEvent("full-screen", event); });
    if (fullscreen1) fullscreen1->show();
}

void Ads::showFullScreenAd() {
    if (device.platformName() == "Android") {
        show_ad1();
    } else {
        show_ad();
    }
}

void Ads::showMenuBanner(const Display& display) {
    startFullscreenNetwork(true);
    const engine::Box place = menuBannerBox(display);
    // The banner of the last visit was hidden when the menu was left; this one takes its place.
    banner = networks.fullscreen.createBanner(place.centre, place.size,
                                              [](const engine::AdEvent& event) { logEvent("banner", event); });
}

void Ads::hideMenuBanner() {
    // Null until the first banner is made, and also when `createBanner` yields none.
    if (banner) banner->hide();
}

void Ads::startFullscreenNetwork(bool bothPlatforms) {
    // `show_ad1` passes only the Android identifier; the menu's banner passes both.
    std::map<std::string, std::string> ids{{"Android", settings.fullscreenAndroidId}};
    if (bothPlatforms) ids.emplace("iPhone OS", settings.fullscreenIosId);
    networks.fullscreen.start(ids);
}

// The game wants every advertisement the network offers.
bool Ads::should(Question /*question*/) { return true; }

void Ads::notice(Notice notice, const std::string& detail) {
    static const std::map<Notice, const char*> names{
        {Notice::InterstitialCached, "interstitial cached"},
        {Notice::InterstitialFailed, "interstitial failed to load"},
        {Notice::InterstitialShown, "interstitial shown"},
        {Notice::InterstitialClicked, "interstitial clicked"},
        {Notice::InterstitialClosed, "interstitial closed"},
        {Notice::InterstitialDismissed, "interstitial dismissed"},
        {Notice::MoreAppsCached, "more-apps page cached"},
        {Notice::MoreAppsFailed, "more-apps page failed to load"},
        {Notice::MoreAppsShown, "more-apps page shown"},
        {Notice::MoreAppsClicked, "more-apps page clicked"},
        {Notice::MoreAppsClosed, "more-apps page closed"},
        {Notice::MoreAppsDismissed, "more-apps page dismissed"},
        {Notice::LinkFailed, "link failed to load"},
    };
    const auto found = names.find(notice);
    std::printf("quobbly: %s %s\n", found == names.end() ? "interstitial notice" : found->second, detail.c_str());
}

// The box is a centre and a size, so half the height comes off the bottom edge. Tall: 1136 - 60
// puts the centre at 1076, covering 1016 to 1136; standard: 960 - 50 gives 910.
engine::Box menuBannerBox(const Display& display) {
    const double height = display.tall() ? 120 : 100;
    return {{display.canvas.width / 2, display.canvas.height - height / 2}, {display.canvas.width, height}};
}

}  // namespace shell
