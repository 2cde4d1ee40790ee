// One finger's touch, as the engine delivers it to a node's listener, and the router that delivers it.
#pragma once

#include "geometry.h"
#include "lifetime.h"
#include "node.h"

#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class TouchRouter;

struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;  // canvas pixels
    Vec2 start;     // where this finger came down
    Node* target = nullptr;
    TouchRouter* router = nullptr;

    bool ends() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
    // Sends the later phases of this finger to `node` wherever the finger goes; nullptr releases it.
    void focus(Node* node) const;
};

// Delivers one finger at a time: to the focused node, or else to the topmost shown node under the finger whose
// listener takes it.
class TouchRouter {
public:
    explicit TouchRouter(Group& root) : root(root) {}

    void deliver(TouchPhase phase, Vec2 position);
    // Ends the touch in progress, if any, as cancelled (a suspend, a scene transition, the end of play). The
    // cancelled phase goes where the finger's last phase went: to its focus, or else to the nodes that phase
    // reached, so that what never takes the focus (the board) still hears its finger end.
    void cancel();
    void setFocus(Node* node);
    Node* focus() const { return focusAlive.expired() ? nullptr : focused; }
    bool fingerDown() const { return down; }

private:
    struct Reached {
        Node* node;
        Lifetime::Watch alive;
    };
    bool send(Node& node, TouchPhase phase, Vec2 position);
    // Whether the focused node still lives: a timer may remove it while the finger is down.
    bool focusGone() const { return !focused || focusAlive.expired() || !focused->shown(); }
    Group& root;
    Node* focused = nullptr;
    Lifetime::Watch focusAlive;
    std::vector<Reached> reached;  // what the finger's last phase was sent to, topmost first
    Node* handling = nullptr;      // the node whose listener has the phase now
    Vec2 start;
    Vec2 last;
    bool down = false;
};

}  // namespace engine
