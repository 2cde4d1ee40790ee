// The one place that wires the services and the scenes together. A host (the desktop window, or a test) hands
// in what a phone would supply, then drives the engine.
#pragma once

#include "shell/ads.h"
#include "shell/lives_timer.h"
#include "shell/services.h"
#include "shell/sound.h"
#include "shell/store.h"

#include "engine/ad_networks.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "engine/random.h"

#include <filesystem>

struct Platform {
    engine::Device& device;
    engine::Audio& audio;
    engine::Random& random;
    engine::AdNetworks adNetworks;  // the two networks, held by reference
    std::filesystem::path documents;
    std::filesystem::path assets;
};

class Game {
public:
    explicit Game(const Platform& platform);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Runs start-up: from here on the engine only needs time and input.
    void start();

    engine::Engine& engine() { return theEngine; }
    const shell::Display& display() const { return services.display; }
    // The font that start-up chose for every text.
    const std::string& textfont() const { return services.textfont; }

private:
    shell::Display chosen;
    engine::Engine theEngine;
    engine::Assets assets;
    engine::AdNetworks adNetworks;
    shell::Store store;
    shell::Sound sound;
    shell::LivesTimer lives;
    shell::Ads ads;
    shell::Services services;
};
