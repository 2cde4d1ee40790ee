// The board as a player reads it off the screen, once every piece has come to rest, and the chain a greedy player
// picks on it: the longest of one colour, honey joining any, that never crosses itself, tiles counting extra.
#pragma once

#include "level_player.h"

#include "engine/frame.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

struct SeenBoard {
    // The picture at each cell, column by column from the top down; "images/honey.png" is a honey piece.
    std::array<std::string, 42> pieces;
    // The layers of tile still to break at each cell: 2 whole, 1 cracked, 0 none.
    std::array<int, 42> tileLayers{};

    const std::string& at(Cell cell) const { return pieces[index(cell)]; }
    int tileAt(Cell cell) const { return tileLayers[index(cell)]; }
    int tilesLeft() const;
    static std::size_t index(Cell cell) { return static_cast<std::size_t>((cell.column - 1) * 7 + cell.row - 1); }
};

// Where a cell's piece rests in each layout.
Vec2 cellCentre(Cell cell, bool tall);

// The board in the frame, if every cell holds exactly one piece at rest and none is picked.
std::optional<SeenBoard> readBoard(const engine::Frame& frame, bool tall);

// The longest chain on the board, each tile under it counting as `tileWeight` more pieces; shorter than three
// when the board holds no chain. The search gives up after `budget` steps and keeps the best so far.
std::vector<Cell> greedyChain(const SeenBoard& board, int tileWeight = 3, long budget = 60'000);

}  // namespace testing_support
