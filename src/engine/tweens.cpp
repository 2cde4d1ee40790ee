/*
 * Moves nodes in a straight line from their start values to a target. to() records the tween and
 * schedules its end, and after a delay its beginning, as timers; step() only shows the progress in
 * between. A tween whose node or owner has ended is dropped without its completion callback, by
 * step() or by its own finishing timer, whichever comes first.
 */
#include "tweens.h"

#include <algorithm>

namespace engine {

TweenId Tweens::to(const Lifetime& owner, Node& node, TweenTarget target, Duration time, Duration delay,
                   std::function<void()> onComplete) {
    const TweenId id = ++lastId;
    // The two zeros are timer ids that no timer has, so cancelling a tween that never had a begin
    // timer is harmless.
    Tween tween{&node, node.lifetime().watch(), owner.watch(), target, std::nullopt, timers.now() + delay, time, 0, 0};
    auto begin = [this, id] {
        const auto found = active.find(id);
        if (found == active.end()) return;
        Node& moved = *found->second.node;
        found->second.from = Start{moved.x, moved.y, moved.xScale, moved.alpha};
    };
    auto finish = [this, id, onComplete = std::move(onComplete)] {
        const auto found = active.find(id);
        if (found == active.end()) return;
        const bool live = alive(found->second);
        if (live) {
            if (!found->second.from)
                found->second.from = Start{found->second.node->x, found->second.node->y, found->second.node->xScale,
                                           found->second.node->alpha};
            apply(found->second, 1.0);
        }
        // Erased before the callback, which may then start or cancel tweens and sees this one as
        // no longer running. Liveness was read earlier because the entry is gone from here on.
        active.erase(found);
        if (live && onComplete) onComplete();
    };
    // A delayed tween takes its start values when the wait is over, so a node moved meanwhile sets
    // off from where it then stands.
    if (delay > Duration::zero()) {
        tween.begin = timers.after(life, delay, begin);
    } else {
        tween.from = Start{node.x, node.y, node.xScale, node.alpha};
    }
    tween.finish = timers.after(life, delay + time, std::move(finish));
    active.emplace(id, std::move(tween));
    return id;
}

void Tweens::cancel(TweenId id) {
    const auto found = active.find(id);
    if (found == active.end()) return;
    timers.cancel(found->second.begin);
    timers.cancel(found->second.finish);
    active.erase(found);
}

void Tweens::apply(Tween& tween, double fraction) {
    const Start& from = *tween.from;
    Node& node = *tween.node;
    // From 100 to 300 at a fraction of 0.25 gives 150. Properties without a target are left alone,
    // so separate tweens can drive x and alpha of one node.
    auto mix = [fraction](double a, double b) { return a + (b - a) * fraction; };
    if (tween.target.x) node.x = mix(from.x, *tween.target.x);
    if (tween.target.y) node.y = mix(from.y, *tween.target.y);
    if (tween.target.scale) node.setScale(mix(from.scale, *tween.target.scale));
    if (tween.target.alpha) node.alpha = static_cast<float>(mix(from.alpha, *tween.target.alpha));
}

bool Tweens::moving() const {
    return std::ranges::any_of(active, [](const auto& entry) {
        const Tween& tween = entry.second;
        // A tween still in its delay has no start values and does not count, so waiting alone asks
        // for no frames.
        return alive(tween) && tween.from && tween.time > Duration::zero();
    });
}

void Tweens::step() {
    // Dead tweens go first, because the loop below writes through node pointers without checking
    // them.
    std::erase_if(active, [this](auto& entry) {
        if (alive(entry.second)) return false;
        timers.cancel(entry.second.begin);
        timers.cancel(entry.second.finish);
        return true;
    });
    for (auto& [id, tween] : active) {
        if (!tween.from || tween.time <= Duration::zero()) continue;
        // A tween of 400 ms that began at 1000 is at 0.25 when the clock reads 1100; the clamp
        // holds it at its ends outside that span.
        const double fraction = std::clamp(
            static_cast<double>((timers.now() - tween.begins).count()) / static_cast<double>(tween.time.count()), 0.0,
            1.0);
        apply(tween, fraction);
    }
}

}  // namespace engine
