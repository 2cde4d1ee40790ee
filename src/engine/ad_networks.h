// What the host offers for advertisements: an interstitial network, and a network of full-screen ads and banners.
// The game only asks them to show something; they answer through a delegate or a listener, and an advertisement
// that cannot be had is simply not seen.
#pragma once

#include "geometry.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct InterstitialSettings {
    std::string appId;      // 24 hexadecimal digits
    std::string signature;  // 40 hexadecimal digits; a secret, never written to the console
    std::string bundleId;   // the network's own reverse-domain prefix, a point, and the game's title
};

// The interstitial network asks the game before it requests or displays anything, and tells it what happened.
class InterstitialDelegate {
public:
    enum class Question {
        RequestInterstitial,
        DisplayInterstitial,
        RequestInFirstSession,
        RequestMoreApps,
        DisplayMoreApps,
        ShowMoreAppsLoadingView,
    };
    enum class Notice {
        InterstitialCached,
        InterstitialFailed,
        InterstitialShown,
        InterstitialClicked,
        InterstitialClosed,
        InterstitialDismissed,
        MoreAppsCached,
        MoreAppsFailed,
        MoreAppsShown,
        MoreAppsClicked,
        MoreAppsClosed,
        MoreAppsDismissed,
        LinkFailed,
    };
    virtual ~InterstitialDelegate() = default;
    virtual bool should(Question question) = 0;
    // `detail` names the location or carries the error of a failure.
    virtual void notice(Notice notice, const std::string& detail) = 0;
};

class InterstitialNetwork {
public:
    virtual ~InterstitialNetwork() = default;
    // The prefix of the bundle identifier that the network gives its apps.
    virtual std::string bundlePrefix() const = 0;
    // The delegate must outlive the network's use of it.
    virtual void configure(const InterstitialSettings& settings, InterstitialDelegate& delegate) = 0;
    virtual void start() = 0;
    virtual bool hasCachedInterstitial() const = 0;
    virtual void showInterstitial() = 0;
};

// What a full-screen ad or a banner reports: its type ("loaded", "failed", "clicked", "closed") and its fields.
struct AdEvent {
    std::string type;
    std::vector<std::pair<std::string, std::string>> fields;
};
using AdListener = std::function<void(const AdEvent&)>;

class FullscreenAd {
public:
    virtual ~FullscreenAd() = default;
    // Shows the advertisement once it has loaded.
    virtual void show() = 0;
};

class BannerAd {
public:
    virtual ~BannerAd() = default;
    // A banner that loads after it was hidden stays hidden.
    virtual void hide() = 0;
};

class FullscreenNetwork {
public:
    virtual ~FullscreenNetwork() = default;
    // Application identifiers keyed by platform name ("Android", "iPhone OS").
    virtual void start(const std::map<std::string, std::string>& appIds) = 0;
    virtual std::unique_ptr<FullscreenAd> createFullscreen(AdListener listener) = 0;
    // A banner placed by its centre in canvas pixels; it shows as soon as its advertisement has loaded.
    virtual std::unique_ptr<BannerAd> createBanner(Vec2 centre, Size size, AdListener listener) = 0;
};

struct AdNetworks {
    InterstitialNetwork& interstitial;
    FullscreenNetwork& fullscreen;
};

}  // namespace engine
