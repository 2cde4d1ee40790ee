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

bool TouchRouter::send(Node& node, TouchPhase phase, Vec2 position) {
    const TouchEvent event{phase, position, start, &node, this};
    return node.touch(event);
}

void TouchRouter::deliver(TouchPhase phase, Vec2 position) {
    if (phase == TouchPhase::Began) {
        if (down) cancel();
        down = true;
        start = position;
        focused = nullptr;
    } else if (!down) {
        return;  // a move or lift whose beginning never reached the game
    }
    last = position;
    if (focused && (!focused->shown())) focused = nullptr;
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
        focused = nullptr;
    }
}

void TouchRouter::cancel() {
    if (!down) return;
    if (focused && focused->shown()) send(*focused, TouchPhase::Cancelled, last);
    down = false;
    focused = nullptr;
}

}  // namespace engine
