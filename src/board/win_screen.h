// The screen over the board of a won level: its number, the score, the pots of the rating earned, and the
// buttons home, replay and forward. `storeWin` writes what a win keeps.
#pragma once

#include "board/level_def.h"

#include "engine/node.h"

#include <cstdint>
#include <functional>

namespace shell {
class Store;
}

namespace board {

// Raises the best score, unlocks the next level and raises the stored rating, never lowering it; gives the
// rating this win earned.
int storeWin(const shell::Store& store, const LevelDef& level, std::int64_t score);

class WinScreen {
public:
    struct Actions {
        std::function<void()> home;
        std::function<void()> replay;
        std::function<void()> forward;
    };
    WinScreen(engine::Group& layer, const LevelDef& level, const LayoutDef& layout, engine::Size canvas,
              std::int64_t score, int rating, Actions actions);

private:
    engine::Group& group;
};

}  // namespace board
