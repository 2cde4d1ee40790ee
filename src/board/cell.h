// A cell of the board, written (column, row): columns 1 to 6 from the left, rows 1 to 7 from the top.
#pragma once

namespace board {

struct Cell {
    int column = 1;
    int row = 1;
    friend bool operator==(const Cell&, const Cell&) = default;
};

inline constexpr int boardColumns = 6;
inline constexpr int boardRows = 7;
inline constexpr int cellPitch = 105;
inline constexpr int minChainLength = 3;

// Every cell in the order the board is always walked: column by column, each from the top row down.
template <class Fn>
void forEachCell(Fn&& fn) {
    for (int column = 1; column <= boardColumns; ++column) {
        for (int row = 1; row <= boardRows; ++row) fn(Cell{column, row});
    }
}

// The number a piece carries after every numbering: 1 to 42, column by column.
constexpr int cellId(Cell cell) { return boardRows * (cell.column - 1) + cell.row; }

}  // namespace board
