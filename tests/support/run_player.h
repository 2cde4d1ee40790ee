// A player of the whole run, by touches alone: on the map it finds the next level's button, dragging the map to
// bring it into view, waits out the lives when none is left, presses Play, plays the board greedily from what
// the screen shows (on its last life taking banked moves when short at the end), retries after a loss and leaves
// a won level by the win screen's home button. It notes every picture it saw on the way.
#pragma once

#include "greedy_chain.h"
#include "player.h"

#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace testing_support {

class RunPlayer {
public:
    explicit RunPlayer(Player& player);

    // From the launch, through the splash and the menu's Play, to the map; what stopped it, if anything.
    std::optional<std::string> toMap();
    // From the map to the level's win and back to the map, in at most `tries` tries; what stopped it, if anything.
    std::optional<std::string> winLevel(int level, int tries);

    struct Tally {
        int tries = 0;
        std::vector<int> triesByLevel;  // of each level won, in order
        int losses = 0;
        int lifeWaits = 0;    // times the out-of-lives popup held the level
        int bankedTakes = 0;  // presses of the buy-more-moves button
        int quits = 0;        // tries left by the home button, on a board with no chain
        std::chrono::seconds waitedForLives{0};
    };
    const Tally& tally() const { return counts; }
    const std::set<std::string>& picturesSeen() const { return pictures; }
    // The frame as it stands, its pictures noted.
    engine::Frame look();

private:
    enum class Ending { Won, Lost, Quit };
    struct Played {
        std::optional<Ending> ending;
        std::string fault;
    };

    std::optional<std::string> openLevel(int level);
    std::optional<Vec2> buttonOnMap(int level);
    void dragMap(double travel);
    std::optional<std::string> waitForALife();
    Played playBoard();
    std::optional<Ending> endShown();
    std::optional<long long> movesShown();
    std::optional<long long> numberAt(Vec2 at);
    void link(const std::vector<Cell>& cells);
    bool showing(const std::string& file) const;
    bool waitFor(const std::function<bool()>& done, std::chrono::microseconds limit);
    bool onMap() const;
    std::string where() const;

    Player& player;
    bool tall;
    double height;
    std::string levelScene;
    Tally counts;
    std::set<std::string> pictures;
};

}  // namespace testing_support
