// The arithmetic of a level, as free functions of plain values: points, ratings, the meter's frames, the
// neighbour rule, the turn of a link and how the board writes its numbers.
#pragma once

#include "board/cell.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace board {

enum class Colour { Yellow, Green, Blue, Violet, Red, Honey };

// The random draw 1..5 gives a colour by its remainder after 5; honey is never drawn.
Colour colourOfDraw(int draw);
std::string pieceImage(Colour colour);
std::string highlightImage(Colour colour);

// Points for each piece of a chain of `length`; a chain longer than the table still scores its top band.
int chainPoints(int length);

// The rating 1..7 of a won level: 1 at the goal, then one more for each offset the score reaches.
int rating(std::int64_t score, std::int64_t goal, const std::array<int, 6>& offsets);
// The three pots that show a rating; anything but 1..7 shows three empty pots.
std::array<std::string, 3> ratingPots(std::optional<std::int64_t> rating);

// The cells around a cell that lie on the board: eight inside, five on an edge, three in a corner.
std::vector<Cell> neighbours(Cell cell);

// The turn in degrees of a link drawn from `previous` to `newest` (screen y grows downward), if any fits.
std::optional<double> linkTurn(double x, double y, double px, double py);

// The board's numbers, as "%2.0f" writes them ("14", " 5"); the texts that begin with a blank add one more.
std::string padded(std::int64_t value);
std::string blankPadded(std::int64_t value);

}  // namespace board
