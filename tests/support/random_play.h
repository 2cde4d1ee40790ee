// A player who presses at random, from a seed: taps on what can be touched and anywhere else, chains of one colour
// and stray drags, the back and menu keys, answers to the phone's alerts, trips to the background, the app closed
// and launched again, and waits from no time at all to minutes. Every step is watched by a GameWatch.
#pragma once

#include "game_watch.h"
#include "player.h"

#include "engine/random.h"

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>

namespace testing_support {

class RandomPlay {
public:
    RandomPlay(Player& player, std::uint64_t seed);

    // Goes past the splash straight into a level, as its button on the map would.
    void startInLevel(int level);
    // One random step, then the watch; gives the first broken rule.
    std::optional<std::string> step();
    // From wherever the game stands, a bounded run of sensible steps (each thing that can be touched, the back
    // key, an answer, a wait) must lead to another scene or screen; gives the rule broken if none does.
    std::optional<std::string> leadsOn();

    // The last steps, oldest first, to tell what led to a fault.
    std::string recentSteps() const;
    long steps() const { return count; }
    // How many steps began on each scene, and overlay if one was open: what the run reached.
    const std::map<std::string, long>& visits() const { return visited; }

private:
    void perform(const std::string& what, const std::function<void()>& action);
    void tapSomethingTouchable();
    void pressPlay();
    void tapAnywhere();
    void linkAChain();
    void dragFromSomethingTouchable();
    void halfATouch();
    void waitAWhile();
    void goAway();
    void closeAndLaunch();
    void answerAlert();
    void tapHeld(Vec2 at, std::chrono::microseconds held);
    void afterStep();

    // A canvas point on something the player can touch, topmost first; empty when there is nothing.
    std::vector<Vec2> touchables() const;
    // A screen as a player tells it apart: its scene, overlay, alerts and the pictures of what can be touched.
    std::string screen() const;
    Vec2 cellCentre(int column, int row) const;
    std::chrono::microseconds randomWait();
    int between(int low, int high) { return random.between(low, high); }

    Player& player;
    GameWatch watch;
    engine::Pcg32 random;
    std::deque<std::string> recent;
    std::map<std::string, long> visited;
    long count = 0;
    std::optional<std::string> fault;
};

}  // namespace testing_support
