// The engine: the display tree, scenes, timers, tweens, touches, keys and system events, with no window and no
// clock of its own. The host tells it that time passed or that a finger moved, and asks it for the frame to
// draw; a test does the same, far faster than real time.
#pragma once

#include "animation.h"
#include "button.h"
#include "frame.h"
#include "geometry.h"
#include "image.h"
#include "keys.h"
#include "node.h"
#include "scenes.h"
#include "text.h"
#include "time.h"
#include "timers.h"
#include "touch.h"
#include "tweens.h"

#include <optional>

namespace engine {

class Engine {
public:
    explicit Engine(Size canvas);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Size canvas() const { return canvasSize; }
    Vec2 centre() const { return {canvasSize.width / 2, canvasSize.height / 2}; }

    Group& stage() { return root; }
    Timers& timers() { return clock; }
    Tweens& tweens() { return motion; }
    Scenes& scenes() { return sceneManager; }
    Keys& keys() { return keyListeners; }
    SystemEvents& system() { return systemListeners; }
    TouchRouter& touches() { return router; }

    Time now() const { return clock.now(); }
    // Display frames computed so far: only those in which something moved by frames.
    long long framesComputed() const { return computed; }

    // Time passed: fires the timers and shows the display frames that fell due, in order. Nothing advances
    // while the app is suspended.
    void advance(Duration elapsed);
    // When time must next pass for the game to change by itself: the next display frame while anything moves,
    // else the display frame at or after the next timer; none while only input can change it (or suspended).
    std::optional<Time> nextDue() const;
    void touch(TouchPhase phase, Vec2 position);
    // True when the game handled the key; a key that arrives during a transition counts as handled.
    bool key(const KeyEvent& event);
    void suspend();
    void resume();
    bool suspended() const { return isSuspended; }

    Frame frame() const;

private:
    void displayFrame();
    void collect();
    bool moving() const;

    Size canvasSize;
    Group root;
    Timers clock;
    Tweens motion{clock};
    TouchRouter router{root};
    Keys keyListeners;
    SystemEvents systemListeners;
    Scenes sceneManager;
    long long frameCount = 0;  // the last display frame passed, computed or not
    long long computed = 0;
    bool isSuspended = false;
};

}  // namespace engine
