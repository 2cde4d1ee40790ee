// Steps for the levels with tiles: a board all of one colour, on which any path the finger takes is a chain,
// moves whose refill keeps it so, and what the player sees of the tiles cell by cell.
#pragma once

#include "level_player.h"

#include <string>
#include <vector>

namespace testing_support {

Arrangement allOf(char colour);
// Every cell of the board in one chain: down the first column, up the next, and so on.
std::vector<Cell> everyCell();
// One move over `cells` whose refill is all `colour`, given the time to settle (a blast's included).
void move(LevelPlayer& player, const std::vector<Cell>& cells, char colour = 'Y');

// The cells at whose centre the picture is shown, in board order.
std::vector<Cell> cellsShowing(const LevelPlayer& player, const std::string& file);
// How many pictures of this file, or of files starting so, are shown.
int countShowing(const Player& player, const std::string& prefix);
// The place in the frame, back to front, of the topmost picture of this file centred there; -1 if none.
int depthAt(const Player& player, const std::string& file, Vec2 at);

}  // namespace testing_support
