// The main menu's settings: the settings button, which opens and closes the panel, and the panel's switches
// for music and sound effects, each a pair of buttons of which one shows, with the arrows and the help button.
#pragma once

#include "shell/services.h"

#include "engine/button.h"
#include "engine/image.h"

#include <functional>

namespace screens {

class SettingsPanel {
public:
    // The settings button goes into `view`; the panel's elements into `settingGroup`, all hidden.
    SettingsPanel(engine::Group& view, engine::Group& settingGroup, shell::Services& services,
                  std::function<void()> helpfn);

    // The help disables the settings button and the four switches while it is shown.
    void setEnabled(bool on);
    bool open() const { return settingsbtn.id == "set2"; }

private:
    void settingsfn();
    void showPanel(bool shown);
    void musiconfn();
    void musicofffn();
    void soundonfn();
    void soundofffn();

    shell::Services& services;
    engine::Button& settingsbtn;
    engine::Button& soundonbtn;
    engine::Button& soundoffbtn;
    engine::Button& musiconbtn;
    engine::Button& musicoffbtn;
    engine::Image& arrows;
    engine::Button& helpbtn;
};

}  // namespace screens
