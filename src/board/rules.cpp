/*
 * Turns plain values into colours, file names, points, ratings, neighbouring cells, angles and
 * number texts. The functions keep no state between calls, so they can be called in any order.
 * Input outside a function's range mostly ends in a fallback, such as an empty name, three empty
 * pots or no angle, rather than an error.
 */
#include "board/rules.h"

#include <cstdio>

namespace board {

Colour colourOfDraw(int draw) {
    // A draw of 5 leaves remainder 0 and becomes Red through the default, as does a negative draw,
    // whose remainder is never positive.
    switch (draw % 5) {
    case 4:
        return Colour::Yellow;
    case 3:
        return Colour::Green;
    case 1:
        return Colour::Blue;
    case 2:
        return Colour::Violet;
    default:
        return Colour::Red;
    }
}

namespace {
// The picture's name for each colour: "images/Bear1.png", and "images/Bear1on.png" for the delighted bear.
std::string pictureOf(Colour colour, const char* suffix) {
    const char* name = nullptr;
    switch (colour) {
    case Colour::Yellow:
        name = "Bear1";
        break;
    case Colour::Green:
        name = "Bear2";
        break;
    case Colour::Blue:
        name = "Bear3";
        break;
    case Colour::Violet:
        name = "Bear4";
        break;
    case Colour::Red:
        name = "Bear5";
        break;
    case Colour::Honey:
        name = "honey";
        break;
    }
    // A value that matches no case leaves the name null and gives an empty string.
    return name ? std::string("images/") + name + suffix + ".png" : std::string{};
}
}  // namespace

std::string pieceImage(Colour colour) { return pictureOf(colour, ""); }

std::string highlightImage(Colour colour) { return pictureOf(colour, "on"); }

int chainPoints(int length) {
    if (length <= 3) return 200;
    // Without this cap the formula below would still give 700 for 31 to 33, but 750 from 34 on,
    // since (34 - 4) / 3 is 10.
    if (length >= 31) return 700;  // 31 to 35 in the table, and every longer chain with them
    // 4-6 give 250, 7-9 300, ... 28-30 650: one band of 50 points for every three pieces.
    return 250 + 50 * ((length - 4) / 3);
}

int rating(std::int64_t score, std::int64_t goal, const std::array<int, 6>& offsets) {
    // Going down from 7, the first offset reached is the highest rating earned. With goal 1000 and
    // offsets 100, 200, up to 600, a score of 1350 misses 1400 but reaches 1300, the offset at
    // index 2, and rates 4.
    for (int r = 7; r >= 2; --r) {
        if (score >= goal + offsets[static_cast<std::size_t>(r - 2)]) return r;
    }
    // A score that reaches no offset ends here even if it is short of the goal, so a 1 does not
    // prove a win.
    return 1;
}

std::array<std::string, 3> ratingPots(std::optional<std::int64_t> stored) {
    const std::string full = "images/pot.png";
    const std::string empty = "images/emptyPot.png";
    const std::string third = "images/fill_3.png";
    const std::string twoThirds = "images/fill_6.png";
    // This check leaves 7 as the only value that can reach the default below.
    if (!stored || *stored < 1 || *stored > 7) return {empty, empty, empty};
    switch (*stored) {
    case 1:
        return {full, empty, empty};
    case 2:
        return {full, third, empty};
    case 3:
        return {full, twoThirds, empty};
    case 4:
        return {full, full, empty};
    case 5:
        return {full, full, third};
    case 6:
        return {full, full, twoThirds};
    default:
        return {full, full, full};
    }
}

std::vector<Cell> neighbours(Cell cell) {
    std::vector<Cell> around;
    // Columns and rows count from 1, and the result runs column by column: cell (1, 1) gives (1,
    // 2), (2, 1), (2, 2).
    for (int dc = -1; dc <= 1; ++dc) {
        for (int dr = -1; dr <= 1; ++dr) {
            const Cell next{cell.column + dc, cell.row + dr};
            if ((dc == 0 && dr == 0) || next.column < 1 || next.column > boardColumns || next.row < 1 ||
                next.row > boardRows)
                continue;
            around.push_back(next);
        }
    }
    return around;
}

// The comparisons are exact, so both points must be cell centres worked out the same way; a tiny
// rounding difference gives no angle. Only the diagonals check for a distance of one pitch: the
// same column gives 0 and the same row -90 however far apart the points are.
std::optional<double> linkTurn(double x, double y, double px, double py) {
    const double pitch = cellPitch;
    if (x == px) return 0;
    if (x == px - pitch && y == py - pitch) return -45;
    if (x == px - pitch && y == py + pitch) return 45;
    if (x == px + pitch && y == py + pitch) return 135;
    if (x == px + pitch && y == py - pitch) return -135;
    if (y == py) return -90;
    return std::nullopt;
}

std::string padded(std::int64_t value) {
    char text[32];
    // The width of 2 is a minimum, so 100 is written whole; a 64-bit value takes at most 20
    // characters and fits the buffer.
    std::snprintf(text, sizeof text, "%2lld", static_cast<long long>(value));
    return text;
}

// Written whole rather than as " " + padded(value), which GCC's optimiser mistakes for an overlapping copy.
std::string blankPadded(std::int64_t value) {
    char text[32];
    std::snprintf(text, sizeof text, " %2lld", static_cast<long long>(value));
    return text;
}

}  // namespace board
