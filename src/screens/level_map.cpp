/*
 * Builds the map on entry and ends it on exit, wiring together three parts that reach each other
 * through the callbacks made here. The path reports a tapped level, which leads to that level or
 * to the popup, and the end of a drag, after which the badge lifts its pots back in front. The
 * repeating refresh and the key listener are bound to `visit`, so they stop when the map is left.
 */
#include "level_map.h"

#include "shell/ads.h"
#include "shell/lives_timer.h"
#include "shell/sound.h"

namespace screens {

using namespace std::chrono_literals;

void LevelMap::create(engine::Group& view) {
    services.sound.loadService(services.lives);
    // The interstitial network starts here on Android, where the menu does not load its hook.
    services.ads.loadAdhook();
    if (!services.sound.musicPlaying()) services.sound.homemusicfn();
    // The callback uses `lives`, which is set further down, so it must not run before create() has
    // got that far.
    services.engine.timers().after(
        visit, 10ms, [this] { lives->refreshlivesfn(); }, engine::Timers::forever);

    // The popup's layer lies over the whole map, pots included, however often they are made again.
    auto& map = view.add<engine::Group>();
    auto& popupLayer = view.add<engine::Group>();
    path = std::make_unique<MapPath>(
        map, services, [this](int level) { levelselectfn(level); }, [this] { lives->potsToFront(); });
    auto& home = map.add<engine::Button>("inappimage/homebutton.png", "inappimage/homebutton_on.png",
                                         engine::Size{105, 105}, [this] { maphomefn(); });
    home.moveTo({590, services.display.canvas.height - 60});
    // Added to the map after the path, so that the clock and the texts lie over the picture.
    lives = std::make_unique<LivesBadge>(map, services);
    popup = std::make_unique<OutOfLivesPopup>(popupLayer, services);

    if (services.android()) {
        mapkey =
            services.engine.keys().listen(visit, [this](const engine::KeyEvent& event) { return mapkeyfn(event); });
    }
}

void LevelMap::levelselectfn(int level) {
    // The store is read at the moment of the tap, so a life gained since the last refresh already
    // counts.
    if (storedLives(services.store) > 0) {
        services.engine.scenes().gotoScene(services.display.scene("level" + std::to_string(level)),
                                           {engine::Effect::Fade, 50ms});
        return;
    }
    popup->openlivesfn();
}

void LevelMap::maphomefn() {
    services.sound.clickfn();
    services.engine.scenes().gotoScene(services.display.scene("menu-scene"));
}

bool LevelMap::mapkeyfn(const engine::KeyEvent& event) {
    if (event.phase != engine::KeyEvent::Phase::Up || (event.name != "back" && event.name != "menu")) return false;
    // With the popup open, back is consumed but does not leave the map; menu is consumed without
    // effect in either case.
    if (event.name == "back" && !popup->open())
        services.engine.scenes().gotoScene(services.display.scene("menu-scene"));
    return true;
}

void LevelMap::exit() {
    if (mapkey) services.engine.keys().remove(*mapkey);
    mapkey.reset();
    visit.renew();
    // The popup's timer has a lifetime of its own, which `visit` does not end.
    popup->closelivesfn();
}

}  // namespace screens
