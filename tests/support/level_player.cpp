/*
 * Turns boards, moves and readings given in cells and colour letters into what the base Player
 * understands. Letters become draws queued on the random source before the level is entered, and
 * cells become canvas points for touches. Results are read back from texts at fixed points, some
 * of which shift on the tall canvas.
 */
#include "level_player.h"

#include <string>

namespace testing_support {

int drawOf(char colour) {
    switch (colour) {
    case 'Y':
        return 4;
    case 'G':
        return 3;
    case 'B':
        return 1;
    case 'V':
        return 2;
    default:
        return 5;
    }
}

Arrangement bottomRow(const std::string& colours) {
    Arrangement cells;
    for (std::size_t k = 0; k < colours.size(); ++k) cells[{static_cast<int>(k) + 1, 7}] = colours[k];
    return cells;
}

Arrangement topRow(const std::string& colours) {
    Arrangement cells;
    for (std::size_t k = 0; k < colours.size(); ++k) cells[{static_cast<int>(k) + 1, 1}] = colours[k];
    return cells;
}

std::vector<int> boardDraws(const Arrangement& cells) {
    std::vector<int> draws;
    for (int column = 1; column <= 6; ++column) {
        for (int row = 1; row <= 7; ++row) {
            // Unnamed cell (1, 1) draws (1 + 2) % 5 + 1 = 4, and (1, 2) below it draws 5 % 5 + 1 =
            // 1.
            const auto named = cells.find({column, row});
            // column + 2 row differs, modulo 5, from that of every neighbour.
            draws.push_back(named != cells.end() ? drawOf(named->second) : (column + 2 * row) % 5 + 1);
        }
    }
    return draws;
}

LevelPlayer::LevelPlayer(const Start& start)
    : Player(Launch{.tall = start.tall, .platform = "Android", .stored = start.stored}), tall(start.tall) {
    // The base constructor has already launched the game, so the draws must be queued here, before
    // enterLevel builds the board from them.
    random.script(boardDraws(start.board));
    wait(500ms);  // start-up's fade to the splash
    enterLevel(start.level);
    if (start.play) tap(playButton());
}

void LevelPlayer::enterLevel(int level) {
    // The map's button enters a level with a fade of 50 ms.
    const std::string name = "level" + std::to_string(level) + (tall ? "i" : "");
    engine().scenes().gotoScene(name, {engine::Effect::Fade, 50ms});
    wait(100ms);
}

// Cells lie 105 pixels apart: column 1, row 7 is (57, 835), or (57, 935) when tall.
Vec2 LevelPlayer::at(Cell cell) const { return {105.0 * cell.column - 48, 105.0 * cell.row + (tall ? 200 : 100)}; }

void LevelPlayer::link(const std::vector<Cell>& cells) {
    std::vector<Vec2> path;
    for (const Cell& cell : cells) path.push_back(at(cell));
    drag(path);
}

void LevelPlayer::dropHoneyOn(Cell cell) {
    tap(powerIcon());
    drag({powerIcon(), at(cell)});
}

void LevelPlayer::topRowMoves(int count, int length, char colour) {
    std::vector<Cell> cells;
    for (int column = 1; column <= length; ++column) cells.push_back({column, 1});
    for (int move = 0; move < count; ++move) {
        // One draw for each linked piece: length 3 with 'Y' queues 4, 4, 4, so the next move finds
        // the same chain.
        random.script(std::vector<int>(static_cast<std::size_t>(length), drawOf(colour)));
        link(cells);
        wait(100ms);
    }
}

long long LevelPlayer::score() const {
    const auto text = textAt({500, tall ? 110.0 : 95.0});
    // Gives -1 when no text is there; std::stoll throws if the text does not start with a number.
    return text ? std::stoll(*text) : -1;
}

long long LevelPlayer::moves() const {
    const auto text = textAt({320, 40});
    return text ? std::stoll(*text) : -1;
}

std::string LevelPlayer::goalText() const { return textAt({130, tall ? 110.0 : 95.0}).value_or(""); }

}  // namespace testing_support
