// The levels of the game, made known to the scene manager by name: "level1" to "level20", and in the tall
// layout "level1i" to "level20i".
#pragma once

#include "shell/services.h"

namespace levels {

void defineLevels(shell::Services& services);

}  // namespace levels
