// The power-up overlay that a level's information popup opens: 200 coins for 3 power-ups, after which it closes
// itself. It shows neither the balance nor the price.
#pragma once

#include "shell/services.h"

#include "engine/scene.h"

namespace screens {

class PowerUpOverlay : public engine::Scene {
public:
    explicit PowerUpOverlay(shell::Services& services) : services(services) {}
    void create(engine::Group& view) override;

private:
    void inappfn();
    void closefn1();

    shell::Services& services;
};

}  // namespace screens
