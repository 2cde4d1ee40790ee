/*
 * Keeps three parallel tables of pointers, to the piece, highlight and glow of each cell, while
 * the pictures themselves are added to the view and highlight groups. The tables start empty, and
 * at() and glowAt() dereference without a test, so fill() and makeGlows() come before any chain.
 * After pieces have moved, number() must run before rebuildHighlights(), which copies the new ids.
 */
#include "board/board.h"

#include <cmath>

namespace board {

using namespace std::chrono_literals;

Board::Board(engine::Group& view, engine::Group& highlightLayer, engine::Engine& engine, engine::Random& random,
             const LayoutDef& layout, const engine::Lifetime& attempt)
    : view(view), highlightLayer(highlightLayer), engine(engine), random(random), layout(layout), attempt(attempt) {}

void Board::makeCellTiles() {
    for (int row = 1; row <= boardRows; ++row) {
        for (int column = 1; column <= boardColumns; ++column) {
            // The tiles stand 2 pixels left of the pieces, as the artwork was drawn.
            view.add<engine::Image>("grid_box1.png", engine::Size{105, 105})
                .moveTo({cellPitch * column - 50.0, layout.rowY(row)});
        }
    }
}

void Board::fill() {
    forEachCell([&](Cell cell) { place(cell, newRandomGem(cell)); });
    number();
}

void Board::makeGlows() {
    forEachCell([&](Cell cell) {
        auto& glow = view.add<engine::Image>("glow/glow2.png", engine::Size{105, 105});
        glow.moveTo(centreOf(cell));
        glow.visible = false;
        glows[index(cell)] = &glow;
    });
}

// The caller must still store the piece with place(). Its id stays 0 until number() runs.
Piece& Board::newRandomGem(Cell cell) {
    const Colour colour = colourOfDraw(random.between(1, 5));
    auto& piece = view.add<Piece>(cell, colour, layout.rowY(cell.row));
    piece.moveTo({columnX(cell.column), layout.spawnY});
    engine.tweens().to(attempt, piece, {.y = piece.destinationY}, 100ms);
    return piece;
}

Piece& Board::newPiece(Cell cell, Colour kept) {
    auto& piece = view.add<Piece>(cell, kept, layout.rowY(cell.row));
    piece.power = kept == Colour::Honey;
    piece.moveTo(centreOf(cell));
    return piece;
}

// Cell {2, 3} gets 7 * 1 + 3 = 10. Chain indexes its arrays with these ids.
void Board::number() {
    forEachCell([&](Cell cell) { at(cell).id = cellId(cell); });
}

void Board::removeHighlights() {
    for (auto& highlight : highlights) {
        if (highlight) highlight->removeSelf();
        highlight = nullptr;
    }
}

void Board::rebuildHighlights() {
    removeHighlights();
    forEachCell([&](Cell cell) {
        Piece& piece = at(cell);
        // A chain may have lent this piece its colour, and the highlight's picture is chosen by
        // colour.
        if (piece.power) piece.colour = Colour::Honey;
        auto& highlight = highlightLayer.add<Highlight>(cell, piece.id, piece.colour);
        // The row it is bound for, since the piece may still be falling.
        highlight.moveTo({piece.x, piece.destinationY});
        highlight.visible = false;
        highlights[index(cell)] = &highlight;
    });
}

std::optional<Cell> Board::cellAt(engine::Vec2 point) const {
    const double half = cellPitch / 2.0;
    // A plain cast would round towards zero: 50 pixels left of the board gives -0.48, which floor
    // turns into column 0, outside, but a cast into column 1.
    const int column = static_cast<int>(std::floor((point.x - (columnX(1) - half)) / cellPitch)) + 1;
    const int row = static_cast<int>(std::floor((point.y - (layout.rowY(1) - half)) / cellPitch)) + 1;
    if (column < 1 || column > boardColumns || row < 1 || row > boardRows) return std::nullopt;
    return Cell{column, row};
}

int Board::honeyPieces() const {
    int count = 0;
    // Counted by power, because the colour of honey changes beside a chain.
    for (const Piece* piece : pieces) count += piece && piece->power ? 1 : 0;
    return count;
}

void Board::bringPiecesToFront() {
    forEachCell([&](Cell cell) { at(cell).toFront(); });
}

}  // namespace board
