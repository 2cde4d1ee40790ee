// The window loop's sense of time. The loop sleeps until the game has something due or input arrives, wakes at
// most once a display frame for what is due, and waits for input alone while nothing is: a still screen costs
// nothing. A wake that comes long after its own due moment means the machine slept (or the program was
// stopped), which the game sees as a suspend; a long wait with nothing due is only a rest.
#pragma once

#include "engine/engine.h"

#include <chrono>
#include <functional>
#include <optional>

namespace platform {

class Pacer {
public:
    using Clock = std::chrono::steady_clock;
    // How late a wake may come before it counts as a sleep.
    static constexpr auto asleep = std::chrono::seconds{3};

    // The game's time runs from `started`. `slept` is told how long the machine slept; it suspends the game for
    // that span and resumes it, in place of letting the time pass.
    Pacer(engine::Engine& engine, Clock::time_point started, std::function<void(Clock::duration)> slept);

    // When the loop must wake next; none while only input can change the game.
    std::optional<Clock::time_point> wake() const { return due; }

    // The loop woke at `now`: true when something was due, the game's time has caught up, and the frame is to be
    // drawn; false when it woke early, for input.
    bool woke(Clock::time_point now);
    // Before input reaches the game at `now`, so that it lands at the right moment of the game's time.
    void catchUp(Clock::time_point now);
    // Input, caught up with, changed the game: its picture is drawn at the next display frame, or at once when a
    // wake was due by then.
    void changed();

private:
    void plan();

    engine::Engine& engine;
    std::function<void(Clock::duration)> slept;
    Clock::time_point caughtUp;  // the moment the game's time last caught up with
    std::optional<Clock::time_point> due;
};

}  // namespace platform
