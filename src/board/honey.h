// The honey power-up: the icon on the bottom bar, the honey drop that the player drags onto a cell, and the
// blast of a honey piece when a clear reaches it. The stock lives in "pwr.txt".
#pragma once

#include "board/board.h"

#include "engine/engine.h"
#include "engine/touch.h"

#include <functional>

namespace shell {
class Sound;
class Store;
}  // namespace shell

namespace board {

class HoneyPowerUp {
public:
    HoneyPowerUp(Board& board, engine::Engine& engine, const engine::Lifetime& attempt, const shell::Store& store,
                 shell::Sound& sound);

    std::function<void()> onLockedTouch;  // the locked icon opens the extra-moves overlay
    std::function<bool()> boardBusy;      // a blast's pass is still to come: no drop may remake the board

    // The build makes the icon without a listener; Play and every later remake give it one.
    void makeIcon(bool listening);
    void removeIconListener();
    void iconToFront();
    // Play ended under a drop being dragged: the drop goes back to the icon, placing nothing.
    void recallDrop();
    // A clear reached a honey piece: its row and column are marked and one power-up is spent.
    void blast(Cell cell);
    std::int64_t stock() const;

private:
    void makeDrop();
    bool dropTouched(engine::Image& drop, const engine::TouchEvent& event);
    void place(Cell cell);
    void blastAnimation(engine::Vec2 at);

    Board& board;
    engine::Engine& engine;
    const engine::Lifetime& attempt;
    const shell::Store& store;
    shell::Sound& sound;
    engine::Image* icon = nullptr;
    std::vector<engine::Node*> blastAnims;

    struct Drag {
        engine::Image* drop = nullptr;
        engine::Vec2 from;
    };
    std::optional<Drag> drag;
};

}  // namespace board
