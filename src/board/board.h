// The board: 6 x 7 pieces over their cell tiles, with the hidden glow and highlight of every cell that show a
// chain. It makes pieces (of a random colour, or of a kept one), numbers them and rebuilds the highlights;
// what a chain or a clear does with them belongs to Chain and Clearing.
#pragma once

#include "board/cell.h"
#include "board/level_def.h"
#include "board/rules.h"

#include "engine/engine.h"
#include "engine/image.h"
#include "engine/random.h"

#include <array>
#include <functional>
#include <optional>

namespace board {

// One piece: a bear of one colour, or a honey power piece.
class Piece : public engine::Image {
public:
    Piece(Cell cell, Colour colour, double destinationY)
        : engine::Image(pieceImage(colour), {105, 105}), cell(cell), colour(colour), destinationY(destinationY) {}

    Cell cell;
    Colour colour;       // a honey piece takes the chain's colour while it lies next to the chain
    bool power = false;  // a honey piece keeps its power and its picture whatever colour it takes
    int id = 0;          // 0 until the next numbering, for a piece that a fall has just made
    bool marked = false;
    bool active = false;
    double destinationY;
};

// The highlighted picture of a cell, shown while its cell is in the chain. Its mark says what a clear clears.
class Highlight : public engine::Image {
public:
    Highlight(Cell cell, int id, Colour colour)
        : engine::Image(highlightImage(colour), {105, 105}), cell(cell), id(id) {}
    Cell cell;
    int id;
    bool marked = false;
};

class Board {
public:
    Board(engine::Group& view, engine::Group& highlightLayer, engine::Engine& engine, engine::Random& random,
          const LayoutDef& layout, const engine::Lifetime& attempt);

    void makeCellTiles();
    void fill();  // 42 random pieces sliding into their rows, numbered
    void makeGlows();

    Piece& newRandomGem(Cell cell);
    Piece& newPiece(Cell cell, Colour kept);  // stands in its row at once; honey makes a power piece
    void number();
    void rebuildHighlights();
    void removeHighlights();

    Piece& at(Cell cell) { return *pieces[index(cell)]; }
    void place(Cell cell, Piece& piece) { pieces[index(cell)] = &piece; }
    Highlight* highlightAt(Cell cell) { return highlights[index(cell)]; }
    engine::Image& glowAt(Cell cell) { return *glows[index(cell)]; }

    // The cell whose square holds the point; the board is hit-tested by cell, not by the pictures in it.
    std::optional<Cell> cellAt(engine::Vec2 point) const;
    engine::Vec2 centreOf(Cell cell) const { return {columnX(cell.column), layout.rowY(cell.row)}; }
    int honeyPieces() const;
    void bringPiecesToFront();

    const LayoutDef& layoutDef() const { return layout; }
    engine::Group& viewGroup() { return view; }

private:
    static std::size_t index(Cell cell) {
        return static_cast<std::size_t>(cell.column - 1) * boardRows + static_cast<std::size_t>(cell.row - 1);
    }
    engine::Group& view;
    engine::Group& highlightLayer;
    engine::Engine& engine;
    engine::Random& random;
    const LayoutDef& layout;
    const engine::Lifetime& attempt;
    std::array<Piece*, 42> pieces{};
    std::array<Highlight*, 42> highlights{};
    std::array<engine::Image*, 42> glows{};
};

}  // namespace board
