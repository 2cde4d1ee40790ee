/*
 * Turns a drawn frame into a board and searches it for a high-scoring chain. readBoard matches
 * sprites to cells by exact position and refuses a board that is moving or has a piece picked.
 * greedyChain then tries each cell as a start, depth first, and keeps the best path found until
 * the steps run out. Cells are numbered 0 to 41 down each column, so a set of them fits in one
 * 64-bit mask.
 */
#include "greedy_chain.h"

#include <algorithm>
#include <cstdint>

namespace testing_support {

namespace {
const std::string honey = "images/honey.png";

bool isPiece(const std::string& file) {
    return file == honey || (file.starts_with("images/Bear") && file.size() == 16 && file.ends_with(".png"));
}

bool isPicked(const std::string& file) {
    return file == "images/honeyon.png" || (file.starts_with("images/Bear") && file.ends_with("on.png"));
}

// The cell whose resting place is exactly this point.
std::optional<Cell> restingCell(Vec2 at, bool tall) {
    for (int column = 1; column <= 6; ++column) {
        for (int row = 1; row <= 7; ++row) {
            // Exact comparison works because resting places are whole numbers, which a double
            // holds without rounding.
            if (cellCentre({column, row}, tall) == at) return Cell{column, row};
        }
    }
    return std::nullopt;
}

// Undoes SeenBoard::index: 9 gives column 2, row 3, and (2 - 1) * 7 + 3 - 1 is 9 again.
Cell cellOf(int index) { return {index / 7 + 1, index % 7 + 1}; }

class Search {
public:
    Search(const SeenBoard& board, int tileWeight, long budget)
        : board(board), tileWeight(tileWeight), budget(budget) {}

    std::vector<Cell> run() {
        // The budget is shared by all starts, so on a rich board the early cells can use it up and
        // later ones are never tried.
        for (int start = 0; start < 42 && budget > 0; ++start) {
            path = {start};
            visited = std::uint64_t{1} << start;
            diagonals = 0;
            extend(board.pieces[static_cast<std::size_t>(start)], tileAt(start));
        }
        std::vector<Cell> cells;
        for (const int index : best) cells.push_back(cellOf(index));
        return cells;
    }

private:
    int tileAt(int index) const { return board.tileLayers[static_cast<std::size_t>(index)] > 0 ? 1 : 0; }

    // Extends the path by each allowed neighbour in turn. The colour stays honey until the first
    // bear joins and fixes it for the rest of the chain.
    void extend(const std::string& colour, int tiles) {
        if (--budget <= 0) return;
        const int length = static_cast<int>(path.size());
        // The 1000 taken off keeps a path below three from beating a real chain. At weight 3, four
        // pieces over two tiles score 4 + 3 * 2 = 10 and beat nine bare ones.
        const int value = length >= 3 ? length + tileWeight * tiles : length - 1000;
        if (value > bestValue) {
            bestValue = value;
            best = path;
        }
        const Cell from = cellOf(path.back());
        for (int dc = -1; dc <= 1; ++dc) {
            for (int dr = -1; dr <= 1; ++dr) {
                const Cell to{from.column + dc, from.row + dr};
                if ((dc == 0 && dr == 0) || to.column < 1 || to.column > 6 || to.row < 1 || to.row > 7) continue;
                const int index = static_cast<int>(SeenBoard::index(to));
                const std::uint64_t bit = std::uint64_t{1} << index;
                if (visited & bit) continue;
                const std::string& piece = board.pieces[static_cast<std::size_t>(index)];
                const bool joins = piece == honey || colour == honey || piece == colour;
                if (!joins) continue;
                // The two diagonals of a square cross at its middle: a chain takes at most one of them.
                std::uint64_t square = 0;
                if (dc != 0 && dr != 0) {
                    // Numbers the square by its upper left cell, six to a column pair. From (2,3)
                    // to (3,4) and from (3,3) to (2,4) both give bit 8, so the second is refused.
                    square = std::uint64_t{1}
                             << ((std::min(from.column, to.column) - 1) * 6 + std::min(from.row, to.row) - 1);
                    if (diagonals & square) continue;
                }
                visited |= bit;
                diagonals |= square;
                path.push_back(index);
                extend(colour == honey ? piece : colour, tiles + tileAt(index));
                // Undo the step exactly, or the next neighbour would be tried with cells and
                // diagonals still taken. For a straight step the square is 0 and the diagonals
                // stay as they are.
                path.pop_back();
                diagonals &= ~square;
                visited &= ~bit;
            }
        }
    }

    const SeenBoard& board;
    int tileWeight;
    long budget;
    std::vector<int> path;
    std::vector<int> best;
    int bestValue = -1'000'000;
    std::uint64_t visited = 0;
    std::uint64_t diagonals = 0;
};
}  // namespace

int SeenBoard::tilesLeft() const {
    return static_cast<int>(std::ranges::count_if(tileLayers, [](int layers) { return layers > 0; }));
}

// Cell (1,1) rests at (57, 205), or at (57, 305) in the tall layout.
Vec2 cellCentre(Cell cell, bool tall) { return {105.0 * cell.column - 48, 105.0 * cell.row + (tall ? 200 : 100)}; }

std::optional<SeenBoard> readBoard(const engine::Frame& frame, bool tall) {
    SeenBoard board;
    std::array<int, 42> pieces{};
    for (const auto& sprite : frame) {
        if (sprite.kind != engine::Sprite::Kind::Image) continue;
        if (isPicked(sprite.source)) return std::nullopt;
        const auto cell = restingCell(sprite.centre, tall);
        if (isPiece(sprite.source)) {
            if (!cell) return std::nullopt;  // still falling
            ++pieces[SeenBoard::index(*cell)];
            board.pieces[SeenBoard::index(*cell)] = sprite.source;
        } else if (cell && (sprite.source == "grid_box2.png" || sprite.source == "grid_box3.png")) {
            int& layers = board.tileLayers[SeenBoard::index(*cell)];
            // The larger count wins, so a cell showing both pictures reads as 2 whatever order
            // they are drawn in.
            layers = std::max(layers, sprite.source == "grid_box2.png" ? 2 : 1);
        }
    }
    // Also refuses a cell with no piece or with two, as when the frame shows no board at all.
    if (!std::ranges::all_of(pieces, [](int count) { return count == 1; })) return std::nullopt;
    return board;
}

std::vector<Cell> greedyChain(const SeenBoard& board, int tileWeight, long budget) {
    return Search(board, tileWeight, budget).run();
}

}  // namespace testing_support
