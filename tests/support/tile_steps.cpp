/*
 * Builds one-colour boards and long chains for a board of 6 columns and 7 rows, plays moves with a
 * scripted refill, and finds pictures in the frame by file and centre.
 */
#include "tile_steps.h"

#include <algorithm>

namespace testing_support {

Arrangement allOf(char colour) {
    Arrangement cells;
    for (int column = 1; column <= 6; ++column) {
        for (int row = 1; row <= 7; ++row) cells[{column, row}] = colour;
    }
    return cells;
}

std::vector<Cell> everyCell() {
    std::vector<Cell> cells;
    for (int column = 1; column <= 6; ++column) {
        // Odd columns run from row 1 to 7 and even ones back, so (1,7) is followed by its
        // neighbour (2,7) and the chain never jumps.
        for (int k = 0; k < 7; ++k) cells.push_back({column, column % 2 == 1 ? 1 + k : 7 - k});
    }
    return cells;
}

void move(LevelPlayer& player, const std::vector<Cell>& cells, char colour) {
    // Queued before the link so the draws are ready when the refill asks, one for each linked
    // cell.
    player.random.script(std::vector<int>(cells.size(), drawOf(colour)));
    player.link(cells);
    player.wait(600ms);
}

std::vector<Cell> cellsShowing(const LevelPlayer& player, const std::string& file) {
    std::vector<Cell> cells;
    for (const auto& sprite : player.frame()) {
        if (sprite.source != file) continue;
        for (int column = 1; column <= 6; ++column) {
            for (int row = 1; row <= 7; ++row) {
                if (sprite.centre == player.at({column, row})) cells.push_back({column, row});
            }
        }
    }
    // Matches come in drawing order, so they are sorted to compare with a list of cells.
    std::ranges::sort(cells);
    return cells;
}

int countShowing(const Player& player, const std::string& prefix) {
    const auto shown = player.frame();
    return static_cast<int>(std::ranges::count_if(shown, [&](const auto& sprite) {
        return sprite.kind == engine::Sprite::Kind::Image && sprite.source.starts_with(prefix);
    }));
}

int depthAt(const Player& player, const std::string& file, Vec2 at) {
    const auto shown = player.frame();
    int depth = -1;
    for (std::size_t k = 0; k < shown.size(); ++k) {
        // The frame runs back to front, so a later match replaces an earlier one and the topmost
        // remains.
        if (shown[k].source == file && shown[k].centre == at) depth = static_cast<int>(k);
    }
    return depth;
}

}  // namespace testing_support
