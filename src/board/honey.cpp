/*
 * Turns a stored stock into a board-clearing piece, by way of an icon, a draggable drop and a
 * blast. A touch on the unlocked icon makes the drop, and letting go of the drop either places a
 * honey piece or brings the icon back. Placing costs nothing: the stock goes down only in blast,
 * when a clear reaches the piece. The count is not cached but read from the store each time, so
 * the icon has to be remade after a change to show it.
 */
#include "board/honey.h"

#include "shell/number.h"
#include "shell/sound.h"
#include "shell/store.h"

#include "engine/animation.h"

#include <algorithm>

namespace board {

namespace {
const std::vector<std::string> blastFrames{"powerups/anim1.png", "powerups/anim2.png", "powerups/anim3.png"};
}

HoneyPowerUp::HoneyPowerUp(Board& board, engine::Engine& engine, const engine::Lifetime& attempt,
                           const shell::Store& store, shell::Sound& sound)
    : board(board), engine(engine), attempt(attempt), store(store), sound(sound) {}

std::int64_t HoneyPowerUp::stock() const { return shell::countOf(store.top1().getFile("pwr.txt")); }

// Picture and listener both follow the stock at this moment; a later change of the stock leaves
// them as they are until the next call.
void HoneyPowerUp::makeIcon(bool listening) {
    if (icon) icon->removeSelf();
    const LayoutDef& layout = board.layoutDef();
    const bool locked = stock() < 1;
    icon = &board.viewGroup().add<engine::Image>(locked ? layout.powerIconLocked : layout.powerIconUnlocked,
                                                 layout.powerIconSize);
    icon->moveTo(layout.powerIconCentre);
    if (!listening) return;
    // Neither listener takes the touch: what lies under the icon hears it too.
    if (locked) {
        icon->setTouchListener([this](const engine::TouchEvent&) {
            if (onLockedTouch) onLockedTouch();
            return false;
        });
    } else {
        icon->setTouchListener([this](const engine::TouchEvent&) {
            makeDrop();
            return false;
        });
    }
}

void HoneyPowerUp::removeIconListener() {
    if (icon) icon->setTouchListener({});
}

void HoneyPowerUp::iconToFront() {
    if (icon) icon->toFront();
}

// A drag exists only from the touch that begins on the drop until its release, so without one this
// does nothing. The icon comes back deaf and needs a later makeIcon(true).
void HoneyPowerUp::recallDrop() {
    if (!drag) return;
    drag->drop->removeSelf();
    drag.reset();
    makeIcon(false);
}

// The drop covers the icon, so it is dragged by the next touch that begins on it.
void HoneyPowerUp::makeDrop() {
    sound.boosterfn();
    auto& drop = board.viewGroup().add<engine::Image>("honeydrop.png", engine::Size{105, 105});
    drop.moveTo(board.layoutDef().powerIconCentre);
    drop.setTouchListener([this, &drop](const engine::TouchEvent& event) { return dropTouched(drop, event); });
}

bool HoneyPowerUp::dropTouched(engine::Image& drop, const engine::TouchEvent& event) {
    // The drop lets its touches pass, so the icon beneath could hear them too and make a second
    // drop.
    removeIconListener();
    if (stock() < 1) return false;
    if (event.phase == engine::TouchPhase::Began) {
        event.focus(&drop);
        drag = Drag{&drop, drop.position()};
        return false;
    }
    // This ignores a touch that did not begin on this drop, and one whose drag recallDrop has
    // already ended.
    if (!drag || drag->drop != &drop) return false;
    drop.toFront();
    if (event.phase == engine::TouchPhase::Moved) {
        // Adding the finger's travel to the starting place keeps the drop from jumping to the
        // finger. From x 605, a touch that began at 600 and is now at 300 puts the drop at 305.
        drop.moveTo({drag->from.x + event.position.x - event.start.x, drag->from.y + event.position.y - event.start.y});
        return false;
    }
    blastAnims.clear();
    drag.reset();
    event.focus(nullptr);
    const std::optional<Cell> cell = board.cellAt(drop.position());
    // Every honey piece on the board will spend one power-up; a drop beyond the stock places nothing.
    const bool affordable = stock() > board.honeyPieces();
    drop.removeSelf();
    // With 3 in stock and 2 honey pieces on the board a drop may still be placed; with 3 pieces it
    // may not. A refused drop costs nothing and the icon listens again, while a placed one leaves
    // it deaf until a later makeIcon(true), such as the one in blast.
    if (cell && affordable && !(boardBusy && boardBusy())) {
        place(*cell);
    } else {
        makeIcon(true);
    }
    return false;
}

void HoneyPowerUp::place(Cell cell) {
    board.at(cell).colour = Colour::Honey;
    // One slot for each cell visited: k is not checked, so forEachCell may visit at most 42 cells.
    // Both passes must also visit them in the same order, or the colours would change places.
    std::array<Colour, 42> kept{};
    std::size_t k = 0;
    forEachCell([&](Cell each) {
        kept[k++] = board.at(each).colour;
        board.at(each).removeSelf();
    });
    k = 0;
    forEachCell([&](Cell each) { board.place(each, board.newPiece(each, kept[k++])); });
    board.number();
    Cell honey = cell;
    forEachCell([&](Cell each) {
        if (board.at(each).colour == Colour::Honey) honey = each;
    });
    board.rebuildHighlights();
    // The row's marks never score: the next touch on the board resets them before any chain can clear.
    for (int column = 1; column <= boardColumns; ++column) {
        const Cell each{column, honey.row};
        if (Highlight* highlight = board.highlightAt(each)) highlight->marked = true;
        blastAnimation({board.at(each).x, board.at(each).destinationY});
    }
    for (int row = 1; row <= boardRows; ++row) {
        const Cell each{honey.column, row};
        blastAnimation({board.at(each).x, board.at(each).destinationY});
    }
}

void HoneyPowerUp::blastAnimation(engine::Vec2 at) {
    auto& animation = board.viewGroup().add<engine::Animation>(blastFrames, engine::Size{105, 105});
    animation.speed = 0.15;
    animation.moveTo(at);
    animation.play(1, 3, 1, engine::Animation::AtEnd::Remove);
    blastAnims.push_back(&animation);
}

void HoneyPowerUp::blast(Cell cell) {
    // The animations remove themselves when they end, so pointers from an earlier blast must not
    // be kept.
    blastAnims.clear();
    for (int column = 1; column <= boardColumns; ++column) {
        const Cell each{column, cell.row};
        board.at(each).marked = true;
        if (Highlight* highlight = board.highlightAt(each)) highlight->marked = true;
        blastAnimation({board.at(each).x, board.at(each).destinationY});
    }
    for (int row = 1; row <= boardRows; ++row) {
        const Cell each{cell.column, row};
        blastAnimation({board.at(each).x, board.at(each).destinationY});
        board.at(each).marked = true;
        if (Highlight* highlight = board.highlightAt(each)) highlight->marked = true;
    }
    blastAnimation(board.at(cell).position());
    if (!blastAnims.empty()) blastAnims.back()->toFront();
    // The stock never falls below 0, however many honey pieces a board holds.
    store.updateFile("pwr.txt", std::max<std::int64_t>(stock() - 1, 0));
    // Remade after the stock is written: spending the last one takes it from 1 to 0 and the icon
    // turns locked.
    makeIcon(true);
}

}  // namespace board
