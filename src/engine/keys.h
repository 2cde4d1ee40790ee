// Key events (the phone's back and menu keys) and the app's suspend and resume, each to a list of listeners
// that end with their owners.
#pragma once

#include "lifetime.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct KeyEvent {
    enum class Phase { Down, Up };
    Phase phase = Phase::Up;
    std::string name;  // "back", "menu"
};

enum class SystemEvent { Suspend, Resume };

template <class Event, class Result>
class Listeners {
public:
    using Listener = std::function<Result(const Event&)>;
    using Id = std::uint64_t;

    Id listen(const Lifetime& owner, Listener listener) {
        entries.push_back({++lastId, owner.watch(), std::move(listener)});
        return lastId;
    }
    void remove(Id id) {
        std::erase_if(entries, [id](const Entry& entry) { return entry.id == id; });
    }

protected:
    struct Entry {
        Id id;
        Lifetime::Watch owner;
        Listener listener;
    };
    // A copy, so that a listener may add or remove listeners while it runs.
    std::vector<Entry> live() {
        std::erase_if(entries, [](const Entry& entry) { return entry.owner.expired(); });
        return entries;
    }
    std::vector<Entry> entries;
    Id lastId = 0;
};

// The newest listener hears a key first; one that returns true has handled it and the rest hear nothing.
class Keys : public Listeners<KeyEvent, bool> {
public:
    bool deliver(const KeyEvent& event) {
        const auto snapshot = live();
        for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
            if (!it->owner.expired() && it->listener(event)) return true;
        }
        return false;
    }
};

class SystemEvents : public Listeners<SystemEvent, void> {
public:
    void deliver(SystemEvent event) {
        for (const auto& entry : live()) {
            if (!entry.owner.expired()) entry.listener(event);
        }
    }
};

}  // namespace engine
