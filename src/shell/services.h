// The services that outlive every scene, in the one object that scenes are handed. No scene reaches them any
// other way, and nothing here is a global.
#pragma once

#include "display.h"
#include "store.h"

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "engine/random.h"

#include <string>

namespace shell {

class Ads;
class LivesTimer;
class Sound;

struct Services {
    engine::Engine& engine;
    engine::Device& device;
    engine::Audio& audio;
    engine::Random& random;
    const engine::Assets& assets;
    const Store& store;
    Display display;
    LivesTimer& lives;
    Sound& sound;
    Ads& ads;
    // The one font of every text the game draws, named by platform at start-up.
    std::string textfont;

    bool android() const { return device.platformName() == "Android"; }
};

}  // namespace shell
