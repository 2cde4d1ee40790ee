/*
 * Builds scenes by name, each in its own group on the stage, and passes them through three slots:
 * current, leaving and overlay. gotoScene() fills the first two and leaves the movement to tweens
 * and a closing timer; finishTransition() then retires the old scene, enters the new one and
 * starts a request that came in meanwhile. Retired scenes wait in the graveyard until collect(),
 * because the handler that asked for the change may belong to one of them.
 */
#include "scenes.h"

#include "image.h"

#include <cstdio>

namespace engine {

Scenes::Scenes(Group& stage, Size canvas, Timers& timers, Tweens& tweens, TouchRouter& touches)
    : stage(stage), canvas(canvas), timers(timers), tweens(tweens), touches(touches) {}

Scenes::~Scenes() {
    // Scenes go before the display tree they built in, newest first.
    for (Shown* shown : {&overlay, &current, &leaving}) {
        if (shown->scene) shown->scene->destroy();
        shown->scene.reset();
    }
}

void Scenes::define(const std::string& name, Factory factory) { factories[name] = std::move(factory); }

// An unknown name gives an empty Shown, so callers must test its scene before they use the view.
Scenes::Shown Scenes::make(const std::string& name) {
    const auto found = factories.find(name);
    if (found == factories.end()) {
        std::fprintf(stderr, "quobbly: no scene named %s\n", name.c_str());
        return {};
    }
    Shown shown{name, found->second(), &stage.add<Group>()};
    shown.scene->create(*shown.view);
    return shown;
}

void Scenes::retire(Shown& shown) {
    if (!shown.scene) return;
    shown.scene->destroy();
    shown.view->removeSelf();
    graveyard.push_back(std::move(shown.scene));
    // Emptying the slot makes a second retire() of it return at once.
    shown = {};
}

void Scenes::gotoScene(const std::string& name, Transition transition) {
    if (inTransition) {
        // Only the latest request is kept: ask for B and then C during a transition, and only C
        // follows.
        queued = {name, transition};
        return;
    }
    touches.cancel();
    // The new scene is made before the old one is told to exit, so an unknown name leaves the
    // current scene and its overlay in place.
    Shown next = make(name);
    if (!next.scene) return;
    if (overlay.scene) {
        overlay.scene->exit();
        retire(overlay);
    }
    if (current.scene) current.scene->exit();
    leaving = std::move(current);
    current = std::move(next);
    if (overlay.view) overlay.view->toFront();

    // With no scene to leave, a timed fade brings the new one in over the whole time. Everything
    // else here finishes at once, so enter() has run before gotoScene() returns.
    if (transition.effect == Effect::None || transition.time <= Duration::zero() || !leaving.scene) {
        if (transition.effect == Effect::Fade && transition.time > Duration::zero()) {
            current.view->alpha = 0;
            tweens.to(life, *current.view, {.alpha = 1.0F}, transition.time);
            inTransition = true;
            timers.after(life, transition.time, [this] { finishTransition(); });
            return;
        }
        finishTransition();
        return;
    }
    inTransition = true;
    const Duration half = transition.time / 2;
    switch (transition.effect) {
    case Effect::Fade:
        current.view->visible = false;
        tweens.to(life, *leaving.view, {.alpha = 0.0F}, half);
        current.view->alpha = 0;
        timers.after(life, half, [this] {
            if (leaving.view) leaving.view->visible = false;
            current.view->visible = true;
        });
        // Over 500 ms the old view fades out until 250 and the new one fades in from there.
        // Subtracting the half keeps the microsecond that an odd time loses in the division.
        tweens.to(life, *current.view, {.alpha = 1.0F}, transition.time - half, half);
        break;
    case Effect::SlideLeft:
    case Effect::SlideRight: {
        const double sign = transition.effect == Effect::SlideLeft ? 1 : -1;
        // On a canvas 320 wide, SlideLeft brings the new view from 320 to 0 while the old one goes
        // to -320; SlideRight mirrors both.
        current.view->x = sign * canvas.width;
        tweens.to(life, *current.view, {.x = 0.0}, transition.time);
        tweens.to(life, *leaving.view, {.x = -sign * canvas.width}, transition.time);
        break;
    }
    case Effect::None:
        break;
    }
    timers.after(life, transition.time, [this] { finishTransition(); });
}

void Scenes::finishTransition() {
    retire(leaving);
    // Cleared before enter(), so that a scene which moves on from there starts its transition
    // instead of queueing it.
    inTransition = false;
    if (current.view) {
        current.view->visible = true;
        current.view->alpha = 1;
        current.view->x = 0;
    }
    if (current.scene) current.scene->enter();
    if (queued) {
        auto [name, transition] = *queued;
        // Emptied before the call: a request without an effect comes straight back to
        // finishTransition() and would find itself queued again.
        queued.reset();
        gotoScene(name, transition);
    }
}

void Scenes::showOverlay(const std::string& name) {
    if (!current.scene) return;
    if (overlay.scene) hideOverlay();
    touches.cancel();
    Shown next = make(name);
    if (!next.scene) return;
    // The overlay's first child swallows every touch that its own controls leave.
    auto& shield = next.view->add<Rectangle>(canvas, Color{0, 0, 0, 0});
    shield.moveTo({canvas.width / 2, canvas.height / 2});
    shield.setTouchListener([](const TouchEvent&) { return true; });
    // create() has already filled the view, so the shield must go beneath the controls or it would
    // take their touches.
    shield.toBack();
    overlay = std::move(next);
    current.scene->overlayBegan(name);
    overlay.scene->enter();
}

void Scenes::hideOverlay() {
    if (!overlay.scene) return;
    touches.cancel();
    // Copied because retire() empties the slot before overlayEnded() needs the name.
    const std::string name = overlay.name;
    overlay.scene->exit();
    retire(overlay);
    if (current.scene) current.scene->overlayEnded(name);
}

}  // namespace engine
