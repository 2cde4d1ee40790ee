/*
 * Drives the display tree, timers, tweens and input from calls made by the host. advance replays
 * elapsed time as an ordered run of timers and display frames, while nextDue tells the host when
 * to call again. Input and time are ignored while suspended, and input is also held back during a
 * scene transition.
 */
#include "engine.h"

#include <algorithm>

namespace engine {

// Members are built in the order the class declares them, so sceneManager must stay declared after
// root, clock, motion and router.
Engine::Engine(Size canvas) : canvasSize(canvas), sceneManager(root, canvas, clock, motion, router) {}

Engine::~Engine() = default;

void Engine::advance(Duration elapsed) {
    if (isSuspended || elapsed <= Duration::zero()) return;
    const Time until = clock.now() + elapsed;
    while (true) {
        const Time nextFrame = frameTime(frameCount + 1);
        const auto nextTimer = clock.nextDue();
        // A timer due at the same moment as a frame runs first, so that frame shows its effect.
        if (nextTimer && *nextTimer <= until && *nextTimer <= nextFrame) {
            clock.runOne(*nextTimer);
            collect();
        } else if (nextFrame <= until && moving()) {
            clock.setClock(nextFrame);
            ++frameCount;
            ++computed;
            displayFrame();
            collect();
        } else if (nextFrame <= until) {
            // Nothing moves by frames: the frames before the next timer would show nothing new, so they pass
            // uncomputed.
            frameCount = lastFrameBy(nextTimer ? std::min(until, *nextTimer - Duration{1}) : until);
            // The skip ends one tick short of the next timer, so a frame due together with that
            // timer is still ahead if the timer starts something moving.
            clock.setClock(frameTime(frameCount));
        } else {
            break;
        }
    }
    clock.setClock(until);
}

std::optional<Time> Engine::nextDue() const {
    if (isSuspended) return std::nullopt;
    if (moving()) return frameTime(frameCount + 1);
    const auto timer = clock.nextDue();
    if (!timer) return std::nullopt;
    // A timer's effect is seen at a frame, hence the rounding up, and never at one already passed.
    return frameTime(std::max(firstFrameFrom(*timer), frameCount + 1));
}

bool Engine::moving() const { return motion.moving() || root.animating(); }

void Engine::displayFrame() {
    root.displayFrame();
    motion.step();
}

// Removed nodes are dropped here, after callbacks return, so a node can remove itself while its
// own code runs.
void Engine::collect() {
    sceneManager.collect();
    root.collect();
}

void Engine::touch(TouchPhase phase, Vec2 position) {
    if (isSuspended) return;
    if (sceneManager.transitioning()) {
        router.cancel();
        return;
    }
    router.deliver(phase, position);
    collect();
}

bool Engine::key(const KeyEvent& event) {
    if (isSuspended) return true;
    if (sceneManager.transitioning()) return true;
    const bool handled = keyListeners.deliver(event);
    collect();
    return handled;
}

void Engine::suspend() {
    if (isSuspended) return;
    router.cancel();
    systemListeners.deliver(SystemEvent::Suspend);
    collect();
    // Set after the listeners have run, so they still find the engine active; resume clears it
    // before its listeners run.
    isSuspended = true;
}

void Engine::resume() {
    if (!isSuspended) return;
    isSuspended = false;
    systemListeners.deliver(SystemEvent::Resume);
    collect();
}

Frame Engine::frame() const {
    Frame frame;
    root.draw(Placement{}, frame);
    return frame;
}

}  // namespace engine
