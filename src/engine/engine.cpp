#include "engine.h"

namespace engine {

Engine::Engine(Size canvas) : canvasSize(canvas), sceneManager(root, canvas, clock, motion, router) {}

Engine::~Engine() = default;

void Engine::advance(Duration elapsed) {
    if (isSuspended || elapsed <= Duration::zero()) return;
    const Time until = clock.now() + elapsed;
    while (true) {
        const Time nextFrame = frameTime(frameCount + 1);
        const auto nextTimer = clock.nextDue();
        if (nextTimer && *nextTimer <= until && *nextTimer <= nextFrame) {
            clock.runOne(*nextTimer);
            collect();
        } else if (nextFrame <= until) {
            clock.setClock(nextFrame);
            ++frameCount;
            displayFrame();
            collect();
        } else {
            break;
        }
    }
    clock.setClock(until);
}

void Engine::displayFrame() {
    root.displayFrame();
    motion.step();
}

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
