#include "pacer.h"

#include <algorithm>

namespace platform {

Pacer::Pacer(engine::Engine& engine, Clock::time_point started, std::function<void(Clock::duration)> slept)
    : engine(engine), slept(std::move(slept)), caughtUp(started), due(started) {}

bool Pacer::woke(Clock::time_point now) {
    if (!due || now < *due) return false;
    catchUp(now);
    plan();
    return true;
}

void Pacer::catchUp(Clock::time_point now) {
    if (now <= caughtUp) return;
    const auto gap = now - caughtUp;
    const bool sleptThrough = due && now - *due > asleep;
    caughtUp = now;
    if (sleptThrough) {
        slept(gap);
    } else {
        engine.advance(std::chrono::duration_cast<engine::Duration>(gap));
    }
}

void Pacer::changed() {
    // A picture already owed (the first one, while the window was being made) is drawn at once, not a frame later.
    if (due && *due <= caughtUp) return;
    plan();
    const engine::Time gameNow = engine.now();
    const auto nextFrame = caughtUp + (engine::frameTime(engine::lastFrameBy(gameNow) + 1) - gameNow);
    due = due ? std::min(*due, nextFrame) : nextFrame;
}

// The game's time stood at its own now when it last caught up, so what it has due lies that far after then.
void Pacer::plan() {
    const auto next = engine.nextDue();
    if (next) {
        due = caughtUp + (*next - engine.now());
    } else {
        due.reset();
    }
}

}  // namespace platform
