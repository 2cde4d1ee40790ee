// The quit confirmation over the board: its sure button spends a life and leaves for the map, its close button
// goes back to what was there before.
#pragma once

#include "board/level_def.h"

#include "engine/node.h"

#include <functional>

namespace board {

class QuitPopup {
public:
    QuitPopup(engine::Group& layer, const LayoutDef& layout, engine::Size canvas, std::function<void()> yes,
              std::function<void()> no);
    void remove() { group.removeSelf(); }

private:
    engine::Group& group;
};

}  // namespace board
