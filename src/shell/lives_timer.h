// The lives timer gives back a spent life every 300 seconds, also for the time the app was closed or in the
// background. It keeps its countdown in the store ("lives.txt", "minutes.txt", "seconds.txt", "currenttime.txt",
// "nexttime.txt"), which is all the map and the out-of-lives popup read; it never draws anything itself.
//
// Its clock is a tick clock in epoch seconds: taken from the wall clock when a countdown starts afresh, one
// second more at every tick, and the suspended span more at a resume.
#pragma once

#include "store.h"

#include "engine/device.h"
#include "engine/engine.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace shell {

inline constexpr int maxLives = 6;
inline constexpr std::int64_t lifeSeconds = 300;

// The next multiple of 300 epoch seconds strictly after `clock`, where a life falls due after catching up.
std::int64_t nextDueAfter(std::int64_t clock);
// The whole periods that passed after the due time, beyond the one life that fell due at it.
std::int64_t periodsPast(std::int64_t clock, std::int64_t due);

class LivesTimer {
public:
    LivesTimer(engine::Engine& engine, const Store& store, engine::Device& device);

    // Starts the countdown from the wall clock, first granting the lives that fell due.
    void timerfn();
    // Re-synchronises the countdown from the stored tick clock, after a resume.
    void timerfn1();
    // Spends a life and starts the countdown again from 300 s; at 0 lives it does nothing.
    void livesfn();

    // The suspend and resume handler; installed once, by the sound service's first loading.
    void listenForSuspendResume();

    bool ticking() const;

private:
    void addlifefn();
    void ticklifefn();
    // Grants the life due at `due` and the further ones since; gives the next due time.
    std::int64_t catchUp(std::int64_t clock, std::int64_t due);
    void countFrom(std::int64_t clock);
    void stopTick();
    void zeroClock();
    void suspendresumefn(engine::SystemEvent event);

    std::int64_t lives() const;
    std::int64_t clockKey(const char* key) const;
    void writeCount() const;

    engine::Engine& engine;
    const Store& store;
    engine::Device& device;
    engine::Lifetime life;

    std::optional<engine::TimerId> tmrlife;
    std::vector<engine::TimerId> tmrcatchup;
    std::int64_t minval = 0;
    std::int64_t secval = 0;
    std::int64_t currenttime = 0;
    std::int64_t nexttime = 0;

    bool listening = false;
    std::optional<std::int64_t> currenttime1;  // wall clock at the last suspend
};

}  // namespace shell
