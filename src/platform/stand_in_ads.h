// Local stand-ins for the two ad networks, which cannot be had here. Nothing goes to a network. By default no
// advertisement is ever available, and every request fails through the delegate or the listener; asked to serve
// cards, they show cards made from the game's own art on top of everything: a banner at its place a moment after
// it is asked for, and a full-screen card that takes every touch until it is closed.
//
// The cards need the engine, which exists only once the game is made: `attach` hands it over, and without it
// every request fails as if no advertisement were available.
#pragma once

#include "engine/ad_networks.h"
#include "engine/engine.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A full-screen card over everything, closed by its button; it stays on top whatever scene comes in beneath.
class StandInCard {
public:
    void attach(engine::Engine* engineToDrawOn) {
        engine = engineToDrawOn;
        card = nullptr;
        life.renew();
        keepOnTop.renew();
    }
    // False when a card is already up, or there is nothing to draw on.
    bool show(std::function<void()> closed);
    bool showing() const;
    // What waits to show a card ends with the engine it was attached to.
    const engine::Lifetime& lifetime() const { return life; }

private:
    engine::Engine* engine = nullptr;
    engine::Group* card = nullptr;
    engine::Lifetime::Watch cardAlive;
    engine::Lifetime life;
    engine::Lifetime keepOnTop;
};

class StandInInterstitial : public engine::InterstitialNetwork {
public:
    explicit StandInInterstitial(bool serveCards) : serveCards(serveCards) {}
    void attach(engine::Engine& engine) { card.attach(&engine); }

    std::string bundlePrefix() const override { return "local.standin"; }
    void configure(const engine::InterstitialSettings& settings, engine::InterstitialDelegate& delegate) override;
    void start() override;
    bool hasCachedInterstitial() const override { return serveCards && started; }
    void showInterstitial() override;

    // What the game asked for, for whoever watches the stand-in. The signature is not kept.
    std::string appId;
    std::string bundleId;
    int starts = 0;
    int showRequests = 0;
    bool showing() const { return card.showing(); }

private:
    bool serveCards;
    bool started = false;
    engine::InterstitialDelegate* delegate = nullptr;
    StandInCard card;
};

class StandInFullscreen : public engine::FullscreenNetwork {
public:
    explicit StandInFullscreen(bool serveCards) : serveCards(serveCards) {}
    void attach(engine::Engine& engine);

    void start(const std::map<std::string, std::string>& appIds) override;
    std::unique_ptr<engine::FullscreenAd> createFullscreen(engine::AdListener listener) override;
    std::unique_ptr<engine::BannerAd> createBanner(engine::Vec2 centre, engine::Size size,
                                                   engine::AdListener listener) override;

    struct BannerRecord {
        engine::Vec2 centre;
        engine::Size size;
        bool hidden = false;
    };
    // What the game asked for, for whoever watches the stand-in.
    std::vector<std::map<std::string, std::string>> starts;
    std::vector<BannerRecord> banners;
    int fullscreenShows = 0;
    bool showing() const { return card.showing(); }

    bool serves() const { return serveCards && engine; }
    engine::Engine* attached() const { return engine; }
    StandInCard& fullscreenCard() { return card; }

private:
    bool serveCards;
    engine::Engine* engine = nullptr;
    StandInCard card;
};

// Both stand-ins, as the host hands them to the game.
struct StandInAds {
    explicit StandInAds(bool serveCards) : interstitial(serveCards), fullscreen(serveCards) {}
    void attach(engine::Engine& engine) {
        interstitial.attach(engine);
        fullscreen.attach(engine);
    }
    engine::AdNetworks& networks() { return both; }

    StandInInterstitial interstitial;
    StandInFullscreen fullscreen;

private:
    engine::AdNetworks both{interstitial, fullscreen};
};

}  // namespace platform
