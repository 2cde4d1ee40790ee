// What the parts of one attempt at a level share: the moves and the score with the texts that show them, and
// the gate that lets the board take new fingers.
#pragma once

#include "board/rules.h"

#include "engine/text.h"

#include <cstdint>

namespace board {

struct PlayState {
    int movesLeft = 0;
    std::int64_t score = 0;
    bool touchEnabled = true;
    engine::Text* movesText = nullptr;
    engine::Text* scoreText = nullptr;

    // The clear pass writes the moves without the leading blank that every other writer puts there.
    void showMoves(bool leadingBlank = true) const {
        if (movesText) movesText->text = leadingBlank ? blankPadded(movesLeft) : padded(movesLeft);
    }
    void showScore() const {
        if (scoreText) scoreText->text = blankPadded(score);
    }
};

}  // namespace board
