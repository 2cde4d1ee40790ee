// The clear of a finished chain: it scores every marked cell, sets off the blast of a honey piece, lets the
// pieces above fall and refills the columns, then tidies the board and opens it again. Once a move has fully
// settled it asks for the end test.
#pragma once

#include "board/board.h"
#include "board/chain.h"
#include "board/obstacle_tiles.h"
#include "board/play_state.h"

#include "engine/engine.h"

#include <functional>
#include <optional>

namespace shell {
class Sound;
}

namespace board {

inline constexpr int blastBonus = 1500;

class Clearing {
public:
    Clearing(Board& board, Chain& chain, PlayState& play, ObstacleTiles& tiles, engine::Engine& engine,
             const engine::Lifetime& attempt, shell::Sound& sound);

    std::function<void(Cell)> onBlast;  // a honey piece was reached: its row and column are marked
    std::function<void()> onRefresh;    // the meter follows the score
    std::function<void()> onEndTest;    // the last move has settled
    std::function<void()> iconToFront;

    void clear();
    // A second pass of a blast is still to come: nothing may change the marks until it has run.
    bool passPending() const { return passesPending > 0; }

private:
    void score();
    void fall();
    void bounce();
    void pulse(Cell cell);
    void refresh();
    void tidy();

    Board& board;
    Chain& chain;
    PlayState& play;
    ObstacleTiles& tiles;
    engine::Engine& engine;
    const engine::Lifetime& attempt;
    shell::Sound& sound;

    int refreshesPending = 0;
    int passesPending = 0;
    bool blastPending = false;
    bool soundbool = false;
    bool dirty = false;  // a pass has cleared cells that no refresh has tidied yet
    std::optional<engine::TimerId> endTest;
};

}  // namespace board
