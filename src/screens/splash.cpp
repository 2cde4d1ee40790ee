/*
 * Sets the music and sound switches and the 20 level scores to 0 where they hold no number, shows
 * the layout's picture, and leaves for the menu by timer.
 */
#include "splash.h"

#include "engine/image.h"

#include <cstdio>

namespace screens {

using namespace std::chrono_literals;

namespace {
void defaultToZero(const shell::Store& store, const std::string& key) {
    // An absent key reads as empty text through `top1`, which is no number, so it becomes 0; a
    // stored 1 stays.
    if (!store.top1().number(key)) store.updateFile(key, 0);
}
}  // namespace

void Splash::create(engine::Group& view) {
    const shell::Store& store = services.store;
    defaultToZero(store, "music.txt");
    defaultToZero(store, "sounds.txt");
    for (int level = 1; level <= 20; ++level) defaultToZero(store, "score" + std::to_string(level) + ".txt");

    const shell::Display& display = services.display;
    auto& picture = view.add<engine::Image>(display.tall() ? "splash5.png" : "splash.png", display.canvas);
    picture.moveTo(display.centre());

    services.engine.timers().after(lifetime(), 2000ms, [this] {
        services.engine.scenes().gotoScene(services.display.scene("menu-scene"), {engine::Effect::Fade, 300ms});
    });
}

void Splash::destroy() { std::fprintf(stderr, "quobbly: splash removed\n"); }

}  // namespace screens
