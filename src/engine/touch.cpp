#include "touch.h"

#include "node.h"

namespace engine {

void TouchEvent::focus(Node* node) const {
    if (router) router->setFocus(node);
}

namespace {
bool hits(const Node& node, Vec2 position) {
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
    if (focused) {
        send(*focused, phase, position);
    } else {
        std::vector<Node*> candidates;
        root.touchables(candidates);
        for (Node* node : candidates) {
            if (node->removed() || !node->shown() || !hits(*node, position)) continue;
            if (send(*node, phase, position)) break;
        }
    }
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        down = false;
        setFocus(nullptr);
    }
}

void TouchRouter::cancel() {
    if (!down) return;
    if (!focusGone()) send(*focused, TouchPhase::Cancelled, last);
    down = false;
    setFocus(nullptr);
}

}  // namespace engine
