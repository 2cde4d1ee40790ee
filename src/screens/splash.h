// The splash: one picture for two seconds while the first-run defaults are written, then on to the main menu.
#pragma once

#include "shell/services.h"

#include "engine/scene.h"

namespace screens {

class Splash : public engine::Scene {
public:
    explicit Splash(shell::Services& services) : services(services) {}
    void create(engine::Group& view) override;
    void destroy() override;

private:
    shell::Services& services;
};

}  // namespace screens
