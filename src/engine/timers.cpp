/*
 * Keeps timers in a map ordered by due time and then id, with a second map from id to due time
 * through which cancel() finds an entry. runOne() takes the earliest entry, sets the clock to its
 * due time and runs it; runUntil() repeats that.
 */
#include "timers.h"

namespace engine {

TimerId Timers::after(const Lifetime& owner, Duration delay, std::function<void()> action, int count) {
    const TimerId id = ++lastId;
    const Time when = clock + (delay > Duration::zero() ? delay : Duration::zero());
    due.emplace(Key{when, id}, Entry{id, owner.watch(), delay, std::move(action), count});
    dueTimeOf[id] = when;
    return id;
}

Timers::Key Timers::keyOf(TimerId id) const {
    const auto found = dueTimeOf.find(id);
    // Ids start at 1, so this key matches no timer and cancelling an unknown or finished id does
    // nothing.
    return found == dueTimeOf.end() ? Key{Time{-1}, 0} : Key{found->second, id};
}

void Timers::cancel(TimerId id) {
    due.erase(keyOf(id));
    dueTimeOf.erase(id);
}

std::optional<Time> Timers::nextDue() const {
    if (due.empty()) return std::nullopt;
    return due.begin()->first.first;
}

bool Timers::runOne(Time until) {
    while (!due.empty() && due.begin()->first.first <= until) {
        auto node = due.extract(due.begin());
        Entry& entry = node.mapped();
        const Time when = node.key().first;
        dueTimeOf.erase(entry.id);
        if (entry.owner.expired()) continue;
        clock = when;
        const bool last = entry.remaining == 1;
        if (!last) {
            if (entry.remaining > 1) --entry.remaining;
            // A repeat is due one delay after the last due time, not after the moment it ran.
            const Duration step = entry.delay > Duration::zero() ? entry.delay : Duration{1};
            // A repeat without delay advances by one microsecond, or runUntil() would never get
            // past it.
            const Key next{when + step, entry.id};
            dueTimeOf[entry.id] = next.first;
            // The action runs from a copy, with its repeat already queued, so it can cancel its
            // own timer without destroying the function being run.
            auto action = entry.action;
            due.emplace(next, std::move(entry));
            action();
        } else {
            entry.action();
        }
        return true;
    }
    return false;
}

void Timers::runUntil(Time until) {
    while (runOne(until)) {
    }
    if (until > clock) clock = until;
}

}  // namespace engine
