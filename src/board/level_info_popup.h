// The popup over every newly built board: the level's number, its target, the best score and rating, the
// power-up burst, the number of tiles in a level with tiles, Play and close. It holds the controls until Play.
#pragma once

#include "board/level_def.h"

#include "engine/button.h"
#include "engine/node.h"

#include <cstdint>
#include <functional>

namespace shell {
class Store;
}

namespace board {

class LevelInfoPopup {
public:
    struct Actions {
        std::function<void()> play;
        std::function<void()> close;
        std::function<void()> powerShop;
    };
    LevelInfoPopup(engine::Group& layer, const shell::Store& store, const LevelDef& level, const LayoutDef& layout,
                   engine::Size canvas, engine::Size playButtonSize, Actions actions);

    // The unlocked burst while power-ups are owned, else the locked one that leads to the shop.
    void showBurst(std::int64_t stock);
    void setEnabled(bool on);
    void remove();

private:
    engine::Group& group;
    engine::Button* powup = nullptr;
    engine::Button* powup1 = nullptr;
    engine::Button* poweup = nullptr;
    engine::Button* closebtn = nullptr;
};

}  // namespace board
