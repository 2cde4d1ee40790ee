// The extra-moves overlay that a level opens over itself: 150 coins for 5 moves into the bank of spare moves,
// or 200 coins for 3 power-ups, with the balance shown; it stays open for further exchanges until it is closed.
#pragma once

#include "shell/services.h"

#include "engine/scene.h"
#include "engine/text.h"

namespace screens {

class ExtraMovesOverlay : public engine::Scene {
public:
    explicit ExtraMovesOverlay(shell::Services& services) : services(services) {}
    void create(engine::Group& view) override;

private:
    void buypowerfn();
    void buyfn();
    void getappclosefn();

    shell::Services& services;
    engine::Text* text1 = nullptr;
};

}  // namespace screens
