/*
 * Turns the phases of a finger into a chain of marked pieces. touch() picks the first piece with
 * select(), adds others through extend(), takes the newest out through backCheck() and ends the
 * chain in endRule(). Two tables must agree: chainOrder gives a position by piece id, and
 * chainPoint a cell centre by position, both counted from 1 so that 0 means none. The marks and
 * pictures live on the board's pieces, highlights and glows, and are undone separately.
 */
#include "board/chain.h"

#include "shell/sound.h"

namespace board {

namespace {
const std::vector<std::string> linkFrames{"lines/line1.png", "lines/line2.png", "lines/line3.png", "lines/line4.png"};
// Unused positions hold {0, 0}. A zero in either coordinate counts as empty, so no cell centre may
// have one.
bool filled(engine::Vec2 point) { return point.x != 0 && point.y != 0; }
}  // namespace

Link::Link(engine::Vec2 midpoint, double turn)
    : engine::Animation(linkFrames, {30, 105}), midpoint(midpoint), turn(turn) {
    speed = 0.15;
    rotation = turn;
    moveTo(midpoint);
    play();
}

Chain::Chain(Board& board, PlayState& play, shell::Sound& sound, engine::Random& random, const engine::Device& device)
    : board(board), play(play), sound(sound), random(random), device(device) {}

void Chain::touch(const engine::TouchEvent& event) {
    if (locked && locked()) return;
    if (overButton && overButton(event.position)) return;  // the button has it; the chain waits
    const std::optional<Cell> cell = board.cellAt(event.position);
    const bool began = event.phase == engine::TouchPhase::Began;
    if (!cell) {
        // The finger is still down here, so a chain long enough to clear also disables touch,
        // until Clearing::tidy() enables it again.
        endRule(true);
        return;
    }
    const Highlight* highlight = board.highlightAt(*cell);
    const bool onHighlight = highlight && highlight->visible;
    // Tested before touchEnabled, so lifting the finger settles the chain even while touch is
    // disabled.
    if (event.ends()) {
        endRule(false);
    } else if (!play.touchEnabled) {
        return;
    } else if (onHighlight) {
        if (began) {
            select(*cell, true);
        } else if (board.at(*cell).marked) {
            backCheck(*cell);
        }
    } else if (began) {
        endRule(true);
        // The clear may have moved another piece into the cell; the finger is on whatever stands there now.
        select(*cell, false);
    } else {
        const Piece& piece = board.at(*cell);
        if (!piece.marked && piece.active) extend(*cell);
    }
}

void Chain::endRule(bool locking) {
    // A chain of two is dropped at no cost; one of three uses a move.
    if (chainLength >= minChainLength) {
        if (locking) play.touchEnabled = false;
        --play.movesLeft;
        if (onClear) onClear();
    } else {
        reset();
    }
}

void Chain::record(const Piece& piece) {
    // A piece already recorded keeps its position, so select() may call this again after extend()
    // has.
    if (piece.id < 1 || chainOrder[static_cast<std::size_t>(piece.id)] != 0) return;
    ++chainPointCount;
    chainOrder[static_cast<std::size_t>(piece.id)] = chainPointCount;
    // A piece may still be falling; its place in the chain is the centre of its cell.
    chainPoint[static_cast<std::size_t>(chainPointCount)] = board.centreOf(piece.cell);
}

void Chain::select(Cell cell, bool onHighlight) {
    if (play.movesLeft < 1) return;
    // Passes the number of links so far: 0 for the first piece, 1 for the second, whose link
    // extend() has already drawn.
    sound.dragsoundfn(static_cast<int>(chainLinks.size()));
    Piece& piece = board.at(cell);
    Highlight* highlight = board.highlightAt(cell);
    // Touching a piece that is already marked must not lengthen the chain again.
    const bool wasMarked = onHighlight ? (highlight && highlight->marked) : piece.marked;
    if (!wasMarked) ++chainLength;
    if (!onHighlight) piece.marked = true;
    piece.active = true;
    activate(cell);
    if (highlight) {
        highlight->marked = true;
        highlight->visible = true;
    }
    piece.visible = false;
    forEachCell([&](Cell each) {
        Highlight* shown = board.highlightAt(each);
        if (shown && shown->marked) {
            shown->visible = true;
            board.glowAt(each).visible = true;
        }
    });
    record(piece);
}

// Honey beside the centre takes its colour first and so passes the comparison below. A honey
// centre activates every neighbour, so the chain can go on in another colour.
void Chain::activate(Cell cell) {
    const Piece& centre = board.at(cell);
    const std::vector<Cell> around = neighbours(cell);
    for (Cell each : around) {
        Piece& piece = board.at(each);
        if (piece.colour == Colour::Honey) piece.colour = centre.colour;
    }
    for (Cell each : around) {
        Piece& piece = board.at(each);
        if (centre.power || piece.colour == centre.colour) piece.active = true;
    }
}

void Chain::inactivateAll() {
    forEachCell([&](Cell cell) { board.at(cell).active = false; });
}

void Chain::extend(Cell cell) {
    Piece& piece = board.at(cell);
    if (piece.id < 1) return;  // made by a fall and not numbered yet: it cannot join
    const auto id = static_cast<std::size_t>(piece.id);
    // Recorded on trial, because the link is drawn from the recorded points. After two pieces this
    // one gets position 3; if its link is refused, position 3 is emptied and the count returns to
    // 2.
    record(piece);
    const auto newest = static_cast<std::size_t>(chainPointCount);
    std::optional<engine::Vec2> previous;
    if (chainPointCount > 1) previous = chainPoint[newest - 1];
    drawLink(chainPoint[newest], previous);
    if (linkDrawn) {
        // Only pieces added by dragging can be taken out again; the first, picked by select()
        // alone, stays.
        dragAdded[id] = true;
        // From here only neighbours of the newest piece may join.
        inactivateAll();
        select(cell, false);
    } else {
        chainPoint[newest] = {};
        --chainPointCount;
        chainOrder[id] = 0;
    }
}

void Chain::drawLink(engine::Vec2 newest, std::optional<engine::Vec2> previous) {
    random.seed(static_cast<std::uint64_t>(device.wallClock()));
    if (!previous) return;
    const engine::Vec2 midpoint{(newest.x + previous->x) / 2, (newest.y + previous->y) / 2};
    // The two diagonals of a square share their midpoint, which is what stops a chain crossing itself.
    for (const Link* link : chainLinks) {
        if (link->midpoint == midpoint) {
            linkDrawn = false;
            return;
        }
    }
    linkDrawn = true;
    const std::optional<double> turn = linkTurn(newest.x, newest.y, previous->x, previous->y);
    if (!turn) return;
    chainLinks.push_back(&board.viewGroup().add<Link>(midpoint, *turn));
}

std::optional<Cell> Chain::cellAtPosition(int position) const {
    if (position < 1 || position > chainPointCount) return std::nullopt;
    const engine::Vec2 point = chainPoint[static_cast<std::size_t>(position)];
    if (!filled(point)) return std::nullopt;
    return board.cellAt(point);
}

void Chain::backCheck(Cell cell) {
    const Piece& piece = board.at(cell);
    if (piece.id < 1) return;
    const int k = chainOrder[static_cast<std::size_t>(piece.id)];
    // Only the last piece but one steps back: in a chain of four, k = 3 takes out the fourth,
    // while k = 2 or 4 does nothing.
    if (k >= 1 && k + 1 == chainPointCount && filled(chainPoint[static_cast<std::size_t>(k) + 1])) stepBack(piece.id);
}

void Chain::stepBack(int id) {
    if (const auto last = cellAtPosition(chainOrder[static_cast<std::size_t>(id)] + 1)) takeOut(*last);
}

void Chain::takeOut(Cell cell) {
    Piece& piece = board.at(cell);
    if (piece.id < 1 || !dragAdded[static_cast<std::size_t>(piece.id)]) return;
    const auto id = static_cast<std::size_t>(piece.id);
    Highlight* highlight = board.highlightAt(cell);
    piece.marked = false;
    if (highlight) {
        highlight->marked = false;
        highlight->visible = false;
    }
    --chainLength;
    board.glowAt(cell).visible = false;
    piece.visible = true;
    // Needs chainOrder[id], so it runs before that is zeroed. The piece before becomes the newest
    // again, and its neighbours may join.
    if (const auto before = cellAtPosition(chainOrder[id] - 1)) {
        if (Highlight* shown = board.highlightAt(*before)) shown->visible = true;
        board.glowAt(*before).visible = true;
        inactivateAll();
        activate(*before);
    }
    // Empties the last position, so the piece taken out must be the newest.
    chainPoint[static_cast<std::size_t>(chainPointCount)] = {};
    chainOrder[id] = 0;
    dragAdded[id] = false;
    --chainPointCount;
    if (!chainLinks.empty()) {
        chainLinks.back()->removeSelf();
        chainLinks.pop_back();
    }
    // One link left means two pieces. Honey gets its own colour back, because activate() recolours
    // only pieces whose colour is Honey.
    if (chainLinks.size() == 1) {
        forEachCell([&](Cell each) {
            if (board.at(each).power) board.at(each).colour = Colour::Honey;
        });
    }
}

// Leaves the marks alone: later passes of Clearing find their pieces by the highlights' marks.
void Chain::emptyBookkeeping() {
    chainLength = 0;
    chainPointCount = 0;
    chainOrder.fill(0);
    chainPoint.fill({});
    dragAdded.fill(false);
}

void Chain::removeLinks() {
    for (Link* link : chainLinks) link->removeSelf();
    chainLinks.clear();
}

void Chain::reset() {
    emptyBookkeeping();
    removeLinks();
    forEachCell([&](Cell cell) {
        Piece& piece = board.at(cell);
        // Honey beside the chain was recoloured without being marked, so this covers every cell.
        if (piece.power) piece.colour = Colour::Honey;
        Highlight* highlight = board.highlightAt(cell);
        if (highlight && highlight->marked) {
            piece.visible = true;
            highlight->visible = false;
            board.glowAt(cell).visible = false;
            piece.marked = false;
            highlight->marked = false;
        }
    });
    inactivateAll();
}

}  // namespace board
