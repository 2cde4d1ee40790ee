/*
 * Registers a factory for each screen under the name that the display gives it, so no screen is
 * built here. The same display must be asked for the name when going to a scene, as the map and
 * the menu do.
 */
#include "screens.h"

#include "extra_moves_overlay.h"
#include "level_map.h"
#include "main_menu.h"
#include "power_up_overlay.h"
#include "splash.h"

namespace screens {

void defineScreens(shell::Services& services) {
    auto& scenes = services.engine.scenes();
    const shell::Display& display = services.display;
    // The factories hold `services` by reference, so it must outlive them; `display` is used for
    // the names alone.
    scenes.define(display.scene("home"), [&services] { return std::make_unique<Splash>(services); });
    scenes.define(display.scene("menu-scene"), [&services] { return std::make_unique<MainMenu>(services); });
    scenes.define(display.scene("gameselect"), [&services] { return std::make_unique<LevelMap>(services); });
    scenes.define(display.overlay("getapp"), [&services] { return std::make_unique<ExtraMovesOverlay>(services); });
    scenes.define(display.overlay("powerinapp"), [&services] { return std::make_unique<PowerUpOverlay>(services); });
}

}  // namespace screens
