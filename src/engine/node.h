// The display tree. Every node is placed by its centre relative to its group; a group moves, scales and fades
// all it holds. Nodes removed while an event is handled live on until the engine collects them afterwards,
// so a handler may remove itself, its parent or the whole scene.
#pragma once

#include "frame.h"
#include "geometry.h"
#include "lifetime.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Group;
struct TouchEvent;

// Where a node ends up on the canvas once its groups are applied.
struct Placement {
    Vec2 offset;
    double xScale = 1;
    double yScale = 1;
    float alpha = 1;
    Vec2 apply(Vec2 local) const { return {offset.x + local.x * xScale, offset.y + local.y * yScale}; }
};

class Node {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    double x = 0;
    double y = 0;
    double xScale = 1;
    double yScale = 1;
    float alpha = 1;
    bool visible = true;
    // Degrees clockwise about the node's own centre. It turns what the node itself draws: a group does not
    // turn what it holds.
    double rotation = 0;

    void moveTo(Vec2 point) {
        x = point.x;
        y = point.y;
    }
    Vec2 position() const { return {x, y}; }
    void setScale(double scale) { xScale = yScale = scale; }

    // A listener returns true when it takes the touch, false to let it on to what lies beneath.
    using TouchListener = std::function<bool(const TouchEvent&)>;
    void setTouchListener(TouchListener listener) { touchListener = std::move(listener); }
    virtual bool listensToTouch() const { return static_cast<bool>(touchListener); }
    virtual bool touch(const TouchEvent& event) { return touchListener && touchListener(event); }

    // The untransformed size that hit tests and drawing use; groups have none of their own.
    virtual Size size() const { return {}; }

    void removeSelf();
    bool removed() const { return isRemoved; }
    Group* parent() const { return owner; }
    void toFront();
    void toBack();

    // Ends with the node: tweens and timers that act on it are registered here.
    const Lifetime& lifetime() const { return life; }

    Placement placement() const;  // of the node's own centre on the canvas
    bool shown() const;           // visible, with every group above it, and still attached
    Box box() const;              // its canvas box, for hit tests

    virtual void draw(const Placement& at, Frame& frame) const = 0;
    // One display frame passed; what moves by frames (animations) moves on.
    virtual void displayFrame() {}
    // Whether the next display frame would move it on; while nothing does, frames need not be computed.
    virtual bool animating() const { return false; }

    virtual Group* asGroup() { return nullptr; }
    virtual const Group* asGroup() const { return nullptr; }

private:
    friend class Group;
    Group* owner = nullptr;
    bool isRemoved = false;
    TouchListener touchListener;
    Lifetime life;
};

class Group : public Node {
public:
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto node = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *node;
        insert(std::move(node));
        return added;
    }
    Node& insert(std::unique_ptr<Node> node);
    // Moves a node from whatever group holds it to the top of this one.
    void adopt(Node& node);

    const std::vector<std::unique_ptr<Node>>& children() const { return nodes; }
    // Nodes of this group and its groups that can be touched, topmost first.
    void touchables(std::vector<Node*>& out) const;

    // Destroys what was removed; the engine calls it between events. Only the groups that a removal marked
    // are visited, so that the many timers of a busy frame cost nothing here.
    void collect();

    void draw(const Placement& at, Frame& frame) const override;
    void displayFrame() override;
    bool animating() const override;
    Group* asGroup() override { return this; }
    const Group* asGroup() const override { return this; }

private:
    friend class Node;
    std::unique_ptr<Node> release(Node& node);
    std::vector<std::unique_ptr<Node>> nodes;
    bool holdsRemoved = false;  // a node in this group, or in a group inside it, waits to be destroyed
};

}  // namespace engine
