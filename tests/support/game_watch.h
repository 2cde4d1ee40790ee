// What must hold whatever a player does, read after every step from the screen and from the stored values: a
// board is always whole, stocks never fall below nothing, records never go back, an ending shows one end screen
// and spends at most one life, and the game stays in the layout it started in.
#pragma once

#include "player.h"

#include <map>
#include <optional>
#include <string>

namespace testing_support {

class GameWatch {
public:
    explicit GameWatch(Player& player);

    // Reads the game as it stands after a step and gives the first broken rule, if any.
    std::optional<std::string> check();
    // The app was closed and launched again: the screens start afresh, the stored values carry on.
    void relaunched();

private:
    std::optional<std::string> checkBoards() const;
    std::optional<std::string> checkLayout() const;
    std::optional<std::string> checkStored(const std::map<std::string, std::optional<std::string>>& now);
    std::optional<std::string> checkLives(const std::map<std::string, std::optional<std::string>>& now);

    Player& player;
    std::map<std::string, std::optional<std::string>> before;  // nullopt: no file, or not one that can be read
    bool quitPopupBefore = false;
    std::string sceneBefore;
    long outOfMovesScreensBefore = 0;
};

}  // namespace testing_support
