// The main menu, the game's home screen: Play, the settings panel with its help, the bees, the menu music, an
// advertisement banner at the bottom, and on Android the quit alert on the back key. Each build starts with the
// menu's setup: the sound service and its sounds, the ad hook and the banner.
#pragma once

#include "help_pages.h"
#include "settings_panel.h"

#include "shell/services.h"

#include "engine/animation.h"
#include "engine/keys.h"
#include "engine/scene.h"

#include <memory>
#include <optional>

namespace screens {

class MainMenu : public engine::Scene {
public:
    explicit MainMenu(shell::Services& services) : services(services) {}
    void create(engine::Group& view) override;
    void exit() override;
    void destroy() override;

private:
    void setup();
    void menustartfn();
    void beesfn(engine::Group& view);
    void playfn();
    bool menukeyfn(const engine::KeyEvent& event);
    void quitalertfn();
    void helpShown(bool shown);

    shell::Services& services;
    // What the menu schedules for its visit; leaving the menu ends it, before the scene itself goes.
    engine::Lifetime visit;
    engine::Button* playimage = nullptr;
    engine::Animation* beeimages = nullptr;
    std::unique_ptr<SettingsPanel> settings;
    std::unique_ptr<HelpPages> help;
    std::optional<engine::Keys::Id> menukey;
};

}  // namespace screens
