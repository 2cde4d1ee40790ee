// The scene manager: one current scene, at most one overlay over it, and the transitions between scenes.
// Entering a scene removes the one before once the transition ends. While a transition runs, no touch or key
// reaches any scene, so a quick second tap cannot act twice.
#pragma once

#include "lifetime.h"
#include "node.h"
#include "scene.h"
#include "time.h"
#include "timers.h"
#include "touch.h"
#include "tweens.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class Effect { None, Fade, SlideLeft, SlideRight };

struct Transition {
    Effect effect = Effect::None;
    Duration time{};
};

class Scenes {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    Scenes(Group& stage, Size canvas, Timers& timers, Tweens& tweens, TouchRouter& touches);
    ~Scenes();

    void define(const std::string& name, Factory factory);
    bool defined(const std::string& name) const { return factories.contains(name); }

    void gotoScene(const std::string& name, Transition transition = {});
    // An overlay lies over the current scene and takes every touch; the scene beneath stays alive.
    void showOverlay(const std::string& name);
    void hideOverlay();

    const std::string& currentName() const { return current.name; }
    Scene* currentScene() const { return current.scene.get(); }
    const std::string& overlayName() const { return overlay.name; }
    Scene* overlayScene() const { return overlay.scene.get(); }
    bool transitioning() const { return inTransition; }

    // Destroys the scenes left behind; the engine calls it between events.
    void collect() { graveyard.clear(); }

private:
    struct Shown {
        std::string name;
        std::unique_ptr<Scene> scene;
        Group* view = nullptr;
    };
    Shown make(const std::string& name);
    void retire(Shown& shown);
    void finishTransition();

    Group& stage;
    Size canvas;
    Timers& timers;
    Tweens& tweens;
    TouchRouter& touches;
    Lifetime life;
    std::map<std::string, Factory> factories;
    Shown current;
    Shown leaving;
    Shown overlay;
    bool inTransition = false;
    std::optional<std::pair<std::string, Transition>> queued;
    std::vector<std::unique_ptr<Scene>> graveyard;
};

}  // namespace engine
