#include "node.h"

#include <algorithm>

namespace engine {

void Node::removeSelf() {
    isRemoved = true;
    visible = false;
}

void Node::toFront() {
    if (!owner) return;
    auto& nodes = owner->nodes;
    const auto at = std::ranges::find_if(nodes, [this](const auto& node) { return node.get() == this; });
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
    return {at.offset, {own.width * std::abs(at.xScale), own.height * std::abs(at.yScale)}};
}

Node& Group::insert(std::unique_ptr<Node> node) {
    node->owner = this;
    nodes.push_back(std::move(node));
    return *nodes.back();
}

std::unique_ptr<Node> Group::release(Node& node) {
    const auto at = std::ranges::find_if(nodes, [&](const auto& held) { return held.get() == &node; });
    std::unique_ptr<Node> owned = std::move(*at);
    nodes.erase(at);
    owned->owner = nullptr;
    return owned;
}

void Group::adopt(Node& node) {
    if (node.owner == this) {
        node.toFront();
        return;
    }
    if (node.owner) insert(node.owner->release(node));
}

void Group::touchables(std::vector<Node*>& out) const {
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        const Node& node = **it;
        if (!node.visible || node.removed()) continue;
        if (const auto* group = dynamic_cast<const Group*>(&node)) {
            if (group->listensToTouch()) out.push_back(const_cast<Node*>(&node));
            group->touchables(out);
        } else if (node.listensToTouch()) {
            out.push_back(const_cast<Node*>(&node));
        }
    }
}

void Group::collect() {
    std::erase_if(nodes, [](const auto& node) { return node->removed(); });
    for (const auto& node : nodes) {
        if (auto* group = dynamic_cast<Group*>(node.get())) group->collect();
    }
}

void Group::draw(const Placement& at, Frame& frame) const {
    for (const auto& node : nodes) {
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
