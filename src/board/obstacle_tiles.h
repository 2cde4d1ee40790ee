// The two-layer tiles that lie fixed under some cells from level 11 on. The board engine calls them at each
// point where a tile can matter (the build, the clear pass, the meter's first pot, the refresh, the win test);
// a level without tiles runs the very same code over an empty list.
#pragma once

#include "board/board.h"
#include "board/cell.h"

#include <optional>
#include <vector>

namespace board {

class ObstacleTiles {
public:
    explicit ObstacleTiles(std::vector<Cell> cells) : cells(std::move(cells)) {}

    // The build, after the highlights: the tiles under the pieces.
    void build(Board& board);
    // The clear pass, after the chain's bookkeeping is emptied and before the fall: tiles under marked cells.
    void hitMarked(Board& board);
    // The refresh, before the end test is set up: tiles broken since the last refresh are counted once.
    void countBroken();
    // The win needs every tile counted broken; with no tiles there is nothing to break.
    bool allCounted() const { return counted == static_cast<int>(cells.size()); }
    // The meter's first pot: a frame may need a number of layers broken besides its score.
    bool hitsReach(std::optional<int> gate) const { return !gate || hits >= *gate; }
    int count() const { return static_cast<int>(cells.size()); }

private:
    std::vector<Cell> cells;
    int hits = 0;
    int counted = 0;
};

}  // namespace board
