#include "board/obstacle_tiles.h"

namespace board {

// The tile levels give these their layers, hits and breaks; over an empty list each leaves the board as it is.

void ObstacleTiles::build(Board& board) {
    if (cells.empty()) return;
    board.bringPiecesToFront();
}

void ObstacleTiles::hitMarked(Board& /*board*/) {}

void ObstacleTiles::countBroken() {}

}  // namespace board
