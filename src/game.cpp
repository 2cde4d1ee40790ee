/*
 * Builds the engine and the services from what the host supplies, then has the screens and levels
 * defined on them.
 */
#include "game.h"

#include "levels/levels.h"
#include "screens/screens.h"
#include "shell/startup.h"

// Members are built in their declared order: the display precedes the engine, which needs its
// canvas.
Game::Game(const Platform& platform)
    : chosen(shell::Display::forScreenHeight(platform.device.screenPixelHeight())),
      theEngine(chosen.canvas),
      assets(platform.assets),
      adNetworks(platform.adNetworks),
      store(platform.documents),
      sound(store, platform.audio),
      lives(theEngine, store, platform.device),
      ads(adNetworks, platform.device),
      services{theEngine, platform.device, platform.audio, platform.random, assets, store, chosen, lives, sound, ads,
               {}} {
    screens::defineScreens(services);
    levels::defineLevels(services);
}

void Game::start() { shell::startUp(services); }
