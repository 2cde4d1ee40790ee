/*
 * Routes the phases of one finger to the listeners of nodes. deliver() sends a phase to the
 * focused node, or offers it to the touchable nodes in turn until one takes it, and notes whom it
 * reached. cancel() uses that note to tell the same nodes that the touch is over. Nodes remembered
 * between calls carry a lifetime watch, since they may be destroyed in between.
 */
#include "touch.h"

#include "node.h"

namespace engine {

void TouchEvent::focus(Node* node) const {
    if (router) router->setFocus(node);
}

namespace {
bool hits(const Node& node, Vec2 position) {
    // A group has no size of its own, so it is hit where a visible child is hit, at whatever
    // depth.
    if (const Group* group = node.asGroup()) {
        for (const auto& child : group->children()) {
            if (child->visible && !child->removed() && hits(*child, position)) return true;
        }
        return false;
    }
    return node.box().contains(position);
}
}  // namespace

void TouchRouter::setFocus(Node* node) {
    focused = node;
    focusAlive = node ? node->lifetime().watch() : Lifetime::Watch{};
}

bool TouchRouter::send(Node& node, TouchPhase phase, Vec2 position) {
    const TouchEvent event{phase, position, start, &node, this};
    return node.touch(event);
}

void TouchRouter::deliver(TouchPhase phase, Vec2 position) {
    if (phase == TouchPhase::Began) {
        if (down) cancel();
        down = true;
        start = position;
        setFocus(nullptr);
    } else if (!down) {
        return;  // a move or lift whose beginning never reached the game
    }
    last = position;
    if (focusGone()) setFocus(nullptr);
    std::vector<Node*> candidates;
    if (focused) {
        candidates.push_back(focused);
    } else {
        root.touchables(candidates);
    }
    reached.clear();
    for (Node* node : candidates) {
        // The candidates were listed before any handler ran, so each is checked again in case an
        // earlier one removed or hid it. The focused node skips the test and hears the finger
        // outside its box too.
        if (node != focused && (node->removed() || !node->shown() || !hits(*node, position))) continue;
        // Noted before the call, so that a cancel() from inside the handler also finds the nodes
        // reached earlier.
        reached.push_back({node, node->lifetime().watch()});
        handling = node;
        const bool taken = send(*node, phase, position);
        handling = nullptr;
        if (taken || !down) break;  // taken, or its handler ended the touch (a scene change, say)
    }
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        down = false;
        reached.clear();
        setFocus(nullptr);
    }
}

void TouchRouter::cancel() {
    if (!down) return;
    // Cleared before any handler runs: a nested cancel() returns at once, and a deliver() in
    // progress stops its loop.
    down = false;
    std::vector<Reached> targets;
    if (!focusGone()) {
        targets.push_back({focused, focusAlive});
    } else {
        targets = std::move(reached);
    }
    reached.clear();
    setFocus(nullptr);
    for (const auto& [node, alive] : targets) {
        // A handler that ends its own touch knows it did; it is not called again from inside itself.
        if (alive.expired() || node == handling || !node->shown()) continue;
        if (send(*node, TouchPhase::Cancelled, last)) break;
    }
}

}  // namespace engine
