// Tweens move a node's position (and, where asked, its scale or alpha) in a straight line over a time. A tween
// shows its progress at every display frame and lands exactly on its target at its end time, in order with
// the timers, so that what waits for it sees it arrived.
#pragma once

#include "lifetime.h"
#include "node.h"
#include "time.h"
#include "timers.h"

#include <functional>
#include <map>
#include <optional>

namespace engine {

struct TweenTarget {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scale;
    std::optional<float> alpha;
};

using TweenId = std::uint64_t;

class Tweens {
public:
    explicit Tweens(Timers& timers) : timers(timers) {}

    TweenId to(const Lifetime& owner, Node& node, TweenTarget target, Duration time, Duration delay = {},
               std::function<void()> onComplete = {});
    void cancel(TweenId id);
    bool running(TweenId id) const { return active.contains(id); }

    // Shows every running tween's progress at the current time; the engine calls it once a display frame.
    void step();
    // Whether a tween is under way, so that the next display frame would move something.
    bool moving() const;

private:
    struct Start {
        double x, y, scale;
        float alpha;
    };
    struct Tween {
        Node* node;
        Lifetime::Watch nodeAlive;
        Lifetime::Watch ownerAlive;
        TweenTarget target;
        std::optional<Start> from;  // taken when the tween begins, after its delay
        Time begins;
        Duration time;
        TimerId finish;
        TimerId begin;
    };
    void apply(Tween& tween, double fraction);
    static bool alive(const Tween& tween) { return !tween.nodeAlive.expired() && !tween.ownerAlive.expired(); }

    Timers& timers;
    Lifetime life;
    std::map<TweenId, Tween> active;
    TweenId lastId = 0;
};

}  // namespace engine
