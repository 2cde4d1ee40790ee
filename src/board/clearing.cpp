#include "board/clearing.h"

#include "shell/sound.h"

#include <array>
#include <memory>

namespace board {

using namespace std::chrono_literals;

Clearing::Clearing(Board& board, Chain& chain, PlayState& play, ObstacleTiles& tiles, engine::Engine& engine,
                   const engine::Lifetime& attempt, shell::Sound& sound)
    : board(board), chain(chain), play(play), tiles(tiles), engine(engine), attempt(attempt), sound(sound) {}

void Clearing::clear() {
    // A newer move decides the end; the end test of the one before would judge a move that has not settled.
    if (endTest) engine.timers().cancel(*endTest);
    endTest.reset();
    score();
    chain.emptyBookkeeping();
    if (const int layers = tiles.hitMarked(board); layers > 0) {
        play.score += static_cast<std::int64_t>(obstacleHitBonus) * layers;
        play.showScore();
    }
    fall();
    dirty = true;
    ++refreshesPending;
    if (blastPending) {
        soundbool = true;
        blastPending = false;
        engine.timers().after(attempt, 500ms, [this] { refresh(); });
    } else {
        engine.timers().after(attempt, 50ms, [this] { refresh(); });
    }
    if (iconToFront) iconToFront();
}

// The scan reads the marks as it goes, so a blast's cells after the honey piece score in this same pass.
void Clearing::score() {
    const int points = chainPoints(chain.length());
    forEachCell([&](Cell cell) {
        const Highlight* highlight = board.highlightAt(cell);
        if (!highlight || !highlight->marked) return;
        Piece& piece = board.at(cell);
        piece.visible = true;
        piece.marked = true;
        if (piece.power) {
            piece.power = false;
            blastPending = true;
            ++passesPending;
            engine.timers().after(attempt, 50ms, [this] {
                --passesPending;
                clear();
            });
            play.score += blastBonus;
            if (onBlast) onBlast(cell);
        }
        play.showMoves(false);
        play.score += points;
        play.showScore();
    });
}

void Clearing::fall() {
    for (int column = 1; column <= boardColumns; ++column) {
        Piece& top = board.at({column, 1});
        if (!top.marked) continue;
        bounce();
        board.place({column, 1}, board.newRandomGem({column, 1}));
        top.removeSelf();
    }
    for (int row = 2; row <= boardRows; ++row) {
        for (int column = 1; column <= boardColumns; ++column) {
            Piece& aside = board.at({column, row});
            if (!aside.marked) continue;
            for (int s = row; s >= 2; --s) {
                Piece& above = board.at({column, s - 1});
                above.destinationY += cellPitch;
                engine.tweens().to(attempt, above, {.y = above.destinationY}, 100ms);
                above.cell.row += 1;
                board.place({column, s}, above);
                pulse({column, s});
            }
            bounce();
            board.place({column, 1}, board.newRandomGem({column, 1}));
            pulse({column, 1});
            aside.removeSelf();
        }
    }
}

void Clearing::bounce() {
    forEachCell([&](Cell cell) {
        if (board.at(cell).marked) pulse(cell);
    });
}

// The pulse belongs to the cell: each step scales whichever piece stands there at that moment.
void Clearing::pulse(Cell cell) {
    static constexpr std::array<double, 6> steps{0.9, 0.8, 1, 0.9, 0.8, 1};
    auto step = std::make_shared<std::size_t>(0);
    engine.timers().after(
        attempt, 50ms, [this, cell, step] { board.at(cell).setScale(steps[(*step)++ % steps.size()]); },
        static_cast<int>(steps.size()));
}

void Clearing::refresh() {
    --refreshesPending;
    if (soundbool) {
        soundbool = false;
    } else {
        sound.blastfn();
    }
    if (iconToFront) iconToFront();
    if (onRefresh) onRefresh();
    // While a blast's pass is still to come its marks must stand; and a board already tidied since the last
    // pass holds a chain begun after it opened, which this refresh leaves alone.
    if (dirty && !passPending()) tidy();
    tiles.countBroken();
    if (refreshesPending == 0 && !passPending()) {
        endTest = engine.timers().after(attempt, 500ms, [this] {
            endTest.reset();
            if (onEndTest) onEndTest();
        });
    }
}

void Clearing::tidy() {
    dirty = false;
    // A piece picked while the cleared pieces still fell belongs to no move: its chain goes whole.
    if (chain.length() > 0 || chain.positions() > 0) chain.reset();
    chain.removeLinks();
    forEachCell([&](Cell cell) {
        board.glowAt(cell).visible = false;
        board.at(cell).marked = false;
    });
    board.removeHighlights();
    board.number();
    play.touchEnabled = true;
    board.rebuildHighlights();
    forEachCell([&](Cell cell) { board.at(cell).visible = true; });
}

}  // namespace board
