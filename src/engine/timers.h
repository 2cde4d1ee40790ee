// Timers with a delay and a count of repetitions. Each fires at its own due time and sees that time as now,
// so timers of 50, 100 and 500 ms keep exact order and a 1 s tick never drifts, whatever the frame rate.
#pragma once

#include "lifetime.h"
#include "time.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace engine {

using TimerId = std::uint64_t;

class Timers {
public:
    static constexpr int forever = 0;

    // Runs `action` after `delay`, then every `delay` again until it has run `count` times (forever: 0).
    TimerId after(const Lifetime& owner, Duration delay, std::function<void()> action, int count = 1);
    void cancel(TimerId id);
    bool pending(TimerId id) const { return due.contains(keyOf(id)); }

    Time now() const { return clock; }
    std::optional<Time> nextDue() const;

    // Fires every timer due up to `until`, in order of due time and then of scheduling, and leaves the clock there.
    void runUntil(Time until);
    // Fires the first timer due at or before `until`; false when there is none.
    bool runOne(Time until);
    void setClock(Time time) { clock = time; }

private:
    struct Entry {
        TimerId id;
        Lifetime::Watch owner;
        Duration delay;
        std::function<void()> action;
        int remaining;  // 0 = forever
    };
    using Key = std::pair<Time, TimerId>;
    Key keyOf(TimerId id) const;

    std::map<Key, Entry> due;
    std::map<TimerId, Time> dueTimeOf;
    TimerId lastId = 0;
    Time clock{0};
};

}  // namespace engine
