// The two-layer tiles that lie fixed under some cells from level 11 on. The board engine calls them at each
// point where a tile can matter (the build, the clear pass, the meter's first pot, the refresh, the win test);
// a level without tiles runs the very same code over an empty list.
#pragma once

#include "board/board.h"
#include "board/cell.h"

#include "engine/geometry.h"
#include "engine/image.h"

#include <optional>
#include <vector>

namespace board {

inline constexpr int obstacleHitBonus = 1000;  // for every layer broken

// A tile shows its first layer while Intact and its second while Cracked; a Broken tile shows nothing and waits
// for the next refresh to be Counted, once.
enum class ObstacleState { Intact, Cracked, Broken, Counted };

struct ObstacleTile {
    Cell cell;
    ObstacleState state = ObstacleState::Intact;
    engine::Image* layer1 = nullptr;
    engine::Image* layer2 = nullptr;
};

class ObstacleTiles {
public:
    // The break animations play in `breakLayer`, over the board and under the popups and end screens, at the
    // pictures' size.
    ObstacleTiles(const std::vector<Cell>& cells, engine::Group& breakLayer, engine::Size breakSize);

    // The build, after the highlights: the tiles, in index order, under the pieces.
    void build(Board& board);
    // The clear pass, after the chain's bookkeeping is emptied and before the fall: every tile under a marked
    // cell loses one layer. Gives the layers broken, each worth obstacleHitBonus.
    int hitMarked(Board& board);
    // The refresh, before the end test is set up: tiles broken since the last refresh are counted once.
    void countBroken();
    // The win needs every tile counted broken; with no tiles there is nothing to break.
    bool allCounted() const { return obstaclesBroken == count(); }
    // The meter's first pot: a frame may need a number of layers broken besides its score.
    bool hitsReach(std::optional<int> gate) const { return !gate || obstacleHits >= *gate; }
    int count() const { return static_cast<int>(tiles.size()); }
    // The tiles that have taken their second hit, counted or not.
    int broken() const { return count() - obstaclesLeft; }

private:
    void playBreak(engine::Vec2 centre);

    engine::Group& breakLayer;
    engine::Size breakSize;
    std::vector<ObstacleTile> tiles;
    int obstaclesLeft;
    int obstaclesBroken = 0;
    int obstacleHits = 0;  // of the two layers a tile holds, so at most twice the count
};

}  // namespace board
