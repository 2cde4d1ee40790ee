// The screen over the board when the moves ran out short of a win: the score, in a level with tiles the tiles
// broken out of all, the meter's first pot, and the buttons home, replay and buy (5 more moves).
#pragma once

#include "board/level_def.h"

#include "engine/button.h"
#include "engine/node.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace board {

// The tiles of a level that have taken both their hits, out of all its tiles.
struct TileTally {
    int broken;
    int total;
};

class OutOfMovesScreen {
public:
    struct Actions {
        std::function<void()> home;
        std::function<void()> replay;
        std::function<void()> buy;
    };
    OutOfMovesScreen(engine::Group& layer, const LayoutDef& layout, engine::Size canvas, std::int64_t score,
                     int meterStep, std::optional<TileTally> tiles, Actions actions);

    // An overlay over the screen locks its buttons; the tall layout leaves its home button alone.
    void setEnabled(bool on);
    void remove() { group.removeSelf(); }

private:
    engine::Group& group;
    const LayoutDef& layout;
    engine::Button* home = nullptr;
    engine::Button* replay = nullptr;
    engine::Button* buy = nullptr;
};

}  // namespace board
