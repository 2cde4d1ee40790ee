// The chain the finger links across pieces of one colour: selection, the neighbour rule (with honey joining
// any colour), the links between pieces, stepping back and dropping a chain. A chain of three or more that
// ends is handed on, through `onClear`, to be cleared.
#pragma once

#include "board/board.h"
#include "board/play_state.h"

#include "engine/animation.h"
#include "engine/device.h"
#include "engine/touch.h"

#include <array>
#include <functional>
#include <vector>

namespace shell {
class Sound;
}

namespace board {

// A link between two pieces of the chain, turned by the direction of the step it shows.
class Link : public engine::Animation {
public:
    Link(engine::Vec2 midpoint, double turn);
    engine::Vec2 midpoint;
    double turn;
};

class Chain {
public:
    Chain(Board& board, PlayState& play, shell::Sound& sound, engine::Random& random, const engine::Device& device);

    std::function<void()> onClear;                 // a chain of three or more has ended; a move is used
    std::function<bool(engine::Vec2)> overButton;  // a finger over an enabled button of the bar
    std::function<bool()> locked;                  // nothing may change the marks (a pass is still to come)

    // Every phase of a finger on the level's background reaches the board here.
    void touch(const engine::TouchEvent& event);

    void reset();             // drops the chain
    void emptyBookkeeping();  // what the clear pass forgets of the chain at once
    void removeLinks();
    int length() const { return chainLength; }
    int positions() const { return chainPointCount; }

private:
    void endRule(bool locking);
    void select(Cell cell, bool onHighlight);
    void activate(Cell cell);
    void inactivateAll();
    void extend(Cell cell);
    void backCheck(Cell cell);
    void stepBack(int id);
    void takeOut(Cell cell);
    void drawLink(engine::Vec2 newest, std::optional<engine::Vec2> previous);
    std::optional<Cell> cellAtPosition(int position) const;
    void record(const Piece& piece);

    Board& board;
    PlayState& play;
    shell::Sound& sound;
    engine::Random& random;
    const engine::Device& device;

    int chainLength = 0;
    int chainPointCount = 0;
    std::array<int, 43> chainOrder{};           // by piece id: its position in the chain
    std::array<engine::Vec2, 43> chainPoint{};  // by position: where the piece stood (its cell's centre)
    std::array<bool, 43> dragAdded{};           // by piece id
    std::vector<Link*> chainLinks;
    bool linkDrawn = false;
};

}  // namespace board
