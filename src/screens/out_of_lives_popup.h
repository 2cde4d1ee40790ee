// The popup that the level map opens when an unlocked level is tapped with no life left. It covers the whole
// map and takes every touch, shows the countdown to the next life, and closes itself when the stored lives read
// exactly 1, or by its close button. It belongs to the map's visit: leaving the map closes it.
#pragma once

#include "shell/services.h"

#include "engine/button.h"
#include "engine/image.h"
#include "engine/text.h"

#include <optional>

namespace screens {

class OutOfLivesPopup {
public:
    OutOfLivesPopup(engine::Group& layer, shell::Services& services) : layer(layer), services(services) {}
    OutOfLivesPopup(const OutOfLivesPopup&) = delete;
    OutOfLivesPopup& operator=(const OutOfLivesPopup&) = delete;
    ~OutOfLivesPopup() { closelivesfn(); }

    void openlivesfn();
    void closelivesfn();
    bool open() const { return livespopup; }

private:
    void update();

    engine::Group& layer;
    shell::Services& services;
    bool livespopup = false;
    engine::Lifetime refresh;  // `tmrlifeupdate1`, while open
    engine::Image* bg = nullptr;
    engine::Text* mintxt1 = nullptr;
    engine::Text* sectxt1 = nullptr;
    engine::Button* cancel = nullptr;
};

}  // namespace screens
