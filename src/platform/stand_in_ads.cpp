/*
 * Answers advertisement requests locally, reporting through the delegate or listener as a network
 * would. Interstitials appear at once, while full-screen ads and banners wait on an engine timer
 * before they report "loaded". Each network owns one card, which takes one showing at a time.
 * Timers and nodes are tied to lifetimes, so closing, hiding or attaching again ends what was
 * pending. An engine must be attached before a request can succeed.
 */
#include "stand_in_ads.h"

#include <cstdio>

namespace platform {

using namespace std::chrono_literals;

namespace {
// How long a stand-in takes to "load" what it serves.
constexpr engine::Duration loading = 500ms;

const engine::Color shade{0, 0, 0, 0.75F};
const engine::Color honey{0.96F, 0.72F, 0.18F, 1};
const engine::Color brown{0.55F, 0.27F, 0, 1};

class StandInFullscreenAd : public engine::FullscreenAd {
public:
    StandInFullscreenAd(StandInFullscreen& network, engine::AdListener listener)
        : network(network), listener(std::move(listener)) {}

    void show() override {
        ++network.fullscreenShows;
        engine::Engine* engine = network.attached();
        if (!network.serves() || !engine) {
            if (listener) listener({"failed", {{"error", "no advertisement available"}}});
            return;
        }
        // The card belongs to the network, so it stays up however soon the game lets go of this ad.
        engine->timers().after(network.fullscreenCard().lifetime(), loading, [&network = network, listener = listener] {
            // Uses the captured network and listener, not the ad, which may be destroyed before
            // the timer fires. The "closed" event follows when the card's button is released.
            if (listener) listener({"loaded", {}});
            network.fullscreenCard().show([listener] {
                if (listener) listener({"closed", {}});
            });
        });
    }

private:
    StandInFullscreen& network;
    engine::AdListener listener;
};

// Draws a strip at the place noted in the network's record. It holds the record's index, not a
// reference, because adding banners can move the vector's contents.
class StandInBanner : public engine::BannerAd {
public:
    StandInBanner(StandInFullscreen& network, std::size_t record, engine::AdListener listener)
        : network(network), record(record), listener(std::move(listener)) {
        engine::Engine* engine = network.attached();
        if (!network.serves() || !engine) {
            // The parameter has been moved from, so the member is called. This happens inside the
            // constructor, before the caller has received its banner.
            if (this->listener) this->listener({"failed", {{"error", "no advertisement available"}}});
            return;
        }
        engine->timers().after(life, loading, [this, engine] { load(*engine); });
    }
    ~StandInBanner() override { removeNode(); }
    StandInBanner(const StandInBanner&) = delete;
    StandInBanner& operator=(const StandInBanner&) = delete;

    void hide() override {
        // Noted even when no strip is up yet; renewing the lifetime in removeNode then drops a
        // pending load.
        network.banners[record].hidden = true;
        removeNode();
    }

private:
    void load(engine::Engine& engine) {
        if (listener) listener({"loaded", {}});
        // Checked after the listener, which may answer "loaded" by hiding the banner. The record
        // is also looked up after it, since a listener that adds banners could move the records.
        if (network.banners[record].hidden) return;
        const auto& place = network.banners[record];
        auto& group = engine.stage().add<engine::Group>();
        group.moveTo(place.centre);
        auto& strip = group.add<engine::Rectangle>(place.size, honey);
        // Touches of every phase are swallowed, so none reaches what lies beneath, but a click
        // counts only when the finger lifts.
        strip.setTouchListener([this](const engine::TouchEvent& event) {
            if (event.phase == engine::TouchPhase::Ended && listener) listener({"clicked", {}});
            return true;
        });
        auto& bear = group.add<engine::Image>("homepage/anim1.png", engine::Size{place.size.height, place.size.height});
        // Children are placed from the group's centre. A strip 640 wide and 100 high puts the bear
        // at -320 + 50 = -270, flush with the left edge.
        bear.x = -place.size.width / 2 + place.size.height / 2;
        group.add<engine::Text>("Quobbly", place.size.height * 0.4, brown);
        node = &group;
        nodeAlive = group.lifetime().watch();
    }
    void removeNode() {
        // The stage may have destroyed the group already, so the watch is asked before the pointer
        // is used. Clearing the pointer makes a second call harmless.
        if (node && !nodeAlive.expired()) node->removeSelf();
        node = nullptr;
        life.renew();
    }

    StandInFullscreen& network;
    std::size_t record;
    engine::AdListener listener;
    engine::Lifetime life;
    engine::Node* node = nullptr;
    engine::Lifetime::Watch nodeAlive;
};
}  // namespace

// The order matters: the watch is tested before the card is dereferenced, and removed() covers a
// card taken off the stage but not yet destroyed.
bool StandInCard::showing() const { return card && !cardAlive.expired() && !card->removed(); }

bool StandInCard::show(std::function<void()> closed) {
    if (!engine || showing()) return false;
    const engine::Size canvas = engine->canvas();
    auto& group = engine->stage().add<engine::Group>();
    auto& cover = group.add<engine::Rectangle>(canvas, shade);
    cover.moveTo(engine->centre());
    // The card holds the screen: nothing beneath it takes a touch until it is closed.
    cover.setTouchListener([](const engine::TouchEvent&) { return true; });
    auto& art = group.add<engine::Image>("homepage/anim1.png", engine::Size{356, 358});
    art.moveTo({canvas.width / 2, canvas.height / 2 - 60});
    auto& title = group.add<engine::Text>("Quobbly", 60, honey, engine::Emboss{brown, brown});
    title.moveTo({canvas.width / 2, canvas.height / 2 + 180});
    auto& close =
        group.add<engine::Button>("inappimage/close_off.png", "inappimage/close_on.png", engine::Size{105, 105});
    close.moveTo({canvas.width - 80, 80});
    // The callback runs last, when showing() is already false, so it may ask for another card.
    close.onRelease = [this, closed = std::move(closed)] {
        if (card) card->removeSelf();
        card = nullptr;
        keepOnTop.renew();
        if (closed) closed();
    };
    card = &group;
    cardAlive = group.lifetime().watch();
    // A scene entered beneath the card, which the engine adds on top of the stage, must not cover it.
    engine->timers().after(
        keepOnTop, 10ms,
        [this] {
            if (showing()) card->toFront();
        },
        engine::Timers::forever);
    return true;
}

void StandInInterstitial::configure(const engine::InterstitialSettings& settings,
                                    engine::InterstitialDelegate& delegateToTell) {
    appId = settings.appId;
    bundleId = settings.bundleId;
    // Kept as a pointer, so the delegate must outlive its use here, including the closing notice
    // of an open card.
    delegate = &delegateToTell;
}

void StandInInterstitial::start() {
    ++starts;
    started = true;
    const bool request = delegate && delegate->should(engine::InterstitialDelegate::Question::RequestInFirstSession);
    // With no delegate, or when it declines, the start ends without a notice. Otherwise exactly
    // one follows, cached or failed.
    if (!delegate || !request) return;
    if (serveCards) {
        delegate->notice(engine::InterstitialDelegate::Notice::InterstitialCached, "Default");
    } else {
        delegate->notice(engine::InterstitialDelegate::Notice::InterstitialFailed,
                         "Default: no advertisement available");
    }
}

void StandInInterstitial::showInterstitial() {
    ++showRequests;
    if (!delegate) return;
    using Notice = engine::InterstitialDelegate::Notice;
    if (!delegate->should(engine::InterstitialDelegate::Question::DisplayInterstitial)) return;
    // The card is attempted only when cards are served. A card already up or a missing engine also
    // makes show() false, which is reported as a failure.
    if (!serveCards || !card.show([this] { delegate->notice(Notice::InterstitialClosed, "Default"); })) {
        delegate->notice(Notice::InterstitialFailed, "Default: no advertisement available");
        return;
    }
    delegate->notice(Notice::InterstitialShown, "Default");
}

void StandInFullscreen::attach(engine::Engine& engineToDrawOn) {
    engine = &engineToDrawOn;
    card.attach(engine);
}

void StandInFullscreen::start(const std::map<std::string, std::string>& appIds) { starts.push_back(appIds); }

std::unique_ptr<engine::FullscreenAd> StandInFullscreen::createFullscreen(engine::AdListener listener) {
    return std::make_unique<StandInFullscreenAd>(*this, std::move(listener));
}

std::unique_ptr<engine::BannerAd> StandInFullscreen::createBanner(engine::Vec2 centre, engine::Size size,
                                                                  engine::AdListener listener) {
    // The record goes in first, so that size() - 1 is its index. Indexes stay right as long as
    // records are only appended.
    banners.push_back({centre, size, false});
    return std::make_unique<StandInBanner>(*this, banners.size() - 1, std::move(listener));
}

}  // namespace platform
