/*
 * Keeps the display tree: groups own their children, and list order is drawing order, the last
 * child on top. Removal has two steps: removeSelf only marks a node, and a later collect on the
 * root destroys it. In between, drawing, touch and frame steps pass over marked nodes. Positions,
 * scales and alpha are worked out from the parents whenever they are needed, so moving a group
 * moves all it holds.
 */
#include "node.h"

#include <algorithm>

namespace engine {

void Node::removeSelf() {
    isRemoved = true;
    visible = false;
    // Rule: when a group has holdsRemoved set, so have the groups above it. The climb can
    // therefore stop at the first marked group, and collect can skip an unmarked branch whole.
    for (Group* group = owner; group && !group->holdsRemoved; group = group->owner) group->holdsRemoved = true;
}

void Node::toFront() {
    if (!owner) return;
    auto& nodes = owner->nodes;
    const auto at = std::ranges::find_if(nodes, [this](const auto& node) { return node.get() == this; });
    // Rotating moves this node to the end and keeps the order of the others.
    std::rotate(at, at + 1, nodes.end());
}

void Node::toBack() {
    if (!owner) return;
    auto& nodes = owner->nodes;
    const auto at = std::ranges::find_if(nodes, [this](const auto& node) { return node.get() == this; });
    std::rotate(nodes.begin(), at, at + 1);
}

Placement Node::placement() const {
    Placement at;
    if (owner) {
        const Placement above = owner->placement();
        at.offset = above.apply({x, y});
        at.xScale = above.xScale * xScale;
        at.yScale = above.yScale * yScale;
        // Alpha multiplies down the tree: 0.5 inside a group of 0.5 gives 0.25.
        at.alpha = above.alpha * alpha;
    } else {
        at.offset = {x, y};
        at.xScale = xScale;
        at.yScale = yScale;
        at.alpha = alpha;
    }
    return at;
}

bool Node::shown() const {
    for (const Node* node = this; node; node = node->owner) {
        if (!node->visible || node->isRemoved) return false;
    }
    return true;
}

Box Node::box() const {
    const Placement at = placement();
    const Size own = size();
    // A negative scale mirrors a node; the absolute value keeps its box positive, or no point
    // would be inside it.
    return {at.offset, {own.width * std::abs(at.xScale), own.height * std::abs(at.yScale)}};
}

Node& Group::insert(std::unique_ptr<Node> node) {
    node->owner = this;
    const Group* group = node->asGroup();
    // A group moved here with removals still to collect passes the mark on to its new groups.
    if (node->removed() || (group && group->holdsRemoved)) {
        for (Group* above = this; above && !above->holdsRemoved; above = above->owner) above->holdsRemoved = true;
    }
    nodes.push_back(std::move(node));
    return *nodes.back();
}

// The node must be a child of this group, since the search result is used unchecked. The caller
// then owns it; dropping the result destroys the node.
std::unique_ptr<Node> Group::release(Node& node) {
    const auto at = std::ranges::find_if(nodes, [&](const auto& held) { return held.get() == &node; });
    std::unique_ptr<Node> owned = std::move(*at);
    nodes.erase(at);
    owned->owner = nullptr;
    return owned;
}

// Either way the node ends up on top of this group. One without an owner is left alone, as there
// is no group to release it.
void Group::adopt(Node& node) {
    if (node.owner == this) {
        node.toFront();
        return;
    }
    if (node.owner) insert(node.owner->release(node));
}

void Group::touchables(std::vector<Node*>& out) const {
    // Reverse of drawing order, so the topmost node comes first. A listening group comes before
    // its own children. Alpha is not tested, so a fully transparent node can still be touched.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        const Node& node = **it;
        if (!node.visible || node.removed()) continue;
        if (const Group* group = node.asGroup()) {
            if (group->listensToTouch()) out.push_back(const_cast<Node*>(&node));
            group->touchables(out);
        } else if (node.listensToTouch()) {
            out.push_back(const_cast<Node*>(&node));
        }
    }
}

void Group::collect() {
    if (!holdsRemoved) return;
    // Cleared on the way down, so the next removal can climb and mark again.
    holdsRemoved = false;
    std::erase_if(nodes, [](const auto& node) { return node->removed(); });
    for (const auto& node : nodes) {
        if (Group* group = node->asGroup()) group->collect();
    }
}

void Group::displayFrame() {
    for (const auto& node : nodes) {
        if (!node->removed()) node->displayFrame();
    }
}

bool Group::animating() const {
    return std::ranges::any_of(nodes, [](const auto& node) { return !node->removed() && node->animating(); });
}

void Group::draw(const Placement& at, Frame& frame) const {
    for (const auto& node : nodes) {
        // Skipping a group here skips everything inside it.
        if (!node->visible || node->removed() || node->alpha <= 0) continue;
        Placement child;
        child.offset = at.apply({node->x, node->y});
        child.xScale = at.xScale * node->xScale;
        child.yScale = at.yScale * node->yScale;
        child.alpha = at.alpha * node->alpha;
        node->draw(child, frame);
    }
}

}  // namespace engine
