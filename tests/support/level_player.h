// A player inside a level: the board arranged by scripting the random source, steps in cells rather than
// pixels, and what the board's texts say. Built on the whole-game Player.
#pragma once

#include "player.h"

#include <map>
#include <string>
#include <vector>

namespace testing_support {

struct Cell {
    int column = 1;
    int row = 1;
    friend auto operator<=>(const Cell&, const Cell&) = default;
};

// Colours by letter: Y G B V R. A cell not named gets a colour unlike all its neighbours, so that no chain
// forms on the board but those a test names.
using Arrangement = std::map<Cell, char>;
Arrangement bottomRow(const std::string& colours);
Arrangement topRow(const std::string& colours);
// The 42 draws that build the board, column by column, each from the top down.
std::vector<int> boardDraws(const Arrangement& cells);
int drawOf(char colour);

class LevelPlayer : public Player {
public:
    struct Start {
        int level = 1;
        std::map<std::string, std::string> stored;
        Arrangement board;
        bool tall = false;
        bool play = true;  // press Play on the information popup
    };
    explicit LevelPlayer(const Start& start);
    static LevelPlayer inLevel(int level, std::map<std::string, std::string> stored = {}, Arrangement board = {},
                               bool tall = false) {
        return LevelPlayer(Start{level, std::move(stored), std::move(board), tall});
    }

    Vec2 at(Cell cell) const;
    double barY() const { return tall ? 1080 : 926; }
    Vec2 playButton() const { return {320, tall ? 958.0 : 830.0}; }
    Vec2 homeButton() const { return tall ? Vec2{57, 1080} : Vec2{50, 926}; }
    Vec2 movesButton() const { return {320, barY()}; }
    Vec2 powerIcon() const { return tall ? Vec2{575, 1080} : Vec2{605, 926}; }
    Vec2 quitSure() const { return {320, tall ? 638.0 : 550.0}; }
    Vec2 quitClose() const { return {560, tall ? 443.0 : 355.0}; }

    // A finger down on the first cell, across the others, and up on the last.
    void link(const std::vector<Cell>& cells);
    void dropHoneyOn(Cell cell);
    // `count` moves, each linking the top row's first `length` pieces, which the refill makes again in `colour`.
    void topRowMoves(int count, int length, char colour = 'Y');
    void enterLevel(int level);

    long long score() const;
    long long moves() const;
    std::string goalText() const;

    bool tall;
};

}  // namespace testing_support
